// The grids of the lining input dialog.
#include "tables/LiningTables.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "codebook/gui/guifantable.h"
#include "codebook/material.h"
#include "drawkit3d/globals.h"
#include "item/LiningItem.h"
#include "sections/LiningShapes.h"

namespace {

// The type cell's choices are the item's own type names.
const char* const* TypeNames() {
  static const auto names = [] {
    std::array<const char*, CLiningItem::kSectionTypes> n{};
    for (int i = 0; i < CLiningItem::kSectionTypes; ++i) n[size_t(i)] = CLiningItem::SectionTypeName(i);
    return n;
  }();
  return names.data();
}
const char* const kSupportNames[] = {"铰支", "固定支座", "弹性支座"};
const char* const kNoYes[] = {"否", "是"};
const char* const kCodeNames[] = {"水工砼规范SL191-2008", "砼规范GB50010-2010"};
const char* const kLoadNames[] = {"衬砌自重", "顶岩压力", "底岩压力", "侧岩压力", "内水压力",
                                  "外水压力", "顶部灌浆压力", "其余灌浆压力", "地震作用力"};
const char* const kLowHigh[] = {"低", "高"};

const int kForm[] = {0, 180, 300, -1};
const int kRockForm[] = {0, 160, 265, -1};
const int kCodeForm[] = {0, 160, 300, -1};

// The range classes of the section rows: lengths, radii, coefficients of
// elastic resistance (of the rock and of the supports alike) and four angle ranges.
enum Range { L, R, K, A, B, C, D };
void RangeOf(Range r, float& low, float& high) {
  switch (r) {
    case L: low = 0.001f, high = 100000; break;
    case R: low = 0.01f, high = 1e6f; break;
    case K: low = 0.001f, high = 1e10f; break;
    case A: low = 1, high = 90; break;
    case B: low = 1, high = 89.9f; break;
    case C: low = 0.1f, high = 89.9f; break;
    case D: low = 0.1f, high = 90; break;
  }
}

CETCell* Limited(CETCell* c, float low, float high) {
  c->SetLimit(low, high);
  return c;
}

// The material tables of the lining's code: the 2010 building code or the hydraulic one.
int EditionOf(int code) { return code == 1 ? 2010 : 2008; }

}  // namespace

bool lining_tables::OutlineSize(const CLiningItem& item, float& B, float& H, float& Hr) {
  const lining::CLiningSection* sec = item.GetSection();
  if (!sec) return false;
  const float deg = lining::kPi / 180;
  auto S = [&](float a) { return std::sin(a * deg); };
  auto C = [&](float a) { return 1 - std::cos(a * deg); };  // 1 − cos
  if (auto* c = dynamic_cast<const lining::CLiningCircle*>(sec)) {
    B = H = Hr = 2 * c->m_fRadius + c->m_fThickness;
    return true;
  }
  if (auto* r = dynamic_cast<const lining::CLiningRectangle*>(sec)) {
    B = 2 * r->m_fHalfWidth + r->m_fWallThickness;
    H = Hr = r->m_fWallHeight + (r->m_fFloorThickness + r->m_fRoofThickness) / 2;
    return true;
  }
  if (auto* a = dynamic_cast<const lining::CLiningArch*>(sec)) {
    const float R = a->m_fRadius, al = a->m_fAngleLeft, tc = a->m_fCrownThickness;
    if (a->m_nSymmetric) {
      B = 2 * R * S(al) + a->m_fLeftFootThickness;
      H = Hr = tc / 2 + R * C(al);
    } else {
      const float ar = a->m_fAngleRight;
      B = R * S(al) + R * S(ar) + (a->m_fLeftFootThickness + a->m_fRightFootThickness) / 2;
      H = tc / 2 + R * C(al);
      Hr = tc / 2 + R * C(ar);
    }
    return true;
  }
  Hr = 0;
  if (auto* w = dynamic_cast<const lining::CLiningArchWallOpen*>(sec)) {
    if (w->m_bShapeSymmetric) {
      const float b = w->m_fHalfSpan, al = w->m_fCrownHalfAngle, R = b / S(al);
      B = 2 * b + std::max(w->m_fWallThick, w->m_fSpringThick);
      H = w->m_fCrownThick / 2 + w->m_fWallHeight + R * C(al);
    } else {
      const float b = w->m_fHalfSpan, al = w->m_fCrownHalfAngle, ar = w->m_fRightCrownAngle, R = b / S(al);
      B = b + R * S(ar) +
          (std::max(w->m_fWallThick, w->m_fSpringThick) + std::max(w->m_fRightWallThick, w->m_fRightSpringThick)) / 2;
      H = w->m_fCrownThick / 2 + w->m_fWallHeight + R * C(al);
      Hr = w->m_fCrownThick / 2 + w->m_fRightWallHeight + R * C(ar);
    }
  } else if (auto* w = dynamic_cast<const lining::CLiningArchWall*>(sec)) {
    const float b = w->m_fFloorHalfWidth, al = w->m_fCrownHalfAngle;
    B = 2 * b + std::max(w->m_fSpringThick, w->m_fWallThick);
    H = b / S(al) * C(al) + w->m_fWallHeight + (w->m_fCrownThick + w->m_fFloorThick) / 2;
  } else if (auto* w = dynamic_cast<const lining::CLiningArchWallFillet*>(sec)) {
    const float b = w->m_fFloorHalfWidth, r = w->m_fFilletRadius, al = w->m_fCrownHalfAngle;
    B = 2 * (b + r) + std::max(w->m_fSpringThick, w->m_fWallThick);
    H = w->m_fWallHeight + r + C(al) * (b + r) / S(al) + (w->m_fFloorThick + w->m_fCrownThick) / 2;
  } else if (auto* w = dynamic_cast<const lining::CLiningArchWallInvert*>(sec)) {
    const float b = w->m_fInvertHalfWidth, al = w->m_fCrownHalfAngle, be = w->m_fInvertHalfAngle;
    B = 2 * b + std::max({w->m_fSpringThick, w->m_fInvertThick, w->m_fWallThick});
    H = C(al) * b / S(al) + w->m_fWallHeight + C(be) * b / S(be) + (w->m_fCrownThick + w->m_fInvertThick) / 2;
  } else if (auto* w = dynamic_cast<const lining::CLiningThreeCentreWall*>(sec)) {
    B = 2 * w->m_fHalfWidth + std::max({w->m_fSpringThickness, w->m_fInvertThickness, w->m_fWallThickness});
    H = w->m_fWallHeight + w->m_fBottomRise + w->m_fTopRise + (w->m_fInvertThickness + w->m_fCrownThickness) / 2;
  } else if (auto* m = dynamic_cast<const lining::CLiningThreeCentreMetro*>(sec)) {
    const float b = m->m_fHalfWidth, Rt = m->m_fCrownRadius, al = m->m_fCrownHalfAngle, Rb = m->m_fInvertRadius,
                be = m->m_fInvertHalfAngle;
    B = 2 * b + m->m_fWallThickness;
    H = Rt * C(al) + std::cos(al * deg) * (b - Rt * S(al)) / (1 - S(al)) +
        std::cos(be * deg) * (b - Rb * S(be)) / (1 - S(be)) + Rb * C(be) + m->m_fWallHeight +
        (m->m_fInvertThickness + m->m_fCrownThickness) / 2;
  } else if (auto* h = dynamic_cast<const lining::CLiningHorseshoeFlat*>(sec)) {
    const float Rt = h->m_fCrownRadius, al = h->m_fCrownHalfAngle;
    B = 2 * Rt * S(al) + h->m_fCrownFootThickness;
    H = Rt * C(al) + h->m_fSideRadius * S(h->m_fSideAngle) + (h->m_fFloorThickness + h->m_fCrownThickness) / 2;
  } else if (auto* h = dynamic_cast<const lining::CLiningHorseshoe*>(sec)) {
    const float Rs = h->m_fSideRadius, gs = h->m_fSideAngle, Rb = h->m_fInvertRadius, be = h->m_fInvertHalfAngle,
                al = h->m_fCrownHalfAngle;
    const float a = Rb * S(be) + Rs * C(gs);
    B = 2 * a + h->m_fSideThickness;
    H = C(al) * a / S(al) + Rb * C(be) + Rs * S(gs) + (h->m_fInvertThickness + h->m_fCrownThickness) / 2;
  } else if (auto* o = dynamic_cast<const lining::CLiningHorseshoeOpen*>(sec)) {
    const float Rt = o->crownRadius, al = o->crownHalfAngle, Rs = o->sideRadius, gs = o->sideAngle;
    B = 2 * Rt * S(al) + o->crownSpringThickness;
    H = Rt * C(al) + Rs * S(gs) + o->crownTopThickness / 2;
  } else if (auto* w = dynamic_cast<const lining::CLiningHighWallArch*>(sec)) {
    const float Rt = w->m_fCrownRadius, al = w->m_fCrownHalfAngle, Rs = w->m_fSideRadius, gs = w->m_fSideAngle;
    B = 2 * (Rt * S(al) + Rs * C(gs)) + w->m_fFootThickness;
    H = Rt * C(al) + Rs * S(gs) + w->m_fCrownThickness / 2;
  } else if (auto* t = dynamic_cast<const lining::CLiningTransition*>(sec)) {
    const int variant = t->m_nVariant;
    const float r = t->m_fFilletRadius, b = variant == 1 ? 0 : t->m_fFloorHalfWidth,
                hw = variant == 2 ? 0 : t->m_fWallHeight;
    B = 2 * (r + b) + t->m_fWallThickness;
    H = 2 * r + hw + (t->m_fFloorThickness + t->m_fRoofThickness) / 2;
  } else {
    return false;
  }
  if (Hr == 0) Hr = H;
  return true;
}

