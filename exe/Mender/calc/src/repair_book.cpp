// The calculation book of a repair item: the driver of one calculation, the
// input echo and the drawings (sketch, residual-thrust curve, results).
#include <algorithm>
#include <cmath>
#include <cstdarg>
#include <cstdio>

#include "drawkit3d/base_sgt.h"
#include "drawkit3d/messages.h"
#include "drawkit3d/textfile.h"
#include "drawkit3d/varscript.h"
#include "mender/repair_calc.h"
#include "mender/repair_draw.h"
#include "mender/repair_item.h"

using namespace mender;

namespace {
// The format attribute makes the compiler check the arguments of each call against the format
// text, as it does for printf.
void Say(std::string& r, const char* fmt, ...) __attribute__((format(printf, 2, 3)));
// Appends one formatted line and its newline to the book. The buffer cuts a line at 1023 bytes, so
// text of unknown length is better added to the string directly, as Run does for the sketch path.
void Say(std::string& r, const char* fmt, ...) {
  char buf[1024];
  va_list ap;
  va_start(ap, fmt);
  std::vsnprintf(buf, sizeof buf, fmt, ap);
  va_end(ap);
  r.append(buf);
  r.push_back('\n');
}

const std::string kRule(72, '-');

// True for the checks that search for φ (3) or C (4). WriteInputEcho uses it to end the echo
// before the pile, berm and cut sections.
bool IsBackAnalysis(const CRepairItem& it) { return it.m_nJiSuanMuBiao == 0 && it.m_nYanSuanMuBiao >= 3; }
}  // namespace

// The meaning of m_fChiCun1 and m_fChiCun2 depends on material and section, and CalcPileForces
// reads them by the same cases, so the two must change together. The table indices are clamped, so
// a stored value out of range prints the nearest entry instead of reading past the table.
void CRepairPile::WriteEcho(int number, std::string& r) const {
  static constexpr const char* kMaterial[4] = {"钢筋混凝土", "钢轨", "木桩", "钢桩"};
  static constexpr const char* kSection[3] = {"圆形", "方形", "其他"};
  Say(r, "    第 %d 种桩：", number);
  Say(r, "\t   桩材料:  %s", kMaterial[std::clamp(m_nCaiLiao, 0, 3)]);
  // The stored value is a step number and not the grade itself: 4 gives 10 + 5 * 4, printed as
  // C30.
  if (m_nCaiLiao == 0) Say(r, "\t   混凝土强度等级 =  C%d", 10 + 5 * m_nHunNingTu);
  if (m_nCaiLiao == 1) {
    Say(r, "\t   钢轨的型号 =  %.3f(kg/m)", m_fChiCun1);
  } else {
    const int sec = std::clamp(m_nJieMian, 0, 2);
    Say(r, "\t   截面形状:  %s", kSection[sec]);
    if (sec == 0) Say(r, "\t   桩截面直径 =  %.3f(cm)", m_fChiCun1);
    if (sec == 1) Say(r, "\t   桩截面宽 =  %.3f(cm)", m_fChiCun1), Say(r, "\t   桩截面高 =  %.3f(cm)", m_fChiCun2);
    // For this section the first size is a moment of inertia in cm4 and the second is the width,
    // whereas for the rectangle the first size is the width.
    if (sec == 2)
      Say(r, "\t   桩截面惯性矩 =  %.3f(cm4)", m_fChiCun1), Say(r, "\t   桩截面宽     =  %.3f(cm)", m_fChiCun2);
  }
  Say(r, "\t   桩总长\t\t=  %.3f(m)", m_fZongChang);
  Say(r, "\t   桩嵌入深度   =  %.3f(m)", m_fQianRu);
  Say(r, "\t   单桩水平承载力极限值 = %.3f(kN)", m_fChengZaiLi);
  Say(r, "\t   桩材料造价   = %.3f(元/桩)", m_fCaiLiaoZaoJia);
  Say(r, "\t   桩施工造价   = %.3f(元/桩)", m_fShiGongZaoJia);
  Say(r, "\t   桩施工工期   = %.3f(人天/桩)", m_fGongQi);
}

