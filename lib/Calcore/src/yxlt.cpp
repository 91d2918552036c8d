// The shear-torsion design of a member with two moments.
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "calcore/BeamXuanJin.h"
#include "calcore/VarStoreEx.h"
#include "calcore/YXLTPeiJin.h"
#include "codebook/gangjin.h"
#include "codebook/material.h"
#include "codebook/pen.h"
#include "drawkit3d/frect.h"
#include "drawkit3d/globals.h"
#include "drawkit3d/messages.h"
#include "drawkit3d/rtf.h"
#include "liangjm_io.h"

namespace {
// Goes in front of report texts about a failed check. The literal is split because the hex escape
// would otherwise take in the digits after it.
const char kMark[] = "\x01" "06";
const char* Str(const CString& s) { return s.GetString(); }
}  // namespace

namespace {
// Ties a calculation, its data and its result together by raw pointers. Assigning any of them may
// bring in pointers to another owner, so callers link again after a copy or reset.
void Link(CLiangJMData& d, CLiangJMJiSuan& c, CLiangJMResult& r) {
  r.m_pData = &d;
  r.m_XuanJin.m_pData = &d;
  c.m_pData = &d;
  c.m_pResult = &r;
}
}  // namespace

// Links three separate sets: the one for bar selection, and those the detailed report keeps for
// bending (Wan) and shear (Jian).
CYXLTPeiJin::CYXLTPeiJin() {
  m_fas = m_fBaoHuCeng + 10;
  m_fh0 = m_fH - m_fas;
  m_fb0 = m_fB - m_fas;
  Link(m_LiangData, m_LiangJiSuan, m_LiangResult);
  Link(m_LiangDataWan, m_LiangJiSuanWan, m_LiangResultWan);
  Link(m_LiangDataJian, m_LiangJiSuanJian, m_LiangResultJian);
}

// Copies member by member, so a new member has to be added here too. The links come last, since
// the copied objects may still point into o.
CYXLTPeiJin& CYXLTPeiJin::operator=(const CYXLTPeiJin& o) {
  if (this == &o) return *this;
  m_fMr = o.m_fMr, m_fMn = o.m_fMn, m_fVr = o.m_fVr, m_fVn = o.m_fVn, m_fT = o.m_fT, m_fN = o.m_fN;
  m_nHNTDengJi = o.m_nHNTDengJi, m_nZJJiBie = o.m_nZJJiBie, m_nGJJiBie = o.m_nGJJiBie;
  m_fH = o.m_fH, m_fB = o.m_fB, m_fBaoHuCeng = o.m_fBaoHuCeng, m_fL = o.m_fL, m_fFangDa = o.m_fFangDa;
  m_nZJMaxD = o.m_nZJMaxD, m_nZJMinD = o.m_nZJMinD, m_nZJD = o.m_nZJD;
  m_nGJMaxD = o.m_nGJMaxD, m_nGJMinD = o.m_nGJMinD, m_nGJD = o.m_nGJD;
  m_nGJMinS = o.m_nGJMinS, m_nGJMaxS = o.m_nGJMaxS;
  m_fAsX = o.m_fAsX, m_fAsn = o.m_fAsn, m_fAsv = o.m_fAsv, m_fAvt = o.m_fAvt, m_fAv = o.m_fAv;
  m_fAsr = o.m_fAsr, m_fAst = o.m_fAst;
  m_bJieMianBuZu = o.m_bJieMianBuZu, m_bMnChaoJin = o.m_bMnChaoJin, m_bJianJieMian = o.m_bJianJieMian;
  m_bShuangXiang = o.m_bShuangXiang, m_bJianFlag = o.m_bJianFlag, m_bChaoPeiJin = o.m_bChaoPeiJin;
  m_nMnFlag = o.m_nMnFlag;
  m_ZJShangXia = o.m_ZJShangXia, m_ZJZuoYou = o.m_ZJZuoYou, m_GuJin = o.m_GuJin;
  m_nGuJinZhi = o.m_nGuJinZhi;
  m_Beam = o.m_Beam;
  m_Column = o.m_Column;
  m_LiangData = o.m_LiangData, m_LiangJiSuan = o.m_LiangJiSuan, m_LiangResult.AssignWhole(o.m_LiangResult);
  m_LiangDataWan = o.m_LiangDataWan, m_LiangJiSuanWan = o.m_LiangJiSuanWan;
  m_LiangResultWan.AssignWhole(o.m_LiangResultWan);
  m_LiangDataJian = o.m_LiangDataJian, m_LiangJiSuanJian = o.m_LiangJiSuanJian;
  m_LiangResultJian.AssignWhole(o.m_LiangResultJian);
  m_LiangResultDraw.AssignWhole(o.m_LiangResultDraw);
  m_fBiLi = o.m_fBiLi;
  std::memcpy(m_szTuMing, o.m_szTuMing, sizeof m_szTuMing);
  m_bXiangXi = o.m_bXiangXi;
  m_fh0 = o.m_fh0, m_fb0 = o.m_fb0, m_fas = o.m_fas;
  Link(m_LiangData, m_LiangJiSuan, m_LiangResult);
  Link(m_LiangDataWan, m_LiangJiSuanWan, m_LiangResultWan);
  Link(m_LiangDataJian, m_LiangJiSuanJian, m_LiangResultJian);
  m_LiangResultDraw.m_pData = &m_LiangData;
  m_LiangResultDraw.m_XuanJin.m_pData = &m_LiangData;
  return *this;
}

