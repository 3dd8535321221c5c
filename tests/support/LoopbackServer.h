#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace test {

struct HttpRequest {
    std::string method;
    std::string path;
    std::map<std::string, std::string> headers;  // names in lower case
    std::string body;
};

struct HttpResponse {
    int status = 200;
    std::vector<std::pair<std::string, std::string>> headers;
    std::string body;
    bool chunked = false;                 // no length given: the body streams in chunks
    std::chrono::milliseconds delay{0};   // before anything is sent
};

// A tiny HTTP/1.1 server on 127.0.0.1 and a free port, for the web tests. One thread per
// connection; each answer comes from the handler. Stops (cutting any delay short) when destroyed.
class LoopbackServer {
public:
    using Handler = std::function<HttpResponse(const HttpRequest&)>;

    explicit LoopbackServer(Handler handler);
    ~LoopbackServer();
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;

    int Port() const { return port; }
    std::string Url(const std::string& path) const;
    std::vector<HttpRequest> Received() const;

private:
    void Accept();
    void Serve(int connection);

    Handler handler;
    int listener = -1;
    int port = 0;
    std::atomic<bool> stopping{false};
    mutable std::mutex mutex;
    std::condition_variable stopped;
    std::vector<HttpRequest> received;
    std::vector<std::thread> connections;
    std::thread acceptor;
};

// A port on 127.0.0.1 that is taken but not listening: connections to it are refused.
class ClosedPort {
public:
    ClosedPort();
    ~ClosedPort();
    int Port() const { return port; }

private:
    int socket = -1;
    int port = 0;
};

}  // namespace test
