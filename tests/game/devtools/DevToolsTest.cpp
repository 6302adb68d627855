// The developer overlay, the capture screen, the frame thinner and the gradient painting screen.
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "framework/app/DisplayServer.h"
#include "framework/app/HeadlessBackend.h"
#include "framework/io/Capture.h"
#include "framework/render/Canvas.h"
#include "framework/render/GradientTexture.h"
#include "framework/scene/InputEvent.h"
#include "framework/ui/Button.h"
#include "framework/ui/Label.h"
#include "framework/ui/ProgressBar.h"
#include "framework/ui/TextEdit.h"
#include "game/debug/Debug.h"
#include "game/demos/DemoTitle.h"
#include "game/demos/progress_base.h"
#include "game/shop/ShopFixture.h"
#include "game/system/FrameThinner.h"
#include "game/system/Save.h"

namespace fs = std::filesystem;

namespace gametest {
namespace {

using fw::Value;

// Runs the overlay inside the shop fixture, using real key events and clicks.
class DebugOverlayTest : public ShopTest {
 protected:
  game::Debug& debug() { return game::debug(); }
  fw::Control* labels() { return debug().find_as<fw::Control>("Labels"); }
  // Toggles the overlay once. Press and release each get a frame of their own, so the next call
  // counts as a new press.
  void press_debug2() {
    tree->push_input(fw::InputEvent::key_event(fw::keys::F2, true));
    frames(1);
    tree->push_input(fw::InputEvent::key_event(fw::keys::F2, false));
    frames(1);
  }
};

TEST_F(DebugOverlayTest, OpensAndRecordsOnlyInADeveloperBuild) {
  struct Case {
    bool developer;
    bool opens;
    std::string log_newest_first;  // after dprint("saved"), then dprint("loaded")
    std::string log_in_order;      // the same with reversed false
  };
  // Newest first puts the text and a line break in front of the log. In order, a line break and
  // the text go at its end, which is why that log begins with an empty line.
  const Case cases[] = {
      {false, false, "", ""},
      {true, true, "loaded\nsaved\n", "\nsaved\nloaded"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.developer ? "developer build" : "player's build");
    g().developer_version = c.developer;
    // Called directly, since the overlay is already in the tree; it also keeps the second case
    // from inheriting the first one's log.
    debug().enter_tree();  // a fresh overlay: hidden, empty log
    ASSERT_FALSE(labels()->visible());

    auto* perf = debug().find_as<fw::Label>("Labels/Performance");
    // Emptied by hand, so any text found later must have been built while the overlay was open.
    perf->set_text("");
    press_debug2();
    EXPECT_EQ(labels()->visible(), c.opens);
    // Compares two truths: the label is empty exactly when the overlay did not open.
    EXPECT_EQ(perf->text().empty(), !c.opens) << "readouts are built only while open";
    press_debug2();
    EXPECT_FALSE(labels()->visible());
    perf->set_text("");
    frames(2);
    EXPECT_TRUE(perf->text().empty()) << "closed, they are left alone";

    debug().dprint("saved");
    debug().dprint("loaded");
    EXPECT_EQ(debug().log(), c.log_newest_first);
    EXPECT_EQ(debug().find_as<fw::TextEdit>("Labels/Debug")->text(), c.log_newest_first);
    // Empties the log again, so the in-order lines don't mix with the two above.
    debug().enter_tree();
    debug().dprint("saved", false);
    debug().dprint("loaded", false);
    EXPECT_EQ(debug().log(), c.log_in_order);
  }
}

TEST_F(DebugOverlayTest, PerformanceRowsInOrderInBothLayouts) {
  // fps, video, texture, objects, nodes, resources, orphans, static, static max, dynamic, max
  const std::array<double, 11> values = {60, 3.5e6, 2e6, 1234, 900, 45, 3, 12345678, 2e7, 999, 10000000};
  debug().left = true;
  // In this layout the name stands before the figure. Sizes are divided by 1,000,000 and keep at
  // most two decimals: 12345678 shows as 12.35, 2e6 as 2, and 999 rounds to 0.
  EXPECT_EQ(debug().performance_text(values),
            "fps : 60\n"
            "video memory : 3.5MiB\n"
            "texture memory : 2MiB\n"
            "objects : 1234\n"
            "nodes : 900\n"
            "resources : 45\n"
            "orphaned nodes : 3\n"
            "static mem : 12.35MiB\n"
            "static mem max : 20MiB\n"
            "dynamic mem : 0MiB\n"
            "dynamic mem max : 10MiB\n");
  debug().left = false;
  const std::string right = debug().performance_text(values);
  // In the right-hand layout the figure comes first and the colon is dropped.
  EXPECT_EQ(right.substr(0, right.find('\n')), "60 fps");
  EXPECT_NE(right.find("\n12.35MiB static mem\n"), std::string::npos) << right;

  struct Number {
    double value;
    const char* text;
  };
  for (const Number& n : {Number{59.5, "59.5"}, Number{0, "0"}, Number{144, "144"}})
    EXPECT_EQ(game::Debug::number_text(n.value), n.text);
  // Values on both sides of a rounding step: 12.344999 goes down to 12.34, while 0.995 goes up to
  // 1 and loses its decimals.
  for (const Number& n : {Number{12345678, "12.35MiB"}, Number{12344999, "12.34MiB"}, Number{995000, "1MiB"},
                          Number{0, "0MiB"}, Number{1e9, "1000MiB"}})
    EXPECT_EQ(game::Debug::megabyte_text(n.value), n.text) << n.value;
}

TEST_F(DebugOverlayTest, TheOpenOverlayRebuildsItsReadoutsEveryFrameAndListsTheDeveloperScreens) {
  g().developer_version = true;
  press_debug2();
  auto* perf = debug().find_as<fw::Label>("Labels/Performance");
  ASSERT_NE(perf, nullptr);
  // Searching backwards from position 0 can match only at the start, so this tests the beginning
  // of the text.
  EXPECT_EQ(perf->text().rfind("fps : ", 0), 0u) << perf->text();
  // Eleven rows, each closed by its own line break.
  EXPECT_EQ(std::count(perf->text().begin(), perf->text().end(), '\n'), 11);
  perf->set_text("");
  frames(1);
  EXPECT_FALSE(perf->text().empty()) << "rebuilt from empty on the next frame";

  // It draws each line as its words and its figures one character at a time: together, in
  // order along the line, they are the line, each line below the last.
  perf->set_text("fps : 60\nstatic mem : 12.35MiB\n");
  // Records the draw calls instead of painting them, so their text and positions can be read back.
  fw::RecordingCanvas canvas;
  perf->draw(canvas);
  // Starts with one empty line, because the first call has no earlier row to be below.
  std::vector<std::string> drawn(1);
  double x = -1, y = -1;
  for (const auto& call : canvas.calls) {
    ASSERT_EQ(call.kind, "text");
    // A larger y means a new row. Resetting x to -1 lets the left-to-right check begin again
    // there; without it the first piece of the new row would be compared with the end of the last.
    if (y >= 0 && call.rect.position.y > y) {
      drawn.emplace_back();
      x = -1;
    }
    EXPECT_GT(call.rect.position.x, x) << call.text;
    x = call.rect.position.x;
    y = call.rect.position.y;
    drawn.back() += call.text;
  }
  // The line break at the end of the text must not produce a third, empty row.
  EXPECT_EQ(drawn, (std::vector<std::string>{"fps : 60", "static mem : 12.35MiB"}));

  // The backdrop's opacity follows the slider.
  auto* slider = debug().find_as<fw::Range>("Labels/HSlider");
  slider->set_value(0.5);
  EXPECT_DOUBLE_EQ(debug().find_as<fw::Control>("Labels/ColorRect")->modulate().a, 0.5);

  // Each developer screen that exists has a button that opens it.
  auto* open = debug().find_as<fw::Button>("Labels/Screens/FrameThinner");
  ASSERT_NE(open, nullptr);
  click(open);
  frames(42);  // the screen changes behind the fade
  ASSERT_NE(tree->current_scene(), nullptr);
  EXPECT_NE(dynamic_cast<game::FrameThinner*>(tree->current_scene()), nullptr);
}

TEST_F(DebugOverlayTest, TheCaptureScreenSavesItsFrameWithTheTransparencyKept) {
  // Remembered and compared at the end, so the test does not depend on which mode the window
  // starts in.
  const bool transparent_before = fw::display_server().transparent_background();
  // The frame as the executable captures it: drawn offscreen over the window's background.
  fw::HeadlessBackend backend;
  // Holds the backend by reference, so a frame can be captured only while this test's backend is
  // alive.
  g().capture_frame = [&] { return backend.capture(*tree); };
  ASSERT_TRUE(tree->set_current_scene(game::DemoTitle::kId));
  frames(1);
  EXPECT_TRUE(fw::display_server().transparent_background());

  // Lists the PNG files lying directly in the data directory. It must be empty first, so that the
  // one found later is surely the new picture.
  auto pictures = [this] {
    std::vector<fs::path> out;
    for (const auto& e : fs::directory_iterator(sv().data_dir()))
      if (e.path().extension() == ".png") out.push_back(e.path());
    return out;
  };
  ASSERT_TRUE(pictures().empty());
  // Has to begin before the key press, as the screen prints its message while handling it.
  testing::internal::CaptureStdout();
  tree->push_input(fw::InputEvent::key_event(fw::keys::Return, true));
  frames(1);
  tree->push_input(fw::InputEvent::key_event(fw::keys::Return, false));
  frames(1);
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "captured\n");

