// The repair item: its data, item file and line geometry.
#include "mender/repair_item.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <iterator>

#include "drawkit3d/geometry.h"
#include "drawkit3d/globals.h"
#include "drawkit3d/exactprint.h"
#include "drawkit3d/textfile.h"

using namespace mender;

namespace {
// Keeps the lines of a slope as chains of projections and turns them on demand into points,
// heights and abscissas, from which the areas, weights and water forces of a block are summed.
// BuildLinePoints is the root: the slip line starts at the origin, while slope, berm and cut take
// their start from the lines beneath, so it calls GetLineY and GetLineX, which call back until the
// slip line is reached. GetLinePoints may answer from m_cache, and a line already held there does
// not follow later changes to the item. SaveData and LoadBody must keep the same records in the
// same order.
constexpr const char* kTag = "BIANPO_MENDER_V10";
constexpr int kLine = 290;
constexpr int kMaxPoints = kMaxSegments + 3;

struct Projection {
  float dx, dy;
};
constexpr Projection kSlip[] = {{20, 2}, {6, 3}, {8, 6}, {8, 4}, {6, 6}, {9, 14}};
constexpr Projection kSlope[] = {{5, 10}, {3, 2}, {5, 6}, {5, 0}, {5, 4}, {5, 2}, {5, 2}, {5, 2}, {10, 2}};
constexpr Projection kWater[] = {{5, 6}, {5, 6}, {9, 6}, {12, 2}};
constexpr Projection kCut[] = {{12, 2}, {5, 10}};

bool Next(FILE* fp, char* buf) { return fgets_skip_comment(buf, kLine, fp) != nullptr; }

void SaveSegment(FILE* fp, const CRepairSegment& s) {
  // The count is written as it stands, but at most kMaxForces records follow; LoadSegment clamps
  // the count the same way, so the two stay in step.
  fprintf_exact(fp, "%.5f,%.5f,%d,%f,%f\n", s.m_fDx, s.m_fDy, s.m_nLiNum, s.m_fC, s.m_fPhi);
  for (int i = 0; i < std::clamp(s.m_nLiNum, 0, kMaxForces); ++i)
    fprintf_exact(fp, "%.5f,%.5f,%.5f\n", s.m_Li[i].m_fJuLi, s.m_Li[i].m_fPx, s.m_Li[i].m_fPy);
}

// The force count is kept as it stands clamped, so every later reader of the
// segment sees only records that were read.
bool LoadSegment(FILE* fp, CRepairSegment& s) {
  char buf[kLine];
  if (!Next(fp, buf)) return false;
  vsscanf(buf, "%f,%f,%d,%f,%f", &s.m_fDx, &s.m_fDy, &s.m_nLiNum, &s.m_fC, &s.m_fPhi);
  s.m_nLiNum = std::clamp(s.m_nLiNum, 0, kMaxForces);
  for (int i = 0; i < s.m_nLiNum; ++i) {
    if (!Next(fp, buf)) return false;
    vsscanf(buf, "%f,%f,%f", &s.m_Li[i].m_fJuLi, &s.m_Li[i].m_fPx, &s.m_Li[i].m_fPy);
  }
  return true;
}

bool LoadSegments(FILE* fp, CRepairSegment* segs, int& count) {
  const int n = std::clamp(count, 0, kMaxSegments);
  for (int i = 0; i < n; ++i)
    if (!LoadSegment(fp, segs[i])) return false;
  count = n;
  return true;
}

bool Near(float a, float b, float tol) { return std::fabs(a - b) < tol; }
}  // namespace

bool CRepairPile::IsSame(const CRepairPile& o) const {
  if (m_nCaiLiao != o.m_nCaiLiao) return false;
  float a = m_fChiCun1, b = o.m_fChiCun1;
  if (m_nCaiLiao != 1) {
    if (m_nJieMian != o.m_nJieMian) return false;
    // The second size matters only when the first agrees: 30 by 40 against 30 by 50 compares 40
    // with 50. If the first sizes differ, a and b still hold them and the test below fails.
    if (m_nJieMian != 0 && Near(m_fChiCun1, o.m_fChiCun1, 0.001f)) a = m_fChiCun2, b = o.m_fChiCun2;
  }
  return Near(a, b, 0.001f) && Near(m_fZongChang, o.m_fZongChang, 0.001f) && Near(m_fQianRu, o.m_fQianRu, 0.001f) &&
         Near(m_fChengZaiLi, o.m_fChengZaiLi, 0.001f);
}

CRepairItem::CRepairItem() {
  for (size_t i = 0; i < std::size(kSlip); ++i) m_HuaMian[i].m_fDx = kSlip[i].dx, m_HuaMian[i].m_fDy = kSlip[i].dy;
  for (size_t i = 0; i < std::size(kSlope); ++i) m_PoMian[i].m_fDx = kSlope[i].dx, m_PoMian[i].m_fDy = kSlope[i].dy;
  for (size_t i = 0; i < std::size(kWater); ++i) m_ShuiMian[i].m_fDx = kWater[i].dx, m_ShuiMian[i].m_fDy = kWater[i].dy;
  for (size_t i = 0; i < std::size(kCut); ++i) m_ShuaFang[i].m_fDx = kCut[i].dx, m_ShuaFang[i].m_fDy = kCut[i].dy;
  std::fill(std::begin(m_fTuCengHou), std::end(m_fTuCengHou), 50.0f);
  std::fill(std::begin(m_fTuCengGama), std::end(m_fTuCengGama), 18.0f);
  std::fill(std::begin(m_fTuCengM), std::end(m_fTuCengM), 10.0f);
  std::fill(std::begin(m_fTuCengC), std::end(m_fTuCengC), 10.0f);
  std::fill(std::begin(m_fTuCengK), std::end(m_fTuCengK), 10.0f);
  std::fill(std::begin(m_fFaHuiXiShu), std::end(m_fFaHuiXiShu), 1.0f);
  m_ShuaFangY.m_fMin = 15, m_ShuaFangY.m_fMax = 25, m_ShuaFangY.m_fStep = 1;
}

