/*
 * Keeps the wall program's input records: surcharge columns, slope segments, fill layers, added
 * forces, foundations, load combinations and the factor options. Saving and loading are mirror
 * images, line by line and field by field, so a change to one side needs the same change on the
 * other. Trailing flags in some lines tell the loader whether newer fields or lines follow, and
 * counts read from a file are limited before they index arrays. The foundation types also build
 * their outlines as point lists, from which area and centroid are taken. The options live in a
 * text file of their own, read from the user's folder first and the program's folder second.
 */
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "drawkit3d/geometry.h"
#include "drawkit3d/globals.h"
#include "drawkit3d/textfile.h"
#include "murus/dtq_base.h"
#include "murus/records.h"
#include "murus/wallio.h"
#include "mfc/paths.h"

using murus::io::Clamp;
using murus::io::Reader;
using murus::io::Writer;

namespace {
constexpr float kPi = 3.1415927f;

// Rounds to one decimal the way a value printed with "%.1f" reads back.
float RoundOneDecimal(float v) {
  // The longest float printed this way takes about 41 characters, so the buffer holds any value; r
  // starts as v in case nothing can be read back.
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.1f", v);
  float r = v;
  std::sscanf(buf, "%f", &r);
  return r;
}

// Area (positive for the clockwise outlines) and centroid of a polygon.
void AreaCentroid(int n, const float* x, const float* y, float& area, float& xc, float& yc) {
  area = -area_poli(n, x, y);
  centroid_poli(n, x, y, xc, yc);
}
}  // namespace

// ---------------------------------------------------------------- surcharges

int CHuanSuanTuZhu::GetTuZhu_TieLu(float gama) {
  // Class 20 and above keeps the width and height already held. Below that the number packs three
  // choices: the remainder by 5 is the track grade, the next five select the second table row, and
  // 10 or more means timber sleepers. Class 7 with gama 19 gives row 1, column 2: width 3.5 and
  // height 57.2 / 19 = 3.01, rounded to 3.0.
  if (m_nTieLu >= 20) return 1;
  // Keeps the division below away from zero.
  if (gama < 0.001f) gama = 0.001f;
  // Train and track load as a soil column: width and load of the railway
  // subgrade code's table by track grade, permeable or not.
  static const float kB[2][5] = {{3.2f, 3.2f, 3.1f, 3.1f, 3.0f}, {3.6f, 3.5f, 3.5f, 3.4f, 3.3f}};
  static const float kQ[2][5] = {{58.9f, 58.5f, 58.9f, 58.8f, 58.8f}, {57.5f, 57.0f, 57.2f, 57.4f, 56.6f}};
  const int c = m_nTieLu < 0 ? 0 : m_nTieLu;
  const int r = c % 5;
  const int nonPermeable = (c / 5) % 2;
  m_fB0 = kB[nonPermeable][r];
  m_fH0 = kQ[nonPermeable][r] / gama;
  if (c >= 10) m_fH0 -= 0.1f;  // timber sleepers
  // Rounding comes after the sleeper deduction, so the stored height is the one-decimal figure
  // itself.
  m_fH0 = RoundOneDecimal(m_fH0);
  return 1;
}

// Only classes 14 and 15 are computed; for any other class the distance, width and height stay as
// they are.
int CHuanSuanTuZhu::GetTuZhu_GongLu(float H, float width, float gama) {
  if (gama < 0.001f) gama = 0.001f;
  if (m_nGongLu == 14) {
    // Vehicle load behind a wall by its height (highway subgrade code 2004), kPa.
    float q = 10 + 10 * (10 - H) / 8;
    // The line above already gives 20 at H = 2 and 10 at H = 10, so these limits join it without a
    // jump. H = 6 gives 10 + 10 * 4 / 8 = 15, which with gama 20 is a column 0.75 high.
    if (H < 2) q = 20;
    else if (H > 10) q = 10;
    m_fJuLi = 0;
    m_fB0 = width;
    m_fH0 = q / gama;
  } else if (m_nGongLu == 15) {
    m_fJuLi = 0;
    m_fB0 = width;
    m_fH0 = 3 / gama;  // crowd load 3 kPa
  }
  return 1;
}

int CHuanSuanTuZhu::SaveData(Writer& w) const {
  // The constant 1 after the length marks the current numbering of road classes; LoadData shifts
  // the class number when it is absent.
  w.Line("%.5f,%.5f,%.5f,%d,%d,%f,%d,%d,%f,%f\n", m_fJuLi, m_fB0, m_fH0, m_nTieLu, m_nGongLu, m_fChangDu, 1, m_nLeiXing,
         m_fP, m_fQ);
  return 1;
}

int CHuanSuanTuZhu::LoadData(Reader& r) {
  int vc = 0;
  r.Scan("%.5f,%.5f,%.5f,%d,%d,%f,%d,%d,%f,%f", &m_fJuLi, &m_fB0, &m_fH0, &m_nTieLu, &m_nGongLu, &m_fChangDu, &vc,
         &m_nLeiXing, &m_fP, &m_fQ);
  // The older class list had the two user classes and the 2004 classes at 8..11.
  if (vc != 1 && m_nGongLu > 7) m_nGongLu += 4;
  // Limits follow the shift, so an older class 10 first becomes 14, the vehicle load, and is then
  // checked against the current range.
  m_nTieLu = Clamp(m_nTieLu, 0, 20);
  m_nGongLu = Clamp(m_nGongLu, 0, 15);
  m_nLeiXing = Clamp(m_nLeiXing, 0, 2);
  return 1;
}

