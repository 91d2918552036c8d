// The store of calculation-book lines. While recording is on, the member-design
// routines add every line of their detailed calculation book to it, tagged with
// a type key ("WAN", "JIAN", "LAYA", ...); the owner of the report replays the
// lines of one key after another into a CRTF. It also keeps named counters with
// which successive design calls continue the numbering of their items.
#pragma once

#include <cstddef>
#include <map>
#include <string>
#include <vector>

#include "drawkit3d/varstore.h"
#include "mfc/cstring.h"

class CRTF;

class CVarStore_Ex : public CVarStore {
 public:
  CVarStore_Ex() = default;
  CVarStore_Ex(const CVarStore_Ex&) = default;
  CVarStore_Ex& operator=(const CVarStore_Ex&) = default;
  ~CVarStore_Ex() override = default;

  // Records one line of kind "InsertText" or "InsertFormula" under the type
  // key: fmt and the arguments as printf. The line is kept whole however long
  // it is. 0 (nothing recorded) while recording is off or for a null type.
  int AddVar(const char* type, const char* kind, const char* fmt, ...) __attribute__((format(printf, 4, 5)));

  void Enable() { m_bNewJss = 1; }
  void Disable() { m_bNewJss = 0; }
  void NewJSS(int on) { m_bNewJss = on; }
  int IsNewJSS() const { return m_bNewJss; }

  // Counters. SetIndex stores only while recording is on (1), else 0;
  // GetIndex reads whether or not recording is on: 0 and value untouched for
  // a null or unknown key.
  int SetIndex(const char* key, int value);
  int GetIndex(const char* key, int& value) const;

  // Writes the lines of one type (letter case ignored) in the order recorded:
  // a text as it stands (ended with "\n" when it is not), a formula as four
  // spaces and the formula, anything else as "    *** Wrong VarStore ***\n".
  // 0 for a null report.
  int WriteJss(CRTF* rtf, const char* type) const;

  // Removes every line, the line being built and the counters; the recording
  // flag stays.
  void ClearEx();

  // out becomes the variables of every line of the type, appended in order.
  // 0 for a null type (out is cleared all the same).
  int GetKeyVarStore(const char* type, CVarStore& out) const;
  // out (cleared with ClearEx) receives a copy of every line of the type.
  int GetKeyVarStoreEx(const char* type, CVarStore_Ex& out) const;
  // Removes every line of the type. 0 for a null type.
  int ClearKeyVarStore(const char* type);

  // Every "%" becomes "%%" in place; the buffer must have room for the longer
  // text. Returns the number of signs doubled.
  static int DoublePercent(char* text);
  // The same, for a buffer of bufSize bytes: when the doubled text (and its
  // terminator) would not fit, the text is left unchanged and -1 returned.
  static int DoublePercent(char* text, size_t bufSize);
  static int DoublePercent(CString& text);

  // The recorded lines, in order; each holds "TYPE" (caption = type key) and
  // the variable named by the key (caption = kind, value = the line).
  int GetEntryCount() const { return static_cast<int>(m_aEntry.size()); }
  const CVarStore& GetEntry(int i) const { return m_aEntry.at(static_cast<size_t>(i)); }
  // Removes line i; 0 when there is none.
  int RemoveEntry(int i) {
    if (i < 0 || i >= GetEntryCount()) return 0;
    m_aEntry.erase(m_aEntry.begin() + i);
    return 1;
  }
  static bool TypeMatches(const CVarStore& entry, const char* type);

 private:
  std::vector<CVarStore> m_aEntry;
  int m_bNewJss = 0;
  CVarStore m_vsCurLine;
  std::map<std::string, int> m_mapIndex;
};

// The process-wide store every design routine records into.
extern CVarStore_Ex G_vsNewJss;

class CRTF;
// Writes the recorded lines of one kind (`key`) of G_vsNewJss into a book, in
// the order they were recorded: texts as they stand, formulas as formulas; an
// entry of another form marks itself as an error line. 0 without a book or key.
int ReplayRecordedBook(CRTF* rtf, const char* key);
