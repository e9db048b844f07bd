// One tile of a masterpiece page: a cover over the tile's part of the picture, marked "?" while
// untouched and "!" while a board is saved for it, and cleared once the tile is solved. Pressing
// it tells the page through buttonClickAction; the page decides what the press does.
#pragma once

#include <functional>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/darkmode/DarkModeBehaviour.h"
#include "framework/views/ImageSwap.h"
#include "game/ui/Theme.h"
#include "nonogram/StageInfo.h"

namespace Quillfen::Palomir {

class BigStageButton : public DarkModeBehaviour {
public:
    engine::Image* questionImage = nullptr;
    // May sit on a face of its own above questionImage; that face is hidden with the mark.
    ImageSwap* questionImageSwap = nullptr;
    engine::Text* questionText = nullptr;
    // The marks "?" and "!", and the cover, in each look.
    ThemeColor basicColor = Theme::INK_SOFT;
    ThemeColor saveColor = Theme::ACCENT;
    ThemeColor coverColor = Theme::SECONDARY;
    // Empty until SetUp.
    Nonogram::StageInfo stageInfo{"", 0, 0, Nonogram::StageInfo::SizeType::Five};
    std::function<void(BigStageButton&)> buttonClickAction;

    // The mark, its colour and the cover's look follow `isSaved`; `isCompleted` only hides the
    // mark and makes the cover transparent.
    void SetUp(const Nonogram::StageInfo& tile, bool isCompleted, bool isSaved);
    void OnButtonClick();

    // Recolours the cover and the mark; the cover keeps its transparency.
    void DarkModeChanged(bool darkMode) override;

protected:
    void Start() override;

private:
    bool saved = false;
};

}  // namespace Quillfen::Palomir