// The estimate lives with the item; it measures the excavation by the same
// parameters the section table shows, so the measure stays beside the table.
int CRockPressureEstimate::InitFromOutline() {
  float B = 0, H = 0, Hr = 0;
  if (m_pItem && lining_tables::OutlineSize(*m_pItem, B, H, Hr)) {
    m_fB = B;
    m_fH = H;
    m_fHr = Hr;
  }
  return 1;
}

// ---- section ---------------------------------------------------------------------

int CLiningSectionTable::ReSetCellData() {
  ClearEasyTable();
  if (!m_pItem) return 1;
  IniEasyTable(0, 0, kForm, nullptr);
  CLiningItem& it = *m_pItem;
  int row = 1;
  AddText(1, 1, "衬砌断面类型");
  CETCell* type = AddInt(1, 2, &it.m_nSectionType, CLiningItem::kSectionTypes, TypeNames());
  type->AddReact(ETCELL_REACT_RESETCELL);
  if (it.m_nSectionType == 2) type->SetTiShi("又称为开口城门洞形");
  if (it.m_nSectionType == 3) type->SetTiShi("又称为城门洞形");
  if (it.m_nSectionType == 4) type->SetTiShi("又称为圆角城门洞形");
  lining::CLiningSection* sec = it.GetSection();
  auto value = [&](const char* caption, float* v, Range r, const char* fmt = "%.3f") {
    AddText(++row, 1, "%s", caption);
    float low = 0, high = 0;
    RangeOf(r, low, high);
    Limited(AddFloat(row, 2, v, fmt), low, high);
  };
  // A support kind, and below it its coefficient, editable only for an elastic support.
  auto support = [&](const char* caption, int* kind, const char* kCaption, float* k) {
    AddText(++row, 1, "%s", caption);
    AddInt(row, 2, kind, 3, kSupportNames)->AddReact(ETCELL_REACT_RESETCELL);
    AddText(++row, 1, "%s", kCaption);
    if (*kind == 2) Limited(AddFloat(row, 2, k, "%.3f"), 0.001f, 1e10f);
    else NotApplicable(row, 2);
  };
  // A choice that lays out the rows below it (and the other grids' rows).
  auto choice = [&](const char* caption, int* v, int count, const char* const* names) {
    AddText(++row, 1, "%s", caption);
    AddInt(row, 2, v, count, names)->AddReact(ETCELL_REACT_RESETCELL);
  };
  // The open horseshoe and the high-wall arch show the same rows; the
  // symmetric form edits the left side's values.
  auto sideArchRows = [&](int& symmetric, float& sideRadius, float& sideAngle, float& crownRadius,
                          float& crownHalfAngle, float& footThickness, float& springThickness, float& crownThickness,
                          int& leftKind, float& leftSupportK, int& rightKind, float& rightSupportK, float& sideK,
                          float& crownK, float& rightSideK, float& rightCrownK) {
    choice("结构对称", &symmetric, 2, kNoYes);
    value("侧拱半径(m)", &sideRadius, R);
    value("侧拱角度(度)", &sideAngle, B);
    value("顶拱半径(m)", &crownRadius, R);
    value("顶拱半中心角(度)", &crownHalfAngle, B);
    value("侧拱拱脚厚度(m)", &footThickness, R);
    value("顶拱拱脚厚度(m)", &springThickness, R);
    value("顶拱拱顶厚度(m)", &crownThickness, R);
    if (symmetric) {
      support("支座类型", &leftKind, "支座弹抗系数(MN/m3)", &leftSupportK);
      value("侧拱围岩弹抗系数(MN/m3)", &sideK, K);
      value("顶拱围岩弹抗系数(MN/m3)", &crownK, K);
    } else {
      support("左支座类型", &leftKind, "左支座弹抗系数(MN/m3)", &leftSupportK);
      support("右支座类型", &rightKind, "右支座弹抗系数(MN/m3)", &rightSupportK);
      value("左侧拱围岩弹抗系数(MN/m3)", &sideK, K);
      value("左顶拱围岩弹抗系数(MN/m3)", &crownK, K);
      value("右侧拱围岩弹抗系数(MN/m3)", &rightSideK, K);
      value("右顶拱围岩弹抗系数(MN/m3)", &rightCrownK, K);
    }
  };
  if (auto* c = dynamic_cast<lining::CLiningCircle*>(sec)) {
    value("半径(m)", &c->m_fRadius, R);
    value("衬砌厚度(m)", &c->m_fThickness, L);
    value("围岩弹抗系数(MN/m3)", &c->m_fResistK, K);
  } else if (auto* r = dynamic_cast<lining::CLiningRectangle*>(sec)) {
    value("底板半宽(m)", &r->m_fHalfWidth, L);
    value("底板厚度(m)", &r->m_fFloorThickness, L);
    value("侧墙高度(m)", &r->m_fWallHeight, L);
    value("侧墙厚度(m)", &r->m_fWallThickness, L);
    value("顶板厚度(m)", &r->m_fRoofThickness, L);
    value("底板围岩弹抗系数(MN/m3)", &r->m_fFloorResistK, K);
    value("侧墙围岩弹抗系数(MN/m3)", &r->m_fWallResistK, K);
    value("顶板围岩弹抗系数(MN/m3)", &r->m_fRoofResistK, K);
  } else if (auto* a = dynamic_cast<lining::CLiningArch*>(sec)) {
    AddText(++row, 1, "结构对称");
    AddInt(row, 2, &a->m_nSymmetric, 2, kNoYes)->AddReact(ETCELL_REACT_RESETCELL);
    if (a->m_nSymmetric) {
      value("拱半径(m)", &a->m_fRadius, R);
      value("半拱角(度)", &a->m_fAngleLeft, A, "%.1f");
      value("拱顶厚度(m)", &a->m_fCrownThickness, L);
      value("拱脚厚度(m)", &a->m_fLeftFootThickness, L);
      support("支座类型", &a->m_nLeftSupport, "支座弹抗系数(MN/m3)", &a->m_fLeftSupportK);
      value("围岩弹抗系数(MN/m3)", &a->m_fLeftResistK, K);
    } else {
      value("拱半径(m)", &a->m_fRadius, R);
      value("左侧拱角(度)", &a->m_fAngleLeft, A);
      value("右侧拱角(度)", &a->m_fAngleRight, A);
      value("拱顶厚度(m)", &a->m_fCrownThickness, L);
      value("左侧拱脚厚度(m)", &a->m_fLeftFootThickness, L);
      value("右侧拱脚厚度(m)", &a->m_fRightFootThickness, L);
      support("左侧支座类型", &a->m_nLeftSupport, "左支座弹抗系数k(MN/m3)", &a->m_fLeftSupportK);
      support("右侧支座类型", &a->m_nRightSupport, "右支座弹抗系数k(MN/m3)", &a->m_fRightSupportK);
      value("左侧围岩弹抗系数k(MN/m3)", &a->m_fLeftResistK, K);
      value("右侧围岩弹抗系数(MN/m3)", &a->m_fRightResistK, K);
    }
  } else if (auto* w = dynamic_cast<lining::CLiningArchWallOpen*>(sec)) {
    choice("结构对称", &w->m_bShapeSymmetric, 2, kNoYes);
    if (w->m_bShapeSymmetric) {
      value("半跨宽(m)", &w->m_fHalfSpan, L);
      value("侧墙高度(m)", &w->m_fWallHeight, L);
      value("侧墙厚度(m)", &w->m_fWallThick, L);
      value("顶拱半中心角(度)", &w->m_fCrownHalfAngle, A);
      value("顶拱拱脚厚度(m)", &w->m_fSpringThick, L);
      value("顶拱拱顶厚度(m)", &w->m_fCrownThick, L);
      support("支座类型", &w->m_nSupport, "支座弹抗系数(MN/m3)", &w->m_fSupportK);
      value("侧面围岩弹抗系数(MN/m3)", &w->m_fWallK, K);
      value("顶面围岩弹抗系数(MN/m3)", &w->m_fCrownK, K);
    } else {
      value("左半跨宽(m)", &w->m_fHalfSpan, L);
      value("左侧墙高度(m)", &w->m_fWallHeight, L);
      value("左侧墙厚度(m)", &w->m_fWallThick, L);
      value("左顶拱中心角(度)", &w->m_fCrownHalfAngle, A);
      value("左顶拱拱脚厚度(m)", &w->m_fSpringThick, L);
      value("顶拱拱顶厚度(m)", &w->m_fCrownThick, L);
      value("右顶拱中心角(度)", &w->m_fRightCrownAngle, A);
      value("右侧墙高度(m)", &w->m_fRightWallHeight, L);
      value("右侧墙厚度(m)", &w->m_fRightWallThick, L);
      value("右顶拱拱脚厚度(m)", &w->m_fRightSpringThick, L);
      support("左支座类型", &w->m_nSupport, "左支座弹抗系数(MN/m3)", &w->m_fSupportK);
      support("右支座类型", &w->m_nRightSupport, "右支座弹抗系数(MN/m3)", &w->m_fRightSupportK);
      value("左侧墙围岩弹抗系数(MN/m3)", &w->m_fWallK, K);
      value("左顶拱围岩弹抗系数(MN/m3)", &w->m_fCrownK, K);
      value("右侧墙围岩弹抗系数(MN/m3)", &w->m_fRightWallK, K);
      value("右顶拱围岩弹抗系数(MN/m3)", &w->m_fRightCrownK, K);
    }
  } else if (auto* w = dynamic_cast<lining::CLiningArchWall*>(sec)) {
    value("底板半宽(m)", &w->m_fFloorHalfWidth, L);
    value("底板厚度(m)", &w->m_fFloorThick, L);
    value("侧墙高度(m)", &w->m_fWallHeight, L);
    value("侧墙厚度(m)", &w->m_fWallThick, L);
    value("顶拱半中心角(度)", &w->m_fCrownHalfAngle, A);
    value("顶拱拱脚厚度(m)", &w->m_fSpringThick, L);
    value("顶拱拱顶厚度(m)", &w->m_fCrownThick, L);
    value("底板围岩弹抗系数(MN/m3)", &w->m_fFloorK, K);
    value("侧墙围岩弹抗系数(MN/m3)", &w->m_fWallK, K);
    value("顶拱围岩弹抗系数(MN/m3)", &w->m_fCrownK, K);
  } else if (auto* w = dynamic_cast<lining::CLiningArchWallFillet*>(sec)) {
    value("底板半宽(m)", &w->m_fFloorHalfWidth, L);
    value("底板厚度(m)", &w->m_fFloorThick, L);
    value("圆角半径(m)", &w->m_fFilletRadius, R);
    value("侧墙高度(m)", &w->m_fWallHeight, L);
    value("侧墙厚度(m)", &w->m_fWallThick, L);
    value("顶拱半中心角(度)", &w->m_fCrownHalfAngle, A);
    value("顶拱拱脚厚度(m)", &w->m_fSpringThick, L);
    value("顶拱拱顶厚度(m)", &w->m_fCrownThick, L);
    value("底板围岩弹抗系数(MN/m3)", &w->m_fFloorK, K);
    value("圆角围岩弹抗系数(MN/m3)", &w->m_fFilletK, K);
    value("侧墙围岩弹抗系数(MN/m3)", &w->m_fWallK, K);
    value("顶拱围岩弹抗系数(MN/m3)", &w->m_fCrownK, K);
  } else if (auto* w = dynamic_cast<lining::CLiningArchWallInvert*>(sec)) {
    value("底拱半宽(m)", &w->m_fInvertHalfWidth, L);
    value("底拱厚度(m)", &w->m_fInvertThick, L);
    value("底拱半中心角(度)", &w->m_fInvertHalfAngle, D);
    value("侧墙高度(m)", &w->m_fWallHeight, L);
    value("侧墙厚度(m)", &w->m_fWallThick, L);
    value("顶拱半中心角(度)", &w->m_fCrownHalfAngle, A);
    value("顶拱拱脚厚度(m)", &w->m_fSpringThick, L);
    value("顶拱拱顶厚度(m)", &w->m_fCrownThick, L);
    value("底拱围岩弹抗系数(MN/m3)", &w->m_fInvertK, K);
    value("侧墙围岩弹抗系数(MN/m3)", &w->m_fWallK, K);
    value("顶拱围岩弹抗系数(MN/m3)", &w->m_fCrownK, K);
  } else if (auto* w = dynamic_cast<lining::CLiningThreeCentreWall*>(sec)) {
    value("底部半宽(m)", &w->m_fHalfWidth, L);
    value("底部矢高(m)", &w->m_fBottomRise, L);
    value("底拱半径(m)", &w->m_fInvertRadius, L);
    value("底拱半中心角(度)", &w->m_fInvertHalfAngle, C);
    value("底拱厚度(m)", &w->m_fInvertThickness, L);
    value("侧墙高度(m)", &w->m_fWallHeight, L);
    value("侧墙厚度(m)", &w->m_fWallThickness, L);
    value("顶部矢高(m)", &w->m_fTopRise, L);
    value("顶拱半径(m)", &w->m_fCrownRadius, L);
    value("顶拱半中心角(度)", &w->m_fCrownHalfAngle, C);
    value("侧顶拱拱脚厚度(m)", &w->m_fSpringThickness, L);
    value("顶拱厚度(m)", &w->m_fCrownThickness, L);
    value("底拱围岩弹抗系数(MN/m3)", &w->m_fInvertResistK, K);
    value("侧墙围岩弹抗系数(MN/m3)", &w->m_fWallResistK, K);
    value("顶拱围岩弹抗系数(MN/m3)", &w->m_fCrownResistK, K);
  } else if (auto* m = dynamic_cast<lining::CLiningThreeCentreMetro*>(sec)) {
    value("底部半宽(m)", &m->m_fHalfWidth, L);
    value("底拱半径(m)", &m->m_fInvertRadius, L);
    value("底拱半中心角(度)", &m->m_fInvertHalfAngle, C);
    value("底拱厚度(m)", &m->m_fInvertThickness, L);
    value("侧墙高度(m)", &m->m_fWallHeight, L);
    value("侧墙厚度(m)", &m->m_fWallThickness, L);
    value("顶拱半径(m)", &m->m_fCrownRadius, L);
    value("顶拱半中心角(度)", &m->m_fCrownHalfAngle, C);
    value("顶拱厚度(m)", &m->m_fCrownThickness, L);
    value("底拱围岩弹抗系数(MN/m3)", &m->m_fInvertResistK, K);
    value("侧墙围岩弹抗系数(MN/m3)", &m->m_fWallResistK, K);
    value("顶拱围岩弹抗系数(MN/m3)", &m->m_fCrownResistK, K);
  } else if (auto* h = dynamic_cast<lining::CLiningHorseshoeFlat*>(sec)) {
    value("底板厚度(m)", &h->m_fFloorThickness, R);
    value("侧拱半径(m)", &h->m_fSideRadius, R);
    value("侧拱角度(度)", &h->m_fSideAngle, B);
    value("顶拱半径(m)", &h->m_fCrownRadius, R);
    value("顶拱半中心角(度)", &h->m_fCrownHalfAngle, B);
    value("侧拱拱脚厚度(m)", &h->m_fSideFootThickness, R);
    value("顶拱拱脚厚度(m)", &h->m_fCrownFootThickness, R);
    value("顶拱拱顶厚度(m)", &h->m_fCrownThickness, R);
    value("底板围岩弹抗系数(MN/m3)", &h->m_fFloorResistK, K);
    value("侧拱围岩弹抗系数(MN/m3)", &h->m_fSideResistK, K);
    value("顶拱围岩弹抗系数(MN/m3)", &h->m_fCrownResistK, K);
  } else if (auto* h = dynamic_cast<lining::CLiningHorseshoe*>(sec)) {
    value("底拱半径(m)", &h->m_fInvertRadius, R);
    value("底拱半中心角(度)", &h->m_fInvertHalfAngle, B);
    value("底拱厚度(m)", &h->m_fInvertThickness, R);
    value("侧拱半径(m)", &h->m_fSideRadius, R);
    value("侧拱角度(度)", &h->m_fSideAngle, B);
    value("侧拱厚度(m)", &h->m_fSideThickness, R);
    value("顶拱半中心角(度)", &h->m_fCrownHalfAngle, B);
    value("顶拱拱顶厚度(m)", &h->m_fCrownThickness, R);
    value("底拱围岩弹抗系数(MN/m3)", &h->m_fInvertResistK, K);
    value("侧拱围岩弹抗系数(MN/m3)", &h->m_fSideResistK, K);
    value("顶拱围岩弹抗系数(MN/m3)", &h->m_fCrownResistK, K);
  } else if (auto* o = dynamic_cast<lining::CLiningHorseshoeOpen*>(sec)) {
    sideArchRows(o->symmetric, o->sideRadius, o->sideAngle, o->crownRadius, o->crownHalfAngle, o->sideFootThickness,
                 o->crownSpringThickness, o->crownTopThickness, o->leftSupportKind, o->leftSupportK,
                 o->rightSupportKind, o->rightSupportK, o->sideK, o->crownK, o->sideKRight, o->crownKRight);
  } else if (auto* w = dynamic_cast<lining::CLiningHighWallArch*>(sec)) {
    sideArchRows(w->m_nSymmetric, w->m_fSideRadius, w->m_fSideAngle, w->m_fCrownRadius, w->m_fCrownHalfAngle,
                 w->m_fFootThickness, w->m_fSpringingThickness, w->m_fCrownThickness, w->m_nLeftSupport,
                 w->m_fLeftSupportK, w->m_nRightSupport, w->m_fRightSupportK, w->m_fSideK, w->m_fCrownK,
                 w->m_fRightSideK, w->m_fRightCrownK);
  } else if (auto* t = dynamic_cast<lining::CLiningTransition*>(sec)) {
    // The vertical-axis oval has no floor span and no floor or roof slab to
    // rest on rock; the horizontal-axis oval has no straight wall.
    choice("类型", &t->m_nVariant, 3, lining::TransitionVariantNames);
    const bool noFloor = t->m_nVariant == 1, noWall = t->m_nVariant == 2;
    if (!noFloor) value("底板半宽(m)", &t->m_fFloorHalfWidth, L);
    value("底板厚度(m)", &t->m_fFloorThickness, L);
    value("圆角半径(m)", &t->m_fFilletRadius, R);
    if (!noWall) value("侧墙高度(m)", &t->m_fWallHeight, L);
    value("侧墙厚度(m)", &t->m_fWallThickness, L);
    value("顶板厚度(m)", &t->m_fRoofThickness, L);
    if (!noFloor) value("底板围岩弹抗系数(MN/m3)", &t->m_fFloorResistK, K);
    value("圆角(下)围岩弹抗系数(MN/m3)", &t->m_fLowerFilletResistK, K);
    if (!noWall) value("侧墙围岩弹抗系数(MN/m3)", &t->m_fWallResistK, K);
    value("圆角(上)围岩弹抗系数(MN/m3)", &t->m_fUpperFilletResistK, K);
    if (!noFloor) value("顶板围岩弹抗系数(MN/m3)", &t->m_fRoofResistK, K);
  }
  if (sec) {
    value("衬砌的弹性模量(MPa)", &sec->m_fE, L, "%.1f");
    Limited(GetCell(row, 2), 0.1f, 1e10f);
  }
  SetHangNum(row);
  return 1;
}

