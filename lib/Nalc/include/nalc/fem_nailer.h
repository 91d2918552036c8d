// The plane finite-element model of one soil-nail wall cross-section: meshed soil
// regions turned into numbered nodes and three-node triangles, every node classed by
// the feature it lies on, the free freedoms numbered into a skyline profile, then the
// stiffness, loads and the staged solution of the excavation on the same object.
// Units: m, kN and kPa per metre of wall; x into the retained ground from the wall
// toe, y upward. Messages go through tell_error/tell_error1; a step that fails leaves
// JS_ERROR_CODE set and the later steps then do nothing.
#pragma once

#include <vector>

#include "nalc/fem.h"
#include "nalc/wall.h"

class CBase_SGT;

namespace nalc {

// Stable top-down merge sort of n records in place. `before(left, right)` non-zero
// means the right one goes first, so equal keys keep their order.
template <class T, class Less>
void MergeSortRecords(T* records, int n, Less before) {
  if (n < 2) return;
  std::vector<T> tmp(static_cast<size_t>(n));
  auto sort = [&](auto&& self, int first, int last) -> void {
    if (first >= last) return;
    const int mid = (first + last) / 2;
    self(self, first, mid);
    self(self, mid + 1, last);
    int i = first, j = mid + 1, k = 0;
    while (i <= mid && j <= last) tmp[k++] = before(records[i], records[j]) ? records[j++] : records[i++];
    while (i <= mid) tmp[k++] = records[i++];
    while (j <= last) tmp[k++] = records[j++];
    for (int m = 0; m < k; ++m) records[first + m] = tmp[m];
  };
  sort(sort, 0, n - 1);
}

// Column height that freedom code k of one element needs: the largest of 1 and
// (code k − code i + 1) over the present codes i; 0 while JS_ERROR_CODE is set.
long find_half_band(long n, const long* codes, long k);
// Adds the n × n element matrix (row by row) into the skyline array `K` (one-based
// positions M(c) − (c − r) − M(block start)); a term whose codes are absent (≤ 0),
// below the diagonal, outside the block [range[0], range[1]] or above the column's
// first stored row is dropped.
void AssembleElementSkyline(int block, const double* ke, int n, const long* codes, double* K, const int* range,
                            const int* M, const int* firstRow);
// LDLᵀ factorisation in place, no pivoting, of equations range[0] + 1 … range[1]; the
// pivots go to D[1…]. A pivot below 1e-12 in size is told with its freedom and sets
// JS_ERROR_CODE to 1; 0 then, else 1.
int SkylineFactor(double* K, long n, const int* range, const int* M, const int* firstRow, double* D);
// Forward and back substitution of `count` right-hand sides laid out one after
// another, n long each; they are replaced by the solutions.
int SkylineSolveBlock(const double* K, long n, const int* range, const int* M, const int* firstRow, const double* D,
                      int count, double* b);

// Feature flags of a node: what it lies on decides its freedoms, beams and loads.
struct CNodeType {
  unsigned char f[8] = {0, 0, 0, 0, 0, 0, 0, 0};
  enum { kPile, kInterior, kFace, kFixX, kFixY, kGround, kPitBottom, kExposedPile };
  unsigned char& operator[](int i) { return f[i]; }
  unsigned char operator[](int i) const { return f[i]; }
};

struct CJsNode {
  int number = 1;  // place in the sorted order, from 1
  int ID = 0;      // unique within one model, from 1001
  double x = 0, y = 0;
  double Fx = 0, Fy = 0, M = 0;  // forces carried from the first stage to the second
  double u = 0, v = 0, rot = 0;  // displacements of the last solution
  CNodeType type;
};

struct CJsElement {
  int number = 1;
  int node[3] = {0, 0, 0};  // node numbers, counter-clockwise
  int id[3] = {0, 0, 0};    // node identifiers
  int layer = 0;            // soil layer; −1 the improved soil block
  // Modulus (MPa as entered) and Poisson ratio of the element's soil; 1 when valid.
  // An unknown layer gives 7 and 0.25 and 0; a modulus or ratio out of range is warned of.
  int GetMaterial(const CTDQData* data, double& E, double& mu) const;
};

// One point load of a line load cut up for the mesh.
struct CPointLoad {
  int ID = 0;
  double x = 0, y = 0;
  double Px = 0, Py = 0;  // P·cos α, P·sin α
};

// Built twice per calculation on one object: first with the pit soil in place
// (m_bBeforeDig set: mesh every region, link, sort, Calculate), then without it
// (clear m_bBeforeDig: link the same meshes again, sort, Calculate). The first stage
// leaves the forces of the pit soil in m_arrBoundNode for the second, so the object
// is not emptied (Free_Mem) between them.
class CFemNailer {
 public:
  CFemNailer();
  ~CFemNailer();
  CFemNailer(const CFemNailer&) = delete;
  CFemNailer& operator=(const CFemNailer&) = delete;

