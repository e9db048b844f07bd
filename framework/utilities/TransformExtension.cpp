/*
 * Changes single coordinates of a rectangle's placement and finds objects by name. Positions that
 * have a setter are read whole, changed in a copy and handed back; the other values are fields
 * written in place. The two searches can give different answers when a name occurs more than once.
 */
#include "framework/utilities/TransformExtension.h"

void TransformExtension::SetPositionX(engine::RectTransform& t, float x) {
    engine::Vector3 p = t.position();
    p.x = x;
    // The change to p reaches the rectangle only through this call, since p is a copy.
    t.SetPosition(p);
}

void TransformExtension::SetPositionY(engine::RectTransform& t, float y) {
    engine::Vector3 p = t.position();
    p.y = y;
    t.SetPosition(p);
}

void TransformExtension::SetPositionZ(engine::RectTransform& t, float z) {
    engine::Vector3 p = t.position();
    p.z = z;
    t.SetPosition(p);
}

void TransformExtension::SetLocalPositionX(engine::RectTransform& t, float x) {
    engine::Vector3 p = t.localPosition();
    p.x = x;
    t.SetLocalPosition(p);
}

void TransformExtension::SetLocalPositionY(engine::RectTransform& t, float y) {
    engine::Vector3 p = t.localPosition();
    p.y = y;
    t.SetLocalPosition(p);
}

void TransformExtension::SetLocalPositionZ(engine::RectTransform& t, float z) {
    // Local z is a field of its own, so no read and write-back of the whole position is needed,
    // unlike for x and y.
    t.localZ = z;
}

void TransformExtension::SetLocalScaleX(engine::RectTransform& t, float x) {
    t.localScale.x = x;
}

void TransformExtension::SetLocalScaleY(engine::RectTransform& t, float y) {
    t.localScale.y = y;
}

void TransformExtension::SetLocalScaleZ(engine::RectTransform& t, float z) {
    t.localScale.z = z;
}

void TransformExtension::SetAnchoredPositionX(engine::RectTransform& t, float x) {
    t.anchoredPosition.x = x;
}

void TransformExtension::SetAnchoredPositionY(engine::RectTransform& t, float y) {
    t.anchoredPosition.y = y;
}

engine::GameObject* TransformExtension::FindChildBFS(engine::GameObject* parent,
                                                     const std::string& name) {
    return parent != nullptr ? parent->FindInChildren(name) : nullptr;
}

// Each branch is searched to its end before the next: if the first child A holds an X and the
// second child is itself named X, the one under A is returned, where a breadth-first search would
// return the second child. The recursion goes as deep as the hierarchy.
engine::GameObject* TransformExtension::FindChildDFS(engine::GameObject* parent,
                                                     const std::string& name) {
    if (parent == nullptr)
        return nullptr;
    for (size_t i = 0; i < parent->childCount(); ++i) {
        engine::GameObject* child = parent->GetChild(i);
        if (child->name == name)
            return child;
        if (engine::GameObject* found = FindChildDFS(child, name))
            return found;
    }
    return nullptr;
}
