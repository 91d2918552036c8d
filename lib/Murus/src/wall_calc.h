// Small pieces the wall-type calculations share: report lines, the process-wide
// edition, water-force sums and the seismic coefficient of a wall.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "drawkit3d/base_sgt.h"
#include "drawkit3d/globals.h"
#include "drawkit3d/messages.h"
#include "drawkit3d/rtf.h"
#include "drawkit3d/varscript.h"
#include "drawkit3d/textfile.h"
#include "murus/dtq_base.h"
#include "murus/jisuan.h"
#include "murus/sketch.h"
#include "murus/wall_output.h"
#include "mfc/encoding.h"

namespace murus::calc {
constexpr float kPi = 3.1415927f;
using ShuiLi = CDTQ_JiSuan::ShuiLi;

inline void Line(FILE* fp, const char* fmt, auto... a) {
  if (fp) fprintf_stored(fp, fmt, a...);
}

// A verdict of the sliding check. The semi-gravity wall's report document takes of that check only a
// factor that fails or cannot be formed (failure), set apart in its red mark-up; its other verdicts
// stay in the book alone. The other walls' documents take every verdict line.
void SlideLine(CDTQ_JiSuan& j, const CDTQ_Base& m, FILE* f, bool ok, bool failure, const char* fmt, ...)
    __attribute__((format(printf, 6, 7)));

// A red line of the sliding check that the report shows in its own mark-up, red from the mark
// to the tilde, set apart by blank lines.
inline void MarkedFailure(CDTQ_JiSuan& j, FILE* f, const char* fmt, ...) __attribute__((format(printf, 3, 4)));
inline void MarkedFailure(CDTQ_JiSuan& j, FILE* f, const char* fmt, ...) {
  va_list ap;
  va_start(ap, fmt);
  std::vsnprintf(j.m_szLine, sizeof j.m_szLine, fmt, ap);
  va_end(ap);
  if (!f) return;
  j.VarnothScript_Text(f, j.m_szLine, 255ul, 1.0f, 1);
  if (!j.m_pRTF) return;
  const char* words = j.m_szLine;
  while (*words == ' ') ++words;
  j.m_pRTF->InsertText("\n    \x01" "06%s~\n\n", words);
}

inline float Safe(float d) { return std::fabs(d) < 0.00001f ? 0.00001f : d; }

// A group without force has no point of action.
inline void Tidy(ShuiLi& w) {
  if (std::fabs(w[kPx]) < 0.00001f && std::fabs(w[kPy]) < 0.00001f) w[kXp] = w[kYp] = 0;
}

// Moment of water forces about (xr, yr), positive where it holds the wall up
// (X pushes toward the fill, Y lifts).
inline float WaterMoment(std::initializer_list<const ShuiLi*> g, float xr, float yr) {
  float M = 0;
  for (const ShuiLi* w : g) M += ((*w)[kYp] - yr) * (*w)[kPx] - ((*w)[kXp] - xr) * (*w)[kPy];
  return M;
}

// The same split by sense, each part of each force on its own side: uplift and
// a push toward the face overturn, weight behind the point and a push toward
// the fill resist.
inline void WaterMoments(std::initializer_list<const ShuiLi*> g, float xr, float yr, float& Mr, float& Mo) {
  Mr = Mo = 0;
  for (const ShuiLi* w : g)
    for (const float v : {((*w)[kYp] - yr) * (*w)[kPx], -((*w)[kXp] - xr) * (*w)[kPy]}) (v > 0 ? Mr : Mo) += std::fabs(v);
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
  Line(fp, "      墙面坡侧:   %10.2f %10.2f %10.2f %10.2f \n", f[kPx], f[kPy], f[kXp], f[kYp]);
  Line(fp, "      墙背坡侧:   %10.2f %10.2f %10.2f %10.2f \n", b[kPx], b[kPy], b[kXp], b[kYp]);
  if (base) Line(fp, "      %s:   %10.2f %10.2f %10.2f %10.2f \n", baseName, (*base)[kPx], (*base)[kPy], (*base)[kXp], (*base)[kYp]);
  if (top) Line(fp, "      墙 顶 面:   %10.2f %10.2f %10.2f %10.2f \n", (*top)[kPx], (*top)[kPy], (*top)[kXp], (*top)[kYp]);
}

// Horizontal seismic force Ci·Cz·Kh·Ψi·G·(adjustment factor), in that order, on a wall part of
// weight G whose centroid lies at yc (below the top) of a wall Hw high standing Ht above its
// foundation base. terms, when given, receives Ci, Cz, Kn and Ψi for a trace of the force.
// bySwitch: the item's highway seismic switch alone chooses those rules (the item sets it from its
// standard); otherwise they apply only under the highway standard.
inline float SeismicForce(const CDTQ_Base& m, float Hw, float Ht, float yc, float G, float* terms = nullptr,
                          bool bySwitch = false) {
  const CDiZhenPara& d = m.m_DiZhen;
  const float Ci = m.m_nBiaoZhun == BZ_GONGLU ? d.ZhongYao_GL(m.m_nGongLuDengJi) : d.m_fZhongYao;
  const float Cz = m.m_nBiaoZhun == BZ_TIELU ? d.Cz_TL(m.m_nDiJiTuLeiXing) : d.m_fCz;
  float Kh = d.GetKh(), psi = 1;
  if ((bySwitch || m.m_nBiaoZhun == BZ_GONGLU) && d.m_bGongLu2013) {
    // The highway seismic code distributes over the wall alone, with its design acceleration.
    const float hi = Hw + yc;
    Kh = d.m_fJSD;
    psi = hi < 0.00001f ? 1.0f : d.Get_FenBuXiShu(hi, Hw, 0, -1);
  } else {
    psi = d.Get_FenBuXiShu(Ht + yc, Ht, 0, -1);
  }
  if (terms) terms[0] = Ci, terms[1] = Cz, terms[2] = Kh, terms[3] = psi;
  return Ci * Cz * Kh * psi * G * m.m_fDiZhenTiaoZheng;
}

// Sliding resistance of a base of width B with the model's shear key, under N with the
// moment M about the toe: the friction behind the key's front and the key's passive force
// (the base pressures already hold every vertical force). 0 when no base pressure forms;
// acts is false when the pressure ends short of the key, which then does nothing.
// eqR, when given, receives the resistance the highway's sliding equation takes from the key
// (0.55 of the friction behind its front, 0.3 of its passive force).
inline int KeyOnBase(CDTQ_JiSuan& j, FILE* fp, const CDTQ_Base& m, float N, float M, float B, float mu,
                     float phiDeg, float& R, bool& acts, float* eqR = nullptr) {
  R = 0, acts = false;
  if (eqR) *eqR = 0;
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
  if (eqR) *eqR = (sh + sk) * 0.55f * L1 * mu + 0.3f * m.m_fTuSun_HT * sp;
  return 1;
}

// The key a base needs to hold its case (kept in the case's design record): none when the
// base already holds without it; else the key the design finds for the normal force N and
// the moment M about the toe (kN/m, kN·m/m) on a base B wide under the thrust Ex, the water's
// push SX toward the fill and the seismic force E. 0 when no key can be found.
inline int DesignKey(CDTQ_JiSuan& j, FILE* fp, CDTQ_Base& m, bool heldWithout, float N, float M, float B, float Ex,
                     float SX, float E) {
  Line(fp, "    凸榫设计结果：\n");
  CTuSunDesign& d = j.m_TuSun[std::clamp(j.m_nCurGK, 0, CDTQ_JiSuan::kMaxGK - 1)];
  if (heldWithout) {
    Line(fp, "    无凸榫时滑动稳定性验算已经满足要求，不需设置凸榫。\n");
    d.SetState(0, 0, 0, 0, 0);
    return 1;
  }
  j.m_fQiangDi_B = B, j.m_fEx = Ex, j.m_fEx_XiaQiang = 0, j.m_fShui_Px = SX, j.m_fDiZhen_Px = E;
  float BT1, BT, HT;
  const int state = j.DesignTuSun(&m, BT1, BT, HT, fp, N, M);
  // Only a key that was designed is tied to the base it was designed for.
  d.SetState(state, BT1, BT, HT, state == 1 ? 0.0f : B);
  return state != 1;
}

// Closes the text book written to the work folder as txt and turns it into the item's RTF
// book, the one its result list names; 0 when that book could not be written.
// A book's text file, through the converting stream every book writer uses, so
// its lines share one encoding however they are printed; nullptr when it cannot be made.
inline FILE* OpenBook(const CString& txt) {
  FILE* fp = open_file_no_comment(G_strWorkPath + txt, "wt");
  if (fp) --JS_OpenFileNum;  // CloseBook closes it
  return fp;
}

inline int CloseBook(FILE*& fp, const CDTQ_Base& m, const CString& txt) {
  if (!fp) return 1;
  std::fclose(fp), fp = nullptr;
  // The key design's book stays the text it was written as.
  if (txt == "TuSunDesign.dat") return 1;
  const CString rtf = m.m_strResultRtf[0];
  if (!Murus_IsPlainStem(rtf) || !Murus_IsPlainStem(txt)) return 1;
  CRTF book;
  const std::string path = std::string(G_strWorkPath.GetString()) + rtf.GetString();
  const int ok = book.Open(path.c_str()) && book.TransInTextFile((G_strWorkPath + txt).GetString()) && book.Close();
  if (!ok) tell_error(1, ("计算书" + path + "无法写出。").c_str());
  return ok;
}

// Closes the text pages written to the work folder as txt and appends them to a report the
// caller holds open, after what it has written there; the text file goes. 0 when they could not
// be taken in.
inline int AppendBook(FILE*& fp, CRTF& report, const CString& txt) {
  if (!fp) return 1;
  std::fclose(fp), fp = nullptr;
  const std::string path = std::string(G_strWorkPath.GetString()) + txt.GetString();
  const int ok = report.TransInTextFile(path.c_str());
  std::remove(path.c_str());
  if (!ok) tell_error(1, ("计算书" + path + "无法写出。").c_str());
  return ok;
}

// The thrust's figures of a case in row 0 of its drawing (1 m = 1000 units), in the order a
// reader of the file meets them: under Coulomb the trial curve of the plane that governs, the
// pressure on the back, the wedge with its planes and the force polygon of the solution; under
// Rankine the pressure on the back and on the wall, its origin rankineX across (below 0: where
// it brings the toe to 10000). The engines' records are read, never changed. caseResultant: the wall under Rankine is labelled
// with the case's resultant (its items and elastic surcharges counted), not the engine's.
inline void DrawThrustFigures(CDTQ_JiSuan& j, CBase_SGT& c, CDTQ_Base* m, float H, float rankineX = -1,
                              float rowY = 0, bool caseResultant = false) {
  const float x0 = 0, y0 = rowY;
  int n = 0;
  float z[TYL_FENBU::kMax], pa[TYL_FENBU::kMax], pb[TYL_FENBU::kMax];
  j.FengBu_TuYaLi(0, n, z, pa, pb, 0, H, m);
  n = std::clamp(n, 0, static_cast<int>(TYL_FENBU::kMax));
  float x[40], y[40];
  const int np = std::clamp(m->GetQiangJiaoDian(x, y), 0, 40);
  if (np < 2) return;
  // The surcharge of a cantilever or pile wall by the elastic method has its own curve beside the
  // wedge's under Coulomb.
  const TYL_FENBU& q = j.m_TuYaLi.m_TYL_CZTXF[0];
  const bool surcharge = j.m_nTuYaLiFangFa == 0 && (m->m_nType == DTQ_XUANBI || m->m_nType == DTQ_ZHUANGBAN) &&
                         m->IsChaoZaiTanXingFa() && m->HaveChaoZai() && q.m_nNum > 0;
  const int nq = surcharge ? std::min(q.m_nNum, static_cast<int>(TYL_FENBU::kMax)) : 0;
  auto distribution = [&] {
    Draw_TuYaLi_QuXian2(&c, x0, y0, n, z, pa, pb, nq, surcharge ? q.m_fZ : nullptr, surcharge ? q.m_fP_Shang : nullptr,
                        surcharge ? q.m_fP_Xia : nullptr);
  };
  if (j.m_nTuYaLiFangFa != 0) {
    distribution();
    const CMurusTuYaLi_LangKen& r = j.m_TuYaLi_LangKen;
    const float toe = np > 6 ? x[6] : 0;
    Draw_TuYaLi_LangKen(m, &c, rankineX >= 0 ? x0 + rankineX : x0 + 10000 - 1000 * toe, y0,
                        caseResultant ? j.m_fEa : r.m_fEa, caseResultant ? j.m_fZy : r.m_fZy,
                        std::max(0.0f, r.m_fJXQB_X - x[1]), H, &j, 0, 0, nullptr);
    return;
  }
  const float t = std::tan(j.m_fAlfa);
  if (!j.m_bDiErPoLieMian) {
    const CMurusTuYaLi& e = j.m_TuYaLi;
    const int q = std::clamp(e.m_nQuXian1 + 1, 0, 100);
    Draw_TuYaLi_QuXian1(&c, x0, y0, q, e.m_fQX1_Sita, e.m_fQX1_Ea, e.m_fQX1_Ex, e.m_fQX1_Ey, 0);
    distribution();
    Draw_PoLieMian(x0 + 11000, y0 + 3000, 2000, m, H, 0, t, j.m_fAlfa, e.m_fSita1, e.m_fEa1, j.m_fDelta,
                   e.m_TYL_FenBu.m_fZy, &c);
    Draw_LiDuoBianXing(x0 + 17000, y0 + 3000, 3000, std::clamp(e.m_nLiShu1, 0, 10), e.m_fLi1, e.m_fLiJiao1, &c, 0);
  } else {
    const CMurusTuYaLi& e = j.m_TuYaLi2;
    const int q = std::clamp(e.m_nQuXian2, 0, 100);
    Draw_TuYaLi_QuXian1(&c, x0, y0, q, e.m_fQX2_Alfa, e.m_fQX2_Ea, e.m_fQX2_Ex, e.m_fQX2_Ey, 1);
    distribution();
    Draw_PoLieMian(x0 + 11000, y0 + 3000, 2000, m, H, 0, t, e.m_fAlfa2, e.m_fSita2, e.m_fEa2,
                   m->m_fTianTu_Fai * kPi / 180, e.m_TYL_FenBu.m_fZy, &c);
    Draw_LiDuoBianXing(x0 + 17000, y0 + 3000, 3000, std::clamp(e.m_nLiShu2, 0, 10), e.m_fLi2, e.m_fLiJiao2, &c, 0);
  }
}

// A text of a case drawing in style "HZ", centred on x 10000 by the width of its stored bytes, two
// to a Chinese character.
inline void DrawCaseText(CBase_SGT& c, float y, float h, const char* colour, const char* t) {
  c.Push_ENV();
  c.SetCurStyle("HZ");
  const float w = static_cast<float>(enc::Utf8ToGbk(t).size()) * 0.6f * h;
  c.SetCurColor(colour);
  c.Draw_Text(10000 - w / 2, y, h, 0, t);
  c.Pop_ENV();
}

// A row's title of a case drawing: 400 high in colour "2", centred on x 10000 1200 below the row's
// origin y0, and underlined in the same colour from x 5000 to 15000 200 lower.
inline void DrawRowTitle(CBase_SGT& c, float y0, const char* t) {
  c.Push_ENV();
  c.SetCurStyle("HZ");
  const float w = static_cast<float>(enc::Utf8ToGbk(t).size()) * 0.6f * 400;
  c.SetCurColor("2");
  c.Draw_Text(10000 - w / 2, y0 - 1200, 400, 0, t);
  c.Draw_Line(5000, y0 - 1400, 15000, y0 - 1400, 1.0f);
  c.Pop_ENV();
}

// The drawing of one case: its caption, then what draw puts under it, written whole to the work
// folder as "<stem><pattern with the case number>"; nothing without a plain stem. captionLast: the
// caption follows the figures in the file, as a wall that draws its case before captioning it stores it.
inline int WriteCaseFrame(CDTQ_JiSuan& j, CDTQ_Base* m, const char* pattern, int number, const char* name,
                          const std::function<void(CBase_SGT&)>& draw, bool captionLast = false) {
  const std::string stem = m->m_strBaseName.GetString();
  // A key design alone draws nothing, but the report pass after a sizing draws as always. A wall
  // on piles has no base to slide on and no key: the switch leaves its run as it is.
  if (j.m_bTuSunSheJi && m->m_nJiSuanMuBiao != 1 && m->m_nType != DTQ_ZHUANGBAN) return 0;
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
  if (!captionLast) DrawCaseText(c, 7000, 600, "3", caption);
  if (draw) draw(c);
  if (captionLast) DrawCaseText(c, 7000, 600, "3", caption);
  return Murus_WriteDrawing(c, std::string(G_strWorkPath.GetString()) + file);
}

// The resultant E of a pressure polyline over depths ly (values la just above and lb just below
// each depth) and its depth Z measured like y1, the polyline's first depth.
inline void PolylineResultant(const std::vector<float>& ly, const std::vector<float>& la, const std::vector<float>& lb,
                              float y1, float& E, float& Z) {
  float M = 0;
  for (size_t k = 0; k + 1 < ly.size(); ++k) {
    const float a = lb[k], c = la[k + 1], d = ly[k + 1] - ly[k];
    const float dE = (a + c) * d / 2;
    const float z = std::fabs(a + c) > 1e-6f ? (2 * c + a) / (3 * (a + c)) * d : 0;
    E += dE, M += (z + ly[k] - y1) * dE;
  }
  Z = std::fabs(E) > 1e-6f ? y1 + M / E : y1;
}

}  // namespace murus::calc
