// The repair item: one cross-section of a collapsed slope with its slip, slope
// and water lines, the soil, water and earthquake data, the calculation target
// and the emergency measures considered for it (anti-slide piles, a
// counter-pressure berm at the toe, a top cut at the crown); its item file
// "BIANPO_MENDER_V10" and the line geometry the thrust calculation rests on.
//
// Coordinates: every x and y is measured from the start of the slip line; the
// lines are given by successive horizontal and vertical projections; the slide
// moves towards -x, so the last slip segment is the top of the slide.
#pragma once

#include <string>
#include <vector>

#include "drawkit3d/jsbasedata.h"
#include "mfc/cstring.h"

namespace mender {
inline constexpr int kMaxSegments = 100;
inline constexpr int kMaxForces = 10;
inline constexpr int kMaxRows = 20;
inline constexpr int kMaxLayers = 20;
inline constexpr int kMaxPileKinds = 100;
inline constexpr int kPileKindSlots = 200;
inline constexpr int kMaxCutSegments = 3;
inline constexpr int kThrustPoints = 110;

enum LineKind { kSlipLine = 0, kSlopeLine = 1, kWaterLine = 2, kCutLine = 3, kBermLine = 4 };
}  // namespace mender

class CRepairForce {
 public:
  float m_fJuLi = 1.0f;  // distance along the segment from its start (m)
  float m_fPx = 0.0f;    // kN
  float m_fPy = 600.0f;  // kN, downwards positive
};

class CRepairSegment {
 public:
  float m_fDx = 1.0f;
  float m_fDy = 1.0f;
  int m_nLiNum = 0;
  CRepairForce m_Li[mender::kMaxForces];
  float m_fC = 10.0f;    // kPa
  float m_fPhi = 20.0f;  // degrees
};

class CRepairPile {
 public:
  int m_nCaiLiao = 0;  // 0 reinforced concrete, 1 rail, 2 timber, 3 steel
  int m_nJieMian = 1;  // 0 round, 1 square, 2 other (given moment of inertia)
  float m_fChiCun1 = 50.0f;
  float m_fChiCun2 = 50.0f;
  float m_fZongChang = 10.0f;
  float m_fQianRu = 6.0f;
  float m_fChengZaiLi = 100.0f;
  float m_fCaiLiaoZaoJia = 800.0f;
  float m_fShiGongZaoJia = 100.0f;
  float m_fGongQi = 0.1f;
  int m_nHunNingTu = 4;  // C(10 + 5 * index)

  bool IsSame(const CRepairPile& o) const;
  void WriteEcho(int number, std::string& report) const;
};

class CRepairRange {
 public:
  float m_fMin = 0.0f;
  float m_fMax = 10.0f;
  float m_fStep = 1.0f;
};

// One entry of the single-pile test library as the pile-kind dialogs hand it over.
struct RepairPileEntry {
  CString material;  // the library's type text ("钢轨", "木桩", "混凝土" ...)
  float size = 0;    // rail type (kg/m) or size (m)
  float length = 0;
  float embed = 0;
  float ultimate = 0;
  float mean = 0;
};

class CRepairItem : public CJsBaseData {
 public:
  CRepairItem();
  CRepairItem(const CRepairItem&) = default;
  CRepairItem& operator=(const CRepairItem&) = default;
  ~CRepairItem() override = default;

  int LoadData(char* path) override;
  int SaveData(char* path) override;
  // Why the last LoadData refused its file: the field whose value no item can
  // have, or empty for a missing, foreign or short file. Not part of the file.
  CString m_strLoadError;
  int SetFileName(CString name) override;

  int AdjustFlags();
  int AddPileKinds(const std::vector<RepairPileEntry>& ticked);
  int HasPileKind(const CRepairPile& kind) const;
  int SetAllPhi(float phi);
  int SetAllC(float c);

  // Line geometry.
  int GetLinePoints(int kind, float* xs, float* ys) const;
  float GetLineY(float x, int kind, int side) const;
  // found (when given) tells whether some segment reaches the height at all.
  float GetLineX(float y, int kind, int side, bool* found = nullptr) const;
  float GetLineStartX(int kind) const;
  float GetLineEndX(int kind) const;
  bool InCutRange(float x) const;
  bool InBermRange(float x) const;
  float GetThrustStopX() const;
  // Empty when the measures stand on the lines; otherwise the reason, in the system's words.
  CString CheckGeometry() const;
  // The safety factor K (above 0), then the geometry; empty when the item can be calculated.
  CString CheckInput() const;

  float ColumnWeight(float S, float B, float w) const;
  float SubmergedWeight(float S, float B, float w) const;
  void SumSurfaceForces(float xlo, float xhi, float& Px, float& Py) const;
  void CollectBreakXs(float xlo, float xhi, std::vector<float>& list) const;

