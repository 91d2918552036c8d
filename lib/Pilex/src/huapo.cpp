// The landslide thrust item: its data, item file, input echo and the geometry
// the calculation and the drawings are built on.
#include <algorithm>
#include <cmath>
#include <cstring>

#include "drawkit3d/geometry.h"
#include "drawkit3d/globals.h"
#include "drawkit3d/messages.h"
#include "drawkit3d/textfile.h"
#include "pilex/huapo.h"

using pilex::kHuaPoMaxLoads;
using pilex::kHuaPoMaxSegments;

namespace {
// Keeps a landslide thrust item, stores it in a tagged and versioned text file, checks and echoes
// its input, and supplies the geometry for a sliding block. Slip line, ground and water are chains
// of segment projections, and Get_ZuoBiao turns a chain into points. Form_XList cuts a block at
// the corners and crossings of the three lines, and the strip sums then read heights through
// Get_XsY. Loading works on a copy that replaces the item after the whole file has been read.
constexpr const char* kTag = "VAV_HPTL_V10";
constexpr int kVersion = 3;
constexpr int kLine = 290;
// Two x positions closer than this count as one. It decides what is a vertical step, a repeated
// strip edge or a load on a block boundary.
constexpr float kTol = 0.00001f;
// Entry i belongs to intensity code i + 1. The values apply when a file brings no coefficients of
// its own.
constexpr float kDefaultKh[5] = {0.05f, 0.1f, 0.2f, 0.4f, 0.4f};

// One segment as run and rise from the end of the segment before it, not as a position.
struct Projection {
  float dx, dy;
};
constexpr Projection kGround[] = {{5, 4}, {3, 2}, {5, 6}, {5, 0}, {5, 4}, {5, 2}, {5, 2}, {5, 2}, {10, 2}};
constexpr Projection kWater[] = {{5, 2}, {5, 4}, {9, 5}, {25, 2}};
// Chained together, the runs reach x = 10, 16, 24, 32, 38 and 47, with the first point at x = 0.
constexpr Projection kSlip[] = {{10, 2}, {6, 3}, {8, 6}, {8, 4}, {6, 6}, {9, 14}};

// A missing line means the file was cut short.
bool Next(FILE* fp, char* buf) { return fgets_skip_comment(buf, kLine, fp) != nullptr; }

void ReportDamaged() { tell_error(201, "滑坡推力数据文件不完整或已损坏，数据未读入 !"); }
}  // namespace

// ---------------------------------------------------------------- records

int CFuJiaLi::SaveData(FILE* fp) const {
  std::fprintf(fp, "%.5f,%.5f,%.5f\n", m_fDingWei, m_fPx, m_fPy);
  std::fprintf(fp, "%d,%.3f,%.3f,%.3f,%.3f\n", m_nLeiXing, m_fBaoLiu, m_fQ1, m_fQ2, m_fChangDu);
  return 1;
}

int CFuJiaLi::LoadData(FILE* fp) {
  char buf[kLine];
  if (!Next(fp, buf)) return 0;
  vsscanf(buf, "%f,%f,%f", &m_fDingWei, &m_fPx, &m_fPy);
  if (!Next(fp, buf)) return 0;
  vsscanf(buf, "%d,%f,%f,%f,%f", &m_nLeiXing, &m_fBaoLiu, &m_fQ1, &m_fQ2, &m_fChangDu);
  return 1;
}

// The clamp changes the item itself, so the count written and the number of load blocks after it
// agree.
int CHuaMianXianDuan::SaveData(FILE* fp) {
  m_nFuJiaLiNum = std::clamp(m_nFuJiaLiNum, 0, kHuaPoMaxLoads);
  std::fprintf(fp, "%.5f,%.5f,%d,%f,%f\n", m_fDx, m_fDy, m_nFuJiaLiNum, m_fNianJuLi, m_fMoCaJiao);
  for (int i = 0; i < m_nFuJiaLiNum; ++i) m_FuJiaLi[i].SaveData(fp);
  return 1;
}

int CHuaMianXianDuan::LoadData(FILE* fp) {
  char buf[kLine];
  if (!Next(fp, buf)) return 0;
  vsscanf(buf, "%f,%f,%d,%f,%f", &m_fDx, &m_fDy, &m_nFuJiaLiNum, &m_fNianJuLi, &m_fMoCaJiao);
  // A count above the limit can be read past, but a negative one says nothing about how many lines
  // follow, so the load is refused.
  if (m_nFuJiaLiNum < 0) {
    tell_error1(201, "附加力个数不正确(%d)，数据未读入 !", m_nFuJiaLiNum);
    return 0;
  }
  // Loads beyond the array are read and dropped, so the lines after them stay in step.
  const int inFile = m_nFuJiaLiNum;
  m_nFuJiaLiNum = std::min(m_nFuJiaLiNum, kHuaPoMaxLoads);
  for (int i = 0; i < inFile; ++i) {
    CFuJiaLi surplus;
    if (!(i < kHuaPoMaxLoads ? m_FuJiaLi[i] : surplus).LoadData(fp)) return 0;
  }
  return 1;
}

