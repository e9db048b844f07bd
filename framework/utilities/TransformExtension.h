// One-coordinate setters of a layout rectangle's placement, and searches for an object by name
// (exact, case-sensitive) below a parent.
#pragma once

#include <string>

#include "engine/GameObject.h"
#include "engine/RectTransform.h"

class TransformExtension {
public:
    // Each replaces one coordinate and keeps the others.
    static void SetPositionX(engine::RectTransform& t, float x);
    static void SetPositionY(engine::RectTransform& t, float y);
    static void SetPositionZ(engine::RectTransform& t, float z);
    static void SetLocalPositionX(engine::RectTransform& t, float x);
    static void SetLocalPositionY(engine::RectTransform& t, float y);
    static void SetLocalPositionZ(engine::RectTransform& t, float z);
    static void SetLocalScaleX(engine::RectTransform& t, float x);
    static void SetLocalScaleY(engine::RectTransform& t, float y);
    static void SetLocalScaleZ(engine::RectTransform& t, float z);
    static void SetAnchoredPositionX(engine::RectTransform& t, float x);
    static void SetAnchoredPositionY(engine::RectTransform& t, float y);

    // Breadth-first, `parent` itself first, inactive objects included; nullptr when none matches
    // or `parent` is null.
    static engine::GameObject* FindChildBFS(engine::GameObject* parent, const std::string& name);
    // Depth-first over the children only, each child before its own subtree: `parent` itself
    // is never the answer even when its name matches.
    static engine::GameObject* FindChildDFS(engine::GameObject* parent, const std::string& name);
};
