// The thrust recursion, the pile checks, the back-analyses and the designs of a repair item.
#include "mender/repair_calc.h"

#include <algorithm>
#include <cmath>
#include <cstdarg>
#include <cstdio>

#include "drawkit3d/geometry.h"
#include "drawkit3d/messages.h"
#include "drawkit3d/numerics.h"
#include "mfc/msgbox.h"
#include "murmsh/Hpz.h"
#include "murmsh/ShuJu.h"
#include "mfc/msgbox.h"

using namespace mender;

namespace {
constexpr float kPi = 3.14159265f;

void Say(std::string* r, const char* fmt, ...) __attribute__((format(printf, 2, 3)));
// A null report makes the call do nothing, which lets the trial runs of the designs and
// back-analyses use the same calculation code silently.
void Say(std::string* r, const char* fmt, ...) {
  if (!r) return;
  char buf[1024];
  va_list ap;
  va_start(ap, fmt);
  std::vsnprintf(buf, sizeof buf, fmt, ap);
  va_end(ap);
  r->append(buf);
  r->push_back('\n');
}

// The safety factor raises just the terms that push the slide. With K = 1.2 a term of 100 becomes
// 120, while -100 stays -100, so resistance isn't enlarged.
float Driving(float term, float K) { return term > 0 ? term * K : term; }
}  // namespace

// Constructor and destructor are defined here, where the headers of CPile_ShuJu and HPZ are
// included, because destroying the objects held by m_pRecord and m_pPile needs their complete
// types.
CRepairCalc::CRepairCalc() = default;
CRepairCalc::~CRepairCalc() = default;

