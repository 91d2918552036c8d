// Locking collar and shaft lining of the pile hole as rings.
#include "pilex/zm_skhb.h"

#include <algorithm>
#include <cmath>

#include "calcore/BeamFrontEnd.h"
#include "codebook/material.h"
#include "drawkit3d/base_sgt.h"
#include "drawkit3d/globals.h"
#include "drawkit3d/messages.h"
#include "drawkit3d/rtf.h"
#include "mfc/paths.h"
#include "pilex/capdesign_records.h"
#include "pilex/zm_jisuan_ban.h"
#include "zm_book.h"

using pilex::Book;
using pilex::BookColour;
using pilex::BookMargin;

// ---------------------------------------------------------------- ring model

CZM_Fem_Gong::CZM_Fem_Gong() : m_pEasy(std::make_unique<CFemDataEasy2D>()), m_pFem(std::make_unique<CFemEasyV2D>()) {}
CZM_Fem_Gong::~CZM_Fem_Gong() = default;

// Reduces the chosen part to a strip one metre high: part 1 takes the lining's thickness, pressure
// and concrete, any other value the collar's. A wall of 0.2 m gives A = 0.2 and I = 0.2³/12 =
// 0.000667. JiSuan runs this first, because Member and both geometry builders read the fields set
// here.
int CZM_Fem_Gong::Form_JsData(int part) {
  const CZM_SuoKouHuBi& r = *m_pData;
  m_nXingZhuang = r.m_nXingZhuang == 1 ? 1 : 0;
  const float t = part == 1 ? r.m_fB2 : r.m_fB1;
  m_fA = t, m_fI = t * t * t / 12, m_fIt = 0;
  m_nGouJian = m_nXingZhuang == 1 ? 2 : 1;
  // The half sizes are those of the ring's centre line, so one wall thickness is added to the
  // given size: 1.5 m with a 0.2 m wall gives (0.2 + 1.5) / 2 = 0.85. Index 0 comes from m_fB and
  // index 1 from m_fL; a circle keeps its radius in both.
  if (m_nXingZhuang == 1)
    m_fHalf[0] = (t + r.m_fB) / 2, m_fHalf[1] = (t + r.m_fL) / 2;
  else
    m_fHalf[0] = m_fHalf[1] = (t + r.m_fD) / 2;
  m_nHNTDj = part == 1 ? r.m_PeiJin2.m_nHNTDj : r.m_PeiJin1.m_nHNTDj;
  m_fP = part == 1 ? r.m_fP2 : r.m_fP1;
  return 1;
}

// Appends one member on the given line to m_pEasy, with the section and pressure that Form_JsData
// stored. GetResult picks members by their zero-based position in m_cLineGJ, so the order of the
// calls matters: the member with id 1 is read back as member 0.
CJsLineGouJian* CZM_Fem_Gong::Member(int id, int line) {
  Con_Prop c;
  get_rc_property(m_nHNTDj, &c);
  auto* g = new CJsLineGouJian;
  g->m_nID = id, g->m_nJsLineID = line, g->m_bVirtual = 0;
  g->m_fE = c.Ec * 1000, g->m_fG = g->m_fE / (2 * c.nu + 2);
  g->m_fA = m_fA, g->m_fIy = g->m_fIz = m_fI, g->m_fIt = m_fIt, g->m_fGama = 0, g->m_fFai = 0, g->m_fK = 0;
  auto* l = new CJsLineLoad;
  // The load belongs to case 1, the one case FemJiSuan asks the solver for. The minus sign has to
  // be the same for both members of a frame, or its sides would be pushed in opposite senses.
  l->m_nID = 1, l->m_nGongKuangHao = 1, l->m_nType = 2, l->m_fP[1] = -m_fP;
  g->m_cLoad.push_back(l);
  m_pEasy->m_cLineGJ.push_back(g);
  return g;
}

// Models a quarter of the frame, with the origin at the middle of one side. Member 0 climbs from
// there to the corner at (0, a), and member 1 runs from the corner to the next mid-side at (c, a).
// So the corner is t = 1 on member 0 but t = 0 on member 1, which Cal_M and the drawing code rely
// on.
int CZM_Fem_Gong::GenFemData_Fang() {
  CFemDataEasy2D& d = *m_pEasy;
  const double a = m_fHalf[0], c = m_fHalf[1];
  const double xy[3][2] = {{0, 0}, {0, a}, {c, a}};
  const double angle[3] = {90, 90, 0};
  // The non-zero codes stand at nodes 1 and 3, where the symmetry axes cut the ring: there the
  // ring can neither leave its axis nor turn. The corner, node 2, has none. Node 1 needs its axes
  // turned by 90 degrees for the same row of codes to fit it.
  const int ys[3][3] = {{2, 0, 2}, {0, 0, 0}, {2, 0, 2}};
  for (int i = 0; i < 3; ++i) {
    auto* n = new CJsNode;
    n->m_nID = i + 1, n->m_fx = xy[i][0], n->m_fy = xy[i][1], n->m_fAngle = angle[i];
    std::copy(ys[i], ys[i] + 3, n->m_eYS);
    d.m_cNode.push_back(n);
  }
  for (int i = 0; i < 2; ++i) {
    auto* l = new CJsLine;
    // One division a side, cut at its middle: the elements carry the pressure as their own
    // load, so two of them give the frame's moments exactly.
    l->m_nID = i + 1, l->m_nNodeID[0] = i + 1, l->m_nNodeID[1] = i + 2, l->m_fDivLen = (i == 0 ? a : c);
    l->m_cFixedDivPoint = {0, 0.5, 1.0};
    d.m_cLine.push_back(l);
    Member(i + 1, i + 1);
  }
  return 1;
}

