// The calculation of an item as its options ask, headless.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <array>
#include <cstdint>
#include <limits>
#include <cstdio>
#include <filesystem>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "calc/column_replay.h"
#include "calc/plane_engine.h"
#include "calc_fixture.h"
#include "drawkit3d/dxf_entity.h"
#include "drawkit3d/messages.h"
#include "mfc/msgbox.h"
#include "suite/test_support.h"

using namespace slipcal;
using slipcal_calc_test::GivenPlane;
using slipcal_calc_test::GivenPlaneK;
using slipcal_calc_test::GivenPlaneResult;
using slipcal_calc_test::SolvedBy;
using slipcal_calc_test::Homogeneous;
using slipcal_calc_test::WaterFarBelow;
using slipcal_calc_test::HomogeneousComplex;
using slipcal_calc_test::HomogeneousInclined;
using slipcal_calc_test::OnItem;
using slipcal_calc_test::StillWaterAt;
using slipcal_calc_test::StreamText;

namespace {
// A complex-layer item whose given surface is the five chords of the circle
// (5, 25) through the toe, solved by Morgenstern-Price on 1 m slices.
CSlipcalData_FuZa ComplexItemWithGivenPolyline(CHuaMian& given) {
  CSlipcalData_FuZa d = HomogeneousComplex(20, 10, 20, 10, 20);
  d.m_nMuBiao = 0, d.m_nHuaMian = 2, d.m_nZheXianMuBiao = 0, d.m_nZheXianFangFa = 2, d.m_fTuTiaoKuan = 1.0f;
  EXPECT_TRUE(CHuaMian::FromArc(d, 5, 25, std::sqrt(650.0f), 5, &given));
  d.m_fHuaMianX0 = given.xs[0], d.m_fHuaMianY0 = given.ys[0], d.m_nHuaMianXianShu = 5;
  for (int i = 0; i < 5; ++i)
    d.m_HuaMianXian[i].m_fDx = given.xs[i + 1] - given.xs[i], d.m_HuaMianXian[i].m_fDy = given.ys[i + 1] - given.ys[i];
  return d;
}
}  // namespace

namespace {
std::string RunItem(CSlipcalData& d, CalcOutcome* out, int* code, const std::atomic<bool>* stop = nullptr,
                    CBase_SGT* canvas = nullptr) {
  FILE* fp = std::tmpfile();
  *code = RunObserved(&d, fp, stop, nullptr, out, 0, canvas);
  const std::string text = StreamText(fp);
  return text;
}
}  // namespace

TEST(Driver, GivenCircleByBishopWritesItsFactor) {
  CSlipcalData_DengHou d = Homogeneous(20, 10, 20, 10, 20);
  d.m_nMuBiao = 0, d.m_nHuaMian = 0, d.m_nYuanHuMuBiao = 2, d.m_nYuanHuFangFa = 1;
  d.m_fYuanXinX = 5, d.m_fYuanXinY = 25, d.m_fBanJing = std::sqrt(650.0f), d.m_fTuTiaoKuan = 0.5f;
  CalcOutcome out;
  int code = 0;
  const std::string text = RunItem(d, &out, &code);
  EXPECT_EQ(code, 1) << out.message;
  EXPECT_NE(text.find("滑动安全系数    = 1.41"), std::string::npos) << text;
  // The ordinary method on the same surface stays below Bishop's.
  CTiaoFenFa_DengHou e(&d);
  e.m_nMethod = 0;
  EXPECT_NEAR(e.Get_K(out.circle.x, out.circle.y, out.circle.r), 1.348f, 0.004f);
  EXPECT_LT(1.348f, out.F);
}

// A given circle is never rejected as too shallow, so a flat arc that its
// cohesion holds at a factor in the thousands is still the item's result.
TEST(Driver, GivenCircleFactorInTheThousandsIsAResult) {
  for (const int method : {0, 1}) {
    CSlipcalData_DengHou d = Homogeneous(20, 10, 20, 10, 20);
    // Through (4, 2) and (8, 4) on the face with a sagitta of 1 mm.
    d.m_nMuBiao = 0, d.m_nHuaMian = 0, d.m_nYuanHuMuBiao = 2, d.m_nYuanHuFangFa = method;
    d.m_fYuanXinX = -1112.034f, d.m_fYuanXinY = 2239.067f, d.m_fBanJing = 2500.0f, d.m_fTuTiaoKuan = 0.5f;
    CTiaoFenFa_DengHou e(&d);
    e.m_nMethod = method;
    const float K = e.Get_K(d.m_fYuanXinX, d.m_fYuanXinY, d.m_fBanJing);
    ASSERT_GT(K, 1000.0f) << method;
    ASSERT_LT(K, 10000.0f) << method;
    CalcOutcome out;
    int code = 0;
    const std::string book = RunItem(d, &out, &code);
    EXPECT_EQ(code, 1) << method << " " << out.message;
    EXPECT_FLOAT_EQ(out.F, K) << method;
    EXPECT_EQ(book.find("没有找到有效的滑动面"), std::string::npos) << method;
  }
}

// A slope whose cohesion holds every circle at a factor in the thousands: each
// search finds its critical circle there, labels it with that factor and
// reports it; no circle it rejected as too shallow (1001) is its result.
TEST(Driver, SearchesWhoseBestIsInTheThousandsReportIt) {
  const struct {
    const char* name;
    void (*set)(CSlipcalData&);
  } rows[] = {
      {"automatic", [](CSlipcalData& d) { d.m_nYuanHuMuBiao = 0, d.m_fYuanXinBuChang = 2, d.m_fBanJingBuChang = 1; }},
      {"range",
       [](CSlipcalData& d) {
         d.m_nYuanHuMuBiao = 1, d.m_fSouXMin = 0, d.m_fSouXMax = 8, d.m_fSouYMin = 18, d.m_fSouYMax = 28;
         d.m_fYuanXinBuChang = 2, d.m_fBanJingBuChang = 1;
       }},
      {"given centre",
       [](CSlipcalData& d) {
         d.m_nYuanHuMuBiao = 3, d.m_fYuanXinX = 5, d.m_fYuanXinY = 25;
         d.m_fBanJingMin = 20, d.m_fBanJingMax = 30, d.m_fBanJingBuChang = 1;
       }},
      {"exit and entry",
       [](CSlipcalData& d) {
         d.m_nYuanHuMuBiao = 4, d.m_fChuKouX0 = -2, d.m_fChuKouX1 = 1, d.m_fChuKouBuChang = 1;
         d.m_fRuKouX0 = 20, d.m_fRuKouX1 = 28, d.m_fRuKouBuChang = 2, d.m_fYuanXinBuChang = 1;
       }},
  };
  for (const auto& row : rows) {
    CSlipcalData_DengHou d = Homogeneous(20, 10, 20, 60000, 0);
    d.m_nMuBiao = 0, d.m_nHuaMian = 0, d.m_nYuanHuFangFa = 1, d.m_fTuTiaoKuan = 1;
    d.m_fZuiXiaoShiGao = 0.5f;
    row.set(d);
    g_AskReduceStep = [](float, const YuanHuJiLu&) { return false; };
    CalcOutcome out;
    int code = 0;
    const std::string book = RunItem(d, &out, &code);
    g_AskReduceStep = nullptr;
    EXPECT_EQ(code, 1) << row.name << " " << out.message;
    EXPECT_GT(out.F, 1001.5f) << row.name;
    EXPECT_LT(out.F, 10000.0f) << row.name;
    EXPECT_EQ(book.find("没有找到有效的滑动面"), std::string::npos) << row.name;
    CTiaoFenFa_DengHou e(&d);
    e.m_nMethod = 1;
    EXPECT_NEAR(e.Get_K(out.circle.x, out.circle.y, out.circle.r), out.F, 0.001f * out.F) << row.name;
    if (d.m_nYuanHuMuBiao == 3) continue;
    ASSERT_FALSE(out.labels.empty()) << row.name;
    for (const SearchLabel& l : out.labels) {
      EXPECT_NE(l.k, kRejected) << row.name;
      EXPECT_GE(l.k, out.F) << row.name;
    }
  }
}

TEST(Driver, EveryShapeAndTargetGivesItsSurface) {
  const struct {
    const char* name;
    void (*set)(CSlipcalData&);
    float F, tol;
    bool complex = false;  // a shape only complex layers calculate
  } rows[] = {
      {"CircleInRange",
       [](CSlipcalData& d) {
         d.m_nHuaMian = 0, d.m_nYuanHuMuBiao = 1, d.m_nYuanHuFangFa = 1;
         d.m_fSouXMin = 0, d.m_fSouXMax = 8, d.m_fSouYMin = 18, d.m_fSouYMax = 28;
         d.m_fBanJingMin = 15, d.m_fBanJingMax = 32, d.m_fYuanXinBuChang = 1, d.m_fBanJingBuChang = 0.5f;
       },
       1.369f, 0.01f},
      {"PlaneGiven",
       [](CSlipcalData& d) { d.m_nHuaMian = 1, d.m_nZhiXianMuBiao = 2, d.m_fPoLieDianGao = 0, d.m_fPoLieJiao = 18; },
       2.092f, 0.006f},
      {"PlaneSearch",
       [](CSlipcalData& d) {
         d.m_nHuaMian = 1, d.m_nZhiXianMuBiao = 1, d.m_fPoLieDianGao = 0;
         d.m_fJiaoMin = 10, d.m_fJiaoMax = 30, d.m_fJiaoBuChang = 1;
       },
       2.092f, 0.006f},
      {"CircleGivenCentre",
       [](CSlipcalData& d) {
         d.m_nHuaMian = 0, d.m_nYuanHuMuBiao = 3, d.m_nYuanHuFangFa = 1, d.m_fYuanXinX = 5, d.m_fYuanXinY = 25;
         d.m_fBanJingMin = 20, d.m_fBanJingMax = 30, d.m_fBanJingBuChang = 1;
       },
       1.4169f, 0.01f},
      // Through the face point 2 m up: the wedge of the 8 m above it, at 18 degrees.
      {"PlaneSearchThroughAGivenPoint",
       [](CSlipcalData& d) {
         d.m_nHuaMian = 1, d.m_nZhiXianMuBiao = 1, d.m_fPoLieDianGao = 2;
         d.m_fJiaoMin = 10, d.m_fJiaoMax = 30, d.m_fJiaoBuChang = 1;
       },
       2.335f, 0.007f},
      {"PolylineGiven",
       [](CSlipcalData& d) {
         d.m_nHuaMian = 2, d.m_nZheXianMuBiao = 0, d.m_nZheXianFangFa = 1, d.m_ZheXianSouSuo.m_bJuBuSouSuo = 0;
         d.m_fHuaMianX0 = 0, d.m_fHuaMianY0 = 0, d.m_nHuaMianXianShu = 1;
         d.m_HuaMianXian[0].m_fDx = 10.0f / std::tan(18.0f * 3.14159265f / 180.0f), d.m_HuaMianXian[0].m_fDy = 10;
         d.m_HuaMianXian[0].m_bQiangDu = 0;  // the plane's soil, not a strength of its own
       },
       2.092f, 0.006f, true},
      {"ResidualFactor",
       [](CSlipcalData& d) {
         d.m_nMuBiao = 1, d.m_nShengYuMuBiao = 3, d.m_nAnQuanFangFa = 0;
         d.m_fHuaMianX0 = 0, d.m_fHuaMianY0 = 0, d.m_nHuaMianXianShu = 1;
         d.m_HuaMianXian[0].m_fDx = 10.0f / std::tan(18.0f * 3.14159265f / 180.0f), d.m_HuaMianXian[0].m_fDy = 10;
         d.m_HuaMianXian[0].m_bQiangDu = 0, d.m_HuaMianXian[0].m_fShiGao = 0;
       },
       2.092f, 0.006f},
  };
  for (const auto& row : rows) {
    CSlipcalData_DengHou layered = Homogeneous(20, 10, 20, 10, 20);
    CSlipcalData_FuZa complex = HomogeneousComplex(20, 10, 20, 10, 20);
    CSlipcalData& d = row.complex ? static_cast<CSlipcalData&>(complex) : layered;
    d.m_nMuBiao = 0;
    row.set(d);
    CalcOutcome out;
    int code = 0;
    // Each result drawing has the label layer, whatever it labels.
    CBase_SGT c;
    RunItem(d, &out, &code, nullptr, &c);
    EXPECT_EQ(code, 1) << row.name << ": " << out.message;
    EXPECT_NEAR(out.F, row.F, row.tol) << row.name;
    const DxfLayer* xs = c.FindLayer("XS");
    ASSERT_NE(xs, nullptr) << row.name;
    EXPECT_EQ(xs->color, 7) << row.name;
    EXPECT_EQ(xs->ltype, CString("CONTINUOUS")) << row.name;
  }
}

TEST(Driver, StoppedRefusedAndDeclinedRunsSaySoAndKeepTheWaterLine) {
  CSlipcalData_DengHou d = Homogeneous(20, 10, 20, 10, 20);
  d.m_nMuBiao = 0, d.m_nHuaMian = 0, d.m_nYuanHuMuBiao = 1;
  d.m_fSouXMin = 0, d.m_fSouXMax = 8, d.m_fSouYMin = 18, d.m_fSouYMax = 28;
  d.m_fBanJingMin = 15, d.m_fBanJingMax = 32;
  WaterFarBelow(d);
  const float wx = d.m_fShuiXianX0, wy = d.m_fShuiXianY0;
  const int wn = d.m_nShuiXianShu;
  CalcOutcome out;
  int code = 0;
  std::atomic<bool> stop{true};
  std::string text = RunItem(d, &out, &code, &stop);
  EXPECT_EQ(code, 101);
  EXPECT_EQ(out.status, SearchStatus::Stopped);
  // The stop is the run's word to the window; a run left with 101 writes no
  // block, and its book is the head alone.
  EXPECT_NE(out.message.find("搜索已中止"), std::string::npos) << out.message;
  EXPECT_EQ(text.find("滑动安全系数"), std::string::npos) << text;
  EXPECT_EQ(text.substr(text.size() - 30), "_AQXS.DXF%%%VarnothScript]%%%\n") << text;
  EXPECT_EQ(d.m_nShuiXianShu, wn);
  EXPECT_FLOAT_EQ(d.m_fShuiXianX0, wx);
  EXPECT_FLOAT_EQ(d.m_fShuiXianY0, wy);
  // A step of 0 is refused before anything is computed.
  d.m_fYuanXinBuChang = 0;
  RunItem(d, &out, &code);
  EXPECT_EQ(code, 0);
  EXPECT_NE(out.message, "");
  d.m_fYuanXinBuChang = 1;
  // A dike code asks about the outside water level once the book has its
  // head; "No" calculates nothing and leaves the head alone, silently but for
  // complex layers, which say the calculation failed.
  d.m_nGuiFan = 1;
  WaterFarBelow(d);
  auto failures = [] {
    int n = 0;
    for (const JsMessage& m : MessageLog()) n += m.level == 201 && m.text == "计算失败 !";
    return n;
  };
  MessageBoxHandler old = SetMessageBoxHandler([](const CString&, const CString&, UINT) { return IDNO; });
  ClearMessageLog();
  text = RunItem(d, &out, &code);
  EXPECT_EQ(code, 0);
  EXPECT_NE(text.find("计算项目： "), std::string::npos) << text;
  EXPECT_NE(text.find("[计算结果图]\n"), std::string::npos) << text;
  EXPECT_EQ(text.find("滑动安全系数"), std::string::npos) << text;
  EXPECT_EQ(out.F, kNoSliding);
  EXPECT_EQ(d.m_nShuiXianShu, wn);
  EXPECT_EQ(failures(), 0);
  CSlipcalData_FuZa complex;
  complex.m_nMuBiao = 0, complex.m_nHuaMian = 0, complex.m_nYuanHuMuBiao = 2, complex.m_nGuiFan = 1;
  WaterFarBelow(complex);
  ClearMessageLog();
  int complexCode = -1;
  CalcOutcome complexOut;
  RunItem(complex, &complexOut, &complexCode);
  SetMessageBoxHandler(old);
  EXPECT_EQ(complexCode, 0);
  EXPECT_EQ(failures(), 1);
  // No circle of the range reaches the ground.
  d.m_nGuiFan = 0;
  d.m_fSouYMin = -20, d.m_fSouYMax = -10;  // centres under the ground: no circle cuts the slope
  text = RunItem(d, &out, &code);
  EXPECT_EQ(code, 0);
  EXPECT_NE(text.find("没有找到有效的滑动面"), std::string::npos);
}

// A given polyline's slices are shown once it is solved and before anything
// of it is drawn; going back there abandons the run, and going on draws it.
TEST(Driver, AGivenPolylineShowsItsSlicesBeforeItIsDrawn) {
  CHuaMian given;
  CSlipcalData_FuZa d = ComplexItemWithGivenPolyline(given);
  d.m_ZheXianSouSuo.m_bJuBuSouSuo = 0;
  for (int answer : {0, 1}) {
    SCOPED_TRACE(answer);
    CBase_SGT canvas;
    int asked = 0, drawnThen = -1;
    float shownF = 0;
    g_SliceQueryWindow = [&](CSlipcalData&, float F, const YuanHuJiLu&, const CHuaMian_ZheXian& h, CTiaoFenFaBase*) {
      ++asked, shownF = F, drawnThen = canvas.GetEntityCount();
      EXPECT_EQ(h.xs.size(), given.xs.size());
      return answer;
    };
    CalcOutcome out;
    int code = 0;
    RunItem(d, &out, &code, nullptr, &canvas);
    g_SliceQueryWindow = nullptr;
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(drawnThen, 0);
    EXPECT_EQ(shownF, out.F);
    EXPECT_EQ(code, answer ? 1 : 101);
    if (answer) {
      EXPECT_GT(canvas.GetEntityCount(), 0);
    }
  }
}

// A given polyline with the local search asked for: the book states the most
// dangerous surface the moves reached, below the given one's factor; without
// a pass to make the calculation says so and stops.
TEST(Driver, GivenPolylineSearchedLocallyReportsTheMostDangerousSurface) {
  CHuaMian given;
  CSlipcalData_FuZa d = ComplexItemWithGivenPolyline(given);
  CSlipcalData_FuZa plain = d;
  plain.m_ZheXianSouSuo.m_bJuBuSouSuo = 0;
  CalcOutcome out, fixed;
  int code = 0;
  plain.m_fSheJiQianK = 0;
  std::string text = RunItem(plain, &fixed, &code);
  ASSERT_EQ(code, 1) << fixed.message;
  EXPECT_NE(text.find("\t      滑裂面\n"), std::string::npos);
  EXPECT_FLOAT_EQ(plain.m_fSheJiQianK, fixed.F) << "the item keeps the given surface's factor its book states";
  d.m_ZheXianSouSuo.m_bJuBuSouSuo = 1, d.m_ZheXianSouSuo.m_nJuBuDieDai = 20;
  text = RunItem(d, &out, &code);
  ASSERT_EQ(code, 1) << out.message;
  EXPECT_EQ(out.localSearch, 1);
  EXPECT_LT(out.F, fixed.F - 0.01f);
  EXPECT_NE(text.find("最危险滑裂面"), std::string::npos) << text;
  char line[64];
  std::snprintf(line, sizeof line, "滑动安全系数    = %.3f", out.F);
  EXPECT_NE(text.find(line), std::string::npos) << text;
  std::snprintf(line, sizeof line, "(%.3f,%.3f)", out.polyline.xs[1], out.polyline.ys[1]);
  EXPECT_NE(text.find(line), std::string::npos) << text;
  // The item keeps the surface it was given.
  EXPECT_FLOAT_EQ(d.m_HuaMianXian[0].m_fDx, given.xs[1] - given.xs[0]);
  std::string shown;
  MessageBoxHandler old = SetMessageBoxHandler([&](const CString& t, const CString&, UINT) {
    shown = static_cast<const char*>(t);
    return IDOK;
  });
  d.m_ZheXianSouSuo.m_nJuBuDieDai = 0;
  RunItem(d, &out, &code);
  SetMessageBoxHandler(old);
  EXPECT_EQ(code, 101);
  EXPECT_EQ(shown, "局部搜索迭代次数不足！");
}

// A polyline is a complex-layer surface: the layered kinds have no routine
// for it and say the run failed, once, with nothing calculated; the same
// surface on complex layers is solved.
TEST(Driver, OnlyComplexLayersSolveAPolyline) {
  CSlipcalData_DengHou a;
  CSlipcalData_QingXie b;
  CSlipcalData_FuZa c;
  for (CSlipcalData* d : {static_cast<CSlipcalData*>(&a), static_cast<CSlipcalData*>(&b), static_cast<CSlipcalData*>(&c)}) {
    d->m_nMuBiao = 0, d->m_nHuaMian = 0, d->m_nYuanHuMuBiao = 2, d->m_nGuiFan = 0;
    float x = d->m_fYuanXinX, y = d->m_fYuanXinY, r = d->m_fBanJing;
    CHuaMian given;
    ASSERT_TRUE(CHuaMian::FromArc(*d, x, y, r, 4, &given)) << d->m_nDataKind;
    d->m_nHuaMian = 2, d->m_nZheXianMuBiao = 0, d->m_nZheXianFangFa = 1, d->m_ZheXianSouSuo.m_bJuBuSouSuo = 0;
    d->m_fHuaMianX0 = given.xs[0], d->m_fHuaMianY0 = given.ys[0], d->m_nHuaMianXianShu = 4;
    for (int i = 0; i < 4; ++i)
      d->m_HuaMianXian[i].m_fDx = given.xs[i + 1] - given.xs[i], d->m_HuaMianXian[i].m_fDy = given.ys[i + 1] - given.ys[i];
    ClearMessageLog();
    CalcOutcome out;
    int code = -1;
    const std::string text = RunItem(*d, &out, &code);
    int failed = 0, done = 0;
    for (const JsMessage& m : MessageLog())
      failed += m.level == 201 && m.text == "计算失败 !", done += m.level == 201 && m.text == "计算成功 !";
    if (d == &c) {
      EXPECT_EQ(code, 1) << out.message;
      EXPECT_LT(out.F, kNoResult);
      EXPECT_EQ(done, 1);
      EXPECT_EQ(failed, 0);
    } else {
      EXPECT_EQ(code, 0) << d->m_nDataKind;
      EXPECT_EQ(failed, 1) << d->m_nDataKind;
      EXPECT_EQ(done, 0) << d->m_nDataKind;
      EXPECT_EQ(out.F, kNoSliding) << d->m_nDataKind;
      EXPECT_TRUE(out.polyline.xs.empty()) << d->m_nDataKind;
      EXPECT_EQ(text.find("滑动安全系数"), std::string::npos) << text;
    }
    // Under a dam code only the complex layers' polyline factor goes without
    // the outer water level's question; the layered kinds ask it, then fail.
    d->m_nGuiFan = 1;
    WaterFarBelow(*d);
    int asked = 0;
    MessageBoxHandler old = SetMessageBoxHandler([&](const CString& t, const CString&, UINT) {
      asked += std::string(t.GetString()).find("坝坡外水位") != std::string::npos;
      return IDYES;
    });
    RunItem(*d, &out, &code);
    SetMessageBoxHandler(old);
    EXPECT_EQ(asked, d == &c ? 0 : 1) << d->m_nDataKind;
    EXPECT_EQ(code, d == &c ? 1 : 0) << d->m_nDataKind << ": " << out.message;
  }
}

// The outer water level is asked of every code but 0, 5 and 8, with the
// level the item holds, once the book has its head; a code that works with
// the replacement unit weight in the construction period is asked with its
// water line already the one horizontal line at that level, the others with
// their own. The run goes on only on "Yes".
TEST(Driver, OuterWaterLevelIsAskedOfTheCodesThatNeedItWithTheItemsLevel) {
  const std::string question = std::string("注意：\n") + "    如果采用“堤防工程设计规范”或“碾压土\n" +
                               "石坝设计规范”计算，计算原理为替换容重法，\n" +
                               "需要输入坝坡外水位，此水位对计算结果影响很\n" + "大，您当前输入的坝坡外水位为：\n" +
                               "      -1.250(m)\n" + "    如果输入的值不正确，请到“水面”输入页\n" +
                               "手工修改此水位，然后再计算 !\n\n" + "    是否继续?";
  const struct {
    int code;
    bool asked, substituted;
  } cases[] = {{0, false, false}, {1, true, true},  {2, true, true},  {3, true, true}, {4, true, false},
               {5, false, false}, {6, true, true},  {7, true, true},  {8, false, false}};
  for (const auto& c : cases) {
    for (int answer : {IDYES, IDNO}) {
      SCOPED_TRACE("code " + std::to_string(c.code) + (answer == IDYES ? " yes" : " no"));
      CSlipcalData_DengHou d = Homogeneous(20, 10, 20, 10, 20);
      d.m_nMuBiao = 0, d.m_nHuaMian = 0, d.m_nYuanHuMuBiao = 2;
      d.m_fYuanXinX = 5, d.m_fYuanXinY = 25, d.m_fBanJing = std::sqrt(650.0f), d.m_fTuTiaoKuan = 0.5f;
      d.m_nGuiFan = c.code, d.m_nGongQi = 1;
      WaterFarBelow(d);
      d.m_fPoWaiShuiWei = -1.25f;
      const int wn = d.m_nShuiXianShu;
      const float wy = d.m_fShuiXianY0;
      std::vector<std::string> asked;
      int linesThen = -1;
      float levelThen = 0;
      MessageBoxHandler old = SetMessageBoxHandler([&](const CString& t, const CString&, UINT) {
        asked.emplace_back(t.GetString());
        linesThen = d.m_nShuiXianShu, levelThen = d.m_fShuiXianY0;
        return answer;
      });
      CalcOutcome out;
      int code = -1;
      const std::string text = RunItem(d, &out, &code);
      SetMessageBoxHandler(old);
      ASSERT_EQ(asked.size(), c.asked ? 1u : 0u);
      if (c.asked) {
        EXPECT_EQ(asked[0], question);
        EXPECT_EQ(linesThen, c.substituted ? 1 : wn);
        EXPECT_FLOAT_EQ(levelThen, c.substituted ? -1.25f : wy);
        EXPECT_NE(text.find("[计算结果图]\n"), std::string::npos) << text;
      }
      const bool ran = !c.asked || answer == IDYES;
      EXPECT_EQ(code, ran ? 1 : 0) << out.message;
      EXPECT_EQ(text.find("滑动安全系数") != std::string::npos, ran) << text;
      EXPECT_EQ(d.m_nShuiXianShu, wn);
      EXPECT_FLOAT_EQ(d.m_fShuiXianY0, wy);
    }
  }
}

