// Base of the result documents of the section designs: the identifier line
// of their files and the operations every result offers.
//
// The order of the virtual operations is fixed: results are driven through
// this table by callers compiled against it. The base holds no data; its
// destructor is not virtual, so a result is deleted through its own type.
#pragma once

#include <cstdio>

class CJsResultBase {
 public:
  // Writes the kind alone on a line, as the item files do; 1, or 0 without
  // a stream or a kind.
  virtual int SetBiaoShi(FILE* fp, char* kind);
  // Reads one line; 1 when it is the kind (alone, or followed by ',' or a
  // blank), else the file is reported as foreign (level 201) and 0.
  virtual int CheckBiaoShi(FILE* fp, char* kind);
  virtual int bModified() = 0;
  virtual int LoadData(char* path) = 0;
  virtual int SaveData(char* path) = 0;
  // No extended form is written by the base: 0.
  virtual int SaveData_Ex(char* path);

 protected:
  CJsResultBase() = default;
  CJsResultBase(const CJsResultBase&) = default;
  CJsResultBase& operator=(const CJsResultBase&) = default;
  ~CJsResultBase() = default;
};
