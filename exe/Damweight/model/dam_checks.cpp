// The checks of a gravity dam: by limit states with partial factors
// (electric-power edition) and by allowable stresses and safety factors
// (water-resources edition). Each check walks the combinations selected for
// its kind and writes one block per combination into the book.
#include <algorithm>
#include <cmath>
#include <string>

#include "dam_data.h"
#include "dam_trace.h"
#include "drawkit3d/rtf.h"

namespace {
constexpr double kPi = 3.141592653589793;

// Material factor rows of the contact kinds.
enum { kConcreteRock = 0, kConcreteConcrete = 1, kRockRock = 2, kWeakPlane = 3 };
// Seismic increase factors.
enum { kIncFc = 0, kIncFt = 1, kIncFr = 2, kIncJointF = 3, kIncJointC = 4, kIncBaseF = 5, kIncBaseC = 6,
       kIncRockF = 7, kIncRockC = 8 };

// Index 0 of m_strMarks is the mark of a satisfied check and index 1 that of a failed one. The
// pointer borrows the string held by d, so it is meant for use in the same print call and goes
// stale if the marks are changed.
const char* Verdict(const CDamData& d, bool ok) { return d.m_strMarks[ok ? 0 : 1].c_str(); }

}  // namespace

// Current nesting depth of the trace. TraceIndent turns it into four spaces per level, so depth 3
// indents by twelve.
int G_nTraceDepth = 0;
// TraceFloatArray stops writing indent and label once the depth reaches this value, while
// CheckBlockForces still writes its line at exactly this depth.
const int G_nTraceMaxDepth = 5;

void TraceIndent(FILE* fp) {
  if (!fp) return;
  for (int i = 0; i < G_nTraceDepth; ++i) std::fputs("    ", fp);
}

// Writes one labelled line of numbers and returns how many values were given. fmt is used once per
// value with a single double, so it must hold exactly one floating conversion and bring its own
// separator, as in "%8.3f ". At the depth limit and beyond, indent and label are dropped but the
// values and the line end are still written. A null file gives 0 and writes nothing.
int TraceFloatArray(FILE* fp, const char* label, const char* fmt, int n, const float* values) {
  if (!fp) return 0;
  if (G_nTraceDepth < G_nTraceMaxDepth) {
    TraceIndent(fp);
    std::fprintf(fp, "%s ", label ? label : "");
  }
  // The null test stands in the loop condition so that a null array still gets its label and line
  // end, and the return value is then 0.
  for (int i = 0; values && i < n; ++i) std::fprintf(fp, fmt, static_cast<double>(values[i]));
  std::fputc('\n', fp);
  return values && n > 0 ? n : 0;
}

// An empty vector may hand over a null data pointer. Its count of 0 and the null test in
// TraceFloatArray make that a line without values.
int TraceFloatList(FILE* fp, const char* label, const char* fmt, const std::vector<float>& values) {
  return TraceFloatArray(fp, label, fmt, static_cast<int>(values.size()), values.data());
}

// ---- guards and the common block ------------------------------------------------------

void CDamData::ResetEquipmentFactorChoice(int kind) {
  // The kind selects the combinations and the sections of a check: 0 toe, 1 section compression, 2
  // base sliding, 3 joint sliding, 4 deep sliding, 5 heel, 6 upstream face, 7 downstream face.
  // Here it serves as a range test; a kind outside 0 to 8 leaves the flag as it was.
  if (kind < 0 || kind > 8) return;
  // There is one flag for the whole object and not one per kind, so the checks clear it before
  // their loop over combinations; a value left by the check before would otherwise carry over.
  m_bEquipmentUnfavourable = 0;
}

// Returns the number of things to check and tells the user in the book when there are none.
// Callers stop at 0, which also stands for a missing report or a kind out of range.
int CDamData::CheckObjectsEntered(int indent, int kind) {
  if (!m_pReport || kind < 0 || kind > 8) return 0;
  // Kind 4 is counted in sliding surfaces and the other kinds in section depths. The range test
  // above must come first, because kind is used as an index here.
  const int n = kind == 4 ? static_cast<int>(m_arrDeepSlides.size())
                          : static_cast<int>(m_arrCheckSections[kind].size());
  if (n <= 0)
    DamBook(*this, indent, " %s%s\n", m_strMarks[0].c_str(),
            kind == 4 ? "用户没有输入深层抗滑的滑动面!不能进行计算!\n" : "用户没有输入需要检算的截面!不能进行计算!\n");
  DamBook(*this, indent, "\n");
  return n;
}

// The common front of a combination block: combines the actions, writes the force table and the
// geometry, and hands the totals back in t. factors is 1 for the compression and sliding checks
// and 0 for those of tension under standard values. Callers that ask for geometry must stop when
// it returns 0, since their formulas divide by t.B and t.J.
int CDamData::CheckBlockForces(int L, int comb, float combineDepth, float fH, int factors, const char* heading,
                               int geometry, CheckTotals& t) {
  t = CheckTotals();
  // The name goes to the trace only inside an open trace level and only for a valid combination
  // index, so a bad index cannot read past the array.
  if (m_pTraceFile && G_nTraceDepth > 0 && G_nTraceDepth <= G_nTraceMaxDepth && comb >= 0 &&
      comb < static_cast<int>(m_arrCombinations.size())) {
    TraceIndent(m_pTraceFile);
    std::fprintf(m_pTraceFile, "当前工况是：%s \n", m_arrCombinations[static_cast<size_t>(comb)].m_szName.c_str());
  }
  // This call must come first. The calls after it, HasSeismicAction included, are given no
  // combination index, so the combination can reach them only through the state this one leaves in
  // the object.
  CombineActions(comb, combineDepth);
  GetZuoYongLi_Sect();
  float x0, y0, Fx, Fy, M, FxR, FyR, MR;
  GetZuoYongLiEx(factors, fH, x0, y0, Fx, Fy, M, FxR, FyR, MR);
  DamBook(*this, L, "%s", heading);
  WriteForceTable(L + 1);
  // The sign is turned so that a downward resultant counts as positive: Fy = -12000 kN gives W =
  // 12000 kN, and W/B is then a compression. The checks rely on this sign.
  t.W = -Fy;
  t.H = Fx;
  t.M = M;
  t.seismic = HasSeismicAction();
  float B = 0, m1 = 0, m2 = 0;
  GetSectionGeometry(fH, x0, y0, B, m1, m2);
  t.x0 = x0;
  t.y0 = y0;
  t.B = B;
  // The section is a strip one metre thick, which is why W/B serves as force over area. A length
  // of 12 m gives J = 12*12*12/12 = 144 m4.
  t.J = B * B * B / 12;
  t.m1 = m1;
  t.m2 = m2;
  // Deep sliding needs only the forces, so it leaves here before the geometry lines and the length
  // test. With this geometry the method returns 1 whatever the length, and callers may ignore the
  // result.
  if (geometry == kNoGeometry) return 1;
  DamBook(*this, L, "(2)计算截面的几何参数\n");
  if (geometry == kStressGeometry)
    DamBook(*this, L + 1, "截面长度=%.3fm 对形心轴的惯性矩=%.3fm4 上游坡度=%.3f 下游坡度=%.3f\n", B, t.J, m1, m2);
  else
    DamBook(*this, L + 1, "截面长度=%8.3fm    上游坡度=%8.3f    下游坡度=%8.3f\n", B, m1, m2);
  // A section of no length (a crest of no width) has no stresses to check.
  if (!(B > 0.001f)) {
    // The negated comparison above also brings a length that is not a number here, where a plain B
    // <= 0.001f would let it through to the divisions.
    DamBook(*this, L + 1, "%s截面长度为0,不能检算\n", m_strMarks[1].c_str());
    return 0;
  }
  return 1;
}

// ---- drivers -----------------------------------------------------------------------------

int CDamData::RunChecks(int level) {
  // Group headings stand at L, numbered headings at L + 1 and the checks' own text at L + 2.
  // Headings are written before the check runs, so a check that returns early for want of
  // combinations or sections still leaves its heading and the numbering stays whole.
  const int L = level;
  // Without a report there is nowhere to write, and 0 tells the caller that no check was run.
  if (!m_pReport) return 0;
  DamBook(*this, L, "[坝体强度和稳定承载力极限状态计算]\n");
  DamBook(*this, L, "\n");
  DamBook(*this, L + 1, "1.坝趾抗压强度承载能力极限状态检算\n");
  JianSuan_BaZhiKangYa(L + 2);
  DamBook(*this, L + 1, "2.坝体选定截面下游端点的抗压强度承载能力极限状态\n");
  CheckSectionsCompression(L + 2);
  DamBook(*this, L + 1, "3.坝体混凝土与基岩接触面的抗滑稳定极限状态\n");
  JianSuan_BaTi_JiYan_Pinwall(L + 2);
  DamBook(*this, L + 1, "4.坝体混凝土层面的抗滑稳定极限状态\n");
  CheckSectionsSliding(L + 2);
  DamBook(*this, L + 1, "5.深层抗滑稳定计算\n");
  CheckDeepSlidingSurfaces(L + 2);
  DamBook(*this, L, "\n");
  // From here on the tension checks follow. They ask CheckBlockForces for forces with factors 0,
  // where the strength and sliding checks above ask with 1.
  DamBook(*this, L, "[坝体上、下游面拉应力正常使用极限状态计算]\n");
  DamBook(*this, L, "\n");
  DamBook(*this, L + 1, "1.坝踵垂直应力不出现拉应力\n");
  JianSuan_BaZhong_YingLi(L + 2);
  DamBook(*this, L + 1, "2.坝体上游面的垂直应力不出现拉应力\n");
  CheckSectionsUpstreamTension(L + 2);
  DamBook(*this, L + 1, "3.短期组合下游坝面的垂直拉应力\n");
  CheckSectionsDownstreamTension(L + 2);
  DamBook(*this, L, "[坝内应力计算]\n");
  DamBook(*this, L, "\n");
  JiSuan_BaTiYingLi(L + 2);
  return 1;
}

