#pragma once
// The notice `saveNotice`: when the save files cannot be written (a read-only folder, a full
// disk), the player is told once a session that progress cannot be saved, and where. The hub
// keeps writing at every write moment all the same; a later success needs no notice.
#include <filesystem>

#include "mv/stage/owner.hpp"

namespace mv::stage {
class Clip;
}

namespace mv::hub {

class HubRoot;

class SaveNotice : public stage::Owner {
 public:
  explicit SaveNotice(HubRoot& hub) : hub_(hub) {}

  // Start-up: hidden, its close button wired.
  void wire();
  // A write failed: the notice shows the folder in the current language, the first time only.
  void writeFailed(const std::filesystem::path& folder);

  stage::Clip* notice() const;
  bool shown() const;

 private:
  void close();

  HubRoot& hub_;
  bool told_ = false;
};

}  // namespace mv::hub
