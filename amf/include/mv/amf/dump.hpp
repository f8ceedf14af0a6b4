#pragma once

#include <string>

#include "mv/amf/value.hpp"

namespace mv::amf {

// Readable, indented text of a value: every value's type, complex nodes numbered in
// encoding order ("object #3") and a repeat of a node shown as a reference ("-> object #3"),
// which is where the encoding uses an object reference.
std::string dump(const Value& value);

}  // namespace mv::amf
