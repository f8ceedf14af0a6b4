// Data_21: the flags as fields, each saved under its own name.
#include "game21/game21.hpp"

namespace game21 {

void Data_21::gameFields(mv::framework::FieldVisitor& v) {
#define GAME21_FIELD(name) v.field(#name, name, false);
  GAME21_FLAGS(GAME21_FIELD)
#undef GAME21_FIELD
}

const std::vector<std::string>& Data_21::flagNames() {
#define GAME21_NAME(name) #name,
  static const std::vector<std::string> names{GAME21_FLAGS(GAME21_NAME)};
#undef GAME21_NAME
  return names;
}

}  // namespace game21
