// What a beam of each method can have: the shipped defaults pass, and one
// value no structure or ground can have is refused, naming its field.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "calc/beam_limits.h"

namespace {

struct LimitCase {
  const char* name;
  std::function<CString()> refusal;  // of the item with one value changed
  const char* field;                 // "" when it must pass
};

void PrintTo(const LimitCase& c, std::ostream* os) { *os << c.name; }

template <class Item>
std::function<CString()> With(CInputLimits (*limits)(const Item&), std::function<void(Item&)> change) {
  return [limits, change] {
    Item item;
    change(item);
    return FirstImpossibleInput(limits(item));
  };
}

class BeamLimits : public ::testing::TestWithParam<LimitCase> {};

TEST_P(BeamLimits, NameTheFieldOfTheFirstImpossibleValue) {
  const LimitCase& c = GetParam();
  const std::string why = c.refusal().GetString();
  if (!*c.field) {
    EXPECT_EQ(why, "");
    return;
  }
  EXPECT_NE(why.find(c.field), std::string::npos) << why;
}

using W = CBeamWinklerItem;
using G = CBeamGuoItem;
using I = CBeamInteractItem;

INSTANTIATE_TEST_SUITE_P(
    Items, BeamLimits,
    ::testing::Values(
        LimitCase{"WinklerDefault", With<W>(WinklerLimits, [](W&) {}), ""},
        // The grid once took -0.5 and showed Ix = -427.083 and A = -2.050.
        LimitCase{"WinklerNegativeHeight", With<W>(WinklerLimits, [](W& w) { w.spans[0].height = -0.5f; }),
                  "第1跨 截面高度(m)"},
        LimitCase{"WinklerSecondSpanWidth",
                  With<W>(WinklerLimits,
                          [](W& w) {
                            w.spans.push_back(w.spans[0]);
                            w.spans[1].width = 0;
                          }),
                  "第2跨 截面底宽(m)"},
        LimitCase{"WinklerNoBed", With<W>(WinklerLimits, [](W& w) { w.spans[0].bedCoefficient = 0; }), "基床系数"},
        LimitCase{"WinklerPoisson", With<W>(WinklerLimits, [](W& w) { w.spans[0].poisson = 0.6f; }), "泊松比"},
        LimitCase{"WinklerNegativeUnitWeight", With<W>(WinklerLimits, [](W& w) { w.spans[0].unitWeight = -25; }),
                  "材料容重"},
        LimitCase{"GuoDefault", With<G>(GuoLimits, [](G&) {}), ""},
        LimitCase{"GuoNegativeHeight", With<G>(GuoLimits, [](G& g) { g.span.height = -0.5f; }), "梁高h(m)"},
        LimitCase{"GuoNoGround", With<G>(GuoLimits, [](G& g) { g.span.foundationModulus = 0; }), "地基压缩模量E0"},
        LimitCase{"GuoUnitLengthBeyondTheHalfBeam", With<G>(GuoLimits, [](G& g) { g.span.unitLength = 6; }),
                  "局载计算单元长(m)"},
        LimitCase{"GuoNegativeTypedT",
                  With<G>(GuoLimits,
                          [](G& g) {
                            g.span.userT = 1;
                            g.adoptedT = -1;
                          }),
                  "梁的柔度参数t"},
        LimitCase{"InteractDefault", With<I>(InteractLimits, [](I&) {}), ""},
        LimitCase{"InteractNoSpanLength", With<I>(InteractLimits, [](I& i) { i.spans[0].length = -10; }),
                  "第1跨 梁跨长(m)"},
        LimitCase{"InteractNoBed", With<I>(InteractLimits, [](I& i) { i.base.bedCoefficient = 0; }), "基床系数K"},
        LimitCase{"InteractHalfSpacePoisson",
                  With<I>(InteractLimits,
                          [](I& i) {
                            i.model = 1;
                            i.base.foundationPoisson = 0.7f;
                          }),
                  "地基泊松比u0"},
        LimitCase{"InteractIncompressibleHalfSpace",
                  With<I>(InteractLimits,
                          [](I& i) {
                            i.model = 1;
                            i.base.foundationPoisson = 0.5f;
                          }),
                  ""},
        LimitCase{"InteractLayerThickness",
                  With<I>(InteractLimits,
                          [](I& i) {
                            i.model = 2;
                            i.base.layerCount = 2;
                            i.base.layerThickness[1] = -3;
                          }),
                  "第2层 土层厚(m)"},
        LimitCase{"InteractBeamModulus",
                  With<I>(InteractLimits,
                          [](I& i) {
                            i.base.userMaterial = 1;
                            i.base.beamModulus = 0;
                          }),
                  "梁弹性模量"},
        LimitCase{"InteractElementLength", With<I>(InteractLimits, [](I& i) { i.base.minElementLength = 0; }),
                  "最小单元长度(m)"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
