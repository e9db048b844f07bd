/*
 * Keeps the current catalogue from dangling: a destroyed one clears the pointer, and reading it
 * while null throws.
 */
#include "nonogram/IStageCatalogue.h"

#include <stdexcept>

namespace Quillfen::Nonogram {

IStageCatalogue::~IStageCatalogue() {
    // A catalogue that was already replaced leaves its successor in place.
    if (current == this)
        current = nullptr;
}

IStageCatalogue& IStageCatalogue::Current() {
    if (current == nullptr)
        throw std::logic_error("no stage catalogue is current: the puzzle needs one to play");
    return *current;
}

}  // namespace Quillfen::Nonogram
