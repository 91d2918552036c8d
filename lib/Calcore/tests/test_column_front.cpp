// The column front ends: choice of the design object by G_guifan, results
// copied back, editions without an object answered without a crash.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "calcore/ColumnFrontEnd.h"
#include "drawkit3d/globals.h"
#include "drawkit3d/messages.h"
#include "mfc/msgbox.h"

namespace {

constexpr float kN = 1e3f;
constexpr float kNm = 1e6f;

// Records the message boxes instead of showing them.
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

class ColumnFront : public ::testing::Test {
 protected:
  void SetUp() override { ClearMessageLog(); }
  void TearDown() override { G_guifan = 89; }
  Boxes boxes;
};

static_assert(!std::is_copy_constructible_v<PJ_COLUMN>, "a front end owns its design object");
static_assert(!std::is_copy_assignable_v<PJ_COLUMN_FDC>, "a front end owns its design object");

// The front-end kinds: how many variant levels lie above PJ_COLUMN.
struct FrontKind {
  const char* name;
  std::unique_ptr<PJ_COLUMN> (*make)();
  int variantLevels;
  bool plainIni;  // set up through the ten-int Ini of PJ_COLUMN
};

template <class T>
std::unique_ptr<PJ_COLUMN> MakeFront() {
  return std::make_unique<T>();
}

const FrontKind kFrontKinds[] = {
    {"plain", MakeFront<PJ_COLUMN>, 0, true},
    {"unequal bars", MakeFront<PJ_COLUMN_FDC>, 1, true},
    {"I-section", MakeFront<PJ_COLUMN_I>, 1, false},
    {"I-section unequal bars", MakeFront<PJ_COLUMN_I_FDC>, 2, false},
    {"biaxial", MakeFront<PJ_COLUMN_SPY>, 1, false},
    {"biaxial unequal bars", MakeFront<PJ_COLUMN_SPY_FDC>, 2, false},
};

TEST_F(ColumnFront, Edition89DesignsAndCopiesTheRecord) {
  G_guifan = 89;
  PJ_COLUMN c;
  c.Ini(30, 2, 1, 0, 40, 1, 1, 0, 0, 0);
  c.set_value(300 * kNm, 0, 0, 400 * kN, -1000 * kN, 400, 600, 6000, COLUMN_RECT, 0, 7);
  c.PianLaYa();
  EXPECT_NEAR(c.As_x, 718, 3.6f);  // one face, hand-worked large eccentricity
  EXPECT_NEAR(c.As_y, 480, 2.4f);  // side minimum
  EXPECT_EQ(c.flags[4], 1);
  EXPECT_NE(std::strstr(c.msg[4], "y向单边纵筋构造配筋"), nullptr);
  EXPECT_FLOAT_EQ(c.rho_max, 0.05f);
  EXPECT_EQ(c.if_GZPJ(), 1);
  EXPECT_EQ(c.if_CJCX(), 0);
  c.LaYaJian_y();
  EXPECT_GT(c.Asv_y, 0.0f);
  EXPECT_EQ(c.flags[4], 0);  // the shear clears the bending findings
  EXPECT_TRUE(boxes.texts.empty());

  // the axial design's report variables reach the front end's store
  c.set_value(0, 0, 0, 0, -3000 * kN, 400, 400, 6000, COLUMN_RECT, 0, 0);
  c.ZhouLaYa();
  EXPECT_NEAR(c.As_all, 3071, 15);
  EXPECT_STRNE(c.m_vsWan["Zhu.Wan.Fai"], "");
}

TEST_F(ColumnFront, EditionIsFixedAtConstruction) {
  G_guifan = 89;
  PJ_COLUMN c;
  c.Ini(30, 2, 1, 0, 40, 1, 1, 0, 0, 0);  // materials are read under the edition in force
  G_guifan = 2010;  // a later change reaches neither the object nor a missing one
  c.set_value(0, 0, 0, 0, -3000 * kN, 400, 400, 6000, COLUMN_RECT, 0, 0);
  c.ZhouLaYa();
  EXPECT_NEAR(c.As_all, 3071, 15);
  EXPECT_TRUE(boxes.texts.empty());
}

TEST_F(ColumnFront, Edition2010IsDesigned) {
  G_guifan = 2010;
  boxes.texts.clear();
  PJ_COLUMN c;
  c.Ini(30, 2, 1, 0, 40, 1, 1, 0, 0, 0);
  c.set_value(300 * kNm, 0, 0, 0, -1000 * kN, 400, 600, 6000, COLUMN_RECT, 0, 0);
  c.PianLaYa();
  c.Out_Message(nullptr);
  EXPECT_GT(c.As_x, 0.0f);
  EXPECT_EQ(boxes.Count(kColumnEditionMissing), 0);
  EXPECT_EQ(boxes.Count("规范版本错误!"), 0);
}

TEST_F(ColumnFront, HydraulicEditionsNeverCrash) {
  // Designed or answered "not available", depending on what is wired in.
  for (int edition : {96, 2008}) {
    SCOPED_TRACE(edition);
    G_guifan = edition;
    PJ_COLUMN c;
    c.Ini(30, 2, 1, 0, 40, 1, 1, 0, 0, 0);
    c.set_value(300 * kNm, 0, 0, 100 * kN, -1000 * kN, 400, 600, 6000, COLUMN_RECT, 0, 2);
    c.PianLaYa();
    c.LaYaJian_y();
    c.if_CJCX();
    EXPECT_EQ(boxes.Count("规范版本错误!"), 0);
  }
}

TEST_F(ColumnFront, UnknownEditionAndMissingBiaxialShear) {
  G_guifan = 1999;
  {
    PJ_COLUMN c;
    c.PianLaYa();
    EXPECT_EQ(c.if_CJCX(), 0);
    EXPECT_EQ(boxes.Count("规范版本错误!"), 3);
  }
  G_guifan = 89;
  PJ_COLUMN c;
  c.Ini(30, 2, 1, 0, 40, 1, 1, 0, 0, 0);
  c.LaYaJian_xy(1, 1);
  EXPECT_EQ(boxes.Count("不能计算 LaYaJian_xy()!"), 1);
}

TEST_F(ColumnFront, VariantsDesignWithTheirOwnObjects) {
  G_guifan = 89;
  PJ_COLUMN_FDC fdc;
  // arguments 6 and 7 are not taken: minimums apply
  fdc.Ini(30, 2, 1, 0, 40, 0, 0, 0, 0, 0);
  EXPECT_FLOAT_EQ(fdc.rho_min_side, 0.002f);
  fdc.set_value(300 * kNm, 0, 0, 0, -1000 * kN, 400, 600, 6000, COLUMN_RECT, 0, 0);
  fdc.PianLaYa();
  EXPECT_NEAR(fdc.As_x, 789, 4);
  EXPECT_NEAR(fdc.AsC_x, 480, 2.4f);

  PJ_COLUMN_SPY spy;
  spy.Ini(30, 2, 1, 0, 40, 0, 0, 0);
  spy.set_value(20 * kNm, 0, 10 * kNm, 0, 500 * kN, 400, 400, 4000, COLUMN_RECT, 0, 0);
  spy.PianLaYa();
  EXPECT_NEAR(spy.As_all, 2064, 10);

  PJ_COLUMN_SPY_FDC spyFdc;
  spyFdc.Ini(30, 2, 1, 1, 40, 0, 0, 0);
  spyFdc.set_value(60 * kNm, 0, 40 * kNm, 0, -2600 * kN, 400, 400, 3000, COLUMN_RECT, 0, 0);
  spyFdc.PianLaYa();
  EXPECT_GT(spyFdc.AsC_x, spyFdc.As_x);

  PJ_COLUMN_I isec;
  isec.Ini(30, 2, 1, 0, 40, 0, 0, 0);
  isec.set_value(300 * kNm, 0, 0, 0, -1000 * kN, 400, 600, 400, 100, 400, 100, 6000, COLUMN_RECT, 0, 0);
  isec.PianLaYa();
  EXPECT_NEAR(isec.As_x, 718, 3.6f);
  EXPECT_FLOAT_EQ(isec.bf_c, 400);

  PJ_COLUMN_I_FDC ifdc;
  ifdc.Ini(30, 2, 1, 0, 40, 0, 0, 0);
  ifdc.set_value(400 * kNm, 0, 0, 0, -800 * kN, 200, 800, 500, 120, 500, 120, 4000, COLUMN_RECT, 0, 0);
  ifdc.PianLaYa();
  EXPECT_GT(ifdc.As_x, ifdc.AsC_x);
  EXPECT_GT(ifdc.AsC_x, 0.0f);
  EXPECT_TRUE(boxes.texts.empty());
}

// Both unequal-bar variants have their 2010 objects: a design call without a
// load case answers quietly instead of reporting a missing edition.
TEST_F(ColumnFront, UnequalBarVariantsHaveTheir2010Objects) {
  G_guifan = 2010;
  PJ_COLUMN_SPY_FDC spyFdc;
  PJ_COLUMN_I_FDC ifdc;
  spyFdc.PianLaYa();
  ifdc.PianLaYa();
  EXPECT_EQ(spyFdc.if_GZPJ() + ifdc.if_CJCX(), 0);
  EXPECT_EQ(boxes.Count("规范版本错误!"), 0);
  EXPECT_EQ(boxes.Count(kColumnEditionMissing), 0);
}

// Biaxial shear is the 2002 and 2010 objects' own: the unequal-bar and biaxial
// front ends design it as the plain column does, and say they cannot under
// 1989. The I-sections refuse it rather than copy in an empty record.
TEST_F(ColumnFront, VariantsDesignBiaxialShearUnder2002And2010) {
  for (int edition : {2002, 2010}) {
    SCOPED_TRACE(edition);
    G_guifan = edition;
    auto load = [](PJ_COLUMN& c) {
      c.set_value(200 * kNm, 300 * kN, 150 * kNm, 250 * kN, -1500 * kN, 400, 500, 4000, COLUMN_RECT, 0, 0);
    };
    PJ_COLUMN plain;
    plain.Ini(30, 2, 1, 0, 40, 1, 1, 0, 0, 0);
    load(plain);
    plain.LaYaJian_xy(1, 1);
    ASSERT_GT(plain.Asv_x + plain.Asv_y, 0.0f);

    PJ_COLUMN_FDC fdc;
    fdc.Ini(30, 2, 1, 0, 40, 1, 1, 0, 0, 0);
    PJ_COLUMN_SPY spy;
    spy.Ini(30, 2, 1, 0, 40, 0, 0, 0);
    PJ_COLUMN_SPY_FDC spyFdc;
    spyFdc.Ini(30, 2, 1, 0, 40, 0, 0, 0);
    for (PJ_COLUMN* c : {static_cast<PJ_COLUMN*>(&fdc), static_cast<PJ_COLUMN*>(&spy),
                         static_cast<PJ_COLUMN*>(&spyFdc)}) {
      load(*c);
      c->LaYaJian_xy(1, 1);
      EXPECT_FLOAT_EQ(c->Asv_x, plain.Asv_x);
      EXPECT_FLOAT_EQ(c->Asv_y, plain.Asv_y);
    }
    EXPECT_EQ(boxes.Count("不能计算 LaYaJian_xy()!"), 0);

    PJ_COLUMN_I isec;
    isec.Ini(30, 2, 1, 0, 40, 0, 0, 0);
    isec.set_value(300 * kNm, 0, 0, 0, -1000 * kN, 400, 600, 400, 100, 400, 100, 6000, COLUMN_RECT, 0, 0);
    isec.PianLaYa();
    const float asx = isec.As_x;
    ASSERT_GT(asx, 0.0f);
    isec.LaYaJian_xy(1, 1);
    EXPECT_FLOAT_EQ(isec.As_x, asx);
    EXPECT_FLOAT_EQ(isec.bf_c, 400);
    EXPECT_EQ(boxes.Count("不能计算 LaYaJian_xy()!"), 1);
    boxes.texts.clear();
  }
  G_guifan = 89;
  PJ_COLUMN_SPY spy;
  spy.Ini(30, 2, 1, 0, 40, 0, 0, 0);
  spy.LaYaJian_xy(1, 1);
  EXPECT_EQ(boxes.Count("不能计算 LaYaJian_xy()!"), 1);
}

// While G_guifan names no edition, a front end built under a known one says
// so for every operation and leaves its results as they were; the queries
// answer 0.
TEST_F(ColumnFront, NoEditionInForceDesignsNothing) {
  for (const FrontKind& k : kFrontKinds) {
    if (!k.plainIni) continue;
    SCOPED_TRACE(k.name);
    G_guifan = 89;
    std::unique_ptr<PJ_COLUMN> c = k.make();
    c->Ini(30, 2, 1, 0, 40, 1, 1, 0, 0, 0);
    c->set_value(300 * kNm, 0, 100 * kNm, 100 * kN, -1000 * kN, 400, 600, 6000, COLUMN_RECT, 0, 0);
    c->PianLaYa();
    const float asx = c->As_x, asy = c->As_y;
    ASSERT_GT(asx, 0.0f);
    boxes.texts.clear();
    G_guifan = 1999;
    c->set_value(30 * kNm, 0, 10 * kNm, 10 * kN, -100 * kN, 400, 600, 6000, COLUMN_RECT, 0, 0);
    c->PianLaYa();
    c->LaYaJian_y();
    EXPECT_EQ(c->if_GZPJ() + c->if_CJCX(), 0);
    EXPECT_EQ(boxes.Count("规范版本错误!"), 5);
    EXPECT_EQ(boxes.texts.size(), 5u);
    EXPECT_FLOAT_EQ(c->As_x, asx);
    EXPECT_FLOAT_EQ(c->As_y, asy);
    EXPECT_FLOAT_EQ(c->Mx_in, 300 * kNm);
    // back under its own edition it works again
    G_guifan = 89;
    boxes.texts.clear();
    c->PianLaYa();
    EXPECT_FLOAT_EQ(c->As_x, asx);
    EXPECT_TRUE(boxes.texts.empty());
  }
}

// A variant released while G_guifan names no edition says so once for each
// variant level of its chain; the plain front end says nothing then.
TEST_F(ColumnFront, VariantsReleasedUnderNoEditionSayIt) {
  for (const FrontKind& k : kFrontKinds) {
    SCOPED_TRACE(k.name);
    G_guifan = 2002;
    std::unique_ptr<PJ_COLUMN> c = k.make();
    G_guifan = 1999;
    boxes.texts.clear();
    c.reset();
    EXPECT_EQ(boxes.Count("规范版本错误!"), k.variantLevels);
    EXPECT_EQ(static_cast<int>(boxes.texts.size()), k.variantLevels);
    // under a known edition the release is silent
    G_guifan = 2010;
    c = k.make();
    boxes.texts.clear();
    c.reset();
    EXPECT_TRUE(boxes.texts.empty());
  }
}

// The ratio check of an I-section front end reports the ratio check alone:
// the minimum findings of an earlier design do not pass for its own.
TEST_F(ColumnFront, ISectionRatioCheckReportsItselfOnly) {
  for (int edition : {89, 2002, 2010}) {
    SCOPED_TRACE(edition);
    G_guifan = edition;
    PJ_COLUMN_I c;
    c.Ini(30, 2, 1, 1, 40, 0, 0, 0);
    c.set_value(30 * kNm, 0, 0, 0, -300 * kN, 200, 600, 400, 100, 400, 100, 4000, COLUMN_RECT, 0, 0);
    c.PianLaYa();
    ASSERT_EQ(c.if_GZPJ(), 1);  // a light load: minimum bars
    c.ZhouYaBi();
    EXPECT_EQ(c.if_GZPJ(), 0);
    for (int k = 3; k < kColumnMsgCount; ++k) EXPECT_EQ(c.flags[k], 0) << k;
  }
  EXPECT_TRUE(boxes.texts.empty());
}

}  // namespace

