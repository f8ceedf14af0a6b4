// Asset packs and the clip format: every baked library loads whole, the loader's faults name the
// file, symbol and problem, and hostile packs are errors rather than crashes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <random>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "mv/stage/library.hpp"
#include "mv/stage/pack.hpp"

namespace fs = std::filesystem;
using namespace mv::stage;

namespace {

using Entries = std::vector<std::pair<std::string, std::vector<std::uint8_t>>>;

// Copies exactly the characters in the view, so no terminating zero ends up in a pack entry.
std::vector<std::uint8_t> bytesOf(std::string_view s) { return {s.begin(), s.end()}; }

// Reads one pack path per line and skips blank lines. A list that cannot be opened gives an empty
// vector, and a loop over it would pass without checking a single pack; the assertion that "demo"
// is present catches that case.
std::vector<fs::path> bakedPacks() {
  std::vector<fs::path> packs;
  std::ifstream list(MV_PACK_LIST);
  for (std::string line; std::getline(list, line);)
    if (!line.empty()) packs.emplace_back(line);
  return packs;
}

// A 1x1 opaque PNG, so test libraries have a picture to refer to.
std::vector<std::uint8_t> tinyPng() {
  // One signal-red pixel (#c0392b), opaque.
  static const std::uint8_t png[] = {
      0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a, 0x00, 0x00, 0x00, 0x0d, 0x49, 0x48, 0x44, 0x52,
      0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00, 0x01, 0x08, 0x06, 0x00, 0x00, 0x00, 0x1f, 0x15, 0xc4,
      0x89, 0x00, 0x00, 0x00, 0x0d, 0x49, 0x44, 0x41, 0x54, 0x78, 0x9c, 0x63, 0x38, 0x60, 0xa9, 0xfd,
      0x1f, 0x00, 0x05, 0x05, 0x02, 0x24, 0x58, 0xaf, 0x3e, 0xa5, 0x00, 0x00, 0x00, 0x00, 0x49, 0x45,
      0x4e, 0x44, 0xae, 0x42, 0x60, 0x82};
  return {png, png + sizeof png};
}

// A library with one picture ("lamp") and the given clip files.
Entries smallLibrary(const std::vector<std::pair<std::string, std::string>>& clips,
                     std::vector<std::uint8_t> png = tinyPng()) {
  // The first name gets only an opening quote, later ones a comma as well, so two clips give
  // "a","b" and no clips give an empty list. Names go in without escaping and must hold no quotes
  // or backslashes.
  std::string list;
  for (const auto& [name, text] : clips) list += (list.empty() ? "\"" : ",\"") + name + "\"";
  std::string manifest = R"({"format":1,"library":"t","clips":[)" + list +
                         R"(],"pictures":{"lamp":{"file":"art/lamp.png","width":0.5,"height":0.5}},)"
                         R"("texts":[],"sounds":{}})";
  // Entry names must match the paths in the manifest exactly, since the loader finds files by
  // them. The lamp's size of 0.5 units fits its single pixel at a scale of 2.
  Entries e{{"library.json", bytesOf(manifest)}, {"art/lamp.png", std::move(png)}};
  for (const auto& [name, text] : clips) e.emplace_back(name, bytesOf(text));
  return e;
}

// Runs the whole path in memory: entries are written as a pack, parsed, then loaded as a library.
// A parse error is passed on unchanged, so callers check one result for both stages. The origin
// becomes the first part of the error's location, as in "t.pack:clips/bad.json".
AssetResult<std::shared_ptr<Library>> load(const Entries& e, std::string origin = "t.pack") {
  auto pack = Pack::parse(writePack(e), std::move(origin));
  if (!pack) return pack.error();
  return Library::fromPack(std::move(*pack));
}

// Loads a library with one clip file and returns one of its symbols. The static pointer keeps that
// library alive so the reference stays valid after the return, but only until the next call
// replaces it. If loading fails, a test failure is recorded and an empty definition is returned; a
// name that is not in the library gives the empty definition too, without a failure of its own.
const SymbolDef& onlySymbol(const std::string& json, const std::string& name = "A") {
  static std::shared_ptr<Library> keep;
  auto lib = load(smallLibrary({{"clips/a.json", json}}));
  if (!lib) ADD_FAILURE() << lib.error().message();
  keep = lib ? *lib : nullptr;
  static SymbolDef empty;
  const SymbolDef* s = keep ? keep->symbol(name) : nullptr;
  return s ? *s : empty;
}

}  // namespace

// ---- Every baked library ----

TEST(assets_Libraries, EveryLibraryUnderAssetsHasABakedPack) {
  std::set<std::string> baked;
  // Packs are matched to asset folders by name: "demo.pack" has the stem "demo" and stands for the
  // folder "demo".
  for (const auto& p : bakedPacks()) baked.insert(p.stem().string());
  ASSERT_TRUE(baked.contains("demo"));
  // A folder is a library once it holds any asset source.
  auto holds = [](const fs::path& dir, const char* sub, const char* ext) {
    // The error code makes a missing subfolder an ordinary "no" instead of an exception, as a
    // library need not have all kinds of source.
    std::error_code ec;
    if (!fs::is_directory(dir / sub, ec)) return false;
    // Looks only at files directly in the subfolder, as this iterator does not descend.
    for (const auto& f : fs::directory_iterator(dir / sub, ec))
      if (f.path().extension() == ext) return true;
    return false;
  };
  for (const auto& dir : fs::directory_iterator(MV_ASSETS_DIR)) {
    const fs::path& d = dir.path();
    if (!dir.is_directory()) continue;
    if (holds(d, "art", ".svg") || holds(d, "clips", ".json") || holds(d, "sounds", ".wav") ||
        fs::exists(d / "texts.json")) {
      EXPECT_TRUE(baked.contains(d.filename().string())) << d;
    }
  }
}

