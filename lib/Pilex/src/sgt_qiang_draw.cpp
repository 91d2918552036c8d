// The retaining-wall construction sheet of a pile-anchor model: the wall
// section, the base slab's bars, its quantity table and the notes.
#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "codebook/pen.h"
#include "pilex/capdesign.h"
#include "pilex/sgt_blocks.h"
#include "sgt_io.h"

namespace {

// Draws the retaining-wall sheet from the wall held in the shared model. DrawSGT has each view
// drawn on a scratch pen and places it by its extent, so a view need not know where it ends up.
// The order of the views matters: the section stores the wall's area and segment length, the slab
// view stores the slab's area and bar lengths, and the table and notes print what those left
// behind. The section and the slab view take their outlines from the same helpers and so share one
// geometry. Wall dimensions are held in metres and turned into millimetres for drawing.
constexpr float kPi = 3.1415927f;


// The wall's corner points in mm with the section's origin at (x, y). A wall
// without toe steps has 7 or 9 corners; the last one is repeated up to 11 so
// that the toe (point 7) and the heel's base corner (point 5) keep their places.
int Corners(CZM_Qiang& w, float x, float y, float* px, float* py) {
  float cx[20] = {}, cy[20] = {};
  // The clamp keeps the loops within the 20 places of the local arrays; px and py must have room
  // for 20 as well.
  const int n = std::clamp(w.GetQiangJiaoDian(cx, cy), 0, 20);
  for (int i = 0; i < n; ++i) px[i] = x + cx[i] * 1000, py[i] = y + cy[i] * 1000;
  // With 7 corners, indexes 7 to 10 become copies of index 6, while the returned count stays 7 so
  // that callers can tell real corners from copies. With no corners nothing is written, as there
  // is no last one to repeat.
  for (int i = n; n > 0 && i < 11; ++i) px[i] = px[n - 1], py[i] = py[n - 1];
  return n;
}

constexpr int kToe = 6, kHeel = 4;

// The width of the base from the toe to the heel's base corner (m), not the
// outline's extent: a back face leaning over the heel must not widen the slab.
float BaseWidth(const float* px, int n) { return n > kToe ? (px[kHeel] - px[kToe]) / 1000 : 0; }

// The words drop the slope's sign but the angle keeps it: 0.25 gives "1:0.25" turned by 14.04 - 90
// = -75.96 degrees, and -0.25 gives the same words at -104.04.
void SlopeText(CPenSGT* pen, float x, float y, float n) {
  CString t;
  t.Format("1:%.2f", std::fabs(n));
  pen->Draw_Text(1, x, y, std::atan(n) * 180 / kPi - 90, t.GetString(), "BL");
}

// The base slab's outline (mm) with its origin, the top of the toe, at (X0, Y0).
void SlabOutline(const CZM_Qiang& w, float Bw, float X0, float Y0, float* px, float* py) {
  const float S1 = w.m_fBanTiaoChu, S2 = w.m_fBanGenGao, S3 = w.m_fBanDuanGao, S4 = w.m_fSunKuan, S5 = w.m_fSunGao;
  const float n1 = w.m_fMianPo;
  const float x0 = X0 / 1000, y0 = Y0 / 1000;
  // The corners start at the toe, go round the slab and end on the block of width S4 and height S5
  // that stands on it. The block's left side leans with the wall's face: a batter of 0.25 and S5 =
  // 0.3 move its top 0.075 m in from the toe. Draw_DiBan depends on this order, with 2 and 3 as
  // the bottom corners and 1 and 4 as the ones above them.
  const float xs[8] = {x0, x0 - S1, x0 - S1, x0 + Bw, x0 + Bw, x0 + n1 * S5 + S4, x0 + n1 * S5 + S4, x0 + n1 * S5};
  const float ys[8] = {y0, y0 - S2 + S3, y0 - S2, y0 - S2, y0, y0, y0 + S5, y0 + S5};
  for (int i = 0; i < 8; ++i) px[i] = xs[i] * 1000, py[i] = ys[i] * 1000;
}

// Inserts a view drawn at the origin so that its extent's left and bottom land at (left, bottom).
template <class Draw>
CFRect Place(CPenSGT* sheet, Draw draw, float left, float bottom, bool byTopLeft = false) {
  // The shift depends on the view's extent, which is known only once it has been drawn, hence the
  // separate pen.
  auto piece = std::make_unique<CPenSGT>(nullptr);
  draw(piece.get());
  const CFRect r = piece->GetFRect();
  // In these extents top is the smaller y and bottom the larger. By default the view stands on the
  // given y; with byTopLeft it hangs down from it.
  const float dy = byTopLeft ? bottom - r.bottom : bottom - r.top;
  sheet->InsertDxf(piece.get(), left - r.left, dy, 0, 1, 1);
  // This is the extent of the whole sheet so far, not of the view just inserted.
  return sheet->GetFRect();
}

}  // namespace

