/*
 * Joins the language and country of each locale SDL lists into one name, in SDL's order, and frees
 * SDL's list once its strings have been copied.
 */
#include "engine/backend/sdl/SdlLocales.h"

#include <SDL.h>

namespace engine {

std::vector<std::string> SdlLocales::Names() {
    std::vector<std::string> names;
    SDL_Locale* locales = SDL_GetPreferredLocales();
    if (locales == nullptr)
        return names;
    for (const SDL_Locale* l = locales; l->language != nullptr; ++l) {
        std::string name = l->language;
        if (l->country != nullptr)
            name += std::string("_") + l->country;
        names.push_back(std::move(name));
    }
    SDL_free(locales);
    return names;
}

}  // namespace engine