// The order matters: CalPeiJin supplies the effective depths, the values in m_Beam and the areas,
// which the section check and the selection then use. Returns 1 even when XuanJin finds no bars;
// CreateJss_Res reports that from the chosen areas.
int CYXLTPeiJin::JiSuan() {
  if (m_bXiangXi) {
    G_vsNewJss.ClearEx();
    G_vsNewJss.Enable();
  }
  Link(m_LiangData, m_LiangJiSuan, m_LiangResult);
  CalPeiJin();
  JieMianYanSuan();
  XuanJin();
  return 1;
}

// Runs the beam selection twice over the shared m_LiangData and m_LiangResult, first for the side
// faces, then for top and bottom with the stirrups. The second run has to stay last, because its
// section and bars are what gets saved and drawn. Returns 1 only if both succeed.
int CYXLTPeiJin::XuanJin() {
  CLiangJMData& d = m_LiangData;
  d.m_nHNT = m_nHNTDengJi, d.m_nZJJiBie = m_nZJJiBie, d.m_nGJJiBie = m_nGJJiBie;
  d.m_fAsXiShu = m_fFangDa;
  d.m_nZJMaxD = m_nZJMaxD, d.m_nZJMinD = m_nZJMinD, d.m_nZJPreD = m_nZJD;
  d.m_nGJMaxD = m_nGJMaxD, d.m_nGJMinD = m_nGJMinD, d.m_nGJPreD = m_nGJD;
  d.m_nGJMinS = m_nGJMinS, d.m_nGJMaxS = m_nGJMaxS;
  d.m_fCXia = d.m_fCShang = m_fBaoHuCeng;
  // The document may come from a data block or an earlier drawing; the
  // selection always runs with the detailing check and the member's scale.
  d.m_fDrawScale = m_fBiLi;
  d.m_nJieMian = 0, d.m_nGouJian = 0;
  d.m_bCheckPeiJin = 1;
  d.m_fM = 0, d.m_fV = 0, d.m_fT = 0;
  auto select = [&](float width, float depth, float faceArea, float av, float avt, float asv) {
    d.m_fB = width, d.m_fH = depth;
    // A fresh result keeps the first run's bars out of the second. It also replaces the pointers,
    // so Link has to follow.
    m_LiangResult = CLiangJMResult();
    CLiangJMResult& r = m_LiangResult;
    r.m_pData = &d;
    r.m_fAsXiaZong = r.m_fAsShangZong = faceArea;
    r.m_fAvS = av, r.m_fAst1S = avt, r.m_fAsvZong = asv, r.m_fAst = 0;
    Link(d, m_LiangJiSuan, r);
    return m_LiangJiSuan.JiSuan_XuanJin() == 1;
  };
  // The side faces span the depth: the beam is h wide and b deep.
  const bool sides = select(m_fH, m_fB, m_fAsn, 0, 0, 1.0f);
  // For a member 300 wide and 500 high this run sees a width of 500 and a depth of 300. Its
  // stirrups are not taken over.
  m_ZJZuoYou = sides ? m_LiangResult.m_XuanJin.m_ZongJinXia : CZongJinOneEdge();
  const bool faces = select(m_fB, m_fH, m_fAsX, m_fAv, m_fAvt, m_fAsv);
  m_ZJShangXia = faces ? m_LiangResult.m_XuanJin.m_ZongJinXia : CZongJinOneEdge();
  m_GuJin = faces ? m_LiangResult.m_XuanJin.m_GuJin : CGuJin();
  if (!faces) m_GuJin.m_nZhiShu = 0;
  m_GuJin.Reset();
  m_nGuJinZhi = m_GuJin.m_nZhiShu;
  return sides && faces ? 1 : 0;
}

