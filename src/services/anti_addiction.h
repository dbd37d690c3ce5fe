#pragma once

#include <functional>
#include <string>

namespace services {

/// The minor-protection service that one store requires. This stand-in knows no identities, so it limits nobody: it
/// only admits the user, and reports the play time at each stop. Results come in a later frame. Main thread only.
class AntiAddiction {
public:
    enum Result { kLoggedIn = 1, kLoginRefused = 2, kStopped = 3 };
    using ResultHandler = std::function<void(int code, const std::string& message)>;

    struct Config {
        bool realName = false;
        bool paymentLimit = false;
        bool playTimeLimit = false;
        bool switchAccountButton = false;
    };

    static void Configure(const Config& config);
    static void Init(ResultHandler onResult);

    /// Refused before Init, and without a user id when real names are required. Play time counts from here.
    static void Login(const std::string& userId, int userType);

    /// Play time does not count between Stop and Resume.
    static void Stop();
    static void Resume();
};

}  // namespace services
