// Reinforced-earth wall, combination by combination: the strips by the stress
// analysis, then the reinforced body as a gravity wall. Each step works on its
// own copy of the model; the designed strip widths and the prepared combinations
// go to the model under calculation only.
#include "murus/jisuan_jiajintu.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "drawkit3d/base_sgt.h"
#include "drawkit3d/geometry.h"
#include "drawkit3d/globals.h"
#include "drawkit3d/messages.h"
#include "drawkit3d/numerics.h"
#include "drawkit3d/rtf.h"
#include "drawkit3d/textfile.h"
#include "drawkit3d/varscript.h"
#include "murus/dtq_base.h"
#include "murus/jisuan_qiangti.h"
#include "murus/records.h"
#include "murus/slope_sections.h"
#include "murus/wall_output.h"
#include "murus/walls.h"
#include "murus/ztwd_jiajintu.h"

namespace {
constexpr float kPi = 3.1415927f;
const char* const kFangFa[3] = {"库仑主动", "朗肯主动", "静止"};

float NotTiny(float v) { return std::fabs(v) < 1e-5f ? 1e-5f : v; }

// The body's report document takes of its checks only the sliding line that fails or cannot be
// judged: the shared bearing writer and the closing part run with it set aside.
struct Detached {
  explicit Detached(CRTF*& r) : ref(r), kept(r) { r = nullptr; }
  ~Detached() { ref = kept; }
  Detached(const Detached&) = delete;
  Detached& operator=(const Detached&) = delete;
  CRTF*& ref;
  CRTF* kept;
};

// Height of the ground above the wall top on the vertical through x (0 without ground there).
float GroundAbove(CDTQ_JiaJinTu* m, float x) {
  float gx, gy;
  return GetJiaoDian_LineSection_PoMianXian(m, x, 0, 0, gx, gy) ? std::max(gy, 0.0f) : 0;
}

// Vertical stress of the reinforced fill at depth z below the top when the back water lies dw below
// the top: buoyant under the water. Water above the top leaves all of it buoyant, never lighter.
float SelfStress(const CDTQ_JiaJinTu* m, float z, float dw) {
  if (!m->IsJinShui() || z <= dw) return z * m->m_fGama_JiaJin;
  dw = std::max(dw, 0.0f);
  return (z - dw) * m->m_fGama_JiaJin_Fu + dw * m->m_fGama_JiaJin;
}

// Vertical stress under a column of fill h high standing on the top, buoyant where the back water covers it.
float ColumnStress(const CDTQ_JiaJinTu* m, float h) {
  const float wet = m->IsJinShui() ? std::clamp(murus::ShuiWei_Nei(*m), 0.0f, std::max(h, 0.0f)) : 0.0f;
  return h * m->m_fTianTu_Gama - wet * (m->m_fTianTu_Gama - m->m_fTianTu_GamaF);
}

// Lateral coefficient at depth z: at rest at the top, active from 6 m down.
float Ki(float z, float fai) {
  const float K0 = 1 - std::sin(fai), Ka = std::pow(std::tan(kPi / 4 - fai / 2), 2.0f);
  return z <= 6 ? (1 - z / 6) * K0 + z / 6 * Ka : Ka;
}

// Ground segments from the polyline start, the last one lengthened to 1000 m.
struct Seg {
  float sx, sy, ang;
  const CPoMianXianDuan* p;
};
std::vector<Seg> Segments(CDTQ_JiaJinTu* m) {
  std::vector<Seg> out;
  float sx, sy;
  m->GetPoXianStart(sx, sy);
  const int n = std::clamp(m->m_nPoXianNum, 0, CDTQ_Base::kMaxPoXian);
  for (int i = 0; i < n; ++i) {
    const CPoMianXianDuan& p = m->m_PoXian[i];
    out.push_back({sx, sy, std::atan2(p.m_fDy, p.m_fDx), &p});
    sx += p.m_fDx, sy += p.m_fDy;
  }
  return out;
}
float SegLength(const Seg& s, bool last) {
  return last ? 1000.0f : std::max(std::hypot(s.p->m_fDx, s.p->m_fDy), 0.001f);
}

// Ci·Cz·Kh of the model's earthquake; 0 without one.
float DiZhenXiShu(const CDTQ_JiaJinTu* m) {
  if (!m->IsDiZhen() || m->m_nLieDu <= 0) return 0;
  const CDiZhenPara& d = m->m_DiZhen;
  const float Ci = m->m_nBiaoZhun == BZ_GONGLU ? d.ZhongYao_GL(m->m_nGongLuDengJi) : d.m_fZhongYao;
  const float Cz = m->m_nBiaoZhun == BZ_TIELU ? d.Cz_TL(m->m_nDiJiTuLeiXing) : d.m_fCz;
  return Ci * Cz * d.GetKh();
}

// Strip widths by whole units: never less than the tension needs.
float DesignWidth(float T, float t, float allow, float unit) {
  const float breq = T / NotTiny(t * allow);
  int n = std::max(1, static_cast<int>(breq / unit));
  if (n * unit < breq) ++n;
  return n * unit;
}
// Depth of the body's base below its top (m): the last corner of its outline.
float BaseDepth(CDTQ_JiaJinTu& m) {
  float x[2 * CDTQ_JiaJinTu::kMaxFenDuan + 4], y[2 * CDTQ_JiaJinTu::kMaxFenDuan + 4];
  return -y[m.GetQiangJiaoDian(x, y) - 1];
}
}  // namespace

int CDTQ_JiSuan_JiaJinTu::Set_RongXuXiShu_JJT(CDTQ_Base* m, int bDiZhen, int flag2, int flag3) {
  const float* o = G_DTQ_Option.m_fValue;
  auto set = [&](float kb, float la, float kw) { m_fKb = kb, m_fLaTiGao = la, m_fWD_K_Req = kw; };
  switch (m->m_nBiaoZhun) {
    case BZ_TONGYONG:
    case BZ_SHUILI:
      if (bDiZhen) set(o[14], o[13], o[15]);
      else set(o[11], o[10], o[12]);
      break;
    case BZ_TIELU:
      if (bDiZhen) set(1.2f, 2.0f, 1.1f);
      else if (flag2) set(2.0f, 1.0f, 1.25f);
      else set(1.7f, 1.25f, 1.25f);
      break;
    case BZ_GONGLU:
      if (bDiZhen) set(2.0f, 2.0f, 1.1f);
      else if (flag3) set(2.0f, 1.0f, 1.25f);
      else set(2.0f, 1.5f, 1.25f);
      break;
    default:
      break;
  }
  return 1;
}

float CDTQ_JiSuan_JiaJinTu::Sigma_TiaoXing(float q, float x1, float x2, float D) {
  if (D <= 1e-6f) return 0;
  const float v = std::atan(x2 / D) - std::atan(x1 / D) + D * x1 / (x1 * x1 + D * D) - D * x2 / (D * D + x2 * x2);
  return q / kPi * std::max(0.0f, v);
}

int CDTQ_JiSuan_JiaJinTu::Get_JinDaiCanShu1(CDTQ_JiaJinTu* m, int i, float& b, float& L, float& Le, float& sv,
                                            float& sh, float& T, float& Tc, float& Tp, float& R1, float& R2) {
  if (m->m_nBiaoZhun == BZ_TIELU) return Get_JinDaiCanShu1_TieLu(m, i, b, L, Le, sv, sh, T, Tc, Tp, R1, R2);
  return Get_JinDaiCanShu1_GongLu(m, i, b, L, Le, sv, sh, T, Tc, Tp, R1, R2);
}

