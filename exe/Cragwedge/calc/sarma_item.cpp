/*
 * Computes the stability of a rock slope cut into units, balancing the energy lost on bases and
 * sides against the work of weights, loads and seismic forces. Input arrives through LoadData or
 * TakeInput, and Report then picks a safety factor, a critical acceleration or a K-Kc curve by
 * m_nTarget. The solvers repeatedly evaluate EnergyBalance or EnergyKc, which chain the units from
 * first to last through a velocity ratio. A side between units i and i+1 is stored in unit i, so
 * left-side values come from index i-1. Intermediate steps go to the process file, results and
 * interface forces to the book.
 */
#include "sarma_item.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <cmath>
#include <string>
#include <vector>

#include "drawkit3d/base_sgt.h"
#include "drawkit3d/globals.h"
#include "drawkit3d/messages.h"
#include "drawkit3d/exactprint.h"
#include "drawkit3d/textfile.h"
#include "drawkit3d/varscript.h"
#include "mfc/encoding.h"

namespace {
// Size of the line buffers. NextLine receives a bare pointer and passes this length on, so a
// caller's buffer must be at least this long.
constexpr int kLine = 290;
constexpr const char kSectionComment[] = "//";
bool NextLine(FILE* fp, char* buf) { return fgets_skip_comment(buf, kLine, fp, kSectionComment) != nullptr; }

// Angles are summed in degrees and converted once.
double Rad(double deg) { return deg * 3.1415927 / 180.0; }
// Keeps divisors away from zero. Values inside the band become +1e-6 whatever their sign: -1e-7
// gives 1e-6, while -0.5 passes unchanged.
double CosDen(double v) { return std::fabs(v) < 1e-6 ? 1e-6 : v; }
// Index of the last Newton trial. Trials count from 0, so at most 61 are made.
constexpr int kNewtonLast = 60;

// The process file is a result entry of its own: a run that cannot write it
// fails rather than leave that entry to an earlier run. Without a work folder
// no file is asked for.
bool OpenProcessFile(const CRockComplexItem* item, FILE*& fp) {
  // Cleared first because a true return can still leave it null. The writers and CloseFile accept
  // a null file, so callers need not tell the two cases apart.
  fp = nullptr;
  if (!item || G_strWorkPath.IsEmpty() || item->GetRtfFileName(2).IsEmpty()) return true;
  const CString path = G_strWorkPath + item->GetRtfFileName(2);
  fp = open_file_no_comment(path, "wt");
  if (fp) return true;
  tell_error1(301, "错误：文件%s写入失败！", path.GetString());
  // The failure travels by the return value; the global code is cleared once the message has been
  // given.
  JS_ERROR_CODE = 0;
  return false;
}
// Lowers the shared count of open files by hand, since fclose knows nothing of it, and nulls the
// caller's pointer so that a second call does nothing.
void CloseFile(FILE*& fp) {
  if (!fp) return;
  std::fclose(fp);
  --JS_OpenFileNum;
  fp = nullptr;
}
}  // namespace

// Slope of the base in degrees, negative when v and b differ in sign. The flat test comes first,
// so a base with neither run nor rise gives 0 rather than 90. With b = 15 and v = 2 the result is
// about 7.59.
float CSarmaUnit::BaseAngle() const {
  if (std::fabs(v) < 1e-6f) return 0.0f;
  if (std::fabs(b) < 1e-6f) return 90.0f;
  return float(std::atan(v / b) * 180.0 / 3.1415927);
}

CRockSarmaItem::CRockSarmaItem() {
  m_strTitle = "Sarma改进法岩质边坡分析";
  m_strKindTag = "sarma";
  const float ex[5][13] = {{60.0f, 4.0f, 5.0f, 15.0f, 2.0f, 12.0f, 36.0f, 2.13f, 1.9f, 0.79f, 20.0f, 1.05f, 12.0f},
                           {24.0f, 5.2f, 8.1f, 10.0f, 7.0f, 28.5f, 17.3f, 2.08f, 1.9f, 1.43f, 20.4f, 1.357f, 12.0f},
                           {27.0f, 6.2f, 3.1f, 10.0f, 7.0f, 28.5f, 17.3f, 2.08f, 1.9f, 1.25f, 20.4f, 1.357f, 12.0f},
                           {42.1f, 11.5f, 9.5f, 10.0f, 7.0f, 28.5f, 17.3f, 2.08f, 1.9f, 0.42f, 20.4f, 1.357f, 12.0f},
                           {15.6f, 9.7f, 1.8f, 10.0f, 7.0f, 28.5f, 17.3f, 2.08f, 1.9f, 1.07f, 20.4f, 1.357f, 12.0f}};
  // Each row of the example holds W, H, V, then b, v, c, phi, u for the base, then delta, cs,
  // phis, us, d for the side towards the next unit. With five units the side values of the fifth
  // row bound nothing.
  for (int i = 0; i < 5; ++i) {
    m_Loads[i].W = ex[i][0], m_Loads[i].H = ex[i][1], m_Loads[i].V = ex[i][2];
    CSarmaUnit& u = m_Units[i];
    u.b = ex[i][3], u.v = ex[i][4], u.c = ex[i][5], u.phi = ex[i][6], u.u = ex[i][7];
    u.delta = ex[i][8], u.cs = ex[i][9], u.phis = ex[i][10], u.us = ex[i][11], u.d = ex[i][12];
  }
}

// Old entries are cleared first so that renaming does not pile them up. The first two results
// share one RTF name and the last two share one DXF name; the curve drawing is kept outside the
// result list.
int CRockSarmaItem::SetFileName(CString name) {
  m_strBaseName = name;
  ClearResults();
  AddResult("计算简图", name + "_MZ_JT.DXF", name + "_MZ_JT.RTF");
  AddResult("计算结果", name + "_MZ_JG.DXF", name + "_MZ_JT.RTF");
  AddResult("中间结果", name + "_MZ_JG.DXF", name + "_MZ_ZJ.RTF");
  m_strCurveDxf = name + "_KZ_PP_ZT.DXF";
  return 1;
}

// ------------------------------------------------------------------ section file

