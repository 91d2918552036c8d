/*
 * Generates, reads and interpolates the coefficient tables of the beam calculation.
 * MakeGuoTableText solves beams with GuoHalfPlaneBeam and prints their p, Q and M blocks times
 * 100; ParseGuoTable reads text of the same form, so labels, block order and row shape must change
 * on both sides together. LoadGuoTables reads the files of a folder and keeps the parsed set in
 * static storage until the folder's signature changes. BracketFlexibility chooses two neighbouring
 * levels and a weight, while the Lookup functions interpolate inside one block and return values
 * that still carry the factor 100.
 */
#include "calc/guo_tables.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>

#include "calc/guo_theory.h"
#include "drawkit3d/globals.h"
#include "mfc/encoding.h"
#include "mfc/paths.h"

// Indexed by the file number, so the order must follow the kGuo... table constants.
const char* const kGuoTableFileNames[kGuoTableCount] = {
    "YunBuHZ.txt",         "JiZhongHZ.txt",        "JiZhongMHZ.txt",
    "BianHZ.txt",          "LongYunBuHZ.txt",      "LongJiZhongLiHZ.txt",
    "LongJiZhongWJ.txt",   "BanLongJiZhongLi.txt", "BanLongJiZhongM.txt"};

// The block labels print these with no decimals, so a level has to be a whole number to be found
// again. BracketFlexibility needs them ascending.
const float kGuoLevels[kGuoLevelCount] = {0, 1, 2, 3, 5, 7, 10};

