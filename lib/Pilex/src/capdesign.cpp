// The pile-anchor analysis item: defaults, assignment, item file, material
// refresh of the wall, input check, stages and the anchor design hooks.
#include "pilex/capdesign.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "capdesign_io.h"
#include "drawkit3d/globals.h"
#include "drawkit3d/messages.h"
#include "drawkit3d/textfile.h"
#include "murus/wallio.h"

using pilex::kZmLine;
using pilex::kZmMaxAnchors;
using pilex::kZmMaxLayers;
using pilex::kZmMaxSegments;
using pilex::kZmMaxStages;
using pilex::ReadZmBlocks;
using pilex::ZmLine;

namespace {
// The path form of SaveData writes this tag first and the path form of LoadData gives up when its
// check fails. The tag does not tell layouts apart: the sixth number of the first data line does
// that.
constexpr const char* kTag = "VAV_ZM_V10";

constexpr pilex::ZmProjection kSlope[] = {{3, 2}, {5, 0}};
constexpr pilex::ZmProjection kWater[] = {{2, 1}, {5, 1}, {5, 2}};
constexpr pilex::ZmProjection kSlip[] = {{3, 2}, {5, 3}, {5, 2}};

void ReportDamaged() { tell_error(201, "桩锚数据文件不完整或已损坏，数据未读入 !"); }

// A count that a file gives for a list: the blocks are read, the surplus dropped.
bool ReadList(FILE* fp, int& count, auto* items, int capacity, const char* what) {
  // The count is both input and result: it goes in as the file gave it and comes back as the
  // number of rows kept, so later loops over it stay inside the array. On a negative result the
  // caller's count is left as read and the whole load is dropped.
  const int kept = ReadZmBlocks(fp, count, items, capacity, what);
  if (kept < 0) return false;
  count = kept;
  return true;
}
}  // namespace

CCapdesignData::CCapdesignData() {
  m_strTitle = "抗滑桩综合分析";
  m_strKindTag = "zm";
  m_strCaseName[0] = "第 1 种情况:  滑坡推力作用情况";
  m_strCaseName[1] = "第 2 种情况:  库仑土压力(一般情况)";
  m_strLabel[0] = "(二) 桩身配筋计算";
  pilex::SetZmLine(m_PoXian, kSlope);
  pilex::SetZmLine(m_ShuiXian, kWater);
  pilex::SetZmLine(m_HuaXian, kSlip);
  // The highway distribution rule of the seismic set follows the item's standard.
  m_DiZhen.m_bGongLu2013 = m_nBiaoZhun == 2 ? 1 : 0;
}

// Assignment works member by member, so a new member must be added here or in CopyUnassigned, or a
// load will lose it. The base part, the two material sets and the anchor calculator are not
// assigned; the calculator is handed this item's own anchor rows again by Bind.
CCapdesignData& CCapdesignData::operator=(const CCapdesignData& o) {
  // std::copy must not be given a destination that starts inside its source range, so
  // self-assignment has to leave before the arrays.
  if (this == &o) return *this;
  m_nCurPage = o.m_nCurPage;
  m_nBiaoZhun = o.m_nBiaoZhun, m_nZhiHuType = o.m_nZhiHuType, m_nDiQu = o.m_nDiQu, m_nLuJi = o.m_nLuJi;
  m_nBaoLiu = o.m_nBaoLiu, m_nLieDu = o.m_nLieDu, m_fGama0 = o.m_fGama0, m_nHengPo = o.m_nHengPo;
  m_fHengPoQian = o.m_fHengPoQian, m_fHengPoHou = o.m_fHengPoHou, m_fShuiWeiQian = o.m_fShuiWeiQian;
  m_nKangZhenDengJi = o.m_nKangZhenDengJi;
  m_Zhuang = o.m_Zhuang;
  m_Ban = o.m_Ban, m_Qiang = o.m_Qiang, m_SuoKouHuBi = o.m_SuoKouHuBi;
  m_HuaPoData = o.m_HuaPoData, m_FFXData = o.m_FFXData;
  m_nMaoGanRes = o.m_nMaoGanRes, m_nMaoGanNum = o.m_nMaoGanNum, m_MaoGanCS = o.m_MaoGanCS;
  // Whole arrays are copied, not just the rows in use, so rows beyond the count survive and
  // reappear if the count is raised.
  std::copy(std::begin(o.m_MaoGan), std::end(o.m_MaoGan), m_MaoGan);
  m_MaoDun = o.m_MaoDun;
  m_fKaiWaShenDu = o.m_fKaiWaShenDu, m_fDelta = o.m_fDelta;
  m_nTuCengNum = o.m_nTuCengNum, m_nQianGuNum = o.m_nQianGuNum, m_nGongKuangNum = o.m_nGongKuangNum;
  std::copy(std::begin(o.m_TuCeng), std::end(o.m_TuCeng), m_TuCeng);
  std::copy(std::begin(o.m_QianGu), std::end(o.m_QianGu), m_QianGu);
  std::copy(std::begin(o.m_GongKuang), std::end(o.m_GongKuang), m_GongKuang);
  m_DiZhen = o.m_DiZhen;
  m_nPoXianNum = o.m_nPoXianNum, m_nShuiXianNum = o.m_nShuiXianNum, m_nHuaXianNum = o.m_nHuaXianNum;
  m_fPoXianY0 = o.m_fPoXianY0, m_fShuiXianY0 = o.m_fShuiXianY0, m_fHuaXianY0 = o.m_fHuaXianY0;
  std::copy(std::begin(o.m_PoXian), std::end(o.m_PoXian), m_PoXian);
  std::copy(std::begin(o.m_ShuiXian), std::end(o.m_ShuiXian), m_ShuiXian);
  std::copy(std::begin(o.m_HuaXian), std::end(o.m_HuaXian), m_HuaXian);
  m_HeZaiZuHe = o.m_HeZaiZuHe;
  return *this;
}

