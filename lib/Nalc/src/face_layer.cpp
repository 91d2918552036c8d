/*
 * Designs the sprayed concrete face between the nails and holds two concrete tables. MianCengSheJi
 * walks the panels from the top down; for each one the load is found by the wall's calculation
 * method, turned into moments in two directions as a slab on four supported edges, and then into
 * steel area by PJ_BEAM. The results come back as FacePanel records, with a printed table when a
 * file is given.
 */
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <utility>
#include <vector>

#include "calcore/BeamFrontEnd.h"
#include "drawkit3d/varscript.h"
#include "nalc/classic.h"
#include "nalc/options.h"

namespace nalc {
namespace {
float Hw(const CTDQData& w) { return w.GetNailerQiangDepth(); }

// Panel k (1-based) runs between nail heads; the last down to the pit bottom.
bool Panel(const CTDQData& w, int k, float& top, float& bottom, float& sh) {
  // n nails make n + 1 panels. A 6 m wall with nails at heights 4.5 and 3 has panels 6–4.5, 4.5–3
  // and 3–0; the last one borrows the spacing of the lowest nail, and a wall without nails is one
  // panel with a spacing of 1.
  const int n = w.m_nNailerNum;
  if (k < 1 || k > n + 1) return false;
  top = k == 1 ? Hw(w) : w.m_Nailer[k - 2].m_fY;
  bottom = k == n + 1 ? 0 : w.m_Nailer[k - 1].m_fY;
  sh = n == 0 ? 1.0f : w.m_Nailer[std::min(k, n) - 1].m_fSpaceH;
  return true;
}

struct BarDesign {
  float As = 0;
  int minimum = 0, over = 0;
};

BarDesign Design(const CTDQData& w, float M, const CGuJin_TD& mesh) {
  PJ_BEAM b;
  // The mesh keeps its grade as its text names it (d the first grade); a mesh whose text
  // names no grade, as a new one, is the first grade.
  const int bar = std::max(mesh.m_GangJin.GetDegree(), 1);
  // The concrete index counts in steps of five from C15, so 3 is C30.
  b.Ini(15 + 5 * w.m_nConcrete, bar, bar, 0, w.m_nAs, w.m_nAs, BEAM_SLAB, 1, 1);
  // A strip 1000 mm wide is designed, with the moment turned from kN·m into N·mm. Bent_DJ has to
  // run before the area and the flags are read.
  b.set_value(std::fabs(M) * 1e6f, 0, 0, 1000, static_cast<float>(w.m_nMianCengHd), 1, 1.2f, 0, 2, 1.0f);
  b.Bent_DJ();
  return {b.m_fAs, b.if_GZPJ(), b.if_CJCX()};
}
}  // namespace

// Gives the moment coefficients for the short span (ms) and the long span (ml) from the ratio r of
// short to long side. Outside 0.5 to 1.0 it returns −1, with the values of the nearer end still
// filled in.
int GetShuangXiangBanWanJuXiShu(float r, float& ms, float& ml) {
  static const float s[] = {0.0965f, 0.0892f, 0.0820f, 0.0750f, 0.0683f, 0.0619f, 0.0560f, 0.0506f, 0.0456f, 0.0410f, 0.0368f};
  static const float l[] = {0.0174f, 0.0210f, 0.0243f, 0.0273f, 0.0298f, 0.0318f, 0.0334f, 0.0348f, 0.0359f, 0.0365f, 0.0368f};
  if (r < 0.5f) {
    ms = s[0], ml = l[0];
    return -1;
  }
  if (r > 1.0f) {
    ms = ml = 0.0368f;
    return -1;
  }
  // The cap at 9 keeps i + 1 inside the table when r = 1. For r = 0.72, i = 4 and f = 0.4, so ms =
  // 0.0683 − 0.0064 × 0.4 = 0.0657.
  const int i = std::min(static_cast<int>((r - 0.5f) / 0.05f), 9);
  const float f = (r - (0.5f + 0.05f * i)) / 0.05f;
  ms = s[i] + (s[i + 1] - s[i]) * f;
  ml = l[i] + (l[i + 1] - l[i]) * f;
  return 1;
}

// Unfactored pressure on panel k; the caller applies the load factor. A panel without height gives
// 0, which also protects the divisions by hp.
float Get_q_MianCengSheJi(const CTDQData& w, int k) {
  float top, bottom, sh;
  if (!Panel(w, k, top, bottom, sh) || top - bottom < 0.00001f || w.m_nMethod > 6) return 0;
  const float hp = top - bottom;
  if (w.m_nMethod == 1) {
    const float ym = (top + bottom) / 2, s = std::max(hp, sh), p1 = w.Get_p1(ym);
    const int j = std::max(w.m_TuCengData.Get_TuCeng_id(ym, 1), 0);
    const float ka = w.m_TuCengData.m_TuCeng[j].Get_Ka();
    // The share of p1 grows with the larger of panel height and nail spacing: 1.5 m gives 0.7 ×
    // 0.7 = 0.49, and from 3 m on it stays at 0.7.
    return (w.Get_qajk_Po(ym, 1) + w.Get_qajk_Ld(ym, 1)) * ka + std::min(0.7f * p1, 0.7f * p1 * (0.5f + (s - 0.5f) / 5.0f));
  }
  if (w.m_nMethod == 6) {
    // The wedge's nail force spread over the face: per nail, per spacing, per panel height.
    const int n = w.m_nNailerNum;
    if (n < 1) return 0;
    float h = hp;
    // The lowest panel has no nail at its bottom edge, so its height is enlarged by half a
    // vertical spacing before the force is spread.
    if (k == n + 1) h = hp + 0.5f * w.m_Nailer[n - 1].m_fSpaceV;
    const float q = Get_T_BeiGongDaFa(w, Hw(w)) / n / sh / h;
    return k == 1 ? q / 2 : q;
  }
  // Dividing by the panel height turns the force over the range into a mean pressure.
  return Get_TYRange(w, w.GetNumGongKuang(1), 0.01f, 1.0f, top, bottom) / hp;
}

FacePanel MianCengSheJi_ShuangXiangBanJiSuan(const CTDQData& w, int k, FILE* fp) {
  FacePanel p;
  float sh;
  if (!Panel(w, k, p.top, p.bottom, sh)) return p;
  const float hp = p.top - p.bottom;
  p.q = w.m_fMianCengLoadFactor * Get_q_MianCengSheJi(w, k);
  // Both moments use the short side l. The direction that spans it gets ms, so a panel wider than
  // high carries more in y. For q = 10, 1.2 m high and 1.5 m wide, r = 0.8, My = 0.056 × 10 × 1.44
  // = 0.81 and Mx = 0.48.
  const float l = std::min(sh, hp);
  float ms = 0, ml = 0;
  if (sh > hp) {
    const float r = hp / sh;
    if (r >= 0.5f) GetShuangXiangBanWanJuXiShu(r, ms, ml), p.My = ms * p.q * l * l, p.Mx = ml * p.q * l * l;
    else p.My = p.q * l * l / 8, p.Mx = 0;  // long and narrow: one way
  } else {
    const float r = hp > 0 ? sh / hp : 0;
    if (r >= 0.5f) GetShuangXiangBanWanJuXiShu(r, ms, ml), p.Mx = ms * p.q * l * l, p.My = ml * p.q * l * l;
    else p.Mx = p.q * l * l / 8, p.My = 0;
  }
  // Mx is carried by the horizontal mesh and My by the vertical one; swapping them would compare
  // each area with the wrong bars.
  const BarDesign x = Design(w, p.Mx, w.m_GuJinH), y = Design(w, p.My, w.m_GuJinV);
  p.AsReqX = x.As, p.minimumX = x.minimum, p.overX = x.over, p.AsProvX = w.m_GuJinH.CalculateAS();
  p.AsReqY = y.As, p.minimumY = y.minimum, p.overY = y.over, p.AsProvY = w.m_GuJinV.CalculateAS();
  if (fp) {
    auto note = [](int minimum, int over) { return minimum ? "(构造)" : (over ? "(超筋)" : ""); };
    char buf[200];
    const float h = Hw(w);
    // Panels are kept as heights above the pit bottom but printed as depths below the top.
    std::snprintf(buf, sizeof buf, "%2d   %5.2f~%5.2f %8.1f    x %8.3f %8.1f%s %8.1f\n", k, h - p.top, h - p.bottom, p.q, p.Mx, p.AsReqX,
                  note(p.minimumX, p.overX), p.AsProvX);
    if (p.AsReqX > p.AsProvX) VarnothScript_Text(fp, buf, 255, 1);
    else std::fputs(buf, fp);
    std::snprintf(buf, sizeof buf, "                             y %8.3f %8.1f%s %8.1f\n", p.My, p.AsReqY, note(p.minimumY, p.overY), p.AsProvY);
    if (p.AsReqY > p.AsProvY) VarnothScript_Text(fp, buf, 255, 1);
    else std::fputs(buf, fp);
  }
  return p;
}

std::vector<FacePanel> MianCengSheJi(const CTDQData& w, FILE* fp) {
  if (fp) {
    char grade[16];
    // Outside the name table the grade is written from its number instead of reading past the end.
    if (w.m_nConcrete >= 0 && w.m_nConcrete < 14) std::snprintf(grade, sizeof grade, "%s", G_strConcreteDegree[w.m_nConcrete].GetString());
    else std::snprintf(grade, sizeof grade, "C%d", 15 + 5 * w.m_nConcrete);
    std::fprintf(fp, "\n\n[ 喷射混凝土面层计算 ]\n\n[ 计算参数 ]\n");
    std::fprintf(fp, "厚度：                %10d(mm)\n", w.m_nMianCengHd);
    std::fprintf(fp, "混凝土强度等级:       %10s\n", grade);
    std::fprintf(fp, "配筋计算as:           %10d(mm)\n", w.m_nAs);
    std::fprintf(fp, "水平配筋:              %10s\n", w.m_GuJinH.GetString().GetString());
    std::fprintf(fp, "竖向配筋:              %10s\n", w.m_GuJinV.GetString().GetString());
    std::fprintf(fp, "荷载分项系数:          %10.3f\n", w.m_fMianCengLoadFactor);
    std::fprintf(fp, "\n[ 计算结果 ]\n编号   深度范围  荷载值(kPa) 轴向  M(kN.m)     As(mm^2)    实配As(mm^2)\n");
  }
  std::vector<FacePanel> out;
  for (int k = 1; k <= w.m_nNailerNum + 1; ++k) out.push_back(MianCengSheJi_ShuangXiangBanJiSuan(w, k, fp));
  return out;
}

float Get_Concrete_fcm(int i) {
  static const float f[] = {4.1f, 5.5f, 8.5f, 11, 13.5f, 16.5f, 19, 21.5f, 23.5f, 26, 27.5f, 29};
  return f[std::clamp(i, 0, 11)];
}

float GetHNTGamas(float a) {
  // The coefficient table of rectangular sections in bending: ξ from 0.01 to 0.60 and the
  // balanced limits of the bar grades between, each row γs = 1 − ξ/2, αs = ξ·γs.
  static const std::vector<std::pair<float, float>> table = [] {
    std::vector<float> xi;
    for (int i = 1; i <= 60; ++i) xi.push_back(i / 100.0f);
    for (float b : {0.518f, 0.550f, 0.614f}) xi.push_back(b);
    // The three limits are appended last, so sorting is needed for the search below; αs rises with
    // ξ here, and the rows end up ordered by αs too.
    std::sort(xi.begin(), xi.end());
    std::vector<std::pair<float, float>> t;
    for (float x : xi) t.push_back({x * (1 - x / 2), 1 - x / 2});
    return t;
  }();
  if (a < 0.01f) return 1.0f;
  if (a >= table.back().first) return table.back().second;
  // The first row has αs = 0.00995, below any a that gets here, so row i − 1 exists. ξ = 0.55
  // occurs twice, but the search stops at the first of equal rows and a1 − a0 is not 0. For a =
  // 0.18 the result is 0.9, the row of ξ = 0.20.
  size_t i = 1;
  while (table[i].first < a) ++i;
  const auto& [a0, g0] = table[i - 1];
  const auto& [a1, g1] = table[i];
  return g0 + (g1 - g0) * (a - a0) / (a1 - a0);
}

}  // namespace nalc
