// Copies of the crack-width and deflection edition objects carry every
// result and keep behaving as the edition they copy.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "calcore/CrossRecords.h"
#include "calcore/LieFen.h"
#include "calcore/NaoDu.h"
#include "drawkit3d/globals.h"

namespace {

// Runs one calculation on an edition object, copies the object, and checks that the copy gives the
// same results, messages and further calculations as its source. The crack-width case goes through
// the copy constructor and through assignment, and compares fields, stored variables and written
// text. It sets the global G_guifan before the objects are built and puts the old value back at
// the end.
cross_lf Beam() {
  cross_lf s;
  s.type = 1;
  s.h = 500;
  s.b = 200;
  s.a_s = 35;
  s.a_s_c = 35;
  s.As = 942;
  s.c = 25;
  s.d = 20;
  s.ftk = 1.78f;
  s.Es = 2e5f;
  s.fyk = 335;
  s.nu = 1.0f;
  return s;
}

// The byte count is the stream position right after Out_CJCX, so ftell must come before the
// rewind. An object without an over-stress message writes nothing, and the result is then an empty
// string.
std::string Written(CJsLieFen_OLD& lf) {
  FILE* f = std::tmpfile();
  lf.Out_CJCX(f);
  const long n = std::ftell(f);
  std::string text(static_cast<size_t>(n), '\0');
  std::rewind(f);
  if (n > 0) {
    EXPECT_EQ(std::fread(text.data(), 1, text.size(), f), text.size());
  }
  std::fclose(f);
  return text;
}

TEST(CrackCopies, OverStressFlagAndMessageTravelWithACopy) {
  const int edition = G_guifan;
  G_guifan = 89;
  CJsLieFen_OLD fresh;
  EXPECT_EQ(fresh.if_CJCX(), 0);
  EXPECT_TRUE(Written(fresh).empty());

  CJsLieFen_OLD lf;
  cross_lf s = Beam();
  // h0 is 500 - 35 = 465, so the stress is 150e6 / (0.87 * 465 * 942) = 393.6.
  lf.Cal(0, 150e6f, 3, &s);  // sigma 394 above fyk 335
  ASSERT_EQ(lf.if_CJCX(), 1);
  const std::string message = lf.m_szMsg;
  EXPECT_NE(message.find(">= fyk = 335.00"), std::string::npos);
  EXPECT_EQ(message.back(), '\n');

  CJsLieFen_OLD copy(lf);
  CJsLieFen_OLD assigned;
  assigned = lf;
  for (CJsLieFen_OLD* c : {&copy, &assigned}) {
    EXPECT_EQ(c->if_CJCX(), 1);
    EXPECT_STREQ(c->m_szMsg, lf.m_szMsg);
    EXPECT_FLOAT_EQ(c->m_fStress, lf.m_fStress);
    EXPECT_FLOAT_EQ(c->m_fWmax, lf.m_fWmax);
    EXPECT_FLOAT_EQ(c->m_fPsi, lf.m_fPsi);
    EXPECT_FLOAT_EQ(c->m_fRouTe, lf.m_fRouTe);
    EXPECT_EQ(c->m_vs["LieFeng.w"].str(), lf.m_vs["LieFeng.w"].str());
    EXPECT_EQ(Written(*c), Written(lf));
  }
  G_guifan = edition;
}

TEST(CrackCopies, DeflectionEditionCopyKeepsItsOperations) {
  cross_nd s;
  s.type = 0;
  s.h = 500;
  s.b = 200;
  s.a_s = 35;
  s.As = 942;
  s.ftk = 1.78f;
  s.Ec = 2.8e4f;
  s.Es = 2e5f;
  s.fyk = 335;
  s.l0 = 6000;
  CJsNaoDu_2010 nd;
  const float B = nd.cqgd(80e6f, 60e6f, &s);
  // Set by hand after the calculation, so that a field left out of the copy cannot pass by
  // matching a default.
  nd.m_fMcr = 12.5e6f;
  nd.m_nItem = 7;
  CJsNaoDu_2010 copy(nd);
  EXPECT_FLOAT_EQ(copy.m_fMcr, 12.5e6f);
  EXPECT_EQ(copy.m_nItem, 7);
  EXPECT_FLOAT_EQ(copy.m_fBs, nd.m_fBs);
  CJsNaoDu_OLD* base = &copy;
  // Called through the base pointer, the copy must still give the source's stiffness; a copy that
  // kept the numbers but lost the edition's own formulas would differ here.
  EXPECT_FLOAT_EQ(base->cqgd(80e6f, 60e6f, &s), B);
  EXPECT_FLOAT_EQ(base->dqgd(80e6f, &s), nd.dqgd(80e6f, &s));
}

}  // namespace
