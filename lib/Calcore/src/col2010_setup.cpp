// The 2010 column object: materials, minimum ratios by column kind and
// structural system, one load case, and the axial compression ratio check
// with its exemptions and the stirrup minimum of the densified zone.
#include <cmath>

#include "calcore/Column2010.h"
#include "calcore/VarStoreEx.h"
#include "codebook/codebook.h"
#include "col_setup_core.h"
#include "drawkit3d/messages.h"
#include "drawkit3d/numerics.h"

namespace {
// The grade-1 row serves the special grade 5.
int RowGrade(int g) { return g == 5 ? 1 : g; }

// Concrete above C60 and frame columns of the special grade raise the
// stirrup characteristic value.
float RaiseLambda(const PJ_COLUMN_2010& c, float lv, float mu) {
  if (c.iConGrade > 60) lv += mu > 0.6f ? 0.03f : 0.02f;
  if (c.iSeisGrade == 5 && c.m_bKuangJiaZhu2010 == 1)
    lv += (c.m_nZhuWeiZhi2010 >= 0 && c.m_nZhuWeiZhi2010 <= 2) ? 0.02f : 0.03f;
  return lv;
}

float Fc35() {
  Con_Prop c35;
  get_rc_property(35, &c35);
  return c35.fc;
}

// The codes are cited by their titles.
CString StirrupClause(const PJ_COLUMN_2010& c, int row) { return colsetup::StirrupClause2010(c.iSeisGrade, row, 1); }

// A grade the tables lack is reported, and the fallback grade is read instead.
template <class P>
P ReadOrFallback(int (*read)(int, P*), int grade, int fallback, int code, const char* error) {
  P p;
  if (read(grade, &p) != 1) {
    tell_error(code, error);
    read(fallback, &p);
  }
  return p;
}
}  // namespace

int Col2010_HeadingMajor() {
  int k = 0;
  G_vsNewJss.GetIndex("ZHUJM_1", k);
  return k + 2;
}

PJ_COLUMN_2010::PJ_COLUMN_2010()
    : m_fAlpha1_2010(1), m_fBeta1_2010(0.8f), m_fBetaC2010(1), m_fEpsCu_2010(0.0033f), m_fRouMinAll3_2010(0),
      m_fRouMinLaN_2010(0), m_fRouVXiShu2010(1.0f), m_nJieGouTiXi2010(0), m_nZhuWeiZhi2010(0),
      m_bKuangJiaZhu2010(0), m_fFy2(0) {
  m_strRouVMin.Empty();
  m_strRouVJiaMi.Empty();
  m_strRouSvMin.Empty();
  m_strRouTlMin.Empty();
  vsWan.SetVar("Zhu.Wan.RTF.As", "单向对称配筋面积", "%s", "");
  this->vsWan.SetVar("Zhu.Wan.LaYaType", "拉压类型", "%s", "");
}

PJ_COLUMN_2010::~PJ_COLUMN_2010() = default;

void PJ_COLUMN_2010::Ini(int iConGrade_, int iBarGrade_, int iStirGrade_, int iSeisGrade_, int as_, int bCalAlways,
                         int bMinPJ) {
  // The shared checks know grades 0..4 only; this edition admits 5.
  StoreIniArguments(iConGrade_, iBarGrade_, iStirGrade_, 0, as_, bCalAlways, bMinPJ);
  int seis = iSeisGrade_;
  VrJGFunEx::CorrectIndex(seis, 0, 5, 1, "配筋计算时抗震等级错 !");
  iSeisGrade = seis;

  const Con_Prop con = ReadOrFallback(get_rc_property, iConGrade, 30, 201, "配筋计算时混凝土强度等级错误!");
  fc = con.fc;
  fcm = con.fc;
  ft = con.ft;
  const Rein_Prop bar = ReadOrFallback(get_rein_property, iBarGrade, 2, 210, "配筋计算时纵筋钢筋强度等级错误!");
  Es = bar.Es;
  fy = bar.fy;
  m_fFy2 = bar.fyc;
  const Rein_Prop stir = ReadOrFallback(get_rein_property, iStirGrade, 2, 210, "配筋计算时箍筋钢筋强度等级错误!");
  fyv = stir.fy >= 360 ? 360.0f : stir.fy;
  Re_Ini();
}

void PJ_COLUMN_2010::Re_Ini() {
  colsetup::ReadStressBlock(*this, m_fAlpha1_2010, m_fBeta1_2010, m_fBetaC2010, m_fEpsCu_2010);
}

void PJ_COLUMN_2010::default_min_PJ() {
  if (bMinPJ == 0) {
    rho_min = rho_min_axial = m_fRouMinAll3_2010 = rho_min_side = rho_min_t = m_fRouMinLaN_2010 = rho_v_min = 0;
    return;
  }
  float rho;
  switch (iBarGrade) {
    case 5:
    case 8: rho = 0.005f; break;
    case 3:
    case 4:
    case 7: rho = 0.0055f; break;
    default: rho = 0.006f; break;
  }
  const int g = RowGrade(iSeisGrade);
  if (g >= 1 && g <= 4 && m_nZhuWeiZhi2010 >= 0 && m_nZhuWeiZhi2010 <= 3) {
    static const float kCorner[4] = {0.011f, 0.009f, 0.008f, 0.007f};
    static const float kFrame[4] = {0.01f, 0.008f, 0.007f, 0.006f};
    static const float kOther[4] = {0.009f, 0.007f, 0.006f, 0.005f};
    if (m_nZhuWeiZhi2010 >= 2)
      rho = kCorner[g - 1];
    else if (m_nJieGouTiXi2010 == 0 && m_bKuangJiaZhu2010 == 1)
      rho = kFrame[g - 1];
    else
      rho = kOther[g - 1];
  }
  if (iSeisGrade != 0) {
    if (iBarGrade == 3 || iBarGrade == 4 || iBarGrade == 7)
      rho += 0.0005f;
    else if (iBarGrade == 1 || iBarGrade == 2 || iBarGrade == 6)
      rho += 0.001f;
  }
  if (iConGrade > 60) rho += 0.001f;
  if (iSeisGrade == 5 && m_bKuangJiaZhu2010 == 1) {
    const float least = (m_nZhuWeiZhi2010 != 0 && m_nZhuWeiZhi2010 != 1) ? 0.016f : 0.014f;
    if (rho < least) rho = least;
  }
  rho_min = rho_min_axial = m_fRouMinAll3_2010 = rho;
  colsetup::SideMinima(*this, m_fRouMinLaN_2010);
}

