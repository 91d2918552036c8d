// Uniform-layer slope data: file, soil queries and the soil echo.
#include <algorithm>

#include "slopemodel/SlipcalDengHou.h"
#include "echo_tables.h"
#include "slopemodel/slope_file.h"

using slipcal::kLineSize;
using slipcal::NextLine;

namespace {
// Keeps the slope's soil as two tables of horizontal layers, one stacked upwards from the origin
// level and one downwards, and answers every soil question from them. Loading and saving run
// through the shared slope file frame, which calls back LoadOwnBlock and SaveOwnBlock for the two
// tables. The queries go through Column(), a view onto the same tables, so they see each change of
// a layer at once. Counts are clamped to kMaxCeng wherever they bound a loop or a view.
const char* const kTags[] = {"Slipcal_DH_V562", "Slipcal_DH_V10"};
}

// Only thicknesses that differ from the record's default of 2 m are set. The lower layers then
// have their bottoms at -4 m and -44 m.
CSlipcalData_DengHou::CSlipcalData_DengHou() {
  m_nDataKind = 0;
  m_ShangCeng[0].m_fHouDu = 50.0f;
  m_XiaCeng[0].m_fHouDu = 4.0f;
  m_XiaCeng[1].m_fHouDu = 40.0f;
}

// The returned view points into this object's own tables and must not outlive it. The const_cast
// is needed because SoilColumn holds non-const pointers; writing through them would change this
// object even though the method is const.
slipcal::SoilColumn CSlipcalData_DengHou::Column() const {
  auto* self = const_cast<CSlipcalData_DengHou*>(this);
  return {self->m_ShangCeng, std::clamp(m_nShangCengShu, 0, kMaxCeng), self->m_XiaCeng,
          std::clamp(m_nXiaCengShu, 0, kMaxCeng)};
}

int CSlipcalData_DengHou::LoadData(char* path) {
  // The 2 is the number of entries in kTags and has to grow with that array.
  return slipcal::LoadSlopeFile(*this, path, kTags, 2, &CheckTag, &ReportDamaged);
}

int CSlipcalData_DengHou::SaveData(char* path) { return slipcal::SaveSlopeFile(*this, path, kTag); }

int CSlipcalData_DengHou::SaveOwnBlock(FILE* fp) {
  // The members themselves are clamped, not just the loop bounds, so that the printed counts equal
  // the records written.
  m_nShangCengShu = std::clamp(m_nShangCengShu, 0, kMaxCeng);
  m_nXiaCengShu = std::clamp(m_nXiaCengShu, 0, kMaxCeng);
  fprintf(fp, "%d,%d\n", m_nShangCengShu, m_nXiaCengShu);
  for (int i = 0; i < m_nShangCengShu; ++i) m_ShangCeng[i].SaveData(fp);
  for (int i = 0; i < m_nXiaCengShu; ++i) m_XiaCeng[i].SaveData(fp);
  return 1;
}

// Relies on LoadCommonData having run on the same object, because the bond strength given to the
// layers beforehand comes from the strip table read there.
int CSlipcalData_DengHou::LoadOwnBlock(FILE* fp) {
  char line[kLineSize + 2];
  if (!NextLine(fp, line)) return 0;
  vsscanf(line, "%d,%d", &m_nShangCengShu, &m_nXiaCengShu);
  // The stored counts are kept to find the surplus records once the members are clamped.
  const int upStored = m_nShangCengShu, loStored = m_nXiaCengShu;
  m_nShangCengShu = std::clamp(m_nShangCengShu, 0, kMaxCeng);
  m_nXiaCengShu = std::clamp(m_nXiaCengShu, 0, kMaxCeng);
  // Files without bond lines give every layer the first strip's bond strength.
  for (int i = 0; i < m_nShangCengShu; ++i) m_ShangCeng[i].m_fNianJieQiangDu = m_JinDai[0].m_fNianJieQiangDu;
  // Must stay ahead of the record loops, so that a bond strength found in the file replaces this
  // one.
  for (int i = 0; i < m_nXiaCengShu; ++i) m_XiaCeng[i].m_fNianJieQiangDu = m_JinDai[0].m_fNianJieQiangDu;
  CWDTuCeng surplus;
  for (int i = 0; i < m_nShangCengShu; ++i)
    if (!m_ShangCeng[i].LoadData(fp)) return 0;
  // Surplus upper layers have to be passed over before the lower ones are read, or they would be
  // taken for lower layers. The loop starts at kMaxCeng, so it does nothing when the stored count
  // fits or is negative.
  for (int i = kMaxCeng; i < upStored; ++i)
    if (!surplus.LoadData(fp)) return 0;
  for (int i = 0; i < m_nXiaCengShu; ++i)
    if (!m_XiaCeng[i].LoadData(fp)) return 0;
  for (int i = kMaxCeng; i < loStored; ++i)
    if (!surplus.LoadData(fp)) return 0;
  return 1;
}

// The result list is rebuilt from the name, and is cleared first so that renaming does not pile up
// entries. A name "A" gives A_WD_DH_JT.DXF and A_WD_DH_AQXS.DXF, both paired with the one text
// file A_WD_DH.RTF.
int CSlipcalData_DengHou::SetFileName(CString name) {
  m_strName = name;
  m_strBaseName = name;
  ClearResults();
  AddResult("计算简图", name + "_WD_DH_JT.DXF", name + "_WD_DH.RTF");
  AddResult("计算结果图", name + "_WD_DH_AQXS.DXF", name + "_WD_DH.RTF");
  return 1;
}

