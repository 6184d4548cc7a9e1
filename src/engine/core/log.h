#pragma once
// The debug log: every line goes to stderr and to the open captures, which tests read.

#include <string>
#include <string_view>
#include <vector>

namespace fh {

enum class LogLevel { debug, info, warn, error };

struct LogLine {
    LogLevel level;
    std::string text;
};

class Log {
  public:
    static void Debug(std::string_view msg) { Write(LogLevel::debug, msg); }
    static void Info(std::string_view msg) { Write(LogLevel::info, msg); }
    static void Warn(std::string_view msg) { Write(LogLevel::warn, msg); }
    static void Error(std::string_view msg) { Write(LogLevel::error, msg); }
    static void Write(LogLevel level, std::string_view msg);
    // Logs `msg` as a warning the first time `key` is seen in this run, and nothing afterwards.
    static void Once(std::string_view key, std::string_view msg, LogLevel level = LogLevel::warn);
    // Forgets the keys of Once (tests).
    static void ResetOnce();
    // Turns the stderr copy off or on (captures always receive the lines).
    static void SetStderr(bool on);

    // Collects every line written while it lives; captures may nest.
    class Capture {
      public:
        Capture();
        ~Capture();
        Capture(const Capture&) = delete;
        Capture& operator=(const Capture&) = delete;
        std::vector<LogLine> lines() const;
        std::vector<std::string> texts() const;
        // Whether some line contains `part`.
        bool Contains(std::string_view part) const;
        size_t CountContaining(std::string_view part) const;
        void Clear();

      private:
        friend class Log;
        size_t first_;
    };
};

}  // namespace fh
