// music_render: writes the game's two music loops as Ogg Vorbis files, composed here from
// note tables and a few seeded rules and played through a General MIDI soundfont.
//
//   music_render SOUNDFONT OUT_DIR
//
// "menu.ogg" is a calm piece for the main menu, "shop.ogg" a livelier one for the shop. Each is
// a whole number of bars that loops without a seam: the reverb ringing past the last bar is
// folded back over the first. The same sources always give the same notes.
#include <fluidsynth.h>
#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>
#include <vector>

namespace {

constexpr int kRate = 44100;
constexpr double kTail = 4.0;  // seconds rendered past the end for the fold-back

struct Note {
  double beat;  // from the start of the piece
  double length;
  int key;
  int velocity;
  int channel;
};

// One of the pieces' instruments: a General MIDI program on its own channel.
struct Voice {
  int channel;
  int program;
  int volume;  // channel volume, 0-127
  int pan;     // 0 left, 64 centre, 127 right
  int reverb;  // send, 0-127
};

// A chord as scale degrees of the key (0 = I ... 6 = vii), stacked in thirds.
struct Chord {
  int root;
  bool seventh;
};

// A deterministic generator (the standard distributions differ between libraries).
class Dice {
 public:
  explicit Dice(std::uint32_t seed) : gen_(seed) {}
  int below(int n) { return static_cast<int>(gen_() % static_cast<std::uint32_t>(n)); }
  bool chance(int percent) { return below(100) < percent; }

