/*
 * Makes a new data file out of one or two existing ones. Manipulate checks and locates the
 * sources, then Dialogue asks the user for the wanted order and records it in a TrnDerivation,
 * which names the source and index that each target class and feature comes from. WriteDerivedFile
 * turns that plan into the target, which is committed last. Failures in between travel as
 * exceptions and end as the returned status.
 */
#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include <ombrel/files/trn_derivation.h>
#include <ombrel/files/typed_lists.h>
#include <ombrel/protocol.h>

using namespace ombrel;
using platform::Format;

namespace {

using Origin = TrnDerivation::Origin;

/// The index of what the user counts from 1 to `count`.
int IndexOf(int number, int count) {
  // Fails rather than clamps: with a count of 5, the numbers 0 and 6 give kWrongIndex, while 5
  // gives index 4.
  Require(number >= 1 && number <= count, kWrongIndex);
  return number - 1;
}

void Append(std::string& list, const std::string& item) {
  if (!list.empty()) list += ',';
  list += item;
}

/// Asks how the new file is to be made. The prompts are known to users as they are, "Taget" too.
class Dialogue {
 public:
  /// With one source, `second` is `first`. At the start the new file is a copy of the first.
  Dialogue(const Protocol& console, const TFileInfo& first, const TFileInfo& second)
      : console_(console), first_(first), second_(second) {
    // A class holds a list of origins, as it may be put together from both files; a feature has
    // exactly one. An origin is a source, 0 or 1, and an index in it.
    for (int c = 0; c < first.classes; ++c) result_.classes.push_back({{0, c}});
    for (int f = 0; f < first.features; ++f) result_.features.push_back({0, f});
  }

  // May run once for each Dialogue, since WithComment moves `result_` out. The operation is an
  // argument of WithComment, so it has finished changing `result_` before the move. The default
  // case can only be kMergeFeatures, because Manipulate lets no unknown operation through to here.
  TrnDerivation Run(int operation) {
    switch (operation) {
      case kSelectClasses:
        return WithComment(FromOne(), "by selecting classes", SelectClasses());
      case kSelectIntervals:
        return WithComment(FromOne(), "by selecting data intervals", ListIntervals());
      case kSelectFeatures:
        return WithComment(FromOne(), "by selecting features", SelectFeatures());
      case kMergeClasses:
        return WithComment(FromBoth(), "by selecting classes", MergeClasses());
      case kAppendClasses:
        return WithComment(ByAppending(), "appendings", AppendClasses());
      default:
        return WithComment(FromBoth(), "by selecting features", MergeFeatures());
    }
  }

 private:
  // Each operation changes `result_` and returns the list for its comment.

  std::string SelectClasses() {
    console_.Print("Source file has ", first_.classes, " classes. (indexing starts at 1)\n",
                   "(use numbering: 3 4 1 ... for third, fourth, first class ...)\n",
                   "Taget class order: ");
    std::string list;
    // Drops the initial copy, so that only what the user names gets into the target. Typing 3 1
    // gives two classes, from source indexes 2 and 0; a number typed twice gives that class twice.
    result_.classes.clear();
    ScanNumbers(console_.Host(), [&](int number) {
      result_.classes.push_back({{0, IndexOf(number, first_.classes)}});
      Append(list, std::to_string(number));
    });
    console_.Print("target class indexes: ", list, "\n");
    return list;
  }

  // Leaves `result_` as the full copy: the selection lies in the class ranges that Locate has
  // already set, and here they are merely listed, as in "<10,+50>".
  std::string ListIntervals() const {
    return platform::Joined(ClassRanges(first_), " ", [](const TClassRange& range) {
      return Format("<%d,+%d>", range.rangeFirst, range.rangeCount);
    });
  }

