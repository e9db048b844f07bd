/*
 * Forwards a reset to the current engine, so RunLocal.h need not include Engine.h.
 */
#include "engine/RunLocal.h"

#include "engine/Engine.h"

namespace engine {

bool RunLocalHook::AtRunEnd(std::function<void()> reset) {
    if (!Engine::Exists())
        return false;
    Engine::Current().AtShutdown(std::move(reset));
    return true;
}

}  // namespace engine
