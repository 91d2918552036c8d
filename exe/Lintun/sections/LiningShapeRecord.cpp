/*
 * Handles lining shapes through a table instead of a class per shape: a layout gives the fields of
 * a shape's data lines, and one flat array holds their values. AddRecordShapes creates the objects
 * with default values, ReadOwn replaces those values from a stream, and WriteOwn prints them back
 * in the same layout. The symmetry and crown queries look values up by fixed position, so a
 * changed layout also shifts the indices used there and in the range checks. Calculate only
 * reports that the calculation is not provided.
 */
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "item/LiningItem.h"
#include "sections/LiningShapes.h"

namespace lining {

namespace {
constexpr int kLineSize = 290;

// The layouts and defaults of the shapes known by their records.
struct RecordKind {
  // Also the slot index in AddRecordShapes, so it must stay below 14.
  int type;
  // One string per data line, one letter per field: 'd' is an integer, anything else a float. The
  // letters together must number the same as the defaults, because ReadOwn sizes its buffer from
  // the values and fills it by layout.
  std::vector<std::string> layout;
  std::vector<double> defaults;
  int checkLevel;
};

const std::vector<RecordKind>& RecordKinds() {
  static const std::vector<RecordKind> kinds = {
      {2, {"d", "ffff", "fff", "ffff", "fff", "ddff"},
       {1, 3, 6, 0.6, 500, 6, 0.6, 500, 60, 0.6, 0.6, 500, 60, 0.6, 500, 0, 0, 500, 500}, 1},
      {3, {"fff", "fff", "ffff"}, {3, 0.6, 500, 6, 0.6, 500, 60, 0.6, 0.6, 500}, 1},
      {4, {"fff", "ff", "fff", "ffff"}, {3, 0.6, 500, 0.5, 500, 6, 0.6, 500, 60, 0.6, 0.6, 500}, 1},
      {5, {"ffff", "fff", "ffff"}, {3, 10, 0.6, 500, 6, 0.6, 500, 60, 0.6, 0.6, 500}, 1},
      {6, {"fffffffff", "fff", "ffffffff"},
       {3, 10, 500, 3, 0.8, 500, 0.6, 0.6, 0.6, 6, 0.6, 500, 1.5, 500, 3, 30, 500, 0.6, 0.6, 0.6}, 1},
      {7, {"fffff", "fff", "ffff"}, {12.4, 9, 500, 2.2, 0.3, 1.65, 0.3, 500, 2.6, 45, 500, 0.3}, 1},
      {8, {"ff", "fff", "fff", "fff"}, {500, 0.6, 6, 30, 500, 3.5, 75, 500, 0.6, 0.6, 0.6}, 1},
      {9, {"ffff", "ffff", "fff"}, {9, 15, 0.6, 500, 9, 30, 0.6, 500, 60, 0.6, 500}, 1},
      {10, {"dddff", "ffff", "ffff", "fff"}, {1, 0, 0, 500, 500, 15, 15, 500, 500, 3, 60, 500, 500, 0.6, 0.6, 0.6}, 0},
      {11, {"dddff", "ffff", "ffff", "fff"}, {1, 0, 0, 500, 500, 5, 60, 500, 500, 3, 30, 500, 500, 0.6, 0.6, 0.6}, 0},
      {12, {"d", "fff", "fff", "ff", "fff"}, {0, 3, 0.6, 500, 6, 0.6, 500, 0.6, 500, 3, 500, 500}, 1},
  };
  return kinds;
}

// Splits a data line into exactly the fields of a layout; false when a value
// is missing, unreadable, or an integer field holds a fraction.
bool ParseLine(const char* line, const std::string& layout, double* out) {
  const char* p = line;
  for (size_t k = 0; k < layout.size(); ++k) {
    while (*p == ' ' || *p == '\t') ++p;
    char* end = nullptr;
    errno = 0;
    if (layout[k] == 'd') {
      const long v = std::strtol(p, &end, 10);
      // errno was cleared before the call, so a nonzero value here means this number overflowed.
      if (end == p || errno) return false;
      out[k] = double(v);
    } else {
      const float v = std::strtof(p, &end);
      // Text such as 1e99 becomes infinity in a float and is refused, as are inf and nan.
      if (end == p || !std::isfinite(v)) return false;
      out[k] = v;
    }
    p = end;
    while (*p == ' ' || *p == '\t') ++p;
    // A comma is required between fields. This also stops fractions: "1.5" in a 'd' field leaves
    // ".5", which is neither a comma nor a line end.
    if (k + 1 < layout.size()) {
      if (*p != ',') return false;
      ++p;
    }
  }
  while (*p == ' ' || *p == '\t' || *p == ',') ++p;
  // Trailing blanks and commas are accepted, but an extra value fails the line.
  return *p == '\0' || *p == '\n' || *p == '\r';
}
}  // namespace

CLiningShapeRecord::CLiningShapeRecord(int type, std::vector<std::string> layout, std::vector<double> defaults,
                                       int checkLevel)
    : m_nType(type), m_layout(std::move(layout)), m_values(std::move(defaults)) {
  m_nCheckLevel = checkLevel;
}

int CLiningShapeRecord::IsOpenSection() const {
  return m_nType == 1 || m_nType == 2 || m_nType == 10 || m_nType == 11;
}

int CLiningShapeRecord::IsShapeSymmetric() const {
  if (!IsOpenSection()) return 1;
  // The first value of the block of type 1 is the radius; its flag is the
  // first of the third line. Types 2, 10, 11 begin with the flag.
  return m_nType == 1 ? int(m_values[6]) : int(m_values[0]);
}

// Type 12 has the arch only when its leading value is 1; its default of 0 gives none.
int CLiningShapeRecord::HasCrownArch() const { return m_nType == 12 ? int(m_values[0]) == 1 : 1; }

// Parses into a copy, so a failure returns -1 with the old values intact, although the stream has
// already advanced.
int CLiningShapeRecord::ReadOwn(FILE* fp) {
  std::vector<double> v(m_values.size());
  size_t at = 0;
  char buf[kLineSize];
  for (const std::string& line : m_layout) {
    if (!fgets_skip_comment(buf, kLineSize, fp) || !ParseLine(buf, line, &v[at])) return -1;
    at += line.size();
  }
  // Kinds and variants index name tables and boundary rows: refuse any other value.
  auto inRange = [&](size_t i, int lo, int hi) { return v[i] >= lo && v[i] <= hi; };
  switch (m_nType) {
    case 1:
      if (!inRange(6, 0, 1) || !inRange(7, 0, 2) || !inRange(8, 0, 2)) return -1;
      break;
    case 2:
      // The first four lines hold 1+4+3+4+3 = 15 values, so 15 and 16 are the integers opening the
      // last line.
      if (!inRange(0, 0, 1) || !inRange(15, 0, 2) || !inRange(16, 0, 2)) return -1;
      break;
    case 10:
    case 11:
      if (!inRange(0, 0, 1) || !inRange(1, 0, 2) || !inRange(2, 0, 2)) return -1;
      break;
    case 12:
      if (!inRange(0, 0, 2)) return -1;
      break;
  }
  m_values = v;
  return 0;
}

void CLiningShapeRecord::WriteOwn(FILE* fp) const {
  size_t at = 0;
  for (const std::string& line : m_layout) {
    // The position runs on across lines while k restarts, matching the order ReadOwn fills.
    for (size_t k = 0; k < line.size(); ++k, ++at) {
      if (k) fputc(',', fp);
      if (line[k] == 'd')
        fprintf(fp, "%d", int(m_values[at]));
      else
        fprintf(fp, "%f", float(m_values[at]));
    }
    fputc('\n', fp);
  }
}

int CLiningShapeRecord::WriteParamsReport(FILE* fp) const {
  if (!fp) return -1;
  fprintf_stored(fp, "\n[ 衬砌参数 ]\n\n");
  fprintf_stored(fp, "    衬砌的弹性模量：    \t\t%10.3f(MPa)\n", m_fE);
  return 0;
}

int CLiningShapeRecord::Calculate(FILE* report) {
  if (!report) return kRunNoStream;
  WriteFailure(report, kRunNotProvided);
  return kRunNotProvided;
}

void AddRecordShapes(std::array<std::unique_ptr<CLiningSection>, 14>& s) {
  // Occupied slots are kept, so shapes placed beforehand take precedence. Every new object gets
  // its own copy of the layout and defaults.
  for (const RecordKind& k : RecordKinds())
    if (!s[size_t(k.type)]) s[size_t(k.type)] = std::make_unique<CLiningShapeRecord>(k.type, k.layout, k.defaults, k.checkLevel);
}

}  // namespace lining
