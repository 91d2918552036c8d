// The lattice wall's members after the solution: forces and displacements at
// the start, middle and end of every beam, their extremes, the reinforcement
// of the beams with its envelope over the combinations, and their pages of the
// calculation book.
#include <algorithm>
#include <cmath>
#include <cstdarg>
#include <cstdlib>
#include <cstring>

#include "calcore/BeamFrontEnd.h"
#include "drawkit3d/rtf.h"
#include "drawkit3d/textfile.h"
#include "meshx/easy2d_convert.h"
#include "meshx/easy2d_model.h"
#include "murus/jpdtq_gegou.h"
#include "murus/jpjs_gegou.h"

namespace {
constexpr float kPi = 3.1415927f;
// The three result points, just inside the member ends so that a jump at a node is not read.
constexpr double kPoints[3] = {0.0001, 0.5, 0.9999};

// A null book makes this do nothing, so the print methods can run without one. The format
// attribute lets the compiler check literal formats against their arguments.
void BookText(CRTF* b, const char* fmt, ...) __attribute__((format(printf, 2, 3)));
void BookText(CRTF* b, const char* fmt, ...) {
  if (!b) return;
  va_list ap;
  va_start(ap, fmt);
  b->InsertTextV(fmt, ap);
  va_end(ap);
}

// The three verdicts of a check row; an insufficient section stands out in the warning colour.
void Verdicts(CRTF* b, const char* title, const int* bad, const char* end) {
  // The pushed environment is popped after each point, so the warning colour of one failing point
  // does not run on into the next verdict.
  if (!b) return;
  BookText(b, "%s", title);
  const int widths[3] = {10, 13, 13};
  for (int P = 0; P < 3; ++P) {
    b->Push_ENV();
    if (bad[P]) b->SetCurColor(6);
    const char* verdict = bad[P] ? "截面不足" : "截面满足";
    BookText(b, "     %*s", StoredFieldWidth(widths[P], verdict), verdict);
    b->Pop_ENV();
  }
  BookText(b, "%s", end);
}

const char* PointHeader(bool vertical) {
  return vertical ? "                       上               中               下 \n"
                  : "                       左               中               右 \n";
}
}  // namespace

// Without a model the count is 0, and loops bounded by it never reach m_pFemData.
int CJPDTQ_JiSuan_GG::MemberCount() const {
  return m_pFemData ? static_cast<int>(m_pFemData->m_cLineGJ.size()) : 0;
}

namespace {
// The entry size of a group: doubles for the forces, floats for the bars, ints for the checks.
size_t EntrySize(int group) {
  // Groups below 30 hold doubles. From 30 on they run in blocks of eight kinds: group 41 gives (41
  // - 30) % 8 = 3, kind 3 of its block, and the kind decides between float and int. The typed
  // accessors must agree with this choice.
  if (group < 30) return sizeof(double);
  return (group - 30) % 8 < CJPDTQ_JiSuan_GG::kJianBuZu ? sizeof(float) : sizeof(int);
}

// The old array is freed first, so a pointer taken from the slot earlier is dead after this call.
// The new entries start at zero, and n = 0 still asks for one entry, because a null pointer is
// what the other methods read as "not calculated".
void Renew(void*& p, int n, size_t size) {
  std::free(p);
  p = std::calloc(static_cast<size_t>(std::max(n, 1)), size);
}
}  // namespace

void CJPDTQ_JiSuan_GG::NewJieGuo(int group, int slot, int n) { Renew(m_pJieGuo[group][slot], n, EntrySize(group)); }

// The combined groups come in blocks of four kinds; only the insufficiency flag is an int, the bar
// areas being floats.
void CJPDTQ_JiSuan_GG::NewPeiJinHe(int group, int slot, int n) {
  Renew(m_pPeiJinHe[group][slot], n, group % 4 == kHeBuZu ? sizeof(int) : sizeof(float));
}

// The pointers are cleared after the free, so a slot can be freed again or refilled by Renew
// without a double free.
void CJPDTQ_JiSuan_GG::FreeSlot(int slot) {
  for (auto& g : m_pJieGuo) std::free(g[slot]), g[slot] = nullptr;
  for (auto& g : m_pPeiJinHe) std::free(g[slot]), g[slot] = nullptr;
}

// The flag lies in the float record as the bytes of an int. Reading the place as a float would not
// give the flag: the bytes of the int 1 are a float of about 1.4e-45. Copying the bytes also keeps
// clear of the aliasing rules.
int CJPDTQ_JiSuan_GG::BaoLuoFlag(const float* record, int place) {
  int f = 0;
  std::memcpy(&f, record + place, sizeof f);
  return f;
}

// The counterpart of BaoLuoFlag: the two places for flags must be written and read through this
// pair, not by plain assignment.
void CJPDTQ_JiSuan_GG::SetBaoLuoFlag(float* record, int place, int flag) {
  std::memcpy(record + place, &flag, sizeof flag);
}