void CLiningSectionTable::AfterDataChange(int hang, int) {
  // The type, the symmetry and the transition's variant change the rows of the
  // other grids too (load symmetry, the roof's grouting rows, the control rows).
  Notify(hang == 1 || IsLayoutRow(hang));
}

bool CLiningSectionTable::IsLayoutRow(int hang) {
  return hang == 2 && (Text(2, 1) == "结构对称" || Text(2, 1) == "类型");
}

// ---- rock pressures ------------------------------------------------------------------

int CLiningRockTable::ReSetCellData() {
  ClearEasyTable();
  if (!m_pItem) return 1;
  IniEasyTable(0, 0, kRockForm, nullptr);
  CLiningLoads& l = m_pItem->m_Loads;
  lining::CLiningSection* sec = m_pItem->GetSection();
  const bool open = sec && sec->IsOpenSection();
  // Any rock value moves the sketch's loads, and the load symmetry moves rows.
  AddReact(ETCELL_REACT_MESSAGE, lining_tables::kSketchChanged);
  AddReact(ETCELL_REACT_MESSAGE, lining_tables::kRowsChanged);
  int row = 0;
  auto value = [&](const char* caption, float* v, const char* tip = nullptr) {
    AddText(++row, 1, "%s", caption);
    CETCell* c = AddFloat(row, 2, v, "%.3f");
    if (tip) c->SetTiShi(tip);
    return c;
  };
  if (!open) {
    value("顶部围岩压力(侧)(kN/m)", &l.m_fTopSide);
    value("顶部围岩压力(中)(kN/m)", &l.m_fTopMid);
    value("侧向围岩压力(上)(kN/m)", &l.m_fSideUpper);
    value("侧向围岩压力(下)(kN/m)", &l.m_fSideLower);
    value("底部围岩压力(侧)(kN/m)", &l.m_fBottomSide);
    value("底部围岩压力(中)(kN/m)", &l.m_fBottomMid);
  } else if (l.m_bSymmetric) {
    AddText(++row, 1, "荷载对称");
    AddInt(row, 2, &l.m_bSymmetric, 2, kNoYes)->AddReact(ETCELL_REACT_MESSAGE, lining_tables::kRowsChanged);
    const char* tip = sec->IsShapeSymmetric() ? nullptr : "结构不对称荷载对称时，输入为左侧\n围岩压力，右侧按左侧插值得到。";
    value("顶部围岩压力(侧)(kN/m)", &l.m_fTopSide, tip);
    value("顶部围岩压力(中)(kN/m)", &l.m_fTopMid, tip);
    value("侧向围岩压力(上)(kN/m)", &l.m_fSideUpper, tip);
    value("侧向围岩压力(下)(kN/m)", &l.m_fSideLower, tip);
  } else {
    AddText(++row, 1, "荷载对称");
    AddInt(row, 2, &l.m_bSymmetric, 2, kNoYes);
    value("顶部围岩压力(左)(kN/m)", &l.m_fTopSide);
    value("顶部围岩压力(中)(kN/m)", &l.m_fTopMid);
    value("顶部围岩压力(右)(kN/m)", &l.m_fTopRight);
    value("侧向围岩压力(左上)(kN/m)", &l.m_fSideUpper);
    value("侧向围岩压力(左下)(kN/m)", &l.m_fSideLower);
    value("侧向围岩压力(右上)(kN/m)", &l.m_fRightUpper);
    value("侧向围岩压力(右下)(kN/m)", &l.m_fRightLower);
  }
  Limited(value("外水压力折减系数βe", &l.m_fBeta,
                " 根据《水工隧洞设计规范》(SL279-2002)表6.2.5规定取值：\n"
                " ┌────┬────────┬────────┬────────┬────────┬────────┐\n"
                " │级　别　│　　　１　　　　│　　　２　　　　│　　　３　　　　│　　　４　　　　│　　　５　　　　│\n"
                " ├────┼────────┼────────┼────────┼────────┼────────┤\n"
                " │地下水　│洞壁干燥或潮湿　│沿结构面有渗水　│大量滴水、线状　│严重滴水，沿软弱│严重股状流水，断│\n"
                " │活动状态│　　　　　　　　│或滴水　　　　　│流水或喷水　　　│结构面小量涌水　│层带大量涌水　　│\n"
                " ├────┼────────┼────────┼────────┼────────┼────────┤\n"
                " │βe值　│0.00~0.20       │0.10~0.40       │0.25~0.60       │0.40~0.80       │0.65~1.00       │\n"
                " └────┴────────┴────────┴────────┴────────┴────────┘"),
          0, 1e6f);
  Limited(value("衬砌容重(kN/m3)", &l.m_fUnitWeight), 0, 1e6f);
  if (sec && sec->HasCrownArch()) {
    value("顶拱灌浆压力Pd(kPa)", &l.m_fCrownGrout);
    Limited(value("Pd作用范围角αp(度)", &l.m_fGroutAngle), 0, 90);
  } else {
    value("顶板灌浆压力Pd(kPa)", &l.m_fCrownGrout);
    value("Pd作用起点距离Xp(m)", &l.m_fRoofGroutStart);
  }
  value("其它段的灌浆压力(kPa)", &l.m_fOtherGrout);
  SetHangNum(row);
  return 1;
}

