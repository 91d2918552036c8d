/*
 * Turns the girder data records into the head and the tables of the calculation book.
 * WriteBeamBookHead writes straight to the CRTF stream, while the other public functions each
 * build a CRtfTable and return it, leaving its insertion to the caller. The small helpers in the
 * unnamed namespace turn numbers and integer codes into cell text, so the two families of tables
 * word the same choice alike. Where a function takes a mode, the mode picks the rows or the
 * widths. The data are only read; the one shared state touched is the global G_guifan, which
 * BarGrade changes and puts back.
 */
#include "calc/beam_book_tables.h"

#include <algorithm>
#include <cstdio>
#include <ctime>

#include "codebook/material.h"
#include "drawkit3d/globals.h"
#include "mfc/clock.h"

namespace {

// The format must consume exactly one double, so callers pass whole numbers through "%.0f" or
// "%.f", not "%d". Text beyond 63 bytes is cut by snprintf.
CString Fmt(const char* fmt, double v) {
  char buf[64];
  std::snprintf(buf, sizeof buf, fmt, v);
  return buf;
}

// Only 1 counts as yes; any other value, 2 or -1 included, prints 否.
const char* YesNo(int on) { return on == 1 ? "是" : "否"; }

// A code outside 0 to 2 takes the first name, which keeps the array index in range.
const char* Support(int code) { return kBeamSupportNames[code >= 0 && code <= 2 ? code : 0]; }

const char* Code(int codeKind) { return kBeamCodeNames[codeKind == 1 ? 1 : 0]; }

// The same importanceFactor value is printed under either label, so label and codeKind must come
// from the same item.
const char* FactorName(int codeKind) { return codeKind == 1 ? "结构重要性系数γ`0~" : "承载力安全系数K"; }

// Widths from the grid's column borders.
void Widths(CRtfTable& t, std::initializer_list<float> borders) {
  float last = 0;
  bool first = true;
  for (float b : borders) {
    // The first border only sets the starting edge. Borders 0, 95, 155 give the widths 95 and 60,
    // one fewer than the borders, so a table of n columns needs n + 1 borders.
    if (!first) t.widths.push_back(b - last);
    last = b, first = false;
  }
}

// The bar grade's name under the code the item names.
CString BarGrade(int grade, int codeKind) {
  // The grade lookup has no parameter for the code, so the global is switched around the call and
  // restored straight after it. An early return between the two would leave the rest of the
  // program on the wrong code.
  const int saved = G_guifan;
  G_guifan = codeKind == 1 ? 2010 : 2008;
  CString name = GetGradeFromString_GJ(grade);
  G_guifan = saved;
  // A grade without a name is printed as its number, so the cell is not left blank.
  if (name.IsEmpty()) name = Fmt("%.0f", grade);
  return name;
}

}  // namespace

void WriteBeamBookHead(CRTF& rtf, const char* method) {
  static const char* const kDays[7] = {"日", "一", "二", "三", "四", "五", "六"};
  const std::tm now = mfc::LocalNow();
  char when[64];
  // The format ends in the word for weekday, and the day's character from kDays follows it in the
  // next line. tm_wday counts from Sunday as 0, hence the order of that array.
  std::strftime(when, sizeof when, "%Y-%m-%d %H:%M:%S  星期", &now);
  rtf.InsertText("\n**********************************************************************\n");
  rtf.InsertText("弹性地基梁计算书\n");
  rtf.InsertText("计算方法：%s\n", method);
  rtf.InsertText("计算时间：%s%s\n", when, kDays[now.tm_wday >= 0 && now.tm_wday < 7 ? now.tm_wday : 0]);
  rtf.InsertText("**********************************************************************\n");
}

CRtfTable ReinforceChoiceRtfTable(const CBeamBaseData& b) {
  CRtfTable t;
  Widths(t, {0, 107, 214});
  t.rows.push_back({"是否配筋", YesNo(b.reinforce)});
  t.rows.push_back({"选用混凝土规范", Code(b.codeKind)});
  t.rows.push_back({FactorName(b.codeKind), Fmt("%.2f", b.importanceFactor)});
  t.rows.push_back({"是否考虑自重", YesNo(b.selfWeight)});
  t.rows.push_back({"最小单元长度(m)", Fmt("%.3f", b.minElementLength)});
  t.rows.push_back({"简图间距放大系数", Fmt("%.1f", b.spacingFactor)});
  return t;
}

