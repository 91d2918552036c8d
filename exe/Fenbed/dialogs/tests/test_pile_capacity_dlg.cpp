// The single-pile capacity calculator: the locating points of a zone, the
// capacity it computes and what acceptance writes into the zone.
#include <algorithm>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "dialogs/DesignPages.h"
#include "dialogs/PileCapacityDlg.h"
#include "items/WideningData.h"
#include "stability/FoundationBearing.h"
#include "test_pages_host.h"

using namespace pages_test;

void InstallWideningTableHooks();

namespace {

int Asked(const BoxScript& boxes, const std::string& what) {
  return static_cast<int>(std::count(boxes.asked.begin(), boxes.asked.end(), what));
}

const char kAccept[] = "单桩承载力计算:是否接受计算结果？";

// Rigid piles on an item whose ground layers differ between the boreholes.
template <class Item>
void RigidPiles(Item& item) {
  item.m_bRigidPiles = 1;
  item.m_nGroundLayerCount = 2;
  for (int k = 0; k < kMaxBoreholes; ++k) {
    item.m_aGroundLayers[0].m_fBoreThick[k] = 4.0f + 3.0f * float(k);
    item.m_aGroundLayers[1].m_fBoreThick[k] = 30.0f;
  }
  LayerSideResistance(item.m_aGroundLayers[0]) = 20.0f;
  LayerSideResistance(item.m_aGroundLayers[1]) = 60.0f;
  LayerEndResistance(item.m_aGroundLayers[1]) = 900.0f;
}

float DirectCapacity(CSoftSoilData& item, int hole, int perHole) {
  CRigidPileBearing b;
  b.m_pItem = &item;
  return b.PileCapacity(0, hole, perHole, nullptr) * PileResistanceFactor(item);
}

}  // namespace

TEST(ZonePointRange, TakesThePointsInsideAroundOrBeforeTheZone) {
  const float x[] = {0, 10, 20, 30};
  struct Case {
    float left, right;
    int first, count;
  } cases[] = {
      {5, 25, 2, 2},          // inside
      {12, 14, 2, 2},         // between two points
      {-10, -5, 1, 1},        // left of every point
      {10, 10.0005f, 2, 1},   // a point on the edge, within the tolerance
      {-1, 31, 1, 4},         // all of them
  };
  for (const Case& c : cases) {
    int first = -1, count = -1;
    ZonePointRange(x, 4, c.left, c.right, first, count);
    EXPECT_EQ(first, c.first) << c.left << ".." << c.right;
    EXPECT_EQ(count, c.count) << c.left << ".." << c.right;
  }
  int first = 0, count = -1;
  ZonePointRange(x, 4, 40, 50, first, count);
  EXPECT_EQ(count, 0) << "a zone right of every point has no range";
}

TEST(RigidPileCapacityDlg, SimpleItemComputesOneCapacityAndAcceptanceStoresIt) {
  CSoftSoilData item;
  RigidPiles(item);
  const float expected = DirectCapacity(item, 0, 0);
  ASSERT_GT(expected, 0.0f);
  item.m_aRigidZones[0].m_fRa = 1.0f;
  BoxScript boxes;
  boxes.last = IDYES;
  CRigidPileCapacityDlg dlg(&item, 0);
  HookScope hook([&](CDialog& d) -> int {
    auto& p = dynamic_cast<CRigidPileCapacityDlg&>(d);
    EXPECT_TRUE(Shown(*p.GetDlgItem(CRigidPileCapacityDlg::IDC_POINT1)));
    EXPECT_FALSE(Shown(*p.GetDlgItem(CRigidPileCapacityDlg::IDC_POINT2)));
    EXPECT_FLOAT_EQ(p.ChosenCapacity(), expected);
    EXPECT_TRUE(Shot(p, "dialog_pile_capacity"));
    p.ClickButton(IDCANCEL);
    return IDCANCEL;
  });
  dlg.DoModal();
  EXPECT_EQ(Asked(boxes, kAccept), 1);
  EXPECT_FLOAT_EQ(item.m_aRigidZones[0].m_fRa, expected);
}

