/*
 * Turns stored picture bytes into images and back. decodePicture picks a decoder by the leading
 * bytes: the baked form, which is a header followed by zstd-compressed pixels, or a PNG read
 * through cairo. Both give premultiplied 32-bit pixels and mark an image opaque only after looking
 * at its actual colours. encodePictureForm writes the baked form and reduces a one-colour picture
 * to its header, so such an image may carry a colour in place of a pixel array, and withPixels
 * expands it.
 */
#include "mv/stage/picture_form.hpp"

#include <cairo.h>
#include <zstd.h>

#include <algorithm>
#include <bit>
#include <cstring>

namespace mv::stage {
namespace {

constexpr char kMagic[4] = {'M', 'V', 'P', 'X'};
// Magic, version, width, height, flags and the single colour, four bytes each.
constexpr std::size_t kHeaderSize = 24;
constexpr std::uint32_t kOpaqueFlag = 1, kUniformFlag = 2;

static_assert(std::endian::native == std::endian::little, "pixels are stored in the machine's byte order");

// Assembles the value byte by byte, so p needs no alignment.
std::uint32_t readU32(const std::uint8_t* p) {
  return std::uint32_t{p[0]} | std::uint32_t{p[1]} << 8 | std::uint32_t{p[2]} << 16 | std::uint32_t{p[3]} << 24;
}
void writeU32(std::uint8_t* p, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) p[i] = static_cast<std::uint8_t>(v >> (8 * i));
}

bool allOpaque(const std::vector<std::uint32_t>& px) {
  std::uint32_t all = 0xffffffffu;  // a branch-free pass the compiler vectorises
  // An alpha bit survives only if every pixel has it: 0xff000000 and 0x80ffffff leave an alpha of
  // 0x80, so the answer is false. An empty vector gives true.
  for (std::uint32_t p : px) all &= p;
  return (all >> 24) == 0xff;
}

struct PngStream {
  std::span<const std::uint8_t> data;
  std::size_t pos = 0;
};

// Cairo calls this repeatedly while it decodes, and pos carries the place from one call to the
// next. A request beyond the end fails as a whole, with no partial copy.
cairo_status_t readPng(void* closure, unsigned char* out, unsigned int length) {
  auto* s = static_cast<PngStream*>(closure);
  if (length > s->data.size() - s->pos) return CAIRO_STATUS_READ_ERROR;
  std::memcpy(out, s->data.data() + s->pos, length);
  s->pos += length;
  return CAIRO_STATUS_SUCCESS;
}

// Fills in just the size, scale and origin. The caller still has to supply the pixels or the
// single colour, and the opaque mark.
std::shared_ptr<Image> blank(int w, int h, double scale, double originX, double originY) {
  auto img = std::make_shared<Image>();
  img->width = w;
  img->height = h;
  img->scale = scale;
  img->originX = originX;
  img->originY = originY;
  return img;
}

AssetResult<ImagePtr> decodeForm(std::span<const std::uint8_t> bytes, double scale, const std::string& where,
                                 double originX, double originY) {
  auto bad = [&](std::string what) { return AssetError{where, "", std::move(what)}; };
  // decodePicture has matched only the first four bytes, so the length must be tested before the
  // header fields are read.
  if (bytes.size() < kHeaderSize) return bad("truncated picture header");
  const std::uint32_t version = readU32(bytes.data() + 4), w = readU32(bytes.data() + 8),
                      h = readU32(bytes.data() + 12), flags = readU32(bytes.data() + 16),
                      pixel = readU32(bytes.data() + 20);
  if (version != kPictureFormVersion) return bad("unsupported picture version " + std::to_string(version));
  // The product is taken in 64 bits because in 32 bits 65536 x 65536 would wrap to 0. These limits
  // also keep the casts to int and the allocation below in range.
  if (w == 0 || h == 0 || w > kMaxPictureSide || h > kMaxPictureSide || std::uint64_t{w} * h > kMaxPicturePixels)
    return bad("bad picture size " + std::to_string(w) + " x " + std::to_string(h));
  auto img = blank(static_cast<int>(w), static_cast<int>(h), scale, originX, originY);
  if (flags & kUniformFlag) {
    if (bytes.size() != kHeaderSize) return bad("a one-colour picture carries no pixels");
    // pixels stays empty here, so code that reads an image must look at uniform first or go
    // through withPixels().
    img->uniform = pixel;
    img->opaque = (pixel >> 24) == 0xff;
    return ImagePtr(std::move(img));
  }
  const std::span<const std::uint8_t> payload = bytes.subspan(kHeaderSize);
  const std::size_t size = std::size_t{w} * h * 4;
  const unsigned long long declared = ZSTD_getFrameContentSize(payload.data(), payload.size());
  // Tested before the pixels are allocated. zstd reports an unknown or unreadable size as a huge
  // value, which cannot equal the expected one, so a frame that does not state its size is refused
  // as well.
  if (declared != size) return bad("the pixel data does not match the picture size");
  img->pixels.resize(std::size_t{w} * h);
  // The capacity passed is the exact pixel size, so a frame holding more than it declared gives an
  // error instead of writing past the buffer.
  const std::size_t got = ZSTD_decompress(img->pixels.data(), size, payload.data(), payload.size());
  if (ZSTD_isError(got)) return bad(std::string("cannot decode the pixels: ") + ZSTD_getErrorName(got));
  if (got != size) return bad("the pixel data is short");
  // The flag is the baker's promise; a damaged pack must not make the renderer skip what shows.
  img->opaque = (flags & kOpaqueFlag) && allOpaque(img->pixels);
  return ImagePtr(std::move(img));
}

AssetResult<ImagePtr> decodePng(std::span<const std::uint8_t> png, double scale, const std::string& where,
                                double originX, double originY) {
  PngStream stream{png};
  cairo_surface_t* src = cairo_image_surface_create_from_png_stream(readPng, &stream);
  // Cairo returns an error surface, not null, when it fails, so the status must be asked for and
  // the surface still destroyed.
  if (cairo_surface_status(src) != CAIRO_STATUS_SUCCESS) {
    std::string why = cairo_status_to_string(cairo_surface_status(src));
    cairo_surface_destroy(src);
    return AssetError{where, "", "cannot decode the PNG: " + why};
  }
  int w = cairo_image_surface_get_width(src);
  int h = cairo_image_surface_get_height(src);
  // Whatever the PNG's colour type, paint it onto ARGB32: cairo's premultiplied native layout.
  cairo_surface_t* dst = src;
  // When no conversion is needed, dst and src are the same surface. Otherwise src is released
  // inside this branch, so one surface is left to destroy at the end either way.
  if (cairo_image_surface_get_format(src) != CAIRO_FORMAT_ARGB32) {
    dst = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
    cairo_t* cr = cairo_create(dst);
    cairo_set_source_surface(cr, src, 0, 0);
    cairo_paint(cr);
    cairo_destroy(cr);
    cairo_surface_destroy(src);
    if (cairo_surface_status(dst) != CAIRO_STATUS_SUCCESS) {
      cairo_surface_destroy(dst);
      return AssetError{where, "", "cannot convert the PNG"};
    }
  }
  // Cairo requires a flush before its pixel memory is read directly, so that pending drawing has
  // landed.
  cairo_surface_flush(dst);
  auto img = blank(w, h, scale, originX, originY);
  img->pixels.resize(static_cast<std::size_t>(w) * static_cast<std::size_t>(h));
  const unsigned char* data = cairo_image_surface_get_data(dst);
  int stride = cairo_image_surface_get_stride(dst);
  // Copied row by row because cairo's stride may be wider than w * 4, while the image keeps its
  // rows tightly packed.
  for (int y = 0; y < h; ++y)
    std::memcpy(img->pixels.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(w),
                data + static_cast<std::ptrdiff_t>(y) * stride, static_cast<std::size_t>(w) * 4);
  cairo_surface_destroy(dst);
  img->opaque = allOpaque(img->pixels);
  return ImagePtr(std::move(img));
}

}  // namespace

