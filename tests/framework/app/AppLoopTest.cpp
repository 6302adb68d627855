// The main loop over the headless backend: frame pacing, synthetic input, focus loss, quit.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "framework/app/App.h"
#include "framework/app/DisplayServer.h"
#include "framework/app/FramePacer.h"
#include "framework/app/FrameProbe.h"
#include "framework/app/HeadlessBackend.h"
#include "framework/core/AppIdentity.h"
#include "framework/core/Log.h"
#include "framework/render/Canvas.h"
#include "framework/scene/CanvasItem.h"

namespace {

using fw::App;
using fw::FramePacer;
using fw::HeadlessBackend;
using fw::InputEvent;

// One pacer serves the cases in order, so each depends on the times before it. At 3.5 steps, steps
// 2 and 3 are due. Ten seconds is step 600, which leaves about 597 owed, and the limit of 4 given
// to the pacer caps what is run.
TEST(FramePacer, RunsWholeStepsAndClampsCatchUpAfterAStall) {
  struct Case {
    const char* what;
    double at;  // seconds after reset
    int due;
    long dropped;
  };
  const double step = 1.0 / 60.0;
  const Case cases[] = {
      {"first frame at once", 0.0, 1, 0},     {"early", 0.5 * step, 0, 0},
      {"on time", 1.0 * step, 1, 0},          {"two and a half steps late", 3.5 * step, 2, 0},
      {"a stall of ten seconds", 10.0, 4, 0},  // dropped checked below
  };
  FramePacer pacer(step, 4);
  pacer.reset(0.0);
  for (const Case& c : cases) {
    EXPECT_EQ(pacer.frames_due(c.at), c.due) << c.what;
  }
  EXPECT_GT(pacer.dropped(), 500) << "a stall's frames are given up, not owed";
  // After the stall the pace starts afresh: nothing more is due until one step later.
  EXPECT_EQ(pacer.frames_due(10.0 + 0.5 * step), 0);
  // One step after the stalled call a single frame is due, so the old backlog has not come back.
  EXPECT_EQ(pacer.frames_due(10.0 + step), 1);
}

// Records what reaches a node: input events and frames.
class Probe : public fw::Node {
 public:
  Probe() : Node("Probe") {}
  // Keeps a copy of each event, so the tests can read them after the frame is over.
  void input(const InputEvent& e) override { events.push_back(e); }
  void process(double) override { ++frames; }
  std::vector<InputEvent> events;
  int frames = 0;
};

// An app over the headless backend with a probe under the root.
struct Rig {
  // The app takes over the backend, so the raw pointer is fetched before the move and is good only
  // while the app lives. The check is an EXPECT because ASSERT returns from the function, which a
  // constructor does not allow.
  Rig() {
    auto backend = std::make_unique<HeadlessBackend>();
    headless = backend.get();
    app = std::make_unique<App>(std::move(backend));
    probe = app->tree().root()->add<Probe>();
    EXPECT_TRUE(app->open());
  }
  HeadlessBackend* headless;
  std::unique_ptr<App> app;
  Probe* probe;
};

// Each test gets a new app through the fixture; a plain Rig gives a test a second one.
struct HeadlessApp : ::testing::Test, Rig {};

TEST_F(HeadlessApp, RunStopsAfterTheAskedFramesAndNumbersThem) {
  std::vector<std::uint64_t> done;
  app->frame_done.connect([&](std::uint64_t n) { done.push_back(n); });
  // Reaching the frame limit counts as a normal end, with code 0.
  EXPECT_EQ(app->run(5), 0);
  EXPECT_EQ(probe->frames, 5);
  EXPECT_EQ(done, (std::vector<std::uint64_t>{1, 2, 3, 4, 5}));
  // The manual clock moved by the frames' pacing, five steps of 1/60 s (the first is at 0).
  EXPECT_NEAR(headless->now(), 4.0 / 60.0, 1e-9);
}

TEST_F(HeadlessApp, SyntheticInputArrivesAtTheNextFrameInOrder) {
  headless->click({100, 200});
  EXPECT_TRUE(probe->events.empty()) << "nothing is delivered before a frame runs";
  app->step();
  // An ASSERT, since the lines below index into the list.
  ASSERT_EQ(probe->events.size(), 3u);  // motion to the point, press, release
  EXPECT_EQ(probe->events[0].type, InputEvent::Type::MouseMotion);
  EXPECT_EQ(probe->events[1].type, InputEvent::Type::MouseButton);
  EXPECT_TRUE(probe->events[1].pressed);
  EXPECT_FALSE(probe->events[2].pressed);
  EXPECT_EQ(probe->events[2].position, fw::Vec2(100, 200));
}

TEST_F(HeadlessApp, FocusLossReleasesHeldActions) {
  int lost = 0;
  app->focus_lost.connect([&] { ++lost; });
  headless->press({10, 10});
  app->step();
  // Shows that the press really held the action; without this the later check would pass even if
  // nothing had been pressed.
  ASSERT_TRUE(app->tree().input_map().is_action_pressed("drag"));
  headless->lose_focus();
  // The loss of focus is checked after another frame, like the other synthetic input.
  app->step();
  EXPECT_FALSE(app->tree().input_map().is_action_pressed("drag"));
  EXPECT_EQ(lost, 1);
}

TEST_F(HeadlessApp, QuitEndsTheLoopWithItsCode) {
  int seen = 0;
  app->frame_done.connect([&](std::uint64_t n) {
    if (++seen == 3) app->quit(7);
  });
  // Zero sets no frame limit, so the quit called from the third frame is what ends this run, and
  // its code is returned.
  EXPECT_EQ(app->run(0), 7);
  EXPECT_EQ(probe->frames, 3);

  // A new app, because the first has already quit. Closing the window gives code 0, and at most
  // one of the 100 frames may still run.
  Rig other;
  other.headless->request_quit();
  EXPECT_EQ(other.app->run(100), 0);
  EXPECT_LE(other.probe->frames, 1) << "closing the window stops the loop at once";
}

TEST_F(HeadlessApp, FrameProbeHoldsTheButtonOverItsFramesAndLogsEachFrameOnce) {
  // mkstemp writes the final name over the X's, so this must be a writable array. The descriptor
  // is closed at once, since the probe is given the file by name.
  char path[] = "/tmp/rc-probe-XXXXXX";
  const int fd = ::mkstemp(path);
  ASSERT_GE(fd, 0);
  ::close(fd);
  fw::FrameProbe::Options options;
  options.frames_file = path;
  // The point, the frame of the press and the frame of the release; the release frame itself no
  // longer counts as held.
  options.hold = fw::FrameProbe::Hold{{40, 50}, 3, 6};
  std::vector<bool> held;  // the drag action after each frame
  {
    // The inner scope ends the probe before its file is read below.
    fw::FrameProbe probe_hooks(options);
    probe_hooks.attach(*app);
    app->frame_done.connect(
        [&](std::uint64_t) { held.push_back(app->tree().input_map().is_action_pressed("drag")); });
    EXPECT_EQ(app->run(8), 0);
  }
  // Entry 0 is frame 1, so the three true entries are frames 3, 4 and 5.
  EXPECT_EQ(held, (std::vector<bool>{false, false, true, true, true, false, false, false}))
      << "pressed as frame 3 starts, released as frame 6 starts";
  ASSERT_GE(probe->events.size(), 2u);
  // The last event is the release, which must come at the point of the hold.
  EXPECT_EQ(probe->events.back().position, fw::Vec2(40, 50));

  // One line per finished frame (the eighth has no successor to close it), numbered from 1,
  // six fields each.
  std::ifstream in(path);
  std::vector<std::uint64_t> numbers;
  for (std::string line; std::getline(in, line);) {
    std::istringstream fields(line);
    std::uint64_t n = 0;
    double ms = -1;
    long long pixels = -1, images = -1, stretched = -1, text = -1;
    ASSERT_TRUE(fields >> n >> ms >> pixels >> images >> stretched >> text) << line;
    EXPECT_GE(ms, 0.0) << line;
    numbers.push_back(n);
  }
  ::unlink(path);
  // Eight frames were run, so seven lines are expected, with no number missing or repeated.
  EXPECT_EQ(numbers, (std::vector<std::uint64_t>{1, 2, 3, 4, 5, 6, 7}));
}

TEST(FrameProbe, ReadsWhatTheEnvironmentAsksUnderTheApplicationsPrefix) {
  // The identity is shared by the whole process, so it is saved here and put back before the first
  // ASSERT, which could leave the test early.
  const fw::AppIdentity before = fw::app_identity();
  fw::set_app_identity({"Probe Test", "probe-test", "PROBE_TEST"});
  ::setenv("PROBE_TEST_BENCH_HOLD", "10.5,20,30,40", 1);
  ::setenv("PROBE_TEST_BENCH_FRAMES", "/tmp/x", 1);
  ::unsetenv("PROBE_TEST_BENCH");
  const auto good = fw::FrameProbe::Options::from_environment();
  ::setenv("PROBE_TEST_BENCH_HOLD", "10,20,30", 1);
  ::setenv("PROBE_TEST_BENCH", "1", 1);
  // Starts after the good read, so the warning looked for below cannot come from that one.
  fw::log::Capture log;
  // The hold now has three numbers instead of four, and the start-up switch is set, which shows
  // that one bad variable does not spoil the others.
  const auto bad = fw::FrameProbe::Options::from_environment();
  for (const char* name : {"PROBE_TEST_BENCH_HOLD", "PROBE_TEST_BENCH_FRAMES", "PROBE_TEST_BENCH"})
    ::unsetenv(name);
  // Read with all three variables removed, so no option may be set.
  const auto none = fw::FrameProbe::Options::from_environment();
  fw::set_app_identity(before);

  // The hold is dereferenced below, so the test must stop here if it is empty.
  ASSERT_TRUE(good.hold.has_value());
  EXPECT_EQ(good.hold->at, fw::Vec2(10.5, 20));
  EXPECT_EQ(good.hold->from, 30u);
  EXPECT_EQ(good.hold->to, 40u);
  EXPECT_EQ(good.frames_file, "/tmp/x");
  EXPECT_FALSE(good.startup);
  EXPECT_FALSE(bad.hold.has_value()) << "a hold without its last frame is left out";
  EXPECT_TRUE(bad.startup);
  EXPECT_TRUE(log.contains("PROBE_TEST_BENCH_HOLD")) << "the warning names the variable";
  EXPECT_FALSE(none.any());
}

// A red square in the top-left corner of the canvas.
class Square : public fw::Node2D {
 public:
  Square() : Node2D("Square") {}
  void draw(fw::Canvas& c) override { c.fill_rect(fw::Rect2(0, 0, 100, 100), fw::Color(1, 0, 0)); }
};

TEST_F(HeadlessApp, CapturesTheWholeCanvasWithAlphaOverATransparentBackground) {
  app->tree().root()->add<Square>();
  app->step();
  auto opaque = app->capture();
  ASSERT_TRUE(opaque);
  EXPECT_EQ(opaque->width, 1920);
  EXPECT_EQ(opaque->height, 1080);
  EXPECT_FALSE(opaque->has_alpha);
  EXPECT_EQ(opaque->pixel(10, 10)[0], 255);
  // Index 3 is alpha. The point (500, 500) lies outside the 100 by 100 square, so it shows the
  // background.
  EXPECT_EQ(opaque->pixel(500, 500)[3], 255);

  fw::display_server().set_transparent_background(true);
  // No frame is stepped in between, so the changed setting has to show in the capture itself.
  auto clear = app->capture();
  // Put back before the next ASSERT, so a failure there cannot leave the shared display setting on
  // for other tests.
  fw::display_server().set_transparent_background(false);
  ASSERT_TRUE(clear);
  EXPECT_TRUE(clear->has_alpha);
  EXPECT_EQ(clear->pixel(500, 500)[3], 0) << "the background stays see-through";
  // The square stays opaque while the background around it is clear.
  EXPECT_EQ(clear->pixel(10, 10)[3], 255);
}

}  // namespace