// Balances one block along its slip segment i. It takes the thrust and angle of the block above
// and hands back its own through E and alpha, with the berm and cut areas of the block. E may come
// out negative; the next block deals with that.
int CRepairCalc::CalcBlock(CRepairItem& item, int i, float xlo, float ylo, float xhi, float yhi, float thetaPrev,
                           float Eprev, float& alpha, float& E, std::string* report, float& Aberm, float& Acut) {
  // Slot 0 belongs to the far end of the slip line: with five segments, i = 4 writes slot 0 and i
  // = 0 writes slot 4. The incoming thrust is recorded before it is floored, so negative values
  // remain visible in the item.
  const int slot = item.m_nHuaMianNum - 1 - i;
  if (slot >= 0 && slot < kThrustPoints) item.m_fShengYuTuiLi[slot] = Eprev;
  // Blocks can push but not pull, so a negative thrust from above counts as zero.
  Eprev = std::max(Eprev, 0.0f);
  Aberm = Acut = 0;
  const float dx = xhi - xlo, dy = yhi - ylo;
  // A sliver without real width has no usable slope, so the floored thrust and the previous angle
  // pass through unchanged. This happens when the stop position lies almost at the upper end of a
  // segment.
  if (dx < 1e-5f) {
    E = Eprev, alpha = thetaPrev;
    return 1;
  }
  alpha = get_line_angle(0.0f, 0.0f, dx, dy);
  // Brings the angle into a half turn either way, so a segment sloping back reads as -10 degrees
  // in the report instead of 350. The sines and cosines are not affected.
  if (alpha > kPi) alpha -= 2 * kPi;
  CRepairItem::BlockSums b = item.IntegrateBlock(xlo, xhi);
  if (!item.m_nJingShuiYaLi) b.Hw = b.Vw = b.Wout = 0;
  float Px, Py;
  item.SumSurfaceForces(xlo, xhi, Px, Py);
  // The applied loads are kept apart before the outside water is added, because the report prints
  // the two separately.
  const float Px0 = Px, Py0 = Py;
  Px += b.Hw, Py += b.Vw;
  // Head in metres times 10 gives the pressure in kPa, which then acts over the slip length: a
  // head of 3 m on 5 m gives 150 kN.
  const float Uc = item.m_nChengYaShui ? item.m_fChengYaShuiTou * 10 * b.L : 0.0f;
  static constexpr float kKh[4] = {0, 0.1f, 0.2f, 0.4f};
  const int quake = std::clamp(item.m_nDiZhen, 0, 3);
  // The intensity code picks the coefficient. With W = 1000 kN, both other factors giving 0.25
  // together and code 2, the force is 1000 * 0.25 * 0.2 = 50 kN.
  const float Fs = b.W * item.m_fDiZhenZhongYao * item.m_fDiZhenZongHe * kKh[quake];
  if (!item.m_nDongShuiYaLi) b.D = b.U = 0;
  b.D = std::max(b.D, 0.0f);
  const CRepairSegment& seg = item.m_HuaMian[i];
  const float c = seg.m_fC, phi = seg.m_fPhi * kPi / 180, K = item.m_fAnQuanXiShu;
  // The force normal to the slip plane. The thrust from above contributes through the change of
  // angle: 100 kN arriving at 30 degrees on a plane at 20 degrees adds about 17.4 kN, because the
  // sine of the difference is negative.
  const float N = (b.W + Py) * std::cos(alpha) - Px * std::sin(alpha) - b.U - Uc - Eprev * std::sin(alpha - thetaPrev);
  // When uplift exceeds the normal load, N turns negative and friction is zero; without the floor
  // it would act as a driving force. N itself is reported as it is.
  const float Rf = std::max(0.0f, N * std::tan(phi));
  // Each term is factored by itself and not as a sum. With K = 1.2, terms of 100 and -20 give 120
  // - 20 = 100, where factoring the sum would give 96.
  const float T = Driving(b.D, K) + Driving(Fs, K) + Driving(Px * std::cos(alpha), K) +
                  Driving(b.W * std::sin(alpha), K) + Driving(Py * std::sin(alpha), K);
  // The incoming thrust is turned into the direction of this segment, the factored driving terms
  // are added, and cohesion and friction are taken off.
  E = Eprev * std::cos(alpha - thetaPrev) + T - (c * b.L + Rf);
  Aberm = b.Aberm, Acut = b.Acut;
  if (report) {
    Say(report, "        本块滑体的X坐标范围:  %.3f 到  %.3f(m)", xhi, xlo);
    Say(report, "        上块传递推力 = %.3f(kN)   推力角度   = %.3f(度)", Eprev, thetaPrev * 180 / kPi);
    Say(report, "        本块滑面粘聚力   = %.3f(kPa)  滑面摩擦角 = %.3f(度)", c, seg.m_fPhi);
    Say(report, "        本块总面积     = %.3f(m2)   浸水部分面积 = %.3f(m2)", b.A, b.Aw);
    if (b.Aberm > 0.0001f) Say(report, "        本块中反压码部分面积     = %.3f(m2)", b.Aberm);
    if (b.Acut > 0.0001f) Say(report, "        本块中刷方去除的面积     = %.3f(m2)", b.Acut);
    Say(report, "        本块总重     = %.3f(kN)   浸水部分重 = %.3f(kN)", b.W, b.Ww);
    if (b.Wout > 1e-5f) Say(report, "        坡面以上静水压力水平分力 = %.3f(kN) 竖向分力 = %.3f(kN) ", b.Hw, b.Vw);
    Say(report, "        本块总附加力   Px= %.3f(kN)   Py = %.3f(kN)", Px0, Py0);
    if (item.m_nDongShuiYaLi == 1) {
      Say(report, "        本块动水压力     = %.3f(kN)", b.D);
      Say(report, "        本块水浮托力     = %.3f(kN)", b.U);
    }
    if (quake) Say(report, "        本块地震力     = %.3f(kN)", Fs);
    if (item.m_nChengYaShui == 1) Say(report, "        本块承压水浮托力     = %.3f(kN)", Uc);
    Say(report, "        有效的滑动面长度     = %.3f(m)", b.L);
    // The driving force is rebuilt by adding the resistance back to E, so it includes the incoming
    // thrust and the safety factor.
    Say(report, "        下滑力 = %.3f(kN)", E + Rf + c * b.L);
    Say(report, "        滑床反力   R= %.3f(kN) 滑面抗滑力 = %.3f(kN) 粘聚力抗滑力 =%.3f(kN)", N, Rf, c * b.L);
    Say(report, "        --------------------------");
    Say(report, "        本块剩余下滑力 = %.3f(kN)", E);
    Say(report, "        本块下滑力角度   = %.3f(度)", alpha * 180 / kPi);
  }
  return 1;
}

