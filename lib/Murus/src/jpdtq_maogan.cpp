// The anchored building-slope walls: the anchor design, the records, the
// wall's file block, its checks and the queries of the calculation.
#include "murus/jpdtq_maogan.h"
#include "murus/jpdtq_gegou.h"

#include <algorithm>
#include <cmath>

#include "codebook/material.h"
#include "drawkit3d/exactprint.h"
#include "drawkit3d/geometry.h"
#include "drawkit3d/globals.h"
#include "drawkit3d/messages.h"
#include "drawkit3d/rtf.h"
#include "drawkit3d/textfile.h"
#include "murus/slipcal.h"
#include "murus/wallio.h"

using murus::io::Clamp;

namespace {
constexpr float kPi = 3.1415927f;
constexpr float kRad = kPi / 180;
constexpr float kEps = 0.00001f;
constexpr int kLine = 290;

bool Next(FILE* fp, char* buf) { return fgets_skip_comment(buf, kLine, fp) != nullptr; }
// Rounds a length up to the next half metre: 6.2 becomes 6.5, while 6.5 stays.
float UpToHalf(float x) { return std::ceil(2 * x) / 2; }
void Say(const CString& text) { tell_error1(17, "%s", text.GetString()); }
}  // namespace

// ---------------------------------------------------------------- design parameters and rows

int CJP_MaoGanCS::Set_XiShu() {
  // Brings two ways of design to one set of factors, so that the steps below need not know which
  // applies. With XiShuFa() equal to 1 the safety factors m_fK_GanTi and m_fK_MaoGu carry
  // everything, and the load factor and the partial coefficients become 1. Note that this
  // overwrites the members m_fXi1 to m_fXi3 and m_fGamaQ.
  if (XiShuFa() == 1) {
    m_fXiShu_HeZai = 1.0f;
    m_fXiShu_GanTi = m_fK_GanTi;
    m_fXiShu_MaoGu = m_fK_MaoGu;
    m_fXiShu_GangJiang = m_fK_MaoGu;
    m_fXi1 = m_fXi2 = m_fXi3 = m_fGamaQ = 1.0f;
    return 1;
  }
  m_fXiShu_HeZai = m_fGamaQ;
  // A coefficient of practically zero leaves the previous factor standing instead of dividing by
  // it. With m_fGama0 = 1.1 and m_fXi2 = 0.69 the factor is about 1.59.
  if (m_fXi2 > kEps) m_fXiShu_GanTi = m_fGama0 / m_fXi2;
  if (m_fXi1 > kEps) m_fXiShu_MaoGu = 1 / m_fXi1;
  if (m_fXi3 > kEps) m_fXiShu_GangJiang = m_fGama0 / m_fXi3;
  return 1;
}

int CJP_MaoGanCS::SaveData(FILE* fp) const {
  if (!fp) return 0;
  // The 1 at the end is the version that LoadData tests before it accepts m_fFptk. The 1 ending
  // the third line announces the line with the two safety factors.
  fprintf_exact(fp, "%.2f,%.2f,%.2f,%.2f,%.2f,%.2f,%.3f,%d,%d,1\n", m_fGama0, m_fXi1, m_fXi2, m_fXi3, m_fGamaQ,
               m_fValue6, m_fEc, m_bYanZhi, m_nGangJinDengJi);
  fprintf_exact(fp, "%.2f,%.2f,%.2f,%.2f,%d,%.2f,%.2f,%.2f,%.2f\n", m_fFy, m_fFpy, m_fMaoGuLMin, m_fZiYouLMin,
               m_nMaoSuoType, m_fEs, m_fEp, m_fChaoGuoL, m_fFptk);
  fprintf_exact(fp, "%.3f,%.2f,%d\n", m_fT, m_fPoLieJiao, 1);
  fprintf_exact(fp, "%.3f,%.2f\n", m_fK_GanTi, m_fK_MaoGu);
  return 1;
}

int CJP_MaoGanCS::LoadData(FILE* fp) {
  if (!fp) return 0;
  char buf[kLine];
  int version = 0, flag = 0;
  if (!Next(fp, buf)) return 0;
  vsscanf(buf, "%f,%f,%f,%f,%f,%f,%f,%d,%d,%d", &m_fGama0, &m_fXi1, &m_fXi2, &m_fXi3, &m_fGamaQ, &m_fValue6, &m_fEc,
          &m_bYanZhi, &m_nGangJinDengJi, &version);
  // A grade of 0 in the file is read as grade 2.
  if (m_nGangJinDengJi == 0) m_nGangJinDengJi = 2;
  if (!Next(fp, buf)) return 0;
  vsscanf(buf, "%f,%f,%f,%f,%d,%f,%f,%f,%f", &m_fFy, &m_fFpy, &m_fMaoGuLMin, &m_fZiYouLMin, &m_nMaoSuoType, &m_fEs,
          &m_fEp, &m_fChaoGuoL, &m_fFptk);
  // A file of version 0 gives no m_fFptk of its own, so the value of m_fFpy takes its place.
  if (version < 1) m_fFptk = m_fFpy;
  if (!Next(fp, buf)) return 0;
  vsscanf(buf, "%f,%f,%d", &m_fT, &m_fPoLieJiao, &flag);
  // The safety factors are read when the flag says their line follows; otherwise the members keep
  // their values and no line is consumed.
  if (flag == 1) {
    if (!Next(fp, buf)) return 0;
    vsscanf(buf, "%f,%f", &m_fK_GanTi, &m_fK_MaoGu);
  }
  return 1;
}

int CJP_MaoGanItem::SaveData(FILE* fp) const {
  if (!fp) return 0;
  fprintf_exact(fp, "%f,%f,%f,%f,%f,%f,%d,%d,%f,%f,%f,%f\n", m_fJianJu, m_fShuiPingJianJu, m_fGangDu, m_fJiaoDu,
               m_fBiaoGao, m_fYuJiaLi, m_nType, m_nZhiJing, m_fFb, m_fChaoWa, m_fZiYouL, m_fMaoGuL);
  return 1;
}

int CJP_MaoGanItem::LoadData(FILE* fp) {
  char buf[kLine];
  if (!fp || !Next(fp, buf)) return 0;
  vsscanf(buf, "%f,%f,%f,%f,%f,%f,%d,%d,%f,%f,%f,%f", &m_fJianJu, &m_fShuiPingJianJu, &m_fGangDu, &m_fJiaoDu,
          &m_fBiaoGao, &m_fYuJiaLi, &m_nType, &m_nZhiJing, &m_fFb, &m_fChaoWa, &m_fZiYouL, &m_fMaoGuL);
  return 1;
}

float CJP_MaoGanItem::Get_GJX_ZhiJing(int type, float a) {
  // Gives the smallest listed strand diameter whose area reaches a, by the edition in G_guifan. An
  // area beyond the table returns a value just above the largest size, 13.0, 18.0 or 22.0, by
  // which Cal_XuanJin can tell that one strand is not enough. Under 2010, type 0 and 120 mm² give
  // 15.2, and 300 mm² give 22.0.
  if (G_guifan == 2010) {
    if (type == 1) return a <= 37.7f ? 8.6f : a <= 58.9f ? 10.8f : a <= 84.8f ? 12.9f : 13.0f;
    return a <= 54.8f ? 9.5f : a <= 98.7f ? 12.7f : a <= 140 ? 15.2f : a <= 191 ? 17.8f : a <= 285 ? 21.6f : 22.0f;
  }
  if (type == 1)
    return a <= 19.8f   ? 6.2f
           : a <= 21.2f ? 6.5f
           : a <= 37.7f ? 8.6f
           : a <= 38.6f ? 8.74f
           : a <= 58.9f ? 10.8f
           : a <= 84.8f ? 12.9f
                        : 13.0f;
  return a <= 54.8f   ? 9.5f
         : a <= 74.2f ? 11.1f
         : a <= 98.7f ? 12.7f
         : a <= 140   ? 15.2f
         : a <= 150   ? 15.7f
         : a <= 191   ? 17.8f
                      : 18.0f;
}

float CJP_MaoGanItem::Get_GJX_As(int type, float d) { return CJP_GangJin_T::StrandArea(type, d); }

// ---------------------------------------------------------------- the design

CJP_MaoGanSheJi::CJP_MaoGanSheJi() = default;

// Keeps the pointers and copies nothing: the design reads and writes the wall's own rows. They
// have to outlive it, and n must not exceed the length of the array.
void CJP_MaoGanSheJi::SetData(int n, CJP_MaoGanItem* rows, CJP_MaoGanCS* cs) {
  m_nMaoGanNum = n;
  m_pMaoGan = rows;
  m_pCS = cs;
}

CString CJP_MaoGanSheJi::CheckInput() const {
  // Returns the text of the first fault found, or an empty string if the rows can be calculated.
  // It guards the divisors of the later steps, so SheJi runs it before anything else.
  CString why;
  if (!m_pMaoGan || !m_pCS) return "锚杆设计数据未设置！";
  for (int i = 0; i < m_nMaoGanNum; ++i) {
    const CJP_MaoGanItem& a = m_pMaoGan[i];
    // cos(α − ψ) divides the forces; a row at right angles to the face has no axial share.
    if (!(std::fabs(a.m_fJiaoDu * kRad - m_fQingJiao) < kPi / 2 - 0.001f)) {
      why.Format("第%d道锚杆(索)的入射角不合理！", i + 1);
      return why;
    }
    if (a.m_nZhiJing <= 0 || !(a.m_fFb > 0)) {
      why.Format("第%d道锚杆(索)的锚固体直径和筋浆强度必须大于0！", i + 1);
      return why;
    }
  }
  return why;
}

// Design strength in N/mm² for the bar grade under the edition in G_guifan; a grade not listed
// falls to the default. Strand rows take m_fFpy instead, see Cal_As.
float CJP_MaoGanSheJi::BarStrength() const {
  const int g = m_pCS->m_nGangJinDengJi;
  if (G_guifan == 2010) {
    switch (g) {
      case 1: return 270;
      case 2: case 6: return 300;
      case 5: case 8: return 435;
      default: return 360;
    }
  }
  switch (g) {
    case 1: return 210;
    case 3: case 4: return 360;
    default: return 300;
  }
}