  const std::vector<fs::path> written = pictures();
  ASSERT_EQ(written.size(), 1u);
  const std::string stem = written[0].stem().string();
  // The file name must be digits alone, with a value that fits in 32 unsigned bits.
  EXPECT_TRUE(!stem.empty() && stem.find_first_not_of("0123456789") == std::string::npos) << stem;
  EXPECT_LE(std::stoull(stem), 4294967295ull);
  const auto image = fw::load_image(written[0]);
  ASSERT_TRUE(image.has_value());
  EXPECT_TRUE(image->has_alpha);
  // Index 3 is the alpha channel. This point near the corner lies away from the title, so it shows
  // the bare background.
  EXPECT_EQ(image->pixel(5, 5)[3], 0) << "the background stays transparent";
  // The title's letters are opaque where they are drawn, and nothing is at the mirrored row: the
  // picture is upright.
  auto opaque_in_row = [&](int y) {
    // Counts the fully opaque pixels in a row; half-transparent letter edges are left out.
    int n = 0;
    for (int x = 0; x < image->width; ++x) n += image->pixel(x, y)[3] == 255;
    return n;
  };
  const auto* title = tree->current_scene()->find_as<fw::Control>("Title");
  // The middle of the title, taken straight from canvas coordinates as a picture row, so the two
  // must share one scale.
  const int row = static_cast<int>(title->get_global_rect().center().y);
  EXPECT_GT(opaque_in_row(row), 100);
  // In a picture saved upside down the letters would be found in this row.
  EXPECT_EQ(opaque_in_row(image->height - 1 - row), 0);
  EXPECT_EQ(tree->current_scene()->find_as<fw::Label>("Status")->text(), "Saved as " + stem + ".png");

