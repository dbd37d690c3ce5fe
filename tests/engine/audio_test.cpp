/*
 * Tests audio sources without making a sound. Monitor stands in for the device and keeps a list of
 * the settings of its living voices, so a test can count the voices and read what the engine told
 * them. The last test opens the system's audio instead, with an output that plays to nowhere.
 */
#include <cstdlib>
#include <list>
#include <thread>

#include "engine/audio/audio_source.h"
#include "engine/render/camera.h"
#include "support/engine_test.h"

namespace engine {
namespace {

// At 8000 samples a second, Silence(0.1f) has 800.
ClipRef Silence(float seconds) {
    return std::make_shared<Clip>(Clip{8000, std::vector<float>(static_cast<std::size_t>(seconds * 8000))});
}

/// A silent device that shows what each living voice was last told.
class Monitor : public AudioDevice {
public:
    // In the order of starting, so front() is the oldest. A list, because each Tap keeps an
    // iterator that must stay valid when other voices come and go.
    std::list<VoiceSettings> voices;

    std::unique_ptr<Voice> Start(const ClipRef& clip, const VoiceSettings& settings) override {
        return std::make_unique<Tap>(voices, SilentDevice().Start(clip, settings), settings);
    }

private:
    struct Tap : Voice {
        Tap(std::list<VoiceSettings>& all, std::unique_ptr<Voice> voice, const VoiceSettings& settings)
            : all(all), entry(all.insert(all.end(), settings)), voice(std::move(voice)) {}
        ~Tap() override { all.erase(entry); }
        void Update(const VoiceSettings& settings, float seconds) override {
            voice->Update(*entry = settings, seconds);
        }
        bool finished() const override { return voice->finished(); }

        std::list<VoiceSettings>& all;
        std::list<VoiceSettings>::iterator entry;
        std::unique_ptr<Voice> voice;
    };
};

class AudioTest : public support::EngineTest {
protected:
    AudioTest() { testHost.audio = &monitor; }
    // The app belongs to the base class and would outlive monitor, whose list its voices erase
    // themselves from when they are destroyed.
    ~AudioTest() override { app.reset(); }

    Monitor monitor;
    AudioSource& source = Object::Create("Speaker").Add<AudioSource>();
};

TEST_F(AudioTest, WithoutADeviceAClipTakesItsTimeAtItsPitchAndWaitsWhilePaused) {
    // With no device the source keeps time by itself. At half pitch a clip of one second takes
    // two: it still plays after 1.5 + 0.4 and is over after 0.2 more, so the five paused seconds
    // do not count.
    testHost.audio = nullptr;
    source.setClip(Silence(1));
    source.pitch = 0.5f;
    source.Play();
    Run(1.5f);
    source.Pause();
    EXPECT_FALSE(source.isPlaying());
    Run(5);
    source.Resume();
    Run(0.4f);
    EXPECT_TRUE(source.isPlaying());
    Run(0.2f);
    EXPECT_FALSE(source.isPlaying());
    // Resume must not start a finished clip again.
    source.Resume();
    EXPECT_FALSE(source.isPlaying());
}

TEST_F(AudioTest, OneShotsOverlapALoopAndOutliveItsPauseAndItsClip) {
    source.volume = 0.5f;
    source.loop = true;
    source.setClip(Silence(0.1f));
    source.Play();
    source.PlayOneShot(Silence(1), 0.5f);
    source.PlayOneShot(nullptr);
    Run(0.5f);
    source.Pause();
    Step();
    // The loop and one shot: the null clip started no voice.
    ASSERT_EQ(monitor.voices.size(), 2u);
    EXPECT_TRUE(monitor.voices.front().paused);
    EXPECT_FALSE(monitor.voices.back().paused);
    // The source's volume times the shot's own, 0.5 * 0.5.
    EXPECT_EQ(monitor.voices.back().gain, 0.25f);

    source.setClip(nullptr);
    // Checked without a step, as the loop's voice must go at once. The shot has played for half a
    // second and ends in the run below.
    EXPECT_EQ(monitor.voices.size(), 1u);
    Run(0.6f);
    EXPECT_TRUE(monitor.voices.empty());
}

TEST_F(AudioTest, IsSilentWhileTheApplicationIsPausedOrTheObjectHidden) {
    source.PlayOneShot(Silence(1));
    app->setPaused(true);
    EXPECT_TRUE(monitor.voices.front().paused);
    app->setPaused(false);
    EXPECT_FALSE(monitor.voices.front().paused);

    // Hiding ends the voice that is playing, and a hidden source starts no new one.
    source.setShown(false);
    source.PlayOneShot(Silence(1));
    EXPECT_TRUE(monitor.voices.empty());
}

TEST_F(AudioTest, APositionalSourceIsHeardFromWhereTheCameraStandsAndLooks) {
    Object& ears = Object::Create("Camera");
    ears.Add<Camera>();
    ears.setPosition({0, 0, -10});
    ears.setLocalAngles({0, 90, 0});
    source.positional = true;
    source.PlayOneShot(Silence(1));
    Step();
    // The camera looks along +x, so the source, 10 units along +z from it, is 10 to its left.
    // Positions reach the device in the listener's own axes.
    EXPECT_LT(glm::distance(monitor.voices.front().position, vec3(-10, 0, 0)), 1e-3f);

    source.object().Move({0, 0, -1});
    Step();
    // The move brings the source nearer within one step, and the Doppler effect raises its pitch.
    EXPECT_GT(monitor.voices.front().pitch, 1);
}

TEST(OpenAl, PlaysAClipToItsEndButNeitherAPausedOneNorALoop) {
    // Selects OpenAL Soft's null output, which needs no sound card. It must be set before the
    // device is opened.
    setenv("ALSOFT_DRIVERS", "null", 1);
    const auto device = OpenSystemAudio();
    ASSERT_TRUE(device);
    const auto paused = device->Start(Silence(0.01f), {.paused = true});
    const auto loop = device->Start(Silence(0.01f), {.loop = true});
    // Ten times as long as the other two, so once it has finished they would have too, had they
    // been running out.
    const auto once = device->Start(Silence(0.1f), {});
    while (!once->finished()) std::this_thread::yield();
    EXPECT_FALSE(paused->finished());
    EXPECT_FALSE(loop->finished());

    paused->Update({}, 0);
    while (!paused->finished()) std::this_thread::yield();
}

}  // namespace
}  // namespace engine