// The object owns the frame, its data and all result arrays. The envelope tables come from new[]
// and the slots from calloc, so each kind has its own way of release.
CJPDTQ_JiSuan_GG::~CJPDTQ_JiSuan_GG() {
  delete m_pFem;
  delete m_pFemData;
  for (float* t : m_pBaoLuo) delete[] t;
  for (int slot = 0; slot < kSlots; ++slot) FreeSlot(slot);
}

// ---------------------------------------------------------------- results of the solution

void CJPDTQ_JiSuan_GG::DesignFactors(double* f) const {
  // One factor for each load case, in the order Combine takes them; cases 2 and 3 always enter
  // with 1.
  f[0] = m_fFX_QiangZhong, f[1] = m_fFX_TuYaLi, f[2] = 1, f[3] = 1, f[4] = m_fFX_ShuiYaLi, f[5] = m_fXiShu_MianShui;
}

// Member forces (V, T, M) and the normal displacement at the three points into the five
// quantities of the characteristic set (design false) or the design set, slot 1.
void CJPDTQ_JiSuan_GG::ReadMembers(bool design) {
  // Reads the members as the last Combine left them, so the caller must combine with the factors
  // of the wanted set first. All five quantities are renewed but four are filled here; the crack
  // width stays zero until PeiJin_JiSuan has the bars.
  const int n = MemberCount();
  for (int P = 0; P < 3; ++P)
    for (int q = 0; q < 5; ++q) NewJieGuo(Group(P, q, design), 1, n);
  for (int i = 0; i < n; ++i) {
    const CJsLineGouJian* m = m_pFemData->m_cLineGJ[static_cast<size_t>(i)];
    for (int P = 0; P < 3; ++P) {
      double f[3] = {}, w = 0;
      m->GetMidNeiLi(f, kPoints[P]);
      m->GetMidWeiYi(&w, nullptr, kPoints[P], 0);
      JieGuo(Group(P, kV, design))[i] = f[0];
      JieGuo(Group(P, kT, design))[i] = f[1];
      JieGuo(Group(P, kM, design))[i] = f[2];
      JieGuo(Group(P, kWeiYi, design))[i] = w;
    }
  }
}

int CJPDTQ_JiSuan_GG::Get_FemResult() {
  if (!m_pFem || !m_pFemData) return 0;
  // Every case with factor 1 gives the characteristic values, used for displacements, crack widths
  // and the extremes.
  const double all[kCases] = {1, 1, 1, 1, 1, 1};
  Combine(all);
  ReadMembers(false);
  return 1;
}

int CJPDTQ_JiSuan_GG::Get_FemResult_SJ() {
  if (!m_pFem || !m_pFemData) return 0;
  double f[kCases];
  DesignFactors(f);
  // The same frame is combined again with the design factors. Nothing is lost by that, since
  // ReadMembers has copied the characteristic values into arrays of their own.
  Combine(f);
  ReadMembers(true);
  return 1;
}

namespace {
// A frame can have about twice as many members as the node table has nodes: the list keeps the
// first members reaching the extreme, as many as it holds, and the count says how many it holds.
void Reaching(double x, int* list, int& count, const double* v, int n) {
  // The exact comparison works because x was taken from this same array. Members are listed by
  // their number from 1: for v = {3, 7, 7} and x = 7 the list is {2, 3} and the count 2.
  count = 0;
  for (int i = 0; i < n; ++i)
    if (v[i] == x && count < CJPDTQ_JiSuan_GG::kMaxListed) list[count++] = i + 1;
}
}  // namespace

// A null array or an empty frame gives 0 with an empty list, and still returns 1. The search
// starts from the first value rather than 0, so a row of negative values keeps its negative
// maximum.
int CJPDTQ_JiSuan_GG::Get_MaxNeiLi(double& max, int* list, int& count, const double* v) const {
  const int n = v ? MemberCount() : 0;
  max = n > 0 ? v[0] : 0.0;
  for (int i = 0; i < n; ++i)
    if (v[i] > max) max = v[i];
  Reaching(max, list, count, v, n);
  return 1;
}

// Starts from the first value as well: {4, 6} has the minimum 4, not 0.
int CJPDTQ_JiSuan_GG::Get_MinNeiLi(double& min, int* list, int& count, const double* v) const {
  const int n = v ? MemberCount() : 0;
  min = n > 0 ? v[0] : 0.0;
  for (int i = 0; i < n; ++i)
    if (v[i] < min) min = v[i];
  Reaching(min, list, count, v, n);
  return 1;
}

int CJPDTQ_JiSuan_GG::Get_MaxNeiLi_GG(double& out, double a, double b, double c) const {
  out = std::max({a, b, c});
  return 1;
}

int CJPDTQ_JiSuan_GG::Get_MinNeiLi_GG(double& out, double a, double b, double c) const {
  out = std::min({a, b, c});
  return 1;
}

