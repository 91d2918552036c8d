// The square pile's sheet: three elevations, the bar details, the sections of
// the next file, the quantity table and notes, composed on an A2 border.
#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "codebook/pen.h"
#include "pilex/capdesign.h"
#include "pilex/sgt_blocks.h"
#include "sgt_io.h"

namespace {

constexpr float kPi = 3.1415927f;

// Reads the extents before drawing, so it has to be the last step of a view, once everything the
// title must clear is there. It leaves the JT state at 0.
void Title(CPenSGT* pen, const char* text) {
  const CFRect E = pen->GetFRect();
  pen->SetJTState(1);
  pen->SetCurColor("1");
  pen->Draw_DrawingName(E.left + E.Width() / 2, E.top - pen->GetAbsLength(10), text, true, 'B');
  pen->SetJTState(0);
}

void Outline(CPenSGT* pen, float x, float y, float w, float L) {
  pen->Draw_Line(6, x, y, x, y + L, true);
  pen->Draw_Line(6, x + w, y, x + w, y + L, true);
  pen->Draw_Line(6, x, y, x + w, y, true);
  pen->Draw_Line(6, x, y + L, x + w, y + L, true);
}

// Stirrup lines between x1 and x2 from the pile top down, while above the toe.
void Stirrups(CPenSGT* pen, const std::vector<int>& spacings, float x1, float x2, float top, float toe) {
  // The spacings add up downward: from 450 with the toe at 0, spacings of 100, 200 and 200 give
  // lines at 350 and 150, and the third, at -50, ends the loop.
  float yy = top;
  for (int s : spacings) {
    yy -= s;
    if (yy <= toe) break;
    pen->Draw_Line(6, x1, yy, x2, yy, true);
  }
}

struct Anchor {
  float depth;  // mm below the pile top where it enters the face side
  float slope;  // tangent of its inclination
};

// Each stored spacing is in metres from the anchor above, the first from the pile top, and the
// inclination is in degrees. Spacings of 2 and 3 give depths of 2000 and 5000; 15° gives a slope
// of 0.268. Without design data the list is empty, so the views draw no anchors.
std::vector<Anchor> Anchors(const CCapdesignData* m) {
  std::vector<Anchor> out;
  if (!m) return out;
  float depth = 0;
  for (int k = 0; k < std::clamp(m->m_nMaoGanNum, 0, pilex::kZmMaxAnchors); ++k) {
    depth += m->m_MaoGan[k].m_fShuJianJu * 1000;
    out.push_back({depth, std::tan(m->m_MaoGan[k].m_fJiaoDu * kPi / 180)});
  }
  return out;
}

float HoleDiameter(const CCapdesignData* m) { return m ? m->m_MaoDun.m_fd : 0.0f; }

// Dimensions the gaps and not the depths: anchors at 2000 and 5000 are shown as 2000 and 3000,
// starting from the pile top.
void AnchorChain(CPenSGT* pen, const std::vector<Anchor>& anchors, float xd, float xt, float top) {
  float yk = top, above = 0;
  for (const Anchor& a : anchors) {
    pen->Draw_AlignedDim(0, xd, yk, xd, yk - (a.depth - above), xt, yk, "TC", nullptr);
    yk -= a.depth - above;
    above = a.depth;
  }
}

}  // namespace

