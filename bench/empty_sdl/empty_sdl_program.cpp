// The boot benchmark's baselines: the least an SDL program does to start, opening the video driver and leaving;
// with "--window", also a window and renderer made as the game's window makes them on the offscreen driver (1280 x
// 720, the software renderer on the driver's own framebuffer), so the share of the boot that is SDL's shows apart.
#include <SDL.h>

#include <string_view>

int main(int argc, char** argv) {
  if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
  if (argc > 1 && std::string_view(argv[1]) == "--window") {
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    SDL_Window* window = SDL_CreateWindow("baseline", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 1280, 720, 0);
    if (window == nullptr) return 1;
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    if (renderer == nullptr) return 1;
    SDL_RenderPresent(renderer);
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
  }
  SDL_Quit();
  return 0;
}