// Runs three designs in turn: bending by Mn gives m_fAsn, shear by Vn with torsion T gives the
// stirrups and m_fAst, and the column with Mr and N gives m_fAsr. The first two share m_Beam, and
// the report later reads the texts left in its stores.
int CYXLTPeiJin::CalPeiJin() {
  m_bJieMianBuZu = m_bMnChaoJin = m_bJianJieMian = m_bShuangXiang = m_bJianFlag = m_bChaoPeiJin = m_nMnFlag = 0;
  m_fas = m_fBaoHuCeng + 10;
  m_fb0 = m_fB - m_fas;
  m_fh0 = m_fH - m_fas;
  const int as = static_cast<int>(std::lround(m_fas));
  PJ_BEAM& b = m_Beam;
  // Mn bends the member across its width: a beam h wide and b deep.
  b.Ini(m_nHNTDengJi, m_nZJJiBie, m_nGJJiBie, 0, as, as, BEAM_ORDINARY, 1, 1);
  b.set_value(std::fabs(m_fMn), 0, 0, m_fH, m_fB, 0, 1.2f, 0, 2, 1.0f);
  b.Bent_DJ();
  m_fAsn = b.m_fAs;
  // m_bMsg is shared: index 0 is taken as too much steel after bending and as an insufficient
  // section after shear, so it has to be read before the next design runs.
  m_bMnChaoJin = b.m_bMsg[0];
  m_nMnFlag = b.m_bMsg[1];
  if (m_bXiangXi) {
    m_LiangDataWan = m_LiangData;
    m_LiangResultWan.AssignWhole(m_LiangResult);
    Link(m_LiangDataWan, m_LiangJiSuanWan, m_LiangResultWan);
  }

  b.set_value(0, std::fabs(m_fVn), std::fabs(m_fT), m_fB, m_fH, 0, 1.2f, 0, 2, 1.0f);
  if (std::fabs(m_fT) > 0.00001f) {
    // Shear alone runs first to give the lower bound. Its text and minimum ratio are fetched now
    // because Sheer_Twist works on the same object and store.
    b.Sheer();
    const float shear = b.m_fAv;
    const CString avText = b.m_vsJianNiu.GetValue("JianNiu.RTF.Av");
    const CString rouMin = b.m_vsJianNiu.GetValue("JianNiu.rou_min");
    b.Sheer_Twist();
    m_fAst = b.m_fAst;
    m_fAvt = b.m_fAst1 * 1000;
    m_fAv = b.m_fAsv * 1000;
    // Torsion never asks for fewer stirrups than the shear alone would.
    if (b.m_fAsv < shear) {
      // Only the shear part is raised: with 0.8 from shear alone and 0.5 from the combined design,
      // m_fAv becomes 800 per metre and m_fAvt stays.
      m_fAv = shear * 1000;
      const CString old = b.m_vsJianNiu.GetValue("JianNiu.RTF.Asv");
      const float avt = static_cast<float>(std::atof(Str(b.m_vsJianNiu.GetValue("JianNiu.Avt"))));
      const float av = static_cast<float>(std::atof(Str(b.m_vsJianNiu.GetValue("JianNiu.Av"))));
      CString tail;
      tail.Format("%s (2*Avt+Av)/s=%.2fmm^2~/m", Str(avText), 2 * avt + av);
      // The pure shear text is joined on after a full-width semicolon, the separator at which
      // CreateJss_Asv breaks this value into two lines.
      b.m_vsJianNiu.SetVar("JianNiu.RTF.Asv", "腹板抗剪扭箍筋", "%s ；按纯剪计算的箍筋 %s。", Str(old), Str(tail));
      b.m_vsJianNiu.SetVar("JianNiu.rou_min", "抗剪箍筋最小配筋率", "%s", Str(rouMin));
    }
    m_bJianFlag = m_fAv > 0 ? 1 : 0;
  } else {
    b.Sheer();
    m_fAst = 0, m_fAvt = 0;
    m_fAv = b.m_fAv * 1000;
    m_bJianFlag = m_fAv > 0 ? 1 : 0;
  }
  m_bJianJieMian = b.m_bMsg[0];
  if (m_bXiangXi) {
    m_LiangDataJian = m_LiangData;
    m_LiangResultJian.AssignWhole(m_LiangResult);
    Link(m_LiangDataJian, m_LiangJiSuanJian, m_LiangResultJian);
  }

  PJ_COLUMN& c = m_Column;
  c.Ini(m_nHNTDengJi, m_nZJJiBie, m_nGJJiBie, 0, as, 1, 1, 0, 0, 0);
  c.set_value(std::fabs(m_fMr), 0, 0, 0, m_fN, m_fB, m_fH, m_fL, COLUMN_RECT, 0, 2);
  c.PianLaYa();
  // A rectangle's design gives its faces; their sum is the section's bars.
  m_fAsr = c.As_all > 0 ? c.As_all : 2 * (c.As_x + c.As_y);

  // Half of the torsion bars go to each of top and bottom: Ast 400 and Asr 900 give 1100.
  m_fAsX = m_fAst / 2 + m_fAsr;
  // m_fAvt covers one leg of the hoop, so it counts twice: 150 and 500 give 800 mm2 per metre.
  m_fAsv = 2 * m_fAvt + m_fAv;
  m_bChaoPeiJin = m_fB > 0 && m_fH > 0 && m_fAsr / m_fH / m_fB > 0.025f ? 1 : 0;
  return 1;
}

