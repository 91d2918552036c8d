// The levee calculation book, its sketch and the result drawing.
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>

#include "LeveeItem.h"
#include "drawkit3d/base_sgt.h"
#include "drawkit3d/globals.h"
#include "drawkit3d/messages.h"
#include "drawkit3d/rtf.h"
#include "drawkit3d/textfile.h"
#include "drawkit3d/varscript.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* kDashes = "-------------------------------------------------------------------\n";

// Saves the canvas settings for one drawing routine and restores them on
// every way out.
struct Env {
  // Scopes nest: the inner Env pops first, so a block with its own Env can change colour or style
  // without affecting the code after it.
  CBase_SGT& d;
  explicit Env(CBase_SGT& dxf) : d(dxf) { d.Push_ENV(); }
  ~Env() { d.Pop_ENV(); }
};

// Prints and draws the points of one phreatic line: each printed point is a
// row of world X and height, each drawn point the next polyline vertex.
class LineOut {
 public:
  LineOut(FILE* fp, CBase_SGT& d, float scale) : m_fp(fp), m_d(d), m_scale(scale) {}
  // Takes metres; the scale is applied to the drawing only. With scale 2, the point (10, 3) prints
  // as 10.000 and 3.000 but becomes the vertex (20, 6). Printing and drawing are independent, so a
  // point that is printed but not drawn does not start the polyline.
  void Point(float X, float y, bool print = true, bool draw = true) {
    if (print) fprintf_stored(m_fp, "%8.3f   %8.3f\n", X, y);
    if (!draw) return;
    if (m_first)
      m_d.MoveTo(X * m_scale, y * m_scale);
    else
      m_d.LineTo(X * m_scale, y * m_scale);
    m_first = false;
    ++m_drawn;
  }
  void Text(const char* t) { fprintf_stored(m_fp, "%s", t); }
  int Drawn() const { return m_drawn; }

 private:
  FILE* m_fp;
  CBase_SGT& m_d;
  float m_scale;
  bool m_first = true;
  int m_drawn = 0;
};

// A negative radicand, or one that is not a number, gives height 0, so a parabola that has run out
// lies on the base line.
float SqrtOrZero(double v) { return static_cast<float>(v > 0.0 ? std::sqrt(v) : 0.0); }

}  // namespace

// ---- input echo --------------------------------------------------------------------------

static void WriteInput(FILE* fp, const CPorflowData_GongShi& d) {
  // The target selects the inputs echoed: 0 the general section, 1 the two-layer foundation, 2 the
  // rising flood, 3 the falling level. WriteJiSuanShu switches on the same values.
  const int target = d.m_nJiSuanMuBiao;
  fprintf_stored(fp, "土堤顶部宽度b     = %8.3f(m)\n", d.m_fTuDi_b);
  fprintf_stored(fp, "土堤顶部高度h     = %8.3f(m)\n", d.m_fTuDi_h);
  fprintf_stored(fp, "上游坡坡率1:m1    = %8.3f\n", d.m_fShangYou_m);
  fprintf_stored(fp, "下游坡坡率1:m2    = %8.3f\n", d.m_fXiaYou_m);
  fprintf_stored(fp, "堤身渗透系数k     = %8.3f(m/d)\n", d.m_fTuDi_k);
  fprintf_stored(fp, "上游水位h1        = %8.3f(m)\n", d.m_fShangYou_H);
  // The downstream level is left out for a general section with a drainage pad and for the rising
  // flood.
  if (!(target == 0 && d.m_nPaiShui == 1) && target != 2)
    fprintf_stored(fp, "下游水位h2        = %8.3f(m)\n", d.m_fXiaYou_H);
  if (target == 0) {
    if (d.m_nTuDiType == 1) {
      fprintf_stored(fp, "心墙上游堤顶宽度  = %8.3f(m)\n", d.m_fXinQiang_B0);
      fprintf_stored(fp, "心墙顶部宽度      = %8.3f(m)\n", d.m_fXinQiang_B1);
      fprintf_stored(fp, "心墙底部宽度      = %8.3f(m)\n", d.m_fXinQiang_B2);
      fprintf_stored(fp, "心墙渗透系数      = %8.3f(m/d)\n", d.m_fXinQiang_k);
    } else if (d.m_nTuDiType == 2) {
      fprintf_stored(fp, "斜墙顶部宽度      = %8.3f(m)\n", d.m_fXieQiang_B1);
      fprintf_stored(fp, "斜墙底部宽度      = %8.3f(m)\n", d.m_fXieQiang_B2);
      fprintf_stored(fp, "斜墙渗透系数      = %8.3f(m/d)\n", d.m_fXieQiang_k);
    }
    if (d.m_nDiJiType == 1) {
      fprintf_stored(fp, "透水地基深度      = %8.3f(m)\n", d.m_fDiJi_T);
      fprintf_stored(fp, "透水地基渗透系数  = %8.3f(m/d)\n", d.m_fDiJi_k);
      fprintf_stored(fp, "有效深度系数      = %8.3f\n", d.m_fDiJi_ke);
    } else {
      fprintf_stored(fp, "不透水地基\n");
    }
    if (d.m_nPaiShui == 1) {
      fprintf_stored(fp, "排水褥垫长度      = %8.3f(m)\n", d.m_fRuDian_L0);
      fprintf_stored(fp, "排水褥垫高度      = %8.3f(m)\n", d.m_fRuDian_h);
    } else if (d.m_nPaiShui == 2) {
      fprintf_stored(fp, "排水棱体高度      = %8.3f(m)\n", d.m_fLengTi_h);
      fprintf_stored(fp, "排水棱体宽度      = %8.3f(m)\n", d.m_fLengTi_b);
      fprintf_stored(fp, "棱体临水坡率      = %8.3f\n", d.m_fLengTi_m);
    }
  } else if (target == 1) {
    fprintf_stored(fp, "双层地基参数\n");
    fprintf_stored(fp, "强透水层厚度      = %8.3f(m)\n", d.m_fQiangTouShui_T);
    fprintf_stored(fp, "强透水层渗透系数  = %8.3f(m/d)\n", d.m_fQiangTouShui_k);
    // Types 0 and 1 have one uniform weak layer; type 2 lists its segments further down instead.
    if (d.m_nShuangCengType == 0 || d.m_nShuangCengType == 1) {
      fprintf_stored(fp, "弱透水层厚度      = %8.3f(m)\n", d.m_fRuoTouShui_t);
      fprintf_stored(fp, "弱透水层渗透系数  = %8.3f(m/d)\n", d.m_fRuoTouShui_k);
      fprintf_stored(fp, "弱透水层上游长度  = %8.3f(m)\n", d.m_fRuoTouShui_L1);
    }
    if (d.m_nShuangCengType == 1) fprintf_stored(fp, "弱透水层下游长度  = %8.3f(m)\n", d.m_fRuoTouShui_L2);
    if (d.m_nShuangCengType == 2) {
      auto segments = [&](const char* head, const CGongShiSeg* s, int n) {
        // The count is limited before it is printed and used as the loop bound, because the arrays
        // hold kLeveeMaxSegments entries. A count of -1 prints as 0 with no rows.
        n = std::clamp(n, 0, kLeveeMaxSegments);
        // The heading is itself the format string, so a caller's text needs exactly one %d for the
        // count.
        fprintf_stored(fp, head, n);
        fprintf_stored(fp, "分段序号  长（m）   宽(m)  渗透系数(m/d)\n");
        for (int i = 0; i < n; ++i)
          fprintf_stored(fp, "   %d     %6.3f   %6.3f   %6.3f\n", i + 1, s[i].m_fL, s[i].m_fT, s[i].m_fK);
      };
      segments("\n弱透水层临水侧分段数  = %d\n", d.m_LinShuiSeg, d.m_nLinShuiCount);
      segments("\n弱透水层背水侧分段数  = %d\n", d.m_BeiShuiSeg, d.m_nBeiShuiCount);
    }
  } else if (target == 2) {
    fprintf_stored(fp, "堤身土的孔隙率    = %8.3f\n", d.m_fTuDi_n);
    fprintf_stored(fp, "堤身土的饱和度    = %8.3f\n", d.m_fTuDi_Sw);
  } else if (target == 3) {
    fprintf_stored(fp, "水位下降速度      = %8.3f（m/d）\n", d.m_fShangYou_V);
    fprintf_stored(fp, "下降到的最低水位  = %8.3f（m）\n", d.m_fShangYou_Hmin);
    fprintf_stored(fp, "堤身土的给水度    = %8.3f\n", d.m_fTuDi_u);
  }
}

