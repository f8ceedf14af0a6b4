// amf-inspect FILE: the value of an AMF3 file as indented text.
#include <cstdio>
#include <iostream>
#include <string_view>
#include <vector>

#include "mv/amf/codec.hpp"
#include "mv/amf/dump.hpp"
#include "mv/amf/file_system.hpp"
#include "mv/amf/graph.hpp"

namespace {

// These values are listed again as text in kHelp, so a change here needs the same change there.
constexpr int kOk = 0;
constexpr int kBadFile = 1;
constexpr int kUsage = 2;
constexpr int kRoundTripDiffers = 3;

constexpr std::string_view kHelp =
    "usage: amf-inspect [--roundtrip] FILE\n"
    "\n"
    "Prints the one AMF3 value held in FILE (a save file) as indented text: each value's\n"
    "type, complex values numbered in file order (object #3) and repeats shown as\n"
    "references (-> object #3). The file is only read, never changed.\n"
    "\n"
    "  --roundtrip  also write the value back (in memory) and say whether the bytes\n"
    "               are identical to the file's, or where they first differ\n"
    "  --help       this text\n"
    "\n"
    "exit status: 0 ok, 1 the file cannot be read or decoded (offset and fault are\n"
    "printed), 2 wrong usage, 3 --roundtrip found different bytes\n";

// Returns kUsage so that main can end with the same statement that reports the problem. The help
// goes to stderr here, while --help sends it to stdout and exits with 0.
int usage(std::string_view problem) {
  std::cerr << "amf-inspect: " << problem << "\n\n" << kHelp;
  return kUsage;
}

int roundTrip(const std::vector<std::uint8_t>& original, const mv::amf::Value& value) {
  const std::vector<std::uint8_t> written = mv::amf::encode(value);
  // An empty result is taken as a failed encode. It is tested before the comparison, which would
  // otherwise report it as a difference at offset 0.
  if (written.empty()) {
    std::cout << "round trip: the value cannot be written back\n";
    return kRoundTripDiffers;
  }
  if (written == original) {
    std::cout << "round trip: identical (" << original.size() << " bytes)\n";
    return kOk;
  }
  // The scan stops at the first unequal byte or at the end of the shorter buffer. If the file has
  // 10 bytes and the 8 written ones match its start, the offset printed is 8.
  std::size_t at = 0;
  while (at < written.size() && at < original.size() && written[at] == original[at]) ++at;
  std::cout << "round trip: differs from offset " << at << " (file " << original.size()
            << " bytes, written " << written.size() << " bytes)\n";
  return kRoundTripDiffers;
}

}  // namespace

int main(int argc, char** argv) {
  bool checkRoundTrip = false;
  const char* path = nullptr;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    // Arguments are handled from left to right, so help wins only over what follows it: "--help
    // --bogus" prints the help and exits with 0, while "--bogus --help" is a usage error.
    if (arg == "--help" || arg == "-h") {
      std::cout << kHelp;
      return kOk;
    }
    if (arg == "--roundtrip") {
      checkRoundTrip = true;
    } else if (arg.starts_with("-") && arg != "-") {
      // A lone "-" does not get here: it is taken as a path like any other name.
      return usage("unknown option " + std::string(arg));
    } else if (path != nullptr) {
      return usage("one file only");
    } else {
      path = argv[i];
    }
  }
  if (path == nullptr) return usage("no file given");

  std::vector<std::uint8_t> bytes;
  // The limit passed is 1 << 30, or 1073741824 bytes. An error code that tests true means failure,
  // and nothing is decoded then.
  if (const std::error_code error =
          mv::amf::systemFileSystem().readFile(path, std::size_t{1} << 30, bytes)) {
    std::cerr << path << ": cannot be read: " << error.message() << '\n';
    return kBadFile;
  }
  const mv::amf::DecodeResult result = mv::amf::decode(bytes);
  if (!result.ok()) {
    std::cerr << path << ": bad AMF3 value at offset " << result.error().offset << ": "
              << result.error().message << '\n';
    return kBadFile;
  }
  std::cout << mv::amf::dump(result.value());
  // The status is kept in a variable because the value must still be whole while roundTrip encodes
  // it; the graph is released only after that last use.
  const int status = checkRoundTrip ? roundTrip(bytes, result.value()) : kOk;
  mv::amf::releaseGraph(result.value());
  return status;
}
