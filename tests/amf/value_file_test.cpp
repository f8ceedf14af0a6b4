/*
 * Exercises writing a value to disk and reading it back, with real files in a fresh temporary
 * folder for each test. The central rule is that the target path holds one whole value, old or
 * new, whatever interrupts a write. Faults are injected through a file system wrapper, and real
 * interruptions come from forked writers that are killed. Other tests cover how a file that is
 * missing, undecodable or unreadable is reported, and when it is moved aside.
 */
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <thread>

#include "faulty_file_system.hpp"
#include "mv/amf/amf.hpp"
#include "save_sample.hpp"

namespace mv::amf {
namespace {

namespace fs = std::filesystem;
using test::FaultyFileSystem;

class ValueFileTest : public testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "amf-files-XXXXXX").string();
    // mkdtemp replaces the X characters in place, so it needs a writable buffer, and the pattern
    // holds the real folder name only after this call.
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    folder_ = pattern;
    file_ = folder_ / "mireVault.conf";
  }
  void TearDown() override { fs::remove_all(folder_); }

  // Lists everything in the folder, so a leftover temporary file shows up as an extra name.
  // Sorting is needed because directory iteration has no defined order.
  std::vector<std::string> names() const {
    std::vector<std::string> out;
    for (const auto& entry : fs::directory_iterator(folder_)) out.push_back(entry.path().filename());
    std::sort(out.begin(), out.end());
    return out;
  }

  void writeRaw(const fs::path& path, const std::string& bytes) {
    // The stream is a temporary, destroyed at the end of this statement, so the bytes are flushed
    // and the file closed before a test reads it.
    std::ofstream(path, std::ios::binary) << bytes;
  }

  std::string readRaw(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
  }

  fs::path folder_;
  fs::path file_;
};

TEST_F(ValueFileTest, WriteThenReadBack) {
  const ObjectPtr save = sample::makeSaveObject(10);
  ASSERT_TRUE(writeValueFile(file_, save).ok());
  EXPECT_EQ(names(), std::vector<std::string>{"mireVault.conf"});  // no temporary file left
  const ReadResult read = readValueFile(file_);
  ASSERT_EQ(read.status, ReadStatus::Ok) << read.message;
  EXPECT_EQ(dump(read.value), dump(save));

  // A second write replaces the whole file.
  ASSERT_TRUE(writeValueFile(file_, Object::create({{"tcoin", 1}})).ok());
  EXPECT_EQ(readValueFile(file_).value.asObject()->size(), 1u);
}

// One way for a write to fail. A byte limit of SIZE_MAX means that writing itself never fails and
// only the chosen step does.
struct Fault {
  const char* name;
  std::size_t bytesBeforeWriteFault;
  FaultyFileSystem::Step step;
  bool replaced;  // the fault comes after the new file is in place
};

// Names the case in test listings.
void PrintTo(const Fault& c, std::ostream* os) { *os << c.name; }

class FailingWrite : public ValueFileTest, public testing::WithParamInterface<Fault> {};

// Whatever step fails, the caller gets an error and the file holds the old value or
// (only for a fault after the rename) the new one, never a torn one; no temporary file stays.
TEST_P(FailingWrite, LeavesTheOldFileIntact) {
  const Fault& fault = GetParam();
  const ObjectPtr before = sample::makeSaveObject(5);
  ASSERT_TRUE(writeValueFile(file_, before).ok());
  // Kept as raw bytes so that the later check shows the old file was left untouched, not merely
  // rewritten with an equal value.
  const std::string oldBytes = readRaw(file_);

  FaultyFileSystem faulty;
  faulty.bytesBeforeWriteFault = fault.bytesBeforeWriteFault;
  faulty.failing = fault.step;
  // Eight records against five, so the dumps differ and show which of the two values is in the
  // file.
  const ObjectPtr after = sample::makeSaveObject(8);
  const WriteResult result = writeValueFile(file_, after, faulty);
  EXPECT_FALSE(result.ok());
  EXPECT_NE(result.message.find("mireVault.conf"), std::string::npos) << result.message;

  EXPECT_EQ(names(), std::vector<std::string>{"mireVault.conf"});
  const ReadResult read = readValueFile(file_);
  ASSERT_EQ(read.status, ReadStatus::Ok) << read.message;
  EXPECT_EQ(dump(read.value), dump(fault.replaced ? after : before));
  if (!fault.replaced) {
    EXPECT_EQ(readRaw(file_), oldBytes);
  }
}

