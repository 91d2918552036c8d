// The pictures that go with the hints of the method page: which rows carry
// one and which picture it is for each method, layout and foundation type;
// what each picture shows; and that the grids find them as image files.
#include <gtest/gtest.h>

#include <QImage>
#include <QString>
#include <cmath>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "dialogs/ToolDlgs.h"
#include "dialogs/TreatPictures.h"
#include "dialogs/TreatTables.h"
#include "drawkit3d/dxf_entity.h"
#include "drawkit3d/gui/tablewnd.h"
#include "suite/gui_test.h"
#include "suite/window_test.h"

namespace {

// Labels of the rows that carry a picture, with the picture.
std::map<std::string, int> PictureRows(CTreatItem& item) {
  CTreatMethodTable t;
  t.m_pItem = &item;
  t.ReSetCellData();
  std::map<std::string, int> rows;
  for (int r = 1; r <= t.GetHangNum(); ++r)
    if (CETCell* c = t.GetCell(r, 2); c && c->GetTiShiBmp() != 0) rows[t.Text(r, 1).GetString()] = c->GetTiShiBmp();
  return rows;
}

TEST(HintPictures, TheRowsOfEachMethodPageCarryThePictureOfItsLayout) {
  const std::vector<std::string> cushionRows = {"顶面宽度B1(m)", "底面宽度B2(m)", "顶面长度L1(m)", "底面长度L2(m)", "厚度t(m)"};
  const std::vector<std::string> pileRows = {"桩水平间距dx(m)", "桩竖向间距dy(m)", "垫层厚度t(mm)", "垫层外伸长度C(mm)"};
  const std::vector<std::string> triangleRows = {"桩间距s(m)", "垫层厚度t(mm)", "垫层外伸长度C(mm)"};
  const std::vector<std::string> twoPileRows = {"水平间距(m)", "竖向间距(m)", "垫层厚度t(mm)", "垫层外伸长度C(mm)"};
  const std::vector<std::string> microRows = {"桩水平间距dx(m)", "桩竖向间距dy(m)"};
  struct Case {
    int method, layout, foundation;
    const std::vector<std::string>* rows;
    int picture;
  } cases[] = {
      {0, 0, 0, &cushionRows, 306},  {0, 0, 1, &cushionRows, 318},  {3, 0, 0, &pileRows, 309},
      {3, 1, 1, &pileRows, 312},     {3, 2, 0, &triangleRows, 309}, {1, 1, 0, &pileRows, 312},
      {5, 0, 1, &pileRows, 309},     {9, 1, 0, &pileRows, 312},     {11, 1, 0, &twoPileRows, 329},
      {11, 0, 1, &twoPileRows, 330}, {12, 1, 0, &microRows, 312},   {12, 0, 1, &microRows, 309},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "method " << c.method << " layout " << c.layout << " type " << c.foundation);
    CTreatItem item;
    item.m_nMethod = c.method;
    item.m_Foundation.m_nType = c.foundation;
    if (c.method != 0) item.GetMethod()->m_nLayout = c.layout;
    std::map<std::string, int> expected;
    for (const std::string& r : *c.rows) expected[r] = c.picture;
    EXPECT_EQ(PictureRows(item), expected);
  }
}

// Texts of a picture, and the x positions of its pile marks of each kind.
struct Drawn {
  std::set<std::string> texts;
  std::set<long> circleXs;
  int circles = 0, solids = 0;
};

Drawn Look(int id) {
  CBase_SGT d;
  EXPECT_TRUE(treat_pictures::DrawPicture(id, d)) << id;
  Drawn out;
  for (DxfEntity* e = d.m_pHead; e; e = e->m_pNext) {
    if (e->m_nType == DXF_TEXT) out.texts.insert(static_cast<DxfText*>(e)->m_strText.GetString());
    if (e->m_nType == DXF_CIRCLE) {
      ++out.circles;
      out.circleXs.insert(std::lround(static_cast<DxfCircle*>(e)->m_fCX));
    }
    if (e->m_nType == DXF_SOLID && e->m_nColor == 1) ++out.solids;  // the red marks, not the arrow heads
  }
  return out;
}

