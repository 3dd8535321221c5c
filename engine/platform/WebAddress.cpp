/*
 * Lets libcurl parse the address, then judges it by the scheme and host found; without the library
 * every address is refused.
 */
#include "engine/platform/WebAddress.h"

#include <memory>
#include <string>

#include "engine/platform/CurlLibrary.h"

namespace engine {

bool IsWebAddress(std::string_view address) {
    const CurlLibrary* curl = CurlLibrary::Get();
    if (!curl) return false;
    std::unique_ptr<CURLU, void (*)(CURLU*)> url(curl->url(), curl->url_cleanup);
    if (!url) return false;
    const std::string text(address);
    // url_set reads up to the first zero byte, so anything after one would go unchecked.
    if (text.find('\0') != std::string::npos) return false;
    // No default scheme: an address without one is refused, not guessed at.
    if (curl->url_set(url.get(), CURLUPART_URL, text.c_str(), 0) != CURLUE_OK) return false;

    auto part = [&](CURLUPart which) {
        char* value = nullptr;
        std::string out;
        if (curl->url_get(url.get(), which, &value, 0) == CURLUE_OK && value) out = value;
        // The part is libcurl's memory: copied into out first, then released by its own free.
        curl->free(value);
        return out;
    };
    const std::string scheme = part(CURLUPART_SCHEME);  // lower case
    return (scheme == "http" || scheme == "https") && !part(CURLUPART_HOST).empty();
}

}  // namespace engine
