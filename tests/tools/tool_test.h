#pragma once

#include <functional>
#include <string>

#include <gmock/gmock.h>

#include <ombrel/files/pattern_reader.h>
#include <tests/gui_support/gui_test.h>
#include <tests/support/test_kernel.h>

namespace test {

/// What the kernel makes of a TRN file.
inline DataSet ReadBack(const std::string& path) {
  kernel k;
  OpenData(k, k.dataInfo, path);
  ombrel::PatternReader reader(k.dataInfo);
  DataSet data;
  for (const TClassRange& range : ombrel::ClassRanges(k.dataInfo)) {
    data.emplace_back();
    for (int i = 0; i < range.size; ++i) {
      const auto pattern = reader.Next();
      data.back().emplace_back(pattern.begin(), pattern.end());
    }
  }
  EXPECT_TRUE(reader.NextIfAny().empty()) << path << " has more than its header says";
  return data;
}

class ToolTest : public GuiTest {
 protected:
  using Work = std::function<void(QDialog&)>;

  void InCalculator(const Work& work) {
    In("MenuCriterionValueCalculator", "CriterionValue", work);
  }
  void InEnlargement(const Work& work) { In("MenuEnlargeTRN", "DialogEnlargeTRN", work); }
  void InManipulation(const Work& work) { In("MenuFileManipulation", "manipulation", work); }
  void InSplit(const Work& work) { In("MenuFileSplit", "FileSplit", work); }

  /// Presses a button that asks for a file.
  void Choose(QDialog& dialog, const char* button, const std::string& path) {
    user.Choose(path);
    Click(dialog, button);
  }

  void ExpectSuccess() { user.Expect("Info", "Operation finished successfully."); }

  /// Presses a button, which must give an error box and leave the dialog ready for another try.
  void ExpectRefusal(QDialog& dialog, const char* button, const std::string& error) {
    user.ExpectError(error);
    Click(dialog, button);
    EXPECT_TRUE(dialog.isVisible() && IsEnabled(dialog, button)) << error;
  }

  /// Writes a TRN file from its "#features" value on, and returns its full path.
  std::string Trn(const std::string& name, const std::string& rest) {
    return WriteFile(folder.Path(name), "#datafile\n#title T\n#features " + rest);
  }

 private:
  void In(const char* item, const char* dialog, const Work& work) {
    ClearConsole();
    user.InDialog(dialog, work);
    Menu(item);
  }
};

}  // namespace test
