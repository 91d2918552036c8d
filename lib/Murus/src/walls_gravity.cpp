// Masonry and plain-concrete walls: gravity, balance-weight, relief-shelf,
// semi-gravity and prestressed-anchor walls.
#include <cmath>
#include <cstring>

#include "drawkit3d/geometry.h"
#include "drawkit3d/messages.h"
#include "murus/walls.h"
#include "qiti.h"

using murus::io::Reader;
using murus::io::Writer;

namespace {
constexpr float kEps = 0.00001f;

// Point in wall axes: the origin is the top of the face, x runs toward the back and y upward, so a
// depth d has y = -d.
struct Pt {
  float x, y;
};

// Toe and toe steps: T first, then the step corners up to the face foot F.
int ToePoints(float H, float m, float s, int on, float b1, float h1, float b2, float h2, Pt* out) {
  // Without steps the toe is the foot of the face line: H = 5 and m = 0.1 give (-0.5, -5).
  if (!on) {
    out[0] = {-H * m, -H};
    return 1;
  }
  // One measure of the second step is enough to get five points. The corners are worked out from
  // the face foot downward but stored toe first, because the outline arrives from the heel. With H
  // = 5, m = s = 0, b1 = 0.5, h1 = 0.6, b2 = 0.4 and h2 = 0.5, F is (0, -3.9), S3 (-0.4, -3.9), S2
  // (-0.4, -4.4), S1 (-0.9, -4.4) and T (-0.9, -5).
  if (h2 >= 0.001f || b2 >= 0.001f) {
    const Pt F = {-(H - h1 - h2) * m, -(H - h1 - h2)};
    const Pt S3 = {F.x - b2, F.y};
    const Pt S2 = {S3.x - h2 * s, -(H - h1)};
    const Pt S1 = {S2.x - b1, S2.y};
    const Pt T = {S1.x - h1 * s, -H};
    out[0] = T, out[1] = S1, out[2] = S2, out[3] = S3, out[4] = F;
    return 5;
  }
  // A single step gives three points, also when b1 and h1 are both 0; the three then coincide at
  // the face foot and add no area.
  const Pt F = {-(H - h1) * m, -(H - h1)};
  const Pt S1 = {F.x - b1, F.y};
  out[0] = {S1.x - h1 * s, -H}, out[1] = S1, out[2] = F;
  return 3;
}

// Meeting point of the base line through T (falling n0 per metre toward the
// heel) and the back line through Q (slope 1:nb).
Pt Heel(Pt T, float n0, Pt Q, float nb) {
  // Puts x = T.x + t, y = T.y - n0 * t into the back line x = Q.x + nb * (Q.y - y) and solves for
  // t. With T = (-0.5, -5), Q = (1, 0), n0 = 0 and nb = 0.2, t is 2.5 and the heel is (2, -5).
  // Nearly parallel lines have no usable meeting point; t = 0 then returns T itself.
  const float den = 1 - nb * n0;
  const float t = std::fabs(den) > 1e-9f ? (Q.x - T.x + nb * (Q.y - T.y)) / den : 0;
  return {T.x + t, T.y - n0 * t};
}

// Heel with its optional step: the four points Pa, Pb, Pc, K (repeated when equal).
void HeelPoints(Pt T, float n0, Pt Q, float nb, float b3, float h3, Pt* out) {
  const Pt K = Heel(T, n0, Q, nb);
  // A step needs a width above 1 mm and a top, h3 above the toe level, that lies above the plain
  // heel K. Otherwise K is repeated four times, which adds no area and keeps the toe at a fixed
  // index for the callers.
  if (b3 > 0.001f && K.y + 0.001f < T.y + h3) {
    const float ya = T.y + h3;
    const Pt Pa = {Q.x + nb * (Q.y - ya), ya};
    const Pt Pb = {Pa.x + b3, Pa.y};
    // A step reaching past K goes straight down to the extended base line; a shorter one slopes
    // from Pb to K. With T = (0, -5), Q = (1, 0), level base, vertical back, b3 = 0.5 and h3 =
    // 0.6, the points are (1, -4.4), (1.5, -4.4), (1.5, -5) and K = (1, -5), which lies on the
    // base line.
    const Pt Pc = Pb.x >= K.x ? Pt{Pb.x, T.y - (Pb.x - T.x) * n0} : K;
    out[0] = Pa, out[1] = Pb, out[2] = Pc, out[3] = K;
  } else {
    out[0] = out[1] = out[2] = out[3] = K;
  }
}

// Appends n points from index k on and returns the next free index, so that calls can be chained;
// the last return value is the corner count.
int Emit(float* x, float* y, const Pt* p, int n, int k) {
  for (int i = 0; i < n; ++i) x[k + i] = p[i].x, y[k + i] = p[i].y;
  return k + n;
}

int StepCount(int on, float b1, float h1, float b2, float h2) {
  if (!on) return 0;
  // A step counts here only if its width and its height both reach 1 mm, a stricter test than the
  // one in ToePoints, where either measure of the second step is enough.
  const bool first = b1 >= 0.001f && h1 >= 0.001f;
  if (b2 >= 0.001f && h2 >= 0.001f) return first ? 2 : 1;
  return first ? 1 : 0;
}

// Consistency of a masonry wall's foundation, toe steps and shear key.
template <class W>
void XieTiao(W& w) {
  // Type 1 drops the shear key but keeps the base slope, types 0 and 3 keep both, and the other
  // types lose both. This must precede the key test below: with type 1, a key and a slope of 0.2,
  // the key goes first and the slope survives.
  if (w.m_nJiChuLeiXing == 1) w.m_bTuSun = 0;
  else if (w.m_nJiChuLeiXing != 0 && w.m_nJiChuLeiXing != 3) w.m_bTuSun = 0, w.m_fJiDiPoLv = 0;
  if (!w.m_bTaiJie) w.m_fB1 = w.m_fH1 = w.m_fB2 = w.m_fH2 = 0;
  // Key and sloped base exclude each other, and the key wins. Without a key its three measures
  // become 0, so no stale size stays in the model.
  if (w.m_bTuSun) w.m_fJiDiPoLv = 0;
  else w.m_fTuSun_BT1 = w.m_fTuSun_BT = w.m_fTuSun_HT = 0;
}

// Horizontal distance of the back from its top corner at depth d. Below the wall it stays at the
// value of the foot: with H = 5 and n = 0.2, d = 2 gives 0.4 and d = 7 gives 1.
float BackOffset(float d, float H, float n) {
  if (d <= kEps) return 0;
  return d < H - kEps ? d * n : H * n;
}
}  // namespace

