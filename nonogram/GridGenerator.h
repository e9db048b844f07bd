// The grid lines over the board: thin lines between cells and a heavier line every fifth cell,
// the border included, drawn over the thin ones. Lines come from a pool, so a new puzzle reuses
// the lines of the last one. In dark mode the thin lines take the edge colour at 30 % alpha.
#pragma once

#include <memory>
#include <vector>

#include "engine/Math.h"
#include "framework/darkmode/DarkModeBehaviour.h"
#include "framework/singletons/MonoObjPool.h"

namespace engine {
class Image;
}

namespace Quillfen::Nonogram {

class GridGenerator : public DarkModeBehaviour {
public:
    // The thickness of a thin line in layout units.
    static constexpr float THICKNESS = 1;

    engine::Color lineColor = engine::Color::Black();
    engine::Color edgeLineColor = engine::Color::Black();
    std::unique_ptr<MonoObjPool<engine::Image>> linePool;
    std::vector<engine::Image*> lines;
    // Every fifth line from the first, the border included.
    std::vector<engine::Image*> edgeLines;
    // Made by Init; inactive, so it is never drawn itself.
    engine::Image* lineTemplate = nullptr;

    void Init(int width, int height, float cellSize);
    // Lays the lines out again, as after Init; the board was fitted again.
    void CreateLine(int width, int height, float cellSize);
    void DarkModeChanged(bool darkMode) override;
};

}  // namespace Quillfen::Nonogram
