/*
 * Adds the controls of the floating search to a method dialog. The fields are reset and bound
 * here, and CheckFloating judges the filled record. Most controls depend on a single option, but
 * the inner delta group depends on two and has its own handler.
 */
#include <kelvarin/dialogs/floating_dialog.h>
#include <platform/gui/windows.h>

void Method3::ResetOwnFields(FDXSubsetSearch& record) {
  record.direction = record.algorithm = record.deltaMode = 0;
  record.adaptiveGeneralization = record.innerDeltaMode = record.relativeValues = 0;
}

void Method3::InitOwnControls(FDXSubsetSearch& record) {
  BindOptions(exchange, record.direction, {optb_forward, optb_backward});
  BindOptions(exchange, record.algorithm, {optb_classical, optb_generalized, optb_adaptive});
  BindCount(updown_6, record.generalizationLevel, 1);
  BindCount(updown_rmax, record.adaptiveRmax, 1);
  BindCount(updown_b, record.adaptiveB, 0);
  exchange.Bind(checkbox_percent, record.relativeValues);
  BindOptions(exchange, record.adaptiveGeneralization, {optb_sq, optb_fl, optb_ex});
  groupb_fldelta->Bind(exchange, record, MostFeatures() - 1);
  BindOptions(exchange, record.deltaMode, {optb_14, optb_15, optb_16, optb_17});
  BindCount(updown_7, record.absoluteDelta, 0);

  EnableWhile(optb_generalized, {updown_6});
  EnableWhile(optb_adaptive, {updown_rmax, updown_b, checkbox_percent, optb_sq, optb_fl, optb_ex});
  EnableWhile(optb_15, {updown_7});
  // A click on the adaptive option starts again from optb_sq, whatever was chosen under it before.
  gui::OnClick(optb_adaptive, this, [this] { optb_sq->setChecked(true); });
  gui::OnClick(optb_fl, groupb_fldelta, &InnerDeltaGroup::SelectSwingDelta);

  // EnableWhile follows one button, but this group needs both checked: optb_fl can stay checked
  // after optb_adaptive is left.
  const auto enableInnerDelta = [this] {
    groupb_fldelta->setEnabled(optb_adaptive->isChecked() && optb_fl->isChecked());
  };
  // Sets the initial state, since `toggled` is emitted only on a change.
  enableInnerDelta();
  for (QRadioButton* option : {optb_adaptive, optb_fl}) {
    connect(option, &QRadioButton::toggled, this, enableInnerDelta);
  }
}

Complaint Method3::TakeOwnInput(FDXSubsetSearch& record) { return CheckFloating(record); }