// ---------------------------------------------------------------- gravity wall

CDTQ_ZhongLi::CDTQ_ZhongLi() {
  m_nType = DTQ_ZHONGLI;
  m_nJiChuLeiXing = 0;
  m_bTuSun = 0;
}

void CDTQ_ZhongLi::Check_XieTiaoXing() { XieTiao(*this); }
int CDTQ_ZhongLi::Get_TaiJieNum() const { return StepCount(m_bTaiJie, m_fB1, m_fH1, m_fB2, m_fH2); }
float CDTQ_ZhongLi::Get_X0Po(float d) { return BackOffset(d, m_fH, m_fBeiPo); }

int CDTQ_ZhongLi::GetQiangJiaoDian(float* x, float* y) {
  // Asking for the outline also tidies the model: switched-off steps, key or base slope are set to
  // 0 in the fields themselves, not only in the result.
  Check_XieTiaoXing();
  // The risers of the toe steps take either the slope of the face or a slope of their own.
  const float s = m_bTaiJieMianPoTong ? m_fMianPo : m_fTaiJieMianPo;
  Pt toe[5], heel[4];
  const int nt = ToePoints(m_fH, m_fMianPo, s, m_bTaiJie, m_fB1, m_fH1, m_fB2, m_fH2, toe);
  HeelPoints(toe[0], m_fJiDiPoLv, {m_fB_Ding, 0}, m_fBeiPo, m_fB3, m_fH3, heel);
  const Pt top[2] = {{0, 0}, {m_fB_Ding, 0}};
  // Two top corners, four heel points, then the toe points upward to the face: 7 corners without
  // steps, 9 with one and 11 with two.
  int k = Emit(x, y, top, 2, 0);
  k = Emit(x, y, heel, 4, k);
  k = Emit(x, y, toe, nt, k);
  // heel[2] is the outer bottom corner of a heel step, or K if there is none. These four members
  // are a side result that other geometry code, such as the shear key term, relies on.
  m_fZhongX = heel[2].x, m_fZhongY = heel[2].y;
  m_fZhiX = toe[0].x, m_fZhiY = toe[0].y;
  return k;
}

void CDTQ_ZhongLi::WriteOwn(Writer& w) {
  // The order is the file format and must match ReadOwn value for value. The second step and the
  // heel step stand after the two flags, not beside the first step.
  w.Line("%f,%f,%f,%f,%f,%f,%f,%f,%f,%f,%d,%d,%f,%f,%f,%f\n", m_fH, m_fB_Ding, m_fB1, m_fH1, m_fMianPo, m_fBeiPo,
         m_fJiDiPoLv, m_fTuSun_BT1, m_fTuSun_BT, m_fTuSun_HT, m_bTaiJie, m_bTuSun, m_fB2, m_fH2, m_fB3, m_fH3);
  murus::WriteQiTi(*this, w, "%d,%f", m_bTaiJieMianPoTong, m_fTaiJieMianPo);
}