// ---- code, water heads, loads ---------------------------------------------------------------

int CLiningCodeTable::ReSetCellData() {
  ClearEasyTable();
  if (!m_pItem) return 1;
  IniEasyTable(0, 0, kCodeForm, nullptr);
  CLiningDesignCode& code = m_pItem->m_Code;
  AddText(1, 1, "规范标准");
  // The edition changes the rows of this grid and of the reinforcement grid.
  AddInt(1, 2, &code.m_nCode, 2, kCodeNames)->AddReact(ETCELL_REACT_MESSAGE, lining_tables::kRowsChanged);
  // The bar and crack checks read the code edition from here.
  G_guifan = code.m_nCode == 1 ? 2010 : 2008;
  if (code.m_nCode == 1) {
    AddText(2, 1, "结构重要性系数γ0");
    CETCell* c = Limited(AddFloat(2, 2, &code.m_fGama0, "%.2f"), 0, 1000);
    c->SetTiShi("承载能力极限状态γ0:");
    c->SetSelectList("0.9,1.0,1.1");
  } else {
    AddText(2, 1, "承载力安全系数K");
    CETCell* c = Limited(AddFloat(2, 2, &code.m_fGama0, "%.2f"), 0, 1000);
    c->SetTiShi("承载力安全系数K取值，参考《水工混凝土结构设计规范》(SL 191-2008) p.12页：\n");
    c->SetTiShi_BMP(lining_tables::kSafetyFactorPicture);
    c->SetSelectList("1.00,1.15,1.20,1.35");
  }
  SetHangNum(2);
  return 1;
}

