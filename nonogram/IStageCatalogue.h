// What the puzzle core needs of the stage catalogue, which belongs to the game layer above it:
// the stage being played, where its picture comes from, and the completion record. The game's
// catalogue implements it and makes itself current while it lives; the puzzle core only reads
// it while a puzzle is played.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/Math.h"
#include "engine/Texture.h"
#include "nonogram/BigStageInfo.h"
#include "nonogram/StageInfo.h"

namespace Quillfen::Nonogram {

class IStageCatalogue {
public:
    virtual ~IStageCatalogue();

    // The catalogue in use; throws std::logic_error when none is current, a programming error.
    static IStageCatalogue& Current();
    static bool HasCurrent() { return current != nullptr; }
    // Makes `catalogue` current (null: none). An implementation clears itself when it goes.
    static void SetCurrent(IStageCatalogue* catalogue) { current = catalogue; }

    virtual const StageInfo& ActiveStageInfo() const = 0;
    // The tutorial is being played; its picture is HowToTexture.
    virtual bool PlayHowTo() const = 0;
    // A masterpiece tile is being played; its picture is a block of ActiveBigStageInfo.
    virtual bool PlayBigMap() const = 0;
    virtual const BigStageInfo& ActiveBigStageInfo() const = 0;
    virtual const engine::Texture& HowToTexture() const = 0;
    // Every pixel of a normal stage's solution picture, bottom row first.
    virtual std::vector<engine::Color> GetNormalLogicColor(const StageInfo& stageInfo) = 0;

    virtual void SetCompleteStage(const std::string& uniqueKey) = 0;
    // Writes the completion record.
    virtual void SaveCompleteData() = 0;

private:
    static inline IStageCatalogue* current = nullptr;
};

}  // namespace Quillfen::Nonogram
