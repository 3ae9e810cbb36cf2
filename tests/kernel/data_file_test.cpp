/*
 * Reads pattern files in two stages and checks both: first the header, with title, feature count
 * and class sizes, then the patterns, from which class positions, means and covariances are found.
 * The fixture writes a small file, reads its header and selects whole classes; a later call
 * locates the classes and may estimate a model into the data structure. Ranges can be changed
 * between these two steps, by hand or through the kernel's dialogue. Failures at either stage must
 * leave no arrays behind.
 */
#include <vector>

#include <gmock/gmock.h>

#include <tests/support/files.h>
#include <tests/support/test_kernel.h>

namespace {

using namespace ombrel;
using testing::DoubleEq;
using testing::ElementsAre;

class DataFile : public testing::Test {
 protected:
  // Selecting the ranges follows even a failed read, when the class arrays are null; the status
  // returned is that of the header alone.
  int ReadHeader(const std::string& content) {
    platform::SetText(info.fileName, test::WriteFile("data.trn", content));
    const int status = k.GetFileParams(&info);
    SelectRanges(info, ClassPart::kWhole);
    return status;
  }

  int Locate(int mode) { return k.LocateClasses(&info, &ds, mode, kConsoleOutput); }

  // Class one holds (1, 2), (3, 2) and (5, 8), class two only (7, 7). The worked numbers below
  // rest on these.
  const std::string twoClasses =
      "#datafile\n#features 2\n#classes 2 3,1\n#data\n1 2\n3 2\n5 8\n7 7\n";
  test::ScratchFolder folder;
  test::TestKernel k;
  TFileInfo& info = k.dataInfo;
  TDataStructure& ds = k.dataStructure;
};

TEST_F(DataFile, HeaderIsReadInWholeLines) {
  // Commas and blanks both separate class sizes, and a thousand of them make a long line.
  std::string sizes = "10,20 30";
  for (int c = 3; c < 1000; ++c) sizes += ",7";
  // The comment line of 200,000 characters and the carriage returns must neither split a line nor
  // shift the data position.
  const std::string header = "; " + std::string(200'000, '1') +
                             "\r\n\r\n#datafile\r\n#title \t a,b \r\n#features 2\r\n" +
                             "#classes 1000 " + sizes + "\r\n#dataset\r\n";
  ASSERT_EQ(ReadHeader(header + "1 2"), kOk);
  // The comma becomes a blank and the leading blanks go, but the trailing one stays.
  EXPECT_STREQ(info.title, "a b ");
  EXPECT_EQ(info.dataStart, std::ssize(header));
  EXPECT_THAT(std::vector(info.pocprv, info.pocprv + 4), ElementsAre(10, 20, 30, 7));
  EXPECT_EQ(info.dstart[999].size, 7);
  EXPECT_TRUE(info.valid && info.headerRead);
}

TEST_F(DataFile, PlainLineEndsTheHeaderOfUnlabelledData) {
  const std::string header = "#datafile\n#title " + std::string(98, 'x') + "é\n#features 2\n";
  EXPECT_EQ(ReadHeader(header + " 1 2\n"), kNoClassCount);
  EXPECT_EQ(info.dataStart, std::ssize(header));
  // The last letter takes two bytes in UTF-8 and no longer fits whole, so it is dropped rather
  // than cut in half.
  EXPECT_EQ(info.title, std::string(98, 'x'));
  // The class count may be absent in data meant only for classification, so the header counts as
  // read though the info is not valid for training.
  EXPECT_TRUE(!info.valid && info.headerRead && info.classes == 0);
}

TEST_F(DataFile, FaultyHeadersAreNamed) {
  const std::pair<const char*, int> cases[] = {{"\n; only this\n", 11},
                                               {"1 2\n", 10},
                                               {"#features 2\n", 6},
                                               {"#datafile\n#data\n", 6},
                                               {"#datafile\n1 2\n", 6},
                                               {"#datafile\n#features x\n", 7},
                                               {"#datafile\n#features 99999999999\n", 7},
                                               {"#datafile\n#classes\n", 8},
                                               {"#datafile\n#classes 2000000000 1,2\n", 9},
                                               {"#datafile\n#classes 1 1\n#classes 1 1\n", 5}};
  for (const auto& [content, status] : cases) {
    // A good header is read before each faulty one, so there are arrays that the failure has to
    // clear.
    ASSERT_EQ(ReadHeader(twoClasses), kOk);
    EXPECT_EQ(ReadHeader(content), status) << content;
    EXPECT_TRUE(!info.valid && !info.headerRead && !info.pocprv && !info.dstart) << content;
  }
  // A directory and an endless device can be opened by name, yet neither may be read as a data
  // file.
  for (const char* path : {"missing.trn", ".", "/dev/zero"}) {
    platform::SetText(info.fileName, path);
    EXPECT_EQ(k.GetFileParams(&info), kCannotOpenFile) << path;
  }
}

TEST_F(DataFile, EstimatesClassAndCommonCovariances) {
  ReadHeader(twoClasses);
  ASSERT_EQ(Locate(kClassCovariances), kOk);
  // Class one averages to (3, 4). Its deviations (-2, -2), (0, -2) and (2, 4), divided by 3 - 1,
  // give 4, 6 and 12. The single pattern of class two has no spread, so its matrix is zero.
  EXPECT_THAT(std::vector(ds.mean, ds.mean + 4), ElementsAre(3, 4, 7, 7));
  EXPECT_THAT(std::vector(ds.cov, ds.cov + 8), ElementsAre(4, 6, 6, 12, 0, 0, 0, 0));
  EXPECT_EQ(k.console,
            "Locating classes and estimating <mean> from the data file ... done.\n"
            "Estimating <cov> from the data file ... done.\n");

  info.dstart[0].rangeFirst = 1;
  info.dstart[0].rangeCount = 2;
  ASSERT_EQ(Locate(kCommonCovariance), kOk);
  // Positions point just behind the last value before the range, so the text there begins with the
  // line end.
  EXPECT_EQ(twoClasses.substr(info.dstart[0].rangePos), "\n3 2\n5 8\n7 7\n");
  EXPECT_EQ(twoClasses.substr(info.dstart[1].classPos), "\n7 7\n");
  // Only (3, 2) and (5, 8) are used, with deviations (-1, -3) and (1, 3), hence 2, 6 and 18. The
  // single pattern of class two adds nothing.
  EXPECT_THAT(std::vector(ds.cov, ds.cov + 4), ElementsAre(2, 6, 6, 18));
  // The priors follow the full class sizes 3 and 1, not the ranges in use.
  EXPECT_THAT(std::vector(ds.Pw, ds.Pw + 2), ElementsAre(0.75, 0.25));
  EXPECT_EQ(ds.globalcov, 1);
}

TEST_F(DataFile, ConstantFeatureHasNoVarianceAtAll) {
  // Adding 0.1 three times and dividing can miss 0.1 by a rounding error, yet the variance must be
  // exactly 0. The second feature has variance 1 on top of 1e9, which would be lost in sums of
  // squares near 1e18.
  ReadHeader("#datafile\n#features 2\n#classes 1 3\n0.1 1e9 0.1 1000000001 0.1 1000000002");
  ASSERT_EQ(Locate(kClassCovariances), kOk);
  EXPECT_THAT(std::vector(ds.cov, ds.cov + 4), ElementsAre(0, 0, 0, DoubleEq(1)));
}

TEST_F(DataFile, BadDataAreRefused) {
  // The list holds a value too few, a word, a comma between values, counts that are zero or
  // negative, and sizes whose product is too large for an int.
  for (const char* rest :
       {"2\n#classes 2 1,1\n1 2 3", "2\n#classes 2 1,1\n1 2 x 4", "2\n#classes 2 1,1\n1 2 3 4,5",
        "0\n#classes 2 1,1\n1 2", "-2\n#classes 2 1,1\n1 2", "1\n#classes 2 -1,1\n1 2",
        "1\n#classes -2\n1 2", "2000000000\n#classes 2 2000000000,2000000000\n1 2"}) {
    // The header reader accepts these counts, so it is up to LocateClasses to refuse them.
    ASSERT_EQ(ReadHeader(std::string("#datafile\n#features ") + rest), kOk) << rest;
    EXPECT_EQ(Locate(kPositionsOnly), kBadData) << rest;
    EXPECT_EQ(Locate(kClassCovariances), kBadData) << rest;
    EXPECT_TRUE(!ds.mean && !ds.cov && !ds.Pw);
  }
}

TEST_F(DataFile, OnlyEstimationNeedsUsableRanges) {
  ReadHeader(twoClasses);
  // In turn: an empty range, a negative start, an end at 4 in a class of 3, and a start to which
  // the count cannot be added within an int.
  for (const auto& [first, count] : {std::pair(0, 0), {-1, 2}, {2, 2}, {2147483647, 2}}) {
    info.dstart[0].rangeFirst = first;
    info.dstart[0].rangeCount = count;
    EXPECT_EQ(Locate(kPositionsOnly), kOk);
    EXPECT_EQ(Locate(kCommonCovariance), kBadData) << first;
  }
}

TEST_F(DataFile, ModelTooLargeForTheMachineIsRefused) {
  // All values are present, so the refusal comes from the model: a covariance of 1e12 doubles
  // needs 8 terabytes.
  std::string values;
  for (int i = 0; i < 1'000'000; ++i) values += "1 ";
  ReadHeader("#datafile\n#features 1000000\n#classes 1 1\n#data\n" + values);
  EXPECT_EQ(Locate(kClassCovariances), kOutOfMemory);
}

TEST_F(DataFile, CancelInTheSecondPassLeavesNoModel) {
  // The message that opens the covariance pass serves as the moment to cancel, when the means from
  // the first pass already exist.
  struct Cancelling : kernel {
    void printtext(const WString& text) override {
      if (text.starts_with("Estimating <cov>")) SetStopFlag(kCancelRequested);
    }
  };
  ReadHeader(twoClasses);
  EXPECT_EQ(Cancelling().LocateClasses(&info, &ds, kClassCovariances, kConsoleOutput), kCancelled);
  EXPECT_TRUE(!ds.mean && !ds.cov && !ds.Pw);
}

TEST_F(DataFile, RangeDialogueRepeatsQuestionsButNotForEver) {
  ReadHeader(twoClasses);
  // The answer "?" brings the choice up again, and 3 lies outside 0 to 2, so that question is
  // repeated too. After start 1 at most two patterns remain in class one.
  k.answers = {"?", "i", "3", "1", "2", "0", "1"};
  ASSERT_EQ(k.GetDataRanges(&info, kPositionsOnly), kOk);
  const std::string choice = "Use: e)ntire data, f)irst half, s)econd half, i)nterval (e/f/s/i): ";
  EXPECT_EQ(k.console,
            choice + choice +
                "\nWarning: Apriori class probabilities may be affected.\n\n"
                "Starting pattern in class[1] (0,2): Starting pattern in class[1] (0,2): "
                "Number of patterns in class[1] (1,2): "
                "Starting pattern in class[2] (0,0): "
                "Number of patterns in class[2] (1,1): Data ranges to be used:\n"
                "Range[1]: start:1, count:2\nRange[2]: start:0, count:1\n\n"
                "Locating classes in the data file ... done.\n\n");

  k.answers = {"f"};
  ASSERT_EQ(k.GetDataRanges(&info, kPositionsOnly), kOk);
  // Sizes 3 and 1 halve to 1 and 0; the second half takes the rest, 2 and 1.
  EXPECT_THAT(std::vector(info.pocprv, info.pocprv + 2), ElementsAre(1, 0));
  k.answers = {"second"};
  ASSERT_EQ(k.GetDataRanges(&info, kPositionsOnly), kOk);
  EXPECT_THAT(std::vector(info.pocprv, info.pocprv + 2), ElementsAre(2, 1));
  // No answer is left, and the dialogue gives up instead of asking again.
  EXPECT_EQ(k.GetDataRanges(&info, kPositionsOnly), kUnexpectedCommand);
}

}  // namespace