int CRockSarmaItem::SaveData(char* path) {
  FILE* fp = open_file(path, "wt");
  if (!fp) return 0;
  // LoadData finds values by their position, so the order of sections and of the fields in a line
  // must change in both methods together.
  std::fprintf(fp, "//质点地震惯性力参数//\n");
  fprintf_exact(fp, "%f,%f,%f,%d,%d,%d\n", m_fSeisImportance, m_fSeisAccel, m_fSeisFactor, m_nReserved, m_bVertSeismic,
                m_bSeismic);
  std::fprintf(fp, "//方法,目标,坡高,安全系数最小值,安全系数最大值,步长,安全系数,坡线线段//\n");
  fprintf_exact(fp, "%d,%d,%d,%f,%f,%f,%f,%f,%d\n", m_nMethod, m_nTarget, m_nSolver, m_fSlopeHeight, m_fFrom, m_fTo,
                m_fStep, m_fGivenFs, m_nSegCount);
  std::fprintf(fp, "//地下水作用,裂隙水,地下水深//\n");
  fprintf_exact(fp, "%d,%d,%f\n", m_bWater, m_nWaterPosition, m_fGroundWaterDepth);
  std::fprintf(fp, "//条块个数//\n");
  std::fprintf(fp, "%d\n", m_nUnitCount);
  std::fprintf(fp, "//条块外荷载参数//\n");
  for (int i = 0; i < m_nUnitCount; ++i) fprintf_exact(fp, "%f,%f,%f\n", m_Loads[i].W, m_Loads[i].H, m_Loads[i].V);
  std::fprintf(fp, "//条块底面参数//\n");
  for (int i = 0; i < m_nUnitCount; ++i) {
    const CSarmaUnit& u = m_Units[i];
    fprintf_exact(fp, "%f,%f,%f,%f,%f\n", u.b, u.v, u.c, u.phi, u.u);
  }
  std::fprintf(fp, "//条块侧面参数//\n");
  // Sides lie between units, so there is one record fewer than there are units; a single unit
  // writes none.
  for (int i = 0; i + 1 < m_nUnitCount; ++i) {
    const CSarmaUnit& u = m_Units[i];
    fprintf_exact(fp, "%f,%f,%f,%f,%f\n", u.delta, u.d, u.cs, u.phis, u.us);
  }
  SetFileName_(path);
  CJsBaseData::SaveData(fp);
  // Buffered text may reach the disk only at fclose, so its result decides whether the save
  // succeeded.
  const bool ok = std::fclose(fp) == 0;
  --JS_OpenFileNum;
  return ok ? 1 : 0;
}

int CRockSarmaItem::LoadData(char* path) {
  FILE* fp = open_file(path, "rt");
  if (!fp) return 0;
  // Reading goes into a copy, which replaces this object only after the whole file has been
  // accepted. A broken file therefore leaves the present data as it was, and fields absent from a
  // shorter record keep their present values.
  CRockSarmaItem r(*this);
  char buf[kLine];
  bool ok = NextLine(fp, buf) && vsscanf(buf, "%f,%f,%f,%d,%d,%d", &r.m_fSeisImportance, &r.m_fSeisAccel,
                                         &r.m_fSeisFactor, &r.m_nReserved, &r.m_bVertSeismic, &r.m_bSeismic) >= 6;
  int got = 0;
  ok = ok && NextLine(fp, buf);
  if (ok) {
    // Seven values are enough here. A line that ends after the step leaves the given factor and
    // the segment count as they were and sets the water position to 1, which the next section may
    // still overwrite.
    got = vsscanf(buf, "%d,%d,%d,%f,%f,%f,%f,%f,%d", &r.m_nMethod, &r.m_nTarget, &r.m_nSolver, &r.m_fSlopeHeight,
                  &r.m_fFrom, &r.m_fTo, &r.m_fStep, &r.m_fGivenFs, &r.m_nSegCount);
    ok = got >= 7;
    if (got == 7) r.m_nWaterPosition = 1;
  }
  // Only the water switch is required; the position and depth may be absent.
  ok = ok && NextLine(fp, buf) && vsscanf(buf, "%d,%d,%f", &r.m_bWater, &r.m_nWaterPosition, &r.m_fGroundWaterDepth) >= 1;
  int n = 0;
  ok = ok && NextLine(fp, buf) && vsscanf(buf, "%d", &n) == 1;
  // Keeps the stored count within the arrays, while n goes on counting the records in the file.
  r.m_nUnitCount = std::clamp(n, 1, kMaxSarmaUnits);
  // Records beyond the count this object holds are read and dropped, so the
  // sections after them stay in step; a count below one reads one unit.
  n = std::max(n, r.m_nUnitCount);
  for (int i = 0; ok && i < n; ++i) {
    // Starts from the stored record so that a partly filled line changes only the values it has.
    // Past the array's end a temporary takes the values and is dropped.
    CSarmaUnitLoad l = i < kMaxSarmaUnits ? r.m_Loads[i] : CSarmaUnitLoad();
    const int k = NextLine(fp, buf) ? vsscanf(buf, "%f,%f,%f", &l.W, &l.H, &l.V) : 0;
    ok = k >= 2;
    // A record without its last value gets 1 for it, not the value held before. The base and side
    // sections treat their fifth value the same way.
    if (k == 2) l.V = 1.0f;
    if (i < kMaxSarmaUnits) r.m_Loads[i] = l;
  }
  for (int i = 0; ok && i < n; ++i) {
    CSarmaUnit u = i < kMaxSarmaUnits ? r.m_Units[i] : CSarmaUnit();
    const int k = NextLine(fp, buf) ? vsscanf(buf, "%f,%f,%f,%f,%f", &u.b, &u.v, &u.c, &u.phi, &u.u) : 0;
    ok = k >= 4;
    if (k == 4) u.u = 1.0f;
    if (i < kMaxSarmaUnits) r.m_Units[i] = u;
  }
  // Starts from the unit just read, so writing it back keeps the base values of the previous loop.
  // It runs n - 1 times, matching what SaveData writes.
  for (int i = 0; ok && i + 1 < n; ++i) {
    CSarmaUnit u = i < kMaxSarmaUnits ? r.m_Units[i] : CSarmaUnit();
    const int k = NextLine(fp, buf) ? vsscanf(buf, "%f,%f,%f,%f,%f", &u.delta, &u.d, &u.cs, &u.phis, &u.us) : 0;
    ok = k >= 4;
    if (k == 4) u.us = 1.0f;
    if (i < kMaxSarmaUnits) r.m_Units[i] = u;
  }
  // The base class reads on from the present file position, so this must follow the last section
  // above.
  ok = ok && r.CJsBaseData::LoadData(fp);
  std::fclose(fp);
  --JS_OpenFileNum;
  if (!ok) {
    tell_error(201, "Sarma改进法截面数据文件不完整或已损坏，数据未读入 !");
    return 0;
  }
  // The name is set on the copy before the assignment, so data and name change together.
  r.SetFileName_(path);
  *this = r;
  return 1;
}