namespace pilex {

// Draws a piece on a temporary pen at its own scale, then copies it into the sheet. `place` gets
// the piece's extents already in sheet units and sets the shift, typically the target edge minus
// the matching edge of the rectangle. The returned rectangle is scaled but not shifted, so callers
// can use its size but not its position on the sheet.
CFRect SgtInsertView(CPenSGT* sheet, float sheetScale, float viewScale, const std::function<void(CPenSGT*)>& draw,
                     const std::function<void(const CFRect&, float&, float&)>& place) {
  auto view = std::make_unique<CPenSGT>(nullptr);
  view->SetCurBiLi(viewScale);
  draw(view.get());
  // A view at scale 50 on a sheet at 100 gives k = 2, so a section 1500 wide takes up 3000 sheet
  // units. viewScale must not be zero.
  const float k = sheetScale / viewScale;
  CFRect r = view->GetFRect();
  r = CFRect(r.left * k, r.top * k, r.right * k, r.bottom * k);
  float dx = 0, dy = 0;
  place(r, dx, dy);
  sheet->InsertDxf(view.get(), dx, dy, 0, k, k);
  return r;
}

// Centres the border on what is drawn so far, both ways, so it belongs after the last view. If the
// border is 59400 wide and the drawing 40000, the left edge lies 9700 outside the drawing.
void SgtFitBorder(CPenSGT* sheet) {
  const CFRect E = sheet->GetFRect();
  const float x0 = E.left - (sheet->GetAbsLength(594) - E.Width()) / 2;
  const float y0 = E.top - (sheet->GetAbsLength(420) - E.Height()) / 2;
  sheet->Draw_Border(594.0f, 420.0f, x0, y0, 0, 0, true, 0, 0, 200, 40, nullptr, nullptr, nullptr, true, 0, 3, 25, 5,
                     nullptr);
}

}  // namespace pilex

int CZM_SGT_Zhuang::Draw_Zhuang_SGT(CPenSGT* pen, float x, float y) {
  return IsRound() ? Draw_YuanZhuang_SGT(pen, x, y) : Draw_FangZhuang_SGT(pen, x, y);
}

// Works from left to right: the elevations and bar details, then the sections, then the main-bar
// view with table and notes below. Q holds the sheet's extents before a group of views goes in,
// and stays unchanged while that group is stacked downward.
int CZM_SGT_Zhuang::Draw_FangZhuang_SGT(CPenSGT* pen, float x, float y) {
  if (!pen) return 0;
  PrePare_SGTData(1);
  pilex::SgtPenState state(pen);
  pen->SetCurBiLi(m_fBiLi_LM);
  const float g = pen->GetAbsLength(10);
  using View = int (CZM_SGT_Zhuang::*)(CPenSGT*, float, float);
  // Each view is drawn at (0, 0) of its own pen, so its place on the sheet comes from `place`
  // alone.
  auto view = [&](float scale, View f, const std::function<void(const CFRect&, float&, float&)>& place) {
    return pilex::SgtInsertView(pen, m_fBiLi_LM, scale, [this, f](CPenSGT* p) { (this->*f)(p, 0, 0); }, place);
  };
  view(m_fBiLi_LM, &CZM_SGT_Zhuang::Draw_MianCe_SGT, [&](const CFRect& r, float& dx, float& dy) {
    dx = x - r.left;
    dy = y - r.top;
  });
  // Views 2 to 4 stand on the first one's base line; the side elevation counts
  // the tie bars that the stirrup detail then schedules.
  CFRect Q;
  // The extents are read afresh on each pass, so every view starts 2g to the right of all that is
  // already there. `top` is the lower edge, since y grows upward, which lines up the feet of the
  // views.
  for (View f : {&CZM_SGT_Zhuang::Draw_BeiCe_SGT, &CZM_SGT_Zhuang::Draw_CeMian_SGT,
                 &CZM_SGT_Zhuang::Draw_GJXT_SGT}) {
    Q = pen->GetFRect();
    view(m_fBiLi_LM, f, [&](const CFRect& r, float& dx, float& dy) {
      dx = Q.right - r.left + 2 * g;
      dy = Q.top - r.top;
    });
  }
  Q = pen->GetFRect();
  float dx5 = 0;
  // Lined up with the elevations along the upper edge. The shift is kept in dx5 so that the
  // stirrup section below can use the same one.
  const CFRect r5 = view(m_fBiLi_XT, &CZM_SGT_Zhuang::Draw_HJM_SGT, [&](const CFRect& r, float& dx, float& dy) {
    dx = dx5 = Q.right - r.left + 2 * g;
    dy = Q.bottom - r.bottom;
  });
  const CFRect s = view(m_fBiLi_XT, &CZM_SGT_Zhuang::Draw_HJM_GuJin, [&](const CFRect& r, float& dx, float& dy) {
    dx = dx5;
    dy = Q.bottom - r5.Height() - r.bottom - 2 * g;
  });
  Q = pen->GetFRect();
  // Starts a new column, so the extents had to be read again above. The table and notes are then
  // stacked from this same Q, using the heights of the views above them.
  const CFRect r7 = view(m_fBiLi_ZJ, &CZM_SGT_Zhuang::Draw_ZJBZ_SGT, [&](const CFRect& r, float& dx, float& dy) {
    dx = Q.right - r.left + 2 * g;
    dy = Q.bottom - r.bottom;
  });
  const CFRect t = view(100, &CZM_SGT_Zhuang::Draw_Pile_GCL, [&](const CFRect& r, float& dx, float& dy) {
    dx = Q.right - r7.left + g;
    dy = Q.bottom - r7.Height() - r.bottom - 2 * g;
  });
  // The notes begin level with the foot of the table, or lower if the stirrup section is the
  // taller of the two.
  view(m_fBiLi_LM, &CZM_SGT_Zhuang::Draw_Shuoming, [&](const CFRect& r, float& dx, float& dy) {
    dx = Q.right - r7.left;
    dy = Q.bottom - r7.Height() - std::max(s.Height(), t.Height()) - r.bottom - 2 * g;
  });
  const CFRect E = pen->GetFRect();
  const float x0 = x + E.left - (pen->GetAbsLength(594) - E.Width()) / 2;
  const float y0 = y + E.top - pen->GetAbsLength(55);
  pen->Draw_Border(594.0f, 420.0f, x0, y0, 0, 0, true, 0, 0, 200, 40, nullptr, nullptr, nullptr, true, 0, 3, 25, 5,
                   nullptr);
  return 1;
}

