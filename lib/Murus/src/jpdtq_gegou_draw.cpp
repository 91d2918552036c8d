// Drawings of the lattice anchored wall: the side view of the sketch (beams,
// plates, anchor rows, face lines, dimensions) and the elevation of the
// lattice with its numbered beam elements, anchor points, axis bubbles and
// dimensions. The side view refreshes the model's working grid before it draws
// it, and the elevation leaves the anchor springs following the anchors, so a
// sketch always shows, and leaves, the lattice its inputs give.
#include <cmath>
#include <memory>

#include "drawkit3d/base_sgt.h"
#include "murus/jpdtq_gegou.h"

namespace {
constexpr float kDeg = 180 / 3.1415927f;

CString Fmt2(float v) { return CStringFormat("%.2f", v); }
}  // namespace

float CJPDTQ_GeGou::RowDepth(int r) const {
  float y = m_fShangL;
  for (int k = 1; k <= r && k <= kMaxPingLiang; ++k) y += m_fJianJu_JS[k];
  return y;
}

// ---------------------------------------------------------------- elevation

int CJPDTQ_GeGou::Draw_GeGouDTQ(float k, CBase_SGT* c, float x0, float y0) {
  // k scales metres to drawing units. The parts share the working grid and the origin (x0, y0) at
  // the top left corner of the lattice, with depths running downwards. Nothing here refreshes the
  // grid; Draw_QiangTi does that for the side view.
  if (!c) return 0;
  Draw_MGD_GeGou(k, c, x0, y0);
  Draw_Liang_GeGou(1, k, c, x0, y0);
  Draw_LiangNumber_GeGou(k, c, x0, y0);
  Draw_LiangBiaoZhu_GeGou(k, c, x0, y0);
  Set_K_MG_TO_Model();
  return 1;
}

int CJPDTQ_GeGou::Draw_MGD_GeGou(float k, CBase_SGT* c, float x0, float y0) {
  if (!c) return 0;
  // The colour of the anchor points tells whether m_bTanXing is set.
  c->SetCurColor(m_bTanXing ? 1 : 6);
  const float s = m_fJianJu_JS[0];
  for (int j = 0; j < Columns(); ++j)
    for (int r = 0; r < Rows(); ++r) {
      const float x = x0 + m_fZuoXuanL + static_cast<float>(j) * s, y = y0 - RowDepth(r);
      c->Draw_DoNut(k * x, k * y, 0.3f * k, 0);
    }
  return 1;
}

int CJPDTQ_GeGou::Draw_Liang_GeGou(int plates, float k, CBase_SGT* c, float x0, float y0) {
  // Draws and numbers the beam elements in one pass, so the number of an element is its place in
  // the drawing order: horizontal beams row by row, then vertical spans from the top down, across
  // all columns. Edge lines are not counted, so these numbers differ from those JiSuan_Length
  // takes. Three rows and four columns with all overhangs give 15 horizontal elements, and the
  // vertical ones run from 16 to 31.
  if (!c) return 0;
  c->SetCurColor(7);
  const float s = m_fJianJu_JS[0], tol = m_fWuCha, Lw = m_fLiang_JS[4], Rw = m_fLiang_JS[5];
  int e = 0;
  // The label switches to its own colour between Push_ENV and Pop_ENV, so that the beams go on in
  // theirs.
  auto number = [&](const CString& text, float x, float y) {
    c->Push_ENV();
    c->SetCurColor(4);
    c->Draw_Text(x, y, 0.2f * k, 0, text.GetString());
    c->Pop_ENV();
  };
  // An overhang the grid counts as absent gets no element, and the numbers close up behind it.
  std::vector<float> row;
  if (Lw > tol) row.push_back(Lw);
  for (int j = 0; j < Columns() - 1; ++j) row.push_back(s);
  if (Rw > tol) row.push_back(Rw);
  const float wh = 0.2f * k * m_fPingLiangB, wv = 0.2f * k * m_fShuLiangB;
  for (int r = 0; r < Rows(); ++r) {
    const float y = y0 - RowDepth(r);
    float x = x0;
    for (float l : row) {
      c->MoveTo(k * x, k * y);
      c->PlineTo_Relative(k * l, 0, wh, wh);
      number(CStringFormat(" %d", ++e), k * (x + 0.4f * l), k * (y - 0.3f));
      x += l;
    }
  }
  std::vector<float> spans;
  if (m_fShangL > tol) spans.push_back(m_fShangL);
  for (int r = 1; r < Rows(); ++r) spans.push_back(m_fJianJu_JS[r]);
  if (m_fXiaL > tol) spans.push_back(m_fXiaL);
  // y moves down by one span only after all columns of that span are drawn, which keeps the
  // numbers running across before they run down.
  float y = y0;
  for (float l : spans) {
    for (int j = 0; j < Columns(); ++j) {
      const float x = x0 + Lw + static_cast<float>(j) * s;
      c->MoveTo(k * x, k * y);
      c->PlineTo_Relative(0, -k * l, wv, wv);
      number(CStringFormat("%d", ++e), k * x, k * (y - l / 2));
    }
    y -= l;
  }
  // The plates show as one outline round the whole lattice. Draw_Rect_C is given the centre, hence
  // the halves of the width and height.
  if (plates && m_Ban.m_bHaveBan) {
    c->SetCurColor(2);
    const float LX = Get_L_X(), LY = Get_L_Y();
    c->Draw_Rect_C(k * LX, k * LY, k * (x0 + LX / 2), k * (y0 - LY / 2), 0, 0);
  }
  return 1;
}

