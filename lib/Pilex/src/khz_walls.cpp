// The gravity, prestressed-anchor and pile-plate anti-slide walls: outlines,
// consistency rules, item files and result names.
#include <algorithm>

#include "drawkit3d/geometry.h"
#include "murus/wallio.h"
#include "pilex/khz_models.h"

using murus::io::Reader;
using murus::io::Writer;

namespace {
constexpr float kDim = 0.001f;  // a step dimension counts from 1 mm

// Reads the counted rows of a table, passing over rows beyond the capacity so
// that the lines after them are read in step.
template <class F>
void Rows(Reader& r, int inFile, int capacity, F read) {
  // The loop follows the row count of the file, not the capacity: with 12 rows in the file and
  // room for 10, rows 0 to 9 go to read and the last two lines are consumed by Next. The callback
  // must itself consume one line per call.
  for (int i = 0; i < inFile; ++i) {
    if (i < capacity)
      read(i);
    else
      r.Next();
  }
}
}  // namespace

// ---------------------------------------------------------------- masonry walls

namespace {
// With the step flag off, the four step dimensions become 0, so values left over from an earlier
// choice do not reach a file or a later calculation.
template <class W>
void ClearUnusedSteps(W& w) {
  if (!w.m_nTaiJie) w.m_fB1 = w.m_fH1 = w.m_fB2 = w.m_fH2 = 0;
}

// A step counts when both its height and its width reach 1 mm. The result is a count, not the
// number of the last step: H1 = B1 = 0 with H2 = 0.5 and B2 = 0.3 gives 1.
template <class W>
int StepCount(const W& w) {
  if (!w.m_nTaiJie) return 0;
  const bool first = w.m_fH1 >= kDim && w.m_fB1 >= kDim;
  if (w.m_fH2 >= kDim && w.m_fB2 >= kDim) return first ? 2 : 1;
  return first ? 1 : 0;
}

// The outline once the type has made its members consistent.
template <class W>
int Corners(W& w, float* x, float* y) {
  // The origin is the top front corner, x runs toward the back and y upward, so depths are
  // negative. The order is fixed and the calculation relies on it: 0 top front, 1 top back, 2
  // heel, 3 toe, then from 4 on up the stepped face. With H = 6 and a face batter of 0.25, a plain
  // wall has its toe at (-1.5, -6).
  const float H = w.m_fH, nf = w.m_fMianPo;
  x[0] = 0, y[0] = 0;
  x[1] = w.m_fDingKuan, y[1] = 0;
  int n = 4;
  if (!w.m_nTaiJie) {
    x[3] = -H * nf, y[3] = -H;
  } else {
    // The fronts of the steps take the batter of the face when m_nTaiJieTongPo is 1, otherwise
    // their own slope.
    const float ns = w.m_nTaiJieTongPo == 1 ? w.m_fMianPo : w.m_fTaiJiePo;
    if (w.m_fH2 < kDim || w.m_fB2 < kDim) {
      // One step, worked from the face down to the toe. H = 6, batter 0.25, H1 = 1, B1 = 0.3 and a
      // vertical step front give point 5 at (-1.25, -5), point 4 at (-1.55, -5) and the toe at
      // (-1.55, -6). With H1 = B1 = 0 the three points coincide and n is still 6.
      y[5] = -(H - w.m_fH1), x[5] = y[5] * nf;
      x[4] = x[5] - w.m_fB1, y[4] = y[5];
      x[3] = x[4] - w.m_fH1 * ns, y[3] = -H;
      n = 6;
    } else {
      // Two steps are built from the top down, each point from the one just found, so the order of
      // these lines matters. H = 6 with H1 = H2 = 1 puts the treads at -4 and -5 and the toe at
      // -6.
      y[7] = -(H - w.m_fH1 - w.m_fH2), x[7] = y[7] * nf;
      x[6] = x[7] - w.m_fB2, y[6] = y[7];
      x[5] = x[6] - w.m_fH2 * ns, y[5] = -(H - w.m_fH1);
      x[4] = x[5] - w.m_fB1, y[4] = y[5];
      x[3] = x[4] - w.m_fH1 * ns, y[3] = -H;
      n = 8;
    }
  }
  // The heel: the base line through the toe meets the back line.
  float a1, b1, c1, a2, b2, c2;
  // The base falls m_fDiPo per metre from the toe toward the back. Under a vertical back with a
  // base 3 m wide, a slope of 0.2 puts the heel 0.6 m below the toe, so the wall is deeper at its
  // back than m_fH.
  line_func(x[3], y[3], x[3] + 1, y[3] - w.m_fDiPo, a1, b1, c1);
  line_func(x[1], y[1], x[1] + w.m_fBeiPo, y[1] - 1, a2, b2, c2);
  x[2] = x[1], y[2] = -H;
  line_func_inter(a1, b1, c1, a2, b2, c2, x[2], y[2]);
  // Heel and toe are also stored in the wall, so asking for the outline changes the model, and
  // these four members belong to the latest call.
  w.m_fZhongX = x[2], w.m_fZhongY = y[2];
  w.m_fZhiX = x[3], w.m_fZhiY = y[3];
  return n;
}

// The corners run clockwise with y upward. The minus sign turns the signed area of that direction
// into the area the callers multiply by a unit weight.
void Section(int n, float* x, float* y, float& A, float& xc, float& yc) {
  A = -area_poli(n, x, y);
  centroid_poli(n, x, y, xc, yc);
}

// Result list of a masonry wall: its sketch, the thrust and the two Coulomb pictures, one book.
template <class W>
void MasonryResults(W& w, const CString& name, const char* tag) {
  // The sketch goes in first because the calculation asks for drawing 0 as the sketch and drawing
  // i + 1 for load case i. For a name "A" and the tag "_ZLKHZ" the list holds A_ZLKHZ_JT.DXF and
  // A_ZLKHZ_JG1.DXF to A_ZLKHZ_JG3.DXF, all with A_ZLKHZ.RTF.
  const CString rtf = name + tag + ".RTF";
  const char* titles[4] = {"计算简图", "滑坡推力简图", "库仑土压力(一般情况)", "库仑土压力(地震情况)"};
  w.AddResult(titles[0], name + tag + "_JT" + ".DXF", rtf);
  for (int i = 1; i < 4; ++i) w.AddResult(titles[i], name + tag + CStringFormat("_JG%d.DXF", i), rtf);
}

template <class W>
void WriteMaterials(W& m, Writer& w) {
  // Fourteen values and then three. ReadMaterials scans them by position, so a change of order
  // here has to be made there too.
  w.Line("%f,%f,%f,%f,%f,%d,%d,%d,%d,%d,%f,%f,%d,%f\n", m.m_fGama, m.m_fYaYingLi, m.m_fJianYingLi, m.m_fLaYingLi,
         m.m_fWanLaYingLi, m.m_nQiTi_TL, m.m_nShaJiang_TL, m.m_nQiTi_GL, m.m_nShaJiang_GL, m.m_nShiLiao_GL,
         m.m_fMoCa_DiJi, m.m_fMoCa_WuGong, m.m_nTaiJieTongPo, m.m_fTaiJiePo);
  w.Line("%f,%f,%f\n", m.m_fTuiLi, m.m_fTuiLiJiao, m.m_fTuiLiH);
}

template <class W>
void ReadMaterials(W& m, Reader& r) {
  // Both lines are scanned before the ranges are tested. The limits match the stress tables of the
  // calculation, kTieLuYa[6][4] and kGongLuYa[2][4][5], so mortar index 4 is accepted for a
  // highway wall but marks the file damaged for a railway one.
  r.Scan("%f,%f,%f,%f,%f,%d,%d,%d,%d,%d,%f,%f,%d,%f", &m.m_fGama, &m.m_fYaYingLi, &m.m_fJianYingLi, &m.m_fLaYingLi,
         &m.m_fWanLaYingLi, &m.m_nQiTi_TL, &m.m_nShaJiang_TL, &m.m_nQiTi_GL, &m.m_nShaJiang_GL, &m.m_nShiLiao_GL,
         &m.m_fMoCa_DiJi, &m.m_fMoCa_WuGong, &m.m_nTaiJieTongPo, &m.m_fTaiJiePo);
  r.Scan("%f,%f,%f", &m.m_fTuiLi, &m.m_fTuiLiJiao, &m.m_fTuiLiH);
  // The masonry tables are indexed by these; a file value beyond them is a damaged file.
  if (m.m_nQiTi_TL < 0 || m.m_nQiTi_TL > 5 || m.m_nShaJiang_TL < 0 || m.m_nShaJiang_TL > 3 || m.m_nQiTi_GL < 0 ||
      m.m_nQiTi_GL > 1 || m.m_nShaJiang_GL < 0 || m.m_nShaJiang_GL > 4 || m.m_nShiLiao_GL < 0 || m.m_nShiLiao_GL > 3)
    r.MarkDamaged();
}
}  // namespace