// ---------------------------------------------------------------- slope segments

CPoMianXianDuan::CPoMianXianDuan() {
  m_RenQun.m_fJuLi = 0;
  m_RenQun.m_fB0 = 5.0f;
}

// The three tests share one tolerance, so a segment with both lengths near zero is neither
// horizontal, vertical nor sloping.
int CPoMianXianDuan::IsHor() const { return std::fabs(m_fDx) > 0.00001f && std::fabs(m_fDy) < 0.00001f; }
int CPoMianXianDuan::IsVer() const { return std::fabs(m_fDx) < 0.00001f && std::fabs(m_fDy) > 0.00001f; }
int CPoMianXianDuan::IsSlope() const { return std::fabs(m_fDx) > 0.00001f && std::fabs(m_fDy) > 0.00001f; }

// Turns the crowd pressure into an equal soil column: 3.6 over gama 18 is 0.2 high. The column
// covers what is left of the segment after its starting distance, so this has to run again
// whenever m_fDx, the pressure or gama changes.
int CPoMianXianDuan::SetRenQunHeZai(float gama) {
  if (std::fabs(gama) < 0.001f) gama = 0.001f;
  m_RenQun.m_fH0 = m_fRenQunQ / gama;
  m_RenQun.m_fB0 = m_fDx - m_RenQun.m_fJuLi;
  return 1;
}

int CPoMianXianDuan::SaveData(Writer& w) const {
  w.Line("%.5f,%.5f,%d,%f\n", m_fDx, m_fDy, m_nTuZhuNum, m_fRenQunQ);
  const int n = Clamp(m_nTuZhuNum, 0, kMaxTuZhu);
  for (int i = 0; i < n; ++i) m_TuZhu[i].SaveData(w);
  return 1;
}

int CPoMianXianDuan::LoadData(Reader& r) {
  // Starts from the count held, which therefore stays when the line is too short to give one; the
  // unlimited number is needed again below to work out the surplus.
  int n = m_nTuZhuNum;
  r.Scan("%.5f,%.5f,%d,%f", &m_fDx, &m_fDy, &n, &m_fRenQunQ);
  m_nTuZhuNum = Clamp(n, 0, kMaxTuZhu);
  for (int i = 0; i < m_nTuZhuNum; ++i) m_TuZhu[i].LoadData(r);
  // Surplus columns of a damaged count are passed over so the file stays in step.
  if (n > kMaxTuZhu) r.Skip(n - kMaxTuZhu);
  return 1;
}

// Adds the crowd column as one more line after the segment. Data written this way must be read
// with LoadData_New, or the next record would start on that line.
int CPoMianXianDuan::SaveData_New(Writer& w) const {
  SaveData(w);
  m_RenQun.SaveData(w);
  return 1;
}

int CPoMianXianDuan::LoadData_New(Reader& r) {
  LoadData(r);
  m_RenQun.LoadData(r);
  return 1;
}

// ---------------------------------------------------------------- fill layers

int CDTQ_TuCeng::SaveData(Writer& w) const {
  // The closing 1 promises the second line with the effective angle, the K0 choice and the
  // remaining values.
  w.Line("%f,%f,%f,%f,%f,%f,1\n", m_fHou, m_fGama, m_fGamaF, m_fC, m_fFai, m_fTiaoZheng);
  w.Line("%f,%d,%f,%f\n", m_fFaiYouXiao, m_nK0, m_fK0, m_fFrb);
  return 1;
}

int CDTQ_TuCeng::LoadData(Reader& r) {
  int v = 0;
  r.Scan("%f,%f,%f,%f,%f,%f,%d", &m_fHou, &m_fGama, &m_fGamaF, &m_fC, &m_fFai, &m_fTiaoZheng, &v);
  if (v == 1) {
    r.Scan("%f,%d,%f,%f", &m_fFaiYouXiao, &m_nK0, &m_fK0, &m_fFrb);
    m_nK0 = Clamp(m_nK0, 0, 2);
  } else {
    // Older layers have no effective angle, so the ordinary friction angle stands in for it; the
    // K0 fields keep what they held.
    m_fFaiYouXiao = m_fFai;
  }
  return 1;
}

// ---------------------------------------------------------------- added forces

CDTQ_WaiLi::CDTQ_WaiLi() {
  for (int k = 0; k < kZuHe; ++k) {
    m_strName[k] = "附加集中力";
    m_fFenXiang[k] = 1.0f;
    m_bCanYu[k] = 1;
    for (float& f : m_fXiShu5[k]) f = 1.0f;
    m_fXiShuA[k] = 1.0f;
    m_fXiShuB[k] = 1.0f;
  }
}

