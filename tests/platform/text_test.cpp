/*
 * Converts between numbers and text, takes file names apart and draws random numbers, each checked
 * at its edges. Number output is compared with `Format`, which must itself give a decimal point
 * under a locale that uses a comma; the other tests compare with fixed results.
 */
#include <cmath>
#include <random>
#include <thread>

#include <gmock/gmock.h>

#include <platform/core/numbers.h>
#include <platform/core/paths.h>
#include <platform/core/random.h>
#include <platform/core/text.h>
#include <tests/support/files.h>

namespace {

using namespace platform;

TEST(Numbers, AreWrittenAsPrintfDoesInEveryLocale) {
  const test::DecimalComma locale;
  EXPECT_EQ(Format("%g %s", 0.5, std::string(300, 'x').c_str()), "0.5 " + std::string(300, 'x'));
  for (const double value :
       {0.0, -0.0, 0.1, 1e-5, 123456.5, 999999.5, 1e21, -1.7e308, 5e-324, HUGE_VAL, std::nan("")}) {
    // The three calls add to one string, so they must append and not replace. 123456.5 is a tie
    // that goes to the even 123456, 999999.5 becomes 1e+06, and -1.7e308 needs 317 characters in
    // fixed notation.
    std::string text;
    AppendGeneral(text, value);
    AppendGeneral(text, value, 17);
    AppendFixed(text, value);
    EXPECT_EQ(text, Format("%g%.17g%lf", value, value, value));
  }
}

TEST(Numbers, AreRoundedToSixDigitsAsPrintfDoes) {
  std::mt19937 generator(1);
  std::vector<double> mantissas{100000, 999999, 999999.4, 999999.5, 999999.6, 100000.5, 120000};
  for (int i = 0; i < 1000; ++i) mantissas.push_back(generator() % 10'000'000 / 10.0);
  for (const double mantissa : mantissas) {
    // The scaled values run from about 1e-6 to 1e7 and so cross both points where %g changes
    // notation, 1e-4 and 1e6. The neighbours one step away fall on either side of a rounding tie.
    for (int exponent = -11; exponent <= 1; ++exponent) {
      const double near = mantissa * std::pow(10, exponent);
      for (const double value : {near, -std::nextafter(near, 0), std::nextafter(near, 1e9)}) {
        std::string text;
        AppendGeneral(text, value);
        ASSERT_EQ(text, Format("%g", value)) << Format("%.17g", value);
      }
    }
  }
}

TEST(Numbers, AreReadFromTheStartOfAText) {
  EXPECT_EQ(LeadingInt(" +12x"), 12);
  EXPECT_EQ(LeadingDouble("\t+2.5e1;"), 25);
  // 2147483648 is one more than a 32-bit int holds and is refused, not clipped.
  for (const char* text : {"", "x1", "+-1", "2147483648"}) EXPECT_FALSE(LeadingInt(text)) << text;
  for (const char* text : {"", "e5", "-", "."}) EXPECT_FALSE(LeadingDouble(text)) << text;
}

TEST(Paths, ExtensionsBelongToTheFilesOwnName) {
  EXPECT_TRUE(HasExtension("a.b/Data.TRN", ".trn"));
  EXPECT_FALSE(HasExtension("a.trn/data", ".trn"));
  // The dot in the folder name does not count, so the extension is added; ".v2" below does count
  // and stays.
  EXPECT_EQ(WithDefaultExtension("j.doe/model", ".dst"), "j.doe/model.dst");
  EXPECT_EQ(WithDefaultExtension("model.v2", ".dst"), "model.v2");
}

TEST(Random, EveryThreadStartsTheSameSequence) {
  const auto expectStart = [] {
    for (const int draw : {16838, 5758, 10113}) EXPECT_EQ(Random(), draw);
  };
  // The threads run one after the other. With a shared state the second would go on at the fourth
  // draw.
  std::jthread(expectStart).join();
  std::jthread(expectStart).join();
}

}  // namespace
