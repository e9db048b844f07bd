// The cross marks over the board: one per crossed or wrong cell, taken from a pool, so marking
// and erasing crosses makes no new objects once ten are waiting. A normal cross follows the
// light or dark look through its DarkModeColor; a wrong mark stays red in both.
#pragma once

#include <functional>
#include <memory>
#include <unordered_map>

#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "framework/singletons/GameObjPool.h"

namespace Quillfen::Nonogram {

class GameController;

class CrossController : public engine::Behaviour {
public:
    struct CellHash {
        size_t operator()(engine::Vector2Int v) const {
            return std::hash<long long>()((static_cast<long long>(v.x) << 32) ^
                                          static_cast<unsigned>(v.y));
        }
    };

    GameController* gameController = nullptr;
    // Builds one cross under the given parent: an image anchored at the parent's lower-left
    // corner with pivot (0, 0), and a DarkModeColor for its colour.
    std::function<engine::GameObject*(engine::GameObject* parent)> crossTemplate;
    std::unique_ptr<GameObjPool> crossPool;
    std::unordered_map<engine::Vector2Int, engine::GameObject*, CellHash> dictionaryOfActiveCross;

    void Init();
    void AddCross(engine::Vector2Int index);
    void AddWrongCross(engine::Vector2Int index);
    void RemoveCross(engine::Vector2Int index);
    // Puts every cross shown over its cell again, at the game controller's cell size of now.
    void FitCrosses();

private:
    engine::GameObject* PlaceCross(engine::Vector2Int index);
    void Fit(engine::GameObject& cross, engine::Vector2Int index) const;
};

}  // namespace Quillfen::Nonogram
