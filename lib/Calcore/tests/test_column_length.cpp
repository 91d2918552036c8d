// A column length of 0 or less is an input error for every column object used
// directly: "柱计算长度错误 !", the forces are recorded with zero results, the
// design calls do nothing, and the next load case with a length designs as if
// the refused one had never been.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "calcore/Column2002.h"
#include "calcore/Column2002Asym.h"
#include "calcore/Column2002I.h"
#include "calcore/Column2002Twist.h"
#include "calcore/Column2010.h"
#include "calcore/Column2010Asym.h"
#include "calcore/Column2010I.h"
#include "calcore/Column2010Twist.h"
#include "calcore/ColumnHydro.h"
#include "drawkit3d/globals.h"
#include "drawkit3d/messages.h"

namespace {

constexpr float kN = 1e3f;
constexpr float kNm = 1e6f;

bool Logged(const char* text) {
  for (const JsMessage& m : MessageLog())
    if (m.text.str().find(text) != std::string::npos) return true;
  return false;
}

// One object kind: the load case with the length l0, then its whole design.
struct Kind {
  const char* name;
  int edition;
  std::function<std::unique_ptr<PJ_COLUMN_OLD>()> make;
  std::function<void(PJ_COLUMN_OLD&, float l0)> load;
  std::function<void(PJ_COLUMN_OLD&)> design;
};

template <class T>
std::unique_ptr<PJ_COLUMN_OLD> Make() {
  auto p = std::make_unique<T>();
  p->Ini(30, 2, 1, 0, 40, 1, 1);
  return p;
}

template <class T>
void Plain(PJ_COLUMN_OLD& c, float l0) {
  static_cast<T&>(c).set_value(300 * kNm, 0, 0, 200 * kN, -1000 * kN, 400, 600, l0, COLUMN_RECT, 0);
}

template <class T>
void ISection(PJ_COLUMN_OLD& c, float l0) {
  static_cast<T&>(c).set_value(300 * kNm, 0, 0, 200 * kN, -1000 * kN, 200, 600, 400, 100, 400, 100, l0, COLUMN_RECT,
                               0);
}

template <class T>
void Twist(PJ_COLUMN_OLD& c, float l0) {
  static_cast<T&>(c).set_value(300 * kNm, 0, 0, 200 * kN, -1000 * kN, 40 * kNm, 400, 600, l0, 1.2f, 0, COLUMN_RECT,
                               0);
}

void Design(PJ_COLUMN_OLD& c) {
  c.PianLaYa();
  c.LaYaJian_y();
}

template <class T>
void TwistDesign(PJ_COLUMN_OLD& c) {
  static_cast<T&>(c).PianLaYaJianNiu();
}

float Results(const PJ_COLUMN_OLD& c) { return c.As_all + c.As_x + c.As_y + c.Asv_x + c.Asv_y; }

TEST(ColumnLength, NoLengthRefusesTheLoadCase) {
  const Kind kinds[] = {
      {"2002", 2002, Make<PJ_COLUMN_2002>, Plain<PJ_COLUMN_2002>, Design},
      {"2010", 2010, Make<PJ_COLUMN_2010>, Plain<PJ_COLUMN_2010>, Design},
      {"2002 I", 2002, Make<PJ_COLUMN_I_2002>, ISection<PJ_COLUMN_I_2002>, Design},
      {"2002 I, unequal bars", 2002, Make<PJ_COLUMN_I_FDC_2002>, ISection<PJ_COLUMN_I_FDC_2002>, Design},
      {"2010 I", 2010, Make<PJ_COLUMN_I_2010>, ISection<PJ_COLUMN_I_2010>, Design},
      {"2010 I, unequal bars", 2010, Make<PJ_COLUMN_I_FDC_2010>, ISection<PJ_COLUMN_I_FDC_2010>, Design},
      {"2002 unequal bars", 2002, Make<PJ_COLUMN_FDC_2002>, Plain<PJ_COLUMN_FDC_2002>, Design},
      {"2010 unequal bars", 2010, Make<PJ_COLUMN_FDC_2010>, Plain<PJ_COLUMN_FDC_2010>, Design},
      {"2002 biaxial", 2002, Make<PJ_COLUMN_SPY_2002>, Plain<PJ_COLUMN_SPY_2002>, Design},
      {"2002 biaxial, unequal bars", 2002, Make<PJ_COLUMN_SPY_FDC_2002>, Plain<PJ_COLUMN_SPY_FDC_2002>, Design},
      {"2010 biaxial", 2010, Make<PJ_COLUMN_SPY_2010>, Plain<PJ_COLUMN_SPY_2010>, Design},
      {"2010 biaxial, unequal bars", 2010, Make<PJ_COLUMN_SPY_FDC_2010>, Plain<PJ_COLUMN_SPY_FDC_2010>, Design},
      {"hydraulic 1996", 96, Make<PJ_COLUMN_SG>, Plain<PJ_COLUMN_SG>, Design},
      {"hydraulic 2008", 2008, Make<PJ_COLUMN_SG2008>, Plain<PJ_COLUMN_SG2008>, Design},
      {"hydraulic 1996 I", 96, Make<PJ_COLUMN_I_SG>, ISection<PJ_COLUMN_I_SG>, Design},
      {"hydraulic 2008 I", 2008, Make<PJ_COLUMN_I_SG2008>, ISection<PJ_COLUMN_I_SG2008>, Design},
      {"2002 torsion", 2002, Make<PJ_COLUMN_TWIST_2002>, Twist<PJ_COLUMN_TWIST_2002>,
       TwistDesign<PJ_COLUMN_TWIST_2002>},
      {"2010 torsion", 2010, Make<PJ_COLUMN_TWIST_2010>, Twist<PJ_COLUMN_TWIST_2010>,
       TwistDesign<PJ_COLUMN_TWIST_2010>},
      {"2010 torsion, unequal bars", 2010, Make<PJ_COLUMN_TWIST_FDC_2010>, Twist<PJ_COLUMN_TWIST_FDC_2010>,
       TwistDesign<PJ_COLUMN_TWIST_FDC_2010>},
  };
  const int saved = G_guifan;
  for (const Kind& k : kinds) {
    for (float bad : {0.0f, -1.0f}) {
      SCOPED_TRACE(std::string(k.name) + (bad < 0 ? ", negative" : ", zero"));
      G_guifan = k.edition;
      std::unique_ptr<PJ_COLUMN_OLD> c = k.make();
      k.load(*c, 4000);
      k.design(*c);
      const float designed = Results(*c);
      EXPECT_GT(designed, 0);

      ClearMessageLog();
      k.load(*c, bad);
      EXPECT_TRUE(Logged("柱计算长度错误 !"));
      EXPECT_EQ(c->l0, bad) << "no length may be assumed";
      EXPECT_FLOAT_EQ(c->Mx_in, 300 * kNm);
      EXPECT_FLOAT_EQ(c->N_in, -1000 * kN);
      EXPECT_EQ(c->Mx + c->N + c->Vy, 0);
      k.design(*c);
      EXPECT_EQ(Results(*c), 0);

      k.load(*c, 4000);
      k.design(*c);
      EXPECT_FLOAT_EQ(Results(*c), designed);
    }
  }
  G_guifan = saved;
}

}  // namespace
