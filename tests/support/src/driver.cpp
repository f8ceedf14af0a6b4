/*
 * Plays a Stage as a user would, on a clock that moves only when told to. Starting destroys the
 * old application and stage, builds a fresh stage and runs the setup, which is kept so that a
 * restart can repeat it. A path is resolved to an object, the object to a point where it really
 * receives the pointer, and that point is sent to the stage as pointer events; input also counts
 * as activity for the lifecycle. Time moves in steps that stop at the inactivity deadline.
 * Pictures come from one software renderer, made on first use and kept across restarts.
 */
#include "mv/testing/driver.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <optional>
#include <random>
#include <system_error>

#include "mv/stage/library.hpp"
#include "mv/stage/lifecycle.hpp"
#include "mv/stage/software_renderer.hpp"
#include "mv/stage/stage.hpp"
#include "mv/stage/text_field.hpp"

namespace fs = std::filesystem;

namespace mv::testing {

using stage::Clip;
using stage::Container;
using stage::DisplayObject;
using stage::Point;
using stage::Rect;

namespace {

std::string formatNumber(double v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%g", v);
  return buf;
}

std::string formatPoint(Point p) { return "(" + formatNumber(p.x) + ", " + formatNumber(p.y) + ")"; }

// Tries up to 100 random names of the form mv-driver-xxxxxxxx.
fs::path makeTempDir() {
  std::random_device rd;
  std::error_code ec;
  fs::path base = fs::temp_directory_path(ec);
  if (ec) base = "/tmp";
  for (int attempt = 0; attempt < 100; ++attempt) {
    char name[32];
    std::snprintf(name, sizeof name, "mv-driver-%08x", rd());
    fs::path dir = base / name;
    // create_directory returns false when the folder already exists, so a name in use leads to
    // another attempt and two drivers never share a folder.
    if (fs::create_directory(dir, ec)) return dir;
  }
  throw DriverError("cannot create a temporary data folder in " + base.string());
}

// An index part of a path: "[3]" -> 3.
bool parseIndex(std::string_view part, int& index) {
  // The shortest index is "[0]", hence three characters. "[-1]" parses but fails the range test,
  // and "[3x]" fails because digits must fill the brackets. `index` may be changed even on false.
  if (part.size() < 3 || part.front() != '[' || part.back() != ']') return false;
  auto digits = part.substr(1, part.size() - 2);
  auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), index);
  return ec == std::errc() && end == digits.data() + digits.size() && index >= 0;
}

// The parts are views into `path`, so its text must outlive them. "a.b" gives a and b, "a..b" has
// an empty part in the middle, and an empty path gives no parts at all, which resolve() answers
// with the root.
std::vector<std::string_view> splitPath(std::string_view path) {
  std::vector<std::string_view> parts;
  while (!path.empty()) {
    std::size_t dot = path.find('.');
    parts.push_back(path.substr(0, dot));
    if (dot == std::string_view::npos) break;
    path.remove_prefix(dot + 1);
    if (path.empty()) parts.push_back({});  // a trailing dot names an empty part
  }
  return parts;
}

// Strict: an object is not its own ancestor. inSubtree() adds that case and also accepts a null
// object, answering false.
bool isAncestor(const DisplayObject& ancestor, const DisplayObject& object) {
  for (const DisplayObject* p = object.parent(); p; p = p->parent())
    if (p == &ancestor) return true;
  return false;
}

bool inSubtree(const DisplayObject& root, const DisplayObject* object) {
  return object && (object == &root || isAncestor(root, *object));
}