int CDTQ_WaiLi::SaveData(Writer& w) const {
  // Factors A and B of combination 0 travel on this first line, while those of the later
  // combinations end their own lines. The loader depends on this uneven layout.
  w.Line("%f,%f,%f,%f,1,%d,%f,%f\n", m_fX, m_fY, m_fP, m_fJiao, m_bBeiDong, m_fXiShuA[0], m_fXiShuB[0]);
  const float* s = m_fXiShu5[0];
  w.Line("%d,%s,%f,%d,%f,%f,%f,%f,%f,1\n", m_nZuHeZhi[0], m_strName[0].GetString(), m_fFenXiang[0], m_bCanYu[0], s[0],
         s[1], s[2], s[3], s[4]);
  for (int k = 1; k < kZuHe; ++k) {
    s = m_fXiShu5[k];
    w.Line("%d,%s,%f,%d,%f,%f,%f,%f,%f,%f,%f\n", m_nZuHeZhi[k], m_strName[k].GetString(), m_fFenXiang[k], m_bCanYu[k],
           s[0], s[1], s[2], s[3], s[4], m_fXiShuA[k], m_fXiShuB[k]);
  }
  return 1;
}

namespace {
// A text field of the current line: everything up to the next comma.
void TakeText(const char* buf, CString& out) { out = buf; }
}  // namespace

int CDTQ_WaiLi::LoadData(Reader& r) {
  int w1 = 0;
  r.Scan("%f,%f,%f,%f,%d,%d,%f,%f", &m_fX, &m_fY, &m_fP, &m_fJiao, &w1, &m_bBeiDong, &m_fXiShuA[0], &m_fXiShuB[0]);
  // Without the flag the record is this single line, and reading on would consume lines of
  // whatever follows it.
  if (w1 != 1) return 1;
  std::string buf(r.Line().size() + 1, '\0');
  int w2 = 0;
  float* s = m_fXiShu5[0];
  r.Next();
  // A text field cannot be longer than its line, so line length plus one always has room for the
  // name and its terminator. The size must be taken after Next, when the new line is the current
  // one.
  buf.assign(r.Line().size() + 1, '\0');
  if (r.ScanCurrent("%d,%s,%f,%d,%f,%f,%f,%f,%f,%d", &m_nZuHeZhi[0], buf.data(), &m_fFenXiang[0], &m_bCanYu[0], &s[0],
                    &s[1], &s[2], &s[3], &s[4], &w2) >= 2)
    TakeText(buf.c_str(), m_strName[0]);
  // The second flag says that lines for the other combinations follow; without it they keep their
  // held values.
  if (w2 != 1) return 1;
  for (int k = 1; k < kZuHe; ++k) {
    s = m_fXiShu5[k];
    r.Next();
    buf.assign(r.Line().size() + 1, '\0');
    // A result of at least 2 means the name field was reached; otherwise the name already held is
    // kept.
    if (r.ScanCurrent("%d,%s,%f,%d,%f,%f,%f,%f,%f,%f,%f", &m_nZuHeZhi[k], buf.data(), &m_fFenXiang[k], &m_bCanYu[k],
                      &s[0], &s[1], &s[2], &s[3], &s[4], &m_fXiShuA[k], &m_fXiShuB[k]) >= 2)
      TakeText(buf.c_str(), m_strName[k]);
  }
  return 1;
}

CDTQ_WaiLi_FenBu::CDTQ_WaiLi_FenBu() {
  for (int k = 0; k < kZuHe; ++k) {
    m_strName[k] = "附加分布力";
    m_fFenXiang[k] = 1.0f;
    m_bCanYu[k] = 1;
    for (float& f : m_fXiShu5[k]) f = 1.0f;
  }
}

// Unlike the concentrated force, this record has no version flag: one geometry line is followed by
// a line for each of the kZuHe combinations, all in the same form.
int CDTQ_WaiLi_FenBu::SaveData(Writer& w) const {
  w.Line("%f,%f,%f,%f,%f,%f,%f\n", m_fX1, m_fY1, m_fQ1, m_fX2, m_fY2, m_fQ2, m_fJiao);
  for (int k = 0; k < kZuHe; ++k) {
    const float* s = m_fXiShu5[k];
    w.Line("%d,%s,%f,%d,%f,%f,%f,%f,%f\n", m_nZuHeZhi[k], m_strName[k].GetString(), m_fFenXiang[k], m_bCanYu[k], s[0],
           s[1], s[2], s[3], s[4]);
  }
  return 1;
}

int CDTQ_WaiLi_FenBu::LoadData(Reader& r) {
  r.Scan("%f,%f,%f,%f,%f,%f,%f", &m_fX1, &m_fY1, &m_fQ1, &m_fX2, &m_fY2, &m_fQ2, &m_fJiao);
  std::string buf;
  for (int k = 0; k < kZuHe; ++k) {
    float* s = m_fXiShu5[k];
    r.Next();
    // Resized and zeroed for each line, so nothing of the previous name can remain behind a
    // shorter one.
    buf.assign(r.Line().size() + 1, '\0');
    if (r.ScanCurrent("%d,%s,%f,%d,%f,%f,%f,%f,%f", &m_nZuHeZhi[k], buf.data(), &m_fFenXiang[k], &m_bCanYu[k], &s[0],
                      &s[1], &s[2], &s[3], &s[4]) >= 2)
      TakeText(buf.c_str(), m_strName[k]);
  }
  return 1;
}

