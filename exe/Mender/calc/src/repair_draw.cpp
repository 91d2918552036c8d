// The sketch, the residual-thrust curve and the results drawing of a repair
// item, and the headless road of one calculation.
#include "mender/repair_draw.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <system_error>
#include <vector>

#include "drawkit3d/base_sgt.h"
#include "drawkit3d/globals.h"
#include "drawkit3d/messages.h"
#include "drawkit3d/textfile.h"
#include "mender/repair_calc.h"

using namespace mender;
namespace fs = std::filesystem;

namespace {
// Turns an item and its calculation results into DXF sheets held in memory, and saves them with
// the report. RunRepairCalculation is the driver: it lets the calculation finish, then fills and
// writes the sheets for the sketch, the thrust curve and the results, and last the report.
// Geometry comes from the item in metres and is multiplied by kMm at the moment of drawing, while
// line widths, text heights and chart frames are already in drawing units. A sheet has to pass
// through Start before anything is drawn on it; DrawDesignCurve and DrawPileForces rely on their
// caller for that.
constexpr float kMm = 1000.0f;
// The trial points of a design curve, as dots that read at the sheet's scale.
constexpr float kTrialDot = 60.0f;

void Start(CBase_SGT& cv) {
  cv.New_MemDxf();
  cv.Add_STyle("HZ", "txt", "hztxt", 0, 0.75f);
  cv.Add_Default_LineType();
  cv.Write_Tables();
}

void Polyline(CBase_SGT& cv, const std::vector<float>& xs, const std::vector<float>& ys, float width) {
  if (xs.size() < 2) return;
  std::vector<float> x(xs.size()), y(ys.size());
  for (size_t i = 0; i < xs.size(); ++i) x[i] = xs[i] * kMm, y[i] = ys[i] * kMm;
  cv.Draw_Pline(static_cast<int>(x.size()), x.data(), y.data(), width, 0);
}

void Line(CBase_SGT& cv, int kind, const CRepairItem& it, float width) {
  float xs[kMaxSegments + 3], ys[kMaxSegments + 3];
  const int n = it.GetLinePoints(kind, xs, ys);
  Polyline(cv, std::vector<float>(xs, xs + n), std::vector<float>(ys, ys + n), width);
}

// Verification targets 3 and 4, the two for which CRepairItem::AdjustFlags clears the pile, berm
// and cut flags; the sketch then ends after the water table.
bool BackAnalysis(const CRepairItem& it) { return it.m_nJiSuanMuBiao == 0 && it.m_nYanSuanMuBiao >= 3; }

// A force arrow from its tail to the point it acts on: a wide stroke and a
// two-stroke head 300 wide and 400 long (drawing units).
void ForceArrow(CBase_SGT& cv, float x1, float y1, float x2, float y2) {
  cv.Draw_Pline(x1, y1, x2, y2, 100, 100);
  const float len = std::hypot(x1 - x2, y1 - y2);
  if (len < 1e-5f) return;
  // The unit vector points from the tip back to the tail. With the tail at (0,4000) and the tip at
  // (0,0) it is (0,1), and the head strokes end at (-150,400) and (150,400).
  const float ux = (x1 - x2) / len, uy = (y1 - y2) / len;
  cv.Draw_Line(x2, y2, x2 + 400 * ux - 150 * uy, y2 + 400 * uy + 150 * ux);
  cv.Draw_Line(x2, y2, x2 + 400 * ux + 150 * uy, y2 + 400 * uy - 150 * ux);
}

// A dashed line between two points given in metres.
void Dashed(CBase_SGT& cv, float x1, float y1, float x2, float y2) {
  cv.Push_ENV();
  cv.SetCurLType("DASHED");
  cv.Draw_Line(x1 * kMm, y1 * kMm, x2 * kMm, y2 * kMm);
  cv.Pop_ENV();
}
}  // namespace

