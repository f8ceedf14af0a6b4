/*
 * Sends messages to one process-wide sink, or to stderr when none is set.
 */
#include "mv/stage/trace.hpp"

#include <cstdio>

namespace mv::stage {
namespace {
TraceSink& sink() {
  static TraceSink s;
  return s;
}
}  // namespace

void trace(std::string_view message) {
  if (auto& s = sink()) {
    s(message);
    return;
  }
  // A string_view need not end in a null, so its length bounds the print.
  std::fprintf(stderr, "[stage] %.*s\n", static_cast<int>(message.size()), message.data());
}

TraceSink setTraceSink(TraceSink s) {
  auto old = std::move(sink());
  sink() = std::move(s);
  return old;
}

}  // namespace mv::stage