// ---------------------------------------------------------------- foundations

int CDTQJc_HNTDiBan::GetJiaoDian(float L, float* x, float* y, float n) const {
  const float w = m_fXuanTiaoChang, hr = m_fGenBuGao, he = m_fDuanTouGao;
  if (std::fabs(n) < 0.00001f) {
    const float px[5] = {0, L, L, -w, -w};
    const float py[5] = {0, 0, -hr, -hr, -(hr - he)};
    for (int i = 0; i < 5; ++i) x[i] = px[i], y[i] = py[i];
    return 5;
  }
  // On a tilted base n is the fall per unit of x, so positive n lowers the right end. L is
  // measured horizontally, but the overhang runs along the slope and both heights stand square to
  // it.
  const float t = std::atan(n);
  x[0] = 0, y[0] = 0;
  x[1] = L, y[1] = -n * L;
  x[2] = x[1] - std::sin(t) * hr, y[2] = y[1] - std::cos(t) * hr;
  x[3] = x[2] - L - std::cos(t) * w, y[3] = y[2] + n * L + std::sin(t) * w;
  x[4] = x[3] + std::sin(t) * he, y[4] = y[3] + std::cos(t) * he;
  return 5;
}

// Places the outline under a base given by its two ends. From (0,5) to (4,4.2) n is 0.2, and the
// points are then moved by (x1, y1). A base of almost no width counts as level, which avoids
// dividing by zero.
int CDTQJc_HNTDiBan::GetJiaoDian(float x1, float y1, float x2, float y2, float* x, float* y) const {
  const float L = x2 - x1;
  const float n = std::fabs(L) > 1e-6f ? (y1 - y2) / L : 0;
  const int k = GetJiaoDian(L, x, y, n);
  for (int i = 0; i < k; ++i) x[i] += x1, y[i] += y1;
  return k;
}

int CDTQJc_HNTDiBan::GetJiHeCanShu(float L, float& area, float& xc, float& yc, float n) const {
  float x[20], y[20];
  const int k = GetJiaoDian(L, x, y, n);
  AreaCentroid(k, x, y, area, xc, yc);
  return 1;
}

int CDTQJc_HNTDiBan::SaveData(Writer& w) const {
  w.Line("%.5f,%.5f,%.5f,%.5f,%.5f,%.5f,%.5f,%.5f,%.5f,%.5f,%.1f\n", m_fXuanTiaoChang, m_fGenBuGao, m_fDuanTouGao,
         m_fSunTouKuan, m_fSunTouGao, m_fGama, m_fFy, m_fZhuLaYingLi, m_fJianYingLi, m_fBaoLiu, m_fAs);
  return 1;
}

int CDTQJc_HNTDiBan::LoadData(Reader& r) {
  r.Scan("%.5f,%.5f,%.5f,%.5f,%.5f,%.5f,%.5f,%.5f,%.5f,%.5f,%.1f", &m_fXuanTiaoChang, &m_fGenBuGao, &m_fDuanTouGao,
         &m_fSunTouKuan, &m_fSunTouGao, &m_fGama, &m_fFy, &m_fZhuLaYingLi, &m_fJianYingLi, &m_fBaoLiu, &m_fAs);
  return 1;
}

CDTQJc_TaiJie::CDTQJc_TaiJie() {
  for (int i = 0; i < kMax; ++i) {
    m_fH[i] = 1.6f;
    m_fB[i] = 1.5f;
    m_fMaoGanJiao[i] = 10;
    m_fMaoGanJuJiDing[i] = 2.0f * i + 0.5f;
    m_fJiNeiChang[i] = 1.5f;
    m_fMaoGuChang[i] = 5;
    m_fShuiPingJianJu[i] = 3;
  }
}

// Overwrites the width of the last step, so a value entered for it does not survive. With L = 2,
// edges 0.3 and 0.2, chest slope 0.1, two steps 1.6 high and the first 1.5 wide, the last becomes
// 2.5 + 0.32 - 1.5 = 1.32.
int CDTQJc_TaiJie::Set_TaiJie_BH(float L) {
  // At least one step is assumed even for a count of 0, because N - 1 is used as an index.
  const int N = Clamp(m_nJieShu, 1, kMax);
  float sumH = 0, sumB = 0;
  for (int i = 0; i < N; ++i) sumH += m_fH[i];
  for (int i = 0; i < N - 1; ++i) sumB += m_fB[i];
  // The last step closes the steps on the chest slope.
  m_fB[N - 1] = (L + m_fJinBian + m_fZhongBian) + m_fJiXiongPoDu * sumH - sumB;
  return 1;
}

