/*
 * Writes premultiplied 32-bit pixels to a PNG file through cairo and reports failure by a false
 * result plus an optional message that starts with the path. The Image overload checks or spells
 * out the pixels and then hands over to the raw one.
 */
#include <cairo.h>

#include "mv/stage/picture_form.hpp"
#include "mv/stage/software_renderer.hpp"

namespace mv::stage {

bool writePng(const std::uint32_t* pixels, int width, int height, const std::string& path,
              std::string* error) {
  auto fail = [&](const std::string& why) {
    if (error) *error = path + ": " + why;
    return false;
  };
  if (!pixels || width <= 0 || height <= 0) return fail("empty image");
  // Cairo's ARGB32 is the same premultiplied layout; it only reads the pixels here.
  cairo_surface_t* surface = cairo_image_surface_create_for_data(
      reinterpret_cast<unsigned char*>(const_cast<std::uint32_t*>(pixels)), CAIRO_FORMAT_ARGB32, width,
      height, width * 4);
  cairo_status_t status = cairo_surface_status(surface);
  if (status == CAIRO_STATUS_SUCCESS) status = cairo_surface_write_to_png(surface, path.c_str());
  // Released before the status is looked at, so a failed write does not leak the surface.
  cairo_surface_destroy(surface);
  if (status != CAIRO_STATUS_SUCCESS) return fail(cairo_status_to_string(status));
  return true;
}

bool writePng(const Image& image, const std::string& path, std::string* error) {
  if (image.uniform) return writePng(withPixels(image), path, error);
  // Cairo trusts the stated size and would read past a shorter buffer.
  if (image.pixels.size() != static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height)) {
    if (error) *error = path + ": image size does not match its pixels";
    return false;
  }
  return writePng(image.pixels.data(), image.width, image.height, path, error);
}

}  // namespace mv::stage