// Works down from the last segment to the stop position, passing thrust and angle from block to
// block, and returns the final thrust with its sign. It writes the intermediate thrusts into item;
// callers with a const item go through a copy.
float CRepairCalc::CalcThrust(CRepairItem& item, std::string* report, float& alpha, float& Aberm, float& Acut) {
  // Ties the freezing of the lines to this scope, so they are released on every way out, including
  // an exception.
  struct Frozen {
    const CRepairItem& it;
    explicit Frozen(const CRepairItem& i) : it(i) { it.FreezeLines(true); }
    ~Frozen() { it.FreezeLines(false); }
  } frozen(item);
  const float xstop = item.GetThrustStopX();
  const int n = std::clamp(item.m_nHuaMianNum, 1, kMaxSegments);
  float theta = 0, E = 0;
  alpha = 0, Aberm = Acut = 0;
  int last = 0, count = 0;
  float xEnd[kMaxSegments + 1], yEnd[kMaxSegments + 1];
  xEnd[0] = yEnd[0] = 0;
  // Adds up the projections from an origin at 0, so segment i runs from xEnd[i] to xEnd[i + 1].
  // Lengths of 5 and 10 give ends at 0, 5 and 15.
  for (int i = 0; i < n; ++i) xEnd[i + 1] = xEnd[i] + item.m_HuaMian[i].m_fDx, yEnd[i + 1] = yEnd[i] + item.m_HuaMian[i].m_fDy;
  for (int i = n - 1; i >= 0; --i) {
    float xlo = xEnd[i], ylo = yEnd[i];
    const float xhi = xEnd[i + 1], yhi = yEnd[i + 1];
    // The lower end belongs to the segment and the upper end doesn't, so a stop exactly on a joint
    // ends with a whole segment. With ends at 0, 5 and 15 and a stop at 8, the second segment is
    // shortened to 8 to 15 and the first isn't calculated.
    const bool stop = xlo <= xstop && xstop < xhi;
    if (stop) xlo = xstop, ylo = item.GetLineY(xstop, kSlipLine, 1);
    Say(report, "    第 %d 块滑体", ++count);
    float a = 0, e = 0, ab = 0, ac = 0;
    CalcBlock(item, i, xlo, ylo, xhi, yhi, theta, E, a, e, report, ab, ac);
    theta = a, E = e, Aberm += ab, Acut += ac;
    last = i;
    if (stop) break;
  }
  // CalcBlock stored what entered each block; this adds what leaves the last one. With five
  // segments and a stop in i = 2, slots 0 to 2 are filled already and the result goes to slot 3.
  const int slot = n - last;
  if (slot >= 0 && slot < kThrustPoints) item.m_fShengYuTuiLi[slot] = E;
  alpha = theta;
  return E;
}

float CRepairCalc::Thrust(const CRepairItem& item, float& alpha, float& Aberm, float& Acut) {
  // CalcThrust writes the thrusts into the item it is given, so a const item is calculated on a
  // copy.
  CRepairItem scratch(item);
  return CalcThrust(scratch, nullptr, alpha, Aberm, Acut);
}

// ---------------------------------------------------------------- piles

int CRepairCalc::CalcPileSafety(CRepairItem& item, std::string* report) {
  Say(report, "抗滑桩安全系数计算");
  Say(report, "    计算抗滑桩所承受的滑坡推力");
  Say(report, "%s", "");
  float alpha, Aberm, Acut;
  const float E = CalcThrust(item, report, alpha, Aberm, Acut);
  m_fEh = std::max(0.0f, E * std::cos(alpha));
  const float Fr = item.GetPileResistance(0);
  // With practically no thrust the quotient would be meaningless or a division by zero, so a fixed
  // large value is stored. Otherwise a resistance of 300 against a thrust of 200 gives 1.5.
  m_fSafety = m_fEh <= 0.0001f ? 9999.0f : Fr / m_fEh;
  Say(report, "    单位米宽滑坡推力的水平分量       = %.3f(kN)", m_fEh);
  Say(report, "    单位米宽抗滑桩所能提供的抗力分量 = %.3f(kN)", Fr);
  Say(report, "    抗滑桩安全系数为                 = %.3f", m_fSafety);
  Say(report, "%s", "");
  Say(report, "%s", "");
  if (item.m_nYouZhuang) WriteQuantities(item, report, 0, 0, 0);
  if (Aberm > 0.0001f) WriteQuantities(item, report, 1, Aberm, 0);
  if (Acut > 0.0001f) WriteQuantities(item, report, 2, Acut, 0);
  return 1;
}

