// The sketches of a beam section's calculation book: the design forces on a
// piece of the member and the dimensioned outline of the input.
#include <cmath>
#include <vector>

#include "calcore/LiangJM.h"
#include "codebook/pen.h"

namespace {

// Draws the sketches by sending lines, arcs, texts and dimensions to a pen, which CreateJt or
// DrawJianTu then inserts into a canvas. Draw_JianTu_JH draws the dimensioned section or slab
// strip, and Draw_JianTu_JB draws a block with symbols for moment, shear and torsion.
// Draw_JianTu_SY1 and Draw_JianTu_SY2 wrap these two with a pen scale of 80 and, for the section,
// a factor that brings it to a fixed height. CreateJt has to hand the input data to the result
// first, because the result's sketches read it through m_pData.
void Outline(CPenSGT* pen, int kind, const std::vector<std::pair<float, float>>& pts, int closed) {
  // One zero bulge per point keeps the three arrays equally long and every side straight.
  std::vector<float> xs, ys, bulges(pts.size(), 0.0f);
  for (const auto& [x, y] : pts) xs.push_back(x), ys.push_back(y);
  pen->Draw_PLine(kind, static_cast<int>(xs.size()), xs.data(), ys.data(), bulges.data(), closed);
}

void Dim(CPenSGT* pen, float x1, float y1, float x2, float y2, float lx, float ly, const CString& text) {
  pen->Draw_AlignedDim(2, x1, y1, x2, y2, lx, ly, "TC", text.GetString());
}

// Rounds to a whole number for the label only, so 249.6 reads "250" while the outline keeps the
// exact value.
CString Size(float v) {
  CString t;
  t.Format("%.0f", v);
  return t;
}

}  // namespace