// ------------------------------------------------------------------ input

int CRockSarmaItem::TakeInput() {
  // Copies the input of the complex item, which must already be attached. The unit count is
  // checked before anything is stored, so a refused case leaves this item's earlier values in
  // place.
  CRockComplexItem& c = *m_pComplex;
  const int n = c.m_nUnitCount;
  if (n > kMaxSarmaUnits) {
    tell_error1(301, "错误：Sarma改进法最多计算%d个结构单元，本算例有%d个！", kMaxSarmaUnits, n);
    JS_ERROR_CODE = 0;
    return -1;
  }
  m_nTarget = c.m_nTarget;
  m_nSolver = c.m_nIterScheme;
  m_fFrom = c.m_fFsFrom, m_fTo = c.m_fFsTo, m_fStep = c.m_fFsStep, m_fGivenFs = c.m_fGivenFs;
  m_nUnitCount = n;
  m_bSeismic = c.m_bSeismic;
  m_fSeisAccel = c.m_fSeisAccel, m_fSeisFactor = c.m_fSeisFactor, m_fSeisImportance = c.m_fSeisImportance;
  m_bVertSeismic = c.m_bVertSeismic, m_fVertSeisCoef = c.m_fVertSeisCoef;
  for (int i = 0; i < n; ++i) {
    const CRockUnit& r = c.m_Units[i];
    m_Loads[i].V = r.fV, m_Loads[i].H = r.fH;
    CSarmaUnit& u = m_Units[i];
    u.b = r.fDx, u.v = r.fDy, u.c = r.fC, u.phi = r.fPhi;
    // The water force is spread over the base length because the energy formulas work with a
    // pressure. A force of 60 on a base with fDx = 3 and fDy = 4 gives L = 5 and u = 12. The floor
    // on L keeps the division defined for a base of no length.
    float L = GetVectorLength(r.fDx, r.fDy);
    if (std::fabs(L) < 1e-5f) L = 1e-5f;
    u.u = c.GetBaseWaterForce(i) / L;
    m_Loads[i].W = c.GetUnitWeight(i);
  }
  // The complex item is asked for plane j + 1, the left side of the next unit, and the answer is
  // stored in unit j. Strengths and delta come from record j itself. The last unit gets no side
  // values here.
  for (int j = 0; j + 1 < n; ++j) {
    const CRockUnit& r = c.m_Units[j];
    CSarmaUnit& u = m_Units[j];
    u.cs = r.fCi, u.phis = r.fPhii, u.delta = r.fDelta;
    u.d = c.GetInnerPlaneLength(j + 1);
    const float d = std::fabs(u.d) < 1e-5f ? 1e-5f : u.d;
    // Side water is turned into a pressure like the base water; WriteInterfaceForces multiplies it
    // by d again.
    u.us = c.GetSideWaterForce(j + 1) / d;
  }
  return 0;
}

// ------------------------------------------------------------------ energy terms

bool CRockSarmaItem::HorizontalSeismicActive() const {
  // For a safety factor the seismic switch decides. For targets 1 and 2 the horizontal force is
  // part of the question, so it counts whatever the switch says.
  if (m_nTarget == 0) return m_bSeismic != 0;
  return m_nTarget == 1 || m_nTarget == 2;
}

// Needs its own switch for targets 0, 1 and 2; target 0 needs the general seismic switch as well.
bool CRockSarmaItem::VerticalSeismicActive() const {
  if (m_nTarget == 0) return m_bSeismic && m_bVertSeismic;
  return (m_nTarget == 1 || m_nTarget == 2) && m_bVertSeismic;
}

// Friction angle in degrees after dividing its tangent, not the angle, by K. At phi = 36 and K = 2
// the tangent 0.7265 becomes 0.3633, an angle of about 19.96. K = 1 gives phi back, and the floor
// on K avoids a division by zero.
float CRockSarmaItem::Mobilised(float phi, float K) const {
  K = std::max(K, 1e-6f);
  return float(std::atan(std::tan(Rad(phi)) / K) * 180.0 / 3.1415927);
}

// Base length times the reduced cohesion's share less that of the water pressure, for a unit
// velocity of the block. The caller applies lambda. For the first example unit at K = 1, the
// length 15.13 times (12 cos 36 - 2.13 sin 36) gives about 128.
float CRockSarmaItem::BaseDissipation(int i, float K) const {
  K = std::max(K, 1e-6f);
  const CSarmaUnit& u = m_Units[i];
  const double pm = Mobilised(u.phi, K), al = u.BaseAngle();
  return float(u.b / CosDen(std::cos(Rad(al))) * ((u.c / K) * std::cos(Rad(pm)) - u.u * std::sin(Rad(pm))));
}

// Loss on the side between units i and i + 1, so i + 1 must be a valid unit. The first sine
// measures the sliding of the two against each other: equal base angles and equal mobilised
// friction make it zero. The result is per unit velocity of the right-hand unit, whose lambda the
// callers therefore apply.
float CRockSarmaItem::SideDissipation(int i, float K) const {
  K = std::max(K, 1e-6f);
  const CSarmaUnit& s = m_Units[i];
  const CSarmaUnit& nx = m_Units[i + 1];
  const double pm = Mobilised(s.phi, K), pm1 = Mobilised(nx.phi, K), pms = Mobilised(s.phis, K);
  const double a = s.BaseAngle(), a1 = nx.BaseAngle();
  return float(s.d * std::sin(Rad(a1 - a - pm1 + pm)) * ((s.cs / K) * std::cos(Rad(pms)) - s.us * std::sin(Rad(pms))) /
               CosDen(std::cos(Rad(s.delta + a - pm - pms))));
}

float CRockSarmaItem::VerticalWork(int i, float K) const {
  const CSarmaUnit& u = m_Units[i];
  const double a = u.BaseAngle(), pm = Mobilised(u.phi, K);
  double Qv = VerticalSeismicActive() ? m_fVertSeisCoef * m_Loads[i].W : 0.0;
  // On a flat or falling base the vertical seismic force changes direction: with a coefficient of
  // 0.1 and W = 60 it is +6 on a rising base and -6 on a flat one. GetSarmaCoefficients and
  // WriteInterfaceForces apply the same turn, so a change here belongs there too.
  if (a < 1e-5 && a > -90) Qv = -Qv;
  return float(std::sin(Rad(a - pm)) * (m_Loads[i].W + Qv + m_Loads[i].V));
}

