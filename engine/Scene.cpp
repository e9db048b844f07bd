/*
 * Defines the destructor here, where GameObject is complete, as deleting the owned roots requires.
 */
#include "engine/Scene.h"

#include "engine/GameObject.h"

namespace engine {

Scene::~Scene() = default;

}  // namespace engine
