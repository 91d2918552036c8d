// The construction sheet of a cantilever wall: the cross section with the
// bars of the slabs, the stem faces, the haunches and the shear key, the bar
// table and the notes, composed on a sheet with its border.
#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "codebook/pen.h"
#include "drawkit3d/geometry.h"
#include "murus/sgt.h"
#include "murus/walls.h"

namespace {

constexpr float kPi = 3.1415927f;
constexpr float kInset = 50;  // bar axis inside a concrete face (mm)

struct SheetSize {
  float w, h;
};
constexpr SheetSize kSheets[5] = {{1189, 841}, {841, 594}, {594, 420}, {420, 297}, {297, 210}};

std::vector<float> Spacings(int n, float s) { return std::vector<float>(static_cast<size_t>(std::max(n, 0)), s); }

const CDTQ_XuanBi* Cantilever(const CDTQ_Base* w) { return dynamic_cast<const CDTQ_XuanBi*>(w); }

}  // namespace

// ---------------------------------------------------------------- sheet

int CDTQ_SGTXuanBi::Draw_SGT(CPenSGT* P) {
  // Order matters here. Draw_Profile puts the scaled section into m_fX and m_fY, which the later
  // calls read for positions; the bar drawings then issue marks through m_nGJNum and record counts
  // and lengths; the table and notes follow because they use those results.
  if (!P) return 0;
  const SheetSize& sheet = kSheets[std::clamp(m_BuZhi.m_nTuFu, 0, 4)];
  const float S = m_BuZhi.m_fTuKuangBiLi;
  const float W = sheet.w * S, Hs = sheet.h * S;
  P->Push_ENV();
  P->SetCurBiLi(S, false);
  CDTQ_SGTBase::Draw_SGT(P);
  if (m_BuZhi.m_bTuKuang == 1)
    P->Draw_Border(std::clamp(m_BuZhi.m_nTuFu, 0, 4), 0, 0, 0, 0, true, 0, 0, 200.0f, 40.0f, ",,", "设计单位名称,,",
                   nullptr, false, 0, 3, 25.0f, 5.0f, nullptr);
  // The section goes on a drawing of its own, at its own scale. GetFRect gives the extent needed
  // to place it on the sheet, so it has to wait until everything is drawn.
  auto Q = std::make_unique<CPenSGT>(nullptr);
  Q->SetCurBiLi(m_BuZhi.m_fPouMianBiLi, false);
  Draw_Profile(Q.get(), 0, 0, 1000);
  Draw_DBPeiJin(Q.get(), 0, 0);
  Draw_LBPeiJin(Q.get(), 0, 0);
  // Draw_JYPeiJin numbers its bars from the count passed in and returns how many marks it used,
  // leaving the addition to this line; the slab and stem methods raise m_nGJNum themselves. From
  // 12, a haunch with both bars takes 13 and 14.
  m_nGJNum += Draw_JYPeiJin(Q.get(), 0, m_nGJNum);
  m_nGJNum += Draw_JYPeiJin(Q.get(), 1, m_nGJNum);
  const CDTQ_XuanBi* wall = Cantilever(m_pDTQ);
  if (wall)
    Draw_TuSunPeiJin(Q.get(), m_fX[6], m_fY[6], 1000 * wall->m_fTuSun_BT1, 1000 * wall->m_fTuSun_BT,
                     1000 * wall->m_fTuSun_HT, wall->m_bTuSun, m_nGJNum, 50);
  const float LQ100 = Q->GetAbsLength(100), LQ10 = Q->GetAbsLength(10);
  Draw_GangJinBiao(Q.get(), m_fX[5] + LQ100, m_fY[0], TableRows());
  Draw_ShuoMing(Q.get(), m_fX[5] + LQ100, m_fY[0] - LQ10 * static_cast<float>(m_nGJNum + 4));
  const CFRect R = Q->GetFRect();
  P->InsertDxf(Q.get(), 3500 - R.left + W / 30, 500 - R.top + Hs / 2 - R.Height() / 2, 0, 1, 1);
  P->Pop_ENV();
  return 1;
}

