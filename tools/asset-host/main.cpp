// mv-asset-host: serves a folder of modules, the time script and the version file over HTTPS on
// the loopback interface, for local play against fetched modules.
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <thread>

#include "mv/tools/asset_host.hpp"

namespace {
// A volatile sig_atomic_t is a type a signal handler may write. The handler only sets this flag;
// the shutdown itself runs in main.
volatile std::sig_atomic_t stopping = 0;
void onSignal(int) { stopping = 1; }
}  // namespace

int main(int argc, char** argv) {
  mv::tools::AssetHostOptions o;
  // Replaces the options' default of any free port. "--port 0" brings that back, and the address
  // printed below then shows the port chosen.
  o.port = 8443;
  // Arguments are read as pairs of option and value, hence the step of 2.
  for (int i = 1; i + 1 < argc; i += 2) {
    std::string_view arg = argv[i];
    const char* v = argv[i + 1];
    if (arg == "--modules") o.moduleFolder = v;
    else if (arg == "--module-path") o.modulePath = v;
    else if (arg == "--cert") o.certFile = v;
    else if (arg == "--key") o.keyFile = v;
    else if (arg == "--port") o.port = std::atoi(v);
    else if (arg == "--version") o.version = v;
    else {
      std::fprintf(stderr,
                   "usage: mv-asset-host --modules DIR --cert PEM --key PEM [--port N] [--module-path /p/] "
                   "[--version V]\n");
      return 2;
    }
  }
  if (o.moduleFolder.empty() || o.certFile.empty() || o.keyFile.empty()) {
    std::fprintf(stderr, "mv-asset-host: --modules, --cert and --key are needed\n");
    return 2;
  }
  mv::tools::AssetHost host;
  std::string error;
  if (!host.start(o, error)) {
    std::fprintf(stderr, "mv-asset-host: %s\n", error.c_str());
    return 1;
  }
  std::printf("serving %s at %s\n", o.moduleFolder.c_str(), host.moduleFolderUrl().c_str());
  // Output to a pipe is buffered, so without the flush a program waiting for this line might not
  // see it while the server runs.
  std::fflush(stdout);
  std::signal(SIGINT, onSignal);
  std::signal(SIGTERM, onSignal);
  while (!stopping) std::this_thread::sleep_for(std::chrono::milliseconds(100));
  // Reached within about 100 ms of a signal, the length of one sleep in the loop.
  host.stop();
  return 0;
}