TEST(Driver, EveryLayerKindCalculatesItsDefaultItem) {
  CSlipcalData_DengHou a;
  CSlipcalData_QingXie b;
  CSlipcalData_FuZa c;
  for (CSlipcalData* d : {static_cast<CSlipcalData*>(&a), static_cast<CSlipcalData*>(&b), static_cast<CSlipcalData*>(&c)}) {
    d->m_nMuBiao = 0, d->m_nHuaMian = 0, d->m_nYuanHuMuBiao = 2, d->m_nGuiFan = 0;
    CalcOutcome out;
    const int code = RunObserved(d, nullptr, nullptr, nullptr, &out);
    EXPECT_EQ(code, 1) << d->m_nDataKind << ": " << out.message;
    EXPECT_GT(out.F, 0.5f);
    EXPECT_LT(out.F, 5.0f);
    EXPECT_EQ(out.status, SearchStatus::Found);
  }
}

// A complex-layer circle search asks how near a column built before may be to
// be used again, with the item's value: cancelled, the run ends with nothing
// said and the item as it was; entered, the item keeps the value, a value
// above 0.00001 is warned of, and the cache reuses within exactly it. Runs
// that search no circles ask nothing.
TEST(Driver, ColumnToleranceIsAskedForCircleSearchesAndKept) {
  struct Case {
    const char* what;
    int target, circle;  // m_nMuBiao, m_nYuanHuMuBiao
    int guiFan;          // a replacement-weight code in the construction period sets the water line aside
    int answer;          // 0 cancel, 1 OK
    float entered;
    int asked, code, warned;
    float kept, cacheTolerance;
  } cases[] = {
      {"cancelled", 0, 1, 0, 0, 0.5f, 1, 0, 0, 0.05f, 0.0f},
      {"cancelled, water line set aside", 0, 1, 1, 0, 0.5f, 1, 0, 0, 0.05f, 0.0f},
      {"zero", 0, 1, 0, 1, 0.0f, 1, 1, 0, 0.0f, 0.0f},
      {"small, not warned", 0, 1, 0, 1, 0.00001f, 1, 1, 0, 0.00001f, 0.00001f},
      {"warned", 0, 0, 0, 1, 0.00002f, 1, 1, 1, 0.00002f, 0.00002f},
      {"a given circle", 0, 2, 0, 1, 0.5f, 0, 1, 0, 0.05f, 0.0f},
      {"residual force", 1, 1, 0, 1, 0.5f, 0, -1, 0, 0.05f, 0.0f},
  };
  for (const Case& c : cases) {
    CSlipcalData_FuZa d;
    d.m_nMuBiao = c.target, d.m_nHuaMian = 0, d.m_nGuiFan = c.guiFan, d.m_nYuanHuMuBiao = c.circle;
    if (c.guiFan) d.m_nGongQi = 1, WaterFarBelow(d), d.m_fPoWaiShuiWei = d.m_fShuiXianY0 + 3.0f;
    d.m_fTuTiaoWuCha = 0.05f;
    const float waterY = d.m_fShuiXianY0;
    const int waterSegments = d.m_nShuiXianShu;
    int asked = 0, warned = 0;
    float offered = -1;
    g_AskColumnTolerance = [&](float* t) {
      ++asked, offered = *t;
      if (c.answer) *t = c.entered;
      return c.answer;
    };
    MessageBoxHandler old = SetMessageBoxHandler([&](const CString& t, const CString&, UINT) {
      if (std::string(t.GetString()).rfind("特别提醒: \n    由于您输入的土条误差 > 0", 0) == 0) ++warned;
      return IDOK;
    });
    ClearMessageLog();
    G_TuCengColumnCache.SetTolerance(7.0f);
    CalcOutcome out;
    int code = -1;
    const std::string book = RunItem(d, &out, &code);
    g_AskColumnTolerance = nullptr;
    SetMessageBoxHandler(old);
    EXPECT_EQ(asked, c.asked) << c.what;
    if (c.asked) {
      EXPECT_FLOAT_EQ(offered, 0.05f) << c.what;
    }
    if (c.code >= 0) {
      EXPECT_EQ(code, c.code) << c.what << " " << out.message;
    }
    EXPECT_EQ(warned, c.warned) << c.what;
    EXPECT_FLOAT_EQ(d.m_fTuTiaoWuCha, c.kept) << c.what;
    EXPECT_FLOAT_EQ(G_TuCengColumnCache.Tolerance(), c.cacheTolerance) << c.what;
    EXPECT_FLOAT_EQ(d.m_fShuiXianY0, waterY) << c.what;
    EXPECT_EQ(d.m_nShuiXianShu, waterSegments) << c.what;
    if (!c.answer) {
      EXPECT_TRUE(book.empty()) << c.what;
      EXPECT_TRUE(MessageLog().empty()) << c.what << ": " << MessageLog().front().text.GetString();
    }
  }
}

// A complex-layer run tells its time and its column cache's counts (stored,
// reused) unless it was stopped; the cache starts empty each run and only the
// circle searches use it. The other kinds tell neither.
TEST(Driver, ComplexLayersTellTheirTimeAndColumnCache) {
  auto told = [](const char* head) {
    std::vector<std::string> lines;
    for (const JsMessage& m : MessageLog())
      if (m.level == 0 && std::string(m.text.GetString()).rfind(head, 0) == 0) lines.push_back(m.text.GetString());
    return lines;
  };
  auto counts = [&] {
    const std::vector<std::string> lines = told("缓存状态");
    int set = -1, get = -1;
    if (lines.size() == 1) std::sscanf(lines[0].c_str(), "缓存状态 Set:%d Get:%d", &set, &get);
    return std::pair{set, get};
  };
  CSlipcalData_FuZa d;
  d.m_nMuBiao = 0, d.m_nHuaMian = 0, d.m_nGuiFan = 0;
  d.m_fTuTiaoWuCha = 0.05f;
  CalcOutcome out;
  int code = 0;
  d.m_nYuanHuMuBiao = 2;  // a given circle: the cache stays off
  ClearMessageLog();
  RunItem(d, &out, &code);
  ASSERT_EQ(code, 1) << out.message;
  const std::vector<std::string> time = told("计算用时");
  ASSERT_EQ(time.size(), 1u);
  int ms = -1;
  EXPECT_EQ(std::sscanf(time[0].c_str(), "计算用时 %d (ms)", &ms), 1) << time[0];
  EXPECT_GE(ms, 0);
  EXPECT_EQ(counts(), (std::pair{0, 0}));
  d.m_nYuanHuMuBiao = 1;  // a search: near columns are reused
  ClearMessageLog();
  RunItem(d, &out, &code);
  ASSERT_EQ(code, 1) << out.message;
  const auto [set, get] = counts();
  EXPECT_GT(set, 0);
  EXPECT_GT(get, 0);
  EXPECT_EQ(set, G_TuCengColumnCache.StoreCount());
  // Only a tolerance of 0 builds every column anew; any other, however small,
  // is the key tolerance the search reuses its columns within.
  d.m_fTuTiaoWuCha = 0.0f;
  ClearMessageLog();
  RunItem(d, &out, &code);
  ASSERT_EQ(code, 1) << out.message;
  EXPECT_EQ(counts(), (std::pair{0, 0}));
  const float exact = out.F;
  d.m_fTuTiaoWuCha = 0.00001f;
  ClearMessageLog();
  RunItem(d, &out, &code);
  ASSERT_EQ(code, 1) << out.message;
  EXPECT_GT(counts().second, 0);
  EXPECT_FLOAT_EQ(G_TuCengColumnCache.Tolerance(), 0.00001f);
  EXPECT_FLOAT_EQ(out.F, exact) << "columns 0.01 mm apart are the same column";
  d.m_fTuTiaoWuCha = 0.05f;
  ClearMessageLog();
  std::atomic<bool> stop{true};
  RunItem(d, &out, &code, &stop);
  EXPECT_EQ(code, 101);
  EXPECT_TRUE(told("计算用时").empty());
  EXPECT_TRUE(told("缓存状态").empty());
  CSlipcalData_DengHou u;
  u.m_nMuBiao = 0, u.m_nHuaMian = 0, u.m_nYuanHuMuBiao = 2, u.m_nGuiFan = 0;
  ClearMessageLog();
  RunItem(u, &out, &code);
  ASSERT_EQ(code, 1);
  EXPECT_TRUE(told("计算用时").empty());
  EXPECT_TRUE(told("缓存状态").empty());
}

// The time and the column cache are told of a routine that ran: a complex
// item whose shape has no routine, or whose outside water level the engineer
// declines to confirm, ran none and tells neither, only that it failed.
TEST(Driver, ComplexLayersTellNoTimeWhenNoRoutineRan) {
  const struct {
    const char* name;
    int shape, code;
  } rows[] = {{"a shape without a routine", 3, 0}, {"the outside water level declined", 0, 1}};
  MessageBoxHandler old = SetMessageBoxHandler([](const CString&, const CString&, UINT) { return IDNO; });
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    CSlipcalData_FuZa d;
    d.m_nMuBiao = 0, d.m_nHuaMian = row.shape, d.m_nYuanHuMuBiao = 2, d.m_nGuiFan = row.code;
    if (row.code) WaterFarBelow(d);
    CalcOutcome out;
    int code = -1;
    ClearMessageLog();
    RunItem(d, &out, &code);
    EXPECT_EQ(code, 0);
    int failed = 0, told = 0;
    for (const JsMessage& m : MessageLog()) {
      const std::string text = m.text.GetString();
      failed += m.level == 201 && text == "计算失败 !";
      told += text.rfind("计算用时", 0) == 0 || text.rfind("缓存状态", 0) == 0;
    }
    EXPECT_EQ(failed, 1);
    EXPECT_EQ(told, 0);
  }
  SetMessageBoxHandler(old);
}

// A strength asked within a slice narrows the columns' reuse to a third of
// that slice while it runs, and hands every later column lookup the item's
// tolerance again; a cache switched off stays off.
TEST(Driver, ComplexLayerStrengthQueriesGiveTheColumnsTheirToleranceBack) {
  CSlipcalData_FuZa d;
  d.m_nMuBiao = 0, d.m_nHuaMian = 0;
  CTiaoFenFa_FuZa e(&d);
  const float x = 5.0f, y = d.Get_XsY(x, 1) - 2.0f;
  float c0 = 0, fai0 = 0;
  d.GetCFai_At(x, y, &c0, &fai0);
  ASSERT_GT(c0 + fai0, 0.0f);
  const float kept = G_TuCengColumnCache.Tolerance();
  struct Row {
    float tolerance, x1, x2;
  };
  // Wider than a third of the slice, within it, off; and a slice of no width.
  for (const Row row : {Row{0.3f, 4.75f, 5.25f}, Row{0.05f, 4.75f, 5.25f}, Row{0.0f, 4.75f, 5.25f},
                        Row{0.3f, 5.0f, 5.0f}}) {
    SCOPED_TRACE(row.tolerance);
    G_TuCengColumnCache.SetTolerance(row.tolerance);
    e.m_fTiaoX1 = row.x1, e.m_fTiaoX2 = row.x2;
    EXPECT_EQ(e.GetC(x, y), d.GetC_At(x, y));
    EXPECT_EQ(G_TuCengColumnCache.Tolerance(), row.tolerance);
    EXPECT_EQ(e.GetFai(x, y), d.GetFai_At(x, y));
    EXPECT_EQ(G_TuCengColumnCache.Tolerance(), row.tolerance);
    float c = -1, fai = -1;
    EXPECT_EQ(e.GetCFai(x, y, &c, &fai), 1);
    EXPECT_EQ(c, c0);
    EXPECT_EQ(fai, fai0);
    EXPECT_EQ(G_TuCengColumnCache.Tolerance(), row.tolerance);
  }
  G_TuCengColumnCache.SetTolerance(kept);
}

// The keys alone give every lookup the answer the column cache gives it: the
// same kept key, or a store, through a full cache's dropped ends, lookups with
// two keys near enough, tolerances changing between lookups and the cache off.
// Each kept key gives the column stored with it. An abscissa that is no
// number, stored, leaves the keys unordered: the keys say so rather than
// answer on.
TEST(ColumnKeyReplay, AnswersEveryLookupAsTheCacheDoes) {
  struct Ask {
    float x, tolerance;
  };
  std::uint32_t seed = 12345u;
  const auto next = [&] { return seed = seed * 1664525u + 1013904223u; };
  const auto uniform = [&](float lo, float hi) { return lo + (hi - lo) * float(next() >> 8) / float(1 << 24); };
  // Circles swept left to right, each side of a slice asked twice, over more
  // ground than the kept keys cover.
  std::vector<Ask> sweeps;
  for (int circle = 0; circle < 1500; ++circle) {
    const float from = uniform(0.0f, 80.0f), width = uniform(0.2f, 0.5f);
    for (float x = from; x < from + 30.0f; x += width) sweeps.push_back({x - 0.0001f, 0.01f}), sweeps.push_back({x + 0.0001f, 0.01f});
  }
  // Keys a little more than the tolerance apart, asked between them.
  std::vector<Ask> pairs;
  for (int i = 0; i < 3000; ++i) pairs.push_back({0.011f * float(next() % 700), 0.01f});
  for (int i = 0; i < 6000; ++i) pairs.push_back({0.011f * float(next() % 700) + 0.0055f, 0.01f});
  // A slice's strength query narrows the tolerance between two lookups; the
  // cache is off at times; and one abscissa is no number.
  std::vector<Ask> mixed;
  const float nan = std::numeric_limits<float>::quiet_NaN();
  for (int i = 0; i < 20000; ++i) {
    const float tolerances[] = {0.3f, 0.05f, 0.3f, 0.0f, 0.01f};
    mixed.push_back({uniform(-5.0f, 25.0f), tolerances[next() % 5]});
    if (i == 15000) mixed.push_back({nan, 0.3f});
  }
  const std::pair<const char*, const std::vector<Ask>*> streams[] = {
      {"sweeps", &sweeps}, {"pairs", &pairs}, {"mixed", &mixed}};
  CSlipcalData_FuZa d;
  const auto bits = [](float v) { return std::bit_cast<std::uint32_t>(v); };
  for (const auto& [name, asks] : streams) {
    SCOPED_TRACE(name);
    CTuCengColumnCache cache;
    ColumnKeyReplay replay;
    long differ = 0, stores = 0, hits = 0;
    std::vector<float> stored;  // by store
    std::vector<unsigned> held(CTuCengColumnCache::kCapacity);  // by entry, its store
    for (const Ask& a : *asks) {
      cache.SetTolerance(a.tolerance);
      const int hit = cache.Find(a.x);
      float key = nan;
      if (hit >= 0) {
        key = cache.KeyAt(hit), cache.Use(hit, d), ++hits;
        // and the column it gives is the one stored with that key
        differ += d.m_nShangCengShu != 1 || bits(d.m_ShangCeng[0].m_fHouDu) != bits(key);
      } else {
        d.m_nShangCengShu = 1, d.m_ShangCeng[0].m_fHouDu = a.x;
        cache.Add(a.x, d), ++stores;
      }
      const float answer = replay.Ask(a.x, a.tolerance);
      if (replay.Lost()) break;
      differ += std::isnan(key) ? !std::isnan(answer) : bits(answer) != bits(key);
      // The answer names the store that keyed it and the entry holding its
      // column, which no later store has taken while the key stays.
      const unsigned serial = replay.Serial();
      const int entry = replay.Entry();
      if (entry >= 0) {
        if (size_t(entry) >= CTuCengColumnCache::kCapacity || serial == 0) ++differ;
        else if (std::isnan(key)) stored.resize(serial + 1), stored[serial] = a.x, held[size_t(entry)] = serial;
        else differ += serial >= stored.size() || bits(stored[serial]) != bits(key) || held[size_t(entry)] != serial;
      } else {
        differ += !std::isnan(key) || (a.tolerance != 0.0f && serial != 0);
      }
    }
    EXPECT_EQ(differ, 0);
    EXPECT_GT(hits, 1000);
    EXPECT_GT(stores, 500);
    EXPECT_EQ(replay.Lost(), asks == &mixed);
    if (replay.Lost()) continue;
    EXPECT_EQ(replay.StoreCount(), cache.StoreCount());
    EXPECT_EQ(replay.HitCount(), cache.HitCount());
    ASSERT_EQ(size_t(replay.Size()), cache.Size());
    if (asks == &sweeps) {  // full: each store past it drops both ends; stored many times over
      EXPECT_GT(size_t(cache.StoreCount()), 4 * CTuCengColumnCache::kCapacity);
      EXPECT_GE(cache.Size(), CTuCengColumnCache::kCapacity - 1);
    }
    for (int i = 0; i < replay.Size(); ++i) {
      ASSERT_EQ(bits(replay.KeyAt(i)), bits(cache.KeyAt(i))) << i;
      ASSERT_EQ(replay.UsesAt(i), cache.UsesAt(i)) << i;
    }
  }
}

// Columns reused within the item's tolerance make each circle's weights hang on
// every circle searched before it. A search given several threads writes the
// one-core book byte for byte and tells the same cache counts; the book of
// exact columns is another, so the tolerance had its say.
namespace {
// A complex-layer item's book, its calculation information but the time, and
// its factor, calculated on so many search threads.
struct ComplexRun {
  std::string book;
  std::vector<std::string> told;
  float F = 0;
};
ComplexRun CalculateOn(const char* threads, CSlipcalData_FuZa d) {
  setenv("SEARCH_THREADS", threads, 1);
  CalcOutcome out;
  int code = 0;
  ClearMessageLog();
  ComplexRun r;
  r.book = RunItem(d, &out, &code);
  unsetenv("SEARCH_THREADS");
  EXPECT_EQ(code, 1) << out.message;
  r.F = out.F;
  for (const JsMessage& m : MessageLog())
    if (std::string(m.text.GetString()).rfind("计算用时", 0) != 0) r.told.push_back(m.text.GetString());
  d.FreeCalcStorage();
  return r;
}
void ExpectTheOneCoreRun(const ComplexRun& many, const ComplexRun& one, const char* threads) {
  EXPECT_TRUE(many.book == one.book) << threads;
  EXPECT_EQ(many.told, one.told) << threads;
  EXPECT_EQ(many.F, one.F) << threads;
}
// The default complex item searched in its range, its regions of their own
// weights: a column taken from a neighbouring abscissa weighs otherwise.
CSlipcalData_FuZa SearchedComplexItem(float tolerance) {
  CSlipcalData_FuZa d;
  d.m_nMuBiao = 0, d.m_nHuaMian = 0, d.m_nGuiFan = 0, d.m_nYuanHuMuBiao = 1;
  d.m_fTuTiaoWuCha = tolerance;
  for (int i = 0; i < d.m_nTuCengShu; ++i) d.m_TuCeng[i].m_fZhongDu = 15.0f + 2.5f * float(i);
  return d;
}
}  // namespace

TEST(Driver, ComplexLayerSearchWritesTheOneCoreBookOnSeveralThreads) {
  const ComplexRun exact = CalculateOn("1", SearchedComplexItem(0.0f));
  for (float tolerance : {0.05f, 0.3f}) {
    SCOPED_TRACE(tolerance);
    const ComplexRun one = CalculateOn("1", SearchedComplexItem(tolerance));
    ASSERT_GT(one.book.size(), 1000u);
    EXPECT_TRUE(one.book != exact.book);
    for (const char* threads : {"3", "8"}) ExpectTheOneCoreRun(CalculateOn(threads, SearchedComplexItem(tolerance)), one, threads);
  }
}

// A cache holding fewer columns gives up its ends sooner, and the circles
// after take other columns: the threads follow the cache's own capacity.
TEST(Driver, ComplexLayerSearchOnThreadsKeepsTheCachesCapacity) {
  struct Restore {
    ~Restore() { G_TuCengColumnCache.SetCapacity(int(CTuCengColumnCache::kCapacity)); }
  } restore;
  const ComplexRun roomy = CalculateOn("1", SearchedComplexItem(0.05f));
  G_TuCengColumnCache.SetCapacity(40);
  const ComplexRun one = CalculateOn("1", SearchedComplexItem(0.05f));
  EXPECT_NE(one.told, roomy.told);
  for (const char* threads : {"3", "8"}) ExpectTheOneCoreRun(CalculateOn(threads, SearchedComplexItem(0.05f)), one, threads);
}

// Columns belong to the item and the state they were built from: a run after
// another item's, or after the item's own run before its regions were
// edited, writes the book, tells the cache counts and leaves the slices a
// query takes (its weights) that the same item run first in a fresh process
// gives. The two items' regions weigh otherwise, so a column of the one
// taken for the other would show.
TEST(Driver, ComplexLayerRunsTakeNoColumnOfAnotherItemOrState) {
  struct Run {
    ComplexRun run;
    std::vector<float> weights;  // of the slices a query builds on the circle found
  };
  const auto calculate = [](CSlipcalData_FuZa d) {
    Run r;
    CalcOutcome out;
    int code = 0;
    ClearMessageLog();
    r.run.book = RunItem(d, &out, &code);
    EXPECT_EQ(code, 1) << out.message;
    r.run.F = out.F;
    for (const JsMessage& m : MessageLog())
      if (std::string(m.text.GetString()).rfind("计算用时", 0) != 0) r.run.told.push_back(m.text.GetString());
    // As the slice query does, on the run's data before its storage goes:
    // the rows written to a scratch stream leave the records.
    EnginePtr e = MakeEngine(&d);
    e->m_fpOut = std::tmpfile();
    EXPECT_TRUE(IsResult(e->Get_K(out.circle.x, out.circle.y, out.circle.r)));
    std::fclose(e->m_fpOut);
    e->m_fpOut = nullptr;
    for (const CHuaMianDuan& s : e->m_vecTuTiao) r.weights.push_back(s.m_fW);
    d.FreeCalcStorage();
    return r;
  };
  const auto fresh = [&](const CSlipcalData_FuZa& d) {
    G_TuCengColumnCache = CTuCengColumnCache();
    G_TuCengPointCache.Clear();
    return calculate(d);
  };
  const auto expectSame = [](const Run& got, const Run& want) {
    ExpectTheOneCoreRun(got.run, want.run, "1");
    EXPECT_EQ(got.weights, want.weights);
  };
  CSlipcalData_FuZa a = SearchedComplexItem(0.3f), b = SearchedComplexItem(0.05f);
  for (int i = 0; i < b.m_nTuCengShu; ++i) b.m_TuCeng[i].m_fZhongDu = b.m_TuCeng[i].m_fBaoHeZhongDu = 24.0f - 3.0f * float(i);
  const Run bAlone = fresh(b);
  ASSERT_FALSE(bAlone.weights.empty());
  {
    SCOPED_TRACE("another item's run before");
    const Run aAlone = fresh(a);
    ASSERT_NE(aAlone.weights, bAlone.weights);
    expectSame(calculate(b), bAlone);
  }
  {
    SCOPED_TRACE("the item's own run before its regions were edited");
    calculate(a);
    CSlipcalData_FuZa edited = a;
    for (int i = 0; i < edited.m_nTuCengShu; ++i) edited.m_TuCeng[i].m_fZhongDu += 4.0f;
    const Run editedAlone = fresh(edited);
    calculate(a);
    expectSame(calculate(edited), editedAlone);
  }
}

// The shipped complex-layer example, at its own tolerance: its book on eight
// threads is its one-core book.
TEST(Driver, ComplexLayerExampleWritesTheOneCoreBookOnEightThreads) {
  CSlipcalData_FuZa d;
  std::string path = std::filesystem::path(std::string(SUITE_TEST_DATA) + "../../../../../examples/Slipcal/&WD_0003.DAT")
                         .lexically_normal()
                         .string();
  ASSERT_EQ(d.LoadData(path.data()), 1) << path;
  d.SetFileName("&WD_0003");
  ASSERT_GT(d.m_fTuTiaoWuCha, 0.0f);
  d.m_bPrepared = 0;
  d.Prepare();
  ASSERT_TRUE(d.ValidateData());
  const ComplexRun one = CalculateOn("1", d);
  ASSERT_NE(one.book.find("滑动安全系数"), std::string::npos);
  ExpectTheOneCoreRun(CalculateOn("8", d), one, "8");
}

// Circles whose loads ask columns their slices' sides do not (a seismic force
// split at the origin level asks the part of each column above it) are worked
// on one core from the first of them, with the columns the circles before it
// left: the book is still the one-core book.
TEST(Driver, ComplexLayerSearchWhoseCirclesAskMoreColumnsWritesTheOneCoreBook) {
  const struct {
    int intensity;
    float tolerance;
  } rows[] = {{2, 0.05f}, {4, 0.3f}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.intensity);
    CSlipcalData_FuZa d = SearchedComplexItem(row.tolerance);
    d.m_nLieDu = row.intensity;
    const ComplexRun one = CalculateOn("1", d);
    CSlipcalData_FuZa calm = d;
    calm.m_nLieDu = 0;
    EXPECT_TRUE(one.book != CalculateOn("1", calm).book);
    for (const char* threads : {"3", "8"}) ExpectTheOneCoreRun(CalculateOn(threads, d), one, threads);
  }
}

// Water in the slope, the dike and dam codes' periods (the drawdown's two
// water lines among them), the other stress methods and the whole-range search
// with its finer steps load and search the circles otherwise: on several
// threads each writes its one-core book. The book's circle is sliced at the
// water's crossings also after the threads' copies of the item have gone.
TEST(Driver, ComplexLayerSearchOfEveryLoadingWritesTheOneCoreBook) {
  const struct {
    const char* what;
    float tolerance;
    std::function<void(CSlipcalData_FuZa&)> set;
  } rows[] = {
      {"water considered", 0.05f, [](CSlipcalData_FuZa& d) { d.m_bKaoLvShui = 1; }},
      {"water considered, exact columns", 0.0f, [](CSlipcalData_FuZa& d) { d.m_bKaoLvShui = 1; }},
      {"water, outside water pressure", 0.05f,
       [](CSlipcalData_FuZa& d) { d.m_bKaoLvShui = 1, d.m_bWaiCeJingShuiYa = 1, d.m_bZongYingLi = 0; }},
      {"dike and dam code, steady seepage", 0.05f,
       [](CSlipcalData_FuZa& d) { d.m_bKaoLvShui = 1, d.m_nGuiFan = 4, d.m_nGongQi = 1, d.UpdateOptionFlags(); }},
      {"dike and dam code, drawdown", 0.05f,
       [](CSlipcalData_FuZa& d) { d.m_bKaoLvShui = 1, d.m_nGuiFan = 4, d.m_nGongQi = 2, d.UpdateOptionFlags(); }},
      {"Bishop", 0.05f, [](CSlipcalData_FuZa& d) { d.m_nYuanHuFangFa = 1; }},
      {"Janbu", 0.05f, [](CSlipcalData_FuZa& d) { d.m_nYuanHuFangFa = 2; }},
      {"the whole range, water considered", 0.05f, [](CSlipcalData_FuZa& d) { d.m_nYuanHuMuBiao = 0, d.m_bKaoLvShui = 1; }},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.what);
    const ComplexRun plain = CalculateOn("1", SearchedComplexItem(row.tolerance));
    CSlipcalData_FuZa d = SearchedComplexItem(row.tolerance);
    row.set(d);
    const ComplexRun one = CalculateOn("1", d);
    ASSERT_NE(one.book.find("滑动安全系数"), std::string::npos);
    EXPECT_TRUE(one.book != plain.book);
    for (const char* threads : {"3", "8"}) ExpectTheOneCoreRun(CalculateOn(threads, d), one, threads);
  }
}

