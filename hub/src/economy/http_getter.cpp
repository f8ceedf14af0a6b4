/*
 * Turns the HTTP client's handlers into one callback with a status and a body, and adds a timeout.
 * The transfer and the timer share a Pending record, and whichever comes first takes the callback
 * out of it, so it runs at most once. Status 0 means that no usable answer came.
 */
#include "mv/hub/economy/http_getter.hpp"

#include "mv/hub/http_client.hpp"
#include "mv/stage/stage.hpp"

namespace mv::hub::economy {

HttpClientGetter::~HttpClientGetter() {
  // Timers and transfers are both cancelled, since their handlers refer to this object.
  stage_.cancelAll(*this);
  for (RequestId id : active_) client_.cancel(id);
}

void HttpClientGetter::get(const std::string& url, std::int64_t timeoutMs, Done done) {
  struct Pending {
    Done done;
    RequestId id = 0;
    stage::TimerId timer{};
    bool timed = false;
  };
  auto pending = std::make_shared<Pending>();
  pending->done = std::move(done);
  HttpClient* client = &client_;
  stage::Stage* stage = &stage_;
  std::weak_ptr<const void> alive = lifetime();
  HttpHandlers handlers;
  handlers.onDone = [this, alive, pending, stage](HttpResult& result) {
    if (!alive.expired()) active_.erase(pending->id);
    if (!pending->done) return;
    if (pending->timed) stage->clearTimer(pending->timer);
    Done d = std::move(pending->done);
    // A moved-from std::function has no specified state, so the empty value that marks the request
    // as answered is set explicitly.
    pending->done = nullptr;
    std::string body(result.body.begin(), result.body.end());
    // A transfer that failed after a 2xx status line (body too large, cut off) is no answer.
    long status = !result.ok && result.status >= 200 && result.status < 300 ? 0 : result.status;
    d(status, std::move(body));
  };
  pending->id = client->get(url, std::move(handlers));
  active_.insert(pending->id);
  if (timeoutMs > 0) {
    pending->timed = true;
    pending->timer = stage_.setTimeout(*this, timeoutMs, [this, pending, client] {
      if (!pending->done) return;
      client->cancel(pending->id);
      active_.erase(pending->id);
      Done d = std::move(pending->done);
      pending->done = nullptr;
      d(0, {});
    });
  }
}

}  // namespace mv::hub::economy
