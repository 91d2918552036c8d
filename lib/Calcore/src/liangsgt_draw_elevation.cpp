// The beam construction drawing's elevations: the dimension drawing, the
// longitudinal-bar diagram and the construction drawing with its bars,
// stirrups, section cuts and dimension chains.
#include <algorithm>
#include <cmath>
#include <vector>

#include "calcore/LiangSGT.h"
#include "codebook/gangjin.h"
#include "codebook/material.h"
#include "codebook/pen.h"
#include "drawkit3d/frect.h"
#include "liangsgt_draw_internal.h"

using liangsgt_draw::BarText;
using liangsgt_draw::LapLength;
using liangsgt_draw::StirrupText;

namespace {

// Ids are looked up in tables of this size; a bar list longer than that
// cannot come from a beam of 30 spans.
constexpr int kIds = 600;

// Geometry of the beam as the elevations walk it.
struct Walk {
  CLiangSGT& s;
  float x, y;
  int n;
  Walk(CLiangSGT& sgt, float x0, float y0) : s(sgt), x(x0), y(y0), n(sgt.m_nKua) {
    s.m_fZhouX[0] = 0;
    for (int j = 0; j < n; ++j) s.m_fZhouX[j + 1] = s.m_fZhouX[j] + s.m_Kua[j].fL;
  }
  float Axis(int j) const { return x + s.m_fZhouX[j]; }
  float Z(int j) const { return s.m_ZhiZuo[j].fZuoKuan; }
  float W(int j) const { return s.m_ZhiZuo[j].fKuan; }
  float R(int j) const { return W(j) - Z(j); }
  float LeftFace(int j) const { return Axis(j) - Z(j); }
  float RightFace(int j) const { return Axis(j) - Z(j) + W(j); }
  float H(int i) const { return s.m_Kua[i].fH; }
  bool Free(int j) const { return (j == 0 && s.m_bXuanTiaoZuo) || (j == n && s.m_bXuanTiaoYou); }
  bool Cantilever(int i) const { return (i == 0 && s.m_bXuanTiaoZuo) || (i == n - 1 && s.m_bXuanTiaoYou); }
  float FreeH(int i) const { return i == 0 && s.m_bXuanTiaoZuo ? s.m_fXuanTiaoHZuo : s.m_fXuanTiaoHYou; }
  // The free end's height when span i is a cantilever that tapers by more
  // than `tol`, else 0.
  float Taper(int i, float tol) const {
    if (!Cantilever(i)) return 0;
    return std::fabs(FreeH(i) - H(i)) > tol ? FreeH(i) : 0;
  }
  // The ends of the clear span of span i.
  float ClearStart(int i) const { return i == 0 && s.m_bXuanTiaoZuo ? LeftFace(0) : RightFace(i); }
  float ClearEnd(int i) const { return i == n - 1 && s.m_bXuanTiaoYou ? RightFace(n) : LeftFace(i + 1); }
  float HMax() const {
    float h = 0;
    for (int i = 0; i < n; ++i) h = std::max(h, H(i));
    return h;
  }
  // Height of span i at x, along a tapered cantilever's soffit.
  float HeightAt(int i, float px) const {
    const float t = Taper(i, 0.0f);
    if (t <= 0) return H(i);
    const float a = ClearStart(i), b = ClearEnd(i);
    if (!(b > a)) return H(i);
    float f = (px - a) / (b - a);
    f = std::min(1.0f, std::max(0.0f, f));
    // The free end is at the outer side of the cantilever.
    return i == 0 && s.m_bXuanTiaoZuo ? t + (H(i) - t) * f : H(i) + (t - H(i)) * f;
  }
};

void DimH(CPenSGT* pen, float x1, float x2, float level, const char* key = "BC") {
  if (!(std::fabs(x2 - x1) > 0.0001f)) return;
  pen->Draw_AlignedDim(2, x1, level, x2, level, x1, level, key, nullptr);
}

// The dimension drawing measures from a start over a length, along angle°.
void DimFrom(CPenSGT* pen, float x, float y, float length, float angle, const char* key) {
  pen->Draw_AlignedDim(2, x, y, length, angle, key, nullptr);
}

// A stirrup zone [x1, x2] measured on the band at `level`, its dimension line
// at `lineLevel`, with its stirrups written under it.
void Zone(CPenSGT* pen, float x1, float x2, float level, float lineLevel, float textLevel, const CString& text) {
  if (!(x2 - x1 > 1)) return;
  pen->Draw_AlignedDim(2, x1, level, x2, level, x1, lineLevel, "TC", nullptr);
  pen->Draw_Text(5, (x1 + x2) / 2, textLevel, 0, text.GetString(), "TC");
}

}  // namespace

