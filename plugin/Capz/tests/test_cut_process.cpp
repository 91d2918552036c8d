// The bar cut-off display: its three layers, step by step, on a small pile
// whose cut-off lists are set by hand.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "capz/CutSteelProcessDlg.h"
#include "capz/ZmTables.h"
#include "drawkit3d/dxf_entity.h"
#include "pilex/capdesign.h"
#include "pilex/sgt_cutsteel.h"
#include "suite/gui_test.h"

namespace {

// A 12 m pile 2 m deep; three bars resisting 1, 2 and 3 (10³ kN·m) in steps.
CCutsteel Side() {
  // The pile length is in metres, while depth and positions are in millimetres, so m_fX ends at
  // 12000 for m_fL = 12. The tests read their expected coordinates off these numbers; changing one
  // here shifts them.
  CCutsteel c;
  c.m_fL = 12;
  c.m_fH = 2000;
  c.m_nTongChang = 2;
  c.m_LeiJi.m_nNum = 3;
  c.m_LeiJi.m_fM = {1e9f, 2e9f, 3e9f};
  c.m_WanJu.Resize(3);
  c.m_WanJu.m_fX = {0, 6000, 12000};
  // The peak of 2.5e9 lies between the second and third cumulative resistances, 2e9 and 3e9, so
  // the envelope calls for the third bar.
  c.m_WanJu.m_fY = {0, 2.5e9f, 0};
  c.m_WanJuDZ = c.m_WanJu;
  // In each row the fourth value is the third minus the second, as in 10000 - 2000 = 8000. The
  // bars get shorter from row to row.
  c.m_HeBing = {{1, 0, 12000, 12000, 1}, {2, 2000, 10000, 8000, 1}, {3, 4000, 8000, 4000, 1}};
  c.m_ZhongLei = {{1, 1000, 11000, 10000, 3}};  // one group of all three bars
  return c;
}

struct Line {
  float x1, y1, x2, y2;
};

// Walks the canvas's linked entity list and copies the end points of the lines in one colour. The
// copies stay usable when the canvas is drawn again.
std::vector<Line> Lines(const CBase_SGT& p, int color) {
  std::vector<Line> out;
  for (DxfEntity* e = p.m_pHead; e; e = e->m_pNext)
    if (e->m_nType == DXF_LINE && e->m_nColor == color) {
      const auto* l = static_cast<const DxfLine*>(e);
      out.push_back({l->m_fX1, l->m_fY1, l->m_fX2, l->m_fY2});
    }
  return out;
}

// A line matches in either direction, so a test need not know from which end it was drawn.
// Coordinates may differ by less than 0.001.
bool Has(const std::vector<Line>& ls, Line w) {
  auto near = [](float a, float b) { return std::fabs(a - b) < 1e-3f; };
  for (const Line& l : ls)
    if ((near(l.x1, w.x1) && near(l.y1, w.y1) && near(l.x2, w.x2) && near(l.y2, w.y2)) ||
        (near(l.x1, w.x2) && near(l.y1, w.y2) && near(l.x2, w.x1) && near(l.y2, w.y1)))
      return true;
  return false;
}

class CutProcess : public ::testing::Test {
 protected:
  // The hook refers to the fixture's members, so it must be gone before the fixture is.
  void TearDown() override { SetModalHook(nullptr); }
  // Runs the display, pressing "下一步" `presses` times, then looks at it.
  int Run(int presses, const std::function<void(CCutSteelProcessDlg&)>& look) {
    // The lambda holds presses and look by reference, so it can serve only dialogs shown while Run
    // is active. A dialog of another type is cancelled.
    SetModalHook([&](CDialog& d) {
      auto* p = dynamic_cast<CCutSteelProcessDlg*>(&d);
      if (!p) return static_cast<int>(IDCANCEL);
      // IsEnded is checked before each press because the display can close itself on the last one;
      // no further click then reaches an ended dialog.
      for (int i = 0; i < presses && !p->IsEnded(); ++i) p->ClickButton(CCutSteelProcessDlg::IDC_NEXT);
      if (look) look(*p);
      ended = p->IsEnded();
      // Closing with OK here applies only to a display still open, so the result of one that
      // closed by itself is left as it was.
      if (!p->IsEnded()) p->ClickButton(IDOK);
      return p->GetModalResult();
    });
    CCutSteelProcessDlg dlg(&model, &back, &face);
    return static_cast<int>(dlg.DoModal());
  }
  CCapdesignData model;
  CCutsteel back = Side(), face = Side();
  bool ended = false;
};

TEST_F(CutProcess, ThreePressesCloseAndTheSecondShowsAllLayers) {
  // Two presses leave the display open at step 2, and the third ends it with IDOK. The last Run
  // passes an empty function, which the hook skips.
  Run(2, [](CCutSteelProcessDlg& d) {
    EXPECT_EQ(d.Step(), 2);
    for (int color : {1, 2, 3, 5, 7, 8}) {
      bool found = !Lines(*d.Canvas(), color).empty();
      // A colour need not belong to a line: if no line has it, the search goes on over entities of
      // other types, such as texts.
      for (DxfEntity* e = d.Canvas()->m_pHead; e && !found; e = e->m_pNext) found = e->m_nColor == color;
      EXPECT_TRUE(found) << color;
    }
  });
  EXPECT_FALSE(ended);
  EXPECT_EQ(Run(3, {}), IDOK);
  EXPECT_TRUE(ended);
}

TEST_F(CutProcess, TheFirstLayerAloneHasNoCutOff) {
  Run(0, [](CCutSteelProcessDlg& d) {
    EXPECT_TRUE(Lines(*d.Canvas(), 2).empty());
    EXPECT_TRUE(Lines(*d.Canvas(), 3).empty());
  });
}

TEST_F(CutProcess, TheAxisAndTheMomentAxesFollowThePileLength) {
  // Depth is drawn downwards in metres, so the 12 m pile ends at y = -12; the centre axis runs on
  // from 2 above the top to 4 below the foot. Across, a resistance r stands at 1 + 1 + r: one bar
  // at 3, the two full-length bars at 4, all three at 5, with the sign turned on the face side.
  Run(0, [](CCutSteelProcessDlg& d) {
    const std::vector<Line> grey = Lines(*d.Canvas(), 8);
    EXPECT_TRUE(Has(grey, {0, 2, 0, -16}));
    EXPECT_TRUE(Has(grey, {3, 0, 3, -12}));   // l = 1 + 1 + resistance of one bar
    EXPECT_TRUE(Has(grey, {-5, 0, -5, -12}));  // the face side mirrored
    const std::vector<Line> blue = Lines(*d.Canvas(), 5);
    EXPECT_TRUE(Has(blue, {4, 0, 4, -12}));  // two full-length bars
    EXPECT_NE(d.Canvas()->FindText("L(m)"), nullptr);
  });
}

TEST_F(CutProcess, OneGroupOfAllBarsIsOneStepWithOneVerticalLine) {
  // The group runs from 1000 to 11000 mm, hence y from -1 to -11, and its three bars resist 3,
  // hence x = 1 + 1 + 3 = 5. The horizontal edge goes back to x = 2, where the resistance is zero.
  Run(2, [](CCutSteelProcessDlg& d) {
    std::vector<Line> green = Lines(*d.Canvas(), 3);
    int backVerticals = 0;
    // Each true condition adds one. The test on x1 > 0 leaves out the face side, whose lines lie
    // at negative x.
    for (const Line& l : green) backVerticals += l.x1 > 0 && std::fabs(l.x1 - l.x2) < 1e-4f;
    EXPECT_EQ(backVerticals, 1);
    EXPECT_TRUE(Has(green, {5, -1, 5, -11}));
    EXPECT_TRUE(Has(green, {5, -1, 2, -1}));
  });
}

TEST_F(CutProcess, ARedrawNeitherAdvancesNorDoublesALayer) {
  Run(1, [](CCutSteelProcessDlg& d) {
    const CBase_SGT* canvas = d.Canvas();
    const size_t yellow = Lines(*canvas, 2).size();
    // Without this check, two empty drawings would pass the comparison of counts below.
    ASSERT_GT(yellow, 0u);
    d.SendMessage(capz::kSketchUpdate, 0, 0);
    EXPECT_EQ(d.Step(), 1);
    EXPECT_EQ(d.Canvas(), canvas) << "one canvas for the whole display";
    EXPECT_EQ(Lines(*d.Canvas(), 2).size(), yellow);
    EXPECT_TRUE(Lines(*d.Canvas(), 3).empty());
  });
}

TEST_F(CutProcess, TextsAreInTheNarrowChineseStyle) {
  Run(0, [](CCutSteelProcessDlg& d) {
    // The style is looked up by name and must exist before its fields are read, hence the ASSERT.
    const DxfStyle* hz = d.Canvas()->FindStyle("HZ");
    ASSERT_NE(hz, nullptr);
    EXPECT_FLOAT_EQ(hz->widthFactor, 0.75f);
    EXPECT_EQ(hz->bigFont, CString("hztxt"));
    int texts = 0;
    for (DxfEntity* e = d.Canvas()->m_pHead; e; e = e->m_pNext)
      if (e->m_nType == DXF_TEXT) {
        ++texts;
        EXPECT_EQ(static_cast<const DxfText*>(e)->m_strStyle, CString("HZ"));
      }
    // Guards against a drawing without texts, for which the loop would check nothing.
    EXPECT_GT(texts, 0);
  });
}

// The legend and the seismic envelope follow the area type and the intensity.
TEST_F(CutProcess, OnlyASeismicAreaWithAnIntensityShowsTheSeismicEnvelope) {
  struct Case {
    int area, intensity;
    bool seismic;
  };
  // Area 1 has an intensity but is not seismic, and area 2 with intensity 0 has none chosen; both
  // lack the envelope. The last two cases meet both conditions.
  for (const Case c : {Case{1, 8, false}, Case{2, 0, false}, Case{2, 8, true}, Case{3, 7, true}}) {
    model.m_nDiQu = c.area;
    model.m_nLieDu = c.intensity;
    Run(0, [&](CCutSteelProcessDlg& d) {
      bool magenta = false;
      for (DxfEntity* e = d.Canvas()->m_pHead; e; e = e->m_pNext) magenta |= e->m_nColor == 6;
      EXPECT_EQ(magenta, c.seismic) << c.area << " " << c.intensity;
      // The seismic envelope takes a legend entry of its own, which moves the entry for the green
      // line from number 5 to 6. Checking both numbers shows that exactly one of the two forms is
      // present.
      EXPECT_EQ(d.Canvas()->FindText("6 绿色折线表示按钢筋长度归类后最终的截筋结果.") != nullptr, c.seismic);
      EXPECT_EQ(d.Canvas()->FindText("5 绿色折线表示按钢筋长度归类后最终的截筋结果.") != nullptr, !c.seismic);
    });
  }
}

}  // namespace

SUITE_GUI_TEST_MAIN()