// Checks the section for shear in both directions together with torsion, using the depths and
// material values CalPeiJin left. Both texts are cleared first so that none from an earlier run
// remains.
int CYXLTPeiJin::JieMianYanSuan() {
  CVarStore& v = m_Beam.m_vsJianNiu;
  v.SetVar("JianNiu.RTF.JieMian1", "第二种截面判断", "%s", "");
  v.SetVar("JianNiu.RTF.JieMian1_", "第二种截面判断_", "%s", "");
  if (std::fabs(m_fVr) > 0.001f) {
    const float b = m_fB, h = m_fH;
    // Torsional modulus, the short side squared times (3 * long - short) / 6: 300 by 500 gives
    // 18,000,000 mm3.
    const float Wt = h > b ? b * b * (3 * h - b) / 6 : h * h * (3 * b - h) / 6;
    const float hw = b > 0 ? m_fh0 / b : 0;
    // The factor is 0.25 up to a ratio of 4, 0.2 from 6 on, and linear between: a ratio of 5 gives
    // 0.225.
    float k = 0.25f;
    if (hw >= 6)
      k = 0.2f;
    else if (hw > 4)
      k = 0.25f - (hw - 4) * 0.025f;
    const float T = std::fabs(m_fT), Vr = std::fabs(m_fVr);
    // The stresses from Vr and from torsion are added first; the one from Vn is at right angles to
    // them, so the two combine as the root of their squares. A dimension of zero or less gives a
    // stress of 0.
    const float tau = (b > 0 && m_fh0 > 0 && h > 0 && m_fb0 > 0 && Wt > 0)
                          ? std::sqrt(std::pow(m_fVn / b / m_fh0, 2.0f) + std::pow(Vr / h / m_fb0 + T / 0.8f / Wt, 2.0f))
                          : 0;
    const float limit = k * m_Beam.m_fBetaC * m_Beam.m_ffc;
    m_bShuangXiang = tau > limit ? 1 : 0;
    const char* verdict = m_bShuangXiang ? " =%.2f > %.2fβ`c~f`c~=%.2f 截面不足" : " =%.2f < %.2fβ`c~f`c~=%.2f 截面满足";
    CString end;
    end.Format(verdict, tau, k, limit);
    if (m_bXiangXi) {
      // Detailed mode stores the formula with its numbers and the verdict under two keys, short
      // mode the verdict under the first. CreateJss_JM chooses by the same flag, so m_bXiangXi
      // must not change between calculation and report.
      v.SetVar("JianNiu.RTF.JieMian1", "第二种截面判断",
               "=sqr((%.0f/(%.0f**%.0f))^2+(%.0f/(%.0f**%.0f)+%.0f/(0.8**%.0f))^2)\n", std::fabs(m_fVn), b, m_fh0, Vr,
               h, m_fb0, T, Wt);
      v.SetVar("JianNiu.RTF.JieMian1_", "第二种截面判断_", "%s", Str(end));
    } else {
      v.SetVar("JianNiu.RTF.JieMian1", "第二种截面判断", "%s", Str(end));
    }
  }
  // Below a Vr of 1 the verdict of the beam's shear design counts. CreateJss_JM uses the same
  // limit, so the mark and the printed formula belong together.
  m_bJieMianBuZu = std::fabs(m_fVr) >= 1 ? m_bShuangXiang : m_bJianJieMian;
  return 1;
}

// Takes the side bars and the Mn results from a and the stirrups from b; the top and bottom bars,
// m_fAsv and the loads stay this object's own.
int CYXLTPeiJin::CombineResult(const CYXLTPeiJin& a, const CYXLTPeiJin& b) {
  m_ZJZuoYou = a.m_ZJZuoYou;
  m_fAsn = a.m_fAsn;
  m_nMnFlag = a.m_nMnFlag;
  m_bMnChaoJin = a.m_bMnChaoJin;
  m_GuJin = b.m_GuJin;
  // The drawing shows the stirrups the book names.
  m_LiangResult.m_XuanJin.m_GuJin = b.m_LiangResult.m_XuanJin.m_GuJin;
  m_nGuJinZhi = b.m_nGuJinZhi;
  m_bJianFlag = b.m_bJianFlag;
  return 1;
}

// Splits at the first separator. With keep set it ends the left part, otherwise it starts the
// right one: "a=5 <7" at "<" gives "a=5" and "<7". If it is missing or lies within the first two
// bytes, the result is 0 and left holds the whole text.
int CYXLTPeiJin::SplitString(const CString& text, const CString& sep, CString& left, CString& right, int keep) {
  const std::string t = text.GetString(), s = sep.GetString();
  const size_t at = s.empty() ? std::string::npos : t.find(s);
  if (at == std::string::npos || at <= 1) {
    left = text;
    right = "";
    return 0;
  }
  if (keep) {
    left = t.substr(0, at + s.size()).c_str();
    right = t.substr(at + s.size()).c_str();
  } else {
    // The character before the separator, whole even when it takes several
    // bytes, stays out of both parts.
    size_t cut = at - 1;
    while (cut > 0 && (static_cast<unsigned char>(t[cut]) & 0xC0) == 0x80) --cut;
    left = t.substr(0, cut).c_str();
    right = t.substr(at).c_str();
  }
  return 1;
}

// Rewrites a bar text in place from its parsed form; a text that cannot be parsed stays as it is.
// The result is 1 either way and tells nothing about success.
int CYXLTPeiJin::CovertGJString(int, char* text, size_t size) {
  if (!text || size == 0) return 1;
  CGangJin g;
  if (g.FromString(text) == -1) return 1;
  std::snprintf(text, size, "%s", g.ToString(1).GetString());
  return 1;
}