// Candidate points of a rectangle, centre first, then a grid outwards by distance.
std::vector<Point> samplePoints(const Rect& r, int grid) {
  Point centre{r.x + r.width / 2, r.y + r.height / 2};
  std::vector<Point> points{centre};
  for (int j = 0; j < grid; ++j)
    for (int i = 0; i < grid; ++i)
      points.push_back({r.x + (i + 0.5) * r.width / grid, r.y + (j + 0.5) * r.height / grid});
  // The centre stays first because sorting starts after it. The stable sort keeps row order
  // between points equally far away, so the same rectangle gives the same sequence on every run. A
  // grid of 24 over 240 x 240 has cells of 10, with points at 5, 15, 25 and so on: 577 points with
  // the centre.
  std::stable_sort(points.begin() + 1, points.end(), [&](Point a, Point b) {
    return std::hypot(a.x - centre.x, a.y - centre.y) < std::hypot(b.x - centre.x, b.y - centre.y);
  });
  return points;
}

// A coarse grid first; a fine one only when the coarse one found nothing of the object.
constexpr int kGrids[] = {24, 96};

// The ancestor whose clip rectangle (a scroll area) hides `p`, if any.
const Container* clippedBy(const DisplayObject& object, Point p) {
  // Begins at the parent, so a clip rectangle on the object itself is not looked at. Each
  // rectangle is in its container's own coordinates, which is why `p` is converted for every
  // ancestor.
  for (const Container* a = object.parent(); a; a = a->parent())
    if (a->clipRect() && !a->clipRect()->contains(a->globalToLocal(p))) return a;
  return nullptr;
}

// The part of an object's stage bounds that lies on the stage.
Rect onStage(const Rect& b) {
  // Bounds from x = -20 with width 50 become x = 0 with width 30. An object wholly to the right,
  // say x = 850 on the 800-wide stage, ends with width -50; callers ask empty() before using the
  // result.
  Rect r{std::max(b.x, 0.0), std::max(b.y, 0.0), 0, 0};
  r.width = std::min(b.right(), stage::Stage::kWidth) - r.x;
  r.height = std::min(b.bottom(), stage::Stage::kHeight) - r.y;
  return r;
}

const stage::TextField* asText(const DisplayObject& o) {
  return o.kind() == DisplayObject::Kind::TextField ? static_cast<const stage::TextField*>(&o) : nullptr;
}

// Stands in for an application when the driver is started on a given object.
struct GivenRoot {
  // Set until the setup first runs, then null, because the stage takes ownership. That is how a
  // restart notices there is nothing left to show.
  std::unique_ptr<DisplayObject> object;
};

}  // namespace

// ---------------------------------------------------------------------------------------------

Driver::Driver(DriverOptions options)
    : options_(std::move(options)),
      sound_(std::make_shared<stage::RecordingSoundBackend>()),
      lifecycle_(std::make_unique<stage::HeadlessLifecycle>()) {
  // Just the temporary folder is marked as owned; a folder named in the options is never deleted
  // by the destructor.
  if (options_.dataDir.empty()) {
    dataDir_ = makeTempDir();
    ownsDataDir_ = true;
  } else {
    dataDir_ = options_.dataDir;
    std::error_code ec;
    fs::create_directories(dataDir_, ec);
  }
  // A bare stage exists from construction on, so stage(), now() and the pointer calls work before
  // any start().
  createStage();
}

// The application and stage go first, so the data folder is still there while they are being
// destroyed. The error_code form of remove_all keeps a failed removal from throwing out of the
// destructor.
Driver::~Driver() {
  stop();
  if (ownsDataDir_) {
    std::error_code ec;
    fs::remove_all(dataDir_, ec);
  }
}

// Leaves stage_ null. Until createStage() has run, nothing may call stage(), now() or any method
// that uses them.
void Driver::stop() {
  app_.reset();  // the application goes before the stage it draws on
  stage_.reset();
}

// The sound backend is shared with each new stage and not replaced, so references from
// soundBackend() stay valid over a restart.
void Driver::createStage() {
  stage_ = std::make_unique<stage::Stage>();
  stage_->setSoundBackend(sound_);
  stage_->setTextRasterizer(stage::defaultTextRasterizer());
  pointer_ = {-1, -1};
  pressed_ = false;
}