// Walks clockwise: along the top, then down and left for each step, then up the chest slope. It
// yields 2N + 3 points, 7 for two steps, and the caller's arrays must have room for them.
int CDTQJc_TaiJie::GetJiaoDian(float L, float* x, float* y) {
  // The last width has to be current before the walk, or the outline would not close.
  Set_TaiJie_BH(L);
  const int N = Clamp(m_nJieShu, 1, kMax);
  int k = 0;
  x[k] = 0, y[k++] = 0;
  x[k] = L + m_fZhongBian, y[k++] = 0;
  float sumH = 0;
  for (int i = 0; i < N; ++i) {
    x[k] = x[k - 1], y[k] = y[k - 1] - m_fH[i], ++k;
    x[k] = x[k - 1] - m_fB[i], y[k] = y[k - 1], ++k;
    sumH += m_fH[i];
  }
  // Since the last width contains the slope's share, this point always lands at x = -m_fJinBian on
  // the top line, whatever the step sizes.
  x[k] = x[k - 1] + m_fJiXiongPoDu * sumH, y[k++] = 0;
  return k;
}

int CDTQJc_TaiJie::GetJiaoDian(float x1, float y1, float x2, float, float* x, float* y) {
  const int k = GetJiaoDian(x2 - x1, x, y);
  for (int i = 0; i < k; ++i) x[i] += x1, y[i] += y1;
  return k;
}

int CDTQJc_TaiJie::GetJiHeCanShu(float L, float& area, float& xc, float& yc) {
  // Room for the 2 * kMax + 3 points of a full set of steps.
  float x[2 * kMax + 4], y[2 * kMax + 4];
  const int k = GetJiaoDian(L, x, y);
  AreaCentroid(k, x, y, area, xc, yc);
  return 1;
}

// Finds the step that holds anchor k by adding up heights until they pass the anchor's depth below
// the top. The result is the step number counted from 1; 0 means a bad index or a depth below the
// last step, and x and y are then left untouched.
int CDTQJc_TaiJie::GetMaoGanXY(float L, int k, float& x, float& y) {
  Set_TaiJie_BH(L);
  if (k < 0 || k >= kMax) return 0;
  const int N = Clamp(m_nJieShu, 1, kMax);
  const float d = m_fMaoGanJuJiDing[k];
  float sumH = 0, sumB = 0;
  for (int i = 0; i < N; ++i) {
    sumH += m_fH[i];
    // With steps 1.6 high, a depth of 2.5 passes 1.6 but not 3.2 and gives step 2. A depth exactly
    // on a step's bottom belongs to the next step.
    if (sumH > d) {
      x = L - sumB;
      y = -d;
      return i + 1;
    }
    sumB += m_fB[i];
  }
  return 0;
}

int CDTQJc_TaiJie::SaveData(Writer& w) const {
  w.Line("%d,%d,%.5f,%.5f,%.5f,%.5f,%.5f,%.5f,%.5f,%.5f,%.5f,%.5f,%.5f\n", m_nJieShu, m_nMaoGanNum, m_fGama,
         m_fJiXiongPoDu, m_fJinBian, m_fGangJinZhiJing, m_fMaoKongZhiJing, m_fFy, m_fC_ShaJiangYanShi,
         m_fC_GangJinShaJiang, m_fD1, m_fD2, m_fZhongBian);
  const int ns = Clamp(m_nJieShu, 0, kMax), na = Clamp(m_nMaoGanNum, 0, kMax);
  for (int i = 0; i < ns; ++i) w.Line("%.5f,%.5f\n", m_fH[i], m_fB[i]);
  for (int i = 0; i < na; ++i)
    w.Line("%.5f,%.5f,%.5f,%.5f,%.5f\n", m_fMaoGanJiao[i], m_fMaoGanJuJiDing[i], m_fJiNeiChang[i], m_fMaoGuChang[i],
           m_fShuiPingJianJu[i]);
  return 1;
}

int CDTQJc_TaiJie::LoadData(Reader& r) {
  // The raw counts are kept apart from the limited ones, since their difference is the number of
  // lines to pass over.
  int ns = m_nJieShu, na = m_nMaoGanNum;
  r.Scan("%d,%d,%.5f,%.5f,%.5f,%.5f,%.5f,%.5f,%.5f,%.5f,%.5f,%.5f,%.5f", &ns, &na, &m_fGama, &m_fJiXiongPoDu,
         &m_fJinBian, &m_fGangJinZhiJing, &m_fMaoKongZhiJing, &m_fFy, &m_fC_ShaJiangYanShi, &m_fC_GangJinShaJiang,
         &m_fD1, &m_fD2, &m_fZhongBian);
  m_nJieShu = Clamp(ns, 0, kMaxStored);
  m_nMaoGanNum = Clamp(na, 0, kMaxStored);
  // Each line of a surplus step or anchor is passed over, so the file stays in step.
  for (int i = 0; i < m_nJieShu; ++i) r.Scan("%.5f,%.5f", &m_fH[i], &m_fB[i]);
  // Must come before the anchors are read, as their lines follow the last step line.
  if (ns > kMaxStored) r.Skip(ns - kMaxStored);
  for (int i = 0; i < m_nMaoGanNum; ++i)
    r.Scan("%.5f,%.5f,%.5f,%.5f,%.5f", &m_fMaoGanJiao[i], &m_fMaoGanJuJiDing[i], &m_fJiNeiChang[i], &m_fMaoGuChang[i],
           &m_fShuiPingJianJu[i]);
  if (na > kMaxStored) r.Skip(na - kMaxStored);
  return 1;
}

