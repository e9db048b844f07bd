#include "engine/audio/AudioClip.h"

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>

#include "engine/AssetStore.h"
#include "engine/Log.h"

namespace engine {

namespace {

struct StreamInfo {
    AudioClip::Format format;
    int frequency;
    int channels;
    float length;
    std::optional<AudioClip::Pcm> pcm;
};

constexpr uint16_t WAVE_PCM = 1;
constexpr uint16_t WAVE_FLOAT = 3;
constexpr uint16_t WAVE_EXTENSIBLE = 0xFFFE;
// The extensible format's sub-format GUID starts with the plain format tag.
constexpr size_t EXTENSIBLE_FORMAT_SIZE = 40;
constexpr size_t SUB_FORMAT_AT = 24;

uint32_t ReadU32(const uint8_t* p) {
    return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}
uint16_t ReadU16(const uint8_t* p) {
    return static_cast<uint16_t>(p[0] | p[1] << 8);
}
uint64_t ReadU64(const uint8_t* p) {
    return uint64_t(ReadU32(p)) | uint64_t(ReadU32(p + 4)) << 32;
}
bool Tag(const uint8_t* p, const char* tag) {
    return std::memcmp(p, tag, 4) == 0;
}

// The bytes the header readers look at: a whole file held in memory, or a file on disk read a
// piece at a time, so that a loaded clip never reads its audio data.
class Source {
public:
    explicit Source(const std::vector<uint8_t>& bytes) : memory(&bytes), size(bytes.size()) {}
    Source(std::ifstream& file, size_t size) : file(&file), size(size) {}