int CZM_SGT_Zhuang::Draw_MianCe_SGT(CPenSGT* pen, float x, float y) { return Draw_ZhengMian(pen, x, y, 0); }
int CZM_SGT_Zhuang::Draw_BeiCe_SGT(CPenSGT* pen, float x, float y) { return Draw_ZhengMian(pen, x, y, 1); }

// `side` is 1 for the back and 0 for the face. The arrays kept for each side run the other way,
// with the back at index 0 and the face at 1, hence the swaps when indexing.
int CZM_SGT_Zhuang::Draw_ZhengMian(CPenSGT* pen, float x, float y, int side) {
  pilex::SgtPenState state(pen);
  pen->SetCurBiLi(m_fBiLi_LM);
  const float b = m_fB, L = m_fL, u = pen->GetAbsLength(5);
  const std::vector<Anchor> anchors = Anchors(m_pData);
  const float hole = HoleDiameter(m_pData);
  pen->SetJTState(1);
  pen->SetCurColor("1");
  Outline(pen, x, y, b, L);
  // On the back the hole comes out lower by the anchor's fall across the pile.
  for (const Anchor& a : anchors)
    pen->Draw_Circle(6, x + b / 2, y + L - a.depth - (side == 1 ? m_fH * a.slope : 0), hole / 2, true);
  pen->SetCurColor("3");
  const CRFSteelScheme& s = side == 1 ? m_schemeBei : m_schemeMian;
  float a = x + m_nBianJu_Zuo[side == 1 ? 0 : 1];
  const std::vector<CWiresSteel>& row = s.m_listRow[0];
  for (size_t k = 0; k < row.size(); ++k) {
    // A position without bars draws no line but still moves `a` on, so that the bundles after it
    // keep their places.
    if (row[k].m_nSteel[0] > 0 || row[k].m_nSteel[1] > 0 || row[k].m_nSteel[2] > 0)
      pen->Draw_Line(19, a, y + 100, a, y + L - 100, true);
    // When there are fewer spacings than bundles, the last spacing repeats.
    if (s.m_arrDisWire.GetSize() > 0) a += s.m_arrDisWire[std::min<int>(k, s.m_arrDisWire.GetSize() - 1)];
  }
  pen->SetCurColor("1");
  Stirrups(pen, m_arrGuJinJianJu, x + m_nLc_Zuo, x + b - m_nLc_You, y + L, y);
  pen->SetJTState(0);
  Draw_BiaoZhu_LM(pen, x + b + u, y + L);
  pen->Draw_SectionLine(x, y + L / 3, x + b, y + L / 3, "C", 0, 1);
  // Left out on the back, where the holes are shifted and the depths would not match.
  if (side == 0) AnchorChain(pen, anchors, x - u, x - 2 * u, y + L);
  Title(pen, side == 1 ? "A-A截面" : "D-D截面");
  return 1;
}

