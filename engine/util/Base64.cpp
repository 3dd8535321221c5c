/*
 * Converts between bytes and Base64 text by way of 24-bit groups: three bytes on one side, four
 * 6-bit digits on the other. Encoding indexes the alphabet directly, and decoding uses a reverse
 * table built from that same alphabet.
 */
#include "engine/util/Base64.h"

#include <array>

namespace engine {
namespace {

constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr std::int8_t kNotInAlphabet = -1;

constexpr std::array<std::int8_t, 256> MakeValues() {
    // Starting from "not in the alphabet" everywhere means that '=', white space and bytes above
    // 127 are refused by the same lookup.
    std::array<std::int8_t, 256> values{};
    values.fill(kNotInAlphabet);
    for (std::size_t i = 0; i < kAlphabet.size(); ++i) {
        values[static_cast<unsigned char>(kAlphabet[i])] = static_cast<std::int8_t>(i);
    }
    return values;
}
constexpr std::array<std::int8_t, 256> kValues = MakeValues();

}  // namespace

std::string EncodeBase64(std::span<const std::uint8_t> bytes) {
    std::string text;
    // Rounds up to whole groups: 5 bytes give (5 + 2) / 3 * 4 = 8 characters.
    text.reserve((bytes.size() + 2) / 3 * 4);
    std::size_t i = 0;
    for (; i + 3 <= bytes.size(); i += 3) {
        const std::uint32_t group = bytes[i] << 16 | bytes[i + 1] << 8 | bytes[i + 2];
        for (int shift = 18; shift >= 0; shift -= 6) text += kAlphabet[group >> shift & 63];
    }
    const std::size_t left = bytes.size() - i;
    if (left > 0) {
        // One or two bytes remain; the absent ones count as zero bits, which the decoder insists
        // on.
        const std::uint32_t group = bytes[i] << 16 | (left == 2 ? bytes[i + 1] << 8 : 0);
        text += kAlphabet[group >> 18 & 63];
        text += kAlphabet[group >> 12 & 63];
        text += left == 2 ? kAlphabet[group >> 6 & 63] : '=';
        text += '=';
    }
    return text;
}

std::optional<std::vector<std::uint8_t>> DecodeBase64(std::string_view text) {
    if (text.size() % 4 != 0) return std::nullopt;
    std::size_t padding = 0;
    // At most two '=' count as padding. In "====" the first two are looked up as digits and
    // refused.
    if (!text.empty() && text.back() == '=') padding = text.size() >= 2 && text[text.size() - 2] == '=' ? 2 : 1;

    std::vector<std::uint8_t> bytes;
    bytes.reserve(text.size() / 4 * 3);
    for (std::size_t i = 0; i < text.size(); i += 4) {
        const bool last = i + 4 == text.size();
        const std::size_t digits = last ? 4 - padding : 4;
        std::uint32_t group = 0;
        for (std::size_t k = 0; k < 4; ++k) {
            std::int8_t value = 0;
            if (k < digits) {
                value = kValues[static_cast<unsigned char>(text[i + k])];
                if (value == kNotInAlphabet) return std::nullopt;
            }
            // Padding shifts in zeros, so the group always ends up 24 bits wide. "TQ==" gives 19
            // and 16, so 0x4D0000 and the single byte 0x4D; "TR==" gives 0x4D1000 and is refused
            // below.
            group = group << 6 | static_cast<std::uint32_t>(value);
        }
        // The bits below the last full byte must be zero, or two texts would decode alike.
        if (last && padding > 0 && (group & (padding == 2 ? 0xFFFFu : 0xFFu)) != 0) return std::nullopt;
        bytes.push_back(static_cast<std::uint8_t>(group >> 16));
        if (digits > 2) bytes.push_back(static_cast<std::uint8_t>(group >> 8));
        if (digits > 3) bytes.push_back(static_cast<std::uint8_t>(group));
    }
    return bytes;
}

}  // namespace engine
