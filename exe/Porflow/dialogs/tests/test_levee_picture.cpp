// The case pictures of the levee window: every choice the grids offer has its
// picture, and each picture names its case and carries the symbols of its input.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "dialogs/PorflowDialogs.h"
#include "drawkit3d/dxf_entity.h"
#include "suite/gui_test.h"

using namespace porflow_gui;

namespace {

std::set<std::string> Texts(const CBase_SGT& d) {
  std::set<std::string> out;
  for (const DxfEntity* e = d.m_pHead; e; e = e->m_pNext)
    if (auto* t = dynamic_cast<const DxfText*>(e)) out.insert(t->m_strText.GetString());
  return out;
}

std::set<std::string> PictureTexts(int picture) {
  CBase_SGT d;
  StartDialogCanvas(d);
  DrawLeveePicture(d, picture);
  return Texts(d);
}

}  // namespace

TEST(LeveePictures, EverySteadyCaseShowsItsLeveeFoundationAndDrainage) {
  struct Case {
    int levee, foundation, drain, picture;
    std::vector<const char*> has, lacks;
  } cases[] = {
      {0, 0, 0, 222, {"ΔL", "A", "B", "C", "H2", "h0"}, {"k0", "L0", "1:m3", "B0", "k'"}},
      {0, 0, 1, 223, {"L0", "ΔL"}, {"H2", "k0", "1:m3"}},
      {0, 0, 2, 224, {"1:m3", "H2"}, {"L0", "k0"}},
      {0, 1, 0, 225, {"T", "k0", "A", "B", "C", "H2"}, {"L0"}},
      {0, 1, 1, 226, {"T", "k0", "L0"}, {"H2"}},
      {0, 1, 2, 227, {"T", "k0", "1:m3", "H2"}, {"L0"}},
      {1, 0, 0, 235, {"B0", "B1", "B2", "k'", "H2"}, {"k0", "ΔL"}},
      {1, 0, 1, 236, {"B0", "B1", "B2", "L0"}, {"H2", "k0"}},
      {1, 0, 2, 240, {"B0", "B1", "B2", "1:m3"}, {"k0"}},
      {1, 1, 0, 238, {"B0", "T", "k0", "H2"}, {"L0"}},
      {1, 1, 1, 239, {"B0", "T", "k0", "L0"}, {"H2"}},
      {1, 1, 2, 237, {"B0", "T", "k0", "1:m3"}, {"L0"}},
      {2, 0, 0, 241, {"B1", "B2", "k'", "H2"}, {"B0", "k0", "ΔL"}},
      {2, 0, 1, 242, {"B1", "B2", "L0"}, {"B0", "H2"}},
      {2, 0, 2, 243, {"B1", "B2", "1:m3"}, {"B0", "k0"}},
      {2, 1, 0, 247, {"B1", "T", "k0", "H2"}, {"B0"}},
      {2, 1, 1, 245, {"B1", "T", "k0", "L0"}, {"B0", "H2"}},
      {2, 1, 2, 244, {"B1", "T", "k0", "1:m3"}, {"B0"}},
  };
  static const char* const levees[] = {"均质土堤", "心墙式土堤", "斜墙式土堤"};
  static const char* const foundations[] = {"不透水堤基", "透水堤基"};
  static const char* const drains[] = {"无排水设备或有贴坡式排水", "褥垫式排水", "棱体排水"};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.picture);
    CPorflowData_GongShi item;
    item.m_nJiSuanMuBiao = 0;
    item.m_nTuDiType = c.levee;
    item.m_nDiJiType = c.foundation;
    item.m_nPaiShui = c.drain;
    ASSERT_EQ(CPorflowGongShiDlg::PictureOf(item), c.picture);
    const auto texts = PictureTexts(c.picture);
    const std::string caption = std::string(levees[c.levee]) + "  " + foundations[c.foundation] + "  " + drains[c.drain];
    EXPECT_TRUE(texts.count(caption)) << caption;
    for (const char* s : {"H1", "h", "b", "k", "1:m1", "1:m2", "L"}) EXPECT_TRUE(texts.count(s)) << s;
    for (const char* s : c.has) EXPECT_TRUE(texts.count(s)) << s;
    for (const char* s : c.lacks) EXPECT_FALSE(texts.count(s)) << s;
  }
}

TEST(LeveePictures, TheOtherTargetsShowTheirOwnPictures) {
  struct Case {
    int target, twoLayer, picture;
    const char* caption;
    std::vector<const char*> has;
  } cases[] = {
      {1, 0, 230, "双层地基  等厚背水侧无限长", {"T1 k1", "T0 k0", "L1", "B", "C", "D", "∞"}},
      {1, 1, 231, "双层地基  等厚背水侧有限长", {"T1 k1", "T0 k0", "L1", "L2", "H2"}},
      {1, 2, 232, "双层地基  不等厚非均质", {"t1 k1", "t2 k2", "tn kn", "L1", "Ln"}},
      {2, 0, 228, "水位上升过程中不稳定渗流", {"H1", "h", "b", "1:m1", "1:m2", "k", "n  Sw"}},
      {3, 0, 229, "水位降落过程中浸润线", {"H1", "H2", "k"}},
      {7, 0, 201, "土堤  上游水位  下游水位", {"上游水位 H1", "下游水位 H2"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.picture);
    CPorflowData_GongShi item;
    item.m_nJiSuanMuBiao = c.target;
    item.m_nShuangCengType = c.twoLayer;
    ASSERT_EQ(CPorflowGongShiDlg::PictureOf(item), c.picture);
    const auto texts = PictureTexts(c.picture);
    EXPECT_TRUE(texts.count(c.caption));
    for (const char* s : c.has) EXPECT_TRUE(texts.count(s)) << s;
  }
}