// Draws the section with the lower left corner of its outline box near (x0, y0), y running
// upwards, and k scaling the geometry. It returns 1 in every case, also for a null pen or an
// unknown shape, so the result does not tell whether anything was drawn.
int CLiangJMData::Draw_JianTu_JH(float x0, float y0, CPenSGT* pen, float k) const {
  if (!pen) return 1;
  // The labels are made from the unscaled input, so a sketch drawn at k = 4 still states the real
  // sizes.
  const CString tb = Size(m_fB), th = Size(m_fH), tbf1 = Size(m_fBfShang), thf1 = Size(m_fHfShang),
                tdh1 = Size(m_fDhShang), tbf = Size(m_fBfXia), thf = Size(m_fHfXia), tdh = Size(m_fDhXia);
  const float b = m_fB * k, h = m_fH * k, bf1 = m_fBfShang * k, hf1 = m_fHfShang * k, dh1 = m_fDhShang * k,
              bf = m_fBfXia * k, hf = m_fHfXia * k, dh = m_fDhXia * k;
  // These distances are not multiplied by k, so the dimension lines keep the same gap to the
  // outline at every scale.
  const float off = 80, txt = 400;
  // The level mark stands left of the outline's top-left corner.
  auto mark = [&](float cornerX) { pen->Draw_LevelMark(cornerX - 160, y0 + h, m_fBiaoGao, 0); };
  // A slab goes to the strip branch whatever its m_nJieMian holds; only other members are told
  // apart by shape.
  switch (m_nGouJian == 1 ? -1 : m_nJieMian) {
    case -1: {
      // A strip four times its height long, broken at both ends.
      const float L = 4 * h;
      // The break size belongs to the pen, so it is halved for this strip only and put back before
      // returning. A size of zero or less counts as 3, which gives 1.5 here.
      const float saved = pen->m_fBreakSize;
      pen->m_fBreakSize = (saved > 0 ? saved : 3.0f) / 2;
      Dim(pen, x0, y0 - off, x0 + L, y0 - off, x0, y0 - txt, tb);
      Dim(pen, x0 - off, y0, x0 - off, y0 + h, x0 - txt, y0, th);
      mark(x0);
      pen->Draw_Line(6, x0, y0, x0 + L, y0, true);
      pen->Draw_Line(6, x0, y0 + h, x0 + L, y0 + h, true);
      pen->Draw_BreakLine(x0, y0, x0, y0 + h);
      pen->Draw_BreakLine(x0 + L, y0, x0 + L, y0 + h);
      pen->m_fBreakSize = saved;
      return 1;
    }
    case 0:
      Dim(pen, x0, y0 - 2 * off, x0 + b, y0 - 2 * off, x0, y0 - txt, tb);
      Dim(pen, x0 - off, y0, x0 - off, y0 + h, x0 - txt, y0, th);
      mark(x0);
      Outline(pen, 6, {{x0, y0}, {x0 + b, y0}, {x0 + b, y0 + h}, {x0, y0 + h}}, 1);
      break;
    case 2: {
      // With b = 200 and bf1 = 600 the web starts at x0 + 200, leaving 200 of flange on either
      // side.
      const float xw = x0 + (bf1 - b) / 2;  // the web under the middle of the flange
      Dim(pen, xw, y0 - off, xw + b, y0 - off, xw, y0 - txt, tb);
      Dim(pen, x0, y0 + h + off, x0 + bf1, y0 + h + off, x0, y0 + h + txt, tbf1);
      Dim(pen, x0 - off, y0, x0 - off, y0 + h, x0 - txt, y0, th);
      // A flange or haunch without thickness gets no dimension, as its two ends would coincide.
      // The outline below still works, since its points just fall together.
      if (m_fHfShang > 0.001f) Dim(pen, x0 + bf1 + off, y0 + h - hf1, x0 + bf1 + off, y0 + h, x0 + bf1 + txt, y0 + h, thf1);
      if (m_fDhShang > 0.0001f)
        Dim(pen, xw + b + off, y0 + h - hf1 - dh1, xw + b + off, y0 + h - hf1, xw + b + txt, y0 + h - hf1, tdh1);
      mark(x0);
      // The haunch slopes between web and flange: with h = 800, hf1 = 100 and dh1 = 50 the web
      // side ends at y0 + 650 and meets the flange edge at y0 + 700.
      Outline(pen, 6,
              {{xw, y0}, {xw + b, y0}, {xw + b, y0 + h - hf1 - dh1}, {x0 + bf1, y0 + h - hf1}, {x0 + bf1, y0 + h},
               {x0, y0 + h}, {x0, y0 + h - hf1}, {xw, y0 + h - hf1 - dh1}},
              1);
      break;
    }
    case 1: {
      // x0 is the left end of the bottom flange, and web and top flange are centred on it. With bf
      // = 400 and bf1 = 600, xt is x0 - 100, so the top flange reaches further left than x0.
      const float xw = x0 + (bf - b) / 2, xt = x0 + (bf - bf1) / 2;
      const float left = xt < x0 ? xt : x0;  // the height stands beside the wider flange
      Dim(pen, x0, y0 - off, x0 + bf, y0 - off, x0, y0 - txt, tbf);
      Dim(pen, xt, y0 + h + off, xt + bf1, y0 + h + off, xt, y0 + h + txt, tbf1);
      Dim(pen, left - off, y0, left - off, y0 + h, left - txt, y0, th);
      // Measured from whichever flange reaches further right, so that both thickness dimensions
      // share one line clear of the outline.
      const float xr = (x0 + bf > xt + bf1 ? x0 + bf : xt + bf1) + off;
      if (m_fHfXia > 0.0001f) Dim(pen, xr, y0, xr, y0 + hf, xr + txt, y0, thf);
      if (m_fHfShang > 0.0001f) Dim(pen, xr, y0 + h - hf1, xr, y0 + h, xr + txt, y0 + h, thf1);
      if (m_fDhXia > 0.0001f) Dim(pen, xw + b + off, y0 + hf, xw + b + off, y0 + hf + dh, xw + b + txt, y0 + hf, tdh);
      if (m_fDhShang > 0.0001f)
        Dim(pen, xw + b + off, y0 + h - hf1 - dh1, xw + b + off, y0 + h - hf1, xw + b + txt, y0 + h - hf1, tdh1);
      mark(xt);
      Outline(pen, 6,
              {{x0, y0}, {x0 + bf, y0}, {x0 + bf, y0 + hf}, {xw + b, y0 + hf + dh}, {xw + b, y0 + h - hf1 - dh1},
               {xt + bf1, y0 + h - hf1}, {xt + bf1, y0 + h}, {xt, y0 + h}, {xt, y0 + h - hf1}, {xw, y0 + h - hf1 - dh1},
               {xw, y0 + hf + dh}, {x0, y0 + hf}},
              1);
      break;
    }
    // The bottom flange projects to the right only: web and flange share the left edge x0, so
    // nothing is centred here.
    case 3:
      Dim(pen, x0, y0 - off, x0 + bf, y0 - off, x0, y0 - txt, tbf);
      Dim(pen, x0, y0 + h + off, x0 + b, y0 + h + off, x0, y0 + h + txt, tb);
      Dim(pen, x0 - off, y0, x0 - off, y0 + h, x0 - txt, y0, th);
      if (m_fHfXia > 0.0001f) Dim(pen, x0 + bf + off, y0, x0 + bf + off, y0 + hf, x0 + bf + txt, y0, thf);
      if (m_fDhXia > 0.0001f) Dim(pen, x0 + b + off, y0 + hf, x0 + b + off, y0 + hf + dh, x0 + b + txt, y0 + hf, tdh);
      mark(x0);
      Outline(pen, 6, {{x0, y0}, {x0 + bf, y0}, {x0 + bf, y0 + hf}, {x0 + b, y0 + hf + dh}, {x0 + b, y0 + h}, {x0, y0 + h}}, 1);
      break;
    // The counterpart of the shape above, with the flange at the top and again a common left edge.
    case 4:
      Dim(pen, x0, y0 - off, x0 + b, y0 - off, x0, y0 - txt, tb);
      Dim(pen, x0, y0 + h + off, x0 + bf1, y0 + h + off, x0, y0 + h + txt, tbf1);
      Dim(pen, x0 - off, y0, x0 - off, y0 + h, x0 - txt, y0, th);
      if (m_fHfShang > 0.0001f) Dim(pen, x0 + bf1 + off, y0 + h - hf1, x0 + bf1 + off, y0 + h, x0 + bf1 + txt, y0 + h, thf1);
      if (m_fDhShang > 0.0001f)
        Dim(pen, x0 + b + off, y0 + h - hf1 - dh1, x0 + b + off, y0 + h - hf1, x0 + b + txt, y0 + h - hf1, tdh1);
      mark(x0);
      Outline(pen, 6,
              {{x0, y0}, {x0 + b, y0}, {x0 + b, y0 + h - hf1 - dh1}, {x0 + bf1, y0 + h - hf1}, {x0 + bf1, y0 + h},
               {x0, y0 + h}},
              1);
      break;
    default: return 1;
  }
  return 1;
}