void CDTQ_ZhongLi::ReadOwn(Reader& r) {
  r.Scan("%f,%f,%f,%f,%f,%f,%f,%f,%f,%f,%d,%d,%f,%f,%f,%f", &m_fH, &m_fB_Ding, &m_fB1, &m_fH1, &m_fMianPo, &m_fBeiPo,
         &m_fJiDiPoLv, &m_fTuSun_BT1, &m_fTuSun_BT, &m_fTuSun_HT, &m_bTaiJie, &m_bTuSun, &m_fB2, &m_fH2, &m_fB3,
         &m_fH3);
  murus::ReadQiTi(*this, r, "%d,%f", &m_bTaiJieMianPoTong, &m_fTaiJieMianPo);
}

int CDTQ_ZhongLi::LoadData(FILE* fp) { return ReadFile(fp); }
int CDTQ_ZhongLi::SaveData(FILE* fp) { return WriteFile(fp); }

CDTQ_Wall::ResultNames CDTQ_ZhongLi::Names() const {
  // SetFileName fills these formats: the per-case title takes the case number, the highway title
  // the number and then the combination name, and the drawing name the item name and then the
  // number. Another order of the conversions would read the wrong arguments.
  return {"_ZL_JT", "_ZL", "第%d种情况的土压力", "(%d)%s的土压力", "%s_ZL_TYL%d.DXF"};
}

// ---------------------------------------------------------------- balance-weight wall

CDTQ_HengZhong::CDTQ_HengZhong() {
  m_nType = DTQ_HENGZHONG;
  m_nJiChuLeiXing = 0;
  m_bTuSun = 0;
}

void CDTQ_HengZhong::Check_XieTiaoXing() { XieTiao(*this); }
int CDTQ_HengZhong::Get_TaiJieNum() const { return StepCount(m_bTaiJie, m_fB1, m_fH1, m_fB2, m_fH2); }

// Counts a step as soon as either measure reaches 1 mm, so b1 = 0.3 with h1 = 0 is one step here
// and none in Get_TaiJieNum.
int CDTQ_HengZhong::Get_TaiJieNum_HuiTu() const {
  if (!m_bTaiJie) return 0;
  return (m_fB1 >= 0.001f || m_fH1 >= 0.001f ? 1 : 0) + (m_fB2 >= 0.001f || m_fH2 >= 0.001f ? 1 : 0);
}

// Back offset with a jump of S at the ledge depth H1. With H1 = 2, H = 5, nu = 0.1, S = 0.5 and nl
// = -0.25, depth 1 gives 0.1, depth 2 gives 0.7 and depth 4 gives 0.2; below the base it stays at
// -0.05.
float CDTQ_HengZhong::Get_X0Po(float d) {
  const float H1 = m_fH_Shang, nu = m_fBeiPo_Shang, nl = m_fBeiPo_Xia, S = m_fTaiKuan;
  if (d <= kEps) return 0;
  if (d < H1 - kEps) return d * nu;
  if (d <= H1 + kEps) return H1 * nu + S;
  if (d < m_fH - kEps) return H1 * nu + S + (d - H1) * nl;
  return H1 * nu + S + (m_fH - H1) * nl;
}

int CDTQ_HengZhong::GetQiangJiaoDian(float* x, float* y) {
  Check_XieTiaoXing();
  const float s = m_bTaiJieMianPoTong ? m_fMianPo : m_fTaiJieMianPo;
  Pt toe[5], heel[4];
  const int nt = ToePoints(m_fH, m_fMianPo, s, m_bTaiJie, m_fB1, m_fH1, m_fB2, m_fH2, toe);
  const Pt U = {m_fB_Ding + m_fBeiPo_Shang * m_fH_Shang, -m_fH_Shang};
  const Pt E = {U.x + m_fTaiKuan, -m_fH_Shang};
  // The lower back line starts at the outer ledge corner E, not at the top of the wall, so the
  // heel follows from E and the lower slope.
  HeelPoints(toe[0], m_fJiDiPoLv, E, m_fBeiPo_Xia, m_fB3, m_fH3, heel);
  const Pt top[4] = {{0, 0}, {m_fB_Ding, 0}, U, E};
  int k = Emit(x, y, top, 4, 0);
  k = Emit(x, y, heel, 4, k);
  k = Emit(x, y, toe, nt, k);
  m_fZhongX = heel[2].x, m_fZhongY = heel[2].y;
  m_fZhiX = toe[0].x, m_fZhiY = toe[0].y;
  return k;
}

