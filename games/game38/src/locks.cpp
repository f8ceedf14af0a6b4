// The nine dial locks in twelve clips, the three-button press and the rotating plate with its
// copy.
#include "content.hpp"
#include "rows.hpp"

namespace game38 {

using namespace mv::framework::clips;
using FX = FrameEffect;

namespace {

struct DialLock {
  const char* symbol;
  const char* view;
  const char* solved;
  const char* clue;
  std::vector<int> targets;
  std::vector<int> removed;
  std::vector<FX> opening;
  int item;
  const char* taken;
};

ClipRow dialLock(const DialLock& l) {
  ClipRow r = member(kind::DialLock{}, l.symbol, l.view);
  auto& c = r.as<kind::DialLock>();
  c.flag = l.solved;
  c.gate = {l.clue};
  c.targets = l.targets;
  c.dialSound = "change";
  // The solved flag is written first, so a game left during the delay resumes with the lock open.
  c.saveBeforeRemoval = true;
  c.removeOnOpen = l.removed;
  c.delayMs = 500;
  c.start = Go::playFrom(2);
  c.done = Go::last();
  r.effects = l.opening;
  r.rewards = {{"oc", l.item, l.taken, {}, {}}};
  return r;
}

// Opening with the input locked from the "start" cue to the "open" cue and the drawer's slide.
std::vector<FX> sliding(int hint) {
  std::vector<FX> fx{FX::lock("start"), FX::sound("start", "slide"), FX::unlock("open")};
  if (hint) fx.push_back(FX::hideHint("open", hint));
  return fx;
}

// The cupboard doors creak open; the hint goes as they open.
std::vector<FX> creaking(int hint) { return {FX::sound("start", "cupboard"), FX::hideHint("open", hint)}; }

ClipRow plate(const char* symbol, const char* view, bool hidesHint) {
  ClipRow r = member(kind::Stepper{}, symbol, view);
  auto& c = r.as<kind::Stepper>();
  c.valueKey = "platlabel";
  c.valueDefault = "a";
  c.doneFlag = "Clue_saw7";
  if (hidesHint) r.effects = {FX::hideHint("clue", 5)};
  return r;
}

}  // namespace

std::vector<ClipRow> lockRows() {
  const std::vector<DialLock> locks{
      {"рапра_102", "zoom4", "num1_Corrected", "Clue_saw1", {4, 2, 5, 3, 1}, {6},
       creaking(2), 7, "symbol_taken1"},
      {"hghgf_111", "zoom6", "num2_Corrected", "Clue_saw2", {3, 2, 1}, {},
       creaking(11), 8, "symbol_taken2"},
      {"апав_106", "zoom8", "num4_Corrected", "Clue_saw4", {1, 4, 3, 2}, {12}, sliding(12), 13, "bowl_taken1"},
      {"jhg_153", "zoom12", "num5_Corrected", "Clue_saw5", {2, 3, 4, 1}, {}, sliding(13), 9, "symbol_taken3"},
      {"чрв_276", "zoom17", "num6_Corrected", "Clue_saw6", {4, 1, 2, 3}, {}, sliding(15), 23, "key_taken1"},
      // The twin opens silently and hides no hint.
      {"чрвcopy_191", "zoom16", "num6_Corrected", "Clue_saw6", {4, 1, 2, 3}, {}, {FX::lock("start"), FX::unlock("open")}, 23,
       "key_taken1"},
      {"рпаcopy_282", "zoom20", "num7_Corrected", "Clue_saw7", {1, 3, 4, 2}, {}, {FX::hideHint("open", 16)}, 24,
       "key_taken2"},
      {"рпа_217", "zoom19", "num7_Corrected", "Clue_saw7", {1, 3, 4, 2}, {}, {}, 24, "key_taken2"},
      {"рпраcopy_292", "zoom25", "num8_Corrected", "Clue_saw8", {3, 5, 10, 5}, {42}, {FX::hideHint("open", 17)}, 29,
       "circle_taken1"},
      {"рпра_199", "zoom24", "num8_Corrected", "Clue_saw8", {3, 5, 10, 5}, {42}, {}, 29, "circle_taken1"},
      {"рпрпа_234", "zoom30", "num9_Corrected", "Clue_saw9", {2, 3, 1}, {}, sliding(18), 33, "net_taken1"},
      {"jklj_317", "iner3", "num10_Corrected", "Clue_saw10", {2, 1, 3}, {}, {FX::hideHint("open", 20)}, 10,
       "symbol_taken4"},
  };
  std::vector<ClipRow> rows;
  for (const DialLock& l : locks) rows.push_back(dialLock(l));

  ClipRow press = member(kind::SequenceLock{}, "jghjf_328", "iner4");
  auto& pressCfg = press.as<kind::SequenceLock>();
  pressCfg.form = SequenceForm::PressSet;
  pressCfg.buttons = {"N1", "N2", "N3"};
  pressCfg.buttonFlags = {"pen_clk1", "pen_clk2", "pen_clk3"};
  pressCfg.valueKey = "pen_count";
  pressCfg.click.delayMs = 200;
  pressCfg.start = Go::stopAt(2);
  pressCfg.done = Go::last();
  press.rewards = {{"oc", 11, "symbol_taken5", {}, {}}};
  rows.push_back(press);

  rows.push_back(plate("jghjghcopy_280", "zoom19", true));
  rows.push_back(plate("jghjgh_194", "zoom20", false));
  return rows;
}

}  // namespace game38