// Each group has its own colour, and pile, berm and cut follow only if their flags are set. xs and
// ys are reused for later lines, so the slip line's end is kept in slipEnd.
void DrawRepairSketch(const CRepairItem& it, CBase_SGT& cv) {
  Start(cv);
  float xs[kMaxSegments + 3], ys[kMaxSegments + 3];
  const int ns = it.GetLinePoints(kSlipLine, xs, ys);
  const float slipEnd = xs[ns - 1];
  cv.Push_ENV();
  cv.SetCurColor(2);
  for (int i = 0; i + 1 < ns; ++i) Polyline(cv, {xs[i], xs[i + 1]}, {ys[i], ys[i + 1]}, 100);
  // The blocks: a boundary at each segment's lower end, and at the top of the
  // last, from the slip line up to the ground where the ground lies higher.
  for (int i = 0; i < ns; ++i) {
    const bool top = i == ns - 1;
    // Side 0 at the last point looks at the ground just left of it. If slope and slip line end at
    // the same abscissa, side 1 would look past the slope's end and get the slip line's own
    // height, and the boundary would vanish.
    const float ground = it.GetLineY(xs[i], kSlopeLine, top ? 0 : 1);
    if (ground > ys[i] + 1e-5f) cv.Draw_Line(xs[i] * kMm, ys[i] * kMm, xs[i] * kMm, ground * kMm);
  }
  // Hatch ticks under the slip line, turned from the segment's direction.
  for (int i = 0; i + 1 < ns; ++i) {
    const float dx = xs[i + 1] - xs[i], dy = ys[i + 1] - ys[i], len = std::hypot(dx, dy);
    if (len < 1e-5f) continue;
    const float a = std::atan2(dy, dx) + 225.0f * 3.14159265f / 180;
    // A tick every 0.8 m: a length of 2 m gives floor(2.5) + 1 = 3 ticks, at 0, 0.8 and 1.6. The
    // min below keeps rounding from carrying a tick past the segment's end.
    const int ticks = static_cast<int>(std::floor(len / 0.8f)) + 1;
    for (int k = 0; k < ticks; ++k) {
      const float t = std::min(k * 0.8f, len) / len;
      const float x = xs[i] + dx * t, y = ys[i] + dy * t;
      cv.Draw_Line(x * kMm, y * kMm, (x + 0.96f * std::cos(a)) * kMm, (y + 0.96f * std::sin(a)) * kMm);
    }
  }
  cv.Pop_ENV();
  cv.Push_ENV();
  cv.SetCurColor(3);
  Line(cv, kSlopeLine, it, 0);
  // Additional forces, the largest component 4000 units long.
  float big = 0.0001f;
  for (int j = 0; j < it.m_nPoMianNum; ++j)
    for (int k = 0; k < it.m_PoMian[j].m_nLiNum; ++k)
      big = std::max({big, std::fabs(it.m_PoMian[j].m_Li[k].m_fPx), std::fabs(it.m_PoMian[j].m_Li[k].m_fPy)});
  float px = it.m_fPoMianX0, py = it.GetLineY(px, kSlipLine, 1);
  for (int j = 0; j < it.m_nPoMianNum; ++j) {
    const CRepairSegment& s = it.m_PoMian[j];
    const float len = std::hypot(s.m_fDx, s.m_fDy);
    for (int k = 0; k < s.m_nLiNum; ++k) {
      const float d = std::clamp(s.m_Li[k].m_fJuLi, 0.0f, len), t = len > 0 ? d / len : 0;
      const float x = (px + s.m_fDx * t) * kMm, y = (py + s.m_fDy * t) * kMm;
      if (std::fabs(s.m_Li[k].m_fPy) > 0.0001f) {
        // A positive m_fPy puts the tail above the point, so the arrow points down; a positive
        // m_fPx puts it to the right, so that arrow points left, towards the foot of the slope.
        const float l = 4000 * s.m_Li[k].m_fPy / big;
        ForceArrow(cv, x, y + l, x, y);
      }
      if (std::fabs(s.m_Li[k].m_fPx) > 0.0001f) {
        const float l = 4000 * s.m_Li[k].m_fPx / big;
        ForceArrow(cv, x + l, y, x, y);
      }
    }
    px += s.m_fDx, py += s.m_fDy;
  }
  // The ground beyond the slope line's end stays level.
  const float slopeEnd = it.GetLineEndX(kSlopeLine);
  if (slopeEnd < slipEnd) {
    const float y = it.GetLineY(slopeEnd, kSlopeLine, 0);
    Dashed(cv, slopeEnd, y, slipEnd + 1, y);
  }
  cv.Pop_ENV();
  cv.Push_ENV();
  cv.SetCurColor(5);
  if (it.m_nShuiMianNum > 0) {
    Line(cv, kWaterLine, it, 0);
    const int nw = it.GetLinePoints(kWaterLine, xs, ys);
    // The water table goes on level beyond both ends of its line.
    if (xs[0] > 0) Dashed(cv, xs[0], ys[0], -1, ys[0]);
    for (int i = 0; i + 1 < nw; ++i) {
      const float L = std::min(std::hypot(xs[i + 1] - xs[i], ys[i + 1] - ys[i]), 1.2f);
      const float xm = (xs[i] + xs[i + 1]) / 2, ym = (ys[i] + ys[i + 1]) / 2;
      const float lengths[3] = {L, L / 2, L / 3}, depths[3] = {0.3f, 0.6f, 0.9f};
      for (int k = 0; k < 3; ++k)
        cv.Draw_Line((xm - lengths[k] / 2) * kMm, (ym - depths[k]) * kMm, (xm + lengths[k] / 2) * kMm,
                     (ym - depths[k]) * kMm);
    }
    if (xs[nw - 1] < slipEnd) Dashed(cv, xs[nw - 1], ys[nw - 1], slipEnd + 1, ys[nw - 1]);
  }
  cv.Pop_ENV();
  if (BackAnalysis(it)) return;
  if (it.m_nYouZhuang) {
    const CRepairPile& p = it.m_Zhuang[0];
    const bool perRow = it.m_nJiSuanMuBiao == 0 && (it.m_nYanSuanMuBiao == 0 || it.m_nYanSuanMuBiao == 2);
    const int rows = perRow ? std::clamp(it.m_nZhuangPaiShu, 0, kMaxRows) : 1;
    cv.Push_ENV();
    cv.SetCurColor(1);
    for (int i = 0; i < rows; ++i) {
      // Rows follow one another to the left, and each takes the slip line's height at its own
      // abscissa. A pile 10 long with 4 embedded runs from 4 below that height to 6 above it; a
      // size of 30 makes a stroke 300 wide, 0.3 m on the sheet.
      const float x = it.m_fZhuangX0 - i * it.m_fZhuangPaiJu, s = it.GetLineY(x, kSlipLine, 1);
      cv.Draw_Pline(x * kMm, (s - p.m_fQianRu) * kMm, x * kMm, (s + p.m_fZongChang - p.m_fQianRu) * kMm,
                    10 * p.m_fChiCun1, 10 * p.m_fChiCun1);
    }
    cv.Pop_ENV();
  }
  if (it.m_nYouFanYa) {
    cv.Push_ENV();
    cv.SetCurColor(4);
    Line(cv, kBermLine, it, 0);
    cv.Pop_ENV();
  }
  if (it.m_nYouShuaFang) {
    cv.Push_ENV();
    cv.SetCurColor(6);
    Line(cv, kCutLine, it, 0);
    {
      const int nc = it.GetLinePoints(kCutLine, xs, ys);
      const float ground = it.GetLineY(xs[nc - 1], kSlopeLine, 0);
      if (ground > ys[nc - 1] + 1e-5f) Dashed(cv, xs[nc - 1], ys[nc - 1], xs[nc - 1], ground);
    }
    if (it.m_nJiSuanMuBiao == 1 && it.m_nSheJiMuBiao == 2) {
      const CRepairRange& r = it.m_ShuaFangY;
      // A step that does not move (only a stored file can hold one; the
      // calculation refuses it) counts no heights: the range's least two stand.
      const float step = r.m_fStep;
      // The 0.001 makes up for rounding, so the upper limit keeps its circle: 15 to 25 by 1 gives
      // floor(10.001) + 1 = 11.
      const int n = step > 0 ? std::max(2, static_cast<int>(std::floor((r.m_fMax - r.m_fMin + 0.001f) / step)) + 1) : 2;
      for (int k = 0; k < n; ++k) {
        const float y = r.m_fMin + k * step;
        cv.Draw_Circle(it.GetLineX(y, kSlopeLine, 1) * kMm, y * kMm, 200);
      }
    }
    cv.Pop_ENV();
  }
}

