/*
 * Holds the volume and mute state of the buses and turns it into the linear gain a sound plays
 * with. A change is stored first, then told to the backend, then signalled, so listeners that
 * recompute their gain read the new value. Bad indices are ignored by setters and get neutral
 * values from getters.
 */
#include "framework/audio/AudioServer.h"

#include <cmath>

namespace fw {

namespace {
AudioServer* g_current = nullptr;
const std::string kEmpty;
constexpr double kSilenceDb = -80.0;
}  // namespace

AudioServer::AudioServer() {
  buses_.push_back({"Master"});
  buses_.push_back({"background"});
  buses_.push_back({"effects"});
}

AudioServer::~AudioServer() {
  // Destroying a server that is no longer the current one leaves its replacement installed.
  if (g_current == this) g_current = nullptr;
}

int AudioServer::bus_index(std::string_view name) const {
  for (std::size_t i = 0; i < buses_.size(); ++i)
    if (buses_[i].name == name) return static_cast<int>(i);
  return -1;
}

const std::string& AudioServer::bus_name(int index) const {
  if (index < 0 || index >= bus_count()) return kEmpty;
  return buses_[static_cast<std::size_t>(index)].name;
}

void AudioServer::set_bus_volume_db(int index, double db) {
  if (index < 0 || index >= bus_count() || std::isnan(db)) return;
  buses_[static_cast<std::size_t>(index)].volume_db = db;
  if (backend_) backend_->buses_changed();
  volumes_changed.emit();
}

double AudioServer::bus_volume_db(int index) const {
  if (index < 0 || index >= bus_count()) return 0.0;
  return buses_[static_cast<std::size_t>(index)].volume_db;
}

void AudioServer::set_bus_mute(int index, bool mute) {
  if (index < 0 || index >= bus_count()) return;
  buses_[static_cast<std::size_t>(index)].mute = mute;
  if (backend_) backend_->buses_changed();
  volumes_changed.emit();
}

bool AudioServer::bus_mute(int index) const {
  if (index < 0 || index >= bus_count()) return false;
  return buses_[static_cast<std::size_t>(index)].mute;
}

// An unknown bus counts as 1.0, so only Master applies, and Master itself is not applied twice.
// With Master and effects both at -20 dB, effects gets 0.1 * 0.1 = 0.01.
double AudioServer::bus_gain(std::string_view bus) const {
  auto gain_of = [this](int i) {
    if (i < 0) return 1.0;
    const Bus& b = buses_[static_cast<std::size_t>(i)];
    return b.mute ? 0.0 : db_to_linear(b.volume_db);
  };
  const int master = bus_index("Master");
  const int own = bus_index(bus);
  double g = gain_of(master);
  if (own != master) g *= gain_of(own);
  return g;
}

double AudioServer::linear_to_db(double linear) {
  // The negated test also catches NaN. The floor is reached at 0.0001, where 20 * -4 = -80.
  if (!(linear > 0.0)) return kSilenceDb;
  return std::max(kSilenceDb, 20.0 * std::log10(linear));
}

double AudioServer::db_to_linear(double db) { return std::pow(10.0, db / 20.0); }

void AudioServer::set_backend(std::unique_ptr<AudioBackend> backend) { backend_ = std::move(backend); }

AudioServer& audio_server() {
  // Built on first use and kept, so its volumes survive while another server is installed.
  static AudioServer silent;
  return g_current ? *g_current : silent;
}

void set_audio_server(AudioServer* server) { g_current = server; }

}  // namespace fw
