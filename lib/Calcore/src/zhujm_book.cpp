// The column's prompt list and calculation book, written from the values the
// design left in the result and from the lines the front ends recorded.
#include <cmath>
#include <cstdlib>
#include <string>

#include "calcore/VarStoreEx.h"
#include "calcore/ZhuJMJiSuan.h"
#include "codebook/material.h"
#include "drawkit3d/globals.h"
#include "drawkit3d/rtf.h"

namespace {

constexpr float kPi = 3.1415927f;
// Loads and moments smaller than this in size count as absent, so a rounding remnant such as
// 0.00005 neither prints a line nor turns a compression heading into a tension one.
constexpr float kPresent = 0.0001f;
// The literal is split because a hex escape takes in every hex digit that follows it; joined up,
// the digits 06 would become part of the escape. As written it is the byte 1 followed by the
// characters 0 and 6. It is put on lines that report a failure or an exceeded limit.
const char kMark[] = "\x01" "06";
const char kWide[] = "\xe3\x80\x80";  // an ideographic space
const char kDivLine[] = "\n-----------------------------------------------------------\n";

// Gross concrete area in mm^2, the denominator of the steel ratios worked out in the book. For an
// I-section the web runs the full height and each flange adds just its overhang: b=100, h=600 and
// two 400 by 100 flanges give 60000 + 30000 + 30000 = 120000. For a circle m_fB holds the
// diameter, so 400 gives about 125664.
float GrossArea(const CZhuJMData& d) {
  if (d.m_nJMType == 1) return d.m_fB * d.m_fH + (d.m_fBf - d.m_fB) * d.m_fHf + (d.m_fBf1 - d.m_fB) * d.m_fHf1;
  if (d.m_nJMType == 2) return kPi * d.m_fB * d.m_fB / 4;
  return d.m_fB * d.m_fH;
}

// The stores hold text, so numbers are parsed on each read. Text that does not start with a number
// reads as 0, which Flag's callers take as "not set".
float Num(const CVarStore& v, const char* name) { return static_cast<float>(std::atof(v.GetValue(name).GetString())); }
int Flag(const CVarStore& v, const char* name) { return std::atoi(v.GetValue(name).GetString()); }
// The pointer belongs to the string passed in. With a temporary, such as the result of GetValue,
// it lasts until the end of the full expression, so use it inside the same call and do not keep it
// in a variable.
const char* Str(const CString& s) { return s.GetString(); }

void Heading(CRTF* rtf) { rtf->SetCurTextStyle(0, 24, 1, 1, 0, 0); }
void Body(CRTF* rtf) { rtf->SetCurTextStyle(0, 21, 1, 0, 0, 0); }
void Block(CRTF* rtf) { rtf->SetCurTextStyle(0, 21, 1, 1, 0, 0); }

// The writers of the book's title, project and code blocks and of its
// closing version line belong to the programs' report library, which the
// calculation library does not link; a program hands them in.
ZhuJMBookFrame g_frame;

}  // namespace

// One frame serves every calculator in the process and each call replaces the whole of it.
// CreateJss_Data and CreateJss test each member before calling it, so a program may leave some
// unset and those blocks are simply left out.
void SetZhuJMBookFrame(const ZhuJMBookFrame& frame) { g_frame = frame; }