// Plots thrust against the distance from the top of the slide. m_fShengYuTuiLi[k] is taken for the
// k-th slip point counted from the top, so the calculation must have filled it for this same slip
// line.
void DrawThrustCurve(const CRepairItem& it, CBase_SGT& cv) {
  Start(cv);
  float xs[kMaxSegments + 3], ys[kMaxSegments + 3];
  const int n = it.GetLinePoints(kSlipLine, xs, ys);
  const float top = xs[n - 1], len = std::max(top - xs[0], 0.001f), xstop = it.GetThrustStopX();
  // Points from the top down, with the stop abscissa ending the curve.
  std::vector<float> dist, value;
  for (int k = 0; k < n && k < kThrustPoints; ++k) {
    const int p = n - 1 - k;
    // The curve is cut at xstop: with slip points at 0, 20, 26 and 34 and a stop at 22, the
    // distances are 0, 8 and 12, the last one standing in place of the point at 20.
    const bool last = p == 0 || xs[p] <= xstop;
    const float x = last ? std::max(xstop, xs[0]) : xs[p];
    dist.push_back(top - x), value.push_back(it.m_fShengYuTuiLi[k]);
    if (last && k > 0) break;
  }
  float E = 0;
  for (float v : value) E = std::max(E, std::fabs(v));
  // A slide with no thrust left keeps a finite scale of 10 units per kN.
  const float Ec = std::ceil(E), h = std::fabs(ys[n - 1]) * kMm / 3;
  // A peak of 79.2 is rounded up to 80; with a slide 24 m high h is 8000 and f is 100 units per
  // kN. Rounding up also keeps the curve inside the grid from -Ec to +Ec.
  const float f = E <= 1e-5f ? 10.0f : h / Ec;
  cv.Push_ENV();
  cv.SetCurColor(8);
  // Eleven lines each way. The last tenth of the length goes without a number, as the unit text
  // stands beside it.
  for (int g = 0; g <= 10; ++g) {
    const float v = Ec - g * Ec / 5;
    cv.Draw_Line(0, v * f, len * kMm, v * f);
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.0f", v);
    cv.Draw_Text(-2500, v * f, 1000, 0, buf);
    const float x = len * kMm * g / 10;
    cv.Draw_Line(x, -h, x, h);
    if (g < 10) {
      std::snprintf(buf, sizeof buf, "%.0f", len * g / 10);
      cv.Draw_Text(x, -h - 1500, 1000, 0, buf);
    }
  }
  cv.Draw_Text(-2500, h + 1500, 1000, 0, "单位(kN)");
  cv.Draw_Text(len * kMm + 1000, -h - 1500, 1000, 0, "单位(m)");
  cv.Pop_ENV();
  cv.Push_ENV();
  cv.SetCurColor(1);
  for (size_t k = 0; k + 1 < dist.size(); ++k) {
    cv.Draw_Line(dist[k] * kMm, value[k] * f, dist[k + 1] * kMm, value[k + 1] * f);
  }
  cv.SetCurColor(2);
  for (size_t k = 1; k < dist.size(); ++k) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "(%.2f,%.2f)", dist[k], value[k]);
    cv.Draw_Text(dist[k] * kMm, value[k] * f, 100, 0, buf);
  }
  cv.Draw_Text(len * kMm / 2 - cv.TextWidth("剩余下滑力曲线", 2000) / 2, -h - 5000, 2000, 0, "剩余下滑力曲线");
  cv.Pop_ENV();
}