// Back on the left at x, face on the right at x + h. Besides drawing, this view rebuilds
// m_arrLaJie and m_nLaJieNum, so it has to run before whatever uses the tie count.
int CZM_SGT_Zhuang::Draw_CeMian_SGT(CPenSGT* pen, float x, float y) {
  pilex::SgtPenState state(pen);
  pen->SetCurBiLi(m_fBiLi_LM);
  const float h = m_fH, L = m_fL, u = pen->GetAbsLength(5);
  const std::vector<Anchor> anchors = Anchors(m_pData);
  const float d = HoleDiameter(m_pData);
  pen->SetJTState(1);
  pen->SetCurColor("1");
  Outline(pen, x, y, h, L);
  for (const Anchor& a : anchors) {
    const float ye = y + L - a.depth, yx = ye - h * a.slope;
    pen->Draw_Line(7, x + h, ye - d / 2, x, yx - d / 2, true);
    pen->Draw_Line(7, x + h, ye + d / 2, x, yx + d / 2, true);
  }
  pen->SetCurColor("3");
  // Row lines of both sides, from each face inward.
  float o[2] = {0, 0};  // back, face: face to row 1's bar centres
  float inner = 0;      // the innermost face row
  for (int side = 1; side >= 0; --side) {
    const CRFSteelScheme& s = side == 1 ? m_schemeBei : m_schemeMian;
    int dis = 0;
    Get_Pai_Dis(dis, 1, 0, side);
    // The offset to row 1's bar centres is kept in `o`, because the tie bars further down start
    // from it too.
    float off = o[side == 1 ? 0 : 1] = dis + m_fBHC;
    for (int r = 0; r < std::clamp(s.m_nRow, 0, 3); ++r) {
      int ends[2];
      Get_Pai_DuanL(ends, r + 1, side);
      const float xr = side == 1 ? x + off : x + h - off;
      pen->Draw_Line(6, xr, y + ends[0], xr, y + L - ends[1], true);
      if (side == 0) inner = xr;
      // There are up to three rows and so two gaps between them; the check stops the index at the
      // second gap.
      if (r < 2) off += s.m_nDisRow[r];
    }
  }
  const size_t n = m_arrSteel.size();
  if (n < m_arrSteelAll.size()) {
    // The entry right after the main-bar kinds is the side bar: m_nExtra1 is its length and
    // m_nExtra2 its height above the toe. The lines step from the innermost face row towards the
    // back.
    const COneSteel& e = m_arrSteelAll[n];
    const float t = static_cast<float>(e.m_nExtra2);
    const float top = static_cast<float>(static_cast<int>(L - t - e.m_nExtra1));
    float xs = inner;
    for (int i = 0; i < m_sideJiaLi.m_arrDis.GetSize(); ++i) {
      xs -= m_sideJiaLi.m_arrDis[i];
      pen->Draw_Line(6, xs, y + t, xs, y + L - top, true);
    }
  }
  Stirrups(pen, m_arrGuJinJianJu, x + m_fBHC, x + h - m_fBHC, y + L, y);
  pen->SetCurColor("1");
  pen->SetJTState(0);

  // Tie bars: each sits on a stirrup at the inner row it holds.
  for (auto& side : m_arrLaJie)
    for (std::vector<int>& list : side) list.clear();
  // Lists and count start from zero, otherwise drawing the view again would add the ties a second
  // time.
  m_nLaJieNum = 0;
  pen->m_fDotSteelSize /= 2;
  const float rd = pen->m_fDotSteelSize / 2;
  for (int side = 1; side >= 0; --side) {
    const CRFSteelScheme& s = side == 1 ? m_schemeBei : m_schemeMian;
    const int rows = std::clamp(s.m_nRow, 0, 3);
    // Starts at 1 because the outer row has no ties; row = 1 stands for the second row.
    // Get_LaJieJin_JianJu has to run before its list is read.
    for (int row = 1; row < rows; ++row) {
      Get_LaJieJin_JianJu(row, side);
      const std::vector<int>& list = m_arrLaJie[side == 1 ? 0 : 1][row - 1];
      m_nLaJieNum += static_cast<int>(list.size());
      float in = o[side == 1 ? 0 : 1];
      for (int r = 0; r < row; ++r) in += s.m_nDisRow[r];
      // The dot sits half its size from the row's bar centres towards the outer side of the pile;
      // `in` is measured from the back or from the face, hence the two forms.
      const float px = side == 1 ? x + in - rd : x + h - (in - rd);
      float c = 0;
      for (int v : list) {
        c += v;
        // c is the depth reached so far, as the list holds spacings. Adding rd rests the dot on
        // top of the line at that depth.
        pen->Draw_DotSteel(px, y + L - c + rd, 0, 0, nullptr);
      }
    }
  }
  AnchorChain(pen, anchors, x + h + u, x + h + 2 * u, y + L);
  pen->Draw_SectionLine(x, y + L / 3, x + h, y + L / 3, "C", 0, 1);
  Title(pen, "B-B截面");
  return 1;
}

