// The keeper's computer: power, boot, the signal, the login form, the mail and its form.
#include "game71/computer.hpp"

#include "mv/stage/text_field.hpp"

namespace game71 {

using mv::stage::Event;
using mv::stage::EventType;
using mv::stage::TextField;

// Built on the first call and kept to the end of the program, so the reference stays valid.
const ComputerAnswers& computerAnswers() {
  static const ComputerAnswers answers;
  return answers;
}

namespace {

// Each animation locks the game on its first frame and unlocks it on its End frame. A jump that
// skipped the End frame would leave the game locked, so these numbers must follow the timeline.
constexpr int kBooting = 2, kBootEnd = 10, kBooted = 11, kLoginAnim = 13, kLoginAnimEnd = 22;
constexpr int kWrongAnim = 27, kWrongAnimEnd = 39, kWrongBack = 40;
constexpr std::int64_t kScreenDelayMs = 200;

}  // namespace

// Each frame's handler reads the flags and either stops or jumps on, so a new showing runs from
// frame 1 to the furthest screen reached. With btn_on, good_signalcame1, enter_pswd and
// pswrd_given set but not mail_opend, it goes 1, "a", "d", "e" and stops there.
void ComputerMc::build() {
  on(1, [this] {
    stop();
    if (flag("btn_on")) {
      gotoAndStop("a");
      return;
    }
    wire("btn", &ComputerMc::btn_fun);
  });
  on(kBooting, [this] {
    if (auto* h = host()) h->enablefalse();
  });
  on(kBootEnd, [this] {
    if (auto* h = host()) h->enabletrue();
  });
  on(kBooted, [this] { stop(); });
  on("a", [this] {
    if (!flag("good_signalcame1")) {
      stop();
    } else if (flag("enter_pswd")) {
      gotoAndStop("d");
    } else {
      // The login animation plays just the first time the signal is there; once enter_pswd is set,
      // the form is shown directly.
      gotoAndPlay("c");
    }
  });
  on(kLoginAnim, [this] {
    if (auto* h = host()) h->enablefalse();
  });
  on(kLoginAnimEnd, [this] {
    if (auto* h = host()) h->enabletrue();
  });
  on("d", [this] { loginForm(); });
  on("e", [this] {
    stop();
    if (flag("mail_opend")) {
      gotoAndStop("f");
      return;
    }
    wire("btn2", &ComputerMc::btn_fun2);
  });
  on("f", [this] { mailForm(); });
  on(kWrongAnim, [this] {
    if (auto* h = host()) h->enablefalse();
  });
  on(kWrongAnimEnd, [this] {
    if (auto* h = host()) h->enabletrue();
  });
  on(kWrongBack, [this] { gotoAndStop("f"); });
}

// A child that is missing or cannot take clicks is passed over without a word.
void ComputerMc::wire(const char* child, void (ComputerMc::*handler)(Event&)) {
  if (auto* o = dynamic_cast<mv::stage::InteractiveObject*>(getChildByName(child))) {
    o->setButtonMode(true);
    o->addEventListener(EventType::Click, this, handler);
  }
}

TextField* ComputerMc::field(const char* name) const { return dynamic_cast<TextField*>(getChildByName(name)); }

void ComputerMc::labelSubmit(const char* button) {
  auto* b = getChildByName(button);
  auto* c = b ? b->asContainer() : nullptr;
  if (auto* label = c ? dynamic_cast<TextField*>(c->getChildByName("label")) : nullptr) label->setText("Submit");
}

std::string ComputerMc::typed(const char* name) const {
  TextField* f = field(name);
  // A missing field reads as empty, which matches none of the answers.
  return f ? f->text() : std::string();
}

// ---- Power
void ComputerMc::btn_fun(Event& e) {
  // Without power the button stays wired and nothing happens.
  if (!flag("power_came1")) return;
  // Saved before the boot animation plays, so a view left halfway shows the booted screen the next
  // time.
  save("btn_on");
  if (e.currentTarget) e.currentTarget->removeEventListener(EventType::Click, this, &ComputerMc::btn_fun);
  gotoAndPlay(kBooting);
}

// ---- The login form
void ComputerMc::loginForm() {
  stop();
  // Says that the form has been reached, not that anything was entered; the accepted login is
  // pswrd_given.
  save("enter_pswd");
  pass = computerAnswers().login;
  labelSubmit("btn_submit");
  if (flag("pswrd_given")) {
    gotoAndStop("e");
    return;
  }
  if (TextField* f = field("password_txt")) f->setText("");
  if (TextField* fb = field("feedback_txt")) {
    fb->setText("");
    fb->setMouseEnabled(false);  // not selectable
  }
  wire("btn_submit", &ComputerMc::checkPassword);
  // The listener sits on the computer itself, not on the text field, and so outlives the form's
  // frame; that is why the key handlers check the label first.
  addEventListener(EventType::TextEnter, this, &ComputerMc::keyDownListener);
}

void ComputerMc::keyDownListener(Event& e) {
  if (currentLabel() == "d") checkPassword(e);
}

void ComputerMc::checkPassword(Event&) {
  // During the 200 ms after a right answer the form still stands and its button is still wired;
  // the flag keeps a second submit from setting off another jump.
  if (currentLabel() != "d" || flag("pswrd_given")) return;
  TextField* fb = field("feedback_txt");
  // The right login alone is not enough: without aLLClue_saw1 it is answered "Incorrect." like a
  // wrong one.
  if (typed("password_txt") == pass && flag("aLLClue_saw1")) {
    if (fb) fb->setText("Correct.");
    removeEventListener(EventType::TextEnter, this, &ComputerMc::keyDownListener);
    // Saved before the delay, so the login counts even if the view is left in between; the next
    // showing passes from "d" to "e".
    save("pswrd_given");
    after(kScreenDelayMs, [this] { gotoAndPlay("d1"); });
  } else if (fb) {
    fb->setText("Incorrect.");
  }
}

// ---- The mail screen and its form
void ComputerMc::btn_fun2(Event& e) {
  save("mail_opend");
  if (e.currentTarget) e.currentTarget->removeEventListener(EventType::Click, this, &ComputerMc::btn_fun2);
  gotoAndPlay("f");
}

// Runs on each arrival at "f", also after the wrong-choice animation, so the texts, the marks and
// the chosen option all start afresh.
void ComputerMc::mailForm() {
  stop();
  qpass1 = computerAnswers().address;
  qpass = computerAnswers().mailCode;
  str1.clear();
  labelSubmit("btn_submit1");
  if (flag("All_done")) {
    // Answered already (the view was left before the jump): on to the escape.
    if (auto* h = host()) h->gotoView("zoom55");
    return;
  }
  for (const char* f : {"password_txt", "password_txt1"}) {
    if (TextField* t = field(f)) t->setText("");
  }
  for (const char* n : {"N1", "N2", "N3", "N4"}) {
    if (auto* c = dynamic_cast<mv::stage::Clip*>(getChildByName(n))) c->gotoAndStop(1);
    wire(n, &ComputerMc::clk_fun);
  }
  wire("btn_submit1", &ComputerMc::checkPassword1);
  addEventListener(EventType::TextEnter, this, &ComputerMc::keyDownListener1);
}

void ComputerMc::clk_fun(Event& e) {
  auto* c = e.currentTarget ? e.currentTarget->asClip() : nullptr;
  if (!c || currentLabel() != "f") return;
  // The clip's own name, N1 to N4, is the answer compared later.
  str1 = c->name();
  c->gotoAndStop(2);  // options marked before stay marked; only the last counts
}

void ComputerMc::keyDownListener1(Event& e) {
  if (currentLabel() == "f") checkPassword1(e);
}

// With a wrong text or no option chosen, nothing happens and the form stays as it is. With both
// texts right, the option decides between the escape and the wrong-choice animation.
void ComputerMc::checkPassword1(Event&) {
  if (currentLabel() != "f" || flag("All_done")) return;
  const bool right = typed("password_txt") == qpass && typed("password_txt1") == qpass1;
  if (!right || str1.empty()) return;
  // Enter is unhooked for both outcomes, so it cannot set off a second jump during the delay;
  // after a wrong option mailForm hooks it up again.
  removeEventListener(EventType::TextEnter, this, &ComputerMc::keyDownListener1);
  if (str1 == computerAnswers().option) {
    // Saved before the delay, so that mailForm can send the player on if the jump never came.
    save("All_done");
    if (auto* h = host()) {
      h->visiblefalse(38);
      h->hideHint(12);
      // Nothing is tapped in the 200 ms before the escape: no main menu, no way out of the view.
      h->enablefalse();
    }
    after(kScreenDelayMs, [this] {
      if (auto* h = host()) h->gotoView("zoom55");
    });
  } else {
    // The animation ends on kWrongBack, which returns to "f" and an empty form.
    after(kScreenDelayMs, [this] { gotoAndPlay("g"); });
  }
}

mv::framework::clips::ClipRow computerRow() {
  return {.symbol = "ui_403", .view = "zoom54", .config = mv::framework::clips::kind::GameClip{}};
}

}  // namespace game71
