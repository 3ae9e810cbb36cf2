/*
 * Loads and saves a TDataStructure, the class probabilities, means and covariance matrices, as a
 * text file of keywords. ModelReader delivers the keywords and ReadKeyword sizes each array from
 * the counts already read. Saving goes through SaveModelFile and WriteBlock in an order that the
 * loader accepts.
 */
#include <algorithm>
#include <array>

#include <ombrel/arrays.h>
#include <ombrel/files/model_file.h>
#include <ombrel/kernel.h>
#include <platform/core/calendar.h>

using namespace ombrel;
using platform::Format;
using platform::KeywordsOf;

namespace {

enum DstKeyword { kStructure, kTitle, kClasses, kFeatures, kGlobalcov, kApriori, kMean, kCov };

constexpr std::array<platform::Keyword, 8> kKeywords{{
    {"#datastructure"},
    {"#title", KeywordsOf({kStructure})},
    {"#classes", KeywordsOf({kStructure})},
    {"#features", KeywordsOf({kStructure})},
    {"#globalcov", KeywordsOf({kStructure})},
    {"#apriori", KeywordsOf({kStructure, kClasses})},
    {"#mean", KeywordsOf({kStructure, kClasses, kFeatures})},
    {"#cov", KeywordsOf({kStructure, kClasses, kFeatures})},
}};

// With 3 classes and 5 features #cov holds 75 values, or 25 if one matrix serves all classes.
long MatrixCount(const TDataStructure& ds) { return ds.globalcov != 0 ? 1 : ds.classes; }

void ReadKeyword(ModelReader& reader, TDataStructure& ds) {
  switch (reader.CurrentKeyword()) {
    case kTitle:
      return platform::SetText(ds.title, reader.Title());
    case kClasses:
      return reader.ReadInt(ds.classes);
    case kFeatures:
      return reader.ReadInt(ds.features);
    case kGlobalcov:
      // Has to be read before #cov, whose size depends on it through MatrixCount. The table cannot
      // demand that, because this keyword is optional; SaveDataStructure writes it first.
      ds.globalcov = 1;
      return;
    case kApriori:
      return reader.ReadBlock(ds.Pw, {ds.classes});
    case kMean:
      return reader.ReadBlock(ds.mean, {ds.classes, ds.features});
    case kCov:
      return reader.ReadBlock(ds.cov, {MatrixCount(ds), ds.features, ds.features});
    default:
      return;
  }
}

}  // namespace

int kernel::GetDataStructure(TDataStructure* ds) {
  DellocateSearch(ds);
  ds->valid = 0;
  return GuardedFilling(*ds, [&] {
    // #apriori is not among the required keywords, and reading stops once those have been seen, so
    // it counts only if it stands before the last of them.
    ModelReader reader(ds->fileName, kKeywords,
                       KeywordsOf({kStructure, kClasses, kFeatures, kMean, kCov}));
    platform::SetText(ds->title, "no title");
    while (reader.Next()) ReadKeyword(reader, *ds);
    // Without #apriori all classes become equally likely, 0.25 each for four. ReadBlock has
    // refused a class count below 1 by now, so the divisor is positive.
    if (ds->Pw == nullptr) std::ranges::fill(Reallocate(ds->Pw, {ds->classes}), 1.0 / ds->classes);
    ds->valid = ds->saved = 1;
  });
}

int kernel::SaveDataStructure(TDataStructure* ds, int overwrite) {
  return SaveModelFile(ds->fileName, overwrite != 0, [&](platform::OutputFile& file) {
    file.Write("#datastructure\n#title\t" + platform::OneLine(ds->title) + "\n");
    file.Write("\n; performed on: " + platform::CtimeText() + "\n");
    file.Write(Format("#classes\t%d\n#features\t%d\n", ds->classes, ds->features));
    if (ds->globalcov != 0) file.Write("#globalcov\n");
    file.Write("#apriori\n");
    WriteBlock(file, ds->Pw, ds->classes);
    file.Write("\n\n#mean\n");
    WriteBlock(file, ds->mean, long{ds->classes} * ds->features);
    file.Write("\n#cov\n");
    // MatrixCount returns long, which keeps the whole product in long.
    WriteBlock(file, ds->cov, MatrixCount(*ds) * ds->features * ds->features);
  });
}
