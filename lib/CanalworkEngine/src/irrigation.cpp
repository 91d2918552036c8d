/*
 * Builds the bed profile of a channel from up to kMaxReaches reaches and keeps the item's file and
 * result names. BuildProfile chains each reach onto the end of the one before, so any change of
 * length, slope or start values needs another call before the stations, elevations and profile
 * points agree again. The path versions of LoadData and SaveData wrap a tag line and the
 * base-class data around the FILE versions here, which read and write nothing.
 */
#include "canalworkengine/irrigation.h"

#include <cstring>

#include "drawkit3d/globals.h"
#include "drawkit3d/textfile.h"

namespace {
const char* const kTag = "AQUAVERN_IRRIGATION_ENGINEERING_V10";
}

CIrrigationEngineeringData::CIrrigationEngineeringData() {
  for (int i = 0; i < kMaxReaches; ++i) {
    m_nReachType[i] = 0;
    m_fSlope[i] = 0.001f;
    m_fLength[i] = 1000.0f;
  }
  for (int i = 0; i <= kMaxReaches; ++i) m_fUpDepth[i] = m_fDownDepth[i] = 1.0f;
  BuildProfile();
}

// Node k is the lower end of reach k - 1: a reach of 1000 at slope 0.001 from elevation 100 ends
// at 99. The reach count is clamped to the array size first.
void CIrrigationEngineeringData::BuildProfile() {
  m_ProfileX.RemoveAll();
  m_ProfileY.RemoveAll();
  const int n = m_nReaches < 0 ? 0 : (m_nReaches > kMaxReaches ? kMaxReaches : m_nReaches);
  m_fUpStation[0] = m_fDownStation[0] = m_fStartStation;
  m_fUpElevation[0] = m_fDownElevation[0] = m_fHeadElevation;
  m_ProfileX.Add(m_fStartStation);
  m_ProfileY.Add(m_fHeadElevation);
  for (int k = 1; k <= n; ++k) {
    m_fUpStation[k] = m_fDownStation[k - 1] + m_fLength[k - 1];
    m_fUpElevation[k] = m_fDownElevation[k - 1] - m_fLength[k - 1] * m_fSlope[k - 1];
    m_fDownStation[k] = m_fUpStation[k];
    m_fDownElevation[k] = m_fUpElevation[k];
    m_ProfileX.Add(m_fUpStation[k]);
    m_ProfileY.Add(m_fUpElevation[k]);
    // Inner nodes are added twice, as the end of one reach and the start of the next, so n reaches
    // give 2n points.
    if (k < n) {
      m_ProfileX.Add(m_fUpStation[k]);
      m_ProfileY.Add(m_fUpElevation[k]);
    }
  }
  m_nCrossSections = m_CrossSections.GetSize();
}

int CIrrigationEngineeringData::SaveData(FILE*) { return 1; }
int CIrrigationEngineeringData::LoadData(FILE*) { return 1; }

int CIrrigationEngineeringData::LoadData(char* path) {
  FILE* fp = open_file_no_comment(path, "rt");
  if (!fp) return 0;
  char buf[300];
  const bool ours = fgets_skip_comment(buf, 290, fp, nullptr) && std::strstr(buf, kTag);
  int ok = 0;
  if (ours) {
    // Reading goes into a copy, so a damaged file leaves this item's base data unchanged.
    CIrrigationEngineeringData read(*this);
    LoadData(fp);
    if (read.CJsBaseData::LoadData(fp)) {
      CJsBaseData::operator=(read);
      ok = 1;
    }
  }
  std::fclose(fp);
  --JS_OpenFileNum;
  if (ok) SetFileName_(path);
  return ok;
}

int CIrrigationEngineeringData::SaveData(char* path) {
  FILE* fp = open_file(path, "wt");
  if (!fp) return 0;
  SetBiaoShi(fp, kTag);
  SaveData(fp);
  CJsBaseData::SaveData(fp);
  // Buffered output can still fail on closing, so the name is adopted only after fclose succeeds.
  const bool ok = std::fclose(fp) == 0;
  --JS_OpenFileNum;
  if (!ok) return 0;
  SetFileName_(path);
  return 1;
}

int CIrrigationEngineeringData::SetFileName(CString name) {
  m_strBaseName = name;
  ClearResults();
  AddResult("计算结果", name + "_JG" + ".DXF", name + "_JG" + ".RTF");
  return 1;
}

char CIrrigationEngineeringData::FormTypeCSString(int type, char* buf) {
  static const char* const names[7] = {"复式断面", "圆形", "抛物线形", "弧形坡脚梯形断面",
                                       "弧形底梯形断面", "梯形", "U形"};
  if (type >= 0 && type < 7) std::sprintf(buf, "%s", names[type]);
  return buf[0];
}
