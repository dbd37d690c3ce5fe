/*
 * Keeps time for clips that nobody hears, by counting the seconds played of each.
 */
#include "engine/audio/audio_device.h"

namespace engine {
namespace {

class SilentVoice final : public Voice {
public:
    explicit SilentVoice(float length) : length_(length) {}

    void Update(const VoiceSettings& settings, float seconds) override {
        if (settings.paused) return;
        played_ += seconds * settings.pitch;
        // At a length of 3, 3.1 wraps to 0.1, so a loop never finishes. An empty clip is not
        // wrapped, as fmod by 0 gives no number, and finishes at once.
        if (settings.loop && length_ > 0) played_ = std::fmod(played_, length_);
    }

    bool finished() const override { return played_ >= length_; }

private:
    float length_;
    float played_ = 0;
};

}  // namespace

std::unique_ptr<Voice> SilentDevice::Start(const ClipRef& clip, const VoiceSettings&) {
    return std::make_unique<SilentVoice>(clip->seconds());
}

}  // namespace engine
