// Music and effects on the silent backend (which keeps time): source pooling, loop holders, the saved
// volumes and switches, stops with and without a key, end reports and fades.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "app/audio/AudioManager.h"
#include "data/registry/CommonFormManager.h"
#include "data/save/DataManager.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Prefs.h"
#include "engine/Resources.h"
#include "engine/audio/AudioSource.h"

namespace fs = std::filesystem;

namespace {

// Runs the audio manager on generated WAV files and a generated audio table, with game time moved
// on in fixed steps. AudioAssets writes the folder and makes it the resource root, SetUp then
// loads the tables, and Start loads the saved record before the manager's Init takes its settings
// from it. The tests play, stop and fade sounds, tick the engine, and read the result from the
// sources, the loop counts, the pending keys and the saved record.
constexpr float kStep = 0.125f;  // exact in binary

// Low byte first, as WAV fields require: 16 becomes 10 00 in hex.
void Put16(std::string& s, uint16_t v) {
    s += static_cast<char>(v & 0xFF);
    s += static_cast<char>(v >> 8);
}
// Same order over four bytes: 8000 is 1F40 in hex and is written as 40 1F 00 00.
void Put32(std::string& s, uint32_t v) {
    for (int i = 0; i < 4; ++i) s += static_cast<char>((v >> (8 * i)) & 0xFF);
}
/// A silent 8 kHz mono 16-bit WAV of that length.
void WriteWav(const fs::path& file, float seconds) {
    const int rate = 8000;
    // Two bytes a sample: 0.5 s gives 4000 samples and 8000 bytes.
    const uint32_t data = static_cast<uint32_t>(seconds * rate) * 2;
    std::string s = "RIFF";
    // The RIFF size leaves out its own first eight bytes, so it is the other 36 header bytes plus
    // the data, 8036 for the half-second clip.
    Put32(s, 36 + data);
    s += "WAVEfmt ";
    // A 16-byte format chunk follows: PCM, one channel, the sample rate, bytes per second, bytes
    // per sample frame and bits per sample. The order and widths are fixed by the format.
    Put32(s, 16);
    Put16(s, 1);
    Put16(s, 1);
    Put32(s, rate);
    Put32(s, rate * 2);
    Put16(s, 2);
    Put16(s, 16);
    s += "data";
    Put32(s, data);
    // Zero samples are silence in signed 16-bit PCM.
    s.append(data, '\0');
    std::ofstream(file, std::ios::binary) << s;
}

/// An assets folder with an audio table and its clips; "ghost" has a row but no clip.
class AudioAssets {
public:
    // The process id in the folder name keeps test processes running at the same time apart. The
    // old root is read in the initializer list, before the body replaces it.
    AudioAssets()
        : dir_(fs::temp_directory_path() / ("km-audio-" + std::to_string(::getpid()))),
          previous_(engine::Resources::Root()) {
        // The folders have to exist first, because an output stream does not create them.
        fs::create_directories(dir_ / "Audio");
        fs::create_directories(dir_ / "Settings/Common/Json");
        struct Row {
            const char* key;
            const char* name;
            float seconds;
        };
        // Key and file name are equal in each row, so tests can use one string for both. A length
        // of 0 means that no WAV is written.
        const Row rows[] = {{"music", "music", 4.0f}, {"music2", "music2", 4.0f}, {"click", "click", 0.5f},
                            {"long", "long", 3.0f},   {"sizzle", "sizzle", 1.0f}, {"ghost", "ghost", 0}};
        std::string table = R"({"DataList": [)";
        int id = 1;
        for (const Row& r : rows) {
            // Ids count from 1, so a comma goes before each row but the first.
            if (id > 1) table += ",";
            table += R"({"Id": )" + std::to_string(id++) + R"(, "Key": ")" + r.key + R"(", "AudioName": ")" + r.name +
                     R"("})";
            if (r.seconds > 0) WriteWav(dir_ / "Audio" / (std::string(r.name) + ".wav"), r.seconds);
        }
        table += "]}";
        // The temporary stream closes at the end of this statement, so the table is complete on
        // disk before the root points to it.
        std::ofstream(dir_ / "Settings/Common/Json/FormAudio.json") << table;
        engine::Resources::SetRoot(dir_);
    }
    // The old root comes back before the folder goes. The error-code overload keeps a failed
    // removal from throwing out of the destructor.
    ~AudioAssets() {
        engine::Resources::SetRoot(previous_);
        std::error_code ec;
        fs::remove_all(dir_, ec);
    }

private:
    fs::path dir_;
    fs::path previous_;
};

class AudioManagerTest : public ::testing::Test {
protected:
    // The silent backend is chosen before Start creates the manager's sources. Echo is off only
    // while the tables load, so later log lines are shown again.
    void SetUp() override {
        engine::Audio::UseSilentBackend();
        engine::Log::SetEcho(false);  // the other common tables are missing here, which is logged
        Kettlemoor::CommonFormManager::Init();
        engine::Log::SetEcho(true);
    }

