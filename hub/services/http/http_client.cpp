/*
 * Runs GET requests on one curl multi handle, driven by poll(). get() creates a Transfer, poll()
 * lets curl fill its body through writeBody(), and finish() turns a completed one into an
 * HttpResult. Handlers are queued as events and run last, when the transfer table is no longer
 * being walked, so they may start or cancel requests. updatePump() ties poll() to the tickers'
 * frames just while transfers exist.
 */
#include "mv/hub/http_client.hpp"

#include <curl/curl.h>

#include <mutex>
#include <set>
#include <utility>

#include "mv/stage/display_object.hpp"

namespace mv::hub {

// Curl holds raw pointers to this object and its error buffer, so it must stay at one address and
// outlive its easy handle.
struct HttpClient::Transfer {
  RequestId id = 0;
  std::string url;
  CURL* easy = nullptr;
  HttpHandlers handlers;
  std::vector<std::uint8_t> body;
  std::size_t limit = 0;
  bool tooLarge = false;
  // The progress last queued for the handler; an equal reading is not reported again.
  HttpProgress reported;
  char errorBuffer[CURL_ERROR_SIZE] = {};
};

namespace {

// curl_global_init must come before other curl use; the flag makes it run once however many
// clients exist.
void globalInit() {
  static std::once_flag once;
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

}  // namespace

// Called by curl from within curl_multi_perform; a return value other than `n` makes curl abort.
std::size_t HttpClient::writeBody(char* data, std::size_t size, std::size_t count, void* user) {
    auto* t = static_cast<Transfer*>(user);
    const std::size_t n = size * count;
    if (t->body.empty()) {
      curl_off_t length = -1;
      curl_easy_getinfo(t->easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);
      // Reserves from the announced length only within the limit, so a huge Content-Length cannot
      // force a huge allocation.
      if (length > 0 && static_cast<std::uint64_t>(length) <= t->limit) t->body.reserve(static_cast<std::size_t>(length));
    }
    // Checked before storing: with a limit of 100 and 90 bytes held, 20 more would make 110 and
    // abort, while 10 more still fit.
    if (t->body.size() + n > t->limit) {
      t->tooLarge = true;
      return 0;  // aborts the transfer
    }
    t->body.insert(t->body.end(), reinterpret_cast<const std::uint8_t*>(data),
                   reinterpret_cast<const std::uint8_t*>(data) + n);
    return n;
}

HttpClient::HttpClient(HttpOptions options) : options_(std::move(options)) {
  globalInit();
  multi_ = curl_multi_init();
}

// Easy handles leave the multi handle before it is cleaned up. Handlers of unfinished requests are
// not called.
HttpClient::~HttpClient() {
  for (auto& [id, t] : transfers_) {
    curl_multi_remove_handle(static_cast<CURLM*>(multi_), t->easy);
    curl_easy_cleanup(t->easy);
  }
  transfers_.clear();
  if (multi_) curl_multi_cleanup(static_cast<CURLM*>(multi_));
}

RequestId HttpClient::get(const std::string& url, HttpHandlers handlers) {
  auto t = std::make_unique<Transfer>();
  t->id = ++lastId_;
  t->url = url;
  t->handlers = std::move(handlers);
  t->limit = options_.maxBodyBytes;
  t->easy = curl_easy_init();
  CURL* e = t->easy;
  curl_easy_setopt(e, CURLOPT_URL, url.c_str());
  curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, options_.allowPlainHttp ? "https,http" : "https");
  curl_easy_setopt(e, CURLOPT_SSL_VERIFYPEER, 1L);
  curl_easy_setopt(e, CURLOPT_SSL_VERIFYHOST, 2L);
  if (!options_.caFile.empty()) curl_easy_setopt(e, CURLOPT_CAINFO, options_.caFile.c_str());
  // A redirect is not followed; its 3xx status reaches finish() and becomes an error.
  curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 0L);
  // Keeps curl from using signals for its timeouts.
  curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(e, CURLOPT_CONNECTTIMEOUT_MS, options_.connectTimeoutMs);
  curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, options_.timeoutMs);
  curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, &HttpClient::writeBody);
  curl_easy_setopt(e, CURLOPT_WRITEDATA, t.get());
  curl_easy_setopt(e, CURLOPT_ERRORBUFFER, t->errorBuffer);
  curl_easy_setopt(e, CURLOPT_PRIVATE, t.get());
  curl_multi_add_handle(static_cast<CURLM*>(multi_), e);
  const RequestId id = t->id;
  transfers_.emplace(id, std::move(t));
  updatePump();
  return id;
}

void HttpClient::cancel(RequestId id) {
  // A finished request has already left `transfers_` while its events wait, so its id is noted
  // before the lookup.
  if (polling_) cancelledInPoll_.insert(id);
  auto it = transfers_.find(id);
  if (it == transfers_.end()) return;
  curl_multi_remove_handle(static_cast<CURLM*>(multi_), it->second->easy);
  curl_easy_cleanup(it->second->easy);
  transfers_.erase(it);
  updatePump();
}