float CRockSarmaItem::HorizontalWork(int i, float K) const {
  const CSarmaUnit& u = m_Units[i];
  const double a = u.BaseAngle(), pm = Mobilised(u.phi, K);
  // The seismic part is Kh times the weight, added to the outside load H. EnergyKc leaves this
  // term out of its sums because there the coefficient is the unknown.
  const double Qh = HorizontalSeismicActive() ? Kh() * m_Loads[i].W : 0.0;
  return float(std::cos(Rad(a - pm)) * (Qh + m_Loads[i].H));
}

// Velocity of unit i + 1 divided by that of unit i, so i must not be the last unit. Equal base
// angles and equal mobilised friction give 1. The callers multiply these ratios from unit to unit
// to get lambda.
float CRockSarmaItem::VelocityRatio(int i, float K) const {
  const CSarmaUnit& s = m_Units[i];
  const CSarmaUnit& nx = m_Units[i + 1];
  const double pm = Mobilised(s.phi, K), pm1 = Mobilised(nx.phi, K), pms = Mobilised(s.phis, K);
  return float(std::cos(Rad(s.BaseAngle() + s.delta - pm - pms)) /
               CosDen(std::cos(Rad(nx.BaseAngle() + s.delta - pm1 - pms))));
}

void CRockSarmaItem::WriteEnergyRow(int i, float K, double l, double A, double B, double C, double D, double H,
                                    double W, FILE* fp) const {
  // Target 0 prints the single horizontal term D; target 1 prints its two parts H and W. The terms
  // arrive unscaled and are multiplied by lambda here. The heading comes with unit 0, so each pass
  // over the units begins a new table.
  if (!fp || (m_nTarget != 0 && m_nTarget != 1)) return;
  if (m_nTarget == 0) {
    if (i == 0) {
      std::fprintf(fp, "\n单元编号   K        λi      Ai                   Bi                 Ci               Di\n");
      std::fprintf(fp, "   %3d     %8.3f    %8.3f   %8.3f    %8.3f     %8.3f    %8.3f\n", i + 1, K, l, l * A, l * B,
                   l * C, l * D);
    } else {
      std::fprintf(fp, "   %3d     %8.3f    %8.3f   %8.3f     %8.3f     %8.3f   %8.3f\n", i + 1, K, l, l * A, l * B,
                   l * C, l * D);
    }
    return;
  }
  if (i == 0)
    std::fprintf(fp, "\n单元编号    K       λi           Ai             Bi               Ci              Di1            Di2\n");
  std::fprintf(fp, "    %3d      %8.3f   %8.3f   %8.3f     %8.3f     %8.3f      %8.3f      %8.3f\n", i + 1, K, l, l * A,
               l * B, l * C, l * H, l * W);
}

namespace {
// The formula sheets of the energy terms, units numbered from 1; "_{...}" is
// written lowered and smaller.
const std::vector<const char*>& FormulaSheet(int target) {
  // These lines restate the energy methods of this class and must change along with them.
  static const std::vector<const char*> common = {
      "λ_{1} = 1，  λ_{i+1} = λ_{i}·cos(α_{i}+δ_{i}-φ_{mi}-φ_{smi}) / cos(α_{i+1}+δ_{i}-φ_{m,i+1}-φ_{smi})",
      "A_{i} = b_{i}/cosα_{i}·(c_{i}/K·cosφ_{mi} - u_{i}·sinφ_{mi})",
      "B_{i} = d_{i}·sin(α_{i+1}-α_{i}-φ_{m,i+1}+φ_{mi})·(c_{si}/K·cosφ_{smi} - u_{si}·sinφ_{smi}) / cos(δ_{i}+α_{i}-φ_{mi}-φ_{smi})",
      "C_{i} = sin(α_{i}-φ_{mi})·(W_{i}+Q_{vi}+V_{i})"};
  static const std::vector<const char*> tails[] = {
      {"D_{i} = cos(α_{i}-φ_{mi})·(Q_{hi}+H_{i})", "φ_{mi} = arctan(tanφ_{i}/K)，  φ_{smi} = arctan(tanφ_{si}/K)"},
      {"D_{i1} = cos(α_{i}-φ_{mi})·H_{i}，  D_{i2} = cos(α_{i}-φ_{mi})·W_{i}",
       "φ_{mi} = arctan(tanφ_{i}/K)，  φ_{smi} = arctan(tanφ_{si}/K)"}};
  static std::vector<const char*> sheets[2];
  const int t = target == 1 ? 1 : 0;
  // Each sheet is put together on first use and kept, so the reference handed out stays valid
  // between calls.
  if (sheets[t].empty()) {
    sheets[t] = common;
    sheets[t].insert(sheets[t].end(), tails[t].begin(), tails[t].end());
  }
  return sheets[t];
}

}  // namespace

// The sheet, one formula a line; "_{...}" is written lowered and smaller.
bool DrawEnergyFormulaPicture(CBase_SGT& d, int number) {
  // An unknown number is refused before the drawing is touched.
  if (number != kEnergyPictureSafety && number != kEnergyPictureKc) return false;
  const std::vector<const char*>& lines = FormulaSheet(number == kEnergyPictureKc ? 1 : 0);
  d.New_MemDxf();
  d.Add_STyle("HZ", "txt", "hztxt", 0, 0.75f);
  d.Write_Tables();
  d.SetCurStyle("HZ");
  d.SetCurColor("7");
  const float H = 10.0f, sub = 0.6f * H;
  float widest = 0;
  for (size_t n = 0; n < lines.size(); ++n) {
    const float y = -1.8f * H * float(n);
    float x = 0;
    bool lowered = false;
    std::string piece;
    // Draws the gathered piece and moves x past it. It has to run before lowered changes, because
    // height and drop are taken from that flag at the time of drawing.
    auto flush = [&] {
      if (piece.empty()) return;
      const float h = lowered ? sub : H;
      d.Draw_Text(x, lowered ? y - 0.35f * H : y, h, 0, piece.c_str());
      // Letters of the text font run about 0.6 of their height (with the 0.75 width), others about 0.9.
      for (size_t i = 0; i < piece.size();) {
        const unsigned char c = static_cast<unsigned char>(piece[i]);
        // The lead byte gives the length of a UTF-8 character, so one of several bytes advances x
        // once. With H = 10, λ moves x by 9 and a lowered 1 by 3.6, to 12.6.
        const size_t bytes = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
        x += (bytes == 1 ? 0.6f : 0.9f) * h;
        i += bytes;
      }
      piece.clear();
    };
    for (const char* c = lines[n]; *c; ++c) {
      // The opening mark is two characters, hence the extra step. A closing brace outside lowered
      // text is drawn as an ordinary character.
      if (!lowered && c[0] == '_' && c[1] == '{') {
        flush();
        lowered = true;
        ++c;
      } else if (lowered && *c == '}') {
        flush();
        lowered = false;
      } else {
        piece += *c;
      }
    }
    // Text after the last mark has nothing else to draw it.
    flush();
    widest = std::max(widest, x);
  }
  // White room around the sheet keeps the picture's proportions to its lines'.
  d.Draw_Point(-H, H * 1.5f);
  // The two points stretch the drawing's extent beyond the text. For a sheet of six lines the
  // lower one lies at -18 * 5 - 10 = -100.
  d.Draw_Point(widest + H, -1.8f * H * float(lines.size() - 1) - H);
  return true;
}

