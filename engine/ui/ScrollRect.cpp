/*
 * Turns pointer drags into movement of the content's anchored position, and keeps it moving after
 * release. A drag records its start, and each later event places the content from that start,
 * corrected by CalculateOffset for the edges. LateUpdate does the rest once per frame: it measures
 * velocity while a drag runs, and afterwards uses that velocity to glide, spring back or stop.
 * Both paths write through SetContentAnchoredPosition, so a disabled axis stays put.
 */
#include "engine/ui/ScrollRect.h"

#include <cmath>

#include "engine/Engine.h"

namespace engine {

namespace {
// A critically damped spring towards `target`; `speed` carries over between frames.
float SmoothDamp(float current, float target, float& speed, float smoothTime, float dt) {
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2 / smoothTime;
    const float x = omega * dt;
    const float exp = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target;
    const float temp = (speed + omega * change) * dt;
    speed = (speed - omega * temp) * exp;
    float result = target + (change + temp) * exp;
    // Do not overshoot the target.
    if ((target - current > 0) == (result > target)) {
        result = target;
        speed = 0;
    }
    return result;
}
}  // namespace

// The sign follows `overStretch`. For 100 units past the edge of a 200 unit view, 100 * 0.55 / 200
// is 0.275, and (1 - 1 / 1.275) * 200 shows about 43 units.
float ScrollRect::RubberDelta(float overStretch, float viewSize) {
    if (viewSize <= 0)
        return 0;
    return (1 - 1 / (std::abs(overStretch) * 0.55f / viewSize + 1)) * viewSize *
           (overStretch < 0 ? -1.0f : 1.0f);
}

RectTransform* ScrollRect::contentRect() const {
    GameObject* c = content.Get();
    return c ? &c->transform() : nullptr;
}

RectTransform& ScrollRect::viewportRect() const {
    GameObject* v = viewport.Get();
    return v ? v->transform() : transform();
}

Rect ScrollRect::ContentBounds() const {
    const RectTransform* c = contentRect();
    if (c == nullptr)
        return {};
    // Two opposite corners are mapped into the viewport's local space, so the result can be
    // compared directly with the viewport's own rect().
    const Rect world = c->WorldRect();
    const RectTransform& view = viewportRect();
    const auto a = view.ScreenPointToLocalPoint(world.position());
    const auto b = view.ScreenPointToLocalPoint({world.xMax(), world.yMax()});
    if (!a || !b)
        return {};
    return {a->x, a->y, b->x - a->x, b->y - a->y};
}

Vector2 ScrollRect::CalculateOffset(Vector2 delta) const {
    const RectTransform* c = contentRect();
    if (c == nullptr || movementType == MovementType::Unrestricted)
        return {};
    const Rect view = viewportRect().rect();
    Rect bounds = ContentBounds();
    // Too small a content counts as view-sized, placed by its pivot.
    if (bounds.width < view.width) {
        bounds.x -= (view.width - bounds.width) * c->pivot.x;
        bounds.width = view.width;
    }
    if (bounds.height < view.height) {
        bounds.y -= (view.height - bounds.height) * c->pivot.y;
        bounds.height = view.height;
    }
    Vector2 offset;
    // The bounds are at least view-sized here, so a gap can open on one side only. Content from
    // -50 to 250 in a view from 0 to 200, moved by 80, starts at 30 and gets the offset -30.
    const auto axisOffset = [](float min, float max, float viewMin, float viewMax) {
        if (min > viewMin)
            return viewMin - min;
        if (max < viewMax)
            return viewMax - max;
        return 0.0f;
    };
    if (horizontal) {
        offset.x =
            axisOffset(bounds.xMin() + delta.x, bounds.xMax() + delta.x, view.xMin(), view.xMax());
    }
    if (vertical) {
        offset.y =
            axisOffset(bounds.yMin() + delta.y, bounds.yMax() + delta.y, view.yMin(), view.yMax());
    }
    return offset;
}

void ScrollRect::SetContentAnchoredPosition(Vector2 position) {
    RectTransform* c = contentRect();
    if (c == nullptr)
        return;
    if (!horizontal)
        position.x = c->anchoredPosition.x;
    if (!vertical)
        position.y = c->anchoredPosition.y;
    c->anchoredPosition = position;
}

void ScrollRect::OnBeginDrag(PointerEventData& eventData) {
    // A second pointer cannot take over a drag that is already running.
    if (eventData.button != PointerButton::Left || isDragging || contentRect() == nullptr)
        return;
    const auto local = viewportRect().ScreenPointToLocalPoint(eventData.position);
    if (!local)
        return;
    isDragging = true;
    dragPointer = eventData.pointerId;
    // Catching gliding content stops it, so the old speed does not mix into the new drag.
    velocity = {};
    pointerStartLocal = *local;
    contentStartPosition = contentRect()->anchoredPosition;
}

// Measured from the start of the drag rather than the last event, so edge resistance does not add
// up and the content returns exactly when the pointer does.
std::optional<Vector2> ScrollRect::DraggedPosition(const PointerEventData& eventData) const {
    const auto local = viewportRect().ScreenPointToLocalPoint(eventData.position);
    if (!local)
        return std::nullopt;
    return contentStartPosition + (*local - pointerStartLocal);
}

void ScrollRect::OnDrag(PointerEventData& eventData) {
    if (!Follows(eventData))
        return;
    const auto dragged = DraggedPosition(eventData);
    RectTransform* c = contentRect();
    if (!dragged || c == nullptr)
        return;
    Vector2 position = *dragged;
    // CalculateOffset expects a movement from where the content is now, not an absolute position.
    const Vector2 offset = CalculateOffset(position - c->anchoredPosition);
    position += offset;
    // Adding the offset has put the content at the edge. Subtracting the damped offset lets it out
    // again: 100 units too far in a 200 unit view gives the offset -100, and the content shows
    // about 43 units past the edge.
    if (movementType == MovementType::Elastic) {
        const Vector2 viewSize = viewportRect().size();
        if (offset.x != 0)
            position.x -= RubberDelta(offset.x, viewSize.x);
        if (offset.y != 0)
            position.y -= RubberDelta(offset.y, viewSize.y);
    }
    SetContentAnchoredPosition(position);
}

void ScrollRect::OnEndDrag(PointerEventData& eventData) {
    // The velocity is kept, as LateUpdate glides on with it.
    if (Follows(eventData))
        isDragging = false;
}

void ScrollRect::OnDisable() {
    isDragging = false;
    velocity = {};
}

void ScrollRect::LateUpdate() {
    RectTransform* c = contentRect();
    if (c == nullptr)
        return;
    // Unscaled time keeps scrolling independent of the game's time scale. The check below also
    // protects the division by `dt` further down.
    const float dt = Engine::Current().clock.unscaledDeltaTime;
    if (dt <= 0)
        return;
    const Vector2 offset = CalculateOffset({});
    if (!isDragging && (offset != Vector2{} || velocity != Vector2{})) {
        Engine::Current().RequestFrame();
        Vector2 position = c->anchoredPosition;
        float* pos[2] = {&position.x, &position.y};
        float* speed[2] = {&velocity.x, &velocity.y};
        const float off[2] = {offset.x, offset.y};
        for (int axis = 0; axis < 2; ++axis) {
            // The spring takes over an axis only while it is out of bounds, starting with the
            // glide's speed, so a fast glide can run past the edge before it is pulled back.
            if (movementType == MovementType::Elastic && off[axis] != 0) {
                const float target = *pos[axis] + off[axis];
                *pos[axis] = SmoothDamp(*pos[axis], target, *speed[axis], elasticity, dt);
                // Close enough is there: a spring never quite arrives, and the view stays idle.
                if (std::abs(target - *pos[axis]) < 0.01f) {
                    *pos[axis] = target;
                    *speed[axis] = 0;
                }
            } else if (inertia) {
                *speed[axis] *= std::pow(decelerationRate, dt);
                if (std::abs(*speed[axis]) < 1)
                    *speed[axis] = 0;
                *pos[axis] += *speed[axis] * dt;
            } else {
                *speed[axis] = 0;
            }
        }
        // The glide above may have crossed an edge, so the new position is checked before it is
        // written.
        if (movementType == MovementType::Clamped) {
            const Vector2 back = CalculateOffset(position - c->anchoredPosition);
            position += back;
            // Stopped by an edge, the glide ends there.
            if (back.x != 0)
                velocity.x = 0;
            if (back.y != 0)
                velocity.y = 0;
        }
        SetContentAnchoredPosition(position);
    }
    if (isDragging && inertia) {
        const Vector2 moved = (c->anchoredPosition - previousPosition) / dt;
        // Blending evens out jerky pointer movement: a frame of 0.02 seconds takes one fifth of
        // the newly measured speed, and one of 0.1 seconds or longer takes all of it.
        velocity = Vector2::Lerp(velocity, moved, std::min(1.0f, dt * 10));
    }
    // Updated outside drags too, so the first frame of a drag measures only its own movement.
    previousPosition = c->anchoredPosition;
}

}  // namespace engine
