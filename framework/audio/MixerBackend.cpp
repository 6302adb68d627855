/*
 * Plays sounds on SDL_mixer channels and one looping music stream, handing out integer handles
 * that combine a channel with a generation. A sound goes through the sounds_ cache to a free
 * channel; later calls decode its handle and ignore a stale one. Music lives in stream_, moves to
 * fading_ while it fades out, and its replacement waits in stream_ until the old one is silent. No
 * timer drives this, so voice_playing must be polled with the music's handle for a waiting stream
 * to begin.
 */
#include "framework/audio/MixerBackend.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

#include "framework/core/Log.h"
#include "framework/io/PerfCounters.h"
#include "framework/io/Resources.h"

namespace fw {

namespace {
// Must stay below 256: a handle keeps the channel in its low 8 bits, and the stream takes the
// number just past the last channel.
constexpr int kChannels = 32;
constexpr int kGenerationShift = 8;        // voice = generation << 8 | channel
constexpr int kStreamChannel = kChannels;  // the streamed voice's handle uses this channel
constexpr int kFadeInMs = 900, kFadeOutMs = 400;

// Clamps first, so a gain outside 0..1 cannot leave the mixer's range; 0.5 gives 64 of 128.
int mixer_volume(double gain) {
  return static_cast<int>(std::lround(std::clamp(gain, 0.0, 1.0) * MIX_MAX_VOLUME));
}
}  // namespace

std::unique_ptr<MixerBackend> MixerBackend::start() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    log::warn(std::string("no sound device (") + SDL_GetError() + "); the game runs silently");
    return nullptr;
  }
  if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
    log::warn(std::string("no sound device (") + Mix_GetError() + "); the game runs silently");
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
  }
  int frequency = 0, channels = 0;
  Uint16 format = 0;
  // The device may open with another format than the one asked for, and byte offsets and lengths
  // must be worked out from the real one.
  Mix_QuerySpec(&frequency, &format, &channels);
  Mix_AllocateChannels(kChannels);
  return std::unique_ptr<MixerBackend>(new MixerBackend(frequency, channels, format));
}

MixerBackend::MixerBackend(int frequency, int channels, unsigned short format)
    : frequency_(frequency),
      channels_(channels),
      sample_bytes_(SDL_AUDIO_BITSIZE(format) / 8),
      voices_(kChannels) {}

