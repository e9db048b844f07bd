// The pictograms the kit draws, each a 16 x 16 pixel-art mask tinted by its image's colour.
#pragma once

namespace Quillfen::Palomir {

enum class Icon {
    Back,
    Gear,
    Question,
    Pause,
    Undo,
    Redo,
    Hint,
    Heart,
    O,
    X,
    ArrowLeft,
    ArrowRight,
    ArrowUp,
    ArrowDown,
    Lock,
    Check,
    Close,
    List,
    Picture,
    Count
};

}  // namespace Quillfen::Palomir
