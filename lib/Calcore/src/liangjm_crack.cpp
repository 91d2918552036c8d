// Crack width of the chosen bars of a beam section.
#include <cmath>

#include "calcore/CrossRecords.h"
#include "calcore/LiangJM.h"
#include "calcore/LieFen.h"
#include "calcore/VarStoreEx.h"
#include "codebook/gangjin.h"
#include "codebook/material.h"
#include "drawkit3d/globals.h"
#include "drawkit3d/messages.h"

bool CLiangJMJiSuan::BondInDiameter(int edition) { return edition != 89 && edition != 96; }

float CLiangJMJiSuan::GetDengXiaD(const CZongJinOneEdge& edge, int grade) {
  // Groups by diameter in the order they appear; each takes the bond of the
  // grade of the row that opens it.
  struct Group {
    int d, n;
    float nu;
  };
  Group groups[6];
  int count = 0;
  auto add = [&](int d, int n, int g) {
    if (n <= 0 || d <= 0) return;
    for (int i = 0; i < count; ++i)
      if (groups[i].d == d) {
        groups[i].n += n;
        return;
      }
    if (count == 6) return;
    groups[count++] = {d, n, BondInDiameter(G_guifan) ? GF_GetGangJinVi(G_guifan, g, 0) : 1.0f};
  };
  for (int r = 0; r < 3; ++r) {
    CGangJin g(0, 0, grade, 0);
    if (g.FromString(edge.m_szPaiPJ[r].GetString()) != 1) continue;
    add(g.m_nDiameter1, g.m_nCount1, g.m_nGrade);
    add(g.m_nDiameter2, g.m_nCount2, g.m_nGrade);
  }
  float nd2 = 0, nvd = 0;
  for (int i = 0; i < count; ++i) {
    nd2 += groups[i].n * static_cast<float>(groups[i].d * groups[i].d);
    nvd += groups[i].n * groups[i].nu * static_cast<float>(groups[i].d);
  }
  return nvd > 0 ? nd2 / nvd : 0;
}

float CLiangXuanJinRes::GetDengXiaD(int edge) const {
  return CLiangJMJiSuan::GetDengXiaD(edge ? m_ZongJinXia : m_ZongJinShang, m_pData ? m_pData->m_nZJJiBie : 2);
}

int CLiangJMJiSuan::Cal_LieFeng() {
  const CLiangJMData& d = *m_pData;
  CLiangJMResult& res = *m_pResult;
  cross_lf rec;
  Con_Prop c;
  if (get_rc_property(d.m_nHNT, &c)) {
    rec.ftk = c.ftk;
  } else {
    tell_error(0, "混凝土标号错误");
    rec.ftk = 1.5f;
  }
  Rein_Prop b;
  if (get_rein_property(d.m_nZJJiBie, &b)) {
    rec.Es = b.Es;
    rec.fyk = b.fyk;
  } else {
    tell_error(0, "钢筋标号错误");
    rec.Es = 200000;
    rec.fyk = 235;
  }
  const int shape = d.m_nJieMian;
  const bool bottomTension = d.m_fM > -0.0001f;
  // A T or inverted L whose flange lies on the tension side is the record's
  // tension-flange T: the flange belongs to the effective tension area there,
  // and the compression-flange type would leave it out of rho_te.
  rec.type = shape == 0 ? 1 : (shape == 2 || shape == 4) ? (bottomTension ? 2 : 3) : 4;
  rec.h = d.m_fH;
  rec.b = d.m_fB;
  rec.bf = rec.bf_c = d.m_fB;
  switch (shape) {
    case 1:
      rec.bf = bottomTension ? d.m_fBfXia : d.m_fBfShang;
      rec.hf = bottomTension ? d.m_fHfXia : d.m_fHfShang;
      rec.bf_c = bottomTension ? d.m_fBfShang : d.m_fBfXia;
      rec.hf_c = bottomTension ? d.m_fHfShang : d.m_fHfXia;
      break;
    case 3:
      if (bottomTension) rec.bf = d.m_fBfXia, rec.hf = d.m_fHfXia;
      break;
    case 2:
    case 4:
      if (bottomTension)
        rec.bf_c = d.m_fBfShang, rec.hf_c = d.m_fHfShang;
      else
        rec.bf = d.m_fBfShang, rec.hf = d.m_fHfShang;
      break;
    default: break;
  }
  const CZongJinOneEdge& t = bottomTension ? res.m_XuanJin.m_ZongJinXia : res.m_XuanJin.m_ZongJinShang;
  rec.c = std::max(bottomTension ? d.m_fCXia : d.m_fCShang, 20.0f);
  rec.As = t.m_fAs;
  rec.a_s = t.m_fas;
  rec.a_s_c = (bottomTension ? res.m_XuanJin.m_ZongJinShang : res.m_XuanJin.m_ZongJinXia).m_fas;
  rec.d = res.m_XuanJin.GetDengXiaD(bottomTension ? 1 : 0);
  // The 1989 and 1996 widths are scaled by the bond of the grade itself; the
  // later editions hold it in the equivalent diameter.
  rec.nu = 1;
  if (!BondInDiameter(G_guifan)) {
    CGangJin g(0, 0, d.m_nZJJiBie, 0);
    const int grade = g.FromString(t.m_szPaiPJ[0].GetString()) == 1 ? g.m_nGrade : d.m_nZJJiBie;
    rec.nu = GF_GetGangJinVi(G_guifan, grade, 0);
  }
  rec.l0 = d.m_fL * 1000;
  rec.crane = d.m_bDiaoChe;
  rec.repeated = d.m_bChongFu;
  CJsLieFen lf;
  if (G_guifan == 96) lf.set_value(1);
  float w = rec.As > 0 && rec.d > 0 ? lf.CalLieFeng(0, std::fabs(d.m_fMk) * 1e6f, 3, &rec) : 0;
  if (w < 0) w = 0;
  res.m_fWmax = w;
  res.m_fSigmaSk = std::fabs(d.m_fMk) < 0.0001f ? 0 : lf.m_fStress;
  return 1;
}