// The value of what selects piles (0), berm (1) or cut (any other value). Piles use kind and
// ignore area, the other two the reverse. An unknown pile kind returns 0, writes nothing and
// leaves m_nLastPiles as it was.
int CRepairCalc::WriteQuantities(const CRepairItem& item, std::string* report, int what, float area, int kind) {
  const float Lc = item.m_fZongXiangChangDu;
  if (what == 0) {
    if (kind < 0 || kind >= item.m_nZhuangZhongNum) return 0;
    const CRepairPile& p = item.m_Zhuang[kind];
    const float s = std::max(item.m_fZhuangJianJu, 0.0001f);
    const int m = static_cast<int>(std::floor(Lc / s));
    // A remainder of more than 1 mm needs one more pile. A width of 10 m at 3 m spacing gives 3
    // whole steps and 4 piles; 9 m gives exactly 3.
    const int perRow = Lc - 0.001f > s * m ? m + 1 : m;
    const int N = std::clamp(item.m_nZhuangPaiShu, 0, kMaxRows) * perRow;
    // Kept for DesignPiles, which reads it straight after its call.
    m_nLastPiles = N;
    Say(report, "    滑坍纵向宽度 = %.3fm 范围内，第%d种桩：", Lc, kind + 1);
    Say(report, "        共需要抗滑桩 %d 根", N);
    Say(report, "        抗滑桩的总造价 = %.3f 元", N * p.m_fCaiLiaoZaoJia);
    Say(report, "        抗滑桩的总工费 = %.3f 元", N * p.m_fShiGongZaoJia);
    Say(report, "        抗滑桩的总工期 = %.3f 人天", N * p.m_fGongQi);
    return 1;
  }
  // The areas belong to a cross-section, so the volume is area times the length of the slope: 5 m2
  // over 20 m is 100 m3.
  const float V = Lc * area;
  const bool berm = what == 1;
  Say(report, "    滑坍纵向宽度 = %.3fm 范围内：", Lc);
  Say(report, berm ? "        反压码的总体积 = %.3f m3" : "        刷方的总体积 = %.3f m3", V);
  Say(report, berm ? "        反压码的总工费 = %.3f 元" : "        刷方的总工费 = %.3f 元",
      V * (berm ? item.m_fFanYaZaoJia : item.m_fShuaFangZaoJia));
  Say(report, berm ? "        反压码的总工期 = %.3f 人天" : "        刷方的总工期 = %.3f 人天",
      V * (berm ? item.m_fFanYaGongQi : item.m_fShuaFangGongQi));
  return 1;
}

// Looks up inertia and width for a rail type and converts them from cm4 and mm to m4 and m. Both
// are filled in even without a match: type 40 returns 0 with the values of the last row, and
// CalcPileForces shows a message and carries on with them.
int CRepairCalc::RailSection(float type, float& I, float& width) {
  static constexpr float kType[4] = {33, 38, 43, 50}, kI[4] = {821.9f, 1204.4f, 1489.0f, 2037.0f},
                         kW[4] = {110, 114, 114, 132};
  type = std::clamp(type, 33.0f, 50.0f);
  int row = 3, ok = 0;
  for (int i = 0; i < 4; ++i)
    if (std::fabs(type - kType[i]) < 0.1f) row = i, ok = 1;
  I = kI[row] * 1e-8f;
  width = kW[row] / 1000.0f;
  return ok;
}