int CRepairItem::SetFileName(CString name) {
  CJsBaseData::SetFileName(name);
  m_strBaseName = name;
  // Clearing first keeps a second call from adding the entries again. Their order is a contract,
  // since RunRepairCalculation asks for them as 0, 1 and 2. They share one report: a name of A
  // gives A_MNDR.RTF beside A_MNDR_JT.DXF.
  ClearResults();
  const CString rtf = name + "_MNDR" + ".RTF";
  AddResult("计算简图", name + "_MNDR_JT" + ".DXF", rtf);
  AddResult("计算结果", name + "_MNDR_JG" + ".DXF", rtf);
  AddResult("剩余下滑力曲线", name + "_MNDR_SYXHL" + ".DXF", rtf);
  return 1;
}

// Not a pure read: on the way some counts in the item itself are brought within their limits, and
// the item takes over path as its file name. LoadBody depends on the place of each record and the
// order of its fields.
int CRepairItem::SaveData(char* path) {
  FILE* fp = open_file(path, "wt");
  if (!fp) return 0;
  SetBiaoShi(fp, kTag);
  fprintf_exact(fp, "%d,%d,%d,%f\n", m_nJiSuanMuBiao, m_nSheJiMuBiao, m_nYanSuanMuBiao, m_fZongXiangChangDu);
  fprintf_exact(fp, "%f,%f,%f,%d,%f,%d,%f,%d,%f,%f,%f,%f,%d\n", m_fGama, m_fGamaSat, m_fAnQuanXiShu, m_nDongShuiYaLi,
                m_fKongXiDu, m_nChengYaShui, m_fChengYaShuiTou, m_nDiZhen, m_fDiZhenZongHe, m_fDiZhenZhongYao, m_fMaxC,
                m_fMaxPhi, m_nJingShuiYaLi);
  fprintf_exact(fp, "%d,%d,%d,%f,%f,%f\n", m_nHuaMianNum, m_nPoMianNum, m_nShuiMianNum, m_fPoMianX0, m_fShuiMianX0,
                m_fShuiMianY0);
  for (int i = 0; i < std::clamp(m_nHuaMianNum, 0, kMaxSegments); ++i) SaveSegment(fp, m_HuaMian[i]);
  for (int i = 0; i < std::clamp(m_nPoMianNum, 0, kMaxSegments); ++i) SaveSegment(fp, m_PoMian[i]);
  for (int i = 0; i < std::clamp(m_nShuiMianNum, 0, kMaxSegments); ++i) SaveSegment(fp, m_ShuiMian[i]);
  m_nZhuangPaiShu = std::min(m_nZhuangPaiShu, kMaxRows);
  m_nTuCengNum = std::min(m_nTuCengNum, kMaxLayers);
  fprintf_exact(fp, "%d,%f,%f,%d,%f,%d,%d,%d,%f,%f,%f,%d,%f,%f\n", m_nYouZhuang, m_fZhuangX0, m_fZhuangJianJu,
                m_nZhuangPaiShu, m_fZhuangPaiJu, m_nTuCengNum, m_nZhuangDi, m_nJiSuanFangFa, m_fA1, m_fA,
                m_fMaoSuoGangDu, m_nTuiLiFenBu, m_fTuiLiTiaoZheng, m_fTiXingBi);
  for (int i = 0; i < m_nTuCengNum; ++i)
    fprintf_exact(fp, "%f,%f,%f,%f,%f\n", m_fTuCengHou[i], m_fTuCengGama[i], m_fTuCengM[i], m_fTuCengC[i],
                  m_fTuCengK[i]);
  for (float f : m_fFaHuiXiShu) fprintf_exact(fp, "%f,", f);
  std::fprintf(fp, "\n");
  m_nZhuangZhongNum = std::clamp(m_nZhuangZhongNum, 0, kMaxPileKinds);
  fprintf_exact(fp, "%f,%d\n", m_fMinJianJu, m_nZhuangZhongNum);
  for (int i = 0; i < m_nZhuangZhongNum; ++i) {
    const CRepairPile& p = m_Zhuang[i];
    fprintf_exact(fp, "%d,%d,%f,%f,%f,%f,%f,%f,%f,%f,%d\n", p.m_nCaiLiao, p.m_nJieMian, p.m_fChiCun1, p.m_fChiCun2,
                  p.m_fZongChang, p.m_fQianRu, p.m_fChengZaiLi, p.m_fCaiLiaoZaoJia, p.m_fShiGongZaoJia, p.m_fGongQi,
                  p.m_nHunNingTu);
  }
  fprintf_exact(fp, "%d,%f,%f,%f,%f,%f,%f,%d,%f\n", m_nYouFanYa, m_fFanYaX0, m_fFanYaH, m_fFanYaPoDu, m_fFanYaGama,
                m_fFanYaZaoJia, m_fFanYaGongQi, m_nFanYaSheJi, m_fFanYaGamaSat);
  fprintf_exact(fp, "%f,%f,%f\n", m_FanYaH.m_fMin, m_FanYaH.m_fMax, m_FanYaH.m_fStep);
  fprintf_exact(fp, "%f,%f,%f\n", m_FanYaX0.m_fMin, m_FanYaX0.m_fMax, m_FanYaX0.m_fStep);
  m_nShuaFangNum = std::min(m_nShuaFangNum, kMaxCutSegments);
  fprintf_exact(fp, "%d,%f,%f,%d,%f,%f\n", m_nYouShuaFang, m_fShuaFangBaoLiu, m_fShuaFangY0, m_nShuaFangNum,
                m_fShuaFangZaoJia, m_fShuaFangGongQi);
  for (int i = 0; i < m_nShuaFangNum; ++i) SaveSegment(fp, m_ShuaFang[i]);
  fprintf_exact(fp, "%f,%f,%f\n", m_ShuaFangY.m_fMin, m_ShuaFangY.m_fMax, m_ShuaFangY.m_fStep);
  SetFileName_(path);
  CJsBaseData::SaveData(fp);
  // fclose writes out what is still buffered, so a full disk may show only in its result. It knows
  // nothing of the open-file counter, which is therefore lowered by hand.
  const bool ok = std::fclose(fp) == 0;
  --JS_OpenFileNum;
  return ok ? 1 : 0;
}

