// One pile of the anti-slide pile and of the pile-plate wall: its load
// distribution, its solution as a beam on elastic supports, its bars and its
// result diagrams, shared by the two calculations.
#include <algorithm>
#include <cmath>
#include <vector>

#include "calcore/BeamFrontEnd.h"
#include "drawkit3d/base_sgt.h"
#include "drawkit3d/globals.h"
#include "drawkit3d/messages.h"
#include "drawkit3d/textfile.h"
#include "drawkit3d/varscript.h"
#include "mfc/encoding.h"
#include "mfc/paths.h"
#include "pilex/khz_jisuan.h"
#include "khz_pilecalc.h"
#include "rebarc/PileGlue.h"

namespace {
constexpr float kPi = 3.14159265f;
// Byte length of a text as the drawing stores it, for centring titles.
int StoredBytes(const CString& s) { return static_cast<int>(enc::Utf8ToGbk(s.GetString()).size()); }
// A value range symmetric about zero, widened by a tenth of its span on each side.
void SymmetricRange(float lo, float hi, float& a, float& b) {
  // The floor of 0.001 keeps the range open when all values are zero. For lo = -30 and hi = 50, m
  // is 50 and the range runs from -60 to 60.
  const float m = std::max({std::fabs(lo), std::fabs(hi), 0.001f});
  a = -m - 0.2f * m, b = m + 0.2f * m;
}

// Centres the text on x = 10000 by taking each stored byte as 0.6 of the text height: ten bytes at
// height 400 are 2400 wide and start at 8800. The style "HZ" has to exist on the canvas, which
// NewCaseDrawing sees to.
void Caption(CBase_SGT* c, float y, const CString& text) {
  c->Push_ENV();
  c->SetCurColor("2");
  c->SetCurStyle("HZ");
  c->Draw_Text(10000 - StoredBytes(text) * 0.6f * 400 / 2, y - 1200, 400, 0, text.GetString());
  c->Draw_Line(5000, y - 1400, 15000, y - 1400, 1.0f);
  c->Pop_ENV();
}
}  // namespace

