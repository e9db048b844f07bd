// Where an interface element goes inside its parent, as the layout rectangle's anchors, pivot,
// position and size (canvas units). The named forms cover what screens need: hang from an edge
// of the parent, sit at its centre, stand on its lower-left corner as board cells do, or fill it.
// On tall phones the reference width stays and the height grows, so things that belong to the
// top or the bottom of a screen hang from that edge.
#pragma once

#include <string>

#include "engine/Math.h"

namespace engine {

class GameObject;
class RectTransform;

struct UiRect {
    Vector2 anchorMin{0.5f, 0.5f};
    Vector2 anchorMax{0.5f, 0.5f};
    Vector2 pivot{0.5f, 0.5f};
    Vector2 position;
    Vector2 size{100, 100};

    // The centre of the rectangle `offset` from the parent's centre.
    static UiRect Center(Vector2 offset, Vector2 size);
    // The top edge `fromTop` below the parent's top edge, `x` right of its centre.
    static UiRect Top(float x, float fromTop, Vector2 size);
    // The bottom edge `fromBottom` above the parent's bottom edge, `x` right of its centre.
    static UiRect Bottom(float x, float fromBottom, Vector2 size);
    // The lower-left corner at `position` from the parent's lower-left corner.
    static UiRect LowerLeft(Vector2 position, Vector2 size);
    // The parent's whole rectangle less `inset` on every side.
    static UiRect Fill(float inset = 0);

    void ApplyTo(RectTransform& rect) const;
    // A new child of `parent`, placed here.
    GameObject* Create(std::string name, GameObject* parent) const;
};

}  // namespace engine