// With a limit of 1000 the wrapper first makes a short write and then returns the error on the
// next call, so part of the new value really is on disk. Only the folder sync comes after the
// rename, which is why that row alone expects the new value.
INSTANTIATE_TEST_SUITE_P(
    AmfFiles, FailingWrite,
    testing::Values(Fault{"disk_full_at_once", 0, FaultyFileSystem::Step::None, false},
                    Fault{"disk_full_midway", 1000, FaultyFileSystem::Step::None, false},
                    Fault{"create_fails", SIZE_MAX, FaultyFileSystem::Step::Create, false},
                    Fault{"sync_fails", SIZE_MAX, FaultyFileSystem::Step::Sync, false},
                    Fault{"close_fails", SIZE_MAX, FaultyFileSystem::Step::Close, false},
                    Fault{"rename_fails", SIZE_MAX, FaultyFileSystem::Step::Rename, false},
                    Fault{"folder_sync_fails", SIZE_MAX, FaultyFileSystem::Step::SyncFolder, true}));

TEST_F(ValueFileTest, DiskFullOneByteBeforeTheEnd) {
  ASSERT_TRUE(writeValueFile(file_, Object::create({{"tcoin", 5}})).ok());
  const ObjectPtr after = sample::makeSaveObject(3);
  FaultyFileSystem faulty;
  // One byte short of the whole encoding: accepting a short write as complete would put a file in
  // place that lacks only its last byte.
  faulty.bytesBeforeWriteFault = encode(after).size() - 1;
  EXPECT_FALSE(writeValueFile(file_, after, faulty).ok());
  // The writer must carry on after a short write until the error itself arrives, so the whole
  // allowance is used up.
  EXPECT_EQ(faulty.bytesWritten, faulty.bytesBeforeWriteFault);
  EXPECT_EQ(readValueFile(file_).value.asObject()->getInt("tcoin"), 5);
  EXPECT_EQ(names(), std::vector<std::string>{"mireVault.conf"});
}

TEST_F(ValueFileTest, MissingIsNotBad) {
  const ReadResult read = readValueFile(file_);
  EXPECT_EQ(read.status, ReadStatus::Missing);
  // With no file there is nothing to keep aside, and the read must not create anything either.
  EXPECT_TRUE(read.keptAs.empty());
  EXPECT_TRUE(names().empty());
}

// A file that cannot be decoded is moved aside before anything can replace it.
TEST_F(ValueFileTest, UndecodableFileIsKeptAside) {
  writeRaw(file_, "\x0A\x0B\x01\x03\x61");  // cut off inside an object
  // This fixed time is 13:26:40 UTC on 27 December 2025, which gives the stamp used in the file
  // names below.
  const auto when = std::chrono::system_clock::from_time_t(1766842000);
  std::error_code unused;
  // One earlier bad file from the same second takes the plain name.
  writeRaw(folder_ / "mireVault.conf.bad-20251227T132640Z", "older");

  // This read stamps the kept file with a time the test does not choose, so the checks below go by
  // keptAs instead of a fixed name.
  const ReadResult read = readValueFile(file_);
  EXPECT_EQ(read.status, ReadStatus::Undecodable);
  // All five bytes are consumed: the object header, the empty class name and the member name "a".
  // The value should start at offset 5, where the input ends.
  EXPECT_EQ(read.decodeError.offset, 5u);
  EXPECT_NE(read.message.find("offset 5"), std::string::npos) << read.message;
  ASSERT_FALSE(read.keptAs.empty()) << read.message;
  EXPECT_EQ(readRaw(read.keptAs), std::string("\x0A\x0B\x01\x03\x61"));
  EXPECT_FALSE(fs::exists(file_));
  EXPECT_EQ(readValueFile(file_).status, ReadStatus::Missing);

  writeRaw(file_, "\xFF");
  // Calls keepAside directly to pass the fixed time. The plain name for that second is taken, so
  // the suffix -2 is expected, and the older file must keep its content.
  const fs::path second = keepAside(file_, unused, systemFileSystem(), when);
  EXPECT_EQ(second.filename(), "mireVault.conf.bad-20251227T132640Z-2");
  EXPECT_EQ(readRaw(folder_ / "mireVault.conf.bad-20251227T132640Z"), "older");
}