 private:
  std::mt19937 gen_;
};

constexpr int kMajor[7] = {0, 2, 4, 5, 7, 9, 11};

// The MIDI key of scale degree `degree` (may pass 6 or go below 0) above `tonic`.
int key_of(int tonic, int degree) {
  const int octave = degree >= 0 ? degree / 7 : -((6 - degree) / 7);
  return tonic + kMajor[degree - octave * 7] + 12 * octave;
}

struct Piece {
  double bpm;
  int tonic;  // MIDI key of the tonic in the melody's octave
  std::vector<Voice> voices;
  std::vector<Note> notes;
  int bars = 0;
};

// A rhythm for one bar of melody: onsets and lengths in beats, and which are strong.
struct Cell {
  std::vector<std::pair<double, double>> notes;
};

// Writes a melody over `chords` (one a bar) starting at bar `at`: a two-bar idea, the same idea
// moved onto the next chords, the idea again, and a close that comes home to the tonic.
void melody(Piece& p, Dice& dice, int at, const std::vector<Chord>& chords, int channel, int octave_shift,
            int velocity, const std::vector<Cell>& cells, bool pentatonic) {
  struct Step {
    double onset, length;
    int offset;  // scale steps above the bar's chord root
  };
  auto chord_tone = [&](int i) { return std::array<int, 3>{0, 2, 4}[static_cast<std::size_t>(i)]; };
  auto make_bar = [&](bool closing) {
    const Cell& cell = cells[static_cast<std::size_t>(dice.below(static_cast<int>(cells.size())))];
    std::vector<Step> bar;
    int last = chord_tone(dice.below(3)) + (dice.chance(40) ? 7 : 0);
    for (const auto& [onset, length] : cell.notes) {
      const bool strong = std::fmod(onset, 1.0) == 0.0;
      int offset;
      if (strong) {
        // Chord tones on the beat, near the last note.
        int best = 0, best_d = 99;
        for (int t : {0, 2, 4, 7, 9}) {
          const int d = std::abs(t - last) + dice.below(3);
          if (d < best_d) best = t, best_d = d;
        }
        offset = best;
      } else {
        offset = last + (dice.chance(50) ? 1 : -1) * (1 + dice.below(2));
      }
      offset = std::clamp(offset, -2, 9);
      bar.push_back({onset, length, offset});
      last = offset;
    }
    if (closing) {
      // Ends on a long chord tone.
      bar.back().length = 4.0 - bar.back().onset;
      bar.back().offset = 0;
    }
    return bar;
  };
  const std::vector<Step> a = make_bar(false), b = make_bar(false), close1 = make_bar(true);
  const std::vector<Step> c = make_bar(false), close2 = make_bar(true);
  const std::vector<const std::vector<Step>*> plan = {&a, &b, &a, &close1, &a, &b, &c, &close2};
  for (std::size_t i = 0; i < chords.size() && i < plan.size(); ++i) {
    const Chord& ch = chords[i];
    for (const Step& s : *plan[i]) {
      int degree = ch.root + s.offset;
      if (i + 1 == chords.size() && &s == &plan[i]->back()) degree = ch.root == 0 ? 7 : ch.root;  // home
      int k = key_of(p.tonic + 12 * octave_shift, degree);
      if (pentatonic) {
        const int pc = ((k - p.tonic) % 12 + 12) % 12;
        // The fourth and the seventh step down to the third and the sixth: open, calm.
        if (pc == 5) k -= 1;
        if (pc == 11) k -= 2;
      }
      // Kept in the instrument's sweet range.
      const int home = p.tonic + 12 * octave_shift;
      while (k > home + 14) k -= 12;
      while (k < home - 8) k += 12;
      const int v = velocity + (std::fmod(s.onset, 2.0) == 0.0 ? 10 : 0) + dice.below(8);
      p.notes.push_back(
          {(at + static_cast<int>(i)) * 4.0 + s.onset, s.length * 0.95, k, std::min(v, 120), channel});
    }
  }
}

std::vector<int> chord_keys(const Piece& p, const Chord& c, int around) {
  std::vector<int> keys;
  for (int i = 0; i < (c.seventh ? 4 : 3); ++i) {
    int k = key_of(p.tonic, c.root + 2 * i);
    while (k < around) k += 12;
    while (k >= around + 12) k -= 12;
    keys.push_back(k);
  }
  std::sort(keys.begin(), keys.end());
  return keys;
}

// --- the menu: calm, slow, a soft piano under a flute, then under a vibraphone ---
Piece menu_piece() {
  Piece p;
  p.bpm = 68;
  p.tonic = 74;                      // D
  p.voices = {{0, 73, 88, 70, 70},   // flute
              {1, 4, 92, 52, 60},    // electric piano
              {2, 89, 70, 64, 90},   // warm pad
              {3, 33, 96, 64, 30},   // fingered bass
              {4, 11, 84, 80, 80}};  // vibraphone
  const std::vector<std::vector<Chord>> phrases = {
      {{0, true}, {5, true}, {3, true}, {4, false}, {0, true}, {5, true}, {1, true}, {4, false}},
      {{3, true}, {2, true}, {5, true}, {4, false}, {3, true}, {0, true}, {1, true}, {4, false}},
  };
  const std::vector<Cell> cells = {
      {{{0, 2}, {2, 1}, {3, 1}}}, {{{0, 1.5}, {1.5, 0.5}, {2, 2}}},
      {{{0, 3}, {3, 1}}},         {{{0, 1}, {1, 1}, {2, 1.5}, {3.5, 0.5}}},
      {{{0.5, 1.5}, {2, 2}}},
  };
  Dice dice(0x5EED01);
  const int order[] = {0, 0, 1, 0, 0, 1, 1, 0};
  for (int ph = 0; ph < 8; ++ph) {
    const std::vector<Chord>& chords = phrases[static_cast<std::size_t>(order[ph])];
    const int at = ph * 8;
    // The first two phrases leave the melody to the flute; later ones trade with the vibes and
    // rest now and then, so the ear gets a breath.
    const bool flute = ph < 2 || ph == 4 || ph == 5;
    if (ph != 3 && ph != 7) melody(p, dice, at, chords, flute ? 0 : 4, 0, flute ? 62 : 58, cells, true);
    for (std::size_t i = 0; i < chords.size(); ++i) {
      const double bar = (at + static_cast<int>(i)) * 4.0;
      const std::vector<int> keys = chord_keys(p, chords[i], 57);
      // Piano: a slow broken chord in eighths.
      const int pattern[8] = {0, 1, 2, 3, 2, 1, 2, 3};
      for (int e = 0; e < 8; ++e) {
        const int k = keys[static_cast<std::size_t>(pattern[e]) % keys.size()] + (e == 3 || e == 7 ? 12 : 0);
        p.notes.push_back({bar + e * 0.5, 1.2, k, 40 + (e % 2 ? 0 : 8) + dice.below(6), 1});
      }
      // Pad: the chord held through the bar, from the second phrase on.
      if (ph > 0)
        for (int k : chord_keys(p, chords[i], 62)) p.notes.push_back({bar, 3.9, k, 38, 2});
      // Bass: the root, and its fifth on the third beat.
      const int root = key_of(p.tonic - 36, chords[i].root);
      p.notes.push_back({bar, 1.8, root, 70, 3});
      p.notes.push_back({bar + 2, 1.8, root + 7 > 52 ? root - 5 : root + 7, 60, 3});
    }
  }
  p.bars = 64;
  return p;
}

// --- the shop: brighter and busier, marimba and pizzicato over a bouncing bass and light drums ---
Piece shop_piece() {
  Piece p;
  p.bpm = 108;
  p.tonic = 72;                      // C
  p.voices = {{0, 12, 100, 60, 40},  // marimba
              {1, 45, 84, 40, 50},   // pizzicato strings
              {2, 24, 80, 88, 50},   // nylon guitar
              {3, 32, 100, 64, 20},  // acoustic bass
              {4, 71, 84, 76, 60},   // clarinet
              {9, 0, 88, 64, 30}};   // drums
  const std::vector<std::vector<Chord>> phrases = {
      {{0, false}, {5, false}, {3, false}, {4, false}, {0, false}, {5, false}, {1, true}, {4, true}},
      {{3, false}, {4, false}, {2, true}, {5, false}, {1, true}, {4, false}, {0, false}, {4, true}},
      {{5, false}, {3, false}, {0, false}, {4, false}, {5, false}, {3, false}, {1, true}, {4, true}},
  };
  const std::vector<Cell> cells = {
      {{{0, 0.5}, {0.5, 0.5}, {1, 1}, {2, 0.5}, {2.5, 0.5}, {3, 1}}},
      {{{0, 1}, {1, 0.5}, {1.5, 0.5}, {2, 1}, {3, 1}}},
      {{{0, 1.5}, {1.5, 0.5}, {2, 0.5}, {2.5, 0.5}, {3, 1}}},
      {{{0, 0.5}, {0.5, 1}, {1.5, 0.5}, {2, 2}}},
      {{{0, 1}, {1, 1}, {2, 0.5}, {2.5, 0.5}, {3, 0.5}, {3.5, 0.5}}},
  };
  Dice dice(0x5EED02);
  const int order[] = {0, 0, 1, 0, 2, 2, 1, 0, 0, 1, 2, 0};
  const int phrases_n = 12;
  for (int ph = 0; ph < phrases_n; ++ph) {
    const std::vector<Chord>& chords = phrases[static_cast<std::size_t>(order[ph])];
    const int at = ph * 8;
    const bool clarinet = ph == 4 || ph == 5 || ph == 10;
    const bool resting = ph == 3 || ph == 9;  // the band alone for a phrase
    if (!resting)
      melody(p, dice, at, chords, clarinet ? 4 : 0, clarinet ? -1 : 0, clarinet ? 60 : 72, cells, false);
    for (std::size_t i = 0; i < chords.size(); ++i) {
      const int bar_no = at + static_cast<int>(i);
      const double bar = bar_no * 4.0;
      const std::vector<int> keys = chord_keys(p, chords[i], 60);
      // Off-beat chords: pizzicato in the first half of the loop, guitar in the second.
      const int comp = ph < 6 ? 1 : 2;
      for (int beat = 0; beat < 4; ++beat)
        for (int k : keys) p.notes.push_back({bar + beat + 0.5, 0.35, k, 46 + dice.below(8), comp});
      // Bass: root, fifth, octave, and a step leading to the next chord.
      const int root = key_of(p.tonic - 36, chords[i].root);
      const int next = key_of(p.tonic - 36, chords[(i + 1) % chords.size()].root);
      const int walk[4] = {root, root + 7, root + 12, next + (next > root ? -1 : 1)};
      for (int beat = 0; beat < 4; ++beat)
        p.notes.push_back({bar + beat, 0.8, walk[beat], beat == 0 ? 84 : 70, 3});
      // Drums: kick on one and three, a side stick on two and four, soft closed hats, and a
      // short tom run at the end of each phrase.
      const bool fill = i + 1 == chords.size();
      for (int e = 0; e < 8; ++e) {
        const double t = bar + e * 0.5;
        if (fill && e >= 6) {
          p.notes.push_back({t, 0.25, e == 6 ? 47 : 45, 64, 9});
          p.notes.push_back({t + 0.25, 0.25, 45, 58, 9});
          continue;
        }
        if (e == 0 || e == 4 || (e == 5 && dice.chance(30)))
          p.notes.push_back({t, 0.25, 36, e == 0 ? 80 : 70, 9});
        if (e == 2 || e == 6) p.notes.push_back({t, 0.25, 37, 60, 9});
        p.notes.push_back({t, 0.25, 42, e % 2 ? 30 : 42, 9});
      }
      if (i == 0 && ph % 4 == 0) p.notes.push_back({bar, 2, 49, 50, 9});  // a crash opens a section
    }
  }
  p.bars = phrases_n * 8;
  return p;
}

// Plays the piece through the soundfont; the result is interleaved stereo of exactly the loop's
// length, with the ringing past the end folded over the start.
bool render(const Piece& piece, const char* soundfont, std::vector<float>& out) {
  fluid_settings_t* settings = new_fluid_settings();
  fluid_settings_setnum(settings, "synth.sample-rate", kRate);
  fluid_settings_setnum(settings, "synth.gain", 0.4);
  fluid_settings_setint(settings, "synth.reverb.active", 1);
  fluid_settings_setint(settings, "synth.chorus.active", 0);
  fluid_settings_setnum(settings, "synth.reverb.room-size", 0.55);
  fluid_settings_setnum(settings, "synth.reverb.damp", 0.35);
  fluid_settings_setnum(settings, "synth.reverb.width", 0.6);
  fluid_settings_setnum(settings, "synth.reverb.level", 0.5);
  fluid_synth_t* synth = new_fluid_synth(settings);
  if (fluid_synth_sfload(synth, soundfont, 1) == FLUID_FAILED) {
    std::fprintf(stderr, "music_render: cannot load the soundfont %s\n", soundfont);
    delete_fluid_synth(synth);
    delete_fluid_settings(settings);
    return false;
  }
  for (const Voice& v : piece.voices) {
    if (v.channel != 9) fluid_synth_program_change(synth, v.channel, v.program);
    fluid_synth_cc(synth, v.channel, 7, v.volume);
    fluid_synth_cc(synth, v.channel, 10, v.pan);
    fluid_synth_cc(synth, v.channel, 91, v.reverb);
  }
  struct Event {
    std::int64_t at;
    bool on;
    int channel, key, velocity;
  };
  const double samples_per_beat = kRate * 60.0 / piece.bpm;
  std::vector<Event> events;
  for (const Note& n : piece.notes) {
    const auto start = static_cast<std::int64_t>(std::llround(n.beat * samples_per_beat));
    const auto stop = static_cast<std::int64_t>(std::llround((n.beat + n.length) * samples_per_beat));
    events.push_back({start, true, n.channel, n.key, n.velocity});
    events.push_back({stop, false, n.channel, n.key, 0});
  }
  std::stable_sort(events.begin(), events.end(), [](const Event& a, const Event& b) {
    return a.at != b.at ? a.at < b.at : (!a.on && b.on);  // a note ends before the next starts
  });
  const auto loop = static_cast<std::int64_t>(std::llround(piece.bars * 4 * samples_per_beat));
  const auto total = loop + static_cast<std::int64_t>(kTail * kRate);
  std::vector<float> left(static_cast<std::size_t>(total)), right(static_cast<std::size_t>(total));
  std::int64_t at = 0;
  std::size_t next = 0;
  while (at < total) {
    while (next < events.size() && events[next].at <= at) {
      const Event& e = events[next++];
      if (e.on)
        fluid_synth_noteon(synth, e.channel, e.key, e.velocity);
      else
        fluid_synth_noteoff(synth, e.channel, e.key);
    }
    std::int64_t until = next < events.size() ? std::min(events[next].at, total) : total;
    if (until <= at) until = at + 1;
    const int n = static_cast<int>(std::min<std::int64_t>(until - at, 4096));
    fluid_synth_write_float(synth, n, left.data() + at, 0, 1, right.data() + at, 0, 1);
    at += n;
  }
  delete_fluid_synth(synth);
  delete_fluid_settings(settings);

  for (std::int64_t i = loop; i < total; ++i) {
    left[static_cast<std::size_t>(i - loop)] += left[static_cast<std::size_t>(i)];
    right[static_cast<std::size_t>(i - loop)] += right[static_cast<std::size_t>(i)];
  }
  float peak = 1e-6f;
  for (std::int64_t i = 0; i < loop; ++i)
    peak = std::max(
        {peak, std::abs(left[static_cast<std::size_t>(i)]), std::abs(right[static_cast<std::size_t>(i)])});
  // Music sits under the effects: peaks at about -4 dBFS.
  const float gain = 0.63f / peak;
  out.resize(static_cast<std::size_t>(loop) * 2);
  for (std::int64_t i = 0; i < loop; ++i) {
    out[static_cast<std::size_t>(2 * i)] = left[static_cast<std::size_t>(i)] * gain;
    out[static_cast<std::size_t>(2 * i + 1)] = right[static_cast<std::size_t>(i)] * gain;
  }
  return true;
}

bool write_ogg(const std::vector<float>& stereo, const std::string& path) {
  std::FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) {
    std::fprintf(stderr, "music_render: cannot write %s\n", path.c_str());
    return false;
  }
  vorbis_info vi;
  vorbis_info_init(&vi);
  if (vorbis_encode_init_vbr(&vi, 2, kRate, 0.4f) != 0) {
    std::fclose(f);
    return false;
  }
  vorbis_comment vc;
  vorbis_comment_init(&vc);
  vorbis_comment_add_tag(&vc, "TITLE", path.find("menu") != std::string::npos ? "Lanterns" : "Lunch Rush");
  vorbis_comment_add_tag(&vc, "ARTIST", "Ramen Counter");
  vorbis_dsp_state vd;
  vorbis_block vb;
  vorbis_analysis_init(&vd, &vi);
  vorbis_block_init(&vd, &vb);
  ogg_stream_state os;
  ogg_stream_init(&os, 0x52414d45);
  ogg_packet header, comments, codes;
  vorbis_analysis_headerout(&vd, &vc, &header, &comments, &codes);
  ogg_stream_packetin(&os, &header);
  ogg_stream_packetin(&os, &comments);
  ogg_stream_packetin(&os, &codes);
  ogg_page page;
  bool ok = true;
  auto write_page = [&] {
    ok = ok && std::fwrite(page.header, 1, page.header_len, f) == static_cast<size_t>(page.header_len) &&
         std::fwrite(page.body, 1, page.body_len, f) == static_cast<size_t>(page.body_len);
  };
  while (ogg_stream_flush(&os, &page)) write_page();

