// The beam design front ends: dispatch by the code edition in force at
// construction, the copies of the design objects' results, and safety when
// the edition changes afterwards.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "calcore/BeamFrontEnd.h"
#include "drawkit3d/globals.h"
#include "drawkit3d/messages.h"
#include "mfc/encoding.h"
#include "mfc/msgbox.h"

namespace {

struct Edition {
  explicit Edition(int e) : saved(G_guifan) { G_guifan = e; }
  ~Edition() { G_guifan = saved; }
  int saved;
};

// Collects the message boxes shown while it lives.
struct Boxes {
  Boxes() {
    previous = SetMessageBoxHandler([this](const CString& text, const CString&, UINT) {
      texts.emplace_back(text.GetString());
      return IDOK;
    });
  }
  ~Boxes() { SetMessageBoxHandler(previous); }
  int Count(const char* text) const {
    int n = 0;
    for (const std::string& t : texts) n += t == text;
    return n;
  }
  std::vector<std::string> texts;
  MessageBoxHandler previous;
};

const char kBad[] = "规范版本错误!";

template <class FrontEnd>
void Design(FrontEnd& fe) {
  fe.Ini(30, 2, 1, 0, 40, 35, BEAM_ORDINARY, 1, 1);
  fe.set_value(180e6f, 150e3f, 0, 250, 600, 1, 1.0f, 0, 2, 1.0f);
  fe.Bent_SJ();
  fe.Sheer();
}

TEST(BeamFrontEnd, RectangularDesignFollowsTheEditionOfConstruction) {
  for (int edition : {89, 2002}) {
    Edition ed(edition);
    Boxes boxes;
    PJ_BEAM fe;
    Design(fe);

    // The same design on an object of the edition itself.
    PJ_BEAM_OLD o1989;
    PJ_BEAM_2002 o2002;
    PJ_BEAM_OLD& o = edition == 89 ? o1989 : static_cast<PJ_BEAM_OLD&>(o2002);
    if (edition == 89) {
      o1989.Ini(30, 2, 1, 0, 40, 35, BEAM_ORDINARY);
      o1989.set_value(180e6f, 150e3f, 0, 250, 600, 1, 1.0f, 0);
      o1989.Bent_SJ();
      o1989.Sheer();
    } else {
      o2002.Ini(30, 2, 1, 0, 40, 35, BEAM_ORDINARY, 1, 1);
      o2002.set_value(180e6f, 150e3f, 0, 250, 600, 1, 1.0f, 0);
      o2002.Bent_SJ();
      o2002.Sheer();
    }
    EXPECT_FLOAT_EQ(fe.m_fAs, o.m_fAs) << edition;
    EXPECT_FLOAT_EQ(fe.m_fAs1, o.m_fAs1) << edition;
    EXPECT_FLOAT_EQ(fe.m_fAv, o.m_fAv) << edition;
    EXPECT_FLOAT_EQ(fe.m_fXib, o.m_fXib) << edition;
    EXPECT_EQ(fe.if_GZPJ(), o.if_GZPJ()) << edition;
    EXPECT_TRUE(boxes.texts.empty()) << edition;
  }
}

TEST(BeamFrontEnd, SwitchesOfThe1989EditionStayOn) {
  Edition ed(89);
  PJ_BEAM_I fe;
  fe.Ini(30, 2, 1, 0, 40, 35, BEAM_ORDINARY, 0, 0);
  EXPECT_EQ(fe.m_bAlwaysCal, 1);
  EXPECT_EQ(fe.m_bMinPJ, 1);
}

// The flanged front end sets up its flanged object, which tells a bad input
// once; its rectangular object is set up too (the ten-argument set_value
// reaches it), but without telling the same input a second time.
TEST(BeamFrontEnd, AFlangedSetUpTellsABadInputOnce) {
  auto told = [](const char* text) {
    int n = 0;
    for (const JsMessage& m : MessageLog()) n += m.text.str() == text;
    return n;
  };
  for (int edition : {89, 2002}) {
    Edition ed(edition);
    {
      PJ_BEAM_I fe;
      ClearMessageLog();
      fe.Ini(0, 2, 1, 7, 0, 35, BEAM_ORDINARY, 1, 1);
      EXPECT_EQ(told("配筋计算时 as 和 as' 错 !"), 1) << edition;
      EXPECT_EQ(told("配筋计算时抗震等级错 !"), 1) << edition;
      EXPECT_EQ(told("配筋计算时混凝土强度等级错误!"), 1) << edition;
      EXPECT_FALSE(IsMessageSilenced()) << edition;
      // The rectangular object took the set-up with its defaults.
      fe.set_value(100e6f, 0, 0, 250, 500, 1, 1.0f, 0, 2, 1.0f);
      EXPECT_FLOAT_EQ(fe.m_fas, 35) << edition;
      EXPECT_GT(fe.m_ffc, 0) << edition;
      EXPECT_GT(fe.m_fXib, 0.3f) << edition;
    }
    {
      LCHZLJS fe;
      ClearMessageLog();
      fe.Ini(30, 2, 1, 0, 0, 35, BEAM_ORDINARY, 1, 1);
      EXPECT_EQ(told("配筋计算时 as 和 as' 错 !"), 1) << edition;
    }
  }
  ClearMessageLog();
}

TEST(BeamFrontEnd, SlabShearCapacityAndTheShearTorsionStirrups) {
  {
    // C30, b 1000, h 300, as 35 (h0 265): Vc = 0.7 * 1 * 1.43 * 1000 * 265 = 265.3 kN.
    Edition ed(2002);
    PJ_BEAM fe;
    fe.Ini(30, 2, 1, 0, 35, 35, BEAM_SLAB, 1, 1);
    fe.set_value(50e6f, 100e3f, 0, 1000, 300, 1, 1.0f, 0, 2, 1.0f);
    fe.Sheer();
    EXPECT_NEAR(fe.m_fVc, 265.3f, 0.1f);
    fe.Bent_DJ();
    EXPECT_NEAR(fe.m_fVc, 265.3f, 0.1f);
  }
  for (int edition : {89, 2002}) {
    Edition ed(edition);
    PJ_BEAM fe;
    fe.Ini(25, 2, 1, 0, 35, 35, BEAM_ORDINARY, 1, 1);
    fe.set_value(0, 100e3f, 15e6f, 250, 500, 1, 1.2f, 0, 2, 1.0f);
    fe.Sheer_Twist();
    // Each edition keeps these stirrups in its own word; the front end shows them in m_fAsv.
    EXPECT_GT(fe.m_fAsv, 0.3f) << edition;
    EXPECT_GT(fe.m_fAst, 0) << edition;
  }
}

TEST(BeamFrontEnd, FlangedAndCheckFrontEndsReachTheirOwnObjects) {
  Edition ed(2002);
  LCHZLJS fe;
  // The flanged design.
  fe.Ini(30, 3, 1, 0, 60, 35, BEAM_ORDINARY, 1, 1);
  fe.set_value(500e6f, 0, 0, 250, 600, 250, 0, 600, 100, 1, 1.0f, 0, 2, 1.0f);
  fe.Bent_DJ();
  EXPECT_NEAR(fe.m_fAs, 2919, 5);
  EXPECT_EQ(fe.nYaQu, 2);
  EXPECT_FLOAT_EQ(fe.bfShang, 600);
  // The check of the bars it found.
  LCZL_STRUCT r;
  r.nJieMian = 2;
  r.b = 250;
  r.h = 600;
  r.bfShang = 600;
  r.hfShang = 100;
  r.as = 60;
  r.as1 = 35;
  r.nBarGrade = 3;
  r.As = fe.m_fAs;
  fe.Ini(&r);
  fe.Bent_Gzx();
  EXPECT_GE(fe.m_fM, 500e6f * (1 - 1e-5f));
  EXPECT_EQ(fe.m_nLcSection, 2);
  EXPECT_FALSE(fe.if_CJCX());
  // A check with no bars reports through the check's own slots.
  r.As = 0;
  fe.Ini(&r);
  fe.Bent_Gzx();
  EXPECT_TRUE(fe.m_bLcMsg[1]);
  EXPECT_TRUE(fe.if_GZPJ());
  char buf[2048] = {};
  FILE* f = fmemopen(buf, sizeof buf, "w");
  fe.Out_GZPJ(f);
  fclose(f);
  EXPECT_EQ(enc::GbkToUtf8(buf), "无抗拉纵筋，按素砼抗弯计算\n");
}

TEST(BeamFrontEnd, AnUnknownEditionIsReportedAndDesignsNothing) {
  Edition ed(1234);
  Boxes boxes;
  {
    PJ_BEAM fe;
    EXPECT_TRUE(boxes.texts.empty());  // the rectangular front end is built silently
    fe.Ini(30, 2, 1, 0, 40, 35, BEAM_ORDINARY, 1, 1);
    fe.set_value(180e6f, 0, 0, 250, 600, 1, 1.0f, 0, 2, 1.0f);
    fe.Bent_DJ();
    EXPECT_EQ(fe.if_CJCX(), 0);
    EXPECT_EQ(boxes.Count(kBad), 4);
    EXPECT_EQ(fe.m_fAs, 0);
  }
  boxes.texts.clear();
  { PJ_BEAM_I fe; }
  EXPECT_EQ(boxes.Count(kBad), 2);  // once at construction, once at destruction
  boxes.texts.clear();
  { LCHZLJS fe; }
  EXPECT_EQ(boxes.Count(kBad), 4);
}

TEST(BeamFrontEnd, AnEditionChangeAfterConstructionIsSafe) {
  Boxes boxes;
  float As1989;
  {
    Edition ed(89);
    PJ_BEAM_I ref;
    ref.Ini(30, 2, 1, 0, 40, 35, BEAM_ORDINARY, 1, 1);
    ref.set_value(180e6f, 0, 0, 250, 600, 250, 0, 600, 100, 1, 1.0f, 0, 2, 1.0f);
    ref.Bent_DJ();
    As1989 = ref.m_fAs;
  }
  for (int later : {2002, 96}) {
    auto* fe = [] {
      Edition ed(89);
      return new LCHZLJS;
    }();
    Edition ed(later);
    // Materials are read from the 1989 tables by the 1989 object.
    G_guifan = 89;
    fe->Ini(30, 2, 1, 0, 40, 35, BEAM_ORDINARY, 1, 1);
    G_guifan = later;
    fe->set_value(180e6f, 0, 0, 250, 600, 250, 0, 600, 100, 1, 1.0f, 0, 2, 1.0f);
    fe->Bent_DJ();
    EXPECT_FLOAT_EQ(fe->m_fAs, As1989) << later;
    fe->PJ_BEAM::set_value(180e6f, 0, 0, 250, 600, 1, 1.0f, 0, 2, 1.0f);
    fe->Bent_SJ();
    LCZL_STRUCT r;
    fe->Ini(&r);
    delete fe;
  }
  EXPECT_TRUE(boxes.texts.empty());
}

TEST(BeamFrontEnd, AnEditionOutsideTheTableSetLaterIsReportedAtEachCall) {
  Boxes boxes;
  Edition ed(89);
  auto* fe = new LCHZLJS;
  fe->Ini(30, 2, 1, 0, 40, 35, BEAM_ORDINARY, 1, 1);
  fe->set_value(180e6f, 0, 0, 250, 600, 250, 0, 600, 100, 1, 1.0f, 0, 2, 1.0f);
  fe->Bent_DJ();
  const float As = fe->m_fAs;
  ASSERT_GT(As, 0);
  ASSERT_TRUE(boxes.texts.empty());
  G_guifan = 1234;
  fe->set_value(300e6f, 0, 0, 250, 600, 250, 0, 600, 100, 1, 1.0f, 0, 2, 1.0f);
  fe->Bent_DJ();
  EXPECT_EQ(fe->if_CJCX(), 0);
  EXPECT_EQ(boxes.Count(kBad), 3);
  EXPECT_FLOAT_EQ(fe->m_fAs, As);  // nothing designed, nothing copied
  delete fe;
  EXPECT_EQ(boxes.Count(kBad), 5);  // the flanged and the check parts at destruction
  G_guifan = 89;
}

TEST(BeamFrontEnd, CopiesOwnTheirDesignObjects) {
  Edition ed(2002);
  PJ_BEAM_I a;
  a.Ini(30, 2, 1, 0, 40, 35, BEAM_ORDINARY, 1, 1);
  a.set_value(150e6f, 0, 0, 250, 600, 250, 0, 600, 100, 1, 1.0f, 0, 2, 1.0f);
  a.Bent_DJ();
  const float As = a.m_fAs;
  {
    PJ_BEAM_I b(a);
    EXPECT_FLOAT_EQ(b.m_fAs, As);
    b.set_value(300e6f, 0, 0, 250, 600, 250, 0, 600, 100, 1, 1.0f, 0, 2, 1.0f);
    b.Bent_DJ();
    EXPECT_GT(b.m_fAs, As);
    PJ_BEAM_I c;
    c = b;
    c.Bent_DJ();
    EXPECT_FLOAT_EQ(c.m_fAs, b.m_fAs);
  }
  // The original's object was not touched by its copies.
  a.Bent_DJ();
  EXPECT_FLOAT_EQ(a.m_fAs, As);
}

}  // namespace
