/*
 * Plays ads, rating, push notices and sharing with library symbols laid over the stage's root. A
 * request puts up a clip, a click is traced to the name of the clip's direct child, and that name
 * decides whether the clip goes and which handler runs. The stage owns the clips while the
 * services hold weak pointers, so a clip may vanish first. Timers call back into the services, so
 * the destructors of those that set them cancel them.
 */
#include "mv/hub/services/desktop_services.hpp"

#include <algorithm>

#include "mv/stage/stage.hpp"
#include "mv/stage/trace.hpp"

namespace mv::hub::services {

using stage::Clip;

namespace {

// The name of the child of `top` under the pointer ("" when none).
std::string pressedName(const stage::Event& e, const stage::DisplayObject& top) {
  // The target may lie deep inside a button, so the climb stops at the direct child of `top`. A
  // click on `top` itself climbs past it to null and gives "".
  const stage::DisplayObject* at = e.target;
  while (at && at->parent() != &top) at = at->parent();
  return at ? at->name() : std::string();
}

// Ownership passes to the root; the caller gets a plain pointer, or null when the symbol cannot be
// created.
Clip* putOnTop(stage::Stage& stage, const char* symbol) {
  std::unique_ptr<Clip> clip = stage.createSymbol(symbol);
  if (!clip) return nullptr;
  clip->setName(symbol);
  return stage.root().addChild(std::move(clip));
}

// Does nothing to a clip that is gone or already detached, so it can be called again without harm.
void takeAway(stage::Weak<Clip>& clip) {
  if (Clip* c = clip.get(); c && c->parent()) c->parent()->asContainer()->removeChild(*c);
  clip.reset();
}

}  // namespace

// ---- Ads --------------------------------------------------------------------------------------

DesktopAdService::~DesktopAdService() {
  // The timer callbacks capture `this`, so none may fire after this point.
  stage_.cancelAll(*this);
  takeAway(overlay_);
}

void DesktopAdService::start(const Units& u, Handlers h) {
  units = u;
  handlers_ = std::move(h);
  started = true;  // the banner is recorded, not drawn: it would cover the hub's own controls
}

void DesktopAdService::loadFullScreen(const std::string&) {
  // One ad at a time: `loading_` covers the delay and `overlay_` the showing. A request during
  // either is dropped without a notification.
  if (loading_ || overlay_) return;
  loading_ = true;
  stage_.setTimeout(*this, kLoadMs, [this] { show("AdOverlay", false); });
}

void DesktopAdService::loadRewardedVideo(const std::string&) {
  if (loading_ || overlay_) return;
  loading_ = true;
  stage_.setTimeout(*this, kLoadMs, [this] { show("VideoOverlay", true); });
}

void DesktopAdService::show(const char* symbol, bool video) {
  // Cleared before the symbol is created, so that a failure here does not block later loads.
  loading_ = false;
  Clip* clip = putOnTop(stage_, symbol);
  if (!clip) return;
  overlay_ = clip;
  video_ = video;
  rewarded_ = false;
  watchedMs_ = 0;
  clip->addEventListener(stage::EventType::Click, this, &DesktopAdService::onClick);
  if (video) videoTimer_ = stage_.setInterval(*this, 100, [this] { tickVideo(); });
  if (handlers_.screenPresented) handlers_.screenPresented();
}

void DesktopAdService::tickVideo() {
  Clip* clip = overlay_.get();
  if (!clip || rewarded_) return;
  // Counts ticks, not clock time: 50 ticks of 100 ms reach kVideoMs.
  watchedMs_ = std::min(kVideoMs, watchedMs_ + 100);
  double share = static_cast<double>(watchedMs_) / kVideoMs;
  // The full bar has scale 580/240, about 2.42; after 2500 ms the share is 0.5 and the scale about
  // 1.21.
  if (auto* bar = clip->getChildByName("progress")) bar->setScaleX(580.0 / 240.0 * share);
  if (watchedMs_ < kVideoMs) return;
  // Set before the handler runs, so one video pays at most once.
  rewarded_ = true;
  stage_.clearTimer(videoTimer_);
  if (handlers_.rewardedVideoRewarded) handlers_.rewardedVideoRewarded();
}

void DesktopAdService::onClick(stage::Event& e) {
  if (Clip* clip = overlay_.get(); clip && pressedName(e, *clip) == "btnClose") close();
}

// Closing a video early stops its timer, so no reward follows. The overlay is gone before the
// handler runs, which may therefore load the next ad.
void DesktopAdService::close() {
  stage_.clearTimer(videoTimer_);
  takeAway(overlay_);
  if (handlers_.screenDismissed) handlers_.screenDismissed();
}

// ---- Rating -----------------------------------------------------------------------------------

DesktopRatingPrompt::~DesktopRatingPrompt() { takeAway(dialog_); }

void DesktopRatingPrompt::create(const std::string& t, const std::string& x, bool a) {
  title = t;
  text = x;
  autoPrompt = a;
}

void DesktopRatingPrompt::show(const std::string&, const std::string&) {
  // A second request leaves the open dialog as it is.
  if (dialog_) return;
  Clip* clip = putOnTop(stage_, "RatingDialog");
  if (!clip) return;
  clip->setPosition(190, 105);
  clip->gotoAndStop(2);
  dialog_ = clip;
  clip->addEventListener(stage::EventType::Click, this, &DesktopRatingPrompt::onClick);
}

// Also reached from the dialog's rate button; without a callback the call is only counted.
void DesktopRatingPrompt::rateNow() {
  ++rateNowCalls;
  if (openRatingPage_) openRatingPage_();
}

void DesktopRatingPrompt::onClick(stage::Event& e) {
  Clip* clip = dialog_.get();
  if (!clip) return;
  std::string name = pressedName(e, *clip);
  if (name == "btnRate") {
    rated = true;
    // The dialog is taken down before the rating page opens.
    close();
    rateNow();
  } else if (name == "btnLater") {
    close();
  }
}

void DesktopRatingPrompt::close() { takeAway(dialog_); }

// ---- Push -------------------------------------------------------------------------------------

DesktopPushService::~DesktopPushService() { stage_.cancelAll(*this); }

void DesktopPushService::registerApp(const std::string& id, const std::string& number) {
  appId = id;
  projectNumber = number;
  // The registration stands even when the notice cannot be created.
  registered = true;
  Clip* notice = putOnTop(stage_, "PushNotice");
  if (!notice) return;
  notice->setPosition(210, 8);
  // Clicks are not meant for the notice, which lies over the hub's controls.
  notice->setMouseEnabled(false);
  notice->setMouseChildren(false);
  stage::Weak<Clip> weak(notice);
  // Runs on the last frame and removes the notice. It captures a weak pointer and not `this`, so
  // the notice may outlive the service.
  notice->addFrameScript(notice->totalFrames(), [weak]() mutable { takeAway(weak); });
  notice->play();
}

// ---- Social -----------------------------------------------------------------------------------

DesktopSocialService::~DesktopSocialService() {
  stage_.cancelAll(*this);
  takeAway(dialog_);
}

void DesktopSocialService::logIn(const std::vector<std::string>&) {
  // The login succeeds after 300 ms whatever permissions are asked for.
  stage_.setTimeout(*this, 300, [this] {
    loggedIn = true;
    if (handlers_.loggedIn) handlers_.loggedIn();
  });
}

void DesktopSocialService::showShareDialog(const ShareContent& content, ShareDone done) {
  // The new caller is told of the failure; the open dialog keeps its own `done_`.
  if (dialog_) {
    if (done) done(ShareOutcome::Failed);
    return;
  }
  Clip* clip = putOnTop(stage_, "ShareDialog");
  if (!clip) {
    if (done) done(ShareOutcome::Failed);
    return;
  }
  clip->setPosition(170, 95);
  lastShare = content;
  done_ = std::move(done);
  dialog_ = clip;
  clip->addEventListener(stage::EventType::Click, this, &DesktopSocialService::onClick);
}

void DesktopSocialService::onClick(stage::Event& e) {
  Clip* clip = dialog_.get();
  if (!clip) return;
  std::string name = pressedName(e, *clip);
  if (name == "btnShare") finish(ShareOutcome::Finished);
  else if (name == "btnCancel") finish(ShareOutcome::Cancelled);
  else if (name == "btnFail") finish(ShareOutcome::Failed);
}

void DesktopSocialService::finish(ShareOutcome outcome) {
  takeAway(dialog_);
  // Moved out and cleared before the call, so the callback may open another share dialog from
  // inside.
  ShareDone done = std::move(done_);
  done_ = nullptr;
  if (done) done(outcome);
}

}  // namespace mv::hub::services
