// Sound: the global sound service. It plays the interface click, and offers background music
// by location name: the first track fades in, later ones cross-fade, in whole-decibel steps
// on a repeating timer.
#pragma once

#include <memory>
#include <string>

#include "framework/audio/AudioPlayer.h"
#include "framework/core/Value.h"
#include "framework/scene/Node.h"
#include "framework/scene/Timer.h"
#include "game/TrackedRef.h"

namespace game {

class Sound : public fw::Node {
 public:
  static constexpr const char* kClickPath = "assets/sounds/click.wav";
  // Where a faded track starts, in dB below full volume.
  static constexpr double kFadeStartDb = -20.0;

  enum class EFFECTS_MODE { NONE, CROSSFADE, FADEIN };

  Sound();

  // Location name -> music file path. Empty: the shop has no music yet.
  fw::Value bgm_list = fw::Value::Table{};
  // The path of the track set last; empty while none has been set.
  std::string current_bgm;
  EFFECTS_MODE current_effects = EFFECTS_MODE::NONE;
  // The player being faded in.
  TrackedRef<fw::AudioPlayer> target_node;
  // During a cross-fade, the copy that goes on playing the old track while it fades out.
  TrackedRef<fw::AudioPlayer> temp_node;
  bool ticking = false;

  fw::AudioPlayer* click() const { return click_; }
  fw::AudioPlayer* bgm() const { return bgm_; }
  fw::Timer* crossfade_timer() const { return timer_; }

  // The music of a screen: a player of `stream` (under assets/music/) on the "background" bus
  // that starts with the screen, loops, goes on through the pause and fades out with its
  // screen. Named "Music".
  static std::unique_ptr<fw::AudioPlayer> screen_music(const std::string& stream);
  static constexpr const char* kMenuMusic = "assets/music/menu.ogg";
  static constexpr const char* kShopMusic = "assets/music/shop.ogg";

  // Plays the click from its start.
  void play_click();
  // Switches the music to the location's track: a fade-in for the first, a cross-fade after.
  void set_bgm(const std::string& location);
  // Cross-fades `player` from its current track to `path`, one dB per `interval` seconds.
  void cross_fade(fw::AudioPlayer* player, const std::string& path, double interval = 0.1,
                  double start = 0.0);
  // Fades the music player in with `path`; `stop` first ends a fade that is running.
  void bgm_fadein(const std::string& path, bool stop = true, double interval = 0.1);
  // Ends any running fade at once: the target at full volume, the copy removed.
  void force_stop();

 private:
  void on_tick();

  fw::AudioPlayer* click_ = nullptr;
  fw::AudioPlayer* bgm_ = nullptr;
  fw::Timer* timer_ = nullptr;
};

}  // namespace game
