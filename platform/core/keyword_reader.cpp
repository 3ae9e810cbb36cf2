/*
 * Turns header lines into classified keywords. Next finds a line worth looking at, and Classify
 * stores its keyword and argument before it judges repetition and order against seen_.
 */
#include <algorithm>

#include <platform/core/keyword_reader.h>
#include <platform/core/text.h>

namespace platform {

KeywordReader::Line KeywordReader::Next() {
  std::string line;
  // Taken before each read, so it marks where the returned line begins.
  for (lineStart_ = file_.Position(); file_.ReadLine(line); lineStart_ = file_.Position()) {
    std::string_view rest = line;
    const std::string_view word = TakeWord(rest);
    if (!word.empty() && !word.starts_with(';')) return Classify(SkipSpace(line), word);
  }
  return Line::kEnd;
}

KeywordReader::Line KeywordReader::Classify(std::string_view line, std::string_view firstWord) {
  const auto entry = std::ranges::find_if(table_, [&](const Keyword& keyword) {
    return firstWord.find(keyword.text) != std::string_view::npos;
  });
  if (entry == table_.end()) return Line::kPlain;

  keyword_ = static_cast<int>(entry - table_.begin());
  argument_ = line.substr(entry->text.size());
  std::ranges::replace(argument_, ',', ' ');
  if (HasSeen(KeywordsOf({keyword_}))) return Line::kRepeated;
  if (!HasSeen(entry->needs)) return Line::kPremature;
  // Set only on acceptance, so a premature keyword can still be accepted later.
  seen_ |= KeywordsOf({keyword_});
  return Line::kKeyword;
}

std::string_view KeywordReader::Title() const {
  // An all-blank argument gives npos, which min limits to the size so that substr does not throw.
  return Argument().substr(std::min(argument_.find_first_not_of(" \t"), argument_.size()));
}

}  // namespace platform
