// The easy two-dimensional input model: nodes, straight and arc lines,
// closed domains, line members and area members with their loads, kept in
// the FemEasy2D text. The converters (easy2d_convert.h) link, mesh and turn
// it into an engine model.
#pragma once

#include <cstdint>
#include <cstdio>
#include <vector>

// Carries a structure from its text record to readable results. Objects name each other by integer
// id in the record and by raw pointer in memory. CFemDataEasy2D holds the lists and turns ids into
// pointers with SetPtrByID, so the pointers must be linked before geometry that follows them, such
// as a line's length or a domain's closure, is asked for. The converters then mesh the linked
// model, and the line and area members keep lists of their engine elements. Their result methods
// work on those elements, so they need a model that has been converted and solved.
class CFemElement;
class CBase_SGT;
class CFPoint;

class CJsObj {
 public:
  CJsObj() = default;
  CJsObj(const CJsObj&) = default;
  // Declaring the copy operations suppresses the implicit moves, so moving a CJsObj copies it.
  CJsObj& operator=(const CJsObj&) = default;
  virtual ~CJsObj() = default;
  virtual int Clear() { return 1; }
  // Resets the two base fields and nothing else. An override replaces this body, so the id is
  // zeroed there only if the override does it or calls this one.
  virtual int Init() { m_dwTmp = 0, m_nID = 0; return 1; }
  // The defaults read and write nothing and still return 1, so a return of 1 from a plain CJsObj
  // does not mean that its id was stored.
  virtual int LoadData(FILE*) { return 1; }
  virtual int SaveData(FILE*) { return 1; }

  uint32_t m_dwTmp = 0;
  int m_nID = 0;
};

class CJsNodeLoad : public CJsObj {
 public:
  // Inside a constructor the call reaches this class's own Init, even while a derived object is
  // being built. The member initialisers have already run, so Init has the last word on starting
  // values.
  CJsNodeLoad() { Init(); }
  int Init() override;
  int LoadData(FILE* fp) override;
  int SaveData(FILE* fp) override;
  int m_nGongKuangHao = 0;
  double m_fP[3] = {0, 0, 0};
};

class CJsLineLoad : public CJsObj {
 public:
  CJsLineLoad() { Init(); }
  int Init() override;
  int LoadData(FILE* fp) override;
  int SaveData(FILE* fp) override;
  int m_nGongKuangHao = 0;
  int m_nType = 0;
  // Five slots for four values: index 0 is not one of P1..P4, so loops over the parameters run
  // from 1 to 4.
  double m_fP[5] = {0, 0, 0, 0, 0};  // P1..P4 at [1..4]
};

// Declared ahead because the area load below points at types defined further down. A pointer needs
// only the name, while using a member needs the full class.
class CJsNode;
class CJsLine;
class CJsDomain;
class CJsLineGouJian;

class CJsMianLoad : public CJsObj {
 public:
  CJsMianLoad() { Init(); }
  int Init() override;
  int LoadData(FILE* fp) override;
  int SaveData(FILE* fp) override;
  CJsNode* m_pHostNode = nullptr;
  CJsLineGouJian* m_pHostLineGJ = nullptr;
  CJsDomain* m_pHostDomain = nullptr;
  int m_nGongKuangHao = 0;
  int m_nLoadType = 0;
  double m_fQ = 0;
  int m_nHostID = 0;
  int m_nDaoHeType = -1;
};

class CJsNode : public CJsObj {
 public:
  CJsNode() { Init(); }
  // The qualified name fixes the call to this class's Clear. A derived class's extra data is
  // already gone at this point, so it has to be released in that class's own destructor.
  ~CJsNode() override { CJsNode::Clear(); }
  // A member-by-member copy would leave two nodes holding the same load pointers, so copying is
  // ruled out and nodes are passed by pointer.
  CJsNode(const CJsNode&) = delete;
  CJsNode& operator=(const CJsNode&) = delete;
  int Clear() override;
  int Init() override;
  int LoadData(FILE* fp) override;
  int SaveData(FILE* fp) override;
  double m_fx = 0, m_fy = 0, m_fAngle = 0;
  // Three entries, as many as an engine node has freedoms in both models: Uz, θx, θy in the
  // horizontal one and Ux, Uy, θz in the vertical one.
  int m_eYS[3] = {0, 0, 0};
  double m_fYSValue[3] = {0, 0, 0};
  std::vector<CJsNodeLoad*> m_cLoad;
};

