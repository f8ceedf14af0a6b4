#pragma once
// The new-version popup: on every showing of its screen it fetches the version file from the
// asset host and shows itself when the file names a strictly higher version than the
// application's own. Versions are compared as decimal numbers, not by parts.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "mv/hub/economy/economy_host.hpp"
#include "mv/hub/economy/http_getter.hpp"
#include "mv/stage/clip.hpp"
#include "mv/stage/events.hpp"
#include "mv/stage/owner.hpp"

namespace mv::hub::economy {

// Blanks around the text are ignored and blanks alone read as 0; otherwise one decimal number
// (sign, digits with at most one point, exponent) or nothing: "1.0.5" and words are no number.
std::optional<double> readVersionNumber(std::string_view text);

// The attribute `id` of the root's child `New` ("" when absent); nullopt when the body is over
// `maxBytes`, carries a document type (and so entities) or is not well-formed XML.
std::optional<std::string> versionIdOf(std::string_view body, std::size_t maxBytes);

// Whether the file's id names a version above `own`; false whenever either is no number.
bool isNewerVersion(std::string_view own, std::string_view fileId);

class VersionPopup : public stage::Owner {
 public:
  VersionPopup(EconomyHost& host, HttpGetter& http, const EconomySettings& settings, std::string assetHost,
               std::string storePage);

  // The popup is put on screen: hidden, the check sent. `screen` is the hub label it lives on.
  void putOnScreen(stage::Clip& popup, std::string screen);
  void load_newgamefun();
  void processXML(long status, const std::string& body);
  void Func();
  void closeBtnFun();

  stage::Clip* popup() const { return popup_.get(); }
  bool shown() const;
  std::string version;  // the application's own version number

 private:
  void onClick(stage::Event& e);
  void watchScreen();
  void onFrame();
  void stopWatching();
  bool onItsScreen() const;

  EconomyHost& host_;
  HttpGetter& http_;
  const EconomySettings& settings_;
  std::string assetHost_, storePage_;
  stage::Weak<stage::Clip> popup_;
  std::string screen_;
  std::uint64_t check_ = 0;  // the check in flight; a reply of an older one is dropped
};

}  // namespace mv::hub::economy
