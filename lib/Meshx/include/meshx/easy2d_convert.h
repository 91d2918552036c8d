// Conversion of an easy 2D input model into a horizontal (plate triangles and
// grillage beams) or vertical (plane triangles and frame beams) engine model:
// linking, meshing, supports, loads, and contour drawings of the results.
#pragma once

#include <set>
#include <type_traits>
#include <vector>

#include "meshx/easy2d_model.h"
#include "meshx/easy2d_trigen.h"
#include "meshx/fem_analysis.h"

class CBase_SGT;
class CChang;

// The orders of the two sets. A model derived from a converter may replace a
// set after Init with one of its own comparison (negative, 0, positive like
// the engine's); a null comparison is the engine's.
struct CFemNodeXYLess {
  using Compare = int (*)(const CFemNode*, const CFemNode*);
  Compare m_pCompare = nullptr;
  bool operator()(const CFemNode* a, const CFemNode* b) const;
};
struct CFemEleNodesLess {
  using Compare = int (*)(const CFemElement*, const CFemElement*);
  Compare m_pCompare = nullptr;
  bool operator()(const CFemElement* a, const CFemElement* b) const;
};

// Everything the two converters share; `Base` is CFemH2D or CFemV2D.
template <class Base>
class CFemEasy2D : public Base {
 public:
  static constexpr bool kH = std::is_same_v<Base, CFemH2D>;
  using NodeSet = std::set<CFemNode*, CFemNodeXYLess>;
  using EleSet = std::set<CFemElement*, CFemEleNodesLess>;

  CFemEasy2D();
  ~CFemEasy2D() override;

  int Init();
  int Clear();
  int FillFemData();
  int IfGuLiDian(CFemNode* node) override;

  // Meshing.
  int PouFen(int);
  int AddLineSFemNode(const CJsLine* line, std::vector<CFemNode*>& nodes);
  int GetLineSNode(double x1, double y1, double x2, double y2, double xc, double yc, int bArc,
                   std::vector<CFemNode*>& nodes);
  int PouFenLineGouJian();
  int PouFenMianGouJian();
  int FormMianPouFenData(CTriGenerator* gen, CJsMianGouJian* member);
  CFemNode* FindNode(double x, double y) const;

  // Result fields: kinds 4 (displacement), 5, 6, 7, 9, 10, 11; load-case index 0..99.
  int FillChang(CChang* field, int kind, int loadCase);
  int Draw_YunTu(int kind, CBase_SGT* dxf, CChang* field, int loadCase);
  int DrawDengGaoXian(int kind, CBase_SGT* dxf, CChang* field, int loadCase);

  CFemDataEasy2D* m_pEasyData = nullptr;
  EleSet* m_pEleTree = nullptr;
  NodeSet* m_pNodeTree = nullptr;
  CChang* m_pChang = nullptr;
  int m_bSpringAsEle = 0;  // vertical model: elastic point supports become spring elements

 protected:
  // Supports are put on by the conversion from the input model's nodes and lines.
  int GroutYueShu();
  int AddDianYueShu(int number, int kind, int d, double angle, double value, uint32_t tag);

  // The rotation check is the frame model's own business; the grillage keeps
  // it to itself.
  int FreedomCheck();
  int FindNodeFreedom(CFemNode* node);

  // Loads.
  int AddLineLoad(CJsLineGouJian* member);
  int AddOneLineLoad(CJsLineGouJian* member, CJsLineLoad* load);
  int Trapezia_HeZaiLieJie(CJsLineGouJian* member, double x1, double y1, double x2, double y2, int loadCase,
                           uint32_t tag, double q1, double q2, double g = 0, int type = 0,
                           const CJsLine* path = nullptr);
  int Trapezia_HeZaiLieJie_alt(const CJsLine* line, double x1, double y1, double x2, double y2, int loadCase,
                               uint32_t tag, double q1, double q2);
  int ManKuaTiXing_HeZaiLieJie(CJsLineGouJian* member, double x1, double y1, double x2, double y2, int loadCase,
                               uint32_t tag, double q, double a, double g = 0, int type = 0,
                               const CJsLine* path = nullptr);
  int FenPeiHeZai();
  int AddDianHeZai();
  int AddOneDianHeZai(double x, double y, int loadCase, uint32_t tag, double p1, double p2, double p3);
  int AddMianLoad(CJsMianGouJian* member);
  int HeZaiLieJie();

  // Element search, open to callers of the vertical model; a null list means
  // every element of the model. The arc flag serves the grillage only.
  int FindFemElementByPoint(const std::vector<CFemElement*>* list, double x, double y, CFemElement*& found,
                            int bArc = 0);
  int FindFemElementByEdge(const std::vector<CFemElement*>* list, double x1, double y1, double x2, double y2,
                           CFemElement*& found);
  int FindFemElementByDomain(const std::vector<CFemElement*>* list, const CJsDomain* domain,
                             std::vector<CFemElement*>& out);
  int AddEleBeam(CFemNode* a, CFemNode* b, CJsLineGouJian* member, CFemElement*& element);
  int AddEleBeam(const double* xs, const double* ys, CJsLineGouJian* member, CFemElement*& element);
  int AddEleTri(const double* xs, const double* ys, CJsMianGouJian* member, CFemElement*& element);
  // Self weight of the plane triangles from each element's own values, for
  // models that derive from the converters; the conversion itself puts the
  // members' self weight on as it makes their elements.
  int DanYuanZiZhong();
  CFemNode* OfferNode(double x, double y, int tag);
  bool IsTri(const CFemElement* e) const { return e->m_nType == (kH ? FEM_PLATE_TRI3 : FEM_PLAN_TRI3); }
  bool IsBeam(const CFemElement* e) const { return e->m_nType == (kH ? FEM_BEAM_H2D : FEM_BEAM_V2D); }
  void UniformAreaLoad(CFemElement* e, double q, int loadCase, uint32_t tag);
  void DeleteChang();
  int DrawField(int kind, CBase_SGT* dxf, CChang* field, int loadCase, bool contours);
  int m_nRunningNumber = 0;
  double m_dChangFactors[100] = {};

 private:
  int HeZaiLieJieByCentroid(const CJsDomain* domain, const CJsMianLoad* load);
};

class CFemEasyH2D : public CFemEasy2D<CFemH2D> {
 public:
  int CheckData() override;
};

class CFemEasyV2D : public CFemEasy2D<CFemV2D> {
 public:
  using CFemEasy2D<CFemV2D>::FreedomCheck;
  using CFemEasy2D<CFemV2D>::FindNodeFreedom;
  using CFemEasy2D<CFemV2D>::FindFemElementByPoint;
  using CFemEasy2D<CFemV2D>::FindFemElementByEdge;
  using CFemEasy2D<CFemV2D>::FindFemElementByDomain;

 protected:
  // The frame model is meshed only by its conversion.
  using CFemEasy2D<CFemV2D>::PouFen;
};

// Inserts v into the sorted list unless a value lies within tol; 1 when inserted.
int InsertSortedUnique(std::vector<double>& list, double v, int descending, double tol);
