#pragma once
// The keeper's computer in zoom54 (`ui_403`): seven screens on one timeline, chosen on each
// showing from the game's flags: off, booted, waiting for the signal, the login form, the mail
// screen, the mail form and the wrong-choice animation. Its answers are puzzle content (game data),
// compared exactly as typed; nothing typed is kept beyond the showing.
#include <string>

#include "mv/framework/clips/scene_clip.hpp"
#include "mv/stage/events.hpp"

namespace mv::stage {
class TextField;
}

namespace game71 {

struct ComputerAnswers {
  std::string login = "5093";
  std::string mailCode = "KT37";
  std::string address = "keeper@lighthouse.example";
  std::string option = "N2";
};
const ComputerAnswers& computerAnswers();

class ComputerMc : public mv::framework::clips::SceneClip {
 public:
  using SceneClip::SceneClip;

  // The fields of the clip, as the Parts name them.
  std::string pass, qpass, qpass1, str1;

  void btn_fun(mv::stage::Event& e);
  void checkPassword(mv::stage::Event& e);
  void keyDownListener(mv::stage::Event& e);
  void btn_fun2(mv::stage::Event& e);
  void clk_fun(mv::stage::Event& e);
  void checkPassword1(mv::stage::Event& e);
  void keyDownListener1(mv::stage::Event& e);

 protected:
  void build() override;

 private:
  void loginForm();
  void mailForm();
  void wire(const char* child, void (ComputerMc::*handler)(mv::stage::Event&));
  mv::stage::TextField* field(const char* name) const;
  void labelSubmit(const char* button);
  std::string typed(const char* name) const;
};

// The computer's row: its symbol in "zoom54", with no effects of the row's own.
mv::framework::clips::ClipRow computerRow();

}  // namespace game71