// Builds the section in m_fX and m_fY, multiplied by f and shifted by x and y, then outlines and
// dimensions it. Draw_SGT passes 1000 for f, turning metres into mm. The point numbers are fixed
// places on the outline that the bar methods also rely on, so a change in point order would move
// the bars too.
int CDTQ_SGTXuanBi::Draw_Profile(CPenSGT* pen, float x, float y, float f) {
  if (!pen) return 0;
  const CDTQ_XuanBi* wall = Cantilever(m_pDTQ);
  // Capping at 19 leaves index 19 at most for the closing point; at least 10 points are needed
  // because indices up to 9 are read.
  const int n = std::min(WallPoints(m_fX, m_fY), 19);
  if (!wall || n < 10) return 0;
  // The first point is copied before scaling and the loop runs through n, so the closing point is
  // scaled exactly once, like the others.
  m_fX[n] = m_fX[0], m_fY[n] = m_fY[0];
  for (int i = 0; i <= n; ++i) m_fX[i] = m_fX[i] * f + x, m_fY[i] = m_fY[i] * f + y;
  const float* X = m_fX;
  const float* Y = m_fY;
  pen->Push_ENV();
  pen->SetCurBiLi(m_BuZhi.m_fPouMianBiLi, false);
  pen->SetJTState(1);
  pen->SetCurColor("4");
  pen->Draw_PLine(6, n + 1, m_fX, m_fY, nullptr, 0);
  const float kx = wall->m_fTuSun_BT1 * f, kw = wall->m_fTuSun_BT * f, kh = wall->m_fTuSun_HT * f;
  const bool key = wall->m_bTuSun != 0 && kw > 1 && kh > 1 && kx > 0;
  if (key) {
    pen->Draw_Line(6, X[6] + kx, Y[6], X[6] + kx, Y[6] - kh, true);
    pen->Draw_Line(6, X[6] + kx, Y[6] - kh, X[6] + kx + kw, Y[6] - kh, true);
    pen->Draw_Line(6, X[6] + kx + kw, Y[6] - kh, X[6] + kx + kw, Y[6], true);
  }
  pen->SetCurColor("0");
  pen->SetJTState(0);
  const float L = pen->GetAbsLength(30) / 2.5f;
  const bool dims = m_BuZhi.m_bChiCun != 0;
  if (dims) {
    pen->Draw_AlignedDim(0, X[0], Y[0] + L, X[1], Y[1] + L, 0, Y[1] + L, "TC", nullptr);
    const float fx[5] = {X[7] - L, X[7] - L, X[7] - L, X[7] - L, X[0] - L}, fy[5] = {Y[6], Y[7], Y[8], Y[9], Y[0]};
    pen->Draw_ContinueDim(0, 5, fx, fy, X[7] - 2 * L, 0, 90, "TC", nullptr);
    const float bx[5] = {X[5] + L, X[4] + L, X[4] + L, X[4] + L, X[1] + L}, by[5] = {Y[5], Y[4], Y[3], Y[2], Y[1]};
    pen->Draw_ContinueDim(0, 5, bx, by, X[5] + 2 * L, 0, 90, "TC", nullptr);
  }
  // Extra depth that moves the bottom dimensions and the title clear of the key. The title needs
  // it even when dimensions are off. With kh 500 and L 600, E is 800 and yd lies 2600 below Y[5].
  float E = 0;
  if (wall->m_bTuSun == 1 && kw > 1 && kh > 1 && kx > 0) {
    E = kh + 0.5f * L;
    if (dims) {
      pen->Draw_AlignedDim(0, X[5] + L, Y[5] - kh, X[5] + L, Y[5], X[5] + 2 * L, 0, "TC", nullptr);
      const float kxs[3] = {X[6], X[6] + kx, X[6] + kx + kw};
      const float kys[3] = {Y[6] - kh - L, Y[6] - kh - L, Y[6] - kh - L};
      pen->Draw_ContinueDim(0, 3, kxs, kys, 0, Y[6] - kh - 2 * L, 0, "TC", nullptr);
    }
  }
  const float yd = Y[5] - 3 * L - E;
  if (dims) {
    const float bx[6] = {X[7], X[8], X[9], X[2], X[3], X[5]};
    const float by[6] = {Y[5] - 2 * L - E, Y[5] - 2 * L - E, Y[5] - 2 * L - E,
                         Y[5] - 2 * L - E, Y[5] - 2 * L - E, Y[5] - 2 * L - E};
    pen->Draw_ContinueDim(0, 6, bx, by, 0, yd, 0, "TC", nullptr);
  }
  pen->Draw_DrawingName((X[5] + X[6]) / 2, yd - pen->GetAbsLength(30), " 悬臂式挡土墙横断面图 ", true, 'B');
  pen->Pop_ENV();
  return 1;
}