void CRepairItem::WriteInputEcho(std::string& r) const {
  static constexpr const char* kCheck[5] = {"    计算安全系数", "    计算滑坡推力", "    计算桩身内力", "    已知C反算φ",
                                            "    已知φ反算C"};
  static constexpr const char* kDesign[3] = {"    自动设计抗滑桩", "    自动设计反压码", "    自动设计刷方减载"};
  Say(r, "[控制参数]");
  if (m_nJiSuanMuBiao == 0) {
    Say(r, "    计算目标：验算校核");
    Say(r, "%s", kCheck[std::clamp(m_nYanSuanMuBiao, 0, 4)]);
  } else {
    Say(r, "    计算目标：自动设计");
    Say(r, "%s", kDesign[std::clamp(m_nSheJiMuBiao, 0, 2)]);
  }
  Say(r, "    滑坍边坡纵向长度 = %.3f(m)", m_fZongXiangChangDu);
  Say(r, "[基本参数]");
  Say(r, "    滑动体重度\t\t= %.3f(kN/m3)", m_fGama);
  Say(r, "    滑动体饱和重度\t= %.3f(kN/m3)", m_fGamaSat);
  Say(r, "    滑坡推力安全系数  = %.3f", m_fAnQuanXiShu);
  if (m_nDongShuiYaLi) Say(r, "    考虑动水压力和浮托力, 滑体土的孔隙度 = %.3f", m_fKongXiDu);
  else Say(r, "    不考虑动水压力和浮托力");
  if (m_nChengYaShui) Say(r, "    考虑承压水的浮托力, 承压水水头高 = %.3f(m)", m_fChengYaShuiTou);
  else Say(r, "    不考虑承压水的浮托力");
  Say(r, m_nJingShuiYaLi ? "    考虑坡面外的静水压力的作用" : "    不考虑坡面外的静水压力的作用");
  if (m_nDiZhen) {
    // The stored code is the intensity less 6, so 1, 2 and 3 print as 7, 8 and 9. CalcBlock picks
    // its coefficient by the same code.
    Say(r, "    考虑地震力,地震烈度为%d度", m_nDiZhen + 6);
    Say(r, "    地震力计算综合系数 = %.3f", m_fDiZhenZongHe);
    Say(r, "    地震力计算重要性系数 = %.3f", m_fDiZhenZhongYao);
  } else {
    Say(r, "    不考虑地震力");
  }
  // This is the upper end of the range that BackCalc halves, so it is printed just for the
  // analysis that uses it; the C limit below works the same way.
  if (m_nJiSuanMuBiao == 0 && m_nYanSuanMuBiao == 3) Say(r, "    最大的φ值 = %.3f(度)", m_fMaxPhi);
  if (m_nJiSuanMuBiao == 0 && m_nYanSuanMuBiao == 4) Say(r, "    最大的C值 = %.3f(kPa)", m_fMaxC);
  // Passing an empty argument through "%s" leaves just the newline, which is a blank line; an
  // empty format would draw a compiler warning.
  Say(r, "%s", "");
  Say(r, "    滑动面线段数: %d", m_nHuaMianNum);
  Say(r, "     段号   投影Dx(m) 投影Dy(m)  粘聚力(kPa) 摩擦角(度)");
  // Rows are numbered from the start of the slip line, while CalcThrust counts its blocks from the
  // far end. With five segments, row 5 here is block 1 in the results.
  for (int i = 0; i < m_nHuaMianNum; ++i) {
    const CRepairSegment& s = m_HuaMian[i];
    Say(r, "     %d  %10.3f  %10.3f  %10.3f  %10.3f  ", i + 1, s.m_fDx, s.m_fDy, s.m_fC, s.m_fPhi);
  }
  Say(r, "%s", "");
  Say(r, "    坡面线段数: %d, 起始点坐标X %.3f(m)", m_nPoMianNum, m_fPoMianX0);
  Say(r, "     段号   投影Dx(m) 投影Dy(m) 附加力数");
  for (int i = 0; i < m_nPoMianNum; ++i) {
    const CRepairSegment& s = m_PoMian[i];
    Say(r, "     %d  %10.3f  %10.3f  %d", i + 1, s.m_fDx, s.m_fDy, s.m_nLiNum);
    for (int k = 0; k < s.m_nLiNum; ++k)
      Say(r, "          %d  定位距离=%10.3f(m)  Px=%10.3f  Py=%10.3f(kN)", k + 1, s.m_Li[k].m_fJuLi, s.m_Li[k].m_fPx,
          s.m_Li[k].m_fPy);
  }
  Say(r, "%s", "");
  Say(r, "    水面线段数: %d, 起始点坐标X %.3f(m), 起始点坐标Y %.3f(m)", m_nShuiMianNum, m_fShuiMianX0, m_fShuiMianY0);
  Say(r, "     段号   投影Dx(m) 投影Dy(m)");
  for (int i = 0; i < m_nShuiMianNum; ++i)
    Say(r, "     %d  %10.3f  %10.3f", i + 1, m_ShuiMian[i].m_fDx, m_ShuiMian[i].m_fDy);
  if (IsBackAnalysis(*this)) return;
  WritePileEcho(r);
  WriteBermEcho(r);
  WriteCutEcho(r);
}