namespace {

const double kUniformT[11] = {0, 1, 2, 3, 5, 7, 10, 15, 20, 30, 50};
// The step widens from 0.1 to 0.2 after 1.8, which is why LookupEdge searches a list of labels
// instead of computing the index from a step.
const double kEdgeAlpha[15] = {1.0, 1.1, 1.2, 1.3, 1.4, 1.5, 1.6, 1.7, 1.8, 2.0, 2.2, 2.4, 2.6, 2.8, 3.0};
const char* const kBlockNames[3] = {"p", "Q", "M"};

// Chebyshev terms of the finite beams, and the beam that stands for a long
// one: half length 12 L (its far end lies beyond any table column). The
// item's t = 10 (E0/E)(l/h)^3 and L = h (E/6E0)^(1/3) make t = 5/3 (l/L)^3:
// the long beams' L is that one, so a beam's finite and long tables and its
// L agree.
constexpr int kFiniteTerms = 80;
constexpr double kLongLambda = 12;
constexpr int kLongTerms = 240;
double LongT() { return 5.0 / 3.0 * kLongLambda * kLongLambda * kLongLambda; }

void Append(std::string& s, const char* fmt, double v) {
  char buf[64];
  std::snprintf(buf, sizeof buf, fmt, v);
  s += buf;
}

// One row: label (when given), the values, the trailing number (when given).
void Row(std::string& s, const double* label, const double* v, int n, bool trailing) {
  if (label) Append(s, "%6.2f", *label);
  // The blank in front of the field keeps two numbers apart even when one fills more than its
  // eight places; the reader splits on blanks only.
  for (int i = 0; i < n; ++i) Append(s, " %8.2f", v[i]);
  if (trailing) s += "  0";
  s += "\n";
}

void Header(std::string& s, const char* label, const char* columns) {
  s += label;
  s += "\n";
  s += columns;
  s += "\n";
}

// p, Q, M of a solved beam at xi, times 100 and the scales of the block.
void Values(const GuoHalfPlaneBeam& b, double xi, const double scale[3], double strip, double out[3]) {
  out[0] = 100 * b.Pressure(xi, strip) * scale[0];
  out[1] = 100 * b.Shear(xi) * scale[1];
  out[2] = 100 * b.Moment(xi) * scale[2];
}

const char* const kXiColumns = "xi = -1.0 ... 1.0 by 0.1";

std::string UniformText() {
  std::string s = "# uniform load on a finite beam; rows t, columns xi = 0 ... 1.0\n";
  double v[3][11][11];
  // Each beam is solved once and yields all three quantities, so the values are buffered and
  // written afterwards block by block. The load is symmetric, hence only the half xi = 0 ... 1.0
  // is tabulated.
  for (int i = 0; i < 11; ++i) {
    GuoHalfPlaneBeam b(kUniformT[i], kFiniteTerms);
    b.AddUniform(1);
    b.Solve();
    const double one[3] = {1, 1, 1};
    for (int j = 0; j < 11; ++j) {
      double o[3];
      Values(b, 0.1 * j, one, 0.05, o);
      for (int k = 0; k < 3; ++k) v[k][i][j] = o[k];
    }
  }
  for (int k = 0; k < 3; ++k) {
    Header(s, (std::string("匀布荷载的") + kBlockNames[k] + "值").c_str(), "t \\ xi = 0 ... 1.0 by 0.1");
    for (int i = 0; i < 11; ++i) Row(s, &kUniformT[i], v[k][i], 11, false);
  }
  return s;
}

// A finite beam with a force or couple at alpha (force and couple tables)
// or an edge force at alpha (edge table), per level.
std::string LevelText(int file) {
  const char* word = file == kGuoForce ? "集中荷载" : file == kGuoCouple ? "力偶荷载" : "边荷载";
  std::string s = std::string("# ") + (file == kGuoForce    ? "force"
                                       : file == kGuoCouple ? "couple"
                                                            : "edge force") +
                  " on a finite beam; per level t the p, Q and M blocks\n";
  const int rows = file == kGuoEdge ? 15 : 11;
  for (int level = 0; level < kGuoLevelCount; ++level) {
    // Sized for the 15 rows of the edge table; the force and couple tables fill 11.
    double v[3][15][21];
    for (int i = 0; i < rows; ++i) {
      const double alpha = file == kGuoEdge ? kEdgeAlpha[i] : 0.1 * i;
      GuoHalfPlaneBeam b(kGuoLevels[level], kFiniteTerms);
      if (file == kGuoForce) b.AddForce(alpha, 1);
      else if (file == kGuoCouple) b.AddCouple(alpha, 1);
      else b.AddEdgeForce(alpha, 1);
      b.Solve();
      const double one[3] = {1, 1, 1};
      for (int j = 0; j < 21; ++j) {
        double o[3];
        Values(b, 0.1 * j - 1, one, 0.05, o);
        // A rigid beam's pressure does not depend on where the couple acts:
        // level 0 keeps one row, its moment without the couple's own step.
        if (file == kGuoCouple && level == 0 && 0.1 * j - 1 > alpha + 1e-9) o[2] -= 100;
        for (int k = 0; k < 3; ++k) v[k][i][j] = o[k];
      }
    }
    for (int k = 0; k < 3; ++k) {
      char label[80];
      std::snprintf(label, sizeof label, "%st=%.f的%s", word, static_cast<double>(kGuoLevels[level]),
                    kBlockNames[k]);
      Header(s, label, file == kGuoEdge ? "alpha = 1 + X/l \\ xi = -1.0 ... 1.0 by 0.1" : kXiColumns);
      // The single row carries neither label nor trailing number, and ParseGuoTable reads it in
      // just that form. The 100 taken off above is put back there for each load position.
      if (file == kGuoCouple && level == 0) {
        Row(s, nullptr, v[k][0], 21, false);
        continue;
      }
      for (int i = 0; i < rows; ++i) {
        const double label = file == kGuoEdge ? kEdgeAlpha[i] : 0.1 * i;
        Row(s, &label, v[k][i], 21, true);
      }
    }
  }
  return s;
}

// The long beams, from a beam of half length 12 L: the infinite beam with
// its load at the middle, the semi-infinite beam with its load (or the
// uniform load's end) at the left end.
std::string LongText(int file) {
  const double lambda = kLongLambda;
  std::string s;
  const bool couple = file == kGuoLongCouple || file == kGuoSemiCouple;
  // p per 1/L (1/L^2), Q per 1 (1/L), M per L (1) of the load.
  const double scale[3] = {couple ? 1 / (lambda * lambda) : 1 / lambda, couple ? 1 / lambda : 1.0,
                           couple ? 1.0 : lambda};
  const double strip = 0.05 / lambda;
  if (file == kGuoLongUniform) {
    s = "# uniform load on a long beam; beta = distance from the end / L, 0 ... 3.0 by 0.2\n";
    GuoHalfPlaneBeam b(LongT(), kLongTerms);
    b.AddUniform(1);
    b.Solve();
    const double us[3] = {1, lambda, lambda * lambda};
    double v[3][16];
    for (int j = 0; j < 16; ++j) {
      double o[3];
      // beta counts in L from the left end and is turned into xi: the last column, beta = 3, lies
      // at -1 + 3/12 = -0.75.
      Values(b, -1 + 0.2 * j / lambda, us, strip, o);
      for (int k = 0; k < 3; ++k) v[k][j] = o[k];
    }
    for (int k = 0; k < 3; ++k) {
      Header(s, (std::string(kBlockNames[k]) + "值").c_str(), "beta = 0 ... 3.0 by 0.2");
      Row(s, nullptr, v[k], 16, false);
    }
    return s;
  }
  if (file == kGuoLongForce || file == kGuoLongCouple) {
    s = std::string("# ") + (couple ? "couple" : "force") +
        " on an infinite beam; beta = distance from the load / L, 0 ... 4.0 by 0.2, values right of the load\n";
    GuoHalfPlaneBeam b(LongT(), kLongTerms);
    if (couple) b.AddCouple(0, 1);
    else b.AddForce(0, 1);
    b.Solve();
    double v[3][21];
    for (int j = 0; j < 21; ++j) {
      double o[3];
      // Q of a force and M of a couple jump at the load. A point just right of it makes the first
      // column the right-hand value instead of leaving the side open.
      Values(b, j == 0 ? 1e-12 : 0.2 * j / lambda, scale, strip, o);
      for (int k = 0; k < 3; ++k) v[k][j] = o[k];
    }
    for (int k = 0; k < 3; ++k) {
      Header(s, (std::string(kBlockNames[k]) + "值").c_str(), "beta = 0 ... 4.0 by 0.2");
      Row(s, nullptr, v[k], 21, false);
    }
    return s;
  }
  s = std::string("# ") + (couple ? "couple" : "force") +
      " on a semi-infinite beam; rows alpha = distance of the load from the end / L, 0 ... 2.0 by 0.2, "
      "columns zeta = distance of the section / L, 0 ... 4.0 by 0.2\n";
  double v[3][11][21];
  for (int i = 0; i < 11; ++i) {
    GuoHalfPlaneBeam b(LongT(), kLongTerms);
    // The load moves from the end itself to alpha = 2, which is xi = -1 + 2/12, or about -0.833.
    const double at = -1 + 0.2 * i / lambda;
    if (couple) b.AddCouple(at, 1);
    else b.AddForce(at, 1);
    b.Solve();
    for (int j = 0; j < 21; ++j) {
      double o[3];
      Values(b, -1 + 0.2 * j / lambda, scale, strip, o);
      for (int k = 0; k < 3; ++k) v[k][i][j] = o[k];
    }
  }
  const char* lead = couple ? "半无限长梁承受力偶荷载的" : "集中荷载的";
  for (int k = 0; k < 3; ++k) {
    Header(s, (std::string(lead) + kBlockNames[k] + "值").c_str(), "alpha \\ zeta = 0 ... 4.0 by 0.2");
    for (int i = 0; i < 11; ++i) {
      const double label = 0.2 * i;
      Row(s, &label, v[k][i], 21, true);
    }
  }
  return s;
}

// ---- reading -------------------------------------------------------------------

class Reader {
 public:
  // Keeps a pointer into the text and a reference to the caller's error string, so both must
  // outlive the reader. It never goes back: blocks have to be asked for in the order of the file.
  Reader(const char* name, const char* text, std::string& error) : m_name(name), m_p(text), m_error(error) {}

