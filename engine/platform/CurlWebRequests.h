#pragma once

#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include <curl/curl.h>

#include "engine/platform/CurlLibrary.h"
#include "engine/platform/WebRequests.h"

namespace engine {

// Web requests over libcurl: one worker thread drives every transfer through a curl multi handle,
// so the frame never waits on the network. Only http and https are spoken, redirects included.
// libcurl and the worker start with the first request: a game that plays offline starts neither.
class CurlWebRequests final : public WebRequests {
public:
    // userAgent: what the requests say they come from (the game's name).
    CurlWebRequests(std::string serverBaseUrl, std::string userAgent, WebLimits limits = {});
    ~CurlWebRequests() override;

protected:
    void Start(const WebRequest& request) override;

private:
    struct Transfer;
    // Loads libcurl and starts the worker, once; false when web requests cannot run.
    bool Started();
    void Run();
    void Begin(std::unique_ptr<Transfer> transfer);
    void End(Transfer& transfer, int result);

    const std::string userAgent;
    const CurlLibrary* curl = nullptr;
    bool startTried = false;
    CURLM* multi = nullptr;
    std::mutex queueMutex;
    std::vector<WebRequest> queued;  // handed from the main thread to the worker
    bool stopping = false;
    std::map<CURL*, std::unique_ptr<Transfer>> running;  // worker only, by easy handle
    std::thread worker;
};

}  // namespace engine
