// The finite-element analysis of one seepage item: the mesh of linear
// triangles over the permeable soil regions, the boundary conditions on its
// nodes, the steady free-surface iteration (every system on the skyline),
// velocities, gradients, the flux through a section and the phreatic line.
//
// Node and element records are plain and of fixed size: the result file
// stores them byte for byte.
#pragma once

#include <functional>

#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "model/PorflowItem.h"

struct CPorflowNode {
  int32_t m_nSavedKind = 0;
  int32_t m_nSavedSeep = 0;
  float m_fH = 0.0f;
  float m_fVx = 0.0f, m_fVy = 0.0f;
  float m_fGx = 0.0f, m_fGy = 0.0f;
  int32_t m_nUsed = 0;
  int32_t m_nItemId = 0;
  int32_t m_nNo = 1;
  int32_t m_nId = 0;
  float m_fx = 0.0f, m_fy = 0.0f;
  int32_t m_nItemPoint = 0;
  int32_t m_nTime = 0;
  int32_t m_nKind = kBoundNone;
  float m_fValue = 0.0f;
  int32_t m_nSeep = 0;
  int32_t m_nFixed = 0;
  int32_t m_nCurve = 0;
  float m_fCurveT[kPorflowMaxCurve] = {};
  float m_fCurveV[kPorflowMaxCurve] = {};

  // By result kind: 0 pressure head, 1 total head, 2 vx, 3 vy, 4 |v|, 5 gx, 6 gy, 7 |g|.
  float GetValue(int kind) const;
  // The boundary value at time t; a known head fallen below the node turns it
  // into a possible seepage point for now.
  float GetHead(float t);
  void SaveBoundary(int backup);
};
static_assert(sizeof(CPorflowNode) == 2480, "the result file stores node records byte for byte");

struct CPorflowElement {
  float m_fVx = 0.0f, m_fVy = 0.0f;
  float m_fGx = 0.0f, m_fGy = 0.0f;
  int32_t m_nOption = 0;
  int32_t m_nNo = 1;
  int32_t m_nNode[3] = {0, 0, 0};
  int32_t m_nNodeId[3] = {0, 0, 0};
  int32_t m_nSoil = 5;
  float m_fKx = 0.001f, m_fKy = 0.001f;
  float m_fAngle = 0.0f;  // radians
  float m_fThetaS = 0.3f;
  float m_fResidual = 0.2f;
  float m_fSlope = 0.002f;
  float m_fLimitHead = 0.0f;

  // meanP is the mean pressure head in metres of water.
  void GetConductivity(double meanP, double& kx, double& ky, double& angle) const {
    kx = m_fKx, ky = m_fKy, angle = m_fAngle;
    if (!(meanP >= 0)) UnsaturatedConductivity(meanP, kx, ky);
  }
  // Below saturation the conductivities fall with the suction.
  void UnsaturatedConductivity(double meanP, double& kx, double& ky) const;
  // The permeability k (m/d) at suction s in centimetres of water.
  static double RelPermeability(double s, double k);
  void GetCapacity(double pStart, double pNow, double& cm) const;
};
static_assert(sizeof(CPorflowElement) == 80, "the result file stores element records byte for byte");

// The triangle's conductivity matrix A·Bᵀ·D·B (3×3, row order).
void TriElementConductivity(double* ke, const double* x, const double* y, double kx, double ky, double angle);
// What of that matrix a mesh fixes: the area A, the gradient matrix B and the
// cosine and sine of the conductivity axes' angle. The matrix from it equals
// the one above for the same corners and angle.
struct TriShape {
  double area;
  double b[2][3];
  double c, s;
  bool plainAxes;  // axes along x and y, and every entry finite
};
TriShape TriElementShape(const double* x, const double* y, double angle);
// Only the entries i * 3 + j whose bit is set in entries are formed.
void TriElementConductivity(double* ke, const TriShape& g, double kx, double ky, unsigned entries = 0x1ffu);
void TriElementVelocity(const TriShape& g, double kx, double ky, const double* h, double* q, double* grad);
// q = D·B·H and g = B·H.
void TriElementVelocity(const double* x, const double* y, double kx, double ky, double angle, const double* h,
                        double* q, double* g);
