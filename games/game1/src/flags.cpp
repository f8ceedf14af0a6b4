// Data_1: the flags as fields, each saved under its own name.
#include "game1/game1.hpp"

namespace game1 {

void Data_1::gameFields(mv::framework::FieldVisitor& v) {
#define GAME1_FIELD(name) v.field(#name, name, false);
  GAME1_FLAGS(GAME1_FIELD)
#undef GAME1_FIELD
}

const std::vector<std::string>& Data_1::flagNames() {
#define GAME1_NAME(name) #name,
  static const std::vector<std::string> names{GAME1_FLAGS(GAME1_NAME)};
#undef GAME1_NAME
  return names;
}

}  // namespace game1