// Takes the extremes from the arrays already stored in the slot, so those must be filled first; a
// slot without arrays yields zeros. Combine only brings the frame back to the characteristic
// state. The results feed the force pages of the book.
int CJPDTQ_JiSuan_GG::Get_NeiLi_GG(int slot) {
  if (slot < 0 || slot >= kSlots) return 0;
  const double all[kCases] = {1, 1, 1, 1, 1, 1};
  Combine(all);
  // Moment, torsion and shear, each at start, middle and end.
  const int groups[9] = {0, 5, 10, 2, 7, 12, 1, 6, 11};
  // Rows 0 to 2 are moment, 3 to 5 torsion and 6 to 8 shear, which the overall extremes below rely
  // on. Row 4, for instance, reads group 7, the torsion at the middle.
  for (int k = 0; k < 9; ++k) {
    Get_MaxNeiLi(m_dMaxPos[k], m_nMaxLiang[k], m_nMaxNum[k], JieGuo(groups[k], slot));
    Get_MinNeiLi(m_dMinPos[k], m_nMinLiang[k], m_nMinNum[k], JieGuo(groups[k], slot));
  }
  Get_MaxNeiLi_GG(m_dMaxM, m_dMaxPos[0], m_dMaxPos[1], m_dMaxPos[2]);
  Get_MinNeiLi_GG(m_dMinM, m_dMinPos[0], m_dMinPos[1], m_dMinPos[2]);
  Get_MaxNeiLi_GG(m_dMaxT, m_dMaxPos[3], m_dMaxPos[4], m_dMaxPos[5]);
  Get_MinNeiLi_GG(m_dMinT, m_dMinPos[3], m_dMinPos[4], m_dMinPos[5]);
  Get_MaxNeiLi_GG(m_dMaxV, m_dMaxPos[6], m_dMaxPos[7], m_dMaxPos[8]);
  Get_MinNeiLi_GG(m_dMinV, m_dMinPos[6], m_dMinPos[7], m_dMinPos[8]);
  return 1;
}

// Keeps the largest magnitude without its sign, which is why it can start at 0 and why the book
// later searches for it by absolute value. Points without an array are passed over.
int CJPDTQ_JiSuan_GG::Get_WeiYi_GG(int slot) {
  if (slot < 0 || slot >= kSlots) return 0;
  const double all[kCases] = {1, 1, 1, 1, 1, 1};
  Combine(all);
  m_dMaxWeiYi = 0;
  const int n = MemberCount();
  for (int P = 0; P < 3; ++P)
    if (const double* w = JieGuo(Group(P, kWeiYi), slot))
      for (int i = 0; i < n; ++i) m_dMaxWeiYi = std::max(m_dMaxWeiYi, std::fabs(w[i]));
  return 1;
}

// ---------------------------------------------------------------- reinforcement

