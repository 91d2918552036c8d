// The analysis model: owns the nodes, elements, relative coordinate systems
// and couplings of one analysis, numbers the equations, assembles the skyline
// stiffness block by block (in memory, or through a temporary block file when
// one block does not hold it), solves all load cases together and answers
// displacements, reactions and the model and result files.
//
// Typical use (see the analysis types in fem_analysis.h):
//   CFemV2D fem; add nodes (new CFemNode(3)) to m_aNode, restrain them with
//   AddYueShu, add elements with their node numbers (a beam's m_nNodeID, any
//   other element's m_aNodeNumber) and loads, then
//   fem.SetNodeInElement(); fem.DealJiaoJie(); if (fem.Calculate()) {
//   double c[1] = {1}; fem.Out_Disp(c); read m_dDisp / GetNodeZhiFanLi }.
// Calculate returns 0 and GetSolveStatus() says FEM_SOLVE_SINGULAR when the
// stiffness is singular (a mechanism); nothing is then solved.
#pragma once

#include <climits>
#include <cstdio>
#include <string>
#include <unordered_set>
#include <vector>

#include "meshx/fem_fun.h"
#include "meshx/fem_object.h"

class CFemBase : public CFemFun {
 public:
  CFemBase();
  ~CFemBase() override;
  CFemBase(const CFemBase&) = delete;
  CFemBase& operator=(const CFemBase&) = delete;

  // ---- virtual operations (order shared with the analysis types) -----------
  int Out_ErrorU_Msg(int equation, double* pivots) override;
  virtual int IfGuLiDian(CFemNode* node);
  virtual int CheckData();
  virtual int SetNodeInElement() = 0;
  virtual int LoadElement(int count, FILE* fp) = 0;
  // Replaces the model by the file's; a damaged or foreign file is refused
  // with a message and the model held before is kept.
  virtual int LoadData(FILE* fp);
  virtual int SaveData(FILE* fp);
  virtual int Calculate();
  virtual int LoadResult(FILE* fp);
  virtual int SaveResult(FILE* fp);

  // Frees the solution, deletes every object; settings stay.
  void Clear();

  // ---- steps of the solution --------------------------------------------------
  int Prepare();
  int Form_Freedom_ID();
  int Find_Half_Band(int count, const int* eq, int index);
  int Form_m();
  int Form_col();
  int Form_Stiff(FILE* fp);
  int Form_Load();
  int IfBlock_Have_Gived_Disp(int b);
  int Deal_Gived_Disp(FILE* fp);
  int Solve_One_Block();
  int Solve_Muti_Block();

  int Get_Max_EleFreedomNumber();
  CFemZhuCongGuanXi* GetZhuCongGuanXi(const CFemNode* node);
  // Node and element transformations (global = T·unknowns); 1 when one applies.
  int GetNodeQ(const CFemNode* node, double* Q, int n, const int* kinds);
  int GetNodeR(const CFemNode* node, double* R, int n, const int* kinds);
  int GetNodeT(const CFemNode* node, double* T, int n, const int* kinds);
  int GetEleT(CFemElement* element, double* T);

  int SetBiaoShi(FILE* fp, const char* text) { return ::SetBiaoShi(fp, text); }
  int CheckBiaoShi(FILE* fp, const char* text) { return ::CheckBiaoShi(fp, text); }
  // 1 when a temporary block file of this model still exists (never after a
  // solution has ended: each solution removes its own file).
  int DeleteTempFile();

  // ---- results ----------------------------------------------------------------
  // Combines the load cases with the factors (one per case, kept by the
  // caller while element results are asked for) into the node displacements.
  int Out_Disp(double* factors);
  // Support reaction of node `number` (1-based); 0 for a node without restraint.
  int GetNodeZhiFanLi(int number, double* out);
  int GetDianSElement(CFemNode* node, std::vector<CFemElement*>& out);
  // The combined displacements of node `number` (1-based) after Out_Disp:
  // global components (m, rad), n values; 0 for a number outside the model.
  int GetNodeWeiYi(int number, double* out);
  // The same in the node's relative axes (its restraint directions); the
  // global values for a node without a relative coordinate system.
  int GetNodeWeiYiLocal(int number, double* out);
  int Disp_NodeWeiYi();
  int Output_ID(FILE* fp);
  int Output_m(FILE* fp);
  int AddOneCoordinate(double precession, double nutation, double spin);
  // Solution of one load case (1-based) at an equation (1-based); 0 outside.
  double GetSolution(int loadCase, int equation) const;