    /// The data manager with an audio record (a saved text when given), then the audio manager's Init.
    AudioManager* Start(const std::string& savedAudio = "") {
        // The text must be stored before the record is loaded below. With an empty argument the
        // preferences are left as they are.
        if (!savedAudio.empty()) engine::Prefs::SetString("audio_localdata", savedAudio);
        DataManager* data = DataManager::Instance();
        data->Init();
        // This has to come before the audio manager's Init, which takes volumes and switches from
        // the loaded record.
        data->LocalDataAgent()->LoadAudioLocalData();
        AudioManager* audio = AudioManager::Instance();
        audio->Init();
        return audio;
    }
    AudioLocalData* Record() { return DataManager::CurrentLocalData()->AudioLocalDataAgent(); }
    // Eight frames make one second.
    void Tick(int frames = 1) {
        for (int i = 0; i < frames; ++i) e.Tick(kStep);
    }
    // Lists effect sources in pool order, without the music source. A play renames the source's
    // object to the sound's name, so the result reads as the names of the sounds being heard.
    static std::vector<std::string> Playing(AudioManager* audio) {
        std::vector<std::string> out;
        for (engine::AudioSource* s : audio->EffectAudioSources())
            if (s->isPlaying()) out.push_back(s->gameObject()->name());
        return out;
    }

    // Declared before the engine on purpose: the resource root is set when the engine is built,
    // and the engine is destroyed before the folder is deleted.
    AudioAssets assets;
    engine::Engine e;
};

TEST_F(AudioManagerTest, InitBuildsTheSourcesAndTakesTheSavedSettingsWithoutPlaying) {
    AudioManager* audio = Start(R"({"BgmOn":false,"SoundEffectOn":true,"BGMVolume":0.25,"SoundEffectVolume":0.75})");
    ASSERT_TRUE(audio->BgAudioSource());
    EXPECT_EQ(audio->BgAudioSource()->gameObject()->name(), "BG");
    EXPECT_EQ(audio->BgAudioSource()->transform()->parent(), audio->transform());
    const auto effects = audio->EffectAudioSources();
    ASSERT_EQ(effects.size(), 10u);
    for (size_t i = 0; i < effects.size(); ++i) {
        EXPECT_EQ(effects[i]->gameObject()->name(), "Effect_" + std::to_string(i));
        EXPECT_FLOAT_EQ(effects[i]->volume(), 0.75f);
        EXPECT_FALSE(effects[i]->isPlaying());
    }
    EXPECT_FLOAT_EQ(audio->BgAudioSource()->volume(), 0.25f);
    EXPECT_FALSE(audio->CanPlayAudioBGM());
    EXPECT_TRUE(audio->CanPlayAudioEffect());
}

TEST_F(AudioManagerTest, APlayUsesTheSavedVolumeOfItsKind) {
    AudioManager* audio = Start(R"({"BgmOn":true,"SoundEffectOn":true,"BGMVolume":0.4,"SoundEffectVolume":0.6})");
    audio->PlayBgMusic("music", true, true);
    audio->PlayEffectMusic("long");
    EXPECT_FLOAT_EQ(audio->BgAudioSource()->volume(), 0.4f);
    EXPECT_FLOAT_EQ(audio->EffectAudioSources()[0]->volume(), 0.6f);

    // A change lowers what plays now, is saved, and the next play keeps it.
    audio->SetSoundEffectVolume(0.5f);
    audio->SetBGMVolume(0.2f);
    EXPECT_FLOAT_EQ(audio->EffectAudioSources()[0]->volume(), 0.5f);
    EXPECT_FLOAT_EQ(audio->BgAudioSource()->volume(), 0.2f);
    EXPECT_FLOAT_EQ(Record()->SoundEffectVolume(), 0.5f);
    EXPECT_FLOAT_EQ(Record()->BGMVolume(), 0.2f);
    // "long" still occupies source 0, so this effect lands on source 1.
    audio->PlayEffectMusic("click");
    audio->PlayBgMusic("music2", true, true);
    EXPECT_EQ(audio->EffectAudioSources()[1]->gameObject()->name(), "click");
    EXPECT_FLOAT_EQ(audio->EffectAudioSources()[1]->volume(), 0.5f);
    EXPECT_FLOAT_EQ(audio->BgAudioSource()->volume(), 0.2f);
    EXPECT_EQ(audio->BgAudioSource()->gameObject()->name(), "music2");
}