// Models a quarter circle about the origin, from (R, 0) to (0, R), as one arc member. Both ends
// lie on symmetry axes, so their codes swap the first two places while the third is the same.
int CZM_Fem_Gong::GenFemData_Yuan() {
  CFemDataEasy2D& d = *m_pEasy;
  const double R = m_fHalf[0];
  const double xy[2][2] = {{R, 0}, {0, R}};
  const int ys[2][3] = {{0, 2, 2}, {2, 0, 2}};
  for (int i = 0; i < 2; ++i) {
    auto* n = new CJsNode;
    n->m_nID = i + 1, n->m_fx = xy[i][0], n->m_fy = xy[i][1];
    std::copy(ys[i], ys[i] + 3, n->m_eYS);
    d.m_cNode.push_back(n);
  }
  auto* l = new CJsLine;
  l->m_nID = 1, l->m_nNodeID[0] = 1, l->m_nNodeID[1] = 2, l->m_bArc = 1, l->m_fxc = 0, l->m_fyc = 0;
  // The quarter arc is about 1.571 R long, so a division length of R / 20 is roughly a
  // thirty-first of it. Unlike the straight sides, an arc needs fine pieces to follow its shape.
  l->m_fDivLen = R / 20, l->m_cFixedDivPoint = {0, 0.5, 1.0};
  d.m_cLine.push_back(l);
  Member(1, 1);
  return 1;
}

// Solves what the geometry builder has just put into m_pEasy. The solver gets a plain pointer to
// that data, so m_pEasy has to stay in place while the solver is in use. A result of 0 means the
// solver did not take the data, and there are no forces to read.
int CZM_Fem_Gong::FemJiSuan() {
  m_pFem = std::make_unique<CFemEasyV2D>();
  m_pFem->m_pEasyData = m_pEasy.get();
  m_pFem->m_nLoadCaseNum = 1;
  if (!m_pFem->FillFemData()) return 0;
  m_pFem->Calculate();
  return 1;
}

int CZM_Fem_Gong::GetFemJiSuanResult() {
  std::fill(std::begin(m_fXiShu), std::end(m_fXiShu), 0.0);
  m_fXiShu[0] = m_fXiShu[1] = 1.0;
  // Out_Disp is given an array of 100 doubles, so the stored factors are copied into one padded
  // with zeros. The copy needs m_fXiShu to hold no more than 100 entries.
  double factors[100] = {};
  std::copy(std::begin(m_fXiShu), std::end(m_fXiShu), factors);
  m_pFem->Out_Disp(factors);
  return 1;
}

// Runs the whole chain for one part: section values, model, solution, then combination with the
// load factors. The model data is made anew on each run, since Member and the builders append and
// would otherwise add a second ring to the first. Without input data it returns 0 before touching
// anything.
int CZM_Fem_Gong::JiSuan(int part) {
  if (!m_pData) return 0;
  Form_JsData(part);
  m_pEasy = std::make_unique<CFemDataEasy2D>();
  if (m_nXingZhuang == 1)
    GenFemData_Fang();
  else
    GenFemData_Yuan();
  if (!FemJiSuan()) return 0;
  GetFemJiSuanResult();
  return 1;
}

// Reads one value at the fraction t of a member: kind 0 is displacement, 1 axial force, 2 shear
// and 3 moment. The solver returns the forces in the reverse order, hence r[2], r[1], r[0]. An
// unknown kind or member gives 0, which a caller cannot tell from a true zero.
float CZM_Fem_Gong::GetResult(int kind, float t, int member) const {
  if (member < 0 || member >= static_cast<int>(m_pEasy->m_cLineGJ.size())) return 0;
  const CJsLineGouJian* g = m_pEasy->m_cLineGJ[member];
  double r[3] = {};
  if (kind == 0) {
    g->GetMidWeiYi(r, nullptr, t, 1);
    return static_cast<float>(r[0]);
  }
  if (kind < 1 || kind > 3) return 0;
  g->GetMidNeiLi(r, t);
  return static_cast<float>(kind == 1 ? r[2] : kind == 2 ? r[1] : r[0]);
}

// ---------------------------------------------------------------- plate between piles

CZM_Fem_Ban::CZM_Fem_Ban() : m_pEasy(std::make_unique<CFemDataEasy2D>()), m_pFem(std::make_unique<CFemEasyV2D>()) {}
CZM_Fem_Ban::~CZM_Fem_Ban() = default;

