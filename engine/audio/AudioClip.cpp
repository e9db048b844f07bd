#include "engine/audio/AudioClip.h"

#include <algorithm>
#include <cstring>
#include <filesystem>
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
};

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

// Walks the RIFF chunks for the format and the size of the sample data. A data chunk that claims
// more than the file holds (a cut file, or a size left open by a streaming writer) counts only
// what is there.
std::optional<StreamInfo> ReadWav(const std::vector<uint8_t>& b, std::string& error) {
    if (b.size() < 12 || !Tag(b.data(), "RIFF") || !Tag(b.data() + 8, "WAVE")) {
        error = "not a RIFF WAVE file";
        return std::nullopt;
    }
    uint32_t byteRate = 0;
    int frequency = 0, channels = 0;
    size_t at = 12;
    while (at + 8 <= b.size()) {
        const uint8_t* chunk = b.data() + at;
        const size_t size = ReadU32(chunk + 4);
        const size_t available = b.size() - at - 8;
        if (Tag(chunk, "fmt ")) {
            if (size < 16 || available < 16) {
                error = "its format chunk is too short";
                return std::nullopt;
            }
            channels = ReadU16(chunk + 10);
            frequency = static_cast<int>(ReadU32(chunk + 12));
            byteRate = ReadU32(chunk + 16);
        } else if (Tag(chunk, "data")) {
            if (byteRate == 0 || frequency == 0 || channels == 0) {
                error = "it has no usable format chunk before its data";
                return std::nullopt;
            }
            const size_t dataSize = std::min(size, available);
            return StreamInfo{AudioClip::Format::Wav, frequency, channels,
                              static_cast<float>(double(dataSize) / byteRate)};
        }
        if (size > available)
            break;
        at += 8 + size + (size & 1);
    }
    error = "it has no data chunk";
    return std::nullopt;
}

constexpr size_t OGG_HEADER = 27;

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
// so the audio data need not be read.
std::optional<StreamInfo> ReadOggVorbis(const std::vector<uint8_t>& b, std::string& error) {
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
    for (size_t at = b.size() - OGG_HEADER + 1; at-- > 0;) {
        if (OggPageSize(b, at) == 0 || ReadU32(b.data() + at + 14) != serial)
            continue;
        const uint64_t granule = ReadU64(b.data() + at + 6);
        if (granule == ~uint64_t(0))
            continue;  // a page on which no packet ends
        return StreamInfo{AudioClip::Format::OggVorbis, frequency, channels,
                          static_cast<float>(double(granule) / frequency)};
    }
    error = "its last page was not found";
    return std::nullopt;
}

}  // namespace

AudioClip::AudioClip(std::string name, Format format, int frequency, int channels, float length,
                     std::vector<uint8_t> bytes)
    : clipName(std::move(name)),
      clipFormat(format),
      sampleRate(frequency),
      channelCount(channels),
      lengthSeconds(length),
      data(std::move(bytes)) {}

std::shared_ptr<AudioClip> AudioClip::Load(std::string_view path) {
    namespace fs = std::filesystem;
    const fs::path root = AssetStore::Root();
    for (const char* suffix : {".wav", ".ogg"}) {
        const std::string file = std::string(path) + suffix;
        std::error_code ignored;
        if (!fs::is_regular_file(root / file, ignored))
            continue;
        // The store checks the path itself and refuses one that leaves the asset folder.
        auto bytes = AssetStore::LoadBytes(file);
        return bytes ? FromBytes(std::string(path), std::move(*bytes)) : nullptr;
    }
    Log::Warning("AudioClip: no sound \"" + std::string(path) + "\" (.wav or .ogg) under " +
                 root.string());
    return nullptr;
}

std::shared_ptr<AudioClip> AudioClip::FromBytes(std::string name, std::vector<uint8_t> bytes) {
    std::string error;
    std::optional<StreamInfo> info;
    if (bytes.size() >= 4 && Tag(bytes.data(), "OggS")) {
        info = ReadOggVorbis(bytes, error);
    } else {
        info = ReadWav(bytes, error);
    }
    if (!info) {
        Log::Warning("AudioClip: \"" + name + "\" cannot be read: " + error);
        return nullptr;
    }
    return std::make_shared<AudioClip>(std::move(name), info->format, info->frequency,
                                       info->channels, info->length, std::move(bytes));
}

}  // namespace engine