  // Forward to the line holding the label, then past the header line.
  bool Block(const std::string& label) {
    // Remembered for the message of any later failure, so that a bad number is reported with the
    // block it stands in.
    m_label = label;
    for (int lines = 0; lines < 99999 && *m_p; ++lines) {
      const char* end = std::strchr(m_p, '\n');
      const std::string line(m_p, end ? end : m_p + std::strlen(m_p));
      m_p = end ? end + 1 : m_p + line.size();
      // The label may stand anywhere in the line. Level 1 is not mistaken for level 10, because
      // the label has a character after the digits that must match too.
      if (line.find(label) != std::string::npos) {
        const char* header = std::strchr(m_p, '\n');
        if (!header) return Fail("缺少表头行");
        m_p = header + 1;
        return true;
      }
    }
    return Fail("找不到");
  }

  bool Number(float& v) {
    while (*m_p && std::strchr(" \t\r\n", *m_p)) ++m_p;
    if (!*m_p) return Fail("数据不全");
    char* end = nullptr;
    const double d = std::strtod(m_p, &end);
    // A number must end at a blank or at the end of the text: \"12.3x\" is refused rather than
    // read as 12.3.
    if (end == m_p || (*end && !std::strchr(" \t\r\n", *end))) return Fail("有非数字的数据");
    m_p = end;
    v = static_cast<float>(d);
    return true;
  }

