// The calculation book of the beam section: heading block and input, section
// check, bending, shear and torsion, the chosen bars, the crack width and the
// sketches; the detailed book of the recorded lines and its files.
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "calcore/LiangJM.h"
#include "calcore/VarStoreEx.h"
#include "codebook/material.h"
#include "drawkit3d/globals.h"
#include "drawkit3d/rtf.h"

namespace {

// Written as two literals because a hex escape takes in every hex digit that follows it; joined as
// one, the digits 06 would become part of the escape instead of staying text.
#define MARK "\x01" "06"

const char kDivider[] = "\n-----------------------------------------------------------\n";

void Heading(CRTF* rtf) { rtf->SetCurTextStyle(0, 21, 1, 1, 0, 0); }
void Body(CRTF* rtf) { rtf->SetCurTextStyle(0, 21, 1, 0, 0, 0); }
void Divider(CRTF* rtf) { rtf->InsertText("%s", kDivider); }

// The store holds texts, so the flag is parsed: "1" is true, while an empty or non-numeric text
// gives 0 and counts as false.
bool Flag(const CVarStore& vs, const char* name) { return atoi(vs.GetValue(name).GetString()) == 1; }

// A moment of zero counts as sagging, and so does a tiny negative one such as -0.00005, so
// rounding noise does not turn the tension side to the top.
bool Sagging(const CLiangJMData& d) { return d.m_fM > -0.0001f; }

// Shape 1 has both flanges, 2 and 4 have the top one, 3 the bottom one; the rectangle, 0, has
// neither.
bool TopFlange(int shape) { return shape == 1 || shape == 2 || shape == 4; }
bool BottomFlange(int shape) { return shape == 1 || shape == 3; }

// The detailed books written so far in this process.
std::vector<int>& SavedNumbers() {
  // The list is built at the first call and lives as long as the process, shared by every
  // calculation object that saves or clears books.
  static std::vector<int> numbers;
  return numbers;
}

}  // namespace

// One table of hooks for the whole process. The book tests a hook before calling it: without a
// name or divider hook it writes its own form, and without a project, codes or version hook that
// part is left out.
CJssFrameWriters& JssFrameWriters() {
  static CJssFrameWriters writers;
  return writers;
}

// Mode 1 writes the detailed book after the input chapter, any other mode the short one. Nothing
// is written and 0 is returned when the writer, the data or the result is missing.
int CLiangJMJiSuan::CreateJss(int mode, CRTF* rtf) {
  if (!rtf || !m_pData || !m_pResult) return 0;
  const bool slab = m_pData->m_nGouJian == 1;
  CLiangXuanJinRes& xj = m_pResult->m_XuanJin;
  xj.m_pData = m_pData;
  xj.Get_A_as();
  // The selection's report texts name the bars the book prints, which only a
  // selection that succeeded has.
  if (m_pResult->m_nXuanJinState == 1) xj.Get_vs();
  CreateJss_Data(mode, rtf, 0, 0);
  if (mode == 1) {
    rtf->InsertText("\n");
    CreateXiangXiJss(rtf);
  } else {
    Divider(rtf);
    int sketches = 2;
    if (G_guifan == 2002 || G_guifan == 2010) {
      CreateJss_BH(mode, rtf, 1, 0);
      CreateJss_M(mode, rtf, 2, 0);
      Divider(rtf);
      // The number handed to a chapter is one less than the one it prints. A slab has no shear
      // chapter, so what follows moves up by one: bars are chapter 5 for a beam and 4 for a slab,
      // cracks 6 and 5.
      if (!slab) CreateJss_V(mode, rtf, 3, 0);
      CreateJss_Res(mode, rtf, slab ? 3 : 4, 0);
      Divider(rtf);
      CreateJss_LF(mode, rtf, slab ? 4 : 5, 0);
      sketches = slab ? 5 : 6;
    } else {
      // Under the other codes a single result chapter, filled by CreatePrompt_rtf, takes the place
      // of the separate check, bending, shear, bar and crack chapters.
      Heading(rtf);
      rtf->InsertText("%d 计算结果：\n", 2);
      Body(rtf);
      CreatePrompt_rtf(rtf);
      Divider(rtf);
    }
    CreateJss_JT(mode, rtf, sketches, 0);
  }
  if (JssFrameWriters().version) JssFrameWriters().version(rtf);
  return 1;
}

