#pragma once
// Named library sounds: the runtime resolves a name to its WAV bytes and hands them to a backend.
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace mv::stage {

class SoundBackend {
 public:
  virtual ~SoundBackend() = default;
  virtual void play(const std::string& name, std::span<const std::uint8_t> wav, double volume) = 0;
  virtual void stopAll() = 0;
};

// Records what played, for tests and the headless driver.
class RecordingSoundBackend : public SoundBackend {
 public:
  struct Played {
    std::string name;
    double volume;
  };
  void play(const std::string& name, std::span<const std::uint8_t>, double volume) override {
    played.push_back({name, volume});
  }
  void stopAll() override { ++stops; }
  std::vector<Played> played;
  int stops = 0;
};

}  // namespace mv::stage