int CJPDTQ_GeGou::Draw_LiangNumber_GeGou(float k, CBase_SGT* c, float x0, float y0) {
  if (!c) return 0;
  c->SetCurColor(4);
  // The text is shifted left and down from the bubble's centre because its insertion point is not
  // its middle.
  auto bubble = [&](float x, float y, const CString& text) {
    c->Draw_Circle(k * x, k * y, 0.15f * k, 1);
    c->Draw_Text(k * (x - 0.14f), k * (y - 0.06f), 0.15f * k, 0, text.GetString());
  };
  for (int r = 0; r < Rows(); ++r) bubble(x0 - 3, y0 - RowDepth(r), CStringFormat(" %d", r + 1));
  // The column bubbles stand 3 m below the lower edge of the lattice, the same distance as the row
  // bubbles keep from the left edge.
  const float bottom = y0 - RowDepth(Rows() - 1) - m_fXiaL - 3;
  for (int j = 0; j < Columns(); ++j) {
    // Letters start again after 26 columns and then carry a number: column 25 is Z, 26 is A1, 27
    // is B1 and 52 is A2.
    const char letter = static_cast<char>('A' + j % 26);
    const CString text = j < 26 ? CStringFormat(" %c", letter) : CStringFormat(" %c%d", letter, j / 26);
    bubble(x0 + m_fZuoXuanL + static_cast<float>(j) * m_fJianJu_JS[0], bottom, text);
  }
  return 1;
}

int CJPDTQ_GeGou::Draw_LiangBiaoZhu_GeGou(float k, CBase_SGT* c, float x0, float y0) {
  if (!c) return 0;
  // These sizes are in drawing units and do not follow k; Draw_QiangTi_CeMianTu passes k = 1000,
  // which makes the text 0.5 m high.
  DxfDimStyle& d = c->m_DimStyle;
  d.fTextSize = d.fArrowSize = 500;
  d.nMode = 2, d.fArrowWidth = 50, d.fExtOffset = 30, d.fExtBeyond = 250, d.fTextGap = 100;
  const float tol = m_fWuCha, Ly = Get_L_Y(), Lx = Get_L_X();
  // The total length stands 2 m left of the lattice and the chain of single spans 1 m left, so the
  // two don't overlap. Below the lattice the widths are stacked in the same way.
  c->Draw_Dim_Points(k * (x0 - 2), k * y0, k * (x0 - 2), k * (y0 - Ly), Fmt2(Ly), 0, 1);
  float y = y0;
  // Each call dimensions one span and moves y to its lower end, so the calls have to come in order
  // from the top.
  auto down = [&](float l, int ends) {
    c->Draw_Dim_Points(k * (x0 - 1), k * y, k * (x0 - 1), k * (y - l), Fmt2(l), 0, ends);
    y -= l;
  };
  if (m_fShangL > tol) down(m_fShangL, 0);
  for (int r = 1; r < Rows(); ++r) down(m_fJianJu_JS[r], 1);
  if (m_fXiaL > tol) down(m_fXiaL, 1);
  const float yb = y0 - 1 - (RowDepth(Rows() - 1) + m_fXiaL);
  c->Draw_Dim_Points(k * x0, k * (yb - 1), k * (x0 + Lx), k * (yb - 1), Fmt2(Lx), 1, 1);
  float x = x0;
  auto across = [&](float l) {
    c->Draw_Dim_Points(k * x, k * yb, k * (x + l), k * yb, Fmt2(l), 1, 1);
    x += l;
  };
  // The working copy decides whether the overhang exists, while the entered length is what gets
  // dimensioned.
  if (m_fLiang_JS[4] > tol) across(m_fZuoXuanL);
  for (int j = 0; j < Columns() - 1; ++j) across(m_fJianJu_JS[0]);
  if (m_fLiang_JS[5] > tol) across(m_fYouXuanL);
  return 1;
}

