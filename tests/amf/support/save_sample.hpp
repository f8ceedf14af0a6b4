#pragma once

#include <string>

#include "mv/amf/object.hpp"

namespace mv::amf::sample {

// "inven" and 3 -> "inven3".
inline std::string named(const char* prefix, int n) {
  std::string out(prefix);
  out += std::to_string(n);
  return out;
}

// A progress record like a game's: `slots` inventory slots inven1.. (every third one
// filled as [placed, visible, item number, "i" + item number], the rest empty) and
// `flags` state flags of the kinds a state class keeps.
inline ObjectPtr makeRecord(int game, int slots = 66, int flags = 36) {
  ObjectPtr record = Object::create();
  for (int k = 1; k <= slots; ++k) {
    const int item = (k * 7 + game) % 90 + 1;
    record->set(named("inven", k),
                k % 3 == 0 ? Array::create({k % 2 == 0, true, item, named("i", item)})
                           : Array::create());
  }
  for (int f = 1; f <= flags; ++f) {
        switch (f % 4) {
      case 0: record->set(named("Data_", f), f * game); break;
      case 1: record->set(named("clickFlag", f), (f + game) % 2 == 0); break;
      case 2: record->set(named("doneMc", f), f % 3 == 0); break;
      default: record->set(named("view", f), named("zoom", f % 9)); break;
    }
  }
  record->set("timeCount", 1234.5 + game);
  return record;
}

// A full save object: the hub's keys, the completed map and `records` game records.
inline ObjectPtr makeSaveObject(int records = 100, int slots = 66, int flags = 36) {
  ObjectPtr save = Object::create();
  save->set("data", Object::create());
  save->set("tcoin", 120);
  save->set("str3", "1");
  save->set("languge", "english");
  save->set("lang_var", true);
  save->set("effectsoundoff", true);
  save->set("dontshow_hintvar", false);
  save->set("dontshow_videovar", false);
  save->set("dontshow_skipvar", true);
  save->set("numLastGiftOpenTime", 1766842000.0);
  save->set("isGiftBoxAvaiable", false);
  save->set("giftBox", true);
  save->set("isFacebookAvaiable", true);
  save->set("isTwitterAvaiable", true);
  save->set("odladded", true);
  ObjectPtr completed = Object::create();
  for (int n = 1; n <= records; n += 3) completed->set(named("Game", n), true);
  save->set("completed", completed);
  for (int n = 1; n <= records; ++n) {
    save->set(named("isWalkthroughEnabled_level_id_", n), n % 5 == 0);
  }
  for (int n = 1; n <= records; ++n) save->set(named("Game", n), makeRecord(n, slots, flags));
  return save;
}

}  // namespace mv::amf::sample
