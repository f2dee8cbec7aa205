// The boot benchmark's baselines: the least an SDL program does to start, opening the video driver and leaving;
// with "--window", also the game's window and renderer (1280 x 720, a vsync renderer asked first), so the share
// of the boot that is SDL's own shows apart from the game's.
#include <SDL.h>

#include <string_view>

int main(int argc, char** argv) {
  if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
  if (argc > 1 && std::string_view(argv[1]) == "--window") {
    SDL_Window* window = SDL_CreateWindow("baseline", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 1280, 720, 0);
    if (window == nullptr) return 1;
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_PRESENTVSYNC);
    if (renderer == nullptr) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    if (renderer == nullptr) return 1;
    SDL_RenderPresent(renderer);
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
  }
  SDL_Quit();
  return 0;
}
