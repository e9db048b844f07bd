// ALSA prints its own errors to standard error ("ALSA lib pcm.c:2666:(snd_pcm_open_noupdate)
// Unknown PCM default"), a dozen lines on a machine without a sound card, before SDL reports the
// one failure that matters. ToDebugLog sends them to the game's log at debug level instead.
#pragma once

namespace engine {

class AlsaMessages {
public:
    // From now on, for the rest of the run; false, changing nothing, where the ALSA library
    // cannot be loaded. Call it before opening an audio device.
    static bool ToDebugLog();
};

}  // namespace engine