// What assignment leaves: the program's own settings for every item (diagnostic
// files, anchor code, anchor load case, seismic entry, the distributions it allows)
// and the last line of the item file. A reset item keeps the previous item's.
void CCapdesignData::CopyUnassigned(const CCapdesignData& o) {
  m_nOutTxt = o.m_nOutTxt;
  std::copy(std::begin(o.m_nOption), std::end(o.m_nOption), m_nOption);
  m_nMaoGanGK = o.m_nMaoGanGK;
  m_nDiZhenIndex = o.m_nDiZhenIndex;
  m_nFuTuModel = o.m_nFuTuModel, m_nZhuangHouModel = o.m_nZhuangHouModel, m_nBaoLiu2 = o.m_nBaoLiu2;
  m_nZhuangHouMax = o.m_nZhuangHouMax;
}

int CCapdesignData::SetFileName(CString name) {
  // Only the item's own stem names its results: a folder part never reaches them.
  std::string stem = name.GetString();
  // The last separator of either kind counts: "jobs/a\\slope1" leaves "slope1", whose first result
  // pair is slope1_MZ_JT.DXF and slope1_MZ_JT.RTF. A name without a separator is kept whole.
  const size_t slash = stem.find_last_of("/\\");
  if (slash != std::string::npos) stem.erase(0, slash + 1);
  CJsBaseData::SetFileName(stem.c_str());
  m_strBaseName = stem.c_str();
  // Result names are built after the stem is set, from the stem alone.
  static const char* const kCaption[4] = {"计算简图", "桩计算结果", "墙计算结果", "锚杆设计"};
  static const char* const kSuffix[4] = {"_MZ_JT", "_Pile", "_WallBan", "_MZ_MG"};
  SetResultNum(4);
  for (int i = 0; i < 4; ++i) {
    const std::string base = stem + kSuffix[i];
    // The caption of the third result follows m_nZhiHuType as it stands at this call, so a later
    // change of type needs the name set again. The suffix _WallBan is the same for both types.
    const char* caption = (i == 2 && m_nZhiHuType == 1) ? "板计算结果" : kCaption[i];
    SetResult(i, caption, (base + ".DXF").c_str(), (base + ".RTF").c_str());
  }
  return 1;
}

// ---------------------------------------------------------------- item file

int CCapdesignData::SaveData(char* path) {
  // The order written is tag, item data, base data, and LoadData reads them back in that order.
  FILE* fp = open_file(path, "wt");
  if (!fp) return 0;
  SetBiaoShi(fp, kTag);
  SaveData(fp);
  SetFileName_(path);
  CJsBaseData::SaveData(fp);
  // Buffered text may reach the disk only at the close, so a full disk can show up here first; the
  // result of the close therefore decides the return value. The counter of open files is lowered
  // by hand because the file is closed with plain fclose.
  const bool ok = std::fclose(fp) == 0;
  --JS_OpenFileNum;
  return ok ? 1 : 0;
}

