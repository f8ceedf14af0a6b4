#pragma once

#include <cstddef>

namespace mv::amf::test {

// The most memory held at once through operator new since the last reset (this test
// program replaces the global operator new and delete to count it).
void resetAllocationPeak();
std::size_t allocationPeak();

}  // namespace mv::amf::test
