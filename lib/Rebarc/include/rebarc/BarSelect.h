// Bar selection by required area: counts of one or two diameters for
// longitudinal bars, a diameter and spacing for stirrups and for distributed
// bars per metre. Candidates from fixed tables within a tolerance of the
// required area, sorted by deviation; the selections widen the tolerance by 5 %
// per pass until something not smaller than required is found. The tables for
// stirrups and distributed bars follow G_guifan and the bar type.
#pragma once

#include "mfc/collections.h"

class CSelResult {
 public:
  int m_nDia1 = 0, m_nNum1 = 0, m_nDis1 = 0;
  int m_nDia2 = 0, m_nNum2 = 0, m_nDis2 = 0;
  float m_fArea = 0;
  float m_fErr = 0;  // (provided - required)/required, per cent
  // "4D22+2D20" (count, symbol, diameter) and "d8@150"; type 1, 2 or 3 gives the
  // symbol d, D, T (drawing-font glyphs 130, 131, 139 with symbol set). 1.
  int ToText_Num(int type, char* buffer, int symbol) const;
  int ToText_Dis(int type, char* buffer, int symbol) const;
};

class CSelZongJin {
 public:
  int m_nType = 2;
  float m_fNeedAs = 0;
  float m_fDia1 = 12, m_fDia2 = 12;
  float m_fTol = 10;
  int m_bRange = 0;
  CArray<CSelResult, const CSelResult&> m_arrResult;
};

class CSelBanJin : public CSelZongJin {};

class CSelGuJin {
 public:
  int m_nType = 1;
  float m_fLen0 = 100;
  float m_fNeedAs = 0;
  int m_nLegs = 2;
  float m_fTol = 10;
  CArray<CSelResult, const CSelResult&> m_arrResult;
};

int ListZongJin(CSelZongJin* p, int keepNegative);
int ListGuJin_Old(CSelGuJin* p, int keepNegative, const int* t1, const int* t2, const int* s, int n1, int n2, int ns);
int ListGuJin(CSelGuJin* p, int keepNegative, const int* t1, const int* t2, const int* t4, const int* s, int n1,
              int n2, int n4, int ns);
int ListBanJin_Old(CSelBanJin* p, int keepNegative, const int* t1, const int* t2, const int* s, int n1, int n2,
                   int ns);
int ListBanJin(CSelBanJin* p, int keepNegative, const int* t1, const int* t2, const int* t4, const int* s, int n1,
               int n2, int n4, int ns);

int SelectZongJin(CSelZongJin* p, float As, int* n1, int* d1, int* n2, int* d2, int dFirst);
int SelectZongJin_Corner(CSelZongJin* p, float As, int* dCorner, int* n1, int* d1, int* n2, int* d2, int dFirst);
int SelectGuJin(CSelGuJin* p, float Asv, int* d, int* s);
int SelectBanJin(CSelBanJin* p, float As, int* d, int* s);
int SelectBanJin_Coarse(CSelBanJin* p, float As, int* d, int* s, int* list);
int CountZongJin(CSelZongJin* p, float area, int* count);
