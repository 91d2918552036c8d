// The column of the pile-row and plate-rib anchored walls as a continuous beam
// through its key points: anchors as horizontal supports (rigid, or springs of
// the anchor's stiffness), the foot condition at the bottom, and the earth
// pressure and pre-stress of one excavation stage as loads per column.
//
// Depths are m below the column top (positive downwards); loads kN/m per
// column, positive towards the retained ground; forces kN, moments kN·m. A
// stored moment is positive when it stretches the face (pit) side.
#pragma once

#include <vector>

#include "murus/jpdtq_maogan.h"

class CJPDTQ_JiSuan_MaoGan;

// Horizontal restraint of one beam node.
enum class LiZhuZhiCheng { Free, Spring, Fixed, Clamped };

// One beam of the column: the input of a stage and its solution.
struct CJP_LiZhuLiang {
  std::vector<double> z;                // node depths, increasing
  std::vector<LiZhuZhiCheng> support;   // per node
  std::vector<double> k;                // per node, spring stiffness (kN/m)
  std::vector<double> qTop, qBottom;    // per segment, load at its upper and lower end (kN/m)
  std::vector<double> P;                // per node, horizontal force (kN)
  double E = 3e7, A = 1, I = 1;         // kPa, m², m⁴
  // Results per node: moment and shear as the lower end of the segment above (Shang) and the
  // upper end of the segment below (Xia), horizontal displacement (m), support reaction (kN,
  // positive holding the column back against the retained ground's push).
  std::vector<double> mShang, mXia, vShang, vXia, u, R;
  // With soil springs: the soil's coefficient (MN/m³) and its reaction (kPa) per node.
  std::vector<double> coef, soil;
  // Active and passive earth pressure (kPa, without water) at each node from above and below.
  std::vector<double> pa, paXia, pp, ppXia;
};

// Solves the beam; 0 when it cannot be built or has no stable support.
int LiZhu_JiSuan(CJP_LiZhuLiang& beam);

// Active anchor rows of stage s of a run of `stages` stages into on[] (kMaxMaoGan switches):
// rows installed by earlier stages; all in the last stage and in a single-stage run. Their number.
int LiZhu_MaoGanZT(const CJPDTQ_MaoGan_Base* m, int stages, int s, int* on);

// Column calculation of an anchored wall by the continuous-beam methods (rigid or elastic
// anchor supports); one object per load combination, one call of JiSuan per stage.
class CJP_LiZhuJiSuan_TX {
 public:
  virtual ~CJP_LiZhuJiSuan_TX() = default;
  static constexpr int kMaxStage = CJPDTQ_MaoGan_Base::kMaxGongKuang;
  static constexpr int kMaxRow = CJPDTQ_MaoGan_Base::kMaxMaoGan;
  // Stage s of the working model; 1 on success.
  int JiSuan(int s);
  // Active rows of stage s: rows installed by earlier stages; all in the last stage and in a
  // single-stage run. Returns their number.
  int SetMaoGanZT(int s);
  // Springs of the ground in front below the embedment point, from the layers' m, C or K.
  void FormSoilSprings(CJP_LiZhuLiang& b, double excavation) const;

  CJPDTQ_JiSuan_MaoGan* m_pJiSuan = nullptr;  // not owned
  CJPDTQ_MaoGan_Base* m_pMaoGan = nullptr;    // not owned
  int m_nStage = 1;                           // stages of the run
  int m_bMaoGanZT[kMaxRow] = {};
  int m_nMaoGanZT = 0;
  CJP_LiZhuLiang m_Stage[kMaxStage];
  // The same stages under the partial factors of the combination (design values).
  CJP_LiZhuLiang m_Design[kMaxStage];
  // Horizontal anchor force per stage and row (kN per column).
  double m_fGK_MaoGan_BZ[kMaxStage][kMaxRow] = {};
};