  bool Word(float& v) {
    while (*m_p && std::strchr(" \t\r\n", *m_p)) ++m_p;
    if (!*m_p) return Fail("数据不全");
    const char* start = m_p;
    while (*m_p && !std::strchr(" \t\r\n", *m_p)) ++m_p;
    // Lenient where Number is strict: atof takes the leading number of the word and gives 0 when
    // there is none, so only the end of the text can fail here.
    v = static_cast<float>(std::atof(std::string(start, m_p).c_str()));
    return true;
  }

  // rows x columns values (row labels and a trailing item as the form says).
  bool Rows(float* labels, float* values, int rows, int columns, bool label, bool trailing, bool words) {
    // values is filled row after row without gaps, so the caller's array must be exactly columns
    // wide. Row labels always go through Number, even when the values are read as words; with
    // labels null they are checked and dropped.
    for (int i = 0; i < rows; ++i) {
      float dummy;
      if (label && !Number(labels ? labels[i] : dummy)) return false;
      for (int j = 0; j < columns; ++j)
        if (!(words ? Word(values[i * columns + j]) : Number(values[i * columns + j]))) return false;
      if (trailing && !(words ? Word(dummy) : Number(dummy))) return false;
    }
    return true;
  }

 private:
  bool Fail(const char* what) {
    m_error = std::string("郭氏系数表 ") + m_name + " 的 \"" + m_label + "\" " + what + "，不能计算!";
    return false;
  }
  const char* m_name;
  const char* m_p;
  std::string& m_error;
  std::string m_label;
};

}  // namespace

std::string MakeGuoTableText(int file) {
  switch (file) {
    case kGuoUniform: return UniformText();
    case kGuoForce:
    case kGuoCouple:
    case kGuoEdge: return LevelText(file);
    default: return LongText(file);
  }
}

