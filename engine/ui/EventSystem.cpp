/*
 * Turns a batch of pointer inputs into handler calls. Process lays out once, then takes the inputs
 * in order, each running to its end, handlers included, before the next is looked at. One record
 * per pointer carries press, drag and hover from event to event: Down fills it, Move updates it
 * and may turn the press into a drag, and Release clears the press and drag. The raycast walk
 * finds the object under the point and the handler lookups climb from there, so press, drag and
 * hover can belong to different ancestors of one hit.
 */
#include "engine/ui/EventSystem.h"

#include "engine/Behaviour.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/IBeginDragHandler.h"
#include "engine/ui/IDragHandler.h"
#include "engine/ui/IEndDragHandler.h"
#include "engine/ui/IPointerClickHandler.h"
#include "engine/ui/IPointerDownHandler.h"
#include "engine/ui/IPointerEnterHandler.h"
#include "engine/ui/IPointerExitHandler.h"
#include "engine/ui/IPointerUpHandler.h"
#include "engine/ui/RectMask2D.h"

namespace engine {

namespace {

// Walks the tree in reverse drawing order, so the first graphic hit is the one drawn on top.
GameObject* RaycastObject(GameObject* o, Vector2 point, bool blocked) {
    if (!o->activeInHierarchy() || o->IsDestroying())
        return nullptr;
    // Most objects have no mask, group or graphic, and a dynamic_cast that fails compares type
    // names; GetComponent remembers whether there is one (being destroyed, one does not count).
    if (o->GetComponent<RectMask2D>() != nullptr || o->GetComponent<CanvasGroup>() != nullptr) {
        // This object's groups are settled before its children and its own graphics are tested, so
        // they apply to both. Several groups on one object work in component order, each on the
        // result of the one before.
        for (auto& c : o->Components()) {
            if (auto* mask = dynamic_cast<RectMask2D*>(c.get())) {
                if (mask->isActiveAndEnabled() && !o->transform().WorldRect().Contains(point)) {
                    return nullptr;
                }
            } else if (auto* group = dynamic_cast<CanvasGroup*>(c.get())) {
                if (!group->isActiveAndEnabled())
                    continue;
                // With ignoreParentGroups the group's own flag replaces what came from above, so a
                // group inside a blocked subtree can take hits again. That is why a blocked walk
                // still goes on into the children.
                blocked = group->ignoreParentGroups ? !group->blocksRaycasts
                                                    : blocked || !group->blocksRaycasts;
            }
        }
    }
    for (size_t i = o->childCount(); i-- > 0;) {
        if (GameObject* hit = RaycastObject(o->GetChild(i), point, blocked))
            return hit;
    }
    if (blocked || o->GetComponent<Graphic>() == nullptr)
        return nullptr;
    auto& components = o->Components();
    // Later components draw over earlier ones on the same object, hence the backward walk here
    // too.
    for (auto it = components.rbegin(); it != components.rend(); ++it) {
        auto* g = dynamic_cast<Graphic*>(it->get());
        if (g && g->raycastTarget && g->isActiveAndEnabled() && g->IsRaycastLocationValid(point)) {
            return o;
        }
    }
    return nullptr;
}

GameObject* RaycastScene(const Scene& scene, Vector2 point) {
    for (size_t i = scene.rootCount(); i-- > 0;) {
        if (GameObject* hit = RaycastObject(scene.GetRoot(i), point, false))
            return hit;
    }
    return nullptr;
}

}  // namespace

GameObject* EventSystem::RaycastTop(Vector2 screenPoint) const {
    // The persistent scene draws after the active one, so it lies on top.
    Engine& engine = Engine::Current();
    if (GameObject* hit = RaycastScene(engine.PersistentScene(), screenPoint))
        return hit;
    return RaycastScene(engine.ActiveScene(), screenPoint);
}

bool EventSystem::IsPointerDown(int pointerId) const {
    for (const Pointer& p : pointers) {
        if (p.data.pointerId == pointerId)
            return p.down;
    }
    return false;
}

EventSystem::Pointer& EventSystem::Find(int pointerId) {
    for (Pointer& p : pointers) {
        if (p.data.pointerId == pointerId)
            return p;
    }
    // The list keeps its elements in place, so references to other records stay good when one is
    // added.
    Pointer& p = pointers.emplace_back();
    p.data.pointerId = pointerId;
    return p;
}

void EventSystem::Process(const std::vector<PointerInput>& inputs) {
    if (inputs.empty())
        return;
    // Handlers run inside this call, and one that calls back in would change records in the middle
    // of an event. The nested batch is dropped, not queued.
    if (processing) {
        Log::Warning("EventSystem::Process called from a pointer handler; ignored");
        return;
    }
    processing = true;
    // Hits must see this frame's placements, as drawing will.
    Engine::Current().ForceLayout();
    for (const PointerInput& in : inputs) {
        Pointer& p = Find(in.pointerId);
        switch (in.type) {
            case PointerInput::Type::Down:
                Down(p, in);
                break;
            case PointerInput::Type::Move:
                Move(p, in);
                break;
            case PointerInput::Type::Up:
            case PointerInput::Type::Cancel:
                // An up or cancel without a press on record reaches no handler.
                if (p.down) {
                    p.data.delta = in.position - p.data.position;
                    p.data.position = in.position;
                    p.data.pointerCurrentRaycast = RaycastTop(in.position);
                    Release(p, in.type == PointerInput::Type::Up);
                }
                break;
        }
    }
    // A lifted finger is gone; the mouse stays to hover.
    std::erase_if(pointers, [](const Pointer& p) {
        // A touch that moved without ever going down is dropped here as well, since Move gives it
        // no hover.
        return !p.down && p.data.pointerId != MOUSE_POINTER_ID && !p.hovered;
    });
    processing = false;
}

void EventSystem::Down(Pointer& p, const PointerInput& in) {
    // A second down without an up (a lost event) ends the first press.
    if (p.down)
        Release(p, false);
    PointerEventData& d = p.data;
    d.position = d.pressPosition = in.position;
    d.delta = {};
    d.button = in.button;
    d.dragging = false;
    d.eligibleForClick = true;
    d.useDragThreshold = true;
    GameObject* hit = RaycastTop(in.position);
    d.pointerCurrentRaycast = hit;
    Hover(p, hit);

    // A down handler wins even over a click handler closer to the hit. Release clicks only the
    // pressed object, so an object that takes the press this way must handle the click itself for
    // one to follow.
    GameObject* press = GetEventHandler<IPointerDownHandler>(hit);
    if (press == nullptr)
        press = GetEventHandler<IPointerClickHandler>(hit);
    // The old selection goes before OnPointerDown runs, so a selection made in that handler stays.
    if (selected && selected.Get() != press)
        selected = nullptr;
    d.pointerPress = press;
    d.pointerDrag = GetEventHandler<IDragHandler>(hit);
    // Set ahead of the handler, so IsPointerDown already answers true inside OnPointerDown.
    p.down = true;
    Execute<IPointerDownHandler>(press, [&](IPointerDownHandler& h) { h.OnPointerDown(d); });
}

void EventSystem::Move(Pointer& p, const PointerInput& in) {
    PointerEventData& d = p.data;
    d.delta = in.position - d.position;
    d.position = in.position;
    if (!p.down && d.pointerId != MOUSE_POINTER_ID)
        return;
    GameObject* hit = RaycastTop(in.position);
    d.pointerCurrentRaycast = hit;
    Hover(p, hit);
    if (!p.down || d.delta == Vector2{})
        return;

    // Nothing sets the flag again before the next down, so sliding off a button and back onto it
    // does not click.
    if (d.eligibleForClick && GetEventHandler<IPointerClickHandler>(hit) != d.pointerPress.Get()) {
        d.eligibleForClick = false;
    }
    GameObject* drag = d.pointerDrag.Get();
    if (drag == nullptr)
        return;
    if (!d.dragging) {
        const float moved = Vector2::Distance(d.position, d.pressPosition);
        // With the threshold at 10, a press at (100, 100) that reaches (106, 108) has moved
        // exactly 10 and starts the drag. From then on dragging is set and the distance no longer
        // matters.
        if (d.useDragThreshold && moved < dragThreshold)
            return;
        d.dragging = true;
        Execute<IBeginDragHandler>(drag, [&](IBeginDragHandler& h) { h.OnBeginDrag(d); });
        GameObject* press = d.pointerPress.Get();
        if (press != nullptr && press != drag) {
            Execute<IPointerUpHandler>(press, [&](IPointerUpHandler& h) { h.OnPointerUp(d); });
            d.eligibleForClick = false;
            // With the press forgotten, Release sends this object no second OnPointerUp.
            d.pointerPress = nullptr;
        }
    }
    // The target is read afresh, as OnBeginDrag has run since the earlier read.
    Execute<IDragHandler>(d.pointerDrag.Get(), [&](IDragHandler& h) { h.OnDrag(d); });
}

void EventSystem::Release(Pointer& p, bool click) {
    PointerEventData& d = p.data;
    // Cleared first, so IsPointerDown answers false in the up, click and end-drag handlers.
    p.down = false;
    GameObject* press = d.pointerPress.Get();
    Execute<IPointerUpHandler>(press, [&](IPointerUpHandler& h) { h.OnPointerUp(d); });
    if (click && d.eligibleForClick && press != nullptr &&
        GetEventHandler<IPointerClickHandler>(d.pointerCurrentRaycast.Get()) == press) {
        Execute<IPointerClickHandler>(press, [&](IPointerClickHandler& h) { h.OnPointerClick(d); });
    }
    // A press that never passed the threshold had no OnBeginDrag, so it gets no OnEndDrag either.
    if (d.dragging) {
        Execute<IEndDragHandler>(d.pointerDrag.Get(), [&](IEndDragHandler& h) { h.OnEndDrag(d); });
    }
    d.dragging = false;
    d.eligibleForClick = false;
    d.pointerPress = nullptr;
    d.pointerDrag = nullptr;
    if (d.pointerId != MOUSE_POINTER_ID)
        Hover(p, nullptr);
}

void EventSystem::Hover(Pointer& p, GameObject* hit) {
    // An object with only an exit handler can be hovered too; it is looked for only when no enter
    // handler lies at or above the hit.
    GameObject* now = GetEventHandler<IPointerEnterHandler>(hit);
    if (now == nullptr)
        now = GetEventHandler<IPointerExitHandler>(hit);
    GameObject* before = p.hovered.Get();
    // Moving between children of one handler object finds the same object again, so it sees no
    // exit and enter in between.
    if (now == before)
        return;
    p.hovered = now;
    Execute<IPointerExitHandler>(before, [&](IPointerExitHandler& h) { h.OnPointerExit(p.data); });
    Execute<IPointerEnterHandler>(now, [&](IPointerEnterHandler& h) { h.OnPointerEnter(p.data); });
}

}  // namespace engine