void TriElementStorage(double* me, const double* x, const double* y, double cm);

// A stored time flag against the time a reader expects: the writer sums float
// steps, the reader multiplies, so long runs drift apart in the last digits.
bool ResultTimeMatches(float stored, float expected);

class CPorflowFem;
class CChang;
class CBase_SGT;

// Reads the pore-pressure field of a stored interface file as the initial
// state of an unsteady item (initial head method 2); 1 when the run may go on.
// The confirmation step shown the field just read: 1 when the engineer confirms it.
using InitialFieldConfirmation = std::function<int(const CPorflowData_YXY& item, CChang& field)>;
int ReadInitialHeadField(const CPorflowData_YXY& item, CChang& field, const InitialFieldConfirmation& confirm = {});

class CPorflowFem {
 public:
  CPorflowFem();
  ~CPorflowFem();
  CPorflowFem(const CPorflowFem&) = delete;
  CPorflowFem& operator=(const CPorflowFem&) = delete;

  int Form_Model(const CPorflowData_YXY* item);
  void Free_Mem();

  // 1 converged (or accepted); 0 not settled, singular or stopped. Files are
  // written by the caller only on success.
  int Calculate_Steady();
  // The unsteady run; the states of step 0 and of every segment's end go to
  // `file`. 1 when every step settled.
  // Appends step 0 and the state after every segment to the result stream.
  int Calculate_Unsteady(FILE* results);
  int Form_InitialState();
  int Iterate_Step(float t0, float t1);
  // Loads a stored step (step 0 first for later steps); 0 for a missing
  // step, a time flag of another step or counts of another model.
  // The binary result file on an open stream: a table of 100 step offsets,
  // then the records in the order written.
  int AppendResultStep(FILE* fp, int step, float time) const;
  int WriteResultStep(FILE* fp, int step) const;
  // Loads a stored step (step 0 first for a later one); 0 for a missing,
  // mismatched or damaged record.
  int SeekResultStep(FILE* fp, int step, float time);
  int ReadResultStep(FILE* fp, int step);
  // A run's result file is made in a temporary stream with its table zeroed
  // and copied whole to its staged name once the run has succeeded.
  static FILE* NewResultStream();
  static int CopyResultStream(FILE* fp, const std::string& path);

  // Queries on the solved mesh.
  float Get_PointValue(float x, float y, int kind) const;
  int FindElement(float x, float y) const;  // index or -1
  // Through the item's flux section, m3/d per metre: positive where the water
  // crosses from the left to the right of the section's walking direction.
  float Calc_Flux() const;
  // The phreatic line of the current state with its mean gradients, into the book.
  void ReportPhreaticLine(FILE* book) const;
  // The segment's ends, the nodes on it and its crossings with element
  // edges, ordered by distance from its start.
  // The points where the segment a-b meets the mesh, in order from a: a and b
  // themselves, the nodes on it and its crossings with the element edges.
  using PointList = std::vector<std::pair<float, float>>;
  void Get_SectionPoints(PointList& list, float ax, float ay, float bx, float by) const;
  // Takes a point into the list by its distance from the list's first entry,
  // unless one already lies within 0.001.
  void AddSectionPoint(PointList& list, float x, float y) const;
  // 1 where Get_PointValue finds a node or an element, else 0.
  int PointInMesh(float x, float y) const;
  using Polyline = std::vector<std::pair<float, float>>;
  // The p = 0 contour as polylines, each a list of (x, y), traced on the
  // pressure heads written to and read back from jq_temp.dat in the work
  // folder; none when that file could not be written or read.
  std::vector<Polyline> TracePhreatic() const;
  std::vector<float> NodeValues(int kind) const;