// Writes the short result list, both for the prompt file and as the result section of the book
// under the codes that CreateJss does not lay out section by section. A return of 0 means there
// was nothing to work from; 1 means the list was written, even when it reports that bar selection
// failed.
int CZhuJMJiSuan::CreatePrompt_rtf(CRTF* rtf) {
  if (!rtf || !m_pData || !m_pResult) return 0;
  const CZhuJMData& d = *m_pData;
  const CZhuJMResult& r = *m_pResult;
  const CZhuXuanJinRes& x = r.m_XuanJinRes;
  // The lambdas below share this counter and raise it only when they print, so the items stay
  // numbered without gaps when an optional line is left out.
  int n = 0;
  // Picks the store from the start of the name; rfind with position 0 is a starts-with test.
  // Selection texts are looked up among the longitudinal bars first and, if empty there, among the
  // stirrups, so Zhu.XuanJin.RTF.Avy needs no special call. Zhu.Jian names go to the shear store
  // and the remaining names to m_vsWan.
  auto value = [&](const char* name) -> CString {
    const std::string s(name);
    if (s.rfind("Zhu.XuanJin", 0) == 0) {
      const CString z = x.m_vsZongJin.GetValue(name);
      return z.IsEmpty() ? x.m_vsGuJin.GetValue(name) : z;
    }
    if (s.rfind("Zhu.Jian", 0) == 0) return r.m_vsJian.GetValue(name);
    return r.m_vsWan.GetValue(name);
  };
  // The format must take the item number first and the text second, in that order, as the
  // arguments are variadic and not checked against it here.
  auto line = [&](const char* fmt, const char* name) { rtf->InsertText(fmt, ++n, Str(value(name))); };
  // Prints from the chosen bars themselves, not from a stored text. The ratio is held as a
  // fraction, so 0.0123 is shown as 1.23%.
  auto face = [&](const char* fmt, const CZongJinOneEdge& e) {
    rtf->InsertText(fmt, ++n, Str(e.m_szPJ), e.m_fAs, e.m_fPeiJinLv * 100);
  };
  // The leg count is turned into text in a local buffer and printed directly after the bar text,
  // hence two %s in a row in the formats given to this lambda. The buffer starts empty, so it is a
  // valid string before the call fills it.
  auto stirrup = [&](const char* fmt, const CGuJin& g) {
    char legs[32] = "";
    CZhuXuanJinRes::GetGJZhiString(g.m_nZhiShu, legs, sizeof legs);
    rtf->InsertText(fmt, ++n, Str(g.m_szPJ), legs, g.m_fAsv_s, g.m_fPeiGuLv * 100);
  };
  // True when the top and bottom faces carry the main bars; otherwise left and right do. It
  // decides the order of the lines as well as their labels.
  const bool tb = d.m_nFangXiang == 1;
  // Type 4, the constructional column, is handled completely here: its list has no axial ratio,
  // section check or crack line, and on failure it prints no computed areas.
  if (d.m_nZhuType == 4) {
    if (r.m_nXuanJinOK != 1) {
      rtf->InsertText("%s%s选筋失败!", kWide, kMark);
      return 1;
    }
    // Only the rectangular section has a list for this type; other shapes end here with nothing
    // written.
    if (d.m_nJMType != 0) return 1;
    const char* t = d.m_bDanXiang == 1 ? "构造筋" : "";
    if (tb) {
      face("(%d)上部纵筋:%s(%.0fmm^2~ ρ=%.2f%%)\n", x.m_ZJShang);
      face("(%d)下部纵筋:%s(%.0fmm^2~ ρ=%.2f%%)\n", x.m_ZJXia);
      // The left face stands for both side faces, and an empty bar text means there is no such
      // line. The last %s is blank unless the column is designed one way, when it marks the bars
      // as constructional.
      if (!x.m_ZJZuo.m_szPJ.IsEmpty())
        rtf->InsertText("(%d)左右纵筋:%s(%.0fmm^2~ ρ=%.2f%% %s)\n", ++n, Str(x.m_ZJZuo.m_szPJ), x.m_ZJZuo.m_fAs,
                        x.m_ZJZuo.m_fPeiJinLv * 100, t);
      // m_GuJin1 follows the main direction: it is the vertical stirrup here and the horizontal
      // one in the branch below. Swapping the two calls without their labels would attach the
      // wrong bars.
      stirrup("(%d)竖向箍筋:%s%s(%.0fmm^2~/m ρ`sv~=%.2f%%)\n", x.m_GuJin1);
      stirrup("(%d)水平箍筋:%s%s(%.0fmm^2~/m ρ`sv~=%.2f%%)\n", x.m_GuJin2);
    } else {
      face("(%d)左侧纵筋:%s(%.0fmm^2~ ρ=%.2f%%)\n", x.m_ZJZuo);
      face("(%d)右侧纵筋:%s(%.0fmm^2~ ρ=%.2f%%)\n", x.m_ZJYou);
      if (!x.m_ZJXia.m_szPJ.IsEmpty())
        rtf->InsertText("(%d)上下纵筋:%s(%.0fmm^2~ ρ=%.2f%% %s)\n", ++n, Str(x.m_ZJXia.m_szPJ), x.m_ZJXia.m_fAs,
                        x.m_ZJXia.m_fPeiJinLv * 100, t);
      stirrup("(%d)水平箍筋:%s%s(%.0fmm^2~/m ρ`sv~=%.2f%%)\n", x.m_GuJin1);
      stirrup("(%d)竖向箍筋:%s%s(%.0fmm^2~/m ρ`sv~=%.2f%%)\n", x.m_GuJin2);
    }
    return 1;
  }
  // Both moments absent means pure axial load, in which case the stability factor matters even for
  // a column designed two ways.
  const bool noMoments = std::fabs(d.m_fMy) < kPresent && std::fabs(d.m_fMx) < kPresent;
  // The axial ratio is shown for compression only, which is a positive N in this code.
  if (d.m_fN > kPresent) line("(%d)%s\n", "Zhu.Wan.RTF.ZhouYaBi");
  // The warning is unnumbered and leaves the result untouched. CreateJss_M makes the same test for
  // the book, but there it also withdraws the areas.
  if (d.m_fN > kPresent && (d.m_bDanXiang == 1 || noMoments) && Flag(r.m_vsWan, "Zhu.Wan.bChaoChangXiBi") == 1)
    rtf->InsertText("%s%s长细比太大，稳定系数超出规范可计算范围\n", kWide, kMark);
  // Rectangles and I-sections are checked per shear direction, while a circle has a single check
  // text that is printed once whichever shear is present.
  if (d.m_nJMType != 2) {
    if (std::fabs(d.m_fVx) > kPresent) line("(%d)截面验算:%s\n", "Zhu.Jian.RTF.JieMian_X");
    if (std::fabs(d.m_fVy) > kPresent) line("(%d)截面验算:%s\n", "Zhu.Jian.RTF.JieMian_Y");
  } else if (std::fabs(d.m_fVy) > kPresent || std::fabs(d.m_fVx) > kPresent) {
    line("(%d)截面验算:%s\n", "Zhu.Jian.RTF.JieMian_O");
  }
  // From here the list takes one of two forms: the selected bars when selection succeeded, or the
  // bare required areas followed by a failure line.
  if (r.m_nXuanJinOK == 1) {
    if (d.m_nJMType == 1) {
      line("(%d)上部纵筋:%s\n", "Zhu.XuanJin.RTF.AsShang");
      line("(%d)下部纵筋:%s\n", "Zhu.XuanJin.RTF.AsXia");
      if (!x.m_ZJZuo.m_szPJ.IsEmpty()) face("(%d)腹板纵筋:%s(%.0fmm^2~ ρ=%.2f%% 构造筋)\n", x.m_ZJZuo);
      line("(%d)腹板箍筋:%s\n", "Zhu.XuanJin.RTF.Avy");
    } else if (d.m_nJMType == 2) {
      line("(%d)纵筋:%s\n", "Zhu.XuanJin.RTF.AsAll");
      line("(%d)箍筋:%s\n", "Zhu.XuanJin.RTF.Avy");
    } else if (tb) {
      line("(%d)上部纵筋:%s\n", "Zhu.XuanJin.RTF.AsShang");
      line("(%d)下部纵筋:%s\n", "Zhu.XuanJin.RTF.AsXia");
      if (!x.m_ZJZuo.m_szPJ.IsEmpty()) line("(%d)左右纵筋:%s\n", "Zhu.XuanJin.RTF.AsZuo");
      line("(%d)竖向箍筋:%s\n", "Zhu.XuanJin.RTF.Avy");
      line("(%d)水平箍筋:%s\n", "Zhu.XuanJin.RTF.Avx");
    } else {
      line("(%d)左侧纵筋:%s\n", "Zhu.XuanJin.RTF.AsZuo");
      line("(%d)右侧纵筋:%s\n", "Zhu.XuanJin.RTF.AsYou");
      if (!x.m_ZJXia.m_szPJ.IsEmpty()) line("(%d)上下纵筋:%s\n", "Zhu.XuanJin.RTF.AsXia");
      line("(%d)水平箍筋:%s\n", "Zhu.XuanJin.RTF.Avx");
      line("(%d)竖向箍筋:%s\n", "Zhu.XuanJin.RTF.Avy");
    }
    // The crack text is printed only in the successful branch, and in two calls so that number and
    // value share one line.
    if (d.m_bLieFeng == 1) {
      rtf->InsertText("(%d)裂缝宽度:", ++n);
      rtf->InsertText("%s", Str(r.m_vsWan.GetValue("Wan.RTF.LieFeng")));
    }
    return 1;
  }
  // Lists what the design requires, in the same order as the selected bars above, so the user can
  // still choose bars by hand.
  auto area = [&](const char* fmt, float a) { rtf->InsertText(fmt, ++n, a); };
  if (d.m_nJMType == 1) {
    area("(%d)上部纵筋:As=%.0fmm^2~\n", r.m_fAsShang);
    area("(%d)下部纵筋:As=%.0fmm^2~\n", r.m_fAsXia);
    area("(%d)腹板箍筋:Asv/s=%.0fmm^2~/m\n", r.m_fAsvY);
  } else if (d.m_nJMType == 2) {
    area("(%d)纵筋:As=%.0fmm^2~\n", r.m_fAsAll);
    area("(%d)箍筋:Asv/s=%.0fmm^2~/m\n", r.m_fAsvY);
  } else if (tb) {
    area("(%d)上部纵筋:As=%.0fmm^2~\n", r.m_fAsShang);
    area("(%d)下部纵筋:As=%.0fmm^2~\n", r.m_fAsXia);
    if (!x.m_ZJZuo.m_szPJ.IsEmpty()) area("(%d)左右纵筋:As=%.0fmm^2~\n", r.m_fAsZuo);
    area("(%d)竖向箍筋:Asv/s=%.0fmm^2~/m\n", r.m_fAsvY);
    area("(%d)水平箍筋:Asv/s=%.0fmm^2~/m\n", r.m_fAsvX);
  } else {
    area("(%d)左侧纵筋:As=%.0fmm^2~\n", r.m_fAsZuo);
    area("(%d)右侧纵筋:As=%.0fmm^2~\n", r.m_fAsYou);
    if (!x.m_ZJXia.m_szPJ.IsEmpty()) area("(%d)上下纵筋:As=%.0fmm^2~\n", r.m_fAsXia);
    area("(%d)水平箍筋:Asv/s=%.0fmm^2~/m\n", r.m_fAsvX);
    area("(%d)竖向箍筋:Asv/s=%.0fmm^2~/m\n", r.m_fAsvY);
  }
  rtf->InsertText("%s%s选筋失败!", kWide, kMark);
  return 1;
}

