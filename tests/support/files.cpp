/*
 * Supplies the tests with files, scripts, data sets and altered process conditions. ScratchFolder,
 * FullDisk and DecimalComma change state of the whole process (working folder, file size limit,
 * locale) in their constructors and undo it in their destructors, so they belong in a scope around
 * the code under test. Data sets go through a text format that WriteDataSet() and ReadDataSet()
 * share, and RandomDataSet() makes repeatable ones from a seed.
 */
#include <algorithm>
#include <clocale>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <random>
#include <sstream>
#include <stdexcept>

#include <tests/support/files.h>

namespace fs = std::filesystem;

namespace test {
namespace {

/// In a shape "A" stands for a capital, "a" for a small letter, "9" for a digit and "_" for a digit
/// or a blank.
bool Fits(char c, char shape) {
  if (shape == 'A') return c >= 'A' && c <= 'Z';
  if (shape == 'a') return c >= 'a' && c <= 'z';
  if (shape == '9' || shape == '_') return (c >= '0' && c <= '9') || (shape == '_' && c == ' ');
  return c == shape;
}

std::string Replace(std::string_view text, std::string_view shape, std::string_view replacement) {
  std::string result;
  while (!text.empty()) {
    // Near the end the piece is shorter than the shape, and unequal lengths never match. The shape
    // must not be empty: a match of no characters would leave the text as long as before and the
    // loop would not end.
    const bool found = std::ranges::equal(text.substr(0, shape.size()), shape, Fits);
    result += found ? replacement : text.substr(0, 1);
    text.remove_prefix(found ? shape.size() : 1);
  }
  return result;
}

}  // namespace

ScratchFolder::ScratchFolder() : previous_(fs::current_path()) {
  std::string name = fs::temp_directory_path() / "kelvarin-test-XXXXXX";
  // Writes the unique ending into the string itself, which therefore cannot be const.
  if (mkdtemp(name.data()) == nullptr) throw std::runtime_error("no scratch folder");
  // Resolves symbolic links, so the stored path agrees with what the system reports as the current
  // folder.
  path_ = fs::canonical(name);
  fs::current_path(path_);
}

ScratchFolder::~ScratchFolder() {
  std::error_code ignored;
  // Leaves the folder before deleting it. The overloads with an error code are used because a
  // destructor must not throw.
  fs::current_path(previous_, ignored);
  fs::remove_all(path_, ignored);
}

std::vector<std::string> ScratchFolder::Names() const {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(path_)) names.push_back(entry.path().filename());
  // Directory entries come in no particular order, and sorting makes the list comparable.
  std::ranges::sort(names);
  return names;
}

FullDisk::FullDisk(long bytes) {
  // By default this signal kills a process that writes past the limit. Once it is ignored, the
  // write fails with an error instead, as on a full disk.
  std::signal(SIGXFSZ, SIG_IGN);
  getrlimit(RLIMIT_FSIZE, &previous_);
  // Lowers the soft limit and keeps the hard one; an ordinary process could not raise a lowered
  // hard limit again in the destructor.
  const rlimit limit{static_cast<rlim_t>(bytes), previous_.rlim_max};
  setrlimit(RLIMIT_FSIZE, &limit);
}

FullDisk::~FullDisk() { setrlimit(RLIMIT_FSIZE, &previous_); }

DecimalComma::DecimalComma() {
  setenv("LOCPATH", LOCALES_DIR, 1);
  setenv("LC_ALL", "de_DE.UTF-8", 1);
  // The empty name takes the locale from the environment set above, which child processes inherit
  // too. The check stops a test that would otherwise run with a decimal point.
  if (std::setlocale(LC_ALL, "") == nullptr || *std::localeconv()->decimal_point != ',') {
    throw std::runtime_error("no locale with a decimal comma");
  }
}

DecimalComma::~DecimalComma() {
  unsetenv("LOCPATH");
  unsetenv("LC_ALL");
  std::setlocale(LC_ALL, "C");
}

std::string Example(std::string_view name) { return fs::path(EXAMPLES_DIR) / name; }

