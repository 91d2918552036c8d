// Shear key under the base: height and distance from the toe by iteration on
// the passive resistance in front of it, width by its bending and shear.
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "drawkit3d/rtf.h"
#include "drawkit3d/textfile.h"
#include "murus/dtq_base.h"
#include "murus/jisuan.h"

namespace {
constexpr float kPi = 3.1415927f;
}

// Returns 1 on failure with BT1, BT and HT all zero, 2 when the key fits but stands too near the
// heel, and 3 when it fits with room behind it. The outer loop settles the width, the inner one
// the height and toe distance for that width. Both are needed because the key's own weight alters
// the base pressures that size it.
int CDTQ_JiSuan::DesignTuSun(CDTQ_Base* m, float& BT1, float& BT, float& HT, FILE* fp, float N, float M) {
  BT1 = BT = HT = 0;
  const float B = m_fQiangDi_B;
  const float gk = (m->m_nType == DTQ_XUANBI || m->m_nType == DTQ_FUBI) ? m->Get_QiangTi_Gama(0) : m->m_fQiTi_Gama;
  float T = m_fEx;
  if (m->m_nType == DTQ_HENGZHONG || m->m_nType == DTQ_XIEHEBAN) T += m_fEx_XiaQiang;
  T += -m_fShui_Px + m_fDiZhen_Px;
  float X = 0, Y = 0, Ep = 0;
  if (m->m_nBiaoZhun == BZ_TIELU || m->m_nBiaoZhun == BZ_GONGLU) {
    m->Get_FuJiaLi_XY(m_nCurGK, X, Y, -1.0e7f);
    T += X;
    float ex = 0, ey = 0;
    m->Get_Ep_XY(m_nCurGK, ex, ey, -1.0e7f);
    // The sign is turned so that a force against the sliding direction counts as resistance and
    // lowers what the key must supply.
    Ep = -ex;
  } else {
    m->GetFuJiaLi_HuaYi(m_nCurGK, X, Y, -1.0e7f);
    T += X;
  }
  float fai = 0;
  if (m->m_nJiChuLeiXing == 0) fai = m->m_fDiJi_Fai * kPi / 180;
  else if (m->m_nJiChuLeiXing == 3) fai = m->m_JcHuanTianTu.m_fFai * kPi / 180;
  // k is tan(45°+fai/2), enlarged by 0.1%. It gives the toe distance a passive wedge needs for
  // height ht (bt1 = ht*k), and k*k is the passive pressure coefficient. With fai = 30° k is about
  // 1.734, so a 0.3 m key sits 0.52 m from the toe.
  const float mu = m->m_fJiDiMoCa, k = std::tan(0.7853982f + fai / 2) * 1.001f;
  auto fail = [&](const char* text) {
    BT1 = BT = HT = 0;
    if (fp) fprintf_stored(fp, "%s\n", text);
    return 1;
  };
  float bt = 0.3f, ht = 0.3f, bt1 = 0.3f * k, pp = 0;
  const float ht0 = 0.3f, bt10 = 0.3f * k;
  for (int i = 1;; ++i) {
    if (i > 100) return fail("    求BT迭代次数超限，凸榫设计失败！");
    // Each new width restarts from the smallest key, since the weight dW has changed.
    ht = ht0, bt1 = bt10;
    for (int j = 1;; ++j) {
      if (j > 100) return fail("    求BT1和HT迭代次数超限，凸榫设计失败！");
      const float dW = bt * ht * gk, N1 = N + dW, M1 = M + dW * (bt1 + bt / 2);
      float sT, sH, sF, bHeel, bToe;
      if (!Get_JiDi_sigma123(N1, M1, B, bt1, sT, sH, sF, bHeel, bToe)) return fail("    基底竖向力不大于0，凸榫设计失败！");
      if (std::fabs(sF) < 1.0e-5f) break;
      float r = 1;
      // With no pressure at the toe only part of the length before the key is loaded, so the mean
      // pressure is scaled by that share.
      if (std::fabs(sT) < 1.0e-5f && sF > 0) r = bToe / (std::fabs(bt1) < 1.0e-5f ? 1.0e-5f : bt1);
      pp = 0.5f * (sT + sF) * r * k * k * m->m_fTuSun_Kp;
      // What the key must still resist: the sliding force times the required factor plus a 0.01
      // margin, less base friction behind the key and Ep. Friction in front is left out, as the
      // passive pressure acts there.
      const float R = (m_fKc + 0.01f) * T - 0.5f * (sH + sF) * bHeel * mu - Ep;
      ht = R / (std::fabs(pp) < 1.0e-5f ? 1.0e-5f : pp);
      // Also catches a negative height, which arises when friction and Ep already suffice.
      if (ht < 0.3f || std::fabs(ht - 0.3f) < 0.01f) {
        ht = 0.3f, bt1 = bt10;
        break;
      }
      if (bt1 > B) break;
      // Stopping here keeps a bt1 no shorter than the wedge needs, within 1 mm.
      if (ht * k < bt1 || std::fabs(bt1 - ht * k) < 0.001f) break;
      bt1 = ht * k;
    }
    if (bt1 > B) return fail("    基底宽度不够，凸榫设计失败！");
    float ft = m->m_fTuSun_LaYingLi * 0.95f * 1000, fv = m->m_fTuSun_JianYingLi * 0.95f * 1000;
    if (std::fabs(ft) < 1.0e-5f) ft = 1.0e-5f;
    if (std::fabs(fv) < 1.0e-5f) fv = 1.0e-5f;
    // The key is a cantilever under uniform pressure pp: bending stress is 3*pp*ht²/bt², mean
    // shear pp*ht/bt. For ht = 0.5, pp = 100, ft = 190 and fv = 95 kPa the widths are 0.628 and
    // 0.526 m, so bending governs.
    const float btn = std::max(std::sqrt(3 * ht * ht * pp / ft), ht * pp / fv);
    if (btn < 0.3f || std::fabs(btn - 0.3f) < 0.001f) {
      bt = 0.3f;
      break;
    }
    if (bt > btn || std::fabs(bt - btn) < 0.001f) break;
    bt = btn;
  }
  if (bt1 + bt > B) return fail("    基底宽度不够，凸榫设计失败！");
  m_fTuSun_pp = pp;
  BT1 = bt1, BT = bt, HT = ht;
  int state = 3;
  // For B = 3, bt1+bt = 1.4 and fai = 30° the limit is 1.6*0.577 = 0.92 m. A zero fai, as for
  // foundation types other than 0 and 3, always gives state 2.
  if (ht > (B - (bt1 + bt)) * std::tan(fai) || fai == 0) {
    state = 2;
    if (fp) fprintf_stored(fp, "%s\n", "    注意：基底宽度不够，凸榫后沿离墙踵太近，会使墙背主动土压力增大！");
  }
  if (fp) {
    char line[200];
    std::snprintf(line, sizeof line, "    凸榫设计成功：BT1=%5.3f(m) BT=%5.3f(m) HT=%5.3f(m).", bt1, bt, ht);
    fprintf_stored(fp, "%s\n\n", line);
  }
  return state;
}

