// Governing reinforcement of the cantilever and counterfort wall calculations,
// kept in the item's ".RES" file for the construction drawings. An entry is a
// width factor, a section height H' (m) and two bar areas As (mm2), one per sign
// of the design moment.
#pragma once

#include <cstdio>

class CDTQ_PJRes_Base {
 public:
  static constexpr int kMaxSections = 20;
  virtual ~CDTQ_PJRes_Base() = default;
  virtual int Save_Data(FILE* fp);
  virtual int Load_Data(FILE* fp);

  int m_nPJ_BiaoZhun = 2;
  int m_nPJ_ZongJin = 2;
  int m_nPJ_GuJin = 2;
  int m_nPJ_HNT = 30;
  float m_fPJ_As = 50.0f;
  float m_fPJ_FenDuan = 10.0f;

 protected:
  void SaveHead(FILE* fp) const;
  void LoadHead(FILE* fp);
};

class CDTQ_PJRes_XuanBi : public CDTQ_PJRes_Base {
 public:
  int Save_Data(FILE* fp) override;
  int Load_Data(FILE* fp) override;

  int m_bZhiYe = 0;
  float m_fZhi[4] = {}, m_fZhiYe[4] = {};
  int m_bZhongYe = 0;
  float m_fZhong[4] = {}, m_fZhongYe[4] = {};
  int m_nLiQiangNum = 1;
  float m_fLiQiang_B[kMaxSections] = {}, m_fLiQiang_H[kMaxSections] = {}, m_fLiQiang_As1[kMaxSections] = {},
        m_fLiQiang_As2[kMaxSections] = {};
};

class CDTQ_PJRes_FuBi : public CDTQ_PJRes_Base {
 public:
  int Save_Data(FILE* fp) override;
  int Load_Data(FILE* fp) override;

  float m_fZhi[4] = {};
  float m_fZhongJian[3] = {};
  float m_fZhongWan[4] = {};
  float m_fMianBanShuiPing[4] = {};
  float m_fMianBanShuZhi[4] = {};
  int m_nLeiBanNum = 1;
  float m_fLei_B[kMaxSections] = {}, m_fLei_H[kMaxSections] = {}, m_fLei_BT[kMaxSections] = {},
        m_fLei_HT[kMaxSections] = {}, m_fLei_As1[kMaxSections] = {}, m_fLei_As2[kMaxSections] = {},
        m_fLei_Av[kMaxSections] = {};
};
