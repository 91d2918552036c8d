// The closing part of the counterfort book: for each reinforcement quantity
// of the toe, heel and face plates and the rib the combination that needs most.
#include <algorithm>
#include <cstdio>

#include "drawkit3d/textfile.h"
#include "murus/jisuan_fubi.h"
#include "murus/walls.h"

namespace {
// The combination with the largest value; of equal values the first.
int Most(const float* v, int n) {
  int w = 0;
  // The start value lies far below any real area or width, so index 0 comes back only when it wins
  // or when no entry exceeds -100000. That index can be read safely only because the callers pass
  // n of at least 1.
  float best = -100000;
  // The strict comparison keeps the earlier of equal values: 120, 300, 300 gives index 1, which
  // the callers print as combination 2.
  for (int z = 0; z < n; ++z)
    if (v[z] > best) best = v[z], w = z;
  return w;
}

// Under crack control the areas already keep the cracks within the limit; else the widest crack.
void Crack(FILE* fp, const CDTQ_FuBi* m, const float* w, int n, const CString* names, const char* head,
           const char* line) {
  // With crack control on, neither the widths nor the two format strings are used; the note with
  // the permitted width replaces them.
  if (m->m_bLieFeng) {
    fprintf_stored(fp, "      裂缝已控制在允许宽度%.3fmm以内,以上配\n    筋面积为满足控制裂缝控制条件后的面积。\n",
                   m->m_fLieFengXianZhi);
    return;
  }
  // The crack combination is searched on its own, so it may differ from the one that governs the
  // reinforcement printed just above it.
  const int c = Most(w, n);
  // The caller's formats must fit these arguments: head takes an int and then a string, line a
  // single floating-point value.
  fprintf_stored(fp, head, c + 1, names[c].GetString());
  fprintf_stored(fp, line, w[c]);
}
}  // namespace

// Returns 0 and writes nothing without a file or a model, otherwise 1; the other three parts do
// the same.
int CDTQ_JiSuan_FuBi::Out_Result_Worst_QiangZhi(FILE* fp) {
  CDTQ_FuBi* m = m_pFuBi;
  if (!fp || !m) return 0;
  // A count of 0 still reports combination 1, and a count above kMaxGK is cut to it, which keeps
  // the indexes from Most within the result arrays.
  const int n = std::clamp(m_nGK, 1, static_cast<int>(kMaxGK));
  float dh[3] = {};
  m->GetDH_QingXie(dh);
  fprintf_stored(fp, "(四) 墙趾板强度计算\n    [趾板根部]\n      截面高度:       H'  = %.3f(m)\n", m->m_fDH + dh[0]);
  // Bending and shear are searched separately, and by area rather than by force. If combination 1
  // has As 800 with M 90 and combination 2 has As 760 with M 95, combination 1 is printed with its
  // own moment of 90.
  const int a = Most(m_fAs_QiangZhi, n), v = Most(m_fAv_QiangZhi, n);
  fprintf_stored(fp, "      抗弯配筋面积最大值结果：组合%d(%s)\n", a + 1, m_strGK[a].GetString());
  fprintf_stored(fp, "      截面弯矩:       M  = %.3f(kN-m)\n      配筋面积:       As = %.0f(mm2)\n", m_fM_QiangZhi[a],
                 m_fAs_QiangZhi[a]);
  fprintf_stored(fp, "      抗剪配筋面积最大值结果：组合%d(%s)\n", v + 1, m_strGK[v].GetString());
  fprintf_stored(fp, "      截面剪力:       Q  = %.3f(kN)\n      配筋面积:       Av = %.3f(mm2/m)\n", m_fQ_QiangZhi[v],
                 m_fAv_QiangZhi[v]);
  Crack(fp, m, m_fLieFeng_QiangZhi, n, m_strGK, "      裂缝计算最不利结果：组合%d(%s)\n", "      裂缝宽度:       w = %.3f(mm)\n\n");
  return 1;
}

