#pragma once
// An asset library: the symbols, pictures and sounds of one baked pack (assets/README.md).
// Pictures are decoded on first use and shared while something holds them. The most recently
// requested ones stay decoded after every holder has let go, within one byte budget for all
// libraries together, so going back to a view does not decode its pictures again; beyond the
// budget they are released.
#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <list>
#include <map>
#include <memory>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "mv/stage/image.hpp"
#include "mv/stage/pack.hpp"
#include "mv/stage/picture_form.hpp"
#include "mv/stage/symbol.hpp"
#include "mv/stage/symbol_source.hpp"

namespace mv::stage {

// The languages of language-dependent texts, in frame order (frame 1 = english).
inline constexpr std::array<std::string_view, 20> kLanguageNames = {
    "english", "arabic",  "danish",  "french",     "german",    "greek",   "italian",
    "japanese", "korean", "malay",   "polish",     "portuguese", "russian", "spanish",
    "swedish", "turkish", "vietnamese", "Chinesesimplified", "Chinesetraditional", "dutch"};

// Language texts appear as symbols named "text.<key>" whose frame n shows language n; their
// pictures are named "text.<key>.<language>".
std::string languageTextSymbolName(std::string_view key);
std::string languageTextPictureName(std::string_view key, std::string_view language);

// Entry names inside a pack.
inline constexpr std::string_view kManifestEntry = "library.json";

// ---- The clip format, shared by the loader and the baker ----

// The symbols of a library and the file each was read from.
struct SymbolSet {
  std::map<std::string, SymbolDef, std::less<>> symbols;
  std::map<std::string, std::string, std::less<>> origin;  // symbol -> file
  std::set<std::string, std::less<>> failed;  // symbols left out for faults of their own
};

// Reads one clip file into `set`. Faults (bad JSON, unknown keys, bad spans or keyframes,
// duplicate symbols) are appended to `faults`; symbols with faults are left out.
void parseClipFile(std::string_view json, const std::string& where, SymbolSet& set,
                   std::vector<AssetError>& faults);
// Adds the 20-frame symbol "text.<key>" showing the key's picture per language.
void addLanguageText(std::string_view key, const std::string& where, SymbolSet& set);
// Every symbol and picture a placement names must exist, and no symbol may contain itself.
void checkReferences(const SymbolSet& set, const std::function<bool(std::string_view)>& hasPicture,
                     std::vector<AssetError>& faults);

// ---- The loaded library ----

class Library : public SymbolSource {
 public:
  // Reads the manifest and every clip file of the pack; the first fault is the error.
  static AssetResult<std::shared_ptr<Library>> fromPack(Pack pack);
  static AssetResult<std::shared_ptr<Library>> fromPackFile(const std::filesystem::path& path);
  // The pack a loaded module carries (mirevault_embed_pack); the module must stay loaded while
  // the library lives, since the library reads the module's bytes in place.
  static AssetResult<std::shared_ptr<Library>> fromEmbedded(std::string_view library);
  // A folder of baked files laid out as inside a pack (library.json at its top).
  static AssetResult<std::shared_ptr<Library>> fromFolder(const std::filesystem::path& folder);

  Library(const Library&) = delete;
  Library& operator=(const Library&) = delete;
  ~Library() override;

  const std::string& name() const { return name_; }
  const Pack& pack() const { return pack_; }

  const SymbolDef* symbol(std::string_view name) const override;
  // The decoded picture, or null when the library has none of that name or its PNG is bad.
  ImagePtr picture(std::string_view name) const override;
  // WAV bytes; empty when the library has no such sound.
  std::span<const std::uint8_t> sound(std::string_view name) const override;

  const PictureDef* pictureDef(std::string_view name) const;
  // Where a picture's top-left lies relative to its registration point (logical units).
  Point pictureOrigin(std::string_view name) const;
  // Like picture(), but says why a picture cannot be had.
  AssetResult<ImagePtr> loadPicture(std::string_view name) const;

  // Decodes the named pictures that are not decoded yet, several at once, so that placing a
  // view's pictures one by one afterwards finds them ready; hold the result until then. Unknown
  // and bad pictures are left for picture() to report.
  std::vector<ImagePtr> prefetch(const std::vector<std::string_view>& names) const override;

  // Pixel bytes of recently requested pictures kept decoded after their holders let go, for every
  // library of the program together. Pictures larger than the budget are never kept; 0 keeps none.
  static constexpr std::size_t kDefaultRetainBudget = std::size_t{16} << 20;
  static void setRetainBudget(std::size_t bytes);
  static std::size_t retainBudget();
  static std::size_t retainedBytes();
  // Picture decodes of this library so far, failed ones included.
  std::size_t decodeCount() const { return decodes_; }

  std::vector<std::string> symbolNames() const;
  std::vector<std::string> pictureNames() const;
  std::vector<std::string> soundNames() const;
  const std::vector<std::string>& textKeys() const { return textKeys_; }

 private:
  explicit Library(Pack pack) : pack_(std::move(pack)) {}
  AssetError fault(std::string where, std::string symbol, std::string what) const;

  Pack pack_;
  std::string name_;
  std::map<std::string, SymbolDef, std::less<>> symbols_;
  std::map<std::string, PictureDef, std::less<>> pictures_;
  std::map<std::string, Point, std::less<>> origins_;  // pictures whose viewBox does not start at 0, 0
  std::map<std::string, SoundDef, std::less<>> sounds_;
  std::vector<std::string> textKeys_;

  // Decodes without the cache, for loadPicture and prefetch (any thread).
  AssetResult<ImagePtr> decode(std::string_view name, const PictureDef& def) const;
  // Files a picture that was just decoded or found shared.
  void remember(std::string_view name, const ImagePtr& image) const;

  // Libraries are used on the stage's thread only, so the cache takes no lock.
  mutable std::map<std::string, std::weak_ptr<const Image>, std::less<>> cache_;  // entries are never erased
  mutable std::size_t decodes_ = 0;
};

}  // namespace mv::stage