int CDTQ_HengZhong::Get_Dian(int i, float& px, float& py) {
  float x[40], y[40];
  const int n = GetQiangJiaoDian(x, y);
  // An index outside the outline returns 0 and leaves px and py untouched. The number of corners
  // changes with the toe steps, so the upper limit is not fixed.
  if (i < 0 || i >= n) return 0;
  px = x[i], py = y[i];
  return 1;
}

int CDTQ_HengZhong::IsDataValid() const {
  // Both failing branches fall through to the common closing message; only the last else returns
  // 1. The negated comparison also refuses a height that is not a number.
  if (m_fH < 0.001f) tell_error1(6, "墙总高过小;");
  else if (!(m_fH > m_fH_Shang)) tell_error1(6, "上墙高度必须小于墙总高;");
  else return 1;
  tell_error1(6, "请修改相关参数后重新计算!");
  return 0;
}

void CDTQ_HengZhong::WriteOwn(Writer& w) {
  w.Line("%f,%f,%f,%f,%f,%f,%f,%f,%f,%f\n", m_fH, m_fH_Shang, m_fB_Ding, m_fTaiKuan, m_fB1, m_fH1, m_fB2, m_fH2, m_fB3,
         m_fH3);
  w.Line("%f,%f,%f,%f,%f,%f,%f,%d,%d\n", m_fMianPo, m_fBeiPo_Shang, m_fBeiPo_Xia, m_fJiDiPoLv, m_fTuSun_BT1,
         m_fTuSun_BT, m_fTuSun_HT, m_bTaiJie, m_bTuSun);
  murus::WriteQiTi(*this, w, "%d,%f,%d,%d", m_bTaiJieMianPoTong, m_fTaiJieMianPo, m_nSheJiTiaoZheng, m_nXiaQiangFangFa);
}

void CDTQ_HengZhong::ReadOwn(Reader& r) {
  r.Scan("%f,%f,%f,%f,%f,%f,%f,%f,%f,%f", &m_fH, &m_fH_Shang, &m_fB_Ding, &m_fTaiKuan, &m_fB1, &m_fH1, &m_fB2, &m_fH2,
         &m_fB3, &m_fH3);
  // A relief-shelf file carries this identifier too. Its lines begin with the
  // values of these lines in the same places (the relief shelf standing for the
  // balance shelf), so it reads as the balance-weight wall of the same outline.
  if (m_fH_Shang < 0.00001f) m_fH_Shang = 0.0001f;
  // A zero or negative ledge becomes 0.1 mm, so the corners U and E stay distinct in the outline.
  if (m_fTaiKuan < 0.00001f) m_fTaiKuan = 0.0001f;
  r.Scan("%f,%f,%f,%f,%f,%f,%f,%d,%d", &m_fMianPo, &m_fBeiPo_Shang, &m_fBeiPo_Xia, &m_fJiDiPoLv, &m_fTuSun_BT1,
         &m_fTuSun_BT, &m_fTuSun_HT, &m_bTaiJie, &m_bTuSun);
  murus::ReadQiTi(*this, r, "%d,%f,%d,%d", &m_bTaiJieMianPoTong, &m_fTaiJieMianPo, &m_nSheJiTiaoZheng,
                  &m_nXiaQiangFangFa);
  // A code outside the two choices goes to the nearer one: 4 is read as 1, -1 as 0.
  m_nXiaQiangFangFa = murus::io::Clamp(m_nXiaQiangFangFa, 0, 1);
}

int CDTQ_HengZhong::LoadData(FILE* fp) { return ReadFile(fp); }
int CDTQ_HengZhong::SaveData(FILE* fp) { return WriteFile(fp); }

CDTQ_Wall::ResultNames CDTQ_HengZhong::Names() const {
  return {"_HZ_JT", "_HZ", "第%d种情况的土压力", "(%d)%s的土压力", "%s_HZ_TYL%d.DXF"};
}

// ---------------------------------------------------------------- relief-shelf wall

CDTQ_XieHeBan::CDTQ_XieHeBan() {
  m_nType = DTQ_XIEHEBAN;
  m_nJiChuLeiXing = 0;
  m_bTuSun = 0;
}

