// The yardstick for the launch figure: the least a SDL2 game shows first — a window, one image
// and one line of text — drawn with the same libraries, then held until it is closed or its
// time is up.
//   bench_bare_window IMAGE FONT [SECONDS]
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: %s IMAGE FONT [SECONDS]\n", argv[0]);
    return 2;
  }
  const double seconds = argc > 3 ? std::atof(argv[3]) : 2.0;
  if (SDL_Init(SDL_INIT_VIDEO) != 0 || TTF_Init() != 0) return 1;
  SDL_Window* window = SDL_CreateWindow("bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 1280, 720, 0);
  SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, 0) : nullptr;
  if (!renderer) return 1;
  SDL_Texture* image = IMG_LoadTexture(renderer, argv[1]);
  TTF_Font* font = TTF_OpenFont(argv[2], 40);
  SDL_Texture* text = nullptr;
  SDL_Rect text_at{48, 640, 0, 0};
  if (font) {
    SDL_Surface* s =
        TTF_RenderUTF8_Blended(font, "A window, one image and one line", SDL_Color{255, 255, 255, 255});
    if (s) {
      text = SDL_CreateTextureFromSurface(renderer, s);
      text_at.w = s->w;
      text_at.h = s->h;
      SDL_FreeSurface(s);
    }
  }
  const Uint64 end = SDL_GetTicks64() + static_cast<Uint64>(seconds * 1000);
  bool running = true;
  while (running && SDL_GetTicks64() < end) {
    SDL_Event e;
    while (SDL_PollEvent(&e))
      if (e.type == SDL_QUIT) running = false;
    SDL_RenderClear(renderer);
    if (image) SDL_RenderCopy(renderer, image, nullptr, nullptr);
    if (text) SDL_RenderCopy(renderer, text, nullptr, &text_at);
    SDL_RenderPresent(renderer);
    SDL_Delay(16);
  }
  if (text) SDL_DestroyTexture(text);
  if (image) SDL_DestroyTexture(image);
  if (font) TTF_CloseFont(font);
  SDL_DestroyRenderer(renderer);
  SDL_DestroyWindow(window);
  TTF_Quit();
  SDL_Quit();
  return 0;
}