// ---------------------------------------------------------------- the item

CHuaPo::CHuaPo() {
  AddExcerpt("第 1 块滑体", "滑床反力");
  // Copies the preset shapes into the first segments of each line. The arrays must be at least as
  // long as these tables, 9 entries for the ground.
  for (size_t i = 0; i < std::size(kGround); ++i) m_PoMian[i].m_fDx = kGround[i].dx, m_PoMian[i].m_fDy = kGround[i].dy;
  for (size_t i = 0; i < std::size(kWater); ++i) m_ShuiMian[i].m_fDx = kWater[i].dx, m_ShuiMian[i].m_fDy = kWater[i].dy;
  for (size_t i = 0; i < std::size(kSlip); ++i) m_HuaMian[i].m_fDx = kSlip[i].dx, m_HuaMian[i].m_fDy = kSlip[i].dy;
}

int CHuaPo::SetFileName(CString name) {
  CJsBaseData::SetFileName(name);
  m_strBaseName = name;
  // Results are cleared before they are added, so giving the item a new name does not pile up
  // entries. Both drawings share one report file: the name a gives a_HPTL_JT.DXF, a_HPTL_SYXHL.DXF
  // and a_HPTL.RTF.
  ClearResults();
  const CString rtf = name + "_HPTL" + ".RTF";
  AddResult("计算简图", name + "_HPTL_JT" + ".DXF", rtf);
  AddResult("剩余下滑力曲线", name + "_HPTL_SYXHL" + ".DXF", rtf);
  return 1;
}

// The order of the lines is fixed by LoadBody: tag, general data, back-calculation, earthquake
// data, counts, segments, method, then the base class data.
int CHuaPo::SaveData(char* path) {
  FILE* fp = open_file(path, "wt");
  if (!fp) return 0;
  SetBiaoShi(fp, kTag);
  std::fprintf(fp, "%f,%f,%f,%d,%f,%d,%f,%d,%d\n", m_fHuaTiGama, m_fHuaTiGamaSat, m_fAnQuanXiShu, m_nDongShui,
               m_fKongXiDu, m_nChengYaShui, m_fChengYaShuiTou, m_nMuBiao, kVersion);
  std::fprintf(fp, "%d,%f,%f,%d\n", m_nFanSuanC, m_fMaxC, m_fMaxFai, m_nFanSuanBaoLiu);
  std::fprintf(fp, "%d,%f,%f,%d,%d,%f,%d,%f,%f,%f,%f,%f,%d\n", m_nLieDu, m_fZongHeXiShu, m_fZhongYaoXiShu, m_nBianHao,
               m_nDianShu, m_fBuChang, m_nJingShui, m_fKh[0], m_fKh[1], m_fKh[2], m_fKh[3], m_fKh[4], 1);
  // Clamped before the counts are written, so the number in the file matches the segment blocks
  // below.
  m_nPoMianNum = std::clamp(m_nPoMianNum, 0, kHuaPoMaxSegments);
  m_nShuiMianNum = std::clamp(m_nShuiMianNum, 0, kHuaPoMaxSegments);
  m_nHuaMianNum = std::clamp(m_nHuaMianNum, 0, kHuaPoMaxSegments);
  std::fprintf(fp, "%d,%d,%d,%f,%f,%f\n", m_nPoMianNum, m_nShuiMianNum, m_nHuaMianNum, m_fPoMianY0, m_fShuiMianY0,
               m_fHuaMianY0);
  for (int i = 0; i < m_nPoMianNum; ++i) m_PoMian[i].SaveData(fp);
  for (int i = 0; i < m_nShuiMianNum; ++i) m_ShuiMian[i].SaveData(fp);
  for (int i = 0; i < m_nHuaMianNum; ++i) m_HuaMian[i].SaveData(fp);
  // The method stands after the segments because it came with version 2; LoadBody looks for it
  // here if the version is above 1.
  std::fprintf(fp, "%d\n", m_nJiSuanFangFa);
  SetFileName_(path);
  CJsBaseData::SaveData(fp);
  // Buffered text may reach the disk no earlier than the close, so a write error can first show in
  // this result.
  const bool ok = std::fclose(fp) == 0;
  --JS_OpenFileNum;
  return ok ? 1 : 0;
}

