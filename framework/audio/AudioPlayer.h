// AudioPlayer: plays one sound (a resource path) on a bus, with its own volume in decibels.
// It keeps its playback state even without a sound device: the position advances with game
// time and, when the length of the sound is known, it stops at the end and raises `finished`.
#pragma once

#include <memory>
#include <string>

#include "framework/scene/Node.h"

namespace fw {

class AudioPlayer : public Node {
 public:
  explicit AudioPlayer(std::string name = "AudioPlayer") : Node(std::move(name)) {}
  ~AudioPlayer() override;

  void set_stream(std::string resource_path);
  const std::string& stream() const { return stream_; }
  // Plays from `from_seconds` (restarting if it was playing).
  void play(double from_seconds = 0.0);
  void stop();
  bool is_playing() const { return playing_; }
  double playback_position() const { return position_; }

  void set_volume_db(double db);
  double volume_db() const { return volume_db_; }
  void set_bus(std::string bus);
  const std::string& bus() const { return bus_; }
  void set_autoplay(bool autoplay) { autoplay_ = autoplay; }
  // A looping player (music) plays its sound over and over, streamed from the file, and never
  // raises `finished`. Set it before the stream.
  void set_looping(bool looping) { looping_ = looping; }
  bool looping() const { return looping_; }

  // A new player with the same sound, volume, bus and settings (not playing).
  std::unique_ptr<AudioPlayer> duplicate() const;

  Signal<> finished;

  void ready() override;
  void exit_tree() override;
  void process(double dt) override;

 private:
  void refresh_gain();

  std::string stream_;
  std::string bus_ = "Master";
  double volume_db_ = 0.0;
  double position_ = 0.0;
  double length_ = -1.0;
  bool playing_ = false;
  bool autoplay_ = false;
  bool looping_ = false;
  int voice_ = -1;
  // Follows the bus volumes while a voice plays.
  Connection bus_watch_;
};

}  // namespace fw