int CRepairCalc::CalcPileForces(CRepairItem& item, std::string* report) {
  // Results of an earlier run are dropped first, because the checks below can return before new
  // ones exist.
  m_PilePoints.clear();
  m_Trials.clear();
  m_nLastKind = 0;
  m_strError = "";
  Say(report, "桩身内力计算");
  Say(report, "    计算抗滑桩所承受的滑坡推力");
  Say(report, "%s", "");
  float alpha, Aberm, Acut;
  // The null report leaves the block-by-block listing out of this calculation's text.
  const float E = CalcThrust(item, nullptr, alpha, Aberm, Acut);
  m_fEh = std::max(0.0f, E * std::cos(alpha));
  Say(report, "    单位米宽滑坡推力的水平分量       = %.3f(kN)", m_fEh);
  const CRepairPile& p = item.m_Zhuang[0];
  const float Lf = p.m_fZongChang - p.m_fQianRu;
  // A pile with no layer to stand in has no springs to hold it.
  if (item.m_nTuCengNum < 1) {
    m_strError = "嵌入段土层数应大于0 !";
    tell_error(301, m_strError);
    return 0;
  }
  // The thrust is spread over the free length: a pile not standing out of the slip surface carries nothing.
  if (Lf <= 0.01f) {
    m_strError = "桩长应大于嵌入深度(滑面以上的桩长不能为零) !";
    tell_error(301, m_strError);
    return 0;
  }
  // The record is a member because the solver is given its address, and the summary is read back
  // from it after the solution.
  m_pRecord = std::make_unique<CPile_ShuJu>();
  CPile_ShuJu& d = *m_pRecord;
  d.m_nType = 0;
  d.m_nSurNum = 0;
  d.m_nStoreyNum = 0;
  d.m_FangPo.m_nNum = 0;
  d.m_fWaterOut = d.m_fWaterIn = -10000.0f;
  d.m_fDepth = Lf;
  d.m_fQRCD = p.m_fQianRu;
  d.m_fZDBG = 0;
  d.m_nMethod = std::clamp(item.m_nJiSuanFangFa, 0, 2);
  const int layers = std::min(item.m_nTuCengNum, kMaxLayers);
  d.m_nSoilNum = layers;
  for (int i = 0; i < layers; ++i) {
    CSoil_Layer& L = d.m_Soil[i];
    L.m_nType = 0;
    // The item's layers start at the slip surface but the record's start at the pile top, so the
    // first is lengthened by the free length. The last is made 1000 m thick so that the pile can't
    // run out of soil. With Lf = 7 and layers of 3 and 4 m, the record gets 10 and 1000.
    L.m_fThick = item.m_fTuCengHou[i] + (i == 0 ? Lf : 0.0f);
    if (i == layers - 1) L.m_fThick = 1000.0f;
    // The loads are handed over as given, so the springs take no weight of the
    // soil: every layer goes over at one unit weight.
    L.m_fGama = 18.0f;
    L.m_fM = item.m_fTuCengM[i], L.m_fCValue = item.m_fTuCengC[i], L.m_fK = item.m_fTuCengK[i];
    L.m_nMethod = d.m_nMethod;
  }
  d.JIANJU = item.m_fZhuangJianJu;
  d.m_nGrade = 10 + 5 * std::clamp(p.m_nHunNingTu, 0, 10);
  d.m_nBottom = std::clamp(item.m_nZhuangDi, 0, 2);
  d.m_nMaoNum = 0;
  if (item.m_fMaoSuoGangDu > 1e-5f) d.m_bCapBeam = 1, d.m_fCapStiff = item.m_fMaoSuoGangDu;
  float width = 0;
  if (p.m_nCaiLiao == 1) {
    float I = 0;
    if (!RailSection(p.m_fChiCun1, I, width))
      AfxMessageBox("钢轨型号输入错误(本软件接受的型号为 33, 38, 43, 50)");
    // The square just carries the rail's width; stiffness comes from the tabulated inertia handed
    // over in the next line.
    d.m_bRect = 1, d.m_fRectB = d.m_fRectH = width;
    d.m_bGivenI = 1, d.m_fGivenI = I;
    d.m_bGivenE = 1, d.m_fGivenE = 2.06e8f;
  } else {
    if (p.m_nJieMian == 0) {
      d.m_bRect = 0, width = p.m_fChiCun1 / 100;
    } else if (p.m_nJieMian == 1) {
      d.m_bRect = 1, d.m_fRectB = width = p.m_fChiCun1 / 100, d.m_fRectH = p.m_fChiCun2 / 100;
    } else {
      // Here the second size is the width and the first the inertia, so the inertia is given
      // explicitly: 50000 cm4 becomes 0.0005 m4.
      d.m_bRect = 1, d.m_fRectB = d.m_fRectH = width = p.m_fChiCun2 / 100;
      d.m_bGivenI = 1, d.m_fGivenI = p.m_fChiCun1 * 1e-8f;
    }
    // Timber and steel get their modulus in kPa. Concrete has none set here and is described by
    // its grade alone.
    if (p.m_nCaiLiao == 2) d.m_bGivenE = 1, d.m_fGivenE = 1.0e7f;
    if (p.m_nCaiLiao == 3) d.m_bGivenE = 1, d.m_fGivenE = 2.06e8f;
  }
  d.ZHIJING = width;
  m_pPile = std::make_unique<HPZ>();
  HPZ& h = *m_pPile;
  if (!h.SetData(&d)) {
    m_strError = "桩的弹性支点法计算数据有误，无法计算。";
    return 0;
  }
  // The mean load over the free length. The shapes below rearrange it but keep the total, so the
  // adjustment factor is the one thing that changes the sum.
  const float q = m_fEh / Lf;
  float qTop = q, qBottom = q;
  if (item.m_nTuiLiFenBu == 1) {
    Say(report, "    假定荷载三角形分布:");
    // A triangle from zero to twice the mean has the same area as the rectangle.
    qTop = 0, qBottom = 2 * q;
  } else if (item.m_nTuiLiFenBu == 2) {
    Say(report, "    假定荷载梯形分布");
    const float r = item.m_fTiXingBi;
    // The ratio is top over bottom. With a mean of 60 and r = 0.5 the bottom is 120 / 1.5 = 80 and
    // the top 40, which average 60 again. The lower bound prevents a division by zero at r = -1.
    qBottom = 2 * q / std::max(r + 1, 0.00001f), qTop = r * qBottom;
  } else {
    Say(report, "    假定荷载矩形分布:");
  }
  m_fLoadTop = qTop * item.m_fTuiLiTiaoZheng, m_fLoadBottom = qBottom * item.m_fTuiLiTiaoZheng;
  // The support library loads the driven side in the negative direction.
  h.press_num = 2;
  // Each depth has a value just above and just below it, so the load starts abruptly at the pile
  // top and drops back to zero at the slip surface.
  h.press_depth[0] = 0, h.press_above[0] = 0, h.press_below[0] = -m_fLoadTop;
  h.press_depth[1] = Lf, h.press_above[1] = -m_fLoadBottom, h.press_below[1] = 0;
  h.normal_k = item.m_fA, h.reverse_k = item.m_fA1;
  h.upper_factor = 0.5f;
  if (!h.calculate_DTQ() || h.node_num <= 0) {
    m_strError = "桩的弹性支点法计算失败，无法得到桩身内力。";
    return 0;
  }
  for (int i = 0; i < h.node_num; ++i) {
    const HPZ_NODE& nd = h.node[i];
    PilePoint pt;
    pt.depth = nd.depth;
    // Signs are turned back because the load went in as negative. The moment is the mean of the
    // two sides of the node.
    pt.M = -(nd.m_above[0] + nd.m_below[0]) / 2;
    // Shear can jump at a node, so the side with the larger magnitude is kept: -120 above and 80
    // below gives 120.
    pt.V = std::fabs(nd.q_above[0]) >= std::fabs(nd.q_below[0]) ? -nd.q_above[0] : -nd.q_below[0];
    pt.disp = -nd.disp[0];
    // Above the slip surface the pile stands free of the soil.
    pt.react = nd.depth <= Lf - 0.01f ? 0.0f : -nd.react[0];
    m_PilePoints.push_back(pt);
  }
  // The summary is the library's own, in its signs: the inner side is its
  // largest negative moment (as a magnitude), the outer side its largest
  // positive one, and the top displacement is positive toward the slide mass.
  using S = CLiMian_ZQSNTShuJu;
  auto first = [&](int what) { return d.m_fStage[what][0][0] + 0.0f; };  // a top at -0 reads 0
  // Read from the record and not from the points, so these figures can differ slightly from the
  // largest values in the table.
  m_fMaxMIn = first(S::kMNeg), m_fMaxMInDepth = first(S::kMNegDepth);
  m_fMaxMOut = first(S::kMPos), m_fMaxMOutDepth = first(S::kMPosDepth);
  m_fMaxV = first(S::kQ), m_fMaxVDepth = first(S::kQDepth);
  m_fTopDisp = first(S::kDispTop);
  WritePileForces(item, report);
  return 1;
}

