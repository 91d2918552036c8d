// The column of the pile-row and plate-rib anchored walls as a frame of the
// finite-element library through its key points: anchors as horizontal
// supports (rigid, or springs of the anchor's stiffness), soil springs below
// the embedment point for the elastic-support method, the foot condition at the
// bottom, and the loads of one excavation stage in six load cases, combined
// once with all factors 1 and once with the combination's partial factors.
//
// Depths are m below the column top (positive downwards); positions in the model
// and in the result arrays are the negated depths. Loads kN/m per column,
// positive towards the retained ground; forces kN, moments kN·m. A stored moment
// is positive when it stretches the face (pit) side.
#pragma once

#include "meshx/easy2d_convert.h"
#include "meshx/easy2d_model.h"
#include "murus/jpdtq_maogan.h"

class CJPDTQ_JiSuan_MaoGan;

// One node of the stage model: its depth (m), its horizontal soil spring (kN/m), the ground
// area it stands for (m²) and the subgrade coefficient there (MN/m³).
struct CJP_LiZhuStiff {
  double fDepth = 0, fStiff = 0, fArea = 0, fCoef = 0;
};

// Active anchor rows of stage s of a run of `stages` stages into on[] (kMaxMaoGan switches):
// rows installed by earlier stages; all in the last stage and in a single-stage run. Their number.
int LiZhu_MaoGanZT(const CJPDTQ_MaoGan_Base* m, int stages, int s, int* on);

class CJP_LiZhuJiSuan_TX : public CFemEasyV2D {
 public:
  static constexpr int kMaxStage = CJPDTQ_MaoGan_Base::kMaxGongKuang;
  static constexpr int kMaxRow = CJPDTQ_MaoGan_Base::kMaxMaoGan;
  // The load cases of a stage, numbered as the library numbers them.
  enum { kZhuDong = 1, kBeiDong = 2, kDiZhen = 3, kYuJiaLi = 4, kShuiBei = 5, kShuiMian = 6, kCases = 6 };

  CJP_LiZhuJiSuan_TX();
  ~CJP_LiZhuJiSuan_TX() override;
  CJP_LiZhuJiSuan_TX(const CJP_LiZhuJiSuan_TX&) = delete;
  CJP_LiZhuJiSuan_TX& operator=(const CJP_LiZhuJiSuan_TX&) = delete;

  // Stage s of the working model built, solved and read; 1 on success.
  int JiSuan(int s);
  int FormFemData(int s);
  int AddNodes();
  int AddLines();
  int AddLineGouJian();
  int AddLineLoads(int s);
  // Active rows of stage s: rows installed by earlier stages; all in the last stage and in a
  // single-stage run. Returns their number.
  int SetMaoGanZT(int s);
  // Springs of the ground in front below the embedment point, from the layers' m, C or K.
  void Form_SoilSpring();
  int Cal_SoilCoef(int node, double z0, const CJP_TuCengLayer* a, const CJP_TuCengLayer* b);
  // The deepest node not deeper than depth (+0.00001) when a deeper node exists, else -1.
  int Get_Node_Index(double depth) const;
  // The anchor row at a depth (within 0.001 m), null or -1 when none lies there.
  const CJP_MaoGanItem* Find_MaoGan(double depth) const;
  int Find_MaoGan_Index(double depth) const;
  int Get_Result(int s);
  static int Compare_Node(const CFemNode* a, const CFemNode* b);
  static int Compare_Element(const CFemElement* a, const CFemElement* b);

  CJPDTQ_JiSuan_MaoGan* m_pJiSuan = nullptr;  // owner; not owned
  CJPDTQ_MaoGan_Base* m_pMaoGan = nullptr;    // the owner's working model; not owned
  CFemDataEasy2D m_FemData;                   // input model of the stage in work
  // Horizontal anchor force per stage and row (kN per column).
  double m_fGK_MaoGan_BZ[kMaxStage][kMaxRow] = {};
  int m_bMaoGanZT[kMaxRow] = {};
  int m_nGongKuang = 1;
  int m_nMaoGanZT = 0;
  int m_nNode = 1;
  CJP_LiZhuStiff* m_pStiff = nullptr;  // m_nNode records (owned)
  double m_fB0 = 1.0;
  // Per stage (owned, m_nGK_Num[s] entries each): positions; displacement, moment and shear at
  // each node as the lower end of the element above (_Shang) and as the upper end of the element
  // below (_Xia), characteristic; the soil reaction (kPa); the design moments and shears; the
  // active, the reduced passive and the net pressure ordinates (kPa per metre of wall).
  int m_nGK_Num[kMaxStage] = {};
  double* m_pGK_Y[kMaxStage] = {};
  double* m_pGK_WeiYi_Shang[kMaxStage] = {};
  double* m_pGK_M_Shang_BZ[kMaxStage] = {};
  double* m_pGK_V_Shang_BZ[kMaxStage] = {};
  double* m_pGK_WeiYi_Xia[kMaxStage] = {};
  double* m_pGK_M_Xia_BZ[kMaxStage] = {};
  double* m_pGK_V_Xia_BZ[kMaxStage] = {};
  double* m_pGK_TuFanLi[kMaxStage] = {};
  double* m_pGK_M_Shang_SJ[kMaxStage] = {};
  double* m_pGK_V_Shang_SJ[kMaxStage] = {};
  double* m_pGK_M_Xia_SJ[kMaxStage] = {};
  double* m_pGK_V_Xia_SJ[kMaxStage] = {};
  double* m_pGK_ZD_Shang[kMaxStage] = {};
  double* m_pGK_ZD_Xia[kMaxStage] = {};
  double* m_pGK_BD_Shang[kMaxStage] = {};
  double* m_pGK_BD_Xia[kMaxStage] = {};
  double* m_pGK_Jing_Shang[kMaxStage] = {};
  double* m_pGK_Jing_Xia[kMaxStage] = {};

 private:
  // The stage's excavation depth (the column's height above the embedment point without stages).
  double Excavation(int s) const;
  // The node of the stage's excavation level: rows above it stand on supports.
  int ExcavationNode(int s) const;
  // Moments, shears (and displacements) at both sides of every node from the elements under
  // the current combination, into arrays of the stage.
  void ReadElements(double* M1, double* V1, double* M2, double* V2, double* U1, double* U2);
};
