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
  const bool ok = std::fclose(fp) == 0;
  --JS_OpenFileNum;
  if (!ok) return 0;
  SetFileName_(path);
  return 1;
}

int CShuiZhaVOVData::SaveData(char*, FILE* fp) {
  std::fprintf(fp, "%d,%d,%d,%d,%d\n", m_nCrest, m_nGate, m_nTarget, m_nInletEdge, m_nOpenings);
  fprintf_exact(fp, "%f,%f\n", m_fFlowCriterion, m_fHighCriterion);
  fprintf_exact(fp, "%f,%f\n", m_fb, m_fe);
  fprintf_exact(fp, "%f,%f,%f,%f,%f\n", m_fUpLevel, m_fDownLevel, m_fUpBottom, m_fDownBottom, m_fCrest);
  fprintf_exact(fp, "%f,%f,%f,%f\n", m_fQ, m_fPhi, m_fReserved3, m_fReserved2);
  fprintf_exact(fp, "%f,%f,%f,%f\n", m_fbs, m_fbb, m_fdz, m_fBankDistance);
  fprintf_exact(fp, "%f,%f,%f\n", m_fr, m_fReserved4, m_fk);
  std::fprintf(fp, "%d,%d,%d,%d\n", m_nMuMode, m_nSigmaMode, m_nEpsMode, m_nCpMode);
  fprintf_exact(fp, "%f,%f,%f,%f,%f,%f\n", m_fMu, m_fSigma, m_fEps, m_fEpsAbutment, m_fEpsPier, m_fCp);
  fprintf_exact(fp, "%f,%f,%f,%f\n", m_fReserved4, m_fL, m_fR, m_fc);
  std::fprintf(fp, "%d,%d,%d\n", m_nSharpEdge, m_nAbutmentKind, m_nPierShape);
  fprintf_exact(fp, "%f,%f,%f,%f,%f\n", m_fThetaEdge, m_fReserved1, m_fAlphaLip, m_fAbutmentR, m_fHd);
  std::fprintf(fp, "%d\n", m_nOutflow);
  fprintf_exact(fp, "%f\n", m_fApproachHead);
  return 1;
}

int CShuiZhaVOVData::LoadData(char* path) {
  FILE* fp = open_file_no_comment(path, "rt");
  if (!fp) return 0;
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
  return read_data_line(fp, "%d,%d,%d,%d,%d", &m_nCrest, &m_nGate, &m_nTarget, &m_nInletEdge, &m_nOpenings) &&
                 read_data_line(fp, "%f,%f", &m_fFlowCriterion, &m_fHighCriterion) &&
                 read_data_line(fp, "%f,%f", &m_fb, &m_fe) &&
                 read_data_line(fp, "%f,%f,%f,%f,%f", &m_fUpLevel, &m_fDownLevel, &m_fUpBottom, &m_fDownBottom,
                                &m_fCrest) &&
                 read_data_line(fp, "%f,%f,%f,%f", &m_fQ, &m_fPhi, &m_fReserved3, &m_fReserved2) &&
                 read_data_line(fp, "%f,%f,%f,%f", &m_fbs, &m_fbb, &m_fdz, &m_fBankDistance) &&
                 read_data_line(fp, "%f,%f,%f", &m_fr, &m_fReserved4, &m_fk) &&
                 read_data_line(fp, "%d,%d,%d,%d", &m_nMuMode, &m_nSigmaMode, &m_nEpsMode, &m_nCpMode) &&
                 read_data_line(fp, "%f,%f,%f,%f,%f,%f", &m_fMu, &m_fSigma, &m_fEps, &m_fEpsAbutment, &m_fEpsPier,
                                &m_fCp) &&
                 read_data_line(fp, "%f,%f,%f,%f", &m_fReserved4, &m_fL, &m_fR, &m_fc) &&
                 read_data_line(fp, "%d,%d,%d", &m_nSharpEdge, &m_nAbutmentKind, &m_nPierShape) &&
                 read_data_line(fp, "%f,%f,%f,%f,%f", &m_fThetaEdge, &m_fReserved1, &m_fAlphaLip, &m_fAbutmentR,
                                &m_fHd)
             ? 1
             : 0;
}

// The current file: the older lines, then the outflow state and the
// approach-velocity head.
int CShuiZhaVOVData::LoadData2(char* path, FILE* fp) {
  return LoadData1(path, fp) && read_data_line(fp, "%d", &m_nOutflow) && read_data_line(fp, "%f", &m_fApproachHead)
             ? 1
             : 0;
}

