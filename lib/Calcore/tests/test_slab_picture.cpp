// The result pictures of the rectangular slab: the bar plan along its strips,
// the picture titles, and the model's plans of moments, bar areas and crack
// widths.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "calcore/BoxBanData.h"
#include "calcore/JuXingBanData.h"
#include "calcore/JuXingBanResult.h"
#include "calcore/slab_picture.h"
#include "drawkit3d/base_sgt.h"
#include "drawkit3d/dxf_entity.h"
#include "suite/dxf_audit.h"
#include "suite/test_support.h"

namespace {

std::vector<std::string> Texts(const CBase_SGT& c) {
  std::vector<std::string> out;
  for (DxfEntity* e = c.m_pHead; e; e = e->m_pNext)
    if (e->m_nType == DXF_TEXT) out.push_back(static_cast<DxfText*>(e)->m_strText.str());
  return out;
}

int CountOf(const std::vector<std::string>& texts, const std::string& t) {
  int n = 0;
  for (const std::string& s : texts) n += s == t;
  return n;
}

int Entities(const CBase_SGT& c, int type) {
  int n = 0;
  for (DxfEntity* e = c.m_pHead; e; e = e->m_pNext) n += e->m_nType == type;
  return n;
}

// A 6 x 4.5 slab with its bars chosen: x d10@150, y d8@200, supports
// d12@150, free-edge strips d10@100, d10@120, d10@140.
struct Slab {
  CJuXingBanData data;
  CJuXingBanResult result;
  Slab() {
    result.m_pData = &data;
    data.m_fLx = 6.0f;
    data.m_fLy = 4.5f;
    data.m_JsModel.m_fLx = 6.0f;
    data.m_JsModel.m_fLy = 4.5f;
    std::strcpy(result.m_strBarX, "d10@150");
    std::strcpy(result.m_strBarY, "d8@200");
    for (int i = 0; i < 4; ++i) {
      std::strcpy(result.m_strBarSupport[i], "d12@150");
      std::strcpy(result.m_strBarFreeStart[i], "d10@100");
      std::strcpy(result.m_strBarFreeMid[i], "d10@120");
      std::strcpy(result.m_strBarFreeEnd[i], "d10@140");
    }
  }
  void Free(int edge) {
    data.m_nEdgeSupport[edge] = 0;
    data.m_JsModel.m_nEdgeSupport[edge] = 0;
  }
};

TEST(SlabPicture, BarPlanAlongTheStrips) {
  struct Case {
    const char* name;
    int method, freeEdge, showTop, showBottom;
    int texts, freeTexts;
  };
  const Case cases[] = {
      {"four supported edges", 0, -1, 1, 1, 6, 0}, {"bottom edge free", 0, 0, 1, 1, 9, 3},
      {"left edge free", 0, 3, 1, 1, 9, 3},        {"plastic: no free-edge strips", 1, 0, 1, 1, 6, 0},
      {"top face hidden", 0, 0, 0, 1, 3, 1},       {"bottom face hidden", 0, 0, 1, 0, 6, 2},
  };
  for (const Case& c : cases) {
    Slab slab;
    slab.data.m_nCalMethod = c.method;
    if (c.freeEdge >= 0) slab.Free(c.freeEdge);
    slab.result.m_bShowTop = c.showTop;
    slab.result.m_bShowBottom = c.showBottom;
    CBase_SGT canvas;
    EXPECT_EQ(slab.result.Draw_JianTu_PJ(0, 0, &canvas, 1.0f), 1) << c.name;
    const std::vector<std::string> t = Texts(canvas);
    EXPECT_EQ(int(t.size()), c.texts) << c.name;
    EXPECT_EQ(CountOf(t, "d10@100") + CountOf(t, "d10@120") + CountOf(t, "d10@140"), c.freeTexts) << c.name;
    if (c.showBottom) {
      EXPECT_EQ(CountOf(t, "d10@150"), 1) << c.name;
      EXPECT_EQ(CountOf(t, "d8@200"), 1) << c.name;
    }
  }
}

TEST(SlabPicture, BarPlanMarksAndFailedSelection) {
  Slab slab;
  std::strcpy(slab.result.m_strBarSupport[3], "--------");
  CBase_SGT canvas;
  ASSERT_EQ(slab.result.Draw_JianTu_PJ(0, 0, &canvas, 1.0f), 1);
  std::vector<std::string> t = Texts(canvas);
  EXPECT_EQ(CountOf(t, "--"), 1);
  EXPECT_EQ(CountOf(t, "--------"), 0);
  // The x strip's first end is the left support, on the line y = Ly / 2.
  const DxfText* left = canvas.FindText("--");
  ASSERT_NE(left, nullptr);
  EXPECT_LT(left->m_fX, 0);

  // Bars not selected: no bar plan and no picture titles.
  Slab failed;
  failed.result.m_bBarsOK = 0;
  CBase_SGT none;
  EXPECT_EQ(failed.result.Draw_JianTu_PJ(0, 0, &none, 1.0f), 0);
  EXPECT_EQ(none.GetEntityCount(), 0);
  for (int type : {0, 1, 2, 3}) {
    CBase_SGT pic;
    EXPECT_EQ(failed.result.Draw_JianTu_Res(0, 0, &pic, 1.0f, type), 1) << type;
    for (const std::string& s : Texts(pic)) {
      EXPECT_NE(s, "弯矩(kN.m)");
      EXPECT_NE(s, "配筋面积(mm^2)");
      EXPECT_NE(s, "裂缝宽度(mm)");
      EXPECT_NE(s, "配筋选筋");
    }
  }
}

TEST(SlabPicture, PictureTitles) {
  const std::pair<int, const char*> titles[] = {
      {2, "弯矩(kN.m)"}, {1, "配筋面积(mm^2)"}, {3, "裂缝宽度(mm)"}, {0, "配筋选筋"}};
  for (const auto& [type, title] : titles) {
    Slab slab;
    slab.result.m_fTextHeight = 250;
    CBase_SGT canvas;
    EXPECT_EQ(slab.result.Draw_JianTu_Res(0, 0, &canvas, 1.0f, type), 1);
    const DxfText* t = canvas.FindText(title);
    ASSERT_NE(t, nullptr) << title;
    EXPECT_FLOAT_EQ(t->m_fHeight, 1.3f * 250) << title;
    EXPECT_FLOAT_EQ(canvas.m_fTextHeight, 250) << title;
  }
  // The bar picture lies below the slab: two slab heights and 4000 down.
  Slab slab;
  CBase_SGT canvas;
  slab.result.Draw_JianTu_Res(0, 0, &canvas, 1.0f, 0);
  const DxfText* x = canvas.FindText("d10@150");
  ASSERT_NE(x, nullptr);
  EXPECT_LT(x->m_fY, -2 * (4500 + 2000) + 4500);
}

TEST(SlabPicture, ModelPlans) {
  CBoxBanData box;
  box.m_fLx = 6.0f, box.m_fLy = 4.5f;
  box.m_nEdgeSupport[2] = 0;  // top edge free
  box.m_fMx = 12.34f, box.m_fMy = 8.0f;
  for (int i = 0; i < 4; ++i) box.m_fMSupport[i] = -15.0f - i;
  box.m_fMFreeEdge[2][0] = 3, box.m_fMFreeEdge[2][1] = 4, box.m_fMFreeEdge[2][2] = 5;
  {
    CBase_SGT c;
    DrawBoxMoments(box, &c, 0, 0);
    const std::vector<std::string> t = Texts(c);
    EXPECT_EQ(t.size(), 4u + 3u + 2u);
    EXPECT_EQ(CountOf(t, "12.3"), 1);
    EXPECT_EQ(CountOf(t, "-18.0"), 1);
    EXPECT_EQ(CountOf(t, "4.0"), 1);
    EXPECT_EQ(Entities(c, DXF_POLYLINE), 2);
    box.m_nCalMethod = 1;  // plastic: no free-edge strip moments
    CBase_SGT p;
    DrawBoxMoments(box, &p, 0, 0);
    EXPECT_EQ(Texts(p).size(), 6u);
    box.m_nCalMethod = 0;
  }
  {
    box.m_fAsSupport[3][0] = -1;
    box.m_fAsMid[0][1] = 523.6f;
    CBase_SGT c;
    DrawBoxBarAreas(box, &c, 0, 0, 1, 1);
    const std::vector<std::string> t = Texts(c);
    EXPECT_EQ(t.size(), 6u + 6u + 6u);  // x strip, y strip, the free top edge
    EXPECT_EQ(CountOf(t, "--"), 1);
    EXPECT_EQ(CountOf(t, "524"), 1);
    CBase_SGT topOnly;
    DrawBoxBarAreas(box, &topOnly, 0, 0, 1, 0);
    EXPECT_EQ(Texts(topOnly).size(), 9u);
  }
  {
    box.m_fCrack[0] = 0.00001f;  // not drawn
    box.m_fCrack[1] = 0.18f;
    box.m_fCrack[3] = 0.2f;
    CBase_SGT c;
    DrawBoxCracks(box, &c, 0, 0);
    const std::vector<std::string> t = Texts(c);
    EXPECT_EQ(t.size(), 2u);
    EXPECT_EQ(CountOf(t, "0.18"), 1);
    EXPECT_EQ(CountOf(t, "0.20"), 1);
    EXPECT_EQ(Entities(c, DXF_POLYLINE), 1);
  }
  // Nothing to draw: the area plan without results, an unknown kind.
  CBase_SGT none;
  DrawBoxResult(box, &none, 1, 1, 1, 1);
  DrawBoxResult(box, &none, 0, 1, 1, 7);
  EXPECT_EQ(none.GetEntityCount(), 0);
  // The area plan lies below the slab: its bottom edge one slab height and
  // the canvas's spacing down.
  CBase_SGT areas;
  DrawBoxResult(box, &areas, 0, 1, 1, 1);
  const CFRect r = areas.GetFRect();  // top holds the smallest y
  EXPECT_LT(r.top, -4500.0f - BoxPictureSpacing(&areas, 0) + 1);
}

// Under the elastic method the free-edge strip moments switch the pen to
// colour 2 and the mid-span marks that follow keep it; the plastic picture
// draws its mid-span marks in the caller's colour.
TEST(SlabPicture, MomentMarksAfterTheFreeEdgeStripsKeepTheirColour) {
  struct Case {
    int method;
    int colour;
  } cases[] = {{0, 2}, {1, 5}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.method);
    CBoxBanData box;
    box.m_nEdgeSupport[0] = 0;
    box.m_nCalMethod = k.method;
    box.m_fMx = 12.34f, box.m_fMy = 8.0f;
    CBase_SGT c;
    c.SetCurColor(5);
    DrawBoxMoments(box, &c, 0, 0);
    int marks = 0;
    for (DxfEntity* e = c.m_pHead; e; e = e->m_pNext) {
      const bool mark = e->m_nType == DXF_POLYLINE ||
                        (e->m_nType == DXF_TEXT && (static_cast<DxfText*>(e)->m_strText.str() == "12.3" ||
                                                    static_cast<DxfText*>(e)->m_strText.str() == "8.0"));
      if (!mark) continue;
      ++marks;
      EXPECT_EQ(e->m_nColor, k.colour);
    }
    EXPECT_EQ(marks, 4);
    EXPECT_EQ(c.m_nCurColor, 5);  // the pen is the caller's again
  }
}

