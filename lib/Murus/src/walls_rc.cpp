// Reinforced-concrete and reinforced-earth walls: cantilever, counterfort,
// reinforced earth, anchored, anchor-plate and pile-plate walls.
#include <cmath>
#include <cstring>
#include <string>

#include "drawkit3d/geometry.h"
#include "drawkit3d/messages.h"
#include "mfc/msgbox.h"
#include "murus/walls.h"
#include "murus/wallio.h"

using murus::io::Clamp;
using murus::io::Reader;
using murus::io::Writer;

namespace {
constexpr float kEps = 0.00001f;
// Degrees to radians, pi / 180.
constexpr float kRad = 0.017453292f;

// Offset of the back at depth d, held at H * n below the foot: with H = 6 and n = 0.05, depth 4
// gives 0.2 and depth 9 gives 0.3.
float BackOffset(float d, float H, float n) {
  if (d <= kEps) return 0;
  return d < H - kEps ? d * n : H * n;
}

// Takes the four x values first and then the four y values, and returns the corner count for the
// caller to pass on.
int Set4(float* x, float* y, float x0, float x1, float x2, float x3, float y0, float y1, float y2, float y3) {
  x[0] = x0, x[1] = x1, x[2] = x2, x[3] = x3;
  y[0] = y0, y[1] = y1, y[2] = y2, y[3] = y3;
  return 4;
}

// Plate kinds of the column and pile walls: count line first, clamped, surplus lines passed over.
void ReadPlates(Reader& r, int n, int& stored, CDTQ_BanLeiXing* plates, int cap) {
  if (n < 0) n = 0;
  // `stored` is the wall's own count member and never exceeds the array. A count of 12 with room
  // for 10 keeps 10 and skips 2 lines; if the file cannot hold that many, Skip marks the reader
  // damaged and the load fails.
  stored = n > cap ? cap : n;
  for (int i = 0; i < stored; ++i) r.Scan("%f,%f,%d", &plates[i].m_fBanHou, &plates[i].m_fBanKuan, &plates[i].m_nBanShu);
  if (n > cap) r.Skip(n - cap);
}

// Does not check n against the array, so the callers clamp their plate count first.
void WritePlates(Writer& w, int n, const CDTQ_BanLeiXing* plates) {
  for (int i = 0; i < n; ++i) w.Line("%f,%f,%d\n", plates[i].m_fBanHou, plates[i].m_fBanKuan, plates[i].m_nBanShu);
}
}  // namespace

// ---------------------------------------------------------------- cantilever wall

CDTQ_XuanBi::CDTQ_XuanBi() {
  m_nType = DTQ_XUANBI;
  m_fMaiShen = 1.5f;
  m_bTuSun = 0;
}

float CDTQ_XuanBi::Get_X0Po(float d) { return BackOffset(d, m_fH, m_fBeiPo); }

int CDTQ_XuanBi::GetQiangJiaoDian(float* x, float* y) {
  // Code 1 puts a haunch on the face side, 2 on the back and 3 on both. Other codes leave all four
  // sizes 0, and the haunch corners then fall on the stem corners, so the outline keeps its ten
  // points.
  const bool face = m_nJiaYe == 1 || m_nJiaYe == 3, back = m_nJiaYe == 2 || m_nJiaYe == 3;
  const float YB1 = face ? m_fYB1 : 0, YH1 = face ? m_fYH1 : 0, YB2 = back ? m_fYB2 : 0, YH2 = back ? m_fYH2 : 0;
  const float H = m_fH;
  x[0] = 0, y[0] = 0;
  x[1] = m_fB_Ding, y[1] = 0;
  // Height of the plain stem above the back haunch: H = 6, DH1 = 0.5 and YH2 = 0.3 give 5.2. The
  // batter applies to this part only; the haunch adds its own width.
  const float f = H - m_fDH1 - YH2;
  x[2] = m_fB_Ding + m_fBeiPo * f, y[2] = -f;
  x[3] = x[2] + YB2, y[3] = -(H - m_fDH1);
  x[4] = x[3] + m_fDL1, y[4] = -(H - m_fDH2);
  const float g = H - m_fDH - YH1;
  // The face side is built downward, 9, 8, 7, 6, because each corner starts from the one above it,
  // although the outline runs through them the other way.
  x[9] = -g * m_fMianPo, y[9] = -g;
  x[8] = x[9] - YB1, y[8] = -(H - m_fDH);
  x[7] = x[8] - m_fDL, y[7] = -(H - m_fDH0);
  x[6] = x[7], y[6] = -H;
  // The base falls toward the heel over its whole width: 4 m at a slope of 0.1 put the heel 0.4
  // below the toe. Corner 6 must be known by now.
  x[5] = x[4], y[5] = -H - (x[4] - x[6]) * m_fJiDiPoLv;
  m_fZhongX = x[5], m_fZhongY = y[5];
  m_fZhiX = x[6], m_fZhiY = y[6];
  return 10;
}

int CDTQ_XuanBi::Check_XieTiaoXing() {
  float x[20], y[20];
  GetQiangJiaoDian(x, y);
  // Refuses a heel whose underside lies above its top, which a base rising toward the heel can
  // cause. With H = 6, DH2 = 0.3, a width of 4 and a slope of -0.1, the underside is at -5.6 and
  // the top at -5.7.
  if (y[5] - 1e-5f >= y[4]) {
    tell_error1(6, "悬臂式挡土墙尺寸不合理!");
    tell_error1(6, "请检查几何数据墙踵端部高度!");
    return 0;
  }
  return 1;
}

// Gives four stem sections at the quarter points of the stem height. That height ends where the
// face and back lines, carried on through any haunch, meet the top lines of the toe and heel
// slabs.
int CDTQ_XuanBi::GetSection(float* depth) {
  float x[20], y[20];
  GetQiangJiaoDian(x, y);
  // A slab without length has no direction to intersect with, so its end is moved 1 cm sideways at
  // the same level in these local copies; the model keeps its sizes.
  if (std::fabs(x[8] - x[7]) <= 1e-5f) x[8] = x[7] + 0.01f, y[8] = y[7];
  if (std::fabs(x[4] - x[3]) <= 1e-5f) x[4] = x[3] + 0.01f, y[4] = y[3];
  float fx = 0, fy = 0, bx = 0, by = 0;
  JH_GetInterPoint_Line(x[0], y[0], x[9], y[9], x[7], y[7], x[8], y[8], fx, fy, 1e-5f);
  JH_GetInterPoint_Line(x[1], y[1], x[2], y[2], x[3], y[3], x[4], y[4], bx, by, 1e-5f);
  // The shallower meeting point decides, so no section falls into a slab. Meeting depths of 5.4
  // and 5.5 give sections at 1.35, 2.7, 4.05 and 5.4.
  const float c = std::fmin(-fy, -by);
  depth[0] = c / 4, depth[1] = c / 2, depth[2] = 3 * c / 4, depth[3] = c;
  return 4;
}

float CDTQ_XuanBi::Get_Fai_GangJin(float) {
  float x[20], y[20];
  GetQiangJiaoDian(x, y);
  // Angle of the back to the vertical, in radians. The depth argument is not used, because the
  // back is one plane from top to haunch.
  return std::atan((x[2] - x[1]) / (y[1] - y[2]));
}

float CDTQ_XuanBi::Get_B(float depth, float& xb, float& xf) {
  float x[20], y[20];
  GetQiangJiaoDian(x, y);
  float yy = 0;
  // Cuts the back line and the face line with a level line at the given depth. Haunches are not
  // part of either line and do not add to the thickness. With a 0.3 top and both batters 0.05,
  // depth 4 gives xb = 0.5, xf = -0.2 and a thickness of 0.7.
  line_point_inter(x[1], y[1], x[2], y[2], -100, -depth, 100, -depth, xb, yy);
  line_point_inter(x[0], y[0], x[9], y[9], -100, -depth, 100, -depth, xf, yy);
  return std::fabs(xb - xf);
}