bool ParseGuoTable(int file, const char* text, GuoTables& into, std::string& error, const char* shownName) {
  // An invalid file number returns false without touching error. On any other failure error names
  // the table, and into may already hold the blocks read before the fault.
  if (file < 0 || file >= kGuoTableCount) return false;
  const char* name = shownName ? shownName : kGuoTableFileNames[file];
  if (!text) {
    error = std::string("郭氏系数表 ") + name + " 不存在，不能计算!";
    return false;
  }
  Reader r(name, text, error);
  const std::string b[3] = {"p", "Q", "M"};
  switch (file) {
    case kGuoUniform:
      for (int k = 0; k < 3; ++k) {
        float labels[11];
        if (!r.Block("匀布荷载的" + b[k] + "值") ||
            !r.Rows(labels, &into.uniform[k][0][0], 11, 11, true, false, false))
          return false;
        // One set of t labels serves all three blocks, so Q and M must be tabulated for the same t
        // as p.
        if (k == 0) std::memcpy(into.uniformT, labels, sizeof labels);
      }
      return true;
    case kGuoForce:
    case kGuoCouple:
    case kGuoEdge: {
      const char* word = file == kGuoForce ? "集中荷载" : file == kGuoCouple ? "力偶荷载" : "边荷载";
      const int rows = file == kGuoEdge ? 15 : 11;
      for (int level = 0; level < kGuoLevelCount; ++level)
        for (int k = 0; k < 3; ++k) {
          char label[80];
          std::snprintf(label, sizeof label, "%st=%.f的%s", word, static_cast<double>(kGuoLevels[level]),
                        b[k].c_str());
          if (!r.Block(label)) return false;
          if (file == kGuoEdge) {
            if (!r.Rows(into.edgeAlpha[level][k], &into.edge[level][k][0][0], 15, 21, true, true, false)) return false;
            continue;
          }
          float(*v)[21] = file == kGuoForce ? into.force[level][k] : into.couple[level][k];
          if (file == kGuoCouple && level == 0) {
            // One row for every load position; right of the load the moment
            // takes the couple's step.
            if (!r.Rows(nullptr, v[0], 1, 21, false, false, false)) return false;
            for (int i = 1; i < rows; ++i) std::memcpy(v[i], v[0], sizeof v[0]);
            // Column j lies at xi = 0.1(j - 10) and row i at alpha = 0.1i. For alpha = 0.3 the
            // columns from j = 14, xi = 0.4, are raised; j = 13, on the load itself, keeps the
            // value left of the step, which LookupConcentrated relies on.
            if (k == 2)
              for (int i = 0; i < rows; ++i)
                for (int j = 0; j < 21; ++j)
                  if (j - 10 > i) v[i][j] += 100;
            continue;
          }
          // The quantity that jumps at the load, Q of a force or M of a couple, is read word by
          // word, so an entry with text behind its number still gives that number.
          const bool words = (file == kGuoForce && k == 1) || (file == kGuoCouple && k == 2);
          if (!r.Rows(nullptr, &v[0][0], rows, 21, true, true, words)) return false;
        }
      return true;
    }
    case kGuoLongUniform:
    case kGuoLongForce:
    case kGuoLongCouple: {
      // 16 values reach beta = 3.0 for the uniform load, 21 values reach 4.0 for the others.
      const int n = file == kGuoLongUniform ? 16 : 21;
      for (int k = 0; k < 3; ++k) {
        float* v = file == kGuoLongUniform ? into.longUniform[k]
                   : file == kGuoLongForce ? into.longForce[k]
                                           : into.longCouple[k];
        if (!r.Block(b[k] + "值") || !r.Rows(nullptr, v, 1, n, false, false, false)) return false;
      }
      return true;
    }
    default: {
      const bool couple = file == kGuoSemiCouple;
      const std::string lead = couple ? "半无限长梁承受力偶荷载的" : "集中荷载的";
      for (int k = 0; k < 3; ++k) {
        float(*v)[21] = couple ? into.semiCouple[k] : into.semiForce[k];
        const bool words = couple ? k == 2 : k == 1;
        if (!r.Block(lead + b[k] + "值") || !r.Rows(nullptr, &v[0][0], 11, 21, true, true, words)) return false;
      }
      return true;
    }
  }
}

