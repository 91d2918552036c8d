// The pile-anchor analysis item: a pile with rows of anchors and, between the
// piles, a wall or plates; the ground behind the pile as slope, water and slip
// lines; two soil-layer lists; excavation stages. Kept in its "VAV_ZM_V10"
// item file, which reads back every layout this system has written.
//
// The object is large (lines, stages and tables by value): keep it on the heap
// or in static storage.
#pragma once

#include <cstdio>

class CRTF;
class CBase_SGT;

#include "drawkit3d/jsbasedata.h"
#include "murus/materials.h"
#include "murus/records.h"
#include "pilex/capdesign_records.h"
#include "pilex/huapo.h"
#include "pilex/maogan.h"

namespace pilex {
inline constexpr int kZmFileLayout = 5;
// Work records of the construction drawings: built empty, never stored or copied.
struct CZM_DrawWork2 {
  int m_nNum = 0;
  CArray<float, float> m_List1, m_List2;
};
struct CZM_DrawWork3 {
  int m_nNum = 0;
  CArray<float, float> m_List1, m_List2, m_List3;
};
}  // namespace pilex

class CCapdesignData : public CJsBaseData {
 public:
  CCapdesignData();
  CCapdesignData(const CCapdesignData&) = delete;
  // Copies the item's data, not the base part. The program's own settings and
  // the cover-soil and back-pressure models stay: a reset item keeps them.
  CCapdesignData& operator=(const CCapdesignData& o);
  ~CCapdesignData() override = default;

  int LoadData(char* path) override;
  int SaveData(char* path) override;
  int SetFileName(CString name) override;
  int Is_HNT_GangJin() override { return 1; }

  // The item's lines between the identifier and the base block.
  int SaveData(FILE* fp);
  int LoadData(FILE* fp);
  int LoadData_old(FILE* fp);

  int Set_ShuZhi(int setting);
  int IsDiZhen() const;
  int IsFuTuHeZai() const { return m_nFuTuModel == 1; }
  int IsFuTuTanHuang() const { return m_nFuTuModel == 0; }
  int IsZhuangHouLing() const { return m_nZhuangHouModel == 0; }
  int IsZhuangHouYiBan() const { return m_nZhuangHouModel == 1; }
  int IsZhuangHouJuXing() const { return m_nZhuangHouModel == 2; }
  // Bearing capacity of the ground under the wall's base.
  float Get_ChengZai_Qiang() const;

  // Input check before a calculation: 1 usable, 0 refused (message given).
  int CheckData();
  // Stage list from the anchor rows.
  int Form_GongKuang();
  int MaoGanSheJi();
  int MaoGan_NeiLi();
  int MaoGan_NeiLi2();
  int Cal_MaoGanKt();
  int Cal_MaoGanXuanJin();
  int Cal_RepMaoGan();
  int Cal_Soil_PoLJ();

  // Calculation sketch (mm, y = 0 at the ground in front of the pile) and its
  // parts; 0 without a canvas. They leave the model unchanged except that the
  // layer boundaries set the slope line's start to the pile's free length.
  int Draw_ZM(CBase_SGT* c, float, float);
  int Draw_MGJT_ZM(CBase_SGT* c, float, float) const;
  int Draw_HengPo_ZM(CBase_SGT* c, float x0, float y0) const;
  int Draw_Ban_ZM(CBase_SGT* c, float x0, float y0) const;
  int Draw_PoXian_ZM(CBase_SGT* c, float x0, float y0) const;
  int Draw_ShuiXian_ZM(CBase_SGT* c, float x0, float y0) const;
  int Draw_HuaXian_ZM(CBase_SGT* c, float x0, float y0) const;
  int Draw_TuCeng_ZM(CBase_SGT* c, float x0, float y0);
  int Draw_MGJianTu(CBase_SGT* c, int flag);
  // Water heads and pressures of the book; 0 without a report.
  int OutJSS_SYL(CRTF* rtf) const;

