// Audio sources keeping time on the silent backend, and clip lengths read from WAV and OGG files.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Time.h"
#include "engine/audio/AudioSource.h"

using namespace engine;

namespace {

constexpr float kStep = 0.25f;

void Put16(std::string& s, uint16_t v) {
    s += static_cast<char>(v & 0xFF);
    s += static_cast<char>(v >> 8);
}
void Put32(std::string& s, uint32_t v) {
    for (int i = 0; i < 4; ++i) s += static_cast<char>((v >> (8 * i)) & 0xFF);
}

/// A 16-bit PCM WAV of `frames` frames.
std::string Wav(int rate, int channels, int frames) {
    const uint32_t data = static_cast<uint32_t>(frames * channels * 2);
    std::string s = "RIFF";
    Put32(s, 36 + data);
    s += "WAVEfmt ";
    Put32(s, 16);
    Put16(s, 1);
    Put16(s, static_cast<uint16_t>(channels));
    Put32(s, static_cast<uint32_t>(rate));
    Put32(s, static_cast<uint32_t>(rate * channels * 2));
    Put16(s, static_cast<uint16_t>(channels * 2));
    Put16(s, 16);
    s += "data";
    Put32(s, data);
    s.append(data, '\0');
    return s;
}

/// One Ogg page holding `packet`.
std::string OggPage(uint32_t serial, int64_t granule, const std::string& packet) {
    std::string s = "OggS";
    s += '\0';
    s += '\0';
    for (int i = 0; i < 8; ++i) s += static_cast<char>((static_cast<uint64_t>(granule) >> (8 * i)) & 0xFF);
    Put32(s, serial);
    Put32(s, 0);  // page sequence
    Put32(s, 0);  // checksum (not checked when measuring)
    s += static_cast<char>(1);
    s += static_cast<char>(packet.size());
    return s + packet;
}

/// A Vorbis stream's outline: identification header, then a last page at `samples`.
std::string Ogg(int rate, int channels, int64_t samples) {
    std::string id = "\x01vorbis";
    Put32(id, 0);
    id += static_cast<char>(channels);
    Put32(id, static_cast<uint32_t>(rate));
    id.append(15, '\0');
    return OggPage(7, 0, id) + OggPage(7, samples / 2, std::string(40, 'x')) +
           OggPage(7, samples, std::string(40, 'y'));
}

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
    Tick();
    EXPECT_FALSE(source->isPlaying());
    EXPECT_FLOAT_EQ(source->time(), 0);
    EXPECT_EQ(Audio::PlayingCount(), 0);
}

TEST_F(AudioTest, LoopWrapsPauseHoldsAndTimeScaleDoesNotMatter) {
    source->SetLoop(true);
    source->Play();
    Time::SetTimeScale(0);  // sound keeps real time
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
    std::ofstream(dir / "Audio" / "Click.wav", std::ios::binary) << Wav(22050, 2, 11025);
    std::ofstream(dir / "Audio" / "Music.ogg", std::ios::binary) << Ogg(44100, 2, 44100 * 3);
    std::ofstream(dir / "Audio" / "Broken.ogg", std::ios::binary) << "not an ogg file";
    Resources::SetRoot(dir);

    auto click = AudioClip::Load("Audio/Click");
    ASSERT_NE(click, nullptr);
    EXPECT_EQ(click->name(), "Click");
    EXPECT_FLOAT_EQ(click->length(), 0.5f);
    EXPECT_EQ(click->channels(), 2);
    EXPECT_TRUE(click->hasSamples());

    auto music = AudioClip::Load("Audio/Music");
    ASSERT_NE(music, nullptr);
    EXPECT_FLOAT_EQ(music->length(), 3.0f);
    EXPECT_EQ(music->frequency(), 44100);
    EXPECT_FALSE(music->hasSamples());

    EXPECT_EQ(AudioClip::Load("Audio/Missing"), nullptr);
    LogCapture log;
    EXPECT_EQ(AudioClip::Load("Audio/Broken"), nullptr);
    EXPECT_TRUE(log.ContainsSubstring(LogLevel::Error, "is not a readable Ogg/Vorbis file"));

    source->SetClipPath("Audio/Click");
    source->Play();
    Tick(2);
    EXPECT_FALSE(source->isPlaying());

    // The mixing backend, on SDL's device-less driver: same clocks, and the samples convert.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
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

}  // namespace