TEST(RigidPileCapacityDlg, RefusalRestoresTheDimensionsAndKeepsRa) {
  CSoftSoilData item;
  RigidPiles(item);
  item.m_aRigidZones[0].m_fDiameter = 0.5f;
  item.m_aRigidZones[0].m_fRa = 321.0f;
  BoxScript boxes;
  boxes.last = IDNO;
  CRigidPileCapacityDlg dlg(&item, 0);
  HookScope hook([&](CDialog& d) -> int {
    auto& p = dynamic_cast<CRigidPileCapacityDlg&>(d);
    p.m_FactorTable.m_fPileSize = 0.8f;  // typed, not calculated
    p.ClickButton(IDCANCEL);
    return IDCANCEL;
  });
  dlg.DoModal();
  EXPECT_EQ(Asked(boxes, kAccept), 1);
  EXPECT_FLOAT_EQ(item.m_aRigidZones[0].m_fDiameter, 0.5f);
  EXPECT_FLOAT_EQ(item.m_aRigidZones[0].m_fRa, 321.0f);
}

TEST(RigidPileCapacityDlg, TheChosenPointOfTheRangeIsStored) {
  CComplexSubgradeData item;
  RigidPiles(item);
  item.m_nBoreholeCount = 3;
  item.m_fBoreholeX[0] = 0;
  item.m_fBoreholeX[1] = 40;
  item.m_fBoreholeX[2] = 1000;  // beyond the embankment base
  const float second = DirectCapacity(item, 1, 1);
  ASSERT_NE(second, DirectCapacity(item, 0, 1)) << "the fixture needs two different capacities";
  BoxScript boxes;
  boxes.last = IDYES;
  CRigidPileCapacityDlg dlg(&item, 0);
  HookScope hook([&](CDialog& d) -> int {
    auto& p = dynamic_cast<CRigidPileCapacityDlg&>(d);
    EXPECT_EQ(p.m_nFirstPoint, 1);
    EXPECT_EQ(p.m_nPointCount, 2);
    EXPECT_TRUE(Shown(*p.GetDlgItem(CRigidPileCapacityDlg::IDC_POINT2)));
    EXPECT_FALSE(Shown(*p.GetDlgItem(CRigidPileCapacityDlg::IDC_POINT3)));
    EXPECT_EQ(p.m_CapacityTable.GetHangNum(), 2);
    static_cast<CButton*>(p.GetDlgItem(CRigidPileCapacityDlg::IDC_POINT2))->Click();
    p.ClickButton(IDCANCEL);
    return IDCANCEL;
  });
  dlg.DoModal();
  EXPECT_FLOAT_EQ(item.m_aRigidZones[0].m_fRa, second);
}

TEST(RigidPileCapacityDlg, AZoneRightOfEveryPointOffersNothingToAccept) {
  CComplexSubgradeData item;
  RigidPiles(item);
  // Both points lie left of the zone [0, B + 2Hm].
  item.m_nBoreholeCount = 2;
  item.m_fBoreholeX[0] = -50;
  item.m_fBoreholeX[1] = -40;
  item.m_aRigidZones[0].m_fRa = 77.0f;
  BoxScript boxes;
  boxes.last = IDYES;
  CRigidPileCapacityDlg dlg(&item, 0);
  int count = -1;
  HookScope hook([&](CDialog& d) -> int {
    count = dynamic_cast<CRigidPileCapacityDlg&>(d).m_nPointCount;
    d.ClickButton(IDCANCEL);
    return IDCANCEL;
  });
  dlg.DoModal();
  EXPECT_EQ(count, 0);
  EXPECT_EQ(Asked(boxes, kAccept), 0);
  EXPECT_FLOAT_EQ(item.m_aRigidZones[0].m_fRa, 77.0f);
}

