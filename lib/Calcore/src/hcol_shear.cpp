// Stirrups of one shear direction by the hydraulic column codes.
#include <algorithm>
#include <cstdarg>
#include <cmath>
#include <cstring>
#include <string>

#include "calcore/ColumnHydro.h"
#include "hcol_internal.h"

namespace hcol {

namespace {

// "V" at the start of a formula becomes "V/0.8" for a seismic 1996 design.
std::string Seismic08(const char* fmt) {
  // Only the first "(V-" is touched, and the printf placeholders keep their order, so the same
  // arguments fit both versions. "Asvx/s=(V-(0.2/..." becomes "Asvx/s=(V/0.8-(0.2/...", and a
  // format without "(V-" comes back unchanged.
  std::string s(fmt);
  const size_t p = s.find("(V-");
  if (p != std::string::npos) s.replace(p, 3, "(V/0.8-");
  return s;
}

// Forwards to SetVarV for formats put together at run time. The compiler can't check those, so the
// arguments must match the placeholders in number, type and order.
void SetVarS(CVarStore& vs, const char* name, const char* cap, const char* fmt, ...) {
  va_list ap;
  va_start(ap, fmt);
  vs.SetVarV(name, cap, fmt, ap);
  va_end(ap);
}

}  // namespace

// Gives the stirrup area per unit height (mm^2 per mm) for one direction. Forces are in N and
// lengths in mm; N <= 0 is compression. The section check comes first, then the strength formula
// for the edition and the sign of N, and last the construction minimum, which can only raise the
// result. factor is gamma_d*psi for 1996 and K for 2008, and V must already contain it.
void Dan_LaYaJian(PJ_COLUMN_OLD& c, int edition, float factor, float w, float d, float H, float V, float N,
                  float* Asv, const char* dir) {
  const bool e08 = edition == 2008;
  CVarStore& vs = c.vsJian;
  // Index into the text tables below: 0 for X, 1 for Y, 2 for a circle. A null dir or any other
  // string counts as a circle.
  const int which = (dir && strcmp(dir, "X向") == 0) ? 0 : ((dir && strcmp(dir, "Y向") == 0) ? 1 : 2);
  if (!dir) dir = "";
  static const char* const kJieMian[3] = {"Zhu.Jian.RTF.JieMian_X", "Zhu.Jian.RTF.JieMian_Y",
                                          "Zhu.Jian.RTF.JieMian_O"};
  static const char* const kAvName[3] = {"Zhu.Jian.RTF.Avx", "Zhu.Jian.RTF.Avy", "Zhu.Jian.RTF.Av"};
  static const char* const kAvCap[3] = {"X向箍筋面积计算", "Y向箍筋面积计算", "圆箍筋面积计算"};
  static const char* const kGouZao[3] = {"Zhu.Jian.bGouZao_X", "Zhu.Jian.bGouZao_Y", "Zhu.Jian.bGouZao_O"};
  static const char* const kSub[3] = {"x", "y", "c"};

  // The strengths are copied after this call, so whatever it changes in c reaches the formulas.
  c.Ini_CJCX();
  const float as = c.as, fc = c.fc, ft = c.ft, fyv = c.fyv;
  // Effective depth, e.g. 500 - 40 = 460. It is a divisor below, so d must exceed as.
  const float h0 = d - as;
  V = std::fabs(V);
  float lambda = H / (2 * h0);
  // With H = 3000 and h0 = 460 the ratio is 3.26 and is held at 3. Only the 1996 compression
  // formula uses it.
  lambda = std::min(std::max(lambda, 1.0f), 3.0f);

  const float cs = (e08 && c.bSeismic) ? 0.2f : 0.25f;
  // The extra 1 N keeps a shear equal to the limit from being reported through rounding.
  const float Vmax = cs * fc * w * h0 + 1;
  const float shown = e08 ? V : V / factor;  // 1996 shows the shear without gamma_d*psi
  // An overrun is only reported; the stirrup area is still computed and returned.
  if (V > Vmax) {
    if (e08)
      SetMsg(c, 1, "%s抗剪截面不足:   KV=%.2f(kN)   >   截面强度=%.2f(kN)\n", dir, V / 1000, Vmax / 1000);
    else
      SetMsg(c, 1, "%s抗剪截面不足:   V=%.2f(kN)   >   截面强度=%.2f(kN)\n", dir, V / factor / 1000,
             Vmax / factor / 1000);
  }
  {
    const std::string lead = std::string(e08 ? "KV`" : "V`") + kSub[which];
    // The literal is split after \x01 because a hex escape takes in every hex digit that follows,
    // so "06" would otherwise become part of it. In "%.2ff" the second f is printed text.
    const std::string fmt = V > Vmax ? "　\x01" "06" + lead + "~=%.2fkN > %.2ff`c~bh`0~=%.2fkN 截面不足!"
                                     : lead + "~=%.2fkN < %.2ff`c~bh`0~=%.2fkN 截面满足";
    SetVarS(vs, kJieMian[which], "柱截面尺寸是否不足", fmt.c_str(), shown / 1000, cs, Vmax / 1000);
  }

  float A;
  if (!e08) {
    // Dividing by 0.8 raises a seismic shear by a quarter: 200 kN counts as 250 kN.
    const float sigma = c.bSeismic ? 0.8f : 1.0f;
    if (N <= 0) {
      float Nc = std::fabs(N);
      // Stays empty unless the axial force is capped, so the closing %s of the texts then adds
      // nothing.
      char note[128] = "";
      // Takes the 0.85 back out of a seismic factor, e.g. 1.02 / 0.85 = 1.2.
      const float gamma_d = factor / (c.bSeismic ? 0.85f : 1.0f);
      if (Nc > gamma_d * 0.3f * fc * w * d) {
        Nc = 0.3f * fc * w * d;
        snprintf(note, sizeof note, "，N>0.3*fc*A，取N=0.3*fc*A=%.0fkN", Nc / 1000);
      }
      const float Vc = 0.2f / (lambda + 1.5f) * fc * w * h0 + 0.07f * Nc;
      // Negative when the concrete alone carries the shear; the minimum further down then takes
      // over. A remainder of 100000 N with fyv = 210 and h0 = 460 gives 100000 / 120750 = 0.828
      // mm^2/mm, shown as 828 mm^2/m.
      A = (V / sigma - Vc) / (1.25f * fyv * h0);
      static const char* const kFmt[3] = {
          "Asvx/s=(V-(0.2/(λ+1.5)*fc*h*b`0~+0.07*N))/(1.25*fyv*b`0~)=%.0fmm^2~/m%s",
          "Asvy/s=(V-(0.2/(λ+1.5)*fc*b*h`0~+0.07*N))/(1.25*fyv*h`0~)=%.0fmm^2~/m%s",
          "Asv/s=(V-(0.2/(λ+1.5)*fc*b*h`0~+0.07*N))/(1.25*fyv*h`0~)=%.0fmm^2~/m，[b=1.76r=%.0f，h`0~=1.6r=%.0f%s]"};
      const std::string fmt = sigma < 1 ? Seismic08(kFmt[which]) : std::string(kFmt[which]);
      // The circular text has two more placeholders, for w and h0, ahead of the note, hence the
      // separate calls.
      if (which < 2)
        SetVarS(vs, kAvName[which], kAvCap[which], fmt.c_str(), A * 1000, note);
      else
        SetVarS(vs, kAvName[which], kAvCap[which], fmt.c_str(), A * 1000, w, h0, note);
    } else {
      const float lam = 1.4f;
      const float Nt = std::fabs(N);
      float Vc = 0.2f / (lam + 1.5f) * fc * w * h0 - 0.2f * Nt;
      // Must be taken before the clamp on the next line, which would hide that tension has used up
      // the concrete share; the choice of text depends on it.
      const bool negative = Vc < 0;
      Vc = std::max(Vc, 0.0f);
      // Floor for tension members: fc = 11.9, w = 400 and fyv = 210 give 0.68 mm^2/mm.
      const float Amin = 0.03f * fc * w / fyv;
      A = std::max((V / sigma - Vc) / (1.25f * fyv * h0), Amin);
      const char* s1 = sigma < 1 ? "/0.8" : "";
      const char* s2 = "0.2";
      // A is already the larger of the two values, so not being above Amin means the floor
      // governed.
      if (!(A > Amin)) {
        static const char* const kF[3] = {"Asvx/s=0.03*fc*h/fyv=%.0fmm^2~/m", "Asvy/s=0.03*fc*b/fyv=%.0fmm^2~/m",
                                          "Asv/s=0.03*fc*b/fyv=%.0fmm^2~/m，[b=%.0f]"};
        if (which < 2)
          vs.SetVar(kAvName[which], kAvCap[which], kF[which], A * 1000);
        else
          vs.SetVar(kAvName[which], kAvCap[which], kF[which], A * 1000, w);
      } else if (!negative) {
        static const char* const kF[3] = {
            "Asvx/s=(V%s-(%s/(λ+1.5)*fc*h*b`0~-0.2*N))/(1.25*fyv*b`0~)=%.0fmm^2~/m",
            "Asvy=(V%s-(%s/(λ+1.5)*fc*b*h`0~-0.2*N))/(1.25*fyv*h`0~)=%.0fmm^2~/m",
            "Asv/s=(V%s-(%s/(λ+1.5)*fc*b*h`0~-0.2*N))/(1.25*fyv*h`0~)=%.0fmm^2~/m，[b=1.414r=%.0f，h`0~=%.0f]"};
        if (which < 2)
          vs.SetVar(kAvName[which], kAvCap[which], kF[which], s1, s2, A * 1000);
        else
          vs.SetVar(kAvName[which], kAvCap[which], kF[which], s1, s2, A * 1000, w, h0);
      } else {
        // These texts open with the concrete term, so s2 is passed before s1, the reverse of the
        // branch above.
        static const char* const kF[3] = {
            "%s/(λ+1.5)*fc*h*b`0~-0.2*N < 0, Asvx/s=V%s/(1.25*fyv*b`0~)=%.0fmm^2~/m",
            "%s/(λ+1.5)*fc*b*h`0~-0.2*N < 0, Asvy=V%s/(1.25*fyv*h`0~)=%.0fmm^2~/m",
            "%s/(λ+1.5)*fc*b*h`0~-0.2*N < 0, Asv/s=V%s/(1.25*fyv*h`0~)=%.0fmm^2~/m，[b=1.414r=%.0f，h`0~=%.0f]"};
        if (which < 2)
          vs.SetVar(kAvName[which], kAvCap[which], kF[which], s2, s1, A * 1000);
        else
          vs.SetVar(kAvName[which], kAvCap[which], kF[which], s2, s1, A * 1000, w, h0);
      }
    }
  } else {
    const float K = factor;
    if (N <= 0) {
      // K is taken off the compression again, otherwise the concrete share would grow with K. With
      // K = 1.2, 600 kN counts as 500 kN. V keeps its K.
      float Nc = std::fabs(N) / K;
      char note[128] = "";
      // For a 400 x 400 section with fc = 11.9 the help from compression stops at 571 kN.
      if (Nc > 0.3f * fc * w * d) {
        Nc = 0.3f * fc * w * d;
        snprintf(note, sizeof note, "，N>0.3*fc*A，取N=0.3*fc*A=%.0fkN", Nc / 1000);
      }
      const char* const* fmts;
      if (c.bSeismic) {
        static const char* const kF[3] = {
            "Asvx/s=(KV-0.30*ft*h*b`0~+0.056*N))/(fyv*b`0~)=%.0fmm^2~/m%s",
            "Asvy/s=(KV-0.30*ft*b*h`0~+0.056*N))/(fyv*h`0~)=%.0fmm^2~/m%s",
            "Asv/s=(KV-0.30*ft*b*h`0~+0.056*N))/(fyv*h`0~)=%.0fmm^2~/m，[b=1.76r=%.0f，h`0~=1.6r=%.0f%s]"};
        // The seismic case lowers both concrete terms and drops the 1.25 on the stirrups, so the
        // same shear needs more steel.
        const float Vc = 0.3f * ft * w * h0 + 0.056f * Nc;
        A = (V - Vc) / (fyv * h0);
        fmts = kF;
      } else {
        static const char* const kF[3] = {
            "Asvx/s=(KV-0.7*ft*h*b`0~+0.07*N)/(1.25*fyv*b`0~)=%.0fmm^2~/m%s",
            "Asvy/s=(KV-0.7*ft*b*h`0~+0.07*N)/(1.25*fyv*h`0~)=%.0fmm^2~/m%s",
            "Asv/s=(KV-0.7*ft*b*h`0~+0.07*N)/(1.25*fyv*h`0~)=%.0fmm^2~/m，[b=1.76r=%.0f，h`0~=1.6r=%.0f%s]"};
        const float Vc = 0.7f * ft * w * h0 + 0.07f * Nc;
        A = (V - Vc) / (1.25f * fyv * h0);
        fmts = kF;
      }
      if (which < 2)
        vs.SetVar(kAvName[which], kAvCap[which], fmts[which], A * 1000, note);
      else
        vs.SetVar(kAvName[which], kAvCap[which], fmts[which], A * 1000, w, h0, note);
    } else {
      // Nt already holds the 0.2 and has K removed, so it is subtracted as it stands.
      const float Nt = 0.2f * std::fabs(N) / K;
      float Vc;
      if (c.bSeismic) {
        Vc = 0.3f * ft * w * h0 - Nt;
        // The clamp applies only inside this expression. Vc keeps its sign because the text is
        // chosen by it afterwards.
        A = std::max((V - std::max(Vc, 0.0f)) / (h0 * fyv), 0.36f * ft * w / fyv);
      } else {
        Vc = 0.7f * ft * w * h0 - Nt;
        A = std::max((V - std::max(Vc, 0.0f)) / (1.25f * fyv * h0), 0.36f * ft * w / (1.25f * fyv));
      }
      if (!(A > 0.36f * ft * w / fyv)) {
        static const char* const kF[3] = {"Asvx/s=0.36*ft*h/fyv=%.0fmm^2~/m", "Asvy/s=0.36*ft*b/fyv=%.0fmm^2~/m",
                                          "Asv/s=0.36*ft*b/fyv=%.0fmm^2~/m，[b=%.0f]"};
        if (which < 2)
          vs.SetVar(kAvName[which], kAvCap[which], kF[which], A * 1000);
        else
          vs.SetVar(kAvName[which], kAvCap[which], kF[which], A * 1000, w);
      } else if (Vc >= 0) {
        static const char* const kF[3] = {
            "Asvx/s=(KV-0.30*ft*h*b`0~+0.2*N))/(fyv*b`0~)=%.0fmm^2~/m",
            "Asvy=(KV-(0.30*ft*b*h`0~-0.2*N))/(fyv*h`0~)=%.0fmm^2~/m",
            "Asv/s=(KV-(0.30*ft*b*h`0~-0.2*N))/(fyv*h`0~)=%.0fmm^2~/m，[b=1.414r=%.0f，h`0~=%.0f]"};
        if (which < 2)
          vs.SetVar(kAvName[which], kAvCap[which], kF[which], A * 1000);
        else
          vs.SetVar(kAvName[which], kAvCap[which], kF[which], A * 1000, w, h0);
      } else {
        static const char* const kF[3] = {
            "0.30*ft*h*b`0~-0.2*N < 0, Asvx/s=KV/(fyv*b`0~)=%.0fmm^2~/m",
            "0.30*ft*b*h`0~-0.2*N < 0, Asvy=KV/(fyv*h`0~)=%.0fmm^2~/m",
            "0.30*ft*b*h`0~-0.2*N < 0, Asv/s=KV/(fyv*h`0~)=%.0fmm^2~/m，[b=1.414r=%.0f，h`0~=%.0f]"};
        if (which < 2)
          vs.SetVar(kAvName[which], kAvCap[which], kF[which], A * 1000);
        else
          vs.SetVar(kAvName[which], kAvCap[which], kF[which], A * 1000, w, h0);
      }
    }
  }

  const float rv = c.rho_v_min;
  if (c.type == COLUMN_RECT) {
    const float w1 = w - 2 * (as - 10), d1 = d - 2 * (as - 10);
    // Solves A * (w1 + d1) / (w * d) = rv for A, with equal stirrups both ways. For 400 x 500 and
    // as = 40 the core is 340 x 440, so rv = 0.006 gives 200000 * 0.006 / 780 = 1.54 mm^2/mm.
    // Swapping w and d gives the same value, so both directions share one minimum.
    const float Amin = w * rv * d / (w1 + d1);
    if (A < Amin) {
      SetMsg(c, 3,
             which == 0 ? "%s箍筋加密区构造配筋:   Av/(h*s)=%.3f%%   <   Av_min/(h*s)=%.3f%%\n"
                        : "%s箍筋加密区构造配筋:   Av/(b*s)=%.3f%%   <   Av_min/(b*s)=%.3f%%\n",
             dir, A / w * 100, Amin / w * 100);
      A = Amin;
    }
  } else {
    const float r1 = w / std::sqrt(2.0f);
    // The circular counterpart, solving A * (r1 - as) / r1^2 = rv; r1 must exceed as.
    const float Amin = r1 * rv * r1 / (r1 - as);
    if (A < Amin) {
      SetMsg(c, 3, "%s箍筋加密区构造配筋:   Av/(D*s)=%.3f%%   <   Av_min/(D*s)=%.3f%%\n", dir, A / (2 * r1) * 100,
             Amin / (2 * r1) * 100);
      A = Amin;
    }
  }
  // The flags are read last, once both checks above have had their turn to report. This name is
  // shared by all directions, while the construction flag below has one name per direction.
  vs.SetVar("Zhu.Jian.bChaoJM", "抗剪截面是否不足", "%d", c.flags[1] ? 1 : 0);
  vs.SetVar(kGouZao[which], "抗剪箍筋构造配筋", "%d", c.flags[3] ? 1 : 0);
  *Asv = A;
}

}  // namespace hcol

// Any edition other than 2008 selects the 1996 formulas. Both coefficients go in as one product.
void PJ_COLUMN_SG::Dan_LaYaJian(float w, float d, float H, float V, float N_, float* Asv, const char* dir) {
  hcol::Dan_LaYaJian(*this, 96, gamma_d * psi_seis, w, d, H, V, N_, Asv, dir);
}

// K serves here to take the coefficient off N, not to increase V.
void PJ_COLUMN_SG2008::Dan_LaYaJian(float w, float d, float H, float V, float N_, float* Asv, const char* dir) {
  hcol::Dan_LaYaJian(*this, 2008, K, w, d, H, V, N_, Asv, dir);
}
