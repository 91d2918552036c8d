// Reinforcement of the anchored walls' column: the sections at every point of a combination,
// the envelope over the combinations and the final areas, and the plates' final result.
#include <algorithm>
#include <cmath>
#include <span>
#include <vector>

#include "calcore/BeamFrontEnd.h"
#include "drawkit3d/globals.h"
#include "drawkit3d/messages.h"
#include "drawkit3d/rtf.h"
#include "murus/jpjs_paizhuang.h"
#include "rebarc/PileGlue.h"

namespace {
// Designs the column's bars for each point of a combination and reduces the results to one largest
// area per bar group. PeiJin_JiSuan reads the current slot's design and characteristic force
// tables and writes the areas back into the design rows. JiSuan_PeiJin_BaoLuo then merges the
// design tables of the combinations into an envelope on a common set of points.
// Out_Result_PeiJin_BaoLuo runs that merge itself, prints it, stores the maxima in the item's
// column and frees the tables, so every combination must be designed before it is called.
constexpr float kTol = 0.00001f;
constexpr float kRhoMax = 0.025f;

// Design forces of one point: face-side and back-side moment magnitudes, the signed shear of
// the larger magnitude, and the characteristic moment magnitude for the crack width.
struct PointForces {
  float Mf, Mb, V, Mk;
};

// d is the design row and k the characteristic row of the same point. The shear keeps its sign:
// fVMin = -120 with fVMax = 80 gives -120, while equal magnitudes give fVMax.
PointForces ForcesAt(const CJP_NeiLiDian& d, const CJP_NeiLiDian& k) {
  const float V = std::fabs(d.fVMin) > std::fabs(d.fVMax) ? d.fVMin : d.fVMax;
  return {std::fabs(d.fMMax), std::fabs(d.fMMin), V, std::max(std::fabs(k.fMMax), std::fabs(k.fMMin))};
}

// fmt must hold exactly one %s, which numeral fills. rtf is used unchecked, so callers test it
// first.
void Chapter(CRTF* rtf, const char* fmt, const std::string& numeral) {
  rtf->Push_ENV(), rtf->SetCurZiTi(1), rtf->SetCurZiGao(25);
  rtf->InsertText(fmt, numeral.c_str());
  rtf->Pop_ENV();
}
}  // namespace

