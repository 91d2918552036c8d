// The interface through which calculation dialogs and outside programs drive
// every calculation object of the library.
//
// The order of the virtual operations is a contract with callers compiled
// against this class: never insert, remove or reorder them. Derived classes
// add their own operations after the last one here.
#pragma once

class CBase_SGT;
class CChang;
class CRTF;
class DXF;

class CJiSuanBase {
 public:
  CJiSuanBase() = default;
  CJiSuanBase(const CJiSuanBase&) {}
  CJiSuanBase& operator=(const CJiSuanBase&) { return *this; }

  virtual int CheckData() = 0;
  virtual int JiSuan() = 0;
  virtual int JiSuan_AfterModify() = 0;
  virtual int CreateJt(int index, CBase_SGT* canvas, CChang* colourField) = 0;
  virtual int CreateJss(int kind, CRTF* book) = 0;
  virtual int SetDefPeiJin() = 0;
  virtual int DrawSGT(DXF* dxf, int, int) = 0;
  virtual int ChengZaiLi_JiSuan() = 0;
  virtual int ChengZaiLi_YanSuan() = 0;
  virtual int CreatePrompt();
  virtual int ExtFunc();
  virtual int ExtMenuItem();
  virtual int EndACADConect(int, int);

 protected:
  // Not virtual, so that the table above stays exactly as callers expect;
  // deleting through this interface is refused at compile time and callers
  // delete by the concrete type.
  ~CJiSuanBase() = default;
};
