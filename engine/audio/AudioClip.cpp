/*
 * Loads WAV and Ogg/Vorbis sounds and hands them out as interleaved stereo floats at a requested
 * rate. WAV data is unpacked at load time, whereas an Ogg file only has its headers read for
 * length and format and stays compressed until its samples are first needed. Decoding and
 * conversion happen inside const methods that change hidden state, so those methods take
 * convertMutex_ first. Bad sample data leads to a silent clip rather than a failure at playback.
 */
#include "engine/audio/AudioClip.h"

#include <SDL.h>

#define STB_VORBIS_HEADER_ONLY
#include <stb_vorbis.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "engine/Log.h"
#include "engine/Resources.h"

namespace engine {

namespace {

// Assembles the bytes by hand, so neither host byte order nor alignment matters. The top byte is
// cast first because shifting it by 24 as an int could overflow. The bytes 44 AC 00 00 give
// 0xAC44, or 44100.
uint32_t Le32(const unsigned char* p) {
    return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<uint32_t>(p[3]) << 24);
}
int64_t Le64(const unsigned char* p) {
    uint64_t v = 0;
    for (int i = 7; i >= 0; --i) v = (v << 8) | p[i];
    return static_cast<int64_t>(v);
}

// std::tolower is undefined for negative values other than EOF, hence the unsigned char parameter.
std::string Lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

}  // namespace

// Finds the length without decoding any audio. `channels` and `rate` may already be written when
// it returns false, so callers must not use them after a failure.
bool ReadOggVorbisLength(const std::string& bytes, float& seconds, int& channels, int& rate, int64_t& samples) {
    const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
    const size_t size = bytes.size();
    constexpr size_t kHeader = 27;
    if (size < kHeader || std::memcmp(data, "OggS", 4) != 0) return false;
    // Byte 26 counts the entries of the segment table that follows the fixed 27-byte page header.
    // With one segment the payload starts at byte 28.
    const size_t segments = data[26];
    const size_t payload = kHeader + segments;
    // The first packet is the Vorbis identification header: 0x01 "vorbis", version, channels, rate.
    if (size < payload + 16 || data[payload] != 1 || std::memcmp(data + payload + 1, "vorbis", 6) != 0) return false;
    const uint32_t serial = Le32(data + 14);
    channels = data[payload + 11];
    rate = static_cast<int>(Le32(data + payload + 12));
    // A rate too large for int turns negative in the cast and is rejected here as well.
    if (channels <= 0 || rate <= 0) return false;
    // The stream's last page holds the total sample count; it must be whole and marked as the end,
    // or the file was cut off.
    for (size_t at = size - kHeader + 1; at-- > 0;) {
        if (data[at] != 'O' || std::memcmp(data + at, "OggS", 4) != 0 || data[at + 4] != 0) continue;
        // Skips pages of other streams in the file, and most chance matches of "OggS" inside audio
        // data.
        if (Le32(data + at + 14) != serial) continue;
        const int64_t granule = Le64(data + at + 6);
        // A granule position of -1 marks a page on which no packet ends, so it holds no sample
        // count.
        if (granule < 0) continue;
        const size_t lacing = data[at + 26];
        if (at + kHeader + lacing > size || (data[at + 5] & 0x04) == 0) return false;
        size_t body = 0;
        // The body size is the sum of the segment table: entries 255, 255 and 40 mean 550 bytes.
        for (size_t i = 0; i < lacing; ++i) body += data[at + kHeader + i];
        if (at + kHeader + lacing + body > size) return false;
        samples = granule;
        // Divided as double so that large counts keep their precision: 441000 samples at 44100
        // give 10 seconds.
        seconds = static_cast<float>(static_cast<double>(granule) / rate);
        return true;
    }
    return false;
}

std::shared_ptr<AudioClip> AudioClip::Load(const std::string& path) { return Resources::Load<AudioClip>(path); }

// Has a length but no sample data, so hasSamples is false and StereoFloat returns an empty buffer.
// 1.5 seconds at 44100 counts as 66150 samples.
std::shared_ptr<AudioClip> AudioClip::CreateSilent(std::string name, float lengthSeconds, int frequency) {
    auto clip = std::make_shared<AudioClip>();
    clip->name_ = std::move(name);
    clip->length_ = std::max(0.0f, lengthSeconds);
    clip->frequency_ = frequency;
    clip->channels_ = 1;
    clip->samples_ = static_cast<int64_t>(static_cast<double>(clip->length_) * frequency);
    return clip;
}

