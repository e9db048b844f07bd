// Sends pointer input to the topmost raycast target under each pointer.
//
// For every pointer event it finds the topmost graphic under the pointer (the last drawn: reverse
// hierarchy order, later scenes over earlier ones), skipping inactive objects, disabled graphics,
// graphics with raycastTarget off, anything outside an enclosing RectMask2D and subtrees whose
// CanvasGroup does not block raycasts. Each event then goes to the first object up the hierarchy
// from the hit that has a component for it; every such component on that object receives it.
//
//   down   IPointerDownHandler (or, with none, the IPointerClickHandler) takes the press;
//          the IDragHandler above the hit takes any later drag.
//   move   once the pointer has moved dragThreshold pixels from where it went down (at once when
//          the down handler cleared useDragThreshold): IBeginDragHandler, then IDragHandler on
//          every move. A drag that goes to another object than the press cancels the press
//          (it gets its up, and no click), as a swipe over a button in a scroll view should.
//          A pointer that leaves the pressed object can no longer click it.
//   up     IPointerUpHandler of the pressed object, IPointerClickHandler if the pointer is still
//          over it, then IEndDragHandler. A cancel is an up without the click.
// Each touch id and the mouse are tracked on their own, so several fingers can press at once.
// Enter and exit follow the object under each pointer (the mouse hovers; a finger enters on down
// and exits on release).
#pragma once

#include <list>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Object.h"
#include "engine/ui/PointerEventData.h"

namespace engine {

class EventSystem {
public:
    // Screen pixels a press must move before its drag begins; a tap that wobbles a little stays a
    // tap. A down handler that needs every move (the board) clears useDragThreshold instead.
    float dragThreshold = 10;

    void Process(const std::vector<PointerInput>& pointers);
    // The raycast target under a screen point, or nullptr. Lays nothing out: call it after the
    // frame's layout (Engine::ForceLayout) when placements may have changed.
    GameObject* RaycastTop(Vector2 screenPoint) const;
    bool IsPointerDown(int pointerId) const;

    GameObject* currentSelectedGameObject() const { return selected.Get(); }
    void SetSelectedGameObject(GameObject* object) { selected = object; }

    // The first object at or above `object` with an active component implementing T.
    template <typename T>
    static GameObject* GetEventHandler(GameObject* object) {
        for (GameObject* o = object; o != nullptr; o = o->parent()) {
            if (HasHandler<T>(o))
                return o;
        }
        return nullptr;
    }

private:
    struct Pointer {
        PointerEventData data;
        bool down = false;
        Weak<GameObject> hovered;
    };

    template <typename T>
    static bool Receives(Component* c) {
        if (dynamic_cast<T*>(c) == nullptr || c->IsDestroying())
            return false;
        auto* b = dynamic_cast<Behaviour*>(c);
        return b == nullptr || b->isActiveAndEnabled();
    }
    template <typename T>
    static bool HasHandler(GameObject* o) {
        if (!o->activeInHierarchy() || o->IsDestroying())
            return false;
        for (auto& c : o->Components()) {
            if (Receives<T>(c.get()))
                return true;
        }
        return false;
    }
    // Calls `fn` on every component of `target` implementing T; handlers may add components, so
    // the list is walked by index.
    template <typename T, typename Fn>
    static void Execute(GameObject* target, Fn&& fn) {
        if (target == nullptr || !target->activeInHierarchy())
            return;
        for (size_t i = 0; i < target->Components().size(); ++i) {
            Component* c = target->Components()[i].get();
            if (Receives<T>(c))
                fn(*dynamic_cast<T*>(c));
        }
    }

    Pointer& Find(int pointerId);
    void Down(Pointer& p, const PointerInput& in);
    void Move(Pointer& p, const PointerInput& in);
    void Release(Pointer& p, bool click);
    void Hover(Pointer& p, GameObject* hit);

    // A list, so the record a handler was given stays where it is while other fingers come and
    // go: a handler may keep it for the length of the press and read the latest position.
    std::list<Pointer> pointers;
    Weak<GameObject> selected;
    bool processing = false;
};

}  // namespace engine