std::string GuoTableFolder() {
  const CString exe = G_strExePath.IsEmpty() ? paths::ExeFolder() : G_strExePath;
  return paths::AsFolder(paths::FindNoCase(exe, "Table")).GetString();
}

bool ReadGuoTableFile(int file, const std::string& folder, GuoTables& into, std::string& error) {
  if (file < 0 || file >= kGuoTableCount) return false;
  const std::string path = paths::FindNoCase(folder.c_str(), kGuoTableFileNames[file]).GetString();
  std::ifstream in(path, std::ios::binary);
  // A file that cannot be opened is passed on as null text, so its message is made in the same
  // place as the others and shows the full path.
  if (!in) return ParseGuoTable(file, nullptr, into, error, path.c_str());
  std::ostringstream bytes;
  bytes << in.rdbuf();
  std::string stored = bytes.str();
  if (stored.rfind("\xEF\xBB\xBF", 0) == 0) stored.erase(0, 3);
  const std::string text = enc::StoredToUtf8(stored, enc::DecideStoredEncoding(stored));
  return ParseGuoTable(file, text.c_str(), into, error, path.c_str());
}

namespace {
// What the folder's files are: path, size and time of each, so that a table
// corrected on disk is read again at the next calculation.
std::string FolderSignature(const std::string& folder) {
  std::string sig = folder;
  for (const char* name : kGuoTableFileNames) {
    const std::string path = paths::FindNoCase(folder.c_str(), name).GetString();
    std::error_code ec;
    const auto size = std::filesystem::file_size(path, ec);
    const auto time = std::filesystem::last_write_time(path, ec);
    // A file that cannot be examined counts as size -1 and time 0, so its later appearance changes
    // the signature and causes a new reading.
    sig += "|" + path + ":" + std::to_string(ec ? -1 : static_cast<long long>(size)) + ":" +
           std::to_string(ec ? 0 : static_cast<long long>(time.time_since_epoch().count()));
  }
  return sig;
}
}  // namespace

// Returns the shared set, or null with the first failure among the needed tables; a null needed
// means all of them. A caller's pointer keeps its set alive and unchanged when a later call loads
// a new one.
std::shared_ptr<const GuoTables> LoadGuoTables(std::string* error, const std::string& folder, const bool* needed) {
  static std::string signature;
  static std::string failures[kGuoTableCount];
  static std::shared_ptr<const GuoTables> tables;
  const std::string now = FolderSignature(folder);
  if (now != signature) {
    // Stored before reading, so a folder with bad files is not read again on each call: the kept
    // messages are reported until a file changes.
    signature = now;
    auto t = std::make_shared<GuoTables>();
    // Every file is read, so that a beam is refused only for a table it reads.
    for (int f = 0; f < kGuoTableCount; ++f) {
      failures[f].clear();
      // An empty string means the table was read, so a failure without a message gets the file
      // name in its place.
      if (!ReadGuoTableFile(f, folder, *t, failures[f]) && failures[f].empty()) failures[f] = kGuoTableFileNames[f];
    }
    tables = std::move(t);
  }
  for (int f = 0; f < kGuoTableCount; ++f)
    if ((!needed || needed[f]) && !failures[f].empty()) {
      if (error) *error = failures[f];
      return nullptr;
    }
  return tables;
}

// ---- levels and lookups ----------------------------------------------------------------

void BracketFlexibility(float t, int& lower, int& upper, float& weight) {
  // Values outside 0 ... 10 are brought to the nearer end first. Example: t = 4 stops at level 5
  // (index 4), giving lower = 3, upper = 4 and the weight (4 - 3) / 2 = 0.5 for the upper level.
  if (t < kGuoEpsilon) t = 0;
  if (t - 10 > kGuoEpsilon) t = 10;
  int k = 0;
  while (k < kGuoLevelCount && !(t - kGuoLevels[k] <= kGuoEpsilon)) ++k;
  // t = 0 finds index 0, which has no lower neighbour; it uses the first pair with weight 0.
  if (k < 1) k = 1;
  if (k > 6) k = 6;
  lower = k - 1, upper = k;
  const float span = kGuoLevels[upper] - kGuoLevels[lower];
  weight = span <= kGuoEpsilon ? 1.0f : (t - kGuoLevels[lower]) / span;
}