// The extension picks the decoder, and everything but .ogg is treated as WAV. Null means the file
// couldn't be read or, for WAV, parsed.
std::shared_ptr<AudioClip> AudioClip::FromFile(const std::filesystem::path& file, std::string name) {
    const std::string ext = Lower(file.extension().string());
    auto clip = std::make_shared<AudioClip>();
    clip->name_ = std::move(name);
    if (ext == ".ogg") {
        auto bytes = Resources::ReadFile(file);
        if (!bytes) {
            Log::Error("Audio clip " + file.string() + " could not be read");
            return nullptr;
        }
        float seconds = 0;
        if (!ReadOggVorbisLength(*bytes, seconds, clip->channels_, clip->frequency_, clip->samples_)) {
            // Kept as a silent clip of no length, so whoever plays it carries on.
            Log::Error("Audio clip " + file.string() + " is not a readable Ogg/Vorbis file; it stays silent");
            // The header reader may have filled these in before it failed.
            clip->channels_ = clip->frequency_ = 0;
            clip->samples_ = 0;
            return clip;
        }
        clip->length_ = seconds;
        clip->encoded_ = std::move(*bytes);
        return clip;
    }
    SDL_AudioSpec wav;
    Uint8* buffer = nullptr;
    Uint32 bytes = 0;
    if (!SDL_LoadWAV(file.string().c_str(), &wav, &buffer, &bytes)) {
        Log::Error("Audio clip " + file.string() + " could not be read: " + SDL_GetError());
        return nullptr;
    }
    // One frame is a sample for every channel: 16-bit stereo takes 4 bytes, so 176400 bytes are
    // 44100 frames. The division below drops an incomplete last frame.
    const int frameBytes = SDL_AUDIO_BITSIZE(wav.format) / 8 * wav.channels;
    clip->frequency_ = wav.freq;
    clip->channels_ = wav.channels;
    clip->format_ = wav.format;
    clip->samples_ = frameBytes > 0 ? bytes / static_cast<Uint32>(frameBytes) : 0;
    clip->length_ = wav.freq > 0 ? static_cast<float>(static_cast<double>(clip->samples_) / wav.freq) : 0;
    // SDL owns its buffer, so the data is copied before SDL_FreeWAV releases it.
    clip->pcm_.assign(buffer, buffer + bytes);
    SDL_FreeWAV(buffer);
    return clip;
}

// The caller must hold convertMutex_. Does nothing for WAV clips or once the Ogg data has been
// used up.
void AudioClip::DecodeLocked() const {
    if (encoded_.empty()) return;
    // The compressed data is taken out before decoding, so a failed attempt isn't repeated. The
    // clear is needed because a moved-from string has no guaranteed content.
    const std::string bytes = std::move(encoded_);
    encoded_.clear();
    int channels = 0, rate = 0;
    short* output = nullptr;
    const int frames = stb_vorbis_decode_memory(reinterpret_cast<const unsigned char*>(bytes.data()),
                                                static_cast<int>(bytes.size()), &channels, &rate, &output);
    // The result must agree with the header, because the clip already reports its channels,
    // frequency and length from there.
    if (frames <= 0 || !output || channels != channels_ || rate != frequency_) {
        Log::Error("Audio clip " + name_ + " could not be decoded; it stays silent");
        std::free(output);
        return;
    }
    const auto* raw = reinterpret_cast<const uint8_t*>(output);
    // The frame count is per channel: 1000 stereo frames are 1000 * 2 * 2 = 4000 bytes.
    pcm_.assign(raw, raw + static_cast<size_t>(frames) * static_cast<size_t>(channels) * sizeof(short));
    format_ = AUDIO_S16SYS;
    std::free(output);
}

// The first call on an Ogg clip decodes the whole file and can take correspondingly long.
bool AudioClip::hasSamples() const {
    std::lock_guard<std::mutex> lock(convertMutex_);
    DecodeLocked();
    return !pcm_.empty();
}

