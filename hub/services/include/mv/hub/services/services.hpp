#pragma once
// The outside services that the hub's start-up sets going: ads, the store's rating prompt, push
// registration and the social service. Only what start-up calls is here; the economy's panels,
// rewards and the share dialog extend these interfaces (and their desktop stand-ins) later.
#include <functional>
#include <memory>
#include <string>

namespace mv::hub::services {

class AdService {
 public:
  struct Units {
    std::string banner, fullScreen, rewardedVideo;
  };
  struct Handlers {
    std::function<void()> screenPresented;  // a full-screen ad took the screen
    std::function<void()> screenDismissed;  // it was closed
  };
  virtual ~AdService() = default;
  // Starts the service and its banner.
  virtual void start(const Units& units, Handlers handlers) = 0;
};

class RatingPrompt {
 public:
  virtual ~RatingPrompt() = default;
  virtual void create(const std::string& title, const std::string& text, bool autoPrompt) = 0;
};

class PushService {
 public:
  virtual ~PushService() = default;
  virtual void registerApp(const std::string& appId, const std::string& projectNumber) = 0;
};

class SocialService {
 public:
  virtual ~SocialService() = default;
  virtual void setUp(const std::string& appId) = 0;
};

// Desktop stand-ins: they accept every call and remember what they were given.
class NullAdService : public AdService {
 public:
  void start(const Units& u, Handlers h) override {
    units = u;
    handlers = std::move(h);
    started = true;
  }
  Units units;
  Handlers handlers;
  bool started = false;
};

class NullRatingPrompt : public RatingPrompt {
 public:
  void create(const std::string& t, const std::string& x, bool a) override {
    title = t;
    text = x;
    autoPrompt = a;
    created = true;
  }
  std::string title, text;
  bool autoPrompt = true;
  bool created = false;
};

class NullPushService : public PushService {
 public:
  void registerApp(const std::string& id, const std::string& number) override {
    appId = id;
    projectNumber = number;
    registered = true;
  }
  std::string appId, projectNumber;
  bool registered = false;
};

class NullSocialService : public SocialService {
 public:
  void setUp(const std::string& id) override {
    appId = id;
    ready = true;
  }
  std::string appId;
  bool ready = false;
};

}  // namespace mv::hub::services