// ---------------------------------------------------------------- bar table rows

int CDTQ_SGTXuanBi::Get_GangJinTable_Data(GangJinTable& row, int i) {
  row = GangJinTable{};
  row.m_nBianHao = i, row.m_nJiBie = 2, row.m_nZhiJing = 18, row.m_fGenShu = 37, row.m_fChangDu = 4460;
  // Shape code handed back to the caller: 1 unless row 17 changes it to 2 for the key bar with two
  // legs, or to 0, with the mark cleared, when either count of key bars is below 1.
  int shape = 1;
  int d = 0, cs = 0;
  // The arrays hold two entries per side, main bar then distribution bar, so rows 13 to 16 read k
  // 0 to 3. Draw_JYPeiJin fills them and must have run first.
  auto haunch = [&](int grade, const char* text, int form, int k) {
    Form_ZhiJin_JianJu(d, cs, text, form);
    row.m_nJiBie = grade, row.m_nZhiJing = d;
    row.m_fGenShu = m_fJYGenShu[k], row.m_fChangDu = m_fJYChangDu[k], row.m_nBianHao = m_nJYBianHao[k];
  };
  const int segs = std::clamp(m_nLBDuanShu, 1, kSgtMaxDuan);
  if (i >= 1 && i <= 4) {
    m_DiBan[0].FillTable(i - 1, row);
  } else if (i >= 5 && i <= 8) {
    m_DiBan[1].FillTable(i - 5, row);
  } else if (i >= 9 && i <= 12) {
    m_LiBi[0].FillTable(i - 9, row);
  } else if (i == 13 || i == 15) {
    haunch(m_nJYJiBie, m_szJYGangJin, 1, i == 13 ? 0 : 2);
  } else if (i == 14 || i == 16) {
    haunch(m_nJYFenBuJiBie, m_szJYFenBuJin, 0, i == 14 ? 1 : 3);
  } else if (i == 17) {
    const SGT_TuSun& k = m_TuSun;
    Form_ZhiJin_JianJu(d, cs, k.m_szGuJin, 1);
    row.m_nJiBie = k.m_nJiBieGu, row.m_nZhiJing = d, row.m_fGenShu = static_cast<float>(k.m_nGenShuGu);
    row.m_fChangDu = 2 * k.m_fChangGuZhi + k.m_fChangGuDi;
    shape = 2, row.m_nBianHao = k.m_nBianHaoGu;
    if (k.m_nGenShuGu < 1 || k.m_nGenShuZong < 1) shape = 0, row.m_nBianHao = 0;
  } else if (i == 18) {
    const SGT_TuSun& k = m_TuSun;
    Form_ZhiJin_JianJu(d, cs, k.m_szZongJin, 0);
    row.m_nJiBie = k.m_nJiBieZong, row.m_nZhiJing = d, row.m_fGenShu = static_cast<float>(k.m_nGenShuZong);
    row.m_fChangDu = k.m_fChangZong, row.m_nBianHao = k.m_nBianHaoZong;
  } else if (i > 18 && i <= TableRows()) {
    // Main bars of the further stem segments: front face (bar 2), then back (bar 0).
    const int seg = 1 + (i - 19) / 2;
    // Row 19 reads bar 2 of segment 1, row 20 bar 0 of segment 1, and row 21 bar 2 of segment 2.
    if (seg < segs) m_LiBi[seg].FillTable((i - 19) % 2 == 0 ? 2 : 0, row);
  }
  row.Totals();
  return shape;
}

// ---------------------------------------------------------------- base slabs