// Builds one member between supports at (0, 0) and (m_fL, 0). Model 1 is a half-circle arch with
// both ends held alike; any other value is a straight beam whose second end lacks the first code,
// so it can move lengthwise. The span, section, concrete and load fields must be set beforehand.
int CZM_Fem_Ban::GenerateModle(int model) {
  m_pEasy = std::make_unique<CFemDataEasy2D>();
  CFemDataEasy2D& d = *m_pEasy;
  const int ys[2][3] = {{2, 2, 0}, {model == 1 ? 2 : 0, 2, 0}};
  for (int i = 0; i < 2; ++i) {
    auto* n = new CJsNode;
    n->m_nID = i + 1, n->m_fx = i == 0 ? 0 : m_fL, n->m_fy = 0, n->m_fAngle = 0;
    std::copy(ys[i], ys[i] + 3, n->m_eYS);
    d.m_cNode.push_back(n);
  }
  auto* l = new CJsLine;
  l->m_nID = 1, l->m_nNodeID[0] = 1, l->m_nNodeID[1] = 2, l->m_cFixedDivPoint = {0, 0.5, 1.0};
  if (model == 1) {
    l->m_bArc = 1, l->m_fxc = m_fL / 2, l->m_fyc = 0;
    l->m_fDivLen = 3.14159265 * m_fL / 20;  // a tenth of the half circle
  } else {
    l->m_fDivLen = m_fL;
  }
  d.m_cLine.push_back(l);
  Con_Prop c;
  get_rc_property(m_nHNTDj, &c);
  auto* g = new CJsLineGouJian;
  g->m_nID = 1, g->m_nJsLineID = 1, g->m_bVirtual = 0;
  g->m_fE = c.Ec * 1000, g->m_fG = g->m_fE / (2 * c.nu + 2);
  g->m_fA = m_fA, g->m_fIy = g->m_fIz = m_fI, g->m_fIt = m_fIt, g->m_fGama = 0, g->m_fFai = 0, g->m_fK = 0;
  auto* load = new CJsLineLoad;
  load->m_nID = 1, load->m_nGongKuangHao = 1, load->m_nType = 9, load->m_fP[1] = -m_fQ;
  g->m_cLoad.push_back(load);
  d.m_cLineGJ.push_back(g);
  return 1;
}

// Builds, solves and combines the plate, then stores its largest shear in m_fVmax. The end moment
// that Find_Max also delivers is dropped here. If the solver does not take the data, the result is
// 0 and m_fVmax keeps its earlier value.
int CZM_Fem_Ban::Cal_Fem(int model) {
  GenerateModle(model);
  m_pFem = std::make_unique<CFemEasyV2D>();
  m_pFem->m_pEasyData = m_pEasy.get();
  m_pFem->m_nLoadCaseNum = 1;
  if (!m_pFem->FillFemData()) return 0;
  m_pFem->Calculate();
  std::fill(std::begin(m_fXiShu), std::end(m_fXiShu), 0.0);
  m_fXiShu[0] = 1.0;
  double factors[100] = {};
  std::copy(std::begin(m_fXiShu), std::end(m_fXiShu), factors);
  m_pFem->Out_Disp(factors);
  float Mend = 0;
  m_fVmax = 0;
  return Find_Max(m_fVmax, Mend);
}

int CZM_Fem_Ban::JiSuan(int model) {
  Cal_Fem(model);
  return 1;
}

// The kinds are numbered differently from those of the ring: 1 is displacement here but axial
// force in CZM_Fem_Gong. Shear and moment are 2 and 3 in both classes.
float CZM_Fem_Ban::GetResult(int kind, double t) const {
  if (m_pEasy->m_cLineGJ.empty()) return 0;
  const CJsLineGouJian* g = m_pEasy->m_cLineGJ[0];
  double r[3] = {};
  if (kind == 1) {
    g->GetMidWeiYi(r, nullptr, t, 1);
    return static_cast<float>(r[0]);
  }
  if (kind != 2 && kind != 3) return 0;
  g->GetMidNeiLi(r, t);
  return static_cast<float>(kind == 2 ? r[1] : r[0]);
}

// Looks at the shear close to both ends and at the middle, and returns the largest magnitude: -12,
// 0 and 11 give 12. Mend is overwritten on each pass, so it leaves with the moment at the last
// point, the far end; changing the order of the points would change it.
int CZM_Fem_Ban::Find_Max(float& Vmax, float& Mend) const {
  float largest = -100000, smallest = 100000;
  for (const double t : {0.000001, 0.5, 0.999999}) {
    const float V = GetResult(2, t);
    largest = std::max(largest, V), smallest = std::min(smallest, V);
    Mend = GetResult(3, t);
  }
  Vmax = std::max(std::fabs(largest), std::fabs(smallest));
  return 1;
}

// ---------------------------------------------------------------- collar and lining

namespace {
const char* PartName(int part) { return part == 1 ? "护壁" : "锁口"; }

// Points along member 0 of a rectangular ring: its side is drawn (B + t) / (L + t) as long as
// the side of member 1, which takes twenty.
int RingSamples(const CZM_Fem_Gong& g) {
  // The width of 5000 cancels out, so the ratio of the half sizes sets the count: 0.85 against 1.1
  // gives 20 × 0.773 = 15.5, rounded to 15. DrawRingForce works out the same number from its drawn
  // sizes, so the two must change together if the booked maxima are to match the figure.
  const float W = 5000, H = W * g.m_fHalf[0] / std::max(g.m_fHalf[1], 0.001f);
  return std::max(1, static_cast<int>(std::lround(20 * H / W)));
}
}  // namespace

