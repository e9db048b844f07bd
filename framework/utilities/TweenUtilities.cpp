/*
 * Rewinds first when asked, then kills, so the kill's completion flag acts on the rewound tween.
 */
#include "framework/utilities/TweenUtilities.h"

namespace Quillfen {

void TweenUtilities::SafeKillTween(const engine::TweenPtr& tween, bool rewind, bool completed) {
    if (!tween)
        return;
    if (rewind)
        tween->Rewind();
    tween->Kill(completed);
}

}  // namespace Quillfen
