#include "engine/ui/EventSystem.h"

namespace engine {

void EventSystem::Process(const std::vector<PointerInput>&) {}
void EventSystem::Clear() {}

}  // namespace engine
