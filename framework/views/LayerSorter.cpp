/*
 * Turns a sprite's position into its sorting order at a limited rate. Awake caches the renderer,
 * Start sorts once and may then disable the component, and LateUpdate sorts again as the countdown
 * in _timeLeft allows. UpdateSorting takes one coordinate of SortingPoint and writes the order.
 */
#include "framework/views/LayerSorter.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Time.h"

void LayerSorter::Awake() {
    _renderer = gameObject()->GetComponent<engine::SpriteRenderer>();
    if (!_renderer)
        engine::Log::Warning("LayerSorter on \"" + gameObject()->name +
                             "\" has no sprite renderer");
}

void LayerSorter::Start() {
    UpdateSorting();
    if (_runOnlyOnce)
        SetEnabled(false);
}

void LayerSorter::LateUpdate() {
    UpdateSorting();
}

void LayerSorter::UpdateSorting() {
    // The countdown starts at 0, so the call from Start sorts without waiting, which the run-once
    // mode relies on.
    _timeLeft -= engine::Time::deltaTime();
    if (_timeLeft > 0)
        return;
    _timeLeft = _updateFrequency;
    engine::SpriteRenderer* renderer = _renderer.Get();
    if (renderer == nullptr)
        return;
    const engine::Vector2 point = SortingPoint(*renderer);
    const float coordinate = _sortingAxis == SortingAxis::X ? point.x : point.y;
    // With _offset 10, a coordinate of 2.5 gives -12.5, cut to -12, and so an order of -2.
    renderer->sortingOrder = _offset + static_cast<int>(coordinate * -5.0f);
}

engine::Vector2 LayerSorter::SortingPoint(const engine::SpriteRenderer& renderer) const {
    const engine::Rect bounds = renderer.bounds();
    const engine::Vector2 centre = bounds.center();
    switch (_sortingSelector) {
        case SortingOrigin::Pivot:
            return transform().position().xy();
        case SortingOrigin::Bottom:
            return {centre.x, bounds.yMin()};
        case SortingOrigin::Top:
            return {centre.x, bounds.yMax()};
        case SortingOrigin::Left:
            return {bounds.xMin(), centre.y};
        case SortingOrigin::Right:
            return {bounds.xMax(), centre.y};
    }
    // Reached for a selector value outside the enumerators.
    return centre;
}