int CJP_MaoGanSheJi::SheJi(int keepAngle) {
  // Runs the whole design, each step using results of the one before: factors, steel area, bars,
  // slip angle, free length, bonded length, stiffness. A fault in the input stops it before any
  // row is changed. If Cal_MaoGuL fails, the remaining steps still run and its 0 is returned at
  // the end.
  const CString why = CheckInput();
  if (!why.IsEmpty()) {
    tell_error1(201, "%s", why.GetString());
    return 0;
  }
  m_pCS->Set_XiShu();
  m_fT = m_pCS->m_fT;
  m_fValue296 = 100.0f;
  float z = 0;
  for (int i = 0; i < m_nMaoGanNum; ++i) {
    z += m_pMaoGan[i].m_fJianJu;
    // m_fBiaoGao is the height of the row above the embedment point. With m_fH1 = 10 and two
    // spacings of 3 m the rows lie at 7 and 4.
    m_pMaoGan[i].m_fBiaoGao = m_fH1 - z;
  }
  Cal_As();
  Cal_XuanJin();
  if (!keepAngle) {
    Cal_PoLJ();
    // A slip plane can't stand steeper than the face itself, so the angle is capped at 90° less
    // the lean. A lean of 36.87° allows at most 53.13°.
    m_pCS->m_fPoLieJiao = std::min(m_pCS->m_fPoLieJiaoJS, 90 - m_fQingJiao / kRad);
  }
  Cal_ZiYouL();
  // Has to come before Cal_MaoGuL, which starts the bonded part at the end of m_fZiYouL. The _JS
  // fields keep the calculated lengths apart from the ones in use.
  for (int i = 0; i < m_nMaoGanNum; ++i) m_pMaoGan[i].m_fZiYouL = m_pMaoGan[i].m_fZiYouL_JS;
  const int result = Cal_MaoGuL();
  for (int i = 0; i < m_nMaoGanNum; ++i) m_pMaoGan[i].m_fMaoGuL = m_pMaoGan[i].m_fMaoGuL_JS;
  Cal_Kt();
  const int g = Get_GangJinJiBie(0);
  for (int i = 0; i < m_nMaoGanNum; ++i) {
    m_pMaoGan[i].m_GangJin.SetDegree(g);
    m_pMaoGan[i].m_GangJin.SetString();
  }
  return result;
}

int CJP_MaoGanSheJi::Cal_As() {
  for (int i = 0; i < m_nMaoGanNum; ++i) {
    CJP_MaoGanItem& a = m_pMaoGan[i];
    // m_fNd acts at right angles to the face, and the anchor carries it along its own axis. A
    // force of 200 kN at 15° with no lean gives 207 kN; with a factor of 2 and a strength of 360
    // N/mm² the area is about 1150 mm². The factor 1000 turns kN into N. Rows that are pushed
    // instead of pulled need no steel.
    float N = a.m_fNd / std::cos(a.m_fJiaoDu * kRad - m_fQingJiao);
    if (N < kEps) N = 0;
    const float f = a.m_nType == 1 ? m_pCS->m_fFpy : BarStrength();
    a.m_fAsReq = f > kEps ? m_pCS->m_fXiShu_GanTi * N / f * 1000 : 0.0f;
  }
  return 1;
}

// Finds the grade number from the strength, for strands from m_fFpy and for bars from m_fFy with
// the limits of the edition. SheJi asks for the bar grade and gives it to every row.
int CJP_MaoGanSheJi::Get_GangJinJiBie(int strand) const {
  if (strand) return (m_pCS->m_fFpy > 1220 && m_pCS->m_fFpy <= 1320) ? 2 : 1;
  const float fy = m_pCS->m_fFy;
  if (G_guifan == 2010) return fy <= 270 ? 1 : fy <= 300 ? 2 : fy <= 360 ? 3 : fy <= 435 ? 4 : 1;
  return fy <= 210 ? 1 : fy <= 300 ? 2 : fy <= 360 ? 3 : 4;
}

int CJP_MaoGanSheJi::Cal_XuanJin() {
  static constexpr float kBars[10] = {16, 18, 20, 22, 25, 28, 32, 36, 40, 50};
  constexpr int kMaxBars = 100;  // a need beyond this is not an anchor row but an input fault
  for (int i = 0; i < m_nMaoGanNum; ++i) {
    CJP_MaoGanItem& a = m_pMaoGan[i];
    // An area that is not finite or is negative counts as zero, so the row gets the smallest size
    // and the loops below come to an end.
    const float A = std::isfinite(a.m_fAsReq) ? std::max(a.m_fAsReq, 0.0f) : 0.0f;
    int n = 1;
    float d = 0;
    if (a.m_nType == 1) {
      const int t = m_pCS->m_nMaoSuoType;
      static constexpr float kSeven[5] = {9.5f, 12.7f, 15.2f, 17.8f, 21.6f};
      static constexpr float kThree[5] = {8.6f, 10.8f, 12.9f, 12.9f, 12.9f};
      const float* S = t == 0 ? kSeven : kThree;
      const float lo = t == 1 ? 8.6f : 9.5f, hi = t == 1 ? 12.9f : 21.6f;
      // Moves a diameter between two listed sizes up to the larger one and leaves a listed size as
      // it is. The repeated 12.9 in kThree just fills the table to the same length as kSeven.
      auto upToListed = [&](float x) {
        for (int k = 0; k < 4; ++k)
          if (S[k] < x && x <= S[k + 1]) x = S[k + 1];
        return x;
      };
      // If one strand is not enough, the returned diameter lies above hi and strands are added
      // until the share of each fits. Under 2010, 500 mm² of type 0 first gives 22.0, which
      // exceeds 21.6; two strands of 250 mm² each give 21.6.
      d = CJP_MaoGanItem::Get_GJX_ZhiJing(t, A);
      if (d <= lo) {
        d = lo;
      } else if (d <= hi) {
        d = upToListed(d);
      } else {
        while (d > hi && n < kMaxBars) d = CJP_MaoGanItem::Get_GJX_ZhiJing(t, A / ++n);
        d = upToListed(d);
      }
      // Under an edition whose largest "1 × 7" strand lies below 21.6 mm one strand would be
      // kept for any area: add strands until they carry it.
      while (n * CJP_MaoGanItem::Get_GJX_As(t, d) < A && n < kMaxBars) {
        d = CJP_MaoGanItem::Get_GJX_ZhiJing(t, A / ++n);
        d = d <= lo ? lo : upToListed(d);
      }
    } else if (a.m_nType == 0) {
      // Grade 1 bars go up to 22 mm, the others up to 50 mm. The 1 mm added to the diameter is a
      // margin on the area. For 1150 mm² the result is 39.3, which becomes one 40 mm bar; in grade
      // 1 the count rises to four bars of 20 mm.
      const float top = kBars[m_pCS->m_nGangJinDengJi == 1 ? 3 : 9];
      d = std::sqrt(4 * A / kPi) + 1;
      while (d > top && n < kMaxBars) {
        ++n;
        // Rounding down after adding 1 still leaves the diameter above the exact root, so n bars
        // carry the area.
        d = std::floor(std::sqrt(4 * A / (kPi * n)) + 1);
      }
      if (d <= 16) {
        d = 16;
      } else {
        // The calculated diameter goes up to the next size in the list; the loop has to stop there
        // because d has changed.
        for (int k = 0; k < 9; ++k)
          if (kBars[k] < d && d <= kBars[k + 1]) {
            d = kBars[k + 1];
            break;
          }
      }
    } else {
      // An unknown type ends the selection. Rows before it already have their bars, and later ones
      // keep what they had.
      return 0;
    }
    a.m_GangJin.m_nType = a.m_nType;
    a.m_GangJin.Set(n, 2, d);
    a.m_GangJin.m_strText = a.m_GangJin.GetString(0);
  }
  return 1;
}

int CJP_MaoGanSheJi::Cal_PoLJ() {
  // The slip angle is 45° plus half the mean friction angle, weighted by thickness over the height
  // m_fH1 and a further m_fT below it. Layers of 3 m at 20° and 5 m at 30° behind an 8 m wall give
  // a mean of 26.25° and an angle of 58.1°. The last layer of each table is stretched to the full
  // depth, and without any thickness the result is 45°.
  float S = 0, counted = 0;
  const int nUp = Clamp(m_TuCeng_Up.m_nNum, 0, CJP_MaoGanTuCeng::kMax);
  for (int i = 0; i < nUp && counted < m_fH1 - kEps; ++i) {
    const float t = i == nUp - 1 ? m_fH1 - counted : std::min(m_TuCeng_Up.m_fHou[i], m_fH1 - counted);
    S += t * m_TuCeng_Up.m_fFai[i];
    counted += t;
  }
  float below = 0;
  if (m_fT > kEps) {
    const int nDown = Clamp(m_TuCeng_Down.m_nNum, 0, CJP_MaoGanTuCeng::kMax);
    for (int i = 0; i < nDown && below < m_fT - kEps; ++i) {
      const float t = i == nDown - 1 ? m_fT - below : std::min(m_TuCeng_Down.m_fHou[i], m_fT - below);
      S += t * m_TuCeng_Down.m_fFai[i];
      below += t;
    }
  }
  const float z = counted + below;
  // The result goes into m_fPoLieJiaoJS alone. SheJi decides whether it replaces the angle in use.
  m_pCS->m_fPoLieJiaoJS = 45 + (z > kEps ? S / z : 0) / 2;
  return 1;
}

float CJP_MaoGanSheJi::Get_ZiYouL(int i, float angle, float w) const {
  // The free length reaches from the face to the slip plane by the law of sines, plus the excess
  // m_fChaoGuoL. A row 7 m above the embedment point at 15°, with a slip angle of 60°, no lean and
  // m_fT = 0, meets the plane after 3.62 m; with an excess of 1.5 m and 0.8 m of column the sum is
  // 5.95 m, rounded up to 6.0, if the minimum is smaller.
  const CJP_MaoGanItem& a = m_pMaoGan[i];
  const float alfa = a.m_fJiaoDu * kRad, th = angle * kRad, psi = m_fQingJiao;
  const float s = std::sin(th + alfa);
  float L = m_pCS->m_fChaoGuoL;
  // If the anchor runs parallel to the slip plane there is no crossing, and the excess and the
  // minimum decide.
  if (s > kEps) L += (a.m_fBiaoGao + m_fT) / std::cos(psi) * std::sin(kPi / 2 - th - psi) / s;
  L = std::max(L, m_pCS->m_fZiYouLMin);
  // The way through the column is added after the minimum has been applied, so the minimum holds
  // for the part behind the column.
  return UpToHalf(w / std::cos(alfa - psi) + L);
}

int CJP_MaoGanSheJi::Cal_ZiYouL() {
  for (int i = 0; i < m_nMaoGanNum; ++i)
    m_pMaoGan[i].m_fZiYouL_JS = Get_ZiYouL(i, m_pCS->m_fPoLieJiao, m_fZhuHou);
  return 1;
}

