#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/platform/WebRequests.h"

namespace engine {

// Web requests for tests: records every request that got past the address checks and answers
// each one when the test says so. The answers go through the same rules as real replies (status,
// picture decoding) and arrive, like them, at the next Poll.
class FakeWebRequests final : public WebRequests {
public:
    explicit FakeWebRequests(std::string serverBaseUrl = "https://server.test", WebLimits limits = {})
        : WebRequests(std::move(serverBaseUrl), limits) {}

    // Every request started, in order.
    const std::vector<WebRequest>& Requests() const { return requests; }

    void Respond(std::size_t index, long status, std::string body) {
        Finish(requests.at(index), status, std::move(body));
    }
    void FailTransfer(std::size_t index, std::string reason) { Fail(requests.at(index), std::move(reason)); }

protected:
    void Start(const WebRequest& request) override { requests.push_back(request); }

private:
    std::vector<WebRequest> requests;
};

}  // namespace engine