// This edition puts stresses first and sliding last. It adds a toe tension check, which walks the
// same kind 0 combinations as the toe compression check, so a combination selected for the toe
// shows up under both headings.
int CDamDataWaterCode::RunChecks(int level) {
  const int L = level;
  if (!m_pReport) return 0;
  DamBook(*this, L, "[坝的应力计算]\n");
  DamBook(*this, L, "\n");
  DamBook(*this, L + 1, "1.坝趾抗压强度验算\n");
  JianSuan_BaZhiKangYa(L + 2);
  DamBook(*this, L + 1, "2.坝体选定截面下游端点的抗压验算\n");
  CheckSectionsCompression(L + 2);
  // The section compression blocks of this edition end without an empty line, so the one before
  // the next heading is written here.
  DamBlankLine(*this);
  DamBook(*this, L + 1, "3.坝踵抗拉验算\n");
  JianSuan_BaZhong_YingLi(L + 2);
  DamBook(*this, L + 1, "4.下游面抗拉验算\n");
  DamBook(*this, L + 1, "1) 施工期坝趾抗拉验算\n");
  CheckToeTensionConstruction(L + 2);
  DamBook(*this, L + 1, "2) 下游坝面的抗拉验算\n");
  CheckSectionsDownstreamTension(L + 2);
  DamBook(*this, L + 1, "5.坝体上游面抗拉验算\n");
  CheckSectionsUpstreamTension(L + 2);
  DamBook(*this, L, "6.坝内应力计算\n");
  DamBook(*this, L, "\n");
  JiSuan_BaTiYingLi(L + 2);
  DamBook(*this, L, "\n");
  DamBook(*this, L, "[坝体抗滑稳定计算]\n");
  DamBook(*this, L, "\n");
  DamBook(*this, L + 1, "1.坝体混凝土与坝基接触面的抗滑稳定验算\n");
  JianSuan_BaTi_JiYan_Pinwall(L + 2);
  DamBook(*this, L + 1, "2.坝体混凝土面层的抗滑稳定验算\n");
  CheckSectionsSliding(L + 2);
  DamBook(*this, L + 1, "3.深层抗滑稳定计算\n");
  CheckDeepSlidingSurfaces(L + 2);
  return 1;
}

// ---- loops -------------------------------------------------------------------------------

namespace {
using SectionCheck = void (CDamData::*)(int, float);

// Runs one check for every section of a kind. The two guards come before any heading, so a kind
// with nothing selected or entered gets no section lines. When check names a virtual method, the
// call through the member pointer still reaches the override of d's real type, which lets one loop
// serve both editions.
void SectionLoop(CDamData& d, int L, int kind, const char* label, SectionCheck check) {
  if (d.CheckCombinationsSelected(L, kind) <= 0) return;
  if (d.CheckObjectsEntered(L, kind) <= 0) return;
  // A copy, so the loop keeps its depths whatever a check does to the list in the object.
  const std::vector<float> depths = d.m_arrCheckSections[kind];
  for (size_t k = 0; k < depths.size(); ++k) {
    const float depth = depths[k];
    const int i = static_cast<int>(k) + 1;
    char text[32];
    std::snprintf(text, sizeof text, "%8.3fm ", depth);
    // A section below the base gets a message instead of a check. Its number is used up all the
    // same: if the second of three depths is too deep, the others are still headed 1 and 3,
    // matching the order of input.
    if (FloatGreaterRel(depth - d.m_fDamHeight, 0, 3)) {
      DamBook(d, L, "%d)距离坝顶%s%s处截面已经超过坝底面，因此无法计算\n", i, d.m_strMarks[2].c_str(), text);
      continue;
    }
    DamBook(d, L, "%d)距离坝顶%s%s处截面%s\n", i, d.m_strMarks[2].c_str(), text, label);
    (d.*check)(L, depth);
  }
}

// Guards the section checks when they are reached other than through the loop. The 1 mm margin
// absorbs rounding of a depth meant to lie at the base: with a height of 50 m, 50.0005 is inside
// and 50.01 is outside. Callers then return without writing.
bool OutsideDam(const CDamData& d, float depth) { return depth < 0 || depth > d.m_fDamHeight + 0.001f; }
}  // namespace

// The kind given here must be the one the check itself hands to ForSelected. The loop's guards
// test this kind, while the check walks the combinations of its own, and the two would part if
// only one were changed.
void CDamData::CheckSectionsCompression(int L) {
  SectionLoop(*this, L, 1, "下游端点混凝土强度检算", &CDamData::JianSuan_BaTiKangYa1);
}

// Kinds have separate section lists, so a depth entered for compression is checked for sliding
// only if it is entered under kind 3 as well.
void CDamData::CheckSectionsSliding(int L) {
  SectionLoop(*this, L, 3, "混凝土层面抗滑稳定检算", &CDamData::JianSuan_BaTi_HNT_Pinwall1);
}

void CDamData::CheckSectionsUpstreamTension(int L) {
  SectionLoop(*this, L, 6, "上游端点混凝土抗拉检算", &CDamData::JianSuan_BaTi_YingLi_Up1);
}

void CDamData::CheckSectionsDownstreamTension(int L) {
  SectionLoop(*this, L, 7, "下游端点混凝土强度检算", &CDamData::JianSuan_BaTi_YingLi_Down1);
}

// Surfaces are addressed by index and not by depth, so this cannot use SectionLoop and repeats its
// two guards. The check gets the index from 0, while the book counts from 1.
void CDamData::CheckDeepSlidingSurfaces(int L) {
  if (CheckCombinationsSelected(L, 4) <= 0) return;
  if (CheckObjectsEntered(L, 4) <= 0) return;
  for (size_t i = 0; i < m_arrDeepSlides.size(); ++i) {
    DamBook(*this, L, "深层抗滑检算--%s破裂面%d\n\n", m_strMarks[2].c_str(), static_cast<int>(i) + 1);
    JianSuan_ShenCeng_Pinwall1(L, static_cast<int>(i));
  }
}

// ---- limit states: strength and stresses ---------------------------------------------

namespace {
// The combinations selected for a kind, with their running number from 1.
template <class F>
void ForSelected(CDamData& d, int kind, F f) {
  // f gets two numbers that must not be mixed up: the index in the array, needed by
  // CheckBlockForces, and the running number for print. With the second and fourth of four
  // combinations selected, f sees indices 1 and 3 with numbers 1 and 2. It also gets a reference
  // into the array, so it must not add or remove combinations.
  int n = 0;
  for (size_t c = 0; c < d.m_arrCombinations.size(); ++c)
    if (d.m_arrCombinations[c].m_nCheck[kind]) f(static_cast<int>(c), ++n, d.m_arrCombinations[c]);
}

// The name brings a line end of its own besides that of the format, so an empty line follows the
// combination's heading.
void CombinationLine(CDamData& d, int L, int n, const CDamLoadCombination& comb, bool blankAfterColon = false) {
  DamBook(d, L, blankAfterColon ? "荷载组合%d: %s%s\n" : "荷载组合%d:%s%s\n", n, d.m_strMarks[2].c_str(),
          (comb.m_szName + "\n").c_str());
}

// The concrete or rock compression part of the limit-state toe and section
// checks: the effect at the downstream end against the design resistance.
void LimitCompression(CDamData& d, int L, const CDamData::CheckTotals& t, const CDamLoadCombination& comb,
                      float strength, float inc, float gd, float gm, const char* incLine, float& E, float& R) {
  // Edge stress at the downstream end, where a positive M relieves, raised by (1 + m2*m2) to the
  // stress along the sloping face. With W = 12000, B = 12, M = -7200, J = 144 and m2 = 0.75 the
  // edge stress is 1000 + 300 = 1300 kPa, and S = 1300*1.5625/1000 = 2.031 MPa.
  const float S = (t.W / t.B - t.M * (t.B / 2) / t.J) * (1 + t.m2 * t.m2) / 1000;
  // E and R go back to the caller, which compares them itself, because the concrete and rock
  // verdicts do not use the same margin.
  E = d.m_fImportance * comb.m_fPsi * S;
  // The strength is divided by the material factor gm and the structural factor gd: 10 MPa with
  // inc = 1, gm = 1.5 and gd = 1.8 leaves 3.704 MPa. Neither factor may be 0.
  R = (1 / gd) * (strength * inc / gm);
  // Only the printed slope loses its sign. Its square is the same either way, and the formula in
  // the book reads without negative factors.
  const float m2 = std::fabs(t.m2);
  DamBook(d, L + 1, "作用效应函数S(.)=((%.3f/%.3f-(%.3f)*%.3f/%.3f)*(1+%.3f*%.3f))/1000 = %.3fMPa\n", t.W, t.B, t.M,
          t.B / 2, t.J, m2, m2, S);
  DamBook(d, L + 1, "结构重要性系数=%.2f\t设计状况系数=%.2f\n", d.m_fImportance, comb.m_fPsi);
  DamBook(d, L + 1, "总作用效应=%.2f*%.2f*%.3f=%.3fMPa\n", d.m_fImportance, comb.m_fPsi, S, E);
  DamBook(d, L + 1, "结构抗力函数R(.)=%.3fMPa\n", strength);
  DamBook(d, L + 1, "结构系数=%.2f\t\t材料性能分项系数=%.2f\n", gd, gm);
  // incLine is used as a format and must take exactly one number. The line without earthquake
  // leaves inc out, so it agrees with R only as long as the caller passes 1 in that case.
  if (t.seismic) {
    DamBook(d, L + 1, incLine, inc);
    DamBook(d, L + 1, "总抗力效应=(1/%.2f)*((%.3f*%.2f)/%.3f)=%.3fMPa\n", gd, strength, inc, gm, R);
  } else {
    DamBook(d, L + 1, "总抗力效应=(1/%.2f)*(%.3f/%.2f)=%.3fMPa\n", gd, strength, gm, R);
  }
  DamBook(d, L + 1, "\n");
}
}  // namespace