TEST(assets_Libraries, EveryPackLoadsAndEveryReferenceResolves) {
  for (const auto& path : bakedPacks()) {
    SCOPED_TRACE(path.string());
    auto lib = Library::fromPackFile(path);
    ASSERT_TRUE(lib) << lib.error().message();
    // The name in the manifest and the file name of the pack must agree, because packs are looked
    // up by file name elsewhere in these tests.
    EXPECT_EQ((*lib)->name(), path.stem().string());
    for (const auto& name : (*lib)->symbolNames()) {
      const SymbolDef* s = (*lib)->symbol(name);
      ASSERT_NE(s, nullptr);
      for (const auto& layer : s->layers)
        for (const auto& p : layer.placements) {
          EXPECT_GE(p.firstFrame, 1) << name;
          EXPECT_LE(p.lastFrame, s->frames) << name;
          // An assertion that stops the test, because front() on an empty list of keys is
          // undefined.
          ASSERT_FALSE(p.keys.empty()) << name;
          // With a key on the first frame of the span, each frame in the span has a key at or
          // before it to take its values from.
          EXPECT_EQ(p.keys.front().frame, p.firstFrame) << name;
          if (p.kind == PlacementKind::Symbol) {
            EXPECT_NE((*lib)->symbol(p.ref), nullptr) << name << " -> " << p.ref;
          }
          if (p.kind == PlacementKind::Picture) {
            EXPECT_NE((*lib)->pictureDef(p.ref), nullptr) << name << " -> " << p.ref;
          }
        }
    }
    for (const auto& name : (*lib)->pictureNames()) {
      // loadPicture() is used here instead of picture() because it returns the reason for a
      // failure, where picture() gives only null.
      auto img = (*lib)->loadPicture(name);
      ASSERT_TRUE(img) << img.error().message();
      const PictureDef* def = (*lib)->pictureDef(name);
      auto bytes = (*lib)->pack().entry(def->file);
      // The size is tested first so that a very short entry is not read past its end. Baked packs
      // hold this form, while the small libraries built in these tests carry plain PNG data; the
      // loader accepts both.
      EXPECT_TRUE(bytes.size() >= 4 && std::memcmp(bytes.data(), "MVPX", 4) == 0) << name << " is in the baked form";
      EXPECT_EQ((*img)->scale, 2.0);
      // Pictures are baked at two pixels per unit. The tolerance leaves room for fractional sizes:
      // a width of 10.3 asks for 20.6 pixels, so 20 and 21 pass and 22 does not.
      EXPECT_NEAR((*img)->width, def->width * 2, 1.0) << name;
      EXPECT_NEAR((*img)->height, def->height * 2, 1.0) << name;
    }
    for (const auto& name : (*lib)->soundNames()) {
      auto wav = (*lib)->sound(name);
      // A plain PCM WAV header takes 44 bytes, so anything shorter cannot hold a sound. The
      // assertion also guards the four-byte comparison that follows.
      ASSERT_GE(wav.size(), 44u) << name;
      EXPECT_EQ(std::memcmp(wav.data(), "RIFF", 4), 0) << name;
    }
  }
}

TEST(assets_Libraries, LanguageTextsHaveTwentyLabelledFramesInLanguageOrder) {
  auto lib = Library::fromPackFile(fs::path(MV_PACK_DIR) / "demo.pack");
  ASSERT_TRUE(lib) << lib.error().message();
  ASSERT_FALSE((*lib)->textKeys().empty());
  for (const auto& key : (*lib)->textKeys()) {
    const SymbolDef* s = (*lib)->symbol("text." + key);
    ASSERT_NE(s, nullptr) << key;
    // These three assertions stop the test before the loop indexes the layer and its placements by
    // frame number.
    ASSERT_EQ(s->frames, 20);
    ASSERT_EQ(s->layers.size(), 1u);
    ASSERT_EQ(s->layers[0].placements.size(), 20u);
    std::set<std::pair<int, int>> sizes;
    for (int f = 1; f <= 20; ++f) {
      // Frames count from 1 and the name array from 0, so frame 1 takes element 0, "english".
      auto lang = std::string(kLanguageNames[static_cast<std::size_t>(f - 1)]);
      EXPECT_EQ(s->labels.at(f), lang);
      const PlacementDef& p = s->layers[0].placements[static_cast<std::size_t>(f - 1)];
      EXPECT_EQ(p.firstFrame, f);
      EXPECT_EQ(p.lastFrame, f);
      EXPECT_EQ(p.ref, "text." + key + "." + lang);
      auto img = (*lib)->picture(p.ref);
      ASSERT_NE(img, nullptr) << p.ref;
      // Collects the distinct sizes. If all 20 pictures have the same width and height, the set
      // ends with a single element.
      sizes.insert({img->width, img->height});
      // Something was drawn: a blank picture means a missing font or an empty text.
      EXPECT_TRUE(std::any_of(img->pixels.begin(), img->pixels.end(), [](std::uint32_t px) { return px >> 24; }))
          << p.ref;
    }
    EXPECT_EQ(sizes.size(), 1u) << key << ": every language shares one box";
    EXPECT_EQ(s->stops.size(), 20u) << "a language text stays on the frame it is sent to";
  }
  // A language's frame is its position in this array plus one, so "Chinesesimplified" is frame 18
  // and "dutch" frame 20. Reordering the array would make a frame number show a different
  // language.
  EXPECT_EQ(kLanguageNames[0], "english");
  EXPECT_EQ(kLanguageNames[17], "Chinesesimplified");
  EXPECT_EQ(kLanguageNames[19], "dutch");
}

// Every language's text lies inside its box on one line more or less than the box holds: the
// baker shrinks the text where a language needs more room, so the widest language is checked too.
TEST(assets_Libraries, EveryLanguageTextFitsItsBox) {
  int checked = 0;
  for (const fs::path& file : bakedPacks()) {
    auto pack = Pack::readFile(file);
    ASSERT_TRUE(pack) << pack.error().message();
    auto raw = pack->entry("library.json");
    // The last argument turns exceptions off: broken JSON becomes a discarded value, which fails
    // the is_object() check below with the file's name.
    auto manifest = nlohmann::json::parse(raw.begin(), raw.end(), nullptr, false);
    ASSERT_TRUE(manifest.is_object()) << file;
    for (const auto& [name, picture] : manifest["pictures"].items()) {
      // Only pictures with a "fit" record carry the measurements compared below.
      if (!picture.contains("fit")) continue;
      const auto& fit = picture["fit"];
      ++checked;
      // A box width of 0 means there is no width to compare with. The margin of 0.01 absorbs
      // rounding: a box of 100 accepts 100.005 but not 100.02.
      if (fit["box"].get<double>() > 0) {
        EXPECT_LE(fit["textWidth"].get<double>(), fit["box"].get<double>() + 0.01) << file.filename() << " " << name;
      }
      // Likewise, a maximum of 0 lines skips the line check.
      if (fit["maxLines"].get<int>() > 0) {
        EXPECT_LE(fit["lines"].get<int>(), fit["maxLines"].get<int>()) << file.filename() << " " << name;
      }
    }
  }
  // Without this the test would also pass if no picture had a "fit" record at all.
  EXPECT_GT(checked, 0);
}

