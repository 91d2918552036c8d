// Landslide options and the back-analysis data of the pile-anchor model.
#include <algorithm>
#include <cmath>
#include <iterator>

#include "capdesign_io.h"
#include "drawkit3d/textfile.h"
#include "pilex/capdesign_records.h"

using pilex::kZmLine;
using pilex::kZmMaxSegments;
using pilex::ZmLine;

namespace {
// The landslide item's default section is the back analysis's default too.
const CHuaPo& DefaultSection() {
  // Built on the first call and shared afterwards, so constructors of static objects in other
  // sources can use it whatever the order of initialisation.
  static const CHuaPo section;
  return section;
}

// Three line lists by their counts; false when the file ended inside them.
bool ReadLines(FILE* fp, int& n1, CHuaMianXianDuan* l1, int& n2, CHuaMianXianDuan* l2, int& n3,
               CHuaMianXianDuan* l3) {
  // The counts come in from a header line read earlier and go out as the numbers of segments kept.
  // The list order has to match the order of the WriteLine calls in SaveData.
  int* counts[] = {&n1, &n2, &n3};
  CHuaMianXianDuan* lines[] = {l1, l2, l3};
  for (int k = 0; k < 3; ++k) {
    const int kept = pilex::ReadZmBlocks(fp, *counts[k], lines[k], kZmMaxSegments, "线段");
    if (kept < 0) return false;
    *counts[k] = kept;
  }
  return true;
}

// The cast is there because the segment's SaveData is called through a const array.
void WriteLine(FILE* fp, int n, const CHuaMianXianDuan* line) {
  for (int i = 0; i < std::clamp(n, 0, kZmMaxSegments); ++i) const_cast<CHuaMianXianDuan&>(line[i]).SaveData(fp);
}
}  // namespace

// ---------------------------------------------------------------- landslide options

CHuaPoData::CHuaPoData() { std::copy(std::begin(DefaultSection().m_HuaMian), std::end(DefaultSection().m_HuaMian), m_Hua); }

// Writes five lines, in the order LoadData reads them. Of the slip segments only the count is
// stored, not the segments themselves.
int CHuaPoData::SaveData(FILE* fp) const {
  if (!fp) return 0;
  // The closing 1 is the layout mark: it tells LoadData that no segment block follows the third
  // line.
  std::fprintf(fp, "%d,%d,%d,%d,%d\n", m_nMuBiao, m_nBaoLiu, m_nMoXing, m_nFenBu, 1);
  std::fprintf(fp, "%f,%d,%f,%d\n", m_fK, m_nDongShui, m_fKongXiDu, m_nJingShui);
  std::fprintf(fp, "%d,%f,%f,%d\n", m_nChengYaShui, m_fChengYaShuiTou, m_fBaoLiu2, m_nHuaNum);
  std::fprintf(fp, "%d,%d,%f,%f\n", m_nBianHao, m_nDianShu, m_fBuChang, m_fXiaHuaLi);
  // m_fQianKangHua fills two places, which keeps the line at the five values LoadData scans.
  std::fprintf(fp, "%f,%f,%f,%f,%f\n", m_fKangHuaLi, m_fQianKangHua, m_fQianKangHua, m_fTiXingBi,
               m_fQiangQianKangHua);
  return 1;
}

// Reads straight into the members, so when the file ends early and 0 is returned, the values read
// up to then have already replaced the old ones.
int CHuaPoData::LoadData(FILE* fp) {
  char b[kZmLine];
  // Stays 0 when the first line has no fifth value, which selects the layout with a segment
  // inside.
  int layout = 0;
  if (!ZmLine(fp, b)) return 0;
  vsscanf(b, "%d,%d,%d,%d,%d", &m_nMuBiao, &m_nBaoLiu, &m_nMoXing, &m_nFenBu, &layout);
  if (!ZmLine(fp, b)) return 0;
  vsscanf(b, "%f,%d,%f,%d", &m_fK, &m_nDongShui, &m_fKongXiDu, &m_nJingShui);
  if (!ZmLine(fp, b)) return 0;
  vsscanf(b, "%d,%f,%f,%d", &m_nChengYaShui, &m_fChengYaShuiTou, &m_fBaoLiu2, &m_nHuaNum);
  // Layout 0 has one segment block at this place. It must be consumed, or the next ZmLine would
  // take its text for the m_nBianHao line.
  if (layout == 0 && !m_Hua[0].LoadData(fp)) return 0;
  if (!ZmLine(fp, b)) return 0;
  vsscanf(b, "%d,%d,%f,%f", &m_nBianHao, &m_nDianShu, &m_fBuChang, &m_fXiaHuaLi);
  if (!ZmLine(fp, b)) return 0;
  // The second and third values go to the same member, so the third one stands.
  vsscanf(b, "%f,%f,%f,%f,%f", &m_fKangHuaLi, &m_fQianKangHua, &m_fQianKangHua, &m_fTiXingBi, &m_fQiangQianKangHua);
  // The count comes from the file and later serves as a bound on m_Hua.
  m_nHuaNum = std::clamp(m_nHuaNum, 0, kZmMaxSegments);
  return 1;
}