int CDTQ_JiSuan_JiaJinTu::Get_JinDaiCanShu1_GongLu(CDTQ_JiaJinTu* m, int i, float& b, float& L, float& Le,
                                                   float& sv, float& sh, float& T, float& Tc, float& Tp, float& R1,
                                                   float& R2) {
  float z;
  if (!m->GetJinDaiCanShu(i, z, L, b)) return 0;
  const bool gl = m->m_nBiaoZhun == BZ_GONGLU;
  const float H = m->m_fH, fr = m->m_fFai_JiaJin * kPi / 180, cE = DiZhenXiShu(m);
  // An earthquake steepens the rupture line by its seismic angle, even where its coefficients leave
  // the seismic stress at nothing.
  const bool quake = m->IsDiZhen() && m->m_nLieDu > 0;
  const float th = kPi / 4 + fr / 2 - (quake ? m->m_DiZhen.GetDZAngle(!m->IsJinShui()) * kPi / 180 : 0);
  const float a = 0.3f * H, zb = std::max(0.0f, H - a * std::tan(th));
  const float la = z <= zb ? a : a - (z - zb) / std::tan(th);
  Le = std::max(L - la, 1e-5f);
  const float h1 = GroundAbove(m, H / 2);
  float ss = SelfStress(m, z, -murus::ShuiWei_Nei(*m));
  const float sf = ColumnStress(m, h1);
  float sq = 0;
  if (m_bZH_PoMianHeZai) {
    const std::vector<Seg> segs = Segments(m);
    for (size_t k = 0; k < segs.size(); ++k) {
      const Seg& s = segs[k];
      const float len = SegLength(s, k + 1 == segs.size());
      for (int j = 0; j < std::clamp(s.p->m_nTuZhuNum, 0, CPoMianXianDuan::kMaxTuZhu); ++j) {
        const CHuanSuanTuZhu& t = s.p->m_TuZhu[j];
        const float st = t.m_fJuLi, w = std::clamp(t.m_fB0, 0.0f, std::max(len - st, 0.0f)), q = t.m_fH0;
        const float xs = s.sx + st, ys = s.sy + std::sin(s.ang) * st, U = z + ys;
        float W, el;
        if (U > 2 * xs) W = xs + w + U / 2, el = 0;
        else W = U + w, el = std::cos(s.ang) * st + s.sx - U / 2;
        if (L + 0.001f > xs && h1 < 0.001f) sq += q * m->m_fTianTu_Gama;
        else if (la > el) sq += q * w / NotTiny(W) * m->m_fTianTu_Gama;
      }
    }
  }
  sh = (ss + sf + sq) * Ki(z, fr);
  const float Ka = std::pow(std::tan(kPi / 4 - fr / 2), 2.0f);
  float sE = cE > 0 && m_bDiZhen ? std::tan(fr) * 3 * m->m_fGama_JiaJin * Ka * cE * (z + h1) : 0;
  float shk = sh;
  if (gl) {
    if (!m_bZH_TuYaLi) shk = 0;
    sh = m_fFX_TuYaLi * shk;
    if (!m_bZH_DiZhen) sE = 0;
    shk += sE, sh += m_fFX_DiZhen * sE;
    sh *= m_fZuHeXiShu * m->m_fZhongYaoXing;
  } else {
    sh += sE;
  }
  sv = ss + sf;
  return StripForces(m, i, z, Le, sv, sh, shk, b, T, Tc, Tp, R1, R2);
}

int CDTQ_JiSuan_JiaJinTu::StripForces(CDTQ_JiaJinTu* m, int i, float z, float Le, float sv, float& sh, float shk,
                                      float& b, float& T, float& Tc, float& Tp, float& R1, float& R2) {
  const bool gl = m->m_nBiaoZhun == BZ_GONGLU;
  const float t = m->m_fJinDaiHou / 1000;
  const float allow = gl ? m->m_fQiangDuBiaoZhun * 1000 / NotTiny(m->m_fKangLaFenXiang) / NotTiny(m->m_fKangLaTiaoJie)
                         : m->m_fJinDaiLaYingLi * 1000 * m_fLaTiGao;
  float Sy = m->m_fJianJu_ShuZhi;
  if (m->m_bJianJuBuDeng) {
    float zp = 0, Lp, bp;
    Sy = i > 0 && m->GetJinDaiCanShu(i - 1, zp, Lp, bp) ? z - zp : z;
  }
  const float Sx = m->m_fJianJu_ShuiPing;
  T = std::max(Sy * Sx * sh, 1e-5f);
  const float Tk = shk * Sx * Sy;
  if (m->m_nJiSuanMuBiao == 1 && m_pJiaJinTu) {
    b = DesignWidth(T, t, allow, m->m_fJinDaiKuan / 1000);
    m_pJiaJinTu->m_fJinDaiKuanDu[i] = std::max(m_pJiaJinTu->m_fJinDaiKuanDu[i], b);
  }
  Tc = t * b * allow;
  Tp = 2 * b * Le * sv * m->m_fJinDaiMoCa;
  if (gl) {
    R1 = Tk < 1e-5f ? 0.001f : Tk, R2 = Tp, Tp /= NotTiny(m->m_fKangBaTiaoJie), sh = shk;
  } else {
    R1 = Tp / T, R2 = Tc / T;
  }
  return 1;
}

int CDTQ_JiSuan_JiaJinTu::Get_JinDaiCanShu2(CDTQ_JiaJinTu* m, int i, float& b, float& L, float& Le, float& sv,
                                            float& sh, float& T, float& Tc, float& Tp, float& R1, float& R2) {
  float z;
  if (!m->GetJinDaiCanShu(i, z, L, b)) return 0;
  const float H = m->m_fH;
  // The stable part lies behind the first rupture plane of the Coulomb wedge on the facing.
  Le = std::max(L - std::tan(m_TuYaLi.m_fSita1) * (H - z), 1e-5f);
  float ss = SelfStress(m, z, -murus::ShuiWei_Nei(*m));
  // The fill above the top over the stable part, spread over its length. The railway rules count
  // the surcharges' columns standing on it as fill; the others leave the loads to the wedge.
  std::unique_ptr<CDTQ_JiaJinTu> bare;
  if (m->m_nBiaoZhun != BZ_TIELU) {
    bare = std::make_unique<CDTQ_JiaJinTu>(*m);
    for (int k = 0; k < CDTQ_Base::kMaxPoXian; ++k) bare->m_PoXian[k].m_nTuZhuNum = 0;
  }
  auto above = [&](float x) {
    float A, Aw, xc, yc, xw, yw;
    if (!Get_AreaCenter_2LineSection_And_PoMianXian(bare ? bare.get() : m, 0, x, 0, -1.5707964f, 0, A, Aw, xc, yc, xw,
                                                    yw))
      return 0.0f;
    return (A - Aw) * m->m_fTianTu_Gama + Aw * m->m_fTianTu_GamaF;
  };
  sv = ss + (above(L) - above(L - Le)) / Le;
  // The pressure on the facing at the strip's depth: the mean of the values just above and below,
  // both at the base.
  const TYL_FENBU& d = m_TuYaLi.m_TYL_FenBu;
  const int n = std::clamp(d.m_nNum, 0, TYL_FENBU::kMax);
  const float l = n > 0 ? liner_inter_2_left(n, d.m_fZ, d.m_fP_Shang, d.m_fP_Xia, z) : 0;
  const float r = n > 0 ? liner_inter_2_right(n, d.m_fZ, d.m_fP_Shang, d.m_fP_Xia, z) : 0;
  sh = std::fabs(z - H) <= 0.001f ? l + r : (l + r) / 2;
  float shk = sh;
  if (m->m_nBiaoZhun == BZ_GONGLU) {
    if (!m_bZH_TuYaLi) shk = 0;
    sh = m_fFX_TuYaLi * m->m_fZhongYaoXing * shk;
  }
  return StripForces(m, i, z, Le, sv, sh, shk, b, T, Tc, Tp, R1, R2);
}

