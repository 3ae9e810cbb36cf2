#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string_view>

/// 0xRRGGBB.
struct WColor {
  std::uint32_t rgb = 0;

  /// One of fifteen numbered colours, all distinct. Only 8, 9 and 13 are too pale for lines.
  static constexpr WColor Standard(int number) {
    constexpr std::array<std::uint32_t, 15> kColors = {
        0x505050, 0x0060C0, 0xE68A00, 0x009645, 0xD01020, 0x6A30B8, 0x00A0B4, 0x000000,
        0xFFFFFF, 0xD0D0D0, 0x909090, 0x8C564B, 0xE040A0, 0xFFD740, 0x808000};
    return {kColors.at(number)};
  }

  bool operator==(const WColor&) const = default;
};

inline constexpr WColor kBlack{0x000000};
inline constexpr WColor kWhite{0xFFFFFF};

/// One pixel wide.
struct WPen {
  enum Style { kSolid, kDashed, kDotted };

  WColor color;
  Style style = kSolid;

  bool operator==(const WPen&) const = default;
};

/// The colour to fill a shape with; none leaves it hollow.
using WBrush = std::optional<WColor>;

struct WPoint {
  int x = 0;
  int y = 0;

  bool operator==(const WPoint&) const = default;
};

/// Covers the pixels from (x, y) up to, but without, (Right(), Bottom()).
struct WRect {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;

  constexpr int Right() const { return x + width; }
  constexpr int Bottom() const { return y + height; }
  constexpr WRect Shrunk(int margin) const {
    return {x + margin, y + margin, width - 2 * margin, height - 2 * margin};
  }

  bool operator==(const WRect&) const = default;
};

/// Something to draw on, in pixels from its top left corner. Code that draws only through this
/// gives the same picture on the screen and in a file.
class WCanvas {
 public:
  virtual ~WCanvas() = default;

  /// Connects the points. The last one is not itself drawn.
  virtual void DrawLines(const WPen& pen, std::initializer_list<WPoint> points) = 0;
  virtual void DrawRectangle(const WPen& pen, WBrush brush, const WRect& box) = 0;
  virtual void DrawEllipse(const WPen& pen, WBrush brush, const WRect& box) = 0;

  /// One line of text.
  virtual void DrawText(WColor color, WPoint topLeft, std::string_view text) = 0;
  /// Its width and height.
  virtual WPoint TextExtent(std::string_view text) const = 0;

  /// Confines all further drawing to `box`; none lifts the limit.
  virtual void SetClip(std::optional<WRect> box) = 0;
};
