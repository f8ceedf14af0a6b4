#include <unistd.h>

#include <atomic>
#include <ctime>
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

// A name no other writer uses: this process's id and a running number.
std::filesystem::path temporaryName(const std::filesystem::path& path) {
  static std::atomic<unsigned> counter{0};
  std::filesystem::path temp = path;
  temp += cat(".tmp-", ::getpid(), '-', counter++);
  return temp;
}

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
    if (error != std::errc::file_exists) break;
  }
  if (error) return writeFailure(path, error, "cannot create the temporary file");

  // From here on every failure before the rename drops the temporary file; the old file
  // has not been touched.
  auto abandon = [&](std::error_code cause, std::string_view step, bool closed) {
    if (!closed) files.close(file);
    files.remove(temp);
    return writeFailure(path, cause, step);
  };

  std::size_t done = 0;
  while (done < bytes.size()) {
    std::size_t written = 0;
    error = files.write(file, std::span(bytes).subspan(done), written);
    if (!error && written == 0) error = std::make_error_code(std::errc::io_error);
    if (error) return abandon(error, "writing failed", false);
    done += written;
  }
  if ((error = files.sync(file))) return abandon(error, "syncing failed", false);
  if ((error = files.close(file))) return abandon(error, "closing failed", true);
  if ((error = files.rename(temp, path))) return abandon(error, "replacing the file failed", true);
  // The new file is in place; only its durability across a power cut is in doubt.
  if ((error = files.syncFolder(path.parent_path()))) {
    return writeFailure(path, error, "replaced, but syncing the folder failed");
  }
  return {};
}

std::filesystem::path keepAside(const std::filesystem::path& path, std::error_code& error,
                                FileSystem& files, std::chrono::system_clock::time_point when) {
  std::filesystem::path base = path;
  base += cat(".bad-", utcStamp(when));
  std::filesystem::path target = base;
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