// Writes the list to Prompt.txt in the work folder. The file name is appended directly, so
// G_strWorkPath has to end with a separator already.
int CZhuJMJiSuan::CreatePrompt() {
  if (!m_pData || !m_pResult || G_strWorkPath.IsEmpty()) return 0;
  CRTF rtf;
  // A prompt that cannot be written is not shown as if it had been.
  if (!rtf.Open((G_strWorkPath + "Prompt.txt").GetString())) return 0;
  // The result is not needed: the data and result pointers were tested at the top and the writer
  // is a local object, so the zero return cannot occur here.
  CreatePrompt_rtf(&rtf);
  // Success depends on closing the file too, so a failure reported at that point also gives 0.
  return rtf.Close() ? 1 : 0;
}

// Nothing is calculated here: the lines recorded under the key during the design are replayed in
// body style. The key has to match the one used when recording. The public variants below just fix
// the key, and CreateXiangXiJss passes its own directly.
int CZhuJMJiSuan::CreateXiangXiJss_(CRTF* rtf, CString key) const {
  if (!rtf) return 0;
  Body(rtf);
  return ReplayRecordedBook(rtf, key.GetString());
}

int CZhuJMJiSuan::CreateXiangXiJss_Wan(CRTF* rtf) const { return CreateXiangXiJss_(rtf, "WAN"); }
int CZhuJMJiSuan::CreateXiangXiJss_Jian(CRTF* rtf) const { return CreateXiangXiJss_(rtf, "JIAN"); }
int CZhuJMJiSuan::CreateXiangXiJss_JianNiu(CRTF* rtf) const { return CreateXiangXiJss_(rtf, "JIANNIU"); }
// Unlike its siblings this one first asks whether a crack check was requested and returns 0 if
// not, so lines recorded under this key are not replayed for a design without one.
int CZhuJMJiSuan::CreateXiangXiJss_LieFeng(CRTF* rtf) const {
  if (!m_pData || !m_pData->m_bLieFeng) return 0;
  return CreateXiangXiJss_(rtf, "LIEFENG");
}

// Writes the front matter and section 1, the given conditions and the requirements. It uses
// m_pData without a test and relies on CreateJss having made it, as do the other section writers.
int CZhuJMJiSuan::CreateJss_Data(int, CRTF* rtf, int, int) {
  const CZhuJMData& d = *m_pData;
  Block(rtf);
  if (g_frame.name) g_frame.name(rtf, d.m_strJsTitle);
  if (g_frame.project) g_frame.project(rtf);
  if (g_frame.codes) g_frame.codes(rtf, 17);
  rtf->InsertText("%s", kDivLine);
  static const char* kinds[] = {"柱", "框架柱", "单层厂房柱", "抗风柱", "构造柱"};
  // The type is range-checked before it indexes the table; a value outside 0 to 4 is printed under
  // the plain word for a column.
  const char* kind = d.m_nZhuType >= 0 && d.m_nZhuType <= 4 ? kinds[d.m_nZhuType] : "柱";
  // Materials the edition in force does not know are flagged before the
  // conditions that use them.
  rtf->InsertText("%s", check_date_guifan(d.m_nHNTDengJi, d.m_nZJJiBie, "纵筋", d.m_nGJJiBie, "箍筋").GetString());
  Heading(rtf);
  rtf->InsertText("\n%d 已知条件及计算要求：\n", 1);
  Body(rtf);
  rtf->InsertText("\n  (%d)已知条件：", 1);
  if (d.m_nJMType == 1) {
    rtf->InsertText("%s%s\n     b=%.0fmm，h=%.0fmm\n     bf=%.0fmm，hf=%.0fmm，dh=%.0fmm\n     bf'=%.0fmm，hf'=%.0fmm，dh'=%.0fmm",
                    "工字形", kind, d.m_fB, d.m_fH, d.m_fBf, d.m_fHf, d.m_fDh, d.m_fBf1, d.m_fHf1, d.m_fDh1);
    rtf->InsertText("\n     计算长度 L=%.2fm", d.m_fL0);
  } else if (d.m_nJMType == 2) {
    // For a circle m_fB is the diameter, and m_fH is not printed.
    rtf->InsertText("%s%s\n     D=%.0fmm", "圆形", kind, d.m_fB);
    rtf->InsertText("\n     计算长度 L=%.2fm", d.m_fL0);
  } else {
    rtf->InsertText("%s%s\n     b=%.0fmm，h=%.0fmm", "矩形", kind, d.m_fB, d.m_fH);
    if (d.m_nZhuType != 4) rtf->InsertText("\n     计算长度 L=%.2fm", d.m_fL0);
  }
  // Only the 2008 code prints a safety factor. It depends on the structure's grade and on whether
  // the load combination includes earthquake: grade 2 gives 1.20 normally and 1.00 with
  // earthquake, grade 1 gives 1.35 and 1.15. A grade outside 1 to 5 keeps K at 0.
  if (G_guifan == 2008) {
    const int c = d.m_nJianZhuWuJiBie;
    float K = 0;
    if (c == 1) K = d.m_bDiZhen == 1 ? 1.15f : 1.35f;
    if (c == 2 || c == 3) K = d.m_bDiZhen == 1 ? 1.00f : 1.20f;
    if (c == 4 || c == 5) K = d.m_bDiZhen == 1 ? 1.00f : 1.15f;
    rtf->InsertText("\n     水工建筑物级别: %d级（安全系数K=%.2f）", c, K);
  }
  Con_Prop con;
  Rein_Prop zj, gj;
  // The strengths are looked up from the grades here so that the printed values come from the same
  // code tables the library offers, not from numbers stored in the result.
  get_rc_property(d.m_nHNTDengJi, &con);
  get_rein_property(d.m_nZJJiBie, &zj);
  get_rein_property(d.m_nGJJiBie, &gj);
  rtf->InsertText("\n     砼强度等级 C%d，fc=%.2fN/mm^2~  ft=%.2fN/mm^2~\n     纵筋级别 %s，fy=%.0fN/mm^2~，fy'=%.0fN/mm^2~\n     箍筋级别 %s，fy=%.0fN/mm^2~",
                  d.m_nHNTDengJi, con.fc, con.ft, GF_GetGangJinSign(G_guifan, d.m_nZJJiBie, 0), zj.fy, zj.fyc,
                  GF_GetGangJinSign(G_guifan, d.m_nGJJiBie, 0), gj.fy);
  // A constructional column is not designed for loads, so none are listed for it.
  if (d.m_nZhuType != 4) {
    // An I-section is given only the in-plane pair Mx and Vy; My, Vx and torsion are listed for
    // the other shapes.
    if (d.m_nJMType == 1) {
      rtf->InsertText("\n     轴力设计值 N=%.2fkN\n     弯矩设计值 Mx=%.2fkN.m\n     剪力设计值 Vy=%.2fkN", d.m_fN, d.m_fMx,
                      d.m_fVy);
    } else {
      rtf->InsertText("\n     轴力设计值 N=%.2fkN\n     弯矩设计值 Mx=%.2fkN.m，My=%.2fkN.m\n     剪力设计值 Vy=%.2fkN，Vx=%.2fkN",
                      d.m_fN, d.m_fMx, d.m_fMy, d.m_fVy, d.m_fVx);
      if (d.m_fT > kPresent)
        rtf->InsertText("\n     扭矩设计值 T=%.2fkN.m\n     抗扭计算 ζ=%.2f\n     抗扭配筋构造: %s", d.m_fT, d.m_fZeta,
                        d.m_nNiuGouZao ? "按梁和柱要求" : "按柱要求");
    }
  }
  // The seismic line applies to types 1 to 3. A plain column and a constructional one skip it,
  // including the earthquake remark at its end.
  if (d.m_nZhuType >= 1 && d.m_nZhuType <= 3) {
    CString s;
    const int g = d.m_nKangZhen;
    static const char* newCode[] = {"\n     按非抗震计算", "\n     抗震等级一级", "\n     抗震等级二级", "\n     抗震等级三级",
                                    "\n     抗震等级四级"};
    static const char* hydro[] = {"\n     按非抗震计算。", "\n     抗震9度设防。", "\n     抗震8度设防。", "\n     抗震7度设防。",
                                  "\n     抗震6度设防。"};
    // The same number means different things by code. Under 2002 and 2010 it is the seismic grade,
    // so 2 prints grade two; under 96 and 2008 it stands for an intensity of 10 minus the number,
    // so 2 prints 8 degrees. Zero is non-seismic in both. The range tests guard the tables, and
    // anything else falls back to the column's name.
    if ((G_guifan == 2002 || G_guifan == 2010) && g >= 0 && g <= 4)
      s = newCode[g];
    else if ((G_guifan == 96 || G_guifan == 2008) && g >= 0 && g <= 4)
      s = hydro[g];
    else
      s = kind;
    if (d.m_bDiZhen == 1) s += ", 荷载组合水平地震力";
    rtf->InsertText("%s", s.GetString());
  }
  rtf->InsertText("\n\n  (%d)计算要求：", 2);
  // Numbers the requirements as they are added: the crack item becomes 3 for a loaded column
  // without torsion, 4 with it and 2 for a constructional column.
  int k = 0;
  if (d.m_nZhuType == 4) {
    rtf->InsertText("\n     %d.构造配筋计算", ++k);
  } else {
    // Zero axial force is described as compression, because only N at or below -0.0001 counts as
    // tension. CreateJss_M words its heading by the same test.
    rtf->InsertText(d.m_fN > -kPresent ? "\n     %d.正截面受压承载力计算" : "\n     %d.正截面受拉承载力计算", ++k);
    rtf->InsertText("\n     %d.斜截面承载力计算", ++k);
    if (d.m_fT > kPresent) rtf->InsertText("\n     %d.受扭承载力计算", ++k);
  }
  if (d.m_bLieFeng) {
    rtf->InsertText("\n     %d.裂缝计算", ++k);
    // Continues the crack item on the same line, as neither text contains a line break between
    // them.
    if (d.m_bLieFengPeiJin) rtf->InsertText(": 按裂缝控制配筋");
  }
  rtf->InsertText("\n");
  rtf->InsertText("%s", kDivLine);
  return 1;
}