  // While one lives, IfGuLiDian answers from the set of nodes the elements
  // use instead of scanning every element for every node.
  struct UsedNodesScope {
    explicit UsedNodesScope(CFemBase& fem);
    ~UsedNodesScope();
    CFemBase& fem;
    const std::unordered_set<const CFemNode*>* previous;
    std::unordered_set<const CFemNode*> used;
  };
  const std::unordered_set<const CFemNode*>* m_pUsedNodes = nullptr;

  // ---- settings -------------------------------------------------------------------
  int m_nFreedom = 6;                        // degrees of freedom per node
  int m_nFreedomMap[6] = {0, 1, 2, 3, 4, 5};  // kind of each position
  int m_nBlockSize = 100000;                 // doubles per stiffness block, at least 1000
  // Kept for callers that set it; the block file of a solution is always a
  // fresh, exclusively created file in the system temp folder.
  std::string m_strTempFile;
  double m_dMinNodeDist = 0.01;  // m
  int m_nLoadCaseNum = 1;
  // Equations are numbered in node order (the numbers the model and result
  // files and the listings carry). A caller that wants a narrower profile may
  // set this: the equations are then ordered by reverse Cuthill-McKee when
  // that gives a smaller profile than the node order.
  bool m_bReorder = false;
  // A caller may have models of at least this many equations solved by the
  // sparse direct solver (same answers; much less fill than the skyline on
  // large meshes) when the library was built with it: no blocks, no block
  // file, no limit of N to the block size. Left alone, every model takes the
  // skyline blocks, and one whose N exceeds the block size is refused.
  int m_nSparseMin = INT_MAX;
  // Whether this build has the sparse direct solver.
  static bool HaveSparseSolver();

  // ---- collections (owned) ------------------------------------------------------------
  std::vector<CFemCoordinate*> m_aCoordinate;
  std::vector<CFemNode*> m_aNode;
  std::vector<CFemElement*> m_aElement;
  std::vector<CFemZhuCongGuanXi*> m_aZhuCong;

  // ---- solution state ----------------------------------------------------------------
  int m_nEquation = 0;  // N
  int m_nBlock = 0;     // B
  std::vector<int> m_aDiag, m_aBlockEnd, m_aTop, m_aLow, m_aFirst;
  std::vector<double> m_aBuf1, m_aBuf2, m_aPivot, m_aLoad;
  bool m_bSolved = false;
  bool m_bSparse = false;  // the current solution went through the sparse solver

 protected:
  // Whether the file's element type ids are ones this analysis accepts and how
  // it links an element's nodes are the analysis types'; these helpers do
  // the common work. accepted: the type ids, count entries.
  int LoadElementOf(int count, FILE* fp, const int* accepted, int nAccepted, const char* who);
  int SetNodeInElementOf(const char* who);
  void FreeSolution();
  // The element's stiffness in the unknowns of its nodes (after its own and
  // the nodes' transformations) and its equation numbers; the count, or -1
  // when the element could not give its stiffness.
  int ElementStiffness(CFemElement* el, int* eq, double* k, double* L, double* S);
  // The n×n spring matrix of a node in its unknowns; false without springs.
  bool NodeSpring(CFemNode* node, double* s);
  int Solve_Sparse();
  bool UseSparse() const;
  void DeleteObjects();
  // The model file after its head check; objects go into the (empty) collections.
  int ReadModel(FILE* fp);
  // The spacing warnings and their question; 0 when the user stops.
  int CheckNodeSpacing();


 private:
  std::string m_strLastTempFile;
};

// ---- element factories ---------------------------------------------------------------
// Element classes register how to make an empty element of their type id, so
// that analysis types can read them from a model file.
using FemElementMaker = CFemElement* (*)();
bool FemRegisterElement(int type, FemElementMaker make);
CFemElement* FemCreateElement(int type);
