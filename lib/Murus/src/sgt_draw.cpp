// Drawing operations shared by the cantilever and counterfort construction
// sheets: the bar table, the shear-key bars, the notes and the plain outline.
#include <algorithm>
#include <cmath>
#include <vector>

#include "codebook/material.h"
#include "codebook/pen.h"
#include "drawkit3d/globals.h"
#include "murus/sgt.h"
#include "murus/walls.h"

namespace {

// Column titles and widths (in units of 5 mm of paper) of the bar table.
constexpr const char* kTitles[8] = {"编号", "直径", "型式", "单根长(mm)", "根数", "总长(m)", "单重(kg/m)", "总重(kg)"};
// The widths add up to 35, the table width W in Draw_GangJinBiao. The first seven add up to 30, so
// the sum printed at 31 u falls inside the last column. Changing a width means changing those two
// numbers as well.
constexpr float kWidths[8] = {4, 4, 6, 4, 4, 4, 4, 5};

CString Fmt(const char* f, double v) {
  CString s;
  s.Format(f, v);
  return s;
}

}  // namespace

namespace {

// The drawing's wall model when it is one these drawings are made for. Its
// outline query also keeps the toe and heel points in the model, as every
// outline query of a wall does.
CDTQ_Wall* DrawnWall(CDTQ_Base* m) {
  if (auto* w = dynamic_cast<CDTQ_XuanBi*>(m)) return w;
  if (auto* w = dynamic_cast<CDTQ_FuBi*>(m)) return w;
  return nullptr;
}

}  // namespace

int CDTQ_SGTBase::WallPoints(float* x, float* y) const {
  CDTQ_Wall* wall = DrawnWall(m_pDTQ);
  return wall ? wall->GetQiangJiaoDian(x, y) : 0;
}

float CDTQ_SGTBase::WallArea() const {
  CDTQ_Wall* wall = DrawnWall(m_pDTQ);
  float A = 0, xc = 0, yc = 0;
  if (wall) wall->GetQiangJiHeCanShu(A, xc, yc);
  return A;
}

int CDTQ_SGTBase::WallBiaoZhun() const { return m_pDTQ ? m_pDTQ->m_nBiaoZhun : 0; }

// Title, frame and column heads come first, then the rows, then the sum. The height H covers one
// head row, m_nGJNum bar rows and one sum row of 2 u each, so 12 bars give 28 u. With the table
// switched off nothing is drawn and the result is still 1.
int CDTQ_SGTBase::Draw_GangJinBiao(CPenSGT* pen, float x, float y, int rows) {
  if (!pen) return 0;
  if (!m_BuZhi.m_bGangJinBiao) return 1;
  const float u = pen->GetAbsLength(5);
  pen->Draw_Text(3, x + 10 * u, y, 0, "钢筋明细表", "BL");
  float y1 = y - u;
  const float W = 35 * u, H = 2 * u * static_cast<float>(m_nGJNum + 2);
  float widths[8];
  for (int c = 0; c < 8; ++c) widths[c] = kWidths[c] * u;
  pen->Draw_Line(6, x, y1, x, y1 - H, true);
  float cx = x;
  for (int c = 0; c < 8; ++c) {
    pen->Draw_Text(0, cx + widths[c] / 2, y1 - 1.5f * u, 0, kTitles[c], "BC");
    cx += widths[c];
    // The first six dividers stop one row short, which leaves the sum row undivided up to the last
    // column; the divider before that column and the right edge run to the bottom.
    pen->Draw_Line(6, cx, y1, cx, c < 6 ? y1 - H + 2 * u : y1 - H, true);
  }
  pen->Draw_Line(6, x, y1, x + W, y1, true);
  float total = 0;
  // Pass 0 rules off the column heads and pass rows + 1 the sum row; the passes between fill one
  // bar row each. A row that Draw_GJOneLine turns down skips both its weight and the step of y1,
  // so the sum row moves up by 2 u.
  for (int i = 0; i <= rows + 1; ++i) {
    if (i > 0 && i < rows + 1) {
      GangJinTable row;
      const int shape = Get_GangJinTable_Data(row, i);
      row.Totals();
      if (!Draw_GJOneLine(pen, x, y, widths, row, shape)) continue;
      total += row.m_fZongZhong;
    }
    y1 -= 2 * u;
    pen->Draw_Line(6, x, y1, x + W, y1, true);
  }
  pen->Draw_Text(0, x + 2 * u, y1 + 0.8f * u, 0, "合  计", "BC");
  pen->Draw_Text(0, x + 31 * u, y1 + 0.8f * u, 0, Fmt("%.2f", total), "BL");
  CString concrete;
  concrete.Format("C%d砼 %.2fm3", m_BuZhi.m_nHNTDengJi, static_cast<double>(WallArea() * m_fDuanChang));
  pen->Draw_Text(0, x + 10 * u, y1 + 0.8f * u, 0, concrete, "BC");
  return 1;
}

