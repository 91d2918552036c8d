// The reinforced-earth wall's overall stability: the reinforced body is soil of
// its own within the strip lengths, so circles may pass through it; the strips
// they cut resist by pull-out or by their own strength, whichever is less.
#include "murus/ztwd_jiajintu.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "drawkit3d/base_sgt.h"
#include "drawkit3d/textfile.h"
#include "murus/jisuan_jiajintu.h"
#include "murus/sketch.h"
#include "murus/tuyali.h"
#include "murus/walls.h"

CDTQ_ZTWD_JiaJinTu::CDTQ_ZTWD_JiaJinTu(CDTQ_JiaJinTu& m) : m_pJJT(&m) {
  m_pDTQ = &m;
  m_fH = m.m_fH;
  // Water heights above the toe.
  m_fShuiWei_Qian = m.IsJinShui() ? m.m_fH + murus::ShuiWei_Wai(m) : -10000;
  m_fShuiWei_Hou = m.IsJinShui() ? m.m_fH + murus::ShuiWei_Nei(m) : -10000;
  const float H = m_fH;
  m_fTuTiaoKuanDu = m.m_fTuTiaoKuanDu > 0 ? m.m_fTuTiaoKuanDu : 0.5f;
  m_nFuJiaoTuTiao = m.m_nFanXiangTuTiao;
  m_fYuanXinBuChang = m.m_fNeiBu_YuanXinBuChang > 0 ? m.m_fNeiBu_YuanXinBuChang : 1;
  m_fBanJingBuChang = m.m_fNeiBu_BanJingBuChang > 0 ? m.m_fNeiBu_BanJingBuChang : 1;
  m_nFangFa = 0;
  // The face is the front of the reinforced body, its toe at the origin: level ground in front of
  // the toe, the face up to the top, then the slope line.
  std::vector<float> gx{-1000, 0, 0}, gy{0, 0, H};
  for (int i = 0; i < std::clamp(m.m_nPoXianNum, 0, CDTQ_Base::kMaxPoXian) && gx.size() < 199; ++i)
    gx.push_back(gx.back() + m.m_PoXian[i].m_fDx), gy.push_back(gy.back() + m.m_PoXian[i].m_fDy);
  gx.push_back(gx.back() + 1000), gy.push_back(gy.back());
  Set_PoXian(gx, gy);
  m_bJinShui = m.IsJinShui() ? 1 : 0;
  m_HouTu = {m.m_fTianTu_Gama, m.m_fC_QiangHou, m.m_fTianTu_Fai, m.m_fTianTu_GamaF};
  m_JiaJin = {m.m_fGama_JiaJin, m.m_fC_QiangTi, m.m_fFai_JiaJin, m.m_fGama_JiaJin_Fu};
  m_JiChu = {m.m_fDiJi_Gama, m.m_fC_DiJi, m.m_fDiJi_Fai, m.m_fGama_DiJi_Fu};
  m_nJinDaiNum = 0;
  if (m.m_nNeiBu_BaoLiu != 2) {
    const int n = std::min(m.GetJinDaiNum(), 500);
    for (int i = 0; i < n; ++i) {
      float depth = 0, length = 0, width = 0;
      m.GetJinDaiCanShu(i, depth, length, width);
      Add_JinDai(0, H - depth, length, H - depth);
    }
  }
  // The lowest strip-length interval reaches the toe, however tall it was entered: the wall itself
  // is completed so, and the reinforced body never stands above the top.
  m.SetJinDaiH();
  const int nd = std::clamp(m.m_nFenDuanNum, 1, CDTQ_JiaJinTu::kMaxFenDuan);
  float run = 0;
  for (int j = 0; j < nd; ++j) {
    run += std::max(m.m_fFenDuanGao[j], 0.001f);
    m_DuanDi.push_back(run), m_DuanChang.push_back(m.m_fFenDuanChang[j]);
  }
  m_fB.assign(m_nJinDaiNum, 0), m_fSigma.assign(m_nJinDaiNum, 0), m_bCanShu.assign(m_nJinDaiNum, 0);
}

