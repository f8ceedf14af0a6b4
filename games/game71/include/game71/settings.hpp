#pragma once
// Game 71's column of the framework's settings (src/settings.cpp).
#include "mv/framework/settings.hpp"

namespace game71 {

mv::framework::ModuleSettings moduleSettings();

}  // namespace game71
