/*
 * Plays each arc breadth first and writes down what a player would see. A driver owns one headless
 * scene tree with a single StoryManager and plays one scene variant at a time, starting it afresh
 * for each choice because taking a choice ends the scene. play_every_path queues the scenes that
 * outcomes lead to, remembers how each was first reached, and builds the coverage and transcripts
 * from those records. The scene_ended handler only stores the outcome; the press loops watch for
 * it.
 */
#include "game/engine/StoryPlaythrough.h"

#include <deque>
#include <optional>
#include <set>
#include <sstream>

#include "framework/core/Rng.h"
#include "framework/scene/SceneTree.h"
#include "game/engine/Choice.h"
#include "game/engine/ContentManager.h"
#include "game/engine/ContentParser.h"
#include "game/engine/HUD.h"
#include "game/engine/StoryManager.h"
#include "game/engine/StoryReader.h"

namespace game {

// Only "prologue||v1" is tested for. Otherwise the first key in table order that splits into scene
// and variant decides, and an arc with no such key still yields "prologue".
std::string starting_scene(const fw::Value& arc) {
  if (arc.as_table().contains("prologue||v1")) return "prologue";
  for (const auto& [key, _] : arc.as_table())
    if (auto parts = story_form::split_entry_key(key)) return parts->first;
  return "prologue";
}

namespace {

// A player's presses are bounded: a scene that never ends is a dead end, not a hang.
constexpr int kMaxPresses = 500;

struct Step {
  std::string choice;    // the label taken, empty for a direct outcome
  std::string response;  // what was shown for it
  std::string outcome;   // the scene or ending it led to
};

struct Visit {
  std::vector<std::string> lines;  // as shown, in order
  std::vector<Step> steps;         // one per choice, or the direct outcome
  bool dead_end = false;
};

class Driver {
 public:
  Driver(const StoryData& data, unsigned seed) : seed_(seed) {
    auto sm = StoryManager::build();
    sm_ = sm.get();
    // The tree takes ownership here while sm_ keeps pointing at the manager. The handler below
    // captures this, so a Driver has to stay where it was built.
    tree_.root()->add_child(std::move(sm));
    sm_->reader()->story = data.story;
    sm_->scene_ended.connect(
        [this](const std::string& outcome, const fw::Value&, const std::string&) { ended_ = outcome; });
  }

  // Starts `scene` at `variant`: the variant is drawn as the reader draws it, from seeds in
  // turn until that variant comes up.
  bool start(const std::string& arc, const std::string& scene, const std::string& variant) {
    // Seeding comes right before initialize because the reader draws from the shared generator.
    // The series of seeds is the same on each call, so a variant found once is found again when
    // visit restarts the scene. The old outcome is cleared first, or the press loops would stop at
    // once.
    for (unsigned s = 0; s < 256; ++s) {
      fw::Rng::global().seed(seed_ * 7919u + s);
      ended_.reset();
      sm_->initialize(arc, scene);
      if (sm_->reader()->curr_variant == variant) return true;
    }
    return false;
  }

  // Presses NEXT until the choices show or the scene ends; the lines shown go to `lines`.
  void read_lines(std::vector<std::string>* lines) {
    // A line is recorded when idx changes, not at each press, because a press need not move to
    // another line. The -1 makes index 0 count as new.
    int last = -1;
    auto note = [&] {
      ContentManager* m = sm_->manager();
      if (m->idx != last && m->active) {
        last = m->idx;
        if (lines) lines->push_back(sm_->hud()->dialogue()->text());
      }
    };
    note();
    for (int i = 0; i < kMaxPresses && !ended_ && !sm_->hud()->choices_showing; ++i) {
      if (!sm_->manager()->active) return;  // neither choices nor outcome
      sm_->on_next_pressed();
      note();
    }
  }

