// Ending a tween that may or may not exist.
#pragma once

#include "engine/tween/Tween.h"

namespace Quillfen {

class TweenUtilities {
public:
    // Kills the tween; nothing for no tween. With `rewind` it first goes back to its start, delay
    // included (calling its rewind callback if it had moved); with `completed` it then jumps to
    // its end and calls its completion callback before it dies.
    static void SafeKillTween(const engine::TweenPtr& tween, bool rewind, bool completed);
};

}  // namespace Quillfen