void CDTQ_XuanBi::WriteOwn(Writer& w) {
  w.Line("%f,%f,%f,%f,%f,%f,%f,%f,%f,%f,%f,%f\n", m_fH, m_fB_Ding, m_fDL, m_fDH, m_fDH0, m_fDL1, m_fDH1, m_fDH2,
         m_fMianPo, m_fBeiPo, m_fJiDiPoLv, m_fXiShu_HuaYi);
  w.Line("%d,%f,%f,%f,%f,%d,%f,%f,%f,%f,%f\n", m_nJiaYe, m_fYB1, m_fYH1, m_fYB2, m_fYH2, m_bTuSun, m_fTuSun_BT1,
         m_fTuSun_BT, m_fTuSun_HT, m_fAs, m_fMaiShen);
  // The closing 1 is the mark ReadOwn takes as V; it announces the crack line below and grades
  // counted from 1. The 2 after it is read and dropped.
  w.Line("%f,%d,%d,%d,%d,%f,%d,1,2\n", m_fGama_HNT, m_nHNTDengJi, m_nZongJin, m_nBaoLiu1, m_nBaoLiu2, m_fLieFengZhiJing,
         m_nKangJian);
  w.Line("%f,%d\n", m_fLieFengXianZhi, m_bLieFeng);
}

void CDTQ_XuanBi::ReadOwn(Reader& r) {
  r.Scan("%f,%f,%f,%f,%f,%f,%f,%f,%f,%f,%f,%f", &m_fH, &m_fB_Ding, &m_fDL, &m_fDH, &m_fDH0, &m_fDL1, &m_fDH1, &m_fDH2,
         &m_fMianPo, &m_fBeiPo, &m_fJiDiPoLv, &m_fXiShu_HuaYi);
  r.Scan("%d,%f,%f,%f,%f,%d,%f,%f,%f,%f,%f", &m_nJiaYe, &m_fYB1, &m_fYH1, &m_fYB2, &m_fYH2, &m_bTuSun, &m_fTuSun_BT1,
         &m_fTuSun_BT, &m_fTuSun_HT, &m_fAs, &m_fMaiShen);
  // V stays 0 if the line ends before the mark, as in the older form.
  int V = 0, ignored = 0;
  r.Scan("%f,%d,%d,%d,%d,%f,%d,%d,%d", &m_fGama_HNT, &m_nHNTDengJi, &m_nZongJin, &m_nBaoLiu1, &m_nBaoLiu2,
         &m_fLieFengZhiJing, &m_nKangJian, &V, &ignored);
  // Read only after mark 1; otherwise the Scan would take a line that is not the crack line.
  if (V == 1) r.Scan("%f,%d", &m_fLieFengXianZhi, &m_bLieFeng);
  if (V <= 0) m_nZongJin += 1, m_nKangJian += 1;  // grades stored from 0
  // A haunch code the four choices do not hold draws and calculates as no haunch; it is read as
  // that choice so that the input table shows what the calculation takes.
  if (m_nJiaYe < 0 || m_nJiaYe > 3) m_nJiaYe = 0;
}

int CDTQ_XuanBi::LoadData(FILE* fp) { return ReadFile(fp); }
int CDTQ_XuanBi::SaveData(FILE* fp) { return WriteFile(fp); }

CDTQ_Wall::ResultNames CDTQ_XuanBi::Names() const {
  return {"_XB_JT", "_XB", "第%d种情况的土压力", "(%d)%s的土压力", "%s_XB_TYL%d.DXF"};
}

// ---------------------------------------------------------------- counterfort wall

CDTQ_FuBi::CDTQ_FuBi() {
  m_nType = DTQ_FUBI;
  m_fMaiShen = 1.5f;
  m_bTuSun = 0;
}

int CDTQ_FuBi::GetQiangJiaoDian(float* x, float* y) {
  const float H = m_fH, t = m_fB;
  x[0] = 0, y[0] = 0;
  x[1] = t, y[1] = 0;
  x[2] = t, y[2] = -(H - m_fDH);
  // The stem has the same thickness from top to slab, so corners 1 and 2 share one x; the ribs are
  // not part of this outline.
  x[3] = t + m_fDL1, y[3] = -(H - m_fDH);
  // Corner 5 is set before corner 4, because the drop of the heel needs the full base width. With
  // DL = 1, t = 0.4, DL1 = 2.6 and a slope of 0.1 the width is 4 and the drop 0.4.
  x[5] = -m_fDL, y[5] = -H;
  x[4] = t + m_fDL1, y[4] = -H - (x[3] - x[5]) * m_fJiDiPoLv;
  x[6] = -m_fDL, y[6] = -(H - m_fDH0);
  x[7] = 0, y[7] = -(H - m_fDH);
  // Heel and toe are corners 4 and 5 here, not 5 and 6 as in the cantilever wall.
  m_fZhongX = x[4], m_fZhongY = y[4];
  m_fZhiX = x[5], m_fZhiY = y[5];
  return 8;
}

int CDTQ_FuBi::GetSection(float* depth) {
  // Stem height above the base slab; with H = 6.6 and DH = 0.6 the sections lie at 1.5, 3, 4.5 and
  // 6.
  const float c = m_fH - m_fDH;
  depth[0] = c / 4, depth[1] = c / 2, depth[2] = 3 * c / 4, depth[3] = c;
  return 4;
}

float CDTQ_FuBi::Get_Sita_GangJin(float) {
  float x[20], y[20];
  GetQiangJiaoDian(x, y);
  // Inclination of the line from the stem's top back corner to the end of the heel slab, in
  // radians from the vertical. DL1 = 3 over a stem height of 6 gives atan(0.5), about 0.464. It is
  // the same at each depth.
  return std::atan((x[3] - x[1]) / (y[1] - y[2]));
}

int CDTQ_FuBi::Get_H_T(float depth, float& h, float& bf) {
  float c = m_fH - m_fDH;
  // Keeps the divisions below defined when the slab is as thick as the wall is high.
  if (c < 1e-5f) c = 1e-5f;
  // The T section deepens in a straight line from the plate thickness at the top to plate plus
  // heel length at the slab.
  h = m_fB + m_fDL1 * depth / c;
  // The flange is the smaller of rib width plus 12 plate thicknesses and the rib spacing, both
  // growing with depth from the bare rib width at the top. With a plate of 0.3, rib 0.4, spacing 3
  // and c = 6, depth 6 gives min(4.0, 3.0) = 3.0 and depth 3 gives min(2.2, 1.7) = 1.7.
  bf = std::fmin(m_fFuLeiHou + 12 * m_fB * depth / c, m_fFuLeiHou + (m_fFuLeiJianJu - m_fFuLeiHou) * depth / c);
  return 1;
}

void CDTQ_FuBi::WriteOwn(Writer& w) {
  w.Line("%f,%f,%f,%f,%f,%f,%f,%f,%f,%f,%f,%f,%d,%f,%f\n", m_fH, m_fB, m_fDL, m_fDH, m_fDH0, m_fDL1, m_fFuLeiJianJu,
         m_fFuLeiHou, m_fXuanTiao, m_fTuSun_BT1, m_fTuSun_BT, m_fTuSun_HT, m_bTuSun, m_fJiDiPoLv, m_fXiShu_HuaYi);
  w.Line("%f,%f,%f,%d,%d,%d,%d,%f,%d,1,2\n", m_fAs, m_fMaiShen, m_fGama_HNT, m_nHNTDengJi, m_nZongJin, m_nBaoLiu1,
         m_nBaoLiu2, m_fLieFengZhiJing, m_nKangJian);
  w.Line("%f,%d\n", m_fLieFengXianZhi, m_bLieFeng);
}

