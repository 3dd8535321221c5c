#include "engine/platform/WebRequest.h"

#include <curl/curl.h>

namespace engine {
namespace {

std::string Escape(const std::string& text) {
    char* escaped = curl_easy_escape(nullptr, text.data(), static_cast<int>(text.size()));
    if (!escaped) return {};
    std::string out(escaped);
    curl_free(escaped);
    return out;
}

}  // namespace

std::string EncodeForm(const WebForm& form) {
    std::string body;
    for (const auto& [name, value] : form) {
        if (!body.empty()) body += '&';
        body += Escape(name);
        body += '=';
        body += Escape(value);
    }
    return body;
}

}  // namespace engine
