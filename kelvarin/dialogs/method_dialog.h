#pragma once

#include <kelvarin/dialogs/common_controls.h>
#include <kelvarin/dialogs/criterion_group.h>
#include <kelvarin/dialogs/size_group.h>
#include <kelvarin/placebo.h>
#include <platform/gui/dialog.h>

/// What the five method dialogs share. The layout `Base` has the InfoGroup `groupb_1`, the
/// CriterionGroup `groupb_2`, and `sizes`, `bufferRow` and `buttons`.
///
/// Every OK, even one that is refused, stores the calling sequence in the kernel's `testInfo`.
template <class Base>
class MethodDialog : public WFormDialog<Base, FDXSubsetSearch> {
 public:
  void ResetFDXData(FDXSubsetSearch* record) final {
    record->criterionKind = record->minimize = record->sizeMode = record->resultsToBuffer = 0;
    record->criterionIndex = record->multiclassRule = -1;
    record->externalCommand.clear();
    record->externalCommandModified = false;
    record->infoText = InfoGroup::kNoDocument;
    ResetOwnFields(*record);
  }

 protected:
  virtual void ResetOwnFields(FDXSubsetSearch& record) = 0;

  /// Binds and wires what the dialog has of its own.
  virtual void InitOwnControls(FDXSubsetSearch& record) = 0;

  /// Completes the record, which already holds all that is bound, and checks it.
  virtual Complaint TakeOwnInput(FDXSubsetSearch& record) = 0;

  virtual bool OffersRecursiveCriterion() const { return false; }

  /// The number of features that the up-downs provide for.
  int MostFeatures() const {
    constexpr int kWithoutModel = 30000;
    const TDataStructure& ds = this->GetFDXData()->kernelObject->dataStructure;
    return ds.valid != 0 ? ds.features : kWithoutModel;
  }

  /// Binds an up-down that counts features, but never all of them.
  void BindCount(QSpinBox* upDown, int& field, int lowest) {
    BindUpDown(this->exchange, upDown, field, lowest, MostFeatures() - 1);
  }

 private:
  void InitOnCreate() final {
    FDXSubsetSearch& record = *this->GetFDXData();
    const TDataStructure& ds = record.kernelObject->dataStructure;
    this->groupb_1->Bind(this->exchange, record.infoText, SizeText(ds));
    this->groupb_2->Bind(this->exchange, record, OfferedMeasures(ds, OffersRecursiveCriterion()));
    this->sizes->Bind(this->exchange, record, MostFeatures() - 1);
    this->sizes->OfferDimensionality(ds.features, this->groupb_2->ExternalOption());
    this->bufferRow->Bind(this->exchange, record.resultsToBuffer, record.bufferIndex);
    this->buttons->Wire(this, [this] { return TakeInput(); });
    InitOwnControls(record);
  }

  Complaint TakeInput() {
    this->exchange.ToRecord();
    FDXSubsetSearch& record = *this->GetFDXData();
    TDataStructure& ds = record.kernelObject->dataStructure;
    platform::SetText(record.kernelObject->testInfo.fileName, record.externalCommand);

    const bool external = record.criterionKind == FDXSubsetSearch::kExternal;
    record.dimensionality = external ? this->sizes->TypedDimensionality() : ds.features;
    // So the next dialog offers it again. A model's count must stay true to its arrays.
    if (ds.valid == 0) ds.features = record.dimensionality;

    const Complaint complaint = TakeOwnInput(record);
    return complaint ? complaint : CheckModel(record, ds);
  }
};