  // Takes the choice `c` and presses NEXT until the scene ends; returns the response as shown.
  std::string take(Choice* c) {
    sm_->on_choice_clicked(c);
    std::string shown, last;
    // Pieces are joined with " / ", so "Yes." followed by "Come in." gives "Yes. / Come in.". Text
    // equal to the last piece is taken as the same line still showing.
    auto note = [&] {
      const std::string& t = sm_->hud()->dialogue()->text();
      if (ended_ || t == last) return;
      shown += (shown.empty() ? "" : " / ") + t;
      last = t;
    };
    note();
    for (int i = 0; i < kMaxPresses && !ended_; ++i) {
      sm_->on_next_pressed();
      note();
    }
    return shown;
  }

  // The first pass records the lines and finds the visible choices; each choice then needs its own
  // pass from the start, so three choices mean four readings. A scene that ends by itself gives
  // one step with an empty choice.
  Visit visit(const std::string& arc, const std::string& scene, const std::string& variant) {
    Visit v;
    if (!start(arc, scene, variant)) {
      v.dead_end = true;
      return v;
    }
    read_lines(&v.lines);
    if (ended_) {
      v.steps.push_back({"", "", *ended_});
      return v;
    }
    if (!sm_->hud()->choices_showing) {
      v.dead_end = true;
      return v;
    }
    // Names are kept instead of pointers, and each button is looked up again after its restart, so
    // nothing rests on the buttons surviving initialize.
    std::vector<std::string> titles;
    for (Choice* c : sm_->hud()->choice_buttons())
      if (c->visible()) titles.push_back(c->name());
    for (const std::string& title : titles) {
      start(arc, scene, variant);
      read_lines(nullptr);
      Choice* c = sm_->hud()->choices()->find_as<Choice>(title);
      const std::string label = c->text();
      const std::string shown = take(c);
      v.steps.push_back({label, shown, ended_.value_or("")});
    }
    return v;
  }