// What is printed follows the calculation chosen. A pile design lists every kind and no spacing,
// since spacing is its result; a thrust calculation needs just the position; the force check adds
// the soil layers and the load shape; the remaining cases give the layout and the row
// coefficients.
void CRepairItem::WritePileEcho(std::string& r) const {
  if (!m_nYouZhuang) return;
  Say(r, "[抗滑桩信息]");
  Say(r, "    第一排桩的定位坐标X = %.3f(m)", m_fZhuangX0);
  const bool design = m_nJiSuanMuBiao == 1;
  const int check = m_nYanSuanMuBiao;
  auto rows = [&]() {
    Say(r, "    桩的间距 = %.3f(m)", m_fZhuangJianJu);
    Say(r, "    桩排数   = %d", m_nZhuangPaiShu);
    Say(r, "    桩的排距 = %.3f(m)", m_fZhuangPaiJu);
  };
  if (design && m_nSheJiMuBiao == 0) {
    std::string line = "    每排桩的承载力发挥系数: ";
    // A design may try any number of rows up to kMaxRows, so all the coefficients are listed, with
    // a line break after the tenth.
    for (int i = 0; i < kMaxRows; ++i) {
      char buf[32];
      std::snprintf(buf, sizeof buf, "%.3f,", m_fFaHuiXiShu[i]);
      line += buf;
      if (i == 9) line += "\n" + std::string(29, ' ');
    }
    Say(r, "%s", line.c_str());
    Say(r, "    自动设计时的最小桩间距 = %.3f(m)", m_fMinJianJu);
    Say(r, "    自动设计时可选择的桩种类数 = %d", m_nZhuangZhongNum);
    for (int k = 0; k < m_nZhuangZhongNum; ++k) m_Zhuang[k].WriteEcho(k + 1, r);
    return;
  }
  if (!design && check == 1) return;
  rows();
  if (!design && check == 2) {
    static constexpr const char* kBottom[3] = {"自由", "铰接", "固定"};
    static constexpr const char* kMethod[3] = {"M法", "C法", "K法"};
    static constexpr const char* kLast[3] = {"M(MN/m4)", "C(MN/m3.5)", "K(MN/m3)"};
    static constexpr const char* kLoad[3] = {"矩形", "三角形", "梯形"};
    const int m = std::clamp(m_nJiSuanFangFa, 0, 2);
    Say(r, "    桩底支承条件: %s", kBottom[std::clamp(m_nZhuangDi, 0, 2)]);
    Say(r, "    计算方法: %s", kMethod[m]);
    // These two carry their own line breaks: one blank line before each.
    Say(r, "\n    嵌入段土层数: %d", m_nTuCengNum);
    Say(r, "\n    土层序号    土层厚(m)    重度(kN/m3)    %s", kLast[m]);
    for (int i = 0; i < m_nTuCengNum; ++i) {
      // The method selects which of the three coefficient arrays fills the last column, and the
      // same m selects its heading, so the order M, C, K must match in all the tables here.
      const float v = m == 0 ? m_fTuCengM[i] : m == 1 ? m_fTuCengC[i] : m_fTuCengK[i];
      Say(r, m == 2 ? " %7d %13.3f %13.3f  %13.3f" : " %7d %13.3f %13.3f %13.3f", i + 1, m_fTuCengHou[i],
          m_fTuCengGama[i], v);
    }
    Say(r, "    初始弹性系数A: %.3f(MN/m3)", m_fA);
    Say(r, "    初始弹性系数A1: %.3f(MN/m3)", m_fA1);
    Say(r, "    桩顶锚索水平刚度: %.3f(MN/m)", m_fMaoSuoGangDu);
    const char* load = kLoad[std::clamp(m_nTuiLiFenBu, 0, 2)];
    // printf counts a field width in bytes while a Chinese character takes several, so the width
    // is worked out from the text itself rather than fixed at 20.
    Say(r, "    推力分布类型%*s", StoredFieldWidth(20, load), load);
    Say(r, "    滑坡推力调整系数 = %10.3f", m_fTuiLiTiaoZheng);
    // q1 is the load at the pile top and q2 the load at the slip surface: CalcPileForces takes the
    // top as this ratio times the bottom.
    if (m_nTuiLiFenBu == 2) Say(r, "    梯形荷载(q1/q2)%18.3f", m_fTiXingBi);
  } else {
    std::string line = "    每排桩的承载力发挥系数: ";
    // The row count is clamped to the size of the coefficient array, so a larger stored count
    // can't read past it.
    for (int i = 0; i < std::clamp(m_nZhuangPaiShu, 0, kMaxRows); ++i) {
      char buf[32];
      std::snprintf(buf, sizeof buf, "%.3f,", m_fFaHuiXiShu[i]);
      line += buf;
    }
    Say(r, "%s", line.c_str());
  }
  m_Zhuang[0].WriteEcho(1, r);
}

