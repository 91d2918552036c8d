// Toe bearing and reinforcement of the pile of the pile-anchor analysis.
#include <algorithm>
#include <cmath>

#include "calcore/BeamFrontEnd.h"
#include "drawkit3d/globals.h"
#include "drawkit3d/messages.h"
#include "pilex/capdesign.h"
#include "pilex/zm_jisuan_zhuang.h"
#include "rebarc/PileGlue.h"
#include "zm_book.h"

using pilex::Book;

namespace {
constexpr float kRhoMax = 0.025f;  // largest ratio of the longitudinal bars of one side
}

// Adds up the vertical force N at the pile toe, finds the bearing value of the soil layer at the
// toe and reports whether area times bearing value covers N. It returns 1 whichever way the check
// goes, so the verdict appears only in the report.
int CZM_JiSuan_Zhuang::YanSuan_DJCZL(CRTF* rtf) {
  const CCapdesignData& m = *m_pData;
  const CZM_Zhuang& z = m.m_Zhuang;
  float behind = 0, front = 0, dead = 0, live = 0;
  Get_HZXS(behind, front, dead, live);
  const float self = Factor(1, false);
  float top = 0;
  // The stored count is clamped to the array size, so a bad count cannot run past the end. Only
  // loads with m_nXingShi 0 join the sum; m_nLeiXing 0 takes the dead factor and any other value
  // the live one.
  for (int k = 0; k < std::clamp(z.m_nFuJiaLiNum, 0, pilex::kZmMaxLoads); ++k) {
    const CFuJiaLi_JieGou& f = z.m_FuJiaLi[k];
    if (f.m_nXingShi == 0) top += f.m_fP * (f.m_nLeiXing == 0 ? dead : live);
  }
  const float Ey = Landslide() ? m_HuaPo.m_ResZhuangHou.fEy : m_TYL.m_ResZH.fEy;
  float N = behind * Ey + top + z.Get_ZiZhong() * self;
  // Each anchor adds its force times the tangent of its angle, with degrees turned into radians
  // first. At 15 degrees, a force of 200 adds about 53.6.
  for (int k = 0; k < std::clamp(m.m_nMaoGanNum, 0, pilex::kZmMaxAnchors); ++k)
    N += std::tan(m.m_MaoGan[k].m_fJiaoDu * pilex::kZmPi / 180) * m.m_MaoGan[k].m_fNeiLi[m_nGongKuang];
  m_fDiLi = N;
  const int nq = std::clamp(m.m_nQianGuNum, 0, pilex::kZmMaxLayers);
  float fa = 0, sum = 0;
  for (int i = 0; i < nq; ++i) {
    sum += m.m_QianGu[i].m_fHou;
    fa = m.m_QianGu[i].m_fChengZai;
    // The walk stops at the first layer whose running bottom reaches m_fLe. With layers of 3, 4
    // and 5 and m_fLe 7, the sums are 3 and 7, so the second layer counts; the small tolerance
    // keeps rounding from pushing an exact match into the next one. If the layers run out first,
    // the last one's value stays, and with no layers fa is 0.
    if (sum - z.m_fLe >= -0.00001f) break;
  }
  const float A = z.Get_DiMianJi();
  pilex::BookMargin(rtf, 4);
  Book(rtf, "桩底竖向合力 = %.2f(kN)，桩底面积A = %.3f(m^2~)\n", N, A);
  Book(rtf, "桩底所在土层承载力 = %.2f(kPa)\n", fa);
  Book(rtf, "故桩的竖向地基承载力%s", pilex::Verdict(N - A * fa < 0.00001f));
  pilex::BookMargin(rtf, 0);
  Book(rtf, "\n");
  return 1;
}

