// Bar schemes of rectangular pile sections: the longitudinal bars of one face as
// up to three rows of bundles (texts such as "4*(N1N1N2),N1N2N2" over bundle
// spacings "5*154,260,5*154" and row distances "148,140"), the stirrups and the
// erection bars as "F10@8*280", their layout searches and the combined scheme of
// a section. Lengths whole mm, areas mm2. Parse errors are shown in a modal
// message box.
#pragma once

#include <cstdio>
#include <utility>
#include <vector>

#include "mfc/collections.h"
#include "mfc/cstring.h"

// The longest texts the parsers take, and the largest repeat count of an
// "n*v" item or an "n*(...)" group (no face holds more bars or bundles).
constexpr int kSchemeDisTextMax = 499;
constexpr int kSchemeRowTextMax = 299;
constexpr int kSchemeBundleTextMax = 49;
constexpr int kSchemeRepeatMax = 1000;

class COneSteel {
 public:
  int m_nNo = 1;
  int m_nGrade = 1;
  int m_nDia = 22;
  int m_nExtra1 = 1000;
  int m_nExtra2 = 0;
  float Get_As() const;  // one bar, mm2
};

class CWiresSteel {
 public:
  int m_nNo = 0;
  int m_nNum = 0;  // bars, 0 to 3
  int m_nSteel[3] = {0, 0, 0};
};

class CSteelData {
 public:
  int m_nIndex = 0;
  int m_nGrade = 1;
  int m_nDia = 0;
  int m_nDis = 0;
  int m_nMinDis = 0;
  int m_nMaxDis = 0;
  int m_nLegs = 0;
  int LoadData(FILE* fp);
  int SaveData(FILE* fp) const;
};

// 1 when every character is allowed: kind 0 spacing lists, 1 bundle texts, 2
// stirrup and erection-bar texts; else the message and 0.
int CheckSteelString(const char* text, int kind);
// Appends the values of a spacing list ("100,2*200,300"); 0 after a message
// when a repeat count exceeds kSchemeRepeatMax.
int StringToDisList(CString text, CArray<int, int>* values);
int StringToDisItem(CString item, CArray<int, int>* values);
// One text line of a scheme record: its first blank-delimited token, empty for
// a blank line; false at the end of the stream.
bool ReadSchemeToken(FILE* fp, CString& out);
// Widest stirrup spacing the concrete code allows in a member of this depth
// (mm) when the concrete alone carries the shear.
int StirrupMaxSpacing(int depth);

class CRFSteelScheme {
 public:
  CRFSteelScheme();
  CRFSteelScheme(const CRFSteelScheme& o) { *this = o; }
  virtual ~CRFSteelScheme() = default;
  virtual void operator=(const CRFSteelScheme& o);

  int m_nRow;
  CString m_strDisRow;
  CString m_strDisWire;
  CString m_strRow[3];
  int m_nDisRow[3];
  CArray<int, int> m_arrDisWire;
  std::vector<CWiresSteel> m_listRow[3];
  int m_bMinNum = 0;
  int m_bFail = 0;
  std::vector<std::pair<int, int>> m_arrTypeNum;  // (bar number, count)

  // Reads the six-line record and parses it; the result of the parse (0 also
  // for a record that cannot be read or a row count outside 1 to 3).
  int LoadData(FILE* fp);
  int SaveData(FILE* fp) const;
  int FromString();
  int ToString();
  int SteelTypeStatistic();

  // The writers and parsers of the parts, used by the layout search too.
  int FromString_Dis(CString text, CArray<int, int>* values);
  int FromString_DisRow();
  int FromString_DisWire();
  int FromString_Row();
  int FromSubStringRow(CString text, std::vector<CWiresSteel>& row);
  int FromOneSubStringRow(CString group, std::vector<CWiresSteel>& row);
  int FromStringN1N2N3(CString bundle, int numbers[3]);
  int ToStringCombine(const CArray<int, int>* values, CString& text);
  int ToString_DisRow();
  int ToString_DisWire();
  int ToString_Row();
};

// The layout of one face for a required area.
class CSchemeRF {
 public:
  CRFSteelScheme m_scheme;
  int m_bMinNum = 0, m_bFail = 0;
  int m_nB = 0, m_nH = 0, m_nC = 0, m_nAs = 0;
  int m_nSteelNo = 1, m_nDia = 0, m_nRowDis = 0, m_nMinDis = 0, m_nMaxDis = 0;
  int m_nNum = 0, m_nMinNum = 0, m_nCap3 = 0, m_nCap1 = 0, m_nCap2 = 0, m_nPos = 0;

  // 1, or 0 after a message for sizes or spacings that leave no layout.
  int SetData(int b, int h, int c, int As, const CSteelData* steel);
  // 1 on success; 0 when the bars do not fit (the fallback is stored).
  int Scheme();
  int JsTotalDis() const;
  int DealZongjinFail();

 private:
  int PrepareData();
  int JsNumRow();
  int Scheme1Row();
  int Scheme2Row();
  int Scheme3Row();
  int InsertSteel(std::vector<CWiresSteel>* row, int k, int slot);
  int InsertEven(std::vector<CWiresSteel>* row, int m, int slot);
  CWiresSteel Bundle(int bars) const;
};

class CSchemeShearSide {
 public:
  CSchemeShearSide();
  CSchemeShearSide(const CSchemeShearSide& o) { *this = o; }
  virtual ~CSchemeShearSide() = default;
  virtual void operator=(const CSchemeShearSide& o);

  CString m_strSteel;
  CArray<int, int> m_arrDis;
  int m_nGrade = 4;
  int m_nDia = 10;
  int m_nKind = 0;
  int m_nNeed = 0;
  int m_nLegs = 0;
  int m_nLimitDis = 0;
  int m_nLen = 0;
  // Stirrups: the constructional spacing taken when no stirrups are needed.
  int m_nMaxDis = 0;

  int SetData(int kind, int need, float length, const CSteelData* steel);
  int Scheme();
  int ToString();
  int FromString();
  int LoadData(FILE* fp);
  int SaveData(FILE* fp) const;
  int DealGujinFail();
  int DealJialijinFail();

 private:
  int SchemeShear();
  int SchemeSide();
};

class CScheme {
 public:
  CRFSteelScheme m_Back;
  CRFSteelScheme m_Face;
  CSchemeShearSide m_Shear;
  CSchemeShearSide m_Side;
  int m_nResult[4] = {0, 0, 0, 0};
  int m_nB = 0, m_nH = 0;
  float m_fL = 0;
  int m_nC = 0;
  int m_nAsBack = 0, m_nAsFace = 0;
  int m_nReserve = 0;
  int m_nAsv = 0;
  CSteelData* m_pSteelBack = nullptr;
  CSteelData* m_pSteelFace = nullptr;
  CSteelData* m_pSteelSide = nullptr;
  CSteelData* m_pSteelShear = nullptr;

  int SetData(int b, int h, float L, int c, int AsBack, int AsFace, int reserve, int Asv, CSteelData* back,
              CSteelData* face, CSteelData* side, CSteelData* shear);
  int Scheme();
};
