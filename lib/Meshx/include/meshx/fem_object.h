// The objects a finite-element model is built from: nodes with up to six
// degrees of freedom, their restraints and loads, relative coordinate systems,
// elements with their typed loads, and master-slave couplings.
//
// Units: lengths m, forces kN, moments kN·m, moduli kPa, angles radians.
// Numbers of nodes, elements, equations and load cases are 1-based; an
// equation number -1 means "no equation".
//
// Every object reads and writes its own record of the binary model file
// (little-endian, packed; int32 and float64 unless said otherwise). The
// record readers return 0 when the file ends early or holds a value no model
// can have, so a damaged file is refused instead of half read.
#pragma once

#include <cstdint>
#include <cstdio>
#include <vector>

class DXF;

// Kinds of the degree-of-freedom positions: 0 Ux, 1 Uy, 2 Uz, 3 θx, 4 θy, 5 θz.
enum FEM_FREEDOM_KIND { FEM_UX = 0, FEM_UY = 1, FEM_UZ = 2, FEM_RX = 3, FEM_RY = 4, FEM_RZ = 5 };

// Restraint kinds, weakest first; a stronger kind replaces a weaker one.
enum FEM_YUESHU {
  FEM_YUESHU_FREE = 0,    // free
  FEM_YUESHU_SPRING = 1,  // elastic support; value = spring stiffness (kN/m, kN·m/rad)
  FEM_YUESHU_FIXED = 2,   // fixed; the position gets no equation
  FEM_YUESHU_GIVEN = 3,   // given displacement; value = the displacement (m, rad)
};

// Type ids: every object stores one and its file record starts with it. An
// element's loads take the ids just above the element's own.
enum FEM_OBJ_TYPE : int32_t {
  FEM_OBJ_NONE = 0,
  FEM_OBJECT = 10,
  FEM_COORDINATE = 11,
  FEM_NODE_LOAD = 12,
  FEM_ELE_LOAD = 13,
  FEM_NODE = 14,
  FEM_ELEMENT = 15,
  FEM_ZHUCONG = 16,
  FEM_PLAN_TRI3 = 20, FEM_PLAN_TRI3_MIAN = 21, FEM_PLAN_TRI3_XIAN = 22, FEM_PLAN_TRI3_DIAN = 23,
  FEM_BEAM_V2D = 40, FEM_BEAM_V2D_JIZHONG = 41, FEM_BEAM_V2D_FENBU = 42, FEM_BEAM_V2D_UNITYDISP = 43,
  FEM_BEAM_H2D = 50, FEM_BEAM_H2D_JIZHONG = 51, FEM_BEAM_H2D_FENBU = 52, FEM_BEAM_H2D_UNITYDISP = 53,
  FEM_PLATE_TRI3 = 60, FEM_PLATE_TRI3_MIAN = 61, FEM_PLATE_TRI3_XIAN = 62, FEM_PLATE_TRI3_DIAN = 63,
  FEM_BEAM_3D = 70, FEM_BEAM_3D_JIZHONG = 71, FEM_BEAM_3D_FENBU = 72,
  FEM_SPRING_2D = 80,
  FEM_PLAN_QUA4ROT = 100, FEM_PLAN_QUA4ROT_DIAN = 101, FEM_PLAN_QUA4ROT_MIAN = 102,
  FEM_PLAN_QUA8DC = 110, FEM_PLAN_QUA8DC_DIAN = 111, FEM_PLAN_QUA8DC_MIAN = 112,
  FEM_PLAN_TRI6DC = 120, FEM_PLAN_TRI6DC_MIAN = 121, FEM_PLAN_TRI6DC_XIAN = 122, FEM_PLAN_TRI6DC_DIAN = 123,
  FEM_PLATE_QUA4 = 130, FEM_PLATE_QUA4_DIAN = 131, FEM_PLATE_QUA4_XIAN = 132, FEM_PLATE_QUA4_MIAN = 133,
  FEM_PLATE_QUA8THICK = 140, FEM_PLATE_QUA8THICK_DIAN = 141, FEM_PLATE_QUA8THICK_XIAN = 142,
  FEM_PLATE_QUA8THICK_MIAN = 143,
  FEM_SHELL_QUA8THICK = 150, FEM_SHELL_QUA8THICK_DIAN = 151, FEM_SHELL_QUA8THICK_MIAN = 152,
};

