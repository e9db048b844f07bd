// Orders a world sprite among its layer by where it stands: the lower (or further left) its
// sorting point, the later it draws, so pictures nearer the viewer's feet come in front.
// The order is _offset + the point's coordinate on the axis x -5, truncated toward zero.
// Re-sorts at most every `_updateFrequency` seconds, after the frame's other per-frame work.
#pragma once

#include "engine/Behaviour.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/SpriteRenderer.h"

class LayerSorter : public engine::Behaviour {
public:
    // Which point of the picture decides its order: the object's position, or the middle of
    // one edge of the renderer's bounds.
    enum class SortingOrigin { Pivot = 0, Bottom = 1, Top = 2, Left = 3, Right = 4 };
    enum class SortingAxis { X = 0, Y = 1 };

    int _offset = 0;
    // Sort once when started, then stop.
    bool _runOnlyOnce = false;
    SortingOrigin _sortingSelector = SortingOrigin::Pivot;
    SortingAxis _sortingAxis = SortingAxis::Y;

protected:
    void Awake() override;
    void Start() override;
    void LateUpdate() override;

private:
    void UpdateSorting();
    engine::Vector2 SortingPoint(const engine::SpriteRenderer& renderer) const;

    engine::Weak<engine::SpriteRenderer> _renderer;
    float _timeLeft = 0;
    float _updateFrequency = 0.1f;
};
