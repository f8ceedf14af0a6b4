#pragma once
// HTTPS GET requests run by libcurl's multi interface without threads: poll() moves every
// transfer on without blocking and delivers progress and completion from there, so handlers run
// between frames on the one event thread. Certificates are always checked.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "mv/stage/owner.hpp"

namespace mv::stage {
class DisplayObject;
}

namespace mv::hub {

struct HttpOptions {
  std::string caFile;            // trusted roots; empty: the system's
  long connectTimeoutMs = 15000;
  long timeoutMs = 120000;       // whole transfer
  std::size_t maxBodyBytes = std::size_t{64} << 20;
  bool allowPlainHttp = false;   // only for addresses the application builds itself
};

struct HttpProgress {
  std::uint64_t loaded = 0;
  std::uint64_t total = 0;       // 0 while unknown
};

struct HttpResult {
  bool ok = false;
  long status = 0;               // HTTP status, 0 when no response came
  std::vector<std::uint8_t> body;
  std::string error;             // what failed, naming the address; empty when ok
};

struct HttpHandlers {
  std::function<void(const HttpProgress&)> onProgress;
  std::function<void(HttpResult&)> onDone;  // exactly once unless cancelled
};

using RequestId = std::uint64_t;  // 0 = none

class HttpClient : public stage::Owner {
 public:
  explicit HttpClient(HttpOptions options = {});
  ~HttpClient() override;
  HttpClient(const HttpClient&) = delete;
  HttpClient& operator=(const HttpClient&) = delete;

  const HttpOptions& options() const { return options_; }
  void setCaFile(std::string caFile) { options_.caFile = std::move(caFile); }

  // Starts a GET; nothing is delivered before the next poll(). A bad address fails there too.
  RequestId get(const std::string& url, HttpHandlers handlers);
  // Stops a request; its handlers are never called again.
  void cancel(RequestId id);
  bool active(RequestId id) const { return transfers_.count(id) != 0; }
  bool busy() const { return !transfers_.empty(); }

  // Moves the transfers on and runs the handlers of what happened. Never blocks.
  void poll();
  // Polls on every frame tick of `ticker` while a transfer runs (and the ticker is on the stage
  // and the client lives); an idle client listens for no frames, so a still screen sleeps.
  void pumpOn(stage::DisplayObject& ticker);

 private:
  struct Transfer;
  struct Event {
    RequestId id;
    std::function<void()> run;
  };
  static std::size_t writeBody(char* data, std::size_t size, std::size_t count, void* user);
  void finish(Transfer& t, int code, std::vector<Event>& events);
  void listen(stage::DisplayObject& ticker);
  void updatePump();

  HttpOptions options_;
  void* multi_ = nullptr;  // CURLM
  RequestId lastId_ = 0;
  std::map<RequestId, std::unique_ptr<Transfer>> transfers_;
  bool polling_ = false;
  std::set<RequestId> cancelledInPoll_;
  std::vector<stage::Weak<stage::DisplayObject>> tickers_;
  bool pumping_ = false;
};

}  // namespace mv::hub