// Prints the section check for shear. Without shear in either direction it returns before writing
// a heading, so the book has no empty section.
int CZhuJMJiSuan::CreateJss_BH(int, CRTF* rtf, int n, int) {
  const CZhuJMData& d = *m_pData;
  if (std::fabs(d.m_fVx) <= kPresent && std::fabs(d.m_fVy) <= kPresent) return 1;
  const CVarStore& v = m_pResult->m_vsJian;
  Heading(rtf);
  rtf->InsertText("%d 截面验算：\n", n + 1);
  Body(rtf);
  rtf->InsertText("\n  (%d)截面验算：\n", 1);
  if (std::fabs(d.m_fVx) > kPresent && d.m_nJMType != 2)
    rtf->InsertText("     %s\n", Str(v.GetValue("Zhu.Jian.RTF.JieMian_X")));
  if (std::fabs(d.m_fVy) > kPresent)
    rtf->InsertText("     %s\n", Str(v.GetValue(d.m_nJMType == 2 ? "Zhu.Jian.RTF.JieMian_O" : "Zhu.Jian.RTF.JieMian_Y")));
  rtf->InsertText("%s", kDivLine);
  return 1;
}

// Writes the normal-section results from areas the design has already found. The four texts come
// ready from CreateJss and A is the gross area. Each section shape and the pure axial case returns
// on its own, so the code at the end is reached only by a rectangle with a moment. It also writes
// to the result, not just to the book.
int CZhuJMJiSuan::CreateJss_M(int, CRTF* rtf, int n, int, float A, const char* top, const char* bottom, const char* left,
                              const char* right) {
  const CZhuJMData& d = *m_pData;
  CZhuJMResult& r = *m_pResult;
  const CVarStore& w = r.m_vsWan;
  int m = 0;
  Heading(rtf);
  rtf->InsertText(d.m_fN > -kPresent ? "%d 正截面受压承载力计算%s：\n" : "%d 正截面受拉承载力计算%s：\n", n + 1,
                  d.m_fT > kPresent ? "，受扭纵筋计算" : "");
  Body(rtf);
  if (d.m_nJMType == 2) {
    // Two-way bending needs a rectangle, a two-way design and both moments present. In compression
    // the recorded calculation is replayed; otherwise the interaction formula is quoted.
    rtf->InsertText("\n  (%d)计算方法：按均匀配筋计算(GB50010-2002 第7.3.8条)\n", ++m);
  } else if (d.m_nJMType == 0 && d.m_bDanXiang == 0 && std::fabs(d.m_fMx) > 0.001f && std::fabs(d.m_fMy) > 0.001f) {
    if (d.m_fN > 0) {
      CreateXiangXiJss_(rtf, "LAYA");
    } else {
      rtf->InsertText("     按规范GB50010-2002第7.4.4-1公式计算：\n");
      rtf->InsertText("      ");
      rtf->InsertFormula("N<=(1/(1/N`uo+e`o/M`u))");
    }
  }
  if (d.m_fT > kPresent) {
    rtf->InsertText("\n  (%d)受扭计算：%s", ++m, Str(w.GetValue("Zhu.Niu.RTF.NiuType")));
    const CString ast0 = w.GetValue("Zhu.Niu.RTF.Ast0");
    // Three dashes are the stored sign for no separate torsion area, in which case only the line
    // is ended.
    if (ast0 == "---")
      rtf->InsertText("\n");
    else
      rtf->InsertText("\n      %s\n", Str(ast0));
  }
  if (d.m_fN > kPresent) rtf->InsertText("\n  (%d)轴压比验算：%s\n", ++m, Str(w.GetValue("Zhu.Wan.RTF.ZhouYaBi")));
  const bool noMoments = std::fabs(d.m_fMx) < kPresent && std::fabs(d.m_fMy) < kPresent;
  // Areas found with a stability factor beyond its table are no design: the
  // result says so from here on, for every later reader of it.
  if (d.m_fN > kPresent && (d.m_bDanXiang == 1 || noMoments) && Flag(w, "Zhu.Wan.bChaoChangXiBi") == 1) {
    rtf->InsertText("\n  %s(%d)按轴心受压构件计算的长细比太大，稳定系数超出规范GB50010-2002表7.3.1范围!\n", kMark, ++m);
    r.m_nMianJiOK = 0;
  }
  // Must stay after the slenderness test, which can clear this flag just above. In that case both
  // the reason and this failure item are printed, and no areas follow.
  if (r.m_nMianJiOK != 1) {
    rtf->InsertText("\n  %s(%d)计算失败!\n", kMark, ++m);
    return 1;
  }
  const float rmax = Num(w, "Zhu.Wan.rou_max_all");
  // Compares the steel of two opposite faces with the maximum ratio. 2400 mm^2 in 120000 gives
  // 0.02, printed as 2.00%, and passes a limit of 0.05. A non-positive area gives a ratio of 0
  // instead of a division by zero.
  auto sum = [&](const char* pair, float as) {
    const float rho = A > 0 ? as / A : 0;
    if (rho <= rmax)
      rtf->InsertText("\n  (%d)%s：As=%.0fmm^2~  ρ=%.2f%% < ρ`max~=%.2f%%。\n", ++m, pair, as, rho * 100, rmax * 100);
    else
      rtf->InsertText("\n  %s(%d)%s：As=%.0fmm^2~  ρ=%.2f%% > ρ`max~=%.2f%%。\n", kMark, ++m, pair, as, rho * 100,
                      rmax * 100);
  };
  if (d.m_nJMType == 1) {
    rtf->InsertText("\n  (%d)上部纵筋：%s\n", ++m, top);
    rtf->InsertText("\n  (%d)下部纵筋：%s\n", ++m, bottom);
    sum("上下纵筋总和", r.m_fAsShang + r.m_fAsXia);
    return 1;
  }
  if (d.m_nJMType == 2) {
    const float rho = A > 0 ? r.m_fAsAll / A : 0;
    if (rmax > rho)
      rtf->InsertText("\n  (%d)纵筋：As=%.0fmm^2~  ρ=%.2f%% < ρ`max~=%.2f%%。\n", ++m, r.m_fAsAll, rho * 100, rmax * 100);
    else
      rtf->InsertText("\n  (%d)纵筋：%sAs=%.0fmm^2~  ρ=%.2f%% > ρ`max~=%.2f%%。\n", ++m, kMark, r.m_fAsAll, rho * 100,
                      rmax * 100);
    return 1;
  }
  // With axial force alone there is no main direction, so the total steel is reported first,
  // shared out by edge length, followed by remarks on where the minimum governed.
  if (noMoments) {
    rtf->InsertText("\n  (%d)全部纵筋：", ++m);
    rtf->InsertText("%s，按边长分配纵筋面积。\n", Str(w.GetValue("Zhu.Wan.RTF.AsAll")));
    const float rmin = Num(w, d.m_fN > -kPresent ? "Zhu.Wan.rou_min_ya" : "Zhu.Wan.rou_min_la");
    // If the minimum for the whole section governed, that single remark replaces the ones per
    // direction, which quote the minimum for one face instead.
    if (Flag(w, "Zhu.Wan.bGouZao_All") == 1) {
      rtf->InsertText("               全部纵筋按构造配筋，As=%.0fmm^2~，ρ=%.2f%%。\n", r.m_fAsAll,
                      Num(w, "Zhu.Wan.rou_min_all") * 100);
    } else {
      // Either face of the pair is enough for the remark, and the left area is quoted for both.
      if (Flag(w, "Zhu.Wan.bGouZaoZuo") == 1 || Flag(w, "Zhu.Wan.bGouZaoYou") == 1) {
        rtf->InsertText("               X向纵筋按构造配筋，As=%.0fmm^2~，", r.m_fAsZuo);
        rtf->InsertText("ρ=%.2f%%。\n", rmin * 100);
      }
      if (Flag(w, "Zhu.Wan.bGouZaoShang") == 1 || Flag(w, "Zhu.Wan.bGouZaoXia") == 1) {
        rtf->InsertText("               Y向纵筋按构造配筋，As=%.0fmm^2~，", r.m_fAsXia);
        rtf->InsertText("ρ=%.2f%%。\n", rmin * 100);
      }
    }
    const float rho = A > 0 ? r.m_fAsAll / A : 0;
    if (rho <= rmax)
      rtf->InsertText("               As=%.0fmm^2~  ρ=%.2f%% < ρ`max~=%.2f%%。\n", r.m_fAsAll, rho * 100, rmax * 100);
    else
      rtf->InsertText("               %sAs=%.0fmm^2~  ρ=%.2f%% > ρ`max~=%.2f%%。\n", kMark, r.m_fAsAll, rho * 100,
                      rmax * 100);
    return 1;
  }
  // When set, the two secondary faces share one line. It takes its text from the left face or the
  // bottom face, depending on the main direction.
  const bool both = IsSPY() == 0 || d.m_bDuiCheng == 1;
  if (d.m_nFangXiang == 1) {
    rtf->InsertText("\n  (%d)上部纵筋：%s\n", ++m, top);
    rtf->InsertText("\n  (%d)下部纵筋：%s\n", ++m, bottom);
    // In a one-way design the secondary faces get constructional bars only, and this takes
    // priority over the shared or separate listing.
    if (d.m_bDanXiang == 1) {
      rtf->InsertText("\n  (%d)左右纵筋：%s，构造配筋。\n", ++m, left);
    } else if (both) {
      rtf->InsertText("\n  (%d)左右纵筋：%s\n", ++m, left);
    } else {
      rtf->InsertText("\n  (%d)左侧纵筋：%s\n", ++m, left);
      rtf->InsertText("\n  (%d)右侧纵筋：%s\n", ++m, right);
    }
  } else {
    rtf->InsertText("\n  (%d)左侧纵筋：%s\n", ++m, left);
    rtf->InsertText("\n  (%d)右侧纵筋：%s\n", ++m, right);
    if (d.m_bDanXiang == 1) {
      rtf->InsertText("\n  (%d)上下纵筋：%s，构造配筋。\n", ++m, bottom);
    } else if (both) {
      rtf->InsertText("\n  (%d)上下纵筋：%s。\n", ++m, bottom);
    } else {
      rtf->InsertText("\n  (%d)上部纵筋：%s。\n", ++m, top);
      rtf->InsertText("\n  (%d)下部纵筋：%s。\n", ++m, bottom);
    }
  }
  // The combined check of the two main faces belongs to the one-way design; a two-way design ends
  // without it.
  if (d.m_bDanXiang != 0) {
    if (d.m_nFangXiang == 1)
      sum("上下纵筋总和", r.m_fAsShang + r.m_fAsXia);
    else
      sum("左右纵筋总和", r.m_fAsZuo + r.m_fAsYou);
  }
  return 1;
}

