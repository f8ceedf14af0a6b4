#pragma once
// Game 21's column of the framework's settings (src/settings.cpp).
#include "mv/framework/settings.hpp"

namespace game21 {

mv::framework::ModuleSettings moduleSettings();

}  // namespace game21
