// Functions of a library opened at run time with SDL_LoadObject, so the program does not load
// it (and everything it brings) before main.
#pragma once

#include <SDL.h>

#include <cstring>

namespace engine::SdlLibrary {

// Stores the address of `symbol` in `function`, null when the library lacks it; says whether it
// was found (SDL_GetError tells why not).
template <typename Function>
bool Find(void* library, Function& function, const char* symbol) {
    void* address = SDL_LoadFunction(library, symbol);
    // A data pointer cannot be cast to a function pointer in standard C++; its bytes can be copied.
    static_assert(sizeof function == sizeof address);
    std::memcpy(&function, &address, sizeof address);
    return address != nullptr;
}

}  // namespace engine::SdlLibrary