namespace {

// A load case refused for its missing length has no findings: the message
// operations neither report those of the load case before nor bring its
// bars back into the front end.
template <class Front>
void RefusedCaseHasNoFindings(const char* name) {
  SCOPED_TRACE(name);
  std::unique_ptr<Front> c = std::make_unique<Front>();
  if constexpr (std::is_base_of_v<PJ_COLUMN_SPY, Front> || std::is_base_of_v<PJ_COLUMN_I, Front>)
    c->Ini(30, 2, 1, 0, 40, 0, 0, 0);
  else
    c->Ini(30, 2, 1, 0, 40, 1, 1, 0, 0, 0);
  auto load = [&](float l0) {
    if constexpr (std::is_base_of_v<PJ_COLUMN_I, Front>)
      c->set_value(30 * kNm, 0, 10 * kNm, 10 * kN, -300 * kN, 200, 600, 400, 100, 400, 100, l0, COLUMN_RECT, 0, 0);
    else
      c->set_value(30 * kNm, 0, 10 * kNm, 10 * kN, -300 * kN, 400, 600, l0, COLUMN_RECT, 0, 0);
  };
  load(4000);
  c->PianLaYa();
  ASSERT_EQ(c->if_GZPJ(), 1);  // a light load: minimum bars
  ASSERT_GT(c->As_x, 0.0f);

  load(0);
  c->PianLaYa();
  EXPECT_EQ(c->if_GZPJ() + c->if_CJCX(), 0);
  std::FILE* f = std::tmpfile();
  ASSERT_NE(f, nullptr);
  c->Out_CJCX(f);
  c->Out_GZPJ(f);
  c->Out_Message(f);
  EXPECT_EQ(std::ftell(f), 0) << "no message of the load case before";
  std::fclose(f);
  EXPECT_EQ(c->As_x + c->As_y + c->As_all, 0);
  if constexpr (requires { c->AsC_x; }) {
    EXPECT_EQ(c->AsC_x, 0) << "compressed face of the load case before";
  }
  if constexpr (requires { c->AsC_y; }) {
    EXPECT_EQ(c->AsC_y, 0);
  }
  EXPECT_EQ(c->l0, 0);
  for (int k = 0; k < kColumnMsgCount; ++k) EXPECT_EQ(c->flags[k], 0) << k;
  // nor does a fresh material set-up bring the load case before back to design
  c->Re_Ini();
  c->PianLaYa();
  EXPECT_EQ(c->As_x + c->As_y + c->As_all, 0);
  EXPECT_EQ(c->l0, 0);
  if constexpr (std::is_base_of_v<PJ_COLUMN_SPY, Front> || std::is_base_of_v<PJ_COLUMN_I, Front>)
    c->Ini(30, 2, 1, 0, 40, 0, 0, 0);
  else
    c->Ini(30, 2, 1, 0, 40, 1, 1, 0, 0, 0);
  c->PianLaYa();
  EXPECT_EQ(c->if_GZPJ() + c->if_CJCX(), 0) << "after Ini";
  EXPECT_EQ(c->As_x + c->As_y + c->As_all, 0) << "after Ini";
  EXPECT_EQ(c->l0, 0) << "after Ini";

  load(4000);
  c->PianLaYa();
  EXPECT_EQ(c->if_GZPJ(), 1);
}

TEST_F(ColumnFront, RefusedLoadCaseReportsNothingOfTheCaseBefore) {
  for (int e : {89, 96, 2002, 2008, 2010}) {
    SCOPED_TRACE(e);
    G_guifan = e;
    RefusedCaseHasNoFindings<PJ_COLUMN>("PJ_COLUMN");
    RefusedCaseHasNoFindings<PJ_COLUMN_FDC>("PJ_COLUMN_FDC");
    RefusedCaseHasNoFindings<PJ_COLUMN_SPY>("PJ_COLUMN_SPY");
    RefusedCaseHasNoFindings<PJ_COLUMN_SPY_FDC>("PJ_COLUMN_SPY_FDC");
    RefusedCaseHasNoFindings<PJ_COLUMN_I_FDC>("PJ_COLUMN_I_FDC");
    // the hydraulic I-section objects find nothing for this light load
    if (e != 96 && e != 2008) RefusedCaseHasNoFindings<PJ_COLUMN_I>("PJ_COLUMN_I");
  }
}

}  // namespace