namespace {
// The staging of a read carries every value across. The assignments of the collar record and
// of the back-analysis data keep some of the target's values, so those two are copied whole.
void CarryAll(CCapdesignData& to, const CCapdesignData& from) {
  // The two arguments must be different objects: members of the target are destroyed below before
  // they are rebuilt from the source.
  to = from;
  static_cast<CJsBaseData&>(to) = static_cast<const CJsBaseData&>(from);
  std::destroy_at(&to.m_SuoKouHuBi);
  std::construct_at(&to.m_SuoKouHuBi, from.m_SuoKouHuBi);
  // Copy construction replaces the base part of the back-analysis data as well, so the target's
  // own base part is saved before the destruction and put back afterwards.
  const CJsBaseData ownBase = to.m_FFXData;
  std::destroy_at(&to.m_FFXData);
  std::construct_at(&to.m_FFXData, from.m_FFXData);
  static_cast<CJsBaseData&>(to.m_FFXData) = ownBase;
}
}  // namespace

int CCapdesignData::LoadData(char* path) {
  FILE* fp = open_file(path, "rt");
  if (!fp) return 0;
  // Read into a fresh copy so that a foreign or damaged file leaves the item as it was.
  auto read = std::make_unique<CCapdesignData>();
  // Starting from the present item means that a value the file does not hold, such as the
  // back-analysis data of a layout 1 file, keeps its present setting.
  CarryAll(*read, *this);
  // This must come before the read: LoadData(FILE*) limits m_nZhuangHouModel by m_nZhuangHouMax,
  // which is a program setting and not in the file.
  read->CopyUnassigned(*this);
  bool ok = read->CheckBiaoShi(fp, kTag);
  if (ok && !read->LoadData(fp)) {
    ReportDamaged();
    ok = false;
  }
  ok = ok && read->CJsBaseData::LoadData(fp);
  std::fclose(fp);
  --JS_OpenFileNum;
  if (!ok) return 0;
  // The name is taken from the path after the base data has been read, so what the base block
  // holds cannot replace it.
  read->SetFileName_(path);
  CarryAll(*this, *read);
  // The last line of the item file goes into three members that assignment leaves out. Without
  // this call they would be read and then lost with the staged copy.
  CopyUnassigned(*read);
  return 1;
}

// The blocks must keep the order in which ReadAnchorsToLines takes them, and a count must stand
// ahead of its list. The "##" headings have no read step of their own there.
void CCapdesignData::WriteAnchorsToLines(FILE* fp) {
  std::fprintf(fp, "##锚杆参数\n");
  m_MaoGanCS.SaveData(fp);
  std::fprintf(fp, "%d,%d\n", m_nMaoGanRes, m_nMaoGanNum);
  for (int i = 0; i < m_nMaoGanNum; ++i) m_MaoGan[i].SaveData(fp);
  m_MaoDun.SaveData(fp);
  std::fprintf(fp, "%f,%f,%d,%d,%d\n", m_fKaiWaShenDu, m_fDelta, m_nTuCengNum, m_nQianGuNum, m_nGongKuangNum);
  std::fprintf(fp, "##桩后土层\n");
  for (int i = 0; i < m_nTuCengNum; ++i) m_TuCeng[i].SaveData(fp);
  std::fprintf(fp, "##嵌固土层\n");
  for (int i = 0; i < m_nQianGuNum; ++i) m_QianGu[i].SaveData(fp);
  std::fprintf(fp, "##工况数据\n");
  for (int i = 0; i < m_nGongKuangNum; ++i) m_GongKuang[i].SaveData(fp);
  std::fprintf(fp, "##地震参数\n");
  murus::io::Writer w(fp);
  m_DiZhen.SaveData(w);
  std::fprintf(fp, "##滑面参数\n");
  std::fprintf(fp, "%d,%d,%d,%f,%f,%f\n", m_nPoXianNum, m_nShuiXianNum, m_nHuaXianNum, m_fPoXianY0, m_fShuiXianY0,
               m_fHuaXianY0);
  for (int i = 0; i < m_nPoXianNum; ++i) m_PoXian[i].SaveData(fp);
  for (int i = 0; i < m_nShuiXianNum; ++i) m_ShuiXian[i].SaveData(fp);
  for (int i = 0; i < m_nHuaXianNum; ++i) m_HuaXian[i].SaveData(fp);
}

