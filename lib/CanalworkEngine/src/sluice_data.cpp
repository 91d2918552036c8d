/*
 * Keeps a sluice item's input as a tagged text file and turns that input into the heads and flow
 * kinds the calculations work with. Saving writes the tag, the value lines and then the base
 * class's block; loading reads in the same order into a copy and takes it over once everything has
 * been read. IniData derives heads, total width and both classifications. CheckData reads the flow
 * kind that such a classification left behind, so its verdict depends on the members' state when
 * it is called.
 */
#include <cstring>
#include <memory>

#include "canalworkengine/sluice.h"
#include "drawkit3d/dataline.h"
#include "drawkit3d/globals.h"
#include "drawkit3d/exactprint.h"
#include "drawkit3d/textfile.h"
#include "mfc/msgbox.h"

namespace {

const char* const kTagV20 = "AQUAVERN_RUANJIAN_ShuiZha_V20";
const char* const kTagV10 = "AQUAVERN_RUANJIAN_ShuiZha_V10";
constexpr int kLine = 300;

}  // namespace

int CShuiZhaVOVData::SetFileName(CString name) {
  m_strBaseName = name;
  ClearResults();
  AddResult("计算结果", name + "_JG" + ".DXF", name + "_JG" + ".RTF");
  return 1;
}

int CShuiZhaVOVData::SaveData(char* path) {
  FILE* fp = open_file(path, "wt");
  if (!fp) return 0;
  SetBiaoShi(fp, kTagV20);
  SaveData(path, fp);
  CJsBaseData::SaveData(fp);
  // fclose writes out what is still buffered, so a full disk can show up here; the new file name
  // is taken over after a successful close.
  const bool ok = std::fclose(fp) == 0;
  --JS_OpenFileNum;
  if (!ok) return 0;
  SetFileName_(path);
  return 1;
}

// Line order and value counts are the file format: the first twelve lines match LoadData1, the
// last two are read by LoadData2. A change here needs the same change there.
int CShuiZhaVOVData::SaveData(char*, FILE* fp) {
  std::fprintf(fp, "%d,%d,%d,%d,%d\n", m_nWeirType, m_nGateType, m_nTarget, m_nInletEdge, m_nOpenings);
  fprintf_exact(fp, "%f,%f\n", m_fFlowCriterion, m_fHighSubmergence);
  fprintf_exact(fp, "%f,%f\n", m_fB, m_fE);
  fprintf_exact(fp, "%f,%f,%f,%f,%f\n", m_fUpLevel, m_fDownLevel, m_fUpWeirBottom, m_fDownWeirBottom, m_fCrestLevel);
  fprintf_exact(fp, "%f,%f,%f,%f\n", m_fQ, m_fOrificeVelocityCoef, m_fReserved3, m_fReserved2);
  fprintf_exact(fp, "%f,%f,%f,%f\n", m_fUpstreamWidth, m_fAbutmentThickness, m_fPierThickness, m_fBankDistance);
  fprintf_exact(fp, "%f,%f,%f\n", m_fBreastWallRadius, m_fReserved4, m_fPierShapeK);
  std::fprintf(fp, "%d,%d,%d,%d\n", m_nQCoefMode, m_nSubmergenceMode, m_nContractionMode, m_nCorrectionMode);
  fprintf_exact(fp, "%f,%f,%f,%f,%f,%f\n", m_fQCoef, m_fSubmergenceCoef, m_fContraction, m_fAbutmentContraction, m_fPierContraction, m_fCorrection);
  fprintf_exact(fp, "%f,%f,%f,%f\n", m_fReserved4, m_fGateDropDistance, m_fGateRadius, m_fTrunnionHeight);
  std::fprintf(fp, "%d,%d,%d\n", m_nSharpEdge, m_nAbutmentKind, m_nPierKind);
  fprintf_exact(fp, "%f,%f,%f,%f,%f\n", m_fEdgeAngle, m_fReserved1, m_fLipAngle, m_fAbutmentRadius, m_fDesignHead);
  std::fprintf(fp, "%d\n", m_nOutflowState);
  fprintf_exact(fp, "%f\n", m_fApproachHead);
  return 1;
}

int CShuiZhaVOVData::LoadData(char* path) {
  FILE* fp = open_file_no_comment(path, "rt");
  if (!fp) return 0;
  // Reading goes into a copy, so a damaged file leaves this item as it was. The copy starts from
  // the current values, and the outflow state and approach head, which a V10 file does not carry,
  // keep them.
  auto read = std::make_unique<CShuiZhaVOVData>(*this);
  char buf[kLine];
  int ok = 0;
  if (fgets_skip_comment(buf, 290, fp, nullptr)) {
    if (std::strstr(buf, kTagV10))
      ok = read->LoadData1(path, fp);
    else if (std::strstr(buf, kTagV20))
      ok = read->LoadData2(path, fp);
  }
  // A base block that is missing or cut is damage like any other: the item
  // would otherwise take this file's values under the last file's name and
  // results.
  if (ok) ok = read->CJsBaseData::LoadData(fp);
  if (!ok) AfxMessageBox("文件内容错误!");
  close_file(fp);
  if (!ok) return 0;
  read->SetFileName_(path);
  *this = *read;
  return 1;
}

