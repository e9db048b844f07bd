/*
 * Paints the reveal as a coroutine over two queues: the current wave is drained while its
 * neighbours collect in the next one, then the target is applied, the routine waits, and the
 * queues swap. CheckValidity screens the seed and the neighbours before they are queued, so the
 * pixel index needs no further bounds test.
 */
#include "game/play/FloodFillColor.h"

#include <deque>
#include <string>
#include <utility>
#include <vector>

#include "engine/Log.h"

namespace Quillfen::Palomir {

engine::Routine FloodFillColor::FloodFillAnimation(std::shared_ptr<engine::Texture> colorTexture,
                                                   std::shared_ptr<engine::Texture> copyTexture,
                                                   int x, int y, float delay) {
    if (!colorTexture || !copyTexture)
        co_return;
    const int width = colorTexture->Width();
    const int height = colorTexture->Height();
    if (copyTexture->Width() != width || copyTexture->Height() != height) {
        engine::Log::Warning("flood fill: the colour picture is " + std::to_string(width) + " x " +
                             std::to_string(height) + " but the board is " +
                             std::to_string(copyTexture->Width()) + " x " +
                             std::to_string(copyTexture->Height()) + "; no reveal");
        co_return;
    }
    // One flag per pixel, row after row: in a picture 4 wide, (1, 2) is index 2 * 4 + 1 = 9. The
    // width is widened first so that the product is not formed in int.
    std::vector<bool> visited(static_cast<size_t>(width) * height, false);
    std::deque<Point> current;
    std::deque<Point> next;
    // A seed outside the picture leaves the queue empty, so nothing is painted or applied.
    if (CheckValidity(width, height, {x, y}))
        current.emplace_back(x, y);
    while (!current.empty()) {
        while (!current.empty()) {
            const Point point = current.front();
            current.pop_front();
            const size_t index = static_cast<size_t>(point.y) * width + point.x;
            // Two pixels of a wave can share a neighbour: from (0, 0), both (1, 0) and (0, 1)
            // queue (1, 1), and the second copy is dropped here.
            if (visited[index])
                continue;
            visited[index] = true;
            copyTexture->SetPixel(point.x, point.y, colorTexture->GetPixel32(point.x, point.y));
            // Neighbours go in even when visited; the test is made when they are taken out.
            for (const Point neighbour :
                 {Point(point.x + 1, point.y), Point(point.x - 1, point.y),
                  Point(point.x, point.y + 1), Point(point.x, point.y - 1)}) {
                if (CheckValidity(width, height, neighbour))
                    next.push_back(neighbour);
            }
        }
        copyTexture->Apply();
        co_await engine::WaitForSeconds(delay);
        std::swap(current, next);
    }
}

bool FloodFillColor::CheckValidity(int width, int height, Point point) {
    return point.x >= 0 && point.x < width && point.y >= 0 && point.y < height;
}

}  // namespace Quillfen::Palomir
