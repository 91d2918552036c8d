// The Winkler method's beam: spans with their sections, foundation and
// loads, supports at the span ends; calculated by finite elements on a
// Winkler foundation, with its calculation book and result drawing.
#pragma once

#include <memory>
#include <vector>

#include "calc/beam_fem.h"
#include "drawkit3d/jsbasedata.h"

extern const char* const kBeamSupportNames[3];  // "自由", "固定", "铰支"

class CBeamSpan {
 public:
  CBeamSpan() = default;
  CBeamSpan(const CBeamSpan& other) { *this = other; }
  CBeamSpan& operator=(const CBeamSpan& other);

  // I and A of the rectangle B x H.
  void UpdateSection();
  // A new distributed load over the whole span, 20 kN/m.
  std::unique_ptr<CBeamLoad> NewDistributedLoad() const;
  // Positions beyond the span are brought onto it.
  void ClampLoads();

  float length = 8.0f;        // m
  float inertia = 720.0f;     // 10^-4 m^4
  float width = 0.5f;         // B (m)
  float bedCoefficient = 20000.0f;  // K (kN/m^3)
  float modulus = 30000.0f;   // E (MPa)
  float height = 1.2f;        // H (m)
  float unitWeight = 25.0f;   // kN/m^3
  float area = 0.6f;          // m^2
  float poisson = 0.2f;
  // Kind 0 concentrated (P1 at X1), 1 distributed (P1 to P2 from X1 over
  // X2); positions from the span's left end.
  std::vector<std::unique_ptr<CBeamLoad>> loads;
};

struct WinklerStation {
  float x = 0;                 // from the beam's left end (m)
  float w[2] = {0, 0};         // design, characteristic settlement (m)
  float M[2] = {0, 0}, Q[2] = {0, 0}, p[2] = {0, 0};
};

class CBeamWinklerItem : public CJsBaseData {
 public:
  CBeamWinklerItem();
  int SetFileName(CString name) override;
  // 0 on success; another value after a message.
  int Calculate();

  std::vector<CBeamSpan> spans;
  std::vector<int> supports;  // span count + 1 entries, indices of kBeamSupportNames
  CBeamBaseData base;
  std::vector<WinklerStation> stations;  // results at the element ends, left to right

 private:
  int Solve(int combination);
  int WriteResults();
};