    size_t Size() const { return size; }
    bool InMemory() const { return memory != nullptr; }
    // Up to `count` bytes from `at`, fewer at the end of the file or after a read error.
    std::vector<uint8_t> Read(size_t at, size_t count) const {
        if (at >= size)
            return {};
        count = std::min(count, size - at);
        if (memory != nullptr)
            return {memory->begin() + at, memory->begin() + at + count};
        std::vector<uint8_t> out(count);
        file->clear();
        file->seekg(static_cast<std::streamoff>(at));
        file->read(reinterpret_cast<char*>(out.data()), static_cast<std::streamsize>(count));
        out.resize(static_cast<size_t>(std::max<std::streamsize>(file->gcount(), 0)));
        return out;
    }

private:
    const std::vector<uint8_t>* memory = nullptr;
    std::ifstream* file = nullptr;
    size_t size;
};

// Walks the RIFF chunks for the format and the size of the sample data. A data chunk that claims
// more than the file holds (a cut file, or a size left open by a streaming writer) counts only
// what is there.
std::optional<StreamInfo> ReadWav(const Source& source, std::string& error) {
    const std::vector<uint8_t> riff = source.Read(0, 12);
    if (riff.size() < 12 || !Tag(riff.data(), "RIFF") || !Tag(riff.data() + 8, "WAVE")) {
        error = "not a RIFF WAVE file";
        return std::nullopt;
    }
    uint32_t byteRate = 0;
    int frequency = 0, channels = 0;
    std::optional<AudioClip::Pcm> pcm;
    size_t at = 12;
    while (at + 8 <= source.Size()) {
        const std::vector<uint8_t> chunk = source.Read(at, 8);
        if (chunk.size() < 8)
            break;
        const size_t size = ReadU32(chunk.data() + 4);
        const size_t available = source.Size() - at - 8;
        if (Tag(chunk.data(), "fmt ")) {
            const std::vector<uint8_t> format =
                source.Read(at + 8, std::min(size, EXTENSIBLE_FORMAT_SIZE));
            if (size < 16 || format.size() < 16) {
                error = "its format chunk is too short";
                return std::nullopt;
            }
            uint16_t tag = ReadU16(format.data());
            if (tag == WAVE_EXTENSIBLE && format.size() >= EXTENSIBLE_FORMAT_SIZE)
                tag = ReadU16(format.data() + SUB_FORMAT_AT);
            channels = ReadU16(format.data() + 2);
            frequency = static_cast<int>(ReadU32(format.data() + 4));
            byteRate = ReadU32(format.data() + 8);
            const int blockAlign = ReadU16(format.data() + 12);
            const int bits = ReadU16(format.data() + 14);
            const bool plain = (tag == WAVE_PCM && (bits == 8 || bits == 16 || bits == 32)) ||
                               (tag == WAVE_FLOAT && bits == 32);
            pcm.reset();
            if (plain && channels > 0 && blockAlign == channels * bits / 8)
                pcm = AudioClip::Pcm{0, 0, bits, tag == WAVE_FLOAT};
        } else if (Tag(chunk.data(), "data")) {
            if (byteRate == 0 || frequency == 0 || channels == 0) {
                error = "it has no usable format chunk before its data";
                return std::nullopt;
            }
            const size_t dataSize = std::min(size, available);
            if (pcm) {
                pcm->dataOffset = at + 8;
                pcm->dataSize = dataSize;
            }
            return StreamInfo{AudioClip::Format::Wav, frequency, channels,
                              static_cast<float>(double(dataSize) / byteRate), pcm};
        }
        if (size > available)
            break;
        at += 8 + size + (size & 1);
    }
    error = "it has no data chunk";
    return std::nullopt;
}

constexpr size_t OGG_HEADER = 27;
// The largest page there can be: a header, 255 lacing values and 255 segments of 255 bytes.
constexpr size_t OGG_MAX_PAGE = OGG_HEADER + 255 + 255 * 255;

// The size of the Ogg page at `at`, or 0 when no whole page starts there.
size_t OggPageSize(const std::vector<uint8_t>& b, size_t at) {
    if (at + OGG_HEADER > b.size() || !Tag(b.data() + at, "OggS") || b[at + 4] != 0)
        return 0;
    const size_t segments = b[at + 26];
    if (at + OGG_HEADER + segments > b.size())
        return 0;
    size_t body = 0;
    for (size_t i = 0; i < segments; ++i)
        body += b[at + OGG_HEADER + i];
    const size_t size = OGG_HEADER + segments + body;
    return at + size <= b.size() ? size : 0;
}

// The rate comes from the Vorbis identification header on the first page; the length is the
// granule position (the sample count at the end) of the stream's last page, found from the end
// so the audio data need not be read. A file on disk is searched only over its last two pages'
// worth of bytes, which always hold the last whole page.
std::optional<StreamInfo> ReadOggVorbis(const Source& source, std::string& error) {
    const std::vector<uint8_t> b = source.Read(0, OGG_MAX_PAGE);
    const size_t firstSize = OggPageSize(b, 0);
    if (firstSize == 0) {
        error = "not an Ogg stream";
        return std::nullopt;
    }
    const size_t packet = OGG_HEADER + b[26];
    static const uint8_t VORBIS_ID[] = {0x01, 'v', 'o', 'r', 'b', 'i', 's'};
    if (firstSize < packet + 16 || std::memcmp(b.data() + packet, VORBIS_ID, 7) != 0) {
        error = "not an Ogg Vorbis stream";
        return std::nullopt;
    }
    const int channels = b[packet + 11];
    const int frequency = static_cast<int>(ReadU32(b.data() + packet + 12));
    if (channels == 0 || frequency == 0) {
        error = "its Vorbis header has no channels or no rate";
        return std::nullopt;
    }
    const uint32_t serial = ReadU32(b.data() + 14);
    const size_t window =
        source.InMemory() ? source.Size() : std::min(source.Size(), 2 * OGG_MAX_PAGE);
    const std::vector<uint8_t> tail = source.Read(source.Size() - window, window);
    for (size_t at = tail.size() - std::min(tail.size(), OGG_HEADER - 1); at-- > 0;) {
        if (OggPageSize(tail, at) == 0 || ReadU32(tail.data() + at + 14) != serial)
            continue;
        const uint64_t granule = ReadU64(tail.data() + at + 6);
        if (granule == ~uint64_t(0))
            continue;  // a page on which no packet ends
        return StreamInfo{AudioClip::Format::OggVorbis, frequency, channels,
                          static_cast<float>(double(granule) / frequency), std::nullopt};
    }
    error = "its last page was not found";
    return std::nullopt;
}

std::optional<StreamInfo> ReadHeaders(const Source& source, std::string& error) {
    const std::vector<uint8_t> magic = source.Read(0, 4);
    if (magic.size() == 4 && Tag(magic.data(), "OggS"))
        return ReadOggVorbis(source, error);
    return ReadWav(source, error);
}

}  // namespace

AudioClip::AudioClip(std::string name, Format format, int frequency, int channels, float length,
                     std::optional<Pcm> pcm, std::vector<uint8_t> bytes, std::filesystem::path file)
    : clipName(std::move(name)),
      clipFormat(format),
      sampleRate(frequency),
      channelCount(channels),
      lengthSeconds(length),
      pcmLayout(pcm),
      data(std::move(bytes)),
      source(std::move(file)) {}

std::shared_ptr<AudioClip> AudioClip::Load(std::string_view path) {
    namespace fs = std::filesystem;
    const fs::path root = AssetStore::Root();
    for (const char* suffix : {".wav", ".ogg"}) {
        const std::string name = std::string(path) + suffix;
        std::error_code ignored;
        if (!fs::is_regular_file(root / name, ignored))
            continue;
        // The store checks the path itself and refuses one that leaves the asset folder.
        auto file = AssetStore::FilePath(name);
        if (!file)
            return nullptr;
        std::ifstream stream(*file, std::ios::binary);
        const auto size = fs::file_size(*file, ignored);
        if (!stream || ignored) {
            Log::Warning("AudioClip: cannot read " + file->string());
            return nullptr;
        }
        std::string error;
        auto info = ReadHeaders(Source(stream, static_cast<size_t>(size)), error);
        if (!info) {
            Log::Warning("AudioClip: \"" + std::string(path) + "\" cannot be read: " + error);
            return nullptr;
        }
        return std::make_shared<AudioClip>(std::string(path), info->format, info->frequency,
                                           info->channels, info->length, info->pcm,
                                           std::vector<uint8_t>(), *file);
    }
    Log::Warning("AudioClip: no sound \"" + std::string(path) + "\" (.wav or .ogg) under " +
                 root.string());
    return nullptr;
}

std::shared_ptr<AudioClip> AudioClip::FromBytes(std::string name, std::vector<uint8_t> bytes) {
    std::string error;
    auto info = ReadHeaders(Source(bytes), error);
    if (!info) {
        Log::Warning("AudioClip: \"" + name + "\" cannot be read: " + error);
        return nullptr;
    }
    return std::make_shared<AudioClip>(std::move(name), info->format, info->frequency,
                                       info->channels, info->length, info->pcm, std::move(bytes),
                                       std::filesystem::path());
}

}  // namespace engine
