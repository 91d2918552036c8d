// A wall whose resultant falls outside its base has no base pressure the
// ground could give: its bearing checks fail however large the allowable
// bearing, in each wall calculation the anti-slide program and the retaining-
// wall library run. Each table holds walls with the resultant inside the base
// (passing, so the failures are the resultant's and not the ground's) and
// walls pushed over their toe.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <memory>
#include <string>

#include "drawkit3d/rtf.h"
#include "murus/jisuan_zhongli.h"
#include "pilex/capdesign.h"
#include "pilex/khz_zhongli_jisuan.h"
#include "pilex/zm_jisuan_qiang.h"
#include "pilex_fixtures.h"

namespace {

using pilex_test::Book;
using pilex_test::WorkFolder;

size_t Count(const std::string& s, const std::string& what) {
  size_t n = 0;
  for (size_t at = s.find(what); at != std::string::npos; at = s.find(what, at + what.size())) ++n;
  return n;
}

struct Pushed {
  float force;  // kN: a thrust, or a horizontal force towards the face
  bool outside;
};

// The book's bearing verdicts: none passes for a wall off its base, every one passes for one on it.
void ExpectBearing(const std::string& book, bool outside, const std::string& what) {
  const size_t passed = Count(book, "承载力验算满足");
  if (outside) {
    EXPECT_EQ(passed, 0u) << what << book;
    EXPECT_GE(Count(book, "地基承载力验算不满足"), 1u) << what << book;
  } else {
    EXPECT_GE(passed, 1u) << what << book;
    EXPECT_EQ(Count(book, "承载力验算不满足"), 0u) << what << book;
  }
}

// ---- the wall between the piles of the pile-anchor item

struct RecordedBook : CRTF {
  std::string text;
  int InsertTextV(const char* fmt, va_list args) override {
    char buf[2000];
    std::vsnprintf(buf, sizeof buf, fmt, args);
    text += buf;
    return 1;
  }
};

// A masonry block 2 m wide and 6 m high (288 kN) on level natural ground, under a given thrust
// acting at a third of its height: Zn = (288 − 3E) / 288, off the toe beyond E = 96 kN.
std::unique_ptr<CCapdesignData> BlockBetweenPiles(float thrust) {
  auto m = std::make_unique<CCapdesignData>();
  m->m_nDiQu = 0;
  m->m_nZhiHuType = 0;
  m->m_Zhuang.m_fL1 = 8, m->m_Zhuang.m_fL2 = 2, m->m_Zhuang.m_nJieMian = 1, m->m_Zhuang.m_fH = 1.5f;
  CZM_Qiang& q = m->m_Qiang;
  q.m_fH = 6, q.m_fDingKuan = 2, q.m_fMianPo = 0, q.m_fBeiPo = 0, q.m_fJiDiQingXie = 0;
  q.m_nTaiJie = 0, q.m_fB3 = 0, q.m_fH3 = 0, q.m_nTuQi = 0, q.m_nJiChu = 0;
  q.m_fQiTiGama = 24, q.m_fJiDiMoCa = 0.5f, q.m_nDiJiLeiXing = 0;
  q.m_fChengZai = 1.0e6f;  // no ground's capacity is what fails these walls
  q.m_fZhuangQiangJu = -0.5f;
  q.m_nFuJiaLiNum = 0;
  m->m_nPoXianNum = 1;
  m->m_PoXian[0] = CHuaMianXianDuan();
  m->m_PoXian[0].m_fDx = 30, m->m_PoXian[0].m_fDy = 0, m->m_PoXian[0].m_nFuJiaLiNum = 0;
  m->m_nTuCengNum = 1;
  m->m_TuCeng[0].m_fHou = 10, m->m_TuCeng[0].m_fGama = 18, m->m_TuCeng[0].m_fFai = 30, m->m_TuCeng[0].m_fC = 0;
  m->m_fDelta = 0;
  m->m_fPoXianY0 = 8, m->m_fHuaXianY0 = 2;
  m->m_HuaPoData.m_nMuBiao = 4, m->m_HuaPoData.m_fXiaHuaLi = thrust, m->m_HuaPoData.m_nFenBu = 0;
  m->m_HuaPoData.m_fQiangQianKangHua = 0;
  for (int row = 0; row < 2; ++row)
    for (CLoadOne& e : m->m_HeZaiZuHe.m_Load[CZM_HeZaiZuHe::kQiang][row]) e.m_fFenXiang = e.m_fTiaoZheng = 1, e.m_bCanYu = 1;
  return m;
}

TEST(WallOffItsBase, TheWallBetweenThePilesFailsItsBearingChecks) {
  for (const Pushed p : {Pushed{30, false}, Pushed{90, false}, Pushed{100, true}, Pushed{150, true}, Pushed{400, true}}) {
    const std::string what = "thrust " + std::to_string(p.force) + ": ";
    auto m = BlockBetweenPiles(p.force);
    CZM_JiSuan_Qiang wall;
    wall.m_pData = m.get();
    auto gravity = std::make_unique<CDTQ_ZhongLi>();
    wall.Get_ZhongLiDTQ(gravity.get());
    CZM_JiSuan_ZJQ& c = wall.m_Calc;
    c.m_pData = m.get();
    c.m_pRTF = nullptr;
    c.m_fHuaMianH = m->m_fHuaXianY0 - m->m_Zhuang.m_fL1;
    c.m_pZhongLi = gravity.get();
    c.Set_RongXuYingLi(gravity.get());
    c.m_nCurGK = 0;
    c.JiSuan_OneZuhe(nullptr, 0, 1);
    RecordedBook book;
    c.m_pRTF = &book;
    const int verdict = c.DiJi_YanSuan(gravity.get());
    c.m_pRTF = nullptr;
    // The eccentricity as the verdict line prints it.
    const size_t at = book.text.find("e=", book.text.find("作用于基底的合力偏心距验算"));
    ASSERT_NE(at, std::string::npos) << what << book.text;
    const float e = std::strtof(book.text.c_str() + at + 2, nullptr);
    EXPECT_EQ(std::fabs(e) > 1.0f, p.outside) << what << e;
    EXPECT_EQ(c.m_bChengZai_OK, p.outside ? 0 : 1) << what;
    if (p.outside) {
      EXPECT_EQ(verdict, 0) << what;
    }
    ExpectBearing(book.text, p.outside, what);
  }
}

// The average pressure of the wall between the piles is the resultant over the base, N / B, also
// where the pressure is a triangle over part of the base: E 50 leaves Zn = 138/288 m of 2 m.
TEST(WallOffItsBase, TheAveragePressureIsTheResultantOverTheBase) {
  auto m = BlockBetweenPiles(50);
  m->m_Qiang.m_fChengZai = 120;  // 1.0 × 120 against N / B = 144 kPa; half the peak would be 200
  CZM_JiSuan_Qiang wall;
  wall.m_pData = m.get();
  auto gravity = std::make_unique<CDTQ_ZhongLi>();
  wall.Get_ZhongLiDTQ(gravity.get());
  CZM_JiSuan_ZJQ& c = wall.m_Calc;
  c.m_pData = m.get();
  c.m_fHuaMianH = m->m_fHuaXianY0 - m->m_Zhuang.m_fL1;
  c.m_pZhongLi = gravity.get();
  c.Set_RongXuYingLi(gravity.get());
  c.m_nCurGK = 0;
  c.JiSuan_OneZuhe(nullptr, 0, 1);
  RecordedBook book;
  c.m_pRTF = &book;
  c.DiJi_YanSuan(gravity.get());
  c.m_pRTF = nullptr;
  char mean[80];
  std::snprintf(mean, sizeof mean, "地基平均承载力验算不满足: 压应力=%.3f", 288.0 / 2);
  EXPECT_NE(book.text.find(mean), std::string::npos) << book.text;
}

// ---- the gravity anti-slide wall

// The item's default wall (5.71 m inclined base) under a horizontal thrust 4 m below its top;
// with 100 kN the resultant lies 2.61 m from the toe, beyond about 700 kN it leaves the base.
TEST(WallOffItsBase, TheGravityAntiSlideWallFailsItsBearingCheck) {
  WorkFolder wf;
  for (const Pushed p : {Pushed{100, false}, Pushed{400, false}, Pushed{900, true}, Pushed{1500, true}}) {
    const std::string what = "thrust " + std::to_string(p.force) + ": ";
    CKHZ_ZhongLi m;
    m.SetFileName("ZK");
    m.m_fTuiLi = p.force;
    m.m_fChengZaiLi = 1.0e6f;
    m.m_fJiDiMoCa = 0.9f, m.m_fMoCa_DiJi = 0.9f;
    CKHZ_JiSuan_ZhongLi calc;
    calc.JiSuan(&m);
    // The first case, the thrust's (the second, Coulomb's, has none).
    const std::string book = Book(wf.dir.File("ZK_ZLKHZ.RTF"));
    const size_t first = book.find("(三) 地基应力及偏心距验算"), next = book.find("(四)", first);
    ASSERT_NE(first, std::string::npos) << what << book;
    const std::string check = book.substr(first, next - first);
    EXPECT_EQ(check.find("严重不合理：合力作用点超出基础范围") != std::string::npos, p.outside) << what << check;
    ExpectBearing(check, p.outside, what);
    // Its sections take tension, so their linear stresses stand with the resultant beyond them:
    // the tension they would have to carry is what fails them.
    const std::string sections = book.substr(next, book.find("第 2 种情况") - next);
    if (p.outside) {
      EXPECT_GE(Count(sections, "拉应力验算不满足"), 1u) << what << sections;
      EXPECT_EQ(Count(sections, "合力作用点超出截面范围"), 0u) << what << sections;
    }
  }
}

// ---- the retaining-wall library's gravity wall

// A block 4 m high and 2 m wide (176 kN) under Rankine's 48 kN at H/3 and a horizontal force
// towards the face 3 m above the base: Zn = (176 − 64 − 3P) / 176, off the toe beyond P = 37 kN.
TEST(WallOffItsBase, TheLibrarysGravityWallFailsItsBearingChecks) {
  WorkFolder wf;
  for (const Pushed p : {Pushed{0, false}, Pushed{20, false}, Pushed{50, true}, Pushed{120, true}}) {
    const std::string what = "force " + std::to_string(p.force) + ": ";
    CDTQ_ZhongLi w;
    w.m_nBiaoZhun = BZ_TONGYONG, w.m_nHuanJing = 0, w.m_nTuYaLiFangFa = 1;
    w.m_fH = 4, w.m_fB_Ding = 2, w.m_fMianPo = 0, w.m_fBeiPo = 0, w.m_fJiDiPoLv = 0, w.m_bTaiJie = 0;
    w.m_fB3 = w.m_fH3 = 0;
    w.m_fTianTu_Fai = 30, w.m_fQiangBei_Delta = 0, w.m_fTianTu_Gama = 18, w.m_fTianTu_C = 0;
    w.m_fQiTi_Gama = 22, w.m_fJiDiMoCa = 0.9f, w.m_fChengZaiLi = 1.0e6f, w.m_fQiTiMoCa = 0.4f;
    w.m_nPoXianNum = 1, w.m_PoXian[0].m_fDx = 10, w.m_PoXian[0].m_fDy = 0, w.m_PoXian[0].m_nTuZhuNum = 0;
    w.m_nWaiLiNum = p.force > 0 ? 1 : 0;
    w.m_WaiLi[0].m_fP = p.force, w.m_WaiLi[0].m_fJiao = 180, w.m_WaiLi[0].m_fX = 2, w.m_WaiLi[0].m_fY = -1;
    w.m_strTitle = "墙";
    w.SetFileName("wall");
    CDTQ_JiSuan_ZhongLi j;
    ASSERT_EQ(j.JiSuan(&w), 1) << what << j.m_strError.GetString();
    EXPECT_EQ(std::fabs(j.m_fPianXinJu[0]) > 1.0f, p.outside) << what << j.m_fPianXinJu[0];
    const std::string book = Book(wf.dir.File("wall_ZL.TXT"));
    const size_t first = book.find("(三) 地基应力及偏心距验算"), next = book.find("(四)", first);
    ASSERT_NE(first, std::string::npos) << what << book;
    ExpectBearing(book.substr(first, next - first), p.outside, what);
  }
}

}  // namespace
