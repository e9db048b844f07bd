// Directions on the board as bit flags. A drag runs in exactly one of Left, Right, Down (towards
// row 0, the bottom) and Up; the input hub combines flags to say on which sides of the board a
// point lies, so beyond a corner a point is, say, Left | Up.
#pragma once

namespace Quillfen::Nonogram {

enum class Direction : int {
    None = 0,
    Left = 1,
    Right = 2,
    Down = 4,
    Up = 8,
    All = 2147483647,
};

constexpr Direction operator|(Direction a, Direction b) {
    return static_cast<Direction>(static_cast<int>(a) | static_cast<int>(b));
}
constexpr Direction& operator|=(Direction& a, Direction b) {
    return a = a | b;
}
// Whether `flags` holds any of the flags of `test`.
constexpr bool HasAny(Direction flags, Direction test) {
    return (static_cast<int>(flags) & static_cast<int>(test)) != 0;
}

}  // namespace Quillfen::Nonogram
