// Line reader and writer of the wall data files.
//
// The reader takes whole lines of any length (the stored GBK is handed out as
// UTF-8), passes over comment lines and stops in front of the trailing block of
// the data-object base, so that an item's own lines that an older file lacks
// read as missing values rather than eating the base block. It notes a value
// that is present but cannot be read, so that a damaged file can be refused
// instead of loading half of it.
#pragma once

#include <cstdio>
#include <string>

#include "drawkit3d/textfile.h"

namespace murus::io {

class Reader {
 public:
  explicit Reader(FILE* fp) : m_fp(fp) {}

  // The next record line; false at the base block or the end of the file (the
  // current line is then empty, so every later scan leaves its targets alone).
  bool Next();
  // Reads the next line and parses it by a printf-like format (the writer's own).
  template <class... A>
  int Scan(const char* fmt, A*... targets) {
    Next();
    return ScanCurrent(fmt, targets...);
  }
  template <class... A>
  int ScanCurrent(const char* fmt, A*... targets) {
    if (!m_bHave) return 0;
    int n = vsscanf(m_line.c_str(), fmt, targets...);
    CheckFields(fmt, n);
    return n;
  }
  // Passes over n record lines. A count the rest of the file cannot hold, or one
  // that runs into its end, marks the file damaged: the lines it counts are not there.
  void Skip(long long n);
  // Whether the rest of the file can hold that many more record lines (each line
  // takes at least one byte); a count it cannot hold marks the file damaged, so
  // that a loop over a count taken from the file never outlasts the file.
  bool Holds(long long lines);
  // A text field ends at a comma, so a scanned text can be taken over whole.
  const std::string& Line() const { return m_line; }
  bool Have() const { return m_bHave; }
  bool Damaged() const { return m_bDamaged; }
  int LineNo() const { return m_nLine; }
  int DamagedLine() const { return m_nDamagedLine; }
  FILE* File() const { return m_fp; }
  // Marks the file as damaged at the current line (a count beyond any capacity).
  void MarkDamaged();

 private:
  void CheckFields(const char* fmt, int stored);
  long long BytesLeft();

  FILE* m_fp;
  std::string m_line;
  bool m_bHave = false;
  bool m_bAtEnd = false;
  bool m_bDamaged = false;
  int m_nLine = 0;
  int m_nDamagedLine = 0;
  long long m_nFileSize = -2;  // -2 not yet asked, -1 unknown (not a regular file)
};

class Writer {
 public:
  explicit Writer(FILE* fp) : m_fp(fp) {}
  void Line(const char* fmt, ...) __attribute__((format(printf, 2, 3)));
  bool Failed() const { return m_bFailed; }
  FILE* File() const { return m_fp; }

 private:
  FILE* m_fp;
  bool m_bFailed = false;
};

// Whether a text can be stored in a comma-separated line: no comma and no line break.
bool IsStorableText(const char* text);

// Clamps a stored count into lo..hi.
inline int Clamp(int v, int lo, int hi) { return v < lo ? lo : (v > hi ? hi : v); }

// Text of a name table at a stored index; an index outside the table gives "".
const char* NameAt(const char* const* table, int count, int index);
template <int N>
const char* NameAt(const char* const (&table)[N], int index) {
  return NameAt(table, N, index);
}

}  // namespace murus::io