// Writes the head of the book and chapter n + 1 with the input and the list of requested
// calculations. Both modes of CreateJss begin with it.
int CLiangJMJiSuan::CreateJss_Data(int, CRTF* rtf, int n, int k) {
  const CLiangJMData& d = *m_pData;
  const CJssFrameWriters& fw = JssFrameWriters();
  if (fw.name) {
    fw.name(rtf, d.m_strName);
  } else {
    rtf->SetCurTextStyle(0, 30, 1, 1, 0, 0);
    rtf->InsertText("%s\n", d.m_strName.GetString());
  }
  if (fw.project) fw.project(rtf);
  if (fw.codes) fw.codes(rtf, 17);
  if (fw.divider)
    fw.divider(rtf);
  else
    Divider(rtf);

  const bool slab = d.m_nGouJian == 1;
  static const char* const kKind[3] = {"梁", "板", "框架梁"};
  Heading(rtf);
  // A member kind outside 0 to 2 is printed as the plain beam, so the index never leaves the
  // table.
  rtf->InsertText("%s截面设计:  \n", kKind[d.m_nGouJian >= 0 && d.m_nGouJian <= 2 ? d.m_nGouJian : 0]);
  rtf->InsertText("%s", check_date_guifan(d.m_nHNT, d.m_nZJJiBie, "纵筋", d.m_nGJJiBie, "箍筋").GetString());
  Heading(rtf);
  rtf->InsertText("%d 已知条件及计算要求：\n", n + 1);
  Body(rtf);
  rtf->InsertText("  (%d)已知条件：", k + 1);

  if (slab) {
    rtf->InsertText("%s，b=%.0fmm，h=%.0fmm，", "单向板", d.m_fB, d.m_fH);
  } else {
    // The dimensions printed depend on the shape: the primed ones belong to the top flange, the
    // unprimed ones to the bottom flange. An unknown shape prints no dimensions, and the book goes
    // on with the materials.
    switch (d.m_nJieMian) {
      case 0: rtf->InsertText("%s     b=%.0fmm，h=%.0fmm。", "矩形梁", d.m_fB, d.m_fH); break;
      case 2:
      case 4:
        rtf->InsertText("%s     b=%.0fmm，h=%.0fmm，\n     bf'=%.0fmm，hf'=%.0fmm，dh'=%.0fmm。",
                        d.m_nJieMian == 2 ? "T形梁" : "倒L形梁", d.m_fB, d.m_fH, d.m_fBfShang, d.m_fHfShang,
                        d.m_fDhShang);
        break;
      case 3:
        rtf->InsertText("%s     b=%.0fmm，h=%.0fmm，\n     bf=%.0fmm，hf=%.0fmm，dh=%.0fmm。", "L形梁", d.m_fB, d.m_fH,
                        d.m_fBfXia, d.m_fHfXia, d.m_fDhXia);
        break;
      case 1:
        rtf->InsertText(
            "%s     b=%.0fmm，h=%.0fmm，\n     bf=%.0fmm，hf=%.0fmm，dh=%.0fmm，bf'=%.0fmm，hf'=%.0fmm，dh'=%.0fmm。",
            "工字形梁", d.m_fB, d.m_fH, d.m_fBfXia, d.m_fHfXia, d.m_fDhXia, d.m_fBfShang, d.m_fHfShang, d.m_fDhShang);
        break;
      default: break;
    }
  }

  Con_Prop c;
  get_rc_property(d.m_nHNT, &c);
  Rein_Prop zj, gj;
  get_rein_property(d.m_nZJJiBie, &zj);
  get_rein_property(d.m_nGJJiBie, &gj);
  if (slab) {
    rtf->InsertText("\n     砼 C%d，fc=%.2fN/mm^2~，ft=%.2fN/mm^2~，纵筋 %s，fy=%.0fN/mm^2~，fy'=%.0fN/mm^2~。", d.m_nHNT,
                    c.fc, c.ft, GF_GetGangJinSign(G_guifan, d.m_nZJJiBie, 0), zj.fy, zj.fyc);
    rtf->InsertText("\n     弯矩设计值 M=%.2fkN.m，剪力设计值 V=%.2fkN。", d.m_fM, d.m_fV);
  } else {
    rtf->InsertText(
        "\n     砼 C%d，fc=%.2fN/mm^2~，ft=%.2fN/mm^2~，纵筋 %s，fy=%.0fN/mm^2~，fy'=%.0fN/mm^2~，箍筋 %s，fy=%.0fN/mm^2~。",
        d.m_nHNT, c.fc, c.ft, GF_GetGangJinSign(G_guifan, d.m_nZJJiBie, 0), zj.fy, zj.fyc,
        GF_GetGangJinSign(G_guifan, d.m_nGJJiBie, 0), gj.fy);
    rtf->InsertText("\n     弯矩设计值 M=%.2fkN.m，剪力设计值 V=%.2fkN，", d.m_fM, d.m_fV);
    rtf->InsertText("扭矩设计值 T=%.2fkN.m。", d.m_fT);
  }
  if (G_guifan == 2008)
    rtf->InsertText("\n     水工建筑物级别: %d级（安全系数K=%.2f）", d.m_nJianZhuWuJiBie,
                    SafetyFactorK(d.m_nJianZhuWuJiBie, d.m_bDiZhen, true));
  // Seismic data is printed for frame beams alone. The same index reads differently by code: 1 is
  // grade one under 2002 and 2010 but 9 degrees under 96 and 2008, and 4 is grade four or 6
  // degrees. An index outside 0 to 4 adds no text.
  if (d.m_nGouJian == 2) {
    CString text;
    if (G_guifan == 2002 || G_guifan == 2010) {
      static const char* const kGrade[5] = {"\n     按非抗震计算。", "\n     抗震等级一级。", "\n     抗震等级二级。",
                                            "\n     抗震等级三级。", "\n     抗震等级四级。"};
      if (d.m_nKangZhen >= 0 && d.m_nKangZhen <= 4) text = kGrade[d.m_nKangZhen];
    } else if (G_guifan == 96 || G_guifan == 2008) {
      static const char* const kDegree[5] = {"\n     按非抗震计算。", "\n     抗震9度设防。", "\n     抗震8度设防。",
                                             "\n     抗震7度设防。", "\n     抗震6度设防。"};
      if (d.m_nKangZhen >= 0 && d.m_nKangZhen <= 4) text = kDegree[d.m_nKangZhen];
    }
    if (d.m_bDiZhen == 1) text += "荷载组合水平地震力。";
    rtf->InsertText("%s", text.GetString());
  }

  rtf->InsertText("\n  (%d)计算要求：", k + 2);
  // The counter moves on only when an item is printed, so the list has no gaps: with bending off
  // and shear on, shear becomes item 1.
  int item = 1;
  if (d.m_bWan == 1) rtf->InsertText("\n     %d.正截面受弯承载力计算", item++);
  if (d.m_bJian == 1) rtf->InsertText(slab ? "  %d.截面抗剪验算" : "  %d.斜截面受剪承载力计算", item++);
  if (d.m_bNiu == 1 && !slab) rtf->InsertText("\n     %d.受扭承载力计算", item++);
  if (d.m_bLieFeng == 1)
    rtf->InsertText(d.m_bLieFengPeiJin ? "  %d.裂缝宽度计算(按裂缝控制配筋计算)" : "  %d.裂缝宽度计算", item++);
  rtf->InsertText("。");
  return 1;
}

