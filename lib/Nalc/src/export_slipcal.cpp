#include <algorithm>
#include <cmath>

#include "drawkit3d/messages.h"
#include "slopemodel/SlipcalDengHou.h"
#include "slopemodel/slope_file.h"
#include "nalc/classic.h"
#include "nalc/exports.h"

namespace nalc {
namespace {
constexpr float kTopLength = 50.0f;  // the ground behind the crest handed over as one level segment

CWDMaoGan Row(float height, float spacing, float length, float angle, float force, float bond, int hole) {
  CWDMaoGan r;
  r.m_fGaoDu = height;
  r.m_fJianJu = spacing;
  r.m_fZongChang = length;
  r.m_fQingJiao = angle;
  r.m_fKangLaLi = force;
  r.m_fMaoGuChang = bond;
  r.m_fMaoGuZhiJing = kPi * hole / 1000.0f;
  r.m_fNianJieQiangDu = 1000.0f;
  return r;
}

CWDTuCeng Layer(const CTuCeng& t, float thickness) {
  CWDTuCeng l;
  l.m_fHouDu = thickness;
  l.m_fZhongDu = t.m_fGama;
  l.m_fBaoHeZhongDu = t.m_fGamaSat;
  l.m_fC = t.m_fC;
  l.m_fFai = t.m_fFai;
  return l;
}
}  // namespace

int ToSlipcalDengHou(const CTDQData& src, CSlipcalData_DengHou* s) {
  const int rows = src.m_nNailerNum + src.m_nHuaGuanTopNum + src.m_nHuaGuanInNum + src.m_nMaoGanNum;
  if (rows > CSlipcalData::kTableSize) {
    // Cutting the list would drop reinforcement from the slope's check without a word.
    tell_error1(6, "土钉、花管和锚杆共%d道，超过边坡稳定的加筋条数%d，不能导出！", rows, CSlipcalData::kTableSize);
    return 0;
  }
  CTDQData w = src;
  w.UpdateInvariants();
  const float H = w.GetNailerQiangDepth();
  // The slope's target and slip-surface kind: the safety factor on circles, whatever
  // the object held before.
  s->m_nMuBiao = 0, s->m_nHuaMian = 0;
  s->m_bZongYingLi = w.m_nZongYingLi;

  const int n = std::min(w.m_nPoXianNum, CSlipcalData::kTableSize - 1);
  for (int i = 0; i < n; ++i) {
    s->m_PoXian[i] = CWDPoXian{};
    s->m_PoXian[i].m_fDx = w.m_PoXian[i].m_fDx;
    s->m_PoXian[i].m_fDy = w.m_PoXian[i].m_fDy;
    s->m_PoXian[i].m_nChaoZaiShu = 0;
  }
  CWDPoXian& top = s->m_PoXian[n];
  top = CWDPoXian{};
  top.m_fDx = kTopLength;
  top.m_fDy = 0;
  top.m_nChaoZaiShu = std::min(w.m_nLoadNum, CWDPoXian::kMaxChaoZai);
  for (int i = 0; i < top.m_nChaoZaiShu; ++i) {
    const CLoad& l = w.m_Load[i];
    CWDChaoZai& q = top.m_ChaoZai[i];
    q.m_fJuLi = l.m_fDistance;
    q.m_fKuanDu = l.m_fWidth;
    q.m_fJiaoDu = 270.0f;
    switch (l.m_nType) {
      case 0: q.m_fQ1 = q.m_fQ2 = l.m_fValue, q.m_fKuanDu = 100.0f; break;
      case 1: q.m_fQ1 = q.m_fQ2 = l.m_fValue; break;
      case 2: q.m_fQ1 = l.m_fValue, q.m_fQ2 = 0; break;
      case 3: q.m_fQ1 = 0, q.m_fQ2 = l.m_fValue; break;
      default: break;
    }
  }
  s->m_nPoXianShu = n + 1;

  // Water: level inside at the pit, stepping up to the outside level at the face.
  const float win = w.m_fWaterDepthIn, wout = w.m_fWaterDepthOut;
  s->m_bKaoLvShui = 1;
  s->m_nShuiXianShu = 3;
  s->m_fShuiXianX0 = -50.0f;
  s->m_fShuiXianY0 = H - win;
  s->m_ShuiXian[0] = CWDXianDuan{};
  s->m_ShuiXian[0].m_fDx = 50, s->m_ShuiXian[0].m_fDy = 0;
  s->m_ShuiXian[1] = CWDXianDuan{};
  s->m_ShuiXian[1].m_fDx = w.Get_YsX(win - wout, 1), s->m_ShuiXian[1].m_fDy = win - wout;
  s->m_ShuiXian[2] = CWDXianDuan{};
  s->m_ShuiXian[2].m_fDx = 50, s->m_ShuiXian[2].m_fDy = 0;

  s->m_nJinDaiLeiXing = 1;
  s->m_bJinDaiFangXiang = 1;
  int r = 0;
  const int last = w.GetNumGongKuang(1);
  for (int i = 0; i < w.m_nNailerNum && r < CSlipcalData::kTableSize; ++i) {
    const CNailer& nl = w.m_Nailer[i];
    // A nail holds the slope by what it bonds beyond the wall's own slip circle.
    const float force = w.CTDQData::GetNailerChengZaiLi(i + 1, last, nl.m_fLength, w.m_fCenterX, w.m_fCenterY, w.m_fRadius);
    s->m_JinDai[r++] = Row(nl.m_fY, nl.m_fSpaceH, nl.m_fLength, nl.m_fAngle, force, nl.m_fLength, nl.m_nHoleDia);
  }
  auto pipes = [&](const CHuaGuan* p, int count) {
    for (int i = 0; i < count && r < CSlipcalData::kTableSize; ++i)
      s->m_JinDai[r++] = Row(0, p[i].m_fSpaceL, p[i].m_fLength, p[i].m_fAngle, p[i].m_fTy, p[i].m_fLength, p[i].m_nHoleDia);
  };
  pipes(w.m_HuaGuanTop, w.m_nHuaGuanTopNum);
  pipes(w.m_HuaGuanIn, w.m_nHuaGuanInNum);
  for (int i = 0; i < w.m_nMaoGanNum && r < CSlipcalData::kTableSize; ++i) {
    const CMaoGan& m = w.m_MaoGan[i];
    s->m_JinDai[r++] = Row(H - m.m_fY, m.m_fSpaceV, m.m_fLength, m.m_fAngle, m.GetTy(1, !w.m_bMaoGanPeiJin),
                           m.m_fMaoGuLength, m.m_nHoleDia);
  }
  s->m_nJinDaiShu = r;

  s->m_nYuanHuFangFa = w.m_nYuanHuFa;
  s->m_bTuTiaoFanXiang = w.m_nTType;
  s->m_nYuanHuMuBiao = w.m_nJsType;
  s->m_fYuanXinX = w.m_fCenterX, s->m_fYuanXinY = w.m_fCenterY, s->m_fBanJing = w.m_fRadius;
  s->m_fSouXMin = w.m_fSearchX1, s->m_fSouYMin = w.m_fSearchY1, s->m_fSouXMax = w.m_fSearchX2, s->m_fSouYMax = w.m_fSearchY2;
  s->m_fBanJingMin = w.m_fRMin, s->m_fBanJingMax = w.m_fRMax, s->m_fTuTiaoKuan = w.m_fSliceWidth;
  s->m_fYuanXinBuChang = w.m_fCenterStep, s->m_fBanJingBuChang = w.m_fRadiusStep;

  // Layers above the toe go bottom-up, those below top-down; a layer that spans
  // the toe is split there.
  const CTuCengData& p = w.m_TuCengData;
  const int upperLast = p.Get_TuCeng_id(0, 1), lowerFirst = p.Get_TuCeng_id(0, 0);
  int nu = 0;
  for (int i = upperLast; i >= 0 && nu < CSlipcalData_DengHou::kMaxCeng; --i) {
    float t, b;
    p.Get_Y1_Y2(i, t, b);
    if (i == p.m_nNum - 1) b = std::min(b, 0.0f);  // the last layer continues downward
    s->m_ShangCeng[nu++] = Layer(p.m_TuCeng[i], std::min(t, H) - std::max(b, 0.0f));
  }
  s->m_nShangCengShu = nu;
  int nd = 0;
  for (int i = lowerFirst; i < p.m_nNum && nd < CSlipcalData_DengHou::kMaxCeng; ++i) {
    float t, b;
    p.Get_Y1_Y2(i, t, b);
    // Only the part below the toe of a layer that spans it; a profile that ends above the
    // toe hands its last layer, which continues downward, over whole.
    const float th = (t > 0 && b < 0) ? -b : p.m_TuCeng[i].m_fHd;
    s->m_XiaCeng[nd++] = Layer(p.m_TuCeng[i], th);
  }
  s->m_nXiaCengShu = nd;
  return 1;
}

namespace {
// The layers go as the older uniform-layer files hold them, one line of six
// values each: the slope program takes c and φ under water too and the first
// strip's bond, where the full record would hand over strength lines and a bond
// that the wall never filled.
struct SixValueLayers : CSlipcalData_DengHou {
  int SaveOwnBlock(FILE* fp) {
    m_nShangCengShu = std::clamp(m_nShangCengShu, 0, kMaxCeng);
    m_nXiaCengShu = std::clamp(m_nXiaCengShu, 0, kMaxCeng);
    fprintf(fp, "%d,%d\n", m_nShangCengShu, m_nXiaCengShu);
    auto line = [fp](const CWDTuCeng& t) {
      fprintf(fp, "%f,%f,%f,%f,%f,%f\n", t.m_fHouDu, t.m_fZhongDu, t.m_fBaoHeZhongDu, t.m_fC, t.m_fFai, t.m_fKongYaXiShu);
    };
    for (int i = 0; i < m_nShangCengShu; ++i) line(m_ShangCeng[i]);
    for (int i = 0; i < m_nXiaCengShu; ++i) line(m_XiaCeng[i]);
    return 1;
  }
};
}  // namespace

// The slope program's older uniform-layer identifier: it holds nothing of the newer
// lines that this wall cannot fill, and the slope program reads it as its own.
int Write_Slipcal(const CTDQData& w, const char* path) {
  SixValueLayers s;
  // The wall hands over no slip line of its own; the file carries this program's
  // starting one, which differs from the slope program's in its last two segments.
  s.m_nHuaMianXianShu = 5;
  s.m_fHuaMianX0 = s.m_fHuaMianY0 = 0;
  const float dx[5] = {3, 4, 4, 3, 6}, dy[5] = {0.5f, 1, 3, 0, 3.5f};
  for (int i = 0; i < 5; ++i) {
    s.m_HuaMianXian[i] = CWDHuaMianXianDuan{};
    s.m_HuaMianXian[i].m_fDx = dx[i], s.m_HuaMianXian[i].m_fDy = dy[i];
  }
  s.SetFileName(w.m_strBaseName);
  s.m_strName = w.m_strName;
  if (!ToSlipcalDengHou(w, &s)) return 0;
  return slipcal::SaveSlopeFile(s, path, "Slipcal_DH_V10");
}

}  // namespace nalc
