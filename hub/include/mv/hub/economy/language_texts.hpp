#pragma once
// Language-framed texts ("text.<key>" clips, one frame per language name) below a display object.
#include <string_view>

namespace mv::stage {
class DisplayObject;
}

namespace mv::hub {

// Sends every language-framed text at or below `root` to the frame named `language`; nothing
// when the language is empty.
void localiseTexts(stage::DisplayObject& root, std::string_view language);

}  // namespace mv::hub
