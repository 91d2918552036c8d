// A set of named report values. Each variable has a name, a caption (the
// "tip" that says what it is) and its value as finished text. Calculation
// objects fill a set while they design; the calculation-book writers read the
// texts back by name.
#pragma once

#include <cstdarg>
#include <cstdio>
#include <vector>

#include "mfc/cstring.h"

class CVarStore {
 public:
  CVarStore() = default;
  CVarStore(const CVarStore&) = default;
  CVarStore& operator=(const CVarStore&) = default;
  virtual ~CVarStore() = default;

  // Creates the variable or replaces its caption and value; the value is fmt
  // formatted with the arguments as printf does. A null fmt gives an empty
  // value. 0 for a null or empty name.
  int SetVar(const char* name, const char* caption, const char* fmt, ...) __attribute__((format(printf, 4, 5)));
  int SetVarV(const char* name, const char* caption, const char* fmt, va_list args);

  // The value of the first variable of that name; empty when absent.
  CString operator[](const char* name) const;
  CString GetValue(const char* name) const { return (*this)[name]; }
  // The caption of the first variable of that name; empty when absent.
  CString GetTiShi(const char* name) const;
  // The format the value was made with; empty when absent.
  CString GetFormat(const char* name) const;
  bool HasVar(const char* name) const { return Find(name) >= 0; }
  // Position of the first variable of that name, -1 when absent.
  int Find(const char* name) const;
  int RemoveVar(const char* name);

  void Clear() { m_vars.clear(); }
  int GetCount() const { return static_cast<int>(m_vars.size()); }
  bool IsEmpty() const { return m_vars.empty(); }
  // Access by position, 0 <= i < GetCount(); an index out of range gives empty text.
  CString GetNameAt(int i) const;
  CString GetTiShiAt(int i) const;
  CString GetValueAt(int i) const;

  // Appends every variable of the other set in its order, names that already
  // exist included (a lookup then finds the earlier one).
  CVarStore& operator+=(const CVarStore& other);

  // Writes the set as one block of text lines (GBK) that LoadData reads back.
  int SaveData(FILE* fp) const;
  // Reads a block written by SaveData (GBK or UTF-8) at the stream's position
  // and replaces the set with it. A missing or damaged block leaves the set as
  // it was and returns 0.
  int LoadData(FILE* fp);

 private:
  struct Var {
    CString name;
    CString caption;
    CString format;
    CString value;
  };
  std::vector<Var> m_vars;
};