float CJP_MaoGanSheJi::Get_MaoGuL_GangJin(int i) const {
  // Length over which the bond between bars and grout carries the force, from the surface of all
  // bars together. Without any bond it returns 1e10, which Cal_MaoGuL takes as a failure. For 207
  // kN, one 40 mm bar, m_fFb = 2400 and a factor of 2 it gives 1.37 m.
  const CJP_MaoGanItem& a = m_pMaoGan[i];
  const float N = std::max(a.m_fNd, 0.0f) / std::cos(a.m_fJiaoDu * kRad - m_fQingJiao);
  const float c = a.m_GangJin.GetNumber() * kPi * (a.m_GangJin.GetDiameter() / 1000) * a.m_fFb;
  if (c <= kEps) return 1e10f;
  return std::min(m_pCS->m_fXiShu_GangJiang * N / c, 1e10f);
}

int CJP_MaoGanSheJi::Cal_MaoGuL() {
  // Follows each anchor from the end of its free length down through the layers and adds up the
  // bond with the ground until the force is reached. The largest of this length, the bar bond
  // length and the minimum counts. With a 150 mm hole, a bond of 200 and a factor of 2, each metre
  // carries 47.1 kN, so 207 kN need 4.39 m, rounded up to 4.5.
  const float K = m_pCS->m_fXiShu_MaoGu;
  int ok = 1;
  for (int i = 0; i < m_nMaoGanNum; ++i) {
    CJP_MaoGanItem& a = m_pMaoGan[i];
    if (a.m_fJiaoDu < -kEps) {
      // An upward row ends the step; it and the later rows keep their lengths, which the caller must know.
      tell_error1(201, "第%d道锚杆(索)向上倾斜，该道及其后各道锚杆(索)的锚固长度未计算！", i + 1);
      ok = 0;
      break;
    }
    // A level anchor gains no depth, so lengths can't be found from layer thickness over the sine;
    // it is treated apart in both tables below.
    const bool level = std::fabs(a.m_fJiaoDu) <= kEps;
    const float alfa = a.m_fJiaoDu * kRad, sa = std::sin(alfa), ca = std::cos(alfa);
    const float D = a.m_nZhiJing / 1000.0f, psi = m_fQingJiao;
    // MaoGan_NeiLi has multiplied the force by the load factor. The ground bond is checked with
    // the force before that, so the factor is divided out again.
    const float load = m_pCS->m_fXiShu_HeZai > kEps ? a.m_fNd / m_pCS->m_fXiShu_HeZai : a.m_fNd;
    const float R = std::max(0.0f, load) / std::cos(alfa - psi);
    const float h = m_fH1 - a.m_fBiaoGao;
    // With m_bNoProject equal to 1 the row's start is moved back along the leaning face; otherwise
    // it is taken at x = 0.
    const float hx = m_bNoProject == 1 ? -h * std::tan(psi) : 0.0f;
    const float sx = hx + a.m_fZiYouL * ca, sd = h + a.m_fZiYouL * sa;  // start of the bonded part (x, depth)

    // Crossing of the anchor with the boundary between the upper and lower layers, a line through
    // the back of the wall at the embedment point, inclined by m_fPoJiao. These far-away values
    // stay when the lines don't meet, and the anchor then remains in the upper layers.
    float xi = 100000, yi = -100000;
    {
      const float bx = m_bNoProject == 1 ? m_fZhuHou * std::cos(psi) - m_fH1 * std::tan(psi) : m_fZhuHou;
      const float by = m_bNoProject == 1 ? -m_fH1 - m_fZhuHou * std::sin(psi) : -m_fH1;
      float a1, b1, c1, a2, b2, c2, x = 0, y = 0;
      line_func(hx, -h, hx + ca, -h - sa, a1, b1, c1);
      line_func(bx, by, bx + std::cos(m_fPoJiao * kRad), by + std::sin(m_fPoJiao * kRad), a2, b2, c2);
      if (line_func_inter(a1, b1, c1, a2, b2, c2, x, y)) xi = x, yi = y;
    }
    // C is the force carried so far and L the length used for it. rooted becomes true once the
    // force is reached in ground with some bond; a row without pull needs none and starts as
    // rooted.
    float C = 0, L = 0;
    bool done = false, rooted = R <= 0;
    // Adds one layer. If it carries more than is still missing, just the length for the rest, (R -
    // C)K / (πD·frbk), is used and the search ends; otherwise the full length counts and the next
    // layer follows.
    auto piece = [&](float l, float frbk) {
      const float q = K > kEps ? kPi * D * frbk * l / K : 0;
      if (C + q > R) {
        if (frbk > 0) L += (R - C) * K / (kPi * D * frbk), rooted = true;
        done = true;
      } else {
        C += q;
        L += l;
      }
    };
    float startDepth = sd;
    // A bonded part that already starts beyond the boundary skips the upper layers altogether.
    if (sx < xi - kEps) {
      const CJP_MaoGanTuCeng& up = m_TuCeng_Up;
      const int n = Clamp(up.m_nNum, 0, CJP_MaoGanTuCeng::kMax);
      const float endDepth = std::fabs(yi);
      int j = up.Get_TuCeng_ID(sd);
      // If the crossing lies deeper than the table reaches, the search runs to the last layer,
      // which is treated as 1000 m thick.
      const int last = up.Get_TuCeng_ID(endDepth) < 0 ? n - 1 : up.Get_TuCeng_ID(endDepth);
      float top = 0;
      for (int k = 0; k < j && k < n; ++k) top += up.m_fHou[k];
      for (; j >= 0 && j <= last && !done; ++j) {
        const float bottom = top + (j == n - 1 ? 1000.0f : up.m_fHou[j]);
        // The thickness of the layer between the start and the boundary, turned into length along
        // the anchor by the sine of its angle: 2 m at 15° is 7.73 m.
        const float ext = std::max(0.0f, std::min(bottom, endDepth) - std::max(top, sd));
        piece(level ? xi - sx : ext / std::max(sa, 1e-7f), up.m_fFrbk[j]);
        top = bottom;
      }
      // What the upper layers could not carry goes on from the crossing, so the lower layers start
      // at that depth.
      startDepth = endDepth;
    }
    if (!done) {
      const CJP_MaoGanTuCeng& down = m_TuCeng_Down;
      const int n = Clamp(down.m_nNum, 1, CJP_MaoGanTuCeng::kMax);
      // Depths below the embedment point; the first layer reaches up to the boundary.
      const float start = startDepth - m_fH1;
      float top = std::min(0.0f, start), bottom = 0;
      for (int j = 0; j < n && !done; ++j) {
        bottom = (j == 0 ? 0.0f : bottom) + (j == n - 1 ? 1000.0f : down.m_fHou[j]);
        if (j == 0) top = std::min(0.0f, start);
        // Layers ending above the start hold none of the bonded part. The last layer is not
        // skipped, since it goes on without end.
        if (bottom <= start && j + 1 < n) {
          top = bottom;
          continue;
        }
        const float ext = bottom - std::max(top, start);
        const float frbk = down.m_fFrbk[j];
        const float l = level ? 1e10f : std::max(ext, 0.0f) / std::max(sa, 1e-7f);
        const float q = K > kEps ? kPi * D * frbk * l / K : 0;
        // The last layer, or the first one met by a level anchor, has to take all that remains. If
        // it has no bond, rooted stays false and the row is reported.
        if (C + q > R || j + 1 == n || level) {
          if (frbk > 0 && K > kEps) L += (R - C) * K / (kPi * D * frbk), rooted = true;
          done = true;
        } else {
          C += q;
          L += l;
        }
        top = bottom;
      }
    }
    const float bar = Get_MaoGuL_GangJin(i);
    // The comparisons are written so that a value that is not a number fails too. The row keeps
    // its former m_fMaoGuL_JS, and the following rows are still calculated.
    if (!rooted || !(L < 1e9f) || !(bar < 1e9f)) {
      // No ground or bar bond carries the force: a length would only look like a design.
      tell_error1(201, "第%d道锚杆(索)的锚固段无法提供所需的抗拔力，锚固长度无法确定！", i + 1);
      ok = 0;
      continue;
    }
    a.m_fMaoGuL_JS = UpToHalf(std::max({L, bar, m_pCS->m_fMaoGuLMin}));
  }
  return ok;
}

int CJP_MaoGanSheJi::Cal_Kt() {
  // Spring stiffness of each row from its bars and the lengths now in use, so both must be set
  // first.
  for (int i = 0; i < m_nMaoGanNum; ++i) {
    CJP_MaoGanItem& a = m_pMaoGan[i];
    const bool cable = a.m_nType == 1;
    const float E = 10 * (cable ? m_pCS->m_fEp : m_pCS->m_fEs);
    const float A = a.m_GangJin.GetAs(cable ? m_pCS->m_nMaoSuoType : 0);
    const float Dmm = static_cast<float>(a.m_nZhiJing), Ac = kPi * Dmm * Dmm / 4;
    // Modulus of steel and grout acting together in the drill hole, weighted by their areas.
    const float Ec = Ac > 0 ? (E * A + (Ac - A) * m_pCS->m_fEc) / Ac : 0;
    // The square of this cosine turns the stiffness along the anchor into that at right angles to
    // the face. With m_bNoProject equal to 1 the stiffness along the anchor is kept.
    const float c = m_bNoProject == 1 ? 1.0f : std::cos(a.m_fJiaoDu * kRad - m_fQingJiao);
    const float Lf = a.m_fZiYouL, La = a.m_fMaoGuL;
    if (m_pCS->m_bYanZhi == 1) {
      // In rock just the free length stretches, as a plain bar AE / L.
      a.m_fKt = Lf > 0 ? 10 * A * E * c * c / (Lf * 1000) : 0;
    } else {
      // In soil two springs act in series: the free length with Lf / (AE) and the bonded length
      // with La / (3·Ec·Ac). The common denominator below is their sum. Without any length the
      // stiffness is set to 0.
      const float den = 3 * Lf * Ec * Ac + A * E * La;
      a.m_fKt = den > 0 ? 30 * A * E * Ec * Ac * c * c / den / 1000 : 0;
    }
  }
  return 1;
}

// ---------------------------------------------------------------- records of the anchored walls

