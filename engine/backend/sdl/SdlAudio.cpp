#include "engine/backend/sdl/SdlAudio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/Log.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/backend/sdl/AlsaMessages.h"
#include "engine/backend/sdl/SdlLibrary.h"

namespace engine {

namespace {
// Channels below `reserved` belong to players for their clips; the ones above carry one-shots.
// Both ranges grow by these steps when they run out.
constexpr int MAIN_CHANNELS = 8;
constexpr int ONE_SHOT_CHANNELS = 24;
constexpr int CHUNK_SAMPLES = 1024;
constexpr const char* MIXER_LIBRARY = "libSDL2_mixer-2.0.so.0";
// What a stream reads from its clip at a time. SDL 2's converter loses the end of a clip when it
// is flushed after pieces of 1024 frames or more, so pieces stay well below that.
constexpr size_t STREAM_READ_FRAMES = 512;
// A streamed channel plays this much silence in a loop, which its effect overwrites.
constexpr Uint32 CARRIER_BYTES = 4096;

// SDL2_mixer's functions, looked up when the device is first opened. The library stays loaded
// for the rest of the run, as the codecs it brings may keep exit handlers.
struct MixerLibrary {
    decltype(&::Mix_Init) Init = nullptr;
    decltype(&::Mix_Quit) Quit = nullptr;
    decltype(&::Mix_OpenAudio) OpenAudio = nullptr;
    decltype(&::Mix_CloseAudio) CloseAudio = nullptr;
    decltype(&::Mix_QuerySpec) QuerySpec = nullptr;
    decltype(&::Mix_AllocateChannels) AllocateChannels = nullptr;
    decltype(&::Mix_ReserveChannels) ReserveChannels = nullptr;
    decltype(&::Mix_HaltChannel) HaltChannel = nullptr;
    decltype(&::Mix_ExpireChannel) ExpireChannel = nullptr;
    decltype(&::Mix_Pause) Pause = nullptr;
    decltype(&::Mix_Resume) Resume = nullptr;
    decltype(&::Mix_Playing) Playing = nullptr;
    decltype(&::Mix_Paused) Paused = nullptr;
    decltype(&::Mix_Volume) Volume = nullptr;
    decltype(&::Mix_PlayChannelTimed) PlayChannelTimed = nullptr;
    decltype(&::Mix_LoadWAV_RW) LoadWAV_RW = nullptr;
    decltype(&::Mix_QuickLoad_RAW) QuickLoad_RAW = nullptr;
    decltype(&::Mix_FreeChunk) FreeChunk = nullptr;
    decltype(&::Mix_RegisterEffect) RegisterEffect = nullptr;
    decltype(&::Mix_ChannelFinished) ChannelFinished = nullptr;