// Checks concrete and rock at the toe, taking the dam's full height as section depth. Both
// materials use the same totals of one call to CheckBlockForces, but the second LimitCompression
// overwrites E and R, so the concrete's verdict has to be written before it.
void CDamData::JianSuan_BaZhiKangYa(int L) {
  TraceScope trace(*this, "JianSuan_BaZhiKangYa\t坝趾抗压强度承载能力极限状态检算\n");
  if (CheckCombinationsSelected(L, 0) <= 0) return;
  ResetEquipmentFactorChoice(0);
  ForSelected(*this, 0, [&](int c, int n, const CDamLoadCombination& comb) {
    CombinationLine(*this, L, n, comb, true);
    CheckTotals t;
    if (!CheckBlockForces(L, c, m_fDamHeight, m_fDamHeight, 1, "(1)各种荷载对计算截面的作用力\n", kStressGeometry,
                          t)) {
      DamBook(*this, L, "\n");
      // Leaves only this combination's callback; ForSelected goes on with the next one.
      return;
    }
    DamBook(*this, L, "(3)坝趾混凝土抗压强度检算\n");
    float E, R;
    // What an entry of m_fCheckCoef means depends on the edition. Here entry 1 is the structural
    // factor for concrete compression and entry 3 that for rock, 0 belongs to sliding and 2 to
    // tension at the downstream face.
    LimitCompression(*this, L, t, comb, m_fConcreteCompressive, SeismicFactor(kIncFc, t), comb.m_fCheckCoef[1],
                     m_fMatFactorConcreteCompressive, "混凝土抗压强度提高系数=%.2f (地震作用)\n", E, R);
    // The concrete at the toe is allowed 1.0 MPa above its design resistance;
    // the rock below it is not.
    bool ok = R + 1.0f > E;
    DamBook(*this, L + 1, "总作用效应=%.3fMPa    总抗力=%.3fMPa\n", E, R);
    DamBook(*this, L + 1, "坝趾混凝土抗压强度%s%s\n", Verdict(*this, ok), ok ? "满足要求\n" : "不满足要求\n");
    DamBook(*this, L, "(4)坝趾基岩抗压强度检算\n");
    LimitCompression(*this, L, t, comb, m_fRockCompressive, SeismicFactor(kIncFr, t), comb.m_fCheckCoef[3],
                     m_fMatFactorRockCompressive, "基岩抗压强度提高系数=%5.2f (地震作用)\n", E, R);
    ok = E < R;
    DamBook(*this, L + 1, "总作用效应=%.3fMPa    总抗力=%.3fMPa\n", E, R);
    DamBook(*this, L + 1, "坝趾基岩抗压强度%s%s\n", Verdict(*this, ok), ok ? "满足要求\n" : "不满足要求\n");
    DamBlankLine(*this);
  });
}

// The toe check's counterpart for a chosen depth d, with concrete alone to check. d is passed both
// as the depth to combine actions for and as the section's depth.
void CDamData::JianSuan_BaTiKangYa1(int L, float d) {
  TraceScope trace(*this, "JianSuan_BaTiKangYa1\t选定截面下游端点的抗压强度承载能力极限状态\n");
  if (OutsideDam(*this, d)) return;
  ResetEquipmentFactorChoice(1);
  ForSelected(*this, 1, [&](int c, int n, const CDamLoadCombination& comb) {
    CombinationLine(*this, L, n, comb);
    CheckTotals t;
    if (!CheckBlockForces(L, c, d, d, 1, "(1)各种荷载对截面的作用力\n", kStressGeometry, t)) {
      DamBook(*this, L, "\n");
      return;
    }
    DamBook(*this, L, "(3)混凝土抗压强度检算\n");
    float E, R;
    LimitCompression(*this, L, t, comb, m_fConcreteCompressive, SeismicFactor(kIncFc, t), comb.m_fCheckCoef[1],
                     m_fMatFactorConcreteCompressive, "混凝土抗压强度提高系数=%.2f (地震作用)\n", E, R);
    // No margin here, unlike the concrete at the toe: an effect equal to the resistance already
    // fails.
    const bool ok = E < R;
    DamBook(*this, L + 1, "总作用效应=%.3fMPa\t总抗力=%.3fMPa\n", E, R);
    DamBook(*this, L + 1, "混凝土抗压强度%s%s\n", Verdict(*this, ok), ok ? "满足要求\n" : "不满足要求\n");
    DamBlankLine(*this);
  });
}

namespace {
// The heel and upstream-face checks: no tension at the upstream end under
// standard values.
void LimitUpstreamTension(CDamData& d, int L, int kind, float depth, const char* forceHeading, const char* heading,
                          const char* effectFmt, const char* verdictText) {
  // Serves the heel (kind 5) and the upstream face (kind 6), which differ in depth and wording.
  // effectFmt is used as a format and must take three numbers in the order importance factor,
  // stress, effect.
  d.ResetEquipmentFactorChoice(kind);
  ForSelected(d, kind, [&](int c, int n, const CDamLoadCombination& comb) {
    CombinationLine(d, L, n, comb);
    CDamData::CheckTotals t;
    if (!d.CheckBlockForces(L, c, depth, depth, 0, forceHeading, CDamData::kStressGeometry, t)) {
      DamBook(d, L, "\n");
      return;
    }
    DamBook(d, L, "%s", heading);
    // Edge stress at the upstream end, so the moment enters with a plus where the downstream
    // formulas have a minus. With W = 12000, B = 12, J = 144 and M = -7200 it is (1000 - 300)/1000
    // = 0.7 MPa; with M = -28800 it is (1000 - 1200)/1000 = -0.2 MPa, a tension.
    const float s = (t.W / t.B + t.M * (t.B / 2) / t.J) / 1000;
    // The design situation factor m_fPsi that scales the compression and sliding effects is left
    // out under standard values.
    const float E = d.m_fImportance * s;
    DamBook(d, L + 1, "作用效应函数S(.)=(%.3f/%.3f+(%.3f)*%.3f/%.3f)/1000 = %.3fMPa\n", t.W, t.B, t.M, t.B / 2, t.J,
            s);
    DamBook(d, L + 1, "结构重要性系数=%.2f\n", d.m_fImportance);
    DamBook(d, L + 1, effectFmt, d.m_fImportance, s, E);
    DamBook(d, L + 1, "结构抗力函数R(.)=%.3fMPa\n", 0.0);
    DamBook(d, L + 1, "总抗力效应=%.3fMPa\n", 0.0);
    DamBook(d, L + 1, "\n");
    DamBook(d, L + 1, "总作用效应=%.3fMPa\t总抗力=%.3fMPa\n", E, 0.0);
    // Compression is positive, so the test against a resistance of 0 asks for real compression: a
    // stress of exactly 0 does not pass.
    const bool ok = E > 0;
    DamBook(d, L + 1, "%s%s%s\n", verdictText, Verdict(d, ok), ok ? "满足要求\n" : "不满足要求\n");
    DamBlankLine(d);
  });
}
}  // namespace

// The heel is the upstream end of the base section, hence the full dam height as depth. It has no
// section list, so the guard on selected combinations stands here and not in SectionLoop.
void CDamData::JianSuan_BaZhong_YingLi(int L) {
  TraceScope trace(*this, "JianSuan_BaZhong_YingLi\t坝踵垂直应力不出现拉应力\n");
  if (CheckCombinationsSelected(L, 5) <= 0) return;
  LimitUpstreamTension(*this, L, 5, m_fDamHeight, "(1)各种荷载对计算截面的作用力\n", "(3)坝踵混凝土抗拉强度\n",
                       "总作用效应=%.2f*%.3f=%.3fMPa\n", "坝踵混凝土抗拉强度");
}

void CDamData::JianSuan_BaTi_YingLi_Up1(int L, float d) {
  TraceScope trace(*this, "JianSuan_BaTi_YingLi_Up1\t坝体上游面的垂直应力不出现拉应力\n");
  if (OutsideDam(*this, d)) return;
  LimitUpstreamTension(*this, L, 6, d, "(1)各种荷载对截面的作用力\n", "(3)坝体截面上游混凝土抗拉强度检算\n",
                       "总作用效应=%.2f*(%.3f)=%.3fMPa\n", "混凝土抗拉");
}

// Unlike the upstream face, the downstream face is allowed some tension, so this check has a
// resistance of its own and does not share LimitUpstreamTension.
void CDamData::JianSuan_BaTi_YingLi_Down1(int L, float d) {
  TraceScope trace(*this, "JianSuan_BaTi_YingLi_Down1\t检算坝体下游面的垂直应力不出现拉应力\n");
  if (OutsideDam(*this, d)) return;
  ResetEquipmentFactorChoice(7);
  ForSelected(*this, 7, [&](int c, int n, const CDamLoadCombination& comb) {
    CombinationLine(*this, L, n, comb);
    CheckTotals t;
    if (!CheckBlockForces(L, c, d, d, 0, "(1)各种荷载对截面的作用力\n", kStressGeometry, t)) {
      DamBook(*this, L, "\n");
      return;
    }
    DamBook(*this, L, "(3)坝体截面下游混凝土抗拉强度检算\n");
    // The vertical stress itself, without the slope term that LimitCompression applies at the same
    // end.
    const float s = (t.W / t.B - t.M * (t.B / 2) / t.J) / 1000;
    const float E = m_fImportance * s;
    const float kt = SeismicFactor(kIncFt, t), gd = comb.m_fCheckCoef[2];
    // R is held as a positive amount of tension, while the book counts compression as positive and
    // therefore prints -R. With kt = 1 and gd = 1 the limit is 0.1 MPa, shown as -0.100.
    const float R = 0.1f * kt / gd;
    DamBook(*this, L + 1, "作用效应函数S(.)=(%.3f/%.3f-(%.3f)*%.3f/%.3f)/1000 = %.3fMPa\n", t.W, t.B, t.M, t.B / 2,
            t.J, s);
    DamBook(*this, L + 1, "结构重要性系数=%.2f\n", m_fImportance);
    DamBook(*this, L + 1, "总作用效应=%.2f*(%.3f)=%.3fMPa\n", m_fImportance, s, E);
    DamBook(*this, L + 1, "结构抗力函数R(.)=%.3fMPa(压为正)\n", -0.1);
    if (t.seismic) {
      DamBook(*this, L + 1, "混凝土抗拉强度提高系数=%5.2f (地震作用)\n", kt);
      DamBook(*this, L + 1, "总抗力效应=%.2f*%.3f/%.3f=%.3fMPa(压为正)\n", -0.1, kt, gd, -R);
    } else {
      DamBook(*this, L + 1, "总抗力效应=%.3f/%.3f=%.3fMPa(压为正)\n", -0.1, gd, -R);
    }
    DamBook(*this, L + 1, "\n");
    DamBook(*this, L + 1, "总作用效应=%.3fMPa\t总抗力=%.3fMPa(压为正)\n", E, -R);
    // Turning E makes tension positive for the comparison: with R = 0.1, E = -0.08 passes and E =
    // -0.12 fails. Equality passes here, unlike in the compression checks.
    const bool ok = -E <= R;
    DamBook(*this, L + 1, "混凝土抗拉%s%s\n", Verdict(*this, ok), ok ? "满足要求\n" : "不满足要求\n");
    DamBlankLine(*this);
  });
}

