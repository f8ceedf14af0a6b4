#pragma once
// Packs are installed in packs/ beside the program.
#include <filesystem>
#include <string>
#include <system_error>

namespace mv::testing {

inline std::filesystem::path programDir() {
  std::error_code ec;
  auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  return ec ? std::filesystem::path() : exe.parent_path();
}

inline std::filesystem::path packBesideProgram(const std::string& name) {
  return programDir() / "packs" / (name + ".pack");
}

// A pack file as given, or a bare name ("demo") found beside the program.
inline std::filesystem::path resolvePack(const std::string& name) {
  std::filesystem::path p(name);
  std::error_code ec;
  if (std::filesystem::exists(p, ec) || name.find('/') != std::string::npos) return p;
  auto beside = packBesideProgram(name);
  return std::filesystem::exists(beside, ec) ? beside : p;
}

}  // namespace mv::testing