// Replaces each InsertBmp block in the report text with a reference to a drawing made on the spot,
// and adds the path of each written file to drawn. The text is taken by value, so the caller's
// string stays as it is.
std::string ExpandEnergyFormulaPictures(std::string text, const std::string& folder, const std::string& base,
                                        std::vector<std::string>& drawn) {
  const std::string head = std::string(kVarnothScriptBegin) + "InsertBmp=";
  for (size_t at = text.find(head); at != std::string::npos; at = text.find(head, at)) {
    const size_t end = text.find(kVarnothScriptEnd, at);
    // A block without its end mark stops the search, and the rest of the text is left as it
    // stands.
    if (end == std::string::npos) break;
    const int number = std::atoi(text.c_str() + at + head.size());
    const std::string name = base + "_KZ_PP_F" + std::to_string(number) + ".DXF";
    // Stays in the text if the number is unknown or the file cannot be written.
    std::string picture = "Failed in insert the bitmap!";
    CBase_SGT sheet;
    if (DrawEnergyFormulaPicture(sheet, number) && sheet.Write_MemDxf_To_File((folder + name).c_str())) {
      drawn.push_back(folder + name);
      // The text gets the bare file name in GBK, while drawn gets the name with its folder.
      picture = std::string(kVarnothScriptBegin) + "InsertDxf=" + enc::Utf8ToGbk(name) + kVarnothScriptEnd;
    }
    // The picture takes the block's place and the line break written in front of it.
    const size_t from = at > 0 && text[at - 1] == '\n' ? at - 1 : at;
    text.replace(from, end + std::strlen(kVarnothScriptEnd) - from, picture);
    // Searching goes on after the inserted text, as positions have shifted with its length.
    at = from + picture.size();
  }
  return text;
}

void CRockSarmaItem::WriteEnergyNotes(FILE* fp) const {
  if (!fp) return;
  std::fprintf(fp, "注:\n");
  char block[32];
  // Uses the same InsertBmp= key that ExpandEnergyFormulaPictures searches for. The number chooses
  // the sheet whose horizontal terms match the columns of WriteEnergyRow.
  std::snprintf(block, sizeof block, "InsertBmp=%d", m_nTarget == 1 ? kEnergyPictureKc : kEnergyPictureSafety);
  VarnothScript(fp, block);
  std::fprintf(fp, "   1. K    ---  安全系数；\n");
  std::fprintf(fp, "   2. λi       ----   第i条块塑性位移速率；\n");
  std::fprintf(fp, "   3. Ai   ---  第i条块底面内能耗散；\n");
  std::fprintf(fp, "   4. Bi   ---  第i条块左侧面内能耗散；\n");
  std::fprintf(fp, "   5. Ci   ---  第i条块竖向外力功；\n");
  if (m_nTarget == 1) {
    std::fprintf(fp, "   6. Di1  ---  第i条块除水平地震力外其他水平外力功；\n");
    std::fprintf(fp, "   7. Di2  ---  第i条块水平地震力做功提取Kc后的公因式。\n");
  } else {
    std::fprintf(fp, "   6. Di   ---  第i条块水平外力功。\n");
  }
}

// Sums lambda * (A + B - C - D) over the units; the safety factor is the K at which the sum is
// zero. With rows set it also lists each unit, so the solver passes 0 while searching.
double CRockSarmaItem::EnergyBalance(float K, int rows, FILE* fp) const {
  K = std::max(K, 1e-6f);
  double F = 0, lambda = 1;
  for (int i = 0; i < m_nUnitCount; ++i) {
    // Lambda must be advanced before the unit's terms use it. Unit 0 keeps 1 and has no left side,
    // so its B is zero.
    if (i > 0) lambda *= VelocityRatio(i - 1, K);
    const double A = BaseDissipation(i, K), C = VerticalWork(i, K), D = HorizontalWork(i, K);
    const double B = i > 0 ? SideDissipation(i - 1, K) : 0.0;
    F += lambda * (A - C - D) + lambda * B;
    if (rows) WriteEnergyRow(i, K, lambda, A, B, C, D, 0, 0, fp);
  }
  return F;
}

// Solves the same balance for the horizontal seismic coefficient. The horizontal work is split
// into H, from outside loads, and W, the factor of Kc, so Kc = sum(A + B - C - H) / sum(W), each
// term weighted by lambda. No iteration is needed for a given K.
double CRockSarmaItem::EnergyKc(float K, int rows, FILE* fp) const {
  K = std::max(K, 1e-6f);
  double num = 0, den = 0, lambda = 1;
  for (int i = 0; i < m_nUnitCount; ++i) {
    if (i > 0) lambda *= VelocityRatio(i - 1, K);
    const CSarmaUnit& u = m_Units[i];
    const double cw = std::cos(Rad(u.BaseAngle() - Mobilised(u.phi, K)));
    const double A = BaseDissipation(i, K), C = VerticalWork(i, K), B = i > 0 ? SideDissipation(i - 1, K) : 0.0;
    const double H = cw * m_Loads[i].H, W = cw * m_Loads[i].W;
    num += lambda * (A + B - C - H);
    den += lambda * W;
    if (rows) WriteEnergyRow(i, K, lambda, A, B, C, HorizontalWork(i, K), H, W, fp);
  }
  // Keeps the quotient defined when the weighted weights cancel out or there are no units.
  if (std::fabs(den) < 1e-6) den = 1e-6;
  if (rows && fp) WriteEnergyNotes(fp);
  return num / den;
}

