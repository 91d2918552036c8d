// The small fixed-size records a slope item is made of. Each knows its
// defaults, its lines in the slope data files and its row of the input echo.
// Units: m, kPa, kN, kN/m3, degrees; x into the slope, y upwards.
#pragma once

#include <cstdio>

#include "drawkit3d/frect.h"

namespace slipcal {

// Longest line the slope readers take. Wider than the 290 characters older
// readers held, so that "%f" of a large coordinate never cuts a written line.
inline constexpr int kLineSize = 1024;

// Next non-comment line into buf (kLineSize + 2); nullptr at the end of the file
// and for a line holding letters, which no number line of these files has.
char* NextLine(FILE* fp, char* buf);

}  // namespace slipcal

// One surcharge on a slope segment.
struct CWDChaoZai {
  float m_fJuLi = 1.0f;      // start of the loaded strip from the segment start, along the segment (m)
  float m_fKuanDu = 2.0f;    // width along the segment (m)
  float m_fQ1 = 50.0f;       // intensity at the start (kPa)
  float m_fQ2 = 50.0f;       // intensity at the end (kPa)
  float m_fJiaoDu = 270.0f;  // direction (deg), 270 = downwards
  int m_bDiZhenLi = 0;       // its horizontal seismic force is counted
  float m_fGaoDu = 3.2f;     // height of the surcharge body (m), lever arm of its seismic force

  int SaveData(FILE* fp) const;
  int LoadData(FILE* fp);
  void OutData(FILE* fp, int number) const;
};

// One slope-surface segment.
struct CWDPoXian {
  static constexpr int kMaxChaoZai = 10;
  float m_fDx = 10.0f;
  float m_fDy = 5.0f;
  int m_nChaoZaiShu = 0;
  CWDChaoZai m_ChaoZai[kMaxChaoZai];
  float m_fX0 = 0, m_fY0 = 0, m_fX1 = 0, m_fY1 = 0;  // prepared end points
  int m_nIndex = 0;

  int SaveData(FILE* fp);
  int LoadData(FILE* fp);
  void OutData(FILE* fp, int number) const;
};

// One water-line segment.
struct CWDXianDuan {
  float m_fDx = 10.0f;
  float m_fDy = 5.0f;
  float m_fX0 = 0, m_fY0 = 0, m_fX1 = 0, m_fY1 = 0;
  int m_nIndex = 0;

  int SaveData(FILE* fp) const;
  int LoadData(FILE* fp);
  void OutData(FILE* fp, int number) const;
};

// One segment of a given (polyline) slip surface.
struct CWDHuaMianXianDuan {
  float m_fDx = 10.0f;
  float m_fDy = 5.0f;
  float m_fShiGao = 0.0f;  // rise of an arc segment over its chord; 0 straight
  int m_bQiangDu = 1;      // own strength (1) or the soil's (0)
  float m_fC = 10.0f, m_fFai = 30.0f;
  int m_bZuHeQiangDu = 0;
  float m_fC1 = 10.0f, m_fFai1 = 30.0f;

  int SaveData(FILE* fp) const;
  int LoadData(FILE* fp);
  // A rise beyond half the chord is no arc any more.
  void ClampShiGao();
  void OutData(FILE* fp, int number, int showSecond) const;
};

// One reinforcement strip: geotextile, bar anchor or cable.
struct CWDMaoGan {
  float m_fGaoDu = 3.0f;            // head height above the toe (m)
  float m_fJianJu = 1.0f;           // spacing along the slope (m)
  float m_fZongChang = 12.0f;       // total length (m)
  float m_fQingJiao = 15.0f;        // inclination below the horizontal (deg)
  float m_fKangLaLi = 100.0f;       // tensile resistance (kN)
  float m_fMaoGuChang = 6.0f;       // anchorage length (m)
  float m_fMaoGuZhiJing = 0.4f;     // anchorage diameter (m); perimeter for geotextile
  float m_fNianJieQiangDu = 40.0f;  // bond strength (kPa)
  float m_fLiTiaoZheng = 1.0f;
  float m_fKangBaZuiXiao = 0.0f;    // least pull-out resistance of the end construction (kN)
  float m_fBaoLiu1 = 0.0f;
  // Results, never stored; a record no calculation has asked yet holds none.
  float m_fKangBaLi = 0.0f;
  float m_fKangLaLiJiSuan = 0.0f;
  float m_fFaXiangXiShu = 0.0f;     // share of the normal component taken as resistance
  float m_fBaoLiu2 = 0.0f, m_fBaoLiu3 = 0.0f, m_fBaoLiu4 = 2100.0f;

  int SaveData(FILE* fp) const;
  int LoadData(FILE* fp);
  // kind: 33 anchor design, 1 bars/cables, 2 with minimum pull-out, 0 geotextile.
  void OutData(FILE* fp, int number, int kind, int notGeotextile) const;
};

struct CWDDieDaiCanShu {
  float m_fRongXu = 0.00001f;
  float m_fRongXuZu = 0.0001f;
  int m_nDieDaiShu = 50;
  float m_fXiShu = 0.2f;
  int m_nTiaoJianLi = 0;

  int SaveData(FILE* fp) const;
  int LoadData(FILE* fp);
};