// ---------------------------------------------------------------- gravity anti-slide wall

CKHZ_ZhongLi::CKHZ_ZhongLi() {
  m_nType = KHZ_ZHONGLI;
  m_nJiChuLeiXing = 0;
}

// The order decides which feature survives. A foundation other than type 0 removes both the key
// and the base slope; after that a key removes the slope, so a wall with m_nTuSun = 1 and m_fDiPo
// = 0.2 keeps the key and gets a level base.
void CKHZ_ZhongLi::Check_XieTiaoXing() {
  if (m_nJiChuLeiXing != 0) m_nTuSun = 0, m_fDiPo = 0;
  ClearUnusedSteps(*this);
  if (!m_nTuSun)
    m_fBT1 = m_fBT = m_fHT = 0;
  else
    m_fDiPo = 0;
}

int CKHZ_ZhongLi::Get_TaiJieNum() const { return StepCount(*this); }

int CKHZ_ZhongLi::GetQiangJiaoDian(float* x, float* y) {
  // The members are made consistent first, so even a request for geometry may clear steps, key or
  // base slope.
  Check_XieTiaoXing();
  return Corners(*this, x, y);
}

int CKHZ_ZhongLi::GetQiangJiHeCanShu(float& A, float& xc, float& yc) {
  float x[20], y[20];
  const int n = GetQiangJiaoDian(x, y);
  Section(n, x, y, A, xc, yc);
  if (m_nTuSun) {
    // The key is a rectangle hanging below the toe level, its front m_fBT1 behind the toe. With
    // the toe at (-1.5, -6), BT1 = 0.5, BT = 0.6 and HT = 0.5 it adds 0.3 m2 centred at (-0.7,
    // -6.25).
    const float a = m_fBT * m_fHT;
    const float kx = x[3] + m_fBT1 + m_fBT / 2, ky = y[3] - m_fHT / 2;
    if (A + a > 0) {
      xc = (A * xc + a * kx) / (A + a);
      yc = (A * yc + a * ky) / (A + a);
    }
    A += a;
  }
  return 1;
}

