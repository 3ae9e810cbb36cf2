#pragma once

#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

#include <platform/core/input_file.h>

namespace platform {

/// A set of keywords, each named by its place in the format's table.
using KeywordSet = unsigned;

constexpr KeywordSet KeywordsOf(std::initializer_list<int> keywords) {
  KeywordSet set = 0;
  for (const int keyword : keywords) set |= 1U << keyword;
  return set;
}

struct Keyword {
  std::string_view text;
  KeywordSet needs = 0;  ///< the keywords that must come before it
};

/// Reads the keyword lines of a file header. Blank lines and those that start with ";" are passed
/// over. A line's keyword is the first of the table that occurs anywhere in its first word.
class KeywordReader {
 public:
  enum class Line {
    kKeyword,    ///< a new keyword in its right place
    kRepeated,   ///< a keyword met before
    kPremature,  ///< a keyword before one that it needs
    kPlain,      ///< no keyword
    kEnd,        ///< the file has no more
  };

  /// `file` and `table` must outlive the reader. The caller may read from `file` between lines.
  KeywordReader(InputFile& file, std::span<const Keyword> table) : file_(file), table_(table) {}

  Line Next();

  /// The current line's keyword, as its place in the table.
  int CurrentKeyword() const { return keyword_; }

  /// What follows the keyword on the current line, with blanks for commas.
  std::string_view Argument() const { return argument_; }

  /// The argument without its leading blanks and tabs.
  std::string_view Title() const;

  /// The file offset of the current line, or of the file's end.
  long LineStart() const { return lineStart_; }

  bool HasSeen(KeywordSet keywords) const { return (seen_ & keywords) == keywords; }

 private:
  Line Classify(std::string_view line, std::string_view firstWord);

  InputFile& file_;
  std::span<const Keyword> table_;
  KeywordSet seen_ = 0;
  int keyword_ = 0;
  std::string argument_;
  long lineStart_ = 0;
};

}  // namespace platform
