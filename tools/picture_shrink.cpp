// picture-shrink IN OUT: writes IN at half its width and height, each pixel the average of
// the four it replaces. scripts/tutorial-pictures uses it for the slides' photographs.
#include <cstdio>

#include "framework/io/Capture.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: picture-shrink IN.png OUT.png\n");
    return 2;
  }
  const std::optional<fw::Image> in = fw::load_image(argv[1]);
  if (!in || in->width < 2 || in->height < 2) {
    std::fprintf(stderr, "picture-shrink: cannot read %s\n", argv[1]);
    return 1;
  }
  fw::Image out(in->width / 2, in->height / 2);
  out.has_alpha = in->has_alpha;
  for (int y = 0; y < out.height; ++y)
    for (int x = 0; x < out.width; ++x)
      for (int c = 0; c < 4; ++c) {
        const int sum = in->pixel(2 * x, 2 * y)[c] + in->pixel(2 * x + 1, 2 * y)[c] +
                        in->pixel(2 * x, 2 * y + 1)[c] + in->pixel(2 * x + 1, 2 * y + 1)[c];
        out.pixel(x, y)[c] = static_cast<std::uint8_t>((sum + 2) / 4);
      }
  if (!fw::save_png(out, argv[2])) {
    std::fprintf(stderr, "picture-shrink: cannot write %s\n", argv[2]);
    return 1;
  }
  return 0;
}