// An iteration cut short is said in the book, with the factor that chose the surface.
TEST(Driver, NonConvergenceIsStatedInTheBook) {
  CSlipcalData_DengHou d = Homogeneous(20, 10, 20, 10, 20);
  d.m_nMuBiao = 0, d.m_nHuaMian = 0, d.m_nYuanHuMuBiao = 2, d.m_nYuanHuFangFa = 1;
  d.m_fYuanXinX = 5, d.m_fYuanXinY = 25, d.m_fBanJing = std::sqrt(650.0f), d.m_fTuTiaoKuan = 0.5f;
  FILE* fp = std::tmpfile();
  CalcOutcome out;
  const int code = RunObserved(&d, fp, nullptr, nullptr, &out, 1);  // one pass cannot reach 1/100 from the ordinary factor
  const std::string text = StreamText(fp);
  EXPECT_EQ(code, 1);
  EXPECT_FALSE(out.converged);
  EXPECT_NE(text.find("注意：迭代1次仍未达到1/100的精度 !"), std::string::npos) << text;
  char line[64];
  std::snprintf(line, sizeof line, "滑动安全系数    = %.3f", out.F);
  EXPECT_NE(text.find(line), std::string::npos);
  // With the usual bound the same circle converges and nothing is said.
  CalcOutcome full;
  EXPECT_EQ(RunObserved(&d, nullptr, nullptr, nullptr, &full), 1);
  EXPECT_TRUE(full.converged);
}

// A Janbu rule that does not settle on thin slices gives the given circle no
// factor: the run fails in the iteration's words, and the book states no factor
// (before, the coupled rule's 10001 on 0.25 m slices of the comparison slope, whose Bishop factor is 2.07).
TEST(Driver, UnsettledJanbuRuleGivesTheCircleNoFactor) {
  const float ft = 0.3048f;
  CSlipcalData_DengHou d = Homogeneous(80 * ft, 40 * ft, 18.85f, 28.7f, 20.0f);
  d.m_nMuBiao = 0, d.m_nHuaMian = 0, d.m_nYuanHuMuBiao = 2, d.m_nYuanHuFangFa = 2, d.m_nJanbuTiaoJianLi = 2;
  d.m_fYuanXinX = 20 * ft, d.m_fYuanXinY = 70 * ft, d.m_fBanJing = 80 * ft, d.m_fTuTiaoKuan = 0.25f;
  CalcOutcome out;
  int code = -1;
  const std::string text = RunItem(d, &out, &code);
  EXPECT_EQ(code, 0);
  EXPECT_EQ(out.message, "注意：迭代500次仍未达到1/100的精度 !");
  EXPECT_NE(text.find("    注意：迭代500次仍未达到1/100的精度 !"), std::string::npos) << text;
  EXPECT_EQ(text.find("滑动安全系数"), std::string::npos) << text;
}

// Janbu's plain rule climbing from an ordinary factor just below the mark and
// cut off before it settles there gives the given circle no factor either: the
// run fails in the iteration's words, the book states none (before, the
// ordinary 9000 was stated as Janbu's).
TEST(Driver, PlainJanbuRuleCutOffAtTheMarkGivesTheCircleNoFactor) {
  CSlipcalData_DengHou d = Homogeneous(20, 10, 20, 1, 5);
  d.m_nMuBiao = 0, d.m_nHuaMian = 0, d.m_nYuanHuMuBiao = 2, d.m_nYuanHuFangFa = 2, d.m_nJanbuTiaoJianLi = 0;
  d.m_fYuanXinX = 5, d.m_fYuanXinY = 25, d.m_fBanJing = std::sqrt(650.0f);
  CTiaoFenFa_DengHou e(&d);
  e.m_nMethod = 0;
  d.m_fAnQuanXiShuChuShu = e.Get_K(5, 25, std::sqrt(650.0f)) / 9000.0f;
  FILE* fp = std::tmpfile();
  CalcOutcome out;
  const int code = RunObserved(&d, fp, nullptr, nullptr, &out, 1);
  const std::string text = StreamText(fp);
  EXPECT_EQ(code, 0);
  EXPECT_EQ(out.message, "注意：迭代1次仍未达到1/100的精度 !");
  EXPECT_EQ(text.find("滑动安全系数"), std::string::npos) << text;
  // With the usual bound it settles at the mark: no sliding, nothing to warn of.
  CalcOutcome full;
  EXPECT_EQ(RunObserved(&d, nullptr, nullptr, nullptr, &full), 0);
  EXPECT_EQ(full.message, "没有找到有效的滑动面");
}

// Janbu's plain rule reads its side shear off the thrust line's arm as the
// marching rules do, and may stop on side forces the whole mass could not
// carry: a circle of the layered search item gave 58.82 where Bishop's gives
// 4.34 and the ordinary method 2.86, its side forces beyond the mass's weight.
// The circle has no factor and the engineer is told, as for the marching
// rules; Bishop's on the same circle stands.
TEST(Driver, PlainJanbuRuleOnSideForcesBeyondTheMassGivesTheCircleNoFactor) {
  CSlipcalData_FuZa d = SearchedComplexItem(0.05f);
  d.m_nYuanHuMuBiao = 2, d.m_nYuanHuFangFa = 2, d.m_nJanbuTiaoJianLi = 0, d.m_bJanbuJianHua = 0;
  d.m_fYuanXinX = -5, d.m_fYuanXinY = 4, d.m_fBanJing = 20.318f;
  CalcOutcome out;
  int code = -1;
  const std::string text = RunItem(d, &out, &code);
  EXPECT_EQ(code, 0) << out.F;
  EXPECT_EQ(out.message, "注意：迭代500次仍未达到1/100的精度 !");
  EXPECT_EQ(text.find("滑动安全系数"), std::string::npos) << text;
  d.m_nYuanHuFangFa = 1;
  CalcOutcome bishop;
  RunItem(d, &bishop, &code);
  ASSERT_EQ(code, 1) << bishop.message;
  EXPECT_GT(bishop.F, 2.0f);
  EXPECT_LT(bishop.F, 6.0f);
}

// The circles about (-5, 4) end on their vertical right side in slivers a
// few centimetres wide, which take their shear at the rate of the slice
// before them. There the sliver's own moments put its right side's line of
// thrust metres above the ground, on a side pulling a few hundred kN: the
// forces are not the mass's, and the plain rule's 8 to 16 (Bishop's 4.3) is
// no factor. A search circle near the crest, whose sliver stands on a side a
// few centimetres high with a few kN on it, keeps its factor by Bishop's.
TEST(Driver, PlainJanbuRuleOnASliverWhoseThrustLineLeavesItsSideGivesNoFactor) {
  CSlipcalData_FuZa d = SearchedComplexItem(0.05f);
  d.m_nYuanHuMuBiao = 2, d.m_nYuanHuFangFa = 2, d.m_nJanbuTiaoJianLi = 0, d.m_bJanbuJianHua = 0;
  d.m_fYuanXinX = -5, d.m_fYuanXinY = 4;
  for (const float r : {20.2f, 20.25f, 20.3f, 20.35f, 20.4f, 20.45f}) {
    SCOPED_TRACE(r);
    d.m_fBanJing = r;
    CalcOutcome out;
    int code = -1;
    const std::string text = RunItem(d, &out, &code);
    EXPECT_EQ(code, 0) << out.F;
    EXPECT_EQ(out.message, "注意：迭代500次仍未达到1/100的精度 !");
    EXPECT_EQ(text.find("滑动安全系数"), std::string::npos);
  }
  d.m_fYuanXinX = 2.8f, d.m_fYuanXinY = 10.96f, d.m_fBanJing = 7.81201f;
  CalcOutcome janbu, bishop;
  int code = -1;
  RunItem(d, &janbu, &code);
  ASSERT_EQ(code, 1) << janbu.message;
  d.m_nYuanHuFangFa = 1;
  RunItem(d, &bishop, &code);
  ASSERT_EQ(code, 1) << bishop.message;
  EXPECT_NEAR(janbu.F, bishop.F, 0.03f * bishop.F);
}

// The book of a given circle: its head, the circle block in the system's words,
// and the sums that make the printed factor (the ordinary method is their ratio).
TEST(Book, GivenCircleBlockAndTheSumsOfItsFactor) {
  CSlipcalData_DengHou d = Homogeneous(20, 10, 20, 10, 20);
  d.m_strTitle = "边坡算例";
  d.m_strName = "Item1";
  d.m_nMuBiao = 0, d.m_nHuaMian = 0, d.m_nYuanHuMuBiao = 2, d.m_nYuanHuFangFa = 0;
  d.m_fYuanXinX = 5, d.m_fYuanXinY = 25, d.m_fBanJing = 26, d.m_fTuTiaoKuan = 0.5f;
  CalcOutcome out;
  int code = 0;
  const std::string text = RunItem(d, &out, &code);
  ASSERT_EQ(code, 1) << out.message;
  const std::string dash = "------------------------------------------------------------------------\n";
  EXPECT_EQ(text.rfind(dash + "计算项目： 边坡算例\n" + dash + "[计算简图]\n", 0), 0u) << text;
  EXPECT_NE(text.find("InsertDxf=Item1_WD_DH_JT.DXF"), std::string::npos);
  EXPECT_NE(text.find("[计算结果图]\n"), std::string::npos);
  EXPECT_NE(text.find("InsertDxf=Item1_WD_DH_AQXS.DXF"), std::string::npos);
  char block[256];
  std::snprintf(block, sizeof block,
                "      滑动圆心        = (5.000,25.000)(m)\n      滑动半径        = 26.000(m)\n"
                "      滑动安全系数    = %.3f\n\n  起始x   终止x     α ",
                out.F);
  EXPECT_NE(text.find(block), std::string::npos) << text;
  EXPECT_EQ(text.find("最不利滑动面"), std::string::npos);  // a given circle is not "the worst"
  float slide = 0, resist = 0;
  ASSERT_EQ(std::sscanf(text.c_str() + text.find("总的下滑力"), "总的下滑力      = %f", &slide), 1);
  ASSERT_EQ(std::sscanf(text.c_str() + text.find("总的抗滑力"), "总的抗滑力      = %f", &resist), 1);
  EXPECT_NEAR(resist / slide, out.F, 0.002f);
  EXPECT_NE(text.find("      筋带在滑弧法向产生的抗滑力\t= 0.000(kN)\n"), std::string::npos);
}

// A straight-line target the program does not know (a file's 3) calculates
// nothing: the calculation ends without a result section or a failure line,
// and the result drawing stays empty.
// So on complex layers, for the factor and for an anchor design alike.
TEST(Driver, UnknownPlaneTargetCalculatesNothing) {
  CSlipcalData_DengHou u = Homogeneous(20, 10, 20, 10, 20);
  CSlipcalData_FuZa z = HomogeneousComplex(20, 10, 20, 10, 20), design = z;
  design.m_nMuBiao = 2, design.m_nJinDaiShu = 1;
  design.m_JinDai[0].m_fGaoDu = 3, design.m_JinDai[0].m_fJianJu = 1, design.m_JinDai[0].m_fQingJiao = 15;
  const struct {
    const char* name;
    CSlipcalData* d;
  } rows[] = {{"uniform factor", &u}, {"complex factor", &z}, {"complex anchor design", &design}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    CSlipcalData& d = *row.d;
    d.m_nHuaMian = 1, d.m_nZhiXianMuBiao = 3;
    CalcOutcome out;
    int code = 0;
    CBase_SGT c;
    const std::string book = RunItem(d, &out, &code, nullptr, &c);
    EXPECT_EQ(code, 1) << out.message;
    EXPECT_EQ(book.find("破裂面:"), std::string::npos) << book;
    EXPECT_EQ(book.find("定位高度"), std::string::npos) << book;
    EXPECT_EQ(book.find("安全系数 ="), std::string::npos) << book;
    EXPECT_EQ(book.find("设计后安全系数"), std::string::npos) << book;
    EXPECT_EQ(book.find("计算失败"), std::string::npos) << book;
    EXPECT_EQ(c.GetEntityCount(), 0);
  }
}

// A circle target that is none of the six choices (a file's 6 or -1) names
// no circle: the run is refused naming the field, so that nothing is searched,
// drawn or written as the item's result, and its anchors stay as stored.
TEST(Driver, CircleTargetOutsideItsChoicesIsRefused) {
  CSlipcalData_DengHou u = Homogeneous(20, 10, 20, 10, 20);
  CSlipcalData_FuZa z = HomogeneousComplex(20, 10, 20, 10, 20), design = z;
  design.m_nMuBiao = 2, design.m_nJinDaiShu = 1;
  design.m_JinDai[0].m_fGaoDu = 3, design.m_JinDai[0].m_fJianJu = 1, design.m_JinDai[0].m_fQingJiao = 15;
  design.m_JinDai[0].m_fZongChang = 4;
  const struct {
    const char* name;
    CSlipcalData* d;
  } rows[] = {{"uniform factor", &u}, {"complex factor", &z}, {"complex anchor design", &design}};
  for (const auto& row : rows) {
    for (const int target : {6, -1}) {
      SCOPED_TRACE(std::string(row.name) + " target " + std::to_string(target));
      CSlipcalData& d = *row.d;
      d.m_nHuaMian = 0, d.m_nYuanHuMuBiao = target, d.m_fTuTiaoKuan = 1;
      d.m_fYuanXinBuChang = 4, d.m_fBanJingBuChang = 2;
      const float length = d.m_JinDai[0].m_fZongChang;
      CalcOutcome out;
      int code = 1;
      CBase_SGT c;
      const std::string book = RunItem(d, &out, &code, nullptr, &c);
      EXPECT_EQ(code, 0);
      EXPECT_NE(out.message.find("圆弧稳定计算目标"), std::string::npos) << out.message;
      EXPECT_FALSE(IsResult(out.F));
      EXPECT_EQ(book.find("最不利滑动面"), std::string::npos) << book;
      EXPECT_EQ(book.find("安全系数"), std::string::npos) << book;
      EXPECT_EQ(c.GetEntityCount(), 0);
      EXPECT_EQ(d.m_JinDai[0].m_fZongChang, length);
      EXPECT_EQ(d.m_nYuanHuMuBiao, target);
    }
  }
}

// The pages set some options from the code and the period and then hold them:
// an item whose file holds another value is refused at every run, in the
// pages' words, before anything is calculated, its last book and drawing as
// they were; the same options where the pages offer them run. Drowned at 16 m
// by total stress in the dam rules' steady period, the slope stood at 54.35
// where its buoyant twin stands at 2.03. A file holds no edition: the older
// editions are set on the item as read.
TEST(Driver, AnOptionThePagesCannotHoldIsRefusedAtEveryRun) {
  struct Case {
    const char* name;
    int code, older, period, total, seepageForce, field, method, resist;
    const char* refusal;  // none: the run calculates
    int dry = 0;          // the file holds the water off
  };
  const Case cases[] = {
      {"dam rules steady by total stress", 2, 0, 0, 1, 0, 0, 1, 0,
       "“水作用考虑方法”在碾压式土石坝设计规范的稳定渗流期中只能为“有效应力法”，不能计算 !"},
      {"SL274 steady by total stress", 3, 0, 0, 1, 0, 0, 1, 0,
       "“水作用考虑方法”在碾压式土石坝设计规范(SL274-2001)的稳定渗流期中只能为“有效应力法”，不能计算 !"},
      {"2013 dike rules steady by total stress", 1, 0, 0, 1, 0, 0, 0, 0,
       "“水作用考虑方法”在堤防工程设计规范(GB 50286-2013)的稳定渗流期中只能为“有效应力法”，不能计算 !"},
      {"1998 dike rules steady by total stress", 1, 1, 0, 1, 0, 0, 1, 0,
       "“水作用考虑方法”在堤防工程设计规范(GB 50286-98)的稳定渗流期中只能为“有效应力法”，不能计算 !"},
      {"1998 dike rules building by effective stress", 1, 1, 1, 0, 0, 0, 1, 0,
       "“水作用考虑方法”在堤防工程设计规范(GB 50286-98)的施工期中只能为“总应力法”，不能计算 !"},
      {"1998 dike rules drawdown by effective stress", 1, 1, 2, 0, 0, 0, 0, 0,
       "“水作用考虑方法”在堤防工程设计规范(GB 50286-98)的水位降落期中只能为“总应力法”，不能计算 !"},
      {"2013 building slopes by total stress", 5, 0, 0, 1, 0, 0, 1, 0,
       "“水作用考虑方法”在建筑边坡工程技术规范(50330--2013)中只能为“有效应力法”，不能计算 !"},
      {"dump rules by total stress", 8, 0, 0, 1, 0, 0, 2, 0,
       "“水作用考虑方法”在有色金属矿山排土场设计规范 GB 50421-2007中只能为“有效应力法”，不能计算 !"},
      {"SL274 with a seepage force", 3, 0, 0, 0, 1, 0, 1, 0,
       "“是否考虑渗透压力”在碾压式土石坝设计规范(SL274-2001)的稳定渗流期中只能为“否”，不能计算 !"},
      {"sea wall rules with a seepage force", 4, 0, 0, 0, 1, 0, 1, 0,
       "“是否考虑渗透压力”在浙江省海塘工程技术规定中只能为“否”，不能计算 !"},
      {"2013 building slopes with a seepage force", 5, 0, 0, 0, 1, 0, 1, 0,
       "“是否考虑渗透压力”在建筑边坡工程技术规范(50330--2013)中只能为“否”，不能计算 !"},
      {"2013 building slopes on a pore field", 5, 0, 0, 0, 0, 1, 1, 0,
       "“土条底总水压力”在建筑边坡工程技术规范(50330--2013)中只能为“采用近似方法计算”，不能计算 !"},
      {"2002 building slopes on a pore field", 5, 1, 0, 0, 0, 1, 1, 0,
       "“土条底孔隙水压力”在建筑边坡工程技术规范(50330--2002)中只能为“采用近似方法计算”，不能计算 !"},
      {"SL274 ordinary, resisting", 3, 0, 0, 0, 0, 0, 0, 1,
       "“土条切向分力与滑动方向反向时”在碾压式土石坝设计规范(SL274-2001)的稳定渗流期中只能为“当下滑力看待”，不能计算 !"},
      {"2002 building slopes ordinary, resisting", 5, 1, 0, 0, 1, 0, 0, 1,
       "“土条切向分力与滑动方向反向时”在建筑边坡工程技术规范(50330--2002)中只能为“当下滑力看待”，不能计算 !"},
      // Water off where the page holds it on: the defaults' line and level
      // count as soon as it is on.
      {"2013 dike rules steady, dry", 1, 0, 0, 0, 0, 0, 1, 0,
       "“是否考虑水的作用”在堤防工程设计规范(GB 50286-2013)的稳定渗流期中只能为“是”，不能计算 !", 1},
      {"1998 dike rules drawdown, dry", 1, 1, 2, 1, 0, 0, 1, 0,
       "“是否考虑水的作用”在堤防工程设计规范(GB 50286-98)的水位降落期中只能为“是”，不能计算 !", 1},
      {"dam rules building, dry", 2, 0, 1, 1, 0, 0, 1, 0,
       "“是否考虑水的作用”在碾压式土石坝设计规范的施工期中只能为“是”，不能计算 !", 1},
      {"SL274 drawdown, dry, by total stress", 3, 0, 2, 1, 0, 0, 1, 0,
       "“是否考虑水的作用”在碾压式土石坝设计规范(SL274-2001)的水位降落期中只能为“是”，不能计算 !", 1},
      {"hydropower slopes steady, dry", 6, 0, 0, 0, 0, 0, 1, 0,
       "“是否考虑水的作用”在水电水利工程边坡设计规范 DL/T 5353--2006的稳定渗流期中只能为“是”，不能计算 !", 1},
      {"water works slopes steady, dry", 7, 0, 0, 0, 0, 0, 1, 0,
       "“是否考虑水的作用”在水利水电工程边坡设计规范 SL 386--2007的稳定渗流期中只能为“是”，不能计算 !", 1},
      // What the pages offer, or a load derives again.
      {"general rules, dry", 0, 0, 0, 0, 0, 0, 1, 0, nullptr, 1},
      {"sea wall rules, dry", 4, 0, 0, 0, 0, 0, 1, 0, nullptr, 1},
      {"2013 building slopes, dry", 5, 0, 0, 0, 0, 0, 1, 0, nullptr, 1},
      {"dump rules, dry", 8, 0, 0, 0, 0, 0, 1, 0, nullptr, 1},
      {"dam rules drawdown by total stress", 2, 0, 2, 1, 0, 0, 1, 0, nullptr},
      {"dam rules building by effective stress", 2, 0, 1, 0, 0, 0, 1, 0, nullptr},
      {"general rules by total stress", 0, 0, 0, 1, 1, 0, 1, 0, nullptr},
      {"general rules ordinary, resisting", 0, 0, 0, 0, 0, 0, 0, 1, nullptr},
      {"sea wall rules, the stress method as left", 4, 0, 0, 1, 0, 0, 1, 0, nullptr},
      {"2002 building slopes, the seepage force as the method has it", 5, 1, 0, 0, 1, 0, 1, 0, nullptr},
  };
  suite_test::TempDir dir("slipcal_option_pages_hold");
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    CSlipcalData_DengHou d = slipcal_calc_test::DrownedAsThePagesLeaveIt(k.code, k.period, k.method, k.older);
    MessageBoxHandler old = SetMessageBoxHandler([](const CString&, const CString&, UINT) { return IDYES; });
    const std::string bookPath = dir.File(std::string(k.name) + ".RTF");
    FILE* fp = std::fopen(bookPath.c_str(), "w");
    ASSERT_TRUE(fp);
    CalcOutcome good;
    ASSERT_EQ(RunObserved(&d, fp, nullptr, nullptr, &good), 1) << good.message;
    std::fclose(fp);
    const std::string book = suite_test::ReadFile(bookPath);
    // The file, its options then as the case has them, read again.
    d.m_bZongYingLi = k.total, d.m_bBuKaoLvShenTouLi = !k.seepageForce, d.m_bShenTouKongXiShuiYa = k.field;
    d.m_bTuTiaoFanXiang = k.resist, d.m_bKaoLvShui = !k.dry;
    std::string path = dir.File(std::string(k.name) + ".wd1");
    ASSERT_EQ(d.SaveData(path.data()), 1);
    CSlipcalData_DengHou opened;
    ASSERT_NE(opened.LoadData(path.data()), 0);
    if (k.older) opened.m_nGuiFanBan[1] = opened.m_nGuiFanBan[5] = 0;
    opened.CheckOptions();
    for (int run = 0; run < 2; ++run) {
      SCOPED_TRACE(run);
      fp = std::fopen(bookPath.c_str(), "a");
      ASSERT_TRUE(fp);
      CBase_SGT canvas;
      CalcOutcome out;
      ClearMessageLog();
      const int code = RunObserved(&opened, fp, nullptr, nullptr, &out, 0, &canvas);
      std::fclose(fp);
      if (!k.refusal) {
        EXPECT_EQ(code, 1) << out.message;
        EXPECT_TRUE(IsResult(out.F)) << out.F;
        break;
      }
      EXPECT_EQ(code, 0) << out.F;
      EXPECT_EQ(out.message, k.refusal);
      bool told = false;
      for (const JsMessage& m : MessageLog()) told |= m.text == CString(k.refusal);
      EXPECT_TRUE(told);
      EXPECT_FALSE(IsResult(out.F)) << out.F;
      EXPECT_TRUE(suite_test::ReadFile(bookPath) == book);
      EXPECT_EQ(canvas.GetEntityCount(), 0);
      // The item keeps what its file holds.
      EXPECT_EQ(opened.m_bZongYingLi, k.total);
      EXPECT_EQ(opened.m_bBuKaoLvShenTouLi, !k.seepageForce);
      EXPECT_EQ(opened.m_bTuTiaoFanXiang, k.resist);
      EXPECT_EQ(opened.m_bKaoLvShui, !k.dry);
    }
    SetMessageBoxHandler(old);
  }
}

// A given plane just under the crest cuts off a sliver that its cohesion holds
// at a factor in the thousands: that is still the plane's factor, written and drawn.
TEST(Driver, PlaneFactorInTheThousandsIsAResult) {
  CSlipcalData_DengHou d = Homogeneous(20, 10, 20, 10, 20);
  d.m_nMuBiao = 0, d.m_nHuaMian = 1, d.m_nZhiXianMuBiao = 2, d.m_fPoLieDianGao = 9.99f, d.m_fPoLieJiao = 5;
  CTiaoFenFa_DengHou e(&d);
  const float K = GivenPlaneK(*e.m_pData, 9.99f, 5);
  ASSERT_GT(K, 1000.0f);
  ASSERT_LT(K, 10000.0f);
  CalcOutcome out;
  int code = 0;
  CBase_SGT with, sketch;
  const std::string book = RunItem(d, &out, &code, nullptr, &with);
  EXPECT_EQ(code, 1) << out.message;
  char line[64];
  std::snprintf(line, sizeof line, "安全系数 = %.3f", K);
  EXPECT_NE(book.find(line), std::string::npos) << book;
  Draw_JianTu(&d, &sketch, 0, 0);
  EXPECT_GT(with.GetEntityCount(), sketch.GetEntityCount());
}

// Through the crest no plane slides: a search there answers 10001 on the
// toe's level (height 0, angle 0), a given plane there its own 10001, and the
// book writes either as the plane's factor; nothing says the run failed.
TEST(Driver, PlaneThatSlidesNowhereIsWrittenAsTenThousandAndOne) {
  const struct {
    int target;
    const char *height, *angle;
  } rows[] = {// through the crest: the given height, the last of the angles' equal factors
              {1, "定位高度: 10.000(m)", "破裂面仰角: 29.000(度)"},
              {2, "定位高度: 10.000(m)", "破裂面仰角: 20.000(度)"}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.target);
    CSlipcalData_DengHou d = Homogeneous(20, 10, 20, 10, 20);
    d.m_nMuBiao = 0, d.m_nHuaMian = 1, d.m_nZhiXianMuBiao = row.target, d.m_fPoLieDianGao = 10, d.m_fPoLieJiao = 20;
    d.m_fJiaoMin = 10, d.m_fJiaoMax = 30, d.m_fJiaoBuChang = 1;
    ClearMessageLog();
    CalcOutcome out;
    int code = 0;
    const std::string book = RunItem(d, &out, &code);
    EXPECT_EQ(code, 1) << out.message;
    EXPECT_FLOAT_EQ(out.F, 10001.0f);
    EXPECT_NE(book.find(row.height), std::string::npos) << book;
    EXPECT_NE(book.find(row.angle), std::string::npos) << book;
    EXPECT_NE(book.find("安全系数 = 10001.000\n"), std::string::npos) << book;
    EXPECT_EQ(book.find("没有找到有效的滑动面"), std::string::npos) << book;
    EXPECT_EQ(book.find("注意"), std::string::npos) << book;
    int succeeded = 0;
    for (const JsMessage& m : MessageLog()) succeeded += m.level == 201 && m.text == "计算成功 !";
    EXPECT_EQ(succeeded, 1);
  }
}