int CHuaPo::LoadData(char* path) {
  FILE* fp = open_file(path, "rt");
  if (!fp) return 0;
  // Read into a copy so that a foreign or damaged file leaves the item as it
  // was; lines an older file lacks keep what the item held.
  CHuaPo read(*this);
  // The tag is tested first, and LoadBody starts on the line after it. A file with another tag is
  // not parsed at all.
  const bool ok = read.CheckBiaoShi(fp, kTag) && read.LoadBody(fp);
  std::fclose(fp);
  --JS_OpenFileNum;
  if (!ok) return 0;
  read.SetFileName_(path);
  *this = read;
  return 1;
}

// Reads everything after the tag into this object, which LoadData makes a temporary copy. A
// version of 0, also assumed when the first line lacks the number, means that the back-calculation
// line is absent; the method line needs version 2.
int CHuaPo::LoadBody(FILE* fp) {
  char buf[kLine];
  int version = 0;
  if (!Next(fp, buf)) return ReportDamaged(), 0;
  vsscanf(buf, "%f,%f,%f,%d,%f,%d,%f,%d,%d", &m_fHuaTiGama, &m_fHuaTiGamaSat, &m_fAnQuanXiShu, &m_nDongShui,
          &m_fKongXiDu, &m_nChengYaShui, &m_fChengYaShuiTou, &m_nMuBiao, &version);
  if (version > 0) {
    if (!Next(fp, buf)) return ReportDamaged(), 0;
    vsscanf(buf, "%d,%f,%f,%d", &m_nFanSuanC, &m_fMaxC, &m_fMaxFai, &m_nFanSuanBaoLiu);
  }
  if (!Next(fp, buf)) return ReportDamaged(), 0;
  int withKh = 0;
  vsscanf(buf, "%d,%f,%f,%d,%d,%f,%d,%f,%f,%f,%f,%f,%d", &m_nLieDu, &m_fZongHeXiShu, &m_fZhongYaoXiShu, &m_nBianHao,
          &m_nDianShu, &m_fBuChang, &m_nJingShui, &m_fKh[0], &m_fKh[1], &m_fKh[2], &m_fKh[3], &m_fKh[4], &withKh);
  // The flag at the end of the line tells whether the five coefficients belong to the file.
  // Without it the defaults replace them, whatever the item held before.
  if (withKh < 1) std::copy(std::begin(kDefaultKh), std::end(kDefaultKh), m_fKh);
  // Files before version 3 counted intensity 7 as code 1.
  if (version <= 2 && m_nLieDu > 0) ++m_nLieDu;
  // Tested after the shift for old files, so the range is that of the present codes: an old 1 is 2
  // by now, and an old 5 has become 6 and is refused.
  if (m_nLieDu < 0 || m_nLieDu > 5) {
    tell_error1(201, "地震烈度代码不正确(%d)，数据未读入 !", m_nLieDu);
    return 0;
  }
  if (!Next(fp, buf)) return ReportDamaged(), 0;
  vsscanf(buf, "%d,%d,%d,%f,%f,%f", &m_nPoMianNum, &m_nShuiMianNum, &m_nHuaMianNum, &m_fPoMianY0, &m_fShuiMianY0,
          &m_fHuaMianY0);
  if (m_nPoMianNum < 0 || m_nShuiMianNum < 0 || m_nHuaMianNum < 0) {
    tell_error(201, "坡面、水面或滑动面的线段数不正确，数据未读入 !");
    return 0;
  }
  m_nPoMianNum = std::min(m_nPoMianNum, kHuaPoMaxSegments);
  m_nShuiMianNum = std::min(m_nShuiMianNum, kHuaPoMaxSegments);
  m_nHuaMianNum = std::min(m_nHuaMianNum, kHuaPoMaxSegments);
  for (int i = 0; i < m_nPoMianNum; ++i)
    if (!m_PoMian[i].LoadData(fp)) return ReportDamaged(), 0;
  for (int i = 0; i < m_nShuiMianNum; ++i)
    if (!m_ShuiMian[i].LoadData(fp)) return ReportDamaged(), 0;
  for (int i = 0; i < m_nHuaMianNum; ++i)
    if (!m_HuaMian[i].LoadData(fp)) return ReportDamaged(), 0;
  if (version > 1) {
    if (!Next(fp, buf)) return ReportDamaged(), 0;
    vsscanf(buf, "%d", &m_nJiSuanFangFa);
  }
  return CJsBaseData::LoadData(fp);
}

