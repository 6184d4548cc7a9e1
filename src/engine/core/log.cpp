/*
 * Writes log lines to stderr and, while a capture is open, also keeps them in one shared list
 * under one mutex. Captures hold no lines themselves: each remembers a position in the run, and
 * its reading methods copy the list from there on. The list is emptied when the last open capture
 * closes.
 */
#include "engine/core/log.h"

#include <cstdio>
#include <mutex>
#include <set>
#include <string>

namespace fh {

namespace {
struct LogState {
    std::mutex mu;
    bool toStderr = true;
    int captures = 0;
    size_t base = 0;  // index of lines[0] in the whole run
    std::vector<LogLine> lines;
    std::set<std::string, std::less<>> once;
};
// Built on the first call, so static initialisers elsewhere can log.
LogState& S() {
    static LogState s;
    return s;
}
const char* Prefix(LogLevel l) {
    switch (l) {
        case LogLevel::debug:
            return "[debug] ";
        case LogLevel::info:
            return "[info] ";
        case LogLevel::warn:
            return "[warn] ";
        case LogLevel::error:
            return "[error] ";
    }
    return "";
}
}  // namespace

void Log::Write(LogLevel level, std::string_view msg) {
    auto& s = S();
    std::lock_guard lock(s.mu);
    if (s.toStderr) {
        std::fprintf(stderr, "%s%.*s\n", Prefix(level), static_cast<int>(msg.size()), msg.data());
    }
    if (s.captures > 0) s.lines.push_back({level, std::string(msg)});
}

// The inner scope frees the mutex before Write locks it again: std::mutex is not recursive, so
// holding it would deadlock.
void Log::Once(std::string_view key, std::string_view msg, LogLevel level) {
    {
        auto& s = S();
        std::lock_guard lock(s.mu);
        if (!s.once.emplace(key).second) return;
    }
    Write(level, msg);
}

void Log::ResetOnce() {
    auto& s = S();
    std::lock_guard lock(s.mu);
    s.once.clear();
}

void Log::SetStderr(bool on) {
    auto& s = S();
    std::lock_guard lock(s.mu);
    s.toStderr = on;
}

Log::Capture::Capture() {
    auto& s = S();
    std::lock_guard lock(s.mu);
    ++s.captures;
    first_ = s.base + s.lines.size();
}

Log::Capture::~Capture() {
    auto& s = S();
    std::lock_guard lock(s.mu);
    // An inner capture leaves the lines for the outer one; base moves up so that positions keep
    // growing.
    if (--s.captures == 0) {
        s.base += s.lines.size();
        s.lines.clear();
    }
}

std::vector<LogLine> Log::Capture::lines() const {
    auto& s = S();
    std::lock_guard lock(s.mu);
    // With base 100 and first_ 103 the copy starts at lines[3].
    return {s.lines.begin() + static_cast<std::ptrdiff_t>(first_ - s.base), s.lines.end()};
}

std::vector<std::string> Log::Capture::texts() const {
    std::vector<std::string> out;
    for (auto& l : lines()) out.push_back(l.text);
    return out;
}

bool Log::Capture::Contains(std::string_view part) const {
    return CountContaining(part) > 0;
}

size_t Log::Capture::CountContaining(std::string_view part) const {
    size_t n = 0;
    for (auto& l : lines()) n += l.text.find(part) != std::string::npos;
    return n;
}

void Log::Capture::Clear() {
    auto& s = S();
    std::lock_guard lock(s.mu);
    first_ = s.base + s.lines.size();
}

}  // namespace fh
