/*
 * Builds a form body by joining the fields in their given order, with libcurl doing the escaping.
 */
#include "engine/platform/WebRequest.h"

#include "engine/platform/CurlLibrary.h"

namespace engine {
namespace {

std::string Escape(const std::string& text) {
    const CurlLibrary* curl = CurlLibrary::Get();
    if (!curl) return {};
    char* escaped = curl->easy_escape(nullptr, text.data(), static_cast<int>(text.size()));
    if (!escaped) return {};
    std::string out(escaped);
    curl->free(escaped);
    return out;
}

}  // namespace

std::string EncodeForm(const WebForm& form) {
    std::string body;
    for (const auto& [name, value] : form) {
        // Separator before every field but the first: {a, 1} and {b, x&y} give "a=1&b=x%26y".
        if (!body.empty()) body += '&';
        body += Escape(name);
        body += '=';
        body += Escape(value);
    }
    return body;
}

}  // namespace engine