// The row's height on the sheet follows from its mark, not from the order of the calls. A mark
// outside 1 to m_nGJNum returns 0 and draws nothing, so m_nGJNum must be set before the table is
// drawn.
int CDTQ_SGTBase::Draw_GJOneLine(CPenSGT* pen, float x, float y, const float* w, const GangJinTable& row, int shape) {
  if (!pen || row.m_nBianHao < 1 || row.m_nBianHao > m_nGJNum) return 0;
  const int grade = std::clamp(row.m_nJiBie, 1, WallBiaoZhun() == 2 ? 4 : 8);
  // In paper lengths below y, the column heads end at 15 and row 1 ends at 25, so its text at 10 +
  // 12 = 22 stands 3 above the rule. The 12 and 10 go with the u and 2 u steps of
  // Draw_GangJinBiao.
  const float yb = y - pen->GetAbsLength(10) * static_cast<float>(row.m_nBianHao) - pen->GetAbsLength(12);
  float left[8];
  left[0] = x;
  for (int c = 1; c < 8; ++c) left[c] = left[c - 1] + w[c - 1];
  CString t;
  t.Format("%d", row.m_nBianHao);
  pen->Draw_Text(1, x + w[0] / 2, yb, 0, t, "BC");
  pen->Draw_Circle(6, x + w[0] / 2, yb + 0.1f * w[0], w[0] / 5, true);
  t.Format("%s%d", GF_GetGangJinSign(G_guifan, grade, 2), row.m_nZhiJing);
  pen->Draw_Text(1, left[1] + 0.2f * w[1], yb, 0, t, "BL");
  const float ww = w[2], x2 = left[2];
  const int plain = grade == 1;
  if (shape == 1) {
    pen->Draw_PLineSteel(10.0f, x2 + 0.1f * ww, yb - 0.02f * ww, 0.8f * ww, 0.0f, 0.0f, 0.0f, plain, plain, 1, 0, 2);
    pen->Draw_Text(1, x2 + ww / 2, yb, 0, Fmt("%.f", row.m_fChangDu), "BC");
  } else if (shape == 2) {
    // Shape 2 is an open U of a base and two upright legs. Its figures come from m_TuSun and not
    // from the row, so it suits the key's bent bar alone and needs Draw_TuSunPeiJin to have run
    // before.
    const float yu = yb - 0.08f * ww;
    pen->Draw_PLineSteel(10.0f, x2 + 0.2f * ww, yu, 0.6f * ww, 0.0f, 0.0f, 0.0f, 0, 0, 1, 0, 2);
    pen->Draw_PLineSteel(10.0f, x2 + 0.2f * ww, yu, 0.25f * ww, 90.0f, 0.0f, 0.0f, 0, plain ? 2 : 0, 1, 0, 2);
    pen->Draw_PLineSteel(10.0f, x2 + 0.8f * ww, yu, 0.25f * ww, 90.0f, 0.0f, 0.0f, 0, plain ? 1 : 0, 1, 0, 2);
    pen->Draw_Text(1, x2 + ww / 2, yu + 0.01f * ww, 0, Fmt("%.f", m_TuSun.m_fChangGuDi), "BC");
    pen->Draw_Text(0, x2 + 0.18f * ww, yu + ww / 20, 90, Fmt("%.f", m_TuSun.m_fChangGuZhi), "BL");
    pen->Draw_Text(0, x2 + 0.91f * ww, yu + ww / 20, 90, Fmt("%.f", m_TuSun.m_fChangGuZhi), "BL");
  }
  const float values[5] = {row.m_fChangDu, row.m_fGenShu, row.m_fZongChang, row.m_fDanZhong, row.m_fZongZhong};
  const char* formats[5] = {"%.f", "%.f", "%.2f", "%.3f", "%.2f"};
  for (int c = 3; c < 8; ++c) pen->Draw_Text(1, left[c] + 0.2f * w[c], yb, 0, Fmt(formats[c - 3], values[c - 3]), "BL");
  return 1;
}

