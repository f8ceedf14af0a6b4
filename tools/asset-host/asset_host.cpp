/*
 * Runs an HTTPS server on its own thread, answering requests for module files, the time and a
 * version document, and logging each request target. start() registers the handlers, binds the
 * port and only then starts the thread; stop() undoes this in reverse. The handlers hold a plain
 * pointer to the shared State, so the thread must be joined before State goes away. One mutex
 * guards what callers may change or read while the server runs: the log, the version and the fixed
 * time.
 */
#include "mv/tools/asset_host.hpp"

#include <httplib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <iterator>
#include <mutex>
#include <regex>
#include <thread>

namespace mv::tools {

struct AssetHost::State {
  // Written by start() while no listener thread runs and only read by the handlers, which is why
  // it is used without the mutex.
  AssetHostOptions options;
  std::unique_ptr<httplib::SSLServer> server;
  std::thread thread;
  // The bound port, or -1 after a failed bind. stop() leaves it unchanged.
  int port = 0;
  mutable std::mutex mutex;
  std::vector<std::string> requests;
  // This and fixedTime start as copies of the options, so the setters can change them under the
  // mutex while the server runs.
  std::string version;
  std::optional<std::int64_t> fixedTime;
};

namespace {

// An empty file counts as read: the result is true and `out` is empty. Any old content of `out` is
// replaced.
bool readFile(const std::filesystem::path& p, std::string& out) {
  std::ifstream in(p, std::ios::binary);
  if (!in) return false;
  out.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  return !in.bad();
}

}  // namespace

AssetHost::AssetHost() : state_(std::make_unique<State>()) {}

// A std::thread destroyed while still joinable ends the program, so the join in stop() has to come
// before State is destroyed.
AssetHost::~AssetHost() { stop(); }

bool AssetHost::start(const AssetHostOptions& options, std::string& error) {
  // Ends an earlier run first, so no handler reads the options while they are replaced. The
  // request log is kept across restarts.
  stop();
  auto& s = *state_;
  s.options = options;
  s.version = options.version;
  s.fixedTime = options.fixedTime;
  s.server = std::make_unique<httplib::SSLServer>(options.certFile.c_str(), options.keyFile.c_str());
  if (!s.server->is_valid()) {
    error = "the certificate " + options.certFile.string() + " or key " + options.keyFile.string() + " cannot be used";
    s.server.reset();
    return false;
  }
  State* st = &s;
  // The target is rebuilt from the parsed path and parameters. A parameter without a value is
  // written without '=', so "?123" stays "?123".
  s.server->set_logger([st](const httplib::Request& req, const httplib::Response&) {
    std::string target = req.path;
    if (!req.params.empty()) {
      target += '?';
      bool first = true;
      for (auto& [k, v] : req.params) {
        if (!first) target += '&';
        first = false;
        target += v.empty() ? k : k + "=" + v;
      }
    }
    std::lock_guard lock(st->mutex);
    st->requests.push_back(target);
  });
  // Only plain module names are served: nothing in an address can reach outside the folder.
  const std::string pattern = std::regex_replace(options.modulePath, std::regex(R"([.^$|()\[\]{}*+?\\])"), R"(\$&)") +
                              R"(([A-Za-z0-9_-]+\.[A-Za-z0-9]+))";
  // The path's special characters are escaped, so "/a.b/" matches only itself and the file name is
  // always group 1. A name has exactly one dot: "Game22.mvm" matches, "Game.v2.mvm" does not.
  s.server->Get(pattern, [st](const httplib::Request& req, httplib::Response& res) {
    const std::string name = req.matches[1];
    // Shared ownership, because the chunk provider below runs after this handler has returned and
    // still needs the bytes.
    auto data = std::make_shared<std::string>();
    if (!readFile(st->options.moduleFolder / name, *data)) {
      res.status = 404;
      return;
    }
    if (!st->options.chunked) {
      res.set_content(*data, "application/octet-stream");
      return;
    }
    // At least 1: with 0 the provider would write nothing and its offset would never advance.
    const std::size_t chunk = std::max<std::size_t>(st->options.chunkBytes, 1);
    res.set_chunked_content_provider("application/octet-stream",
                                     [data, chunk](std::size_t offset, httplib::DataSink& sink) {
                                       // The provider is called again with the offset reached so
                                       // far. With 40000 bytes and chunks of 16384 it writes
                                       // 16384, 16384 and 7232 bytes, and the call at offset 40000
                                       // ends the body.
                                       if (offset >= data->size()) {
                                         sink.done();
                                         return true;
                                       }
                                       const std::size_t n = std::min(chunk, data->size() - offset);
                                       return sink.write(data->data() + offset, n);
                                     });
  });
  s.server->Get("/games/GetDate1.php", [st](const httplib::Request&, httplib::Response& res) {
    std::int64_t now;
    {
      std::lock_guard lock(st->mutex);
      now = st->fixedTime ? *st->fixedTime
                          : std::chrono::duration_cast<std::chrono::seconds>(
                                std::chrono::system_clock::now().time_since_epoch())
                                .count();
    }
    res.set_content(std::to_string(now), "text/plain");
  });
  s.server->Get("/verxml/Mirevault.xml", [st](const httplib::Request&, httplib::Response& res) {
    std::string version;
    {
      // The lock covers only the copy; the document is built after it is released.
      std::lock_guard lock(st->mutex);
      version = st->version;
    }
    res.set_content("<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<Mirevault>\n  <New id=\"" + version + "\"/>\n</Mirevault>\n",
                    "application/xml");
  });

  if (options.port == 0) {
    // Binding happens before the thread starts, so the real port is known and a failure can be
    // returned to the caller.
    s.port = s.server->bind_to_any_port(options.address.c_str());
  } else {
    s.port = s.server->bind_to_port(options.address.c_str(), options.port) ? options.port : -1;
  }
  if (s.port <= 0) {
    error = "cannot listen on " + options.address + ":" + std::to_string(options.port);
    s.server.reset();
    return false;
  }
  httplib::SSLServer* server = s.server.get();
  // listen_after_bind() blocks until the server is stopped, hence the thread. The wait below keeps
  // start() from returning before the server is running.
  s.thread = std::thread([server] { server->listen_after_bind(); });
  while (!server->is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  return true;
}

void AssetHost::stop() {
  auto& s = *state_;
  // The order matters: stopping makes the listen call return, the join waits for that, and only
  // then may the server be destroyed. Without a server or thread, each step does nothing.
  if (s.server) s.server->stop();
  if (s.thread.joinable()) s.thread.join();
  s.server.reset();
}

bool AssetHost::running() const { return state_->server && state_->server->is_running(); }
int AssetHost::port() const { return state_->port; }
std::string AssetHost::origin() const { return "https://" + state_->options.address + ":" + std::to_string(port()); }
std::string AssetHost::moduleFolderUrl() const { return origin() + state_->options.modulePath; }

void AssetHost::setVersion(std::string version) {
  // The handler reads the version anew for each request, so a change needs no restart.
  std::lock_guard lock(state_->mutex);
  state_->version = std::move(version);
}

void AssetHost::setFixedTime(std::optional<std::int64_t> seconds) {
  std::lock_guard lock(state_->mutex);
  state_->fixedTime = seconds;
}

std::vector<std::string> AssetHost::requests() const {
  std::lock_guard lock(state_->mutex);
  // Returns a copy made under the lock, so the caller can walk it while new requests are logged.
  return state_->requests;
}

void AssetHost::clearRequests() {
  std::lock_guard lock(state_->mutex);
  state_->requests.clear();
}

bool makeLoopbackCertificate(const std::filesystem::path& certFile, const std::filesystem::path& keyFile,
                             std::string& error) {
  // These strings own the characters that argv points to, so they must live until the exec.
  const std::string key = keyFile.string(), cert = certFile.string();
  std::vector<const char*> argv = {"openssl", "req", "-x509", "-newkey", "rsa:2048", "-nodes", "-sha256",
                                   "-days", "2", "-subj", "/CN=127.0.0.1", "-addext",
                                   "subjectAltName=IP:127.0.0.1", "-keyout", key.c_str(), "-out", cert.c_str(),
                                   nullptr};
  pid_t pid = fork();
  if (pid < 0) {
    error = "cannot start openssl";
    return false;
  }
  if (pid == 0) {
    // Quiet: the command reports progress on stderr.
    if (FILE* null = std::fopen("/dev/null", "w")) {
      dup2(fileno(null), 1);
      dup2(fileno(null), 2);
    }
    // execvp returns only on failure. _exit then ends the child without running the parent's exit
    // handlers or flushing its copied stdio buffers, and 127 reaches the parent as a failure.
    execvp("openssl", const_cast<char* const*>(argv.data()));
    _exit(127);
  }
  int status = 0;
  waitpid(pid, &status, 0);
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    // This is the raw wait status, not the exit code: on Linux, exit code 1 shows as 256.
    error = "openssl req failed (status " + std::to_string(status) + ")";
    return false;
  }
  return true;
}

}  // namespace mv::tools