TEST(assets_Libraries, DemoCarriesTheFixtureSymbols) {
  auto lib = Library::fromPackFile(fs::path(MV_PACK_DIR) / "demo.pack");
  ASSERT_TRUE(lib) << lib.error().message();
  const SymbolDef* root = (*lib)->symbol("DemoRoot");
  ASSERT_NE(root, nullptr);
  // at() throws if the frame has no label, and the test framework reports that as a failure of
  // this test.
  EXPECT_EQ(root->labels.at(1), "room");
  EXPECT_EQ(root->labels.at(2), "note");
  const SymbolDef* door = (*lib)->symbol("Door");
  ASSERT_NE(door, nullptr);
  EXPECT_EQ(door->frames, 10);
  EXPECT_EQ(door->stops, (std::vector<int>{1, 10}));
  EXPECT_EQ((*lib)->symbol("Key")->className, "DemoKey");
  EXPECT_FALSE((*lib)->sound("click").empty());
  // The key is drawn around its centre: its registration point sits mid-picture.
  auto key = (*lib)->picture("key");
  ASSERT_NE(key, nullptr);
  EXPECT_EQ(key->originX, -36);
  EXPECT_EQ(key->originY, -18);
  // The origin asked for by name must agree with the one carried by the decoded image.
  EXPECT_EQ((*lib)->pictureOrigin("key"), (Point{-36, -18}));
  EXPECT_EQ((*lib)->picture("door")->originX, 0);
  // The lamp has see-through gaps for pixel hit tests.
  auto lamp = (*lib)->picture("lamp");
  ASSERT_NE(lamp, nullptr);
  // Coordinates are pixels of the decoded image: the first point is near the lower left corner and
  // must be fully transparent, the second is the centre and must be opaque.
  EXPECT_EQ(lamp->alphaAt(4, lamp->height - 4), 0);
  EXPECT_EQ(lamp->alphaAt(lamp->width / 2, lamp->height / 2), 255);
}

TEST(assets_Libraries, TheDimmingOverlayIsOneColourAndStillCatchesTaps) {
  auto lib = Library::fromPackFile(fs::path(MV_PACK_DIR) / "hub.pack");
  ASSERT_TRUE(lib) << lib.error().message();
  ImagePtr dim = (*lib)->picture("overlay-dim");
  ASSERT_NE(dim, nullptr);
  // A picture of a single colour is held as that colour with no pixel array, so alphaAt() has to
  // answer from the colour instead of indexing the empty pixels.
  ASSERT_TRUE(dim->uniform.has_value());
  EXPECT_TRUE(dim->pixels.empty());
  EXPECT_EQ(dim->width, 1600);
  // Partly transparent on purpose of the check: above 0 a pixel hit test still finds the overlay,
  // below 255 the scene under it stays visible.
  EXPECT_GT(dim->alphaAt(800, 480), 0);
  EXPECT_LT(dim->alphaAt(800, 480), 255);
}

TEST(assets_Libraries, EmbeddedPackMatchesTheBakedFile) {
  auto embedded = embeddedPack("demo");
  ASSERT_FALSE(embedded.empty());
  std::ifstream in(fs::path(MV_PACK_DIR) / "demo.pack", std::ios::binary);
  std::vector<std::uint8_t> file((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // The sizes must match before the comparison below, because std::equal with three iterators
  // reads as many bytes from the file as the embedded pack has.
  ASSERT_EQ(embedded.size(), file.size());
  EXPECT_TRUE(std::equal(embedded.begin(), embedded.end(), file.begin()));
  auto lib = Library::fromEmbedded("demo");
  ASSERT_TRUE(lib) << lib.error().message();
  EXPECT_EQ((*lib)->pack().bytes().data(), embedded.data()) << "read in place, not copied";
  EXPECT_NE((*lib)->symbol("DemoRoot"), nullptr);
  // An unknown name gives an empty span from the lookup, and an error with an "embedded:" location
  // from the loader.
  EXPECT_TRUE(embeddedPack("nosuchlibrary").empty());
  auto missing = Library::fromEmbedded("nosuchlibrary");
  ASSERT_FALSE(missing);
  EXPECT_EQ(missing.error().where, "embedded:nosuchlibrary");
}

// ---- The clip format ----

TEST(assets_Clips, OnePlacementNeedsOnlyItsPictureAndPosition) {
  // Covers the defaults: without frames, labels or keys the symbol is one frame long, and the
  // inline position becomes the single key on frame 1 with scale 1 and alpha 1.
  const SymbolDef& s = onlySymbol(R"({"name":"A","placements":[{"picture":"lamp","x":10,"y":20}]})");
  EXPECT_EQ(s.frames, 1);
  ASSERT_EQ(s.layers.size(), 1u);
  ASSERT_EQ(s.layers[0].placements.size(), 1u);
  const PlacementDef& p = s.layers[0].placements[0];
  EXPECT_EQ(p.kind, PlacementKind::Picture);
  EXPECT_EQ(p.ref, "lamp");
  EXPECT_EQ(p.firstFrame, 1);
  EXPECT_EQ(p.lastFrame, 1);
  ASSERT_EQ(p.keys.size(), 1u);
  EXPECT_EQ(p.keys[0].x, 10);
  EXPECT_EQ(p.keys[0].y, 20);
  EXPECT_EQ(p.keys[0].scaleX, 1);
  EXPECT_EQ(p.keys[0].alpha, 1);
  EXPECT_TRUE(p.visible);
  EXPECT_TRUE(p.mouseEnabled);
  EXPECT_FALSE(p.buttonMode);
}

// Cues name frames for code without being labels: one may stand on several frames, and the frame
// count follows them as it follows labels.
TEST(assets_Clips, CuesNameFramesForCodeWithoutChangingTheLabels) {
  const SymbolDef& s = onlySymbol(R"({"name":"A","labels":{"1":"a1"},"cues":{"2":"lock","8":"unlock","10":"lock"}})");
  // No "frames" value is given, so the count comes from the highest numbered label or cue, here
  // the cue on frame 10.
  EXPECT_EQ(s.frames, 10);
  EXPECT_EQ(s.cues, (std::map<int, std::string>{{2, "lock"}, {8, "unlock"}, {10, "lock"}}));
  EXPECT_EQ(s.labels, (std::map<int, std::string>{{1, "a1"}}));
}

TEST(assets_Clips, SpansDefaultToTheWholeTimelineAndKeysInheritEarlierValues) {
  const SymbolDef& s = onlySymbol(R"({"name":"A","labels":{"1":"a","12":"b"},"stops":[12,1,12],"placements":[
      {"name":"bg","picture":"lamp"},
      {"name":"m","picture":"lamp","frames":[2,8],"x":5,"rotation":30,"tween":false,
       "keys":[{"frame":2,"y":7},{"frame":5,"scale":2,"tween":true},{"frame":8,"alpha":0.5}]}]})");
  // The label on frame 12 sets the length, as the span of "m" ends at 8 and "bg" names no span.
  EXPECT_EQ(s.frames, 12);
  // Stops come out sorted and without duplicates: [12,1,12] becomes 1, 12.
  EXPECT_EQ(s.stops, (std::vector<int>{1, 12}));
  // Placements listed directly on the symbol, outside "layers", each get a layer of their own.
  ASSERT_EQ(s.layers.size(), 2u);
  // "bg" has no "frames", so it runs from 1 to 12.
  EXPECT_EQ(s.layers[0].placements[0].lastFrame, 12);
  const auto& k = s.layers[1].placements[0].keys;
  ASSERT_EQ(k.size(), 3u);
  EXPECT_EQ(k[0].frame, 2);
  EXPECT_EQ(k[0].y, 7);  // a key at the first frame refines the inline values
  EXPECT_FALSE(k[0].tween);
  // Each key starts from the values of the one before it. Frame 5 sets only the scale and tween,
  // so x 5 and rotation 30 carry over from the inline values; frame 8 sets only alpha and keeps
  // the scale of 2.
  EXPECT_EQ(k[1].x, 5);
  EXPECT_EQ(k[1].rotation, 30);
  // The single "scale" value sets both axes.
  EXPECT_EQ(k[1].scaleX, 2);
  EXPECT_EQ(k[1].scaleY, 2);
  EXPECT_TRUE(k[1].tween);
  EXPECT_EQ(k[2].scaleX, 2);
  EXPECT_EQ(k[2].alpha, 0.5);
}

