/*
 * Connects the controls of the optimal search to the record and keeps enabled only those that suit
 * the chosen algorithm. Options and the check box go through the exchange, while the three text
 * boxes are read by hand at OK, just before CheckOptimal.
 */
#include <kelvarin/dialogs/optimal_dialog.h>
#include <platform/gui/windows.h>

namespace {

// Nine digits reach 999999999 at most, which still fits a 32-bit int.
constexpr int kFatigueDigits = 9;

}  // namespace

void Method5::ResetOwnFields(FDXSubsetSearch& record) {
  record.algorithm = record.predictionMechanism = record.fatigueEnabled = 0;
}

void Method5::InitOwnControls(FDXSubsetSearch& record) {
  groupb_2->ClassifierOption()->setText("Classifer : (under construction)");

  BindOptions(exchange, record.algorithm,
              {optb_9, optb_10, optb_7, optb_8, optb_13, optb_14, optb_15, optb_16, optb_17});
  BindOptions(exchange, record.predictionMechanism,
              {optb_2, optb_20, optb_3, optb_5, optb_18, optb_19, optb_21, optb_22});
  exchange.Bind(checkbox_3, record.fatigueEnabled);
  RestrictToDigits(textb_actstop, kFatigueDigits);
  textb_actstop->setText(QString::number(record.fatigue));

  // Called once directly, since buttonClicked reports clicks only and not the option that is
  // checked at the start.
  FollowAlgorithm();
  connect(algorithms, &QButtonGroup::buttonClicked, this, &Method5::FollowAlgorithm);
  connect(predictions, &QButtonGroup::buttonClicked, this, [this](QAbstractButton* option) {
    const bool averages = option == optb_2 || option == optb_19;
    gui::Enable({checkbox_3, textb_actstop}, averages);
  });
  connect(checkbox_3, &QCheckBox::clicked, textb_actstop, &QWidget::setEnabled);
}

void Method5::FollowAlgorithm() {
  const bool fast = optb_15->isChecked() || optb_16->isChecked();
  // Three options use a prediction mechanism, and `optb_15` and `optb_16` also take sensitivity
  // and reliability.
  const bool predicts = fast || optb_14->isChecked();
  groupb_2->MinimizeBox()->setEnabled(optb_9->isChecked());
  for (QAbstractButton* option : predictions->buttons()) option->setEnabled(predicts);
  gui::Enable({optb_19, textb_sensitivity, textb_reliability}, fast);
  checkbox_3->setEnabled(predicts);
  // Without prediction the box is disabled. With it, a checked `checkbox_3` enables the box, and
  // an unchecked one leaves it as it was.
  if (!predicts || checkbox_3->isChecked()) textb_actstop->setEnabled(predicts);
}

Complaint Method5::TakeOwnInput(FDXSubsetSearch& record) {
  record.sensitivity = NumberIn(textb_sensitivity);
  record.reliability = IntegerIn(textb_reliability);
  record.fatigue = IntegerIn(textb_actstop);
  return CheckOptimal(record);
}
