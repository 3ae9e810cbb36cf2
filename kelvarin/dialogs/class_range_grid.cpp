/*
 * Shows one row per class of a data file and keeps the intervals in the file's description. Bind
 * stores the pointer that the other methods work through, so it must come before ShowClasses, any
 * click on an option, and TakeRanges. Choosing a part sets the ranges in the description at once
 * and redraws the grid from them, whereas typed text reaches the description in TakeRanges.
 */
#include <kelvarin/class_ranges.h>
#include <kelvarin/dialogs/class_range_grid.h>
#include <kelvarin/dialogs/common_controls.h>
#include <platform/gui/windows.h>

using ombrel::ClassPart;
using ombrel::ClassRanges;

ClassRangeGrid::ClassRangeGrid(QWidget* parent) : QWidget(parent) {
  setupUi(this);
  grid_1->horizontalHeader()->setDefaultSectionSize(fontMetrics().horizontalAdvance("0000000000"));
  grid_1->horizontalHeader()->setStretchLastSection(true);
  grid_1->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);

  // The ranges apply even while they cannot be edited, so they must stay legible.
  QPalette colours = grid_1->palette();
  for (const QPalette::ColorRole role : {QPalette::Text, QPalette::ButtonText}) {
    colours.setColor(QPalette::Disabled, role, colours.color(QPalette::Active, role));
  }
  grid_1->setPalette(colours);

  // This option has no click handler, so editing starts from the ranges of the part chosen before.
  EnableWhile(optb_2, {grid_1});
  gui::OnClick(optb_7, this, [this] { Select(ClassPart::kWhole); });
  gui::OnClick(optb_8, this, [this] { Select(ClassPart::kFirstHalf); });
  gui::OnClick(optb_1, this, [this] { Select(ClassPart::kSecondHalf); });
}

void ClassRangeGrid::Bind(gui::DataExchange& exchange, int& dataPart, TFileInfo& info) {
  info_ = &info;
  // The order gives the stored values: 1 for the whole, 2 and 3 for the halves, 4 for typed
  // intervals.
  BindOptions(exchange, dataPart, {optb_7, optb_8, optb_1, optb_2});
}

void ClassRangeGrid::ShowClasses() {
  setEnabled(true);
  optb_7->setChecked(true);
  // Called directly, because checking a button in code does not emit Qt's clicked signal.
  Select(ClassPart::kWhole);
}

// Does not touch the description, so it can be called before Bind and when no header could be
// read.
void ClassRangeGrid::ShowNoFile() {
  constexpr int kBlankRows = 20;
  setEnabled(false);
  ResetGrid(kBlankRows);
  for (int row = 0; row < kBlankRows; ++row) grid_1->SetRowTitle(row, std::to_string(row));
}

void ClassRangeGrid::Select(ClassPart part) {
  SelectRanges(*info_, part);
  const std::span<const TClassRange> ranges = ClassRanges(*info_);
  ResetGrid(static_cast<int>(ranges.size()));
  for (int row = 0; row < std::ssize(ranges); ++row) {
    grid_1->SetRowTitle(row, "Class " + std::to_string(row + 1));
    grid_1->SetCellText(row, kBegin, std::to_string(ranges[row].rangeFirst));
    grid_1->SetCellText(row, kCount, std::to_string(ranges[row].rangeCount));
  }
}

void ClassRangeGrid::ResetGrid(int rows) {
  grid_1->Reset(rows, kColumns);
  grid_1->SetColumnTitle(kBegin, "Begin");
  grid_1->SetColumnTitle(kCount, "Count");
}

Complaint ClassRangeGrid::TakeRanges() {
  // A cell still being edited must hand its text to the grid before CellText reads it.
  grid_1->CommitEdit();
  const std::span<TClassRange> ranges = ClassRanges(*info_);
  Complaint complaint;
  // Stopping at the first complaint keeps a later row from replacing it, but the rows before it
  // are already stored.
  for (int row = 0; row < std::ssize(ranges) && !complaint; ++row) {
    complaint = ReadClassRange(ranges[row], row, grid_1->CellText(row, kBegin),
                               grid_1->CellText(row, kCount));
  }
  return complaint;
}
