// MixerBackend: the sound device, through SDL_mixer. Sounds are loaded once per resource path
// and played on mixer channels; a voice can start part-way into its sound. When there is no
// sound device the game runs silently: `start` says so once in the log and returns null.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "framework/audio/AudioServer.h"

struct Mix_Chunk;
typedef struct _Mix_Music Mix_Music;

namespace fw {

class MixerBackend : public AudioBackend {
 public:
  // Opens the default device; null (and one log line) when there is none.
  static std::unique_ptr<MixerBackend> start();
  ~MixerBackend() override;

  double stream_length(const std::string& resource_path) override;
  int play(const std::string& resource_path, double from_seconds, double gain) override;
  void stop(int voice) override;
  void set_gain(int voice, double gain) override;
  bool voice_playing(int voice) override;
  int play_looped_stream(const std::string& resource_path, double from_seconds, double gain) override;

  // Sounds loaded so far.
  std::size_t loaded() const { return sounds_.size(); }

 private:
  MixerBackend(int frequency, int channels, unsigned short format);
  struct Sound {
    Mix_Chunk* chunk = nullptr;  // null when the file could not be read
    double seconds = -1.0;
  };
  const Sound& sound(const std::string& resource_path);
  int bytes_per_second() const { return frequency_ * channels_ * sample_bytes_; }

  // A voice is a mixer channel plus a generation number, so a stale handle never stops the
  // sound that later took over its channel.
  struct Voice {
    int channel = -1;
    unsigned generation = 0;
    Mix_Chunk* offset_chunk = nullptr;  // a view into a sound that starts part-way, owned
  };
  int encode(int channel) const;
  int channel_of(int voice) const;
  void release_offset(int channel);

  int frequency_;
  int channels_;
  int sample_bytes_;
  std::map<std::string, Sound, std::less<>> sounds_;
  std::vector<Voice> voices_;

  // The streamed voice (music), on a channel of its own past the mixer's. A stream asked for
  // while the previous one fades out waits for it (SDL_mixer would block until then).
  struct Stream {
    Mix_Music* music = nullptr;
    unsigned generation = 0;
    int volume = 0;
    double from = 0;
    bool waiting = false;  // loaded, to start once the fade-out ends
  };
  bool is_stream(int voice) const;
  void start_waiting_stream();
  Stream stream_;
  Mix_Music* fading_ = nullptr;  // the stream fading out, freed once it is silent
};

}  // namespace fw
