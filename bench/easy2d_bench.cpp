// The easy 2D layer on a plane domain of 100 m x 100 m at 0.5 m division:
// conversion with meshing alone, and conversion with the solution under self
// weight. The counters give the nodes and triangles made.
#include <benchmark/benchmark.h>

#include "meshx/easy2d_convert.h"

namespace {

void Domain(CFemDataEasy2D& d, double size, double div) {
  const double xy[4][2] = {{0, 0}, {size, 0}, {size, size}, {0, size}};
  for (int k = 0; k < 4; ++k) {
    auto* n = new CJsNode;
    n->m_nID = k + 1, n->m_fx = xy[k][0], n->m_fy = xy[k][1];
    d.m_cNode.push_back(n);
    auto* l = new CJsLine;
    l->m_nID = k + 1, l->m_nNodeID[0] = k + 1, l->m_nNodeID[1] = (k + 1) % 4 + 1, l->m_fDivLen = div;
    d.m_cLine.push_back(l);
  }
  d.m_cLine[0]->m_eYS[0] = d.m_cLine[0]->m_eYS[1] = 2;
  auto* dom = new CJsDomain;
  dom->m_nID = 1, dom->m_cLineID = {1, 2, 3, 4};
  d.m_cDomain.push_back(dom);
  auto* m = new CJsMianGouJian;
  m->m_nID = 1, m->m_nDomainID = 1, m->m_fE = 2e7, m->m_fMju = 0.3, m->m_fThick = 1, m->m_fGama = 20;
  d.m_cMianGJ.push_back(m);
}

void BM_Easy2DConvert(benchmark::State& state) {
  const double div = 0.5;
  for (auto _ : state) {
    CFemDataEasy2D d;
    Domain(d, 100, div);
    CFemEasyV2D fem;
    fem.m_pEasyData = &d;
    if (fem.FillFemData() != 1) state.SkipWithError("conversion failed");
    state.counters["nodes"] = static_cast<double>(fem.m_aNode.size());
    state.counters["triangles"] = static_cast<double>(d.m_cMianGJ[0]->m_cFemEle.size());
  }
}
BENCHMARK(BM_Easy2DConvert)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_Easy2DConvertAndSolve(benchmark::State& state) {
  for (auto _ : state) {
    CFemDataEasy2D d;
    Domain(d, 100, 0.5);
    CFemEasyV2D fem;
    fem.m_pEasyData = &d;
    if (fem.FillFemData() != 1 || !fem.Calculate()) state.SkipWithError("conversion or solution failed");
    state.counters["equations"] = fem.m_nEquation;
  }
}
BENCHMARK(BM_Easy2DConvertAndSolve)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