int CDTQ_SGTBase::Draw_TuSunPeiJin(CPenSGT* pen, float x0, float y0, float kx, float kw, float kh, int flag, int N,
                                   float c) {
  if (!pen) return 0;
  SGT_TuSun& k = m_TuSun;
  if (!(flag == 1 && kw > 1 && kh > 1 && kx > 0)) {
    // Without a key its rows must not show marks of an earlier sheet.
    k.m_nBianHaoGu = k.m_nBianHaoZong = 0;
    return 1;
  }
  const float L10 = pen->GetAbsLength(10);
  m_nGJNum += 2;
  const float xl = x0 + kx + c, xr = x0 + kx + kw - c, yl = y0 - kh + c, yt = y0 + k.m_fMaoGu;
  int dGu = 0, sGu = 0;
  Form_ZhiJin_JianJu(dGu, sGu, k.m_szGuJin, 1);
  const float ux[4] = {xl, xl, xr, xr}, uy[4] = {yt, yl, yl, yt};
  pen->Draw_PLineSteel(static_cast<float>(dGu), 4, ux, uy, nullptr, 1, 1, 0, 2);
  // Rounded down: 10 m at a spacing of 150 gives 10000 / 150 = 66 bars. A text without a spacing
  // gives 0 instead of a division by zero.
  k.m_nGenShuGu = sGu > 0 ? static_cast<int>(m_fDuanChang * 1000 / static_cast<float>(sGu)) : 0;
  // For kw = kh = 500, c = 35 and m_fMaoGu = 300 the base is 430 and each leg 765. The table's
  // sketch prints these two values.
  k.m_fChangGuDi = kw - 2 * c;
  k.m_fChangGuZhi = kh - c + k.m_fMaoGu;
  k.m_nBianHaoGu = N + 1;
  if (m_BuZhi.m_bBiaoZhu)
    pen->Draw_LeaderSteelDim(xl, (yt + yl) / 2, -0.5f * L10, -L10, 1.5f * L10, 180, Form_DrawString(k.m_szGuJin, k.m_nJiBieGu, 1),
                             "TL", N + 1, 0, "");

  int d = 0, n = 0;
  Form_ZhiJin_JianJu(d, n, k.m_szZongJin, 0);
  if (n < 1) return 0;
  const float s = pen->m_fDotSteelSize;
  std::vector<float> dx(static_cast<size_t>(std::max(n, 2))), dy(dx.size());
  dx[0] = xl + s, dy[0] = yl + s, dx[1] = xr - s, dy[1] = yl + s;
  int r = n - 2;
  const bool odd = n % 2 != 0;
  // Order of the places: 0 and 1 are the bottom corners, then come r bars between them, then the
  // pair at mid depth, then the top pair at n - 2 and n - 1. With n = 8 the pairs take 6, 7 and 4,
  // 5, which leaves r = 2 along the bottom; n = 7 leaves 1 and n = 4 none.
  const bool mid = odd ? n >= 7 : n >= 8, top = odd ? n >= 5 : n >= 4;
  const float ym = (y0 + yl) / 2;
  if (top) {
    dx[static_cast<size_t>(n - 2)] = xl + s, dy[static_cast<size_t>(n - 2)] = y0 - s;
    dx[static_cast<size_t>(n - 1)] = xr - s, dy[static_cast<size_t>(n - 1)] = y0 - s;
    r -= 2;
  }
  if (mid) {
    dx[static_cast<size_t>(n - 4)] = xl + s, dy[static_cast<size_t>(n - 4)] = ym;
    dx[static_cast<size_t>(n - 3)] = xr - s, dy[static_cast<size_t>(n - 3)] = ym;
    r -= 2;
  }
  r = std::max(r, 0);
  for (int j = 0; j < r; ++j) {
    dx[static_cast<size_t>(2 + j)] = xl + s + (xr - s - xl - s) * static_cast<float>(j + 1) / static_cast<float>(r + 1);
    dy[static_cast<size_t>(2 + j)] = yl + s;
  }
  const int drawn = std::min(n, static_cast<int>(dx.size()));
  for (int i = 0; i < drawn; ++i) pen->Draw_DotSteel(dx[static_cast<size_t>(i)], dy[static_cast<size_t>(i)], 0, 0, nullptr);
  if (!m_BuZhi.m_bBiaoZhu) return 1;

  k.m_nGenShuZong = n;
  k.m_fChangZong = m_fDuanChang * 1000;
  k.m_nBianHaoZong = N + 2;
  const float M = (xl + xr) / 2, h = y0 - yl;
  const float gather = yl + s - h / 3;
  auto lead = [&](int i, float toY) { pen->Draw_Line(6, dx[static_cast<size_t>(i)], dy[static_cast<size_t>(i)], M, toY, true); };
  if (top) {
    for (int i : {n - 2, n - 1}) lead(i, dy[static_cast<size_t>(i)] - h / 3);
    pen->Draw_Line(6, M, yl - h / 3, M, y0 - s - h / 3, true);
  }
  if (mid)
    for (int i : {n - 4, n - 3}) lead(i, ym - h / 3);
  lead(0, gather);
  lead(1, gather);
  // The leaders of the bars between the corners run parallel to the corner leaders. A key so
  // narrow that the corner bar sits on the centre line gets slope 0 instead of a division by zero.
  const float slope = std::fabs(M - dx[1]) > 1e-6f ? (gather - dy[1]) / (M - dx[1]) : 0;
  for (int j = 0; j < r; ++j) {
    const float bx = dx[static_cast<size_t>(2 + j)];
    lead(2 + j, yl + s - std::fabs((M - bx) * slope));
  }
  if (r % 2 == 1) pen->Draw_Line(6, M, yl + s, M, yl - h / 3, true);
  pen->Draw_LeaderSteelDim(M, yl - h / 3, L10, -0.5f * L10, L10, 0, 0, nullptr, nullptr,
                           Form_DrawString(k.m_szZongJin, k.m_nJiBieZong, 0), "TR", N + 2, 1, 0, "");
  return 1;
}