// Rectangular sections go through the column or beam calculators, round ones through the pile
// calculators. Returns 0 when a force table or the item is missing; a null m_pRTF only suppresses
// the printing, the areas are still stored.
int CJPDTQ_JiSuan_MaoGan::PeiJin_JiSuan(CJPDTQ_MaoGan_Base* m) {
  // The same clamp is used where the force tables are filled, so both sides agree on the slot even
  // for an index out of range.
  const int slot = std::clamp(m_nCurGK, 0, kMaxZuHe - 1);
  CJP_NeiLiDian *const sj = m_pNeiLiSJ[slot], *const bz = m_pNeiLiBZ[slot];
  if (!sj || m_nNeiLiDianZuHe[slot] <= 0) {
    tell_error(301, "内力包络结果不存在，无法进行配筋计算！");
    return 0;
  }
  if (!bz) {
    tell_error(301, "内力包络结果不存在，无法进行裂缝计算！");
    return 0;
  }
  if (!m) return 0;
  CRTF* rtf = m_pRTF;
  const CJP_LiZhu& c = m->m_LiZhu;
  const CJP_PeiJinCS& pj = c.m_PeiJinCS;
  // A seismic design needs both an item with seismic force and a combination that includes it. It
  // sets the importance factor to 1 and leaves out the crack width.
  const bool quake = m->HaveDiZhenLi() && m_bZH_DiZhen;
  const float g0 = quake ? 1.0f : m->m_fZhongYaoXing;
  // The cast drops the fraction, so 35.7 becomes 35 here, while the crack calculation below takes
  // the unrounded m_fAs.
  const int seismic = quake ? 3 : 0, as = static_cast<int>(pj.m_fAs);
  const bool e2010 = G_guifan == 2010, symmetric = pj.m_nPeiJinFangShi == 1;
  // Metres become millimetres for the rectangular section; length is the whole column, embedded
  // part included.
  const float b = c.m_fB * 1000, h = c.m_fH * 1000, length = (c.m_fH1 + c.m_fHd) * 1000;
  if (rtf) {
    rtf->InsertText("  注：1 下面列出的弯矩和剪力均为设计值。\n");
    rtf->InsertText("      2 配筋计算采用内力设计值，裂缝计算采用内力标准值。\n");
  }
  const size_t n = static_cast<size_t>(m_nNeiLiDianZuHe[slot]);
  if (c.m_nShape != 0) {
    if (rtf && quake) {
      rtf->InsertText("      点号    距顶距离   面侧弯矩   背侧弯矩    剪力    面侧纵筋    背侧纵筋     箍筋\n");
      rtf->InsertText("                (m)       (kN.m)     (kN.m)     (kN)     (mm^2~)       (mm^2~)     (mm^2~/m)\n");
    } else if (rtf) {
      rtf->InsertText("      点号    距顶距离   面侧弯矩   背侧弯矩    剪力    面侧纵筋    背侧纵筋     箍筋    裂缝宽度   拉筋应力\n");
      rtf->InsertText("                (m)       (kN.m)     (kN.m)     (kN)     (mm^2~)       (mm^2~)     (mm^2~/m)    (mm)        (MPa)\n");
    }
    // Both faces of the column are designed for their own moment; the shear with either.
    PJ_PILE_2002 p2002;
    PJ_PILE_2010 p2010;
    // The reference lets the code below serve either code edition; the cast gives both branches
    // one base type, so no calculator is copied.
    PJ_COLUMN_2002& col = e2010 ? static_cast<PJ_COLUMN_2002&>(p2010) : p2002;
    PJ_BEAM beam;
    if (symmetric) {
      col.Ini(pj.m_nHntDengJi, pj.m_nZongJinJiBie, pj.m_nGuJinJiBie, seismic, as, 1, 1);
      col.m_bAnZhuJian = 0, col.m_fRouVXiShu = 0.5f, p2010.m_fRouVXiShu2010 = 0.5f;
    } else {
      beam.Ini(pj.m_nHntDengJi, pj.m_nZongJinJiBie, pj.m_nGuJinJiBie, seismic, as, as, BEAM_ORDINARY, 1, 1);
    }
    for (size_t i = 0; i < n; ++i) {
      CJP_NeiLiDian& d = sj[i];
      const PointForces f = ForcesAt(d, bz[i]);
      // kN become N, with the importance factor applied. The printed forces leave that factor out,
      // although the areas include it.
      const float V = std::fabs(f.V) * 1000 * g0;
      float face = 0, back = 0, stirrups = 0;
      if (symmetric) {
        // The moment bends the column over its depth h, across the wall.
        auto side = [&](float M, float& bars) {
          // The factor 1e6 turns kN·m into N·mm, so 50 becomes 5e7. Here h comes before b, the
          // reverse of the beam's call.
          col.set_value(0, V, M * 1e6f * g0, 0, 0, h, b, length, COLUMN_RECT, seismic);
          col.PianLaYa();
          col.LaYaJian_x();
          // The bars must be read before the next call, because both faces share this one
          // calculator.
          bars = col.As_y;
          return col.Asv_x;
        };
        const float sb = side(f.Mb, back), sf = side(f.Mf, face);
        // Symmetric bars take the larger need on both faces: 800 and 1200 give 1200 each.
        face = back = std::max(face, back);
        // Per millimetre of column becomes per metre, so 0.5 is stored as 500.
        stirrups = std::max(sb, sf) * 1000;
      } else {
        // Only loads the section; the Bent_SJ or Sheer call that follows does the design.
        auto run = [&](float M) {
          beam.set_value(M * 1e6f * g0, V, 0, b, h, 1, 1.2f, seismic, 2, 1.0f);
        };
        run(f.Mb), beam.Bent_SJ();
        // Tension and compression bars are copied out because the next run reuses the beam.
        const float T1 = beam.m_fAs, C1 = beam.m_fAs1;
        run(f.Mf), beam.Bent_SJ();
        const float T2 = beam.m_fAs, C2 = beam.m_fAs1;
        // Each face is stretched by one moment and compressed by the other, and must satisfy both.
        // With T1 = 900, C1 = 200, T2 = 600 and C2 = 300 the back gets 900 and the face 600.
        back = std::max(T1, C2), face = std::max(T2, C1);
        run(std::max(f.Mf, f.Mb)), beam.Sheer();
        stirrups = beam.m_fAv * 1000;
      }
      float w = 0, sigma = 0;
      int over = 0;
      // Moments under 1 N·mm are skipped, leaving width and stress at 0. The characteristic moment
      // enters without the importance factor.
      if (!quake && std::fabs(f.Mk * 1e6f) >= 1)
        LieFengJS(std::max(face, back), static_cast<float>(pj.m_nZongJinZhiJing), pj.m_fAs, b, h, 0, 0, f.Mk * 1e6f,
                  pj.m_nHntDengJi, pj.m_nZongJinJiBie, w, sigma, over);
      if (rtf && quake)
        rtf->InsertText("     %4d %10.3f %10.3f %8.3f %10.3f %10.0f %10.0f %10.0f\n", static_cast<int>(i) + 1,
                        std::fabs(d.fY), f.Mf, f.Mb, f.V, face, back, stirrups);
      else if (rtf)
        rtf->InsertText("     %4d %10.3f %10.3f %8.3f %10.3f %10.0f %10.0f %10.0f %10.3f %10.3f\n",
                        static_cast<int>(i) + 1, std::fabs(d.fY), f.Mf, f.Mb, f.V, face, back, stirrups, w, sigma);
      // The areas go into the design row itself, where the envelope later reads them.
      d.fAsMian = face, d.fAsBei = back, d.fAsv = stirrups;
    }
  } else {
    // A round column is designed as the pile section of the retaining piles.
    CPile_ShuJu& pile = m_PileShuJu;
    // Unlike the rectangular branch, this one hands lengths over in metres.
    pile.m_fDepth = c.m_fH1, pile.m_fQRCD = c.m_fHd, pile.m_fZDBG = 0;
    // The cover is derived from the truncated as: 50 gives 40.
    pile.m_nCover = as - 10, pile.ZHIJING = c.m_fD, pile.JIANJU = c.m_fJianJu;
    pile.m_nGrade = pj.m_nHntDengJi, pile.m_nMainGrade = pj.m_nZongJinJiBie, pile.m_nStirGrade = pj.m_nGuJinJiBie;
    pile.m_nStirSpace = pj.m_nValue5, pile.m_bUniform = symmetric ? 1 : 0;
    PJ_PILE_2002 p2002;
    PJ_PILE_2010 p2010;
    PJ_PILE_FDC_2002 f2002;
    PJ_PILE_FDC_2010 f2010;
    // Exactly one of these four pointers is non-null, chosen by bar arrangement and code edition;
    // the results below must be read from that same object.
    PJ_PILE_2002* u2002 = symmetric && !e2010 ? &p2002 : nullptr;
    PJ_PILE_2010* u2010 = symmetric && e2010 ? &p2010 : nullptr;
    PJ_PILE_FDC_2002* n2002 = !symmetric && !e2010 ? &f2002 : nullptr;
    PJ_PILE_FDC_2010* n2010 = !symmetric && e2010 ? &f2010 : nullptr;
    Ini_HPZ_PJ_New(&pile, u2002, u2010, n2002, n2010, 0);
    if (rtf && symmetric) {
      rtf->InsertText("      点号    距顶距离    弯矩     剪力    全部纵筋      箍筋\n");
      rtf->InsertText("               (m)       (kN.m)    (kN)     (mm^2~)        (mm^2~/m)\n");
    } else if (rtf) {
      rtf->InsertText("      点号    距顶距离    弯矩     剪力    面侧纵筋    背侧纵筋      箍筋\n");
      rtf->InsertText("                (m)       (kN.m)   (kN)     (mm^2~)        (mm^2~/m)        (mm^2~/m)\n");
    }
    for (size_t i = 0; i < n; ++i) {
      CJP_NeiLiDian& d = sj[i];
      const PointForces f = ForcesAt(d, bz[i]);
      const bool backGoverns = f.Mb >= f.Mf;
      // A round section is designed once per point, for the larger moment only.
      const float M = backGoverns ? f.Mb : f.Mf;
      CString message;
      Cal_HPZ_PJ_New(&pile, u2002, u2010, n2002, n2010, M * 1e6f * g0, 0, std::fabs(f.V) * 1000 * g0, message, 0);
      if (symmetric) {
        const PJ_COLUMN_OLD& o = e2010 ? static_cast<const PJ_COLUMN_OLD&>(p2010) : p2002;
        const float all = o.As_all, stirrups = std::fabs(o.Asv_x) * 1000;
        if (rtf)
          rtf->InsertText("      %4d  %8.3f %8.3f %10.3f %10.0f %10.0f   \n", static_cast<int>(i) + 1,
                          std::fabs(d.fY), M, f.V, all, stirrups);
        // The total of all bars is kept in fAsBei and fAsMian is left untouched; the envelope's
        // output relies on this when it prints a single column of bars.
        d.fAsBei = all, d.fAsv = stirrups;
      } else {
        const PJ_COLUMN_OLD& o = e2010 ? static_cast<const PJ_COLUMN_OLD&>(f2010) : f2002;
        const float T = o.As_x, C = e2010 ? f2010.m_fAsX1 : f2002.m_fAsX1;
        const float stirrups = std::fabs(o.Asv_y) * 1000;
        // The tension arc lies on the side the governing moment stretches (the back when the
        // two are equal, so a point without moment shows its tension arc at the back).
        const float face = backGoverns ? C : T, back = backGoverns ? T : C;
        if (rtf)
          rtf->InsertText("      %4d %8.3f %8.3f  %10.3f %10.0f %10.0f %10.0f   \n", static_cast<int>(i) + 1,
                          std::fabs(d.fY), M, f.V, face, back, stirrups);
        // Both arcs are kept: the final areas of the column need either side.
        d.fAsMian = face, d.fAsBei = back, d.fAsv = stirrups;
      }
    }
  }
  if (rtf) rtf->InsertText("\n");
  return 1;
}