std::string WriteFile(const std::string& path, std::string_view content) {
  // The temporary stream is closed at the end of this statement, so the content is complete before
  // the path is returned or a script is run.
  std::ofstream(path, std::ios::binary) << content;
  return path;
}

std::string WriteScript(const std::string& path, std::string_view shellCommands) {
  WriteFile(path, "#!/bin/sh\n" + std::string(shellCommands) + "\n");
  fs::permissions(path, fs::perms::owner_all);
  return path;
}

std::string ReadFile(const std::string& path) {
  std::ostringstream content;
  // A missing or empty file gives an empty string: nothing is copied, and str() still works after
  // the failed insertion.
  content << std::ifstream(path, std::ios::binary).rdbuf();
  return content.str();
}

std::string WithoutClocks(const std::string& text) {
  // The underscore covers days below ten, which are padded with a blank. The first shape ends in a
  // year and the second needs a point after the seconds, so neither takes the other's text.
  return Replace(Replace(text, "Aaa Aaa _9 99:99:99 9999", "<date>"), "99:99:99.99", "<time>");
}

DataSet ReadDataSet(const std::string& path) {
  std::ifstream file(path);
  DataSet data;
  std::size_t features = 0;
  for (std::string line; std::getline(file, line) && line != "#data";) {
    std::ranges::replace(line, ',', ' ');
    std::istringstream words(line);
    std::string keyword;
    std::size_t count = 0;
    // For "#classes 2 59 71" this reads the 2, and the loop below then reads 59 and 71 and adds a
    // class of that many still empty patterns for each.
    words >> keyword >> count;
    if (keyword == "#features") features = count;
    while (keyword == "#classes" && words >> count) data.emplace_back(count);
  }
  for (auto& patterns : data) {
    for (auto& pattern : patterns) {
      // Done after the header, when the number of features is known whatever the order of the
      // header lines.
      pattern.resize(features);
      for (double& value : pattern) file >> value;
    }
  }
  // A failed read makes the later ones fail too, so one check covers a missing file, a missing
  // data line and too few or malformed numbers.
  if (!file) throw std::runtime_error("cannot read " + path);
  return data;
}

std::string WriteDataSet(const std::string& path, const DataSet& data) {
  std::ofstream file(path);
  // Seventeen significant digits are enough to read the same double back.
  file.precision(17);
  file << "#datafile\n#features " << data.at(0).at(0).size() << "\n#classes " << data.size();
  for (const auto& patterns : data) file << ' ' << patterns.size();
  file << "\n#data\n";
  for (const auto& patterns : data) {
    for (const auto& pattern : patterns) {
      for (const double value : pattern) file << value << ' ';
      file << '\n';
    }
  }
  return path;
}

void Scale(DataSet& data, double factor) {
  for (auto& patterns : data) {
    for (auto& pattern : patterns) {
      for (double& value : pattern) value *= factor;
    }
  }
}

DataSet RandomDataSet(int classes, int patternsPerClass, int features, unsigned seed) {
  std::mt19937 generator(seed);
  const auto draw = [&] {
    // The distribution is new in each call, so no spare number is carried over and a draw depends
    // on the generator alone.
    std::vector<double> values(features);
    std::normal_distribution<double> normal;
    for (double& value : values) value = normal(generator);
    return values;
  };
  DataSet data(classes);
  for (auto& patterns : data) {
    const std::vector<double> means = draw();
    const std::vector<double> links = draw();
    for (int i = 0; i < patternsPerClass; ++i) {
      std::vector<double> pattern = draw();
      // Runs downwards so that pattern[f / 2] is still its own raw draw when feature f uses it:
      // feature 5 takes from 2 before 2 is changed. Means and links are drawn per class, so the
      // classes differ in covariance as well as in position.
      for (int f = features - 1; f >= 0; --f) {
        pattern[f] += means[f] + (f > 0 ? 0.7 * links[f] * pattern[f / 2] : 0);
      }
      patterns.push_back(pattern);
    }
  }
  return data;
}

}  // namespace test
