// The keypad, the outside links with the support popup, and the small boxes of the skin
// gallery.
#include <string>
#include <vector>

#include "framework/scene/AnimationPlayer.h"
#include "framework/ui/Button.h"
#include "framework/ui/CheckBox.h"
#include "framework/ui/Label.h"
#include "game/decision_boxes/buy_decision_box.h"
#include "game/decision_boxes/description.h"
#include "game/demos/SkinGallery.h"
#include "game/shop/ShopFixture.h"
#include "game/system/Links.h"
#include "game/ui/GameLinks.h"
#include "game/ui/Keycode.h"
#include "game/ui/MainHUD.h"
#include "game/ui/patreon_popup.h"

namespace gametest {
namespace {

using fw::Value;

// Base fixture for the tests below. It swaps the shop for an empty 1920x1080 screen, puts single
// registered elements on it with place(), and collects the address of each opened link in
// `opened`. KeycodeTest and PatreonPopupTest build on it.
class SmallDialogsTest : public ShopTest {
 protected:
  void SetUp() override {
    ShopTest::SetUp();
    tree->registry().add("test/Screen", [] {
      auto s = std::make_unique<fw::Control>("Screen");
      s->set_size({1920, 1080});
      // The screen covers everything, so it has to let the pointer through; otherwise it would
      // take part in the hover and click checks itself.
      s->set_mouse_filter(fw::MouseFilter::Ignore);
      return s;
    });
    ASSERT_TRUE(tree->set_current_scene("test/Screen"));
    // Stands in for the real opener: it notes the address and reports success, so nothing outside
    // the test is started.
    game::links().opener = [this](std::string_view url) {
      opened.emplace_back(url);
      return true;
    };
  }
  // Places the element registered as `id` on the screen.
  template <typename T>
  T* place(const char* id) {
    // The screen takes ownership of the new node and `n` only points at it. The frame that follows
    // lets the element settle before a test reads it.
    auto* n = tree->current_scene()->add_child(tree->registry().instance(id));
    frames(1);
    // Null when the element registered under `id` is not a T, which is why several callers assert
    // on the result.
    return dynamic_cast<T*>(n);
  }
  // Whether `n` has left the screen (a removed box is freed by the end of the frame, so it is
  // looked for, not read).
  bool gone(const fw::Node* n) const {
    // Only the address of `n` is compared until a living child matches it, so a freed box is not
    // touched. A child still in the list counts as gone once it is queued for deletion. Only
    // direct children of the screen are searched, which is where place() puts them.
    for (const auto& child : tree->current_scene()->children())
      if (child.get() == n) return n->is_queued_for_deletion();
    return true;
  }
  std::vector<std::string> opened;
};

// --- keypad ---

class KeycodeTest : public SmallDialogsTest {
 protected:
  void SetUp() override {
    SmallDialogsTest::SetUp();
    pad = place<game::Keycode>(game::Keycode::kId);
    ASSERT_NE(pad, nullptr);
    // Reports pile up in order, null ones included, so a test that runs several cases clears
    // `done` before each.
    pad->keycode_done.connect([this](const Value& v) { done.push_back(v); });
    // Set after place(), because a pad enters with a code of its own; from here on the tests know
    // which digits are right.
    pad->password = "250719";
    display = pad->find_as<fw::Label>("Panel/Keycode");
  }
  void type(const std::string& digits) {
    // Key1 to Key9 are the digits and Key11 is zero, so "250719" presses Key2, Key5, Key11, Key7,
    // Key1, Key9. The presses go straight to the pad without running frames, so no time passes
    // between digits.
    for (char d : digits) pad->press(d == '0' ? "Key11" : std::string("Key") + d);
  }
  std::string shown() const { return display->text(); }
  fw::Color colour() const { return display->font_color_override().value_or(fw::Color()); }