void CKHZ_ZhongLi::WriteOwn(Writer& w) {
  w.Line("%f,%f,%f,%f,%f,%f,%f,%f,%f,%f,%d,%d,%f,%f\n", m_fH, m_fDingKuan, m_fB1, m_fH1, m_fMianPo, m_fBeiPo, m_fDiPo,
         m_fBT1, m_fBT, m_fHT, m_nTaiJie, m_nTuSun, m_fB2, m_fH2);
  WriteMaterials(*this, w);
}

// The values are stored as they stand in the file; contradictions between them are settled at the
// next Check_XieTiaoXing.
void CKHZ_ZhongLi::ReadOwn(Reader& r) {
  r.Scan("%f,%f,%f,%f,%f,%f,%f,%f,%f,%f,%d,%d,%f,%f", &m_fH, &m_fDingKuan, &m_fB1, &m_fH1, &m_fMianPo, &m_fBeiPo,
         &m_fDiPo, &m_fBT1, &m_fBT, &m_fHT, &m_nTaiJie, &m_nTuSun, &m_fB2, &m_fH2);
  ReadMaterials(*this, r);
}

int CKHZ_ZhongLi::SetFileName(CString name) {
  CJsBaseData::SetFileName(name);
  m_strName = name;
  // The old list is emptied first, otherwise a second call would append another set of results.
  ClearResults();
  MasonryResults(*this, name, "_ZLKHZ");
  return 1;
}

CDTQ_Wall::ResultNames CKHZ_ZhongLi::Names() const { return {"_JT", "", "", "", ""}; }

// ---------------------------------------------------------------- prestressed-anchor anti-slide wall

CKHZ_YuYingLi::CKHZ_YuYingLi() { m_nType = KHZ_YUYINGLI; }

// This wall clears unused steps alone and keeps its base slope.
void CKHZ_YuYingLi::Check_XieTiaoXing() { ClearUnusedSteps(*this); }

