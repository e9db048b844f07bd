#include "engine/tween/TweenManager.h"

namespace engine {

void TweenManager::Update(float, float) {}
void TweenManager::KillAll() {}
bool TweenManager::Busy() const { return false; }

}  // namespace engine