int CDTQ_SGTXuanBi::Draw_DBPeiJin(CPenSGT* pen, float, float) {
  // The order of the faces fixes their marks: both bottom faces first, then the two top faces.
  // Moving a block renumbers the bars on the sheet.
  if (!pen) return 0;
  pen->Push_ENV();
  pen->SetCurBiLi(m_BuZhi.m_fPouMianBiLi, false);
  const float* X = m_fX;
  const float* Y = m_fY;
  // When the bottom bars match, the first slab's bar runs the whole base to X[5]. The second
  // slab's main bar then loses its mark, and Draw_QiangZhongPJ adds just the distribution bars of
  // that stretch.
  const int same = Equal_GangJinStr(m_DiBan[0].m_szGangJin[2], m_DiBan[1].m_szGangJin[2], 1);
  {
    const float xp[2] = {X[6], X[5]}, yp[2] = {Y[6], Y[5]};
    Draw_DBDuanPeiJin(pen, xp, yp, same ? X[5] : X[9], 3, 1);
  }
  {
    const float xp[2] = {X[5], X[6]}, yp[2] = {Y[5], Y[6]};
    if (!same) {
      Draw_DBDuanPeiJin(pen, xp, yp, X[2], 5, 2);
    } else {
      m_DiBan[1].SetBianHao(2, 0);
      Draw_QiangZhongPJ(pen, xp, yp, X[2], 2);
    }
  }
  {
    const float xp[2] = {X[7], X[8]}, yp[2] = {Y[7], Y[8]};
    Draw_DBDuanPeiJin(pen, xp, yp, X[9], 2, 2);
  }
  {
    const float xp[2] = {X[4], X[3]}, yp[2] = {Y[4], Y[3]};
    Draw_DBDuanPeiJin(pen, xp, yp, X[2], 4, 1);
  }
  pen->Pop_ENV();
  return 1;
}