int CCapdesignData::SaveData(FILE* fp) {
  if (!fp) return 0;
  // The writer keeps every count within its storage, so that the reader never meets a surplus.
  m_nMaoGanNum = std::clamp(m_nMaoGanNum, 0, kZmMaxAnchors);
  m_nTuCengNum = std::clamp(m_nTuCengNum, 0, kZmMaxLayers);
  m_nQianGuNum = std::clamp(m_nQianGuNum, 0, kZmMaxLayers);
  m_nGongKuangNum = std::clamp(m_nGongKuangNum, 0, kZmMaxStages);
  m_nPoXianNum = std::clamp(m_nPoXianNum, 0, kZmMaxSegments);
  m_nShuiXianNum = std::clamp(m_nShuiXianNum, 0, kZmMaxSegments);
  m_nHuaXianNum = std::clamp(m_nHuaXianNum, 0, kZmMaxSegments);
  std::fprintf(fp, "%d,%d,%d,%d,%d,%d\n", m_nBiaoZhun, m_nZhiHuType, m_nDiQu, m_nLuJi, m_nBaoLiu, pilex::kZmFileLayout);
  std::fprintf(fp, "%d,%f,%d,%f,%f,%f,%d\n", m_nLieDu, m_fGama0, m_nHengPo, m_fHengPoQian, m_fHengPoHou,
               m_fShuiWeiQian, m_nKangZhenDengJi);
  std::fprintf(fp, "##桩参数\n");
  m_Zhuang.SaveData(fp);
  std::fprintf(fp, "##板参数\n");
  m_Ban.SaveData(fp);
  std::fprintf(fp, "##墙参数\n");
  m_Qiang.SaveData(fp);
  std::fprintf(fp, "##滑坡参数\n");
  m_HuaPoData.SaveData(fp);
  WriteAnchorsToLines(fp);
  std::fprintf(fp, "##荷载组合参数\n");
  m_HeZaiZuHe.SaveData(fp);
  m_SuoKouHuBi.SaveData(fp);
  m_FFXData.SaveData(fp);
  std::fprintf(fp, "%d, %d, %d\n", m_nFuTuModel, m_nZhuangHouModel, m_nBaoLiu2);
  return 1;
}

// Both LoadData(FILE*) and LoadData_old come through here, so a change to these blocks changes the
// reading of old and new files alike.
int CCapdesignData::ReadAnchorsToLines(FILE* fp) {
  char b[kZmLine];
  if (!m_MaoGanCS.LoadData(fp)) return 0;
  if (!ZmLine(fp, b)) return 0;
  vsscanf(b, "%d,%d", &m_nMaoGanRes, &m_nMaoGanNum);
  if (!ReadList(fp, m_nMaoGanNum, m_MaoGan, kZmMaxAnchors, "锚杆")) return 0;
  if (!m_MaoDun.LoadData(fp)) return 0;
  if (!ZmLine(fp, b)) return 0;
  vsscanf(b, "%f,%f,%d,%d,%d", &m_fKaiWaShenDu, &m_fDelta, &m_nTuCengNum, &m_nQianGuNum, &m_nGongKuangNum);
  if (!ReadList(fp, m_nTuCengNum, m_TuCeng, kZmMaxLayers, "嵌固段以上土层")) return 0;
  if (!ReadList(fp, m_nQianGuNum, m_QianGu, kZmMaxLayers, "嵌固段土层")) return 0;
  if (!ReadList(fp, m_nGongKuangNum, m_GongKuang, kZmMaxStages, "工况")) return 0;
  murus::io::Reader r(fp);
  m_DiZhen.LoadData(r);
  if (!ZmLine(fp, b)) return 0;
  vsscanf(b, "%d,%d,%d,%f,%f,%f", &m_nPoXianNum, &m_nShuiXianNum, &m_nHuaXianNum, &m_fPoXianY0, &m_fShuiXianY0,
          &m_fHuaXianY0);
  if (!ReadList(fp, m_nPoXianNum, m_PoXian, kZmMaxSegments, "坡线线段")) return 0;
  if (!ReadList(fp, m_nShuiXianNum, m_ShuiXian, kZmMaxSegments, "水线线段")) return 0;
  return ReadList(fp, m_nHuaXianNum, m_HuaXian, kZmMaxSegments, "滑面线段") ? 1 : 0;
}