// Outline of the replaced soil, widened by C at each side and then spreading downward at the angle
// m_fFai, given in degrees.
int CDTQJc_HuanTianTu::GetJiaoDian(float x1, float y1, float x2, float y2, float* x, float* y) const {
  const float t = std::tan(m_fFai * kPi / 180);
  const float C = m_fC, H = m_fH;
  x[0] = x1 - C, y[0] = y1;
  x[1] = x1, y[1] = y1;
  x[2] = x2, y[2] = y2;
  x[3] = x2 + C, y[3] = y2;
  x[4] = x2 + C + t * H, y[4] = y2 - H;
  // The bottom is level at H below the right end, so the left side spreads over its own depth.
  // With y1 = 1, y2 = 0 and H = 2 that is 3 on the left against 2 on the right.
  x[5] = x1 - C - t * (y1 - (y2 - H)), y[5] = y2 - H;
  return 6;
}

int CDTQJc_HuanTianTu::SaveData(Writer& w) const {
  w.Line("%.5f,%.5f,%.5f,%.5f,%.5f,%.5f,%.5f,%.5f\n", m_fC, m_fHuiTu, m_fH, m_fFai, m_fGama, m_fKuoSanJiao,
         m_fChengZaiLi, m_fMoCaXiShu);
  return 1;
}

int CDTQJc_HuanTianTu::LoadData(Reader& r) {
  r.Scan("%.5f,%.5f,%.5f,%.5f,%.5f,%.5f,%.5f,%.5f", &m_fC, &m_fHuiTu, &m_fH, &m_fFai, &m_fGama, &m_fKuoSanJiao,
         &m_fChengZaiLi, &m_fMoCaXiShu);
  return 1;
}

CDTQJc_MaoZhuang::CDTQJc_MaoZhuang() {
  // Rows start half a unit from the edge and lie one unit apart: 0.5, 1.5, 2.5.
  for (int i = 0; i < kMax; ++i) m_fJuBianYuan[i] = i + 0.5f;
}

// A rectangle reaching m_fJinBian beyond the left end only. The fifth point lies on the top line,
// so closing back to the first adds no area.
int CDTQJc_MaoZhuang::GetJiaoDian(float L, float* x, float* y) const {
  const float a = m_fJinBian, h = m_fGao;
  const float px[5] = {0, L, L, -a, -a};
  const float py[5] = {0, 0, -h, -h, 0};
  for (int i = 0; i < 5; ++i) x[i] = px[i], y[i] = py[i];
  return 5;
}

int CDTQJc_MaoZhuang::GetJiaoDian(float x1, float y1, float x2, float, float* x, float* y) const {
  const int k = GetJiaoDian(x2 - x1, x, y);
  for (int i = 0; i < k; ++i) x[i] += x1, y[i] += y1;
  return k;
}

int CDTQJc_MaoZhuang::GetJiHeCanShu(float L, float& area, float& xc, float& yc) const {
  float x[8], y[8];
  const int k = GetJiaoDian(L, x, y);
  AreaCentroid(k, x, y, area, xc, yc);
  return 1;
}

int CDTQJc_MaoZhuang::SaveData(Writer& w) const {
  w.Line("%d,%.5f,%.5f,%.5f,%.5f,%.5f,%.5f,%.5f,%.5f,%.5f,%.5f,%d\n", m_nPaiShu, m_fJinBian, m_fGao, m_fMaoRuJiChu,
         m_fYouXiaoShenDu, m_fGangJinZhiJing, m_fMaoKongZhiJing, m_fRongXuLa, m_fRongXuJian_KongBi, m_fRongXuJian,
         m_fGama, 1);
  // The last 1 of the line above announces this spacing line, which stands between the header and
  // the row distances.
  w.Line("%f\n", m_fZongXiangJianJu);
  const int n = Clamp(m_nPaiShu, 0, kMax);
  for (int i = 0; i < n; ++i) w.Line("%.5f\n", m_fJuBianYuan[i]);
  return 1;
}

int CDTQJc_MaoZhuang::LoadData(Reader& r) {
  int n = m_nPaiShu, flag = 0;
  r.Scan("%d,%.5f,%.5f,%.5f,%.5f,%.5f,%.5f,%.5f,%.5f,%.5f,%.5f,%d", &n, &m_fJinBian, &m_fGao, &m_fMaoRuJiChu,
         &m_fYouXiaoShenDu, &m_fGangJinZhiJing, &m_fMaoKongZhiJing, &m_fRongXuLa, &m_fRongXuJian_KongBi, &m_fRongXuJian,
         &m_fGama, &flag);
  // Older records go straight on to the row distances; reading a spacing there would take the
  // first of them.
  if (flag == 1) r.Scan("%f", &m_fZongXiangJianJu);
  m_nPaiShu = Clamp(n, 0, kMax);
  for (int i = 0; i < m_nPaiShu; ++i) r.Scan("%.5f", &m_fJuBianYuan[i]);
  if (n > kMax) r.Skip(n - kMax);
  return 1;
}

