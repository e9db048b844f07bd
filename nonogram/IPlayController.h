// What the game controller tells the play flow of the game layer: the puzzle was cleared (the
// flow plays the clear sound and moves to the completion screen) or failed (it plays the fail
// sound and opens the fail popup).
#pragma once

namespace Quillfen::Nonogram {

class IPlayController {
public:
    virtual ~IPlayController() = default;
    virtual void OnComplete() = 0;
    virtual void OnFail() = 0;
};

}  // namespace Quillfen::Nonogram