int CDTQ_JiSuan_JiaJinTu::Get_JinDaiCanShu1_TieLu(CDTQ_JiaJinTu* m, int i, float& b, float& L, float& Le,
                                                  float& sv, float& sh, float& T, float& Tc, float& Tp, float& R1,
                                                  float& R2) {
  float z;
  if (!m->GetJinDaiCanShu(i, z, L, b)) return 0;
  const bool jianBian = m->m_nQiangLeiXing == 0;  // road-shoulder wall
  float hs = 0;
  if (jianBian) {
    for (int k = 0; k < std::clamp(m->m_nPoXianNum, 0, CDTQ_Base::kMaxPoXian); ++k) hs += m->m_PoXian[k].m_fDy;
    hs = std::max(hs, 0.0f);
  }
  const float H = m->m_fH, Hp = H + hs, half = std::max(Hp / 2, 0.0001f);
  z += hs;
  const float a = 0.3f * Hp, la = z <= Hp / 2 ? a : a - (z - Hp / 2) * a / half;
  Le = std::max(L - la, 1e-5f);
  const float h1 = jianBian ? 0 : GroundAbove(m, H / 2);
  const float fr = m->m_fFai_JiaJin * kPi / 180, ki = Ki(z, fr);
  float ss = SelfStress(m, z, -murus::ShuiWei_Nei(*m) + hs);
  ss = std::max(ss, 0.0f);
  const float shs = ki * ss, sf = jianBian ? 0 : ColumnStress(m, h1), shf = ki * sf;
  float svq = 0, shq = 0;
  const float g = m->m_fTianTu_Gama;
  const std::vector<Seg> segs = Segments(m);
  for (size_t k = 0; k < segs.size(); ++k) {
    const Seg& s = segs[k];
    const float len = SegLength(s, k + 1 == segs.size());
    for (int j = 0; j < std::clamp(s.p->m_nTuZhuNum, 0, CPoMianXianDuan::kMaxTuZhu); ++j) {
      const CHuanSuanTuZhu& t = s.p->m_TuZhu[j];
      const float st = t.m_fJuLi, w = std::clamp(t.m_fB0, 0.0f, std::max(len - st, 0.0f)), q = t.m_fH0;
      const float c = std::cos(s.ang), sn = std::sin(s.ang);
      const float D = s.sy + sn * (st + w / 2) + z - hs, wh = c * w, xl = s.sx + c * st;
      if (D < 0) continue;
      if (m->m_nChaoZaiYaYingLi == 1) {
        float W, el;
        if (std::tan(kPi / 6) * D >= xl) W = xl + wh + 0.577f * D, el = 0;
        else W = wh + 1.15f * D, el = xl - 0.577f * D;
        const float dv = q * g * wh / NotTiny(W);
        if (el >= L - Le && std::fabs(el) >= 1e-5f) {
          if (el < L) svq += dv * (L - el) / Le;
        } else {
          svq += dv, shq += ki * dv;
        }
      } else {
        shq += Sigma_TiaoXing(q * g, xl, xl + wh, D);
        // The vertical stress averaged over the stable length.
        const float xc = xl + wh / 2;
        const int n = std::max(1, static_cast<int>(Le / 0.1f + 1e-5f));
        float sum = 0;
        for (int p = 0; p < n; ++p) {
          const float xp = (L - Le) + p * 0.1f + 0.05f, d = std::fabs(xc - xp);
          const float x1 = (2 * d + wh) / (2 * std::max(D, 1e-5f)), x2 = (2 * d - wh) / (2 * std::max(D, 1e-5f));
          sum += std::atan(x1) - std::atan(x2) + x1 / (x1 * x1 + 1) - x2 / (x2 * x2 + 1);
        }
        svq += q * g / kPi * std::max(0.0f, sum / n);
      }
    }
  }
  // Under an earthquake the surcharges are left out and the seismic increment taken instead, also
  // where the site's coefficients make that increment nothing.
  const float cE = DiZhenXiShu(m);
  if (m->IsDiZhen() && m->m_nLieDu > 0 && m_bDiZhen)
    sh = shs + shf + std::tan(fr) * 3 * m->m_fGama_JiaJin * ki * cE * (z + h1);
  else sh = shs + shf + shq;
  sv = m->IsDiZhen() ? ss + sf : ss + sf + svq;
  const float t = m->m_fJinDaiHou / 1000, allow = m->m_fJinDaiLaYingLi * 1000 * m_fLaTiGao;
  float Sy = m->m_fJianJu_ShuZhi;
  if (m->m_bJianJuBuDeng) {
    const int n = m->GetJinDaiNum();
    if (n == 0) {
      Sy = H;
    } else {
      auto depth = [&](int k) {
        float d = 0, l, w;
        m->GetJinDaiCanShu(k, d, l, w);
        return d;
      };
      const float zi = depth(i);
      const float up = i > 0 ? (zi - depth(i - 1)) / 2 : zi;
      const float down = i + 1 < n ? (depth(i + 1) - zi) / 2 : H - zi;
      Sy = up + down;
    }
  }
  T = std::max(m->m_fJianJu_ShuiPing * sh * Sy, 1e-5f);
  if (m->m_nJiSuanMuBiao == 1 && m_pJiaJinTu) {
    b = DesignWidth(T, t, allow, m->m_fJinDaiKuan / 1000);
    m_pJiaJinTu->m_fJinDaiKuanDu[i] = std::max(m_pJiaJinTu->m_fJinDaiKuanDu[i], b);
  }
  Tc = t * b * allow;
  Tp = 2 * b * Le * sv * m->m_fJinDaiMoCa;
  R1 = Tp / T, R2 = Tc / T;
  return 1;
}

int CDTQ_JiSuan_JiaJinTu::YingLi_FenXiFa(CDTQ_JiaJinTu* m) { return FenXiFa(m, false); }

int CDTQ_JiSuan_JiaJinTu::XieTi_FenXiFa(CDTQ_JiaJinTu* m) {
  m_bXieTi = FenXiFa(m, true);
  return m_bXieTi;
}

int CDTQ_JiSuan_JiaJinTu::FenXiFa(CDTQ_JiaJinTu* m, bool wedge) {
  FILE* f = m_pFile;
  const int z = std::clamp(m_nCurGK, 0, kMaxGK - 1);
  const bool gl = m->m_nBiaoZhun == BZ_GONGLU;
  auto params = [&](int i, float& b, float& L, float& Le, float& sv, float& sh, float& T, float& Tc, float& Tp,
                    float& R1, float& R2) {
    return wedge ? Get_JinDaiCanShu2(m, i, b, L, Le, sv, sh, T, Tc, Tp, R1, R2)
                 : Get_JinDaiCanShu1(m, i, b, L, Le, sv, sh, T, Tc, Tp, R1, R2);
  };
  if (f) fprintf_stored(f, wedge ? "(一) 楔体平衡分析法\n" : "(一) 应力分析法\n");
  int ok = 1;
  const int n = m->GetJinDaiNum();
  float b, L, Le, sv, sh, T, Tc, Tp, R1, R2;
  if (gl) {
    float maxBa = -1e10f, maxLa = -1e10f, Tba = 0, Tpba = 0, Tla = 0, Tcla = 0, s1 = 0, s2 = 0;
    if (f) {
      fprintf_stored(f, "筋带号 宽度  总长度 稳定区  竖向压应  水平应   最大拉力  抗拉力   抗拔力\n");
      fprintf_stored(f, "       (m)    (m)  长度(m) 力(kPa)  力(kPa)  设计值(kN)   (kN)    (kN)\n");
    }
    for (int i = 0; i < n; ++i) {
      params(i, b, L, Le, sv, sh, T, Tc, Tp, R1, R2);
      if (f)
        fprintf_stored(f, "% 03d %6.3f %6.3f %6.3f %8.3f %8.3f %8.3f %7.3f %7.3f\n", i + 1, b, L, Le, sv, sh, T, Tc,
                       Tp);
      if (T - Tp > maxBa) maxBa = T - Tp, Tba = T, Tpba = Tp;
      if (T - Tc > maxLa) maxLa = T - Tc, Tla = T, Tcla = Tc;
      s1 += R1, s2 += R2;
    }
    m_fMaxBaCha = maxBa, m_fMaxLaCha = maxLa;
    const int okBa = maxBa <= 0, okLa = maxLa <= 0;
    if (okBa) ColourLine(f, true, "    单个筋带结点抗拔稳定满足:  拉力设计值=%.3f <= %.3f(kN)", Tba, Tpba);
    else ColourLine(f, false, "    单个筋带结点抗拔稳定不满足:  拉力设计值=%.3f > %.3f(kN)", Tba, Tpba);
    if (okLa) ColourLine(f, true, "    筋带截面抗拉强度验算满足:  拉力设计值=%.3f <= %.3f(kN)", Tla, Tcla);
    else ColourLine(f, false, "    筋带截面抗拉强度验算不满足:  拉力设计值=%.3f > %.3f(kN)", Tla, Tcla);
    if (s1 < 1e-5f) s1 = 0.001f;
    const float Kw = s2 / s1;
    const int okW = Kw >= m_fKb;
    if (okW) ColourLine(f, true, "    全墙抗拔验算满足:  最小安全系数=%.3f >= %.3f", Kw, m_fKb);
    else ColourLine(f, false, wedge ? "    全墙抗拔验算不满足:  最小安全系数=%.3f < %.3f" : "    全墙抗拔不满足:  最小安全系数=%.3f < %.3f", Kw,
                   m_fKb);
    ok = okBa && okLa && okW;
    m_fTc_KangLa[z] = Tcla, m_fT_KangLa[z] = Tla, m_fTp_KangBa[z] = Tpba, m_fT_KangBa[z] = Tba, m_fK_KangBa[z] = Kw;
  } else {
    float minK = 1e10f, sT = 0, sTp = 0;
    if (f) {
      fprintf_stored(f, "筋带号 宽度  总长度 稳定区  竖向压应  水平应   最大拉  抗拉力   抗拔力  抗拔安   抗拉安\n");
      fprintf_stored(f, "       (m)    (m)  长度(m) 力(kPa)  力(kPa)  力(kN)   (kN)    (kN)   全系数   全系数\n");
    }
    for (int i = 0; i < n; ++i) {
      params(i, b, L, Le, sv, sh, T, Tc, Tp, R1, R2);
      if (f)
        fprintf_stored(f, "% 03d %6.3f %6.3f %6.3f %8.3f %8.3f %7.3f %7.3f %7.3f %7.3f %7.3f\n", i + 1, b, L, Le, sv,
                       sh, T, Tc, Tp, R1, R2);
      minK = std::min(minK, R1), sT += T, sTp += Tp;
    }
    m_fMinKb = minK;
    ok = minK >= m_fKb;
    if (ok) ColourLine(f, true, "    筋带抗拔验算满足:  最小安全系数=%.3f >= %.3f", minK, m_fKb);
    else ColourLine(f, false, "    筋带抗拔验算不满足:  最小安全系数=%.3f < %.3f", minK, m_fKb);
    // The wedge method has no whole-wall check.
    if (m->m_nBiaoZhun == BZ_TIELU && !wedge) {
      const float Kw = sTp / std::max(sT, 1e-5f);
      const int okW = Kw >= m_fKb;
      if (okW) ColourLine(f, true, "    全墙抗拔验算满足:  安全系数=%.3f >= %.3f", Kw, m_fKb);
      else ColourLine(f, false, "    全墙抗拔不满足:  安全系数=%.3f < %.3f", Kw, m_fKb);
      ok = ok && okW;
      m_fTp_KangBa[z] = Kw;
    }
    m_fK_KangBa[z] = minK;
  }
  // Each method keeps its own verdict: the wedge leaves the stress analysis's as it stood.
  if (!wedge) m_bYingLi = ok;
  return ok;
}

