// The window's pure parts — the letterbox and the renderer choice — and a smoke test of the
// real executable on SDL's offscreen video driver.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <set>

#include "framework/app/Letterbox.h"
#include "framework/app/RendererChoice.h"
#include "framework/io/Capture.h"

namespace {

using fw::Letterbox;
using fw::RendererChoice;
using fw::RendererKind;
using fw::Vec2;

// A row gives a window size with the scale and top-left offset expected for a 1920 by 1080 canvas.
// The round trip through view() and to_canvas() then shows that drawing and pointer input share
// one mapping.
TEST(Letterbox, FitsTheCanvasAndMapsThePointerBack) {
  struct Case {
    const char* what;
    Vec2 window;
    double scale;
    Vec2 offset;
  };
  // The smaller of the two window-to-canvas ratios wins. For 1024 by 768 they are 0.533 and 0.711,
  // so the canvas becomes 1024 by 576 and (768 - 576) / 2 = 96 pixels remain above and below. For
  // 2560 by 1080 the height limits the scale to 1, which leaves (2560 - 1920) / 2 = 320 at the
  // sides.
  const Case cases[] = {
      {"the default window", {1280, 720}, 2.0 / 3.0, {0, 0}},
      {"full HD", {1920, 1080}, 1.0, {0, 0}},
      {"a 4:3 screen gets bars above and below",
       {1024, 768},
       1024.0 / 1920.0,
       {0, (768 - 1080 * 1024.0 / 1920.0) / 2}},
      {"an ultra-wide screen gets bars left and right", {2560, 1080}, 1.0, {320, 0}},
  };
  for (const Case& c : cases) {
    const Letterbox box(c.window, {1920, 1080});
    EXPECT_NEAR(box.scale(), c.scale, 1e-9) << c.what;
    EXPECT_NEAR(box.viewport().position.x, c.offset.x, 1e-9) << c.what;
    EXPECT_NEAR(box.viewport().position.y, c.offset.y, 1e-9) << c.what;
    // The canvas's corners and centre land where the view puts them, and come back.
    for (Vec2 p : {Vec2(0, 0), Vec2(1920, 1080), Vec2(960, 540)}) {
      const Vec2 on_window = box.view().apply(p);
      const Vec2 back = box.to_canvas(on_window);
      EXPECT_NEAR(back.x, p.x, 1e-9) << c.what;
      EXPECT_NEAR(back.y, p.y, 1e-9) << c.what;
    }
  }
  const Letterbox wide({2560, 1080}, {1920, 1080});
  // The result is not clamped to the canvas: x = 100 maps to (100 - 320) / 1 = -220, which is how
  // a caller can tell a bar from the picture.
  EXPECT_LT(wide.to_canvas({100, 500}).x, 0) << "a click on a bar is outside the canvas";
  const Letterbox none({0, 0}, {1920, 1080});
  // A plain ratio would give scale 0 here, and mapping a pointer back would divide by it.
  EXPECT_EQ(none.scale(), 1.0) << "a window of no size keeps a usable mapping";
}

TEST(RendererChoice, SoftwareWithoutAGpuAcceleratedWithOneAndTheVariableWins) {
  struct Case {
    const char* what;
    RendererChoice::Facts facts;
    RendererKind kind;
  };
  // The facts in a row are the override (null when unset), the video driver, whether there is a
  // GPU, and whether Mesa is forced to software. The offscreen row has a GPU and still expects
  // software. The override matches in upper case too, and "fast" gives the same result as no
  // override on a machine without a GPU.
  const Case cases[] = {
      {"a GPU", {nullptr, "x11", true, false}, RendererKind::Accelerated},
      {"no GPU", {nullptr, "x11", false, false}, RendererKind::Software},
      {"Mesa forced to software", {nullptr, "wayland", true, true}, RendererKind::Software},
      {"no display at all", {nullptr, "offscreen", true, false}, RendererKind::Software},
      {"override to software", {"software", "x11", true, false}, RendererKind::Software},
      {"override to accelerated", {"ACCELERATED", "x11", false, false}, RendererKind::Accelerated},
      {"a bad override is ignored", {"fast", "x11", false, false}, RendererKind::Software},
  };
  for (const Case& c : cases) EXPECT_EQ(RendererChoice::decide(c.facts), c.kind) << c.what;

  // An empty renderer name counts as software, and case does not matter. The word Mesa alone
  // proves nothing, since it also appears in the name of a real GPU below.
  for (const char* cpu :
       {"llvmpipe (LLVM 15.0.6, 256 bits)", "softpipe", "Software Rasterizer", "", "SWRAST"})
    EXPECT_TRUE(RendererChoice::is_software_gl(cpu)) << cpu;
  for (const char* gpu :
       {"AMD Radeon RX 6600 (radeonsi, navi23)", "Mesa Intel(R) UHD Graphics 620", "NVIDIA GeForce"})
    EXPECT_FALSE(RendererChoice::is_software_gl(gpu)) << gpu;
}

// Runs the executable with the offscreen driver; returns its exit code.
int run_game(const std::string& args) {
  // The variables stand before the command, so they reach the game without changing this test
  // process. The arguments go to the shell as they are, so callers quote their own paths.
  const std::string cmd =
      "SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy RAMEN_COUNTER_RENDERER=software '" +
      std::string(RC_EXECUTABLE) + "' " + args + " >/dev/null 2>&1";
  const int status = std::system(cmd.c_str());
  // system() returns a wait status, not the exit code: an exit with 2 arrives as 512 and has to be
  // unpacked.
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(Executable, RendersTheGalleryAndWritesAFullCanvasScreenshot) {
  // mkdtemp() writes the final name over the X's, so this must be a writable array and not a
  // pointer to a literal.
  char tmpl[] = "/tmp/rc-smoke-XXXXXX";
  const std::string dir = mkdtemp(tmpl);
  const std::string shot = dir + "/shot.png";
  ASSERT_EQ(run_game("--data-dir '" + dir +
                     "/data' --windowed --scene game/demos/SkinGallery --frames 6 --screenshot-at 4 '" +
                     shot + "'"),
            0);
  auto image = fw::load_image(shot);
  ASSERT_TRUE(image) << "no PNG written";
  EXPECT_EQ(image->width, 1920);
  EXPECT_EQ(image->height, 1080);
  std::set<std::uint32_t> colours;
  // Sampling each seventh pixel both ways reads 275 by 155 = 42,625 points, enough to tell a drawn
  // screen from a flat one.
  for (int y = 0; y < image->height; y += 7)
    for (int x = 0; x < image->width; x += 7) {
      const std::uint8_t* p = image->pixel(x, y);
      colours.insert(p[0] << 16 | p[1] << 8 | p[2]);
    }
  EXPECT_GT(colours.size(), 200u) << "a real screen, not a blank one";

  // A screenshot that cannot be written is a failure, not a success.
  EXPECT_EQ(run_game("--data-dir '" + dir + "/data' --frames 3 --screenshot-at 2 /dev/full"), 1);
  // This would fail if the game wrote a temporary file and renamed it over the target, which a run
  // with enough rights could do.
  EXPECT_TRUE(std::filesystem::is_character_file("/dev/full")) << "the device is not replaced";
  EXPECT_EQ(
      run_game("--data-dir '" + dir + "/data' --frames 3 --screenshot-at 2 '" + dir + "/no/such/dir.png'"),
      1);

  // Exit code 2 stands for a command line the game refuses, an unknown scene included, while 1
  // above stands for a run that could not write its result.
  EXPECT_EQ(run_game("--frames 0"), 2) << "a bad argument exits with 2";
  EXPECT_EQ(run_game("--no-such-option"), 2);
  EXPECT_EQ(run_game("--data-dir '" + dir + "/data' --frames 2 --scene no/such/screen"), 2);
  EXPECT_EQ(run_game("--version"), 0);
  std::filesystem::remove_all(dir);
}

}  // namespace
