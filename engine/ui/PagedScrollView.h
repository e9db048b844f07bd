// A scroll view whose content is a row (or column) of pages, the content's active children, and
// that always comes to rest with one page centred in the viewport. Letting go after a drag goes
// to the nearest page, or after a quick flick to the next page in the flick's direction; a drag
// that ends on the page it started from springs back without telling anyone. Dragged beyond the
// first or last page the content resists, and it glides back when let go. Every snap or jump,
// and every release that changes the page, raises onPageReleased with the new page.
// Pages are found from their placement, so the layout of the content decides where they are.
#pragma once

#include "engine/Event.h"
#include "engine/tween/Tween.h"
#include "engine/ui/ScrollRect.h"

namespace engine {

class PagedScrollView : public ScrollRect {
public:
    PagedScrollView();

    Event<int> onPageReleased;
    float snapDuration = 0.3f;
    // Drag speed, in viewport units per second, from which a release turns the page.
    float flickSpeed = 500;

    // Counts the shown pages, drops every listener of onPageReleased, and jumps to `startPage`
    // (clamped to the pages there are).
    void SetUp(int startPage);
    // Glides to the page (clamped) and raises onPageReleased.
    void SnapToPage(int page);
    // Moves to the page (clamped) at once and raises onPageReleased.
    void JumpToPage(int page);

    // The page it rests on, or is gliding to.
    int CurrentPage() const { return currentPage; }
    int PageCount() const { return pageCount; }
    bool IsSnapping() const { return snap && snap->IsActive(); }
    // The content position that centres the page in the viewport, as the layout is now.
    Vector2 PagePosition(int page) const;

    void OnBeginDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnEndDrag(PointerEventData& eventData) override;

protected:
    // The view rests where its last snap or jump left it; the content's own bounds do not matter.
    void LateUpdate() override {}
    void OnDisable() override;

private:
    int CountPages() const;
    int Clamp(int page) const;
    RectTransform* Page(int index) const;
    int NearestPage() const;
    void GlideTo(int page);
    void StopSnap();

    int currentPage = 0;
    int pageCount = 0;
    TweenPtr snap;
    Vector2 dragStartScreen;
    double dragStartTime = 0;
};

}  // namespace engine