void CRepairItem::WriteBermEcho(std::string& r) const {
  if (!m_nYouFanYa) return;
  Say(r, "[反压码信息]");
  auto toe = [&]() {
    // With piles present the berm's own X is left out of the echo. DesignMeasure likewise refuses
    // to search for X0 when there are piles.
    if (!m_nYouZhuang) Say(r, "    反压码的定位坐标X = %.3f(m)", m_fFanYaX0);
  };
  auto fill = [&]() {
    Say(r, "    反压码容重       = %.3f(kN/m3)", m_fFanYaGama);
    Say(r, "    反压码饱和重度   = %.3f(kN/m3)", m_fFanYaGamaSat);
    Say(r, "    反压码的造价     = %.3f(元/方)", m_fFanYaZaoJia);
    Say(r, "    反压码的工期     = %.3f(人天/方)", m_fFanYaGongQi);
  };
  const bool design = m_nJiSuanMuBiao == 1 && m_nSheJiMuBiao == 1;
  // The quantity being searched is shown as a range and not as a fixed value: this branch gives H
  // and the range of X0, the next one gives the range of H. The split matches the choice of range
  // in DesignMeasure.
  if (design && m_nFanYaSheJi == 1) {
    Say(r, "    反压码高度       = %.3f(m)", m_fFanYaH);
    Say(r, "    反压码坡度       = 1:%.3f", m_fFanYaPoDu);
    fill();
    Say(r, "    对反压码做自动设计的类型: 自动设计起始位置X0");
    Say(r, "    自动设计X0的最小值 = %.3f(m)", m_FanYaX0.m_fMin);
    Say(r, "    自动设计X0的最大值 = %.3f(m)", m_FanYaX0.m_fMax);
    Say(r, "    自动设计X0的步长   = %.3f(m)", m_FanYaX0.m_fStep);
  } else if (design) {
    toe();
    Say(r, "    反压码坡度       = 1:%.3f", m_fFanYaPoDu);
    fill();
    Say(r, "    对反压码做自动设计的类型: 自动设计H");
    Say(r, "    自动设计H的最小值 = %.3f(m)", m_FanYaH.m_fMin);
    Say(r, "    自动设计H的最大值 = %.3f(m)", m_FanYaH.m_fMax);
    Say(r, "    自动设计H的步长   = %.3f(m)", m_FanYaH.m_fStep);
  } else {
    toe();
    Say(r, "    反压码高度       = %.3f(m)", m_fFanYaH);
    Say(r, "    反压码坡度       = 1:%.3f", m_fFanYaPoDu);
    fill();
  }
}

void CRepairItem::WriteCutEcho(std::string& r) const {
  if (!m_nYouShuaFang) return;
  Say(r, "[上部刷方减载信息]");
  auto segments = [&]() {
    Say(r, "    刷方线的段数          = %d", m_nShuaFangNum);
    Say(r, "     段号   投影Dx(m) 投影Dy(m)");
    for (int i = 0; i < m_nShuaFangNum; ++i)
      Say(r, "     %d  %10.3f  %10.3f", i + 1, m_ShuaFang[i].m_fDx, m_ShuaFang[i].m_fDy);
  };
  auto costs = [&]() {
    Say(r, "    刷方减载的造价        = %.3f(元/方)", m_fShuaFangZaoJia);
    Say(r, "    刷方减载的工期        = %.3f(人天/方)", m_fShuaFangGongQi);
  };
  const bool design = m_nJiSuanMuBiao == 1;
  if (!design) {
    Say(r, "    刷方减载起始定位坐标Y = %.3f(m)", m_fShuaFangY0);
    costs();
    segments();
  } else if (m_nSheJiMuBiao == 2) {
    // When the cut itself is designed, its level Y is the unknown, so the search range stands in
    // place of the single value that the other branches print.
    Say(r, "    自动设计刷方减载时，起始定位坐标Y的最小值 = %.3f(m)", m_ShuaFangY.m_fMin);
    Say(r, "    自动设计刷方减载时，起始定位坐标Y的最大值 = %.3f(m)", m_ShuaFangY.m_fMax);
    Say(r, "    自动设计刷方减载时，Y坐标的变化步长       = %.3f(m)", m_ShuaFangY.m_fStep);
    segments();
    costs();
  } else {
    Say(r, "    刷方减载起始定位坐标Y = %.3f(m)", m_fShuaFangY0);
    segments();
    costs();
  }
}

