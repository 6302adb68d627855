/*
 * Starts, stops and adjusts one backend voice while keeping its own clock, so playback state also
 * advances without a device. A `voice_` of -1 means there is no voice to control, yet `playing_`
 * may still be true. Each frame `process` moves the position on and looks for the end, and
 * `refresh_gain` passes volume changes to a live voice.
 */
#include "framework/audio/AudioPlayer.h"

#include "framework/audio/AudioServer.h"

namespace fw {

AudioPlayer::~AudioPlayer() {
  if (voice_ >= 0)
    if (auto* b = audio_server().backend()) b->stop(voice_);
}

void AudioPlayer::set_stream(std::string resource_path) {
  if (resource_path == stream_) return;
  stop();
  stream_ = std::move(resource_path);
  // -1 means unknown. Without a voice either, `process` then finds no end, and the player runs
  // until it is stopped.
  length_ = -1.0;
  // A looping stream never ends, and asking its length would load all of it.
  if (looping_) return;
  if (auto* b = audio_server().backend()) length_ = b->stream_length(stream_);
}

void AudioPlayer::play(double from_seconds) {
  stop();
  if (stream_.empty()) return;
  position_ = from_seconds < 0 ? 0 : from_seconds;
  playing_ = true;
  if (auto* b = audio_server().backend()) {
    // Decibels become linear factors before they are multiplied: a player at -20 dB (0.1) on a bus
    // with gain 0.5 plays at 0.05.
    const double gain = AudioServer::db_to_linear(volume_db_) * audio_server().bus_gain(bus_);
    voice_ = looping_ ? b->play_looped_stream(stream_, position_, gain) : b->play(stream_, position_, gain);
    // `stop` leaves the old connection in place, so it is dropped here before a new one is made.
    bus_watch_.disconnect();
    if (voice_ >= 0) bus_watch_ = audio_server().volumes_changed.connect([this] { refresh_gain(); }, this);
  }
}

void AudioPlayer::stop() {
  if (voice_ >= 0)
    if (auto* b = audio_server().backend()) b->stop(voice_);
  voice_ = -1;
  playing_ = false;
  position_ = 0.0;
}

void AudioPlayer::set_volume_db(double db) {
  volume_db_ = db;
  refresh_gain();
}

void AudioPlayer::set_bus(std::string bus) {
  bus_ = std::move(bus);
  refresh_gain();
}

void AudioPlayer::refresh_gain() {
  if (voice_ < 0) return;
  if (auto* b = audio_server().backend())
    b->set_gain(voice_, AudioServer::db_to_linear(volume_db_) * audio_server().bus_gain(bus_));
}

std::unique_ptr<AudioPlayer> AudioPlayer::duplicate() const {
  auto copy = std::make_unique<AudioPlayer>(name());
  copy->stream_ = stream_;
  copy->length_ = length_;
  copy->bus_ = bus_;
  copy->volume_db_ = volume_db_;
  copy->autoplay_ = autoplay_;
  copy->looping_ = looping_;
  copy->set_pause_mode(pause_mode());
  return copy;
}

void AudioPlayer::ready() {
  if (autoplay_) play();
}

void AudioPlayer::exit_tree() {
  if (voice_ >= 0)
    if (auto* b = audio_server().backend()) b->stop(voice_);
  voice_ = -1;
  playing_ = false;
}

void AudioPlayer::process(double dt) {
  if (!playing_) return;
  position_ += dt;
  if (looping_) {
    // Keeps its stream going (the device starts one that waits for another to fade).
    if (voice_ >= 0)
      if (auto* b = audio_server().backend()) b->voice_playing(voice_);
    return;
  }
  bool ended = length_ >= 0 && position_ >= length_;
  if (voice_ >= 0)
    if (auto* b = audio_server().backend()) ended = ended || !b->voice_playing(voice_);
  if (ended) {
    // The state is reset before the signal, so a handler that calls `play` on this player keeps
    // its new voice and position.
    voice_ = -1;
    playing_ = false;
    position_ = 0.0;
    finished.emit();
  }
}

}  // namespace fw
