#pragma once
// A text GET with its own time limit. The economy codes against this; HttpClientGetter runs it on
// the hub's loop-driven client.
#include <cstdint>
#include <functional>
#include <memory>
#include <set>
#include <string>

#include "mv/stage/owner.hpp"

namespace mv::stage {
class Stage;
}

namespace mv::hub {
class HttpClient;
}

namespace mv::hub::economy {

class HttpGetter {
 public:
  // status: the HTTP status, 0 when no response came (I/O failure, refused, timed out).
  using Done = std::function<void(long status, std::string body)>;
  virtual ~HttpGetter() = default;
  // `done` runs exactly once, never inside get().
  virtual void get(const std::string& url, std::int64_t timeoutMs, Done done) = 0;
};

// On HttpClient; the time limit runs on the stage's clock. Requests still in flight when the
// getter goes are cancelled, their callbacks never called.
class HttpClientGetter : public HttpGetter, public stage::Owner {
 public:
  HttpClientGetter(HttpClient& client, stage::Stage& stage) : client_(client), stage_(stage) {}
  ~HttpClientGetter() override;
  void get(const std::string& url, std::int64_t timeoutMs, Done done) override;

 private:
  HttpClient& client_;
  stage::Stage& stage_;
  std::set<std::uint64_t> active_;  // requests in flight, cancelled when the getter goes
};

}  // namespace mv::hub::economy
