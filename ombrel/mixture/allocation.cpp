/*
 * Makes and releases the arrays that a mixture fit works in. Allocation lets go of the pointers in
 * both records, then sizes the new arrays from the counts of features, classes and components. If
 * a request fails, whatever was made so far is released again and the status is passed on.
 */
#include <algorithm>

#include <ombrel/arrays.h>
#include <ombrel/kernel.h>

using namespace ombrel;

int kernel::AllocateAprox(TFileInfo* info, TAStruct* astruct, TApx* apx, int /*flag*/) {
  const long features = info->features;
  const long classes = info->classes;
  const long components = apx->components;
  long largestClass = 0;
  for (const TClassRange& range : ClassRanges(*info)) {
    largestClass = std::max<long>(largestClass, range.rangeCount);
  }

  // Arrays that the records held before remain the caller's.
  apx->fi = nullptr;
  // Cleared before the first request, so that the release after a failure meets no array of the
  // caller.
  apx->Pw = apx->alfa = apx->par = nullptr;
  *astruct = {.dataFile = astruct->dataFile, .divergenceDone = astruct->divergenceDone};

  const int status = Guarded([&] {
    Reallocate(apx->fi, {features});
    Reallocate(apx->Pw, {classes});
    Reallocate(apx->alfa, {classes, components});
    Reallocate(astruct->dalfa, {classes, components});
    Reallocate(apx->par, {classes, components, features, 2});
    Reallocate(astruct->dpar, {classes, components, features, 2});
    // Minimum and maximum of each feature.
    Reallocate(astruct->roz, {features, 2});
    Reallocate(astruct->vzorek, {features});
    Reallocate(astruct->par0, {features, 2});
    Reallocate(astruct->Q, {features});
    Reallocate(astruct->vzorkom, {components, features});
    // As wide as the largest class, so any class fits.
    Reallocate(astruct->pv, {components, largestClass});
  });
  if (status != kOk) DellocateAprox(astruct, apx);
  return status;
}

void kernel::DellocateAStruct(TAStruct* astruct) { ReleaseArrays(*astruct); }

void kernel::DellocateApx(TApx* apx) { ReleaseArrays(*apx); }

void kernel::DellocateAprox(TAStruct* astruct, TApx* apx) {
  DellocateAStruct(astruct);
  DellocateApx(apx);
}
