// The wall section checks of both section forms. The routines are written once
// over the section class; the I/T form differs in its flange, its cover rule and
// a few report texts.
#include <cmath>
#include <functional>
#include <type_traits>

#include "calcore/BeamFrontEnd.h"
#include "calcore/LieFen.h"
#include "codebook/material.h"
#include "drawkit3d/textfile.h"
#include "drawkit3d/globals.h"
#include "drawkit3d/messages.h"
#include "drawkit3d/varscript.h"
#include "rebarc/HighwayBeam.h"
#include "rebarc/WallCheck.h"
#include "report_marks.h"

namespace {

// COLORREF keeps red in the low byte (0x00BBGGRR), so 0x0000FF is full red and 0xFF0000 full blue;
// written in the usual RGB order the two would swap.
constexpr COLORREF kRed = 0x0000FF;
constexpr COLORREF kBlue = 0xFF0000;
constexpr float kCrackStep = 10.0f;     // mm2 added per step of the crack search
constexpr float kCrackTol = 0.0001f;    // mm over the allowed width still accepted

// Used under if constexpr, so a branch naming members of one form only, such as m_fBf or m_bBan,
// is not instantiated for the other form. A plain if would not compile.
template <class T>
constexpr bool kIsI = std::is_same_v<T, DTQ_PJ_I>;

// Index 0 is grade 15, index 3 is 30 and index 4 is 35. Grade1985 agrees up to index 3, then gives
// 40 for index 4 and 50 for index 5, so an index must be read with the table of its own code.
int GradeNational(int index) { return 5 * index + 15; }
// The 1985 table skips the grades 35, 45 and 55.
int Grade1985(int index) { return index > 3 ? 10 * index : 5 * index + 15; }

// A result text that starts with byte 1 marks a failed check, and several highway routines take
// their return value from it. Emptiness is tested first so that no character of an empty text is
// read; an empty text counts as not failed.
bool Over(const CString& value) { return !value.IsEmpty() && value[0] == '\x01'; }

// Shared by both constructors. Set_Data leaves the report file, bar diameter, seismic index and
// width limit alone, so the values set here hold until the caller assigns its own.
template <class T>
void Construct(T& o) {
  o.m_fp = nullptr;
  o.m_nGuiFan = o.m_nHNT = o.m_nGangJin = 0;
  o.m_fB = o.m_fH = o.m_fAlfa = o.m_fAs = o.m_fM = o.m_fV = 0;
  o.m_fD = 50.0f;
  o.m_fEs = o.m_fFyk = o.m_fRou = 0;
  o.m_fGama0 = 1.0f;
  o.m_nKangZhen = 0;
  o.m_fAsWan = o.m_fAsXie = o.m_fAv = o.m_fW = 0;
  // In mm: far above any real crack width, so the crack check passes until the caller sets a
  // limit. A negative limit means that the width is reported without being judged.
  o.m_fWLimit = 1000.0f;
  if constexpr (!kIsI<T>) {
    o.m_bBan = 0;
    o.m_nJianZhuangTai = 0;
  } else {
    o.m_fBf = o.m_fHf = 0;
  }
  o.m_vsWan.SetVar("Wan.RTF.As", "受拉侧配筋", "%s", "");
  o.m_vsJian.SetVar("JianNiu.RTF.Av", "箍筋", "%s", "");
  // The crack script starts with a failure text, not an empty one. It stays visible until a crack
  // routine replaces the whole script with that of its calculator.
  o.m_vsLieFeng.SetVar("LieFeng.stress", "钢筋应力", "%s", "");
  o.m_vsLieFeng.SetVar("LieFeng.w", "裂缝宽度", "%s",
                       REBARC_OVER "未进行裂缝计算！请检查截面尺寸、有效高度、弯矩荷载、受拉钢筋面积是否为0。");
}

// Dispatch by code kind: a row per kind, the routine for each of the three checks.
enum class Routine { None, National, Hydraulic, Highway2004 };

// Kinds 0 and 1 are national, 2 and 4 highway 2004, 3 hydraulic. No kind leads to the 1985
// routines; they run only when their methods are called directly. The range test must come before
// the table access.
Routine RoutineOf(int kind) {
  static const Routine kTable[] = {Routine::National, Routine::National, Routine::Highway2004, Routine::Hydraulic,
                                   Routine::Highway2004};
  return kind >= 0 && kind < 5 ? kTable[kind] : Routine::None;
}

// Returns what the chosen routine returns: 1 for passed, 0 for failed. An unknown kind also gives
// 0 and leaves the object untouched, so results of an earlier run may still be in it.
template <class T>
int Dispatch(T& o, int (T::*national)(), int (T::*hydraulic)(), int (T::*highway)()) {
  switch (RoutineOf(o.m_nGuiFan)) {
    case Routine::National: return (o.*national)();
    case Routine::Hydraulic: return (o.*hydraulic)();
    case Routine::Highway2004: return (o.*highway)();
    default: return 0;
  }
}

// ---- national ----------------------------------------------------------

template <class Beam, class T>
void SetUpNational(Beam& beam, T& o, BEAM_TYPE type) {
  // The conversion truncates: 45.7 mm becomes 45. The same whole number is then passed for both
  // faces.
  const int as = static_cast<int>(o.m_fAs);
  beam.Ini(GradeNational(o.m_nHNT), o.m_nGangJin, o.m_nGangJin, o.m_nKangZhen, as, as, type, 1, 1);
  // The section holds kN*m, kN and metres while the beam classes take N*mm, N and mm. A moment of
  // 120 becomes 1.2e8 and a width of 0.4 becomes 400.
  if constexpr (kIsI<T>)
    beam.set_value(o.m_fM * 1e6f, o.m_fV * 1000, 0, o.m_fB * 1000, o.m_fH * 1000, 0, 0, o.m_fBf * 1000,
                   o.m_fHf * 1000, 1, 1.2f, o.m_nKangZhen, 2, 1.0f);
  else
    beam.set_value(o.m_fM * 1e6f, o.m_fV * 1000, 0, o.m_fB * 1000, o.m_fH * 1000, 1, 1.2f, o.m_nKangZhen, 2, 1.0f);
}

template <class T>
using NationalBeam = std::conditional_t<kIsI<T>, PJ_BEAM_I, PJ_BEAM>;

// Must run before LieFengNational, which starts from the m_fAsXie stored here. Without a file the
// results are still stored; only the report lines are skipped.
template <class T>
int WanNational(T& o) {
  NationalBeam<T> beam;
  SetUpNational(beam, o, BEAM_ORDINARY);
  beam.Bent_DJ();
  o.m_vsWan = beam.m_vsWan;
  o.m_fAsWan = beam.m_fAs;
  // Bars inclined by m_fAlfa radians need more area for the same horizontal force: 1000 mm2 at 0.2
  // rad gives 1000 / 0.980 = 1020 mm2. Set_Data sets the angle to zero, so the caller has to
  // assign it afterwards.
  o.m_fAsXie = o.m_fAsWan / std::cos(o.m_fAlfa);
  if (FILE* f = o.m_fp) {
    auto messages = [&] {
      if (beam.if_CJCX()) beam.Out_CJCX(f);
      if (beam.if_GZPJ()) beam.Out_GZPJ(f);
    };
    // The plain form prints its messages ahead of the bar area and the I/T form after it, hence
    // the lambda called at two places.
    if constexpr (!kIsI<T>) messages();
    fprintf_stored(f, "      抗弯受拉筋:        As   =    %.0f(mm2)\n", o.m_fAsWan);
    if (std::fabs(o.m_fAlfa) > 0.001f)
      fprintf_stored(f, kIsI<T> ? "      转换为斜钢筋:      As/cosα= %.0f(mm2)\n" : "      转换为斜钢筋:      As/cosα = %.0f(mm2)\n",
                   o.m_fAsXie);
    if constexpr (kIsI<T>) messages();
  }
  // Only if_CJCX decides the result; if_GZPJ merely adds text to the report.
  return beam.if_CJCX() ? 0 : 1;
}

// Needs no earlier bending run, unlike the highway shear routines, which read the steel ratio that
// bending stored.
template <class T>
int JianNational(T& o) {
  NationalBeam<T> beam;
  BEAM_TYPE type = BEAM_ORDINARY;
  if constexpr (!kIsI<T>) type = o.m_bBan ? BEAM_SLAB : BEAM_ORDINARY;
  SetUpNational(beam, o, type);
  beam.Sheer();
  o.m_vsJian = beam.m_vsJianNiu;
  if (FILE* f = o.m_fp) {
    if (beam.if_GZPJ()) {
      fprintf_stored(f, "      截面抗剪验算满足，不需要配抗剪腹筋\n");
    } else {
      fprintf_stored(f, "      截面抗剪验算不满足，需要配抗剪腹筋:\n");
      fprintf_stored(f, "      抗剪箍筋:          Av   =    %.3f(mm2/m)\n", beam.m_fAv * 1000);
      if (beam.if_CJCX()) beam.Out_CJCX(f);
    }
  }
  // The beam gives stirrup area per mm of length and the section keeps it per metre: 0.785 becomes
  // 785 mm2/m, the figure printed above.
  o.m_fAv = beam.m_fAv * 1000;
  const int failed = beam.if_CJCX();
  // The member design keeps no status word of its own: 1 tells the caller that
  // the section cannot carry the shear.
  if constexpr (!kIsI<T>) o.m_nJianZhuangTai = beam.m_bMsg[0];
  return failed ? 0 : 1;
}

// The crack search shared by every code, entered once the width exceeds the
// allowed one: adds 10 mm2 at least once and until the width is within the
// allowed one (with its tolerance) or the steps run out. Returns true when the
// width was reached.
bool SearchCrackBars(cross_lf& rec, float limit, int cap, const std::function<float(cross_lf&)>& width, float& wEnd) {
  // A cap of N means at most N trials and N * 10 mm2 of added steel; a cap of 0 still makes one
  // trial.
  int step = 0;
  do {
    // The record is changed in place, and callers read the final area from rec.As. Starting at
    // 1000 with widths 0.230, 0.210 and 0.199 against a limit of 0.2, the search ends at 1030.
    rec.As += kCrackStep;
    wEnd = width(rec);
  } while (++step < cap && wEnd > limit + kCrackTol);
  // Judges the last width and not the step count, so a width reached on the very last step still
  // counts.
  return wEnd <= limit + kCrackTol;
}

// Builds the input of the crack calculators in mm and N*mm units. The bar area is passed in
// because the codes start from different ones: national from m_fAsXie, highway from m_fAsWan.
template <class T>
cross_lf CrackRecord(const T& o, int code, float ftk, float Es, float fyk, float As) {
  // 85 and 2004 are the highway codes; any other number, here the value of G_guifan, takes the
  // national rules for flange and cover.
  const bool national = code != 85 && code != 2004;
  cross_lf rec;
  rec.type = kIsI<T> ? 2 : 1;
  rec.h = o.m_fH * 1000;
  rec.b = o.m_fB * 1000;
  if constexpr (kIsI<T>) {
    if (national) {
      rec.hf_c = o.m_fHf * 1000;
      rec.bf_c = o.m_fBf * 1000;
    }
  }
  rec.ftk = ftk;
  // Cover is the bar centre distance less half a diameter, or less a flat 10 mm for the national
  // I/T form, and at least 20. With a distance of 60 and a diameter of 50 it is 35, or 50 for
  // national I/T; a distance of 40 gives 15, raised to 20.
  const float cover = (kIsI<T> && national) ? o.m_fAs - 10 : o.m_fAs - o.m_fD / 2;
  rec.c = cover < 20 ? 20 : cover;
  rec.d = o.m_fD;
  rec.Es = Es;
  rec.fyk = fyk;
  // The highway routines take their own code's bond coefficient whatever
  // building-code edition the process is set to.
  rec.nu = GetGangJinVi_GongLu(code, o.m_nGangJin);
  rec.As = As;
  rec.l0 = 1000.0f;
  rec.a_s = rec.a_s_c = o.m_fAs;
  return rec;
}

// The over-limit entry of every code; when the search stopped at its cap, the
// text says so instead of presenting the bars as sufficient.
// The plain text of the highway 2004 entry sets its width apart with a blank
// ("δfmax = "), the other plain and marked texts do not ("δfmax= ").
CString OverLimitText(bool isI, bool mathMarks, bool reached, float w, float limit, float As, float wEnd,
                      bool spaced = false) {
  // The symbol ω appears only in the marked text of the plain form. Without marks the block below
  // replaces both symbols, so isI then has no effect.
  const char* sym = isI || !mathMarks ? "δ`fmax~" : "ω`max~";
  const char* lim = isI || !mathMarks ? "δ`flimit~" : "ω`limit~";
  if (!mathMarks) {
    sym = spaced ? "δfmax " : "δfmax";
    lim = "δflimit";
  }
  if (reached)
    return CStringFormat("最大裂缝宽度：%s= %.3f > %s = %.3f(mm)！满足允许裂缝宽度的钢筋面积为：As = %.3f(mm2)，对应的裂缝宽度为：%.3f(mm)",
                         sym, w, lim, limit, As, wEnd);
  return CStringFormat("最大裂缝宽度：%s= %.3f > %s = %.3f(mm)！钢筋面积增至As = %.3f(mm2)时裂缝宽度仍为：%.3f(mm)，未能满足允许裂缝宽度，请加大截面。",
                       sym, w, lim, limit, As, wEnd);
}

// Computes the width with the bars from bending and, if it is too large, searches for a sufficient
// area. m_fW keeps the width before the search. The search result overwrites m_fAsXie, so a second
// call starts from the enlarged bars unless bending is run again.
template <class T>
int LieFengNational(T& o) {
  const int C = GradeNational(o.m_nHNT);
  Con_Prop con;
  // A failed lookup is reported but does not stop the check: it goes on with 1.5 for concrete, and
  // with 200000 and 235 for steel.
  float ftk = 1.5f;
  if (get_rc_property(C, &con)) ftk = con.ftk;
  else tell_error1(0, kIsI<T> ? "混凝土标号 = %d，错误!" : "混凝土标号 = %d。错误!", C);
  Rein_Prop rein;
  float Es = 200000.0f, fyk = 235.0f;
  if (get_rein_property(o.m_nGangJin, &rein)) {
    Es = rein.Es;
    fyk = rein.fyk;
    // Bars of index 2 have a lower yield value from 28 mm up. The diameter starts at 50 in the
    // constructor, so this applies until the caller sets a thinner bar.
    if (o.m_nGangJin == 2 && o.m_fD >= 28) fyk = 315.0f;
  } else {
    tell_error1(0, kIsI<T> ? "钢筋标号 = %d，错误!" : "钢筋标号 = %d。错误!", o.m_nGangJin);
  }
  cross_lf rec = CrackRecord(o, G_guifan, ftk, Es, fyk, o.m_fAsXie);
  CJsLieFen lf;
  const float M = o.m_fM * 1e6f;
  const float w = lf.CalLieFeng(0, M, 3, &rec);
  // The assignment replaces the whole script, so it must precede the reading of the bPianYa flag
  // and every SetVar below.
  o.m_vsLieFeng = lf.m_vs;
  if (lf.m_bOverStress == 1 && o.m_fp) fprintf_stored(o.m_fp, "%s", lf.m_szMsg);
  o.m_fW = w;
  // The flag only swaps the width sentence in the report file for the exemption note. The search,
  // the stored script and the return value do not depend on it.
  const bool pianYa = CString(o.m_vsLieFeng["LieFeng.bPianYa"]) == "1";
  const char* pianYaLine = "      按照规范规定对于e0/h0≤0.55的偏心受压构件，可不验算裂缝宽度。\n";
  if (o.m_fWLimit < 0) {
    o.m_vsLieFeng.SetVar("LieFeng.w", "裂缝宽度", kIsI<T> ? "最大裂缝宽度：δ`fmax~= %.3f(mm)。" : "最大裂缝宽度：ω`max~= %.3f(mm)。", w);
    if (o.m_fp) fprintf_stored(o.m_fp, "      最大裂缝宽度：δfmax = %.3f(mm)。\n", w);
    return 1;
  }
  if (w <= o.m_fWLimit) {
    if (o.m_fp)
      VarnothScript_Text(o.m_fp, pianYa ? CString(pianYaLine) : CStringFormat("      最大裂缝宽度为:  %.3f (mm)。\n", w), kBlue,
                         1.0f);
    return 1;
  }
  float wEnd = 0;
  const bool reached = SearchCrackBars(rec, o.m_fWLimit, kWallCrackStepsNational,
                                       [&](cross_lf& r) { return lf.CalLieFeng(0, M, 3, &r); }, wEnd);
  // Stored even when the search ran out of steps; only the return value of 0 then tells that this
  // area is not sufficient.
  o.m_fAsXie = rec.As;
  o.m_vsLieFeng.SetVar("LieFeng.w", "裂缝宽度", REBARC_OVER "%s%s",
                       OverLimitText(kIsI<T>, true, reached, w, o.m_fWLimit, rec.As, wEnd).GetString(),
                       kIsI<T> ? "" : "。");
  if (o.m_fp) {
    if (pianYa)
      VarnothScript_Text(o.m_fp, pianYaLine, kBlue, 1.0f);
    else
      VarnothScript_Text(o.m_fp,
                         CStringFormat("      %s。\n", OverLimitText(true, false, reached, w, o.m_fWLimit, rec.As, wEnd).GetString()),
                         kRed, 1.0f);
  }
  return reached ? 1 : 0;
}

// ---- highway -----------------------------------------------------------

template <class T>
using Beam2004 = std::conditional_t<kIsI<T>, PJ_BEAM_I_GongLu2004, PJ_BEAM_GongLu2004>;
template <class T>
using Beam1985 = std::conditional_t<kIsI<T>, PJ_BEAM_I_GongLu, PJ_BEAM_GongLu>;

// Serves both highway codes; the caller passes the concrete grade because the two codes read the
// index differently.
template <class Beam, class T>
void SetUpHighway(Beam& beam, T& o, int C) {
  // The diameter is rounded to the nearest whole mm, 24.6 to 25, where a plain cast would give 24.
  beam.Ini(C, o.m_nGangJin, o.m_nGangJin, static_cast<int>(std::lround(o.m_fD)));
  const float M = o.m_fM * 1e6f, V = o.m_fV * 1000, b = o.m_fB * 1000, h = o.m_fH * 1000;
  // is_base_of is also true for a class and itself, so the plain 2004 beam takes this branch, as
  // does any beam derived from it.
  if constexpr (std::is_base_of_v<PJ_BEAM_GongLu2004, Beam>) {
    if constexpr (kIsI<T>)
      beam.set_value(M, V, 0, b, h, 0, 0, o.m_fBf * 1000, o.m_fHf * 1000, o.m_fAs, 100.0f, 1.0f);
    else
      beam.set_value(M, V, 0, b, h, o.m_fAs, 100.0f, o.m_fGama0);
  } else {
    if constexpr (kIsI<T>)
      beam.set_value(M, V, 0, b, h, 0, 0, o.m_fBf * 1000, o.m_fHf * 1000, o.m_fAs, 100.0f);
    else
      beam.set_value(M, V, 0, b, h, o.m_fAs, 100.0f);
  }
}

// Keeps what the later checks need: the shear routines read m_fRou, and the crack routines read
// m_fEs, m_fFyk and m_fAsWan. Hence bending comes first for each new section; Set_Data does not
// clear these values.
template <class T, class Beam>
void TakeBending(T& o, const Beam& beam) {
  o.m_vsWan = beam.vsWan;
  o.m_fRou = beam.m_fRou;
  o.m_fAsWan = beam.m_fAs;
  o.m_fEs = beam.m_fEs;
  o.m_fFyk = beam.m_ffsk;
}

template <class T>
int WanHighway2004(T& o) {
  Beam2004<T> beam;
  SetUpHighway(beam, o, GradeNational(o.m_nHNT));
  beam.Bent_DJ(o.m_fp);
  TakeBending(o, beam);
  o.m_fAsXie = o.m_fAsWan / std::cos(o.m_fAlfa);
  if (std::fabs(o.m_fAlfa) > 0.00001f && o.m_fp)
    fprintf_stored(o.m_fp, "      转换为斜钢筋:      As/cosα = %.0f(mm2)\n", o.m_fAsXie);
  return beam.if_CJCX() ? 0 : 1;
}

// The steel ratio from bending has to be handed over before Sheer runs. The verdict comes from the
// mark at the head of the stirrup text.
template <class T>
int JianHighway2004(T& o) {
  Beam2004<T> beam;
  SetUpHighway(beam, o, GradeNational(o.m_nHNT));
  beam.m_fRou = o.m_fRou;
  if constexpr (!kIsI<T>) beam.m_bBan = o.m_bBan;
  beam.Sheer(o.m_fp);
  o.m_vsJian = beam.vsJian;
  o.m_fAv = beam.m_fAv;
  return Over(o.m_vsJian["JianNiu.RTF.Av"]) ? 0 : 1;
}

// Starts from m_fAsWan, which the search leaves alone, so repeated calls give the same result,
// unlike the national routine.
template <class T>
int LieFengHighway2004(T& o) {
  cross_lf rec = CrackRecord(o, 2004, 0, o.m_fEs, o.m_fFyk, o.m_fAsWan);
  CJsLieFen_GongLu2004 lf;
  const float M = o.m_fM * 1e6f;
  const float w = lf.Cal(0, M, 3, &rec);
  o.m_fW = w;
  o.m_vsLieFeng = lf.m_vs;
  // Stores each sentence twice, a marked version for the RTF book and a plain one that also goes
  // to the file. The variables are set even when no file is open.
  auto set = [&](const CString& rtf, const CString& fp, COLORREF colour, bool script) {
    o.m_vsLieFeng.SetVar("LieFeng.w", "裂缝宽度", "%s", rtf.GetString());
    o.m_vsLieFeng.SetVar("LieFeng.fp.w", "裂缝宽度", "%s", fp.GetString());
    if (!o.m_fp) return;
    if (script) VarnothScript_Text(o.m_fp, CStringFormat("      %s\n", fp.GetString()), colour, 1.0f);
    else fprintf_stored(o.m_fp, "      %s\n", fp.GetString());
  };
  if (o.m_fWLimit < 0) {
    set(CStringFormat("最大裂缝宽度：δ`fmax~ = %.3f(mm)。", w), CStringFormat("最大裂缝宽度：δfmax = %.3f(mm)。", w), 0, false);
    return 1;
  }
  if (w <= o.m_fWLimit) {
    set(CStringFormat("最大裂缝宽度：δ`fmax~ = %.3f(mm) < δ`flimit~ = %.3f(mm)。", w, o.m_fWLimit),
        CStringFormat("最大裂缝宽度：δfmax = %.3f(mm) < δflimit = %.3f(mm)。", w, o.m_fWLimit), 0, false);
    return 1;
  }
  float wEnd = 0;
  // Each trial uses a new calculator, so nothing carries over from one bar area to the next.
  const bool reached = SearchCrackBars(rec, o.m_fWLimit, kWallCrackSteps2004,
                                       [&](cross_lf& r) { return CJsLieFen_GongLu2004().Cal(0, M, 3, &r); }, wEnd);
  o.m_fAsXie = rec.As;
  set(CString(REBARC_OVER) + OverLimitText(true, true, reached, w, o.m_fWLimit, rec.As, wEnd),
      OverLimitText(true, false, reached, w, o.m_fWLimit, rec.As, wEnd, true), kRed, true);
  return reached ? 1 : 0;
}

// Unlike the 2004 routine it does not convert for inclined bars, so m_fAsXie keeps its previous
// value, and it writes nothing to the report file.
template <class T>
int WanHighway1985(T& o) {
  Beam1985<T> beam;
  SetUpHighway(beam, o, Grade1985(o.m_nHNT));
  beam.Bent_DJ();
  TakeBending(o, beam);
  return Over(o.m_vsWan["Wan.RTF.As"]) ? 0 : 1;
}

template <class T>
int JianHighway1985(T& o) {
  Beam1985<T> beam;
  SetUpHighway(beam, o, Grade1985(o.m_nHNT));
  beam.m_fRou = o.m_fRou;
  beam.Sheer();
  o.m_vsJian = beam.vsJian;
  o.m_fAv = beam.m_fAv;
  return Over(o.m_vsJian["JianNiu.RTF.Av"]) ? 0 : 1;
}

template <class T>
int LieFengHighway1985(T& o) {
  cross_lf rec = CrackRecord(o, 85, 0, o.m_fEs, o.m_fFyk, o.m_fAsWan);
  CJsLieFen_GongLu lf;
  const float M = o.m_fM * 1e6f;
  const float w = lf.Cal(0, M, 3, &rec);
  o.m_fW = w;
  o.m_vsLieFeng = lf.m_vs;
  // A width exactly at the limit passes. On this path the script stays as the calculator filled
  // it.
  if (o.m_fWLimit < 0 || w <= o.m_fWLimit) return 1;
  float wEnd = 0;
  const bool reached = SearchCrackBars(rec, o.m_fWLimit, kWallCrackStepsNational,
                                       [&](cross_lf& r) { return CJsLieFen_GongLu().Cal(0, M, 3, &r); }, wEnd);
  o.m_fAsXie = rec.As;
  o.m_vsLieFeng.SetVar("LieFeng.w", "裂缝宽度", REBARC_OVER "%s",
                       OverLimitText(true, true, reached, w, o.m_fWLimit, rec.As, wEnd).GetString());
  return reached ? 1 : 0;
}

}  // namespace

