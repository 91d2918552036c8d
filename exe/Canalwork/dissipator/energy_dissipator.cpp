/*
 * Holds the dissipator's item data: default values, copying, the text file and the input check.
 * SaveData and LoadBody are mirror images, with the same lines in the same order, so a field added
 * to one must be added at the same place in the other. CheckInput is the gate for the calculation,
 * and the formulas rely on the level differences it guarantees.
 */
#include "dissipator/EnergyDissipator.h"

#include <cstring>
#include <memory>

#include "drawkit3d/globals.h"
#include "drawkit3d/messages.h"
#include "drawkit3d/exactprint.h"
#include "drawkit3d/textfile.h"
#include "mfc/msgbox.h"
#include "services/ItemFile.h"

// The position in each of these tables is the number stored in the item and its file. Reordering
// the entries would give existing files another meaning.
const char* const G_strDissipatorKind[4] = {"下挖式消力池", "突槛式消力池", "综合式消力池", "连续式挑流鼻坎"};
const char* const G_strDissipatorTarget[2] = {"设计尺寸", "校核消能能力"};
const char* const kFloorOptions[2] = {"不计算", "计算"};
const char* const kFrontModes[2] = {"交互", "计算"};
const char* const G_strBasinFrontType[2] = {"斜坡式", "跌坎式"};

namespace {

// SaveData writes this tag and LoadData hands the same one to LoadItemFile, so both must go on
// using one constant.
const char* const kTag = "AQUAVERN_RUANJIAN_XIAONENG_V10";
// Next reads with a limit of 290, which stays below this buffer size.
constexpr int kLine = 300;

char* Next(FILE* fp, char* buf) { return fgets_skip_comment(buf, 290, fp); }

}  // namespace

// Fills all the places, not just those in use, so a group added later starts with plausible
// levels. The -1 is neither 1 (dissipator needed) nor 99 (no contracted depth), so it stands for
// not yet decided.
CEnergyDissipatorData::CEnergyDissipatorData() {
  for (int i = 0; i < kMaxGroups; ++i) {
    m_fUpLevels[i] = 33.96f;
    m_fUnitQ[i] = 10.82f;
    m_fDownLevels[i] = 30.0f;
    m_fUplift[i] = 1.0f;
    m_fWaterWeight[i] = 1.0f;
    m_fPulsation[i] = 1.0f;
    m_nNeedDissipator[i] = -1;
  }
}

// The old results are cleared first; otherwise a renamed item would keep the entries of its former
// name beside the new ones.
int CEnergyDissipatorData::SetFileName(CString name) {
  m_strBaseName = name;
  ClearResults();
  AddResult("计算简图", name + "_JT" + ".DXF", name + "_JT" + ".RTF");
  return 1;
}

// Takes over the input of another item but keeps this one's base data, design discharge and
// per-group need marks.
CEnergyDissipatorData& CEnergyDissipatorData::CopyFrom(const CEnergyDissipatorData& o) {
  if (this == &o) return *this;
  const float designQ = m_fDesignQ;
  int types[kMaxGroups];
  std::memcpy(types, m_nNeedDissipator, sizeof types);
  // The copies must be taken before the whole-object assignment, which overwrites them; afterwards
  // they are put back.
  CJsBaseData base(*this);
  *this = o;
  CJsBaseData::operator=(base);
  m_fDesignQ = designQ;
  std::memcpy(m_nNeedDissipator, types, sizeof types);
  return *this;
}

