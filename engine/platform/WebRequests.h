#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/platform/WebRequest.h"

namespace engine {

struct WebLimits {
    std::chrono::milliseconds connectTimeout{10'000};
    std::chrono::milliseconds totalTimeout{30'000};
    std::size_t maxReplyBytes = 8u << 20;
    std::size_t maxPicturePixels = 4096u * 4096u;
};

using WebDone = std::function<void(const WebReply&)>;

// Web requests of the game. An address is a full http or https address, or a path on the maker's
// server ("/api/game/") joined to the server's base address; with no base address set, such a
// request fails at once and the game plays on offline. Every other address is refused with a
// warning.
//
// Requests run beside the game. Their completions are delivered on the main thread, in Poll, which
// the frame loop calls once a frame: never inside the call that asked, never on another thread.
// A completion is delivered only while its owner lives: pass a weak handle of the component (or
// of any token the caller keeps) and a dead owner is never called back.
class WebRequests {
public:
    WebRequests(std::string serverBaseUrl, WebLimits limits);
    virtual ~WebRequests() = default;
    WebRequests(const WebRequests&) = delete;
    WebRequests& operator=(const WebRequests&) = delete;

    void GetText(std::string_view address, std::weak_ptr<void> owner, WebDone done);
    void GetPicture(std::string_view address, std::weak_ptr<void> owner, WebDone done);
    void PostForm(std::string_view address, WebForm form, std::weak_ptr<void> owner, WebDone done);

    // Main thread, once a frame: delivers the completions that have arrived.
    void Poll();

    const WebLimits& Limits() const { return limits; }

protected:
    // Main thread. Carries out a request whose address has been checked; its outcome comes back
    // through Finish or Fail, from any thread.
    virtual void Start(const WebRequest& request) = 0;

    // A reply arrived: a status of 400 or more fails, a Picture reply must decode.
    void Finish(const WebRequest& request, long status, std::string body);
    // The transfer failed (no connection, time-out, reply too large...).
    void Fail(const WebRequest& request, std::string reason, long status = 0);

private:
    void Send(WebRequestKind kind, std::string_view address, WebForm form, std::weak_ptr<void> owner,
              WebDone done);

    struct Waiter {
        std::weak_ptr<void> owner;
        WebDone done;
    };

    std::string serverBaseUrl;
    WebLimits limits;
    std::uint64_t nextId = 1;
    std::unordered_map<std::uint64_t, Waiter> waiters;  // main thread only

    std::mutex arrivedMutex;
    std::vector<std::pair<std::uint64_t, WebReply>> arrived;
};

}  // namespace engine