    // False, with the reason in `error`, when the library or one of its functions is missing.
    bool Load(std::string& error) {
        void* library = SdlLibrary::Open(MIXER_LIBRARY);
        if (library == nullptr) {
            error = SDL_GetError();
            return false;
        }
        bool found = true;
        auto find = [&](bool here) { found = here && found; };
        find(SDL_LIBRARY_FIND(library, Init, Mix_Init));
        find(SDL_LIBRARY_FIND(library, Quit, Mix_Quit));
        find(SDL_LIBRARY_FIND(library, OpenAudio, Mix_OpenAudio));
        find(SDL_LIBRARY_FIND(library, CloseAudio, Mix_CloseAudio));
        find(SDL_LIBRARY_FIND(library, QuerySpec, Mix_QuerySpec));
        find(SDL_LIBRARY_FIND(library, AllocateChannels, Mix_AllocateChannels));
        find(SDL_LIBRARY_FIND(library, ReserveChannels, Mix_ReserveChannels));
        find(SDL_LIBRARY_FIND(library, HaltChannel, Mix_HaltChannel));
        find(SDL_LIBRARY_FIND(library, ExpireChannel, Mix_ExpireChannel));
        find(SDL_LIBRARY_FIND(library, Pause, Mix_Pause));
        find(SDL_LIBRARY_FIND(library, Resume, Mix_Resume));
        find(SDL_LIBRARY_FIND(library, Playing, Mix_Playing));
        find(SDL_LIBRARY_FIND(library, Paused, Mix_Paused));
        find(SDL_LIBRARY_FIND(library, Volume, Mix_Volume));
        find(SDL_LIBRARY_FIND(library, PlayChannelTimed, Mix_PlayChannelTimed));
        find(SDL_LIBRARY_FIND(library, LoadWAV_RW, Mix_LoadWAV_RW));
        find(SDL_LIBRARY_FIND(library, QuickLoad_RAW, Mix_QuickLoad_RAW));
        find(SDL_LIBRARY_FIND(library, FreeChunk, Mix_FreeChunk));
        find(SDL_LIBRARY_FIND(library, RegisterEffect, Mix_RegisterEffect));
        find(SDL_LIBRARY_FIND(library, ChannelFinished, Mix_ChannelFinished));
        if (!found)
            error = std::string(MIXER_LIBRARY) + " lacks a function: " + SDL_GetError();
        return found;
    }
};

SDL_RWops* OpenClip(const AudioClip& clip) {
    if (!clip.file().empty())
        return SDL_RWFromFile(clip.file().c_str(), "rb");
    const auto& bytes = clip.bytes();
    return SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
}

SDL_AudioFormat SampleFormat(const AudioClip::Pcm& pcm) {
    if (pcm.isFloat)
        return AUDIO_F32LSB;
    switch (pcm.bitsPerSample) {
        case 8:
            return AUDIO_U8;
        case 32:
            return AUDIO_S32LSB;
        default:
            return AUDIO_S16LSB;
    }
}

// One player's clip on its way to the device: read from the clip's PCM data a piece at a time
// and converted to the device's format. It runs on the audio thread, inside the mixer's lock, as
// an effect over a channel that plays silence; the main thread touches it only while that
// channel is halted.
class Stream {
public:
    // Null, with the reason in `error`, when the clip cannot be read or converted.
    static std::unique_ptr<Stream> Open(const AudioClip& clip, bool loop, int frequency,
                                        Uint16 format, int channels, std::string& error) {
        const AudioClip::Pcm& pcm = *clip.pcm();
        auto stream = std::unique_ptr<Stream>(new Stream);
        stream->loop = loop;
        stream->frameBytes = static_cast<size_t>(clip.channels()) * (pcm.bitsPerSample / 8);
        stream->begin = static_cast<Sint64>(pcm.dataOffset);
        stream->end =
            stream->begin + static_cast<Sint64>(pcm.dataSize - pcm.dataSize % stream->frameBytes);
        stream->at = stream->begin;
        stream->silence = format == AUDIO_U8 ? 0x80 : 0;
        stream->rw = OpenClip(clip);
        if (stream->rw == nullptr || SDL_RWseek(stream->rw, stream->begin, RW_SEEK_SET) < 0) {
            error = SDL_GetError();
            return nullptr;
        }
        stream->convert =
            SDL_NewAudioStream(SampleFormat(pcm), static_cast<Uint8>(clip.channels()),
                               clip.frequency(), format, static_cast<Uint8>(channels), frequency);
        if (stream->convert == nullptr) {
            error = SDL_GetError();
            return nullptr;
        }
        stream->buffer.resize(STREAM_READ_FRAMES * stream->frameBytes);
        return stream;
    }

    ~Stream() {
        if (convert != nullptr)
            SDL_FreeAudioStream(convert);
        if (rw != nullptr)
            SDL_RWclose(rw);
    }

    // The mixer's effect callback: the channel's silence becomes the next stretch of the clip.
    static void SDLCALL Fill(int, void* out, int length, void* self) {
        static_cast<Stream*>(self)->Fill(static_cast<Uint8*>(out), length);
    }
    static void SDLCALL Done(int, void*) {}

private:
    Stream() = default;

