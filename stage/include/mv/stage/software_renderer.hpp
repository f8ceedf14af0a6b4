#pragma once
// Composites a DrawList into a premultiplied ARGB32 surface. The 800 x 480 stage is stretched to
// the surface (x and y scaled apart). Consecutive lists are diffed, and only the damaged area is
// repainted: an unchanged list draws nothing.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "mv/stage/draw_list.hpp"
#include "mv/stage/image.hpp"

namespace mv::stage {

inline constexpr double kStageWidth = 800;
inline constexpr double kStageHeight = 480;

struct PixelRect {
  int x = 0, y = 0, width = 0, height = 0;
  bool operator==(const PixelRect&) const = default;
};

class SoftwareRenderer {
 public:
  SoftwareRenderer(int width, int height);
  ~SoftwareRenderer();
  SoftwareRenderer(const SoftwareRenderer&) = delete;
  SoftwareRenderer& operator=(const SoftwareRenderer&) = delete;

  // Draws `list` and returns the surface rectangles that changed (empty when nothing did).
  const std::vector<PixelRect>& render(const DrawList& list);

  // The next render repaints the whole surface.
  void invalidate();
  void resize(int width, int height);
  // Opaque colour under the stage, 0xRRGGBB.
  void setBackground(std::uint32_t rgb);

  // Large repaints are split over up to this many threads (1 = the caller's thread only).
  void setMaxThreads(unsigned threads);

  int width() const;
  int height() const;
  // Row-major, width() pixels a row, no padding.
  const std::uint32_t* pixels() const;
  Image snapshot() const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

// Writes a premultiplied ARGB32 image as PNG; on failure returns false and fills `error`.
bool writePng(const Image& image, const std::string& path, std::string* error = nullptr);
bool writePng(const std::uint32_t* pixels, int width, int height, const std::string& path,
              std::string* error = nullptr);

}  // namespace mv::stage
