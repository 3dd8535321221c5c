/*
 * Loads libcurl at run time and fills a table of pointers to its functions. Get runs Open on its
 * first call and keeps the outcome, good or bad, for the rest of the run. Open gives out a table
 * only when each function in it was found.
 */
#include "engine/platform/CurlLibrary.h"

#include <dlfcn.h>

#include <optional>
#include <string>

#include "engine/util/Log.h"

namespace engine {
namespace {

// Function is deduced from the table's field, which takes its type from curl's own declaration, so
// the cast follows the header's signature.
template <class Function>
bool Find(void* library, const char* name, Function& into) {
    into = reinterpret_cast<Function>(dlsym(library, name));
    return into != nullptr;
}

std::optional<CurlLibrary> Open() {
    // RTLD_NOW resolves the library's functions while loading, so a broken installation shows here
    // and not in the middle of a request. RTLD_LOCAL keeps its symbols from serving libraries
    // loaded later.
    void* library = dlopen(MIRTH_CURL_LIBRARY, RTLD_NOW | RTLD_LOCAL);
    if (!library) {
        // dlerror may answer null, from which no std::string can be built; the library's name then
        // stands in.
        const char* error = dlerror();
        Log::Error(std::string("Web requests: libcurl could not be loaded (") + (error ? error : MIRTH_CURL_LIBRARY) +
                   "); the game plays offline.");
        return std::nullopt;
    }
    CurlLibrary c{};
    // The chain stops at the first missing function and leaves the later fields null, so the table
    // may only be returned when `found` is true.
    const bool found = Find(library, "curl_global_init", c.global_init) &&
                       Find(library, "curl_global_cleanup", c.global_cleanup) &&
                       Find(library, "curl_easy_init", c.easy_init) && Find(library, "curl_easy_setopt", c.easy_setopt) &&
                       Find(library, "curl_easy_getinfo", c.easy_getinfo) &&
                       Find(library, "curl_easy_cleanup", c.easy_cleanup) &&
                       Find(library, "curl_easy_strerror", c.easy_strerror) &&
                       Find(library, "curl_easy_escape", c.easy_escape) && Find(library, "curl_free", c.free) &&
                       Find(library, "curl_multi_init", c.multi_init) &&
                       Find(library, "curl_multi_add_handle", c.multi_add_handle) &&
                       Find(library, "curl_multi_remove_handle", c.multi_remove_handle) &&
                       Find(library, "curl_multi_perform", c.multi_perform) &&
                       Find(library, "curl_multi_info_read", c.multi_info_read) &&
                       Find(library, "curl_multi_poll", c.multi_poll) &&
                       Find(library, "curl_multi_wakeup", c.multi_wakeup) &&
                       Find(library, "curl_multi_cleanup", c.multi_cleanup) && Find(library, "curl_url", c.url) &&
                       Find(library, "curl_url_set", c.url_set) && Find(library, "curl_url_get", c.url_get) &&
                       Find(library, "curl_url_cleanup", c.url_cleanup);
    if (!found) {
        Log::Error(std::string("Web requests: ") + MIRTH_CURL_LIBRARY + " lacks functions the game needs; the game plays offline.");
        dlclose(library);
        return std::nullopt;
    }
    return c;  // stays loaded for the rest of the run
}

}  // namespace

const CurlLibrary* CurlLibrary::Get() {
    // Initialised once even when several threads call at the same time. A failed load is
    // remembered as well, so it is neither tried nor logged again.
    static const std::optional<CurlLibrary> library = Open();
    return library ? &*library : nullptr;
}

}  // namespace engine