    void Fill(Uint8* out, int length) {
        int filled = 0;
        while (filled < length) {
            const int got = SDL_AudioStreamGet(convert, out + filled, length - filled);
            if (got < 0)
                break;
            filled += got;
            if (filled < length && !Feed())
                break;
        }
        std::memset(out + filled, silence, static_cast<size_t>(length - filled));
    }

    // Puts the next piece of the clip into the converter; false once everything, the
    // converter's tail included, has gone out.
    bool Feed() {
        if (finished)
            return false;
        if (at >= end) {
            // A looping clip runs on into its start, so the seam is as smooth as the clip.
            if (!loop || end - begin < static_cast<Sint64>(frameBytes) ||
                SDL_RWseek(rw, begin, RW_SEEK_SET) < 0) {
                return Finish();
            }
            at = begin;
        }
        const size_t want = std::min(buffer.size(), static_cast<size_t>(end - at));
        size_t got = SDL_RWread(rw, buffer.data(), 1, want);
        got -= got % frameBytes;
        // A file cut since it was loaded ends the clip where the file ends.
        if (got == 0)
            return Finish();
        at += static_cast<Sint64>(got);
        SDL_AudioStreamPut(convert, buffer.data(), static_cast<int>(got));
        return true;
    }

    bool Finish() {
        SDL_AudioStreamFlush(convert);
        finished = true;
        return true;
    }

    SDL_RWops* rw = nullptr;
    SDL_AudioStream* convert = nullptr;
    std::vector<Uint8> buffer;
    size_t frameBytes = 1;
    Sint64 begin = 0, end = 0, at = 0;
    bool loop = false;
    bool finished = false;
    int silence = 0;
};

}  // namespace

struct SdlAudio::Impl {
    struct Decoded {
        std::weak_ptr<AudioClip> clip;
        Mix_Chunk* chunk = nullptr;  // null when the clip could not be decoded
    };
    struct OneShot {
        const AudioSource* owner = nullptr;
        float scale = 1;
    };
    // A player's state from before the device was opened.
    struct Waiting {
        const AudioSource* source;
        bool paused;
    };

    MixerLibrary mix;
    bool tried = false;
    bool open = false;
    int frequency = 0;
    Uint16 format = 0;
    int deviceChannels = 0;
    std::vector<Uint8> carrier;
    Mix_Chunk* carrierChunk = nullptr;
    int reserved = 0;
    std::vector<OneShot> oneShots;  // by channel; entries below `reserved` stay empty
    std::unordered_map<const AudioSource*, int> mainChannel;
    std::unordered_map<const AudioSource*, std::unique_ptr<Stream>> streams;
    std::vector<int> freeMain;
    std::unordered_map<const AudioClip*, Decoded> decoded;
    // Streamed clips that could not be read, so each warns once only.
    std::unordered_map<const AudioClip*, std::weak_ptr<AudioClip>> unreadable;
    std::vector<Waiting> waiting;
    // The device SDL2_mixer plays on, and whether this thread holds its lock.
    SDL_AudioDeviceID device = 0;
    bool resting = false;
    static inline Uint32 finishedEvent = static_cast<Uint32>(-1);

    static int MixerVolume(const AudioSource& source, float scale) {
        if (source.mute())
            return 0;
        const float v = std::clamp(source.volume() * scale, 0.0f, 1.0f);
        return static_cast<int>(std::lround(v * MIX_MAX_VOLUME));
    }