  std::string SelectFeatures() {
    console_.Print("Source file has ", first_.features, " features. (indexing starts at 1)\n",
                   "(use numbering: 3 4 1 ... for third, fourth, first feature ...)\n",
                   "Taget feature order: ");
    std::string list;
    result_.features.clear();
    ScanLineOfNumbers(console_.Host(), [&](int number) {
      result_.features.push_back({0, IndexOf(number, first_.features)});
      Append(list, std::to_string(number));
    });
    console_.Print("target feature indexes: ", list, "\n");
    return list;
  }

  std::string MergeClasses() {
    PrintClassCounts();
    console_.Print("(use numbering: 1-3 2-4 1-1 ... for file1-class3, file2-class4 ...)\n",
                   "Taget class order: ");
    result_.classes.clear();
    // Only the classes are replaced. The feature list still names the first source, and fits the
    // second because RequireAgreement has made sure that both have the same number of features.
    std::string list = ScanOrigins(
        &TFileInfo::classes, [&](const Origin& origin) { result_.classes.push_back({origin}); });
    console_.Print("target class indexes: ", list, "\n");
    return list;
  }

  std::string AppendClasses() {
    PrintClassCounts();
    console_.Print(
        "(use numbering: 1<-3 to append: to class1 (file 1) data of class3 (file 2)...)\n",
        "Taget class appendings order: ");
    // Builds on the initial copy, so a class that the user does not mention keeps its own data
    // alone.
    ScanPairs(console_.Host(), "<-", [&](int target, int appended) {
      const int c = IndexOf(target, first_.classes);
      // Assigns instead of adding, so the last pair for a target wins: after 1<-3 and 1<-2, class
      // 1 gets class 2 of the second file and not class 3.
      result_.classes[c] = {{0, c}, {1, IndexOf(appended, second_.classes)}};
    });

    std::string everyClass;
    std::string list;
    for (const std::vector<Origin>& parts : result_.classes) {
      // Zero can stand for "none" because the user's numbers start at 1. With three classes and
      // the pair 1<-3, the console shows "1<-3,2<-0,3<-0", while the file's comment lists just
      // "1<-3".
      const int appended = parts.size() > 1 ? parts[1].index + 1 : 0;
      const std::string item = Format("%d<-%d", parts[0].index + 1, appended);
      Append(everyClass, item);
      if (appended != 0) Append(list, item);
    }
    console_.Print("target appendings indexes (0=none): ", everyClass, "\n");
    return list;
  }

  std::string MergeFeatures() {
    console_.Print("Source files have ", first_.classes, " classes. (indexing starts at 1)\n",
                   "Source file 1 has ", first_.features, " features.\n", "Source file 2 has ",
                   second_.features, " features.\n",
                   "(use numbering: 1-3 2-4 1-1 ... for file1-feature3, file2-feature4 ...)\n",
                   "Taget feature order: ");
    // Features may now come from either file. Patterns can be matched across the files because
    // RequireAgreement has compared the class counts and the size of each class.
    result_.features.clear();
    std::string list = ScanOrigins(
        &TFileInfo::features, [&](const Origin& origin) { result_.features.push_back(origin); });
    console_.Print("target feature indexes: ", list, "\n");
    return list;
  }

  void PrintClassCounts() const {
    console_.Print("Source file 1 has ", first_.classes, " classes.\n", "Source file 2 has ",
                   second_.classes, " classes. (indexing starts at 1)\n");
  }

  /// Scans pairs of a file and a number up to that file's `count`.
  template <class Take>
  std::string ScanOrigins(int TFileInfo::*count, Take take) const {
    std::string list;
    ScanPairs(console_.Host(), "-", [&](int file, int number) {
      const int source = IndexOf(file, 2);
      // The member pointer picks classes or features, and the file number picks whose count is the
      // limit: "2-4" becomes source 1, index 3, and fails if the second file has fewer than four.
      take(Origin{source, IndexOf(number, (source == 0 ? first_ : second_).*count)});
      Append(list, Format("%d-%d", file, number));
    });
    return list;
  }

