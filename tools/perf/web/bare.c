/* The bare SDL2 program the web build's first frame is measured against: a window on the page's
   canvas, SDL's software renderer, one rectangle, presented from a main loop the browser drives.
   window.bareFirstFrame is the time from navigation to that first present. */
#include <SDL.h>
#include <emscripten.h>

static SDL_Renderer* renderer;

static void Frame(void) {
    SDL_SetRenderDrawColor(renderer, 246, 241, 231, 255);
    SDL_RenderClear(renderer);
    SDL_Rect box = {40, 40, 200, 120};
    SDL_SetRenderDrawColor(renderer, 79, 163, 165, 255);
    SDL_RenderFillRect(renderer, &box);
    SDL_RenderPresent(renderer);
    EM_ASM(if (!window.bareFirstFrame) window.bareFirstFrame = performance.now(););
}

int main(void) {
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (SDL_Init(SDL_INIT_VIDEO) != 0)
        return 1;
    SDL_Window* window = SDL_CreateWindow("bare", 0, 0, 1082, 2402, 0);
    renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    emscripten_set_main_loop(Frame, 0, 0);
    return 0;
}