// ---------------------------------------------------------------- load combinations

CDTQ_HeZaiZuHe::CDTQ_HeZaiZuHe() {
  for (int i = 0; i < kItems; ++i) {
    m_aLeiXing[i] = "永久荷载";
    m_strHeZaiName[i] = "主动土压力Ea";
    m_bCanYu[i] = 0;
    m_fFenXiang[i] = 1.2f;
    m_aXiShu1[i] = 1.0f;
    m_aXiShu2[i] = 1.0f;
    m_aXiShu3[i] = 0.95f;
    m_aBiaoZhi[i] = 0;
    m_aXiShu4[i] = 1.0f;
  }
}

int CDTQ_HeZaiZuHe::SaveData(Writer& w) const {
  // The limited count is the one written, so the header always agrees with the item lines after
  // it.
  const int n = Clamp(m_nHeZaiNum, 0, kItems);
  w.Line("%s,%f,%d,%d,%d,%f,%f,%f,%f,%d,1\n", m_strZuHeMing.GetString(), m_fZuHeXiShu, m_bJiSuan, n, m_nBaoLiu,
         m_fXiShuA, m_fXiShuB, m_fXiShuC, m_fXiShuD, m_nBiaoZhi);
  for (int i = 0; i < n; ++i)
    w.Line("%s,%s,%d,%f,%f,%f,%f,%d,%f\n", m_aLeiXing[i].GetString(), m_strHeZaiName[i].GetString(), m_bCanYu[i],
           m_fFenXiang[i], m_aXiShu1[i], m_aXiShu2[i], m_aXiShu3[i], m_aBiaoZhi[i], m_aXiShu4[i]);
  return 1;
}

int CDTQ_HeZaiZuHe::LoadData(Reader& r) {
  r.Next();
  std::string name(r.Line().size() + 1, '\0');
  int n = m_nHeZaiNum, ignored = 0;
  // The header has text first, so a result of 1 is already enough to take the name.
  if (r.ScanCurrent("%s,%f,%d,%d,%d,%f,%f,%f,%f,%d,%d", name.data(), &m_fZuHeXiShu, &m_bJiSuan, &n, &m_nBaoLiu,
                    &m_fXiShuA, &m_fXiShuB, &m_fXiShuC, &m_fXiShuD, &m_nBiaoZhi, &ignored) >= 1)
    m_strZuHeMing = name.c_str();
  // A negative count reads as no items.
  if (n < 0) n = 0;
  const int kept = n > kItems ? kItems : n;
  std::string kind, item;
  for (int i = 0; i < kept; ++i) {
    r.Next();
    kind.assign(r.Line().size() + 1, '\0');
    item.assign(r.Line().size() + 1, '\0');
    const int got = r.ScanCurrent("%s,%s,%d,%f,%f,%f,%f,%d,%f", kind.data(), item.data(), &m_bCanYu[i], &m_fFenXiang[i],
                                  &m_aXiShu1[i], &m_aXiShu2[i], &m_aXiShu3[i], &m_aBiaoZhi[i], &m_aXiShu4[i]);
    if (got >= 1) m_aLeiXing[i] = kind.c_str();
    if (got >= 2) m_strHeZaiName[i] = item.c_str();
  }
  // Items beyond the record's capacity are passed over; the calculations use at most 11.
  if (n > kItems) r.Skip(n - kItems);
  // Items between kItemsUsed and kItems are read into the arrays but not counted, so a later save
  // leaves them out.
  m_nHeZaiNum = n > kItemsUsed ? kItemsUsed : n;
  return 1;
}

// Passes over n whole combinations without storing them. Each is a header plus as many lines as
// its item count says, so a header with 4 items moves the reader on by 5 lines.
void CDTQ_HeZaiZuHe::SkipSurplus(Reader& r, long long n) {
  if (!r.Holds(n)) return;
  // LoadData falls back on the held count when a header gives none; for a new record that is this
  // number, built once and reused here.
  static const int kDefaultItems = CDTQ_HeZaiZuHe().m_nHeZaiNum;
  for (long long i = 0; i < n && !r.Damaged(); ++i) {
    if (!r.Next()) {
      r.MarkDamaged();
      return;
    }
    // Read as LoadData reads a header, so that the file keeps the same step.
    std::string name(r.Line().size() + 1, '\0');
    int items = kDefaultItems, i1 = 0, i2 = 0, i3 = 0;
    float f[5];
    // Only the item count matters; the other targets merely take up their fields, which is why i3
    // can serve twice.
    r.ScanCurrent("%s,%f,%d,%d,%d,%f,%f,%f,%f,%d,%d", name.data(), &f[0], &i1, &items, &i2, &f[1], &f[2], &f[3], &f[4],
                  &i3, &i3);
    r.Skip(items > 0 ? items : 0);
  }
}

// ---------------------------------------------------------------- safety-factor options

CDTQ_Option G_DTQ_Option;

