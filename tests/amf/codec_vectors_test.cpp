// Encodings written out by hand from the published AMF3 format description.
#include <gtest/gtest.h>

#include <cmath>

#include "hex.hpp"
#include "mv/amf/amf.hpp"

namespace mv::amf {
namespace {

using test::hex;
using test::toHex;

// Uses EXPECT rather than ASSERT because a fatal GoogleTest assertion can only return from a void
// function, and this one returns the decoded value. The input text is part of the failure message,
// so a failure names the vector that caused it.
Value decoded(const std::string& bytes) {
  const auto input = hex(bytes);
  DecodeResult result = decode(input);
  EXPECT_TRUE(result.ok()) << bytes << ": at " << result.error().offset << ": "
                           << result.error().message;
  return result.value();
}

// One value paired with its whole encoding, marker byte first. The same row drives both
// directions, so the bytes must be the exact form the writer chooses, not just one the reader
// accepts.
struct ScalarCase {
  const char* name;
  Value value;
  const char* bytes;
};

// Names the case in test listings.
void PrintTo(const ScalarCase& c, std::ostream* os) { *os << c.name; }

class ScalarVectors : public testing::TestWithParam<ScalarCase> {};

// Each value encodes to exactly these bytes and decodes back to the same type and value.
TEST_P(ScalarVectors, EncodeAndDecodeBothWays) {
  const ScalarCase& c = GetParam();
  // Passing the expected text through hex and toHex brings it to the same spacing and letter case
  // as the actual output.
  EXPECT_EQ(toHex(encode(c.value)), toHex(hex(c.bytes)));
  const Value back = decoded(c.bytes);
  // The type is checked on its own, so a double 1.0 that came back as integer 1 is reported as a
  // change of type.
  EXPECT_EQ(back.type(), c.value.type());
  EXPECT_EQ(back, c.value);
}

// A U29 holds 7 bits in each of its first three bytes, with the top bit meaning more follow, and a
// full 8 bits in a fourth. So 128 is 81 00, and 2^21 is the first value to need four bytes: 80 C0
// 80 00. Negative integers are 29-bit two's complement, which makes -1 FF FF FF FF. A string
// header is the byte length times two plus one: the accented text has three characters but five
// bytes, hence 0B, as for "hello".
INSTANTIATE_TEST_SUITE_P(
    Amf3, ScalarVectors,
    testing::Values(ScalarCase{"undefined", Value(), "00"},
                    ScalarCase{"null", Value::null(), "01"},
                    ScalarCase{"false", false, "02"},
                    ScalarCase{"true", true, "03"},
                    ScalarCase{"int_0", 0, "04 00"},
                    ScalarCase{"int_127", 127, "04 7F"},
                    ScalarCase{"int_128", 128, "04 81 00"},
                    ScalarCase{"int_16383", 16383, "04 FF 7F"},
                    ScalarCase{"int_16384", 16384, "04 81 80 00"},
                    ScalarCase{"int_2p21_minus_1", (1 << 21) - 1, "04 FF FF 7F"},
                    ScalarCase{"int_2p21", 1 << 21, "04 80 C0 80 00"},
                    ScalarCase{"int_minus_1", -1, "04 FF FF FF FF"},
                    ScalarCase{"int_minus_2p28", -(1 << 28), "04 C0 80 80 00"},
                    ScalarCase{"int_2p28_minus_1", (1 << 28) - 1, "04 BF FF FF FF"},
                    ScalarCase{"double_half", 0.5, "05 3F E0 00 00 00 00 00 00"},
                    ScalarCase{"double_minus_1_5", -1.5, "05 BF F8 00 00 00 00 00 00"},
                    ScalarCase{"double_whole_stays_double", 1.0, "05 3F F0 00 00 00 00 00 00"},
                    ScalarCase{"double_infinity", HUGE_VAL, "05 7F F0 00 00 00 00 00 00"},
                    ScalarCase{"string_empty", "", "06 01"},
                    ScalarCase{"string_hello", "hello", "06 0B 68 65 6C 6C 6F"},
                    ScalarCase{"string_utf8", "\xC3\xA9t\xC3\xA9", "06 0B C3 A9 74 C3 A9"}));

// Integers outside 29 bits cannot be AMF3 integers: the writer uses doubles.
TEST(Amf3Vectors, IntegersOutside29BitsAreWrittenAsDoubles) {
  // Both values lie one step beyond the range -2^28 to 2^28 - 1. The exponent field 41B is 1051,
  // and 1051 - 1023 gives 28, so the bytes are exactly 2^28.
  EXPECT_EQ(toHex(encode(1 << 28)), "05 41 B0 00 00 00 00 00 00");
  EXPECT_EQ(toHex(encode(-(1 << 28) - 1)), "05 C1 B0 00 00 01 00 00 00");
  // The value comes back as a double, and asInt still yields the whole number.
  EXPECT_EQ(decoded("05 41 B0 00 00 00 00 00 00").asInt(), 1 << 28);
}

// A U29 may use more bytes than it needs; the reader takes any length.
TEST(Amf3Vectors, U29InAnyLength) {
  EXPECT_EQ(decoded("04 80 00"), Value(0));
  EXPECT_EQ(decoded("04 80 80 00"), Value(0));
  // The fourth byte gives all its 8 bits to the value and has no continuation bit, so 80 80 80 05
  // is 5.
  EXPECT_EQ(decoded("04 80 80 80 05"), Value(5));
  // 81 7F is 1 * 128 + 127 = 255, where the integer row for 127 needs one byte only.
  EXPECT_EQ(decoded("04 81 7F"), Value(255));
}

TEST(Amf3Vectors, StringReferencesShareOneTableWithMemberNames) {
  // ["foo", "foo", ""]: the second "foo" is reference 0, the empty string never a reference.
  const char* bytes = "09 07 01 06 07 66 6F 6F 06 00 06 01";
  // Header 07 is three dense elements (3 * 2 + 1), and the 01 after it ends an associative part
  // with no members. A string header with its low bit clear is a reference, so 06 00 points to
  // entry 0, while 06 01 is an inline string of length zero.
  const Value v = decoded(bytes);
  ASSERT_TRUE(v.isArray());
  EXPECT_EQ(v.asArray()->at(0), Value("foo"));
  EXPECT_EQ(v.asArray()->at(1), Value("foo"));
  EXPECT_EQ(v.asArray()->at(2), Value(""));
  EXPECT_EQ(toHex(encode(v)), bytes);

  // {a: "a"}: the value refers to the member name read before it.
  const char* object = "0A 0B 01 03 61 06 00 01";
  // The empty class name, the 01 after 0B, takes no table entry. If it did, "a" would be entry 1
  // and the reference would read 02.
  EXPECT_EQ(decoded(object).asObject()->getString("a"), "a");
  EXPECT_EQ(toHex(encode(Object::create({{"a", "a"}}))), object);
}

TEST(Amf3Vectors, DenseMixedAndEmptyArrays) {
  const char* dense = "09 07 01 04 01 04 02 04 03";
  // An array always carries its associative part, so even a purely dense one has the 01 that ends
  // the empty name list between its count and its first element.
  EXPECT_EQ(toHex(encode(Array::create({1, 2, 3}))), dense);
  EXPECT_EQ(decoded(dense).asArray()->size(), 3u);

  // Associative part {a: 1} before the dense part [true].
  const char* mixed = "09 03 03 61 04 01 01 03";
  // The byte 03 plays three roles here: one dense element, a name of length one, and the marker
  // for true. Only its position tells them apart, so the order of the parts matters.
  const ArrayPtr m = decoded(mixed).asArray();
  ASSERT_TRUE(m);
  EXPECT_EQ(m->assoc().getInt("a"), 1);
  EXPECT_EQ(m->at(0), Value(true));
  auto built = Array::create({true});
  built->assoc().set("a", 1);
  EXPECT_EQ(toHex(encode(built)), mixed);

  EXPECT_EQ(toHex(encode(Array::create())), "09 01 01");
}

TEST(Amf3Vectors, AnonymousObjectsShareTraitsByReference) {
  // [{x: 1}, {x: 2}]: the second object refers to traits 0 and to the string "x".
  const char* bytes = "09 05 01 0A 0B 01 03 78 04 01 01 0A 01 00 04 02 01";
  // In the second object, 01 means an inline object using traits 0, 00 is the member name "x" by
  // reference, 04 02 is the value, and the last 01 ends the dynamic members. Dynamic names are
  // written again for each object, since these traits hold none.
  const ArrayPtr a = decoded(bytes).asArray();
  ASSERT_TRUE(a);
  EXPECT_EQ(a->at(0).asObject()->getInt("x"), 1);
  EXPECT_EQ(a->at(1).asObject()->getInt("x"), 2);
  EXPECT_EQ(toHex(encode(Array::create({Object::create({{"x", 1}}), Object::create({{"x", 2}})}))),
            bytes);
}

TEST(Amf3Vectors, SealedTypedObjectsWithTraitsReference) {
  // Two instances of class "P" with sealed members x, y and no dynamic part.
  const char* bytes = "09 05 01 0A 23 03 50 03 78 03 79 04 01 04 02 0A 01 04 03 04 04";
  // Traits header 23 is binary 10 0011: two sealed members, not dynamic, with object and traits
  // both inline. Sealed names belong to the traits, so the second object is only 0A 01 and its two
  // values, with no closing 01.
  const ArrayPtr a = decoded(bytes).asArray();
  ASSERT_TRUE(a);
  const ObjectPtr second = a->at(1).asObject();
  ASSERT_TRUE(second);
  EXPECT_EQ(second->className(), "P");
  EXPECT_FALSE(second->isDynamic());
  EXPECT_EQ(second->sealedCount(), 2u);
  EXPECT_EQ(second->getInt("x"), 3);
  EXPECT_EQ(second->getInt("y"), 4);
  EXPECT_EQ(toHex(encode(a)), bytes);
}

TEST(Amf3Vectors, DatesAndDateReferences) {
  const char* single = "08 01 42 79 B5 FF D6 28 00 00";
  const DatePtr d = decoded(single).as<Date>();
  ASSERT_TRUE(d);
  // The date body is a big-endian double counting milliseconds, after a U29 of 01 that marks it as
  // inline.
  EXPECT_EQ(d->millis, 1766842000000.0);
  EXPECT_EQ(toHex(encode(Date::create(1766842000000.0))), single);

  // The same date twice: the array is object 0, the date object 1.
  const char* twice = "09 05 01 08 01 42 79 B5 FF D6 28 00 00 08 02";
  const ArrayPtr a = decoded(twice).asArray();
  ASSERT_TRUE(a);
  // Compares the nodes, not the values: two separate dates with equal times would pass a value
  // comparison without proving that the reference was resolved. The 02 in 08 02 is index 1 shifted
  // left by one.
  EXPECT_EQ(a->at(0).node(), a->at(1).node());
  EXPECT_EQ(toHex(encode(a)), twice);
}

TEST(Amf3Vectors, ByteArraysAndXml) {
  const char* bytes = "0C 07 01 02 03";
  // Length 3 becomes header 07, and the bytes follow unchanged.
  EXPECT_EQ(decoded(bytes).as<ByteArray>()->bytes, (std::vector<std::uint8_t>{1, 2, 3}));
  EXPECT_EQ(toHex(encode(ByteArray::create({1, 2, 3}))), bytes);

  // Both XML kinds have the same body and differ only in the marker, 0B or 07, so the marker alone
  // decides which node type is built.
  EXPECT_EQ(decoded("0B 09 3C 61 2F 3E").as<Xml>()->text, "<a/>");
  EXPECT_EQ(decoded("07 09 3C 61 2F 3E").as<XmlDocument>()->text, "<a/>");
  EXPECT_EQ(toHex(encode(Xml::create("<a/>"))), "0B 09 3C 61 2F 3E");
  EXPECT_EQ(toHex(encode(XmlDocument::create("<a/>"))), "07 09 3C 61 2F 3E");
}

TEST(Amf3Vectors, VectorsAndDictionary) {
  const char* ints = "0D 05 00 00 00 00 01 FF FF FF FF";
  // Vector items are plain four-byte big-endian numbers, not U29s, so -1 takes FF FF FF FF here
  // with no 29-bit limit. The 00 after the count is the fixed-length flag.
  EXPECT_EQ(decoded(ints).as<IntVector>()->items, (std::vector<std::int32_t>{1, -1}));
  EXPECT_EQ(toHex(encode(IntVector::create({1, -1}))), ints);

  const char* uints = "0E 03 01 FF FF FF FF";
  const auto u = decoded(uints).as<UIntVector>();
  ASSERT_TRUE(u);
  EXPECT_TRUE(u->fixed);
  // The same four bytes that mean -1 in a signed vector must read as 4294967295 here.
  EXPECT_EQ(u->items, (std::vector<std::uint32_t>{4294967295u}));
  EXPECT_EQ(toHex(encode(UIntVector::create({4294967295u}, true))), uints);

  const char* doubles = "0F 03 00 3F F0 00 00 00 00 00 00";
  EXPECT_EQ(decoded(doubles).as<DoubleVector>()->items, (std::vector<double>{1.0}));
  EXPECT_EQ(toHex(encode(DoubleVector::create({1.0}))), doubles);

  // Two empty anonymous objects; the second refers to the traits of the first.
  const char* objects = "10 05 00 01 0A 0B 01 01 0A 01 01";
  // The 01 after the fixed flag is an empty element type name. An object vector needs that extra
  // field, which the numeric vectors do not have.
  const auto o = decoded(objects).as<ObjectVector>();
  ASSERT_TRUE(o);
  EXPECT_EQ(o->items.size(), 2u);
  EXPECT_TRUE(o->items[1].isObject());
  EXPECT_EQ(toHex(encode(o)), objects);

  const char* dictionary = "11 03 00 06 03 6B 04 01";
  // After the count comes the weak-keys flag. Keys are full values with their own marker, here 06
  // for a string, unlike object member names, which are bare strings.
  const auto dict = decoded(dictionary).as<Dictionary>();
  ASSERT_TRUE(dict);
  ASSERT_EQ(dict->entries.size(), 1u);
  EXPECT_EQ(dict->entries[0].first, Value("k"));
  EXPECT_EQ(dict->entries[0].second, Value(1));
  EXPECT_EQ(toHex(encode(dict)), dictionary);
}

TEST(Amf3Vectors, ObjectContainingItself) {
  // {self: <reference 0>}
  const char* bytes = "0A 0B 01 09 73 65 6C 66 0A 00 01";
  const Value v = decoded(bytes);
  const ObjectPtr o = v.asObject();
  ASSERT_TRUE(o);
  // The reference is met while the object is still being read, so the reader must enter an object
  // in its table before reading the members. Comparing pointers proves that the member is the
  // object itself and not a copy.
  EXPECT_EQ(o->getObject("self"), o);
  EXPECT_EQ(toHex(encode(v)), bytes);
  // The object is its own member, so the graph is released explicitly instead of being left to the
  // handles going out of scope.
  releaseGraph(v);
}

}  // namespace
}  // namespace mv::amf