// Designs the bars at every point of the force envelope for the current case and raises m_Points
// wherever this case needs more steel. Summary reads those maxima later, so it has to run after
// the cases. An empty envelope returns 0 before anything in m_Points changes.
int CZM_JiSuan_Zhuang::PeiJin_JiSuan(CCapdesignData* m) {
  CRTF* rtf = m_pRtf;
  Book(rtf, "\n(二) 桩身配筋计算\n\n");
  if (m_BaoLuo.empty()) {
    tell_error(301, "内力包络结果不存在，无法进行配筋计算！");
    return 0;
  }
  CZM_Zhuang& z = m->m_Zhuang;
  // gF goes into the printed moments and shears, while g0 is applied only in the arguments of the
  // design calls. The report figures therefore exclude g0, though the steel areas include it.
  const float gF = z.m_fXiShu, g0 = m->m_fGama0;
  const int grade = Seismic() ? m->m_nKangZhenDengJi : 0;
  const int n = static_cast<int>(m_BaoLuo.size());
  // The list only grows, so maxima from earlier calls survive.
  if (m_Points.size() < m_BaoLuo.size()) m_Points.resize(m_BaoLuo.size());
  // Picks by size but keeps the sign: 120 and -150 give -150.
  auto larger = [](float a, float b) { return std::fabs(a) >= std::fabs(b) ? a : b; };
  if (z.m_nJieMian == 1) {
    PJ_BEAM beam;
    const int cover = static_cast<int>(z.m_fBaoHuCeng);
    beam.Ini(z.m_nHNTDj, z.m_nZhuJinDj, z.m_nGuJinDj, grade, cover, cover, Seismic() ? BEAM_FRAME : BEAM_ORDINARY, 1, 1);
    // Metres become millimetres. Below, kN.m times 1e6 gives N.mm and kN times 1000 gives N, so
    // the section design works in one set of units.
    const float b = z.m_fB * 1000, h = z.m_fH * 1000;
    Book(rtf, "      点号    距顶距离   面侧弯矩   背侧弯矩    剪力    面侧纵筋    背侧纵筋     箍筋\n");
    Book(rtf, "                (m)       (kN.m)     (kN.m)     (kN)     (mm2)       (mm2)       (mm2//m)\n");
    // The case's results for the pile drawing: compression steel of both designs, the back-side
    // and the face-side design moments, each by position.
    const int c = std::clamp(m_nGongKuang, 0, 3);
    pilex::CZM_DrawWork3& comp = m->m_DrawWorkC[c];
    pilex::CZM_DrawWork2& back = m->m_DrawWorkA[c];
    pilex::CZM_DrawWork2& face = m->m_DrawWorkB[c];
    comp.m_nNum = back.m_nNum = face.m_nNum = n;
    for (CArray<float, float>* a : {&comp.m_List1, &comp.m_List2, &comp.m_List3, &back.m_List1, &back.m_List2,
                                    &face.m_List1, &face.m_List2})
      a->SetSize(n);
    for (int i = 0; i < n; ++i) {
      const CZM_PointRes& r = m_BaoLuo[i];
      // With gF 1.25, maxima of 400 and 300 give Mb = 500, and minima of -250 and -100 give Mf =
      // -312.5.
      const float Mb = gF * std::max(r.Mmax, r.Mmax2), Mf = gF * std::min(r.Mmin, r.Mmin2);
      // The shear is a design value like the moments (the round pile factors it too).
      const float V = gF * larger(std::max(r.Vmax, r.Vmax2), std::min(r.Vmin, r.Vmin2));
      beam.set_value(std::fabs(Mb) * 1e6f * g0, std::fabs(V) * 1000 * g0, 0, b, h, 1, 1.2f, grade, 2, 1.0f);
      beam.Bent_SJ();
      // The same beam object is loaded again for the other moment, so these results must be copied
      // out first.
      const float As1 = beam.m_fAs, As1c = beam.m_fAs1;
      beam.set_value(std::fabs(Mf) * 1e6f * g0, std::fabs(V) * 1000 * g0, 0, b, h, 1, 1.2f, grade, 2, 1.0f);
      beam.Bent_SJ();
      const float As2 = beam.m_fAs, As2c = beam.m_fAs1;
      // The pile drawing sizes its least bars from the ratio the bending design held the
      // tension side to (the span value: the pile has no beam ends).
      z.m_fPeiJin = beam.m_fRouMinSpan;
      // Each side is in tension under one moment and in compression under the other, so it needs
      // the larger of the two areas. Tension steel of 1800 against compression steel of 600 gives
      // 1800.
      const float faceBars = std::max(As2, As1c), backBars = std::max(As1, As2c);
      // Shear is designed once per point, together with the larger of the two moments.
      beam.set_value(std::max(std::fabs(Mf), std::fabs(Mb)) * 1e6f * g0, std::fabs(V) * 1000 * g0, 0, b, h, 1, 1.2f,
                     grade, 2, 1.0f);
      beam.Sheer();
      const float asv = std::fabs(beam.m_fAv) * 1000;  // the shear design writes Asv/s (mm2/mm) here
      Book(rtf, "     %4d %10.2f %10.2f %8.2f %10.3f %10.0f %10.0f %10.0f   \n", i + 1, r.z, Mf, Mb, V, faceBars, backBars,
           asv);
      comp.m_List1[i] = r.z, comp.m_List2[i] = As2c, comp.m_List3[i] = As1c;
      back.m_List1[i] = r.z, back.m_List2[i] = Mb;
      face.m_List1[i] = r.z, face.m_List2[i] = Mf;
      CZM_PointRes& p = m_Points[i];
      p.z = r.z;
      // Steel is only ever raised: 1800 from an earlier case stays when this one needs 1500.
      if (p.AsFace < faceBars - 0.00001f) p.AsFace = faceBars;
      if (p.AsBack < backBars - 0.00001f) p.AsBack = backBars;
      if (p.Asv < asv - 0.00001f) p.Asv = asv;
    }
    return 1;
  }
  const bool is2010 = G_guifan == 2010;
  const bool symmetric = z.m_nSheJiOption == 1;
  auto p2002 = std::make_unique<PJ_PILE_2002>();
  auto p2010 = std::make_unique<PJ_PILE_2010>();
  auto f2002 = std::make_unique<PJ_PILE_FDC_2002>();
  auto f2010 = std::make_unique<PJ_PILE_FDC_2010>();
  // Exactly one of the four pointers is non-null, chosen by symmetric or not and by code year. The
  // set-up and design calls receive all four, and used views the chosen one through the common
  // base class.
  PJ_PILE_2002* a = symmetric && !is2010 ? p2002.get() : nullptr;
  PJ_PILE_2010* b = symmetric && is2010 ? p2010.get() : nullptr;
  PJ_PILE_FDC_2002* c = !symmetric && !is2010 ? f2002.get() : nullptr;
  PJ_PILE_FDC_2010* d = !symmetric && is2010 ? f2010.get() : nullptr;
  PJ_COLUMN_OLD* used = a ? static_cast<PJ_COLUMN_OLD*>(a) : b ? static_cast<PJ_COLUMN_OLD*>(b)
                                                     : c ? static_cast<PJ_COLUMN_OLD*>(c) : static_cast<PJ_COLUMN_OLD*>(d);
  Ini_HPZ_PJ_New(&m_ShuJu, a, b, c, d, grade);
  if (symmetric) {
    Book(rtf, "      点号    距顶距离    弯矩     剪力    全部纵筋      箍筋\n");
    Book(rtf, "               (m)       (kN.m)    (kN)     (mm2)        (mm2/m)\n");
  } else {
    Book(rtf, "      点号    距顶距离    弯矩     剪力    面侧纵筋    背侧纵筋      箍筋\n");
    Book(rtf, "                (m)       (kN.m)   (kN)     (mm2)        (mm2/m)        (mm2/m)\n");
  }
  for (int i = 0; i < n; ++i) {
    const CZM_PointRes& r = m_BaoLuo[i];
    const float pos = std::max(r.Mmax, r.Mmax2), neg = std::min(r.Mmin, r.Mmin2);
    // The round section is designed for one moment, the larger in size with its sign dropped: 300
    // and -420 give 420 times gF.
    float M = gF * std::fabs(std::fabs(pos) > std::fabs(neg) ? pos : neg);
    const float V = gF * larger(std::max(r.Vmax, r.Vmax2), std::min(r.Vmin, r.Vmin2));
    CString msg;
    Cal_HPZ_PJ_New(&m_ShuJu, a, b, c, d, M * 1e6f * g0, 0, std::fabs(V) * 1000 * g0, msg, grade);
    // This comes after the design call, so the steel still follows the computed moment. Near the
    // top, a moment of 0.3 is reported as 1.
    if (r.z < 0.5f && M < 1.0f) M = 1.0f;
    const float asv = std::fabs(symmetric ? used->Asv_x : used->Asv_y) * 1000;
    float all = 0;
    if (symmetric) {
      all = used->As_all;
      Book(rtf, "      %4d  %8.3f %8.3f %10.3f %10.0f %10.0f   \n", i + 1, std::fabs(r.z), M, V, all, asv);
    } else {
      // The second area is not reached through the base pointer, so it is read from the concrete
      // object for the code year in use.
      const float second = is2010 ? f2010->m_fAsX1 : f2002->m_fAsX1, main = used->As_x;
      const float face = M > 0 ? second : main, back = M > 0 ? main : second;
      all = face;
      Book(rtf, "      %4d %8.3f %8.3f  %10.3f %10.0f %10.0f %10.0f   \n", i + 1, std::fabs(r.z), M, V, face, back, asv);
    }
    CZM_PointRes& p = m_Points[i];
    p.z = r.z;
    // The round pile keeps its bar area in AsBack and leaves AsFace alone here; Summary prints
    // AsBack for it.
    if (p.AsBack < all + 0.00001f) p.AsBack = all;
    if (p.Asv < asv + 0.00001f) p.Asv = asv;
  }
  return 1;
}

