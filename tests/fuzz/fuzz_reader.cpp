// libFuzzer target for the AMF3 reader. Any input must give a value or an error, never a
// crash, hang or leak; a value that was read must write, read back and write the same bytes.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <limits>

#include "mv/amf/codec.hpp"
#include "mv/amf/dump.hpp"
#include "mv/amf/graph.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  mv::amf::DecodeResult first = mv::amf::decode({data, size});
  if (!first.ok()) {
    if (first.error().offset > size) std::abort();
    return 0;
  }
  (void)mv::amf::dump(first.value());

  const std::vector<std::uint8_t> written = mv::amf::encode(first.value());
  if (written.empty()) std::abort();
  // The writer references more than a foreign writer may, so its text budget is not the point here.
  mv::amf::Limits roomy;
  roomy.textBytesFloor = std::numeric_limits<std::size_t>::max();
  mv::amf::DecodeResult second = mv::amf::decode(written, roomy);
  if (!second.ok()) std::abort();
  if (mv::amf::encode(second.value()) != written) std::abort();

  mv::amf::releaseGraph(first.value());
  mv::amf::releaseGraph(second.value());
  return 0;
}