  static void Clear_TxtFile(CString path);
  static void Append_TxtFile(CString text, CString path);

  int m_nOutTxt = 0;
  int m_nCurPage = 0;
  int m_nBiaoZhun = 1;  // 1 railway, 2 highway, 3 water conservancy, 4 building slope
  int m_nZhiHuType = 0;  // 0 pile and wall, 1 pile and plates
  int m_nDiQu = 0;       // 1, 3 with water; 2, 3 seismic
  int m_nLuJi = 1;       // 0 cutting (stages), 1 embankment
  int m_nBaoLiu = 0;
  int m_nLieDu = 0;  // 0 none, 1..4 for 6..9 degrees
  float m_fGama0 = 1.0f;
  int m_nHengPo = 0;
  float m_fHengPoQian = 0.0f;
  float m_fHengPoHou = 0.0f;
  float m_fShuiWeiQian = 2.0f;
  int m_nKangZhenDengJi = 0;
  CZM_Zhuang m_Zhuang;
  int m_nOption[20] = {0, 0, 0, 0, 1};  // the fifth: anchor design code, 1 GB 50330-2013, 0 JGJ 120-2012
  CZM_Ban m_Ban;
  CZM_Qiang m_Qiang;
  CZM_SuoKouHuBi m_SuoKouHuBi;
  CMtrlBuild m_MtrlBuild;
  CMtrlPara m_MtrlPara;
  CHuaPoData m_HuaPoData;
  CFFXData m_FFXData;
  int m_nMaoGanRes = 1;
  int m_nMaoGanNum = 0;
  pilex::CJP_MaoGanCS m_MaoGanCS;
  pilex::CJP_MaoGanItem m_MaoGan[pilex::kZmMaxAnchors];
  CZM_MaoDun m_MaoDun;
  pilex::CJP_MaoGanSheJi_ZM m_MaoGanSheJi;
  float m_fKaiWaShenDu = 8.0f;
  float m_fDelta = 12.5f;
  int m_nTuCengNum = 2;
  CZM_TuCengLayer m_TuCeng[pilex::kZmMaxLayers];
  int m_nQianGuNum = 3;
  CZM_TuCengLayer m_QianGu[pilex::kZmMaxLayers];
  int m_nGongKuangNum = 0;
  CZM_GongKuang m_GongKuang[pilex::kZmMaxStages];
  CDiZhenPara m_DiZhen{0};
  int m_nPoXianNum = 2, m_nShuiXianNum = 3, m_nHuaXianNum = 3;
  float m_fPoXianY0 = 0.0f, m_fShuiXianY0 = 5.0f, m_fHuaXianY0 = 2.0f;
  CHuaMianXianDuan m_PoXian[pilex::kZmMaxSegments];
  CHuaMianXianDuan m_ShuiXian[pilex::kZmMaxSegments];
  CHuaMianXianDuan m_HuaXian[pilex::kZmMaxSegments];
  int m_nMaoGanGK = 0;
  CZM_HeZaiZuHe m_HeZaiZuHe;
  pilex::CZM_DrawWork2 m_DrawWorkA[4];
  pilex::CZM_DrawWork2 m_DrawWorkB[4];
  pilex::CZM_DrawWork3 m_DrawWorkC[4];
  int m_nDiZhenIndex = 0;
  int m_nFuTuModel = 0;       // 0 springs, 1 load
  int m_nZhuangHouModel = 0;  // 0 "零分布", 1 "一般分布", 2 "矩形分布"
  int m_nBaoLiu2 = 0;
  int m_nZhuangHouMax = 0;
  CString m_strCaseName[2];
  CString m_strLabel[2];

 private:
  int ReadCommonTail(FILE* fp, int version);
  int ReadAnchorsToLines(FILE* fp);
  void WriteAnchorsToLines(FILE* fp);
  void Bind();
  void CopyUnassigned(const CCapdesignData& o);
};