    void OpenDevice() {
        tried = true;
        std::string error;
        if (!mix.Load(error)) {
            Log::Warning("SdlAudio: no mixer (" + error + "); the game runs without sound");
            return;
        }
        AlsaMessages::ToDebugLog();
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
            Log::Warning(std::string("SdlAudio: no audio device (") + SDL_GetError() +
                         "); the game runs without sound");
            return;
        }
        mix.Init(MIX_INIT_OGG);
        if (mix.OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, CHUNK_SAMPLES) != 0) {
            Log::Warning(std::string("SdlAudio: no audio device (") + Mix_GetError() +
                         "); the game runs without sound");
            mix.Quit();
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
            return;
        }
        mix.QuerySpec(&frequency, &format, &deviceChannels);
        carrier.assign(CARRIER_BYTES, format == AUDIO_U8 ? 0x80 : 0);
        carrierChunk = mix.QuickLoad_RAW(carrier.data(), CARRIER_BYTES);
        open = true;
        Allocate(MAIN_CHANNELS + ONE_SHOT_CHANNELS, MAIN_CHANNELS);
        device = MixerDevice();
        if (finishedEvent == static_cast<Uint32>(-1))
            finishedEvent = SDL_RegisterEvents(1);
        mix.ChannelFinished(&Impl::Finished);
    }

    // SDL2_mixer keeps its device's id to itself; it is the one device of this process that
    // plays.
    static SDL_AudioDeviceID MixerDevice() {
        constexpr SDL_AudioDeviceID MOST_DEVICES = 16;
        for (SDL_AudioDeviceID id = 1; id <= MOST_DEVICES; ++id) {
            if (SDL_GetAudioDeviceStatus(id) == SDL_AUDIO_PLAYING)
                return id;
        }
        return 0;
    }

    // On the audio thread, when a clip ends by itself: the host's wait for events ends, so that
    // Settle runs after the frame that follows.
    static void SDLCALL Finished(int) {
        if (finishedEvent == static_cast<Uint32>(-1))
            return;
        SDL_Event event{};
        event.type = finishedEvent;
        SDL_PushEvent(&event);
    }

    bool Audible() {
        for (int ch = 0; ch < Channels(); ++ch) {
            if (mix.Playing(ch) && !mix.Paused(ch) && mix.Volume(ch, -1) > 0)
                return true;
        }
        return false;
    }

    // SDL 2's audio thread mixes and writes a buffer every 23 ms whether anything sounds or not,
    // paused devices included (they write silence). Holding the device's lock makes it wait on
    // that lock instead, so a silent game does not wake; calls on this thread still go through,
    // as the lock is recursive.
    void Settle() {
        if (!open || device == 0)
            return;
        const bool audible = Audible();
        if (!audible && !resting)
            SDL_LockAudioDevice(device);
        else if (audible && resting)
            SDL_UnlockAudioDevice(device);
        resting = !audible;
    }

    // Closing waits for the audio thread, which must not be waiting for the lock then.
    void Wake() {
        if (resting)
            SDL_UnlockAudioDevice(device);
        resting = false;
    }

    void Close() {
        if (!open)
            return;
        Wake();
        mix.ChannelFinished(nullptr);
        mix.HaltChannel(-1);
        streams.clear();
        for (auto& [clip, entry] : decoded) {
            if (entry.chunk != nullptr)
                mix.FreeChunk(entry.chunk);
        }
        mix.FreeChunk(carrierChunk);
        mix.CloseAudio();
        mix.Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    int Channels() const { return static_cast<int>(oneShots.size()); }

    void Allocate(int total, int reserve) {
        mix.AllocateChannels(total);
        // Channels that move into the players' range may carry a one-shot of someone else.
        for (int ch = reserved; ch < reserve; ++ch) {
            if (ch < Channels()) {
                mix.HaltChannel(ch);
                oneShots[ch] = {};
            }
            freeMain.push_back(ch);
        }
        oneShots.resize(static_cast<size_t>(total));
        reserved = reserve;
        mix.ReserveChannels(reserved);
    }

    int MainChannelOf(const AudioSource& source) {
        if (auto it = mainChannel.find(&source); it != mainChannel.end())
            return it->second;
        if (freeMain.empty())
            Allocate(Channels() + MAIN_CHANNELS, reserved + MAIN_CHANNELS);
        // The lowest free channel, so channel numbers stay small and readable in a debugger.
        auto lowest = std::min_element(freeMain.begin(), freeMain.end());
        const int ch = *lowest;
        freeMain.erase(lowest);
        mainChannel.emplace(&source, ch);
        return ch;
    }

    int FreeOneShotChannel() {
        for (int ch = reserved; ch < Channels(); ++ch) {
            if (!mix.Playing(ch))
                return ch;
        }
        const int first = Channels();
        Allocate(Channels() + ONE_SHOT_CHANNELS, reserved);
        return first;
    }

    Mix_Chunk* Chunk(const std::shared_ptr<AudioClip>& clip) {
        if (auto it = decoded.find(clip.get()); it != decoded.end()) {
            if (it->second.clip.lock() == clip)
                return it->second.chunk;
        }
        // Clips that are gone give back their memory now; freeing a chunk halts its channels.
        for (auto it = decoded.begin(); it != decoded.end();) {
            if (it->second.clip.expired()) {
                if (it->second.chunk != nullptr)
                    mix.FreeChunk(it->second.chunk);
                it = decoded.erase(it);
            } else {
                ++it;
            }
        }
        SDL_RWops* rw = OpenClip(*clip);
        Mix_Chunk* chunk = rw != nullptr ? mix.LoadWAV_RW(rw, 1) : nullptr;
        if (chunk == nullptr) {
            Log::Warning("SdlAudio: cannot decode \"" + clip->name() + "\": " + Mix_GetError() +
                         "; it plays silently");
        }
        decoded[clip.get()] = {clip, chunk};
        return chunk;
    }

    // Starts the player's clip of plain PCM as a stream on its channel. A clip that cannot be
    // read warns once and stays silent, as one that cannot be decoded does.
    void StartStream(const AudioSource& source, int ch) {
        const std::shared_ptr<AudioClip>& clip = source.clip();
        if (auto it = unreadable.find(clip.get());
            it != unreadable.end() && it->second.lock() == clip) {
            return;
        }
        std::string error;
        auto stream = Stream::Open(*clip, source.loop, frequency, format, deviceChannels, error);
        if (!stream || mix.RegisterEffect(ch, Stream::Fill, Stream::Done, stream.get()) == 0) {
            Log::Warning("SdlAudio: cannot stream \"" + clip->name() +
                         "\": " + (stream ? Mix_GetError() : error) + "; it plays silently");
            unreadable[clip.get()] = clip;
            return;
        }
        mix.Volume(ch, MixerVolume(source, 1));
        mix.PlayChannelTimed(ch, carrierChunk, -1, -1);
        // The carrier loops for ever; a clip that does not loop ends with its length.
        if (!source.loop)
            mix.ExpireChannel(ch, static_cast<int>(std::ceil(clip->length() * 1000)));
        streams[&source] = std::move(stream);
    }

    void PlayClip(const AudioSource& source) {
        const int ch = MainChannelOf(source);
        // Halting drops the channel's effect, so the old stream is no longer read.
        mix.HaltChannel(ch);
        streams.erase(&source);
        if (source.clip()->pcm()) {
            StartStream(source, ch);
            return;
        }
        Mix_Chunk* chunk = Chunk(source.clip());
        if (chunk == nullptr)
            return;
        mix.Volume(ch, MixerVolume(source, 1));
        mix.PlayChannelTimed(ch, chunk, source.loop ? -1 : 0, -1);
    }

    template <typename Fn>
    void ForOneShotsOf(const AudioSource& source, Fn fn) {
        for (int ch = reserved; ch < Channels(); ++ch) {
            if (oneShots[ch].owner == &source)
                fn(ch, oneShots[ch]);
        }
    }

    template <typename Fn>
    void ForAllChannelsOf(const AudioSource& source, Fn fn) {
        if (auto it = mainChannel.find(&source); it != mainChannel.end())
            fn(it->second);
        ForOneShotsOf(source, [&](int ch, OneShot&) { fn(ch); });
    }

    void UpdateVolumes(const AudioSource& source) {
        if (auto it = mainChannel.find(&source); it != mainChannel.end())
            mix.Volume(it->second, MixerVolume(source, 1));
        ForOneShotsOf(source, [&](int ch, OneShot& shot) {
            mix.Volume(ch, MixerVolume(source, shot.scale));
        });
    }

    void Halt(const AudioSource& source) {
        ForAllChannelsOf(source, [this](int ch) { mix.HaltChannel(ch); });
        ForOneShotsOf(source, [](int, OneShot& shot) { shot = {}; });
        streams.erase(&source);
    }

    Waiting* WaitingOf(const AudioSource& source) {
        auto it = std::find_if(waiting.begin(), waiting.end(),
                               [&](const Waiting& w) { return w.source == &source; });
        return it != waiting.end() ? &*it : nullptr;
    }
    void Remember(const AudioSource& source, bool paused) {
        if (Waiting* w = WaitingOf(source))
            w->paused = paused;
        else
            waiting.push_back({&source, paused});
    }
    void Forget(const AudioSource& source) {
        std::erase_if(waiting, [&](const Waiting& w) { return w.source == &source; });
    }
};

