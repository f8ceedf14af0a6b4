// The baked picture form: the pixels it gives are exactly those a PNG of the same drawing gave,
// it reads back what was written, and a damaged picture is an error, never a crash.
#include <cairo.h>
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "mv/stage/library.hpp"
#include "mv/stage/picture_form.hpp"

using namespace mv::stage;

namespace {

// Cairo hands over the PNG in pieces, so the bytes are added at the end of the vector that pngOf
// passes as closure. Returning success tells cairo to go on writing.
cairo_status_t append(void* closure, const unsigned char* data, unsigned int length) {
  auto* out = static_cast<std::vector<std::uint8_t>*>(closure);
  out->insert(out->end(), data, data + length);
  return CAIRO_STATUS_SUCCESS;
}

// The PNG cairo writes of premultiplied pixels, as the baker used to store pictures.
std::vector<std::uint8_t> pngOf(std::vector<std::uint32_t> pixels, int w, int h) {
  // The surface borrows the pixel memory instead of copying it. The by-value parameter keeps that
  // memory alive until after the surface is destroyed.
  cairo_surface_t* s = cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(pixels.data()),
                                                          CAIRO_FORMAT_ARGB32, w, h, w * 4);
  std::vector<std::uint8_t> png;
  cairo_surface_write_to_png_stream(s, append, &png);
  cairo_surface_destroy(s);
  return png;
}

// Sets just the size and the pixels. What the tests expect of opaque and uniform must come out of
// encoding and decoding, not from here.
Image imageOf(std::vector<std::uint32_t> pixels, int w, int h) {
  Image img;
  img.width = w;
  img.height = h;
  img.pixels = std::move(pixels);
  return img;
}

// Takes either form, PNG or baked. A decoding error is recorded without ending the test, and the
// empty result then fails the caller's comparison as well. withPixels is needed because a decoded
// one-colour picture holds no pixels.
std::vector<std::uint32_t> decodedPixels(const std::vector<std::uint8_t>& bytes) {
  auto img = decodePicture(bytes, 2.0, "test");
  EXPECT_TRUE(img) << img.error().message();
  return img ? withPixels(**img).pixels : std::vector<std::uint32_t>{};
}

}  // namespace

TEST(assets_PictureForm, EveryPremultipliedPixelComesOutAsThroughPng) {
  // Every alpha with every channel value it allows, each channel a different one.
  std::vector<std::uint32_t> px;
  // A premultiplied channel cannot exceed its alpha, so c stops at a. For a = 200 and c = 50 the
  // channels are 50, 150 and 25, giving 0xc8329619.
  for (std::uint32_t a = 0; a < 256; ++a)
    for (std::uint32_t c = 0; c <= a; ++c) px.push_back(a << 24 | c << 16 | (a - c) << 8 | c / 2);
  // Rounds the row count up: the loops give 32896 pixels, which need 129 rows of 256. The 128
  // places left over are filled with one valid translucent pixel.
  const int w = 256, h = static_cast<int>((px.size() + w - 1) / w);
  px.resize(static_cast<std::size_t>(w * h), 0x80402010u);
  std::vector<std::uint32_t> expected = decodedPixels(pngOf(px, w, h));
  // Must stop the test on a mismatch, since the loop below indexes both vectors by the same i.
  ASSERT_EQ(expected.size(), px.size());
  std::vector<std::uint32_t> rounded;
  for (std::uint32_t p : px) rounded.push_back(pngRoundTrip(p));
  // Checks the rounding by itself before the encoder is involved, so a failure here points at
  // pngRoundTrip.
  for (std::size_t i = 0; i < px.size(); ++i)
    ASSERT_EQ(rounded[i], expected[i]) << "pixel " << std::hex << px[i];
  EXPECT_EQ(decodedPixels(encodePictureForm(imageOf(rounded, w, h))), expected);

  // An opaque picture, which the PNG writer stores without alpha.
  std::vector<std::uint32_t> opaque;
  // The product wraps at 32 bits and the shift clears the top byte, so the alpha stays 0xff. For i
  // = 1 the pixel is 0xff9e3779.
  for (std::uint32_t i = 0; i < 64 * 64; ++i) opaque.push_back(0xff000000u | (i * 2654435761u >> 8));
  EXPECT_EQ(decodedPixels(pngOf(opaque, 64, 64)), opaque);
  EXPECT_EQ(decodedPixels(encodePictureForm(imageOf(opaque, 64, 64))), opaque);
}

