#pragma once
// Sound on the desktop: SDL2_mixer when an audio device opens, silence otherwise.
#include <memory>

#include "mv/stage/sound.hpp"

namespace mv::desktop {

// Plays nothing; used where no audio device exists (CI, Xvfb).
class NullSoundBackend : public stage::SoundBackend {
 public:
  void play(const std::string&, std::span<const std::uint8_t>, double) override {}
  void stopAll() override {}
};

// SDL2_mixer, or a NullSoundBackend when audio cannot open, said in one trace line.
std::shared_ptr<stage::SoundBackend> openSoundBackend();

}  // namespace mv::desktop
