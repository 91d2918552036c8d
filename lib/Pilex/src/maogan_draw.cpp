// The anchor design sketch, and the pile-anchor analysis' calculator with its
// two layer tables.
#include <algorithm>
#include <cmath>

#include "drawkit3d/base_sgt.h"
#include "drawkit3d/geometry.h"
#include "drawkit3d/messages.h"
#include "pilex/khz_models.h"
#include "pilex/maogan.h"

namespace pilex {

namespace {
constexpr float kPi = 3.14159265f;
constexpr float kRad = kPi / 180.0f;
constexpr float kMm = 1000.0f;
constexpr char kDegree = 127;  // the drawing font's degree mark

CString Num(float v) { return CStringFormat("%.2f", v); }
CString Angle(float deg) { return CStringFormat("%.2f%c", deg, kDegree); }

// The three depth dimensions left of the member: its free height, the start of
// the failure plane below the reference level, and the whole member.
void DepthDimensions(CBase_SGT* c, float H, float Hq, float t, float reach) {
  // Both columns sit a quarter of the reach to the left plus a fixed gap, so they stay apart at
  // any size: a reach of 12000 puts them at -4000 and -5000.
  const float x1 = -reach / 4 - 1000, x2 = -reach / 4 - 2000;
  if (H > 0) c->Draw_Dim_Points(x1, 0, x1, -H * kMm, Num(H).GetString(), 1, 1);
  if (t > 0) c->Draw_Dim_Points(x1, -H * kMm, x1, -(H + t) * kMm, CStringFormat("t=%.2f", t).GetString(), 1, 1);
  if (H + Hq > 0) c->Draw_Dim_Points(x2, 0, x2, -(H + Hq) * kMm, Num(H + Hq).GetString(), 1, 1);
}

// upTo is a count and not an index, so passing layer k gives the thickness lying before that
// layer, and 0 gives 0. The second bound keeps the sum inside the table.
float LayerTotal(const CJP_MaoGanRows& r, int upTo) {
  float s = 0;
  for (int i = 0; i < upTo && i < kMaoGanMaxLayers; ++i) s += r.m_fCengHou[i];
  return s;
}
}  // namespace

// Draws in millimetres with y upwards and the member's top front corner at the origin, while the
// design's lengths are in metres. Returns 0 and draws nothing without a canvas, anchors or m_pCS.
// A flag of 1 adds the anchors' texts and dimensions.
int CJP_MaoGanSheJi::Draw_JianTu(CBase_SGT* c, int flag) {
  if (!c || !m_pMaoGan || !m_pCS) return 0;
  const float H = m_fXuanBiGao, Hq = m_fMaoGuShen, B = m_fGouJianKuan, e0 = m_pCS->m_fPoLieShen;
  // Draw_TuCeng reads its plane depth from this member, so it must be set before the call near the
  // end.
  m_fPoLieShenS = e0;
  c->Push_ENV();
  c->SetCurColor(0);
  c->MoveTo(0, 0);
  c->LineTo(0, -(H + Hq) * kMm);
  c->LineTo(B * kMm, -(H + Hq) * kMm);
  c->LineTo(B * kMm, 0);
  c->LineTo(0, 0);

  // The failure plane from the member's back at the plane's start depth.
  c->SetCurColor(1);
  const float theta = m_pCS->m_fPoLieJiao, T = std::tan(theta * kRad), d = H + e0;
  // The steeper and flatter cases keep the line within a box of side d. With d = 10, 30 degrees
  // runs 10 and rises 5.77, while 60 degrees runs 5.77 and rises 10, which is the member's top.
  const float run = T < 1 ? d : (T > 0 ? d / T : d), rise = T < 1 ? T * d : d;
  const float px = B * kMm, py = -(H + e0) * kMm;
  c->Draw_Line(px, py, px + run * kMm, py + rise * kMm, 1.0f);
  c->Draw_DimJiaoDu(px, py, 0, theta, Angle(theta).GetString(), 10);

  // The boundary line behind the member with its ground symbol.
  c->SetCurColor(0);
  c->SetBiLiChi(c->m_fBiLiChi * 0.4f);
  const float beta = m_fPoJiao;
  // Below 45 degrees the run is fixed at H, which also keeps a slope of 0 out of the division.
  // From 45 degrees on the line ends at the top level: H = 8 and 80 degrees give a run of 1.41.
  if (beta < 45)
    c->Draw_TuMianXian(B * kMm, -H * kMm, (B + H) * kMm, (-H + std::tan(beta * kRad) * H) * kMm, 250, 1);
  else
    c->Draw_TuMianXian(B * kMm, -H * kMm, (B + H / std::tan(beta * kRad)) * kMm, 0, 250, 1);

  // Each anchor's head, its free end where the body starts, and its direction.
  struct Place {
    float hx, hy, fx, fy, ca, sa, Lf, La, D;
  };
  // e is the head's depth in metres below the top. A positive angle points downwards, so the axis
  // direction is (ca, -sa). The diameter is already in millimetres and is not scaled.
  auto place = [&](int i, float e) {
    const CJP_MaoGanItem& a = m_pMaoGan[i];
    const float al = a.m_fJiaoDu * kRad, ca = std::cos(al), sa = std::sin(al);
    const float Lf = a.m_fZiYouChang * kMm, La = a.m_fMaoGuChang * kMm, D = static_cast<float>(a.m_nMaoGuZhiJing);
    const float hx = 0, hy = -e * kMm;
    return Place{hx, hy, hx + ca * Lf, hy - sa * Lf, ca, sa, Lf, La, D};
  };
  // All the anchors first, then, when asked, their texts and dimensions.
  float e = 0;
  for (int i = 0; i < m_nMaoGanShu; ++i) {
    const CJP_MaoGanItem& a = m_pMaoGan[i];
    // Spacings add up from the top, and the first anchor's own spacing counts: 2 and 3 put the
    // heads at depths 2 and 5.
    e += a.m_fShuJianJu;
    const Place p = place(i, e);
    c->SetCurColor(1);
    c->Draw_Line(p.hx, p.hy, p.hx + p.ca * (p.Lf + p.La), p.hy - p.sa * (p.Lf + p.La), 1.0f);
    // The corner is moved half a diameter along (sa, ca), the normal of the axis, so that the body
    // lies centred on the anchor line.
    c->Draw_Rect_LB(p.D, p.La, p.fx + p.sa * p.D / 2, p.fy + p.ca * p.D / 2, a.m_fJiaoDu + 90, p.D / 20);
  }
  // The second pass adds the spacings up again and must restart from the top to find the same
  // heads.
  e = 0;
  for (int i = 0; flag == 1 && i < m_nMaoGanShu; ++i) {
    const CJP_MaoGanItem& a = m_pMaoGan[i];
    e += a.m_fShuJianJu;
    const Place p = place(i, e);
    c->SetCurColor(0);
    c->Draw_Text(p.fx, p.fy, 200, -a.m_fJiaoDu, a.m_GangJin.GetString(1).GetString());
    const float dimText = c->m_DimStyle.fTextSize;
    c->m_DimStyle.fTextSize = 600;
    c->Draw_Dim_Polar(p.fx, p.fy, p.La, Num(a.m_fMaoGuChang).GetString(), -a.m_fJiaoDu, 1, 1);
    c->Draw_Dim_Polar(p.hx, p.hy, p.Lf, Num(a.m_fZiYouChang).GetString(), -a.m_fJiaoDu, 1, 1);
    // The far end of the body. The diameter's dimension starts half a diameter below the axis
    // there and is lettered in metres.
    const float ex = p.fx + p.ca * p.La, ey = p.fy - p.sa * p.La;
    c->Draw_Dim_Polar(ex - p.sa * p.D / 2, ey - p.ca * p.D / 2, p.D, Num(p.D / 1000).GetString(), 90 - a.m_fJiaoDu, 0,
                      1);
    // This canvas has no automatic dimension text height: it goes back to the one it had.
    c->m_DimStyle.fTextSize = dimText;
    // The dimension reaches from this head up to the one before, or to the top for the first.
    // Heads at the same depth get none.
    if (a.m_fShuJianJu > 0)
      c->Draw_Dim_Points(-2000, p.hy, -2000, p.hy + a.m_fShuJianJu * kMm, Num(a.m_fShuJianJu).GetString(), 1, 1);
    // Halved for the angle mark only. Without putting it back, the arrows would shrink again with
    // each further anchor.
    const float arrow = c->m_DimStyle.fArrowSize;
    c->m_DimStyle.fArrowSize = arrow / 2;
    c->Draw_DimJiaoDu(p.hx, p.hy, -a.m_fJiaoDu, 0, Angle(a.m_fJiaoDu).GetString(), 5);
    c->m_DimStyle.fArrowSize = arrow;
  }
  Draw_TuCeng(c);
  c->Pop_ENV();
  return 1;
}

void CJP_MaoGanSheJi::Draw_TuCeng(CBase_SGT* c) {
  const float reach = (m_fXuanBiGao + m_fMaoGuShen) * kMm;
  c->Push_ENV();
  c->SetCurColor(3);
  float z = 0;
  // The stored count may not fit the array, so it is held to the array's size before it is used as
  // a loop bound.
  const int n = std::clamp(m_TuCeng.m_nCengShu, 0, kMaoGanMaxLayers);
  for (int i = 0; i < n; ++i) {
    z += m_TuCeng.m_fCengHou[i] * kMm;
    // The first layer's base is drawn however deep it lies. Later ones end the loop at twice the
    // member's length, so one very thick layer cannot be followed by lines far below the sketch.
    if (i > 0 && z >= 2 * reach) break;
    c->Draw_Line(-reach / 4, -z, std::min(reach / 4, 1000000.0f), -z, 1.0f);
  }
  DepthDimensions(c, m_fXuanBiGao, m_fMaoGuShen, m_fPoLieShenS, reach);
  c->Pop_ENV();
}

// ---------------------------------------------------------------- pile-anchor variant

void CJP_MaoGanSheJi_ZM::Draw_TuCeng(CBase_SGT* c) {
  const float H = m_fXuanBiGao, reach = (H + m_fMaoGuShen) * kMm;
  c->Push_ENV();
  c->SetCurColor(8);
  // This table is counted upwards from the reference level at depth H: with H = 6, layers of 2 and
  // 4 give lines at depths 4 and 0.
  float up = 0;
  for (int i = 0; i < std::clamp(m_TuCeng2.m_nCengShu, 0, kMaoGanMaxLayers); ++i) {
    up += m_TuCeng2.m_fCengHou[i];
    c->Draw_Line(-reach / 4, -(H - up) * kMm, reach / 4, -(H - up) * kMm, 1.0f);
  }
  c->Draw_Line(-reach / 4, -H * kMm, reach / 4, -H * kMm, 1.0f);
  float down = 0;
  for (int i = 0; i < std::clamp(m_TuCeng.m_nCengShu, 0, kMaoGanMaxLayers); ++i) {
    down += m_TuCeng.m_fCengHou[i];
    // Here the limit holds for the first layer too, and the depth includes H: H = 6 and an
    // embedded depth of 4 stop the lines at 20.
    if ((H + down) * kMm >= 2 * reach) break;
    c->Draw_Line(-reach / 4, -(H + down) * kMm, reach / 4, -(H + down) * kMm, 1.0f);
  }
  DepthDimensions(c, H, m_fMaoGuShen, m_fPoLieShenS, reach);
  c->Pop_ENV();
}

// Averages the layers' m_fCengFai by thickness over H above the reference level and e0 below it,
// and stores 45 plus half the mean. For 4 m at 20 and 2 m at 32 the mean is 144 / 6 = 24 and the
// result 57. Draw_JianTu draws m_fPoLieJiao, which is not changed here. m_pCS must be set.
int CJP_MaoGanSheJi_ZM::Cal_PoLJ() {
  const float H = m_fXuanBiGao, e0 = m_pCS->m_fPoLieShen;
  m_fPoLieShenS = e0;
  // The lower bound of 1 keeps the index of the last layer valid: an empty table is worked with
  // its first row.
  const int nDown = std::clamp(m_TuCeng.m_nCengShu, 1, kMaoGanMaxLayers);
  const int nUp = std::clamp(m_TuCeng2.m_nCengShu, 1, kMaoGanMaxLayers);
  int k = m_TuCeng.Get_TuCeng_ID(e0);
  // A depth that the table does not cover is taken to lie in its last layer.
  if (k < 0) k = nDown - 1;
  float S = 0, counted = 0;
  for (int i = 0; i < nUp && counted < H; ++i) {
    const float t = std::min(m_TuCeng2.m_fCengHou[i], H - counted);
    S += t * m_TuCeng2.m_fCengFai[i];
    counted += t;
  }
  // When the upper table is lower than H, its last layer is carried on to fill the rest, so the
  // weights still add up to H.
  if (counted < H) S += (H - counted) * m_TuCeng2.m_fCengFai[nUp - 1];
  const float above = LayerTotal(m_TuCeng, k);
  for (int i = 0; i < k; ++i) S += m_TuCeng.m_fCengHou[i] * m_TuCeng.m_fCengFai[i];
  // Only the part of layer k down to e0 counts; the layers before it were added whole.
  S += (e0 - above) * m_TuCeng.m_fCengFai[k];
  const float z = H + e0;
  // With no height there is nothing to average, and the first upper layer's value stands in for a
  // division by zero.
  m_pCS->m_fPoLieJiaoJiSuan = 45 + (z > 0.00001f ? S / z : m_TuCeng2.m_fCengFai[0]) / 2;
  return 1;
}

// For each anchor, follows the axis from the end of the free length through the layers and adds up
// bond resistance until it exceeds the axial force. The first stretch uses the upper table down to
// the boundary line, the second the lower table; C, L and done carry over between them.
int CJP_MaoGanSheJi_ZM::Cal_MaoGuL() {
  const float H = m_fXuanBiGao, B = m_fGouJianKuan, kM = m_pCS->m_fXiShuMaoGu;
  const int nDown = std::clamp(m_TuCeng.m_nCengShu, 1, kMaoGanMaxLayers);
  const int nUp = std::clamp(m_TuCeng2.m_nCengShu, 1, kMaoGanMaxLayers);
  for (int i = 0; i < m_nMaoGanShu; ++i) {
    CJP_MaoGanItem& a = m_pMaoGan[i];
    // An anchor rising from the member cannot be bonded by this rule; it and
    // the later ones keep the lengths they had.
    if (a.m_fJiaoDu < -0.00001f) break;
    const bool level = std::fabs(a.m_fJiaoDu) <= 0.00001f;
    const float al = a.m_fJiaoDu * kRad, ca = std::cos(al), sa = std::sin(al);
    const float Lf = a.m_fZiYouChang, D = a.m_nMaoGuZhiJing / 1000.0f;
    // The force along the axis is larger than the design force by 1 / cos: 200 at 15 degrees gives
    // 207.1. A negative force counts as 0 and needs no length by friction.
    const float Nax = std::max(a.m_fSheJiLi, 0.0f) / ca;
    // Start of the bonded part: xf is the distance from the member's front, zb the depth below its
    // top, both in metres.
    float xf = ca * Lf, zb = (H - a.m_fGaoDu) + sa * Lf;

    // Kept when the anchor's line and the boundary line do not meet: the crossing is then put so
    // far away that the bonded part starts before it.
    float xi = 100000, yi = std::tan(al) * 100000;
    {
      float a1, b1, c1, a2, b2, c2, x = 0, y = 0;
      const float y0 = -(H - a.m_fGaoDu), beta = m_fPoJiao * kRad;
      line_func(0, y0, ca, y0 - sa, a1, b1, c1);
      line_func(B, -H, B + std::cos(beta), -H + std::sin(beta), a2, b2, c2);
      if (line_func_inter(a1, b1, c1, a2, b2, c2, x, y)) xi = x, yi = y;
    }
    float C = 0, L = 0;
    bool done = false;
    // Adds a stretch l with friction fr. If it holds more than is still missing, only the needed
    // part is taken: with D = 0.15, fr = 60 and kM = 1.5 a metre holds 18.85, so a force of 100
    // ends after 5.31 m.
    auto take = [&](float l, float fr) {
      const float q = kPi * D * fr * l / kM;
      if (C + q > Nax) {
        L += (Nax - C) * kM / (kPi * D * fr);
        done = true;
      } else {
        C += q;
        L += l;
      }
    };
    if (xf - xi < -0.00001f) {
      // The bonded part starts in the ground above the boundary line; heights
      // above the reference level pick the upper table's layers.
      auto upperLayer = [&](float height) {
        const int id = m_TuCeng2.Get_TuCeng_ID(height);
        return id < 0 ? nUp - 1 : id;
      };
      const float hStart = H - zb, hCross = H - std::fabs(yi);
      const int s = upperLayer(hStart), p = upperLayer(std::max(hCross, 0.0f));
      const float below = LayerTotal(m_TuCeng2, s), upToP = LayerTotal(m_TuCeng2, p + 1);
      // The upper table counts upwards, so going down the anchor means falling indices. With two
      // layers of 3, a start at height 5 and a crossing at 1, layer 1 gives 5 - 3 = 2 and layer 0
      // gives 3 - 1 = 2.
      for (int j = s; j >= p && !done; --j) {
        float t = m_TuCeng2.m_fCengHou[j];
        if (j == s && j == p)
          t = hStart - std::max(hCross, 0.0f);
        else if (j == s)
          t = hStart - below;
        else if (j == p)
          t = upToP - std::max(hCross, 0.0f);
        // Dividing the thickness by the sine gives the length along the axis. A level anchor has
        // no sine to divide by and takes its whole run to the boundary line.
        const float l = level ? xi - xf : std::max(t, 0.0f) / sa;
        take(l, m_TuCeng2.m_fCengMoZu[j]);
      }
      // The rest of the bonded part goes on from the crossing.
      xf = xi;
      zb = std::fabs(yi);
    }
    if (!done) {
      // Below the boundary line: the ground down to the level counts with the
      // first lower layer, and so on down the lower table.
      const float start = zb - H;
      // start is negative while the point is still above the level, so m - start lengthens the
      // first layer: depth 5 with H = 6 and a first layer of 3 gives 4.
      float m = 0;
      bool first = true;
      for (int j = 0; j < nDown && !done; ++j) {
        m += m_TuCeng.m_fCengHou[j];
        // Layers ending above the start are passed over, but never the last one, which must remain
        // to take the force.
        if (m <= start && j + 1 < nDown) continue;
        const float t = first ? m - start : m_TuCeng.m_fCengHou[j];
        first = false;
        const float fr = m_TuCeng.m_fCengMoZu[j];
        const float l = level ? 1e10f : std::max(t, 0.0f) / sa;
        const float q = kPi * D * fr * l / kM;
        // The last layer counts as bottomless, so the walk ends with the full force carried even
        // if the table is too short.
        if (C + q > Nax || j + 1 == nDown) {
          L += (Nax - C) * kM / (kPi * D * fr);
          done = true;
        } else {
          C += q;
          L += l;
        }
      }
    }
    // The longest of the three lengths is rounded up to the next half metre: 5.31 becomes 5.5.
    a.m_fMaoGuChangJS = std::ceil(2 * std::max({L, Cal_MaoGuL_GangJin(i), m_pCS->m_fMinMaoGuChang})) / 2;
  }
  return 1;
}

}  // namespace pilex