int CZM_SGT_Zhuang::Draw_GJXT_SGT(CPenSGT* pen, float x, float y) {
  pilex::SgtPenState state(pen);
  pen->SetCurBiLi(m_fBiLi_LM);
  const float u = pen->GetAbsLength(5);
  // The main-bar kinds and the side bars; stirrups and ties have their own detail.
  const size_t columns = std::min(m_arrSteel.size() + 1, m_arrSteelAll.size());
  float col = x;
  // One column for each bar kind, with the bar at its true height above a common base line.
  for (size_t i = 0; i < columns; ++i, col += 2 * u) {
    const COneSteel& e = m_arrSteelAll[i];
    const float t = static_cast<float>(e.m_nExtra2), len = static_cast<float>(e.m_nExtra1);
    pen->SetJTState(1);
    pen->Draw_Line(6, col, y + t, col, y + t + len, true, nullptr, "2");
    pen->SetCurColor("1");
    CString label;
    label.Format("%dN%d%c%d L:%d", i < m_arrGenShu.size() ? m_arrGenShu[i] : 0, e.m_nNo,
                 static_cast<char>(129 + e.m_nGrade), e.m_nDia, e.m_nExtra1);
    pen->Draw_Text(5, col, y + t + len / 2 - 2 * u, 90, label.GetString(), "BC");
    pen->SetJTState(0);
    if (t > 0) pen->Draw_AlignedDim(0, col + u / 2, y, col + u / 2, y + t, col + u / 2, y, "TC", nullptr);
  }
  if (columns > 0) {
    pen->SetJTState(1);
    // col has moved one step past the last bar, so the base line ends 2u earlier.
    pen->Draw_Line(6, x, y, col - 2 * u, y, true);
    pen->SetJTState(0);
  }
  Title(pen, "竖向钢筋详图");
  return 1;
}

// y is the pile top and both dimensions run down from it: the stirrup spacings first, and the full
// length one step further out.
int CZM_SGT_Zhuang::Draw_BiaoZhu_LM(CPenSGT* pen, float x, float y) {
  const float u = pen->GetAbsLength(5);
  pilex::SgtRunChain(pen, x, y, 0, -1, u, 0, m_arrGuJinJianJu);
  pen->Draw_AlignedDim(0, x + u, y, x + u, y - m_fL, x + 2 * u, y, "TC", nullptr);
  return 1;
}