// Finds a zero of F by Newton steps from K = 1 and returns -1 if none is met. F takes a trial
// factor, a flag for listing rows and the file; notes closes the listing. Both come from the
// caller, so the search does not depend on the kind of balance.
float SolveBalanceByNewton(const std::function<double(float, int, FILE*)>& F,
                           const std::function<void(FILE*)>& notes, FILE* fp) {
  float K = 1.0f, dK = 0.001f;
  std::vector<float> trials;
  int r = 0;
  bool converged = false;
  for (;; ++r) {
    trials.push_back(K);
    // Slope by central difference, costing two evaluations besides the one for the step itself.
    double g = (F(K + dK, 0, nullptr) - F(K - dK, 0, nullptr)) / (2 * dK);
    // A flat balance gives no step: a small slope of its sign (or upwards) keeps the iteration going.
    if (g >= 0 && g < 1e-5) g = 0.001;
    else if (g < 0 && g > -1e-5) g = -0.001;
    const float next = float(K - F(K, 0, nullptr) / g);
    // On success K stays at the trial just evaluated rather than moving to next, so the factor
    // returned belongs to the last trial listed.
    if (std::fabs(next - K) < 1e-4f) {
      converged = true;
      break;
    }
    K = next;
    if (r == kNewtonLast) break;
    // After every tenth step a fresh start replaces the Newton value, so a search caught in a
    // cycle or running away gets another chance.
    if (r == 10) K = 1.5f;
    else if (r == 20) K = 0.5f;
    else if (r == 30) K = 2.0f;
    else if (r == 40) K = 2.5f;
    else if (r == 50) K = 3.0f;
    // The difference step follows the size of K: K = 2 gives 0.002. Below 1e-4 it is set to 1e-5,
    // so K = 0.05 also uses 1e-5.
    dK = std::fabs(K) / 1000.0f;
    if (dK < 1e-4f) dK = 1e-5f;
  }
  // An iteration that ends without meeting its tolerance has found no factor.
  if (!converged) return -1.0f;
  // A factor this small, or negative, is reported as zero, which CalcSafetyFactor rejects.
  if (K < 1e-5f) K = 0;
  // A run that reaches the last iteration lists nothing, even when that iteration met the tolerance.
  if (fp && r < kNewtonLast) {
    int first = 0;
    if (r >= 10) {
      // Lists the trials since the latest fresh start. With r = 23 the start set after trial 20 is
      // trial 21, so trials 21 to 23 are printed and numbered 1 to 3.
      first = r - (r % 10) + 1;
      std::fprintf(fp, "\n[ 计算结果 ]\n");
    } else {
      std::fprintf(fp, "\n[ 计算结果 ]\n\n");
    }
    for (int s = first; s <= r; ++s) {
      // The trials are evaluated again just to print their rows; the search itself wrote nothing.
      F(trials[size_t(s)], 1, fp);
      std::fprintf(fp, "\n");
      std::fprintf(fp, "*************************第%d次迭代****************************\n",
                   r >= 10 ? s - r + (r % 10) : s + 1);
    }
    notes(fp);
  }
  return K;
}

float CRockSarmaItem::SolveByNewton(FILE* fp) const {
  return SolveBalanceByNewton([this](float K, int rows, FILE* f) { return EnergyBalance(K, rows, f); },
                              [this](FILE* f) { WriteEnergyNotes(f); }, fp);
}

float CRockSarmaItem::SolveByBisection(FILE* fp) const {
  // The factor sought is the K whose critical coefficient equals the acting one, or zero without
  // seismic load.
  const double kt = m_bSeismic ? Kh() : 0.0;
  float lo = m_fFrom, hi = m_fTo, mid = (lo + hi) / 2;
  double flo = EnergyKc(lo, 0, nullptr), fhi = EnergyKc(hi, 0, nullptr), fmid = 0;
  if (fp) {
    std::fprintf(fp, "\n[ 计算过程 ]\n");
    std::fprintf(fp, "k = %10.5f   kc = %10.5f\n", lo, flo);
    std::fprintf(fp, "k = %10.5f   kc = %10.5f\n", hi, fhi);
  }
  // Recorded now because the loop overwrites both end values.
  const bool bracketed = (fhi - kt) * (flo - kt) * 10000 < 0;
  bool evaluated = false;
  while (!(std::fabs(lo - hi) < 0.001f || (fhi - kt) * (flo - kt) * 10000 >= 0)) {
    mid = (lo + hi) / 2;
    fmid = EnergyKc(mid, 0, nullptr);
    evaluated = true;
    if (fp) std::fprintf(fp, "k = %10.5f   kc = %10.5f\n", mid, fmid);
    // The half whose ends still lie on both sides of the target is kept. From 1 to 2 the middle is
    // 1.5; if its sign differs from that at 1, the next range is 1 to 1.5.
    if ((fmid - kt) * (flo - kt) * 10000 < 0) hi = mid, fhi = fmid;
    else lo = mid, flo = fmid;
    if (!(std::fabs((fmid - kt) * 10000) > 0.0001)) break;
  }
  // Only a range whose ends lie on both sides of the target holds a root.
  if (bracketed && (std::fabs(lo - hi) <= 0.001f || (evaluated && std::fabs(fmid - kt) <= 1e-6))) return mid;
  tell_error(301, "错误：在给定安全系数搜索范围内，不能达到Kc接近于零！请改变搜索范围。");
  JS_ERROR_CODE = 0;
  return -1.0f;
}

// ------------------------------------------------------------------ report

int CRockSarmaItem::WriteUnitParameters(FILE* fp) const {
  if (!fp) return -1;
  std::fprintf(fp, "[ 中间计算结果 ]\n");
  std::fprintf(fp, "\n[ 各结构体的中间参数 ]\n\n");
  std::fprintf(fp, "单元编号     α        L        Ui      δ       d       Pwi      Wi     hw\n");
  for (int i = 0; i < m_nUnitCount; ++i) {
    const CSarmaUnit& u = m_Units[i];
    const float L = u.BaseLength();
    // The row shows the unit's left side, which the previous unit holds; the first unit shows
    // zeros.
    const float delta = i > 0 ? m_Units[i - 1].delta : 0.0f, d = i > 0 ? m_Units[i - 1].d : 0.0f;
    const float Pw = m_pComplex ? m_pComplex->GetSideWaterForce(i) : 0.0f;
    const float hw = m_pComplex ? m_pComplex->GetWaterHead(i) : 0.0f;
    // The base pressure is multiplied by the length again to print a force.
    std::fprintf(fp, "%3d %8.3f %8.3f %8.3f %8.3f %8.3f %8.3f %10.3f %8.3f\n", i + 1, u.BaseAngle(), L, u.u * L, delta,
                 d, Pw, m_Loads[i].W, hw);
  }
  std::fprintf(fp, "注:\n");
  WriteUnitParameterNotes(fp);
  std::fprintf(fp, "。\n");
  return 0;
}