int CLiningWaterHeadTable::ReSetCellData() {
  ClearEasyTable();
  if (!m_pItem) return 1;
  IniEasyTable(0, 0, kCodeForm, nullptr);
  AddReact(ETCELL_REACT_MESSAGE, lining_tables::kSketchChanged);
  AddText(1, 1, "内水压力水头(m)");
  AddFloat(1, 2, &m_pItem->m_Loads.m_fInnerHead, "%.3f");
  AddText(2, 1, "外水压力水头(m)");
  AddFloat(2, 2, &m_pItem->m_Loads.m_fOuterHead, "%.3f");
  SetHangNum(2);
  return 1;
}

int CLiningLoadTable::ReSetCellData() {
  ClearEasyTable();
  if (!m_pItem) return 1;
  static const int pos[] = {0, 40, 160, 220, 300, -1};
  static const char* const titles[] = {"编号", "荷载名称", "是否计算", "分项系数"};
  IniEasyTable(0, 0, pos, titles);
  CLiningCombination& comb = m_pItem->m_Combination;
  const int rows = m_pItem->m_Seismic.m_bSeismic ? 9 : 8;
  for (int i = 0; i < rows; ++i) {
    CLiningCombinationLoad& load = comb.m_Loads[i];
    AddText(i + 1, 1, "%d", i + 1);
    AddInt(i + 1, 2, &load.m_nKind, 9, kLoadNames)->SetState(ETCELL_STATE_READONLY);
    AddCheck(i + 1, 3, &load.m_bInclude)->AddReact(ETCELL_REACT_RESETCELL);
    Limited(AddFloat(i + 1, 4, &load.m_fGamma, "%.2f"), 0, 1000);
  }
  SetHangNum(rows);
  return 1;
}

