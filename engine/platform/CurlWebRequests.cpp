/*
 * Carries web requests over libcurl's multi interface on one worker thread. Start launches the
 * worker on first use, queues the request and wakes the loop in Run; Begin sets up a Transfer and
 * adds it to the multi handle, and End turns its result into Fail or Finish. The queue and the
 * stopping flag cross between threads under queueMutex, while the running transfers are handled in
 * the worker's code alone.
 */
#include "engine/platform/CurlWebRequests.h"

#include <utility>

#include "engine/util/Log.h"

namespace engine {

// The state of one request. It is held by unique_ptr so that its address stays fixed: curl keeps
// raw pointers to it and to its error buffer while the transfer runs.
struct CurlWebRequests::Transfer {
    const CurlLibrary& curl;
    WebRequest request;
    CURL* easy = nullptr;
    std::string body;
    std::string postBody;  // must outlive the transfer
    std::size_t maxBytes = 0;
    bool tooLarge = false;
    char error[CURL_ERROR_SIZE] = {};

    explicit Transfer(const CurlLibrary& curl) : curl(curl) {}
    ~Transfer() {
        if (easy) curl.easy_cleanup(easy);
    }
};

CurlWebRequests::CurlWebRequests(std::string serverBaseUrl, std::string userAgent, WebLimits limits)
    : WebRequests(std::move(serverBaseUrl), limits), userAgent(std::move(userAgent)) {}

CurlWebRequests::~CurlWebRequests() {
    // `curl` stays null until global_init has succeeded, so there is nothing to undo before that.
    if (!curl) return;
    if (worker.joinable()) {
        {
            std::lock_guard lock(queueMutex);
            stopping = true;
        }
        // Cuts the worker's poll short so that it sees the flag now. The join must come before the
        // cleanup below, as the worker uses the multi handle until it ends.
        curl->multi_wakeup(multi);
        worker.join();
    }
    if (multi) curl->multi_cleanup(multi);
    curl->global_cleanup();
}

// Tries once. After a failure each later request fails straight away, without another attempt or
// log line.
bool CurlWebRequests::Started() {
    if (startTried) return multi != nullptr;
    startTried = true;
    const CurlLibrary* library = CurlLibrary::Get();
    if (!library) return false;
    if (library->global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK) {
        curl = library;
        multi = curl->multi_init();
    }
    if (!multi) {
        Log::Error("Web requests: libcurl could not start; every request will fail.");
        return false;
    }
    // `curl` and `multi` are set before the thread starts, so the worker can read them without the
    // lock.
    worker = std::thread([this] { Run(); });
    return true;
}

void CurlWebRequests::Start(const WebRequest& request) {
    if (!Started()) {
        // This failure is reported on the caller's thread, those from Begin and End on the worker.
        Fail(request, "web requests are not available");
        return;
    }
    {
        std::lock_guard lock(queueMutex);
        queued.push_back(request);
    }
    curl->multi_wakeup(multi);
}

void CurlWebRequests::Run() {
    for (;;) {
        std::vector<WebRequest> incoming;
        {
            std::lock_guard lock(queueMutex);
            if (stopping) break;
            // Takes the whole queue at once, so the lock is not held while transfers are set up
            // and run.
            incoming.swap(queued);
        }
        for (WebRequest& request : incoming) {
            auto transfer = std::make_unique<Transfer>(*curl);
            transfer->request = std::move(request);
            Begin(std::move(transfer));
        }

        int stillRunning = 0;
        curl->multi_perform(multi, &stillRunning);
        int left = 0;
        while (CURLMsg* message = curl->multi_info_read(multi, &left)) {
            if (message->msg != CURLMSG_DONE) continue;
            auto it = running.find(message->easy_handle);
            if (it == running.end()) continue;
            std::unique_ptr<Transfer> done = std::move(it->second);
            running.erase(it);
            curl->multi_remove_handle(multi, done->easy);
            End(*done, message->data.result);
        }
        // Sleeps until a socket is ready, a wakeup comes or a second has passed. libcurl remembers
        // a wakeup sent while nobody polls, so a request queued since the swap above does not wait
        // out the second.
        curl->multi_poll(multi, nullptr, 0, 1000, nullptr);
    }
    // libcurl wants an easy handle taken off the multi handle before it is cleaned up, which the
    // Transfer's destructor does in clear().
    for (auto& [easy, transfer] : running) curl->multi_remove_handle(multi, transfer->easy);
    running.clear();
}

void CurlWebRequests::Begin(std::unique_ptr<Transfer> transfer) {
    Transfer& t = *transfer;
    t.easy = curl->easy_init();
    if (!t.easy) {
        Fail(t.request, "web request could not be created");
        return;
    }
    t.maxBytes = Limits().maxReplyBytes;
    CURL* e = t.easy;
    curl->easy_setopt(e, CURLOPT_URL, t.request.url.c_str());
    curl->easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
    // Redirects need the limit too, since their address comes from the reply and not from the
    // request.
    curl->easy_setopt(e, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl->easy_setopt(e, CURLOPT_FOLLOWLOCATION, 1L);
    curl->easy_setopt(e, CURLOPT_MAXREDIRS, 5L);
    // Keeps libcurl from using signals for its timeouts, which does not go with several threads.
    curl->easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
    curl->easy_setopt(e, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(Limits().connectTimeout.count()));
    curl->easy_setopt(e, CURLOPT_TIMEOUT_MS, static_cast<long>(Limits().totalTimeout.count()));
    // Stops a reply whose declared length is over the cap; the callback below counts the bytes
    // that really arrive.
    curl->easy_setopt(e, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(t.maxBytes));
    curl_write_callback collect = [](char* data, std::size_t size, std::size_t count, void* context) -> std::size_t {
        auto& into = *static_cast<Transfer*>(context);
        const std::size_t bytes = size * count;
        // A reply without a declared length is held to the cap as it streams in.
        if (into.body.size() + bytes > into.maxBytes) {
            // With a cap of 1000 bytes and 900 collected, a block of 200 ends up here and none of
            // it is kept.
            into.tooLarge = true;
            return 0;  // aborts the transfer
        }
        into.body.append(data, bytes);
        return bytes;
    };
    curl->easy_setopt(e, CURLOPT_WRITEFUNCTION, collect);
    curl->easy_setopt(e, CURLOPT_WRITEDATA, &t);
    curl->easy_setopt(e, CURLOPT_ERRORBUFFER, t.error);
    curl->easy_setopt(e, CURLOPT_USERAGENT, userAgent.c_str());
    if (t.request.kind == WebRequestKind::Form) {
        // POSTFIELDS makes the request a POST, and curl does not copy the text, so the Transfer
        // holds it.
        t.postBody = EncodeForm(t.request.form);
        curl->easy_setopt(e, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(t.postBody.size()));
        curl->easy_setopt(e, CURLOPT_POSTFIELDS, t.postBody.c_str());
    }
    // If this fails, the Transfer is destroyed on return and frees its handle; otherwise `running`
    // takes ownership.
    if (curl->multi_add_handle(multi, e) != CURLM_OK) {
        Fail(t.request, "web request could not be started");
        return;
    }
    running.emplace(e, std::move(transfer));
}

void CurlWebRequests::End(Transfer& t, int result) {
    const auto code = static_cast<CURLcode>(result);
    // Comes before the general check because stopping the callback yields a mere write error,
    // which would hide the real reason.
    if (t.tooLarge || code == CURLE_FILESIZE_EXCEEDED) {
        Fail(t.request, "reply too large (over " + std::to_string(t.maxBytes) + " bytes)");
        return;
    }
    if (code != CURLE_OK) {
        // curl may leave the error buffer empty; the code's general text is used then.
        Fail(t.request, t.error[0] ? std::string(t.error) : std::string(curl->easy_strerror(code)));
        return;
    }
    // An HTTP error such as 404 still counts as CURLE_OK here, so it reaches Finish with its
    // status and body.
    long status = 0;
    curl->easy_getinfo(t.easy, CURLINFO_RESPONSE_CODE, &status);
    Finish(t.request, status, std::move(t.body));
}

}  // namespace engine