void CDTQ_FuBi::ReadOwn(Reader& r) {
  r.Scan("%f,%f,%f,%f,%f,%f,%f,%f,%f,%f,%f,%f,%d,%f,%f", &m_fH, &m_fB, &m_fDL, &m_fDH, &m_fDH0, &m_fDL1,
         &m_fFuLeiJianJu, &m_fFuLeiHou, &m_fXuanTiao, &m_fTuSun_BT1, &m_fTuSun_BT, &m_fTuSun_HT, &m_bTuSun, &m_fJiDiPoLv,
         &m_fXiShu_HuaYi);
  // Same marks as in the cantilever file: V = 1 announces the crack line, and without a mark the
  // two bar grades are raised by one.
  int V = 0, ignored = 0;
  r.Scan("%f,%f,%f,%d,%d,%d,%d,%f,%d,%d,%d", &m_fAs, &m_fMaiShen, &m_fGama_HNT, &m_nHNTDengJi, &m_nZongJin,
         &m_nBaoLiu1, &m_nBaoLiu2, &m_fLieFengZhiJing, &m_nKangJian, &V, &ignored);
  if (V == 1) r.Scan("%f,%d", &m_fLieFengXianZhi, &m_bLieFeng);
  if (V <= 0) m_nZongJin += 1, m_nKangJian += 1;
}

int CDTQ_FuBi::LoadData(FILE* fp) { return ReadFile(fp); }
int CDTQ_FuBi::SaveData(FILE* fp) { return WriteFile(fp); }

CDTQ_Wall::ResultNames CDTQ_FuBi::Names() const {
  return {"_FB_JT", "_FB", "第%d种情况的土压力", "(%d)%s的土压力", "%s_FB_TYL%d.DXF"};
}

// ---------------------------------------------------------------- reinforced-earth wall

CDTQ_JiaJinTu::CDTQ_JiaJinTu() {
  m_nType = DTQ_JIAJINTU;
  // Two sheets for each highway combination after the sketch.
  WidenResults(2 * kMaxZuHe + 1);
  // Start values fill the whole arrays, not just the part in use, so a segment or strip added
  // later already has usable sizes.
  for (int i = 0; i < kMaxFenDuan; ++i) m_fFenDuanGao[i] = 6.0f, m_fFenDuanChang[i] = i == 0 ? 6.0f : 4.0f;
  for (int i = 0; i < kMaxJinDai; ++i) m_fJinDaiKuanDu[i] = 0.2f, m_fJinDaiJuDing[i] = static_cast<float>(i + 1);
}

// The last segment takes what the upper ones leave, so the heights add up to m_fH: with H = 10 and
// upper segments 4 and 4 it becomes 2. If the upper ones already exceed the wall it becomes 0. A
// segment count of 0 is treated as 1.
void CDTQ_JiaJinTu::SetJinDaiH() {
  const int k = Clamp(m_nFenDuanNum, 1, kMaxFenDuan);
  float sum = 0;
  for (int i = 0; i < k - 1; ++i) sum += m_fFenDuanGao[i];
  m_fFenDuanGao[k - 1] = std::fmax(m_fH - sum, 0.0f);
}

// Number of strip layers without changing the model. At even spacing it is the whole number of
// spacings in the height, so H = 6.2 at 0.5 gives 12; at uneven spacing it is the stored count.
// The least spacing of 0.03 keeps the division defined.
int CDTQ_JiaJinTu::JinDaiNum() const {
  int n = m_nJinDaiNum;
  if (!m_bJianJuBuDeng) {
    const float sv = m_fJianJu_ShuZhi < 0.03f ? 0.03f : m_fJianJu_ShuZhi;
    n = static_cast<int>(m_fH / sv);
  }
  return Clamp(n, 0, kMaxJinDai);
}

int CDTQ_JiaJinTu::GetJinDaiNum() {
  // Unlike JinDaiNum, this writes the least spacing back, since GetJinDaiCanShu multiplies by the
  // stored value; count and depths would disagree otherwise.
  if (!m_bJianJuBuDeng && m_fJianJu_ShuZhi < 0.03f) m_fJianJu_ShuZhi = 0.03f;
  return JinDaiNum();
}

int CDTQ_JiaJinTu::GetQiangJiaoDian(float* x, float* y) {
  // Brings the last segment up to date first, so the stepped back ends exactly at the level of the
  // closing corner.
  SetJinDaiH();
  const int k = Clamp(m_nFenDuanNum, 1, kMaxFenDuan);
  int n = 0;
  x[n] = 0, y[n++] = 0;
  float top = 0;
  for (int j = 0; j < k; ++j) {
    // Each segment gives its upper and lower back corner. Segments 6 high by 6 long and 4 high by
    // 4 long give (0,0), (6,0), (6,-6), (4,-6), (4,-10), (0,-10), that is 2k + 2 corners.
    x[n] = m_fFenDuanChang[j], y[n++] = top;
    top -= m_fFenDuanGao[j];
    x[n] = m_fFenDuanChang[j], y[n++] = top;
  }
  x[n] = 0, y[n++] = -m_fH;
  return n;
}

// Finds a strip's depth, width and length, the length being that of the segment it lies in. The
// segment heights are taken as they stand; SetJinDaiH is not called here. A return of 0 means a
// bad index or a strip below the last segment, and length and depth are then not set.
int CDTQ_JiaJinTu::GetJinDaiCanShu(int i, float& depth, float& length, float& width) {
  const int n = GetJinDaiNum();
  if (i < 0 || i > n - 1) return 0;
  // At even spacing the first strip lies one spacing below the top, not at the top.
  const float d = m_bJianJuBuDeng ? m_fJinDaiJuDing[i] : (i + 1) * m_fJianJu_ShuZhi;
  width = m_fJinDaiKuanDu[i];
  const int k = Clamp(m_nFenDuanNum, 1, kMaxFenDuan);
  float run = 0;
  for (int j = 0; j < k; ++j) {
    run += m_fFenDuanGao[j];
    // The 1 mm tolerance catches strips placed on a boundary. With segments of 6 by 6 and 4 by 4,
    // a strip at depth 6 gets length 4 and one at depth 5 gets length 6.
    if (std::fabs(run - d) < 0.001f) {
      // On a segment boundary the shorter of the two strip lengths holds.
      length = m_fFenDuanChang[j];
      if (j + 1 < k && m_fFenDuanChang[j + 1] < length) length = m_fFenDuanChang[j + 1];
      depth = d;
      return 1;
    }
    if (run > d - 0.001f) {
      length = m_fFenDuanChang[j];
      depth = d;
      return 1;
    }
  }
  return 0;
}

int CDTQ_JiaJinTu::IsValidate() const {
  // Even spacing needs no check, because count and depths follow from the wall height.
  if (!m_bJianJuBuDeng) return 1;
  int ok = 1;
  const int n = Clamp(m_nJinDaiNum, 0, kMaxJinDai);
  for (int i = 1; i < n; ++i) {
    const float gap = m_fJinDaiJuDing[i] - m_fJinDaiJuDing[i - 1];
    // A negative gap, meaning a strip above its predecessor, also falls under this limit, which is
    // why the message names both causes. The loop goes on after a bad pair so that each one is
    // reported.
    if (gap < 0.03f) {
      tell_error1(6, "第%d根筋带与第%d根筋带距离太近，\n或者第%d根筋带高于第%d根筋带。\n", i + 1, i, i + 1, i);
      ok = 0;
    } else if (gap > 30) {
      tell_error1(6, "第%d根筋带与第%d根筋带距离太远。\n", i + 1, i);
      ok = 0;
    }
  }
  if (n > 0 && m_fJinDaiJuDing[n - 1] > m_fH + 0.00001f) {
    tell_error1(6, "有筋带超出了墙身范围!");
    return 0;
  }
  return ok;
}

