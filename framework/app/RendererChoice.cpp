/*
 * Chooses a renderer by fixed precedence: a recognised override, then a video driver without a
 * display, then the signs of a GPU. `decide` works only on the facts it is given, and
 * `decide_here` collects them from the running system. `is_software_gl` is for afterwards, when a
 * live OpenGL context can name a CPU rasteriser that those facts did not reveal.
 */
#include "framework/app/RendererChoice.h"

#include <cstdlib>
#include <filesystem>
#include <string>

#include "framework/core/AppIdentity.h"
#include "framework/core/Log.h"

namespace fw {

namespace {
std::string lower(std::string_view s) {
  std::string out(s);
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

bool gpu_device_present() {
  std::error_code ec;
  // With the error code, a missing /dev/dri gives an empty loop instead of an exception. Only
  // render nodes such as renderD128 count, not card0.
  for (const auto& entry : std::filesystem::directory_iterator("/dev/dri", ec))
    if (entry.path().filename().string().rfind("renderD", 0) == 0) return true;
  return std::filesystem::exists("/dev/nvidia0", ec);
}
}  // namespace

RendererKind RendererChoice::decide(const Facts& f) {
  // An unrecognised value is warned about and then falls through to the automatic choice.
  if (f.override_env && *f.override_env) {
    const std::string o = lower(f.override_env);
    if (o == "software") return RendererKind::Software;
    if (o == "accelerated" || o == "opengl" || o == "gpu") return RendererKind::Accelerated;
    log::warn(app_identity().env_name("RENDERER") + "='" + std::string(f.override_env) +
              "' is not software or accelerated; choosing by itself");
  }
  // Drivers without a display have nothing to accelerate.
  const std::string driver = f.video_driver ? lower(f.video_driver) : "";
  if (driver == "offscreen" || driver == "dummy" || driver == "evdev") return RendererKind::Software;
  if (f.gl_forced_software || !f.gpu_device) return RendererKind::Software;
  return RendererKind::Accelerated;
}

RendererKind RendererChoice::decide_here(const char* video_driver) {
  Facts f;
  f.override_env = app_identity().env("RENDERER");
  f.video_driver = video_driver;
  f.gpu_device = gpu_device_present();
  const char* soft = std::getenv("LIBGL_ALWAYS_SOFTWARE");
  // "1" or "true" counts as forced; unset, empty or "0" does not.
  f.gl_forced_software = soft && *soft && std::string(soft) != "0";
  return decide(f);
}

bool RendererChoice::is_software_gl(std::string_view gl_renderer) {
  const std::string r = lower(gl_renderer);
  if (r.empty()) return true;
  // Matched as substrings of the lowered text, so these names must stay in lower case: "llvmpipe
  // (LLVM ...)" is found by its first word.
  for (const char* cpu : {"llvmpipe", "softpipe", "swrast", "software rasterizer", "lavapipe", "swiftshader"})
    if (r.find(cpu) != std::string::npos) return true;
  return false;
}

}  // namespace fw