// Cohesion along the base less the friction lost to water pressure, divided by K. The first
// example unit at K = 1 gives 181.6 - 23.4 = 158.2. An index outside the units gives 0.
double CRockSarmaItem::GetBaseCohesionTerm(int i, float K) const {
  if (i < 0 || i >= m_nUnitCount) return 0.0;
  const CSarmaUnit& u = m_Units[i];
  const double L = u.BaseLength();
  return (u.c * L - std::tan(Rad(u.phi)) * u.u * L) / CosDen(K);
}

CRockSarmaItem::SideCohesion CRockSarmaItem::GetSideCohesionTerms(int i, float K) const {
  SideCohesion s;
  const int n = m_nUnitCount;
  if (i < 0 || i >= n) return s;
  if (i >= 1) {
    // The left side is held by the previous unit, the right one by the unit itself. At the ends of
    // the slope the absent side keeps the struct's initial value.
    const CSarmaUnit& l = m_Units[i - 1];
    s.left = (l.cs * l.d - std::tan(Rad(l.phis)) * l.us * l.d) / CosDen(K);
  }
  if (i <= n - 2) {
    const CSarmaUnit& r = m_Units[i];
    s.right = (r.cs * r.d - std::tan(Rad(r.phis)) * r.us * r.d) / CosDen(K);
  }
  return s;
}

CRockSarmaItem::SarmaCoefficients CRockSarmaItem::GetSarmaCoefficients(int i, float K) const {
  SarmaCoefficients c;
  const int n = m_nUnitCount;
  if (i < 0 || i >= n) return c;
  const CSarmaUnit& u = m_Units[i];
  // The coefficients let the side force pass from unit to unit as E[i+1] = a - Kc * p + E[i] * e,
  // which WriteInterfaceForces evaluates.
  const double al = u.BaseAngle(), pm = Mobilised(u.phi, K);
  // The last unit has no right side, the first no left one.
  const double pR = i < n - 1 ? Mobilised(u.phis, K) : 0.0, dR = i < n - 1 ? u.delta : 0.0;
  const double pL = i > 0 ? Mobilised(m_Units[i - 1].phis, K) : 0.0, dL = i > 0 ? m_Units[i - 1].delta : 0.0;
  double Qv = m_bVertSeismic ? m_fVertSeisCoef * m_Loads[i].W : 0.0;
  if (al < 1e-5 && al > -90) Qv = -Qv;
  const SideCohesion S = GetSideCohesionTerms(i, K);
  const double Cb = GetBaseCohesionTerm(i, K);
  // Common factor of the other three, so it is computed first.
  c.q = std::cos(Rad(pR)) / CosDen(std::cos(Rad(pm - al + pR - dR)));
  c.a = c.q * (std::sin(Rad(pm - al - dR)) * S.right + std::cos(Rad(pm)) * Cb +
               std::sin(Rad(pm - al)) * (m_Loads[i].W + Qv + m_Loads[i].V) - std::cos(Rad(pm - al)) * m_Loads[i].H -
               std::sin(Rad(pm - al - dL)) * S.left);
  c.p = c.q * std::cos(Rad(pm - al)) * m_Loads[i].W;
  c.e = c.q * std::cos(Rad(pm - al + pL - dL)) / CosDen(std::cos(Rad(pL)));
  return c;
}

// Recovers the forces on sides and bases for a factor already found or given. Kc is worked out
// from the same K, since the side forces close only with a matching pair.
void CRockSarmaItem::WriteInterfaceForces(float K, FILE* fp) const {
  K = std::max(K, 1e-6f);
  const int n = m_nUnitCount;
  std::vector<SarmaCoefficients> c(n);
  // One entry more than units for E and X: the outer faces stay at zero, so the base loop can read
  // i + 1 for the last unit.
  std::vector<double> E(n + 1, 0.0), X(n + 1, 0.0), PW(n + 1, 0.0), N(n), T(n);
  for (int i = 0; i < n; ++i) c[i] = GetSarmaCoefficients(i, K);
  const double Kc = EnergyKc(K, 0, nullptr);
  // Must run upwards, as each side force builds on the one before; E[0] = 0 makes the first simply
  // a - Kc * p of unit 0.
  for (int i = 1; i < n; ++i) {
    const CSarmaUnit& s = m_Units[i - 1];
    E[i] = c[i - 1].a - Kc * c[i - 1].p + E[i - 1] * c[i - 1].e;
    PW[i] = s.us * s.d;
    // Friction acts on the side force less its water part; cohesion acts over the whole side
    // length.
    X[i] = (s.cs / K) * s.d + (E[i] - PW[i]) * std::tan(Rad(s.phis)) / K;
  }
  // Runs after the side forces are complete, because each base needs those on its left and right.
  // N follows from vertical equilibrium, and T from N less the water force U.
  for (int i = 0; i < n; ++i) {
    const CSarmaUnit& u = m_Units[i];
    const double al = Rad(u.BaseAngle()), tanPhi = std::tan(Rad(u.phi)), L = u.BaseLength(), U = u.u * L;
    const double dR = Rad(i < n - 1 ? u.delta : 0.0), dL = Rad(i > 0 ? m_Units[i - 1].delta : 0.0);
    double Qv = m_bVertSeismic ? m_fVertSeisCoef * m_Loads[i].W : 0.0;
    if (u.BaseAngle() < 1e-5 && u.BaseAngle() > -90) Qv = -Qv;
    const double Fv = m_Loads[i].W + Qv + m_Loads[i].V + X[i + 1] * std::cos(dR) - X[i] * std::cos(dL) -
                      E[i + 1] * std::sin(dR) + E[i] * std::sin(dL) + (U * tanPhi / K - u.c * L / K) * std::sin(al);
    N[i] = Fv / CosDen(std::cos(al) + std::sin(al) * tanPhi / K);
    T[i] = u.c * L / K + (N[i] - U) * tanPhi / K;
  }
  if (fp) WriteSarmaForceTable(N.data(), T.data(), E.data(), X.data(), fp);
}

