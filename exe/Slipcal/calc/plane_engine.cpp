// The straight slip-surface engine and its kinds.
#include "calc/plane_engine.h"

#include <algorithm>
#include <cmath>

#include "drawkit3d/geometry.h"
#include "drawkit3d/messages.h"
#include "drawkit3d/varscript.h"
#include "mfc/encoding.h"

namespace slipcal {
namespace {
constexpr float kDeg = 57.2957763671875f;
constexpr float kPlanePi = 3.14159265f;
// Left of the direction A -> B: the positive determinant of A, B, P.
bool Above(float ax, float ay, float bx, float by, float px, float py) {
  return (bx - ax) * (py - ay) - (by - ay) * (px - ax) > 0.0f;
}
float OnPlane(float ax, float ay, float bx, float by, float x) {
  return std::fabs(bx - ax) > 0.0f ? ay + (by - ay) * (x - ax) / (bx - ax) : ay;
}
}  // namespace

float PlaneFaceX(const CSlipcalData& d, float y, bool* bank) {
  if (bank) *bank = false;
  // The item's lookup answers every height not above the toe, and every
  // height within its tolerance of the toe's level, with the toe's x: a plane
  // from there under the toe would start inside the ground, and one from a
  // hair above it would leave the bank for the lip. Where a channel lies
  // before the face, its rising bank is the face at that height.
  constexpr float kLevel = 0.0001f;
  if (y >= kLevel) return d.Get_YsX(y, 1);
  const int n = std::clamp(d.m_nPoXianShu, 0, CSlipcalData::kMaxSegments);
  float x = 0.0f, h = 0.0f, low = 0.0f;
  int i = 0;
  for (; i < n && d.m_PoXian[i].m_fDy < kLevel; ++i) {
    x += d.m_PoXian[i].m_fDx, h += d.m_PoXian[i].m_fDy;
    low = std::min(low, h);
  }
  if (low >= -0.00001f || y < low - kLevel) return d.Get_YsX(y, 1);
  for (; i < n; ++i) {
    const float x1 = x + d.m_PoXian[i].m_fDx, h1 = h + d.m_PoXian[i].m_fDy;
    if (h1 - h >= kLevel && h <= y + kLevel && h1 > y + kLevel) {
      if (bank) *bank = true;
      return std::fabs(y - h) < kLevel ? x : x + (x1 - x) * (y - h) / (h1 - h);
    }
    x = x1, h = h1;
  }
  return d.Get_YsX(y, 1);
}

namespace {
// The still water's level at x (upper: the level just right of x, where the
// line steps there): the item's water line, or the outside level where the
// loads raise the ground to it.
float StillWaterLevel(const CSlipcalData& d, float x, int upper, bool outsideLevel) {
  return outsideLevel ? d.m_fPoWaiShuiWei : d.Get_ShuiWeiXian_Y(x, upper);
}
}  // namespace

float StillWaterDepths(const CSlipcalData& d, float x1, float g1, float x2, float g2, bool outsideLevel) {
  return std::max(StillWaterLevel(d, x1, 1, outsideLevel) - g1, 0.0f) +
         std::max(StillWaterLevel(d, x2, 0, outsideLevel) - g2, 0.0f);
}

bool StillWaterStandsOverGround(const CSlipcalData& d, const CWDTuTiaoLi& rec, float x1, float g1, float x2,
                                float g2) {
  const float Pwx = rec.v[11], Pwy = rec.v[12];
  float depths = 0.0f;  // the depths at the two sides, summed
  if (Pwx != 0.0f || Pwy != 0.0f) {
    depths = x2 - x1 > 0.00001f ? Pwy / (5.0f * (x2 - x1)) : 0.0f;
  } else if (d.m_bKaoLvShui && !d.m_bWaiCeJingShuiYa) {
    // With the outside water's pressure left out the loads hold none of it,
    // yet it stands there still: the water line over the ground tells it.
    depths = StillWaterDepths(d, x1, g1, x2, g2, false);
  }
  return depths >= 0.001f;
}

float StillLevelOutside(const CSlipcalData& d) {
  // The general, building-slope and dump-site rules enter no outside level
  // (what the item holds there is hidden and may be another code's): the
  // water line's own height at the toe, where the ground begins, is theirs.
  const int code = d.m_nGuiFan;
  if (code == 0 || code == 5 || code == 8)
    return d.Get_ShuiWeiXian_Y(d.m_nPoXianShu < 1 ? 0.0f : d.m_PoXian[0].m_fX0, 0);
  return d.m_fPoWaiShuiWei;
}

bool StillLevelInSoil(const CSlipcalData& d, float* level, bool lowerOfTheTwo) {
  if (!d.m_bKaoLvShui || d.m_bShenTouKongXiShuiYa || d.m_nPoXianShu < 1) return false;
  *level = StillLevelOutside(d);
  const float front = d.Get_ShuiWeiXian_Y(d.m_PoXian[0].m_fX0, 0);
  if (AtStillLevel(front, *level)) return true;
  if (!lowerOfTheTwo) return false;
  // An entered level a hair off the line in front leaves the water below the
  // lower of the two as still as where they meet: taken as a flow whole, a
  // level a millimetre off the line cost a drowned block a sixth of its factor.
  *level = std::min(*level, front);
  return true;
}

bool StillWaterInStrip(const CSlipcalData& d, float x1, float x2, bool lowerOfTheTwo) {
  float level = 0.0f;
  // A line higher than the water outside flows down to it; one lower, in
  // from it; one level with it behind the crest but lower in front flows too.
  return StillLevelInSoil(d, &level, lowerOfTheTwo) && AtStillLevel(d.Get_ShuiWeiXian_Y(x1, 1), level) &&
         AtStillLevel(d.Get_ShuiWeiXian_Y(x2, 0), level);
}

float StillShareOfBaseWater(const CSlipcalData& d, float x1, float y1, float x2, float y2, bool lowerOfTheTwo) {
  float level = 0.0f;
  if (!StillLevelInSoil(d, &level, lowerOfTheTwo)) return 0.0f;
  // The heads as the base water takes them, each cut at the still level.
  auto below = [&](float x, float y, int upper) {
    const float w = d.Get_ShuiWeiXian_Y(x, upper);
    if (w < y) return 0.0f;
    return std::max(std::min({w, d.Get_XsY(x, upper), level}) - y, 0.0f);
  };
  const float all = d.GetShuiTou(x1, y1, 1) + d.GetShuiTou(x2, y2, 0);
  if (all <= 0.0f) return 0.0f;
  return std::min((below(x1, y1, 1) + below(x2, y2, 0)) / all, 1.0f);
}

float BaseWaterNormal(float u, float ca, bool still) {
  return still ? u * ca : std::fabs(ca) > 0.00001f ? u / ca : u;
}

float BaseWaterNormal(float u, float ca, bool still, float us) {
  if (still || us <= 0.0f) return BaseWaterNormal(u, ca, still);
  return BaseWaterNormal(u - us, ca, false) + BaseWaterNormal(us, ca, true);
}

void WriteStripLines(FILE* book, const StripLines& s) {
  fprintf(book, "        本块始点X = %.3f 末点X = %.3f\n", s.x1, s.x2);
  fprintf(book, "        上块传递推力   = %.3f(kN)   推力角度   = %.3f(度)\n", s.Pin, s.thIn * kDeg);
  fprintf(book, "        本块滑面粘聚力 = %.3f(kPa)  滑面摩擦角 = %.3f(度)\n", s.c, s.fai);
  fprintf(book, "        本块总重(包括水)     = %.3f(kN)\n", s.W);
  fprintf(book, "        本块总附加力   Px= %.3f(kN)   Py = %.3f(kN)\n", s.Px, s.Py);
  fprintf(book, "        本块筋带在滑面切向力   Pt= %.3f(kN)\n", s.Pt);
  fprintf(book, "        本块渗透水压力     = %.3f(kN)\n", s.J);
  if (s.totalPressure)
    fprintf(book, "        本块总水压力       = %.3f(kN)\n", s.water);
  else
    fprintf(book, "        本块水浮力         = %.3f(kN)\n", s.water);
  fprintf(book, "        本块水平地震力     = %.3f(kN)\n", s.Eh);
  fprintf(book, "        本块竖向地震力     = %.3f(kN)\n", s.Ev);
  fprintf(book, "        有效的滑动面长度   = %.3f(m)\n", s.L);
  fprintf(book, "        下滑力 = %.3f(kN)\n", s.S);
  fprintf(book, "        滑床反力   R= %.3f(kN) 滑面抗滑力 = %.3f(kN) 粘聚力抗滑力 =%.3f(kN)\n", s.N, s.F, s.cL);
  fprintf(book, "        本块剩余下滑力 = %.3f(kN)\n", s.E);
  fprintf(book, "        本块下滑力角度   = %.3f(度)\n", s.alpha * kDeg);
  fputs("_____________________________________________\n", book);
}

void CXiaHuaLiBase::CopyFromData() {
  CSlipcalData& d = *m_pData;
  if (!d.m_bPrepared) d.Prepare();
  m_nZhiXianMuBiao = d.m_nZhiXianMuBiao;
  m_fPoLieGaoDu = d.m_fPoLieDianGao;
  m_fPoLieJiaoDu = d.m_fPoLieJiao;
  m_fGaoDuBuChang = d.m_fYBuChang;
  m_fJiaoDuBuChang = d.m_fJiaoBuChang;
  m_fJiaoDuMin = d.m_fJiaoMin;
  m_fJiaoDuMax = d.m_fJiaoMax;
  // The ground line: the toe, every slope segment's end, framed 1000 m out.
  const int segments = std::clamp(d.m_nPoXianShu, 0, 197);
  m_fPoXianX[0] = -1000.0f, m_fPoXianY[0] = 0.0f;
  m_fPoXianX[1] = 0.0f, m_fPoXianY[1] = 0.0f;
  float x = 0.0f, y = 0.0f;
  for (int i = 0; i < segments; ++i) {
    x += d.m_PoXian[i].m_fDx, y += d.m_PoXian[i].m_fDy;
    m_fPoXianX[i + 2] = x, m_fPoXianY[i + 2] = y;
  }
  m_fPoXianX[segments + 2] = x + 1000.0f, m_fPoXianY[segments + 2] = y;
  m_nPoXianNum = segments + 3;
  // Each line from the face at its height, its length down its inclination.
  m_nJinDaiNum = std::clamp(d.m_nJinDaiShu, 0, std::min(500, CSlipcalData::kMaxJinDai));
  for (int i = 0; i < m_nJinDaiNum; ++i) {
    const CWDMaoGan& s = d.m_JinDai[i];
    const float b = s.m_fQingJiao / kDeg;
    m_fJinDaiY1[i] = s.m_fGaoDu;
    m_fJinDaiX1[i] = d.Get_YsX(s.m_fGaoDu, 1);
    m_fJinDaiX2[i] = m_fJinDaiX1[i] + s.m_fZongChang * std::cos(-b);
    m_fJinDaiY2[i] = m_fJinDaiY1[i] + s.m_fZongChang * std::sin(-b);
  }
}

void CXiaHuaLiBase::DesignInSearch(float K, float x0, float h, float x, float y) {
  CMaoGanSheJi* sj = m_pMaoGanSheJi;
  if (!sj) return;
  if (K >= m_pData->m_fKo) {
    m_pData->m_fSheJiHouK = K;
  } else {
    sj->SetPlanePoints(x0, h, x, y);
    if (const int res = sj->Design(K)) m_nSheJiShiBai = res;
  }
  m_pData->m_fSheJiQianK = K;
  EndAnchorDesign();
}

float CXiaHuaLiBase::SearchWithoutMaoGan(float* h, float* angle) {
  CSlipcalData& d = *m_pData;
  d.m_nMuBiao = 0;
  EndAnchorDesign();
  float K = kNoSliding;
  if (m_nZhiXianMuBiao == 0) {
    K = SearchGaoDu(h, angle);
  } else {
    *h = m_fPoLieGaoDu;
    K = SearchJiaoDu(*h, angle);
  }
  d.m_nMuBiao = 2;
  return K;
}

int CXiaHuaLiBase::MaoGanSheJi(float K, float h, float angle) {
  CMaoGanSheJi* sj = m_pMaoGanSheJi;
  if (!sj) return 0;
  const float target = m_pData->m_fKo;
  m_pData->m_fSheJiQianK = K;
  float h2 = 0, a2 = 0;
  const float x = SearchWithoutMaoGan(&h2, &a2);
  m_fSheJiGaoDu = h2, m_fSheJiJiaoDu = a2;
  if (m_nSheJiShiBai) {
    if (x >= target) return 1;
    m_pData->m_fSheJiHouK = x;
    return 0;
  }
  if (x >= target) {
    m_pData->m_fSheJiHouK = x;
    return 1;
  }
  return MaoGanSheJiZhiXian(x, h2, a2);
}

int CXiaHuaLiBase::MaoGanSheJiZhiXian(float K, float h, float angle) {
  CMaoGanSheJi* sj = m_pMaoGanSheJi;
  if (!sj) return 0;
  const float x0 = PlaneFaceX(*m_pData, h);
  float x = x0, y = h;
  IntersectSlipLine(x0, h, angle, &x, &y);
  sj->SetPlanePoints(x0, h, x, y);
  sj->m_bStartFromData = 1;
  if (sj->Design(K)) return 0;
  float h2 = 0, a2 = 0;
  const float again = SearchWithoutMaoGan(&h2, &a2);
  m_fSheJiGaoDu = h2, m_fSheJiJiaoDu = a2;
  return again >= m_pData->m_fKo ? 1 : 11;
}

void CXiaHuaLi_FuZa::BeginAnchorDesign() {
  m_pMaoGanSheJi = &G_MaoGanSheJi;
  m_nSheJiShiBai = 0;
  m_pData->m_fSheJiHouK = 100000.0f;
  m_pMaoGanSheJi->BeginPlane(m_pData, this);
  for (int i = 0; i < m_nJinDaiNum; ++i) m_fJinDaiX2[i] = m_fJinDaiX1[i], m_fJinDaiY2[i] = m_fJinDaiY1[i];
}

void CXiaHuaLi_FuZa::EndAnchorDesign() {
  CMaoGanSheJi* sj = m_pMaoGanSheJi;
  if (!sj) return;
  sj->TakeBack();
  const int n = std::min(m_nJinDaiNum, sj->Count());
  for (int i = 0; i < n; ++i) {
    const float b = m_pData->m_JinDai[i].m_fQingJiao / kDeg, L = sj->m_Result[i].m_fZongChang;
    m_fJinDaiX2[i] = m_fJinDaiX1[i] + L * std::cos(b);
    m_fJinDaiY2[i] = m_fJinDaiY1[i] - L * std::sin(b);
  }
}

int CXiaHuaLi_FuZa::Out_MaoGanSheJi(FILE* fp, float h, float angle, int failed) {
  if (!fp || !m_pMaoGanSheJi) return 1;
  CMaoGanSheJi& sj = *m_pMaoGanSheJi;
  CSlipcalData& d = *m_pData;
  fputs("   破裂面:\n", fp);
  fprintf(fp, "   定位高度: %.3f(m)\n", h);
  fprintf(fp, "   破裂面仰角: %.3f(度)\n", angle);
  fprintf(fp, "   设计前安全系数: %.3f\n", d.m_fSheJiQianK);
  fprintf(fp, "   交 互 安全系数: %.3f\n", d.m_fKo);
  if (d.m_fSheJiHouK >= d.m_fKo) {
    fprintf(fp, "   设计后安全系数: %.3f\n", d.m_fSheJiHouK);
  } else {
    char line[128];
    std::snprintf(line, sizeof line, "  设计后安全系数: %.3f, 锚杆设计失败!\n", d.m_fSheJiHouK);
    VarnothScript_Text(fp, line, 255, 1.0f);
  }
  if (failed) sj.WriteFailedSurfaces(fp);
  CXiaHuaLi_FuZa book(m_pDataKind);
  book.m_fpOut = fp;
  const float x0 = PlaneFaceX(d, h);
  float x = x0, y = h;
  book.IntersectSlipLine(x0, h, angle, &x, &y);
  fputs("\n", fp);
  book.Out_TiaoFenBiaoTou(fp);
  // A search's plane is weighed as its factor after design was, a plain factor
  // calculation of the item as saved, its bars listed with it.
  const int muBiao = d.m_nMuBiao;
  if (d.m_nZhiXianMuBiao != 2) d.m_nMuBiao = 0;
  book.Cal_K(x0, h, x, y);
  d.m_nMuBiao = muBiao;
  fputs("\n", fp);
  fprintf(fp, "      总的下滑力      = %.3f(kN)\n", book.m_fZongXiaHuaLi);
  fprintf(fp, "      总的抗滑力      = %.3f(kN)\n", book.m_fZongKangLi);
  fprintf(fp, "      土体部分下滑力  = %.3f(kN)\n", book.m_fTuXiaHuaLi);
  fprintf(fp, "      土体部分抗滑力  = %.3f(kN)\n", book.m_fTuKangLi);
  fprintf(fp, "      筋带在直线轴向产生的抗滑力    = %.3f(kN)\n", book.m_fJinDaiQieXiang);
  fprintf(fp, "      筋带在直线法向产生的抗滑力\t= %.3f(kN)\n", book.m_fJinDaiFaXiang);
  d.Out_MaoGanSheJi(fp, failed, d.m_fSheJiQianK);
  return 1;
}

int CXiaHuaLi_FuZa::Draw_Extra(CBase_SGT* c, float) {
  if (!c) return 1;
  c->Push_ENV();
  c->SetCurColor(0);
  for (int i = 0; i < m_nJinDaiNum; ++i) {
    const float b = m_pData->m_JinDai[i].m_fQingJiao / kDeg;
    const float x1 = m_fJinDaiX1[i], y1 = m_fJinDaiY1[i];
    c->Draw_Line(1000.0f * x1, 1000.0f * y1, 1000.0f * (x1 + 4.0f * std::cos(b)), 1000.0f * (y1 - 4.0f * std::sin(b)));
  }
  c->Pop_ENV();
  return 1;
}

int CXiaHuaLiBase::GetTuTiaoHeZai(float, float, float, float, CWDTuTiaoLi* rec) {
  *rec = CWDTuTiaoLi();
  return 1;
}

float CXiaHuaLiBase::GetJinDaiJiaoDu(int, float ax, float ay, float bx, float by, float px, float py, float ex,
                                     float ey) {
  if (m_pData->m_nJinDaiLeiXing == 0 && m_pData->m_bJinDaiFangXiang == 0) return 0.0f;
  float a = get_line_angle(ax, ay, bx, by) - get_line_angle(px, py, ex, ey);
  if (a < 0.0f) a += 2 * kPlanePi;
  return a * kDeg;
}

int CXiaHuaLiBase::GetJinDaiLi(int, float, float, float, float, float, float, float, float, float* t1, float* t2) {
  *t1 = *t2 = 0.0f;
  return 1;
}

template <class D>
int CXiaHuaLi_T<D>::GetJinDaiLi(int i, float ax, float ay, float bx, float by, float px, float py, float ex,
                                float ey, float* t1, float* t2) {
  CSlipcalData& d = *m_pDataKind;
  const float F = d.GetJinDaiLi(i, px, py, ex, ey);
  if (d.m_bJinDaiFangXiang != 0 || d.m_nJinDaiLeiXing != 0) {
    const float theta = get_line_angle(ax, ay, bx, by) - get_line_angle(px, py, ex, ey);
    *t1 = std::max(F * std::cos(theta), 0.0f);
    *t2 = std::max(F * std::sin(theta), 0.0f);
  } else {
    *t1 = F, *t2 = 0.0f;
  }
  return 1;
}

template class CXiaHuaLi_T<CSlipcalData_DengHou>;
template class CXiaHuaLi_T<CSlipcalData_QingXie>;
template class CXiaHuaLi_T<CSlipcalData_FuZa>;

std::unique_ptr<CXiaHuaLiBase> MakePlaneEngine(CSlipcalData* data) {
  if (auto* d = dynamic_cast<CSlipcalData_DengHou*>(data)) return std::make_unique<CXiaHuaLi_DengHou>(d);
  if (auto* d = dynamic_cast<CSlipcalData_QingXie*>(data)) return std::make_unique<CXiaHuaLi_QingXie>(d);
  if (auto* d = dynamic_cast<CSlipcalData_FuZa*>(data)) return std::make_unique<CXiaHuaLi_FuZa>(d);
  return nullptr;
}

int CXiaHuaLiBase::AddFenJieX(float x) {
  std::vector<float>& a = m_arrFenJieX;
  for (float v : a)
    if (std::fabs(v - x) < 0.00001f) return 0;
  a.insert(std::upper_bound(a.begin(), a.end(), x), x);
  return 1;
}

int CXiaHuaLiBase::IntersectSlipLine(float x0, float y0, float angle, float* x, float* y) const {
  const int n = m_nPoXianNum;
  const float X = m_fPoXianX[n - 1], Y = y0 + std::tan(angle / kDeg) * (X - x0);
  auto atStart = [&](float px, float py) { return std::fabs(px - x0) < 0.001f && std::fabs(py - y0) < 0.001f; };
  for (int i = n - 2; i >= 1; --i) {
    if (atStart(m_fPoXianX[i], m_fPoXianY[i]) || atStart(m_fPoXianX[i + 1], m_fPoXianY[i + 1])) continue;
    float cx = 0, cy = 0;
    if (JH_GetInterPoint_LineSection(x0, y0, X, Y, m_fPoXianX[i], m_fPoXianY[i], m_fPoXianX[i + 1],
                                     m_fPoXianY[i + 1], cx, cy, 0.00001f) == 1 &&
        !atStart(cx, cy)) {
      *x = cx, *y = cy;
      return 1;
    }
  }
  *x = X, *y = Y;
  return 0;
}

int CXiaHuaLiBase::Get_HuaMianDuan(float ax, float ay, float bx, float by, float px, float py, float qx, float qy,
                                   float* xs, float* xe) const {
  const bool pUp = Above(ax, ay, bx, by, px, py), qUp = Above(ax, ay, bx, by, qx, qy);
  float s = 0, e = 0, cx = 0, cy = 0;
  if (JH_GetInterPoint_LineSection(ax, ay, bx, by, px, py, qx, qy, cx, cy, 0.001f) == 1) {
    if (std::fabs(cx - px) < 0.001f && std::fabs(cy - py) < 0.001f) {
      if (!qUp) return 0;
      s = cx, e = qx;
    } else if (std::fabs(cx - qx) < 0.001f && std::fabs(cy - qy) < 0.001f) {
      if (!pUp) return 0;
      s = px, e = cx;
    } else if (pUp) {
      s = px, e = cx;
    } else {
      s = cx, e = qx;
    }
  } else {
    if (!pUp) return 0;
    s = px, e = qx;
  }
  if (s < ax) s = ax;
  if (s > bx || e < ax) return 0;
  if (e > bx) e = bx;
  if (e - s < 0.001f) return 0;
  *xs = s, *xe = e;
  return 1;
}

int CXiaHuaLiBase::Cal_TuTiaoLi(float ax, float ay, float bx, float by, float xs, float xe, float* T, float* R) {
  *T = *R = 0.0f;
  if (xs >= xe || xe <= ax) return 0;
  CSlipcalData& d = *m_pData;
  const float alpha = std::atan2(by - ay, bx - ax), sa = std::sin(alpha), ca = std::cos(alpha);
  const float ys = OnPlane(ax, ay, bx, by, xs), ye = OnPlane(ax, ay, bx, by, xe);
  const float L = std::hypot(xe - xs, ye - ys), xm = 0.5f * (xs + xe), ym = 0.5f * (ys + ye);
  CWDTuTiaoLi rec;
  GetTuTiaoHeZai(xs, ys, xe, ye, &rec);
  const float W = rec.v[0], U = rec.v[1], Eh = rec.v[2], J = rec.v[3], ths = rec.v[4], Px = rec.v[5];
  const float Py = rec.v[6], u = rec.v[7], Z = rec.v[8], Ev = d.m_bShuXiangDiZhen ? rec.v[14] : 0.0f;
  float sigma = W + Py + Ev;
  sigma *= ca;
  if (L > 0.00001f) sigma /= L;
  sigma = std::max(sigma, 0.0f);
  // The stress stays after the query: the bars crossing the plane take the
  // soil's friction at the stress the wedge's strips last put on their base.
  d.m_fSigma = sigma;
  // A block's own strength is the residual thrust's; a plane's strips stand
  // on the soil.
  const float c = GetC(xm, ym);
  const float fai = GetFai(xm, ym) / kDeg;
  const float Ws = W + Py + Ev;
  CHuaMianDuan s;
  s.m_fTopX1 = s.m_fBaseX1 = xs, s.m_fBaseY1 = ys, s.m_fTopX2 = s.m_fBaseX2 = xe, s.m_fBaseY2 = ye;
  s.m_fTopY1 = d.Get_XsY(xs, 1), s.m_fTopY2 = d.Get_XsY(xe, 0);
  s.m_fC = c, s.m_fFai = fai, s.m_fW = W;
  s.m_fPx = Px - rec.v[11], s.m_fPy = Py - rec.v[12];
  s.m_fQ = Eh, s.m_fQv = rec.v[14], s.m_fU = u, s.m_fN = sigma * L;
  m_vecTuTiao.push_back(s);
  const float tf = std::tan(fai);
  float t = 0.0f, r = 0.0f, water = 0.0f, eighth = J;
  const int g = d.m_nGuiFan;
  const float b = xe - xs;
  // Still water standing on the ground makes only its buoyancy. Its weight
  // and push, where the strip's loads hold them, come out of the forms; the
  // buoyant weight takes the whole column to the water's level, so the
  // water over the ground joins the soil there, whether the loads hold it
  // or not. Without it a drowned slope reported no sliding. Where the forms
  // keep the saturated weight, the water's push drives with its weight: the
  // two leave the drive the buoyant weight's, as the water lifts the soil.
  const float Pwx = rec.v[11], Pwy = rec.v[12];
  // The extra forces the row states: the loads as the strip's normal takes
  // them, without the water standing on the ground, so that the row's figures
  // give its resistance. Where the drive takes that water's weight and push
  // and the normal does not, no pair of loads gives both: stated with the
  // water, a drowned toe strip's figures gave a resistance of 2636 kN beside
  // the 463 it has.
  float PxRow = Px - Pwx, PyRow = Py - Pwy;
  const bool general = g == 0 || g == 5 || g == 8;
  // The general codes' water stands on the ground to the item's water line,
  // as their loads take it; the others' loads raise the ground to the
  // outside level, which is the still water's there.
  float depths = d.m_bKaoLvShui ? StillWaterDepths(d, xs, s.m_fTopY1, xe, s.m_fTopY2, !general) : 0.0f;
  bool shoreline = false;  // the still water's shoreline lies within the strip
  if (d.m_bKaoLvShui) {
    // A strip whose top runs out of the water between its sides carries only
    // the water over its wet part: the taper from the wet side's depth to
    // nothing at the shoreline. Taken to the dry side, the outside level
    // weighed 123.6 kN on a toe strip whose ground holds 90 kN of it. A
    // shoreline within a millimetre of a side is the side's.
    const float d1 = StillWaterLevel(d, xs, 1, !general) - s.m_fTopY1;
    const float d2 = StillWaterLevel(d, xe, 0, !general) - s.m_fTopY2;
    if ((d1 > 0.0f) != (d2 > 0.0f) && std::fabs(d1 - d2) > 0.0f) {
      const float wet = d1 > 0.0f ? d1 : d2;
      if (b * std::fabs((d1 > 0.0f ? d2 : d1) / (d1 - d2)) >= 0.001f) {
        depths = wet * wet / std::fabs(d1 - d2);
        shoreline = true;
      }
    }
  }
  const float over = 5.0f * b * depths;
  // The water the loads hold over the ground, as the forms that weigh it
  // take it (the construction period and the drawdown by total stress): the
  // water above the outside level, beside the still water below it.
  float Pwy2 = Pwy, Pwx2 = Pwx;
  bool retaken = false;
  const bool weighed = d.m_nGongQi == 1 || (d.m_nGongQi == 2 && d.m_bZongYingLi);
  if (!general && weighed && d.m_bKaoLvShui && d.m_bWaiCeJingShuiYa) {
    const float L = d.m_fPoWaiShuiWei, g1 = s.m_fTopY1, g2 = s.m_fTopY2;
    const float w1 = d.Get_ShuiWeiXian_Y(xs, 1), w2 = d.Get_ShuiWeiXian_Y(xe, 0);
    // The whole water over the ground to the line, and the part of it above
    // the level: the strips part where the line meets the ground, so the
    // first runs straight between the strip's sides.
    const float toLine = std::max(w1 - g1, 0.0f) + std::max(w2 - g2, 0.0f);
    const float aboveLevel = std::max(w1 - std::max(g1, L), 0.0f) + std::max(w2 - std::max(g2, L), 0.0f);
    if (d.LoadsRaiseGroundToOutsideLevel()) {
      // Where the level's shoreline lies within the strip, the loads' water
      // above it, run straight from the level over the wet side to the line
      // over the dry one, left out the water between the level and the line
      // over the wet side's rising ground: a toe strip under a line a metre
      // above the level carried 21 m² of water where 25 m² stand. The water
      // above the level is the whole less the still water below it, each over
      // its own ground.
      if (shoreline && w1 >= L && w2 >= L) {
        Pwy2 = std::max(5.0f * b * toLine - over, 0.0f);
        Pwx2 = 5.0f * (toLine - depths) * (g2 - g1);
        retaken = true;
      }
    } else if (g != 4 && !d.IsBaPoGuiFan2() && (L > w1 || L > w2)) {
      // The older dike rules and code 2 by total stress, and code 2 in the
      // construction period by either stress, load the ground with the water
      // to the line: where the outside level stands above it, the water
      // standing over the ground is the outside water, to its level, whatever
      // the stress form. Held to the line, a toe strip under 3 m of it carried
      // 10 kN where 50 kN stand, and the factor fell as the line rose towards
      // the level.
      Pwy2 = 5.0f * b * aboveLevel;
      Pwx2 = 5.0f * aboveLevel * (g2 - g1);
      retaken = true;
    }
  }
  // Where the loads do not hold the water over the ground, it still weighs
  // and pushes on the strip to its level: in the forms that keep the
  // total weight, the drive then takes its weight with its push, which leave
  // it the soil's buoyant weight, as where they hold it.
  const bool held = Pwx != 0.0f || Pwy != 0.0f;
  // An upright step of the ground where the strip begins bounds its soil
  // as the face does, and the water against it pushes the strip the same
  // way. Neither the loads nor the strips' tops reach it (the strip before
  // it ends at its foot, this one starts at its head), so without it a
  // drowned riser drove the harder the deeper the water stood.
  float riser = 0.0f;
  if (d.m_bKaoLvShui) {
    const float foot = std::max(d.Get_XsY(xs, 0), ys);
    if (s.m_fTopY1 - foot > 0.0001f) {
      const float level = StillWaterLevel(d, xs, 1, !general);
      const float below = std::max(level - foot, 0.0f);
      const float above = std::max(level - s.m_fTopY1, 0.0f);
      riser = 5.0f * (below * below - above * above);
    }
  }
  // Where the loads raise the ground to the outside level they hold only the
  // water above it: the still water below it stands on the strip all the
  // same. Taken from the loads alone, a water line a millimetre above that
  // level shed the whole depth of the water over the toe (90 kN to 0.06 kN on
  // a strip under 3 m of it) and the drawdown's factor fell by a sixteenth.
  const bool below = !held || retaken || (!general && d.LoadsRaiseGroundToOutsideLevel());
  const bool loaded = held || retaken;
  const float Oy = (loaded ? Pwy2 : 0.0f) + (below ? over : 0.0f);
  const float Ox = (loaded ? Pwx2 : 0.0f) + (below ? 5.0f * depths * (s.m_fTopY2 - s.m_fTopY1) : 0.0f) + riser;
  const float Wl = retaken ? Ws - Pwy + Pwy2 : Ws;
  const float Wt = below ? Wl + over : Wl;
  if (general) {
    const float Up = d.m_bZongYingLi ? 0.0f : U;
    // The saturated weight with the base's water already holds what the flow
    // does to the wedge; where the flow acts as a seepage force every strip
    // slides by its weight without that water, whether or not its own share
    // of the force is nought, or the flow would count twice. That buoyant
    // weight is also all the still water outside does to the wedge. Under
    // total stresses the saturated weight and the water outside hold what the
    // flow does: the force takes no part.
    const bool seeps = d.SeepageForceActs();
    // The force is the flow's on the whole base water: below the still water
    // in front the soil's water flows with the rest, the line's gradient
    // acting down to the base. Cut to the head above that level, a 4 m head
    // cost a strip a third of what the flow costs it.
    const float Js = seeps ? J : 0.0f;
    // The buoyancy taken off the soil, or its total water pressure on the
    // base, already holds what the water over the ground does to the base:
    // its weight and push taken there besides lifted a drowned wedge a second
    // time, and under total stresses lent it strength it has not. Where the
    // saturated weight drives, that water's weight drives with it and its
    // push holds it back, so the drive on a drowned wedge stays its buoyant
    // weight's; without that, its push resisted while its weight drove, and
    // the factor moved with the depth alone.
    const float Wd = Ws - Pwy, Pxd = Px - Pwx;
    r = c * L;
    float Wn = Wd - Up, Un = 0.0f;
    if (d.IsJianZhuBianPo2013()) {
      Wn = Wd;
      // Where the water in the strip stands level with the still water
      // outside, its total pressure acts on the sides as well as the base and
      // closes, with the water over the ground, on the buoyancy of the soil
      // below the level: its share normal to the base is U cos α. The base's
      // pressure alone, U / cos α, kept a head no load on the strip carries,
      // and left a drowned slope short of its buoyant twin at every depth.
      // Where the line stands off that level the water flows, yet below the
      // still water in front of the slope it is still all the same and closes
      // so: only the rest keeps the base's own. Taken whole as the base's, a
      // line a millimetre above the level cost a drowned plane a twentieth
      // of its factor at once, and a tenth of a metre little more. Without
      // still water in front, all of it is the base's.
      if (StillWaterInStrip(d, xs, xe))
        Un = Up * ca;
      else if (const float Us = Up * StillShareOfBaseWater(d, xs, ys, xe, ye); Us > 0.0f)
        Un = (std::fabs(ca) > 0.00001f ? (Up - Us) / ca : 0.0f) + Us * ca;
      else
        Un = std::fabs(ca) > 0.00001f ? Up / ca : 0.0f;
    }
    float N = Js * std::sin(ths - alpha) + Wn * ca - Eh * sa + Pxd * sa - Un;
    if (N < 0.0f) N = 0.0f;
    r += N * tf;
    if (Pxd * ca > 0.0f) r += Pxd * ca;
    else t -= Pxd * ca;
    // Each term joins the strip's sum in turn, as the hand sum adds them.
    t = t + Js * std::cos(ths - alpha) + (seeps ? Wd - Up : Wt) * sa + Eh * ca;
    if (!seeps) t -= Ox * ca;
    water = d.IsJianZhuBianPo2013() ? Un : Up;
    // The row's seepage force is the one the strip's sums took: under total
    // stresses none, whatever force the flow's gradient gives.
    eighth = Js;
  } else {
    r = c * L;
    float N = 0.0f;
    water = u;
    // The push the extra forces keep beside the water's, and the water's push
    // taken in the drive.
    float Pe = Px, Pd = 0.0f;
    if (d.m_nGongQi == 0 || (d.m_nGongQi != 1 && !d.m_bZongYingLi)) {
      const float Wp = Ws - Pwy + over - 10.0f * b * Z;
      N = std::max(Wp * ca + 10.0f * Z * L - u * L, 0.0f);
      t = Wp * sa;
      Pe = Px - Pwx;
      // The still water over the ground weighs on the strip with its soil,
      // its push left out: the row states the loads so, its weight among
      // them. Without it a drowned toe strip's row gave a sliding force of
      // -650 kN beside the 102 it has.
      if (over != 0.0f) PyRow += over;
    } else if (d.m_nGongQi == 1) {
      const float Wg = Ws - Pwy;
      if (d.IsDiFang98() || d.m_bZongYingLi) {
        N = std::max(Wg * ca, 0.0f);
        water = 0.0f;
      } else {
        const float B = d.GetTuCengXiShu(xm, ym);
        // An upright plane's cosine, a hair below nought in float, is taken
        // as a hair above it: the pore term then cannot lend it strength. The
        // extra and seismic forces still act along the plane as it stands.
        const float cp = std::fabs(ca) < 1e-7f ? 1e-7f : ca;
        N = std::max(Wg * cp - B * Wg / cp, 0.0f);
        // The row shows the pore pressure the normal took: the share of the
        // weight without the still water standing over the ground. Of the
        // whole weight, a drowned strip's column grew with the depth alone
        // (8.57, 41.57 and 113.57 kPa with the water on the ground, at 16
        // and at 40 m) beside the same resisting force at every depth.
        water = B * Wg / b;
      }
      // Without the water over the ground a drowned slope stood at its dry
      // factor whatever the depth.
      t = Wt * sa;
      Pe = Px - Pwx, Pd = Ox;
    } else {
      // The water's weight leaves the normal with the pressure it puts on
      // the base, and its push with them. Without it, where the loads do not
      // hold it, the whole column's pore pressure took the normal away and
      // the factor fell with the depth.
      // Where the water in the soil stands below the still water over it, its
      // pressure under the strip holds only its own head of that water: the
      // rest of the water's weight lies on the ground as any load does, and
      // bears on the plane by its cosine. Shed through the base's pressure
      // it bore by 1 / cos α. A head under half a millimetre is the still
      // water's own.
      const float excess = Oy - u * b;
      const bool bearing = excess > 10.0f * kStillLevel * b && L > 0.00001f;
      if (bearing)
        N = std::max((Ws - Pwy + excess) * ca, 0.0f);
      else
        N = std::max((Ws - Pwy) * ca - (u - Oy / b) * L, 0.0f);
      // The row shows the pore pressure the normal took, the soil's own; the
      // water's weight the normal shed with the rest is in the loads' column
      // where they hold it. With the whole column's, a drowned strip showed
      // 123.60 and 363.60 kPa at 16 and 40 m beside the resisting force it
      // has at 13.60. Where the water in the soil stands below the still
      // water over it, the normal gains the rest of that water's weight, and
      // the row shows the share it took, below nought (-13.25 kPa on a toe
      // strip under water 3 m deep at the toe, none in the soil).
      if (bearing)
        water = -excess * ca / L;
      else if (Oy > 0.0f)
        water = u - Oy / b;
      t = Wt * sa;
      Pe = Px - Pwx, Pd = Ox;
    }
    // Term by term again, as the hand sum adds them.
    r = r + N * tf + sa * (Pe - Eh) * tf;
    if (Pe * ca > 0.0f) r += Pe * ca;
    else t -= Pe * ca;
    t -= Pd * ca;
    t += Eh * ca;
    // The column headed "高度Z" shows the water's height the strip's terms use.
    eighth = Z;
  }
  if (r < 0.0f) r = 0.0f;
  if (m_fpOut)
    fprintf(m_fpOut, "%6.3f %6.3f %6.3f %6.3f %7.2f %7.2f %7.2f %7.2f %7.2f %7.2f %7.2f %7.2f %7.2f\n", xs, xe, c,
            fai * kDeg, W, water, Eh, eighth, PxRow, PyRow, t, r, Ev);
  *T = t, *R = r;
  return 1;
}

float CXiaHuaLiBase::GetJinDaiLi_Sum(int i, float ax, float ay, float bx, float by, float px, float py, float ex,
                                     float ey, float* t1, float* t2, int block) {
  GetJinDaiLi(i, ax, ay, bx, by, px, py, ex, ey, t1, t2);
  if (block) {
    m_fKuaiJinDaiQieXiang += *t1;
    m_fKuaiJinDaiFaXiang += *t2 * m_pData->m_JinDai[i].m_fFaXiangXiShu;
  }
  return *t1;
}

float CXiaHuaLiBase::Cal_JinDaiLi(float ax, float ay, float bx, float by, int draw, float ox, float oy, int block) {
  CSlipcalData& d = *m_pData;
  const int n = m_nJinDaiNum;
  auto X = [&](float x) { return ox + 1000.0f * x; };
  auto Y = [&](float y) { return oy + 1000.0f * y; };
  // With nothing to draw on, the bars still hold the plane: they are summed
  // as for the factor, only the book's table is the plain calculation's.
  if (draw && m_pSGT) {
    for (int j = 0; j < n; ++j) {
      m_pSGT->SetCurColor(7);
      m_pSGT->Draw_Line(X(m_fJinDaiX1[j]), Y(m_fJinDaiY1[j]), X(m_fJinDaiX2[j]), Y(m_fJinDaiY2[j]));
      float px = 0, py = 0;
      if (JH_GetInterPoint_LineSection(ax, ay, bx, by, m_fJinDaiX1[j], m_fJinDaiY1[j], m_fJinDaiX2[j],
                                       m_fJinDaiY2[j], px, py, 0.00001f) == 1) {
        m_pSGT->SetCurColor("2");
        m_pSGT->Draw_Line(X(px), Y(py), X(m_fJinDaiX2[j]), Y(m_fJinDaiY2[j]));
      }
    }
    return 0.0f;
  }
  FILE* table = !draw && d.m_nMuBiao != 2 ? m_fpOut : nullptr;
  if (table && n > 0) {
    fputs("\n 筋带号    锚固抗拔   材料抗拉   计算采用  有效锚固   滑面角    切向抗    法向抗\n", table);
    fputs("           力(kN)     力(kN)     值\t 长度(m)    度(度)   力(kN)   力(kN) \n", table);
    fputs("---------------------------------------------------------------------------\n", table);
  }
  float sum = 0.0f;
  for (int j = 0; j < n; ++j) {
    CWDMaoGan& s = d.m_JinDai[j];
    float t1 = 0, t2 = 0, length = 0, angle = 0, px = 0, py = 0;
    // A bar this plane misses holds nothing on it: its record still carries
    // the resistances of whichever plane crossed it last, not this plane's.
    float pull = 0, tensile = 0;
    if (JH_GetInterPoint_LineSection(ax, ay, bx, by, m_fJinDaiX1[j], m_fJinDaiY1[j], m_fJinDaiX2[j],
                                     m_fJinDaiY2[j], px, py, 0.00001f) == 1 &&
        std::hypot(px - ax, py - ay) > 0.00001f) {
      const float ex = m_fJinDaiX2[j], ey = m_fJinDaiY2[j];
      GetJinDaiLi_Sum(j, ax, ay, bx, by, px, py, ex, ey, &t1, &t2, block);
      sum += t1;
      m_fJinDaiFaXiang += std::tan(GetFai(px, py) / kDeg) * t2 * s.m_fFaXiangXiShu;
      length = d.ClipJinDaiLength(j, px, py, ex, ey);
      angle = GetJinDaiJiaoDu(j, ax, ay, bx, by, px, py, ex, ey);
      pull = s.m_fKangBaLi, tensile = s.m_fKangLaLiJiSuan;
    }
    if (table)
      fprintf(table, "%4d   %10.3f  %10.3f   %s %8.3f  %8.3f  %8.3f  %8.3f\n", j + 1, pull, tensile,
              pull >= tensile ? "抗拉力" : "抗拔力", length, angle, t1, t2);
  }
  return sum;
}

float CXiaHuaLiBase::Cal_K(float ax, float ay, float bx, float by) {
  CSlipcalData& d = *m_pData;
  m_arrFenJieX.clear();
  for (int i = 0; i < m_nPoXianNum; ++i) AddFenJieX(m_fPoXianX[i]);
  AddFenJieDian(ax, ay, bx, by);
  m_fJinDaiFaXiang = 0.0f;
  m_fFuJiaLi[0] = m_fFuJiaLi[1] = m_fFuJiaLi[2] = 0.0f;
  float T = 0.0f, R = 0.0f;
  for (size_t j = 0; j + 1 < m_arrFenJieX.size(); ++j) {
    const float x1 = m_arrFenJieX[j], x2 = m_arrFenJieX[j + 1];
    float xs = 0, xe = 0, t = 0, r = 0;
    if (!Get_HuaMianDuan(ax, ay, bx, by, x1, d.Get_XsY(x1, 1), x2, d.Get_XsY(x2, 0), &xs, &xe)) continue;
    if (Cal_TuTiaoLi(ax, ay, bx, by, xs, xe, &t, &r)) T += t, R += r;
  }
  m_fTuXiaHuaLi = T;
  m_fTuKangLi = R;
  m_fJinDaiQieXiang = Cal_JinDaiLi(ax, ay, bx, by, 0, 0.0f, 0.0f, 0);
  m_fZongXiaHuaLi = T;
  m_fZongKangLi = m_fJinDaiFaXiang + R + m_fJinDaiQieXiang;
  const float D = d.m_fAnQuanXiShuChuShu > 0.00001f ? d.m_fAnQuanXiShuChuShu : 0.0001f;
  if (T < 0.00001f) return kNoSliding;
  const float K = std::max(m_fZongKangLi, 0.0f) / T / D;
  if (K > kNoSliding) return kNoSliding;
  return K < 0.0f ? 0.0f : K;
}

int CXiaHuaLiBase::GetPoMianFanWei(int first, int skip, float* xmin, float* xmax, float* ymin, float* ymax) const {
  const int last = m_nPoXianNum - skip;
  if (first >= last) return 0;
  *xmin = *xmax = m_fPoXianX[first];
  *ymin = *ymax = m_fPoXianY[first];
  for (int i = first + 1; i < last; ++i) {
    *xmin = std::min(*xmin, m_fPoXianX[i]), *xmax = std::max(*xmax, m_fPoXianX[i]);
    *ymin = std::min(*ymin, m_fPoXianY[i]), *ymax = std::max(*ymax, m_fPoXianY[i]);
  }
  return 1;
}

float CXiaHuaLiBase::SearchJiaoDu(float h, float* angle) {
  const float x0 = PlaneFaceX(*m_pData, h);
  *angle = 0.0f;
  const float range = m_fJiaoDuMax - m_fJiaoDuMin;
  int n = std::max(1, static_cast<int>(range / m_fJiaoDuBuChang));
  if (static_cast<float>(n) * m_fJiaoDuBuChang < range) ++n;
  n = std::min(n, 1000);
  m_nJiaoDuNum = n;
  // One height alone counts its own angles; a height search has counted all.
  const bool alone = m_nTotal == 0;
  if (alone) m_nTried = 0, m_nTotal = n, m_fShownBest = kNoSliding;
  float best = 1e10f;
  for (int i = 0; i < n; ++i) {
    const float a = m_fJiaoDuMin + static_cast<float>(i) * m_fJiaoDuBuChang;
    float x = 0, y = 0;
    IntersectSlipLine(x0, h, a, &x, &y);
    const float K = Cal_K(x0, h, x, y);
    if (m_pData->m_nMuBiao == 2) DesignInSearch(K, x0, h, x, y);
    m_fJiaoDu[i] = a, m_fJiaoDuK[i] = K;
    if (K <= best) best = K, *angle = a;
    m_fShownBest = std::min(m_fShownBest, K);
    if (m_Progress) m_Progress(++m_nTried, m_nTotal, m_fShownBest);
  }
  if (alone) m_nTotal = 0;
  return best;
}

float CXiaHuaLiBase::SearchGaoDu(float* h, float* angle) {
  float xmin = 0, xmax = 0, ymin = 0, ymax = 0;
  GetPoMianFanWei(1, 1, &xmin, &xmax, &ymin, &ymax);
  const int n = std::min(999, static_cast<int>((ymax - ymin) / m_fGaoDuBuChang));
  m_nGaoDuNum = n;
  float best = kNoSliding, largest = 0.0f;
  *h = 0.0f, *angle = 0.0f;
  bool any = false;
  {
    const float range = m_fJiaoDuMax - m_fJiaoDuMin;
    int na = std::max(1, static_cast<int>(range / m_fJiaoDuBuChang));
    if (static_cast<float>(na) * m_fJiaoDuBuChang < range) ++na;
    m_nTried = 0, m_nTotal = static_cast<long>(n + 1) * std::min(na, 1000), m_fShownBest = kNoSliding;
  }
  // A height under the toe has a face to start from only on a channel's bank.
  auto onBank = [&](float y) {
    bool bank = false;
    if (y < -0.00001f) PlaneFaceX(*m_pData, y, &bank);
    return bank;
  };
  auto onFace = [&](float y) { return y >= -0.00001f || onBank(y); };
  // A range shorter than a step is its lower end alone; the toe where that
  // end has no face.
  const float alone = onBank(ymin) ? ymin : std::max(ymin, 0.0f);
  for (int i = 0; i <= n; ++i) {
    const float hi = n > 0 ? ymin + static_cast<float>(i) * (ymax - ymin) / static_cast<float>(n) : alone;
    float a = 0.0f, K = kNoSliding;
    if (onFace(hi)) {
      K = SearchJiaoDu(hi, &a);
    } else {
      // Without a face at that height, a "plane" would start inside the
      // ground at the toe and cut a sliver free along a vertical nobody
      // checks. It slides nothing; the heights above keep their places.
      m_nTried += m_nTotal / (n + 1);
      if (m_Progress) m_Progress(m_nTried, m_nTotal, m_fShownBest);
    }
    m_fGaoDu[i] = hi, m_fGaoDuK[i] = K;
    if (m_pSGT) tell_error1(0, "高%.3f---角%.3f K=%.3f", hi, a, K);
    if (K > kNoPlaneResult) continue;
    if (K <= best) best = K, *h = hi, *angle = a;
    if (!any || K >= largest) largest = K;
    any = true;
  }
  m_nTotal = 0;
  m_fKMin = any ? best : kNoSliding;
  m_fKMax = any ? largest : kNoSliding;
  return best;
}

void CXiaHuaLiBase::Draw_Result(float ox, float oy, float ax, float ay, float bx, float by, int strips) {
  CBase_SGT* c = m_pSGT;
  if (!c) return;
  CSlipcalData& d = *m_pData;
  m_arrFenJieX.clear();
  for (int i = 0; i < m_nPoXianNum; ++i) AddFenJieX(m_fPoXianX[i]);
  AddFenJieDian(ax, ay, bx, by);
  auto X = [&](float x) { return ox + 1000.0f * x; };
  auto Y = [&](float y) { return oy + 1000.0f * y; };
  for (size_t j = 0; j + 1 < m_arrFenJieX.size(); ++j) {
    const float x1 = m_arrFenJieX[j], x2 = m_arrFenJieX[j + 1];
    float xs = 0, xe = 0;
    if (!Get_HuaMianDuan(ax, ay, bx, by, x1, d.Get_XsY(x1, 1), x2, d.Get_XsY(x2, 0), &xs, &xe)) continue;
    const float ys = OnPlane(ax, ay, bx, by, xs), ye = OnPlane(ax, ay, bx, by, xe);
    c->Push_ENV();
    c->SetCurColor(strips ? "2" : "3");
    c->Draw_Line(X(xs), Y(ys), X(xe), Y(ye));
    if (strips) {
      c->Draw_Line(X(xs), Y(ys), X(xs), Y(d.Get_XsY(xs, 1)));
      c->Draw_Line(X(xe), Y(ye), X(xe), Y(d.Get_XsY(xe, 0)));
    }
    c->Pop_ENV();
  }
}

void CXiaHuaLiBase::Out_TiaoFenBiaoTou(FILE* fp) const {
  if (!fp) return;
  const CSlipcalData& d = *m_pData;
  if (d.m_nGuiFan == 0 || d.m_nGuiFan == 5 || d.m_nGuiFan == 8) {
    // Eight columns wide as the book reads it, each of these characters two.
    const std::string name = d.IsJianZhuBianPo2013() ? "总水压力" : "浮力";
    const std::string word = std::string(8 - std::min<size_t>(enc::Utf8ToGbk(name).size(), 8), ' ') + name;
    fprintf(fp, "  起始x   终止x    Ci    Φi    条重  %s 水平地震力   渗透力  附加力X 附加力Y 下滑力  抗滑力 竖向地震力\n",
            word.c_str());
    fputs("   (m)     (m)     (kPa) (度) (kN)    (kN)    (kN)     (kN)    (kN)    (kN)    (kN)   (kN)    (kN)\n", fp);
  } else {
    fputs("  起始x   终止x    Ci    Φi    条重   孔隙水 水平地震力    高度Z  附加力X 附加力Y 下滑力  抗滑力 竖向地震力\n", fp);
    fputs("   (m)     (m)     (kPa) (度) (kN)  压力(kPa) (kN)      (m)    (kN)    (kN)    (kN)   (kN)   (kN)\n", fp);
  }
  fputs("  ---------------------------------------------------------------------------------------\n", fp);
}


void CXiaHuaLiBase::Get_JinDaiLi_Kuai(float ax, float ay, float bx, float by, float* pt, float* pn) {
  m_fKuaiJinDaiQieXiang = m_fKuaiJinDaiFaXiang = 0.0f;
  Cal_JinDaiLi(ax, ay, bx, by, 0, 0.0f, 0.0f, 1);
  *pt = m_fKuaiJinDaiQieXiang, *pn = m_fKuaiJinDaiFaXiang;
}

int CXiaHuaLiBase::Cal_XiaHuaLi_TuTiao(float ax, float ay, float bx, float by, float xs, float xe, float K,
                                       float angleIn, float Pin, float* angle, float* P) {
  *angle = angleIn, *P = Pin;
  if (xs >= xe || xe <= ax) return 0;
  CSlipcalData& d = *m_pData;
  const float alpha = std::atan2(by - ay, bx - ax);
  const float ys = OnPlane(ax, ay, bx, by, xs), ye = OnPlane(ax, ay, bx, by, xe);
  const float L = std::hypot(xe - xs, ye - ys), xm = 0.5f * (xs + xe), ym = 0.5f * (ys + ye);
  const float c = m_bGuDingCFai ? m_fGuDingC : GetC(xm, ym);
  const float faiDeg = m_bGuDingCFai ? m_fGuDingFai : GetFai(xm, ym), fai = faiDeg / kDeg;
  CWDTuTiaoLi rec;
  GetTuTiaoHeZai(xs, ys, xe, ye, &rec);
  const float W = rec.v[0], Eh = rec.v[2], J = rec.v[3], thJ = rec.v[4], Px = rec.v[5], Py = rec.v[6];
  const float U = d.m_bZongYingLi ? 0.0f : rec.v[1];
  const float Ev = d.m_bShuXiangDiZhen ? rec.v[14] : 0.0f;
  // Outside water standing on the ground presses the base through its pore
  // pressure; only the surcharge on the strip's top adds to the normal force.
  float Qx = 0.0f, Q = 0.0f, Qs = 0.0f;
  d.GetChaoZaiLi(xs, ys, xe, ye, &Qx, &Q, &Qs);
  // Only a horizontal load pointing out of the slope is taken; one pointing in
  // is left out, on the safe side.
  const float PxOut = -Px > 0.0f ? -Px : 0.0f;
  float Pt = 0.0f, Pn = 0.0f;
  Get_JinDaiLi_Kuai(xs, ys, xe, ye, &Pt, &Pn);
  if (m_pSGT) m_pSGT->Draw_Line(xs * 1000.0f, ys * 1000.0f, xs * 1000.0f, d.Get_XsY(xs, 1) * 1000.0f);
  const float Pi = std::max(Pin, 0.0f);  // a block does not pull on the one above
  *angle = alpha;
  const int buoyant = d.IsBianPo2002OrPaiTu(), totalPressure = d.IsJianZhuBianPo2013();
  const float ca = std::cos(alpha), sa = std::sin(alpha);
  // A seepage force stands for what the flow does beside the buoyant weight:
  // where the flow acts as one, every strip drives with its weight less its
  // base water, whether or not the water line slopes over that strip. Its
  // direction stays the rules' own. Under total stresses the saturated weight
  // and the outside water hold what the flow does already, and the seepage
  // force beside them counted it twice; the book states none of it there.
  const int effective = buoyant || d.SeepageForceActs();
  // The flow's force on the whole base water, as on the plane's strips.
  const float share = StillShareOfBaseWater(d, xs, ys, xe, ye, true);
  const float Jd = d.m_bZongYingLi ? 0.0f : J;
  // The buoyant weight is what the still water outside does to the strip: the
  // water standing on its top and its push on the face are in it already, and
  // driving the strip with them again made a slope wholly under water need a
  // thrust its buoyant twin does not. Only the loads laid on the ground act
  // besides the weight.
  const bool buoyantDrive = effective && !d.m_bZongYingLi;
  // Where the strip drives by its saturated weight, still water standing on
  // its ground makes only its buoyancy all the same: its weight and its push
  // leave the strip together, and the soil under it drives by its weight less
  // its base water. With the weight driving and the push, pointing into the
  // slope, left out, a drowned slope needed a thrust growing with the depth of
  // the water alone. Under total stresses the base keeps the soil's weight: the
  // water over the ground adds no strength, and lifts only what it drives.
  // The residual's loads keep the ground's own line: the water they hold is
  // all that stands on it.
  // So does the still water inside the ground: a strip whose water line
  // stands level with the water outside holds no flow, and its soil below
  // that water drives by its weight less its base water whether or not any
  // stands on its ground. Driven by its saturated weight there, as if the
  // water flowed, the factor dropped by a third where the still level fell a
  // hair below a ground point.
  const bool still = StillWaterInStrip(d, xs, xe, true);
  const bool standing =
      !buoyantDrive && (StillWaterStandsOverGround(d, rec, xs, d.Get_XsY(xs, 1), xe, d.Get_XsY(xe, 0)) || still);
  // Where the water line stands off the level outside, the water flows, yet
  // below the still water in front of the slope it is still all the same:
  // the soil there drives by its weight less that part of its base water,
  // and only the soil between that level and the line by its saturated
  // weight. Driven whole by its saturated weight, a line a millimetre above
  // the level cost a third of the factor at once, and a tenth of a metre
  // little more.
  const float Us = buoyantDrive ? 0.0f : rec.v[1] * share;
  const float Wd = buoyantDrive ? W - U : standing ? W - rec.v[1] : W - Us;
  const bool dropOutside = buoyantDrive || standing;
  const float PyDrive = dropOutside ? Py - rec.v[12] : Py;
  const float PxOutD = dropOutside ? std::max(rec.v[11] - Px, 0.0f) : PxOut;
  // Water standing level with the still water outside closes with the
  // strip's sides on the buoyancy of its soil, as the strips of a plane take it.
  // Of flowing water, the part still below the level outside closes so too.
  auto onBase = [&](float u, float us) { return BaseWaterNormal(u, ca, still, us); };
  const float Ub = totalPressure ? onBase(U, d.m_bZongYingLi ? 0.0f : Us) : U;
  float N = totalPressure ? (Ev + W + Q) * ca - Ub : (Ev + W + Q - U) * ca;
  // Each term joins the normal force in turn, as the hand sum takes them off.
  N = N - PxOutD * sa - Pi * std::sin(alpha - angleIn);
  if (Pn > 0.0f) N += Pn;
  if (buoyant) N += Jd * std::sin(thJ - alpha);
  const int rk = d.m_nAnQuanFangFa == 1;
  const float KT = rk ? 1.0f : K;
  const float F = std::max(N * std::tan(fai), 0.0f);
  auto drive = [&](float x) { return x > 0.0f ? x * KT : x; };
  // The seepage force along the base first, then enlarged: the hand sum's order.
  const float Js = (buoyant ? std::cos(thJ - alpha) : 1.0f) * Jd;
  const float T = (Jd > 0.0f ? Js * KT : Js) + drive(Eh) +
                  drive(PxOutD * ca) + drive(Wd * sa) + drive(PyDrive * sa) + drive(Ev * sa) +
                  Pi * std::cos(alpha - angleIn);
  // Strength divided by a factor of 0 or less means nothing: such a trial
  // factor leaves the strip no residual of its own.
  const float R = !rk ? c * L + F : K > 0.00001f ? (c * L + F) / K : T;
  const float E = T - R - std::max(Pt, 0.0f);
  // The book states the water the drive took off, so that its lines give the
  // sliding force: under total stresses the base takes none, the drive still
  // the base water of a strip in still water.
  const float Ushown = !d.m_bZongYingLi ? U : standing ? rec.v[1] : Us;
  const float water = totalPressure ? onBase(Ushown, Us) : Ushown;
  // Its extra forces alike are the loads as the drive took them, without the
  // weight and push of the water standing on the ground: stated whole beside a
  // drive that left them out, the lines of a drowned toe strip gave a sliding
  // force more than twice the one printed. So is the seepage force: stated
  // under total stresses beside a drive that takes none, a strip's lines gave
  // a sliding force larger than the printed one by K times the force.
  if (m_fpOut)
    WriteStripLines(m_fpOut, {xs, xe, Pi, angleIn, c, faiDeg, W, PxOutD, PyDrive, Pt, Jd, totalPressure, water, Eh,
                              Ev, L, R + E, N, F, c * L, E, alpha});
  *P = E;
  return 1;
}

int CXiaHuaLiBase::Cal_XiaHuaLi_ZhiXian(float ax, float ay, float bx, float by, float K, float angleIn, float Pin,
                                        float* angle, float* P) {
  CSlipcalData& d = *m_pData;
  *angle = angleIn, *P = Pin;
  m_arrFenJieX.clear();
  for (int i = 0; i < m_nPoXianNum; ++i) AddFenJieX(m_fPoXianX[i]);
  AddFenJieDian(ax, ay, bx, by);
  AddFenJieX(ax), AddFenJieX(bx);
  m_fFuJiaLi[0] = m_fFuJiaLi[1] = m_fFuJiaLi[2] = 0.0f;
  for (size_t j = m_arrFenJieX.size(); j-- > 1;) {
    const float x1 = m_arrFenJieX[j - 1], x2 = m_arrFenJieX[j];
    if (x1 < ax - 0.001f || x1 > bx + 0.001f || x2 < ax - 0.001f || x2 > bx + 0.001f) continue;
    float xs = 0, xe = 0;
    if (!Get_HuaMianDuan(ax, ay, bx, by, x1, d.Get_XsY(x1, 1), x2, d.Get_XsY(x2, 0), &xs, &xe)) continue;
    Cal_XiaHuaLi_TuTiao(ax, ay, bx, by, xs, xe, K, *angle, *P, angle, P);
  }
  return 1;
}

}  // namespace slipcal