int CDTQ_JiSuan_FuBi::Out_Result_Worst_QiangZhong(FILE* fp) {
  CDTQ_FuBi* m = m_pFuBi;
  if (!fp || !m) return 0;
  const int n = std::clamp(m_nGK, 1, static_cast<int>(kMaxGK));
  float dh[3] = {};
  m->GetDH_QingXie(dh);
  // The heel adds the second element of dh to the same base thickness to which the toe adds the
  // first.
  fprintf_stored(fp, "(五) 墙踵板强度计算\n      截面高度:       H'  = %.3f(m)\n", m->m_fDH + dh[1]);
  // Support bending, support shear and midspan bending may each be governed by a different
  // combination.
  const int a = Most(m_fAs_QiangZhong_ZhiZuo, n), v = Most(m_fAv_QiangZhong, n), c = Most(m_fAs_QiangZhong_KuaZhong, n);
  fprintf_stored(fp, "      支座截面抗弯配筋面积最大值结果：组合%d(%s)\n", a + 1, m_strGK[a].GetString());
  fprintf_stored(fp, "      支座弯矩:       M  = %.3f(kN-m)\n      支座截面纵筋面积:       As = %.0f(mm2)\n",
                 m_fM_QiangZhong_ZhiZuo[a], m_fAs_QiangZhong_ZhiZuo[a]);
  fprintf_stored(fp, "      支座截面抗剪配筋面积最大值结果：组合%d(%s)\n", v + 1, m_strGK[v].GetString());
  fprintf_stored(fp, "      支座剪力:       Q  = %.3f(kN)\n      支座截面箍筋面积:       Av = %.3f(mm2/m)\n",
                 m_fQ_QiangZhong[v], m_fAv_QiangZhong[v]);
  Crack(fp, m, m_fLieFeng_QiangZhong_ZhiZuo, n, m_strGK, "      支座裂缝计算最不利结果：组合%d(%s)\n",
        "      裂缝宽度:       w  = %.3f(mm)\n");
  fprintf_stored(fp, "      跨中截面配筋面积最大值结果：组合%d(%s)\n", c + 1, m_strGK[c].GetString());
  fprintf_stored(fp, "      跨中弯矩:       M  = %.3f(kN-m)\n      跨中截面配筋面积:       As = %.0f(mm2)\n",
                 m_fM_QiangZhong_KuaZhong[c], m_fAs_QiangZhong_KuaZhong[c]);
  Crack(fp, m, m_fLieFeng_QiangZhong_KuaZhong, n, m_strGK, "      跨中裂缝计算最不利结果：组合%d(%s)\n",
        "      跨中裂缝宽度:       w  = %.3f(mm)\n");
  return 1;
}

int CDTQ_JiSuan_FuBi::Out_Result_Worst_MianBan(FILE* fp) {
  CDTQ_FuBi* m = m_pFuBi;
  if (!fp || !m) return 0;
  const int n = std::clamp(m_nGK, 1, static_cast<int>(kMaxGK));
  fprintf_stored(fp, "(六) 墙面板强度计算\n      截面高度:       H'  = %.3f(m)\n    [水平向强度验算]\n", m->m_fB);
  // The first array picks the combination and the second is read at that same index, so force and
  // area always belong together. mLine prints the force, aLine the area.
  auto block = [&](const char* head, const float* As, const float* M, const char* mLine, const char* aLine) {
    const int c = Most(As, n);
    fprintf_stored(fp, head, c + 1, m_strGK[c].GetString());
    fprintf_stored(fp, mLine, M[c]);
    fprintf_stored(fp, aLine, As[c]);
  };
  block("      跨中截面抗弯配筋面积最大值结果：组合%d(%s)\n", m_fAs_MianBan_KuaZhong, m_fM_MianBan_KuaZhong,
        "      跨中截面弯矩:       M  = %.3f(kN-m/m)\n", "      跨中截面配筋面积:       As = %.0f(mm2)\n");
  Crack(fp, m, m_fLieFeng_MianBan_KuaZhong, n, m_strGK, "      跨中裂缝最不利结果：组合%d(%s)\n", "      裂缝宽度:       w  = %.3f(mm)\n");
  block("      支座截面抗弯配筋面积最大值结果：组合%d(%s)\n", m_fAs_MianBan_ZhiZuo, m_fM_MianBan_ZhiZuo,
        "      支座截面弯矩:       M  = %.3f(kN-m/m)\n", "      支座截面配筋面积:       As = %.0f(mm2)\n");
  // Shear goes through the same helper, with Av as the deciding array and Q in the place of the
  // moment.
  block("      支座截面抗剪配筋面积最大值结果：组合%d(%s)\n", m_fAv_MianBan, m_fQ_MianBan, "      支座截面剪力:       Q  = %.3f(kN/m)\n",
        "      支座截面配筋面积:       Av = %.3f(mm2/m)\n");
  Crack(fp, m, m_fLieFeng_MianBan_ZhiZuo, n, m_strGK, "      支座裂缝最不利结果：组合%d(%s)\n", "      裂缝宽度:       w  = %.3f(mm)\n");
  fprintf_stored(fp, "    [竖向强度验算]\n");
  block("      截面配筋面积最大值结果：组合%d(%s)\n", m_fAs_MianBan_Zheng, m_fM_MianBan_Zheng,
        "      最大正弯矩:       M  = %.3f(kN-m/m)\n", "      截面配筋面积:       As = %.0f(mm2)\n");
  Crack(fp, m, m_fLieFeng_MianBan_Zheng, n, m_strGK, "      裂缝计算最不利结果：组合%d(%s)\n", "      裂缝宽度:       w  = %.3f(mm)\n");
  // The choice rests on the area, so the sign under which the negative moment is stored has no
  // influence on it.
  block("      截面配筋面积最大值结果：组合%d(%s)\n", m_fAs_MianBan_Fu, m_fM_MianBan_Fu, "      最大负弯矩:       M  = %.3f(kN-m/m)\n",
        "      截面配筋面积:       As = %.0f(mm2)\n");
  Crack(fp, m, m_fLieFeng_MianBan_Fu, n, m_strGK, "      裂缝计算最不利结果：组合%d(%s)\n", "      裂缝宽度:       w  = %.3f(mm)\n");
  return 1;
}

