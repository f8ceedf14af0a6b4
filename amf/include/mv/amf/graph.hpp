#pragma once

#include "mv/amf/value.hpp"

namespace mv::amf {

// Reference counting cannot free a cycle (an object that holds itself, directly or not).
// This empties every complex node reachable from the value, so the whole graph is freed
// once the last outside holder lets go. Only for graphs that are being discarded.
void releaseGraph(const Value& root);

// Empties one node (its members, elements or entries), without following them.
void clearNode(const Value& node);

}  // namespace mv::amf