// Returns an empty string when the data can be used, otherwise the first objection found.
// Conditions written as !(x > 0) also reject a value that is not a number, which x <= 0 would let
// through. For target 1 the edge number must name a real segment, while target 2 also accepts 0,
// meaning all segments.
CString CHuaPo::CheckData() const {
  CString why;
  if (m_nHuaMianNum < 1 || m_nHuaMianNum > kHuaPoMaxSegments)
    why.Format("滑动面线段数应在1到%d之间 !", kHuaPoMaxSegments);
  else if (m_nPoMianNum < 1 || m_nPoMianNum > kHuaPoMaxSegments)
    why.Format("坡面线段数应在1到%d之间 !", kHuaPoMaxSegments);
  else if (m_nShuiMianNum < 0 || m_nShuiMianNum > kHuaPoMaxSegments)
    why.Format("水面线段数应在0到%d之间 !", kHuaPoMaxSegments);
  else if (m_nLieDu < 0 || m_nLieDu > 5)
    why = "地震烈度代码应在0到5之间 !";
  else if (m_nMuBiao < 0 || m_nMuBiao > 3)
    why = "计算目标不正确 !";
  else if (m_nJiSuanFangFa != 0 && m_nJiSuanFangFa != 1)
    why = "分析方法不正确 !";
  else if (!(m_fHuaTiGama > 0) || !(m_fHuaTiGamaSat > 0))
    why = "滑动体重度必须大于0 !";
  else if (!(m_fKongXiDu >= 0 && m_fKongXiDu < 1))
    why = "滑体土的孔隙度应在0到1之间 !";
  else if (m_nMuBiao == 1 && (m_nBianHao < 1 || m_nBianHao > m_nHuaMianNum))
    why = "自动搜索时可动滑动边号不正确 !";
  else if (m_nMuBiao == 1 && m_nDianShu < 0)
    why = "自动搜索可动边上点数不能小于0 !";
  else if (m_nMuBiao == 2 && (m_nBianHao < 0 || m_nBianHao > m_nHuaMianNum))
    why = "可变C，Φ的滑动边号不正确 !";
  else if ((m_nMuBiao == 0 || m_nMuBiao == 2) && !(m_fAnQuanXiShu > 0))
    why = "安全系数必须大于0 !";
  if (!why.IsEmpty()) return why;
  // A run of 0 is allowed, as Get_XsY can deal with vertical steps. A negative run would make the
  // slip line turn back, and one x could then have several heights.
  for (int i = 0; i < m_nHuaMianNum; ++i)
    if (!(m_HuaMian[i].m_fDx >= 0) || !std::isfinite(m_HuaMian[i].m_fDy)) {
      why.Format("第%d段滑动面的投影不正确 !", i + 1);
      return why;
    }
  return why;
}

// ---------------------------------------------------------------- input echo