// Every line holds all the values of its format; a short or unreadable line is
// a damaged file, refused as a whole (0).
int CShuiZhaVOVData::LoadData1(char*, FILE* fp) {
  // The && chain reads from left to right and stops at the first bad line; members read before it
  // are already changed, which LoadData absorbs by calling this on its copy.
  return read_data_line(fp, "%d,%d,%d,%d,%d", &m_nWeirType, &m_nGateType, &m_nTarget, &m_nInletEdge, &m_nOpenings) &&
                 read_data_line(fp, "%f,%f", &m_fFlowCriterion, &m_fHighSubmergence) &&
                 read_data_line(fp, "%f,%f", &m_fB, &m_fE) &&
                 read_data_line(fp, "%f,%f,%f,%f,%f", &m_fUpLevel, &m_fDownLevel, &m_fUpWeirBottom, &m_fDownWeirBottom,
                                &m_fCrestLevel) &&
                 read_data_line(fp, "%f,%f,%f,%f", &m_fQ, &m_fOrificeVelocityCoef, &m_fReserved3, &m_fReserved2) &&
                 read_data_line(fp, "%f,%f,%f,%f", &m_fUpstreamWidth, &m_fAbutmentThickness, &m_fPierThickness, &m_fBankDistance) &&
                 read_data_line(fp, "%f,%f,%f", &m_fBreastWallRadius, &m_fReserved4, &m_fPierShapeK) &&
                 read_data_line(fp, "%d,%d,%d,%d", &m_nQCoefMode, &m_nSubmergenceMode, &m_nContractionMode, &m_nCorrectionMode) &&
                 read_data_line(fp, "%f,%f,%f,%f,%f,%f", &m_fQCoef, &m_fSubmergenceCoef, &m_fContraction, &m_fAbutmentContraction, &m_fPierContraction,
                                &m_fCorrection) &&
                 read_data_line(fp, "%f,%f,%f,%f", &m_fReserved4, &m_fGateDropDistance, &m_fGateRadius, &m_fTrunnionHeight) &&
                 read_data_line(fp, "%d,%d,%d", &m_nSharpEdge, &m_nAbutmentKind, &m_nPierKind) &&
                 read_data_line(fp, "%f,%f,%f,%f,%f", &m_fEdgeAngle, &m_fReserved1, &m_fLipAngle, &m_fAbutmentRadius,
                                &m_fDesignHead)
             ? 1
             : 0;
}

// The current file: the older lines, then the outflow state and the
// approach-velocity head.
int CShuiZhaVOVData::LoadData2(char* path, FILE* fp) {
  return LoadData1(path, fp) && read_data_line(fp, "%d", &m_nOutflowState) && read_data_line(fp, "%f", &m_fApproachHead)
             ? 1
             : 0;
}

// Heads are measured from the crest. Levels 5.0 and 4.0, crest 2.0 and approach head 0.1 give H =
// 3.0, H0 = 3.1, Hs = 2.0 and Z = 1.0. The two classifications divide by H and H0 and therefore
// come last.
int CShuiZhaVOVData::IniData() {
  m_fH = m_fUpLevel - m_fCrestLevel;
  m_fH0 = m_fH + m_fApproachHead;
  m_fHs = m_fDownLevel - m_fCrestLevel;
  m_fZ = m_fUpLevel - m_fDownLevel;
  m_fP1 = m_fCrestLevel - m_fUpWeirBottom;
  m_fP2 = m_fCrestLevel - m_fDownWeirBottom;
  m_fTotalWidth = static_cast<float>(m_nOpenings) * m_fB;
  PanDuanLiuType(m_fE);
  PanDuanYMDType();
  return 1;
}

// e/H above the criterion is weir flow (0); equal or below is orifice flow (1). With H = 3 and a
// criterion of 0.65, e = 1 gives 0.333 and so 1. The opening trials call this again with their own
// e, so kind and stored line follow the last e tried.
int CShuiZhaVOVData::PanDuanLiuType(float e) {
  const float x = e / m_fH;
  if (x > m_fFlowCriterion) {
    m_nFlowKind = 0;
    // The literal is split after \x01 because a hex escape takes in the hex digits that follow;
    // joined, 02 would become part of it.
    m_store[0].SetVar("Zha.RTF.ShuiLiuType", "水流状态", "\x01" "02水流状态：因为 h`e~/H = %.3f > %.3f。所以属于堰流。", x,
                      m_fFlowCriterion);
  } else {
    m_nFlowKind = 1;
    m_store[0].SetVar("Zha.RTF.ShuiLiuType", "水流状态", "\x01" "02水流状态：因为 h`e~/H = %.3f < %.3f。所以属于孔流。", x,
                      m_fFlowCriterion);
  }
  return 1;
}

