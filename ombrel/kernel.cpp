/*
 * Keeps the state a running computation shares with other threads, frees the documents' arrays and
 * supplies the silent defaults of the virtual operations. The stop flag, progress percentage and
 * progress text each go through a setter and a getter that take the same lock, so a reader never
 * meets a half-written value.
 */
#include <cstring>

#include <ombrel/gaussian/pair_distances.h>
#include <ombrel/kernel.h>

using namespace ombrel;

// The header only declares PairDistances, so constructor and destructor must stand here, where the
// type is complete and unique_ptr can delete it.
kernel::kernel() : distances_(std::make_unique<PairDistances>()) {}

kernel::~kernel() {
  ReleaseArrays(astruct);
  ReleaseArrays(apx);
  ReleaseArrays(dataStructure);
  ReleaseArrays(resultset);
  ReleaseArrays(initset);
  ReleaseArrays(dataInfo);
  ReleaseArrays(testInfo);
}

void kernel::SetStopFlag(int value) {
  const std::scoped_lock lock(stopLock);
  stopFlag = value;
}

int kernel::GetStopFlag() {
  const std::scoped_lock lock(stopLock);
  return stopFlag;
}

void kernel::SetProcessFlag(int percent) {
  const std::scoped_lock lock(processLock);
  processFlag = percent;
}

int kernel::GetProcessFlag() {
  const std::scoped_lock lock(processLock);
  return processFlag;
}

void kernel::SetProcessText(const char* text) {
  constexpr std::size_t kTooLong = 250;
  // A text of 249 characters still passes; a longer one leaves the old text standing.
  if (std::strlen(text) >= kTooLong) return;
  const std::scoped_lock lock(processTextLock);
  platform::SetText(processText, text);
}

WString kernel::GetProcessText() {
  // Held until the returned WString has been built from the buffer.
  const std::scoped_lock lock(processTextLock);
  return processText;
}

int kernel::AproxGetViewParams(TFileInfo* info, TApx* apx, int& x, int& y) {
  // During a fit the mixture does not have its feature count yet.
  const int features = info != nullptr && info->features > 0 ? info->features : apx->features;
  // With features 1 and 3 selected of four, x = 1 and y = 3. With only 1 selected, the second scan
  // finds nothing and y falls back to 1. With none, both are 0.
  const auto nextSelected = [&](int from, int otherwise) {
    for (int feature = from; feature < features; ++feature) {
      if (apx->fi[feature] != 0) return feature;
    }
    return otherwise;
  };
  x = nextSelected(0, 0);
  y = nextSelected(x + 1, x);
  return 1;
}

void kernel::DellocateSearch(TDataStructure* ds) {
  ReleaseArrays(*ds);
  ds->features = ds->classes = ds->globalcov = 0;
  ReleaseArrays(resultset);
  resultset.size = 0;
  resultset.value = 0;
}

void kernel::PseudoMain() {}
void kernel::printint(int) {}
void kernel::printlong(long) {}
void kernel::printdouble(double) {}
void kernel::printtext(const WString&) {}
// The scans write nothing, so a caller must set its default beforehand.
void kernel::scantext(char*) {}
void kernel::scanint(int*) {}
void kernel::scanlong(long*) {}
void kernel::scandouble(double*) {}
void kernel::AproxSetScreen(double, double, double, double) {}
void kernel::AproxDrawEllipse(double, double, double, double, int) {}
void kernel::AproxDrawPoint(double, double, int) {}
void kernel::AproxClearScreen() {}
// NOLINTBEGIN(performance-unnecessary-value-param): an override keeps the caption
void kernel::AproxSetXAxis(WString) {}
void kernel::AproxSetYAxis(WString) {}
// NOLINTEND(performance-unnecessary-value-param)
