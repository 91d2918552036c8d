// Reading the checks back out of a calculation book, the way the engineer
// reads them: a chapter under its title, a verdict line with its mark and
// words, and the figures the block printed above it. Works on the book's
// inserted text (marks as written) and on the stored book's characters
// (marks rendered as colours, so only the words are left).
#pragma once

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

namespace dam_test {

// The chapter titles of both editions, in the order the books write them.
inline const std::vector<std::string>& CheckTitles() {
  static const std::vector<std::string> titles = {
      // limit states
      "1.坝趾抗压强度承载能力极限状态检算\n", "2.坝体选定截面下游端点的抗压强度承载能力极限状态\n",
      "3.坝体混凝土与基岩接触面的抗滑稳定极限状态\n", "4.坝体混凝土层面的抗滑稳定极限状态\n",
      "5.深层抗滑稳定计算\n", "1.坝踵垂直应力不出现拉应力\n", "2.坝体上游面的垂直应力不出现拉应力\n",
      "3.短期组合下游坝面的垂直拉应力\n", "[坝内应力计算]\n",
      // allowable stresses and safety factors
      "1.坝趾抗压强度验算\n", "2.坝体选定截面下游端点的抗压验算\n", "3.坝踵抗拉验算\n", "4.下游面抗拉验算\n",
      "1) 施工期坝趾抗拉验算\n", "2) 下游坝面的抗拉验算\n", "5.坝体上游面抗拉验算\n", "6.坝内应力计算\n",
      "[坝体抗滑稳定计算]\n", "1.坝体混凝土与坝基接触面的抗滑稳定验算\n", "2.坝体混凝土面层的抗滑稳定验算\n",
      "3.深层抗滑稳定计算\n"};
  return titles;
}

// The text under `title` up to the next chapter title; empty when the book
// has no such chapter. `title` is given without its line end.
inline std::string BookChapter(const std::string& book, const std::string& title) {
  const size_t start = book.find(title + "\n");
  if (start == std::string::npos) return {};
  const size_t from = start + title.size() + 1;
  size_t end = book.size();
  for (const std::string& t : CheckTitles()) {
    const size_t at = book.find(t, from);
    if (at != std::string::npos && at < end && (at == 0 || book[at - 1] == '\n')) end = at;
  }
  return book.substr(from, end - from);
}

// The number that starts at `text` (after blanks); NaN when there is none.
inline float NumberAt(const std::string& text) {
  const char* s = text.c_str();
  while (*s == ' ') ++s;
  char* end = nullptr;
  const float v = std::strtof(s, &end);
  return end == s ? NAN : v;
}

// The last number of a line (the result a formula line ends with).
inline float LastNumberOf(const std::string& line) {
  float v = NAN;
  for (size_t i = 0; i < line.size(); ++i) {
    const char c = line[i];
    const bool starts = (c >= '0' && c <= '9') || ((c == '-' || c == '.') && i + 1 < line.size() &&
                                                    line[i + 1] >= '0' && line[i + 1] <= '9');
    if (!starts) continue;
    char* end = nullptr;
    v = std::strtof(line.c_str() + i, &end);
    i = static_cast<size_t>(end - line.c_str()) - 1;
  }
  return v;
}

// One verdict of a check block as the book prints it.
struct BookVerdict {
  bool found = false;
  // The pass mark stands before the verdict or, where the marks are
  // rendered away, its words say it is satisfied.
  bool ok = false;
  std::string line;                // the verdict line, marks included
  std::vector<std::string> lines;  // the block from its combination line to the verdict

  // The number printed right after the last `label` of the block.
  float After(const std::string& label) const {
    for (size_t i = lines.size(); i-- > 0;) {
      const size_t at = lines[i].rfind(label);
      if (at != std::string::npos) return NumberAt(lines[i].substr(at + label.size()));
    }
    return NAN;
  }
  // The number ending the last line of the block that begins with `prefix`.
  float Ending(const std::string& prefix) const {
    for (size_t i = lines.size(); i-- > 0;)
      if (lines[i].compare(0, prefix.size(), prefix) == 0) return LastNumberOf(lines[i]);
    return NAN;
  }
  // The number ending the last line of the block that holds `label`.
  float EndingOfLineWith(const std::string& label) const {
    for (size_t i = lines.size(); i-- > 0;)
      if (lines[i].find(label) != std::string::npos) return LastNumberOf(lines[i]);
    return NAN;
  }
  // The factor a safety-factor verdict names ("K' > 3.000，…").
  float VerdictLimit() const {
    for (const char* sign : {"> ", "< "}) {
      const size_t at = line.find(sign);
      if (at != std::string::npos) return NumberAt(line.substr(at + 2));
    }
    return NAN;
  }
};

inline std::vector<std::string> BookLines(const std::string& text) {
  std::vector<std::string> lines;
  size_t from = 0;
  while (from <= text.size()) {
    const size_t end = text.find('\n', from);
    lines.push_back(text.substr(from, end == std::string::npos ? std::string::npos : end - from));
    if (end == std::string::npos) break;
    from = end + 1;
  }
  return lines;
}

inline bool IsVerdictLine(const std::string& line) { return line.find("满足要求") != std::string::npos; }

inline std::string WithoutMarks(std::string line) {
  for (size_t at; (at = line.find('\x01')) != std::string::npos;) line.erase(at, 3);
  return line;
}

// The `nth` verdict line (from 0) of `chapter` whose words hold `what`.
inline BookVerdict FindVerdict(const std::string& chapter, const std::string& what, int nth = 0) {
  BookVerdict v;
  const std::vector<std::string> lines = BookLines(chapter);
  size_t blockStart = 0;
  for (size_t i = 0; i < lines.size(); ++i) {
    const std::string& line = lines[i];
    if (line.find("荷载组合") != std::string::npos) blockStart = i;
    if (!IsVerdictLine(line) || WithoutMarks(line).find(what) == std::string::npos || nth-- > 0) continue;
    v.found = true;
    v.line = line;
    if (line.find("\x01" "02") != std::string::npos) v.ok = true;
    else if (line.find("\x01" "06") != std::string::npos) v.ok = false;
    else v.ok = line.find("不满足要求") == std::string::npos;
    v.lines.assign(lines.begin() + static_cast<long>(blockStart), lines.begin() + static_cast<long>(i) + 1);
    return v;
  }
  return v;
}

// How many verdicts a chapter gives.
inline int CountVerdicts(const std::string& chapter) {
  int n = 0;
  for (const std::string& line : BookLines(chapter)) n += IsVerdictLine(line);
  return n;
}

}  // namespace dam_test