// Doesn't trigger decoding, so an Ogg clip reports 0 until hasSamples or StereoFloat has run.
int64_t AudioClip::decodedSamples() const {
    std::lock_guard<std::mutex> lock(convertMutex_);
    const int frameBytes = SDL_AUDIO_BITSIZE(format_) / 8 * channels_;
    return frameBytes > 0 ? static_cast<int64_t>(pcm_.size()) / frameBytes : 0;
}

// Never returns null; a clip without usable samples gives an empty vector. Only the latest rate is
// cached, and asking for another replaces it, while earlier callers keep their buffer through the
// shared pointer.
std::shared_ptr<const std::vector<float>> AudioClip::StereoFloat(int rate) const {
    std::lock_guard<std::mutex> lock(convertMutex_);
    if (converted_ && convertedRate_ == rate) return converted_;
    DecodeLocked();
    auto out = std::make_shared<std::vector<float>>();
    std::vector<float> stereo;  // at the clip's own rate
    if (!pcm_.empty()) {
        SDL_AudioCVT cvt;
        // Changes only sample format and channel count, as both rates are the same. SDL returns 0
        // when no conversion is needed and a negative value on error.
        const int built =
            SDL_BuildAudioCVT(&cvt, format_, static_cast<Uint8>(channels_), frequency_, AUDIO_F32SYS, 2, frequency_);
        if (built < 0) {
            Log::Error("Audio clip " + name_ + " could not be converted: " + SDL_GetError());
        } else {
            cvt.len = static_cast<int>(pcm_.size());
            // SDL converts in place, so the buffer must have room for len * len_mult bytes.
            std::vector<Uint8> work(pcm_.size() * static_cast<size_t>(cvt.len_mult) + 64);
            std::copy(pcm_.begin(), pcm_.end(), work.begin());
            cvt.buf = work.data();
            if (built == 0 || SDL_ConvertAudio(&cvt) == 0) {
                // len_cvt is only set by an actual conversion.
                const int bytes = built == 0 ? cvt.len : cvt.len_cvt;
                const auto* f = reinterpret_cast<const float*>(work.data());
                stereo.assign(f, f + static_cast<size_t>(bytes) / sizeof(float));
            } else {
                Log::Error("Audio clip " + name_ + " could not be converted: " + SDL_GetError());
            }
        }
    }
    // Linear resampling that treats the clip as a cycle: the last frame leads into the first, so a
    // looping voice joins without a step (and a one-shot's last frame barely differs).
    const size_t inFrames = stereo.size() / 2;
    if (inFrames > 0 && rate == frequency_) {
        *out = std::move(stereo);
    } else if (inFrames > 0) {
        // Input frames per output frame. From 22050 to 44100 it is 0.5, so 100 frames become 200,
        // and output frame 3 lies at 1.5, halfway between input frames 1 and 2.
        const double ratio = static_cast<double>(frequency_) / rate;
        const auto outFrames = static_cast<size_t>(std::llround(static_cast<double>(inFrames) / ratio));
        out->resize(outFrames * 2);
        for (size_t i = 0; i < outFrames; ++i) {
            const double x = static_cast<double>(i) * ratio;
            // Rounding the output count up can put the last position past the input, hence the
            // limit.
            const auto j = std::min(static_cast<size_t>(x), inFrames - 1);
            const size_t k = j + 1 < inFrames ? j + 1 : 0;
            const auto f = static_cast<float>(x - static_cast<double>(j));
            (*out)[2 * i] = stereo[2 * j] + (stereo[2 * k] - stereo[2 * j]) * f;
            (*out)[2 * i + 1] = stereo[2 * j + 1] + (stereo[2 * k + 1] - stereo[2 * j + 1]) * f;
        }
    }
    // Empty results are cached too, so a clip that failed to convert isn't tried again at the same
    // rate.
    converted_ = out;
    convertedRate_ = rate;
    return converted_;
}

namespace {
// Clips loaded this way are named after the file without folder or extension, so
// "sounds/click.ogg" becomes "click".
const bool kRegistered = [] {
    Resources::RegisterLoader<AudioClip>({".wav", ".ogg"}, [](const std::filesystem::path& file, const std::string&) {
        return AudioClip::FromFile(file, file.stem().string());
    });
    return true;
}();
}  // namespace

}  // namespace engine