int CDTQ_SGTBase::Draw_ShuoMing(CPenSGT* pen, float x, float y) {
  if (!pen) return 0;
  const float L6 = pen->GetAbsLength(6);
  CString lines[4];
  lines[0] = "说明: 1. 尺寸单位均为 mm;";
  lines[1].Format("    2. 图中混凝土等级 C%d;", m_BuZhi.m_nHNTDengJi);
  lines[2].Format("    3. 钢筋保护层厚度 %.fmm;", static_cast<double>(m_BuZhi.m_fTuBaoHuCeng));
  lines[3].Format("    4. 挡土墙分段长度 %.fm.", static_cast<double>(m_fDuanChang));
  for (int i = 0; i < 4; ++i) pen->Draw_Text(1, x, y - static_cast<float>(i) * L6, 0, lines[i], "BL");
  return 1;
}

int CDTQ_SGTBase::Draw_Profile(CPenSGT* pen, float x, float y, float f) {
  if (!pen) return 0;
  float px[21], py[21];
  // The count is held to 20 so that the closing copy of the first point still fits in the 21
  // places.
  const int n = std::min(WallPoints(px, py), 20);
  if (n < 2) return 0;
  px[n] = px[0], py[n] = py[0];
  for (int i = 0; i <= n; ++i) px[i] = (px[i] + x) * f, py[i] = (py[i] + y) * f;
  pen->Draw_PLine(6, n + 1, px, py, nullptr, 0);
  return 1;
}
