// The fixture's symbols and member rows.
#include "clip_kinds_fixture.hpp"

namespace mv::framework::clips::testing {

using stage::PlacementDef;
using stage::PlacementKind;
using stage::SymbolDef;
using E = FrameEffect;

namespace {

// Adds a symbol and returns a reference to it, so the caller can go on to place boxes, cues and
// stops. The labels map frame numbers, counted from 1, to names that the rows use in Go::stopAt
// and Go::playFrom.
SymbolDef& sym(TestSource& lib, const std::string& name, int frames, std::map<int, std::string> labels = {}) {
  SymbolDef& d = lib.add(name, frames);
  d.labels = std::move(labels);
  return d;
}

// Moves a placement by its first key, which must already exist, and returns the same placement.
PlacementDef& at(PlacementDef& p, double x, double y) {
  p.keys[0].x = x;
  p.keys[0].y = y;
  return p;
}

// A 30 x 30 hit box at (x, y) on frames first..last (last 0: to the end).
void hit(SymbolDef& d, const std::string& name, double x, double y, int first = 1, int last = 0) {
  // The end is worked out from d.frames at the time of the call, so the symbol needs its final
  // length first.
  stage::testing::placeHit(d, name, {x, y, 30, 30}, first, last ? last : d.frames);
}

// The symbol is given by name and may be added to the library later: cupset places cupItem1 before
// that symbol is created. A last of 0 means the end of the timeline, as in hit.
void child(SymbolDef& d, const std::string& name, const std::string& symbol, double x, double y, int first = 1,
           int last = 0) {
  at(stage::testing::place(d, name, symbol, first, last ? last : d.frames), x, y);
}

// The type of config picks the kind, and a later r.as<...>() must name that same kind. Effects,
// rewards and acting keep their defaults until the caller sets them.
ClipRow row(KindConfig config, std::string symbol, std::string view) {
  ClipRow r;
  r.symbol = std::move(symbol);
  r.view = std::move(view);
  r.config = std::move(config);
  return r;
}

// Fills the parts that the click stages have in common: the box to click, the flag, the wait, and
// where to go at the start and when done. Gate, sound and saveOnDone stay at their defaults, and
// rows that need them set them afterwards.
ClickStage stage(std::string opener, std::string flag, std::int64_t delay, Go start, Go done) {
  ClickStage s;
  s.opener = std::move(opener);
  s.flag = std::move(flag);
  s.delayMs = delay;
  s.start = std::move(start);
  s.done = std::move(done);
  return s;
}

}  // namespace

// View label -> (instance, symbol), back to front.
static const std::vector<std::pair<std::string, std::vector<std::pair<std::string, std::string>>>> kViews = {
    {"main1", {}},
    {"follow", {}},
    {"cong", {}},
    {"pickup", {{"pk", "pickupMc"}, {"marker", "маркер"}}},
    {"oxy", {{"oxy", "oxyPickup"}}},
    {"door", {{"door1", "doorMc"}}},
    {"knob", {{"knobMc", "knobMc"}}},
    {"sticker", {{"st", "stickerMc"}}},
    {"mc38", {{"m38", "mc38"}}},
    {"shelf", {{"shelf1", "shelfMc"}}},
    {"shelfzoom", {{"shelf2", "shelfCopy"}}},
    {"tower", {{"tower", "towerMc"}}},
    {"pieces", {{"pieces", "piecesMc"}}},
    {"key", {{"fkey", "keyMc"}}},
    {"keycopy", {{"fkey2", "keyCopy"}}},
    {"r71", {{"r71", "reaction71"}}},
    {"launch", {{"lv", "launchView"}}},
    {"trans", {{"tr", "transMc"}}},
    {"fdoor", {{"fdoor", "doorFinal"}}},
    {"final71", {{"heli", "final71"}}},
    {"overlay", {{"pk", "pickupMc"}, {"ov", "overlay"}}},
    {"lock1", {{"lock", "lock1"}}},
    {"lock21", {{"lock", "lock21"}}},
    {"lock71s", {{"lock", "lock71s"}}},
    {"lock71o", {{"lock", "lock71o"}}},
    {"counter", {{"lock", "counter"}}},
    {"seq", {{"seq", "seq"}}},
    {"press", {{"press", "press"}}},
    {"plate", {{"plate", "plate"}}},
    {"board1", {{"smc", "board1"}}},
    {"board1copy", {{"smc", "board1copy"}}},
    {"board38", {{"pinkAnim", "board38"}}},
    {"board71", {{"gear", "board71"}}},
    {"cupset", {{"cups", "cupset"}}},
    {"bmc", {{"bmc", "bmc"}}},
    {"bmccopy", {{"bmc", "bmcCopy"}}},
    {"final21", {{"door21", "final21"}}},
    {"amc", {{"amc", "amc"}}},
    {"keep", {{"kmc", "keep"}}},
    {"custom", {{"bellMc", "bell"}}},
    {"slide", {{"panel", "slideMc"}}},
};

// Replaces slideMc with one of another length, which is why the old symbol is erased first; a
// reference held to it is no longer valid. The label "a1" sits on the last frame and the "unlock"
// cue one frame earlier, so 6 frames give lock at 2, unlock at 5 and a1 at 6.
void buildSlide(TestSource& lib, int frames) {
  lib.symbols.erase("slideMc");
  SymbolDef& d = sym(lib, "slideMc", frames, {{frames, "a1"}});
  // The slide row names these cues instead of frame numbers, so it fits whatever length is built.
  // At least 4 frames are needed to keep the lock ahead of the unlock.
  d.cues = {{2, "lock"}, {frames - 1, "unlock"}};
  hit(d, "handle", 100, 100, 1, 1);
}

// Builds the host timeline and the symbols its views place. Names tie the parts together: a row in
// fixtureRows finds its symbol, boxes, labels and cues by the strings used here, so a rename has
// to be made in both functions.
void buildFixtureSymbols(TestSource& lib) {
  // One host frame for one entry of kViews, so a new view lengthens the host by itself.
  SymbolDef& h = lib.add("host", static_cast<int>(kViews.size()));
  // Lies outside the 400 x 400 area that the largest boxes cover, so members do not hide it. The
  // final21 row hides this box by its name.
  stage::testing::placeHit(h, "bg", {700, 400, 20, 20}, 1, h.frames);
  for (int f = 1; f <= h.frames; ++f) {
    // Frames count from 1 and the table from 0. The "pickup" entry, fourth in the table, becomes
    // frame 4.
    const auto& [label, members] = kViews[static_cast<std::size_t>(f - 1)];
    h.labels[f] = label;
    // A stop on each frame holds the host at the view it was sent to.
    h.stops.push_back(f);
    // The members exist on their own frame alone, which lets several views use the same instance
    // name, such as "lock" or "pk".
    for (const auto& [inst, symbol] : members) child(h, inst, symbol, 0, 0, f, f);
  }

  // Shared by the four dial locks. Its box covers all six frames, so a dial can be clicked
  // whatever it shows.
  SymbolDef& dial = sym(lib, "dial6", 6);
  hit(dial, "face", 0, 0);
  SymbolDef& pbtn = sym(lib, "pbtn", 2);
  hit(pbtn, "face", 0, 0);
  // Stops at both ends: played from 1, it runs through 2 and rests at 3. board38 places it as b1.
  SymbolDef& drawer = sym(lib, "drawer", 3);
  drawer.stops = {1, 3};

  hit(sym(lib, "pickupMc", 1), "pt3", 100, 100);
  hit(sym(lib, "маркер", 1), "pic", 300, 300);  // a symbol named in Cyrillic, bound to its kind
  hit(sym(lib, "oxyPickup", 1), "pt10", 100, 100);

  // The door box exists on frame 1 alone, so it is gone once the door moves. The reward box
  // appears on frame 6, the frame labelled "a1" where the opening stops.
  SymbolDef& door = sym(lib, "doorMc", 6, {{6, "a1"}});
  hit(door, "door", 100, 100, 1, 1);
  hit(door, "pt9", 200, 100, 6, 6);

  // Unlike the door, the knob box stays on all frames, so the opener is still under the pointer
  // after it has been used.
  SymbolDef& knob = sym(lib, "knobMc", 6, {{6, "a2"}});
  hit(knob, "knob", 100, 100);
  hit(knob, "pt5", 200, 100, 6, 6);

  hit(sym(lib, "stickerMc", 4), "sticker1", 100, 100, 1, 1);
  hit(sym(lib, "mc38", 4), "mc", 100, 100, 1, 1);

  // The two shelves have the same timeline because one row is reused for both, with the same
  // frames and box names.
  for (const char* s : {"shelfMc", "shelfCopy"}) {
    SymbolDef& d = sym(lib, s, 5);
    hit(d, "shelf", 100, 100, 1, 1);
    hit(d, "pt6", 200, 100, 5, 5);
  }

  sym(lib, "towerMc", 6);
  // Both boxes span the whole timeline. Whether they show is left to the showChild effects in the
  // row for piecesMc.
  SymbolDef& pieces = sym(lib, "piecesMc", 6);
  hit(pieces, "c1", 100, 100);
  hit(pieces, "c2", 150, 100);
  for (const char* s : {"keyMc", "keyCopy"}) hit(sym(lib, s, 6), "pt21", 100, 100, 6, 6);
  sym(lib, "reaction71", 5);

  SymbolDef& launch = sym(lib, "launchView", 3, {{3, "a1"}});
  hit(launch, "pt6", 100, 100);
  sym(lib, "transMc", 5);
  sym(lib, "doorFinal", 10, {{6, "aa"}});
  sym(lib, "final71", 6);

  // The view places this after the pickup, so it lies in front, and its box covers the pickup's
  // box at (100, 100).
  SymbolDef& overlay = sym(lib, "overlay", 2);
  stage::testing::placeHit(overlay, "cover", {0, 0, 400, 400}, 1, 2);

  SymbolDef& lock1 = sym(lib, "lock1", 6);
  // The dials stand 50 apart with boxes 30 wide, so they do not overlap. They exist on frame 1
  // alone and vanish as soon as the lock plays on.
  for (int k = 1; k <= 3; ++k) child(lock1, "N" + std::to_string(k), "dial6", 50.0 * k, 200, 1, 1);
  hit(lock1, "pt4", 300, 300, 6, 6);

  SymbolDef& lock21 = sym(lib, "lock21", 5);
  for (int k = 1; k <= 2; ++k) child(lock21, "N" + std::to_string(k), "dial6", 50.0 * k, 200, 1, 1);

  SymbolDef& lock71s = sym(lib, "lock71s", 6, {{3, "open"}});
  // Puts a step button 100 below its dial, with the same number in both names: s1 goes with N1 and
  // s2 with N2.
  for (int k = 1; k <= 2; ++k) {
    child(lock71s, "N" + std::to_string(k), "dial6", 50.0 * k, 200, 1, 1);
    hit(lock71s, "s" + std::to_string(k), 50.0 * k, 300, 1, 1);
  }

  // The dial exists on frame 3 alone, so the button on frame 1 has to bring the timeline to
  // "dials" before there is anything to turn.
  SymbolDef& lock71o = sym(lib, "lock71o", 5, {{3, "dials"}});
  hit(lock71o, "btn", 100, 100, 1, 1);
  child(lock71o, "N1", "dial6", 50, 200, 3, 3);

  // The two buttons stay on all frames, while the two reward boxes appear together on the last
  // one.
  SymbolDef& counter = sym(lib, "counter", 5);
  hit(counter, "a1", 100, 100);
  hit(counter, "a2", 150, 100);
  hit(counter, "pt19", 100, 300, 5, 5);
  hit(counter, "pt20", 150, 300, 5, 5);

  SymbolDef& seq = sym(lib, "seq", 6);
  seq.cues = {{6, "done"}};
  // Button k is placed on frame k + 1 alone: mc1 on 2, mc4 on 5. Frame 1 has no button, and no
  // frame has two.
  for (int k = 1; k <= 4; ++k) hit(seq, "mc" + std::to_string(k), 50.0 * k, 100, k + 1, k + 1);
  hit(seq, "pt12", 100, 300, 6, 6);

  SymbolDef& press = sym(lib, "press", 2);
  for (int k = 1; k <= 3; ++k) child(press, "N" + std::to_string(k), "pbtn", 50.0 * k, 100, 1, 1);
  hit(press, "oc", 100, 300, 2, 2);

  SymbolDef& plate = sym(lib, "plate", 5, {{1, "a"}, {2, "b"}, {3, "c"}, {4, "d"}, {5, "e"}});
  // The cues mark the inner frames 2, 3 and 4, leaving out the first and the last.
  plate.cues = {{2, "rest"}, {3, "rest"}, {4, "rest"}};
  hit(plate, "plat", 100, 100);

  // Four symbols instead of one placed four times, because a row belongs to a symbol and each
  // socket needs a flag of its own.
  for (int k = 1; k <= 4; ++k) sym(lib, "sock" + std::to_string(k), 4);
  for (const char* s : {"board1", "board1copy"}) {
    SymbolDef& d = sym(lib, s, 1);
    // This is the box the board's row names as its hitZone. It covers all four sockets, which have
    // no boxes of their own.
    stage::testing::placeHit(d, "shit", {0, 0, 400, 400});
    for (int k = 1; k <= 4; ++k) child(d, "a" + std::to_string(k), "sock" + std::to_string(k), 50.0 * k, 50);
  }

  sym(lib, "slot38a", 4);
  // i1 is a symbol with its own row, while i2 is a plain box. Both end at frame 2, and the reward
  // box takes over from "done" on frame 3.
  SymbolDef& board38 = sym(lib, "board38", 4, {{3, "done"}});
  child(board38, "i1", "slot38a", 50, 50, 1, 2);
  child(board38, "b1", "drawer", 50, 100, 1, 2);
  hit(board38, "i2", 100, 50, 1, 2);
  hit(board38, "oc", 100, 300, 3, 4);

  SymbolDef& board71 = sym(lib, "board71", 3);
  hit(board71, "i1", 50, 50);
  hit(board71, "i2", 100, 50);

  // The three frames are the three steps of the view: cups on 1, the opener on 2 and the reward on
  // 3.
  SymbolDef& cupset = sym(lib, "cupset", 3);
  cupset.cues = {{3, "done"}};
  child(cupset, "cup1", "cupItem1", 50, 50, 1, 1);
  child(cupset, "cup2", "cupItem2", 100, 50, 1, 1);
  hit(cupset, "cupset", 100, 100, 2, 2);
  hit(cupset, "pt30", 100, 300, 3, 3);
  for (const char* s : {"cupItem1", "cupItem2"}) hit(sym(lib, s, 3), "cup", 0, 0, 1, 1);

  // "mat" is placed on frame 8 alone, the frame labelled "a3", so it can be tapped just when the
  // last stage has been reached.
  SymbolDef& bmc = sym(lib, "bmc", 10, {{4, "a1"}, {7, "a2"}, {8, "a3"}, {10, "a4"}});
  hit(bmc, "bhit", 50, 50);
  hit(bmc, "mat", 100, 100, 8, 8);

  // Has "a1", "a2" and "a3" on the same frames as bmc, then goes its own way with "aa" on 10 and
  // "a5" on 14. It has no "bhit" box.
  SymbolDef& copy = sym(lib, "bmcCopy", 14, {{4, "a1"}, {7, "a2"}, {8, "a3"}, {10, "aa"}, {14, "a5"}});
  hit(copy, "mat", 100, 100, 8, 8);
  sym(lib, "final21", 5, {{5, "a2"}});

  SymbolDef& amc = sym(lib, "amc", 5, {{5, "a1"}});
  hit(amc, "bhit", 50, 50);
  sym(lib, "keep", 3);
  // Placed by the "custom" view, but given no row in fixtureRows.
  SymbolDef& bell = sym(lib, "bell", 3);
  hit(bell, "rope", 100, 100);
  // The length 6 matches the other openers. buildSlide can be called again later for another
  // length.
  buildSlide(lib, 6);
}

// Returns the rows, one block for a member or a group that works together. In a block, c refers to
// the config inside r, so the settings must be made before push_back, which copies the row. Effect
// frames follow the timelines from buildFixtureSymbols, and flags link rows: one row's reward or
// solved flag is often another row's gate.
std::vector<ClipRow> fixtureRows() {
  std::vector<ClipRow> rows;

  {  // PickupMc
    ClipRow r = row(kind::Pickup{}, "pickupMc", "pickup");
    // The fields are the box to click, the item number, the flag, the flags needed first and the
    // view to go to afterwards.
    r.rewards = {{"pt3", 3, "box_taken", {}, {}}};
    rows.push_back(r);
  }
  {  // TakenMarkerMc
    ClipRow r = row(kind::TakenMarker{}, "маркер", "pickup");
    auto& c = r.as<kind::TakenMarker>();
    // The same flag that the pickup row's reward sets. Both members are placed in the "pickup"
    // view.
    c.flag = "box_taken";
    rows.push_back(r);
  }
  {  // RewardPickup with an extra effect: input locked, the controller sent on
    ClipRow r = row(kind::Pickup{}, "oxyPickup", "oxy");
    r.rewards = {{"pt10", 10, "oxygen_taken", {}, "follow"}};
    rows.push_back(r);
  }
  {  // ClickOpenMc, game 1: 200 ms, play from 2, done "a1", reward
    ClipRow r = row(kind::ClickOpen{}, "doorMc", "door");
    auto& c = r.as<kind::ClickOpen>();
    // After 200 ms the door plays from frame 2 to "a1", frame 6. Input is locked on 2 and given
    // back on 5, one frame before the stop and the reward box.
    c.click = stage("door", "door_click1", 200, Go::playFrom(2), Go::stopAt("a1"));
    r.effects = {E::lock(2), E::unlock(5)};
    r.rewards = {{"pt9", 9, "brush_taken", {}, {}}};
    rows.push_back(r);
  }
  {  // ClickOpenMc, game 21: gated opener, "click", play on, gated reward
    ClipRow r = row(kind::ClickOpen{}, "knobMc", "knob");
    auto& c = r.as<kind::ClickOpen>();
    // playOn names no frame: the knob goes on from where it stands to "a2", frame 6.
    c.click = stage("knob", "knob_click", 200, Go::playOn(), Go::stopAt("a2"));
    c.click.gate = {"lever_click"};
    c.click.sound = "click";
    r.effects = {E::lock(2), E::unlock(5)};
    // This reward has a condition apart from the opener's own, so the knob can be open while the
    // item still cannot be taken.
    r.rewards = {{"pt5", 5, "cap_taken", {"hand_free"}, {}}};
    rows.push_back(r);
  }
  {  // ClickOpenMc, game 21 sticker: flag saved on the done frame
    ClipRow r = row(kind::ClickOpen{}, "stickerMc", "sticker");
    auto& c = r.as<kind::ClickOpen>();
    c.click = stage("sticker1", "sticker1_click", 200, Go::playFrom(2), Go::last());
    c.click.sound = "click";
    c.click.saveOnDone = true;
    rows.push_back(r);
  }
  {  // ClickOpenMc, game 38: starts at once
    ClipRow r = row(kind::ClickOpen{}, "mc38", "mc38");
    auto& c = r.as<kind::ClickOpen>();
    c.click = stage("mc", "puzzle_solvd1", 0, Go::playFrom(2), Go::last());
    r.effects = {E::lock(2), E::unlock(3)};
    rows.push_back(r);
  }
  {  // TwinMc: the acting copy hides the hint; the copy shares the flag only
    ClipRow r = row(kind::ClickOpen{}, "shelfMc", "shelf");
    auto& c = r.as<kind::ClickOpen>();
    c.click = stage("shelf", "shelf_open", 200, Go::playFrom(2), Go::last());
    r.effects = {E::lock(2), E::unlock(4), E::hideHint(4, 7)};
    r.rewards = {{"pt6", 6, "matchbox_taken", {}, {}}};
    rows.push_back(r);
    // push_back has copied the row already, so r can be changed into the copy's row. The click
    // settings, effects and rewards carry over, including the flag "shelf_open" that both views
    // share.
    r.symbol = "shelfCopy";
    r.view = "shelfzoom";
    r.acting = false;
    rows.push_back(r);
  }
  {  // ReactionMc, game 1: unlock-only member
    ClipRow r = row(kind::Reaction{}, "towerMc", "tower");
    auto& c = r.as<kind::Reaction>();
    c.flag = c.doneFlag = "tower_fallen";
    // The flag comes from the reward of oxyPickup, so taking the oxygen is what lets the tower
    // fall.
    c.gate = {"oxygen_taken"};
    r.effects = {E::unlock(5)};
    rows.push_back(r);
  }
  {  // ReactionMc, game 1: children shown by flags
    ClipRow r = row(kind::Reaction{}, "piecesMc", "pieces");
    auto& c = r.as<kind::Reaction>();
    c.flag = c.doneFlag = "anim_over";
    // Both flags come from the rewards of the counter lock. Below, each piece is shown on frame 1
    // by its own flag.
    c.gate = {"piece1_taken", "piece2_taken"};
    r.effects = {E::showChild(1, "c1", {"piece1_taken"}), E::showChild(1, "c2", {"piece2_taken"}), E::lock(2),
                 E::unlock(5)};
    rows.push_back(r);
  }
  {  // ReactionMc with item removal and a reward, and its copy
    ClipRow r = row(kind::Reaction{}, "keyMc", "key");
    auto& c = r.as<kind::Reaction>();
    c.flag = c.doneFlag = "anim_over1";
    c.gate = {"shellstar_hitted"};
    // Items 19 and 20 are the two pieces that the counter lock gives as rewards. They are used up
    // here, and item 21 becomes available on frame 6.
    r.effects = {E::lock(2), E::removeItem(2, 19), E::removeItem(2, 20), E::unlock(5)};
    r.rewards = {{"pt21", 21, "finalkey_taken", {}, {}}};
    rows.push_back(r);
    r.symbol = "keyCopy";
    r.view = "keycopy";
    r.acting = false;
    rows.push_back(r);
  }
  {  // ReactionMc, games 38 and 71: plays as soon as it is shown
    ClipRow r = row(kind::Reaction{}, "reaction71", "r71");
    auto& c = r.as<kind::Reaction>();
    c.flag = c.doneFlag = "r71_done";
    c.stopsOnEntry = false;
    r.effects = {E::lock(2), E::unlock(4)};
    rows.push_back(r);
  }
  {  // StateViewMc with a child hidden by a taken flag and a flag of its own
    ClipRow r = row(kind::StateView{}, "launchView", "launch");
    auto& c = r.as<kind::StateView>();
    c.flag = "blasted";
    c.done = Go::stopAt("a1");
    c.doneFlag = "launch_seen";
    // A leading "!" turns the condition round: the box shows while the matchbox has not been
    // taken. The flag is the one set by the shelf's reward.
    r.effects = {E::showChild(3, "pt6", {"!matchbox_taken"})};
    rows.push_back(r);
  }
  {  // TransitionMc, stand-alone
    ClipRow r = row(kind::Transition{}, "transMc", "trans");
    r.effects = {E::gotoView(5, "follow")};
    rows.push_back(r);
  }
  {  // FinalAnimMc, game 1: resumed from "aa"
    ClipRow r = row(kind::FinalAnim{}, "doorFinal", "fdoor");
    auto& c = r.as<kind::FinalAnim>();
    c.flag = "finalkey_hitted";
    c.done = Go::playFrom("aa");
    // A resumed game starts at "aa", frame 6, and so passes over the lock on frame 2. It needs a
    // second lock where it enters.
    r.effects = {E::lock(2), E::lock(6)};
    rows.push_back(r);
  }
  {  // FinalAnimMc, game 71: plays on entry, 500 ms, clears the record
    ClipRow r = row(kind::FinalAnim{}, "final71", "final71");
    auto& c = r.as<kind::FinalAnim>();
    c.stopsOnEntry = false;
    c.delayMs = 500;
    c.clearsRecord = true;
    // The lock is on frame 1, because this animation does not wait there for anything.
    r.effects = {E::lock(1), E::sound(3, "helicopter")};
    rows.push_back(r);
  }
  {  // PassThroughMc that also stops
    ClipRow r = row(kind::PassThrough{}, "overlay", "overlay");
    rows.push_back(r);
  }
  {  // DialLockMc, game 1
    ClipRow r = row(kind::DialLock{}, "lock1", "lock1");
    auto& c = r.as<kind::DialLock>();
    c.flag = "puzzlesolved1";
    // One target for each dial, in the order N1, N2, N3, and within the 6 frames of dial6. The
    // other dial locks follow the same rule.
    c.targets = {2, 1, 3};
    c.gate = {"clue1_seen"};
    c.dialsNeedGateOnEntry = true;
    c.delayMs = 300;
    r.effects = {E::lock(2), E::removeItem(2, 2), E::unlock(5), E::hideHint(5, 26)};
    r.rewards = {{"pt4", 4, "rocket_taken", {}, {}}};
    rows.push_back(r);
  }
  {  // DialLockMc, game 21
    ClipRow r = row(kind::DialLock{}, "lock21", "lock21");
    auto& c = r.as<kind::DialLock>();
    c.flag = "puzzlesolved8";
    c.targets = {2, 2};
    c.gate = {"clue21a", "clue21b"};
    c.dialSound = "click";
    // Here the item removal belongs to the opening itself, where the lock1 row ties it to frame 2
    // with an effect.
    c.removeOnOpen = {7};
    c.delayMs = 300;
    r.effects = {E::lock(2), E::sound(2, "slide"), E::unlock(4)};
    rows.push_back(r);
  }
  {  // DialLockMc, game 71: step buttons, opening from a label
    ClipRow r = row(kind::DialLock{}, "lock71s", "lock71s");
    auto& c = r.as<kind::DialLock>();
    c.flag = "num3_Corrected";
    c.targets = {3, 2};
    c.gate = {"clue71"};
    // Listed in the order of the dials and targets: s1 with N1 and target 3, s2 with N2 and target
    // 2.
    c.buttons = {"s1", "s2"};
    c.dialSound = "change";
    c.saveBeforeRemoval = true;
    c.delayMs = 500;
    // "open" is frame 3, so frame 2 is skipped. The lock effect therefore has to sit on 3.
    c.start = Go::playFrom("open");
    r.effects = {E::lock(3), E::unlock(5)};
    rows.push_back(r);
  }
  {  // DialLockMc, game 71: one dial shown after an opener
    ClipRow r = row(kind::DialLock{}, "lock71o", "lock71o");
    auto& c = r.as<kind::DialLock>();
    c.flag = "num5_Corrected";
    c.targets = {2};
    // Start and done are the same stop, so the opener jumps straight to frame 3, where the dial
    // is, without playing anything.
    c.click = stage("btn", "lid_open", 0, Go::stopAt("dials"), Go::stopAt("dials"));
    c.dialSound = "change";
    c.saveBeforeRemoval = true;
    c.delayMs = 500;
    // The timeline already stands on frame 3 when the dial is solved, so the opening begins on the
    // next one.
    c.start = Go::playFrom(4);
    rows.push_back(r);
  }
  {  // SequenceLockMc, counter form
    ClipRow r = row(kind::SequenceLock{}, "counter", "counter");
    auto& c = r.as<kind::SequenceLock>();
    c.form = SequenceForm::Counter;
    c.flag = "puzzlesolved7";
    c.buttons = {"a1", "a2"};
    // Matched by position with the buttons: 4 for a1 and 5 for a2.
    c.targets = {4, 5};
    c.gate = {"clue6_seen"};
    r.effects = {E::lock(2), E::unlock(4), E::hideHint(4, 24)};
    r.rewards = {{"pt19", 19, "piece1_taken", {}, {}}, {"pt20", 20, "piece2_taken", {}, {}}};
    rows.push_back(r);
  }
  {  // SequenceLockMc, step sequence
    ClipRow r = row(kind::SequenceLock{}, "seq", "seq");
    auto& c = r.as<kind::SequenceLock>();
    c.form = SequenceForm::Steps;
    c.gate = {"seq_ready"};
    // Buttons and flags are paired by position, so both lists must keep the same order and length.
    c.buttons = {"mc1", "mc2", "mc3", "mc4"};
    c.buttonFlags = {"mc1_click", "mc2_click", "mc3_click", "mc4_click"};
    // Just the sound and the delay are set. There is no single opener to name, since the four
    // buttons take that part.
    c.click.sound = "click";
    c.click.delayMs = 200;
    // Names a cue of the timeline, on frame 6. In the bmcCopy row the same field names a label.
    c.doneAt = "done";
    r.rewards = {{"pt12", 12, "seq_taken", {}, {}}};
    rows.push_back(r);
  }
  {  // SequenceLockMc, press set
    ClipRow r = row(kind::SequenceLock{}, "press", "press");
    auto& c = r.as<kind::SequenceLock>();
    c.form = SequenceForm::PressSet;
    c.buttons = {"N1", "N2", "N3"};
    c.buttonFlags = {"pen1", "pen2", "pen3"};
    c.valueKey = "pen_count";
    c.click.delayMs = 200;
    // Stops on frame 2, where the three buttons are gone and the reward box "oc" is placed.
    c.start = Go::stopAt(2);
    r.rewards = {{"oc", 13, "pen_taken", {}, {}}};
    rows.push_back(r);
  }
  {  // StepperMc
    ClipRow r = row(kind::Stepper{}, "plate", "plate");
    auto& c = r.as<kind::Stepper>();
    c.valueKey = "platlabel";
    // The stored value is a frame label. The default "a" is the label of frame 1, and the hint
    // effect sits on frame 5, labelled "e".
    c.valueDefault = "a";
    c.doneFlag = "plate_clue";
    r.effects = {E::hideHint(5, 9)};
    rows.push_back(r);
  }
  {  // SlotBoardMc, game 1 form, its sockets and its copy
    // For k = 3 the row belongs to sock3 and sets "a3_hitted". These flags must match the board's
    // slotFlags below.
    for (int k = 1; k <= 4; ++k) {
      ClipRow s = row(kind::Slot{}, "sock" + std::to_string(k), "board1");
      auto& sCfg = s.as<kind::Slot>();
      sCfg.flag = "a" + std::to_string(k) + "_hitted";
      s.effects = {E::lock(2), E::unlock(3)};
      sCfg.reportsToHolder = true;
      rows.push_back(s);
    }
    ClipRow r = row(kind::SlotBoard{}, "board1", "board1");
    auto& c = r.as<kind::SlotBoard>();
    c.hitZone = "shit";
    c.flag = "shellstar_hitted";
    c.slotFlags = {"a1_hitted", "a2_hitted", "a3_hitted", "a4_hitted"};
    c.hint = 25;
    c.followView = "follow";
    rows.push_back(r);
    // Turns the board's row into the one for its copy. The sockets are not repeated, although the
    // copy places the same symbols.
    r.symbol = "board1copy";
    r.view = "board1copy";
    r.acting = false;
    rows.push_back(r);
  }
  {  // SlotBoardMc, game 38 form, with a socket that starts a drawer
    ClipRow s = row(kind::Slot{}, "slot38a", "board38");
    auto& sCfg = s.as<kind::Slot>();
    sCfg.flag = "pinkhit1";
    // When the socket reaches frame 3 it starts b1, the drawer that board38 places beside it.
    s.effects = {E::lock(2), E::unlock(3), E::at(3, E::Kind::PlaySibling, "b1")};
    rows.push_back(s);
    ClipRow r = row(kind::SlotBoard{}, "board38", "board38");
    auto& c = r.as<kind::SlotBoard>();
    c.flag = "pinksolved1";
    // "done" is frame 3, the first with the reward box, and the frame where input comes back and
    // the hint goes.
    c.done = Go::stopAt("done");
    r.effects = {E::lock(2), E::unlock(3), E::hideHint(3, 11)};
    r.rewards = {{"oc", 14, "shell38_taken", {}, {}}};
    rows.push_back(r);
  }
  {  // SlotBoardMc, sockets shown only when filled, a conditional jump when done
    ClipRow r = row(kind::SlotBoard{}, "board71", "board71");
    auto& c = r.as<kind::SlotBoard>();
    c.flag = "gearsolved1";
    c.slotsShownWhenFilled = true;
    // A prefix and a count take the place of a slotFlags list here. The count matches the two
    // boxes i1 and i2.
    c.prefix = "gearhit";
    c.count = 2;
    r.effects = {E::gotoView(3, "follow", {"!gear_seen"})};
    rows.push_back(r);
  }
  {  // CheckHolderMc with two CheckItemMc and a later opener
    for (int k = 1; k <= 2; ++k) {
      // In this loop c is the whole row and cc its config, unlike in the other blocks. The flags
      // cup1_click and cup2_click set here are the ones the holder lists as slotFlags.
      ClipRow c = row(kind::ClickOpen{}, "cupItem" + std::to_string(k), "cupset");
      auto& cc = c.as<kind::ClickOpen>();
      cc.click = stage("cup", "cup" + std::to_string(k) + "_click", 200, Go::playFrom(2), Go::last());
      cc.click.gate = {"cups_taken"};
      cc.click.sound = "click";
      cc.reportsToHolder = true;
      rows.push_back(c);
    }
    ClipRow r = row(kind::CheckHolder{}, "cupset", "cupset");
    auto& c = r.as<kind::CheckHolder>();
    c.flag = "cups_done";
    c.slotFlags = {"cup1_click", "cup2_click"};
    // Both lead to frame 2, the one with the "cupset" box, so the opener can be clicked once the
    // cups are done.
    c.moveOn = Go::stopAt(2);
    c.done = Go::stopAt(2);
    // Goes straight to frame 3 and stays there. That frame has the reward box and the "done" cue
    // named by doneAt.
    c.click = stage("cupset", "cupset_click", 200, Go::playFrom(3), Go::stopAt(3));
    c.doneAt = "done";
    r.rewards = {{"pt30", 30, "cupset_taken", {}, {}}};
    rows.push_back(r);
  }
  {  // DropTargetMc, staged, with a tap stage and a jump
    ClipRow r = row(kind::DropTarget{}, "bmc", "bmc");
    auto& c = r.as<kind::DropTarget>();
    c.flag = "bottle_hitted";
    c.done = Go::stopAt("a1");
    // A stage gives its label, the flag it waits for, the next label and whether it is a tap. The
    // rocket moves "a1" on to "a2", frame 4 to 7, and the matchbox moves that to "a3", frame 8.
    // There the tap on "mat" takes over.
    c.stages = {{"a1", "rocket_hitted", "a2", false}, {"a2", "matchbox_hitted", "a3", false}, {"a3", "", "", true}};
    c.click = stage("mat", "matchbox_click", 200, Go::playOn(), Go::stopAt("a4"));
    // The locks follow the stages: 2 and 3 lie before "a1", 5 and 6 between "a1" and "a2". The
    // lock on 9 has no unlock, because the view changes on that same frame.
    r.effects = {E::lock(2), E::unlock(3), E::lock(5), E::unlock(6), E::lock(9), E::gotoView(9, "main1"),
                 E::hideHint(10, 1)};
    rows.push_back(r);
  }
  {  // TwinMc that is not a clone: the contraption's copy with an entry and frames of its own
    ClipRow r = row(kind::DropTarget{}, "bmcCopy", "bmccopy");
    auto& c = r.as<kind::DropTarget>();
    r.acting = false;
    c.flag = "bottle_hitted";
    // A game that has "blasted" set goes to the end at frame 14, one with "matchbox_click" plays
    // from frame 10. The later state is listed first.
    c.entry = {{{"blasted"}, Go::stopAt("a5")}, {{"matchbox_click"}, Go::playFrom("aa")}};
    c.done = Go::stopAt("a1");
    c.stages = {{"a1", "rocket_hitted", "a2", false}, {"a2", "matchbox_hitted", "a3", false}, {"a3", "", "", true}};
    c.click = stage("mat", "matchbox_click", 200, Go::playOn(), Go::stopAt("a4"));
    // "blasted" is saved on frame 14, which is "a5", the label named by doneAt. It is also the
    // flag that the first entry rule looks for.
    r.effects = {E::lock(9), E::unlock(13), E::saveFlag(14, "blasted")};
    c.doneAt = "a5";
    rows.push_back(r);
  }
  {  // FinalAnimMc, game 21: a resumed game jumps to "a2"; frame 2 hides the controller's bg
    ClipRow r = row(kind::FinalAnim{}, "final21", "final21");
    auto& c = r.as<kind::FinalAnim>();
    c.flag = "door21_open";
    c.done = Go::stopAt("a2");
    // "bg" is a child of the host and not of final21, so hiding it takes an effect that reaches
    // outside the member.
    r.effects = {E::lock(2), E::at(2, E::Kind::HideHostChild, "bg"), E::sound(3, "dooropen")};
    rows.push_back(r);
  }
  {  // DropTargetMc with a clue flag on its done frame
    ClipRow r = row(kind::DropTarget{}, "amc", "amc");
    auto& c = r.as<kind::DropTarget>();
    c.hitZone = "bhit";
    c.flag = "brush_hitted";
    c.done = Go::stopAt("a1");
    c.doneFlag = "clue4_seen";
    r.effects = {E::lock(2), E::unlock(4), E::hideHint(4, 5)};
    rows.push_back(r);
  }
  {  // DropTargetMc after a keep-slot rule: the item shown again on the done frame
    ClipRow r = row(kind::DropTarget{}, "keep", "keep");
    auto& c = r.as<kind::DropTarget>();
    c.flag = "knife_hitted";
    // Input is locked and released on the same frame. The item returns on frame 3, the last one.
    r.effects = {E::lock(2), E::unlock(2), E::showItem(3, 11)};
    rows.push_back(r);
  }
  {  // ClickOpenMc whose effects name cues of its timeline
    ClipRow r = row(kind::ClickOpen{}, "slideMc", "slide");
    auto& c = r.as<kind::ClickOpen>();
    c.click = stage("handle", "slide_open", 0, Go::playFrom(2), Go::stopAt("a1"));
    // The effects are tied to cue names, so they move with the timeline: unlock and hint fall on
    // frame 5 when the slide has 6 frames, and on 8 when it has 9.
    r.effects = {E::lock("lock"), E::unlock("unlock"), E::hideHint("unlock", 9)};
    rows.push_back(r);
  }
  return rows;
}

}  // namespace mv::framework::clips::testing