// Copies exactly these four values; a member added to the type has to be added here too.
CZM_HuaPo_TuCeng& CZM_HuaPo_TuCeng::operator=(const CZM_HuaPo_TuCeng& o) {
  m_fGama = o.m_fGama, m_fGamaSat = o.m_fGamaSat, m_fHou = o.m_fHou, m_fDingGao = o.m_fDingGao;
  return *this;
}

// ---------------------------------------------------------------- back analysis

int CZM_FFX_TuCeng::SaveData(FILE* fp) const {
  // One line per layer; the order of the values must stay that of LoadData below.
  if (!fp) return 0;
  std::fprintf(fp, "%f,%f,%f,%f\n", m_fGama, m_fGamaSat, m_fHou, m_fBaoLiu);
  return 1;
}

int CZM_FFX_TuCeng::LoadData(FILE* fp) {
  char b[kZmLine];
  if (!ZmLine(fp, b)) return 0;
  vsscanf(b, "%f,%f,%f,%f", &m_fGama, &m_fGamaSat, &m_fHou, &m_fBaoLiu);
  return 1;
}

// Sets only the segment arrays, so both surfaces of a new record start from the same default
// slope, water and slip lines.
CFFXData::Surface::Surface() {
  const CHuaPo& d = DefaultSection();
  std::copy(std::begin(d.m_PoMian), std::end(d.m_PoMian), m_Po);
  std::copy(std::begin(d.m_ShuiMian), std::end(d.m_ShuiMian), m_Shui);
  std::copy(std::begin(d.m_HuaMian), std::end(d.m_HuaMian), m_Hua);
}

CFFXData::CFFXData() = default;

// Written out member by member, so a new member must be added here or the target silently keeps
// its old value.
CFFXData& CFFXData::operator=(const CFFXData& o) {
  if (this == &o) return *this;
  // The base part (names and results) and the second spare factor stay the owner's.
  m_nGaoLiang = o.m_nGaoLiang, m_nMuBiao = o.m_nMuBiao, m_nMoXing = o.m_nMoXing;
  m_fBaoLiu1 = o.m_fBaoLiu1, m_fBaoLiu2 = o.m_fBaoLiu2, m_fK = o.m_fK;
  m_nDongShui = o.m_nDongShui, m_fKongXiDu = o.m_fKongXiDu, m_nJingShui = o.m_nJingShui;
  m_nChengYaShui = o.m_nChengYaShui, m_fChengYaShuiTou = o.m_fChengYaShuiTou, m_nLieDu = o.m_nLieDu;
  m_fZongHe = o.m_fZongHe, m_fZhongYao = o.m_fZhongYao;
  m_S1 = o.m_S1, m_S2 = o.m_S2;
  m_nBianHao = o.m_nBianHao, m_nBianHao2 = o.m_nBianHao2, m_fMaxC = o.m_fMaxC, m_fMaxFai = o.m_fMaxFai;
  m_fBaoLiuXiShu[0] = o.m_fBaoLiuXiShu[0];
  return *this;
}

