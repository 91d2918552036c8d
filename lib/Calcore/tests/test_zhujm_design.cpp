// A column section from its forces to its chosen bars.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "calcore/ZhuJMJiSuan.h"
#include "codebook/gangjin.h"
#include "drawkit3d/messages.h"
#include "liangjm_fixture.h"

using liangjm_test::Edition;
using liangjm_test::LogHas;

namespace {

// An input document, its result and a calculation bound to both; the
// calculation is made after the edition is set, as a caller must.
struct Column {
  explicit Column(int edition = 2010) : ed(edition) {
    d.m_nGuiFan = edition;
    calc = std::make_unique<CZhuJMJiSuan>();
    res.m_pData = &d;
    calc->m_pData = &d;
    calc->m_pResult = &res;
  }
  float FaceSum(int i) const {
    const CZhuXuanJinRes& s = res.m_arFangAn[i];
    return s.m_ZJShang.m_fAs + s.m_ZJXia.m_fAs + s.m_ZJZuo.m_fAs + s.m_ZJYou.m_fAs;
  }
  Edition ed;
  CZhuJMData d;
  CZhuJMResult res;
  std::unique_ptr<CZhuJMJiSuan> calc;
};

TEST(ZhuJMDesign, DefaultColumnDesignsItsBars) {
  Column c;
  ClearMessageLog();
  const int rr = c.calc->JiSuan();
  {
    auto& res = c.res;
    printf("r=%d ok %d %d n=%d As %.1f %.1f %.1f %.1f all %.1f v %.1f %.1f\n", rr, res.m_nMianJiOK, res.m_nXuanJinOK, res.m_nFangAnNum,
      res.m_fAsShang, res.m_fAsXia, res.m_fAsZuo, res.m_fAsYou, res.m_fAsAll, res.m_fAsvX, res.m_fAsvY);
    for (auto& m : MessageLog()) printf("MSG %s\n", m.text.GetString());
    for (int i = 0; i < res.m_arFangAn.GetSize(); ++i) { auto& s = res.m_arFangAn[i];
      printf("%d: T %s B %s L %s R %s  g1 %s(%d) g2 %s(%d) rows %d %d sum %.0f\n", i, s.m_ZJShang.m_szPJ.GetString(), s.m_ZJXia.m_szPJ.GetString(), s.m_ZJZuo.m_szPJ.GetString(), s.m_ZJYou.m_szPJ.GetString(), s.m_GuJin1.m_szPJ.GetString(), s.m_GuJin1.m_nZhiShu, s.m_GuJin2.m_szPJ.GetString(), s.m_GuJin2.m_nZhiShu, s.m_ZJShang.m_nPaiShu, s.m_ZJZuo.m_nPaiShu, c.FaceSum(i)); }
  }
  ASSERT_EQ(rr, 1);
  EXPECT_EQ(c.res.m_nMianJiOK, 1);
  EXPECT_EQ(c.res.m_nXuanJinOK, 1);
  ASSERT_GE(c.res.m_nFangAnNum, 1);
  EXPECT_EQ(c.res.m_nFangAnNum, c.res.m_arFangAn.GetSize());
  EXPECT_GT(c.res.m_fAsShang, 0);
  const CZhuXuanJinRes& x = c.res.m_XuanJinRes;
  EXPECT_FALSE(x.m_ZJShang.m_szPaiPJ[0].IsEmpty());
  EXPECT_FALSE(x.m_GuJin1.m_szPJ.IsEmpty());
  EXPECT_GE(x.m_ZJShang.m_fAs, c.res.m_fAsShang);
  EXPECT_GE(x.m_ZJXia.m_fAs, c.res.m_fAsXia);
  for (const JsMessage& m : MessageLog()) ADD_FAILURE() << m.text.GetString();
}
}  // namespace