// Writes the stirrup results. The constructional remarks also appear for a direction without
// shear, since stirrups are provided there all the same.
int CZhuJMJiSuan::CreateJss_V(int, CRTF* rtf, int n, int) {
  const CZhuJMData& d = *m_pData;
  const CZhuJMResult& r = *m_pResult;
  const CVarStore& v = r.m_vsJian;
  Heading(rtf);
  rtf->InsertText("%d 斜截面承载力计算：\n", n + 1);
  Body(rtf);
  rtf->InsertText("\n  (%d)箍筋计算：\n", 1);
  const bool vx = std::fabs(d.m_fVx) > kPresent, vy = std::fabs(d.m_fVy) > kPresent;
  // The remark is printed when the minimum governed or when there is no shear in this direction,
  // so the amount provided is explained in both cases.
  auto detailX = [&] {
    if (Flag(v, "Zhu.Jian.bGouZao_X") == 1 || std::fabs(d.m_fVx) < kPresent)
      rtf->InsertText("     X向箍筋按构造配筋Asvx/s=%.0fmm^2~/m\n", r.m_fAsvX);
  };
  auto detailY = [&] {
    if (Flag(v, "Zhu.Jian.bGouZao_Y") == 1 || std::fabs(d.m_fVy) < kPresent)
      rtf->InsertText("     Y向箍筋按构造配筋Asvy/s=%.0fmm^2~/m\n", r.m_fAsvY);
  };
  if (d.m_nJMType == 2) {
    rtf->InsertText("     %s\n", Str(v.GetValue("Zhu.Jian.RTF.Av")));
    if (Flag(v, "Zhu.Jian.bGouZao_O") == 1) rtf->InsertText("     箍筋按构造配筋Asv/s=%.0fmm^2~/m\n", r.m_fAsvY);
  } else if (d.m_nJMType == 1) {
    if (vy) rtf->InsertText("     %s\n", Str(v.GetValue("Zhu.Jian.RTF.Avy")));
    if (Flag(v, "Zhu.Jian.bGouZao_Y") == 1 || std::fabs(d.m_fVy) < kPresent)
      rtf->InsertText("     腹板箍筋按构造配筋Asvy/s=%.0fmm^2~/m\n", r.m_fAsvY);
  } else if (vx && vy && d.m_fN > -kPresent) {
    rtf->InsertText("     按双向受剪公式计算得：Asvx/s=%.0fmm^2~/m，Asvy/s=%.0fmm^2~/m\n", r.m_fAsvX, r.m_fAsvY);
    detailX();
    detailY();
  } else {
    // The design text appears only for a shear that is present, but the remark is tried in any
    // case, which keeps X complete before Y begins.
    if (vx) rtf->InsertText("     %s\n", Str(v.GetValue("Zhu.Jian.RTF.Avx")));
    detailX();
    if (vy) rtf->InsertText("     %s\n", Str(v.GetValue("Zhu.Jian.RTF.Avy")));
    detailY();
  }
  return 1;
}