// Writes the section check, and for beams the judgement of how shear and torsion are combined.
// With both forces within 0.0001 of zero it writes nothing, not even a divider, and still returns
// 1.
int CLiangJMJiSuan::CreateJss_BH(int, CRTF* rtf, int n, int k) {
  const CLiangJMData& d = *m_pData;
  const CVarStore& jn = m_pResult->m_vsJianNiu;
  const bool torsion = std::fabs(d.m_fT) > 0.0001f;
  if (!(std::fabs(d.m_fV) > 0.0001f || torsion)) return 1;
  Heading(rtf);
  rtf->InsertText("%d 截面验算：", n + 1);
  Body(rtf);
  rtf->InsertText("\n  (%d)截面验算：%s", ++k, jn.GetValue("JianNiu.RTF.JieMian").GetString());
  if (d.m_nGouJian != 1) {
    if (torsion) rtf->InsertText("\n  (%d)计算判断：%s", ++k, jn.GetValue("JianNiu.RTF.PanDuan").GetString());
    // This type was stored with the shear and torsion results: "J" is shear alone, "N" torsion
    // alone, "JN" both. Any other text falls to constructional reinforcement, the same reading
    // CreateJss_V uses.
    const CString type = jn.GetValue("JianNiu.strType");
    if (type == "J")
      rtf->InsertText("\n               截面配筋按纯剪计算。");
    else if (type == "N")
      rtf->InsertText("\n               截面配筋按纯扭计算。");
    else if (type == "JN")
      rtf->InsertText("\n               截面配筋按剪扭计算。");
    else
      rtf->InsertText("\n               截面配筋不需计算，按构造配筋。");
  }
  Divider(rtf);
  return 1;
}

