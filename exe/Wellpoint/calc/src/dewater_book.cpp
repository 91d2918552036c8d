// The calculation book: head, data check, sections in order, corners and section.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "drawkit3d/base_sgt.h"
#include "drawkit3d/geometry.h"
#include "drawkit3d/globals.h"
#include "drawkit3d/messages.h"
#include "wellpoint/DewaterCalc.h"
#include "wellpoint/ReportLine.h"

namespace wellpoint {

namespace {
constexpr const char* kDash52 = "----------------------------------------------------\n";
constexpr const char* kSeparator = "\n--------------------------------------------------\n";

// Entries of the item's result list (0-based) the book writes.
enum Entry { kPointDrawdown = 2, kPointSettlement = 3, kCorners = 6, kSection = 7 };

void DrawProfileCurve(CBase_SGT* cv, float x0, float y0, int n, const float* dist, float* values, const char* title) {
  if (!cv || n <= 0) return;
  for (int i = 0; i < n; ++i) values[i] = -values[i];  // plotted downwards
  float ymin = values[0], ymax = values[0];
  for (int i = 1; i < n; ++i) {
    ymin = std::min(ymin, values[i]);
    ymax = std::max(ymax, values[i]);
  }
  cv->Draw_Curve(x0, y0, n, dist, values, dist[0], dist[n - 1], ymin, ymax, 10000, 3000, 10, 6, "距离(m)", title, 1,
                 1, 0);
}
}  // namespace

int WriteResultDrawing(const CDewaterItem& item, CBase_SGT& canvas, int entry, const std::string& folder) {
  const std::string name = item.GetDxfFileName(entry).GetString();
  if (name.empty()) return 0;
  return canvas.Write_MemDxf_To_File((folder + name).c_str());
}

int CDewaterCalc::WriteDrawing(CBase_SGT& canvas, int entry) const {
  const std::string folder = m_strOutDir.empty() ? std::string(G_strWorkPath.GetString()) : m_strOutDir;
  return WriteResultDrawing(*m_pItem, canvas, entry, folder);
}

int CDewaterCalc::WriteReportHead(FILE* fp) {
  if (!fp) return 0;
  Report(fp, "依据标准:  \n");
  switch (m_nGuiFan) {
    case kJGJ120_99: Report(fp, "     《建筑基坑支护技术规程》(JGJ 120-99)  简称: 《建筑基坑规程》(99)\n"); break;
    case kJGJ167_2009:
      Report(fp, "     《湿陷性黄土地区建筑基坑工程安全技术规程》(JGJ167-2009)  简称: 《黄土基坑规程》(2009)\n");
      break;
    case kDB11_489_2007:
      Report(fp, "     北京市地方标准《建筑基坑支护技术规程》(DB11/489-2007)   简称: 《北京基坑规程》(2007)\n");
      break;
    default: Report(fp, "     《建筑基坑支护技术规程》(JGJ 120-2012)  简称: 《建筑基坑规程》(2012)\n"); break;
  }
  Report(fp, "%s", kSeparator);

  Report(fp, "\n计算模型:  \n     ");
  if (m_nGuiFan == kDB11_489_2007) {
    Report(fp, "%s", m_nShape == 1 ? "线形基坑," : "非线形基坑,");
    Report(fp, "%s", m_nFlow == 1 ? "非稳定流," : "稳定流,");
  }
  Report(fp, "%s", m_nWaterType == kConfined ? "承压水," : m_nWaterType == kPhreatic ? "潜水," : "承压—潜水,");
  Report(fp, "%s", m_nWellType == 1 ? "完整井," : "非完整井,");
  static const char* kBoundary[] = {"基坑远离边界", "基坑靠近岸边", "基坑位于两地表水体之间", "基坑靠近隔水边界"};
  Report(fp, "%s", kBoundary[std::clamp(m_nBoundary, 0, 3)]);
  if (m_nWaterType == kPhreatic && m_nWellType == 0 && m_nBoundary == 1)
    Report(fp, "%s", m_nThickAquifer ? ",含水层厚度很大" : ",含水层厚度不大");
  Report(fp, "%s", kSeparator);

  const bool code3 = m_nGuiFan == kJGJ120_2012;
  const bool unsteady = m_nGuiFan == kDB11_489_2007 && m_nFlow == 1;
  Report(fp, "基本参数:  \n");
  Report(fp, "     水位降深                %.3f(m)\n", m_fSd);
  if (!code3) Report(fp, "     水头高度                %.3f(m)\n", m_fH);
  if (code3 && m_nWaterType == kPhreatic) Report(fp, "     潜水含水层厚度          %.3f(m)\n", m_fH);
  if (code3 && m_nWaterType != kPhreatic) Report(fp, "     承压水含水层的初始水头  %.3f(m)\n", m_fH);
  Report(fp, "     渗透系数                %.3f(m/d)\n", m_fK);
  Report(fp, "     过滤器半径              %.3f(m)\n", m_fRw);
  Report(fp, "     井水位降深              %.3f(m)\n", m_fSw);
  if (m_nShape == 1) Report(fp, "     基坑长度                %.3f(m)\n", m_fPitLength);
  if (m_nWellType == 0) Report(fp, "     过滤器有效工作部分长度   %.3f(m)\n", m_fL);
  Report(fp, "     单井出水量              %.3f(m3/d)\n", m_fQWell);
  if (unsteady) {
    Report(fp, "     含水层导水系数\t    \t %.3f(m2/d)\n", m_fTrans);
    Report(fp, "     抽水时间       \t\t %.3f(d)\n", m_fTime);
  }
  if (m_nWaterType != kPhreatic) Report(fp, "     含水层厚度              %.3f(m)\n", m_fM);
  if (m_nBoundary == 1) Report(fp, "     基坑中心到河岸边距离     %.3f(m)\n", m_fB1);
  if (m_nBoundary == 2) Report(fp, "     基坑中心到A河岸边的距离  %.3f(m)\n", m_fB1);
  if (m_nBoundary == 3) Report(fp, "     基坑中心到隔水边界的距离 %.3f(m)\n", m_fB1);
  if (m_nBoundary == 2) Report(fp, "     基坑中心到B河岸边的距离  %.3f(m)\n", m_fB2);
  Report(fp, "%s", kSeparator);

  const int layers = std::clamp(m_nLayers, 0, CDewaterItem::kMaxLayers);
  Report(fp, "沉降影响深度内土层数：%d\n", m_nLayers);
  Report(fp, "地下水埋深: %.3f(m)\n", m_fDw);
  const bool coef = code3 && m_nSettleMethod == 0;
  Report(fp, "%s", coef ? "      层号    层厚度(m)   Es(MPa)  计算系数\n" : "      层号    层厚度(m)   Es(MPa)\n");
  for (int i = 0; i < layers; ++i) {
    if (coef)
      Report(fp, "  %5d   %10.3f  %10.3f  %10.3f\n", i + 1, m_fThick[i], m_fEs[i], m_fCoef[i]);
    else
      Report(fp, "  %5d   %10.3f  %10.3f\n", i + 1, m_fThick[i], m_fEs[i]);
  }
  Report(fp, "%s", kSeparator);

  const int pits = std::clamp(m_nPitPoints, 0, CDewaterItem::kMaxPitPoints);
  Report(fp, "基坑轮廓线定位点数：%d\n", m_nPitPoints);
  Report(fp, "  定位点号    坐标x(m)    坐标y(m)\n");
  for (int i = 0; i < pits; ++i) Report(fp, "  %5d   %10.3f  %10.3f\n", i + 1, m_fPitX[i], m_fPitY[i]);
  Report(fp, "%s", kSeparator);

  const int wells = std::clamp(m_nWells, 0, CDewaterItem::kMaxWells);
  Report(fp, "降水井点数：%d\n", m_nWells);
  Report(fp, "  井点号    坐标x(m)    坐标y(m)  抽水量(m3/d)\n");
  for (int i = 0; i < wells; ++i)
    Report(fp, "  %5d   %10.3f  %10.3f  %10.3f\n", i + 1, m_fWellX[i], m_fWellY[i], m_fWellQ[i]);
  if ((m_nWaterType == kPhreatic || m_nWaterType == kConfined) && m_nWellType == 1 && m_nBoundary == 1)
    Report(fp, "线性补给边界坐标:   (%.3f,%.3f) --- (%.3f,%.3f)\n", m_fLineX1, m_fLineY1, m_fLineX2,
           m_fLineY2);
  Report(fp, "%s", kSeparator);

  if (m_nDrawdownFormula)
    Report(fp, "%s", code3 ? "任意点降深计算公式采用：《建筑基坑规程》(2012)公式\n" : "任意点降深计算公式采用：基坑工程手册公式\n");
  else if (m_nFlow == 0 && m_nGuiFan == kJGJ120_99)
    Report(fp, "任意点降深计算公式采用：《建筑基坑规程》(99)公式\n");
  else if (m_nFlow == 0 && m_nGuiFan == kJGJ167_2009)
    Report(fp, "任意点降深计算公式采用：《黄土基坑规程》(2009)公式\n");
  else if (m_nFlow == 0 && code3)
    Report(fp, "任意点降深计算公式采用：《建筑基坑规程》(2012)公式\n");
  else
    Report(fp, "任意点降深计算公式采用：《北京基坑规程》(2007)公式\n");
  Report(fp, "%s", kSeparator);

  if (m_nSettleMethod) {
    Report(fp, "沉降计算方法:       《建筑地基基础设计规范2011》方法,考虑应力随深度衰减,且考虑相互影响半径\n");
    Report(fp, "沉降计算影响半径: %.3f(m) \n", m_fRs);
    Report(fp, "沉降计算经验系数: %.3f\n", m_fPsi);
  } else if (code3) {
    Report(fp, "沉降计算方法:       《建筑基坑规程》(2012)方法, 即不考虑应力随深度衰减\n");
  } else {
    Report(fp, "沉降计算方法:       《岩土工程勘察规范》方法, 即不考虑应力随深度衰减\n");
  }
  return 1;
}

int CDewaterCalc::CheckData() {
  const char* name = m_nGuiFan == kJGJ120_2012 ? "Sd" : "S";
  const float s = m_fSd, H = m_fH, M = m_fM, delta = H - s;
  const bool full = m_nWellType == 1;
  if (s >= H) {
    tell_error1(201, "数据错误: 降深%s=%.3f(m) > 水头高H=%.3f(m)", name, s, H);
    return 0;
  }
  if (m_nWaterType == kConfined && delta < M) {
    tell_error1(201, full ? "数据错误: H(水头高)-%s(井深)=%.3f(m) < M(含水层厚度)=%.3f(m)，应选择承压--潜水完整井模型 !"
                          : "数据错误: H(水头高)-%s(井深)=%.3f(m) < M(含水层厚度)=%.3f(m)，应选择承压--潜水非完整井模型 !",
                name, delta, M);
    return 0;
  }
  if (m_nWaterType == kConfinedPhreatic && delta > M) {
    tell_error1(201, full ? "数据错误: H(水头高)-%s(井深)=%.3f(m) > M(含水层厚度)=%.3f(m)，应选择承压完整井模型 !"
                          : "数据错误：H(水头高)-%s(井深)=%.3f(m) > M(含水层厚度)=%.3f(m)， 应选择承压非完整井模型 !",
                name, delta, M);
    return 0;
  }
  if (!full && H <= s + m_fL) {
    tell_error1(201, "数据错误: 井深%s+L=%.3f(m) > 水头高H=%.3f(m)", name, s + m_fL, H);
    return 0;
  }
  // The formulas divide by these and take their logarithms: a value that
  // would make them meaningless is refused before anything is written.
  if (m_nWells < 1) {
    tell_error1(201, "数据错误: 降水井点数=%d，至少应有一口降水井 !", m_nWells);
    return 0;
  }
  if (m_fQWell <= 0) {
    tell_error1(201, "数据错误: 单井出水量q=%.3f(m3/d)，应大于0 !", m_fQWell);
    return 0;
  }
  if (m_fK <= 0) {
    tell_error1(201, "数据错误: 渗透系数k=%.3f(m/d)，应大于0 !", m_fK);
    return 0;
  }
  if (m_fRw <= 0) {
    tell_error1(201, "数据错误: 过滤器半径r=%.3f(m)，应大于0 !", m_fRw);
    return 0;
  }
  if (m_nWaterType != kPhreatic && M <= 0) {
    tell_error1(201, "数据错误: 含水层厚度M=%.3f(m)，应大于0 !", M);
    return 0;
  }
  if (!full && m_fL <= 0) {
    tell_error1(201, "数据错误: 过滤器工作长度L=%.3f(m)，应大于0 !", m_fL);
    return 0;
  }
  const int pits = std::clamp(m_nPitPoints, 0, CDewaterItem::kMaxPitPoints);
  std::vector<float> xs(pits), ys(pits);
  for (int i = 0; i < pits; ++i) {
    xs[i] = m_fPitX[i];
    ys[i] = m_fPitY[i];
  }
  if (pits < 3 || std::fabs(area_poli(pits, xs.data(), ys.data())) < 0.000001f) {
    tell_error(201, "数据错误: 基坑轮廓线围成的面积为0，不能确定基坑等效半径 !");
    return 0;
  }
  if (m_nRMode == 0 && m_fR <= 0) {
    tell_error1(201, "数据错误: 降水影响半径R=%.3f(m)，应大于0 !", m_fR);
    return 0;
  }
  if (m_nGridX < 1 || m_nGridY < 1 || m_nGridX > CDewaterItem::kMaxGrid || m_nGridY > CDewaterItem::kMaxGrid) {
    tell_error1(201, "数据错误: 降深计算范围分格数(%d,%d)应在1~200之间 !", m_nGridX, m_nGridY);
    return 0;
  }
  if (m_fXMax <= m_fXMin || m_fYMax <= m_fYMin) {
    tell_error(201, "数据错误: 降深计算范围右上角应在左下角的右上方 !");
    return 0;
  }
  if (m_nLayers < 1) {
    tell_error(201, "数据错误: 沉降计算土层数为0 !");
    return 0;
  }
  for (int i = 0; i < std::min(m_nLayers, CDewaterItem::kMaxLayers); ++i)
    if (m_fEs[i] <= 0) {
      tell_error1(201, "数据错误: 第%d层土的压缩模量Es=%.3f(MPa)，应大于0 !", i + 1, m_fEs[i]);
      return 0;
    }
  if (m_nSettleMethod == 1 && m_fRs <= 0) {
    tell_error1(201, "数据错误: 沉降影响半径=%.3f(m)，应大于0 !", m_fRs);
    return 0;
  }
  return 1;
}

int CDewaterCalc::Calculate(const CDewaterItem* item, FILE* fp) {
  Report(fp, "%s", kDash52);
  CopyFromItem(item);
  WriteReportHead(fp);
  Report(fp, "%s", kSeparator);
  if (!CheckData()) return 0;
  Report(fp, "\n\n[计算结果]：\n");
  int section = 0;
  const bool code3 = m_nGuiFan == kJGJ120_2012;

  Report(fp, "\n%d.基坑涌水量计算:\n", ++section);
  CalcRadius(fp);
  float Q = CalcInflow(fp);
  if (IsBeijingUnsteady()) Q = m_fQTotal;

  Report(fp, "\n%d.降水井的数量计算:\n", ++section);
  switch (m_nGuiFan) {
    case kDB11_489_2007: Report(fp, "  按《北京基坑规程》(2007)7.3.3计算得：\n"); break;
    case kJGJ167_2009: Report(fp, "  按《黄土基坑规程》(2009)9.2.3计算得：\n"); break;
    case kJGJ120_2012: Report(fp, "  按《建筑基坑规程》(2012)7.3.15计算得：\n"); break;
    default: Report(fp, "  按《建筑基坑规程》(99)8.3.3计算得：\n"); break;
  }
  const int n = WellCount(Q);
  if (m_nGuiFan == kDB11_489_2007 && m_nFlow == 1 && m_bQTotalByFormula == 0 && m_bQWellByFormula == 1) {
    if (m_nWellKind != 0) {
      Report(fp, "\t辐射管根数：%d ,辐射管控制面积：%.3f(m2)\n", m_nPipes, m_fPipeArea);
      Report(fp, "\t辐射井单井出水量按%.3f(m3/d)计算，需要降水井的数量 = %d\n", m_fQWell, n);
    } else {
      Report(fp, "      管井单井出水量按%.3f(m3/d)计算，需要降水井的数量 = %d\n", m_fQWell, n);
    }
  } else {
    Report(fp, "       单井出水量按%.3f(m3/d)计算，需要降水井的数量 = %d\n", m_fQWell, n);
  }

  Report(fp, "\n%d.单井过滤器进水长度计算:\n", ++section);
  if (m_nGuiFan == kDB11_489_2007) {
    if (m_bQWellByFormula == 1 && m_nWellKind == 0)
      Report(fp, "  用户交互得：%.3f(m)\n", m_fL);
    else
      Report(fp, "\t《北京基坑规程》(2007)未提供此种模型的单井过滤器进水长度计算 !\n");
  } else {
    if (m_nGuiFan == kJGJ167_2009) Report(fp, "  按《黄土基坑规程》(2009)9.2.6验算得：\n");
    else if (code3) Report(fp, "  按《建筑基坑规程》(2012)7.3.16验算得：\n");
    else Report(fp, "  按《建筑基坑规程》(99)8.3.6验算得：\n");
    CheckFilterLength(Q, fp);
  }

  Report(fp, "\n%d.各点降深与地表沉降计算:\n", ++section);
  const bool beijingUnsteady = m_nGuiFan == kDB11_489_2007 && m_nWaterType != kConfinedPhreatic &&
                               m_nWellType == 1 && m_nFlow == 1;
  Drawdown kind;
  {
    CBase_SGT dd, st;
    StartDrawing(dd);
    StartDrawing(st);
    m_pItem->DrawPlan(&dd, 0, 0, 0);
    m_pItem->DrawPlan(&st, 0, 0, 0);
    int gridOk;
    if (m_nDrawdownFormula) {
      kind = Drawdown::ByWells;
      Report(fp, "%s", code3 ? "  降深按《建筑基坑规程》(2012)计算\n" : "  降深按《基坑工程手册》计算\n");
      Report(fp, "\t按用户指定的井数(%d)、井位、各井抽水量，计算得:\n", m_nWells);
      gridOk = GridByWells(fp, &dd, &st);
    } else if (beijingUnsteady) {
      kind = Drawdown::Unsteady;
      Report(fp, "  降深按《北京基坑规程》(2007)7.3.6计算\n");
      Report(fp, "\t按用户指定的井数(%d)、井位、总涌水量(%.3f(m3/d))，\n", m_nWells, Q);
      Report(fp, "       含水层导水系数(%.3f(m2/d)),抽水时间(%.3f(d))，", m_fTrans, m_fTime);
      Report(fp, "计算得:\n");
      gridOk = GridUnsteady(Q, fp, &dd, &st);
    } else {
      kind = Drawdown::ByCode;
      switch (m_nGuiFan) {
        case kJGJ120_99:
          Report(fp, "  降深按《建筑基坑规程》(99)8.3.7计算\n");
          Report(fp, "\t按用户指定的井数(%d)、井位、采用按《建筑基坑规程》(99)计算的总涌水量(%.3f(m3/d))，计算得:\n",
                 m_nWells, Q);
          break;
        case kJGJ167_2009:
          Report(fp, "  降深按《黄土基坑规程》(2009)9.2.7计算\n");
          Report(fp, "\t按用户指定的井数(%d)、井位、采用按《黄土基坑规程》计算的总涌水量(%.3f(m3/d))，计算得:\n",
                 m_nWells, Q);
          break;
        case kJGJ120_2012:
          Report(fp, "  降深按《建筑基坑规程》(2012)7.3.5计算\n");
          Report(fp, "\t按用户指定的井数(%d)、井位、采用按《建筑基坑规程》(2012)计算的总涌水量(%.3f(m3/d))，计算得:\n",
                 m_nWells, Q);
          break;
        default:
          Report(fp, "  降深按《北京基坑规程》(2007)7.3.6计算\n");
          Report(fp, "\t按用户指定的井数(%d)、井位、采用按《北京基坑规程》计算的总涌水量(%.3f(m3/d))，计算得:\n",
                 m_nWells, Q);
          break;
      }
      gridOk = GridByCode(Q, fp, &dd, &st);
    }
    ColourValueLabels(&dd);
    ColourValueLabels(&st);
    DrawTitle(&dd, "各点降深图(m)");
    DrawTitle(&st, "地表各点沉降图(cm)");
    WriteDrawing(dd, kPointDrawdown);
    WriteDrawing(st, kPointSettlement);
    if (gridOk) DrawContours();
  }

  Report(fp, "\n%d.建筑物各角点降深与沉降计算:\n", ++section);
  {
    CBase_SGT cv;
    StartDrawing(cv);
    m_pItem->DrawPlan(&cv, 0, 0, 0);
    Corners(kind, Q, fp, &cv);
    DrawTitle(&cv, "建筑角点降深(m),沉降图(cm)");
    WriteDrawing(cv, kCorners);
  }

  Report(fp, "\n%d.观察剖面上各点降深与沉降计算:\n", ++section);
  {
    CBase_SGT cv;
    StartDrawing(cv);
    Section(kind, Q, fp, &cv);
    WriteDrawing(cv, kSection);
  }

  // Phreatic water has no confined head to lift the pit bottom.
  if (m_nWaterType != kPhreatic && m_bHeaveCheck) {
    Report(fp, "\n%d.基底突涌验算结果:\n", ++section);
    Report(fp, "       土重度  :   %.3f(kN/m3)\n", m_fGamma);
    Report(fp, "       水重度  :   %.3f(kN/m3)\n", m_fGammaW);
    if (code3) {
      Report(fp, "       突涌稳定安全系数:   %.3f\n", m_fKh);
      Report(fp, "       承压水含水层顶面至坑底的土层厚度:    %.3f(m)\n", m_fD);
      Report(fp, "       承压含水层顶面的压力水头高度:    %.3f(m)\n", m_fH - m_fM);
    } else if (m_nGuiFan == kDB11_489_2007) {
      Report(fp, "       安全系数:   %.3f\n", m_fKh);
      Report(fp, "       基坑底至承压含水层顶板的距离:    %.3f(m)\n", m_fD);
      Report(fp, "       承压水头高于含水层顶板的高度:    %.3f(m)\n", m_fH - m_fM);
    }
    CString text;
    const int safe = m_pItem->CheckBaseHeave(m_fGamma, m_fGammaW, m_fH - m_fM, m_fKh, m_fD, text);
    Report(fp, "%s", safe ? "       抗突涌满足!\n" : "       抗突涌不满足!\n");
    Report(fp, "       %s", text.GetString());
  }
  return 1;
}

int CDewaterCalc::Corners(Drawdown kind, float Q, FILE* fp, CBase_SGT* cv) {
  m_CornerS.clear();
  m_CornerSettle.clear();
  if (!PointFormulaFits(kind)) {
    Report(fp, "%s", NoPointFormulaLine(kind));
    return 0;
  }
  const float dy = (m_fYMax - m_fYMin) / std::max(m_nGridY, 1);
  const float h = 300 * dy;
  m_fSMin = m_fBaseMin = 1e8f;
  m_fSMax = m_fBaseMax = -1e8f;
  const int n = std::clamp(m_nBuildingPoints, 0, CDewaterItem::kMaxBuildingPoints);
  char text[64];
  for (int k = 0; k < n; ++k) {
    const float x = m_fBldX[k], y = m_fBldY[k];
    const float s = DrawdownAt(kind, Q, x, y);
    const float S = m_fPsi * CalcSettlement(x, y, s, 10000) - m_fPsi * CalcSettlement(x, y, s, m_fBaseDepth);
    if (cv) {
      cv->Push_ENV();
      cv->SetCurColor("7");
      std::snprintf(text, sizeof text, "%.3f", s);
      cv->Draw_Text(1000 * x, 1000 * y, h, 0, text);
      cv->SetCurColor("3");
      std::snprintf(text, sizeof text, "%.2f", S * 100);
      cv->Draw_Text(1000 * x, 1000 * y - 1.4f * h, h, 0, text);
      cv->Pop_ENV();
    }
    Report(fp, "\t建筑物角点%d: 降深=%.3f(m)   沉降=%.3f(cm)\n", k + 1, s, S * 100);
    m_CornerS.push_back(s);
    m_CornerSettle.push_back(S);
    m_fSMin = std::min(m_fSMin, s);
    m_fSMax = std::max(m_fSMax, s);
    m_fBaseMin = std::min(m_fBaseMin, S);
    m_fBaseMax = std::max(m_fBaseMax, S);
  }
  Report(fp, "\t建筑物各角点: 最小降深=%.3f(m)   最大降深=%.3f(m)\n", m_fSMin, m_fSMax);
  Report(fp, "\t建筑物各角点: 最小沉降=%.1f(cm)  最大沉降=%.1f(cm)\n", m_fBaseMin * 100, m_fBaseMax * 100);
  float tilt = 0;
  for (int i = 0; i < n; ++i)
    for (int j = 0; j < n; ++j) {
      if (i == j) continue;
      const float dist = std::max(get_dist(m_fBldX[i], m_fBldY[i], m_fBldX[j],
                                           m_fBldY[j]),
                                  0.001f);
      tilt = std::max(tilt, (m_CornerSettle[i] - m_CornerSettle[j]) / dist * 1000);
    }
  Report(fp, "\t建筑各角点之间最大倾斜率 = 千分之 %.3f\n", tilt);
  return 1;
}

int CDewaterCalc::Section(Drawdown kind, float Q, FILE* fp, CBase_SGT* cv) {
  m_SectDist.clear();
  m_SectS.clear();
  m_SectSurface.clear();
  m_SectBase.clear();
  if (!PointFormulaFits(kind)) {
    Report(fp, "%s", NoPointFormulaLine(kind));
    return 0;
  }
  m_fSMin = m_fSetMin = m_fBaseMin = 1e8f;
  m_fSMax = m_fSetMax = m_fBaseMax = -1e8f;
  const float L = get_dist(m_fSectX1, m_fSectY1, m_fSectX2, m_fSectY2);
  const float theta = get_line_angle(m_fSectX1, m_fSectY1, m_fSectX2, m_fSectY2);
  const int n = std::clamp(static_cast<int>(2 * L), 20, 100);
  const float step = L / n;
  for (int i = 0; i <= n; ++i) {
    const float x = m_fSectX1 + i * step * std::cos(theta), y = m_fSectY1 + i * step * std::sin(theta);
    const float s = DrawdownAt(kind, Q, x, y);
    const float S1 = m_fPsi * CalcSettlement(x, y, s, 10000);
    const float S2 = S1 - m_fPsi * CalcSettlement(x, y, s, m_fBaseDepth);
    m_SectDist.push_back(i * step);
    m_SectS.push_back(s);
    m_SectSurface.push_back(S1 * 100);
    m_SectBase.push_back(S2 * 100);
    m_fSMin = std::min(m_fSMin, s);
    m_fSMax = std::max(m_fSMax, s);
    m_fSetMin = std::min(m_fSetMin, S1);
    m_fSetMax = std::max(m_fSetMax, S1);
    m_fBaseMin = std::min(m_fBaseMin, S2);
    m_fBaseMax = std::max(m_fBaseMax, S2);
  }
  Report(fp, "\t观察剖面上: 最小降深=%.3f(m)   最大降深=%.3f(m)\n", m_fSMin, m_fSMax);
  Report(fp, "\t观察剖面上,地表:  最小沉降=%.1f(cm)  最大沉降=%.1f(cm)\n", m_fSetMin * 100, m_fSetMax * 100);
  Report(fp, "\t观察剖面上,建筑物埋深平面: 最小沉降=%.1f(cm)  最大沉降=%.1f(cm)\n", m_fBaseMin * 100,
         m_fBaseMax * 100);
  const int count = n + 1;
  std::vector<float> s = m_SectS, surface = m_SectSurface, base = m_SectBase;
  DrawProfileCurve(cv, 0, 0, count, m_SectDist.data(), s.data(), "水位降深(m)");
  DrawProfileCurve(cv, 0, -4500, count, m_SectDist.data(), surface.data(), "地表沉降(cm)");
  DrawProfileCurve(cv, 0, -9000, count, m_SectDist.data(), base.data(), "建筑物埋深平面沉降(cm)");
  return 1;
}

int CDewaterCalc::CornersByCode(float Q, FILE* fp, CBase_SGT* cv) { return Corners(Drawdown::ByCode, Q, fp, cv); }
int CDewaterCalc::CornersUnsteady(float Q, FILE* fp, CBase_SGT* cv) { return Corners(Drawdown::Unsteady, Q, fp, cv); }
int CDewaterCalc::CornersByWells(FILE* fp, CBase_SGT* cv) { return Corners(Drawdown::ByWells, 0, fp, cv); }
int CDewaterCalc::SectionByCode(float Q, FILE* fp, CBase_SGT* cv) { return Section(Drawdown::ByCode, Q, fp, cv); }
int CDewaterCalc::SectionUnsteady(float Q, FILE* fp, CBase_SGT* cv) { return Section(Drawdown::Unsteady, Q, fp, cv); }
int CDewaterCalc::SectionByWells(FILE* fp, CBase_SGT* cv) { return Section(Drawdown::ByWells, 0, fp, cv); }

}  // namespace wellpoint
