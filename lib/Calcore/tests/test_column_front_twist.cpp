// The torsion front ends, the civil-air-defence column and the refusal of a
// load case without a column length.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <type_traits>
#include <vector>

#include "calcore/Column2002Twist.h"
#include "calcore/ColumnFrontEnd.h"
#include "calcore/VarStoreEx.h"
#include "codebook/codebook.h"
#include "drawkit3d/globals.h"
#include "drawkit3d/messages.h"
#include "mfc/encoding.h"
#include "mfc/msgbox.h"

namespace {

constexpr float kN = 1e3f;
constexpr float kNm = 1e6f;

class Boxes {
 public:
  Boxes() {
    previous = SetMessageBoxHandler([this](const CString& text, const CString&, UINT) {
      texts.emplace_back(static_cast<const char*>(text));
      return IDOK;
    });
  }
  ~Boxes() { SetMessageBoxHandler(previous); }
  int Count(const char* text) const {
    int k = 0;
    for (const std::string& t : texts) k += t == text;
    return k;
  }
  std::vector<std::string> texts;
  MessageBoxHandler previous;
};

bool Logged(const char* text) {
  for (const JsMessage& m : MessageLog())
    if (m.text.str().find(text) != std::string::npos) return true;
  return false;
}

class ColumnFrontTwist : public ::testing::Test {
 protected:
  void SetUp() override {
    saved = G_guifan;
    G_vsNewJss.Disable();
    ClearMessageLog();
  }
  void TearDown() override { G_guifan = saved; }
  Boxes boxes;
  int saved = 0;
};

// A template: the unequal-bar driver hides the equal-bar one (not virtual).
template <class T>
void TwistCase(T& o) {
  o.Ini(30, 2, 1, 0, 40, 1, 1);
  o.set_value(200 * kNm, 50 * kN, 80 * kNm, 200 * kN, -1000 * kN, 40 * kNm, 400, 600, 4000, 1.2f, 1, COLUMN_RECT, 0);
  o.PianLaYaJianNiu();
}

TEST_F(ColumnFrontTwist, TorsionFrontEndsCopyTheObject) {
  G_guifan = 2002;
  PJ_COLUMN_TWIST_2002 ref;
  TwistCase(ref);
  PJ_COLUMN_TWIST_FDC_2002 refFdc;
  TwistCase(refFdc);

  PJ_COLUMN_TWIST t;
  t.Ini(30, 2, 1, 0, 40, 0, 0, 0);
  t.set_value(200 * kNm, 50 * kN, 80 * kNm, 200 * kN, -1000 * kN, 40 * kNm, 400, 600, 4000, 1.2f, 1, COLUMN_RECT, 0, 0);
  t.PianLaYaJianNiu();
  EXPECT_GT(ref.m_fAstl, 0);
  EXPECT_FLOAT_EQ(t.NiuRes[0], ref.m_fAst1);
  EXPECT_FLOAT_EQ(t.NiuRes[1], ref.m_fAstl);
  EXPECT_FLOAT_EQ(t.As_x, ref.As_x);
  EXPECT_FLOAT_EQ(t.Asv_x, ref.Asv_x);
  EXPECT_FLOAT_EQ(t.Asv_y, ref.Asv_y);
  EXPECT_EQ(t.m_vsWan.GetValue("Zhu.Niu.RTF.Ast0").str(), ref.vsWan.GetValue("Zhu.Niu.RTF.Ast0").str());

  PJ_COLUMN_TWIST_FDC f;
  f.Ini(30, 2, 1, 0, 40, 0, 0, 0);
  f.set_value(200 * kNm, 50 * kN, 80 * kNm, 200 * kN, -1000 * kN, 40 * kNm, 400, 600, 4000, 1.2f, 1, COLUMN_RECT, 0, 0);
  EXPECT_EQ(f.AsC_x, 0);
  EXPECT_EQ(f.AsC_y, 0);
  f.PianLaYaJianNiu();
  EXPECT_GT(refFdc.m_fAsX1, 0);
  EXPECT_FLOAT_EQ(f.AsC_x, refFdc.m_fAsX1);
  EXPECT_FLOAT_EQ(f.AsC_y, refFdc.m_fAsY1);
  EXPECT_FLOAT_EQ(f.NiuRes[1], refFdc.m_fAstl);
  EXPECT_TRUE(boxes.texts.empty());
}

// The front end's stirrup factor reaches the torsion object (0.5: stirrups
// not densified halve the volumetric minimum).
TEST_F(ColumnFrontTwist, FactorReachesTheObject) {
  G_guifan = 2002;
  PJ_COLUMN_TWIST t;
  t.m_fVarFactor = 0.5f;
  t.Ini(30, 2, 1, 0, 40, 0, 0, 0);
  t.set_value(0, 0, 0, 100 * kN, -500 * kN, 20 * kNm, 400, 600, 4000, 1.2f, 0, COLUMN_RECT, 0, 0);
  EXPECT_FLOAT_EQ(t.rho_v_min, 0.002f);
}

TEST_F(ColumnFrontTwist, EditionsWithoutATorsionObject) {
  struct Case {
    int edition;
    const char* text;
  };
  const Case cases[] = {{89, "规范版本错误!"}, {96, "规范版本错误!"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.edition);
    G_guifan = c.edition;
    boxes.texts.clear();
    PJ_COLUMN_TWIST t;
    const int atConstruction = boxes.Count(c.text);
    t.Ini(30, 2, 1, 0, 40, 0, 0, 0);
    t.set_value(100 * kNm, 0, 0, 100 * kN, -500 * kN, 20 * kNm, 400, 600, 4000, 1.2f, 0, COLUMN_RECT, 0, 0);
    t.PianLaYaJianNiu();
    EXPECT_EQ(t.if_CJCX(), 0);
    EXPECT_EQ(boxes.Count(c.text) - atConstruction, 4);
    EXPECT_EQ(t.NiuRes[1], 0);
  }
  // The biaxial base still designs with its own 1989 object.
  G_guifan = 89;
  PJ_COLUMN_TWIST t;
  t.PJ_COLUMN_SPY::Ini(30, 2, 1, 0, 40, 0, 0, 0);
  t.set_value(100 * kNm, 0, 50 * kNm, 0, -500 * kN, 400, 600, 4000, COLUMN_RECT, 0, 0);
  t.PianLaYa();
  EXPECT_GT(t.As_x, 0);
}

template <class Front>
void NoLengthCase() {
  ClearMessageLog();
  Front c;
  if constexpr (std::is_base_of_v<PJ_COLUMN_SPY, Front>)
    c.Ini(30, 2, 1, 0, 40, 0, 0, 0);
  else
    c.Ini(30, 2, 1, 0, 40, 1, 1, 0, 0, 0);
  c.set_value(300 * kNm, 0, 0, 200 * kN, -1000 * kN, 400, 600, 4000, COLUMN_RECT, 0, 0);
  c.PianLaYa();
  const float designed = c.As_x;
  EXPECT_GT(designed, 0);
  c.set_value(300 * kNm, 0, 0, 200 * kN, -1000 * kN, 400, 600, 0, COLUMN_RECT, 0, 0);
  EXPECT_TRUE(Logged("柱计算长度错误 !"));
  c.PianLaYa();
  c.LaYaJian_y();
  EXPECT_EQ(c.As_x + c.As_y + c.As_all + c.Asv_y, 0);
  // nor does the ratio check bring back the load case before
  c.ZhouYaBi();
  EXPECT_EQ(c.n, 0);
  EXPECT_EQ(c.l0, 0);
  c.set_value(300 * kNm, 0, 0, 200 * kN, -1000 * kN, 400, 600, 4000, COLUMN_RECT, 0, 0);
  c.PianLaYa();
  EXPECT_FLOAT_EQ(c.As_x, designed);
}

// A length of 0 or less is an input error: the message, then nothing is
// designed for that load case; the next load case with a length designs.
TEST_F(ColumnFrontTwist, NoLengthStopsTheDesign) {
  const int editions[] = {89, 2002};
  for (int e : editions) {
    SCOPED_TRACE(e);
    G_guifan = e;
    NoLengthCase<PJ_COLUMN>();
    NoLengthCase<PJ_COLUMN_FDC>();
    NoLengthCase<PJ_COLUMN_SPY>();
    NoLengthCase<PJ_COLUMN_SPY_FDC>();
  }
  G_guifan = 2002;
  ClearMessageLog();
  PJ_COLUMN_TWIST t;
  t.Ini(30, 2, 1, 0, 40, 0, 0, 0);
  t.set_value(200 * kNm, 0, 0, 200 * kN, -1000 * kN, 40 * kNm, 400, 600, -1, 1.2f, 0, COLUMN_RECT, 0, 0);
  t.PianLaYaJianNiu();
  EXPECT_TRUE(Logged("柱计算长度错误 !"));
  EXPECT_EQ(t.As_x + t.Asv_y + t.NiuRes[0] + t.NiuRes[1], 0);
}

// ---------------------------------------------------------------- civil air defence

TEST_F(ColumnFrontTwist, AirDefenceStrengthsAndMinimums) {
  G_guifan = 2002;
  struct Case {
    int grade, bar, reduce;
    float gc, fs, rhoMin, rhoT, rhoTMax;
  };
  const Case cases[] = {
      {30, 2, 0, 1.5f, 1.35f, 0.006f, 0.0025f, 0.025f},
      {30, 2, 1, 1.5f, 1.35f, 0.006f, 0.0025f, 0.025f},
      {60, 3, 0, 1.4f, 1.2f, 0.006f, 0.0035f, 0.024f},  // 0.007 less 0.001 for code 3
      {25, 3, 0, 1.5f, 1.2f, 0.005f, 0.0025f, 0.02f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.grade * 10 + c.reduce);
    PJ_COLUMN_FDC_RF o;
    o.Ini(c.grade, c.bar, 1, 3, 40, 0.8f, c.reduce);
    Con_Prop con;
    get_rc_property(c.grade, &con);
    Rein_Prop bar;
    get_rein_property(c.bar, &bar);
    const float r = c.reduce ? 0.9f : 1.0f;
    EXPECT_EQ(o.iSeisGrade, 0);
    EXPECT_FLOAT_EQ(o.gamma_RE, 1);
    EXPECT_NEAR(o.fc, con.fc * c.gc * r * 0.8f, 1e-3);
    EXPECT_NEAR(o.ft, con.ft * c.gc * r * 0.8f, 1e-4);
    EXPECT_NEAR(o.fcm, con.fcm * c.gc * r, 1e-3);
    EXPECT_NEAR(o.fy, bar.fy * c.fs, 1e-3);
    EXPECT_NEAR(o.rho_min, c.rhoMin, 1e-6);
    EXPECT_NEAR(o.rho_min_axial, c.rhoMin, 1e-6);
    EXPECT_NEAR(o.rho_min_t, c.rhoT, 1e-6);
    EXPECT_FLOAT_EQ(o.rho_t_max, c.rhoTMax);
    // xi_b with the raised fy
    EXPECT_NEAR(o.xib, o.m_fBeta1 / (1 + o.fy / (bar.Es * o.m_fEpsCu)), 1e-5);
  }
}

TEST_F(ColumnFrontTwist, AirDefenceLargeEccentricity) {
  G_guifan = 2002;
  struct Case {
    float M;       // kN*m, with N -600 kN on 400 x 600
    int overMax;   // tension face above rho_t_max (2.5 %)
  };
  const Case cases[] = {{900, 0}, {1400, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.M);
    PJ_COLUMN_FDC_RF o;
    o.Ini(30, 2, 1, 0, 40, 0.8f, 0);
    o.set_value(c.M * kNm, 0, 0, 0, -600 * kN, 400, 600, 4000, COLUMN_RECT, 0);
    PJ_COLUMN_FDC_RF base(o);
    base.PJ_COLUMN_FDC_2002::PianLaYa();
    o.PianLaYa();
    ASSERT_EQ(o.vsWan.GetValue("Zhu.Wan.LaYaType").str(), "大偏心受压");
    const float A = 400 * 600;
    const float rho = o.As_x / A;
    ASSERT_GT(rho, 0.015f);
    EXPECT_EQ(rho > o.rho_t_max, c.overMax == 1);
    EXPECT_FLOAT_EQ(o.As_x, base.As_x);
    const float raised = (rho - 0.125f * o.m_fAlpha1 * o.fc / o.fy) * A;
    EXPECT_GT(raised, base.m_fAsX1);
    EXPECT_NEAR(o.m_fAsX1, raised, 0.5f);
    EXPECT_EQ(o.flags[2], c.overMax || base.flags[2]);

    std::FILE* f = std::tmpfile();
    o.Out_MessageX_RF(f);
    o.Out_MessageY_RF(f);
    std::rewind(f);
    char buf[512] = {};
    const size_t n = std::fread(buf, 1, sizeof buf - 1, f);
    std::fclose(f);
    const std::string out = enc::StoredToUtf8(std::string_view(buf, n));  // the report file is GBK
    EXPECT_EQ(out.find("注意: X向一侧纵筋配筋率") != std::string::npos, c.overMax == 1) << out;
    if (c.overMax) {
      EXPECT_NE(out.find("超过受拉钢筋限值2.50%"), std::string::npos) << out;
    }
    EXPECT_EQ(out.find("Y向"), std::string::npos);
  }

  // Small eccentricity: nothing is added to the asymmetric design.
  PJ_COLUMN_FDC_RF s;
  s.Ini(30, 2, 1, 0, 40, 0.8f, 0);
  s.set_value(50 * kNm, 0, 0, 0, -4000 * kN, 400, 600, 4000, COLUMN_RECT, 0);
  PJ_COLUMN_FDC_RF sb(s);
  sb.PJ_COLUMN_FDC_2002::PianLaYa();
  s.PianLaYa();
  EXPECT_FLOAT_EQ(s.m_fAsX1, sb.m_fAsX1);
  EXPECT_EQ(s.flags[2], sb.flags[2]);
}

// The message writers of the torsion front ends copy the object back as every
// other operation does: a result the caller overwrote on the front end is the
// object's again.
TEST_F(ColumnFrontTwist, MessageWritersCopyTheObjectBack) {
  G_guifan = 2002;
  PJ_COLUMN_TWIST t;
  t.Ini(30, 2, 1, 0, 40, 0, 0, 0);
  t.set_value(200 * kNm, 50 * kN, 80 * kNm, 200 * kN, -1000 * kN, 40 * kNm, 400, 600, 4000, 1.2f, 1, COLUMN_RECT, 0, 0);
  t.PianLaYaJianNiu();
  const float asx = t.As_x, ast = t.NiuRes[1];
  ASSERT_GT(asx, 0);
  std::FILE* f = std::tmpfile();
  for (void (PJ_COLUMN_TWIST::*write)(std::FILE*) :
       {&PJ_COLUMN_TWIST::Out_CJCX, &PJ_COLUMN_TWIST::Out_GZPJ, &PJ_COLUMN_TWIST::Out_Message}) {
    t.As_x = -1;
    t.NiuRes[1] = -1;
    (t.*write)(f);
    EXPECT_FLOAT_EQ(t.As_x, asx);
    EXPECT_FLOAT_EQ(t.NiuRes[1], ast);
  }
  std::fclose(f);
  EXPECT_TRUE(boxes.texts.empty());
}

// Released, a torsion front end says "规范版本错误!" unless G_guifan is one of
// the editions it knows to hold or not to hold a torsion object (96, 2002,
// 2008, 2010); its biaxial base adds its own word for no edition at all.
TEST_F(ColumnFrontTwist, ReleaseSaysAWrongEdition) {
  struct Case {
    int built, released;
    int plainBoxes, unequalBoxes;  // PJ_COLUMN_TWIST, PJ_COLUMN_TWIST_FDC
  };
  const Case cases[] = {
      {2002, 2002, 0, 0}, {2010, 2010, 0, 0}, {96, 96, 0, 0}, {2008, 2008, 0, 0},
      {89, 89, 1, 1},     {2002, 1999, 2, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.built) + " -> " + std::to_string(c.released));
    G_guifan = c.built;
    auto* t = new PJ_COLUMN_TWIST;
    auto* u = new PJ_COLUMN_TWIST_FDC;
    G_guifan = c.released;
    boxes.texts.clear();
    delete t;
    EXPECT_EQ(boxes.Count("规范版本错误!"), c.plainBoxes);
    boxes.texts.clear();
    delete u;
    EXPECT_EQ(boxes.Count("规范版本错误!"), c.unequalBoxes);
  }
}