int CDTQ_XieHeBan::AcceptTag(const char* line) const {
  if (CDTQ_Wall::AcceptTag(line)) return 1;
  // Items saved for a while under an identifier of their own still open.
  const char* old = "DTQ_XHB_V10";
  // The older identifier follows the same end rule as the current one: line end, comma or space.
  const size_t n = std::strlen(old);
  return std::strncmp(line, old, n) == 0 && (line[n] == '\0' || line[n] == ',' || line[n] == ' ');
}

void CDTQ_XieHeBan::Check_XieTiaoXing() { XieTiao(*this); }
int CDTQ_XieHeBan::Get_TaiJieNum() const { return StepCount(m_bTaiJie, m_fB1, m_fH1, m_fB2, m_fH2); }

float CDTQ_XieHeBan::Get_X0Po(float d) {
  const float H1 = m_fH_Shang, nu = m_fBeiPo_Shang, nl = m_fBeiPo_Xia, L = m_fXieHeBanChang;
  const float h1 = m_fBan_h1;
  float h2 = m_fBan_h2;
  if (std::fabs(h2) < 1e-5f) h2 = 1e-5f;
  // Horizontal run of the shelf's sloping underside for each metre of depth. With L = 1.5, l1 =
  // 0.3, l2 = 0.5 and h2 = 0.65 it is 1.3 / 0.65 = 2. The floor on h2 above keeps the division
  // defined for a shelf without a haunch.
  const float r = (L + m_fBan_l1 - m_fBan_l2) / h2;
  if (d <= kEps) return 0;
  if (d < H1 - kEps) return d * nu;
  if (d <= H1 + h1 + kEps) return H1 * nu + L;
  if (d < H1 + h1 + h2 - kEps) return H1 * nu + L - (d - H1 - h1) * r;
  // At the bottom of the haunch the offset is H1 * nu - l1 + l2, the same place as corner R of the
  // outline; the two formulas must stay in step.
  if (d < m_fH - kEps) return H1 * nu + L - h2 * r + (d - H1 - h1 - h2) * nl;
  return H1 * nu + L - h2 * r + (m_fH - H1 - h1 - h2) * nl;
}

int CDTQ_XieHeBan::GetQiangJiaoDian(float* x, float* y) {
  Check_XieTiaoXing();
  const float s = m_bTaiJieMianPoTong ? m_fMianPo : m_fTaiJieMianPo;
  Pt toe[5], heel[4];
  const int nt = ToePoints(m_fH, m_fMianPo, s, m_bTaiJie, m_fB1, m_fH1, m_fB2, m_fH2, toe);
  const Pt U = {m_fB_Ding + m_fBeiPo_Shang * m_fH_Shang, -m_fH_Shang};
  const Pt E = {U.x + m_fXieHeBanChang, -m_fH_Shang};
  const Pt E2 = {E.x, -m_fH_Shang - m_fBan_h1};
  const Pt R = {U.x - m_fBan_l1 + m_fBan_l2, -m_fH_Shang - m_fBan_h1 - m_fBan_h2};
  HeelPoints(toe[0], m_fJiDiPoLv, R, m_fBeiPo_Xia, m_fB3, m_fH3, heel);
  // The shelf corners sit at fixed indices, 2 = U, 3 = E, 4 = E2 and 5 = R, and the toe at 10,
  // after the four heel points. GetQiangJiHeCanShu addresses them by number, so an added corner
  // would shift its geometry.
  const Pt top[6] = {{0, 0}, {m_fB_Ding, 0}, U, E, E2, R};
  int k = Emit(x, y, top, 6, 0);
  k = Emit(x, y, heel, 4, k);
  k = Emit(x, y, toe, nt, k);
  m_fZhongX = heel[2].x, m_fZhongY = heel[2].y;
  m_fZhiX = toe[0].x, m_fZhiY = toe[0].y;
  return k;
}

// The short form drops the shelf's own values: A, xc and yc describe the body without the shelf.
int CDTQ_XieHeBan::GetQiangJiHeCanShu(float& A, float& xc, float& yc) {
  float As, xs, ys;
  return GetQiangJiHeCanShu(A, xc, yc, As, xs, ys);
}

