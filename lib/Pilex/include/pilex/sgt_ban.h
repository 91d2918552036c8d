// Drawing data of the plates between the piles: the stored settings of up to
// five plate types and the working dimensions of the type being drawn.
// Lengths mm; the model's plate and pile sizes are metres (plate thickness mm).
#pragma once

#include <cstdio>

class CCapdesignData;

class CZM_SGT_OneBanData {
 public:
  int LoadData(FILE* fp);
  int SaveData(FILE* fp) const;

  float m_fBhcSX = 50;       // cover at the top and bottom edges
  float m_fZjDuanHou = 100;  // concrete beyond the main-bar ends
  float m_fBhcNW = 35;       // cover at the inner and outer faces
  float m_fGjDuanHou = 147;  // concrete beyond the end stirrups
  float m_fBeiYong = 100;
  int m_nZjGenShu = 3;  // main bars per face of one plate block
  int m_nZjZhiJing = 20;
  int m_nGjZhiJing = 12;
  int m_nGjJianJu = 200;
  int m_nZjBianHao = 1;  // mark numbers: 0 circle only, -1 none
  int m_nGjBianHao = 2;
};

class CZM_SGT_BanData {
 public:
  // The plate block, 17 lines: 0 for a null stream, else 1. Scales, bar
  // counts and stirrup spacings that are not positive refuse the block with a
  // message and change nothing.
  int LoadData(FILE* fp);
  int SaveData(FILE* fp) const;
  // 1 when every scale, bar count and spacing is positive; else the message and 0.
  int CheckData() const;

  float m_fBiLi_BuZhi = 20;
  float m_fBiLi_ChiCun = 25;
  float m_fBiLi_GangJin = 50;
  int m_nZjJiBie = 2;
  int m_nGjJiBie = 1;
  CZM_SGT_OneBanData m_OneBan[5];
};

// Dimensions of the plate type being drawn, mm unless said.
struct CZM_Ban_ChiCun {
  int m_bHuBan = 0;
  float m_fBanChang = 0;  // chord of the middle surface
  float m_fBanKuan = 0, m_fBanHou = 0, m_fShiGao = 0;
  float m_fBhcShang = 0, m_fBhcXia = 0;
  float m_fZjDuan1 = 0, m_fZjDuan2 = 0;
  float m_fBhcNei = 0, m_fBhcWai = 0;
  float m_fGjDuan = 0;
  float m_fNeiXian = 0;  // inner chord
  float m_fZjTouYing = 0, m_fGjTouYing = 0;    // on the inner bar line
  float m_fZjTouYingZ = 0, m_fGjTouYingZ = 0;  // on the middle surface
  float m_fBanJing = 0;                        // 0 for a straight plate
  float m_fGjBanJing = 0;
  float m_fGjJiao1 = 0, m_fGjJiao2 = 0;  // radians
  int m_nZjGenShu = 0, m_nZjZhiJing = 0, m_nGjZhiJing = 0, m_nGjJianJu = 0, m_nZjBianHao = 0, m_nGjBianHao = 0;
  int m_nZjJiBie = 0;
  char m_pszZjText[32] = "";
  char m_pszGjText[32] = "";
  float m_fBiLi_BuZhi = 0, m_fBiLi_ChiCun = 0, m_fBiLi_GangJin = 0;
};

namespace pilex {
// Plate length (m) between the piles that the views draw, overlap included.
double SgtBanLength(const CCapdesignData& model);
// The working dimensions of plate type i (0-based) of the model. A plate
// without a rise (straight, or an arch of rise 0) gets the straight values
// for its arch fields: radius 0, inner chord = length, projections = end distances.
CZM_Ban_ChiCun SgtBanChiCun(const CCapdesignData& model, const CZM_SGT_BanData& data, int i);
}  // namespace pilex