// One button per point of the range; a single point or none to choose from
// shows only the first, while a zone right of every point, which has no range
// at all, leaves every button.
TEST(RigidPileCapacityDlg, TheButtonsShownFollowThePointRange) {
  struct Case {
    std::vector<float> x;
    int count, shown;
  } cases[] = {
      {{-50, -40}, 0, 5},             // right of every point
      {{8, 100}, 1, 1},               // one point inside
      {{0, 8, 100}, 2, 2},
      {{0, 8, 16, 100}, 3, 3},
      {{0, 4, 8, 12, 16}, 5, 5},
  };
  const int radios[] = {CRigidPileCapacityDlg::IDC_POINT1, CRigidPileCapacityDlg::IDC_POINT2,
                        CRigidPileCapacityDlg::IDC_POINT3, CRigidPileCapacityDlg::IDC_POINT4,
                        CRigidPileCapacityDlg::IDC_POINT5};
  for (const Case& c : cases) {
    CComplexSubgradeData item;
    RigidPiles(item);
    item.m_fTopWidth = 10.0f;
    item.m_fEmbHeight = 2.0f;
    item.m_fSlope = 1.5f;  // the zone spans x = 0 ~ 16
    item.m_nBoreholeCount = static_cast<int>(c.x.size());
    std::copy(c.x.begin(), c.x.end(), item.m_fBoreholeX);
    BoxScript boxes;
    boxes.last = IDNO;
    CRigidPileCapacityDlg dlg(&item, 0);
    HookScope hook([&](CDialog& d) -> int {
      auto& p = dynamic_cast<CRigidPileCapacityDlg&>(d);
      EXPECT_EQ(p.m_nPointCount, c.count) << c.x.size() << " points";
      for (int i = 0; i < 5; ++i)
        EXPECT_EQ(Shown(*p.GetDlgItem(radios[i])), i < c.shown) << "button " << i + 1 << ", range of " << c.count;
      p.ClickButton(IDCANCEL);
      return IDCANCEL;
    });
    dlg.DoModal();
  }
}

TEST(RigidPileCapacityDlg, CementSoilPilesAndTheCalculationBook) {
  CSoftSoilData item;
  item.m_bCementSoil = 1;
  item.m_nGroundLayerCount = 1;
  item.m_aGroundLayers[0].m_fBoreThick[0] = 40.0f;
  LayerSideResistance(item.m_aGroundLayers[0]) = 15.0f;
  const std::string path = std::string(::testing::TempDir()) + "pile_book.rtf";
  std::remove(path.c_str());
  BoxScript boxes;
  boxes.last = IDYES;
  CRigidPileCapacityDlg dlg(&item, 0);
  dlg.m_bCementSoil = 1;
  HookScope hook([&](CDialog& d) -> int {
    if (auto* f = dynamic_cast<CFileDialog*>(&d)) {
      EXPECT_EQ(std::string(f->GetDefExt()), ".rtf");
      f->SetPathName(path.c_str());
      return IDOK;
    }
    auto& p = dynamic_cast<CRigidPileCapacityDlg&>(d);
    EXPECT_EQ(std::string(p.GetWindowText()), "加固土桩单桩竖向承载力计算");
    p.ClickButton(CRigidPileCapacityDlg::IDC_VIEW);
    p.ClickButton(IDCANCEL);
    return IDCANCEL;
  });
  dlg.DoModal();
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  EXPECT_NE(text.str().find("\\rtf1"), std::string::npos) << "the book is written";
  CCementSoilPileBearing b;
  b.m_pItem = &item;
  EXPECT_FLOAT_EQ(item.m_aCementZones[0].m_fRa, b.PileCapacity(0, 0, 0, nullptr));
}