TEST_F(AudioManagerTest, ThePoolGrowsOnlyWhenEverySourceIsBusy) {
    AudioManager* audio = Start();
    // Ten plays fill the initial pool and the eleventh has to add a source.
    for (int i = 0; i < 11; ++i) audio->PlayEffectMusic("long");
    auto effects = audio->EffectAudioSources();
    ASSERT_EQ(effects.size(), 11u);
    EXPECT_EQ(effects[10]->gameObject()->name(), "long");  // the new one was made for the eleventh
    EXPECT_EQ(Playing(audio).size(), 11u);

    // All busy, forcing: the first source is taken over.
    audio->PlayEffectMusic("click", false, true);
    EXPECT_EQ(audio->EffectAudioSources().size(), 11u);
    EXPECT_EQ(effects[0]->gameObject()->name(), "click");
    EXPECT_EQ(effects[0]->clip()->name(), "click");

    // Once the clips have ended, later effects reuse the idle sources in order.
    Tick(25);  // 3.125 s
    EXPECT_TRUE(Playing(audio).empty());
    // The pool does not shrink after the burst: it stays at 11 and the first idle source is used.
    audio->PlayEffectMusic("click");
    EXPECT_EQ(audio->EffectAudioSources().size(), 11u);
    EXPECT_TRUE(effects[0]->isPlaying());
}

TEST_F(AudioManagerTest, ALoopHeldTwiceNeedsTwoStops) {
    AudioManager* audio = Start();
    audio->PlayEffectMusic("sizzle", true);
    audio->PlayEffectMusic("sizzle", true);
    EXPECT_EQ(audio->LoopRefCount("sizzle"), 2);
    EXPECT_EQ(Playing(audio), std::vector<std::string>{"sizzle"});  // one sound serves both

    // The first stop only lowers the count from 2 to 1, so the sound goes on.
    audio->StopMusic(false, "sizzle");
    // 16 frames are 2 s, twice the length of the clip.
    Tick(16);  // loops keep playing past their length
    EXPECT_EQ(Playing(audio), std::vector<std::string>{"sizzle"});
    audio->StopMusic(false, "sizzle");
    EXPECT_TRUE(Playing(audio).empty());
    EXPECT_EQ(audio->LoopRefCount("sizzle"), 0);
    // The last release also takes the clip off the source.
    EXPECT_FALSE(audio->EffectAudioSources()[0]->clip());
}

TEST_F(AudioManagerTest, AStopWithoutAKeyReleasesTheLoopsItStops) {
    // An absent key and an empty string must both mean "stop every effect".
    struct StopCase {
        const char* name;
        std::optional<std::string> key;
    };
    const StopCase cases[] = {{"absent key", std::nullopt}, {"empty key", std::string()}};
    for (const StopCase& c : cases) {
        SCOPED_TRACE(c.name);
        AudioManager* audio = Start();
        // The second pass runs in the same engine as the first, so any effects still sounding are
        // stopped before counting begins.
        audio->StopAllAudioEffect();
        audio->PlayEffectMusic("sizzle", true);
        audio->PlayEffectMusic("sizzle", true);
        audio->PlayEffectMusic("long");
        // One call drops both holders of the loop, from 2 to 0, and ends the one-shot as well.
        audio->StopMusic(false, c.key);
        EXPECT_TRUE(Playing(audio).empty());
        EXPECT_EQ(audio->LoopRefCount("sizzle"), 0);

        // The station starts working again: its loop must sound, not just be counted.
        audio->PlayEffectMusic("sizzle", true);
        EXPECT_EQ(Playing(audio), std::vector<std::string>{"sizzle"});
        // A count left over from before the stop would make this 3 instead of 1.
        EXPECT_EQ(audio->LoopRefCount("sizzle"), 1);
        audio->StopMusic(false, "sizzle");
        EXPECT_TRUE(Playing(audio).empty());
    }
}

TEST_F(AudioManagerTest, MissingClipsStayPendingUntilAStopAndUnknownKeysDoNothing) {
    AudioManager* audio = Start();
    // Without a table row there is nothing to wait for, so the key is not kept as pending.
    audio->PlayEffectMusic("no_such_key");
    EXPECT_TRUE(audio->PendingKeys().empty());
    audio->PlayEffectMusic("ghost");
    audio->PlayEffectMusic("ghost");
    // Each request is kept, duplicates included.
    EXPECT_EQ(audio->PendingKeys(), (std::vector<std::string>{"ghost", "ghost"}));
    EXPECT_TRUE(Playing(audio).empty());
    // A stop with a key takes away one pending request; the stop without a key below clears the
    // rest.
    audio->StopMusic(false, "ghost");
    EXPECT_EQ(audio->PendingKeys(), std::vector<std::string>{"ghost"});
    audio->StopMusic(false);
    EXPECT_TRUE(audio->PendingKeys().empty());
}

