/*
 * Walks a display tree and moves each clip whose symbol name starts with "text." to the frame
 * named after the language, without descending into it; an empty language changes nothing.
 */
#include "mv/hub/economy/language_texts.hpp"

#include "mv/stage/clip.hpp"

namespace mv::hub {

void localiseTexts(stage::DisplayObject& root, std::string_view language) {
  if (language.empty()) return;
  if (stage::Clip* clip = root.asClip(); clip && clip->symbolName().rfind("text.", 0) == 0) {
    clip->gotoAndStop(language);
    return;
  }
  if (auto* container = root.asContainer())
    for (int i = 0; i < container->numChildren(); ++i) localiseTexts(*container->childAt(i), language);
}

}  // namespace mv::hub
