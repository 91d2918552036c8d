// Between the finite-element methods' items and the engine: a plain beam
// model (node and element records with their loads) that the Winkler item
// fills, solved as a grillage of beams on a Winkler foundation; and the
// foundation element of the interaction method, which couples the vertical
// displacements of all nodes through the full stiffness of the foundation
// (the inverse of its flexibility matrix) and carries the loads beside the
// beam as equivalent nodal loads.
#pragma once

#include <memory>
#include <vector>

#include "calc/beam_records.h"
#include "meshx/fem_analysis.h"
#include "meshx/ele_beam2d.h"
#include "settlement/soil_column.h"

struct CBeamFemNodeRec {
  int number = 0;   // 1-based, matched by the element records
  int support = 1;  // 0 free, 1 fixed, 2 pinned
  float x = 0, y = 0;
};

class CBeamFemElementRec {
 public:
  void ClearLoads() { loads.clear(); }

  // Results: just inside the start and the end.
  float momentStart = 0, shearStart = 0, dispStart = 0;
  float momentEnd = 0, shearEnd = 0, dispEnd = 0;
  int number = 0;
  int startNode = 1, endNode = 2;
  float modulus = 2.05e10f;
  float width = 4.1f;
  float height = 0.5f;
  float bedCoefficient = 1.5e6f;
  float inertia = 0.12f;
  float poisson = 0.2f;
  // Kind 0 point load (P1 force, P2 couple, at X1), 1 distributed (P1 to P2
  // from X1 over X2); positions from the element's start.
  std::vector<std::unique_ptr<CBeamLoad>> loads;
};

struct CBeamFemModelData {
  void ClearRecords() {
    elements.clear();
    nodes.clear();
  }
  std::vector<std::unique_ptr<CBeamFemNodeRec>> nodes;
  std::vector<std::unique_ptr<CBeamFemElementRec>> elements;
};

class CBeamFemModel : public CFemH2D {
 public:
  // 0 solved, results written into the element records; 1 the model could
  // not be built (an element names a node that does not exist, a node number
  // is used twice), 2 the solution failed (a beam free to move, say), each
  // with a message; the records' results then stay as they were.
  int Solve(CBeamFemModelData& data);
  // The 0-based place of the node with that number, -1 when none.
  int FindNodeIndex(int number) const;

 protected:
  // Nodes, supports and beam elements on their foundation from the
  // records; 1 or 0 after a message.
  int Build(CBeamFemModelData& data);
  // The records' results from the solved model.
  void Collect();

  CBeamFemModelData* m_pData = nullptr;
  std::vector<int> m_aNumber;  // record number of each library node
  std::vector<CEleBeamH2D*> m_aBeam;  // the beam element of each element record
};

// What the foundation element asks of the interaction item: the
// flexibility of the foundation at the nodes, and the settlement the loads
// beside the beam cause there.
class CFoundationFlexibility {
 public:
  virtual ~CFoundationFlexibility() = default;
  // Fills f (n x n, row by row): the settlement at node i under a unit force
  // at node j, from the nodes' co-ordinates (m), tributary areas (m^2) and
  // lengths (m). 1, or 0 after a message when the foundation's values are
  // out of range: the foundation element is then not built.
  virtual int FillFlexibilityMatrix(int n, const double* x, const double* y, const double* area,
                                    const double* length, double* f) = 0;
  // The settlement at every node caused by the edge loads, downward
  // positive as the beam's loads and displacements: nodes from the left,
  // x from the beam's left end (m). 1, or 0 after a message.
  virtual int EdgeLoadSettlement(int n, const double* x, const double* y, double* out) {
    for (int i = 0; i < n; ++i) out[i] = 0;
    return 1;
  }
  // Loads on the ground beyond the left and the right beam end: kind 0 a
  // force P1 (kN) X1 from the end, kind 1 P1 to P2 (kN/m, left to right)
  // from X1 over X2 (m). A force nearer the end than distanceRatio times
  // the beam's length stands at that distance. The lists must outlive the
  // calculation.
  void SetEdgeLoads(const std::vector<std::unique_ptr<CBeamLoad>>* left,
                    const std::vector<std::unique_ptr<CBeamLoad>>* right, double beamLength,
                    double distanceRatio = 0.02) {
    m_pLeft = left, m_pRight = right, m_dBeamLength = beamLength, m_dRatio = distanceRatio;
  }

 protected:
  // The free-field settlement of the edge loads by the kernel of an elastic
  // model: a force P at D gives P k(D); a distributed load the integral the
  // settlement routines give (half-space 0, half-plane 1). Before the factor.
  int EdgeLoadSum(int n, const double* x, int halfPlane, double reference, double* out) const;

  const std::vector<std::unique_ptr<CBeamLoad>>* m_pLeft = nullptr;
  const std::vector<std::unique_ptr<CBeamLoad>>* m_pRight = nullptr;
  double m_dBeamLength = 0, m_dRatio = 0.02;
};

// A Winkler foundation: each node settles under its own force only, over
// its tributary area, f_ii = 1 / (K area_i). K not above 1e-6 is refused
// (0 after a message, f zero).
class CWinklerFlexibility : public CFoundationFlexibility {
 public:
  explicit CWinklerFlexibility(double bedCoefficient) : m_dK(bedCoefficient) {}
  int FillFlexibilityMatrix(int n, const double* x, const double* y, const double* area, const double* length,
                            double* f) override;