// ---- DTQ_PJ ------------------------------------------------------------

DTQ_PJ::DTQ_PJ() { Construct(*this); }

// Lengths are in metres, except as in mm. Signs of M and V are dropped, so -80 is checked as 80.
// Nothing is validated and the result is 1 whatever the input.
int DTQ_PJ::Set_Data(int kind, int concrete, int bar, float b, float h, float M, float V, float as, float factor) {
  m_nGuiFan = kind;
  m_nHNT = concrete;
  m_nGangJin = bar;
  m_fB = b;
  m_fH = h;
  m_fM = std::fabs(M);
  m_fV = std::fabs(V);
  m_fAs = as;
  m_fGama0 = factor;
  m_fAlfa = 0;
  return 1;
}

// Run this before the shear and crack checks of the same section, which use the results it stores.
int DTQ_PJ::JiSuan_Wan() { return Dispatch(*this, &DTQ_PJ::JiSuan_Wan_GuoBiao, &DTQ_PJ::JiSuan_Wan_Aquavern, &DTQ_PJ::JiSuan_Wan_GongLu2004); }
int DTQ_PJ::JiSuan_Jian() {
  return Dispatch(*this, &DTQ_PJ::JiSuan_Jian_GuoBiao, &DTQ_PJ::JiSuan_Jian_Aquavern, &DTQ_PJ::JiSuan_Jian_GongLu2004);
}
int DTQ_PJ::JiSuan_LieFeng() {
  return Dispatch(*this, &DTQ_PJ::JiSuan_LieFeng_GuoBiao, &DTQ_PJ::JiSuan_LieFeng_Aquavern,
                  &DTQ_PJ::JiSuan_LieFeng_GongLu2004);
}
int DTQ_PJ::JiSuan_Wan_GuoBiao() { return WanNational(*this); }
// The hydraulic kind has no calculation of its own: all three of its methods forward to the
// national ones.
int DTQ_PJ::JiSuan_Wan_Aquavern() { return JiSuan_Wan_GuoBiao(); }
int DTQ_PJ::JiSuan_Wan_GongLu() { return WanHighway1985(*this); }
int DTQ_PJ::JiSuan_Wan_GongLu2004() { return WanHighway2004(*this); }
int DTQ_PJ::JiSuan_Jian_GuoBiao() { return JianNational(*this); }
int DTQ_PJ::JiSuan_Jian_Aquavern() { return JiSuan_Jian_GuoBiao(); }
int DTQ_PJ::JiSuan_Jian_GongLu() { return JianHighway1985(*this); }
int DTQ_PJ::JiSuan_Jian_GongLu2004() { return JianHighway2004(*this); }
int DTQ_PJ::JiSuan_LieFeng_GuoBiao() { return LieFengNational(*this); }
int DTQ_PJ::JiSuan_LieFeng_Aquavern() { return JiSuan_LieFeng_GuoBiao(); }
int DTQ_PJ::JiSuan_LieFeng_GongLu() { return LieFengHighway1985(*this); }
int DTQ_PJ::JiSuan_LieFeng_GongLu2004() { return LieFengHighway2004(*this); }

