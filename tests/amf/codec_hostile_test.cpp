// Hostile and broken input: every case is an error naming an offset, never a crash,
// a hang or an allocation the input does not pay for.
#include <gtest/gtest.h>

#include <string>

#include "allocation_meter.hpp"
#include "hex.hpp"
#include "mv/amf/amf.hpp"
#include "save_sample.hpp"

namespace mv::amf {
namespace {

using test::hex;

struct HostileCase {
  const char* name;
  std::vector<std::uint8_t> bytes;
  std::size_t offset;  // kAnywhere when the offset depends on the limits
  const char* messagePart;
};

// Names the case in test listings.
void PrintTo(const HostileCase& c, std::ostream* os) { *os << c.name; }

constexpr std::size_t kAnywhere = static_cast<std::size_t>(-1);

std::vector<std::uint8_t> repeat(const std::string& unit, std::size_t times, const std::string& tail = "") {
  std::vector<std::uint8_t> out;
  const auto one = hex(unit);
  for (std::size_t i = 0; i < times; ++i) out.insert(out.end(), one.begin(), one.end());
  const auto end = hex(tail);
  out.insert(out.end(), end.begin(), end.end());
  return out;
}

// One string of 1000 bytes, then 200000 references to it: 200 MB of text from 200 kB.
// A 1000-byte string and 199999 references to it: 200 MB if each reference were a copy.
std::vector<std::uint8_t> stringBomb() {
  std::vector<std::uint8_t> out = hex("09 98 B5 01 01");  // dense array of 200000
  out.insert(out.end(), {0x06, 0x8F, 0x51});           // string of 1000 bytes
  out.insert(out.end(), 1000, 'x');
  for (int i = 1; i < 200000; ++i) out.insert(out.end(), {0x06, 0x00});
  return out;
}

// 200000 objects sharing one class, each naming its member by a reference to a
// 1000-byte name: every object holds a copy of the name.
std::vector<std::uint8_t> nameBomb() {
  std::vector<std::uint8_t> out = hex("09 98 B5 01 01");  // dense array of 200000
  out.insert(out.end(), {0x0A, 0x0B, 0x01, 0x8F, 0x51});  // dynamic object, member name of 1000 bytes
  out.insert(out.end(), 1000, 'x');
  out.insert(out.end(), {0x01, 0x01});
  for (int i = 1; i < 200000; ++i) out.insert(out.end(), {0x0A, 0x01, 0x00, 0x01, 0x01});
  return out;
}

void appendU29(std::vector<std::uint8_t>& out, std::uint32_t v) {
  if (v >= 0x200000u) {
    out.insert(out.end(), {static_cast<std::uint8_t>((v >> 22) | 0x80), static_cast<std::uint8_t>((v >> 15) | 0x80),
                           static_cast<std::uint8_t>((v >> 8) | 0x80), static_cast<std::uint8_t>(v)});
  } else if (v >= 0x4000u) {
    out.insert(out.end(), {static_cast<std::uint8_t>((v >> 14) | 0x80), static_cast<std::uint8_t>((v >> 7) | 0x80),
                           static_cast<std::uint8_t>(v & 0x7F)});
  } else if (v >= 0x80u) {
    out.insert(out.end(), {static_cast<std::uint8_t>((v >> 7) | 0x80), static_cast<std::uint8_t>(v & 0x7F)});
  } else {
    out.push_back(static_cast<std::uint8_t>(v));
  }
}

// 250 nested arrays, each claiming 100000 elements; only the innermost gets them.
std::vector<std::uint8_t> nestedClaims() {
  std::vector<std::uint8_t> out;
  for (int level = 0; level < 250; ++level) {
    out.push_back(0x09);
    appendU29(out, (100000u << 1) | 1u);
    out.push_back(0x01);
  }
  out.insert(out.end(), 100000, 0x01);
  return out;
}

// A class of 20000 sealed members, then 250 objects of it nested through their first member.
std::vector<std::uint8_t> nestedWideClass() {
  std::vector<std::uint8_t> out{0x0A};
  appendU29(out, (20000u << 4) | 3u);
  out.push_back(0x01);  // no class name
  for (int i = 0; i < 20000; ++i) {
    const std::string name = std::to_string(i);
    appendU29(out, static_cast<std::uint32_t>(name.size() << 1) | 1u);
    out.insert(out.end(), name.begin(), name.end());
  }
  for (int level = 0; level < 250; ++level) out.insert(out.end(), {0x0A, 0x01});
  out.insert(out.end(), 20000, 0x01);
  return out;
}

// A class name of 100 kB shared by 200000 objects: 20 GB of names when copied out.
std::vector<std::uint8_t> classNameBomb() {
  std::vector<std::uint8_t> out{0x09};
  appendU29(out, (200000u << 1) | 1u);
  out.insert(out.end(), {0x01, 0x0A, 0x0B});
  appendU29(out, (100000u << 1) | 1u);
  out.insert(out.end(), 100000, 'C');
  out.push_back(0x01);
  for (int i = 1; i < 200000; ++i) out.insert(out.end(), {0x0A, 0x01, 0x01});
  return out;
}

// Inputs whose counts promise more than they hold: the memory held stays a small multiple
// of the input, however the counts multiply through nesting and references.
TEST(Amf3Hostile, MemoryStaysBounded) {
  const struct {
    const char* name;
    std::vector<std::uint8_t> bytes;
  } cases[] = {{"nested claims", nestedClaims()},
               {"nested wide class", nestedWideClass()},
               {"class name bomb", classNameBomb()}};
  for (const auto& c : cases) {
    test::resetAllocationPeak();
    const DecodeResult result = decode(c.bytes);
    EXPECT_FALSE(result.ok()) << c.name;
    EXPECT_LT(test::allocationPeak(), std::size_t{96} << 20) << c.name << ": " << result.error().message;
  }
}

// References to one long string share its text: the input reads, in little memory.
TEST(Amf3Hostile, RepeatedStringReadsWithoutCopies) {
  test::resetAllocationPeak();
  const DecodeResult result = decode(stringBomb());
  ASSERT_TRUE(result.ok()) << result.error().message;
  EXPECT_EQ(result.value().asArray()->size(), 200000u);
  EXPECT_LT(test::allocationPeak(), std::size_t{32} << 20);
}

class HostileInput : public testing::TestWithParam<HostileCase> {};

TEST_P(HostileInput, IsAnErrorAtTheFaultyElement) {
  const HostileCase& c = GetParam();
  const DecodeResult result = decode(c.bytes);
  ASSERT_FALSE(result.ok());
  if (c.offset != kAnywhere) {
    EXPECT_EQ(result.error().offset, c.offset) << result.error().message;
  }
  EXPECT_LE(result.error().offset, c.bytes.size());
  EXPECT_NE(result.error().message.find(c.messagePart), std::string::npos) << result.error().message;
}

INSTANTIATE_TEST_SUITE_P(
    Amf3, HostileInput,
    testing::Values(
        HostileCase{"empty", {}, 0, "value marker"},
        HostileCase{"truncated_integer", hex("04"), 1, "truncated integer"},
        HostileCase{"truncated_u29", hex("04 80 80"), 1, "truncated integer"},
        HostileCase{"truncated_double", hex("05 3F F0 00"), 1, "double"},
        HostileCase{"string_longer_than_input", hex("06 07 61"), 1, "exceeds"},
        HostileCase{"string_reference_into_empty_table", hex("06 00"), 1, "string reference 0"},
        HostileCase{"string_reference_past_table", hex("09 05 01 06 03 61 06 02"), 7, "reference 1"},
        HostileCase{"missing_array_element", hex("09 03 01"), 0, "array elements"},
        HostileCase{"huge_dense_count", hex("09 FF FF FF FF 01"), 0, "array elements"},
        HostileCase{"unterminated_members", hex("0A 0B 01 03 61 04 01"), 7, "member name"},
        HostileCase{"object_reference_past_table", hex("0A 02"), 1, "object reference 1"},
        HostileCase{"reference_of_another_type", hex("09 03 01 08 00"), 4, "is of type array"},
        HostileCase{"traits_reference_past_table", hex("0A 05"), 0, "traits reference 1"},
        HostileCase{"externalizable", hex("0A 07 03 41"), 0, "externalizable"},
        HostileCase{"huge_sealed_count", hex("0A FF FF FF F3 01"), 0, "sealed member names"},
        HostileCase{"sealed_name_twice", hex("0A 23 03 50 03 78 02 04 01 04 02"), 6, "named twice"},
        // A repeated name could drop a value that holds itself, out of reach of any release.
        HostileCase{"member_name_twice", hex("0A 0B 01 03 78 0A 00 00 04 01 01"), 7, "'x' named twice"},
        HostileCase{"dynamic_name_of_a_sealed_member", hex("0A 1B 03 50 03 78 04 01 02 04 02 01"), 8,
                    "'x' named twice"},
        HostileCase{"associative_name_twice", hex("09 01 03 6B 04 01 00 04 02 01"), 6, "'k' named twice"},
        HostileCase{"byte_array_past_end", hex("0C 0B 01"), 0, "byte array"},
        HostileCase{"xml_past_end", hex("0B 09 3C"), 0, "xml text"},
        HostileCase{"date_without_time", hex("08 01 00 00"), 2, "double"},
        HostileCase{"huge_int_vector", hex("0D FF FF FF FF 00"), 0, "vector items"},
        HostileCase{"vector_without_flag", hex("0F 03"), 2, "vector flag"},
        HostileCase{"huge_object_vector", hex("10 FF FF FF FF 00 01"), 0, "vector items"},
        HostileCase{"huge_dictionary", hex("11 FF FF FF FF 00"), 0, "dictionary entries"},
        HostileCase{"unknown_marker", hex("12"), 0, "marker 0x12"},
        HostileCase{"unknown_marker_ff", hex("09 03 01 FF"), 3, "marker 0xff"},
        HostileCase{"trailing_bytes", hex("04 00 00 00"), 2, "2 trailing"},
        HostileCase{"self_reference_then_truncated", hex("0A 0B 01 09 73 65 6C 66 0A 00"), 10,
                    "member name"},
        HostileCase{"deep_arrays", repeat("09 03 01", 100000), 768, "nesting deeper than 256"},
        HostileCase{"deep_objects", repeat("0A 0B 01 03 61", 100000), 1280, "nesting"},
        HostileCase{"deep_dictionaries", repeat("11 03 00 01", 100000), 1024, "nesting"},
        HostileCase{"name_bomb", nameBomb(), kAnywhere, "size limit"}));

// Every cut of a valid encoding is an error, never a crash or a value.
TEST(Amf3Hostile, EveryTruncationOfASaveObjectIsAnError) {
  const auto bytes = encode(sample::makeSaveObject(3, 12, 8));
  ASSERT_FALSE(bytes.empty());
  for (std::size_t cut = 0; cut < bytes.size(); ++cut) {
    const DecodeResult result = decode(std::span(bytes).first(cut));
    ASSERT_FALSE(result.ok()) << "cut at " << cut;
    EXPECT_LE(result.error().offset, cut);
  }
}

// Single-byte changes to a valid encoding: each reads as a value or an error; a value
// read from it writes and reads back.
TEST(Amf3Hostile, ByteFlipsNeverCrash) {
  const auto bytes = encode(sample::makeSaveObject(2, 9, 8));
  for (std::size_t at = 0; at < bytes.size(); ++at) {
    for (const std::uint8_t change : {std::uint8_t{0x01}, std::uint8_t{0x80}, std::uint8_t{0xFF}}) {
      auto mutated = bytes;
      mutated[at] = static_cast<std::uint8_t>(mutated[at] ^ change);
      DecodeResult result = decode(mutated);
      if (!result.ok()) continue;
      const auto again = encode(result.value());
      EXPECT_TRUE(decode(again).ok()) << "at " << at;
      releaseGraph(result.value());
    }
  }
}

TEST(Amf3Hostile, DepthLimitIsConfigurableAndExact) {
  const auto nested = repeat("09 03 01", 10, "01");  // ten arrays around a null
  Limits limits;
  limits.maxDepth = 10;
  EXPECT_TRUE(decode(nested, limits).ok());
  limits.maxDepth = 9;
  EXPECT_FALSE(decode(nested, limits).ok());
}

}  // namespace
}  // namespace mv::amf
