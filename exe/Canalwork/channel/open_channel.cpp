/*
 * Stores one open-channel calculation's input as comma-separated text, reads it back, copies it
 * between items and picks the help pictures that suit the chosen options. SaveData and LoadBody
 * mirror each other line by line, so a field added to one must be added at the same place in the
 * other. LoadBody must run before LoadTail, because the body sets m_nSectionBlock, which decides
 * whether the compound section's zones are read from the file or rebuilt from the plain
 * dimensions. The option numbers are kept as bare integers, and LoadBody refuses those outside
 * their lists.
 */
#include "channel/OpenChannel.h"

#include <cmath>
#include <vector>

#include "drawkit3d/globals.h"
#include "drawkit3d/exactprint.h"
#include "drawkit3d/textfile.h"
#include "mfc/msgbox.h"
#include "services/ItemFile.h"

// The position in each list is the number kept in the item and its file, so reordering entries
// would change what existing files mean.
const char* const G_strWaterKind[2] = {"清水渠道", "挟沙水流渠道"};
const char* const G_strSectionKind[6] = {"复式断面", "圆形断面", "抛物线形断面", "弧形坡脚梯形断面", "弧形底梯形断面",
                                          "梯形断面"};
const char* const G_strFlowKind[2] = {"均匀流", "非均匀流"};
const char* const G_strTarget[6] = {"计算流量", "计算底坡", "计算底宽(或圆形断面的直径)", "计算深度", "计算底宽和深度",
                                     "梯形渠道实用经济断面设计"};
const char* const G_strProfileKind[2] = {"棱柱形明渠水面曲线计算", "非棱柱形明渠水面曲线计算"};
const char* const G_strRegion[2] = {"黄河中下游地区", "西北黄土地区"};
const char* const G_strChezyFormula[4] = {"manning公式", "巴甫洛夫斯基公式", "佛赫海默公式", "库立冈公式"};
const char* const G_strFlowRegion[3] = {"水力光滑区", "水力过渡区", "水力粗糙区"};
const char* const G_strCheckVelocity[2] = {"验算", "不验算"};
const char* const G_strControlSide[2] = {"下游", "上游"};
const char* const G_strStartSectionKind[6] = {"复式断面", "圆形断面", "抛物线形断面", "弧形坡脚梯形断面",
                                               "弧形底梯形断面", "梯形断面"};
const char* const G_strEndSectionKind[6] = {"复式断面", "圆形断面", "抛物线形断面", "弧形坡脚梯形断面",
                                             "弧形底梯形断面", "梯形断面"};

namespace {

const char* const kTag = "AQUAVERN_RUANJIAN_CanalworkQD_V10";
constexpr int kLine = 300;

// The limit of 290 stays below kLine, so a buffer passed here needs kLine characters.
char* Next(FILE* fp, char* buf) { return fgets_skip_comment(buf, 290, fp); }

// One option number to check: valid values run from 0 to count - 1, and name is the label shown
// when it fails.
struct Choice {
  const char* name;
  int value;
  int count;
};

}  // namespace

COpenChannelData::COpenChannelData() = default;

// Old results are cleared first, so renaming does not pile up entries. The name "&WQH_0001" gives
// "&WQH_0001_JG.DXF" and "&WQH_0001_JG.RTF".
int COpenChannelData::SetFileName(CString name) {
  m_strBaseName = name;
  ClearResults();
  AddResult("计算结果", name + "_JG" + ".DXF", name + "_JG" + ".RTF");
  return 1;
}

// Takes over the source's input but keeps this item's own base data, draw factor, profile count
// and segment step. These are set aside first because the whole-object assignment overwrites them.
COpenChannelData& COpenChannelData::CopyFrom(const COpenChannelData& source) {
  if (this == &source) return *this;
  const CJsBaseData base(*this);
  const float drawFactor = m_fDrawFactor;
  const int profileCount = m_nProfileCount;
  const float segStep = m_fSegStep;
  // Starting from this item's section means that whatever CCompoundSection::CopyFrom leaves alone
  // keeps its present value.
  CCompoundSection section = *m_pSection;
  section.CopyFrom(*source.m_pSection);
  *this = source;
  // The qualified call puts back the base part only, leaving the channel fields just taken from
  // the source.
  CJsBaseData::operator=(base);
  *m_pSection = section;
  m_fDrawFactor = drawFactor;
  m_nProfileCount = profileCount;
  m_fSegStep = segStep;
  m_nDepthMethod = 0;
  // The zone lists travel with the item, so the copy holds them whatever the
  // source's file said.
  m_nSectionBlock = 1;
  return *this;
}

// Lists the zones from left to right, falls positive and rises negative. With h1 = 2, H = 5 and h2
// = 2 the depth steps are 2, 3, -3, -2, which add up to zero. The seven roughness values alternate
// slope and flat: slope, berm, slope, bottom, slope, berm, slope.
int COpenChannelData::RebuildSectionZones() {
  m_pSection->m_arDepthStep = {m_fH1, m_fH - m_fH1, m_fH2 - m_fH, -m_fH2};
  m_pSection->m_arSlope = {m_fM3, m_fM1, -m_fM2, -m_fM4};
  m_pSection->m_arWidth = {m_fB1, m_fB, m_fB2};
  m_pSection->m_arRoughness = {m_fN3, m_fN5, m_fN1, m_fN, m_fN2, m_fN6, m_fN4};
  return 1;
}