int CJP_GongKuang::SaveData(FILE* fp) const {
  if (!fp) return 0;
  // The seven coefficients are spread over two lines, with the anchor number between the fourth
  // and the fifth. LoadData relies on just this order.
  fprintf_exact(fp, "%d,%f,%f,%f,%f\n", m_nType, m_fDepth, m_fXiShu[0], m_fXiShu[1], m_fXiShu[2]);
  fprintf_exact(fp, "%f,%d,%f,%f,%f\n", m_fXiShu[3], m_nMaoGanNo, m_fXiShu[4], m_fXiShu[5], m_fXiShu[6]);
  return 1;
}

int CJP_GongKuang::LoadData(FILE* fp) {
  char buf[kLine];
  if (!fp || !Next(fp, buf)) return 0;
  vsscanf(buf, "%d,%f,%f,%f,%f", &m_nType, &m_fDepth, &m_fXiShu[0], &m_fXiShu[1], &m_fXiShu[2]);
  if (!Next(fp, buf)) return 0;
  vsscanf(buf, "%f,%d,%f,%f,%f", &m_fXiShu[3], &m_nMaoGanNo, &m_fXiShu[4], &m_fXiShu[5], &m_fXiShu[6]);
  return 1;
}

int CJP_PeiJinCS::SaveData(FILE* fp) const {
  if (!fp) return 0;
  fprintf_exact(fp, "%d,%f,%d,%d\n", m_nHntDengJi, m_fAs, m_nZongJinJiBie, m_nGuJinJiBie);
  std::fprintf(fp, "%d,%d,%d,%d\n", m_nValue5, m_nZongJinZhiJing, m_nValue7, m_nPeiJinFangShi);
  return 1;
}

int CJP_PeiJinCS::LoadData(FILE* fp) {
  char buf[kLine];
  if (!fp || !Next(fp, buf)) return 0;
  vsscanf(buf, "%d,%f,%d,%d", &m_nHntDengJi, &m_fAs, &m_nZongJinJiBie, &m_nGuJinJiBie);
  if (!Next(fp, buf)) return 0;
  vsscanf(buf, "%d,%d,%d,%d", &m_nValue5, &m_nZongJinZhiJing, &m_nValue7, &m_nPeiJinFangShi);
  return 1;
}

int CJP_BanTypeItem::SaveData(FILE* fp) const {
  if (!fp) return 0;
  fprintf_exact(fp, "%d,%f,%d, %f\n", m_nHou, m_fKuan, m_nNum, m_fShiGao);
  return 1;
}

int CJP_BanTypeItem::LoadData(FILE* fp) {
  char buf[kLine];
  if (!fp || !Next(fp, buf)) return 0;
  vsscanf(buf, "%d,%f,%d, %f", &m_nHou, &m_fKuan, &m_nNum, &m_fShiGao);
  return 1;
}

int CJPDTQ_Ban::SaveData(FILE* fp) {
  if (!fp) return 0;
  // The count is brought into range in the object itself, so that the number written agrees with
  // the records that follow. Type 0 stands before the count line and the other types after it.
  m_nBanTypeNum = Clamp(m_nBanTypeNum, 1, kMaxTypes);
  m_BanType[0].SaveData(fp);
  std::fprintf(fp, "##板类型\n");
  fprintf_exact(fp, "%d,%f,%d,%d,%d,%d,%f,%d,%d\n", m_bHaveBan, m_fHeZaiZheJian, m_nBanMoXing, m_nBanTypeNum,
               m_nGongJiaoYueShu, m_nValue131, m_fDaJieLen, 1, m_nValue145);
  for (int i = 1; i < m_nBanTypeNum; ++i) m_BanType[i].SaveData(fp);
  return m_PeiJinCS.SaveData(fp);
}

int CJPDTQ_Ban::LoadData(FILE* fp) {
  char buf[kLine];
  if (!fp || !m_BanType[0].LoadData(fp) || !Next(fp, buf)) return 0;
  int version = 0;
  vsscanf(buf, "%d,%f,%d,%d,%d,%d,%f,%d,%d", &m_bHaveBan, &m_fHeZaiZheJian, &m_nBanMoXing, &m_nBanTypeNum,
          &m_nGongJiaoYueShu, &m_nValue131, &m_fDaJieLen, &version, &m_nValue145);
  // Tested before the loop because the count is the bound for writing into m_BanType.
  if (m_nBanTypeNum < 1 || m_nBanTypeNum > kMaxTypes) {
    tell_error(201, "锚杆挡墙数据文件中的板种类数超出范围，数据未读入！");
    return 0;
  }
  if (version > 0)
    for (int i = 1; i < m_nBanTypeNum; ++i)
      if (!m_BanType[i].LoadData(fp)) return 0;
  return m_PeiJinCS.LoadData(fp);
}

// Height of the stacked plates: six of 1.0 m and four of 0.5 m give 8 m. CheckData compares it
// with the height above the embedment point.
float CJPDTQ_Ban::TotalHeight() const {
  float h = 0;
  for (int i = 0; i < Clamp(m_nBanTypeNum, 0, kMaxTypes); ++i) h += m_BanType[i].m_fKuan * m_BanType[i].m_nNum;
  return h;
}

int CJP_LiZhu::GetQiangJiaoDian(float* x, float* y) const {
  // The outline starts at the front top and goes round by the back. Points 2 and 5 are the back
  // and the front at the embedment point, and the wall's GetQiangJiaoDian picks them by these
  // numbers, so the order must stay.
  const float w = Depth();
  x[0] = 0, y[0] = 0;
  x[1] = w, y[1] = 0;
  x[2] = w, y[2] = -m_fH1;
  x[3] = w, y[3] = -m_fH1 - m_fHd;
  x[4] = 0, y[4] = -m_fH1 - m_fHd;
  x[5] = 0, y[5] = -m_fH1;
  return 6;
}

float CJP_LiZhu::GetArea() const { return m_nShape == 0 ? kPi * m_fD * m_fD / 4 : m_fB * m_fH; }
// The weight covers the whole column including m_fH0, a part the outline above leaves out.
float CJP_LiZhu::GetWeight() const { return m_fGama * GetArea() * (m_fH1 + m_fH0 + m_fHd); }

int CJP_LiZhu::GetSectionPara(float& A, float& Ix, float& Iy, float& J, float& Wx, float& Wy) const {
  // Section values for a round column (m_nShape 0) or a rectangular one. A section of 0.6 by 0.8 m
  // gives Ix = 0.0256 and Iy = 0.0144 m⁴.
  A = GetArea();
  if (m_nShape == 0) {
    const float D = m_fD;
    Ix = Iy = kPi * D * D * D * D / 64;
    Wx = Wy = kPi * D * D * D / 32;
    J = 2 * Ix;
    return 1;
  }
  const float b = m_fB, h = m_fH;
  Ix = b * h * h * h / 12;
  Iy = h * b * b * b / 12;
  // The torsion formula needs the shorter side first, whichever of b and h that is. A section
  // without size gives 0.
  const float t = std::min(b, h), l = std::max(b, h);
  J = l > 0 ? l * t * t * t / 16 * (16.0f / 3 - 3.36f * (t / l) * (1 - std::pow(t, 4) / (12 * std::pow(l, 4)))) : 0;
  Wx = b * h * h / 6;
  Wy = h * b * b / 6;
  return 1;
}

int CJP_LiZhu::GetMtrlPara(float& E, float& fc, float& gama) const {
  Con_Prop p;
  get_rc_property(m_PeiJinCS.m_nHntDengJi, &p);
  E = p.Ec, fc = p.fc, gama = m_fGama;
  return 1;
}

void CJP_KeyPoint::SetValue(int a, int b, int c, int d, int e, int f, int g, int h) {
  const int v[8] = {a, b, c, d, e, f, g, h};
  std::copy(v, v + 8, m_bFlag);
}
void CJP_KeyPoint::Clear() { std::fill(std::begin(m_bFlag), std::end(m_bFlag), 0); }

// ---------------------------------------------------------------- the anchored wall

CJPDTQ_MaoGan_Base::CJPDTQ_MaoGan_Base() {
  m_fMaiShen = 0;
  ClearExcerpts();
  AddExcerpt("(一) 岩土压力计算", "配筋计算");
  AddExcerpt("配筋包络结果】", "三、【锚杆设计】");
}

CJPDTQ_MaoGan_Base::CJPDTQ_MaoGan_Base(const CJPDTQ_MaoGan_Base& o) : CJPDTQ_Base(o) { CopyOwn(o); }

CJPDTQ_MaoGan_Base& CJPDTQ_MaoGan_Base::operator=(const CJPDTQ_MaoGan_Base& o) {
  // Assigning a wall to itself is skipped. Otherwise the base part comes first and then the fields
  // of this class.
  if (this != &o) {
    CJPDTQ_Base::operator=(o);
    CopyOwn(o);
  }
  return *this;
}

void CJPDTQ_MaoGan_Base::CopyOwn(const CJPDTQ_MaoGan_Base& o) {
  // Both the copy constructor and the assignment go through here. A member added to the class has
  // to be added to this list as well, or copies will lack its value.
  m_bShowFemTu = o.m_bShowFemTu;
  m_bKaoLvGongKuang = o.m_bKaoLvGongKuang;
  m_fGongKuangPara = o.m_fGongKuangPara;
  m_nGongKuangNum = o.m_nGongKuangNum;
  std::copy(std::begin(o.m_GongKuang), std::end(o.m_GongKuang), m_GongKuang);
  m_LiZhu = o.m_LiZhu;
  m_Ban = o.m_Ban;
  m_nMaoGanPara = o.m_nMaoGanPara;
  m_nMaoGanNum = o.m_nMaoGanNum;
  m_MaoGanCS = o.m_MaoGanCS;
  std::copy(std::begin(o.m_MaoGan), std::end(o.m_MaoGan), m_MaoGan);
  m_MaoGanSheJi = o.m_MaoGanSheJi;
  // The design works on this wall's rows, never on those of the wall it was copied from.
  if (m_MaoGanSheJi.m_pMaoGan || m_MaoGanSheJi.m_pCS)
    m_MaoGanSheJi.SetData(m_MaoGanSheJi.m_nMaoGanNum, m_MaoGan, &m_MaoGanCS);
  m_nNeiLiZuHe = o.m_nNeiLiZuHe;
  m_nValue1 = o.m_nValue1;
  m_fValue2 = o.m_fValue2;
  m_nValue3 = o.m_nValue3;
  m_fValue4 = o.m_fValue4;
  m_fValue5 = o.m_fValue5;
  m_nYjlFanLi1 = o.m_nYjlFanLi1;
  m_fYjlFanLi2 = o.m_fYjlFanLi2;
  m_nYjlFanLi3 = o.m_nYjlFanLi3;
  m_nYjlFanLi4 = o.m_nYjlFanLi4;
  m_fYjlFanLi5 = o.m_fYjlFanLi5;
  m_bYanChangQiangBei = o.m_bYanChangQiangBei;
  std::copy(std::begin(o.m_nValue6), std::end(o.m_nValue6), m_nValue6);
  m_bQianGuDuan = o.m_bQianGuDuan;
}