// K from 2 to 5 picks the slab and face; bar k is the main bar and k + 1 its distribution bar.
// Both marks are cleared first and new ones issued only once there are dots to draw, so an early
// return leaves the face unmarked.
int CDTQ_SGTXuanBi::Draw_DBDuanPeiJin(CPenSGT* pen, const float* xp, const float* yp, float e, int K, int C) {
  if (!pen) return 0;
  struct Kind {
    int slab, bar;
    float dy, dx;
    const char* key;
    float angle;  // call-out angle; NAN: the bar's own
  };
  // dy is 1 for a top face and -1 for a bottom one; dx is 1 where the bar starts at the left end
  // and runs right, -1 where it runs left.
  static const Kind kKinds[4] = {
      {0, 0, 1, 1, "TL", 180}, {0, 2, -1, 1, "BL", 180}, {1, 0, 1, -1, "TR", 0}, {1, 2, -1, -1, "BR", NAN}};
  if (K < 2 || K > 5) return 0;
  const Kind& kd = kKinds[K - 2];
  SGT_PeiJin& rec = m_DiBan[kd.slab];
  const int k = kd.bar;
  // A face not drawn on this sheet must not keep an earlier sheet's marks: they
  // now belong to the bars drawn after it.
  rec.SetBianHao(k, 0);
  rec.SetBianHao(k + 1, 0);
  float ext = m_BuZhi.m_fShenChang[K];
  // A bar that runs the full base stops 50 mm short of the far end and gets no extension, as no
  // concrete lies beyond.
  if (K == 3 && std::fabs(xp[1] - e) < 0.00001f) e -= 50, ext = 0;
  float a[2] = {yp[0], yp[1]}, b[2] = {xp[0], xp[1]};
  float phi = 0;
  // Heights go in a and horizontal positions in b, the reverse of the call for the stem, so the
  // angle that comes back is taken from 90 degrees to get theta.
  if (!JiSuan_WeiZhi(a, b, phi, K <= 3 ? -kInset : kInset, e, K)) return 0;
  const float theta = kPi / 2 - phi;
  const float ux = -std::cos(theta), uy = -std::sin(theta);
  const float thetaDeg = theta * 180 / kPi;
  if (std::fabs(ux) < 1e-6f) return 0;
  const float c = m_BuZhi.m_fTuBaoHuCeng;
  // The run and ux change sign together with the direction, so the length comes out positive. For
  // a run of -3000 with dx -1, c 50, ux -1 and ext 500 it is (-3000 + 50) / -1 + 500 = 3450.
  rec.m_fChangDu[k] = ((e - xp[0]) - kd.dx * c) / ux + ext;
  const float d = rec.GetZhiJing(k);
  int dd = 0, s = 0;
  Form_ZhiJin_JianJu(dd, s, rec.m_szGangJin[k + 1], 1);
  const float bsz = pen->m_fDotSteelSize;
  float q = kd.dy * bsz;
  // Layout 1 swaps bar and dots. For a top face with a[0] at 550 and bsz 20, the bar otherwise
  // lies at 550 with its dots at 530; here the bar moves to 530 and the dots to 550.
  if (m_BuZhi.m_nBuZhiFangShi == 1) {
    a[0] -= kd.dy * bsz, a[1] -= kd.dy * bsz;
    q = -kd.dy * bsz;
  }
  const float xd = (K == 2 || K == 3) ? m_fX[9] : b[1];
  const int n = s > 0 ? static_cast<int>(std::fabs((xd - b[0]) / (static_cast<float>(s) * ux))) : 0;
  if (n < 1) return 0;
  rec.m_fGenShu[k + 1] = static_cast<float>(n + 1);
  rec.m_fChangDu[k + 1] = m_fDuanChang * 1000;
  const std::vector<float> sp = Spacings(n, static_cast<float>(s));
  pen->Draw_DotSteel(xd, a[1] - q, thetaDeg, n, sp.data());

  const float Lc = pen->GetAbsLength(15), Ld = Lc / 4 + static_cast<float>(n * s);
  const float h = (m_fY[7] - m_fY[6]) / 2;
  // Marks are kept whether or not call-outs are drawn, so the table matches.
  rec.SetBianHao(k, m_nGJNum + 1);
  rec.SetBianHao(k + 1, m_nGJNum + 2);
  if (m_BuZhi.m_bBiaoZhu) {
    const float angle = std::isnan(kd.angle) ? thetaDeg : kd.angle;
    pen->Draw_LeaderSteelDim(b[0] + Ld / 6 * ux, a[0] + Ld / 6 * uy, 0, 3 * h * kd.dy, Lc, angle,
                             Form_DrawString(rec.m_szGangJin[k], rec.m_nJiBie[k], 1), "TC", m_nGJNum + 1, 0, "");
    pen->Draw_LeaderSteelDim(xd, a[1] - q, -kd.dx * h, kd.dy * h, Ld, thetaDeg + (K <= 3 ? 360 : 0), n, sp.data(),
                             Form_DrawString(rec.m_szGangJin[k + 1], rec.m_nJiBie[k + 1], 1), kd.key, m_nGJNum + 2, 1,
                             0, "");
  }
  m_nGJNum += 2;
  const float bx[2] = {b[0], b[1] + ext * ux}, by[2] = {a[0], a[1] + ext * uy};
  pen->Draw_PLineSteel(d, 2, bx, by, nullptr, C, C, 0, 2);
  int dm = 0, sm = 0;
  Form_ZhiJin_JianJu(dm, sm, rec.m_szGangJin[k], 1);
  // A 10 m segment at 150 mm gives 66.67, kept as 66 bars; without a spacing the count is 0.
  rec.m_fGenShu[k] = sm > 0 ? std::trunc(m_fDuanChang * 1000 / static_cast<float>(sm)) : 0;
  return 1;
}