// ---- limit states: sliding ------------------------------------------------------------

namespace {
// One possible sliding plane with its texts, friction f and cohesion c in MPa, the seismic
// increases kf and kc, and the material factors gmf and gmc. Instances are filled by position, so
// two floats swapped in order would still compile.
struct ShearPlane {
  const char* heading;
  const char* name;
  float f, c, kf, kc, gmf, gmc;
  const char* pass;
};

// The effect is the thrust toward downstream, the way the dam slides.
void LimitShearFriction(CDamData& d, int L, const CDamData::CheckTotals& t, const CDamLoadCombination& comb,
                        const ShearPlane& p) {
  DamBook(d, L, "%s", p.heading);
  const float S = t.H;
  // H keeps its sign, so a thrust toward upstream gives a negative effect, which any positive
  // resistance exceeds.
  const float E = d.m_fImportance * comb.m_fPsi * S;
  const float gd = comb.m_fCheckCoef[0];
  // Friction on W plus cohesion over the length B, with 1000 turning MPa into kPa so that both
  // terms are in kN. With f/gmf = 1.3/1.3, c/gmc = 0.9/3, no increases, W = 12000, B = 12 and gd =
  // 1.2, R = (12000 + 3600)/1.2 = 13000 kN.
  const float R = (1 / gd) * ((p.f * p.kf / p.gmf) * t.W + (p.c * 1000 * p.kc / p.gmc) * t.B);
  DamBook(d, L + 1, "作用效应函数S(.)=%.3fkN\n", S);
  DamBook(d, L + 1, "结构重要性系数=%.2f\t设计状况系数=%.2f\n", d.m_fImportance, comb.m_fPsi);
  DamBook(d, L + 1, "总作用效应=%.2f*%.2f*%.3f=%.3fkN\n", d.m_fImportance, comb.m_fPsi, S, E);
  DamBook(d, L + 1, "结构系数=%.2f\n", gd);
  DamBook(d, L + 1, "%s抗剪断摩擦系数=%.2f\n", p.name, p.f);
  if (t.seismic) DamBook(d, L + 1, "%s抗剪断摩擦系数提高系数=%.2f (地震作用)\n", p.name, p.kf);
  DamBook(d, L + 1, "材料性能分项系数(抗剪断摩擦系数)=%.2f\n", p.gmf);
  DamBook(d, L + 1, "%s抗剪断粘聚力=%.2fMPa\n", p.name, p.c);
  if (t.seismic) DamBook(d, L + 1, "%s抗剪断粘聚力提高系数=%.2f (地震作用)\n", p.name, p.kc);
  DamBook(d, L + 1, "材料性能分项系数(抗剪断粘聚力)=%.2f\n", p.gmc);
  if (t.seismic)
    DamBook(d, L + 1, "总抗力=(1/%.2f)*((%.2f*%.2f/%.2f)*(%.3f)+(%.2f*1000*%.2f/%.2f)*%.3f)=%.3fkN\n", gd, p.f, p.kf,
            p.gmf, t.W, p.c, p.kc, p.gmc, t.B, R);
  else
    DamBook(d, L + 1, "总抗力=(1/%.2f)*((%.2f/%.2f)*(%.3f)+(%.2f*1000/%.2f)*%.3f)=%.3fkN\n", gd, p.f, p.gmf, t.W, p.c,
            p.gmc, t.B, R);
  DamBook(d, L + 1, "\n");
  DamBook(d, L + 1, "总作用效应=%.3fkN\t总抗力=%.3fkN\n", E, R);
  const bool ok = E < R;
  // A satisfied base plane's text ends its own line, so an empty line
  // follows it; the failed one and the lift joint's do not.
  DamBook(d, L + 1, "%s的抗滑%s%s\n", p.name, Verdict(d, ok), ok ? p.pass : "不满足要求");
  DamBook(d, L, "\n");
}
}  // namespace

// Checks three planes at the base against the same totals: the dam's concrete, the contact with
// the rock, and the rock itself. Each plane gets its own verdict and none is singled out as
// governing.
void CDamData::JianSuan_BaTi_JiYan_Pinwall(int L) {
  TraceScope trace(*this, "JianSuan_BaTi_JiYan_Pinwall\t混凝土与基岩接确面的抗滑稳定极限状态\n");
  if (CheckCombinationsSelected(L, 2) <= 0) return;
  ResetEquipmentFactorChoice(2);
  ForSelected(*this, 2, [&](int c, int n, const CDamLoadCombination& comb) {
    CombinationLine(*this, L, n, comb);
    CheckTotals t;
    if (!CheckBlockForces(L, c, m_fDamHeight, m_fDamHeight, 1, "(1)各种荷载对截面的作用力\n", kSlidingGeometry,
                          t)) {
      DamBook(*this, L, "\n");
      return;
    }
    // Both material factor arrays are indexed by the contact kinds, so a plane must take its
    // friction and cohesion factors from the same row.
    const float* gf = m_fMatFactorFriction;
    const float* gc = m_fMatFactorCohesion;
    const ShearPlane planes[3] = {
        {"(3)坝基混凝土抗滑稳定\n", "坝基混凝土", m_fJointFriction, m_fJointCohesion, SeismicFactor(kIncJointF, t),
         SeismicFactor(kIncJointC, t), gf[kConcreteConcrete], gc[kConcreteConcrete], "满足要求\n"},
        {"(4)坝基面抗滑稳定\n", "坝基面", m_fBaseFriction, m_fBaseCohesion, SeismicFactor(kIncBaseF, t),
         SeismicFactor(kIncBaseC, t), gf[kConcreteRock], gc[kConcreteRock], "满足要求\n"},
        {"(5)坝基基岩抗滑稳定\n", "坝基基岩", m_fRockFriction, m_fRockCohesion, SeismicFactor(kIncRockF, t),
         SeismicFactor(kIncRockC, t), gf[kRockRock], gc[kRockRock], "满足要求\n"}};
    for (const ShearPlane& p : planes) LimitShearFriction(*this, L, t, comb, p);
  });
}

// One plane instead of three, with the joint's strengths and the concrete-on-concrete row, at
// depth d. Its pass text has no line end of its own, unlike those of the base planes.
void CDamData::JianSuan_BaTi_HNT_Pinwall1(int L, float d) {
  TraceScope trace(*this, "JianSuan_BaTi_HNT_Pinwall1\t检算坝体选定截面的抗滑检算\n");
  ResetEquipmentFactorChoice(3);
  ForSelected(*this, 3, [&](int c, int n, const CDamLoadCombination& comb) {
    CombinationLine(*this, L, n, comb);
    CheckTotals t;
    if (!CheckBlockForces(L, c, d, d, 1, "(1)各种荷载对截面的作用力\n", kSlidingGeometry, t)) {
      DamBook(*this, L, "\n");
      return;
    }
    const ShearPlane p = {"(3)混凝土层面抗滑检算\n",
                          "混凝土层面",
                          m_fJointFriction,
                          m_fJointCohesion,
                          SeismicFactor(kIncJointF, t),
                          SeismicFactor(kIncJointC, t),
                          m_fMatFactorFriction[kConcreteConcrete],
                          m_fMatFactorCohesion[kConcreteConcrete],
                          "满足要求"};
    LimitShearFriction(*this, L, t, comb, p);
  });
}

// Builds the two wedges under the dam: ABD upstream on the plane AB, BCD downstream on the plane
// BC, with BD as the upright face between them. Angles come in degrees and are kept in radians.
// The index is not tested here, so callers must do it first.
void CDamData::PrepareDeepWedges(int i, DeepWedges& w) {
  w = DeepWedges();
  CDamDeepSlideSurface& s = m_arrDeepSlides[static_cast<size_t>(i)];
  w.theta = s.m_fThrustAngle * kPi / 180;
  w.alpha = s.m_fAngle[0] * kPi / 180;
  w.beta = s.m_fAngle[1] * kPi / 180;
  w.xA = -s.m_fDist[0];
  w.xC = s.m_fDist[1];
  const float ta = static_cast<float>(std::tan(w.alpha)), tb = static_cast<float>(std::tan(w.beta));
  // Places B so that both planes reach the same depth there. With tan(alpha) = 0.25, tan(beta) =
  // 0.75, A at -10 and C at 50, lambda is 0.75 and xB = -2.5 + 37.5 = 35; the depth is 45*0.25 =
  // 11.25 from A and 15*0.75 = 11.25 from C. Tangents that cancel out would divide by 0, so B then
  // goes midway.
  const float lambda = FloatEqualRel(ta + tb, 0, 4) ? 0.5f : tb / (ta + tb);
  w.xB = (1 - lambda) * w.xA + lambda * w.xC;
  w.h = (w.xB - w.xA) * ta;
  // Weights of the two triangles for one metre of dam; both share the height h, the length of BD.
  w.G1 = 0.5f * (w.xB - w.xA) * w.h * s.m_fGamma * s.m_fWeightFactor;
  w.G2 = 0.5f * (w.xC - w.xB) * w.h * s.m_fGamma * s.m_fWeightFactor;
  w.L1 = static_cast<float>((w.xB - w.xA) / std::cos(w.alpha));
  w.L2 = static_cast<float>((w.xC - w.xB) / std::cos(w.beta));
  // This points into the stored surface and not to a copy, so the two assignments below change the
  // surface in m_arrDeepSlides.
  float* u = s.m_fUpliftReduce;
  // The three faces AB, BC and BD meet in B, where there can be but one pressure. The value
  // entered for AB is taken over for the other two, and this must happen before U2 and U3 are
  // formed.
  u[3] = u[1];
  u[5] = u[1];
  const float gu = s.m_fUpliftFactor;
  // The mean of the two end pressures times the length of the face: 200 and 100 with a factor of 1
  // over 46 m give 150*46 = 6900 kN.
  w.U1 = gu * (u[0] + u[1]) / 2 * w.L1;
  w.U2 = gu * (u[2] + u[3]) / 2 * w.L2;
  w.U3 = gu * (u[4] + u[5]) / 2 * w.h;
}