  struct BlockSums {
    float A = 0, Aw = 0, W = 0, Ww = 0, Wout = 0, Hw = 0, Vw = 0, L = 0, D = 0, U = 0, Aberm = 0, Acut = 0;
  };
  BlockSums IntegrateBlock(float xlo, float xhi) const;

  float GetPileResistance(int kind) const;

  // The input echo of the calculation book, for the selected target.
  void WriteInputEcho(std::string& report) const;
  void WritePileEcho(std::string& report) const;
  void WriteBermEcho(std::string& report) const;
  void WriteCutEcho(std::string& report) const;

  int m_nJiSuanMuBiao = 0;
  int m_nSheJiMuBiao = 0;
  int m_nYanSuanMuBiao = 0;
  float m_fZongXiangChangDu = 500.0f;
  float m_fGama = 19.0f;
  float m_fGamaSat = 25.0f;
  float m_fAnQuanXiShu = 1.0f;
  int m_nDongShuiYaLi = 1;
  float m_fKongXiDu = 0.1f;
  int m_nChengYaShui = 0;
  float m_fChengYaShuiTou = 0.0f;
  int m_nDiZhen = 0;
  float m_fDiZhenZongHe = 0.25f;
  float m_fDiZhenZhongYao = 1.0f;
  float m_fMaxC = 100.0f;
  float m_fMaxPhi = 50.0f;
  int m_nJingShuiYaLi = 0;
  int m_nHuaMianNum = 6;
  int m_nPoMianNum = 9;
  int m_nShuiMianNum = 4;
  float m_fPoMianX0 = 15.0f;
  float m_fShuiMianX0 = 16.0f;
  float m_fShuiMianY0 = -1.0f;
  CRepairSegment m_HuaMian[mender::kMaxSegments];
  CRepairSegment m_PoMian[mender::kMaxSegments];
  CRepairSegment m_ShuiMian[mender::kMaxSegments];
  float m_fShengYuTuiLi[mender::kThrustPoints] = {};
  int m_nYouZhuang = 1;
  float m_fZhuangX0 = 6.0f;
  float m_fZhuangJianJu = 2.0f;
  int m_nZhuangPaiShu = 1;
  float m_fZhuangPaiJu = 2.0f;
  int m_nTuCengNum = 1;
  int m_nZhuangDi = 1;
  int m_nJiSuanFangFa = 0;
  float m_fA1 = 0.0f;
  float m_fA = 0.0f;
  float m_fMaoSuoGangDu = 0.0f;
  int m_nTuiLiFenBu = 0;
  float m_fTuiLiTiaoZheng = 1.0f;
  float m_fTiXingBi = 0.5f;
  float m_fTuCengHou[mender::kMaxLayers];
  float m_fTuCengGama[mender::kMaxLayers];
  float m_fTuCengM[mender::kMaxLayers];
  float m_fTuCengC[mender::kMaxLayers];
  float m_fTuCengK[mender::kMaxLayers];
  float m_fFaHuiXiShu[mender::kMaxRows];
  float m_fMinJianJu = 1.0f;
  int m_nZhuangZhongNum = 1;
  CRepairPile m_Zhuang[mender::kPileKindSlots];
  int m_nYouFanYa = 1;
  float m_fFanYaX0 = 5.0f;
  float m_fFanYaH = 5.0f;
  float m_fFanYaPoDu = 1.0f;
  float m_fFanYaGama = 22.0f;
  float m_fFanYaGamaSat = 22.0f;
  float m_fFanYaZaoJia = 15.0f;
  float m_fFanYaGongQi = 0.01f;
  int m_nFanYaSheJi = 0;
  CRepairRange m_FanYaH;
  CRepairRange m_FanYaX0;
  int m_nYouShuaFang = 1;
  float m_fShuaFangBaoLiu = 30.0f;
  float m_fShuaFangY0 = 22.0f;
  float m_fShuaFangZaoJia = 10.0f;
  float m_fShuaFangGongQi = 0.01f;
  int m_nShuaFangNum = 2;
  CRepairSegment m_ShuaFang[mender::kMaxCutSegments];
  CRepairRange m_ShuaFangY;

  // While a thrust recursion runs the item's lines do not change, so their
  // points and break abscissae are built once and reused by every block.
  void FreezeLines(bool on) const {
    m_cache = LineCache();
    m_cache.on = on;
  }

 private:
  struct LineCache {
    bool on = false;
    bool have[5] = {};
    int n[5] = {};
    float xs[5][mender::kMaxSegments + 3] = {};
    float ys[5][mender::kMaxSegments + 3] = {};
    bool haveBreaks = false;
    std::vector<float> breaks;
  };
  mutable LineCache m_cache;
  int BuildLinePoints(int kind, float* xs, float* ys) const;
  void BuildBreakXs(float xlo, float xhi, std::vector<float>& list) const;
  int LoadBody(FILE* fp);
  const CRepairSegment* Segments(int kind, int& n) const;
};
