#pragma once

#include <string>

namespace game {
inline namespace Dreska {

struct crash_struct {
    crash_struct() = default;
    crash_struct(std::string type, std::string reason, std::string stack)
        : type(std::move(type)), reason(std::move(reason)), stack(std::move(stack)) {}

    int count = 0;  ///< How often it came again after the first time.
    std::string type;
    std::string reason;
    std::string stack;
};

/// Collects exceptions and failed assertions, and reports each distinct one to the logging library once. It is off
/// until Init and then stays on. Any thread may call it.
class CrashHandler {
public:
    static void Init();

    /// Crashes with the same reason and stack are one crash, whatever their type.
    static void AddCrash(const std::string& type, const std::string& reason, const std::string& stack);

    /// The oldest record not yet handed out, or an empty one.
    static crash_struct popCrash();
};

}  // namespace Dreska
}  // namespace game