// Solves a rectangular ring and returns magnitudes, without signs. The outputs are zeroed first,
// so a ring that cannot be solved leaves zeros for the later checks in Cal_SKHB. The figure goes
// into the report before the line with the largest moment.
int CZM_JiSuan_SKHB::Cal_M(int part, CRTF* rtf, CBase_SGT* c, float& Mmax, float& Vmax, float& Msupport,
                           float& Mspan) {
  CZM_Fem_Gong g;
  g.m_pData = m_pData;
  Mmax = Vmax = Msupport = Mspan = 0;
  if (!g.JiSuan(part)) return 0;
  // The maxima are those of the points the figure draws: member 1 at twentieths, member 0
  // at as many points as its drawn side is long against member 1's.
  const int counts[2] = {RingSamples(g), 20};
  for (int member = 0; member < 2; ++member)
    for (int i = 0; i <= counts[member]; ++i) {
      // The sample points are kept just inside the member: i = 0 becomes 0.000001 and the last one
      // 0.999999, so no force is asked for exactly at a node.
      const float t = std::clamp(static_cast<float>(i) / counts[member], 0.000001f, 0.999999f);
      Mmax = std::max(Mmax, std::fabs(g.GetResult(3, t, member)));
      Vmax = std::max(Vmax, std::fabs(g.GetResult(2, t, member)));
    }
  // The start of member 1 is the corner, where the ring's sides support each other. Member 0 meets
  // the same joint at its end, so one reading is enough.
  Msupport = std::fabs(g.GetResult(3, 0.000001f, 1));
  // The inner bars take the span moment of the longer side too, not that of one side only.
  Mspan = std::max(std::fabs(g.GetResult(3, 0.999999f, 1)), std::fabs(g.GetResult(3, 0.000001f, 0)));
  Draw_Ring(part, g, rtf, c);
  Book(rtf, "\n        %s最大弯矩 = %.3fkN·m\n", PartName(part), Mmax);
  return 1;
}

namespace {

constexpr float kPi = 3.14159265f;
constexpr float kRingWidth = 5000;  // drawn width of the ring's centre line
constexpr float kGap = 5000;        // between the diagrams, below one another

// An arrowhead with its tip at (x, y), the arrow pointing along dir (radians).
void ArrowHead(CBase_SGT& d, float x, float y, float dir, float length = 100) {
  // Two strokes run back from the tip, each 0.35 rad (about 20°) off the shaft. With dir = 0 and
  // length 100 they end 94 behind the tip and 34 to either side.
  for (const float side : {-0.35f, 0.35f})
    d.Draw_Line(x, y, x - length * std::cos(dir + side), y - length * std::sin(dir + side));
}

CString Number(const char* fmt, float v) {
  CString t;
  t.Format(fmt, v);
  return t;
}

// The pressure on a rectangular ring drawn W × H at its lower left corner (0, y0):
// a band 500 wide around it, ticks with arrowheads pointing at the ring.
void DrawRectangularLoad(CBase_SGT& d, float W, float H, float y0, float p, const std::string& title) {
  constexpr float band = 500;
  d.SetCurColor(0);
  d.Draw_Rect_LB(W, H, 0, y0);
  d.SetCurColor(4);
  d.Draw_Rect_LB(W + 2 * band, H + 2 * band, -band, y0 - band);
  for (int i = 0; i <= 20; ++i) {
    const float x = i * W / 20;
    d.Draw_Line(x, y0 + H + band, x, y0 + H), ArrowHead(d, x, y0 + H, -kPi / 2);
    d.Draw_Line(x, y0 - band, x, y0), ArrowHead(d, x, y0, kPi / 2);
  }
  // The upright sides get as many ticks as keep the spacing near that of the level sides: H = 3864
  // against W = 5000 gives 15 steps of about 258, beside steps of 250. At least one step remains
  // for a very flat ring, so the division below holds.
  const int n = std::max(1, static_cast<int>(std::lround(20 * H / W)));
  for (int i = 0; i <= n; ++i) {
    const float y = y0 + i * H / n;
    d.Draw_Line(-band, y, 0, y), ArrowHead(d, 0, y, 0);
    d.Draw_Line(W + band, y, W, y), ArrowHead(d, W, y, kPi);
  }
  d.SetCurColor(3);
  d.Draw_Text(0, y0 + H + band + 400, 200, 0, title.c_str());
  const CString v = Number("%.3f", p);
  d.Draw_Text(W / 2, y0 + H + band + 50, 200, 0, v);
  d.Draw_Text(W / 2, y0 - band - 250, 200, 0, v);
  d.Draw_Text(-band - 900, y0 + H / 2, 200, 0, v);
  d.Draw_Text(W + band + 50, y0 + H / 2, 200, 0, v);
}

// One internal force (kind 3 moment, 2 shear) of the quarter ring drawn along all
// four sides of the W × H outline at (0, y0), mirrored about the ring's two axes:
// member 1 along the sides of width W from the corner to mid-side, member 0 along
// the sides of height H from mid-side to the corner. k scales a value to drawing units.
void DrawRingForce(CBase_SGT& d, const CZM_Fem_Gong& g, int kind, float W, float H, float y0, float k) {
  d.SetCurColor(7);
  d.Draw_Rect_LB(W, H, 0, y0);
  d.SetCurColor(2);
  auto at = [&](float t, int member) { return g.GetResult(kind, std::clamp(t, 0.000001f, 0.999999f), member) * k; };
  for (int i = 0; i < 20; ++i) {
    const float t0 = i / 20.0f, t1 = (i + 1) / 20.0f;
    const float v0 = at(t0, 1), v1 = at(t1, 1);
    const float xa = t0 * W / 2, xb = t1 * W / 2;
    for (const float x : {0.0f, W}) {
      const float s = x == 0 ? 1.0f : -1.0f;  // mirrored about the vertical axis
      // A positive value is set off outwards from the outline: upwards at the top and downwards at
      // the bottom. The upright sides follow the same rule with -v on the left and W + v on the
      // right.
      d.Draw_Line(x + s * xa, y0 + H + v0, x + s * xb, y0 + H + v1);
      d.Draw_Line(x + s * xa, y0 - v0, x + s * xb, y0 - v1);
    }
  }
  const int n = std::max(1, static_cast<int>(std::lround(20 * H / W)));
  for (int i = 0; i < n; ++i) {
    const float t0 = static_cast<float>(i) / n, t1 = static_cast<float>(i + 1) / n;
    const float v0 = at(t0, 0), v1 = at(t1, 0);
    const float ya = t0 * H / 2, yb = t1 * H / 2;  // from mid-side towards the corners
    for (const float s : {1.0f, -1.0f}) {
      const float ym = y0 + H / 2;
      d.Draw_Line(-v0, ym + s * ya, -v1, ym + s * yb);
      d.Draw_Line(W + v0, ym + s * ya, W + v1, ym + s * yb);
    }
  }
}

}  // namespace