int CRepairItem::LoadData(char* path) {
  FILE* fp = open_file(path, "rt");
  if (!fp) return 0;
  // Read into a copy so that a foreign or damaged file leaves the item as it was.
  CRepairItem read(*this);
  read.m_strLoadError = "";
  const bool ok = read.CheckBiaoShi(fp, kTag) && read.LoadBody(fp);
  std::fclose(fp);
  --JS_OpenFileNum;
  // The message has to leave the copy before the copy is dropped, on failure above all, or the
  // caller would not learn which field was refused.
  m_strLoadError = read.m_strLoadError;
  if (!ok) return 0;
  read.SetFileName_(path);
  *this = read;
  return 1;
}

// Reads straight into this object, so a failure leaves it half filled; LoadData therefore calls it
// on a copy. Counts are clamped before they bound a loop, while a value refused by option ends the
// load with a message.
int CRepairItem::LoadBody(FILE* fp) {
  char buf[kLine];
  // An option outside its list is no item anyone made: the file is damaged,
  // and guessing a neighbouring option would calculate another slope.
  auto option = [&](int v, int last, const char* field) {
    if (v >= 0 && v <= last) return true;
    char text[160];
    std::snprintf(text, sizeof text, "%s = %d 不在可选范围(0~%d)内", field, v, last);
    m_strLoadError = text;
    return false;
  };
  if (!Next(fp, buf)) return 0;
  vsscanf(buf, "%d,%d,%d,%f", &m_nJiSuanMuBiao, &m_nSheJiMuBiao, &m_nYanSuanMuBiao, &m_fZongXiangChangDu);
  m_nJiSuanMuBiao = std::clamp(m_nJiSuanMuBiao, 0, 1);
  m_nSheJiMuBiao = std::clamp(m_nSheJiMuBiao, 0, 2);
  m_nYanSuanMuBiao = std::clamp(m_nYanSuanMuBiao, 0, 4);
  if (!Next(fp, buf)) return 0;
  vsscanf(buf, "%f,%f,%f,%d,%f,%d,%f,%d,%f,%f,%f,%f,%d", &m_fGama, &m_fGamaSat, &m_fAnQuanXiShu, &m_nDongShuiYaLi,
          &m_fKongXiDu, &m_nChengYaShui, &m_fChengYaShuiTou, &m_nDiZhen, &m_fDiZhenZongHe, &m_fDiZhenZhongYao,
          &m_fMaxC, &m_fMaxPhi, &m_nJingShuiYaLi);
  if (!option(m_nDiZhen, 3, "地震烈度")) return 0;
  if (!Next(fp, buf)) return 0;
  vsscanf(buf, "%d,%d,%d,%f,%f,%f", &m_nHuaMianNum, &m_nPoMianNum, &m_nShuiMianNum, &m_fPoMianX0, &m_fShuiMianX0,
          &m_fShuiMianY0);
  if (!LoadSegments(fp, m_HuaMian, m_nHuaMianNum) || !LoadSegments(fp, m_PoMian, m_nPoMianNum) ||
      !LoadSegments(fp, m_ShuiMian, m_nShuiMianNum))
    return 0;
  if (!Next(fp, buf)) return 0;
  vsscanf(buf, "%d,%f,%f,%d,%f,%d,%d,%d,%f,%f,%f,%d,%f,%f", &m_nYouZhuang, &m_fZhuangX0, &m_fZhuangJianJu,
          &m_nZhuangPaiShu, &m_fZhuangPaiJu, &m_nTuCengNum, &m_nZhuangDi, &m_nJiSuanFangFa, &m_fA1, &m_fA,
          &m_fMaoSuoGangDu, &m_nTuiLiFenBu, &m_fTuiLiTiaoZheng, &m_fTiXingBi);
  // Counts are limited from above; one below 0 reads no records and stands as none.
  m_nTuCengNum = std::clamp(m_nTuCengNum, 0, kMaxLayers);
  for (int i = 0; i < m_nTuCengNum; ++i) {
    if (!Next(fp, buf)) return 0;
    vsscanf(buf, "%f,%f,%f,%f,%f", &m_fTuCengHou[i], &m_fTuCengGama[i], &m_fTuCengM[i], &m_fTuCengC[i],
            &m_fTuCengK[i]);
  }
  m_nZhuangPaiShu = std::clamp(m_nZhuangPaiShu, 0, kMaxRows);
  if (!option(m_nZhuangDi, 2, "桩底支承条件") || !option(m_nJiSuanFangFa, 2, "计算方法") ||
      !option(m_nTuiLiFenBu, 2, "滑坡推力分布类型"))
    return 0;
  if (!Next(fp, buf)) return 0;
  // The factors share one line and are taken from it one at a time; this starts that running read
  // afresh.
  sscanf_next_begin();
  for (float& f : m_fFaHuiXiShu) sscanf_next(buf, "%f", &f);
  if (!Next(fp, buf)) return 0;
  vsscanf(buf, "%f,%d", &m_fMinJianJu, &m_nZhuangZhongNum);
  m_nZhuangZhongNum = std::clamp(m_nZhuangZhongNum, 0, kMaxPileKinds);
  for (int i = 0; i < m_nZhuangZhongNum; ++i) {
    CRepairPile& p = m_Zhuang[i];
    if (!Next(fp, buf)) return 0;
    vsscanf(buf, "%d,%d,%f,%f,%f,%f,%f,%f,%f,%f,%d", &p.m_nCaiLiao, &p.m_nJieMian, &p.m_fChiCun1, &p.m_fChiCun2,
            &p.m_fZongChang, &p.m_fQianRu, &p.m_fChengZaiLi, &p.m_fCaiLiaoZaoJia, &p.m_fShiGongZaoJia, &p.m_fGongQi,
            &p.m_nHunNingTu);
    char field[64];
    std::snprintf(field, sizeof field, "第%d种桩的混凝土强度等级", i + 1);
    if (!option(p.m_nHunNingTu, 10, field)) return 0;
  }
  if (!Next(fp, buf)) return 0;
  vsscanf(buf, "%d,%f,%f,%f,%f,%f,%f,%d,%f", &m_nYouFanYa, &m_fFanYaX0, &m_fFanYaH, &m_fFanYaPoDu, &m_fFanYaGama,
          &m_fFanYaZaoJia, &m_fFanYaGongQi, &m_nFanYaSheJi, &m_fFanYaGamaSat);
  if (!Next(fp, buf)) return 0;
  vsscanf(buf, "%f,%f,%f", &m_FanYaH.m_fMin, &m_FanYaH.m_fMax, &m_FanYaH.m_fStep);
  if (!Next(fp, buf)) return 0;
  vsscanf(buf, "%f,%f,%f", &m_FanYaX0.m_fMin, &m_FanYaX0.m_fMax, &m_FanYaX0.m_fStep);
  if (!Next(fp, buf)) return 0;
  vsscanf(buf, "%d,%f,%f,%d,%f,%f", &m_nYouShuaFang, &m_fShuaFangBaoLiu, &m_fShuaFangY0, &m_nShuaFangNum,
          &m_fShuaFangZaoJia, &m_fShuaFangGongQi);
  const int cuts = std::clamp(m_nShuaFangNum, 0, kMaxCutSegments);
  for (int i = 0; i < cuts; ++i)
    if (!LoadSegment(fp, m_ShuaFang[i])) return 0;
  m_nShuaFangNum = cuts;
  if (!Next(fp, buf)) return 0;
  vsscanf(buf, "%f,%f,%f", &m_ShuaFangY.m_fMin, &m_ShuaFangY.m_fMax, &m_ShuaFangY.m_fStep);
  return CJsBaseData::LoadData(fp);
}

