// Crack width by GB 50010-2010: ordinary, prestressed and circular sections.
#include <cmath>

#include "calcore/JssItem.h"
#include "calcore/LieFen.h"
#include "crack_book.h"
#include "drawkit3d/messages.h"
#include "drawkit3d/numerics.h"

using namespace crackbook;

CJsLieFen_2010::CJsLieFen_2010() : m_nItem(0) {}
CJsLieFen_2010::~CJsLieFen_2010() = default;

float CJsLieFen_2010::Cal(float N, float M, int kind, cross_lf* s) {
  m_nItem = 0;
  G_vsNewJss.GetIndex("LIEFENG_N1", m_nItem);
  if (!s) {
    tell_error(0, "裂缝计算数据错误！");
    return 0;
  }
  if (kind != 1 && s->type == 5) {
    tell_error(0, "圆形截面此种受力状态下不能计算！");
    return 0;
  }
  const bool prestressed = s->prestress == 1 || s->prestress == 2;
  m_bOverStress = 0;
  g_nJssItem = 1;
  const float h = s->h, b = s->b, as = s->a_s, asc = s->a_s_c, As = s->As, Ap = s->Ap;
  const float h0 = h - as;
  VrJGFunEx::CorrectIndex(kind, 1, 4, 0, nullptr);
  VrJGFunEx::CorrectIndex(s->prestress, 0, 2, 0, nullptr);
  if (h <= 0.00001f) return 0;
  if (s->type != 5 && b <= 0.00001f) return 0;
  if (kind == 3 && (std::fabs(M) < 1 || As + Ap < 1)) return 0;
  if (kind == 4 && (std::fabs(N) < 1 || As + Ap < 1)) return 0;
  const float e0 = std::fabs(M / N);
  if (kind == 4 && e0 / h0 <= 0.55f) {
    LfText("　(%d)根据《混凝土规范》 第7.1.2 注3), 偏压计算时 e`0~/h`0~=(%.0f/%.0f)/%.3f=%.2f <= 0.55, 不需要验算裂缝。",
           ++m_nItem, std::fabs(M) / 1e6, std::fabs(N) / 1000, h0 / 1000, e0 / h0);
    m_fStress = 0;
    return 0;
  }
  float sigma = 0;
  if (prestressed) {
    if (kind == 1) {
      sigma = (std::fabs(N) - std::fabs(s->Np0)) / (As + Ap);
      LfText("　(%d)预应力混凝土构件受拉区纵向钢筋的等效应力计算, 根据《混凝土规范》式7.1.4-9: ", ++m_nItem);
      LfFormula("greek(s)`sq=(N`k-N`str(p0))/(A`s+A`p)=(%.1f-%.1f)/(%.0f+%.0f)=%.4f*mark(str(N/mm),,2)", std::fabs(N),
                std::fabs(s->Np0), As, Ap, sigma);
    } else {
      LfText("　(%d)受拉钢筋应力计算, 根据《混凝土规范》式7.1.4-10: ", ++m_nItem);
      const float alpha1 = s->prestress == 2 ? 0.3f : 1.0f;
      const float z = Get_Z_YYL(M, s);
      if (z < 0.0001f) {
        sigma = 0;
      } else {
        sigma = (M - s->Np0 * (z - s->ep)) / ((alpha1 * Ap + As) * z);
        LfFormula("greek(s)`sq=(M`k-N`str(p0)*(z-e`p))/((greek(a)`1*A`p+A`s)*z)=(%.1f-%.1f**(%.0f-%.0f))/((%.1f**%.0f+%.0f)*"
                  "*%.0f)=%.4f*mark(str(N/mm),,2)",
                  M, s->Np0, z, s->ep, alpha1, Ap, As, z, sigma);
      }
    }
  } else {
    LfText("　(%d)截面有效高度: ", ++m_nItem);
    LfFormula("h`0=h-a`s=%.0f-%.0f=%.0f*mm", h, as, h0);
    switch (kind) {
      case 1:
        sigma = std::fabs(N) / As;
        LfText("　(%d)受拉钢筋应力计算, 根据《混凝土规范》式7.1.4-1: ", ++m_nItem);
        LfFormula("greek(s)`sq=N`q/A`s=%.1f/%.0f=%.4f*mark(str(N/mm),,2)", std::fabs(N), As, sigma);
        break;
      case 2: {
        const float e1 = e0 + h / 2 - asc;
        sigma = std::fabs(N) * e1 / ((h0 - asc) * As);
        LfText("　(%d)受拉钢筋应力计算, 根据《混凝土规范》式7.1.4-2: ", ++m_nItem);
        LfFormula("e`0=M`q/N`q**1000=%.1f/%.1f**1000=%.0f*mm", std::fabs(M), std::fabs(N), e0);
        LfFormula("e'=h/2-a`s+e`0=%.0f-%.0f+%.0f=%.0f*mm", h / 2, asc, e0, e1);
        LfFormula("greek(s)`sq=N`q*e'/(A`s*(h`0-mark(a,s,')))=%.1f**%.0f/(%.0f**(%.0f-%.0f))=%.4f*mark(str(N/mm),,2)",
                  std::fabs(N), e1, As, h0, asc, sigma);
        break;
      }
      case 3:
        sigma = std::fabs(M) / (0.87 * h0 * As);
        LfText("　(%d)受拉钢筋应力计算, 根据《混凝土规范》式7.1.4-3: ", ++m_nItem);
        LfFormula("greek(s)`sq=M`q/(0.87*h`0*A`s)=%.1f/(%.2f**%.0f**%.0f)=%.4f*mark(str(N/mm),,2)", std::fabs(M), 0.87, h0,
                  As, sigma);
        break;
      default: {
        LfText("　(%d)受拉钢筋应力计算, 根据《混凝土规范》式7.1.4-4: ", ++m_nItem);
        const float r = cal_zz(N, M, s);
        sigma = std::fabs(N) / (r * As);
        break;
      }
    }
  }
  if (sigma >= s->fyk)
    m_vs.SetVar("LieFeng.stress", "钢筋应力",
                "\x01"
                "06钢筋应力 = %.3f(N/mm^2~) >= f`yk~ = %.3f(N/mm^2~)。钢筋发生屈服，裂缝宽度计算无意义！",
                sigma, s->fyk);
  else
    m_vs.SetVar("LieFeng.stress", "钢筋应力", "钢筋应力 = %.3f(N/mm^2~) < f`yk~ = %.3f(N/mm^2~)。", sigma, s->fyk);
  // The equivalent stress of a prestressed section is shared with tendons whose
  // strength is not fyk: it is marked in the stress text only, not flagged.
  if (sigma >= s->fyk && !prestressed) {
    set_over_stress(sigma, s->fyk);
    LfText("　　 σ`sq~=%.4f > f`yk~=%.2fN/mm^2~, \x01"
           "06钢筋应力超限!",
           sigma, s->fyk);
  }
  LfText("　(%d)按有效受拉混凝土截面面积计算的纵向受拉钢筋配筋率, 根据《混凝土规范》式7.1.2-4: ", ++m_nItem);
  const float Ah = prestressed ? s->Ah : 0.0f;
  CString ins1, ins2;
  if (prestressed) {
    ins1 = "-A`h";
    ins2.Format("-%.0f", Ah);
  }
  const char* i1 = ins1.GetString();
  const char* i2 = ins2.GetString();
  const float bf = s->bf, hf = s->hf, bfc = s->bf_c, hfc = s->hf_c;
  float ate;
  if (kind == 1) {
    switch (s->type) {
      case 2:
        ate = b * h + (bfc - b) * hfc - Ah;
        LfFormula("A`te=b*h+(mark(b, f, ')-b)*mark(h, f, ')%s=%.0f**%.0f+(%.0f-%.0f)**%.0f%s=%.0f*mm^2", i1, b, h, bfc, b,
                  hfc, i2, ate);
        break;
      case 3:
        ate = b * h + (bf - b) * hf - Ah;
        LfFormula("A`te=b*h+(b`f-b)*h`f%s=%.0f**%.0f+(%.0f-%.0f)**%.0f%s=%.0f*mm^2", i1, b, h, bf, b, hf, i2, ate);
        break;
      case 4:
        ate = b * h + (bf - b) * hf + (bfc - b) * hfc - Ah;
        LfFormula("A`te=b*h+(b`f-b)*h`f+(mark(b, f, ')-b)*mark(h, f, ')%s=%.0f**%.0f+(%.0f-%.0f)**%.0f+(%.0f-%.0f)**%.0f%"
                  "s=%.0f*mm^2",
                  i1, b, h, bf, b, hf, bfc, b, hfc, i2, ate);
        break;
      case 5:
        ate = 3.1415926f * h * h / 4 - Ah;
        LfFormula("A`te=πr^2~%s=π**%.0f**%.0f%s=%.0f*mm^2", i1, h / 2, h / 2, i2, ate);
        break;
      default:
        ate = b * h - Ah;
        LfFormula("A`te=b*h%s=%.0f**%.0f%s=%.0f*mm^2", i1, b, h, i2, ate);
        break;
    }
  } else if (s->type == 3 || s->type == 4) {
    ate = 0.5 * b * h + (bf - b) * hf - Ah;
    LfFormula("A`te=0.5*b*h+(b`f-b)*h`f%s=%.1f**%.0f**%.0f+(%.0f-%.0f)**%.0f%s=%.0f*mm^2", i1, 0.5, b, h, bf, b, hf, i2,
              ate);
  } else {
    ate = 0.5 * b * h - Ah;
    LfFormula("A`te=0.5*b*h%s=%.1f**%.0f**%.0f%s=%.0f*mm^2", i1, 0.5, b, h, i2, ate);
  }
  float rouTe = (As + Ap) / ate;
  LfFormula("greek(r)`te=(A`s+A`p)/A`te=(%.0f+%.0f)/%.0f=%.4f", As, Ap, ate, rouTe);
  if (rouTe < 0.01f) {
    LfText("　　 ρ`te~=%.4f < 0.01, 取ρ`te~=0.01", rouTe);
    rouTe = 0.01f;
  }
  float psi;
  if (s->repeated == 1) {
    psi = 1;
    LfText("　(%d)裂缝间纵向受拉钢筋应变不均匀系数,按《混凝土规范》(7.1.2)", ++m_nItem);
    LfText("　   对直接承受重复荷载的构件，取ψ=1。");
  } else {
    LfText("　(%d)裂缝间纵向受拉钢筋应变不均匀系数, 根据《混凝土规范》式7.1.2-2: ", ++m_nItem);
    psi = 1.1 - 0.65 * s->ftk / (rouTe * sigma);
    LfFormula("greek(y)=1.1-0.65*f`tk/(greek(r)`te*greek(s)`s)=1.1-0.65**%.2f/(%.4f**%.4f)=%.4f", s->ftk, rouTe, sigma,
              psi);
    if (psi < 0.2f) {
      LfText("　　 ψ=%.4f < 0.2, 取ψ=0.2", psi);
      psi = 0.2f;
    }
    if (psi > 1) {
      LfText("　　 ψ=%.4f > 1, 取ψ=1", psi);
      psi = 1;
    }
  }
  float w = crack_w(kind, sigma, rouTe, psi, s);
  if (s->crane) {
    LfText("　　 按《混凝土规范》7.1.2 注1，对承受吊车重复荷载但不需要作疲劳验算的受弯构件，最大裂缝宽度可乘以系数0.85。");
    LfText("　　 W`max~=%.3f×0.85=%.3fmm", w, 0.85 * w);
    w = 0.85 * w;
  }
  if (s->mesh) {
    LfText("　　 按《混凝土规范》7.1.2 注2，对按《混凝土规范》9.2.15条配置表层钢筋网片的梁，最大裂缝宽度适当折减，折减系数0.7。");
    LfText("　　 W`max~=%.3f×0.7=%.3fmm", w, 0.7 * w);
    w = 0.7 * w;
  }
  m_vs.SetVar("LieFeng.w", "裂缝宽度", "最大裂缝宽度：ω`max~= %.3f(mm)。", w);
  m_fStress = sigma;
  m_fRouTe = rouTe;
  m_fPsi = psi;
  m_fWmax = w;
  G_vsNewJss.SetIndex("LIEFENG_N1", m_nItem);
  return w;
}