int CZM_SGT_Qiang::DrawSGT(CPenSGT* pen, float x, float y) {
  if (!pen || !m_pData) return 0;
  const int base = m_pData->m_Qiang.m_nJiChu;
  // An unknown base type is turned away before anything is drawn. The slab's data is checked only
  // when the wall has a slab.
  if (base != 0 && base != 1) return 0;
  if (base == 1 && !CheckData()) return 0;
  pilex::SgtPenState state(pen);
  const float u = pen->GetAbsLength(10);
  // The section goes first because its extent fixes where the views to its right start, and
  // because its run fills the area and segment length that the notes quote.
  const CFRect R1 = Place(pen, [&](CPenSGT* p) { Draw_DuanMian(p, 0, 0); }, x, y, true);
  if (base == 1) {
    Place(pen, [&](CPenSGT* p) { Draw_DiBan(p, 0, 0); }, R1.right + 8 * u, R1.top + 18 * u);
    // The table works from the bar lengths and slab area that Draw_DiBan has just stored, so it
    // has to follow that view.
    Place(pen, [&](CPenSGT* p) { Draw_GongChengLiang(p, 0, 0); }, R1.right + 10 * u, R1.top + 11 * u);
    Place(pen, [&](CPenSGT* p) { Draw_ShuoMing(p, 0, 0); }, R1.right + 9 * u, R1.top + 1 * u);
  } else {
    Place(pen, [&](CPenSGT* p) { Draw_ShuoMing(p, 0, 0); }, R1.right + 8 * u, R1.top + 6 * u);
  }
  // The extent is taken after the last view, since the border is set off from everything drawn by
  // the margins mx and my.
  const CFRect E = pen->GetFRect();
  const float mx = pen->GetAbsLength(base == 1 ? 80.0f : 120.0f), my = pen->GetAbsLength(base == 1 ? 80.0f : 100.0f);
  pen->Draw_Border(594.0f, 420.0f, E.left - mx, E.top - my, 0, 0, true, 0, 0, 200, 40, nullptr, nullptr, nullptr,
                   true, 0, 3, 25, 5, nullptr);
  return 1;
}

