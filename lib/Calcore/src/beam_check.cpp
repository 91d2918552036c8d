// Set-up of the beam load-capacity check (1989 and 2002 codes) and the 2002
// ratio limits that every 2002 beam design inherits.
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <string_view>

#include "calcore/BeamCheck.h"
#include "codebook/codebook.h"
#include "drawkit3d/messages.h"
#include "mfc/encoding.h"

// The defaults describe a mid-span section (bSpan 1) with concrete 30 and no steel; every size is
// zero, so the caller has to fill in the geometry. The covers left at 0 are accepted by the 2002
// set-up, but the 1989 one reports them and replaces them with 30.
LCZL_STRUCT::LCZL_STRUCT()
    : nJieMian(0), b(0), h(0), bfXia(0), hfXia(0), bfShang(0), hfShang(0), nConcrete(30), as(0), as1(0),
      nBarGrade(2), nStirrupGrade(1), nGuJinJianJu(0), As(0), As1(0), AsvSet(0), nSeismicGrade(0),
      nReserved(0), szText{}, bKangZhen(0), bSpan(1) {}

// A slot number out of range is ignored. The text is cut twice: to the local buffer by vsnprintf,
// then to the slot, with one byte held back for the terminator.
void LCHZLJS_OLD::SetLcMsg(int k, const char* fmt, ...) {
  if (k < 0 || k >= kLcMsgCount) return;
  m_bLcMsg[k] = 1;
  char buf[1024];
  va_list args;
  va_start(args, fmt);
  vsnprintf(buf, sizeof buf, fmt, args);
  va_end(args);
  const std::string_view fit = enc::Utf8Prefix(buf, kBeamMsgLen - 1);
  memcpy(m_szLcMsg[k], fit.data(), fit.size());
  m_szLcMsg[k][fit.size()] = '\0';
}

void LCHZLJS_OLD::ClearLcMsg() {
  for (int k = 0; k < kLcMsgCount; ++k) {
    m_bLcMsg[k] = 0;
    m_szLcMsg[k][0] = '\0';
  }
}