int CRepairCalc::WritePileForces(const CRepairItem& item, std::string* report) const {
  static constexpr const char* kMethod[3] = {"m 法", "C 法", "K 法"};
  Say(report, "    计算方法: %s", kMethod[std::clamp(item.m_nJiSuanFangFa, 0, 2)]);
  Say(report, "    内侧最大弯矩 = %.3f(kN-m) 距离桩顶 %.3f(m)", m_fMaxMIn, m_fMaxMInDepth);
  Say(report, "    外侧最大弯矩 = %.3f(kN-m) 距离桩顶 %.3f(m)", m_fMaxMOut, m_fMaxMOutDepth);
  Say(report, "    最 大  剪 力 = %.3f(kN)   距离桩顶 %.3f(m)", m_fMaxV, m_fMaxVDepth);
  Say(report, "    桩 顶  位 移 = %.0f(mm)   ", m_fTopDisp);
  // Stiffness in MN/m times displacement in mm gives kN directly: 5 MN/m at 4 mm is 20 kN. The
  // threshold is the one that decides whether the spring was put into the calculation.
  if (item.m_fMaoSuoGangDu > 1e-5f) Say(report, "    锚索水平拉力 = %.3f(kN)   ", item.m_fMaoSuoGangDu * m_fTopDisp);
  Say(report, "      点号    距顶距离    弯矩        剪力        位移     土反力");
  Say(report, "                (m)      (kN-m)      (kN)        (mm)     (kPa)");
  for (size_t i = 0; i < m_PilePoints.size(); ++i) {
    const PilePoint& p = m_PilePoints[i];
    Say(report, "     %4d %10.3f %10.3f %10.3f %10.0f %10.3f", int(i + 1), p.depth, p.M, p.V, p.disp, p.react);
  }
  return 1;
}

// ---------------------------------------------------------------- back-analysis

