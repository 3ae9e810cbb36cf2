/*
 * Lets the user pick two TRN sources and a target, then combines what the grids select. Each
 * SourceControls keeps the header of its file and shows it as two grids, one for classes and one
 * for features. On the run, cb_4_Click first takes the typed cells, then rereads both headers, and
 * plans from the cells only if the counts they were typed for still hold.
 */
#include <algorithm>

#include <QHeaderView>
#include <QScrollBar>

#include <kelvarin/tools/file_manipulation.h>
#include <kelvarin/tools/files/source.h>
#include <kelvarin/tools/files/tool_error.h>
#include <platform/core/calendar.h>
#include <platform/gui/qt_text.h>
#include <platform/gui/windows.h>

namespace {

/// Widens a column of `least` pixels where the font needs more for `text`.
int WidthFor(const QWidget* grid, int least, const QString& text) {
  // The 8 pixels are a margin: a least width of 30 and a text 40 wide, its two spaces included,
  // give 48.
  return std::max(least, grid->fontMetrics().horizontalAdvance(text + "  ") + 8);
}

/// With its titles and the scroll bar.
int HeightOfOneRow(const WGrid* grid) {
  const int row = grid->verticalHeader()->defaultSectionSize();
  // Title and cell row have the same height, and the frame counts at top and bottom: rows of 24, a
  // frame of 1 and a scroll bar of 16 give 66.
  return 2 * (row + grid->frameWidth()) + grid->horizontalScrollBar()->sizeHint().height();
}

/// The number of features, then the class sizes.
std::vector<int> CountsOf(const TFileInfo& info) {
  std::vector<int> counts{info.features};
  for (const TClassRange& range : ombrel::ClassRanges(info)) counts.push_back(range.size);
  return counts;
}

}  // namespace

void SourceControls::Attach(QLineEdit* pathBox, WGrid* classGrid, WGrid* featureGrid,
                            Column lastColumn) {
  // Keeps plain pointers, so the widgets must outlive this object, and Attach must come before the
  // other calls.
  pathBox_ = pathBox;
  classGrid_ = classGrid;
  featureGrid_ = featureGrid;
  lastColumn_ = lastColumn;
  classGrid->horizontalHeader()->setDefaultSectionSize(WidthFor(classGrid, 60, "AppendTo"));
  classGrid->verticalHeader()->setMinimumWidth(70);
  featureGrid->horizontalHeader()->setFixedHeight(
      featureGrid->verticalHeader()->defaultSectionSize());
  featureGrid->verticalHeader()->hide();
  FillGrids();
  featureGrid->setFixedHeight(HeightOfOneRow(featureGrid));
}

void SourceControls::Open(QWidget* owner, kernel& k) {
  // The grids keep their entries unless a source was chosen.
  if (ChooseSource(owner, k, info_, pathBox_)) FillGrids();
}

// Compares the counts from before and after rereading: 4 features with classes of 50 and 50
// becoming 50 and 60 is a change. The grids are then refilled before the refusal, so the user sees
// the new classes.
void SourceControls::Refresh(kernel& k) {
  const std::vector<int> shown = CountsOf(info_);
  tools::RefreshHeader(k, info_);
  if (CountsOf(info_) == shown) return;
  FillGrids();
  tools::Refuse(
      platform::Format("'%s' has changed. Choose its classes and features again.", info_.fileName));
}

void SourceControls::FillGrids() {
  // Without a valid header both grids end up empty.
  const int classes = info_.valid != 0 ? std::max(info_.classes, 0) : 0;
  classGrid_->Reset(classes, lastColumn_ + 1);
  // In the order of Column, whose values index this list.
  constexpr const char* kTitles[] = {"Begin", "Count", "AppendTo"};
  for (int column = 0; column <= lastColumn_; ++column) {
    classGrid_->SetColumnTitle(column, kTitles[column]);
  }
  for (int c = 0; c < classes; ++c) {
    classGrid_->SetRowTitle(c, "Class " + std::to_string(c + 1));
    classGrid_->SetCellText(c, kBegin, "0");
    classGrid_->SetCellText(c, kCount, std::to_string(info_.dstart[c].size));
  }

  const int features = info_.valid != 0 ? std::max(info_.features, 0) : 0;
  featureGrid_->Reset(1, features);
  featureGrid_->horizontalHeader()->setDefaultSectionSize(
      WidthFor(featureGrid_, 30, QString::number(features)));
  for (int feature = 0; feature < features; ++feature) {
    featureGrid_->SetColumnTitle(feature, std::to_string(feature + 1));
    featureGrid_->SetCellText(0, feature, "1");
  }
}

std::optional<tools::TypedSource> SourceControls::Typed() {
  if (info_.valid == 0) return std::nullopt;
  // A cell still being edited would otherwise give its old text.
  classGrid_->CommitEdit();
  featureGrid_->CommitEdit();
  // Points at info_ instead of copying it, so a later Refresh shows through, and this object must
  // outlive the result.
  tools::TypedSource typed{&info_, {}, {}};
  for (int c = 0; c < classGrid_->RowCount(); ++c) {
    typed.classes.push_back({classGrid_->CellText(c, kBegin), classGrid_->CellText(c, kCount),
                             classGrid_->CellText(c, kAppendTo)});
  }
  for (int feature = 0; feature < featureGrid_->ColumnCount(); ++feature) {
    typed.features.push_back(featureGrid_->CellText(0, feature));
  }
  return typed;
}

void manipulation::WireEvents() {
  gui::OnClick(cb_1, this, &manipulation::cb_1_Click);
  gui::OnClick(cb_2, this, &manipulation::cb_2_Click);
  gui::OnClick(cb_3, this, &manipulation::cb_3_Click);
  gui::OnClick(cb_4, this, &manipulation::cb_4_Click);
  gui::OnClick(cb_OK, this, &QDialog::reject);
}

void manipulation::InitOnCreate() {
  source1_.Attach(textb_1, grid_1, grid_3, SourceControls::kCount);
  source2_.Attach(textb_2, grid_2, grid_4, SourceControls::kAppendTo);
}

void manipulation::cb_3_Click() {
  const auto path = gui::ChooseFile(this, {gui::FileRequest::kSave, {kTrnFiles, kAllFiles}});
  if (!path) return;
  target_ = platform::WithDefaultExtension(*path, ".trn");
  // Only a notice: the answer is ignored, and nothing is written until cb_4_Click.
  if (platform::Exists(target_)) {
    gui::Ask(this, {gui::MessageKind::kWarning, "Warning",
                    "Target file exists. If you proceed, the file will be overwritten."});
  }
  gui::SetText(textb_3, target_.native());
}

void manipulation::cb_4_Click() {
  // Read before the controls are disabled, and before Refresh can refill the grids.
  const tools::TypedManipulation typed{source1_.Typed(), source2_.Typed(), checkbox_1->isChecked(),
                                       target_};
  const gui::BusyControls busy{cb_OK,  cb_1,   cb_2,   cb_3,   cb_4,      textb_3,
                               grid_1, grid_2, grid_3, grid_4, checkbox_1};
  kernelObject->printtext("Data File Manipulation started on" + platform::CtimeText());
  const tools::StatusLine status = StatusIn(label_info);
  status.Show("Checking parameters ...");
  Attempt([&] {
    source1_.Refresh(*kernelObject);
    source2_.Refresh(*kernelObject);
    tools::Manipulate(*kernelObject, tools::PlanManipulation(typed), status);
    ShowSuccess(this);
  });
  kernelObject->printtext("\n");
  label_info->clear();
}