CJPDTQ_PaiZhuang::CJPDTQ_PaiZhuang() {
  // FillDesign, Form_DiJiTu and CheckData test the numbers 14 and 15 to recognise the walls that
  // have a column.
  m_nType = 14;
  m_strKindTitle = "排桩式锚杆挡墙";
  m_strKindTag = "jppz";
  m_LiZhu.m_nShape = 0;
  m_LiZhu.m_fHd = 5.0f;
  m_LiZhu.m_fD = 1.5f;
  m_Ban.m_bHaveBan = 0;
  m_Ban.m_nBanTypeNum = 1;
  m_Ban.m_BanType[0].m_nNum = 0;
}

CJPDTQ_BanLei::CJPDTQ_BanLei() {
  m_nType = 15;
  m_strKindTitle = "板肋式锚杆挡墙";
  m_strKindTag = "jpbl";
  m_LiZhu.m_nShape = 1;
  m_LiZhu.m_fHd = 3.0f;
  m_LiZhu.m_fB = 0.6f;
  m_LiZhu.m_fH = 0.8f;
  m_Ban.m_bHaveBan = 1;
  m_Ban.m_nBanMoXing = 0;
}

int CJPDTQ_MaoGan_Base::GetQiangJiaoDian(float* x, float* y) {
  const int n = m_LiZhu.GetQiangJiaoDian(x, y);
  // Records the line across the column at the embedment point, from the back to the front.
  Record(x[2], y[2], x[5], y[5], x[2], y[2]);
  return n;
}

int CJPDTQ_MaoGan_Base::WriteMaoGanBlock(FILE* fp) {
  // Writes the block in the order in which ReadMaoGanBlock takes it, so a change here needs the
  // same change there. The counts are brought into range first, so that they agree with the
  // records written. The lines starting with ## are headings which the reader passes over.
  m_nGongKuangNum = Clamp(m_nGongKuangNum, 0, kMaxGongKuang);
  m_nMaoGanNum = Clamp(m_nMaoGanNum, 0, kMaxMaoGan);
  fprintf_exact(fp, "%d,%f,%d,%d,%d,%d\n", m_bKaoLvGongKuang, m_fGongKuangPara, m_nGongKuangNum, m_nMaoGanPara,
               m_nMaoGanNum, 2);
  std::fprintf(fp, "##工况数据\n");
  for (int i = 0; i < m_nGongKuangNum; ++i) m_GongKuang[i].SaveData(fp);
  std::fprintf(fp, "##板参数\n");
  m_Ban.SaveData(fp);
  std::fprintf(fp, "##锚杆参数\n");
  m_MaoGanCS.SaveData(fp);
  for (int i = 0; i < m_nMaoGanNum; ++i) m_MaoGan[i].SaveData(fp);
  std::fprintf(fp, "##桩参数\n");
  const CJP_LiZhu& z = m_LiZhu;
  // The closing 2 tells the reader that the line with the three m_nValue25 numbers is present.
  fprintf_exact(fp, "%f,%f,%f,%d,%f,%f,%d\n", z.m_fH1, z.m_fH0, z.m_fHd, z.m_nShape, z.m_fB, z.m_fGama, 2);
  fprintf_exact(fp, "%f,%f,%f,%d\n", z.m_fH, z.m_fD, z.m_fJianJu, z.m_nDiZhiCheng);
  fprintf_exact(fp, "%f,%f,%d,%f,%d\n", z.m_fA, z.m_fA2, z.m_nMethod, z.m_fValue15, z.m_bAutoA);
  std::fprintf(fp, "%d,%d,%d\n", z.m_nValue25[0], z.m_nValue25[1], z.m_nValue25[2]);
  z.m_PeiJinCS.SaveData(fp);
  std::fprintf(fp, "##锚杆预加力产生的土反力参数\n");
  fprintf_exact(fp, "%d,%f,%d,%d,%f,%d\n", m_nYjlFanLi1, m_fYjlFanLi2, m_nYjlFanLi3, m_nYjlFanLi4, m_fYjlFanLi5,
               m_bYanChangQiangBei);
  return std::ferror(fp) ? 0 : 1;
}

int CJPDTQ_MaoGan_Base::ReadMaoGanBlock(FILE* fp) {
  char buf[kLine];
  // A missing line or a bad record ends the reading with 0. What was read until then stays in the
  // object, so a wall whose reading failed is partly overwritten.
  int version = 0;
  if (!Next(fp, buf)) return 0;
  vsscanf(buf, "%d,%f,%d,%d,%d,%d", &m_bKaoLvGongKuang, &m_fGongKuangPara, &m_nGongKuangNum, &m_nMaoGanPara,
          &m_nMaoGanNum, &version);
  // Counts index the fixed tables; a file beyond them is not read past them.
  if (m_nGongKuangNum < 0 || m_nGongKuangNum > kMaxGongKuang || m_nMaoGanNum < 0 || m_nMaoGanNum > kMaxMaoGan) {
    tell_error(201, "锚杆挡墙数据文件中的工况数或锚杆道数超出范围，数据未读入！");
    return 0;
  }
  for (int i = 0; i < m_nGongKuangNum; ++i)
    if (!m_GongKuang[i].LoadData(fp)) return 0;
  if (!m_Ban.LoadData(fp) || !m_MaoGanCS.LoadData(fp)) return 0;
  for (int i = 0; i < m_nMaoGanNum; ++i)
    if (!m_MaoGan[i].LoadData(fp)) return 0;
  CJP_LiZhu& z = m_LiZhu;
  int column = 0;
  if (!Next(fp, buf)) return 0;
  vsscanf(buf, "%f,%f,%f,%d,%f,%f,%d", &z.m_fH1, &z.m_fH0, &z.m_fHd, &z.m_nShape, &z.m_fB, &z.m_fGama, &column);
  if (!Next(fp, buf)) return 0;
  vsscanf(buf, "%f,%f,%f,%d", &z.m_fH, &z.m_fD, &z.m_fJianJu, &z.m_nDiZhiCheng);
  if (!Next(fp, buf)) return 0;
  vsscanf(buf, "%f,%f,%d,%f,%d", &z.m_fA, &z.m_fA2, &z.m_nMethod, &z.m_fValue15, &z.m_bAutoA);
  // The line is read when the column's own number says it is there; without it the members keep
  // their values.
  if (column > 0) {
    if (!Next(fp, buf)) return 0;
    vsscanf(buf, "%d,%d,%d", &z.m_nValue25[0], &z.m_nValue25[1], &z.m_nValue25[2]);
  }
  if (!z.m_PeiJinCS.LoadData(fp)) return 0;
  // The prestress parameters at the end depend on the version of the whole block, not on that of
  // the column.
  if (version >= 1) {
    if (!Next(fp, buf)) return 0;
    vsscanf(buf, "%d,%f,%d,%d,%f,%d", &m_nYjlFanLi1, &m_fYjlFanLi2, &m_nYjlFanLi3, &m_nYjlFanLi4, &m_fYjlFanLi5,
            &m_bYanChangQiangBei);
  }
  return 1;
}

int CJPDTQ_MaoGan_Base::SaveData(FILE* fp) { return fp && WriteMaoGanBlock(fp) ? CJPDTQ_Base::SaveData(fp) : 0; }

int CJPDTQ_MaoGan_Base::LoadData(FILE* fp) { return fp && ReadMaoGanBlock(fp) ? CJPDTQ_Base::LoadData(fp) : 0; }

int CJPDTQ_MaoGan_Base::WriteFile(FILE* fp) {
  // The tag goes first, followed by the two saves. ReadFile makes the matching calls in the same
  // order, and neither may be changed alone.
  if (!fp || !CheckTexts()) return 0;
  std::fprintf(fp, "%s\n", Tag());
  return SaveData(fp) ? CJPDTQ_MaoGan_Base::SaveData(fp) : 0;
}

int CJPDTQ_MaoGan_Base::ReadFile(FILE* fp) {
  return fp && ReadTag(fp) && LoadData(fp) ? CJPDTQ_MaoGan_Base::LoadData(fp) : 0;
}

float CJPDTQ_MaoGan_Base::Get_MaoGan_BiaoGao(int i) const {
  // Gives the depth of row i below the wall top, the sum of the spacings down to it. This differs
  // from the row's m_fBiaoGao, which SheJi counts upwards from the embedment point. Spacings of 3,
  // 3 and 2 m give 6 for i = 1. An index out of range is moved to the nearest row.
  if (m_nMaoGanNum <= 0) return 0;
  i = std::clamp(i, 0, std::min(m_nMaoGanNum, kMaxMaoGan) - 1);
  float z = 0;
  for (int k = 0; k <= i; ++k) z += m_MaoGan[k].m_fJianJu;
  return z;
}

int CJPDTQ_MaoGan_Base::HaveMaoGan() const {
  for (int i = 0; i < Clamp(m_nMaoGanNum, 0, kMaxMaoGan); ++i)
    if (m_MaoGan[i].m_nType == 0) return 1;
  return 0;
}

int CJPDTQ_MaoGan_Base::HaveMaoSuo() const {
  for (int i = 0; i < Clamp(m_nMaoGanNum, 0, kMaxMaoGan); ++i)
    if (m_MaoGan[i].m_nType == 1) return 1;
  return 0;
}

void CJPDTQ_MaoGan_Base::BackupMaoGanLen() {
  // Saves the lengths of the whole table, including places beyond the present count, so that
  // ResumeMaoGanLen can put them back even if the count changes in between.
  for (CJP_MaoGanItem& a : m_MaoGan) a.m_fZiYouL_Bak = a.m_fZiYouL, a.m_fMaoGuL_Bak = a.m_fMaoGuL;
}

void CJPDTQ_MaoGan_Base::ResumeMaoGanLen() {
  for (CJP_MaoGanItem& a : m_MaoGan) a.m_fZiYouL = a.m_fZiYouL_Bak, a.m_fMaoGuL = a.m_fMaoGuL_Bak;
}