// Prints the bending chapter from texts already stored in m_vsWan; no area is worked out here.
int CLiangJMJiSuan::CreateJss_M(int, CRTF* rtf, int n, int k) {
  const CLiangJMData& d = *m_pData;
  const CLiangJMResult& r = *m_pResult;
  const CVarStore& w = r.m_vsWan;
  Heading(rtf);
  rtf->InsertText("%d 正截面受弯承载力计算：", n + 1);
  Body(rtf);
  rtf->InsertText(d.m_bDanJin ? "\n  (%d)按单筋计算：" : "\n  (%d)按双筋计算：", ++k);
  // Double reinforcement needs both distances as. Single reinforcement shows just the tension
  // side: the bottom when sagging, the top otherwise.
  if (!d.m_bDanJin)
    rtf->InsertText("as`下~=%.0fmm，as`上~=%.0fmm", r.m_fasXia, r.m_fasShang);
  else if (Sagging(d))
    rtf->InsertText("as`下~=%.0fmm", r.m_fasXia);
  else
    rtf->InsertText("as`上~=%.0fmm", r.m_fasShang);
  // An over-reinforced section gets this remark in place of the relative compression depth.
  if (Flag(w, "Wan.bChaoJM"))
    rtf->InsertText("，超筋。");
  else
    rtf->InsertText("，相对受压区高度%s", w.GetValue("Wan.RTF.Ksai").GetString());
  // Beams list the bars of both faces. A slab lists the tension face alone, so its numbering ends
  // one item earlier.
  if (d.m_nGouJian != 1) {
    rtf->InsertText("\n  (%d)上部纵筋：%s", ++k, w.GetValue("Wan.RTF.AsShang").GetString());
    rtf->InsertText("\n  (%d)下部纵筋：%s", ++k, w.GetValue("Wan.RTF.AsXia").GetString());
  } else if (Sagging(d)) {
    rtf->InsertText("\n  (%d)下部纵筋：%s", ++k, w.GetValue("Wan.RTF.AsXia").GetString());
  } else {
    rtf->InsertText("\n  (%d)上部纵筋：%s", ++k, w.GetValue("Wan.RTF.AsShang").GetString());
  }
  return 1;
}

