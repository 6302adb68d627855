// The performance counters of the developer overlay: frames per second, video and texture
// memory, objects, nodes in the tree, loaded resources, nodes outside the tree, and static
// and dynamic memory with their peaks. The renderer and the audio device keep their tallies
// here; the app installs the counters only it can read (frame rate, the tree's nodes).
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string_view>

namespace fw {

class PerfCounters {
 public:
  enum class Counter {
    Fps,
    VideoMemory,    // bytes: textures plus render targets and window buffers
    TextureMemory,  // bytes: image and text textures
    Objects,        // live framework objects: nodes and loaded resources
    Nodes,          // nodes inside the scene tree
    Resources,      // loaded images, fonts and sounds
    OrphanNodes,    // live nodes that are not in the tree
    StaticMemory,   // bytes: resident program image and mapped files
    StaticMemoryMax,
    DynamicMemory,  // bytes: heap in use
    DynamicMemoryMax,
  };
  static constexpr int kCount = 11;

  // Current value of one counter (memory in bytes).
  static double read(Counter counter);
  // All counters in the order above, with the peaks brought up to date.
  static std::array<double, kCount> snapshot();

  // Tallies kept by the renderer and the audio device.
  static void add_texture_bytes(std::int64_t delta);
  static void add_video_bytes(std::int64_t delta);
  static void add_resources(int delta);
  // A counter the framework cannot know by itself (Fps, Nodes, Objects, OrphanNodes); null
  // removes it.
  static void set_source(Counter counter, std::function<double()> source);

  // Reads a "Key:   1234 kB" field of a /proc/self/status text, in bytes; -1 when absent.
  static std::int64_t status_field(std::string_view status, std::string_view key);
};

}  // namespace fw
