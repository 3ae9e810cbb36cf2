/*
 * Lets the user choose a single subset size or a range of sizes, and type the number of features
 * when no model gives it.
 */
#include <kelvarin/dialogs/common_controls.h>
#include <kelvarin/dialogs/size_group.h>

namespace {

// Keeps the typed number at 999999 or below, well within an int.
constexpr int kDimensionalityDigits = 6;

}  // namespace

SizeGroup::SizeGroup(QWidget* parent) : QWidget(parent) {
  setupUi(this);
  RestrictToDigits(textb_D, kDimensionalityDigits);
  EnableWhile(optb_11, {updown_2});
  EnableWhile(optb_12, {updown_3, updown_4});
}

void SizeGroup::Bind(gui::DataExchange& exchange, FDXSubsetSearch& record, int largestSize) {
  BindOptions(exchange, record.sizeMode, {optb_11, optb_12});
  BindUpDown(exchange, updown_2, record.subsetSize, 1, largestSize);
  BindUpDown(exchange, updown_3, record.sizeFrom, 1, largestSize);
  BindUpDown(exchange, updown_4, record.sizeTo, 1, largestSize);
  LinkUpDowns(updown_3, updown_4, 1);
}

void SizeGroup::OfferDimensionality(int features, QAbstractButton* option) {
  // This box is not bound to the exchange, so its text is set here and read back by
  // TypedDimensionality.
  textb_D->setText(QString::number(features));
  EnableWhile(option, {textb_D});
}

int SizeGroup::TypedDimensionality() const { return IntegerIn(textb_D); }