// ---- binary record helpers ------------------------------------------------
// Plain little-endian reads and writes of one value; 1 when the whole value
// passed, 0 otherwise. The library runs on little-endian hosts only.
int FemRead(FILE* fp, void* data, size_t bytes);
int FemWrite(FILE* fp, const void* data, size_t bytes);
template <class T>
int FemRead(FILE* fp, T& v) { return FemRead(fp, &v, sizeof(T)); }
template <class T>
int FemWrite(FILE* fp, const T& v) { return FemWrite(fp, &v, sizeof(T)); }

// The type id of the next record, the file left where it was; FEM_OBJ_NONE
// at the end of the file.
FEM_OBJ_TYPE GetNextType(FILE* fp);

// Marker block: 100 bytes, a text of at most 99 characters and zero bytes.
int SetBiaoShi(FILE* fp, const char* text);
// 1 when the block's first characters equal the required text; otherwise the
// mismatch is reported (level 201) and 0 returned.
int CheckBiaoShi(FILE* fp, const char* text);

// Largest count a record may announce; a larger one marks a damaged file.
constexpr int32_t kFemMaxRecordCount = 100000000;

// ---- objects ------------------------------------------------------------------
class CFemObject {
 public:
  CFemObject() = default;
  CFemObject(const CFemObject&) = default;
  CFemObject& operator=(const CFemObject&) = default;
  virtual ~CFemObject() = default;
  // Type id and id.
  virtual int LoadBase(FILE* fp);
  virtual int SaveBase(FILE* fp);
  virtual int LoadData(FILE* fp) = 0;
  virtual int SaveData(FILE* fp) = 0;

  int32_t m_nType = FEM_OBJECT;
  int32_t m_nID = 0;  // the model builder's own tag; the engine does not use it
};

// Relative coordinate system: three Euler angles (rad).
class CFemCoordinate : public CFemObject {
 public:
  CFemCoordinate() { m_nType = FEM_COORDINATE; }
  CFemCoordinate(double precession, double nutation, double spin);
  int LoadData(FILE* fp) override;
  int SaveData(FILE* fp) override;

  double m_dAngle[3] = {0, 0, 0};  // precession, nutation, spin
};

// A node load: six components by position, in global axes (kN, kN·m).
class CFemNodeLoad : public CFemObject {
 public:
  CFemNodeLoad() { m_nType = FEM_NODE_LOAD; }
  int LoadData(FILE* fp) override;
  int SaveData(FILE* fp) override;
  virtual int GetLoadFenLiang(double* out6);

  int16_t m_nLoadCase = 1;
  double m_dLoad[6] = {0, 0, 0, 0, 0, 0};
};

class CFemElement;

// Base of all typed element loads. Its record starts with type id, id and
// the load case (int16).
class CFemEleLoad : public CFemObject {
 public:
  CFemEleLoad() { m_nType = FEM_ELE_LOAD; }
  int LoadBase(FILE* fp) override;
  int SaveBase(FILE* fp) override;
  // Equivalent nodal loads for the element, one per element degree of
  // freedom, in the element's local axes before any transformation. The
  // caller clears the array; the load adds or writes all entries.
  virtual int GetEquLoad(CFemElement* element, double* out) = 0;

  int16_t m_nLoadCase = 1;
};

class CFemNode : public CFemObject {
 public:
  explicit CFemNode(int8_t freedoms = 6);
  ~CFemNode() override;
  CFemNode(const CFemNode&) = delete;
  CFemNode& operator=(const CFemNode&) = delete;
  // Reads the record and its loads (the record's own freedom count wins).
  int LoadData(FILE* fp) override;
  int SaveData(FILE* fp) override;
  // 1 when some restraint kind is not free (springs and given displacements count).
  virtual int IsZhiZuo();

  // Raises the restraint of a position: 1 when it lies in 0..n-1 and the kind
  // is stronger than the one held; otherwise nothing changes and 0.
  int AddYueShu(int position, int kind, double value);
  // Adds a node load of the case; the node owns it.
  CFemNodeLoad* AddLoad(int loadCase, const double* components6);

  int32_t m_nNumber = 1;
  int8_t m_nFreedom = 6;
  int32_t m_nCoordinate = 0;  // 0 none, else the 1-based relative coordinate system
  double m_dX = 0, m_dY = 0, m_dZ = 0;
  int32_t m_nYueShu[6] = {0, 0, 0, 0, 0, 0};
  double m_dYueShu[6] = {0, 0, 0, 0, 0, 0};
  int32_t m_nEquation[6] = {0, 0, 0, 0, 0, 0};
  double m_dDisp[6] = {0, 0, 0, 0, 0, 0};  // combined displacements, global axes
  std::vector<CFemNodeLoad*> m_aLoad;      // owned
  std::vector<CFemElement*> m_aElement;    // connected elements; kept by model builders, not owned
};

