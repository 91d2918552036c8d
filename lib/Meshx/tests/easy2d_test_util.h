// Builders of small easy 2D models for the tests.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

#include "meshx/easy2d_model.h"

// Builds models from heap objects whose pointers go into the model's lists, or into a member's own
// list for loads, and are also returned so a test can adjust them. Objects refer to each other by
// id: lines name nodes, domains and members name lines, and no id is checked here for existence or
// duplicates. Two further helpers carry a whole model to and from a string through a temporary
// file.
inline CJsNode* E2Node(CFemDataEasy2D& d, int id, double x, double y) {
  auto* n = new CJsNode;
  n->m_nID = id, n->m_fx = x, n->m_fy = y;
  d.m_cNode.push_back(n);
  return n;
}

inline CJsLine* E2Line(CFemDataEasy2D& d, int id, int a, int b, double div = 0) {
  auto* l = new CJsLine;
  l->m_nID = id, l->m_nNodeID[0] = a, l->m_nNodeID[1] = b, l->m_fDivLen = div;
  d.m_cLine.push_back(l);
  return l;
}

inline CJsDomain* E2Domain(CFemDataEasy2D& d, int id, std::vector<int> lines) {
  auto* dm = new CJsDomain;
  dm->m_nID = id, dm->m_cLineID = std::move(lines);
  d.m_cDomain.push_back(dm);
  return dm;
}

inline CJsLineGouJian* E2Beam(CFemDataEasy2D& d, int id, int line, double E = 2e8, double A = 0.01, double I = 1e-4) {
  auto* m = new CJsLineGouJian;
  // G = E / 2.6 is E / (2(1 + ν)) with ν = 0.3, so the default E of 2e8 gives about 7.69e7.
  m->m_nID = id, m->m_nJsLineID = line, m->m_fE = E, m->m_fA = A, m->m_fIy = I, m->m_fG = E / 2.6, m->m_fIt = 2 * I;
  d.m_cLineGJ.push_back(m);
  return m;
}

inline CJsLineLoad* E2LineLoad(CJsLineGouJian* m, int id, int type, double p1, double p2 = 0, double p3 = 0,
                               double p4 = 0) {
  auto* l = new CJsLineLoad;
  l->m_nID = id, l->m_nGongKuangHao = 1, l->m_nType = type;
  // Parameters fill slots 1 to 4; slot 0 keeps whatever the constructor left there.
  l->m_fP[1] = p1, l->m_fP[2] = p2, l->m_fP[3] = p3, l->m_fP[4] = p4;
  m->m_cLoad.push_back(l);
  return l;
}

// A rectangle w x h of nodes 1..4 (ids base+1..), lines base+1..base+4 and one domain.
inline CJsDomain* E2Rect(CFemDataEasy2D& d, int base, double x0, double y0, double w, double h, double div,
                         int domainId) {
  // Nodes and lines share the numbers base+1..base+4, so rectangles in one model need bases at
  // least 4 apart.
  E2Node(d, base + 1, x0, y0), E2Node(d, base + 2, x0 + w, y0), E2Node(d, base + 3, x0 + w, y0 + h),
      E2Node(d, base + 4, x0, y0 + h);
  // The modulo closes the outline: at k = 3 line base+4 runs from node base+4 back to base+1.
  for (int k = 0; k < 4; ++k) E2Line(d, base + 1 + k, base + 1 + k, base + 1 + (k + 1) % 4, div);
  return E2Domain(d, domainId, {base + 1, base + 2, base + 3, base + 4});
}

inline std::string E2Text(CFemDataEasy2D& d) {
  FILE* fp = std::tmpfile();
  d.SaveData(fp);
  // Switching the stream from writing to reading requires repositioning, and reading must start at
  // the first byte.
  std::rewind(fp);
  std::string s;
  // An int keeps a 0xFF byte distinct from EOF.
  int c;
  while ((c = std::fgetc(fp)) != EOF) s.push_back(static_cast<char>(c));
  std::fclose(fp);
  return s;
}

inline void E2Read(CFemDataEasy2D& d, const std::string& text) {
  FILE* fp = std::tmpfile();
  std::fwrite(text.data(), 1, text.size(), fp);
  // Without this, loading would start at the end of the text just written.
  std::rewind(fp);
  d.LoadData(fp);
  std::fclose(fp);
}