// A height search on soil no plane can move (every factor above 10000)
// answers 10001 at height 0 and angle 0, and its curve shows every height at
// that factor.
TEST(Driver, PlaneSearchWhereNothingSlidesAnswersTheToeAtZeroDegrees) {
  CSlipcalData_DengHou d = Homogeneous(20, 10, 20, 1e7f, 20);
  d.m_nMuBiao = 0, d.m_nHuaMian = 1, d.m_nZhiXianMuBiao = 0;
  d.m_fYBuChang = 2.5f, d.m_fJiaoMin = 10, d.m_fJiaoMax = 30, d.m_fJiaoBuChang = 1;
  CalcOutcome out;
  int code = 0;
  CBase_SGT drawn;
  const std::string book = RunItem(d, &out, &code, nullptr, &drawn);
  ASSERT_EQ(code, 1) << out.message;
  EXPECT_FLOAT_EQ(out.F, 10001.0f);
  EXPECT_NE(book.find("定位高度: 0.000(m)\n破裂面仰角: 0.000(度)\n安全系数 = 10001.000\n"), std::string::npos)
      << book;
  ASSERT_EQ(out.curveK.size(), 5u);
  for (float k : out.curveK) EXPECT_FLOAT_EQ(k, 10001.0f);
  bool titled = false;
  for (const DxfEntity* x = drawn.m_pHead; x; x = x->m_pNext)
    titled = titled || (x->m_nType == DXF_TEXT && static_cast<const DxfText*>(x)->m_strText == CString("高度(m)"));
  EXPECT_TRUE(titled);
}

// Under a channel 3 m deep (bottom 2 m wide, then a face of 13 m over 26 m)
// the search's least plane starts at the face's foot (2.5, -3). The run
// writes that plane, and every later look at it (the book's strip sums, the
// factor the complex layers keep, the factor after an anchor design) starts
// it there too: the sums give the plane's factor. Every kind weighs the wedge
// of 1528 kN on 39.93 m at 19 degrees and give (1528 cos 19 tan 20 + 10 x 39.93)
// / (1528 sin 19) = 1.860.
TEST(Driver, PlaneSearchUnderAChannelWritesThePlaneItFound) {
  const float channel[][2] = {{0.5f, -3}, {2, 0}, {26, 13}, {100, 0}};
  auto cut = [&](CSlipcalData& d) {
    d.m_nPoXianShu = 4;
    for (int i = 0; i < 4; ++i) {
      d.m_PoXian[i] = d.m_PoXian[1];
      d.m_PoXian[i].m_fDx = channel[i][0], d.m_PoXian[i].m_fDy = channel[i][1];
    }
  };
  auto sum = [](const std::string& book, const char* name) {
    const size_t at = book.find(name);
    return at == std::string::npos ? -1.0f : std::stof(book.substr(book.find('=', at) + 1));
  };
  CSlipcalData_DengHou level = Homogeneous(26, 13, 20, 10, 20);
  cut(level);
  CSlipcalData_QingXie inclined = HomogeneousInclined(26, 13, 20, 10, 20);
  cut(inclined);
  CSlipcalData_FuZa complex = HomogeneousComplex(26, 13, 20, 10, 20);
  cut(complex);
  // The one soil's region follows the channel: the toe, the channel's three
  // corners, the crest's end, then round by the nodes.
  const int region[] = {0, -1, -2, -3, -4, 1, 2, 3, 4};
  complex.m_JieDian[0].m_fX = 128.5f, complex.m_JieDian[0].m_fY = 10, complex.m_JieDian[1].m_fX = 128.5f;
  complex.m_TuCeng[0].m_nDingDianShu = 9;
  for (int i = 0; i < 9; ++i) complex.m_TuCeng[0].m_nDingDian[i] = region[i];
  CSlipcalData_FuZa design = complex;
  design.m_nMuBiao = 2, design.m_fKo = 0.5f;  // reached without lengthening anything
  design.m_nJinDaiShu = 1, design.m_nJinDaiLeiXing = 1;
  design.m_JinDai[0].m_fGaoDu = 3, design.m_JinDai[0].m_fZongChang = 12, design.m_JinDai[0].m_fQingJiao = 15;
  // The design of that plane given by its height and angle starts it there as well.
  CSlipcalData_FuZa given = design;
  given.m_fPoLieDianGao = -3, given.m_fPoLieJiao = 19;
  const struct {
    const char* kind;
    CSlipcalData* d;
    int target;
  } rows[] = {{"level layers", &level, 0},
              {"inclined layers", &inclined, 0},
              {"complex layers", &complex, 0},
              {"anchor design", &design, 0},
              {"anchor design of the given plane", &given, 2}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.kind);
    CSlipcalData& d = *row.d;
    d.m_nHuaMian = 1, d.m_nZhiXianMuBiao = row.target;
    d.m_fYBuChang = 0.5f, d.m_fJiaoMin = 5, d.m_fJiaoMax = 60, d.m_fJiaoBuChang = 1;
    d.m_bPrepared = 0;
    d.Prepare();
    CalcOutcome out;
    int code = 0;
    const std::string book = RunItem(d, &out, &code);
    ASSERT_EQ(code, 1) << out.message;
    EXPECT_FLOAT_EQ(out.planeHeight, -3.0f);
    EXPECT_NE(book.find("定位高度: -3.000(m)"), std::string::npos) << book;
    char named[64];
    std::snprintf(named, sizeof named, "破裂面仰角: %.3f(度)", out.planeAngle);
    EXPECT_NE(book.find(named), std::string::npos) << book;
    // The level and inclined layers weigh the same wedge: no air over the foot.
    EXPECT_FLOAT_EQ(out.planeAngle, 19.0f);
    EXPECT_NEAR(out.F, 1.860f, 5e-4f);
    const float T = sum(book, "总的下滑力"), R = sum(book, "总的抗滑力");
    ASSERT_GT(T, 0.0f) << book;
    EXPECT_NEAR(R / T, out.F, 1e-3f) << book;
    if (&d != &level && &d != &inclined) {
      EXPECT_FLOAT_EQ(d.m_fSheJiHouK, out.F);
    }
    if (&d == &design || &d == &given) {
      EXPECT_FLOAT_EQ(out.F, out.kBefore);
    }
  }
}

// A redesign of a plane found under that channel lengthens the bars against
// the plane from the face's foot (2.5, -3), as the search and the book take
// it, not against one from the toe's x under the channel: the designer handed
// that plane by hand designs the same lengths.
TEST(Driver, PlaneRedesignUnderAChannelLengthensAgainstThePlaneFound) {
  const float channel[][2] = {{0.5f, -3}, {2, 0}, {26, 13}, {100, 0}};
  CSlipcalData_FuZa d = HomogeneousComplex(26, 13, 20, 10, 20);
  d.m_nPoXianShu = 4;
  for (int i = 0; i < 4; ++i) {
    d.m_PoXian[i] = d.m_PoXian[1];
    d.m_PoXian[i].m_fDx = channel[i][0], d.m_PoXian[i].m_fDy = channel[i][1];
  }
  const int region[] = {0, -1, -2, -3, -4, 1, 2, 3, 4};
  d.m_JieDian[0].m_fX = 128.5f, d.m_JieDian[0].m_fY = 10, d.m_JieDian[1].m_fX = 128.5f;
  d.m_TuCeng[0].m_nDingDianShu = 9;
  for (int i = 0; i < 9; ++i) d.m_TuCeng[0].m_nDingDian[i] = region[i];
  d.m_nMuBiao = 2, d.m_fKo = 2.5f;  // above the foot plane's 1.860
  d.m_nJinDaiShu = 1, d.m_nJinDaiLeiXing = 1;
  d.m_JinDai[0].m_fGaoDu = 3, d.m_JinDai[0].m_fZongChang = 12, d.m_JinDai[0].m_fQingJiao = 15;
  d.m_nHuaMian = 1, d.m_nZhiXianMuBiao = 0;
  d.m_fYBuChang = 0.5f, d.m_fJiaoMin = 5, d.m_fJiaoMax = 60, d.m_fJiaoBuChang = 1;
  d.m_bPrepared = 0;
  d.Prepare();
  CSlipcalData_FuZa byHand = d;
  CXiaHuaLi_FuZa e(&d);
  e.BeginAnchorDesign();
  e.MaoGanSheJiZhiXian(1.860f, -3, 19);
  const float designed = G_MaoGanSheJi.m_Result[0].m_fZongChang;
  CXiaHuaLi_FuZa twin(&byHand);
  twin.BeginAnchorDesign();
  float bx = 0, by = 0;
  twin.IntersectSlipLine(2.5f, -3, 19, &bx, &by);
  G_MaoGanSheJi.SetPlanePoints(2.5f, -3, bx, by);
  G_MaoGanSheJi.m_bStartFromData = 1;
  twin.m_pMaoGanSheJi->Design(1.860f);
  EXPECT_GT(designed, 0.0f);
  EXPECT_FLOAT_EQ(designed, G_MaoGanSheJi.m_Result[0].m_fZongChang);
}

// A given plane's result drawing, over its sketch: under each strip the plane
// and the strip's two sides (the ground above them is the sketch's), the bar
// whole, and its part from the plane to its far end, which holds the wedge.
TEST(ResultDrawing, PlaneShowsItsStripsAndTheHoldingPartOfItsBar) {
  CSlipcalData_DengHou d = Homogeneous(20, 10, 20, 10, 20);
  d.m_nMuBiao = 0, d.m_nHuaMian = 1, d.m_nZhiXianMuBiao = 2, d.m_fPoLieDianGao = 0, d.m_fPoLieJiao = 18;
  d.m_nJinDaiShu = 1, d.m_nJinDaiLeiXing = 1;
  d.m_JinDai[0].m_fGaoDu = 3, d.m_JinDai[0].m_fZongChang = 12, d.m_JinDai[0].m_fQingJiao = 15;
  CalcOutcome out;
  int code = 0;
  CBase_SGT result, sketch;
  RunItem(d, &out, &code, nullptr, &result);
  ASSERT_EQ(code, 1) << out.message;
  Draw_JianTu(&d, &sketch, 0, 0);
  auto lines = [](const CBase_SGT& c, int colour) {
    std::vector<const DxfLine*> v;
    for (const DxfEntity* x = c.m_pHead; x; x = x->m_pNext)
      if (x->m_nType == DXF_LINE && x->m_nColor == colour) v.push_back(static_cast<const DxfLine*>(x));
    return v;
  };
  CHuaMian plane;
  PlaneLine(d, 0, 18, &plane);
  CTiaoFenFa_DengHou e(&d);
  const size_t strips = PlaneStrips(e, plane).size();
  ASSERT_GE(strips, 2u);
  const std::vector<const DxfLine*> red = lines(result, 2);
  ASSERT_EQ(red.size(), lines(sketch, 2).size() + 3 * strips + 1);
  const float ex = 6 + 12 * std::cos(15 / 57.29578f), ey = 3 - 12 * std::sin(15 / 57.29578f);
  const DxfLine& held = *red.back();
  EXPECT_NEAR(held.m_fY1 / 1000, held.m_fX1 / 1000 * std::tan(18 / 57.29578f), 0.01f);  // on the plane
  EXPECT_NEAR(held.m_fX2 / 1000, ex, 0.01f);
  EXPECT_NEAR(held.m_fY2 / 1000, ey, 0.01f);
  const std::vector<const DxfLine*> whole = lines(result, 7);
  EXPECT_EQ(whole.size(), lines(sketch, 7).size() + 1);
}

// A height search on the window's canvas writes one line per height tried,
// with the best angle and factor there (the toe's plane at 18 degrees, 2.092
// by the wedge formula); through a given point the search tries one height and
// writes none; a run without a canvas traces nothing.
TEST(Driver, PlaneHeightSearchTracesEveryHeight) {
  for (int target : {0, 1}) {
    SCOPED_TRACE(target);
    CSlipcalData_DengHou d = Homogeneous(20, 10, 20, 10, 20);
    d.m_nMuBiao = 0, d.m_nHuaMian = 1, d.m_nZhiXianMuBiao = target, d.m_fPoLieDianGao = 0;
    d.m_fYBuChang = 2.5f, d.m_fJiaoMin = 10, d.m_fJiaoMax = 30, d.m_fJiaoBuChang = 1;
    ClearMessageLog();
    CalcOutcome out;
    CBase_SGT canvas;
    ASSERT_EQ(RunObserved(&d, nullptr, nullptr, nullptr, &out, 0, &canvas), 1) << out.message;
    std::vector<std::string> lines;
    for (const JsMessage& m : MessageLog())
      if (m.level == 0 && std::string(m.text.GetString()).rfind("高", 0) == 0) lines.push_back(m.text.GetString());
    if (target == 1) {
      EXPECT_TRUE(lines.empty());
      continue;
    }
    ASSERT_EQ(lines.size(), 5u);  // 0, 2.5, 5, 7.5 and the crest
    EXPECT_EQ(lines[0], "高0.000---角18.000 K=2.092");
    EXPECT_EQ(lines[4].rfind("高10.000---角", 0), 0u) << lines[4];

    ClearMessageLog();
    CalcOutcome blind;
    ASSERT_EQ(RunObserved(&d, nullptr, nullptr, nullptr, &blind), 1) << blind.message;
    EXPECT_EQ(blind.F, out.F);
    for (const JsMessage& m : MessageLog())
      EXPECT_NE(std::string(m.text.GetString()).rfind("高", 0), 0u) << m.text.GetString();
  }
}

namespace {

// A search for the plane: target 0 by its height, 2.5 m apart from the toe;
// 1 by its angle through the point 2 m up, a degree apart from 10 towards 30.
void SearchPlanes(CSlipcalData& d, int target) {
  d.m_nMuBiao = 0, d.m_nHuaMian = 1, d.m_nZhiXianMuBiao = target, d.m_fPoLieDianGao = 2;
  d.m_fYBuChang = 2.5f, d.m_fJiaoMin = 10, d.m_fJiaoMax = 30, d.m_fJiaoBuChang = 1;
}

}  // namespace

// The factor curve of a plane search is the straight-line engine's own: every
// height it evaluated (the crest's 10001 too) or every angle through the given
// point, each with its factor. A straight-line search reads no stop: one
// raised before it runs changes nothing of its result.
TEST(Driver, PlaneSearchCurveShowsEveryPlaneTheEngineEvaluated) {
  for (int target : {0, 1}) {
    SCOPED_TRACE(target);
    CSlipcalData_DengHou d = Homogeneous(20, 10, 20, 10, 20);
    SearchPlanes(d, target);
    CalcOutcome out;
    ASSERT_EQ(RunObserved(&d, nullptr, nullptr, nullptr, &out), 1) << out.message;
    CXiaHuaLi_DengHou engine(&d);
    float h = 0, angle = 0;
    std::vector<float> xs, ks;
    if (target == 0) {
      const float K = engine.SearchGaoDu(&h, &angle);
      EXPECT_FLOAT_EQ(out.F, K);
      xs.assign(engine.m_fGaoDu, engine.m_fGaoDu + engine.m_nGaoDuNum + 1);
      ks.assign(engine.m_fGaoDuK, engine.m_fGaoDuK + engine.m_nGaoDuNum + 1);
      ASSERT_EQ(xs.size(), 5u);  // 0, 2.5, 5, 7.5 and the crest
      EXPECT_FLOAT_EQ(ks.back(), 10001.0f);
    } else {
      const float K = engine.SearchJiaoDu(2, &angle);
      EXPECT_FLOAT_EQ(out.F, K);
      xs.assign(engine.m_fJiaoDu, engine.m_fJiaoDu + engine.m_nJiaoDuNum);
      ks.assign(engine.m_fJiaoDuK, engine.m_fJiaoDuK + engine.m_nJiaoDuNum);
      ASSERT_EQ(xs.size(), 20u);
      h = 2;
    }
    EXPECT_EQ(out.curveR, xs);
    EXPECT_EQ(out.curveK, ks);
    EXPECT_FLOAT_EQ(out.planeHeight, h);
    EXPECT_FLOAT_EQ(out.planeAngle, angle);
    std::atomic<bool> stop{true};
    CalcOutcome stopped;
    int code = 0;
    RunItem(d, &stopped, &code, &stop);
    EXPECT_EQ(code, 1);
    EXPECT_EQ(stopped.status, SearchStatus::Found);
    EXPECT_EQ(stopped.F, out.F);
    EXPECT_EQ(stopped.curveK, out.curveK);
  }
}

// Complex layers draw a plane search's factor curve apart and insert it under
// the result drawing, the two widths sharing their middle.
TEST(ResultDrawing, ComplexLayersInsertThePlaneCurveUnderTheDrawing) {
  for (int target : {0, 1}) {
    SCOPED_TRACE(target);
    CSlipcalData_FuZa d = HomogeneousComplex(20, 10, 20, 10, 20);
    SearchPlanes(d, target);
    CalcOutcome out;
    CBase_SGT full;
    ASSERT_EQ(RunObserved(&d, nullptr, nullptr, nullptr, &out, 0, &full), 1) << out.message;
    ASSERT_GE(out.curveR.size(), 2u);
    CBase_SGT apart;
    DrawFactorCurve(&apart, out.curveR, out.curveK, target == 0 ? "高度(m)" : "角度(度)");
    const int n = apart.GetEntityCount();
    ASSERT_GT(full.GetEntityCount(), n);
    // The curve's entities come last, after the drawing they are set under.
    CBase_SGT drawing, added;
    int k = 0;
    for (const DxfEntity* x = full.m_pHead; x; x = x->m_pNext, ++k)
      (k < full.GetEntityCount() - n ? drawing : added).AppendEntity(x->Clone());
    const CFRect above = drawing.GetFRect(), own = apart.GetFRect(), curve = added.GetFRect();
    const float sx = above.left - 0.5f * (own.Width() - above.Width()), sy = above.top;
    EXPECT_NEAR(curve.left, own.left + sx, 1.0f);
    EXPECT_NEAR(curve.right, own.right + sx, 1.0f);
    EXPECT_NEAR(curve.top, own.top + sy, 1.0f);
    EXPECT_NEAR(curve.bottom, own.bottom + sy, 1.0f);
    EXPECT_LT(curve.bottom, above.top);  // under the drawing
  }
}

// The book of a plane holds its strip table, headed by the code's rules, one row
// per strip whose sliding and resisting columns add up to the sums below it,
// and the table of the strips with a row for each.
TEST(Book, PlaneWritesItsStripsAndReinforcementTables) {
  struct Case {
    int code;
    const char* header;
  } cases[] = {{0, "  起始x   终止x    Ci    Φi    条重      浮力 水平地震力   渗透力  附加力X 附加力Y 下滑力  抗滑力 竖向地震力\n"},
               {3, "  起始x   终止x    Ci    Φi    条重   孔隙水 水平地震力    高度Z  附加力X 附加力Y 下滑力  抗滑力 竖向地震力\n"}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.code);
    CSlipcalData_DengHou d = Homogeneous(20, 10, 20, 10, 20);
    d.m_nMuBiao = 0, d.m_nHuaMian = 1, d.m_nZhiXianMuBiao = 2, d.m_fPoLieDianGao = 0, d.m_fPoLieJiao = 18;
    d.m_fTuTiaoKuan = 2, d.m_nGuiFan = k.code, d.m_nGongQi = 1;
    WaterFarBelow(d);
    d.m_nJinDaiShu = 2, d.m_nJinDaiLeiXing = 1;
    for (int i = 0; i < 2; ++i) {
      CWDMaoGan& a = d.m_JinDai[i];
      a.m_fGaoDu = 3 + 4 * i, a.m_fJianJu = 1, a.m_fZongChang = i ? 3 : 12, a.m_fQingJiao = 15;
      a.m_fKangLaLi = 50, a.m_fMaoGuChang = 6, a.m_fMaoGuZhiJing = 0.4f, a.m_fNianJieQiangDu = 40;
      a.m_fLiTiaoZheng = 1, a.m_fFaXiangXiShu = 0.5f;
    }
    MessageBoxHandler old = SetMessageBoxHandler([](const CString&, const CString&, UINT) { return IDYES; });
    CalcOutcome out;
    int code = 0;
    const std::string text = RunItem(d, &out, &code);
    SetMessageBoxHandler(old);
    ASSERT_EQ(code, 1) << out.message;
    const size_t head = text.find(k.header);
    ASSERT_NE(head, std::string::npos) << text;
    std::istringstream rows(text.substr(head));
    std::string line;
    std::getline(rows, line), std::getline(rows, line), std::getline(rows, line);
    double T = 0, R = 0;
    int strips = 0;
    float x1 = 0, x2 = 0, v[11];
    while (std::getline(rows, line) &&
           std::sscanf(line.c_str(), "%f %f %f %f %f %f %f %f %f %f %f %f %f", &x1, &x2, &v[0], &v[1], &v[2], &v[3],
                       &v[4], &v[5], &v[6], &v[7], &v[8], &v[9], &v[10]) == 13) {
      ++strips;
      T += v[8], R += v[9];
    }
    EXPECT_EQ(strips, 2);  // the wedge is cut at the crest only, whatever the slice width
    float slide = 0, resist = 0;
    ASSERT_EQ(std::sscanf(text.c_str() + text.find("土体部分下滑力"), "土体部分下滑力  = %f", &slide), 1);
    ASSERT_EQ(std::sscanf(text.c_str() + text.find("土体部分抗滑力"), "土体部分抗滑力  = %f", &resist), 1);
    EXPECT_NEAR(T, slide, 0.01 * strips + 0.001 * slide);
    EXPECT_NEAR(R, resist, 0.01 * strips + 0.001 * resist);
    const size_t bars = text.find(" 筋带号    锚固抗拔   材料抗拉   计算采用  有效锚固   滑面角    切向抗    法向抗\n");
    ASSERT_NE(bars, std::string::npos);
    // The long bar crosses the plane and holds beyond it; the short one near the crest does not reach it.
    int n = 0;
    float pull, tensile, len, angle, t1, t2;
    char used[32];
    ASSERT_EQ(std::sscanf(text.c_str() + text.find("\n   1 ", bars) + 1, "%d %f %f %31s %f %f %f %f", &n, &pull,
                          &tensile, used, &len, &angle, &t1, &t2),
              8);
    EXPECT_GT(len, 0.5f);
    EXPECT_NEAR(angle, 33.0f, 0.1f);  // 18 degrees of plane and 15 of the bar's dip
    EXPECT_GT(t1, 0.0f);
    ASSERT_EQ(std::sscanf(text.c_str() + text.find("\n   2 ", bars) + 1, "%d %f %f %31s %f %f %f %f", &n, &pull,
                          &tensile, used, &len, &angle, &t1, &t2),
              8);
    EXPECT_EQ(t1, 0.0f);
    EXPECT_EQ(len, 0.0f);
  }
}

// A given circle crossed by strips: its slice rows are followed by the strips'
// table, one row per strip, whose parts along and across the arc sum to the
// book's reinforcement lines; a strip short of the arc has a row of zeros. An
// anchor design writes no such table.
TEST(Book, CircleWritesItsStripsTable) {
  for (int design : {0, 2}) {
    SCOPED_TRACE(design);
    CSlipcalData_FuZa d;
    d.m_nMuBiao = design, d.m_nHuaMian = 0, d.m_nYuanHuMuBiao = 2, d.m_nYuanHuFangFa = 0, d.m_nGuiFan = 0;
    d.m_fYuanXinX = 5, d.m_fYuanXinY = 25, d.m_fBanJing = 26, d.m_fTuTiaoKuan = 0.5f;
    d.m_nJinDaiShu = 3, d.m_nJinDaiLeiXing = 1;
    for (int i = 0; i < 3; ++i) {
      CWDMaoGan& a = d.m_JinDai[i];
      a.m_fGaoDu = 1.5f + 2 * i, a.m_fJianJu = 1, a.m_fZongChang = i == 2 ? 0.5f : 15, a.m_fQingJiao = 15;
      a.m_fKangLaLi = 60, a.m_fMaoGuChang = 6, a.m_fMaoGuZhiJing = 0.1f, a.m_fNianJieQiangDu = 40;
      a.m_fLiTiaoZheng = 1, a.m_fFaXiangXiShu = 0.5f;
    }
    d.m_fKo = 0.1f;  // a design already met: nothing to lengthen
    CalcOutcome out;
    int code = 0;
    const std::string text = RunItem(d, &out, &code);
    ASSERT_EQ(code, 1) << out.message;
    const size_t head = text.find(" 筋带号    锚固抗拔   材料抗拉   计算采用  有效锚固   滑面角    切向抗    法向抗\n");
    if (design == 2) {
      EXPECT_EQ(head, std::string::npos);
      continue;
    }
    ASSERT_NE(head, std::string::npos) << text;
    double t1 = 0, t2 = 0;
    float row[7];
    for (int i = 1; i <= 3; ++i) {
      char key[16];
      std::snprintf(key, sizeof key, "\n%4d   ", i);
      const size_t at = text.find(key, head);
      ASSERT_NE(at, std::string::npos) << i;
      char used[32];
      int n = 0;
      ASSERT_EQ(std::sscanf(text.c_str() + at + 1, "%d %f %f %31s %f %f %f %f", &n, &row[0], &row[1], used, &row[2],
                            &row[3], &row[4], &row[5]),
                8);
      if (i < 3) EXPECT_GT(row[4], 0.0f) << i;
      else EXPECT_EQ(row[4], 0.0f);
      EXPECT_EQ(std::string(used), row[0] >= row[1] ? "抗拉力" : "抗拔力") << i;
      t1 += row[4], t2 += row[5];
    }
    float along = 0;
    ASSERT_EQ(std::sscanf(text.c_str() + text.find("筋带在滑弧切向产生的抗滑力"), "筋带在滑弧切向产生的抗滑力    = %f", &along), 1);
    EXPECT_NEAR(t1, along, 0.005);
    EXPECT_GT(t2, 0.0);
  }
}

