// Data_71: the flags as fields, each saved under its own name.
#include "game71/game71.hpp"

namespace game71 {

void Data_71::gameFields(mv::framework::FieldVisitor& v) {
#define GAME71_FIELD(name) v.field(#name, name, false);
  GAME71_FLAGS(GAME71_FIELD)
#undef GAME71_FIELD
}

const std::vector<std::string>& Data_71::flagNames() {
#define GAME71_NAME(name) #name,
  static const std::vector<std::string> names{GAME71_FLAGS(GAME71_NAME)};
#undef GAME71_NAME
  return names;
}

}  // namespace game71