TEST(assets_Clips, TextFieldsAndHitShapes) {
  const SymbolDef& s = onlySymbol(R"({"name":"A","class":"Panel","layers":[
      {"name":"ui","placements":[
        {"name":"t","text":{"text":"12","size":18,"color":"#2f5d7c","align":"right","input":true,"maxChars":4,
                            "width":90,"height":24,"bold":true}}]},
      [{"name":"r","hit":{"rect":[1,2,3,4]}}],
      [{"name":"p","hit":{"polygon":[[0,0],[10,0],[5,8]]}}],
      [{"name":"s","text":"hello"}]]})");
  EXPECT_EQ(s.className, "Panel");
  // A layer may be an object with a name and placements or a bare array of placements; the JSON
  // above has one of the first kind and three of the second.
  ASSERT_EQ(s.layers.size(), 4u);
  EXPECT_EQ(s.layers[0].name, "ui");
  const TextDef& t = s.layers[0].placements[0].text;
  EXPECT_EQ(t.text, "12");
  // The colour is given as red, green and blue only, and full opacity is put in the top byte:
  // #2f5d7c becomes 0xff2f5d7c.
  EXPECT_EQ(t.color, 0xff2f5d7cu);
  EXPECT_EQ(t.align, TextAlign::Right);
  EXPECT_TRUE(t.input);
  EXPECT_TRUE(t.bold);
  EXPECT_EQ(t.maxChars, 4);
  const HitShapeDef& r = s.layers[1].placements[0].hit;
  EXPECT_EQ(r.kind, HitShapeDef::Kind::Rect);
  EXPECT_EQ(r.rect, (Rect{1, 2, 3, 4}));
  const HitShapeDef& p = s.layers[2].placements[0].hit;
  EXPECT_EQ(p.kind, HitShapeDef::Kind::Polygon);
  EXPECT_EQ(p.points.size(), 3u);
  // A polygon also gets its bounding box: the points (0,0), (10,0) and (5,8) span 10 across and 8
  // down.
  EXPECT_EQ(p.rect, (Rect{0, 0, 10, 8}));
  EXPECT_EQ(s.layers[3].placements[0].kind, PlacementKind::Text);
  // A plain string in place of the text object is shorthand for its "text" value.
  EXPECT_EQ(s.layers[3].placements[0].text.text, "hello");
}

// One row of the table below: a clip file that must be refused, and the error expected from it.
struct ClipFault {
  const char* what;
  const char* json;
  const char* symbol;  // the symbol the fault names ("" for a file-level fault)
  const char* fault;   // a part of the message
};

// The test framework finds this overload through the namespace of ClipFault and prints the row's
// name instead of its raw bytes, so it has to stay in the same namespace as the type.
void PrintTo(const ClipFault& c, std::ostream* os) { *os << c.what; }

class assets_ClipFaults : public ::testing::TestWithParam<ClipFault> {};

TEST_P(assets_ClipFaults, NameFileSymbolAndFault) {
  const ClipFault& c = GetParam();
  // The valid clip comes first and defines "Other". Rows can therefore refer to an existing
  // symbol, and the row that defines "Other" again is reported against bad.json, not ok.json.
  auto lib = load(smallLibrary({{"clips/ok.json", R"({"name":"Other","placements":[{"picture":"lamp"}]})"},
                                {"clips/bad.json", c.json}}));
  ASSERT_FALSE(lib) << c.what;
  const AssetError& e = lib.error();
  EXPECT_EQ(e.where, "t.pack:clips/bad.json") << e.message();
  EXPECT_EQ(e.symbol, c.symbol) << e.message();
  // Only a part of the message is compared, so the wording around it can change without touching
  // the table.
  EXPECT_NE(e.fault.find(c.fault), std::string::npos) << e.message();
}