int CDTQ_JiSuan_FuBi::Out_Result_Worst_JieMian(FILE* fp) {
  CDTQ_FuBi* m = m_pFuBi;
  if (!fp || !m) return 0;
  const int n = std::clamp(m_nGK, 1, static_cast<int>(kMaxGK));
  float depth[kMaxJM];
  // With a count of 0 only the heading below is written, and the function still returns 1.
  const int ns = std::clamp(m->GetSection(depth), 0, static_cast<int>(kMaxJM));
  fprintf_stored(fp, "(七) 肋板截面强度验算\n");
  for (int i = 0; i < ns; ++i) {
    float As[kMaxGK], Av[kMaxGK], w[kMaxGK];
    // Rib results are stored by combination first and section second, while Most needs one
    // section's values side by side, so they are gathered here. Only the first n entries are
    // filled, and no more are read.
    for (int z = 0; z < n; ++z) As[z] = m_fAs_LeiBan[z][i], Av[z] = m_fAv_LeiBan[z][i], w[z] = m_fLieFeng_LeiBan[z][i];
    float H = 0, BT = 0;
    // H and BT are set anew for each depth, whereas the rib width and the flange height printed
    // with them are the same at every section.
    m->Get_H_T(depth[i], H, BT);
    fprintf_stored(fp, "  [距离墙顶 %.3f(m)处]\n      截面宽度  B  = %.3f(m)\n      截面高度  H  = %.3f(m)\n", depth[i],
                   m->m_fFuLeiHou, H);
    fprintf_stored(fp, "      翼缘宽度  BT = %.3f(m)\n      翼缘高度  HT = %.3f(m)\n", BT, m->m_fB);
    const int a = Most(As, n), v = Most(Av, n);
    fprintf_stored(fp, "      抗弯配筋面积最大值结果：组合%d(%s)\n", a + 1, m_strGK[a].GetString());
    fprintf_stored(fp, "      截面弯矩:       M  = %.3f(kN-m)\n      配筋面积:       As = %.0f(mm2)\n", m_fM_LeiBan[a][i], As[a]);
    fprintf_stored(fp, "      抗剪配筋面积最大值结果：组合%d(%s)\n", v + 1, m_strGK[v].GetString());
    fprintf_stored(fp, "      截面剪力:       Q  = %.3f(kN)\n      配筋面积:       Av = %.3f(mm2/m)\n", m_fQ_LeiBan[v][i], Av[v]);
    Crack(fp, m, w, n, m_strGK, "      裂缝计算最不利结果：组合%d(%s)\n", "      裂缝宽度:       w  = %.3f(mm)\n");
  }
  return 1;
}