int CDTQ_JiSuan_JiaJinTu::Get_JiSuanCanShu(CDTQ_JiaJinTu* m, float& A, float& W, float& xw, float& yw, float& xh,
                                           float& yh, float& xt, float& yt, float& x1, float& y1) {
  float x[2 * CDTQ_JiaJinTu::kMaxFenDuan + 4], y[2 * CDTQ_JiaJinTu::kMaxFenDuan + 4];
  const int n = m->GetQiangJiaoDian(x, y);
  if (n < 4) return 0;
  A = std::fabs(area_poli(n, x, y));
  centroid_poli(n, x, y, xw, yw);
  W = A * m->m_fGama_JiaJin;
  xh = x[n - 2], yh = y[n - 2], xt = x[n - 1], yt = y[n - 1];
  m_fQiangDi_B = xh - xt;
  for (int j = 0; j < std::clamp(m->m_nFenDuanNum, 1, CDTQ_JiaJinTu::kMaxFenDuan); ++j)
    m_fQiangDi_B = std::max(m_fQiangDi_B, m->m_fFenDuanChang[j]);
  x1 = x[1], y1 = y[1];
  return 1;
}


int CDTQ_JiSuan_JiaJinTu::Get_Force_Shui(CDTQ_JiaJinTu* m, float& Pxf, float& Pyf, float& Xf, float& Yf, float& Pxb,
                                         float& Pyb, float& Xb, float& Yb, float& Pxu, float& Pyu, float& Xu,
                                         float& Yu, float& Pxd, float& Pyd, float& Xd, float& Yd) {
  ShuiLi a = {}, b = {}, u = {}, d = {};
  auto out = [&] {
    Pxf = a[kPx], Pyf = a[kPy], Xf = a[kXp], Yf = a[kYp], Pxb = b[kPx], Pyb = b[kPy], Xb = b[kXp], Yb = b[kYp];
    Pxu = u[kPx], Pyu = u[kPy], Xu = u[kXp], Yu = u[kYp], Pxd = d[kPx], Pyd = d[kPy], Xd = d[kXp], Yd = d[kYp];
    return 1;
  };
  float x[2 * CDTQ_JiaJinTu::kMaxFenDuan + 4], y[2 * CDTQ_JiaJinTu::kMaxFenDuan + 4];
  const int n = m->GetQiangJiaoDian(x, y);
  if (n < 4) return out();
  const float hf = murus::ShuiWei_Wai(*m), hb = murus::ShuiWei_Nei(*m);
  auto clean = [](ShuiLi& w) {
    if (std::fabs(w[kPx]) < 1e-5f && std::fabs(w[kPy]) < 1e-5f) w[kXp] = w[kYp] = 0;
  };
  float fx[2] = {0, 0}, fy[2] = {-m->m_fH, 0};
  Get_PxPyXpYp(2, fx, fy, hf, 1.0f, a[kPx], a[kPy], a[kXp], a[kYp]);
  Get_PxPyXpYp(n - 2, x + 1, y + 1, hb, 1.0f, b[kPx], b[kPy], b[kXp], b[kYp]);
  float bx[2] = {x[n - 2], x[n - 1]}, by[2] = {y[n - 2], y[n - 1]};
  Get_PxPyXpYp_JiChu(2, bx, by, 0, hf, hb, m->m_fFuLiXiShu, u[kPx], u[kPy], u[kXp], u[kYp]);
  clean(a), clean(b), clean(u);
  Murus_DongShui(*this, *m, a, b);
  Murus_ShuiDing(d, 0, 0, 0, hb, x[1], x[1] / 2);
  return out();
}

int CDTQ_JiSuan_JiaJinTu::Get_Force_DiZhen(CDTQ_JiaJinTu* m, float h, float& Es, float& Es_y, float& xs, float& ys) {
  Es = Es_y = xs = ys = 0;
  if (m->m_nLieDu == 0) return 1;
  CDTQ_JiaJinTu c(*m);
  if (h > 0) c.m_fH = h, c.m_nJiChuLeiXing = 0;
  float x[2 * CDTQ_JiaJinTu::kMaxFenDuan + 4], y[2 * CDTQ_JiaJinTu::kMaxFenDuan + 4];
  const int n = c.GetQiangJiaoDian(x, y);
  if (n < 4) return 1;
  float xw, yw;
  const float W = std::fabs(area_poli(n, x, y)) * c.m_fGama_JiaJin;
  centroid_poli(n, x, y, xw, yw);
  Murus_DiZhenXiang t;
  // The body's centroid height is measured from the base of the wall under calculation.
  Es = Murus_DiZhenLi(&c, W, xw, yw, m_fW_Tu, m_fX_Tu, m_fY_Tu, m_pJiaJinTu ? m_pJiaJinTu->m_fH : m->m_fH, xs, ys, &t);
  // The engineer who switches the seismic trace on follows each force from its factors.
  if (m->m_nDiZhenKaiGuan && t.G > 0)
    tell_error1(1,
                "Gi = W+Wjc+Wtu = %.3f+%.3f+%.3f = %.3f, hi = %.3f, Ex = Ci×Cz×Kn×Ψi×Gi×地震力系数 = "
                "%.3f×%.3f×%.3f×%.3f×%.3f×%.3f = %.3f",
                W, m_fJiChu_W, m_fW_Tu, t.G, t.hi, t.Ci, t.Cz, t.Kn, t.psi, t.G, m->m_fDiZhenTiaoZheng, Es);
  return 1;
}

int CDTQ_JiSuan_JiaJinTu::LiXi_JiSuan(CDTQ_JiaJinTu* m, FILE* f) {
  if (!Get_JiSuanCanShu(m, m_fQiangShen_A, m_fQiangShen_W, m_fQiangShen_X, m_fQiangShen_Y, m_fQiangDi_X1,
                        m_fQiangDi_Y1, m_fQiangDi_X2, m_fQiangDi_Y2, m_fX_DingBei, m_fY_DingBei))
    return 0;
  if (f) fprintf_stored(f, "    墙身截面积 = %.3f(m2)  重量 = %.3f (kN)\n", m_fQiangShen_A, m_fQiangShen_W);
  if (!m_bZH_QiangZhong) m_fQiangShen_W = 0;
  ShuiLi_Clear({m_ShuiMian, m_ShuiBei, m_ShuiDi, m_ShuiDing});
  if (m->IsJinShui()) {
    ShuiLi &a = m_ShuiMian, &b = m_ShuiBei, &u = m_ShuiDi;
    ShuiLi& t = m_ShuiDing;
    Get_Force_Shui(m, a[kPx], a[kPy], a[kXp], a[kYp], b[kPx], b[kPy], b[kXp], b[kYp], u[kPx], u[kPy], u[kXp], u[kYp],
                   t[kPx], t[kPy], t[kXp], t[kYp]);
    Murus_Out_ShuiLi(f, *this, m);
    if (!m_bZH_ShuiYaLi) ShuiLi_Clear({a, b});
    if (!m_bZH_FuLi) ShuiLi_Clear({u});
  }
  // The soil above the reinforced body on the face side of x = B, dry above
  // the water and buoyant below it.
  // The centre of the weights as the semi-gravity wall takes it for its soil on the top, so that
  // the two walls report the same soil alike.
  auto soilOnTop = [&](CDTQ_Base* model, float& W, float& X, float& Y) {
    float At, As, x1, y1, x2, y2;
    W = X = Y = 0;
    if (!Get_AreaCenter_2LineSection_And_PoMianXian(model, 0, m_fQiangDi_B, 0, -1.5707964f, 0, At, As, x1, y1, x2, y2))
      return;
    const float Wd = (At - As) * m->m_fTianTu_Gama, Ws = As * m->m_fTianTu_GamaF;
    W = Wd + Ws;
    if (W >= 0.001f) X = (x1 * Wd + x2 * Ws) / W, Y = (Wd * y1 + Ws * y2) / W;
    else X = (x1 + x2) / 2, Y = (y1 + y2) / 2;
  };
  soilOnTop(m, m_fW_Tu, m_fX_Tu, m_fY_Tu);
  if (f) {
    if (m_fW_Tu >= 0.001f)
      fprintf_stored(f, "    墙顶上的土重(包括超载) = %.3f(kN) 重心坐标(%.3f,%.3f)(相对于墙面坡上角点)\n", m_fW_Tu,
                     m_fX_Tu, m_fY_Tu);
    else fprintf_stored(f, "    墙顶上的土重(包括超载) = 0(kN)\n");
  }
  // The soil on the top shakes with the body even in a combination that leaves its weight out of
  // the checks: it is cleared only after the seismic force has taken it.
  m_fDiZhen_Px = m_fDiZhen_Yp = 0;
  if (m_bDiZhen && m->IsDiZhen()) {
    float Esy, xs;
    Get_Force_DiZhen(m, -1.0f, m_fDiZhen_Px, Esy, xs, m_fDiZhen_Yp);
    if (f) fprintf_stored(f, "    全墙地震力=%.3f(kN) 作用点距墙顶高度=%.3f(m)\n", m_fDiZhen_Px, -m_fDiZhen_Yp);
    if (!m_bZH_DiZhen) m_fDiZhen_Px = 0;
  }
  // The soil alone, for the reader to tell it from the surcharges' columns.
  auto bare = std::make_unique<CDTQ_JiaJinTu>(*m);
  for (int i = 0; i < CDTQ_Base::kMaxPoXian; ++i) bare->m_PoXian[i].m_nTuZhuNum = 0;
  soilOnTop(bare.get(), m_fW_Tu0, m_fX_Tu0, m_fY_Tu0);
  if (f) {
    if (m_fW_Tu0 >= 0.001f)
      fprintf_stored(f, "    墙顶上的土重(不包括超载) = %.3f(kN) 重心坐标(%.3f,%.3f)(相对于墙面坡上角点)\n", m_fW_Tu0,
                     m_fX_Tu0, m_fY_Tu0);
    else fprintf_stored(f, "    墙顶上的土重(不包括超载) = 0(kN))\n");
  }
  if (!m_bZH_TianTu) m_fW_Tu = m_fX_Tu = m_fY_Tu = m_fW_Tu0 = m_fX_Tu0 = m_fY_Tu0 = 0;
  return 1;
}

