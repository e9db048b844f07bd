// A component is a piece of behaviour or data attached to one GameObject, which owns it.
#pragma once

#include "engine/Object.h"

namespace engine {

class Behaviour;
class GameObject;
class RectTransform;
struct DrawContext;

class Component : public Object {
public:
    GameObject* gameObject() const { return owner; }
    RectTransform& transform() const;

protected:
    Component() = default;

private:
    friend class GameObject;
    friend class Engine;

    // Lifecycle entry points the engine drives; Behaviour turns them into the familiar hooks.
    virtual void InternalAwake() {}
    virtual void InternalActivated() {}
    virtual void InternalDeactivated() {}
    virtual void InternalDestroyed() {}

    // Drawing, called in hierarchy order: before the object's children and after them.
    virtual void Draw(DrawContext&) {}
    virtual void DrawAfterChildren(DrawContext&) {}
    // Layout runs before drawing, parents before children.
    virtual void Layout() {}

    GameObject* owner = nullptr;
    // Set once when attached, so the frame loop finds behaviours without a cast per frame.
    Behaviour* behaviour = nullptr;
};

}  // namespace engine