// Prints the shear chapter for type "J" and returns early; the remaining types share the torsion
// layout below, with wording chosen by type.
int CLiangJMJiSuan::CreateJss_V(int, CRTF* rtf, int n, int k) {
  const CLiangJMData& d = *m_pData;
  if (d.m_nGouJian == 1) {
    rtf->InsertText("\n");
    return 1;
  }
  const CVarStore& jn = m_pResult->m_vsJianNiu;
  auto V = [&](const char* name) { return jn.GetValue(name); };
  const CString type = V("JianNiu.strType");
  Heading(rtf);
  if (type == "J") {
    rtf->InsertText("%d 斜截面受剪承载力计算：", n + 1);
    Body(rtf);
    // The reason for calculating as pure shear is given only when a torque exists. The stirrup
    // line is then item 2, otherwise item 1.
    if (std::fabs(d.m_fT) > 0.0001f) rtf->InsertText("\n  (%d)按纯剪计算：%s", ++k, V("JianNiu.RTF.PanDuan").GetString());
    rtf->InsertText("\n  (%d)受剪箍筋计算：%s", ++k, V("JianNiu.RTF.Av").GetString());
    Divider(rtf);
    return 1;
  }
  // An unknown type is constructional reinforcement.
  const bool N = type == "N", JN = type == "JN";
  // The three wordings take the same arguments, so a changed format must keep its %d and %s in the
  // same order.
  rtf->InsertText(N ? "%d 纯扭截面承载力计算：" : JN ? "%d 剪扭截面承载力计算：" : "%d 剪扭截面构造配筋：", n + 1);
  Body(rtf);
  rtf->InsertText(N ? "\n  (%d)按纯扭计算：%s" : JN ? "\n  (%d)按剪扭计算：%s" : "\n  (%d)按构造配筋：%s", ++k,
                  V("JianNiu.RTF.PanDuan").GetString());
  const int shape = d.m_nJieMian;
  // A rectangle has one set of stirrups and one of longitudinal bars. A flanged section lists them
  // by part, from the top flange through the web to the bottom flange; shape 1 prints all three
  // parts, shape 3 just the web and the bottom flange.
  if (shape == 0) {
    rtf->InsertText(N ? "\n  (%d)受扭箍筋计算：%s" : JN ? "\n  (%d)剪扭箍筋计算：%s" : "\n  (%d)剪扭构造箍筋：%s", ++k,
                    V("JianNiu.RTF.Asv").GetString());
    rtf->InsertText(N || JN ? "\n  (%d)受扭纵筋计算：%s" : "\n  (%d)受扭构造纵筋：%s", ++k,
                    V("JianNiu.RTF.Ast").GetString());
  } else {
    rtf->InsertText("\n  (%d)受扭箍筋计算：\n", ++k);
    if (TopFlange(shape)) rtf->InsertText("    上翼缘受扭箍筋：%s\n", V("JianNiu.RTF.AvtShang").GetString());
    rtf->InsertText("    腹板受剪扭箍筋：%s", V("JianNiu.RTF.Asv").GetString());
    if (BottomFlange(shape)) rtf->InsertText("\n    下翼缘受扭箍筋：%s", V("JianNiu.RTF.AvtXia").GetString());
    rtf->InsertText("\n  (%d)受扭纵筋计算：\n", ++k);
    if (TopFlange(shape)) rtf->InsertText("    上翼缘受扭纵筋：%s\n", V("JianNiu.RTF.AstShang").GetString());
    rtf->InsertText("    腹板受剪扭纵筋：%s", V("JianNiu.RTF.Ast").GetString());
    if (BottomFlange(shape)) rtf->InsertText("\n    下翼缘受扭纵筋：%s", V("JianNiu.RTF.AstXia").GetString());
  }
  Divider(rtf);
  return 1;
}