// Lists the bars selected and then checks their total against the maximum ratio. Both forms of the
// book use it: CreateJss calls it as a section of the short form, CreateXiangXiJss under its own
// heading.
int CZhuJMJiSuan::CreateJss_Res(int, CRTF* rtf, int, int, float A) {
  const CZhuJMData& d = *m_pData;
  const CZhuJMResult& r = *m_pResult;
  const CZhuXuanJinRes& x = r.m_XuanJinRes;
  Heading(rtf);
  Body(rtf);
  int m = 0;
  if (r.m_nXuanJinOK != 1) {
    rtf->InsertText("%s%s(%d)选筋失败!\n", kWide, kMark, 1);
    return 1;
  }
  // Uses the same fallback as the prompt list: the longitudinal store first, then the stirrup
  // store if the text is empty.
  auto line = [&](const char* fmt, const char* name) {
    const CString z = x.m_vsZongJin.GetValue(name);
    rtf->InsertText(fmt, ++m, Str(z.IsEmpty() ? x.m_vsGuJin.GetValue(name) : z));
  };
  const bool both = IsSPY() == 0 || d.m_bDuiCheng == 1;
  if (d.m_nZhuType != 4) {
    if (d.m_nJMType == 1) {
      line("\n  (%d)上部纵筋:%s\n", "Zhu.XuanJin.RTF.AsShang");
      line("\n  (%d)下部纵筋:%s\n", "Zhu.XuanJin.RTF.AsXia");
      if (!x.m_ZJZuo.m_szPJ.IsEmpty())
        rtf->InsertText("\n  (%d)腹板纵筋:%s(%.0fmm^2~ ρ=%.2f%% 构造筋)。\n", ++m, Str(x.m_ZJZuo.m_szPJ), x.m_ZJZuo.m_fAs,
                        x.m_ZJZuo.m_fPeiJinLv * 100);
      line("\n  (%d)腹板箍筋:%s\n", "Zhu.XuanJin.RTF.Avy");
    } else if (d.m_nJMType == 2) {
      line("\n  (%d)纵筋:%s\n", "Zhu.XuanJin.RTF.AsAll");
      line("\n  (%d)箍筋:%s\n", "Zhu.XuanJin.RTF.Avy");
    } else if (d.m_nFangXiang == 1) {
      line("\n  (%d)上部纵筋:%s\n", "Zhu.XuanJin.RTF.AsShang");
      line("\n  (%d)下部纵筋:%s\n", "Zhu.XuanJin.RTF.AsXia");
      if (both) {
        line("\n  (%d)左右纵筋:%s\n", "Zhu.XuanJin.RTF.AsZuo");
      } else {
        line("\n  (%d)左侧纵筋:%s\n", "Zhu.XuanJin.RTF.AsZuo");
        line("\n  (%d)右侧纵筋:%s\n", "Zhu.XuanJin.RTF.AsYou");
      }
      line("\n  (%d)竖向箍筋:%s\n", "Zhu.XuanJin.RTF.Avy");
      line("\n  (%d)水平箍筋:%s\n", "Zhu.XuanJin.RTF.Avx");
    } else {
      line("\n  (%d)左侧纵筋:%s\n", "Zhu.XuanJin.RTF.AsZuo");
      line("\n  (%d)右侧纵筋:%s\n", "Zhu.XuanJin.RTF.AsYou");
      if (both) {
        line("\n  (%d)上下纵筋:%s\n", "Zhu.XuanJin.RTF.AsXia");
      } else {
        line("\n  (%d)上部纵筋:%s\n", "Zhu.XuanJin.RTF.AsShang");
        line("\n  (%d)下部纵筋:%s\n", "Zhu.XuanJin.RTF.AsXia");
      }
      line("\n  (%d)水平箍筋:%s\n", "Zhu.XuanJin.RTF.Avx");
      line("\n  (%d)竖向箍筋:%s\n", "Zhu.XuanJin.RTF.Avy");
    }
  } else if (d.m_nJMType == 0) {
    const char* t = d.m_bDanXiang == 1 ? "构造筋" : "";
    auto face = [&](const char* fmt, const CZongJinOneEdge& e) {
      rtf->InsertText(fmt, ++m, Str(e.m_szPJ), e.m_fAs, e.m_fPeiJinLv * 100);
    };
    auto stirrup = [&](const char* fmt, const CGuJin& g) {
      char legs[32] = "";
      CZhuXuanJinRes::GetGJZhiString(g.m_nZhiShu, legs, sizeof legs);
      rtf->InsertText(fmt, ++m, Str(g.m_szPJ), legs, g.m_fAsv_s, g.m_fPeiGuLv * 100);
    };
    if (d.m_nFangXiang == 1) {
      face("\n  (%d)上部纵筋:%s(%.0fmm^2~ ρ=%.2f%%)\n", x.m_ZJShang);
      face("\n  (%d)下部纵筋:%s(%.0fmm^2~ ρ=%.2f%%)\n", x.m_ZJXia);
      if (!x.m_ZJZuo.m_szPJ.IsEmpty())
        rtf->InsertText("\n  (%d)左右纵筋:%s(%.0fmm^2~ ρ=%.2f%% %s)\n", ++m, Str(x.m_ZJZuo.m_szPJ), x.m_ZJZuo.m_fAs,
                        x.m_ZJZuo.m_fPeiJinLv * 100, t);
      stirrup("\n  (%d)竖向箍筋:%s%s(%.0fmm^2~/m ρ`sv~=%.2f%%)\n", x.m_GuJin1);
      stirrup("\n  (%d)水平箍筋:%s%s(%.0fmm^2~/m ρ`sv~=%.2f%%)\n", x.m_GuJin2);
    } else {
      face("\n  (%d)左侧纵筋:%s(%.0fmm^2~ ρ=%.2f%%)\n", x.m_ZJZuo);
      face("\n  (%d)右侧纵筋:%s(%.0fmm^2~ ρ=%.2f%%)\n", x.m_ZJYou);
      if (!x.m_ZJXia.m_szPJ.IsEmpty())
        rtf->InsertText("\n  (%d)上下纵筋:%s(%.0fmm^2~ ρ=%.2f%% %s)\n", ++m, Str(x.m_ZJXia.m_szPJ), x.m_ZJXia.m_fAs,
                        x.m_ZJXia.m_fPeiJinLv * 100, t);
      stirrup("\n  (%d)水平箍筋:%s%s(%.0fmm^2~/m ρ`sv~=%.2f%%)\n", x.m_GuJin1);
      stirrup("\n  (%d)竖向箍筋:%s%s(%.0fmm^2~/m ρ`sv~=%.2f%%)\n", x.m_GuJin2);
    }
  }
  // Adds up the steel provided on the four faces, not the areas required, since bar sizes are
  // rounded up when chosen.
  const float As = x.m_ZJShang.m_fAs + x.m_ZJXia.m_fAs + x.m_ZJZuo.m_fAs + x.m_ZJYou.m_fAs;
  const float rho = A > 0 ? As / A : 0;
  // Constructional columns have fixed limits of 1.4% for m_nGZType 2 and 1.8% otherwise. For
  // example 904 mm^2 in a 240 by 240 section is 1.57%, over the first limit but within the second.
  // Other columns use the limit stored by the design. Nothing is printed when the ratio is within
  // it.
  const float limit = d.m_nZhuType == 4 ? (d.m_nGZType == 2 ? 0.014f : 0.018f) : Num(r.m_vsWan, "Zhu.Wan.rou_max_all");
  if (rho > limit)
    rtf->InsertText("\n  %s(%d)全部纵筋：As=%.0fmm^2~  ρ=%.2f%% > ρ`max~=%.2f%%，超配筋率!\n", kMark, ++m, As, rho * 100,
                    limit * 100);
  return 1;
}

