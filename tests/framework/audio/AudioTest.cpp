// Buses in decibels, players on a device, and the SDL_mixer device itself (on SDL's dummy
// sound driver, which mixes without a sound card).
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_mixer.h>

#include <cstdlib>
#include <fstream>
#include <map>

#include "framework/audio/AudioPlayer.h"
#include "framework/audio/AudioServer.h"
#include "framework/audio/MixerBackend.h"
#include "framework/core/Log.h"
#include "framework/io/Resources.h"
#include "framework/scene/SceneTree.h"

namespace {

using fw::AudioServer;

TEST(AudioServer, ConvertsLinearVolumesToDecibelsAndBack) {
  struct Case {
    double linear, db;
  };
  // Decibels are 20 * log10(linear), so 0.5 gives -6.0206. Zero and negative volumes have no
  // finite logarithm and land on the floor of -80.
  const Case cases[] = {{1.0, 0.0}, {0.5, -6.0206}, {0.1, -20.0}, {2.0, 6.0206}, {0.0, -80.0}, {-1.0, -80.0}};
  for (const Case& c : cases) {
    EXPECT_NEAR(AudioServer::linear_to_db(c.linear), c.db, 1e-3) << c.linear;
    // Zero and -1 both become -80, so there is no way back to the original value and the return
    // trip is skipped for them.
    if (c.linear > 0) {
      EXPECT_NEAR(AudioServer::db_to_linear(c.db), c.linear, 1e-4) << c.db;
    }
  }
}

TEST(AudioServer, BusesByNameCarryTheirVolumeThroughMaster) {
  AudioServer server;
  // An index of 0 or more means the bus exists; -1 is the answer for an unknown name, as "music"
  // shows.
  for (const char* name : {"Master", "background", "effects"}) EXPECT_GE(server.bus_index(name), 0) << name;
  EXPECT_EQ(server.bus_index("music"), -1);
  server.set_bus_volume_db(server.bus_index("Master"), AudioServer::linear_to_db(0.5));
  server.set_bus_volume_db(server.bus_index("effects"), AudioServer::linear_to_db(0.5));
  EXPECT_NEAR(server.bus_volume_db(server.bus_index("Master")), -6.0206, 1e-3);
  // Gains multiply along the path: 0.5 for the bus times 0.5 for Master is 0.25. The background
  // bus is still at full volume, so it gets Master's 0.5 alone.
  EXPECT_NEAR(server.bus_gain("effects"), 0.25, 1e-9) << "an effect is lowered by its bus and by Master";
  EXPECT_NEAR(server.bus_gain("background"), 0.5, 1e-9);
  EXPECT_NEAR(server.bus_gain("Master"), 0.5, 1e-9) << "Master is not applied twice";
  server.set_bus_mute(server.bus_index("background"), true);
  EXPECT_EQ(server.bus_gain("background"), 0.0);
  server.set_bus_volume_db(-1, 3.0);  // no such bus: ignored
  // The volume of -6.0206 set earlier must survive this call. A stored NaN would spread into the
  // gain of the buses that pass through Master.
  server.set_bus_volume_db(server.bus_index("Master"), std::nan(""));
  EXPECT_NEAR(server.bus_volume_db(server.bus_index("Master")), -6.0206, 1e-3) << "NaN is refused";
}

// A device that records what the players ask of it.
class FakeDevice : public fw::AudioBackend {
 public:
  // Whatever the path, a sound lasts 2 seconds; the player tests below build their timing on this.
  double stream_length(const std::string&) override { return 2.0; }
  int play(const std::string& path, double from, double gain) override {
    starts.push_back({path, from});
    // Voices are numbered from 0, so the first start of a test is found at gains[0].
    gains[next] = gain;
    return next++;
  }
  void stop(int voice) override { gains.erase(voice); }
  void set_gain(int voice, double gain) override { gains[voice] = gain; }
  // The map of gains doubles as the list of live voices: play() adds an entry and stop() removes
  // it. A voice does not end by itself here, so the end of a sound has to come from the player's
  // own count of time.
  bool voice_playing(int voice) override { return gains.count(voice) > 0; }
  std::vector<std::pair<std::string, double>> starts;
  std::map<int, double> gains;
  int next = 0;
};

TEST(AudioPlayer, PlaysFromAPositionAndFollowsItsBusWhilePlaying) {
  AudioServer server;
  auto device = std::make_unique<FakeDevice>();
  // The server takes over the device below; this plain pointer stays usable for as long as the
  // server keeps it.
  FakeDevice* dev = device.get();
  server.set_backend(std::move(device));
  // Players reach the server through this global. The tree lives in an inner block so that its
  // players are gone before the global is cleared and the server is destroyed.
  fw::set_audio_server(&server);
  {
    fw::SceneTree tree;
    auto* player = tree.root()->add<fw::AudioPlayer>("BGM");
    player->set_stream("assets/sounds/hum.wav");
    player->set_bus("background");
    player->set_volume_db(-20.0);
    player->play(0.75);
    ASSERT_EQ(dev->starts.size(), 1u);
    EXPECT_EQ(dev->starts[0].second, 0.75);
    // -20 dB is 10^(-20/20) = 0.1, and both background and Master are still at 0 dB.
    EXPECT_NEAR(dev->gains[0], 0.1, 1e-9);

    server.set_bus_volume_db(server.bus_index("background"), AudioServer::linear_to_db(0.5));
    // The new gain is 0.1 * 0.5 = 0.05, and it must reach the device without a frame or a new
    // play(). Raising the player to 0 dB then leaves the bus's 0.5 alone.
    EXPECT_NEAR(dev->gains[0], 0.05, 1e-9) << "a playing voice follows its bus at once";
    player->set_volume_db(0.0);
    EXPECT_NEAR(dev->gains[0], 0.5, 1e-9);

    auto copy = player->duplicate();
    EXPECT_EQ(copy->stream(), player->stream());
    EXPECT_EQ(copy->bus(), "background");
    EXPECT_EQ(copy->volume_db(), 0.0);
    EXPECT_FALSE(copy->is_playing()) << "a copy starts stopped";

    // Playback time advances by the frame's delta, not by the clock: 0.75 + 1.0 = 1.75. The next
    // half second reaches 2.25, past the 2 second length, and fires the signal.
    tree.frame(1.0);
    EXPECT_NEAR(player->playback_position(), 1.75, 1e-9);
    bool finished = false;
    player->finished.connect([&] { finished = true; });
    tree.frame(0.5);
    EXPECT_TRUE(finished) << "the sound is 2 s long";
    EXPECT_FALSE(player->is_playing());
  }
  fw::set_audio_server(nullptr);
}

// A one-second 16-bit mono WAV of silence.
void write_wav(const std::filesystem::path& path, int rate = 22050) {
  std::ofstream out(path, std::ios::binary);
  // The integers go out in the machine's own byte order, which matches WAV's little-endian fields
  // on a little-endian host.
  auto u32 = [&](std::uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
  auto u16 = [&](std::uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
  // One second of mono at two bytes a sample: 22050 * 2 = 44100 bytes, which is also the byte rate
  // in the header.
  const std::uint32_t bytes = static_cast<std::uint32_t>(rate) * 2;
  // The RIFF size counts what follows its own 8 bytes: 44 header bytes less 8 is 36, plus the
  // samples. The comma operator runs left to right, so the fields are written in this order.
  out.write("RIFF", 4), u32(36 + bytes), out.write("WAVEfmt ", 8), u32(16), u16(1), u16(1);
  u32(static_cast<std::uint32_t>(rate)), u32(bytes), u16(2), u16(16), out.write("data", 4), u32(bytes);
  std::vector<char> zeros(bytes, 0);
  out.write(zeros.data(), static_cast<std::streamsize>(zeros.size()));
}

TEST(MixerBackend, PlaysSoundsOnTheDummyDriverAndSaysWhenOneIsMissing) {
  // SDL reads the driver name when audio is opened, so this has to come before start().
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  // The process id keeps test processes running at the same time out of each other's folders.
  const auto dir = std::filesystem::temp_directory_path() / ("rc-audio-" + std::to_string(getpid()));
  std::filesystem::create_directories(dir / "assets");
  write_wav(dir / "assets" / "tone.wav");
  fw::Resources::set_root(dir);
  {
    auto mixer = fw::MixerBackend::start();
    ASSERT_TRUE(mixer) << "the dummy driver always opens";
    EXPECT_NEAR(mixer->stream_length("assets/tone.wav"), 1.0, 0.01);
    const int voice = mixer->play("assets/tone.wav", 0.5, 1.0);
    ASSERT_GE(voice, 0);
    EXPECT_TRUE(mixer->voice_playing(voice));
    mixer->stop(voice);
    EXPECT_FALSE(mixer->voice_playing(voice));
    EXPECT_EQ(mixer->play("assets/tone.wav", 5.0, 1.0), -1) << "past the end there is nothing to play";

    // Capturing starts here, so the count of lines below covers just the two requests for the
    // missing file, which together must log once.
    fw::log::Capture log;
    EXPECT_EQ(mixer->play("assets/sounds/none.wav", 0, 1.0), -1);
    EXPECT_LT(mixer->stream_length("assets/sounds/none.wav"), 0);
    EXPECT_TRUE(log.contains("assets/sounds/none.wav"));
    EXPECT_EQ(log.lines().size(), 1u) << "a missing sound is reported once";
  }
  {
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    fw::log::Capture log;
    // A driver that cannot be opened yields an empty result and a log line, so the caller can
    // carry on without sound.
    EXPECT_FALSE(fw::MixerBackend::start());
    EXPECT_TRUE(log.contains("runs silently"));
  }
  // The environment and the resource root belong to the whole process; later tests would inherit
  // them.
  unsetenv("SDL_AUDIODRIVER");
  fw::Resources::set_root({});
  std::filesystem::remove_all(dir);
}

// Music: a looping player streams its file and never ends; on the mixer one tune plays at a
// time, and the next waits for the one before to fade out.
TEST(AudioPlayer, ALoopingPlayerNeverEndsAndNeverAsksForTheWholeSound) {
  AudioServer server;
  auto device = std::make_unique<FakeDevice>();
  FakeDevice* dev = device.get();
  server.set_backend(std::move(device));
  fw::set_audio_server(&server);
  {
    fw::SceneTree tree;
    auto* music = tree.root()->add<fw::AudioPlayer>("Music");
    music->set_looping(true);
    music->set_stream("assets/music/menu.ogg");
    music->play();
    bool finished = false;
    music->finished.connect([&] { finished = true; });
    for (int i = 0; i < 10; ++i) tree.frame(1.0);  // five times the length the device reports
    EXPECT_FALSE(finished);
    EXPECT_TRUE(music->is_playing());
    EXPECT_TRUE(music->duplicate()->looping());
  }
  // FakeDevice records starts in play() alone, so one entry means the looping player did not start
  // its sound again each time the 2 seconds ran out.
  EXPECT_EQ(dev->starts.size(), 1u);
  fw::set_audio_server(nullptr);
}

TEST(MixerBackend, MusicStreamsLoopsAndTakesTurnsWithAFade) {
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  const auto dir = std::filesystem::temp_directory_path() / ("rc-music-" + std::to_string(getpid()));
  std::filesystem::create_directories(dir / "assets");
  write_wav(dir / "assets" / "tune.wav");
  write_wav(dir / "assets" / "other.wav");
  fw::Resources::set_root(dir);
  {
    auto mixer = fw::MixerBackend::start();
    ASSERT_TRUE(mixer);
    const int first = mixer->play_looped_stream("assets/tune.wav", 0, 0.5);
    ASSERT_GE(first, 0);
    // A streamed tune must not add to the sounds held in memory, which loaded() counts.
    EXPECT_EQ(mixer->loaded(), 0u) << "streamed, not held whole";
    // Real time has to pass for the mixer to play, so this sleeps in steps of 20 ms and asks for
    // the voice at each one; the answer is dropped. A wait of 1500 ms makes 75 such calls.
    auto wait = [&](int ms, int voice) {
      for (int t = 0; t < ms; t += 20) {
        mixer->voice_playing(voice);
        SDL_Delay(20);
      }
    };
    wait(1500, first);  // past the end of the one-second tune: it loops
    // SDL_mixer is asked directly here, and the handle on the next line, so both views of the loop
    // must agree.
    EXPECT_TRUE(Mix_PlayingMusic());
    EXPECT_TRUE(mixer->voice_playing(first));

    const int second = mixer->play_looped_stream("assets/other.wav", 0, 0.5);
    // The second tune gets its handle at once, while the first is still fading, and
    // voice_playing() already counts it as playing during that wait.
    ASSERT_GE(second, 0);
    EXPECT_EQ(Mix_FadingMusic(), MIX_FADING_OUT) << "the first fades out";
    mixer->stop(first);  // a stale handle leaves the new tune alone
    EXPECT_TRUE(mixer->voice_playing(second));
    // The 900 ms must outlast the fade of the first tune, or the check after it would still find
    // the music fading out.
    wait(900, second);
    EXPECT_TRUE(Mix_PlayingMusic()) << "the second starts once the first is silent";
    EXPECT_NE(Mix_FadingMusic(), MIX_FADING_OUT);
    mixer->stop(second);
    EXPECT_FALSE(mixer->voice_playing(second));
    // A missing tune gives -1, the same answer play() gives for a missing sound.
    EXPECT_EQ(mixer->play_looped_stream("assets/none.ogg", 0, 1.0), -1);
  }
  unsetenv("SDL_AUDIODRIVER");
  fw::Resources::set_root({});
  std::filesystem::remove_all(dir);
}

}  // namespace
