// Bar selection of the rectangular slab's sections and the verdicts of its
// service checks.
#include <cmath>
#include <cstdio>

#include "calcore/JuXingBanData.h"
#include "calcore/JuXingBanJiSuan.h"
#include "calcore/JuXingBanResult.h"
#include "calcore/LiangJM.h"
#include "drawkit3d/messages.h"
#include "slab_driver_texts.h"

namespace {

// Each section is a beam 1000 mm wide of the slab's depth; only its face,
// grade and diameters change from section to section.
class SectionBars {
 public:
  explicit SectionBars(const CJuXingBanData& d) {
    m_calc.m_pData = &m_data;
    m_calc.m_pResult = &m_res;
    m_data.m_nGouJian = 1;
    m_data.m_nJieMian = 0;
    m_data.m_fB = 1000;
    m_data.m_fH = d.m_fThick;
    m_data.m_fAsXia = d.m_fAsBottom;
    m_data.m_fAsShang = d.m_fAsTop;
    m_data.m_fCXia = d.m_fCoverBottom;
    m_data.m_fCShang = d.m_fCoverTop;
    m_data.m_nHNT = d.m_nConcreteGrade;
    m_data.m_nGJMinS = d.m_nSpacingMin;
    m_data.m_nGJMaxS = d.m_nSpacingMax;
    m_data.m_fAsXiShu = d.m_fAreaFactor;
    m_data.m_bLieFeng = 0;
    m_data.m_bNiu = 0;
    m_data.m_fV = 0;
    m_data.m_fT = 0;
  }
  void Use(int grade, int dMin, int dPref, int dMax) {
    m_data.m_nZJJiBie = grade;
    m_data.m_nZJMinD = dMin;
    m_data.m_nZJPreD = dPref;
    m_data.m_nZJMaxD = dMax;
  }
  // Bars for the required area on the bottom face (bottom) or the top face.
  // The beam selection reads the face from the moment's sign, so the sign
  // follows the face, whatever sign the plate calculation gave.
  bool Choose(bool bottom, float M, float area, char* text, float& selected) {
    m_data.m_fM = bottom ? std::fabs(M) : -std::fabs(M);
    m_data.m_fAsXia = m_bottomAs;
    m_data.m_fAsShang = m_topAs;
    m_res = CLiangJMResult();
    m_res.m_pData = &m_data;
    (bottom ? m_res.m_fAsXiaZong : m_res.m_fAsShangZong) = area;
    if (m_calc.JiSuan_XuanJin() != 1) return false;
    const CZongJinOneEdge& face = bottom ? m_res.m_XuanJin.m_ZongJinXia : m_res.m_XuanJin.m_ZongJinShang;
    if (face.m_szPJ.IsEmpty() || !(face.m_fAs > 0)) return false;
    std::snprintf(text, CJuXingBanResult::kBarText, "%s", face.m_szPJ.GetString());
    selected = face.m_fAs;
    return true;
  }
  void KeepDistances() {
    m_bottomAs = m_data.m_fAsXia;
    m_topAs = m_data.m_fAsShang;
  }

 private:
  CLiangJMData m_data;
  CLiangJMResult m_res;
  CLiangJMJiSuan m_calc;
  float m_bottomAs = 0, m_topAs = 0;
};

void SetText(char* text, const char* value) { std::snprintf(text, CJuXingBanResult::kBarText, "%s", value); }

// A support moment of no size still gets the minimum top bars.
float SupportMoment(float M) { return M > -0.0001f && M < 0.0001f ? -1.0f : M; }

}  // namespace

