/*
 * Shows the results graph in a dialog whose edit boxes serve both as axis labels and as input. The
 * boxes start with the ranges of the data; afterwards each paint reads the ranges back from their
 * text, and an edit triggers a repaint, so no second copy of the ranges can go stale. The export
 * uses the same ranges but draws title and labels as text, since a picture has no edit boxes.
 */
#include <QScreen>
#include <QStyle>

#include <kelvarin/questions.h>
#include <kelvarin/windows/results_graph.h>
#include <platform/core/numbers.h>
#include <platform/gui/display_canvas.h>
#include <platform/gui/metafile.h>
#include <platform/gui/qt_text.h>
#include <platform/gui/windows.h>

using gui::SetText;
using gui::TextOf;

void Graph::WireEvents() {
  // The title box is not among them: painting does not use it, and the export reads it when it
  // runs.
  for (QLineEdit* box : {textb_1, textb_2, textb_3, textb_4}) {
    connect(box, &QLineEdit::textChanged, this, [this] { update(); });
  }
  gui::OnClick(cb_emf, this, &Graph::ExportEMF);
}

void Graph::InitOnCreate() {
  // The dialog is cut to the free area of its screen and centred there.
  const QRect area = screen()->availableGeometry();
  setGeometry(
      QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, size().boundedTo(area.size()), area));

  const GraphRanges ranges = RangesOf(*GetFDXData());
  // Three digits are kept, and the plot uses the rounded text: a maximum of 1.2345 becomes 1.23,
  // so that point lies slightly above the upper mark.
  SetText(textb_1, platform::Format("%.3g", ranges.yMax));
  SetText(textb_2, platform::Format("%.3g", ranges.yMin));
  SetText(textb_3, std::to_string(ranges.xFrom));
  SetText(textb_4, std::to_string(ranges.xTo));
  SetText(textb_5, GetFDXData()->graphTitle);
}

// A box without a number counts as 0. For the first size that makes the ranges undrawable; for a y
// limit, 0 is an ordinary value.
GraphRanges Graph::TypedRanges() const {
  return {platform::LeadingInt(TextOf(textb_3)).value_or(0),
          platform::LeadingInt(TextOf(textb_4)).value_or(0),
          platform::LeadingDouble(TextOf(textb_2)).value_or(0),
          platform::LeadingDouble(TextOf(textb_1)).value_or(0)};
}

void Graph::resizeEvent(QResizeEvent* /*event*/) {
  // Built from the same size as in paintEvent, so the boxes stay beside the plot that is drawn
  // there.
  const GraphLayout layout(width(), height());
  const WRect& plot = layout.plot;
  const int below = plot.Bottom() + 5;
  textb_5->setGeometry(layout.title.x, layout.title.y, layout.title.width, layout.title.height);
  textb_1->move(1, plot.y);
  textb_2->move(1, plot.Bottom() - textb_2->height());
  cb_emf->move(1, below);
  textb_3->move(plot.x, below);
  textb_4->move(plot.Right() - textb_4->width(), below);
}

void Graph::paintEvent(QPaintEvent* /*event*/) {
  const GraphLayout layout(width(), height());
  const WRect& plot = layout.plot;
  WDisplayCanvas canvas(this);
  canvas.DrawRectangle({kWhite}, kWhite, plot);
  canvas.DrawRectangle({kWhite}, kWhite, layout.legend);

  // DrawPlot divides by the width of both ranges, so undrawable ones must not reach it.
  if (const GraphRanges ranges = TypedRanges(); ranges.IsDrawable()) {
    DrawPlot(canvas, *GetFDXData(), ranges, plot);
    DrawLegend(canvas, *GetFDXData(), layout.legend);
    return;
  }
  const WString note = "Nothing to do.";
  const WPoint extent = canvas.TextExtent(note);
  canvas.DrawText(
      kBlack, {plot.x + (plot.width - extent.x) / 2, plot.y + (plot.height - extent.y) / 2}, note);
}

bool Graph::ExportEMF() {
  const GraphRanges ranges = TypedRanges();
  if (!ranges.IsDrawable()) {
    ShowNothingToSave(this);
    return false;
  }
  const auto picture = [&] {
    // The two extra pixels each way hold the short line that DrawPage adds beyond the corner of
    // the frame.
    WMetafile file("Kelvarin", TextOf(textb_5), {0, 0, width() + 2, height() + 2}, font());
    DrawPage(file, *GetFDXData(), ranges, TextOf(textb_5), {width(), height()});
    return file.Close();
  };
  const SaveOutcome outcome =
      SaveAs(this, {"Extended Windows Metafiles (*.EMF)", "*.emf"}, ".emf", picture).outcome;
  if (outcome == SaveOutcome::kDone) gui::ShowInfo(this, "Graph exported successfully.");
  return IsAborted(outcome);
}