namespace {
// A curve's extremes with a tenth of their span each side; a curve of one value
// still gets a span, so its scale stays finite.
void SpanWithMargin(const std::vector<float>& v, float& lo, float& hi) {
  // v must hold at least one value, or there is no element to read. Values from 10 to 30 give 8 to
  // 32, and values that are all 0 give -0.001 to 0.001.
  lo = *std::min_element(v.begin(), v.end()), hi = *std::max_element(v.begin(), v.end());
  const float margin = hi > lo ? 0.1f * (hi - lo) : 0.001f + 0.1f * std::fabs(hi);
  lo -= margin, hi += margin;
}

// A text centred on x with its lower edge at y.
void CentredText(CBase_SGT& cv, float x, float y, float height, const char* text) {
  cv.Draw_Text(x - cv.TextWidth(text, height) / 2, y, height, 0, text);
}
}  // namespace

// Draws one chart with its lower left corner at (x, y). values must ascend, because the first and
// last are taken as the ends of the axis; a single trial gets an axis one unit long.
void DrawDesignCurve(float x, float y, CBase_SGT& cv, int n, const float* values, const float* results,
                     const char* xlabel, const char* ylabel) {
  if (n <= 0) return;
  float vlo = values[0], vhi = values[n - 1];
  if (vhi <= vlo) vhi = vlo + 1;
  float lo = *std::min_element(results, results + n), hi = *std::max_element(results, results + n);
  // The larger of two margins: results from 100 to 110 get 11.001 rather than 1, so a nearly flat
  // curve is not stretched to fill the frame.
  const float margin = std::max(0.1f * (hi - lo), 0.001f + 0.1f * std::fabs(hi));
  lo -= margin, hi += margin;
  // Twice in two colours: first the trial points with the frame, numbers and
  // titles (drawn once), then the line through them.
  cv.SetCurColor(3);
  cv.Draw_Curve(x, y, n, values, results, vlo, vhi, lo, hi, 8000, 5000, 10, 8, xlabel, ylabel, 1, 0, 0);
  for (int i = 0; i < n; ++i)
    cv.Draw_YuanDian(x + 8000 * (values[i] - vlo) / (vhi - vlo), y + 5000 * (results[i] - lo) / (hi - lo), kTrialDot);
  cv.SetCurColor(1);
  cv.Draw_Curve(x, y, n, values, results, vlo, vhi, lo, hi, 8000, 5000, 10, 8, xlabel, ylabel, 0, 1, 0);
}