int CJPDTQ_MaoGan_Base::EqualMaoGanLen() const {
  // Compares the lengths with those of the last BackupMaoGanLen, for the rows in use.
  for (int i = 0; i < Clamp(m_nMaoGanNum, 0, kMaxMaoGan); ++i) {
    const CJP_MaoGanItem& a = m_MaoGan[i];
    if (std::fabs(a.m_fMaoGuL - a.m_fMaoGuL_Bak) > kEps || std::fabs(a.m_fZiYouL - a.m_fZiYouL_Bak) > kEps) return 0;
  }
  return 1;
}

int CJPDTQ_MaoGan_Base::MaoGan_NeiLi() {
  // The factors must be current before the load factor is used. This takes the force of one chosen
  // combination, with the number kept between 0 and 7.
  m_MaoGanCS.Set_XiShu();
  const int k = Clamp(m_nNeiLiZuHe, 0, 7);
  for (int i = 0; i < Clamp(m_nMaoGanNum, 0, kMaxMaoGan); ++i)
    m_MaoGan[i].m_fNd = m_MaoGan[i].m_fForce[k] * m_MaoGanCS.m_fXiShu_HeZai;
  return 1;
}

int CJPDTQ_MaoGan_Base::MaoGan_NeiLi2() {
  m_MaoGanCS.Set_XiShu();
  for (int i = 0; i < Clamp(m_nMaoGanNum, 0, kMaxMaoGan); ++i) {
    // Starting at 0 means that a row pushed in every combination gets a design force of 0. Unlike
    // MaoGan_NeiLi this takes the largest force of all combinations.
    float top = 0;
    for (float f : m_MaoGan[i].m_fForce) top = std::max(top, f);
    m_MaoGan[i].m_fNd = top * m_MaoGanCS.m_fXiShu_HeZai;
  }
  return 1;
}

void CJPDTQ_MaoGan_Base::FillDesign() {
  // Hands the wall's present data to the design. Every design entry below calls it first, so the
  // design doesn't work with values from an earlier run. m_fT is not set here; SheJi and
  // Cal_Soil_PoLJ take it from the parameters.
  CJP_MaoGanSheJi& d = m_MaoGanSheJi;
  d.m_nZuHe = m_nNeiLiZuHe;
  d.SetData(Clamp(m_nMaoGanNum, 0, kMaxMaoGan), m_MaoGan, &m_MaoGanCS);
  // The kind of slope serves as the rock flag, by which Cal_Kt chooses its formula.
  m_MaoGanCS.m_bYanZhi = m_nBianPoType;
  // A lattice stores the force normal to its leaning face; the axial force is that over
  // cos(α − θ), θ the face's lean, as its book prints it. Any other wall stores the
  // horizontal force of a vertical face.
  const auto* lattice = dynamic_cast<const CJPDTQ_GeGou*>(this);
  d.m_fQingJiao = lattice ? std::atan(lattice->m_fPoDu) : 0.0f;
  if (m_nType == 14 || m_nType == 15) {
    d.m_fH1 = m_LiZhu.m_fH1;
    d.m_fZhuHou = m_LiZhu.Depth();
  } else if (lattice) {
    // A lattice has no column: its anchors start on the face of its vertical beams, over the
    // lattice's height, as its anchor sketch shows them. Left alone the design would read the
    // design object's defaults or whatever a sketch drawn earlier put there, and one item
    // calculated twice would get two sets of free lengths.
    d.m_fH1 = lattice->m_fQiangGao_JS;
    d.m_fZhuHou = lattice->m_fLiang_JS[1];
  }
  d.m_fHd = m_LiZhu.m_fHd;
  d.m_fPoJiao = m_fHengPoJiao;
  d.m_fValue296 = 100.0f;
  d.m_fPoGao = GetPoGao();
  if (m_nBianPoType == JP_YANZHI) {
    // Rock is passed on as a single layer. Its thickness hardly matters, because the steps of the
    // design stretch the last layer as far as they need.
    d.m_TuCeng_Up.m_nNum = 1;
    d.m_TuCeng_Up.m_fHou[0] = m_LiZhu.m_fH1;
    d.m_TuCeng_Up.m_fFrbk[0] = m_YanCeng.m_fFrbk;
    d.m_TuCeng_Up.m_fFai[0] = m_YanCeng.m_fFai;
  } else {
    d.m_TuCeng_Up.m_nNum = Clamp(m_nTuCengNum_Up, 0, CJP_MaoGanTuCeng::kMax);
    for (int i = 0; i < d.m_TuCeng_Up.m_nNum; ++i) {
      d.m_TuCeng_Up.m_fHou[i] = m_TuCeng_Up[i].m_fHou;
      d.m_TuCeng_Up.m_fFrbk[i] = m_TuCeng_Up[i].m_fFrbk;
      d.m_TuCeng_Up.m_fFai[i] = m_TuCeng_Up[i].m_fFai;
    }
  }
  d.m_TuCeng_Down.m_nNum = Clamp(m_nTuCengNum_Down, 0, CJP_MaoGanTuCeng::kMax);
  for (int i = 0; i < d.m_TuCeng_Down.m_nNum; ++i) {
    d.m_TuCeng_Down.m_fHou[i] = m_TuCeng_Down[i].m_fHou;
    d.m_TuCeng_Down.m_fFrbk[i] = m_TuCeng_Down[i].m_fFrbk;
    d.m_TuCeng_Down.m_fFai[i] = m_TuCeng_Down[i].m_fFai;
  }
}

int CJPDTQ_MaoGan_Base::MaoGanSheJi() {
  // Full design with a newly calculated slip angle. Cal_RepMaoGan does the same but keeps the
  // angle that is set.
  FillDesign();
  return m_MaoGanSheJi.SheJi(0);
}

int CJPDTQ_MaoGan_Base::Cal_RepMaoGan() {
  FillDesign();
  return m_MaoGanSheJi.SheJi(1);
}

int CJPDTQ_MaoGan_Base::Cal_MaoGanKt() {
  // Recalculates just the stiffness, from the bars and lengths the rows hold now.
  FillDesign();
  return m_MaoGanSheJi.Cal_Kt();
}

int CJPDTQ_MaoGan_Base::Cal_MaoGanXuanJin() {
  // Chooses the bars from the steel area already stored in the rows; the area is not calculated
  // again here.
  FillDesign();
  return m_MaoGanSheJi.Cal_XuanJin();
}

int CJPDTQ_MaoGan_Base::Cal_Soil_PoLJ() {
  FillDesign();
  // FillDesign leaves m_fT alone, and Cal_PoLJ needs it for the depth below the embedment point.
  m_MaoGanSheJi.m_fT = m_MaoGanCS.m_fT;
  return m_MaoGanSheJi.Cal_PoLJ();
}

int CJPDTQ_MaoGan_Base::Form_GongKuang() {
  // Builds the construction stages. For each row there is a dig to its depth plus the extra
  // m_fChaoWa (type 0), then the placing of the anchor (type 1), and at the end a dig to the full
  // depth D. Rows at 3 and 6 m with 0.5 m extra and D = 10 give digs to 3.5, 6.5 and 10 m with an
  // anchor after each of the first two, five stages in all.
  const float D = m_LiZhu.m_fH1 - m_fMaiShen;
  const int n = Clamp(m_nMaoGanNum, 0, kMaxMaoGan);
  // In these cases one stage with the full depth is enough.
  if (m_nBianPoChengYin == 1 || !m_bKaoLvGongKuang || n == 0) {
    m_GongKuang[0].m_nType = 0, m_GongKuang[0].m_fDepth = D, m_GongKuang[0].m_nMaoGanNo = 0;
    m_nGongKuangNum = 1;
    return 1;
  }
  // Two stages for each row and one final dig have to fit into the table, so surplus rows get no
  // stage of their own.
  const int rows = std::min(n, (kMaxGongKuang - 1) / 2);
  int k = 0;
  float z = 0;
  for (int j = 0; j < rows; ++j) {
    z += m_MaoGan[j].m_fJianJu;
    const float e = z + m_MaoGan[j].m_fChaoWa;
    m_GongKuang[k].m_nType = 0, m_GongKuang[k].m_fDepth = e, m_GongKuang[k++].m_nMaoGanNo = j;
    m_GongKuang[k].m_nType = 1, m_GongKuang[k].m_fDepth = e, m_GongKuang[k++].m_nMaoGanNo = j;
  }
  m_GongKuang[k].m_nType = 0, m_GongKuang[k].m_fDepth = D, m_GongKuang[k++].m_nMaoGanNo = 0;
  m_nGongKuangNum = k;
  return 1;
}

int CJPDTQ_MaoGan_Base::FindKeyPoints(std::vector<CJP_KeyPoint>& out) {
  // Collects the depths below the wall top at which the column has to be divided, each with a flag
  // for its origin: 0 for ends and layer boundaries, 1 for water, 4 for digs, 5 for the regular
  // steps and 6 for anchors. The list is neither sorted nor cleared of repeated depths.
  out.clear();
  const float H1 = m_LiZhu.m_fH1, H = H1 + m_LiZhu.m_fHd;
  auto add = [&](double pos, int flag) {
    CJP_KeyPoint p;
    p.m_fPos = pos;
    p.m_bFlag[flag] = 1;
    out.push_back(p);
  };
  add(0, 0), add(H, 0), add(H1, 0);
  float d = 0;
  for (int i = 0; i < Clamp(m_nTuCengNum_Up, 0, kMaxJPTuCeng) && d <= H1; ++i) add(d, 0), d += m_TuCeng_Up[i].m_fHou;
  d = H1;
  for (int i = 0; i < Clamp(m_nTuCengNum_Down, 0, kMaxJPTuCeng) && d <= H; ++i) add(d, 0), d += m_TuCeng_Down[i].m_fHou;
  add(H1 - m_fMaiShen, 0);
  for (float level : {m_fShuiWei_Nei, m_fShuiWei_Wai}) {
    // Water levels are elevations and become depths below the top. A level at or below the
    // column's foot is left out.
    const float dd = level - m_fQiangDingBiaoGao;
    if (dd > -H) add(-dd, 1);
  }
  for (int j = 0; j < Clamp(m_nMaoGanNum, 0, kMaxMaoGan); ++j) add(Get_MaoGan_BiaoGao(j), 6);
  // Type 1 stages share the depth of the dig before them, so they would add nothing new.
  for (int k = 0; k < Clamp(m_nGongKuangNum, 0, kMaxGongKuang); ++k)
    if (m_GongKuang[k].m_nType == 0) add(m_GongKuang[k].m_fDepth, 4);
  // Regular points every 0.2 m. A length of 13.1 m gives 66 points up to 13.0; the foot itself has
  // been added above.
  const int steps = static_cast<int>(std::ceil(H / 0.2f));
  for (int k = 0; k < steps; ++k) add(k * 0.2, 5);
  return 1;
}