int CKHZ_YuYingLi::Get_TaiJieNum() const { return StepCount(*this); }

int CKHZ_YuYingLi::GetQiangJiaoDian(float* x, float* y) {
  Check_XieTiaoXing();
  return Corners(*this, x, y);
}

int CKHZ_YuYingLi::GetQiangJiHeCanShu(float& A, float& xc, float& yc) {
  float x[20], y[20];
  const int n = GetQiangJiaoDian(x, y);
  Section(n, x, y, A, xc, yc);
  return 1;
}

int CKHZ_YuYingLi::SetFileName(CString name) {
  CJsBaseData::SetFileName(name);
  m_strName = name;
  ClearResults();
  MasonryResults(*this, name, "_YYLKHZ");
  return 1;
}

CDTQ_Wall::ResultNames CKHZ_YuYingLi::Names() const { return {"_JT", "", "", "", ""}; }

void CKHZ_YuYingLi::WriteOwn(Writer& w) {
  w.Line("%f,%f,%f,%f,%f,%f,%f,%d,%f,%f\n", m_fH, m_fDingKuan, m_fB1, m_fH1, m_fMianPo, m_fBeiPo, m_fDiPo, m_nTaiJie,
         m_fB2, m_fH2);
  // The anchor line stands between the outline and the materials, and ReadOwn expects it there.
  w.Line("%f,%f,%f,%f\n", m_fMaoGanJianJu, m_fYuLaLi, m_fMaoGuL, m_fMaoGanDingWei);
  WriteMaterials(*this, w);
}

void CKHZ_YuYingLi::ReadOwn(Reader& r) {
  r.Scan("%f,%f,%f,%f,%f,%f,%f,%d,%f,%f", &m_fH, &m_fDingKuan, &m_fB1, &m_fH1, &m_fMianPo, &m_fBeiPo, &m_fDiPo,
         &m_nTaiJie, &m_fB2, &m_fH2);
  r.Scan("%f,%f,%f,%f", &m_fMaoGanJianJu, &m_fYuLaLi, &m_fMaoGuL, &m_fMaoGanDingWei);
  ReadMaterials(*this, r);
}

// ---------------------------------------------------------------- pile-plate anti-slide wall

CKHZ_ZhuangBan::CKHZ_ZhuangBan() {
  m_nType = KHZ_ZHUANGBAN;
  // The defaults fill the arrays to their capacity, so rows that a larger count brings into use
  // already hold usable values.
  std::fill(std::begin(m_fBanHou), std::end(m_fBanHou), 0.15f);
  std::fill(std::begin(m_fBanKuan), std::end(m_fBanKuan), 0.6f);
  std::fill(std::begin(m_nBanShu), std::end(m_nBanShu), 8);
  std::fill(std::begin(m_fTuCengHou), std::end(m_fTuCengHou), 50.0f);
  std::fill(std::begin(m_fTuCengGama), std::end(m_fTuCengGama), 18.0f);
  std::fill(std::begin(m_fM), std::end(m_fM), 10.0f);
  std::fill(std::begin(m_fC), std::end(m_fC), 10.0f);
  std::fill(std::begin(m_fK), std::end(m_fK), 10.0f);
}

int CKHZ_ZhuangBan::SetFileName(CString name) {
  CJsBaseData::SetFileName(name);
  m_strName = name;
  ClearResults();
  const CString rtf = name + "_ZBKHZ" + ".RTF";
  const char* titles[4] = {"计算简图", "滑坡推力作用结果", "库仑土压力作用结果(一般情况)", "库仑土压力作用结果(地震情况)"};
  AddResult(titles[0], name + "_ZBKHZ_JT" + ".DXF", rtf);
  for (int i = 1; i < 4; ++i) AddResult(titles[i], CStringFormat("%s_ZBKHZ_JG%d.DXF", name.GetString(), i), rtf);
  return 1;
}

CDTQ_Wall::ResultNames CKHZ_ZhuangBan::Names() const { return {"_ZBKHZ_JT", "_ZBKHZ", "", "", ""}; }