// Draws the load and force figures of a solved ring into a drawing in memory, then copies it to
// the canvas, writes it to a file and puts that file into the report. Canvas and report may each
// be null, and that step is then skipped. The text style has to be added before the tables are
// written and selected after.
int CZM_JiSuan_SKHB::Draw_Ring(int part, const CZM_Fem_Gong& g, CRTF* rtf, CBase_SGT* c) {
  std::unique_ptr<CBase_SGT> d(NewMemDxf());
  d->New_MemDxf();
  d->Add_STyle("HZ", "txt", "hztxt", 0, 0.75f);
  d->Write_Tables();
  d->SetCurStyle("HZ");
  const std::string name = std::string(PartName(part));
  const float p = part == 1 ? m_pData->m_fP2 : m_pData->m_fP1;
  if (g.m_nXingZhuang == 1) {
    const float W = kRingWidth, Hh = kRingWidth * g.m_fHalf[0] / std::max(g.m_fHalf[1], 0.001f);
    DrawRectangularLoad(*d, W, Hh, 0, p, name + "受力图(单位kPa)");
    // Moments: the largest member-end moment is drawn a quarter of the smaller size.
    const float ends[4] = {g.GetResult(3, 0.000001f, 0), g.GetResult(3, 0.999999f, 0), g.GetResult(3, 0.000001f, 1),
                           g.GetResult(3, 0.999999f, 1)};
    // The reference starts at 0.001 rather than 0, so an unloaded ring does not divide by zero in
    // the scale. With a largest moment of 20 and a smaller size of 3864 the scale is 3864 / 4 / 20
    // = 48.3 units per kN·m.
    float Mref = 0.001f;
    for (const float m : ends) Mref = std::max(Mref, std::fabs(m));
    const float yM = -kGap - Hh;
    DrawRingForce(*d, g, 3, W, Hh, yM, std::min(W, Hh) / 4 / Mref);
    d->SetCurColor(3);
    d->Draw_Text(0, yM + Hh + 1500, 200, 0, (name + "弯矩图(单位kN*m)").c_str());
    const CString corner = Number("%.3f", ends[2]), midL = Number("%.3f", ends[3]), midB = Number("%.3f", ends[0]);
    for (const float x : {0.0f, W})
      for (const float y : {yM, yM + Hh}) d->Draw_Text(x + (x == 0 ? -900 : 100), y + (y == yM ? -300 : 100), 200, 0, corner);
    d->Draw_Text(W / 2, yM + Hh + 100, 200, 0, midL), d->Draw_Text(W / 2, yM - 300, 200, 0, midL);
    d->Draw_Text(-900, yM + Hh / 2, 200, 0, midB), d->Draw_Text(W + 100, yM + Hh / 2, 200, 0, midB);
    // Shears, scaled by the shear at the start of member 1 (drawn 1000 long).
    const float V1 = g.GetResult(2, 0.000001f, 1), V0 = g.GetResult(2, 0.999999f, 0);
    const float kV = 1000 / std::max(std::fabs(V1), 0.001f);
    const float yV = yM - kGap - Hh;
    DrawRingForce(*d, g, 2, W, Hh, yV, kV);
    d->SetCurColor(3);
    d->Draw_Text(0, yV + Hh + 1500, 200, 0, (part == 1 ? name + "剪力图(kN)" : name + "剪力图(单位kN)").c_str());
    // Member 1 starts at the corner while member 0 ends there, so the same inward pressure gives
    // their corner shears opposite signs. The minus before V0 brings both labels to one sign.
    const CString alongL = Number(part == 1 ? "%.3f" : "%.3fkN", V1), alongB = Number("%.3f", -V0);
    for (const float x : {0.0f, W}) {
      const float inward = x == 0 ? 300.0f : -1300.0f;
      d->Draw_Text(x + inward, yV + Hh + std::fabs(V1 * kV) + 100, 200, 0, alongL);
      d->Draw_Text(x + inward, yV - std::fabs(V1 * kV) - 300, 200, 0, alongL);
      const float across = x == 0 ? -std::fabs(V0 * kV) - 1000 : std::fabs(V0 * kV) + 100;
      d->Draw_Text(x + across, yV + Hh - 400, 200, 0, alongB);
      d->Draw_Text(x + across, yV + 200, 200, 0, alongB);
    }
  } else {
    // The pressure: radial ticks every 10° with their arrowheads at the ring.
    d->SetCurColor(0);
    // A circular ring is drawn with a fixed radius of 1000, whatever its real size; the values
    // stand in the labels alone.
    d->Draw_Circle(0, 0, 1000);
    d->SetCurColor(4);
    d->Draw_Circle(0, 0, 1200);
    for (int deg = 0; deg < 360; deg += 10) {
      const float a = static_cast<float>(deg) * kPi / 180;
      const float x = 1000 * std::cos(a), y = 1000 * std::sin(a);
      d->Draw_Line(1200 * std::cos(a), 1200 * std::sin(a), x, y);
      for (const float side : {-3.0f, 3.0f}) {
        const float b = (deg + side) * kPi / 180;
        d->Draw_Line(x, y, 1100 * std::cos(b), 1100 * std::sin(b));
      }
    }
    d->SetCurColor(3);
    d->Draw_Text(-1200, 1500, 200, 0, (name + "受力图(单位kPa)").c_str());
    d->Draw_Text(1300, 0, 200, 0, Number("%.3f", p));
    // The ring force below it: ticks every 5° across the ring. The force keeps the solver's
    // sign, so the pressure's compression reads as such.
    const float N = g.GetResult(1, 0.5f, 0);
    // The second figure is centred at -3600, so its title at -2100 stays clear of the first
    // figure, which reaches down to -1200.
    const float cy = -3600;
    d->SetCurColor(7);
    d->Draw_Circle(0, cy, 1000);
    d->SetCurColor(2);
    d->Draw_Circle(0, cy, 1200);
    for (int deg = 0; deg < 360; deg += 5) {
      const float a = static_cast<float>(deg) * kPi / 180;
      d->Draw_Line(1000 * std::cos(a), cy + 1000 * std::sin(a), 1200 * std::cos(a), cy + 1200 * std::sin(a));
    }
    d->SetCurColor(3);
    d->Draw_Text(-1200, cy + 1500, 200, 0, (name + "轴力图(单位kN)").c_str());
    d->Draw_Text(1300, cy, 200, 0, Number("%.3f", N));
  }
  const std::string stem = m_strName.IsEmpty() ? std::string("&SKHB") : std::string(m_strName.GetString()) + "_SKHB";
  // The right edge of the canvas is read at each call, so the lining's figure lands 1000 to the
  // right of the collar's instead of on top of it.
  if (c) c->InsertDxf(d.get(), c->GetFRect().right + 1000, 0, 0, 1, 1);
  // Without a work folder the figure would land in whatever folder the process
  // happens to run in: it is not written, and the book says so.
  if (G_strWorkPath.IsEmpty()) {
    tell_error1(101, "没有指定工作路径，%s图形文件未写出", name.c_str());
    if (rtf) rtf->InsertText("(没有指定工作路径，%s图形未写出)\n", name.c_str());
    // The ring itself was solved, so this still counts as success. The message stays visible
    // because Cal_SKHB does not empty the window when there is no work folder.
    return 1;
  }
  const CString path = paths::Join(G_strWorkPath.GetString(), (stem + (part == 1 ? "_2.dxf" : "_1.dxf")).c_str());
  d->Write_MemDxf_To_File(path.GetString());
  const CFRect r = d->GetFRect();
  // The width is kept at 1 or more for the division below. The picture is 100 wide and keeps its
  // proportions: a drawing of 6000 by 12000 goes in 200 high.
  const float w = std::max(r.right - r.left, 1.0f);
  if (rtf) rtf->InsertDXF(path.GetString(), 100, 100 * (r.bottom - r.top) / w);
  return 1;
}

