// Inclined-layer slope data: file, soil column at an abscissa, soil echo.
#include <algorithm>
#include <cmath>
#include <vector>

#include "slopemodel/SlipcalQingXie.h"
#include "echo_tables.h"
#include "slopemodel/slope_file.h"

using slipcal::kLineSize;
using slipcal::NextLine;

namespace {
// LoadData accepts either tag and passes their number as a literal 2, which has to follow any
// change to this list.
const char* const kTags[] = {"Slipcal_QX_V562", "Slipcal_QX_V10"};
constexpr float kRad = 3.14159265f / 180.0f;
}  // namespace

// Both default sets run outward from level zero, upper heights 2, 4, 7 and lower depths 4, 6, 9.
// BuildTuCengColumn counts on that order when it lists the lines from the top down.
CSlipcalData_QingXie::CSlipcalData_QingXie() {
  m_nDataKind = 1;
  const float up[3][2] = {{2.0f, 2.0f}, {4.0f, -3.0f}, {7.0f, 2.0f}};
  const float lo[3][2] = {{4.0f, -3.0f}, {6.0f, 5.0f}, {9.0f, 4.0f}};
  for (int i = 0; i < 3; ++i) {
    m_ShangQingXie[i].m_fDingWei = up[i][0];
    m_ShangQingXie[i].m_fQingJiao = up[i][1];
    m_XiaQingXie[i].m_fDingWei = lo[i][0];
    m_XiaQingXie[i].m_fQingJiao = lo[i][1];
  }
}

// Hands out this object's own layer arrays as BuildTuCengColumn last filled them, so that call has
// to come first, with the x in question.
slipcal::SoilColumn CSlipcalData_QingXie::Column() const {
  auto* self = const_cast<CSlipcalData_QingXie*>(this);
  return {self->m_ShangCeng, std::clamp(m_nShangCengShu, 0, kMaxColumn), self->m_XiaCeng,
          std::clamp(m_nXiaCengShu, 0, kMaxColumn)};
}

int CSlipcalData_QingXie::LoadData(char* path) {
  return slipcal::LoadSlopeFile(*this, path, kTags, 2, &CheckTag, &ReportDamaged);
}

int CSlipcalData_QingXie::SaveData(char* path) { return slipcal::SaveSlopeFile(*this, path, kTag); }

// The counts are clamped in the members themselves before they are written, so the header line
// always agrees with the number of records after it.
int CSlipcalData_QingXie::SaveOwnBlock(FILE* fp) {
  m_nShangQingXieShu = std::clamp(m_nShangQingXieShu, 0, kMaxDef);
  m_nXiaQingXieShu = std::clamp(m_nXiaQingXieShu, 0, kMaxDef);
  fprintf(fp, "%d,%d\n", m_nShangQingXieShu, m_nXiaQingXieShu);
  for (int i = 0; i < m_nShangQingXieShu; ++i) m_ShangQingXie[i].SaveData(fp);
  for (int i = 0; i < m_nXiaQingXieShu; ++i) m_XiaQingXie[i].SaveData(fp);
  return 1;
}

int CSlipcalData_QingXie::LoadOwnBlock(FILE* fp) {
  char line[kLineSize + 2];
  if (!NextLine(fp, line)) return 0;
  vsscanf(line, "%d,%d", &m_nShangQingXieShu, &m_nXiaQingXieShu);
  // The counts as stored are kept beside the clamped ones. Records beyond kMaxDef are still read,
  // into surplus, because the lower records and whatever follows this block would otherwise be
  // read from the wrong lines.
  const int upStored = m_nShangQingXieShu, loStored = m_nXiaQingXieShu;
  m_nShangQingXieShu = std::clamp(m_nShangQingXieShu, 0, kMaxDef);
  m_nXiaQingXieShu = std::clamp(m_nXiaQingXieShu, 0, kMaxDef);
  // The bond strength of the first strip is put in before the records are read, so that a value
  // set by a record wins over it. m_JinDai[0] must therefore already be loaded.
  for (int i = 0; i < m_nShangQingXieShu; ++i) m_ShangQingXie[i].m_fNianJieQiangDu = m_JinDai[0].m_fNianJieQiangDu;
  for (int i = 0; i < m_nXiaQingXieShu; ++i) m_XiaQingXie[i].m_fNianJieQiangDu = m_JinDai[0].m_fNianJieQiangDu;
  CWDQingXieTuCeng surplus;
  for (int i = 0; i < m_nShangQingXieShu; ++i)
    if (!m_ShangQingXie[i].LoadData(fp)) return 0;
  for (int i = kMaxDef; i < upStored; ++i)
    if (!surplus.LoadData(fp)) return 0;
  for (int i = 0; i < m_nXiaQingXieShu; ++i)
    if (!m_XiaQingXie[i].LoadData(fp)) return 0;
  for (int i = kMaxDef; i < loStored; ++i)
    if (!surplus.LoadData(fp)) return 0;
  return 1;
}