// The pile page's cell button opens the calculator on the zone of the row.
TEST_F(PageTest, RigidPilePageOpensTheCalculatorAndTheZoneTakesTheResult) {
  CSoftSoilData item;
  RigidPiles(item);
  item.m_aRigidZones[0].m_fRa = 1.0f;
  CRigidPilePage page;
  Open(page, &item);
  BoxScript boxes;
  boxes.last = IDYES;
  int zone = -1;
  HookScope hook([&](CDialog& d) -> int {
    auto& p = dynamic_cast<CRigidPileCapacityDlg&>(d);
    zone = p.m_nZone;
    p.ClickButton(IDCANCEL);
    return IDCANCEL;
  });
  host.Clear();
  page.SendMessage(WM_MOVE_EDIT, CellWp(3, 2), kButtonRigidRa);
  EXPECT_EQ(zone, 0);
  EXPECT_FLOAT_EQ(item.m_aRigidZones[0].m_fRa, DirectCapacity(item, 0, 0));
  EXPECT_EQ(page.m_Table.GetCurHang(), 3) << "the edit box goes back to the cell";
}

// Which item a widening zone belongs to: the new embankment while it is the
// active one, except for a new embankment on sloping ground, whose piles the
// section item holds.
TEST(RigidPileCapacityDlg, WideningZonesBelongToTheActiveEmbankment) {
  Widening w;
  WideningScope hooks(w);
  w.active = 1;
  struct Case {
    int form, cementSoil;
    bool fresh;
  } cases[] = {{0, 0, true}, {0, 1, true}, {1, 0, false}, {1, 1, false}};
  for (const Case& c : cases) {
    w.form = c.form;
    w.item.m_bCementSoil = w.fresh.m_bCementSoil = c.cementSoil;
    w.item.m_bRigidPiles = w.fresh.m_bRigidPiles = !c.cementSoil;
    BoxScript boxes;
    boxes.last = IDNO;
    CRigidPileCapacityDlg dlg(&w.item, 0);
    dlg.m_bCementSoil = c.cementSoil;
    CSoftSoilData* active = nullptr;
    HookScope hook([&](CDialog& d) -> int {
      active = dynamic_cast<CRigidPileCapacityDlg&>(d).m_pActive;
      d.ClickButton(IDCANCEL);
      return IDCANCEL;
    });
    dlg.DoModal();
    EXPECT_EQ(active, c.fresh ? static_cast<CSoftSoilData*>(&w.fresh) : &w.item)
        << "form " << c.form << " cement-soil " << c.cementSoil;
  }
}

// The new embankment's cement-soil zone stands in the section's ground: its
// locating points and layers are the widening item's, not what the new
// embankment held from before.
TEST(RigidPileCapacityDlg, NewEmbankmentPilesUseTheSectionsGround) {
  Widening w;
  WideningScope hooks(w);
  w.active = 1;
  w.form = 0;
  w.item.m_bCementSoil = w.fresh.m_bCementSoil = 1;
  w.item.m_bRigidPiles = w.fresh.m_bRigidPiles = 0;
  for (CSoftSoilData* d : {static_cast<CSoftSoilData*>(&w.item), static_cast<CSoftSoilData*>(&w.fresh)}) {
    d->m_nGroundLayerCount = 1;
    LayerSideResistance(d->m_aGroundLayers[0]) = 15.0f;
  }
  w.fresh.m_fCementStartX = 10.0f;
  w.fresh.m_aCementZones[0].m_fWidth = 20.0f;  // the zone spans x = 10 ~ 30
  w.item.m_nBoreholeCount = 2;
  w.item.m_fBoreholeX[0] = 20.0f;
  w.item.m_fBoreholeX[1] = 60.0f;
  for (int k = 0; k < kMaxBoreholes; ++k) {
    w.item.m_aGroundLayers[0].m_fBoreThick[k] = 40.0f;
    w.fresh.m_aGroundLayers[0].m_fBoreThick[k] = 3.0f;
  }
  // The new embankment's stale ground: one point far left of the zone.
  w.fresh.m_nBoreholeCount = 1;
  w.fresh.m_fBoreholeX[0] = -50.0f;
  w.fresh.m_aCementZones[0].m_fRa = 1.0f;

  auto expected = std::make_unique<CComplexDamData>(w.fresh);
  CWideningData::CopyGroundProfile(expected.get(), &w.item);
  CCementSoilPileBearing b;
  b.m_pItem = expected.get();
  const float capacity = b.PileCapacity(0, 0, 1, nullptr);
  ASSERT_GT(capacity, 1.0f);

  BoxScript boxes;
  boxes.last = IDYES;
  CRigidPileCapacityDlg dlg(&w.item, 0);
  dlg.m_bCementSoil = 1;
  int first = 0, count = 0;
  HookScope hook([&](CDialog& d) -> int {
    auto& p = dynamic_cast<CRigidPileCapacityDlg&>(d);
    first = p.m_nFirstPoint;
    count = p.m_nPointCount;
    p.ClickButton(IDCANCEL);
    return IDCANCEL;
  });
  dlg.DoModal();
  EXPECT_EQ(first, 1);
  EXPECT_EQ(count, 1) << "the section's first locating point lies in the zone";
  EXPECT_FLOAT_EQ(w.fresh.m_aCementZones[0].m_fRa, capacity);
  EXPECT_FLOAT_EQ(w.item.m_aGroundLayers[0].m_fBoreThick[0], 40.0f) << "the section keeps its ground";
}