// ---- general steady sections ----------------------------------------------------------

namespace {

// Height of the phreatic line of the case at its local abscissa; `up` takes
// the part upstream of a core wall. Over a permeable foundation the curve is
// k·y² + 2·k0·T·y = C, whose height keeps the previous point's when it has no
// real root.
struct Curve {
  const CPorflowData_GongShi& d;
  int kase;  // 0..2 impermeable none/pad/prism, 3..5 permeable
  float T;
  // Extra length in metres added to the abscissa upstream of a core wall; 0 when there is no core.
  float shift;
  // Mutable because the const call operator updates it. The fallback therefore depends on the
  // order of calls: points should be asked for along the line, and a fresh Curve starts from 0.
  mutable float last = 0.0f;
  float operator()(float x, bool up = false) const {
    // The members are floats; they are widened here so that the squares and products below are
    // formed in double.
    const double h0 = d.m_fXiaYou_h0, q = d.m_fQ, k = d.m_fTuDi_k, k0 = d.m_fDiJi_k, q2 = d.m_fQ2;
    const double s = up ? shift : 0.0;
    switch (kase) {
      // Without drainage x runs upstream from the formula's origin, so the height grows with x.
      // With h0 = 2, q/k = 0.5 and x = 5 this is sqrt(4 + 5) = 3.
      case 0: return SqrtOrZero(h0 * h0 + 2.0 * (q / k) * (x + s));
      case 1:
      // With drainage x runs downstream, hence the minus signs; x = -5 gives the same 3 as x = 5
      // does in case 0.
      case 2: return SqrtOrZero(h0 * h0 - 2.0 * (q / k) * (x - s));
      default: break;
    }
    const double C = kase == 3 ? k * h0 * h0 + 2.0 * k0 * T * h0 + 2.0 * q2 * (x + s)
                               : k * h0 * h0 + 2.0 * k0 * T * h0 - 2.0 * q2 * (x - s);
    // The height is the positive root of the quadratic. With k = 1, k0 = 1, T = 2, h0 = 2 and x =
    // 0, C is 4 + 8 = 12, D is 16 + 48 = 64 and y = (8 / 2 - 2) / 1 = 2, which is h0 again, as it
    // must be at the origin.
    const double D = 4.0 * k0 * k0 * T * T + 4.0 * k * C;
    if (D >= 0.0) last = static_cast<float>((std::sqrt(D) / 2.0 - T * k0) / k);
    return last;
  }
};

}  // namespace