// Serves the stretch where the first slab's bottom bar runs on. It draws only distribution bars,
// with the same inset and layout swap as Draw_DBDuanPeiJin, so the dots keep their place beside
// that bar.
int CDTQ_SGTXuanBi::Draw_QiangZhongPJ(CPenSGT* pen, const float* xp, const float* yp, float e, int) {
  if (!pen) return 0;
  SGT_PeiJin& rec = m_DiBan[1];
  rec.SetBianHao(3, 0);  // as for a slab face: no dots drawn, no mark kept
  float a[2] = {yp[0], yp[1]}, b[2] = {xp[0], xp[1]};
  float phi = 0;
  if (!JiSuan_WeiZhi(a, b, phi, kInset, e, 5)) return 0;
  const float theta = kPi / 2 - phi, ux = -std::cos(theta), thetaDeg = theta * 180 / kPi;
  int dd = 0, s = 0;
  Form_ZhiJin_JianJu(dd, s, rec.m_szGangJin[3], 1);
  const float bsz = pen->m_fDotSteelSize;
  float q = -bsz;
  if (m_BuZhi.m_nBuZhiFangShi == 1) a[0] += bsz, a[1] += bsz, q = bsz;
  const int n = (s > 0 && std::fabs(ux) > 1e-6f)
                    ? static_cast<int>(std::fabs((b[1] - b[0]) / (static_cast<float>(s) * ux)))
                    : 0;
  if (n < 1) return 0;
  const std::vector<float> sp = Spacings(n, static_cast<float>(s));
  pen->Draw_DotSteel(b[1], a[1] - q, thetaDeg, n, sp.data());
  // The mark is taken after the check on n, so a stretch without dots uses up no number.
  const int mark = ++m_nGJNum;
  const float h = (m_fY[7] - m_fY[6]) / 2;
  if (m_BuZhi.m_bBiaoZhu)
    pen->Draw_LeaderSteelDim(b[1], a[1] - q, h, -h, pen->GetAbsLength(15) / 4 + static_cast<float>(n * s), thetaDeg, n,
                             sp.data(), Form_DrawString(rec.m_szGangJin[3], rec.m_nJiBie[3], 1), "BC", mark, 1, 0, "");
  rec.SetBianHao(3, mark);
  rec.m_fGenShu[3] = static_cast<float>(n);
  rec.m_fChangDu[3] = m_fDuanChang * 1000;
  return 1;
}

// ---------------------------------------------------------------- stem

int CDTQ_SGTXuanBi::Draw_LBPeiJin(CPenSGT* pen, float, float) {
  if (!pen) return 0;
  pen->Push_ENV();
  pen->SetCurBiLi(m_BuZhi.m_fPouMianBiLi, false);
  const float* X = m_fX;
  const float* Y = m_fY;
  const int n = std::clamp(m_nLBDuanShu, 1, kSgtMaxDuan);
  const float fx[2] = {X[0], X[9]}, fy[2] = {Y[0], Y[9]};
  Draw_LBDuanPeiJin(pen, fx, fy, Y[8], 0, n);
  const float bx[2] = {X[1], X[2]}, by[2] = {Y[1], Y[2]};
  Draw_LBDuanPeiJin(pen, bx, by, Y[3], 1, n);
  pen->Pop_ENV();
  return 1;
}

