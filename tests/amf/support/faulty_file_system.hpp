#pragma once

#include <cerrno>
#include <limits>
#include <optional>

#include "mv/amf/file_system.hpp"

namespace mv::amf::test {

// The real file system with faults on request: a write that stops after some bytes
// (a full disk, or a crash midway), or a failing create, sync, close, rename or folder sync.
class FaultyFileSystem : public FileSystem {
 public:
  enum class Step { None, Create, Sync, Close, Rename, SyncFolder };

  // Writes succeed until this many bytes went out in total, then fail with writeError.
  std::size_t bytesBeforeWriteFault = std::numeric_limits<std::size_t>::max();
  std::error_code writeError = std::make_error_code(std::errc::no_space_on_device);
  Step failing = Step::None;
  std::size_t bytesWritten = 0;

  std::error_code readFile(const std::filesystem::path& path, std::size_t maxBytes,
                           std::vector<std::uint8_t>& out) override {
    return real().readFile(path, maxBytes, out);
  }
  bool exists(const std::filesystem::path& path) override { return real().exists(path); }
  std::error_code createNew(const std::filesystem::path& path, Handle& out) override {
    if (failing == Step::Create) return fault();
    return real().createNew(path, out);
  }
  std::error_code write(Handle file, std::span<const std::uint8_t> bytes,
                        std::size_t& written) override {
    written = 0;
    const std::size_t room = bytesBeforeWriteFault - std::min(bytesBeforeWriteFault, bytesWritten);
    if (room == 0) return writeError;
    // A short write first, as a filling disk gives, then the error on the next call.
    std::error_code error = real().write(file, bytes.first(std::min(room, bytes.size())), written);
    bytesWritten += written;
    return error;
  }
  std::error_code sync(Handle file) override {
    if (failing == Step::Sync) return fault();
    return real().sync(file);
  }
  std::error_code close(Handle file) override {
    const std::error_code error = real().close(file);
    if (failing == Step::Close) return fault();
    return error;
  }
  std::error_code rename(const std::filesystem::path& from,
                         const std::filesystem::path& to) override {
    if (failing == Step::Rename) return fault();
    return real().rename(from, to);
  }
  std::error_code remove(const std::filesystem::path& path) override { return real().remove(path); }
  std::error_code syncFolder(const std::filesystem::path& folder) override {
    if (failing == Step::SyncFolder) return fault();
    return real().syncFolder(folder);
  }

 private:
  static FileSystem& real() { return systemFileSystem(); }
  static std::error_code fault() { return std::make_error_code(std::errc::io_error); }
};

}  // namespace mv::amf::test