// Prints and draws the steady line of the general section, then the exit gradients where there is
// no drainage. It reads the results JiSuan_YiBan left in the item and the scale DrawJianTu stored,
// so both have to run first, as WriteJiSuanShu arranges.
static int OutGeneral(FILE* fp, CPorflowData_GongShi& d, CBase_SGT& c) {
  // Foundation type times 3 plus drainage type: a pad (1) on a permeable base (1) gives 4. The
  // number also indexes kClause, so the two types must keep it within 0 to 5.
  const int kase = d.m_nDiJiType * 3 + d.m_nPaiShui;
  // `water` marks the two cases without drainage, where the local abscissa points upstream and
  // world X is x0 - x; in the others it is x0 + x.
  const bool perm = d.m_nDiJiType == 1, water = kase == 0 || kase == 3;
  const float x0 = d.m_fJinRun_X0, JA = d.m_fJinRun_A, JB = d.m_fJinRun_B, XA = d.m_fXinQiang_XA,
              XB = d.m_fXinQiang_XB;
  const float H1 = d.m_fShangYou_H, H2 = d.m_fXiaYou_H, h0 = d.m_fXiaYou_h0;
  static const char* const kClause[] = {"E.2.1", "E.2.2", "E.2.3", "E.3.2", "E.3.2", "E.3.2"};
  fprintf_stored(fp, "\n[ 中间计算结果 ]\n");
  if (kase == 5) {
    fprintf_stored(fp, "L                = %8.3f(m)\n", d.m_fL);
    fprintf_stored(fp, "ΔL              = %8.3f(m)\n", d.m_fDeltaL);
  } else {
    fprintf_stored(fp, "L                 = %8.3f(m)\n", d.m_fL);
    fprintf_stored(fp, "ΔL               = %8.3f(m)\n", d.m_fDeltaL);
  }
  const float T = perm ? d.GetT() : 0.0f;
  if (perm) fprintf_stored(fp, "透水地基有效深度  = %8.3f(m)\n", d.m_fDiJi_Te);
  fprintf_stored(fp, "浸润线计算公式原点= %8.3f(m)\n", x0);
  // The same upstream end in both conventions. With x0 = 30, JB = 20 gives 30 - 20 = 10 without
  // drainage, and JA = -20 gives 30 - 20 = 10 with it.
  fprintf_stored(fp, "浸润线起点x坐标   = %8.3f(m)\n", water ? x0 - JB : x0 + JA);
  fprintf_stored(fp, "浸润线终点x坐标   = %8.3f(m)\n", water ? x0 - JA : x0 + JB);
  if (perm) fprintf_stored(fp, "q'                = %8.5f\n", d.m_fQ2);
  fprintf_stored(fp, "注：中间计算结果的含义参见规范%s条。\n", kClause[kase]);
  fprintf_stored(fp, "\n[ 最终计算结果 ]\n");
  if (kase == 0)
    fprintf_stored(fp, "下游出逸点高度h0  = %8.3f(m)\n", h0);
  else if (kase == 3)
    fprintf_stored(fp, "下游出逸点高度:  = %8.3f(m)\n", h0);
  else
    fprintf_stored(fp, "h0               = %8.3f(m)\n", h0);
  if (kase == 0)
    fprintf_stored(fp, "单位宽度渗流量q   = %8.3f(m3/d.m)\n", d.m_fQ);
  else
    fprintf_stored(fp, "单位宽度渗流量:  = %8.3f(m3/d.m)\n", d.m_fQ);
  fprintf_stored(fp, kase == 1 || kase == 2 ? "浸润线计算结果:\n" : "\n浸润线计算结果:\n");
  fprintf_stored(fp, "   X(m)       Y(m)\n");

  // A core of lower permeability counts as a longer stretch of levee soil. With k = 1, core k =
  // 0.1 and thickness 2, the extra length is (10 - 1) * 2 = 18 m.
  const float shift = d.m_nTuDiType == 1 ? (d.m_fTuDi_k / d.m_fXinQiang_k - 1.0f) * d.m_fXinQiang_d : 0.0f;
  const Curve y{d, kase, T, shift};
  {
    Env env(c);
    c.SetCurColor("3");
    LineOut out(fp, c, d.m_fTuBiLi);
    const int wall = d.m_nTuDiType;
    // World X where the tail water meets the inner face of the prism. With h = 10, b = 5, m1 = m2
    // = 2, prism height 3, its slope 1 and H2 = 1, it is 14 + 20 + 5 - 2 = 37. The sketch starts
    // its downstream water line at the same place.
    const float Xp = (d.m_fTuDi_h - d.m_fLengTi_h) * d.m_fXiaYou_m + d.m_fTuDi_h * d.m_fShangYou_m + d.m_fTuDi_b -
                     (d.m_fLengTi_h - H2) * d.m_fLengTi_m;
    // W takes an abscissa that is positive upstream and Ld one that is positive downstream; both
    // turn it into world X for LineOut. Ld can also hold the height at 0, which the pad cases on a
    // permeable base use.
    auto W = [&](float xp, bool up = false, bool print = true, bool draw = true) {
      out.Point(x0 - xp, y(xp, up), print, draw);
    };
    auto Ld = [&](float x, bool up = false, bool print = true, bool draw = true, bool clamp = false) {
      float v = y(x, up);
      if (clamp) v = std::max(v, 0.0f);
      out.Point(x0 + x, v, print, draw);
    };
    if (water) {
      if (wall == 1) {
        // The line starts at the upstream water level with a vertex that is drawn but not printed.
        out.Point(x0 - JB, H1, false);
        out.Text("心墙上游土堤段浸润线:\n");
        // Starts at n = 4 because n = 5 would be x = JB, the vertex just drawn. The values run
        // down to the core face XA, from upstream to downstream.
        for (int n = 4; n >= 0; --n) W(XA + n * (JB - XA) / 5.0f, true);
        out.Text("心墙下游土堤段浸润线:\n");
        for (int n = 5; n >= 0; --n) W(kase == 0 ? n * (XB - JA) / 5.0f : JA + n * (XB - JA) / 5.0f);
      } else if (wall == 2) {
        W(JB, false, false);
        for (int n = 10; n >= 0; --n) W(kase == 0 ? n * (JB - JA) / 10.0f : JA + n * (JB - JA) / 10.0f);
      } else {
        // Printed but not drawn: the table opens where the water meets the upstream slope, while
        // the polyline starts at x0 - JB.
        if (kase == 3) out.Point(d.m_fShangYou_m * H1, H1, true, false);
        out.Point(x0 - JB, H1, false);
        for (int n = 9; n >= 0; --n) W(kase == 0 ? n * (JB - JA) / 10.0f : JA + n * (JB - JA) / 10.0f);
      }
    } else if (kase == 1 || kase == 2) {
      if (wall == 1) {
        out.Point(x0 + JA, H1, false);
        out.Text("心墙上游土堤段浸润线:\n");
        for (int i = 1; i <= 5; ++i) Ld(JA + i * (XB - JA) / 5.0f, true);
        out.Text("心墙下游土堤段浸润线:\n");
        for (int i = 0; i <= 5; ++i) Ld(XA + i * (JB - XA) / 5.0f);
      } else if (wall == 2) {
        Ld(JA, false, false);
        // For a prism the parabola reaches zero height at h0² k / 2q, and the table stops there if
        // that comes before JB. With h0 = 2, k = 1 and q = 0.5 this is 4 m.
        const float E = kase == 2 ? std::min(JB, h0 * h0 * d.m_fTuDi_k / (2.0f * d.m_fQ)) : JB;
        // The last prism point is printed but left off the polyline, which goes on from the point
        // before it to the tail water at Xp.
        for (int i = 0; i <= 10; ++i) Ld(JA + i * (E - JA) / 10.0f, false, true, !(kase == 2 && i == 10));
      } else {
        out.Point(x0 + JA, H1, false);
        // Ten equal steps from JA to the origin; with JA = -20 they are -18, -16 and so on to 0.
        for (int i = 1; i <= 10; ++i) Ld(JA + i * (0.0f - JA) / 10.0f);
        if (kase == 1)
          for (int i = 1; i <= 5; ++i) Ld(i * JB / 5.0f, false, i == 5);
        else
          for (int i = 0; i <= 5; ++i) Ld(i * JB / 5.0f);
      }
      // Closes the prism's line at the tail water without adding a row to the table.
      if (kase == 2) out.Point(Xp, H2, false);
    } else {  // permeable foundation with a pad or a prism
      const bool pad = kase == 4;
      if (wall == 1) {
        out.Point(x0 + JA, H1, false);
        out.Text("心墙上游土堤段浸润线:\n");
        for (int i = 1; i <= 5; ++i) Ld(JA + i * (XB - JA) / 5.0f, true);
        out.Text("心墙下游土堤段浸润线:\n");
        // Over a pad the computed height may fall below the base, so it is held at 0 there; the
        // prism's curve is left as computed.
        for (int i = 0; i <= 5; ++i) Ld(XA + i * (JB - XA) / 5.0f, false, true, true, pad);
      } else if (wall == 2) {
        Ld(JA, false, false);
        if (pad) {
          for (int n = 10; n >= 0; --n) Ld(n * JA / 10.0f);
          for (int i = 0; i <= 5; ++i) Ld(i * JB / 5.0f, false, i == 5, true, true);
        } else {
          for (int i = 0; i <= 10; ++i) Ld(JA + i * (JB - JA) / 10.0f);
        }
      } else {
        out.Point(x0 + JA, H1, false);
        for (int n = 9; n >= 0; --n) Ld(n * JA / 10.0f);
        for (int i = 1; i <= 5; ++i) Ld(i * JB / 5.0f, false, !pad || i == 5, true, pad);
      }
      // Joined to the tail water only if the curve ends short of it, since otherwise the line
      // would double back. Xp is a world position and JB a local one, hence the subtraction of x0.
      if (!pad && JB < Xp - x0) out.Point(Xp, H2, false);
    }
  }

  // Exit gradients of the cases without drainage.
  if (kase == 0) {
    fprintf_stored(fp, "\n比降计算结果:\n");
    // A tail water below 0.00001 m counts as dry, which changes both the segments tabulated and
    // the letters explained under them.
    if (H2 >= 0.00001f) {
      fprintf_stored(fp, "渗出段AB的比降\n   y(m)       比降\n");
      // Starts at 1 so that the water line y = H2 is printed once, as the last row of the
      // submerged part. With H2 = 1 and h0 = 2 the rows run from 1.1 to 2.0.
      for (int i = 1; i <= 10; ++i) {
        const float yy = H2 + i * (h0 - H2) / 10.0f;
        // The assignment inside the argument list keeps each value as it is printed, so
        // m_fLastGradient ends as the gradient of the last row written.
        fprintf_stored(fp, "%8.3f   %8.3f\n", yy, d.m_fLastGradient = d.GradE21_AB(yy));
      }
      fprintf_stored(fp, "浸没段BC的比降\n   y(m)       比降\n");
      for (int i = 0; i <= 10; ++i) {
        const float yy = i * H2 / 10.0f;
        fprintf_stored(fp, "%8.3f   %8.3f\n", yy, d.m_fLastGradient = d.GradE21_BC(yy));
      }
      fprintf_stored(fp, "说明：A点为下游出溢点；B点为下游坡和下游水面线交点；C点为下游坡脚。\n");
    } else {
      fprintf_stored(fp, "下游出溢点A的比降:             %8.3f\n", d.GradE21_ExitDry());
      // The toe value is the one kept in m_fLastGradient; the exit point's value above is printed
      // only.
      fprintf_stored(fp, "下游坡脚B的比降:               %8.3f\n", d.m_fLastGradient = d.GradE21_ToeDry());
    }
  } else if (kase == 3) {
    fprintf_stored(fp, "\n比降计算结果:\n");
    // Slope length per metre of height, used to measure r along the face. With a slope of 2 it is
    // sqrt(5) = 2.236, so 1 m of tail water covers 2.236 m of slope.
    const float s = std::sqrt(d.m_fXiaYou_m * d.m_fXiaYou_m + 1.0f);
    if (H2 >= 0.00001f) {
      fprintf_stored(fp, "\n渗出段AB的比降\n   y(m)       比降\n");
      for (int i = 1; i <= 10; ++i) {
        const float yy = H2 + i * (h0 - H2) / 10.0f;
        fprintf_stored(fp, "%8.3f   %8.3f\n", yy, d.m_fLastGradient = d.GradE32_AB(yy));
      }
      fprintf_stored(fp, "\n浸没段BC的比降\n   r(m)       比降\n");
      // Runs from 1 to 9, leaving out both ends of the submerged slope: the toe at r = 0 and the
      // water line.
      for (int i = 1; i <= 9; ++i) {
        const float r = i * s * H2 / 10.0f;
        fprintf_stored(fp, "%8.3f   %8.3f\n", r, d.m_fLastGradient = d.GradE32_BC(r));
      }
      fprintf_stored(fp, "\n地基段CD的比降\n   x(m)       比降\n");
      for (int i = 1; i <= 10; ++i) {
        // The foundation stretch tabulated beyond the toe is as long as the exit height h0.
        const float x = i * h0 / 10.0f;
        fprintf_stored(fp, "%8.3f   %8.3f\n", x, d.m_fLastGradient = d.GradE32_CD(x));
      }
      fprintf_stored(fp, "说明：A点为下游出溢点；B点为下游坡和下游水面线交点；C点为下游坡脚；\n");
      fprintf_stored(fp, "      D点在地基面上。ABC段r以C点为原点，沿下游坡向上为正。CD段x以\n");
      fprintf_stored(fp, "      C点为原点，下游水平方向为正。\n");
    } else {
      fprintf_stored(fp, "\n渗出段AB的比降\n   y(m)       比降\n");
      for (int i = 1; i <= 10; ++i) {
        const float yy = i * h0 / 10.0f;
        fprintf_stored(fp, "%8.3f   %8.3f\n", yy, d.m_fLastGradient = d.GradE32_AB(yy));
      }
      fprintf_stored(fp, "\n地基段BC的比降\n   x(m)       比降\n");
      for (int i = 1; i <= 10; ++i) {
        const float x = i * h0 / 10.0f;
        fprintf_stored(fp, "%8.3f   %8.3f\n", x, d.m_fLastGradient = d.GradE32_SurfaceDry(x));
      }
      fprintf_stored(fp, "说明：A点为下游出溢点；B点为下游坡脚；C点在地基面上，距B距离为出溢高度。\n");
      fprintf_stored(fp, "      BC段x以B点为原点，下游方向为正。\n");
    }
  }
  return 1;
}