// Returns 0 if the file can't be opened or closed properly, otherwise 1.
int COpenChannelData::SaveData(char* path) {
  FILE* fp = open_file(path, "wt");
  if (!fp) return 0;
  // Every file carries the zone block, so every file says so.
  m_nSectionBlock = 1;
  SetBiaoShi(fp, kTag);
  std::fprintf(fp, "%d,%d,%d,%d,%d,%d,%d,%d,%d,%d\n", m_nWaterKind, m_nSectionKind, m_nFlowKind, m_nTarget,
               m_nProfileKind, m_nRegion, m_nFlowRegion, m_nChezyFormula, m_nQMethod, m_nSectionBlock);
  fprintf_exact(fp, "%f,%f,%f\n", m_fNu, m_fK, m_fDrawScale);
  fprintf_exact(fp, "%f,%f,%f,%f,%f,%f\n", m_fQ, m_fFreeboard, m_fH0, m_fB, m_fH, m_fSlope);
  fprintf_exact(fp, "%f,%f,%f,%f,%f,%f\n", m_fN, m_fN1, m_fN2, m_fM1, m_fM2, m_fReserved);
  fprintf_exact(fp, "%f,%f\n", m_fM3, m_fM4);
  fprintf_exact(fp, "%f,%f,%f,%f\n", m_fB1, m_fB2, m_fH1, m_fH2);
  fprintf_exact(fp, "%f,%f,%f,%f\n", m_fN3, m_fN4, m_fN5, m_fN6);
  fprintf_exact(fp, "%f\n", m_fBH);
  fprintf_exact(fp, "%d,%f,%f\n", m_nCheckVelocity, m_fVc, m_fVy);
  fprintf_exact(fp, "%f,%f,%f,%d,%f,%f,%f,%d\n", m_fWidthCoef, m_fLength, m_fStartDepth, m_nControlSide, m_fAlpha,
                m_fDepthTol, m_fSegLen, m_nDepthMethod);
  std::fprintf(fp, "%d,%d\n", m_nStartKind, m_nEndKind);
  fprintf_exact(fp, "%f,%f,%f\n", m_fEndH, m_fEndB, m_fEndN);
  fprintf_exact(fp, "%f,%f,%f,%f\n", m_fEndN1, m_fEndN2, m_fEndM1, m_fEndM2);
  fprintf_exact(fp, "%f,%f,%f\n", m_fEndFreeboard, m_fEndM3, m_fEndM4);
  fprintf_exact(fp, "%f,%f,%f,%f\n", m_fEndB1, m_fEndB2, m_fEndH1, m_fEndH2);
  fprintf_exact(fp, "%f,%f,%f,%f\n", m_fEndN3, m_fEndN4, m_fEndN5, m_fEndN6);
  SetFileName_(path);
  CJsBaseData::SaveData(fp);
  // The zone block goes last, after the base data, so reading has to follow the same order.
  m_pSection->WriteBlock(fp);
  // Buffered text may only reach the disk here, so a full disk can first show up as a failed
  // close.
  const bool ok = std::fclose(fp) == 0;
  // std::fclose knows nothing of this counter, so it is lowered by hand, even after a failed
  // close.
  --JS_OpenFileNum;
  return ok ? 1 : 0;
}

int COpenChannelData::LoadData(char* path) { return canalwork::LoadItemFile(*this, path, kTag); }