int CDTQ_XieHeBan::GetQiangJiHeCanShu(float& A, float& xc, float& yc, float& As, float& xs, float& ys) {
  float x[40], y[40];
  const int n = GetQiangJiaoDian(x, y);
  const Pt U = {x[2], y[2]}, R = {x[5], y[5]};
  // The shelf polygon includes its root inside the body. Since R.x = U.x - l1 + l2, its first and
  // last corners have the same x and the root ends in a vertical line. It must be copied before
  // x[3] to y[4] are overwritten below.
  const float sx[6] = {U.x - m_fBan_l1, U.x, x[3], x[4], R.x, R.x - m_fBan_l2};
  const float sy[6] = {U.y, U.y, y[3], y[4], R.y, R.y};
  As = -area_poli(6, sx, sy);
  centroid_poli(6, sx, sy, xs, ys);
  // The body without the shelf and its root.
  x[3] = U.x - m_fBan_l1, y[3] = U.y;
  // Replacing E and E2 by the root's inner corners cuts the root out of the body, so A and As
  // together give the whole outline with no part counted twice. The number of corners stays n.
  x[4] = R.x - m_fBan_l2, y[4] = R.y;
  A = -area_poli(n, x, y);
  centroid_poli(n, x, y, xc, yc);
  if (m_bTuSun) {
    const float a = m_fTuSun_BT * m_fTuSun_HT;
    const float kx = x[10] + m_fTuSun_BT1 + m_fTuSun_BT / 2, ky = y[10] - m_fTuSun_HT / 2;
    // The centroid is weighted with the old A, so A may grow only afterwards.
    if (A + a > 0) xc = (A * xc + a * kx) / (A + a), yc = (A * yc + a * ky) / (A + a);
    A += a;
  }
  return 1;
}

int CDTQ_XieHeBan::Get_Dian(int i, float& px, float& py) {
  float x[40], y[40];
  const int n = GetQiangJiaoDian(x, y);
  if (i < 0 || i >= n) return 0;
  px = x[i], py = y[i];
  return 1;
}

int CDTQ_XieHeBan::IsDataValid() const {
  if (m_fH < 0.001f) tell_error1(6, "墙总高过小;");
  else if (!(m_fH > m_fH_Shang)) tell_error1(6, "上墙高度必须小于墙总高;");
  else return 1;
  tell_error1(6, "请修改相关参数后重新计算!");
  return 0;
}

void CDTQ_XieHeBan::WriteOwn(Writer& w) {
  // The first ten values here and the first nine of the next line stand where CDTQ_HengZhong reads
  // its own, so new values may only be added behind them.
  w.Line("%f,%f,%f,%f,%f,%f,%f,%f,%f,%f, %f,%f,%f,%f\n", m_fH, m_fH_Shang, m_fB_Ding, m_fXieHeBanChang, m_fB1, m_fH1,
         m_fB2, m_fH2, m_fB3, m_fH3, m_fBan_h1, m_fBan_h2, m_fBan_l1, m_fBan_l2);
  w.Line("%f,%f,%f,%f,%f,%f,%f,%d,%d,%f, %d,%f,%d,%f,%d\n", m_fMianPo, m_fBeiPo_Shang, m_fBeiPo_Xia, m_fJiDiPoLv,
         m_fTuSun_BT1, m_fTuSun_BT, m_fTuSun_HT, m_bTaiJie, m_bTuSun, m_fGama_XieHeBan, m_nZhiDian, m_fFenXiangXiShu,
         m_nHNTDengJi, m_fAs, m_nZongJin);
  murus::WriteQiTi(*this, w, "%d,%f,%d,%d", m_bTaiJieMianPoTong, m_fTaiJieMianPo, m_nSheJiTiaoZheng, m_nBaoLiu);
}

void CDTQ_XieHeBan::ReadOwn(Reader& r) {
  r.Scan("%f,%f,%f,%f,%f,%f,%f,%f,%f,%f, %f,%f,%f,%f", &m_fH, &m_fH_Shang, &m_fB_Ding, &m_fXieHeBanChang, &m_fB1,
         &m_fH1, &m_fB2, &m_fH2, &m_fB3, &m_fH3, &m_fBan_h1, &m_fBan_h2, &m_fBan_l1, &m_fBan_l2);
  if (m_fH_Shang < 0.00001f) m_fH_Shang = 0.0001f;
  if (m_fXieHeBanChang < 0.00001f) m_fXieHeBanChang = 0.0001f;
  r.Scan("%f,%f,%f,%f,%f,%f,%f,%d,%d,%f, %d,%f,%d,%f,%d", &m_fMianPo, &m_fBeiPo_Shang, &m_fBeiPo_Xia, &m_fJiDiPoLv,
         &m_fTuSun_BT1, &m_fTuSun_BT, &m_fTuSun_HT, &m_bTaiJie, &m_bTuSun, &m_fGama_XieHeBan, &m_nZhiDian,
         &m_fFenXiangXiShu, &m_nHNTDengJi, &m_fAs, &m_nZongJin);
  murus::ReadQiTi(*this, r, "%d,%f,%d,%d", &m_bTaiJieMianPoTong, &m_fTaiJieMianPo, &m_nSheJiTiaoZheng, &m_nBaoLiu);
}

