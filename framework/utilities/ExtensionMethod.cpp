/*
 * Clamps points to rectangles and works out the area an orthographic camera shows.
 */
#include "framework/utilities/ExtensionMethod.h"

#include <algorithm>

#include "engine/Engine.h"

engine::Vector2 ExtensionMethod::ClampPoint(const engine::Rect& rect, engine::Vector2 point) {
    // std::clamp requires low <= high, so the edges are sorted first: with edges 5 and 2, x = 7
    // becomes 5.
    return {
        std::clamp(point.x, std::min(rect.xMin(), rect.xMax()), std::max(rect.xMin(), rect.xMax())),
        std::clamp(point.y, std::min(rect.yMin(), rect.yMax()),
                   std::max(rect.yMin(), rect.yMax()))};
}

engine::Rect ExtensionMethod::OrthographicBounds(const engine::Camera& camera) {
    const engine::Vector2Int screen = engine::Engine::Current().screenSize;
    // orthographicSize is half the height: size 5 on a 1920 x 1080 screen gives 10 by about 17.8.
    // A screen height of 0 gives width 0 instead of a division by zero.
    const float height = 2 * camera.orthographicSize;
    const float width =
        screen.y > 0 ? static_cast<float>(screen.x) / static_cast<float>(screen.y) * height : 0;
    const engine::Vector3 centre = camera.position();
    return {centre.x - width / 2, centre.y - height / 2, width, height};
}