  std::string FromOne() const { return Format("from '%s'", first_.fileName); }
  std::string FromBoth() const { return FromOne() + Format(" and '%s'", second_.fileName); }
  std::string ByAppending() const {
    return Format("by appending '%s' class data to '%s'", second_.fileName, first_.fileName);
  }

  TrnDerivation WithComment(const std::string& origin, const char* how, const std::string& list) {
    // The second line must start with a semicolon too, and OneLine keeps file names from breaking
    // the first, or part of the text would no longer be a comment.
    result_.comment = Format("; This file was generated %s\n; %s: %s",
                             platform::OneLine(origin).c_str(), how, list.c_str());
    return std::move(result_);
  }

  Protocol console_;
  // Held by reference, so both records must outlive the dialogue.
  const TFileInfo& first_;
  const TFileInfo& second_;
  TrnDerivation result_;
};

void Locate(kernel& host, TFileInfo& source, int operation) {
  // Interval selection takes its ranges from GetDataRanges. The other operations use every class
  // as a whole, so the ranges are set before LocateClasses runs. Neither needs covariances, hence
  // positions only.
  if (operation == kSelectIntervals) return Check(host.GetDataRanges(&source, kPositionsOnly));
  SelectRanges(source, ClassPart::kWhole);
  Check(host.LocateClasses(&source, nullptr, kPositionsOnly, kSilent));
}

bool HasPatterns(const TFileInfo* info) {
  return std::ranges::any_of(ClassRanges(*info),
                             [](const TClassRange& range) { return range.size > 0; });
}

// Classes can be joined only if their patterns have equally many features; features can be joined
// only if the classes match in number and, one by one, in size. Operations on one source pass
// unchecked.
void RequireAgreement(const TFileInfo& first, const TFileInfo& second, int operation) {
  if (operation == kMergeClasses || operation == kAppendClasses) {
    Require(first.features == second.features, kFeatureCountsDiffer);
  } else if (operation == kMergeFeatures) {
    Require(first.classes == second.classes, kClassCountsDiffer);
    Require(std::ranges::equal(ClassRanges(first), ClassRanges(second), {}, &TClassRange::size,
                               &TClassRange::size),
            kClassSizesDiffer);
  }
}

}  // namespace

int kernel::Manipulate(TFileInfo* source1, TFileInfo* source2, char* target, int operation) {
  return Guarded([&] {
    std::vector<TFileInfo*> used{source1};
    // Relies on the numbering of Manipulation, where the operations with two sources come last.
    // For the others `source2` is ignored and may be null.
    if (operation >= kMergeClasses) used.push_back(source2);
    for (const TFileInfo* info : used) {
      Require(info != nullptr, kCannotOpenFile);
      Require(!platform::SameFile(target, info->fileName), kOverwriteRefused);
    }

    // Keeps the order of `used`, so source 0 of an Origin is `source1` and source 1 is `source2`.
    std::vector<TrnSource> sources;
    for (TFileInfo* info : used) {
      Locate(*this, *info, operation);
      sources.emplace_back(*info);
      Require(info->classes > 0, kNoClassCount);
    }
    // With one source, front and back are the same record.
    RequireAgreement(*used.front(), *used.back(), operation);
    // Opened only now, so a source that fails a check above ends the operation before the target
    // is touched.
    platform::OutputFile file(target);
    Require(file.IsOpen(), kCannotOpenFile);

    const Protocol console(*this, kSilent);
    const bool known = operation >= kSelectClasses && operation <= kMergeFeatures;
    if (known) {
      // Only a located pattern bears out the feature count, for which the dialogue takes memory.
      Require(std::ranges::any_of(used, HasPatterns), kBadData);
      // The dialogue has to finish before anything is written, and a wrong index leaves by
      // exception, ahead of the commit.
      WriteDerivedFile(file, Dialogue(console, *used.front(), *used.back()).Run(operation),
                       sources);
    }
    Require(file.Commit(), kCannotCloseFile);
    if (known) console.Print("Target file saved.\n");
  });
}
