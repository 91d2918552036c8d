// The automatic design shared by the balance-weight and relief-shelf walls:
// the least shelf (or upper back slope, by the design target) and first toe
// step that pass every combination, in three levels of steps 1, 0.1 and
// 0.01 m (0.1, 0.01, 0.001 for a slope).
#pragma once

#include <algorithm>
#include <string>

#include "drawkit3d/messages.h"
#include "mfc/cstring.h"

namespace murus {

// "台宽=…" or "上墙坡度=…", with the first toe step when the wall stands on its toe steps.
template <class M>
CString ShelfPrefix(const M* m, float shelf, const char* shelfName) {
  const float v = m->m_nSheJiTiaoZheng == 1 ? m->m_fBeiPo_Shang : shelf;
  const char* name = m->m_nSheJiTiaoZheng == 1 ? "上墙坡度" : shelfName;
  if (m->m_nJiChuLeiXing == 0 && m->m_bTaiJie) return CStringFormat("%s=%.3f(台阶%.3f,%.3f) ", name, v, m->m_fB1, m->m_fH1);
  return CStringFormat("%s=%.3f ", name, v);
}

// Grows the dimension of the first failing check; 0 when nothing could grow.
template <class J, class M, class F>
int ShelfReset(J& j, M* m, float M::*shelf, const F& fl) {
  const float s = j.m_fBuChang * 0.01f, t = j.m_fBuChang * 0.001f, H = m->m_fH;
  const bool slope = m->m_nSheJiTiaoZheng == 1;
  float& v = slope ? m->m_fBeiPo_Shang : m->*shelf;
  tell_error(0, (j.Prefix(m) + "验算不满足 !").GetString());
  const float v0 = v, b0 = m->m_fB1;
  auto grow = [&] { v += slope ? t : s; };
  // Overturning and the base widen the toe step while it may still grow.
  auto toe = [&] {
    if (m->m_bTaiJie && m->m_fB1 < H / 10 - 0.001f) {
      m->m_fB1 = m->m_fB1 < 0.2f ? 0.2f : std::min(m->m_fB1 + s, H / 10);
      m->m_fH1 = 1.5f * m->m_fB1;
    } else {
      grow();
    }
  };
  if (!fl.huaYi) grow();
  else if (!fl.qingFu || !fl.diJi) toe();
  else if (!fl.jieMian) grow();
  // A reset that changes nothing would repeat the same failing check.
  return v != v0 || m->m_fB1 != b0;
}

// With the model's switch off only the check of every combination.
template <class J, class M>
int ShelfDesign(J& j, M* m, float M::*shelf) {
  if (!(m->m_fH > 0.001f) || !(m->m_fH > m->m_fH_Shang)) {
    tell_error(201, "挡墙尺寸输入错误 !");
    j.m_strError = "挡墙尺寸输入错误 !";
    return 0;
  }
  j.m_nGK = j.Get_GongKuang(m, j.m_nCode, j.m_strGK);
  if (!j.Check_GongKuangShu(j.m_nGK)) return 0;
  typename J::SheJiFlags fl;
  if (m->m_nJiSuanMuBiao != 1) return j.YanSuan_All(m, nullptr, fl);
  const bool slope = m->m_nSheJiTiaoZheng == 1;
  float& v = slope ? m->m_fBeiPo_Shang : m->*shelf;
  // The least section to start from: no shelf or a vertical upper back, no toe steps.
  v = 0, m->m_fB1 = m->m_fH1 = m->m_fB2 = m->m_fH2 = 0;
  float L = slope ? 2.0f : 10.0f;
  j.m_fBuChang = 100, j.m_bSheJiZhong = 1;
  tell_error(0, std::string(41, '=').c_str());
  for (int r = 0; r < 3; ++r) {
    tell_error(0, std::string(25, '-').c_str());
    int ok = 0;
    for (int k = 0; k < 100 && v <= L + 0.01f; ++k) {
      // Every combination at once; a section the engines cannot form fails the attempt.
      j.m_strError.Empty();
      if (!j.YanSuan_All(m, nullptr, fl)) fl = typename J::SheJiFlags{0, 0, 0, 0};
      if ((ok = j.m_bAllOK && j.m_strError.IsEmpty())) break;
      if (!j.Reset_ChiCun(m, fl)) break;
    }
    if (!ok) {
      j.m_bSheJiZhong = 0;
      j.m_strError = "自动设计截面失败，请您手动设计 !";
      tell_error(201, j.m_strError.GetString());
      tell_error(0, j.m_strError.GetString());
      return 0;
    }
    tell_error(0, (j.Prefix(m) + ",验算满足 !").GetString());
    if (r == 2) break;
    L = v;
    v = std::max(0.0f, v - (slope ? j.m_fBuChang * 0.001f : j.m_fBuChang * 0.01f));
    j.m_fBuChang /= 10;
  }
  j.m_bSheJiZhong = 0;
  j.m_strError.Empty();
  return 1;
}

}  // namespace murus
