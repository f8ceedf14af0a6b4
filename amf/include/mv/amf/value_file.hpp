#pragma once

#include <chrono>
#include <cstddef>
#include <filesystem>
#include <string>
#include <system_error>

#include "mv/amf/codec.hpp"
#include "mv/amf/file_system.hpp"
#include "mv/amf/value.hpp"

namespace mv::amf {

// Files that hold exactly one AMF3 value (the save file, the legacy coin file).

enum class ReadStatus {
  Ok,
  Missing,      // no such file
  Unreadable,   // exists but could not be read (permissions, a folder, too large, I/O error)
  Undecodable,  // read, but not one valid AMF3 value
};

struct ReadResult {
  ReadStatus status = ReadStatus::Missing;
  Value value;                   // the value when Ok
  std::error_code error;         // the cause when Unreadable
  DecodeError decodeError;       // the fault when Undecodable
  std::filesystem::path keptAs;  // where a bad file was moved aside, empty if it was not
  std::string message;           // what happened, naming the file; empty when Ok or Missing

  bool ok() const noexcept { return status == ReadStatus::Ok; }
};

struct ReadOptions {
  // A file that exists but cannot be read or decoded is renamed aside, so the next
  // write cannot destroy what it held.
  bool keepAsideBad = true;
  std::size_t maxFileBytes = std::size_t{64} << 20;
  Limits limits{};
};

struct WriteResult {
  std::error_code error;
  std::string message;  // what failed, naming the file

  bool ok() const noexcept { return !error; }
  explicit operator bool() const noexcept { return ok(); }
};

ReadResult readValueFile(const std::filesystem::path& path, const ReadOptions& options = {},
                         FileSystem& files = systemFileSystem());

// Replaces the file atomically: a temporary file in the same folder is written, synced and
// renamed over the old one, then the folder is synced. A failure at any step before the
// rename leaves the old file as it was (and removes the temporary file).
WriteResult writeValueFile(const std::filesystem::path& path, const Value& value,
                           FileSystem& files = systemFileSystem());

// Removes the temporary files that writes of `path` left behind when their process died
// before the rename (killed, or the machine stopped); another live process's stay. Call it
// before this process writes the file. Returns how many were removed.
std::size_t removeStaleTemporaries(const std::filesystem::path& path,
                                   FileSystem& files = systemFileSystem());

// Renames the file to "<name>.bad-<UTC time>" (with "-2", "-3"... if taken) and returns the
// new path; an empty path and the error when it could not.
std::filesystem::path keepAside(const std::filesystem::path& path, std::error_code& error,
                                FileSystem& files = systemFileSystem(),
                                std::chrono::system_clock::time_point when =
                                    std::chrono::system_clock::now());

}  // namespace mv::amf