void CKHZ_ZhuangBan::WriteOwn(Writer& w) {
  // The counts are clamped in the model itself before they are written, so the number on the line
  // equals the rows that follow and the loops stay inside the arrays.
  m_nBanNum = std::clamp(m_nBanNum, 0, kMaxBan);
  m_nTuCengNum = std::clamp(m_nTuCengNum, 0, kMaxCeng);
  w.Line("%f,%f,%f,%f,%f,%f,%d\n", m_fL, m_fQianRu, m_fZhuangKuan, m_fZhuangGao, m_fJianJu, m_fZhuangJing, m_nJieMian);
  w.Line("%d,%d,%d,%d,%f,%f,%f\n", m_nBanNum, m_nTuCengNum, m_nZhuangDi, m_nFangFa, m_fA1, m_fA, m_fMaoSuoK);
  for (int i = 0; i < m_nBanNum; ++i) w.Line("%f,%f,%d\n", m_fBanHou[i], m_fBanKuan[i], m_nBanShu[i]);
  for (int i = 0; i < m_nTuCengNum; ++i)
    w.Line("%f,%f,%f,%f,%f\n", m_fTuCengHou[i], m_fTuCengGama[i], m_fM[i], m_fC[i], m_fK[i]);
  // The closing 1 tells ReadOwn that the grades count from 1 and the concrete is stored by its
  // strength, so they are not converted again.
  w.Line("%d,%d,%d,%d,%f,%f,%f,%f,%f,%d,%d,1\n", m_nJunYun, m_nZhuangHNT, m_nZhuangZongJin, m_nZhuangGuJin,
         m_fGuJinJianJu, m_fLaQuJiao, m_fYaLaBi, m_fZhuangBaoHu, m_fBanBaoHu, m_nBanHNT, m_nBanZongJin);
  w.Line("%d,%f,%f,%f\n", m_nTuiLiFenBu, m_fTuiLi, m_fBaoLiu, m_fQ1Q2);
}

void CKHZ_ZhuangBan::ReadOwn(Reader& r) {
  r.Scan("%f,%f,%f,%f,%f,%f,%d", &m_fL, &m_fQianRu, &m_fZhuangKuan, &m_fZhuangGao, &m_fJianJu, &m_fZhuangJing,
         &m_nJieMian);
  r.Scan("%d,%d,%d,%d,%f,%f,%f", &m_nBanNum, &m_nTuCengNum, &m_nZhuangDi, &m_nFangFa, &m_fA1, &m_fA, &m_fMaoSuoK);
  if (m_nBanNum < 0 || m_nTuCengNum < 0) {
    // A negative count gives no row total to step over, so reading stops here and the remaining
    // lines are not scanned.
    r.MarkDamaged();
    return;
  }
  // The counts of the file are kept before the members are capped, since Rows needs them to pass
  // over the surplus rows.
  const int plates = m_nBanNum, layers = m_nTuCengNum;
  m_nBanNum = std::min(m_nBanNum, kMaxBan);
  Rows(r, plates, kMaxBan, [&](int i) { r.Scan("%f,%f,%d", &m_fBanHou[i], &m_fBanKuan[i], &m_nBanShu[i]); });
  m_nTuCengNum = std::min(m_nTuCengNum, kMaxCeng);
  Rows(r, layers, kMaxCeng,
       [&](int i) { r.Scan("%f,%f,%f,%f,%f", &m_fTuCengHou[i], &m_fTuCengGama[i], &m_fM[i], &m_fC[i], &m_fK[i]); });
  int grades = 0;
  r.Scan("%d,%d,%d,%d,%f,%f,%f,%f,%f,%d,%d,%d", &m_nJunYun, &m_nZhuangHNT, &m_nZhuangZongJin, &m_nZhuangGuJin,
         &m_fGuJinJianJu, &m_fLaQuJiao, &m_fYaLaBi, &m_fZhuangBaoHu, &m_fBanBaoHu, &m_nBanHNT, &m_nBanZongJin, &grades);
  if (grades == 0) {
    // Older files counted bar grades from 0 and stored the concrete class index (0 = C15).
    ++m_nZhuangZongJin, ++m_nZhuangGuJin, ++m_nBanZongJin;
    // Index 0 becomes 15 and index 3 becomes 30.
    m_nZhuangHNT = 5 * m_nZhuangHNT + 15;
    m_nBanHNT = 5 * m_nBanHNT + 15;
  }
  r.Scan("%d,%f,%f,%f", &m_nTuiLiFenBu, &m_fTuiLi, &m_fBaoLiu, &m_fQ1Q2);
}
