// Synthesises the game's sound effects into WAV files at build time, so no recorded audio has
// to be kept in the repository. Every effect is built from a few sine partials, filtered noise
// and soft envelopes: short, warm and never harsh (peaks at -6 dBFS, gentle attacks).
//
//   rc_sfx OUTPUT_DIR        writes click.wav, hum.wav, angry.wav, pot.wav, serve.wav,
//                            pour.wav, tap.wav and eat.wav into OUTPUT_DIR
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <tuple>
#include <vector>

namespace {

constexpr int kRate = 44100;
constexpr double kPi = 3.14159265358979323846;

using Buffer = std::vector<double>;

// Small deterministic noise source, so every build writes the same files.
struct Noise {
  std::uint32_t state = 0x9E3779B9u;
  double next() {
    state ^= state << 13;
    state ^= state >> 17;
    state ^= state << 5;
    return (state / 4294967295.0) * 2.0 - 1.0;
  }
};

Buffer silence(double seconds) { return Buffer(static_cast<std::size_t>(seconds * kRate), 0.0); }

// Attack-decay envelope: linear rise over `attack` seconds, then exponential fall with time
// constant `decay`.
double env(double t, double attack, double decay) {
  if (t < 0) return 0;
  if (t < attack) return t / attack;
  return std::exp(-(t - attack) / decay);
}

// Adds a sine partial whose frequency glides from f0 to f1, starting at `start`.
void add_tone(Buffer& b, double start, double seconds, double f0, double f1, double amp, double attack,
              double decay, double vibrato_hz = 0, double vibrato_depth = 0) {
  double phase = 0;
  const std::size_t first = static_cast<std::size_t>(start * kRate);
  const std::size_t n = static_cast<std::size_t>(seconds * kRate);
  for (std::size_t i = 0; i < n && first + i < b.size(); ++i) {
    const double t = static_cast<double>(i) / kRate;
    const double u = t / seconds;
    double f = f0 * std::pow(f1 / f0, u);
    if (vibrato_hz > 0) f *= 1.0 + vibrato_depth * std::sin(2 * kPi * vibrato_hz * t);
    phase += 2 * kPi * f / kRate;
    // A short fade at the very end keeps every tone free of clicks.
    const double tail = std::min(1.0, (seconds - t) / 0.01);
    b[first + i] += amp * env(t, attack, decay) * tail * std::sin(phase);
  }
}

// Adds band-limited noise: white noise through a one-pole low-pass (and a high-pass made from
// the difference with a slower low-pass), shaped by `shape(t)`.
void add_noise(Buffer& b, Noise& rng, double start, double seconds, double low_hz, double high_hz, double amp,
               const std::function<double(double)>& shape) {
  const double a_hi = std::exp(-2 * kPi * high_hz / kRate);
  const double a_lo = std::exp(-2 * kPi * low_hz / kRate);
  double y_hi = 0, y_lo = 0;
  const std::size_t first = static_cast<std::size_t>(start * kRate);
  const std::size_t n = static_cast<std::size_t>(seconds * kRate);
  for (std::size_t i = 0; i < n && first + i < b.size(); ++i) {
    const double t = static_cast<double>(i) / kRate;
    const double x = rng.next();
    y_hi = (1 - a_hi) * x + a_hi * y_hi;  // below high_hz
    y_lo = (1 - a_lo) * x + a_lo * y_lo;  // below low_hz
    b[first + i] += amp * shape(t) * (y_hi - y_lo);
  }
}

// A gentle low-pass over the whole effect, to round off any edge.
void soften(Buffer& b, double cutoff_hz) {
  const double a = std::exp(-2 * kPi * cutoff_hz / kRate);
  double y = 0;
  for (double& s : b) {
    y = (1 - a) * s + a * y;
    s = y;
  }
}

// Scales the effect so its peak sits at -6 dBFS.
void normalise(Buffer& b, double peak_db = -6.0) {
  double peak = 0;
  for (double s : b) peak = std::max(peak, std::abs(s));
  if (peak <= 0) return;
  const double k = std::pow(10.0, peak_db / 20.0) / peak;
  for (double& s : b) s *= k;
}

bool write_wav(const std::filesystem::path& path, const Buffer& b) {
  std::ofstream out(path, std::ios::binary);
  if (!out) return false;
  auto u32 = [&](std::uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
  auto u16 = [&](std::uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
  const std::uint32_t bytes = static_cast<std::uint32_t>(b.size() * 2);
  out.write("RIFF", 4);
  u32(36 + bytes);
  out.write("WAVE", 4);
  out.write("fmt ", 4);
  u32(16);
  u16(1);  // PCM
  u16(1);  // mono
  u32(kRate);
  u32(kRate * 2);
  u16(2);
  u16(16);
  out.write("data", 4);
  u32(bytes);
  for (double s : b) {
    const auto v = static_cast<std::int16_t>(std::lround(std::clamp(s, -1.0, 1.0) * 32767.0));
    out.write(reinterpret_cast<const char*>(&v), 2);
  }
  return static_cast<bool>(out);
}

// A soft wooden "tock" for buttons.
Buffer click() {
  Buffer b = silence(0.09);
  Noise rng;
  add_tone(b, 0, 0.09, 1250, 900, 0.6, 0.001, 0.012);
  add_tone(b, 0, 0.09, 2500, 1900, 0.15, 0.001, 0.006);
  add_noise(b, rng, 0, 0.02, 800, 5000, 0.25, [](double t) { return env(t, 0.0005, 0.004); });
  soften(b, 7000);
  return b;
}

// A customer's contented "mm-hm": two hummed notes with a little vibrato.
Buffer hum() {
  Buffer b = silence(0.62);
  for (auto [start, len, f] : {std::tuple{0.0, 0.26, 220.0}, std::tuple{0.27, 0.34, 277.2}}) {
    add_tone(b, start, len, f, f * 1.01, 0.55, 0.04, 0.25, 5.5, 0.012);
    add_tone(b, start, len, f * 2, f * 2.02, 0.18, 0.05, 0.18, 5.5, 0.012);
    add_tone(b, start, len, f * 3, f * 3.03, 0.06, 0.05, 0.12, 5.5, 0.012);
  }
  soften(b, 2500);
  return b;
}

// A grumpy "hmph": a low falling grumble, rounded rather than buzzing.
Buffer angry() {
  Buffer b = silence(0.5);
  Noise rng;
  add_tone(b, 0.0, 0.22, 196, 165, 0.5, 0.02, 0.2, 18, 0.02);
  add_tone(b, 0.22, 0.28, 175, 131, 0.55, 0.02, 0.18, 18, 0.03);
  for (double k : {2.0, 3.0}) add_tone(b, 0.0, 0.5, 196 * k, 131 * k, 0.12 / k, 0.02, 0.2, 18, 0.03);
  add_noise(b, rng, 0, 0.08, 200, 1200, 0.12, [](double t) { return env(t, 0.005, 0.03); });
  soften(b, 1800);
  return b;
}

// Noodles into the pot: a soft splash and a few bubbles.
Buffer pot() {
  Buffer b = silence(0.7);
  Noise rng;
  add_noise(b, rng, 0, 0.35, 300, 3500, 0.7, [](double t) { return env(t, 0.008, 0.09); });
  add_tone(b, 0, 0.2, 150, 90, 0.45, 0.004, 0.06);
  const double bubbles[][2] = {{0.12, 520}, {0.2, 660}, {0.29, 480}, {0.37, 720}, {0.46, 590}, {0.55, 640}};
  for (const auto& bub : bubbles) add_tone(b, bub[0], 0.07, bub[1], bub[1] * 1.6, 0.22, 0.003, 0.02);
  soften(b, 5000);
  return b;
}

// The bowl is served: a warm two-note chime, a major third upwards.
Buffer serve() {
  Buffer b = silence(0.9);
  const double notes[][2] = {{0.0, 659.3}, {0.12, 830.6}};
  for (const auto& n : notes) {
    add_tone(b, n[0], 0.78, n[1], n[1], 0.5, 0.004, 0.3);
    add_tone(b, n[0], 0.6, n[1] * 2.0, n[1] * 2.0, 0.12, 0.004, 0.12);
    add_tone(b, n[0], 0.4, n[1] * 3.01, n[1] * 3.01, 0.05, 0.004, 0.06);
  }
  soften(b, 6000);
  return b;
}

// Soup pouring: a smooth, rising liquid swoosh.
Buffer pour() {
  Buffer b = silence(0.65);
  Noise rng;
  add_noise(b, rng, 0, 0.65, 250, 1600, 0.8, [](double t) {
    const double rise = std::min(1.0, t / 0.08), fall = std::min(1.0, (0.65 - t) / 0.2);
    return rise * fall * (0.8 + 0.2 * std::sin(2 * kPi * 7 * t));
  });
  add_tone(b, 0.05, 0.55, 300, 420, 0.08, 0.1, 0.4, 9, 0.05);
  soften(b, 3000);
  return b;
}

// A topping lands in the bowl: a light, high pluck.
Buffer tap() {
  Buffer b = silence(0.12);
  Noise rng;
  add_tone(b, 0, 0.12, 1568, 1480, 0.45, 0.001, 0.025);
  add_tone(b, 0, 0.12, 2349, 2300, 0.12, 0.001, 0.015);
  add_noise(b, rng, 0, 0.015, 1500, 7000, 0.15, [](double t) { return env(t, 0.0005, 0.003); });
  soften(b, 8000);
  return b;
}

// A happy customer eats: three soft munches.
Buffer eat() {
  Buffer b = silence(0.62);
  Noise rng;
  for (double start : {0.0, 0.2, 0.4}) {
    add_noise(b, rng, start, 0.14, 250, 2200, 0.7, [](double t) { return env(t, 0.01, 0.035); });
    add_tone(b, start, 0.12, 260, 200, 0.25, 0.006, 0.03);
  }
  soften(b, 3500);
  return b;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s OUTPUT_DIR\n", argv[0]);
    return 2;
  }
  const std::filesystem::path dir = argv[1];
  std::error_code ec;
  std::filesystem::create_directories(dir, ec);
  const std::pair<const char*, Buffer (*)()> effects[] = {
      {"click.wav", click}, {"hum.wav", hum},   {"angry.wav", angry}, {"pot.wav", pot},
      {"serve.wav", serve}, {"pour.wav", pour}, {"tap.wav", tap},     {"eat.wav", eat},
  };
  for (const auto& [name, make] : effects) {
    Buffer b = make();
    normalise(b);
    if (!write_wav(dir / name, b)) {
      std::fprintf(stderr, "cannot write %s\n", (dir / name).c_str());
      return 1;
    }
  }
  return 0;
}
