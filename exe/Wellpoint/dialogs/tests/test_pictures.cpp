// The picture beside the sketch: the model of each water × wells × boundary
// case under each code, and each page's own picture, in the window as well.
#include <gtest/gtest.h>

#include <QTabBar>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "dialogs/DewaterDlg.h"
#include "drawkit3d/dxf_entity.h"
#include "drawkit3d/globals.h"
#include "suite/gui_test.h"
#include "suite/test_support.h"
#include "suite/window_test.h"

using namespace wellpoint;
using namespace wellpoint_gui;

namespace {

// Walks the linked list of entities and keeps the text ones. Position and repetition are lost, and
// a lookup matches a whole string: a drawing with "b1" and "b2" does not count as having "b",
// which the case table relies on.
std::set<std::string> Texts(const CBase_SGT& d) {
  std::set<std::string> out;
  for (const DxfEntity* e = d.m_pHead; e; e = e->m_pNext)
    if (auto* t = dynamic_cast<const DxfText*>(e)) out.insert(t->m_strText.GetString());
  return out;
}

// Each call draws into a fresh drawing, so no text of an earlier picture can satisfy a later case.
// The strings are copied into the set and outlive the drawing.
std::set<std::string> ModelTexts(int picture, int code) {
  CBase_SGT d;
  d.New_MemDxf();
  d.Write_Tables();
  DrawModelPicture(d, picture, code);
  return Texts(d);
}

}  // namespace

TEST(ModelPictures, EachCaseShowsItsSectionWithTheSymbolsOfItsFormula) {
  // Values of m_nWellType: the captions say 完整井 for F and 非完整井 for P.
  enum { F = 1, P = 0 };
  struct Case {
    int water, wells, boundary, thick, code, picture;
    const char* caption;
    // Symbols that must and must not appear. An empty list checks nothing, so some cases rest on
    // the picture number and the caption alone.
    std::vector<const char*> has, lacks;
  } cases[] = {
      {kPhreatic, F, 0, 0, kJGJ120_99, 1353, "潜水完整井  基坑远离边界", {"H", "h", "S", "s_w", "r0", "R"}, {"M", "l", "s_d", "b", "H0"}},
      {kPhreatic, F, 0, 0, kJGJ120_2012, 2033, "潜水完整井  基坑远离边界  (JGJ 120-2012 图E.0.1)", {"H", "s_d"}, {"S", "H0"}},
      {kPhreatic, F, 1, 0, kJGJ120_99, 180, "潜水完整井  岸边降水", {"b", "R", "地表水体"}, {"b1", "隔水边界"}},
      {kPhreatic, F, 2, 0, kJGJ120_99, 181, "潜水完整井  基坑在两地表水体间", {"b1", "b2"}, {"R", "b"}},
      {kPhreatic, F, 3, 0, kJGJ120_99, 182, "潜水完整井  基坑靠近隔水边界", {"b", "隔水边界", "R"}, {"地表水体"}},
      {kPhreatic, P, 0, 0, kJGJ120_99, 183, "潜水非完整井  基坑远离边界", {"l", "T", "h", "R"}, {"M"}},
      {kPhreatic, P, 0, 0, kJGJ120_2012, 2100, "潜水非完整井  基坑远离边界  (JGJ 120-2012 图E.0.2)", {"l", "s_d"}, {"S"}},
      {kPhreatic, P, 1, 0, kJGJ120_99, 184, "潜水非完整井  岸边降水", {"l", "T", "b"}, {"含水层很厚"}},
      {kPhreatic, P, 1, 1, kJGJ120_99, 185, "潜水非完整井  岸边降水  含水层很厚", {"l", "b", "含水层很厚"}, {"T"}},
      {kPhreatic, P, 2, 0, kJGJ120_99, 204, "规范无此模型", {"所选规范没有此计算模型"}, {"H", "R"}},
      {kPhreatic, P, 3, 0, kJGJ120_99, 187, "潜水非完整井  基坑靠近隔水边界", {"l", "隔水边界"}, {}},
      {kConfined, F, 0, 0, kJGJ120_99, 190, "承压水完整井  基坑远离边界", {"M", "H", "S", "R"}, {"h", "l"}},
      {kConfined, F, 0, 0, kJGJ120_2012, 111, "承压水完整井  基坑远离边界  (JGJ 120-2012 图E.0.3)", {"M", "H0", "s_d"}, {"H"}},
      {kConfined, F, 1, 0, kJGJ120_99, 191, "承压水完整井  岸边降水", {"M", "b"}, {"h"}},
      {kConfined, F, 2, 0, kJGJ120_99, 192, "承压水完整井  基坑在两地表水体间", {"M", "b1", "b2"}, {"R"}},
      {kConfined, F, 3, 0, kJGJ120_99, 193, "承压水完整井  基坑靠近隔水边界", {"M", "隔水边界"}, {}},
      {kConfined, P, 0, 0, kJGJ120_99, 194, "承压水非完整井  基坑远离边界", {"M", "l", "T"}, {"h"}},
      {kConfined, P, 0, 0, kJGJ120_2012, 2122, "承压水非完整井  基坑远离边界  (JGJ 120-2012 图E.0.4)", {"M", "l", "H0"}, {}},
      {kConfined, P, 1, 0, kJGJ120_99, 195, "承压水非完整井  岸边降水", {"M", "l", "b"}, {}},
      {kConfined, P, 2, 0, kJGJ120_99, 204, "规范无此模型", {}, {"M"}},
      {kConfined, P, 3, 0, kJGJ120_99, 197, "承压水非完整井  基坑靠近隔水边界", {"M", "l", "隔水边界"}, {}},
      {kConfinedPhreatic, F, 0, 0, kJGJ120_99, 198, "承压--潜水完整井  基坑远离边界", {"M", "h", "H", "R"}, {"l"}},
      {kConfinedPhreatic, F, 0, 0, kJGJ120_2012, 2133, "承压--潜水完整井  基坑远离边界  (JGJ 120-2012 图E.0.5)", {"M", "h", "H0"}, {}},
      {kConfinedPhreatic, F, 1, 0, kJGJ120_99, 204, "规范无此模型", {}, {}},
      {kConfinedPhreatic, F, 2, 0, kJGJ120_99, 204, "规范无此模型", {}, {}},
      {kConfinedPhreatic, F, 3, 0, kJGJ120_99, 200, "承压--潜水完整井  基坑靠近隔水边界", {"M", "h", "隔水边界"}, {"l"}},
      {kConfinedPhreatic, P, 0, 0, kJGJ120_99, 204, "规范无此模型", {}, {}},
      {kConfinedPhreatic, P, 1, 0, kJGJ120_99, 199, "承压--潜水非完整井  岸边降水", {"M", "h", "l", "b"}, {}},
      {kConfinedPhreatic, P, 2, 0, kJGJ120_99, 204, "规范无此模型", {}, {}},
      {kConfinedPhreatic, P, 3, 0, kJGJ120_99, 201, "承压--潜水非完整井  基坑靠近隔水边界", {"M", "l", "隔水边界"}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.caption);
    CDewaterItem item;
    item.m_nWaterType = c.water;
    item.m_nWellType = c.wells;
    item.m_nBoundary = c.boundary;
    item.m_nThickAquifer = c.thick;
    item.m_nGuiFan = c.code;
    // The choice of the picture is tested apart from its drawing. With phreatic water, P wells and
    // boundary 1, the thick-aquifer flag alone moves the number from 184 to 185, and the symbol T
    // gives way to 含水层很厚. Combinations without a model share 204. A wrong number ends the whole
    // test, so later cases are not reached.
    ASSERT_EQ(item.GetModelBitmap(), c.picture);
    const auto texts = ModelTexts(c.picture, c.code);
    EXPECT_TRUE(texts.count(c.caption));
    for (const char* s : c.has) EXPECT_TRUE(texts.count(s)) << s;
    for (const char* s : c.lacks) EXPECT_FALSE(texts.count(s)) << s;
  }
}

