#pragma once
// Diagnostics of the runtime (ignored jumps, missing symbols, refused tree changes). Never fatal.
#include <functional>
#include <string_view>

namespace mv::stage {

// Writes a line to the current sink (stderr by default).
void trace(std::string_view message);

using TraceSink = std::function<void(std::string_view)>;
// Replaces the sink; returns the previous one. An empty sink restores stderr.
TraceSink setTraceSink(TraceSink sink);

}  // namespace mv::stage
