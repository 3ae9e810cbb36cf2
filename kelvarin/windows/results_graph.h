#pragma once

#include <kelvarin/windows/series_drawing.h>
#include <kelvarin/windows/ui_ID_Graph.h>
#include <platform/gui/dialog.h>

/// Draws rows of the results table over the subset size, and exports the picture. Its edit boxes
/// stand beside the axes and are their labels.
class Graph : public WFormDialog<Ui::__Graph_Base, FDXGraph> {
 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void WireEvents() override;
  void InitOnCreate() override;

  /// True if the user cancelled or the writing failed.
  bool ExportEMF();

  GraphRanges TypedRanges() const;
};