  // The skyline's layout for the current mesh, in this order; each step does
  // nothing once JS_ERROR_CODE is set and says "内存不够" under 301 when the
  // memory is not there. Form_id numbers the equations, Form_m lays out the
  // diagonal addresses and column tops, Form_col the one block and the size.
  int Form_id();
  int Form_m();
  int Form_col();

  // The skyline solver. Equations and rows count from 1; column c holds rows
  // top[c] .. c at K[diag[c] - (c - r) - 1]; blocks are (start, end] bounds.
  // The height of corner k of an element: its reach back to the lowest
  // equation among the others that are not -1, at least 1.
  static int find_half_band(int count, const int* eqs, int k);
  static void AssembleElementSkyline(int block, const double* Ke, int m, const int* eqs, double* K,
                                     const int* blocks, const int* diag, const int* top);
  // Equation q takes the value c: its row and column go to the right-hand side.
  static void ImposeKnownValue(int q, double c, double* K, int n, const int* diag, const int* top, double* B);
  // L·D·Lᵀ in place, pivots below 1e-7 raised to it; 1. lost receives the
  // first equation whose pivot reduction left at nothing (0 when none).
  static int Factor_Skyline(double* K, int n, const int* blocks, const int* diag, const int* top,
                            int* lost = nullptr);
  static int Solve_Skyline(const double* K, int stride, const int* blocks, const int* diag, const int* top,
                           int count, double* B);

  // The upper triangle (0-based row <= column) of the last steady system
  // solved (the current pressure heads before any), known heads eliminated,
  // and where asked its right-hand side, for comparisons with other solvers.
  void SystemTriplets(std::vector<int>& rows, std::vector<int>& cols, std::vector<double>& vals,
                      std::vector<double>* rhs = nullptr) const;

  // Writers of the work folder's files; 1 when written.
  // The field text file of one result kind (pressure heads near zero lifted
  // to 0.0001), the steady listing and the node listing.
  int SaveTempData(int kind) const;  // jq_temp.dat in the work folder
  // The pressure heads the phreatic line is traced on, left as jq_temp.dat in
  // the work folder; 0 when the file could not be written.
  int SavePhreaticField() const;
  // The work folder's field file "jq_temp.dat" that lines are traced from.
  static std::string TempFieldPath();
  int WriteResultText(const std::string& path) const;
  int WriteNodeList(const std::string& path) const;
  // The seepage-to-stability interface file.
  int WriteInterfaceFile(const std::string& path) const;
  void WritePhreaticLine(FILE* fp) const;
  // The points of one traced phreatic piece that the interface file keeps:
  // near-duplicates, flat runs and nearly collinear points go.
  static Polyline ThinPhreaticPiece(const Polyline& line);
  void WriteInterfaceField(FILE* fp) const;

  // The result drawings of the current state, in millimetres; text heights and
  // the arrow scale follow the item's mesh length.
  int DrawMesh(CBase_SGT& pen) const;
  int DrawNodeValues(CBase_SGT& pen, int kind) const;
  // From each centroid, scaled by the mesh length to the largest component.
  int DrawVelocityArrows(CBase_SGT& pen) const;
  // Option 1 draws the lines in one colour, over the screen's colour field.
  int DrawContours(CBase_SGT& pen, int kind, int option) const;
  // One kind's diagram along the item's section line at (ox, oy): its
  // crossing points with the mesh (at most 500), each point's value as the end
  // of the sub-segment before it (A) and the start of the one after it (B),
  // zero where a sub-segment lies outside the mesh. The arrays stay for
  // DrawSectionCurve, which draws them; its value axis spans them and zero.
  int DrawSectionValues(CBase_SGT& pen, float ox, float oy, int kind);
  int DrawSectionCurve(CBase_SGT& pen);
  // Kinds 0 to 6 laid out; 0 and nothing drawn with the section switched off.
  int DrawSectionCurves(CBase_SGT& pen);
  // The contour field file of a result kind, "<stem><suffix of the kind>.cst"
  // (the run's stem, in the folder its results are staged in); the ".szt" and
  // ".dzx" names beside it are handed over and nothing is written under them.
  // 1 when written whole.
  int WriteFieldFiles(int kind, const std::string& stem) const;
  // The same under "jq_temp.cst" in the work folder, for the screen.
  int WriteTempFieldFiles(int kind) const;
  std::vector<float> m_aSectionX, m_aSectionA, m_aSectionB;
  float m_fSectionOx = 0.0f, m_fSectionOy = 0.0f;
  int m_nSectionKind = 0;