// ---- reinforcement ------------------------------------------------------------------------

void CLiningReinforcementTable::ConcreteRange(int code, int& low, int& high) {
  if (code == 0) low = 10, high = 60;
  else low = 15, high = 80;
}

int CLiningReinforcementTable::BarGradeCount(int code) { return code == 0 ? 4 : 8; }

int CLiningReinforcementTable::LiftedConcrete(int code, int concrete) {
  if (code == 1) return concrete <= 15 ? 15 : concrete;
  return concrete >= 60 ? 60 : concrete;
}

int CLiningReinforcementTable::ReSetCellData() {
  ClearEasyTable();
  if (!m_pItem) return 1;
  IniEasyTable(0, 0, kForm, nullptr);
  CLiningReinforcement& r = m_pItem->m_Reinforcement;
  const int code = m_pItem->m_Code.m_nCode;
  const bool seismic = m_pItem->m_Seismic.m_bSeismic != 0;
  int row = 0;
  // The switches and the values the crack check reads ask for every grid to
  // be rebuilt; the others tell nobody.
  auto rebuild = [](CETCell* c) {
    c->AddReact(ETCELL_REACT_MESSAGE, lining_tables::kRowsChanged);
    return c;
  };
  AddText(++row, 1, "对称配筋");
  rebuild(AddCheck(row, 2, &r.m_bSymmetric));
  // The design code's cells list the grades of the edition in force: the
  // item's code while they are made, and the process's edition after.
  struct Edition {
    int kept = G_guifan;
    explicit Edition(int e) { G_guifan = e; }
    ~Edition() { G_guifan = kept; }
  } edition(EditionOf(code));
  if (seismic) {
    AddText(++row, 1, code == 1 ? "抗震等级" : "抗震设防烈度");
    if (code == 1)
      Add_KangZhen_DengJi(row, 2, &r.m_nSeismicGrade);
    else
      Add_KangZhen_LieDu(row, 2, &r.m_nSeismicGrade);
  }
  AddText(++row, 1, "混凝土等级");
  // Moved after the cell is made, as the code's range asks; the cell shows
  // the class it is bound to.
  rebuild(Add_HunNingTu_JieBie(row, 2, &r.m_nConcrete));
  r.m_nConcrete = LiftedConcrete(code, r.m_nConcrete);
  AddText(++row, 1, "纵筋级别");
  rebuild(Add_ZongJin_JiBie(row, 2, &r.m_nBarGrade, 0, 0));
  AddText(++row, 1, "拉结筋计算");
  rebuild(AddCheck(row, 2, &r.m_bTieBars));
  // Cells a switch leaves unused keep showing their values, greyed and fixed.
  auto switchedOff = [](bool off, CETCell* c) {
    if (off) c->SetState(ETCELL_STATE_DISABLE);
    return c;
  };
  AddText(++row, 1, " ├拉结筋级别");
  switchedOff(!r.m_bTieBars, Add_GuJin_JieBie(row, 2, &r.m_nTieGrade));
  AddText(++row, 1, " └拉结筋间距(mm)");
  switchedOff(!r.m_bTieBars, Limited(AddFloat(row, 2, &r.m_fTieSpacing, "%.f"), 5, 1e6f))
      ->SetTiShi(" 拉结筋间距s值仅影响计算所得Av值，\n Av/s值不变。");
  AddText(++row, 1, "as(mm)");
  Limited(AddFloat(row, 2, &r.m_fAs, "%.f"), 5, 200)->SetTiShi("钢筋合力点至截面边缘的距离(mm)。");
  AddText(++row, 1, "配筋调整系数");
  CETCell* adjust = Limited(AddFloat(row, 2, &r.m_fAdjust, "%.2f"), 0.1f, 1000);
  adjust->SetSelectList("0.5, 0.6, 0.8, 0.9, 1.0, 1.1, 1.2, 1.3, 1.4, 1.5, 1.6, 1.7, 1.8, 1.9, 2.0, 2.5");
  adjust->SetTiShi("配筋调整系数:\n选筋面积=计算配筋面积*调整系数。");
  if (!seismic) {
    const bool crack = r.m_bCrack != 0;
    AddText(++row, 1, "裂缝计算");
    rebuild(AddCheck(row, 2, &r.m_bCrack));
    AddText(++row, 1, " ├最大裂缝宽度允许值(mm)");
    switchedOff(!crack, rebuild(Limited(AddFloat(row, 2, &r.m_fCrackLimit, "%.2f"), 0.01f, 1000)))
        ->SetSelectList("  0.40,  0.30,  0.25,  0.15");
    AddText(++row, 1, " ├砼保护层厚度c(mm)");
    switchedOff(!crack, Limited(AddFloat(row, 2, &r.m_fCover, "%.f"), 5, 200));
    AddText(++row, 1, r.m_bSymmetric ? " └单侧拟采用纵筋直径(mm)" : " ├内侧拟采用纵筋直径(mm)");
    switchedOff(!crack, rebuild(Limited(AddInt(row, 2, &r.m_nInnerDia), 8, 50)));
    if (!r.m_bSymmetric) {
      AddText(++row, 1, " └外侧拟采用纵筋直径(mm)");
      switchedOff(!crack, rebuild(Limited(AddInt(row, 2, &r.m_nOuterDia), 8, 50)));
    }
  }
  SetHangNum(row);
  return 1;
}