int CDTQ_JiSuan_JiaJinTu::Cal_TuYaLi(int, float xb, CDTQ_JiaJinTu* m) {
  FILE* f = m_pFile;
  float xe = 0, ye = 0;
  m->YanChangQiangBei(xb, 0, 0, xe, ye);
  m_fX_YanChang = xe, m_fY_YanChang = ye;
  // The back's top rises to the ground: the water and the first layer keep their true heights
  // above the base.
  if (std::fabs(xb) > 1e-5f) {
    if (m->IsJinShui()) m->m_fShuiWei_Nei -= ye;
    if (m->m_bFenCengTianTu && m->m_nTuCengNum > 0) m->m_TuCeng[0].m_fHou += ye;
  }
  float x[2 * CDTQ_JiaJinTu::kMaxFenDuan + 4], y[2 * CDTQ_JiaJinTu::kMaxFenDuan + 4];
  const int n = m->GetQiangJiaoDian(x, y);
  const float hc = ye + (n > 0 ? -y[n - 1] : m->m_fH);
  // The wedge on the facing slides on the strips' own fill with no wall friction.
  m->m_fQiangBei_Delta = m_nFenXiFa == 1 ? 0.0f : std::min(m->m_fTianTu_Fai, m->m_fFai_JiaJin);
  const float xMax = n > 0 ? *std::max_element(x, x + n) : xb;
  float hTitle = hc;
  if (m->m_nTuYaLiFangFa != 0) {
    m_TuYaLi_LangKen.m_fJXQB_X = xMax;
    hTitle = hc + m_TuYaLi_LangKen.Get_JXQB_y(m);
  }
  if (f)
    fprintf_stored(f, "  [土压力计算] 计算高度为 %.3f(m)处的%s土压力\n", hTitle,
                   kFangFa[std::clamp(m->m_nTuYaLiFangFa, 0, 2)]);
  if (m->m_nTuYaLiFangFa != 0) {
    // The engine's own height is the one its pressure is found over, from the ground above the
    // back: the figure of the pressure spans it.
    m_TuYaLi_LangKen.Ini_Result();
    m_TuYaLi_LangKen.m_fH = std::fabs(hc);
  }
  else m_TuYaLi.m_bQuXian1 = 1;  // the case's drawing shows the trial curve
  if (!Cal_TuYaLi(m, hc, 0, xMax, m_fEa, m_fEx, m_fEy, m_fZy)) return 0;
  if (f) {
    fprintf_stored(f, m->m_nTuYaLiFangFa == 0 ? "    按假想墙背计算得到:\n" : "    按假想墙背计算得到：\n");
    if (m->m_nTuYaLiFangFa == 0) fprintf_stored(f, "        第1破裂角： %.3f(度)\n", m_TuYaLi.m_fSita1 * 180 / kPi);
    fprintf_stored(f, "        Ea=%.3f(kN) Ex=%.3f(kN) Ey=%.3f(kN) 作用点高度 Zy=%.3f(m)\n", m_fEa, m_fEx, m_fEy,
                   m_fZy);
  }
  if (!m_bZH_TuYaLi) m_fEa = m_fEx = m_fEy = m_fZy = 0;
  return 1;
}

float CDTQ_JiSuan_JiaJinTu::ShuiPx() const { return m_ShuiMian[kPx] + m_ShuiBei[kPx] + m_ShuiDi[kPx]; }
float CDTQ_JiSuan_JiaJinTu::ShuiPy() const { return m_ShuiMian[kPy] + m_ShuiBei[kPy] + m_ShuiDi[kPy]; }


int CDTQ_JiSuan_JiaJinTu::HuaYi_YanSuan(CDTQ_JiaJinTu* m) {
  FILE* f = m_pFile;
  const int k = std::clamp(m_nCurGK, 0, kMaxGK - 1);
  const float mu = m->m_fJiDiMoCa;
  if (f) fprintf_stored(f, "(一) 滑动稳定性验算\n    基底摩擦系数   = %.3f\n", mu);
  const float R = std::max(0.0f, mu * (m_fQiangShen_W + m_fEy + m_fW_Tu) - mu * ShuiPy());
  // The level base takes no horizontal water of its own.
  const float T = m_fEx - m_ShuiBei[kPx] - m_ShuiMian[kPx] + m_fDiZhen_Px;
  // The design form weighs the water by its own factors: uplift on the base by the uplift factor.
  const float gw = m_fFX_ShuiYaLi, gu = m_fFX_FuLi;
  const float ER = mu * (1.1f * (m_fQiangShen_W + m_fW_Tu) + m_fFX_TuYaLi * m_fEy) -
                   mu * (gw * (m_ShuiMian[kPy] + m_ShuiBei[kPy]) + gu * m_ShuiDi[kPy]);
  const float ET = m_fFX_TuYaLi * m_fEx - gw * (m_ShuiBei[kPx] + m_ShuiMian[kPx]) + m_fFX_DiZhen * m_fDiZhen_Px;
  if (f) fprintf_stored(f, "    滑移力= %.3f(kN)  抗滑力= %.3f(kN)", T, R);
  float Kc = R / NotTiny(T);
  int ok;
  // Of the body's checks only a sliding that fails, or cannot be judged, goes into the report
  // document, highlighted up to its closing mark.
  if (Kc < 0) {
    Kc = 1e8f, ok = 1;
    ColourLine(f, false, "    滑移力为负值，不计算抗滑移稳定安全系数！");
    if (m_pRTF) m_pRTF->InsertText("\n    \x01" "06滑移力为负值，不计算抗滑移稳定安全系数！~\n\n");
  } else if (Kc > m_fKc) {
    ok = 1;
    ColourLine(f, true, "    滑移验算满足: Kc =  %.3f > %.3f", Kc, m_fKc);
  } else {
    ok = 0;
    ColourLine(f, false, "    滑移验算不满足: Kc = %.3f <= %.3f", Kc, m_fKc);
    if (m_pRTF) m_pRTF->InsertText("\n    \x01" "06滑移验算不满足: Kc = %.3f <= %.3f~\n\n", Kc, m_fKc);
  }
  if (m->m_nBiaoZhun == BZ_GONGLU) {
    if (f) fprintf_stored(f, "    滑动稳定方程验算：");
    if (ER - ET > 1e-5f) ColourLine(f, true, "    滑动稳定方程满足: 方程值 = %.3f(kN) > 0.0", ER - ET);
    else ok = 0, ColourLine(f, false, "    滑动稳定方程不满足: 方程值 = %.3f(kN) <= 0.0", ER - ET);
  }
  m_fHuaYi_ZuHe[0][k] = T, m_fHuaYi_ZuHe[1][k] = R, m_fHuaYi_ZuHe[2][k] = Kc, m_fHuaYiFC[k] = ER - ET, m_bHuaYi_GK[k] = ok;
  m_fHuaYi_JiSuan[0] = T, m_fHuaYi_JiSuan[1] = R, m_fHuaYi_JiSuan[2] = Kc;
  return ok;
}