namespace {
// Searches one strength value, used for the whole slip line, at which the thrust vanishes. The
// halving relies on the thrust falling as the strength rises. The answer goes to m_fFound, and the
// return value is 1 even when the limit isn't enough.
int BackCalc(CRepairCalc& calc, const CRepairItem& item, std::string* report, bool phi, float (*thrust)(CRepairCalc&, const CRepairItem&, bool, float)) {
  Say(report, phi ? "已知C反算φ" : "已知φ反算C");
  float lo = 0, hi = phi ? item.m_fMaxPhi : item.m_fMaxC;
  const char* ok = phi ? "      摩擦角 = %.3f (度)时，滑坡推力\t= %.3f 满足要求"
                       : "      粘聚力 = %.3f (kN/m2)时，滑坡推力\t= %.3f 满足要求";
  calc.m_nRounds = 0;
  float E = thrust(calc, item, phi, lo);
  // If the slope holds with the value at zero, there is nothing to search for and zero is the
  // answer.
  if (E < 0) {
    calc.m_fFound = 0;
    Say(report, ok, 0.0, double(E));
    return 1;
  }
  E = thrust(calc, item, phi, hi);
  // If even the largest allowed value leaves a thrust, that value is stored and the text says that
  // it doesn't suffice.
  if (E > 0) {
    calc.m_fFound = hi;
    Say(report,
        phi ? "     摩擦角 = %.3f (度)时，滑坡推力\t= %.3f 仍然不满足要求"
            : "      粘聚力 = %.3f (kN/m2)时，滑坡推力\t= %.3f 仍然不满足要求",
        double(hi), double(E));
    return 1;
  }
  float mid = lo;
  // A positive thrust means too little strength, so the lower end moves up: with a limit of 40 the
  // trials run 20, then 30 or 10. The round limit ends the loop if rounding keeps the thrust above
  // the tolerance.
  for (int round = 0; round < 100; ++round) {
    mid = (lo + hi) / 2;
    E = thrust(calc, item, phi, mid);
    calc.m_nRounds = round + 1;
    if (std::fabs(E) < 0.001f) break;
    if (E > 0) lo = mid;
    else hi = mid;
  }
  calc.m_fFound = mid;
  Say(report, ok, double(mid), double(E));
  return 1;
}

// Sets the value on a copy, so the trials leave the item alone. The thrust keeps its sign, which
// the halving needs to choose a side.
float TrialThrust(CRepairCalc& calc, const CRepairItem& item, bool phi, float v) {
  CRepairItem trial(item);
  if (phi) trial.SetAllPhi(v);
  else trial.SetAllC(v);
  float a, ab, ac;
  return calc.CalcThrust(trial, nullptr, a, ab, ac);
}
}  // namespace

int CRepairCalc::BackCalcPhi(const CRepairItem& item, std::string* report) {
  return BackCalc(*this, item, report, true, TrialThrust);
}

int CRepairCalc::BackCalcC(const CRepairItem& item, std::string* report) {
  return BackCalc(*this, item, report, false, TrialThrust);
}

// ---------------------------------------------------------------- designs

int CRepairCalc::DesignPiles(const CRepairItem& item, std::string* report) {
  m_PileDesigns.clear();
  Say(report, "自动设计抗滑桩");
  Say(report, "    计算抗滑桩所承受的滑坡推力");
  Say(report, "%s", "");
  float alpha, ab, ac;
  // The thrust is found once for all pile kinds, since they differ just in the resistance they
  // offer.
  const float E = Thrust(item, alpha, ab, ac);
  m_fEh = std::max(0.0f, E * std::cos(alpha));
  Say(report, "    单位米宽滑坡推力的水平分量       = %.3f(kN)", m_fEh);
  const float Eh = m_fEh < 1e-5f ? 0.0001f : m_fEh;
  for (int k = 0; k < std::clamp(item.m_nZhuangZhongNum, 0, kMaxPileKinds); ++k) {
    // The kind's head carries its own line breaks: one blank line before it, none after.
    Say(report, "\n    采用第 %d 种桩时", k + 1);
    const float smin = std::max(item.m_fMinJianJu, 0.001f);
    const float Q = item.m_Zhuang[k].m_fChengZaiLi;
    PileDesign design;
    float sum = 0;
    for (int r = 1; r <= kMaxRows; ++r) {
      // Rows add up by their coefficients. With Q = 300 and coefficients 1 and 0.8, the sums are
      // 300 and 540; at 2 m spacing that is 150 and 270 kN/m, so a thrust of 200 needs two rows,
      // at most 540 / 200 = 2.7 m apart.
      sum += Q * item.m_fFaHuiXiShu[r - 1];
      if (sum / smin <= m_fEh) continue;
      const float exact = sum / Eh;
      // Rounded down to 50 mm so the rows still carry the thrust, but never
      // closer than the smallest spacing the engineer allows.
      float mm = exact * 1000;
      Engineering_mode(mm, 50.0f);
      float s = mm / 1000;
      // Rounding may land above the exact spacing, for example 2.75 for 2.73; one step back gives
      // 2.70.
      if (s > exact) s -= 0.05f;
      // Raising the spacing to the minimum doesn't lose the thrust, because this row count has
      // already passed the test at smin.
      s = std::max(s, smin);
      // The found layout goes into a copy, from which the resistance and the quantities are then
      // computed.
      CRepairItem trial(item);
      trial.m_nYouZhuang = 1;
      trial.m_fZhuangJianJu = s;
      trial.m_nZhuangPaiShu = r;
      design.rows = r, design.spacing = s, design.resistance = trial.GetPileResistance(k);
      Say(report, "    布置 %d 排，桩间距 %.3f(m)，则可提供的抗滑力为:  %.3f(kN)", r, s, design.resistance);
      WriteQuantities(trial, report, 0, 0, k);
      design.piles = m_nLastPiles;
      break;
    }
    // Zero rows marks a kind for which no row count was enough. It is still stored, so the
    // position in m_PileDesigns equals the kind's index.
    if (design.rows == 0)
      Say(report, "    布置 20 排，桩间距取最小值 %.3f(m)，仍然不能达到要求 !", item.m_fMinJianJu);
    m_PileDesigns.push_back(design);
  }
  return 1;
}