void Driver::start(Setup setup) {
  stop();
  // Cleared after stop(), so sounds and stops caused by tearing down the old application are not
  // counted for the new one.
  sound_->played.clear();
  sound_->stops = 0;
  // A new lifecycle drops the previous application's subscriptions. It is replaced after that
  // application is gone and before the setup runs, so the new one subscribes to the right object.
  lifecycle_ = std::make_unique<stage::HeadlessLifecycle>();
  createStage();
  // Stored before it is called, because the setup works on a driver that already has its new
  // stage, and restart() needs it later. The object it returns is held in app_ until stop().
  setup_ = std::move(setup);
  if (setup_) app_ = setup_(*this);
  stage_->collectRemoved();
}

void Driver::restart() {
  if (!setup_) throw DriverError("restart: the driver was never started");
  // start() takes its argument by value, so this passes a copy and setup_ can safely be
  // overwritten while it runs.
  start(setup_);
}

void Driver::start(std::unique_ptr<DisplayObject> root) {
  // std::function needs a copyable callable and a unique_ptr is not one, so the object travels in
  // a shared holder.
  auto given = std::make_shared<GivenRoot>();
  given->object = std::move(root);
  start([given](Driver& d) -> std::shared_ptr<void> {
    if (!given->object) throw DriverError("restart: the root was given as an object; start with a Setup to restart");
    d.stage().root().addChild(std::move(given->object));
    return nullptr;
  });
}

void Driver::startSymbol(std::shared_ptr<stage::Library> library, const std::string& symbol) {
  if (!library) throw DriverError("no library to take " + symbol + " from");
  // Checked before start(), so a misspelt symbol leaves the running stage as it was. The list in
  // the message leaves out names beginning with "text.".
  if (!library->symbol(symbol)) {
    std::string known;
    for (const std::string& n : library->symbolNames())
      if (n.rfind("text.", 0) != 0) known += (known.empty() ? "" : ", ") + n;
    throw DriverError("library " + library->name() + " has no symbol " + symbol + " (symbols: " + known + ")");
  }
  // The captured shared_ptr keeps the library alive as long as the setup is stored, and each
  // restart creates the symbol anew from it.
  start([library, symbol](Driver& d) -> std::shared_ptr<void> {
    d.stage().addSource(library);
    auto clip = d.stage().createSymbol(symbol);
    if (!clip) throw DriverError("cannot create symbol " + symbol);
    // Naming the clip after its symbol lets paths begin with the symbol name.
    clip->setName(symbol);
    d.stage().root().addChild(std::move(clip));
    return nullptr;
  });
}

std::shared_ptr<stage::Library> Driver::loadPack(const fs::path& file) {
  auto result = stage::Library::fromPackFile(file);
  if (!result) throw DriverError(result.error().message());
  return *result;
}

// The reference is good until the next start() or restart(), which destroys this stage. The same
// holds for lifecycle().
stage::Stage& Driver::stage() { return *stage_; }
const stage::Stage& Driver::stage() const { return *stage_; }
stage::HeadlessLifecycle& Driver::lifecycle() { return *lifecycle_; }

// ---- Finding objects ------------------------------------------------------------------------

DisplayObject* Driver::find(std::string_view path) const {
  std::string why;
  return resolve(path, why);
}

namespace {
// The shallowest object named `name` below `root`, first in child order at that depth.
DisplayObject* findShallowest(const Container& root, std::string_view name) {
  // Searches breadth first, one whole level at a time, so a gameMc two levels down is found before
  // one three levels down, even if the deeper one sits in an earlier branch. The root itself is
  // not compared.
  std::vector<const Container*> level{&root}, next;
  while (!level.empty()) {
    for (const Container* c : level) {
      for (int i = 0; i < c->numChildren(); ++i) {
        DisplayObject* child = c->childAt(i);
        if (child->name() == name) return child;
        if (const Container* cc = child->asContainer()) next.push_back(cc);
      }
    }
    level.swap(next);
    next.clear();
  }
  return nullptr;
}
}  // namespace