int CDTQ_JiSuan_JiaJinTu::QingFu_YanSuan(CDTQ_JiaJinTu* m) {
  FILE* f = m_pFile;
  const int k = std::clamp(m_nCurGK, 0, kMaxGK - 1);
  const float Zw = m_fQiangShen_X, B = m_fQiangDi_B;
  if (f) {
    fprintf_stored(f, "(二) 倾覆稳定性验算\n");
    fprintf_stored(f, "    相对于墙趾点，墙身重力的力臂 Zw = %.3f (m)\n", Zw);
    fprintf_stored(f, "    相对于墙趾点，墙土压力Ey的力臂 Zx = %.3f (m)\n", B);
    fprintf_stored(f, "    相对于墙趾点，墙土压力Ex的力臂 Zy = %.3f (m)\n", m_fZy);
    fprintf_stored(f, "    验算挡土墙绕墙趾的倾覆稳定性\n");
  }
  const float zs = m_fDiZhen_Yp + m->m_fH;  // height of the seismic force above the toe
  float Mr = Zw * m_fQiangShen_W + B * m_fEy + m_fX_Tu * m_fW_Tu, Mo = m_fEx * m_fZy;
  float ER = 0.8f * (Zw * m_fQiangShen_W + m_fX_Tu * m_fW_Tu) + m_fFX_TuYaLi * B * m_fEy;
  float ET = m_fFX_TuYaLi * m_fEx * m_fZy;
  // Each water component on the side its moment turns the body about the toe (0, -H): water pressing
  // towards the facing and water lifting the body turn it over, never hold it.
  for (const ShuiLi* w : {&m_ShuiMian, &m_ShuiBei, &m_ShuiDi}) {
    const float vx = (*w)[kPx] * ((*w)[kYp] + m->m_fH), vy = -(*w)[kPy] * (*w)[kXp];
    for (const float v : {vx, vy}) (v > 0 ? Mr : Mo) += std::fabs(v);
  }
  Mo += m_fDiZhen_Px * zs;
  // In the design form the lift takes the water factor, under the base the uplift factor; the
  // model's switch puts its moment on the acting side or takes it off the resisting one.
  const float gw = m_fFX_ShuiYaLi, gu = m_fFX_FuLi;
  const float Aw = gw * (m_ShuiMian[kPy] * m_ShuiMian[kXp] + m_ShuiBei[kPy] * m_ShuiBei[kXp]) +
                   gu * m_ShuiDi[kPy] * m_ShuiDi[kXp];
  if (m->m_nQingFuKaiGuan) ET += Aw;
  else ER -= Aw;
  ET -= gw * m_ShuiMian[kPx] * (m_ShuiMian[kYp] + m->m_fH);
  ET -= gw * m_ShuiBei[kPx] * (m_ShuiBei[kYp] + m->m_fH);
  ET -= gw * m_ShuiDi[kPx] * (m_ShuiDi[kYp] + m->m_fH);
  ET += m_fFX_DiZhen * m_fDiZhen_Px * zs;
  if (f) fprintf_stored(f, "    倾覆力矩= %.3f(kN-m)  抗倾覆力矩= %.3f(kN-m)", Mo, Mr);
  const float K0 = Mr / NotTiny(Mo);
  int ok = K0 > m_fK0;
  if (ok) ColourLine(f, true, "    倾覆验算满足: K0 = %.3f > %.3f", K0, m_fK0);
  else ColourLine(f, false, "    倾覆验算不满足: K0 = %.3f <= %.3f", K0, m_fK0);
  if (m->m_nBiaoZhun == BZ_GONGLU) {
    if (f) fprintf_stored(f, "    倾覆稳定方程验算：");
    if (ER - ET > 1e-5f) ColourLine(f, true, "    倾覆稳定方程满足: 方程值 = %.3f(kN-m) > 0.0", ER - ET);
    else ok = 0, ColourLine(f, false, "    倾覆稳定方程不满足: 方程值 = %.3f(kN-m) <= 0.0", ER - ET);
  }
  m_fQingFu_ZuHe[0][k] = Mo, m_fQingFu_ZuHe[1][k] = Mr, m_fQingFu_ZuHe[2][k] = K0, m_fQingFuFC[k] = ER - ET;
  m_fQingFu_JiSuan[0] = Mo, m_fQingFu_JiSuan[1] = Mr, m_fQingFu_JiSuan[2] = K0;
  return ok;
}

int CDTQ_JiSuan_JiaJinTu::DiJi_YanSuan(CDTQ_JiaJinTu* m) {
  FILE* f = m_pFile;
  const int k = std::clamp(m_nCurGK, 0, kMaxGK - 1);
  const float B = m_fQiangDi_B;
  if (f) fprintf_stored(f, "(三) 地基应力及偏心距验算\n    基础为天然地基，验算墙底偏心距及压应力\n");
  float M = m_fX_Tu * m_fW_Tu + B * m_fEy + m_fQiangShen_X * m_fQiangShen_W - m_fEx * m_fZy;
  for (const ShuiLi* w : {&m_ShuiMian, &m_ShuiBei, &m_ShuiDi}) M -= (*w)[kPy] * (*w)[kXp];
  for (const ShuiLi* w : {&m_ShuiMian, &m_ShuiBei, &m_ShuiDi}) M += (*w)[kPx] * ((*w)[kYp] + m->m_fH);
  M -= m_fDiZhen_Px * (m_fDiZhen_Yp + m->m_fH);
  const float N = m_fQiangShen_W + m_fEy + m_fW_Tu - ShuiPy();
  if (!(N > 1e-5f) || !(B > 1e-5f)) {
    m_strError.Format("加筋体底面宽度B=%.3f(m)或竖向力N=%.3f(kN)不大于0，无法验算地基应力，请检查输入数据。", B, N);
    tell_error(1, m_strError.GetString());
    return 0;
  }
  const float Zn = M / N, e = B / 2 - Zn;
  if (f) {
    fprintf_stored(f, "    作用于基础底的总竖向力 = %.3f(kN) 作用于墙趾下点的总弯矩=%.3f(kN-m)\n", N, M);
    Write_B_e(2, f, nullptr, B, e);
    fprintf_stored(f, "    墙底面合力作用点距离墙趾点的距离 Zn =  %.3f(m)\n", Zn);
    if (std::fabs(e) > B / 2) ColourLine(f, false, "      严重不合理：合力作用点超出基础范围，所得地基应力将没有意义!");
  }
  float sT, sH;
  if (std::fabs(e) < B / 6) sT = N / B * (1 + 6 * e / B), sH = N / B * (1 - 6 * e / B);
  else if (e > 0) sT = 2 * N / (3 * NotTiny(Zn)), sH = 0;
  else sT = 0, sH = 2 * N / (3 * NotTiny(B - Zn));
  if (f) {
    fprintf_stored(f, "    基底压应力: 墙趾=%.3f  墙踵=%.3f(kPa)\n", sT, sH);
    const float lo = std::min(sT, sH), hi = std::max(sT, sH);
    if (lo > 1e-5f) fprintf_stored(f, "    最大应力与最小应力之比 = %.3f / %.3f = %.3f\n", hi, lo, hi / lo);
  }
  // A resultant behind the middle presses the heel side, which the eccentricity limit does not govern.
  const int okE = !(e > m_fPianXin_JiDi * B);
  if (okE)
    ColourLine(f, true, "    作用于基底的合力偏心距验算满足:   e=%.3f <= %.3f*%.3f = %.3f(m)", e, m_fPianXin_JiDi, B,
              m_fPianXin_JiDi * B);
  else
    ColourLine(f, false, "    作用于基底的合力偏心距验算不满足:  e=%.3f > %.3f*%.3f = %.3f(m)", e, m_fPianXin_JiDi, B,
              m_fPianXin_JiDi * B);
  // The bearing verdict stands whether or not a book is written.
  int okC;
  {
    const Detached quiet(m_pRTF);
    okC = Murus_ChengZai_YanSuan(*this, m, f, sT, sH, N / B);
  }
  m_fN[k] = N, m_fZn[k] = Zn, m_fPianXinJu[k] = e;
  m_fE_Req[k] = m_fPianXin_JiDi * B, m_fE_XiShu[k] = m_fPianXin_JiDi, m_fB_JiDi = B;
  m_fYingLi_QiangZhi[k] = sT, m_fYingLi_QiangZhong[k] = sH, m_fYingLi_PingJun[k] = N / B;
  m_fYingLi_Max[k] = std::max(sT, sH);
  return okE && okC;
}

int CDTQ_JiSuan_JiaJinTu::Slipcal_YanSuan(CDTQ_JiaJinTu* m, int n) {
  FILE* f = m_pFile;
  if (f) fprintf_stored(f, "(四) 整体稳定验算\n");
  CBase_SGT c;
  c.New_MemDxf();
  c.Add_STyle("HZ", "txt", "hztxt", 0, 0.75f);
  c.Write_Tables();
  c.SetCurStyle("HZ");
  // The strips resist the circle with the tensile factor of the combination.
  m->m_fJinDaiQiangDuXiShu = m_fLaTiGao;
  JiaJinTu_ZTWD_JiSuan(m, &c, f, m_fWD_X, m_fWD_Y, m_fWD_R, m_fWD_K, m_bDiZhen, m_bZH_FuLi, n, this);
  c.Close();
  const int entry = 2 * n + 2;
  if (Murus_IsPlainStem(m->m_strBaseName) && entry < m->GetResultMax() &&
      VarnothScript_IsSafeDxfName(m->m_strResultDxf[entry].GetString()))
    Murus_WriteDrawing(c, std::string(G_strWorkPath.GetString()) + m->m_strResultDxf[entry].GetString());
  const int ok = m_fWD_K >= m_fWD_K_Req;
  if (ok) ColourLine(f, true, "    整体稳定验算满足:  最小安全系数=%.3f >= %.3f", m_fWD_K, m_fWD_K_Req);
  else ColourLine(f, false, "    整体稳定验算不满足:  最小安全系数=%.3f < %.3f", m_fWD_K, m_fWD_K_Req);
  m_fWD_K_ZuHe[std::clamp(n, 0, kMaxGK - 1)] = m_fWD_K;
  return ok;
}