// Draws one stem face from the top down. Main bars are cut into one piece per segment and recorded
// in m_LiBi[i]; the distribution bars form a single run over the full height and are recorded in
// m_LiBi[0] alone.
int CDTQ_SGTXuanBi::Draw_LBDuanPeiJin(CPenSGT* pen, const float* xp, const float* yp, float e, int K, int n) {
  if (!pen) return 0;
  n = std::clamp(n, 1, kSgtMaxDuan);
  float a[2] = {xp[0], xp[1]}, b[2] = {yp[0], yp[1]};
  float phi = 0;
  if (!JiSuan_WeiZhi(a, b, phi, kInset, e, K)) return 0;
  const float sp = std::sin(phi), cp = std::cos(phi), tp = std::tan(phi);
  const float lap = m_BuZhi.m_fShenChang6 * sp, ext = m_BuZhi.m_fShenChang[K] * sp;
  // K 0 gives C 1, k 2, g 1 and angle 180; K 1 gives C 2, k 0, g -1 and angle 0. The sign g
  // mirrors the offsets, so on both faces they point into the wall.
  const int C = K + 1, k = 2 - 2 * K;
  const float g = static_cast<float>(1 - 2 * K), angle = static_cast<float>(180 - 180 * K);
  const float bsz = pen->m_fDotSteelSize;
  float q = g * bsz;
  if (m_BuZhi.m_nBuZhiFangShi == 1) a[0] += g * bsz, a[1] += g * bsz, q = -g * bsz;
  const float L10 = pen->GetAbsLength(10), L15 = pen->GetAbsLength(15);

  // Main bars, one overlapping piece per segment.
  float xb = a[0], yb = b[0];
  float pieceLen[kSgtMaxDuan] = {};
  float pieceMid[kSgtMaxDuan][2] = {};
  for (int i = 0; i < n; ++i) {
    SGT_PeiJin& seg = m_LiBi[i];
    int d = 0, s = 0;
    Form_ZhiJin_JianJu(d, s, seg.m_szGangJin[k], 1);
    // With two 3000 mm segments and a lap of 500, the first piece has a height of 3000 - 50 + 500
    // = 3450, and the second starts 500 above its lower end, so the two overlap there.
    float len = 1000 * m_fLBDuanChang[i] - (i == 0 ? kInset : 0) + (i < n - 1 ? lap : 0);
    float xe = xb - len / tp, ye = yb - len;
    // The last piece ends at the end of the face plus the extension, not at the sum of the segment
    // lengths, so a mismatch in those lengths does not move the foot of the bar.
    if (i == n - 1) xe = a[1] - ext / tp, ye = b[1] - ext;
    const float px[2] = {xb, xe}, py[2] = {yb, ye};
    pen->Draw_PLineSteel(static_cast<float>(d), 2, px, py, nullptr, C, C, 0, 2);
    pieceLen[i] = std::hypot(xe - xb, ye - yb);
    pieceMid[i][0] = (xb + xe) / 2, pieceMid[i][1] = (yb + ye) / 2;
    seg.m_fChangDu[k] = n == 1 ? (b[0] - b[1]) / sp + ext : pieceLen[i];
    seg.m_fGenShu[k] = s > 0 ? m_fDuanChang * 1000 / static_cast<float>(s) : 0;
    xb = xe + lap / tp, yb = ye + lap;
  }

  // Distribution bars.
  SGT_PeiJin& top = m_LiBi[0];
  int dd = 0, s = 0;
  Form_ZhiJin_JianJu(dd, s, top.m_szGangJin[k + 1], 1);
  const int m = s > 0 ? static_cast<int>((b[0] - b[1]) / (static_cast<float>(s) * sp)) : 0;
  if (m < 0) return m;
  top.m_fGenShu[k + 1] = static_cast<float>(m + 1);
  top.m_fChangDu[k + 1] = m_fDuanChang * 1000;
  const std::vector<float> spc = Spacings(m, static_cast<float>(s));
  pen->Draw_DotSteel(a[1] + q, b[1], phi * 180 / kPi, m, spc.data());

  // With m_nGJNum at 6 and three segments, the face takes 7 for the top main bars, 8 for the
  // distribution bars, then 9 and 10 for the lower segments in the loop below.
  const int M1 = m_nGJNum + 1, M2 = M1 + 1;
  top.SetBianHao(k, M1);
  top.SetBianHao(k + 1, M2);
  if (m_BuZhi.m_bBiaoZhu) {
    const float off = 0.3f * static_cast<float>(m * s);
    pen->Draw_LeaderSteelDim(a[0] - off * cp, b[0] - off * sp, -L10 * g, L10, L15, angle,
                             Form_DrawString(top.m_szGangJin[k], top.m_nJiBie[k], 1), "TC", M1, 0, "");
    pen->Draw_LeaderSteelDim(a[1] + q, b[1], -0.5f * L10 * g, 0.5f * L10, L15 / 4 + static_cast<float>(m * s),
                             phi * 180 / kPi - (K == 1 ? 360 : 0), m, spc.data(),
                             Form_DrawString(top.m_szGangJin[k + 1], top.m_nJiBie[k + 1], 1), K == 0 ? "TR" : "BR", M2,
                             1, 0, "");
  }
  m_nGJNum = M2;
  // Each further segment's main bars carry their own mark, so the table can list them.
  for (int i = 1; i < n; ++i) {
    SGT_PeiJin& seg = m_LiBi[i];
    seg.SetBianHao(k, ++m_nGJNum);
    if (m_BuZhi.m_bBiaoZhu)
      pen->Draw_LeaderSteelDim(pieceMid[i][0], pieceMid[i][1], -L10 * g, L10, L15, angle,
                               Form_DrawString(seg.m_szGangJin[k], seg.m_nJiBie[k], 1), "TC", m_nGJNum, 0, "");
  }
  return 1;
}

// ---------------------------------------------------------------- haunches

