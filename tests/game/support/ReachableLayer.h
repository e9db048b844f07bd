// What a finger can reach on the game's screen now: the ad over everything while one shows,
// else the popup on top of the scene, else the scene's screens.
#pragma once

#include "engine/Engine.h"
#include "engine/GameObject.h"

namespace Quillfen::Palomir::screen_check {

// Null when the scene has no canvas with screens.
engine::GameObject* ReachableLayer(engine::Engine& engine);

}  // namespace Quillfen::Palomir::screen_check
