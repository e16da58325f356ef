#pragma once
// A sound: its name, length and samples.
//
// Clips are packaged under assets/Audio/ as WAV or OGG files and loaded by game path without the
// extension: AudioClip::Load("Audio/BtnClick"). A missing file gives null (the caller decides
// what that means). The length always comes from the file. Loading an OGG file reads only its
// Ogg/Vorbis headers and last page (so start-up and the silent backend never pay for decoding);
// the samples are decoded (stb_vorbis) the first time something asks for them. A file that is no
// complete Ogg/Vorbis stream, or does not decode, gives an error line and a silent clip.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace engine {

class AudioClip {
public:
    /// The clip at a game path ("Audio/Name"), through Resources (cached); null when missing or unreadable.
    static std::shared_ptr<AudioClip> Load(const std::string& path);
    /// Reads a .wav or .ogg file; null (with an error line) when it cannot be read.
    static std::shared_ptr<AudioClip> FromFile(const std::filesystem::path& file, std::string name);
    /// A silent clip of the given length (tests, placeholders).
    static std::shared_ptr<AudioClip> CreateSilent(std::string name, float lengthSeconds, int frequency = 44100);

    const std::string& name() const { return name_; }
    /// Seconds.
    float length() const { return length_; }
    int frequency() const { return frequency_; }
    int channels() const { return channels_; }
    int64_t samples() const { return samples_; }
    /// Whether there are samples to hear (false for silent clips); decodes an OGG clip on first call.
    bool hasSamples() const;
    /// Frames decoded so far (0 before an OGG clip is decoded or when it did not decode).
    int64_t decodedSamples() const;

    /// The samples as interleaved stereo floats at `rate` Hz, converted once and kept.
    std::shared_ptr<const std::vector<float>> StereoFloat(int rate) const;

private:
    /// Decodes the kept Ogg bytes once; call with convertMutex_ held.
    void DecodeLocked() const;

    std::string name_;
    float length_ = 0;
    int frequency_ = 0;
    int channels_ = 0;
    int64_t samples_ = 0;
    // Raw samples in the file's own format (an SDL audio format code).
    mutable std::vector<uint8_t> pcm_;
    mutable uint16_t format_ = 0;
    // The encoded file of an OGG clip not decoded yet (emptied by decoding).
    mutable std::string encoded_;
    mutable std::mutex convertMutex_;
    mutable int convertedRate_ = 0;
    mutable std::shared_ptr<const std::vector<float>> converted_;
};

/// Length in seconds of an Ogg/Vorbis stream, from its identification header and its last page's
/// granule position; false when the data is not Ogg/Vorbis or the stream has no end-of-stream page
/// (a cut-off file). `channels` and `rate` are set too.
bool ReadOggVorbisLength(const std::string& bytes, float& seconds, int& channels, int& rate, int64_t& samples);

}  // namespace engine
