// A sound asset: its name, length and where its encoded data (WAV or Ogg Vorbis) is. The length is
// read from the file's headers, so it is known without an audio device; decoding for playback is
// the audio backend's business. A clip loaded from the asset store keeps only its file's path, so
// a long piece of music costs no memory until a backend reads it; a clip made from bytes keeps
// them. Clips are shared: every player and one-shot holds the clip it plays.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class AudioClip {
public:
    enum class Format { Wav, OggVorbis };
    // Where the samples of a WAV clip of plain PCM are, for a backend that streams them as they
    // are: 8, 16 or 32-bit integers (unsigned at 8 bits, signed otherwise, little-endian) or
    // 32-bit floats, channels interleaved.
    struct Pcm {
        uint64_t dataOffset = 0;  // from the start of the file
        uint64_t dataSize = 0;    // what the file holds, which a cut file's header overstates
        int bitsPerSample = 16;
        bool isFloat = false;
    };

    // The first of "<path>.wav" and "<path>.ogg" in the asset store, named `path`; only the
    // file's headers are read. Null, with a warning, when neither exists or the file is not a
    // stream this class understands.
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
    // Absent for Ogg Vorbis and for WAV files in any other encoding.
    const std::optional<Pcm>& pcm() const { return pcmLayout; }
    // The data of a clip made from bytes, for the backend to decode; empty for a loaded clip.
    const std::vector<uint8_t>& bytes() const { return data; }
    // The file a loaded clip reads from when it plays; empty for a clip made from bytes. The file
    // may have changed or gone since Load: a backend that cannot read it warns and stays silent.
    const std::filesystem::path& file() const { return source; }

    AudioClip(std::string name, Format format, int frequency, int channels, float length,
              std::optional<Pcm> pcm, std::vector<uint8_t> bytes, std::filesystem::path file);

private:
    std::string clipName;
    Format clipFormat;
    int sampleRate;
    int channelCount;
    float lengthSeconds;
    std::optional<Pcm> pcmLayout;
    std::vector<uint8_t> data;
    std::filesystem::path source;
};

}  // namespace engine