void CDTQ_JiaJinTu::WriteOwn(Writer& w) {
  // The counts are clamped in the model itself before being written, so the count lines agree with
  // the rows that follow and no row is taken from beyond the arrays.
  m_nFenDuanNum = Clamp(m_nFenDuanNum, 0, kMaxFenDuan);
  m_nJinDaiNum = Clamp(m_nJinDaiNum, 0, kMaxJinDai);
  w.Line("%d,%f,%f,%f,%f,%f,%f,%f,%f,%f,1\n", m_nFenDuanNum, m_fH, m_fJinDaiKuan, m_fJinDaiHou, m_fJinDaiLaYingLi,
         m_fJinDaiMoCa, m_fJianJu_ShuiPing, m_fJianJu_ShuZhi, m_fGama_JiaJin, m_fFai_JiaJin);
  w.Line("%d,%d\n", m_bJianJuBuDeng, m_nJinDaiNum);
  for (int i = 0; i < m_nJinDaiNum; ++i) w.Line("%f\n", m_fJinDaiJuDing[i]);
  for (int i = 0; i < m_nFenDuanNum; ++i) w.Line("%f,%f\n", m_fFenDuanGao[i], m_fFenDuanChang[i]);
  // The number of width rows is not written anywhere. ReadOwn works it out again from height,
  // spacing and layout, so those must stand earlier in the file and both sides must count alike.
  const int rows = JinDaiNum();
  for (int i = 0; i < rows; ++i) w.Line("%f\n", m_fJinDaiKuanDu[i]);
  w.Line("%d,%d,%f,%f,%f,%f,%f,%f,%f,%f,%f,%f,%f,%f,%d\n", m_nNeiBuFangFa, m_nNeiBuMuBiao, m_fNeiBu_X0, m_fNeiBu_Y0,
         m_fNeiBu_R, m_fNeiBu_Xmin, m_fNeiBu_Xmax, m_fNeiBu_Ymin, m_fNeiBu_Ymax, m_fTuTiaoKuanDu,
         m_fNeiBu_YuanXinBuChang, m_fNeiBu_BanJingBuChang, m_fNeiBu_Rmin, m_fNeiBu_Rmax, m_nNeiBu_BaoLiu);
  // The closing 1 announces the next line, and that line's own closing 1 announces the last one.
  w.Line("%f,%f,%f,%f,%f,%f,%f,%d,1\n", m_fC_QiangHou, m_fC_QiangTi, m_fC_DiJi, m_fGama_JiaJin_Fu, m_fXiShu1, m_fXiShu2,
         m_fGama_DiJi_Fu, m_nFanXiangTuTiao);
  w.Line("%f,%f,%f,%f,1\n", m_fKangBaTiaoJie, m_fKangLaTiaoJie, m_fQiangDuBiaoZhun, m_fKangLaFenXiang);
  w.Line("%d,%d\n", m_nQiangLeiXing, m_nChaoZaiYaYingLi);
}

void CDTQ_JiaJinTu::ReadOwn(Reader& r) {
  // The marks chain: J1 opens the strip layout, J2 the factor line, and only that line can set J3,
  // which opens the last line. An older file that ends a line early leaves its mark 0, and the
  // lines behind it are not looked for.
  int nSeg = m_nFenDuanNum, J1 = 0, J2 = 0, J3 = 0;
  r.Scan("%d,%f,%f,%f,%f,%f,%f,%f,%f,%f,%d", &nSeg, &m_fH, &m_fJinDaiKuan, &m_fJinDaiHou, &m_fJinDaiLaYingLi,
         &m_fJinDaiMoCa, &m_fJianJu_ShuiPing, &m_fJianJu_ShuZhi, &m_fGama_JiaJin, &m_fFai_JiaJin, &J1);
  if (J1 == 1) {
    int nRow = m_nJinDaiNum;
    // The row count goes into a local first, because the raw number is still needed to skip rows
    // the array cannot hold.
    r.Scan("%d,%d", &m_bJianJuBuDeng, &nRow);
    if (nRow < 0) nRow = 0;
    m_nJinDaiNum = nRow > kMaxJinDai ? kMaxJinDai : nRow;
    for (int i = 0; i < m_nJinDaiNum; ++i) r.Scan("%f", &m_fJinDaiJuDing[i]);
    if (nRow > kMaxJinDai) r.Skip(nRow - kMaxJinDai);
  }
  if (nSeg < 0) nSeg = 0;
  m_nFenDuanNum = nSeg > kMaxFenDuan ? kMaxFenDuan : nSeg;
  for (int i = 0; i < m_nFenDuanNum; ++i) r.Scan("%f,%f", &m_fFenDuanGao[i], &m_fFenDuanChang[i]);
  // Surplus segment lines must be passed over here, or the strip widths would be read from them.
  if (nSeg > kMaxFenDuan) r.Skip(nSeg - kMaxFenDuan);
  // The model's own row count, which also raises a spacing too small to build to the least one,
  // as every calculation would.
  const int rows = GetJinDaiNum();
  for (int i = 0; i < rows; ++i) r.Scan("%f", &m_fJinDaiKuanDu[i]);
  r.Scan("%d,%d,%f,%f,%f,%f,%f,%f,%f,%f,%f,%f,%f,%f,%d", &m_nNeiBuFangFa, &m_nNeiBuMuBiao, &m_fNeiBu_X0, &m_fNeiBu_Y0,
         &m_fNeiBu_R, &m_fNeiBu_Xmin, &m_fNeiBu_Xmax, &m_fNeiBu_Ymin, &m_fNeiBu_Ymax, &m_fTuTiaoKuanDu,
         &m_fNeiBu_YuanXinBuChang, &m_fNeiBu_BanJingBuChang, &m_fNeiBu_Rmin, &m_fNeiBu_Rmax, &m_nNeiBu_BaoLiu);
  r.Scan("%f,%f,%f,%f,%f,%f,%f,%d,%d", &m_fC_QiangHou, &m_fC_QiangTi, &m_fC_DiJi, &m_fGama_JiaJin_Fu, &m_fXiShu1,
         &m_fXiShu2, &m_fGama_DiJi_Fu, &m_nFanXiangTuTiao, &J2);
  if (J2 == 1) r.Scan("%f,%f,%f,%f,%d", &m_fKangBaTiaoJie, &m_fKangLaTiaoJie, &m_fQiangDuBiaoZhun, &m_fKangLaFenXiang, &J3);
  if (J3 == 1) r.Scan("%d,%d", &m_nQiangLeiXing, &m_nChaoZaiYaYingLi);
  m_nQiangLeiXing = Clamp(m_nQiangLeiXing, 0, 1);
  m_nChaoZaiYaYingLi = Clamp(m_nChaoZaiYaYingLi, 0, 1);
}