TEST(HintPictures, EachPictureNamesTheSymbolsOfTheRowsItExplains) {
  const std::vector<std::string> cushion = {"B", "B1", "B2", "D", "t", "θ", "N", "M"};
  const std::vector<std::string> piles = {"B", "D", "t", "ZL", "d", "C", "dx", "dy"};
  struct Case {
    int id;
    const std::vector<std::string>* symbols;
    bool plan;
    std::vector<std::string> more;
  } cases[] = {{306, &cushion, false, {}},      {318, &cushion, true, {"L1", "L2"}}, {312, &piles, true, {}},
               {309, &piles, true, {}},         {329, &piles, true, {"桩1", "桩2"}},  {330, &piles, true, {"桩1", "桩2"}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    const Drawn d = Look(c.id);
    for (const std::string& s : *c.symbols) EXPECT_TRUE(d.texts.count(s)) << s;
    for (const std::string& s : c.more) EXPECT_TRUE(d.texts.count(s)) << s;
    EXPECT_EQ(d.texts.count("平面") == 1, c.plan);
  }
  // The strip's cushion has no lengths to name.
  EXPECT_FALSE(Look(306).texts.count("L1"));
  // A grid repeats its columns row after row; a staggered plan shifts every other row.
  EXPECT_EQ(Look(312).circles, 16);
  EXPECT_EQ(Look(312).circleXs.size(), 4u);
  EXPECT_EQ(Look(309).circleXs.size(), 8u);
  // Two pile types alternate: half the marks are circles, half filled squares (two triangles each).
  for (int id : {329, 330}) {
    SCOPED_TRACE(id);
    const Drawn d = Look(id);
    EXPECT_EQ(d.circles, 8 + 1);  // and one in the key
    EXPECT_EQ(d.solids, 2 * (8 + 1));
  }
  CBase_SGT none;
  EXPECT_FALSE(treat_pictures::DrawPicture(313, none));
}

// The foundation page's plan of the item gets the section of its treatment
// beside it, on the left, as tall as the plan, without a pile mark of its own.
TEST(HintPictures, TheFoundationPlanHasTheSectionOfItsTreatmentBesideIt) {
  struct Case {
    int method;
    std::vector<std::string> symbols;
  } cases[] = {{3, {"ZL", "C", "t", "D", "d", "dx", "dy", "B"}},
               {11, {"ZL", "C", "t", "D", "d", "B"}},
               {0, {"B1", "B2", "θ", "t", "D", "B"}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.method);
    CTreatItem item;
    item.m_nMethod = c.method;
    CBase_SGT d;
    item.DrawLayoutPicture(d);
    auto circles = [](CBase_SGT& dd) {
      int n = 0;
      for (DxfEntity* e = dd.m_pHead; e; e = e->m_pNext) n += e->m_nType == DXF_CIRCLE ? 1 : 0;
      return n;
    };
    const int plan = circles(d);
    const CFRect before = d.GetFRect();
    treat_pictures::DrawSectionBeside(item, d, 15.0f);
    EXPECT_EQ(circles(d), plan) << "the section adds no pile marks to count";
    std::set<std::string> texts;
    for (DxfEntity* e = d.m_pHead; e; e = e->m_pNext)
      if (e->m_nType == DXF_TEXT) {
        auto* t = static_cast<DxfText*>(e);
        texts.insert(t->m_strText.GetString());
        // Symbols only the section has lie left of the plan.
        if (t->m_strText == "ZL" || t->m_strText == "θ") {
          EXPECT_LT(t->GetBox().right, std::min(before.left, before.right));
        }
      }
    for (const std::string& s : c.symbols) EXPECT_TRUE(texts.count(s)) << s;
    const CFRect after = d.GetFRect();
    EXPECT_LT(std::min(after.left, after.right), std::min(before.left, before.right));
    EXPECT_LT(std::fabs(after.top - after.bottom), 1.5f * std::fabs(before.top - before.bottom)) << "as tall as the plan";
  }
}

TEST(HintPictures, TheGridsFindThePicturesAsImagesAndOtherIdsWhereTheyWere) {
  const auto before = GetTableBitmapLookup();
  SetTableBitmapLookup([](int id) { return id == 77 ? CString("other.png") : CString(); });
  treat_pictures::InstallPictures();
  for (int id : {306, 318, 312, 309, 329, 330}) {
    SCOPED_TRACE(id);
    const CString file = TableBitmapFile(id);
    QImage image;
    ASSERT_TRUE(image.load(QString::fromUtf8(file.GetString())));
    int dark = 0;
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x) dark += qGray(image.pixel(x, y)) < 128 ? 1 : 0;
    EXPECT_GT(dark, 200) << "a drawn picture, not a blank";
    EXPECT_EQ(std::string(TableBitmapFile(id).GetString()), file.GetString()) << "rendered once";
    image.save(QString::fromStdString((suite_test::ShotFolder() / ("grout_hint_picture_" + std::to_string(id) + ".png")).string()));
  }
  EXPECT_EQ(std::string(TableBitmapFile(77).GetString()), "other.png");
  EXPECT_TRUE(TableBitmapFile(999).IsEmpty()) << "an id that is no picture of ours nor of the lookup before";
  SetTableBitmapLookup(before);
}