int CLiangSGT::Draw_LiMian_MoBan(CPenSGT* pen, float x, float y, int withHeights) {
  if (!pen || m_nKua < 1 || m_nKua > 30) return 0;
  Walk w(*this, x, y);
  const int n = w.n;
  const float hMax = w.HMax();
  const float d10 = pen->GetAbsLength(10), d20 = pen->GetAbsLength(20);
  const float band = y - hMax - d20;
  const bool frame = m_nType == KJ_ZHU_LIANG || m_nType == KJ_CI_LIANG;

  for (int j = 0; j <= n; ++j)
    pen->Draw_AxisLine(w.Axis(j), band - pen->GetAbsLength(30), 0, pen->GetAbsLength(40) + d10 + d20 + hMax,
                       m_ZhiZuo[j].szZhouHao, true, false);

  const float xl = w.LeftFace(0), xr = w.RightFace(n);
  // The top line, broken at every column head.
  float cur = xl;
  for (int j = 0; j <= n; ++j) {
    if (w.Free(j) || m_ZhiZuo[j].nZhuTou != 1) continue;
    const float a = w.LeftFace(j), b = w.RightFace(j);
    if (a > cur) pen->Draw_Line(4, cur, y, a, y, true);
    pen->Draw_Line(4, a, y, a, y + d10, true);
    pen->Draw_Line(4, b, y, b, y + d10, true);
    pen->Draw_BreakLine(a, y + d10, b, y + d10);
    cur = std::max(cur, b);
  }
  if (xr > cur) pen->Draw_Line(4, cur, y, xr, y, true);

  // Free ends of cantilevers.
  if (w.Free(0)) pen->Draw_Line(4, xl, y, xl, y - w.FreeH(0), true);
  if (w.Free(n)) pen->Draw_Line(4, xr, y, xr, y - w.FreeH(n - 1), true);

  // Soffits of the spans.
  auto soffit = [&](int i, float a, float b) {
    const float t = w.Taper(i, 1.0f - 0.0001f);
    if (t > 0) {
      const bool left = i == 0 && m_bXuanTiaoZuo;
      pen->Draw_Line(4, a, y - (left ? t : w.H(i)), b, y - (left ? w.H(i) : t), true);
    } else {
      pen->Draw_Line(4, a, y - w.H(i), b, y - w.H(i), true);
    }
  };
  if (frame) {
    for (int i = 0; i < n; ++i) soffit(i, w.ClearStart(i), w.ClearEnd(i));
    for (int j = 0; j <= n; ++j) {
      if (w.Free(j)) continue;
      const float a = w.LeftFace(j), b = w.RightFace(j);
      const float ta = j == 0 ? y : y - w.H(j - 1);
      const float tb = j == n ? y : y - w.H(j);
      pen->Draw_Line(4, a, ta, a, band, true);
      pen->Draw_Line(4, b, tb, b, band, true);
      pen->Draw_BreakLine(a, band, b, band);
    }
  } else {
    // The deeper span's soffit crosses the support; the step lies at the
    // face towards the shallower span.
    std::vector<float> from(n), to(n);
    for (int i = 0; i < n; ++i) from[i] = i == 0 ? xl : w.RightFace(i), to[i] = i == n - 1 ? xr : w.LeftFace(i + 1);
    for (int j = 1; j < n; ++j) {
      const float d = w.H(j - 1) - w.H(j);
      if (std::fabs(d) <= 0.0001f) {
        to[j - 1] = from[j] = w.Axis(j);
      } else if (d > 0) {
        to[j - 1] = from[j] = w.RightFace(j);
        pen->Draw_Line(4, w.RightFace(j), y - w.H(j - 1), w.RightFace(j), y - w.H(j), true);
      } else {
        to[j - 1] = from[j] = w.LeftFace(j);
        pen->Draw_Line(4, w.LeftFace(j), y - w.H(j - 1), w.LeftFace(j), y - w.H(j), true);
      }
    }
    for (int i = 0; i < n; ++i) {
      if (w.Taper(i, 1.0f - 0.0001f) > 0) {
        // The slope ends at the support face; the soffit goes on under the support.
        soffit(i, w.ClearStart(i), w.ClearEnd(i));
        const bool left = i == 0 && m_bXuanTiaoZuo;
        const float a = left ? w.ClearEnd(i) : from[i], b = left ? to[i] : w.ClearStart(i);
        if (b - a > 0.0001f) pen->Draw_Line(4, a, y - w.H(i), b, y - w.H(i), true);
      } else {
        soffit(i, from[i], to[i]);
      }
    }
    for (int j = 0; j <= n; ++j) {
      if (w.Free(j)) continue;
      float h = 0;
      if (j > 0) h = std::max(h, w.H(j - 1));
      if (j < n) h = std::max(h, w.H(j));
      const float a = w.LeftFace(j), b = w.RightFace(j);
      pen->Draw_Line(4, a, j == 0 ? y : y - h, a, band, true);
      pen->Draw_Line(4, b, j == n ? y : y - h, b, band, true);
      pen->Draw_BreakLine(a, band, b, band);
    }
  }

  // Support widths, spans and the whole length under the band.
  for (int j = 0; j <= n; ++j) {
    if (w.Free(j)) continue;
    const bool leftPart = w.Z(j) > 0.0001f, rightPart = w.R(j) > 0.0001f;
    if (leftPart) DimFrom(pen, w.LeftFace(j), band - pen->GetAbsLength(12), w.Z(j), 0, "BC");
    if (rightPart) DimFrom(pen, w.Axis(j), band - pen->GetAbsLength(12), w.R(j), 0, "BC");
    if (!leftPart || !rightPart) DimFrom(pen, w.LeftFace(j), band - pen->GetAbsLength(6), w.W(j), 0, "BC");
  }
  for (int i = 0; i < n; ++i) {
    DimFrom(pen, w.Axis(i), band - pen->GetAbsLength(18), m_Kua[i].fL, 0, "TC");
    if (withHeights && !w.Cantilever(i)) {
      const float mx = w.Axis(i) + m_Kua[i].fL / 2;
      DimFrom(pen, mx, y - w.H(i), w.H(i), 90, "TC");
    }
  }
  const float d20p = pen->GetAbsLength(20);
  if (m_bXuanTiaoZuo) {
    DimFrom(pen, xl - d20p, y, m_fXuanTiaoHZuo, -90, "TC");
    if (withHeights) DimFrom(pen, w.LeftFace(1) - d20p, y, w.H(0), -90, "TC");
  }
  if (m_bXuanTiaoYou) {
    DimFrom(pen, xr + d20p, y - m_fXuanTiaoHYou, m_fXuanTiaoHYou, 90, "TC");
    if (withHeights) DimFrom(pen, w.RightFace(n - 1) + d20p, y - w.H(n - 1), w.H(n - 1), 90, "TC");
  }
  if (n > 1) DimFrom(pen, w.Axis(0), band - pen->GetAbsLength(24), m_fZhouX[n], 0, "TC");

  const float lx = xr + pen->GetAbsLength(12);
  pen->Draw_LevelMark(lx, y, m_fBiaoGao, 0, nullptr);
  pen->Draw_Line(6, lx - pen->GetAbsLength(5), y, lx + pen->GetAbsLength(3), y, true);
  return 1;
}