// A searched circle is "the worst" and a dam code on uniform layers states the
// outside water level it took; the factor printed is the one that chose it.
// Only the uniform layers' block opens with the outer water level a dam code
// weighs; the inclined and complex layers' blocks start at their heading.
TEST(Book, SearchedCircleUnderADamCodeStatesItsWaterLevel) {
  CSlipcalData_DengHou uniform = Homogeneous(20, 10, 20, 10, 20);
  CSlipcalData_QingXie inclined = slipcal_calc_test::HomogeneousInclined(20, 10, 20, 10, 20);
  CSlipcalData_FuZa complex = HomogeneousComplex(20, 10, 20, 10, 20);
  const struct {
    const char* name;
    CSlipcalData* d;
    bool states;
  } rows[] = {{"uniform", &uniform, true}, {"inclined", &inclined, false}, {"complex", &complex, false}};
  MessageBoxHandler old = SetMessageBoxHandler([](const CString&, const CString&, UINT) { return IDYES; });
  for (const auto& row : rows) {
    CSlipcalData& d = *row.d;
    d.m_nMuBiao = 0, d.m_nHuaMian = 0, d.m_nYuanHuMuBiao = 1, d.m_nYuanHuFangFa = 1;
    d.m_fSouXMin = 0, d.m_fSouXMax = 8, d.m_fSouYMin = 18, d.m_fSouYMax = 28;
    d.m_fBanJingMin = 15, d.m_fBanJingMax = 32, d.m_fYuanXinBuChang = 1.5f, d.m_fBanJingBuChang = 1;
    d.m_nGuiFan = 2;
    WaterFarBelow(d);
    d.m_fPoWaiShuiWei = -3;
    CalcOutcome out;
    int code = 0;
    const std::string text = RunItem(d, &out, &code);
    ASSERT_EQ(code, 1) << row.name << " " << out.message;
    char block[256];
    std::snprintf(block, sizeof block, "   最不利滑动面:\n      滑动圆心        = (%.3f,%.3f)(m)\n", out.circle.x,
                  out.circle.y);
    const size_t heading = text.find(block);
    ASSERT_NE(heading, std::string::npos) << row.name << "\n" << text;
    const std::string level = "      坝坡外水位按-3.000(m)计算\n";
    EXPECT_EQ(text.find(row.states ? level : "坝坡外水位按"), row.states ? heading - level.size() : std::string::npos)
        << row.name;
    std::snprintf(block, sizeof block, "      滑动安全系数    = %.3f\n", out.F);
    EXPECT_NE(text.find(block), std::string::npos) << row.name;
  }
  SetMessageBoxHandler(old);
}

// A polyline solution that yields no factor ends the run with its own code and
// says why in the book, never a factor: nothing driving the mass, or nothing
// holding it (soil without strength, on segments that take the soil's, or on
// segments with their own that the local moves leave to the soil).
TEST(Book, PolylineSolutionWithoutAFactorEndsWithItsCode) {
  struct Row {
    const char* name;
    float dy, c, fai;
    int own, local;  // the segments' strength flag, the local moves
    int code;
    const char* text;
  } rows[] = {
      {"FlatGround", 0.0f, 10, 20, 1, 1, 106, "安全系数无穷大，计算终止!"},
      {"NoStrength", 10.0f, 0, 0, 0, 0, 107, "安全系数为0，计算终止!"},
      {"NoStrengthWithLocalMoves", 10.0f, 0, 0, 1, 1, 107, "安全系数为0，计算终止!"},
  };
  for (const Row& row : rows) {
    CSlipcalData_FuZa d = HomogeneousComplex(20, row.dy, 20, row.c, row.fai);
    d.m_nMuBiao = 0, d.m_nHuaMian = 2, d.m_nZheXianMuBiao = 0, d.m_nZheXianFangFa = 0, d.m_fTuTiaoKuan = 0.5f;
    d.m_ZheXianSouSuo.m_bJuBuSouSuo = row.local;
    // A trough from one ground point to another; under flat ground a symmetric one.
    const float yEnd = row.dy > 0 ? 10.0f : 0.0f, yIn = row.dy > 0 ? -2.0f : -3.0f;
    d.m_fHuaMianX0 = 0, d.m_fHuaMianY0 = 0, d.m_nHuaMianXianShu = 3;
    const float pts[4][2] = {{0, 0}, {6, -3}, {20, yIn}, {26, yEnd}};
    for (int i = 0; i < 3; ++i) {
      CWDHuaMianXianDuan& s = d.m_HuaMianXian[i];
      s.m_fDx = pts[i + 1][0] - pts[i][0], s.m_fDy = pts[i + 1][1] - pts[i][1], s.m_bQiangDu = row.own;
    }
    CalcOutcome out;
    int code = 0;
    const std::string text = RunItem(d, &out, &code);
    EXPECT_EQ(code, row.code) << row.name << " " << out.message;
    EXPECT_NE(text.find(row.text), std::string::npos) << row.name << "\n" << text;
    EXPECT_EQ(text.find("滑动安全系数"), std::string::npos) << row.name;
  }
}

// A given polyline's segment that carries its own strength holds the mass
// with it, not with the soil it cuts, when its factor alone is asked. One
// straight segment from the toe (0, 0) to (30, 10) under a 20 m by 10 m slope
// cuts the wedge (0, 0), (20, 10), (30, 10): area 50 m2, W = 50 x 20 = 1000 kN,
// L = sqrt(30^2 + 10^2) = 31.623 m, alpha = atan(1/3) = 18.435 deg. With one
// base inclination the force balance of the simplified Janbu method is the
// plane's: K = (c L + W cos(alpha) tan(phi)) / (W sin(alpha)):
// segment c 10, phi 30: (316.23 + 948.68 x 0.57735) / 316.23 = 2.732;
// soil c 5, phi 10:     (158.11 + 948.68 x 0.17633) / 316.23 = 1.029.
TEST(PolylineStrength, GivenSurfaceFactorTakesTheSegmentsOwnStrength) {
  const auto wedge = [](float c, float fai) {
    const double W = 1000.0, L = std::sqrt(1000.0), a = std::atan(1.0 / 3.0), f = fai * 3.14159265358979 / 180.0;
    return (c * L + W * std::cos(a) * std::tan(f)) / (W * std::sin(a));
  };
  struct Row {
    const char* name;
    int own;  // the segment's strength flag
    int local;
    double K;
  } rows[] = {
      {"own strength", 1, 0, wedge(10, 30)},
      {"the soil's", 0, 0, wedge(5, 10)},
  };
  ASSERT_NEAR(rows[0].K, 2.732, 0.0005);
  ASSERT_NEAR(rows[1].K, 1.029, 0.0005);
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    CSlipcalData_FuZa d = HomogeneousComplex(20, 10, 20, 5, 10);
    d.m_nMuBiao = 0, d.m_nHuaMian = 2, d.m_nZheXianMuBiao = 0, d.m_nZheXianFangFa = 1, d.m_nJanbuTiaoJianLi = 0;
    d.m_ZheXianSouSuo.m_bJuBuSouSuo = row.local;
    d.m_fHuaMianX0 = 0, d.m_fHuaMianY0 = 0, d.m_nHuaMianXianShu = 1;
    CWDHuaMianXianDuan& s = d.m_HuaMianXian[0];
    s.m_fDx = 30, s.m_fDy = 10, s.m_bQiangDu = row.own, s.m_fC = 10, s.m_fFai = 30;
    CalcOutcome out;
    int code = 0;
    const std::string text = RunItem(d, &out, &code);
    ASSERT_EQ(code, 1) << out.message;
    EXPECT_NEAR(out.F, row.K, 0.002 * row.K);
    char line[64];
    std::snprintf(line, sizeof line, "滑动安全系数    = %.3f\n", out.F);
    EXPECT_NE(text.find(line), std::string::npos) << text;
  }
}