TEST_F(ValueFileTest, UnreadableIsDistinctAndKeptAside) {
  // A directory exists at the path but cannot be read as a file, which separates this case from a
  // missing file. It can still be renamed, so it is moved aside too.
  fs::create_directory(file_);  // a folder where the file belongs
  const ReadResult read = readValueFile(file_);
  EXPECT_EQ(read.status, ReadStatus::Unreadable);
  EXPECT_TRUE(read.error);
  EXPECT_FALSE(read.keptAs.empty()) << read.message;
  EXPECT_FALSE(fs::exists(file_));
}

TEST_F(ValueFileTest, KeepAsideCanBeTurnedOff) {
  // The length is given because a plain C string would stop at the first zero byte. 04 00 is a
  // complete integer 0, so the third byte is left over and makes the file undecodable.
  writeRaw(file_, std::string("\x04\x00\x00", 3));
  ReadOptions options;
  options.keepAsideBad = false;
  EXPECT_EQ(readValueFile(file_, options).status, ReadStatus::Undecodable);
  EXPECT_EQ(names(), std::vector<std::string>{"mireVault.conf"});

  // The three-byte file is still in place because the first read did not move it, and a limit of 2
  // now rejects it for its size.
  options.maxFileBytes = 2;
  EXPECT_EQ(readValueFile(file_, options).error, std::errc::file_too_large);
}

// Writers killed at random moments of their writes: the file always reads as one whole value, and
// what they left behind is removed by the next start's sweep, not a live writer's file.
TEST_F(ValueFileTest, KilledWritersLeaveAWholeFileAndOnlyStaleTemporaries) {
  // A whole file exists before the first kill, so even a writer killed at once leaves something to
  // read.
  ASSERT_TRUE(writeValueFile(file_, sample::makeSaveObject(100)).ok());
  for (int round = 0; round < 60; ++round) {
    const pid_t writer = ::fork();
    ASSERT_GE(writer, 0);
    if (writer == 0) {
      // The child never leaves this loop, so it cannot return into the test framework and run the
      // remaining tests a second time. Values vary from 94 to 100 records.
      for (int n = 0;; ++n) (void)writeValueFile(file_, sample::makeSaveObject(100 - n % 7));
    }
    // Delays run from 300 to 3314 microseconds in 23 steps, so that kills land at different points
    // of a write.
    std::this_thread::sleep_for(std::chrono::microseconds(300 + 137 * (round % 23)));
    ::kill(writer, SIGKILL);
    ::waitpid(writer, nullptr, 0);
  }
  // The parent process is alive and is not this one, so its id marks a temporary file that the
  // sweep must leave alone. The path is built on a copy, as += would otherwise change file_.
  const fs::path live = fs::path(file_) += ".tmp-" + std::to_string(::getppid()) + "-0";
  writeRaw(live, "a live writer's");
  // Everything except the value file and the live writer's file was left by killed writers. Each
  // of those was reaped by waitpid, so its process no longer exists when the sweep runs.
  const std::size_t left = names().size() - 2;
  EXPECT_EQ(removeStaleTemporaries(file_), left);
  EXPECT_EQ(names(), (std::vector<std::string>{"mireVault.conf", live.filename().string()}));
  const ReadResult read = readValueFile(file_);
  ASSERT_EQ(read.status, ReadStatus::Ok) << read.message;
  EXPECT_TRUE(read.value.asObject()->has("tcoin"));
}

}  // namespace
}  // namespace mv::amf
