#pragma once
// Plays library sounds by name through the stage's backend.
#include <memory>
#include <string_view>

#include "mv/stage/sound.hpp"

namespace mv::stage {

class Registry;

class SoundPlayer {
 public:
  explicit SoundPlayer(const Registry& registry);

  // Volume is clamped to 0..1 and multiplied by the master volume. An unknown name is traced and
  // ignored. False when nothing played.
  bool play(std::string_view name, double volume = 1.0);
  void stopAll();

  double masterVolume() const { return master_; }
  void setMasterVolume(double v);

  // Never null: a RecordingSoundBackend until one is set.
  SoundBackend& backend() const { return *backend_; }
  void setBackend(std::shared_ptr<SoundBackend> backend);

 private:
  const Registry& registry_;
  std::shared_ptr<SoundBackend> backend_;
  double master_ = 1.0;
};

}  // namespace mv::stage