int CSlipcalData_QingXie::SetFileName(CString name) {
  m_strName = name;
  m_strBaseName = name;
  ClearResults();
  AddResult("计算简图", name + "_WD_QX_JT.DXF", name + "_WD_QX.RTF");
  AddResult("计算结果图", name + "_WD_QX_AQXS.DXF", name + "_WD_QX.RTF");
  return 1;
}

// A positive angle falls towards +x. An upper line turns about the ground point at its own height,
// a lower one about x = 0 at its depth: depth 4 with angle -3 gives -4 + 10 * 0.0524 = -3.48 at x
// = 10.
float CSlipcalData_QingXie::LineY(const CWDQingXieTuCeng& def, int upper, float x) const {
  const float t = std::tan(-def.m_fQingJiao * kRad);
  if (upper) return def.m_fDingWei + t * (x - Get_YsX(def.m_fDingWei, 1));
  return -def.m_fDingWei + x * t;
}

// The thickness m_fHouDu is left alone on purpose: BuildTuCengColumn has already set it when it
// copies the soil values.
int CSlipcalData_QingXie::CopyTuCengValues(CWDTuCeng* t, const CWDQingXieTuCeng* d) {
  if (!t || !d) return 0;
  t->m_fZhongDu = d->m_fZhongDu;
  t->m_fBaoHeZhongDu = d->m_fBaoHeZhongDu;
  t->m_fC = d->m_fC;
  t->m_fFai = d->m_fFai;
  t->m_fKongYaXiShu = d->m_fKongYaXiShu;
  t->m_nQiangDuLeiXing = d->m_nQiangDuLeiXing;
  t->m_fC_Shui = d->m_fC_Shui;
  t->m_fFai_Shui = d->m_fFai_Shui;
  t->m_fTao = d->m_fTao;
  t->m_fZengZhang = d->m_fZengZhang;
  t->m_fTao_Shui = d->m_fTao_Shui;
  t->m_fZengZhang_Shui = d->m_fZengZhang_Shui;
  t->m_nZuHeQiangDu = d->m_nZuHeQiangDu;
  t->m_fC1 = d->m_fC1;
  t->m_fFai1 = d->m_fFai1;
  t->m_fC1_Shui = d->m_fC1_Shui;
  t->m_fFai1_Shui = d->m_fFai1_Shui;
  t->m_fNianJieQiangDu = d->m_fNianJieQiangDu;
  return 1;
}

