#pragma once
// A small HTTPS asset host on the loopback interface:
//   <modulePath><file>         a module file of `moduleFolder` (any query; plain names only)
//   /games/GetDate1.php?id=..  the server time in Unix seconds, as text
//   /verxml/Mirevault.xml      the version file, its `New` element carrying `version`
// It runs on a thread of its own; start() returns once it accepts connections.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace mv::tools {

struct AssetHostOptions {
  std::filesystem::path moduleFolder;
  std::string modulePath = "/mirevault/modules/";  // starts and ends with '/'
  std::filesystem::path certFile, keyFile;         // PEM
  std::string address = "127.0.0.1";
  int port = 0;                                     // 0: any free port
  std::string version = "1.0.0";
  std::optional<std::int64_t> fixedTime;            // the time script's answer; unset: the real clock
  // Module files are sent in chunks without a length, so the client cannot know the total.
  bool chunked = false;
  std::size_t chunkBytes = 16 * 1024;
};

class AssetHost {
 public:
  AssetHost();
  ~AssetHost();
  AssetHost(const AssetHost&) = delete;
  AssetHost& operator=(const AssetHost&) = delete;

  // False with `error` set when the certificate cannot be used or the port cannot be bound.
  bool start(const AssetHostOptions& options, std::string& error);
  void stop();
  bool running() const;
  int port() const;
  // "https://127.0.0.1:<port>"
  std::string origin() const;
  // origin() + modulePath
  std::string moduleFolderUrl() const;

  void setVersion(std::string version);
  void setFixedTime(std::optional<std::int64_t> seconds);
  // Every request target seen, with its query ("/mirevault/modules/Game22.mvm?123").
  std::vector<std::string> requests() const;
  void clearRequests();

 private:
  struct State;
  std::unique_ptr<State> state_;
};

// Writes a throw-away self-signed certificate for 127.0.0.1 with the openssl command.
bool makeLoopbackCertificate(const std::filesystem::path& certFile, const std::filesystem::path& keyFile,
                             std::string& error);

}  // namespace mv::tools
