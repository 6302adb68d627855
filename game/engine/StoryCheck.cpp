/*
 * Checks a loaded story for what would look broken to a player and reports what it finds.
 * check_story counts the story, then per arc gathers the scenes, examines the entries and walks
 * the outcomes from the starting scene; scenes left over are sorted into direct entries and
 * unreachable ones. The endings met in these walks are then held against the listed endings and,
 * if given, the achievements. Faults go into problems and decide the verdict in text(), while dead
 * ends and direct entries are only listed. An outcome that names no scene of its arc is treated as
 * an ending.
 */
#include "game/engine/StoryCheck.h"

#include <algorithm>
#include <deque>
#include <set>
#include <sstream>

namespace game {

namespace {

// The slots the reader offers by default.
constexpr int kReaderSlots = 5;

bool contains(const std::vector<std::string>& v, const std::string& s) {
  return std::find(v.begin(), v.end(), s) != v.end();
}

// The labelled choices of an entry in slot order, as the reader offers them (slots 1 to 5).
std::vector<const fw::Value*> offered_choices(const fw::Value& entry) {
  std::vector<const fw::Value*> out;
  // Gaps are allowed: choice1 and choice3 without choice2 give two. An unlabelled choice is left
  // out, so its outcome is not an exit either.
  for (int slot = 1; slot <= kReaderSlots; ++slot) {
    const fw::Value* c = entry.as_table().find("choice" + std::to_string(slot));
    if (c && c->is_table() && !(*c)["choice"].as_text().empty()) out.push_back(c);
  }
  return out;
}

// Where an entry may lead: its choices' outcomes, else its direct outcome.
std::vector<std::string> exits(const fw::Value& entry) {
  std::vector<std::string> out;
  for (const fw::Value* c : offered_choices(entry)) out.push_back((*c)["outcome"].as_text());
  // A direct outcome counts only when nothing is offered. An entry with neither gives an empty
  // list, which check_story records as a dead end.
  if (out.empty() && entry["outcome"].is_text()) out.push_back(entry["outcome"].as_text());
  return out;
}

// One arc's table with its scene names. It points into the StoryData, which has to outlive it.
// Several entries may belong to one scene, and variants collects them by scanning the whole table.
struct Arc {
  std::string name;
  const fw::Value::Table* entries = nullptr;
  std::vector<std::string> scenes;  // in table order of first appearance
  // Dereferences the split unchecked, so the key must be a well-formed entry key; check_story gets
  // here only after data.ok().
  std::string scene_of(const std::string& key) const { return story_form::split_entry_key(key)->first; }
  bool is_scene(const std::string& s) const { return contains(scenes, s); }
  std::vector<const fw::Value*> variants(const std::string& scene) const {
    std::vector<const fw::Value*> out;
    for (const auto& [key, entry] : *entries)
      if (scene_of(key) == scene) out.push_back(&entry);
    return out;
  }
};

// Walks from `from`, returning the scenes and endings met (each once, in the order met).
void walk(const Arc& arc, const std::string& from, std::vector<std::string>& scenes,
          std::vector<std::string>& endings) {
  std::deque<std::string> queue{from};
  // The scenes list doubles as the visited set: a scene is added when it is queued, so loops end.
  // With A leading to B and B back to A, A is already listed and not queued again.
  if (!contains(scenes, from)) scenes.push_back(from);
  while (!queue.empty()) {
    const std::string scene = queue.front();
    queue.pop_front();
    for (const fw::Value* entry : arc.variants(scene)) {
      for (const std::string& to : exits(*entry)) {
        if (arc.is_scene(to)) {
          if (!contains(scenes, to)) {
            scenes.push_back(to);
            queue.push_back(to);
          }
        } else if (!contains(endings, to)) {
          endings.push_back(to);
        }
      }
    }
  }
}

}  // namespace

StoryCounts story1_counts() {
  StoryCounts c;
  // The figures agree with each other: 1 + 10 + 5 + 3 entries make 19, and 10 x 1 + 5 x 2 + 3 x 3
  // choices make 29. An edit that adds a choice moves several of them at once.
  c.entries = 19;
  c.scenes = 18;
  c.content_lines = 64;
  c.choices = 29;
  c.entries_by_choices = {{0, 1}, {1, 10}, {2, 5}, {3, 3}};
  c.direct_outcomes = 1;
  c.italic_lines = 39;
  c.italic_responses = 29;
  c.response_lines = 29;
  c.owner_lines = 16;
  c.owner_responses = 1;
  c.speaker_lines = 0;
  c.markers = 0;
  c.self_loops = 1;
  c.back_edges = 2;
  return c;
}

// Totals run over the arcs together, while scene positions are taken per arc, from the order in
// which scenes first appear.
StoryCounts count_story(const StoryData& data) {
  StoryCounts c;
  const std::string owner = "%%OWNER%%";
  for (const auto& [arc_name, arc] : data.story.as_table()) {
    std::vector<std::string> scenes;
    for (const auto& [key, _] : arc.as_table()) {
      const auto parts = story_form::split_entry_key(key);
      if (parts && !contains(scenes, parts->first)) scenes.push_back(parts->first);
    }
    c.scenes += static_cast<int>(scenes.size());
    for (const auto& [key, entry] : arc.as_table()) {
      ++c.entries;
      const auto parts = story_form::split_entry_key(key);
      const std::string scene = parts ? parts->first : key;
      const auto here = std::find(scenes.begin(), scenes.end(), scene);
      for (const fw::Value& line : entry["content"].as_list()) {
        const std::string& t = line.as_text();
        ++c.content_lines;
        c.italic_lines += t.find("[i]") != std::string::npos ? 1 : 0;
        c.owner_lines += t.find(owner) != std::string::npos ? 1 : 0;
        const bool marker = t.starts_with("[animation]");
        c.markers += marker ? 1 : 0;
        const std::size_t bar = t.find("||");
        // A marker line is not taken for a speaker line even when it holds "||", and the tag
        // before the bars must not be empty, as in the parser's split.
        c.speaker_lines += !marker && bar != std::string::npos && bar > 0 ? 1 : 0;
      }
      const auto offered = offered_choices(entry);
      c.entries_by_choices[static_cast<int>(offered.size())]++;
      c.choices += static_cast<int>(offered.size());
      if (offered.empty() && entry["outcome"].is_text()) ++c.direct_outcomes;
      for (const fw::Value* choice : offered) {
        for (const fw::Value& line : (*choice)["response"].as_list()) {
          ++c.response_lines;
          c.italic_responses += line.as_text().find("[i]") != std::string::npos ? 1 : 0;
          c.owner_responses += line.as_text().find(owner) != std::string::npos ? 1 : 0;
        }
        const std::string& to = (*choice)["outcome"].as_text();
        const auto there = std::find(scenes.begin(), scenes.end(), to);
        // Positions decide the direction: with scenes A, B, C, a choice in C leading to A is a
        // back edge, one in C leading to C a self loop, and one in A leading to C neither. Direct
        // outcomes are not looked at here.
        if (to == scene)
          ++c.self_loops;
        else if (there != scenes.end() && there < here)
          ++c.back_edges;
      }
    }
  }
  return c;
}

StoryReport check_story(const StoryData& data, const StoryCheckOptions& options) {
  StoryReport report;
  auto problem = [&](const std::string& p) { report.problems.push_back(p); };
  if (!data.ok()) {
    problem(data.error);
    return report;
  }
  report.counts = count_story(data);

  for (const auto& [arc_name, arc_value] : data.story.as_table()) {
    Arc arc;
    arc.name = arc_name;
    arc.entries = &arc_value.as_table();
    // The scenes are gathered before any walk, because an exit can name a scene that comes later
    // in the table and is_scene must already know it.
    for (const auto& [key, entry] : *arc.entries)
      if (!arc.is_scene(arc.scene_of(key))) arc.scenes.push_back(arc.scene_of(key));

    // The form beyond what the loader refuses: what a player would see as broken.
    std::set<std::string> named;
    for (const auto& [key, entry] : *arc.entries) {
      const std::string where = "entry \"" + key + "\"";
      for (const auto& [field, value] : entry.as_table()) {
        if (story_form::choice_slot(field) == 0) continue;
        if (value["choice"].as_text().empty()) problem(where + ", " + field + ": the choice has no label");
        if (kReaderSlots < story_form::choice_slot(field))
          problem(where + ", " + field + ": the slot is past the " + std::to_string(kReaderSlots) +
                  " the reader offers");
        bool any = false;
        for (const fw::Value& line : value["response"].as_list()) any = any || !line.as_text().empty();
        if (!any) problem(where + ", " + field + ": the choice has no response");
      }
      for (const fw::Value& line : entry["content"].as_list())
        if (line.as_text().empty()) problem(where + ": an empty line");
      if (exits(entry).empty()) report.dead_ends.push_back(arc.name + "/" + key);
      for (const std::string& to : exits(entry)) named.insert(to);
    }

    if (!arc.is_scene(options.start_scene)) {
      problem("arc \"" + arc.name + "\": no starting scene \"" + options.start_scene + "\"");
      // Without its starting scene the arc is not walked, so listed endings that only it leads to
      // are also reported below as never reached.
      continue;
    }
    std::vector<std::string> scenes, endings;
    walk(arc, options.start_scene, scenes, endings);
    report.endings_from_start.insert(report.endings_from_start.end(), endings.begin(), endings.end());
    for (const std::string& scene : arc.scenes) {
      if (contains(scenes, scene)) continue;
      // Say the start A leads to B, and C leads to D. Nothing names C, so it is a direct entry and
      // gets its own walk; D is named yet unreached, so it is a problem. An unreached scene named
      // only by itself falls under the second case.
      if (named.count(scene)) {
        problem("scene \"" + scene + "\" cannot be reached from \"" + options.start_scene + "\"");
        continue;
      }
      report.direct_entries.push_back(scene);
      std::vector<std::string> direct_scenes, direct_endings;
      walk(arc, scene, direct_scenes, direct_endings);
      for (const std::string& e : direct_endings)
        if (!contains(report.endings_from_start, e) && !contains(report.endings_from_direct, e))
          report.endings_from_direct.push_back(e);
    }
  }

  // Waits until the arcs have been walked, since an ending may be met in any of them.
  for (const auto& [ending, about] : data.endings.as_table())
    if (!contains(report.endings_from_start, ending) && !contains(report.endings_from_direct, ending))
      problem("ending \"" + ending + "\" is never reached");

  if (options.expected && !(report.counts == *options.expected)) {
    const StoryCounts& e = *options.expected;
    const StoryCounts& c = report.counts;
    auto compare = [&](const char* what, int have, int want) {
      if (have != want)
        problem(std::string(what) + ": " + std::to_string(have) + " where the story needs " +
                std::to_string(want));
    };
    compare("entries", c.entries, e.entries);
    compare("scenes", c.scenes, e.scenes);
    compare("content lines", c.content_lines, e.content_lines);
    compare("choices", c.choices, e.choices);
    // Zero to five covers every key count_story can make, as offered_choices stops at slot 5; a
    // key missing from the map counts as 0.
    for (int n = 0; n <= 5; ++n) {
      auto at = [n](const std::map<int, int>& m) {
        auto it = m.find(n);
        return it == m.end() ? 0 : it->second;
      };
      // The temporary string lives until the call returns, so its c_str() stays valid inside
      // compare.
      compare(("entries with " + std::to_string(n) + " choices").c_str(), at(c.entries_by_choices),
              at(e.entries_by_choices));
    }
    compare("direct outcomes", c.direct_outcomes, e.direct_outcomes);
    compare("italic lines", c.italic_lines, e.italic_lines);
    compare("italic responses", c.italic_responses, e.italic_responses);
    compare("response lines", c.response_lines, e.response_lines);
    compare("lines with the owner's name", c.owner_lines, e.owner_lines);
    compare("responses with the owner's name", c.owner_responses, e.owner_responses);
    compare("speaker lines", c.speaker_lines, e.speaker_lines);
    compare("animation markers", c.markers, e.markers);
    compare("choices back into their own scene", c.self_loops, e.self_loops);
    compare("choices back to an earlier scene", c.back_edges, e.back_edges);
  }

  if (options.achievements) {
    for (const auto& [key, row] : options.achievements->as_table()) {
      // An achievement needs an ending met from the starting scene; one met only through a direct
      // entry does not count.
      if (!contains(report.endings_from_start, key))
        problem("achievement \"" + key + "\" is not an ending reached from \"" + options.start_scene + "\"");
      const fw::Value* about = data.endings.as_table().find(key);
      // The pointer is null for a key the endings do not list, and then neither flag nor title is
      // compared.
      if (about && !(*about)["achievement"].as_bool())
        problem("ending \"" + key + "\" has an achievement but is listed as having none");
      if (about && (*about)["title"] != row["title"])
        problem("ending \"" + key + "\" is titled \"" + (*about)["title"].as_text() +
                "\", its achievement \"" + row["title"].as_text() + "\"");
    }
    for (const auto& [ending, about] : data.endings.as_table())
      if (about["achievement"].as_bool() && !options.achievements->as_table().contains(ending))
        problem("ending \"" + ending + "\" is listed as an achievement, but there is none of that key");
  }
  return report;
}

std::string StoryReport::text() const {
  std::ostringstream out;
  auto list = [&](const char* head, const std::vector<std::string>& v) {
    out << head << ":";
    if (v.empty()) out << " none";
    for (const std::string& s : v) out << " " << s;
    out << "\n";
  };
  out << "entries " << counts.entries << ", scenes " << counts.scenes << ", lines " << counts.content_lines
      << ", choices " << counts.choices << "\n";
  list("endings from the start", endings_from_start);
  list("endings only when started directly", endings_from_direct);
  list("entries reached only when started directly", direct_entries);
  list("dead ends", dead_ends);
  for (const std::string& p : problems) out << "problem: " << p << "\n";
  out << (problems.empty() ? "ok\n" : "refused\n");
  return out.str();
}

}  // namespace game
