// The mark that drags and pad presses apply: O fills, X crosses.
#pragma once

namespace Quillfen::Nonogram {

enum class MarkType : int { None = 0, O = 1, X = 2 };

}  // namespace Quillfen::Nonogram