// The report must not be null here, since it is dereferenced at once, unlike in CalcThrust, which
// accepts null.
int CRepairCalc::CalcThrustOnly(CRepairItem& item, std::string* report) {
  std::string& r = *report;
  Say(r, "滑坡推力计算");
  // This choice just words the heading. The place where the recursion stops comes from
  // GetThrustStopX inside CalcThrust, so the two have to agree.
  if (item.m_nYouZhuang) Say(r, "    计算抗滑桩位置处的滑坡推力(X = %.3fm)", item.m_fZhuangX0);
  else if (item.m_nYouFanYa && item.m_fFanYaX0 <= item.m_fPoMianX0)
    Say(r, "    计算反压码起点位置处的滑坡推力(X = %.3fm)", item.m_fFanYaX0);
  else Say(r, "    计算坡面线起点位置处的滑坡推力(X = %.3fm)", item.m_fPoMianX0);
  Say(r, "%s", "");
  float alpha, Aberm, Acut;
  const float E = CalcThrust(item, report, alpha, Aberm, Acut);
  // Keeps the horizontal part of the final thrust: 100 kN at 60 degrees gives 50 kN. A negative
  // thrust means nothing is left to hold, and is stored as 0.
  m_fEh = std::max(0.0f, E * std::cos(alpha));
  r += "\n\n";
  if (item.m_nYouZhuang) WriteQuantities(item, report, 0, 0, 0);
  if (Aberm > 0.0001f) WriteQuantities(item, report, 1, Aberm, 0);
  if (Acut > 0.0001f) WriteQuantities(item, report, 2, Acut, 0);
  return 1;
}

// Runs one calculation and appends its book to report without clearing what is already there.
// Points, trials and the error text are emptied first, so a refused run doesn't show those of the
// run before.
int CRepairCalc::Run(CRepairItem& item, std::string& report, const char* sketch) {
  m_PilePoints.clear();
  m_Trials.clear();
  m_strError = "";
  Say(report, "%s", kRule.c_str());
  Say(report, "计算项目： %s", item.m_strTitle.GetString());
  Say(report, "%s", kRule.c_str());
  Say(report, "[计算简图]");
  // Added directly and not through Say, so a long path isn't cut at the buffer size. A null sketch
  // leaves the name empty.
  report += std::string("\n") + kVarnothScriptBegin + "InsertDxf=" + (sketch ? sketch : "") + kVarnothScriptEnd + "\n";
  // The echo comes before the input check, so the book shows the values even when they are
  // refused.
  item.WriteInputEcho(report);
  report += "\n";
  Say(report, "%s", kRule.c_str());
  Say(report, "计算结果:");
  Say(report, "%s", kRule.c_str());
  // A measure placed outside the lines would be put silently at x = 0, and a
  // K of 0 or below would make any slope look safe: both are refused instead.
  const CString geometry = item.CheckInput();
  int ok = 0;
  if (!geometry.IsEmpty()) {
    m_strError = geometry;
    tell_error(301, geometry);
  } else if (item.m_nJiSuanMuBiao == 0) {
    // Values above 4 run the C back-analysis, in line with the echo, which clamps its label to the
    // last entry.
    switch (item.m_nYanSuanMuBiao) {
      case 0: ok = CalcPileSafety(item, &report); break;
      case 1: ok = CalcThrustOnly(item, &report); break;
      case 2: ok = CalcPileForces(item, &report); break;
      case 3: ok = BackCalcPhi(item, &report); break;
      default: ok = BackCalcC(item, &report); break;
    }
  } else {
    switch (item.m_nSheJiMuBiao) {
      case 0: ok = DesignPiles(item, &report); break;
      case 1: ok = DesignBerm(item, &report); break;
      default: ok = DesignCut(item, &report); break;
    }
  }
  // Success means that the calculation ran through, not that a solution was found: a design in
  // which no trial suffices, or a back-analysis that fails at its upper limit, also returns 1. A
  // refused input gets its reason first and then this failure message.
  tell_error(ok ? 201 : 301, ok ? "计算成功 !" : "计算失败 !");
  return ok;
}