// ---------------------------------------------------------------- side view

int CJPDTQ_GeGou::Draw_QiangTi(CJPDTQ_Base*, CBase_SGT* c, float, float, float*, float*) {
  if (!c) return 0;
  ReSet_Data();
  // Draws the beam as one rectangle for each span, turned by the lean, in millimetres from a fixed
  // origin at the top of the face. u runs down the face and m is the middle of the span; the
  // centre then moves half the beam height at right angles into the slope. For a top span of 2.5 m
  // at slope 0.75 and a 0.5 m beam the centre is (-550, -1150).
  const float t = std::atan(m_fPoDu), hv = m_fShuLiangH, st = std::sin(t), ct = std::cos(t);
  float u = 0;
  for (int i = 0; i <= Rows(); ++i) {
    const float L = i == 0 ? m_fShangL : (i == Rows() ? m_fXiaL : m_fJianJu_JS[i]);
    const float m = u - L / 2;
    c->Draw_Rect_C(1000 * hv, -1000 * L, 1000 * (m * st + 0.5f * hv * ct), 1000 * (m * ct - 0.5f * hv * st), t * kDeg, 0);
    u -= L;
  }
  return 1;
}

int CJPDTQ_GeGou::Draw_Ban(CBase_SGT* c, float, float) {
  if (!c) return 0;
  // The plate lies against the back of the beam, so its centre is the beam height plus half its
  // own thickness away from the face. Its thickness is stored in millimetres, and that of type 0
  // stands for the full height.
  const float t = static_cast<float>(m_Ban.m_BanType[0].m_nHou) / 1000, n = m_fPoDu, H = m_fQiangGao;
  const float a = std::atan(n), hv = m_fShuLiangH;
  c->Push_ENV();
  c->SetCurColor(2);
  c->Draw_Rect_C(1000 * t, 1000 * H / std::cos(a), 1000 * (-0.5f * H * n + (hv + t / 2) * std::cos(a)),
                 1000 * (-0.5f * H - (hv + t / 2) * std::sin(a)), a * kDeg, 0);
  c->Pop_ENV();
  return 1;
}

int CJPDTQ_GeGou::Draw_MaoGan(CBase_SGT* c, float x0, float y0) {
  if (!c) return 0;
  c->Push_ENV();
  c->SetCurColor(1);
  const float n = m_fPoDu, H = m_fQiangGao;
  float y = y0;
  for (int i = 0; i < murus::io::Clamp(m_nMaoGanNum, 0, kMaxMaoGan); ++i) {
    const CJP_MaoGanItem& a = m_MaoGan[i];
    const float J = a.m_fJianJu;
    // y keeps running down from row to row, because each spacing is measured from the row above.
    y -= 1000 * J;
    const float dx = y * n, al = a.m_fJiaoDu * 3.1415927f / 180, ca = std::cos(al), sa = std::sin(al);
    const float Lf = 1000 * a.m_fZiYouL, Lb = 1000 * a.m_fMaoGuL;
    c->MoveTo(x0 + dx, y);
    // The line covers the free and the bonded length, and the 200 mm thick rectangle marks the
    // bonded part on it. With 6 m free and 4 m bonded its centre lies 8 m along the anchor.
    c->PlineTo_Relative((Lf + Lb) * ca, -(Lf + Lb) * sa, 0, 0);
    c->Draw_Rect_C(Lb, 200, x0 + dx + (Lf + Lb / 2) * ca, y - (Lf + Lb / 2) * sa, a.m_fJiaoDu, 0);
    // The arrow and its value appear for prestressed rows; a prestress of practically zero draws
    // nothing.
    if (std::fabs(a.m_fYuJiaLi) > 0.0001f) {
      c->Push_ENV();
      c->SetCurColor(2);
      const float hx = x0 + dx + 3000 * ca, hy = y - 3000 * sa;
      c->DrawLineArrow(x0 + dx, y, hx, hy);
      c->Draw_Text(hx, hy, 100, 0, CStringFormat(" %.3f", a.m_fYuJiaLi).GetString());
      c->Pop_ENV();
    }
    c->Push_ENV();
    c->SetCurColor(4);
    c->m_DimStyle.fTextSize = c->m_DimStyle.fArrowSize = 300;
    const float xd = x0 - 600 - 1000 * n * H;
    c->Draw_Dim_Points(xd, y + 1000 * J, xd, y, Fmt2(J), 0, 1);
    c->Pop_ENV();
  }
  c->Pop_ENV();
  return 1;
}