// Prints the biaxial check from a Vr of 1 on, otherwise the beam's own check, cut at its
// comparison sign so that the mark stands before the limit.
int CYXLTPeiJin::CreateJss_JM(CRTF* rtf) {
  const CVarStore& v = m_Beam.m_vsJianNiu;
  const char* P = m_bJieMianBuZu ? kMark : "";
  if (std::fabs(m_fVr) >= 1) {
    rtf->InsertText("   按经验公式,验算双向抗剪扭截面尺寸\n");
    rtf->InsertText("    ");
    rtf->InsertFormula("sqr((Vn/(b*h`0))^2+(Vr/(h*b`0)+T/(0.8*Wt))^2)\n");
    if (m_bXiangXi) {
      rtf->InsertText("    ");
      rtf->InsertFormula(Str(v.GetValue("JianNiu.RTF.JieMian1")));
      rtf->InsertText("    %s%s\n", P, Str(v.GetValue("JianNiu.RTF.JieMian1_")));
    } else {
      rtf->InsertText("    %s%s\n", P, Str(v.GetValue("JianNiu.RTF.JieMian1")));
    }
  } else {
    CString l, r;
    const CString t = v.GetValue("JianNiu.RTF.JieMian");
    if (!SplitString(t, "<", l, r, 0)) SplitString(t, ">", l, r, 0);
    rtf->InsertText("   按%s公式(7.6.1),验算抗剪扭截面尺寸(其中V=Vn)\n", GF_GetGuiFanName(G_guifan, 1, 1));
    rtf->InsertText("    %s\n", Str(l));
    rtf->InsertText("     %s%s\n", P, Str(r));
  }
  return 1;
}

int CYXLTPeiJin::CreateJss_Asy(CRTF* rtf) {
  rtf->InsertText("  %s\n", Str(m_Beam.m_vsWan.GetValue("Wan.RTF.As")));
  if (m_bMnChaoJin) {
    rtf->InsertText("  %sMn单筋计算超筋!(按界限受压区高度计算)\n", kMark);
    rtf->InsertText("  %sAsn=%.2fmm^2~\n", kMark, m_fAsn);
  } else {
    rtf->InsertText("  Asn=%.2fmm^2~\n", m_fAsn);
  }
  return 1;
}

int CYXLTPeiJin::CreateJss_Asv(CRTF* rtf) {
  const CVarStore& v = m_Beam.m_vsJianNiu;
  rtf->InsertText("  %s\n", Str(v.GetValue("JianNiu.RTF.Av")));
  // Breaks two long values into two lines, the condition before its "且" and the stirrup text after
  // its "；". Without a separator SplitString leaves the whole value in l.
  for (const char* key : {"JianNiu.RTF.PanDuan", "JianNiu.RTF.Asv"}) {
    CString l, r;
    const bool pan = std::strcmp(key, "JianNiu.RTF.PanDuan") == 0;
    if (SplitString(v.GetValue(key), pan ? "且" : "；", l, r, pan ? 0 : 1)) {
      rtf->InsertText("  %s\n", Str(l));
      rtf->InsertText("  %s\n", Str(r));
    } else {
      rtf->InsertText("  %s\n", Str(l));
    }
  }
  if (!(m_bJianFlag == 0 && std::fabs(m_fT) >= 0.1f)) rtf->InsertText("  Asv = %.2fmm^2~/m\n", m_fAsv);
  if (std::atof(Str(v.GetValue("JianNiu.Ast"))) != 0)
    rtf->InsertText("  %s\n", Str(v.GetValue("JianNiu.RTF.Ast")));
  else
    rtf->InsertText("  Ast=0mm^2~\n");
  return 1;
}

int CYXLTPeiJin::CreateJss_Asx(CRTF* rtf) {
  rtf->InsertText("  Asr=%smm^2~\n", Str(m_Column.m_vsWan.GetValue("Zhu.Wan.RTF.As")));
  if (std::atoi(Str(m_Column.m_vsWan.GetValue("Zhu.Wan.bGouZaoLa_Y"))) == 1)
    rtf->InsertText("  按构造配筋Asr=%.0fmm^2~\n", m_fAsr);
  if (m_bChaoPeiJin) rtf->InsertText("  %s截面配率=%.2f%% > 2.5%% 超配筋率!\n", kMark, m_fAsr / m_fB / m_fH * 100);
  return 1;
}

int CYXLTPeiJin::CreateJss_Res(CRTF* rtf) {
  // The chosen area decides: 1 mm2 or less counts as a failed selection. The formats take
  // different arguments: fmt needs four values, failed just the demand and the mark.
  auto face = [&](const char* fmt, const char* failed, float need, const CZongJinOneEdge& e) {
    if (e.m_fAs > 1)
      rtf->InsertText(fmt, need, Str(e.m_szPJ), e.m_fAs, e.m_fPeiJinLv * 100);
    else
      rtf->InsertText(failed, need, kMark);
  };
  face("  上下纵筋AsX=Asr+Ast/2=%.0fmm^2~, 配筋%s(%.0fmm^2~, %.2f%%)\n", "  上下纵筋AsX=Asr+Ast/2=%.0fmm^2~, %s选筋失败!\n",
       m_fAsX, m_ZJShangXia);
  face("  左右纵筋AxY=Asn=%.0fmm^2~, 配筋%s(%.0fmm^2~, %.2f%%)\n", "  左右纵筋AxY=Asn=%.0fmm^2~, %s选筋失败!\n", m_fAsn,
       m_ZJZuoYou);
  // This area is per metre of length, so dividing by 1000 and by the width gives the ratio: 1200
  // at a width of 300 is 0.40%.
  const float a = m_GuJin.m_fAsv_s;
  if (a > 1)
    rtf->InsertText("  箍筋Asv=%.0fmm^2~/mm, 配筋%s(%d肢箍, %.0fmm^2~/m, %.2f%%)\n", m_fAsv, Str(m_GuJin.m_szPJ),
                    m_GuJin.m_nZhiShu, a, m_fB > 0 ? a / 1000 / m_fB * 100 : 0.0f);
  else
    rtf->InsertText("  箍筋Asv=%.0fmm^2~/mm, %s选筋失败!\n", m_fAsv, kMark);
  return 1;
}

