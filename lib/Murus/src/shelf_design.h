// The automatic design shared by the balance-weight and relief-shelf walls:
// the least shelf (or upper back slope, by the design target) and first toe
// step that pass every combination, in three levels of steps 1, 0.1 and
// 0.01 m (0.1, 0.01, 0.001 for a slope).
#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <iterator>
#include <string>

#include "drawkit3d/messages.h"
#include "mfc/cstring.h"
#include "murus/records.h"

namespace murus {

// "台宽=…" or "上墙坡度=…", with the first toe step when the wall stands on its toe steps.
template <class M>
CString ShelfPrefix(const M* m, float shelf, const char* shelfName) {
  const float v = m->m_nSheJiTiaoZheng == 1 ? m->m_fBeiPo_Shang : shelf;
  const char* name = m->m_nSheJiTiaoZheng == 1 ? "上墙坡度" : shelfName;
  if (m->m_nJiChuLeiXing == 0 && m->m_bTaiJie) return CStringFormat("%s=%.3f(台阶%.3f,%.3f) ", name, v, m->m_fB1, m->m_fH1);
  return CStringFormat("%s=%.3f ", name, v);
}

// A wall lower than 1 mm or no higher than its upper wall has no lower wall to calculate: refused
// before anything else is looked at. 1 when refused.
template <class J, class M>
int WallHeightsRefused(J& j, const M& m) {
  if (!(m.m_fH < 0.001f) && m.m_fH > m.m_fH_Shang) return 0;
  tell_error(201, "挡墙尺寸输入错误 !");
  j.m_strError = "挡墙尺寸输入错误 !";
  return 1;
}

// The wall as the earth-pressure routines are handed it, from the model as it stands: the upper
// wall's height, the shelf, the upper back's angle and the wall friction, then the whole height,
// the lower back's angle and the fill's friction (angles in radians).
template <class J, class M>
void ShelfGeometry(J& j, const M& m, float M::*shelf) {
  constexpr float pi = 3.1415927f;
  j.m_fH1 = m.m_fH_Shang, j.m_fDx0 = m.*shelf, j.m_fAlfa = std::atan(m.m_fBeiPo_Shang);
  j.m_fDelta = m.m_fQiangBei_Delta * pi / 180;
  j.m_fH2 = m.m_fH, j.m_fAlfa2 = std::atan(m.m_fBeiPo_Xia), j.m_fFai2 = m.m_fTianTu_Fai * pi / 180;
}

// What a calculation leaves in the caller's model from its working copy: the combination records,
// and after a design the section it found. Whatever else the run changed in its copy (steps, key
// or base slope the foundation cannot carry) stays the calculation's.
template <class M>
void ShelfKeep(M& to, const M& from, float M::*shelf, bool designed) {
  to.m_nZuHeNum = from.m_nZuHeNum;
  std::copy(std::begin(from.m_ZuHe), std::end(from.m_ZuHe), std::begin(to.m_ZuHe));
  if (!designed) return;
  to.*shelf = from.*shelf, to.m_fBeiPo_Shang = from.m_fBeiPo_Shang;
  to.m_fB1 = from.m_fB1, to.m_fH1 = from.m_fH1, to.m_fB2 = from.m_fB2, to.m_fH2 = from.m_fH2;
  to.m_JcHNTDiBan = from.m_JcHNTDiBan;
  to.m_JcTaiJie = from.m_JcTaiJie;
}

// ---- The design's named steps on the model under calculation j.m_pDTQ, with the calculation's
// check flags (m_bOK_*) and the slab's (m_bDiBan_*). `shelf` is the wall's shelf width or length.

// The design variable: the upper back slope or the shelf, by the design target.
template <class J, class M>
float& ShelfVariable(J& j, float M::*shelf) {
  M* m = j.m_pDTQ;
  return m->m_nSheJiTiaoZheng == 1 ? m->m_fBeiPo_Shang : m->*shelf;
}

// The variable grows by one step of the level: s for a length, t for a slope.
template <class J, class M>
void ShelfGrow(J& j, float M::*shelf) {
  ShelfVariable(j, shelf) += j.m_pDTQ->m_nSheJiTiaoZheng == 1 ? j.m_fBuChang * 0.001f : j.m_fBuChang * 0.01f;
}

// A stepped foundation is sized again under every wider wall; 0 when it cannot be.
template <class J>
int ShelfSteps(J& j) {
  return j.m_pDTQ->m_nJiChuLeiXing == 2 ? j.Cal_TaiJieChiCun() : 1;
}

// Overturning and the base of a wall on its own footing widen the first toe step while it may
// still grow; at its bound the variable grows instead.
template <class J, class M>
void ShelfToe(J& j, float M::*shelf) {
  M* m = j.m_pDTQ;
  const float s = j.m_fBuChang * 0.01f, H = m->m_fH;
  if (m->m_bTaiJie && m->m_fB1 < H / 10 - 0.001f) {
    // A low wall's first step is already bounded by a tenth of its height.
    m->m_fB1 = std::min(m->m_fB1 < 0.2f ? 0.2f : m->m_fB1 + s, H / 10);
    m->m_fH1 = 1.5f * m->m_fB1;
  } else {
    ShelfGrow(j, shelf);
  }
}

// The least section to start from: no shelf or a vertical upper back, no toe steps, the least
// slab, the steps sized under that wall. 0 with the message when those steps cannot be sized.
template <class J, class M>
int ShelfIni(J& j, float M::*shelf) {
  M* m = j.m_pDTQ;
  ShelfVariable(j, shelf) = 0;
  m->m_fB1 = m->m_fH1 = m->m_fB2 = m->m_fH2 = 0;
  if (m->m_nJiChuLeiXing == 1) {
    CDTQJc_HNTDiBan& sl = m->m_JcHNTDiBan;
    sl.m_fXuanTiaoChang = 0.3f, sl.m_fGenBuGao = 0.35f, sl.m_fDuanTouGao = 0.3f;
    sl.m_fSunTouKuan = sl.m_fSunTouGao = 0.1f;
  } else if (m->m_nJiChuLeiXing == 2) {
    j.m_bTaiJieKuanDu = 1, m->m_JcTaiJie.m_nJieShu = 0;
    if (!j.Cal_TaiJieChiCun()) {
      tell_error(201, j.m_strError.GetString());
      return 0;
    }
  }
  return 1;
}

// Sliding and the sections grow the variable alone.
template <class J, class M>
int ShelfReset_Grow(J& j, float M::*shelf) {
  ShelfGrow(j, shelf);
  return ShelfSteps(j);
}

template <class J, class M>
int ShelfReset_QingFu(J& j, float M::*shelf) {
  const int kind = j.m_pDTQ->m_nJiChuLeiXing;
  if (kind == 0 || kind == 3) ShelfToe(j, shelf);
  else ShelfGrow(j, shelf);
  return ShelfSteps(j);
}

// On a slab the foundation soil widens the slab's toe.
template <class J, class M>
int ShelfReset_DiJi(J& j, float M::*shelf) {
  const int kind = j.m_pDTQ->m_nJiChuLeiXing;
  if (kind == 0 || kind == 3) ShelfToe(j, shelf);
  else if (kind == 1) j.m_pDTQ->m_JcHNTDiBan.m_fXuanTiaoChang += j.m_fBuChang * 0.01f;
  else ShelfGrow(j, shelf);
  return ShelfSteps(j);
}

// Only a slab answers its own strength: a wider key, or a deeper slab for shear and principal
// tension alike. Anything else is left as it is.
template <class J>
int ShelfReset_JiChu(J& j) {
  if (j.m_pDTQ->m_nJiChuLeiXing != 1) return 1;
  CDTQJc_HNTDiBan& sl = j.m_pDTQ->m_JcHNTDiBan;
  const float s = j.m_fBuChang * 0.01f;
  if (!j.m_bDiBan_TuSun) sl.m_fSunTouKuan += s, sl.m_fSunTouGao = sl.m_fSunTouKuan;
  if (!j.m_bDiBan_JianYingLi || !j.m_bDiBan_ZhuLa) sl.m_fGenBuGao += s, sl.m_fDuanTouGao += s;
  return 1;
}

// The failed attempt told, then the reset of every failing check in order. A reset that changes
// nothing (piles failing their foundation check) leaves the attempts to run out, each telling the
// same failure; 0 only when the steps under the wall cannot be sized.
template <class J, class M>
int ShelfReset_All(J& j, float M::*shelf, const char* shelfName) {
  CString text = ShelfPrefix(j.m_pDTQ, j.m_pDTQ->*shelf, shelfName);
  if (!j.m_bOK_HuaYi) text += "滑移,";
  if (!j.m_bOK_QingFu) text += "倾覆,";
  if (!j.m_bOK_DiJi) text += "地基,";
  if (!j.m_bOK_JiChu) text += "基础,";
  if (!j.m_bOK_JieMian) text += "截面,";
  tell_error(0, (text + "验算不满足 !").GetString());
  // Combinations failing at different checks grow several dimensions.
  if (!j.m_bOK_HuaYi && !j.Reset_ChiCun_HuaYi()) return 0;
  if (!j.m_bOK_QingFu && !j.Reset_ChiCun_QingFu()) return 0;
  if (!j.m_bOK_DiJi && !j.Reset_ChiCun_DiJi()) return 0;
  if (!j.m_bOK_JiChu && !j.Reset_ChiCun_JiChu()) return 0;
  if (!j.m_bOK_JieMian && !j.Reset_ChiCun_JieMian()) return 0;
  return 1;
}

// A passing attempt told with its dimensions.
template <class J, class M>
int ShelfManZu(J& j, float M::*shelf, const char* shelfName) {
  tell_error(0, (ShelfPrefix(j.m_pDTQ, j.m_pDTQ->*shelf, shelfName) + ",验算满足 !").GetString());
  return 1;
}

// The check flags of an attempt over its combinations: each holds only where it held for every
// combination checked, and goes back into the calculation for the resets.
template <class J>
struct ShelfTally {
  int f[8] = {1, 1, 1, 1, 1, 1, 1, 1};
  static std::array<int*, 8> Flags(J& j) {
    return {&j.m_bOK_HuaYi,   &j.m_bOK_QingFu,         &j.m_bOK_DiJi,      &j.m_bOK_JiChu,
            &j.m_bOK_JieMian, &j.m_bDiBan_JianYingLi, &j.m_bDiBan_ZhuLa, &j.m_bDiBan_TuSun};
  }
  void Add(J& j) {
    const auto g = Flags(j);
    for (int i = 0; i < 8; ++i) f[i] = f[i] && *g[i];
  }
  // A section the engines cannot form fails every check that grows the wall.
  void CannotForm() { f[0] = f[1] = f[2] = f[4] = 0; }
  void Store(J& j) const {
    const auto g = Flags(j);
    for (int i = 0; i < 8; ++i) *g[i] = f[i];
  }
};

// The three levels of steps 1, 0.1 and 0.01 m (0.1, 0.01, 0.001 for a slope) from the start
// section; attempt() checks the section. 0 with the failure message when a level finds none.
template <class J, class M, class A>
int ShelfLevels(J& j, float M::*shelf, A attempt) {
  const bool slope = j.m_pDTQ->m_nSheJiTiaoZheng == 1;
  float L = slope ? 2.0f : 10.0f;
  j.m_fBuChang = 100, j.m_bSheJiZhong = 1;
  tell_error(0, std::string(41, '=').c_str());
  for (int r = 0; r < 3; ++r) {
    tell_error(0, std::string(25, '-').c_str());
    int ok = 0;
    for (int k = 0; k < 100 && ShelfVariable(j, shelf) <= L + 0.01f; ++k) {
      if ((ok = attempt())) break;
      if (!j.Reset_ChiCun()) break;
    }
    if (!ok) {
      j.m_bSheJiZhong = 0;
      j.m_strError = "自动设计截面失败，请您手动设计 !";
      tell_error(201, j.m_strError.GetString());
      tell_error(0, j.m_strError.GetString());
      return 0;
    }
    j.Tell_ManZu();
    if (r == 2) break;
    float& v = ShelfVariable(j, shelf);
    L = v;
    v = std::max(0.0f, v - (slope ? j.m_fBuChang * 0.001f : j.m_fBuChang * 0.01f));
    j.m_fBuChang /= 10;
  }
  j.m_bSheJiZhong = 0;
  j.m_strError.Empty();
  return 1;
}

}  // namespace murus