// The resistance here is the largest horizontal thrust the two wedges can hold with both planes at
// their limit. It is linear in the dam's weight, R = a*W + b, so a and b are worked out once per
// surface and each combination only puts in its own W.
void CDamData::JianSuan_ShenCeng_Pinwall1(int L, int i) {
  TraceScope trace(*this, "JianSuan_ShenCeng_Pinwall1\t深层抗滑稳定计算\n");
  // Has to precede PrepareDeepWedges, which indexes the array without a test.
  if (i < 0 || i >= static_cast<int>(m_arrDeepSlides.size())) return;
  DeepWedges w;
  PrepareDeepWedges(i, w);
  const CDamDeepSlideSurface& s = m_arrDeepSlides[static_cast<size_t>(i)];
  const float gmf = m_fMatFactorFriction[kWeakPlane], gmc = m_fMatFactorCohesion[kWeakPlane];
  // Design strengths: the material factors are applied here at the source, and cohesion is turned
  // into kPa. Only the structural factor is left for the comparison below.
  const double f1 = s.m_fFriction[0] / gmf, c1 = 1000.0 * s.m_fCohesion[0] / gmc;
  const double f2 = s.m_fFriction[1] / gmf, c2 = 1000.0 * s.m_fCohesion[1] / gmc;
  const double ca = std::cos(w.alpha), sa = std::sin(w.alpha), cb = std::cos(w.beta), sb = std::sin(w.beta);
  const double denQ = std::cos(w.theta + w.beta) - f2 * std::sin(w.theta + w.beta);
  const double denN = ca + f1 * sa;
  // Both denominators come from solving the balance of a wedge for an unknown force. Near 0 that
  // force has no definite value, so a and b are left unused.
  const bool solvable = std::fabs(denQ) > 1e-9 && std::fabs(denN) > 1e-9;
  double a = 0, b = 0;
  if (solvable) {
    // Force across BD that brings the downstream wedge to its limit: friction and cohesion on BC
    // balance Q's push along the plane together with G2 and U3. W and H do not occur, as this
    // wedge does not carry the dam.
    const double Q = (f2 * (w.G2 * cb + w.U3 * sb - w.U2) + c2 * w.L2 + w.G2 * sb - w.U3 * cb) / denQ;
    // The part of the upstream wedge's balance along AB that does not depend on W. Dividing by
    // denN solves the balance for the horizontal thrust, and U3 is then added back.
    const double N = Q * (std::cos(w.theta - w.alpha) - f1 * std::sin(w.theta - w.alpha)) +
                     w.G1 * (f1 * ca - sa) - f1 * w.U1 + c1 * w.L1;
    a = (f1 * ca - sa) / denN;
    b = N / denN + w.U3;
  }
  ResetEquipmentFactorChoice(4);
  ForSelected(*this, 4, [&](int c, int n, const CDamLoadCombination& comb) {
    CombinationLine(*this, L, n, comb);
    CheckTotals t;
    // The dam's base uplift stays out: the planes' uplift acts through U1 to U3.
    CheckBlockForces(L, c, 2 * m_fDamHeight, m_fDamHeight, 1, "(1)各种荷载对截面的作用力\n", kNoGeometry, t);
    DamBook(*this, L, "(2)抗滑稳定检算\n");
    const float gd = comb.m_fCheckCoef[0];
    const float E = m_fImportance * comb.m_fPsi * t.H;
    DamBook(*this, L + 1, "结构重要性系数=%.2f\t设计状况系数=%.2f\n", m_fImportance, comb.m_fPsi);
    DamBook(*this, L + 1, "结构系数=%.2f\n", gd);
    DamBook(*this, L + 1, "\n");
    if (!solvable) {
      // The wedges cannot carry a thrust that the surface's angles make
      // indeterminate; the surface is not reported as safe.
      DamBook(*this, L + 1, "滑动面的角度和参数使抗力无法计算\n");
      DamBook(*this, L + 1, "滑动面抗滑%s%s\n", Verdict(*this, false), "不满足要求\n");
      DamBook(*this, L, "\n");
      return;
    }
    const float R = static_cast<float>(a * t.W + b);
    // The book shows the resistance already divided by gd, the value the test uses. With a = 0.5,
    // b = 3000, W = 12000 and gd = 1.2 that is 9000/1.2 = 7500 kN.
    DamBook(*this, L + 1, "总作用效应=%.3fkN\t总抗力=%.3fkN\n", E, R / gd);
    const bool ok = R / gd > E;
    DamBook(*this, L + 1, "滑动面抗滑%s%s\n", Verdict(*this, ok), ok ? "满足要求\n" : "不满足要求\n");
    DamBook(*this, L, "\n");
  });
}

// ---- water-resources edition: allowable stresses ----------------------------------------

namespace {
// The toe and section compression blocks of this edition open with an empty
// line and end without one.
void WaterCombinationLine(CDamData& d, int L, int n, const CDamLoadCombination& comb) {
  DamBook(d, L, "\n");
  DamBook(d, L, "荷载组合%d:%s%s\n", n, d.m_strMarks[2].c_str(), comb.m_szName.c_str());
}

// The allowable compression of concrete, fc·kc/K.
float ConcreteAllowable(CDamData& d, int L, const CDamData::CheckTotals& t, float K) {
  // Writes its lines to the book while it computes, so the place of the call decides where they
  // appear. K is divided by as given; callers take it from CompressiveSafetyFactor, which keeps it
  // above 0. Without earthquake, fc = 20 and K = 4 give 5 MPa.
  const float fc = d.m_fConcreteCompressive, kc = t.seismic ? d.m_fSeismicIncrease[kIncFc] : 1.0f;
  const float allowed = fc * kc / K;
  DamBook(d, L + 1, "混凝土极限抗压强度R`a~ = %.2fMPa\n", fc);
  DamBook(d, L + 1, "抗压安全系数 K = %.2f\n", K);
  if (t.seismic) {
    DamBook(d, L + 1, "混凝土抗压强度提高系数=%.2f (地震作用)\n", kc);
    DamBook(d, L + 1, "混凝土的允许应力[σ] = R`a~*f/K = %.3f*%.2f/%.2f = %.3fMPa\n", fc, kc, K, allowed);
  } else {
    DamBook(d, L + 1, "混凝土的允许应力[σ] = R`a~/K = %.3f/%.2f = %.3fMPa\n", fc, K, allowed);
  }
  return allowed;
}

// A stress against its allowable value. Most of these checks let the stress
// stand up to 1.0 MPa above it; the upstream face allows no tension at all.
// A verdict ends its own line, so an empty line follows it, but for the
// section compressions, whose next section follows at once.
void StressVerdict(CDamData& d, int L, float s, float allowed, const std::string& pass,
                   const std::string& fail, bool margin = true, bool ownLineEnd = true) {
  // With an allowed 5 MPa, a stress of 5.6 passes with the margin and fails without it. The
  // comparison is strict in both cases, so without the margin a stress equal to the allowed one
  // fails.
  const bool ok = margin ? allowed + 1.0f > s : s < allowed;
  const char* end = ownLineEnd ? "\n" : "";
  if (ok)
    DamBook(d, L + 1, "σ`y~ < [σ]，%s%s%s\n", d.m_strMarks[0].c_str(), pass.c_str(), end);
  else
    DamBook(d, L + 1, "σ`y~ > [σ]，%s%s%s\n", d.m_strMarks[1].c_str(), fail.c_str(), end);
}

// The input check refuses a factor of 0 or less; a smaller one than the
// floor still divides by the floor.
float CompressiveSafetyFactor(const CDamLoadCombination& comb) { return std::max(comb.m_fCheckCoef[1], 0.00001f); }
}  // namespace

// Both materials are held against the same vertical stress, without the slope term of the
// limit-state edition. Partial factors give way to a safety factor on the concrete's strength.
void CDamDataWaterCode::JianSuan_BaZhiKangYa(int L) {
  TraceScope trace(*this, "JianSuan_BaZhiKangYa\t坝趾抗压强度检算\n");
  if (CheckCombinationsSelected(L, 0) <= 0) return;
  ResetEquipmentFactorChoice(0);
  ForSelected(*this, 0, [&](int c, int n, const CDamLoadCombination& comb) {
    WaterCombinationLine(*this, L, n, comb);
    CheckTotals t;
    if (!CheckBlockForces(L, c, m_fDamHeight, m_fDamHeight, 1, "(1)各种荷载对计算截面的作用力\n", kStressGeometry,
                          t))
      return;
    DamBook(*this, L, "(3)坝趾混凝土抗压强度检算\n");
    const float s = (t.W / t.B - t.M * (t.B / 2) / t.J) / 1000;
    DamBook(*this, L + 1, "坝趾面垂直应力σ`y~ = Σ W/A - Σ Mx/J\n");
    DamBook(*this, L + 1, " = %.3f/%.3f -  (%.3f*%.3f)/%.3f = %.3fMPa\n", t.W, t.B, t.M, t.B / 2, t.J, s);
    const float K = CompressiveSafetyFactor(comb);
    // The allowable stress is worked out as an argument, so its lines reach the book before the
    // verdict that StressVerdict writes.
    StressVerdict(*this, L, s, ConcreteAllowable(*this, L, t, K), "坝趾混凝土抗压强度满足要求",
                  "坝趾混凝土抗压强度不满足要求");
    DamBook(*this, L, "(4)坝趾基岩抗压强度检算\n");
    // The rock's strength is taken as the allowable stress as it stands: no safety factor divides
    // it, only the seismic increase applies.
    const float fr = m_fRockCompressive, kr = SeismicFactor(kIncFr, t), allowed = fr * kr;
    if (t.seismic) {
      DamBook(*this, L + 1, "基岩抗压强度提高系数=%.2f (地震作用)\n", kr);
      DamBook(*this, L + 1, "基岩的允许应力[σ] = %.3f*%.2f = %.3fMPa\n", fr, kr, allowed);
    } else {
      DamBook(*this, L + 1, "基岩的允许应力[σ] = %.3fMPa\n", allowed);
    }
    StressVerdict(*this, L, s, allowed, "坝趾基岩抗压强度满足要求", "坝趾基岩抗压强度不满足要求");
  });
}