int CCapdesignData::LoadData(FILE* fp) {
  if (!fp) return 0;
  char b[kZmLine];
  // The zero must be set beforehand: a first line with five numbers leaves the sixth variable
  // untouched, and that is how the oldest layout is recognised.
  int version = 0;
  if (!ZmLine(fp, b)) return 0;
  vsscanf(b, "%d,%d,%d,%d,%d,%d", &m_nBiaoZhun, &m_nZhiHuType, &m_nDiQu, &m_nLuJi, &m_nBaoLiu, &version);
  if (version == 0) return LoadData_old(fp);
  if (!ZmLine(fp, b)) return 0;
  vsscanf(b, "%d,%f,%d,%f,%f,%f,%d", &m_nLieDu, &m_fGama0, &m_nHengPo, &m_fHengPoQian, &m_fHengPoHou,
          &m_fShuiWeiQian, &m_nKangZhenDengJi);
  // Up to layout 3 intensity 6 was counted as 0.
  if (version <= 3 && m_nLieDu > 0) ++m_nLieDu;
  if (!m_Zhuang.LoadData(fp) || !m_Ban.LoadData(fp) || !m_Qiang.LoadData(fp) || !m_HuaPoData.LoadData(fp)) return 0;
  if (!ReadAnchorsToLines(fp)) return 0;
  // The layout number picks the blocks: from 2 the back-analysis data is present, from 3 the
  // closing line, from 4 the intensity needs no shift, and from 5 the load combinations have their
  // present form. A new block needs a higher number and its own threshold.
  if (!(version >= 5 ? m_HeZaiZuHe.LoadData(fp) : m_HeZaiZuHe.LoadData_old(fp))) return 0;
  if (!m_SuoKouHuBi.LoadData(fp)) return 0;
  if (version >= 2 && !m_FFXData.LoadData(fp)) return 0;
  // The staged item still carries the models of the item that was open, so the defaults are set
  // before the optional line. Otherwise a layout 2 file would inherit them.
  m_nFuTuModel = 1;
  m_nZhuangHouModel = 0;
  m_nBaoLiu2 = 0;
  if (version >= 3) {
    if (!ZmLine(fp, b)) return 0;
    vsscanf(b, "%d, %d, %d", &m_nFuTuModel, &m_nZhuangHouModel, &m_nBaoLiu2);
  }
  // A maximum of 0 allows model 0 alone; a maximum of 1 also allows model 1 but turns 2 back into
  // 0.
  if (m_nZhuangHouMax == 0 || (m_nZhuangHouMax == 1 && m_nZhuangHouModel == 2)) m_nZhuangHouModel = 0;
  return 1;
}

int CCapdesignData::LoadData_old(FILE* fp) {
  if (!fp) return 0;
  char b[kZmLine];
  if (!ZmLine(fp, b)) return 0;
  // This line lacks m_nKangZhenDengJi, which keeps its value. The collar and back-analysis blocks
  // also stand beside the slide data here, whereas newer layouts put them after the load
  // combinations, so the two sequences cannot be merged.
  vsscanf(b, "%d,%f,%d,%f,%f,%f", &m_nLieDu, &m_fGama0, &m_nHengPo, &m_fHengPoQian, &m_fHengPoHou, &m_fShuiWeiQian);
  if (!m_Zhuang.LoadData(fp) || !m_Ban.LoadData(fp) || !m_Qiang.LoadData(fp) || !m_SuoKouHuBi.LoadData(fp) ||
      !m_HuaPoData.LoadData(fp) || !m_FFXData.LoadData(fp))
    return 0;
  if (!ReadAnchorsToLines(fp)) return 0;
  return m_HeZaiZuHe.LoadData_old(fp);
}

// ---------------------------------------------------------------- small queries

int CCapdesignData::IsDiZhen() const { return (m_nDiQu == 2 || m_nDiQu == 3) && m_nLieDu != 0 ? 1 : 0; }

