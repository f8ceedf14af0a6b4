/*
 * Declares four services that draw on a shared stage and answer through callbacks. Each holds a
 * reference to the stage, which must outlive it, and those with a dialog or overlay hold a weak
 * pointer that also marks it as open. Calls leave their arguments in public fields, and clicks or
 * timers later raise the stored handlers.
 */
#pragma once
// Desktop stand-ins of the outside services that a player can use: a full-screen ad overlay to
// close, a rewarded video that pays when watched to its end, a rating dialog, a share dialog that
// can finish, cancel or fail, and a push registration that is recorded and briefly shown. The
// overlays are hub library symbols put on top of the stage.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "mv/hub/services/services.hpp"
#include "mv/stage/clip.hpp"
#include "mv/stage/events.hpp"
#include "mv/stage/owner.hpp"

namespace mv::stage {
class Stage;
}

namespace mv::hub::services {

// A load passes from `loading_` to `overlay_` and ends in close(); the next load is accepted only
// after that.
class DesktopAdService : public AdService, public stage::Owner {
 public:
  // Delay between a load request and its overlay.
  static constexpr std::int64_t kLoadMs = 400;
  // Watching time that earns the reward, counted in steps of 100 ms.
  static constexpr std::int64_t kVideoMs = 5000;
  explicit DesktopAdService(stage::Stage& stage) : stage_(stage) {}
  ~DesktopAdService() override;
  void start(const Units& u, Handlers h) override;
  // Replaces the whole set given to start(), so handlers still wanted must be passed again.
  void setHandlers(Handlers h) override { handlers_ = std::move(h); }
  void loadFullScreen(const std::string& unit) override;
  void loadRewardedVideo(const std::string& unit) override;

  Units units;
  bool started = false;
  stage::Clip* overlay() const { return overlay_.get(); }
  // Stays true after the video is closed, until the next overlay is shown.
  bool rewarded() const { return rewarded_; }

 private:
  void show(const char* symbol, bool video);
  void onClick(stage::Event& e);
  void close();
  void tickVideo();

  stage::Stage& stage_;
  Handlers handlers_;
  stage::Weak<stage::Clip> overlay_;
  bool loading_ = false;
  bool video_ = false, rewarded_ = false;
  // Starts at 0 with each overlay and is capped at kVideoMs.
  std::int64_t watchedMs_ = 0;
  stage::TimerId videoTimer_ = 0;
};

class DesktopRatingPrompt : public RatingPrompt, public stage::Owner {
 public:
  // `openRatingPage` may be empty; rateNow() then opens nothing.
  explicit DesktopRatingPrompt(stage::Stage& stage, std::function<void()> openRatingPage = {})
      : stage_(stage), openRatingPage_(std::move(openRatingPage)) {}
  ~DesktopRatingPrompt() override;
  void create(const std::string& t, const std::string& x, bool a) override;
  bool hasRatedCurrentVersion() const override { return rated; }
  void show(const std::string& title, const std::string& message) override;
  void rateNow() override;

  // Set by the dialog's rate button, not by rateNow(), and kept only in memory.
  bool rated = false;
  std::string title, text;
  bool autoPrompt = true;
  int rateNowCalls = 0;
  // Null when no dialog is open.
  stage::Clip* dialog() const { return dialog_.get(); }

 private:
  void onClick(stage::Event& e);
  void close();
  stage::Stage& stage_;
  std::function<void()> openRatingPage_;
  stage::Weak<stage::Clip> dialog_;
};

// Keeps no pointer to its notice, which removes itself after its last frame.
class DesktopPushService : public PushService, public stage::Owner {
 public:
  explicit DesktopPushService(stage::Stage& stage) : stage_(stage) {}
  ~DesktopPushService() override;
  void registerApp(const std::string& id, const std::string& number) override;
  std::string appId, projectNumber;
  bool registered = false;

 private:
  stage::Stage& stage_;
};

class DesktopSocialService : public SocialService, public stage::Owner {
 public:
  explicit DesktopSocialService(stage::Stage& stage) : stage_(stage) {}
  // Takes an open dialog away without calling its `done_`.
  ~DesktopSocialService() override;
  void setUp(const std::string& id) override {
    appId = id;
    ready = true;
  }
  // The handlers are read when the login timer fires, so subscribing after logIn() but before that
  // still works. Of the four, this class raises only loggedIn.
  void subscribe(LoginHandlers h) override { handlers_ = std::move(h); }
  bool isLoggedIn() const override { return loggedIn; }
  void logIn(const std::vector<std::string>& permissions) override;
  void showShareDialog(const ShareContent& content, ShareDone done) override;

  std::string appId;
  bool ready = false;
  bool loggedIn = false;
  // Content of the last dialog that opened; a refused request leaves it unchanged.
  ShareContent lastShare;
  stage::Clip* dialog() const { return dialog_.get(); }

 private:
  void onClick(stage::Event& e);
  void finish(ShareOutcome outcome);
  stage::Stage& stage_;
  LoginHandlers handlers_;
  // Belongs to the open dialog; finish() empties it before calling it.
  ShareDone done_;
  stage::Weak<stage::Clip> dialog_;
};

}  // namespace mv::hub::services
