// The 2002 column object: materials, limits and one load case, and the axial
// compression ratio check with the stirrup minimum of the densified zone.
#include "calcore/Column2002.h"
#include "codebook/codebook.h"
#include "col_setup_core.h"
#include "drawkit3d/messages.h"

int G_nJssSection = 1;

namespace {
// The stirrup characteristic value rises for concrete above C60.
float RaiseLambda(const PJ_COLUMN_2002& c, float lv, float mu) {
  if (c.fc > GetCanShu_fc(60)) lv += mu >= 0.6f ? 0.03f : 0.02f;
  return lv;
}
float Fc35() { return GetCanShu_fc(35); }
}  // namespace

PJ_COLUMN_2002::PJ_COLUMN_2002()
    : m_fAlpha1(1), m_fBeta1(0.8f), m_fBetaC(1), m_fEpsCu(0.0033f), m_fRouMinAll3(0), m_fRouMinLaN(0),
      m_fRouVXiShu(1.0f), m_bZhuang(0), m_bAnZhuJian(1) {
  vsWan.SetVar("Zhu.Wan.RTF.As", "单向对称配筋面积", "%s", "");
  this->vsWan.SetVar("Zhu.Wan.LaYaType", "拉压类型", "%s", "");
}

PJ_COLUMN_2002::~PJ_COLUMN_2002() = default;

void PJ_COLUMN_2002::Ini(int iConGrade_, int iBarGrade_, int iStirGrade_, int iSeisGrade_, int as_, int bCalAlways,
                         int bMinPJ) {
  StoreIniArguments(iConGrade_, iBarGrade_, iStirGrade_, iSeisGrade_, as_, bCalAlways, bMinPJ);
  Con_Prop con;
  get_rc_property(iConGrade, &con);
  fc = con.fc;
  ft = con.ft;
  Rein_Prop bar;
  get_rein_property(iBarGrade, &bar);
  Es = bar.Es;
  fy = bar.fy;
  Rein_Prop stir;
  get_rein_property(iStirGrade, &stir);
  fyv = stir.fy;
  if (!(fc > 0)) {
    tell_error(201, "配筋计算时混凝土强度等级错误!");
    fc = 11.9f;
  }
  if (!(fy > 0) || !(fyv > 0)) {
    tell_error(210, "配筋计算时钢筋强度等级错误!");
    fy = fyv = 300;
  }
  Re_Ini();
}

void PJ_COLUMN_2002::Re_Ini() { colsetup::ReadStressBlock(*this, m_fAlpha1, m_fBeta1, m_fBetaC, m_fEpsCu); }

void PJ_COLUMN_2002::default_min_PJ() {
  if (bMinPJ == 0) {
    rho_min = rho_min_axial = m_fRouMinAll3 = rho_min_side = rho_min_t = m_fRouMinLaN = rho_v_min = 0;
    return;
  }
  const float fcC60 = GetCanShu_fc(60);
  switch (iSeisGrade) {
    case 1: rho_min = 0.01f; break;
    case 2: rho_min = 0.008f; break;
    case 3: rho_min = 0.007f; break;
    default: rho_min = 0.006f; break;
  }
  if (iSeisGrade != 0) {
    if (iBarGrade == 3) rho_min -= 0.001f;
    if (fc >= fcC60) rho_min += 0.001f;
  }
  rho_min_axial = m_fRouMinAll3 = 0.006f;
  colsetup::SideMinima(*this, m_fRouMinLaN);
  if (iSeisGrade != 0) {
    rho_min_axial = m_fRouMinAll3 = rho_min;
  } else {
    if (iBarGrade == 3 || iBarGrade == 4) {
      rho_min_axial -= 0.001f;
      m_fRouMinAll3 -= 0.001f;
    }
    if (fc >= fcC60) {
      rho_min_axial += 0.001f;
      m_fRouMinAll3 += 0.001f;
    }
  }
}

void PJ_COLUMN_2002::default_max_PJ() {
  rho_max = 0.05f;
  vsWan.SetVar("Zhu.Wan.rou_max_all", "全截面最大配筋率", "%.2f", rho_max);
}

void PJ_COLUMN_2002::set_value(float Mx_, float Vx_, float My_, float Vy_, float N_, float b_, float h_, float l0_,
                               COLUMN_TYPE type_, int bSeismic_) {
  bSeismic = iSeisGrade == 0 ? 0 : bSeismic_;
  if (bSeismic) {
    gamma_RE = 0.8f;
    gamma_RE_t = 0.85f;
    gamma_RE_v = 0.85f;
  } else {
    // A static case after a seismic one on the same object must not keep the
    // seismic reductions.
    gamma_RE = gamma_RE_t = gamma_RE_v = 1.0f;
  }
  StoreLoadCase(Mx_, Vx_, My_, Vy_, N_, b_, h_, l0_, type_);
  if (RefuseWithoutLength()) return;
  // The load case's own ratio section: callers that go straight on to the
  // designs get the book's "2.1 轴压比" from here, and the designs' headings
  // follow it.
  ZhouYaBi();
  if (bSeismic) gamma_RE = n < 0.15f ? 0.75f : 0.8f;
  colsetup::FactorLoadCase(*this, Mx_, Vx_, My_, Vy_, N_, colsetup::FactoredTension, m_fRouMinLaN);
}

void PJ_COLUMN_2002::ZhouYaBi() {
  colsetup::RatioEdition<PJ_COLUMN_2002> ed{};
  ed.muMax = colsetup::RatioLimit2002(*this);
  ed.row = iSeisGrade;
  ed.densify = m_fRouVXiShu;
  ed.major = 2;
  ed.digits = 2;
  ed.raiseLambda = RaiseLambda;
  ed.fc35 = Fc35;
  ed.stirrupClause = nullptr;
  ed.judged = 1;
  ed.setMsg = [](PJ_COLUMN_2002& c, int k, const char* text) { c.SetMsg(k, "%s", text); };
  colsetup::AxialRatio(*this, ed);
}

void PJ_COLUMN_2002::LaYaJian_xy(float a, float b_) {
  if (!(l0 > 0)) return;  // load case refused by set_value (no length)
  Shuang_LaYaJian(a, b_);
}
