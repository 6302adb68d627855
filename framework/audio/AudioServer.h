// AudioServer: the mixer buses ("Master", "background", "effects"), addressed by name, each
// with a volume in decibels and a mute flag. The active server is reached through
// `audio_server()`; without a sound device it still keeps every volume and state, so the game
// runs (silently) and tests read what a player would hear.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "framework/core/Signal.h"

namespace fw {

class AudioBackend;

class AudioServer {
 public:
  AudioServer();
  virtual ~AudioServer();

  // Index of the bus called `name`, or -1.
  int bus_index(std::string_view name) const;
  int bus_count() const { return static_cast<int>(buses_.size()); }
  const std::string& bus_name(int index) const;
  void set_bus_volume_db(int index, double db);
  double bus_volume_db(int index) const;
  void set_bus_mute(int index, bool mute);
  bool bus_mute(int index) const;
  // Linear gain a sound on `bus` gets from its bus and the Master bus (effects and background
  // are routed through Master).
  double bus_gain(std::string_view bus) const;

  // 20·log10(linear); 0 gives a very low floor instead of minus infinity.
  static double linear_to_db(double linear);
  static double db_to_linear(double db);

  // The device behind the server, or null when there is none (headless, no sound card).
  AudioBackend* backend() const { return backend_.get(); }
  void set_backend(std::unique_ptr<AudioBackend> backend);

  // Raised after a bus volume or mute changes, so playing voices follow at once.
  Signal<> volumes_changed;

 private:
  struct Bus {
    std::string name;
    double volume_db = 0.0;
    bool mute = false;
  };
  std::vector<Bus> buses_;
  std::unique_ptr<AudioBackend> backend_;
};

// What a sound device offers the players. The windowed build installs one over SDL_mixer.
class AudioBackend {
 public:
  virtual ~AudioBackend() = default;
  // Length in seconds of the sound at `resource_path`, or a negative value when unknown.
  virtual double stream_length(const std::string& resource_path) = 0;
  // Starts a voice; returns a handle (>= 0) or -1 when the sound cannot be played.
  virtual int play(const std::string& resource_path, double from_seconds, double gain) = 0;
  virtual void stop(int voice) = 0;
  virtual void set_gain(int voice, double gain) = 0;
  virtual bool voice_playing(int voice) = 0;
  // Starts a looping voice streamed from its file (music: only a little of it is held in
  // memory). One such voice plays at a time; starting another fades the first out. A device
  // without streaming plays the sound as any other (once).
  virtual int play_looped_stream(const std::string& resource_path, double from_seconds, double gain) {
    return play(resource_path, from_seconds, gain);
  }
  // Called when bus volumes change, so playing voices can follow.
  virtual void buses_changed() {}
};

// The server in use. There is always one (a silent one until the app installs another).
AudioServer& audio_server();
void set_audio_server(AudioServer* server);  // null restores the default silent server

}  // namespace fw
