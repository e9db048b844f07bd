/*
 * Forwards the puzzle's questions and completion calls to NonogramMgr and holds no selection of
 * its own. Awake makes the port the current catalogue, and OnDestroy withdraws it. The manager's
 * nullable pointers become references here, with an exception for an absent selection and an empty
 * picture for an unusable tutorial image.
 */
#include "game/catalogue/StageCataloguePort.h"

#include <stdexcept>

#include "engine/Log.h"
#include "game/catalogue/CatalogueFormat.h"
#include "game/catalogue/NonogramMgr.h"

namespace Quillfen::Palomir {

StageCataloguePort::StageCataloguePort(NonogramMgr& catalogue_) : catalogue(&catalogue_) {}

void StageCataloguePort::Awake() {
    SetCurrent(this);
}

void StageCataloguePort::OnDestroy() {
    // Another port may have become current since Awake; clearing only our own registration leaves
    // that one in place.
    if (HasCurrent() && &Current() == this)
        SetCurrent(nullptr);
}

const Nonogram::StageInfo& StageCataloguePort::ActiveStageInfo() const {
    const Nonogram::StageInfo* stage = catalogue->ActiveStageInfo();
    if (stage == nullptr)
        throw std::logic_error("no stage has been selected");
    return *stage;
}

bool StageCataloguePort::PlayHowTo() const {
    return catalogue->playHowTo;
}

bool StageCataloguePort::PlayBigMap() const {
    return catalogue->playBigMap;
}

const Nonogram::BigStageInfo& StageCataloguePort::ActiveBigStageInfo() const {
    const Nonogram::BigStageInfo* big = catalogue->ActiveBigStageInfo();
    if (big == nullptr)
        throw std::logic_error("no masterpiece has been selected");
    return *big;
}

const engine::Texture& StageCataloguePort::HowToTexture() const {
    std::shared_ptr<engine::Texture> texture = catalogue->HowToTexture();
    if (texture && texture->Width() == CatalogueFormat::HOW_TO_SIZE &&
        texture->Height() == CatalogueFormat::HOW_TO_SIZE)
        return *texture;
    // Made once and kept as a member: the method returns a reference, so the picture must outlive
    // the call, and the warning is logged on the first fallback only.
    if (!emptyHowTo) {
        engine::Log::Warning(
            "the tutorial's picture is missing or not 5 x 5; it plays an empty board");
        emptyHowTo = engine::Texture::Create(5, 5);
    }
    return *emptyHowTo;
}

std::vector<engine::Color> StageCataloguePort::GetNormalLogicColor(
    const Nonogram::StageInfo& stageInfo) {
    return catalogue->GetNormalLogicColor(stageInfo);
}

void StageCataloguePort::SetCompleteStage(const std::string& uniqueKey) {
    catalogue->SetCompleteStage(uniqueKey);
}

void StageCataloguePort::SaveCompleteData() {
    catalogue->SaveCompleteData();
}

}  // namespace Quillfen::Palomir
