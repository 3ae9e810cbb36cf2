/*
 * Saves Gaussian models as text and reads them back, checking exact values, layout and the
 * handling of faulty files. The fixture writes given text and loads it into the kernel's data
 * structure, which the save calls then write out under the file name kept in it. A failed load
 * must leave no model, and a failed save must leave the old file as it was.
 */
#include <vector>

#include <gmock/gmock.h>

#include <tests/support/files.h>
#include <tests/support/test_kernel.h>

namespace {

using namespace ombrel;

class DstFile : public testing::Test {
 protected:
  int Load(const std::string& content) {
    platform::SetText(ds.fileName, test::WriteFile("model.dst", content));
    return k.GetDataStructure(&ds);
  }

  // The comment line between the entries must be skipped; the sizes mean two classes of one
  // feature.
  const std::string head = "#datastructure\n#classes 2\n; a comment\n#features 1\n";
  test::ScratchFolder folder;
  kernel k;
  TDataStructure& ds = k.dataStructure;
};

TEST_F(DstFile, ComesBackBitForBit) {
  test::EstimateModel(k, test::Example("wine.trn"));
  platform::SetText(ds.fileName, "wine.dst");
  platform::SetText(ds.title, " red,\nwhite");
  // The second argument tells whether an existing file may be replaced; with 0 the name has to be
  // free.
  ASSERT_EQ(k.SaveDataStructure(&ds, 0), kOk);

  // The file is loaded into a separate structure, so equal values can only have come through the
  // text.
  Owned<TDataStructure> copy;
  platform::SetText(copy.fileName, "wine.dst");
  k.resultset.size = 3;
  ASSERT_EQ(k.GetDataStructure(&copy), kOk);
  // The leading blank goes, and the comma and the line end become one blank each, which keeps the
  // title on one line.
  EXPECT_STREQ(copy.title, "red  white");
  EXPECT_EQ(std::vector(copy.Pw, copy.Pw + 3), std::vector(ds.Pw, ds.Pw + 3));
  // Three classes of 13 features have 3 * 13 = 39 means and 3 * 13 * 13 = 507 covariance entries.
  EXPECT_EQ(std::vector(copy.mean, copy.mean + 39), std::vector(ds.mean, ds.mean + 39));
  EXPECT_EQ(std::vector(copy.cov, copy.cov + 507), std::vector(ds.cov, ds.cov + 507));
  EXPECT_TRUE(copy.valid && copy.saved);
  // Loading a model also empties the selected subset, set to 3 above, which belonged to the model
  // before.
  EXPECT_EQ(k.resultset.size, 0);
}

TEST_F(DstFile, HasItsLayoutInEveryLocale) {
  const test::DecimalComma locale;
  // Text after a value on its line is ignored. The priors stand behind the covariances, and the
  // saved file shows 0.5 for each class in their place. Seventeen digits for 0.1 are enough to
  // restore the same double.
  ASSERT_EQ(Load(head + "#globalcov\n#mean\n+0.1 ignored\n-2\n#cov\n4\n#apriori\n0.9\n0.1"), kOk);
  ASSERT_EQ(k.SaveDataStructure(&ds, 1), kOk);
  EXPECT_EQ(test::WithoutClocks(test::ReadFile("model.dst")),
            "#datastructure\n#title\tno title\n\n; performed on: <date>\n\n#classes\t2\n"
            "#features\t1\n#globalcov\n#apriori\n 0.5\n 0.5\n\n\n#mean\n 0.10000000000000001\n -2\n"
            "\n#cov\n 4\n");
}

TEST_F(DstFile, FaultyFilesGiveNoModel) {
  // An unfinished last line counts as an incomplete file (6), but the same text with its line end
  // is an unknown keyword (14). A blank or comment line cannot take the place of a value (15).
  const std::pair<std::string, int> cases[] = {
      {"", 6},
      {"#classes 2\n", 6},
      {"#datastructure\n#mean\n", 6},
      {head + "#mean\n1\n2\n", 6},
      {head + "#mean\n1\n2\n#co", 6},
      {head + "#mean\n1\n2\n#co\n", 14},
      {head + "#classes 2\n", 5},
      {head + "text\n", 14},
      {"#datastructure\n#classes two\n", 15},
      {head + "#mean\n1\n\n2\n#cov\n1\n1\n", 15},
      {head + "#mean\n1\n; no value\n#cov\n1\n1\n", 15},
      {head + "#mean\n1\n2\n#cov\n1.000\n", 15},
      {"#datastructure\n#classes -1\n#features -1\n#mean\n1\n", 3},
      {"#datastructure\n#classes 2000000000\n#features 2000000000\n#cov\n1\n", 15}};
  for (const auto& [content, status] : cases) {
    EXPECT_EQ(Load(content), status) << content;
    EXPECT_TRUE(!ds.valid && !ds.mean && !ds.cov && !ds.Pw) << content;
  }
}

TEST_F(DstFile, FailedSaveLeavesTheOldFile) {
  test::EstimateModel(k, test::Example("wine.trn"));
  platform::SetText(ds.fileName, test::WriteFile("model.dst", "old"));
  EXPECT_EQ(k.SaveDataStructure(&ds, 0), kOverwriteRefused);
  {
    // The limit lasts only for this block, so the later save runs without it.
    const test::FullDisk disk(1000);
    EXPECT_EQ(k.SaveDataStructure(&ds, 1), kCannotCloseFile);
  }
  EXPECT_EQ(test::ReadFile("model.dst"), "old");
  // The failed save must not leave a partly written file beside the old one.
  EXPECT_THAT(folder.Names(), testing::ElementsAre("model.dst"));

  platform::SetText(ds.fileName, "nowhere/model.dst");
  EXPECT_EQ(k.SaveDataStructure(&ds, 1), kCannotOpenFile);
}

}  // namespace