float CJsLieFen_2010::crack_w(int kind, float sigma, float rouTe, float psi, cross_lf* s) {
  float c = s->c;
  if (c < 20) {
    c = 20;
    LfText("　   最外层纵向受拉钢筋外边缘至受拉区底边的距离c`s~<20，取c`s~=20");
  } else if (c > 65) {
    c = 65;
    LfText("　   最外层纵向受拉钢筋外边缘至受拉区底边的距离c`s~>65，取c`s~=65");
  }
  const float nu = s->nu;
  const float deq = s->d / nu;
  LfText("　   受拉区纵向钢筋的相对粘结特性系数ν`i~=%.1f", nu);
  LfText("　   受拉区纵向钢筋的等效直径d`eq~: ");
  LfFormula("d`eq=sum(n`i*mark(d,i,2))/sum(n`i*greek(n)`i*d`i)=%.0f*mm", deq);
  int k = kind, pre = s->prestress;
  VrJGFunEx::CorrectIndex(k, 1, 4, 0, nullptr);
  VrJGFunEx::CorrectIndex(pre, 0, 2, 0, nullptr);
  static const float kAcr[3][4] = {{2.7f, 2.4f, 1.9f, 1.9f}, {2.2f, 2.2f, 1.5f, 1.5f}, {2.2f, 2.2f, 1.5f, 1.5f}};
  const float acr = kAcr[pre][k - 1];
  LfText("　   根据《混凝土规范》表7.1.2-1 构件受力特征系数 α`cr~ = %.1f: ", acr);
  LfText("　(%d)最大裂缝宽度计算, 根据《混凝土规范》式7.1.2-1: ", ++m_nItem);
  float w = acr * psi * sigma * (1.9 * c + 0.08 * deq / rouTe) / s->Es;
  LfFormula("greek(w)`max=greek(a)`cr*greek(Y)*((greek(s)`s)/E`s)*brace(,,1.9*c`s+0.08*((d`eq)/greek(r)`te)");
  LfFormula("=%.1f**%.4f**(%.2f/%.0f)**brace(,,1.9**%.0f+0.08**(%.1f/%.4f))=%.3f*mm", acr, psi, sigma, s->Es, c, deq,
            rouTe, w);
  if (w < 0) {
    LfText("　  ω`max~=%.3f(mm)<0，ω`max~取0", w);
    w = 0;
  }
  return w;
}