  const std::size_t frames = stereo.size() / 2;
  std::size_t at = 0;
  bool eos = false;
  while (!eos) {
    const std::size_t n = std::min<std::size_t>(1024, frames - at);
    if (n == 0) {
      vorbis_analysis_wrote(&vd, 0);
    } else {
      float** buffer = vorbis_analysis_buffer(&vd, static_cast<int>(n));
      for (std::size_t i = 0; i < n; ++i) {
        buffer[0][i] = stereo[2 * (at + i)];
        buffer[1][i] = stereo[2 * (at + i) + 1];
      }
      vorbis_analysis_wrote(&vd, static_cast<int>(n));
      at += n;
    }
    while (vorbis_analysis_blockout(&vd, &vb) == 1) {
      vorbis_analysis(&vb, nullptr);
      vorbis_bitrate_addblock(&vb);
      ogg_packet packet;
      while (vorbis_bitrate_flushpacket(&vd, &packet)) {
        ogg_stream_packetin(&os, &packet);
        while (!eos && ogg_stream_pageout(&os, &page)) {
          write_page();
          if (ogg_page_eos(&page)) eos = true;
        }
      }
    }
  }
  ogg_stream_clear(&os);
  vorbis_block_clear(&vb);
  vorbis_dsp_clear(&vd);
  vorbis_comment_clear(&vc);
  vorbis_info_clear(&vi);
  ok = std::fclose(f) == 0 && ok;
  if (!ok) std::fprintf(stderr, "music_render: writing %s failed\n", path.c_str());
  return ok;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: music_render SOUNDFONT OUT_DIR\n");
    return 2;
  }
  fluid_set_log_function(FLUID_WARN, nullptr, nullptr);
  fluid_set_log_function(FLUID_INFO, nullptr, nullptr);
  fluid_set_log_function(FLUID_DBG, nullptr, nullptr);
  const std::string dir = argv[2];
  struct Out {
    const char* file;
    Piece piece;
  };
  const Out outs[] = {{"menu.ogg", menu_piece()}, {"shop.ogg", shop_piece()}};
  for (const Out& o : outs) {
    std::vector<float> pcm;
    if (!render(o.piece, argv[1], pcm) || !write_ogg(pcm, dir + "/" + o.file)) return 1;
    if (std::getenv("MUSIC_RENDER_STATS")) {
      // Loudness per four seconds, and the step across the loop's seam.
      const std::size_t frames = pcm.size() / 2, window = 4 * kRate;
      std::fprintf(stderr, "%s: %.1f s, seam step %.4f\n", o.file, frames / double(kRate),
                   std::abs(pcm[0] - pcm[pcm.size() - 2]));
      for (std::size_t w = 0; w + window <= frames; w += window) {
        double sum = 0, peak = 0;
        for (std::size_t i = w; i < w + window; ++i) {
          sum += pcm[2 * i] * pcm[2 * i];
          peak = std::max(peak, double(std::abs(pcm[2 * i])));
        }
        std::fprintf(stderr, " %5.1f", 20 * std::log10(std::sqrt(sum / window) + 1e-9));
      }
      std::fprintf(stderr, "\n");
    }
  }
  return 0;
}
