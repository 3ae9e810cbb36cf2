/*
 * Checks the kernel's small services: progress text, class queries, error lines, clamped
 * arithmetic, allocation, file names and times. Most tests make a fresh kernel and compare results
 * with short tables. Only the file name test touches the disk, in a scratch folder, because
 * numbering depends on which files already exist.
 */
#include <filesystem>

#include <gtest/gtest.h>

#include <tests/support/files.h>
#include <tests/support/test_kernel.h>

namespace {

using namespace ombrel;

TEST(Kernel, KeepsOnlyProgressTextsThatFitOnALine) {
  kernel k;
  EXPECT_EQ(k.GetProcessText(), "-");
  // A text of 249 characters is kept; one of 250 is refused and leaves the earlier text in place.
  k.SetProcessText(std::string(249, 'a').c_str());
  k.SetProcessText(std::string(250, 'b').c_str());
  EXPECT_EQ(k.GetProcessText(), std::string(249, 'a'));
}

TEST(Kernel, KnowsItsClass) {
  kernel k;
  EXPECT_TRUE(k.IsInstanceOf(&kernel::kClassInfo));
  EXPECT_FALSE(k.IsInstanceOf("WObject"));
  // The base class name is not accepted as the kernel's own class, but it does lead to the kernel
  // as an interface.
  EXPECT_EQ(k.GetInterface("WObject"), &k);
  EXPECT_EQ(k.GetInterface("other"), nullptr);
}

TEST(Kernel, ViewsTheFirstTwoSelectedFeatures) {
  kernel k;
  int flags[] = {0, 1, 0, 1};
  TApx apx{.features = 4, .fi = flags};
  int x = -1;
  int y = -1;
  EXPECT_EQ(k.AproxGetViewParams(nullptr, &apx, x, y), 1);
  // Features 1 and 3 are flagged, and their indices become the two axes.
  EXPECT_EQ(std::pair(x, y), std::pair(1, 3));
  flags[1] = 0;
  k.AproxGetViewParams(nullptr, &apx, x, y);
  // With a single selected feature both axes show it, and the old x of 1 must not survive.
  EXPECT_EQ(std::pair(x, y), std::pair(3, 3));
}

TEST(Kernel, PrintsAndKeepsErrorLines) {
  // Codes without a text of their own still give a full line with their number.
  const std::pair<int, const char*> cases[] = {
      {-1, "ERROR -1: Process cancelled by user.\n"},
      {-3, "ERROR -3: Unspecified error.\n"},
      {13, "ERROR 13: Cannot classify data with different No. of classes and/or features.\n"},
      {39, "ERROR 39: Numerical problems - no initial subset could be found.\n"},
      {149, "ERROR 149: Unspecified error.\n"},
      {150, "ERROR 150: Internal index error.\n"}};
  for (const auto& [code, line] : cases) {
    test::TestKernel k;
    k.PrintErrorMessage(code);
    EXPECT_EQ(k.console, line);
    EXPECT_STREQ(k.errorText, line);
  }
}

TEST(SafeArithmetic, Clamps) {
  kernel k;
  // A square of 0 is raised to 5e-300 and one that would overflow is cut to 5e300, so results stay
  // finite and above zero.
  const double squares[][2] = {{0, 5e-300}, {-1e200, 5e300}, {-3, 9}};
  for (const auto& [x, square] : squares) EXPECT_EQ(k.safepow2(x), square) << x;

  // Division by zero gives a finite 5e300 in size, and quotients out of range are clamped with
  // their sign: -1e-200 / 1e200 becomes -5e-300.
  const double quotients[][3] = {{1, 0, 5e300},  {-1, 0, -5e300},        {-0.5, 0, 5e300},
                                 {0, 4, 5e-300}, {0, 0.25, 0},           {0, 0, 5e300},
                                 {6, -3, -2},    {1e200, 1e-200, 5e300}, {-1e-200, 1e200, -5e-300}};
  for (const auto& [a, b, quotient] : quotients) EXPECT_EQ(k.safediv(a, b), quotient) << a;

  // A product too small to represent keeps its sign at 5e-300 instead of turning into 0.
  const double products[][3] = {
      {0, 0.25, 5e-300}, {0, 2, 0}, {-1e200, 1e200, -5e300}, {1e-200, -1e-200, -5e-300}};
  for (const auto& [a, b, product] : products) EXPECT_EQ(k.safemul(a, b), product) << a;
}

TEST(SafeAlloc, RefusesNothingAndEverything) {
  kernel k;
  // Zero and negative sizes and one of 2^50 bytes all give null, which callers have to check.
  for (const long size : {0L, -1L, 1L << 50}) EXPECT_EQ(k.SafeAlloc(size, 0, "", ""), nullptr);
}

TEST(BuildFileName, CutsAndNumbersTheFilesOwnName) {
  const test::ScratchFolder folder;
  kernel k;
  char name[kPathCapacity];
  // The name is cut at the first dot behind the last slash, so the dot in the folder's name does
  // not count.
  EXPECT_EQ(k.BuildFileName(name, "j.doe/data.set.trn", 0, ".inv"), kOk);
  EXPECT_STREQ(name, "j.doe/data.inv");

  std::filesystem::create_directory("results");
  test::WriteFile("results/abcde007.apx", "");
  // Five letters and three digits make up the name. Number 7 is taken by the file above, so the
  // next one is used.
  EXPECT_EQ(k.BuildFileName(name, "results/abcdefgh.trn", 7, ".apx"), kOk);
  EXPECT_STREQ(name, "results/abcde008.apx");

  test::WriteFile("a999.x", "");
  // After 999 there is no three-digit number left to try.
  EXPECT_EQ(k.BuildFileName(name, "a", 999, ".x"), kNumberingExhausted);
  EXPECT_EQ(k.BuildFileName(name, std::string(4094, 'a').c_str(), 0, ".x"), kStringTooLong);
}

TEST(TimeString, HasAtLeastTwoDigitsPerField) {
  // The unit is hundredths of a second: 1234567 is 12345.67 s, or 3 h 25 min 45.67 s. Hours may
  // grow to three digits, which the field must have room for.
  const std::pair<long, const char*> cases[] = {
      {0, "00:00:00.00"}, {1234567, "03:25:45.67"}, {36000000, "100:00:00.00"}};
  for (const auto& [hundredths, text] : cases) {
    TSubset subset;
    kernel().TimeString(subset.elapsed, hundredths);
    EXPECT_STREQ(subset.elapsed, text);
  }
}

}  // namespace