// A line that can't be read leaves its fields at their earlier values. On a refused option the
// fields are already overwritten, so a return of 0 does not mean the item is unchanged.
int COpenChannelData::LoadBody(FILE* fp) {
  char buf[kLine];
  if (Next(fp, buf))
    vsscanf(buf, "%d,%d,%d,%d,%d,%d,%d,%d,%d,%d", &m_nWaterKind, &m_nSectionKind, &m_nFlowKind, &m_nTarget,
            &m_nProfileKind, &m_nRegion, &m_nFlowRegion, &m_nChezyFormula, &m_nQMethod, &m_nSectionBlock);
  if (Next(fp, buf)) vsscanf(buf, "%f,%f,%f", &m_fNu, &m_fK, &m_fDrawScale);
  if (Next(fp, buf)) vsscanf(buf, "%f,%f,%f,%f,%f,%f", &m_fQ, &m_fFreeboard, &m_fH0, &m_fB, &m_fH, &m_fSlope);
  if (Next(fp, buf)) vsscanf(buf, "%f,%f,%f,%f,%f,%f", &m_fN, &m_fN1, &m_fN2, &m_fM1, &m_fM2, &m_fReserved);
  if (Next(fp, buf)) vsscanf(buf, "%f,%f", &m_fM3, &m_fM4);
  if (Next(fp, buf)) vsscanf(buf, "%f,%f,%f,%f", &m_fB1, &m_fB2, &m_fH1, &m_fH2);
  if (Next(fp, buf)) vsscanf(buf, "%f,%f,%f,%f", &m_fN3, &m_fN4, &m_fN5, &m_fN6);
  if (Next(fp, buf)) vsscanf(buf, "%f", &m_fBH);
  if (Next(fp, buf)) vsscanf(buf, "%d,%f,%f", &m_nCheckVelocity, &m_fVc, &m_fVy);
  if (Next(fp, buf))
    vsscanf(buf, "%f,%f,%f,%d,%f,%f,%f,%d", &m_fWidthCoef, &m_fLength, &m_fStartDepth, &m_nControlSide, &m_fAlpha,
            &m_fDepthTol, &m_fSegLen, &m_nDepthMethod);
  // Zero, negative or tiny values are replaced: a segment length of 0 becomes 10, and a depth
  // tolerance of 0 becomes 0.1.
  if (m_fSegLen < 0.00001f) m_fSegLen = 10.0f;
  if (m_fDepthTol < 0.00001f) m_fDepthTol = 0.1f;
  if (Next(fp, buf)) vsscanf(buf, "%d,%d", &m_nStartKind, &m_nEndKind);
  if (Next(fp, buf)) vsscanf(buf, "%f,%f,%f", &m_fEndH, &m_fEndB, &m_fEndN);
  if (Next(fp, buf)) vsscanf(buf, "%f,%f,%f,%f", &m_fEndN1, &m_fEndN2, &m_fEndM1, &m_fEndM2);
  if (Next(fp, buf)) vsscanf(buf, "%f,%f,%f", &m_fEndFreeboard, &m_fEndM3, &m_fEndM4);
  if (Next(fp, buf)) vsscanf(buf, "%f,%f,%f,%f", &m_fEndB1, &m_fEndB2, &m_fEndH1, &m_fEndH2);
  if (Next(fp, buf)) vsscanf(buf, "%f,%f,%f,%f", &m_fEndN3, &m_fEndN4, &m_fEndN5, &m_fEndN6);
  // The books and the calculations index the option lists by these.
  const Choice choices[] = {
      {"水流类型", m_nWaterKind, 2},      {"断面形式", m_nSectionKind, 6},   {"水流状态", m_nFlowKind, 2},
      {"计算目标", m_nTarget, 6},         {"水面曲线类型", m_nProfileKind, 2}, {"地区", m_nRegion, 2},
      {"阻力区", m_nFlowRegion, 3},       {"谢才公式", m_nChezyFormula, 4},  {"流量计算方法", m_nQMethod, 3},
      {"流速验算", m_nCheckVelocity, 2},  {"控制水深位置", m_nControlSide, 2}, {"水深求解方法", m_nDepthMethod, 2},
      {"起始断面形式", m_nStartKind, 6},  {"终止断面形式", m_nEndKind, 6},
  };
  for (const Choice& c : choices) {
    // The first bad option ends the load. A section form of 6 fails against a count of 6, and the
    // message gives 0～5 as the range.
    if (c.value < 0 || c.value >= c.count) {
      AfxMessageBox(CStringFormat("文件内容错误!\n%s的选项为%d，只能为0～%d。", c.name, c.value, c.count - 1));
      return 0;
    }
  }
  return 1;
}

// Any block flag other than 1 means the zones are derived from the dimensions LoadBody has just
// read.
int COpenChannelData::LoadTail(FILE* fp) {
  if (m_nSectionBlock == 1) return m_pSection->ReadBlock(fp);
  RebuildSectionZones();
  // Read again, it is written again with its block.
  m_nSectionBlock = 1;
  return 1;
}

namespace {

// An unknown form falls back to 3009, the trapezoid's picture.
int SectionPicture(int kind) {
  static const int pictures[6] = {3007, 3012, 3008, 3010, 3011, 3009};
  return kind >= 0 && kind < 6 ? pictures[kind] : 3009;
}

}  // namespace

// The first match wins, so the order matters: a compound section with all four options at 0 gives
// 3029, not 3007. A non-prismatic profile goes by its start section, whatever m_nSectionKind
// holds.
int COpenChannelData::GetTaskPictureId() const {
  if (m_nWaterKind == 0 && m_nFlowKind == 0 && m_nTarget == 0 && m_nSectionKind == 0) return 3029;
  if (m_nWaterKind == 1) return 3009;
  if (m_nFlowKind == 1 && m_nProfileKind == 1) return SectionPicture(m_nStartKind);
  if (m_nTarget == 5) return 3009;
  return SectionPicture(m_nSectionKind);
}

// The chosen formula counts only in the rough region; the smooth and transition regions each have
// one fixed picture.
int COpenChannelData::GetChezyFormulaPictureId() const {
  if (m_nFlowRegion == 0) return 3015;
  if (m_nFlowRegion == 1) return 3014;
  static const int rough[4] = {3017, 3013, 213, 3016};
  return m_nChezyFormula >= 0 && m_nChezyFormula < 4 ? rough[m_nChezyFormula] : 3017;
}
