/*
 * Sends each log line to the active captures and, depending on them and on the echo level, to
 * stderr. Captures add themselves to a shared list when constructed and leave it when destroyed.
 * One mutex guards that list, the echo level and the writing of a line.
 */
#include "engine/util/Log.h"

#include <algorithm>
#include <cstdio>
#include <mutex>

namespace engine {
namespace {

std::mutex& LogMutex() {
    // A static inside the function is created on first use, so logging also works while other
    // globals are still being constructed.
    static std::mutex mutex;
    return mutex;
}

std::vector<LogCapture*>& Captures() {
    static std::vector<LogCapture*> captures;
    return captures;
}

LogLevel echoLevel = LogLevel::Info;

const char* Prefix(LogLevel level) {
    switch (level) {
        case LogLevel::Info: return "[info] ";
        case LogLevel::Warning: return "[warning] ";
        case LogLevel::Error: return "[error] ";
    }
    return "";
}

}  // namespace

void Log::Info(std::string_view text) { Write(LogLevel::Info, text); }
void Log::Warning(std::string_view text) { Write(LogLevel::Warning, text); }
void Log::Error(std::string_view text) { Write(LogLevel::Error, text); }

void Log::SetEchoLevel(LogLevel level) {
    std::lock_guard lock(LogMutex());
    echoLevel = level;
}

void Log::Write(LogLevel level, std::string_view text) {
    // The mutex is not recursive, so nothing done while it is held may log.
    std::lock_guard lock(LogMutex());
    // Without captures the line is echoed; otherwise one capture that asks for echo is enough.
    bool echo = Captures().empty();
    for (LogCapture* capture : Captures()) {
        capture->lines.push_back({level, std::string(text)});
        echo = echo || capture->echo;
    }
    if (echo && level >= echoLevel) {
        // A string_view need not end in a zero, so the length is passed along.
        std::fprintf(stderr, "%s%.*s\n", Prefix(level), static_cast<int>(text.size()), text.data());
    }
}

LogCapture::LogCapture(bool echo) : echo(echo) {
    std::lock_guard lock(LogMutex());
    // The list holds the object's own address, which is why a capture cannot be copied.
    Captures().push_back(this);
}

LogCapture::~LogCapture() {
    std::lock_guard lock(LogMutex());
    auto& all = Captures();
    // Removal goes by address, so captures may end in any order.
    all.erase(std::remove(all.begin(), all.end(), this), all.end());
}

std::vector<std::string> LogCapture::Texts(LogLevel level) const {
    std::vector<std::string> out;
    for (const LogLine& line : lines) {
        if (line.level == level) out.push_back(line.text);
    }
    return out;
}

bool LogCapture::Contains(std::string_view text) const {
    return std::any_of(lines.begin(), lines.end(), [&](const LogLine& l) { return l.text == text; });
}

bool LogCapture::ContainsPart(std::string_view fragment) const {
    return std::any_of(lines.begin(), lines.end(),
                       [&](const LogLine& l) { return l.text.find(fragment) != std::string::npos; });
}

}  // namespace engine