namespace pilex::pilecalc {

// ---------------------------------------------------------------- loads

template <class C>
void ThrustPoints(C& self, float E, float R, float h1, float t, int shape, float n, float s) {
  TYL_FENBU& f = self.FenBu();
  float qb1, qb2, qf1, qf2;
  // Serves only as a divisor in place of t, so that a zero or negative length in front does not
  // divide by zero. h1 has no such floor and must be positive.
  const float tt = std::max(t, 0.00001f);
  if (shape == 0) {
    // Each shape keeps the area under the ordinates equal to the force. With E = 100 and h1 = 5
    // the rectangle is 20 throughout and the triangle grows from 0 to 40.
    qb1 = qb2 = E / h1, qf1 = qf2 = R / tt;
    if (self.m_pFile) fprintf_stored(self.m_pFile, "    假定荷载矩形分布:\n");
  } else if (shape == 1) {
    qb1 = 0, qb2 = 2 * E / h1, qf1 = 0, qf2 = 2 * R / tt;
    if (self.m_pFile) fprintf_stored(self.m_pFile, "    假定荷载三角形分布:\n");
  } else {
    // n = -1 would put the whole force into an infinite ordinate.
    const float n1 = std::max(n + 1, 0.00001f);
    // Here n is the ratio of the top ordinate to the bottom one. E = 100, h1 = 5 and n = 0.5 give
    // qb2 = 200 / 7.5 = 26.67 and qb1 = 13.33, whose mean of 20 over 5 m is again 100.
    qb2 = 2 * E / (h1 * n1), qb1 = n * qb2, qf2 = 2 * R / (tt * n1), qf1 = n * qf2;
    if (self.m_pFile) fprintf_stored(self.m_pFile, "    假定荷载梯形分布\n");
  }
  if (t < 0) qf1 = qf2 = 0;
  if (self.m_pFile) {
    // The factor s enters only the printed ordinates; the point table below takes them without it.
    fprintf_stored(self.m_pFile, "        桩后: 上部=%.3f(kN/m) 下部=%.3f(kN/m)\n", s * qb1, s * qb2);
    if (t >= 0) {
      fprintf_stored(self.m_pFile, "        桩前: 上部=%.3f(kN/m) 下部=%.3f(kN/m)\n", s * qf1, s * qf2);
      fprintf_stored(self.m_pFile, "        桩前分布长度=%.3f(m)\n", t);
    }
  }
  // The table is rebuilt from empty. A point carries a depth with the ordinates just above and
  // just below it, so a step in the load is one point with two different values.
  f.m_nNum = 0;
  // Front and back cover the same height, so their difference is a single trapezoid and needs no
  // point in between.
  if (t >= 0 && std::fabs(t - h1) < 0.001f) {
    f.Add(0, 0, qb1 - qf1);
    f.Add(h1, qb2 - qf2, 0);
  } else if (t < 0.001f) {
    f.Add(0, 0, qb1);
    f.Add(h1, qb2, 0);
  } else {
    // The back ordinate where the front resistance begins, interpolated linearly. With h1 = 5, t =
    // 2, qb1 = 0 and qb2 = 40 it is 40 * 3 / 5 = 24 at depth 3; a front ordinate of 10 then drops
    // the net load from 24 to 14 there. The branch counts on t being smaller than h1.
    const float qm = qb1 + (qb2 - qb1) * (h1 - t) / h1;
    f.Add(0, 0, qb1);
    f.Add(h1 - t, qm, qm - qf1);
    f.Add(h1, qb2 - qf2, 0);
  }
}

// Searches for the active thrust over h1, then finds the height at which it acts. The results are
// kept in the calculation because DrawLoadCaption draws the rupture wedge from them later. On
// failure it returns 0 with m_strError set and leaves the previously kept results as they were.
template <class C>
int CoulombPoints(C& self, CDTQ_Base* copy, float h1) {
  if (self.m_pFile) fprintf_stored(self.m_pFile, "  [土压力计算] 计算高度为 %.3f(m)处的库仑主动土压力\n", h1);
  self.m_bDiErPoLieMian = 0;
  self.m_TuYaLi.m_bQuXian1 = 1;
  // The counter is read before the search because success is recognised by its having changed, not
  // by the returned force alone.
  const long before = self.m_TuYaLi.m_nChengGong;
  float sita = 0, R = 0;
  const float delta = copy->m_fQiangBei_Delta * kPi / 180;
  // A height of a millimetre or less is not searched at all; the -1 leads straight into the
  // failure branch below.
  const float Ea = h1 > 0.001f ? self.m_TuYaLi.Js_TuYaLi1(copy, h1, 0, 0, 0, delta, sita, R) : -1.0f;
  if (self.m_TuYaLi.m_nChengGong == before || !std::isfinite(Ea) || Ea < 0) {
    self.m_strError = "土压力计算失败：破裂面与坡面线不相交，无法形成破裂楔体，本工况停止计算。";
    return 0;
  }
  // Takes the force and rupture angle found by the search, so it can only follow a successful one.
  const float Zy = self.m_TuYaLi.Get_FenBuLi(copy, h1, 0, 0, Ea, 0, sita);
  if (self.m_pFile) {
    fprintf_stored(self.m_pFile, "        第1破裂角： %.3f(度)\n", sita * 180 / kPi);
    fprintf_stored(self.m_pFile, "        Ea=%.3f Ex=%.3f Ey=%.3f(kN) 作用点高度 Zy=%.3f(m)\n", Ea, self.m_TuYaLi.m_fEx1,
                   self.m_TuYaLi.m_fEy1, Zy);
  }
  self.m_fEa = Ea, self.m_fEx = self.m_TuYaLi.m_fEx1, self.m_fEy = self.m_TuYaLi.m_fEy1, self.m_fZy = Zy, self.m_fSita1 = sita;
  self.m_fTuYaLiH = h1;
  return 1;
}

// ---------------------------------------------------------------- elastic supports

template <class C>
int Solve(C& self, const PileInput& in) {
  self.m_strError.Empty();
  CPile_ShuJu& d = self.m_PileShuJu;
  // Resetting the whole record keeps layers, anchors and section data of an earlier case from
  // leaking into this one. PeiJin and DrawNeiLi read the same record afterwards, so it must stay
  // as it is until they are done.
  d = CPile_ShuJu();
  d.m_nType = 0;
  d.m_fDepth = in.h1;
  d.m_fQRCD = in.embed;
  d.m_fZDBG = 0;
  d.m_nSurNum = 0;
  d.m_nStoreyNum = 0;
  d.m_FangPo.m_nNum = 0;
  d.m_fWaterOut = d.m_fWaterIn = -10000.0f;
  const int layers = std::clamp(in.layers, 1, CKHZ_PinwallZhuang::kMaxCeng);
  d.m_nSoilNum = layers;
  for (int i = 0; i < layers; ++i) {
    CSoil_Layer& L = d.m_Soil[i];
    // Thicknesses count from the pile top, so the first layer also takes the free height h1, and
    // the last is made 1000 thick so that the soil does not end above the toe. With h1 = 6 and
    // layers of 4 and 5 the record holds 10 and 1000; a single layer is simply 1000.
    L.m_fThick = in.thick[i] + (i == 0 ? in.h1 : 0.0f);
    if (i == layers - 1) L.m_fThick = 1000.0f;
    L.m_fGama = in.gama[i];
    L.m_fM = in.M[i], L.m_fCValue = in.C[i], L.m_fK = in.K[i];
  }
  d.m_nMethod = in.method;
  d.m_nCover = static_cast<int>(in.cover) - 10;
  // The pile-top anchor is the capping support: a spring at the top from the first stage on.
  if (in.anchors > CLiMian_ZQSNTShuJu::kMaxMao) {
    // The check has to come before the anchor loop, which has no bound of its own. The text names
    // 15 outright and does not follow a change of kMaxMao.
    self.m_strError = "锚索(杆)数量超过15道，无法计算。";
    return 0;
  }
  // A stiffness of 0.00001 or less counts as no pile-top anchor, and the stored stiffness is then
  // exactly zero.
  const bool cap = in.capK > 0.00001f;
  d.m_bCapBeam = cap ? 1 : 0;
  d.m_fCapStiff = cap ? in.capK : 0.0f;
  int n = 0;
  for (int i = 0; i < in.anchors; ++i) {
    CMaoGan& a = d.m_MaoGan[n++];
    a = CMaoGan{};
    a.m_fSpace = in.spacing;
    a.m_fDist = in.supports[i].m_fJianJu;
    a.m_fStiff = in.supports[i].m_fGangDu;
    a.m_fOverDig = 0.5f, a.m_fValue5 = 0;
    a.m_fPreForce = in.supports[i].m_fYuJiaLi;
  }
  d.m_nMaoNum = n;
  d.m_nBottom = std::clamp(in.toe, 0, 2);
  d.JIANJU = in.spacing;
  d.m_bRect = in.section != 0 ? 1 : 0;
  d.m_fRectB = in.b, d.m_fRectH = in.h;
  d.ZHIJING = in.d;
  d.m_nGrade = in.concrete;
  d.m_nMainGrade = in.bar, d.m_nStirGrade = in.stirrup;
  d.m_nStirSpace = static_cast<int>(in.stirrupSpace);
  d.m_bUniform = in.uniform;
  d.m_fTensionAngle = in.tensionAngle, d.m_fAreaRatio = in.ratio;

  // The solution object replaces the one before it, and PointNum, GetPoint, NodeAt and DrawNeiLi
  // all read from it. A failure further down leaves the new object in place, while too many
  // anchors leave the old one, so the return value must be checked before points are read.
  self.m_Hpz = std::make_unique<HPZ>();
  HPZ& h = *self.m_Hpz;
  if (!h.SetData(&d)) {
    self.m_strError = "桩的弹性支点法计算数据有误，无法计算。";
    return 0;
  }
  // The support library loads the retained side in the negative direction.
  h.press_num = self.m_nLoadNum;
  // The load table must be filled before Solve is called. Depths go over unchanged and only the
  // ordinates turn their sign: 30 becomes -30.
  for (int i = 0; i < self.m_nLoadNum; ++i) {
    h.press_depth[i] = self.m_fLoadZ[i];
    h.press_above[i] = -self.m_fLoadA[i];
    h.press_below[i] = -self.m_fLoadB[i];
  }
  h.normal_k = in.A, h.reverse_k = in.A1;
  h.elem_len = 0.5f;
  // The node count is tested as well, since a solve without nodes would leave nothing for the
  // design and the diagrams.
  if (!h.calculate_DTQ() || h.node_num <= 0) {
    self.m_strError = "桩的弹性支点法计算失败，无法得到桩身内力。";
    return 0;
  }
  // Above the slip surface the pile stands free of the soil.
  for (int i = 0; i < h.node_num; ++i) {
    // Stopping at the first deep node relies on the nodes running downward from the top. The 0.01
    // margin leaves a node lying on the slip surface with its reaction despite rounding.
    if (h.node[i].depth > in.h1 - 0.01f) break;
    h.node[i].react[0] = 0;
  }
  return 1;
}

// Gives zero when nothing has been solved, so loops over the points simply do not run.
template <class C>
int PointNum(const C& self) {
  return self.m_Hpz ? std::max(self.m_Hpz->node_num, 0) : 0;
}

// The index is not checked: a solution must exist and i must lie below PointNum.
template <class C>
PilePoint GetPoint(const C& self, int i) {
  const HPZ_NODE& nd = self.m_Hpz->node[i];
  PilePoint p;
  p.z = nd.depth;
  // The solution loads the retained side negatively, so its moment, shear, displacement
  // and reaction are read as they stand: a positive moment puts the back in tension and a
  // pile pushed toward the face moves by a negative displacement.
  p.M = (nd.m_above[0] + nd.m_below[0]) / 2;
  // Shear jumps at a support, so the side with the larger magnitude is taken with its sign: -80
  // above and 50 below give -80. The moment is averaged over the two sides instead.
  p.V = std::fabs(nd.q_above[0]) >= std::fabs(nd.q_below[0]) ? nd.q_above[0] : nd.q_below[0];
  p.disp = nd.disp[0];
  p.react = nd.react[0];
  return p;
}

template <class C>
int NodeAt(const C& self, float z) {
  // Nearest node by a linear search. The strict comparison keeps the earlier node on a tie, and
  // with no points the result is still 0, so the caller has to know that a solution exists.
  int best = 0;
  for (int i = 1; i < PointNum(self); ++i)
    if (std::fabs(self.m_Hpz->node[i].depth - z) < std::fabs(self.m_Hpz->node[best].depth - z)) best = i;
  return best;
}

template <class C>
void WriteMaxima(const C& self, FILE* fp, const char* dispLabel) {
  if (!fp) return;
  // The maxima start at zero, so a side that is never in tension is written as 0 at depth 0. Back
  // and face moments are followed separately by sign, not as one absolute maximum.
  float mb = 0, zb = 0, mf = 0, zf = 0, v = 0, zv = 0, u = 0;
  for (int i = 0; i < PointNum(self); ++i) {
    const PilePoint p = GetPoint(self, i);
    if (p.M > mb) mb = p.M, zb = p.z;
    if (-p.M > mf) mf = -p.M, zf = p.z;
    if (std::fabs(p.V) > v) v = std::fabs(p.V), zv = p.z;
    // The largest move is written as the anchors feel it, positive toward the face, and so
    // with the other sign from the table's column.
    if (std::fabs(p.disp) > std::fabs(u)) u = p.Stretch();
  }
  fprintf_stored(fp, "\t背侧——为挡土侧；面侧——为非挡土侧。\n");
  fprintf_stored(fp, "    背侧最大弯矩 = %.3f(kN-m) 距离桩顶 %.3f(m)\n", mb, zb);
  fprintf_stored(fp, "    面侧最大弯矩 = %.3f(kN-m) 距离桩顶 %.3f(m)\n", mf, zf);
  fprintf_stored(fp, "    最 大  剪 力 = %.3f(kN)   距离桩顶 %.3f(m)\n", v, zv);
  // The label itself is the format string and must hold exactly one floating-point conversion, for
  // u.
  fprintf_stored(fp, dispLabel, u);
}

// ---------------------------------------------------------------- bars

namespace {
// Over-limit messages of a design (slots 0 to 2 of a column, 0 and 1 of a beam) in red.
void RedMessages(FILE* fp, const int* flags, const char (*msg)[kColumnMsgLen], int n) {
  if (!fp) return;
  for (int k = 0; k < n; ++k)
    if (flags[k]) pilex::ScriptText(fp, msg[k], 255, 1.0f);
}
void RedBeamMessages(FILE* fp, const PJ_BEAM& b) {
  if (!fp) return;
  for (int k = 0; k < 2; ++k)
    if (b.m_bMsg[k]) pilex::ScriptText(fp, b.m_szMsg[k], 255, 1.0f);
}
}  // namespace

// Needs a finished Solve, for its nodes and for the pile record. A rectangular section is designed
// as a beam at each point, any other through the pile design objects of the code in force. Without
// an output file the designs still run but nothing is written.
template <class C>
int PeiJin(C& self, const PileInput& in, bool raiseSmallMoments) {
  FILE* fp = self.m_pFile;
  if (fp) fprintf_stored(fp, "\n(二) 桩身配筋计算\n\n");
  const int n = PointNum(self);
  const int space = static_cast<int>(in.stirrupSpace);
  if (in.section != 0) {
    PJ_BEAM beam;
    const int cover = static_cast<int>(in.cover);
    beam.Ini(in.concrete, in.bar, in.stirrup, 0, cover, cover, BEAM_ORDINARY, 1, 1);
    const float b = in.b * 1000, h = in.h * 1000;
    if (fp) {
      fprintf_stored(fp, "      点号    距顶距离    面侧纵筋    背侧纵筋      箍筋\n");
      fprintf_stored(fp, "                (m)       (mm2)        (mm2)        (mm2)\n");
    }
    for (int i = 0; i < n; ++i) {
      const PilePoint p = GetPoint(self, i);
      // From kN-m to N-mm and from kN to N, matching the section in mm. The sign is dropped here
      // and only decides later which face gets the tension bars.
      const float M = std::fabs(p.M) * 1e6f, V = std::fabs(p.V) * 1000;
      beam.set_value(M, V, 0, b, h, 1, 1.2f, 0, 2, 1.0f);
      beam.Bent_SJ();
      // Areas and messages of the bending design are read out now because the same object is
      // loaded again for shear; the messages left in it afterwards are those of the shear design.
      const float tension = beam.m_fAs, comp = beam.m_fAs1;
      CString bendMsg[2];
      for (int k = 0; k < 2; ++k)
        if (beam.m_bMsg[k]) bendMsg[k] = beam.m_szMsg[k];
      beam.set_value(M, V, 0, b, h, 1, 1.2f, 0, 2, 1.0f);
      beam.Sheer();
      // For example 0.8 mm2/mm at a spacing of 200 mm is written as 160 mm2.
      const float asv = std::fabs(beam.m_fAv) * space;  // the shear design writes Asv/s (mm2/mm) here
      // The small negative limit lets a zero moment count as tension at the back. The columns are
      // face first, then back, so the tension area goes into the second one.
      const bool backTension = p.M > -0.0001f;
      if (fp) {
        fprintf_stored(fp, "     %4d %10.3f %10.0f %10.0f %10.0f   \n", i + 1, p.z, backTension ? comp : tension,
                       backTension ? tension : comp, asv);
        for (const CString& t : bendMsg)
          if (!t.IsEmpty()) pilex::ScriptText(fp, t.GetString(), 255);
        RedBeamMessages(fp, beam);
      }
    }
    return 1;
  }
  const bool is2010 = G_guifan == 2010;
  PJ_PILE_2002 p2002;
  PJ_PILE_2010 p2010;
  PJ_PILE_FDC_2002 f2002;
  PJ_PILE_FDC_2010 f2010;
  // All four design objects are set up, and `used` picks the one whose results are read: by
  // uniform or separate bars, and by the code year, where anything but 2010 means the 2002 rules.
  Ini_HPZ_PJ_New(&self.m_PileShuJu, &p2002, &p2010, &f2002, &f2010, 0);
  PJ_COLUMN_OLD* used = in.uniform ? (is2010 ? static_cast<PJ_COLUMN_OLD*>(&p2010) : &p2002)
                                   : (is2010 ? static_cast<PJ_COLUMN_OLD*>(&f2010) : &f2002);
  if (fp) {
    if (in.uniform) {
      fprintf_stored(fp, "      点号    距顶距离\t全部纵筋      箍筋\n");
      fprintf_stored(fp, "                (m)       (mm2)         (mm2)\n");
    } else {
      fprintf_stored(fp, "      点号    距顶距离    面侧纵筋    背侧纵筋      箍筋\n");
      fprintf_stored(fp, "                (m)       (mm2)        (mm2)        (mm2)\n");
    }
  }
  for (int i = 0; i < n; ++i) {
    const PilePoint p = GetPoint(self, i);
    float M = std::fabs(p.M) * 1e6f;
    // M is in N-mm, so this floor is a millionth of a kN-m; it only keeps a vanishing moment near
    // the pile top from entering the design as zero. The optional floor below does the same at any
    // depth.
    if (p.z < 0.5f && M < 1) M = 1;
    if (raiseSmallMoments && M < 0.001f) M = 0.001f;
    CString msg;
    Cal_HPZ_PJ_New(&self.m_PileShuJu, &p2002, &p2010, &f2002, &f2010, M, 0, std::fabs(p.V) * 1000, msg, 0);
    if (!fp) continue;
    if (in.uniform) {
      fprintf_stored(fp, "     %4d %10.3f %10.0f %10.0f   \n", i + 1, p.z, used->As_all,
                     std::fabs(used->Asv_x) * space);
    } else {
      const float tension = used->As_x;
      const float comp = is2010 ? f2010.m_fAsX1 : f2002.m_fAsX1;
      const bool backTension = p.M > 0;
      fprintf_stored(fp, "     %4d %10.3f %10.0f %10.0f %10.0f   \n", i + 1, p.z, backTension ? comp : tension,
                     backTension ? tension : comp, std::fabs(used->Asv_y) * space);
    }
    RedMessages(fp, used->flags, used->msg, 3);
  }
  return 1;
}

// ---------------------------------------------------------------- diagrams

}  // namespace pilex::pilecalc

