// Scene "Main": the lobby, the two halls, both kinds of stage selection and the menu's popups,
// assembled from the builders of the parts that own them (see docs/architecture.md, "Game
// scenes and the UI kit").
#pragma once

namespace engine {
class Scene;
}

namespace Quillfen::Palomir {

struct MainScene {
    static void Build(engine::Scene& scene);
};

}  // namespace Quillfen::Palomir