// ---- two-layer foundation ---------------------------------------------------------------

static int OutTwoLayer(FILE* fp, CPorflowData_GongShi& d) {
  // The Calc_ functions fill r and the Head functions read it, so a head may be asked for only
  // after its calculation has succeeded. A 0 returned from here makes Calculate drop the whole new
  // set.
  LeveeTwoLayer r;
  const float B = d.m_fTuDi_B;
  fprintf_stored(fp, "\n[ 中间计算结果 ]\n");
  if (d.m_nShuangCengType == 0) {
    if (!d.Calc_E71(r)) return 0;
    fprintf_stored(fp, "越流系数A        = %8.3f\n", r.A);
    fprintf_stored(fp, "注：中间计算结果的含义参见规范E.7.1条。\n");
    fprintf_stored(fp, "\n[ 最终计算结果 ]\n");
    fprintf_stored(fp, "BC段\n   X'(m)       水头（m）\n");
    // Both tables have eleven rows over one bottom width B: this one runs back under the levee
    // from the downstream toe, the next one outward from it.
    for (int i = 0; i <= 10; ++i) fprintf_stored(fp, "%8.3f     %8.3f\n", i * B / 10.0f, d.HeadE71_Under(r, i * B / 10.0f));
    fprintf_stored(fp, "CD段\n   X(m)       水头（m）\n");
    for (int i = 0; i <= 10; ++i) fprintf_stored(fp, "%8.3f     %8.3f\n", i * B / 10.0f, d.HeadE71_Land(r, i * B / 10.0f));
    fprintf_stored(fp, "说明：B点为上游坡脚；C点为下游坡脚。D点在为下游地基面上，距C距离为土堤底部宽度。\n");
    fprintf_stored(fp, "      BC段X'以C为原点，到B点的方向为正。CD段X以C为原点，到D点的方向为正。\n");
    return 1;
  }
  if (d.m_nShuangCengType == 1) {
    // The result has three outcomes: 0 is a failure and gives no book, a negative value stops with
    // a printed reason but still returns 1 so the book is kept, and a positive one goes on to the
    // heads.
    const int ok = d.Calc_E72(r);
    if (ok == 0) return 0;
    fprintf_stored(fp, "越流系数A        = %8.3f\n", r.A);
    if (ok < 0) {
      fprintf_stored(fp, "0.441AT0 = %.3f >1.0  计算终止！\n", r.g);
      return 1;
    }
    fprintf_stored(fp, "d'               = %8.3f\n", r.dPrime);
    fprintf_stored(fp, "ζ               = %8.3f\n", r.zeta);
    fprintf_stored(fp, "注：中间计算结果的含义参见规范E.7.2条。\n");
    fprintf_stored(fp, "\n[ 最终计算结果 ]\n");
    fprintf_stored(fp, "AB段\n   X(m)       水头（m）\n");
    // The weak layer downstream is split at B, zeta metres before its end. With L2 = 50 and zeta =
    // 8, AB is 42 m long with rows 4.2 m apart, and BC covers the last 8 m, measured back from C.
    const float len = d.m_fRuoTouShui_L2 - r.zeta;
    for (int i = 0; i <= 10; ++i) fprintf_stored(fp, "%8.3f     %8.3f\n", i * len / 10.0f, d.HeadE72_AB(r, i * len / 10.0f));
    fprintf_stored(fp, "BC段\n");
    fprintf_stored(fp, "Δ0              = %8.3f\n", r.delta0);
    fprintf_stored(fp, "     x'     x'/T0    Δx'/Δ      水头（m）\n");
    for (int i = 0; i <= 10; ++i) {
      // GetPhi takes the distance relative to the thickness of the strong layer, so the ratio has
      // no unit.
      const float x = i * r.zeta / 10.0f, ratio = x / d.m_fQiangTouShui_T;
      fprintf_stored(fp, "%8.3f  %8.3f  %8.3f   %8.3f\n", x, ratio, CPorflowData_GongShi::GetPhi(ratio),
                     d.HeadE72_BC(r, x));
    }
    fprintf_stored(fp, "说明：A点为下游坡脚；B点为背水侧弱透水层出溢段和非出溢段的分界点；\n");
    fprintf_stored(fp, "      C点为背水侧弱透水层终点。AB段以A为原点，到B点的方向为正。\n");
    fprintf_stored(fp, "      BC段以C为原点，到B点的方向为正。\n");
    return 1;
  }
  if (d.m_nShuangCengType == 2) {
    if (!d.Calc_E73(r)) return 0;
    // Prints the segment-by-segment steps of the equivalent length, once for the water side and
    // once for the land side, ahead of the totals Sw and Sl they lead to.
    auto steps = [&](const std::vector<LeveeTwoLayer::Step>& s) {
      fprintf_stored(fp, "     Ai       βi        Di         Si   \n");
      for (const auto& e : s) fprintf_stored(fp, "%8.3f  %8.3f  %8.3f   %8.3f \n", e.A, e.beta, e.D, e.S);
    };
    fprintf_stored(fp, "计算临水侧非均质不等厚弱透水层等效长度\n");
    steps(r.water);
    fprintf_stored(fp, "临水侧非均质不等厚弱透水层等效长度 = %8.3f(m)\n", r.Sw);
    fprintf_stored(fp, "\n计算背水侧非均质不等厚弱透水层等效长度\n");
    steps(r.land);
    fprintf_stored(fp, "背水侧非均质不等厚弱透水层等效长度 = %8.3f(m)\n", r.Sl);
    fprintf_stored(fp, "注：中间计算结果的含义参见规范E.7.3条。\n");
    fprintf_stored(fp, "\n[ 最终计算结果 ]\n");
    fprintf_stored(fp, "背水侧非均质不等厚弱透水层水头计算(x从背水侧坡脚开始算)\n");
    fprintf_stored(fp, "    x(m)      水头(m)\n");
    // Eleven rows from the toe to r.Xe, the extent that Calc_E73 supplies.
    for (int i = 0; i <= 10; ++i) fprintf_stored(fp, "%8.3f   %8.3f\n", i * r.Xe / 10.0f, d.HeadE73(r, i * r.Xe / 10.0f));
    return 1;
  }
  // Another layer type leaves only the heading of the intermediate results in the book and still
  // counts as success.
  return 1;
}