int CHuaPo::Out_TiaoJian(FILE* fp) {
  if (!fp) return 0;
  std::fprintf(fp, "    分析方法\t\t= %s\n", m_nJiSuanFangFa == 1 ? "R/K法" : "KT法");
  std::fprintf(fp, "    滑动体重度\t\t= %.3f(kN/m3)\n", m_fHuaTiGama);
  std::fprintf(fp, "    滑动体饱和重度\t= %.3f(kN/m3)\n", m_fHuaTiGamaSat);
  std::fprintf(fp, "    安全系数\t\t= %.3f\n", m_fAnQuanXiShu);
  if (m_nDongShui == 1)
    std::fprintf(fp, "    考虑动水压力和浮托力, 滑体土的孔隙度 = %.3f\n", m_fKongXiDu);
  else
    std::fprintf(fp, "    不考虑动水压力和浮托力\n");
  if (m_nChengYaShui == 1)
    std::fprintf(fp, "    考虑承压水的浮托力, 承压水水头高 = %.3f(m)\n", m_fChengYaShuiTou);
  else
    std::fprintf(fp, "    不考虑承压水的浮托力\n");
  std::fprintf(fp, m_nJingShui == 1 ? "    考虑坡面外的静水压力的作用\n" : "    不考虑坡面外的静水压力的作用\n");
  if (m_nLieDu != 0) {
    // The code is the intensity minus 5, so code 2 prints as 7, and its coefficient below is
    // m_fKh[1].
    std::fprintf(fp, "    考虑地震力,地震烈度为%d度\n", m_nLieDu + 5);
    std::fprintf(fp, "    地震力计算综合系数 = %.3f\n", m_fZongHeXiShu);
    std::fprintf(fp, "    地震力计算重要性系数 = %.3f\n", m_fZhongYaoXiShu);
    const float kh = (m_nLieDu >= 1 && m_nLieDu <= 5) ? m_fKh[m_nLieDu - 1] : 0.0f;
    std::fprintf(fp, "    地震力计算水平地震系数Kh = %.3f\n", kh);
  } else {
    std::fprintf(fp, "    不考虑地震力\n");
  }
  // The clamped copies bound the loops over the arrays, while the headings print the counts as
  // they stand.
  const int nPo = std::clamp(m_nPoMianNum, 0, kHuaPoMaxSegments);
  const int nShui = std::clamp(m_nShuiMianNum, 0, kHuaPoMaxSegments);
  const int nHua = std::clamp(m_nHuaMianNum, 0, kHuaPoMaxSegments);
  std::fprintf(fp, "\n");
  std::fprintf(fp, "    坡面线段数: %d, 起始点标高 %.3f(m)\n", m_nPoMianNum, m_fPoMianY0);
  std::fprintf(fp, "     段号   投影Dx(m) 投影Dy(m) 附加力数\n");
  for (int i = 0; i < nPo; ++i) {
    const CHuaMianXianDuan& s = m_PoMian[i];
    const int nLoads = std::clamp(s.m_nFuJiaLiNum, 0, kHuaPoMaxLoads);
    std::fprintf(fp, "     %d  %10.3f  %10.3f  %d\n", i + 1, s.m_fDx, s.m_fDy, s.m_nFuJiaLiNum);
    for (int j = 0; j < nLoads; ++j)
      std::fprintf(fp, "          %d  定位距离=%10.3f(m)  Px=%10.3f  Py=%10.3f(kN)\n", j + 1, s.m_FuJiaLi[j].m_fDingWei,
                   s.m_FuJiaLi[j].m_fPx, s.m_FuJiaLi[j].m_fPy);
  }
  std::fprintf(fp, "\n");
  std::fprintf(fp, "    水面线段数: %d, 起始点标高 %.3f(m)\n", m_nShuiMianNum, m_fShuiMianY0);
  std::fprintf(fp, "     段号   投影Dx(m) 投影Dy(m)\n");
  for (int i = 0; i < nShui; ++i) std::fprintf(fp, "     %d  %10.3f  %10.3f\n", i + 1, m_ShuiMian[i].m_fDx, m_ShuiMian[i].m_fDy);
  std::fprintf(fp, "\n");
  std::fprintf(fp, "    滑动面线段数: %d, 起始点标高 %.3f(m)\n", m_nHuaMianNum, m_fHuaMianY0);
  std::fprintf(fp, "     段号   投影Dx(m) 投影Dy(m)  粘聚力(kPa) 摩擦角(度)\n");
  for (int i = 0; i < nHua; ++i) {
    const CHuaMianXianDuan& s = m_HuaMian[i];
    // In target 2 either cohesion or friction angle is the unknown, so its column shows dashes on
    // the edges concerned. Edge number 0 marks every segment; with number 3 and m_nFanSuanC 1,
    // just the cohesion of segment 3 is dashed.
    const bool hidden = m_nMuBiao == 2 && (m_nBianHao == 0 || m_nBianHao == i + 1);
    if (hidden && m_nFanSuanC == 1)
      std::fprintf(fp, "     %d  %10.3f  %10.3f  %10.3s  %10.3f  \n", i + 1, s.m_fDx, s.m_fDy, "---", s.m_fMoCaJiao);
    else if (hidden)
      std::fprintf(fp, "     %d  %10.3f  %10.3f  %10.3f  %10.3s  \n", i + 1, s.m_fDx, s.m_fDy, s.m_fNianJuLi, "---");
    else
      std::fprintf(fp, "     %d  %10.3f  %10.3f  %10.3f  %10.3f  \n", i + 1, s.m_fDx, s.m_fDy, s.m_fNianJuLi,
                   s.m_fMoCaJiao);
  }
  std::fprintf(fp, "\n");
  switch (m_nMuBiao) {
    case 0:
      std::fprintf(fp, "     计算目标：按指定滑面计算推力\n");
      break;
    case 1:
      std::fprintf(fp, "     计算目标：自动搜索最危险滑面\n");
      std::fprintf(fp, "     自动搜索时可动滑动边号 = %d\n", m_nBianHao);
      std::fprintf(fp, "     自动搜索可动边上点数 = %d\n", m_nDianShu);
      std::fprintf(fp, "     自动搜索时步长 = %.3f(m)\n", m_fBuChang);
      break;
    case 2:
      std::fprintf(fp, "     计算目标：已知安全系数计算\n");
      std::fprintf(fp, "     反算C,Φ的滑动边号 = %d\n", m_nBianHao);
      if (m_nFanSuanC == 1) {
        std::fprintf(fp, "     变化因素：改变C\n");
        std::fprintf(fp, "     最大的C(kPa)：%.3f\n", m_fMaxC);
      } else {
        std::fprintf(fp, "     变化因素：改变Φ\n");
        std::fprintf(fp, "     最大的Φ(度)：%.3f\n", m_fMaxFai);
      }
      break;
    case 3:
      std::fprintf(fp, "     计算目标：求滑坡推力为0时的安全系数\n");
      break;
    default:
      break;
  }
  return 1;
}