// Gives the value a premultiplied pixel would have after being saved to a PNG and read back. Zero
// alpha returns early because the colour is lost and the division below would be by zero; full
// alpha changes nothing.
std::uint32_t pngRoundTrip(std::uint32_t p) {
  const std::uint32_t a = p >> 24;
  if (a == 0) return 0;
  if (a == 0xff) return p;
  std::uint32_t out = a << 24;
  for (int shift = 0; shift < 24; shift += 8) {
    // Unpremultiplied to a byte as the PNG writer stores it, then premultiplied as the reader does.
    const std::uint32_t c = (p >> shift) & 0xff;
    // a / 2 makes the division round to nearest. With alpha 128, a channel of 50 becomes 12814 /
    // 128 = 100, and the steps below bring it back to 50. A channel above its alpha overflows the
    // byte and wraps: 200 gives 398, kept as 142, and ends as 71.
    const std::uint32_t straight = ((c * 255 + a / 2) / a) & 0xff;
    // Adding 0x80 and folding in t >> 8 gives a * straight / 255 rounded to nearest, without a
    // division.
    const std::uint32_t t = a * straight + 0x80;
    out |= ((t + (t >> 8)) >> 8) << shift;
  }
  return out;
}

std::vector<std::uint8_t> encodePictureForm(const Image& image, int compressionLevel) {
  const std::size_t count = static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height);
  std::optional<std::uint32_t> uniform = image.uniform;
  // The count test protects pixels[0] on an empty image. The image must hold at least width times
  // height pixels unless uniform is already set.
  if (!uniform && count > 0 && std::all_of(image.pixels.begin(), image.pixels.begin() + static_cast<std::ptrdiff_t>(count),
                                           [&](std::uint32_t p) { return p == image.pixels[0]; }))
    uniform = image.pixels[0];
  std::uint32_t flags = 0;
  if (uniform) {
    flags |= kUniformFlag;
    if ((*uniform >> 24) == 0xff) flags |= kOpaqueFlag;
  } else if (allOpaque(image.pixels)) {
    flags |= kOpaqueFlag;
  }
  // The bound is zstd's worst case for this input, so the output cannot run out of room. The
  // unused tail is cut off after compression.
  const std::size_t bound = uniform ? 0 : ZSTD_compressBound(count * 4);
  std::vector<std::uint8_t> out(kHeaderSize + bound);
  std::memcpy(out.data(), kMagic, 4);
  writeU32(out.data() + 4, kPictureFormVersion);
  writeU32(out.data() + 8, static_cast<std::uint32_t>(image.width));
  writeU32(out.data() + 12, static_cast<std::uint32_t>(image.height));
  writeU32(out.data() + 16, flags);
  writeU32(out.data() + 20, uniform ? *uniform : 0);
  if (!uniform) {
    const std::size_t n =
        ZSTD_compress(out.data() + kHeaderSize, bound, image.pixels.data(), count * 4, compressionLevel);
    // A compression failure is signalled by an empty result, which callers have to test for, since
    // a valid form has at least its header.
    out.resize(ZSTD_isError(n) ? 0 : kHeaderSize + n);
  }
  return out;
}