float CDTQ_ZTWD_JiaJinTu::SouSuo_BanJing(float xc, float yc, float rmin, float rmax, float& R, int& flag) {
  // Circles of the reinforced body: a factor of 1000 is already no circle.
  constexpr float valid = 1000;
  float best = kNoCircle;
  flag = -1;
  m_nQuXianNum = 0;
  if (Get_DiMian_Y(xc) > yc) return kNoCircle;
  const float step = m_fBanJingBuChang;
  int tries = 0;
  bool found = false;
  // The circle through the toe of the face (the origin) is always tried: the radii never step over it.
  const float D = std::hypot(xc, yc);
  auto after = [&](float r) { return r > D && r - step < D ? D : r - step; };
  for (float r = rmax; tries < 1000 && r > 1 && r >= rmin; r = after(r), ++tries) {
    const float K = Cal_AnQuanXiShu(xc, yc, r);
    if (!(K < valid)) continue;
    if (tries == 0) {
      best = K, R = r, flag = 1;
    } else if (K < best) {
      best = K, R = r, flag = -1;
    }
    found = true;
    m_fQuXianR[999 - m_nQuXianNum] = r, m_fQuXianK[999 - m_nQuXianNum] = K;
    ++m_nQuXianNum;
  }
  if (tries <= 1) flag = -1;
  if (flag == -1 && found) {
    for (const float g : {step, step / 10}) {
      const float centre = R;
      for (int k = 1; k <= 11; ++k) {
        const float r = centre - g / 2 + k * g / 10;
        if (r <= 0) continue;
        const float K = Cal_AnQuanXiShu(xc, yc, r);
        if (K < valid && K < best) best = K, R = r;
      }
    }
  }
  return best;
}

int CDTQ_ZTWD_JiaJinTu::Form_TuZhu(float x, float) {
  auto record = [](const Soil& s, float hou) {
    CSlipcalTuCeng r;
    r.m_fHou = hou, r.m_fGama = s.gama, r.m_fGama_Bao = s.gamaF + 10, r.m_fC = s.c, r.m_fFai = s.fai, r.m_nLeiXing = 0;
    return r;
  };
  m_nDiJiTuNum = 0, m_DiJiTu[m_nDiJiTuNum++] = record(m_JiChu, 1000);
  // The upper column from the toe up: an interval's reinforced fill where x lies within its strips,
  // else the backfill, and the backfill above the top.
  m_nTuZhuNum = 0;
  if (x > 0)
    for (size_t j = m_DuanDi.size(); j-- > 0 && m_nTuZhuNum < 20;) {
      const float hou = std::max(m_DuanDi[j] - (j ? m_DuanDi[j - 1] : 0.0f), 0.001f);
      m_TuZhu[m_nTuZhuNum++] = record(x <= m_DuanChang[j] ? m_JiaJin : m_HouTu, hou);
    }
  if (m_nTuZhuNum < 20) m_TuZhu[m_nTuZhuNum++] = record(m_HouTu, 1000);
  if (!m_bJinShui) return 1;
  const float hw = ShuiWei(x);
  if (hw > 0) {
    m_DiJiTu[0].m_fGama = m_DiJiTu[0].m_fGama_Bao;
    // The upper column is split at the water and saturated below it, counted up from the toe.
    float top = 0;
    for (int i = 0; i < m_nTuZhuNum; ++i) {
      const float hou = i + 1 == m_nTuZhuNum ? 10000 : m_TuZhu[i].m_fHou, end = top + hou;
      // A record that reaches above the water by less than 0.0001 lies under it whole; one that
      // starts less than 0.0001 below it stays dry.
      if (end <= hw + 0.0001f) {
        m_TuZhu[i].m_fGama = m_TuZhu[i].m_fGama_Bao;
      } else if (top < hw - 0.0001f && m_nTuZhuNum <= 20) {
        for (int k = m_nTuZhuNum; k > i; --k) m_TuZhu[k] = m_TuZhu[k - 1];
        ++m_nTuZhuNum;
        m_TuZhu[i].m_fHou = hw - top, m_TuZhu[i].m_fGama = m_TuZhu[i].m_fGama_Bao;
        m_TuZhu[i + 1].m_fHou = hou - (hw - top);
        break;
      } else {
        break;
      }
      top = end;
    }
  } else {
    m_DiJiTu[1] = m_DiJiTu[0];
    m_DiJiTu[0].m_fHou = -hw;
    m_DiJiTu[1].m_fHou = 1000, m_DiJiTu[1].m_fGama = m_DiJiTu[1].m_fGama_Bao;
    m_nDiJiTuNum = 2;
  }
  return 1;
}

float CDTQ_ZTWD_JiaJinTu::ShuiWei(float x) const {
  if (!m_bJinShui) return -100000;
  return x > 0 ? m_fShuiWei_Hou : m_fShuiWei_Qian;
}

float CDTQ_ZTWD_JiaJinTu::Get_TuTiao_Wf(float xc, float yc, float R, float t1, float t2) {
  if (!m_bJinShui || !m_bShuiWei) return 0;
  const float x1 = xc + R * std::cos(t1), y1 = yc + R * std::sin(t1);
  const float x2 = xc + R * std::cos(t2), y2 = yc + R * std::sin(t2);
  const float xm = (x1 + x2) / 2, ym = (y1 + y2) / 2;
  float level = ShuiWei(xm);
  if (xm < 0) level = std::min(level, 0.0f);  // the open water in front presses on its ground only
  return level > ym ? 10 * (level - ym) * (x2 - x1) : 0;
}