  CTDQData* m_pData = nullptr;  // not owned
  // Regions that stay after the excavation: their boundary points one region after
  // another (only x and y are read), one mesher each, the point count and the soil layer of each.
  std::vector<CJsNode> m_arrPolyPoint;
  std::vector<CNewTri> m_arrTri;
  std::vector<int> m_arrPolyCount;
  std::vector<int> m_arrPolyLayer;
  // The same for the soil inside the pit.
  std::vector<CNewTri> m_arrTriJK;
  std::vector<CJsNode> m_arrPolyPointJK;
  std::vector<int> m_arrPolyCountJK;
  std::vector<int> m_arrPolyLayerJK;
  int m_nNodeOut = 0, m_nEleOut = 0;  // counts before the pit regions are added
  int m_nNode = 0, m_nEle = 0;
  std::vector<CJsNode*> m_arrNode;    // owned
  std::vector<CJsElement*> m_arrEle;  // owned; the pit elements from m_nEleOut on
  std::vector<CJsNode> m_arrBoundNode;  // excavation boundary with its forces
  int m_bOptimize = 1;
  int m_bNoReinforce = 0;
  int m_bBeforeDig = 0;
  int m_bShowCompare = 0;
  int m_bShowMesh = 1;
  int m_nFreedom = 0;
  // Equation of u, v and rotation of node number n at [n − 1]; −1 fixed or absent.
  std::vector<int> m_pId[3];
  std::vector<int> m_pIdSave[3];  // of the solution without reinforcement
  std::vector<int> m_pM;         // m_nFreedom + 1: storage index of each diagonal
  std::vector<int> m_pFirstRow;  // m_nFreedom + 1: first stored row of each column
  int m_nBlockEq[2] = {0, 0};
  int m_nBlock = 0;
  int m_nStiffSize = 0;
  std::vector<double> m_pK;   // skyline, m_nStiffSize: position p of the profile at [p − 1]
  std::vector<double> m_pD;   // pivots, m_nFreedom + 1
  std::vector<double> m_pR;   // loads, then the displacements of equation k + 1 at k
  std::vector<double> m_pU0;  // displacements without reinforcement
  int m_nCurID = 1000;

  // --- nodes, elements and numbering ---
  void Free_Mem();
  long GetCurID();
  CJsNode* Get_Node(double x, double y);
  CJsNode* Get_Node(int id);
  CJsNode* Add_One_Point(double x, double y);
  CJsNode* Add_a_Point(double x, double y);
  void Swap_Point(int i, int j);
  int Form_NewTri(CNewTri* tri, int region);
  int Form_NewTriJK(CNewTri* tri, int region);
  int Triangulate(CNewTri* tri);
  int Link_NodeEle();
  int Link_NodeEleJK();
  int Sort_NodeEle();
  void Order_Y_Pre();
  void Order_X_Pre();
  void Order_Y_Pre0();
  void Order_X_Pre0();
  CNodeType GetNodeType(double x, double y);
  CNodeType GetNodeTypeJK(double x, double y);
  int Form_id();
  long find_half_band(long n, long* codes, long k);
  int Form_m();
  int Form_col();
  void output_id();
  void output_m();
  void Graph_m();

  // --- stiffness and loads ---
  int Form_stiff_matrix();
  int Form_load_vector(double* r);
  double Get_Gama(CJsElement* e);
  double Get_SelfLoad(CJsElement* e);
  int FindLineSectionCrossedTriangles(std::vector<CJsElement*>& eles, std::vector<CJsElement*>& out, double x1,
                                      double y1, double x2, double y2);
  void getOutDoubleSidedTriangles(std::vector<CJsElement*>& list, double x1, double y1, double x2, double y2);
  int FindTriangleByPoint(std::vector<CJsElement*>& eles, CJsElement** out, double x, double y);
  long CondenseLoad(int type, double x1, double y1, double x2, double y2, double q, std::vector<CPointLoad*>& loads,
                    double alpha);

  // --- solution, results and files ---
  int Calculate();
  int Calculate0();
  int CalculateF_JK();
  int test();
  void Disp_K_P();
  int Form_Dxf(CBase_SGT* canvas);
  int SaveData(const char* path);
  int SaveDataBIN(const char* path);
  int LoadData(const char* path);

  // The target element size of the wall's displacement parameters (2 m without a wall).
  double MeshSize() const;
};

}  // namespace nalc
