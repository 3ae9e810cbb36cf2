#include <kelvarin/user_events.h>
#include <kelvarin/windows/mixture_graph.h>
#include <platform/gui/qt_text.h>

void Form_AGraph::Create(QWidget* parent) {
  AttachTo(parent);
  setupUi(this);
  // The plot area must not change with the axis labels, and needs its size before it is shown.
  label_1->setFixedWidth(label_1->fontMetrics().horizontalAdvance("0000"));
  layout()->activate();

  gui::OnClick(cb_1, this, [this] { PostUserEvent(GraphHiddenEvent); });
  frame_1->onPictureLost = [this] { PostUserEvent(ClearApproxGraphEvent); };
}

void Form_AGraph::SetXAxisLabel(const WString& text) { gui::SetText(label_2, text); }
void Form_AGraph::SetYAxisLabel(const WString& text) { gui::SetText(label_1, text); }
void Form_AGraph::RequestViewParams() { PostUserEvent(SelectGraphAxesEvent); }