float CDTQ_ZTWD_JiaJinTu::Get_C(float x, float y) {
  Form_TuZhu(x, y);
  if (y > 0) return m_TuZhu[Get_TuCengID(m_TuZhu, m_nTuZhuNum, y)].m_fC;
  return m_DiJiTu[Get_TuCengID(m_DiJiTu, m_nDiJiTuNum, -y)].m_fC;
}

float CDTQ_ZTWD_JiaJinTu::Get_Fai(float x, float y) {
  Form_TuZhu(x, y);
  if (y > 0) return m_TuZhu[Get_TuCengID(m_TuZhu, m_nTuZhuNum, y)].m_fFai;
  return m_DiJiTu[Get_TuCengID(m_DiJiTu, m_nDiJiTuNum, -y)].m_fFai;
}

float CDTQ_ZTWD_JiaJinTu::Get_GuDu_Ti(float x, float y) {
  const float g = Get_DiMian_Y(x);
  if (y > g) return 0;
  Form_TuZhu(x, y);
  const float up = Get_TuZhu_JiFen(m_TuZhu, m_nTuZhuNum, g, 2);
  if (y >= 0) return up - Get_TuZhu_JiFen(m_TuZhu, m_nTuZhuNum, y, 2);
  return up + Get_TuZhu_JiFen(m_DiJiTu, m_nDiJiTuNum, -y, 2);
}

float CDTQ_ZTWD_JiaJinTu::Get_JinDai_KangLi(int i, float xc, float yc, float R, float xs, float ys, float xe,
                                            float ye) {
  if (m_pJJT->m_nNeiBu_BaoLiu == 0) return Get_JinDai_Ti(i, xs, ys, xe, ye);
  return std::max(0.0f, CDTQ_ZTWD_Base::Get_JinDai_KangLi(i, xc, yc, R, xs, ys, xe, ye));
}

float CDTQ_ZTWD_JiaJinTu::Get_TuTiao_W(float xc, float yc, float R, float t1, float t2) {
  // The column stands over the middle of the base's chord; the whole weight drives, the pore water
  // only eases the friction.
  const float x1 = xc + R * std::cos(t1), y1 = yc + R * std::sin(t1);
  const float x2 = xc + R * std::cos(t2), y2 = yc + R * std::sin(t2);
  const float xm = (x1 + x2) / 2, ym = (y1 + y2) / 2, b = x2 - x1;
  const float g = Get_DiMian_Y(xm);
  if (g < ym) return 0;
  Form_TuZhu(xm, ym);
  const float up = Get_TuZhu_JiFen(m_TuZhu, m_nTuZhuNum, g, 0);
  const float w = ym >= 0 ? up - Get_TuZhu_JiFen(m_TuZhu, m_nTuZhuNum, ym, 0)
                          : up + Get_TuZhu_JiFen(m_DiJiTu, m_nDiJiTuNum, -ym, 0);
  // The loads stand on the slope line, which starts at the face.
  const float W = w * b + SliceLoads(0, x1, x2);
  AddToSums(W, b, xm, ym, m_pJJT->m_fTianTu_Gama);
  return W;
}

int CDTQ_ZTWD_JiaJinTu::Get_DiZhen_XiaHuaLi(float, float yc, float R, float& P, float& T) {
  P = T = 0;
  if (!m_bDiZhen) return 1;
  const float F = DiZhenXiShu(*m_pJJT);
  if (F >= 0) DiZhenOfMass(F, yc, R, P, T);
  return 1;
}

float CDTQ_ZTWD_JiaJinTu::Get_JinDai_Ti(int i, float xs, float ys, float xe, float ye) {
  if (i < 0 || i >= m_nJinDaiNum) return 0;
  CDTQ_JiaJinTu& m = *m_pJJT;
  if (!m_bCanShu[i]) {
    // The parameters depend on the layer only, not on the circle.
    // A check copy: the routine would otherwise design a width of its own for the circle and store
    // it in the calculation's model.
    CDTQ_JiaJinTu copy(m);
    copy.m_nJiSuanMuBiao = 0;
    std::unique_ptr<CDTQ_JiSuan_JiaJinTu> own;
    CDTQ_JiSuan_JiaJinTu* js = m_pJiSuan;
    if (!js) own = std::make_unique<CDTQ_JiSuan_JiaJinTu>(), js = own.get();
    float v[10] = {};
    js->Get_JinDaiCanShu1(&copy, i, v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7], v[8], v[9]);
    m_fB[i] = v[0], m_fSigma[i] = v[3], m_bCanShu[i] = 1;
  }
  const float b = m_fB[i], L = std::hypot(xe - xs, ye - ys);
  const float Tp = 2 * b * L * m_fSigma[i] * m.m_fJinDaiMoCa;
  const float Tm = b * (m.m_fJinDaiHou / 1000) * (m.m_fJinDaiLaYingLi * 1000 * m.m_fJinDaiQiangDuXiShu);
  return std::min(Tp, Tm) / std::max(m.m_fJianJu_ShuiPing, 0.00001f);
}