// ---- unsteady seepage ----------------------------------------------------------------

static int OutRise(FILE* fp, const CPorflowData_GongShi& d, CBase_SGT& c) {
  CPorflowData_GongShi::Rise r;
  // Fills r with the time t1 at which the front reaches the downstream toe, which FrontE4 and the
  // rows below depend on.
  if (!d.Calc_E4(r)) return 0;
  fprintf_stored(fp, "\n[ 中间计算结果 ]\n");
  fprintf_stored(fp, "n0               = %8.3f\n", r.n0);
  fprintf_stored(fp, "b'               = %8.3f(m)\n", r.bH);
  fprintf_stored(fp, "注：中间计算结果的含义参见规范E.4条。\n");
  fprintf_stored(fp, "\n[ 最终计算结果 ]\n");
  fprintf_stored(fp, "渗流在背水坡坡脚出现所需时间:%.1f(天)\n", r.t1);
  fprintf_stored(fp, "浸润线峰面距迎水坡脚距离\n");
  fprintf_stored(fp, " 时间(天)      距离(m)\n");
  // Eleven times from 0 to t1; with t1 = 25 days the rows are 2.5 days apart.
  for (int i = 0; i <= 10; ++i) fprintf_stored(fp, "%8.1f    %8.3f\n", i * r.t1 / 10.0f, d.FrontE4(r, i * r.t1 / 10.0f));
  const float Tf = d.m_fHongShui_T;
  float front = 0.0f;
  // A flood that outlasts t1 is drawn with its front at t1. With a flood of 30 days and t1 = 25
  // the position is FrontE4(25), not FrontE4(30), so the line stops at the toe.
  if (r.t1 < Tf) {
    fprintf_stored(fp, "\n洪水持续时间%.2f(天)超过渗流在背水坡坡脚出现的时间%.2f(天)\n", Tf, r.t1);
    front = d.FrontE4(r, r.t1);
  } else {
    front = d.FrontE4(r, Tf);
    fprintf_stored(fp, "\n在洪水持续时间%.2f(天)内，浸润线峰面距迎水坡脚距离为%.3f(m)\n", Tf, front);
  }
  Env env(c);
  c.SetCurColor("3");
  const float s = d.m_fTuBiLi;
  // The wetting front is drawn as one straight line from the water's edge on the upstream slope to
  // the front's position on the base.
  c.Draw_Line(d.m_fShangYou_m * d.m_fShangYou_H * s, d.m_fShangYou_H * s, front * s, 0.0f);
  return 1;
}

static int OutFall(FILE* fp, const CPorflowData_GongShi& d, CBase_SGT& c) {
  CPorflowData_GongShi::Fall f;
  if (!d.Calc_E6(f)) return 0;
  fprintf_stored(fp, "\n[ 最终计算结果 ]\n");
  Env env(c);
  c.SetCurStyle("HZ");
  // When no lines are called for, the book records the ratio and the clause and returns 1, so it
  // is kept without curves. A ratio of 0.05 takes the first message and 80 the second.
  if (!f.lines) {
    fprintf_stored(fp, f.r <= 0.1f ? "k/uV = %.3f <= 0.1\n" : "k/uV = %.3f > 60.0\n", f.r);
    fprintf_stored(fp, "根据规范E.6.1条，不必进行水位降落时的浸润线计算！\n");
    return 1;
  }
  fprintf_stored(fp, "水位下降所需时间 =  %8.2f(天)\n", f.Td);
  const float m1 = d.m_fShangYou_m, H1 = d.m_fShangYou_H, s = d.m_fTuBiLi, S = d.m_fTuSize;
  for (const LeveeFallLine& l : f.line) {
    fprintf_stored(fp, " 时间(天) 浸润线最高点h0(t)+h0(m) 上游坡出渗点高度he(t)(m)\n");
    fprintf_stored(fp, "%8.2f   %12.3f                   %8.3f\n", l.t, l.top, l.he);
    fprintf_stored(fp, "          X(m)           Y(m)\n");
    c.SetCurColor("3");
    // A new LineOut for each time starts a separate polyline; reusing one would join the end of a
    // curve to the start of the next.
    LineOut out(fp, c, s);
    // The seepage point on the upstream slope opens the curve: at height he the slope lies m1 * he
    // from the toe.
    out.Point(m1 * l.he, l.he, false);
    for (int j = 0; j <= 10; ++j) {
      // Steps from the seepage point to the original water's edge; with m1 = 2, he = 1 and H1 = 5,
      // X runs from 2 to 10 in steps of 0.8.
      const float X = m1 * l.he + j * (m1 * H1 - m1 * l.he) / 10.0f;
      const float y = d.FallLineY(l, X);
      // This table has wider columns than LineOut prints, so the row is written here and Point is
      // asked only to draw.
      fprintf_stored(fp, "  %12.3f   %12.3f\n", X, y);
      out.Point(X, y, false);
    }
    // The curve ends where the downstream water level meets the downstream slope.
    out.Point(d.m_fTuDi_B - d.m_fXiaYou_m * d.m_fXiaYou_H, d.m_fXiaYou_H, false);
  }
  const float width = d.m_fTuDi_h * m1 + d.m_fTuDi_b + d.m_fTuDi_h * d.m_fXiaYou_m;
  // The offset below the base is in metres, like the sketch: in drawing units
  // it would sit on the base line at the default scale.
  c.Draw_Text(0.3f * width * s, -S / 80.0f * s, S / 60.0f, 0.0f,
              "图中浸润线从上到下分别对应水位降落开始到结束时间(均分五段).");
  return 1;
}

