#pragma once
// The outside services: ads, the store's rating prompt, push registration and the social service
// with its share dialog. Each bridge first answers whether it works on this device; the hub asks
// nothing of one that does not. The Null* classes accept every call, remember what they were
// given and let tests raise every notification; the desktop stand-ins are in desktop_services.hpp.
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace mv::hub::services {

class AdService {
 public:
  struct Units {
    std::string banner, fullScreen, rewardedVideo;
  };
  struct Handlers {
    std::function<void()> screenPresented;        // a full-screen ad or video took the screen
    std::function<void()> screenDismissed;        // it was closed
    std::function<void()> rewardedVideoRewarded;  // a rewarded video was watched to its reward
  };
  virtual ~AdService() = default;
  virtual bool isSupported() const { return true; }
  // Initialises with the banner's unit, shows a smart banner at the left top and subscribes.
  virtual void start(const Units& units, Handlers handlers) = 0;
  // Replaces the notification handlers (the economy adds the reward's).
  virtual void setHandlers(Handlers handlers) = 0;
  // Loads an ad for `unit`, shown as soon as it has loaded.
  virtual void loadFullScreen(const std::string& unit) = 0;
  virtual void loadRewardedVideo(const std::string& unit) = 0;
};

class RatingPrompt {
 public:
  virtual ~RatingPrompt() = default;
  virtual bool isSupported() const { return true; }
  virtual void create(const std::string& title, const std::string& text, bool autoPrompt) = 0;
  virtual bool hasRatedCurrentVersion() const = 0;
  virtual void show(const std::string& title, const std::string& message) = 0;
  // The store's rating page, now.
  virtual void rateNow() = 0;
};

class PushService {
 public:
  virtual ~PushService() = default;
  virtual bool isSupported() const { return true; }
  virtual bool notificationsAvailable() const { return true; }
  virtual void registerApp(const std::string& appId, const std::string& projectNumber) = 0;
};

class SocialService {
 public:
  enum class ShareOutcome { Finished, Cancelled, Failed };
  struct ShareContent {
    std::string title, text, link, picture;
  };
  struct LoginHandlers {
    std::function<void()> loggedIn, loggedOut, logInCancelled, logInFailed;
  };
  using ShareDone = std::function<void(ShareOutcome)>;
  virtual ~SocialService() = default;
  virtual bool isSupported() const { return true; }
  // Creates the bridge and initialises the social app with `appId` (second text empty).
  virtual void setUp(const std::string& appId) = 0;
  virtual void subscribe(LoginHandlers handlers) = 0;
  virtual bool isLoggedIn() const = 0;
  virtual void logIn(const std::vector<std::string>& readPermissions) = 0;
  // `done` is called at most once, later, with what the dialog reported.
  virtual void showShareDialog(const ShareContent& content, ShareDone done) = 0;
};

// ---- Doubles: they accept every call, remember it and raise notifications on request ----

class NullAdService : public AdService {
 public:
  bool isSupported() const override { return supported; }
  void start(const Units& u, Handlers h) override {
    units = u;
    handlers = std::move(h);
    started = true;
  }
  void setHandlers(Handlers h) override { handlers = std::move(h); }
  void loadFullScreen(const std::string& unit) override { fullScreenLoads.push_back(unit); }
  void loadRewardedVideo(const std::string& unit) override { videoLoads.push_back(unit); }
  void raisePresented() { if (handlers.screenPresented) handlers.screenPresented(); }
  void raiseDismissed() { if (handlers.screenDismissed) handlers.screenDismissed(); }
  void raiseRewarded() { if (handlers.rewardedVideoRewarded) handlers.rewardedVideoRewarded(); }

  bool supported = true;
  Units units;
  Handlers handlers;
  bool started = false;
  std::vector<std::string> fullScreenLoads, videoLoads;
};

class NullRatingPrompt : public RatingPrompt {
 public:
  bool isSupported() const override { return supported; }
  void create(const std::string& t, const std::string& x, bool a) override {
    title = t;
    text = x;
    autoPrompt = a;
    created = true;
  }
  bool hasRatedCurrentVersion() const override { return rated; }
  void show(const std::string& t, const std::string& m) override { shown.push_back({t, m}); }
  void rateNow() override { ++rateNowCalls; }

  bool supported = true;
  bool rated = false;
  std::string title, text;
  bool autoPrompt = true;
  bool created = false;
  struct Shown {
    std::string title, message;
  };
  std::vector<Shown> shown;
  int rateNowCalls = 0;
};

class NullPushService : public PushService {
 public:
  bool isSupported() const override { return supported; }
  bool notificationsAvailable() const override { return available; }
  void registerApp(const std::string& id, const std::string& number) override {
    appId = id;
    projectNumber = number;
    registered = true;
  }
  bool supported = true, available = true;
  std::string appId, projectNumber;
  bool registered = false;
};

class NullSocialService : public SocialService {
 public:
  bool isSupported() const override { return supported; }
  void setUp(const std::string& id) override {
    appId = id;
    ready = true;
  }
  void subscribe(LoginHandlers h) override { handlers = std::move(h); }
  bool isLoggedIn() const override { return loggedIn; }
  void logIn(const std::vector<std::string>& permissions) override { logIns.push_back(permissions); }
  void showShareDialog(const ShareContent& content, ShareDone done) override {
    shares.push_back(content);
    pending = std::move(done);
  }
  // Finishes the dialog shown last; false when none is open.
  bool finishShare(ShareOutcome outcome) {
    if (!pending) return false;
    ShareDone done = std::move(pending);
    pending = nullptr;
    done(outcome);
    return true;
  }
  void raiseLoggedIn() {
    loggedIn = true;
    if (handlers.loggedIn) handlers.loggedIn();
  }
  void raiseLoggedOut() {
    loggedIn = false;
    if (handlers.loggedOut) handlers.loggedOut();
  }
  void raiseLogInCancelled() { if (handlers.logInCancelled) handlers.logInCancelled(); }
  void raiseLogInFailed() { if (handlers.logInFailed) handlers.logInFailed(); }

  bool supported = true;
  std::string appId;
  bool ready = false;
  bool loggedIn = false;
  LoginHandlers handlers;
  std::vector<std::vector<std::string>> logIns;
  std::vector<ShareContent> shares;
  ShareDone pending;
};

}  // namespace mv::hub::services