  game::Keycode* pad = nullptr;
  fw::Label* display = nullptr;
  std::vector<Value> done;
};

TEST_F(KeycodeTest, EntersWithAFreshSixDigitCodeShownAndAcceptingKeys) {
  // A second pad is needed here, since SetUp has already overwritten the code of the first.
  auto* other = place<game::Keycode>(game::Keycode::kId);
  EXPECT_EQ(other->password.size(), 6u);
  EXPECT_EQ(other->password.find_first_not_of("0123456789"), std::string::npos) << other->password;
  EXPECT_TRUE(other->showing);
  EXPECT_TRUE(other->unlocked);
  EXPECT_TRUE(other->keystate.is_null());
  EXPECT_EQ(other->active_color, game::Keycode::GREEN);
  EXPECT_EQ(other->find_as<fw::AnimationPlayer>("Anim")->assigned_animation(), "intro");
}

TEST_F(KeycodeTest, TheVerdictComesASecondAfterTheSixthDigitAndIsReportedAfterTheCooldown) {
  struct Case {
    const char* what;
    std::string digits;
    const char* verdict_text;
    fw::Color verdict_colour;
    Value verdict;
  };
  // Both codes share their first five digits, so only the sixth decides between them.
  const Case cases[] = {
      {"the right code", "250719", "VERIFIED", game::Keycode::GREEN, Value(true)},
      {"a wrong code", "250718", "ERROR", game::Keycode::RED, Value(false)},
  };
  // Both cases run on the same pad. The second can type only because the first ends unlocked and
  // with an empty display, and it works on a closed pad since type() does not go through the
  // buttons.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    done.clear();
    type(c.digits.substr(0, 5));
    EXPECT_EQ(shown(), c.digits.substr(0, 5));
    EXPECT_TRUE(pad->keystate.is_null());
    type(c.digits.substr(5));
    EXPECT_EQ(pad->keystate, c.verdict) << "the sixth digit fixes the verdict";
    EXPECT_FALSE(pad->unlocked);
    EXPECT_EQ(shown(), c.digits) << "the digits stay until the verifier fires";
    // Counting from the sixth digit, the checks fall at 0.9 s (digits still shown), 1.1 s (verdict
    // shown), 2.4 s (nothing reported yet) and 2.7 s (reported). That brackets the verdict at
    // about 1 s and the report at about 2.5 s.
    seconds(0.9);
    EXPECT_EQ(shown(), c.digits);
    seconds(0.2);
    EXPECT_EQ(shown(), c.verdict_text);
    EXPECT_EQ(colour(), c.verdict_colour);
    seconds(1.3);
    EXPECT_TRUE(done.empty()) << "not before the cool-down ends";
    seconds(0.3);
    ASSERT_EQ(done.size(), 1u);
    EXPECT_EQ(done[0], c.verdict);
    EXPECT_TRUE(pad->unlocked);
    EXPECT_FALSE(pad->showing);
    EXPECT_EQ(shown(), "") << "cleared, in green";
    EXPECT_EQ(colour(), game::Keycode::GREEN);
  }
}

TEST_F(KeycodeTest, ClearVoidsAVerdictInProgressAndDigitsWhileLockedAreIgnored) {
  // The two clear times lie on either side of the verdict, which appears about one second after
  // the sixth digit. Cleared at 0.5 s, the verdict text never comes up; cleared at 1.5 s, the text
  // already there stays until the report.
  struct Case {
    const char* what;
    double clear_after;        // seconds after the sixth digit
    const char* shown_at_end;  // on the display just before the report
  };
  const Case cases[] = {
      {"clear during verification", 0.5, ""},
      {"clear during the cool-down", 1.5, "VERIFIED"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    done.clear();
    type("250719");
    seconds(c.clear_after);
    type("99");  // locked: ignored
    // Key10 is the clear key. Unlike the digits it works while the pad is locked, and it takes
    // back the verdict without stopping the running timers.
    pad->press("Key10");
    EXPECT_TRUE(pad->keystate.is_null());
    // Waits until 2.4 s after the sixth digit whatever the case: 1.9 s more after a clear at 0.5
    // s, 0.9 s more after one at 1.5 s. The next 0.2 s then crosses the 2.5 s mark, so clearing
    // neither hastens nor delays the report.
    seconds(2.5 - c.clear_after - 0.1);
    EXPECT_EQ(shown(), c.shown_at_end);
    EXPECT_TRUE(done.empty());
    seconds(0.2);
    ASSERT_EQ(done.size(), 1u);
    EXPECT_TRUE(done[0].is_null()) << "reported as no verdict";
    EXPECT_TRUE(pad->active_string.empty());
  }
}

TEST_F(KeycodeTest, CancelClosesAtOnceAndKeepsTheDigits) {
  type("250");
  // Key12 is the cancel key. It reports null without any cool-down, the same value a cleared
  // verdict gives, so a listener cannot tell the two apart by the value.
  click(pad->find_as<fw::Button>("Panel/Numpad/Key12"));
  ASSERT_EQ(done.size(), 1u);
  EXPECT_TRUE(done[0].is_null());
  EXPECT_FALSE(pad->showing);
  EXPECT_EQ(pad->active_string, "250");
  seconds(0.5);
  EXPECT_FALSE(pad->visible()) << "gone once its animation ran back";
}

// --- links and the support popup ---

TEST_F(SmallDialogsTest, EachLinkButtonOpensItsAddressAndAPageWithoutOneHasNoButton) {
  game::Links& links = game::links();
  links.itch_link = "https://example.org/ramen-counter";
  links.patreon_link = "https://example.org/support";
  // The empty address is the case under test: its button has to be hidden, while the other three
  // are shown and clickable.
  links.discord_link = "";
  links.twitter_link = "https://example.org/news";
  auto* column = place<game::GameLinks>(game::GameLinks::kId);
  ASSERT_NE(column, nullptr);
  EXPECT_FALSE(column->find_as<fw::Control>("Discord")->visible());
  for (const char* b : {"Itch", "Patreon", "Twitter"}) {
    auto* button = column->find_as<fw::Button>(b);
    ASSERT_TRUE(button->visible()) << b;
    click(button);
  }
  // The list is compared in click order, so this also proves that each button opens its own
  // address and not a neighbour's.
  EXPECT_EQ(opened, (std::vector<std::string>{"https://example.org/ramen-counter",
                                              "https://example.org/support", "https://example.org/news"}));
  // An empty address is turned down before it reaches the opener, so the count below stays at
  // three.
  EXPECT_FALSE(links.open("")) << "no address, nothing opened";
  EXPECT_EQ(opened.size(), 3u);
}

TEST_F(SmallDialogsTest, TheMainMenuCarriesTheLinksRowAndTheSupportPopup) {
  game::links().itch_link = "https://example.org/ramen-counter";
  game::links().patreon_link = "https://example.org/support";
  ASSERT_TRUE(tree->set_current_scene("game/Menu"));
  frames(2);
  fw::Node* menu = tree->current_scene();
  auto* row = menu->find_as<game::GameLinks>("Links/GameLinks");
  ASSERT_NE(row, nullptr);
  EXPECT_FALSE(row->vertical()) << "a row along the bottom";
  for (const char* b : {"Itch", "Patreon"}) EXPECT_TRUE(row->find_as<fw::Control>(b)->visible()) << b;
  for (const char* b : {"Discord", "Twitter"}) EXPECT_FALSE(row->find_as<fw::Control>(b)->visible()) << b;
  click(row->find_as<fw::Button>("Patreon"));
  EXPECT_EQ(opened, std::vector<std::string>{"https://example.org/support"});
  // The right and bottom edges must stay inside the 1920x1080 screen.
  const fw::Rect2 box = row->get_global_rect();
  EXPECT_LE(box.end().x, 1920.0);
  EXPECT_LE(box.end().y, 1080.0);

  auto* popup = menu->find_as<game::patreon_popup>("patreon_popup");
  ASSERT_NE(popup, nullptr);
  auto* card = popup->find_as<fw::Control>("Card");
  EXPECT_FALSE(card->visible());
  // The delay has to run out first; the extra 1.5 s leaves time for the card's animation.
  seconds(game::patreon_popup::kDelay + 1.5);
  EXPECT_TRUE(card->visible()) << "the menu's popup comes up after its timer";
}

class PatreonPopupTest : public SmallDialogsTest {
 protected:
  game::patreon_popup* popup = nullptr;
  fw::Control* card() { return popup->find_as<fw::Control>("Card"); }
  // Places a popup, checks that it starts hidden with no text revealed, then waits past its delay.
  // It does not check that the card came up, because some callers expect it to stay hidden.
  void open_popup() {
    popup = place<game::patreon_popup>(game::patreon_popup::kId);
    ASSERT_NE(popup, nullptr);
    EXPECT_FALSE(card()->visible());
    EXPECT_EQ(popup->find_as<fw::Label>("Card/text")->visible_characters(), 0);
    seconds(game::patreon_popup::kDelay + 1.5);
  }
};

TEST_F(PatreonPopupTest, ClosingWithDontShowTickedStoresItAndItComesNoMore) {
  game::links().patreon_link = "https://example.org/support";
  open_popup();
  ASSERT_TRUE(card()->visible());
  EXPECT_EQ(popup->find_as<fw::Label>("Card/text")->percent_visible(), 1.0) << "revealed by its animation";
  click(popup->find_as<fw::Button>("Card/patreon"));
  EXPECT_EQ(opened, std::vector<std::string>{"https://example.org/support"});

  click(popup->find_as<fw::Button>("Card/dont_show"));
  ASSERT_TRUE(popup->find_as<fw::CheckBox>("Card/dont_show")->is_pressed());
  click(popup->find_as<fw::Button>("Card/close"));
  seconds(0.5);
  EXPECT_FALSE(card()->visible());
  EXPECT_FALSE(g().patreon_popup);
  // The choice has to reach the stored "config" record as well as the running game, or it would be
  // lost at the next start.
  const auto settings = sv().load_database("config");
  ASSERT_TRUE(settings);
  EXPECT_EQ((*settings)["patreon_popup"], Value(false));

  // The old popup is queued for removal first, as open_popup() overwrites the pointer to it.
  popup->queue_free();
  open_popup();
  EXPECT_FALSE(card()->visible()) << "the next menu shows it no more";
}

TEST_F(PatreonPopupTest, ClosedWithoutTheTickItMayComeAgainAndWithoutAnAddressNever) {
  game::links().patreon_link = "https://example.org/support";
  open_popup();
  click(popup->find_as<fw::Button>("Card/close"));
  EXPECT_TRUE(g().patreon_popup);
  // Closing stores the setting even without the tick, this time as true.
  EXPECT_EQ((*sv().load_database("config"))["patreon_popup"], Value(true));

  popup->queue_free();
  // The setting is still true at this point, so only the missing address can keep the card hidden.
  game::links().patreon_link = "";
  open_popup();
  EXPECT_FALSE(card()->visible()) << "no patronage address, no popup";
}

// --- the small boxes ---

TEST_F(SmallDialogsTest, TheBuyBoxClosesOnAClickOnlyOnceThePointerHasLeftIt) {
  // `can_click` has three states: null before the pointer has been over the box, true while it is
  // over it, false after it has left. Only false lets a click close the box. A path end of {0, 0}
  // means no further move.
  struct Case {
    const char* what;
    fw::Vec2 pointer_path_end;  // where the pointer goes before the click
    bool over_box_first;
    bool removed;
  };
  const Case cases[] = {
      {"never over it (can_click null)", {1700, 900}, false, false},
      {"over it (can_click true)", {0, 0}, true, false},
      {"over it, then away (can_click false)", {1700, 900}, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto* box = place<game::buy_decision_box>(game::buy_decision_box::kId);
    box->set_position({700, 400});
    // Takes the pointer off the spot where the previous case left it, so the first case really
    // never enters the box.
    move({1600, 100});
    if (c.over_box_first) move(centre(box->find_as<fw::Control>("Question")));
    if (c.pointer_path_end != fw::Vec2{0, 0}) move(c.pointer_path_end);
    // Read before the click, since the box may be freed by the time the message is built.
    const Value before = box->can_click;
    // Clicks where the pointer already is, so the click brings no movement that could change
    // `can_click`.
    click(pointer_);
    frames(1);
    const bool removed = gone(box);
    EXPECT_EQ(removed, c.removed) << "can_click was " << before.debug_string();
    // A box that survived is removed here, so the next case starts on an empty screen.
    if (!removed) box->queue_free();
    frames(1);
  }
}

TEST_F(SmallDialogsTest, BuyBoxYesAddsTheIngredientAndNoOnlyCloses) {
  const std::size_t before = im().unclock_foods_menu.as_list().size();
  auto* box = place<game::buy_decision_box>(game::buy_decision_box::kId);
  box->type = "Foods_9";
  click(box->find_as<fw::Button>("No"));
  EXPECT_TRUE(gone(box));
  EXPECT_EQ(im().unclock_foods_menu.as_list().size(), before);
  // Lets the closed box be freed before its successor is placed.
  frames(1);

  box = place<game::buy_decision_box>(game::buy_decision_box::kId);
  box->type = "Foods_9";
  click(box->find_as<fw::Button>("Yes"));
  // The bought ingredient goes to the end of the list, and the size check below shows it was added
  // once.
  EXPECT_EQ(im().unclock_foods_menu.as_list().back(), Value("Foods_9"));
  EXPECT_EQ(im().unclock_foods_menu.as_list().size(), before + 1);
}

TEST_F(SmallDialogsTest, TheDescriptionGoesWhenThePointerLeavesOrADragStarts) {
  // Builds the box by hand instead of with place(), so that its text and position are set before
  // it enters the tree. `d` stays valid after the move because the tree then owns the same node.
  auto make = [this] {
    auto node = tree->registry().instance(game::description::kId);
    auto* d = dynamic_cast<game::description*>(node.get());
    d->description_text = "Chashu: pork belly braised in soy.";
    d->set_position({800, 450});
    tree->current_scene()->add_child(std::move(node));
    frames(1);
    return d;
  };
  auto* box = make();
  EXPECT_EQ(box->find_as<fw::Label>("Label")->text(), "Chashu: pork belly braised in soy.");
  // The pointer has to enter the box first, or moving away would not count as leaving it.
  move(centre(box));
  EXPECT_FALSE(gone(box));
  move({100, 100});
  EXPECT_TRUE(gone(box)) << "the pointer left it";
  frames(1);

  box = make();
  move(centre(box));
  // A press without a release, with the pointer still at the centre of the box: the press alone
  // has to close it.
  tree->push_input(fw::InputEvent::mouse_button(pointer_, true));
  frames(1);
  EXPECT_TRUE(gone(box)) << "a drag began";
}

TEST_F(SmallDialogsTest, TheHudSlidesInAndOut) {
  auto* hud = place<game::MainHUD>(game::MainHUD::kId);
  auto* bar = hud->find_as<fw::Control>("Bar");
  for (bool show : {true, false, true}) {
    // Set by hand so that the check below sees show_HUD() clear it in both directions.
    hud->showing = true;
    hud->show_HUD(show);
    EXPECT_FALSE(hud->showing);
    EXPECT_EQ(hud->find_as<fw::AnimationPlayer>("Anim")->assigned_animation(), show ? "intro" : "outro");
    seconds(0.5);
    EXPECT_EQ(bar->modulate().a, show ? 1.0 : 0.0);
    // Shown, the bar lies at or below the top edge; hidden, it has slid above it to a negative y.
    EXPECT_EQ(bar->position().y >= 0, show);
  }
}

TEST_F(SmallDialogsTest, TheGalleryShowsTheReserveWidgetsWorking) {
  ASSERT_TRUE(tree->set_current_scene(game::SkinGallery::kId));
  frames(2);
  auto* gallery = dynamic_cast<game::SkinGallery*>(tree->current_scene());
  ASSERT_NE(gallery, nullptr);
  auto* widgets = gallery->find_as<fw::Control>("Widgets");
  EXPECT_FALSE(widgets->visible());
  click(gallery->find_as<fw::Button>("Page"));
  ASSERT_TRUE(widgets->visible());
  EXPECT_FALSE(gallery->find_as<fw::Control>("Style")->visible());

  // The keypad takes the code the page shows, and the verdict comes back to the page.
  auto* pad = widgets->find_as<game::Keycode>("Keycode");
  EXPECT_EQ(widgets->find_as<fw::Label>("Keypad/Content/Code")->text(), "Code: " + pad->password);
  // The code differs from pad to pad, so the digits are read from the pad itself. They go through
  // the real buttons here, with Key11 for zero.
  for (char d : pad->password)
    click(pad->find_as<fw::Button>(std::string("Panel/Numpad/Key") + (d == '0' ? "11" : std::string(1, d))));
  // Long enough for the verification and the cool-down together, about 2.5 s.
  seconds(2.8);
  EXPECT_EQ(widgets->find_as<fw::Label>("Keypad/Content/Verdict")->text(), "Last answer: the code matched");
  EXPECT_FALSE(pad->showing);
  click(widgets->find_as<fw::Button>("Keypad/Content/Show"));
  EXPECT_TRUE(pad->showing);

  // The offer box adds the first ingredient not on the menu; the page counts it.
  const std::size_t before = im().unclock_foods_menu.as_list().size();
  click(widgets->find_as<fw::Button>("Boxes/Content/Offer"));
  auto* offer = widgets->find_as<game::buy_decision_box>("Offer");
  ASSERT_NE(offer, nullptr);
  // A copy, because the box is freed after Yes while the name is still needed.
  const std::string offered = offer->type;
  EXPECT_FALSE(im().is_unlocked(offered));
  click(offer->find_as<fw::Button>("Yes"));
  frames(1);
  EXPECT_TRUE(im().is_unlocked(offered));
  EXPECT_EQ(im().unclock_foods_menu.as_list().size(), before + 1);
  EXPECT_EQ(widgets->find("Offer"), nullptr);
  EXPECT_NE(widgets->find_as<fw::Label>("Boxes/Content/Menu")->text().find(std::to_string(before + 1)),
            std::string::npos);

  // Pointing at the tile opens the description over it; leaving closes it.
  move(centre(widgets->find_as<fw::Control>("Boxes/Content/Egg/Tile")));
  frames(1);
  auto* box = widgets->find_as<game::description>("Description");
  ASSERT_NE(box, nullptr);
  EXPECT_NE(box->find_as<fw::Label>("Label")->text().find("egg"), std::string::npos);
  // A point away from both the tile and the description.
  move({960, 1000});
  frames(1);
  EXPECT_EQ(widgets->find("Description"), nullptr);
}

}  // namespace
}  // namespace gametest