int CZM_SGT_Qiang::Draw_DuanMian(CPenSGT* pen, float x, float y) {
  if (!pen || !m_pData) return 0;
  pilex::SgtPenState state(pen);
  pen->SetCurBiLi(m_fBiLi);
  // A copy, so that whatever Check_XieTiaoXing adjusts stays out of the model.
  CZM_Qiang w = m_pData->m_Qiang;
  w.Check_XieTiaoXing();
  float px[20] = {}, py[20] = {};
  const int n = Corners(w, x, y, px, py);
  const float H = w.m_fH, Bw = BaseWidth(px, n);
  // The area in square metres is summed from simple shapes: the trapezoid of the body, the toe
  // steps, the heel less the triangle the leaning back already covers, the wedge under an inclined
  // base, and the key. For the body alone, a top of 0.5, H = 4 and batters of 0.25 and 0 give (1 +
  // 1) * 4 / 2 = 4.
  m_fQiangMianJi = (2 * w.m_fDingKuan + (w.m_fMianPo + w.m_fBeiPo) * H) * H / 2 + (w.m_fH1 + w.m_fH2) * w.m_fB1 +
                   w.m_fB2 * w.m_fH2 + (2 * w.m_fB3 - w.m_fH3 * w.m_fBeiPo) * w.m_fH3 / 2 +
                   Bw * Bw * w.m_fJiDiQingXie / 2 + w.m_fBT * w.m_fHT;
  m_fFenDuan = w.m_fDuanChang;
  // The area and segment length are already stored here, so the notes have them even if the
  // corners do not reach the toe and no section is drawn.
  if (n <= kToe) return 1;
  pen->SetCurColor("2");
  pen->Draw_PLine(6, n, px, py, nullptr, 1);
  if (n > 5) {
    // The line between the body and the base steps, dashed by hand in seven pieces.
    for (int k = 0; k < 7; k += 2) {
      // Strokes are drawn for k = 0, 2, 4 and 6 and the pieces between are left as gaps, so the
      // line begins and ends with a stroke.
      const float a = k / 7.0f, b = (k + 1) / 7.0f;
      pen->Draw_Line(6, px[2] + (px[5] - px[2]) * a, py[2] + (py[5] - py[2]) * a, px[2] + (px[5] - px[2]) * b,
                     py[2] + (py[5] - py[2]) * b, true);
    }
  }
  const int toe = kToe;
  if (w.m_nJiChu == 1) {
    // Only the slab's outline: its bars, call-outs and title belong to the slab's own view.
    float sx[8], sy[8];
    SlabOutline(w, Bw, px[toe], py[toe], sx, sy);
    pen->SetCurColor("1");
    pen->Draw_PLine(6, 8, sx, sy, nullptr, 1);
  } else if (w.m_nTuQi) {
    // The key starts m_fBT1 in from the toe and hangs below it. Three sides are drawn and the top
    // stays open towards the wall.
    const float kx = px[toe] + w.m_fBT1 * 1000, ky = py[toe], bt = w.m_fBT * 1000, ht = w.m_fHT * 1000;
    pen->Draw_Line(6, kx, ky, kx, ky - ht, true);
    pen->Draw_Line(6, kx, ky - ht, kx + bt, ky - ht, true);
    pen->Draw_Line(6, kx + bt, ky - ht, kx + bt, ky, true);
  }
  const float g = pen->GetAbsLength(2);
  pen->Draw_AlignedDim(0, px[0], py[0], px[1], py[1], px[0], py[0] + 2 * g, "TC", nullptr);
  pen->Draw_AlignedDim(0, px[0], py[0], px[0], py[0] - H * 1000, px[toe] - 4 * g, py[0], "TC", nullptr);
  // The back's height down to the heel corner differs from H on an inclined base.
  const float xBack = *std::max_element(px, px + n) + 4 * g;
  if (std::fabs(py[kHeel] - (py[0] - H * 1000)) > 0.5f)
    pen->Draw_AlignedDim(0, px[1], py[1], px[1], py[kHeel], xBack, py[1], "TC", nullptr);
  // The second point is kept at the toe's level, so an inclined base is dimensioned by its
  // horizontal width and not along the slope.
  pen->Draw_AlignedDim(0, px[toe], py[toe], px[toe] + Bw * 1000, py[toe], px[toe], py[toe] - 6 * g, "TC", nullptr);
  // Toe steps: each tread above itself, the risers stacked left of the toe.
  for (int k = 7; k + 1 < n; k += 2) {
    // With 9 corners the loop runs once, giving the tread from 7 to 8 and the riser from 6 to 7;
    // with 11 it runs twice. With 7 it does not run, so the repeated corners never get a dimension
    // of zero length.
    pen->Draw_AlignedDim(0, px[k], py[k], px[k + 1], py[k + 1], px[k], py[k] + 2 * g, "TC", nullptr);
    pen->Draw_AlignedDim(0, px[toe], py[k - 1], px[toe], py[k], px[toe] - 2 * g, py[k - 1], "TC", nullptr);
  }
  // A heel without real width or height gets no dimensions, as both would shrink to a point.
  if (w.m_fB3 > 0.001f && py[3] > py[kHeel] + 0.5f) {
    pen->Draw_AlignedDim(0, px[2], py[2], px[3], py[3], px[2], py[3] + 2 * g, "TC", nullptr);
    pen->Draw_AlignedDim(0, px[3], py[kHeel], px[3], py[3], px[3] + 2 * g, py[kHeel], "TC", nullptr);
  }
  if (w.m_nJiChu == 1) {
    const float S1 = w.m_fBanTiaoChu * 1000, S2 = w.m_fBanGenGao * 1000, S3 = w.m_fBanDuanGao * 1000;
    const float x1 = px[toe] - S1, yb = py[toe] - S2;
    if (S1 > 0.5f) pen->Draw_AlignedDim(0, x1, py[toe], px[toe], py[toe], x1, py[toe] + 2 * g, "TC", nullptr);
    pen->Draw_AlignedDim(0, x1, yb, x1, yb + S3, x1 - 2 * g, yb, "TC", nullptr);
    // The full depth sits at 4 * g, outside the end depth at 2 * g, so the two dimension lines do
    // not overlap.
    pen->Draw_AlignedDim(0, x1, yb, x1, py[toe], x1 - 4 * g, yb, "TC", nullptr);
  } else if (w.m_nTuQi && w.m_fHT > 0) {
    const float kx = px[toe] + w.m_fBT1 * 1000, bt = w.m_fBT * 1000, ky = py[toe] - w.m_fHT * 1000;
    // A key flush with the toe has no offset to show.
    if (w.m_fBT1 > 0.0005f) pen->Draw_AlignedDim(0, px[toe], py[toe], kx, py[toe], px[toe], ky - 2 * g, "TC", nullptr);
    pen->Draw_AlignedDim(0, kx, ky, kx + bt, ky, kx, ky - 2 * g, "TC", nullptr);
    pen->Draw_AlignedDim(0, kx + bt, ky, kx + bt, py[toe], kx + bt + 2 * g, ky, "TC", nullptr);
  }
  pen->SetCurColor("1");
  // The factor 500 is half the height in millimetres. With H = 4 and a batter of 0.25 the middle
  // of the face lies 0.25 * 4 * 500 = 500 mm out from the top corner, and the label is put beside
  // that point.
  SlopeText(pen, px[1] + w.m_fBeiPo * H * 500 + g, py[1] - H * 500, w.m_fBeiPo);
  SlopeText(pen, px[0] - w.m_fMianPo * H * 500 - 4 * g, py[0] - H * 500, w.m_fMianPo);
  if (std::fabs(w.m_fJiDiQingXie) > 0.001f) SlopeText(pen, px[toe] + Bw * 500, py[toe] + g, w.m_fJiDiQingXie);
  // The step risers follow their own batter.
  const float riser = w.m_nTaiJiePoTong ? w.m_fMianPo : w.m_fTaiJiePo;
  if (w.m_nTaiJie)
    for (int k = 6; k + 1 < n; k += 2)
      if (py[k + 1] - py[k] > 0.5f) SlopeText(pen, (px[k] + px[k + 1]) / 2 - 4 * g, (py[k] + py[k + 1]) / 2, riser);
  pen->SetCurColor("2");
  // The title is centred under the extent of what is drawn so far, so anything added to the view
  // belongs before this line.
  const CFRect E = pen->GetFRect();
  pen->Draw_DrawingName((E.left + E.right) / 2, E.top - pen->GetAbsLength(10), "挡土墙断面图", true, 'B');
  return 1;
}

