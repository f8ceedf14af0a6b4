#pragma once
// The state class `Data_<n>`: typed, named fields that the game tests and the progress record
// mirrors key by key. One field list (fields()) drives reset, restore, save and lookup by name,
// so the directions cannot drift apart. The object is owned by the controller and dies with it.
#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>

#include "mv/amf/object.hpp"
#include "mv/stage/owner.hpp"

namespace mv::stage {
class Container;
}

namespace mv::framework {

class GameController;

// Visits every field with its default. A game's fields() calls one of these per field.
class FieldVisitor {
 public:
  virtual ~FieldVisitor() = default;
  virtual void field(std::string_view name, bool& v, bool def) = 0;
  virtual void field(std::string_view name, std::int32_t& v, std::int32_t def) = 0;
  virtual void field(std::string_view name, double& v, double def) = 0;
  virtual void field(std::string_view name, std::string& v, std::string_view def) = 0;
};

class GameState {
 public:
  GameState() = default;
  virtual ~GameState() = default;
  GameState(const GameState&) = delete;
  GameState& operator=(const GameState&) = delete;

  // ---- Framework fields
  stage::Weak<stage::Container> stageIns;  // target of the input lock; resets() keeps it
  std::string currentlabel = "main1";      // saved as labelname
  std::int32_t timeCount = 0;
  std::array<bool, 31> roll{};              // roll[1]..roll[30]
  std::int32_t hintnum = 0;
  double volumse = 1.0;
  bool bgsoundon = false;   // set at the start of play, never read
  bool effctsound = false;  // likewise
  bool vilambaram = false;  // never read; resets() keeps it
  std::int32_t langvar = 1;

  // Every field back to its default; stageIns and vilambaram stay.
  void resets();
  // Pointer input of stageIns and all its children off / on. Not counted.
  void enablefalse();
  void enabletrue();

  // sharedfun: the record into the fields, each converted to the field's type. A missing
  // labelname leaves currentlabel "" (no label).
  void restore(const amf::Object& record);

  // Game fields by name (flags, texts, numbers). Null when the game has no such field.
  bool* flag(std::string_view name);
  bool getFlag(std::string_view name);
  // Sets a Boolean field; false when the game has none of that name.
  bool setFlag(std::string_view name, bool v);
  std::string* text(std::string_view name);
  double* number(std::string_view name);
  std::int32_t* integer(std::string_view name);

  // Every field, framework ones first. Subclasses list their game fields in gameFields().
  void fields(FieldVisitor& v);

 protected:
  virtual void gameFields(FieldVisitor& /*v*/) {}

 private:
  struct Index;
  void buildIndex();
  std::map<std::string, bool*, std::less<>> flags_;
  std::map<std::string, std::string*, std::less<>> texts_;
  std::map<std::string, double*, std::less<>> numbers_;
  std::map<std::string, std::int32_t*, std::less<>> ints_;
  bool indexed_ = false;
};

}  // namespace mv::framework