// Switches on the measure that is to be verified or designed and leaves the others as they were,
// so a berm design may keep its piles. Verification target 2 also forces a single row, 3 and 4
// switch all three measures off, and 1 changes nothing.
int CRepairItem::AdjustFlags() {
  if (m_nJiSuanMuBiao == 0) {
    switch (m_nYanSuanMuBiao) {
      case 0: m_nYouZhuang = 1; break;
      case 2: m_nYouZhuang = 1, m_nZhuangPaiShu = 1; break;
      case 3:
      case 4: m_nYouZhuang = m_nYouFanYa = m_nYouShuaFang = 0; break;
      default: break;
    }
  } else {
    switch (m_nSheJiMuBiao) {
      case 0: m_nYouZhuang = 1; break;
      case 1: m_nYouFanYa = 1; break;
      case 2: m_nYouShuaFang = 1; break;
      default: break;
    }
  }
  return 1;
}

int CRepairItem::HasPileKind(const CRepairPile& kind) const {
  for (int i = 0; i < std::clamp(m_nZhuangZhongNum, 0, kMaxPileKinds); ++i)
    if (m_Zhuang[i].IsSame(kind)) return 1;
  return 0;
}

// The material is recognised by a word in its name, and the first match wins. Sizes of wood and
// concrete piles are multiplied by 100, so 0.3 becomes 30, while rails keep theirs. Once the table
// is full the remaining entries are dropped, and the result is still 1.
int CRepairItem::AddPileKinds(const std::vector<RepairPileEntry>& ticked) {
  for (const RepairPileEntry& e : ticked) {
    if (m_nZhuangZhongNum >= kMaxPileKinds) break;
    CRepairPile p;
    p.m_fZongChang = e.length, p.m_fQianRu = e.embed, p.m_fChengZaiLi = e.mean;
    if (e.material.Find("钢轨") >= 0) {
      p.m_nCaiLiao = 1, p.m_nJieMian = 2, p.m_fChiCun1 = e.size;
    } else if (e.material.Find("木桩") >= 0) {
      p.m_nCaiLiao = 2, p.m_nJieMian = 0, p.m_fChiCun1 = p.m_fChiCun2 = e.size * 100;
    } else if (e.material.Find("混凝土") >= 0) {
      p.m_nCaiLiao = 0, p.m_nJieMian = 1, p.m_fChiCun1 = p.m_fChiCun2 = e.size * 100;
    }
    // This also sees kinds added earlier in the loop, so an entry ticked twice is stored once.
    if (HasPileKind(p)) continue;
    m_Zhuang[m_nZhuangZhongNum++] = p;
  }
  return 1;
}