int CLiangJMResult::Draw_JianTu_SY1(CPenSGT* pen) {
  if (!pen) return 1;
  pen->SetCurBiLi(80, false);
  return Draw_JianTu_JB(0, 0, pen, 1.0f), 1;
}

int CLiangJMResult::Draw_JianTu_SY2(CPenSGT* pen) {
  if (!pen || !m_pData) return 1;
  pen->SetCurBiLi(80, false);
  const CLiangJMData& d = *m_pData;
  // The height is the divisor below, so zero, negative and NaN values all end here.
  if (!(d.m_fH > 0)) return 1;
  // A slab comes out 1000 high and any other member 2000. A beam of 250 by 500 gets k = 4 and is
  // drawn 1000 by 2000.
  if (d.m_nGouJian == 1)
    d.Draw_JianTu_JH(0, -3800, pen, 1000 / d.m_fH);
  else
    d.Draw_JianTu_JH(0, -4800, pen, 2000 / d.m_fH);
  return 1;
}

// Draws the block at a fixed size, not to the section's proportions, then one symbol per force on
// its left side. Forces below 0.0001 in size are left out, and a set m_bKuangJia leaves out all of
// them but keeps the block.
int CLiangJMResult::Draw_JianTu_JB(float x, float y, CPenSGT* pen, float k) {
  if (!pen || !m_pData) return 1;
  const CLiangJMData& d = *m_pData;
  const bool slab = d.m_nGouJian == 1;
  const float M = d.m_fM, V = d.m_fV, T = d.m_fT;
  const bool F = d.m_bKuangJia != 0;
  const float W = (slab ? 2500 : 1000) * k, Ht = (slab ? 1000 : 2000) * k;
  // The polyline stays open, so its missing left side is where the break line goes.
  Outline(pen, 0, {{x, y}, {x + W, y}, {x + W, y + Ht}, {x, y + Ht}}, 0);
  pen->Draw_BreakLine(x, y - 200, x, y + Ht + 200);
  if (slab) pen->Draw_AlignedDim(2, x + W + 100, y, x + W + 100, y + Ht, x + W + 800, y, "TC", Size(d.m_fH).GetString());
  pen->SetJTState(1);
  pen->SetCurColor("4");
  pen->SetCurBiKuan(30 / pen->GetCurBiLi());
  pen->m_fSymbolFactor = 0.65f;
  // Without torsion the upper part of a beam's block is free, so moment and shear move up. The
  // block is already drawn and stays put: at k = 1 the moment's centre goes from 600 to 1100 above
  // its base.
  if (!slab && std::fabs(T) < 0.0001f) y += 500;
  CString text;
  auto line = [&](float x1, float y1, float x2, float y2) { pen->Draw_Line(0, x1, y1, x2, y2, true); };
  if (std::fabs(M) >= 0.0001f && !F) {
    const float cx = x - 200 * k, cy = y + 600 * k;
    // The arc ends at 45 degrees above and below the centre line, and 500 * sin 45° is about 354,
    // the offset at which the arrow strokes start.
    pen->Draw_Arc(0, cx, cy, 500 * k, 135, 225, true);
    const float sy = M <= -0.0001f ? -1.0f : 1.0f;  // the arrow at the lower end for hogging
    line(cx - 354 * k, cy + sy * 354 * k, cx - 454 * k, cy + sy * 270 * k);
    line(cx - 354 * k, cy + sy * 354 * k, cx - 400 * k, cy + sy * 250 * k);
    text.Format("%.2fkN.m", std::fabs(M));
    pen->Draw_Text(0, cx - 600 * k, cy - 600 * k, 0, text.GetString(), "BC");
  }
  if (std::fabs(V) >= 0.0001f && !F) {
    const float xv = x - 180 * k, yv = y + 1000 * k;
    line(xv, yv, xv, yv - 1000 * k);
    // The arrowhead carries the sign, down for V >= 0 and up otherwise, so the text shows the
    // absolute value.
    if (V >= 0) {
      line(xv, yv - 1000 * k, xv - 30 * k, yv - 900 * k);
      line(xv, yv - 1000 * k, xv + 30 * k, yv - 900 * k);
    } else {
      line(xv, yv, xv - 30 * k, yv - 100 * k);
      line(xv, yv, xv + 30 * k, yv - 100 * k);
    }
    text.Format("%.2fkN", std::fabs(V));
    pen->Draw_Text(0, xv - 250, yv - 1300 * k, 0, text.GetString(), "BC");
  }
  if (!slab && std::fabs(T) >= 0.0001f && !F) {
    const float cx = x - 400 * k, cy = y + 1600 * k;
    pen->Draw_Arc(0, cx, cy, 200 * k, -90, 180, true);
    // The three-quarter arc ends at the left of the circle and at its bottom. The sign of T picks
    // the end that gets the arrowhead.
    if (T <= 0) {
      line(cx - 200 * k, cy, cx - 200 * k, cy + 100 * k);
      line(cx - 200 * k, cy, cx - 150 * k, cy + 100 * k);
    } else {
      line(cx, cy - 200 * k, cx + 100 * k, cy - 150 * k);
      line(cx, cy - 200 * k, cx + 100 * k, cy - 200 * k);
    }
    text.Format("%.2fkN.m", std::fabs(T));
    pen->Draw_Text(0, cx - 300 * k, cy - 350 * k, 0, text.GetString(), "BC");
  }
  // These go back to fixed values, not to those found on entry, so a caller that uses others must
  // set them again.
  pen->SetCurColor("0");
  pen->m_fSymbolFactor = 1.0f;
  pen->SetJTState(0);
  return 1;
}