// Sets four charts over the depth side by side. Without stored points nothing is drawn, and of
// more than 1000 the first 1000 are used.
void CRepairCalc::DrawPileForces(const CRepairItem& item, CBase_SGT& cv) const {
  if (m_PilePoints.empty()) return;
  const size_t n = std::min<size_t>(m_PilePoints.size(), 1000);
  std::vector<float> z(n), cols[4];
  // Length above the slip surface, hence that surface's depth below the pile's head. The reaction
  // at a point within 0.01 of it is plotted as 0.
  const float Lf = item.m_Zhuang[0].m_fZongChang - item.m_Zhuang[0].m_fQianRu;
  for (size_t i = 0; i < n; ++i) {
    const PilePoint& p = m_PilePoints[i];
    z[i] = p.depth;
    cols[0].push_back(p.M), cols[1].push_back(p.V), cols[2].push_back(p.disp);
    cols[3].push_back(std::fabs(p.depth - Lf) < 0.01f ? 0.0f : p.react);
  }
  static constexpr const char* kTitles[4] = {"弯矩(kN-m)", "剪力(kN)", "位移(mm)", "土反力(kPa)"};
  constexpr float kPitch = 5000, kWidth = 4000, kHeight = 8000;
  for (int c = 0; c < 4; ++c) {
    float lo, hi;
    SpanWithMargin(cols[c], lo, hi);
    cv.SetCurColor(c + 1);
    cv.Draw_Curve(c * kPitch, 0, static_cast<int>(n), z.data(), cols[c].data(), z.front(),
                  std::max(z.back(), z.front() + 0.01f), lo, hi, kWidth, kHeight, 5, 5, "距桩顶(m)", kTitles[c], 1, 1, 1);
  }
  const char* title = "内力计算结果";
  const float mid = (3 * kPitch + kWidth) / 2, half = cv.TextWidth(title, 400) / 2 + 200;
  CentredText(cv, mid, kHeight + 1000, 400, title);
  cv.Draw_Line(mid - half, kHeight + 900, mid + half, kHeight + 900);
}

