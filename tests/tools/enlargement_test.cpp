/*
 * Checks how a TRN file is enlarged with random variants of its patterns, by scaling or by
 * combining them. Some tests work through the dialog and compare the written text and the
 * messages. The others call the enlargement directly through NewPatterns, which writes a data set,
 * enlarges it and reads the result back. Random results are pinned down by a fixed seed, by data
 * on which the random numbers have no effect, or by bounds over many draws.
 */
#include <algorithm>
#include <numeric>
#include <set>

#include <kelvarin/tools/files/enlargement.h>
#include <platform/core/random.h>
#include <tests/tools/tool_test.h>

namespace {

using namespace test;
using testing::EndsWith;
using tools::Enlargement;

// Adds a way to run the enlargement without its dialog, for settings given as a struct.
class Enlarging : public ToolTest {
 protected:
  /// The new patterns of the first class.
  std::vector<std::vector<double>> NewPatterns(const DataSet& data, const Enlargement& settings) {
    OpenData(Kernel(), Kernel().dataInfo, WriteDataSet("data.trn", data));
    tools::Enlarge(Kernel(), settings, "large.trn", tools::StatusLine());
    const auto all = ReadBack("large.trn")[0];
    EXPECT_EQ(all.size(), (settings.generations + 1) * data[0].size());
    // A class is written with its original patterns first and one block of the same size per
    // generation after them. For 2 patterns and 100 generations the file holds 202, of which the
    // last 200 are returned.
    return {all.begin() + std::ssize(data[0]), all.end()};
  }
};

TEST_F(Enlarging, WritesEachClassWithItsGenerations) {
  const std::string source = Trn("data.trn", "1\n#classes 2 2,2\n1 2 3 4");
  Open(source);
  InEnlargement([&](QDialog& dialog) {
    // A deviation of 0 % makes each new pattern an exact copy, so the whole file can be compared.
    // The coefficient 2 adds two generations to the 2 patterns of a class, which makes 6.
    Spin(dialog, "updown_1", 0);
    Type(dialog, "textb_3", "2");
    user.Choose("copies");
    ExpectSuccess();
    Click(dialog, "cb_1");
    EXPECT_FALSE(dialog.isVisible());
  });
  EXPECT_EQ(
      ReadFile("copies.trn"),
      "#datafile\n#title Modified: 'T'\n\n; This file was generated from '" + source +
          "' by enlarging.\n; New samples have been obtained by multiplying the existing ones\n"
          ";   by a random coefficient differing from 1.0 by max. 0 %.\n"
          "; (to prevent linear dependencies, each vector member has been multiplied by a "
          "different random value).\n\n#features       1\n#classes        2       6,6\n\n#data\n"
          "1\n2\n1\n2\n1\n2\n\n3\n4\n3\n4\n3\n4\n\n");
  EXPECT_EQ(Console(), "TRN file '" + source + "' enlargement process started on <date>\n\n");
  EXPECT_EQ(Kernel().GetStopFlag(), ombrel::kFinished);

  // The patterns of a class are equal here, so a combination whose weights sum to 1 gives the same
  // value again, whatever the random weights are.
  Open(Trn("twins.trn", "1\n#classes 2 2,2\n1 1 3 3"));
  InEnlargement([&](QDialog& dialog) {
    // The percentage has to be set before the combination mode is chosen, since that choice
    // disables its field. The file's comment still quotes the 0 %.
    Spin(dialog, "updown_1", 0);
    Click(dialog, "optb_2");
    EXPECT_FALSE(IsEnabled(dialog, "updown_1"));
    Spin(dialog, "updown_2", 7);
    Type(dialog, "textb_3", "1");
    user.Choose("combined");
    ExpectSuccess();
    Click(dialog, "cb_1");
  });
  EXPECT_THAT(
      ReadFile("combined.trn"),
      EndsWith("; New samples have been obtained by generating linear combinations\n"
               ";   in random-sized groups of vectors, maximally 7.\n"
               "; (to prevent linear dependencies, each vector member has been multiplied by a "
               "different random value, differing from 1.0 by max. 0 %).\n\n"
               "#features       1\n#classes        2       4,4\n\n#data\n"
               "1\n1\n\n1\n\n1\n\n\n3\n3\n\n3\n\n3\n\n\n"));
}

TEST_F(Enlarging, ScalesWholePatternsOrEachValue) {
  const DataSet ones{{{1, 1}, {1, 1}}};
  platform::SeedRandom(1);  // 16838 and 5758 come first
  // The range of 20 % maps a random number r to 0.8 + 0.4 * r / 32767. Hence 16838 gives 1.00555
  // and 5758 gives 0.87029. Without separate factors one number serves both values of a pattern.
  EXPECT_EQ(NewPatterns(ones, {Enlargement::kScaling, 1, 20, 3, false}),
            (DataSet{{{1.00555, 1.00555}, {0.87029, 0.87029}}}[0]));

  for (const auto mode : {Enlargement::kScaling, Enlargement::kCombination}) {
    std::set<double> values;
    // Two patterns, 100 generations and two values each make 400 values. With a factor for each
    // value nearly all of them differ, and the extremes come within 0.01 of the limits 0.8 and
    // 1.2.
    for (const auto& pattern : NewPatterns(ones, {mode, 100, 20, 3, true})) {
      values.insert(pattern.begin(), pattern.end());
    }
    EXPECT_GT(values.size(), 380);
    EXPECT_NEAR(*values.begin(), 0.805, 0.005001);
    EXPECT_NEAR(*values.rbegin(), 1.195, 0.005001);
  }
}

TEST_F(Enlarging, CombinesGroupsOfTheAllowedSizes) {
  // A combination of unit vectors shows its weights.
  const DataSet units{{{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}}};
  // A group has at least two patterns and at most as many as the class has, so a limit of 99 gives
  // sizes 2 to 4 here.
  const std::pair<int, std::set<long>> cases[] = {{2, {2}}, {3, {2, 3}}, {99, {2, 3, 4}}};
  for (const auto& [largestGroup, expectedSizes] : cases) {
    std::set<long> sizes;
    std::set<int> members;
    for (const auto& weights :
         NewPatterns(units, {Enlargement::kCombination, 50, 20, largestGroup, false})) {
      // Without separate factors the 20 % plays no part in a combination, so the weights still sum
      // to 1. The tolerance covers rounding in the file.
      EXPECT_NEAR(std::accumulate(weights.begin(), weights.end(), 0.0), 1, 1e-5);
      sizes.insert(std::ranges::count_if(weights, [](double weight) { return weight > 0; }));
      for (int i = 0; i < 4; ++i) {
        if (weights[i] > 0) members.insert(i);
      }
    }
    EXPECT_EQ(sizes, expectedSizes) << largestGroup;
    EXPECT_EQ(members.size(), 4) << largestGroup;
  }
}

TEST_F(Enlarging, ContinuesTheRandomSequenceUnlessItIsToBeSeeded) {
  const auto drawAfter = [&](int seed) {
    platform::SeedRandom(seed);
    return NewPatterns({{{1}, {1}}}, {Enlargement::kScaling, 3, 20, 3, false});
  };
  constexpr int kNoClockSeed = 40000;
  const auto continued = drawAfter(kNoClockSeed);
  EXPECT_EQ(drawAfter(kNoClockSeed), continued);
  // From now on the enlargement seeds the generator itself, and the seed set just before it no
  // longer decides the numbers.
  Kernel().randomizeSeed = 1;
  EXPECT_NE(drawAfter(kNoClockSeed), continued);
}

TEST_F(Enlarging, RefusesBeforeItAsksForAFile) {
  user.ExpectError("No data available. Open a TRN file first.");
  Menu("MenuEnlargeTRN");

  Open(Trn("data.trn", "1\n#classes 2 2,1\n1 2 3"));
  InEnlargement([&](QDialog& dialog) {
    // With 1 added for the originals, 1073741822 makes 2147483646 patterns out of a class of two,
    // which still fits a 32-bit int. The next number would make 2147483648 and is refused.
    for (const char* coefficient : {"", "x", "0", "-1", "1073741823", "2147483647", "9999999999"}) {
      Type(dialog, "textb_3", coefficient);
      ExpectRefusal(dialog, "cb_1", "Wrong enlargement coefficient.");
    }
    Type(dialog, "textb_3", "1073741822");
    // The coefficient passes now, so the check of the class sizes is reached. The second class has
    // a single pattern, which is too few.
    ExpectRefusal(dialog, "cb_1", "The source TRN file contains too small classes.");
    EXPECT_EQ(Text(dialog, "label_1"), "Error.");
    EXPECT_TRUE(IsEnabled(dialog, "updown_1") && !IsEnabled(dialog, "updown_2"));
  });
}

}  // namespace
