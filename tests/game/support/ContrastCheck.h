// Whether what the player reads can be read: on what the engine draws now, every text label the
// player can reach has a contrast of at least 4.5:1 with what lies behind its glyphs, and every
// icon at least 3:1 (WCAG 2.1, 1.4.3 and 1.4.11), in the colours it is drawn in. What lies behind
// is drawn a second time without any label or icon; the pixels where the two pictures differ are
// the glyphs, and the backdrop pixels under them and next to them are what each glyph's ink is
// measured against. A textured picture may put a single bright pixel behind a letter, so the
// check holds for all but the least contrasting twentieth of those pixels.
//
// Reachable is what ReachableLayer gives, and what draws above every scene (the banner, a
// toast). Labels and icons of a button in its disabled look are left out, as WCAG leaves out
// inactive components, and so is what a group is fading in or out.
#pragma once

#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Renderer.h"
#include "tests/game/support/ReachableLayer.h"

namespace Quillfen::Palomir::screen_check {

constexpr double TEXT_CONTRAST = 4.5;
constexpr double ICON_CONTRAST = 3.0;

struct Legibility {
    const engine::GameObject* object = nullptr;
    std::string path;
    std::string text;  // empty for an icon
    double contrast = 0;
    double required = 0;
};

// Every label and icon measured, in drawing order; `renderer` tells where text is drawn.
std::vector<Legibility> MeasureLegibility(engine::Engine& engine, engine::IRenderer& renderer);

// A test failure naming `where` for every label or icon below its threshold.
void ExpectReadable(engine::Engine& engine, engine::IRenderer& renderer, const std::string& where);

}  // namespace Quillfen::Palomir::screen_check