// Draws two pairs of curves over one common range, so that reaction and reference can be compared
// by eye. The reference goes first in its own colour without axes or titles, and the reaction with
// its labels is laid over it. z must run from the top down, as its ends set the vertical limits.
void VAV_Draw_TuFanLi(CBase_SGT* c, float x, float y, int n, const float* z, const float* r1, const float* r2,
                      const float* ref1, const float* ref2, const char* caption) {
  if (!c || n < 1) return;
  float lo = 0, hi = 0;
  for (int i = 0; i < n; ++i) {
    lo = std::min({lo, r1[i], r2[i], ref1[i], ref2[i]});
    hi = std::max({hi, r1[i], r2[i], ref1[i], ref2[i]});
  }
  float a, b;
  SymmetricRange(lo, hi, a, b);
  c->Push_ENV();
  c->SetCurColor(1);
  c->Draw_Curve2(x, y, n, z, ref1, ref2, z[n - 1], z[0], a, b, 5000, 3000, 10, 4, "", "", 0, 1, 1);
  c->Pop_ENV();
  c->Draw_Curve2(x, y, n, z, r1, r2, z[n - 1], z[0], a, b, 5000, 3000, 10, 4, "高度(m)", caption, 1, 1, 1);
}

namespace pilex::pilecalc {

// Draws the panels side by side at steps of 5000 and the rows at steps of 8000 downward. With
// fewer than two points only the caption appears. If refA is given, refB must be too, and both
// need a value for every drawn point.
template <class C>
int DrawNeiLi(C& self, int row, const char* caption, const float* refA, const float* refB) {
  CBase_SGT* c = self.m_pCanvas;
  if (!c) return 0;
  const int n = std::min(PointNum(self), 1000);
  const float y0 = -8000.0f * row;
  if (n > 1) {
    std::vector<float> z(n), m1(n), m2(n), v1(n), v2(n), u(n), r1(n), r2(n);
    const float dig = self.m_PileShuJu.m_fDepth;
    for (int i = 0; i < n; ++i) {
      const HPZ_NODE& nd = self.m_Hpz->node[i];
      z[i] = -nd.depth;
      m1[i] = nd.m_above[0], m2[i] = nd.m_below[0];
      v1[i] = nd.q_above[0], v2[i] = nd.q_below[0];
      u[i] = nd.disp[0];
      r1[i] = nd.react[0], r2[i] = nd.react_below[0];
      // Solve stored h1 as this depth. Zeroing the upper value there makes the reaction start with
      // a clean step at the slip surface instead of a slanted line.
      if (std::fabs(nd.depth - dig) < 0.01f) r1[i] = 0;
    }
    const char* titles[4] = {"弯矩(kN-m)", "剪力(kN)", "位移(mm)", "土反力(kPa)"};
    const std::vector<float>* a[4] = {&m1, &v1, &u, &r1};
    const std::vector<float>* b[4] = {&m2, &v2, &u, &r2};
    for (int k = 0; k < 4; ++k) {
      // The pile shows the passive pressure of the soil in front beside its reaction.
      if (k == 3 && refA) {
        VAV_Draw_TuFanLi(c, 15000, y0, n, z.data(), r1.data(), r2.data(), refA, refB, titles[k]);
        continue;
      }
      float lo = 0, hi = 0;
      for (int i = 0; i < n; ++i) {
        lo = std::min({lo, (*a[k])[i], (*b[k])[i]});
        hi = std::max({hi, (*a[k])[i], (*b[k])[i]});
      }
      float ya, yb;
      SymmetricRange(lo, hi, ya, yb);
      c->Draw_Curve2(5000.0f * k, y0, n, z.data(), a[k]->data(), b[k]->data(), z[n - 1], z[0], ya, yb, 5000, 3000,
                     10, 4, "高度(m)", titles[k], 1, 1, 1);
    }
  }
  Caption(c, y0, caption);
  return 1;
}

// Ends what NewCaseDrawing began: the canvas is closed, deleted and set to null, so later drawing
// calls of the case return without effect. Pointers to it kept elsewhere are invalid from here on.
template <class C>
void FinishCaseDrawing(C& self, const CString& title, const CString& file) {
  CBase_SGT* c = self.m_pCanvas;
  if (!c) return;
  c->Push_ENV();
  c->SetCurColor("3");
  c->SetCurStyle("HZ");
  c->Draw_Text(10000 - StoredBytes(title) * 0.6f * 600 / 2, 7000, 600, 0, title.GetString());
  c->Pop_ENV();
  // Only a plain file name is joined to the work folder, so the drawing cannot land outside it;
  // with an empty name or one holding a path, nothing is written.
  if (!file.IsEmpty() && paths::IsBareName(file.GetString())) c->Write_MemDxf_To_File((G_strWorkPath + file).GetString());
  c->Close();
  delete c;
  self.m_pCanvas = nullptr;
}

// The calculation owns its canvas, and one left over from an unfinished case is deleted first. The
// text style is added before the tables are written, so that they include it.
template <class C>
void NewCaseDrawing(C& self) {
  delete self.m_pCanvas;
  self.m_pCanvas = new CBase_SGT();
  self.m_pCanvas->New_MemDxf();
  self.m_pCanvas->Add_STyle("HZ", "txt", "hztxt", 0, 0.75f);
  self.m_pCanvas->Write_Tables();
}

// The earth-pressure cases' trial curves, drawn before the distribution.
template <class C>
void DrawTrialCurves(C& self, int code) {
  if (self.m_pCanvas && code != 0) pilex::Draw_TuYaLi_Curves(self.m_pCanvas, self.m_TuYaLi, false, 0);
}

// After the distribution: the thrust caption, or the rupture plane, force polygon and caption.
template <class C>
int DrawLoadCaption(C& self, CDTQ_Base* m, int code, const char* caption) {
  CBase_SGT* c = self.m_pCanvas;
  if (!c) return 0;
  if (code == 0) {
    Caption(c, 0, "桩身承受推力简图(kN/m2)");
    return 1;
  }
  // The pile back is vertical, so only a first rupture plane, from the slip surface.
  pilex::EarthFigure f;
  // These values come from CoulombPoints, which must have succeeded for this same case before the
  // caption is drawn.
  f.model = m, f.h = self.m_fTuYaLiH, f.sita = self.m_fSita1, f.E = self.m_fEa;
  f.delta = m->m_fQiangBei_Delta * kPi / 180, f.ze = self.m_fZy;
  return pilex::Draw_TuYaLi_Wedge(c, self.m_TuYaLi, false, 0, f, caption);
}

// The two pile calculations share these operations.
template void ThrustPoints(CKHZ_JiSuan_PinwallZhuang&, float, float, float, float, int, float, float);
template int CoulombPoints(CKHZ_JiSuan_PinwallZhuang&, CDTQ_Base*, float);
template int Solve(CKHZ_JiSuan_PinwallZhuang&, const PileInput&);
template int PointNum(const CKHZ_JiSuan_PinwallZhuang&);
template PilePoint GetPoint(const CKHZ_JiSuan_PinwallZhuang&, int);
template int NodeAt(const CKHZ_JiSuan_PinwallZhuang&, float);
template void WriteMaxima(const CKHZ_JiSuan_PinwallZhuang&, FILE*, const char*);
template int PeiJin(CKHZ_JiSuan_PinwallZhuang&, const PileInput&, bool);
template int DrawNeiLi(CKHZ_JiSuan_PinwallZhuang&, int, const char*, const float*, const float*);
template void FinishCaseDrawing(CKHZ_JiSuan_PinwallZhuang&, const CString&, const CString&);
template void NewCaseDrawing(CKHZ_JiSuan_PinwallZhuang&);
template void DrawTrialCurves(CKHZ_JiSuan_PinwallZhuang&, int);
template int DrawLoadCaption(CKHZ_JiSuan_PinwallZhuang&, CDTQ_Base*, int, const char*);
// The template bodies live in this source file, so each calculation needs its own full set of
// instantiations. A function added to the header needs a line in both sets, or its use elsewhere
// fails at link time.
template void ThrustPoints(CKHZ_JiSuan_ZhuangBan&, float, float, float, float, int, float, float);
template int CoulombPoints(CKHZ_JiSuan_ZhuangBan&, CDTQ_Base*, float);
template int Solve(CKHZ_JiSuan_ZhuangBan&, const PileInput&);
template int PointNum(const CKHZ_JiSuan_ZhuangBan&);
template PilePoint GetPoint(const CKHZ_JiSuan_ZhuangBan&, int);
template int NodeAt(const CKHZ_JiSuan_ZhuangBan&, float);
template void WriteMaxima(const CKHZ_JiSuan_ZhuangBan&, FILE*, const char*);
template int PeiJin(CKHZ_JiSuan_ZhuangBan&, const PileInput&, bool);
template int DrawNeiLi(CKHZ_JiSuan_ZhuangBan&, int, const char*, const float*, const float*);
template void FinishCaseDrawing(CKHZ_JiSuan_ZhuangBan&, const CString&, const CString&);
template void NewCaseDrawing(CKHZ_JiSuan_ZhuangBan&);
template void DrawTrialCurves(CKHZ_JiSuan_ZhuangBan&, int);
template int DrawLoadCaption(CKHZ_JiSuan_ZhuangBan&, CDTQ_Base*, int, const char*);

}  // namespace pilex::pilecalc