// Returns the object, or null with the reason in `why`. find() drops the reason and get() puts it
// in its exception.
DisplayObject* Driver::resolve(std::string_view path, std::string& why) const {
  DisplayObject* at = &stage_->root();
  std::string walked;
  std::vector<std::string_view> parts = splitPath(path);
  int index = 0;
  // The first name may also be an object deeper in the tree ("gameMc" inside the hub's holder).
  if (!parts.empty() && !parts[0].empty() && !parseIndex(parts[0], index) &&
      !stage_->root().getChildByName(parts[0])) {
    // Reached only when the first part is a plain name that no child of the root has; an index or
    // an empty part goes straight to the strict walk below.
    at = findShallowest(stage_->root(), parts[0]);
    if (!at) {
      std::string top;
      for (int i = 0; i < stage_->root().numChildren(); ++i)
        if (!stage_->root().childAt(i)->name().empty())
          top += (top.empty() ? "" : ", ") + stage_->root().childAt(i)->name();
      why = "nothing on the stage is named \"" + std::string(parts[0]) + "\" (top level: " +
            (top.empty() ? "nothing named" : top) + ")";
      return nullptr;
    }
    // From here messages show the full route to the object found, and the first part is removed so
    // that the loop carries on with its children.
    walked = pathOf(*at);
    parts.erase(parts.begin());
  }
  for (std::string_view part : parts) {
    const Container* c = at->asContainer();
    std::string here = walked.empty() ? "the stage" : walked;
    if (part.empty()) {
      why = "empty part in the path";
      return nullptr;
    }
    DisplayObject* next = nullptr;
    if (!c) {
      why = here + " has no children (" + describe(at) + ")";
      return nullptr;
    }
    if (parseIndex(part, index)) {
      next = c->childAt(index);
      if (!next) {
        why = here + " has " + std::to_string(c->numChildren()) + " children, no " + std::string(part);
        return nullptr;
      }
    } else {
      next = c->getChildByName(part);
      if (!next) {
        std::string names;
        int shown = 0;
        for (int i = 0; i < c->numChildren(); ++i) {
          const DisplayObject* child = c->childAt(i);
          if (child->name().empty()) continue;
          // Lists at most 24 names and then "...", to keep the message readable for crowded
          // containers.
          if (++shown > 24) {
            names += ", ...";
            break;
          }
          names += (names.empty() ? "" : ", ") + child->name();
        }
        why = here + " has no child \"" + std::string(part) + "\" (children: " + (names.empty() ? "none named" : names) + ")";
        return nullptr;
      }
    }
    walked += (walked.empty() ? "" : ".") + std::string(part);
    at = next;
  }
  return at;
}

DisplayObject& Driver::get(std::string_view path) const {
  std::string why;
  DisplayObject* o = resolve(path, why);
  if (!o) throw DriverError("no object " + std::string(path) + ": " + why);
  return *o;
}

Clip& Driver::clip(std::string_view path) const {
  DisplayObject& o = get(path);
  if (Clip* c = o.asClip()) return *c;
  throw DriverError(std::string(path) + " is not a clip (" + describe(&o) + ")");
}

std::string Driver::pathOf(const DisplayObject& object) const {
  std::vector<std::string> parts;
  const DisplayObject* o = &object;
  while (o && o != &stage_->root()) {
    const Container* parent = o->parent();
    if (!parent) return "(off the stage) " + object.name();
    // A name is used only if looking it up leads back to this very object; a sibling hidden behind
    // the same name is written as its index, such as "[1]". Names with a dot or a leading "[" also
    // become an index, since the path parser would read them as something else. The empty test
    // must come first because front() needs a character.
    bool byName = !o->name().empty() && parent->getChildByName(o->name()) == o &&
                  o->name().find('.') == std::string::npos && o->name().front() != '[';
    parts.push_back(byName ? o->name() : "[" + std::to_string(parent->getChildIndex(*o)) + "]");
    o = parent;
  }
  std::string path;
  for (auto it = parts.rbegin(); it != parts.rend(); ++it) path += (path.empty() ? "" : ".") + *it;
  return path.empty() ? "the stage" : path;
}

