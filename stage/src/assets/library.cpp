/*
 * Builds a library of named symbols, pictures and sounds from a pack, then serves lookups and
 * decodes pictures on demand. The factories all end in fromPack, which checks the manifest against
 * the pack, parses the clips into one symbol set and hands the library out only if no fault was
 * found. Decoded pictures are tracked by weak pointers in cache_, so the cache alone keeps no
 * image alive. The RetainedPictures instance, shared by every library, is told of each picture
 * used.
 */
#include "mv/stage/library.hpp"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <fstream>
#include <iterator>
#include <optional>

#include "retained_pictures.hpp"

namespace mv::stage {

using nlohmann::json;

namespace {

// A relative path of plain segments, so a manifest cannot reach outside its folder.
bool safeEntryName(const std::string& name) {
  // Backslashes are refused outright because the loop below splits on '/' alone, while some
  // platforms also treat '\' as a separator.
  if (name.empty() || name.front() == '/' || name.find('\\') != std::string::npos) return false;
  std::size_t start = 0;
  // The bound is <= so that a trailing slash still gives a last, empty segment: for "a/" the
  // second round starts at 2, equal to the size, and is refused. For "a/b" the start moves to 4,
  // past the size of 3, and the loop ends.
  while (start <= name.size()) {
    std::size_t end = name.find('/', start);
    if (end == std::string::npos) end = name.size();
    std::string_view seg(name.data() + start, end - start);
    if (seg.empty() || seg == "." || seg == "..") return false;
    start = end + 1;
  }
  return true;
}

}  // namespace

// touch() gave the retained list this object's address, so the list must let go of it before
// another library can be allocated at the same place.
Library::~Library() { detail::RetainedPictures::instance().forget(this); }

// Joins the pack's origin and the place inside it with a colon, so origin "a.pack" and where "x"
// read "a.pack:x". An empty where leaves the origin alone.
AssetError Library::fault(std::string where, std::string symbol, std::string what) const {
  return AssetError{pack_.origin() + (where.empty() ? "" : ":" + where), std::move(symbol), std::move(what)};
}

AssetResult<std::shared_ptr<Library>> Library::fromPackFile(const std::filesystem::path& path) {
  auto pack = Pack::readFile(path);
  if (!pack) return pack.error();
  return fromPack(std::move(*pack));
}

AssetResult<std::shared_ptr<Library>> Library::fromPack(Pack pack) {
  std::shared_ptr<Library> lib(new Library(std::move(pack)));
  const std::string manifestName(kManifestEntry);
  auto bad = [&](std::string what) { return lib->fault(manifestName, "", std::move(what)); };
  // An absent manifest and an empty one both give an empty span here. The contains() test below
  // tells them apart, and an empty one then fails as bad JSON.
  auto raw = lib->pack_.entry(kManifestEntry);
  if (!lib->pack_.contains(kManifestEntry)) return lib->fault("", "", "no " + manifestName);

  json m;
  try {
    m = json::parse(raw.begin(), raw.end());
  } catch (const json::exception& e) {
    return bad(std::string("bad JSON: ") + e.what());
  }
  // This second try catches the type errors that the json getters throw on a manifest that parsed
  // but has an unexpected shape.
  try {
    if (!m.is_object()) return bad("the manifest must be an object");
    // contains() comes before each [] because m is not const, and [] on an absent key would insert
    // a null.
    if (!m.contains("format") || m["format"] != 1) return bad("unsupported manifest format");
    if (!m.contains("library") || !m["library"].is_string()) return bad("no library name");
    lib->name_ = m["library"].get<std::string>();

    // The entry a manifest field names, or "" when it is not a name of this pack.
    auto needEntry = [&](const json& file) -> std::string {
      // "" cannot be mistaken for a real entry, since Pack::index refuses names of length zero.
      if (!file.is_string()) return {};
      std::string f = file.get<std::string>();
      return lib->pack_.contains(f) ? f : std::string();
    };

    if (m.contains("pictures")) {
      const json& ps = m["pictures"];
      if (!ps.is_object()) return bad("pictures must be an object");
      for (auto it = ps.begin(); it != ps.end(); ++it) {
        const json& p = it.value();
        if (!p.is_object() || !p.contains("width") || !p.contains("height") || !p["width"].is_number() ||
            !p["height"].is_number() || !p.contains("file"))
          return bad("picture '" + it.key() + "' needs file, width and height");
        PictureDef def;
        def.name = it.key();
        def.file = needEntry(p["file"]);
        if (def.file.empty()) return bad("picture '" + it.key() + "': its file is not in the pack");
        def.width = p["width"].get<double>();
        def.height = p["height"].get<double>();
        if (!std::isfinite(def.width) || !std::isfinite(def.height) || def.width <= 0 || def.height <= 0)
          return bad("picture '" + it.key() + "': bad size");
        // x and y are optional and independent: a field that is left out keeps the default of
        // Point{}.
        Point origin;
        for (auto [key, value] : {std::pair{"x", &origin.x}, std::pair{"y", &origin.y}}) {
          if (!p.contains(key)) continue;
          if (!p[key].is_number() || !std::isfinite(p[key].get<double>()))
            return bad("picture '" + it.key() + "': bad origin");
          *value = p[key].get<double>();
        }
        // Only an origin that differs from the default is stored. pictureOrigin() returns Point{}
        // for names it does not find, so both cases read back the same.
        if (origin != Point{}) lib->origins_.emplace(def.name, origin);
        lib->pictures_.emplace(def.name, def);
      }
    }
    if (m.contains("sounds")) {
      const json& ss = m["sounds"];
      if (!ss.is_object()) return bad("sounds must be an object");
      for (auto it = ss.begin(); it != ss.end(); ++it) {
        SoundDef def{it.key(), needEntry(it.value())};
        if (def.file.empty()) return bad("sound '" + it.key() + "': its file is not in the pack");
        lib->sounds_.emplace(def.name, def);
      }
    }

    // One set collects the symbols of the texts and of all clip files, so that references can be
    // checked across files.
    SymbolSet set;
    std::vector<AssetError> faults;
    if (m.contains("texts")) {
      const json& ts = m["texts"];
      if (!ts.is_array()) return bad("texts must be an array of keys");
      for (const json& t : ts) {
        if (!t.is_string() || t.get<std::string>().empty()) return bad("a text key must be a string");
        std::string key = t.get<std::string>();
        // Texts are handled after pictures because each key needs a picture in every language. One
        // language without its picture fails the whole load.
        for (auto lang : kLanguageNames)
          if (!lib->pictures_.contains(languageTextPictureName(key, lang)))
            return bad("text '" + key + "' has no picture for " + std::string(lang));
        addLanguageText(key, lib->pack_.origin() + ":" + manifestName, set);
        lib->textKeys_.push_back(key);
      }
    }
    if (m.contains("clips")) {
      const json& cs = m["clips"];
      if (!cs.is_array()) return bad("clips must be an array of entries");
      for (const json& c : cs) {
        std::string file = needEntry(c);
        if (file.empty()) return bad("clip file " + c.dump() + " is not in the pack");
        auto text = lib->pack_.entry(file);
        parseClipFile(std::string_view(reinterpret_cast<const char*>(text.data()), text.size()),
                      lib->pack_.origin() + ":" + file, set, faults);
        // The parser appends to faults instead of returning an error, so the list is tested after
        // each file and loading stops at the first bad one.
        if (!faults.empty()) return faults.front();
      }
    }
    // References are checked once every clip file is in the set, so a clip may use a symbol that a
    // later file defines.
    checkReferences(set, [&](std::string_view n) { return lib->pictures_.contains(n); }, faults);
    if (!faults.empty()) return faults.front();
    lib->symbols_ = std::move(set.symbols);
  } catch (const json::exception& e) {
    return bad(e.what());
  }
  return lib;
}

// The pack views the registered bytes without copying them, so the library depends on the module
// that registered them staying loaded.
AssetResult<std::shared_ptr<Library>> Library::fromEmbedded(std::string_view library) {
  std::string origin = "embedded:" + std::string(library);
  auto bytes = embeddedPack(library);
  if (bytes.empty()) return AssetError{origin, "", "no such pack is embedded in a loaded module"};
  auto pack = Pack::view(bytes, origin);
  if (!pack) return pack.error();
  return fromPack(std::move(*pack));
}

// Gathers the files the manifest names, packs them in memory and goes through Pack::parse and
// fromPack, so a folder meets the same checks as a pack file. Fields of the wrong shape are
// skipped while gathering and left for fromPack to report.
AssetResult<std::shared_ptr<Library>> Library::fromFolder(const std::filesystem::path& folder) {
  auto read = [](const std::filesystem::path& p, std::vector<std::uint8_t>& out) {
    std::ifstream in(p, std::ios::binary);
    if (!in) return false;
    out.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return !in.bad();
  };
  std::vector<std::pair<std::string, std::vector<std::uint8_t>>> entries;
  std::vector<std::uint8_t> manifest;
  auto manifestPath = folder / kManifestEntry;
  if (!read(manifestPath, manifest)) return AssetError{manifestPath.string(), "", "cannot read"};
  // The last argument turns exceptions off, so a syntax error comes back as a discarded value.
  json m = json::parse(manifest.begin(), manifest.end(), nullptr, false);
  if (m.is_discarded() || !m.is_object()) return AssetError{manifestPath.string(), "", "bad JSON"};
  std::vector<std::string> files;
  auto add = [&](const json& f) {
    if (f.is_string()) files.push_back(f.get<std::string>());
  };
  if (m.contains("clips") && m["clips"].is_array())
    for (const json& c : m["clips"]) add(c);
  if (m.contains("pictures") && m["pictures"].is_object())
    for (const json& p : m["pictures"])
      if (p.is_object() && p.contains("file")) add(p["file"]);
  if (m.contains("sounds") && m["sounds"].is_object())
    for (const json& s : m["sounds"]) add(s);
  // Two fields may name the same file, and Pack::index refuses an entry that appears twice, so
  // repeated names are dropped first.
  std::sort(files.begin(), files.end());
  files.erase(std::unique(files.begin(), files.end()), files.end());
  entries.emplace_back(std::string(kManifestEntry), std::move(manifest));
  for (const auto& f : files) {
    // This must run before the join below: an absolute name would replace the folder in folder /
    // f, and ".." would climb out of it.
    if (!safeEntryName(f)) return AssetError{manifestPath.string(), "", "file '" + f + "' leaves the folder"};
    std::vector<std::uint8_t> data;
    if (!read(folder / f, data)) return AssetError{(folder / f).string(), "", "cannot read"};
    entries.emplace_back(f, std::move(data));
  }
  auto pack = Pack::parse(writePack(entries), folder.string());
  if (!pack) return pack.error();
  return fromPack(std::move(*pack));
}

// Returns null for an unknown name. The pointer leads into this library, so the caller must keep
// the library alive while using it.
const SymbolDef* Library::symbol(std::string_view name) const {
  auto it = symbols_.find(name);
  return it == symbols_.end() ? nullptr : &it->second;
}

const PictureDef* Library::pictureDef(std::string_view name) const {
  auto it = pictures_.find(name);
  return it == pictures_.end() ? nullptr : &it->second;
}

Point Library::pictureOrigin(std::string_view name) const {
  auto it = origins_.find(name);
  return it == origins_.end() ? Point{} : it->second;
}

// The span points into the pack's bytes and is valid only as long as they are. It is empty both
// for an unknown name and for a sound file of zero length.
std::span<const std::uint8_t> Library::sound(std::string_view name) const {
  auto it = sounds_.find(name);
  return it == sounds_.end() ? std::span<const std::uint8_t>() : pack_.entry(it->second.file);
}

// Only reads members and leaves cache_ and decodes_ to the callers, which lets prefetch() run it
// on several pictures at once.
AssetResult<ImagePtr> Library::decode(std::string_view name, const PictureDef& def) const {
  Point origin = pictureOrigin(name);
  return decodePicture(pack_.entry(def.file), 2.0, pack_.origin() + ":" + def.file, origin.x, origin.y);
}

void Library::remember(std::string_view name, const ImagePtr& image) const {
  auto it = cache_.find(name);
  // Looking up first avoids building a std::string for a name already filed. An expired entry is
  // overwritten in place.
  if (it == cache_.end()) it = cache_.emplace(std::string(name), image).first;
  else it->second = image;
  detail::RetainedPictures::instance().touch(this, image);
}

AssetResult<ImagePtr> Library::loadPicture(std::string_view name) const {
  const PictureDef* def = pictureDef(name);
  if (!def) return fault("", "", "no picture '" + std::string(name) + "'");
  // lock() tests and takes ownership in one step, so the image cannot vanish between the two. If
  // every owner has let go, control falls through to a new decode.
  if (auto it = cache_.find(name); it != cache_.end())
    if (ImagePtr img = it->second.lock()) {
      detail::RetainedPictures::instance().touch(this, img);
      return img;
    }
  // Counts attempts, including failed ones. A failure is not cached, so asking again for the same
  // broken picture decodes it again.
  ++decodes_;
  auto decoded = decode(name, *def);
  if (!decoded) return decoded.error();
  remember(name, *decoded);
  return decoded;
}

// Decodes several pictures at once and returns just those newly decoded. Names that are unknown,
// already alive or fail to decode are left out without an error, and loadPicture() gives the
// reason for a failure. Holding the returned vector keeps the new images alive.
std::vector<ImagePtr> Library::prefetch(const std::vector<std::string_view>& names) const {
  struct Job {
    // Borrowed from the caller's names, which outlive the job list.
    std::string_view name;
    const PictureDef* def;
    std::optional<AssetResult<ImagePtr>> result;
  };
  std::vector<Job> jobs;
  for (std::string_view name : names) {
    const PictureDef* def = pictureDef(name);
    if (!def) continue;
    if (auto it = cache_.find(name); it != cache_.end() && !it->second.expired()) continue;
    // A repeated name gets one job: a, b, a gives two.
    if (std::any_of(jobs.begin(), jobs.end(), [&](const Job& j) { return j.name == name; })) continue;
    jobs.push_back({name, def, std::nullopt});
  }
  std::vector<ImagePtr> held;
  if (jobs.empty()) return held;
  // Each call writes only its own slot, and jobs no longer changes size, so the slots need no
  // lock.
  detail::decodeInParallel(jobs.size(), [&](std::size_t i) { jobs[i].result = decode(jobs[i].name, *jobs[i].def); });
  // Filed in request order, so the recent list comes out as if they were asked for one by one.
  for (Job& j : jobs) {
    ++decodes_;
    // The first test asks whether the job left a result, the second whether that result is an
    // image or an error.
    if (j.result && *j.result) {
      remember(j.name, **j.result);
      held.push_back(**j.result);
    }
  }
  return held;
}

// The budget is static and covers the pictures of all libraries together, not those of one.
void Library::setRetainBudget(std::size_t bytes) { detail::RetainedPictures::instance().setBudget(bytes); }
std::size_t Library::retainBudget() { return detail::RetainedPictures::instance().budget(); }
std::size_t Library::retainedBytes() { return detail::RetainedPictures::instance().bytes(); }

// Null covers both an unknown name and a failed decode. Use loadPicture() when the reason matters.
ImagePtr Library::picture(std::string_view name) const {
  auto r = loadPicture(name);
  return r ? *r : nullptr;
}

std::vector<std::string> Library::symbolNames() const {
  std::vector<std::string> v;
  for (const auto& [n, s] : symbols_) v.push_back(n);
  return v;
}
std::vector<std::string> Library::pictureNames() const {
  std::vector<std::string> v;
  for (const auto& [n, s] : pictures_) v.push_back(n);
  return v;
}
std::vector<std::string> Library::soundNames() const {
  std::vector<std::string> v;
  for (const auto& [n, s] : sounds_) v.push_back(n);
  return v;
}

}  // namespace mv::stage