// The toe's tension is held to the allowed toe tension for the concrete and
// the rock alike: a compressive strength is no limit of tension. Under an
// earthquake the concrete's allowance rises with its compressive increase.
void CDamDataWaterCode::CheckToeTensionConstruction(int L) {
  TraceScope trace(*this, "JianSuan_BaZhiKangYa\t坝趾抗压强度检算\n");
  if (CheckCombinationsSelected(L, 0) <= 0) return;
  ResetEquipmentFactorChoice(0);
  ForSelected(*this, 0, [&](int c, int n, const CDamLoadCombination& comb) {
    WaterCombinationLine(*this, L, n, comb);
    CheckTotals t;
    if (!CheckBlockForces(L, c, m_fDamHeight, m_fDamHeight, 1, "(1)各种荷载对计算截面的作用力\n", kStressGeometry,
                          t))
      return;
    // Turned round so that tension is positive: an axial part of 1000 kPa less a moment part of
    // 1200 gives -200, hence s = 0.2 MPa. A toe under compression gives a negative s.
    const float s = -(t.W / t.B - t.M * (t.B / 2) / t.J) / 1000;
    DamBook(*this, L + 1, "坝趾面垂直应力σ`y~ = -(Σ W/A - Σ Mx/J)\n");
    DamBook(*this, L + 1, " = -(%.3f/%.3f -  (%.3f*%.3f)/%.3f) = %.3fMPa\n", t.W, t.B, t.M, t.B / 2, t.J, s);
    // In this edition entry 2 of m_fCheckCoef is the allowed toe tension in MPa, and no longer the
    // structural factor it is in the limit-state checks.
    const float toe = comb.m_fCheckCoef[2];
    // One row per material, so the loop writes both parts alike. incLine and allowedFmt are used
    // as formats: the first takes one number, the second a name and three numbers.
    const struct {
      const char* heading;
      const char* name;
      float inc;
      const char* incLine;
      const char* allowedFmt;
    } parts[2] = {{"(3)坝趾混凝土抗拉强度检算\n", "混凝土", SeismicFactor(kIncFc, t),
                   "混凝土抗压强度提高系数=%.2f (地震作用)\n", "%s的允许应力[σ] = %.3f*%.2f= %.3fMPa\n"},
                  {"(4)坝趾基岩抗拉强度检算\n", "基岩", SeismicFactor(kIncFr, t),
                   "基岩抗拉强度提高系数=%.2f (地震作用)\n", "%s的允许应力[σ] = %.3f*%.2f = %.3fMPa\n"}};
    for (const auto& p : parts) {
      DamBook(*this, L, "%s", p.heading);
      const float allowed = toe * p.inc;
      if (t.seismic) {
        DamBook(*this, L + 1, p.incLine, p.inc);
        DamBook(*this, L + 1, p.allowedFmt, p.name, toe, p.inc, allowed);
      } else {
        DamBook(*this, L + 1, "%s的允许应力[σ] = %.3fMPa\n", p.name, allowed);
      }
      StressVerdict(*this, L, s, allowed, std::string("坝趾") + p.name + "抗拉强度满足要求",
                    std::string("坝趾") + p.name + "抗拉强度不满足要求");
    }
  });
}

namespace {
// The principal stress at the downstream face, compression positive. The
// face takes the pressure normal to it (a fill on a sloping face presses less
// than its horizontal intensity) and the water inside the dam at that end, as
// the edge stresses of the section take them.
float DownstreamPrincipal(CDamData& d, const CDamData::CheckTotals& t, float depth, float& Pf, float& Pu) {
  // pu, tu, td and uu only take results the calls hand back and this formula does not need. The
  // calls get the depth but no combination, so CheckBlockForces must have run for the same
  // combination before.
  float pu = 0, tu = 0, td = 0, uu = 0;
  Pf = Pu = 0;
  d.SumFacePressures(depth, pu, Pf, tu, td);
  // With uplift switched off there is no water inside the dam to count, and Pu keeps the 0 set
  // above.
  if (d.m_bUpliftOn) d.GetEndWaterPressures(depth, uu, Pu);
  const float m2 = t.m2;
  // All terms are in kPa until the division by 1000. An edge stress of 1300 with m2 = 0.75, Pf =
  // 100 and Pu = 20 gives 1300*1.5625 - 0.5625*80 = 1986.25 kPa, or 1.986 MPa. On a vertical face,
  // m2 = 0, the pressures drop out.
  return ((t.W / t.B - t.M * (t.B / 2) / t.J) * (1 + m2 * m2) - m2 * m2 * (Pf - Pu)) / 1000;
}
}  // namespace

void CDamDataWaterCode::JianSuan_BaTiKangYa1(int L, float d) {
  TraceScope trace(*this, "JianSuan_BaTiKangYa1\t选定截面下游端点的抗压强度验算\n", "JianSuan_BaTiKangYa1\t选定截面下游端点的抗压强度\n");
  if (OutsideDam(*this, d)) return;
  ResetEquipmentFactorChoice(1);
  ForSelected(*this, 1, [&](int c, int n, const CDamLoadCombination& comb) {
    WaterCombinationLine(*this, L, n, comb);
    CheckTotals t;
    // No empty line is written on leaving, because this edition's next compression block opens
    // with one itself.
    if (!CheckBlockForces(L, c, d, d, 1, "(1)各种荷载对截面的作用力\n", kStressGeometry, t)) return;
    DamBook(*this, L, "(3)混凝土抗压强度检算\n");
    float Pf, Pu;
    const float s = DownstreamPrincipal(*this, t, d, Pf, Pu);
    DamBook(*this, L + 1, "坝体下游面最大主应力σ = (Σ W/A - Σ Mx/J)(1+m`2~^2~) - m`2~^2~(P'-P`u~^d~)\n");
    DamBook(*this, L + 1, " = (%.3f/%.3f - (%.3f*%.3f)/%.3f)*(1+%.3f*%.3f)  - %.3f*%.3f*(%.3f - %.3f)= %.3fMPa\n",
            t.W, t.B, t.M, t.B / 2, t.J, t.m2, t.m2, t.m2, t.m2, Pf, Pu, s);
    const float K = CompressiveSafetyFactor(comb);
    char pass[128], fail[128];
    std::snprintf(pass, sizeof pass, "距高坝底%8.3fm的截面下游端点混凝土抗压强度满足要求", d);
    std::snprintf(fail, sizeof fail, "距高坝底%8.3fm的截面下游端点混凝土抗压强度不满足要求", d);
    // The last two arguments keep the 1.0 MPa margin but leave off the additional line end.
    StressVerdict(*this, L, s, ConcreteAllowable(*this, L, t, K), pass, fail, true, false);
  });
}

namespace {
// Heel and upstream face: no tension at the upstream end under standard
// values; the allowed tension there is 0.
void WaterUpstreamTension(CDamData& d, int L, int kind, float depth, const char* forceHeading, const char* heading,
                          const char* stressLine, bool heel, const char* pass, const char* fail) {
  // heel decides two things: which lines on the allowable stress are written, and whether
  // StressVerdict applies its margin.
  d.ResetEquipmentFactorChoice(kind);
  ForSelected(d, kind, [&](int c, int n, const CDamLoadCombination& comb) {
    CombinationLine(d, L, n, comb);
    CDamData::CheckTotals t;
    if (!d.CheckBlockForces(L, c, depth, depth, 0, forceHeading, CDamData::kStressGeometry, t)) {
      DamBook(d, L, "\n");
      return;
    }
    DamBook(d, L, "%s", heading);
    // Tension is positive here, the reverse of LimitUpstreamTension, since the value is held
    // against an allowed tension and not against a resistance.
    const float s = -(t.W / t.B + t.M * (t.B / 2) / t.J) / 1000;
    DamBook(d, L + 1, "%s", stressLine);
    DamBook(d, L + 1, " = -(%.3f/%.3f + (%.3f*%.3f)/%.3f) = %.3fMPa\n", t.W, t.B, t.M, t.B / 2, t.J, s);
    if (heel) {
      DamBook(d, L + 1, "混凝土极限抗拉强度R`a~ = %.2fMPa\n", 0.0);
      if (t.seismic) {
        DamBook(d, L + 1, "混凝土抗拉强度提高系数=%.2f (地震作用)\n", 1.0);
        DamBook(d, L + 1, "混凝土的允许应力[σ] = %.3f*%.2f = %.3fMPa\n", 0.0, 1.0, 0.0);
      } else {
        DamBook(d, L + 1, "混凝土的允许应力[σ] = %.3fMPa\n", 0.0);
      }
    } else {
      DamBook(d, L + 1, "坝体上游混凝土允许抗应力[σ] = %.2fMPa\n", 0.0);
    }
    // heel goes in as the margin argument. At the upstream face, where it is false, a stress of
    // exactly 0 is not below the allowed 0 and fails.
    StressVerdict(d, L, s, 0.0f, pass, fail, heel);
    DamBook(d, L, "\n");
  });
}
}  // namespace

void CDamDataWaterCode::JianSuan_BaZhong_YingLi(int L) {
  TraceScope trace(*this, "JianSuan_BaZhong_YingLi\t坝踵垂直应力不出现拉应力\n");
  if (CheckCombinationsSelected(L, 5) <= 0) return;
  WaterUpstreamTension(*this, L, 5, m_fDamHeight, "(1)各种荷载对计算截面的作用力\n", "(3)坝踵混凝土抗拉强度\n",
                       "坝踵垂直应力σ`y~ = -(Σ W/A + Σ Mx/J)\n", true, "坝踵混凝土抗拉强度满足要求",
                       "坝踵混凝土抗拉强度不满足要求");
}