int CLiangJMJiSuan::CreateJt(int sketch, CBase_SGT* canvas, CChang*) {
  if (!canvas || !m_pData || !m_pResult) return 1;
  CLiangJMResult& res = *m_pResult;
  // Both pointers are set before any drawing, since the sketches return without drawing when the
  // result has no data.
  res.m_pData = m_pData;
  res.m_XuanJin.m_pData = m_pData;
  if (res.m_nXuanJinState == 1) res.m_XuanJin.ResetGangJinPos(0);
  CPenSGT pen;
  switch (sketch) {
    case 0:
      pen.SetCurBiLi(20, false);
      res.Draw_JianTu_PJ(&pen);
      break;
    case 1: res.Draw_JianTu_SY1(&pen); break;
    case 2: res.Draw_JianTu_SY2(&pen); break;
    default: return 1;
  }
  canvas->InsertDxf(&pen, nullptr, nullptr, nullptr);
  return 1;
}

// Draws at true size with k = 1. Push_ENV and Pop_ENV must stay paired around the insertion.
int CLiangJMData::DrawJianTu(CBase_SGT* canvas) {
  if (!canvas) return 0;
  canvas->Push_ENV();
  CPenSGT pen;
  Draw_JianTu_JH(0, 0, &pen, 1.0f);
  canvas->InsertDxf(&pen, nullptr, nullptr, nullptr);
  canvas->Pop_ENV();
  return 1;
}
