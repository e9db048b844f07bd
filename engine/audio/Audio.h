// The installed audio backend. A host installs one at start (a mixer, or a recorder when
// headless) and removes it before it goes; with none installed, players run silently.
#pragma once

#include <memory>

#include "engine/audio/IAudioBackend.h"

namespace engine {

class Audio {
public:
    // Null goes back to silence. Players that are playing keep their state; their sound goes
    // on only under the backend that started it.
    static void Install(std::shared_ptr<IAudioBackend> backend);
    static IAudioBackend* Installed();
    // The installed backend, or a silent one.
    static IAudioBackend& Backend();
};

}  // namespace engine