int CDTQ_JiaJinTu::SetFileName(CString name) {
  CJsBaseData::SetFileName(name);
  m_strName = name;
  WidenResults(2 * kMaxZuHe + 1);  // also when the item took another item's base by assignment
  ClearResults();
  const bool highway = m_nBiaoZhun == BZ_GONGLU;
  // Each case has two sheets, earth pressure at 2i - 1 and stability at 2i, with the sketch at 0.
  // Eight cases make 17 sheets; 3 highway combinations make 7.
  const int cases = highway ? Clamp(m_nZuHeNum, 0, kMaxZuHe) : 8;
  const int count = highway ? 2 * cases + 1 : 17;
  const CString rtf = name + "_JJT.RTF";
  SetResultNum(count);
  SetResult(0, "计算简图", name + "_JJT_JT.DXF", rtf);
  for (int i = 1; i <= 8 && 2 * i < GetResultMax(); ++i) {
    SetResult(2 * i - 1, CStringFormat("第%d种情况的土压力", i), CStringFormat("%s_JJT_TYL%d.DXF", name.GetString(), i), rtf);
    SetResult(2 * i, CStringFormat("第%d种情况稳定计算", i), CStringFormat("%s_JJT_WD%d.DXF", name.GetString(), i), rtf);
  }
  if (highway)
    for (int i = 1; i <= cases; ++i) {
      const char* zh = m_ZuHe[i - 1].m_strZuHeMing.GetString();
      SetResult(2 * i - 1, CStringFormat("(%d)%s的土压力", i, zh), CStringFormat("%s_JJT_TYL%d.DXF", name.GetString(), i),
                rtf);
      SetResult(2 * i, CStringFormat("(%d)%s稳定计算", i, zh), CStringFormat("%s_JJT_WD%d.DXF", name.GetString(), i), rtf);
    }
  SetResultNum(count);
  return 1;
}

CDTQ_Wall::ResultNames CDTQ_JiaJinTu::Names() const {
  return {"_JJT_JT", "_JJT", "第%d种情况的土压力", "(%d)%s的土压力", "%s_JJT_TYL%d.DXF"};
}

// ---------------------------------------------------------------- anchored wall

CDTQ_MaoGan::CDTQ_MaoGan() {
  m_nType = DTQ_MAOGAN;
  // Anchors start 2 m apart from the top down, each at 15 degrees with a free length of 4 and a
  // bonded length of 6.
  for (int i = 0; i < kMaxMaoGan; ++i)
    m_fMaoGanJiao[i] = 15, m_fMaoGanJuDing[i] = 2.0f * i, m_fZiYouDuan[i] = 4, m_fMaoGuDuan[i] = 6;
  m_fFenDuanBiLi = 0.2f;
  ClearExcerpts();
  AddExcerpt("[土压力计算]", "(三) 锚杆计算");
}

int CDTQ_MaoGan::GetQiangJiaoDian(float* x, float* y) {
  const float H = m_fH, m = m_fBeiPo, hc = m_fLeiZhuGao;
  // The column is a parallelogram that moves toward the front with depth when m is positive. With
  // H = 6, m = 0.1 and hc = 0.4 the corners are (0,0), (0.4,0), (-0.2,-6) and (-0.6,-6); the last
  // two are heel and toe.
  Set4(x, y, 0, hc, hc - H * m, -H * m, 0, 0, -H, -H);
  m_fZhongX = hc - H * m, m_fZhongY = -H;
  m_fZhiX = -H * m, m_fZhiY = -H;
  return 4;
}

// Gives the overall stability check the two ends of each anchor's bonded length. The caller's
// arrays need room for kMaxMaoGan entries. With m_nJinDaiZuoYong at 2 the anchors are left out:
// the result is 0 and the arrays stay untouched.
int CDTQ_MaoGan::Get_JinDai_ZTWD(float* x1, float* y1, float* x2, float* y2) {
  if (m_nJinDaiZuoYong == 2) return 0;
  const int n = Clamp(m_nMaoGanNum, 0, kMaxMaoGan);
  for (int i = 0; i < n; ++i) {
    const float a = m_fMaoGanJiao[i] * kRad, d = m_fMaoGanJuDing[i], Lf = m_fZiYouDuan[i], La = m_fMaoGuDuan[i];
    // The free length comes first, measured from x = 0 at the anchor depth and inclined downward.
    // With 15 degrees, depth 2, free 4 and bonded 6, the bond runs from about (3.86, -3.04) to
    // (9.66, -4.59).
    x1[i] = Lf * std::cos(a), y1[i] = -d - Lf * std::sin(a);
    x2[i] = x1[i] + La * std::cos(a), y2[i] = y1[i] - La * std::sin(a);
  }
  return n;
}

int CDTQ_MaoGan::IsDataValid() const {
  int ok = 1;
  for (int i = 0; i < Clamp(m_nMaoGanNum, 0, kMaxMaoGan); ++i)
    if (m_fMaoGanJuDing[i] >= m_fH - 0.00001f) {
      // All anchors are tested before returning, so the user sees each bad one, followed by a
      // single closing message.
      tell_error1(6, "第%d道锚杆位于地面或地面以下；", i + 1);
      ok = 0;
    }
  if (!ok) tell_error1(6, "请检查相关数据后，继续计算!");
  return ok;
}

void CDTQ_MaoGan::WriteOwn(Writer& w) {
  m_nBanLeiXingNum = Clamp(m_nBanLeiXingNum, 0, kMaxBan);
  m_nMaoGanNum = Clamp(m_nMaoGanNum, 0, kMaxMaoGan);
  w.Line("%f,%f,%f,%f,%f\n", m_fH, m_fBeiPo, m_fLeiZhuKuan, m_fLeiZhuGao, m_fLeiZhuJianJu);
  w.Line("%d,%d,%f,%f,%f,%f,%f,%d\n", m_nBanLeiXingNum, m_nMaoGanNum, m_fGangJinZhiJing, m_fMaoKongZhiJing, m_fFy,
         m_fC_ShaJiangYanShi, m_fC_GangJinShaJiang, m_nZhuDiZhiCheng);
  WritePlates(w, m_nBanLeiXingNum, m_Ban);
  for (int i = 0; i < m_nMaoGanNum; ++i)
    w.Line("%f,%f,%f,%f\n", m_fMaoGanJiao[i], m_fMaoGanJuDing[i], m_fZiYouDuan[i], m_fMaoGuDuan[i]);
  // The closing 3 is the format mark read back as G; values above 2 announce the two bond lines
  // and the m_MaoGan_GLHY block written below.
  w.Line("%d,%d,%d,%f,%f,%d,%d,%f,3\n", m_nHNT_LiZhu, m_nZongJin_LiZhu, m_nGuJin_LiZhu, m_fGuJinJianJu, m_fAs_LiZhu,
         m_nHNT_Ban, m_nZongJin_Ban, m_fAs_Ban);
  w.Line("%f,%f\n", m_fFrb_DiJi, m_fK1);
  w.Line("%f,%f\n", m_fFrb_TianTu, m_fK2);
  m_MaoGan_GLHY.Save(w);
}

