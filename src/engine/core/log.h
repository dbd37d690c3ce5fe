#pragma once

#include <functional>
#include <string_view>

#include <fmt/core.h>

namespace engine {

enum class LogLevel { Info, Warning, Error, Assert, Exception };

/// Hands one line to every LogListener. Any thread may call it.
void WriteLog(LogLevel level, std::string_view message);

template <class... Args>
void Log(fmt::format_string<Args...> pattern, Args&&... args) {
    WriteLog(LogLevel::Info, fmt::format(pattern, std::forward<Args>(args)...));
}

template <class... Args>
void LogWarning(fmt::format_string<Args...> pattern, Args&&... args) {
    WriteLog(LogLevel::Warning, fmt::format(pattern, std::forward<Args>(args)...));
}

template <class... Args>
void LogError(fmt::format_string<Args...> pattern, Args&&... args) {
    WriteLog(LogLevel::Error, fmt::format(pattern, std::forward<Args>(args)...));
}

/// Receives every log line for as long as it lives, on the thread that wrote the line, one line at a time.
class LogListener {
public:
    using Handler = std::function<void(LogLevel, std::string_view)>;

    explicit LogListener(Handler handler);
    ~LogListener();
    LogListener(const LogListener&) = delete;
    LogListener& operator=(const LogListener&) = delete;

private:
    Handler handler_;
};

/// A handler that prints to standard error.
void PrintLogLine(LogLevel level, std::string_view message);

/// Logs the exception being handled at LogLevel::Exception. Call it only from a catch block.
void LogCurrentException();

/// Runs a callback so that an exception ends that callback and nothing else.
template <class Callback>
void Guarded(Callback&& callback) {
    try {
        callback();
    } catch (...) {
        LogCurrentException();
    }
}

}  // namespace engine
