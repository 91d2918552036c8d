// The program answers the drawing view's factor-label query with a slip
// circle over the item read from the query file.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "../fenbed_module.h"
#include "drawkit3d/base_sgt.h"
#include "drawkit3d/dxf_entity.h"
#include "items/SoftSoilData.h"
#include "settlement/StressDiagram.h"
#include "suite/test_support.h"

namespace {

int Arcs(CBase_SGT& canvas) {
  int n = 0;
  for (DxfEntity* e = canvas.m_pHead; e; e = e->m_pNext) n += e->m_nType == DXF_ARC;
  return n;
}

TEST(FenbedItemQuery, FactorLabelPreviewDrawsItsCircle) {
  const CModuleSettings& settings = FenbedSettings();
  ASSERT_TRUE(settings.drawItemQuery) << "the drawing view would preview nothing";
  suite_test::TempDir dir("fenbed_item_query");
  const std::string file = dir.File("ZQ_0001_3.DAT");
  CSoftSoilData item;
  ASSERT_EQ(item.SaveFile(file.c_str()), 1);
  std::unique_ptr<CBase_SGT> canvas(CreateSketchDxf());
  EXPECT_EQ(settings.drawItemQuery(*canvas, 0, file.c_str(), 10.0f, 20.0f, 25.0f), 1);
  EXPECT_GE(Arcs(*canvas), 1);
  // The widening type has no single-circle preview.
  std::unique_ptr<CBase_SGT> none(CreateSketchDxf());
  settings.drawItemQuery(*none, 4, file.c_str(), 10.0f, 20.0f, 25.0f);
  EXPECT_EQ(Arcs(*none), 0);
}

}  // namespace
