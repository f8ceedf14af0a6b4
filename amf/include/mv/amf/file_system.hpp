#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <span>
#include <system_error>
#include <vector>

namespace mv::amf {

// The few file operations the value files need, behind an interface so tests can make
// any of them fail (a write cut short, a full disk, a failed sync or rename).
// Every operation reports failure as an error code; none throws.
class FileSystem {
 public:
  using Handle = int;

  virtual ~FileSystem() = default;

  // The whole file; no_such_file_or_directory when it does not exist, file_too_large
  // past maxBytes.
  virtual std::error_code readFile(const std::filesystem::path& path, std::size_t maxBytes,
                                   std::vector<std::uint8_t>& out) = 0;
  virtual bool exists(const std::filesystem::path& path) = 0;
  // Creates a new file for writing; fails when one of that name already exists.
  virtual std::error_code createNew(const std::filesystem::path& path, Handle& out) = 0;
  // Writes some of the bytes (at least one unless it fails) and says how many.
  virtual std::error_code write(Handle file, std::span<const std::uint8_t> bytes,
                                std::size_t& written) = 0;
  virtual std::error_code sync(Handle file) = 0;
  virtual std::error_code close(Handle file) = 0;
  // Replaces `to` atomically when it exists.
  virtual std::error_code rename(const std::filesystem::path& from,
                                 const std::filesystem::path& to) = 0;
  virtual std::error_code remove(const std::filesystem::path& path) = 0;
  // Makes renames and new names in the folder durable.
  virtual std::error_code syncFolder(const std::filesystem::path& folder) = 0;
  // The entries of a folder; none when it cannot be listed.
  virtual std::vector<std::filesystem::path> list(const std::filesystem::path& folder);
};

// The operating system's files (POSIX).
FileSystem& systemFileSystem();

}  // namespace mv::amf