int CZM_SGT_Qiang::Draw_DiBan(CPenSGT* pen, float X0, float Y0) {
  if (!pen || !m_pData) return 0;
  pilex::SgtPenState state(pen);
  pen->SetCurBiLi(m_fBiLiDiBan);
  CZM_Qiang w = m_pData->m_Qiang;
  w.Check_XieTiaoXing();
  float cx[20] = {}, cy[20] = {};
  // Corners fills cx before BaseWidth starts to read it, since arguments are evaluated before the
  // call. The origin does not matter here because only a difference of x values is used.
  const float Bw = BaseWidth(cx, Corners(w, 0, 0, cx, cy));
  const float S1 = w.m_fBanTiaoChu, S2 = w.m_fBanGenGao, S3 = w.m_fBanDuanGao, S4 = w.m_fSunKuan, S5 = w.m_fSunGao;
  const float n1 = w.m_fMianPo;
  float px[8], py[8];
  SlabOutline(w, Bw, X0, Y0, px, py);
  pen->SetCurColor("2");
  pen->Draw_PLine(6, 8, px, py, nullptr, 1);
  // Full rectangle, less the triangle cut off above the tapering projection, plus the block on
  // top. Bw = 2, S1 = 0.5, S2 = 0.5 and S3 = 0.3 without a block give 1.25 - 0.05 = 1.2 square
  // metres.
  m_fDiBanMianJi = (Bw + S1) * S2 - S1 * (S2 - S3) / 2 + S5 * (n1 * S5 + 2 * S4) / 2;
  const float width = (Bw + S1) * 1000;
  // The row of dots keeps 80 mm inside the cover at either end, hence 160. A width of 2500, covers
  // of 40 and a spacing of 200 give 2260 / 200 = 11.3, so 11 gaps. A slab too narrow gives a
  // negative n, which is held at 0 below.
  const int n = static_cast<int>(std::floor((width - m_nBhcZuo - m_nBhcYou - 160) / m_nZongJinJianJu));
  std::vector<float> spacings(std::max(n, 0), static_cast<float>(m_nZongJinJianJu));
  const float dotX = px[2] + m_nBhcZuo + 80, dotY = py[2] + m_nBhcDi + 30;
  pen->Draw_DotSteel(dotX, dotY, 0, std::max(n, 0), spacings.empty() ? nullptr : spacings.data());
  // The drawn bar stops 10 mm short of the cover at both ends, while the length kept for the table
  // runs from cover to cover.
  const float barX = px[2] + m_nBhcZuo + 10, barY = py[2] + m_nBhcDi + 10;
  pen->Draw_PLineSteel(static_cast<float>(m_nHengJinZhiJing), barX, barY, width - m_nBhcZuo - m_nBhcYou - 20, 0.0f,
                       0, 0, 0, 0, 1, 0, 2);
  m_fHengJinChang = width - m_nBhcZuo - m_nBhcYou;
  m_fFenDuan = w.m_fDuanChang;
  // The N2 bars run along the wall, so their length comes from the wall segment and not from the
  // section's width.
  m_fZongJinChang = m_fFenDuan * 1000 - m_nBhcZuo - m_nBhcYou;
  const float u = pen->GetAbsLength(5);
  CString t;
  t.Format("N2:%c%d@%d", static_cast<char>(129 + m_nZongJinJiBie), m_nZongJinZhiJing, m_nZongJinJianJu);
  // The integer division comes before the multiplication so that the leader lands on a bar: 11
  // gaps at 200 give 5 * 200 = 1000 from the first dot, not 1100.
  pen->Draw_LeaderSteelDim(dotX + std::max(n, 0) / 2 * m_nZongJinJianJu, dotY, 0, 2 * u, 3 * u, 0, t.GetString(),
                           "BL", -1, 1, "");
  t.Format("N1:%c%d@%d", static_cast<char>(129 + m_nHengJinJiBie), m_nHengJinZhiJing, m_nHengJinJianJu);
  pen->Draw_LeaderSteelDim(barX + 0.6f * width, barY, 0, -2 * u, 3 * u, 0, t.GetString(), "BL", -1, 1, "");
  const float g = pen->GetAbsLength(2);
  pen->Draw_AlignedDim(0, px[2], py[2], px[3], py[3], px[2], py[2] - 4 * g, "TC", nullptr);
  pen->Draw_AlignedDim(0, px[3], py[3], px[4], py[4], px[3] + 4 * g, py[3], "TC", nullptr);
  pen->Draw_AlignedDim(0, px[2], py[2], px[1], py[1], px[2] - 4 * g, py[2], "TC", nullptr);
  CString c;
  c.Format("%d", m_nBhcZuo);
  pen->Draw_AlignedDim(0, px[2], py[2], px[2] + m_nBhcZuo, py[2], px[2], py[2] - 2 * g, "TC", c.GetString());
  c.Format("%d", m_nBhcYou);
  pen->Draw_AlignedDim(0, px[3] - m_nBhcYou, py[3], px[3], py[3], px[3], py[3] - 2 * g, "TC", c.GetString());
  c.Format("%d", m_nBhcDi);
  pen->Draw_AlignedDim(0, px[3], py[3], px[3], py[3] + m_nBhcDi, px[3] + 2 * g, py[3], "TC", c.GetString());
  const CFRect E = pen->GetFRect();
  pen->Draw_DrawingName((E.left + E.right) / 2, E.top - pen->GetAbsLength(10), "底板断面配筋图", true, 'B');
  return 1;
}