// A closed circle under even pressure carries ring force and no bending, so moment and shear are
// booked as fixed zeros and the axial force alone is read, at the middle of the arc. Its size
// should be close to pressure times radius: 20 kPa on 0.85 m gives about 17 kN.
int CZM_JiSuan_SKHB::Cal_Yuan(int part, CRTF* rtf, CBase_SGT* c) {
  CZM_Fem_Gong g;
  g.m_pData = m_pData;
  if (!g.JiSuan(part)) return 0;
  const float N = g.GetResult(1, 0.5f, 0);
  Draw_Ring(part, g, rtf, c);
  Book(rtf, "\n        %s最大弯矩 = 0.0kN·m\n", PartName(part));
  // The lining's three lines stand together; the collar's each after an empty line.
  const char* gap = part == 1 ? "" : "\n";
  Book(rtf, "%s        %s最大剪力 = 0.0kN\n", gap, PartName(part));
  Book(rtf, "%s        %s最大轴力 = %.3fkN\n", gap, PartName(part), N);
  return 1;
}

// Finds the steel for a strip 1000 mm wide. Forces go in as magnitudes in N and mm, so 12.5 kN·m
// becomes 12,500,000; which face the steel belongs to is known to the caller alone. The cover
// loses its decimals. As is set even when the section fails, and the result of 0 tells of the
// failure.
int CZM_JiSuan_SKHB::Cal_As(int part, CRTF*, float M, float V, float& As) {
  const CPeiJinCS& p = part == 1 ? m_pData->m_PeiJin2 : m_pData->m_PeiJin1;
  const float t = part == 1 ? m_pData->m_fB2 : m_pData->m_fB1;
  PJ_BEAM beam;
  const int cover = static_cast<int>(p.m_fBaoHuCeng);
  beam.Ini(p.m_nHNTDj, p.m_nZhuJinDj, p.m_nGuJinDj, 0, cover, cover, BEAM_ORDINARY, 1, 1);
  beam.set_value(std::fabs(M) * 1e6f, std::fabs(V) * 1000, 0, 1000, t * 1000, 1, 1.2f, 0, 2, 1.0f);
  beam.Bent_DJ();
  As = beam.m_fAs;
  return beam.m_bMsg[0] ? 0 : 1;
}

