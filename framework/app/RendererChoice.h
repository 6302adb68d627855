// Which SDL renderer the window gets. A real GPU gets the accelerated (OpenGL) renderer;
// without one, SDL's software renderer is several times cheaper than OpenGL emulated on the
// CPU (llvmpipe and friends), both in memory and in time per frame.
// PREFIX_RENDERER=software|accelerated (the identity's prefix) overrides the choice.
#pragma once

#include <string_view>

namespace fw {

enum class RendererKind { Software, Accelerated };

class RendererChoice {
 public:
  struct Facts {
    const char* override_env = nullptr;  // PREFIX_RENDERER
    const char* video_driver = nullptr;  // SDL's current video driver ("x11", "offscreen", ...)
    bool gpu_device = false;             // a DRM render node or a vendor GPU device exists
    bool gl_forced_software = false;     // LIBGL_ALWAYS_SOFTWARE is set
  };

  // The renderer to try first.
  static RendererKind decide(const Facts& facts);
  // The same from the running system (environment and /dev).
  static RendererKind decide_here(const char* video_driver);
  // True for an OpenGL renderer string that names a CPU rasteriser (llvmpipe, softpipe,
  // swrast, ...), or for none at all.
  static bool is_software_gl(std::string_view gl_renderer);
};

}  // namespace fw