int CLiangSGT::Draw_LiMian_JT(CPenSGT* pen, float x, float y) {
  if (!pen || m_nKua < 1 || m_nKua > 30) return 0;
  Walk w(*this, x, y);
  const int n = w.n;
  for (int j = 0; j <= n; ++j) {
    if (!w.Free(j)) {
      pen->MoveTo(w.Axis(j), y);
      pen->LineTo_Relative(6, 100, -200, true);
      pen->LineTo_Relative(6, -200, 0, true);
      pen->LineTo_Relative(6, 100, 200, true);
    }
    pen->SetJTState(1);
    const float th = pen->GetTextHight();
    pen->Push_ENV();
    // The pen's height already holds the scale and the text-size factor;
    // the current height is set on paper before both are applied again.
    pen->SetCurTextHight(2 * th / (pen->GetCurBiLi() * G_HightText));
    pen->Draw_Text(99, w.Axis(j), y - 600, 0, m_ZhiZuo[j].szZhouHao, "BL");
    pen->Pop_ENV();
    pen->SetJTState(0);
  }
  pen->Draw_Line(0, x, y, w.Axis(n), y, true);

  const int count = static_cast<int>(m_aGangJin.GetSize());
  if (count == 0 || count > kIds || m_aGangJin[count - 1].nId != count) return 0;

  std::vector<char> drawn(kIds + 1, 0);
  int firstRowBars[31] = {0};
  auto label = [&](float bx, float by, const CString& t) { pen->Draw_Text(5, bx, by + 40, 0, t.GetString(), "BL"); };
  for (int p = 0; p < count; ++p) {
    const LiangSGT_GangJin& g = m_aGangJin[p];
    if (g.nId < 1 || g.nId > kIds || drawn[g.nId] || !liangsgt_draw::EntryFits(g, n)) continue;
    if (g.nShangXia != 0) continue;  // bottom and side bars are listed by text below
    drawn[g.nId] = 1;
    const float bx = w.Axis(g.nIndex) + g.fX0;
    CString dn;
    dn.Format("%dD%d", g.nNum, g.nD);
    float by = 0;
    CString text;
    if (g.nWeiZhi == 0) {
      const CZongJinOneEdge& e = m_ZhiZuo[g.nIndex].ZJ;
      if (g.nPai == 1) {
        pen->SetCurColor("4");
        // A support's second first-row bar lies just under its first.
        const bool second = firstRowBars[g.nIndex]++ > 0;
        by = y + (second ? 1100 : 1150);
        text = dn;
        pen->Draw_PLineSteel(static_cast<float>(g.nD), bx, by, g.fDx, 0.0f, 0, 0, 0, 0, 1, 0, 0);
        pen->Draw_Text(5, bx, second ? y + 940 : by + 40, 0, text.GetString(), "BL");
        pen->SetCurColor("0");
        continue;
      }
      pen->SetCurColor("0");
      by = y + (g.nPai == 2 ? 650 : 400);
      text = e.m_szPaiPJ[g.nPai - 1];
    } else {
      if (g.nWeiZhi != 1) continue;
      const CZongJinOneEdge& e = m_Kua[g.nIndex].ZJShang;
      if (g.nPai == 1) {
        pen->SetCurColor("4");
        by = y + 2000;
        text = e.m_szPaiPJ[0].IsEmpty() ? dn : e.m_szPaiPJ[0];
      } else {
        pen->SetCurColor("0");
        by = y + (g.nPai == 2 ? 1750 : 1500);
        text = e.m_szPaiPJ[g.nPai - 1];
      }
    }
    pen->Draw_PLineSteel(static_cast<float>(g.nD), bx, by, g.fDx, 0.0f, 0, 0, 0, 0, 1, 0, 0);
    label(bx, by, text);
    pen->SetCurColor("0");
  }
  for (int i = 0; i < n; ++i) {
    float ty = y - 250;
    for (int r = 0; r < 3; ++r) {
      const CString& t = m_Kua[i].ZJXia.m_szPaiPJ[r];
      if (t.IsEmpty()) continue;
      pen->Draw_Text(5, w.Axis(i) + m_Kua[i].fL / 3, ty, 0, t.GetString(), "BL");
      ty -= 250;
    }
  }
  const float lx = x - pen->GetAbsLength(40);
  pen->SetCurColor("4");
  pen->Draw_Text(5, lx, y + 1150, 0, "支座上纵筋第一排", "BL");
  pen->Draw_Text(5, lx, y + 2000, 0, "跨中上纵筋第一排", "BL");
  pen->SetCurColor("0");
  const struct {
    float dy;
    const char* t;
  } rows[] = {{650, "     第二排"}, {400, "     第三排"}, {1750, "     第二排"}, {1500, "     第三排"}, {-250, "     下纵筋"}};
  for (const auto& r : rows) pen->Draw_Text(5, lx, y + r.dy, 0, r.t, "BL");
  return 1;
}

