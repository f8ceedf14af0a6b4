/*
 * Downloads a small XML file, compares the id on its New element with the running version and
 * shows a popup when the file's number is higher. Placing the popup hides it, sends the request
 * and starts a per-frame watch of the screen; the reply then passes through processXML,
 * versionIdOf and isNewerVersion. The counter check_ ties each reply to its request: placing the
 * popup again or leaving the screen raises it, and a reply carrying an older count is dropped. A
 * failed request, unusable XML or an id that is no number leaves the popup hidden.
 */
#include "mv/hub/economy/version_check.hpp"

#include <charconv>
#include <cmath>
#include <pugixml.hpp>

#include "mv/stage/lifecycle.hpp"
#include "mv/stage/stage.hpp"
#include "mv/stage/trace.hpp"
#include "mv/hub/economy/payment_panels.hpp"

namespace mv::hub::economy {

using stage::Clip;

// Versions are compared as plain decimals, so "1.10" reads as 1.1 and ranks below "1.9". A second
// point ends the scan, which makes "1.2.3" no number at all. Blank text counts as 0, not as a
// failure.
std::optional<double> readVersionNumber(std::string_view text) {
  auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f' || c == '\v'; };
  while (!text.empty() && blank(text.front())) text.remove_prefix(1);
  while (!text.empty() && blank(text.back())) text.remove_suffix(1);
  if (text.empty()) return 0.0;
  std::string_view s = text;
  bool negative = false;
  // The sign is taken off by hand because from_chars accepts a minus but not a leading plus.
  if (s.front() == '+' || s.front() == '-') {
    negative = s.front() == '-';
    s.remove_prefix(1);
  }
  // digits, at most one point, at least one digit, then an optional exponent
  std::size_t i = 0, digits = 0;
  bool point = false;
  for (; i < s.size(); ++i) {
    char c = s[i];
    if (c >= '0' && c <= '9') ++digits;
    else if (c == '.' && !point) point = true;
    else break;
  }
  // A lone "-" or "." stops here, and so do "inf" and "nan", which from_chars would otherwise
  // accept.
  if (digits == 0) return std::nullopt;
  if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
    std::size_t j = i + 1;
    if (j < s.size() && (s[j] == '+' || s[j] == '-')) ++j;
    std::size_t expDigits = 0;
    while (j < s.size() && s[j] >= '0' && s[j] <= '9') ++j, ++expDigits;
    if (expDigits == 0) return std::nullopt;
    i = j;
  }
  if (i != s.size()) return std::nullopt;
  double value = 0;
  auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
  if (end != s.data() + s.size() || (ec != std::errc() && ec != std::errc::result_out_of_range)) return std::nullopt;
  if (std::isnan(value)) return std::nullopt;
  return negative ? -value : value;
}

std::optional<std::string> versionIdOf(std::string_view body, std::size_t maxBytes) {
  // The size is tested first, so an oversized body is neither searched nor parsed.
  if (body.size() > maxBytes) return std::nullopt;
  // No document type: no DTD and so no entity of the file's own is ever read.
  if (body.find("<!DOCTYPE") != std::string_view::npos || body.find("<!ENTITY") != std::string_view::npos)
    return std::nullopt;
  pugi::xml_document doc;
  unsigned options = pugi::parse_default & ~pugi::parse_doctype;
  pugi::xml_parse_result ok = doc.load_buffer(body.data(), body.size(), options, pugi::encoding_utf8);
  if (!ok) return std::nullopt;
  pugi::xml_node root = doc.document_element();
  if (!root) return std::nullopt;
  // pugixml answers a missing element or attribute with an empty value, so a file without New or
  // id yields an empty string, which isNewerVersion reads as version 0.
  return std::string(root.child("New").attribute("id").value());
}

// Both texts must be numbers and the file's strictly higher: "1.4" against "1.5" is true, "1.4"
// against "1.4" or "beta" is false.
bool isNewerVersion(std::string_view own, std::string_view fileId) {
  std::optional<double> a = readVersionNumber(own), b = readVersionNumber(fileId);
  return a && b && *a < *b;
}

