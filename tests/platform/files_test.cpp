/*
 * Reads numbers from files and saves files, and checks both against the hard cases. The reading
 * tests write words to a scratch file and compare the values, or the kind of failure, with what
 * strtod or the rules for a word demand. The saving tests go through `Save`, where new content
 * counts only once `Commit` succeeds; until then, and after a failure, the old file must stay as
 * it was. Two tests run in a child process, since one dies and the other gives up its privileges.
 */
#include <unistd.h>

#include <cmath>
#include <csignal>
#include <cstdlib>
#include <random>
#include <vector>

#include <gmock/gmock.h>

#include <platform/core/output_file.h>
#include <platform/core/text.h>
#include <platform/core/value_reader.h>
#include <tests/support/files.h>

namespace {

using namespace platform;
namespace fs = std::filesystem;

class Files : public testing::Test {
 protected:
  static bool Save(const char* path, std::string_view content) {
    OutputFile file(path);
    file.Write(content);
    return file.Commit();
  }

  test::ScratchFolder folder;
};

TEST_F(Files, ValuesAgreeWithStrtodAcrossBufferEnds) {
  // Edge cases of rounding and range: 9007199254740993 is 2^53 + 1, halfway between two doubles,
  // 1e22 is the last power of ten that a double holds exactly, and 1e999 and 1e-999 leave the
  // range.
  std::vector<std::string> words = {"+1",
                                    "0x1.8p1",
                                    "-INF",
                                    "1e999",
                                    "1e-999",
                                    ".5",
                                    "5.",
                                    "-0",
                                    "1E+22",
                                    "1e23",
                                    "1e-22",
                                    "007.50",
                                    "9007199254740993",
                                    "0." + std::string(200'000, '3')};
  std::mt19937 generator(1);
  std::normal_distribution<double> normal;
  for (int i = 0; i < 100'000; ++i) {
    // One to 22 significant digits, with exponents from -30 to 30.
    words.push_back(Format("%.*g", 1 + i % 22, normal(generator) * std::pow(10, i % 61 - 30)));
  }
  std::string content;
  std::vector<double> expected;
  for (const std::string& word : words) {
    content += (expected.size() % 3 == 0 ? "\r\n" : " ") + word;
    expected.push_back(std::strtod(word.c_str(), nullptr));
  }

  // Set only now, because strtod and `Format` above must still work with a decimal point.
  const test::DecimalComma locale;
  InputFile file(test::WriteFile("values", content));
  std::vector<double> values(words.size());
  ASSERT_EQ(ReadValues(file, values), ValuesRead::kAll);
  EXPECT_TRUE(values == expected);
  EXPECT_EQ(file.Position(), std::ssize(content));
  EXPECT_EQ(ReadValues(file, values), ValuesRead::kTooFew);
}

TEST_F(Files, AValueIsAWholeWord) {
  // The space ends each word, so it is refused for its form and not because the file stops. The
  // valid 1 before it shows that the failure comes from the second value.
  for (const char* word : {"1,5 ", "1.2.3 ", "1e ", "1e+ ", "- ", ". ", "-. ", "--1 ", "1-2 "}) {
    InputFile file(test::WriteFile("values", std::string("1 ") + word));
    double values[2];
    EXPECT_EQ(ReadValues(file, values), ValuesRead::kMalformed) << word;
  }
}

TEST_F(Files, SavingFollowsLinksAndKeepsPermissions) {
  // Group write without group read is not what a newly created file would get, so the mode must
  // have been carried over.
  const auto mode = fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_write;
  fs::permissions(test::WriteFile("file", "old"), mode);
  fs::create_symlink("file", "link");
  fs::create_symlink("loop", "loop");
  EXPECT_TRUE(Save("link", "new"));
  EXPECT_EQ(test::ReadFile("file"), "new");
  EXPECT_EQ(fs::status("file").permissions(), mode);
  // A link to itself, a folder, an empty name, and a device that opens but fails every write for
  // lack of space. The list of names below shows that no temporary file is left either.
  for (const char* path : {"loop", ".", "", "/dev/full"}) EXPECT_FALSE(Save(path, "new")) << path;
  EXPECT_THAT(folder.Names(), testing::ElementsAre("file", "link", "loop"));
}

TEST_F(Files, OldFileSurvivesAKillInTheMiddleOfASave) {
  test::WriteFile("file", "old");
  const auto saveAndDie = [] {
    OutputFile file("file");
    file.Write(std::string(1'000'000, 'x'));
    // SIGKILL cannot be caught, so no destructor gets to tidy up.
    std::raise(SIGKILL);
  };
  EXPECT_EXIT(saveAndDie(), testing::KilledBySignal(SIGKILL), "");
  EXPECT_EQ(test::ReadFile("file"), "old");
}

TEST_F(Files, WriteProtectedFileIsNotReplaced) {
  fs::permissions(".", fs::perms::all);
  fs::permissions(test::WriteFile("file", "old"), fs::perms::owner_read | fs::perms::others_read);
  const auto saveWithoutPrivileges = [] {
    constexpr uid_t kNobody = 65534;
    // Root ignores permission bits, so the child first becomes an ordinary user. Saving "other"
    // proves that the open folder allows new files; the refusal of "file" is then due to its own
    // mode, though a rename would need write access to the folder only.
    const bool ordinary = geteuid() != 0 || seteuid(kNobody) == 0;
    _exit(ordinary && Save("other", "new") && !Save("file", "new") ? 0 : 1);
  };
  EXPECT_EXIT(saveWithoutPrivileges(), testing::ExitedWithCode(0), "");
}

}  // namespace
