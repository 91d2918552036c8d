// Beams for the construction-drawing tests.
#pragma once

#include <string>

#include "calcore/LiangSGT.h"
#include "drawkit3d/globals.h"

namespace liangsgt_test {

// The strengths of the 2002 tables: C25 ft 1.27, C30 1.43, grade 2 fy 300.
struct Edition2002 {
  int old = G_guifan;
  Edition2002() { G_guifan = 2002; }
  ~Edition2002() { G_guifan = old; }
};

inline void SetRow(CZongJinOneEdge& e, int row, const char* g1, const char* g2 = "") {
  e.m_Pai[row].m_szPJ1 = g1;
  e.m_Pai[row].m_szPJ2 = g2;
  e.m_szPaiPJ[row] = *g2 ? CString(g1) + "+" + g2 : CString(g1);
  if (e.m_nPaiShu < row + 1) e.m_nPaiShu = row + 1;
}

// n spans of 6000 x 250 x 500 on supports 400 wide, grade 2 bars, C25:
// supports 2D20+2D16 (first row) with a second row 2D16, spans 2D14 on
// top and 4D20 at the bottom, stirrups d8@200 with `legs` legs.
inline CLiangSGT Beam(int n, CLiangSGT::LIANG_SGT_TYPE kind = CLiangSGT::LIANXU_LIANG, int seismic = 0,
                      int legs = 2) {
  CLiangSGT b;
  b.SetBaseValue(kind, seismic, n, 0, 25, 2, 1, 250, 250, 0, 0, 1, 0, 1, 0, 0);
  for (int i = 0; i < n; ++i) {
    b.SetKuaValue(i, 6000, 250, 500, 100);
    LiangSGT_Kua& k = b.m_Kua[i];
    SetRow(k.ZJXia, 0, "4D20");
    SetRow(k.ZJShang, 0, "2D14");
    k.GJ.m_szPJ = "d8@200";
    k.GJ.m_nZhiShu = legs;
    k.fAsShang = 300;
  }
  for (int i = 0; i <= n; ++i) {
    SetRow(b.m_ZhiZuo[i].ZJ, 0, "2D20", "2D16");
    SetRow(b.m_ZhiZuo[i].ZJ, 1, "2D16");
    b.m_ZhiZuo[i].fAs = 1000;
    char label[4] = {static_cast<char>('A' + i), 0};
    b.SetZhiZuoValue(i, 1, 400, 200, label);
  }
  return b;
}

// Ids run 1..size in list order and every reference names an entry.
inline std::string IdProblems(CLiangSGT& b) {
  std::string out;
  for (int k = 0; k < b.m_aGangJin.GetSize(); ++k)
    if (b.m_aGangJin[k].nId != k + 1) out += "id " + std::to_string(b.m_aGangJin[k].nId) + " at " +
                                               std::to_string(k) + "; ";
  b.ForEachRef([&](int& ref, int i, int e, int r, int g) {
    if (ref > 0 && b.GetZongJinIndex(ref) < 0)
      out += "ref " + std::to_string(ref) + " at " + std::to_string(i) + "/" + std::to_string(e) + "/" +
             std::to_string(r) + "/" + std::to_string(g) + "; ";
  });
  return out;
}

// The entry a row slot refers to.
inline const LiangSGT_GangJin* Entry(CLiangSGT& b, const CZongJinOneEdge& e, int row, int group) {
  const int id = group == 0 ? e.m_Pai[row].m_nBianHao1 : e.m_Pai[row].m_nBianHao2;
  const int k = id > 0 ? b.GetZongJinIndex(id) : -1;
  return k >= 0 ? &b.m_aGangJin[k] : nullptr;
}

// Applies the modes the dialog would after a rebuild: span i gets mode
// modes[i] (0 through, -1 construction, -2 lap) with through kind kinds[i].
inline void ApplyModes(CLiangSGT& b, const int* modes, const int* kinds) {
  b.IniZongJinArray();
  for (int i = 0; i < b.m_nKua; ++i) b.m_ZhiZuo[i].nShangMode = modes[i], b.m_ZhiZuo[i].nLaTongKind = kinds[i];
  b.ResetShangZJ();
}

}  // namespace liangsgt_test
