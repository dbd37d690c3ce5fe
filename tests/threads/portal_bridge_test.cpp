/*
 * Runs the advert listeners against a fake screen, with a real worker thread between them and the
 * platform. The fixture acts as the client that the listeners call, and its RunUntil and Settle
 * move the platform's time forward. Tests then compare what the screen was told to show, or the
 * rewards counted, with what the player did.
 */
#include <gmock/gmock.h>

#include "app/native/thread_worker.h"
#include "game/ads/portal/adrova_banner.h"
#include "game/ads/portal/adrova_context.h"
#include "game/ads/portal/adrova_interstitial.h"
#include "game/ads/portal/adrova_vorn.h"
#include "threads/bare_host.h"

namespace game::Adrova {
namespace {

struct Screen final : services::AdScreen {
    Pixels size() const override { return {1920, 1080}; }
    // Keeps the close callback, so that a test can act as the player and close the banner later.
    void ShowBanner(const services::BannerFrame& frame, std::function<void()> onClose) override {
        banner = frame;
        closeBanner = std::move(onClose);
    }
    void HideBanner() override { banner.reset(); }
    // A video covers the screen for as long as its callback is held.
    bool covered() const override { return endVideo != nullptr; }
    // Closes at once, inside the call, so an interstitial never covers the screen.
    void ShowInterstitial(std::function<void()> onClosed) override { onClosed(); }
    void PlayVideo(std::function<void(bool)> onClosed) override { endVideo = std::move(onClosed); }

    std::optional<services::BannerFrame> banner;
    std::function<void()> closeBanner;
    std::function<void(bool)> endVideo;
};

/// Stands where the ad manager does, with the network's listeners on a real thread.
class PortalBridge : public testing::Test, public AdrovaClient {
protected:
    PortalBridge() {
        // The members, context among them, are already built when this body runs.
        services::portal::init(AdrovaContext::GetActivity(), "1234", std::make_shared<OnArInitListenerProxy_Vorn>());
    }

    bool isOpenBanner() const override { return true; }
    void RequestBanner() override { banner.emplace("1").loadBanner(); }
    void RequestInterstitial() override { interstitial.emplace("2"); }
    void DelayWatchADSuccess() override { ++rewards; }

    /// Reads and writes, as a frame of the game would, everything that a listener might be touching.
    template <class Condition>
    void RunUntil(Condition done) {
        // There is no time limit, so the condition must be one that updates can bring about.
        while (!done()) {
            platform.Update(0.1f);
            // Copied on each pass before the refresh, so a test changes only its own field and the
            // next refresh sees it.
            AdrovaBanner::gravity = gravity;
            if (banner) banner->listener->RefreshBanner();
            if (interstitial && AdrovaVorn::video) interstitial->show();
        }
    }

    /// Long enough for any load, and for its answer to cross both threads.
    void Settle() {
        for (int i = 0; i < 3; ++i) {
            platform.Update(1);
            worker.Drain();
        }
    }

    support::BareHost host;
    app::ThreadWorker worker;
    Screen screen;
    // Takes references to the three members above, which must therefore be built before it and
    // outlive it.
    services::AdPlatform platform{screen, host, worker};
    std::optional<AdrovaBanner> banner;
    std::optional<AdrovaInterstitial> interstitial;
    AdrovaContext context{platform, *this, "3"};
    int gravity = AdrovaBanner::GRAVITY_TOP_CENTER;
    int rewards = 0;
};

TEST_F(PortalBridge, ABannerThatArrivesReplacesTheOneShownAtTheGravityOfThatMoment) {
    RunUntil([&] { return screen.banner.has_value(); });
    // Frames are fractions of the screen: a banner 0.4 wide is centred with its left edge at 0.3.
    EXPECT_FLOAT_EQ(screen.banner->left + screen.banner->width / 2, 0.5f);
    EXPECT_FLOAT_EQ(screen.banner->top, 0);

    const auto first = banner->listener->bannerView;
    banner->loadBanner();
    // Changed after the load was asked for, so the banner must take the gravity in force when it
    // is shown.
    gravity = AdrovaBanner::GRAVITY_RIGHT_BOTTOM;
    RunUntil([&] { return banner->listener->bannerView != first; });
    EXPECT_FLOAT_EQ(screen.banner->left + screen.banner->width, 1);
    EXPECT_FLOAT_EQ(screen.banner->top + screen.banner->height, 1);

    banner->listener->HideBanner();
    Settle();
    EXPECT_FALSE(screen.banner);
}

TEST_F(PortalBridge, ABannerThatThePlayerClosedStaysAwayButADestroyedOneIsLoadedAgain) {
    RunUntil([&] { return screen.banner.has_value(); });
    // The screen does not clear its banner here, so the check below also needs HideBanner to have
    // been called.
    screen.closeBanner();
    banner->listener->LoadBanner();
    Settle();
    EXPECT_FALSE(screen.banner);

    banner->listener->DestroyBanner();
    Settle();
    banner->listener->LoadBanner();
    Settle();
    EXPECT_TRUE(screen.banner);
}

TEST_F(PortalBridge, OnlyAVideoWatchedToItsEndIsRewarded) {
    RunUntil([] { return AdrovaVorn::video != nullptr; });
    // An abandoned video comes both before and after the watched one, so a reward given too early
    // or repeated would show in the count.
    for (bool watchedToEnd : {false, true, false}) {
        Settle();
        AdrovaVorn::video->show();
        RunUntil([&] { return screen.covered(); });
        // The callback is taken out before it is called, so the screen already counts as uncovered
        // while it runs.
        std::exchange(screen.endVideo, nullptr)(watchedToEnd);
        if (watchedToEnd) RunUntil([&] { return rewards > 0; });
    }
    // Gives a wrong reward for the last video time to arrive before the count is checked.
    Settle();
    EXPECT_EQ(rewards, 1);
}

TEST_F(PortalBridge, AFailedStartLeavesNoAdvertsForTheRun) {
    // The fixture has already called init, so this relies on the network being looked at later,
    // during the updates.
    host.online = false;
    Settle();
    // Being online again must not start the adverts after all.
    host.online = true;
    Settle();
    EXPECT_FALSE(AdrovaVorn::video || banner || interstitial);
}

}  // namespace
}  // namespace game::Adrova