int CRepairItem::SetAllPhi(float phi) {
  for (int i = 0; i < std::clamp(m_nHuaMianNum, 0, kMaxSegments); ++i) m_HuaMian[i].m_fPhi = phi;
  return 1;
}

int CRepairItem::SetAllC(float c) {
  for (int i = 0; i < std::clamp(m_nHuaMianNum, 0, kMaxSegments); ++i) m_HuaMian[i].m_fC = c;
  return 1;
}

// ---------------------------------------------------------------- geometry

const CRepairSegment* CRepairItem::Segments(int kind, int& n) const {
  // The berm has no stored segments and would fall into the default, the cut line; BuildLinePoints
  // deals with it before calling this.
  switch (kind) {
    case kSlipLine: n = m_nHuaMianNum; return m_HuaMian;
    case kSlopeLine: n = m_nPoMianNum; return m_PoMian;
    case kWaterLine: n = m_nShuiMianNum; return m_ShuiMian;
    default: n = m_nShuaFangNum; return m_ShuaFang;
  }
}

// xs and ys need room for kMaxSegments + 3 values, and the result is the number of points written.
// A kind without a slot in the cache is built directly.
int CRepairItem::GetLinePoints(int kind, float* xs, float* ys) const {
  if (!m_cache.on || kind < 0 || kind > kBermLine) return BuildLinePoints(kind, xs, ys);
  // Building one line may ask for others, which fill their own slots. This ends because cut and
  // berm rest on the slope or slip line, the slope on the slip line, and the slip line on nothing.
  if (!m_cache.have[kind]) {
    m_cache.n[kind] = BuildLinePoints(kind, m_cache.xs[kind], m_cache.ys[kind]);
    m_cache.have[kind] = true;
  }
  const int n = m_cache.n[kind];
  std::copy(m_cache.xs[kind], m_cache.xs[kind] + n, xs);
  std::copy(m_cache.ys[kind], m_cache.ys[kind] + n, ys);
  return n;
}

int CRepairItem::BuildLinePoints(int kind, float* xs, float* ys) const {
  if (kind == kBermLine) {
    const float H = m_fFanYaH, n = m_fFanYaPoDu;
    float x0 = m_fFanYaX0, y0;
    // With a pile the berm starts at the pile's head: 10 long with 4 embedded is 6 above the slip
    // line. Without one it starts on the slope or, at or left of the slope's start, on the slip
    // line.
    if (m_nYouZhuang) {
      x0 = m_fZhuangX0;
      y0 = GetLineY(x0, kSlipLine, 1) + (m_Zhuang[0].m_fZongChang - m_Zhuang[0].m_fQianRu);
    } else {
      y0 = x0 > m_fPoMianX0 ? GetLineY(x0, kSlopeLine, 1) : GetLineY(x0, kSlipLine, 1);
    }
    xs[0] = x0, ys[0] = y0;
    // m_fFanYaPoDu is the run for one unit of rise: with 1.5 and a height of 4 the face goes 6 to
    // the right. The top then runs level to the slope.
    xs[1] = x0 + n * H, ys[1] = y0 + H;
    xs[2] = GetLineX(y0 + H, kSlopeLine, 0), ys[2] = y0 + H;
    return 3;
  }
  int n = 0;
  const CRepairSegment* segs = Segments(kind, n);
  n = std::clamp(n, 0, kind == kCutLine ? kMaxCutSegments : kMaxSegments);
  switch (kind) {
    case kSlipLine: xs[0] = 0, ys[0] = 0; break;
    case kSlopeLine: xs[0] = m_fPoMianX0, ys[0] = GetLineY(m_fPoMianX0, kSlipLine, 1); break;
    case kWaterLine: xs[0] = m_fShuiMianX0, ys[0] = m_fShuiMianY0; break;
    // The cut is placed by height, not by abscissa. GetLineX gives 0 for a height the slope does
    // not reach, and CheckGeometry refuses such an item.
    default: ys[0] = m_fShuaFangY0, xs[0] = GetLineX(m_fShuaFangY0, kSlopeLine, 1); break;
  }
  for (int i = 0; i < n; ++i) xs[i + 1] = xs[i] + segs[i].m_fDx, ys[i + 1] = ys[i] + segs[i].m_fDy;
  return n + 1;
}