int CShuiZhaVOVData::IniData() {
  m_fH = m_fUpLevel - m_fCrest;
  m_fH0 = m_fH + m_fApproachHead;
  m_fhs = m_fDownLevel - m_fCrest;
  m_fz = m_fUpLevel - m_fDownLevel;
  m_fP1 = m_fCrest - m_fUpBottom;
  m_fP2 = m_fCrest - m_fDownBottom;
  m_fB0 = static_cast<float>(m_nOpenings) * m_fb;
  PanDuanLiuType(m_fe);
  PanDuanYMDType();
  return 1;
}

int CShuiZhaVOVData::PanDuanLiuType(float e) {
  const float x = e / m_fH;
  if (x > m_fFlowCriterion) {
    m_nFlowState = 0;
    m_store[0].SetVar("Zha.RTF.ShuiLiuType", "水流状态", "\x01" "02水流状态：因为 h`e~/H = %.3f > %.3f。所以属于堰流。", x,
                      m_fFlowCriterion);
  } else {
    m_nFlowState = 1;
    m_store[0].SetVar("Zha.RTF.ShuiLiuType", "水流状态", "\x01" "02水流状态：因为 h`e~/H = %.3f < %.3f。所以属于孔流。", x,
                      m_fFlowCriterion);
  }
  return 1;
}

int CShuiZhaVOVData::PanDuanYMDType() {
  const float x = m_fhs / m_fH0;
  if (x >= m_fHighCriterion) {
    m_nSubmergence = 1;
    m_store[2].SetVar("WDK_Yan.RTF.YanMoDu", "淹没度类型", "\x01" "02因为实际淹没度：%.3f ≥ %.3f，所以，堰流为高淹没度出流。",
                      x, m_fHighCriterion);
  } else {
    m_nSubmergence = 0;
    m_store[2].SetVar("WDK_Yan.RTF.YanMoDu", "淹没度类型",
                      "\x01" "02因为实际淹没度：%.3f < %.3f，所以，堰流为非高淹没度出流。", x, m_fHighCriterion);
  }
  return 1;
}

int CShuiZhaVOVData::CheckData() {
  if (m_fUpLevel < m_fDownLevel) return AfxMessageBox("上游水位小于下游水位！请重新输入。"), 0;
  if (m_fUpLevel - m_fCrest < 0.001f) return AfxMessageBox("上游水位等于堰顶高程！请重新输入。"), 0;
  if (m_nCrest == 0 && m_nTarget != 2 && m_nFlowState == 1 && m_nGate == 0) {
    // The opening divides the radius: a closed gate is refused as outside the range.
    const float ratio = m_fe > 0.0f ? m_fr / m_fe : -1.0f;
    if (ratio < -0.0001f || ratio > 0.2501f)
      return AfxMessageBox(
                 "胸墙底圆弧半径与闸门开启高度之比\n不满足《水闸设计规范》要求的范围，\n范围是：0<R/he<0.25。\n"),
             0;
  }
  if (m_nCrest == 1 || m_nCrest == 2) {
    if (m_fUpBottom > m_fCrest) return AfxMessageBox("上游堰底高程大于堰顶高程！堰型不合理！请重新输入。"), 0;
    if (m_fDownBottom > m_fCrest) return AfxMessageBox("下游堰底高程大于堰顶高程！堰型不合理！请重新输入。"), 0;
  }
  // Every discharge and width form divides by these: a file or an entry that
  // makes one of them zero is refused here instead of printing infinities.
  if (m_nOpenings < 1) return AfxMessageBox("闸孔数应不小于1！请重新输入。"), 0;
  if (m_nTarget != 1 && m_fb <= 0.0f) return AfxMessageBox("单孔净宽应大于0！请重新输入。"), 0;
  if (m_nTarget != 2 && m_fe <= 0.0f) return AfxMessageBox("闸门开启高度应大于0！请重新输入。"), 0;
  if (m_nTarget != 0 && m_fQ <= 0.0f) return AfxMessageBox("设计流量应大于0！请重新输入。"), 0;
  const bool wes = m_nCrest == 2;
  if ((m_nMuMode == 0 && m_fMu <= 0.0f) || (m_nEpsMode == 0 && !wes && m_fEps <= 0.0f) ||
      (m_nCpMode == 0 && m_fCp <= 0.0f) || (m_nSigmaMode == 0 && !wes && m_fSigma <= 0.0f))
    return AfxMessageBox("交互输入的系数应大于0！请重新输入。"), 0;
  if (wes && m_nSigmaMode == 0 && (m_fSigma < 0.0f || m_fSigma >= 1.0f))
    return AfxMessageBox("交互输入的淹没系数K淹应在0～1之间(不含1)！请重新输入。"), 0;
  if (wes && m_fHd <= 0.0f) return AfxMessageBox("设计水头应大于0！请重新输入。"), 0;
  return 1;
}