// Removes the transfer and queues its outcome; `t` is destroyed on the way. `code` is a CURLcode.
void HttpClient::finish(Transfer& t, int code, std::vector<Event>& events) {
  HttpResult r;
  long status = 0;
  curl_easy_getinfo(t.easy, CURLINFO_RESPONSE_CODE, &status);
  r.status = status;
  if (code != CURLE_OK) {
    // The size limit comes first because curl itself would report just a write error; then curl's
    // detailed text, then its general one.
    std::string why = t.tooLarge ? "the response is larger than " + std::to_string(t.limit) + " bytes"
                      : t.errorBuffer[0] ? std::string(t.errorBuffer)
                                         : std::string(curl_easy_strerror(static_cast<CURLcode>(code)));
    r.error = t.url + ": " + why;
  } else if (status < 200 || status >= 300) {
    r.error = t.url + ": HTTP status " + std::to_string(status);
  } else {
    r.ok = true;
    r.body = std::move(t.body);
  }
  // Everything the event needs is taken out before the erase below destroys `t`.
  const RequestId id = t.id;
  auto progress = t.handlers.onProgress;
  auto done = std::move(t.handlers.onDone);
  curl_off_t total = -1;
  curl_easy_getinfo(t.easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &total);
  const HttpProgress last{r.body.size(), static_cast<std::uint64_t>(total > 0 ? total : 0)};
  // If 900 of 1000 bytes were reported and the body ends at 1000, one more progress call precedes
  // onDone. An unchanged reading is not repeated.
  const bool reportLast =
      r.ok && progress && (last.loaded != t.reported.loaded || last.total != t.reported.total);
  curl_multi_remove_handle(static_cast<CURLM*>(multi_), t.easy);
  curl_easy_cleanup(t.easy);
  transfers_.erase(id);
  // The handlers may start or cancel requests; they run once the tables are settled.
  events.push_back({id, [progress = std::move(progress), done = std::move(done), last, reportLast,
                    r = std::move(r)]() mutable {
    if (reportLast) progress(last);
    if (done) done(r);
  }});
}

void HttpClient::poll() {
  if (transfers_.empty()) return;
  int running = 0;
  curl_multi_perform(static_cast<CURLM*>(multi_), &running);

  std::vector<Event> events;
  for (auto& [id, t] : transfers_) {
    curl_off_t now = 0, total = -1;
    curl_easy_getinfo(t->easy, CURLINFO_SIZE_DOWNLOAD_T, &now);
    curl_easy_getinfo(t->easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &total);
    HttpProgress p{static_cast<std::uint64_t>(now > 0 ? now : 0), static_cast<std::uint64_t>(total > 0 ? total : 0)};
    // A known total alone is not reported; some bytes must have arrived.
    if ((p.loaded != t->reported.loaded || p.total != t->reported.total) && p.loaded > 0) {
      t->reported = p;
      // The handler is copied, since finish() may destroy the transfer before the event runs.
      if (t->handlers.onProgress) events.push_back({id, [handler = t->handlers.onProgress, p] { handler(p); }});
    }
  }
  // Completed transfers are finished after the progress reports queued above.
  std::vector<std::pair<Transfer*, int>> done;
  int left = 0;
  while (CURLMsg* msg = curl_multi_info_read(static_cast<CURLM*>(multi_), &left)) {
    if (msg->msg != CURLMSG_DONE) continue;
    char* priv = nullptr;
    curl_easy_getinfo(msg->easy_handle, CURLINFO_PRIVATE, &priv);
    // Copied out because a curl message does not survive the removal of its handle, which finish()
    // does.
    done.emplace_back(reinterpret_cast<Transfer*>(priv), static_cast<int>(msg->data.result));
  }
  for (auto& [t, code] : done) finish(*t, code, events);
  // A handler may cancel a request whose events are still queued: those are dropped.
  cancelledInPoll_.clear();
  polling_ = true;
  for (auto& e : events) {
    // Tested just before each event, so a progress handler that cancels its own request also stops
    // the onDone queued behind it.
    if (!cancelledInPoll_.count(e.id)) e.run();
  }
  polling_ = false;
  cancelledInPoll_.clear();
  // The last transfer may have ended, in which case the frame listeners go.
  updatePump();
}

namespace {
// A lambda cannot be compared, so a fixed key lets updatePump() find the listener again.
const stage::HandlerKey& pollKey() {
  static const stage::HandlerKey key = stage::HandlerKey::named("mv.http.poll");
  return key;
}
}  // namespace

void HttpClient::pumpOn(stage::DisplayObject& ticker) {
  tickers_.emplace_back(&ticker);
  // A ticker added while transfers run must start now, as updatePump() acts only when busy()
  // changes.
  if (pumping_) listen(ticker);
}

void HttpClient::listen(stage::DisplayObject& ticker) {
  ticker.addListener(stage::EventType::EnterFrame, this, pollKey(), [this](stage::Event&) { poll(); });
}

void HttpClient::updatePump() {
  if (busy() == pumping_) return;
  pumping_ = busy();
  // Drops tickers that have been destroyed, so the loop below can use each pointer.
  std::erase_if(tickers_, [](const auto& t) { return !t; });
  for (auto& t : tickers_) {
    if (pumping_) listen(*t.get());
    else t->removeListener(stage::EventType::EnterFrame, this, pollKey());
  }
}

}  // namespace mv::hub
