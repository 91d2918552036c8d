// The inline mark-up of book texts and the formula language, as runs.
#include <gtest/gtest.h>

#include <string>

#include "drawkit3d/rtf.h"

namespace {

// Runs in a compact form: _{..} subscript, ^{..} superscript, <cN:..> colour,
// | paragraph end.
std::string Describe(const std::vector<RtfMarkupRun>& runs) {
  std::string out;
  for (const RtfMarkupRun& r : runs) {
    if (r.paragraph) {
      out += '|';
      continue;
    }
    std::string t = r.vpos < 0 ? "_{" + r.text + "}" : r.vpos > 0 ? "^{" + r.text + "}" : r.text;
    if (r.colour >= 0) t = "<c" + std::to_string(r.colour) + ":" + t + ">";
    out += t;
  }
  return out;
}

struct Case {
  const char* input;
  const char* expected;
};

TEST(RtfMarkup, TextMarkUp) {
  const Case cases[] = {
      {"As=12mm^2~ ρ`min~=0.20%", "As=12mm^{2} ρ_{min}=0.20%"},
      {"5.3.2条~5.3.5条", "5.3.2条~5.3.5条"},                    // a tilde with nothing open stays
      {"\x01" "02满足~ ok", "<c2:满足> ok"},                      // colour up to its tilde
      {"a \x01" "06bad\nnext", "a <c6:bad>|next"},               // ... or to the end of the line
      {"\x01" "06计算As=5mm^2~\x01" "06/m，", "<c6:计算As=5mm><c6:^{2}><c6:/m，>"},
      {"\x01" "06x\x01" "00y", "<c6:x>y"},                       // "00" ends the colour
      {"A`s\x01" "06k~z~w", "A_{s}<c6:_{k}>_{z}w"},              // a tilde closes the innermost
      {"a\x01" "b", "ab"},                                        // a stray mark byte is dropped
      {"x`ab\ny~", "x_{ab}|y~"},                                 // nothing stays open past a line
      {"\r\n\n", "||"},
  };
  for (const Case& c : cases) EXPECT_EQ(Describe(RtfParseMarkup(c.input)), c.expected) << c.input;
}

TEST(RtfMarkup, FormulaLanguage) {
  const Case cases[] = {
      {"greek(x)`b=greek(b)`1/(1+f`y/(E`s*greek(e)`cu))", "ξ_{b}=β_{1}/(1+f_{y}/(E_{s}ε_{cu}))"},
      {"i=sqr(I`x/A)=sqr(1.0/2.0)=0.7*mm", "i=√(I_{x}/A)=√(1.0/2.0)=0.7mm"},
      {"mark(A,s,')=N**10^3", "A_{s}'=N×10^{3}"},
      {"R=greek(p)*d`j*sum(q`sik*l`(mij))>=1.4*T`jk", "R=πd_{j}Σq_{sik}l_{mij}≥1.4T_{jk}"},
      {"e`a=str(max{20, h/30})=20.0*mm", "e_{a}=max{20, h/30}=20.0mm"},
      {"greek(s)`sq=1.0*mark(str(N/mm),,2)", "σ_{sq}=1.0N/mm^{2}"},
      {"brace([,],(mark(b, f, ')-b)*mark(h,0,2))", "[(b_{f}'-b)h_{0}^{2}]"},
      {"A`te=πr^2~+sum(a+b)", "A_{te}=πr^{2}+Σ(a+b)"},
      {"A`str(s1)=1", "A_{s1}=1"},
      {"greek(j)`ak<=greek(Delta)", "φ_{ak}≤Δ"},
      {"K`(s*0) + greek(h)`1*K`(s*1)", "K_{s0} + η_{1}K_{s1}"},
      {"sqr(1+2", "√(1+2)"},  // unbalanced input ends the call, no more
      {"`", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(Describe(RtfParseFormula(c.input)), c.expected) << c.input;
}

}  // namespace
