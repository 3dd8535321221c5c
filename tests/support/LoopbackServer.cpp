/*
 * Serves canned HTTP replies over real loopback sockets. An acceptor thread hands each connection
 * to a thread of its own, which reads one request, records it, asks the handler for the response
 * and sends it before closing. The mutex guards the recorded requests and pairs with the condition
 * variable that lets the destructor cut a delayed reply short. The handler runs on the connection
 * threads, so it can be called by several at once.
 */
#include "support/LoopbackServer.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstring>
#include <stdexcept>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace test {
namespace {

// Binds without listening: LoopbackServer calls listen afterwards, ClosedPort never does. The port
// chosen by the system is written to `port`.
int BoundSocket(int& port) {
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) throw std::runtime_error("socket");
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = 0;  // any free port
    if (::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) throw std::runtime_error("bind");
    // Port 0 made the system choose at bind, so the real number has to be read back from the
    // socket.
    socklen_t length = sizeof address;
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
    port = ntohs(address.sin_port);
    return fd;
}

void SendAll(int fd, const std::string& data) {
    std::size_t sent = 0;
    while (sent < data.size()) {
        // send may take only part of the data, hence the loop. MSG_NOSIGNAL keeps a closed
        // connection from killing the test process with SIGPIPE.
        const ssize_t n = ::send(fd, data.data() + sent, data.size() - sent, MSG_NOSIGNAL);
        if (n <= 0) return;  // the client hung up (a time-out or a refused reply)
        sent += static_cast<std::size_t>(n);
    }
}

const char* Reason(int status) {
    switch (status) {
        case 200: return "OK";
        case 302: return "Found";
        case 404: return "Not Found";
        case 500: return "Internal Server Error";
        default: return "Status";
    }
}

}  // namespace

LoopbackServer::LoopbackServer(Handler handler) : handler(std::move(handler)) {
    // The socket is bound and listening before the thread starts, so Accept has a valid listener
    // and Url the final port.
    listener = BoundSocket(port);
    if (::listen(listener, 16) != 0) throw std::runtime_error("listen");
    acceptor = std::thread([this] { Accept(); });
}

LoopbackServer::~LoopbackServer() {
    {
        // Setting the flag under the mutex means a delayed Serve cannot check it, miss the
        // notification and then sleep through its whole delay.
        std::lock_guard lock(mutex);
        stopping = true;
    }
    stopped.notify_all();
    // The acceptor goes first because it adds to `connections`; after that the list is fixed. The
    // mutex is not held while joining, as Serve needs it to finish.
    acceptor.join();
    for (std::thread& connection : connections) connection.join();
    ::close(listener);
}

std::string LoopbackServer::Url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(port) + path;
}

std::vector<HttpRequest> LoopbackServer::Received() const {
    std::lock_guard lock(mutex);
    return received;
}

void LoopbackServer::Accept() {
    while (!stopping) {
        pollfd waiting{listener, POLLIN, 0};
        // Waits at most 20 ms at a time, so the loop notices `stopping` even when no client
        // connects.
        if (::poll(&waiting, 1, 20) <= 0) continue;
        const int connection = ::accept4(listener, nullptr, nullptr, SOCK_CLOEXEC);
        if (connection < 0) continue;
        std::lock_guard lock(mutex);
        connections.emplace_back([this, connection] { Serve(connection); });
    }
}

void LoopbackServer::Serve(int connection) {
    // Head first, then as much body as Content-Length says.
    std::string data;
    char buffer[4096];
    std::size_t headEnd;
    // One recv may end inside the head or already bring part of the body, so everything is
    // gathered in `data` and split later.
    while ((headEnd = data.find("\r\n\r\n")) == std::string::npos) {
        const ssize_t n = ::recv(connection, buffer, sizeof buffer, 0);
        if (n <= 0) {
            ::close(connection);
            return;
        }
        data.append(buffer, static_cast<std::size_t>(n));
    }
    HttpRequest request;
    std::size_t lineEnd = data.find("\r\n");
    const std::string requestLine = data.substr(0, lineEnd);
    const std::size_t space1 = requestLine.find(' ');
    const std::size_t space2 = requestLine.find(' ', space1 + 1);
    request.method = requestLine.substr(0, space1);
    request.path = requestLine.substr(space1 + 1, space2 - space1 - 1);
    // The last header's line end sits at headEnd itself, so the search for "\r\n" succeeds for
    // every line. Without headers the loop does not run.
    for (std::size_t at = lineEnd + 2; at < headEnd;) {
        const std::size_t end = data.find("\r\n", at);
        const std::string line = data.substr(at, end - at);
        const std::size_t colon = line.find(':');
        std::string name = line.substr(0, colon);
        // Header names ignore case in HTTP; lower case lets the content-length lookup below match
        // any spelling.
        std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
        std::string value = line.substr(colon + 1);
        value.erase(0, value.find_first_not_of(' '));
        request.headers[name] = value;
        at = end + 2;
    }
    request.body = data.substr(headEnd + 4);
    const std::size_t length =
        request.headers.contains("content-length") ? std::stoul(request.headers["content-length"]) : 0;
    while (request.body.size() < length) {
        const ssize_t n = ::recv(connection, buffer, sizeof buffer, 0);
        if (n <= 0) break;
        request.body.append(buffer, static_cast<std::size_t>(n));
    }
    {
        // Recorded before the handler runs, so a client that has its reply finds the request in
        // Received(). The lock ends here, so a slow handler holds up no other connection.
        std::lock_guard lock(mutex);
        received.push_back(request);
    }

    const HttpResponse response = handler(request);
    if (response.delay.count() > 0) {
        std::unique_lock lock(mutex);
        // True means the server is stopping, and the connection closes unanswered. False means the
        // delay has passed and the reply goes out.
        if (stopped.wait_for(lock, response.delay, [this] { return stopping.load(); })) {
            ::close(connection);
            return;
        }
    }
    std::string head = "HTTP/1.1 " + std::to_string(response.status) + " " + Reason(response.status) + "\r\n";
    for (const auto& [name, value] : response.headers) head += name + ": " + value + "\r\n";
    head += response.chunked ? "Transfer-Encoding: chunked\r\n"
                             : "Content-Length: " + std::to_string(response.body.size()) + "\r\n";
    head += "Connection: close\r\n\r\n";
    SendAll(connection, head);
    if (response.chunked) {
        // A body of 600 bytes goes out as chunks of 256, 256 and 88, with the hexadecimal sizes
        // 100, 100 and 58.
        for (std::size_t at = 0; at < response.body.size(); at += 256) {
            const std::string chunk = response.body.substr(at, 256);
            char size[16];
            std::snprintf(size, sizeof size, "%zx\r\n", chunk.size());
            SendAll(connection, size + chunk + "\r\n");
        }
        // The chunk of size zero tells the client that the body is complete.
        SendAll(connection, "0\r\n\r\n");
    } else {
        SendAll(connection, response.body);
    }
    ::shutdown(connection, SHUT_WR);
    ::close(connection);
}

// Holding the bound socket keeps the port taken, so no other program can start listening on it
// during the test.
ClosedPort::ClosedPort() { socket = BoundSocket(port); }

ClosedPort::~ClosedPort() { ::close(socket); }

}  // namespace test
