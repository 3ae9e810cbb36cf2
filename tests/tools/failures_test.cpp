/*
 * Makes five tools fail in the same ways and checks that the user gets the right message and the
 * folder keeps its files. The fixture prepares a source with an estimated model and an old target.
 * Each parameterized test then spoils the source, the target or the disk and calls ExpectFailure,
 * which compares the folder before and after Run. A last test covers a source that is edited while
 * a dialog is open, where the tool must succeed.
 */
#include <filesystem>
#include <map>

#include <tests/tools/tool_test.h>

namespace {

using namespace test;

// The order matters: TargetIsTheSource uses these values as indexes into its list of messages.
enum Tool { kConversion, kRemoval, kManipulation, kEnlargement, kSplit };

/// Whatever stops a tool, the user is told and every file stays as it was.
class ToolFailure : public ToolTest, public testing::WithParamInterface<Tool> {
 protected:
  // The members below are initialized before this body runs, in the order of their declaration. So
  // content must stay above source, which is written from it.
  ToolFailure() {
    OpenAndEstimate(source);
    WriteFile(target, "old");
    Trn("sound.trn", content);
  }

  void ExpectFailure(const std::string& error) {
    // Names and contents are both compared, so a half-written or temporary file left behind fails
    // the test as well as a changed target.
    const auto before = Files();
    Run(error);
    EXPECT_EQ(Files(), before);
  }

  // The second feature is unusable.
  const std::string content = "2\n#classes 2 2,3\n1 0  2 0  3 0  4 0  5 0";
  const std::string source = Trn("data.trn", content);
  // The split is not asked for a target in Run. It derives its names from the source, and this is
  // its second file.
  const std::string target = folder.Path(GetParam() == kConversion ? "data.pat" : "data_2.trn");

 private:
  std::map<std::string, std::string> Files() const {
    std::map<std::string, std::string> files;
    for (const std::string& name : folder.Names()) files[name] = ReadFile(name);
    return files;
  }

  void Run(const std::string& error) {
    const auto overwrite = [&](const char* button) {
      // The button is captured by value because the returned function runs after the call that
      // received it has ended.
      return [&, button](QDialog& dialog) {
        user.Choose(target);
        user.ExpectOverwriteQuestion(gui::Answer::kYes);
        ExpectRefusal(dialog, button, error);
        EXPECT_EQ(Text(dialog, "label_1"), "Error.");
      };
    };
    switch (GetParam()) {
      // The conversion has no dialog of its own here, so its error is expected as a message before
      // the menu item is run.
      case kConversion:
        user.Choose(source);
        user.ExpectError(error);
        return Menu("MenuConvertTRNToPAT");
      case kRemoval:
        return InCalculator(overwrite("cb_3"));
      case kEnlargement:
        return InEnlargement(overwrite("cb_1"));
      case kManipulation:
        return InManipulation([&](QDialog& dialog) {
          // The first source is sound, so bad data turns up only in the second one, when the first
          // has already been accepted.
          Choose(dialog, "cb_1", "sound.trn");
          Choose(dialog, "cb_2", source);
          user.Choose(target);
          user.Expect("Warning",
                      "Target file exists. If you proceed, the file will be overwritten.");
          Click(dialog, "cb_3");
          ExpectRefusal(dialog, "cb_4", error);
        });
      case kSplit:
        return InSplit([&](QDialog& dialog) {
          Choose(dialog, "cb_1", source);
          ExpectRefusal(dialog, "cb_4", error);
        });
    }
  }
};

TEST_P(ToolFailure, ShortOrMalformedData) {
  // The last of the ten values is first missing and then malformed. A tool therefore meets the
  // fault after nine good values, when it may already have written output.
  for (const char* end : {"", "0x"}) {
    Trn("data.trn", content.substr(0, content.size() - 1) + end);
    ExpectFailure("ERROR 12: Bad data.\n");
  }
}

TEST_P(ToolFailure, TargetIsTheSource) {
  const char* const cannotOpen[] = {"Error opening Target .PAT file.",
                                    "Error opening target TRN file.", "Error opening Target file.",
                                    "Error opening target TRN file.",
                                    "Error opening Target file 2."};
  for (const bool hard : {false, true}) {
    // Links cannot be created over an existing file, and one is there in both rounds: the old
    // target first, then the symbolic link.
    std::filesystem::remove(target);
    // Either link has another name than the source but leads to the same data. Opening it for
    // writing would empty the source, so comparing the names is not enough.
    hard ? std::filesystem::create_hard_link(source, target)
         : std::filesystem::create_symlink(source, target);
    ExpectFailure(cannotOpen[GetParam()]);
  }
}

TEST_P(ToolFailure, FullDisk) {
  // Of a split the first file fits, with 8 bytes of data, and must not appear without the second.
  const long header = 2 * std::ssize(source) + 192;
  // The limit holds until the test ends. It stops writes but not the reads that compare the
  // folder.
  const FullDisk disk(GetParam() == kSplit ? header + 10 : 100);
  ExpectFailure("Error writing file '" + target + "'.");
}

using EditedSource = ToolTest;

// The edit shortens the header, so that the old offset of the data leads to the 34 of 1234.
TEST_F(EditedSource, IsReadFromItsNewStartByADialogThatWasOpen) {
  const std::string rest = "\n#classes 2 2,2\n1234 0  2 0  3 0  4 0";
  const auto editAndRun = [&](QDialog& dialog, const char* button, const char* target) {
    // The file is rewritten while the dialog is already open and just before the click. "002" and
    // "2" are the same number, but the data now starts two characters earlier.
    Trn("data.trn", "2" + rest);
    Click(dialog, button);
    EXPECT_EQ(ReadBack(target).at(0).at(0).at(0), 1234) << target;
  };
  const auto openOriginal = [&] { OpenAndEstimate(Trn("data.trn", "002" + rest)); };

  openOriginal();
  InCalculator([&](QDialog& dialog) {
    user.Choose("clean");
    editAndRun(dialog, "cb_3", "clean.trn");
  });
  openOriginal();
  InEnlargement([&](QDialog& dialog) {
    user.Choose("large");
    ExpectSuccess();
    editAndRun(dialog, "cb_1", "large.trn");
  });
  openOriginal();
  InManipulation([&](QDialog& dialog) {
    Choose(dialog, "cb_1", "data.trn");
    Choose(dialog, "cb_3", "copy");
    ExpectSuccess();
    editAndRun(dialog, "cb_4", "copy.trn");
  });
}

// A new tool needs a value in the enumeration and here, a message in TargetIsTheSource and a case
// in Run.
INSTANTIATE_TEST_SUITE_P(Every, ToolFailure,
                         testing::Values(kConversion, kRemoval, kManipulation, kEnlargement,
                                         kSplit));

}  // namespace