TEST(ModelPictures, TheWindowShowsTheChosenModelAndEachPagesOwnPicture) {
  suite_test::TempDir work("wellpoint_pictures");
  const CString old = G_strWorkPath;
  // The work path is global, so the old one is put back once the dialog has closed, while the
  // temporary folder still exists.
  G_strWorkPath = work.Folder().c_str();
  CDewaterItem item;
  item.m_nGuiFan = kJGJ120_2012;
  item.m_nWaterType = kPhreatic;
  std::vector<std::set<std::string>> seen;
  // The hook must be in place before RunDewaterDialog, because the dialog is driven from inside
  // that call. Any dialog other than CDewaterDlg is cancelled at once and adds nothing to seen.
  suite_test::ModalScope hook([&](CDialog& d) -> int {
    auto* w = dynamic_cast<CDewaterDlg*>(&d);
    if (!w) return static_cast<int>(IDCANCEL);
    suite_test::ShowForInput(d.m_hWnd);
    seen.push_back(Texts(*w->m_pPicture));
    // Confined water chosen in the grid: its model at once.
    w->m_param.DealChangeData(2, 2, "承压水");
    // Pending messages are handled before the picture is read; otherwise the texts could still be
    // those of the previous picture.
    suite_test::Pump();
    seen.push_back(Texts(*w->m_pPicture));
    auto* bar = qobject_cast<QTabBar*>(w->m_tab.m_hWnd);
    for (int page = 1; page < CDewaterDlg::kPages; ++page) {
      suite_test::ChooseTab(bar, page);
      suite_test::Pump();
      seen.push_back(Texts(*w->m_pPicture));
    }
    // Going back to the first page must bring up the confined model chosen above, not the phreatic
    // one the dialog opened with.
    suite_test::ChooseTab(bar, 0);
    suite_test::Pump();
    seen.push_back(Texts(*w->m_pPicture));
    d.ClickButton(IDCANCEL);
    return d.GetModalResult();
  });
  RunDewaterDialog(item, "&WLQ_0001", nullptr);
  G_strWorkPath = old;
  const char* const expected[] = {"潜水完整井  基坑远离边界  (JGJ 120-2012 图E.0.1)",
                                  "承压水完整井  基坑远离边界  (JGJ 120-2012 图E.0.3)",
                                  "地基土层：各层厚度与压缩模量",
                                  "基坑轮廓点与降水井平面布置",
                                  "基坑轮廓点与降水井平面布置",
                                  "基坑旁建筑物轮廓与沉降计算剖面",
                                  "线性补给边界与降深计算范围",
                                  "承压水完整井  基坑远离边界  (JGJ 120-2012 图E.0.3)"};
  // One entry comes from opening, one from the new water type, one from each page after the first
  // and one from the return, so eight captions mean kPages is 6. The check is fatal because the
  // loop below indexes expected by the size of seen.
  ASSERT_EQ(seen.size(), std::size(expected));
  // Entries 3 and 4 expect the same caption because two neighbouring pages share the plan of
  // outline points and wells.
  for (size_t i = 0; i < seen.size(); ++i) EXPECT_TRUE(seen[i].count(expected[i])) << i << ": " << expected[i];
  EXPECT_TRUE(seen[1].count("M")) << "the confined aquifer's thickness";
}
SUITE_GUI_TEST_MAIN_PRIVATE("wellpoint-pictures")
