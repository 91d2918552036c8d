// The calculation book of one rectangular slab. The brief and the detailed
// form share one writer; the detailed form differs in its conditions and in
// the worked deflection of two-way slabs.
#include "calcore/slab_book.h"

#include <cmath>
#include <cstring>

#include "calcore/CrossRecords.h"
#include "calcore/JuXingBanData.h"
#include "calcore/JuXingBanJiSuan.h"
#include "calcore/JuXingBanResult.h"
#include "calcore/LiangJM.h"
#include "calcore/NaoDu.h"
#include "codebook/material.h"
#include "drawkit3d/globals.h"
#include "drawkit3d/rtf.h"

// The report writer's warning colour: switched on by the control byte and
// "06", back to normal by "00".
#define WARN \
  "\x01"     \
  "06"
// The two halves of each colour code are separate literals on purpose: written as one, the
// hexadecimal escape would also take in the digits after it and give a different byte.
#define NORMAL \
  "\x01"       \
  "00"

namespace {

const char kOverReinforced[] = WARN "!!超筋!!" NORMAL;
// WriteBook compares the bar texts with this marker and with kNoBars byte for byte, control bytes
// included. A text that equals neither is taken for real bars and gets its actual area appended.
const char kSelectionFailed[] = WARN "选筋失败" NORMAL;
const char kNoBars[] = "--------";
const char kNotComputed[] = "挠度未计算";

// A style stays in force until the next SetCurTextStyle, so a writer that switches colour has to
// come back to BodyStyle before it hands over to the next line.
void TitleStyle(CRTF* rtf) { rtf->SetCurTextStyle(0, 21, 1, 1, 0, 0); }
void BodyStyle(CRTF* rtf) { rtf->SetCurTextStyle(0, 21, 1, 0, 0, 0); }

// A verdict word in its colour, the body style restored after it.
void Verdict(CRTF* rtf, bool pass, const char* tail = "\n") {
  // Style colour 2 marks a pass and 6 a failure, the same 06 that WARN switches on inside a
  // string. The tail is printed after the body style is back, so it never takes the verdict's
  // colour.
  rtf->SetCurTextStyle(0, 21, pass ? 2 : 6, 0, 0, 0);
  rtf->InsertText("%s", pass ? "满足" : "不满足");
  BodyStyle(rtf);
  rtf->InsertText("%s", tail);
}

// Code 0 is the free edge, and the rest of the book tests it as a plain zero. A code outside 0 to
// 2 is printed as unknown rather than refused.
const char* SupportName(int code) {
  switch (code) {
    case 0: return "自由";
    case 1: return "简支";
    case 2: return "固定";
    default: return "未知";
  }
}

// Maps the hydraulic structure grade to the K printed in the conditions: grade 3 gives 1.20, grade
// 4 gives 1.15. A grade outside 1 to 5 gives 0, which shows in the book as K=0.00.
float SafetyFactor(int grade) {
  if (grade == 1) return 1.35f;
  if (grade == 2 || grade == 3) return 1.20f;
  if (grade == 4 || grade == 5) return 1.15f;
  return 0.0f;
}

// One of the eighteen reinforced places: required area, bar text, actual area.
struct Place {
  // Required area in mm² per metre of width. A negative value is no area but the mark of an
  // over-reinforced section, and WriteBook prints the warning text for it.
  float area;
  // Borrowed from the result's own text buffers, so a Place must not outlive the result it was
  // filled from.
  const char* bars;
  float actual;
  const char* label;  // of its warning entry
  CString areaText, actualText;
};

// The check line of a computed deflection. A deflection that was not
// computed (or cannot be judged: no bars, no limit) never reads as a pass.
// A one-way strip names the cantilever limit where the verdict took it: the
// slab as the one-way test sees it, which may have freed its side supports.
void DeflectionCheck(CJuXingBanJiSuan& js, CRTF* rtf, const char* indent, bool oneWay) {
  const CJuXingBanResult& r = *js.m_pResult;
  float limit = 0;
  int cantilever = 0;
  // The verdict is negative when there is nothing to judge, 1 for a pass and another value for a
  // failure. The call also fills limit and cantilever, so both are read only after it.
  const int verdict = js.DeflectionVerdict(limit, cantilever);
  const bool cantileverNote = oneWay && cantilever;
  if (verdict < 0) {
    rtf->InsertText("%s挠度验算: ", indent);
    rtf->SetCurTextStyle(0, 21, 6, 0, 0, 0);
    rtf->InsertText("%s", kNotComputed);
    BodyStyle(rtf);
    rtf->InsertText("\n");
    return;
  }
  // The newline belongs to the tail because Verdict prints the tail last; the cantilever note thus
  // lands on the same line, behind the verdict word.
  const char* tail = cantileverNote ? "(按悬臂[f]=2L/C)\n" : "\n";
  if (verdict == 1)
    rtf->InsertText("%s挠度验算: %.2f<f`max~=%.2fmm,", indent, r.m_fDeflection, limit);
  else
    rtf->InsertText("%s挠度验算: %.2f>f`max~=%.2fmm,", indent, r.m_fDeflection, limit);
  Verdict(rtf, verdict == 1, tail);
}

// Prints a stiffness as a mantissa with a power of ten, or as a whole number when power is 0. With
// power 12, 3.2e12 reads 3.200×10^12; with power 0, a zero stiffness reads 0.
void ValueLine(CRTF* rtf, float value, int power) {
  if (power > 0)
    rtf->InsertText("=%.3f×10^%d~N·mm^2~;\n", value / std::pow(10.0f, float(power)), power);
  else
    rtf->InsertText("=%.0fN·mm^2~;\n", value);
}

// The power of ten of the stiffness lines, chosen from Bs.
int PowerOf(float Bs) {
  // Searches downward from 14 and takes the first power that leaves a mantissa above 1, so 9.9e11
  // gives 11. At 1e8 or below no power fits, and the 0 returned makes ValueLine print the plain
  // number.
  for (int k = 14; k >= 8; --k)
    if (Bs / std::pow(10.0f, float(k)) > 1) return k;
  return 0;
}

// Writes the conditions, then the results, the service checks and the drawings, in the order of
// the page. It returns 0 right after the conditions when the slab holds no valid calculation, and
// 1 when the book is complete. Both numbering counters rise as headings are written, so a part
// that is left out leaves no gap in the numbers.
int WriteBook(CJuXingBanJiSuan& js, CRTF* rtf, bool detail) {
  CJuXingBanData& d = *js.m_pData;
  CJuXingBanResult& r = *js.m_pResult;
  const CJssFrameWriters& fw = JssFrameWriters();

  // Header and form title.
  CString title = d.m_strName;
  // The frame writers are optional hooks: one that is not set is skipped and the book goes on
  // without that piece.
  if (fw.name) fw.name(rtf, title);
  if (fw.project) fw.project(rtf);
  if (fw.codes) fw.codes(rtf, 1);
  if (fw.divider) fw.divider(rtf);
  const bool plastic = d.m_nCalMethod == 1;
  TitleStyle(rtf);
  rtf->InsertText("按%s计算: \n", plastic ? "塑性板" : "弹性板");
  rtf->SetCurTextStyle(0, 24, 1, 1, 0, 0);
  TitleStyle(rtf);
  int section = 0;
  rtf->InsertText("%d 计算条件\n", ++section);
  BodyStyle(rtf);

  // Section 1, conditions.
  if (G_guifan == 2008)
    rtf->InsertText(
        detail ? "       水工建筑物级别: %d级（安全系数K=%.2f）\n" : "\t水工建筑物级别: %d级（安全系数K=%.2f）\n",
        d.m_nHydroGrade, SafetyFactor(d.m_nHydroGrade));
  // These spans are not printed. They decide further down which span stands in the deflection
  // formula, and the detailed form first replaces them by the computing lengths, turned from mm to
  // m.
  float lx = d.m_fLx, ly = d.m_fLy;
  if (detail) {
    d.GetComputeLength(lx, ly);
    lx /= 1000, ly /= 1000;
    rtf->InsertText("       计算跨度: L`x~=%.3fm\n", d.m_fAxisLx);
    rtf->InsertText("                 L`y~=%.3fm\n", d.m_fAxisLy);
    rtf->InsertText("\t板厚h=%.0fmm\n", d.m_fThick);
  } else {
    rtf->InsertText("\t计算板长=%.3fm ；计算板宽=%.3fm ；板厚=%.0fmm\n", d.m_fLx, d.m_fLy, d.m_fThick);
  }
  // Design value of the slab's own weight in kN/m²; the 1000 turns the thickness from mm to m. A
  // 100 mm slab at 25 kN/m³ with factor 1.2 gives 1.2*100*25/1000 = 3.00.
  const float g = d.m_fGammaG * d.m_fThick * d.m_fUnitWeight / 1000;
  if (d.m_bSelfWeight)
    rtf->InsertText("\t板容重=%.2fkN/m^3~ ；板自重荷载设计值=%.2fkN/m^2~\n", d.m_fUnitWeight, g);
  else
    rtf->InsertText("\t板容重=%.2fkN/m^3~ ；不考虑板自重荷载\n", d.m_fUnitWeight);
  rtf->InsertText("       恒载分项系数=%.2f ； 活载分项系数=%.2f\n", d.m_fGammaG, d.m_fGammaQ);
  rtf->InsertText("       荷载设计值(不包括自重荷载):\n");
  // The loads below are printed as design values, so case 0 has to be selected before they are
  // read.
  d.SetLoadCase(0);
  // With self-weight switched on the uniform load already contains g, which is taken off again
  // because the heading excludes it: a total of 8.00 with g of 3.00 prints 5.00. The test looks at
  // the total, so a slab that carries only its own weight still gets this line.
  if (std::fabs(d.m_fUniformLoad) > 0.00001f)
    rtf->InsertText(detail ? "          均布荷载q=%.2fkN/m^2~ \n" : "          均布荷载=%.2fkN/m^2~ \n",
                    d.m_bSelfWeight ? d.m_fUniformLoad - g : d.m_fUniformLoad);
  if (std::fabs(d.m_fLocalLoad) > 0.0001f)
    rtf->InsertText("          局部荷载:  ax=%.2f   ay=%.2f  q=%.2fkN/m^2~ \n", d.m_fLocalLoadAx, d.m_fLocalLoadAy,
                    d.m_fLocalLoad);
  if (std::fabs(d.m_fTriangleLoad) > 0.00001f)
    rtf->InsertText("          三角形荷载=%.2fkN/m^2~ \n", d.m_fTriangleLoad);
  // A concentrated load is a force.
  if (std::fabs(d.m_fPointLoad) > 0.000001f) rtf->InsertText("          集中荷载=%.2fkN \n", d.m_fPointLoad);
  d.SetLoadCase(0);

  Con_Prop con;
  get_rc_property(d.m_nConcreteGrade, &con);
  Rein_Prop top, bottom;
  get_rein_property(d.m_nSupportSteelGrade, &top);
  get_rein_property(d.m_nBottomSteelGrade, &bottom);
  if (detail) {
    rtf->InsertText("\t砼强度等级: %s, f`c~=%.2f N/mm^2~, E`c~=%.2f×10^4~ N/mm^2~\n",
                    GetGradeFromString_HNT(d.m_nConcreteGrade).GetString(), d.GetConcreteFc(), con.Ec / 1e4f);
    rtf->InsertText("       支座纵筋级别: %s, f`y~=%.2f N/mm^2~, E`s~=%.2f×10^5~ N/mm^2\n",
                    GetGradeFromString_GJ(d.m_nSupportSteelGrade).GetString(), d.GetSteelFy(), top.Es / 1e5f);
    rtf->InsertText("       板底纵筋级别: %s, f`y~=%.2f N/mm^2~, E`s~=%.2f×10^5~ N/mm^2\n",
                    GetGradeFromString_GJ(d.m_nBottomSteelGrade).GetString(), d.GetSteel_BottomFy(), bottom.Es / 1e5f);
  } else {
    rtf->InsertText("\t砼强度等级: %s, f`c~=%.2f N/mm^2\n", GetGradeFromString_HNT(d.m_nConcreteGrade).GetString(),
                    d.GetConcreteFc());
    rtf->InsertText("       支座纵筋级别: %s, f`y~=%.2f N/mm^2\n",
                    GetGradeFromString_GJ(d.m_nSupportSteelGrade).GetString(), d.GetSteelFy());
    rtf->InsertText("       板底纵筋级别: %s, f`y~=%.2f N/mm^2\n",
                    GetGradeFromString_GJ(d.m_nBottomSteelGrade).GetString(), d.GetSteel_BottomFy());
  }
  rtf->InsertText("\t混凝土保护层=%.0fmm,", d.m_fCoverBottom);
  rtf->InsertText(" 配筋计算as=%.0fmm,", d.m_fAsBottom);
  if (d.m_nCalMethod)
    rtf->InsertText("\t系数β=%.2f\n", d.m_fBeta);
  else
    rtf->InsertText(" 泊松比=%.2f\n", d.m_fPoisson);
  // Edges are indexed 0 bottom, 1 right, 2 top, 3 left, and the result arrays by edge follow the
  // same order. The line below prints top, bottom, left, right, hence the indices 2, 0, 3, 1.
  const int* e = d.m_nEdgeSupport;
  rtf->InsertText("\t支撑条件=\n");
  rtf->InsertText("          四边\t上:%s\t下:%s\t左:%s\t右:%s\n", SupportName(e[2]), SupportName(e[0]),
                  SupportName(e[3]), SupportName(e[1]));
  if (d.m_nCalMethod == 0) {
    // Corners run counter-clockwise from the lower left: 0 lower left, 1 lower right, 2 upper
    // right, 3 upper left.
    const int* c = d.m_nCornerColumn;
    auto has = [](int v) { return v ? "有" : "无"; };
    rtf->InsertText("          角柱\t左下:%s\t右下:%s\t右上:%s\t左上:%s\n", has(c[0]), has(c[1]), has(c[2]), has(c[3]));
  }
  // Without a valid calculation the result fields mean nothing, so the book ends here with its
  // conditions already written.
  if (r.m_bCalcOK == 0) return 0;

  // The texts of the eighteen reinforced places.
  Place places[18] = {
      {r.m_fAsX[1], r.m_strBarX, r.m_fAsSelX, "跨中水平配筋率偏大", {}, {}},
      {r.m_fAsY[1], r.m_strBarY, r.m_fAsSelY, "跨中竖向配筋率偏大", {}, {}},
  };
  // Places 2 to 5 are the supports of edges 0 to 3, behind the two mid-span places 0 and 1. The
  // printing code below counts on this layout.
  for (int i = 0; i < 4; ++i)
    places[2 + i] = {r.m_fAsSupport[i][0], r.m_strBarSupport[i], r.m_fAsSelSupport[i], "支座配筋率偏大", {}, {}};
  // Places 6 to 17 hold three per edge, for the start, middle and end of the strip along a free
  // edge. The middle of the top edge, edge 2, is place 6 + 3*2 + 1 = 13.
  for (int i = 0; i < 4; ++i) {
    places[6 + 3 * i] = {r.m_fAsFreeStart[i], r.m_strBarFreeStart[i], r.m_fAsSelFreeStart[i], "板边配筋率偏大", {}, {}};
    places[7 + 3 * i] = {r.m_fAsFreeMid[i], r.m_strBarFreeMid[i], r.m_fAsSelFreeMid[i], "板边配筋率偏大", {}, {}};
    places[8 + 3 * i] = {r.m_fAsFreeEnd[i], r.m_strBarFreeEnd[i], r.m_fAsSelFreeEnd[i], "板边配筋率偏大", {}, {}};
  }
  // The warning line is a string of its own: eighteen entries fit whatever
  // their length.
  CString warning;
  for (Place& p : places) {
    if (p.area < 0) {
      p.areaText = kOverReinforced;
    } else {
      // Ratio over the gross section of a one metre strip. 3000 mm² in a 100 mm slab gives 0.03
      // and the text 3000(3.00%), which is above the 2.5% mark and so joins the warning line. A
      // thickness of zero gives ratio 0 instead of a division by zero.
      const float ratio = d.m_fThick > 0 ? p.area / (1000 * d.m_fThick) : 0.0f;
      p.areaText.Format("%.0f(%.2f%%)", p.area, 100 * ratio);
      if (ratio > 0.025f) warning += CString("\u3000" WARN) + p.label + p.areaText;
    }
    // Failed or absent bars have no actual area worth showing; their actualText stays empty and
    // prints as nothing behind the marker.
    if (std::strcmp(p.bars, kSelectionFailed) != 0 && std::strcmp(p.bars, kNoBars) != 0)
      p.actualText.Format("(%.0f)", p.actual);
  }
  // These return pointers into the strings of places, so the texts must not be changed once the
  // tables are being printed.
  auto area = [&](int i) { return places[i].areaText.GetString(); };
  auto bars = [&](int i) { return places[i].bars; };
  auto actual = [&](int i) { return places[i].actualText.GetString(); };

  // Section 2, results.
  TitleStyle(rtf);
  rtf->InsertText("%d 计算结果\n", ++section);
  BodyStyle(rtf);
  rtf->InsertText("\t弯矩单位:kN.m/m,  配筋面积:mm^2~/m, 构造配筋率:%.2f%%\n", 100 * r.m_fRhoMin);
  const int direction = js.TellDirection();
  rtf->InsertText(direction == 1 ? "       弯矩计算方法: 单向板按公式法\n" : "       弯矩计算方法: 双向板查表\n");
  if (d.m_bCheckService == 1) {
    if (plastic)
      rtf->InsertText("       裂缝计算时弯矩取法: 按弹性计算弯矩。\n");
    else if (direction == 1)
      rtf->InsertText("       挠度计算方法: 单向板按公式法。\n");
    else
      rtf->InsertText("       挠度计算方法: 双向板查表。\n");
  }
  rtf->InsertText("       ---------------------------------------------------------------\n");
  int item = 0;
  rtf->InsertText("\t(%d)跨中: [水平]\t[竖向]\n", ++item);
  rtf->InsertText("\t   弯矩 %4.1f\t\t%4.1f\n", r.m_fMx, r.m_fMy);
  rtf->InsertText("\t   面积 %s\t%s\n", area(0), area(1));
  rtf->InsertText("\t   实配 %s%s\t%s%s\n", bars(0), actual(0), bars(1), actual(1));
  // Supports in the order top, bottom, left, right: places 2 + edge.
  const int order[4] = {2, 0, 3, 1};
  rtf->InsertText("\t(%d)四边: [上]\t\t[下]\t\t[左]\t\t[右]\n", ++item);
  rtf->InsertText("\t   弯矩 %4.1f  \t%4.1f\t\t%4.1f\t\t%4.1f\n", r.m_fMSupport[2], r.m_fMSupport[0], r.m_fMSupport[3],
                  r.m_fMSupport[1]);
  rtf->InsertText("\t   面积 %s\t%s\t%s\t%s\n", area(2 + order[0]), area(2 + order[1]), area(2 + order[2]),
                  area(2 + order[3]));
  rtf->InsertText("\t   实配 %s%s\t%s%s\t%s%s\t%s%s\n", bars(2 + order[0]), actual(2 + order[0]), bars(2 + order[1]),
                  actual(2 + order[1]), bars(2 + order[2]), actual(2 + order[2]), bars(2 + order[3]),
                  actual(2 + order[3]));
  // The strip table is written for free edges, except where exactly two opposite edges are free
  // and the other two are supported. Codes {0,1,1,1} print the bottom edge; {0,1,0,1} print no
  // table.
  const bool anyFree = !e[0] || !e[1] || !e[2] || !e[3];
  const bool oppositePair = (!e[0] && !e[2] && e[1] && e[3]) || (!e[1] && !e[3] && e[0] && e[2]);
  if (anyFree && !oppositePair) {
    rtf->InsertText("\t(%d)平行板边: [左]\t\t[中]\t\t[右]\n", ++item);
    const char* names[4] = {"下边", "右边", "上边", "左边"};
    for (int i = 0; i < 4; ++i) {
      if (e[i] != 0) continue;
      const int p = 6 + 3 * i;
      rtf->InsertText("\t   %s弯矩: %4.1f\t\t%4.1f\t\t%4.1f\n", names[i], r.m_fMFreeStart[i], r.m_fMFreeMid[i],
                      r.m_fMFreeEnd[i]);
      rtf->InsertText("\t   %s配筋: %s\t%s\t%s\n", names[i], area(p), area(p + 1), area(p + 2));
      rtf->InsertText("\t   %s实配: %s%s\t%s%s\t%s%s\n\n", names[i], bars(p), actual(p), bars(p + 1), actual(p + 1),
                      bars(p + 2), actual(p + 2));
    }
  }
  bool revised = false, failed = false;
  // State 2 means bars enlarged to keep the crack limit, -1 that no bars could keep it. Other
  // states leave no trace in this part of the book.
  for (int s : js.m_nCrackState) revised = revised || s == 2, failed = failed || s == -1;
  if (revised || failed) {
    // Names in the order of m_nCrackState: left, mid-span x, right, bottom, mid-span y, top. This
    // is not the edge order used elsewhere, so the two must not share an index.
    static const char* const kSections[6] = {"左", "水平跨中", "右", "下", "竖向跨中", "上"};
    rtf->InsertText("\t(%d)裂缝控制配筋：\n", ++item);
    auto list = [&](const char* head, int state) {
      rtf->InsertText("%s", head);
      for (int k = 0; k < 6; ++k)
        if (js.m_nCrackState[k] == state) rtf->InsertText("[%s] ", kSections[k]);
      rtf->InsertText("\n");
    };
    if (revised) list("\t   按裂缝控制配筋截面：", 2);
    if (failed) list("\t   裂缝控制配筋失败截面：", -1);
  }

  if (d.m_bCheckService == 1 && !plastic) {
    if (r.m_bDeflectionDone == 0) {
      rtf->InsertText("         无法查出挠度 \n");
    } else if (direction == 1 && r.m_bDeflectionValid == 1) {
      rtf->InsertText("       (%d)挠度结果(按单向板计算): \n", ++item);
      DeflectionCheck(js, rtf, "\t   ", true);
    } else if (direction == 2 && r.m_bDeflectionValid == 1) {
      rtf->InsertText("       (%d)挠度结果(按双向板计算): \n", ++item);
      if (detail) {
        rtf->InsertText("         经查<<结构静力计算手册>>:\n");
        rtf->InsertText("         挠度计算系数α=%.6f\n", r.m_fDeflectionCoef);
        // With the option set, f is worked with the long-term stiffness B that CreateJss_Blong
        // derives; without it, with the elastic plate stiffness of the uncracked section. Either
        // way the deflection printed at the end is the stored result, not a value recomputed here.
        if (d.m_nDeflectionOption) {
          js.CreateJss_Blong(rtf);
          rtf->InsertText("\n         ");
          // The formula takes the shorter span: for lx = 6 and ly = 4 it shows l_y, and equal
          // spans show l_x.
          rtf->InsertFormula(lx > ly ? "f=greek(a)*(q*mark(l, y, 4)/B)\n" : "f=greek(a)*(q*mark(l, x, 4)/B)\n");
        } else {
          const float mu = d.m_fPoisson;
          rtf->InsertText("         ");
          rtf->InsertFormula("B`c=E`c*mark(h, ,3)/(12*(1-mark(greek(u), , 2)");
          rtf->InsertText("         ");
          CString f;
          f.Format("    =(%.0f**%.0f^3)/(12**(1-%.2f^2)", con.Ec, d.m_fThick, mu);
          rtf->InsertFormula(f.GetString());
          // Evaluates the expression just printed: Ec = 30000, h = 100 and a Poisson ratio of 0.2
          // give 3e10 / (12*0.96), about 2.604e9.
          const float Bc = con.Ec * d.m_fThick * d.m_fThick * d.m_fThick / (12 * (1 - mu * mu));
          rtf->InsertText("         =%.0fN/mm^2~\n", Bc);
          rtf->InsertText("         ");
          rtf->InsertFormula(lx > ly ? "f=greek(a)*(q*mark(l, y, 4)/B`c)\n" : "f=greek(a)*(q*mark(l, x, 4)/B`c)\n");
        }
        rtf->InsertText("         =%.3f mm\n", r.m_fDeflection);
      } else {
        rtf->InsertText("         经查<<结构静力计算手册>>得:\n");
        rtf->InsertText("         系数=%.6f", r.m_fDeflectionCoef);
        rtf->InsertText("         挠度=%.3f mm\n", r.m_fDeflection);
      }
      DeflectionCheck(js, rtf, "\t    ", false);
    } else {
      rtf->InsertText("       (%d)挠度结果(按双向板计算): \n", ++item);
      rtf->InsertText("         无法找到对应的表格\n");
    }
    auto crack = [&](float width, const char* name) {
      // Negated so that a width that is not a number is dropped along with the zero ones; a
      // section without cracks gets no line and uses up no item number.
      if (!(width > 0.00001f)) return;
      // The comparison is strict: a width exactly at the limit counts as not satisfied.
      const bool pass = width < d.m_fCrackLimit;
      rtf->InsertText(
          pass ? "       (%d)%s最大裂缝: %.2f<[ω`max~]=%.2fmm," : "       (%d)%s最大裂缝: %.2f>[ω`max~]=%.2fmm,",
          ++item, name, width, d.m_fCrackLimit);
      Verdict(rtf, pass);
    };
    crack(r.m_fCrackSupportMax, "支座");
    crack(r.m_fCrackMidMax, "跨中");
  }
  // The warning goes in as an argument, not as the format, because its entries contain per cent
  // signs that would otherwise be read as conversions.
  if (!warning.IsEmpty()) rtf->InsertText("\t[注意]:%s", warning.GetString());
  rtf->InsertText("\n");

  // The result drawings; all sized by the ratio recorded for the first.
  auto drawing = [&](int n) {
    // The drawings are looked up by name in the work folder. The fourth one is inserted only when
    // the service checks are on.
    const CString path = G_strWorkPath + d.GetJtFileName(n);
    rtf->InsertDXF(path.GetString(), 70.0f, 70.0f * r.m_fPictureRatio[0]);
  };
  drawing(0);
  rtf->InsertText("\n");
  drawing(1);
  rtf->InsertText("\n");
  drawing(2);
  if (d.m_bCheckService == 1) {
    rtf->InsertText("\n");
    drawing(3);
  }
  return 1;
}

}  // namespace