SdlAudio::SdlAudio(Opening opening) : impl(std::make_unique<Impl>()) {
    if (opening == Opening::Now)
        Open();
}

SdlAudio::~SdlAudio() {
    impl->Close();
}

void SdlAudio::Open() {
    if (impl->tried)
        return;
    impl->OpenDevice();
    std::vector<Impl::Waiting> waiting;
    waiting.swap(impl->waiting);
    if (!impl->open)
        return;
    // Music that started before the device was there starts now, from its beginning: the first
    // frame is only a moment ago.
    for (const Impl::Waiting& w : waiting) {
        if (!w.source->clip() || !(w.paused || w.source->isPlaying()))
            continue;
        impl->PlayClip(*w.source);
        if (w.paused)
            Pause(*w.source);
    }
    impl->Settle();
}

void SdlAudio::Settle() {
    impl->Settle();
}

bool SdlAudio::IsOpen() const {
    return impl->open;
}

void SdlAudio::Play(const AudioSource& source) {
    if (!impl->tried)
        impl->Remember(source, false);
    if (!impl->open || !source.clip())
        return;
    impl->PlayClip(source);
    impl->Settle();
}

void SdlAudio::Pause(const AudioSource& source) {
    if (!impl->tried) {
        if (impl->WaitingOf(source) != nullptr)
            impl->Remember(source, true);
    }
    if (impl->open)
        impl->ForAllChannelsOf(source, [this](int ch) { impl->mix.Pause(ch); });
    impl->Settle();
}

