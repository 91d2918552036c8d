// The soil-sample dialog: adding and removing samples, the curve drawing of the
// sample in work and the notice to the design dialog on closing.
#include <string>

#include "dialogs/SoilSampleDlg.h"
#include "test_pages_host.h"

using namespace pages_test;

namespace {

// Runs the dialog on layer 2 of item; act works on the open dialog.
void RunSampleDialog(CSoftSoilData& item, const std::function<void(CSoilSampleDlg&)>& act, CWnd* notify = nullptr,
         int layer = 2) {
  CSoilSampleDlg dlg(&item, layer, layer < 0 ? &item.m_ShallowLayer : &item.m_aGroundLayers[layer - 1]);
  dlg.m_pNotify = notify;
  HookScope hook([&](CDialog& d) -> int {
    act(dynamic_cast<CSoilSampleDlg&>(d));
    return IDOK;
  });
  dlg.DoModal();
}

void SelectRow(CSoilSampleDlg& d, int row) {
  d.m_SampleTable.MoveEdit(row, 2);
  d.m_SampleTable.EndEdit(FALSE);
}

}  // namespace

TEST(SampleCurveTitle, NamesTheCurveOfTheSettlementMethod) {
  CSoftSoilData item;
  struct Case {
    int method;
    int secondary;  // 0: the full layer report
    int layer;
    const char* title;
  } cases[] = {
      {0, 1, -1, "e-p曲线(浅层处置)"},      {1, 1, 3, "e-lgp曲线(土层 3)"},
      {2, 0, 2, "Es-p曲线(土层 2)"},        {2, 1, -1, "e-p,Es-p曲线(浅层处置)"},
      {3, 1, 1, "e-p,av-p曲线(土层 1)"},
  };
  for (const Case& c : cases) {
    item.m_nSettleMethod = c.method;
    item.m_bSecondary = c.secondary;
    EXPECT_EQ(std::string(SampleCurveTitle(&item, c.layer)), c.title);
  }
}

TEST(SoilSampleDlg, AddingDuplicatesTheLastSampleCurveIncluded) {
  CSoftSoilData item;
  CFenbedTuCeng& layer = item.m_aGroundLayers[1];
  layer.m_aSamples[0].m_nPressureNum = 3;
  layer.m_aSamples[0].m_fP[2] = 321.0f;
  layer.m_aSamples[0].m_fe[2] = 0.654f;
  layer.m_aSamples[0].m_strLabel = "ZK-7";
  RunSampleDialog(item, [](CSoilSampleDlg& d) {
    EXPECT_TRUE(Shot(d, "dialog_soil_sample"));
    d.ClickButton(CSoilSampleDlg::IDC_ADD);
    EXPECT_EQ(d.m_SampleTable.GetHangNum(), 2);
    EXPECT_EQ(d.m_pSample, &d.m_pLayer->m_aSamples[0]) << "the sample in work stays";
  });
  ASSERT_EQ(layer.SampleCount(), 2);
  const CFenbedTuCengSample& copy = layer.m_aSamples[1];
  EXPECT_EQ(copy.m_nPressureNum, 3);
  EXPECT_FLOAT_EQ(copy.m_fP[2], 321.0f);
  EXPECT_FLOAT_EQ(copy.m_fe[2], 0.654f);
  EXPECT_EQ(std::string(copy.m_strLabel), "ZK-7");
}

TEST(SoilSampleDlg, TheLastSampleCannotBeRemoved) {
  CSoftSoilData item;
  BoxScript boxes;
  RunSampleDialog(item, [](CSoilSampleDlg& d) {
    SelectRow(d, 1);
    d.ClickButton(CSoilSampleDlg::IDC_REMOVE);
  });
  EXPECT_EQ(item.m_aGroundLayers[1].SampleCount(), 1);
  ASSERT_EQ(boxes.asked.size(), 1u);
  EXPECT_NE(boxes.asked[0].find("至少一个取样 !"), std::string::npos);
}

TEST(SoilSampleDlg, RemovingMovesTheWorkToTheNewCurrentRow) {
  CSoftSoilData item;
  CFenbedTuCeng& layer = item.m_aGroundLayers[1];
  for (int i = 0; i < 2; ++i) layer.m_aSamples.Add(layer.m_aSamples[0]);
  for (int i = 0; i < 3; ++i) layer.m_aSamples[i].m_fDepth = float(i + 1);
  RunSampleDialog(item, [](CSoilSampleDlg& d) {
    SelectRow(d, 3);
    d.SendMessage(WM_TABLE_CURROW, 3, reinterpret_cast<LPARAM>(&d.m_SampleTable));
    d.ClickButton(CSoilSampleDlg::IDC_REMOVE);
    ASSERT_EQ(d.m_pLayer->SampleCount(), 2);
    EXPECT_EQ(d.m_pSample, &d.m_pLayer->m_aSamples[d.m_SampleTable.GetCurHang() - 1]);
    EXPECT_EQ(d.m_ResultTable.m_pSample, d.m_pSample);
  });
  EXPECT_FLOAT_EQ(layer.m_aSamples[0].m_fDepth, 1.0f);
  EXPECT_FLOAT_EQ(layer.m_aSamples[1].m_fDepth, 2.0f);
}

TEST(SoilSampleDlg, TheDrawingShowsTheCurvesOfTheMethod) {
  CSoftSoilData item;
  CFenbedTuCengSample& s = item.m_aGroundLayers[1].m_aSamples[0];
  s.m_nPressureNum = 4;
  const float p[] = {50, 100, 200, 400}, e[] = {1.2f, 1.1f, 1.0f, 0.9f}, es[] = {2.0f, 3.0f, 4.0f, 5.0f};
  for (int i = 0; i < 4; ++i) {
    s.m_fP[i] = p[i];
    s.m_fe[i] = e[i];
    s.m_fav[i] = es[i];
  }
  struct Case {
    int method, secondary, curves;
  } cases[] = {{0, 1, 1}, {1, 1, 1}, {2, 0, 1}, {2, 1, 2}, {3, 1, 2}};
  for (const Case& c : cases) {
    item.m_nSettleMethod = c.method;
    item.m_bSecondary = c.secondary;
    RunSampleDialog(item, [&](CSoilSampleDlg& d) {
      SelectRow(d, 1);
      d.Redraw();
      EXPECT_EQ(d.m_nCurvesDrawn, c.curves) << "method " << c.method;
      ASSERT_NE(d.m_pDxf, nullptr);
      EXPECT_EQ(d.m_DxfWnd.m_pDxf, d.m_pDxf);
      if (c.method == 3) {
        EXPECT_TRUE(Shot(d, "dialog_soil_sample_curves"));
      }
    });
  }
}

TEST_F(PageTest, ClosingTellsTheParentOfTheNotifyWindow) {
  CSoftSoilData item;
  HostWnd child;
  ASSERT_TRUE(child.Create(nullptr, "页", WS_CHILD, CRect(0, 0, 10, 10), &host, 99));
  host.Clear();
  RunSampleDialog(item, [](CSoilSampleDlg& d) { d.ClickButton(IDOK); }, &child, -1);
  EXPECT_EQ(host.Count(WM_ITEMDATA_CHANGED, kPageCodeShallow), 1);
  EXPECT_EQ(child.Count(WM_ITEMDATA_CHANGED), 0);
}