// Starting values for all 22 factors, in the order the option file stores them: ten on the first
// line, then six and six.
CDTQ_Option::CDTQ_Option() {
  static const float kDefaults[kNum] = {1.3f, 1.5f, 0.25f, 0.3f, 1.1f, 1.2f, 0.4f, 1.5f, 1.0f, 1.0f, 1.0f,
                                        2.0f, 1.25f, 2.0f,  1.2f, 1.1f, 1.2f, 1.0f, 1.2f, 1.2f, 1.2f, 1.0f};
  for (int i = 0; i < kNum; ++i) m_fValue[i] = kDefaults[i];
}

namespace {
constexpr const char* kOptionFile = "Holdfast.cfg";
// The program folder is read-only once installed: what the user sets is kept in
// the user's data folder, and the program's copy only supplies the first values.
CString UserOptionPath() { return paths::UserDataFolder("Murus") + kOptionFile; }
// The user's copy wins as soon as it exists, even if it later proves damaged; the program's copy
// is found without regard to letter case.
CString OptionPath() {
  CString user = UserOptionPath();
  return paths::FileExists(user) ? user : paths::FindNoCase(G_strExePath, kOptionFile);
}
}  // namespace

int CDTQ_Option::LoadData() {
  CString path = OptionPath();
  if (path.GetLength() > 499) return 0;
  FILE* fp = open_file_no_comment(path, "rt");
  if (!fp) return 0;
  char first[290] = {};
  // The first line must contain the header text; otherwise nothing more is read and the result is
  // 0.
  const bool headerOk = std::fgets(first, sizeof first, fp) && std::strstr(first, kHeader);
  int ok = 0;
  if (headerOk) {
    // Values are read into a copy that replaces this object only when the whole file was readable,
    // so a damaged file cannot leave half of its numbers behind.
    CDTQ_Option read(*this);
    Reader r(fp);
    float* v = read.m_fValue;
    r.Scan("%f,%f,%f,%f,%f,%f,%f,%f,%f,%f", &v[0], &v[1], &v[2], &v[3], &v[4], &v[5], &v[6], &v[7], &v[8], &v[9]);
    r.Scan("%f,%f,%f,%f,%f,%f", &v[10], &v[11], &v[12], &v[13], &v[14], &v[15]);
    r.Scan("%f,%f,%f,%f,%f,%f", &v[16], &v[17], &v[18], &v[19], &v[20], &v[21]);
    // A number that is there but unreadable makes the file damaged; short lines keep the values held.
    if (!r.Damaged()) {
      *this = read;
      ok = 1;
    } else {
      // The header was taken before the reader started counting, hence one more to give the line
      // within the file.
      murus::ReportDamagedFile(path, r.DamagedLine() + 1);
    }
  }
  std::fclose(fp);
  // Every close in these two methods lowers the shared count of open files, on the failing paths
  // too.
  --JS_OpenFileNum;
  return ok;
}

int CDTQ_Option::SaveData() const {
  CString path = UserOptionPath();
  // An error here is not examined, because a missing folder shows itself when the file cannot be
  // opened.
  std::error_code ec;
  std::filesystem::create_directories(paths::UserDataFolder("Murus").str(), ec);
  // A file that cannot be created is told to the host by the result alone.
  FILE* fp = open_file_no_comment(path, "wt");
  if (!fp) return 0;
  Writer w(fp);
  const float* v = m_fValue;
  w.Line("%s\n", kHeader);
  w.Line("%f,%f,%f,%f,%f,%f,%f,%f,%f,%f\n", v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7], v[8], v[9]);
  w.Line("%f,%f,%f,%f,%f,%f\n", v[10], v[11], v[12], v[13], v[14], v[15]);
  w.Line("%f,%f,%f,%f,%f,%f\n", v[16], v[17], v[18], v[19], v[20], v[21]);
  // Buffered text may reach the disk only on closing, so a failed close counts as a failed save
  // just like a failed write.
  const bool closed = std::fclose(fp) == 0;
  --JS_OpenFileNum;
  if (w.Failed() || !closed) {
    murus::ReportWriteFailure(path);
    return 0;
  }
  return 1;
}

// Carries only the first ten factors, as a single line inside a larger stream; the other twelve
// stay as they are. It writes straight into this object, without the copy used for the option
// file.
int CDTQ_Option::LoadData(Reader& r) {
  float* v = m_fValue;
  r.Scan("%f,%f,%f,%f,%f,%f,%f,%f,%f,%f", &v[0], &v[1], &v[2], &v[3], &v[4], &v[5], &v[6], &v[7], &v[8], &v[9]);
  return 1;
}

int CDTQ_Option::SaveData(Writer& w) const {
  const float* v = m_fValue;
  w.Line("%f,%f,%f,%f,%f,%f,%f,%f,%f,%f\n", v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7], v[8], v[9]);
  return 1;
}

// Wraps a file the caller has opened and still has to close; a null pointer gives 0.
int CDTQ_Option::LoadData(FILE* fp) {
  if (!fp) return 0;
  Reader r(fp);
  return LoadData(r);
}

int CDTQ_Option::SaveData(FILE* fp) const {
  if (!fp) return 0;
  Writer w(fp);
  return SaveData(w);
}