int CJPDTQ_JiSuan_GG::PeiJin_JiSuan(CJPDTQ_MaoGan_Base*) {
  // Both the characteristic and the design results must be stored before this runs; if one is
  // missing it returns 0 before any array is renewed. The bars come first, then the crack widths
  // that depend on them, then the envelope and the book.
  CJPDTQ_GeGou* g = Lattice();
  if (!g) return 0;
  const int n = MemberCount();
  for (int P = 0; P < 3; ++P)
    if (!JieGuo(Group(P, kM)) || !JieGuo(Group(P, kM, true)) || !JieGuo(Group(P, kV, true)) ||
        !JieGuo(Group(P, kT, true)))
      return 0;
  for (int k = 30; k < kGroups; ++k) NewJieGuo(k, 1, n);
  for (int P = 0; P < 3; ++P) NewJieGuo(Group(P, kLieFeng), 1, n);
  for (int k = 0; k < kHeGroups; ++k) NewPeiJinHe(k, 1, n);
  const CJP_PeiJinCS& pj = g->m_PeiJinCS;
  for (int P = 0; P < 3; ++P)
    for (int i = 0; i < n; ++i) {
      // Two indexes are in use: the arrays go by the position i in the member list, while
      // direction and section are looked up by the member's own m_nID.
      const int seg = m_pFemData->m_cLineGJ[static_cast<size_t>(i)]->m_nID;
      const auto M = static_cast<float>(JieGuo(Group(P, kM, true))[i]);
      const auto V = static_cast<float>(JieGuo(Group(P, kV, true))[i]);
      const auto T = static_cast<float>(JieGuo(Group(P, kT, true))[i]);
      // These references point straight into the result arrays, so the design methods write their
      // results in place. No group may be renewed while they are in use.
      float& back = JieGuoF(GroupPJ(P, kBei))[i];
      float& face = JieGuoF(GroupPJ(P, kMian))[i];
      float& asv = JieGuoF(GroupPJ(P, kAsv))[i];
      float& astl = JieGuoF(GroupPJ(P, kAstl))[i];
      float& ast1 = JieGuoF(GroupPJ(P, kAst1))[i];
      int& shear = JieGuoI(GroupPJ(P, kJianBuZu))[i];
      int& twist = JieGuoI(GroupPJ(P, kNiuBuZu))[i];
      const bool flanged = IsShu(seg) ? g->m_bYiYuan_Shu : g->m_bYiYuan_Ping;
      float asvt = 0;
      const int mid = P == 1 ? 1 : 0;
      if (flanged) PeiJin_JiSuan_TiXing(back, face, asv, astl, ast1, asvt, shear, twist, seg, M, V, T, mid);
      else PeiJin_JiSuan_JuXing(back, face, asv, astl, ast1, asvt, shear, twist, seg, M, V, T, mid);
      // Stirrups from the shear design and from the combined shear and torsion design are
      // alternatives, so the larger counts. With asv 300, asvt 420 and ast1 100 the reported value
      // is 420 and the combined stirrups are 520. With back 800 and astl 200 the combined back
      // side is 900.
      const float report = std::max(asv, asvt);
      JieGuoF(GroupPJ(P, kAsvBao))[i] = report;
      // Each side gets half the torsion bars; the stirrups of both designs are provided together.
      PeiJinHeF(GroupHe(P, kHeBei))[i] = back + astl / 2;
      PeiJinHeF(GroupHe(P, kHeMian))[i] = face + astl / 2;
      PeiJinHeF(GroupHe(P, kHeGuJin))[i] = report + ast1;
      PeiJinHeI(GroupHe(P, kHeBuZu))[i] = shear || twist ? 1 : 0;
    }
  m_dMaxLieFeng = 0;
  for (int i = 0; i < n; ++i)
    for (int P = 0; P < 3; ++P) {
      const int seg = m_pFemData->m_cLineGJ[static_cast<size_t>(i)]->m_nID;
      // The crack width under the characteristic moment, with the bars of the side it stretches
      // (the larger side would understate the width where the other side governs the design).
      float b = 0, h = 0, w = 0, stress = 0;
      int over = 0;
      Get_BH(b, h, seg);
      const auto Mk = static_cast<float>(JieGuo(Group(P, kM))[i]);
      // The limit matches the one in Design, so both take the same side as stretched, and a zero
      // moment counts as tension on the face. With Mk = 50, face 1000, back 600 and astl 200, As
      // is 200 / 2 + 1000 = 1100.
      const float As = JieGuoF(GroupPJ(P, kAstl))[i] / 2 +
                       (Mk > -0.0001f ? JieGuoF(GroupPJ(P, kMian))[i] : JieGuoF(GroupPJ(P, kBei))[i]);
      LieFengJS(As, static_cast<float>(pj.m_nZongJinZhiJing), pj.m_fAs, b * 1000, h * 1000, 0, 0, Mk * 1e6f,
                pj.m_nHntDengJi, pj.m_nZongJinJiBie, w, stress, over);
      JieGuo(Group(P, kLieFeng))[i] = w;
      m_dMaxLieFeng = std::max(m_dMaxLieFeng, std::fabs(static_cast<double>(w)));
    }
  // The envelope reads the combined areas and check flags of all members, so it has to follow the
  // loops above.
  PeiJin_JiSuan_BaoLuo_GG();
  Out_Retult_PeiJin(1, m_pRTF);
  // Crack widths are not a criterion under an earthquake.
  if (!m_bZH_DiZhen) Out_Result_LieFeng(1, m_pRTF);
  return 1;
}

namespace {
// The section design common to both shapes, once the front end holds the section.
void Design(PJ_BEAM& beam, float& back, float& face, float& asv, float& astl, float& ast1, float& asvt,
            int& shearFlag, int& twistFlag, float M, float T) {
  // The order matters: Sheer and Sheer_Twist report through the same m_bMsg[0], so the shear flag
  // is saved before the torsion design runs. With negligible torsion that design is skipped, and
  // its four outputs keep the zeros set by the caller.
  beam.Bent_SJ();
  // A moment that is not negative puts the face side in tension.
  const bool positive = M > -0.0001f;
  // The front end is given only the magnitude of the moment, so the sides are assigned here. For M
  // = -30 the back is stretched and takes m_fAs, while the face takes m_fAs1.
  back = positive ? beam.m_fAs1 : beam.m_fAs;
  face = positive ? beam.m_fAs : beam.m_fAs1;
  beam.Sheer();
  shearFlag = beam.m_bMsg[0] ? 1 : 0;
  if (std::fabs(T) >= 0.00001f) {
    beam.Sheer_Twist();
    twistFlag = beam.m_bMsg[0] ? 1 : 0;
    astl = beam.m_fAst, ast1 = beam.m_fAst1 * 1000, asvt = beam.m_fAsv * 1000;
  }
  // The front end gives stirrup areas a millimetre of the member; the book gives them a metre.
  asv = beam.m_fAv * 1000;
}
}  // namespace