// Writes tag, kind line, group lines, parameters and finally the base data. The group count comes
// before the groups because LoadBody needs it to know how many lines follow. The water weight is
// not stored; CalcSlabLoads works it out again.
int CEnergyDissipatorData::SaveData(char* path) {
  FILE* fp = open_file(path, "wt");
  if (!fp) return 0;
  SetBiaoShi(fp, kTag);
  std::fprintf(fp, "%d,%d,%d\n", m_nKind, m_nTarget, m_nGroupCount);
  for (int i = 0; i < m_nGroupCount && i < kMaxGroups; ++i)
    fprintf_exact(fp, "%f,%f,%f,%f,%f\n", m_fUnitQ[i], m_fUpLevels[i], m_fDownLevels[i], m_fPulsation[i], m_fUplift[i]);
  fprintf_exact(fp, "%f,%f,%f,%f,%f\n", m_fUpBottom, m_fDownBottom, m_fAlpha, m_fPhi, m_fPhi2);
  fprintf_exact(fp, "%f,%f,%f,%f\n", m_fBasinWidth1, m_fBasinWidth2, m_fJumpCorrection, m_fAllowVelocity);
  std::fprintf(fp, "%d,%d,%d,%d\n", m_nJumpFormula, m_nFrontType, m_nCalcSlab, m_nCalcFrontLength);
  fprintf_exact(fp, "%f,%f,%f,%f,%f\n", m_fSigma, m_fFrontLength, m_fJumpCoef, m_fFrontWeirM, m_fFrontWeirCrest);
  fprintf_exact(fp, "%f,%f,%f\n", m_fFrontWeirPhi, m_fK1, m_fK2);
  fprintf_exact(fp, "%f,%f,%f,%f\n", m_fBasinDepth, m_fBasinLength, m_fSlabGamma, m_fPulseCoef);
  fprintf_exact(fp, "%f,%f,%f,%f\n", m_fKs, m_fSillM, m_fSillHeight, m_fBucketAngle);
  fprintf_exact(fp, "%f,%f\n", m_fScourK, m_fBackSlope);
  SetFileName_(path);
  CJsBaseData::SaveData(fp);
  // A failed close means that buffered text may not have reached the disk, so the save is reported
  // as failed.
  const bool ok = std::fclose(fp) == 0;
  --JS_OpenFileNum;
  return ok ? 1 : 0;
}

int CEnergyDissipatorData::LoadData(char* path) { return canalwork::LoadItemFile(*this, path, kTag); }

// Reads the lines in the order SaveData wrote them. Where a line is missing, the members it would
// have filled keep their present values.
int CEnergyDissipatorData::LoadBody(FILE* fp) {
  char buf[kLine];
  // The count goes into a local first, so a refused number does not reach m_nGroupCount, which
  // bounds the loops over the arrays.
  int groups = m_nGroupCount;
  if (Next(fp, buf)) vsscanf(buf, "%d,%d,%d", &m_nKind, &m_nTarget, &groups);
  // The per-group arrays hold 100 groups; reading more would run past them.
  if (groups < 1 || groups > kMaxGroups) {
    AfxMessageBox(CStringFormat("文件内容错误!\n水位流量的组数为%d，只能为1～100组。", groups));
    return 0;
  }
  m_nGroupCount = groups;
  for (int i = 0; i < m_nGroupCount; ++i)
    if (Next(fp, buf))
      vsscanf(buf, "%f,%f,%f,%f,%f", &m_fUnitQ[i], &m_fUpLevels[i], &m_fDownLevels[i], &m_fPulsation[i], &m_fUplift[i]);
  if (Next(fp, buf)) vsscanf(buf, "%f,%f,%f,%f,%f", &m_fUpBottom, &m_fDownBottom, &m_fAlpha, &m_fPhi, &m_fPhi2);
  if (Next(fp, buf)) vsscanf(buf, "%f,%f,%f,%f", &m_fBasinWidth1, &m_fBasinWidth2, &m_fJumpCorrection, &m_fAllowVelocity);
  if (Next(fp, buf)) vsscanf(buf, "%d,%d,%d,%d", &m_nJumpFormula, &m_nFrontType, &m_nCalcSlab, &m_nCalcFrontLength);
  if (Next(fp, buf))
    vsscanf(buf, "%f,%f,%f,%f,%f", &m_fSigma, &m_fFrontLength, &m_fJumpCoef, &m_fFrontWeirM, &m_fFrontWeirCrest);
  if (Next(fp, buf)) vsscanf(buf, "%f,%f,%f", &m_fFrontWeirPhi, &m_fK1, &m_fK2);
  if (Next(fp, buf)) vsscanf(buf, "%f,%f,%f,%f", &m_fBasinDepth, &m_fBasinLength, &m_fSlabGamma, &m_fPulseCoef);
  if (Next(fp, buf)) vsscanf(buf, "%f,%f,%f,%f", &m_fKs, &m_fSillM, &m_fSillHeight, &m_fBucketAngle);
  if (Next(fp, buf)) vsscanf(buf, "%f,%f", &m_fScourK, &m_fBackSlope);
  return 1;
}