void CLiningReinforcementTable::AfterDataChange(int, int) {}

// ---- seismic ---------------------------------------------------------------------------------

int CLiningSeismicTable::ReSetCellData() {
  ClearEasyTable();
  if (!m_pItem) return 1;
  IniEasyTable(0, 0, kForm, nullptr);
  CLiningSeismic& s = m_pItem->m_Seismic;
  // The sketch follows every seismic value; the other pages show the switch
  // when they are next shown.
  AddReact(ETCELL_REACT_MESSAGE, lining_tables::kSketchChanged);
  AddText(1, 1, "是否考虑地震");
  AddCheck(1, 2, &s.m_bSeismic)->AddReact(ETCELL_REACT_RESETCELL);
  int row = 1;
  if (s.m_bSeismic) {
    AddText(++row, 1, "衬砌截面等效半径r0(m)");
    AddFloat(row, 2, &s.m_fR0, "%.3f");
    AddText(++row, 1, "地震水平向加速度系数ah(g)");
    Limited(AddFloat(row, 2, &s.m_fAh, "%.2f"), 0, 100000)
        ->SetTiShi(" ┌──────┬─────┬────┬──┐\n"
                   " │基本烈度(度)│　　７　　│　 ８　 │ ９ │\n"
                   " ├──────┼─────┼────┼──┤\n"
                   " │ah(g)　　　 │0.1(0.15) │0.2(0.3)│0.4 │\n"
                   " └──────┴─────┴────┴──┘");
    AddText(++row, 1, "场地特征周期Tg(s)");
    Limited(AddFloat(row, 2, &s.m_fTg, "%.2f"), 0, 100000)
        ->SetTiShi(" ┌────┬───┬───┬───┬───┐\n"
                   " │场地类别│　Ⅰ　│　Ⅱ　│　Ⅲ　│　Ⅳ　│\n"
                   " ├────┼───┼───┼───┼───┤\n"
                   " │Tg(s)　 │0.20　│0.30　│0.40　│0.65　│\n"
                   " └────┴───┴───┴───┴───┘");
    AddText(++row, 1, "围岩压缩波速标准值vp(m/s)");
    Limited(AddFloat(row, 2, &s.m_fVp, "%.2f"), 0.01f, 100000);
    AddText(++row, 1, "围岩剪切波速标准值vs(m/s)");
    Limited(AddFloat(row, 2, &s.m_fVs, "%.2f"), 0.01f, 100000);
  }
  SetHangNum(row);
  return 1;
}

