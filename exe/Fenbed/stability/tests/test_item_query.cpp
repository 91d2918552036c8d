// The slip-circle preview of a factor label: the item is read afresh from
// the query file and one circle with its centre label is drawn.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "drawkit3d/base_sgt.h"
#include "drawkit3d/dxf_entity.h"
#include "items/ComplexDamData.h"
#include "items/ComplexSubgradeData.h"
#include "items/SimpleDamData.h"
#include "items/SoftSoilData.h"
#include "settlement/StressDiagram.h"
#include "stability/ItemQuery.h"
#include "suite/test_support.h"

namespace {

struct Drawn {
  int arcs = 0;
  std::vector<std::string> texts;
};

Drawn Contents(CBase_SGT& canvas) {
  Drawn d;
  for (DxfEntity* e = canvas.m_pHead; e; e = e->m_pNext) {
    if (e->m_nType == DXF_ARC) ++d.arcs;
    if (e->m_nType == DXF_TEXT) d.texts.emplace_back(static_cast<DxfText*>(e)->m_strText.GetString());
  }
  return d;
}

template <class Item>
std::string SavedItem(suite_test::TempDir& dir, const char* name) {
  auto item = std::make_unique<Item>();
  const std::string path = dir.File(name);
  EXPECT_EQ(item->SaveFile(path.c_str()), 1);
  return path;
}

TEST(ItemQuery, EachSingleItemTypeDrawsTheCircleOverItsGround) {
  suite_test::TempDir dir("item_query");
  const std::string files[4] = {SavedItem<CSoftSoilData>(dir, "a.DAT"), SavedItem<CComplexSubgradeData>(dir, "b.DAT"),
                                SavedItem<CSimpleDamData>(dir, "c.DAT"), SavedItem<CComplexDamData>(dir, "d.DAT")};
  for (int type = 0; type < 4; ++type) {
    std::unique_ptr<CBase_SGT> canvas(CreateSketchDxf());
    // A deep circle centred above the embankment cuts the ground surface.
    EXPECT_EQ(DrawItemQuery(type, files[type].c_str(), canvas.get(), 10.0f, 20.0f, 25.0f), 1);
    const Drawn d = Contents(*canvas);
    EXPECT_GE(d.arcs, 1) << type;
    EXPECT_NE(std::find(d.texts.begin(), d.texts.end(), "(10.000,20.000)"), d.texts.end()) << type;
  }
}

TEST(ItemQuery, WideningUnreadableAndForeignFilesDrawNothing) {
  suite_test::TempDir dir("item_query_none");
  const std::string subgrade = SavedItem<CSoftSoilData>(dir, "a.DAT");
  const std::string foreign = dir.File("foreign.DAT");
  suite_test::WriteFile(foreign, "not an item\n");
  struct Case {
    int type;
    std::string file;
  };
  const Case cases[] = {{4, subgrade}, {0, dir.File("missing.DAT")}, {2, foreign}, {-1, subgrade}};
  for (const Case& c : cases) {
    std::unique_ptr<CBase_SGT> canvas(CreateSketchDxf());
    const Drawn before = Contents(*canvas);
    EXPECT_EQ(DrawItemQuery(c.type, c.file.c_str(), canvas.get(), 10.0f, 20.0f, 25.0f), 1) << c.type;
    const Drawn after = Contents(*canvas);
    EXPECT_EQ(after.arcs, before.arcs) << c.type << " " << c.file;
    EXPECT_EQ(after.texts, before.texts) << c.type << " " << c.file;
  }
}

}  // namespace