int CJPDTQ_JiSuan_GG::PeiJin_JiSuan_JuXing(float& back, float& face, float& asv, float& astl, float& ast1,
                                           float& asvt, int& shearFlag, int& twistFlag, int seg, float M, float V,
                                           float T, int mid) {
  CJPDTQ_GeGou* g = Lattice();
  if (!g) return 0;
  // Under an earthquake the seismic adjustment of the front end takes the place of γ0.
  const float gamma = m_bZH_DiZhen ? 1.0f : g->m_fZhongYaoXing;
  const int grade = m_bZH_DiZhen ? 3 : 0;
  // Design leaves the torsion results alone when there is no torsion to speak of, so they must be
  // zero beforehand.
  back = face = asv = astl = ast1 = asvt = 0, shearFlag = twistFlag = 0;
  float b = 0, h = 0;
  Get_BH(b, h, seg);
  const CJP_PeiJinCS& pj = g->m_PeiJinCS;
  const int a = static_cast<int>(pj.m_fAs);
  PJ_BEAM beam;
  beam.Ini(pj.m_nHntDengJi, pj.m_nZongJinJiBie, pj.m_nGuJinJiBie, grade, a, a, BEAM_ORDINARY, 1, 1);
  // Signs are dropped and units changed from kN and metres to N and mm: M = -50 with gamma 1.1
  // goes in as 55e6, and a width of 0.3 as 300.
  beam.set_value(std::fabs(M) * 1e6f * gamma, std::fabs(V) * 1e3f * gamma, std::fabs(T) * 1e6f * gamma, b * 1000,
                 h * 1000, mid, g->m_fZeta, grade, 2, 1.0f);
  Design(beam, back, face, asv, astl, ast1, asvt, shearFlag, twistFlag, M, T);
  return 1;
}

int CJPDTQ_JiSuan_GG::PeiJin_JiSuan_TiXing(float& back, float& face, float& asv, float& astl, float& ast1,
                                           float& asvt, int& shearFlag, int& twistFlag, int seg, float M, float V,
                                           float T, int mid) {
  // The T-shaped counterpart of PeiJin_JiSuan_JuXing: same factors, units and outputs, with the
  // flange sizes added according to the direction of the beam.
  back = face = asv = astl = ast1 = asvt = 0, shearFlag = twistFlag = 0;
  CJPDTQ_GeGou* g = Lattice();
  if (!g) return 0;
  const float gamma = m_bZH_DiZhen ? 1.0f : g->m_fZhongYaoXing;
  const int grade = m_bZH_DiZhen ? 3 : 0;
  float b = 0, h = 0;
  Get_BH(b, h, seg);
  const bool shu = IsShu(seg);
  const float d1 = shu ? g->m_fYiYuanT_Shu : g->m_fYiYuanT_Ping, d2 = shu ? g->m_fYiYuanB_Shu : g->m_fYiYuanB_Ping;
  const CJP_PeiJinCS& pj = g->m_PeiJinCS;
  const int a = static_cast<int>(pj.m_fAs);
  PJ_BEAM_I beam;
  beam.Ini(pj.m_nHntDengJi, pj.m_nZongJinJiBie, pj.m_nGuJinJiBie, grade, a, a, BEAM_ORDINARY, 1, 1);
  // The flange lies on the face side, away from the soil.
  beam.set_value(std::fabs(M) * 1e6f * gamma, std::fabs(V) * 1e3f * gamma, std::fabs(T) * 1e6f * gamma, b * 1000,
                 h * 1000, d2 * 1000, d1 * 1000, 0, 0, mid, 1.2f, grade, 2, 1.0f);
  Design(beam, back, face, asv, astl, ast1, asvt, shearFlag, twistFlag, M, T);
  return 1;
}

// Each point has a table with one record of kBaoLuoSize floats for each member: place 0 the member
// number, 9 to 11 the back, face and stirrup areas, 12 and 13 the shear and torsion flags. It must
// run once for each combination, after its bars are known.
int CJPDTQ_JiSuan_GG::PeiJin_JiSuan_BaoLuo_GG() {
  const int n = MemberCount();
  for (int P = 0; P < 3; ++P) {
    const float* back = PeiJinHeF(GroupHe(P, kHeBei));
    const float* face = PeiJinHeF(GroupHe(P, kHeMian));
    const float* stirrups = PeiJinHeF(GroupHe(P, kHeGuJin));
    const int* shear = JieGuoI(GroupPJ(P, kJianBuZu));
    const int* twist = JieGuoI(GroupPJ(P, kNiuBuZu));
    if (!back || !face || !stirrups || !shear || !twist) return 0;
    float*& table = m_pBaoLuo[P];
    // A new run starts the envelope again; so does a frame whose member count changed.
    if (m_nCurGK == 0 || !table || m_nBaoLuoNum != n) {
      delete[] table;
      // The trailing parentheses set the whole table to zero, so record places not filled here
      // hold no stray values.
      table = new float[static_cast<size_t>(std::max(n, 1)) * kBaoLuoSize]();
      for (int i = 0; i < n; ++i) {
        float* e = table + i * kBaoLuoSize;
        e[0] = static_cast<float>(i + 1), e[1] = e[2] = e[5] = e[6] = 0;
        e[9] = back[i], e[10] = face[i], e[11] = stirrups[i];
        SetBaoLuoFlag(e, 12, shear[i]), SetBaoLuoFlag(e, 13, twist[i]);
      }
    }
    for (int i = 0; i < n; ++i) {
      float* e = table + i * kBaoLuoSize;
      // The largest area so far is kept: 900 from one combination followed by 700 from the next
      // stays 900. Right after a restart this changes nothing, as the record already holds the
      // same values.
      e[9] = std::max(e[9], back[i]), e[10] = std::max(e[10], face[i]), e[11] = std::max(e[11], stirrups[i]);
      e[0] = static_cast<float>(i + 1);
      // A flag once set stays set, so one insufficient combination marks the member in the whole
      // envelope.
      SetBaoLuoFlag(e, 12, BaoLuoFlag(e, 12) || shear[i] ? 1 : 0);
      SetBaoLuoFlag(e, 13, BaoLuoFlag(e, 13) || twist[i] ? 1 : 0);
    }
  }
  // Stored only after all three points. If it were updated inside the loop, the first point would
  // hide a changed member count from the other two, and they would keep tables of the old size.
  m_nBaoLuoNum = n;
  return 1;
}