// ---- control -----------------------------------------------------------------------------------

int CLiningControlTable::ReSetCellData() {
  ClearEasyTable();
  if (!m_pItem) return 1;
  IniEasyTable(0, 0, kForm, nullptr);
  CLiningItem& it = *m_pItem;
  AddText(1, 1, "计算分段数");
  Limited(AddInt(1, 2, &it.m_nSegments), 2, float(CLiningItem::kMaxSegments))
      ->SetTiShi("计算时划分的单元数量，该参数影响计算的精度。一般先取\n10~20之间的一个数计算,查看计算结果的合理性，结果不满\n"
                 "意可考虑增加该值重新计算。");
  int row = 1;
  if (lining::CLiningSection* sec = it.GetSection()) {
    AddText(++row, 1, "计算迭代次数");
    Limited(AddInt(row, 2, &sec->m_nIterMax), 1, 1e6f)
        ->SetTiShi("指程序计算时迭代次数的上限值，一般情况下,\n只需迭代5-10次即可满足计算要求");
    AddText(++row, 1, "抗力验证要求");
    AddInt(row, 2, &sec->m_nCheckLevel, 2, kLowHigh)
        ->SetTiShi("该参数影响抗力验证，选择‘高’时验证较多的点数，\n选择‘低’时验证较少的点数\n");
  }
  AddText(++row, 1, "输出中间计算结果");
  AddInt(row, 2, &it.m_bIntermediate, 2, kNoYes)->SetTiShi("即是否输出抗力验证的过程。");
  SetHangNum(row);
  return 1;
}

// ---- drawing scales ------------------------------------------------------------------------------

int CLiningScaleTable::ReSetCellData() {
  ClearEasyTable();
  lining::CLiningSection* sec = m_pItem ? m_pItem->GetSection() : nullptr;
  if (!sec) return 1;
  IniEasyTable(0, 0, kForm, nullptr);
  AddReact(ETCELL_REACT_MESSAGE, lining_tables::kSketchChanged);
  struct Row {
    const char* caption;
    float* value;
    const char* tip;
  } const rows[] = {
      {"山岩压力绘图比例", &sec->m_fLoadScale, "该参数只影响简图中的山岩压力的绘制."},
      {"轴向力N绘图比例", &sec->m_fDiagScale[0], "该参数只影响计算结果图形输出中轴向力的绘制."},
      {"剪力Q绘图比例", &sec->m_fDiagScale[1], "该参数只影响计算结果图形输出中剪力的绘制."},
      {"弯矩M绘图比例", &sec->m_fDiagScale[2], "该参数只影响计算结果图形输出中弯矩的绘制."},
      {"切向位移U绘图比例", &sec->m_fDiagScale[3], "该参数只影响计算结果图形输出中轴向位移的绘制."},
      {"法向位移V绘图比例", &sec->m_fDiagScale[4], "该参数影响计算结果图形输出中法向位移和变形图的绘制."},
      {"转角W绘图比例", &sec->m_fDiagScale[5], "该参数只影响计算结果图形输出中转角位移的绘制."},
      {"围岩抗力绘图比例", &sec->m_fDiagScale[6], "该参数只影响计算结果图形输出中围岩抗力的绘制."}};
  int row = 0;
  for (const Row& r : rows) {
    AddText(++row, 1, "%s", r.caption);
    Limited(AddFloat(row, 2, r.value, "%.3f"), 0.001f, 1000)->SetTiShi(r.tip);
  }
  SetHangNum(row);
  return 1;
}
