#pragma once
// The pause popup `popupMc`: shown on inactivity, focus loss and full-screen ads over any screen;
// Continue hides it, Quit ends the application.
namespace mv::stage {
class Clip;
}

namespace mv::hub {

class HubRoot;

class PausePopup {
 public:
  explicit PausePopup(HubRoot& hub) : hub_(hub) {}

  // Start-up: hidden, its buttons wired.
  void wire();
  // The pausing steps: sound stopped, the popup shown in the current language, a loaded module
  // paused and its record written.
  void pauseSteps();
  // The continuing steps.
  void continueSteps();
  // The module's record filed and the file written (pausing, closing, quitting).
  bool saveRunningGame();

  stage::Clip* popup() const;
  bool shown() const;

 private:
  void localise();

  HubRoot& hub_;
};

}  // namespace mv::hub