int CJPDTQ_MaoGan_Base::IsQianGuLen() const {
  return IsMaoGanDTQ() && (m_bQianGuDuan ? m_LiZhu.m_nQianGuMethod : m_LiZhu.m_nMethod) > 3;
}

int CJPDTQ_MaoGan_Base::JPTuCengLayer_to_DTQTuCeng() {
  const float H1 = m_LiZhu.m_fH1;
  // The choice between the two methods depends on m_bQianGuDuan, which
  // JPTuCengLayer_to_DTQTuCeng_QGSD sets for the length of its call. Method 4 lets the upper
  // layers go on 100 m deep and leaves out the lower ones.
  const int M = m_bQianGuDuan ? m_LiZhu.m_nQianGuMethod : m_LiZhu.m_nMethod;
  int n = 0;
  auto put = [&](float c, float fai, float g, float gf, float h) {
    if (n >= kMaxTuCeng) return;
    CDTQ_TuCeng& t = m_TuCeng[n++];
    t.m_fC = c, t.m_fFai = fai, t.m_fGama = g, t.m_fGamaF = gf, t.m_fHou = h;
  };
  if (m_nBianPoType == JP_YANZHI) {
    put(m_YanCeng.m_fC, m_YanCeng.m_fFai, m_YanCeng.m_fGama, m_YanCeng.m_fGama - 10, M == 4 ? 100.0f : H1);
  } else {
    float top = 0;
    const int nu = Clamp(m_nTuCengNum_Up, 1, kMaxJPTuCeng);
    for (int i = 0; i < nu; ++i) {
      const CJP_TuCengLayer& l = m_TuCeng_Up[i];
      // The layer that reaches the embedment point is cut there, and the rest of the upper table
      // is dropped. Layers of 3, 4 and 6 m over a height of 8 m become 3, 4 and 1 m, or 3, 4 and
      // 100 m by method 4.
      const bool last = i == nu - 1 || top + l.m_fHou > H1 - kEps;
      const float h = !last ? l.m_fHou : (M == 4 ? 100.0f : H1 - top);
      put(l.m_fC, l.m_fFai, l.m_fGama, l.m_fGamaF, h);
      top += l.m_fHou;
      if (last) break;
    }
  }
  if (M != 4)
    for (int i = 0; i < Clamp(m_nTuCengNum_Down, 0, kMaxJPTuCeng); ++i) {
      const CJP_TuCengLayer& l = m_TuCeng_Down[i];
      put(l.m_fC, l.m_fFai, l.m_fGama, l.m_fGamaF, l.m_fHou);
    }
  m_nTuCengNum = std::max(n, 1);
  m_bFenCengTianTu = (M == 4 && n == 1) ? 0 : 1;
  m_fTianTu_C = m_TuCeng[0].m_fC, m_fTianTu_Fai = m_TuCeng[0].m_fFai;
  m_fTianTu_Gama = m_TuCeng[0].m_fGama, m_fTianTu_GamaF = m_TuCeng[0].m_fGamaF;
  CJP_TuCengLayer mean;
  // The ground below is represented by mean values taken over the embedded depth plus 1 m.
  GetAveParaTuCeng(m_LiZhu.m_fHd + 1, Clamp(m_nTuCengNum_Down, 1, kMaxJPTuCeng), m_TuCeng_Down, &mean);
  m_fDiJi_C = mean.m_fC, m_fDiJi_Fai = mean.m_fFai, m_fDiJi_Gama = mean.m_fGama, m_fDiJi_GamaF = mean.m_fGamaF;
  return 1;
}

int CJPDTQ_MaoGan_Base::JPTuCengLayer_to_DTQTuCeng_QGSD() {
  // The flag is raised for this one call and is 0 afterwards, whatever it was before. The layer
  // table keeps the result until it is next filled.
  m_bQianGuDuan = 1;
  JPTuCengLayer_to_DTQTuCeng();
  m_bQianGuDuan = 0;
  return 1;
}

int CJPDTQ_MaoGan_Base::Get_PoXian_ZTWD_New(float* x, float* y) {
  // Ground line for the overall stability: 1000 m of level ground in front, up the face, across
  // the column and then along the slope. The long ends keep slip circles from running past the
  // line.
  const float H1 = m_LiZhu.m_fH1, w = m_LiZhu.Depth();
  int k = 0;
  x[k] = -1000, y[k++] = -H1;
  x[k] = 0, y[k++] = -H1;
  x[k] = 0, y[k++] = 0;
  x[k] = w, y[k++] = 0;
  const int n = Clamp(m_nPoXianNum, 0, kMaxPoXian);
  for (int i = 0; i < n && k < 199; ++i) {
    float dx = m_PoXian[i].m_fDx, dy = m_PoXian[i].m_fDy;
    // The last segment goes on for another 1000 m at its own slope: (10, 5) becomes (1010, 505). A
    // vertical one has no slope to continue and is left as it is.
    if (i == n - 1 && std::fabs(dx) > kEps) dy += dy * 1000 / dx, dx += 1000;
    x[k] = x[k - 1] + dx, y[k] = y[k - 1] + dy;
    ++k;
  }
  x[k] = x[k - 1] + 1000, y[k] = y[k - 1];
  return k + 1;
}

int CJPDTQ_MaoGan_Base::Form_DiJiTu(float x, int& n, CSlipcalTuCeng* rec) {
  // Gives the ground below the wall at position x as layers. With rec null just the count is
  // returned, so a caller can find the size first.
  n = std::clamp(m_nTuCengNum_Down, 0, kMaxJPTuCeng);
  if (!rec) return 1;
  for (int i = 0; i < n; ++i) {
    const CJP_TuCengLayer& t = m_TuCeng_Down[i];
    // The weight under buoyancy plus 10, the unit weight of water, gives the saturated weight.
    rec[i].m_fHou = t.m_fHou, rec[i].m_fGama = t.m_fGama, rec[i].m_fGama_Bao = t.m_fGamaF + 10;
    rec[i].m_fC = t.m_fC, rec[i].m_fFai = t.m_fFai;
  }
  // The lowest layer is made practically endless, so that deep slip circles stay within the table.
  if (n > 0) rec[n - 1].m_fHou += 1000;
  const bool column = m_nType == 14 || m_nType == 15;
  // The column spans its section depth across the wall, as its outline does.
  if (!column || !(x > 0 && x < m_LiZhu.Depth())) return 1;
  // Below the column only the ground under its embedded depth remains.
  constexpr int kKeptMax = 10;
  const float Hd = m_LiZhu.m_fHd;
  float top = 0;
  int kept = 0;
  for (int i = 0; i < n && kept < kKeptMax; ++i) {
    // Drops layers that end within the embedded depth and shortens the one cut by it. With 5 m
    // embedded, layers of 3 and 4 m leave 2 m of the second. The table is packed in place, which
    // works because kept never runs ahead of i.
    const float bottom = top + rec[i].m_fHou;
    if (bottom > Hd) {
      CSlipcalTuCeng layer = rec[i];
      layer.m_fHou = bottom - std::max(top, Hd);
      rec[kept++] = layer;
    }
    top = bottom;
  }
  n = kept;
  return 1;
}

int CJPDTQ_MaoGan_Base::Get_JinDai_ZTWD(float* x1, float* y1, float* x2, float* y2) {
  if (m_nJinDaiZuoYong == 2) return 0;
  const int n = Clamp(m_nMaoGanNum, 0, kMaxMaoGan);
  for (int i = 0; i < n; ++i) {
    const CJP_MaoGanItem& a = m_MaoGan[i];
    // The column's face is vertical, so each row starts at x = 0 at its depth below the top,
    // unlike the lattice, whose version follows the leaning face.
    const float al = a.m_fJiaoDu * kRad, z = Get_MaoGan_BiaoGao(i);
    x1[i] = a.m_fZiYouL * std::cos(al), y1[i] = -z - a.m_fZiYouL * std::sin(al);
    x2[i] = x1[i] + a.m_fMaoGuL * std::cos(al), y2[i] = y1[i] - a.m_fMaoGuL * std::sin(al);
  }
  return n;
}

float CJPDTQ_MaoGan_Base::AnchorSpacing() const {
  if (const auto* lattice = dynamic_cast<const CJPDTQ_GeGou*>(this)) return lattice->m_fShuLiangJianJu;
  return m_LiZhu.m_fJianJu;
}