// Tries evenly spaced values of one unknown, the cut level, berm position or berm height, and
// keeps the passing trial with the least earthwork. If none passes, m_nChosen stays -1 and the
// result is still 1.
int CRepairCalc::DesignMeasure(const CRepairItem& item, std::string* report, bool cut) {
  m_Trials.clear();
  m_nChosen = -1;
  m_PilePoints.clear();
  m_nLastKind = cut ? 2 : 1;
  Say(report, cut ? "自动设计上部刷方减载" : "自动设计反压码");
  const float Qmax = item.GetPileResistance(0);
  if (item.m_nYouZhuang) Say(report, "    桩所能承受的最大的滑坡推力为 %.3f kN", Qmax);
  const bool toe = !cut && item.m_nFanYaSheJi == 1;
  m_bToe = toe;
  if (toe && item.m_nYouZhuang) {
    m_strError = "有桩情况下自动设计反压码的定位坐标X0无意义 !";
    AfxMessageBox(m_strError, MB_OK | MB_ICONWARNING);
    return 0;
  }
  const CRepairRange& range = cut ? item.m_ShuaFangY : toe ? item.m_FanYaX0 : item.m_FanYaH;
  const float step = std::max(range.m_fStep, 0.001f);
  // The added one includes both ends: from 2 to 5 in steps of 0.5 gives 6 steps and 7 trials. The
  // clamp keeps the number between 2 and 2000.
  const int count = std::clamp(static_cast<int>(std::floor((range.m_fMax - range.m_fMin) / step)), 1, 1999) + 1;
  for (int i = 0; i < count; ++i) {
    // Computed from the index and not by repeated adding, so rounding errors don't build up over
    // many steps.
    const float v = range.m_fMin + i * step;
    CRepairItem trial(item);
    if (cut) trial.m_nYouShuaFang = 1, trial.m_fShuaFangY0 = v;
    else if (toe) trial.m_nYouFanYa = 1, trial.m_fFanYaX0 = v;
    else trial.m_nYouFanYa = 1, trial.m_fFanYaH = v;
    float alpha, ab, ac;
    const float E = CalcThrust(trial, nullptr, alpha, ab, ac);
    Trial t{v, E * std::cos(alpha), cut ? ac : ab};
    m_Trials.push_back(t);
    // The remaining horizontal thrust must be below what the piles can take. On equal areas the
    // earlier trial stays. One trial is stored per pass, so i is also its index in m_Trials.
    if (t.h < Qmax && (m_nChosen < 0 || t.area < m_Trials[m_nChosen].area)) m_nChosen = i;
  }
  if (m_nChosen < 0) {
    Say(report, "      计算所有情况后，均不能满足要求");
    return 1;
  }
  const Trial& best = m_Trials[m_nChosen];
  Say(report,
      cut ? "      刷方定位高度     = %.3f(m)时，满足要求且土方量最少"
          : toe ? "      反压码定位距离 = %.3f(m)时，满足要求且土方量最少"
                : "      反压码高度     = %.3f(m)时，满足要求且土方量最少",
      best.v);
  // The unchanged item will do here, because the berm and cut quantities need just its length and
  // unit costs; the area comes from the chosen trial.
  WriteQuantities(item, report, cut ? 2 : 1, best.area, 0);
  return 1;
}

int CRepairCalc::DesignBerm(const CRepairItem& item, std::string* report) { return DesignMeasure(item, report, false); }

int CRepairCalc::DesignCut(const CRepairItem& item, std::string* report) { return DesignMeasure(item, report, true); }