// n is the caller's running number; each heading uses one, so it comes back 5 higher. A null rtf
// leaves it unchanged.
int CYXLTPeiJin::CreateJss(CRTF* rtf, int& n) {
  if (!rtf) return 0;
  rtf->InsertText("%d)根据T,Vn,Vr,验算截面尺寸：\n", n++);
  CreateJss_JM(rtf);
  rtf->InsertText("%d)根据Mn进行受弯承载力计算,求纵筋面积Asn：\n", n++);
  CreateJss_Asy(rtf);
  rtf->InsertText("%d)根据Vn,T进行抗剪扭承载力计算,求箍筋面积Asv,及纵筋面积Ast：\n", n++);
  CreateJss_Asv(rtf);
  rtf->InsertText("%d)根据Mr,N进行偏拉压承载力计算，求纵筋面积Asr：\n", n++);
  CreateJss_Asx(rtf);
  rtf->InsertText("%d)配筋计算结果：\n", n++);
  CreateJss_Res(rtf);
  return 1;
}

// CalPeiJin fills the bending copy this reads only when m_bXiangXi is set, so without it nothing
// is written.
int CYXLTPeiJin::CreateXiangXiJss_Asy(CRTF* rtf) {
  if (!m_bXiangXi) return 0;
  // The beam calculation's detailed section replays what the member's
  // beam design recorded.
  m_LiangJiSuanWan.CreateXiangXiJss_Wan(rtf);
  return 1;
}

int CYXLTPeiJin::CreateXiangXiJss_Asv(CRTF* rtf) {
  if (!m_bXiangXi) return 0;
  m_LiangJiSuanJian.CreateXiangXiJss_Jian(rtf);
  return 1;
}

int CYXLTPeiJin::CreateXiangXiJss_Asvt(CRTF* rtf) {
  if (!m_bXiangXi) return 0;
  m_LiangJiSuanJian.CreateXiangXiJss_JianNiu(rtf);
  return 1;
}

int CYXLTPeiJin::CreateXiangXiJss_Asx(CRTF* rtf) {
  if (!m_bXiangXi) return 0;
  return CreateJss_Asx(rtf);
}

// The torsion heading appears only with a T above 0.0001 in size, so n grows by 5 or 6. The shear
// and torsion parts replay the same set, the one CalPeiJin copied after the shear design.
int CYXLTPeiJin::CreateXiangXiJss(CRTF* rtf, int& n) {
  if (!rtf) return 0;
  rtf->InsertText("%d)根据T,Vn,Vr,验算截面尺寸：\n", n++);
  CreateJss_JM(rtf);
  rtf->InsertText("%d)根据Mn进行受弯承载力计算,求纵筋面积Asn：\n", n++);
  CreateXiangXiJss_Asy(rtf);
  rtf->InsertText("%d)根据Vn进行抗剪承载力计算,求箍筋面积Asv)：\n", n++);
  CreateXiangXiJss_Asv(rtf);
  if (std::fabs(m_fT) > 0.0001f) {
    rtf->InsertText("%d)根据Vn,T进行抗剪扭承载力计算,求箍筋面积Asv,及纵筋面积Ast：\n", n++);
    CreateXiangXiJss_Asvt(rtf);
  }
  rtf->InsertText("%d)根据Mr,N进行偏拉压承载力计算，求纵筋面积Asr：\n", n++);
  CreateXiangXiJss_Asx(rtf);
  rtf->InsertText("%d)配筋计算结果：\n", n++);
  CreateJss_Res(rtf);
  return 1;
}

