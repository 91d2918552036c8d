#include <gtest/gtest.h>

#include <type_traits>

#include "section_fixture.h"

template <class T>
constexpr bool AsksExtentApart = requires(const T& g) { g.HasExtent(); };

// The loads and anchors are shapes beside the node chains, not chains themselves:
// what walks the chains (regions, the outline, the phreatic line) never takes a load.
TEST(Classes, ShapesStandBesideTheNodeChains) {
  static_assert(std::is_abstract_v<CJMTuXing> && std::is_abstract_v<CJMZheXian>);
  static_assert(std::is_base_of_v<CJMYuanSu, CJMTuXing> && std::is_base_of_v<CJMTuXing, CJMZheXian>);
  static_assert(std::is_base_of_v<CJMTuXing, CJMFenBuHeZai> && !std::is_base_of_v<CJMZheXian, CJMFenBuHeZai>);
  static_assert(std::is_base_of_v<CJMTuXing, CJMMaoGan> && std::is_base_of_v<CJMZheXian, CJMJinRunXian>);
  static_assert(std::is_base_of_v<CJMQuYu, CJMLunKuo> && std::is_base_of_v<CJMQuYu, CJMTuCeng>);
  static_assert(std::is_base_of_v<CGouJianLayer, CJMGouJianLayer> && !std::is_base_of_v<CJMYuanSu, CJMJieDian>);
  // Whether a component has anything to show is told by its extent alone: the
  // table of operations has no slot for asking it apart.
  static_assert(!AsksExtentApart<CGouJian>);

  // A load keeps its node lists and links them itself.
  CObjectUndoContain c;
  CJMJieDian* a = AddNode(c, 0, 0);
  CJMJieDian* b = AddNode(c, 1000, 0);
  auto load = std::make_unique<CJMFenBuHeZai>();
  load->SetNodes({a, b});
  load->SetID(c.GetNextID(kJMLoad));
  const uint32_t id = load->GetID();
  c.AddGoujian(std::move(load));
  auto* held = static_cast<CJMFenBuHeZai*>(c.FindGouJian(id));
  held->m_links.assign(2, nullptr);
  EXPECT_EQ(c.Relink(), 0);
  EXPECT_EQ(held->m_links, (std::vector<CJMJieDian*>{a, b}));
  EXPECT_EQ(held->GetRegion().GetSize(), 2);
}

// The process's model and its display settings are reached from anywhere; a
// model read aside (as a file is) does not take their place.
TEST(Classes, TheProcesssModelIsReachedGlobally) {
  ASSERT_EQ(G_pJMData, nullptr);
  {
    CJMData model;
    EXPECT_EQ(G_pJMData, &model);
    EXPECT_EQ(G_pJMSetting, &model.m_Setting);
    {
      CJMData aside;
      EXPECT_EQ(G_pJMData, &model);
    }
    EXPECT_EQ(model.LoadImage(model.SaveImage()), 1);
    EXPECT_EQ(G_pJMData, &model);
    EXPECT_EQ(G_pJMSetting, &model.m_Setting);
  }
  EXPECT_EQ(G_pJMData, nullptr);
  EXPECT_EQ(G_pJMSetting, nullptr);
}