// The order of the lines is the file format. Several header lines mix values of both surfaces, so
// moving one here means moving it in LoadData as well.
int CFFXData::SaveData(FILE* fp) const {
  if (!fp) return 0;
  const Surface& a = m_S1;
  const Surface& s = m_S2;
  // The closing 2 is the layout mark. It says that m_nLieDu is in the current numbering and that
  // the first surface's layers follow their count line.
  std::fprintf(fp, "%d,%d,%d,%f,%d\n", m_nGaoLiang, m_nMuBiao, m_nMoXing, m_fBaoLiu1, 2);
  std::fprintf(fp, "%f,%f,%d,%f\n", m_fBaoLiu2, m_fK, m_nDongShui, m_fKongXiDu);
  std::fprintf(fp, "%d,%d,%f,%d\n", m_nJingShui, m_nChengYaShui, m_fChengYaShuiTou, m_nLieDu);
  std::fprintf(fp, "%f,%f,%f,%f\n", m_fZongHe, m_fZhongYao, a.m_fPoY0, a.m_fShuiY0);
  std::fprintf(fp, "%f,%d,%d,%d\n", a.m_fHuaY0, a.m_nPoNum, a.m_nShuiNum, a.m_nHuaNum);
  WriteLine(fp, a.m_nPoNum, a.m_Po), WriteLine(fp, a.m_nShuiNum, a.m_Shui), WriteLine(fp, a.m_nHuaNum, a.m_Hua);
  // The cut count is both written and used for the loop, so the number in the file agrees with the
  // layer lines after it.
  const int n1 = std::clamp(a.m_nTuCengNum, 0, pilex::kFfxMaxLayers);
  std::fprintf(fp, "%d,%f,%f,%f\n", n1, a.m_fTuCengY0, s.m_fPoY0, s.m_fShuiY0);
  for (int i = 0; i < n1; ++i) a.m_TuCeng[i].SaveData(fp);
  std::fprintf(fp, "%f,%d,%d,%d\n", s.m_fHuaY0, s.m_nPoNum, s.m_nShuiNum, s.m_nHuaNum);
  WriteLine(fp, s.m_nPoNum, s.m_Po), WriteLine(fp, s.m_nShuiNum, s.m_Shui), WriteLine(fp, s.m_nHuaNum, s.m_Hua);
  const int n2 = std::clamp(s.m_nTuCengNum, 0, pilex::kFfxMaxLayers);
  std::fprintf(fp, "%d,%f,%d,%d\n", n2, s.m_fTuCengY0, m_nBianHao, m_nBianHao2);
  for (int i = 0; i < n2; ++i) s.m_TuCeng[i].SaveData(fp);
  std::fprintf(fp, "%f,%f,%f,%f\n", m_fMaxC, m_fMaxFai, m_fBaoLiuXiShu[0], m_fBaoLiuXiShu[1]);
  return 1;
}

// Understands three layouts. In 0 the first surface's layers stand before their count line, from 1
// on after it, and from 2 on m_nLieDu has its current numbering. A return of 0 leaves the record
// partly overwritten.
int CFFXData::LoadData(FILE* fp) {
  char b[kZmLine];
  // A first line without a fifth value counts as layout 1, not 0 as in CHuaPoData.
  int layout = 1;
  Surface& a = m_S1;
  Surface& s = m_S2;
  if (!ZmLine(fp, b)) return 0;
  vsscanf(b, "%d,%d,%d,%f,%d", &m_nGaoLiang, &m_nMuBiao, &m_nMoXing, &m_fBaoLiu1, &layout);
  if (!ZmLine(fp, b)) return 0;
  vsscanf(b, "%f,%f,%d,%f", &m_fBaoLiu2, &m_fK, &m_nDongShui, &m_fKongXiDu);
  if (!ZmLine(fp, b)) return 0;
  vsscanf(b, "%d,%d,%f,%d", &m_nJingShui, &m_nChengYaShui, &m_fChengYaShuiTou, &m_nLieDu);
  // Older layouts number this option one lower, apart from 0, which keeps its meaning: a stored 3
  // becomes 4. Saving then writes layout 2, so the value is not shifted again on the next load.
  if (layout <= 1 && m_nLieDu > 0) ++m_nLieDu;
  if (!ZmLine(fp, b)) return 0;
  vsscanf(b, "%f,%f,%f,%f", &m_fZongHe, &m_fZhongYao, &a.m_fPoY0, &a.m_fShuiY0);
  if (!ZmLine(fp, b)) return 0;
  vsscanf(b, "%f,%d,%d,%d", &a.m_fHuaY0, &a.m_nPoNum, &a.m_nShuiNum, &a.m_nHuaNum);
  // Needs the three counts from the line just scanned, and corrects them to what was kept.
  if (!ReadLines(fp, a.m_nPoNum, a.m_Po, a.m_nShuiNum, a.m_Shui, a.m_nHuaNum, a.m_Hua)) return 0;
  auto layers = [fp](Surface& f) {
    const int kept = pilex::ReadZmBlocks(fp, f.m_nTuCengNum, f.m_TuCeng, pilex::kFfxMaxLayers, "土层");
    if (kept < 0) return false;
    f.m_nTuCengNum = kept;
    return true;
  };
  // In layout 0 the count line comes only after the blocks, so the number of layers read here is
  // the one the object already holds.
  if (layout == 0 && !layers(a)) return 0;
  if (!ZmLine(fp, b)) return 0;
  vsscanf(b, "%d,%f,%f,%f", &a.m_nTuCengNum, &a.m_fTuCengY0, &s.m_fPoY0, &s.m_fShuiY0);
  if (layout >= 1 && !layers(a)) return 0;
  if (!ZmLine(fp, b)) return 0;
  vsscanf(b, "%f,%d,%d,%d", &s.m_fHuaY0, &s.m_nPoNum, &s.m_nShuiNum, &s.m_nHuaNum);
  if (!ReadLines(fp, s.m_nPoNum, s.m_Po, s.m_nShuiNum, s.m_Shui, s.m_nHuaNum, s.m_Hua)) return 0;
  if (!ZmLine(fp, b)) return 0;
  vsscanf(b, "%d,%f,%d,%d", &s.m_nTuCengNum, &s.m_fTuCengY0, &m_nBianHao, &m_nBianHao2);
  if (!layers(s)) return 0;
  if (!ZmLine(fp, b)) return 0;
  vsscanf(b, "%f,%f,%f,%f", &m_fMaxC, &m_fMaxFai, &m_fBaoLiuXiShu[0], &m_fBaoLiuXiShu[1]);
  // Matters for layout 0, where the count scanned after the blocks has not passed through the
  // layer reader.
  a.m_nTuCengNum = std::clamp(a.m_nTuCengNum, 0, pilex::kFfxMaxLayers);
  s.m_nTuCengNum = std::clamp(s.m_nTuCengNum, 0, pilex::kFfxMaxLayers);
  return 1;
}

