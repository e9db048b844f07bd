// Scene "Play": the screen "Play" with the board (Nonogram::PlayBoard, dressed in the kit's
// look, with the pause and option buttons along its top), the completion screen and the play
// flow's popups, assembled from the builders of the parts that own them (see
// docs/architecture.md, "Game scenes and the UI kit").
#pragma once

namespace engine {
class Scene;
}

namespace Quillfen::Palomir {

struct PlayScene {
    static void Build(engine::Scene& scene);
};

}  // namespace Quillfen::Palomir
