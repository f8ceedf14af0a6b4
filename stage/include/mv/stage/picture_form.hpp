#pragma once
// The form baked pictures take in a pack: premultiplied ARGB32 pixels compressed with zstd, which
// decodes about ten times faster than PNG. A picture of one colour stores that colour only.
//
// Layout (integers little-endian):
//   "MVPX"  u32 version (1)  u32 width  u32 height  u32 flags  u32 pixel (uniform pictures)
//   payload: one zstd frame of width * height little-endian u32 pixels (none when uniform)
// Flags: 1 = every pixel is opaque, 2 = every pixel is `pixel`.
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "mv/stage/image.hpp"
#include "mv/stage/pack.hpp"

namespace mv::stage {

inline constexpr std::uint32_t kPictureFormVersion = 1;
// Larger pictures are faults: nothing baked comes near this, and a hostile header cannot ask for more.
inline constexpr std::uint32_t kMaxPictureSide = 16384;
inline constexpr std::uint64_t kMaxPicturePixels = std::uint64_t{1} << 26;

// What a premultiplied pixel becomes after being written to PNG and read back (PNG stores colour
// unpremultiplied), so the baked form shows exactly what a PNG of the same art showed.
std::uint32_t pngRoundTrip(std::uint32_t premultiplied);

// Encodes `image` (row-major, width * height pixels) in the form above.
std::vector<std::uint8_t> encodePictureForm(const Image& image, int compressionLevel = 9);

// Decodes a picture in the form above or a PNG (told apart by their first bytes), at `scale`
// pixels per unit with its top-left pixel at (originX, originY). `where` names it in errors.
AssetResult<ImagePtr> decodePicture(std::span<const std::uint8_t> bytes, double scale, const std::string& where,
                                    double originX = 0, double originY = 0);

// Every pixel of `image` spelt out (a uniform picture keeps none of its own).
Image withPixels(const Image& image);

}  // namespace mv::stage