CDTQ_Wall::ResultNames CDTQ_XieHeBan::Names() const {
  return {"_XHB_JT", "_XHB", "第%d种情况的计算结果", "(%d)%s的计算结果", "%s_XHB_TYL%d.DXF"};
}

// ---------------------------------------------------------------- semi-gravity wall

CDTQ_BanZhongLi::CDTQ_BanZhongLi() {
  m_nType = DTQ_BANZHONGLI;
  m_bTuSun = 0;
  // Start values that stay in force if a file has no third line, since ReadOwn reads that line
  // only after its mark.
  m_fKangLiXiShu = 2.31f;
  m_fJiXian_Ya = 0.9f;
  m_fAlphaS = 0.002f;
}

float CDTQ_BanZhongLi::Get_X0Po(float d) { return BackOffset(d, m_fH, m_fBeiPo); }

int CDTQ_BanZhongLi::GetQiangJiaoDian(float* x, float* y) {
  // F is the foot of the face on top of the toe slab. With H = 5, DH = 0.8, DH0 = 0.5, DL = 0.6
  // and a face slope of 0.1, F is (-0.42, -4.2) and the toe runs from (-1.02, -4.5) down to
  // (-1.02, -5). The base is level and the outline has six corners whatever the sizes.
  const Pt F = {-(m_fH - m_fDH) * m_fMianPo, -(m_fH - m_fDH)};
  const Pt p[6] = {{0, 0},
                   {m_fB_Ding, 0},
                   {m_fB_Ding + m_fBeiPo * m_fH, -m_fH},
                   {F.x - m_fDL, -m_fH},
                   {F.x - m_fDL, -(m_fH - m_fDH0)},
                   F};
  Emit(x, y, p, 6, 0);
  m_fZhongX = p[2].x, m_fZhongY = p[2].y;
  m_fZhiX = p[3].x, m_fZhiY = p[3].y;
  return 6;
}

void CDTQ_BanZhongLi::WriteOwn(Writer& w) {
  w.Line("%f,%f,%f,%f,%f,%f,%f,%f,%f,%f,%d,%f,%d\n", m_fH, m_fB_Ding, m_fDL, m_fDH, m_fDH0, m_fMianPo, m_fBeiPo,
         m_fTuSun_BT1, m_fTuSun_BT, m_fTuSun_HT, m_bTuSun, m_fAs, m_nBaoLiu);
  // The three closing ones are format marks, read back as X, Y and Z: the next line exists, the
  // grades use the present lists, and the bar grade counts from 1.
  w.Line("%f,%f,%f,%f,%f,%d,%d,1,1,1\n", m_fGama_HNT, m_fHNT_Ya, m_fHNT_Jian, m_fHNT_La, m_fGangJin_La, m_nHNTDengJi,
         m_nGangJinJiBie);
  w.Line("%f,%f,%f,%f,%d\n", m_fKangLiXiShu, m_fJiXian_Ya, m_fAlphaS, m_fSheJi_Ya, m_bSheJiZhi);
}

void CDTQ_BanZhongLi::ReadOwn(Reader& r) {
  r.Scan("%f,%f,%f,%f,%f,%f,%f,%f,%f,%f,%d,%f,%d", &m_fH, &m_fB_Ding, &m_fDL, &m_fDH, &m_fDH0, &m_fMianPo, &m_fBeiPo,
         &m_fTuSun_BT1, &m_fTuSun_BT, &m_fTuSun_HT, &m_bTuSun, &m_fAs, &m_nBaoLiu);
  // A line that ends before the marks leaves them 0, which selects the oldest reading.
  int X = 0, Y = 0, Z = 0;
  r.Scan("%f,%f,%f,%f,%f,%d,%d,%d,%d,%d", &m_fGama_HNT, &m_fHNT_Ya, &m_fHNT_Jian, &m_fHNT_La, &m_fGangJin_La,
         &m_nHNTDengJi, &m_nGangJinJiBie, &X, &Y, &Z);
  if (X == 1) r.Scan("%f,%f,%f,%f,%d", &m_fKangLiXiShu, &m_fJiXian_Ya, &m_fAlphaS, &m_fSheJi_Ya, &m_bSheJiZhi);
  // Old grade numbers go through the tables, for example concrete 4 becomes 2; numbers outside a
  // table are left alone. The shift for Z must come after this: bar grade 1 maps to 1 and then
  // becomes 2, while shifting first would give 2 and then map back to 1.
  if (Y == 0) {
    // Older grade lists.
    static const int kHnt[8] = {0, 0, 0, 1, 2, 3, 5, 7};
    static const int kBar[5] = {0, 1, 1, 2, 3};
    if (m_nHNTDengJi >= 0 && m_nHNTDengJi <= 7) m_nHNTDengJi = kHnt[m_nHNTDengJi];
    if (m_nGangJinJiBie >= 0 && m_nGangJinJiBie <= 4) m_nGangJinJiBie = kBar[m_nGangJinJiBie];
  }
  if (Z == 0) m_nGangJinJiBie += 1;
}

