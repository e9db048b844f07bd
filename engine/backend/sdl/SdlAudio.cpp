#include "engine/backend/sdl/SdlAudio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/Log.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"

namespace engine {

namespace {
// Channels below `reserved` belong to players for their clips; the ones above carry one-shots.
// Both ranges grow by these steps when they run out.
constexpr int MAIN_CHANNELS = 8;
constexpr int ONE_SHOT_CHANNELS = 24;
constexpr int CHUNK_SAMPLES = 1024;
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

    bool open = false;
    int reserved = 0;
    std::vector<OneShot> oneShots;  // by channel; entries below `reserved` stay empty
    std::unordered_map<const AudioSource*, int> mainChannel;
    std::vector<int> freeMain;
    std::unordered_map<const AudioClip*, Decoded> decoded;

    static int MixerVolume(const AudioSource& source, float scale) {
        if (source.mute())
            return 0;
        const float v = std::clamp(source.volume() * scale, 0.0f, 1.0f);
        return static_cast<int>(std::lround(v * MIX_MAX_VOLUME));
    }

    int Channels() const { return static_cast<int>(oneShots.size()); }

    void Allocate(int total, int reserve) {
        Mix_AllocateChannels(total);
        // Channels that move into the players' range may carry a one-shot of someone else.
        for (int ch = reserved; ch < reserve; ++ch) {
            if (ch < Channels()) {
                Mix_HaltChannel(ch);
                oneShots[ch] = {};
            }
            freeMain.push_back(ch);
        }
        oneShots.resize(static_cast<size_t>(total));
        reserved = reserve;
        Mix_ReserveChannels(reserved);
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
            if (!Mix_Playing(ch))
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
                    Mix_FreeChunk(it->second.chunk);
                it = decoded.erase(it);
            } else {
                ++it;
            }
        }
        const auto& bytes = clip->bytes();
        SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
        Mix_Chunk* chunk = rw != nullptr ? Mix_LoadWAV_RW(rw, 1) : nullptr;
        if (chunk == nullptr) {
            Log::Warning("SdlAudio: cannot decode \"" + clip->name() + "\": " + Mix_GetError() +
                         "; it plays silently");
        }
        decoded[clip.get()] = {clip, chunk};
        return chunk;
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
            Mix_Volume(it->second, MixerVolume(source, 1));
        ForOneShotsOf(source, [&](int ch, OneShot& shot) {
            Mix_Volume(ch, MixerVolume(source, shot.scale));
        });
    }

    void Halt(const AudioSource& source) {
        ForAllChannelsOf(source, [](int ch) { Mix_HaltChannel(ch); });
        ForOneShotsOf(source, [](int, OneShot& shot) { shot = {}; });
    }
};

SdlAudio::SdlAudio() : impl(std::make_unique<Impl>()) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Warning(std::string("SdlAudio: no audio device (") + SDL_GetError() +
                     "); the game runs without sound");
        return;
    }
    Mix_Init(MIX_INIT_OGG);
    if (Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, CHUNK_SAMPLES) != 0) {
        Log::Warning(std::string("SdlAudio: no audio device (") + Mix_GetError() +
                     "); the game runs without sound");
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    impl->open = true;
    impl->Allocate(MAIN_CHANNELS + ONE_SHOT_CHANNELS, MAIN_CHANNELS);
}

SdlAudio::~SdlAudio() {
    if (!impl->open)
        return;
    Mix_HaltChannel(-1);
    for (auto& [clip, entry] : impl->decoded) {
        if (entry.chunk != nullptr)
            Mix_FreeChunk(entry.chunk);
    }
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool SdlAudio::IsOpen() const {
    return impl->open;
}

void SdlAudio::Play(const AudioSource& source) {
    if (!impl->open || !source.clip())
        return;
    const int ch = impl->MainChannelOf(source);
    Mix_Chunk* chunk = impl->Chunk(source.clip());
    if (chunk == nullptr) {
        Mix_HaltChannel(ch);
        return;
    }
    Mix_Volume(ch, Impl::MixerVolume(source, 1));
    Mix_PlayChannel(ch, chunk, source.loop ? -1 : 0);
}

void SdlAudio::Pause(const AudioSource& source) {
    if (impl->open)
        impl->ForAllChannelsOf(source, [](int ch) { Mix_Pause(ch); });
}

void SdlAudio::UnPause(const AudioSource& source) {
    if (impl->open)
        impl->ForAllChannelsOf(source, [](int ch) { Mix_Resume(ch); });
}

void SdlAudio::Stop(const AudioSource& source) {
    if (impl->open)
        impl->Halt(source);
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
    Mix_Volume(ch, Impl::MixerVolume(source, volumeScale));
    Mix_PlayChannel(ch, chunk, 0);
}

void SdlAudio::VolumeChanged(const AudioSource& source) {
    if (impl->open)
        impl->UpdateVolumes(source);
}

void SdlAudio::MuteChanged(const AudioSource& source) {
    if (impl->open)
        impl->UpdateVolumes(source);
}

void SdlAudio::Release(const AudioSource& source) {
    if (!impl->open)
        return;
    impl->Halt(source);
    if (auto it = impl->mainChannel.find(&source); it != impl->mainChannel.end()) {
        impl->freeMain.push_back(it->second);
        impl->mainChannel.erase(it);
    }
}

}  // namespace engine