// At a vertical step side 1 takes the height just right of x and side 0 the one just left: with
// points (5,0) and (5,3), x = 5 gives 3 or 0. Beyond its ends the water line stays level, while
// slope, cut and berm can hand over to the line beneath.
float CRepairItem::GetLineY(float x, int kind, int side) const {
  float xs[kMaxPoints], ys[kMaxPoints];
  const int n = GetLinePoints(kind, xs, ys);
  float y;
  if (x <= xs[0] && !Near(x, xs[0], 1e-5f)) {
    y = ys[0];
  } else if (x >= xs[n - 1] && !Near(x, xs[n - 1], 1e-5f)) {
    y = ys[n - 1];
  } else {
    y = ys[n - 1];
    int hit = -1;
    for (int i = 0; i < n; ++i)
      if (Near(x, xs[i], 1e-5f)) {
        hit = i;
        break;
      }
    if (hit >= 0) {
      int j = hit;
      if (side == 1)
        while (j + 1 < n && Near(xs[j + 1], xs[hit], 1e-5f)) ++j;
      y = ys[j];
    } else {
      for (int i = 0; i + 1 < n; ++i)
        if (xs[i] < x && x < xs[i + 1]) {
          y = ys[i] + (ys[i + 1] - ys[i]) * (x - xs[i]) / (xs[i + 1] - xs[i]);
          break;
        }
    }
  }
  // The ground in front of and behind a line ends on the line below it.
  const double xp = side == 1 ? double(x) + 1e-7 : double(x) - 1e-7;
  const float xf = static_cast<float>(xp);
  switch (kind) {
    case kSlopeLine:
      if (xp < xs[0] || xp > xs[n - 1]) return GetLineY(xf, kSlipLine, side);
      break;
    case kCutLine:
      // Side 0 tests only the start of the cut and side 1 only its end, so x should already lie
      // within the cut; IntegrateBlock asks InCutRange first.
      if ((side == 0 && xp < xs[0] + 0.001) || (side == 1 && xp > xs[n - 1] - 0.001))
        return GetLineY(xf, kSlopeLine, side);
      break;
    case kBermLine:
      if (xp < xs[0] || xp > xs[n - 1]) return GetLineY(xf, kSlopeLine, side);
      break;
    default: break;
  }
  return y;
}

// Level stretches at y are looked for first, then rising segments from the left; falling ones are
// passed over. On a slope from (0,0) with the steps of kSlope, height 18 is level from 13 to 18,
// so side 0 gives 13 and side 1 gives 18, while height 5 gives 2.5. A miss returns 0, which can be
// a real abscissa too, so only found tells them apart.
float CRepairItem::GetLineX(float y, int kind, int side, bool* found) const {
  float xs[kMaxPoints], ys[kMaxPoints];
  const int n = GetLinePoints(kind, xs, ys);
  if (found) *found = true;
  for (int i = 0; i + 1 < n; ++i) {
    if (!Near(ys[i], y, 1e-4f) || !Near(ys[i + 1], y, 1e-4f)) continue;
    int j = i + 1;
    while (j + 1 < n && Near(ys[j + 1], ys[j], 1e-5f)) ++j;
    return side == 1 ? xs[j] : xs[i];
  }
  for (int i = 0; i + 1 < n; ++i) {
    if (ys[i + 1] < ys[i]) continue;
    if (y < ys[i] - 1e-4f || y > ys[i + 1] + 1e-4f) continue;
    if (Near(y, ys[i], 1e-4f)) return xs[i];
    if (Near(y, ys[i + 1], 1e-4f)) return xs[i + 1];
    if (ys[i + 1] - ys[i] < 1e-5f) return xs[i + 1];
    return xs[i] + (xs[i + 1] - xs[i]) * (y - ys[i]) / (ys[i + 1] - ys[i]);
  }
  if (found) *found = false;
  return 0;
}

float CRepairItem::GetLineStartX(int kind) const {
  float xs[kMaxPoints], ys[kMaxPoints];
  GetLinePoints(kind, xs, ys);
  return xs[0];
}

float CRepairItem::GetLineEndX(int kind) const {
  float xs[kMaxPoints], ys[kMaxPoints];
  const int n = GetLinePoints(kind, xs, ys);
  return xs[n - 1];
}

bool CRepairItem::InCutRange(float x) const {
  return m_nYouShuaFang && GetLineStartX(kCutLine) <= x && x <= GetLineEndX(kCutLine);
}

bool CRepairItem::InBermRange(float x) const {
  return m_nYouFanYa && GetLineStartX(kBermLine) <= x && x <= GetLineEndX(kBermLine);
}

// A pile comes first, wherever it stands. A berm moves the stop only when it starts in front of
// the slope.
float CRepairItem::GetThrustStopX() const {
  if (m_nYouZhuang) return m_fZhuangX0;
  if (m_nYouFanYa && m_fFanYaX0 < m_fPoMianX0) return m_fFanYaX0;
  return m_fPoMianX0;
}

CString CRepairItem::CheckInput() const {
  // Written as a negated test, so a NaN is refused as well.
  if (!(m_fAnQuanXiShu > 0)) return "计算滑坡推力时的安全系数应大于0 !";
  // A file may hold no segments of a line; there is then no slide to calculate.
  if (m_nHuaMianNum < 1) return "滑动面线段数应大于0 !";
  if (m_nPoMianNum < 1) return "坡面线段数应大于0 !";
  if (m_nYouShuaFang && m_nShuaFangNum < 1) return "刷方线段数应大于0 !";
  return CheckGeometry();
}

// Repeats the two GetLineX searches on which BuildLinePoints bases the cut and the berm, this time
// asking found, because a miss puts a point at abscissa 0. An empty string means accepted; a
// vertical slip segment, with m_fDx = 0, passes.
CString CRepairItem::CheckGeometry() const {
  for (int i = 0; i < std::clamp(m_nHuaMianNum, 0, kMaxSegments); ++i)
    if (m_HuaMian[i].m_fDx < 0)
      return "滑面线的水平投影不能为负(滑面线应从坡脚向坡顶输入) !";
  bool found = true;
  if (m_nYouShuaFang) {
    GetLineX(m_fShuaFangY0, kSlopeLine, 1, &found);
    if (!found) return "刷方起点高度不在坡面线范围内 !";
  }
  if (m_nYouFanYa) {
    float xs[kMaxPoints], ys[kMaxPoints];
    GetLinePoints(kBermLine, xs, ys);
    GetLineX(ys[1], kSlopeLine, 0, &found);
    if (!found) return "反压码顶面高度超出坡面线范围 !";
  }
  return "";
}

