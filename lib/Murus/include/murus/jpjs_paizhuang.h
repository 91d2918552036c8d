// The column of the pile-row and plate-rib anchored walls as a continuous beam
// through its key points: anchors as horizontal supports (rigid, or springs of
// the anchor's stiffness), the foot condition at the bottom, and the earth
// pressure and pre-stress of one excavation stage as loads per column.
//
// Depths are m below the column top (positive downwards); loads kN/m per
// column, positive towards the retained ground; forces kN, moments kN·m. A
// stored moment is positive when it stretches the face (pit) side.
#pragma once

#include <memory>
#include <vector>

#include "meshx/easy2d_convert.h"
#include "meshx/easy2d_model.h"
#include "murus/jpdtq_maogan.h"
#include "murus/jpjs_gegou.h"
#include "murus/jp_maogan_tu.h"
#include "murus/jpjs_lizhu_jd.h"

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

// The walls whose columns stand on anchors (pile row, plate rib): the column by the
// continuous-beam methods over every excavation stage, the largest anchor force of every row
// into the item's slot of the combination.
// One point of a column's internal-force table: position (m, 0 at the top, negative below),
// the largest shear and moment not below zero and the smallest below it (kN, kN·m; moments
// positive stretching the face); in a design table also the required face-side and back-side
// bars (mm²; a round section with bars all round keeps them as back-side bars) and stirrups
// (mm²/m).
struct CJP_NeiLiDian {
  float fY = 0, fVMax = 0, fVMin = 0, fMMax = 0, fMMin = 0;
  float fAsMian = 0, fAsBei = 0, fAsv = 0;
};

class CJPDTQ_JiSuan_LiZhu : public CJPDTQ_JiSuan_MaoGan {
 public:
  int NeiLi_JiSuan(CJPDTQ_MaoGan_Base* m, CRTF* rtf) override;
  // Rankine passive pressure in front of the column below the excavation depth zE (m) down to
  // zC, into the base's passive distribution and resultant.
  int Cal_BeiDong(float zE, float zC, CJPDTQ_MaoGan_Base* m);
  // Stages calculated in the last combination and their anchor forces (kN per anchor).
  int m_nStageDone = 0;
  double m_fMaoGanLi[CJP_LiZhuJiSuan_TX::kMaxRow] = {};
  CJP_LiZhuJiSuan_TX m_LastTX;
  // The last run of the fixed-anchor methods (static equilibrium, equivalent beam); null otherwise.
  std::unique_ptr<CJP_LiZhuJiSuan_JD> m_pLastJD;
  // A stage's forces as the tables keep them: positions 0 at the top and negative below,
  // moments positive stretching the face; values from above (1) and below (2) each point.
  struct StageForces {
    std::vector<float> y, M1, M2, V1, V2;
  };
  // Folds a shown stage into a combination's table, point by point.
  static void Fold(std::vector<CJP_NeiLiDian>& table, const StageForces& f);
  // The combination's characteristic and design tables over its shown stages.
  std::vector<CJP_NeiLiDian> m_NeiLiBZ, m_NeiLiSJ;
  // Per combination slot: the envelope rows the result drawing shows (heights; shears and
  // moments: characteristic largest, design largest, characteristic smallest, design smallest).
  std::vector<std::vector<JP_EnvelopeRow>> m_BaoLuo;
  // The result view of the last combination.
  CJP_MaoGanResultTu m_Tu;

  // ---- reinforcement of the column
  // Bars and stirrups at every point of the combination's design table, its table into the
  // book and the tables kept for the envelope; 0 with the message when the combination has no
  // internal forces.
  int PeiJin_JiSuan(CJPDTQ_MaoGan_Base* m) override;
  const char* PeiJin_Title() const override { return "立柱配筋计算"; }
  // Envelope of the required areas over the combinations run, on the union of their points
  // (areas interpolated between a combination's own points, 0 outside its column).
  int JiSuan_PeiJin_BaoLuo(CJPDTQ_MaoGan_Base* m);
  // The envelope chapter and the final areas, which go into the item's column record; frees
  // the combinations' tables.
  int Out_Result_PeiJin_BaoLuo(CRTF* rtf) override;
  // Per combination slot: the tables as the reinforcement left them.
  std::vector<std::vector<CJP_NeiLiDian>> m_ZuHeBZ, m_ZuHeSJ;
  std::vector<CJP_NeiLiDian> m_PeiJinBaoLuo;

 private:
  // A shown stage's paragraph of the book: extremes, anchor forces and the table of points
  // (u, soil: displacement m and soil reaction kPa of the frame methods, null for the fixed
  // points); the rows' forces raise the item's slots of the combination.
  void Write_NeiLi(const CJPDTQ_MaoGan_Base* m, CRTF* rtf, int s, const StageForces& f,
                   const std::vector<double>& force, const std::vector<float>* u, const std::vector<float>* soil);
};

class CJPDTQ_JiSuan_PZ : public CJPDTQ_JiSuan_LiZhu {};
class CJPDTQ_JiSuan_BL : public CJPDTQ_JiSuan_LiZhu {};