// Writes the crack check only if it was requested and bars were selected, because the steel stress
// and effective depth depend on the actual bars.
int CZhuJMJiSuan::CreateJss_LF(int, CRTF* rtf, int n, int) {
  const CZhuJMData& d = *m_pData;
  const CZhuJMResult& r = *m_pResult;
  if (d.m_bLieFeng != 1 || r.m_nXuanJinOK != 1) return 1;
  const CZhuXuanJinRes& x = r.m_XuanJinRes;
  // The direction comes from the result, not from m_nFangXiang, so it names the faces the crack
  // check itself was made for.
  const bool tb = r.m_nLieFengDir == 1;
  int m = 0;
  Heading(rtf);
  rtf->InsertText("%d 裂缝计算(%s侧)：\n", n + 1, tb ? "上下" : "左右");
  Body(rtf);
  rtf->InsertText("\n  (%d)计算参数：", ++m);
  const float Mk = tb ? d.m_fMxk : d.m_fMyk;
  // A positive moment has its tension at the top or left, so the bar distance is taken from that
  // face, and from the opposite one when the moment is negative. Mind the case: m_fas is a
  // distance taken off the depth, while m_fAs is an area.
  const float h0 = tb ? d.m_fH - (Mk > -kPresent ? x.m_ZJShang.m_fas : x.m_ZJXia.m_fas)
                      : d.m_fB - (Mk > -kPresent ? x.m_ZJZuo.m_fas : x.m_ZJYou.m_fas);
  rtf->InsertText("Nk=%.2fkN，Mk%s=%.2fkN.m，最大裂缝宽度限值%.3fmm。\n", d.m_fNk, tb ? "x" : "y", Mk, d.m_fWlim);
  // The exemption is the code's for eccentric compression only: a member
  // in tension, or without axial force, is always checked.
  const bool exempt = d.m_fNk > kPresent && h0 > 0 && 1000 * std::fabs(Mk / d.m_fNk) / h0 <= 0.55f;
  // The factor 1000 turns the eccentricity from m into mm. Mk=100 kN.m with Nk=500 kN gives 200
  // mm; over h0=460 that is 0.43, so the check is waived and only the note below is printed.
  if (!exempt) {
    rtf->InsertText("\n  (%d)受拉钢筋应力：", ++m);
    rtf->InsertText("%s\n", Str(r.m_vsWan.GetValue("Wan.RTF.Stress")));
    Rein_Prop p;
    get_rein_property(d.m_nZJJiBie, &p);
    // The width is printed only while the steel stress does not exceed the characteristic yield
    // strength; above it the section ends with the stress line.
    if (r.m_fSigmaSk <= p.fyk) {
      rtf->InsertText("\n  (%d)裂缝宽度：", ++m);
      rtf->InsertText("%s\n", Str(r.m_vsWan.GetValue("Wan.RTF.LieFeng")));
    }
  } else {
    rtf->InsertText("\n  (%d)偏压计算时 e`0~/h`0~ <= 0.55,不需要验算裂缝(GB 50010-2002 第8.1.2 注2).\n", ++m);
  }
  rtf->InsertText("%s", kDivLine);
  return 1;
}