// Gives the first surface's slip (0), slope (1) or water (2) line as points and returns their
// number. A start height of 5 with segments 2 by 1 and 3 by 0 gives (0,5), (2,6), (5,6) and 3.
// Another type gives the single point (0,0). The caller's arrays need room for kZmMaxSegments + 1
// values.
int CFFXData::Get_ZuoBiao(float* x, float* y, int type) const {
  const Surface& a = m_S1;
  const CHuaMianXianDuan* line = nullptr;
  int n = 0;
  float y0 = 0;
  if (type == 0) line = a.m_Hua, n = a.m_nHuaNum, y0 = a.m_fHuaY0;
  if (type == 1) line = a.m_Po, n = a.m_nPoNum, y0 = a.m_fPoY0;
  if (type == 2) line = a.m_Shui, n = a.m_nShuiNum, y0 = a.m_fShuiY0;
  n = std::clamp(n, 0, kZmMaxSegments);
  x[0] = 0, y[0] = y0;
  for (int i = 0; i < n; ++i) x[i + 1] = x[i] + line[i].m_fDx, y[i + 1] = y[i] + line[i].m_fDy;
  return n + 1;
}

// Beyond either end the line is taken as level, so the end point's height is returned; the
// overload below handles only what lies between.
float CFFXData::Get_XsY(float X, int type, int flag) const {
  float x[500], y[500];
  const int n = Get_ZuoBiao(x, y, type);
  if (X < x[0]) return y[0];
  if (X > x[n - 1]) return y[n - 1];
  return Get_XsY(n, x, y, X, flag);
}

// Works in two passes. Vertical steps are looked for first, as two heights exist there and flag
// has to choose; for any other X the second pass interpolates. With points (0,0), (2,0), (2,3),
// (5,3) and X = 2, flag 1 gives 3 and any other flag gives 0.
float CFFXData::Get_XsY(int n, const float* x, const float* y, float X, int flag) {
  constexpr float kTol = 0.00001f;
  for (int i = 0; i + 1 < n; ++i) {
    if (std::fabs(x[i] - x[i + 1]) > kTol) continue;
    // Points following at the same x are taken as one step, so the choice is between its first and
    // last point, not an intermediate one.
    int last = i + 1;
    while (last + 1 <= n - 1 && std::fabs(x[last + 1] - x[i]) <= kTol) ++last;
    if (std::fabs(X - x[i]) <= kTol) return flag == 1 ? y[last] : y[i];
    // The loop's own increment then goes on at last, the end of this step.
    i = last - 1;
  }
  for (int i = 0; i + 1 < n; ++i) {
    // Testing the ends first also protects the division: an X that passes both tests and lies
    // between the points has them more than kTol apart. From (0,5) to (4,7), X = 1 gives 5 + 1*2/4
    // = 5.5.
    if (std::fabs(X - x[i]) <= kTol) return y[i];
    if (std::fabs(X - x[i + 1]) <= kTol) return y[i + 1];
    if (x[i] <= X && X <= x[i + 1]) return y[i] + (X - x[i]) * (y[i + 1] - y[i]) / (x[i + 1] - x[i]);
  }
  // Reached when no segment contains X; the member overload has already dealt with positions
  // outside the line.
  return 0;
}