void CDTQ_MaoGan::ReadOwn(Reader& r) {
  r.Scan("%f,%f,%f,%f,%f", &m_fH, &m_fBeiPo, &m_fLeiZhuKuan, &m_fLeiZhuGao, &m_fLeiZhuJianJu);
  int nBan = m_nBanLeiXingNum, nMg = m_nMaoGanNum;
  r.Scan("%d,%d,%f,%f,%f,%f,%f,%d", &nBan, &nMg, &m_fGangJinZhiJing, &m_fMaoKongZhiJing, &m_fFy, &m_fC_ShaJiangYanShi,
         &m_fC_GangJinShaJiang, &m_nZhuDiZhiCheng);
  ReadPlates(r, nBan, m_nBanLeiXingNum, m_Ban, kMaxBan);
  if (nMg < 0) nMg = 0;
  m_nMaoGanNum = nMg > kMaxMaoGan ? kMaxMaoGan : nMg;
  for (int i = 0; i < m_nMaoGanNum; ++i)
    r.Scan("%f,%f,%f,%f", &m_fMaoGanJiao[i], &m_fMaoGanJuDing[i], &m_fZiYouDuan[i], &m_fMaoGuDuan[i]);
  // Anchors beyond the 25 the wall holds are passed over, so the lines after them stay in step.
  if (nMg > kMaxMaoGan) r.Skip(nMg - kMaxMaoGan);
  // G separates three forms. At 0 the bar grades count from 0 and are raised by one, at 1 or 2
  // they are taken as stored, and above 2 the additional lines follow as well.
  int G = 0;
  r.Scan("%d,%d,%d,%f,%f,%d,%d,%f,%d", &m_nHNT_LiZhu, &m_nZongJin_LiZhu, &m_nGuJin_LiZhu, &m_fGuJinJianJu,
         &m_fAs_LiZhu, &m_nHNT_Ban, &m_nZongJin_Ban, &m_fAs_Ban, &G);
  if (G > 2) {
    r.Scan("%f,%f", &m_fFrb_DiJi, &m_fK1);
    r.Scan("%f,%f", &m_fFrb_TianTu, &m_fK2);
    m_MaoGan_GLHY.Load(r);
  }
  if (G <= 0) m_nZongJin_LiZhu += 1, m_nGuJin_LiZhu += 1, m_nZongJin_Ban += 1;
  m_nZhuDiZhiCheng = Clamp(m_nZhuDiZhiCheng, 0, 2);
}

int CDTQ_MaoGan::LoadData(FILE* fp) { return ReadFile(fp); }
int CDTQ_MaoGan::SaveData(FILE* fp) { return WriteFile(fp); }

CDTQ_Wall::ResultNames CDTQ_MaoGan::Names() const {
  return {"_MG_JT", "_MG", "第%d种情况计算结果", "(%d)%s计算结果", "%s_MG_JG%d.DXF"};
}

// ---------------------------------------------------------------- anchor-plate wall

CDTQ_MaoDingBan::CDTQ_MaoDingBan() {
  m_nType = DTQ_MAODINGBAN;
  for (int i = 0; i < kMaxLaGan; ++i)
    m_fBaoLiu[i] = 0, m_fMaoGanJuDing[i] = 2.0f * i, m_fMaoGanChang[i] = 7, m_fMaoDingBanKuan[i] = 1.0f,
    m_fMaoDingBanGao[i] = 0.8f;
  m_fFenDuanBiLi = 0.5f;
  ClearExcerpts();
  AddExcerpt("[土压力计算]", "(三) 拉筋、锚定板计算");
}

int CDTQ_MaoDingBan::GetQiangJiaoDian(float* x, float* y) {
  const float H = m_fH, m = m_fBeiPo, hc = m_fLeiZhuGao;
  Set4(x, y, 0, hc, hc - H * m, -H * m, 0, 0, -H, -H);
  m_fZhongX = hc - H * m, m_fZhongY = -H;
  m_fZhiX = -H * m, m_fZhiY = -H;
  return 4;
}

int CDTQ_MaoDingBan::Get_JinDai_ZTWD(float* x1, float* y1, float* x2, float* y2) {
  if (m_nJinDaiZuoYong == 2) return 0;
  const int n = Clamp(m_nMaoGanNum, 0, kMaxLaGan);
  // The tie rods are level, so both ends share one depth, and the whole rod from x = 0 to its
  // length is handed over, not just a bonded part as with the anchored wall.
  for (int i = 0; i < n; ++i)
    x1[i] = 0, y1[i] = -m_fMaoGanJuDing[i], x2[i] = m_fMaoGanChang[i], y2[i] = -m_fMaoGanJuDing[i];
  return n;
}

// Reduction factors for the passive pressure in front of the wall: psi1 from the friction angle in
// degrees, psi2 from the ratio of the depth h to the rest of the wall height.
int CDTQ_MaoDingBan::Js_ZheJianXS(float fai, float h, float& psi1, float& psi2) const {
  const float tol = 1e-5f;
  static const float kFai[6] = {15, 20, 25, 30, 35, 40};
  static const float kPsi1[6] = {0.75f, 0.64f, 0.55f, 0.47f, 0.41f, 0.35f};
  psi1 = 1;
  if (fai <= 15 + tol) psi1 = 0.75f;
  else if (fai >= 40 - tol) psi1 = std::fmax(0.35f - 0.012f * (fai - 40), 0.1f);
  else
    for (int i = 0; i < 5; ++i)
      if (fai <= kFai[i + 1]) {
        // Straight-line interpolation: 28 degrees lie between 25 and 30, giving 0.55 - 0.08 * 3 /
        // 5 = 0.502.
        psi1 = kPsi1[i] + (kPsi1[i + 1] - kPsi1[i]) * (fai - kFai[i]) / (kFai[i + 1] - kFai[i]);
        break;
      }
  float rest = m_fH - h;
  // Keeps the ratio finite when h equals the wall height; it becomes very large and psi2 takes the
  // last table value.
  if (std::fabs(rest) < tol) rest = tol;
  const float k = h / rest;
  static const float kK[6] = {1.0f, 1.2f, 1.5f, 1.7f, 2.0f, 3.0f};
  static const float kPsi2[6] = {1.0f, 0.95f, 0.88f, 0.86f, 0.83f, 0.78f};
  // Ratios below the tolerance, including the negative ones from h above m_fH, take the same 0.78
  // as ratios of 3 and more.
  if (k < tol) psi2 = 0.78f;
  else if (k <= 1 + tol) psi2 = 1.0f;
  else if (k >= 3 - tol) psi2 = 0.78f;
  else
    for (int i = 0; i < 5; ++i)
      if (k <= kK[i + 1]) {
        // For H = 6 and h = 3.5 the ratio is 1.4, between 1.2 and 1.5, and psi2 is 0.95 - 0.07 *
        // 0.2 / 0.3, about 0.903.
        psi2 = kPsi2[i] + (kPsi2[i + 1] - kPsi2[i]) * (k - kK[i]) / (kK[i + 1] - kK[i]);
        break;
      }
  return 1;
}

float CDTQ_MaoDingBan::Kp_Coulomb(float fai, float delta) const {
  // The batter enters as the angle e, while fai and delta come in degrees. With a vertical back,
  // delta = 0 and fai = 30, D is 0.25, q is 0.5 and the coefficient is 0.75 / 0.25 = 3, the
  // Rankine value.
  const float e = std::atan(m_fBeiPo), f = fai * kRad, d = delta * kRad;
  float D = std::sin(f + d) * std::sin(f) / (std::cos(d - e) * std::cos(e));
  // The floor keeps the square root real if the product turns negative; the one on q keeps the
  // divisor away from 0.
  if (D < 1e-5f) D = 1e-5f;
  float q = 1 - std::sqrt(D);
  if (std::fabs(q) < 1e-5f) q = 1e-5f;
  const float c2 = std::cos(f + e) * std::cos(f + e);
  return c2 / (std::cos(e) * std::cos(e) * std::cos(d - e) * q * q);
}

// Cohesion term of the reduced Coulomb passive pressure, kPa.
float CDTQ_MaoDingBan::Pc_Coulomb(float fai, float c, float delta) const {
  float g = 1 - std::sin((fai + delta) * kRad);
  if (std::fabs(g) < 1e-5f) g = 1e-5f;
  // With fai = 30, delta = 0 and c = 10 this gives 20 * 0.866 / 0.5, about 34.6. It does not
  // depend on depth, so it acts as a uniform pressure.
  return 2 * c * std::cos(fai * kRad) / g;
}