int CLiangJMJiSuan::JiSuan_LieFeng() {
  if (!m_pData || !m_pResult) return 0;
  CLiangJMData& d = *m_pData;
  CLiangJMResult& res = *m_pResult;
  G_vsNewJss.ClearKeyVarStore("LIEFENG");
  const float wlim = d.m_fWlim;
  const int r = Cal_LieFeng();
  if (d.m_bDanWanJu == 0) {
    const float M = d.m_fM, Mk = d.m_fMk, w1 = res.m_fWmax, s1 = res.m_fSigmaSk;
    d.m_fM = d.m_fM2;
    d.m_fMk = d.m_fMk2;
    Cal_LieFeng();
    if (w1 > res.m_fWmax) res.m_fWmax = w1, res.m_fSigmaSk = s1;
    d.m_fM = M;
    d.m_fMk = Mk;
  }
  const float w = res.m_fWmax;
  if (w <= wlim) {
    res.m_vsWan.SetVar("Wan.RTF.LieFeng", "裂缝宽度是否满足要求", "W`max~=%.3fmm < W`lim~=%.3fmm, 满足。", w, wlim);
    G_vsNewJss.AddVar("LIEFENG", "InsertText", "　　W`max~=%.3fmm < W`lim~=%.3fmm, 满足。", w, wlim);
  } else {
    res.m_vsWan.SetVar("Wan.RTF.LieFeng", "裂缝宽度是否满足要求", "　\x01" "06W`max~=%.3fmm > W`lim~=%.3fmm, 不满足!~", w,
                       wlim);
    G_vsNewJss.AddVar("LIEFENG", "InsertText", "　　\x01" "06W`max~=%.3fmm > W`lim~=%.3fmm, 不满足!~", w, wlim);
  }
  Rein_Prop b;
  const float fyk = get_rein_property(d.m_nZJJiBie, &b) ? b.fyk : 235;
  if (res.m_fSigmaSk > fyk) {
    res.m_vsWan.SetVar("Wan.bChaoStress", "是否超钢筋应力", "%d", 1);
    res.m_vsWan.SetVar("Wan.RTF.Stress", "裂缝计算时钢筋应力",
                       "　\x01" "06σ`sk~=Mk/(0.87h`0~As)=%.2fN/mm^2~ > fyk=%.0fN/mm^2~，不满足!\n", res.m_fSigmaSk, fyk);
  } else {
    res.m_vsWan.SetVar("Wan.bChaoStress", "是否超钢筋应力", "%d", 0);
    res.m_vsWan.SetVar("Wan.RTF.Stress", "裂缝计算时钢筋应力", "σ`sk~=Mk/(0.87h`0~As)=%.2fN/mm^2~ < fyk=%.0fN/mm^2~。\n",
                       res.m_fSigmaSk, fyk);
  }
  return r;
}
