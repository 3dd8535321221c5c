#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Info, Warning, Error };

struct LogLine {
    LogLevel level;
    std::string text;
    bool operator==(const LogLine&) const = default;
};

// The one logger of the program. Lines go to stderr unless a capture is active; tests capture
// them to assert the exact texts the game defines.
class Log {
public:
    static void Info(std::string_view text);
    static void Warning(std::string_view text);
    static void Error(std::string_view text);
    static void Write(LogLevel level, std::string_view text);

    // Lines below this level are not echoed to stderr (captures still see them).
    static void SetEchoLevel(LogLevel level);
};

// Records every log line while alive; nested captures each see every line.
class LogCapture {
public:
    explicit LogCapture(bool echo = false);
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<LogLine>& Lines() const { return lines; }
    std::vector<std::string> Texts(LogLevel level) const;
    bool Contains(std::string_view text) const;          // any level, exact line
    bool ContainsPart(std::string_view fragment) const;  // any level, a substring
    void Clear() { lines.clear(); }

private:
    friend class Log;
    std::vector<LogLine> lines;
    bool echo;
};

}  // namespace engine