// Compares the selected bars with the required areas and prints top bars, side bars, bottom bars
// and stirrups in that order. It numbers its items itself, starting at 1.
int CLiangJMJiSuan::CreateJss_Res(int, CRTF* rtf, int n, int) {
  const CLiangJMData& d = *m_pData;
  const CLiangJMResult& r = *m_pResult;
  const CLiangXuanJinRes& xj = r.m_XuanJin;
  Heading(rtf);
  rtf->InsertText("%d 配置钢筋：", n + 1);
  // Without a successful selection, or with an over-reinforced section, there are no bars to
  // compare, so the chapter ends with this one remark.
  if (r.m_nXuanJinState != 1 || Flag(r.m_vsWan, "Wan.bChaoJM")) {
    Body(rtf);
    rtf->InsertText(" " MARK "钢筋未选出。");
    return 1;
  }
  int k = 1;
  const bool slab = d.m_nGouJian == 1, sagging = Sagging(d);
  // Under pure shear the longitudinal bars carry no torsion share, so the area is printed without
  // the torsion formula, and the side bars are described as constructional.
  const bool shear = r.m_vsJianNiu.GetValue("JianNiu.strType") == "J";
  // Bars suffice when they provide at least the required area.
  auto edge = [&](bool top) {
    const CZongJinOneEdge& e = top ? xj.m_ZongJinShang : xj.m_ZongJinXia;
    const float required = top ? r.m_fAsShangZong : r.m_fAsXiaZong;
    const float bending = top ? r.m_fAsWanShang : r.m_fAsWanXia;
    const float flangeAst = top ? r.m_fAstShangYi : r.m_fAstXiaYi;
    const bool flange = top ? TopFlange(d.m_nJieMian) : BottomFlange(d.m_nJieMian);
    // The label follows the side of the bending: with a sagging moment the top face gets "Ast3/2"
    // and the bottom face "Ast1/2"; with a hogging moment they swap.
    const char* label = (top == sagging) ? "Ast3/2" : "Ast1/2";
    const bool enough = e.m_fAs >= required;
    const char* lead = enough ? "" : " " MARK;
    Body(rtf);
    rtf->InsertText(top ? "\n  (%d)上部纵筋：" : "\n  (%d)下部纵筋：", k++);
    if (slab)
      rtf->InsertText(enough ? "计算As=%.0fmm^2~/m，" : " " MARK "计算As=%.0fmm^2~" MARK "/m，", required);
    else if (shear)
      rtf->InsertText(enough ? "计算As=%.0fmm^2~，" : " " MARK "计算As=%.0fmm^2~，", required);
    else if (!flange)
      rtf->InsertText("%s计算面积=As+Ast*(b/(2*(b+h)))=%.0f+%.0f*(%.0f/(2*(%.0f+%.0f)))=%.0fmm^2~，", lead, bending,
                      r.m_fAst, d.m_fB, d.m_fB, d.m_fH, required);
    else
      rtf->InsertText("%s计算面积=As+Ast2*(b/(2*(b+h)))+%s=%.0f+%.0f*(%.0f/(2*(%.0f+%.0f)))+%.0f/2=%.0fmm^2~，", lead,
                      label, bending, r.m_fAst, d.m_fB, d.m_fB, d.m_fH, flangeAst, required);
    const CString provided = xj.m_vsZongJin.GetValue(top ? "XuanJin.RTF.ShangZJ" : "XuanJin.RTF.XiaZJ");
    if (!enough)
      rtf->InsertText(top ? " " MARK "\n     实配%s" MARK "，配筋不满足!" : " " MARK "\n     实配%s，配筋不满足!",
                      provided.GetString());
    else if (e.m_fPeiJinLv > 0.025f)
      rtf->InsertText("\n     实配%s，" MARK "配筋率超过2.5%%!", provided.GetString());
    else
      rtf->InsertText("\n     实配%s，配筋满足", provided.GetString());
  };
  // Beams report both faces, a slab just its tension face: the bottom when sagging, the top when
  // hogging. The side bars stand between the two calls to keep the order from top to bottom.
  if (!slab || !sagging) edge(true);
  if (!slab && xj.m_YaoJin.m_nNum >= 1) {
    Body(rtf);
    rtf->InsertText("\n  (%d)腰筋：", k++);
    const CString provided = xj.m_vsGuJin.GetValue("XuanJin.RTF.YaoJin");
    // The stored side bar area counts twice: 157 is compared as 314, which covers a requirement of
    // 300 but not one of 320.
    if (2 * xj.m_YaoJin.m_fAs >= r.m_fAsn) {
      rtf->InsertText(shear ? "计算构造As=b*hw*0.2%%=%.0fmm^2~，" : "计算面积=Ast2*(h/(b+h))=%.0fmm^2~，", r.m_fAsn);
      rtf->InsertText("\n     实配%s，配筋满足", provided.GetString());
    } else {
      rtf->InsertText(shear ? " " MARK "计算As=b*hw*0.2%%=%.0fmm^2~，" : " " MARK "计算面积=Ast2*(h/(b+h))=%.0fmm^2~，",
                      r.m_fAsn);
      rtf->InsertText(" " MARK "\n     实配%s，配筋不满足!", provided.GetString());
    }
  }
  if (!slab || sagging) edge(false);
  // A slab has no stirrup item, so its chapter ends here.
  if (slab) return 1;
  Body(rtf);
  rtf->InsertText("\n  (%d)箍筋：", k++);
  const CString provided = xj.m_vsGuJin.GetValue("XuanJin.RTF.GuJin");
  if (xj.m_GuJin.m_fAsv_s >= r.m_fAsvZong) {
    rtf->InsertText("计算Av/s=%.0fmm^2~/m，", r.m_fAsvZong);
    rtf->InsertText("\n     实配%s，配筋满足", provided.GetString());
  } else {
    rtf->InsertText(" " MARK "计算Av/s=%.0fmm^2~ " MARK "/m~，", r.m_fAsvZong);
    rtf->InsertText(" " MARK "\n     实配%s，配筋不满足!", provided.GetString());
  }
  return 1;
}