 private:
  double m_dK;
};

// An elastic half-space of deformation modulus E0 (MPa) and Poisson ratio
// mu0: the unit force of node i is spread over its flexible tributary
// rectangle (tributary length by the width area / length), and every node
// settles as Boussinesq's r / rho integrated over that rectangle,
// r = (1 - mu0^2) / (pi E0'), E0' in kPa and lengths in m; far off that is
// r / d. E0 not above 1e-6 or mu0 outside 1e-6 ... 1 is refused (0 after a
// message, f zero).
class CHalfSpaceFlexibility : public CFoundationFlexibility {
 public:
  CHalfSpaceFlexibility(double modulusMPa, double poisson) : m_dE0(modulusMPa), m_dMu(poisson) {}
  int FillFlexibilityMatrix(int n, const double* x, const double* y, const double* area, const double* length,
                            double* f) override;
  // r P / D for a force D away, r times the integral of q / rho for a distributed load.
  int EdgeLoadSettlement(int n, const double* x, const double* y, double* out) override;
  // The settlement d along the beam from the centre of a c x b rectangle
  // (c along the beam) under the pressure q, rq = r q: the corner closed
  // form, superposed.
  static double RectangleSettlement(double rq, double d, double c, double b);

 private:
  double m_dE0, m_dMu;
};

// An elastic half-plane in plane strain under a beam of total length L (m):
// the settlement of the unit force of node i spread over its tributary
// length c, taken relative to a point 100 L away, at a node f away,
//   (1 - mu0^2) / (pi E0') [(u - 1) ln|u - 1| - (u + 1) ln(u + 1) + h],
// u = 2f / c, h = 2 (ln(100 L / c) + 1 + ln 2). The form holds for nodes
// under the loaded length too (u <= 1), where the two logarithms of the
// split form would not. Refused as the half-space, and L not above 0.
class CHalfPlaneFlexibility : public CFoundationFlexibility {
 public:
  CHalfPlaneFlexibility(double modulusMPa, double poisson, double beamLength)
      : m_dE0(modulusMPa), m_dMu(poisson), m_dL(beamLength) {}
  int FillFlexibilityMatrix(int n, const double* x, const double* y, const double* area, const double* length,
                            double* f) override;
  // 2 (1 - mu0^2) / (pi E0') times P ln((R + D) / D) for a force D away,
  // or the integral of q ln(max(100 rho, R + s) / rho) for a distributed
  // load, R = 100 L in metres.
  int EdgeLoadSettlement(int n, const double* x, const double* y, double* out) override;

 private:
  double m_dE0, m_dMu, m_dL;
};

// A layered soil by the layer-wise summation: the settlement at node i of a
// unit force spread over node j's tributary rectangle (its tributary length
// times the area's width), centred at node j.
class CLayeredFlexibility : public CFoundationFlexibility {
 public:
  explicit CLayeredFlexibility(const settlement::soil_date_xy& layers) : m_layers(layers) {}
  int FillFlexibilityMatrix(int n, const double* x, const double* y, const double* area, const double* length,
                            double* f) override;
  // A force settles the nodes by the point-load sum from where it stands on
  // the beam's axis; a distributed load as a rectangle of its length by the
  // width of the end span's section, its intensity spread over that width
  // and varying along its length. 0 after a message when a sum fails.
  int EdgeLoadSettlement(int n, const double* x, const double* y, double* out) override;
  // Widths (m) of the first and the last span's sections on the ground.
  void SetEdgeWidths(double left, double right) { m_dLeftWidth = left, m_dRightWidth = right; }

 private:
  settlement::soil_date_xy m_layers;
  double m_dLeftWidth = 1, m_dRightWidth = 1;
};

constexpr int32_t kFoundationElementType = 103002;
constexpr int32_t kFoundationLoadType = 103001;

class CBeamInteractItem;

class CFoundationElement : public CFemElement {
 public:
  CFoundationElement(CBeamInteractItem* item, int n);
  int LoadData(FILE* fp) override;
  int SaveData(FILE* fp) override;
  int GetNodeFreeNum() override { return 1; }
  int GetNodeFreeMap(int* kinds) override { return kinds[0] = FEM_UZ, 1; }
  // The item's flexibility at the nodes inverted and symmetrised, kept as
  // the stiffness, and the equivalent loads of the item's edge loads; 0
  // after a message when the item refuses its foundation or the
  // flexibility is singular: the solution stops.
  int GetEleStiff(double* k) override;
  int GetEleLamda(double*) override { return 0; }
  int DrawDXF(int, DXF*, float*) override { return 0; }
  int GetNodeXY();

  CBeamInteractItem* item;
  int count;
  // stiffness is empty until the element has given it.
  std::vector<double> x, y, area, length, equivLoad, stiffness;
};

class CFoundationEleLoad : public CFemEleLoad {
 public:
  CFoundationEleLoad() { m_nType = kFoundationLoadType, m_nID = 1; }
  int LoadData(FILE* fp) override { return LoadBase(fp); }
  int SaveData(FILE* fp) override { return SaveBase(fp); }
  int GetEquLoad(CFemElement* element, double* out) override;
};