void PJ_COLUMN_2010::default_max_PJ() { PJ_COLUMN_2002::default_max_PJ(); }

void PJ_COLUMN_2010::set_value(float Mx_, float Vx_, float My_, float Vy_, float N_, float b_, float h_, float l0_,
                               COLUMN_TYPE type_, int bSeismic_) {
  bSeismic = iSeisGrade == 0 ? 0 : bSeismic_;
  // Every case starts from the static factors, so a static case after a
  // seismic one is not designed with the seismic reductions.
  gamma_RE = gamma_RE_t = gamma_RE_v = 1.0f;
  StoreLoadCase(Mx_, Vx_, My_, Vy_, N_, b_, h_, l0_, type_);
  if (RefuseWithoutLength()) return;
  // The load case's own ratio section, as the 2002 column writes it.
  ZhouYaBi();
  if (bSeismic) {
    gamma_RE = n >= 0.15f ? 0.8f : 0.75f;
    gamma_RE_t = gamma_RE_v = 0.85f;
  }
  colsetup::FactorLoadCase(*this, Mx_, Vx_, My_, Vy_, N_, IsShouLa, m_fRouMinLaN_2010);
}

void PJ_COLUMN_2010::ZhouYaBi() {
  const int g = RowGrade(iSeisGrade);
  float mu_max = colsetup::RatioLimit2010(g, m_nJieGouTiXi2010, iConGrade);

  const float Mr = std::sqrt(Mx_in * Mx_in + My_in * My_in);
  const float Vr = std::sqrt(Vx_in * Vx_in + Vy_in * Vy_in);
  const int round = type != COLUMN_RECT;
  if (round) {
    if (Mr / (Vr + 0.0001f) / (1.6f * b) <= 2) mu_max -= 0.05f;
  } else {
    // The shear span by magnitudes, as in the I section: the signs of the
    // forces say nothing about how short the column is.
    const float lx = std::fabs(Mx_in) / (std::fabs(Vy_in) + 0.000001f) / (h - as);
    const float ly = std::fabs(My_in) / (std::fabs(Vx_in) + 0.000001f) / (b - as);
    if (lx <= 2 || ly <= 2) mu_max -= 0.05f;
  }
  // Exemptions (seismic code table 6.3.6): short columns and the lower grades
  // of partially frame-supported walls have no limit. A direction without
  // moment and shear tells nothing about the shear span: read as a ratio of
  // 0 it would exempt every column loaded in one direction only, and its
  // over-limit ratio would go unreported; nor may a negative moment or
  // shear make it short.
  int shortSpan;
  if (round) {
    shortSpan = (Mr != 0 || Vr != 0) && Mr / (Vr + 0.0001f) / (1.6f * b) <= 1.5f;
  } else {
    const float lx = std::fabs(Mx_in) / (std::fabs(Vy_in) + 0.0001f) / (h - as);
    const float ly = std::fabs(My_in) / (std::fabs(Vx_in) + 0.0001f) / (b - as);
    shortSpan = ((Mx_in != 0 || Vy_in != 0) && lx <= 1.5f) || ((My_in != 0 || Vx_in != 0) && ly <= 1.5f);
  }
  const int wallExempt = m_nJieGouTiXi2010 == 5 && (iSeisGrade == 3 || iSeisGrade == 4);

  colsetup::RatioEdition<PJ_COLUMN_2010> ed{};
  ed.muMax = mu_max;
  ed.row = g;
  ed.densify = m_fRouVXiShu2010;
  ed.major = Col2010_HeadingMajor();
  ed.digits = 3;
  ed.raiseLambda = RaiseLambda;
  ed.fc35 = Fc35;
  ed.stirrupClause = StirrupClause;
  ed.judged = m_bKuangJiaZhu2010 == 1 && !shortSpan && !wallExempt;
  if (m_bKuangJiaZhu2010 == 1) {
    if (shortSpan) ed.notes[0] = "　  （根据《抗震规范》表6.3.6注2: 剪跨比小于1.5时没有轴压比限值!）";
    if (wallExempt) ed.notes[1] = "　  （根据《抗震规范》表6.3.6: 抗震等级为三四级的部分框支抗震墙时没有轴压比限值!）";
  }
  ed.setMsg = [](PJ_COLUMN_2010& c, int k, const char* text) { c.SetMsg(k, "%s", text); };
  colsetup::AxialRatio(*this, ed);
}

void PJ_COLUMN_2010::LaYaJian_xy(float a, float b_) { PJ_COLUMN_2002::LaYaJian_xy(a, b_); }