int CZM_SGT_Qiang::Draw_GongChengLiang_Row(CPenSGT* pen, float x, float y, int row) {
  if (!pen) return 0;
  const bool n1 = row == 0;
  const int d = n1 ? m_nHengJinZhiJing : m_nZongJinZhiJing;
  const int grade = n1 ? m_nHengJinJiBie : m_nZongJinJiBie;
  // Each bar gets ten diameters on top of its cover-to-cover length, and the fraction of a
  // millimetre is dropped: 12 mm bars of 2420 are listed as 2540.
  const int length = static_cast<int>(10 * d + (n1 ? m_fHengJinChang : m_fZongJinChang));
  // Bars of one direction are counted along the length of the other. N2 bars 9920 long and N1 bars
  // at 200 give floor(49.6) = 49 N1 bars.
  const int count = n1 ? static_cast<int>(std::floor(m_fZongJinChang / m_nHengJinJianJu))
                       : static_cast<int>(std::floor(m_fHengJinChang / m_nZongJinJianJu));
  const float total = count * static_cast<float>(length) / 1000;
  const float unit = pilex::SgtUnitWeight(d);
  // Adds to a running sum that the caller must have set to zero; drawing a row on its own changes
  // the total.
  m_fGangJinZhong += unit * total;
  CString t[9];
  t[0].Format("    N%d", n1 ? 1 : 2);
  t[1] = pilex::SgtGradeName(grade);
  t[2].Format(" %d", d);
  t[3].Format(" %d", length);
  t[4].Format(" %d", count);
  t[5].Format(" %.1f", total);
  t[6].Format("%.2f", unit);
  t[7].Format("%.1f", unit * total);
  t[8] = n1 ? "横向钢筋" : "纵向钢筋";
  const float r = pen->GetAbsLength(8), g2 = pen->GetAbsLength(2), g1 = pen->GetAbsLength(1);
  for (int k = 0; k < 9; ++k) pen->Draw_Text(1, x + 2 * r * k + g2, y + g1, 0, t[k].GetString(), k == 0 ? "BC" : "BL");
  return 1;
}