// Works in three passes over the parts: ring forces, concrete shear check, then steel. The later
// passes read the arrays that the first one fills. Index 0 is the collar and index 1 the lining,
// which takes part when m_nHuBi is 1.
int CZM_JiSuan_SKHB::Cal_SKHB(CRTF* rtf, CBase_SGT* canvas) {
  CZM_SuoKouHuBi& r = *m_pData;
  const std::string rule(72, '-');
  const bool rect = r.m_nXingZhuang == 1;
  const int parts = r.m_nHuBi == 1 ? 2 : 1;
  Book(rtf, "\n%s\n", rule.c_str());
  Book(rtf, "内力计算\n\n");
  // These start at zero and keep it where nothing is computed, as with the support and span
  // moments of a circle. The later passes then run on zeros.
  float Mmax[2] = {}, Vmax[2] = {}, Msupport[2] = {}, Mspan[2] = {};
  // The message window is emptied at the end, unless it holds why a ring was not solved or its
  // figure not written.
  bool clean = !G_strWorkPath.IsEmpty();
  for (int k = 0; k < parts; ++k) {
    Book(rtf, k == 0 ? "锁口计算\n" : "\n护壁计算\n");
    int ok = 0;
    if (rect)
      ok = k == 0 ? Cal_M_SK(rtf, canvas, Mmax[k], Vmax[k], Msupport[k], Mspan[k])
                  : Cal_M_HB(rtf, canvas, Mmax[k], Vmax[k], Msupport[k], Mspan[k]);
    else
      ok = k == 0 ? Cal_Yuan_SK(rtf, canvas, Mmax[k], Vmax[k]) : Cal_Yuan_HB(rtf, canvas, Mmax[k], Vmax[k]);
    clean = clean && ok == 1;
  }
  Book(rtf, "\n%s\n", rule.c_str());
  Book(rtf, "混凝土抗剪计算\n");
  for (int k = 0; k < parts; ++k) {
    const CPeiJinCS& p = k == 1 ? r.m_PeiJin2 : r.m_PeiJin1;
    const float t = k == 1 ? r.m_fB2 : r.m_fB1, ks = k == 1 ? r.m_fXiShu2 : r.m_fXiShu1;
    const float V = Vmax[k] * ks, ft = CZM_JiSuan_Ban::Get_ft(p.m_nHNTDj), h0 = t * 1000 - p.m_fBaoHuCeng;
    // The strip is 1000 mm wide, so Vc is in N: ft = 1.27 and h0 = 200 - 35 = 165 give 0.7 × 1.27
    // × 1000 × 165 = 146,685 N, or 146.7 kN. The test below compares it in kN with the factored
    // shear, and equality passes.
    const float Vc = 0.7f * ft * 1000 * h0;
    Book(rtf, k == 0 ? "[锁口]\n" : "[护壁]\n");
    BookMargin(rtf, 6);
    Book(rtf, k == 0 ? "锁口厚度：h = %.3f (m)\n" : "护壁厚度：h = %.3f (m)\n", t);
    Book(rtf, "剪力最大值：V`max~ = %.3f (kN)\n", Vmax[k]);
    Book(rtf, k == 0 ? "锁口作用综合分项系数：k`s~ = %.3f\n" : "护壁作用综合分项系数：k`s~ = %.3f\n", ks);
    Book(rtf, "剪力设计值：V = %.3f (kN)\n", V);
    if (Vc / 1000 >= V) {
      Book(rtf, "V <= 0.7f`t~bh`0~ = 0.7×%.3f×%.3f×%.3f = %.3f(N) = %.3f(kN)\n", ft, 1000.0f, h0, Vc, Vc / 1000);
      BookColour(rtf, 2);
      Book(rtf, "混凝土抗剪满足要求\n");
    } else {
      Book(rtf, "V > 0.7f`t~bh`0~ = 0.7×%.3f×%.3f×%.3f = %.3f(N) = %.3f(kN)\n", ft, 1000.0f, h0, Vc, Vc / 1000);
      BookColour(rtf, 6);
      Book(rtf, "混凝土抗剪不满足要求\n");
    }
    BookColour(rtf, 0);
    BookMargin(rtf, 0);
  }
  Book(rtf, "\n%s\n", rule.c_str());
  Book(rtf, "配筋计算\n\n");
  float As[4] = {};
  for (int k = 0; k < parts; ++k) {
    const float ks = k == 1 ? r.m_fXiShu2 : r.m_fXiShu1;
    // The adjustment factors lie in pairs, outer face then inner face: entries 0 and 1 for the
    // collar, 2 and 3 for the lining. The steel areas use the same layout.
    const float k1 = r.m_fMXiShu[2 * k], k2 = r.m_fMXiShu[2 * k + 1];
    const float t = k == 1 ? r.m_fB2 : r.m_fB1;
    Book(rtf, k == 0 ? "  [锁口配筋]\n" : "\n  [护壁配筋]\n");
    Book(rtf, "  取单位宽度(b=1000mm)计算\n\n");
    BookMargin(rtf, 6);
    Book(rtf, k == 0 ? "锁口截面厚度 h = %.0f(mm)\n" : "护壁截面厚度 h = %.0f(mm)\n", t * 1000);
    Book(rtf, "  支座弯矩最大值：M`max1~ = %.3f (kN·m)\n", Msupport[k]);
    Book(rtf, "  跨中弯矩最大值：M`max2~ = %.3f (kN·m)\n", Mspan[k]);
    Book(rtf, k == 0 ? "锁口作用综合分项系数：k`s~ = %.3f\n" : "护壁综合分项系数：k`s~ = %.3f\n", ks);
    Book(rtf, "  外侧弯矩调整系数：k`1~ = %.3f\n", k1);
    Book(rtf, "  外侧弯矩设计值：M = k`s~k`1~M`max1~ = %.3f (kN·m)\n", ks * k1 * Msupport[k]);
    Book(rtf, "  内侧弯矩调整系数：k`2~ = %.3f\n", k2);
    Book(rtf, "  内侧弯矩设计值：M = k`s~k`2~M`max2~ = %.3f (kN·m)\n\n", ks * k2 * Mspan[k]);
    for (int side = 0; side < 2; ++side) {
      // The outer face is designed for the corner moment and the inner face for the span moment. A
      // support moment of 10 with ks = 1.35 and k1 = 0.8 gives 10.8 kN·m.
      const float M = ks * (side == 0 ? k1 * Msupport[k] : k2 * Mspan[k]);
      float a = 0;
      const int ok = k == 0 ? Cal_As_SK(rtf, M, Vmax[k], a) : Cal_As_HB(rtf, M, Vmax[k], a);
      As[2 * k + side] = a;
      BookMargin(rtf, 6);
      if (ok) {
        Book(rtf, side == 0 ? "外侧钢筋计算面积：As1 = %.0f (mm^2~)\n" : "内侧钢筋计算面积：As2 = %.0f (mm^2~)\n", a);
      } else {
        BookColour(rtf, 6);
        Book(rtf, side == 0 ? "外侧配筋失败！请加大截面尺或提高混凝土强度等级\n"
                            : "内侧配筋失败！请加大截面尺或提高混凝土强度等级\n");
        BookColour(rtf, 0);
      }
      BookMargin(rtf, 0);
    }
  }
  // All four areas are copied, so without a lining its two entries become 0 and results of an
  // earlier run do not remain.
  std::copy(As, As + 4, r.m_fAs);
  if (clean) tell_error(-8899, "FALSE");
  return 1;
}

