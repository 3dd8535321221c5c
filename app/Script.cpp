/*
 * Reads a script, one command a line, into a list of ScriptCommands; nothing is carried out here.
 * Load fetches the text, Parse cuts it into lines and removes comments and blanks, and
 * ParseCommand fills in a command from the first word and the rest of the line. Errors travel as
 * text, with an empty string for success. The first bad line empties the list, so a script holds
 * either all its commands or an error and none.
 */
#include "app/Script.h"

#include <charconv>
#include <cmath>
#include <fstream>
#include <iterator>
#include <optional>
#include <tuple>
#include <utility>

namespace app {
namespace {

using Kind = ScriptCommand::Kind;

// The newline is missing because Parse has already cut the text there. The carriage return makes
// files with Windows line ends read the same.
constexpr std::string_view kBlanks = " \t\r\f\v";
// The clocks are moved by hand no further: a game clock pushed to the end of time keeps every pet out.
constexpr std::int64_t kMostAdvanceSeconds = 3650LL * 24 * 3600;

std::string_view Trim(std::string_view text) {
    const auto first = text.find_first_not_of(kBlanks);
    if (first == std::string_view::npos) return {};
    // Some character is not blank by now, so the second search must succeed. For " tap x " the
    // first is at 1 and the last at 5, which gives a length of 5.
    return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

// The first word and the rest of the line after it.
std::pair<std::string_view, std::string_view> SplitWord(std::string_view text) {
    // Expects trimmed text, as a leading blank would give an empty word. Blanks inside the rest
    // are kept, so names and texts may contain them.
    const auto end = text.find_first_of(kBlanks);
    if (end == std::string_view::npos) return {text, {}};
    return {text.substr(0, end), Trim(text.substr(end))};
}

bool IsOneWord(std::string_view text) { return !text.empty() && text.find_first_of(kBlanks) == std::string_view::npos; }

std::optional<std::int64_t> WholeNumber(std::string_view text) {
    std::int64_t value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // "10x" and "1.5" fail because characters are left over, an empty text because there is no
    // number, and a value too large for 64 bits by its error.
    if (error != std::errc() || end != text.data() + text.size() || value < 0) return std::nullopt;
    return value;
}

std::optional<double> Seconds(std::string_view text) {
    double value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars also reads "inf" and "nan". The finite test is what stops nan, since nan < 0 is
    // false.
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value) || value < 0) {
        return std::nullopt;
    }
    return value;
}

std::optional<std::string> KeyName(std::string_view text) {
    std::string key(text);
    // Only A to Z are changed, whatever the locale, so "Escape" becomes "escape" and "Q" becomes
    // "q".
    for (char& c : key) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    const bool letter = key.size() == 1 && key[0] >= 'a' && key[0] <= 'z';
    if (letter || key == "escape" || key == "space") return key;
    return std::nullopt;
}

// Two screen points, "X1 Y1 X2 Y2".
std::optional<std::pair<engine::Vec2, engine::Vec2>> TwoPoints(std::string_view text) {
    float values[4];
    // Each round takes one word and leaves the rest for the next. "10 20 30" fails in the fourth
    // round on an empty word, and a fifth number is still in the text after the loop and is
    // refused there. Negative coordinates are accepted.
    for (float& value : values) {
        auto [word, rest] = SplitWord(text);
        auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
        if (word.empty() || error != std::errc() || end != word.data() + word.size() || !std::isfinite(value)) {
            return std::nullopt;
        }
        text = rest;
    }
    if (!text.empty()) return std::nullopt;
    return std::pair{engine::Vec2{values[0], values[1]}, engine::Vec2{values[2], values[3]}};
}

// The command of one line, or what is wrong with it.
std::string ParseCommand(std::string_view word, std::string_view rest, ScriptCommand& command) {
    // Builds messages such as: frames needs a whole number of frames, not "ten". With nothing
    // after the command the last part is left out.
    auto needs = [&](std::string_view what) {
        std::string error = std::string(word) + " needs " + std::string(what);
        if (!rest.empty()) error += ", not \"" + std::string(rest) + "\"";
        return error;
    };
    if (word == "frames") {
        command.kind = Kind::Frames;
        auto frames = WholeNumber(rest);
        if (!frames) return needs("a whole number of frames");
        command.frames = *frames;
    } else if (word == "seconds" || word == "advance") {
        command.kind = word == "seconds" ? Kind::Seconds : Kind::Advance;
        auto seconds = Seconds(rest);
        if (!seconds) return needs("a number of seconds, 0 or more");
        // Only advance is capped, at 3650 * 24 * 3600 = 315,360,000 seconds, and exactly that much
        // still passes. The seconds command has no cap here; FrameLoop::StepSeconds limits its end
        // time itself.
        if (command.kind == Kind::Advance && *seconds > kMostAdvanceSeconds) {
            return needs("at most ten years (" + std::to_string(kMostAdvanceSeconds) + " seconds)");
        }
        command.seconds = *seconds;
    } else if (word == "tap" || word == "screenshot") {
        command.kind = word == "tap" ? Kind::Tap : Kind::Screenshot;
        if (rest.empty()) return needs(word == "tap" ? "a name" : "a file");
        // The whole rest of the line is the name, so blanks in it need no quotes.
        command.name = rest;
    } else if (word == "type") {
        command.kind = Kind::Type;
        if (rest.empty()) return needs("a text");
        command.name = rest;
    } else if (word == "drag") {
        command.kind = Kind::Drag;
        auto points = TwoPoints(rest);
        if (!points) return needs("two screen points: X1 Y1 X2 Y2");
        std::tie(command.from, command.to) = *points;
    } else if (word == "drag-over") {
        command.kind = Kind::DragOver;
        if (rest.empty()) return needs("a name");
        command.name = rest;
    } else if (word == "key") {
        command.kind = Kind::Key;
        auto key = KeyName(rest);
        if (!key) return needs("a key: escape, space or a letter");
        command.name = *key;
    } else if (word == "pref") {
        command.kind = Kind::Pref;
        if (!IsOneWord(rest)) return needs("one key");
        command.name = rest;
    } else if (word == "expect-pref") {
        command.kind = Kind::ExpectPref;
        // The value is everything after the key: "expect-pref title Old Barn" gives the key
        // "title" and the value "Old Barn".
        auto [key, value] = SplitWord(rest);
        if (key.empty() || value.empty()) return needs("a key and a value");
        command.name = key;
        command.value = value;
    } else if (word == "quit" || word == "pause" || word == "resume") {
        command.kind = word == "quit" ? Kind::Quit : word == "pause" ? Kind::Pause : Kind::Resume;
        if (!rest.empty()) return needs("nothing after it");
    } else {
        return "unknown command \"" + std::string(word) + "\"";
    }
    return {};
}

}  // namespace

