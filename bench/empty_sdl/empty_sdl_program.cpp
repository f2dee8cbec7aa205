// The boot benchmark's baseline: the least an SDL program does to start, opening the video driver and leaving.
#include <SDL.h>

int main(int, char**) {
  if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
  SDL_Quit();
  return 0;
}
