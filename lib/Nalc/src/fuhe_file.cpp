#include <algorithm>
#include <new>

#include "drawkit3d/globals.h"
#include "drawkit3d/messages.h"
#include "drawkit3d/textfile.h"
#include "nalc/classic.h"
#include "nalc/fuhe.h"

namespace nalc {
namespace {
constexpr const char* kTag = "NAILER_V10";
constexpr int kLine = 290;

// Reads one composite record; false when the line is absent or short.
template <class... T>
bool Record(FILE* fp, const char* fmt, int count, T*... v) {
  char buf[kLine];
  return fgets_skip_comment(buf, kLine, fp) && vsscanf(buf, fmt, v...) == count;
}
}  // namespace

int CGangGuan::Save(FILE* fp) const {
  if (!fp) return 0;
  std::fprintf(fp, "%d, %f, %f, %d\n", m_nGrade, m_fD, m_fT, m_nFlag);
  return 1;
}

// A short or missing line is a damaged file, which the composite reader refuses whole.
int CGangGuan::Load(FILE* fp) {
  if (!fp || !Record(fp, "%d, %f, %f, %d\n", 4, &m_nGrade, &m_fD, &m_fT, &m_nFlag)) return 0;
  m_nGrade = std::clamp(m_nGrade, 0, 3);  // an index into the steel table and the grade names
  return 1;
}

CFuHeTDQData::CFuHeTDQData() {
  m_strKindTitle = "复合土钉墙(GB50739-2011)";
  m_strKindTag = "FHTD";
  m_nMethod = 0;
  m_bMaoGanPeiJin = 0;
}

CFuHeTDQData::CFuHeTDQData(const CFuHeTDQData* src) : CFuHeTDQData(*src) {
  m_fPsi = 1.0f;
  for (int& c : m_bCheck) c = 0;
  m_nSpare25 = 0;
  m_fKb = 1.5f, m_fKwl = 1.35f, m_fKw2 = 1.1f;
  m_fDs = 0, m_fE0 = 0, m_fSpare22 = 0, m_fHc = 0, m_fPw = 0;
  m_bMaoGanKangLa = 0, m_bDetailCZL = 0;
  m_nTYLNum = 4;
  std::fill(std::begin(m_fTYLDepth), std::end(m_fTYLDepth), 0.0f);
  std::fill(std::begin(m_fTYLSpare1), std::end(m_fTYLSpare1), 0.0f);
  std::fill(std::begin(m_fTYLSpare2), std::end(m_fTYLSpare2), 0.0f);
  std::fill(std::begin(m_fTYLAbove), std::end(m_fTYLAbove), 0.0f);
  std::fill(std::begin(m_fTYLBelow), std::end(m_fTYLBelow), 0.0f);
  // The pipes stay: a copy whose pipe nails became bars would bond on the drill hole
  // instead of the pipe and cap the steel by a bar, over twice the force of a thin pipe.
}

CFuHeTDQData* CFuHeTDQData::NewMe(const CTDQData* src) const {
  if (!src) return nullptr;
  if (const auto* f = dynamic_cast<const CFuHeTDQData*>(src)) return new (std::nothrow) CFuHeTDQData(f);
  std::unique_ptr<CFuHeTDQData> c(new (std::nothrow) CFuHeTDQData);
  if (!c) return nullptr;
  static_cast<CTDQData&>(*c) = *src;
  c->m_strKindTitle = "复合土钉墙(GB50739-2011)";
  c->m_strKindTag = "FHTD";
  c->m_nMethod = 0;
  return c.release();
}

CFuHeTDQData* CFuHeTDQData::CreateGongKuangTDQData(int i) const {
  std::unique_ptr<CFuHeTDQData> c(NewMe(this));
  if (!c) return nullptr;
  // The soil-nail part is cut from the wall as it stands: the work condition's copy of
  // the composite records leaves the soil-nail part's own settings alone.
  const CTDQData plain(*this);
  const std::unique_ptr<CTDQData> cut(plain.CTDQData::CreateGongKuangTDQData(i));
  if (!cut) return nullptr;
  static_cast<CTDQData&>(*c) = *cut;
  const float b = Get_YsX(GetNailerQiangDepth() - c->GetNailerQiangDepth(), 1);
  c->m_fJSWMDist -= b, c->m_fWXZDist -= b;
  return c.release();
}

int CFuHeTDQData::SetFileName(CString name) {
  CBaseData::SetFileName(name);
  ClearResults();
  const CString jt = name + "_TD_JT.RTF";
  AddResult("计算简图", name + "_TD_JT.DXF", jt);
  AddResult("局部抗拉", name + "_TD_KL.DXF", jt);
  AddResult("整体稳定性验算", name + "_TD_ZT.DXF", jt);
  return 1;
}

int CFuHeTDQData::SaveData(FILE* fp) {
  std::fprintf(fp, "%d, %d, %d, %f, %f, %f, %d, %f, %f, %f, %f, %d, %f,%d\n", m_nZhiHuXingShi, m_nAnQuanDengJi, m_bJSWM,
               m_fJSWMLength, m_fJSWMB, m_fJSWMTau, m_bWXZ, m_fWXZLength, m_fWXZD, m_fWXZSpace, m_fWXZTau, 0, m_fWXZArea, 1);
  for (int i = 0; i < m_nNailerNum; ++i) m_GangGuan[i].Save(fp);
  std::fprintf(fp, " %f, %f, %f, %f, %f, %f\n", m_fEta[0], m_fEta[1], m_fEta[2], m_fEta[3], m_fKZhengTi, m_fSpare28);
  std::fprintf(fp, "%f, %d, %d, %d, %d, %d, %f, %f, %f, %f, %f, %f, %f, %f, %f, %d,%d\n", m_fPsi, m_bCheck[0], m_bCheck[1],
               m_bCheck[2], m_bCheck[3], m_nSpare25, m_fKb, m_fDs, m_fE0, m_fKwl, m_fSpare22, m_fHc, m_fPw, m_fKw2, m_fLd,
               m_bDetailCZL, m_bMaoGanKangLa);
  std::fprintf(fp, "%d\n", 10);
  std::fprintf(fp, "%f, %f, %f, %f\n", m_fJSWMDist, m_fWXZDist, m_fJSWMTop, m_fWXZTop);
  return 1;
}

int CFuHeTDQData::LoadData(FILE* fp) {
  int zero = 0, unit = 1;
  if (!Record(fp, "%d,%d,%d,%f,%f,%f,%d,%f,%f,%f,%f,%d,%f,%d", 14, &m_nZhiHuXingShi, &m_nAnQuanDengJi, &m_bJSWM, &m_fJSWMLength,
              &m_fJSWMB, &m_fJSWMTau, &m_bWXZ, &m_fWXZLength, &m_fWXZD, &m_fWXZSpace, &m_fWXZTau, &zero, &m_fWXZArea, &unit))
    return 0;
  // Older files held the pile's shear strength in kPa and may have no section area.
  if (unit == 0) m_fWXZTau *= 0.001f;
  if (m_fWXZArea < 0.00001f) m_fWXZArea = m_fWXZD * m_fWXZD * 0.25f * kPi;
  for (int i = 0; i < m_nNailerNum; ++i)
    if (!m_GangGuan[i].Load(fp)) return 0;
  if (!Record(fp, "%f,%f,%f,%f,%f,%f", 6, &m_fEta[0], &m_fEta[1], &m_fEta[2], &m_fEta[3], &m_fKZhengTi, &m_fSpare28)) return 0;
  if (!Record(fp, "%f,%d,%d,%d,%d,%d,%f,%f,%f,%f,%f,%f,%f,%f,%f,%d,%d", 17, &m_fPsi, &m_bCheck[0], &m_bCheck[1], &m_bCheck[2],
              &m_bCheck[3], &m_nSpare25, &m_fKb, &m_fDs, &m_fE0, &m_fKwl, &m_fSpare22, &m_fHc, &m_fPw, &m_fKw2, &m_fLd,
              &m_bDetailCZL, &m_bMaoGanKangLa))
    return 0;
  int ten = 0;
  if (!Record(fp, "%d", 1, &ten)) return 0;
  if (!Record(fp, "%f,%f,%f,%f", 4, &m_fJSWMDist, &m_fWXZDist, &m_fJSWMTop, &m_fWXZTop)) return 0;
  return 1;
}

int CFuHeTDQData::SaveData(char* path) {
  FILE* fp = open_file(path, "wt");
  if (!fp) return 0;
  SetBiaoShi(fp, kTag);
  m_nMethod = 0;
  CTDQData::SaveData(fp);
  SaveData(fp);
  const bool ok = std::fclose(fp) == 0;
  --JS_OpenFileNum;
  if (ok) SetFileName_(path);
  return ok ? 1 : 0;
}

int CFuHeTDQData::LoadData(char* path) {
  FILE* fp = open_file(path, "rt");
  if (!fp) return 0;
  CFuHeTDQData fresh;
  bool ok = fresh.CheckBiaoShi(fp, kTag) && fresh.CTDQData::LoadData(fp, true);
  fresh.m_nMethod = 0;
  ok = ok && fresh.LoadData(fp);
  std::fclose(fp);
  --JS_OpenFileNum;
  if (!ok) {
    tell_error(201, "不是复合土钉墙数据文件，或文件已损坏！");
    return 0;
  }
  fresh.SetFileName_(path);
  *this = fresh;
  return 1;
}

}  // namespace nalc