int CJuXingBanJiSuan::SelectBars() {
  if (!m_pData || !m_pResult) return 0;
  const CJuXingBanData& d = *m_pData;
  CJuXingBanResult& r = *m_pResult;
  // Nothing of another slab or an earlier case may stand beside this case's bars.
  r.m_fAsSelX = r.m_fAsSelY = 0;
  r.m_strBarX[0] = r.m_strBarY[0] = '\0';
  for (int e = 0; e < 4; ++e) {
    r.m_fAsSelSupport[e] = r.m_fAsSelFreeStart[e] = r.m_fAsSelFreeMid[e] = r.m_fAsSelFreeEnd[e] = 0;
    r.m_strBarSupport[e][0] = r.m_strBarFreeStart[e][0] = r.m_strBarFreeMid[e][0] = r.m_strBarFreeEnd[e][0] = '\0';
  }
  r.m_bBarsOK = 1;
  r.m_bNoOverRein = 1;
  SectionBars bars(d);
  bars.KeepDistances();

  // One section: bars when its area could be designed, the marks otherwise.
  auto section = [&](bool bottom, float M, float area, char* text, float& selected, const char* failed,
                     const char* over) {
    if (area > -0.99f) {
      if (!bars.Choose(bottom, M, area, text, selected)) {
        r.m_bBarsOK = 0;
        tell_error(0, failed);
        SetText(text, kSlabBarsFailedText);
      }
    } else {
      if (over) tell_error(0, over);
      SetText(text, kSlabNoBarsText);
      r.m_bNoOverRein = 0;
    }
  };

  bars.Use(d.m_nBottomSteelGrade, d.m_nBottomDiaMin, d.m_nBottomDiaPref, d.m_nBottomDiaMax);
  section(true, r.m_fMx, r.m_fAsX[1], r.m_strBarX, r.m_fAsSelX, "跨中水平纵筋选筋失败!", "跨中水平纵筋超筋!");
  section(true, r.m_fMy, r.m_fAsY[1], r.m_strBarY, r.m_fAsSelY, "跨中竖向纵筋选筋失败!", "跨中竖向纵筋超筋!");

  bars.Use(d.m_nSupportSteelGrade, d.m_nSupportDiaMin, d.m_nSupportDiaPref, d.m_nSupportDiaMax);
  static const char* const kEdge[4] = {"下边", "右边", "上边", "左边"};
  for (int e = 0; e < 4; ++e) {
    char failed[64], over[64];
    std::snprintf(failed, sizeof failed, "%s 垂直板边纵筋选筋失败!", kEdge[e]);
    std::snprintf(over, sizeof over, "%s 垂直板边纵筋超筋!", kEdge[e]);
    section(false, SupportMoment(r.m_fMSupport[e]), r.m_fAsSupport[e][0], r.m_strBarSupport[e], r.m_fAsSelSupport[e],
            failed, over);
  }

  // The strips along free edges keep the support bars' grade and diameters.
  // A failed middle fails the slab's bars as a failed end does: its strip
  // would otherwise reach the checks and the drawing without bars.
  for (int e = 0; e < 4; ++e) {
    if (d.m_nEdgeSupport[e] != 0) continue;
    section(false, SupportMoment(r.m_fMFreeStart[e]), r.m_fAsFreeStart[e], r.m_strBarFreeStart[e],
            r.m_fAsSelFreeStart[e], "平行板边支座纵筋选筋失败!", nullptr);
    section(true, r.m_fMFreeMid[e], r.m_fAsFreeMid[e], r.m_strBarFreeMid[e], r.m_fAsSelFreeMid[e],
            "平行板边跨中纵筋选筋失败!", nullptr);
    section(false, SupportMoment(r.m_fMFreeEnd[e]), r.m_fAsFreeEnd[e], r.m_strBarFreeEnd[e], r.m_fAsSelFreeEnd[e],
            "平行板边支座纵筋选筋失败!", nullptr);
  }
  for (int e = 0; e < 4; ++e) {
    const float* areas[3] = {&r.m_fAsFreeStart[e], &r.m_fAsFreeMid[e], &r.m_fAsFreeEnd[e]};
    static const char* const kOver[3] = {"自由边 平行板边左纵筋超筋!", "自由边 平行板边中纵筋超筋!",
                                         "自由边 平行板边右纵筋超筋!"};
    for (int k = 0; k < 3; ++k)
      if (*areas[k] < -0.99f) {
        tell_error(0, kOver[k]);
        r.m_bNoOverRein = 0;
      }
  }
  if (!r.m_bBarsOK) tell_error(0, "  *考虑调整选筋钢筋范围,或加大截面*");
  return 1;
}

void CJuXingBanJiSuan::ResetServiceResults() {
  if (!m_pResult) return;
  CJuXingBanResult& r = *m_pResult;
  r.m_bDeflectionDone = 0;
  r.m_bDeflectionValid = 0;
  r.m_fDeflection = 0;
  r.m_nDeflectionRow = -1;
  r.m_fDeflectionCoef = 0;
  r.m_fCrackMax = r.m_fCrackSupportMax = r.m_fCrackMidMax = 0;
  for (float& w : r.m_fCrack) w = 0;
  for (int& s : m_nCrackState) s = -5;
  r.m_bServiceChecked = 0;
  r.m_nDeflectionVerdict = -1;
  r.m_fDeflectionLimit = 0;
  r.m_bDeflectionCantilever = 0;
  r.m_nCrackSupportVerdict = r.m_nCrackMidVerdict = -1;
}

void CJuXingBanJiSuan::StoreServiceVerdicts() {
  if (!m_pData || !m_pResult) return;
  CJuXingBanResult& r = *m_pResult;
  r.m_bServiceChecked = 1;
  int cantilever = 0;
  float limit = 0;
  r.m_nDeflectionVerdict = DeflectionVerdict(limit, cantilever);
  r.m_fDeflectionLimit = limit;
  r.m_bDeflectionCantilever = cantilever;
  r.m_nCrackSupportVerdict = CrackVerdict(r.m_fCrackSupportMax, m_pData->m_fCrackLimit);
  r.m_nCrackMidVerdict = CrackVerdict(r.m_fCrackMidMax, m_pData->m_fCrackLimit);
}

int CJuXingBanJiSuan::CrackVerdict(float width, float limit) {
  if (!(width > 0.00001f) || !std::isfinite(width)) return -1;
  return width < limit ? 1 : 0;
}

const char* CJuXingBanJiSuan::CrackVerdictText(int verdict) {
  return verdict == 1 ? "满足" : (verdict == 0 ? "不满足" : "裂缝未计算");
}