// Inserts a drawing from the work folder: the sketch after the conditions when end is 0, the
// closing one otherwise. Like the prompt file, the name is appended directly to the path.
int CZhuJMJiSuan::CreateJss_JT(int, CRTF* rtf, int, int end) {
  const CZhuJMData& d = *m_pData;
  Body(rtf);
  const bool gz = d.m_nZhuType == 4;
  CString path;
  if (end == 0) {
    rtf->InsertText("\n\n");
    path.Format("%s%s", G_strWorkPath.GetString(), d.GetJtFileName(1).GetString());
    rtf->InsertDXF(path.GetString(), gz ? 80.0f : 160.0f, 80);
  } else {
    rtf->InsertText("\n\n\n");
    path.Format("%s%s", G_strWorkPath.GetString(), d.GetJtFileName(0).GetString());
    // Without selected bars, or for a constructional column, the closing drawing gets a square 100
    // by 100 frame in place of the narrow 50 by 180 one.
    const bool small = m_pResult->m_nXuanJinOK != 1 || gz;
    rtf->InsertDXF(path.GetString(), small ? 100.0f : 50.0f, small ? 100.0f : 180.0f);
  }
  return 1;
}

// The detailed form of the book: it replays the recorded calculation in the order compression or
// tension, shear, torsion, then bars and cracks. Section 1 has been written by CreateJss_Data, so
// numbering starts at 2.
int CZhuJMJiSuan::CreateXiangXiJss(CRTF* rtf) {
  const CZhuJMData& d = *m_pData;
  const float A = GrossArea(d);
  // Shifts the later headings when there is a torsion section: bars are 4 and cracks 5 without it,
  // 5 and 6 with it. A constructional column has no load sections, so its bars are section 2.
  const int t = std::fabs(d.m_fT) >= 0.00001f ? 1 : 0;
  const bool gz = d.m_nZhuType == 4;
  rtf->InsertText("\n");
  if (!gz) {
    Heading(rtf);
    rtf->InsertText(d.m_fN >= 0 ? "%d 受压计算\n" : "%d 受拉计算\n", 2);
    CreateXiangXiJss_(rtf, "LAYA");
    Heading(rtf);
    rtf->InsertText("\n%d 受剪计算\n", 3);
    CreateXiangXiJss_(rtf, "JIAN");
    if (std::fabs(d.m_fT) > 0.00001f) {
      Heading(rtf);
      rtf->InsertText("\n%d 受扭计算\n", 4);
      CreateXiangXiJss_(rtf, "YAJIANNIU");
    }
  }
  Heading(rtf);
  // The heading has no line break of its own, since the bar items in CreateJss_Res begin with one.
  rtf->InsertText("\n%d 配置钢筋", gz ? 2 : 4 + t);
  CreateJss_Res(1, rtf, 3 + t, 1, A);
  if (!gz && d.m_bLieFeng) {
    Heading(rtf);
    rtf->InsertText("\n%d 裂缝计算\n", 5 + t);
    CreateXiangXiJss_(rtf, "LIEFENG");
  }
  return 1;
}

// Builds the whole book. Conditions and first drawing come first, then the body, then the closing
// drawing and version line. Under the 2002 and 2010 codes form 0 replays the detailed calculation
// and any other value writes the summary sections; under the remaining codes form is ignored and
// the prompt list serves as the result. Returns 0 only for a missing writer, data or result.
int CZhuJMJiSuan::CreateJss(int form, CRTF* rtf) {
  if (!rtf || !m_pData || !m_pResult) return 0;
  const CZhuJMData& d = *m_pData;
  CZhuJMResult& r = *m_pResult;
  // The selection result needs the input data attached before Get_A_as is called, as that call
  // takes no arguments.
  r.m_XuanJinRes.m_pData = m_pData;
  r.m_XuanJinRes.Get_A_as();
  const float A = GrossArea(d);
  const CVarStore& w = r.m_vsWan;
  // The minimum ratio for compression or tension by the sign of N. Constructional columns get 0,
  // and their book does not print these face texts.
  const float rmin = d.m_nZhuType == 4 ? 0 : Num(w, d.m_fN >= -kPresent ? "Zhu.Wan.rou_min_ya" : "Zhu.Wan.rou_min_la");
  auto faceLine = [&](float as, float rho) {
    CString s;
    s.Format("As=%.0fmm^2~ ρ=%.2f%% > ρ`min~=%.2f%%", as, A > 0 ? as / A * 100 : 0.0f, rho * 100);
    return s;
  };
  // These strings are named variables because CreateJss_M receives bare pointers to their text,
  // which must stay valid for the whole call.
  CString top = faceLine(r.m_fAsShang, rmin), bottom = faceLine(r.m_fAsXia, rmin);
  CString left = faceLine(r.m_fAsZuo, rmin), right = faceLine(r.m_fAsYou, rmin);
  // In tension with bending, the face on the compressed side is quoted with the minimum for
  // compression instead: the bottom for a positive Mx, the right for a positive My, and the
  // opposite faces for negative moments. The other faces keep the tension minimum.
  if (d.m_fN < -kPresent && (std::fabs(d.m_fMx) > kPresent || std::fabs(d.m_fMy) > kPresent)) {
    const float ya = Num(w, "Zhu.Wan.rou_min_ya");
    if (d.m_fMx > kPresent) bottom = faceLine(r.m_fAsXia, ya);
    if (d.m_fMx < -kPresent) top = faceLine(r.m_fAsShang, ya);
    if (d.m_fMy > kPresent) right = faceLine(r.m_fAsYou, ya);
    if (d.m_fMy < -kPresent) left = faceLine(r.m_fAsZuo, ya);
  }
  int n = 1;
  CreateJss_Data(form, rtf, 0, 0);
  CreateJss_JT(form, rtf, n++, 0);
  rtf->InsertText("\n");
  if (G_guifan == 2002 || G_guifan == 2010) {
    if (form != 0) {
      if (d.m_nZhuType != 4) {
        CreateJss_BH(form, rtf, n++, 0);
        CreateJss_M(form, rtf, n++, 0, A, top.GetString(), bottom.GetString(), left.GetString(), right.GetString());
        rtf->InsertText("%s", kDivLine);
        CreateJss_V(form, rtf, n++, 0);
        rtf->InsertText("%s", kDivLine);
      }
      CreateJss_Res(form, rtf, n++, 0, A);
      rtf->InsertText("%s", kDivLine);
      CreateJss_LF(form, rtf, n++, 0);
    } else {
      CreateXiangXiJss(rtf);
    }
  } else {
    Block(rtf);
    rtf->InsertText("%d 计算结果：\n", ++n);
    Body(rtf);
    // Reuses the prompt list as the result section. Its own pointer tests were already met at the
    // top of this method.
    CreatePrompt_rtf(rtf);
    const CZhuXuanJinRes& x = r.m_XuanJinRes;
    const float As = x.m_ZJShang.m_fAs + x.m_ZJXia.m_fAs + x.m_ZJZuo.m_fAs + x.m_ZJYou.m_fAs;
    const float rho = A > 0 ? As / A : 0;
    const float limit = d.m_nZhuType == 4 ? (d.m_nGZType == 2 ? 0.014f : 0.018f) : Num(w, "Zhu.Wan.rou_max_all");
    if (rho > limit)
      rtf->InsertText("\n%s(%d)全部纵筋：As=%.0fmm^2~  ρ=%.2f%% > ρ`max~=%.2f%%，超配筋率!\n", kMark, 8, As, rho * 100,
                      limit * 100);
    rtf->InsertText("%s", kDivLine);
  }
  CreateJss_JT(form, rtf, n, 1);
  if (g_frame.version) g_frame.version(rtf);
  return 1;
}