// ---------------------------------------------------------------- geometry

const CHuaMianXianDuan* CHuaPo::Line(int type, int& n, float& y0) const {
  switch (type) {
    case 0:
      n = m_nHuaMianNum, y0 = m_fHuaMianY0;
      return m_HuaMian;
    case 1:
      n = m_nPoMianNum, y0 = m_fPoMianY0;
      return m_PoMian;
    case 2:
      n = m_nShuiMianNum, y0 = m_fShuiMianY0;
      return m_ShuiMian;
    default:
      n = 0, y0 = 0;
      return nullptr;
  }
}

// Adds up the projections from x = 0 at the starting level and returns the number of points, one
// more than the segments. Runs of 10 and 6 with rises 2 and 3 give (0, y0), (10, y0 + 2) and (16,
// y0 + 5). The arrays need kHuaPoMaxSegments + 1 places; an unknown type yields the single point
// (0, 0).
int CHuaPo::Get_ZuoBiao(float* x, float* y, int type) const {
  int n = 0;
  float y0 = 0;
  const CHuaMianXianDuan* seg = Line(type, n, y0);
  x[0] = 0;
  y[0] = y0;
  if (!seg) return 1;
  n = std::clamp(n, 0, kHuaPoMaxSegments);
  for (int i = 0; i < n; ++i) {
    x[i + 1] = x[i] + seg[i].m_fDx;
    y[i + 1] = y[i] + seg[i].m_fDy;
  }
  return n + 1;
}

// Prolongs lines level beyond their ends so that they cover the slip line. This can add two
// points, so the arrays need kHuaPoMaxSegments + 3 places.
int CHuaPo::Get_ZuoBiao_XuNi(float* x, float* y, int type) const {
  int n = Get_ZuoBiao(x, y, type);
  if (type == 2 && x[0] > -10) {
    // Moves the points up from the back, making room for a new first point at x = -10 on the level
    // of the old one.
    for (int i = n; i > 0; --i) x[i] = x[i - 1], y[i] = y[i - 1];
    x[0] = -10;
    y[0] = y[1];
    ++n;
  }
  if (type == 1 || type == 2) {
    // With the slip line ending at 47, ground or water that stops at 48 gets a further point at 57
    // on its last level. A line already reaching that far is left alone.
    const float xEnd = Get_Max_X(0) + 10;
    if (xEnd > x[n - 1]) {
      x[n] = xEnd;
      y[n] = y[n - 1];
      ++n;
    }
  }
  return n;
}

// Takes the x of the last point, which is the largest as long as no segment runs backwards.
float CHuaPo::Get_Max_X(int type) const {
  float x[kHuaPoMaxSegments + 3], y[kHuaPoMaxSegments + 3];
  const int n = Get_ZuoBiao(x, y, type);
  return x[n - 1];
}

// Beyond either end the line is taken as level at its end height, which agrees with the extensions
// made by Get_ZuoBiao_XuNi.
float CHuaPo::Get_XsY(float x, int type, int side) const {
  float xs[kHuaPoMaxSegments + 3], ys[kHuaPoMaxSegments + 3];
  const int n = Get_ZuoBiao(xs, ys, type);
  if (x < xs[0]) return ys[0];
  if (x > xs[n - 1]) return ys[n - 1];
  return Get_XsY(n, xs, ys, x, side);
}

// Height of a line at x. At a vertical step side 1 gives the height just to the right and any
// other side the height just to the left: for (0,0), (5,0), (5,3), (10,3) and x = 5 the answers
// are 3 and 0. An x that no segment covers gives 0.
float CHuaPo::Get_XsY(int n, const float* xs, const float* ys, float x, int side) {
  // A vertical step first: there the answer depends on the side asked for.
  for (int d = 0; d < n - 1;) {
    if (std::fabs(xs[d] - xs[d + 1]) < kTol) {
      // Several points may share one x, so the run is followed to its last point; d and e are then
      // the two ends of the whole step.
      int e = d + 1;
      while (e + 1 < n && std::fabs(xs[e + 1] - xs[d]) < kTol) ++e;
      if (std::fabs(x - xs[d]) < kTol) return side == 1 ? ys[e] : ys[d];
      d = e;
    } else {
      ++d;
    }
  }
  for (int i = 0; i + 1 < n; ++i) {
    if (std::fabs(x - xs[i]) < kTol) return ys[i];
    if (std::fabs(x - xs[i + 1]) < kTol) return ys[i + 1];
    // The division cannot meet a vertical segment: an x between two points closer than kTol has
    // been answered by the lines before.
    if (xs[i] <= x && x <= xs[i + 1]) return ys[i] + (ys[i + 1] - ys[i]) * (x - xs[i]) / (xs[i + 1] - xs[i]);
  }
  return 0;
}

