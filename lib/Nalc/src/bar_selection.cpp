#include <cmath>
#include <cstdio>

#include "codebook/material.h"
#include "drawkit3d/globals.h"
#include "nalc/classic.h"

namespace nalc {

namespace {

// Whether the code in force makes bars of the grade in this diameter. A grade
// without a list restricts nothing.
bool Made(int grade, int d) {
  CArray<int, int> list;
  GF_GetGangJinDimList(G_guifan, grade, list, 0);
  if (list.GetSize() == 0) return true;
  for (int i = 0; i < list.GetSize(); ++i)
    if (list[i] == d) return true;
  return false;
}

}  // namespace

int ChooseBars(float aReq, int grade, int maxBars, bool plainStop, CGangJin_T& bar, float& aProv) {
  static const int dias[] = {12, 14, 16, 18, 20, 22, 25, 28, 32, 36, 40};
  for (int n = 1; n <= maxBars; ++n)
    for (int d : dias) {
      if (plainStop && grade == 1 && d > 22) break;
      // A bar the grade is not made in is no choice: the item file would read it
      // back as the grade's largest bar, and the wall would change unasked.
      if (!Made(grade, d)) continue;
      const float a = n * kPi * (d / 2.0f) * (d / 2.0f);
      if (a > aReq) {
        bar = CGangJin_T(n, d, grade);
        aProv = a;
        return 1;
      }
    }
  return 0;
}

int CTDQData::JiSuanNailerPeiJin(FILE*) {
  CTDQData& w = *this;
  Rein_Prop p;
  get_rein_property(w.m_nNailerGrade, &p);
  const float a = (w.m_nMethod == 0 || w.m_nMethod == 3 || w.m_nMethod == 4) ? w.m_fGama0 : 1.0f;
  for (int i = 0; i < w.m_nNailerNum; ++i) {
    CNailer& n = w.m_Nailer[i];
    // The soil-nail code lets a bar carry 1.1 times its strength, so its force is eased by
    // that before the area is worked out; the strength itself is the design one for every code.
    float N = std::max(n.m_fRes3, a * n.m_fRes8);
    if (w.m_nMethod == 1) N /= 1.1f;
    n.m_nWork2 = 0;
    if (N < 0.01f) {
      n.m_nWork2 = 1;  // set by the detailing rules only
      n.m_GangJin.Set(1, w.m_nNailerGrade, 10);
      n.m_fAs = n.m_fRes5 = n.m_GangJin.GetAs();
      continue;
    }
    const float req = p.fy > 0 ? N * 1000.0f / p.fy * w.m_fAsFactor : 1e9f;
    n.m_fRes5 = req;
    if (!ChooseBars(req, w.m_nNailerGrade, 100, false, n.m_GangJin, n.m_fAs)) return 0;
  }
  return 1;
}

int Out_PJ_Result(const CTDQData& w, FILE* fp) {
  if (!fp) return 0;
  static const char letters[] = "?dDEFGPQR";
  std::fprintf(fp, "\n\n[ 土钉选筋计算结果 ]\n");
  std::fprintf(fp, "钢筋类型对应关系：d-HPB300,D-HRB335,E-HRB400,F-RRB400,G-HRB500,P-HRBF335,Q-HRBF400,R-HRBF500\n\n");
  std::fprintf(fp, "土钉号 土钉拉力(抗拉) 土钉拉力(稳定) 计算钢筋面积   配筋    配筋面积\n");
  for (int i = 0; i < w.m_nNailerNum; ++i) {
    const CNailer& n = w.m_Nailer[i];
    const int g = n.m_GangJin.GetDegree();
    const char c = g >= 1 && g <= 8 ? letters[g] : '?';
    std::fprintf(fp, n.m_nWork2 ? "%3d %13.1f %13.1f %13.1f     (构造)%d%c%2d %9.1f\n" : "%3d %13.1f %13.1f %13.1f       %d%c%2d %9.1f\n", i + 1,
                 n.m_fRes3, n.m_fRes8, n.m_fRes5, n.m_GangJin.GetNumber(), c, n.m_GangJin.GetDiameter(), n.m_fAs);
  }
  return 1;
}

}  // namespace nalc