// Turns the inclined lines into a stack of level layers valid at this x only, overwriting
// m_ShangCeng, m_XiaCeng and both counts. Thicknesses come first, since the soil of each layer is
// then looked up at its middle.
int CSlipcalData_QingXie::BuildTuCengColumn(float x) {
  const int nu = std::clamp(m_nShangQingXieShu, 0, kMaxDef), nl = std::clamp(m_nXiaQingXieShu, 0, kMaxDef);
  // Boundaries from the top down; a line that rises above one listed before it is hidden here.
  std::vector<float> all;
  for (int i = nu - 1; i >= 0; --i) all.push_back(LineY(m_ShangQingXie[i], 1, x));
  all.push_back(0.0f);
  for (int i = 0; i < nl; ++i) all.push_back(LineY(m_XiaQingXie[i], 0, x));
  std::vector<float> Y;
  // The strict comparison also drops equal heights. Level zero itself can drop out: 5, -1, 0, -4
  // leaves 5, -1, -4, which gives one upper layer of 5 and lower layers of 1 and 3.
  for (float h : all)
    if (Y.empty() || h < Y.back()) Y.push_back(h);
  // Y is never empty and holds at least one height at or below zero, because level zero either
  // enters it or is dropped for a height no greater. Y[l] below is therefore a valid element.
  const int m = static_cast<int>(Y.size());
  int l = 0;
  while (l < m && Y[l] > 0.0f) ++l;
  // Upper layers are numbered upwards from zero while Y runs downwards, hence the reversed index.
  // Heights 7, 2, 0, -4 give l = 2, upper thicknesses 2 and 5, and lower ones 0 and 4.
  if (l > 0) {
    m_nShangCengShu = l;
    m_ShangCeng[0].m_fHouDu = Y[l - 1];
    for (int k = 1; k < l; ++k) m_ShangCeng[k].m_fHouDu = Y[l - 1 - k] - Y[l - k];
    m_nXiaCengShu = m - l;
    m_XiaCeng[0].m_fHouDu = -Y[l];
    for (int k = 1; k < m - l; ++k) m_XiaCeng[k].m_fHouDu = Y[l + k - 1] - Y[l + k];
  } else {
    // With no line above zero here, a single 10 m layer stands in, so the upper stack is never
    // empty.
    m_nShangCengShu = 1;
    m_ShangCeng[0].m_fHouDu = 10.0f;
    m_nXiaCengShu = m;
    m_XiaCeng[0].m_fHouDu = -Y[0];
    for (int k = 1; k < m; ++k) m_XiaCeng[k].m_fHouDu = Y[k - 1] - Y[k];
  }
  // Soil values: two temporary boundaries 10 m beyond the last lines close the stacks.
  CWDQingXieTuCeng upTop = nu > 0 ? m_ShangQingXie[nu - 1] : CWDQingXieTuCeng();
  upTop.m_fDingWei += 10.0f;
  upTop.m_fQingJiao = 0.0f;
  CWDQingXieTuCeng loBottom = nl > 0 ? m_XiaQingXie[nl - 1] : CWDQingXieTuCeng();
  loBottom.m_fDingWei += 10.0f;
  loBottom.m_fQingJiao = 0.0f;
  // Finds the pair of neighbouring lines that encloses ym and takes the soil of the one farther
  // from zero. The upper lines are tried last, so where one dips below zero its soil replaces that
  // of a lower line.
  auto fill = [&](CWDTuCeng& t, float ym) {
    float H = 0.0f;
    for (int i = 0; i <= nl; ++i) {
      const CWDQingXieTuCeng& d = i < nl ? m_XiaQingXie[i] : loBottom;
      const float Q = LineY(d, 0, x);
      if (Q <= ym && ym < H) {
        CopyTuCengValues(&t, &d);
        break;
      }
      H = Q;
    }
    H = 0.0f;
    for (int i = 0; i <= nu; ++i) {
      const CWDQingXieTuCeng& d = i < nu ? m_ShangQingXie[i] : upTop;
      const float Q = LineY(d, 1, x);
      // There is no break here: where upper lines cross and several pairs enclose ym, the last one
      // listed wins.
      if (H <= ym && ym < Q) CopyTuCengValues(&t, &d);
      H = Q;
    }
  };
  // Layers are probed at mid-height, clear of the boundaries, where rounding could pick the
  // neighbour. Thicknesses 2 and 5 are probed at 1 and 4.5.
  float y = 0.0f;
  for (int k = 0; k < m_nShangCengShu; ++k) {
    fill(m_ShangCeng[k], y + 0.5f * m_ShangCeng[k].m_fHouDu);
    y += m_ShangCeng[k].m_fHouDu;
  }
  y = 0.0f;
  for (int k = 0; k < m_nXiaCengShu; ++k) {
    fill(m_XiaCeng[k], y - 0.5f * m_XiaCeng[k].m_fHouDu);
    y -= m_XiaCeng[k].m_fHouDu;
  }
  return 1;
}

float CSlipcalData_QingXie::GetTuZhuNianJuLi(float x, float y) {
  BuildTuCengColumn(x);
  return Column().GetTuZhuNianJuLi(*this, x, y);
}

float CSlipcalData_QingXie::GetC_At(float x, float y) {
  BuildTuCengColumn(x);
  return Column().GetC_At(*this, x, y);
}

float CSlipcalData_QingXie::GetFai_At(float x, float y) {
  BuildTuCengColumn(x);
  return Column().GetFai_At(*this, x, y);
}

// The column is built at the point asked about: a column left by a query at
// another x would answer for the wrong soil.
float CSlipcalData_QingXie::GetTuCengXiShu(float x, float y) {
  BuildTuCengColumn(x);
  const CWDTuCeng* t = Column().LayerAt(y);
  return t ? t->m_fKongYaXiShu : 0.0f;
}

float CSlipcalData_QingXie::GetNianJieQiangDu(float x, float y) {
  BuildTuCengColumn(x);
  const CWDTuCeng* t = Column().LayerAt(y);
  return t ? t->m_fNianJieQiangDu : 0.0f;
}

// The weight is the strip's width times the mean of its two side weights: sides of 40 and 60 over
// a width of 2 give 100.
int CSlipcalData_QingXie::GetTuTiaoZhong(float x1, float y1, float x2, float y2, float* weight, float* px,
                                         float* py) {
  BuildTuCengColumn(x1);
  const slipcal::SoilColumn c1 = Column();
  // Each side is weighed like a level-layer strip's (no air over a corner on
  // a channel's ground), in the column of the layers at its own x.
  const float l = c1.SideWeight(*this, x1, y1, x1 + 0.0001f, 1);
  // The left side has to be weighed before this call, which rewrites the layer arrays that c1 was
  // made from.
  BuildTuCengColumn(x2);
  const slipcal::SoilColumn c2 = Column();
  const float u = c2.SideWeight(*this, x2, y2, x2 - 0.0001f, 0);
  *weight = (x2 - x1) * (l + u) / 2.0f;
  GetChaoZaiLi(x1, y1, x2, y2, px, py, &m_fChaoZaiDiZhenLi);
  return 1;
}

