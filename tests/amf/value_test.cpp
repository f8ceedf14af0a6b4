/*
 * Checks how dynamically typed values, objects and arrays behave when they are read, shared,
 * reordered and removed. Typed getters hand back a fallback when a member is missing or of another
 * kind. Objects are shared nodes, so a write through one pointer shows through the others. Member
 * order is tested together with lookup by name. Each test builds its own small graph, so no state
 * passes from one test to the next.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "mv/amf/amf.hpp"

namespace mv::amf {
namespace {

TEST(AmfValue, TypedReadsOfMembers) {
  ObjectPtr o = Object::create({
      {"flag", true},
      {"count", 42},
      {"whole", 7.0},
      {"fraction", -2.75},
      {"big", 1e12},
      {"small", -1e12},
      {"nan", std::nan("")},
      {"text", "hi"},
      {"nothing", Value::null()},
      {"unset", Value()},
  });
  EXPECT_TRUE(o->getBool("flag"));
  EXPECT_TRUE(o->getBool("missing", true));
  EXPECT_FALSE(o->getBool("count"));  // not a Boolean: the fallback
  EXPECT_EQ(o->getInt("count"), 42);
  EXPECT_EQ(o->getInt("whole"), 7);
  EXPECT_EQ(o->getInt("fraction"), -2);  // the fraction is cut
  // 1e12 lies outside the 32-bit range, so the result is clamped to the nearest limit instead of
  // wrapping. NaN has no nearest limit and takes the fallback.
  EXPECT_EQ(o->getInt("big"), std::numeric_limits<std::int32_t>::max());
  EXPECT_EQ(o->getInt("small"), std::numeric_limits<std::int32_t>::min());
  EXPECT_EQ(o->getInt("nan", -9), -9);
  EXPECT_EQ(o->getInt("text", 3), 3);
  EXPECT_EQ(o->getDouble("count"), 42.0);
  EXPECT_EQ(o->getDouble("fraction"), -2.75);
  EXPECT_EQ(o->getString("text"), "hi");
  EXPECT_EQ(o->getString("count", "none"), "none");

  EXPECT_TRUE(o->has("flag"));
  // has() is false for a member holding null or undefined, while contains() asks only whether the
  // name exists.
  EXPECT_FALSE(o->has("nothing"));
  EXPECT_FALSE(o->has("unset"));
  EXPECT_TRUE(o->contains("nothing"));
  EXPECT_FALSE(o->has("missing"));
  EXPECT_TRUE(o->get("missing").isUndefined());
}

TEST(AmfValue, NumbersPickTheirType) {
  EXPECT_TRUE(Value(5).isInteger());
  // 2^40 does not fit in 32 bits, so it is stored as a double, which still holds it exactly.
  EXPECT_TRUE(Value(std::int64_t{1} << 40).isDouble());
  EXPECT_TRUE(Value(5u).isInteger());
  EXPECT_TRUE(Value(5.0).isDouble());
  EXPECT_TRUE(Value(ObjectPtr()).isNull());
  EXPECT_EQ(Value(std::int64_t{1} << 40).asDouble(), 1099511627776.0);
}

// Two holders of one record see each other's writes.
TEST(AmfValue, RecordsAreSharedNodes) {
  ObjectPtr save = Object::create();
  ObjectPtr record = Object::create();
  save->set("Game5", record);
  record->set("inven1", Array::create({false, true, 12, "i12"}));
  EXPECT_EQ(save->getObject("Game5")->getArray("inven1")->at(3).asString(), "i12");
  save->getObject("Game5")->set("done", true);
  EXPECT_TRUE(record->getBool("done"));
  EXPECT_EQ(Value(record), save->get("Game5"));
  EXPECT_NE(Value(record), Value(Object::create()));
}

// Order is insertion order; a replaced member keeps its place; lookups stay right
// across the switch to the hashed index and after removals.
TEST(AmfValue, MembersKeepInsertionOrder) {
  ObjectPtr o = Object::create();
  for (int i = 0; i < 40; ++i) o->set("k" + std::to_string(i), i);
  o->set("k3", "replaced");
  EXPECT_TRUE(o->remove("k0"));
  EXPECT_TRUE(o->remove("k20"));
  EXPECT_FALSE(o->remove("k20"));
  o->set("k0", "again");

  std::vector<std::string> names;
  for (const Member& m : *o) names.push_back(m.name);
  // 40 members less k0 and k20, plus k0 added again at the end, make 39. With k0 gone from the
  // front, k3 sits at index 2.
  ASSERT_EQ(names.size(), 39u);
  EXPECT_EQ(names.front(), "k1");
  EXPECT_EQ(names[2], "k3");
  EXPECT_EQ(names.back(), "k0");
  EXPECT_EQ(o->getString("k3"), "replaced");
  EXPECT_EQ(o->getString("k0"), "again");
  for (int i = 1; i < 40; ++i) {
    // k3 now holds a string and k20 is gone, so neither would read back as its number.
    if (i == 3 || i == 20) continue;
    EXPECT_EQ(o->getInt("k" + std::to_string(i), -1), i);
  }
  EXPECT_FALSE(o->contains("k20"));
}

// Room reserved with members already there, below and across the index threshold.
TEST(AmfValue, ReserveKeepsEveryMemberFindable) {
  for (std::size_t before : {0u, 3u, 7u, 8u, 20u}) {
    ObjectPtr o = Object::create();
    for (std::size_t i = 0; i < before; ++i) o->set("a" + std::to_string(i), 1);
    o->reserve(100);
    for (int i = 0; i < 50; ++i) o->set("b" + std::to_string(i), i);
    for (std::size_t i = 0; i < before; ++i) EXPECT_TRUE(o->has("a" + std::to_string(i))) << before;
    for (int i = 0; i < 50; ++i) EXPECT_EQ(o->getInt("b" + std::to_string(i), -1), i) << before;
    EXPECT_EQ(o->size(), before + 50);
  }
}

TEST(AmfValue, SealedMembersStayInPlace) {
  ObjectPtr p = Object::create("Point", {"x", "y"}, false);
  p->set("x", 1);
  p->set("extra", 2);
  EXPECT_TRUE(p->remove("x"));
  EXPECT_TRUE(p->contains("x"));  // a class field cannot go away
  EXPECT_TRUE(p->get("x").isUndefined());
  p->clear();
  // x and y exist from creation, so clear() leaves 2 members although y was never set.
  EXPECT_EQ(p->size(), 2u);
  EXPECT_FALSE(p->contains("extra"));
}

TEST(AmfValue, ArrayElements) {
  ArrayPtr a = Array::create();
  // Writing index 2 of an empty array grows it to 3, with undefined elements before it.
  a->set(2, "c");
  EXPECT_EQ(a->size(), 3u);
  EXPECT_TRUE(a->at(0).isUndefined());
  // Reading past the end does not grow the array: the push below lands at index 3.
  EXPECT_TRUE(a->at(99).isUndefined());
  a->push(4);
  EXPECT_EQ(a->at(3).asInt(), 4);
}

}  // namespace
}  // namespace mv::amf