TEST_F(AudioManagerTest, SwitchesAreSavedAndBringTheRememberedMusicBack) {
    AudioManager* audio = Start(R"({"BgmOn":false,"SoundEffectOn":true,"BGMVolume":0.5,"SoundEffectVolume":0.5})");
    audio->SetCanPlayAudioBGM(true);  // nothing was requested yet: nothing plays
    EXPECT_FALSE(audio->BgAudioSource()->isPlaying());
    audio->SetCanPlayAudioBGM(false);

    audio->PlayBgMusic("music", true, true);  // off: remembered only
    EXPECT_FALSE(audio->BgAudioSource()->isPlaying());
    EXPECT_EQ(audio->BgAudioKey(), "music");
    // Switching the music on starts the key remembered while it was off.
    audio->SetCanPlayAudioBGM(true);
    EXPECT_TRUE(Record()->BgmOn());
    ASSERT_TRUE(audio->BgAudioSource()->isPlaying());
    EXPECT_TRUE(audio->BgAudioSource()->loop());

    // One second of play moves the position off zero, so the restart below can be told from a
    // resume.
    Tick(8);
    EXPECT_FLOAT_EQ(audio->BgAudioSource()->time(), 1.0f);
    audio->SetCanPlayAudioBGM(false);
    EXPECT_FALSE(audio->BgAudioSource()->isPlaying());
    EXPECT_FALSE(Record()->BgmOn());
    audio->SetCanPlayAudioBGM(true);  // from the beginning
    EXPECT_TRUE(audio->BgAudioSource()->isPlaying());
    EXPECT_FLOAT_EQ(audio->BgAudioSource()->time(), 0.0f);

    audio->PlayEffectMusic("sizzle", true);
    // Switching effects off also drops the loop's holder; a count left behind would outlive the
    // sound.
    audio->SetCanPlayAudioEffect(false);
    EXPECT_FALSE(Record()->SoundEffectOn());
    EXPECT_TRUE(Playing(audio).empty());
    EXPECT_EQ(audio->LoopRefCount("sizzle"), 0);
    audio->PlayEffectMusic("click");  // off: nothing
    EXPECT_TRUE(Playing(audio).empty());
    EXPECT_TRUE(audio->BgAudioSource()->isPlaying());  // the music is not an effect
}

TEST_F(AudioManagerTest, TheEndOfASoundIsReportedAfterItsLength) {
    AudioManager* audio = Start();
    std::vector<std::string> ended;
    audio->PlayEffectMusic("click", false, false, [&](const std::string& key) { ended.push_back(key); });
    Tick(3);  // 0.375 s
    EXPECT_TRUE(ended.empty());
    // Five frames make 0.625 s, past the 0.5 s clip, whereas the first three stayed short of it.
    Tick(2);
    EXPECT_EQ(ended, std::vector<std::string>{"click"});
}

TEST_F(AudioManagerTest, AFadeInRisesToTheSavedVolumeAndAFadeOutFallsToSilence) {
    AudioManager* audio = Start(R"({"BgmOn":true,"SoundEffectOn":true,"BGMVolume":0.8,"SoundEffectVolume":0.5})");
    // The last argument is the fade length, here 1 s or eight frames.
    audio->PlayBgMusic("music", true, true, {}, 1.0f);
    engine::AudioSource* bg = audio->BgAudioSource();
    std::vector<float> volumes;
    for (int i = 0; i < 9; ++i) {
        Tick();
        volumes.push_back(bg->volume());
    }
    // Each frame shows the share reached before it; the frame that reaches 1 s ends at the full volume.
    EXPECT_FLOAT_EQ(volumes[0], 0.0f);
    // Index 4 is the fifth frame: the four before it make 0.5 s, hence half of 0.8.
    EXPECT_FLOAT_EQ(volumes[4], 0.8f * 0.5f);
    EXPECT_FLOAT_EQ(volumes[6], 0.8f * 0.75f);
    // The eighth frame completes 1 s and jumps to the full volume, where the share reached before
    // it would give only 0.875 of it.
    EXPECT_FLOAT_EQ(volumes[7], 0.8f);
    EXPECT_FLOAT_EQ(volumes[8], 0.8f);

    // 0.5 s is four frames. Had the 5 s request replaced this one, the volume would still be above
    // 0.7 after them.
    audio->SetFadeOut("music", 0.5f);
    audio->SetFadeOut("music", 5.0f);  // ignored while one runs
    Tick();
    EXPECT_FLOAT_EQ(bg->volume(), 0.8f);
    Tick(3);
    EXPECT_FLOAT_EQ(bg->volume(), 0.0f);
    audio->SetBGMVolume(0.3f);
    // A fade still running would write its own volume over the new one during these frames.
    Tick(4);
    EXPECT_FLOAT_EQ(bg->volume(), 0.3f);  // the fade has let go of its target
}

}  // namespace