int CDTQ_JiSuan_JiaJinTu::Out_Result_Worst_KangLa(FILE* fp) {
  const CDTQ_JiaJinTu* const m = m_pJiaJinTu;
  if (!m) return 0;
  const int n = std::clamp(m_nGK, 1, static_cast<int>(kMaxGK));
  const std::string dashes(58, '-');
  fprintf_stored(fp, "%s\n内部稳定性验算\n%s", dashes.c_str(), m->m_nNeiBuFangFa ? "采用楔体平衡分析法\n" : "采用应力分析法\n");
  // Largest excess of tension over resistance, least pull-out factor: a combination counts only
  // past the start value and every one before it, so of equals the first.
  auto pick = [&](float start, bool largest, auto value) {
    int w = 0;
    for (int z = 0; z < n; ++z)
      if (largest ? value(z) > start : value(z) < start) start = value(z), w = z;
    return w;
  };
  const int h = pick(-100000.0f, true, [&](int z) { return m_fT_KangLa[z] - m_fTc_KangLa[z]; });
  const int e = pick(-100000.0f, true, [&](int z) { return m_fT_KangBa[z] - m_fTp_KangBa[z]; });
  const int c = pick(100000.0f, false, [&](int z) { return m_fK_KangBa[z]; });
  auto head = [&](const char* what, int z) { fprintf_stored(fp, "\n    %s最不利为：组合%d(%s)\n", what, z + 1, m_strGK[z].GetString()); };
  int ok = 1;
  if (m->m_nBiaoZhun == BZ_GONGLU) {
    head("单个筋带结点抗拔稳定", e);
    const bool be = !(m_fT_KangBa[e] - m_fTp_KangBa[e] > 0);
    CheckLine(fp, be, be ? "    单个筋带结点抗拔稳定满足:  拉力设计值=%.3f <= %.3f(kN)\n" : "    单个筋带结点抗拔稳定不满足:  拉力设计值=%.3f > %.3f(kN)\n",
              m_fT_KangBa[e], m_fTp_KangBa[e]);
    head("筋带截面抗拉强度验算", h);
    const bool bh = !(m_fT_KangLa[h] - m_fTc_KangLa[h] > 0);
    CheckLine(fp, bh, bh ? "    筋带截面抗拉强度验算满足:  拉力设计值=%.3f <= %.3f(kN)\n" : "    筋带截面抗拉强度验算不满足:  拉力设计值=%.3f > %.3f(kN)\n",
              m_fT_KangLa[h], m_fTc_KangLa[h]);
    head("全墙抗拔验算", c);
    const bool bc = m_fK_KangBa[c] >= m_fKb_Req[c];
    CheckLine(fp, bc, bc ? "    全墙抗拔验算满足:  最小安全系数=%.3f >= %.3f\n" : "    全墙抗拔验算不满足:  最小安全系数=%.3f < %.3f\n", m_fK_KangBa[c],
              m_fKb_Req[c]);
    ok = be && bh && bc;
  } else {
    head("筋带抗拔验算", c);
    ok = m_fK_KangBa[c] >= m_fKb_Req[c];
    CheckLine(fp, ok, ok ? "    筋带抗拔验算满足:  最小安全系数=%.3f >= %.3f\n" : "    筋带抗拔验算不满足:  最小安全系数=%.3f < %.3f\n", m_fK_KangBa[c],
              m_fKb_Req[c]);
    if (m->m_nBiaoZhun == BZ_TIELU) {
      // Under the railway rules the whole wall's factor is kept in the pull-out row.
      const int w = pick(100000.0f, false, [&](int z) { return m_fTp_KangBa[z]; });
      head("全墙抗拔验算", w);
      const bool bw = m_fTp_KangBa[w] >= m_fKb_Req[w];
      CheckLine(fp, bw, bw ? "    全墙抗拔验算满足:  安全系数=%.3f >= %.3f\n" : "    全墙抗拔验算不满足:  安全系数=%.3f < %.3f\n", m_fTp_KangBa[w],
                m_fKb_Req[w]);
      ok = ok && bw;
    }
  }
  m_bYingLi = ok;
  fprintf_stored(fp, "%s\n外部稳定性验算\n", dashes.c_str());
  return 1;
}

namespace {
// What the closing part reads of the combinations: the equations are the reinforced body's
// whatever its base, and no replaced fill lies under it.
Murus_WenDingZuHe WenDing(const CDTQ_JiSuan_JiaJinTu& j) {
  Murus_WenDingZuHe d;
  d.n = j.m_nGK, d.names = j.m_strGK, d.heading = false, d.keyHidesEquations = false;
  d.T = j.m_fHuaYi_ZuHe[0], d.R = j.m_fHuaYi_ZuHe[1], d.Kc = j.m_fHuaYi_ZuHe[2], d.HuaYiFC = j.m_fHuaYiFC;
  d.Mo = j.m_fQingFu_ZuHe[0], d.Mr = j.m_fQingFu_ZuHe[1], d.K0 = j.m_fQingFu_ZuHe[2], d.QingFuFC = j.m_fQingFuFC;
  d.eRatio = j.m_fE_XiShu;
  return d;
}
}  // namespace

int CDTQ_JiSuan_JiaJinTu::Out_Result_Worst(FILE* fp) {
  // Nothing to name without a calculated combination of a model.
  CDTQ_JiaJinTu* const m = m_pJiaJinTu;
  if (!fp || !m || m_nGK <= 0) return 0;
  const std::string rule(49, '=');
  fprintf_stored(fp, "\n%s\n    各组合最不利结果\n%s\n\n", rule.c_str(), rule.c_str());
  const Detached quiet(m_pRTF);
  Out_Result_Worst_KangLa(fp);
  Out_Result_Worst_HuaYi(fp);
  if (!Murus_Out_Worst_SlidingOnly(*m, WenDing(*this))) {
    Out_Result_Worst_QingFu(fp);
    Out_Result_Worst_DiJi(fp);
  }
  Out_Result_Worst_Slipcal(fp);
  return 1;
}

int CDTQ_JiSuan_JiaJinTu::Draw_TuYaLi_Tu(CDTQ_JiaJinTu* m, int row, const char* title, CDTQ_JiaJinTu* second) {
  if (!m_pSGT || !m) return 0;
  return Murus_Draw_TuYaLi_Tu(*this, *m_pSGT, m, row, title, m->Get_H_Qiang(), second);
}

int CDTQ_JiSuan_JiaJinTu::Out_Result_Worst_HuaYi(FILE* fp) {
  return m_pJiaJinTu ? Murus_Out_Worst_HuaYi(*this, m_pJiaJinTu, fp, WenDing(*this)) : 0;
}

int CDTQ_JiSuan_JiaJinTu::Out_Result_Worst_QingFu(FILE* fp) {
  return m_pJiaJinTu ? Murus_Out_Worst_QingFu(*this, m_pJiaJinTu, fp, WenDing(*this)) : 0;
}

int CDTQ_JiSuan_JiaJinTu::Out_Result_Worst_DiJi(FILE* fp) {
  const int n = std::clamp(m_nGK, 0, static_cast<int>(kMaxGK));
  if (!fp || !m_pJiaJinTu || n <= 0) return 0;
  return Murus_Out_Worst_DiJi(*this, m_pJiaJinTu, fp, n, m_strGK, m_fE_XiShu, nullptr);
}

int CDTQ_JiSuan_JiaJinTu::Out_Result_Worst_Slipcal(FILE* fp) {
  if (!fp || m_nGK <= 0) return 0;
  int w = 0;
  float least = 100000;
  for (int z = 0; z < std::min(m_nGK, static_cast<int>(kMaxGK)); ++z)
    if (m_fWD_K_ZuHe[z] < least) least = m_fWD_K_ZuHe[z], w = z;
  fprintf_stored(fp, "(四) 整体稳定验算\n\n    整体稳定验算最不利为：组合%d(%s)\n最小安全系 = %.3f\n", w + 1,
                 m_strGK[w].GetString(), m_fWD_K_ZuHe[w]);
  return 1;
}