float CDTQ_MaoDingBan::Get_Ep_QiangQian(float h, float gama, float fai, float c, float delta) {
  // Other standards take the base's Rankine resultant, to the last digit.
  if (m_nBiaoZhun != BZ_SHUILI) return CDTQ_Base::Get_Ep_QiangQian(h, gama, fai, c, delta);
  float psi1 = 1, psi2 = 1;
  Js_ZheJianXS(fai, h, psi1, psi2);
  const float Kp = Kp_Coulomb(fai, delta), pc = Pc_Coulomb(fai, c, delta);
  // psi1 reduces only the part from soil weight, psi2 the whole. The result equals the area of the
  // trapezoid in Get_Ep_FenBu_QiangQian, so a change to one formula belongs in the other too.
  return (pc * h + (gama * h * h / 2) * Kp * psi1) * psi2;
}

float CDTQ_MaoDingBan::Get_Ep_FenBu_QiangQian(float h, float gama, float fai, float c, float delta, float& p1,
                                              float& p2) {
  if (m_nBiaoZhun != BZ_SHUILI) return CDTQ_Base::Get_Ep_FenBu_QiangQian(h, gama, fai, c, delta, p1, p2);
  // Reduced Coulomb passive pressure in front of the anchor-plate wall (water-conservancy practice).
  float psi1 = 1, psi2 = 1;
  Js_ZheJianXS(fai, h, psi1, psi2);
  const float Kp = Kp_Coulomb(fai, delta), pc = Pc_Coulomb(fai, c, delta);
  // p1 is the pressure at the top of the embedded depth, where only cohesion acts, and p2 the one
  // at depth h.
  p1 = pc * psi2;
  p2 = (pc + gama * h * Kp * psi1) * psi2;
  return h * (p1 + p2) / 2;
}

void CDTQ_MaoDingBan::WriteOwn(Writer& w) {
  m_nBanLeiXingNum = Clamp(m_nBanLeiXingNum, 0, kMaxBan);
  m_nMaoGanNum = Clamp(m_nMaoGanNum, 0, kMaxLaGan);
  w.Line("%f,%f,%f,%f,%f\n", m_fH, m_fBeiPo, m_fLeiZhuKuan, m_fLeiZhuGao, m_fLeiZhuJianJu);
  w.Line("%d,%d,%f,%f,%d\n", m_nBanLeiXingNum, m_nMaoGanNum, m_fGangJinZhiJing, m_fFy, m_nZhuDiZhiCheng);
  WritePlates(w, m_nBanLeiXingNum, m_Ban);
  for (int i = 0; i < m_nMaoGanNum; ++i)
    w.Line("%f,%f,%f,%f,%f\n", m_fBaoLiu[i], m_fMaoGanJuDing[i], m_fMaoGanChang[i], m_fMaoDingBanKuan[i],
           m_fMaoDingBanGao[i]);
  // The closing 1 is read back as D and says that the bar grades count from 1.
  w.Line("%d,%d,%d,%f,%f,%d,%d,%f,%f,1\n", m_nHNT_LiZhu, m_nZongJin_LiZhu, m_nGuJin_LiZhu, m_fGuJinJianJu, m_fAs_LiZhu,
         m_nHNT_Ban, m_nZongJin_Ban, m_fAs_Ban, m_fNeiLiXiShu);
}

void CDTQ_MaoDingBan::ReadOwn(Reader& r) {
  r.Scan("%f,%f,%f,%f,%f", &m_fH, &m_fBeiPo, &m_fLeiZhuKuan, &m_fLeiZhuGao, &m_fLeiZhuJianJu);
  int nBan = m_nBanLeiXingNum, nLg = m_nMaoGanNum;
  r.Scan("%d,%d,%f,%f,%d", &nBan, &nLg, &m_fGangJinZhiJing, &m_fFy, &m_nZhuDiZhiCheng);
  ReadPlates(r, nBan, m_nBanLeiXingNum, m_Ban, kMaxBan);
  if (nLg < 0) nLg = 0;
  m_nMaoGanNum = nLg > kMaxLaGan ? kMaxLaGan : nLg;
  for (int i = 0; i < m_nMaoGanNum; ++i)
    r.Scan("%f,%f,%f,%f,%f", &m_fBaoLiu[i], &m_fMaoGanJuDing[i], &m_fMaoGanChang[i], &m_fMaoDingBanKuan[i],
           &m_fMaoDingBanGao[i]);
  // Surplus tie rods are passed over, so the material line behind them is read from its own place.
  if (nLg > kMaxLaGan) r.Skip(nLg - kMaxLaGan);
  int D = 0;
  r.Scan("%d,%d,%d,%f,%f,%d,%d,%f,%f,%d", &m_nHNT_LiZhu, &m_nZongJin_LiZhu, &m_nGuJin_LiZhu, &m_fGuJinJianJu,
         &m_fAs_LiZhu, &m_nHNT_Ban, &m_nZongJin_Ban, &m_fAs_Ban, &m_fNeiLiXiShu, &D);
  if (D == 0) m_nZongJin_LiZhu += 1, m_nGuJin_LiZhu += 1, m_nZongJin_Ban += 1;
  m_nZhuDiZhiCheng = Clamp(m_nZhuDiZhiCheng, 0, 2);
}

CDTQ_Wall::ResultNames CDTQ_MaoDingBan::Names() const {
  return {"_MDB_JT", "_MDB", "第%d种情况计算结果", "(%d)%s计算结果", "%s_MDB_JG%d.DXF"};
}

// ---------------------------------------------------------------- pile-plate wall

int CDTQ_SoilLayer_HorCZL::Set_CFai(float a, float b, float c, float d) {
  m_fR1 = a, m_fR2 = b, m_fR3 = c, m_fR4 = d;
  return 1;
}

int CDTQ_SoilLayer_HorCZL::Get_Yihi(float& a, float& b) const {
  a = m_fR1, b = m_fR2;
  return 1;
}

int CDTQ_Soil_HorCZL::SetBiaoZhun(int n, int standard) {
  // The layer count is not stored in this block, so it must be set here before SaveData or
  // LoadData; both take their number of rows from it, limited to kMax.
  m_nLayerNum = n;
  m_nBiaoZhun = standard;
  return 1;
}

int CDTQ_Soil_HorCZL::SaveData(Writer& w) const {
  w.Line("%d,%f,%d\n", m_nOption1, m_fValue, m_nOption2);
  for (int i = 0; i < Clamp(m_nLayerNum, 0, kMax); ++i) {
    const CDTQ_SoilLayer_HorCZL& l = m_Layer[i];
    w.Line("%d,%f,%f,%f,%f\n", l.m_nLeiXing, l.m_fV1, l.m_fV2, l.m_fV3, l.m_fV4);
  }
  return 1;
}

int CDTQ_Soil_HorCZL::LoadData(Reader& r) {
  r.Scan("%d,%f,%d", &m_nOption1, &m_fValue, &m_nOption2);
  for (int i = 0; i < Clamp(m_nLayerNum, 0, kMax); ++i) {
    CDTQ_SoilLayer_HorCZL& l = m_Layer[i];
    r.Scan("%d,%f,%f,%f,%f", &l.m_nLeiXing, &l.m_fV1, &l.m_fV2, &l.m_fV3, &l.m_fV4);
  }
  return 1;
}

CDTQ_ZhuangBan::CDTQ_ZhuangBan() {
  m_nType = DTQ_ZHUANGBAN;
  // Start values for all layers; the 50 makes the first layer thick until real data replaces it.
  for (int i = 0; i < kMaxTuCengQR; ++i)
    m_fTuCengHou[i] = 50, m_fTuCengGama[i] = 18, m_fXiShuM[i] = 10, m_fXiShuC[i] = 10, m_fXiShuK[i] = 10;
  m_fBanJing = 17;
  ClearExcerpts();
  AddExcerpt("[土压力计算]", "(三) 挡土板内力配筋计算");
}