CDTQ_Wall::ResultNames CDTQ_BanZhongLi::Names() const {
  return {"_BZL_JT", "_BZL", "第%d种情况的土压力", "(%d)%s的土压力", "%s_BZL_TYL%d.DXF"};
}

// ---------------------------------------------------------------- prestressed-anchor wall

CDTQ_YuYingLi::CDTQ_YuYingLi() { m_nType = DTQ_YUYINGLI; }

void CDTQ_YuYingLi::Check_XieTiaoXing() {
  // Only the steps are tidied; the base slope stays, because this outline has no shear key to
  // exclude it.
  if (!m_bTaiJie) m_fB1 = m_fH1 = m_fB2 = m_fH2 = 0;
}

int CDTQ_YuYingLi::Get_TaiJieNum() const { return StepCount(m_bTaiJie, m_fB1, m_fH1, m_fB2, m_fH2); }
float CDTQ_YuYingLi::Get_X0Po(float d) { return BackOffset(d, m_fH, m_fBeiPo); }

int CDTQ_YuYingLi::GetQiangJiaoDian(float* x, float* y) {
  Check_XieTiaoXing();
  const float s = m_bTaiJieMianPoTong ? m_fMianPo : m_fTaiJieMianPo;
  Pt toe[5];
  const int nt = ToePoints(m_fH, m_fMianPo, s, m_bTaiJie, m_fB1, m_fH1, m_fB2, m_fH2, toe);
  const Pt K = Heel(toe[0], m_fJiDiPoLv, {m_fB_Ding, 0}, m_fBeiPo);
  // There is no heel step, so K stands alone at index 2 and the toe begins at index 3; the outline
  // has 4, 6 or 8 corners.
  const Pt top[3] = {{0, 0}, {m_fB_Ding, 0}, K};
  int k = Emit(x, y, top, 3, 0);
  k = Emit(x, y, toe, nt, k);
  m_fZhongX = K.x, m_fZhongY = K.y;
  m_fZhiX = toe[0].x, m_fZhiY = toe[0].y;
  return k;
}

// Overrides the general version, so that m_bTuSun has no influence on this wall's area and
// centroid.
int CDTQ_YuYingLi::GetQiangJiHeCanShu(float& A, float& xc, float& yc) {
  // The anchor holds the body down; there is no shear key term.
  float x[40], y[40];
  const int n = GetQiangJiaoDian(x, y);
  A = -area_poli(n, x, y);
  centroid_poli(n, x, y, xc, yc);
  return 1;
}

void CDTQ_YuYingLi::WriteOwn(Writer& w) {
  w.Line("%f,%f,%f,%f,%f,%f,%f,%d,%f,%f\n", m_fH, m_fB_Ding, m_fB1, m_fH1, m_fMianPo, m_fBeiPo, m_fJiDiPoLv, m_bTaiJie,
         m_fB2, m_fH2);
  w.Line("%f,%f,%f,%f\n", m_fMaoGanJianJu, m_fYuLaLi, m_fMaoGuDuan, m_fDingWeiJuLi);
  murus::WriteQiTi(*this, w, "%d,%f", m_bTaiJieMianPoTong, m_fTaiJieMianPo);
}

void CDTQ_YuYingLi::ReadOwn(Reader& r) {
  r.Scan("%f,%f,%f,%f,%f,%f,%f,%d,%f,%f", &m_fH, &m_fB_Ding, &m_fB1, &m_fH1, &m_fMianPo, &m_fBeiPo, &m_fJiDiPoLv,
         &m_bTaiJie, &m_fB2, &m_fH2);
  r.Scan("%f,%f,%f,%f", &m_fMaoGanJianJu, &m_fYuLaLi, &m_fMaoGuDuan, &m_fDingWeiJuLi);
  murus::ReadQiTi(*this, r, "%d,%f", &m_bTaiJieMianPoTong, &m_fTaiJieMianPo);
}

CDTQ_Wall::ResultNames CDTQ_YuYingLi::Names() const {
  return {"_YYL_JT", "_YYL", "第%d种情况的土压力", "(%d)%s的土压力", "%s_YYL_TYL%d.DXF"};
}
