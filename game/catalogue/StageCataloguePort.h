// The puzzle core's view of NonogramMgr (Nonogram::IStageCatalogue), on the manager's own
// persistent object: current while it lives. The menus' selection must be made before a puzzle
// reads it; reading a stage or masterpiece that no menu selected is a programming error and
// throws std::logic_error.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Texture.h"
#include "nonogram/IStageCatalogue.h"

namespace Quillfen::Palomir {

class NonogramMgr;

class StageCataloguePort : public engine::Behaviour, public Nonogram::IStageCatalogue {
public:
    // `catalogue` is on the same object and outlives the port.
    explicit StageCataloguePort(NonogramMgr& catalogue);

    const Nonogram::StageInfo& ActiveStageInfo() const override;
    bool PlayHowTo() const override;
    bool PlayBigMap() const override;
    const Nonogram::BigStageInfo& ActiveBigStageInfo() const override;
    // An empty 5 x 5 picture, with a warning, when the tutorial's picture is missing.
    const engine::Texture& HowToTexture() const override;
    std::vector<engine::Color> GetNormalLogicColor(const Nonogram::StageInfo& stageInfo) override;
    void SetCompleteStage(const std::string& uniqueKey) override;
    void SaveCompleteData() override;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    NonogramMgr* catalogue;
    mutable std::shared_ptr<engine::Texture> emptyHowTo;
};

}  // namespace Quillfen::Palomir
