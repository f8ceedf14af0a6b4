#pragma once
// The save file "mireVault.conf" and the legacy coin file "Brindlecove.conf" in the data folder:
// one AMF3 value each, replaced atomically; a file that cannot be read or decoded is kept aside
// before anything overwrites it. Also the keys of the save object and the order in which the hub
// restores them.
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include "mv/amf/file_system.hpp"
#include "mv/amf/object.hpp"
#include "mv/amf/value_file.hpp"
#include "mv/hub/economy/coins.hpp"

namespace mv::hub {

class HubRoot;

inline constexpr std::string_view kSaveFileName = "mireVault.conf";
inline constexpr std::string_view kLegacyFileName = "Brindlecove.conf";

class SaveStore {
 public:
  SaveStore(std::filesystem::path dataDir, amf::FileSystem& files);

  std::filesystem::path savePath() const { return dataDir_ / kSaveFileName; }
  std::filesystem::path legacyPath() const { return dataDir_ / kLegacyFileName; }

  // Removes what writes of both files left behind when the program was killed midway.
  void removeStaleTemporaries();
  // The object a file holds, or null (with a trace for anything but a missing file). A file that
  // holds something other than an object is kept aside like an undecodable one.
  amf::ObjectPtr readSave();
  amf::ObjectPtr readLegacy();
  // False (with a trace naming the file and the cause) when the write failed.
  bool writeSave(const amf::ObjectPtr& object);
  bool writeLegacy(const amf::ObjectPtr& object);

  // Called after each failed write, with the file.
  void onWriteFailed(std::function<void(const std::filesystem::path&)> handler) { writeFailed_ = std::move(handler); }

  // The last failure's message; empty after a success.
  const std::string& lastError() const { return lastError_; }
  int saveWrites() const { return saveWrites_; }

 private:
  amf::ObjectPtr read(const std::filesystem::path& path);
  bool write(const std::filesystem::path& path, const amf::ObjectPtr& object);

  std::filesystem::path dataDir_;
  amf::FileSystem& files_;
  std::string lastError_;
  int saveWrites_ = 0;
  std::function<void(const std::filesystem::path&)> writeFailed_;
};

namespace save {

// Start-up's read of the save file: restore when it holds `tcoin`, write it back when it holds
// none, keep the defaults when there is none to read.
void readAtStartUp(HubRoot& hub);
// Copies the save object into the hub's fields, each checked for type and range.
void restore(HubRoot& hub);
// Start-up's read of the legacy coin file; a negative or unreadable count counts 0.
void readLegacy(HubRoot& hub);
// The first showing of "lang": the legacy coins join the balance once.
void mergeLegacy(HubRoot& hub);
using mv::hub::addCoins;  // a + b without overflow

}  // namespace save

}  // namespace mv::hub
