/*
 * Moves two pictures left each frame and wraps them round to form an endless strip. Play comes
 * first: it measures width, places the pair and sets isPlaying, without which Update returns at
 * once. Both methods check that the two weak references are alive before using them.
 */
#include "framework/views/ScrollingImage.h"

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Time.h"

namespace Quillfen {

void ScrollingImage::Awake() {
    if (playOnCreate)
        Play();
}

void ScrollingImage::Play() {
    engine::GameObject* first = transfromsToScroll[0].Get();
    engine::GameObject* second = transfromsToScroll[1].Get();
    if (first == nullptr || second == nullptr) {
        engine::Log::Warning("ScrollingImage on \"" + gameObject()->name +
                             "\" needs two pictures to scroll");
        return;
    }
    isPlaying = true;
    engine::RectTransform& a = first->transform();
    engine::RectTransform& b = second->transform();
    width = a.size().x * a.localScale.x;
    a.anchoredPosition = {0, 0};
    b.anchoredPosition = {width, b.anchoredPosition.y};
}

void ScrollingImage::Update() {
    if (!isPlaying)
        return;
    engine::GameObject* second = transfromsToScroll[1].Get();
    if (second == nullptr || !transfromsToScroll[0])
        return;
    engine::Engine::Current().RequestFrame();
    const float step = moveSpeed * engine::Time::deltaTime();
    for (auto& picture : transfromsToScroll) {
        engine::RectTransform& t = picture->transform();
        float x = t.anchoredPosition.x - step;
        // With width 300, a picture that reaches -302 goes to 298. Adding two widths instead of
        // assigning a fixed place keeps the overshoot, so the pair stays one width apart.
        if (x <= -width)
            x += 2 * width;
        t.anchoredPosition = {x, second->transform().anchoredPosition.y};
    }
}

}  // namespace Quillfen