float CCapdesignData::Get_ChengZai_Qiang() const {
  // This is the depth of the wall base below the top of the embedded layers. A wall of 8 m on a
  // pile with L1 = 5 and L2 = 1 gives 2; with layers of 1.5 m and 3 m the loop passes 1.5 and
  // stops at 4.5, in the second layer.
  const float d = m_Qiang.m_fH - (m_Zhuang.m_fL1 + m_Zhuang.m_fL2);
  const int n = std::clamp(m_nQianGuNum, 0, kZmMaxLayers);
  if (n == 0 || d <= -0.000001f) return m_QianGu[0].m_fChengZai;
  float bottom = 0;
  for (int i = 0; i < n; ++i) {
    bottom += m_QianGu[i].m_fHou;
    // The tolerance gives a base lying exactly on a boundary to the upper layer. A base below the
    // last layer falls through to that layer's value.
    if (bottom > d - 0.000001f) return m_QianGu[i].m_fChengZai;
  }
  return m_QianGu[n - 1].m_fChengZai;
}

int CCapdesignData::Set_ShuZhi(int setting) {
  CZM_Qiang& q = m_Qiang;
  // The wall's choices go into the material set, the set computes, and the results come back into
  // the wall. The lambda is generic because the two sets are used through the same member names,
  // so a member used here must exist in both.
  auto exchange = [&](auto& set) {
    set.m_nKuaiCai = q.m_nCaiLiao[0];
    set.m_nShaJiangDj = q.m_nCaiLiao[1];
    set.m_nHNTDj = q.m_nCaiLiao[2];
    if (m_nBiaoZhun == 2 && (q.m_nQiTiLeiXing == 6 || q.m_nQiTiLeiXing == 7)) set.m_nHNTDj = q.m_nCaiLiao[3];
    set.m_nCaiLiao = q.m_nQiTiLeiXing;
    set.m_bShuiNiShaJiang = q.m_bShuiNiShaJiang;
    set.m_fQi_fcd = q.m_fQiangDu[0], set.m_fQi_ftmd = q.m_fQiangDu[1], set.m_fQi_fvd = q.m_fQiangDu[2];
    set.m_fHNT_fcd = q.m_fQiangDu[3], set.m_fHNT_ftmd = q.m_fQiangDu[4], set.m_fHNT_fvd = q.m_fQiangDu[5];
    set.Get_SheJiCanShu(setting);
    q.m_nCaiLiao[0] = set.m_nKuaiCai;
    q.m_nCaiLiao[1] = set.m_nShaJiangDj;
    q.m_nCaiLiao[2] = set.m_nHNTDj;
    q.m_nQiTiLeiXing = set.m_nCaiLiao;
    q.m_nCaiLiaoOption = set.m_nLiaoShi;
    q.m_bShuiNiShaJiang = set.m_bShuiNiShaJiang;
    q.m_fRongXu_Ya = set.m_fRongXu_Ya, q.m_fRongXu_Jian = set.m_fRongXu_Jian;
    q.m_fRongXu_La = set.m_fRongXu_La, q.m_fRongXu_WanLa = set.m_fRongXu_WanLa;
    // These two are a thousandth of the allowables just copied: 150 gives 0.15.
    q.m_fTuQi_Jian = 0.001f * set.m_fRongXu_Jian;
    q.m_fTuQi_WanLa = 0.001f * set.m_fRongXu_WanLa;
    q.m_fQiangDu[0] = set.m_fQi_fcd, q.m_fQiangDu[1] = set.m_fQi_ftmd, q.m_fQiangDu[2] = set.m_fQi_fvd;
    q.m_fQiangDu[3] = set.m_fHNT_fcd, q.m_fQiangDu[4] = set.m_fHNT_ftmd, q.m_fQiangDu[5] = set.m_fHNT_fvd;
    q.m_nCaiLiaoFlag = set.m_bZheJian;
  };
  if (m_nBiaoZhun == 1) exchange(m_MtrlBuild);
  if (m_nBiaoZhun == 2) {
    // The design-strength form of the highway set: it computes from the chosen
    // material, so the wall's allowables follow it rather than what the set held.
    m_MtrlPara.m_nBiaoMoShi = 0;
    exchange(m_MtrlPara);
  }
  return 1;
}

void CCapdesignData::Clear_TxtFile(CString path) {
  // Opening with "wt" is what empties the file, or creates it; nothing is written.
  FILE* fp = open_file_no_comment(path, "wt");
  if (!fp) return;
  std::fclose(fp);
  --JS_OpenFileNum;
}

void CCapdesignData::Append_TxtFile(CString text, CString path) {
  FILE* fp = open_file_no_comment(path, "at");
  if (!fp) return;
  // The text goes through "%s" so that a percent sign in it is printed and not taken as a format.
  std::fprintf(fp, "%s", text.GetString());
  std::fclose(fp);
  --JS_OpenFileNum;
}
