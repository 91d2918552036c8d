// The maintenance step that completed the finite-beam reaction tables: the
// source tables lack the values at the beam ends, where the pressure of a
// rigid punch grows without bound, so each end value is extrapolated from the
// three nearest interior values.
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>

#include "calc/guo_calc.h"
#include "calc/guo_tables.h"
#include "drawkit3d/globals.h"
#include "drawkit3d/textfile.h"
#include "mfc/encoding.h"
#include "mfc/paths.h"

namespace {

// The source text as UTF-8, its encoding decided once; empty when it cannot be read.
std::string ReadSource(const std::string& path) {
  // The file is opened in binary so that the bytes reach the encoding test unchanged. Line ends
  // are therefore still raw, and Cursor::Line strips the carriage return itself.
  std::ifstream in(path, std::ios::binary);
  if (!in) return "";
  std::ostringstream bytes;
  bytes << in.rdbuf();
  std::string stored = bytes.str();
  // A UTF-8 byte order mark is removed first, otherwise it would be converted along with the text
  // and stick to the first line.
  if (stored.rfind("\xEF\xBB\xBF", 0) == 0) stored.erase(0, 3);
  return enc::StoredToUtf8(stored, enc::DecideStoredEncoding(stored));
}

// A forward-only reader of the source text.
struct Cursor {
  // Only a reference is held, so the string must outlive the cursor.
  const std::string& text;
  size_t at = 0;

  // The rest of the current line, without its end; the cursor past the end.
  std::string Line() {
    // A last line without an end mark is returned whole and puts the cursor at text.size(), which
    // is what stops the callers' loops.
    const size_t end = text.find('\n', at);
    std::string line = text.substr(at, end == std::string::npos ? std::string::npos : end - at);
    at = end == std::string::npos ? text.size() : end + 1;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    return line;
  }
  // Forward past the first line (of at most 99,999) holding the label.
  bool FindLabel(const std::string& label) {
    // On a hit the cursor stands at the line after the label. A miss has used up the text it
    // searched, so a caller that wants to go on must put the cursor back.
    for (int lines = 0; lines < 99999 && at < text.size(); ++lines)
      if (Line().find(label) != std::string::npos) return true;
    return false;
  }
  // v is written only on success. On a failure the cursor has passed the blanks but stays before
  // the text that is no number.
  bool Number(float& v) {
    while (at < text.size() && std::strchr(" \t\r\n", text[at])) ++at;
    if (at >= text.size()) return false;
    char* end = nullptr;
    const double d = std::strtod(text.c_str() + at, &end);
    if (end == text.c_str() + at) return false;
    at = static_cast<size_t>(end - text.c_str());
    v = static_cast<float>(d);
    return true;
  }
};

}  // namespace

// Value at x of y = ax^2 + bx + c through three points: differences of the points remove c, a
// comes first, then b from a. For the points -0.9, -0.8, -0.7 with 5, 4, 3.5 this gives a = 25, b
// = 32.5, c = 14, and so 6.5 at x = -1.
float CGuoTableCalc::FitParabola(float x1, float y1, float x2, float y2, float x3, float y3, float x) {
  // A denominator of at most 0.000001 leaves the numerator undivided, so coinciding abscissas give
  // a finite number instead of infinity.
  auto divide = [](float n, float d) { return std::fabs(d) <= 0.000001f ? n : n / d; };
  const float d1 = (x1 * x1 - x2 * x2) * (x2 - x3) - (x2 * x2 - x3 * x3) * (x1 - x2);
  const float a = divide((x2 - x3) * (y1 - y2) - (x1 - x2) * (y2 - y3), d1);
  const float b = divide((y1 - y2) - (x1 * x1 - x2 * x2) * a, x1 - x2);
  return a * x * x + b * x + (y1 - b * x1 - a * x1 * x1);
}

