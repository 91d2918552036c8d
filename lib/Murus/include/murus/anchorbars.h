// Anchor steel of the anchored wall under the highway standard: bar sets given
// as short rebar texts ("2E25": two 25 mm bars of grade E; "3s15.2": three
// 15.2 mm strands), and the anchors' material.
#pragma once

#include "mfc/cstring.h"

namespace murus::io {
class Reader;
class Writer;
}  // namespace murus::io

enum MaoGanTYPE { MG_GANGJIN = 0, MG_GANGJIAOXIAN = 1 };

class CGangJin_GLHY {
 public:
  CGangJin_GLHY();
  CString GetString() const;
  // 1 when the text names an allowed diameter of the set's material and grade, else -1 (set unchanged).
  int ResolveString(const char* text);
  int TransToData(const char* text, char letter, const float* diameters, int count);
  static int GetD(int type, int grade, float* list);
  void SetData(int type, int grade, const char* text);
  float GetAs() const;  // mm2
  int GetNumber() const { return m_nNum; }
  float GetDiameter() const { return m_fD; }
  int Load(murus::io::Reader& r);
  int Save(murus::io::Writer& w) const;

  CString m_strText;
  int m_nNum = 1;
  float m_fD = 20;
  int m_nType = MG_GANGJIN;
  int m_nDengJi = 2;
};

class CMaoGan_GLHY {
 public:
  static constexpr int kMax = 25;
  CMaoGan_GLHY();
  void SetMaoGanSteelData();
  int Load(murus::io::Reader& r);
  int Save(murus::io::Writer& w) const;

  int m_nMaoGanCaiLiao = 0;
  int m_nMaoGanDengJi = 2;
  float m_fSheJiZhi = 330;
  float m_fBiaoZhunZhi = 400;
  int m_nGangJinNum = 0;
  CGangJin_GLHY m_aGangJin[kMax];
  CString m_strGangJin[2][kMax];
};

// Hint texts of the anchor input tables, in the set of the design-code edition
// in force when the library starts.
class CMaoGanTiShi {
 public:
  CMaoGanTiShi();
  CString m_strGangJinQiangDu;
  CString m_strGangJinTanMo;
  CString m_strGangJinTanMoList;
  CString m_strGangJinShuRu;
  CString m_strGangJinZhiJingList;
  CString m_strGangJiaoXianQiangDu;
  CString m_strGangJiaoXianTanMo;
  CString m_strGangJiaoXianShuRu;
  CString m_strGangJiaoXianTanMoList;
  CString m_strZhiJingList_1x3;
  CString m_strZhiJingList_1x7;
};

extern CMaoGanTiShi G_MaoGanTiShi;

// Layers of the anchor design, top layer first.
class CJP_MaoGanTuCeng {
 public:
  static constexpr int kMax = 20;
  CJP_MaoGanTuCeng();
  int Get_TuCeng_ID(float depth) const;
  int m_nNum = 2;
  float m_fHou[kMax];
  float m_fFrbk[kMax];  // grout-ground bond strengths (kPa)
  float m_fFai[kMax];   // friction angles (degrees)
};