// Draws from a scratch copy of the selection and tries again with default bars if that fails.
// Returns 0 without a pen, when the bars cannot be placed or when both attempts fail; without a
// selection no section is drawn, yet the result is 1.
int CYXLTPeiJin::DrawJM_SGT(CPenSGT* pen) {
  if (!pen) return 0;
  CLiangJMData& d = m_LiangData;
  CLiangJMResult& r = m_LiangResultDraw;
  // Taken anew on each call: the two corner bars added to the rows below would otherwise pile up
  // with each redraw.
  r.AssignWhole(m_LiangResult);
  r.m_pData = &d;
  const float s = m_fBiLi > 0 ? m_fBiLi : 20;
  d.m_fDrawScale = s;
  if (r.m_bSGTGroups == 1) {
    pen->AddGouJian(8);
    pen->AddXiangTu(4);
  }
  pen->SetCurBiLi(s, false);
  pen->m_fSpacingLength = s * 3 / 1.2f;
  d.m_bCheckPeiJin = 1;
  // The member's side faces carry their own bars: the beam's side bars of
  // the selection are not the member's.
  CLiangXuanJinRes& x = r.m_XuanJin;
  x.m_YaoJin = CYaoJin();
  int result = 1;
  if (r.m_nXuanJinState == 1) {
    x.m_pData = &d;
    for (CZongJinOneEdge* e : {&x.m_ZongJinXia, &x.m_ZongJinShang})
      for (CString& row : e->m_szPaiPJ) {
        if (row.IsEmpty()) continue;
        CGangJin g(0, 0, d.m_nZJJiBie, 0);
        if (g.FromString(row.GetString()) != 1) continue;
        // The face's corner bars stand with its rows.
        g.m_nCount1 += 2;
        row = g.ToString(0);
      }
    const CString message = x.ResetGangJinPos(1);
    if (!message.IsEmpty()) {
      tell_error(0, Str(message));
      return 0;
    }
    GetDrawGangJin(r.m_fDrawZongJinD, r.m_fDrawGuJinW, r.m_fDrawGuJinOffset, r.m_fDrawPaiJu, s);
    if (!Draw_JieMian(0, 0, pen, s)) {
      tell_error(0, "原有数据绘图失败!采用默认配筋绘图!");
      // The fallback puts default bars on the scratch copy, then needs new positions and drawn
      // sizes, since the present ones belong to the old bars. m_LiangResult keeps its selection.
      CLiangJMJiSuan calc;
      calc.m_pData = &d;
      calc.m_pResult = &r;
      calc.SetDefPeiJin();
      r.m_XuanJin.m_pData = &d;
      r.m_XuanJin.ResetGangJinPos(1);
      GetDrawGangJin(r.m_fDrawZongJinD, r.m_fDrawGuJinW, r.m_fDrawGuJinOffset, r.m_fDrawPaiJu, s);
      if (!r.Draw_JieMian(0, 0, pen, s)) result = 0;
    }
  }
  if (result == 1 && m_szTuMing[0]) {
    // The box is measured after the section is drawn, so that the title is placed by its real
    // extent. The insertion condition is reset for whatever is drawn next.
    CFRect box;
    pen->GetFRect(box);
    pen->SetInsertCondition(0, box.top - 10 * G_QkEnv.m_fTitleText, 0, 1);
    pen->Draw_DrawingName(0, 0, m_szTuMing, true, 82);
    pen->ResetInsertCondition();
  }
  return result;
}

int CYXLTPeiJin::Draw_JieMian(float x, float y, CPenSGT* pen, float scale) {
  CLiangJMResult& r = m_LiangResultDraw;
  if (!pen || !r.m_pData) return 0;
  // Both edges are checked before anything is drawn, so a refusal leaves no half section under the
  // caller's fallback.
  for (const CZongJinOneEdge* e : {&r.m_XuanJin.m_ZongJinXia, &r.m_XuanJin.m_ZongJinShang}) {
    if (e->m_nPaiShu < 1 || e->m_Pai[0].m_arrGangJin.GetSize() == 0) return 0;
  }
  r.Draw_JieMian_JX(x, y, pen, scale);
  Draw_GangJin(x, y, pen, scale);
  Draw_GangJin_BiaoZhu(x, y, pen, scale);
  return 1;
}

namespace {

std::vector<float> Placed(const CZongJinPai& row) {
  std::vector<float> p;
  for (int i = 0; i < row.m_arrGangJin.GetSize(); ++i)
    if (row.m_arrGangJin[i].m_nD > 0) p.push_back(row.m_arrGangJin[i].m_fX);
  return p;
}

std::string DrawnText(const CString& text) {
  char buf[128];
  std::snprintf(buf, sizeof buf, "%s", Str(text));
  CYXLTPeiJin::CovertGJString(0, buf, sizeof buf);
  return buf;
}

}  // namespace

