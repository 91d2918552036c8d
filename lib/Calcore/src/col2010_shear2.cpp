// The 2010 rectangular column with shear in both directions: the section
// limits of each direction (0.2 under the seismic combination, else 0.25)
// and a stirrup search that keeps the ratio of the two uniaxial results.
#include <cmath>
#include <cstdio>
#include <cstring>

#include "calcore/Column2010.h"
#include "calcore/VarStoreEx.h"
#include "drawkit3d/messages.h"

namespace {
const char* const kT = "InsertText";
const char* const kF = "InsertFormula";
}  // namespace

void PJ_COLUMN_2010::Shuang_LaYaJian(float a, float bRatio) {
  Ini_CJCX();
  // A zero shear or a zero uniaxial result leaves the angle or the ratio
  // undefined; NaN limits would then read as a section too small.
  if (!(std::fabs(Vx) > 0.0001f) || !(std::fabs(Vy) > 0.0001f) || !(a > 0) || !(bRatio > 0)) {
    tell_error(0, "双向受剪计算要求两个方向的剪力及单向配箍结果均不为零!");
    return;
  }
  int k = 1;
  const float b0 = b - as, h0 = h - as;
  const float b1 = b - 2 * (as - 10), h1 = h - 2 * (as - 10);
  const float aVx = std::fabs(Vx), aVy = std::fabs(Vy);
  const float theta = std::atan(aVy / aVx);
  const float g = gamma_RE_v;
  const float fac = bSeismic ? 0.2f : 0.25f;
  const char* capClause = bSeismic ? "11.4.10" : "6.3.17";
  const float Vxlim = fac * m_fBetaC2010 * fc * h * b0 * std::cos(theta) / g;
  const float Vylim = fac * m_fBetaC2010 * fc * b * h0 * std::sin(theta) / g;
  const char* suffix = bSeismic ? "/γ`RE~" : "";
  G_vsNewJss.AddVar("JIAN", kT, "　  (%d)截面验算, 根据《混凝土规范》式%s: ", k++, bSeismic ? "11.4.9" : "6.3.16");
  G_vsNewJss.AddVar("JIAN", kT, "　  计算剪力V的作用方向与x轴的夹角θ: ");
  G_vsNewJss.AddVar("JIAN", kF, "greek(q)=arctan(V`y/V`x)=arctan(%.0f/%.0f)=%.3f", std::fabs(Vy_in), std::fabs(Vx_in),
                    theta);

  const float V0x = aVx / g;
  if (V0x <= Vxlim) {
    m_vsJianNiu.SetVar("Zhu.Jian.RTF.JieMian_X", "柱截面尺寸是否不足", "V`x~=%.2fkN < %.2fβ`c~f`c~hb`0~cosθ%s=%.2fkN 截面满足",
                       V0x / 1000, fac, suffix, Vxlim / 1000);
    if (bSeismic)
      G_vsNewJss.AddVar("JIAN", kF,
                        "V`x=%.2f*kN<(%.2f*greek(b)`c*f`c*h*b`0*cos(greek(q)))/greek(g)`RE=(%.2f**%.1f**%.1f**%.0f**%.0f**%.3f)/%.2f=%.2f*kN",
                        V0x / 1000, fac, fac, m_fBetaC2010, fc, h, b0, std::cos(theta), g, Vxlim / 1000);
    else
      G_vsNewJss.AddVar("JIAN", kF,
                        "V`x=%.2f*kN<%.2f*greek(b)`c*f`c*h*b`0*cos(greek(q))=%.2f**%.1f**%.1f**%.0f**%.0f**%.3f=%.2f*kN",
                        V0x / 1000, fac, fac, m_fBetaC2010, fc, h, b0, std::cos(theta), Vxlim / 1000);
    G_vsNewJss.AddVar("JIAN", kT, "　  x向截面尺寸满足要求。");
  } else {
    SetMsg(1, "双向受剪x向抗剪截面尺寸不满足要求:   V=%.2f(kN)   >   截面强度=%.2f(kN)\n", V0x / 1000, Vxlim / 1000);
    m_vsJianNiu.SetVar("Zhu.Jian.RTF.JieMian_X", "柱截面尺寸是否不足",
                       "　\x01" "06V`x~=%.2fkN > %.2fβ`c~f`c~hb`0~cosθ%s=%.2fkN 截面尺寸不满足要求!", V0x / 1000, fac, suffix,
                       Vxlim / 1000);
    if (bSeismic)
      G_vsNewJss.AddVar("JIAN", kF,
                        "V`x=%.2f*kN>(%.2f*greek(b)`c*f`c*h*b`0*cos(greek(q)))/greek(g)`RE=(%.2f**%.1f**%.1f**%.0f**%.0f**%.3f)/%.2f=%.2f*kN",
                        V0x / 1000, fac, fac, m_fBetaC2010, fc, h, b0, std::cos(theta), g, Vxlim / 1000);
    else
      G_vsNewJss.AddVar("JIAN", kF,
                        "V`x=%.2f*kN>%.2f*greek(b)`c*f`c*h*b`0*cos(greek(q))=%.2f**%.1f**%.1f**%.0f**%.0f**%.3f=%.2f*kN",
                        V0x / 1000, fac, fac, m_fBetaC2010, fc, h, b0, std::cos(theta), Vxlim / 1000);
    G_vsNewJss.AddVar("JIAN", kT, "　  \x01" "06双向受剪x向截面尺寸不满足要求!");
  }
  const float V0y = aVy / g;
  if (V0y <= Vylim) {
    m_vsJianNiu.SetVar("Zhu.Jian.RTF.JieMian_Y", "柱截面尺寸是否不足", "V`y~=%.2fkN < %.2fβ`c~f`c~bh`0~sinθ%s=%.2fkN 截面满足",
                       V0y / 1000, fac, suffix, Vylim / 1000);
    if (bSeismic)
      G_vsNewJss.AddVar("JIAN", kF,
                        "V`y=%.2f*kN<(%.2f*greek(b)`c*f`c*b*h`0*sin(greek(q)))/greek(g)`RE=(%.2f**%.1f**%.1f**%.0f**%.0f**%.3f)/%.2f=%.2f*kN",
                        V0y / 1000, fac, fac, m_fBetaC2010, fc, b, h0, std::sin(theta), g, Vylim / 1000);
    else
      G_vsNewJss.AddVar("JIAN", kF,
                        "V`y=%.2f*kN<%.2f*greek(b)`c*f`c*b*h`0*sin(greek(q))=%.2f**%.1f**%.1f**%.0f**%.0f**%.3f=%.2f*kN",
                        V0y / 1000, fac, fac, m_fBetaC2010, fc, b, h0, std::sin(theta), Vylim / 1000);
    G_vsNewJss.AddVar("JIAN", kT, "　  y向截面尺寸满足要求。");
  } else {
    // Appended to the x text within the slot (bounded).
    char prev[kColumnMsgLen];
    std::memcpy(prev, msg[1], sizeof prev);
    const int hadX = flags[1];
    SetMsg(1, "%s双向受剪y向抗剪截面尺寸不满足要求:   V=%.2f(kN)   >   截面强度=%.2f(kN)\n", hadX ? prev : "",
           V0y / 1000, Vylim / 1000);
    m_vsJianNiu.SetVar("Zhu.Jian.RTF.JieMian_Y", "柱截面尺寸是否不足",
                       "　\x01" "06V`y~=%.2fkN > %.2fβ`c~f`c~bh`0~sinθ%s=%.2fkN 截面尺寸不满足要求!", V0y / 1000, fac, suffix,
                       Vylim / 1000);
    if (bSeismic)
      G_vsNewJss.AddVar("JIAN", kF,
                        "V`y=%.2f*kN>(%.2f*greek(b)`c*f`c*b*h`0*sin(greek(q)))/greek(g)`RE=(%.2f**%.1f**%.1f**%.0f**%.0f**%.3f)/%.2f=%.2f*kN",
                        V0y / 1000, fac, fac, m_fBetaC2010, fc, b, h0, std::sin(theta), g, Vylim / 1000);
    else
      G_vsNewJss.AddVar("JIAN", kF,
                        "V`y=%.2f*kN>%.2f*greek(b)`c*f`c*b*h`0*sin(greek(q))=%.2f**%.1f**%.1f**%.0f**%.0f**%.3f=%.2f*kN",
                        V0y / 1000, fac, fac, m_fBetaC2010, fc, b, h0, std::sin(theta), Vylim / 1000);
    G_vsNewJss.AddVar("JIAN", kT, "　  \x01" "06双向受剪y向截面尺寸不满足要求!");
  }

  float lx = std::fabs(My_in) / (std::fabs(Vx_in) * b0);
  float ly = std::fabs(Mx_in) / (std::fabs(Vy_in) * h0);
  lx = lx < 1 ? 1 : lx > 3 ? 3 : lx;
  ly = ly < 1 ? 1 : ly > 3 ? 3 : ly;
  G_vsNewJss.AddVar("JIAN", kT, "　  (%d)配筋计算: ", k++);
  float Nw = std::fabs(N_in);
  const float Nlim = 0.3f * fc * b * h;
  if (Nw > Nlim) {
    G_vsNewJss.AddVar("JIAN", kT, "　  N=%.2fkN > 0.3f`c~A=%.1f×%.1f×%.0f=%.2fkN, 取N=%.2fkN", Nw / 1000, 0.3, fc, b * h,
                      Nlim / 1000, Nlim / 1000);
    Nw = Nlim;
  }
  const float Avmin = rho_v_min * b * h / (b1 + h1);
  const float ratio = bRatio / a;
  if (a < bRatio) {
    Asv_x = Avmin;
    Asv_y = ratio * Avmin;
  } else {
    Asv_y = Avmin;
    Asv_x = Avmin / ratio;
  }
  const float tanT = std::tan(theta);
  float Vux = 0, Vuy = 0, Vxu = 0, Vyu = 0;
  auto capacity = [&] {
    if (bSeismic) {
      Vux = (1.05f / (lx + 1) * ft * h * b0 + fyv * Asv_x * b0 + 0.056f * Nw) / g;
      Vuy = (1.05f / (ly + 1) * ft * b * h0 + fyv * Asv_y * h0 + 0.056f * Nw) / g;
    } else {
      Vux = 1.75f / (lx + 1) * ft * h * b0 + fyv * Asv_x * b0 + 0.07f * Nw;
      Vuy = 1.75f / (ly + 1) * ft * b * h0 + fyv * Asv_y * h0 + 0.07f * Nw;
    }
    Vxu = Vux / std::sqrt(1 + (Vux * tanT / Vuy) * (Vux * tanT / Vuy));
    Vyu = Vuy / std::sqrt(1 + (Vuy / (Vux * tanT)) * (Vuy / (Vux * tanT)));
  };
  int trials = 0;
  for (int step = 0;; ++step) {
    capacity();
    const int ok = aVx <= Vxu && aVy <= Vyu;
    const float before = Asv_x;
    const int done = GrowBisectStep(&Asv_x, ok, 0.01f, step);
    if (before != 0) Asv_y *= Asv_x / before;
    if (done) break;
    ++trials;
    if (step + 1 > 1000) {
      tell_error(201, "Can't Find value in Shuang_LaYaJian!");
      break;
    }
  }
  if (trials == 0) {
    const float A = b * h;
    if (Asv_x > Asv_y) {
      SetMsg(3, "y向箍筋加密区构造配筋:   Av(b1+h1)/(A*s)=%.3f%%\n", Asv_y * (b1 + h1) / A * 100);
      m_vsJianNiu.SetVar("Zhu.Jian.bGouZao_Y", "抗剪箍筋构造配筋", "%d", 1);
      G_vsNewJss.AddVar("JIAN", kT, "　  根据《混凝土规范》%s, 经试算, y向箍筋构造配筋即可满足要求: ", capClause);
    } else if (Asv_x < Asv_y) {
      SetMsg(3, "x向箍筋加密区构造配筋:   Av(b1+h1)/(A*s)=%.3f%%\n", Asv_x * (b1 + h1) / A * 100);
      m_vsJianNiu.SetVar("Zhu.Jian.bGouZao_X", "抗剪箍筋构造配筋", "%d", 1);
      G_vsNewJss.AddVar("JIAN", kT, "　  根据《混凝土规范》%s, 经试算, x向箍筋构造配筋即可满足要求: ", capClause);
    } else {
      SetMsg(3, "箍筋加密区构造配筋:   Av(b1+h1)/(A*s)=%.3f%%\n", Asv_x * (b1 + h1) / A * 100);
      m_vsJianNiu.SetVar("Zhu.Jian.bGouZao_X", "抗剪箍筋构造配筋", "%d", 1);
      m_vsJianNiu.SetVar("Zhu.Jian.bGouZao_Y", "抗剪箍筋构造配筋", "%d", 1);
      G_vsNewJss.AddVar("JIAN", kT, "　  根据《混凝土规范》%s, 经试算, x向和y向箍筋构造配筋即可满足要求: ", capClause);
    }
    G_vsNewJss.AddVar("JIAN", kF,
                      "A`vmin/s=greek(r)`min*b*h/(b-2*(a`s-10)+h-2*(a`s-10))=%.4f**%.0f**%.0f/(%.0f-%.0f**(%.0f-%.0f)+%.0f-%.0f**(%.0f-%.0f))=%.3f*mm^2*str(/mm)",
                      rho_v_min, b, h, b, 2.0, as, 10.0, h, 2.0, as, 10.0, Avmin);
    G_vsNewJss.AddVar("JIAN", kT, "　  双向受剪计算的箍筋需符合单向受剪计算出的箍筋比例, 此时: ");
    G_vsNewJss.AddVar("JIAN", kF, "A`svy/s=%.3f*mm^2*str(/mm)", Asv_y);
    G_vsNewJss.AddVar("JIAN", kF, "A`svx/s=%.2f**%.3f=%.3f*mm^2*str(/mm)", a / bRatio, Asv_y, Asv_x);
    G_vsNewJss.AddVar("JIAN", kT, "　  此时: ");
  } else {
    m_vsJianNiu.SetVar("Zhu.Jian.bGouZao_X", "抗剪箍筋构造配筋", "%d", 0);
    m_vsJianNiu.SetVar("Zhu.Jian.bGouZao_Y", "抗剪箍筋构造配筋", "%d", 0);
    G_vsNewJss.AddVar("JIAN", kT, "%s", "");
    G_vsNewJss.AddVar("JIAN", kT, "　  根据《混凝土规范》%s, 经试算取: ", capClause);
    G_vsNewJss.AddVar("JIAN", kF, "A`svx/s=%.3f*mm^2*str(/mm)", Asv_x);
    G_vsNewJss.AddVar("JIAN", kF, "A`svy/s=%.3f*mm^2*str(/mm)", Asv_y);
    G_vsNewJss.AddVar("JIAN", kT, "　  此时: ");
  }
  capacity();
  if (bSeismic) {
    G_vsNewJss.AddVar("JIAN", kF, "V`ux=(1.05/(greek(l)`x+1)*f`t*h*b`0+f`yv*A`svx*b`0/s+0.056*N)/greek(g)`RE");
    G_vsNewJss.AddVar("JIAN", kF, "=(%.2f/(%.2f+%.0f)**%.2f**%.0f**%.0f+%.1f**%.3f**%.0f+%.3f**%.2f**10^3)/%.2f=%.0f*N", 1.05,
                      lx, 1.0, ft, h, b0, fyv, Asv_x, b0, 0.056, Nw / 1000, g, Vux);
    G_vsNewJss.AddVar("JIAN", kF, "V`uy=(1.05/(greek(l)`y+1)*f`t*b*h`0+f`yv*A`svy*h`0/s+0.056*N)/greek(g)`RE");
    G_vsNewJss.AddVar("JIAN", kF, "=(%.2f/(%.2f+%.0f)**%.2f**%.0f**%.0f+%.1f**%.3f**%.0f+%.3f**%.2f**10^3)/%.2f=%.0f*N", 1.05,
                      ly, 1.0, ft, b, h0, fyv, Asv_y, h0, 0.056, Nw / 1000, g, Vuy);
  } else {
    G_vsNewJss.AddVar("JIAN", kF, "V`ux=1.75/(greek(l)`x+1)*f`t*h*b`0+f`yv*A`svx*b`0/s+0.07*N");
    G_vsNewJss.AddVar("JIAN", kF, "=%.2f/(%.2f+%.0f)**%.2f**%.0f**%.0f+%.1f**%.3f**%.0f+%.2f**%.2f**10^3=%.0f*N", 1.75, lx,
                      1.0, ft, h, b0, fyv, Asv_x, b0, 0.07, Nw / 1000, Vux);
    G_vsNewJss.AddVar("JIAN", kF, "V`uy=1.75/(greek(l)`y+1)*f`t*b*h`0+f`yv*A`svy*h`0/s+0.07*N");
    G_vsNewJss.AddVar("JIAN", kF, "=%.2f/(%.2f+%.0f)**%.2f**%.0f**%.0f+%.1f**%.3f**%.0f+%.2f**%.2f**10^3=%.0f*N", 1.75, ly,
                      1.0, ft, b, h0, fyv, Asv_y, h0, 0.07, Nw / 1000, Vuy);
  }
  G_vsNewJss.AddVar("JIAN", kT, "　  根据《混凝土规范》式%s-1和%s-2: ", capClause, capClause);
  // Each verdict follows its own final check, so a search that ran out of
  // steps does not read as satisfied.
  const int okX = aVx <= Vxu * 1.0001f, okY = aVy <= Vyu * 1.0001f;
  G_vsNewJss.AddVar("JIAN", kF,
                    "V`x=%.2f*kN%sV`ux/(sqr(1+(V`ux*tan(greek(q))/V`uy)^2))=%.0f/(sqr(%.0f+(%.0f**%.3f/%.0f)^2))=%.2f*kN",
                    aVx / 1000, okX ? "<" : ">", Vux, 1.0, Vux, tanT, Vuy, Vxu / 1000);
  G_vsNewJss.AddVar("JIAN", kT, okX ? "　  x方向受剪承载力满足要求!" : "　  \x01" "06x方向受剪承载力不满足要求!");
  G_vsNewJss.AddVar("JIAN", kF,
                    "V`y=%.2f*kN%sV`uy/(sqr(1+(V`uy/(V`ux*tan(greek(q))))^2))=%.0f/(sqr(%.0f+(%.0f/(%.0f**%.3f))^2))=%.2f*kN",
                    aVy / 1000, okY ? "<" : ">", Vuy, 1.0, Vuy, Vux, tanT, Vyu / 1000);
  G_vsNewJss.AddVar("JIAN", kT, okY ? "　  y方向受剪承载力满足要求!" : "　  \x01" "06y方向受剪承载力不满足要求!");
  m_vsJianNiu.SetVar("Zhu.Jian.bChaoJM", "抗剪截面是否不足", "%d", flags[1] ? 1 : 0);
}