// Takes the largest area at each point, interpolating where a combination has no point of its own.
// With no combinations or an empty first table it returns 1 and leaves the envelope null, which
// the caller reads as no points.
int CJPDTQ_JiSuan_MaoGan::JiSuan_PeiJin_BaoLuo(CJPDTQ_MaoGan_Base* m) {
  // Freed before any early return, so that an old envelope cannot pass for a new one.
  delete[] m_pPeiJinBaoLuo;
  m_pPeiJinBaoLuo = nullptr;
  if (!m) return 0;
  // The combinations' design tables as they stand, a slot not run holding none.
  auto table = [this](size_t c) {
    // The pointer decides, not the count: FreeTables clears the pointers but leaves the counts as
    // they were.
    const int n = m_pNeiLiSJ[c] ? std::max(m_nNeiLiDianZuHe[c], 0) : 0;
    return std::vector<CJP_NeiLiDian>(m_pNeiLiSJ[c], m_pNeiLiSJ[c] + n);
  };
  const size_t nc = std::min<size_t>(static_cast<size_t>(std::max(m->m_nZuHeNum, 0)), static_cast<size_t>(kMaxZuHe));
  if (nc == 0 || table(0).empty()) return 1;
  // The points of the first combination, with every other combination's points between them.
  std::vector<float> y;
  // Positions are 0 at the top and negative below, so y runs in descending order, which the search
  // below depends on.
  for (const CJP_NeiLiDian& p : table(0)) y.push_back(p.fY);
  for (size_t c = 1; c < nc; ++c)
    for (const CJP_NeiLiDian& p : table(c))
      for (size_t j = 0; j + 1 < y.size(); ++j) {
        if (std::fabs(p.fY - y[j]) < kTol || std::fabs(p.fY - y[j + 1]) < kTol) break;
        // Only points strictly between two neighbours are added: -4 goes into 0, -3, -6 as 0, -3,
        // -4, -6. Points beyond either end are dropped.
        if (y[j] - kTol > p.fY && p.fY > y[j + 1] + kTol) {
          y.insert(y.begin() + static_cast<long>(j) + 1, p.fY);
          break;
        }
      }
  m_nBaoLuoDian = static_cast<int>(y.size());
  // The trailing parentheses zero every row, giving the maxima below their starting value.
  m_pPeiJinBaoLuo = new CJP_NeiLiDian[y.size()]();
  for (size_t i = 0; i < y.size(); ++i) m_pPeiJinBaoLuo[i].fY = y[i];
  for (size_t c = 0; c < nc; ++c) {
    const std::vector<CJP_NeiLiDian> t = table(c);
    for (CJP_NeiLiDian& e : std::span(m_pPeiJinBaoLuo, y.size())) {
      // Stays zero when the point lies outside this combination's range, so it cannot raise the
      // maximum.
      float A[3] = {};
      for (size_t j = 0; j + 1 < t.size(); ++j) {
        const CJP_NeiLiDian &p = t[j], &q = t[j + 1];
        const float a1[3] = {p.fAsMian, p.fAsBei, p.fAsv}, a2[3] = {q.fAsMian, q.fAsBei, q.fAsv};
        // Matches at either end are tried first, so interpolation only sees intervals wider than
        // the tolerance and never divides by zero.
        if (std::fabs(e.fY - p.fY) < kTol) {
          std::copy(a1, a1 + 3, A);
        } else if (std::fabs(e.fY - q.fY) < kTol) {
          std::copy(a2, a2 + 3, A);
        } else if (p.fY - kTol > e.fY && e.fY > q.fY + kTol) {
          // Between 900 at -3 and 1200 at -6, a point at -4 has r = 1/3 and gets 1000.
          const float r = (p.fY - e.fY) / (p.fY - q.fY);
          for (int k = 0; k < 3; ++k) A[k] = a1[k] + (a2[k] - a1[k]) * r;
        } else {
          continue;
        }
        break;
      }
      // The three areas are maximised separately, so one row may combine values from different
      // combinations.
      e.fAsMian = std::max(e.fAsMian, A[0]), e.fAsBei = std::max(e.fAsBei, A[1]), e.fAsv = std::max(e.fAsv, A[2]);
    }
  }
  return 1;
}