CRtfTable ReinforceRtfTable(const CBeamReinforceData& r, const CBeamBaseData& b, int mode) {
  CRtfTable t;
  if (mode == 1) Widths(t, {0, 95, 155});
  else Widths(t, {0, 130, 240});
  t.rows.push_back({"配筋方式", r.arrangement == 0 ? "单筋" : "双筋"});
  // Mode 3 leaves the concrete grade out, so that table has seven rows instead of eight.
  if (mode != 3) t.rows.push_back({"混凝土等级", GetGradeFromString_HNT(r.concreteGrade)});
  t.rows.push_back({"纵筋级别", BarGrade(r.mainBarGrade, b.codeKind)});
  t.rows.push_back({"箍筋计算", YesNo(r.stirrups)});
  t.rows.push_back({" ├箍筋级别", BarGrade(r.stirrupGrade, b.codeKind)});
  t.rows.push_back({" └箍筋间距(mm)", Fmt("%.f", r.stirrupSpacing)});
  t.rows.push_back({"as(mm)", Fmt("%.f", r.cover)});
  t.rows.push_back({"配筋调整系数", Fmt("%.2f", r.adjustFactor)});
  return t;
}

CRtfTable FullLoadRtfTable(const CBeamBaseData& b) {
  CRtfTable t;
  Widths(t, {0, 140, 190, 290, 340});
  t.rows.push_back({"满布恒载标准值(kN/m)", Fmt("%.2f", b.fullDeadLoad), "恒载分项系数", Fmt("%.2f", b.deadFactor)});
  t.rows.push_back({"满布活载标准值(kN/m)", Fmt("%.2f", b.fullLiveLoad), "活载分项系数", Fmt("%.2f", b.liveFactor)});
  return t;
}

CRtfTable WinklerLoadRtfTable(const CBeamSpan& span) {
  CRtfTable t;
  Widths(t, {0, 30, 80, 140, 190, 240, 290, 340});
  t.headerRows = 1;
  t.rows.push_back({"编号", "类型", "荷载形式", "P1", "P2", "X1(m)", "X2(m)"});
  for (size_t i = 0; i < span.loads.size(); ++i) {
    // The list holds pointers and each one is dereferenced here, so no entry may be null.
    const CBeamLoad& l = *span.loads[i];
    // Every kind but 1 is a point load, which has one value and one position; its P2 and X2 cells
    // show "---" whatever the record holds.
    const bool point = l.kind != 1;
    t.rows.push_back({Fmt("  %.0f", static_cast<double>(i + 1)), kBeamLoadClassNames[l.loadClass == 1 ? 1 : 0],
                      point ? "集中荷载" : "分布荷载", Fmt("%.2f", l.P1), point ? CString("---") : Fmt("%.2f", l.P2),
                      Fmt("%.3f", l.X1), point ? CString("---") : Fmt("%.3f", l.X2)});
  }
  return t;
}

CRtfTable SupportRtfTable(const CBeamInteractItem& item, int mode) {
  CRtfTable t;
  const CBeamInteractBaseData& b = item.base;
  switch (mode) {
    case 1:
      Widths(t, {0, 60, 120});
      t.rows.push_back({"左端支撑", Support(item.leftSupport)});
      break;
    case 2:
      Widths(t, {0, 60, 120});
      t.rows.push_back({"右端支撑", Support(item.rightSupport)});
      break;
    case 3:
      Widths(t, {0, 60, 140});
      t.rows.push_back({"地基模型", kInteractModelNames[item.model >= 0 && item.model < 4 ? item.model : 0]});
      break;
    case 4:
      Widths(t, {0, 60, 100, 185, 256});
      t.rows.push_back({"土层数", Fmt("%.0f", b.layerCount), "压缩层深度(m)", Fmt("%.3f", b.compressionDepth)});
      break;
    default:
      t.rows.push_back({"总跨数"});
      break;
  }
  return t;
}

CRtfTable InteractSpanRtfTable(const CBeamInteractItem& item) {
  CRtfTable t;
  Widths(t, {0, 60, 120, 200, 280});
  t.headerRows = 1;
  t.rows.push_back({" 跨号 ", "梁跨长\n(m)", "梁截面", "支撑类型"});
  for (size_t i = 0; i < item.spans.size(); ++i) {
    const CBeamSpanEx& s = item.spans[i];
    const int type = s.section.m_nType >= 0 && s.section.m_nType < 8 ? s.section.m_nType : 0;
    // The last span ends at the girder's right end, so its support comes from the item, not from
    // the span. With three spans, the first two use their own rightSupport and the third uses
    // item.rightSupport.
    const int right = i + 1 == item.spans.size() ? item.rightSupport : s.rightSupport;
    t.rows.push_back({Fmt("  %.0f", static_cast<double>(i + 1)), Fmt("%.3f", s.length), G_strSectionTypeName[type],
                      Support(right)});
  }
  return t;
}

