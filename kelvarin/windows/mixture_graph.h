#pragma once

#include <kelvarin/windows/ui_ID_Form_AGraph.h>
#include <platform/core/text.h>
#include <platform/gui/windows.h>

/// The window on which a mixture is drawn while it is fitted. A new size wipes the drawing.
class Form_AGraph : public WForm, private Ui::__Form_AGraph_Base {
 public:
  void Create(QWidget* parent);

  /// The plot area, with its own top left corner at (0, 0).
  WCanvas& Canvas() { return frame_1->Canvas(); }
  WRect GetPlotRect() const { return {0, 0, frame_1->width(), frame_1->height()}; }

  void SetXAxisLabel(const WString& text);
  void SetYAxisLabel(const WString& text);

  /// Has the main window ask which features to draw.
  void RequestViewParams();
};
