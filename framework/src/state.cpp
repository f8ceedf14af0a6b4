/*
 * Keeps one list of a game's saved fields, in GameState::fields, and runs different visitors over
 * it. One visitor puts defaults back, one fills the fields from a record, and one maps names to
 * field addresses. Reads and writes by name go through those maps, which are built at the first
 * lookup. A game adds its own fields through gameFields, and they then take part in all three.
 */
#include "mv/framework/state.hpp"

#include <charconv>
#include <cmath>

#include "names.hpp"

#include "mv/stage/container.hpp"

namespace mv::framework {

namespace {

class ResetVisitor final : public FieldVisitor {
 public:
  void field(std::string_view, bool& v, bool def) override { v = def; }
  void field(std::string_view, std::int32_t& v, std::int32_t def) override { v = def; }
  void field(std::string_view, double& v, double def) override { v = def; }
  void field(std::string_view, std::string& v, std::string_view def) override { v = std::string(def); }
};

// A string counts only if all of it is a finite number: "12" gives 12, but "12px" gives the
// fallback.
double parseNumber(const amf::Value& value, double fallback) {
  if (value.isNumber()) {
    double d = value.asDouble(fallback);
    return std::isfinite(d) ? d : fallback;
  }
  if (value.isString()) {
    const std::string& s = value.stringRef();
    double d = 0;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), d);
    if (ec == std::errc() && end == s.data() + s.size() && std::isfinite(d)) return d;
  }
  return fallback;
}

// A key the record lacks gives the type's zero; a game may name its own default for texts and
// numbers (game 38's platlabel "a").
class RestoreVisitor final : public FieldVisitor {
 public:
  explicit RestoreVisitor(const amf::Object& r) : r_(r) {}
  // Accepts a flag stored as a Boolean, a number or a text. Nonzero numbers are true; among texts
  // only exactly "true" is.
  void field(std::string_view name, bool& v, bool) override {
    const amf::Value& x = r_.get(name);
    if (x.isBool()) v = x.asBool();
    else if (x.isNumber()) v = x.asDouble() != 0;
    else if (x.isString()) v = x.stringRef() == "true";
    else v = false;
  }
  void field(std::string_view name, std::int32_t& v, std::int32_t) override {
    double d = parseNumber(r_.get(name), 0);
    // Clamped before the cast, because converting an out-of-range double to an integer is
    // undefined. 3000000000 becomes 2147483647, and 2.9 is cut to 2.
    if (d > 2147483647.0) d = 2147483647.0;
    if (d < -2147483648.0) d = -2147483648.0;
    v = static_cast<std::int32_t>(d);
  }
  void field(std::string_view name, double& v, double def) override {
    const amf::Value& x = r_.get(name);
    v = x.isNullish() ? def : parseNumber(x, def);
  }
  void field(std::string_view name, std::string& v, std::string_view def) override {
    const amf::Value& x = r_.get(name);
    if (x.isString()) v = x.stringRef();
    else if (x.isNullish()) v = std::string(def);
    else if (x.isNumber()) v = x.asString();
    else v = std::string(def);
  }

 private:
  const amf::Object& r_;
};

}  // namespace

// Stores raw pointers to the fields of s, so the maps are valid only for that object at that
// address.
struct GameState::Index final : FieldVisitor {
  explicit Index(GameState& s) : s_(s) {}
  void field(std::string_view name, bool& v, bool) override { s_.flags_.emplace(std::string(name), &v); }
  void field(std::string_view name, std::int32_t& v, std::int32_t) override {
    s_.ints_.emplace(std::string(name), &v);
  }
  void field(std::string_view name, double& v, double) override { s_.numbers_.emplace(std::string(name), &v); }
  void field(std::string_view name, std::string& v, std::string_view) override {
    s_.texts_.emplace(std::string(name), &v);
  }
  GameState& s_;
};

void GameState::fields(FieldVisitor& v) {
  // The record and the name lookups know this field as "labelname", not by its member name.
  v.field("labelname", currentlabel, "main1");
  v.field("timeCount", timeCount, 0);
  // Slots 1 to 30 are registered; slot 0 is left out.
  for (int k = 1; k <= 30; ++k) v.field(numbered("roll", k), roll[static_cast<std::size_t>(k)], false);
  v.field("hintnum", hintnum, 0);
  gameFields(v);
}

void GameState::resets() {
  ResetVisitor r;
  fields(r);
  // These four aren't in the field list, so a restore doesn't touch them and they are reset by
  // hand.
  volumse = 1.0;
  bgsoundon = false;
  effctsound = false;
  langvar = 1;
}

void GameState::restore(const amf::Object& record) {
  RestoreVisitor r(record);
  fields(r);
  // Unlike the other texts, a missing label stays "no label".
  if (!record.get("labelname").isString()) currentlabel.clear();
}

// Both switches are needed, one for the controller itself and one for its children. Nothing
// happens if stageIns no longer yields an object.
void GameState::enablefalse() {
  if (auto* c = stageIns.get()) {
    c->setMouseEnabled(false);
    c->setMouseChildren(false);
  }
}

void GameState::enabletrue() {
  if (auto* c = stageIns.get()) {
    c->setMouseEnabled(true);
    c->setMouseChildren(true);
  }
}

void GameState::buildIndex() {
  if (indexed_) return;
  indexed_ = true;
  Index idx(*this);
  fields(idx);
}

bool* GameState::flag(std::string_view name) {
  buildIndex();
  auto it = flags_.find(name);
  return it == flags_.end() ? nullptr : it->second;
}

// An unknown name reads as false, whereas setFlag reports it by returning false.
bool GameState::getFlag(std::string_view name) {
  bool* f = flag(name);
  return f && *f;
}

bool GameState::setFlag(std::string_view name, bool v) {
  bool* f = flag(name);
  if (!f) return false;
  *f = v;
  return true;
}

std::string* GameState::text(std::string_view name) {
  buildIndex();
  auto it = texts_.find(name);
  return it == texts_.end() ? nullptr : it->second;
}

double* GameState::number(std::string_view name) {
  buildIndex();
  auto it = numbers_.find(name);
  return it == numbers_.end() ? nullptr : it->second;
}

std::int32_t* GameState::integer(std::string_view name) {
  buildIndex();
  auto it = ints_.find(name);
  return it == ints_.end() ? nullptr : it->second;
}

}  // namespace mv::framework