// Strengths are in MPa and p in kPa, hence the 1000. The negated tests also send NaN to the zero
// return.
float CDTQ_JiSuan::TuSun_B_SheJi(float p, float HT, float ft, float fv) {
  if (!(ft > 1.0e-5f) || !(fv > 1.0e-5f)) return 0;
  return std::max(std::sqrt(3 * HT * HT * p / (1000 * ft)), HT * p / (1000 * fv));
}

// The return value says only that the check ran; the verdict is in m_bTuSunQiangDu_OK, which a
// zero width leaves unchanged. Stress equal to strength passes.
int CDTQ_JiSuan::YanSuan_TuSun_QiangDu(FILE* fp, float p, float HT, float BT, float ft, float fv) {
  if (!(BT > 1.0e-5f)) return 0;
  const float s = 3 * HT * HT * p / (BT * BT), t = HT * p / BT;
  const bool okS = s <= 1000 * ft, okT = t <= 1000 * fv;
  if (fp) {
    fprintf_stored(fp, "\n    凸榫抗弯强度验算:\n");
    ColourLine(fp, okS, okS ? "    凸榫抗弯强度验算满足:  弯曲拉应力 = %.3f <= %.3f(kPa)\n"
                            : "    凸榫抗弯强度验算不满足:  弯曲拉应力 = %.3f > %.3f(kPa)\n", s, 1000 * ft);
    fprintf_stored(fp, "    凸榫抗剪强度验算:\n");
    ColourLine(fp, okT, okT ? "    凸榫抗剪强度验算满足:  剪应力 = %.3f <= %.3f(kPa)\n"
                            : "    凸榫抗剪强度验算不满足:  剪应力 = %.3f > %.3f(kPa)\n", t, 1000 * fv);
    fprintf_stored(fp, "\n");
    if (m_bShaJiang_M5)
      fprintf_stored(fp, "    \t注：当砌体所用水泥砂浆强度等级<M5.0时,强度设计值已进行折减：\n"
                  "抗压强度设计值*0.9,弯拉强度设计值*0.8,直剪强度设计值*0.8。\n"
                  "-------依据：《砌体结构设计规范》GB50003-2011，第3.2.3条(强条)\n");
  }
  if (m_pRTF) {
    m_pRTF->InsertText("\n\t凸榫抗弯强度验算:\n");
    // The literal is split after \x01 because a hex escape would otherwise swallow the digits of
    // the colour code.
    m_pRTF->InsertText(okS ? "\t\x01" "02凸榫抗弯强度验算满足：弯曲拉应力 = %.3f <= %.3f(kPa)\n"
                           : "\t\x01" "06凸榫抗弯强度验算不满足：弯曲拉应力 = %.3f > %.3f(kPa)\n", s, 1000 * ft);
    m_pRTF->InsertText("\n\t凸榫抗剪强度验算:\n");
    m_pRTF->InsertText(okT ? "\t\x01" "02凸榫抗剪强度验算满足：剪应力 = %.3f <= %.3f(kPa)\n"
                           : "\t\x01" "06凸榫抗剪强度验算不满足：剪应力 = %.3f > %.3f(kPa)\n", t, 1000 * fv);
    m_pRTF->InsertText("\n");
    if (m_bShaJiang_M5)
      m_pRTF->InsertText("\n    \t注：当砌体所用水泥砂浆强度等级<M5.0时,强度设计值已进行折减：\n"
                         "抗压强度设计值*0.9,弯拉强度设计值*0.8,直剪强度设计值*0.8。\n"
                         "-------依据：《砌体结构设计规范》GB50003-2011，第3.2.3条(强条)\n\n");
  }
  m_bTuSunQiangDu_OK = okS && okT ? 1 : 0;
  return 1;
}