int CJPDTQ_JiSuan_GG::Ban_JiSuan(CJPDTQ_MaoGan_Base* m) {
  // Only a lattice item is accepted; for another kind, or for null, the cast gives null and
  // nothing is changed.
  auto* g = dynamic_cast<CJPDTQ_GeGou*>(m);
  if (!g) return 0;
  // One plate kind for every strip between the horizontal beams.
  g->ReSet_Data();
  g->Get_Ban_Info();
  const int ok = CJPDTQ_JiSuan_MaoGan::Ban_JiSuan(g);
  // The item learns how many kinds its bars belong to, for the final plate result.
  if (CJPDTQ_GeGou* item = Lattice()) item->m_Ban.m_nBanTypeNum = g->m_Ban.m_nBanTypeNum;
  return ok;
}

// ---------------------------------------------------------------- book

int CJPDTQ_JiSuan_GG::Out_Retult(int slot, CRTF* b) {
  // The four pages below print the extremes held in members, so Get_NeiLi_GG and Get_WeiYi_GG must
  // have run for the same slot.
  CJPDTQ_GeGou* g = Lattice();
  if (!g || slot < 0 || slot >= 40) return 0;
  Out_Result_NeiLi_M(slot, b);
  Out_Result_NeiLi_V(slot, b);
  Out_Result_NeiLi_T(slot, b);
  Out_Result_WeiYi(slot, b);
  BookText(b, "\n\n");
  BookText(b, "     锚杆(索)轴向拉力标准值:\n");
  BookText(b, "     道    数         拉力标准值(kN)         距梁顶垂直距离(m)\n");
  const int s = std::clamp(m_nCurGK, 0, kMaxZuHe - 1);
  const float th = std::atan(g->m_fPoDu);
  float depth = 0;
  // The bound is inclusive: m_nR is the index of the last row, so m_nR = 2 prints three rows.
  for (int i = 0; i <= m_nR && i < CJPDTQ_MaoGan_Base::kMaxMaoGan; ++i) {
    CJP_MaoGanItem& a = g->m_MaoGan[i];
    const auto N = static_cast<float>(m_dMaoGanLi[slot][i]);
    // The anchor design reads the largest normal force of every row in every combination.
    a.m_fForce[s] = std::max(a.m_fForce[s], N);
    // The force normal to the wall is turned into the axial force by the angle between anchor and
    // wall normal. With N = 100, an inclination of 15 degrees and no slope, c is 0.966 and the
    // axial force about 103.5. When c is nearly zero, 0 is printed instead of dividing.
    const float c = std::cos(a.m_fJiaoDu * kPi / 180 - th);
    // The spacings add up down the wall: 2 and then 3 give depths 2 and 5.
    depth += a.m_fJianJu;
    BookText(b, " %8d                    %8.3f                 %8.3f\n", i + 1, std::fabs(c) < 0.00001f ? 0.0f : N / c,
        depth);
  }
  BookText(b, "\n");
  BookText(b, "     注:\n");
  BookText(b, "     背侧--为挡土侧; 面侧--为非挡土侧\n");
  BookText(b, "     弯    矩：面侧受拉为正，背侧受拉为负\n");
  BookText(b, "     剪    力：对水平梁，从下向上看，逆时针为正；顺时针为负\n");
  BookText(b, "               对竖向梁，从左向右看，逆时针为正；顺时针为负\n");
  BookText(b, "     扭    矩：矢量方向同坐标负向为正，反之为负\n");
  BookText(b, "     位    移：向面侧为正，向背侧为负\n");
  BookText(b, "     支座反力：与锚杆受拉力方向一致为正，反之为负\n\n");
  return 1;
}

namespace {
// The larger in magnitude of a maximum and a minimum; the minimum when both are as large.
double Larger(double max, double min) { return std::fabs(max) > std::fabs(min) ? max : min; }
}  // namespace

