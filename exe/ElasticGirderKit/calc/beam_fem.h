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
