/*
 * Passes each log line to the registered listeners. One mutex guards both the calls and the list,
 * which a LogListener enters in its constructor and leaves in its destructor. Caught exceptions
 * become log lines on the same path.
 */
#include "engine/core/log.h"

#include <cstdio>
#include <exception>
#include <mutex>
#include <vector>

namespace engine {
namespace {

struct Listeners {
    std::recursive_mutex mutex;  // A handler may itself write to the log.
    std::vector<const LogListener::Handler*> handlers;
};

Listeners& listeners() {
    static auto* const all = new Listeners;  // Never destroyed: static objects may log on their way out.
    return *all;
}

std::string_view Prefix(LogLevel level) {
    switch (level) {
        case LogLevel::Info: return "";
        case LogLevel::Warning: return "warning: ";
        case LogLevel::Error: return "error: ";
        case LogLevel::Assert: return "assertion: ";
        case LogLevel::Exception: return "exception: ";
    }
    return "";
}

}  // namespace

void WriteLog(LogLevel level, std::string_view message) {
    std::scoped_lock lock(listeners().mutex);
    for (const auto* handler : listeners().handlers) (*handler)(level, message);
}

LogListener::LogListener(Handler handler) : handler_(std::move(handler)) {
    std::scoped_lock lock(listeners().mutex);
    // The list holds the address of the member, so a LogListener must stay where it was made.
    listeners().handlers.push_back(&handler_);
}

LogListener::~LogListener() {
    // Waits for a handler running on another thread, so that none is called once its listener is
    // gone.
    std::scoped_lock lock(listeners().mutex);
    std::erase(listeners().handlers, &handler_);
}

void PrintLogLine(LogLevel level, std::string_view message) {
    fmt::print(stderr, "{}{}\n", Prefix(level), message);
}

void LogCurrentException() {
    try {
        // Rethrows the exception being handled to learn its type; with none in flight this would
        // end the program.
        throw;
    } catch (const std::exception& error) {
        WriteLog(LogLevel::Exception, error.what());
    } catch (...) {
        WriteLog(LogLevel::Exception, "unknown exception");
    }
}

}  // namespace engine