// The abscissa is ignored because the layers are horizontal. An empty table gives 0.
float CSlipcalData_DengHou::GetTuCengXiShu(float, float y) {
  const CWDTuCeng* t = Column().LayerAt(y);
  return t ? t->m_fKongYaXiShu : 0.0f;
}

float CSlipcalData_DengHou::GetNianJieQiangDu(float y) const {
  const CWDTuCeng* t = Column().LayerAt(y);
  return t ? t->m_fNianJieQiangDu : 0.0f;
}

// Soil weight and surcharge are found separately and not added up. The call also hands
// m_fChaoZaiDiZhenLi to GetChaoZaiLi as an output, so a query can change the object.
int CSlipcalData_DengHou::GetTuTiaoZhong(float x1, float y1, float x2, float y2, float* weight, float* px,
                                         float* py) {
  *weight = Column().SliceWeight(*this, x1, y1, x2, y2);
  GetChaoZaiLi(x1, y1, x2, y2, px, py, &m_fChaoZaiDiZhenLi);
  return 1;
}

// Overwrites the strength kind of each layer in use with the item's single setting; layers beyond
// the counts keep theirs.
int CSlipcalData_DengHou::ApplyQiangDuLeiXing() {
  for (int i = 0; i < std::clamp(m_nShangCengShu, 0, kMaxCeng); ++i) m_ShangCeng[i].m_nQiangDuLeiXing = m_nQiangDuLeiXing;
  for (int i = 0; i < std::clamp(m_nXiaCengShu, 0, kMaxCeng); ++i) m_XiaCeng[i].m_nQiangDuLeiXing = m_nQiangDuLeiXing;
  return 1;
}

// Touches the lower layers only. The result is 1 even when UseZuHeQiangDu() says no and nothing is
// changed, so it does not tell whether the switch took effect.
int CSlipcalData_DengHou::SetZuHeQiangDu(int on) {
  if (!UseZuHeQiangDu()) return 1;
  for (int i = 0; i < std::clamp(m_nXiaCengShu, 0, kMaxCeng); ++i) m_XiaCeng[i].m_nZuHeQiangDu = on;
  return 1;
}

int CSlipcalData_DengHou::Out_TuCeng(FILE* fp) {
  fprintf(fp, "    上部土层数 %d\n", m_nShangCengShu);
  Out_TuCengTable(fp, 1);
  fputs("     ================================================================\n", fp);
  fprintf(fp, "    下部土层数 %d\n", m_nXiaCengShu);
  Out_TuCengTable(fp, 0);
  return 1;
}

// One set of column choices serves both the value rows and the strength tables after them. Layer
// numbers start at 1 in each of the two tables.
int CSlipcalData_DengHou::Out_TuCengTable(FILE* fp, int upper) {
  const CWDTuCeng* rows = upper ? m_ShangCeng : m_XiaCeng;
  const int n = std::clamp(upper ? m_nShangCengShu : m_nXiaCengShu, 0, kMaxCeng);
  SoilEchoColumns cols;
  cols.water = m_bKaoLvShui;
  cols.showBond = m_nJinDaiLeiXing != 0;
  cols.showRu = IsBaPoGuiFan() && m_bZongYingLi == 0 && m_nGongQi == 1;
  if (cols.showBond) {
    fputs("     层号    层厚     重度     饱和重度   粘结强度    孔隙水压\n", fp);
    fputs("              (m)    (kN/m3)   (kN/m3)    (kpa)      力系数\n", fp);
  } else {
    fputs("     层号    层厚     重度     饱和重度    孔隙水压\n", fp);
    fputs("              (m)    (kN/m3)   (kN/m3)    力系数\n", fp);
  }
  for (int i = 0; i < n; ++i) rows[i].OutData(i + 1, fp, 0, cols);
  fputs("     \n", fp);
  slipcal::OutLayerStrengthTables(fp, *this, rows, n, cols);
  fputs("     \n", fp);
  return 1;
}

void CSlipcalData_DengHou::GetMaoGuFenDuan(int strip, int* parts) {
  std::vector<Boundary> bounds;
  // Interfaces above the origin from the highest down, the origin level, then
  // the bottoms of the lower layers from the top down: the order along a
  // strip that descends from its head.
  const int nu = std::clamp(m_nShangCengShu, 0, kMaxCeng), nl = std::clamp(m_nXiaCengShu, 0, kMaxCeng);
  std::vector<float> tops;
  float h = 0.0f;
  // The top of the uppermost layer is left out, as no other layer lies above it. Thicknesses 2, 3
  // and 50 give interfaces at 2 and 5, which the reverse loop adds as 5, then 2.
  for (int i = 0; i + 1 < nu; ++i) tops.push_back(h += m_ShangCeng[i].m_fHouDu);
  for (auto it = tops.rbegin(); it != tops.rend(); ++it) {
    const float x = Get_YsX(*it, 1);
    bounds.push_back({x, *it, x + 1000.0f, *it});
  }
  bounds.push_back({Get_YsX(0.0f, 1), 0.0f, Get_YsX(0.0f, 1) + 1000.0f, 0.0f});
  float b = 0.0f;
  for (int i = 0; i < nl; ++i) {
    // Here the last bottom is included, unlike the top above: thicknesses 4 and 40 give lines at
    // -4 and -44.
    b -= m_XiaCeng[i].m_fHouDu;
    bounds.push_back({0.0f, b, 1000.0f, b});
  }
  // The lambda drops the abscissa, since the bond strength depends on height alone here.
  SplitAnchorage(strip, bounds, [this](float, float y) { return GetNianJieQiangDu(y); }, parts);
}