VersionPopup::VersionPopup(EconomyHost& host, HttpGetter& http, const EconomySettings& settings,
                           std::string assetHost, std::string storePage)
    : version(settings.applicationVersion.empty() ? std::string(stage::applicationVersion())
                                                  : settings.applicationVersion),
      host_(host),
      http_(http),
      settings_(settings),
      assetHost_(std::move(assetHost)),
      storePage_(std::move(storePage)) {
  // The request path is appended directly to the host, so a non-empty host must end in a slash.
  if (!assetHost_.empty() && assetHost_.back() != '/') assetHost_ += '/';
}

bool VersionPopup::shown() const {
  Clip* p = popup_.get();
  return p && p->visible();
}

// An empty screen_ accepts any label; otherwise the root clip must still be on the label given to
// putOnScreen.
bool VersionPopup::onItsScreen() const {
  Clip* p = popup_.get();
  return p && p->stage() && (screen_.empty() || host_.rootClip().currentLabel() == screen_);
}

void VersionPopup::putOnScreen(Clip& popup, std::string screen) {
  // popup_ must be set before the request is built, since load_newgamefun takes the stage time
  // through it.
  popup_ = &popup;
  screen_ = std::move(screen);
  popup.setVisible(false);
  version = settings_.applicationVersion.empty() ? std::string(stage::applicationVersion())
                                                 : settings_.applicationVersion;
  load_newgamefun();
  popup.addEventListener(stage::EventType::Click, this, &VersionPopup::onClick);
  watchScreen();
}

void VersionPopup::watchScreen() {
  Clip* p = popup_.get();
  if (!p) return;
  // Leaving the screen hides the popup and makes a late reply harmless. The watch lasts while the
  // reply is awaited or the popup shows, so a still screen listens for no frames.
  p->addEventListener(stage::EventType::EnterFrame, this, &VersionPopup::onFrame);
}

void VersionPopup::stopWatching() {
  if (Clip* p = popup_.get()) p->removeEventListener(stage::EventType::EnterFrame, this, &VersionPopup::onFrame);
}

void VersionPopup::onFrame() {
  if (onItsScreen()) return;
  // Raising the count makes a reply still under way fail its comparison, so it cannot show the
  // popup again after the screen was left.
  ++check_;
  closeBtnFun();
}

void VersionPopup::load_newgamefun() {
  std::uint64_t check = ++check_;
  std::int64_t sinceStart = 0;
  if (Clip* p = popup_.get(); p && p->stage()) sinceStart = p->stage()->now();
  // The stage time in the query varies the address between requests, so a cache keyed on the full
  // address does not answer with an old copy.
  std::string url = assetHost_ + "verxml/Mirevault.xml?" + std::to_string(sinceStart);
  std::weak_ptr<const void> alive = lifetime();
  http_.get(url, settings_.versionRequestTimeoutMs, [this, alive, check](long status, std::string body) {
    // The lifetime test has to come first: check_ is read through this, which may be gone when the
    // reply arrives.
    if (alive.expired() || check != check_) return;
    processXML(status, body);
    // With nothing shown there is nothing left to hide, so the watch ends; a visible popup keeps
    // it until closed or left.
    if (!shown()) stopWatching();
  });
}

void VersionPopup::processXML(long status, const std::string& body) {
  if (status < 200 || status >= 300) return;  // a failed request shows nothing
  if (!onItsScreen()) return;
  std::optional<std::string> id = versionIdOf(body, settings_.versionFileMaxBytes);
  if (!id) {
    stage::trace("economy: the version file is not usable XML");
    return;
  }
  if (!isNewerVersion(version, *id)) return;
  Clip* p = popup_.get();
  p->setVisible(true);
  for (const char* name : {"txt1", "txt2"})
    if (auto* t = p->getChild<Clip>(name)) t->gotoAndStop(host_.languge());
}

void VersionPopup::Func() { host_.openInBrowser(storePage_); }

void VersionPopup::closeBtnFun() {
  if (Clip* p = popup_.get()) p->setVisible(false);
  stopWatching();
}

void VersionPopup::onClick(stage::Event& e) {
  Clip* p = popup_.get();
  if (!p || !p->visible()) return;
  stage::DisplayObject* pressed = pressedChild(e, *p);
  if (!pressed) return;
  if (pressed->name() == "goStoreBtn") Func();
  else if (pressed->name() == "closeBtn") closeBtnFun();
}

}  // namespace mv::hub::economy