// On sloping ground the bearing check reads the section item's rigid zone: the
// size the dialog shows, the capacity it computes and the Ra it stores all
// belong to that zone; the new embankment's record is left alone.
TEST(RigidPileCapacityDlg, SlopingGroundPilesAreComputedAndStoredInTheSectionItem) {
  const WideningTableHooks* oldTable = GetWideningTableHooks();
  InstallWideningTableHooks();  // as the program has them
  auto w = std::make_unique<CWideningData>();
  w->m_nBuildForm = 1;
  w->m_nOutlineMode = 1;
  RigidPiles(*w);
  w->m_nBoreholeCount = 1;
  w->m_fBoreholeX[0] = 5.0f;
  w->m_fRigidStartX = 0.0f;
  w->m_aRigidZones[0].m_fWidth = 20.0f;
  w->m_aRigidZones[0].m_nPileType = kPileBored;
  w->m_aRigidZones[0].m_fDiameter = 0.5f;
  w->m_aRigidZones[0].m_fLength = 12.0f;
  w->m_aRigidZones[0].m_fRa = 1.0f;
  CSoftSoilData& fresh = w->m_NewEmbankment;
  fresh.m_bRigidPiles = 1;
  fresh.m_aRigidZones[0] = w->m_aRigidZones[0];
  fresh.m_aRigidZones[0].m_fDiameter = 0.8f;
  fresh.m_aRigidZones[0].m_fRa = 2.0f;
  const float expected = DirectCapacity(*w, 0, 1);
  ASSERT_GT(expected, 10.0f);

  BoxScript boxes;
  boxes.last = IDYES;
  CRigidPileCapacityDlg dlg(w.get(), 0);
  float shownSize = 0;
  HookScope hook([&](CDialog& d) -> int {
    shownSize = dynamic_cast<CRigidPileCapacityDlg&>(d).m_fPileSize;
    d.ClickButton(IDCANCEL);
    return IDCANCEL;
  });
  dlg.DoModal();
  SetWideningTableHooks(oldTable);
  EXPECT_FLOAT_EQ(shownSize, 0.5f);
  EXPECT_FLOAT_EQ(w->m_aRigidZones[0].m_fRa, expected);
  EXPECT_FLOAT_EQ(w->m_aRigidZones[0].m_fDiameter, 0.5f);
  EXPECT_FLOAT_EQ(fresh.m_aRigidZones[0].m_fRa, 2.0f);
  EXPECT_FLOAT_EQ(fresh.m_aRigidZones[0].m_fDiameter, 0.8f);
}