int CDTQ_ZhuangBan::AcceptTag(const char* line) const {
  // Either tag anywhere in the first 290 characters of the first line; the rest of a longer line
  // is no part of the identifier.
  const std::string head = std::string(line).substr(0, 290);
  // Unlike the general test, the identifier may stand anywhere in that stretch, and no end
  // character is required after it.
  return head.find("DTQ_ZB_V20") != std::string::npos || head.find("DTQ_ZB_V10") != std::string::npos;
}

void CDTQ_ZhuangBan::ReportForeign(const char*) const {
  AfxMessageBox("未知数据格式，文件内容错误 !", MB_OK);
}

int CDTQ_ZhuangBan::GetQiangJiaoDian(float* x, float* y) {
  // The pile's extent from front to back is m_fZhuangGao for section shape 1 and m_fZhuangJing for
  // the others.
  const float w = m_nJieMianXingZhuang == 1 ? m_fZhuangGao : m_fZhuangJing, L = m_fZhuangChang;
  Set4(x, y, 0, w, w, 0, 0, 0, -L, -L);
  // Heel and toe at the ground in front of the wall, the top of the embedded part.
  m_fZhongX = w, m_fZhongY = -(L - m_fQianRuShenDu);
  m_fZhiX = 0, m_fZhiY = -(L - m_fQianRuShenDu);
  return 4;
}

void CDTQ_ZhuangBan::WriteOwn(Writer& w) {
  m_nBanLeiXingNum = Clamp(m_nBanLeiXingNum, 0, kMaxBan);
  m_nQianRuTuCengNum = Clamp(m_nQianRuTuCengNum, 0, kMaxTuCengQR);
  w.Line("%f,%f,%f,%f,%f,%f,%d\n", m_fZhuangChang, m_fQianRuShenDu, m_fZhuangKuan, m_fZhuangGao, m_fZhuangJianJu,
         m_fZhuangJing, m_nJieMianXingZhuang);
  w.Line("%d,%d,%d,%d,%f,%f\n", m_nBanLeiXingNum, m_nQianRuTuCengNum, m_nZhuDiZhiCheng, m_nJiSuanFangFa, m_fA1, m_fA);
  WritePlates(w, m_nBanLeiXingNum, m_Ban);
  for (int i = 0; i < m_nQianRuTuCengNum; ++i)
    w.Line("%f,%f,%f,%f,%f\n", m_fTuCengHou[i], m_fTuCengGama[i], m_fXiShuM[i], m_fXiShuC[i], m_fXiShuK[i]);
  w.Line("%d,%d,%d,%d,%f,%f,%f,%f,%f,%d,%d,%d\n", m_nPeiJinXingShi, m_nHNT_Zhuang, m_nZongJin_Zhuang, m_nGuJin_Zhuang,
         m_fGuJinJianJu, m_fLaQuFanWei, m_fYaLaBi, m_fAs_Zhuang, m_fAs_Ban, m_nHNT_Ban, m_nZongJin_Ban, 3);
  // Must precede SaveData, which writes one row for each layer counted here; the count was clamped
  // at the start of this method.
  m_Soil.SetBiaoZhun(m_nQianRuTuCengNum, m_nBiaoZhun);
  m_Soil.SaveData(w);
}

void CDTQ_ZhuangBan::ReadOwn(Reader& r) {
  r.Scan("%f,%f,%f,%f,%f,%f,%d", &m_fZhuangChang, &m_fQianRuShenDu, &m_fZhuangKuan, &m_fZhuangGao, &m_fZhuangJianJu,
         &m_fZhuangJing, &m_nJieMianXingZhuang);
  int nBan = m_nBanLeiXingNum, nLayer = m_nQianRuTuCengNum;
  r.Scan("%d,%d,%d,%d,%f,%f", &nBan, &nLayer, &m_nZhuDiZhiCheng, &m_nJiSuanFangFa, &m_fA1, &m_fA);
  ReadPlates(r, nBan, m_nBanLeiXingNum, m_Ban, kMaxBan);
  if (nLayer < 0) nLayer = 0;
  m_nQianRuTuCengNum = nLayer > kMaxTuCengQR ? kMaxTuCengQR : nLayer;
  for (int i = 0; i < m_nQianRuTuCengNum; ++i)
    r.Scan("%f,%f,%f,%f,%f", &m_fTuCengHou[i], &m_fTuCengGama[i], &m_fXiShuM[i], &m_fXiShuC[i], &m_fXiShuK[i]);
  if (nLayer > kMaxTuCengQR) r.Skip(nLayer - kMaxTuCengQR);
  // P stays 0 in a file without the mark, and the bar grades then count from 0. Only from 3 on
  // does the m_Soil block follow.
  int P = 0;
  r.Scan("%d,%d,%d,%d,%f,%f,%f,%f,%f,%d,%d,%d", &m_nPeiJinXingShi, &m_nHNT_Zhuang, &m_nZongJin_Zhuang, &m_nGuJin_Zhuang,
         &m_fGuJinJianJu, &m_fLaQuFanWei, &m_fYaLaBi, &m_fAs_Zhuang, &m_fAs_Ban, &m_nHNT_Ban, &m_nZongJin_Ban, &P);
  if (P < 1) m_nZongJin_Zhuang += 1, m_nGuJin_Zhuang += 1, m_nZongJin_Ban += 1;
  // The highway standard has form 1 only, whatever the file holds.
  if (m_nBiaoZhun == BZ_GONGLU) m_nPeiJinXingShi = 1;
  if (P >= 3) {
    // The layer count read above decides how many rows LoadData takes, so it is handed over first.
    m_Soil.SetBiaoZhun(m_nQianRuTuCengNum, m_nBiaoZhun);
    m_Soil.LoadData(r);
  }
  m_nZhuDiZhiCheng = Clamp(m_nZhuDiZhiCheng, 0, 2);
  m_nJiSuanFangFa = Clamp(m_nJiSuanFangFa, 0, 2);
}

// The stream forms carry no identifier: the path forms write and check it.
int CDTQ_ZhuangBan::LoadData(FILE* fp) {
  if (!fp) return 0;
  // The Reader starts at the current position, so the first line it meets must be a data line, not
  // an identifier.
  Reader r(fp);
  ReadOwn(r);
  if (r.Damaged()) return 0;
  return CDTQ_Base::LoadData(fp);
}

int CDTQ_ZhuangBan::SaveData(FILE* fp) {
  if (!fp) return 0;
  Writer w(fp);
  WriteOwn(w);
  if (w.Failed()) return 0;
  // The base block follows the wall's lines only if all of them were written; a failed line ends
  // the save with 0.
  return CDTQ_Base::SaveData(fp);
}

CDTQ_Wall::ResultNames CDTQ_ZhuangBan::Names() const {
  return {"_ZB_JT", "_ZB", "第%d种情况计算结果", "(%d)%s计算结果", "%s_ZB_JG%d.DXF"};
}

// Fills the hint for the landslide thrust input: a characteristic value, the horizontal part of
// the remaining sliding force, from which the program works out the load on one pile by thrust
// distribution and pile spacing. Earlier content of the string is replaced.
void Get_VAV_HPTL_TS(CString& text) {
  text = CString("注意：\n") + "    该值请交互标准值，程序依据推力分布\n" + "类型及桩间距计算出单桩所承受的水平推力\n" +
         "用于桩内力计算。\n" + "    此处请直接填入“滑坡推力计算模块”\n" + "所得剩余下滑力的水平分力。\n" +
         "浸水地区时该数值应考虑水的影响！";
}