// Copying is allowed here, unlike for nodes and members. A copy points at the same two end nodes
// but has its own list of division points.
class CJsLine : public CJsObj {
 public:
  CJsLine() { Init(); }
  ~CJsLine() override { CJsLine::Clear(); }
  int Clear() override;
  int Init() override;
  int LoadData(FILE* fp) override;
  int SaveData(FILE* fp) override;

  static double _GetLength(double x0, double y0, double x1, double y1, double xc, double yc, int bArc);
  double GetLength() const;
  int GetXY(double t, double& x, double& y) const;
  double GetMidAngle(double t) const;
  int PointInLine(double x, double y) const;

  // Null until linked; the ids beside them have the same index, so entry 0 of both means the first
  // end.
  CJsNode* m_pNode[2] = {nullptr, nullptr};
  int m_nNodeID[2] = {0, 0};
  int m_bArc = 0;
  // Centre of the arc. The radius is not stored but follows from the ends, so both must lie
  // equally far from the centre: with centre (0, 0) and first end (3, 0), the second end (0, 3)
  // fits and (0, 4) does not.
  double m_fxc = 0, m_fyc = 0;
  std::vector<double> m_cFixedDivPoint;
  double m_fDivLen = 0;
  int m_eYS[3] = {0, 0, 0};
  double m_fYSValue[3] = {0, 0, 0};
};

class CJsDomain : public CJsObj {
 public:
  CJsDomain() = default;
  ~CJsDomain() override { CJsDomain::Clear(); }
  int Clear() override;
  // Changes nothing, not even the id that the base version would zero, so calling it on a filled
  // domain leaves the lines, nodes and ids in place.
  int Init() override { return 1; }
  int LoadData(FILE* fp) override;
  int SaveData(FILE* fp) override;

  // Tests the linked line pointers, not m_cLineID, so the answer means nothing before the ids have
  // been resolved.
  int isClosed() const { return _isClosed(m_cLine); }
  int LineArrayToNodeArray(const std::vector<CJsLine*>& lines, std::vector<int>& ids) const;

  int GetInfo(double* area, double* perimeter, double* cx, double* cy, double* px, double* py) const;
  double GetArea() const;
  double GetPerimeter() const;
  int GetCentroid(double& x, double& y) const;
  int PointInDomain(double x, double y) const;
  double GetAreaConstraint() const;
  // Corners (x, y, 0) in chain order, the corner between lines 1 and 2 first;
  // `corners` may be null, else has room for four points.
  int isRect(CFPoint* corners) const;

  std::vector<CJsLine*> m_cLine;
  std::vector<CJsNode*> m_cNode;
  std::vector<int> m_cLineID;

 protected:
  static int _isClosed(const std::vector<CJsLine*>& lines);
};

class CJsLineGouJian : public CJsObj {
 public:
  CJsLineGouJian() { Init(); }
  ~CJsLineGouJian() override { CJsLineGouJian::Clear(); }
  CJsLineGouJian(const CJsLineGouJian&) = delete;
  CJsLineGouJian& operator=(const CJsLineGouJian&) = delete;
  int Clear() override;
  int Init() override;
  int LoadData(FILE* fp) override;
  int SaveData(FILE* fp) override;

  // Results of a solved model; t is the fraction of the line from its first node.
  int GetFemElement(CFemElement*& element, double& t) const;
  int GetMidNeiLi(double* out3, double t) const;
  int GetMidWeiYi(double* w1, double* w2, double t, int flag) const;
  // Two values per station, because an internal force can jump there. With 10 kN at the middle of
  // a simply supported beam, the shear has size 5 on both sides of the load but opposite signs,
  // and a single value would lose the step.
  int GetCurveNeiLi(int kind, int n, std::vector<float>& stations, std::vector<float>& before,
                    std::vector<float>& after) const;
  // Plain arrays cannot grow, so the caller provides the room for the results, unlike the vector
  // outputs of GetCurveNeiLi.
  int GetCurveWeiYi(int count, const double* ts, double* w1, double* w2) const;
  double GetMaxDisp() const;
  double GetMaxNeiLi(int kind) const;
  // Diagrams at drawing scale 1000; opts: ordinate scale, text height (m).
  int DrawNeiLi(int kind, CBase_SGT* dxf, const float* opts) const;
  int DrawWeiYi(CBase_SGT* dxf, const double* opts, int flag) const;