// Prints the enveloped steel of all points, stores the overall maxima in the pile and, for a
// rectangular section, compares each side with the largest allowed ratio.
void CZM_JiSuan_Zhuang::Summary() {
  CRTF* rtf = m_pRtf;
  CZM_Zhuang& z = m_pData->m_Zhuang;
  const bool rect = z.m_nJieMian == 1;
  Book(rtf, "各点的配筋包络结果\n");
  if (rect) {
    Book(rtf, "      点号    距顶距离   面侧纵筋    背侧纵筋     箍筋\n");
    Book(rtf, "                (m)       (mm2)       (mm2)       (mm2/m)\n");
  } else {
    Book(rtf, "      点号    距顶距离   全部纵筋     箍筋\n");
    Book(rtf, "                (m)       (mm2)       (mm2/m)\n");
  }
  float face = 0, back = 0, asv = 0;
  for (size_t i = 0; i < m_Points.size(); ++i) {
    const CZM_PointRes& p = m_Points[i];
    if (rect)
      Book(rtf, "     %4d %10.2f  %10.0f %10.0f %10.0f   \n", static_cast<int>(i + 1), p.z, p.AsFace, p.AsBack, p.Asv);
    else
      Book(rtf, "     %4d %10.2f  %10.0f %10.0f   \n", static_cast<int>(i + 1), p.z, p.AsBack, p.Asv);
    if (p.AsFace > face + 0.00001f) face = p.AsFace;
    if (p.AsBack > back + 0.00001f) back = p.AsBack;
    if (p.Asv > asv + 0.00001f) asv = p.Asv;
    // The running maxima are written on each pass, in the order back, face, stirrups, so the last
    // pass leaves the overall values. With no points, m_fAsXu keeps what it held.
    z.m_fAsXu[0] = back, z.m_fAsXu[1] = face, z.m_fAsXu[2] = asv;
  }
  Book(rtf, "%s\n", std::string(69, '=').c_str());
  Book(rtf, "桩配筋面积最终结果：\n");
  if (rect) {
    const float bh = z.m_fB * 1000 * z.m_fH * 1000;
    auto side = [&](float As, const char* ok, const char* over, const char* prefix) {
      // The limit is an area less 1 mm2. A section of 1000 by 1500 mm allows 0.025 * 1500000 - 1 =
      // 37499 mm2.
      if (As <= kRhoMax * bh - 1) {
        Book(rtf, ok, As);
        return;
      }
      pilex::BookColour(rtf, 6);
      // The over text ends without a line break, so the ratio message continues on the same line.
      // The colour is set back to 0 afterwards, so later text is unaffected.
      Book(rtf, over, As);
      Book(rtf, "%s抗弯拉筋超筋: 配筋率Us=%.2f%% > Us_max=%.2f%%\n", prefix, As / bh * 100, kRhoMax * 100);
      pilex::BookColour(rtf, 0);
    };
    side(face, "    面侧纵筋最大为%.0f(mm^2~)\n", "    面侧纵筋最大为%.0f(mm^2~), ", "");
    side(back, "    背侧纵筋最大为%.0f(mm^2~)\n", "    背侧纵筋最大为%.0f(mm^2~), ", "    ");
  } else {
    Book(rtf, "    纵筋最大为%.0f(mm^2~)\n", back);
  }
  Book(rtf, "    抗剪箍筋最大为%.0f(mm^2~/m)\n", asv);
  Book(rtf, "%s\n", std::string(69, '=').c_str());
}