float CJPDTQ_MaoGan_Base::Get_JinDai_Ti(int i, float x1, float y1, float x2, float y2) {
  // Resistance for each metre of wall that row i gives over the stretch from (x1, y1) to (x2, y2).
  // It is the smallest of three forces, the strength of the steel, the bond of bars to grout and
  // the bond of grout to ground, divided by the anchor spacing. With 400, 500 and 300 kN and a
  // spacing of 3 m the result is 100 kN/m. A row number out of range gives 0.
  if (i < 0 || i >= Clamp(m_nMaoGanNum, 0, kMaxMaoGan)) return 0;
  const CJP_MaoGanItem& a = m_MaoGan[i];
  // No more than the bonded length can count, even if the stretch passed in is longer.
  const float L = get_dist(x1, y1, x2, y2), B = std::min(a.m_fMaoGuL, L), D = a.m_nZhiJing / 1000.0f;
  const bool code2013 = IsGuiFan2013() == 1;
  // The two ways of design use either coefficients or safety factors. For the 2013 way the
  // coefficients are 1 and the division by m_fK_MaoGu follows further down.
  const float xi1 = code2013 ? 1.0f : m_MaoGanCS.m_fXi1;
  const float al = a.m_fJiaoDu * kRad, sa = std::fabs(std::sin(al));
  const float H1 = m_LiZhu.m_fH1, w = m_LiZhu.Depth();
  const float beta = m_nBianPoType == JP_YANZHI ? 0.0f : m_fHengPoJiao * kRad;
  // Where the anchor meets the boundary between the upper and the lower layers: the whole line
  // through the column's back at the embedment point, on either side of it (an anchor may pass
  // the embedment level within the column's depth).
  float xi = 1e30f, yi = 0;
  {
    const float ux = (x2 - x1) / std::max(L, kEps), uy = (y2 - y1) / std::max(L, kEps);
    const float bx = 2000 * std::cos(beta), by = 2000 * std::sin(beta);
    float px, py;
    if (JH_GetInterPoint_LineSection(x1 - 1000 * ux, y1 - 1000 * uy, x2 + 1000 * ux, y2 + 1000 * uy, w - bx, -H1 - by,
                                     w + bx, -H1 + by, px, py, kEps))
      xi = px, yi = py;
  }
  auto upFrbk = [&](float depth) {
    const int k = Get_TuCeng_ID(depth);
    return m_nBianPoType == JP_YANZHI ? m_YanCeng.m_fFrbk : (k < 0 ? 0.0f : m_TuCeng_Up[k].m_fFrbk);
  };
  auto downFrbk = [&](float depth) {
    const int k = Get_TuCeng_ID_QianGu(depth);
    return k < 0 ? 0.0f : m_TuCeng_Down[k].m_fFrbk;
  };
  // Bond over the depths d1..d2 of one table, each layer by the anchor length in it.
  auto resist = [&](bool lower, float d1, float d2) {
    // An anchor that rises has its end above its start, so the depths are put in order first.
    if (d2 < d1) std::swap(d1, d2);
    const CJP_TuCengLayer* t = lower ? m_TuCeng_Down : m_TuCeng_Up;
    const int n = Clamp(lower ? m_nTuCengNum_Down : m_nTuCengNum_Up, 0, kMaxJPTuCeng);
    if (!lower && m_nBianPoType == JP_YANZHI) return xi1 * kPi * D * m_YanCeng.m_fFrbk * (d2 - d1) / sa;
    float P = 0, top = 0;
    for (int k = 0; k < n; ++k) {
      const float bottom = top + (k == n - 1 ? 1e6f : t[k].m_fHou);
      // The layer's share of the depth range; divided by the sine it becomes length along the
      // anchor. The last layer is taken as endless.
      const float overlap = std::max(0.0f, std::min(bottom, d2) - std::max(top, d1));
      P += xi1 * kPi * D * t[k].m_fFrbk * overlap / sa;
      top = bottom;
    }
    return P;
  };
  float P = 0;
  const float ux = (x2 - x1) / std::max(L, kEps), uy = (y2 - y1) / std::max(L, kEps);
  const float ex = x1 + ux * B, ey = y1 + uy * B;  // the end of the part that counts
  // An inclined anchor is split by depth. The test on the sine keeps a level one out of the
  // divisions in resist.
  if (sa >= kEps) {
    // Beyond the boundary the lower layers (depths below the embedment point), before it the upper ones.
    if (ex <= xi) {
      P = resist(false, -y1, -ey);
    } else if (x1 >= xi) {
      P = resist(true, -y1 - H1, -ey - H1);
    } else {
      P = resist(false, -y1, -yi) + resist(true, -yi - H1, -ey - H1);
    }
  } else if (y1 < -H1) {
    P = xi1 * kPi * D * downFrbk(-y1 - H1) * B;
  } else if (xi < 1e29f && x2 > xi) {
    // A level anchor that crosses the boundary is split by its length at x = xi: the part before
    // it has the bond of the upper layer at its depth, the rest that of the first lower layer.
    const float before = std::clamp(xi - x1, 0.0f, B);
    P = xi1 * kPi * D * (upFrbk(-y1) * before + m_TuCeng_Down[0].m_fFrbk * (B - before));
  } else {
    P = xi1 * kPi * D * upFrbk(-y1) * B;
  }
  const int nb = a.m_GangJin.GetNumber();
  const float d = a.m_GangJin.GetDiameter() / 1000;
  float S = nb * kPi * d * a.m_fFb * B * (code2013 ? 1.0f : m_MaoGanCS.m_fXi3);
  if (code2013 && m_MaoGanCS.m_fK_MaoGu > 0.001f) S /= m_MaoGanCS.m_fK_MaoGu, P /= m_MaoGanCS.m_fK_MaoGu;
  float f = 0, A = 0;
  if (a.m_nType == 1) {
    // Strengths go from N/mm² to kN/m² and areas from mm² to m², so the product is in kN.
    f = m_MaoGanCS.m_fFptk * 1000;
    A = nb * CJP_MaoGanItem::Get_GJX_As(m_MaoGanCS.m_nMaoSuoType, a.m_GangJin.GetDiameter()) / 1e6f;
  } else {
    Rein_Prop p;
    get_rein_property(a.m_GangJin.GetDegree(), &p);
    f = p.fy * 1000;
    A = nb * kPi * d * d / 4;
  }
  float R = m_MaoGanCS.m_fXi2 * f * A;
  if (code2013) R = m_MaoGanCS.m_fK_GanTi > 0.001f ? f * A / m_MaoGanCS.m_fK_GanTi : 0;
  // The weakest of the three decides. Dividing by the spacing spreads the force of one anchor
  // along the wall, and a spacing of zero gives 0.
  const float T = std::min({R, S, P});
  const float spacing = AnchorSpacing();
  return spacing > kEps ? T / spacing : 0;
}

int CJPDTQ_MaoGan_Base::OutJsContent(CRTF* rtf, int& n) {
  CJPDTQ_Base::OutJsContent(rtf, n);
  auto line = [&](const char* fmt) {
    ++n;
    if (rtf) rtf->InsertText(fmt, n);
  };
  line("（%d）立柱内力计算\n");
  line("（%d）立柱配筋计算\n");
  if (m_Ban.m_bHaveBan) line("（%d）挡板内力及配筋计算\n");
  if (m_nMaoGanNum > 0) line("（%d）锚杆（索）设计计算\n");
  if (m_bZTWD) line("（%d）整体稳定验算\n");
  return 1;
}

int CJPDTQ_MaoGan_Base::Check_PoJiao() {
  if (!IsDuoPoJuBuChaoZai()) return 0;
  // The smallest friction angle of all layers is the limit. Returns 1 if a slope segment is
  // steeper than it: (4, 3) rises at 36.9° and fails against 30°. The angle comes from dx over the
  // length, so falling segments count like rising ones, and segments without length are passed
  // over.
  float fai = 1e30f;
  for (int i = 0; i < Clamp(m_nTuCengNum_Up, 0, kMaxJPTuCeng); ++i) fai = std::min(fai, m_TuCeng_Up[i].m_fFai);
  for (int i = 0; i < Clamp(m_nTuCengNum_Down, 0, kMaxJPTuCeng); ++i) fai = std::min(fai, m_TuCeng_Down[i].m_fFai);
  for (int i = 0; i < Clamp(m_nPoXianNum, 0, kMaxPoXian); ++i) {
    const float dx = m_PoXian[i].m_fDx, dy = m_PoXian[i].m_fDy, len = std::sqrt(dx * dx + dy * dy);
    if (len < 0.00001f) continue;
    if (std::acos(std::clamp(dx / len, -1.0f, 1.0f)) * 180 / 3.1415927f > fai + 0.00001f) return 1;
  }
  return 0;
}

int CJPDTQ_MaoGan_Base::CheckData() {
  // The checks don't stop at the first fault: each group reports its own, and ok collects the
  // result, so the user sees them together. The closing line appears once, after all of them.
  int ok = CheckSteps();
  const float b = m_LiZhu.Width(), H1 = m_LiZhu.m_fH1;
  if (m_Ban.m_bHaveBan && m_Ban.m_nBanMoXing == 0 && m_Ban.m_fDaJieLen > 0.5f * b) {
    Say(m_LiZhu.m_nShape == 1 ? "注意：挡板搭接长度大于0.5倍的立柱宽！" : "注意：挡板搭接长度大于立柱半径！");
    ok = 0;
  }
  if (m_nType == 15 && m_Ban.m_bHaveBan) {
    const float T = m_Ban.TotalHeight();
    const int nt = Clamp(m_Ban.m_nBanTypeNum, 1, CJPDTQ_Ban::kMaxTypes);
    const float W = m_Ban.m_BanType[nt - 1].m_fKuan;
    // The plates may reach below the embedment point by less than the width of the lowest type.
    // With a height of 8 m and plates of 1 m, 8.5 m pass and 9 m fail; the second comparison makes
    // the exact width fail despite rounding.
    if (T > H1 && (T - H1 > W || std::fabs(T - H1 - W) < 0.0001f)) {
      Say(CStringFormat("注意：嵌固点以下挡板长度 > %.3f！", W));
      ok = 0;
    }
  }
  const int n = Clamp(m_nMaoGanNum, 0, kMaxMaoGan);
  // The ground in front lies m_fMaiShen above the embedment point, and every row has to be above
  // it. The deepest rows come last, so one message for the first fault is enough.
  for (int i = 0; i < n; ++i)
    if (Get_MaoGan_BiaoGao(i) >= H1 - m_fMaiShen) {
      Say(CStringFormat("注意：第[%d]道锚杆(索)低于立柱前坡线！", i + 1));
      ok = 0;
      break;
    }
  if (m_nBianPoChengYin == 0 && m_bKaoLvGongKuang) {
    for (int i = 0; i < n; ++i) {
      // The dig for a row, including the extra depth, has to end above the next row, and for the
      // last row above the final ground. Otherwise the stages of Form_GongKuang would not go down
      // in order.
      const float e = Get_MaoGan_BiaoGao(i) + m_MaoGan[i].m_fChaoWa;
      if (i == n - 1 && e >= H1 - m_fMaiShen) {
        Say(CStringFormat("注意：第[%d]道锚杆(索)开挖位置低于立柱前坡线！", i + 1));
        ok = 0;
        break;
      }
      if (i < n - 1 && e >= Get_MaoGan_BiaoGao(i + 1)) {
        Say(CStringFormat("注意：第[%d]道锚杆(索)开挖位置低于下一道锚杆(索)位置！", i + 1));
        ok = 0;
        break;
      }
    }
  }
  if (m_LiZhu.m_fJianJu < b) Say("注意：立柱间距过小，相邻立柱重合！"), ok = 0;
  const int M = m_LiZhu.m_nMethod;
  if (M == 0 && n > 1) Say("注意：静力平衡法只适用于悬臂式和单支点支护结构计算！"), ok = 0;
  // A continuous beam needs two supports. With a free lower end both have to be anchors, while a
  // hinged end counts as one of them.
  if ((M == 2 || M == 3) && m_LiZhu.m_nDiZhiCheng == 0 && n < 2)
    Say("注意：连续梁法底端自由时，必须设置两道或两道以上锚杆！"), ok = 0;
  if ((M == 2 || M == 3) && m_LiZhu.m_nDiZhiCheng == 1 && n < 1)
    Say("注意：连续梁法底端铰支时，必须设置一道或一道以上锚杆！"), ok = 0;
  if (!ok) Say("数检失败：请检查输入数据！");
  return ok;
}