// Stops at the first violation with a message and returns -1; 1 means that all the tests passed.
int CEnergyDissipatorData::CheckInput() {
  for (int i = 0; i < m_nGroupCount; ++i) {
    // In float, 30.001 - 30 comes out near 0.0009995, just under 0.001. The slightly lower limit
    // lets such a level through.
    if (m_fDownLevels[i] - m_fDownBottom < 0.001f - 1e-5f) {  // a level given 0.001 above passes
      tell_error1(300, "第%d组下游水位小于等于下游底部高程！请重新交互数据。", i + 1);
      return -1;
    }
  }
  // The weir crest has a meaning only when the front length of a basin is calculated, so a given
  // length skips these tests. A crest exactly at the upstream level is accepted.
  if (m_nKind >= 0 && m_nKind <= 2 && m_nCalcFrontLength == 1) {
    if (m_fFrontWeirCrest < m_fDownBottom) {
      AfxMessageBox("计算消力池前端长度时，宽顶堰堰顶高程小于下游底板高程！请重新交互数据。");
      return -1;
    }
    for (int i = 0; i < m_nGroupCount; ++i) {
      if (m_fUpLevels[i] < m_fUpBottom) {
        tell_error1(300, "第%d组上游水位小于上游底部高程！请重新交互数据。", i + 1);
        return -1;
      }
      if (m_fFrontWeirCrest > m_fUpLevels[i]) {
        tell_error1(300, "计算消力池前端长度时，第%d组上游水位小于等于堰顶高程！请重新交互数据。", i + 1);
        return -1;
      }
    }
  }
  if (m_nKind == 3) {
    for (int i = 0; i < m_nGroupCount; ++i) {
      if (m_fUpBottom < m_fDownLevels[i]) {
        tell_error1(300, "连续式挑流鼻坎的坎顶高程小于第%d组下游水位！请重新交互数据。", i + 1);
        return -1;
      }
      // At a lip level with the upstream level the flow leaves the lip without
      // velocity and the throw divides by it: such a lip is refused too.
      if (m_fUpBottom >= m_fUpLevels[i]) {
        tell_error1(300, "第%d组上游水位小于挑流鼻坎坎顶高程！请重新交互数据。", i + 1);
        return -1;
      }
    }
  }
  // In a design the sill height is still to be found, so it is tested only when a given structure
  // is checked. With a tailwater 3 above the floor, a sill of 2.5 passes and one of 3.2 is
  // refused.
  if (m_nTarget == 1) {
    for (int i = 0; i < m_nGroupCount; ++i) {
      if (m_fDownLevels[i] - m_fDownBottom < m_fSillHeight) {
        tell_error1(300, "第%d组下游水位小于坎顶高程！请重新交互数据。", i + 1);
        return -1;
      }
    }
  }
  // Water does not run up to a tailwater as high as its own level: such a
  // group would conclude that no dissipator is needed.
  for (int i = 0; i < m_nGroupCount; ++i) {
    // This also keeps the level difference positive for the floor and apron formulas, which take
    // its square root.
    if (m_fDownLevels[i] >= m_fUpLevels[i]) {
      tell_error1(300, "第%d组下游水位不低于上游水位！请重新交互数据。", i + 1);
      return -1;
    }
  }
  return 1;
}