namespace {

// The smallest i with c - s_i <= eps, or n.
int Find(float c, const float* s, int n) {
  // s must ascend. The tolerance lets a value that sits on a grid point, but is a rounding error
  // above it, keep that point's index instead of sliding into the next cell.
  for (int i = 0; i < n; ++i)
    if (c - s[i] <= kGuoEpsilon) return i;
  return n;
}
int FindStep(float c, float first, float step, int n) {
  for (int i = 0; i < n; ++i)
    if (c - (first + step * static_cast<float>(i)) <= kGuoEpsilon) return i;
  return n;
}

}  // namespace

float LookupUniform(float t, float xi, const float* labels, const float (*values)[11]) {
  // i and j are the upper corner of the cell, so i - 1 and j - 1 must exist; the clamps below see
  // to it and move the argument along with the index, so nothing is extrapolated. A negative xi
  // reads as 0, so the caller passes the distance from midspan.
  int i = Find(t, labels, 11), j = FindStep(xi, 0, 0.1f, 11);
  if (i > 10) i = 10, t = labels[10];
  if (j > 10) j = 10, xi = 1.0f;
  // The first row is the rigid beam: a t at or below it is read as t = 0.
  if (i == 0) i = 1, t = 0;
  if (j == 0) j = 1, xi = 0;
  const float x0 = 0.1f * static_cast<float>(j - 1);
  const float u = values[i - 1][j - 1] + (xi - x0) * (values[i - 1][j] - values[i - 1][j - 1]) / 0.1f;
  const float v = values[i][j - 1] + (xi - x0) * (values[i][j] - values[i][j - 1]) / 0.1f;
  const float dt = labels[i] - labels[i - 1];
  return dt <= kGuoEpsilon ? u : u + (t - labels[i - 1]) * (v - u) / dt;
}

// Interpolates in a cell that the load's step may cross. d is the step in units of the load, and
// with d = 0 the corrections vanish. Table values on the load itself count as left of the step.
float LookupConcentrated(float xi, float alpha, const float (*values)[21], float d) {
  const float D = 100 * d;
  int i = FindStep(alpha, 0, 0.1f, 11), j = FindStep(xi, -1, 0.1f, 21);
  if (i > 10) i = 10, alpha = 1.0f;
  if (j > 20) j = 20, xi = 1.0f;
  if (i == 0) i = 1, alpha = 0;
  if (j == 0) j = 1, xi = -1.0f;
  float A = values[i - 1][j - 1], B = values[i - 1][j], C = values[i][j - 1], E = values[i][j];
  // In the cells with i = j - 10 the line xi = alpha runs through the corners A and E, and only B
  // lies right of the load. Taking D off B puts all four corners on the left side, so the step is
  // not smeared over the cell.
  if (i == j - 10) B -= D;
  // One cell further right only C lies on the load; it gets the step, because the other three
  // corners are already past it.
  if (i == j - 11) C += D;
  const float x0 = 0.1f * static_cast<float>(j - 1) - 1, a0 = 0.1f * static_cast<float>(i - 1);
  const float u = A + (xi - x0) * (B - A) / 0.1f, v = C + (xi - x0) * (E - C) / 0.1f;
  float r = u + (alpha - a0) * (v - u) / 0.1f;
  // The step returns at its true place. With alpha = 0.25 and xi = 0.28, i = 3 and j = 13, the
  // cell is crossed and D is added; at xi = alpha the left value stays.
  if (i == j - 10 && xi - alpha > kGuoEpsilon) r += D;
  return r;
}