namespace {

// The bar mark tables of the construction drawing: [support or span][row][slot].
struct MarkTables {
  int kuaStart[31][3][2] = {};
  int kuaEnd[31][3][2] = {};
  int zzStart[31][3][2] = {};
  int zzEnd[31][3][2] = {};
  static void Put(int (&t)[31][3][2], int index, int row, int mark) {
    if (index < 0 || index > 30 || row < 0 || row > 2) return;
    for (int& slot : t[index][row])
      if (slot == 0) {
        slot = mark;
        return;
      }
  }
};

// Bars of span s's side faces: rows evenly between the top and bottom rows,
// kept inside a tapered cantilever's soffit. Gives the rows drawn.
int DrawSideBars(CLiangSGT& s, const Walk& w, CPenSGT* pen, const LiangSGT_GangJin& g, float rowPitch) {
  const int i = g.nIndex;
  LiangSGT_Kua& k = s.m_Kua[i];
  int rows = k.YJ.m_nNum;
  if (rows <= 0) {
    CGangJin t;
    if (t.FromString(k.YJ.m_szPJ) == 1) rows = t.m_nCount1 / 2;
  }
  if (rows <= 0) return 0;
  const int topRows = std::max(s.m_ZhiZuo[i].ZJ.m_nPaiShu, k.ZJShang.m_nPaiShu);
  const int bottomRows = k.ZJXia.m_nPaiShu;
  const float y = w.y, c = s.m_fLiangBaoHu;
  const float pitch = (k.fH - (topRows + bottomRows) * rowPitch) / (rows + 1);
  const float x0 = w.Axis(i) + g.fX0 + c, len = g.fDx - 2 * c;
  // Under a tapered cantilever a row must stay inside the free end's
  // section (a row pitch above its soffit), or it would leave the concrete
  // through the sloped soffit.
  const float taper = w.Taper(i, 1.0f);
  const float limit = taper > 0 ? y - taper + rowPitch : -1e30f;
  int drawn = 0;
  float lowest = 0;
  for (int r = 0; r < rows; ++r) {
    const float level = y - k.fH + bottomRows * rowPitch + (r + 1) * pitch;
    if (level < limit) continue;
    if (drawn == 0) lowest = level;
    liangsgt_draw::Bar(pen, g.nJiBie, g.nD, x0, level, len, 0, 0, g.bGou);
    ++drawn;
  }
  if (drawn == 0) {
    // Not one row fits: one at mid-height, or as low as the free end allows.
    lowest = std::max(y - k.fH / 2, limit);
    liangsgt_draw::Bar(pen, g.nJiBie, g.nD, x0, lowest, len, 0, 0, g.bGou);
    drawn = 1;
  }
  if (drawn > 0) {
    const float at = x0 + len * (i == s.m_nKua - 1 && s.m_bXuanTiaoYou ? 0.3f : 0.8f);
    pen->Draw_LeaderSteelDim(at, lowest, pen->GetAbsLength(0.1f),
                             pen->GetAbsLength(0.1f), 0, 0, "", "BC", g.nHao, 0, "");
  }
  return drawn;
}

}  // namespace