int CDTQ_SGTXuanBi::Draw_JYPeiJin(CPenSGT* pen, int side, int N) {
  // Side 0 works between points 9 and 8, side 1 between 2 and 3. N is the last mark already in
  // use; the result is the number of marks issued, 0, 1 or 2, which the caller must add to
  // m_nGJNum.
  if (!pen) return 0;
  const int r = side == 0 ? 9 : 2, sp = side == 0 ? 8 : 3;
  const float dir = side == 0 ? 1.0f : -1.0f;
  // Cleared before the early returns, so a wall without this haunch keeps no counts or marks from
  // an earlier drawing.
  m_fJYGenShu[2 * side] = m_fJYGenShu[2 * side + 1] = 0;
  m_nJYBianHao[2 * side] = m_nJYBianHao[2 * side + 1] = 0;
  const CDTQ_XuanBi* wall = Cantilever(m_pDTQ);
  // m_nJiaYe 1 selects side 0, 2 selects side 1, and 3 selects both.
  if (!wall || !(wall->m_nJiaYe == side + 1 || wall->m_nJiaYe == 3)) return 0;
  const float bsz = pen->m_fDotSteelSize;
  const float o = kInset + (m_BuZhi.m_nBuZhiFangShi == 1 ? bsz : 0);
  const float ext = m_fJYShenChang;
  const float len = static_cast<float>(get_dist(m_fX[sp], m_fY[sp], m_fX[r], m_fY[r]));
  if (len <= 0.00001f) return 0;
  const float phi = static_cast<float>(get_line_angle(m_fX[sp], m_fY[sp], m_fX[r], m_fY[r]));
  const float c = std::cos(phi), s = std::sin(phi);
  const float L15 = pen->GetAbsLength(15);
  const float h = (m_fX[1] - m_fX[0]) / 2;
  const float callAngle = static_cast<float>((1 - side) * 180);
  int issued = 0;

  // The bar overshoots the haunch face by ext at each end, which is where the 2 * ext in its
  // recorded length comes from.
  float xr = m_fX[r] + ext * c + o * c, yr = m_fY[r] + ext * s - o * s;
  float xs = m_fX[sp] - ext * c + o * c, ys = m_fY[sp] - ext * s - o * s;
  const float bx[2] = {xr, xs}, by[2] = {yr, ys};
  pen->Draw_PLineSteel(20.0f, 2, bx, by, nullptr, side + 1, side + 1, 0, 2);
  ++issued;
  if (m_BuZhi.m_bBiaoZhu)
    pen->Draw_LeaderSteelDim((xr + xs) / 2, (yr + ys) / 2, -h * dir, L15, L15, callAngle,
                             Form_DrawString(m_szJYGangJin, m_nJYJiBie, 1), "TC", N + 1, 0, "");
  m_nJYBianHao[2 * side] = N + 1;
  int d = 0, spacing = 0;
  Form_ZhiJin_JianJu(d, spacing, m_szJYGangJin, 1);
  if (spacing <= 0) spacing = 1;
  m_fJYGenShu[2 * side] = std::trunc(m_fDuanChang * 1000 / static_cast<float>(spacing));
  m_fJYChangDu[2 * side] = 2 * ext + len;

  const float sf = static_cast<float>(spacing);
  // Dots start one spacing from point sp and end at least one spacing before point r. A face of
  // 850 at 200 leaves 450, so m is 2 and three dots stand at 200, 400 and 600. At 400 or less no
  // dots are drawn and only one mark is used.
  const float len2 = len - 2 * sf;
  if (len2 > 0.00001f) {
    const int m = static_cast<int>(len2 / sf);
    const float x0 = m_fX[sp] + sf * c + o * c, y0 = m_fY[sp] + sf * s - o * s;
    // The dots lie one dot size to one side of the bar line, and layout 1 puts them on the other
    // side; dir mirrors the shift for side 1.
    const float px = m_BuZhi.m_nBuZhiFangShi == 1 ? x0 - dir * bsz : x0 + dir * bsz;
    const std::vector<float> spc = Spacings(m, sf);
    pen->Draw_DotSteel(px, y0, phi * 180 / kPi, m, spc.data());
    ++issued;
    if (m_BuZhi.m_bBiaoZhu)
      pen->Draw_LeaderSteelDim(px, y0, -h * dir, L15, L15, callAngle, Form_DrawString(m_szJYFenBuJin, m_nJYFenBuJiBie, 1),
                               "TC", N + 2, 0, "");
    m_nJYBianHao[2 * side + 1] = N + 2;
    m_fJYGenShu[2 * side + 1] = static_cast<float>(m + 1);
    m_fJYChangDu[2 * side + 1] = m_fDuanChang * 1000;
  }
  return issued;
}
