#pragma once
// Game 38's column of the framework's settings (src/settings.cpp).
#include "mv/framework/settings.hpp"

namespace game38 {

mv::framework::ModuleSettings moduleSettings();

}  // namespace game38