void CDamDataWaterCode::JianSuan_BaTi_YingLi_Up1(int L, float d) {
  TraceScope trace(*this, "JianSuan_BaTi_YingLi_Up1\t坝体上游面的垂直应力不出现拉应力\n");
  if (OutsideDam(*this, d)) return;
  WaterUpstreamTension(*this, L, 6, d, "(1)各种荷载对截面的作用力\n", "(3)坝体截面上游混凝土抗拉强度检算\n",
                       "坝体上游垂直应力σ`y~ = -(Σ W/A + Σ Mx/J)\n", false, "坝体上游混凝土抗拉满足要求",
                       "坝体上游混凝土抗拉不满足要求");
}

// Compares the principal stress along the sloping face, where the limit-state edition takes the
// vertical one. The allowed tension is entered with the combination and is not raised by an
// earthquake.
void CDamDataWaterCode::JianSuan_BaTi_YingLi_Down1(int L, float d) {
  TraceScope trace(*this, "JianSuan_BaTi_YingLi_Down1\t检算坝体下游面的垂直应力不出现拉应力\n");
  if (OutsideDam(*this, d)) return;
  ResetEquipmentFactorChoice(7);
  ForSelected(*this, 7, [&](int c, int n, const CDamLoadCombination& comb) {
    CombinationLine(*this, L, n, comb);
    CheckTotals t;
    if (!CheckBlockForces(L, c, d, d, 0, "(1)各种荷载对截面的作用力\n", kStressGeometry, t)) {
      DamBook(*this, L, "\n");
      return;
    }
    DamBook(*this, L, "(3)坝体截面下游混凝土抗拉强度检算\n");
    float Pf, Pu;
    // DownstreamPrincipal counts compression as positive, so the sign is turned to make tension
    // positive; a face under compression gives a negative s, which passes any allowed tension of 0
    // or more.
    const float s = -DownstreamPrincipal(*this, t, d, Pf, Pu);
    const float allowed = comb.m_fCheckCoef[5];
    DamBook(*this, L + 1, "坝体下游面最大主应力σ = -(Σ W/A - Σ Mx/J)(1+m`2~^2~) + m`2~^2~(P'-P`u~^d~)\n");
    DamBook(*this, L + 1, " = -(%.3f/%.3f - (%.3f*%.3f)/%.3f)*(1+%.3f*%.3f)  + %.3f*%.3f*(%.3f - %.3f)= %.3fMPa\n",
            t.W, t.B, t.M, t.B / 2, t.J, t.m2, t.m2, t.m2, t.m2, Pf, Pu, s);
    DamBook(*this, L + 1, "坝体下游面混凝土允许抗应力[σ] = %.2fMPa\n", allowed);
    const bool ok = s < allowed;
    if (ok)
      DamBook(*this, L + 1, "σ < [σ]，%s%s\n", m_strMarks[0].c_str(), "坝体下游面混凝土抗拉满足要求\n");
    else
      DamBook(*this, L + 1, "σ > [σ]，%s%s\n", m_strMarks[1].c_str(), "坝体下游面混凝土抗拉不满足要求\n");
    DamBook(*this, L, "\n");
  });
}

// ---- water-resources edition: safety factors -------------------------------------------

namespace {
// A thrust of nothing, or one toward upstream, does not push the dam
// downstream: its factor stands at 9999.
float SafetyFactor(float R, float H) { return H < 0.00001f ? 9999.0f : R / H; }
}  // namespace

// Makes two checks with the same W and H: shear-friction, with friction and cohesion from the
// rock's strengths, and plain friction from the base's coefficient with no cohesion. They have
// separate required factors, entries 3 and 0 of m_fCheckCoef.
void CDamDataWaterCode::JianSuan_BaTi_JiYan_Pinwall(int L) {
  TraceScope trace(*this, "JianSuan_BaTi_JiYan_Pinwall\t坝基面抗剪断\n", "JianSuan_BaTi_JiYan_Pinwall\t混凝土与基岩接确面的抗滑稳定极限状态\n");
  if (CheckCombinationsSelected(L, 2) <= 0) return;
  ResetEquipmentFactorChoice(2);
  ForSelected(*this, 2, [&](int c, int n, const CDamLoadCombination& comb) {
    CombinationLine(*this, L, n, comb);
    CheckTotals t;
    if (!CheckBlockForces(L, c, m_fDamHeight, m_fDamHeight, 1, "(1)各种荷载对截面的作用力\n", kSlidingGeometry,
                          t)) {
      DamBook(*this, L, "\n");
      return;
    }
    // shear-friction on the rock row
    DamBook(*this, L, "(3)坝基面抗剪断强度验算\n");
    const float f1 = m_fRockFriction, c1 = m_fRockCohesion;
    const float kf1 = SeismicFactor(kIncRockF, t), kc1 = SeismicFactor(kIncRockC, t);
    // With f1 = 1, c1 = 0.5 MPa, no increases, W = 12000 and B = 12 this is 12000 + 0.5*1000*12 =
    // 18000 kN; a thrust of 6000 kN then gives K1 = 3.
    const float R1 = f1 * kf1 * t.W + c1 * 1000 * kc1 * t.B;
    // Unlike the other factors, the base's shear-friction factor divides an
    // idle or upstream thrust by its floor instead of standing at 9999.
    const float K1 = R1 / (t.H < 0.00001f ? 0.00001f : t.H);
    DamBook(*this, L + 1, "滑动力 = %.3fkN\n", t.H);
    DamBook(*this, L + 1, "坝体混凝土与坝基接触面抗剪断摩擦系数 = %.2f\n", f1);
    if (t.seismic) DamBook(*this, L + 1, "坝体混凝土与坝基接触面抗剪断摩擦系数提高系数 = %.2f (地震作用)\n", kf1);
    DamBook(*this, L + 1, "坝体混凝土与坝基接触面抗剪断粘聚力 = %.2fMPa\n", c1);
    if (t.seismic) {
      DamBook(*this, L + 1, "坝体混凝土与坝基接触面抗剪断粘聚力提高系数 = %.2f (地震作用)\n", kc1);
      DamBook(*this, L + 1, "抗滑力 = (%.2f*%.2f)*%.2f + (%.2f*%.2f)*1000*%.2f = %.3fkN\n", f1, kf1, t.W, c1, kc1, t.B,
              R1);
    } else {
      DamBook(*this, L + 1, "抗滑力 = %.2f*%.2f + %.2f*1000*%.2f = %.3fkN\n", f1, t.W, c1, t.B, R1);
    }
    DamBook(*this, L + 1, "抗剪断安全系数K' = %.3f\n", K1);
    const float need1 = comb.m_fCheckCoef[3];
    // The small tolerance lets a factor equal to the required one pass in spite of float rounding:
    // 3.0 against 3.0 is satisfied.
    bool ok = K1 - need1 > -0.00001f;
    if (ok)
      DamBook(*this, L + 1, "K' > %.3f，%s%s\n", need1, m_strMarks[0].c_str(), "坝基面抗剪断强度满足要求\n");
    else
      DamBook(*this, L + 1, "K' < %.3f，%s%s\n", need1, m_strMarks[1].c_str(), "坝基面抗剪断强度不满足要求");
    // friction only on the base row
    DamBook(*this, L, "(4)坝基面抗剪强度验算\n");
    const float f = m_fBaseFriction, kf = SeismicFactor(kIncBaseF, t);
    const float R = f * kf * t.W;
    // Without cohesion the factor rests on W alone, and a thrust that does not push downstream
    // yields 9999, which meets any usual requirement.
    const float K = SafetyFactor(R, t.H);
    DamBook(*this, L + 1, "滑动力 = %.3fkN\n", t.H);
    DamBook(*this, L + 1, "坝体混凝土与坝基接触面抗剪摩擦系数 = %.2f\n", f);
    if (t.seismic) {
      DamBook(*this, L + 1, "坝体混凝土与坝基接触面抗剪摩擦系数提高系数 = %.2f (地震作用)\n", kf);
      DamBook(*this, L + 1, "抗滑力 = (%.2f*%.2f)*%.2f = %.3fkN\n", f, kf, t.W, R);
    } else {
      DamBook(*this, L + 1, "抗滑力 = %.2f*%.2f = %.3fkN\n", f, t.W, R);
    }
    DamBook(*this, L + 1, "抗剪安全系数K = %.3f\n", K);
    const float need = comb.m_fCheckCoef[0];
    ok = K - need > -0.00001f;
    if (ok)
      DamBook(*this, L + 1, "K' > %.3f，%s%s\n", need, m_strMarks[0].c_str(), "坝基面抗剪强度满足要求\n");
    else
      DamBook(*this, L + 1, "K' < %.3f，%s%s\n", need, m_strMarks[1].c_str(), "坝基面抗剪强度不满足要求");
    DamBook(*this, L, "\n");
  });
}

void CDamDataWaterCode::JianSuan_BaTi_HNT_Pinwall1(int L, float d) {
  TraceScope trace(*this, "JianSuan_BaTi_HNT_Pinwall1\t检算坝体选定截面的抗滑检算\n");
  ResetEquipmentFactorChoice(3);
  ForSelected(*this, 3, [&](int c, int n, const CDamLoadCombination& comb) {
    CombinationLine(*this, L, n, comb);
    CheckTotals t;
    if (!CheckBlockForces(L, c, d, d, 1, "(1)各种荷载对截面的作用力\n", kSlidingGeometry, t)) {
      DamBook(*this, L, "\n");
      return;
    }
    DamBook(*this, L, "(3)混凝土层面抗剪断稳定检算\n");
    const float f = m_fJointFriction, co = m_fJointCohesion;
    const float kf = SeismicFactor(kIncJointF, t), kc = SeismicFactor(kIncJointC, t);
    // The same form as the base's shear-friction, with the strengths and seismic increases of the
    // joint and the length of the section at depth d.
    const float R = f * kf * t.W + co * 1000 * kc * t.B;
    const float K = SafetyFactor(R, t.H);
    DamBook(*this, L + 1, "滑动力 = %.3fkN\n", t.H);
    DamBook(*this, L + 1, "坝体混凝土面层抗剪断摩擦系数 = %.2f\n", f);
    if (t.seismic) {
      DamBook(*this, L + 1, "坝体混凝土面层抗剪断摩擦系数提高系数 = %.2f (地震作用)\n", kf);
      DamBook(*this, L + 1, "抗滑力 = (%.2f*%.2f)*%.2f + (%.2f*%.2f)*1000*%.2f = %.3fkN\n", f, kf, t.W, co, kc, t.B,
              R);
    } else {
      DamBook(*this, L + 1, "抗滑力 = %.2f*%.2f + %.2f*1000*%.2f = %.3fkN\n", f, t.W, co, t.B, R);
    }
    DamBook(*this, L + 1, "抗剪断安全系数K' = %.3f\n", K);
    const float need = comb.m_fCheckCoef[3];
    const bool ok = K - need > -0.00001f;
    char text[128];
    if (ok) {
      std::snprintf(text, sizeof text, "距离坝顶%8.3f混凝土层面抗剪断稳定满足要求\n", d);
      DamBook(*this, L + 1, "K > %.3f,%s%s\n", need, m_strMarks[0].c_str(), text);
    } else {
      std::snprintf(text, sizeof text, "%8.3f混凝土层面抗剪稳端定不满足要求\n", d);
      DamBook(*this, L + 1, "K < %.3f,距离坝顶%s%s\n", need, m_strMarks[1].c_str(), text);
    }
    DamBook(*this, L, "\n");
  });
}