int CLiangSGT::Draw_LiMian_PJ(CPenSGT* pen, float x, float y) {
  if (!pen || m_nKua < 1 || m_nKua > 30) return 0;
  pen->SetLayerEnv(7, 999, 999);
  pen->AddGouJian(2);
  pen->AddXiangTu(3);
  // The sheet numbers bars from its first bar number; the model keeps its own.
  CLiangSGT saved;
  const bool shifted = m_nGangJinHao != 1;
  if (shifted) SetGangJinStartHao(saved, 1);

  pen->SetCurBiLi(m_fBiLiXiangTu, false);
  Walk w(*this, x, y);
  const int n = w.n;
  const float hMax = w.HMax();
  const float rowPitch = pen->GetAbsLength(1.2f);
  const float markD = pen->GetAbsLength(3);

  Draw_LiMian_MoBan(pen, x, y, 0);

  MarkTables t;
  std::vector<int> sideRows(n, -1);
  for (int p = 0; p < m_aGangJin.GetSize(); ++p) {
    LiangSGT_GangJin& g = m_aGangJin[p];
    if (!liangsgt_draw::EntryFits(g, n)) continue;
    const int row = g.nPai - 1;
    const float bx = w.Axis(g.nIndex) + g.fX0;
    if (g.nShangXia == 0) {
      if (g.nWeiZhi == 1) {
        MarkTables::Put(t.kuaStart, g.nIndex, row, g.nHao);
        MarkTables::Put(t.kuaEnd, g.nIndex, row, g.nHao);
      } else {
        const int m = g.nIndex;
        bool atStart = true;
        if (row == 0 && m > 0) {
          const int st = m_ZhiZuo[m - 1].nShangState;
          if ((st == -4 || st == -5) && std::fabs(GetLeftLen(g.nId, m) + GetZhiZuoGJLengthZuo(m)) < 1)
            atStart = false;
        }
        if (atStart) MarkTables::Put(t.zzStart, m, row, g.nHao);
        const int u = GetZongJinEnd_id(p);
        bool atEnd = u >= 0 && u <= n;
        if (atEnd && row == 0 && u < n) {
          const int st = m_ZhiZuo[u].nShangState;
          if ((st == -3 || st == -5) &&
              std::fabs(g.fDx - GetLeftLen(g.nId, u) - GetZhiZuoGJLengthYou(u)) < 1)
            atEnd = false;
        }
        if (atEnd) MarkTables::Put(t.zzEnd, u, row, g.nHao);
      }
      liangsgt_draw::Bar(pen, g.nJiBie, g.nD, bx, y - g.nPai * rowPitch, g.fDx,
                         -std::fabs(g.fL1), -std::fabs(g.fL2), g.bGou);
    } else if (g.nShangXia == 1) {
      const int i = g.nIndex;
      const float taper = w.Taper(i, 1.0f);
      const float leg1 = std::fabs(g.fL1), leg2 = std::fabs(g.fL2);
      if (taper > 0) {
        // Along the sloped soffit: from the free end down to the support
        // (left cantilever) or from the support up to the free end.
        const bool left = i == 0 && m_bXuanTiaoZuo;
        const float y0 = y - (left ? taper : m_Kua[i].fH) + g.nPai * rowPitch;
        const float y1 = left ? y0 - g.fDy : y0 + g.fDy;
        // The sloped run keeps a cover clear of each end, on the slope.
        const float c = m_fLiangBaoHu, slope = g.fDx != 0 ? (y1 - y0) / g.fDx : 0;
        const float xa = bx + c, xb = bx + g.fDx - c;
        const float ya = y0 + slope * c, yb = y1 - slope * c;
        float xs[4], ys[4];
        int k = 0;
        if (leg1 > 0.0001f) xs[k] = xa, ys[k] = ya + leg1, ++k;
        xs[k] = xa, ys[k] = ya, ++k;
        xs[k] = xb, ys[k] = yb, ++k;
        if (leg2 > 0.0001f) xs[k] = xb, ys[k] = yb + leg2, ++k;
        const int e = g.bGou || g.nJiBie == 1 ? 1 : 0;
        pen->Draw_PLineSteel(static_cast<float>(g.nD), k, xs, ys, nullptr, e, e, 0, 0);
      } else {
        liangsgt_draw::Bar(pen, g.nJiBie, g.nD, bx, y - m_Kua[i].fH + g.nPai * rowPitch, g.fDx,
                           leg1, leg2, g.bGou);
      }
    } else if (g.nShangXia == 2 && sideRows[g.nIndex] < 0) {
      const int drawn = DrawSideBars(*this, w, pen, g, rowPitch);
      sideRows[g.nIndex] = drawn;
      CYaoJin& yj = m_Kua[g.nIndex].YJ;
      if (drawn > 0 && drawn != yj.m_nNum) {
        // The rows that fit are the side bars the schedule counts.
        yj.m_nNum = drawn;
        g.nNum = 2 * drawn;
        CGangJin text;
        if (text.FromString(yj.m_szPJ) == 1) {
          text.m_nCount1 = 2 * drawn;
          yj.m_szPJ = text.ToString(0);
        }
      }
    }
  }

  Draw_ZJBianHao(pen, x, y, markD, markD, rowPitch, t.kuaStart, t.kuaEnd, t.zzStart, t.zzEnd);
  Draw_GuJin_PJ(pen, x, y, rowPitch);

  const float c5 = pen->GetAbsLength(5), top = y + pen->GetAbsLength(10), bottom = y - hMax - pen->GetAbsLength(10);
  for (int i = 0; i <= n; ++i) {
    CString label;
    label.Format("%d", m_nPouMianHao + i);
    if (i < n) {
      const float sx = i == 0 && m_bXuanTiaoZuo ? w.LeftFace(1) - c5 : w.RightFace(i) + c5;
      pen->Draw_SectionLine(sx, top, sx, bottom, label.GetString(), 0, 0);
    } else if (!m_bXuanTiaoYou && !(m_bXuanTiaoZuo && n == 1)) {
      const float sx = w.LeftFace(n) - c5;
      pen->Draw_SectionLine(sx, top, sx, bottom, label.GetString(), 1, 0);
    }
  }

  Draw_ChiCun_PJ(pen, x, y, hMax, rowPitch);

  CFRect R = pen->GetFRect();
  const float gap = pen->GetTextHight() * 300 / 100 * pen->GetCurBiLi() / m_fBiLiXiangTu;
  pen->SetInsertCondition((R.left + R.right) / 2, R.top - gap, 0, 1);
  CString name;
  name.Format(" %s ", m_szName);
  pen->Draw_DrawingName(0, 0, name.GetString(), true, 82);
  pen->ResetInsertCondition();

  Draw_PouMian_PJ(pen, x, y);

  R = pen->GetFRect();
  pen->AddXiangTu(6);
  pen->SetCurBiLi(30, false);
  pen->SetLayerEnv(999, 6, 999);
  pen->SetInsertCondition(R.right + 3000 * pen->GetCurBiLi() / 100, R.bottom, 0, 1);
  Draw_GangJin_Biao(pen, 0, 0);
  pen->ResetInsertCondition();

  if (shifted) SetGangJinStartHao(saved, 0);
  return 1;
}

