// Small elements and helpers shared by the engine's tests.
#pragma once

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include <unistd.h>

#include "meshx/fem_analysis.h"

// An axial bar along x between two nodes with one freedom each (Ux): the
// smallest element that exercises assembly, springs, couplings and files.
class TestBar : public CFemElement {
 public:
  static constexpr int kType = 9001;
  TestBar(int a = 1, int b = 2, double ea_l = 1.0) : m_dK(ea_l) {
    m_nType = kType;
    m_aNodeNumber = {a, b};
  }
  int LoadData(FILE* fp) override { return LoadBase(fp) && LoadNodeNumbers(fp, 2) && FemRead(fp, m_dK); }
  int SaveData(FILE* fp) override { return SaveBase(fp) && SaveNodeNumbers(fp, 2) && FemWrite(fp, m_dK); }
  int GetNodeFreeNum() override { return 1; }
  int GetNodeFreeMap(int* kinds) override { return kinds[0] = FEM_UX, 1; }
  int GetEleStiff(double* k) override {
    k[0] = m_dK, k[1] = -m_dK, k[2] = -m_dK, k[3] = m_dK;
    return 1;
  }
  int GetEleLamda(double*) override { return 0; }
  int DrawDXF(int, DXF*, float*) override { return 1; }
  double m_dK;
};

inline CFemNode* AddNode(CFemBase& fem, double x, double y = 0, double z = 0) {
  auto* n = new CFemNode(static_cast<int8_t>(fem.m_nFreedom));
  n->m_dX = x, n->m_dY = y, n->m_dZ = z;
  fem.m_aNode.push_back(n);
  return n;
}

// A temporary file path for one test, removed by the destructor.
struct TempPath {
  std::string path;
  // One name per test process: suites of two checkouts may run side by side.
  explicit TempPath(const char* stem)
      : path(std::string(::testing::TempDir()) + "meshx_" + std::to_string(::getpid()) + "_" + stem) {}
  ~TempPath() { std::remove(path.c_str()); }
};

inline std::vector<unsigned char> ReadBytes(const std::string& path) {
  std::vector<unsigned char> v;
  if (FILE* fp = std::fopen(path.c_str(), "rb")) {
    int c;
    while ((c = std::fgetc(fp)) != EOF) v.push_back(static_cast<unsigned char>(c));
    std::fclose(fp);
  }
  return v;
}