std::string Driver::describe(const DisplayObject* o) const {
  if (!o) return "nothing";
  switch (o->kind()) {
    case DisplayObject::Kind::Picture: return "a picture";
    case DisplayObject::Kind::HitArea: return "a hit area";
    case DisplayObject::Kind::TextField: return "a text field";
    case DisplayObject::Kind::Container: return "a container";
    case DisplayObject::Kind::Clip: {
      const std::string& s = o->asClip()->symbolName();
      return s.empty() ? "a clip" : "a clip of " + s;
    }
  }
  return "an object";
}

// ---- Pointer --------------------------------------------------------------------------------

DisplayObject* Driver::targetAt(Point p) const { return stage_->hitTarget(p); }

namespace {
bool takesInputFor(const DisplayObject& object, const DisplayObject* target) {
  if (!target) return false;
  if (inSubtree(object, target)) return true;
  // A hit on a picture goes to its nearest interactive ancestor: that is the object taking it.
  // Anything else on the way up has its input switched off.
  if (!isAncestor(*target, object)) return false;
  // Everything from the object up to the target must be a picture. A picture inside a button thus
  // counts as tapped when the button takes the hit, but a clip whose parent takes it does not.
  for (const DisplayObject* o = &object; o != target; o = o->parent())
    if (o->kind() != DisplayObject::Kind::Picture) return false;
  return true;
}

// Why a hit on `object` went to its ancestor `target` instead.
std::string whyAncestorTakes(const DisplayObject& object, const DisplayObject& target, const Driver& d) {
  // Expects `target` to be an ancestor of `object`. The container's own mouseChildren is tried
  // first, then the nearest non-picture on the way up that refuses the pointer; if neither
  // explains it, nothing is added to the message.
  if (auto* c = target.asContainer(); c && !c->mouseChildren()) return " (its mouseChildren is off)";
  for (const DisplayObject* o = &object; o && o != &target; o = o->parent())
    if (o->kind() != DisplayObject::Kind::Picture && !o->takesPointer())
      return " (" + (o == &object ? std::string("its") : d.pathOf(*o) + "'s") + " mouseEnabled is off)";
  return "";
}
}  // namespace