  // Leaving the screen gives the window its background back.
  tree->registry().add("test/Other", [] { return std::make_unique<fw::Node>("Other"); });
  // A bare node is enough here: what matters is that the capture screen leaves the tree.
  ASSERT_TRUE(tree->set_current_scene("test/Other"));
  frames(1);
  EXPECT_EQ(fw::display_server().transparent_background(), transparent_before);
}

// Works on real files in the test's own data directory. Messages go into a list instead of the
// output, so tests can compare them or check that there were none.
class FrameThinnerTest : public ServicesTest {
 protected:
  void SetUp() override {
    ServicesTest::SetUp();
    folder = dir / "walk";
    outside = dir / "elsewhere";
    fs::create_directories(folder / "sub_01");
    fs::create_directories(outside);
    // Stands outside any tree, which is enough for delete_contents(). The test of optimize()
    // builds a screen in the tree instead.
    thinner = std::make_unique<game::FrameThinner>();
    thinner->print = [this](const std::string& line) { printed.push_back(line); };
  }
  // The content is irrelevant, since the thinner decides by name.
  void file(const fs::path& p) { std::ofstream(p) << "frame"; }

  fs::path folder, outside;
  std::unique_ptr<game::FrameThinner> thinner;
  std::vector<std::string> printed;
};

TEST_F(FrameThinnerTest, FrameNumbersAreTheLastTwoCharactersWithoutThePngExtension) {
  // For walk_102.png, taking off the extension leaves walk_102, whose last two characters 02 give
  // 2. Characters that aren't digits are passed over, so _3 gives 3 and 7a gives 7, and with no
  // digit at all the number is 0. A doubled extension is removed completely, which is how
  // walk_30.png.png gives 30.
  const std::pair<const char*, int> cases[] = {
      {"walk_102.png", 2}, {"walk_099.png", 99}, {"walk_3.png", 3}, {"walk_30.png.png", 30}, {"sheet.jpg", 0},
      {"frame_7a.png", 7}, {"a.png", 0},         {"", 0},           {"photo.png_12", 12},
  };
  for (const auto& [name, number] : cases) EXPECT_EQ(game::FrameThinner::frame_number(name), number) << name;
}

TEST_F(FrameThinnerTest, DeletesOnlyWhatItListedInThatFolder) {
  // With a divisor of 3 a file goes when its number leaves a remainder: 99 and 3 stay, 102 goes
  // because it reads as 2, and 4 goes. The last two names end in letters, read as 0 and stay.
  for (const char* name :
       {"walk_099.png", "walk_102.png", "walk_003.png", "walk_004.png", "walk_05.png.import", "notes.txt"})
    file(folder / name);
  file(outside / "victim_01.png");
  // Reads as 1, so it is due for deletion; the file it points to must survive that.
  fs::create_symlink(outside / "victim_01.png", folder / "link_01.png");
  // Its name reads as 2 and would qualify, so only its being a folder keeps it.
  fs::create_directory(folder / "dir_02.png");
  // What the path joined without a separator would name: a file beside the folder.
  file(dir / "walkwalk_102.png");

  // Without the final separator the joined path misses every listed file, and nothing beside
  // the folder that happens to carry the joined name is touched.
  game::FrameThinner::Result r = thinner->delete_contents(folder.string(), 3, true, true);
  EXPECT_TRUE(r.opened);
  EXPECT_EQ(r.deleted, 0);
  EXPECT_TRUE(fs::exists(dir / "walkwalk_102.png"));
  EXPECT_TRUE(fs::exists(folder / "walk_102.png"));
  EXPECT_NE(std::find(printed.begin(), printed.end(), "error delete for: walk_102.png"), printed.end());

  // A report without deleting names what would go and deletes nothing.
  printed.clear();
  r = thinner->delete_contents(folder.string() + "/", 3, false, true);
  EXPECT_EQ(r.deleted, 0);
  // The order in which a directory is listed is not fixed, so the lines are sorted before
  // comparing.
  std::sort(printed.begin(), printed.end());
  EXPECT_EQ(printed, (std::vector<std::string>{"deleted: link_01.png", "deleted: walk_004.png",
                                               "deleted: walk_102.png"}));
  EXPECT_TRUE(fs::exists(folder / "walk_004.png"));

  // The real thing, as Optimize runs it: silent.
  printed.clear();
  r = thinner->delete_contents(folder.string() + "/", 3, true, false);
  EXPECT_TRUE(printed.empty());
  EXPECT_EQ(r.deleted, 3);
  EXPECT_FALSE(fs::exists(folder / "walk_102.png")) << "frame 102 reads as 2";
  EXPECT_FALSE(fs::exists(folder / "walk_004.png"));
  EXPECT_TRUE(fs::exists(folder / "walk_099.png")) << "frame 99 stays";
  EXPECT_TRUE(fs::exists(folder / "walk_003.png"));
  EXPECT_TRUE(fs::exists(folder / "notes.txt")) << "a three-letter extension reads as 0";
  EXPECT_TRUE(fs::exists(folder / "walk_05.png.import"));
  // Asks about the link itself. A plain exists() would follow it and answer for the target
  // instead.
  EXPECT_FALSE(fs::exists(fs::symlink_status(folder / "link_01.png"))) << "the link goes, as a link";
  EXPECT_TRUE(fs::exists(outside / "victim_01.png")) << "what it pointed to stays";
  EXPECT_TRUE(fs::is_directory(folder / "dir_02.png")) << "a folder is never deleted";
  EXPECT_TRUE(fs::is_directory(folder / "sub_01"));
  EXPECT_TRUE(fs::exists(dir / "walkwalk_102.png"));
}

TEST_F(FrameThinnerTest, OptimizeThinsEveryLineAndSaysWhichFolderItCouldNotOpen) {
  // optimize() reads the card's text field and writes its summary, so here the screen is built in
  // full by its own factory.
  tree->registry().add("test/Thinner", [] { return game::FrameThinner::build(); });
  ASSERT_TRUE(tree->set_current_scene("test/Thinner"));
  auto* screen = dynamic_cast<game::FrameThinner*>(tree->current_scene());
  ASSERT_NE(screen, nullptr);
  screen->print = [this](const std::string& line) { printed.push_back(line); };
  const fs::path second = dir / "run";
  fs::create_directory(second);
  // The folders get numbers 0 to 5 and 10 to 15, so the second also shows that both digits are
  // used.
  for (int i = 0; i < 6; ++i) {
    file(folder / ("walk_0" + std::to_string(i) + ".png"));
    file(second / ("run_1" + std::to_string(i) + ".png"));
  }
  // Placed between two good folders below, so one that can't be opened must not stop the lines
  // after it.
  const std::string missing = (dir / "nowhere/").string();
  screen->find_as<fw::TextEdit>("Card/TextEdit")
      ->set_text(folder.string() + "/\n" + missing + "\n" + second.string() + "/\n");
  screen->optimize();
  // Exactly one message: deletions are silent, and the empty line after the last break is not
  // reported as a folder.
  EXPECT_EQ(printed,
            std::vector<std::string>{"An error occurred when trying to access the path: " + missing});
  // 0 and 3 stay in the first folder, 12 and 15 in the second. Four files go from each, which
  // makes the 8 in the summary.
  for (int i = 0; i < 6; ++i) {
    EXPECT_EQ(fs::exists(folder / ("walk_0" + std::to_string(i) + ".png")), i % 3 == 0) << i;
    EXPECT_EQ(fs::exists(second / ("run_1" + std::to_string(i) + ".png")), (10 + i) % 3 == 0) << i;
  }
  EXPECT_NE(screen->find_as<fw::Label>("Card/Summary")->text().find("8 frames deleted"), std::string::npos)
      << screen->find_as<fw::Label>("Card/Summary")->text();
}

// Opens the painting screen inside the shop fixture and keeps pointers to the page and its bar.
// Both belong to the scene, so they are good only while it stays current.
class ProgressBaseTest : public ShopTest {
 protected:
  void SetUp() override {
    ShopTest::SetUp();
    ASSERT_TRUE(tree->set_current_scene(game::progress_base::kId));
    frames(1);
    page = dynamic_cast<game::progress_base*>(tree->current_scene());
    // A fatal failure in SetUp keeps the test body from running, so the tests can use page without
    // checking it.
    ASSERT_NE(page, nullptr);
    bar = page->find_as<fw::ProgressBar>("Card/ProgressBar");
  }
  // The colour of the background's point at `offset` (points sit every 0.003, summed).
  fw::Color point_at(int index) { return page->background().gradient().points()[index].color; }