// ---- sketch ------------------------------------------------------------------------------

namespace {

// Takes its position in drawing units, already scaled, while `value` is the level in metres to be
// written. The symbol is sized from the drawing size S, so it looks the same at whatever scale the
// section has; the tip of its triangle is at (x, y).
void DrawShuiWei(CBase_SGT& c, float x, float y, float S, float value) {
  Env env(c);
  const float s = S / 100.0f;
  char text[32];
  std::snprintf(text, sizeof text, "%.3f", value);
  c.Draw_Text(x - S / 75.0f, y + S / 50.0f, S / 80.0f, 0.0f, text);
  c.Draw_Line(x, y, x - s, y + s);
  c.Draw_Line(x - s, y + s, x + s, y + s);
  c.Draw_Line(x + s, y + s, x, y);
  c.Draw_Line(x - 3 * s, y - s / 2, x + 3 * s, y - s / 2);
  c.Draw_Line(x - s, y - s, x + s, y - s);
  c.Draw_Line(x - s / 2, y - 1.5f * s, x + s / 2, y - 1.5f * s);
}

// (x, y) is the tip. With right = 1 the arms trail to the left, so the arrow points right; another
// value points it left.
void DrawArrowH(CBase_SGT& c, float x, float y, float s, int right) {
  Env env(c);
  const float dir = right == 1 ? -1.0f : 1.0f;
  c.Draw_Line(x, y, x + dir * s, y + s / 2);
  c.Draw_Line(x, y, x + dir * s, y - s / 2);
}

// The tip is at (x, y) and the arms lie below it, so the arrow points upward.
void DrawArrowV(CBase_SGT& c, float x, float y, float s) {
  Env env(c);
  c.Draw_Line(x, y, x - s / 2, y - s);
  c.Draw_Line(x, y, x + s / 2, y - s);
}

// Dimensions in proportion to the drawing size, whatever the section's scale.
void SetDimStyle(CBase_SGT& c, float S) {
  c.SetCurColor("2");
  DxfDimStyle& st = c.m_DimStyle;
  st.fTextSize = S / 80.0f;
  st.fArrowSize = S / 100.0f;
  st.fArrowWidth = S / 300.0f;
  st.fExtBeyond = S / 200.0f;
  st.fLineWidth = 0.0f;
  st.fExtOffset = S / 200.0f;
  st.fTextGap = S / 300.0f;
  st.fTextClear = S / 1000.0f;
}

// Returns a string, so c_str() on the result holds for the call it is passed to. Text beyond 63
// characters is cut.
std::string Fmt(const char* f, float v) {
  char t[64];
  std::snprintf(t, sizeof t, f, v);
  return t;
}

}  // namespace