Point Driver::tapPoint(std::string_view path) const {
  DisplayObject& object = get(path);
  // Visibility is tested up the whole chain first, so a hidden object is reported as hidden and
  // not as covered by whatever shows in its place.
  for (const DisplayObject* o = &object; o; o = o->parent()) {
    if (!o->visible())
      throw DriverError(std::string(path) + " is hidden" + (o == &object ? "" : " (" + pathOf(*o) + " is not visible)"));
  }
  Rect b = object.getBounds();
  if (b.empty()) throw DriverError(std::string(path) + " has nothing to hit (empty bounds, " + describe(&object) + ")");
  Rect r = onStage(b);
  if (r.empty())
    throw DriverError(std::string(path) + " is off the stage (bounds " + formatPoint({b.x, b.y}) + " size " +
                      formatNumber(b.width) + " x " + formatNumber(b.height) + ")");

  // The first point of its own that went elsewhere, to say why.
  const DisplayObject* other = nullptr;
  const Container* clipper = nullptr;
  // Optional and separate from `other`, because a miss where nothing at all takes the pointer has
  // a null target but must still be reported.
  std::optional<Point> missed;
  for (int grid : kGrids) {
    for (Point p : samplePoints(r, grid)) {
      // Points in the bounding box that fall outside the object's own shape say nothing about
      // cover, so they are skipped.
      if (!object.hitTestPoint(p, true)) continue;
      // Tested before asking for the hit target; otherwise a point scrolled out of view would be
      // blamed on whatever lies there.
      if (const Container* c = clippedBy(object, p)) {
        if (!clipper) clipper = c;
        continue;
      }
      DisplayObject* t = stage_->hitTarget(p);
      if (takesInputFor(object, t)) return p;
      if (!missed) {
        missed = p;
        other = t;
      }
    }
    // The fine grid is for objects so thin or sparse that the coarse one missed them. Once a point
    // of the object has been seen, covered or clipped, the search ends with that reason.
    if (missed || clipper) break;
  }
  if (!missed && clipper)
    throw DriverError(std::string(path) + " is scrolled out of view (outside the clip area of " + pathOf(*clipper) + ")");
  if (!missed)
    throw DriverError(std::string(path) + " has no opaque pixel or hit shape inside the stage to tap (" +
                      describe(&object) + ")");
  std::string at = " at " + formatPoint(*missed);
  if (!other)
    throw DriverError(std::string(path) + " does not take input" + at +
                      ": nothing there takes the pointer (mouseEnabled is off on it and its ancestors)");
  if (isAncestor(*other, object))
    throw DriverError(std::string(path) + " does not take input" + at + ": the pointer goes to " + pathOf(*other) +
                      whyAncestorTakes(object, *other, *this));
  throw DriverError(std::string(path) + " is covered" + at + " by " + pathOf(*other) + " (" + describe(other) + ")");
}

void Driver::move(Point p) {
  pointer_ = p;
  // Input is noted at the current time before the stage handles it, so the activity is already on
  // record when handlers run.
  lifecycle_->noteInput(now());
  stage_->pointerMove(p);
}

void Driver::press(Point p) {
  // The stage sees the pointer arrive before the button goes down, so roll-over handlers run
  // first. release() moves first in the same way.
  move(p);
  pressed_ = true;
  stage_->pointerDown(p);
}

void Driver::release(Point p) {
  move(p);
  pressed_ = false;
  stage_->pointerUp(p);
}

void Driver::release() { release(pointer_); }

void Driver::tap(Point p) {
  press(p);
  release(p);
}

void Driver::move(std::string_view path) { move(tapPoint(path)); }
void Driver::press(std::string_view path) { press(tapPoint(path)); }
// An object being dragged by hand can count as cover here, because tapPoint() knows nothing of it.
// drag() uses dropPoint(), which allows for it.
void Driver::release(std::string_view path) { release(tapPoint(path)); }
void Driver::tap(std::string_view path) { tap(tapPoint(path)); }

Point Driver::dropPoint(std::string_view to, const DisplayObject& dragged) const {
  DisplayObject& target = get(to);
  for (const DisplayObject* o = &target; o; o = o->parent())
    if (!o->visible()) throw DriverError("drop target " + std::string(to) + " is hidden");
  Rect r = onStage(target.getBounds());
  if (r.empty()) throw DriverError("drop target " + std::string(to) + " has no area on the stage");
  const DisplayObject* cover = nullptr;
  Point coverAt;
  for (int grid : kGrids) {
    for (Point p : samplePoints(r, grid)) {
      if (!target.hitTestPoint(p, true) || clippedBy(target, p)) continue;
      // Tested before the press, while the dragged object is still at its starting place. Bare
      // stage, the target's own subtree, its ancestors and the dragged object all count as free;
      // anything else is cover.
      const DisplayObject* t = stage_->hitTarget(p);
      // What is dragged will be under the pointer; the target need not take input itself.
      if (!t || inSubtree(target, t) || inSubtree(dragged, t) || isAncestor(*t, target)) return p;
      if (!cover) {
        cover = t;
        coverAt = p;
      }
    }
    if (cover) break;
  }
  if (!cover) throw DriverError("drop target " + std::string(to) + " has no opaque pixel or hit shape in view");
  throw DriverError("drop target " + std::string(to) + " is covered at " + formatPoint(coverAt) + " by " + pathOf(*cover));
}