int CZM_JiSuan_SKHB::Cal_M_SK(CRTF* rtf, CBase_SGT* c, float& Mmax, float& Vmax, float& Msupport, float& Mspan) {
  return Cal_M(0, rtf, c, Mmax, Vmax, Msupport, Mspan);
}

int CZM_JiSuan_SKHB::Cal_M_HB(CRTF* rtf, CBase_SGT* c, float& Mmax, float& Vmax, float& Msupport, float& Mspan) {
  return Cal_M(1, rtf, c, Mmax, Vmax, Msupport, Mspan);
}

// The zeros are the real answer for a circle, not a sign of failure; a ring that could not be
// solved shows in the return value.
int CZM_JiSuan_SKHB::Cal_Yuan_SK(CRTF* rtf, CBase_SGT* c, float& Mmax, float& Vmax) {
  Mmax = Vmax = 0;
  return Cal_Yuan(0, rtf, c);
}

int CZM_JiSuan_SKHB::Cal_Yuan_HB(CRTF* rtf, CBase_SGT* c, float& Mmax, float& Vmax) {
  Mmax = Vmax = 0;
  return Cal_Yuan(1, rtf, c);
}

int CZM_JiSuan_SKHB::Cal_As_SK(CRTF* rtf, float M, float V, float& As) { return Cal_As(0, rtf, M, V, As); }

int CZM_JiSuan_SKHB::Cal_As_HB(CRTF* rtf, float M, float V, float& As) { return Cal_As(1, rtf, M, V, As); }
