// Bar cut-off of one side (back or face) of a square pile along the moment
// envelope: each longitudinal bar ends where the envelope no longer needs it,
// extended by the anchorage and extension lengths of GB 50010 (8.3.1, 9.2.3,
// 11.1.7); a minimum area runs the full length; the bars are sorted into a few
// kinds of equal length and handed back to their places in the section.
//
// Units: positions along the pile in mm from the pile top (downwards
// positive), moments N·mm, areas mm², strengths N/mm²; m_fL alone is in m.
// The drawing's dialog reads the intermediate lists to show the process, so
// they stay public.
#pragma once

#include <vector>

#include "pilex/capdesign_maodun.h"
#include "rebarc/Scheme.h"

// An envelope: positions and values.
struct CCutsteel_QuXian {
  int m_nNum = 0;
  std::vector<float> m_fX, m_fY;
  void Resize(int n) {
    m_nNum = n;
    m_fX.assign(n, 0.0f);
    m_fY.assign(n, 0.0f);
  }
};

// The bars in cut order; entry k is the k-th bar.
struct CCutsteel_LeiJi {
  int m_nNum = 0;
  std::vector<float> m_fAs, m_fM;    // cumulative area and resisting moment
  std::vector<int> m_nZiPai, m_nWei;  // sub-row and slot of the bar
};

// The interval of one bar (count 1), a length group or a bar kind.
struct CCutsteel_JieDuan {
  int m_nNo = 0;
  float m_fStart = 0, m_fEnd = 0, m_fLen = 0;
  int m_nNum = 1;
};

// One sub-row of bar slots.
struct CCutsteel_ZiPai {
  int m_nGenShu = 0;
  int m_nWeiShu = 0;
  std::vector<int> m_bYou;     // 1 when the slot holds a bar
  std::vector<int> m_nWeiHao;  // slot index + 1
  std::vector<int> m_nXuHao;   // order numbers; the highest keeps the longest bar
  std::vector<int> m_nLei;     // kind of the slot's bar, 0 none
  int m_nLeiShu = 0;
  std::vector<CCutsteel_JieDuan> m_Lei;
};

// Order numbers of a sub-row of S slots: the first sub-row of a row holds two
// slots a bar position (S = 2P), the second one (S = P). Slot 0 first.
std::vector<int> CutOrderNumbers(int slots, bool firstOfRow);

class CCutsteel {
 public:
  CCutsteel() = default;
  virtual ~CCutsteel() = default;

  int Cal_JieJin();

  int Ini_Data();
  int Set_GangJin();
  int Cal_MaoGu();
  int Cal_YanShen();
  int Form_ZiPai();
  int Order_ZiPai();
  int Cal_DiKangWanJu();
  int Cal_LiLunDian(const CCutsteel_QuXian& envelope, const CCutsteel_LeiJi& bars,
                    std::vector<CCutsteel_JieDuan>& out) const;
  int Cal_ShiJiDian(const float extension[2], const std::vector<float>& areas,
                    const std::vector<CCutsteel_JieDuan>& theory, std::vector<CCutsteel_JieDuan>& out);
  int HeBing_DiZhen();
  int FenZu_ChangDu();
  int HeBing_FenZu();
  int FenPei_ZiPai();
  int TiaoZheng_ZiPai();
  int Set_ZhongLei();
  int Output_JieGuo();

  // The seismic case: an earthquake action under the seismic switch.
  bool HasDiZhen() const { return (m_nZuoYong == 2 || m_nZuoYong == 3) && m_bDiZhen != 0; }

  int m_nKZDengJi = 0;
  int m_nZuoYong = 0;
  int m_bDiZhen = 0;
  float m_fB = 1000;
  float m_fH = 2000;
  float m_fL = 16;  // m
  int m_nBhc = 50;
  CCutsteel_QuXian m_WanJu, m_WanJuDZ;
  std::vector<float> m_MianJi, m_MianJiDZ;
  int m_nHnt = 30;
  float m_fAs = 0;
  int m_nZongGenShu = 60;
  float m_fZ = 1800;
  COneSteel m_Steel;
  int m_nJiBie = 2;
  int m_nZhiJing = 28;
  int m_nPaiShu = 3;
  std::vector<CWiresSteel> m_Pai[3];
  int m_nZiPaiShu = 2;
  int m_nWeiZhi = 3;
  std::vector<CCutsteel_ZiPai> m_ZiPai;
  float m_fPeiJinLv = 0.002f;
  float m_fAsMin = 0;
  float m_fAsTong = 0;
  int m_nTongChang = 2;
  float m_fLa = 0, m_fLaE = 0;
  float m_fYanShen[2] = {0, 0};
  float m_fYanShenDZ[2] = {0, 0};
  struct Options {
    int m_nTongChangMin = 2;
    int m_nFenLeiShu = 4;
    float m_fChangDuMin = 5000.0f;
    int m_nGenShuMin = 3;
    float m_fChaZhiMin = 0.0f;
    Options& operator=(const CZM_SGT_PeiJinOpt& o) {
      m_nTongChangMin = o.m_nMinGenShu, m_nFenLeiShu = o.m_nFenDuan, m_fChangDuMin = o.m_fXiaXian;
      m_nGenShuMin = o.m_nMinZuGenShu, m_fChaZhiMin = o.m_fMinJianJu;
      return *this;
    }
  } m_Opt;
  CCutsteel_LeiJi m_LeiJi, m_LeiJiDZ;
  std::vector<CCutsteel_JieDuan> m_LiLun, m_LiLunDZ, m_ShiJi, m_ShiJiDZ, m_HeBing, m_FenZu, m_ZhongLei,
      m_ZhongLeiHeJi;
  int m_nZhongLeiShu = 1;
  std::vector<COneSteel> m_OutSteel;
  std::vector<int> m_OutGenShu;
  std::vector<CWiresSteel> m_OutPai[3];

 private:
  // The sub-row whose right-half single bars moved to the second slot; -1 when none did.
  int m_nMovedZiPai = -1;
  float FullStart() const { return m_fL * 1000 - m_Steel.m_nExtra1 - m_Steel.m_nExtra2; }
  float FullEnd() const { return m_fL * 1000 - m_Steel.m_nExtra2; }
  float BarFy() const;
};