// Each row breaks one rule of the clip format. A symbol without a name is reported by its
// position, as "#1". An explicit "frames" value is a hard limit: with 2 frames, a label on frame 5
// is refused instead of lengthening the symbol. The last row needs both symbols to be known, as
// the cycle only shows once A's reference is followed to B and back.
INSTANTIATE_TEST_SUITE_P(
    assets_Table, assets_ClipFaults,
    ::testing::Values(
        ClipFault{"bad JSON", "{\"name\":\"A\",\n \"frames\": }", "", "bad JSON at line 2"},
        ClipFault{"not an object", "[1,2]", "", "holds a symbol object"},
        ClipFault{"no name", R"({"frames":2})", "#1", "needs a name"},
        ClipFault{"unknown key", R"({"name":"A","frame":2})", "A", "unknown key 'frame'"},
        ClipFault{"misspelt placement key", R"({"name":"A","placements":[{"picture":"lamp","alfa":1}]})", "A",
                  "unknown key 'alfa'"},
        ClipFault{"two kinds", R"({"name":"A","placements":[{"picture":"lamp","symbol":"Other"}]})", "A",
                  "exactly one of"},
        ClipFault{"no kind", R"({"name":"A","placements":[{"x":1}]})", "A", "exactly one of"},
        ClipFault{"span ends before it starts", R"({"name":"A","placements":[{"picture":"lamp","frames":[5,2]}]})",
                  "A", "ends before it starts"},
        ClipFault{"span past the frame count",
                  R"({"name":"A","frames":3,"placements":[{"picture":"lamp","frames":[1,4]}]})", "A",
                  "span 1..4 reaches past the symbol's 3 frames"},
        ClipFault{"label past the frame count", R"({"name":"A","frames":2,"labels":{"5":"x"}})", "A",
                  "label 'x' on frame 5 past"},
        ClipFault{"frame zero", R"({"name":"A","placements":[{"picture":"lamp","frames":0}]})", "A", "outside 1.."},
        ClipFault{"fractional frame", R"({"name":"A","placements":[{"picture":"lamp","frames":1.5}]})", "A",
                  "whole frame number"},
        ClipFault{"key outside the span",
                  R"({"name":"A","frames":9,"placements":[{"picture":"lamp","frames":[1,4],"keys":[{"frame":6}]}]})",
                  "A", "outside the span"},
        ClipFault{"keys out of order",
                  R"({"name":"A","placements":[{"picture":"lamp","frames":[1,9],"keys":[{"frame":6},{"frame":3}]}]})",
                  "A", "comes before"},
        ClipFault{"key without frame", R"({"name":"A","placements":[{"picture":"lamp","keys":[{"x":3}]}]})", "A",
                  "needs a frame"},
        ClipFault{"overlapping spans",
                  R"({"name":"A","layers":[{"name":"L","placements":[{"picture":"lamp","frames":[1,3]},{"picture":"lamp","frames":[3,5]}]}]})",
                  "A", "overlap"},
        ClipFault{"alpha above one", R"({"name":"A","placements":[{"picture":"lamp","alpha":1.5}]})", "A",
                  "alpha must lie within 0..1"},
        ClipFault{"label on two frames", R"({"name":"A","labels":{"1":"x","2":"x"}})", "A", "on two frames"},
        ClipFault{"cue past the frame count", R"({"name":"A","frames":2,"cues":{"5":"unlock"}})", "A",
                  "cue 'unlock' on frame 5 past"},
        ClipFault{"empty cue", R"({"name":"A","cues":{"2":""}})", "A", "is empty"},
        ClipFault{"label key not a frame", R"({"name":"A","labels":{"one":"x"}})", "A", "not a frame number"},
        ClipFault{"bad colour", R"({"name":"A","placements":[{"text":{"color":"red"}}]})", "A", "#rrggbb"},
        ClipFault{"polygon of two points",
                  R"({"name":"A","placements":[{"hit":{"polygon":[[0,0],[1,1]]}}]})", "A", "at least three"},
        ClipFault{"reserved name", R"({"name":"text.title"})", "text.title", "kept for language texts"},
        ClipFault{"defined twice", R"({"name":"Other"})", "Other", "already defined in t.pack:clips/ok.json"},
        ClipFault{"unknown symbol", R"({"name":"A","placements":[{"name":"door","symbol":"Door"}]})", "A",
                  "unknown symbol 'Door' (instance 'door')"},
        ClipFault{"unknown picture", R"({"name":"A","placements":[{"picture":"lamb"}]})", "A",
                  "unknown picture 'lamb'"},
        ClipFault{"contains itself",
                  R"({"symbols":[{"name":"A","placements":[{"symbol":"B"}]},{"name":"B","placements":[{"symbol":"A"}]}]})",
                  "A", "contains itself: A -> B -> A"}),
    [](const ::testing::TestParamInfo<ClipFault>& param) {
      // Names of generated tests may hold only letters, digits and underscores, so "label on two
      // frames" becomes "label_on_two_frames". Names must also be unique, so two rows must not
      // differ in punctuation alone.
      std::string n = param.param.what;
      // The cast matters because isalnum() is undefined for negative char values.
      std::replace_if(n.begin(), n.end(), [](char ch) { return !std::isalnum(static_cast<unsigned char>(ch)); }, '_');
      return n;
    });

// ---- Packs ----

struct PackFault {
  const char* what;
  // Each row owns its bytes, as they are put together at run time by the helpers below.
  std::vector<std::uint8_t> bytes;
  const char* fault;
};

// Builds the 16-byte pack header: four magic bytes, then version, entry count and a zero, each as
// 32 bits with the lowest byte first. The first index row therefore starts at byte 16.
std::vector<std::uint8_t> header(std::uint32_t version, std::uint32_t count) {
  std::vector<std::uint8_t> b = {'M', 'V', 'P', 'K'};
  for (std::uint32_t v : {version, count, 0u})
    for (int i = 0; i < 4; ++i) b.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
  return b;
}

// One index row with a raw name length, offset and size.
std::vector<std::uint8_t> row(std::uint32_t nameLen, std::string name, std::uint64_t offset, std::uint64_t size) {
  std::vector<std::uint8_t> b;
  // A row is 4 bytes of name length, the name, 8 bytes of offset and 8 of size, hence 20 plus the
  // name.
  b.reserve(20 + name.size());
  // The length is written as given and not taken from the name, which lets a row claim 40
  // characters while holding 4.
  for (int i = 0; i < 4; ++i) b.push_back(static_cast<std::uint8_t>(nameLen >> (8 * i)));
  b.insert(b.end(), name.begin(), name.end());
  for (int i = 0; i < 8; ++i) b.push_back(static_cast<std::uint8_t>(offset >> (8 * i)));
  for (int i = 0; i < 8; ++i) b.push_back(static_cast<std::uint8_t>(size >> (8 * i)));
  return b;
}