int CZM_SGT_Qiang::Draw_GongChengLiang(CPenSGT* pen, float x, float y) {
  if (!pen) return 0;
  pilex::SgtPenState state(pen);
  pen->SetCurBiLi(100);
  const float r = pen->GetAbsLength(8);
  pen->SetCurColor("2");
  pen->Draw_DrawingName(x + 9 * r, y + r, "钢筋混凝土底板工程量表", false, 'R');
  pen->SetCurColor("0");
  for (int i = 0; i <= 4; ++i) pen->Draw_Line(6, x, y - i * r, x + 18 * r, y - i * r, true);
  // The inner column lines stop one row early, which leaves the last row as a single cell for the
  // totals.
  for (int i = 0; i <= 9; ++i)
    pen->Draw_Line(6, x + 2 * r * i, y, x + 2 * r * i, i == 0 || i == 9 ? y - 4 * r : y - 3 * r, true);
  static const char* const kHead[9][2] = {{"钢筋编号", ""},     {"钢筋类型", ""},      {"直径", "(mm)"},
                                           {"每根长度", "(mm)"}, {"根数", ""},          {"总长度", "(m)"},
                                           {"每米重量", "(kg/m)"}, {" 总重 ", " (kg) "}, {" 备注 ", ""}};
  for (int i = 0; i < 9; ++i) {
    pen->Draw_Text(0, x + 2 * r * i + r, y - 0.5f * r, 0, kHead[i][0], "BC");
    pen->Draw_Text(0, x + 2 * r * i + r, y - 0.9f * r, 0, kHead[i][1], "BC");
  }
  // Without this reset, drawing the sheet again would add the new weights to the old total.
  m_fGangJinZhong = 0;
  // The rows are given the bottom edge of their cell, as their text is written upwards from it.
  Draw_GongChengLiang_Row(pen, x, y - 2 * r, 0);
  Draw_GongChengLiang_Row(pen, x, y - 3 * r, 1);
  CString t;
  // The rows above must have run, since they build up the weight. The concrete is area times
  // segment length: 1.2 square metres over 10 m make 12 cubic metres.
  t.Format("   钢筋合计: %.2fkg     C%d混凝土: %.2fm^3", m_fGangJinZhong, m_nHntDiBan, m_fDiBanMianJi * m_fFenDuan);
  pen->Draw_Text(1, x + pen->GetAbsLength(2), y - 4 * r + pen->GetAbsLength(2), 0, t.GetString(), "BL");
  return 1;
}