// Keeps the list ascending and free of repeats, and returns 1 if x was put in. Values outside lo
// to hi or within kTol of an entry are dropped, so each strip has a usable width.
int CHuaPo::Add_OneX(float lo, float hi, float x, CArray<float, float>& xs) {
  if (!(lo <= x && x <= hi)) return 0;
  const int n = xs.GetSize();
  for (int i = 0; i < n; ++i)
    if (std::fabs(xs[i] - x) < kTol) return 0;
  for (int i = 0; i < n; ++i)
    if (xs[i] > x) {
      xs.InsertAt(i, x);
      return 1;
    }
  xs.Add(x);
  return 1;
}

// Leaves in xs the ascending strip edges of the block, with x1 and x2 as its ends; x1 must not
// exceed x2. Between neighbouring edges the lines have no corner and do not cross, which lets the
// caller treat each strip as a trapezoid.
int CHuaPo::Form_XList(float x1, float x2, CArray<float, float>& xs) {
  xs.RemoveAll();
  xs.Add(x1);
  xs.Add(x2);
  float px[3][kHuaPoMaxSegments + 3], py[3][kHuaPoMaxSegments + 3];
  int n[3];
  for (int t = 0; t < 3; ++t) {
    // Uses the prolonged lines, so crossings past the drawn end of the ground or water are found
    // as well.
    n[t] = Get_ZuoBiao_XuNi(px[t], py[t], t);
    for (int i = 0; i < n[t]; ++i) Add_OneX(x1, x2, px[t][i], xs);
  }
  // Crossings of the lines inside the block; a segment wholly beside the block
  // cannot give one, so it is passed over.
  auto beside = [&](int t, int i) {
    const float lo = std::min(px[t][i], px[t][i + 1]), hi = std::max(px[t][i], px[t][i + 1]);
    return hi < x1 - kTol || lo > x2 + kTol;
  };
  // Each pair of lines is met twice, as a with b and as b with a. The second meeting adds nothing,
  // because Add_OneX drops an x it already has.
  for (int a = 0; a < 3; ++a)
    for (int b = 0; b < 3; ++b) {
      if (a == b) continue;
      for (int i = 0; i + 1 < n[a]; ++i) {
        if (beside(a, i)) continue;
        for (int j = 0; j + 1 < n[b]; ++j) {
          if (beside(b, j)) continue;
          float x = 0, y = 0;
          if (JH_GetInterPoint_LineSection(px[a][i], py[a][i], px[a][i + 1], py[a][i + 1], px[b][j], py[b][j],
                                           px[b][j + 1], py[b][j + 1], x, y, kTol) == 1)
            Add_OneX(x1, x2, x, xs);
        }
      }
    }
  return 1;
}

// Sums the ground loads acting on the block from x1 to x2. It walks the ground from x = 0 and adds
// up the runs, since loads are placed relative to their own segment.
int CHuaPo::Get_FuJiaLi_Up(float x1, float x2, float& Px, float& Py) const {
  Px = Py = 0;
  float xStart = 0;
  const int n = std::clamp(m_nPoMianNum, 0, kHuaPoMaxSegments);
  for (int i = 0; i < n; ++i) {
    const CHuaMianXianDuan& s = m_PoMian[i];
    const float lg = get_dist(0.0f, 0.0f, s.m_fDx, s.m_fDy);
    const float th = get_line_angle(0.0f, 0.0f, s.m_fDx, s.m_fDy);
    const int nLoads = std::clamp(s.m_nFuJiaLiNum, 0, kHuaPoMaxLoads);
    for (int j = 0; j < nLoads; ++j) {
      const CFuJiaLi& f = s.m_FuJiaLi[j];
      // The position is measured along the slope, so it is compared with the segment's length and
      // not its run. Loads placed off the segment are left out.
      if (f.m_fDingWei < 0 || f.m_fDingWei > lg) continue;
      // Turns the distance along the slope into an x: on a segment with run 3 and rise 4, a load
      // at 2.5 lies 1.5 from its start.
      const float x = xStart + f.m_fDingWei * std::cos(th);
      // A load at a block boundary belongs to the block on its left only.
      const bool atRight = std::fabs(x - x2) < kTol;
      // For blocks 0 to 10 and 10 to 20 and a load at x = 10, the first block takes it through
      // atRight and the second turns it down here, so it counts once.
      const bool inside = x1 < x && x < x2 && std::fabs(x - x1) >= kTol;
      if (atRight || inside) Px += f.m_fPx, Py += f.m_fPy;
    }
    xStart += s.m_fDx;
  }
  return 1;
}