// ---- DTQ_PJ_I ----------------------------------------------------------

DTQ_PJ_I::DTQ_PJ_I() { Construct(*this); }

// The flange width and thickness, in metres, stand between h and M, so the arguments from the
// sixth on mean something else than in the plain form.
int DTQ_PJ_I::Set_Data(int kind, int concrete, int bar, float b, float h, float bf, float hf, float M, float V,
                       float as, float factor) {
  m_nGuiFan = kind;
  m_nHNT = concrete;
  m_nGangJin = bar;
  m_fB = b;
  m_fH = h;
  m_fBf = bf;
  m_fHf = hf;
  m_fM = std::fabs(M);
  m_fV = std::fabs(V);
  m_fAs = as;
  m_fGama0 = factor;
  m_fAlfa = 0;
  return 1;
}

int DTQ_PJ_I::JiSuan_Wan() {
  return Dispatch(*this, &DTQ_PJ_I::JiSuan_Wan_GuoBiao, &DTQ_PJ_I::JiSuan_Wan_Aquavern, &DTQ_PJ_I::JiSuan_Wan_GongLu2004);
}
int DTQ_PJ_I::JiSuan_Jian() {
  return Dispatch(*this, &DTQ_PJ_I::JiSuan_Jian_GuoBiao, &DTQ_PJ_I::JiSuan_Jian_Aquavern,
                  &DTQ_PJ_I::JiSuan_Jian_GongLu2004);
}
// Returns 1 also when the given bars were too few but the search found enough; m_fW above
// m_fWLimit tells the two cases apart.
int DTQ_PJ_I::JiSuan_LieFeng() {
  return Dispatch(*this, &DTQ_PJ_I::JiSuan_LieFeng_GuoBiao, &DTQ_PJ_I::JiSuan_LieFeng_Aquavern,
                  &DTQ_PJ_I::JiSuan_LieFeng_GongLu2004);
}
int DTQ_PJ_I::JiSuan_Wan_GuoBiao() { return WanNational(*this); }
int DTQ_PJ_I::JiSuan_Wan_Aquavern() { return JiSuan_Wan_GuoBiao(); }
int DTQ_PJ_I::JiSuan_Wan_GongLu() { return WanHighway1985(*this); }
int DTQ_PJ_I::JiSuan_Wan_GongLu2004() { return WanHighway2004(*this); }
int DTQ_PJ_I::JiSuan_Jian_GuoBiao() { return JianNational(*this); }
int DTQ_PJ_I::JiSuan_Jian_Aquavern() { return JiSuan_Jian_GuoBiao(); }
int DTQ_PJ_I::JiSuan_Jian_GongLu() { return JianHighway1985(*this); }
int DTQ_PJ_I::JiSuan_Jian_GongLu2004() { return JianHighway2004(*this); }
int DTQ_PJ_I::JiSuan_LieFeng_GuoBiao() { return LieFengNational(*this); }
int DTQ_PJ_I::JiSuan_LieFeng_Aquavern() { return JiSuan_LieFeng_GuoBiao(); }
// Needs JiSuan_Wan_GongLu first, since the steel properties and the starting area come from there.
int DTQ_PJ_I::JiSuan_LieFeng_GongLu() { return LieFengHighway1985(*this); }
int DTQ_PJ_I::JiSuan_LieFeng_GongLu2004() { return LieFengHighway2004(*this); }