// Every picture is placed by the base point it is given, whatever base
// point the canvas had: the area plan's outline and its strips lie over one
// panel on a canvas that was placed elsewhere and scaled.
TEST(SlabPicture, OutlineAndAreaPlanShareTheGivenBasePoint) {
  CBoxBanData box;
  box.m_fLx = 6.0f, box.m_fLy = 4.5f;
  box.m_nEdgeSupport[1] = box.m_nEdgeSupport[2] = box.m_nEdgeSupport[3] = 0;
  box.m_nEdgeSupport[0] = 2;  // one fixed bottom edge: its first line is the edge offset 100
  CBase_SGT c;
  c.m_fOrgX = 500, c.m_fOrgY = 700, c.m_fScale = 2;
  const float s = BoxPictureSpacing(&c, 0);
  DrawBoxResult(box, &c, 0, 1, 1, 1);
  const DxfLine* edge = nullptr;
  const DxfPolyline* strip = nullptr;
  for (DxfEntity* e = c.m_pHead; e; e = e->m_pNext) {
    if (!edge && e->m_nType == DXF_LINE) edge = static_cast<DxfLine*>(e);
    if (!strip && e->m_nType == DXF_POLYLINE) strip = static_cast<DxfPolyline*>(e);
  }
  ASSERT_NE(edge, nullptr);
  ASSERT_NE(strip, nullptr);
  const float y0 = -4500 - s;
  // The base point replaces the canvas's; its scale stays.
  EXPECT_FLOAT_EQ(edge->m_fX1, -3000 * 2);
  EXPECT_FLOAT_EQ(edge->m_fY1, y0 - 100 * 2);
  EXPECT_FLOAT_EQ(strip->m_aVertex[0].x, -3000 * 2);
  EXPECT_FLOAT_EQ(strip->m_aVertex[0].y, y0 + 2250 * 2);
  EXPECT_FLOAT_EQ(c.m_fOrgX, 500);
  EXPECT_FLOAT_EQ(c.m_fOrgY, 700);
}