// Form 0 writes the brief book and 1 the detailed one; another form writes no body, yet still gets
// the version line. The return value says only that the slab and the writer were there: a book
// that stopped after its conditions also gives 1.
int CJuXingBanJiSuan::CreateJss(int form, CRTF* rtf) {
  if (!rtf || !m_pData || !m_pResult) return 0;
  if (form == 0)
    CreateJss_Brief(rtf);
  else if (form == 1)
    CreateJss_Detail(rtf);
  if (JssFrameWriters().version) JssFrameWriters().version(rtf);
  return 1;
}

int CJuXingBanJiSuan::CreateJss_Brief(CRTF* rtf) {
  if (!rtf || !m_pData || !m_pResult) return 0;
  return WriteBook(*this, rtf, false);
}

int CJuXingBanJiSuan::CreateJss_Detail(CRTF* rtf) {
  if (!rtf || !m_pData || !m_pResult) return 0;
  return WriteBook(*this, rtf, true);
}

// Writes the worked stiffness for the detailed form: standard moment Mk and quasi-permanent moment
// Mq first, then the short-term stiffness Bs, then the long-term B, by the formulas of the code in
// G_guifan. The numbers are for the page alone; nothing is stored back in the slab.
int CJuXingBanJiSuan::CreateJss_Blong(CRTF* rtf) {
  if (!rtf || !m_pData || !m_pResult) return 0;
  CJuXingBanJiSuan& js = *this;
  // The standard and quasi-permanent moments are found on copies: the slab's
  // own model keeps the design case, and the standard-case moments the crack
  // check reads stay those of the calculation.
  CJuXingBanData data(*js.m_pData);
  CJuXingBanResult result(*js.m_pResult);
  // Ties the copied result to the copied data, so that the scratch calculation works on one
  // matching pair.
  result.m_pData = &data;
  CJuXingBanJiSuan scratch;
  scratch.m_pData = &data;
  scratch.m_pResult = &result;
  scratch.m_bOneWayRatio3 = js.m_bOneWayRatio3;
  // A reference to the copy's model, not a snapshot: each Cal_BanTan overwrites what it shows. Mk
  // therefore has to be taken out before the quasi-permanent case is run.
  const CBoxBanData& m = data.m_JsModel;
  const int h = static_cast<int>(data.m_fThick);
  // Whole millimetres, cut off and not rounded, and used in this form for the printed ratios: h =
  // 120 with a cover of 15 gives 100, with 15.5 it gives 99.
  const int h0 = static_cast<int>(h - data.m_fCoverBottom - 5);
  const float b = 1000.0f;
  // The case is selected, carried into the model by DataToJs and then solved; without DataToJs the
  // solver would still see the loads of the previous case. Case -1 is the standard combination, -2
  // the quasi-permanent one.
  data.SetLoadCase(-1);
  data.DataToJs();
  scratch.Cal_BanTan();
  const float Mk = m.m_fMx > m.m_fMy ? m.m_fMx : m.m_fMy;
  data.SetLoadCase(-2);
  data.DataToJs();
  scratch.Cal_BanTan();
  const float Mq = m.m_fMx > m.m_fMy ? m.m_fMx : m.m_fMy;
  // Read after the second pass, so the quasi-permanent moments choose the direction whose bottom
  // bars enter the stiffness. Equal moments go to y.
  const bool inX = m.m_fMx > m.m_fMy;
  const CJuXingBanResult& r = *js.m_pResult;
  const CJuXingBanData& d = *js.m_pData;
  Con_Prop con;
  Rein_Prop rein;
  get_rc_property(d.m_nConcreteGrade, &con);
  get_rein_property(d.m_nBottomSteelGrade, &rein);
  const float alphaE = con.Ec > 0 ? rein.Es / con.Ec : 0.0f;
  const float As = inX ? r.m_fAsSelX : r.m_fAsSelY;
  const float AsC = inX ? r.m_fAsX[0] : r.m_fAsY[0];
  const float rho = h0 > 0 ? As / (b * h0) : 0.0f;

  if (G_guifan == 2008 || G_guifan == 96) {
    cross_nd s;
    // A plain rectangle one metre wide: zero flange sizes and no compression bars.
    s.type = 0;
    s.h = d.m_fThick;
    s.b = 1000;
    s.hf = s.bf = s.hf_c = s.bf_c = 0;
    s.ftk = con.ftk;
    s.Ec = con.Ec;
    s.Es = rein.Es;
    s.fyk = rein.fyk;
    s.As = As;
    s.As_c = 0;
    s.a_s = d.m_fAsBottom;
    s.l0 = 1.0f;
    CJsNaoDu nd;
    nd.m_bNoRouFloor = 1;
    // Both stay 0 where no stiffness can be worked out, and the lines below then print a plain
    // zero.
    float Bs = 0, B = 0;
    // These codes' short-term stiffness is the section's alone, whatever the
    // moment and the bars; only a section without depth has none. The 1996
    // ratio of moments has no value where both moments vanish.
    if (s.h - s.a_s > 0) {
      Bs = nd.dqgd(Mk * 1e6f, &s);
      if (G_guifan == 2008)
        B = 0.65f * Bs;
      else if (std::fabs(Mk) + std::fabs(Mq) > 0)
        B = nd.cqgd(Mk * 1e6f, Mq * 1e6f, &s);
    }
    rtf->InsertText("\n         ");
    rtf->InsertText("Mk=%.0fN·mm;\n", Mk * 1e6f);
    rtf->InsertText("         ");
    rtf->InsertText("h=%dmm, h`0~=%dmm;\n", h, h0);
    rtf->InsertText("         ");
    rtf->InsertText("α`E~=E`s~/E`c~=%.3f;\n", alphaE);
    rtf->InsertText("         ");
    rtf->InsertText("A`s~=%.0fmm^2~, 对于矩形截面γ`f~=0, γ`f~'=0;\n", As);
    rtf->InsertText("         ");
    rtf->InsertText("ρ=A`s~/(b×h`0~)=%.4f\n", rho);
    rtf->InsertText("\n         将上述参数带入短期刚度公式得:\n");
    rtf->InsertText("         ");
    rtf->InsertFormula(
        "B`s=(0.025+0.28*greek(a)`E*greek(r))*(1+0.55*mark(greek(g), f, ')+0.12*greek(g)`f)*E`c*b*mark(h, 0, 3)");
    // The power is chosen from Bs and used again for B, so the two lines can be compared at sight:
    // Bs = 1.2e12 prints 1.200×10^12 and B = 0.65Bs prints 0.780×10^12.
    const int k = PowerOf(Bs);
    rtf->InsertText("         ");
    ValueLine(rtf, Bs, k);
    rtf->InsertText("\n         从而得到长度刚度:\n");
    rtf->InsertText("         ");
    rtf->InsertFormula(G_guifan == 2008 ? "B=0.65*B`s" : "B=(M`s/(M`l*(greek(q)-1)+M`s)*B`s");
    rtf->InsertText("         ");
    ValueLine(rtf, B, k);
  } else {
    const float rhoTeRaw = h > 0 ? As / (0.5f * b * h) : 0.0f;
    // The ratio is not taken below 0.01: 500 mm² in a 120 mm slab gives 500/60000 = 0.0083, and
    // 0.01 is used. The raw value is kept because the book prints it beside the note on the floor.
    const float rhoTe = rhoTeRaw < 0.01f ? 0.01f : rhoTeRaw;
    // GB 50010-2010 takes the stiffness under the quasi-permanent moment and
    // B = Bs/θ; the earlier editions under the standard moment with Mk/Mq.
    const bool quasi = G_guifan == 2010;
    const float Ms = quasi ? Mq : Mk;
    // Bar stress in N/mm²; 1e6 turns kN·m into N·mm. Ms = 10, As = 500 and h0 = 100 give
    // 1e7/43500, about 229.9.
    const float sigma = As > 0 && h0 > 0 ? Ms * 1e6f / (0.87f * As * h0) : 0.0f;
    // For that stress, with ftk = 2.01 and rhoTe = 0.01, psi is 1.1 - 1.3065/2.299, about 0.532.
    // Without stress the lower bound 0.2 stands in, which avoids dividing by zero.
    const float psiRaw = sigma > 0 ? 1.1f - 0.65f * con.ftk / (rhoTe * sigma) : 0.2f;
    const float psi = psiRaw > 1.0f ? 1.0f : (psiRaw < 0.2f ? 0.2f : psiRaw);
    const float rhoC = h0 > 0 ? AsC / (b * h0) : 0.0f;
    // Compression bars lower the long-term factor: none give 2.0, as many as the tension bars give
    // 1.6.
    const float theta = rho > 0 ? 2.0f - 0.4f * rhoC / rho : 2.0f;
    // Going on with psi = 0.532, alphaE = 6.667, rho = 0.005 and Es = 2e5, the denominator is
    // about 1.012 and Bs about 9.88e11. With theta = 2 the 2010 rule halves that.
    const float Bs = 1.15f * psi + 0.2f + 6 * alphaE * rho > 0
                         ? rein.Es * As * float(h0) * float(h0) / (1.15f * psi + 0.2f + 6 * alphaE * rho)
                         : 0.0f;
    const float den = Mk + (theta - 1) * Mq;
    // In the moment form Mk = 10, Mq = 8 and theta = 2 give B = 10*Bs/18, about 0.556Bs. A
    // denominator that is not positive gives 0.
    const float B = quasi ? (theta > 0 ? Bs / theta : 0.0f) : (den > 0 ? Mk * Bs / den : 0.0f);
    rtf->InsertText("\n         ");
    rtf->InsertText("Mk=%.2fN·mm, Mq=%.2fN·mm;\n", Mk * 1e6f, Mq * 1e6f);
    rtf->InsertText("         ");
    rtf->InsertText("h=%dmm, h`0~=%dmm;\n", h, h0);
    rtf->InsertText("         ");
    rtf->InsertText("α`E~=E`s~/E`c~=%.3f;\n", alphaE);
    rtf->InsertText("         ");
    rtf->InsertText("A`s~=%.0fmm^2~, 对于矩形截面γ`f~=0;\n", As);
    rtf->InsertText("         ");
    if (rhoTeRaw < 0.01f) {
      rtf->InsertText("ρ`te~=A`s~/(0.5×b×h)=%.4f", rhoTeRaw);
      rtf->InsertText(",当ρ`te~<0.01时,取ρ`te~=0.01;\n");
    } else {
      rtf->InsertText("ρ`te~=A`s~/(0.5×b×h)=%.4f\n", rhoTeRaw);
    }
    rtf->InsertText("         ");
    rtf->InsertText("ρ=A`s~/(b×h`0~)=%.4f\n", rho);
    rtf->InsertText("         ");
    const char* sigmaName = quasi ? "σ`sq~" : "σ`sk~";
    rtf->InsertText("%s=%s/(0.87×A`s~×h`0~)=%.3fN/mm^2~;\n", sigmaName, quasi ? "M`q~" : "M`k~", sigma);
    rtf->InsertText("         ");
    // The line shows psi before clamping and names the bound that was applied; the substitution
    // further down uses the clamped value.
    if (psiRaw > 1.0f) {
      rtf->InsertText("ψ=1.1-0.65×f`tk~/(ρ`te~×%s)=%.3f,", sigmaName, psiRaw);
      rtf->InsertText("当ψ大于1.0时,取ψ=1.0;\n");
    } else if (psiRaw < 0.2f) {
      rtf->InsertText("ψ=1.1-0.65×f`tk~/(ρ`te~×%s)=%.3f,", sigmaName, psiRaw);
      rtf->InsertText("当ψ小于0.2时,取ψ=0.2;\n");
    } else {
      rtf->InsertText("ψ=1.1-0.65×f`tk~/(ρ`te~×%s)=%.3f;\n", sigmaName, psiRaw);
    }
    rtf->InsertText("         ");
    rtf->InsertText("θ=2.0-0.4×(ρ`'~/ρ))=2.0-0.4×(%.3f/%.3f)=%.3f;\n", rhoC, rho, theta);
    rtf->InsertText("\n         将上述参数带入短期刚度公式得:\n");
    rtf->InsertText("         ");
    rtf->InsertFormula(
        "B`s=E`s*A`s*mark(h, 0, 2)/(1.15*greek(y)+0.2+6*greek(a)`E*greek(r)/(1+3.5*mark(greek(g), f, '))");
    rtf->InsertText("         ");
    CString f;
    f.Format("    =(%.0f**%.0f**%d^2)/(1.15**%.3f+0.2+(6**%.3f**%.3f)/(1`+3.5**0.0))", rein.Es, As, h0, psi, alphaE,
             rho);
    rtf->InsertFormula(f.GetString());
    const int k = PowerOf(Bs);
    rtf->InsertText("         ");
    ValueLine(rtf, Bs, k);
    rtf->InsertText("\n         从而得到长度刚度:\n");
    rtf->InsertText("         ");
    rtf->InsertFormula(quasi ? "B=B`s/greek(q)" : "B=(M`k/(M`q*(greek(q)-1)+M`k)*B`s");
    rtf->InsertText("         ");
    ValueLine(rtf, B, k);
  }
  data.SetLoadCase(0);
  data.DataToJs();
  scratch.Cal_BanTan();
  return 1;
}

CString FormatTimeString(const std::tm& t) {
  // Pads values below ten to two digits, so 7 gives 07; a four-digit year passes through
  // unchanged.
  auto two = [](int v) {
    CString s;
    s.Format(v < 10 ? "0%d" : "%d", v);
    return s;
  };
  CString out;
  // A std::tm counts years from 1900 and months from 0, hence the offsets. The padded strings are
  // temporaries that live until the end of this statement, long enough for Format to read them.
  out.Format("%s-%s-%s %s:%s:%s", two(t.tm_year + 1900).GetString(), two(t.tm_mon + 1).GetString(),
             two(t.tm_mday).GetString(), two(t.tm_hour).GetString(), two(t.tm_min).GetString(),
             two(t.tm_sec).GetString());
  return out;
}

CString GetTimeString() {
  const std::time_t now = std::time(nullptr);
  // localtime_r fills this struct of ours instead of the static buffer that localtime shares
  // between callers.
  std::tm local{};
  localtime_r(&now, &local);
  return FormatTimeString(local);
}
