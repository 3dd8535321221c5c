#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/platform/PixelPicture.h"

namespace engine {

enum class WebRequestKind {
    Text,     // GET, the body as text
    Picture,  // GET, the body decoded as a picture
    Form,     // POST of a url-encoded form, the body as text
};

// Form fields in the order they are sent.
using WebForm = std::vector<std::pair<std::string, std::string>>;

// A request on its way: a checked absolute http(s) address.
struct WebRequest {
    std::uint64_t id = 0;
    WebRequestKind kind = WebRequestKind::Text;
    std::string url;
    WebForm form;  // Form requests only
};

// The outcome of a request. A failure carries its reason and no partial value: no body, no picture.
struct WebReply {
    bool ok = false;
    long status = 0;    // HTTP status; 0 when no reply came
    std::string error;  // why it failed; empty when ok
    std::string body;   // Text and Form requests
    PixelPicture picture;  // Picture requests
};

// "name=value&name=value" with every name and value percent-encoded (all but letters, digits and
// "-._~"), so "&", "=" and blanks inside a value stay inside it.
std::string EncodeForm(const WebForm& form);

}  // namespace engine