// Common part of both set-ups. It loads geometry, covers, seismic data, strengths and provided
// steel, replacing bad values as it goes, and leaves the ratio limits to the caller because they
// depend on what is stored here. Its complaints go through tell_error, not the message slots,
// which both Ini methods clear afterwards.
void LCHZLJS_OLD::IniRecord(const LCZL_STRUCT* r, int is2002) {
  m_nLcSection = r->nJieMian;
  m_fB = static_cast<float>(r->b);
  m_fH = static_cast<float>(r->h);
  bfXia = static_cast<float>(r->bfXia);
  hfXia = static_cast<float>(r->hfXia);
  bfShang = static_cast<float>(r->bfShang);
  hfShang = static_cast<float>(r->hfShang);
  // Any position but the beam end is a mid-span section, as in the designs;
  // an odd value would otherwise escape both the beam-end rules and the
  // mid-span minimum.
  m_bSpan = r->bSpan != 0 ? 1 : 0;

  // Type 1 has no flanges, type 2 keeps only the upper one, and other types keep both. For those,
  // one narrow flange resets the pair: b = 300 with bfXia = 500 and bfShang = 200 gives 300 for
  // both.
  if (m_nLcSection == 1) {
    hfShang = hfXia = 0;
    bfShang = bfXia = m_fB;
  } else if (m_nLcSection == 2) {
    hfXia = 0;
    bfXia = m_fB;
    if (bfShang < m_fB) {
      tell_error(201, "错误：bf'小于b!");
      bfShang = m_fB;
    }
  } else if (bfXia < m_fB || bfShang < m_fB) {
    tell_error(201, "错误：bf或bf'小于b!");
    bfXia = bfShang = m_fB;
  }

  m_fas = static_cast<float>(r->as);
  m_fas1 = static_cast<float>(r->as1);
  m_nBeamType = BEAM_FRAME;
  // The 2002 check accepts a cover of exactly 0, the 1989 check does not. One bad cover replaces
  // both, and this has to happen before h0 is formed.
  const bool badCover = is2002 ? (m_fas < 0 || m_fas1 < 0) : (m_fas <= 0 || m_fas1 <= 0);
  if (badCover) {
    tell_error(301, "承载力计算时as,as'错误 !");
    m_fas = m_fas1 = 30;
  }
  m_fh0 = m_fH - m_fas;  // with the cover actually used

  m_nSeismicGrade = r->nSeismicGrade;
  // Grade 0 switches the seismic factors off whatever the record asks for. The switch is read
  // before an invalid grade is reset to 0, which is why grade 5 can still leave it on.
  m_bKangZhen = m_nSeismicGrade == 0 ? 0 : r->bKangZhen;
  if (m_nSeismicGrade < 0 || m_nSeismicGrade > 4) {
    tell_error(210, "承载力计算时抗震等级错 !");
    // The switch stays: the forces still come from a seismic combination.
    m_nSeismicGrade = 0;
  }
  m_fGamaREM = m_fGamaREV = m_fGamaRET = 1;
  if (m_bKangZhen) {
    m_fGamaREM = 0.75f;
    m_fGamaREV = 0.85f;
    m_fGamaRET = 1.0f;
  }

  m_nConcrete = r->nConcrete;
  m_nBarGrade = r->nBarGrade;
  m_nStirrupGrade = r->nStirrupGrade;
  m_nGuJinJianJu = r->nGuJinJianJu;
  if (m_nGuJinJianJu <= 0 && r->AsvSet > 0) tell_error(210, "承载力计算时箍筋间距错误 !");

  Con_Prop con;
  get_rc_property(m_nConcrete, &con);
  m_ffc = con.fc;
  // The check has no use for the second copy of ft: it keeps what it held.
  m_fft = con.ft;
  // fcm belongs to the 1989 formulas only, so a 2002 set-up neither loads nor tests it.
  if (!is2002) m_ffcm = con.fcm;
  Rein_Prop bar;
  get_rein_property(m_nBarGrade, &bar);
  m_fEs = bar.Es;
  m_ffy = bar.fy;
  Rein_Prop stirrup;
  get_rein_property(m_nStirrupGrade, &stirrup);
  m_ffyv = stirrup.fy;
  if (is2002) {
    if (m_ffc <= 0) {
      tell_error(201, "配筋计算时混凝土强度等级错误!");
      m_ffc = 11.9f;
    }
  } else if (m_ffc <= 0 || m_ffcm <= 0) {
    tell_error(201, "配筋计算时混凝土强度等级错误!");
    m_ffc = m_ffcm = 10;
  }
  if (m_ffy <= 0 || m_ffyv <= 0) {
    tell_error(210, "配筋计算时钢筋强度等级错误!");
    m_ffy = m_ffyv = is2002 ? 300.0f : 310.0f;
  }
  // Es is a divisor in the balanced-depth formula, so it must not stay at zero; this replacement
  // is made without a message.
  if (m_fEs <= 0) m_fEs = 200000;

  m_fAs = r->As;
  m_fAs1 = r->As1;
  m_fAv = r->AsvSet;

  // At a seismic beam end the tension steel counts only as far as the compression steel supports
  // it. Grade 1 with As = 2000 and As1 = 800 has a ratio of 0.4, below 0.5, so As becomes 800 /
  // 0.5 = 1600. The As = 0 branch avoids the division.
  if (m_bSpan == 0 && m_nSeismicGrade >= 1 && m_nSeismicGrade <= 3) {
    const float As0 = m_fAs;
    if (m_fAs == 0) {
      m_fAs1 = 0;
    } else {
      if (m_fAs1 / m_fAs < 0.5f && m_nSeismicGrade == 1) m_fAs = m_fAs1 / 0.5f;
      if (m_fAs1 / m_fAs < 0.3f && (m_nSeismicGrade == 2 || m_nSeismicGrade == 3)) m_fAs = m_fAs1 / 0.3f;
    }
    // The small tolerance keeps rounding in the division from raising a message when nothing was
    // really cut.
    if (m_fAs + 0.0001f < As0) {
      char text[300];
      snprintf(text, sizeof text, "受压与受拉纵筋面积比超限，受拉纵筋有效面积 As=%.f mm2\n", m_fAs);
      tell_error(0, text);
    }
  }
}

void LCHZLJS_OLD::Ini(LCZL_STRUCT* record) {
  if (!record) return;
  IniRecord(record, 0);
  CalXibAndLimits();
  ClearLcMsg();
  Ini_CJCX();
}

// ---------------------------------------------------------------- 2002

void LCHZLJS_2002::CalXib2002() {
  const canshu c = GetCanShu(m_nConcrete, m_nBarGrade, m_ffc);
  m_fAlpha1 = c.alpha1;
  m_fBeta1 = c.beta1;
  m_fBetaC = c.beta_c;
  m_fEpsCu = c.eps_cu;
  // Balanced relative depth. With beta1 = 0.8, fy = 300, Es = 200000 and eps_cu = 0.0033 it is 0.8
  // / (1 + 300/660) = 0.55, and alpha_sb below becomes 0.55 * 0.725 = 0.399.
  m_fXib = m_fBeta1 / (1 + m_ffy / (m_fEs * m_fEpsCu));
  // Beam ends of grades 1 to 3 take a fixed depth limit instead. This has to precede alpha_sb,
  // which must match the final value.
  if (m_bSpan == 0) {
    if (m_nSeismicGrade == 1)
      m_fXib = 0.25f;
    else if (m_nSeismicGrade == 2 || m_nSeismicGrade == 3)
      m_fXib = 0.35f;
  }
  m_fAlphaSb = m_fXib * (1 - 0.5f * m_fXib);
}

