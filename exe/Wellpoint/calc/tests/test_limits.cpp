// What a dewatering item's structure can have: the values each model uses,
// against the aquifer and the pit they belong to.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "wellpoint/DewaterLimits.h"

using namespace wellpoint;

namespace {

// Each test starts from the built-in CDewaterItem, spoils it and reads the text of the first limit
// it breaks, where an empty text means that no limit is broken. No calculation is run:
// DewaterLimits derives the limits from the item, and FirstImpossibleInput picks the one to
// report. Some impossible values are expected to pass because the data check reports them instead.
// The text is copied into a std::string before the temporaries it comes from are destroyed.
std::string Refusal(const CDewaterItem& item) { return FirstImpossibleInput(DewaterLimits(item)).GetString(); }

struct Case {
  const char* what;
  std::function<void(CDewaterItem&)> change;
  // A fragment of the message is enough. Layers and wells are numbered from 1 there, so m_Wells[2]
  // is reported as 第3号.
  const char* said;  // "" when the item is sound
};

TEST(DewaterLimits, EachValueTheModelUsesIsHeldToWhatItsAquiferAllows) {
  const Case cases[] = {
      {"the built-in item", [](CDewaterItem&) {}, ""},
      // The radius of influence R = 10 s_w √k would double with a drawdown the aquifer cannot give.
      {"well drawdown deeper than the phreatic aquifer", [](CDewaterItem& d) { d.m_fSw = 20; },
       "井水位降深sw (m) = 20.000"},
      {"well drawdown equal to the head", [](CDewaterItem& d) { d.m_fSw = d.m_fH; }, "井水位降深sw"},
      {"well drawdown of a radius given by hand is not used",
       [](CDewaterItem& d) {
         // With R given by hand, a well drawdown of 20 against a head of 12 has no effect and must
         // pass.
         d.m_nRMode = 0;
         d.m_fSw = 20;
       },
       ""},
      {"radius given by hand inside the well", [](CDewaterItem& d) {
         d.m_nRMode = 0;
         d.m_fR = 0.005f;
       }, "降水影响半径"},
      // The data check tells these in its own words, with the model to choose.
      {"design drawdown beyond the head is the data check's", [](CDewaterItem& d) { d.m_fSd = 12.5f; }, ""},
      {"design drawdown of nothing", [](CDewaterItem& d) { d.m_fSd = 0; }, "水位设计降深sd"},
      {"partial well's filter reaching below the aquifer is the data check's",
       [](CDewaterItem& d) {
         d.m_nWellType = 0;
         d.m_fL = 8;
       },
       ""},
      {"partial well without a filter",
       [](CDewaterItem& d) {
         d.m_nWellType = 0;
         d.m_fL = 0;
       },
       "过滤器工作长度L"},
      {"partial well's filter within it",
       [](CDewaterItem& d) {
         // The head of 12 less the design drawdown of 5 leaves 7 m of water: 6.9 stays under that,
         // the 8 used above does not.
         d.m_nWellType = 0;
         d.m_fL = 6.9f;
       },
       ""},
      {"confined aquifer thicker than its head is the data check's",
       [](CDewaterItem& d) {
         d.m_nWaterType = kConfined;
         d.m_fM = 13;
       },
       ""},
      {"confined–phreatic aquifer thicker than its head",
       [](CDewaterItem& d) {
         // The same 13 m against a head of 12 passes for confined water but is refused here, so
         // the water type decides which check reports it.
         d.m_nWaterType = kConfinedPhreatic;
         d.m_fM = 13;
       },
       "含水层厚度M"},
      {"negative permeability", [](CDewaterItem& d) { d.m_fK = -1; }, "渗透系数k"},
      {"a settlement layer without stiffness", [](CDewaterItem& d) { d.m_Layers[0].fEs = 0; }, "第1层压缩模量"},
      {"a well that gives water back", [](CDewaterItem& d) { d.m_Wells[2].q = -5; }, "第3号井点出水量"},
      {"grid range upside down", [](CDewaterItem& d) { d.m_fYMax = d.m_fYMin; }, "降深计算范围右上角Y"},
      {"heave check with a weightless soil",
       [](CDewaterItem& d) {
         d.m_nWaterType = kConfined;
         // A thickness of 4 stays below the head, leaving the weight as the only fault.
         d.m_fM = 4;
         d.m_bHeaveCheck = 1;
         d.m_fGamma = 0;
       },
       "土重度"},
  };
  for (const Case& c : cases) {
    // A fresh item for each case keeps one change from hiding or causing the refusal of another.
    CDewaterItem item;
    c.change(item);
    const std::string said = Refusal(item);
    // Sound items need their own branch: searching for an empty fragment succeeds in any text, so
    // a wrong refusal would go unnoticed.
    if (*c.said == '\0') {
      EXPECT_EQ(said, "") << c.what;
    } else {
      EXPECT_NE(said.find(c.said), std::string::npos) << c.what << ": " << said;
    }
  }
}

TEST(DewaterLimits, TheRefusalNamesTheHeadTheDrawdownIsTakenFrom) {
  CDewaterItem item;
  item.m_fSw = 20;
  // The message has to show the head of 12 that the entered 20 was held against, not just the
  // refused value.
  EXPECT_NE(Refusal(item).find("水头高H 12.000"), std::string::npos) << Refusal(item);
}

}  // namespace