MixerBackend::~MixerBackend() {
  Mix_HaltMusic();
  for (Mix_Music* m : {stream_.music, fading_})
    if (m) Mix_FreeMusic(m);
  Mix_HaltChannel(-1);
  // Views go before the sounds, because they point into the sounds' sample memory.
  for (int c = 0; c < kChannels; ++c) release_offset(c);
  for (auto& [path, s] : sounds_) {
    if (s.chunk) {
      Mix_FreeChunk(s.chunk);
      PerfCounters::add_resources(-1);
    }
  }
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

const MixerBackend::Sound& MixerBackend::sound(const std::string& resource_path) {
  if (auto it = sounds_.find(resource_path); it != sounds_.end()) return it->second;
  Sound s;
  s.chunk = Mix_LoadWAV(Resources::resolve(resource_path).c_str());
  if (s.chunk) {
    // Loading converts samples to the device format, so bytes give time: at 44100 Hz, stereo, 2
    // bytes a sample, 352800 bytes last 2 seconds.
    s.seconds = static_cast<double>(s.chunk->alen) / bytes_per_second();
    PerfCounters::add_resources(1);
  } else {
    // Logged once; the player then plays silence for the sound's (unknown) length.
    log::error("missing sound " + resource_path + " (looked for " +
               Resources::resolve(resource_path).string() + "): " + Mix_GetError());
  }
  // A failed load is cached too, with a null chunk and -1 seconds, so the file is not tried again.
  // Map references stay valid as more sounds are added.
  return sounds_.emplace(resource_path, s).first->second;
}

double MixerBackend::stream_length(const std::string& resource_path) { return sound(resource_path).seconds; }

// Generation 3 on channel 5 gives 3 * 256 + 5 = 773.
int MixerBackend::encode(int channel) const {
  return static_cast<int>((voices_[static_cast<std::size_t>(channel)].generation << kGenerationShift) |
                          static_cast<unsigned>(channel));
}

bool MixerBackend::is_stream(int voice) const {
  return voice >= 0 && (voice & ((1 << kGenerationShift) - 1)) == kStreamChannel &&
         static_cast<unsigned>(voice >> kGenerationShift) == stream_.generation && stream_.music;
}

int MixerBackend::play_looped_stream(const std::string& resource_path, double from_seconds, double gain) {
  // Loaded before the current stream is touched, so a failure leaves the old music playing and its
  // handle valid.
  Mix_Music* music = Mix_LoadMUS(Resources::resolve(resource_path).c_str());
  if (!music) {
    log::error("missing music " + resource_path + " (looked for " +
               Resources::resolve(resource_path).string() + "): " + Mix_GetError());
    return -1;
  }
  // The one playing fades out first; the new one starts when it is silent.
  if (stream_.music && Mix_PlayingMusic()) {
    // A waiting stream has never sounded: what plays is an earlier one already fading out, so the
    // waiting one can be freed at once.
    if (!stream_.waiting) {
      Mix_FadeOutMusic(kFadeOutMs);
      if (fading_) Mix_FreeMusic(fading_);
      fading_ = stream_.music;
    } else {
      Mix_FreeMusic(stream_.music);
    }
  } else if (stream_.music) {
    Mix_HaltMusic();
    Mix_FreeMusic(stream_.music);
  }
  // From here on, handles to the previous stream no longer match in is_stream.
  ++stream_.generation;
  stream_.music = music;
  stream_.volume = mixer_volume(gain);
  stream_.from = from_seconds > 0 ? from_seconds : 0;
  stream_.waiting = true;
  start_waiting_stream();
  return static_cast<int>((stream_.generation << kGenerationShift) | static_cast<unsigned>(kStreamChannel));
}

void MixerBackend::start_waiting_stream() {
  // Does nothing while the old music is still audible; once it is silent, fading_ can be freed
  // without waiting.
  if (!stream_.waiting || Mix_PlayingMusic()) return;
  if (fading_) {
    Mix_FreeMusic(fading_);
    fading_ = nullptr;
  }
  stream_.waiting = false;
  Mix_VolumeMusic(stream_.volume);
  if (Mix_FadeInMusicPos(stream_.music, -1, kFadeInMs, stream_.from) != 0)
    log::warn(std::string("music could not start: ") + Mix_GetError());
}

int MixerBackend::channel_of(int voice) const {
  if (voice < 0) return -1;
  const int channel = voice & ((1 << kGenerationShift) - 1);
  // Turns away stream handles (channel 32) before encode would index past the end of voices_.
  if (channel >= kChannels) return -1;
  return encode(channel) == voice ? channel : -1;
}

void MixerBackend::release_offset(int channel) {
  Voice& v = voices_[static_cast<std::size_t>(channel)];
  if (v.offset_chunk) {
    // The view borrows the sound's samples; free only the chunk header.
    v.offset_chunk->allocated = 0;
    Mix_FreeChunk(v.offset_chunk);
    v.offset_chunk = nullptr;
  }
}

int MixerBackend::play(const std::string& resource_path, double from_seconds, double gain) {
  const Sound& s = sound(resource_path);
  if (!s.chunk) return -1;
  Mix_Chunk* chunk = s.chunk;
  Mix_Chunk* view = nullptr;
  if (from_seconds > 0) {
    const int frame = channels_ * sample_bytes_;
    // Rounds down to a whole frame before scaling to bytes, so playback never starts inside a
    // sample: 0.5 s at 44100 Hz with 4-byte frames gives 22050 * 4 = 88200.
    Uint32 offset = static_cast<Uint32>(from_seconds * frequency_) * static_cast<Uint32>(frame);
    if (offset >= chunk->alen) return -1;  // starting past the end: nothing to hear
    view = Mix_QuickLoad_RAW(chunk->abuf + offset, chunk->alen - offset);
    if (!view) return -1;
    chunk = view;
  }
  // -1 picks a free channel and 0 means no repeats; when all channels are busy the sound is
  // dropped.
  const int channel = Mix_PlayChannel(-1, chunk, 0);
  if (channel < 0 || channel >= kChannels) {
    if (view) {
      view->allocated = 0;
      Mix_FreeChunk(view);
    }
    return -1;
  }
  // The channel was idle when picked, so a view left by its previous voice is no longer being
  // read.
  release_offset(channel);
  Voice& v = voices_[static_cast<std::size_t>(channel)];
  ++v.generation;
  v.channel = channel;
  v.offset_chunk = view;
  // A channel keeps the volume of its last voice, so it is set for each new one.
  Mix_Volume(channel, mixer_volume(gain));
  return encode(channel);
}

void MixerBackend::stop(int voice) {
  if (is_stream(voice)) {
    // Music leaving with its screen fades out rather than stopping dead.
    if (stream_.waiting) {
      Mix_FreeMusic(stream_.music);
    } else {
      Mix_FadeOutMusic(kFadeOutMs);
      if (fading_) Mix_FreeMusic(fading_);
      fading_ = stream_.music;
    }
    stream_.music = nullptr;
    stream_.waiting = false;
    ++stream_.generation;
    return;
  }
  const int channel = channel_of(voice);
  if (channel < 0) return;
  Mix_HaltChannel(channel);
  release_offset(channel);
  // Retires the handle at once, so a second stop with it does nothing.
  ++voices_[static_cast<std::size_t>(channel)].generation;
}

void MixerBackend::set_gain(int voice, double gain) {
  if (is_stream(voice)) {
    stream_.volume = mixer_volume(gain);
    // The music volume is shared by whatever is playing, so while waiting the new value is only
    // stored; applying it would alter the stream fading out.
    if (!stream_.waiting) Mix_VolumeMusic(stream_.volume);
    return;
  }
  const int channel = channel_of(voice);
  if (channel < 0) return;
  Mix_Volume(channel, mixer_volume(gain));
}

bool MixerBackend::voice_playing(int voice) {
  if (is_stream(voice)) {
    start_waiting_stream();
    return true;
  }
  const int channel = channel_of(voice);
  return channel >= 0 && Mix_Playing(channel) != 0;
}

}  // namespace fw
