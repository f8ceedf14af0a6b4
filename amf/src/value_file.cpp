/*
 * Loads and saves one encoded value per file so that a failed save leaves the previous file in
 * place. A save encodes in memory, writes a temporary file beside the target, syncs it and renames
 * it over the target. A load tells a missing file from an unreadable or undecodable one, and can
 * move the bad file aside under a time-stamped name. Temporaries left by processes that died are
 * recognised by the process id in their name and removed separately, before this process starts
 * saving.
 */
#include <signal.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <charconv>
#include <ctime>
#include <optional>
#include <string>

#include "mv/amf/value_file.hpp"
#include "text.hpp"

namespace mv::amf {

namespace {

std::string describe(const std::filesystem::path& path) { return cat('\'', path.string(), '\''); }

WriteResult writeFailure(const std::filesystem::path& path, std::error_code error,
                         std::string_view step) {
  return WriteResult{error, cat(describe(path), ": ", step, ": ", error.message())};
}

constexpr std::string_view kTemporaryMark = ".tmp-";

// A name no other writer uses: this process's id and a running number.
std::filesystem::path temporaryName(const std::filesystem::path& path) {
  // Atomic, so threads saving at the same time get different numbers.
  static std::atomic<unsigned> counter{0};
  std::filesystem::path temp = path;
  temp += cat(kTemporaryMark, ::getpid(), '-', counter++);
  return temp;
}

// The writer's process id in a temporary name of `path` ("<name>.tmp-<pid>-<n>").
std::optional<pid_t> temporaryWriter(const std::filesystem::path& path, const std::filesystem::path& entry) {
  // For path "save" the entry "save.tmp-812-3" gives 812; "save.tmp-812", "save.tmp-812-" and
  // "save.tmp-812-3x" are all rejected, so files that merely look similar are left alone.
  const std::string prefix = cat(path.filename().string(), kTemporaryMark);
  const std::string name = entry.filename().string();
  if (name.size() <= prefix.size() || name.compare(0, prefix.size(), prefix) != 0) return std::nullopt;
  const char* first = name.data() + prefix.size();
  const char* last = name.data() + name.size();
  pid_t pid = 0;
  auto [afterPid, error] = std::from_chars(first, last, pid);
  if (error != std::errc() || afterPid == last || *afterPid != '-' || pid <= 0) return std::nullopt;
  unsigned n = 0;
  auto [afterCount, countError] = std::from_chars(afterPid + 1, last, n);
  if (countError != std::errc() || afterCount != last) return std::nullopt;
  return pid;
}

// Signal 0 delivers nothing and only checks the target; EPERM means the process exists but belongs
// to someone else.
bool processAlive(pid_t pid) { return ::kill(pid, 0) == 0 || errno == EPERM; }

std::string utcStamp(std::chrono::system_clock::time_point when) {
  const std::time_t t = std::chrono::system_clock::to_time_t(when);
  std::tm tm{};
  char buf[32] = "unknown-time";
  if (gmtime_r(&t, &tm) != nullptr) std::strftime(buf, sizeof buf, "%Y%m%dT%H%M%SZ", &tm);
  return buf;
}

}  // namespace

ReadResult readValueFile(const std::filesystem::path& path, const ReadOptions& options,
                         FileSystem& files) {
  ReadResult result;
  std::vector<std::uint8_t> bytes;
  const std::error_code error = files.readFile(path, options.maxFileBytes, bytes);
  // Returns before the keep-aside step, as there is no file to move.
  if (error == std::errc::no_such_file_or_directory) {
    result.status = ReadStatus::Missing;
    return result;
  }
  if (error) {
    result.status = ReadStatus::Unreadable;
    result.error = error;
    result.message = cat(describe(path), ": cannot be read: ", error.message());
  } else {
    DecodeResult decoded = decode(bytes, options.limits);
    if (decoded.ok()) {
      result.status = ReadStatus::Ok;
      result.value = std::move(decoded.value());
      return result;
    }
    result.status = ReadStatus::Undecodable;
    result.decodeError = decoded.error();
    result.message = cat(describe(path), ": not a valid value: at offset ", decoded.error().offset,
                         ": ", decoded.error().message);
  }
  // Reached by both unreadable and undecodable files; the outcome of the move is appended to the
  // message and leaves the status as it was.
  if (options.keepAsideBad) {
    std::error_code keepError;
    result.keptAs = keepAside(path, keepError, files);
    if (result.keptAs.empty()) {
      result.message += cat("; could not be moved aside: ", keepError.message());
    } else {
      result.message += cat("; moved aside to ", describe(result.keptAs.filename()));
    }
  }
  return result;
}

WriteResult writeValueFile(const std::filesystem::path& path, const Value& value,
                           FileSystem& files) {
  const std::vector<std::uint8_t> bytes = encode(value);
  // An empty encoding signals failure, since even the simplest value takes a marker byte. Checked
  // before the disk is touched.
  if (bytes.empty()) {
    return WriteResult{std::make_error_code(std::errc::invalid_argument),
                       describe(path) + ": the value cannot be encoded (nested too deeply or too large)"};
  }

  FileSystem::Handle file = -1;
  std::filesystem::path temp;
  std::error_code error;
  for (int attempt = 0; attempt < 16; ++attempt) {
    temp = temporaryName(path);
    error = files.createNew(temp, file);
    // Only a taken name is worth another try, with the next number; other errors end the loop at
    // once. After 16 taken names the last error is still set and is reported below.
    if (error != std::errc::file_exists) break;
  }
  if (error) return writeFailure(path, error, "cannot create the temporary file");

  // From here on every failure before the rename drops the temporary file; the old file
  // has not been touched.
  auto abandon = [&](std::error_code cause, std::string_view step, bool closed) {
    // `closed` must be true once close was called, even if it failed, because the descriptor
    // number may already belong to another file.
    if (!closed) files.close(file);
    files.remove(temp);
    return writeFailure(path, cause, step);
  };

  std::size_t done = 0;
  while (done < bytes.size()) {
    std::size_t written = 0;
    error = files.write(file, std::span(bytes).subspan(done), written);
    // A write that takes nothing without an error would otherwise repeat forever.
    if (!error && written == 0) error = std::make_error_code(std::errc::io_error);
    if (error) return abandon(error, "writing failed", false);
    done += written;
  }
  // The data has to reach the disk before the rename, or a power cut could leave the new name on
  // incomplete content.
  if ((error = files.sync(file))) return abandon(error, "syncing failed", false);
  if ((error = files.close(file))) return abandon(error, "closing failed", true);
  if ((error = files.rename(temp, path))) return abandon(error, "replacing the file failed", true);
  // The new file is in place; only its durability across a power cut is in doubt.
  if ((error = files.syncFolder(path.parent_path()))) {
    // An error here does not mean the old content is still there; the rename has already happened.
    return writeFailure(path, error, "replaced, but syncing the folder failed");
  }
  return {};
}

std::size_t removeStaleTemporaries(const std::filesystem::path& path, FileSystem& files) {
  std::size_t removed = 0;
  for (const std::filesystem::path& entry : files.list(path.parent_path())) {
    const std::optional<pid_t> writer = temporaryWriter(path, entry);
    // This process writes nothing yet, so a name of its id is a dead predecessor's.
    if (!writer || (*writer != ::getpid() && processAlive(*writer))) continue;
    // remove returns an error code, so only successful removals are counted.
    if (!files.remove(entry)) ++removed;
  }
  return removed;
}

std::filesystem::path keepAside(const std::filesystem::path& path, std::error_code& error,
                                FileSystem& files, std::chrono::system_clock::time_point when) {
  std::filesystem::path base = path;
  base += cat(".bad-", utcStamp(when));
  std::filesystem::path target = base;
  // A rename would replace an existing target, so a free name is sought first: the base, then
  // base-2, base-3 and so on up to base-1000, after which it gives up with file_exists.
  for (int n = 2; files.exists(target); ++n) {
    if (n > 1000) {
      error = std::make_error_code(std::errc::file_exists);
      return {};
    }
    target = base;
    target += cat('-', n);
  }
  error = files.rename(path, target);
  if (error) return {};
  files.syncFolder(path.parent_path());
  return target;
}

}  // namespace mv::amf