// Each direction by its own case: with a small My the y design (run last)
// is small-eccentricity, yet the x faces in large eccentricity are still
// raised; the y faces get nothing.
TEST_F(ColumnFrontTwist, AirDefenceEachDirectionByItsOwnCase) {
  G_guifan = 2002;
  PJ_COLUMN_FDC_RF o;
  o.Ini(30, 2, 1, 0, 40, 0.8f, 0);
  o.set_value(900 * kNm, 0, 5 * kNm, 0, -600 * kN, 400, 600, 4000, COLUMN_RECT, 0);
  PJ_COLUMN_FDC_RF base(o);
  base.PJ_COLUMN_FDC_2002::PianLaYa();
  o.PianLaYa();
  ASSERT_EQ(o.vsWan.GetValue("Zhu.Wan.LaYaType").str(), "小偏心受压");
  const float A = 400 * 600;
  const float rho = o.As_x / A;
  ASSERT_GT(rho, 0.015f);
  const float raised = (rho - 0.125f * o.m_fAlpha1 * o.fc / o.fy) * A;
  ASSERT_GT(raised, base.m_fAsX1);
  EXPECT_NEAR(o.m_fAsX1, raised, 0.5f);
  EXPECT_FLOAT_EQ(o.m_fAsY1, base.m_fAsY1);
}

}  // namespace
