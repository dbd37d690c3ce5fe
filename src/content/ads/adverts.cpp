/*
 * Builds three placeholder adverts, a banner, an interstitial and a video, as children of one
 * canvas. Each of their functions lays out one advert and gives the shared AdPresenter the object
 * and the controls in it; AddAdverts then hides them all and hands the presenter to AdsTest on the
 * root object.
 */
#include "content/ads/adverts.h"

#include "content/ui/kit.h"
#include "content/ui/ui_root.h"
#include "engine/ui/canvas.h"
#include "game/ads/ad_presenter.h"
#include "game/ads/ads_test.h"

namespace content {
namespace {

using namespace game;

// An advert comes from outside the game and does not know its language, so it speaks all three.
constexpr const char* kHeadline = "Placeholder advert";
constexpr const char* kTranslations = "广告占位  ·  광고 자리";

/// What stands where a real advert would.
void AddPoster(Parent parent, const Place& place, const std::string& icon) {
    Object& poster = AddBox(parent, "Poster", place);
    // Rays and badge share a centre 150 below the poster's top: 520 / 2 - 110 and 240 / 2 + 30. A
    // new size or offset for one needs a matching change to keep them concentric.
    AddRays(poster, at::Top({520, 520}, {0, -110}), theme::kAccent);
    Image& badge = AddPicture(poster, "Badge", at::Top({240, 240}, {0, 30}), "plates/disc", theme::kAccent);
    AddIcon(badge, at::Centre({140, 140}), icon);
    AddLabel(poster, "Headline", at::AlongBottom(110, 70), kHeadline, theme::kTitle.Sized(84));
    AddLabel(poster, "Translations", at::AlongBottom(60), kTranslations, theme::kBody.In(theme::kMuted));
}

void AddBanner(Parent canvas, AdPresenter& presenter) {
    Image& banner = AddPlate(canvas, "banner", at::Fill(), Plate::Card);
    banner.blocksPointer = true;
    AddIcon(banner, at::Left({72, 72}, {28, 0}), "ad", theme::kAccent);
    Object& words = AddBox(banner, "Words", at::Centre({440, 108}));
    AddLabel(words, "Headline", at::AlongTop(50, 12), kHeadline, theme::kHeading.Sized(36));
    AddLabel(words, "Translations", at::AlongBottom(36, 14), kTranslations, theme::kNote.Sized(26));
    presenter.bannerCloseButton =
        AddIconButton(banner, "bannerCloseButton", at::Right(vec2(theme::kTouchSize), {6, 0}), "close");
    presenter.banner = banner.object();
}

void AddInterstitial(Parent canvas, AdPresenter& presenter) {
    Object& interstitial = AddBox(canvas, "interstitial");
    AddDimmer(interstitial);
    Object& window = AddWindow(interstitial, "Window", at::Centre({1200, 720}));
    PopIn(window);
    AddPoster(window, at::Centre({1000, 500}), "ad");
    presenter.interstitialCloseButton = AddCloseButton(window, "interstitialCloseButton");
    presenter.interstitial = interstitial;
}

void AddVideo(Parent canvas, AdPresenter& presenter) {
    constexpr vec2 kCorner{theme::kMargin, theme::kMargin};
    Object& video = AddBox(canvas, "video");
    AddBackdrop(video);
    Object& page = AddSafeArea(video);
    AddPoster(page, at::Centre({1200, 520}, {0, 60}), "video");

    Image& clock = AddPlate(page, "Clock", at::TopLeft({200, theme::kIconButtonSize.y}, kCorner), Plate::Glass);
    AddIcon(clock, at::Left({64, 64}, {30, 0}), "clock", theme::kGold);
    // The icon takes 30 + 64 = 94 units on the left, so the digits start at 100. The text is empty
    // until something sets it.
    presenter.videoSecondsText = AddLabel(clock, "videoSecondsText", at::Fill(100, 0, 20, 0), {}, theme::kNumerals);
    presenter.videoCloseButton =
        AddIconButton(page, "videoCloseButton", at::TopRight(theme::kIconButtonSize, kCorner), "close");

    Object& track = AddBox(page, "Track", at::Bottom({1100, 100}, {0, 130}));
    // The bar ends 130 short of the track's right edge, which leaves room for the gift, 100 wide,
    // and a gap of 30. Of the track's 1100 by 100 the bar gets 970 by 40.
    presenter.videoProgress = AddProgressBar(track, "videoProgress", at::Fill(0, 30, 130, 30), theme::kGo);
    AddIcon(track, at::Right({100, 100}), "gift", theme::kGold);
    presenter.video = video;
}

}  // namespace

void AddAdverts(Object& root) {
    Object& canvas = root.CreateChild("Adverts");
    canvas.Add<Canvas>().order = kAdvertCanvas;
    canvas.Add<CanvasScaler>();
    canvas.Add<Raycaster>();

    // The presenter is made first because each of the next three calls fills in its part of it.
    AdPresenter& presenter = canvas.Add<AdPresenter>();
    AddBanner(canvas, presenter);
    AddInterstitial(canvas, presenter);
    AddVideo(canvas, presenter);
    // This must follow the three calls above, as it hides the children that exist at this point;
    // an advert added later would not be hidden by it.
    for (const auto& advert : canvas.children()) advert->setShown(false);
    root.Add<AdsTest>().presenter = presenter;
}

}  // namespace content