// S is the height of soil, B that of berm fill on top of it and w the water depth above the slip
// line. With S = 5, B = 0, w = 2 and unit weights of 18 moist and 20 saturated, the result is 2 *
// 20 + 3 * 18 = 94. Water above the column adds nothing here; IntegrateBlock counts it in Wout.
float CRepairItem::ColumnWeight(float S, float B, float w) const {
  const float g = m_fGama, gs = m_fGamaSat, gb = m_fFanYaGama, gbs = m_fFanYaGamaSat;
  if (w < 0) return S * g + B * gb;
  if (w <= S) return w * gs + (S - w) * g + B * gb;
  if (w <= S + B) return S * gs + (w - S) * gbs + (S + B - w) * gb;
  return S * gs + B * gbs;
}

// The share of ColumnWeight that lies below the water, at full saturated weight with no uplift
// taken off: a depth of 2 at 20 gives 40.
float CRepairItem::SubmergedWeight(float S, float B, float w) const {
  const float gs = m_fGamaSat, gbs = m_fFanYaGamaSat;
  if (w < 0) return 0;
  if (w <= S) return w * gs;
  if (w <= S + B) return S * gs + (w - S) * gbs;
  return S * gs + B * gbs;
}

// A force exactly on a boundary belongs to the block that ends there, not to the one that begins.
// Distances run along the slope: on a segment of 3 by 4, a distance of 2.5 lies 1.5 further right.
// Forces off their segment are left out.
void CRepairItem::SumSurfaceForces(float xlo, float xhi, float& Px, float& Py) const {
  Px = Py = 0;
  float x = m_fPoMianX0;
  for (int j = 0; j < std::clamp(m_nPoMianNum, 0, kMaxSegments); ++j) {
    const CRepairSegment& s = m_PoMian[j];
    const float len = std::sqrt(s.m_fDx * s.m_fDx + s.m_fDy * s.m_fDy);
    const float a = std::atan2(s.m_fDy, s.m_fDx);
    for (int k = 0; k < std::clamp(s.m_nLiNum, 0, kMaxForces); ++k) {
      const float d = s.m_Li[k].m_fJuLi;
      if (d < 0 || d > len) continue;
      const float xf = x + d * std::cos(a);
      if ((xlo < xf && xf < xhi) || std::fabs(xf - xhi) < 1e-5f) Px += s.m_Li[k].m_fPx, Py += s.m_Li[k].m_fPy;
    }
    x += s.m_fDx;
  }
}

void CRepairItem::CollectBreakXs(float xlo, float xhi, std::vector<float>& list) const {
  if (!m_cache.on) return BuildBreakXs(xlo, xhi, list);
  // Every point and crossing of the lines once, then the block's share of them.
  if (!m_cache.haveBreaks) {
    // Bounds this wide let every point in; the two bounds themselves drop out again at the range
    // test below.
    BuildBreakXs(-1e30f, 1e30f, m_cache.breaks);
    m_cache.haveBreaks = true;
  }
  list.clear();
  list.push_back(std::min(xlo, xhi));
  if (!Near(xlo, xhi, 1e-5f)) list.push_back(std::max(xlo, xhi));
  for (float x : m_cache.breaks) {
    if (x < xlo - 1e-5f || x > xhi + 1e-5f) continue;
    bool present = false;
    for (float v : list) present = present || Near(v, x, 1e-5f);
    if (!present) list.insert(std::upper_bound(list.begin(), list.end(), x), x);
  }
}

// Between neighbouring entries the lines run straight and do not cross, which is what lets
// IntegrateBlock use trapezoids. The list is ascending, and values closer than 1e-5 are merged.
void CRepairItem::BuildBreakXs(float xlo, float xhi, std::vector<float>& list) const {
  list.clear();
  auto add = [&](float x) {
    if (x < xlo - 1e-5f || x > xhi + 1e-5f) return;
    for (float v : list)
      if (Near(v, x, 1e-5f)) return;
    list.insert(std::upper_bound(list.begin(), list.end(), x), x);
  };
  list.push_back(std::min(xlo, xhi));
  if (!Near(xlo, xhi, 1e-5f)) list.push_back(std::max(xlo, xhi));
  std::vector<std::vector<float>> lx, ly;
  const float slipEnd = GetLineEndX(kSlipLine);
  for (int kind = kSlipLine; kind <= kBermLine; ++kind) {
    if (kind == kCutLine && !m_nYouShuaFang) continue;
    if (kind == kBermLine && !m_nYouFanYa) continue;
    float xs[kMaxPoints], ys[kMaxPoints];
    const int n = GetLinePoints(kind, xs, ys);
    std::vector<float> vx(xs, xs + n), vy(ys, ys + n);
    // GetLineY holds the water level beyond its line's ends; the added points give those stretches
    // segments, so their crossings are found too.
    if (kind == kWaterLine && vx.front() > -10) vx.insert(vx.begin(), -10.0f), vy.insert(vy.begin(), vy.front());
    if ((kind == kSlopeLine || kind == kWaterLine) && vx.back() < slipEnd)
      vx.push_back(slipEnd + 10), vy.push_back(vy.back());
    for (float x : vx) add(x);
    lx.push_back(std::move(vx)), ly.push_back(std::move(vy));
  }
  for (size_t a = 0; a < lx.size(); ++a)
    for (size_t b = a + 1; b < lx.size(); ++b)
      for (size_t i = 0; i + 1 < lx[a].size(); ++i)
        for (size_t j = 0; j + 1 < lx[b].size(); ++j) {
          float x, y;
          if (JH_GetInterPoint_LineSection(lx[a][i], ly[a][i], lx[a][i + 1], ly[a][i + 1], lx[b][j], ly[b][j],
                                           lx[b][j + 1], ly[b][j + 1], x, y, 1e-5f))
            add(x);
        }
}