void Driver::dragAlong(Point from, Point to) {
  press(from);
  // At least one move takes place even when dragSteps is 0 or negative, which also keeps the
  // division below valid. From (100, 100) to (180, 100) in 8 steps the pointer visits x = 110, 120
  // and so on up to 180.
  int steps = std::max(1, options_.dragSteps);
  for (int i = 1; i <= steps; ++i) {
    double f = static_cast<double>(i) / steps;
    move(Point{from.x + (to.x - from.x) * f, from.y + (to.y - from.y) * f});
  }
  release(to);
}

void Driver::drag(std::string_view from, std::string_view to) {
  DisplayObject& source = get(from);
  // Both points are found before anything is pressed, so a failure in either leaves no
  // half-finished drag on the stage.
  Point start = tapPoint(from);
  Point end = dropPoint(to, source);
  dragAlong(start, end);
}

// The end point is not checked for cover or for lying on the stage.
void Driver::drag(std::string_view from, Point to) { dragAlong(tapPoint(from), to); }

void Driver::leave() {
  lifecycle_->noteInput(now());
  stage_->pointerLeave();
  pointer_ = {-1, -1};
}

void Driver::type(std::string_view utf8) {
  // Without a focused field the text would have nowhere to go, so the step fails instead of
  // passing unnoticed.
  if (!stage_->focus()) throw DriverError("no text field has the focus (tap an input field first)");
  lifecycle_->noteInput(now());
  stage_->textInput(utf8);
}

void Driver::key(std::string_view name) {
  static const std::pair<std::string_view, stage::Key> keys[] = {
      {"enter", stage::Key::Enter}, {"return", stage::Key::Enter}, {"backspace", stage::Key::Backspace},
      {"delete", stage::Key::Delete}, {"left", stage::Key::Left},  {"right", stage::Key::Right},
      {"home", stage::Key::Home},    {"end", stage::Key::End},     {"escape", stage::Key::Escape},
  };
  for (auto& [n, k] : keys) {
    if (n == name) {
      key(k);
      return;
    }
  }
  std::string known;
  for (auto& [n, k] : keys) known += (known.empty() ? "" : ", ") + std::string(n);
  throw DriverError("unknown key \"" + std::string(name) + "\" (keys: " + known + ")");
}

void Driver::key(stage::Key k) {
  lifecycle_->noteInput(now());
  stage_->keyDown(k);
}

// ---- Time -----------------------------------------------------------------------------------

void Driver::advance(std::int64_t ms) {
  if (ms < 0) throw DriverError("cannot go back in time (" + std::to_string(ms) + " ms)");
  std::int64_t target = now() + ms;
  // Stop at the inactivity deadline so the notification comes at its moment.
  while (now() < target) {
    std::int64_t until = target;
    // Only a deadline still ahead shortens the step; one already reached would give a step of zero
    // length. With now at 0, a deadline at 600 and advance(1000), the stage runs to 600, the
    // lifecycle updates, and the remaining 400 follow.
    if (auto due = lifecycle_->inactivityDeadline(); due && *due > now() && *due < until) until = *due;
    std::int64_t before = now();
    stage_->advance(until - before);
    lifecycle_->update(now());
    // Guards against looping forever if the stage's clock stands still.
    if (now() <= before) throw DriverError("the stage clock did not move past " + std::to_string(before) + " ms");
  }
  // Needed for advance(0), where the loop does not run at all.
  lifecycle_->update(now());
}