// Takes the first part by value and returns it with the second appended, so calls can be nested to
// join a header with several rows.
std::vector<std::uint8_t> cat(std::vector<std::uint8_t> a, const std::vector<std::uint8_t>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

TEST(assets_Pack, HostileIndexesAreErrors) {
  // Each case passes the checks before the one it aims at: "bad magic" is a full 16 bytes long so
  // that it is not refused as truncated. In "size wraps around", offset 20 plus a size of 2^64 - 6
  // overflows to 14, which would seem to lie within the 37-byte file, so a bounds check that
  // simply adds the two would accept it.
  const std::vector<PackFault> cases = {
      {"empty", {}, "truncated header"},
      {"short header", {'M', 'V', 'P', 'K', 1, 0}, "truncated header"},
      {"bad magic", cat(std::vector<std::uint8_t>{'P', 'K'}, std::vector<std::uint8_t>(14, 0)), "bad magic"},
      {"future version", header(2, 0), "unsupported pack version 2"},
      {"count beyond the file", header(1, 0xffffffffu), "exceeds the file"},
      {"zero-length name", cat(header(1, 1), row(0, "", 0, 0)), "bad name length 0"},
      {"huge name", cat(header(1, 1), row(0x7fffffff, "abcd", 0, 0)), "bad name length"},
      {"name past the end", cat(header(1, 1), row(40, "abcd", 0, 0)), "truncated name"},
      {"data past the end", cat(header(1, 1), row(1, "a", 30, 100)), "lies outside the file"},
      {"offset past the end", cat(header(1, 1), row(1, "a", 1u << 30, 0)), "lies outside the file"},
      {"size wraps around", cat(header(1, 1), row(1, "a", 20, ~std::uint64_t(0) - 5)), "lies outside the file"},
      {"index cut short", cat(header(1, 1), std::vector<std::uint8_t>{1, 0, 0, 0, 'a', 16, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}),
       "truncated index"},
      {"duplicate names", cat(cat(header(1, 2), row(1, "a", 16, 0)), row(1, "a", 16, 0)), "appears twice"},
  };
  for (const auto& c : cases) {
    auto p = Pack::parse(c.bytes, "bad.pack");
    ASSERT_FALSE(p) << c.what;
    // Errors of the pack itself carry the bare origin, with no entry name after it.
    EXPECT_EQ(p.error().where, "bad.pack") << c.what;
    EXPECT_NE(p.error().fault.find(c.fault), std::string::npos) << c.what << ": " << p.error().message();
  }
}

TEST(assets_Pack, RoundTripsAndEveryTruncationIsAnError) {
  Entries e = smallLibrary({{"clips/a.json", R"({"name":"A","placements":[{"picture":"lamp"}]})"}});
  auto bytes = writePack(e);
  auto whole = Pack::parse(bytes, "p");
  ASSERT_TRUE(whole) << whole.error().message();
  for (const auto& [name, data] : e) {
    auto got = whole->entry(name);
    // With both ends given for both ranges, std::equal also compares the lengths.
    EXPECT_TRUE(std::equal(got.begin(), got.end(), data.begin(), data.end())) << name;
  }
  EXPECT_TRUE(whole->entry("missing").empty());
  // Tries each proper prefix, from no bytes to one byte short of the whole. Either the parser
  // refuses it or the library load must.
  for (std::size_t n = 0; n < bytes.size(); ++n) {
    auto cut = Pack::parse(std::vector<std::uint8_t>(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(n)), "p");
    // Cutting inside the payload keeps the index valid but must not load a whole library.
    if (cut) {
      EXPECT_FALSE(Library::fromPack(std::move(*cut))) << "cut at " << n;
    }
  }
}

TEST(assets_Pack, DamagedDemoPackNeverCrashes) {
  std::ifstream in(fs::path(MV_PACK_DIR) / "demo.pack", std::ios::binary);
  const std::vector<std::uint8_t> good((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  ASSERT_GT(good.size(), 1000u);
  // The fixed seed gives the same damage on each run, so a failure can be repeated.
  std::mt19937 rng(7);
  for (int round = 0; round < 40; ++round) {
    // Each round starts again from the intact pack, so damage does not add up.
    auto bytes = good;
    // Most damage goes to the index and manifest at the front, where parsing decisions are made.
    std::size_t span = round % 2 ? bytes.size() : std::min<std::size_t>(bytes.size(), 4096);
    // Writes 1 to 4 random bytes: rounds 0, 1, 2 and 3 write 1, 2, 3 and 4, then the pattern
    // repeats. Even rounds stay within the first 4096 bytes and odd ones reach the whole file.
    for (int k = 0; k < 1 + round % 4; ++k)
      bytes[rng() % span] = static_cast<std::uint8_t>(rng());
    auto pack = Pack::parse(std::move(bytes), "damaged.pack");
    // A refused pack is a valid outcome here. The test asks only that each stage ends with an
    // error or a usable result.
    if (!pack) continue;
    auto lib = Library::fromPack(std::move(*pack));
    if (!lib) {
      EXPECT_FALSE(lib.error().message().empty());
      continue;
    }
    // Damage spread over the whole file mostly lands in PNG data: decode everything then.
    if (round % 2)
      for (const auto& name : (*lib)->pictureNames()) (void)(*lib)->picture(name);
  }
}

// ---- The loaded library ----

// The retain budget is one for the whole program: a test that sets it starts from nothing kept
// and leaves the default behind.
struct BudgetGuard {
  // Setting the budget to 0 drops pictures kept by earlier tests. The destructor restores the
  // default even when a failed assertion leaves the test early.
  BudgetGuard() { Library::setRetainBudget(0); }
  ~BudgetGuard() { Library::setRetainBudget(Library::kDefaultRetainBudget); }
};

TEST(assets_Library, PicturesAreSharedWhileHeldAndReleasedAfter) {
  BudgetGuard budget;
  auto lib = load(smallLibrary({}));
  ASSERT_TRUE(lib) << lib.error().message();
  ImagePtr a = (*lib)->picture("lamp");
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(a->width, 1);
  EXPECT_EQ(a->scale, 2.0);
  // Pixels are packed with alpha in the top byte, then red, green and blue.
  EXPECT_EQ(a->pixels[0], 0xffc0392bu);
  EXPECT_EQ((*lib)->picture("lamp"), a);
  // A weak pointer watches the image without holding it, so it expires as soon as the last real
  // holder lets go. The budget of 0 ensures the library is not such a holder.
  std::weak_ptr<const Image> watch = a;
  a.reset();
  EXPECT_TRUE(watch.expired()) << "the library must not keep pictures alive";
  EXPECT_NE((*lib)->picture("lamp"), nullptr);
  // The first request and the one after the release each decode; the request made while the image
  // was held does not count.
  EXPECT_EQ((*lib)->decodeCount(), 2u) << "shared while held, decoded again once released";
  EXPECT_EQ((*lib)->picture("nothing"), nullptr);
  EXPECT_TRUE((*lib)->sound("nothing").empty());
}

// Pictures "a", "b", "c" of 1x1 pixels (4 bytes) and "big" of 2x2 (16 bytes).
Entries fourPictures() {
  static const std::uint8_t twoByTwo[] = {
      0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a, 0x00, 0x00, 0x00, 0x0d, 0x49, 0x48, 0x44, 0x52,
      0x00, 0x00, 0x00, 0x02, 0x00, 0x00, 0x00, 0x02, 0x08, 0x06, 0x00, 0x00, 0x00, 0x72, 0xb6, 0x0d,
      0x24, 0x00, 0x00, 0x00, 0x11, 0x49, 0x44, 0x41, 0x54, 0x78, 0xda, 0x63, 0x50, 0x5f, 0x97, 0xf0,
      0x1f, 0x84, 0x19, 0x60, 0x0c, 0x00, 0x4a, 0xee, 0x08, 0xd1, 0x44, 0x75, 0xca, 0x3f, 0x00, 0x00,
      0x00, 0x00, 0x49, 0x45, 0x4e, 0x44, 0xae, 0x42, 0x60, 0x82};
  // "a", "b" and "c" share one file but are separate pictures, each decoded and counted for
  // itself. The clips, texts and sounds sections are left out, which the loader accepts.
  std::string manifest = R"({"format":1,"library":"t","pictures":{)"
                         R"("a":{"file":"art/lamp.png","width":0.5,"height":0.5},)"
                         R"("b":{"file":"art/lamp.png","width":0.5,"height":0.5},)"
                         R"("c":{"file":"art/lamp.png","width":0.5,"height":0.5},)"
                         R"("big":{"file":"art/big.png","width":1,"height":1}}})";
  return {{"library.json", bytesOf(manifest)},
          {"art/lamp.png", tinyPng()},
          {"art/big.png", {twoByTwo, twoByTwo + sizeof twoByTwo}}};
}

TEST(assets_Library, RecentlyRequestedPicturesStayDecodedWithinTheBudget) {
  struct Case {
    const char* what;
    std::size_t budget;
    std::vector<std::string> requests;  // each one dropped at once
    std::set<std::string> kept;
    std::size_t decodes;
  };
  // "a", "b" and "c" take 4 bytes each and "big" takes 16. In "a request refreshes", a budget of 8
  // holds two small pictures; asking for "a" again makes "b" the oldest, so "c" pushes out "b". In
  // "the budget counts bytes", 4 + 4 + 16 is 24, over 20, and dropping "a" is enough. In "too big
  // to keep", "big" is decoded on both requests and the small ones once each, giving 4.
  const std::vector<Case> cases = {
      {"all fit", 12, {"a", "b", "c", "a", "b", "c"}, {"a", "b", "c"}, 3},
      {"the oldest request goes first", 8, {"a", "b", "c"}, {"b", "c"}, 3},
      {"a request refreshes", 8, {"a", "b", "a", "c"}, {"a", "c"}, 3},
      {"evicted, then decoded again", 4, {"a", "b", "a"}, {"a"}, 3},
      {"the budget counts bytes", 20, {"a", "b", "big"}, {"b", "big"}, 3},
      {"exactly the budget", 16, {"a", "big"}, {"big"}, 2},
      {"too big to keep, evicts nothing", 8, {"a", "big", "b", "a", "big"}, {"a", "b"}, 4},
      {"budget 0 keeps nothing", 0, {"a", "a", "big"}, {}, 3},
  };
  for (const auto& c : cases) {
    // Declared before the library, so the library is destroyed first and the default budget is
    // restored after it. Each case starts with nothing kept and a decode count of 0.
    BudgetGuard budget;
    auto lib = load(fourPictures());
    ASSERT_TRUE(lib) << lib.error().message();
    (*lib)->setRetainBudget(c.budget);
    std::map<std::string, std::weak_ptr<const Image>> last;
    for (const auto& name : c.requests) {
      ImagePtr img = (*lib)->picture(name);
      ASSERT_NE(img, nullptr) << c.what << ": " << name;
      // If the image from an earlier request is still alive, the library must return that same
      // one. On the first request the map entry is a new, empty weak pointer and the check is
      // skipped.
      if (auto before = last[name].lock()) {
        EXPECT_EQ(img, before) << c.what << ": " << name << " decoded again";
      }
      // Only a weak pointer is stored, and img goes away at the end of each pass, so whatever is
      // still alive after the loop is kept by the library alone.
      last[name] = img;
    }
    std::set<std::string> kept;
    std::size_t bytes = 0;
    for (const auto& [name, watch] : last)
      if (auto img = watch.lock()) {
        kept.insert(name);
        bytes += img->pixels.size() * 4;
      }
    EXPECT_EQ(kept, c.kept) << c.what;
    // The library's own count must match the survivors, at four bytes per pixel.
    EXPECT_EQ((*lib)->retainedBytes(), bytes) << c.what;
    EXPECT_EQ((*lib)->decodeCount(), c.decodes) << c.what;
  }
}

TEST(assets_Library, AReleasedPictureComesBackWithoutDecodingUntilTheBudgetShrinks) {
  BudgetGuard budget;
  // The guard has just set the budget to 0, so the default has to be put back for pictures to be
  // kept at all.
  Library::setRetainBudget(Library::kDefaultRetainBudget);
  auto lib = load(fourPictures());
  ASSERT_TRUE(lib) << lib.error().message();
  // The returned pointer is dropped at the end of the statement, so only the retain budget keeps
  // the image from here on.
  std::weak_ptr<const Image> a = (*lib)->picture("a");
  std::weak_ptr<const Image> big = (*lib)->picture("big");
  ASSERT_FALSE(a.expired());
  ImagePtr again = (*lib)->picture("a");
  EXPECT_EQ(again, a.lock()) << "the same decoded image";
  EXPECT_EQ(again->pixels[0], 0xffc0392bu);
  EXPECT_EQ((*lib)->decodeCount(), 2u);
  // Must be released before the budget shrinks, or "a" would stay alive through this pointer and
  // the checks below would prove nothing.
  again.reset();

  // "a" was requested last: shrinking the budget releases "big" first, then "a".
  (*lib)->setRetainBudget(4);
  EXPECT_TRUE(big.expired());
  EXPECT_FALSE(a.expired());
  // Decodes "big" a second time. Its 16 bytes exceed the budget of 4, so it lives only through
  // this pointer and does not push out "a".
  ImagePtr held = (*lib)->picture("big");
  (*lib)->setRetainBudget(0);
  EXPECT_TRUE(a.expired());
  EXPECT_EQ((*lib)->retainedBytes(), 0u);
  EXPECT_EQ((*lib)->picture("big"), held) << "a held picture is still shared";
  // One decode for "a" and two for "big"; the last request found the held image.
  EXPECT_EQ((*lib)->decodeCount(), 3u);
}

TEST(assets_Library, OneBudgetServesEveryLibrary) {
  BudgetGuard budget;
  // Room for two small pictures across both libraries. The requests for "a", "b" and "c" alternate
  // between them, so the third pushes out "a" even though "b" belongs to the other library.
  Library::setRetainBudget(8);
  auto first = load(fourPictures(), "first.pack");
  auto second = load(fourPictures(), "second.pack");
  ASSERT_TRUE(first && second);
  std::weak_ptr<const Image> a = (*first)->picture("a");
  std::weak_ptr<const Image> b = (*second)->picture("b");
  std::weak_ptr<const Image> c = (*first)->picture("c");
  EXPECT_TRUE(a.expired()) << "the other library's request pushed it out";
  EXPECT_FALSE(b.expired());
  EXPECT_FALSE(c.expired());
  EXPECT_EQ(Library::retainedBytes(), 8u);
  // Resets the shared pointer inside the result, which destroys the second library. The 4 bytes
  // still counted below belong to "c" in the first one.
  second->reset();
  EXPECT_TRUE(b.expired()) << "a library that goes away takes its pictures along";
  EXPECT_EQ(Library::retainedBytes(), 4u);
  EXPECT_LE(Library::kDefaultRetainBudget, std::size_t{32} << 20) << "one small budget, not one per library";
}

TEST(assets_Library, PrefetchDecodesWhatIsMissingAndPicturesFindItReady) {
  BudgetGuard budget;
  Entries e = fourPictures();
  std::string manifest(e[0].second.begin(), e[0].second.end());
  // The manifest ends with three closing braces: those of "big", of "pictures" and of the whole
  // object. Inserting before the last two adds the new picture inside "pictures", right after
  // "big".
  manifest.insert(manifest.size() - 2, R"(,"bad":{"file":"art/bad.png","width":1,"height":1})");
  e[0].second = bytesOf(manifest);
  // Starts with the PNG signature but holds no image after it, so the entry exists and fails only
  // when decoded.
  e.emplace_back("art/bad.png", bytesOf("\x89PNG\r\n\x1a\nnot really"));
  auto lib = load(e);
  ASSERT_TRUE(lib) << lib.error().message();
  // Held for the rest of the test: with a budget of 0, prefetch() would otherwise have to decode
  // it again.
  ImagePtr c = (*lib)->picture("c");
  // The list mixes pictures to decode with an unknown name, a repeat, one already decoded and one
  // that cannot be decoded. The result holds only the newly decoded ones, in the order asked for,
  // and has to be kept, since with this budget nothing else holds them.
  auto held = (*lib)->prefetch({"a", "big", "nothing", "a", "c", "bad"});
  ASSERT_EQ(held.size(), 2u) << "a and big: c is decoded already, the rest are not pictures";
  EXPECT_EQ((*lib)->decodeCount(), 4u) << "c once, then a, big and the bad one";
  EXPECT_EQ((*lib)->picture("a"), held[0]);
  EXPECT_EQ((*lib)->picture("big"), held[1]);
  EXPECT_EQ(held[1]->width, 2);
  EXPECT_EQ((*lib)->decodeCount(), 4u) << "placing them decodes nothing more";
  // prefetch() leaves out a picture it cannot decode without reporting it; the reason comes from
  // asking for that picture directly.
  auto bad = (*lib)->loadPicture("bad");
  ASSERT_FALSE(bad);
  EXPECT_EQ(bad.error().where, "t.pack:art/bad.png");
}

TEST(assets_Library, BadPictureIsAnErrorNamingItsEntry) {
  auto lib = load(smallLibrary({}, bytesOf("\x89PNG\r\n\x1a\nnot really")));
  // The library loads although its picture is broken, because pictures are not decoded until they
  // are requested.
  ASSERT_TRUE(lib) << lib.error().message();
  auto r = (*lib)->loadPicture("lamp");
  ASSERT_FALSE(r);
  EXPECT_EQ(r.error().where, "t.pack:art/lamp.png");
  // picture() turns the same failure into null.
  EXPECT_EQ((*lib)->picture("lamp"), nullptr);
}

TEST(assets_Library, ManifestFaults) {
  struct Case {
    const char* what;
    std::string manifest;
    const char* fault;
  };
  // Each manifest has one thing wrong. The row with the negative width names a file that exists,
  // so the size is what gets reported, and the text "title" is refused at the first language,
  // whose picture is absent.
  const std::vector<Case> cases = {
      {"bad JSON", "{", "bad JSON"},
      {"other format", R"({"format":2,"library":"t"})", "unsupported manifest format"},
      {"picture file missing", R"({"format":1,"library":"t","pictures":{"x":{"file":"art/x.png","width":1,"height":1}}})",
       "not in the pack"},
      {"picture size bad", R"({"format":1,"library":"t","pictures":{"x":{"file":"art/lamp.png","width":-1,"height":1}}})",
       "bad size"},
      {"text without its pictures", R"({"format":1,"library":"t","texts":["title"]})", "no picture for english"},
      {"clip file missing", R"({"format":1,"library":"t","clips":["clips/none.json"]})", "is not in the pack"},
  };
  for (const auto& c : cases) {
    auto lib = load({{"library.json", bytesOf(c.manifest)}, {"art/lamp.png", tinyPng()}});
    ASSERT_FALSE(lib) << c.what;
    // Even a missing clip or picture file is reported against the manifest, since that is where
    // the name stands.
    EXPECT_EQ(lib.error().where, "t.pack:library.json") << c.what;
    EXPECT_NE(lib.error().fault.find(c.fault), std::string::npos) << c.what << ": " << lib.error().message();
  }
  // Without a manifest there is nothing to load from, so this is an error and not an empty
  // library.
  auto none = load({{"art/lamp.png", tinyPng()}});
  ASSERT_FALSE(none);
  EXPECT_NE(none.error().fault.find("no library.json"), std::string::npos);
}

TEST(assets_Library, LoadsAFolderOfBakedFilesButNothingOutsideIt) {
  fs::path dir = fs::temp_directory_path() / ("mv-assets-test-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()));
  // Clears whatever an earlier run left under the same name; a failed assertion returns before the
  // cleanup at the end.
  fs::remove_all(dir);
  for (const auto& [name, data] : smallLibrary({{"clips/a.json", R"({"name":"A","placements":[{"picture":"lamp"}]})"}})) {
    // An output stream does not create folders, so "clips" and "art" have to exist first.
    fs::create_directories((dir / name).parent_path());
    // The stream is a temporary that closes at the end of the statement, so each file is complete
    // before the folder is loaded.
    std::ofstream(dir / name, std::ios::binary).write(reinterpret_cast<const char*>(data.data()),
                                                      static_cast<std::streamsize>(data.size()));
  }
  auto lib = Library::fromFolder(dir);
  ASSERT_TRUE(lib) << lib.error().message();
  EXPECT_NE((*lib)->symbol("A"), nullptr);
  EXPECT_NE((*lib)->picture("lamp"), nullptr);

  // Replaces the manifest with one whose picture path climbs out of the folder. No such file is
  // created: the error must be about the path, not about a missing file.
  std::ofstream(dir / "library.json")
      << R"({"format":1,"library":"t","pictures":{"x":{"file":"../secret.png","width":1,"height":1}}})";
  auto escaped = Library::fromFolder(dir);
  ASSERT_FALSE(escaped);
  EXPECT_NE(escaped.error().fault.find("leaves the folder"), std::string::npos) << escaped.error().message();
  fs::remove_all(dir);
}