// Changes the line definitions, not the level layers; those take the new type when
// BuildTuCengColumn next copies it.
int CSlipcalData_QingXie::ApplyQiangDuLeiXing() {
  for (int i = 0; i < std::clamp(m_nShangQingXieShu, 0, kMaxDef); ++i)
    m_ShangQingXie[i].m_nQiangDuLeiXing = m_nQiangDuLeiXing;
  for (int i = 0; i < std::clamp(m_nXiaQingXieShu, 0, kMaxDef); ++i)
    m_XiaQingXie[i].m_nQiangDuLeiXing = m_nQiangDuLeiXing;
  return 1;
}

int CSlipcalData_QingXie::SetZuHeQiangDu(int on) {
  if (!UseZuHeQiangDu()) return 1;
  for (int i = 0; i < std::clamp(m_nXiaQingXieShu, 0, kMaxDef); ++i) m_XiaQingXie[i].m_nZuHeQiangDu = on;
  return 1;
}

int CSlipcalData_QingXie::Out_TuCeng(FILE* fp) {
  fprintf(fp, "    上部土层数 %d\n", m_nShangQingXieShu);
  Out_TuCengTable(fp, 1);
  fputs("     ================================================================\n", fp);
  fprintf(fp, "    下部土层数 %d\n", m_nXiaQingXieShu);
  Out_TuCengTable(fp, 0);
  return 1;
}

int CSlipcalData_QingXie::Out_TuCengTable(FILE* fp, int upper) {
  const CWDQingXieTuCeng* rows = upper ? m_ShangQingXie : m_XiaQingXie;
  const int n = std::clamp(upper ? m_nShangQingXieShu : m_nXiaQingXieShu, 0, kMaxDef);
  SoilEchoColumns cols;
  // One set of column switches serves the heading, the rows and the strength tables, so that they
  // agree on what is shown.
  cols.water = m_bKaoLvShui;
  cols.showBond = m_nJinDaiLeiXing != 0;
  cols.showRu = (m_nGuiFan == 2 || IsDiFang13OrSL274()) && m_bZongYingLi == 0 && m_nGongQi == 1;
  const char* unit = upper ? "             高(m)    (kN/m3)   (kN/m3)    倾角(度)" : "             深(m)    (kN/m3)   (kN/m3)    倾角(度)";
  if (cols.showBond) {
    fputs("     层号    定位     重度     饱和重度    层顶线    粘结强度    孔隙水压\n", fp);
    fprintf(fp, "%s   (kpa)     力系数\n", unit);
  } else {
    fputs("     层号    定位     重度     饱和重度    层顶线        孔隙水压\n", fp);
    fprintf(fp, "%s     力系数\n", unit);
  }
  for (int i = 0; i < n; ++i) rows[i].OutData(i + 1, fp, 0, cols);
  fputs("     \n", fp);
  slipcal::OutLayerStrengthTables(fp, *this, rows, n, cols);
  fputs("     \n", fp);
  return 1;
}

// Boundaries go in from the top down, each as a ray of length 1000 starting at its line's
// reference point. The lower line at depth 4 with angle -3 runs from (0, -4) to about (998.6,
// 48.3).
void CSlipcalData_QingXie::GetMaoGuFenDuan(int strip, int* parts) {
  std::vector<Boundary> bounds;
  auto along = [&](float x, float y, float angle) {
    const float a = angle * kRad;
    bounds.push_back({x, y, x + 1000.0f * std::cos(a), y - 1000.0f * std::sin(a)});
  };
  for (int i = std::clamp(m_nShangQingXieShu, 0, kMaxDef) - 1; i >= 0; --i) {
    const CWDQingXieTuCeng& d = m_ShangQingXie[i];
    along(Get_YsX(d.m_fDingWei, 1), d.m_fDingWei, d.m_fQingJiao);
  }
  bounds.push_back({0.0f, 0.0f, 1000.0f, 0.0f});
  for (int i = 0; i < std::clamp(m_nXiaQingXieShu, 0, kMaxDef); ++i)
    along(0.0f, -m_XiaQingXie[i].m_fDingWei, m_XiaQingXie[i].m_fQingJiao);
  // The callback rebuilds the column at each point it is asked about, so the layer arrays cannot
  // be relied on to belong to an earlier x afterwards.
  SplitAnchorage(strip, bounds, [this](float x, float y) { return GetNianJieQiangDu(x, y); }, parts);
}
