// Data_38: the flags as fields, each saved under its own name; the plate's label and the press
// count with the defaults a record without them restores.
#include "game38/game38.hpp"

namespace game38 {

void Data_38::gameFields(mv::framework::FieldVisitor& v) {
#define GAME38_FIELD(name) v.field(#name, name, false);
  GAME38_FLAGS(GAME38_FIELD)
#undef GAME38_FIELD
  v.field("platlabel", platlabel, "a");
  v.field("pen_count", pen_count, 0);
}

const std::vector<std::string>& Data_38::flagNames() {
#define GAME38_NAME(name) #name,
  static const std::vector<std::string> names{GAME38_FLAGS(GAME38_NAME)};
#undef GAME38_NAME
  return names;
}

}  // namespace game38