// The member points of quantity q whose value (or its magnitude) lies within tol of v.
void CJPDTQ_JiSuan_GG::Places(CRTF* b, int slot, int q, double v, bool absolute, double tol) const {
  // The names are themselves formats, each taking the member number counted from 1.
  const char* names[3] = {"     梁%d(左)", "     梁%d(中)", "     梁%d(右)"};
  const double* at[3] = {JieGuo(Group(0, q), slot), JieGuo(Group(1, q), slot), JieGuo(Group(2, q), slot)};
  if (!at[0] || !at[1] || !at[2]) return;
  for (int i = 0; i < MemberCount(); ++i)
    for (int P = 0; P < 3; ++P) {
      const double x = at[P][i];
      // With absolute set, v has to be a magnitude, since a negative v could not be matched. The
      // tolerance lets every point close to the extreme be listed, not just the one that set it.
      if (std::fabs((absolute ? std::fabs(x) : x) - v) <= tol) BookText(b, names[P], i + 1);
    }
}

int CJPDTQ_JiSuan_GG::Out_Result_NeiLi_M(int slot, CRTF* b) {
  BookText(b, "     弯矩(kN.m):\n");
  BookText(b, "     背侧最大值:    %0.3f\n", m_dMaxM);
  BookText(b, "     背侧最大值所在位置:");
  // Moments are searched with their sign, as the two extremes belong to different sides: with 40
  // and -55, a point at -40 is not listed under the first.
  Places(b, slot, kM, m_dMaxM, false, 0.001);
  BookText(b, "\n     面侧最大值:    %0.3f\n", m_dMinM);
  BookText(b, "     面侧最大值所在位置:");
  Places(b, slot, kM, m_dMinM, false, 0.001);
  return 1;
}

int CJPDTQ_JiSuan_GG::Out_Result_NeiLi_V(int slot, CRTF* b) {
  // For shear only the size matters: a maximum of 80 and a minimum of -95 print 95, and the
  // absolute search finds the point at -95.
  const double v = std::fabs(Larger(m_dMaxV, m_dMinV));
  BookText(b, "\n\n     剪力(kN):\n");
  BookText(b, "     最大值:    %0.3f\n", v);
  BookText(b, "     最大值所在位置:");
  Places(b, slot, kV, v, true, 0.001);
  return 1;
}

int CJPDTQ_JiSuan_GG::Out_Result_NeiLi_T(int slot, CRTF* b) {
  const double v = std::fabs(Larger(m_dMaxT, m_dMinT));
  BookText(b, "\n\n     扭矩(kN.m):\n");
  BookText(b, "     最大值:    %0.3f\n", v);
  BookText(b, "     最大值所在位置:");
  Places(b, slot, kT, v, true, 0.001);
  return 1;
}

int CJPDTQ_JiSuan_GG::Out_Result_WeiYi(int slot, CRTF* b) {
  BookText(b, "\n\n     位移(mm):\n");
  // Only the printed figure is turned into millimetres; the search below compares the stored
  // values as they are.
  BookText(b, "     最大值:    %0.3f\n", m_dMaxWeiYi * 1000);
  BookText(b, "     最大值所在位置:");
  Places(b, slot, kWeiYi, m_dMaxWeiYi, true, 0.001);
  return 1;
}

int CJPDTQ_JiSuan_GG::Out_Result_LieFeng(int slot, CRTF* b) {
  BookText(b, "\n\n      裂缝(mm):\n");
  // The maximum and the values searched are left by the crack loop of PeiJin_JiSuan, which must
  // have run before.
  BookText(b, "     最大值:    %0.3f\n", m_dMaxLieFeng);
  BookText(b, "     最大值所在位置:");
  Places(b, slot, kLieFeng, m_dMaxLieFeng, true, 0.001);
  BookText(b, "\n\n");
  return 1;
}