int CLiangSGT::Draw_GuJin_PJ(CPenSGT* pen, float x, float y, float rowPitch) {
  if (!pen || m_nKua < 1 || m_nKua > 30) return 0;
  Walk w(*this, x, y);
  const float p1 = pen->GetAbsLength(1), p15 = pen->GetAbsLength(1.5f);
  for (int i = 0; i < w.n; ++i) {
    const LiangSGT_Kua& k = m_Kua[i];
    const float cx = (w.ClearStart(i) + w.ClearEnd(i)) / 2;
    const float xs[3] = {cx - 100, cx, cx + 100};
    pen->Push_ENV();
    pen->SetJTState(1);
    pen->SetCurLayer_Check("GJ");
    pen->SetSteelColor("BYLAYER");
    pen->SetExtDataTuSu(28, 2);
    pen->BeginAddExtDataTuSu();
    for (float sx : xs) {
      const float hs = w.HeightAt(i, sx) - 2 * rowPitch;
      pen->Draw_PLineSteel(static_cast<float>(k.GJ.m_nGuD), sx, y - rowPitch, hs, -90.0f, 0, 0, 0, 0, 1, 0, 2);
    }
    pen->EndAddExtDataTuSu();
    pen->SetJTState(0);
    pen->Pop_ENV();

    const float hs = k.fH - 2 * rowPitch;
    const float ym = y - rowPitch - hs / 2 + p15;
    pen->Push_ENV();
    pen->SetCurLayer("BZ");
    pen->SetCurColor("BYLAYER");
    pen->SetCurDrawLineEnv(2);
    pen->SetExtDataTuSu(14);
    pen->BeginAddExtDataTuSu();
    for (float sx : xs) pen->Draw_Line(6, sx - p1, ym - p1, sx + p1, ym + p1, true);
    pen->Draw_Line(6, xs[0] - pen->GetAbsLength(5), ym, xs[2] + pen->GetAbsLength(3), ym, true);
    pen->EndAddExtDataTuSu();
    pen->Pop_ENV();

    const CString normal = StirrupText(k.GJ);
    const CString dense = StirrupText(k.GJ, GetJiaMiJianJu(i));
    const bool differ = StirrupText(k.GJ, k.GJ.m_nJianJu) != dense;
    const bool densified = (m_nKangZhen > 0 && differ) ||
                           (m_ZhiZuo[i].nShangState < -1 && m_nDaJieFangShi == 0) ||
                           (k.fDongKouB > k.nJiaMiJianJu && differ);
    pen->Draw_LeaderSteelDim(xs[0] - pen->GetAbsLength(5), ym, 0, -(pen->GetAbsLength(10) + hs / 2),
                             pen->GetAbsLength(densified ? 6.0f : 15.0f), 180, densified ? "" : normal.GetString(),
                             "TC", k.GJ.m_nBianHao, 0, "");
  }
  return 1;
}