// Writes the crack chapter only when it was requested, bars were selected and the section is not
// over-reinforced. Otherwise it writes nothing and returns 1, so a skipped chapter does not count
// as a failure.
int CLiangJMJiSuan::CreateJss_LF(int, CRTF* rtf, int n, int k) {
  const CLiangJMData& d = *m_pData;
  const CLiangJMResult& r = *m_pResult;
  if (d.m_bLieFeng != 1 || r.m_nXuanJinState != 1 || Flag(r.m_vsWan, "Wan.bChaoJM")) return 1;
  Heading(rtf);
  rtf->InsertText("%d 裂缝计算：", n + 1);
  Body(rtf);
  rtf->InsertText("\n  (%d)计算参数：", ++k);
  rtf->InsertText("Mk=%.2fkN.m，最大裂缝宽度限值%.3fmm。", d.m_fMk, d.m_fWlim);
  rtf->InsertText("\n  (%d)受拉钢筋应力：%s", ++k, r.m_vsWan.GetValue("Wan.RTF.Stress").GetString());
  Rein_Prop p;
  // Filled in for its characteristic strength fyk, the limit for the stress below; the stress line
  // above is printed either way.
  get_rein_property(d.m_nZJJiBie, &p);
  // A stress above the yield strength has no crack width to show.
  if (r.m_fSigmaSk <= p.fyk)
    rtf->InsertText("\n  (%d)裂缝宽度：%s", ++k, r.m_vsWan.GetValue("Wan.RTF.LieFeng").GetString());
  Divider(rtf);
  return 1;
}

int CLiangJMJiSuan::CreateJss_JT(int mode, CRTF* rtf, int, int) {
  const CLiangJMData& d = *m_pData;
  const CLiangJMResult& r = *m_pResult;
  auto sketch = [&](int i, float w, float h) {
    // The joined path is a temporary that lives until InsertDXF returns, so the pointer must not
    // be used beyond this statement.
    rtf->InsertDXF((G_strWorkPath + d.GetJtFileName(i)).GetString(), w, h);
  };
  Body(rtf);
  // The detailed book has already placed sketches 1 and 2 at its start, so they are added here for
  // mode 0 only.
  if (mode == 0) {
    rtf->InsertText("\n\n");
    sketch(1, 50, 50);
    sketch(2, 50, 50);
  }
  rtf->InsertText("\n\n\n");
  // Sketch 0 is inserted in every case, but its size varies: 80 by 100 when no usable bars exist,
  // 50 by 110 for a slab and 50 by 200 for a beam.
  if (r.m_nXuanJinState != 1 || Flag(r.m_vsWan, "Wan.bChaoJM"))
    sketch(0, 80, 100);
  else if (d.m_nGouJian == 1)
    sketch(0, 50, 110);
  else
    sketch(0, 50, 200);
  return 1;
}

// Bending has two groups of recorded lines, printed one after the other; the result returned is
// that of the second.
int CLiangJMJiSuan::CreateXiangXiJss_Wan(CRTF* rtf) {
  CreateXiangXiJss_(rtf, "WAN");
  return CreateXiangXiJss_(rtf, "WAN_PJLV");
}

int CLiangJMJiSuan::CreateXiangXiJss_Jian(CRTF* rtf) { return CreateXiangXiJss_(rtf, "JIAN"); }

int CLiangJMJiSuan::CreateXiangXiJss_JianNiu(CRTF* rtf) { return CreateXiangXiJss_(rtf, "JIANNIU"); }

int CLiangJMJiSuan::CreateXiangXiJss_LieFeng(CRTF* rtf) {
  if (!m_pData->m_bLieFeng || Flag(m_pResult->m_vsWan, "Wan.bChaoJM")) return 0;
  CreateXiangXiJss_(rtf, "LIEFENG");
  return 1;
}