int JiaJinTu_ZTWD_JiSuan(CDTQ_JiaJinTu* m, CBase_SGT* sgt, FILE* fp, float& xc, float& yc, float& R, float& K,
                         int bDiZhen, int bShuiWei, int gk, CDTQ_JiSuan_JiaJinTu* js) {
  xc = yc = R = K = 0;
  if (!m) return 0;
  auto build = [&](CDTQ_ZTWD_JiaJinTu& e) {
    e.m_bDiZhen = bDiZhen;
    if (!bShuiWei) e.m_bShuiWei = 0;
    e.m_nCurGK = gk, e.m_pJiSuan = js;
  };
  CDTQ_ZTWD_JiaJinTu z(*m);
  build(z);
  z.m_pSGT = sgt;
  // The settings, the results and the engine all measure heights from the toe.
  float y = 0;
  switch (m->m_nNeiBuMuBiao) {
    case 0:
      K = z.SouSuo_ZiDong(xc, y, R);
      break;
    case 1: {
      int edge = -1;
      K = z.SouSuo_FanWei(m->m_fNeiBu_Xmin, m->m_fNeiBu_Ymin, m->m_fNeiBu_Xmax, m->m_fNeiBu_Ymax, xc, y, R,
                          edge);
      break;
    }
    case 2:
      xc = m->m_fNeiBu_X0, y = m->m_fNeiBu_Y0, R = m->m_fNeiBu_R;
      K = z.Cal_AnQuanXiShu(xc, y, R);
      break;
    case 3: {
      int flag = -1;
      xc = m->m_fNeiBu_X0, y = m->m_fNeiBu_Y0;
      K = z.SouSuo_BanJing(xc, y, m->m_fNeiBu_Rmin, m->m_fNeiBu_Rmax, R, flag);
      break;
    }
    default:
      return 1;
  }
  yc = y;
  if (sgt) {
    // Drawn from the toe, as the circle is reported; the wall's sketch has its origin at the top.
    const float up = 1000 * m->m_fH;
    z.Set_XiShuYanSe();
    CBase_SGT sketch;
    sketch.New_MemDxf();
    Draw_HoldfastQiang(m, &sketch);
    sgt->InsertDxf(&sketch, 0, up, 0, 1, 1);
    sketch.Close();
    z.Draw_HuaDongMian(0, 0, xc, y, R);
    z.Cal_JinDaiLi(xc, y, R, 1, 0, 0);
    if (m->m_nNeiBuMuBiao == 3) z.Draw_QuXian(*sgt, -8000.0f);
  }
  if (fp) {
    if (m->m_nNeiBuMuBiao != 2) fprintf_stored(fp, "   最不利滑动面:\n");
    fprintf_stored(fp, "      圆心: (%.3f,%.3f)\n", xc, yc);
    fprintf_stored(fp, "      半径     = %.3f(m)\n", R);
    fprintf_stored(fp, "      安全系数 = %.3f\n", K);
    CDTQ_ZTWD_JiaJinTu s(*m);
    build(s);
    s.Cal_AnQuanXiShu(xc, y, R);
    fprintf_stored(fp, "       总的下滑力    \t = %.3f(kN)\n", s.m_fZongXiaHuaLi);
    fprintf_stored(fp, "       总的抗滑力    \t = %.3f(kN)\n", s.m_fZongKangLi);
    fprintf_stored(fp, "       土体部分下滑力\t = %.3f(kN)\n", s.m_fTu_XiaHuaLi);
    fprintf_stored(fp, "       土体部分抗滑力\t = %.3f(kN)\n", s.m_fTu_KangLi);
    fprintf_stored(fp, "       筋带的抗滑力  \t = %.3f(kN)\n", s.m_fJinDai_KangLi);
    if (s.m_fDiZhen_XiaHuaLi > 0.00001f) fprintf_stored(fp, "       地震作用的下滑力\t = %.3f(kN)\n", s.m_fDiZhen_XiaHuaLi);
  }
  return 1;
}
