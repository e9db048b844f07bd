// perf-bare-window FONT: the least an SDL2 + SDL2_ttf program does to show a frame, as a yardstick
// for the game's launch, memory and idle figures. It goes the game's way where the game chose one
// (SDL's software renderer with no OpenGL behind the window, the window shown once it can be
// drawn, Xlib's compose table not read)
// and no further: it opens a 540 x 960 window, draws one line of text in the face at FONT,
// presents it, and sleeps in SDL_WaitEvent until the window is closed or the program gets
// SIGTERM or SIGINT.
#include <SDL.h>
#include <SDL_ttf.h>

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: perf-bare-window FONT\n");
        return 2;
    }
    // The game reads keys, never typed text, and so skips the locale's 6 000 compose sequences.
    setenv("XCOMPOSEFILE", "/dev/null", 0);
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (SDL_Init(SDL_INIT_VIDEO) != 0 || TTF_Init() != 0) {
        std::fprintf(stderr, "perf-bare-window: %s\n", SDL_GetError());
        return 1;
    }
    SDL_Window* window = SDL_CreateWindow("bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                          540, 960, SDL_WINDOW_HIDDEN);
    SDL_Renderer* renderer =
        window != nullptr ? SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE) : nullptr;
    TTF_Font* font = TTF_OpenFont(argv[1], 32);
    if (renderer == nullptr || font == nullptr) {
        std::fprintf(stderr, "perf-bare-window: %s\n", SDL_GetError());
        return 1;
    }
    SDL_ShowWindow(window);
    SDL_Surface* text = TTF_RenderUTF8_Blended(font, "Palomir", SDL_Color{40, 40, 40, 255});
    SDL_Texture* texture = text != nullptr ? SDL_CreateTextureFromSurface(renderer, text) : nullptr;
    SDL_SetRenderDrawColor(renderer, 245, 240, 230, 255);
    SDL_RenderClear(renderer);
    if (texture != nullptr) {
        const SDL_Rect where{(540 - text->w) / 2, (960 - text->h) / 2, text->w, text->h};
        SDL_RenderCopy(renderer, texture, nullptr, &where);
    }
    SDL_RenderPresent(renderer);
    // SDL turns SIGTERM and SIGINT into a quit event.
    for (SDL_Event event; SDL_WaitEvent(&event) != 0 && event.type != SDL_QUIT;) {
        if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_EXPOSED)
            SDL_RenderPresent(renderer);
    }
    SDL_DestroyTexture(texture);
    SDL_FreeSurface(text);
    TTF_CloseFont(font);
    TTF_Quit();
    SDL_Quit();
    return 0;
}
