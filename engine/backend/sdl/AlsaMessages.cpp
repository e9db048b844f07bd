#include "engine/backend/sdl/AlsaMessages.h"

#include <SDL.h>

#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <string>

#include "engine/Log.h"
#include "engine/backend/sdl/SdlLibrary.h"

namespace engine {

namespace {

// The library SDL's ALSA audio opens; loading it again gives the same copy.
constexpr const char* ALSA_LIBRARY = "libasound.so.2";

// snd_lib_error_handler_t of alsa/error.h.
using ErrorHandler = void (*)(const char* file, int line, const char* function, int error,
                              const char* format, ...);
using SetErrorHandler = int (*)(ErrorHandler handler);

// Called by ALSA on whichever thread failed, as its own handler would print.
void ToLog(const char* file, int line, const char* function, int error, const char* format, ...) {
    char text[512];
    va_list args;
    va_start(args, format);
    std::vsnprintf(text, sizeof text, format, args);
    va_end(args);
    std::string message = std::string("ALSA: ") + text + " (" + (file != nullptr ? file : "?") +
                          ":" + std::to_string(line) + ", " +
                          (function != nullptr ? function : "?") + ")";
    if (error != 0)
        message += ": " + std::string(std::strerror(error < 0 ? -error : error));
    Log::Debug(message);
}

}  // namespace

bool AlsaMessages::ToDebugLog() {
    static const bool installed = [] {
        void* library = SDL_LoadObject(ALSA_LIBRARY);
        SetErrorHandler set = nullptr;
        if (library == nullptr || !SdlLibrary::Find(library, set, "snd_lib_error_set_handler"))
            return false;
        return set(&ToLog) == 0;
    }();
    return installed;
}

}  // namespace engine