CRtfTable SoilLayerRtfTable(const CBeamInteractItem& item) {
  CRtfTable t;
  Widths(t, {0, 60, 140, 240, 325});
  t.headerRows = 1;
  const CBeamInteractBaseData& b = item.base;
  // Model 2 lists one row per soil layer; the other models describe the ground by a single row.
  if (item.model == 2) {
    t.rows.push_back({"层号", "土类名称", "土层厚\n(m)", "地基压缩模量\nEs(MPa)"});
    // The clamp keeps k inside the layer arrays; a count of zero or less leaves just the heading
    // row.
    for (int k = 0; k < std::clamp(b.layerCount, 0, kBeamMaxLayers); ++k) {
      const int kind = b.layerSoilKind[k] >= 0 && b.layerSoilKind[k] < 17 ? b.layerSoilKind[k] : 0;
      t.rows.push_back({Fmt("  %.0f", k + 1), kSoilKindNames[kind], Fmt("%.3f", b.layerThickness[k]),
                        Fmt("%.1f", b.layerEs[k])});
    }
  } else {
    t.rows.push_back({"层号", "基床系数K\n(kN/m^3~)", "地基变形模量\nE0(MPa)", "地基泊松比\nu0"});
    // The grid disables what the model does not use; the book shows it as "---".
    const bool winkler = item.model == 0;
    t.rows.push_back({"  1", winkler ? Fmt("%.1f", b.bedCoefficient) : CString("---"),
                      winkler ? CString("---") : Fmt("%.1f", b.foundationModulus),
                      winkler ? CString("---") : Fmt("%.2f", b.foundationPoisson)});
  }
  return t;
}

CRtfTable SelfWeightRtfTable(const CBeamInteractItem& item) {
  CRtfTable t;
  Widths(t, {0, 80, 160});
  t.rows.push_back({"考虑梁自重", YesNo(item.base.selfWeight)});
  return t;
}

CRtfTable InteractParamRtfTable(const CBeamInteractItem& item, int mode) {
  CRtfTable t;
  Widths(t, {0, 125, 240});
  const CBeamInteractBaseData& b = item.base;
  const bool other = b.userMaterial == 1;
  if (mode == 1) {
    t.rows.push_back({"梁材料", other ? "其它" : "钢筋混凝土"});
    t.rows.push_back({"选用混凝土规范", other ? CString("---") : CString(Code(b.codeKind))});
    t.rows.push_back({"混凝土等级", other ? CString("---") : GetGradeFromString_HNT(item.reinforce.concreteGrade)});
    // Of reinforced concrete the calculation takes the grade's modulus and
    // Poisson's ratio: the book states them.
    Con_Prop c{};
    // For another material the lookup is skipped by the short circuit. If the lookup fails, grade
    // is false and both cells show "---" instead of the zeros in c.
    const bool grade = !other && get_rc_property(item.reinforce.concreteGrade, &c);
    // The grade's Ec is divided by 1e4 to suit the heading, so 30000 prints as 3.00. The user's
    // beamModulus is printed as entered, already in that unit.
    t.rows.push_back({"梁弹性模量E(10^4~MPa)", other   ? Fmt("%.1f", b.beamModulus)
                                                : grade ? Fmt("%.2f", c.Ec / 1e4)
                                                        : CString("---")});
    t.rows.push_back({"梁泊松比u", other ? Fmt("%.1f", b.beamPoisson) : grade ? Fmt("%.2f", c.nu) : CString("---")});
    t.rows.push_back({"梁容重(kN/m^3~)", Fmt("%.2f", b.beamUnitWeight)});
    t.rows.push_back({"最小单元长度(m)", Fmt("%.3f", b.minElementLength)});
    t.rows.push_back({"简图间距放大系数", Fmt("%.1f", b.spacingFactor)});
  } else {
    // A beam of another material is shown as not reinforced, even if the reinforce flag is still
    // set.
    t.rows.push_back({"是否配筋", YesNo(other ? 0 : b.reinforce)});
    t.rows.push_back({FactorName(b.codeKind), Fmt("%.2f", b.importanceFactor)});
    // These two factors appear only when codeKind is not 1, so the number of rows depends on the
    // chosen code.
    if (b.codeKind != 1) {
      t.rows.push_back({"设计状况系数ψ", Fmt("%.2f", b.designSituationFactor)});
      t.rows.push_back({"结构系数γ`d~", Fmt("%.2f", b.structuralFactor)});
    }
  }
  return t;
}