int CJPDTQ_JiSuan_GG::Out_Retult_PeiJin(int slot, CRTF* b) {
  const CJPDTQ_GeGou* g = Lattice();
  const int n = MemberCount();
  if (!g || !b || slot < 0 || slot >= kSlots) return 1;
  // The rows below index the arrays without testing them, so one group absent from the slot is
  // enough to print nothing.
  for (int k = 0; k < kGroups; ++k)
    if (!m_pJieGuo[k][slot]) return 1;
  BookText(b, "     注：抗扭箍筋和抗剪箍筋单位均为:mm^2~/m。\n\n");
  for (int i = 0; i < n; ++i) {
    const CJsLineGouJian* m = m_pFemData->m_cLineGJ[static_cast<size_t>(i)];
    float B = 0, H = 0;
    Get_BH(B, H, m->m_nID);
    const double L = m->m_pJsLine ? m->m_pJsLine->GetLength() : 0;
    BookText(b, "     梁号  %d:     跨长:%.3f(m)，截面:B×H=%.3f(m)×%.3f(m)\n", i + 1, L, B, H);
    BookText(b, "%s", PointHeader(IsShu(m->m_nID)));
    // The title must be a format with exactly three floating-point fields, for start, middle and
    // end; k1 scales all three.
    auto row = [&](const char* title, int q, bool design, double k1) {
      BookText(b, title, JieGuo(Group(0, q, design), slot)[i] * k1, JieGuo(Group(1, q, design), slot)[i] * k1,
               JieGuo(Group(2, q, design), slot)[i] * k1);
    };
    row("     弯    矩:     %8.2f         %8.2f          %8.2f\n", kM, true, 1);
    row("     剪    力:     %8.2f         %8.2f          %8.2f\n", kV, true, 1);
    row("     扭    矩:     %8.2f         %8.2f          %8.2f\n", kT, true, 1);
    // Forces come from the design set, but displacement and crack width from the characteristic
    // one.
    row("     位    移:     %8.2f         %8.2f          %8.2f\n", kWeiYi, false, 1000);
    auto bars = [&](const char* title, int q) {
      BookText(b, title, JieGuoF(GroupPJ(0, q), slot)[i], JieGuoF(GroupPJ(1, q), slot)[i],
               JieGuoF(GroupPJ(2, q), slot)[i]);
    };
    bars("     背侧纵筋:     %8.0f         %8.0f          %8.0f\n", kBei);
    bars("     面侧纵筋:     %8.0f         %8.0f          %8.0f\n", kMian);
    bars("     抗扭纵筋:     %8.0f         %8.0f          %8.0f\n", kAstl);
    bars("     抗扭箍筋:     %8.0f         %8.0f          %8.0f\n", kAst1);
    bars("     抗剪箍筋:     %8.0f         %8.0f          %8.0f\n", kAsvBao);
    if (!m_bZH_DiZhen) row("     裂    缝:     %8.2f         %8.2f          %8.2f\n", kLieFeng, false, 1);
    int shear[3], twist[3];
    for (int P = 0; P < 3; ++P)
      shear[P] = JieGuoI(GroupPJ(P, kJianBuZu), slot)[i], twist[P] = JieGuoI(GroupPJ(P, kNiuBuZu), slot)[i];
    // Verdict rows appear only when a point fails, and then show all three points; a member that
    // passes gets just a blank line.
    const bool s = shear[0] || shear[1] || shear[2], t = twist[0] || twist[1] || twist[2];
    if (s) Verdicts(b, "     抗剪验算:", shear, "\n");
    if (t) Verdicts(b, "     剪扭验算:", twist, "\n\n");
    if (!s && !t) BookText(b, "\n");
  }
  return 1;
}

int CJPDTQ_JiSuan_GG::Out_Result_PeiJin_BaoLuo(CRTF* b) {
  const int n = MemberCount();
  // Records are found by member position, so tables made for another member count would be read at
  // wrong places or past their end.
  if (!b || !m_pBaoLuo[0] || !m_pBaoLuo[1] || !m_pBaoLuo[2] || m_nBaoLuoNum != n) return 1;
  b->Push_ENV(), b->SetCurZiTi(1), b->SetCurZiGao(25);
  BookText(b, "\n%s、【格构梁配筋包络结果】\n\n", Get_ChineseNum(m_nZuHe + 1).c_str());
  b->Pop_ENV();
  for (int i = 0; i < n; ++i) {
    const CJsLineGouJian* m = m_pFemData->m_cLineGJ[static_cast<size_t>(i)];
    float B = 0, H = 0;
    Get_BH(B, H, m->m_nID);
    const double L = m->m_pJsLine ? m->m_pJsLine->GetLength() : 0;
    BookText(b, "     梁号  %d:      跨长:%.3f(m)，截面:B×H=%.3f(m)×%.3f(m)\n", i + 1, L, B, H);
    BookText(b, "%s", PointHeader(IsShu(m->m_nID)));
    const float* e[3] = {m_pBaoLuo[0] + i * kBaoLuoSize, m_pBaoLuo[1] + i * kBaoLuoSize,
                         m_pBaoLuo[2] + i * kBaoLuoSize};
    BookText(b, "     背侧纵筋:     %8.0f         %8.0f          %8.0f\n", e[0][9], e[1][9], e[2][9]);
    BookText(b, "     面侧纵筋:     %8.0f         %8.0f          %8.0f\n", e[0][10], e[1][10], e[2][10]);
    BookText(b, "     箍    筋:     %8.0f         %8.0f          %8.0f\n", e[0][11], e[1][11], e[2][11]);
    int bad[3];
    // The shear and torsion flags merge into one verdict for each point: 0 and 1 at the middle
    // mark the middle as insufficient.
    for (int P = 0; P < 3; ++P) bad[P] = BaoLuoFlag(e[P], 12) || BaoLuoFlag(e[P], 13) ? 1 : 0;
    if (bad[0] || bad[1] || bad[2]) Verdicts(b, "     截面验算:", bad, "\n\n");
    else BookText(b, "\n");
  }
  return 1;
}
