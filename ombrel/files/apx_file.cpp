/*
 * Loads and saves a TApx as a text file of keywords. Loading lets ModelReader step from keyword to
 * keyword while ReadKeyword stores the title and counts and fills arrays sized by counts read
 * before. Saving writes the same keywords, with the counts ahead of the arrays that depend on
 * them. A load that fails returns a status and leaves `valid` at 0 and the arrays freed.
 */
#include <array>
#include <string>

#include <ombrel/arrays.h>
#include <ombrel/files/mixture_names.h>
#include <ombrel/files/model_file.h>
#include <ombrel/kernel.h>
#include <platform/core/calendar.h>

using namespace ombrel;
using platform::Format;
using platform::KeywordsOf;

namespace {

// Each value is the position of its row in kKeywords, so the two lists must change together.
enum ApxKeyword {
  kApproximation,
  kTitle,
  kClasses,
  kComponents,
  kFeatures,
  kApriori,
  kWeights,
  kParameters
};

// The set beside a keyword names those it depends on: #parameters needs all three counts, because
// they give the size of its array.
constexpr std::array<platform::Keyword, 8> kKeywords{{
    {"#approximation"},
    {"#title", KeywordsOf({kApproximation})},
    {"#classes", KeywordsOf({kApproximation})},
    {"#components", KeywordsOf({kApproximation})},
    {"#features", KeywordsOf({kApproximation})},
    {"#apriori", KeywordsOf({kApproximation, kClasses})},
    {"#weights", KeywordsOf({kApproximation, kClasses, kComponents})},
    {"#parameters", KeywordsOf({kApproximation, kClasses, kComponents, kFeatures})},
}};

void ReadKeyword(ModelReader& reader, TApx& apx) {
  switch (reader.CurrentKeyword()) {
    case kTitle:
      return platform::SetText(apx.title, reader.Title());
    case kClasses:
      return reader.ReadInt(apx.classes);
    case kComponents:
      return reader.ReadInt(apx.components);
    case kFeatures:
      // The count must be taken off the line first: ReadInts then reads that many flags from what
      // remains of the same line.
      reader.ReadInt(apx.features);
      return reader.ReadInts(apx.fi, apx.features);
    case kApriori:
      return reader.ReadBlock(apx.Pw, {apx.classes});
    case kWeights:
      return reader.ReadBlock(apx.alfa, {apx.classes, apx.components});
    case kParameters:
      // Two values stand on each line, so 2 classes, 3 components and 4 features make 24 lines and
      // 48 values.
      return reader.ReadBlock(apx.par, {apx.classes, apx.components, apx.features}, 2);
    default:
      return;
  }
}

std::string SelectionComment(const TApx& apx) {
  constexpr int kNumbersPerLine = 200;
  std::string text = "; selected features: ";
  int written = 0;
  for (int f = 0; f < apx.features; ++f) {
    if (apx.fi[f] == 0) continue;
    text += Format(" %d", f + 1);
    // The new line begins with a semicolon as well, so a long list stays a comment.
    if (++written % kNumbersPerLine == 0) text += "\n;  ";
  }
  return text + "\n";
}

void WriteHeader(platform::OutputFile& file, const kernel& host, const TApx& apx) {
  file.Write("#approximation data\n#title\t" + platform::OneLine(apx.title) + "\n\n");
  file.Write(SelectionComment(apx));
  file.Write(Format("; by '%s' method with convergence limit %g %%\n; initialization: %s\n",
                    SelectionMethodName(apx), apx.epsilon, InitMethodName(host, apx.initMethod)));
  file.Write("; performed on: " + platform::CtimeText() + "\n");
  file.Write(Format("#classes\t%d\n#components\t%d\n#features\t%d", apx.classes, apx.components,
                    apx.features));
  // Flags 1, 0, 1 are written as a tab and "1,0,1" behind the count. The line is left open here;
  // SaveAPXData ends it.
  for (int f = 0; f < apx.features; ++f) file.Write(Format(f == 0 ? "\t%d" : ",%d", apx.fi[f]));
}

}  // namespace

int kernel::GetApxParams(TApx* apx) {
  // Happens before the file is opened, so the old arrays are gone even if the file turns out to be
  // missing.
  ReleaseArrays(*apx);
  apx->valid = 0;
  return GuardedFilling(*apx, [&] {
    ModelReader reader(apx->fileName, kKeywords, KeywordsOf({kApriori, kWeights, kParameters}));
    platform::SetText(apx->title, "no title");
    while (reader.Next()) ReadKeyword(reader, *apx);
    apx->valid = apx->saved = 1;
  });
}

int kernel::SaveAPXData(TApx* apx, int overwrite) {
  return SaveModelFile(apx->fileName, overwrite != 0, [&](platform::OutputFile& file) {
    // Must precede WriteHeader, which reads `fi` without a check of its own, as the last loop does
    // with `par`.
    Require(HasArrays(*apx), kBadData);
    // Widened before the multiplication, so that the product is formed in long and not in int.
    const long components = long{apx->classes} * apx->components;
    WriteHeader(file, *this, *apx);
    file.Write("\n\n#apriori\n");
    WriteBlock(file, apx->Pw, apx->classes);
    file.Write("\n#weights\n");
    WriteBlock(file, apx->alfa, components);
    file.Write("\n#parameters\n");
    for (long pair = 0; pair < components * apx->features; ++pair) {
      // Seventeen significant digits are enough to get the same double back when the file is read.
      file.Write(Format(" %-22.17g\t\t%-22.17g\n", apx->par[2 * pair], apx->par[2 * pair + 1]));
    }
  });
}
