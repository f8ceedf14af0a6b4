#pragma once
// Game 1's column of the framework's settings (src/settings.cpp).
#include "mv/framework/settings.hpp"

namespace game1 {

mv::framework::ModuleSettings moduleSettings();

}  // namespace game1
