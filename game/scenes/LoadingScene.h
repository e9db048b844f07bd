// The scene a run starts in: it makes the managers that live for the whole run, so that they
// are set up before any object of "Main" wakes, shows the ground for a frame and moves on.
#pragma once

namespace engine {
class Scene;
}

namespace Quillfen::Palomir {

struct LoadingScene {
    static void Build(engine::Scene& scene);
};

}  // namespace Quillfen::Palomir
