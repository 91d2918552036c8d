#include <algorithm>
#include <cmath>

#include "murmsh/DydFile.h"
#include "murmsh/ShuJu.h"
#include "nalc/exports.h"

namespace nalc {
namespace {
constexpr float kFlat = 0.0001f;

// Horizontal extent of the slope above the face, from the benches of the exchange data.
float BenchExtent(const CFangPo& f) {
  float W = 0;
  for (int i = 0; i < std::clamp(f.m_nNum, 0, 3); ++i) W += f.m_fBerm[i] + f.m_fHeight[i] * f.m_fRatio[i];
  return W;
}
// The face angle and its run are worked in double: in float, tan and atan each
// lose about a step of the angle, and every export after an import moved it by one.
constexpr double kDegree = 3.14159265358979323846 / 180.0;

float FaceAngle(const CPoXian& s) {
  if (std::fabs(s.m_fDy) < 0.00001f) return 0;
  if (std::fabs(s.m_fDx) < 0.00001f) return 90.0f;
  return static_cast<float>(std::atan(static_cast<double>(s.m_fDy) / s.m_fDx) / kDegree);
}

// The run of the face, as a float whose angle is the angle given when one of the
// floats next to the nearest has it: the next export then writes the same angle.
float FaceRun(float height, float angle) {
  const double t = std::tan(angle * kDegree);
  if (std::fabs(t) <= 1e-6) return 0.0f;
  const float nearest = static_cast<float>(height / t);
  CPoXian s{nearest, height, 0, 0};
  float down = nearest, up = nearest;
  for (int k = 0; k < 8; ++k) {
    s.m_fDx = up;
    if (FaceAngle(s) == angle) return up;
    s.m_fDx = down;
    if (FaceAngle(s) == angle) return down;
    up = std::nextafter(up, HUGE_VALF), down = std::nextafter(down, -HUGE_VALF);
  }
  return nearest;
}
}  // namespace

int ToKOVA(const CBaseData& w, CTDQ_ShuJu* k) {
  k->m_nType = 3;
  k->m_fZhongYao = w.m_fGama0;
  k->m_fDepth = w.m_fDigDepth;
  k->m_fWaterOut = -w.m_fWaterDepthOut;
  k->m_fWaterIn = -w.m_fWaterDepthIn;
  auto pipes = [](const CHuaGuan* src, int n, ::CHuaGuan* dst, int& count) {
    count = std::clamp(n, 0, CLiMian_BaseShuJu::kMaxPipes);
    for (int i = 0; i < count; ++i) {
      dst[i].m_fV[0] = src[i].m_fSpaceH, dst[i].m_fV[1] = src[i].m_fSpaceL, dst[i].m_fV[2] = src[i].m_fAngle;
      dst[i].m_nV = src[i].m_nHoleDia, dst[i].m_fLen = src[i].m_fLength, dst[i].m_fV6 = src[i].m_fXiShu;
    }
  };
  pipes(w.m_HuaGuanIn, w.m_nHuaGuanInNum, k->m_LeftPipe, k->m_nLeftPipes);
  pipes(w.m_HuaGuanTop, w.m_nHuaGuanTopNum, k->m_RightPipe, k->m_nRightPipes);
  const CTuCengData& p = w.m_TuCengData;
  k->m_nSoilNum = std::clamp(p.m_nNum, 0, CLiMian_BaseShuJu::kMaxSoil);
  for (int i = 0; i < k->m_nSoilNum; ++i) {
    const CTuCeng& t = p.m_TuCeng[i];
    CSoil_Layer& s = k->m_Soil[i];
    s.m_nType = t.m_nType, s.m_fThick = t.m_fHd, s.m_fGama = t.m_fGama, s.m_fC = t.m_fC, s.m_fValue4 = t.m_fQsNail;
    s.m_fFai = t.m_fFai, s.m_bCombined = t.m_bHeSuan, s.m_fValue6 = t.m_fMu;
  }
  k->m_fAngle = FaceAngle(w.m_PoXian[0]);
  CFangPo& f = k->m_FangPo;
  f = CFangPo{};
  for (int i = 1; i < w.m_nPoXianNum && f.m_nNum < CLiMian_BaseShuJu::kMaxSlope; ++i) {
    const CPoXian& s = w.m_PoXian[i];
    const int b = f.m_nNum;
    if (s.m_fDy >= kFlat) {
      f.m_fBerm[b] = 0, f.m_fHeight[b] = s.m_fDy, f.m_fRatio[b] = s.m_fDx / s.m_fDy;
    } else {
      f.m_fBerm[b] = s.m_fDx;
      // A bench takes its height from the segment above it, which is then used up.
      if (i + 1 < w.m_nPoXianNum && w.m_PoXian[i + 1].m_fDy >= kFlat) {
        const CPoXian& u = w.m_PoXian[++i];
        f.m_fHeight[b] = u.m_fDy, f.m_fRatio[b] = u.m_fDx / u.m_fDy;
      }
    }
    ++f.m_nNum;
  }
  const float W = BenchExtent(f);
  k->m_nSurNum = std::clamp(w.m_nLoadNum, 0, CLiMian_BaseShuJu::kMaxSur);
  for (int i = 0; i < k->m_nSurNum; ++i) {
    const CLoad& l = w.m_Load[i];
    CSurPress& s = k->m_Sur[i];
    s.m_nType = l.m_nType + 1, s.m_fQ = l.m_fValue, s.m_fDepth = l.m_fDepth, s.m_fWidth = l.m_fWidth;
    s.m_fDistance = l.m_fDistance + W;
  }
  k->m_nNailNum = std::clamp(w.m_nNailerNum, 0, CTDQ_ShuJu::kMaxNail);
  for (int i = 0; i < k->m_nNailNum; ++i) {
    const CNailer& n = w.m_Nailer[i];
    ::CNailer& d = k->m_Nail[i];
    d.m_fV[0] = n.m_fSpaceH, d.m_fV[1] = n.m_fSpaceV, d.m_fV[2] = n.m_fLength, d.m_fV[3] = n.m_fAngle;
    d.m_nV = n.m_nHoleDia;
  }
  return 1;
}

int FromKOVA(CBaseData& w, const CTDQ_ShuJu& k) {
  // The wall starts afresh; the item it belongs to (its name, kind and result files) stays.
  CBaseData fresh;
  static_cast<CJsBaseData&>(fresh) = static_cast<const CJsBaseData&>(w);
  fresh.m_fGama0 = k.m_fZhongYao;
  fresh.m_fDigDepth = k.m_fDepth;
  fresh.m_fWaterDepthOut = -k.m_fWaterOut;
  auto pipes = [](const ::CHuaGuan* src, int n, CHuaGuan* dst, int& count) {
    count = std::clamp(n, 0, 50);
    for (int i = 0; i < count; ++i) {
      dst[i].m_fSpaceH = src[i].m_fV[0], dst[i].m_fSpaceL = src[i].m_fV[1], dst[i].m_fAngle = src[i].m_fV[2];
      dst[i].m_nHoleDia = src[i].m_nV, dst[i].m_fLength = src[i].m_fLen, dst[i].m_fXiShu = src[i].m_fV6;
    }
  };
  pipes(k.m_LeftPipe, std::min(k.m_nLeftPipes, CLiMian_BaseShuJu::kMaxPipes), fresh.m_HuaGuanIn, fresh.m_nHuaGuanInNum);
  pipes(k.m_RightPipe, std::min(k.m_nRightPipes, CLiMian_BaseShuJu::kMaxPipes), fresh.m_HuaGuanTop, fresh.m_nHuaGuanTopNum);
  CTuCengData& p = fresh.m_TuCengData;
  p.m_nNum = std::clamp(k.m_nSoilNum, 1, std::min(CTuCengData::kMaxLayers, CLiMian_BaseShuJu::kMaxSoil));
  for (int i = 0; i < std::clamp(k.m_nSoilNum, 0, CLiMian_BaseShuJu::kMaxSoil); ++i) {
    const CSoil_Layer& s = k.m_Soil[i];
    CTuCeng& t = p.m_TuCeng[i];
    t.m_nType = s.m_nType, t.m_fHd = s.m_fThick, t.m_fGama = s.m_fGama, t.m_fC = s.m_fC, t.m_fFai = s.m_fFai;
    t.m_bHeSuan = s.m_bCombined ? 1 : 0, t.m_fMu = s.m_fValue6, t.m_fQsNail = s.m_fValue4;
  }
  const CFangPo& f = k.m_FangPo;
  const int nb = std::clamp(f.m_nNum, 0, CLiMian_BaseShuJu::kMaxSlope);
  float Hb = 0;
  for (int i = 0; i < nb; ++i) Hb += f.m_fHeight[i];
  int n = 0;
  CPoXian& first = fresh.m_PoXian[n++];
  first.m_fDy = k.m_fDepth - Hb;
  first.m_fDx = FaceRun(first.m_fDy, k.m_fAngle);
  for (int i = 0; i < nb && n < 9; ++i) {
    if (f.m_fBerm[i] >= kFlat) fresh.m_PoXian[n++] = {f.m_fBerm[i], 0, 0, 0};
    fresh.m_PoXian[n++] = {f.m_fHeight[i] * f.m_fRatio[i], f.m_fHeight[i], 0, 0};
  }
  fresh.m_nPoXianNum = n;
  fresh.m_fWaterDepthIn = std::max(fresh.m_fWaterDepthOut, fresh.GetNailerQiangDepth());
  const float W = BenchExtent(f);
  fresh.m_nLoadNum = std::clamp(k.m_nSurNum, 0, std::min(10, CLiMian_BaseShuJu::kMaxSur));
  for (int i = 0; i < fresh.m_nLoadNum; ++i) {
    const CSurPress& s = k.m_Sur[i];
    CLoad& l = fresh.m_Load[i];
    // A kind the pit-support program does not know is read as the plain surcharge, the
    // kind a new one has, rather than as whichever band shape lies nearest to it.
    l.m_nType = s.m_nType >= 1 && s.m_nType <= 4 ? s.m_nType - 1 : CLoad().m_nType;
    l.m_fValue = s.m_fQ, l.m_fDepth = s.m_fDepth, l.m_fWidth = s.m_fWidth;
    l.m_fDistance = s.m_fDistance - W;
  }
  fresh.m_nNailerNum = std::clamp(k.m_nNailNum, 0, 50);
  for (int i = 0; i < fresh.m_nNailerNum; ++i) {
    const ::CNailer& d = k.m_Nail[i];
    CNailer& nl = fresh.m_Nailer[i];
    nl.m_fSpaceH = d.m_fV[0], nl.m_fSpaceV = d.m_fV[1], nl.m_fLength = d.m_fV[2], nl.m_fAngle = d.m_fV[3];
    nl.m_nHoleDia = d.m_nV;
  }
  fresh.UpdateInvariants();
  static_cast<CBaseData&>(w) = fresh;
  return 1;
}

int Write_kova(const CBaseData& w, const char* path) {
  CTDQ_ShuJu k;
  ToKOVA(w, &k);
  return Write_DYD_File(&k, path, 1);
}

int Read_kova(CBaseData& w, const char* path) {
  CLiMian_BaseShuJu* data = nullptr;
  if (!Read_DYD_File(&data, path) || !data) return 0;
  // The reader hands out the class of the file's current support; only a soil-nail wall converts.
  int ok = 0;
  switch (data->m_nType) {
    case 0: delete static_cast<CPile_ShuJu*>(data); break;
    case 1: delete static_cast<CWall_ShuJu*>(data); break;
    case 2: delete static_cast<CSNT_ShuJu*>(data); break;
    case 3:
      ok = FromKOVA(w, *static_cast<CTDQ_ShuJu*>(data));
      delete static_cast<CTDQ_ShuJu*>(data);
      break;
    default: delete static_cast<CTRFangPo_ShuJu*>(data); break;
  }
  return ok;
}

}  // namespace nalc