int CZM_SGT_Qiang::Draw_ShuoMing(CPenSGT* pen, float x, float y) {
  if (!pen) return 0;
  pilex::SgtPenState state(pen);
  pen->SetCurBiLi(100);
  pen->SetCurColor("1");
  pen->Draw_Text(2, x, y, 0, "说明:", "BL");
  CString five;
  // The masonry volume covers the wall section alone; the slab's concrete is listed in the
  // quantity table.
  five.Format("5.挡土墙身横截面积为%.1fm^2,挡土墙分段长度为%.1fm,砌体方量为%.1fm^3.", m_fQiangMianJi, m_fFenDuan,
              m_fQiangMianJi * m_fFenDuan);
  const CString lines[7] = {"1.基础埋深h不小于1m,风化后强度锐减的地基,应在地面以下至少1.5m(包括换填的砂石垫层厚度).",
                            "2.砖砌筑时,砖强度等级应不小于MU7.5,水泥砂浆强度等级应不小于M2.5.",
                            "3.石砌筑时,石材强度等级不小于MU20,厚度不小于15cm,砂浆强度等级不小于M2.5.",
                            "4.泄水孔一般为直径不小于100mm的圆孔或100-200mm的方孔.孔眼间距为2-3m,上下左右",
                            "交错放置,泄水孔前宜用粗砂掺粗石骨料渗水.墙顶地面宜铺防水层.a=200-300mm.",
                            five,
                            "6.尺寸除注明者外均以毫米计."};
  // Seven lines carry six notes because the fourth runs over two, so the spacing follows the line
  // index and not the note's number.
  for (int i = 0; i < 7; ++i)
    pen->Draw_Text(2, x + pen->GetAbsLength(5), y - pen->GetAbsLength(10.0f * (i + 1)), 0, lines[i].GetString(), "BL");
  return 1;
}
