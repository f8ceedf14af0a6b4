/*
 * Implements the file operations on POSIX calls, turning failures into error codes instead of
 * exceptions. Writers are expected to go through createNew, write until all bytes are taken, sync,
 * close and rename, then syncFolder so that the rename itself is durable. The single shared
 * instance holds no state; handles are plain descriptors owned by the caller until close.
 */
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "mv/amf/file_system.hpp"

namespace mv::amf {

// Errors are not reported: a folder that cannot be opened gives an empty list, and a failure
// midway ends it with the entries found so far.
std::vector<std::filesystem::path> FileSystem::list(const std::filesystem::path& folder) {
  std::vector<std::filesystem::path> out;
  std::error_code error;
  for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end; it.increment(error))
    out.push_back(it->path());
  return out;
}

namespace {

// Call this directly after the failing call, before another one can overwrite errno.
std::error_code lastError() { return {errno, std::generic_category()}; }

class PosixFileSystem final : public FileSystem {
 public:
  std::error_code readFile(const std::filesystem::path& path, std::size_t maxBytes,
                           std::vector<std::uint8_t>& out) override {
    out.clear();
    // Non-blocking so a FIFO in the file's place cannot hang the open.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) return lastError();
    std::error_code error;
    struct stat info {};
    // Checks the open descriptor rather than the path, so the file examined is the one that is
    // read.
    if (::fstat(fd, &info) != 0) {
      error = lastError();
    } else if (!S_ISREG(info.st_mode)) {
      error = std::make_error_code(std::errc::is_a_directory);
      if (!S_ISDIR(info.st_mode)) error = std::make_error_code(std::errc::invalid_argument);
    } else if (static_cast<std::uintmax_t>(info.st_size) > maxBytes) {
      error = std::make_error_code(std::errc::file_too_large);
    } else {
      out.reserve(static_cast<std::size_t>(info.st_size));
      std::uint8_t buffer[1 << 16];
      for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
          error = lastError();
          break;
        }
        if (n == 0) break;
        // The size from fstat is only a snapshot; a file that grows while being read must still
        // stay within maxBytes.
        if (out.size() + static_cast<std::size_t>(n) > maxBytes) {
          error = std::make_error_code(std::errc::file_too_large);
          break;
        }
        out.insert(out.end(), buffer, buffer + n);
      }
    }
    ::close(fd);
    // A failure after some chunks leaves no partial content for the caller.
    if (error) out.clear();
    return error;
  }

  bool exists(const std::filesystem::path& path) override {
    struct stat info {};
    // lstat does not follow links, so a dangling symbolic link still counts as an occupied name.
    return ::lstat(path.c_str(), &info) == 0;
  }

  std::error_code createNew(const std::filesystem::path& path, Handle& out) override {
    // O_EXCL makes the check and the creation one step: an existing name fails with EEXIST and is
    // not truncated.
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0) return lastError();
    out = fd;
    return {};
  }

  std::error_code write(Handle file, std::span<const std::uint8_t> bytes,
                        std::size_t& written) override {
    written = 0;
    for (;;) {
      // May take fewer bytes than given; the caller continues from `written`.
      const ssize_t n = ::write(file, bytes.data(), bytes.size());
      if (n < 0 && errno == EINTR) continue;
      if (n < 0) return lastError();
      written = static_cast<std::size_t>(n);
      return {};
    }
  }

  std::error_code sync(Handle file) override {
    return ::fsync(file) == 0 ? std::error_code() : lastError();
  }

  std::error_code close(Handle file) override {
    // Not retried on EINTR: the descriptor is gone either way on Linux.
    return ::close(file) == 0 ? std::error_code() : lastError();
  }

  std::error_code rename(const std::filesystem::path& from,
                         const std::filesystem::path& to) override {
    return ::rename(from.c_str(), to.c_str()) == 0 ? std::error_code() : lastError();
  }

  std::error_code remove(const std::filesystem::path& path) override {
    return ::unlink(path.c_str()) == 0 ? std::error_code() : lastError();
  }

  std::error_code syncFolder(const std::filesystem::path& folder) override {
    // The parent path of a bare file name is empty, which stands for the current directory here.
    const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return lastError();
    std::error_code error;
    if (::fsync(fd) != 0) error = lastError();
    ::close(fd);
    return error;
  }
};

}  // namespace

FileSystem& systemFileSystem() {
  static PosixFileSystem instance;
  return instance;
}

}  // namespace mv::amf