// The treated-layer grids and the cushion's angle table head their columns
// with group words over several columns (土的承载力(kPa) over 原土, 提高系数,
// 桩间土fs,k …): their title rows are pictures of two levels, drawn to the
// grids' own widths, and the row on the screen is that picture.
TEST(TitlePictures, GroupWordsStandOverTheirColumnsInTheTitleRow) {
  const auto before = GetTableBitmapLookup();
  SetTableBitmapLookup([](int id) { return treat_pictures::PictureFile(id); });
  CWnd page;
  ASSERT_TRUE(page.Create(nullptr, "页", WS_VISIBLE, CRect(0, 0, 700, 600), nullptr, 0));
  CTreatItem cushion, composite, twoPile;
  cushion.m_nMethod = 0;
  composite.m_nMethod = 3;
  twoPile.m_nMethod = 11;
  auto& m = static_cast<CMultiPileMethod&>(*twoPile.GetMethod());
  m.m_fLength1 = 8.0f;
  m.m_fLength2 = 5.0f;
  for (CTreatItem* i : {&cushion, &composite, &twoPile}) i->PrepareLayers();
  CCompositeLayerTable cushionLayers, compositeLayers, zoneLayers;
  CCushionAngleTable angles;
  cushionLayers.m_pItem = &cushion;
  compositeLayers.m_pItem = &composite;
  zoneLayers.m_pItem = &twoPile;
  angles.m_pItem = &cushion;
  struct Case {
    CTreatTable* table;
    int picture;
    std::vector<std::pair<int, int>> groups;  // first and last column under group words
  } cases[] = {
      {&cushionLayers, treat_pictures::kCushionLayerTitle, {{2, 4}, {5, 6}, {7, 8}}},
      {&compositeLayers, treat_pictures::kCompositeLayerTitle, {{2, 4}, {5, 6}, {7, 8}}},
      {&zoneLayers, treat_pictures::kTwoZoneLayerTitle, {{2, 4}, {5, 6}, {7, 8}}},
      {&angles, treat_pictures::kCushionAngleTitle, {{2, 4}}},
  };
  UINT id = 1000;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.picture);
    ASSERT_TRUE(c.table->Create(CRect(0, 0, 600, 300), &page, id++));
    ASSERT_GT(c.table->GetHangNum(), 0) << "a grid with rows";
    EXPECT_EQ(c.table->m_nTitlePicture, c.picture);
    const QImage picture(QString::fromUtf8(TableBitmapFile(c.picture).GetString()));
    ASSERT_FALSE(picture.isNull());
    const int height = c.table->m_nTitleHeight;
    EXPECT_EQ(height, 36) << "two lines of words";
    std::vector<int> left = {0};
    for (int w : c.table->m_LieWidth) left.push_back(left.back() + w);
    EXPECT_EQ(picture.size(), QSize(left.back(), height));
    // A rule halfway down parts the group words from their columns' captions;
    // a column outside the groups (the layer or z/b column) has none.
    auto ruled = [&](int lie) {
      for (int y = height / 2 - 2; y <= height / 2 + 1; ++y)
        if (qGray(picture.pixel(left[lie - 1] + 3, y)) < 128) return true;
      return false;
    };
    EXPECT_FALSE(ruled(1));
    for (const auto& [first, last] : c.groups) {
      for (int lie = first; lie <= last; ++lie) EXPECT_TRUE(ruled(lie)) << "column " << lie;
      // The words span the group: no border inside it on the upper level.
      for (int lie = first + 1; lie <= last; ++lie)
        EXPECT_GT(qGray(picture.pixel(left[lie - 1], 1)), 128) << "column " << lie << " within its group";
    }
    c.table->m_hWnd->resize(left.back() + 40, 200);
    const QImage shot = c.table->m_hWnd->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const qreal scale = shot.devicePixelRatio();
    const QImage row = shot.copy(0, 0, int(left.back() * scale), int(height * scale)).scaled(picture.size());
    // Inside its frame the row on the screen is the picture: no column rule crosses the group words.
    int differing = 0;
    for (int y = 2; y < height - 2; ++y)
      for (int x = 2; x < left.back() - 2; ++x) differing += row.pixel(x, y) != picture.pixel(x, y);
    EXPECT_EQ(differing, 0);
    picture.save(QString::fromStdString(
        (suite_test::ShotFolder() / ("grout_title_picture_" + std::to_string(c.picture) + ".png")).string()));
  }
  page.DestroyWindow();
  SetTableBitmapLookup(before);
}

}  // namespace

SUITE_GUI_TEST_MAIN()
