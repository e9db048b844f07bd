// Functions of a library opened at run time with SDL_LoadObject, so the program does not load
// it (and everything it brings) before main. The web build has no loading at run time and links
// these libraries in: there the same calls hand out the linked functions.
#pragma once

#include <SDL.h>

#include <cstring>

namespace engine::SdlLibrary {

// The library, or null (SDL_GetError tells why); on the web a stand-in that is never null.
inline void* Open(const char* file) {
#ifdef __EMSCRIPTEN__
    static_cast<void>(file);
    static char linked;
    return &linked;
#else
    return SDL_LoadObject(file);
#endif
}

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

// Find for a function named in the code, which the web build takes from what it links.
#ifdef __EMSCRIPTEN__
#define SDL_LIBRARY_FIND(library, function, symbol) \
    (static_cast<void>(library), (function) = &::symbol, true)
#else
#define SDL_LIBRARY_FIND(library, function, symbol) \
    ::engine::SdlLibrary::Find(library, function, #symbol)
#endif