float LookupEdge(float xi, float alpha, const float* labels, const float (*values)[21]) {
  int i = Find(alpha, labels, 15), j = FindStep(xi, -1, 0.1f, 21);
  // An edge load beyond the last label is taken at that label, so its effect stops fading there.
  if (i > 14) i = 14, alpha = labels[14];
  if (i == 0) {
    i = 1;
    if (alpha < 1.0f) alpha = 1.0f;
  }
  if (j == 0) j = 1, xi = -1.0f;
  if (j > 20) j = 20, xi = 1.0f;
  const float x0 = 0.1f * static_cast<float>(j - 1) - 1;
  const float u = values[i - 1][j - 1] + (xi - x0) * (values[i - 1][j] - values[i - 1][j - 1]) / 0.1f;
  const float v = values[i][j - 1] + (xi - x0) * (values[i][j] - values[i][j - 1]) / 0.1f;
  const float da = labels[i] - labels[i - 1];
  return da <= kGuoEpsilon ? u : u + (alpha - labels[i - 1]) * (v - u) / da;
}

// beta is a distance and not negative; side and sign are the caller's affair. Beyond the last
// column at 4 the value falls in a straight line to zero at 6: with 8 in the last column, beta = 5
// gives 4.
float LookupLong(float beta, const float* values) {
  const int k = FindStep(beta, 0, 0.2f, 21);
  if (k == 0) return values[0];
  if (k > 20) {
    if (beta > 6) return 0;
    return values[20] + (beta - 4) * (0 - values[20]) / 2;
  }
  const float b0 = 0.2f * static_cast<float>(k - 1);
  return values[k - 1] + (beta - b0) * (values[k] - values[k - 1]) / 0.2f;
}

float LookupLongUniform(float beta, const float* values) {
  int k = FindStep(beta, 0, 0.2f, 16);
  // Past the last column the value at beta = 3 is held, not faded out as in LookupLong.
  if (k > 15) k = 15, beta = 0.2f * 15;
  if (k == 0) return values[0];
  const float b0 = 0.2f * static_cast<float>(k - 1);
  return values[k - 1] + (beta - b0) * (values[k] - values[k - 1]) / 0.2f;
}

float LookupSemiInfinite(float zeta, float alpha, const float (*values)[21], float d) {
  const float D = 100 * d;
  int i = FindStep(alpha, 0, 0.2f, 11), j = FindStep(zeta, 0, 0.2f, 21);
  if (i == 0) i = 1, alpha = 0;
  if (j == 0) j = 1, zeta = 0;
  if (i > 10) i = 10, alpha = 2.0f;
  const float a0 = 0.2f * static_cast<float>(i - 1);
  // No step correction is needed in this range: alpha is at most 2 and zeta above 4, so both rows
  // are read right of the load. The two fade to zero at zeta = 6 before alpha is interpolated.
  if (j > 20) {
    if (zeta > 6) return 0;
    const float u = values[i - 1][20] + (zeta - 4) * (0 - values[i - 1][20]) / 2;
    const float v = values[i][20] + (zeta - 4) * (0 - values[i][20]) / 2;
    return u + (alpha - a0) * (v - u) / 0.2f;
  }
  float A = values[i - 1][j - 1], B = values[i - 1][j], C = values[i][j - 1], E = values[i][j];
  // The same treatment as in LookupConcentrated. Both axes start at 0 with step 0.2 here, so the
  // crossed cells are i = j, with no shift of 10 columns.
  if (i == j) B -= D;
  if (i == j - 1) C += D;
  const float z0 = 0.2f * static_cast<float>(j - 1);
  const float u = A + (zeta - z0) * (B - A) / 0.2f, v = C + (zeta - z0) * (E - C) / 0.2f;
  float r = u + (alpha - a0) * (v - u) / 0.2f;
  if (i == j && zeta - alpha > kGuoEpsilon) r += D;
  return r;
}