int CDTQ_JiSuan_JiaJinTu::JiSuan(CDTQ_JiaJinTu* m) {
  m_strError.Empty();
  if (!m) return 0;
  // A run that does not reach its end leaves the engineer's model as it was given; one that does
  // leaves its combinations and, with the width design, the widths its strips need.
  struct Restore {
    CDTQ_JiaJinTu* m;
    std::unique_ptr<CDTQ_JiaJinTu> given;
    bool keep = false;
    ~Restore() {
      if (!keep) *m = *given;
    }
  } restore{m, std::make_unique<CDTQ_JiaJinTu>(*m)};
  // The reinforced body stands on its own levelling pad: a foundation the item names is not its own.
  m->m_nJiChuLeiXing = 0;
  m_pFile = nullptr, m_pSGT = nullptr;
  m_pJiaJinTu = m;
  m_fH1 = 0, m_fDx0 = 0, m_fAlfa = 0, m_fDelta = m->m_fQiangBei_Delta * kPi / 180, m_fFai2 = m->m_fTianTu_Fai * kPi / 180;
  const char* refused = nullptr;
  if (!m->IsValidate() || !(m->m_fH > 0.001f) || m->GetJinDaiNum() < 1)
    refused = "加筋土挡土墙数据不合理，请修改相关参数后重新计算!";
  if (refused) {
    m_strError = refused;
    tell_error(1, refused);
    return 0;
  }
  if (!Check_ShuRu(*m)) return 0;
  m_nGK = Get_GongKuang(m, m_nCode, m_strGK);
  if (!Check_GongKuangShu(m_nGK)) return 0;
  // The slip circles are drawn into result entries of their own.
  CWallKeptFiles kept;
  kept.KeepDrawings(*m, "", 0, nullptr);
  CWallBook own;
  FILE* book = own.Open(m, "加筋土");
  Out_YuanShiTiaoJian(book, *m, false);
  // A designed width starts from nothing, so that the strips end as wide as their tension needs and
  // not as wide as the width entered before the design.
  if (m->m_nJiSuanMuBiao == 1)
    for (int i = 0; i < std::min(m->GetJinDaiNum(), static_cast<int>(CDTQ_JiaJinTu::kMaxJinDai)); ++i)
      m->m_fJinDaiKuanDu[i] = 0;
  m_pFile = book;
  m_bAllOK = 1;
  for (int k = 0; k < m_nGK; ++k) {
    if (book) {
      fprintf_stored(book, "%s\n", std::string(69, '=').c_str());
      fprintf_stored(book, "第 %d 种情况:  %s\n", k + 1, m_strGK[k].GetString());
      Out_ZuHeTiaoJian(book, *m, k);
    }
    m_nCurGK = m_nCurZuHe = k;
    if (!Murus_Draw_TuYaLi_End(*this, JiSuan_OneZuhe(m_nCode[k], 0))) {
      m_pFile = nullptr;
      return 0;
    }
  }
  Out_Result_Worst(book);
  m_pFile = nullptr;
  if (own.File() && !own.Close()) {
    m_strError = "计算书无法写出。";
    return 0;
  }
  restore.keep = true;
  kept.Done();
  return 1;
}

int CDTQ_JiSuan_JiaJinTu::JiSuan_OneZuhe(int id, int) {
  CDTQ_JiaJinTu* const model = m_pJiaJinTu;
  if (!model) return 0;
  FILE* const book = m_pFile;
  const int k = std::clamp(m_nCurGK, 0, kMaxGK - 1);
  auto P = std::make_unique<CDTQ_JiaJinTu>(*model);
  Set_FenXiangXiShu(P.get(), id);
  int bDiZhen = 0, bZhuLi = 1, bZuHe12 = 1;
  Get_JiSuanTiaoJian(P.get(), id, bDiZhen, bZhuLi, bZuHe12);
  Set_RongXuXiShu(P.get(), bDiZhen, bZhuLi, bZuHe12);
  Set_RongXuXiShu_JJT(P.get(), bDiZhen, bZhuLi, bZuHe12);
  m_fKb_Req[k] = m_fKb;
  // The model keeps the combinations as prepared so far, with their allowable values.
  model->m_nZuHeNum = P->m_nZuHeNum;
  std::copy(std::begin(P->m_ZuHe), std::end(P->m_ZuHe), std::begin(model->m_ZuHe));
  m_bDiZhen = bDiZhen;

  if (book) fprintf_stored(book, "%s\n内部稳定性验算\n", std::string(58, '-').c_str());
  *P = *model;
  if (!Get_JiSuanCanShu(P.get(), m_fQiangShen_A, m_fQiangShen_W, m_fQiangShen_X, m_fQiangShen_Y, m_fQiangDi_X1,
                        m_fQiangDi_Y1, m_fQiangDi_X2, m_fQiangDi_Y2, m_fX_DingBei, m_fY_DingBei))
    return 0;
  const float H = model->Get_H_Qiang();
  int ok = 0;
  if (model->m_nNeiBuFangFa == 1) {
    // The wedge on the facing in the reinforced fill gives the rupture plane and the pressure the
    // strips hold.
    if (book) fprintf_stored(book, "采用楔体平衡分析法\n");
    auto Q = std::make_unique<CDTQ_JiaJinTu>(*model);
    m_nFenXiFa = 1;
    const float yb = BaseDepth(*Q);
    // The strips take the combination's surcharges as columns of the fill over them (the railway
    // rules press the strips with those of the loaded track only); the book shows the columns
    // once, as the wedge below takes them.
    m_pFile = nullptr;
    Reset_h0_bDiZheng(id, Q.get(), yb, 0, -yb, H, 0);
    m_pFile = book;
    *P = *model;
    P->m_fTianTu_Gama = P->m_fGama_JiaJin, P->m_fTianTu_Fai = P->m_fFai_JiaJin, P->m_nTuYaLiFangFa = 0;
    P->m_bFenCengTianTu = 0;
    // The surcharges become columns of the reinforced fill that the wedge is made of, so that
    // a column weighs what its load does.
    Reset_h0_bDiZheng(id, P.get(), yb, 0, -yb, H, 0);
    if (!Cal_TuYaLi(id, 0, P.get())) return 0;
    Murus_Draw_TuYaLi_Row(*this, P.get(), 2 * k + 1, book, m_strGK[k], 0,
                          [&] { return Draw_TuYaLi_Tu(P.get(), 0, "墙面板后的土压力", Q.get()); });
    ok = XieTi_FenXiFa(Q.get());
  } else {
    // The strips carry the road up to the vertical through the active zone's width.
    if (book) fprintf_stored(book, "采用应力分析法\n");
    auto Q = std::make_unique<CDTQ_JiaJinTu>(*model);
    m_nFenXiFa = 0;
    const float yb = BaseDepth(*Q);
    Reset_h0_bDiZheng(id, Q.get(), yb, yb / 3, -yb, H, 0);
    ok = YingLi_FenXiFa(Q.get());
  }

  if (book) fprintf_stored(book, "%s\n外部稳定性验算\n", std::string(58, '-').c_str());
  *P = *model;
  if (!Get_JiSuanCanShu(P.get(), m_fQiangShen_A, m_fQiangShen_W, m_fQiangShen_X, m_fQiangShen_Y, m_fQiangDi_X1,
                        m_fQiangDi_Y1, m_fQiangDi_X2, m_fQiangDi_Y2, m_fX_DingBei, m_fY_DingBei))
    return 0;
  // The body's checks take the combination's surcharges over the whole road; the pressure step
  // changes its model (layers, wall friction) further: it gets a copy of its own.
  auto Q = std::make_unique<CDTQ_JiaJinTu>(*model);
  m_nFenXiFa = 2;
  const float yb = BaseDepth(*Q);
  Reset_h0_bDiZheng(id, Q.get(), yb, 0, -yb, H, 0);
  *P = *Q;
  if (!Cal_TuYaLi(id, m_fQiangDi_B, P.get())) return 0;
  // Under the wedge method the facing's pressure took row 0.
  const bool wedge = model->m_nNeiBuFangFa == 1;
  const int row = wedge ? 1 : 0;
  Murus_Draw_TuYaLi_Row(*this, P.get(), 2 * k + 1, wedge ? nullptr : book, m_strGK[k], row,
                        [&] { return Draw_TuYaLi_Tu(P.get(), row, "加筋体墙体后的土压力", Q.get()); });
  *P = *Q;
  if (!LiXi_JiSuan(P.get(), book)) return 0;
  // Each check keeps its verdict of the combination in its own flag.
  *P = *Q;
  m_bOK_HuaYi = HuaYi_YanSuan(P.get());
  *P = *Q;
  m_bOK_QingFu = QingFu_YanSuan(P.get());
  m_strError.Empty();
  *P = *Q;
  m_bOK_DiJi = DiJi_YanSuan(P.get());
  if (!m_bOK_DiJi && !m_strError.IsEmpty()) return 0;
  *P = *Q;
  m_bWD_OK = Slipcal_YanSuan(P.get(), m_nCurZuHe);
  m_bAllOK = m_bAllOK && ok && m_bOK_HuaYi && m_bOK_QingFu && m_bOK_DiJi && m_bWD_OK;
  return 1;
}