struct CWDZheXianSouSuo {
  int m_nYouXiaoShu = 300;
  int m_bJiaoDuXian = 0;
  int m_bDuanChangXian = 0;
  float m_fJiaoDuShang = 5.0f;
  float m_fJiaoDuXia = 45.0f;
  float m_fDuanChangMin = 1.0f;
  float m_fDuanChangMax = 1.0f;
  int m_bChuRuKouXian = 0;
  float m_fChuKouX0 = -5.0f, m_fChuKouX1 = 5.0f;
  float m_fRuKouX0 = 0.0f, m_fRuKouX1 = 20.0f;
  int m_bJuBuSouSuo = 1;
  int m_nJuBuDieDai = 100;

  int SaveData(FILE* fp) const;
  int LoadData(FILE* fp);
};

// Which columns an echo row of a soil record shows.
struct SoilEchoColumns {
  int water = 0;     // under-water values
  int showRu = 0;    // pore-pressure coefficient
  int showBond = 0;  // bond strength
};

// One soil layer; shared by the three ways of describing the soil.
struct CWDTuCeng {
  float m_fZhi;  // work value of the current depth sum
  float m_fHouDu = 2.0f;
  float m_fZhongDu = 18.0f;
  float m_fBaoHeZhongDu = 20.0f;
  float m_fC = 10.0f;
  float m_fFai = 25.0f;
  float m_fKongYaXiShu = 0.1f;
  int m_nQiangDuLeiXing = 0;  // 0 c and phi, 1 vane shear strength
  float m_fC_Shui = 10.0f;
  float m_fFai_Shui = 25.0f;
  float m_fTao = 35.0f;
  float m_fZengZhang = 0.0f;
  float m_fTao_Shui = 35.0f;
  float m_fZengZhang_Shui = 0.0f;
  int m_nZuHeQiangDu = 0;
  float m_fC1 = 10.0f, m_fFai1 = 25.0f;
  float m_fC1_Shui = 10.0f, m_fFai1_Shui = 25.0f;
  float m_fNianJieQiangDu = 120.0f;

  int SaveData(FILE* fp) const;
  int LoadData(FILE* fp);
  int OutData(int number, FILE* fp, int kind, const SoilEchoColumns& cols) const;
};

// One inclined-layer definition: soil values and one boundary line.
struct CWDQingXieTuCeng {
  float m_fDingWei = 0.0f;  // height at the face (upper) or depth at x = 0 (lower) of its line (m)
  float m_fZhongDu = 18.0f;
  float m_fBaoHeZhongDu = 20.0f;
  float m_fC = 10.0f;
  float m_fFai = 25.0f;
  float m_fQingJiao = 0.0f;  // positive descends towards +x (deg)
  float m_fKongYaXiShu = 0.1f;
  int m_nQiangDuLeiXing = 0;
  float m_fC_Shui = 10.0f;
  float m_fFai_Shui = 25.0f;
  float m_fTao = 35.0f;
  float m_fZengZhang = 0.0f;
  float m_fTao_Shui = 35.0f;
  float m_fZengZhang_Shui = 0.0f;
  int m_nZuHeQiangDu = 0;
  float m_fC1 = 10.0f, m_fFai1 = 25.0f;
  float m_fC1_Shui = 10.0f, m_fFai1_Shui = 25.0f;
  float m_fNianJieQiangDu = 120.0f;

  int SaveData(FILE* fp) const;
  int LoadData(FILE* fp);
  int OutData(int number, FILE* fp, int kind, const SoilEchoColumns& cols) const;
  int IsZuHeQiangDu() const { return m_nZuHeQiangDu > 0 ? 1 : 0; }
};

// One soil region of the complex-layer data.
struct CFZTuCeng {
  static constexpr int kMaxDingDian = 300;
  int m_nDingDianShu = 1;
  int m_nDingDian[kMaxDingDian] = {};  // k > 0 node k, k <= 0 slope vertex -k
  float m_fZhongDu = 18.0f, m_fBaoHeZhongDu = 20.0f, m_fC = 10.0f, m_fFai = 25.0f, m_fKongYaXiShu = 0.1f;
  int m_nQiangDuLeiXing = 0;
  float m_fC_Shui = 10.0f, m_fFai_Shui = 25.0f, m_fTao = 35.0f, m_fZengZhang = 0.0f, m_fTao_Shui = 35.0f,
        m_fZengZhang_Shui = 0.0f;
  int m_nZuHeQiangDu = 0;  // 0 none, 1 combined, 2 logarithmic, 3 exponential
  float m_fC1 = 10.0f, m_fFai1 = 25.0f, m_fC1_Shui = 10.0f, m_fFai1_Shui = 25.0f;
  float m_fNianJieQiangDu = 120.0f;
  CFRect m_rcWaiJie;
  int m_nQuYuHao = 0;

  // Vertex count in use, within the table.
  int DingDianShu() const;
  int SaveData(FILE* fp) const;
  // geometryOnly: the seepage program's form, only the vertex count of the soil line.
  int LoadData(FILE* fp, int geometryOnly);
  int GetCFai(float* c, float* fai, float sigma, float depth, int underWater, int zuHe) const;
  int IsZuHeQiangDu() const { return m_nZuHeQiangDu > 0 ? 1 : 0; }
  int OutData(int number, FILE* fp, int kind, const SoilEchoColumns& cols) const;
};

// One additional node of the complex-layer data.
struct CFZJieDian {
  int m_nBianHao = 0;
  float m_fX = 0.0f, m_fY = 0.0f;

  int SaveData(FILE* fp) const;
  int LoadData(FILE* fp);
};