TEST(assets_PictureForm, ReadsBackWhatWasWritten) {
  // The fixed seed makes a failing picture come back on the next run.
  std::mt19937 rng(3);
  std::vector<std::uint32_t> translucent, opaque;
  auto next = [&] { return static_cast<std::uint32_t>(rng()); };
  for (int i = 0; i < 90 * 40; ++i) {
    std::uint32_t a = next() % 256;
    // The modulus a + 1 keeps a channel within 0..a and is not zero even for a = 0.
    translucent.push_back(pngRoundTrip(a << 24 | (next() % (a + 1)) << 16 | (next() % (a + 1)) << 8 | (next() % (a + 1))));
    opaque.push_back(0xff000000u | (next() & 0xffffff));
  }
  struct Case {
    const char* what;
    Image image;
    bool opaque, uniform;
  };
  // The first two pictures have 3600 pixels with the sides swapped, so a mix-up of width and
  // height would show.
  const std::vector<Case> cases = {
      {"translucent", imageOf(translucent, 90, 40), false, false},
      {"opaque", imageOf(opaque, 40, 90), true, false},
      {"a dimming overlay", imageOf(std::vector<std::uint32_t>(160 * 96, 0x9e080c11u), 160, 96), false, true},
      {"one opaque colour", imageOf(std::vector<std::uint32_t>(4, 0xff123456u), 2, 2), true, true},
      {"one pixel", imageOf({0x40102030u}, 1, 1), false, true},
  };
  for (const auto& c : cases) {
    auto bytes = encodePictureForm(c.image);
    auto img = decodePicture(bytes, 2.0, "test", -3, 4);
    ASSERT_TRUE(img) << c.what << ": " << img.error().message();
    EXPECT_EQ((*img)->width, c.image.width) << c.what;
    EXPECT_EQ((*img)->height, c.image.height) << c.what;
    EXPECT_EQ((*img)->originX, -3) << c.what;
    EXPECT_EQ((*img)->opaque, c.opaque) << c.what;
    EXPECT_EQ((*img)->uniform.has_value(), c.uniform) << c.what;
    EXPECT_EQ(withPixels(**img).pixels, c.image.pixels) << c.what;
    // Must also work for the one-colour cases, which have no pixel to look up.
    EXPECT_EQ((*img)->alphaAt(0, 0), c.image.pixels[0] >> 24) << c.what;
    if (c.uniform) {
      EXPECT_TRUE((*img)->pixels.empty()) << c.what << ": one colour keeps no pixels";
    }
  }
}

TEST(assets_PictureForm, DamagedPicturesAreErrors) {
  std::vector<std::uint32_t> px(16 * 16);
  // The largest product, 255 * 77 = 19635, stays in the low 24 bits, so the alpha is untouched and
  // the pixels differ from one another.
  for (std::size_t i = 0; i < px.size(); ++i) px[i] = 0xff000000u | static_cast<std::uint32_t>(i * 77);
  const auto good = encodePictureForm(imageOf(px, 16, 16));
  // Overwrites four bytes in a fresh copy, so a case has a single damaged field. Offset 4 holds
  // the version and offset 8 the width.
  auto patched = [&](std::size_t at, std::uint32_t v) {
    auto b = good;
    std::memcpy(b.data() + at, &v, 4);
    return b;
  };
  auto cut = [&](std::size_t n) { return std::vector<std::uint8_t>(good.begin(), good.begin() + static_cast<std::ptrdiff_t>(n)); };
  auto uniformWithData = encodePictureForm(imageOf(std::vector<std::uint32_t>(4, 0x80000000u), 2, 2));
  uniformWithData.push_back(0);
  struct Case {
    const char* what;
    std::vector<std::uint8_t> bytes;
    const char* fault;
  };
  const std::vector<Case> cases = {
      {"neither form", {'G', 'I', 'F', '8', '9', 'a'}, "not a picture"},
      {"truncated header", cut(10), "truncated"},
      {"other version", patched(4, 2), "unsupported picture version 2"},
      {"no width", patched(8, 0), "bad picture size"},
      {"too large", patched(12, 1u << 20), "bad picture size"},
      {"size unlike its pixels", patched(8, 17), "does not match"},
      {"pixels cut short", cut(good.size() - 5), ""},
      {"a uniform picture with pixels", uniformWithData, "carries no pixels"},
  };
  for (const auto& c : cases) {
    auto img = decodePicture(c.bytes, 2.0, "t.pack:art/x.mvpx");
    ASSERT_FALSE(img) << c.what;
    // The name given to decodePicture must come back in the error, so that a bad picture can be
    // traced to its pack entry.
    EXPECT_EQ(img.error().where, "t.pack:art/x.mvpx") << c.what;
    EXPECT_NE(img.error().fault.find(c.fault), std::string::npos) << c.what << ": " << img.error().fault;
  }

  // A flag claiming opacity the pixels do not have is not believed: the renderer would hide
  // what lies under the picture.
  px[5] = 0x10000000u;
  auto liar = encodePictureForm(imageOf(px, 16, 16));
  // Sets the opacity bit by hand, although pixel 5 has alpha 0x10. Decoding must still succeed,
  // with opaque worked out as false.
  liar[16] |= 1;
  auto img = decodePicture(liar, 2.0, "liar");
  ASSERT_TRUE(img);
  EXPECT_FALSE((*img)->opaque);

  std::mt19937 rng(11);
  // Overwrites one to three bytes a round. Either outcome is accepted, since a changed colour is
  // still a valid picture, but a picture that decodes must have width * height pixels.
  for (int round = 0; round < 300; ++round) {
    auto bytes = good;
    for (int k = 0; k < 1 + round % 3; ++k) bytes[rng() % bytes.size()] = static_cast<std::uint8_t>(rng());
    auto r = decodePicture(bytes, 2.0, "fuzz");
    if (r) {
      EXPECT_EQ(withPixels(**r).pixels.size(), static_cast<std::size_t>((*r)->width * (*r)->height));
    }
  }
}
