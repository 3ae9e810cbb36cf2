/*
 * Checks the exact text that searches print: long and compact forms, headers, closing statistics
 * and progress echoes. The fixture gives four features the weights 2, 8, 1 and 4, and a subset's
 * value is their sum, so many expected figures can be worked out by hand; a few cases estimate a
 * model from a data set instead. Printed runs one request and returns its console with the clock
 * readings masked. Settings on `k` stay in force for later requests of the same test, so the order
 * of the blocks counts.
 */
#include <string>
#include <utility>

#include <gmock/gmock.h>

#include <tests/search/search_fixture.h>

namespace {

using namespace ombrel;
using test::Request;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::StartsWith;

class SearchConsole : public test::SearchFixture {
 protected:
  SearchConsole() { UseWeights({2, 8, 1, 4}); }

  std::string Printed(Request request, int flags = kConsoleOutput) {
    // Replaces the flags that the request carries. The parameter is a copy, so a caller can use
    // the same request again with other flags.
    request.flags = flags;
    EXPECT_EQ(Search(request), kOk) << request;
    return test::WithoutClocks(k.console);
  }
};

TEST_F(SearchConsole, LongForm) {
  // Four single features, then three partners for feature 1, make 4 + 3 = 7 enumerations; the best
  // pair is worth 8 + 4 = 12.
  EXPECT_EQ(Printed({.method = kSequentialSearch, .d = 2}),
            "Sequential Forward Search:\n"
            "on file 'weights', started on <date>\n"
            "Size 1, Value 8, enums 4\n"
            "Size 2, Value 12, enums 7\n"
            "Total time elapsed: <time>, Enumerations: 7, Criterion code: 1\n"
            "Max value: 12, Final subset (size 2): 1 3 \n\n");

  k.fullSubsetLists = 1;
  k.dataStructure.valid = 0;
  // Stepping back by two goes from size 4 straight to 2, so sizes 1 and 3 have no result. There
  // are six pairs to remove, and 2 + 1 = 3 is the lowest value that can remain.
  EXPECT_EQ(Printed({.method = kFloatingSearch, .d = 2, .r = -2, .minimize = 1}),
            "Generalized Sequential Floating Backward Search (r=2):\n"
            "on file 'unknown', started on <date>\n"
            "Results for all subset sizes available:\n"
            "Size 1, N/A\n"
            "Size 2, value 3, set 0 2 \n"
            "Size 3, N/A\n"
            "Total time elapsed: <time>, Enumerations: 6, Criterion code: 1\n"
            "Min value: 3, Final subset (size 2): 0 2 \n\n");
  EXPECT_EQ(result.value, 3);

  test::EstimateModel(k, test::Example("wine.trn"));
  EXPECT_THAT(Printed({}), HasSubstr("Criterion code: 1, Multiclass code: 0\nMax value: "));
}

TEST_F(SearchConsole, OptionsAndFlags) {
  const Request backward{.method = kSequentialSearch, .d = 2, .r = -1, .minimize = 1};
  // Minimizing drops the heaviest feature first: 15 - 8 = 7 after four trials, then 7 - 4 = 3
  // after three more.
  EXPECT_EQ(Printed(backward, kSilent), "Size 3, Value 7, enums 4\nSize 2, Value 3, enums 7\n");
  EXPECT_EQ(Printed({.method = kSequentialSearch, .d = 4, .r = -1}, kSilent),
            "Size 4, Value 15, enums 1\n");
  // Size 4 is the full set, so nothing is removed: the printed line counts its one evaluation, but
  // the result counts no enumeration.
  EXPECT_EQ(result.enumerations, 0);

  k.compactConsole = k.binaryIndexes = k.fullSubsetLists = 1;
  EXPECT_EQ(Printed(backward), "3, 7, 4, 1011\n2, 3, 7, 1010\n2, -3, 7, 1010\n");
  // The compact form leaves the minimized value negated in the result as well, unlike the long
  // form, where it was 3.
  EXPECT_EQ(result.value, -3);
  EXPECT_EQ(Printed({.method = kFloatingSearch}, kSilent),
            "1, 8, 0100\n2, 12, 0101\n3, 14, 1101\n");
  EXPECT_EQ(Printed({.method = 204, .d = 2}), "2, 12, 7, 0101\n");

  k.singleResultOnly = 1;
  k.compactConsole = 0;
  EXPECT_EQ(Printed(backward, kSilent) + Printed({.method = kFloatingSearch}, kSilent), "");
}

TEST_F(SearchConsole, Headers) {
  SetInitialSubset({3, 0, 1});
  // Relative values become counts before they are printed: with four features, r = -70 shows as
  // rmax=2, its sign choosing the backward direction, and deltas of 50, -5 and 200 show as 1, 0
  // and 3.
  const std::pair<Request, std::string> cases[] = {
      {{.method = 1}, "Exhaustive search"},
      {{.method = 3, .r = -2}, "Generalized Sequential Backward Search (r=2)"},
      {{.method = 7, .r = 3, .delta = 1, .generalized = 1},
       "Generalized Plus-L-Minus-R Search (L=3, R=1)"},
      {{.method = 6, .r = -70, .generalized = 1, .relativeValues = 1},
       "Adaptive Sequential Floating Backward Search (rmax=2, neigh.=1)"},
      {{.method = 5,
        .sequentialDelta = 50,
        .floatingDelta = -5,
        .exhaustiveDelta = 200,
        .relativeValues = 1},
       "Oscillating Search++ (delta 1,0,3 init: )"},
      {{.method = 5, .sequentialDelta = 1, .initMode = 0, .repeatLimit = 4, .timeLimit = 9},
       "Oscillating Search++ (delta 1,0,0 init: random (rep.limit 4), time limit)"},
      {{.method = 5, .floatingDelta = 1, .initMode = 2},
       "Oscillating Search++ (delta 0,1,0 init: sffs)"},
      {{.method = 5, .sequentialDelta = 1, .initMode = 3},
       "Oscillating Search++ (delta 1,0,0 init: set 3 0 1 )"},
      {{.method = 105, .pred = 3, .sensitivity = 1250, .reliability = 0, .fatigue = 2},
       "Branch and Bound (H&L - restrictive (avg, partial), sensitivity: 1.25, reliability: 1, "
       "fatigue: 2) search (crit=1, pred=3, d=1)"},
      {{.method = 205, .reliability = 0, .crit = 7},
       "Branch and Bound !!RecursiveBhattacharyyaTest!! (H&L - restricting (max), sensitivity: 1, "
       "reliability: 0, fatigue: 0) search (crit=7, pred=1, d=1)"},
      {{.method = 208},
       "Branch and Bound !!RecursiveBhattacharyyaTest!! (H&L - no sort + RL) search (crit=1, "
       "pred=1, d=1)"}};
  for (const auto& [request, header] : cases) {
    EXPECT_THAT(Printed(request), StartsWith(header + ":\non file 'weights', started on <date>\n"));
  }
}

TEST_F(SearchConsole, Statistics) {
  // A subset's value is a sum, so leaving out a feature lowers it by exactly its weight. Average,
  // maximum and minimum falls therefore come out as the weights themselves, 2, 8, 1 and 4, unless
  // fatigue scales them.
  const std::pair<Request, std::string> cases[] = {
      {{.method = 5, .d = 2, .sequentialDelta = 1, .initMode = 3},
       "(max_rr_advantage = 1, overall cycles = 1)\n"},
      {{.method = 6, .d = 2}, "Advantage = 0 criterion increasing steps over SFFS/SFBS.\n"},
      {{.method = 100, .d = 2},
       "Configurations: 6, Overjumped leafs: 5, Predictions: 0, Criterion calculated: 6 times.\n"
       "Cuts in levels (root first): 5 \n"},
      // With this fatigue the first fall counts a quarter.
      {{.method = 107, .d = 3, .fatigue = 4},
       "Configurations: 4, Overjumped leafs: 0, Predictions: 0, Criterion calculated: 6 times.\n"
       "Cuts in levels (root first): \n"
       "feat_i  :\t0\t1\t2\t3\nfeat_num:\t1\t1\t1\t1\nFatigue: 4\nfeat_avg:\t0.5\t2\t0.25\t1\n"},
      // The second fall equals the first, and so replaces the average but no maximum.
      {{.method = 109, .d = 3, .fatigue = 4}, "\t2\t2\t2\t2\nFatigue: 4\nfeat_avg:\t2\t8\t1\t4\n"},
      {{.method = 109, .d = 3, .pred = 3}, "feat_num:\t1\t1\t1\t1\nfeat_max:\t2\t8\t1\t4\n"},
      {{.method = 109, .d = 3, .pred = 5},
       "feat_avg:\t2\t8\t1\t4\nfeat_max:\t2\t8\t1\t4\nfeat_min:\t2\t8\t1\t4\n"},
      {{.method = 204, .d = 2},
       "Bubbles: right 0, left 0\n"
       "rbhattcalc=3, fullbhattcalc=5, matrixcalc=2, rightleafcalc=3\n"},
      {{.method = 209, .d = 3},
       "feat_avg:\t2\t8\t1\t4\nfeat_max:\t2\t8\t1\t4\n"
       "rbhattcalc=8, fullbhattcalc=0, matrixcalc=0, rightleafcalc=0\n"}};
  // Needed by the first case, whose initMode is 3; the two features match its d of 2.
  SetInitialSubset({0, 2});
  for (const auto& [request, lines] : cases) {
    EXPECT_THAT(Printed(request), HasSubstr(lines + "Total time elapsed"));
  }

  // The four weights gave no bubbles on either side, so a larger data set has to show counts above
  // zero.
  test::EstimateModel(k, test::Example("wdbc.trn"));
  EXPECT_THAT(Printed({.method = 209, .d = 26}),
              HasSubstr("(root first): 16779 9708 817 \nBubbles: right 20, left 12\n"));
}

TEST_F(SearchConsole, Progress) {
  // Turns off the ordinary result lines, which would otherwise stand among the echoes.
  k.singleResultOnly = 1;
  const auto echo = [&](const Request& request) { return Printed(request, kEchoProgress); };
  // Each echo comes before its subset is tried and shows the best value so far: the starting
  // -5e+300, then 2 + 8 + 1 = 11, then 2 + 8 + 4 = 14.
  EXPECT_EQ(echo({.method = 1, .d = 3}),
            "\rE 0%, Cr=-5e+300, (0/4) \rE 25%, Cr=11, (1/4) \rE 50%, Cr=14, (2/4) "
            "\rE 75%, Cr=14, (3/4) ");
  EXPECT_EQ(echo({.method = 3, .d = 1}), "\rS 0%\rS 25%\rS 50%\rS 75%");
  // The text stays at the last step shown; the end of the search does not move it to 100%.
  EXPECT_EQ(k.GetProcessText(), "75%, (3/4)");
  EXPECT_EQ(echo({.method = 4, .d = 1, .delta = -1}),
            "\r^ k=1, (0/4), delta=-1:1, Cr=-5e+300 \r^ k=2, (0/3), delta=-1:1, Cr=8 "
            "\rv k=1, (0/2), delta=-1:1, Cr=8 \r^ k=3, (0/2), delta=-1:2, Cr=8 "
            "\rv k=2, (0/3), delta=-1:2, Cr=8 ");
  // The percentage follows the subset size, not the work done, so it can also fall: sizes 1, 2, 1,
  // 3 and 2 of 4 features.
  EXPECT_THAT(k.percentages, ElementsAre(25, 50, 25, 75, 50));
  // The totals are numbers of choices: four ways to drop three of the four features, then three
  // ways to add one back.
  EXPECT_EQ(echo({.method = 7, .d = 2, .r = 1, .delta = 3, .generalized = 1}),
            "\r+L-R v k=1, (0/4) \r+L-R ^ k=2, (0/3) ");
  // A swing down and a swing up around size 2: drop one of 2, add one of 3, then add one of 2,
  // drop one of 3.
  EXPECT_EQ(echo({.method = 5, .d = 2, .exhaustiveDelta = 1}),
            "\rv  k=1, ex.(0/2), rr=1, Cr=12 \r^  k=2, ex.(0/3), rr=1, Cr=12 "
            "\r^^ k=3, ex.(0/2), rr=1, Cr=12 \rvv k=2, ex.(0/3), rr=1, Cr=12 ");
  EXPECT_THAT(echo({.method = 5, .d = 1, .sequentialDelta = 2}),
              HasSubstr("\r^^ k=3, sq.(k=3, 0/2 acc=2), rr=2, Cr=8 "));
  EXPECT_THAT(echo({.method = 5, .d = 1, .floatingDelta = 1, .initMode = kStartFloating}),
              StartsWith("\ri  k=2, fl.(^ k=1, 0/4, acc=0, delta=0), rr=1, Cr=-5e+300 "));
  EXPECT_THAT(echo({.method = 6, .d = 3, .r = 2, .floatingDelta = 2, .innerDelta = -3}),
              HasSubstr("\rv k=2, sq.(k=2, 0/3), o=1, r=2, delta=0:2, Cr=14, A+=0 "
                        "\rv k=1, fl.(v k=2, 0/3, dlt=-3), o=2, r=2, dlt=0:2, Cr=14, A+=0 "));
  EXPECT_THAT(echo({.method = 103, .d = 2}), EndsWith("\rB 50%, gc=3/6, oj=2, cc=6, Cr=10 "));
}

TEST_F(SearchConsole, LongSearchesShowEachHundredth) {
  UseWeights(std::vector<double>(12, 1));
  // A hundredth of the work is rounded down to 9 subsets, so figures come at 0, 9 and so on up to
  // 918, which makes 103 and not 100. They are recorded although this request does not ask for the
  // echo.
  Printed({.method = kExhaustiveSearch, .d = 6});
  EXPECT_EQ(k.percentages.size(), 103U);  // at every ninth of the 924 subsets
}

}  // namespace