// ---------------------------------------------------------------- the pile's sketch

int CKHZ_PinwallZhuang::Draw_MGJianTu(CBase_SGT* c, int flag) {
  if (!c) return 0;
  const float w = SectionDepth() * 1000;
  c->Push_ENV();
  c->SetBiLiChi(m_fL * 1000 / 100);
  c->SetCurColor(4);
  const int n = std::clamp(m_nPoXianNum, 0, kMaxPoXian);
  float x = w, y = 0;
  for (int i = 0; i < n; ++i) {
    const float dx = m_PoXian[i].m_fDx * 1000, dy = m_PoXian[i].m_fDy * 1000;
    c->Draw_Line(x, y, x + dx, y + dy, 1.0f);
    x += dx;
    y += dy;
  }
  // The height at the slope's end is known only after the first pass. The second pass needs it to
  // set all horizontal dimensions on one line above the slope.
  const float topY = y;
  // The anchors' own dimensions below are drawn in this style too; the state
  // saved above gives the caller its own back.
  c->m_DimStyle.fLineWidth = 0;
  c->m_DimStyle.fExtBeyond = 250;
  c->m_DimStyle.fExtOffset = 250;
  x = w, y = 0;
  for (int i = 0; i < n; ++i) {
    const float dx = m_PoXian[i].m_fDx * 1000, dy = m_PoXian[i].m_fDy * 1000;
    // A step may go down, so its height is lettered without the sign.
    c->Draw_Dim_Points(-2000, y, -2000, y + dy, CStringFormat("%.2f", std::fabs(m_PoXian[i].m_fDy)).GetString(), 1, 0);
    c->Draw_Dim_Points(x, topY + 1000, x + dx, topY + 1000, CStringFormat("%.2f", m_PoXian[i].m_fDx).GetString(), 1, 0);
    x += dx;
    y += dy;
  }
  // The rest of the sketch is the last design's.
  m_MaoGanSheJi.m_fXuanBiGao = m_fL - m_fQianRu;
  // Together with the free height set before, this makes the sketched member m_fL long. These
  // fields must be filled before Draw_JianTu reads them.
  m_MaoGanSheJi.m_fMaoGuShen = m_fQianRu;
  m_MaoGanSheJi.m_fPoJiao = m_fHengPoJiao;
  m_MaoGanSheJi.Draw_JianTu(c, flag);
  c->Pop_ENV();
  return 1;
}
