/*
 * Saves mixture models as text and loads them again, checking layout, exact values and faulty
 * input. The fixture writes the given text, loads it into the kernel's model and leaves the file
 * name set, so that a following save goes to the same file. Method settings live in the same
 * structure but do not come from the file. A failed load must clear the model, after which saving
 * is refused.
 */
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include <tests/support/files.h>
#include <tests/support/test_kernel.h>

namespace {

using namespace ombrel;

class ApxFile : public testing::Test {
 protected:
  int Load(const std::string& content) {
    platform::SetText(apx.fileName, test::WriteFile("model.apx", content));
    return k.GetApxParams(&apx);
  }

  // One class with two components on one selected feature: behind the feature count stands one
  // flag per feature.
  const std::string head = "#approximation\n#classes 1\n#components 2\n#features 1 1\n";
  // One prior, two component weights, and one line with two numbers for each component.
  const std::string blocks = "#apriori\n1\n#weights\n0.25\n0.75\n#parameters\n0.1 2\n-3 4\n";
  test::ScratchFolder folder;
  kernel k;
  TApx& apx = k.apx;
};

TEST_F(ApxFile, HasItsLayoutInEveryLocaleAndLeavesTheSettings) {
  const test::DecimalComma locale;
  // The settings are made before loading and show up in the comments of the saved file, so loading
  // must leave them alone.
  apx.divergenceMethod = 1;
  apx.initMethod = kDogsAndRabbitsInit;
  // Reading ends with the last parameter that the sizes call for, so the text behind it does no
  // harm.
  ASSERT_EQ(Load(head + "#title red,white\n" + blocks + "never read\n"), kOk);
  EXPECT_TRUE(apx.valid && apx.saved);
  EXPECT_EQ(k.SaveAPXData(&apx, 0), kOverwriteRefused);
  ASSERT_EQ(k.SaveAPXData(&apx, 1), kOk);
  EXPECT_EQ(test::WithoutClocks(test::ReadFile("model.apx")),
            "#approximation data\n#title\tred white\n\n; selected features:  1\n"
            "; by 'divergence' method with convergence limit 0.5 %\n"
            "; initialization: Dogs & Rabbits\n; performed on: <date>\n\n"
            "#classes\t1\n#components\t2\n#features\t1\t1\n\n#apriori\n 1\n\n"
            "#weights\n 0.25\n 0.75\n\n#parameters\n"
            " 0.10000000000000001   \t\t2                     \n"
            " -3                    \t\t4                     \n");
}

TEST_F(ApxFile, WideModelComesBackBitForBit) {
  constexpr int kFeatures = 600;
  std::string flags;
  std::string pairs;
  std::vector<int> expectedFlags;
  std::vector<double> expectedPairs;
  for (int f = 0; f < kFeatures; ++f) {
    // The first 450 of 600 features are selected, enough to wrap the list of selected features
    // twice.
    expectedFlags.push_back(f < 450 ? 1 : 0);
    // The second numbers are near 1e-293, still within the normal range, so none of their digits
    // may be lost.
    expectedPairs.insert(expectedPairs.end(), {-f / 7.0, 1e-290 / (f + 3)});
    flags += platform::Format(" %d", expectedFlags.back());
    // Hexadecimal notation hands over the exact double, so a difference found later must come from
    // loading or saving.
    pairs += platform::Format("%a %a\n", expectedPairs[2 * f], expectedPairs[2 * f + 1]);
  }
  ASSERT_EQ(Load("#approximation\n#classes 1\n#components 1\n#features 600" + flags +
                 "\n#apriori\n1\n#weights\n1\n#parameters\n" + pairs),
            kOk);
  ASSERT_EQ(k.SaveAPXData(&apx, 1), kOk);
  // The list breaks after every 200 features, and the last line ends at 450.
  EXPECT_THAT(test::ReadFile("model.apx"),
              testing::ContainsRegex(" 200\n;   201 .* 400\n;   401 .* 450\n; by"));
  // The model is read from the file just saved, not from the text written above.
  ASSERT_EQ(k.GetApxParams(&apx), kOk);
  EXPECT_EQ(std::vector(apx.fi, apx.fi + kFeatures), expectedFlags);
  EXPECT_EQ(std::vector(apx.par, apx.par + 2 * kFeatures), expectedPairs);
}

TEST_F(ApxFile, FaultyFilesGiveNoModel) {
  // An incomplete file gives 6, a repeated entry 5, unknown text 14 and an unreadable or absent
  // value 15; zero features give 3. Cutting two characters off the last block removes the final 4
  // and leaves its pair unfinished.
  const std::pair<std::string, int> cases[] = {
      {"", 6},
      {"#classes 2\n", 6},
      {"#approximation\n#classes 1\n#weights\n1\n", 6},
      {head + "#weights\n0.5\n0.5\n#parameters\n0 1\n0 1\n", 6},
      {head + "#classes 1\n", 5},
      {head + "text\n", 14},
      {"#approximation\n#components two\n", 15},
      {"#approximation\n#features 3 1,0\n", 15},
      {"#approximation\n#features 2000000000 1\n", 15},
      {"#approximation\n#features 0\n", 3},
      {head + "#weights\n0.5\n; no value\n0.5\n", 15},
      {head + blocks.substr(0, blocks.size() - 2), 15}};
  for (const auto& [content, status] : cases) {
    // A good model is loaded first each time, so the failure has four arrays to clear.
    ASSERT_EQ(Load(head + blocks), kOk);
    EXPECT_EQ(Load(content), status) << content;
    EXPECT_TRUE(!apx.valid && !apx.fi && !apx.Pw && !apx.alfa && !apx.par) << content;
  }
  EXPECT_EQ(k.SaveAPXData(&apx, 1), kBadData);
}

}  // namespace