  CJsLine* m_pJsLine = nullptr;
  int m_nJsLineID = 0;
  int m_bVirtual = 0;
  int m_bJiao[2] = {0, 0};
  std::vector<CJsLineLoad*> m_cLoad;
  double m_fE = 0, m_fIy = 0, m_fIt = 0, m_fG = 0, m_fFai = 0, m_fB = 0, m_fK = 0, m_fMju = 0, m_fA = 0, m_fIz = 0,
         m_fGama = 0;
  // The engine model owns and deletes its elements; these are only references to them and must not
  // be used after that model has been cleared.
  std::vector<CFemElement*> m_cFemEle;
};

class CJsMianGouJian : public CJsObj {
 public:
  CJsMianGouJian() { Init(); }
  ~CJsMianGouJian() override { CJsMianGouJian::Clear(); }
  CJsMianGouJian(const CJsMianGouJian&) = delete;
  CJsMianGouJian& operator=(const CJsMianGouJian&) = delete;
  int Clear() override;
  int Init() override;
  int LoadData(FILE* fp) override;
  int SaveData(FILE* fp) override;

  // Results of a solved horizontal model at a point and along a straight section.
  int GetFemElement(CFemElement*& element, double x, double y) const;
  int GetMidNeiLi(double* out3, double x, double y) const;
  int GetMidWeiYi(double* out3, double x, double y, int unused = 0) const;
  int GetCurveNeiLi(int kind, int n, double x1, double y1, double x2, double y2, std::vector<float>& ts,
                    std::vector<float>& values) const;
  int GetCurveWeiYi(int n, double x1, double y1, double x2, double y2, std::vector<float>& ts,
                    std::vector<float>& values) const;
  // Differs from the overload above in its outputs: double arrays sized by the caller instead of
  // float vectors. The argument types alone choose between the two.
  int GetCurveWeiYi(int n, double x1, double y1, double x2, double y2, double* dists, double* values) const;
  int DrawNeiLi(int kind, const double* xs, const double* ys, double scale, CBase_SGT* dxf) const;
  int DrawWeiYi(const double* xs, const double* ys, double scale, CBase_SGT* dxf) const;

  CJsDomain* m_pDomain = nullptr;
  // Holes are whole domains of their own, named by m_cHoleID in the record, as m_nDomainID names
  // the outer one.
  std::vector<CJsDomain*> m_cHole;
  int m_nDomainID = 0;
  int m_bVirtual = 0;
  std::vector<int> m_cHoleID;
  double m_fE = 0, m_fMju = 0, m_fK = 0, m_fThick = 0, m_fGama = 0;
  std::vector<CJsMianLoad*> m_cLoad;
  std::vector<CFemElement*> m_cFemEle;
};

class CFemDataEasy2D {
 public:
  CFemDataEasy2D() { Init(); }
  // Clear is not virtual in this class, so a derived model's own Clear is not reached from here
  // and its additions need their own destructor.
  virtual ~CFemDataEasy2D() { Clear(); }
  CFemDataEasy2D(const CFemDataEasy2D&) = delete;
  CFemDataEasy2D& operator=(const CFemDataEasy2D&) = delete;
  virtual int LoadData(FILE* fp);
  virtual int SaveData(FILE* fp);

  int Init();
  int Clear();
  int FemClear();
  int ShuJian(int flag);
  int SetPtrByID();
  int FindLineGouJianByLine(const CJsLine* line, CJsLineGouJian*& member) const;

  int m_nDivType = 0;
  // 60 is also the number that the analysis types give for plate triangles.
  int m_eEleType3 = 60;
  int m_eEleType4 = 130;
  int m_nGauss = 0;
  int m_nHammer = 0;

  std::vector<CJsNode*> m_cNode;
  std::vector<CJsLine*> m_cLine;
  std::vector<CJsDomain*> m_cDomain;
  std::vector<CJsLineGouJian*> m_cLineGJ;
  std::vector<CJsMianGouJian*> m_cMianGJ;

 protected:
  int SetJsLine_JsNode();
  int SetJsDomain_JsLines();
  int SetJsDomain_JsNodes();
  int SetJsLineGouJian_JsLine();
  int SetMianGouJian_JsDomain();
  int SetMianLoad_Host(CJsMianGouJian* member);
};

// The plate triangles of `list` that the section crosses, appended to `out`; 1.
int FindFemElementBySection(const std::vector<CFemElement*>& list, std::vector<CFemElement*>& out, double x1,
                            double y1, double x2, double y2);
// The part of the section inside the triangle: 1 with its entry and exit, 0 when it misses.
int GetSectionInTriangle(const double* xs, const double* ys, double x1, double y1, double x2, double y2, double& ax,
                         double& ay, double& bx, double& by);