CRepairItem::BlockSums CRepairItem::IntegrateBlock(float xlo, float xhi) const {
  BlockSums r;
  std::vector<float> xsList;
  CollectBreakXs(xlo, xhi, xsList);
  struct Column {
    float s, t, w, h, bh, k, S, B, ww;
  };
  auto column = [&](float x, int side) {
    Column c{};
    c.s = GetLineY(x, kSlipLine, side);
    c.t = GetLineY(x, kSlopeLine, side);
    c.w = GetLineY(x, kWaterLine, side);
    c.h = std::max(0.0f, c.t - c.s);
    // Without a berm, -10000 loses to the ground in the max; without a cut, 10000 loses to the top
    // of the column in the min.
    float b = InBermRange(x) ? GetLineY(x, kBermLine, side) : -10000.0f;
    b = std::max(b, c.t);
    c.bh = std::max(0.0f, b - c.t);
    float cut = InCutRange(x) ? GetLineY(x, kCutLine, side) : 10000.0f;
    cut = std::min(cut, c.t + c.bh);
    cut = std::max(cut, c.s);
    c.k = cut - c.s;
    // What the cut leaves is shared out from below, soil first and then berm: soil 10, berm 3 and
    // a cut at 12 give S = 10 and B = 2, while a cut at 8 gives S = 8 and B = 0.
    const float T = std::min(c.h + c.bh, c.k);
    c.S = std::min(c.h, T);
    c.B = T - c.S;
    c.ww = std::max(0.0f, c.w - c.s);
    return c;
  };
  const float n = m_fKongXiDu;
  for (size_t i = 0; i + 1 < xsList.size(); ++i) {
    const float x1 = xsList[i], x2 = xsList[i + 1], dx = x2 - x1;
    // Side 1 at the left edge and side 0 at the right both look into the strip, so a vertical step
    // at an edge does not spill into the neighbouring strip.
    const Column c1 = column(x1, 1), c2 = column(x2, 0);
    const float a = dx * (c1.B + c2.B) / 2 + dx * (c1.S + c2.S) / 2;
    float aw = dx * (c1.ww + c2.ww) / 2;
    // Water that does not fit into the material stands above it: 12 of water against 9 of material
    // leaves 3 outside and 9 inside.
    const float aout = std::max(0.0f, aw - a);
    aw = std::min(aw, a);
    const float ab = dx * (c1.B + c2.B) / 2;
    const float ac = dx * ((c1.h + c1.bh - c1.k) + (c2.h + c2.bh - c2.k)) / 2;
    const float l = get_dist(x1, c1.s, x2, c2.s);
    if (a <= 0.001f && ac <= 0.001f && ab <= 0.001f) continue;
    r.A += a;
    r.Aw += aw;
    r.W += dx * (ColumnWeight(c1.S, c1.B, c1.ww) + ColumnWeight(c2.S, c2.B, c2.ww)) / 2;
    r.Ww += dx * (SubmergedWeight(c1.S, c1.B, c1.ww) + SubmergedWeight(c2.S, c2.B, c2.ww)) / 2;
    r.Wout += 10 * aout;
    if (10 * aout > 1e-5f) {
      const float g1 = c1.s + c1.S + c1.B, g2 = c2.s + c2.S + c2.B;
      r.Vw += 10 * aout;
      // The horizontal part follows the slope of the remaining surface: with aout = 2 on a surface
      // rising 3 over dx = 4, Vw gains 20 and Hw gains -15.
      r.Hw += -10 * aout * (g2 - g1) / dx;
    }
    r.L += l;
    r.Aberm += ab;
    r.Acut += ac;
    const float lw = std::max(get_dist(x1, c1.w, x2, c2.w), 1e-5f), ls = std::max(l, 1e-5f);
    // m_fKongXiDu splits the water area: that share goes to D by the slope of the water surface,
    // the rest to U by the slope of the slip line. With n = 0.4, aw = 5 and dx = 4, water rising 3
    // adds 3 * 5 * 10 * 0.4 / 5 = 12 to D, and a level slip line adds 4 * 0.6 * 5 * 10 / 4 = 30 to
    // U.
    r.D += (c2.w - c1.w) * aw * 10 * n / lw;
    r.U += dx * (1 - n) * aw * 10 / ls;
  }
  return r;
}

// Resistance for one unit of width: each row adds its factor times the bearing force over the
// spacing. At 60 and a spacing of 3, three rows with factor 1 give 60. Without piles, or with a
// kind out of range, the result is 0; the 0.001 keeps a spacing of 0 from dividing by zero.
float CRepairItem::GetPileResistance(int kind) const {
  if (!m_nYouZhuang || kind < 0 || kind >= m_nZhuangZhongNum) return 0;
  float sum = 0;
  for (int i = 0; i < std::clamp(m_nZhuangPaiShu, 0, kMaxRows); ++i)
    sum += m_fFaHuiXiShu[i] * m_Zhuang[kind].m_fChengZaiLi / std::max(m_fZhuangJianJu, 0.001f);
  return sum;
}