 private:
  fw::SceneTree tree_;
  StoryManager* sm_ = nullptr;
  unsigned seed_;
  std::optional<std::string> ended_;
};

struct Position {
  std::string scene, variant;
  std::string key() const { return scene + "||" + variant; }
};

}  // namespace

Playthrough play_every_path(const StoryData& data, unsigned seed, std::string start) {
  Playthrough out;
  std::ostringstream cov;
  Driver driver(data, seed);
  std::set<std::string> all_endings;
  for (const auto& [arc_name, arc] : data.story.as_table()) {
    const std::string first = start.empty() ? starting_scene(arc) : start;
    // Scenes and their variants, in table order; which scenes some outcome names.
    std::map<std::string, std::vector<std::string>> variants;
    std::vector<std::string> scene_order;
    std::set<std::string> named;
    for (const auto& [key, entry] : arc.as_table()) {
      const auto parts = story_form::split_entry_key(key);
      if (!parts) continue;
      if (!variants.count(parts->first)) scene_order.push_back(parts->first);
      variants[parts->first].push_back(parts->second);
      out.lines_total += static_cast<int>(entry["content"].as_list().size());
      for (const auto& [field, c] : entry.as_table()) {
        if (story_form::choice_slot(field) > 0 && !c["choice"].as_text().empty()) ++out.choices_total;
        if (c.is_table() && c["outcome"].is_text()) named.insert(c["outcome"].as_text());
      }
      if (entry["outcome"].is_text()) named.insert(entry["outcome"].as_text());
    }

    std::map<std::string, Visit> visits;
    // How each position was first reached: (from, step index), for the shortest way back.
    std::map<std::string, std::pair<std::string, int>> came_from;
    std::map<std::string, std::pair<std::string, int>> ending_from;
    // Scenes that no outcome names can't be reached from elsewhere, so they become roots of their
    // own. Scenes that are named but unreachable, such as two that lead only to each other, show
    // up as never played.
    std::vector<std::string> roots{first};
    for (const std::string& s : scene_order)
      if (s != first && !named.count(s)) roots.push_back(s);
    std::vector<std::string> direct;
    for (const std::string& root : roots) {
      std::deque<Position> queue;
      for (const std::string& v : variants[root]) {
        Position p{root, v};
        if (visits.count(p.key())) continue;
        came_from[p.key()] = {"", -1};
        queue.push_back(p);
        // The entry is made on queueing, not on playing, so a variant reached from two scenes is
        // queued once and keeps its first way back.
        visits[p.key()];  // reserved
      }
      if (root != first) direct.push_back(root);
      // The queue gives scenes in order of distance from the root, and the starting scene's whole
      // search is done before other roots begin. An ending found from the start keeps that path.
      while (!queue.empty()) {
        const Position p = queue.front();
        queue.pop_front();
        Visit v = driver.visit(arc_name, p.scene, p.variant);
        for (int i = 0; i < static_cast<int>(v.steps.size()); ++i) {
          const std::string& to = v.steps[static_cast<std::size_t>(i)].outcome;
          // A scene of this arc is queued in each variant not yet met, as a draw could give any of
          // them. Any other non-empty outcome counts as an ending, even one without an entry in
          // data.endings.
          if (variants.count(to)) {
            for (const std::string& var : variants[to]) {
              Position next{to, var};
              if (visits.count(next.key())) continue;
              visits[next.key()];
              came_from[next.key()] = {p.key(), i};
              queue.push_back(next);
            }
          } else if (!to.empty() && !ending_from.count(to)) {
            ending_from[to] = {p.key(), i};
            out.endings.push_back(to);
          }
        }
        visits[p.key()] = std::move(v);
      }
    }

    // Coverage.
    cov << "arc " << arc_name << ", starting at " << first << "\n";
    for (const auto& [key, entry] : arc.as_table()) {
      auto it = visits.find(key);
      const int lines = static_cast<int>(entry["content"].as_list().size());
      if (it == visits.end()) {
        cov << "  " << key << ": never played\n";
        continue;
      }
      const Visit& v = it->second;
      out.lines_shown += static_cast<int>(v.lines.size());
      int taken = 0;
      for (const Step& s : v.steps) taken += s.choice.empty() ? 0 : 1;
      out.choices_taken += taken;
      cov << "  " << key << ": " << v.lines.size() << " of " << lines << " lines";
      if (v.dead_end)
        cov << ", a dead end";
      else if (taken == 0 && !v.steps.empty())
        cov << ", straight on to " << v.steps.front().outcome;
      else
        cov << ", " << taken << " choices";
      cov << "\n";
    }
    if (!direct.empty()) {
      cov << "started directly:";
      for (const std::string& d : direct) cov << " " << d;
      cov << "\n";
    }

    // The shortest transcript of each ending.
    for (const auto& [ending, from] : ending_from) {
      std::vector<std::pair<std::string, int>> path{from};
      // Walks back from the ending's last scene to a root, whose step index is -1. If A's second
      // choice leads to B and B goes straight to the ending, path becomes {B, 0}, {A, 1}; it is
      // printed in reverse, A then B, as 2 scenes.
      for (auto at = from.first; came_from.count(at) && came_from[at].second >= 0; at = came_from[at].first)
        path.push_back(came_from[at]);
      std::ostringstream t;
      const fw::Value* about = data.endings.as_table().find(ending);
      t << "ending " << ending;
      if (about) t << " \"" << (*about)["title"].as_text() << "\"";
      t << ", " << path.size() << " scenes\n";
      for (auto it = path.rbegin(); it != path.rend(); ++it) {
        const Visit& v = visits[it->first];
        t << "\n[" << it->first << "]\n";
        for (const std::string& l : v.lines) t << "  " << l << "\n";
        const Step& s = v.steps[static_cast<std::size_t>(it->second)];
        if (!s.choice.empty()) t << "  > " << s.choice << "\n  " << s.response << "\n";
        t << "  -> " << s.outcome << "\n";
      }
      out.transcripts[ending] = t.str();
      all_endings.insert(ending);
    }
  }
  cov << "lines shown: " << out.lines_shown << " of " << out.lines_total << "\n";
  cov << "choices taken: " << out.choices_taken << " of " << out.choices_total << "\n";
  cov << "endings reached:";
  for (const std::string& e : out.endings) cov << " " << e;
  if (out.endings.empty()) cov << " none";
  cov << "\n";
  out.coverage = cov.str();
  return out;
}

}  // namespace game