void SdlAudio::UnPause(const AudioSource& source) {
    if (!impl->tried) {
        if (impl->WaitingOf(source) != nullptr)
            impl->Remember(source, false);
    }
    if (impl->open)
        impl->ForAllChannelsOf(source, [this](int ch) { impl->mix.Resume(ch); });
    impl->Settle();
}

void SdlAudio::Stop(const AudioSource& source) {
    impl->Forget(source);
    if (impl->open)
        impl->Halt(source);
    impl->Settle();
}

void SdlAudio::PlayOneShot(const AudioSource& source, const std::shared_ptr<AudioClip>& clip,
                           float volumeScale) {
    if (!impl->open || !clip)
        return;
    Mix_Chunk* chunk = impl->Chunk(clip);
    if (chunk == nullptr)
        return;
    const int ch = impl->FreeOneShotChannel();
    impl->oneShots[ch] = {&source, volumeScale};
    // The volume goes first, so the shot never starts at the last user's level.
    impl->mix.Volume(ch, Impl::MixerVolume(source, volumeScale));
    impl->mix.PlayChannelTimed(ch, chunk, 0, -1);
    impl->Settle();
}

void SdlAudio::VolumeChanged(const AudioSource& source) {
    if (impl->open)
        impl->UpdateVolumes(source);
    impl->Settle();
}

void SdlAudio::MuteChanged(const AudioSource& source) {
    if (impl->open)
        impl->UpdateVolumes(source);
    impl->Settle();
}

void SdlAudio::Release(const AudioSource& source) {
    impl->Forget(source);
    if (!impl->open)
        return;
    impl->Halt(source);
    if (auto it = impl->mainChannel.find(&source); it != impl->mainChannel.end()) {
        impl->freeMain.push_back(it->second);
        impl->mainChannel.erase(it);
    }
    impl->Settle();
}

}  // namespace engine