// Base of all elements. Element classes store the 1-based node numbers in
// m_aNodeNumber (the beams in their own m_nNodeID) and read/write them in
// their own record; the analysis model links m_aNode from them after loading
// (and when it is asked to), reading them through GetNodeNumber.
class CFemElement : public CFemObject {
 public:
  CFemElement() { m_nType = FEM_ELEMENT; }
  ~CFemElement() override;
  CFemElement(const CFemElement&) = delete;
  CFemElement& operator=(const CFemElement&) = delete;
  // Type id, id and element number.
  int LoadBase(FILE* fp) override;
  int SaveBase(FILE* fp) override;
  // Largest displacement along the element (m); the base answers 0.
  virtual double GetMaxDisp();
  // End displacements in local axes: Λ·U, or U without a transformation.
  virtual int GetUe(double* ue);
  virtual int GetNodeFreeNum();            // freedoms per node; base 6
  virtual int GetNodeFreeMap(int* kinds);  // their kinds; base 0..5
  virtual int GetEleStiff(double* k) = 0;  // local stiffness, GetNumFreedom() square, row-major
  // Global-to-local transformation (same size as k) and nonzero, or 0 when the
  // local axes are the global ones (the array is then untouched).
  virtual int GetEleLamda(double* lamda) = 0;
  virtual int DrawDXF(int kind, DXF* target, float* params) = 0;
  // Further operations of the element classes (base answers 0): the largest
  // concentrated and distributed element load and the largest internal force
  // of one drawing kind, for the scales of the model drawings.
  virtual double GetMaxJiZhongLi();
  virtual double GetMaxFenBuLi();
  virtual double GetMaxNeiLi(int kind);

  // The stored node numbers as the model reads them: their count and the
  // i-th (0-based place), 1-based numbers of model nodes.
  virtual int GetNodeNumberCount() const { return static_cast<int>(m_aNodeNumber.size()); }
  virtual int GetNodeNumber(int i) const { return m_aNodeNumber[static_cast<size_t>(i)]; }

  int GetNumFreedom();
  int LinkNode(const CFemNode* node) const;
  // Equation numbers of the element's positions against the model's map.
  int Get_ijk_fr(int* eq, int modelCount, const int* modelMap);
  int GetGlobalDisp(double* u);
  // End forces in global axes for the combination of the load-case factors.
  int GetJieDianLi(double* f);
  // Adds an element load; the element owns it.
  CFemEleLoad* AddLoad(CFemEleLoad* load);
  // Factor of a load case (1-based), 0 when no factors are set or the case
  // lies outside them.
  double LoadFactor(int loadCase) const;

  // The factors of the combination last formed by CFemBase::Out_Disp, one per
  // load case. Held by value: callers form a combination from a table of their
  // own that may be gone or changed when the results are read.
  std::vector<double> m_aLoadFactor;
  int32_t m_nNumber = 1;
  std::vector<int32_t> m_aNodeNumber;  // stored node numbers, 1-based
  std::vector<CFemNode*> m_aNode;      // not owned
  std::vector<CFemEleLoad*> m_aLoad;   // owned

 protected:
  // The load count (int32) and the load records. make(type) creates the load
  // class of a type id, or null for an id the element does not know, which
  // makes the reading fail.
  int SaveLoads(FILE* fp);
  int LoadLoads(FILE* fp, CFemEleLoad* (*make)(int type));
  // Node numbers: count int32 values.
  int SaveNodeNumbers(FILE* fp, int count);
  int LoadNodeNumbers(FILE* fp, int count);
};

// Master-slave coupling: the slaves' coupled positions follow the master as
// a rigid link.
class CFemZhuCongGuanXi : public CFemObject {
 public:
  CFemZhuCongGuanXi() { m_nType = FEM_ZHUCONG; }
  int LoadData(FILE* fp) override;
  int SaveData(FILE* fp) override;
  int bInclude_Freedom(int position) const;

  int32_t m_nMaster = 1;
  std::vector<int32_t> m_aSlave;
  int32_t m_nCount = 6;
  int32_t m_nFreedom[6] = {0, 1, 2, 3, 4, 5};
};