namespace {
// A negative force is shown in red: the theory does not hold for it.
void WriteForce(FILE* fp, double v, bool red, const char* format) {
  char text[64];
  std::snprintf(text, sizeof text, format, v);
  if (red) VarnothScript_Text(fp, text, 255, 1.0f);
  else std::fputs(text, fp);
}
}  // namespace

void CRockSarmaItem::WriteSarmaForceTable(const double* N, const double* T, const double* E, const double* X,
                                          FILE* fp) const {
  if (!fp) return;
  const int n = m_nUnitCount;
  std::fprintf(fp, "\n编号\t\tNi\t\tNi'\t\tUi\t\tTi\t\tEi\t\tEi'\t\tPwi\t\tXi\n");
  for (int i = 0; i < n; ++i) {
    // Water forces are rebuilt from pressure and length, so that the effective forces N - U and E
    // - PW can be checked for a negative sign separately from the totals.
    const double U = m_Units[i].u * m_Units[i].BaseLength();
    const double PW = i > 0 ? m_Units[i - 1].us * m_Units[i - 1].d : 0.0;
    std::fprintf(fp, "%3d \t", i + 1);
    WriteForce(fp, N[i], N[i] < 0, " %8.1f \t");
    WriteForce(fp, N[i] - U, N[i] - U < 0, " %8.1f \t");
    WriteForce(fp, U, false, " %8.1f \t");
    WriteForce(fp, T[i], false, " %8.1f \t");
    WriteForce(fp, E[i], E[i] < 0, E[i] < 0 ? " %8.1f \t" : "% 8.1f \t");
    WriteForce(fp, E[i] - PW, E[i] - PW < 0, " %8.1f \t");
    WriteForce(fp, PW, false, " %8.1f \t");
    std::fprintf(fp, " %8.1f\n", X[i]);
  }
  if (n < 1) return;
  std::fprintf(fp, "注:\n");
  std::fprintf(fp, "   1. Ni  ---  单元i中结构面上的正压力，    单位kN；\n");
  std::fprintf(fp, "   2. Ni' ---  单元i中结构面上的有效正压力，单位kN；\n");
  std::fprintf(fp, "   3. Ui  ---  单元i中结构面上的裂隙水压力，单位kN；\n");
  std::fprintf(fp, "   4. Ti  ---  单元i中结构面上的剪切力，    单位kN；\n");
  std::fprintf(fp, "   5. Ei  ---  单元i左侧面正压力，          单位kN；\n");
  std::fprintf(fp, "   6. Ei' ---  单元i左侧面有效正压力，      单位kN；\n");
  std::fprintf(fp, "   7. Pwi ---  单元i左侧面上的裂隙水压力，  单位kN；\n");
  std::fprintf(fp, "   8. Xi  ---  单元i左侧面剪切力，          单位kN。\n");
  std::fprintf(fp, "\t（注意：当Ni、Ni'、Ei、Ei'中任意一项出现负值，字体为红色时，此时计算理论不合适！）\n");
}

int CRockSarmaItem::CalcSafetyFactor(FILE* book) {
  FILE* pf = nullptr;
  if (!OpenProcessFile(m_pComplex, pf)) return -1;
  WriteUnitParameters(pf);
  const float K = m_nSolver == 1 ? SolveByNewton(pf) : SolveByBisection(pf);
  // Closed before the factor is judged, so the error return leaves no file open.
  CloseFile(pf);
  if (K > 999.0f || K < 1e-6f) {
    // The bisection has already given its own message, so only the Newton search speaks here. Its
    // -1 for no result fails the lower bound.
    if (m_nSolver == 1) tell_error(301, "迭代失败：无法得到(0 , 1000)范围内的安全系数");
    JS_ERROR_CODE = 0;
    return -1;
  }
  std::fprintf(book, "安全系数 K = %.3f\n\n", K);
  WriteInterfaceForces(K, book);
  return 0;
}

int CRockSarmaItem::CalcCriticalAcceleration(FILE* book) {
  FILE* pf = nullptr;
  if (!OpenProcessFile(m_pComplex, pf)) return -1;
  WriteUnitParameters(pf);
  // The factor is given, so a single evaluation suffices; the rows and their notes go to the
  // process file.
  const double Kc = EnergyKc(m_fGivenFs, 1, pf);
  CloseFile(pf);
  std::fprintf(book, "\n临界加速度系数 Kc = %.3f\n\n", Kc);
  WriteInterfaceForces(m_fGivenFs, book);
  return 0;
}

int CRockSarmaItem::CalcKKcCurve() {
  FILE* pf = nullptr;
  if (!OpenProcessFile(m_pComplex, pf)) return -1;
  WriteUnitParameters(pf);
  if (pf) std::fprintf(pf, "\n[ 计算过程 ]\n\n");
  // The corrected step is stored in the item, so it remains in force after this run.
  if (m_fStep < 0.001f) {
    tell_error(201, "警告：计算步长小于0.001，改为0.01计算！");
    m_fStep = 0.01f;
  }
  std::vector<float> k = CRockComplexItem::CurvePoints(m_fFrom, m_fTo, m_fStep), kc;
  for (float v : k) {
    kc.push_back(float(EnergyKc(v, 0, nullptr)));
    if (pf) std::fprintf(pf, "k = %8.5f kc = %8.5f\n", v, kc.back());
  }
  // The listing above is written first and so shows the values as computed.
  CRockComplexItem::PrepareCurveValues(kc);
  int result = 0;
  // Without a work folder or complex item no drawing is made and the result stays 0.
  if (!G_strWorkPath.IsEmpty() && m_pComplex)
    result = CRockComplexItem::WriteKkcDrawing(k, kc, m_fTo, G_strWorkPath + m_pComplex->GetDxfFileName(2));
  CloseFile(pf);
  return result;
}

int CRockSarmaItem::Report(FILE* book) {
  // The units and the target must be in place beforehand, as this method does not itself call
  // TakeInput. The last layer is prepared before the check, and the input echo is written only for
  // input that passed it.
  if (!m_pComplex || !book) return -1;
  m_pComplex->PrepareLastLayer();
  if (m_pComplex->CheckInput() != 0) return -1;
  m_pComplex->WriteInputEcho(book);
  std::fprintf(book, "\n\n%s[计算结果]\n%s\n\n", kDashLine, std::string(72, '-').c_str());
  switch (m_nTarget) {
    case 0: return CalcSafetyFactor(book);
    case 1: return CalcCriticalAcceleration(book);
    case 2: return CalcKKcCurve();
    // An unknown target leaves just the echo and the heading in the book and counts as success.
    default: return 0;
  }
}