// The whole result sheet: the loaded outline and the moments above, the
// area plan below, one slab height and the spacing the loaded outline has
// just halved further down; without results only the loaded outline.
TEST(SlabPicture, WholeSheetPlacesTheAreaPlanByTheHalvedSpacing) {
  CBoxBanData box;
  box.m_fLx = 6.0f, box.m_fLy = 4.5f;
  box.m_fMx = 12.34f;
  CBase_SGT loaded;
  DrawBoxOutline(box, &loaded, 0, 0, 1);
  const int outline = loaded.GetEntityCount();

  CBase_SGT none;
  DrawBoxResultAll(box, &none, 1, 1, 1);
  EXPECT_EQ(none.GetEntityCount(), outline);
  EXPECT_EQ(CountOf(Texts(none), "12.3"), 0);

  CBase_SGT c;
  const float s = BoxPictureSpacing(&c, 0);
  DrawBoxResultAll(box, &c, 0, 1, 1);
  EXPECT_EQ(CountOf(Texts(c), "12.3"), 1);
  // The strip lines in drawing order: the two mid-span marks, then the area
  // plan's x strip at half its height.
  std::vector<const DxfPolyline*> strips;
  for (DxfEntity* e = c.m_pHead; e; e = e->m_pNext)
    if (e->m_nType == DXF_POLYLINE) strips.push_back(static_cast<DxfPolyline*>(e));
  ASSERT_EQ(strips.size(), 2u + 2u);
  EXPECT_FLOAT_EQ(strips[2]->m_aVertex[0].y, -4500 - s / 2 + 2250);
  EXPECT_FLOAT_EQ(BoxPictureSpacing(&c, 0), s / 2);
}

TEST(SlabPicture, PicturesWriteCleanDrawings) {
  suite_test::TempDir dir;
  Slab slab;
  slab.Free(0);
  slab.data.m_JsModel.m_fMx = 10;
  slab.data.m_JsModel.m_fCrack[1] = 0.1f;
  for (int type : {0, 1, 2, 3}) {
    CBase_SGT canvas;
    slab.result.Draw_JianTu_Res(0, 0, &canvas, 1.0f, type);
    const std::string path = dir.File("pic" + std::to_string(type) + ".dxf");
    ASSERT_EQ(canvas.Write_MemDxf_To_File(path.c_str()), 1);
    const suite_test::DxfAudit audit = suite_test::AuditDxf(path);
    if (audit.skipped) GTEST_SKIP() << "ezdxf not installed";
    EXPECT_TRUE(audit.Clean()) << type << audit.output;
    EXPECT_EQ(audit.entities, canvas.GetEntityCount()) << type;
  }
}

}  // namespace
