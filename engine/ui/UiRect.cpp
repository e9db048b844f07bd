/*
 * Turns a few placement numbers into anchors, pivot, position and size. The named forms only fill
 * a value; the scene changes when ApplyTo copies it onto a rectangle or Create makes a child with
 * it.
 */
#include "engine/ui/UiRect.h"

#include "engine/GameObject.h"
#include "engine/RectTransform.h"

namespace engine {

UiRect UiRect::Center(Vector2 offset, Vector2 size) {
    UiRect r;
    r.position = offset;
    r.size = size;
    return r;
}

UiRect UiRect::Top(float x, float fromTop, Vector2 size) {
    UiRect r;
    r.anchorMin = r.anchorMax = r.pivot = {0.5f, 1};
    // Y grows upwards, so a distance below the top edge is negative.
    r.position = {x, -fromTop};
    r.size = size;
    return r;
}

UiRect UiRect::Bottom(float x, float fromBottom, Vector2 size) {
    UiRect r;
    r.anchorMin = r.anchorMax = r.pivot = {0.5f, 0};
    r.position = {x, fromBottom};
    r.size = size;
    return r;
}

UiRect UiRect::LowerLeft(Vector2 position, Vector2 size) {
    UiRect r;
    r.anchorMin = r.anchorMax = r.pivot = {0, 0};
    r.position = position;
    r.size = size;
    return r;
}

UiRect UiRect::Fill(float inset) {
    UiRect r;
    r.anchorMin = {0, 0};
    r.anchorMax = {1, 1};
    // With stretched anchors the size is added to the parent's: inset 10 gives -20, so a parent
    // 100 wide yields 80, centred.
    r.size = {-2 * inset, -2 * inset};
    return r;
}

void UiRect::ApplyTo(RectTransform& rect) const {
    rect.anchorMin = anchorMin;
    rect.anchorMax = anchorMax;
    rect.pivot = pivot;
    rect.anchoredPosition = position;
    rect.sizeDelta = size;
}

GameObject* UiRect::Create(std::string name, GameObject* parent) const {
    GameObject* object = GameObject::Create(std::move(name), parent);
    ApplyTo(object->transform());
    return object;
}

}  // namespace engine