// Draws the cross-section with its levels, dimensions and labels, in world
// metres times the scale that makes the section 1.5 bottom widths wide.
static void DrawJianTu(CPorflowData_GongShi& d, CBase_SGT& c) {
  const float S = d.m_fTuSize;
  float B = d.GetBottomWidth();
  // The scale divides by the bottom width, so a zero width is reported and replaced by 1 m, and
  // the sketch is still produced.
  if (std::fabs(B) < 1e-8f) {
    tell_error(10, "画简图土堤底部宽度为零，计算绘图比例时被零除！");
    B = 1.0f;
  }
  // A drawing size of 300 and a bottom width of 40 m give 300 / 60 = 5 drawing units per metre.
  float s = S / (1.5f * B);
  // The result curves and the point labels are placed with this stored scale, so this routine has
  // to run before them.
  d.m_fTuBiLi = s;
  const int target = d.m_nJiSuanMuBiao, layers = d.m_nShuangCengType;
  float xmin = -0.3f * B, xmax = 1.3f * B;
  // The view grows to show the whole upstream weak layer: for B = 40 the left limit is -12, and a
  // length of 50 moves it to -65.
  if (target == 1 && layers == 0) xmin = std::min(xmin, -1.3f * d.m_fRuoTouShui_L1);
  if (target == 1 && layers == 1) {
    xmin = std::min(xmin, -1.3f * d.m_fRuoTouShui_L1);
    xmax = std::max(xmax, 1.3f * d.m_fRuoTouShui_L2 + B);
  }
  d.m_fTuXMin = xmin, d.m_fTuXMax = xmax;
  Env env(c);
  c.SetCurStyle("HZ");
  const float h = d.m_fTuDi_h, b = d.m_fTuDi_b;
  // Copies, because a slope of 0 is replaced further down for the dimensions and labels.
  float m1 = d.m_fShangYou_m, m2 = d.m_fXiaYou_m;
  const float H1 = d.m_fShangYou_H, H2 = d.m_fXiaYou_H, p = d.m_fLengTi_h, m3 = d.m_fLengTi_m;
  // L and Dim take metres and scale them here; Draw_Text and the arrow helpers are given scaled
  // values by the caller. Mixing the two would put an item far off its place.
  auto L = [&](float x1, float y1, float x2, float y2) { c.Draw_Line(x1 * s, y1 * s, x2 * s, y2 * s); };
  auto Dim = [&](float x1, float y1, float x2, float y2, const std::string& t) {
    Env dim(c);
    SetDimStyle(c, S);
    c.Draw_Dim_Points(x1 * s, y1 * s, x2 * s, y2 * s, t.c_str(), 1, 1);
  };
  if (target != 1) {
    L(0, 0, 0, 1.2f * h);
    DrawArrowV(c, 0, 1.2f * h * s, S / 100.0f);
    c.Draw_Text(-S / 60.0f, 1.2f * h * s, S / 100.0f, 0.0f, "y");
    DrawArrowH(c, xmax * s, 0, S / 100.0f, 1);
    c.Draw_Text(xmax * s, -S / 60.0f, S / 100.0f, 0.0f, "x");
  }
  // Outline.
  L(xmin, 0, xmax, 0);
  L(0, 0, m1 * h, h);
  L(m1 * h + b, h, m1 * h, h);
  if (d.m_nTuDiType == 1) {
    // The core is symmetric, so half the difference in width goes to each side: 2 m at the top and
    // 6 m at the base gives 2 m of spread left and right.
    const float base = m1 * h + d.m_fXinQiang_B0, spread = (d.m_fXinQiang_B2 - d.m_fXinQiang_B1) / 2.0f;
    L(base - spread, 0, base, h);
    L(base + d.m_fXinQiang_B1 + spread, 0, base + d.m_fXinQiang_B1, h);
  } else if (d.m_nTuDiType == 2) {
    L(d.m_fXieQiang_B2, 0, m1 * h + d.m_fXieQiang_B1, h);
  }
  if (target == 0 && d.m_nPaiShui == 2) {
    // X at which the downstream slope comes down to the prism's height: with B = 45, m2 = 2 and p
    // = 3 it is 39. The levee slope ends there and the prism's crest begins.
    const float toe = B - m2 * p, top = d.m_fLengTi_b;
    L(m1 * h + b, h, toe, p);
    L(toe - m3 * p, 0, toe, p);
    L(toe + top, p, toe, p);
    L(toe + top, p, toe + top + m2 * p, 0);
    Dim(1.05f * B, 0, 1.05f * B, p, Fmt("%.2f", p));
    Env lab(c);
    c.SetCurColor("2");
    c.Draw_Text((B - m2 * H2 - (m2 + m3) * (p - H2)) * s, H2 * s + S / 100.0f, S / 100.0f,
                static_cast<float>(std::atan(1.0 / m3) * 180.0 / 3.14159265358979),
                Fmt("1:%.1f", m3).c_str());
  } else {
    L(m1 * h + b, h, B, 0);
    if (target == 0 && d.m_nPaiShui == 1) {
      const float L0 = d.m_fRuDian_L0, ph = d.m_fRuDian_h;
      L(B - L0, 0, B - L0, ph);
      // The top of the pad stops at the downstream slope, which at height ph lies m2 * ph inside
      // the toe.
      L(B - m2 * ph, ph, B - L0, ph);
      // Dim multiplies by s, so an offset of S / (30 s) metres comes out as S / 30 on the drawing
      // whatever the scale.
      Dim(B - L0, -S / (30.0f * s), B, -S / (30.0f * s), Fmt("%.3f", L0));
    }
  }
  // Foundation.
  {
    Env f(c);
    if (target == 0 && d.m_nDiJiType == 1) {
      const float T0 = d.m_fDiJi_T;
      L(xmin, -T0, xmax, -T0);
      Dim(-B / 4.0f, 0, -B / 4.0f, -T0, Fmt("%.2f", T0));
      c.SetCurColor("2");
      c.Draw_Text(B / 2.0f * s, -0.8f * T0 * s, S / 80.0f, 0.0f, Fmt("k = %.4f", d.m_fDiJi_k).c_str());
    } else if (target == 1) {
      const float T = d.m_fQiangTouShui_T, t = d.m_fRuoTouShui_t;
      // The weak layer of thickness t lies on the strong one of thickness T, so the bottom of the
      // strong layer is T + t below the base.
      L(xmin, -(T + t), xmax, -(T + t));
      char text[96];
      std::snprintf(text, sizeof text, "T = %.3f   k = %.4f", T, d.m_fQiangTouShui_k);
      c.Draw_Text(B / 2.0f * s, -(T + t) * s + S / 200.0f, S / 80.0f, 0.0f, text);
      std::snprintf(text, sizeof text, "T = %.3f   k = %.4f", t, d.m_fRuoTouShui_k);
      c.Draw_Text(B / 2.0f * s, -t * s + S / 200.0f, S / 80.0f, 0.0f, text);
      const float L1 = d.m_fRuoTouShui_L1;
      // The head tables measure X and X' from a point on the base; a short
      // arrow under its letter shows which way each runs.
      auto axis = [&](float from, int right, const char* label) {
        // `from` is in metres and is scaled here; the arrow's length is 5% of the bottom width, to
        // the right for 1 and to the left otherwise.
        const float y = -S / 40.0f, len = 0.05f * B * s, end = from * s + (right == 1 ? len : -len);
        c.Draw_Line(from * s, y, end, y);
        DrawArrowH(c, end, y, S / 100.0f, right);
        c.Draw_Text(end - S / 200.0f, y - S / 60.0f, S / 100.0f, 0.0f, label);
      };
      if (layers == 0) {
        L(-L1, 0, -L1, -t);
        L(-L1, -t, 1.3f * B, -t);
        c.Draw_Text(0, -S / 60.0f, S / 100.0f, 0.0f, "B");
        c.Draw_Text(B * s, -S / 60.0f, S / 100.0f, 0.0f, "C");
        c.Draw_Text(1.2f * B * s, -S / 60.0f, S / 100.0f, 0.0f, "D");
        axis(B, 0, "x'");
        axis(B, 1, "x");
      } else if (layers == 1) {
        const float L2 = d.m_fRuoTouShui_L2;
        L(-L1, 0, -L1, -t);
        L(-L1, -t, B + L2, -t);
        L(B + L2, 0, B + L2, -t);
        c.Draw_Text(B * s, -S / 60.0f, S / 100.0f, 0.0f, "A");
        c.Draw_Text(1.1f * B * s, -S / 60.0f, S / 100.0f, 0.0f, "B");
        c.Draw_Text(1.2f * B * s, -S / 60.0f, S / 100.0f, 0.0f, "C");
        axis(B, 1, "x");
        axis(1.2f * B, 0, "x'");
      } else {
        L(xmin, -t, xmax, -t);
      }
    }
  }
  // Water levels.
  {
    Env w(c);
    c.SetCurColor("3");
    const bool limited = target == 1 && layers == 1;
    const float t = d.m_fRuoTouShui_t;
    // In this case the water line is drawn lower by the weak layer's thickness, but the mark shows
    // the level as entered: H1 = 6 and t = 2 draw at 4 and read 6.000.
    const float up = limited ? H1 - t : H1;
    // The marks stand S/60 metres left of the toe, on the water line.
    const float markX = -S / 60.0f * s;
    L(xmin, up, up * m1, up);
    DrawShuiWei(c, markX, up * s, S, H1);
    if (target == 3) {
      const float Hmin = d.m_fShangYou_Hmin;
      L(xmin, Hmin, Hmin * m1, Hmin);
      DrawShuiWei(c, markX, Hmin * s, S, Hmin);
    }
    if (limited) {
      const float L2 = d.m_fRuoTouShui_L2;
      L(B + L2, H2 - t, xmax, H2 - t);
      DrawShuiWei(c, (1.05f * B + L2) * s, (H2 - t) * s, S, H2);
    } else if (H2 > 0.00001f && ((target == 0 && d.m_nPaiShui != 1) || target == 1 || target == 3)) {
      // The water line starts at the face it touches: the prism's inner face if there is a prism,
      // otherwise the downstream slope.
      const float from = target == 0 && d.m_nPaiShui == 2 ? B - m2 * p - (p - H2) * m3 : B - m2 * H2;
      L(from, H2, 1.3f * B, H2);
      DrawShuiWei(c, 1.15f * B * s, H2 * s, S, H2);
    }
  }
  if (std::fabs(s) < 1e-7f) {
    tell_error(10, "画简图时绘图比例为零！");
    s = 1.0f;
    d.m_fTuBiLi = s;
  }
  // A slope read as 0 is dimensioned and labelled as 1:1. The stored slope
  // stays as typed: drawing the sketch is no edit of the item.
  if (std::fabs(m1) < 1e-7f) {
    tell_error(10, "画简图时上下游坡率为零！");
    m1 = 1.0f;
  }
  if (std::fabs(m2) < 1e-7f) {
    tell_error(10, "下游坡率为零！");
    m2 = 1.0f;
  }
  Dim(1.25f * B, 0, 1.25f * B, h, Fmt("%.2f", h));
  Dim(m1 * h + b, h + S / (30.0f * s), m1 * h, h + S / (30.0f * s), Fmt("%.2f", b));
  {
    Env lab(c);
    c.SetCurColor("2");
    // The label is turned to lie along the slope: 1:2 gives atan(0.5), about 26.6 degrees,
    // positive upstream and negative downstream.
    const double a1 = std::atan(1.0 / m1) * 180.0 / 3.14159265358979;
    const double a2 = std::atan(1.0 / m2) * 180.0 / 3.14159265358979;
    c.Draw_Text(m1 * h / 2.0f * s, h / 2.0f * s + S / 100.0f, S / 80.0f, static_cast<float>(a1),
                Fmt("1:%.1f", m1).c_str());
    c.Draw_Text((B - m2 * h / 2.0f) * s, h / 2.0f * s + S / 100.0f, S / 80.0f, static_cast<float>(-a2),
                Fmt("1:%.1f", m2).c_str());
    c.Draw_Text(B / 2.0f * s, h / 4.0f * s, S / 80.0f, 0.0f, Fmt("k = %.4f", d.m_fTuDi_k).c_str());
    if (target == 2) {
      // Metres below the base, as the fall note: drawing units would put both
      // labels over the base line and over each other.
      c.Draw_Text(B / 2.0f * s, -S / 230.0f * s, S / 80.0f, 0.0f, Fmt("n = %.3f", d.m_fTuDi_n).c_str());
      c.Draw_Text(B / 2.0f * s, -S / 120.0f * s, S / 80.0f, 0.0f, Fmt("Sw = %.3f", d.m_fTuDi_Sw).c_str());
    }
  }
}

