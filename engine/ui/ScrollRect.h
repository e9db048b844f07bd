// A viewport over a larger content rectangle that the pointer drags. The content must be a child
// of the viewport; its anchored position is the scroll position. Dragged past its edges, the
// content follows with resistance and springs back when let go (Elastic), stops at the edges
// (Clamped) or goes anywhere (Unrestricted). With inertia it glides on after a release, slowing
// down. Only the enabled axes move.
#pragma once

#include <optional>

#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/ui/IBeginDragHandler.h"
#include "engine/ui/IDragHandler.h"
#include "engine/ui/IEndDragHandler.h"

namespace engine {

class ScrollRect : public Behaviour,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler {
public:
    enum class MovementType { Unrestricted, Elastic, Clamped };

    Weak<GameObject> content;
    // The visible window; this object when empty.
    Weak<GameObject> viewport;
    bool horizontal = true;
    bool vertical = true;
    MovementType movementType = MovementType::Elastic;
    float elasticity = 0.1f;  // seconds the spring back takes, roughly
    bool inertia = true;
    float decelerationRate = 0.135f;  // share of the speed kept after one second
    // Content units per second.
    Vector2 velocity;

    RectTransform* contentRect() const;
    RectTransform& viewportRect() const;
    bool dragging() const { return isDragging; }
    void StopMovement() { velocity = {}; }

    // How far the content must move to lie within its bounds if it first moved by `delta`
    // (viewport units); zero when it would be inside. A content smaller than the viewport is
    // held where its pivot puts it.
    Vector2 CalculateOffset(Vector2 delta) const;

    void OnBeginDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnEndDrag(PointerEventData& eventData) override;

protected:
    void LateUpdate() override;
    void OnDisable() override;
    // Moves the content on the enabled axes only.
    void SetContentAnchoredPosition(Vector2 position);
    // Where the drag puts the content before any edge resistance, or nothing if the pointer
    // cannot be mapped into the viewport.
    std::optional<Vector2> DraggedPosition(const PointerEventData& eventData) const;
    // How far content dragged `overStretch` past an edge shows, for a view of this size: less and
    // less the further it goes, and never more than the view size.
    static float RubberDelta(float overStretch, float viewSize);
    // Whether this drag event belongs to the drag the view follows.
    bool Follows(const PointerEventData& eventData) const {
        return isDragging && eventData.pointerId == dragPointer;
    }

private:
    // The content's rectangle and the viewport's, in the viewport's local units.
    Rect ContentBounds() const;

    Vector2 pointerStartLocal;
    Vector2 contentStartPosition;
    Vector2 previousPosition;
    int dragPointer = 0;
    bool isDragging = false;
};

}  // namespace engine
