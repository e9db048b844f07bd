/*
 * Moves the content so that one page is centred, by jump, by tween or under the pointer.
 * PagePosition turns a page number into a content position, and the jumps, glides, drag limits and
 * nearest-page search all use it. Page numbers are clamped with pageCount, which is counted again
 * at a jump, a snap and the start of a drag. GlideTo sets currentPage as the glide begins and
 * raises no event; its callers decide whether to tell the listeners.
 */
#include "engine/ui/PagedScrollView.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/Engine.h"
#include "engine/tween/Tweens.h"

namespace engine {

PagedScrollView::PagedScrollView() {
    // A page view comes to rest on pages only; gliding on would fight the snap.
    inertia = false;
    // For a column of pages set vertical and clear horizontal, as the flick test looks at
    // horizontal first.
    vertical = false;
}

int PagedScrollView::CountPages() const {
    const RectTransform* c = contentRect();
    if (c == nullptr)
        return 0;
    int n = 0;
    const GameObject* o = c->gameObject();
    for (size_t i = 0; i < o->childCount(); ++i)
        n += o->GetChild(i)->activeSelf() ? 1 : 0;
    return n;
}

RectTransform* PagedScrollView::Page(int index) const {
    const RectTransform* c = contentRect();
    if (c == nullptr)
        return nullptr;
    const GameObject* o = c->gameObject();
    for (size_t i = 0; i < o->childCount(); ++i) {
        GameObject* child = o->GetChild(i);
        if (!child->activeSelf())
            continue;
        // Only shown children use up the index: with the second of three children hidden, index 1
        // finds the third.
        if (index-- == 0)
            return &child->transform();
    }
    return nullptr;
}

int PagedScrollView::Clamp(int page) const {
    // With no pages the upper bound would be -1, which std::clamp does not allow.
    return pageCount > 0 ? std::clamp(page, 0, pageCount - 1) : 0;
}

Vector2 PagedScrollView::PagePosition(int page) const {
    const RectTransform* c = contentRect();
    const RectTransform* p = Page(Clamp(page));
    if (c == nullptr)
        return {};
    if (p == nullptr)
        return c->anchoredPosition;
    const RectTransform& view = viewportRect();
    const auto pageCentre = view.ScreenPointToLocalPoint(p->WorldRect().center());
    if (!pageCentre)
        return c->anchoredPosition;
    // The distance still to go, in viewport units. A page centre at 300, a view centre at 0 and
    // the content at -100 give -100 - 300 = -400. The page moves with the content, so the answer
    // is the same from wherever the content is now.
    const Vector2 shift = view.rect().center() - *pageCentre;
    Vector2 target = c->anchoredPosition;
    if (horizontal)
        target.x += shift.x;
    if (vertical)
        target.y += shift.y;
    return target;
}

int PagedScrollView::NearestPage() const {
    const RectTransform* c = contentRect();
    if (c == nullptr)
        return 0;
    int best = currentPage;
    float bestDistance = std::numeric_limits<float>::max();
    for (int i = 0; i < pageCount; ++i) {
        const float d = Vector2::Distance(PagePosition(i), c->anchoredPosition);
        // On a tie the lower page stays; with no pages the result is currentPage.
        if (d < bestDistance) {
            bestDistance = d;
            best = i;
        }
    }
    return best;
}

void PagedScrollView::StopSnap() {
    if (snap)
        snap->Kill();
    snap.reset();
}

void PagedScrollView::SetUp(int startPage) {
    // Cleared before the jump below raises the event, so listeners must be added after SetUp and
    // do not hear of the start page.
    onPageReleased.Clear();
    // Pages shown this frame are not laid out yet.
    Engine::Current().ForceLayout();
    pageCount = CountPages();
    JumpToPage(startPage);
}

void PagedScrollView::JumpToPage(int page) {
    StopSnap();
    StopMovement();
    pageCount = CountPages();
    currentPage = Clamp(page);
    SetContentAnchoredPosition(PagePosition(currentPage));
    // Raised last, so listeners already find the new page and position.
    onPageReleased.Invoke(currentPage);
}

void PagedScrollView::SnapToPage(int page) {
    pageCount = CountPages();
    GlideTo(Clamp(page));
    // Raised as the glide starts, not when it arrives, and also when the page was already current.
    onPageReleased.Invoke(currentPage);
}

void PagedScrollView::GlideTo(int page) {
    // An old tween left running would pull the content against the new one.
    StopSnap();
    StopMovement();
    currentPage = page;
    RectTransform* c = contentRect();
    if (c == nullptr)
        return;
    snap = Tweens::AnchorPos(*c, PagePosition(page), snapDuration);
    snap->SetUpdate(true);
}

void PagedScrollView::OnBeginDrag(PointerEventData& eventData) {
    ScrollRect::OnBeginDrag(eventData);
    if (!Follows(eventData))
        return;
    StopSnap();
    pageCount = CountPages();
    // From the press, so that a flick too short to reach the drag threshold still counts.
    dragStartScreen = eventData.pressPosition;
    dragStartTime = Engine::Current().clock.unscaledTime;
}

void PagedScrollView::OnDrag(PointerEventData& eventData) {
    if (!Follows(eventData))
        return;
    const auto dragged = DraggedPosition(eventData);
    if (!dragged)
        return;
    Vector2 position = *dragged;
    if (pageCount > 0) {
        const Vector2 first = PagePosition(0), last = PagePosition(pageCount - 1);
        const Vector2 viewSize = viewportRect().size();
        const auto resist = [](float p, float a, float b, float view) {
            // In a row, later pages need smaller content positions, so the first page is usually
            // the upper end; min and max accept either order. On an axis switched off both ends
            // are the content's present position.
            const float lo = std::min(a, b), hi = std::max(a, b);
            if (p > hi)
                return hi + RubberDelta(p - hi, view);
            if (p < lo)
                return lo + RubberDelta(p - lo, view);
            return p;
        };
        position.x = resist(position.x, first.x, last.x, viewSize.x);
        position.y = resist(position.y, first.y, last.y, viewSize.y);
    }
    SetContentAnchoredPosition(position);
}

void PagedScrollView::OnEndDrag(PointerEventData& eventData) {
    if (!Follows(eventData))
        return;
    ScrollRect::OnEndDrag(eventData);
    const double elapsed = Engine::Current().clock.unscaledTime - dragStartTime;
    const Vector2 moved = eventData.position - dragStartScreen;
    // Screen pixels into viewport units, so the flick speed does not depend on the screen.
    const Vector2 scale = viewportRect().lossyScale();
    const float along = horizontal ? (scale.x != 0 ? moved.x / scale.x : 0)
                                   : (scale.y != 0 ? moved.y / scale.y : 0);
    // The floor of 1/60 second avoids dividing by zero: 30 units in no time count as 1800 per
    // second.
    const float speed = along / static_cast<float>(std::max(elapsed, 1.0 / 60));
    int target = NearestPage();
    // A flick counts only if the drag has not already reached another page, so one gesture does
    // not add a page on top. From page 2, 40 units to the left in 0.05 seconds is 800 per second,
    // above the default 500, and leads to page 3. On the last page the clamp gives the same page
    // and the view springs back.
    if (target == currentPage && std::abs(speed) >= flickSpeed) {
        // Content dragged left (or up) brings the next page in.
        const bool forward = horizontal ? along < 0 : along > 0;
        target = Clamp(currentPage + (forward ? 1 : -1));
    }
    // Compared before GlideTo overwrites currentPage.
    const bool changed = target != currentPage;
    GlideTo(target);
    if (changed)
        onPageReleased.Invoke(currentPage);
}

void PagedScrollView::OnDisable() {
    ScrollRect::OnDisable();
    // Completed, not killed as in StopSnap, so the view is not left between two pages while
    // disabled.
    if (IsSnapping())
        snap->Complete();
    snap.reset();
}

}  // namespace engine