// Puts letters on the points named in the gradient notes, which exist just for the general section
// without drainage. It needs the exit height from the calculation and the scale from DrawJianTu.
static void DrawPointLabels(const CPorflowData_GongShi& d, CBase_SGT& c) {
  if (d.m_nJiSuanMuBiao != 0 || d.m_nPaiShui != 0) return;
  Env env(c);
  c.SetCurStyle("HZ");
  // u is S / 100 drawing units expressed in metres, because T scales its coordinates: S = 300 and
  // s = 5 give 0.6 m, or 3 units on the drawing.
  const float S = d.m_fTuSize, s = d.m_fTuBiLi, u = S / (100.0f * s), hgt = S / 100.0f;
  const float x0 = d.m_fJinRun_X0, h0 = d.m_fXiaYou_h0, B = d.m_fTuDi_B, H2 = d.m_fXiaYou_H;
  auto T = [&](const char* t, float x, float y) { c.Draw_Text(x * s, y * s, hgt, 0.0f, t); };
  T("A", x0, h0 + u);
  // The letters follow the printed notes: when dry, B is the toe; with tail water, B is the water
  // line on the slope and C the toe, which moves the foundation point from C to D.
  const bool wet = H2 >= 0.0001f;
  if (!wet) {
    T("B", B, u);
    if (d.m_nDiJiType == 1) T("C", B + 8 * u, u);
  } else {
    T("C", B, -1.5f * u);
    T("B", B - d.m_fXiaYou_m * H2, H2 + u);
    if (d.m_nDiJiType == 1) T("D", B + 8 * u, -1.5f * u);
  }
}

namespace {

// A canvas needs this before it is drawn on: it starts the in-memory drawing and defines the HZ
// text style that the drawing routines select.
void Prepare(CBase_SGT& c) {
  c.New_MemDxf();
  c.Add_STyle("HZ", "txt", "hztxt", 0, 0.75f);
  c.Write_Tables();
}

}  // namespace

// Writes the book text and the result drawing. For the general section JiSuan_YiBan comes first,
// then DrawJianTu stores the scale, and only then can the curves be drawn. It returns 0 when a
// calculation fails, and the caller then discards what was written so far.
int CPorflowData_GongShi::WriteJiSuanShu(FILE* fp, CBase_SGT& result) {
  const std::string stem = static_cast<const char*>(m_strBaseName);
  fprintf_stored(fp, "%s计算项目: %s\n%s", kDashes, static_cast<const char*>(m_strTitle), kDashes);
  fprintf_stored(fp, "\n[ 计算条件 ]\n");
  WriteInput(fp, *this);
  // Refers to the sketch by file name; the name must match the one Calculate saves the sketch
  // under, or the book will not find its picture.
  VarnothScript(fp, ("InsertDxf=" + stem + "_GJQ_JT.DXF").c_str());
  if (m_nJiSuanMuBiao == 0 && !JiSuan_YiBan()) return 0;
  DrawJianTu(*this, result);
  int ok = 1;
  switch (m_nJiSuanMuBiao) {
    case 0: ok = OutGeneral(fp, *this, result); break;
    case 1: ok = OutTwoLayer(fp, *this); break;
    case 2: ok = OutRise(fp, *this, result); break;
    case 3: ok = OutFall(fp, *this, result); break;
    default: break;
  }
  if (!ok) return 0;
  DrawPointLabels(*this, result);
  VarnothScript(fp, ("InsertDxf=" + stem + "_GJQ_JG.DXF").c_str());
  return 1;
}

// Draws on the caller's canvas, and through DrawJianTu also updates the item's stored scale and
// horizontal limits.
int CPorflowData_GongShi::DrawSketch(CBase_SGT& canvas) {
  DrawJianTu(*this, canvas);
  return 1;
}

// Builds the book and both drawings in a staging folder and moves them to the work folder once
// they are complete, so a failed calculation or write leaves the earlier results in place. Returns
// 1 on success and 0 otherwise.
int CPorflowData_GongShi::Calculate(const char* workFolder, const char* stem) {
  // Rejecting an empty folder also makes the back() call below valid.
  if (!workFolder || !*workFolder) return 0;
  std::string work = workFolder;
  if (work.back() != '/') work += '/';
  SetFileName(stem);
  // Staging inside the work folder lets the finished files be moved by a rename.
  const std::string stage = work + stem + "_GJQ_new/";
  std::error_code ec;
  // Clears what an interrupted run may have left, since everything found in this folder is moved
  // at the end. Its error code is overwritten by the next call, so creating the folder is what
  // decides.
  fs::remove_all(stage, ec);
  fs::create_directories(stage, ec);
  if (ec) {
    tell_error(301, "结果文件写入失败 !");
    return 0;
  }
  const std::string textBook = stage + stem + "_GJQ.TXT";
  // Through the converting stream, as every book text file is written.
  FILE* fp = open_file_no_comment(textBook.c_str(), "wt");
  // The file is closed below with plain fclose, so the count of open files is lowered here and not
  // at closing.
  if (fp) --JS_OpenFileNum;
  if (!fp) {
    fs::remove_all(stage, ec);
    tell_error(301, "结果文件写入失败 !");
    return 0;
  }
  bool written = true;
  {
    CBase_SGT sketch;
    Prepare(sketch);
    DrawJianTu(*this, sketch);
    written = sketch.Write_MemDxf_To_File((stage + stem + "_GJQ_JT.DXF").c_str()) != 0;
  }
  CBase_SGT result;
  Prepare(result);
  // The book is written from a settled copy: what the formulas put in place
  // of an unusable input never reaches the item the engineer saves.
  CPorflowData_GongShi calculated(*this);
  // On a failed calculation the stage is removed without the write error message, because the
  // files themselves were not the problem.
  const int ok = calculated.WriteJiSuanShu(fp, result);
  // fclose stands first in the condition so that the file is closed even after an earlier write
  // failed; its result counts because buffered text may reach the disk only now.
  written = std::fclose(fp) == 0 && written;
  if (!ok) {
    fs::remove_all(stage, ec);
    return 0;
  }
  written = written && result.Write_MemDxf_To_File((stage + stem + "_GJQ_JG.DXF").c_str()) != 0;
  if (written) {
    CRTF rtf;
    // The RTF is made from the text book, which therefore has to be closed before this point.
    written = rtf.Open((stage + stem + "_GJQ.RTF").c_str()) && rtf.TransInTextFile(textBook.c_str()) && rtf.Close();
  }
  // The text was just the source for the RTF; it is deleted before the move so that it does not
  // reach the work folder.
  fs::remove(textBook, ec);
  if (!written) {
    fs::remove_all(stage, ec);
    tell_error(301, "结果文件写入失败 !");
    return 0;
  }
  // The new set replaces the old one whole.
  for (const auto& entry : fs::directory_iterator(stage, ec))
    fs::rename(entry.path(), fs::path(work) / entry.path().filename(), ec);
  fs::remove_all(stage, ec);
  // Reached only on success: the item takes over the results from the copy, while its inputs stay
  // as typed.
  TakeResultsOf(calculated);
  return 1;
}