// Writes the body of the detailed book. It serves both CreateJss, after the input chapter, and
// SaveXiangXiJSS, after a title.
int CLiangJMJiSuan::CreateXiangXiJss(CRTF* rtf) {
  if (!rtf || !m_pData || !m_pResult) return 0;
  const CLiangJMData& d = *m_pData;
  Body(rtf);
  for (int i : {1, 2}) rtf->InsertDXF((G_strWorkPath + d.GetJtFileName(i)).GetString(), 50, 50);
  rtf->InsertText("\n");
  // A torsion chapter pushes the later numbers up by one. CreateJss_Res adds 1 to its argument, so
  // bars print as 5 without torsion and 6 with it, while the crack heading below prints its number
  // directly, 6 or 7.
  const int t = std::fabs(d.m_fT) >= 0.00001f ? 1 : 0;
  Heading(rtf);
  rtf->InsertText("%d 抗弯计算:\n", 2);
  CreateXiangXiJss_Wan(rtf);
  Heading(rtf);
  rtf->InsertText("%d 抗剪计算:\n", 4);
  CreateXiangXiJss_Jian(rtf);
  if (std::fabs(d.m_fT) > 0.00001f) {
    Heading(rtf);
    rtf->InsertText("%d 抗剪扭计算:\n", 5);
    CreateXiangXiJss_JianNiu(rtf);
  }
  CreateJss_Res(1, rtf, 4 + t, 1);
  if (d.m_bLieFeng && !Flag(m_pResult->m_vsWan, "Wan.bChaoJM")) {
    Heading(rtf);
    rtf->InsertText("\n%d 裂缝计算:\n", 6 + t);
    CreateXiangXiJss_LieFeng(rtf);
  }
  CreateJss_JT(1, rtf, 0, 0);
  return 1;
}

// The switch acts on the global G_vsNewJss, so it holds for every calculation object, not just
// this one.
int CLiangJMJiSuan::EnableXiangXiJSS(int on) {
  if (on)
    G_vsNewJss.Enable();
  else
    G_vsNewJss.Disable();
  return 1;
}

// Number 3 gives LJM_XX_JSS_3.rtf. No separator is inserted, so the work path has to end with one.
// Saving, inserting and clearing all take the name from here and must agree on it.
CString CLiangJMJiSuan::XiangXiJSSFile(int number) {
  CString name;
  name.Format("%sLJM_XX_JSS_%d.rtf", G_strWorkPath.GetString(), number);
  return name;
}

int CLiangJMJiSuan::SaveXiangXiJSS(CString title, int number) {
  if (!m_pData || !m_pResult) return 0;
  // Listed before the writing: whatever stands under this number, even when
  // this book cannot be written, is cleared with the others.
  std::vector<int>& saved = SavedNumbers();
  bool known = false;
  // A number saved again is not listed twice, so clearing tries each file once.
  for (int n : saved) known |= n == number;
  if (!known) saved.push_back(number);
  // The writer builds its file under a temporary name: a book that cannot be
  // written leaves the one saved before under this number.
  CRTF rtf;
  if (!rtf.Open(XiangXiJSSFile(number).GetString())) return 0;
  Heading(&rtf);
  rtf.InsertText("%s\n", title.GetString());
  CreateXiangXiJss(&rtf);
  // Closing decides the result: a book counts as saved only when Close reports success.
  return rtf.Close() ? 1 : 0;
}

// A book that was never saved is not an error: nothing is inserted and 1 is returned. Binary mode
// hands the saved bytes on without line end conversion.
int CLiangJMJiSuan::InsertXiangXiJSS(CRTF* rtf, int number) {
  if (!rtf) return 1;
  FILE* fp = fopen(XiangXiJSSFile(number).GetString(), "rb");
  if (!fp) return 1;
  // The saved book goes into the open one as it stands, line by line; a line
  // longer than the buffer comes in pieces, none of it lost.
  char buf[1000];
  while (fgets(buf, sizeof buf, fp)) rtf->AppendRaw(buf);
  fclose(fp);
  return 1;
}

// Deletes the books listed in this process; files from an earlier run stay. A listed number
// without a file just makes remove fail, which is ignored, and the emptied list lets numbering
// start afresh.
int CLiangJMJiSuan::ClearXiangXiJSS() {
  for (int n : SavedNumbers()) remove(XiangXiJSSFile(n).GetString());
  SavedNumbers().clear();
  return 1;
}