// Finds the force Q on BD for which both wedges have the same safety factor. Returns 0 with Q = 0
// when the index is bad or no solution exists, 2 when the second root is positive as well and a
// choice had to be made, and otherwise 1.
int CDamDataWaterCode::SolveInterfaceForce(double& Q, int i, float W, float H) {
  Q = 0;
  if (i < 0 || i >= static_cast<int>(m_arrDeepSlides.size())) return 0;
  DeepWedges w;
  PrepareDeepWedges(i, w);
  const CDamDeepSlideSurface& s = m_arrDeepSlides[static_cast<size_t>(i)];
  // Strengths go in without material factors, because this edition looks for a safety factor and
  // does not compare design values.
  const double f1 = s.m_fFriction[0], c1 = 1000.0 * s.m_fCohesion[0];
  const double f2 = s.m_fFriction[1], c2 = 1000.0 * s.m_fCohesion[1];
  const double ca = std::cos(w.alpha), sa = std::sin(w.alpha), cb = std::cos(w.beta), sb = std::sin(w.beta);
  // Each wedge's factor is resistance over sliding force, both linear in Q: K1 = (a1*Q + A1)/(b1*Q
  // + B1) on AB and K2 = (a2*Q + A2)/(b2*Q + B2) on BC. Small letters hold the share that grows
  // with Q, capitals the rest.
  const double a1 = -f1 * std::sin(w.theta - w.alpha);
  const double A1 = f1 * ((W + w.G1) * ca - H * sa - w.U1 + w.U3 * sa) + c1 * w.L1;
  const double b1 = -std::cos(w.theta - w.alpha);
  const double B1 = H * ca + (W + w.G1) * sa - w.U3 * ca;
  const double a2 = f2 * std::sin(w.theta + w.beta);
  const double A2 = f2 * (w.G2 * cb - w.U2 + w.U3 * sb) + c2 * w.L2;
  const double b2 = std::cos(w.theta + w.beta);
  const double B2 = -w.G2 * sb + w.U3 * cb;
  // Setting K1 = K2 and multiplying out both denominators gives qa*Q*Q + qb*Q + qc = 0.
  const double qa = a1 * b2 - b1 * a2, qb = a1 * B2 + A1 * b2 - a2 * B1 - A2 * b1, qc = A1 * B2 - A2 * B1;
  int status;
  // With no square term left, the quadratic formula would divide by almost 0, so the linear
  // equation is solved; if that has no usable slope either, there is no solution.
  if (std::fabs(qa) < 1e-10) {
    if (std::fabs(qb) > 1e-12) {
      Q = -qc / qb;
      return 1;
    }
    Q = 0;
    return 0;
  }
  const double D = qb * qb - 4 * qa * qc;
  if (D < -1e-6) {
    Q = 0;
    return 0;
  }
  // A discriminant between -1e-6 and 1e-5 is taken as 0 with rounding noise, which gives one
  // double root and avoids the root of a slightly negative number.
  if (D < 1e-5) {
    Q = -qb / (2 * qa);
    status = 1;
  } else {
    const double Q1 = (-qb + std::sqrt(D)) / (2 * qa), Q2 = (-qb - std::sqrt(D)) / (2 * qa);
    Q = Q1;
    status = 1;
    // With two candidates the one with the smaller factor is kept. For qa = 1, qb = -5 and qc = 4
    // the roots are 4 and 1, and Q becomes 1 only if K1(4) exceeds K1(1) by more than 0.00001.
    if (Q2 > 0.00001) {
      status = 2;
      auto K1 = [&](double q) {
        const double den = b1 * q + B1;
        return std::fabs(den) <= 1e-10 ? 9999.0 : (a1 * q + A1) / den;
      };
      if (K1(Q1) - K1(Q2) > 0.00001) Q = Q2;
    }
  }
  // The face between the wedges can push but not pull, so a negative or tiny root counts as no
  // force.
  if (Q < 0.00001) Q = 0;
  return status;
}

// Unlike the limit-state check, this one must solve for every combination anew, since Q depends on
// both W and H. PrepareDeepWedges still runs once, as the wedges belong to the surface.
void CDamDataWaterCode::JianSuan_ShenCeng_Pinwall1(int L, int i) {
  TraceScope trace(*this, "JianSuan_ShenCeng_Pinwall1\t深层抗滑稳定计算\n");
  if (i < 0 || i >= static_cast<int>(m_arrDeepSlides.size())) return;
  DeepWedges w;
  PrepareDeepWedges(i, w);
  const CDamDeepSlideSurface& s = m_arrDeepSlides[static_cast<size_t>(i)];
  const float f1 = s.m_fFriction[0], c1 = 1000.0f * s.m_fCohesion[0];
  const float f2 = s.m_fFriction[1], c2 = 1000.0f * s.m_fCohesion[1];
  ResetEquipmentFactorChoice(4);
  ForSelected(*this, 4, [&](int c, int n, const CDamLoadCombination& comb) {
    CombinationLine(*this, L, n, comb);
    CheckTotals t;
    CheckBlockForces(L, c, 2 * m_fDamHeight, m_fDamHeight, 1, "(1)各种荷载对截面的作用力\n", kNoGeometry, t);
    DamBook(*this, L, "(2)深层抗滑稳定验算\n");
    double Qd = 0;
    // When no solution is found Q is 0, and the block is still written with both factors worked
    // out for that value.
    SolveInterfaceForce(Qd, i, t.W, t.H);
    const float Q = static_cast<float>(Qd);
    const float a = static_cast<float>(w.alpha), b = static_cast<float>(w.beta), th = static_cast<float>(w.theta);
    // Resistance and sliding force of the upstream wedge at the Q found, the same balance that
    // SolveInterfaceForce sets up. The two have to be changed together, or the factors would no
    // longer agree at its Q.
    const float R1 = f1 * ((t.W + w.G1) * std::cos(a) - t.H * std::sin(a) - Q * std::sin(th - a) - w.U1 +
                           w.U3 * std::sin(a)) +
                     c1 * w.L1;
    float S1 = t.H * std::cos(a) + (t.W + w.G1) * std::sin(a) - w.U3 * std::cos(a) - Q * std::cos(th - a);
    // Keeps the division finite when the forces along the plane cancel out; the factor then comes
    // out very large.
    if (std::fabs(S1) < 0.00001f) S1 = 0.00001f;
    const float K1 = R1 / S1;
    const float R2 = f2 * (w.G2 * std::cos(b) + Q * std::sin(th + b) - w.U2 + w.U3 * std::sin(b)) + c2 * w.L2;
    float S2 = Q * std::cos(th + b) - w.G2 * std::sin(b) + w.U3 * std::cos(b);
    if (std::fabs(S2) < 0.00001f) S2 = 0.00001f;
    const float K2 = R2 / S2;
    DamBook(*this, L, "W  = %.3f, H  = %.3f , G1 = %.3f , G2 = %.3f\n", t.W, t.H, w.G1, w.G2);
    DamBook(*this, L, "U1 = %.3f, U2 = %.3f , U3 = %.3f , A1 = %.3f , A2 = %.3f\n", w.U1, w.U2, w.U3, w.L1, w.L2);
    DamBook(*this, L, "fd1 = %.3f, fd2 = %.3f, cd1 = %.3f , cd2 = %.3f\n", f1, f2, c1, c2);
    DamBook(*this, L, "Alfa = %.3f, Beta = %.3f\n", a, b);
    // Tells whether the balance was reached. The test compares the factors themselves, so it holds
    // for both the solved case and one where Q was set to 0.
    if (std::fabs(K1 - K2) < 0.0001f)
      DamBook(*this, L + 1, "当AB、BC两个滑面安全系数相等时，BD面上的作用力 Q = %.3fkN\n", Q);
    else
      DamBook(*this, L + 1, "即使当BD面上的作用力 Q = %.3fkN时，AB、BC两个滑面安全系数也不相等\n", Q);
    DamBook(*this, L + 1, "对ABD滑块：滑动力 = %.3fkN，抗滑力 = %.3f\n", S1, R1);
    DamBook(*this, L + 1, "           安全系数K'`1~ = %.3f\n", K1);
    DamBook(*this, L + 1, "对BCD滑块：滑动力 = %.3fkN，抗滑力 = %.3f\n", S2, R2);
    DamBook(*this, L + 1, "           安全系数K'`2~ = %.3f\n", K2);
    // The weaker wedge governs. If the factors agree, either will do.
    const float K = K1 < K2 ? K1 : K2;
    DamBook(*this, L + 1, "故深层滑动安全系数K' = %.3f\n", K);
    const float need = comb.m_fCheckCoef[3];
    // Stricter than the base and joint checks: the factor must exceed the required one by more
    // than 0.00001, so 3.0 against 3.0 does not pass.
    const bool ok = K - need > 0.00001f;
    if (ok)
      DamBook(*this, L + 1, "K' > %.3f，%s%s\n", need, m_strMarks[0].c_str(), "深层抗滑稳定满足要求\n");
    else
      DamBook(*this, L + 1, "K' < %.3f，%s%s\n", need, m_strMarks[1].c_str(), "深层抗滑稳定不满足要求\n");
    DamBook(*this, L, "\n");
  });
}
