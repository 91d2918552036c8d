// Small pieces the wall-type calculations share: report lines, the process-wide
// edition, water-force sums and the seismic coefficient of a wall.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <initializer_list>
#include <string>
#include <vector>

#include "drawkit3d/base_sgt.h"
#include "drawkit3d/globals.h"
#include "drawkit3d/varscript.h"
#include "drawkit3d/textfile.h"
#include "murus/dtq_base.h"
#include "murus/jisuan.h"

namespace murus::calc {
constexpr float kPi = 3.1415927f;
using ShuiLi = CDTQ_JiSuan::ShuiLi;

inline void Line(FILE* fp, const char* fmt, auto... a) {
  if (fp) fprintf_stored(fp, fmt, a...);
}

// The edition is process-wide; a run must hand it back as it found it.
struct KeepGuiFan {
  int saved = G_guifan;
  ~KeepGuiFan() { G_guifan = saved; }
};

inline float Safe(float d) { return std::fabs(d) < 0.00001f ? 0.00001f : d; }

// A group without force has no point of action.
inline void Tidy(ShuiLi& w) {
  if (std::fabs(w.Px) < 0.00001f && std::fabs(w.Py) < 0.00001f) w.Xp = w.Yp = 0;
}

// Moment of water forces about (xr, yr), positive where it holds the wall up
// (X pushes toward the fill, Y lifts).
inline float WaterMoment(std::initializer_list<const ShuiLi*> g, float xr, float yr) {
  float M = 0;
  for (const ShuiLi* w : g) M += (w->Yp - yr) * w->Px - (w->Xp - xr) * w->Py;
  return M;
}

// The same split by sense, each part of each force on its own side: uplift and
// a push toward the face overturn, weight behind the point and a push toward
// the fill resist.
inline void WaterMoments(std::initializer_list<const ShuiLi*> g, float xr, float yr, float& Mr, float& Mo) {
  Mr = Mo = 0;
  for (const ShuiLi* w : g)
    for (const float v : {(w->Yp - yr) * w->Px, -(w->Xp - xr) * w->Py}) (v > 0 ? Mr : Mo) += std::fabs(v);
}

// The added forces of combination k at or above level h, as a check counts them
// (kN/m, X toward the face, Y downward; moments in kN·m/m about the point asked for).
// The railway and highway codes take a passive force in front (Ep) apart from the rest,
// as a resistance; the other standards add it to the rest.
struct AddedForces {
  float X = 0, Y = 0, Epx = 0, Epy = 0;  // sliding: driving and passive parts
  float Xa = 0, Ya = 0;                  // all forces together: base pressure and sections
  float Xd = 0, Yd = 0;                  // design values with the combination's partial factors
  float Mo = 0, Mr = 0, Mod = 0, Mrd = 0;
};

inline AddedForces GetAddedForces(CDTQ_Base& m, int k, float x0, float y0, float h = -1.0e7f) {
  AddedForces a;
  m.GetFuJiaLi_HuaYi(k, a.Xa, a.Ya, h);
  if (m.m_nBiaoZhun == BZ_TIELU || m.m_nBiaoZhun == BZ_GONGLU) {
    m.Get_FuJiaLi_XY(k, a.X, a.Y, h);
    m.Get_Ep_XY(k, a.Epx, a.Epy, h);
  } else {
    a.X = a.Xa, a.Y = a.Ya;
  }
  m.GetFuJiaLi_HuaYi_SheJi(k, a.Xd, a.Yd, h);
  m.GetFuJiaLi_QingFu(k, x0, y0, a.Mo, a.Mr, h);
  m.GetFuJiaLi_QingFu_SheJi(k, x0, y0, a.Mod, a.Mrd, h);
  return a;
}

// Sliding force T and resistance R on a level plane of friction mu with the added forces;
// a passive force in front resists only as far as R stays positive. inPressure: the
// vertical parts are already in the base pressure that R was taken from.
inline void SlideWithAdded(const AddedForces& a, float mu, float& T, float& R, bool inPressure = false) {
  T += a.X;
  if (!inPressure) R += (a.Y + a.Epy) * mu;
  R = std::max(0.0f, R);
  R = std::max(0.0f, R - a.Epx);
}

// Fill unit weights, averaged over a depth from the wall top when the fill is layered.
inline void FillGama(const CDTQ_Base& m, float depth, float& g, float& gf) {
  g = m.m_fTianTu_Gama, gf = m.m_fTianTu_GamaF;
  const int n = std::clamp(m.m_nTuCengNum, 0, static_cast<int>(CDTQ_Base::kMaxTuCeng));
  if (!m.m_bFenCengTianTu || n < 1 || depth <= 0.00001f) return;
  float z = 0, sg = 0, sgf = 0;
  for (int i = 0; i < n && z < depth; ++i) {
    const float t = std::clamp(m.m_TuCeng[i].m_fHou + (i == n - 1 ? 1000.0f : 0.0f), 0.0f, depth - z);
    sg += t * m.m_TuCeng[i].m_fGama, sgf += t * m.m_TuCeng[i].m_fGamaF, z += t;
  }
  if (z > 0.00001f) g = sg / z, gf = sgf / z;
}

inline void WaterTable(FILE* fp, const ShuiLi& f, const ShuiLi& b, const ShuiLi* base, const char* baseName,
                       const ShuiLi* top) {
  Line(fp, "    地下水作用力及合力作用点坐标(相对于墙面坡上角点)\n");
  Line(fp, "                  X分力(kN)     Y分力(kN)     Xc(m)     Yc(m)\n");
  Line(fp, "      墙面坡侧:   %10.2f %10.2f %10.2f %10.2f \n", f.Px, f.Py, f.Xp, f.Yp);
  Line(fp, "      墙背坡侧:   %10.2f %10.2f %10.2f %10.2f \n", b.Px, b.Py, b.Xp, b.Yp);
  if (base) Line(fp, "      %s:   %10.2f %10.2f %10.2f %10.2f \n", baseName, base->Px, base->Py, base->Xp, base->Yp);
  if (top) Line(fp, "      墙 顶 面:   %10.2f %10.2f %10.2f %10.2f \n", top->Px, top->Py, top->Xp, top->Yp);
}

// Horizontal seismic force per unit weight of a wall part whose centroid lies at
// yc (below the top) of a wall Hw high standing Ht above its foundation base.
inline float SeismicFactor(const CDTQ_Base& m, float Hw, float Ht, float yc) {
  const CDiZhenPara& d = m.m_DiZhen;
  const float Ci = m.m_nBiaoZhun == BZ_GONGLU ? d.ZhongYao_GL(m.m_nGongLuDengJi) : d.m_fZhongYao;
  const float Cz = m.m_nBiaoZhun == BZ_TIELU ? d.Cz_TL(m.m_nDiJiTuLeiXing) : d.m_fCz;
  float Kh = d.GetKh(), psi = 1;
  if (m.m_nBiaoZhun == BZ_GONGLU && d.m_bGongLu2013) {
    // The highway seismic code distributes over the wall alone, with its design acceleration.
    const float hi = Hw + yc;
    Kh = d.m_fJSD;
    psi = hi < 0.00001f ? 1.0f : d.Get_FenBuXiShu(hi, Hw, 0, -1);
  } else {
    psi = d.Get_FenBuXiShu(Ht + yc, Ht, 0, -1);
  }
  return Ci * Cz * Kh * psi * m.m_fDiZhenTiaoZheng;
}

// Sliding resistance of a base of width B with the model's shear key, under N with the
// moment M about the toe: the friction behind the key's front and the key's passive force
// (the base pressures already hold every vertical force). 0 when no base pressure forms;
// acts is false when the pressure ends short of the key, which then does nothing.
inline int KeyOnBase(CDTQ_JiSuan& j, FILE* fp, const CDTQ_Base& m, float N, float M, float B, float mu,
                     float phiDeg, float& R, bool& acts) {
  R = 0, acts = false;
  if (!(N > 0)) return 0;
  Line(fp, "    基础底面合力作用点距离墙趾点的距离 Zn = %.3f(m)\n", M / N);
  const float BT1 = m.m_fTuSun_BT1, e = B / 2 - M / N;
  float st, sh, sk, L1, L2;
  if (!j.Get_JiDi_sigma123(N, M, B, BT1, st, sh, sk, L1, L2)) return 0;
  if (std::fabs(sk) < 0.00001f && e > 0) {
    Line(fp, "    因为基底应力重分布之后，其分布范围完全在凸榫左侧，凸榫不起作用。\n");
    Line(fp, "    按无凸榫情况计算抗滑移。\n");
    j.m_bTuSunQiangDu_OK = 1;
    return 1;
  }
  acts = true;
  // Passive resistance of the soil in front of the key, on the mean base pressure over its front.
  const float k = std::tan(kPi / 4 + phiDeg * kPi / 180 / 2);
  const float f = std::fabs(st) < 0.00001f && sk > 0 ? L2 / Safe(BT1) : 1.0f;
  const float sp = (st + sk) / 2 * f * k * k * m.m_fTuSun_Kp;
  Line(fp, "    基础底压应力: 墙趾=%.3f  凸榫前沿=%.3f 墙踵=%.3f(kPa)\n", st, sk, sh);
  Line(fp, "    凸榫前沿被动土压应力=%.3f(kPa)\n", sp);
  j.YanSuan_TuSun_QiangDu(fp, sp, m.m_fTuSun_HT, m.m_fTuSun_BT, m.m_fTuSun_LaYingLi, m.m_fTuSun_JianYingLi);
  R = (sh + sk) / 2 * L1 * mu + m.m_fTuSun_HT * sp;
  return 1;
}

// The drawing of one case: its caption and, in row 0, the thrust's pressure on the back
// over depth (1 m = 1000 units, the largest ordinate 3000 units), written whole to the
// work folder as "<stem><pattern with the case number>"; nothing without a plain stem.
inline int WriteCaseDrawing(CDTQ_JiSuan& j, CDTQ_Base* m, float H, const char* pattern, int number, const char* name,
                            const char* title) {
  const std::string stem = m->m_strBaseName.GetString();
  if (stem.empty() || stem.find_first_of("/\\:") != std::string::npos || stem.find("..") != std::string::npos) return 0;
  char file[300];
  std::snprintf(file, sizeof file, pattern, stem.c_str(), number);
  if (!VarnothScript_IsSafeDxfName(file)) return 0;
  CBase_SGT c;
  c.New_MemDxf();
  c.Add_STyle("HZ", "txt", "hztxt", 0, 0.75f);
  c.Write_Tables();
  char caption[300];
  std::snprintf(caption, sizeof caption, "第 %d 种情况: %s", number, name);
  auto text = [&](float y, float h, const char* colour, const char* t) {
    c.Push_ENV();
    c.SetCurStyle("HZ");
    const float w = static_cast<float>(std::string(t).size()) * 0.6f * h;
    c.SetCurColor(colour);
    c.Draw_Text(10000 - w / 2, y, h, 0, t);
    c.Pop_ENV();
  };
  text(7000, 600, "3", caption);
  int n = 0;
  float z[TYL_FENBU::kMax], pa[TYL_FENBU::kMax], pb[TYL_FENBU::kMax];
  j.FengBu_TuYaLi(0, n, z, pa, pb, 0, H, m);
  n = std::clamp(n, 0, static_cast<int>(TYL_FENBU::kMax));
  float top = 0;
  for (int i = 0; i < n; ++i) top = std::max({top, std::fabs(pa[i]), std::fabs(pb[i])});
  const float k = top > 0.00001f ? 3000 / top : 0;
  // Depth downward from the row's origin, pressure to the left of the back line.
  c.Draw_Line(5000, 0, 5000, -1000 * H);
  std::vector<float> xs, ys;
  for (int i = 0; i < n; ++i) {
    xs.push_back(5000 - k * pa[i]), ys.push_back(-1000 * z[i]);
    xs.push_back(5000 - k * pb[i]), ys.push_back(-1000 * z[i]);
  }
  if (xs.size() > 1) c.Draw_Lines(static_cast<int>(xs.size()), xs.data(), ys.data());
  text(-1000 * H - 1200, 400, "2", title);
  c.Draw_Line(5000, -1000 * H - 1400, 15000, -1000 * H - 1400, 1.0f);
  const std::string path = std::string(G_strWorkPath.GetString()) + file, tmp = path + ".tmp";
  const bool written = c.Write_MemDxf_To_File(tmp.c_str());
  c.Close();
  if (!written) {
    std::remove(tmp.c_str());
    return 0;
  }
  return std::rename(tmp.c_str(), path.c_str()) == 0;
}
}  // namespace murus::calc
