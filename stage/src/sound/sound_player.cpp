/*
 * Looks up sounds by name in the registry and passes them to an exchangeable backend, with the
 * volume scaled by the master volume.
 */
#include "mv/stage/sound_player.hpp"

#include <algorithm>
#include <cmath>
#include <string>

#include "mv/stage/registry.hpp"
#include "mv/stage/trace.hpp"

namespace mv::stage {

namespace {
// NaN and infinities become 0, so a bad volume is silent.
double unit(double v) { return std::isfinite(v) ? std::clamp(v, 0.0, 1.0) : 0.0; }
}  // namespace

SoundPlayer::SoundPlayer(const Registry& registry)
    : registry_(registry), backend_(std::make_shared<RecordingSoundBackend>()) {}

bool SoundPlayer::play(std::string_view name, double volume) {
  auto wav = registry_.findSound(name);
  if (wav.empty()) {
    trace("sound '" + std::string(name) + "' not found");
    return false;
  }
  backend_->play(std::string(name), wav, unit(volume) * master_);
  return true;
}

void SoundPlayer::stopAll() { backend_->stopAll(); }

// Applies to later play calls; the backend is not told.
void SoundPlayer::setMasterVolume(double v) { master_ = unit(v); }

void SoundPlayer::setBackend(std::shared_ptr<SoundBackend> backend) {
  // A null backend is replaced, so backend_ can be used unchecked.
  backend_ = backend ? std::move(backend) : std::make_shared<RecordingSoundBackend>();
}

}  // namespace mv::stage
