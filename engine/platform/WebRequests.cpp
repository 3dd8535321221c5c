/*
 * Turns calls for a text, picture or form into numbered requests and carries their outcomes back
 * to the main thread. Send stores the callback in waiters, then either fails the request or hands
 * it to the subclass's Start. Finish and Fail put a reply in arrived, and Poll matches replies to
 * waiters by id. The mutex guards arrived alone, so waiters must stay on the main thread.
 */
#include "engine/platform/WebRequests.h"

#include <utility>

#include "engine/platform/WebAddress.h"
#include "engine/util/Log.h"

namespace engine {

// Trailing slashes are cut because a server path brings its own: base "b//" and path "/api/" join
// as "b/api/".
WebRequests::WebRequests(std::string serverBaseUrl, WebLimits limits)
    : serverBaseUrl(std::move(serverBaseUrl)), limits(limits) {
    while (!this->serverBaseUrl.empty() && this->serverBaseUrl.back() == '/') this->serverBaseUrl.pop_back();
}

void WebRequests::GetText(std::string_view address, std::weak_ptr<void> owner, WebDone done) {
    Send(WebRequestKind::Text, address, {}, std::move(owner), std::move(done));
}

void WebRequests::GetPicture(std::string_view address, std::weak_ptr<void> owner, WebDone done) {
    Send(WebRequestKind::Picture, address, {}, std::move(owner), std::move(done));
}

void WebRequests::PostForm(std::string_view address, WebForm form, std::weak_ptr<void> owner, WebDone done) {
    Send(WebRequestKind::Form, address, std::move(form), std::move(owner), std::move(done));
}

void WebRequests::Send(WebRequestKind kind, std::string_view address, WebForm form, std::weak_ptr<void> owner,
                       WebDone done) {
    WebRequest request{nextId++, kind, std::string(address), std::move(form)};
    // Stored before any outcome can be queued, as Poll drops a reply whose id has no waiter.
    waiters.emplace(request.id, Waiter{std::move(owner), std::move(done)});

    const bool onServer = address.starts_with('/');
    if (onServer) {
        if (serverBaseUrl.empty()) {
            Fail(request, "offline: no server address is set");
            return;
        }
        request.url = serverBaseUrl + request.url;
    }
    if (!IsWebAddress(request.url)) {
        // The address is not logged: it may come from outside and carry anything.
        Log::Warning(onServer ? "Web request refused: the server address setting is not an http or https address."
                              : "Web request refused: only http and https addresses are allowed.");
        Fail(request, "refused: not an http or https address");
        return;
    }
    Start(request);
}

void WebRequests::Finish(const WebRequest& request, long status, std::string body) {
    if (status >= 400) {
        Fail(request, "HTTP error " + std::to_string(status), status);
        return;
    }
    WebReply reply{true, status, {}, {}, {}};
    if (request.kind == WebRequestKind::Picture) {
        std::string why;
        // Decoded on the thread that called Finish and before the lock is taken, so a large
        // picture does not keep others waiting for the mutex.
        auto picture = PixelPicture::Decode(body, limits.maxPicturePixels, why);
        if (!picture) {
            Fail(request, std::move(why), status);
            return;
        }
        reply.picture = std::move(*picture);
    } else {
        reply.body = std::move(body);
    }
    std::lock_guard lock(arrivedMutex);
    arrived.emplace_back(request.id, std::move(reply));
}

void WebRequests::Fail(const WebRequest& request, std::string reason, long status) {
    std::lock_guard lock(arrivedMutex);
    arrived.emplace_back(request.id, WebReply{false, status, std::move(reason), {}, {}});
}

void WebRequests::Poll() {
    std::vector<std::pair<std::uint64_t, WebReply>> ready;
    {
        std::lock_guard lock(arrivedMutex);
        // Taking the batch out frees the mutex before the callbacks run: one that sends a request
        // may reach Fail, which locks it again. That new reply waits for the next Poll.
        ready.swap(arrived);
    }
    for (auto& [id, reply] : ready) {
        auto it = waiters.find(id);
        if (it == waiters.end()) continue;
        // Moved out and erased first, because the callback may add waiters and so invalidate the
        // iterator.
        Waiter waiter = std::move(it->second);
        waiters.erase(it);
        // The owner is held for the length of the call.
        if (auto alive = waiter.owner.lock(); alive && waiter.done) waiter.done(reply);
    }
}

}  // namespace engine
