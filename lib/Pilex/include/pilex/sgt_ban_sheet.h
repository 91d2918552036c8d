// The plate construction sheets: one A2 sheet per plate type with the back,
// axial, front and plan views, the cross-section, the dimension and bar
// drawings and the bar table, laid out for straight or arched plates.
//
// Every view draws into a pen of its own at its own scale with its origin at
// the lower-left corner of the plate outline (arched plans and drawings at the
// arc's chord middle), saves and restores the pen state, and returns 1. The
// sheets copy each view's origin to a point found from what they hold already.
// Dimension texts are centimetres.
#pragma once

#include <memory>

#include "pilex/sgt_ban.h"

class CCapdesignData;
class CPenSGT;

// The views keep the working record of the plate type they are given.
class CZM_SGT_Ban_View {
 public:
  int SetChiCun(const CZM_Ban_ChiCun& c) {
    m_c = c;
    return 1;
  }

 protected:
  CZM_Ban_ChiCun m_c;
};

class CZM_SGT_Ban_ZhengMian : public CZM_SGT_Ban_View {
 public:
  int DrawSGT_Zhi(CPenSGT* pen) const;
  int DrawSGT_Hu(CPenSGT* pen) const;
};
class CZM_SGT_Ban_BeiMian : public CZM_SGT_Ban_View {
 public:
  int DrawSGT_Zhi(CPenSGT* pen) const;
  int DrawSGT_Hu(CPenSGT* pen) const;
};
class CZM_SGT_Ban_HengDuanMian : public CZM_SGT_Ban_View {
 public:
  int DrawSGT(CPenSGT* pen) const;
};
class CZM_SGT_Ban_PingMian_Zhiban : public CZM_SGT_Ban_View {
 public:
  int DrawSGT(CPenSGT* pen) const;
};
class CZM_SGT_Ban_PingMian_Huban : public CZM_SGT_Ban_View {
 public:
  int DrawSGT(CPenSGT* pen) const;
};
class CZM_SGT_Ban_ZhouMian_Gong : public CZM_SGT_Ban_View {
 public:
  int DrawSGT_ZhiBan(CPenSGT* pen) const;
  int DrawSGT(CPenSGT* pen) const;
};
class CZM_SGT_Ban_ChiCun_ZhiBan : public CZM_SGT_Ban_View {
 public:
  int DrawSGT(CPenSGT* pen) const;
};
class CZM_SGT_Ban_ChiCun_HuBan : public CZM_SGT_Ban_View {
 public:
  int DrawSGT(CPenSGT* pen) const;
};
class CZM_SGT_Ban_GangJin_ZhiBan : public CZM_SGT_Ban_View {
 public:
  int DrawSGT(CPenSGT* pen) const;
};
class CZM_SGT_Ban_GangJin_HuBan : public CZM_SGT_Ban_View {
 public:
  int DrawSGT(CPenSGT* pen) const;
};

class CZM_SGT_Ban {
 public:
  CZM_SGT_Ban();
  virtual ~CZM_SGT_Ban();
  CZM_SGT_Ban(const CZM_SGT_Ban&) = delete;
  CZM_SGT_Ban& operator=(const CZM_SGT_Ban&) = delete;

  // The sheets of all plate types side by side, each a gap of 200 mm of paper
  // right of what the pen holds, with its note below; 0 only without a pen or
  // a model. A model without plate types draws nothing.
  int DrawSGTBan(CPenSGT* pen, float x, float y);
  // The sheet of plate type i (0-based) at (x, y). An arched plate without a
  // rise is a straight plate and gets the straight sheet.
  int DrawSGTBan_one(CPenSGT* pen, int i, float x, float y);
  int DrawSGT_ZhiBan(CPenSGT* pen);
  int DrawSGT_HuBan(CPenSGT* pen);

  CCapdesignData* m_pData = nullptr;
  CZM_SGT_BanData m_BanData;
  std::unique_ptr<CZM_Ban_ChiCun> m_pChiCun;

 private:
  void DrawTable(CPenSGT* pen) const;
};