int CJPDTQ_GeGou::Draw_PoXian_Face(CJPDTQ_Base*, CBase_SGT* c, float x, float y, int) {
  if (!c) return 0;
  c->Push_ENV();
  for (int i = 0; i < murus::io::Clamp(m_nMianCePoXianNum, 0, kMaxXianDuan); ++i) {
    // The segments lead away from the slope, to the left and down, so both steps are subtracted.
    // Each one starts where the previous one ended.
    const float dx = 1000 * m_MianCePoXian[i].m_fDx, dy = 1000 * m_MianCePoXian[i].m_fDy;
    c->SetCurColor(4);
    c->MoveTo(x, y);
    c->LineTo_Relative(-dx, -dy);
    x -= dx, y -= dy;
  }
  c->Pop_ENV();
  return 1;
}

int CJPDTQ_GeGou::Draw_ChiCun_QiangTi(CJPDTQ_Base*, CBase_SGT* c, float x0, float y0) {
  if (!c) return 0;
  const float H = m_fQiangGao, hv = m_fShuLiangH, t = std::atan(m_fPoDu), st = std::sin(t), ct = std::cos(t);
  c->Push_ENV();
  c->m_DimStyle.fTextSize *= 0.75f, c->m_DimStyle.fArrowSize *= 0.75f;
  const float xd = -6000 - 1000 * H * m_fPoDu_JS;
  // The wall's height runs from its toe to the top of its face, which its label gives; the
  // top of the beam's back stands lower by the beam's lean, and a span to it would be
  // labelled longer than it is drawn.
  c->Draw_Dim_Points(xd, -1000 * H, xd, 0, Fmt2(H), 1, 0);
  c->Pop_ENV();
  c->Push_ENV();
  c->m_DimStyle.fTextSize *= 0.25f, c->m_DimStyle.fArrowSize *= 0.25f;
  // The line for the beam height is moved 1 m up along the direction of the face, which keeps it
  // parallel to the beam's top edge and clear of it.
  c->Draw_Dim_Points(1000 * (x0 + st), 1000 * (y0 + ct), 1000 * (x0 + st + hv * ct), 1000 * (y0 + ct - hv * st),
                     Fmt2(hv), 1, 0);
  c->Pop_ENV();
  return 1;
}

int CJPDTQ_GeGou::Draw_QiangTi_CeMianTu(CJPDTQ_Base*, CBase_SGT* c, float, float, float*, float*) {
  std::unique_ptr<CBase_SGT> elevation(NewMemDxf(nullptr));
  if (!elevation) return 0;
  // The elevation is drawn into a drawing of its own, which is released on return, and then
  // inserted as a whole. It is drawn even when c is null, because Draw_GeGouDTQ also sets the
  // springs.
  Draw_GeGouDTQ(1000, elevation.get(), 0, 0);
  if (c) {
    // The extent is taken before the insertion, so the position depends on what the sketch held
    // until then.
    const CFRect r = c->GetFRect();
    c->InsertDxf(elevation.get(), r.left / 2, r.top - 2000, 0, 1, 1);
  }
  return 1;
}