// ---------------------------------------------------------------- the pile's own diagram

int CKHZ_JiSuan_PinwallZhuang::Draw_TuYaLi_QuXian2_New(CBase_SGT* c, float x, float y, int passive) {
  if (!c) return 0;
  c->Push_ENV();
  const TYL_FENBU& f = FenBu();
  // Bounded by the size of the local z array and of the table, whatever count the table holds.
  const int n = std::clamp(f.m_nNum, 0, TYL_FENBU::kMax);
  if (n > 0) {
    float lo = 0, hi = 0;
    float z[TYL_FENBU::kMax];
    for (int i = 0; i < n; ++i) {
      z[i] = -f.m_fZ[i];
      lo = std::min({lo, f.m_fP_Shang[i], f.m_fP_Xia[i]});
      hi = std::max({hi, f.m_fP_Shang[i], f.m_fP_Xia[i]});
      // Passive values widen the range only downward, which suffices for negative ones because the
      // range is symmetric: -80 against a highest load of 50 gives -96 to 96.
      if (passive) lo = std::min({lo, m_fBeiDong_Shang[i], m_fBeiDong_Xia[i]});
    }
    float a, b;
    SymmetricRange(lo, hi, a, b);
    // Keeps the vertical axis from having no height when the table holds only a point at the top.
    const float zmax = std::min(z[n - 1], -0.001f);
    if (passive) {
      c->Push_ENV();
      c->Draw_Curve2(x + 6000, y, n, z, m_fBeiDong_Shang, m_fBeiDong_Xia, zmax, z[0], a, b, 5000, 3000, 10, 4, "", "",
                     0, 1, 1);
      c->Pop_ENV();
    }
    c->Draw_Curve2(x + 6000, y, n, z, f.m_fP_Shang, f.m_fP_Xia, zmax, z[0], a, b, 5000, 3000, 10, 4, "高度(m)",
                   "土压力", 1, 1, 1);
  }
  c->Pop_ENV();
  return 1;
}

// The trial curves go first, then the distribution, then the caption. Any code other than 0 also
// brings in the passive curve, so those arrays must be filled by then.
int CKHZ_JiSuan_PinwallZhuang::Draw_TuYaLi_Tu(CKHZ_PinwallZhuang* m, int code, const char* caption) {
  if (!m_pCanvas) return 0;
  pilex::pilecalc::DrawTrialCurves(*this, code);
  Draw_TuYaLi_QuXian2_New(m_pCanvas, 0, 0, code != 0);
  return pilex::pilecalc::DrawLoadCaption(*this, m, code, caption);
}

int CKHZ_JiSuan_ZhuangBan::Draw_TuYaLi_Tu(CKHZ_ZhuangBan* m, int code, const char* caption) {
  if (!m_pCanvas) return 0;
  pilex::pilecalc::DrawTrialCurves(*this, code);
  pilex::Draw_FenBu(m_pCanvas, 0, FenBu());
  return pilex::pilecalc::DrawLoadCaption(*this, m, code, caption);
}