// Where a segment's own strength applies: only on a given polyline whose
// factor alone is asked, and there only on the segments that carry it. The
// same polyline under the anchor-design target, a searched polyline, one
// moved by the local search, a circle and the residual force's blocks (which
// take a segment's strength themselves) ask the soil. The surface's slices,
// its strength slot and the engine's agree.
TEST(PolylineStrength, OnlyAGivenSurfaceWithoutLocalMovesTakesItsSegmentsStrength) {
  const float soilC = 5, soilFai = 10, rad = 0.017453292f;
  struct Segment {
    float dx, dy;
    int own;
    float c, fai;
  } const segments[] = {{6, -2, 1, 12, 22}, {14, 0, 0, 40, 40}, {10, 12, 1, 30, 15}};
  struct Row {
    const char* name;
    int target, shape, polylineTarget, local;
    bool own;  // the flagged segments' own values apply
  } rows[] = {
      {"given polyline", 0, 2, 0, 0, true},
      {"given polyline under the anchor-design target", 2, 2, 0, 0, false},
      {"given polyline moved by the local search", 0, 2, 0, 1, false},
      {"searched polyline", 0, 2, 1, 0, false},
      {"circle", 0, 0, 0, 0, false},
      {"residual force", 1, 2, 0, 0, false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    CSlipcalData_FuZa d = HomogeneousComplex(20, 10, 20, soilC, soilFai);
    d.m_nMuBiao = row.target, d.m_nHuaMian = row.shape, d.m_nZheXianMuBiao = row.polylineTarget;
    d.m_ZheXianSouSuo.m_bJuBuSouSuo = row.local;
    d.m_fHuaMianX0 = 0, d.m_fHuaMianY0 = 0, d.m_nHuaMianXianShu = 3;
    for (int i = 0; i < 3; ++i) {
      CWDHuaMianXianDuan& s = d.m_HuaMianXian[i];
      s.m_fDx = segments[i].dx, s.m_fDy = segments[i].dy, s.m_bQiangDu = segments[i].own;
      s.m_fC = segments[i].c, s.m_fFai = segments[i].fai;
    }
    const auto expected = [&](float x) {
      float end = 0;
      for (const Segment& s : segments)
        if ((end += s.dx) > x) return row.own && s.own ? std::pair{s.c, s.fai} : std::pair{soilC, soilFai};
      return std::pair{soilC, soilFai};
    };
    CTiaoFenFa_FuZa e(&d);
    const CHuaMian_ZheXian h = OnItem(d, e);
    ASSERT_GT(h.m_TuTiao.size(), 6u);
    std::set<float> seen;
    for (const CHuaMianDuan& t : h.m_TuTiao) {
      const float xm = 0.5f * (t.m_fBaseX1 + t.m_fBaseX2);
      const auto [c, fai] = expected(xm);
      EXPECT_FLOAT_EQ(t.m_fC, c) << xm;
      EXPECT_FLOAT_EQ(t.m_fFai, fai * rad) << xm;
      seen.insert(t.m_fC);
    }
    // Every segment's slices were seen, own and soil alike.
    EXPECT_EQ(seen.size(), row.own ? 3u : 1u);
    for (const float x : {3.0f, 13.0f, 25.0f}) {
      const float y = h.GetYAt(x, 1);
      float c = -1, fai = -1, ec = -1, efai = -1;
      EXPECT_EQ(h.GetStrengthAt(x, y, &c, &fai), 1);
      e.m_fTiaoX1 = x - 0.25f, e.m_fTiaoX2 = x + 0.25f;
      EXPECT_EQ(e.GetCFai(x, y, &ec, &efai), 1);
      EXPECT_EQ(std::pair(c, fai), expected(x)) << x;
      EXPECT_EQ(std::pair(ec, efai), expected(x)) << x;
    }
  }
}

// A polyline's slices take the strength their surface answers at the base
// middle, asked with the base's normal stress standing in the data: a surface
// that answers otherwise moves every slice's c and phi with it, and the stress
// is gone again once the slices are cut. The region lookup's stress stays 0
// there: a polyline's base on a region boundary is decided by the cohesion.
TEST(PolylineStrength, SlicesTakeTheStrengthTheirSurfaceAnswers) {
  CSlipcalData_FuZa d = HomogeneousComplex(20, 10, 20, 5, 10);
  d.m_nMuBiao = 0, d.m_nHuaMian = 2, d.m_nZheXianMuBiao = 0, d.m_ZheXianSouSuo.m_bJuBuSouSuo = 0;
  struct Answering : CHuaMian_ZheXian {
    using CHuaMian_ZheXian::CHuaMian_ZheXian;
    // x, y, the stress standing in the data and the one the region lookup reads
    mutable std::vector<std::array<float, 4>> asked;
    int GetStrengthAt(float x, float y, float* c, float* fai) const override {
      asked.push_back({x, y, m_pData2->m_fSigma, m_pData2->m_fCalcAux});
      *c = 7.5f + x, *fai = 12.0f;
      return 1;
    }
  };
  CTiaoFenFa_FuZa e(&d);
  const std::vector<float> xs{0, 12, 30}, ys{0, 2, 10};
  Answering h(d);
  h.Bind(e);
  h.SetPoints(xs, ys);
  ASSERT_GT(h.m_TuTiao.size(), 6u);
  ASSERT_EQ(h.asked.size(), h.m_TuTiao.size());
  for (size_t i = 0; i < h.m_TuTiao.size(); ++i) {
    const CHuaMianDuan& t = h.m_TuTiao[i];
    const float xm = 0.5f * (t.m_fBaseX1 + t.m_fBaseX2), ym = 0.5f * (t.m_fBaseY1 + t.m_fBaseY2);
    EXPECT_FLOAT_EQ(h.asked[i][0], xm) << i;
    EXPECT_FLOAT_EQ(h.asked[i][1], ym) << i;
    EXPECT_FLOAT_EQ(t.m_fC, 7.5f + xm) << i;
    EXPECT_FLOAT_EQ(t.m_fFai, 12.0f * 0.017453292f) << i;
    // No load on the top and no seismic force: the stress is the weight's.
    ASSERT_GT(t.m_fW, 0.0f) << i;
    EXPECT_NEAR(h.asked[i][2], t.m_fW * std::cos(t.GetAlfa()) / t.GetBaseLength(), 1e-3f * h.asked[i][2]) << i;
    EXPECT_EQ(h.asked[i][3], 0.0f) << i;
  }
  EXPECT_EQ(d.m_fSigma, 0.0f);
}

// The book's slice table of a given circle cut into wide slices, by the
// ordinary and the simplified Bishop method: the header, one row per slice
// (each base measured along the arc) and the sums the rows add up to.
TEST(Book, SliceTableOfTheChosenCircle) {
  const std::string dash =
      "  --------------------------------------------------------------------------------------------------------------------\n";
  const std::string ordinary =
      "  起始x   终止x     α             li        Ci        Φi    条实重     浮力 地震力   渗透力  附加力X 附加力Y  下滑力   抗滑力 超载   竖向\n"
      "                                                                                                        地震力  地震力 \n"
      "   (m)    (m)     (度)    (m)  (kPa)   (度) (kN)    (kN)    (kN)     (kN)    (kN)    (kN)   (kN)   (kN)   (kN)   (kN)\n";
  const std::string bishop =
      "  起始x   终止x     α             li        Ci        Φi    条实重     浮力 地震力   渗透力  附加力X 附加力Y  下滑力  抗滑力   mθi   超载   竖向\n"
      "                                                                                                              地震力  地震力 \n"
      "   (m)    (m)     (度)    (m)  (kPa)   (度)  (kN)    (kN)    (kN)     (kN)    (kN)    (kN)   (kN)   (kN)      (kN)   (kN)\n";
  struct Case {
    int method;
    const std::string* header;
    const char* rows;
  } cases[] = {
      {0, &ordinary, " -2.141   0.000 -13.515  2.203 10.000  20.00  11.02   0.00   0.00   0.00   0.00   0.00  -2.58  25.93   0.00   0.00\n"
       "  0.000   6.071  -4.364  6.102 10.000  20.00 274.88   0.00   0.00   0.00   0.00   0.00 -20.91 160.78   0.00   0.00\n"
       "  6.071  12.141   9.151  6.163 10.000  20.00 612.17   0.00   0.00   0.00   0.00   0.00  97.36 281.61   0.00   0.00\n"
       " 12.141  20.000  25.588  8.754 10.000  20.00 967.19   0.00   0.00   0.00   0.00   0.00 417.73 405.05   0.00   0.00\n"
       " 20.000  26.237  45.000  8.863 10.000  20.00 388.97   0.00   0.00   0.00   0.00   0.00 275.04 188.74   0.00   0.00\n"
       "\n"},
      {1, &bishop, " -2.141   0.000 -13.515  2.203 10.000  20.00  11.02   0.00   0.00   0.00   0.00   0.00  -2.58  27.81 0.91438   0.00   0.00\n"
       "  0.000   6.071  -4.364  6.102 10.000  20.00 274.88   0.00   0.00   0.00   0.00   0.00 -20.91 164.33 0.97824   0.00   0.00\n"
       "  6.071  12.141   9.151  6.163 10.000  20.00 612.17   0.00   0.00   0.00   0.00   0.00  97.36 276.15 1.02669   0.00   0.00\n"
       " 12.141  20.000  25.588  8.754 10.000  20.00 967.19   0.00   0.00   0.00   0.00   0.00 417.73 426.78 1.00898   0.00   0.00\n"
       " 20.000  26.237  45.000  8.863 10.000  20.00 388.97   0.00   0.00   0.00   0.00   0.00 275.04 231.13 0.88238   0.00   0.00\n"
       "\n"},
  };
  for (const Case& c : cases) {
    CSlipcalData_DengHou d = Homogeneous(20, 10, 20, 10, 20);
    d.m_nMuBiao = 0, d.m_nHuaMian = 0, d.m_nYuanHuMuBiao = 2, d.m_nYuanHuFangFa = c.method;
    d.m_fYuanXinX = 5, d.m_fYuanXinY = 25, d.m_fBanJing = 26, d.m_fTuTiaoKuan = 8;
    CalcOutcome out;
    int code = 0;
    const std::string text = RunItem(d, &out, &code);
    ASSERT_EQ(code, 1) << out.message;
    const size_t from = text.find("      滑动安全系数    = ");
    const size_t to = text.find("      总的下滑力");
    ASSERT_NE(from, std::string::npos);
    ASSERT_NE(to, std::string::npos);
    const std::string block = text.substr(text.find('\n', from) + 1, to - text.find('\n', from) - 1);
    EXPECT_EQ(block, "\n" + *c.header + dash + c.rows) << c.method;

    // The rows are the circle's own: their sliding and resisting columns add
    // up to the sums printed under them.
    float slide = 0, resist = 0, sumT = 0, sumR = 0;
    std::istringstream rows(c.rows);
    for (std::string line; std::getline(rows, line) && !line.empty();) {
      std::istringstream in(line);
      float v[14];
      for (float& x : v) in >> x;
      sumT += v[12], sumR += v[13];
    }
    ASSERT_EQ(std::sscanf(text.c_str() + to, "      总的下滑力      = %f", &slide), 1);
    ASSERT_EQ(std::sscanf(text.c_str() + text.find("总的抗滑力"), "总的抗滑力      = %f", &resist), 1);
    EXPECT_NEAR(sumT, slide, 0.02f) << c.method;
    EXPECT_NEAR(sumR, resist, 0.02f) << c.method;
  }

  // Under a dam code the slices follow the dike and dam rules: their own
  // columns, whose sliding and resisting forces still add up to the sums.
  CSlipcalData_DengHou d = Homogeneous(20, 10, 20, 10, 20);
  d.m_nMuBiao = 0, d.m_nHuaMian = 0, d.m_nYuanHuMuBiao = 2, d.m_nYuanHuFangFa = 1, d.m_nGuiFan = 2;
  WaterFarBelow(d);
  d.m_fYuanXinX = 5, d.m_fYuanXinY = 25, d.m_fBanJing = 26, d.m_fTuTiaoKuan = 8;
  CalcOutcome out;
  int code = 0;
  MessageBoxHandler old = SetMessageBoxHandler([](const CString&, const CString&, UINT) { return IDYES; });
  const std::string text = RunItem(d, &out, &code);
  SetMessageBoxHandler(old);
  ASSERT_EQ(code, 1) << out.message;
  EXPECT_EQ(text.find("条实重"), std::string::npos);  // not the general rules' header
  const std::string damDash =
      "  ----------------------------------------------------------------------------------------------------------------"
      "------------------\n";
  const size_t head = text.find("  起始x   终止x    α     li     Ci     Φi    土条");
  ASSERT_NE(head, std::string::npos) << text;
  const size_t rowsAt = text.find(damDash, head);
  ASSERT_NE(rowsAt, std::string::npos) << text;
  // Bishop's rows: 17 numbers, or 19 with the weight columns split.
  std::istringstream rows(text.substr(rowsAt + damDash.size()));
  float sumT = 0, sumR = 0;
  int n = 0;
  for (std::string line; std::getline(rows, line) && !line.empty(); ++n) {
    std::istringstream in(line);
    std::vector<float> v;
    for (float x; in >> x;) v.push_back(x);
    ASSERT_TRUE(v.size() == 17 || v.size() == 19) << line;
    const size_t k = v.size() == 19 ? 14 : 12;  // the sliding column
    sumT += v[k], sumR += v[k + 1];
  }
  EXPECT_GT(n, 0);
  float slide = 0, resist = 0;
  ASSERT_EQ(std::sscanf(text.c_str() + text.find("      总的下滑力"), "      总的下滑力      = %f", &slide), 1);
  ASSERT_EQ(std::sscanf(text.c_str() + text.find("总的抗滑力"), "总的抗滑力      = %f", &resist), 1);
  EXPECT_NEAR(sumT, slide, 0.02f * n);
  EXPECT_NEAR(sumR, resist, 0.02f * n);
}

// The Janbu table carries the interslice shear difference of every slice; the
// differences add up to nothing (no shear at the ends) and the sliding and
// resisting columns to the sums printed under them.
TEST(Book, JanbuSliceTableCarriesTheShearDifferences) {
  CSlipcalData_DengHou d = Homogeneous(20, 10, 20, 10, 20);
  d.m_nMuBiao = 0, d.m_nHuaMian = 0, d.m_nYuanHuMuBiao = 2, d.m_nYuanHuFangFa = 2;
  d.m_fYuanXinX = 5, d.m_fYuanXinY = 25, d.m_fBanJing = 26, d.m_fTuTiaoKuan = 1;
  CalcOutcome out;
  int code = 0;
  const std::string text = RunItem(d, &out, &code);
  ASSERT_EQ(code, 1) << out.message;
  const std::string header =
      "  起始x   终止x     α             li        Ci        Φi    条实重     浮力 地震力   渗透力  附加力X 附加力Y  下滑力  抗滑力   mθi  ΔHi   超载   竖向\n"
      "                                                                                                                 地震力 地震力 \n"
      "   (m)    (m)      (度)    (m)  (kPa)   (度)  (kN)    (kN)    (kN)     (kN)    (kN)    (kN)   (kN)   (kN)         (kN)   (kN)\n"
      "  ----------------------------------------------------------------------------------------------------------------------------\n";
  const size_t at = text.find(header);
  ASSERT_NE(at, std::string::npos) << text;
  std::istringstream rows(text.substr(at + header.size()));
  float sumT = 0, sumR = 0, sumDH = 0, maxDH = 0;
  int n = 0;
  for (std::string line; std::getline(rows, line) && !line.empty(); ++n) {
    std::istringstream in(line);
    float v[18];
    for (float& x : v) ASSERT_TRUE(in >> x) << line;
    sumT += v[12], sumR += v[13], sumDH += v[15];
    maxDH = std::max(maxDH, std::fabs(v[15]));
  }
  EXPECT_GT(n, 20);
  EXPECT_GT(maxDH, 1.0f);
  EXPECT_NEAR(sumDH, 0.0f, 0.01f * n);
  float slide = 0, resist = 0;
  ASSERT_EQ(std::sscanf(text.c_str() + text.find("总的下滑力"), "总的下滑力      = %f", &slide), 1);
  ASSERT_EQ(std::sscanf(text.c_str() + text.find("总的抗滑力"), "总的抗滑力      = %f", &resist), 1);
  EXPECT_NEAR(sumT, slide, 0.01f * n);
  EXPECT_NEAR(sumR, resist, 0.01f * n);
  EXPECT_NEAR(resist / slide, out.F, 0.02f * out.F);
}

// After the grid the calculation asks whether to refine around the best circle,
// stating the step and that circle; No keeps the grid's circle, Yes refines it.
// Unasked (no question installed) it refines. Without a progress window the
// calculation information is closed by a separator before the question.
TEST(Driver, RefinementIsAskedAndNoKeepsTheGridCircle) {
  CSlipcalData_DengHou d = Homogeneous(20, 10, 20, 10, 20);
  d.m_nMuBiao = 0, d.m_nHuaMian = 0, d.m_nYuanHuMuBiao = 1, d.m_nYuanHuFangFa = 1, d.m_fTuTiaoKuan = 1;
  d.m_fSouXMin = 2, d.m_fSouXMax = 6, d.m_fSouYMin = 20, d.m_fSouYMax = 24;
  d.m_fBanJingMin = 18, d.m_fBanJingMax = 28, d.m_fYuanXinBuChang = 2, d.m_fBanJingBuChang = 0.5f;
  std::vector<std::string> asked;
  int answer = IDNO;
  MessageBoxHandler old = SetMessageBoxHandler([&](const CString& t, const CString&, UINT type) {
    asked.push_back(t.GetString());
    EXPECT_EQ(type & 0xF, static_cast<UINT>(MB_YESNO));
    EXPECT_EQ(type & 0xF0, static_cast<UINT>(MB_ICONQUESTION));
    const std::vector<JsMessage> log = MessageLog();
    EXPECT_TRUE(!log.empty() && log.back().level == -9999) << "the information before the question";
    return answer;
  });
  CalcOutcome no, yes, unasked;
  EXPECT_EQ(RunObserved(&d, nullptr, nullptr, nullptr, &unasked), 1);
  EXPECT_TRUE(asked.empty());
  g_AskReduceStep = AskReduceStep;
  EXPECT_EQ(RunObserved(&d, nullptr, nullptr, nullptr, &no), 1);
  answer = IDYES;
  EXPECT_EQ(RunObserved(&d, nullptr, nullptr, nullptr, &yes), 1);
  g_AskReduceStep = nullptr;
  SetMessageBoxHandler(old);
  EXPECT_FLOAT_EQ(unasked.F, yes.F);
  ASSERT_EQ(asked.size(), 2u);
  char circle[160];
  std::snprintf(circle, sizeof circle, "圆心：(%.5f,%.5f)\n半径：%.5f\n安全系数：%.5f", no.circle.x, no.circle.y,
                no.circle.r, no.F);
  EXPECT_NE(asked[0].find("圆心搜索步长取2.000时"), std::string::npos) << asked[0];
  EXPECT_NE(asked[0].find(circle), std::string::npos) << asked[0];
  EXPECT_NE(asked[0].find("是否在这一圆心附近缩小步长自动搜索"), std::string::npos);
  // The whole question, as the engineer reads it.
  EXPECT_EQ(asked[0], std::string("注意：\n\n    圆心搜索步长取2.000时，搜到最不利滑弧参数如下:\n\n") + circle +
                          "\n\n    是否在这一圆心附近缩小步长自动搜索，以进一步\n提高计算精度 ?");
  // The grid's centres lie on the 2 m grid; the refined one is lower and off it.
  EXPECT_NEAR(std::remainder(no.circle.x - 2, 2.0f), 0.0f, 1e-4f);
  EXPECT_NEAR(std::remainder(no.circle.y - 20, 2.0f), 0.0f, 1e-4f);
  EXPECT_LT(yes.F, no.F);
}

// A search the engineer stops after it has found a circle ends as a search
// does: the question is put over the circle found so far, and either answer
// keeps that circle, since the refinement sees the stop before its first
// centre. A search stopped before any circle asks nothing.
TEST(Driver, RefinementIsAskedAfterAStoppedSearchThatHoldsACircle) {
  for (const int target : {0, 1}) {
    for (const int answer : {IDNO, IDYES}) {
      CSlipcalData_DengHou d = Homogeneous(20, 10, 20, 10, 20);
      d.m_nMuBiao = 0, d.m_nHuaMian = 0, d.m_nYuanHuMuBiao = target, d.m_nYuanHuFangFa = 1, d.m_fTuTiaoKuan = 1;
      d.m_fSouXMin = 2, d.m_fSouXMax = 6, d.m_fSouYMin = 20, d.m_fSouYMax = 24;
      d.m_fBanJingMin = 18, d.m_fBanJingMax = 28, d.m_fYuanXinBuChang = 1, d.m_fBanJingBuChang = 0.5f;
      std::vector<std::string> asked;
      // Other boxes (a centre on the range's edge) are not the question.
      MessageBoxHandler old = SetMessageBoxHandler([&](const CString& t, const CString&, UINT) {
        const std::string text = t.GetString();
        if (text.find("是否在这一圆心附近缩小步长自动搜索") == std::string::npos) return static_cast<int>(IDOK);
        asked.push_back(text);
        return answer;
      });
      std::atomic<bool> stop{false};
      long valid = 0;
      const ProgressHook stopAfterThree = [&](long, long, float best) {
        if (IsResult(best) && ++valid == 3) stop = true;
      };
      g_AskReduceStep = AskReduceStep;
      CalcOutcome out;
      const int code = RunObserved(&d, nullptr, &stop, stopAfterThree, &out);
      std::atomic<bool> stopped{true};
      CalcOutcome none;
      const size_t askedBeforeNone = asked.size();
      const int noneCode = RunObserved(&d, nullptr, &stopped, nullptr, &none);
      g_AskReduceStep = nullptr;
      SetMessageBoxHandler(old);
      const std::string what = "target " + std::to_string(target) + " answer " + std::to_string(answer);
      EXPECT_EQ(code, 1) << what << " " << out.message;
      EXPECT_EQ(out.status, SearchStatus::Stopped) << what;
      ASSERT_TRUE(IsResult(out.F)) << what;
      ASSERT_EQ(askedBeforeNone, 1u) << what;
      char circle[160];
      std::snprintf(circle, sizeof circle, "圆心：(%.5f,%.5f)\n半径：%.5f\n安全系数：%.5f", out.circle.x,
                    out.circle.y, out.circle.r, out.F);
      EXPECT_NE(asked[0].find(circle), std::string::npos) << what << "\n" << asked[0];
      EXPECT_EQ(noneCode, 101) << what;
      EXPECT_EQ(asked.size(), askedBeforeNone) << what;
    }
  }
}

// Before the question the calculation information's line is ended, unless the
// progress window shows the search.
TEST(Driver, RefinementQuestionEndsTheInformationLineWithoutAProgressWindow) {
  for (const int display : {0, 1}) {
    CSlipcalData_DengHou d = Homogeneous(20, 10, 20, 10, 20);
    d.m_nMuBiao = 0, d.m_nHuaMian = 0, d.m_nYuanHuMuBiao = 1, d.m_nYuanHuFangFa = 1, d.m_fTuTiaoKuan = 1;
    d.m_fSouXMin = 2, d.m_fSouXMax = 6, d.m_fSouYMin = 20, d.m_fSouYMax = 24;
    d.m_fYuanXinBuChang = 2, d.m_fBanJingBuChang = 0.5f;
    d.m_nProcessDisplay = display;
    struct Shown : CSearchDisplay {
      explicit Shown(CTiaoFenFaBase& e) { e.m_pWnd = this; }
      void UpdateSlipPreviewDxf() override {}
    };
    g_OpenCircleProgress = [](CTiaoFenFaBase& e, int) -> std::unique_ptr<CSearchDisplay> {
      return std::make_unique<Shown>(e);
    };
    size_t before = 0, atQuestion = 0;
    int separators = -1;
    bool asked = false;
    MessageBoxHandler old = SetMessageBoxHandler([&](const CString&, const CString&, UINT) {
      const std::vector<JsMessage> log = MessageLog();
      asked = true;
      atQuestion = log.size();
      separators = 0;
      for (size_t i = before; i < log.size(); ++i) separators += log[i].level == -9999;
      return IDNO;
    });
    g_AskReduceStep = AskReduceStep;
    ClearMessageLog();
    before = MessageLog().size();
    CalcOutcome out;
    EXPECT_EQ(RunObserved(&d, nullptr, nullptr, nullptr, &out), 1) << display;
    g_AskReduceStep = nullptr;
    g_OpenCircleProgress = nullptr;
    SetMessageBoxHandler(old);
    // With the window the circles are not told, so the log may be empty at the question.
    ASSERT_TRUE(asked) << display;
    EXPECT_EQ(separators, display ? 0 : 1) << display;
    if (!display) {
      EXPECT_EQ(MessageLog()[atQuestion - 1].level, -9999);
    }
  }
}

// The searches tell each circle in the calculation information exactly when
// no progress window shows them and the run draws on a canvas, whether or not
// the caller follows the run (the program's window always does both).
TEST(Driver, SearchesTellTheirCirclesWhenNoProgressWindowShowsThem) {
  struct Shown : CSearchDisplay {
    explicit Shown(CTiaoFenFaBase& e) { e.m_pWnd = this; }
    void UpdateSlipPreviewDxf() override {}
  };
  g_OpenCircleProgress = [](CTiaoFenFaBase& e, int) -> std::unique_ptr<CSearchDisplay> {
    return std::make_unique<Shown>(e);
  };
  struct Case {
    int target, display, followed, drawn;
    bool told;
  };
  for (const Case& c : {Case{1, 0, 0, 1, true}, Case{1, 0, 1, 1, true}, Case{1, 1, 0, 1, false},
                        Case{1, 1, 1, 1, false}, Case{4, 0, 1, 1, true}, Case{4, 1, 1, 1, false},
                        Case{1, 0, 1, 0, false}, Case{4, 0, 0, 0, false}}) {
    SCOPED_TRACE(testing::Message() << "target " << c.target << " display " << c.display << " followed " << c.followed
                                    << " drawn " << c.drawn);
    CSlipcalData_DengHou d = Homogeneous(20, 10, 20, 10, 20);
    d.m_nMuBiao = 0, d.m_nHuaMian = 0, d.m_nYuanHuMuBiao = c.target, d.m_nYuanHuFangFa = 0, d.m_fTuTiaoKuan = 1;
    d.m_fSouXMin = 2, d.m_fSouXMax = 6, d.m_fSouYMin = 20, d.m_fSouYMax = 24;
    d.m_fYuanXinBuChang = 2, d.m_fBanJingBuChang = 0.5f;
    d.m_fChuKouX0 = -2, d.m_fChuKouX1 = 0, d.m_fRuKouX0 = 20, d.m_fRuKouX1 = 22;
    d.m_fChuKouBuChang = 2, d.m_fRuKouBuChang = 2;
    d.m_nProcessDisplay = c.display;
    ClearMessageLog();
    CalcOutcome out;
    long calls = 0;
    const ProgressHook followed = [&](long, long, float) { ++calls; };
    CBase_SGT canvas;
    EXPECT_EQ(RunObserved(&d, nullptr, nullptr, c.followed ? followed : ProgressHook{}, &out, 0,
                          c.drawn ? &canvas : nullptr),
              1)
        << out.message;
    int told = 0;
    for (const JsMessage& m : MessageLog()) {
      float x, y, r, k;
      const char* t = m.text.GetString();
      told += std::sscanf(t, "(%f,%f)---%f K=%f", &x, &y, &r, &k) == 4 ||
              std::string(t).rfind("圆弧入口点(", 0) == 0;
    }
    EXPECT_EQ(told > 0, c.told) << told;
    if (c.followed) {
      EXPECT_GT(calls, 0);
    }
  }
  g_OpenCircleProgress = nullptr;
}

// Complex layers keep a plane calculation's factor as the factor their
// anchors stand at, whether the plane was searched or given and with no
// design asked for; the layered kinds keep what they had.
TEST(Driver, AComplexPlaneKeepsItsFactorAsTheAnchorsFactor) {
  for (int target : {0, 1, 2}) {
    SCOPED_TRACE(target);
    CSlipcalData_FuZa d = HomogeneousComplex(20, 10, 20, 10, 20);
    d.m_nMuBiao = 0, d.m_nHuaMian = 1, d.m_nZhiXianMuBiao = target, d.m_fPoLieDianGao = 0, d.m_fPoLieJiao = 18;
    d.m_fYBuChang = 2.5f, d.m_fJiaoMin = 10, d.m_fJiaoMax = 30, d.m_fJiaoBuChang = 1;
    d.m_fSheJiHouK = -1.0f;
    // An anchor the plane cuts, whose bar area the plane's forces give.
    d.m_nJinDaiShu = 1, d.m_nJinDaiLeiXing = 1;
    CWDMaoGan& a = d.m_JinDai[0];
    a.m_fGaoDu = 3, a.m_fJianJu = 1, a.m_fZongChang = 12, a.m_fQingJiao = 15;
    a.m_fKangLaLi = 300, a.m_fMaoGuChang = 6, a.m_fMaoGuZhiJing = 0.4f, a.m_fNianJieQiangDu = 40;
    d.m_fPeiJinMianJi[0] = -1.0f;
    CalcOutcome out;
    int code = 0;
    RunItem(d, &out, &code);
    ASSERT_EQ(code, 1) << out.message;
    EXPECT_GT(out.F, 0.5f);
    EXPECT_NEAR(d.m_fSheJiHouK, out.F, 1e-5f);
    EXPECT_GT(d.m_fPeiJinMianJi[0], 0.0f);

    CSlipcalData_DengHou u = Homogeneous(20, 10, 20, 10, 20);
    u.m_nMuBiao = 0, u.m_nHuaMian = 1, u.m_nZhiXianMuBiao = target, u.m_fPoLieDianGao = 0, u.m_fPoLieJiao = 18;
    u.m_fYBuChang = 2.5f, u.m_fJiaoMin = 10, u.m_fJiaoMax = 30, u.m_fJiaoBuChang = 1;
    u.m_fSheJiHouK = -1.0f;
    RunItem(u, &out, &code);
    ASSERT_EQ(code, 1) << out.message;
    EXPECT_EQ(u.m_fSheJiHouK, -1.0f);
  }
}

// Under anchor design a complex plane's anchors get their bar areas in the
// run itself, from the forces of the plane the design ends on, whether a book
// is written or not; a plane that needs no anchor gives them none.
TEST(Driver, AComplexPlaneUnderAnchorDesignWorksOutItsBarAreasWithOrWithoutABook) {
  struct Case {
    int target;
    float required;
    bool designed;
  };
  for (const Case c : {Case{0, 0.5f, false}, Case{1, 0.5f, false}, Case{2, 0.5f, false}, Case{0, 2.3f, true},
                       Case{1, 2.3f, true}, Case{2, 2.3f, true}}) {
    SCOPED_TRACE(testing::Message() << c.target << " " << c.required);
    float area[2] = {};
    for (int book = 0; book < 2; ++book) {
      CSlipcalData_FuZa d = HomogeneousComplex(20, 10, 20, 10, 20);
      d.m_nMuBiao = 2, d.m_fKo = c.required, d.m_nHuaMian = 1, d.m_nZhiXianMuBiao = c.target;
      d.m_fPoLieDianGao = 0, d.m_fPoLieJiao = 18;
      d.m_fYBuChang = 2.5f, d.m_fJiaoMin = 10, d.m_fJiaoMax = 30, d.m_fJiaoBuChang = 1;
      d.m_nJinDaiShu = 1, d.m_nJinDaiLeiXing = 1;
      CWDMaoGan& a = d.m_JinDai[0];
      a.m_fGaoDu = 3, a.m_fJianJu = 1, a.m_fZongChang = 12, a.m_fQingJiao = 15;
      a.m_fKangLaLi = 300, a.m_fMaoGuChang = 6, a.m_fMaoGuZhiJing = 0.4f, a.m_fNianJieQiangDu = 40;
      d.m_fPeiJinMianJi[0] = -1.0f;
      CalcOutcome out;
      FILE* fp = book ? std::tmpfile() : nullptr;
      const int code = RunObserved(&d, fp, nullptr, nullptr, &out, 0, nullptr);
      const std::string text = fp ? StreamText(fp) : std::string();
      ASSERT_EQ(code, 1) << out.message;
      area[book] = d.m_fPeiJinMianJi[0];
      if (c.designed) {
        EXPECT_GT(d.m_fPeiJinMianJi[0], 0.0f);
        EXPECT_GT(d.m_JinDai[0].m_fZongChang, 0.0f);
      } else {
        EXPECT_EQ(d.m_fPeiJinMianJi[0], 0.0f);
      }
      if (book) {
        char row[128];
        std::snprintf(row, sizeof row, "  %10.3f\n", c.designed ? d.m_fPeiJinMianJi[0] : 0.0f);
        EXPECT_NE(text.find(row), std::string::npos) << text;
      }
    }
    EXPECT_EQ(area[0], area[1]);
  }
}

// Under the dike and dam codes the still water standing on a drowned slope
// makes only its buoyancy, so an anchor design on a plane ends where it would
// at any depth of that water: the same plane, the same factors before and
// after, the same anchor and anchorage lengths, at 16 m as at 40 m over the
// crest, whether the plane is searched or given.
TEST(Driver, AnchorDesignOnADrownedSlopeEndsAlikeAtEveryDepthOfTheWater) {
  struct End {
    float before, after, length, anchorage, height, angle;
  };
  for (int code : {2, 3})
    for (int period : {0, 1, 2})
      for (int target : {0, 2}) {
        SCOPED_TRACE(testing::Message() << "code " << code << " period " << period << " target " << target);
        End ends[2] = {};
        for (int i = 0; i < 2; ++i) {
          CSlipcalData_FuZa d = HomogeneousComplex(20, 10, 21, 10, 25);
          d.m_nGuiFan = code, d.m_nGongQi = period;
          d.m_nMuBiao = 2, d.m_fKo = 4.0f, d.m_nHuaMian = 1, d.m_nZhiXianMuBiao = target;
          d.m_fPoLieDianGao = 0, d.m_fPoLieJiao = 20;
          d.m_fYBuChang = 2.5f, d.m_fJiaoMin = 10, d.m_fJiaoMax = 30, d.m_fJiaoBuChang = 1;
          d.m_nJinDaiShu = 1, d.m_nJinDaiLeiXing = 1;
          CWDMaoGan& a = d.m_JinDai[0];
          a.m_fGaoDu = 3, a.m_fJianJu = 1, a.m_fZongChang = 12, a.m_fQingJiao = 15;
          a.m_fKangLaLi = 300, a.m_fMaoGuChang = 6, a.m_fMaoGuZhiJing = 0.4f, a.m_fNianJieQiangDu = 40;
          d.m_bKaoLvShui = 1, d.m_bWaiCeJingShuiYa = 1, d.m_bShenTouKongXiShuiYa = 0, d.m_bBuKaoLvShenTouLi = 1;
          // The stress method as the page holds it for the code and period.
          d.UpdateOptionFlags();
          slipcal_calc_test::StillWaterAt(d, i == 0 ? 16.0f : 40.0f);
          CalcOutcome out;
          ASSERT_EQ(RunObserved(&d, nullptr, nullptr, nullptr, &out, 0, nullptr), 1) << out.message;
          ends[i] = {d.m_fSheJiQianK, d.m_fSheJiHouK, d.m_JinDai[0].m_fZongChang, d.m_JinDai[0].m_fMaoGuChang,
                     out.planeHeight, out.planeAngle};
        }
        EXPECT_LT(ends[0].before, 10.0f) << "the drowned slope slides";
        EXPECT_NEAR(ends[1].before, ends[0].before, 1e-4f * ends[0].before);
        EXPECT_NEAR(ends[1].after, ends[0].after, 1e-4f * ends[0].after);
        EXPECT_EQ(ends[1].length, ends[0].length);
        EXPECT_EQ(ends[1].anchorage, ends[0].anchorage);
        EXPECT_EQ(ends[1].height, ends[0].height);
        EXPECT_EQ(ends[1].angle, ends[0].angle);
      }
}

// A plane height search on the window's canvas says what each height gave,
// its best angle and factor, however the caller follows the run and whatever
// the display.
TEST(Driver, PlaneHeightSearchesTellEveryHeight) {
  for (int display : {0, 1})
    for (int followed : {0, 1}) {
      SCOPED_TRACE(testing::Message() << "display " << display << " followed " << followed);
      CSlipcalData_DengHou d = Homogeneous(20, 10, 20, 10, 20);
      d.m_nMuBiao = 0, d.m_nHuaMian = 1, d.m_nZhiXianMuBiao = 0;
      d.m_fJiaoMin = 10, d.m_fJiaoMax = 30, d.m_fJiaoBuChang = 2, d.m_fYBuChang = 2;
      d.m_nProcessDisplay = display;
      ClearMessageLog();
      CalcOutcome out;
      const ProgressHook hook = [](long, long, float) {};
      CBase_SGT canvas;
      ASSERT_EQ(RunObserved(&d, nullptr, nullptr, followed ? hook : ProgressHook{}, &out, 0, &canvas), 1) << out.message;
      int told = 0;
      for (const JsMessage& m : MessageLog()) {
        float h, a, k;
        told += m.level == 0 && std::sscanf(m.text.GetString(), "高%f---角%f K=%f", &h, &a, &k) == 3;
      }
      EXPECT_EQ(told, static_cast<int>(out.curveR.size()));  // one line per height searched
      EXPECT_GT(told, 2);
    }
}

// ---- the program's windows, with the graphic display ------------------------------------------

namespace {
struct ProbeDisplay : CSearchDisplay {
  explicit ProbeDisplay(CTiaoFenFaBase& e, int* refreshes, int* closed) : engine(e), refreshes(refreshes), closed(closed) {
    e.m_pWnd = this;
  }
  ~ProbeDisplay() override { ++*closed; }
  void UpdateSlipPreviewDxf() override { ++*refreshes; }
  CTiaoFenFaBase& engine;
  int *refreshes, *closed;
};
}  // namespace

// The progress display opens for a circle calculation shown graphically (kept
// out of sight for a given circle), follows the search and is closed by the end.
TEST(Driver, CircleProgressDisplayLivesWhileTheCircleCalculationRuns) {
  struct Case {
    const char* name;
    int display, target;
    int opened, shown;  // opened, and with which flag
    bool refreshed;
  } cases[] = {{"SearchShown", 1, 4, 1, 1, true}, {"GivenCircleUnseen", 1, 2, 1, 0, false}, {"TextDisplay", 0, 4, 0, -1, false}};
  for (const Case& c : cases) {
    CSlipcalData_DengHou d = Homogeneous(20, 10, 20, 10, 20);
    d.m_nMuBiao = 0, d.m_nHuaMian = 0, d.m_nYuanHuMuBiao = c.target, d.m_nYuanHuFangFa = 1, d.m_fTuTiaoKuan = 1.0f;
    d.m_fYuanXinX = 5, d.m_fYuanXinY = 25, d.m_fBanJing = std::sqrt(650.0f);
    d.m_fChuKouX0 = -2, d.m_fChuKouX1 = 1, d.m_fChuKouBuChang = 1, d.m_fRuKouX0 = 20, d.m_fRuKouX1 = 28;
    d.m_fRuKouBuChang = 2, d.m_fYuanXinBuChang = 0.5f;
    d.m_nProcessDisplay = c.display;
    int opened = 0, shownFlag = -1, refreshes = 0, closed = 0;
    CTiaoFenFaBase* engine = nullptr;
    g_OpenCircleProgress = [&](CTiaoFenFaBase& e, int shown) -> std::unique_ptr<CSearchDisplay> {
      ++opened, shownFlag = shown, engine = &e;
      return std::make_unique<ProbeDisplay>(e, &refreshes, &closed);
    };
    CalcOutcome out;
    int code = 0;
    RunItem(d, &out, &code);
    g_OpenCircleProgress = nullptr;
    EXPECT_EQ(code, 1) << c.name << " " << out.message;
    EXPECT_EQ(opened, c.opened) << c.name;
    EXPECT_EQ(shownFlag, c.shown) << c.name;
    EXPECT_EQ(closed, opened) << c.name;
    EXPECT_EQ(refreshes > 0, c.refreshed) << c.name;
  }
}

// An anchor design searches twice: the first search, designing every circle
// that falls short, follows on the display; the search again with the designed
// anchors runs without repainting it per centre.
TEST(Driver, AnchorDesignSearchesAgainWithoutRepainting) {
  CSlipcalData_FuZa d = HomogeneousComplex(20, 10, 20, 10, 20);
  d.m_nHuaMian = 0, d.m_nYuanHuMuBiao = 4, d.m_nYuanHuFangFa = 1, d.m_fTuTiaoKuan = 0.5f;
  d.m_fChuKouX0 = -2, d.m_fChuKouX1 = 1, d.m_fChuKouBuChang = 1, d.m_fRuKouX0 = 20, d.m_fRuKouX1 = 28;
  d.m_fRuKouBuChang = 2, d.m_fYuanXinBuChang = 1.0f;
  d.m_bSearchDetails = 1;
  d.m_nProcessDisplay = 1;
  d.m_nJinDaiShu = 2, d.m_nJinDaiLeiXing = 1;
  for (int i = 0; i < 2; ++i) {
    CWDMaoGan& a = d.m_JinDai[i];
    a.m_fGaoDu = 3.0f * (i + 1), a.m_fJianJu = 1, a.m_fZongChang = 12, a.m_fQingJiao = 15;
    a.m_fKangLaLi = 300, a.m_fMaoGuChang = 6, a.m_fMaoGuZhiJing = 0.4f, a.m_fNianJieQiangDu = 40;
    a.m_fLiTiaoZheng = 1, a.m_fFaXiangXiShu = 0;
  }
  d.m_fMaoGuBuChang = 0.5f, d.m_fMaoGanMaxChang = 30.0f, d.m_fGouZaoChang = 4.0f, d.m_fZiYouChaoChu = 1.0f;
  CSlipcalData_FuZa bare = d;
  bare.m_nJinDaiShu = 0, bare.m_nMuBiao = 0, bare.m_nProcessDisplay = 0;
  CalcOutcome plain;
  int code = 0;
  RunItem(bare, &plain, &code);
  ASSERT_EQ(code, 1) << plain.message;
  d.m_nMuBiao = 2, d.m_fKo = plain.F + 0.1f;

  int designing = 0, again = 0;
  struct Watch : CSearchDisplay {
    Watch(CTiaoFenFaBase& e, int* designing, int* again) : engine(e), designing(designing), again(again) {
      e.m_pWnd = this;
    }
    void UpdateSlipPreviewDxf() override {
      // The designer designs on the circles of the first search only.
      ++*(engine.DesignsOnItsCircles() ? designing : again);
    }
    CTiaoFenFaBase& engine;
    int *designing, *again;
  };
  g_OpenCircleProgress = [&](CTiaoFenFaBase& e, int) -> std::unique_ptr<CSearchDisplay> {
    return std::make_unique<Watch>(e, &designing, &again);
  };
  CalcOutcome out;
  RunItem(d, &out, &code);
  g_OpenCircleProgress = nullptr;
  ASSERT_EQ(code, 1) << out.message;
  EXPECT_LT(out.kBefore, d.m_fKo);
  EXPECT_GE(out.F, d.m_fKo);
  EXPECT_GT(designing, 0);
  EXPECT_EQ(again, 0);
}

// A finished calculation says "计算成功 !" in the calculation information; an
// anchor design does not: its book says whether the design reached the target.
TEST(Driver, AnchorDesignIsNotAnnouncedAsASuccess) {
  for (const int target : {0, 2}) {
    CSlipcalData_FuZa d = HomogeneousComplex(20, 10, 20, 10, 20);
    d.m_nHuaMian = 0, d.m_nYuanHuMuBiao = 2, d.m_nYuanHuFangFa = 1, d.m_fTuTiaoKuan = 0.5f;
    d.m_fYuanXinX = 5, d.m_fYuanXinY = 25, d.m_fBanJing = std::sqrt(650.0f);
    d.m_nMuBiao = target;
    d.m_fKo = 0.5f;  // reached without lengthening anything
    // A design needs an anchor to lengthen.
    d.m_nJinDaiShu = 1, d.m_nJinDaiLeiXing = 1;
    CWDMaoGan& a = d.m_JinDai[0];
    a.m_fGaoDu = 3, a.m_fJianJu = 1, a.m_fZongChang = 12, a.m_fQingJiao = 15;
    a.m_fKangLaLi = 300, a.m_fMaoGuChang = 6, a.m_fMaoGuZhiJing = 0.4f, a.m_fNianJieQiangDu = 40;
    ClearMessageLog();
    CalcOutcome out;
    int code = 0;
    RunItem(d, &out, &code);
    ASSERT_EQ(code, 1) << target << ": " << out.message;
    int told = 0;
    for (const JsMessage& m : MessageLog()) told += m.level == 201 && m.text == "计算成功 !";
    EXPECT_EQ(told, target == 2 ? 0 : 1) << target;
  }
}

// The layered kinds offer no anchor design: a stored target of 2 computes the
// residual sliding force, with its book and its success line, and designs
// nothing, on a circle or a plane alike.
TEST(Driver, LayeredKindsTakeAnyTargetButTheFactorAsTheResidualForce) {
  for (const int shape : {0, 1}) {
    SCOPED_TRACE(shape);
    CSlipcalData_DengHou d = Homogeneous(20, 10, 20, 10, 20);
    d.m_nMuBiao = 2, d.m_nHuaMian = shape, d.m_nYuanHuMuBiao = 2, d.m_nZhiXianMuBiao = 2;
    d.m_fYuanXinX = 5, d.m_fYuanXinY = 25, d.m_fBanJing = std::sqrt(650.0f);
    d.m_fPoLieDianGao = 0, d.m_fPoLieJiao = 18, d.m_fKo = 5.0f;
    d.m_nJinDaiShu = 1, d.m_nJinDaiLeiXing = 1;
    d.m_JinDai[0].m_fGaoDu = 3, d.m_JinDai[0].m_fZongChang = 12, d.m_JinDai[0].m_fQingJiao = 15;
    d.m_nShengYuMuBiao = 3, d.m_nAnQuanFangFa = 0;
    d.m_fHuaMianX0 = 0, d.m_fHuaMianY0 = 0, d.m_nHuaMianXianShu = 1;
    d.m_HuaMianXian[0].m_fDx = 10.0f / std::tan(18.0f * 3.14159265f / 180.0f), d.m_HuaMianXian[0].m_fDy = 10;
    d.m_HuaMianXian[0].m_bQiangDu = 0, d.m_HuaMianXian[0].m_fShiGao = 0;
    const float length = d.m_JinDai[0].m_fZongChang;
    CSlipcalData_DengHou residual = d;
    residual.m_nMuBiao = 1;
    CalcOutcome byResidual;
    int residualCode = 0;
    RunItem(residual, &byResidual, &residualCode);
    ASSERT_EQ(residualCode, 1) << byResidual.message;
    ClearMessageLog();
    G_MaoGanSheJi.m_Result[0].m_fZongChang = -1.0f;  // an earlier design's
    CalcOutcome out;
    int code = 0;
    const std::string text = RunItem(d, &out, &code);
    ASSERT_EQ(code, 1) << out.message;
    // The given wedge's factor at no residual force, its bar holding no more
    // than its tensile resistance, as under the residual target itself.
    EXPECT_FLOAT_EQ(out.F, byResidual.F);
    EXPECT_GT(out.F, 2.1f);
    EXPECT_EQ(d.m_nMuBiao, 2) << "the item keeps its stored target";
    EXPECT_NE(text.find("剩余下滑力计算"), std::string::npos) << text;
    EXPECT_NE(text.find("剩余下滑力为0时的安全系数"), std::string::npos) << text;
    EXPECT_EQ(text.find("设计前安全系数"), std::string::npos) << text;
    EXPECT_EQ(G_MaoGanSheJi.m_Result[0].m_fZongChang, -1.0f) << "no designer was begun";
    EXPECT_FLOAT_EQ(d.m_JinDai[0].m_fZongChang, length);
    int told = 0;
    for (const JsMessage& m : MessageLog()) told += m.level == 201 && m.text == "计算成功 !";
    EXPECT_EQ(told, 1);
  }
}

// The plane block's heading: complex layers name every plane "最不利破裂面"
// except the plane of an anchor design, which the book calls "破裂面".
TEST(Book, ComplexLayersPlaneHeadingByTarget) {
  for (const int target : {0, 2}) {
    SCOPED_TRACE(target);
    CSlipcalData_FuZa d;
    d.m_nHuaMian = 1, d.m_nZhiXianMuBiao = 2, d.m_fPoLieDianGao = 1, d.m_fPoLieJiao = 20;
    d.m_nMuBiao = target, d.m_fKo = 0.5f;  // reached without lengthening anything
    d.m_nJinDaiShu = 1, d.m_nJinDaiLeiXing = 1;
    d.m_JinDai[0].m_fGaoDu = 3, d.m_JinDai[0].m_fZongChang = 12, d.m_JinDai[0].m_fQingJiao = 15;
    CalcOutcome out;
    int code = 0;
    const std::string text = RunItem(d, &out, &code);
    ASSERT_EQ(code, 1) << out.message;
    const char* heading = target == 2 ? "   破裂面:\n   定位高度: 1.000(m)\n" : "   最不利破裂面:\n   定位高度: 1.000(m)\n";
    EXPECT_NE(text.find(heading), std::string::npos) << text;
  }
}

// The polyline search runs in the program's window, whatever the display
// setting: its most dangerous surface is the result and the book's; going
// back abandons the run. The window is handed the calculation's own surface
// on the item; a given surface with local moves hands it that surface, solved.
TEST(Driver, PolylineSearchWindowGivesTheResultOrGoesBack) {
  CSlipcalData_FuZa d = HomogeneousComplex(20, 10, 20, 10, 20);
  d.m_nMuBiao = 0, d.m_nHuaMian = 2, d.m_nZheXianMuBiao = 1, d.m_nZheXianFangFa = 2, d.m_fTuTiaoKuan = 1.0f;
  d.m_nProcessDisplay = 1;
  // The window's answer: a surface of the item, as every surface the window sets is.
  CHuaMian arc;
  ASSERT_TRUE(CHuaMian::FromArc(d, 5, 25, std::sqrt(650.0f), 4, &arc));
  CHuaMian_ZheXian chosen(d);
  chosen.SetPoints(arc.xs, arc.ys);
  int calls = 0, answer = 1;
  const HuaMianJiLu* started = nullptr;
  float startK = 0, handedK = 0;
  std::vector<float> handedXs;
  g_PolylineSearchWindow = [&](CHuaMian_ZheXian& surface, const HuaMianJiLu* start, PolylineSearchResult* r) {
    ++calls;
    EXPECT_EQ(surface.m_pData, &d) << "the surface is the item's";
    EXPECT_NE(surface.SlicingEngine(), nullptr) << "the surface is bound to the run's engine";
    if (surface.SlicingEngine()) {
      EXPECT_EQ(surface.SlicingEngine()->m_pData->m_nZheXianFangFa, 2)
          << "the window solves on the item's engine, by its method";
    }
    handedXs = surface.xs, handedK = surface.m_fK;
    EXPECT_EQ(G_bShowSolveMessages, 0) << "the surfaces the window tries fail quietly";
    G_bShowSolveMessages = 1;
    started = start;
    if (start) startK = start->K;
    r->status = SearchStatus::Found, r->best = chosen, r->F = 1.375f;
    return answer;
  };
  G_bShowSolveMessages = 1;
  CalcOutcome out;
  int code = 0;
  std::string text = RunItem(d, &out, &code);
  EXPECT_EQ(code, 1) << out.message;
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(started, nullptr) << "a search starts with random surfaces";
  EXPECT_FLOAT_EQ(out.F, 1.375f);
  EXPECT_NE(text.find("滑动安全系数    = 1.375"), std::string::npos) << text;
  EXPECT_FLOAT_EQ(d.m_fSheJiQianK, 1.375f) << "the item keeps the searched surface's factor";
  char line[64];
  std::snprintf(line, sizeof line, "(%.3f,%.3f)", chosen.xs[2], chosen.ys[2]);
  EXPECT_NE(text.find(line), std::string::npos) << text;

  answer = 0;
  RunItem(d, &out, &code);
  EXPECT_EQ(code, 101) << "返回 abandons the calculation";

  answer = 1;
  d.m_nZheXianMuBiao = 0;
  d.m_fHuaMianX0 = chosen.xs[0], d.m_fHuaMianY0 = chosen.ys[0], d.m_nHuaMianXianShu = 4;
  for (int i = 0; i < 4; ++i)
    d.m_HuaMianXian[i].m_fDx = chosen.xs[i + 1] - chosen.xs[i], d.m_HuaMianXian[i].m_fDy = chosen.ys[i + 1] - chosen.ys[i];
  d.m_ZheXianSouSuo.m_bJuBuSouSuo = 1, d.m_ZheXianSouSuo.m_nJuBuDieDai = 5;
  calls = 0;
  d.m_fSheJiQianK = 0;
  text = RunItem(d, &out, &code);
  EXPECT_EQ(code, 1);
  EXPECT_EQ(calls, 1);
  EXPECT_FLOAT_EQ(d.m_fSheJiQianK, 1.375f) << "the local moves' surface is a searched one";
  EXPECT_NEAR(startK, SolvedBy(chosen, 2, 0).F, 1e-5f) << "the given surface, solved, starts the moves";
  EXPECT_EQ(handedXs, chosen.xs) << "the window is handed the given surface itself";
  EXPECT_FLOAT_EQ(handedK, startK) << "as the run solved it";
  EXPECT_NE(text.find("最危险滑裂面"), std::string::npos);
  // Without the graphic display the search still runs in its window.
  for (int target : {0, 1}) {
    d.m_nProcessDisplay = 0, d.m_nZheXianMuBiao = target;
    calls = 0;
    RunItem(d, &out, &code);
    EXPECT_EQ(code, 1) << target;
    EXPECT_EQ(calls, 1) << target;
  }
  g_PolylineSearchWindow = nullptr;
}

// A polyline search that is to hand its best random surfaces to local moves
// needs at least one of them: a count below that, as a file may hold, is
// refused naming its field before the search window opens, and the item
// keeps its last factor.
TEST(Driver, PolylineSearchWithoutSurfacesToFindIsRefusedBeforeItsWindow) {
  CSlipcalData_FuZa d = HomogeneousComplex(20, 10, 20, 10, 20);
  d.m_nMuBiao = 0, d.m_nHuaMian = 2, d.m_nZheXianMuBiao = 1, d.m_nZheXianFangFa = 2, d.m_fTuTiaoKuan = 1.0f;
  d.m_ZheXianSouSuo.m_bJuBuSouSuo = 1, d.m_ZheXianSouSuo.m_nJuBuDieDai = 5;
  d.m_fSheJiQianK = 2.5f;
  int calls = 0;
  g_PolylineSearchWindow = [&](CHuaMian_ZheXian&, const HuaMianJiLu*, PolylineSearchResult* r) {
    ++calls;
    r->status = SearchStatus::Found, r->F = 1.375f;
    return 1;
  };
  for (int surfaces : {0, -3}) {
    d.m_ZheXianSouSuo.m_nYouXiaoShu = surfaces;
    calls = 0;
    CalcOutcome out;
    int code = -1;
    const std::string text = RunItem(d, &out, &code);
    EXPECT_EQ(code, 0) << surfaces;
    EXPECT_EQ(calls, 0) << surfaces;
    EXPECT_NE(out.message.find("搜索有效滑面数"), std::string::npos) << out.message;
    EXPECT_EQ(text, "") << surfaces;
    EXPECT_EQ(d.m_fSheJiQianK, 2.5f) << surfaces;
  }
  d.m_ZheXianSouSuo.m_nYouXiaoShu = 1;
  CalcOutcome out;
  int code = -1;
  RunItem(d, &out, &code);
  EXPECT_EQ(code, 1) << out.message;
  EXPECT_EQ(calls, 1);
  g_PolylineSearchWindow = nullptr;
}

// Local moves from a given polyline that none of them can lower hand back that
// surface as the run solved it: its factor, and its slices with their base and
// interslice forces, not a bare re-cut of its points.
TEST(Driver, LocalMovesThatLowerNothingKeepTheGivenSurfaceSolved) {
  CSlipcalData_FuZa d = HomogeneousComplex(20, 10, 20, 10, 20);
  d.m_nMuBiao = 0, d.m_nHuaMian = 2, d.m_nZheXianMuBiao = 0, d.m_nZheXianFangFa = 2, d.m_fTuTiaoKuan = 1.0f;
  d.m_nProcessDisplay = 0;
  d.m_ZheXianSouSuo.m_nJuBuDieDai = 40;
  CHuaMian_ZheXian given;
  ASSERT_TRUE(CHuaMian::FromArc(d, 5, 25, std::sqrt(650.0f), 4, &given));
  auto setGiven = [&](const CHuaMian& h) {
    d.m_fHuaMianX0 = h.xs[0], d.m_fHuaMianY0 = h.ys[0];
    d.m_nHuaMianXianShu = static_cast<int>(h.xs.size()) - 1;
    for (size_t i = 0; i + 1 < h.xs.size(); ++i)
      d.m_HuaMianXian[i].m_fDx = h.xs[i + 1] - h.xs[i], d.m_HuaMianXian[i].m_fDy = h.ys[i + 1] - h.ys[i],
      d.m_HuaMianXian[i].m_bQiangDu = 0;  // the soil's strength, with the moves or without
  };
  // The moves' own end is a surface none of their moves lowers: given again,
  // it is where they stop at once.
  CalcOutcome moved;
  int code = 0;
  float last = -1.0f;
  for (int round = 0; round < 8 && moved.F != last; ++round) {
    last = moved.F;
    setGiven(round == 0 ? given : moved.polyline);
    d.m_ZheXianSouSuo.m_bJuBuSouSuo = 1;
    RunItem(d, &moved, &code);
    ASSERT_EQ(code, 1) << moved.message;
  }
  ASSERT_EQ(moved.F, last) << "the moves settle on a surface none of them lowers";
  setGiven(moved.polyline);
  RunItem(d, &moved, &code);
  ASSERT_EQ(code, 1) << moved.message;
  d.m_ZheXianSouSuo.m_bJuBuSouSuo = 0;
  CalcOutcome plain;
  RunItem(d, &plain, &code);
  ASSERT_EQ(code, 1) << plain.message;
  ASSERT_TRUE(IsResult(plain.F));

  EXPECT_EQ(moved.F, plain.F);
  const CHuaMian_ZheXian& kept = moved.polyline;
  const CHuaMian_ZheXian& run = plain.polyline;
  EXPECT_EQ(kept.xs, run.xs);
  EXPECT_EQ(kept.ys, run.ys);
  EXPECT_EQ(kept.m_fK, plain.F) << "the kept surface carries its own factor";
  EXPECT_EQ(kept.m_fLamda, run.m_fLamda);
  ASSERT_EQ(kept.m_TuTiao.size(), run.m_TuTiao.size());
  bool forces = false;
  for (size_t i = 0; i < run.m_TuTiao.size(); ++i) {
    const CHuaMianDuan &a = kept.m_TuTiao[i], &b = run.m_TuTiao[i];
    EXPECT_EQ(a.m_fBaseX1, b.m_fBaseX1) << i;
    EXPECT_EQ(a.m_fN, b.m_fN) << i;
    EXPECT_EQ(a.m_fT, b.m_fT) << i;
    EXPECT_EQ(a.m_fE2, b.m_fE2) << i;
    EXPECT_EQ(a.m_fX2, b.m_fX2) << i;
    forces = forces || b.m_fN != 0.0f;
  }
  EXPECT_TRUE(forces) << "the run's slices carry the solution's forces";
}

// A search whose most dangerous surface lies on the edge of the ranges it was
// given says so in the book, the calculation information and a box; inside,
// nothing.
TEST(Driver, ResultOnTheEdgeOfItsRangesIsToldInTheBookAndTheMessages) {
  const struct {
    const char* name;
    void (*set)(CSlipcalData&);
    const char* note;  // a part of the note, or null for none
  } rows[] = {
      {"centres around the critical one",
       [](CSlipcalData& d) {
         d.m_nHuaMian = 0, d.m_nYuanHuMuBiao = 1;
         d.m_fSouXMin = 0, d.m_fSouXMax = 8, d.m_fSouYMin = 18, d.m_fSouYMax = 28;
       },
       nullptr},
      {"centres beside it",
       [](CSlipcalData& d) {
         d.m_nHuaMian = 0, d.m_nYuanHuMuBiao = 1;
         d.m_fSouXMin = 10, d.m_fSouXMax = 16, d.m_fSouYMin = 18, d.m_fSouYMax = 28;
       },
       "圆心位于圆心搜索范围的边界上"},
      {"radii about the toe circle",
       [](CSlipcalData& d) {
         d.m_nHuaMian = 0, d.m_nYuanHuMuBiao = 3, d.m_fYuanXinX = 5, d.m_fYuanXinY = 25;
         d.m_fBanJingMin = 20, d.m_fBanJingMax = 30;
       },
       nullptr},
      {"radii short of it",
       [](CSlipcalData& d) {
         d.m_nHuaMian = 0, d.m_nYuanHuMuBiao = 3, d.m_fYuanXinX = 5, d.m_fYuanXinY = 25;
         d.m_fBanJingMin = 15, d.m_fBanJingMax = 22;
       },
       "半径位于半径搜索范围的端点上"},
      {"plane angles about the critical one",
       [](CSlipcalData& d) { d.m_nHuaMian = 1, d.m_nZhiXianMuBiao = 0, d.m_fJiaoMin = 10, d.m_fJiaoMax = 30; },
       nullptr},
      {"plane angles below it, the last one tried short of the largest",
       [](CSlipcalData& d) { d.m_nHuaMian = 1, d.m_nZhiXianMuBiao = 0, d.m_fJiaoMin = 5, d.m_fJiaoMax = 18; },
       "仰角位于角度搜索范围的端点上"},
      {"plane angles above it",
       [](CSlipcalData& d) { d.m_nHuaMian = 1, d.m_nZhiXianMuBiao = 0, d.m_fJiaoMin = 25, d.m_fJiaoMax = 35; },
       "仰角位于角度搜索范围的端点上"},
  };
  for (const auto& row : rows) {
    CSlipcalData_DengHou d = Homogeneous(20, 10, 20, 10, 20);
    d.m_nMuBiao = 0, d.m_nYuanHuFangFa = 1, d.m_fYuanXinBuChang = 1, d.m_fBanJingBuChang = 0.5f, d.m_fJiaoBuChang = 1;
    row.set(d);
    ClearMessageLog();
    std::vector<std::string> boxes;
    MessageBoxHandler old = SetMessageBoxHandler([&](const CString& t, const CString&, UINT) {
      boxes.push_back(t.GetString());
      return IDOK;
    });
    CalcOutcome out;
    int code = 0;
    const std::string book = RunItem(d, &out, &code);
    SetMessageBoxHandler(old);
    ASSERT_EQ(code, 1) << row.name << ": " << out.message;
    std::vector<std::string> warnings;
    for (const JsMessage& m : MessageLog())
      if (m.level == 101) warnings.push_back(m.text.GetString());
    if (!row.note) {
      EXPECT_EQ(book.find("请扩大搜索范围"), std::string::npos) << row.name;
      EXPECT_TRUE(warnings.empty()) << row.name << ": " << warnings.front();
      EXPECT_TRUE(boxes.empty()) << row.name << ": " << boxes.front();
      continue;
    }
    EXPECT_NE(book.find(row.note), std::string::npos) << row.name;
    // Shown in a box as well, since the book alone is easily not read.
    ASSERT_EQ(boxes.size(), 1u) << row.name;
    EXPECT_NE(boxes[0].find(row.note), std::string::npos) << row.name;
    ASSERT_EQ(warnings.size(), 1u) << row.name;
    EXPECT_NE(warnings[0].find(row.note), std::string::npos) << row.name << ": " << warnings[0];
  }
}

// A given circle that leaves the ground above its centre: the book splits the
// soil's resistance into the base's and the closing side's: c 30 along the
// side's 2 m from the centre up to the crest.
TEST(Book, CircleClosedAtItsSideStatesTheColumnOnThatSide) {
  CSlipcalData_DengHou d = Homogeneous(10.0f / std::tan(60.0f / 57.29578f), 10, 18, 30, 0);
  d.m_nMuBiao = 0, d.m_nHuaMian = 0, d.m_nYuanHuMuBiao = 2, d.m_nYuanHuFangFa = 0;
  d.m_fYuanXinX = 1.69f, d.m_fYuanXinY = 8.0f, d.m_fBanJing = 8.18f;
  CalcOutcome out;
  int code = 0;
  const std::string book = RunItem(d, &out, &code);
  ASSERT_EQ(code, 1) << out.message;
  EXPECT_NE(book.find("（注意：土体部分抗滑力  = 土体底部抗滑力 + 土体竖向抗滑力）"), std::string::npos) << book;
  EXPECT_NE(book.find("土体竖向抗滑力  = 60.000(kN)"), std::string::npos) << book;
  // A circle that leaves the ground on its lower half has no such column.
  d.m_fYuanXinX = 0, d.m_fYuanXinY = 14.7f, d.m_fBanJing = 14.7f;
  EXPECT_EQ(RunItem(d, &out, &code).find("土体竖向抗滑力"), std::string::npos);
}

// The factor at which the residual thrust vanishes is found only where the
// thrust depends on the factor; a surface with nothing sliding over it (one
// in the air above the crest) has no such factor, whatever a bracket says.
TEST(Driver, ResidualFactorOfASurfaceWithoutThrustIsNotFound) {
  CSlipcalData_DengHou d = Homogeneous(20, 10, 20, 10, 20);
  d.m_nMuBiao = 1, d.m_nShengYuMuBiao = 3, d.m_nAnQuanFangFa = 0, d.m_fShengYuK = 1.25f;
  d.m_fHuaMianX0 = 0, d.m_fHuaMianY0 = 15, d.m_nHuaMianXianShu = 1;
  d.m_HuaMianXian[0].m_fDx = 30, d.m_HuaMianXian[0].m_fDy = 0;
  d.m_HuaMianXian[0].m_bQiangDu = 0, d.m_HuaMianXian[0].m_fShiGao = 0;
  for (int model : {0, 1}) {
    d.m_nAnQuanFangFa = model;
    ClearMessageLog();
    CalcOutcome out;
    int code = 0;
    const std::string book = RunItem(d, &out, &code);
    EXPECT_EQ(code, 0) << model;
    EXPECT_EQ(book.find("剩余下滑力为0时的安全系数为"), std::string::npos) << model << book;
    int told = 0;
    for (const JsMessage& m : MessageLog())
      told += m.level == 102 && m.text == "无法求出安全系数，一般情况下认为此坡安全!";
    EXPECT_EQ(told, 1) << model;
    EXPECT_EQ(d.m_fShengYuK, 1.25f);
  }
}

// A polyline's result drawing is the model's basic sketch, the bars whole and
// from their crossings with the surface to their far ends, then the given
// surface's moment centre labelled with its factor; after a search the
// surface the engineer entered is left out of the sketch and the search's
// surfaces follow the bars. No slice is drawn in the result.
TEST(Driver, APolylineResultIsTheBasicSketchTheBarsAndItsCentre) {
  using Drawn = std::vector<std::pair<int, int>>;
  auto listed = [](const CBase_SGT& c, Drawn& out) {
    for (const DxfEntity* x = c.m_pHead; x; x = x->m_pNext) out.emplace_back(x->m_nType, x->m_nColor);
  };
  CHuaMian given;
  CSlipcalData_FuZa d = ComplexItemWithGivenPolyline(given);
  d.m_ZheXianSouSuo.m_bJuBuSouSuo = 0;
  d.m_nJinDaiShu = 1, d.m_nJinDaiLeiXing = 1;
  CWDMaoGan& a = d.m_JinDai[0];
  a.m_fGaoDu = 5, a.m_fJianJu = 1, a.m_fZongChang = 12, a.m_fQingJiao = 15;
  a.m_fKangLaLi = 100, a.m_fMaoGuChang = 6, a.m_fMaoGuZhiJing = 0.4f, a.m_fNianJieQiangDu = 40;
  CalcOutcome out;
  int code = 0;
  CBase_SGT run;
  RunItem(d, &out, &code, nullptr, &run);
  ASSERT_EQ(code, 1) << out.message;
  CBase_SGT sketch, bars, centre;
  Draw_JianTu_Basic(&d, &sketch, 0, 0);
  out.polyline.Draw_TuTiao(&bars, 0, 0);
  ASSERT_GT(bars.GetEntityCount(), 1) << "the bar and its part beyond the surface";
  out.polyline.m_fK = out.F;
  out.polyline.Draw_YuanHu(&centre, 0, 0, 1000.0f, 1);
  Drawn expected, drawn;
  for (const CBase_SGT* part : {&sketch, &bars, &centre}) listed(*part, expected);
  listed(run, drawn);
  EXPECT_EQ(drawn, expected);

  // A search whose window lists no surfaces: the sketch without the entered
  // surface, then the bars of the surface found.
  CHuaMian_ZheXian chosen(d);
  chosen.SetPoints(given.xs, given.ys);
  g_PolylineSearchWindow = [&](CHuaMian_ZheXian&, const HuaMianJiLu*, PolylineSearchResult* r) {
    r->status = SearchStatus::Found, r->best = chosen, r->F = 1.375f;
    return 1;
  };
  d.m_nZheXianMuBiao = 1;
  CBase_SGT searched;
  RunItem(d, &out, &code, nullptr, &searched);
  g_PolylineSearchWindow = nullptr;
  ASSERT_EQ(code, 1) << out.message;
  CSlipcalData_FuZa bare = d;
  bare.m_nHuaMianXianShu = 0;
  CBase_SGT bareSketch, foundBars;
  Draw_JianTu_Basic(&bare, &bareSketch, 0, 0);
  ASSERT_LT(bareSketch.GetEntityCount(), sketch.GetEntityCount()) << "the entered surface is left out";
  out.polyline.Draw_TuTiao(&foundBars, 0, 0);
  Drawn expectedSearch, drawnSearch;
  for (const CBase_SGT* part : {&bareSketch, &foundBars}) listed(*part, expectedSearch);
  listed(searched, drawnSearch);
  EXPECT_EQ(drawnSearch, expectedSearch);
  EXPECT_EQ(d.m_nHuaMianXianShu, 5) << "the item keeps its entered surface";
}

// The polyline an outcome keeps is the item's surface after its run: with the
// run's engine gone it still draws the item's anchors and reads its slice
// loads, it is sliced and reinforced on the item's data, and set on a new
// engine it is sliced, reinforced and solved as the item's own surface is.
TEST(Driver, AKeptPolylineAnswersAsTheItemAfterItsRun) {
  CHuaMian given;
  CSlipcalData_FuZa d = ComplexItemWithGivenPolyline(given);
  d.m_ZheXianSouSuo.m_bJuBuSouSuo = 0;
  d.m_nJinDaiShu = 1, d.m_nJinDaiLeiXing = 1;
  CWDMaoGan& a = d.m_JinDai[0];
  a.m_fGaoDu = 5, a.m_fJianJu = 1, a.m_fZongChang = 12, a.m_fQingJiao = 15;
  a.m_fKangLaLi = 100, a.m_fMaoGuChang = 6, a.m_fMaoGuZhiJing = 0.4f, a.m_fNianJieQiangDu = 40;
  a.m_fLiTiaoZheng = 1, a.m_fFaXiangXiShu = 0;
  CalcOutcome out;
  int code = 0;
  RunItem(d, &out, &code);
  ASSERT_EQ(code, 1) << out.message;
  const CHuaMian_ZheXian& kept = out.polyline;
  EXPECT_EQ(kept.Engine(), nullptr) << "the run's engine is gone with the run";

  CBase_SGT anchors, expectedAnchors;
  kept.DrawAnchors(&anchors, 0, 0);
  DrawAnchorMarks(d, &expectedAnchors, 0, 0);
  ASSERT_GT(expectedAnchors.GetEntityCount(), 0);
  EXPECT_EQ(anchors.GetEntityCount(), expectedAnchors.GetEntityCount());
  const CHuaMianDuan& s = kept.m_TuTiao.at(kept.m_TuTiao.size() / 2);
  CWDTuTiaoLi loads, expectedLoads;
  kept.GetSliceLoads(s.m_fBaseX1, s.m_fBaseY1, s.m_fBaseX2, s.m_fBaseY2, &loads);
  d.GetPorePressure(s.m_fBaseX1, s.m_fBaseY1, s.m_fBaseX2, s.m_fBaseY2, &expectedLoads);
  ASSERT_GT(expectedLoads.v[0], 0.0f);
  EXPECT_EQ(loads.v[0], expectedLoads.v[0]);

  EnginePtr fresh = MakeEngine(&d);
  CHuaMian_ZheXian again = kept;
  again.Bind(*fresh);
  EXPECT_EQ(again.Engine(), fresh.get());
  const CHuaMian_ZheXian own = OnItem(d, *fresh);
  // Still on no engine, it is cut and reinforced on the item's data.
  std::vector<CHuaMianDuan> keptSlices;
  EXPECT_EQ(kept.BuildSlices(keptSlices), 1);
  ASSERT_EQ(keptSlices.size(), own.m_TuTiao.size());
  for (size_t i = 0; i < keptSlices.size(); ++i) {
    EXPECT_EQ(keptSlices[i].m_fW, own.m_TuTiao[i].m_fW) << i;
    EXPECT_EQ(keptSlices[i].m_fJ, own.m_TuTiao[i].m_fJ) << i;
  }
  std::vector<CHuaMianDuan> slices;
  again.BuildSlices(slices);
  ASSERT_EQ(slices.size(), own.m_TuTiao.size());
  float pull = 0;
  for (size_t i = 0; i < slices.size(); ++i) {
    EXPECT_EQ(slices[i].m_fW, own.m_TuTiao[i].m_fW) << i;
    EXPECT_EQ(slices[i].m_fC, own.m_TuTiao[i].m_fC) << i;
    EXPECT_EQ(slices[i].m_fJ, own.m_TuTiao[i].m_fJ) << i;
    pull += slices[i].m_fJ;
  }
  EXPECT_GT(pull, 1.0f) << "the bar holds the mass";
  float c = -1, fai = -1, c0 = -2, fai0 = -2;
  again.GetStrengthAt(10, 2, &c, &fai);
  fresh->GetCFai(10, 2, &c0, &fai0);
  EXPECT_EQ(c, c0);
  EXPECT_EQ(fai, fai0);
  EXPECT_FLOAT_EQ(SolvedBy(again, 2).F, out.F);

  // An item edited after the run: the surface set on an engine of it reads it as it now stands.
  d.m_JinDai[0].m_fGaoDu = 6;
  EnginePtr edited = MakeEngine(&d);
  again.Bind(*edited);
  EXPECT_NEAR(again.m_fJinDaiTouY[0], 6.0f, 1e-5f);
}

// No anchor is designed on a polyline: under the anchor-design target a
// polyline run keeps the item's anchors and design factor as they stand, and
// its result moves from the factor's only by that target's two soil and bar
// rules: a bar is held by its whole pull-out resistance, and the given
// surface's segments take the soil's strength. It is therefore the factor's
// run with the segments' own strength off and a tensile resistance no
// pull-out resistance reaches, surface for surface, with or without the local
// moves; nothing else of the target (the given surface's end, a design) may
// reach the run.
TEST(Driver, APolylineUnderTheAnchorDesignTargetDesignsNothing) {
  const auto item = [](int target, int local, int ownStrength, float tensile) {
    CSlipcalData_FuZa d = HomogeneousComplex(20, 10, 20, 10, 20);
    d.m_nMuBiao = target, d.m_nHuaMian = 2, d.m_nZheXianMuBiao = 0, d.m_nZheXianFangFa = 2, d.m_fTuTiaoKuan = 1.0f;
    d.m_ZheXianSouSuo.m_bJuBuSouSuo = local, d.m_ZheXianSouSuo.m_nJuBuDieDai = 20;
    d.m_fKo = 3.0f, d.m_fSheJiHouK = 1.375f;
    CHuaMian given;
    CHuaMian::FromArc(d, 5, 25, std::sqrt(650.0f), 5, &given);
    d.m_fHuaMianX0 = given.xs[0], d.m_fHuaMianY0 = given.ys[0], d.m_nHuaMianXianShu = 5;
    for (int i = 0; i < 5; ++i) {
      CWDHuaMianXianDuan& s = d.m_HuaMianXian[i];
      s.m_fDx = given.xs[i + 1] - given.xs[i], s.m_fDy = given.ys[i + 1] - given.ys[i];
      s.m_bQiangDu = ownStrength, s.m_fC = 10, s.m_fFai = 30;
    }
    d.m_nJinDaiShu = 1, d.m_nJinDaiLeiXing = 1;
    CWDMaoGan& a = d.m_JinDai[0];
    a.m_fGaoDu = 5, a.m_fJianJu = 1, a.m_fZongChang = 12, a.m_fQingJiao = 15;
    a.m_fKangLaLi = tensile, a.m_fMaoGuChang = 6, a.m_fMaoGuZhiJing = 0.4f, a.m_fNianJieQiangDu = 40;
    a.m_fLiTiaoZheng = 1, a.m_fFaXiangXiShu = 0;
    return d;
  };
  for (const int local : {0, 1}) {
    SCOPED_TRACE(local ? "with the local moves" : "the given surface alone");
    CSlipcalData_FuZa design = item(2, local, 1, 100), factor = item(0, local, 1, 100), same = item(0, local, 0, 1e7f);
    CalcOutcome d, f, s;
    int code = 0;
    RunItem(design, &d, &code);
    ASSERT_EQ(code, 1) << d.message;
    RunItem(factor, &f, &code);
    ASSERT_EQ(code, 1) << f.message;
    RunItem(same, &s, &code);
    ASSERT_EQ(code, 1) << s.message;
    // The bar's pull-out resistance is above its tensile resistance, so the two targets differ.
    ASSERT_GT(design.m_JinDai[0].m_fKangBaLi, 100.0f);
    EXPECT_GT(std::fabs(d.F - f.F), 0.05f) << d.F << " " << f.F;
    EXPECT_NEAR(d.F, s.F, 1e-4f * s.F);
    EXPECT_EQ(d.polyline.xs, s.polyline.xs);
    EXPECT_EQ(d.polyline.ys, s.polyline.ys);
    if (!local) {
      EXPECT_FLOAT_EQ(d.polyline.xs.back(), design.m_fHuaMianX0 + [&] {
        float sum = 0;
        for (int i = 0; i < design.m_nHuaMianXianShu; ++i) sum += design.m_HuaMianXian[i].m_fDx;
        return sum;
      }()) << "the given surface ends where it was entered";
    }
    const CWDMaoGan& a = design.m_JinDai[0];
    EXPECT_EQ(a.m_fZongChang, 12.0f);
    EXPECT_EQ(a.m_fMaoGuChang, 6.0f);
    EXPECT_EQ(a.m_fKangLaLi, 100.0f) << "the entered tensile resistance stays as entered";
    EXPECT_EQ(design.m_fSheJiHouK, 1.375f);
  }
}

// The result drawing is drawn by the run while it calculates, on the water the
// calculation uses: a dike item in its construction period stands in the
// outer water level for its water line, and its strips are the book's, not
// those the entered water line would cut.
TEST(ResultDrawing, ResidualStripsAreTheBooksInTheConstructionPeriod) {
  for (int code : {0, 1}) {
    SCOPED_TRACE(code);
    CSlipcalData_DengHou d = Homogeneous(20, 10, 20, 10, 20);
    d.m_nMuBiao = 1, d.m_nShengYuMuBiao = 0, d.m_fShengYuK = 1.2f;
    d.m_bKaoLvShui = 1, d.m_fPoWaiShuiWei = 4, d.m_nShuiXianShu = 1, d.m_fShuiXianX0 = 0, d.m_fShuiXianY0 = 6;
    d.m_ShuiXian[0].m_fDx = 40, d.m_ShuiXian[0].m_fDy = -3;
    d.m_nHuaMianXianShu = 1, d.m_fHuaMianX0 = 0, d.m_fHuaMianY0 = 0;
    d.m_HuaMianXian[0].m_fDx = 30, d.m_HuaMianXian[0].m_fDy = 10;
    // The code and period with the options the page then holds.
    d.m_nGuiFan = code, d.m_nGongQi = 1;
    d.UpdateOptionFlags();
    MessageBoxHandler old = SetMessageBoxHandler([](const CString&, const CString&, UINT) { return IDYES; });
    CalcOutcome out;
    int result = 0;
    CBase_SGT drawn, sketch;
    const std::string book = RunItem(d, &out, &result, nullptr, &drawn);
    SetMessageBoxHandler(old);
    ASSERT_EQ(result, 1) << out.message;
    Draw_JianTu(&d, &sketch, 0, 0);
    int strips = 0;
    for (size_t p = book.find("本块始点X"); p != std::string::npos; p = book.find("本块始点X", p + 1)) ++strips;
    EXPECT_EQ(strips, 4);
    // Each strip adds its left side to the sketch.
    EXPECT_EQ(drawn.GetEntityCount() - sketch.GetEntityCount(), strips);
  }
}

// The calculate command's drivers take the item, the window's canvas and the
// book: the result is drawn into the canvas while the run calculates (a null
// canvas draws nothing and the run and its book are the same), and the book,
// once its slice rows are written, shows the slice query the circle found;
// going back there abandons the run without a word of success and leaves the
// book without its sums.
TEST(Driver, KindDriversDrawIntoTheCanvasAndShowTheSlicesFirst) {
  CSlipcalData_DengHou a;
  CSlipcalData_QingXie b;
  CSlipcalData_FuZa c;
  const auto run = [&](CSlipcalData* d, CBase_SGT* canvas, FILE* fp) {
    if (d == &a) return JiSuan_DengHou(&a, canvas, fp);
    if (d == &b) return JiSuan_QingXie(&b, canvas, fp);
    return JiSuan_FuZa(&c, canvas, fp);
  };
  for (CSlipcalData* d : {static_cast<CSlipcalData*>(&a), static_cast<CSlipcalData*>(&b), static_cast<CSlipcalData*>(&c)}) {
    SCOPED_TRACE(d->m_nDataKind);
    d->m_nMuBiao = 0, d->m_nHuaMian = 0, d->m_nYuanHuMuBiao = 2, d->m_nGuiFan = 0;
    int asked = 0, answer = 1;
    YuanHuJiLu shown;
    float shownF = 0;
    g_SliceQueryWindow = [&](CSlipcalData& item, float F, const YuanHuJiLu& circle, const CHuaMian_ZheXian&,
                             CTiaoFenFaBase*) {
      EXPECT_EQ(&item, d);
      ++asked, shown = circle, shownF = F;
      return answer;
    };
    CBase_SGT canvas;
    FILE* fp = std::tmpfile();
    ASSERT_EQ(run(d, &canvas, fp), 1);
    const std::string book = StreamText(fp);
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(shown.x, d->m_fYuanXinX);
    EXPECT_EQ(shown.r, d->m_fBanJing);
    char factor[64];
    std::snprintf(factor, sizeof factor, "滑动安全系数    = %.3f", shownF);
    EXPECT_NE(book.find(factor), std::string::npos) << book;
    const DxfLayer* xs = canvas.FindLayer("XS");
    ASSERT_NE(xs, nullptr);
    EXPECT_EQ(xs->color, 7);
    CBase_SGT sketch;
    Draw_JianTu(d, &sketch, 0, 0);
    EXPECT_GT(canvas.GetEntityCount(), sketch.GetEntityCount()) << "the circle's caption over the sketch";

    FILE* again = std::tmpfile();
    EXPECT_EQ(run(d, nullptr, again), 1);
    EXPECT_EQ(StreamText(again), book);

    // The query comes with the book, after the slice rows and before the sums.
    answer = 0;
    asked = 0;
    EXPECT_EQ(run(d, nullptr, nullptr), 1);
    EXPECT_EQ(asked, 0) << "no book, no query";
    ClearMessageLog();
    CBase_SGT abandoned;
    FILE* unfinished = std::tmpfile();
    EXPECT_EQ(run(d, &abandoned, unfinished), 101);
    EXPECT_EQ(asked, 1);
    const std::string part = StreamText(unfinished);
    const size_t sums = book.find("      总的下滑力");
    ASSERT_NE(sums, std::string::npos);
    EXPECT_EQ(part, book.substr(0, sums - 1)) << "the book up to the slice rows, without the sums";
    for (const JsMessage& m : MessageLog()) {
      EXPECT_NE(m.text, CString("计算成功 !"));
      EXPECT_NE(m.text, CString("计算失败 !"));
    }
    g_SliceQueryWindow = nullptr;
  }
}

// The slices the engineer is shown before the results are those the factor
// came from: a dike item in its construction period is calculated, and its
// slices shown, with the outer water level in place of its water line.
TEST(Driver, TheSliceQueryShowsTheSlicesTheFactorCameFrom) {
  for (int code : {0, 1, 7}) {
    SCOPED_TRACE(code);
    CSlipcalData_DengHou d = Homogeneous(20, 10, 20, 10, 20);
    d.m_nMuBiao = 0, d.m_nHuaMian = 0, d.m_nYuanHuMuBiao = 2, d.m_nYuanHuFangFa = 1;
    d.m_fYuanXinX = 5, d.m_fYuanXinY = 25, d.m_fBanJing = std::sqrt(650.0f), d.m_fTuTiaoKuan = 0.5f;
    d.m_bKaoLvShui = 1, d.m_fPoWaiShuiWei = 2, d.m_nShuiXianShu = 1, d.m_fShuiXianX0 = 0, d.m_fShuiXianY0 = 8;
    d.m_ShuiXian[0].m_fDx = 40, d.m_ShuiXian[0].m_fDy = -6;
    // The code and period with the options the page then holds.
    d.m_nGuiFan = code, d.m_nGongQi = 1;
    d.UpdateOptionFlags();
    float shown = 0;
    g_SliceQueryWindow = [&](CSlipcalData& item, float, const YuanHuJiLu& c, const CHuaMian_ZheXian&, CTiaoFenFaBase*) {
      shown = MakeEngine(&item)->Get_K(c.x, c.y, c.r);
      return 1;
    };
    MessageBoxHandler old = SetMessageBoxHandler([](const CString&, const CString&, UINT) { return IDYES; });
    CalcOutcome out;
    int result = 0;
    RunItem(d, &out, &result);
    SetMessageBoxHandler(old);
    g_SliceQueryWindow = nullptr;
    ASSERT_EQ(result, 1) << out.message;
    EXPECT_FLOAT_EQ(shown, out.F);
    EXPECT_EQ(d.m_fShuiXianY0, 8.0f) << "the item keeps its water line";
  }
}

// A run that fails for a reason of its own tells the reason once, before the
// summary, so that the window's status and reasons say why it failed.
TEST(Driver, AFailedRunTellsItsReasonBeforeTheSummary) {
  const struct {
    const char* name;
    void (*set)(CSlipcalData_DengHou& d);
    const char* reason;
  } rows[] = {
      {"a given circle above the slope",
       [](CSlipcalData_DengHou& d) {
         d.m_nMuBiao = 0, d.m_nHuaMian = 0, d.m_nYuanHuMuBiao = 2;
         d.m_fYuanXinX = 5, d.m_fYuanXinY = 60, d.m_fBanJing = 1;
       },
       "没有找到有效的滑动面"},
      {"a residual target with no routine", [](CSlipcalData_DengHou& d) { d.m_nMuBiao = 1, d.m_nShengYuMuBiao = 7; },
       "该剩余下滑力计算目标尚未提供"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    CSlipcalData_DengHou d = Homogeneous(20, 10, 20, 10, 20);
    row.set(d);
    ClearMessageLog();
    CalcOutcome out;
    int code = -1;
    RunItem(d, &out, &code);
    EXPECT_EQ(code, 0);
    std::vector<std::string> said;
    for (const JsMessage& m : MessageLog())
      if (m.level == 201) said.push_back(m.text.GetString());
    EXPECT_EQ(said, (std::vector<std::string>{row.reason, "计算失败 !"}));
  }
}

// Each kind's driver writes the book's head and leaves the result block to the
// routine of the target and shape: run on its own, the routine writes that
// block, and the driver's book is its head followed by it.
TEST(Driver, EachShapesRoutineWritesTheResultBlockOfItsDriversBook) {
  CHuaMian given;
  CSlipcalData_DengHou u;
  CSlipcalData_QingXie q;
  CSlipcalData_FuZa z, zp = ComplexItemWithGivenPolyline(given);
  zp.m_ZheXianSouSuo.m_bJuBuSouSuo = 0;
  const struct {
    const char* name;
    CSlipcalData* d;
    int shape;
    int (*routine)(CSlipcalData*, FILE*);
    const char* opening;  // the block's first line
  } rows[] = {
      {"uniform circle", &u, 0,
       [](CSlipcalData* d, FILE* fp) { return JiSuan_YuanHu_DengHou(static_cast<CSlipcalData_DengHou*>(d), nullptr, fp); },
       "      滑动圆心        = ("},
      {"inclined circle", &q, 0,
       [](CSlipcalData* d, FILE* fp) { return JiSuan_YuanHu_QingXie(static_cast<CSlipcalData_QingXie*>(d), nullptr, fp); },
       "      滑动圆心        = ("},
      {"complex circle", &z, 0,
       [](CSlipcalData* d, FILE* fp) { return JiSuan_YuanHu_FuZa(static_cast<CSlipcalData_FuZa*>(d), nullptr, fp); },
       "      滑动圆心        = ("},
      {"uniform plane", &u, 1,
       [](CSlipcalData* d, FILE* fp) { return JiSuan_ZhiXian_DengHou(static_cast<CSlipcalData_DengHou*>(d), nullptr, fp); },
       "破裂面:\n"},
      {"inclined plane", &q, 1,
       [](CSlipcalData* d, FILE* fp) { return JiSuan_ZhiXian_QingXie(static_cast<CSlipcalData_QingXie*>(d), nullptr, fp); },
       "破裂面:\n"},
      {"complex plane", &z, 1,
       [](CSlipcalData* d, FILE* fp) { return JiSuan_ZhiXian_FuZa(static_cast<CSlipcalData_FuZa*>(d), nullptr, fp); },
       "   最不利破裂面:\n"},
      {"complex polyline", &zp, 2,
       [](CSlipcalData* d, FILE* fp) { return JiSuan_ZheXian_FuZa(static_cast<CSlipcalData_FuZa*>(d), nullptr, fp); },
       "\t      滑动安全系数    = "},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    CSlipcalData& d = *row.d;
    d.m_nMuBiao = 0, d.m_nHuaMian = row.shape, d.m_nGuiFan = 0;
    d.m_nYuanHuMuBiao = 2, d.m_nZhiXianMuBiao = 2, d.m_fPoLieDianGao = 2, d.m_fPoLieJiao = 20;
    FILE* whole = std::tmpfile();
    CalcOutcome out;
    ASSERT_EQ(RunObserved(&d, whole, nullptr, nullptr, &out), 1) << out.message;
    const std::string book = StreamText(whole);
    FILE* own = std::tmpfile();
    ASSERT_EQ(row.routine(&d, own), 1);
    const std::string block = StreamText(own);
    ASSERT_GT(book.size(), block.size());
    EXPECT_EQ(book.substr(book.size() - block.size()), block) << book;
    EXPECT_EQ(block.find(row.opening) < 40, true) << block.substr(0, 80);
    const std::string head = book.substr(0, book.size() - block.size());
    // The head ends with the result drawing's line, under its caption.
    const size_t caption = head.find("[计算结果图]\n");
    ASSERT_NE(caption, std::string::npos);
    const std::string drawing = "_AQXS.DXF%%%VarnothScript]%%%\n";
    ASSERT_GT(head.size(), drawing.size());
    EXPECT_EQ(head.substr(head.size() - drawing.size()), drawing) << head.substr(caption);
  }
}

// A shape that has no routine of its kind calculates nothing: the driver says
// once that the calculation failed, and the book keeps its head alone.
TEST(Driver, AShapeWithoutARoutineFailsOnceWithTheHeadAlone) {
  CSlipcalData_DengHou u;
  CSlipcalData_QingXie q;
  CSlipcalData_FuZa z;
  const struct {
    const char* name;
    CSlipcalData* d;
    int shape;
  } rows[] = {{"uniform polyline", &u, 2}, {"inclined polyline", &q, 2}, {"complex shape 3", &z, 3}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    row.d->m_nMuBiao = 0, row.d->m_nHuaMian = row.shape, row.d->m_nGuiFan = 0;
    ClearMessageLog();
    FILE* fp = std::tmpfile();
    CalcOutcome out;
    EXPECT_EQ(RunObserved(row.d, fp, nullptr, nullptr, &out), 0);
    const std::string book = StreamText(fp);
    const std::string drawing = "_AQXS.DXF%%%VarnothScript]%%%\n";
    ASSERT_GT(book.size(), drawing.size());
    EXPECT_EQ(book.substr(book.size() - drawing.size()), drawing) << book;
    int failed = 0;
    for (const JsMessage& m : MessageLog()) failed += m.text == CString("计算失败 !");
    EXPECT_EQ(failed, 1);
  }
}

// The slices are shown for the circles and a given polyline, the surfaces
// whose slices the query knows; a plane and a residual force go straight to
// their results.
TEST(Driver, APlaneOrAResidualForceOpensNoSliceQuery) {
  const struct {
    const char* name;
    int target, shape;
    int asked;
  } rows[] = {{"given circle", 0, 0, 1}, {"given plane", 0, 1, 0}, {"residual force", 1, 0, 0}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    CSlipcalData_DengHou d = Homogeneous(20, 10, 20, 10, 20);
    d.m_nMuBiao = row.target, d.m_nHuaMian = row.shape, d.m_nYuanHuMuBiao = 2, d.m_nZhiXianMuBiao = 2;
    d.m_fYuanXinX = 5, d.m_fYuanXinY = 25, d.m_fBanJing = std::sqrt(650.0f);
    d.m_fPoLieDianGao = 2, d.m_fPoLieJiao = 20;
    d.m_nShengYuMuBiao = 0, d.m_fShengYuK = 1.2f, d.m_fHuaMianX0 = 0, d.m_fHuaMianY0 = 0, d.m_nHuaMianXianShu = 1;
    d.m_HuaMianXian[0].m_fDx = 30, d.m_HuaMianXian[0].m_fDy = 10;
    int asked = 0;
    g_SliceQueryWindow = [&](CSlipcalData&, float, const YuanHuJiLu&, const CHuaMian_ZheXian&, CTiaoFenFaBase*) {
      return ++asked, 1;
    };
    CalcOutcome out;
    int code = 0;
    RunItem(d, &out, &code);
    g_SliceQueryWindow = nullptr;
    EXPECT_EQ(code, 1) << out.message;
    EXPECT_EQ(asked, row.asked);
  }
}

// A complex item's given circle is weighed with its strips' pieces held, as a
// design weighs it, and the item keeps its factor as the one its anchors
// stand at, with their bar areas; the layered kinds keep what they stored.
TEST(Driver, AComplexGivenCircleKeepsItsFactorAsTheAnchorsFactor) {
  for (int target : {2, 5}) {
    SCOPED_TRACE(target);
    CSlipcalData_FuZa d = HomogeneousComplex(20, 10, 20, 10, 20);
    d.m_nMuBiao = 0, d.m_nHuaMian = 0, d.m_nYuanHuMuBiao = target, d.m_nYuanHuFangFa = 1;
    d.m_fYuanXinX = 5, d.m_fYuanXinY = 25, d.m_fBanJing = std::sqrt(650.0f);
    d.m_fSheJiHouK = -1.0f;
    // An anchor the circle cuts, whose bar area the circle's forces give.
    d.m_nJinDaiShu = 1, d.m_nJinDaiLeiXing = 1;
    CWDMaoGan& a = d.m_JinDai[0];
    a.m_fGaoDu = 3, a.m_fJianJu = 1, a.m_fZongChang = 12, a.m_fQingJiao = 15;
    a.m_fKangLaLi = 300, a.m_fMaoGuChang = 6, a.m_fMaoGuZhiJing = 0.4f, a.m_fNianJieQiangDu = 40;
    d.m_fPeiJinMianJi[0] = -1.0f;
    CSlipcalData_FuZa weighed = d;
    weighed.Prepare();
    weighed.PrepareCalc();
    CTiaoFenFa_FuZa e(&weighed);
    const float held = e.Cal_AQXS(5, 25, std::sqrt(650.0f));
    CalcOutcome out;
    int code = 0;
    RunItem(d, &out, &code);
    ASSERT_EQ(code, 1) << out.message;
    EXPECT_EQ(out.F, held);
    EXPECT_NEAR(d.m_fSheJiHouK, out.F, 1e-4f);
    EXPECT_GT(d.m_fPeiJinMianJi[0], 0.0f);

    CSlipcalData_DengHou u = Homogeneous(20, 10, 20, 10, 20);
    u.m_nMuBiao = 0, u.m_nHuaMian = 0, u.m_nYuanHuMuBiao = target, u.m_nYuanHuFangFa = 1;
    u.m_fYuanXinX = 5, u.m_fYuanXinY = 25, u.m_fBanJing = std::sqrt(650.0f);
    u.m_fSheJiHouK = -1.0f;
    RunItem(u, &out, &code);
    ASSERT_EQ(code, 1) << out.message;
    EXPECT_EQ(u.m_fSheJiHouK, -1.0f);
  }
}

// A routine that ends with 101 has told the engineer already and writes no
// result block: an anchor design with no anchor, a given polyline whose
// slices the engineer leaves or whose local moves have no pass to make, and a
// polyline search the engineer goes back from. The book keeps the head alone.
TEST(Driver, ARoutineEndingWith101WritesNothingAfterTheHead) {
  CHuaMian given;
  const struct {
    const char* name;
    void (*set)(CSlipcalData_FuZa&);
    int answer;  // the slice query's
  } rows[] = {
      {"circle design without anchors",
       [](CSlipcalData_FuZa& d) {
         d.m_nMuBiao = 2, d.m_nHuaMian = 0, d.m_nYuanHuMuBiao = 2, d.m_nJinDaiShu = 0;
         d.m_fYuanXinX = 5, d.m_fYuanXinY = 25, d.m_fBanJing = std::sqrt(650.0f);
         d.m_nProcessDisplay = 1;  // refused before its progress window opens
       },
       1},
      {"plane design without anchors",
       [](CSlipcalData_FuZa& d) {
         d.m_nMuBiao = 2, d.m_nHuaMian = 1, d.m_nZhiXianMuBiao = 2, d.m_nJinDaiShu = 0;
         d.m_fPoLieDianGao = 2, d.m_fPoLieJiao = 20;
       },
       1},
      {"given polyline whose slices are left",
       [](CSlipcalData_FuZa& d) { d.m_ZheXianSouSuo.m_bJuBuSouSuo = 0; }, 0},
      {"given polyline with no local pass",
       [](CSlipcalData_FuZa& d) { d.m_ZheXianSouSuo.m_bJuBuSouSuo = 1, d.m_ZheXianSouSuo.m_nJuBuDieDai = 0; }, 1},
      // The window holds a surface it found when the engineer goes back.
      {"polyline search left with 返回", [](CSlipcalData_FuZa& d) { d.m_nZheXianMuBiao = 1, d.m_nProcessDisplay = 1; },
       1},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    CSlipcalData_FuZa d = ComplexItemWithGivenPolyline(given);
    d.m_nGuiFan = 0;
    row.set(d);
    g_SliceQueryWindow = [&](CSlipcalData&, float, const YuanHuJiLu&, const CHuaMian_ZheXian&, CTiaoFenFaBase*) {
      return row.answer;
    };
    int opened = 0;
    g_OpenCircleProgress = [&](CTiaoFenFaBase&, int) { return ++opened, std::unique_ptr<CSearchDisplay>(); };
    g_PolylineSearchWindow = [](CHuaMian_ZheXian&, const HuaMianJiLu*, PolylineSearchResult* r) {
      r->status = SearchStatus::Found, r->F = 1.375f;
      return 0;
    };
    MessageBoxHandler old = SetMessageBoxHandler([](const CString&, const CString&, UINT) { return IDOK; });
    CalcOutcome out;
    int code = 0;
    const std::string book = RunItem(d, &out, &code);
    SetMessageBoxHandler(old);
    g_SliceQueryWindow = nullptr;
    g_OpenCircleProgress = nullptr;
    g_PolylineSearchWindow = nullptr;
    EXPECT_EQ(code, 101) << out.message;
    EXPECT_EQ(opened, 0);
    const std::string drawing = "_AQXS.DXF%%%VarnothScript]%%%\n";
    ASSERT_GT(book.size(), drawing.size());
    EXPECT_EQ(book.substr(book.size() - drawing.size()), drawing) << book.substr(book.rfind("[计算结果图]"));
  }
}
