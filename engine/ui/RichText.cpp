/*
 * Splits a label's string into runs in one pass from left to right. Characters gather in a pending
 * buffer, which is flushed before a colour change or a sprite or line break, so that runs keep
 * their order and colour. Open colours form a stack whose top applies. PlainText works the other
 * way, wrapping a string so that the rich parser shows it unchanged.
 */
#include "engine/ui/RichText.h"

#include <array>
#include <charconv>
#include <utility>

namespace engine {

namespace {

// Names match exactly, case included. Anything else is tried as hex, and an empty result makes the
// caller show the tag as text.
std::optional<Color> NamedColor(std::string_view name) {
    static constexpr std::array<std::pair<std::string_view, Color>, 9> kNames{{
        {"white", {1, 1, 1, 1}}, {"black", {0, 0, 0, 1}}, {"red", {1, 0, 0, 1}}, {"green", {0, 1, 0, 1}},
        {"blue", {0, 0, 1, 1}}, {"yellow", {1, 0.92f, 0.016f, 1}}, {"orange", {1, 0.5f, 0, 1}},
        {"purple", {0.63f, 0.13f, 0.94f, 1}}, {"grey", {0.5f, 0.5f, 0.5f, 1}},
    }};
    for (const auto& [n, c] : kNames) {
        if (n == name) return c;
    }
    return Color::FromHex(name);
}

// Removes only a matching pair; the size check keeps a single quote mark from counting as both
// ends.
std::string_view Unquote(std::string_view v) {
    if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front()) return v.substr(1, v.size() - 2);
    return v;
}

// The whole string must be one non-negative number that fits an int: "12a", "-1" and an empty
// string give nothing.
std::optional<int> Number(std::string_view v) {
    v = Unquote(v);
    int n = 0;
    auto [end, error] = std::from_chars(v.data(), v.data() + v.size(), n);
    if (error != std::errc() || end != v.data() + v.size() || n < 0) return std::nullopt;
    return n;
}

}  // namespace

std::vector<TextRun> ParseRichText(std::string_view text, bool rich) {
    std::vector<TextRun> runs;
    std::vector<Color> colors;
    std::string pending;
    auto flush = [&] {
        if (pending.empty()) return;
        TextRun run;
        run.text = std::move(pending);
        if (!colors.empty()) run.color = colors.back();
        runs.push_back(std::move(run));
        // A moved-from string has an unspecified value, so it is cleared explicitly.
        pending.clear();
    };
    bool noparse = false;
    for (std::size_t i = 0; i < text.size();) {
        const char c = text[i];
        // Comes before the tag test, so a line break also works inside noparse. Open colours carry
        // on to the next line.
        if (c == '\n') {
            flush();
            runs.push_back({TextRun::Kind::LineBreak, {}, -1, {}});
            ++i;
            continue;
        }
        const std::size_t close = c == '<' && rich ? text.find_first_of("<>", i + 1) : std::string_view::npos;
        if (close == std::string_view::npos || text[close] == '<') {
            pending.push_back(c);
            ++i;
            continue;
        }
        const std::string_view tag = text.substr(i + 1, close - i - 1);
        bool known = true;
        if (noparse) {
            known = tag == "/noparse";
            if (known) noparse = false;
        } else if (tag == "noparse") {
            noparse = true;
        } else if (tag.starts_with("color=")) {
            if (auto color = NamedColor(Unquote(tag.substr(6)))) {
                flush();
                colors.push_back(*color);
            } else {
                known = false;
            }
        } else if (tag == "/color") {
            // An end tag with no open colour is swallowed, not shown.
            flush();
            if (!colors.empty()) colors.pop_back();
        } else if (tag.starts_with("sprite=") || tag.starts_with("sprite index=")) {
            // Cutting at the first '=' serves both spellings of the tag.
            if (auto n = Number(tag.substr(tag.find('=') + 1))) {
                flush();
                runs.push_back({TextRun::Kind::Sprite, {}, *n, colors.empty() ? std::optional<Color>() : colors.back()});
            } else {
                known = false;
            }
        } else if (tag == "b" || tag == "/b" || tag == "i" || tag == "/i") {
            // Accepted and drawn plain: the faces have no bold or italic cut here.
        } else {
            known = false;
        }
        if (!known) {
            pending.append(text.substr(i, close - i + 1));
        }
        i = close + 1;
    }
    flush();
    return runs;
}

// For "a</noparse>b" the parser leaves noparse after "a", meets a second end tag outside it, which
// is unknown there and so is shown, and then enters noparse again for "b".
std::string PlainText(std::string_view text) {
    if (text.find('<') == std::string_view::npos) return std::string(text);
    static constexpr std::string_view kEnd = "</noparse>";
    std::string shown = "<noparse>";
    for (std::size_t from = 0;;) {
        const std::size_t end = text.find(kEnd, from);
        shown.append(text.substr(from, end == std::string_view::npos ? std::string_view::npos : end - from));
        if (end == std::string_view::npos) break;
        // Inside <noparse> the text's own end tag would end it; between two, it shows as it stands.
        shown.append("</noparse></noparse><noparse>");
        from = end + kEnd.size();
    }
    shown.append(kEnd);
    return shown;
}

}  // namespace engine