  // Building steps, public for the tests.
  int Mesh_Layers();
  int Link_NodeEle();
  int Set_Boundary();
  int Sort_NodeEle();
  int Add_a_Point(float x, float y, int itemPoint, int itemId);
  float Distribute_FaceFlux(const CYXYMianBianJie& face, int node, int curveIndex) const;

 public:
  const CPorflowData_YXY* m_pItem = nullptr;
  std::vector<CPorflowNode> m_aNode;
  std::vector<CPorflowElement> m_aEle;
  int m_nMaxIter = 30;
  double m_dTolerance = 0.1;  // percent
  float m_fH = 1.0f;
  int m_nIterations = 0;     // solves of the last analysis
  long StoreSize() const;    // entries of the skyline
  // The skyline's layout; equations, rows and columns count from 1. Every
  // node is one equation, numbered as the node in list order.
  std::vector<int> m_aEquation;  // equation number of each node
  std::vector<int> m_aDiag;      // n + 1 diagonal addresses, [0] = 0
  std::vector<int> m_aTop;       // n + 1 first stored rows, [0] = 0
  std::vector<int> m_aBlock;     // (start, end] equation bounds
  int m_nBlocks = 0;
  long m_nSkyline = 0;           // doubles in K: m_aDiag[n]
  int m_nOscillation = 0;    // 1 when the last analysis was accepted in oscillation
  double m_dLastChange = 0;  // |CHG| of the last iteration, percent
  std::vector<double> m_dH, m_dP;
  std::vector<double> m_dPStep;  // pressure heads at the start of the time step
  std::vector<double> m_dPFormed;  // pressure heads the last system was formed with

 private:
  int GetCurID() { return ++m_nCurId; }
  int Iterate_Steady();
  // The Picard iteration of a steady solution or of one time step t0 -> t1.
  int Iterate(bool step, float t0, float t1);
  // The steady system of the current pressure heads: K(p) into the store, the
  // known fluxes into B, the known heads imposed on the store and on B (the
  // head vector, which the solve turns into the heads).
  void Form_stiff_matrix();
  void Form_load_vector(double* B);
  void Disp_K_P();
  // The same for the time step from t0 to t1 (backward Euler).
  void Form_stiff_matrix_T(float t0, float t1);
  void Form_load_vector_T(double* B, float t0, float t1);
  void Disp_K_P_T(float t0, float t1);
  // p[i] = H[i] - y of node i.
  void Form_PressureHead(int n, const double* H, double* p) const;
  // The change of the pressure heads' norm as a fraction of the new norm NV.
  double Get_NormChange(int n, const double* pPrev, const double* p, double& NV) const;
  static double MeanOver(const CPorflowElement& e, const std::vector<double>& p);
  void StorageOf(const CPorflowElement& e, double* me) const;
  int Adjust_SeepPoint();
  // Lays the skyline out for the current mesh and logs its size; 0 when the
  // memory is not there (said under 301).
  int LayoutStore();
  int Calc_Velocity();
  int Get_NodeByID(int id) const;
  // The first node of the list closer than 0.001 to (x, y), or -1.
  int Get_Node(float x, float y) const;
  int m_nCurId = 1000;
  struct Grid;
  std::unique_ptr<Grid> m_pGrid;  // the node tree while building
  struct Store;
  std::unique_ptr<Store> m_pStore;  // the skyline of the running analysis
};
