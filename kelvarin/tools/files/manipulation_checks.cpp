/*
 * Turns the typed cells into a Manipulation, or refuses at the first fault. The class table starts
 * with an entry for each class of the first source, which the second source's classes then
 * complete or extend. Reading the cells also stores the ranges in the sources' descriptions, and
 * the later checks use those, so the order of the calls matters. Classes count from 1 in cells and
 * messages, but from 0 in the code.
 */
#include <algorithm>

#include <kelvarin/class_ranges.h>
#include <kelvarin/tools/files/manipulation_checks.h>
#include <kelvarin/tools/files/tool_error.h>

using platform::Format;

namespace tools {
namespace {

using TargetClass = Manipulation::TargetClass;

[[noreturn]] void RefuseSource(int number, const WString& text) {
  Refuse(Format("Source %d: ", number) + text);
}

[[noreturn]] void RefuseSecondSourceClass(const char* text, int c) {
  RefuseSource(2, Format("%s Class %d", text, c + 1));
}

bool IsUsed(const TClassRange& range) { return range.rangeCount > 0; }
int CountOf(const TypedSource& source, int c) { return source.info->dstart[c].rangeCount; }

void ReadRange(const TypedSource& source, int number, int c) {
  const TypedSource::Class& cells = source.classes[c];
  // Stores the range in `dstart` and yields a text only on a fault. After a refusal, the ranges of
  // earlier classes stay stored.
  if (const auto fault = ReadClassRange(source.info->dstart[c], c, cells.begin, cells.count)) {
    RefuseSource(number, *fault);
  }
}

void RequireUsedClass(const TypedSource& source, int number) {
  // Meaningful only once ReadRange has gone through all classes of the source.
  if (std::ranges::none_of(ombrel::ClassRanges(*source.info), IsUsed)) {
    RefuseSource(number, "All classes defined empty.");
  }
}

/// One entry for every class of the first source, at its index. That of an unused class is empty.
std::vector<TargetClass> ReadFirstClasses(const TypedSource& first) {
  std::vector<TargetClass> classes(first.classes.size());
  for (int c = 0; c < std::ssize(first.classes); ++c) {
    ReadRange(first, 1, c);
    if (IsUsed(first.info->dstart[c])) classes[c][0] = c;
  }
  RequireUsedClass(first, 1);
  return classes;
}

/// Pairs each used class with the one that its "AppendTo" names, or else adds it at the end.
void ReadSecondClasses(const TypedSource& second, std::vector<TargetClass>& classes) {
  // Taken before entries are added, so "AppendTo" reaches only classes of the first source. If
  // there are 3, a 4 is refused even when an added class already stands at that place.
  const long firstClasses = std::ssize(classes);
  for (int c = 0; c < std::ssize(second.classes); ++c) {
    ReadRange(second, 2, c);
    const bool used = IsUsed(second.info->dstart[c]);
    const WString& appendTo = second.classes[c].appendTo;
    if (platform::SkipSpace(appendTo).empty()) {
      // Without "AppendTo" a used class becomes a target class of its own, and an unused one is
      // left out.
      if (used) classes.push_back({std::nullopt, c});
      continue;
    }
    // A cell that is no integer counts as 0 and so fails the range check.
    const int number = CellInteger(appendTo).value_or(0);
    if (number < 1 || number > firstClasses)
      RefuseSecondSourceClass("Wrong 'AppendTo' value for", c);
    TargetClass& pair = classes[number - 1];
    if (!pair[0]) RefuseSecondSourceClass("'AppendTo' points to unused Source 1 Class from", c);
    if (!used) RefuseSecondSourceClass("'AppendTo' defined in unused", c);
    // A target class takes at most one class from each source.
    if (pair[1]) RefuseSecondSourceClass("Duplicate 'AppendTo' value in", c);
    pair[1] = c;
  }
  RequireUsedClass(second, 2);
}

Manipulation::Source ReadFeatures(const TypedSource& source, int number) {
  std::vector<int> selected;
  for (int feature = 0; feature < std::ssize(source.features); ++feature) {
    // "1" and "5" both select; 0, a negative number or anything that is no integer does not. Going
    // by index keeps the selection ascending, as Manipulation::Source demands.
    if (CellInteger(source.features[feature]).value_or(0) > 0) selected.push_back(feature);
  }
  if (selected.empty()) RefuseSource(number, "All features deselected.");
  return {source.info, selected};
}

/// Appending features needs a partner for every pattern.
void RequireEqualPairs(const TypedSource& first, const TypedSource& second,
                       std::vector<TargetClass> classes) {
  for (const TargetClass& pair : classes) {
    // Empty entries are gone by now, so one without a first class must have a second, and it can
    // be dereferenced.
    if (!pair[0]) RefuseSecondSourceClass("No 'AppendTo' setting for active", *pair[1]);
  }
  if (std::ranges::any_of(classes, [](const TargetClass& pair) { return !pair[1]; })) {
    Refuse("Number of used Source 1 classes does not correspond with Source 2 'AppendTo' values.");
  }
  // Faults are reported in the order of the second source's rows.
  std::ranges::sort(classes, {}, [](const TargetClass& pair) { return *pair[1]; });
  // `classes` is a copy, so the sorting leaves the order of the target's classes alone.
  for (const TargetClass& pair : classes) {
    if (CountOf(first, *pair[0]) != CountOf(second, *pair[1])) {
      Refuse(
          Format("Source 1 Class %d differs from Source 2 Class %d", *pair[0] + 1, *pair[1] + 1));
    }
  }
}

}  // namespace

Manipulation PlanManipulation(const TypedManipulation& typed) {
  if (!typed.first) Refuse("Source File 1 is to be specified.");
  if (typed.target.empty()) Refuse("Target File is to be specified.");
  if (typed.appendFeatures && !typed.second)
    Refuse("No features to append. No Source 2 available.");

  Manipulation plan{{}, ReadFirstClasses(*typed.first), typed.appendFeatures, typed.target};
  if (typed.second) ReadSecondClasses(*typed.second, plan.classes);
  // Must wait until the second source is read, since "AppendTo" counts unused classes too. If only
  // classes 1 and 3 of three are used, erasing earlier would leave 2 entries and have a 3 refused.
  std::erase(plan.classes, TargetClass{});

  plan.sources.push_back(ReadFeatures(*typed.first, 1));
  if (!typed.second) return plan;
  plan.sources.push_back(ReadFeatures(*typed.second, 2));
  if (typed.appendFeatures) {
    // Appending may join different numbers of features, whereas copied patterns share one width
    // and need equal numbers, though not the same features.
    RequireEqualPairs(*typed.first, *typed.second, plan.classes);
  } else if (plan.sources[0].features.size() != plan.sources[1].features.size()) {
    Refuse("Number of selected features must be equal in both Sources.");
  }
  return plan;
}

}  // namespace tools
