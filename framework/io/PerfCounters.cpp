/*
 * Gathers performance figures from three places: running tallies that other code adjusts by
 * deltas, callbacks registered per counter, and memory readings from the process status and the
 * allocator. read picks the origin for one counter, and reading current memory also raises the
 * recorded peak. snapshot relies on that, filling in the peaks after its loop has read the current
 * figures.
 */
#include "framework/io/PerfCounters.h"

#include <malloc.h>

#include <cstddef>

#if defined(__SANITIZE_ADDRESS__)
// GCC announces the sanitizer with this macro, Clang through __has_feature. The feature test is
// nested because a preprocessor lacking __has_feature could not parse it in the same condition.
#define RC_UNDER_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define RC_UNDER_ASAN 1
#endif
#endif
#ifndef RC_UNDER_ASAN
#define RC_UNDER_ASAN 0
#endif
#if RC_UNDER_ASAN
// Part of every sanitizer runtime; GCC ships no header declaring it.
extern "C" size_t __sanitizer_get_current_allocated_bytes();
#endif

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>

namespace fw {

namespace {
struct Tallies {
  std::int64_t texture_bytes = 0;
  std::int64_t video_bytes = 0;
  std::int64_t resources = 0;
  // Highest value seen by reads of the counter, so a spike between two reads goes unrecorded.
  double static_max = 0;
  double dynamic_max = 0;
  // Indexed by counter; an empty function means no source is set and reads as 0.
  std::array<std::function<double()>, PerfCounters::kCount> sources;
};

Tallies& tallies() {
  static Tallies t;
  return t;
}

std::string read_status() {
  std::ifstream in("/proc/self/status");
  std::stringstream ss;
  // Streams to the end because procfs files report no useful size up front. If the file cannot be
  // opened the text is empty and each field lookup gives -1.
  ss << in.rdbuf();
  return ss.str();
}

double static_memory() {
  const std::string status = read_status();
  const std::int64_t file = PerfCounters::status_field(status, "RssFile");
  const std::int64_t shmem = PerfCounters::status_field(status, "RssShmem");
  // Resident file-backed and shared pages; the clamps count a missing field, reported as -1, as
  // nothing.
  return static_cast<double>(std::max<std::int64_t>(file, 0) + std::max<std::int64_t>(shmem, 0));
}

double dynamic_memory() {
#if RC_UNDER_ASAN
  // The sanitizer's allocator replaces malloc's arenas, which then report nothing.
  return static_cast<double>(__sanitizer_get_current_allocated_bytes());
#else
  const struct mallinfo2 mi = mallinfo2();
  // uordblks covers memory in use within the arenas; large blocks that malloc maps directly are
  // counted only in hblkhd.
  return static_cast<double>(mi.uordblks + mi.hblkhd);
#endif
}

double sourced(PerfCounters::Counter c) {
  const auto& fn = tallies().sources[static_cast<std::size_t>(c)];
  return fn ? fn() : 0.0;
}
}  // namespace

std::int64_t PerfCounters::status_field(std::string_view status, std::string_view key) {
  std::size_t at = 0;
  while (at < status.size()) {
    std::size_t end = status.find('\n', at);
    if (end == std::string_view::npos) end = status.size();
    const std::string_view line = status.substr(at, end - at);
    // The colon right after the key rules out longer names that merely begin with it.
    if (line.size() > key.size() && line.substr(0, key.size()) == key && line[key.size()] == ':') {
      std::int64_t value = 0;
      bool digits = false;
      for (char ch : line.substr(key.size() + 1)) {
        if (ch >= '0' && ch <= '9') {
          value = value * 10 + (ch - '0');
          digits = true;
        } else if (digits) {
          // Stops after the first number. "RssFile:  1234 kB" gives 1234, then 1,263,616 bytes
          // once scaled by 1024.
          break;
        }
      }
      if (!digits) return -1;
      const bool kilobytes = line.find("kB") != std::string_view::npos;
      return kilobytes ? value * 1024 : value;
    }
    at = end + 1;
  }
  return -1;
}

double PerfCounters::read(Counter counter) {
  Tallies& t = tallies();
  switch (counter) {
    case Counter::Fps:
    case Counter::Nodes:
    case Counter::OrphanNodes: return sourced(counter);
    case Counter::Objects: return sourced(counter) + static_cast<double>(t.resources);
    // Texture bytes are already included, so a texture should be reported through
    // add_texture_bytes alone or it counts twice here.
    case Counter::VideoMemory: return static_cast<double>(t.texture_bytes + t.video_bytes);
    case Counter::TextureMemory: return static_cast<double>(t.texture_bytes);
    case Counter::Resources: return static_cast<double>(t.resources);
    case Counter::StaticMemory: {
      const double v = static_memory();
      t.static_max = std::max(t.static_max, v);
      return v;
    }
    // Takes a fresh reading too, so the answer is not below current use even if StaticMemory was
    // never read.
    case Counter::StaticMemoryMax: return std::max(t.static_max, static_memory());
    case Counter::DynamicMemory: {
      const double v = dynamic_memory();
      t.dynamic_max = std::max(t.dynamic_max, v);
      return v;
    }
    case Counter::DynamicMemoryMax: return std::max(t.dynamic_max, dynamic_memory());
  }
  return 0.0;
}

std::array<double, PerfCounters::kCount> PerfCounters::snapshot() {
  std::array<double, kCount> out{};
  // The cast needs the counters to be numbered from 0 to kCount - 1 without gaps.
  for (int i = 0; i < kCount; ++i) {
    const auto c = static_cast<Counter>(i);
    // Each memory figure is read once for the figure and its peak (a read of the process's
    // status and of the allocator is the dearest part of a snapshot).
    if (c == Counter::StaticMemoryMax || c == Counter::DynamicMemoryMax) continue;
    out[static_cast<std::size_t>(i)] = read(c);
  }
  // Must follow the loop, whose reads of StaticMemory and DynamicMemory have just updated both
  // peaks.
  Tallies& t = tallies();
  out[static_cast<std::size_t>(Counter::StaticMemoryMax)] = t.static_max;
  out[static_cast<std::size_t>(Counter::DynamicMemoryMax)] = t.dynamic_max;
  return out;
}

// Deltas are signed: whoever adds bytes on creation must subtract the same amount on release.
void PerfCounters::add_texture_bytes(std::int64_t delta) { tallies().texture_bytes += delta; }
void PerfCounters::add_video_bytes(std::int64_t delta) { tallies().video_bytes += delta; }
void PerfCounters::add_resources(int delta) { tallies().resources += delta; }

void PerfCounters::set_source(Counter counter, std::function<double()> source) {
  // Replaces any earlier source. It is called during later reads, so whatever it captures must
  // live until it is replaced; read consults sources only for Fps, Nodes, OrphanNodes and Objects.
  tallies().sources[static_cast<std::size_t>(counter)] = std::move(source);
}

}  // namespace fw