int CLiangSGT::Draw_ChiCun_PJ(CPenSGT* pen, float x, float y, float maxHeight, float rowPitch) {
  if (!pen || m_nKua < 1 || m_nKua > 30) return 0;
  Walk w(*this, x, y);
  const int n = w.n;
  auto P = [&](float p) { return pen->GetAbsLength(p); };

  // End legs of the first row, and straight runs into the supports.
  for (int p = 0; p < m_aGangJin.GetSize(); ++p) {
    const LiangSGT_GangJin& g = m_aGangJin[p];
    if (g.nPai != 1 || !liangsgt_draw::EntryFits(g, n) || g.nShangXia > 1) continue;
    const bool top = g.nShangXia == 0;
    const int i = g.nIndex;
    float x0 = w.Axis(i) + g.fX0, x1 = x0 + g.fDx;
    float y0 = top ? y - rowPitch : y - m_Kua[i].fH + rowPitch;
    float y1 = y0;
    if (!top && w.Taper(i, 1.0f) > 0) {
      const bool left = i == 0 && m_bXuanTiaoZuo;
      y0 = left ? y - w.Taper(i, 1.0f) + rowPitch : y0;
      y1 = left ? y0 - g.fDy : y0 + g.fDy;
      // The sloped bar is drawn a cover short of each end on the slope; its
      // legs are measured where they are drawn.
      const float c = m_fLiangBaoHu, slope = g.fDx != 0 ? (y1 - y0) / g.fDx : 0;
      x0 += c, x1 -= c;
      y0 += slope * c, y1 -= slope * c;
    }
    const float sign = top ? -1.0f : 1.0f;
    const float off1 = top && i == 0 && g.nWeiZhi == 0 ? P(8) : P(3);
    const int last = GetZongJinEnd_id(p);
    const float off2 = !top && last == n ? P(8) : P(3);
    // Measured clear of the bar end, so that the extension lines do not run
    // along the leg they measure.
    const float line = g.nPai * P(5);
    if (std::fabs(g.fL1) > 0.0001f) {
      const float at = x0 - off1;
      pen->Draw_AlignedDim(2, at, y0, at, y0 + sign * std::fabs(g.fL1), at - line, y0, "TC", nullptr);
    }
    if (std::fabs(g.fL2) > 0.0001f) {
      const float at = x1 + off2;
      pen->Draw_AlignedDim(2, at, y1, at, y1 + sign * std::fabs(g.fL2), at + line, y1, "TC", nullptr);
    }
    if (top) continue;
    const float level = y - m_Kua[i].fH - P(5);
    // A straight anchorage into a support is dimensioned from its face.
    auto run = [&](int j, float face, float end) {
      if (j < 0 || j > n || w.Free(j)) return;
      const float into = std::fabs(face - end);
      const float reach = w.W(j) > m_fZhuBaoHu ? m_fZhuBaoHu : 0;
      if (into > 10 && into > reach) DimH(pen, std::min(face, end), std::max(face, end), level, "TC");
    };
    // Only at the bar's start: at its far end the next span's bar has its
    // own run into the same support, on the same line.
    if (std::fabs(g.fL1) <= 0.0001f) run(i, w.RightFace(i), x0);
  }

  // Chains above the beam, by the state of each span's top bars: each
  // measured `level` p above the beam with its line `text` p higher, so that
  // the chains stand on tiers 6p apart and never share a line.
  for (int i = 0; i < n; ++i) {
    const int st = m_ZhiZuo[i].nShangState;
    const LiangSGT_Kua& k = m_Kua[i];
    const CZongJinOneEdge& left = m_ZhiZuo[i].ZJ;
    const CZongJinOneEdge& right = m_ZhiZuo[i + 1].ZJ;
    const float a0 = w.Axis(i), a1 = w.Axis(i + 1);
    const float cutR = a0 + GetZhiZuoGJLengthYou(i), cutL = a1 + GetZhiZuoGJLengthZuo(i + 1);
    const float erLen = GetKuaShangGJLength(i);
    const float erStart = a0 + GetKuaShangGJLengthZuo(i), erEnd = erStart + erLen;
    const bool midSecond = !k.ZJShang.m_szPaiPJ[1].IsEmpty();
    auto moreFirstRow = [](const CZongJinOneEdge& e) { return !e.m_Pai[0].m_szPJ2.IsEmpty(); };
    auto secondRow = [](const CZongJinOneEdge& e) { return !e.m_szPaiPJ[1].IsEmpty(); };
    auto chain = [&](float x1, float x2, float level, float text) {
      if (!(std::fabs(x2 - x1) > 0.0001f)) return;
      pen->Draw_AlignedDim(2, x1, y + P(level), x2, y + P(level), x1, y + P(level + text), "TC", nullptr);
    };
    if (st < -1) {
      const float L = LapLength(*this, i);
      const float mid = (w.ClearStart(i) + w.ClearEnd(i)) / 2;
      chain(a0, mid - L / 2, 20, 5);
      chain(mid - L / 2, mid + L / 2, 20, 5);
      if ((st == -3 || st == -5) && left.m_Pai[0].m_nBianHao1 > 0) chain(a0, cutR, 12, 7);
      if (st == -4 || st == -5) chain(cutL, a1, 12, 7);
      if ((midSecond || !k.ZJShang.m_Pai[0].m_szPJ2.IsEmpty()) && erLen > 0) {
        chain(a0, erStart, 28, 3);
        chain(erStart, erEnd, 22, 3);
      }
    } else if (st == -1 || (st == 1 && (moreFirstRow(left) || moreFirstRow(right)))) {
      chain(a0, cutR, 12, 13);
      chain(cutL, a1, 12, 13);
      if ((st == -1 || midSecond) && erLen > 0) {
        // The erection bars' overlaps with the support bars.
        chain(erStart, cutR, 12, 7);
        chain(cutL, erEnd, 12, 7);
      }
    } else if (st == 2) {
      if (midSecond && erLen > 0) {
        chain(a0, erStart, 12, 7);
        chain(erStart, erEnd, 12, 7);
      }
      if (secondRow(left)) chain(a0, cutR, 20, 5);
      if (secondRow(right)) chain(cutL, a1, 20, 5);
    } else if (st == 1) {
      // Each support speaks for its own end: the left one gives the
      // mid-span bars' start, the right one their run, each on the tier its
      // second row leaves free.
      if (secondRow(left)) chain(a0, cutR, 12, 13);
      if (secondRow(right)) chain(cutL, a1, 12, 13);
      if (erLen > 0) {
        if (secondRow(left)) chain(a0, erStart, 12, 7);
        else chain(a0, erStart, 20, 5);
        if (secondRow(right)) chain(erStart, erEnd, 12, 7);
        else chain(erStart, erEnd, 20, 5);
      }
    }
  }

  // Stirrup zones under the beam.
  const float level = y - maxHeight - P(20);
  const float lineLevel = level - P(6);
  const float textLevel = level - 1.1f * P(6);
  for (int i = 0; i < n; ++i) {
    LiangSGT_Kua& k = m_Kua[i];
    const float s = static_cast<float>(k.GJ.m_nJianJu);
    const CString normal = StirrupText(k.GJ);
    const CString dense = StirrupText(k.GJ, GetJiaMiJianJu(i));
    const bool differ = StirrupText(k.GJ, k.GJ.m_nJianJu) != dense;
    const float xa = w.ClearStart(i), Ln = k.fL0, xb = xa + Ln;
    const bool lapped = m_ZhiZuo[i].nShangState < -1;
    const float L = lapped ? LapLength(*this, i) : 0;
    const float mid = xa + Ln / 2;
    if (m_nKangZhen > 0 && differ) {
      const float z = std::min(GetGuJinJiaMiQuLen(i), Ln);
      if (Ln - 2 * z > s || w.Cantilever(i)) {
        if (!w.Cantilever(i)) {
          Zone(pen, xa, xa + z, level, lineLevel, textLevel, dense);
          Zone(pen, xb - z, xb, level, lineLevel, textLevel, dense);
        }
        if (lapped && !w.Cantilever(i)) {
          Zone(pen, xa + z, mid - L / 2, level, lineLevel, textLevel, normal);
          Zone(pen, mid - L / 2, mid + L / 2, level, lineLevel, textLevel, dense);
          Zone(pen, mid + L / 2, xb - z, level, lineLevel, textLevel, normal);
        } else if (w.Cantilever(i)) {
          Zone(pen, xa, xb, level, lineLevel, textLevel, normal);
        } else {
          Zone(pen, xa + z, xb - z, level, lineLevel, textLevel, normal);
        }
      } else {
        Zone(pen, xa, xb, level, lineLevel, textLevel, dense);
      }
    } else if (lapped && differ && m_nDaJieFangShi == 0 && k.fDongKouB <= k.nJiaMiJianJu) {
      if (mid - L / 2 - xa > s) {
        Zone(pen, xa, mid - L / 2, level, lineLevel, textLevel, normal);
        Zone(pen, mid - L / 2, mid + L / 2, level, lineLevel, textLevel, dense);
        Zone(pen, mid + L / 2, xb, level, lineLevel, textLevel, normal);
      } else {
        Zone(pen, xa, xb, level, lineLevel, textLevel, dense);
      }
    } else if (k.fDongKouB > k.nJiaMiJianJu && differ) {
      // A zone the engineer placed outside the clear span is brought back
      // into it, and the model keeps the corrected values.
      CString msg;
      if (k.fDongKouX >= Ln) {
        k.fDongKouX = 0;
        msg.Format("第%d跨箍筋加密起点数据错误!(程序将其置0)\n", i + 1);
        m_strMsg += msg;
      }
      if (k.fDongKouX + k.fDongKouB > Ln) {
        k.fDongKouB = Ln - k.fDongKouX;
        msg.Format("第%d跨箍筋加密宽度数据错误!(程序将其修正)\n", i + 1);
        m_strMsg += msg;
      }
      float z0 = k.fDongKouX, z1 = k.fDongKouX + k.fDongKouB;
      if (lapped && m_nDaJieFangShi == 0) {
        z0 = std::min(z0, Ln / 2 - L / 2);
        z1 = std::max(z1, Ln / 2 + L / 2);
      }
      const float zs = z0 > s ? z0 : 0;
      const float ze = Ln - z1 > s ? z1 : Ln;
      if (zs > 0) Zone(pen, xa, xa + zs, level, lineLevel, textLevel, normal);
      Zone(pen, xa + zs, xa + ze, level, lineLevel, textLevel, dense);
      if (ze < Ln) Zone(pen, xa + ze, xb, level, lineLevel, textLevel, normal);
    }
  }
  return 1;
}
