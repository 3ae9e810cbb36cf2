#pragma once

#include <string>

#include <QFont>
#include <QFontMetrics>

#include <platform/gui/canvas.h>

/// Records a drawing as an enhanced metafile, after the published format [MS-EMF].
class WMetafile : public WCanvas {
 public:
  /// `bounds` is the area that the drawing covers; `font` is the one that the screen shows it in.
  WMetafile(std::string_view application, std::string_view title, const WRect& bounds,
            const QFont& font);

  void DrawLines(const WPen& pen, std::initializer_list<WPoint> points) override;
  void DrawRectangle(const WPen& pen, WBrush brush, const WRect& box) override;
  void DrawEllipse(const WPen& pen, WBrush brush, const WRect& box) override;
  void DrawText(WColor color, WPoint topLeft, std::string_view text) override;
  WPoint TextExtent(std::string_view text) const override;
  void SetClip(std::optional<WRect> box) override;

  /// Ends the drawing and returns the file's content.
  std::string Close();

 private:
  class Record;

  void Add(const Record& record);
  void CreateFont(const QFont& font);

  /// Draws `shape` with a pen and a brush that exist only for it.
  void AddShape(const WPen& pen, WBrush brush, const Record& shape);

  QString description_;
  WRect bounds_;
  QFontMetrics metrics_;
  std::string records_;
  int recordCount_ = 0;
  bool clipped_ = false;
};
