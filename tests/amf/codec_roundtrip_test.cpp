#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "hex.hpp"
#include "mv/amf/amf.hpp"
#include "save_sample.hpp"

namespace mv::amf {
namespace {

Value decodeOk(const std::vector<std::uint8_t>& bytes) {
  DecodeResult result = decode(bytes);
  EXPECT_TRUE(result.ok()) << result.error().offset << ": " << result.error().message;
  return result.value();
}

TEST(Amf3RoundTrip, SaveObjectWithHundredRecords) {
  const ObjectPtr save = sample::makeSaveObject();
  const auto bytes = encode(save);
  ASSERT_FALSE(bytes.empty());

  const ObjectPtr back = decodeOk(bytes).asObject();
  ASSERT_TRUE(back);
  EXPECT_EQ(back->size(), save->size());
  EXPECT_EQ(back->getInt("tcoin"), 120);
  EXPECT_TRUE(back->get("numLastGiftOpenTime").isDouble());
  EXPECT_TRUE(back->getObject("completed")->getBool("Game1"));
  EXPECT_TRUE(back->getBool("isWalkthroughEnabled_level_id_100"));

  const ObjectPtr record = back->getObject("Game57");
  ASSERT_TRUE(record);
  const ArrayPtr filled = record->getArray("inven3");
  ASSERT_TRUE(filled);
  ASSERT_EQ(filled->size(), 4u);
  EXPECT_EQ(filled->at(0), Value(false));
  EXPECT_EQ(filled->at(1), Value(true));
  const int item = (3 * 7 + 57) % 90 + 1;
  EXPECT_EQ(filled->at(2), Value(item));
  EXPECT_EQ(filled->at(3), Value("i" + std::to_string(item)));
  EXPECT_TRUE(record->getArray("inven4")->empty());

  // Same members in the same order, and the same bytes when written again.
  auto expected = save->begin();
  for (const Member& m : *back) EXPECT_EQ(m.name, (expected++)->name);
  EXPECT_EQ(encode(back), bytes);
  EXPECT_EQ(dump(back), dump(save));
}

// Every type survives a read and a write, including those the hub never uses.
TEST(Amf3RoundTrip, EveryTypeKeepsItsType) {
  ObjectPtr typed = Object::create("com.example.Point", {"x", "y"}, false);
  typed->set("x", 3);
  typed->set("y", 4.5);
  auto dictionary = Dictionary::create(true);
  dictionary->entries.emplace_back(typed, "typed key");
  dictionary->entries.emplace_back(7, Value::null());
  auto mixed = Array::create({Value(), Value::null(), 1.0, -7});
  mixed->assoc().set("name", "mixed");
  ObjectPtr all = Object::create({
      {"undefined", Value()},
      {"null", Value::null()},
      {"bool", true},
      {"int", -(1 << 28)},
      {"double", 2.0},
      {"string", "text"},
      {"xmlDocument", XmlDocument::create("<doc/>")},
      {"date", Date::create(86400000.0)},
      {"array", mixed},
      {"typed", typed},
      {"xml", Xml::create("<e4x/>")},
      {"bytes", ByteArray::create({0, 255, 7})},
      {"ints", IntVector::create({-5, 5}, true)},
      {"uints", UIntVector::create({7})},
      {"doubles", DoubleVector::create({0.25, -0.0})},
      {"objects", ObjectVector::create("com.example.Point", {typed, Value::null()})},
      {"dictionary", dictionary},
  });
  const auto bytes = encode(all);
  const Value back = decodeOk(bytes);
  ASSERT_TRUE(back.isObject());
  for (const Member& m : *all) {
    EXPECT_EQ(back.asObject()->get(m.name).type(), m.value.type()) << m.name;
  }
  EXPECT_EQ(dump(back), dump(all));
  EXPECT_EQ(encode(back), bytes);
  const ObjectPtr point = back.asObject()->getObject("typed");
  EXPECT_EQ(point->className(), "com.example.Point");
  EXPECT_FALSE(point->isDynamic());
  EXPECT_EQ(point->getDouble("y"), 4.5);
}

// Shared members and cycles come back as shared nodes: a write through one holder is
// seen through the other.
TEST(Amf3RoundTrip, IdentityAndCyclesSurvive) {
  ObjectPtr shared = Object::create({{"coins", 5}});
  ObjectPtr root = Object::create();
  root->set("first", shared);
  root->set("second", shared);
  root->set("self", root);
  ArrayPtr ring = Array::create();
  ring->push(ring);
  root->set("ring", ring);
  // Only the graph holds the nodes now, as after a read: sharing must still be found.
  shared.reset();
  ring.reset();

  const Value back = decodeOk(encode(root));
  const ObjectPtr r = back.asObject();
  ASSERT_TRUE(r);
  EXPECT_EQ(r->getObject("self"), r);
  EXPECT_EQ(r->getArray("ring")->at(0).asArray(), r->getArray("ring"));
  EXPECT_EQ(encode(back), encode(root));
  r->getObject("first")->set("coins", 6);
  EXPECT_EQ(r->getObject("second")->getInt("coins"), 6);

  releaseGraph(back);
  releaseGraph(root);
}

// Where the input used its references as the writer does, the bytes come back identical;
// where it did not, the value still reads back the same.
TEST(Amf3RoundTrip, ForeignChoicesNormaliseToTheSameValue) {
  // {a: "x", b: "x"} with the second "x" written inline again, and a long-form U29.
  const auto foreign = test::hex("0A 0B 01 03 61 06 03 78 03 62 06 03 78 01");
  const Value v = decodeOk(foreign);
  const auto canonical = encode(v);
  EXPECT_EQ(test::toHex(canonical), "0A 0B 01 03 61 06 03 78 03 62 06 02 01");
  EXPECT_EQ(dump(decodeOk(canonical)), dump(v));
}

TEST(Amf3RoundTrip, EncoderRefusesWhatCouldNotBeReadBack) {
  Value nested = Value::null();
  for (int i = 0; i < 300; ++i) nested = Array::create({nested});
  EXPECT_TRUE(encode(nested).empty());

  Limits limits;
  limits.maxDepth = 300;
  const auto bytes = encode(nested, limits);
  ASSERT_FALSE(bytes.empty());
  EXPECT_FALSE(decode(bytes).ok());
  EXPECT_TRUE(decode(bytes, limits).ok());
}

// Whatever the writer writes, the reader reads back with the default limits: repeated
// texts, which the writer turns into references, are not charged again.
TEST(Amf3RoundTrip, WhatTheWriterWritesTheReaderReads) {
  const std::string long11k(11000, 'w');
  auto records = [](int count, const std::function<Value(int)>& text) {
    ObjectPtr save = Object::create({{"tcoin", 40}});
    for (int n = 1; n <= count; ++n) {
      ObjectPtr record = sample::makeRecord(n, 6, 4);
      record->set("note", text(n));
      save->set(sample::named("Game", n), record);
    }
    return Value(save);
  };
  auto repeated = [](std::size_t count, const std::string& text) {
    ArrayPtr list = Array::create();
    for (std::size_t i = 0; i < count; ++i) list->push(text);
    return Value(list);
  };
  const struct {
    const char* name;
    Value value;
  } cases[] = {
      {"100 records holding one 11,000-byte string", records(100, [&](int) { return Value(long11k); })},
      {"100 records, each its own 11,000-byte string",
       records(100, [&](int n) { return Value(long11k + std::to_string(n)); })},
      {"a 63-byte string 60,000 times",
       repeated(60000, std::string(63, 's'))},
      {"a 1,000-byte string 200,000 times",
       repeated(200000, std::string(1000, 'b'))},
      {"a 3 MB string twice", Array::create({std::string(3 << 20, 'm'), std::string(3 << 20, 'm')})},
      {"the save object of every game", sample::makeSaveObject()},
  };
  for (const auto& c : cases) {
    const auto bytes = encode(c.value);
    ASSERT_FALSE(bytes.empty()) << c.name;
    const DecodeResult back = decode(bytes);
    ASSERT_TRUE(back.ok()) << c.name << ": " << back.error().message;
    EXPECT_EQ(encode(back.value()), bytes) << c.name;
    EXPECT_EQ(dump(back.value()), dump(c.value)) << c.name;
  }
}

// A long string met again by reference is the same text in memory, not a copy.
TEST(Amf3RoundTrip, RepeatedLongStringsShareOneText) {
  const std::string text(1000, 'b');
  const ArrayPtr back = decodeOk(encode(Array::create({text, text, "short", "short"}))).asArray();
  ASSERT_TRUE(back);
  EXPECT_EQ(back->at(1).stringRef(), text);
  EXPECT_EQ(&back->at(0).stringRef(), &back->at(1).stringRef());
  EXPECT_EQ(back->at(3).stringRef(), "short");
  // A shared text compares, copies and converts like any other string.
  Value copy = back->at(1);
  EXPECT_EQ(copy, Value(text));
  EXPECT_EQ(copy.asString(), text);
  copy = Value("other");
  EXPECT_EQ(back->at(0).stringRef(), text);
  EXPECT_EQ(Value::sharedString(nullptr), Value(""));
}

// A member with an empty name would end the member list early.
TEST(Amf3RoundTrip, NoEmptyMemberNameIsWritten) {
  ObjectPtr o = Object::create();
  EXPECT_FALSE(o->set("", 1));
  o->set("a", 1);
  const ObjectPtr back = decodeOk(encode(o)).asObject();
  EXPECT_EQ(back->size(), 1u);
}

TEST(Amf3Dump, ShowsTypesAndReferences) {
  ObjectPtr inner = Object::create({{"k", "v\n"}});
  ObjectPtr root = Object::create({{"a", inner}, {"b", inner}, {"n", 1.5}, {"list", Array::create({1})}});
  EXPECT_EQ(dump(root),
            "object #0 {\n"
            "  \"a\": object #1 {\n"
            "    \"k\": string \"v\\n\"\n"
            "  }\n"
            "  \"b\": -> object #1\n"
            "  \"n\": double 1.5\n"
            "  \"list\": array #2 [1] {\n"
            "    [0]: integer 1\n"
            "  }\n"
            "}\n");
}

}  // namespace
}  // namespace mv::amf