// A null record leaves the object as it was. CalXib2002 runs before default_max_PJ because the
// maximum ratio is built from its xi_b and alpha1.
void LCHZLJS_2002::Ini(LCZL_STRUCT* record) {
  if (!record) return;
  IniRecord(record, 1);
  CalXib2002();
  default_min_PJ();
  default_max_PJ();
  ClearLcMsg();
  Ini_CJCX();
}

// Recomputes the limits from the members as they stand. The record and the strength tables are not
// read again, so after a grade change the strengths must already have been updated.
void LCHZLJS_2002::Re_Ini() {
  CalXib2002();
  default_min_PJ();
  default_max_PJ();
}

namespace {

// One minimum-ratio rule: the larger of the constant c and k * ft / fy. The format must take
// exactly four numbers, in the order ft, fy, the computed term and the result.
struct MinRow {
  float c;
  float k;
  const char* format;
};

// With ft = 1.43 and fy = 300 the term is 0.00215 and governs; with fy = 360 it is 0.00179 and the
// floor of 0.002 applies.
constexpr MinRow kMin045{0.002f, 0.45f, "ρ`smin~=max{0.002,0.45f`t~/f`y~=0.45×%.2f/%.0f=%.4f}=%.4f"};
constexpr MinRow kMin080{0.004f, 0.80f, "ρ`smin~=max{0.004,0.8f`t~/f`y~=0.8×%.2f/%.0f=%.4f}=%.4f"};
constexpr MinRow kMin065{0.003f, 0.65f, "ρ`smin~=max{0.003,0.65f`t~/f`y~=0.65×%.2f/%.0f=%.4f}=%.4f"};
constexpr MinRow kMin055{0.0025f, 0.55f, "ρ`smin~=max{0.0025,0.55f`t~/f`y~=0.55×%.2f/%.0f=%.4f}=%.4f"};

}  // namespace

void LCHZLJS_2002::default_min_PJ() {
  // With the minimum ratios switched off, zeros make every later minimum test pass.
  if (!bMinPJ) {
    m_fRouMinYa = m_fRouMinEnd = m_fRouMinSpan = m_fRouSvMin = 0;
    return;
  }
  m_fRouMinYa = 0.002f;
  vsWan.SetVar("Wan.RTF.AsMinBentYa", "受压纵筋最小配筋率", "ρ`smin~=%.4f", m_fRouMinYa);

  const float ft = m_fft, fy = m_ffy;
  auto apply = [&](const MinRow& row, float& target, const char* name, const char* caption) {
    const float kf = row.k * ft / fy;
    target = row.c > kf ? row.c : kf;
    this->vsWan.SetVar(name, caption, row.format, ft, fy, kf, target);
  };
  auto span = [&](const MinRow& row) { apply(row, m_fRouMinSpan, "Wan.RTF.AsMinBentZ", "跨中受拉纵筋最小配筋率"); };
  auto end = [&](const MinRow& row) { apply(row, m_fRouMinEnd, "Wan.RTF.AsMinBentB", "梁端受拉纵筋最小配筋率"); };

  // The stirrup coefficient stays at 0.24 except in frame beams of grades 1 to 4. Grade 2, for
  // example, pairs 0.28 with the 0.65 row at the end and the 0.55 row at mid-span.
  float kSv = 0.24f;
  if (m_nBeamType == BEAM_ORDINARY || m_nBeamType == BEAM_SLAB) {
    span(kMin045);
    end(kMin045);
  } else if (m_nBeamType == BEAM_FRAME) {
    switch (m_nSeismicGrade) {
      case 1: end(kMin080); span(kMin065); kSv = 0.30f; break;
      case 2: end(kMin065); span(kMin055); kSv = 0.28f; break;
      case 3:
      case 4: end(kMin055); span(kMin045); kSv = 0.26f; break;
      default: end(kMin045); span(kMin045); break;
    }
  }
  m_fRouSvMin = kSv * ft / m_ffyv;
}

void LCHZLJS_2002::default_max_PJ() {
  // Steel ratio at the balanced depth, capped at 2.5%. With xi_b = 0.55, alpha1 = 1 and fy = 300,
  // fc = 11.9 gives 0.0218, while fc = 14.3 gives 0.0262 and is cut to 0.025.
  m_fRouMax = m_fXib * m_fAlpha1 * m_ffc / m_ffy;
  if (m_fRouMax > 0.025f) m_fRouMax = 0.025f;
  m_fRouMaxEnd = 0.025f;
}