Script Script::Parse(std::string_view text, std::string file) {
    Script script;
    script.file = std::move(file);
    // Editors on some desktops start a UTF-8 file with a byte-order mark.
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    // Left in place, the mark would become part of the first word and make that command unknown.
    if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
    int number = 0;
    // With <= a last line without a newline is read too, and setting start to size + 1 ends the
    // loop. An empty text is one empty line and gives a script with no commands and no error.
    for (std::size_t start = 0; start <= text.size();) {
        // Counted before blank and comment lines are skipped, so the number matches the line in an
        // editor.
        ++number;
        const auto newline = text.find('\n', start);
        std::string_view line = text.substr(start, newline == std::string_view::npos ? newline : newline - start);
        start = newline == std::string_view::npos ? text.size() + 1 : newline + 1;
        // A # starts a comment anywhere, even inside a name or a text. Without one, find gives
        // npos and the whole line is kept.
        line = Trim(line.substr(0, line.find('#')));
        if (line.empty()) continue;
        auto [word, rest] = SplitWord(line);
        ScriptCommand command;
        command.line = number;
        if (std::string error = ParseCommand(word, rest, command); !error.empty()) {
            script.error = script.file + ":" + std::to_string(number) + ": " + error;
            script.commands.clear();
            return script;
        }
        script.commands.push_back(std::move(command));
    }
    return script;
}

Script Script::Load(const std::filesystem::path& path) {
    std::error_code ignored;
    std::ifstream in(path, std::ios::binary);
    std::string text;
    // A directory may open as a stream and fail only when read, so it is ruled out separately. The
    // error code keeps that test from throwing.
    bool readable = in && !std::filesystem::is_directory(path, ignored);
    if (readable) {
        text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        readable = !in.bad();
    }
    if (!readable) {
        Script script;
        script.file = path.string();
        script.error = script.file + ": cannot read the script";
        return script;
    }
    return Parse(text, path.string());
}

}  // namespace app