// Stored trials decide what the sheet shows: with them, two charts over the trial value; without
// them, the pile forces.
void CRepairCalc::DrawResults(const CRepairItem& item, CBase_SGT& cv) const {
  Start(cv);
  if (m_Trials.empty()) {
    DrawPileForces(item, cv);
    return;
  }
  std::vector<float> v, h, a;
  for (const Trial& t : m_Trials) v.push_back(t.v), h.push_back(t.h), a.push_back(t.area);
  const bool cut = m_nLastKind == 2;
  const char* xlabel = cut ? "刷方定位高度(m)" : m_bToe ? "反压码定位距离X0(m)" : "反压码高度(m)";
  const int n = static_cast<int>(v.size());
  DrawDesignCurve(0, 0, cv, n, v.data(), h.data(), xlabel, "水平推力kN");
  DrawDesignCurve(0, -8000, cv, n, v.data(), a.data(), xlabel, cut ? "单位宽刷方体积m3" : "单位宽反压码体积m3");
}

namespace mender {

// Returns 1 only when the drawings, the report and its renaming all succeeded. folder is joined to
// the names as it stands, so it must end in a separator. When a drawing cannot be written the
// report still is, but the result is 0.
int RunRepairCalculation(CRepairItem& item, const std::string& folder, CRepairCalc& calc) {
  if (folder.empty()) return 0;
  const std::string sketchName = item.GetDxfFileName(0).GetString();
  std::string report;
  if (!calc.Run(item, report, sketchName.c_str())) return 0;
  // The drawings and the book replace the previous set only now, when the calculation has finished.
  CBase_SGT sketch, curve, results;
  const bool design = item.m_nJiSuanMuBiao == 1 && item.m_nSheJiMuBiao > 0 && calc.m_nChosen >= 0;
  if (design) {
    CRepairItem chosen(item);
    const float v = calc.m_Trials[calc.m_nChosen].v;
    if (item.m_nSheJiMuBiao == 2) chosen.m_fShuaFangY0 = v;
    else if (item.m_nFanYaSheJi == 1) chosen.m_fFanYaX0 = v;
    else chosen.m_fFanYaH = v;
    DrawRepairSketch(chosen, sketch);
  } else {
    DrawRepairSketch(item, sketch);
  }
  DrawThrustCurve(item, curve);
  curve.InsertDxf(&sketch, 0, curve.GetFRect().bottom + 10000, 0, 1, 1);
  std::error_code ec;
  // entry counts in the order in which CRepairItem::SetFileName adds the results: 0 sketch, 1
  // results, 2 thrust curve. An empty name counts as done.
  auto put = [&](int entry, CBase_SGT& cv) {
    const std::string name = item.GetDxfFileName(entry).GetString();
    if (name.empty()) return true;
    return cv.Write_MemDxf_To_File((folder + name).c_str()) != 0;
  };
  bool ok = put(0, sketch) && put(2, curve);
  if (calc.HasResultsDrawing()) {
    calc.DrawResults(item, results);
    ok = ok && put(1, results);
  } else {
    // A results drawing left by an earlier run would not belong to this one. Finding no file is no
    // error, and ec is set anew by the rename below.
    fs::remove(folder + item.GetDxfFileName(1).GetString(), ec);
  }
  const std::string book = folder + item.GetRtfFileName(0).GetString();
  // Written beside the old book and renamed at the end, so a failed write leaves the old one
  // whole.
  const std::string temp = book + ".part";
  FILE* fp = open_file_no_comment(temp.c_str(), "wt");
  if (!fp) {
    tell_error1(301, "计算书文件打不开 : %s", book.c_str());
    return 0;
  }
  fprintf_stored(fp, "%s", report.c_str());
  const bool written = std::fclose(fp) == 0;
  --JS_OpenFileNum;
  if (!written) {
    fs::remove(temp, ec);
    tell_error1(301, "计算书文件写不出 : %s", book.c_str());
    return 0;
  }
  fs::rename(temp, book, ec);
  return ok && !ec ? 1 : 0;
}

}  // namespace mender
