// A sound asset: its name, length and encoded data (WAV or Ogg Vorbis). The length is read from
// the file's headers, so it is known without an audio device; decoding for playback is the audio
// backend's business. Clips are shared: every player and one-shot holds the clip it plays.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class AudioClip {
public:
    enum class Format { Wav, OggVorbis };

    // The first of "<path>.wav" and "<path>.ogg" in the asset store, named `path`. Null, with a
    // warning, when neither exists or the file is not a stream this class understands.
    static std::shared_ptr<AudioClip> Load(std::string_view path);
    // The clip in the bytes of a whole file; null, with a warning naming `name`, when they are
    // not a WAV file or an Ogg Vorbis stream with readable headers.
    static std::shared_ptr<AudioClip> FromBytes(std::string name, std::vector<uint8_t> bytes);

    const std::string& name() const { return clipName; }
    // Seconds.
    float length() const { return lengthSeconds; }
    Format format() const { return clipFormat; }
    int frequency() const { return sampleRate; }
    int channels() const { return channelCount; }
    // The file as loaded, for the backend to decode.
    const std::vector<uint8_t>& bytes() const { return data; }

    AudioClip(std::string name, Format format, int frequency, int channels, float length,
              std::vector<uint8_t> bytes);

private:
    std::string clipName;
    Format clipFormat;
    int sampleRate;
    int channelCount;
    float lengthSeconds;
    std::vector<uint8_t> data;
};

}  // namespace engine