AssetResult<ImagePtr> decodePicture(std::span<const std::uint8_t> bytes, double scale, const std::string& where,
                                    double originX, double originY) {
  static constexpr std::uint8_t kPngSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  // Each length test guards the memcmp beside it. An empty span, which is what Pack::entry gives
  // for an unknown name, matches neither kind and ends in the error below.
  if (bytes.size() >= 4 && std::memcmp(bytes.data(), kMagic, 4) == 0)
    return decodeForm(bytes, scale, where, originX, originY);
  if (bytes.size() >= 8 && std::memcmp(bytes.data(), kPngSignature, 8) == 0)
    return decodePng(bytes, scale, where, originX, originY);
  return AssetError{where, "", "not a picture (neither the baked form nor a PNG)"};
}

Image withPixels(const Image& image) {
  Image out = image;
  if (image.uniform) {
    // Negative sides are clamped to 0, because cast to size_t they would become enormous counts.
    out.pixels.assign(static_cast<std::size_t>(std::max(image.width, 0)) * static_cast<std::size_t>(std::max(image.height, 0)),
                      *image.uniform);
    // Cleared so that the copy is described by its pixels alone. The colour was read from the
    // original, which stays unchanged.
    out.uniform.reset();
  }
  return out;
}

}  // namespace mv::stage
