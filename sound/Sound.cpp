/*
 * Plays the interface click and changes the background music by moving player volumes on a timer.
 * set_bgm looks up a track and starts either a fade-in or a cross-fade; both fill the shared fade
 * state and start the timer. Each tick then goes to on_tick, which raises the target until it
 * passes full volume and lets force_stop clear the state.
 */
#include "sound/Sound.h"

namespace game {

Sound::Sound() : fw::Node("Sound") {
  // Menus click and music plays while the game is paused.
  set_pause_mode(fw::PauseMode::Always);
  click_ = add<fw::AudioPlayer>("Click");
  click_->set_stream(kClickPath);
  click_->set_bus("effects");
  bgm_ = add<fw::AudioPlayer>("BGM");
  bgm_->set_bus("background");
  timer_ = add<fw::Timer>("crossfade_timer", 0.1, false);
  timer_->timeout.connect([this] { on_tick(); }, this);
}

void Sound::play_click() { click_->play(0.0); }

std::unique_ptr<fw::AudioPlayer> Sound::screen_music(const std::string& stream) {
  auto music = std::make_unique<fw::AudioPlayer>("Music");
  music->set_pause_mode(fw::PauseMode::Always);
  music->set_looping(true);
  music->set_stream(stream);
  music->set_bus("background");
  // Under the effects and the click.
  music->set_volume_db(-4.0);
  music->set_autoplay(true);
  return music;
}

void Sound::set_bgm(const std::string& location) {
  const fw::Value* entry = bgm_list.as_table().find(location);
  // An unknown location, or an entry that is not text, leaves the current music as it is.
  if (!entry || !entry->is_text()) return;
  const std::string& path = entry->as_text();
  // Two locations that share a track keep it playing without a restart.
  if (path == current_bgm) return;
  if (current_bgm.empty())
    bgm_fadein(path);
  else
    cross_fade(bgm_, path);
  current_bgm = path;
}

void Sound::cross_fade(fw::AudioPlayer* player, const std::string& path, double interval, double start) {
  // Tracked across force_stop, which frees the earlier fade's copy, and tested again before use.
  TrackedRef<fw::AudioPlayer> p(player);
  if (ticking) force_stop();
  if (!p) return;
  target_node = player;
  timer_->set_wait_time(interval);

  // The copy keeps the old track going from where it is while the new one comes up.
  auto copy = player->duplicate();
  fw::AudioPlayer* old_track = add_child(std::move(copy));
  // The position must be read before the player is stopped and given its new stream below.
  old_track->play(player->playback_position());
  temp_node = old_track;

  player->stop();
  player->set_stream(path);
  player->set_volume_db(kFadeStartDb);
  player->play(start);

  ticking = true;
  current_effects = EFFECTS_MODE::CROSSFADE;
  timer_->start(interval);
}

void Sound::bgm_fadein(const std::string& path, bool stop, double interval) {
  if (stop) force_stop();
  target_node = bgm_;
  bgm_->set_stream(path);
  bgm_->set_volume_db(kFadeStartDb);
  bgm_->play(0.0);
  ticking = true;
  current_effects = EFFECTS_MODE::FADEIN;
  timer_->start(interval);
}

void Sound::force_stop() {
  timer_->stop();
  // The references are used before they are reset below; with no fade running both steps are
  // skipped.
  if (fw::AudioPlayer* target = target_node.get()) target->set_volume_db(0.0);
  if (fw::AudioPlayer* copy = temp_node.get()) copy->queue_free();
  ticking = false;
  target_node.reset();
  temp_node.reset();
  current_effects = EFFECTS_MODE::NONE;
}

void Sound::on_tick() {
  fw::AudioPlayer* target = target_node.get();
  switch (current_effects) {
    case EFFECTS_MODE::CROSSFADE:
      // From -20 dB, tick 20 reaches 0, tick 21 goes to 1, and tick 22 calls force_stop, which
      // settles the target at 0. A target that has gone ends the fade too.
      if (target && target->volume_db() <= 0.0) {
        target->set_volume_db(target->volume_db() + 1.0);
        if (fw::AudioPlayer* copy = temp_node.get()) copy->set_volume_db(copy->volume_db() - 1.0);
      } else {
        force_stop();
      }
      break;
    case EFFECTS_MODE::FADEIN:
      if (target && target->volume_db() <= 0.0)
        target->set_volume_db(target->volume_db() + 1.0);
      else
        force_stop();
      break;
    case EFFECTS_MODE::NONE: break;
  }
}

}  // namespace game