// Works without rtf too: the maxima are still stored and the tables freed.
int CJPDTQ_JiSuan_MaoGan::Out_Result_PeiJin_BaoLuo(CRTF* rtf) {
  auto* item = dynamic_cast<CJPDTQ_MaoGan_Base*>(m_pJPDTQ);
  if (!item) return 0;
  JiSuan_PeiJin_BaoLuo(item);
  CJP_LiZhu& c = item->m_LiZhu;
  const bool round = c.m_nShape == 0;
  // Bars all round a circle have no faces; unequal arcs are shown face by face.
  const bool all = round && c.m_PeiJinCS.m_nPeiJinFangShi == 1;
  if (rtf) {
    Chapter(rtf, "\n%s、【立柱各点配筋包络结果】\n\n", Get_ChineseNum(m_nZuHe + 1));
    if (all) {
      rtf->InsertText("      点号    距顶距离   全部纵筋     箍筋\n");
      rtf->InsertText("                (m)       (mm^2~)       (mm^2~/m)\n");
    } else {
      rtf->InsertText("      点号    距顶距离   面侧纵筋    背侧纵筋     箍筋\n");
      rtf->InsertText("                (m)       (mm^2~)       (mm^2~)       (mm^2~/m)\n");
    }
  }
  float face = 0, back = 0, stirrups = 0;
  // The pointer is tested because the count keeps its old value when no envelope was built.
  const size_t points = m_pPeiJinBaoLuo ? static_cast<size_t>(std::max(m_nBaoLuoDian, 0)) : 0;
  for (size_t i = 0; i < points; ++i) {
    const CJP_NeiLiDian& e = m_pPeiJinBaoLuo[i];
    if (rtf && all)
      rtf->InsertText("     %4d %10.2f  %10.0f %10.0f   \n", static_cast<int>(i) + 1, std::fabs(e.fY), e.fAsBei, e.fAsv);
    else if (rtf)
      rtf->InsertText("     %4d %10.2f  %10.0f %10.0f %10.0f   \n", static_cast<int>(i) + 1, std::fabs(e.fY), e.fAsMian,
                      e.fAsBei, e.fAsv);
    if (e.fAsMian > face + kTol) face = e.fAsMian;
    if (e.fAsBei > back + kTol) back = e.fAsBei;
    if (e.fAsv > stirrups + kTol) stirrups = e.fAsv;
  }
  // The order is back, face, stirrups. For uniform round bars the first entry is the total.
  // Without points the earlier results stay.
  if (points > 0) c.m_fAsResult[0] = back, c.m_fAsResult[1] = face, c.m_fAsResult[2] = stirrups;
  if (rtf) {
    Chapter(rtf, "%s\n【立柱配筋最终结果】\n\n", "");
    if (all) {
      rtf->InsertText("    纵筋面积最大为%.0f(mm^2~)\n", back);
    } else {
      // The largest ratio of one face's bars the code admits, over the gross section.
      const float A = round ? 0 : c.m_fB * 1000 * c.m_fH * 1000;
      auto line = [&](const char* name, float As) {
        // Round sections leave here, since their A is 0 and would be a divisor below. A 400 by 600
        // section has A = 240000 and a limit of 6000 less 1, so 5999 passes and 6000 is reported
        // at 2.50%.
        if (round || kRhoMax * A - 1 >= As) {
          rtf->InsertText("    %s纵筋面积最大为%.0f(mm^2~)\n", name, As);
          return;
        }
        rtf->SetCurColor(6);
        rtf->InsertText("    %s纵筋面积最大为%.0f(mm^2~) ", name, As);
        rtf->InsertText("%s纵筋超筋: 配筋率ρ=%.2f%% > ρ`max~=%.2f%%\n", name, 100 * As / A, 100 * kRhoMax);
        // Restores the colour so that the lines after the warning are not printed in it.
        rtf->SetCurColor(0);
      };
      line("面侧", face);
      line("背侧", back);
    }
    rtf->InsertText("    箍筋面积最大为%.0f(mm^2~/m)\n\n", stirrups);
  }
  // Releases every combination's force tables as well as the envelope; a further call would find
  // no points.
  FreeTables();
  return 1;
}
