// Audio sources keeping time on the silent backend, and clip lengths read from WAV and OGG files.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Time.h"
#include "engine/audio/AudioSource.h"

using namespace engine;

namespace {

// Runs audio sources against an Engine ticked in quarter seconds and compares their clocks with
// the clip lengths, then checks lengths and sample counts read from WAV and Ogg files. SetUp
// selects the silent backend and gives the source a one-second clip, so four ticks play it
// through. The WAV input is assembled in memory by Wav, while ReadAll and LongBlock inspect
// packaged Ogg files. Tests that point Resources at a temporary folder must set the root back, as
// it is shared by the process.
constexpr float kStep = 0.25f;

// WAV fields are little-endian, so the low byte goes first whatever the byte order of the machine.
void Put16(std::string& s, uint16_t v) {
    s += static_cast<char>(v & 0xFF);
    s += static_cast<char>(v >> 8);
}
// Lowest byte first again: 0x01020304 is written as 04 03 02 01.
void Put32(std::string& s, uint32_t v) {
    for (int i = 0; i < 4; ++i) s += static_cast<char>((v >> (8 * i)) & 0xFF);
}

/// A 16-bit PCM WAV of `frames` frames.
std::string Wav(int rate, int channels, int frames) {
    // Two bytes per sample: 11025 stereo frames take 11025 * 2 * 2 = 44100 bytes.
    const uint32_t data = static_cast<uint32_t>(frames * channels * 2);
    std::string s = "RIFF";
    // The RIFF size counts what follows it: 4 bytes of "WAVE", 24 of format chunk with its header,
    // 8 of data header, then the samples.
    Put32(s, 36 + data);
    s += "WAVEfmt ";
    Put32(s, 16);
    Put16(s, 1);
    Put16(s, static_cast<uint16_t>(channels));
    Put32(s, static_cast<uint32_t>(rate));
    // Bytes per second, followed by bytes per frame; both must agree with the rate, channels and
    // sample width written around them.
    Put32(s, static_cast<uint32_t>(rate * channels * 2));
    Put16(s, static_cast<uint16_t>(channels * 2));
    Put16(s, 16);
    s += "data";
    Put32(s, data);
    s.append(data, '\0');
    return s;
}

// Binary mode keeps the bytes unaltered. A file that can't be opened yields an empty string rather
// than an error.
std::string ReadAll(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

/// The longest block a Vorbis stream's packets span (its identification header's second block size):
/// a decoder may end up to half of one such block away from the last page's count.
int64_t LongBlock(const std::string& ogg) {
    // An Ogg page header has 27 fixed bytes and then a segment table whose length is in byte 26,
    // so the packet starts after both. The unsigned casts keep bytes above 127 from turning
    // negative.
    const size_t payload = 27 + static_cast<unsigned char>(ogg[26]);
    // The high four bits hold the exponent of the larger block: a byte of 0xB8 gives 11, hence
    // 2048 samples.
    return int64_t{1} << ((static_cast<unsigned char>(ogg[payload + 28]) >> 4) & 0x0F);
}

const std::filesystem::path kAudio = std::filesystem::path(KETTLEMOOR_ASSETS_DIR) / "Audio";

class AudioTest : public ::testing::Test {
protected:
    void SetUp() override {
        Audio::UseSilentBackend();
        source = GameObject::Create("Speaker")->AddComponent<AudioSource>();
        source->SetClip(AudioClip::CreateSilent("beep", 1.0f));
    }
    void Tick(int frames = 1) {
        for (int i = 0; i < frames; ++i) e.Tick(kStep);
    }
    Engine e;
    AudioSource* source = nullptr;
};

TEST_F(AudioTest, NonLoopingSourceStopsAfterTheClipsLength) {
    source->Play();
    EXPECT_TRUE(source->isPlaying());
    Tick(3);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_FLOAT_EQ(source->time(), 0.75f);
    // The fourth quarter reaches the clip's full second; the source stops and its time goes back
    // to 0.
    Tick();
    EXPECT_FALSE(source->isPlaying());
    EXPECT_FLOAT_EQ(source->time(), 0);
    EXPECT_EQ(Audio::PlayingCount(), 0);
}

TEST_F(AudioTest, LoopWrapsPauseHoldsAndTimeScaleDoesNotMatter) {
    source->SetLoop(true);
    source->Play();
    Time::SetTimeScale(0);  // sound keeps real time
    // Five quarters are 1.25 s, which wraps to 0.25 in the one-second clip.
    Tick(5);
    Time::SetTimeScale(1);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_FLOAT_EQ(source->time(), 0.25f);
    source->Pause();
    EXPECT_FALSE(source->isPlaying());
    Tick(4);
    EXPECT_FLOAT_EQ(source->time(), 0.25f);
    source->Play();  // resumes from where it was
    Tick();
    EXPECT_FLOAT_EQ(source->time(), 0.5f);
    source->Stop();
    EXPECT_FALSE(source->isPlaying());
    EXPECT_FLOAT_EQ(source->time(), 0);
}

TEST_F(AudioTest, SettingsAndWhatStopsASource) {
    source->SetVolume(3);
    EXPECT_FLOAT_EQ(source->volume(), 1);
    source->SetMute(true);
    source->Play();
    Tick();
    EXPECT_TRUE(source->isPlaying());  // muted sources still play and keep time
    source->SetClip(AudioClip::CreateSilent("other", 2));
    EXPECT_FALSE(source->isPlaying());  // a new clip stops the old one
    source->Play();
    source->gameObject()->SetActive(false);
    EXPECT_FALSE(source->isPlaying());
    source->gameObject()->SetActive(true);
    source->Play();
    // The source is gone after this call, so the check that follows asks the global count and not
    // the pointer.
    DestroyImmediate(source->gameObject());
    Tick();
    EXPECT_EQ(Audio::PlayingCount(), 0);

    auto* silent = GameObject::Create("NoClip")->AddComponent<AudioSource>();
    silent->Play();
    EXPECT_FALSE(silent->isPlaying());
}

TEST_F(AudioTest, ClipLengthsComeFromTheFiles) {
    const auto dir = std::filesystem::temp_directory_path() / "kettlemoor-audio-test";
    std::filesystem::create_directories(dir / "Audio");
    // The temporary stream closes at the end of the statement, so the file is complete before
    // anything loads it. 11025 frames at 22050 per second give the 0.5 s expected below.
    std::ofstream(dir / "Audio" / "Click.wav", std::ios::binary) << Wav(22050, 2, 11025);
    std::ofstream(dir / "Audio" / "Broken.ogg", std::ios::binary) << "not an ogg file";
    Resources::SetRoot(dir);

    auto click = AudioClip::Load("Audio/Click");
    ASSERT_NE(click, nullptr);
    EXPECT_EQ(click->name(), "Click");
    EXPECT_FLOAT_EQ(click->length(), 0.5f);
    EXPECT_EQ(click->channels(), 2);
    EXPECT_TRUE(click->hasSamples());

    // A file that does not exist gives null, unlike an unreadable one, which still gives a clip.
    EXPECT_EQ(AudioClip::Load("Audio/Missing"), nullptr);

    source->SetClipPath("Audio/Click");
    source->Play();
    Tick(2);
    EXPECT_FALSE(source->isPlaying());

    // The mixing backend, on SDL's device-less driver: same clocks, and the samples convert.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    // The checks inside run only where the SDL backend starts. The driver variable has to be set
    // first because SDL reads it when audio is initialised.
    if (Audio::UseSdlBackend()) {
        EXPECT_STREQ(Audio::backend().name(), "SDL2");
        EXPECT_EQ(click->StereoFloat(48000)->size(), 48000u);  // 0.5 s of stereo at 48 kHz
        source->Play();
        source->SetVolume(0.5f);
        Tick();
        EXPECT_TRUE(source->isPlaying());
        Tick();
        EXPECT_FALSE(source->isPlaying());
        Audio::UseSilentBackend();
    }
    unsetenv("SDL_AUDIODRIVER");

    Resources::SetRoot(KETTLEMOOR_ASSETS_DIR);
    std::filesystem::remove_all(dir);
}

TEST_F(AudioTest, PackagedOggDecodesToItsHeader) {
    for (const char* name : {"music_map", "grill_sizzle_loop", "click"}) {
        SCOPED_TRACE(name);
        const std::string bytes = ReadAll(kAudio / (std::string(name) + ".ogg"));
        float seconds = 0;
        int channels = 0, rate = 0;
        int64_t samples = 0;
        ASSERT_TRUE(ReadOggVorbisLength(bytes, seconds, channels, rate, samples));

        auto clip = AudioClip::FromFile(kAudio / (std::string(name) + ".ogg"), name);
        ASSERT_NE(clip, nullptr);
        EXPECT_EQ(clip->channels(), channels);
        EXPECT_EQ(clip->frequency(), rate);
        EXPECT_FLOAT_EQ(clip->length(), seconds);
        // This has to come before hasSamples, after which the decoded count is no longer zero.
        EXPECT_EQ(clip->decodedSamples(), 0);  // nothing decoded until asked
        ASSERT_TRUE(clip->hasSamples());
        EXPECT_LE(std::abs(clip->decodedSamples() - samples), LongBlock(bytes) / 2);
        // Resampled for the device, a loop keeps its period to the sample.
        const auto frames = static_cast<int64_t>(clip->StereoFloat(48000)->size() / 2);
        // The stereo buffer holds two floats per frame, hence the halving above. At 44100 per
        // second, for example, 44100 decoded samples must become exactly 48000 frames; a rounding
        // slip would shift a loop a little on each lap.
        EXPECT_EQ(frames, std::llround(static_cast<double>(clip->decodedSamples()) * 48000 / rate));
    }
}

TEST_F(AudioTest, BrokenOggIsAnErrorLineAndASilentClipOfNoLength) {
    const std::string whole = ReadAll(kAudio / "music_burger.ogg");
    // Three entries are cut from a real file at different points, down to a single lost byte, and
    // the last has no Ogg data at all. All must fail alike.
    const struct {
        const char* name;
        std::string bytes;
    } cases[] = {
        {"Half", whole.substr(0, whole.size() / 2)},
        {"LastByteMissing", whole.substr(0, whole.size() - 1)},
        {"HeadersOnly", whole.substr(0, 300)},
        {"Text", "not an ogg file"},
    };
    const auto dir = std::filesystem::temp_directory_path() / "kettlemoor-audio-broken";
    std::filesystem::create_directories(dir / "Audio");
    for (const auto& c : cases)
        std::ofstream(dir / "Audio" / (std::string(c.name) + ".ogg"), std::ios::binary) << c.bytes;
    Resources::SetRoot(dir);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new capture for each case, so an error logged for an earlier file can't satisfy the
        // check.
        LogCapture log;
        auto clip = AudioClip::Load(std::string("Audio/") + c.name);
        ASSERT_NE(clip, nullptr);
        EXPECT_TRUE(log.ContainsSubstring(LogLevel::Error, "is not a readable Ogg/Vorbis file"));
        EXPECT_EQ(clip->length(), 0);
        EXPECT_FALSE(clip->hasSamples());
        EXPECT_TRUE(clip->StereoFloat(48000)->empty());
        source->SetClip(clip);
        source->SetLoop(true);
        source->Play();
        Tick();
        EXPECT_FALSE(source->isPlaying());  // nothing to loop over
    }
    Resources::SetRoot(KETTLEMOOR_ASSETS_DIR);
    std::filesystem::remove_all(dir);
}

TEST_F(AudioTest, LoopingSourceKeepsTimeOverTenSeconds) {
    auto clip = AudioClip::Load("Audio/grill_sizzle_loop");
    ASSERT_NE(clip, nullptr);
    // Ensures the source wraps at least once within ten seconds and that fmod gets a usable
    // divisor.
    ASSERT_GT(clip->length(), 1.0f);
    source->SetClip(clip);
    source->SetLoop(true);
    source->Play();
    for (int i = 0; i < 600; ++i) e.Tick(1.0f / 60);
    EXPECT_TRUE(source->isPlaying());
    // 600 frames of 1/60 s add up to ten seconds; a 4 s clip would stand at 2 s. The tolerance
    // covers the rounding gathered over that many additions.
    EXPECT_NEAR(source->time(), std::fmod(10.0f, clip->length()), 1e-3f);
}

}  // namespace