float CJsLieFen_2010::Get_Z_YYL(float M, cross_lf* s) {
  const float e = std::fabs(s->ep) + std::fabs(M / s->Np0);
  LfFormula("e=e`p+M`k/N`str(p0)=%.2f+%.1f/%.1f=%.1f*mm", std::fabs(s->ep), std::fabs(M), std::fabs(s->Np0), e);
  const float h0 = s->h - s->a_s, b = s->b;
  float hfc = s->hf_c;
  if (0.2f * h0 < hfc) {
    LfFormula("mark(h,f,')=%.0f*mm>0.2*h`0=%.1f**%.0f=%.0f*mm", hfc, 0.2, h0, 0.2 * h0);
    LfText("　　取h`f~'=%.0fmm", 0.2 * h0);
    hfc = 0.2 * h0;
  }
  float gf = (s->bf_c - b) * hfc / (b * h0);
  if (s->type == 1 || s->type == 3) {
    gf = 0;
    LfFormula("mark(greek(g),f,')=0");
  } else {
    LfFormula("mark(greek(g),f,')=(mark(b,f,')-b)*mark(h,f,')/(b*h`0)=(%.0f-%.0f)**%.0f/(%.0f**%.0f)=%.2f", s->bf_c, b,
              hfc, b, h0, gf);
  }
  float z = (0.87 - 0.12 * (1 - gf) * (h0 / e) * (h0 / e)) * h0;
  if (0.87f * h0 < z) {
    z = 0.87 * h0;
    LfFormula("z=0.87h`0=%.2f**%.0f=%.1f*mm", 0.87, h0, z);
  } else {
    LfFormula(
        "z=brace([,],0.87-0.12*brace(,,1-mark(greek(g),f,'))*(h`0/e)^2)*h`0=brace([,],%.2f-%.2f**brace(,,%.0f-%.2f)**(%."
        "0f/%.0f)^2)**%.0f=%.1f*mm",
        0.87, 0.12, 1.0, gf, h0, e, h0, z);
  }
  return z;
}
