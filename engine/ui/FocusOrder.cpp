/*
 * Sorts rectangles into rows and moves the focus through them. Rows does the grouping for both
 * public methods: ReadingOrder joins its rows into one list, while Step uses that list for the
 * moves along it and the rows themselves for Up and Down. Nothing is kept between calls, so each
 * answer follows from the rectangles passed in.
 */
#include "engine/ui/FocusOrder.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// The rows of the reading order, each a list of indices from left to right.
std::vector<std::vector<size_t>> Rows(std::span<const Rect> rects) {
    std::vector<size_t> byTop(rects.size());
    for (size_t i = 0; i < rects.size(); ++i)
        byTop[i] = i;
    std::stable_sort(byTop.begin(), byTop.end(),
                     [&](size_t a, size_t b) { return rects[a].center().y > rects[b].center().y; });
    std::vector<std::vector<size_t>> rows;
    for (size_t i : byTop) {
        // At this point front() is the row's highest centre, because the rows are not yet sorted
        // across; sorting them earlier would change which button sets the limit. If that button
        // spans 500 to 600 in y, a centre at 520 joins its row and one at 490 starts a new one.
        if (rows.empty() || rects[i].center().y < rects[rows.back().front()].y)
            rows.emplace_back();
        rows.back().push_back(i);
    }
    for (auto& row : rows) {
        std::stable_sort(row.begin(), row.end(), [&](size_t a, size_t b) {
            return rects[a].center().x < rects[b].center().x;
        });
    }
    return rows;
}

}  // namespace

std::vector<size_t> FocusOrder::ReadingOrder(std::span<const Rect> rects) {
    std::vector<size_t> order;
    for (const auto& row : Rows(rects))
        order.insert(order.end(), row.begin(), row.end());
    return order;
}

size_t FocusOrder::Step(std::span<const Rect> rects, size_t from, Move move) {
    const auto rows = Rows(rects);
    if (move == Move::Down || move == Move::Up) {
        size_t rowOf = 0;
        for (size_t r = 0; r < rows.size(); ++r) {
            if (std::find(rows[r].begin(), rows[r].end(), from) != rows[r].end())
                rowOf = r;
        }
        if ((move == Move::Up && rowOf == 0) || (move == Move::Down && rowOf + 1 == rows.size()))
            return from;
        const auto& row = rows[move == Move::Up ? rowOf - 1 : rowOf + 1];
        const float x = rects[from].center().x;
        // The row is left to right, so of two as near the left one wins.
        return *std::min_element(row.begin(), row.end(), [&](size_t a, size_t b) {
            return std::abs(rects[a].center().x - x) < std::abs(rects[b].center().x - x);
        });
    }
    std::vector<size_t> order;
    for (const auto& row : rows)
        order.insert(order.end(), row.begin(), row.end());
    const size_t at = std::find(order.begin(), order.end(), from) - order.begin();
    const size_t count = order.size();
    switch (move) {
        case Move::Next:
            return order[(at + 1) % count];
        case Move::Previous:
            // Adding count first keeps the unsigned index from going below zero: from 0 of 5, (0 +
            // 5 - 1) % 5 gives 4.
            return order[(at + count - 1) % count];
        case Move::Right:
            // The list runs on across rows, so Right from the end of one row lands on the start of
            // the next.
            return at + 1 < count ? order[at + 1] : from;
        case Move::Left:
            return at > 0 ? order[at - 1] : from;
        default:
            return from;
    }
}

}  // namespace engine