  game::progress_base* page = nullptr;
  fw::ProgressBar* bar = nullptr;
};

TEST_F(ProgressBaseTest, PaintsOnlyWhereTheValuesTextMatchesAPoint) {
  // 333 steps of 0.003 reach 0.999 and one more would pass 1, so with the point at 0 there are
  // 334.
  EXPECT_EQ(page->background().gradient().points().size(), 334u) << "0 to 1 by 0.003";
  EXPECT_EQ(point_at(0), game::progress_base::kUnpainted);

  // Holding red paints the points the bar passes and moves it on 0.003 per fixed step.
  hold(page->find_as<fw::Button>("Card/Colours/Button1"), 10);
  // Each painting step adds one entry, so the size of the table tells how many steps ran while the
  // button was held.
  const int painted = static_cast<int>(page->gradient_dict.as_table().size());
  EXPECT_GE(painted, 10);
  // The bar moves one step per painted entry, so it now stands at the first point not yet painted.
  EXPECT_NEAR(bar->value(), painted * game::progress_base::kStep, 1e-9);
  EXPECT_TRUE(page->current_color.is_null()) << "released";
  for (int i = 0; i < painted; ++i) EXPECT_EQ(point_at(i), fw::Color::hex(0xff0000)) << i;
  EXPECT_EQ(point_at(painted), game::progress_base::kUnpainted);
  const int frames_before = painted;

  // A value whose text is not a point's offset paints nothing on the background.
  bar->set_value(0.5004);
  page->color_pressed("blue");
  frames(1);
  page->color_released();
  // The value is still entered in the table, one more than before, although no point changes
  // colour.
  EXPECT_EQ(page->gradient_dict.as_table().size(), static_cast<std::size_t>(frames_before + 1));
  for (std::size_t i = 0; i < page->background().gradient().points().size(); ++i)
    EXPECT_NE(point_at(static_cast<int>(i)), fw::Color::hex(0x0000ff)) << i;

  // Not one of the four names: nothing is painted and the bar stays.
  page->color_pressed("purple");
  // Read after the press and before the frames, so any movement caused by the unknown name would
  // show.
  const double at = bar->value();
  frames(3);
  EXPECT_DOUBLE_EQ(bar->value(), at);

  // The fifth button wipes it all.
  page->color_released();
  click(page->find_as<fw::Button>("Card/Colours/Button5"));
  // Bar, table and background must all be reset together; otherwise later painting would start
  // from a value that no longer fits the picture.
  EXPECT_DOUBLE_EQ(bar->value(), 0.0);
  EXPECT_TRUE(page->gradient_dict.as_table().empty());
  EXPECT_EQ(point_at(0), game::progress_base::kUnpainted);
}

}  // namespace
}  // namespace gametest