int CShuiZhaVOVData::PanDuanYMDType() {
  const float x = m_fHs / m_fH0;
  if (x >= m_fHighSubmergence) {
    m_nSubmergenceKind = 1;
    m_store[2].SetVar("WDK_Yan.RTF.YanMoDu", "淹没度类型", "\x01" "02因为实际淹没度：%.3f ≥ %.3f，所以，堰流为高淹没度出流。",
                      x, m_fHighSubmergence);
  } else {
    m_nSubmergenceKind = 0;
    m_store[2].SetVar("WDK_Yan.RTF.YanMoDu", "淹没度类型",
                      "\x01" "02因为实际淹没度：%.3f < %.3f，所以，堰流为非高淹没度出流。", x, m_fHighSubmergence);
  }
  return 1;
}

// The first failing check shows its message and ends with 0. Targets are 0 for discharge, 1 for
// width and 2 for opening, and the value being solved for is not required to be positive.
int CShuiZhaVOVData::CheckData() {
  if (m_fUpLevel < m_fDownLevel) return AfxMessageBox("上游水位小于下游水位！请重新输入。"), 0;
  if (m_fUpLevel - m_fCrestLevel < 0.001f) return AfxMessageBox("上游水位等于堰顶高程！请重新输入。"), 0;
  if (m_nWeirType == 0 && m_nTarget != 2 && m_nFlowKind == 1 && m_nGateType == 0) {
    // The opening divides the radius: a closed gate is refused as outside the range.
    const float ratio = m_fE > 0.0f ? m_fBreastWallRadius / m_fE : -1.0f;
    // The small margins let 0 and 0.25 themselves pass despite rounding: R = 0.2 with e = 1
    // passes, R = 0.3 is refused.
    if (ratio < -0.0001f || ratio > 0.2501f)
      return AfxMessageBox(
                 "胸墙底圆弧半径与闸门开启高度之比\n不满足《水闸设计规范》要求的范围，\n范围是：0<R/he<0.25。\n"),
             0;
  }
  if (m_nWeirType == 1 || m_nWeirType == 2) {
    if (m_fUpWeirBottom > m_fCrestLevel) return AfxMessageBox("上游堰底高程大于堰顶高程！堰型不合理！请重新输入。"), 0;
    if (m_fDownWeirBottom > m_fCrestLevel) return AfxMessageBox("下游堰底高程大于堰顶高程！堰型不合理！请重新输入。"), 0;
  }
  // Every discharge and width form divides by these: a file or an entry that
  // makes one of them zero is refused here instead of printing infinities.
  if (m_nOpenings < 1) return AfxMessageBox("闸孔数应不小于1！请重新输入。"), 0;
  if (m_nTarget != 1 && m_fB <= 0.0f) return AfxMessageBox("单孔净宽应大于0！请重新输入。"), 0;
  if (m_nTarget != 2 && m_fE <= 0.0f) return AfxMessageBox("闸门开启高度应大于0！请重新输入。"), 0;
  if (m_nTarget != 0 && m_fQ <= 0.0f) return AfxMessageBox("设计流量应大于0！请重新输入。"), 0;
  const bool wes = m_nWeirType == 2;
  // Mode 0 means the coefficient was typed in. The WES weir is exempt on two counts: it takes
  // separate abutment and pier contractions, and its submergence value is a reduction, for which 0
  // is valid.
  if ((m_nQCoefMode == 0 && m_fQCoef <= 0.0f) || (m_nContractionMode == 0 && !wes && m_fContraction <= 0.0f) ||
      (m_nCorrectionMode == 0 && m_fCorrection <= 0.0f) || (m_nSubmergenceMode == 0 && !wes && m_fSubmergenceCoef <= 0.0f))
    return AfxMessageBox("交互输入的系数应大于0！请重新输入。"), 0;
  // The WES formula multiplies by 1 - K and its width form divides by it, so a K of 1 is shut out.
  if (wes && m_nSubmergenceMode == 0 && (m_fSubmergenceCoef < 0.0f || m_fSubmergenceCoef >= 1.0f))
    return AfxMessageBox("交互输入的淹没系数K淹应在0～1之间(不含1)！请重新输入。"), 0;
  if (wes && m_fDesignHead <= 0.0f) return AfxMessageBox("设计水头应大于0！请重新输入。"), 0;
  return 1;
}