int CYXLTPeiJin::Draw_GangJin(float x, float y, CPenSGT* pen, float scale) {
  CLiangJMResult& r = m_LiangResultDraw;
  const CLiangJMData& d = *r.m_pData;
  r.Draw_GangJin(x, y, pen, scale);
  const CLiangXuanJinRes& xj = r.m_XuanJin;
  const float b = d.m_fB, h = d.m_fH, dd = r.m_fDrawZongJinD, c = r.m_fDrawGuJinOffset;
  const float L = 1.5f * pen->m_fSpacingLength;
  // Numbering starts at m_nFirstBH: 5 gives 5 to the bottom and top bars, 6 to the side bars and 7
  // to the stirrups. With 0 the large negative value is passed on unshifted.
  const int m = d.m_nFirstBH != 0 ? d.m_nFirstBH : -100000;
  auto mark = [&](int k) { return m == -100000 ? m : m + k; };
  const std::vector<float> bot = Placed(xj.m_ZongJinXia.m_Pai[0]), top = Placed(xj.m_ZongJinShang.m_Pai[0]);
  if (!bot.empty())
    pen->Draw_LeaderSteelDim(x + bot.front(), y + c + dd / 2, -L, -L, L, 180, DrawnText(xj.m_ZongJinXia.m_szPJ).c_str(),
                             "BL", m, 0, "");
  if (!top.empty())
    pen->Draw_LeaderSteelDim(x + top.back(), y + h - c - dd / 2, L, L, L, 0, DrawnText(xj.m_ZongJinShang.m_szPJ).c_str(),
                             "TR", m, 0, "");
  // c reaches to the outside of the main bars, so the middle of the stirrup line lies half its
  // drawn width further out.
  const float e = b / 2 - c + r.m_fDrawGuJinW / 2;
  if (!xj.m_GuJin.m_szPJ.IsEmpty())
    pen->Draw_LeaderSteelDim(x + e, y + h / 2 + 2 * L, L, L, L, 0, DrawnText(xj.m_GuJin.m_szPJ).c_str(), "TR", mark(2), 0,
                             "");
  // The side faces' bars stand evenly between the corner bars of both faces.
  int k = 0;
  for (int i = 0; i < 3; ++i) k += m_ZJZuoYou.m_Pai[i].m_nNum;
  if (k < 1) return 1;
  // k bars leave k + 1 gaps: h 500, c 30 and dd 20 put the corner bars at 40 and 460, and two side
  // bars at 180 and 320.
  const float xs = b / 2 - c - dd / 2, y0 = y + c + dd / 2, y1 = y + h - c - dd / 2, g = (y1 - y0) / (k + 1);
  for (float side : {-1.0f, 1.0f})
    for (int i = 1; i <= k; ++i) pen->Draw_DotSteel(x + side * xs, y0 + i * g, 0, 0, nullptr);
  const std::string text = DrawnText(m_ZJZuoYou.m_szPJ);
  // Whole-number halving puts the leader on a real bar: the first of 2, the second of 3.
  const float ym = y0 + ((k + 1) / 2) * g;
  pen->Draw_LeaderSteelDim(x - xs, ym, -L, L, L, 90, text.c_str(), "TR", mark(1), 0, "");
  pen->Draw_LeaderSteelDim(x + xs, ym, L, -L, L, -90, text.c_str(), "TR", mark(1), 0, "");
  return 1;
}

int CYXLTPeiJin::Draw_GangJin_BiaoZhu(float x, float y, CPenSGT* pen, float scale) {
  const CLiangJMData& d = *m_LiangResultDraw.m_pData;
  const float b = d.m_fB, h = d.m_fH, g = pen->m_fSpacingLength;
  pen->Draw_AlignedDim(1, x - b / 2, y - 2 * g, x + b / 2, y - 2 * g, x, y - 3 * g, "TC", nullptr);
  const float xl = x - b / 2 - 10 * scale - g / 4;
  pen->Draw_AlignedDim(1, xl, y, xl, y + h, xl - g, y, "TC", nullptr);
  return 1;
}

// Writes three lines of text, then the beam section and its result. LoadData expects the same
// order and field counts, so both have to change together.
int CYXLTPeiJin::SaveData(FILE* fp) const {
  if (!fp) return 0;
  std::fprintf(fp, "%f,%f,%f,%f,%f,%f\n", m_fMr, m_fMn, m_fVr, m_fVn, m_fT, m_fN);
  std::fprintf(fp, "%f,%f,%f,%f,%f\n", m_fAsX, m_fAsn, m_fAsv, m_fAvt, m_fAv);
  std::fprintf(fp, "%f,%s\n", m_fBiLi, m_szTuMing);
  // The beam section of the last bar selection, with its bars.
  m_LiangData.SaveData(fp);
  m_LiangResult.SaveData(fp);
  return 1;
}

int CYXLTPeiJin::LoadData(FILE* fp) {
  if (!fp) return 0;
  // Read whole before anything is taken: a cut or damaged block changes
  // nothing.
  std::string line;
  std::vector<std::string> v;
  float f[11];
  int k = 0;
  for (size_t count : {6u, 5u}) {
    if (!liangjm_io::NextLine(fp, line) || !liangjm_io::Fields(line, count, v)) return 0;
    for (const std::string& x : v)
      if (!liangjm_io::ToFloat(x, f[k++])) return 0;
  }
  if (!liangjm_io::NextLine(fp, line)) return 0;
  const size_t comma = line.find(',');
  float scale = 0;
  if (comma == std::string::npos || !liangjm_io::ToFloat(line.substr(0, comma), scale)) return 0;
  const std::string title = line.substr(comma + 1);
  // A title that would not fit with its terminator rejects the block instead of being cut.
  if (title.size() >= sizeof m_szTuMing) return 0;
  CLiangJMData data(m_LiangData);
  if (!data.LoadData(fp)) return 0;
  CLiangJMResult result;
  result.m_pData = &data;
  if (!result.LoadData(fp)) return 0;
  m_LiangData = data;
  m_LiangResult.AssignWhole(result);
  // The loaded result was tied to the local data, which ends with this function, so both pointers
  // have to move to the member.
  m_LiangResult.m_pData = &m_LiangData;
  m_LiangResult.m_XuanJin.m_pData = &m_LiangData;
  m_fMr = f[0], m_fMn = f[1], m_fVr = f[2], m_fVn = f[3], m_fT = f[4], m_fN = f[5];
  m_fAsX = f[6], m_fAsn = f[7], m_fAsv = f[8], m_fAvt = f[9], m_fAv = f[10];
  m_fBiLi = scale;
  std::snprintf(m_szTuMing, sizeof m_szTuMing, "%s", title.c_str());
  return 1;
}