// Weight of a column of unit width and height s, with water standing hw above its foot. Below the
// water the saturated unit weight applies: with 18 and 20, s 10 and hw 4 the result is 80 + 108 =
// 188. Water above the top saturates the whole column but adds no weight of its own.
float CHuaPo::Get_ZiZhong(float s, float, float hw) {
  if (hw < 0) return m_fHuaTiGama * s;
  if (hw > s) return m_fHuaTiGamaSat * s;
  return m_fHuaTiGamaSat * hw + m_fHuaTiGama * (s - hw);
}

// The share of Get_ZiZhong that lies below the water: 80 in the same example, and 0 when the water
// is under the foot.
float CHuaPo::Get_ZiZhong1(float s, float, float hw) {
  if (hw < 0) return 0;
  if (hw > s) return m_fHuaTiGamaSat * s;
  return m_fHuaTiGamaSat * hw;
}

// Adds up areas, weights and water forces strip by strip for the block between x1 and x2. All
// three lines are straight within a strip, so the mean of the two edge values times the width is
// enough: heights 4 and 6 over a width of 2 give an area of 10.
int CHuaPo::Get_A_A1_W_W1_fL_fD_fS_Up(float x1, float x2, float& A, float& A1, float& W, float& W1, float& Gs,
                                      float& Hs, float& Vs, float& L, float& D, float& U, float& Afy, float& Asf) {
  A = A1 = W = W1 = Gs = Hs = Vs = L = D = U = Afy = Asf = 0;
  CArray<float, float> xs;
  Form_XList(x1, x2, xs);
  const float n = m_fKongXiDu;
  for (int k = 0; k + 1 < xs.GetSize(); ++k) {
    const float xL = xs[k], xR = xs[k + 1], dx = xR - xL;
    // The left edge asks for the height on its right side and the right edge for the one on its
    // left. At a vertical step each strip thus gets the height on its own side.
    const float ysL = Get_XsY(xL, 0, 1), ygL = Get_XsY(xL, 1, 1), ywL = Get_XsY(xL, 2, 1);
    const float ysR = Get_XsY(xR, 0, 0), ygR = Get_XsY(xR, 1, 0), ywR = Get_XsY(xR, 2, 0);
    // Where the ground dips below the slip line the height counts as 0. The crossing is itself a
    // strip edge, so no strip is partly cut off.
    const float hL = std::max(ygL - ysL, 0.0f), hR = std::max(ygR - ysR, 0.0f);
    const float hwL = std::max(ywL - ysL, 0.0f), hwR = std::max(ywR - ysR, 0.0f);
    const float As = (hL + hR) * dx / 2;
    const float Aw = (hwL + hwR) * dx / 2;
    // Water area beyond the soil area stands above the ground. With soil height 4, water height 6
    // and width 2, As is 8 and Aw 12, so 4 lies above the ground and 8 within the soil.
    const float Aab = std::max(Aw - As, 0.0f);
    const float Awp = std::min(Aw, As);
    const float Ws = (Get_ZiZhong(hL, 0, hwL) + Get_ZiZhong(hR, 0, hwR)) * dx / 2;
    const float W1s = (Get_ZiZhong1(hL, 0, hwL) + Get_ZiZhong1(hR, 0, hwR)) * dx / 2;
    const float Ls = get_dist(xL, ysL, xR, ysR);
    // Strips with practically no soil add nothing, not even slip length. The test also rules out a
    // zero width before the division by dx further down.
    if (As <= 0.001f) continue;
    A += As;
    A1 += Awp;
    W += Ws;
    W1 += W1s;
    Gs += 10 * Aab;
    L += Ls;
    if (10 * Aab > 0.00001f) {
      // Slope of the ground over the strip. Water above the ground gives Vs its weight and Hs
      // minus that weight times the slope: an area of 2 on a slope of 0.5 adds 20 to Vs and -10 to
      // Hs.
      const float k2 = ((ysR + hR) - (ysL + hL)) / dx;
      Vs += 10 * Aab;
      Hs += -10 * Aab * k2;
    }
    const float Lw = std::max(get_dist(xL, ywL, xR, ywR), 0.00001f);
    // The last quotient is the sine of the water line's slope. A rise of 3 over a run of 4 gives
    // 0.6, so Awp 5 and n 0.3 add 9; a falling water line adds a negative amount.
    D += 10 * Awp * n * (ywR - ywL) / Lw;
    // Uses the solid share 1 - n and the cosine of the slip segment: Awp 5, n 0.3 and a cosine of
    // 0.8 add 28.
    U += 10 * Awp * (1 - n) * dx / std::max(Ls, 0.00001f);
  }
  return 1;
}