void Driver::frames(int n) {
  if (n < 0) throw DriverError("cannot go back in time (" + std::to_string(n) + " frames)");
  // The tick at or before now, then n ticks on: frames stay on the stage's tick grid.
  std::int64_t tick = now() * stage::Stage::kFrameRate / 1000;
  while (stage::Stage::tickTime(tick + 1) <= now()) ++tick;
  while (tick > 0 && stage::Stage::tickTime(tick) > now()) --tick;
  // At 50 ms the current tick is 1 (33 ms), so frames(2) aims at tick 3 (100 ms) and advances 50.
  // The correction above matters at 33 ms: 33 * 30 / 1000 rounds down to 0, though tick 1 has
  // already run.
  advance(stage::Stage::tickTime(tick + n) - now());
}

std::int64_t Driver::now() const { return stage_->now(); }

// ---- Reading --------------------------------------------------------------------------------

int Driver::currentFrame(std::string_view path) const { return clip(path).currentFrame(); }
std::string Driver::currentLabel(std::string_view path) const { return std::string(clip(path).currentLabel()); }
int Driver::totalFrames(std::string_view path) const { return clip(path).totalFrames(); }

bool Driver::visible(std::string_view path) const {
  for (const DisplayObject* o = &get(path); o; o = o->parent())
    if (!o->visible()) return false;
  return true;
}

// Relative to the parent, so moving an ancestor does not change it; bounds() gives the place on
// the stage.
double Driver::x(std::string_view path) const { return get(path).x(); }
double Driver::y(std::string_view path) const { return get(path).y(); }
Rect Driver::bounds(std::string_view path) const { return get(path).getBounds(); }

std::string Driver::text(std::string_view path) const {
  const DisplayObject& o = get(path);
  if (const stage::TextField* t = asText(o)) return t->text();
  throw DriverError(std::string(path) + " is not a text field (" + describe(&o) + ")");
}

int Driver::soundCount(std::string_view name) const {
  return static_cast<int>(std::count_if(sound_->played.begin(), sound_->played.end(),
                                        [&](const auto& s) { return s.name == name; }));
}

// ---- Pictures -------------------------------------------------------------------------------

stage::Image Driver::render(int width, int height) {
  if (width <= 0) width = options_.shotWidth;
  if (height <= 0) height = options_.shotHeight;
  // One renderer serves all pictures and is resized only when the requested size differs from the
  // last one.
  if (!renderer_) {
    renderer_ = std::make_unique<stage::SoftwareRenderer>(width, height);
  } else if (renderer_->width() != width || renderer_->height() != height) {
    renderer_->resize(width, height);
  }
  stage_->collectRemoved();
  renderer_->render(stage_->buildDrawList());
  return renderer_->snapshot();
}

fs::path Driver::shot(const fs::path& file, int width, int height) {
  // An absolute file ignores shotDir. Missing folders are created next, and if that fails the
  // error surfaces when the PNG is written.
  fs::path out = file.is_absolute() || options_.shotDir.empty() ? file : options_.shotDir / file;
  std::error_code ec;
  if (out.has_parent_path()) fs::create_directories(out.parent_path(), ec);
  stage::Image image = render(width, height);
  std::string error;
  if (!stage::writePng(image, out.string(), &error)) throw DriverError("cannot write " + out.string() + ": " + error);
  return out;
}

std::uint32_t Driver::pixel(Point p) {
  stage::Image image = render();
  // Stage units are scaled to picture pixels: (400, 240) in a 1600 x 960 picture is pixel (800,
  // 480), at index 480 * 1600 + 800 = 768800. floor matters just left of the stage, where -0.1
  // must become -1 and be refused; a plain cast would give 0. x = 800 maps to 1600 and is refused
  // too.
  int px = static_cast<int>(std::floor(p.x * image.width / stage::Stage::kWidth));
  int py = static_cast<int>(std::floor(p.y * image.height / stage::Stage::kHeight));
  if (px < 0 || py < 0 || px >= image.width || py >= image.height)
    throw DriverError("point " + formatPoint(p) + " is off the stage");
  return image.pixels[static_cast<std::size_t>(py) * static_cast<std::size_t>(image.width) + static_cast<std::size_t>(px)];
}

}  // namespace mv::testing