// A failed case (state 1) outranks any size; otherwise the highest key wins, and the widest among
// equal heights. States 2 and 3 are not ranked against each other. With no cases the stored result
// stays as it was.
int CDTQ_JiSuan::Out_Worst_Result_TuSun() {
  const int n = std::min(m_nHuaYiNum, static_cast<int>(kMaxGK));
  if (n <= 0) return m_TuSun_Worst.m_nState;
  if (n == 1) {
    m_TuSun_Worst = m_TuSun[0];
    return m_TuSun_Worst.m_nState;
  }
  for (int i = 0; i < n; ++i)
    if (m_TuSun[i].m_nState == 1) {
      m_TuSun_Worst = m_TuSun[i];
      return 1;
    }
  int best = 0;
  for (int i = 1; i < n; ++i)
    if (m_TuSun[i].m_fHT > m_TuSun[best].m_fHT) best = i;
  int choice = -1;
  for (int i = 0; i < n; ++i) {
    // Heights 0.50, 0.50, 0.40 with widths 0.30, 0.35, 0.60 select the second case: the widest key
    // is skipped for its lower height.
    if (std::fabs(m_TuSun[i].m_fHT - m_TuSun[best].m_fHT) >= 1.0e-5f) continue;
    if (choice < 0 || m_TuSun[i].m_fBT > m_TuSun[choice].m_fBT) choice = i;
  }
  m_TuSun_Worst = m_TuSun[choice < 0 ? best : choice];
  return m_TuSun_Worst.m_nState;
}

// One failed combination fails the whole; with no combinations the result is 1.
int CDTQ_JiSuan::HuaYi_Result() const {
  for (int i = 0; i < std::min(m_nHuaYiNum, static_cast<int>(kMaxGK)); ++i)
    if (!m_bHuaYi_OK[i]) return 0;
  return 1;
}

int CDTQ_JiSuan::IsOut_WDFangCheng(const CDTQ_Base* m) {
  return m && m->m_nBiaoZhun == BZ_GONGLU && !m->m_bTuSun ? 1 : 0;
}