// Copies the p block of each level found in the source to the output, with both end columns filled
// in. The row buffer needs 21 floats whatever columns says, because row[20] is always written.
// Returns 0 when the output cannot be opened or closed; an unreadable source still returns 1 with
// an empty output.
int CGuoTableCalc::ExtendReactionRows(const std::string& source, const std::string& output, const char* word,
                                      float* row, int rows, int columns, int fromLevelZero) {
  const std::string text = ReadSource(source);
  FILE* fp = open_file_no_comment(output.c_str(), "w");
  if (!fp) return 0;
  Cursor in{text};
  auto put = [&](float v, const char* after) { std::fprintf(fp, "%.2f%s", static_cast<double>(v), after); };
  // The cursor only moves forward, so the source must hold its levels in the ascending order of
  // kGuoLevels.
  for (int level = fromLevelZero ? 0 : 1; level < kGuoLevelCount; ++level) {
    char label[80];
    std::snprintf(label, sizeof label, "%st=%.f的p", word, static_cast<double>(kGuoLevels[level]));
    // A level the source lacks is skipped: the search for it ran ahead, and without the restored
    // position the later levels would not be found either.
    const size_t from = in.at;
    if (!in.FindLabel(label)) {
      in.at = from;
      continue;
    }
    std::fprintf(fp, "\t\t%s\n", label);
    std::fprintf(fp, "%s\n", in.Line().c_str());
    for (int r = 0; r < rows; ++r) {
      float name = 0, trailing = 0;
      if (!in.Number(name)) break;
      // The source row is a name, 19 interior values for -0.9 ... 0.9 and a trailing number. The
      // values go to row[1] ... row[19], leaving both ends free.
      for (int j = 1; j <= 19 && j < columns; ++j) in.Number(row[j]);
      in.Number(trailing);
      // Each end takes its three neighbours, nearest first, so the right end mirrors the left one.
      row[0] = FitParabola(-0.9f, row[1], -0.8f, row[2], -0.7f, row[3], -1.0f);
      row[20] = FitParabola(0.9f, row[19], 0.8f, row[18], 0.7f, row[17], 1.0f);
      std::fprintf(fp, "%g\t", static_cast<double>(name));
      for (int j = 0; j < columns; ++j) put(row[j], "\t");
      std::fprintf(fp, "%g\n", static_cast<double>(trailing));
    }
    // The number reader stops right behind the last trailing number, so the first Line() takes
    // what is left of that row and the second the line below the block.
    const std::string rest = in.Line(), next = in.Line();
    std::fprintf(fp, "%s%s\n\n", rest.c_str(), next.c_str());
  }
  const bool ok = std::fclose(fp) == 0;
  --JS_OpenFileNum;
  return ok ? 1 : 0;
}

int CGuoTableCalc::PrepareReactionTables(const std::string& programFolder) {
  const std::string folder = paths::AsFolder(paths::FindNoCase(programFolder.c_str(), "new")).GetString();
  struct Pair {
    const char *source, *output, *word;
    int rows, fromLevelZero;
  };
  // The couple's level 0 is a single row for every load position: it has no such table.
  static const Pair kPairs[] = {{"集中力.txt", "集中力--p新.txt", "集中荷载", 11, 1},
                                {"集中力偶.txt", "集中力偶-p新.txt", "力偶荷载", 11, 0},
                                {"边荷载.txt", "边荷载-p新.txt", "边荷载", 15, 1}};
  float row[21] = {};
  for (const Pair& p : kPairs)
    ExtendReactionRows(folder + p.source, folder + p.output, p.word, row, p.rows, 21, p.fromLevelZero);
  return 1;
}

int CGuoTableCalc::QuoteOldText(const std::string& programFolder) {
  const std::string folder = paths::AsFolder(programFolder.c_str()).GetString();
  const std::string text = ReadSource(folder + "new/old.txt");
  FILE* fp = open_file_no_comment((folder + "new/new.txt").c_str(), "w");
  if (!fp) return 0;
  Cursor in{text};
  while (in.at < text.size()) std::fprintf(fp, "\tout << \" %s\" << endl\n", in.Line().c_str());
  // The result of fclose counts, since buffered text may fail to reach the disk only here. The
  // open-file counter goes down either way.
  const bool ok = std::fclose(fp) == 0;
  --JS_OpenFileNum;
  return ok ? 1 : 0;
}

int CGuoTableCalc::WriteTestText(const std::string& programFolder) {
  const std::string folder = paths::AsFolder(programFolder.c_str()).GetString();
  FILE* fp = open_file_no_comment((folder + "new/new.txt").c_str(), "w");
  if (!fp) return 0;
  std::fputs("Test1", fp);
  const bool ok = std::fclose(fp) == 0;
  --JS_OpenFileNum;
  return ok ? 1 : 0;
}

int CBeamGuoItem::PrepareReactionTables() {
  CGuoTableCalc calc(this);
  const CString exe = G_strExePath.IsEmpty() ? paths::ExeFolder() : G_strExePath;
  return calc.PrepareReactionTables(exe.GetString());
}
