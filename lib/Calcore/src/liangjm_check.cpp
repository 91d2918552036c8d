// Constructional checks of the chosen bars of a beam section.
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "calcore/LiangJM.h"
#include "codebook/gangjin.h"
#include "drawkit3d/messages.h"

namespace {

// Diameter (the larger group's) and spacing of a bar text; false when it does not parse.
bool Parse(const CString& text, int& d, int& spacing) {
  CGangJin g;
  g.m_nDiameter1 = g.m_nDiameter2 = g.m_nSpacing = 0;
  if (text.IsEmpty() || g.FromString(text.GetString()) != 1) return false;
  d = std::max(g.m_nDiameter1, g.m_nDiameter2);
  spacing = g.m_nSpacing;
  return true;
}

float Num(const CVarStore& vs, const char* name) { return static_cast<float>(atof(vs.GetValue(name).GetString())); }

}  // namespace

int CLiangJMJiSuan::CheckGouZao(CString* notices) {
  const CLiangJMData& d = *m_pData;
  const CLiangJMResult& r = *m_pResult;
  const CLiangXuanJinRes& x = r.m_XuanJin;
  int ok = 1;
  auto fail = [&](const char* fmt, auto... args) {
    CString t;
    t.Format(fmt, args...);
    tell_error(0, t.GetString());
    if (notices) {
      if (!notices->IsEmpty()) *notices += "\n";
      *notices += t;
    }
    ok = 0;
  };
  const bool sagging = d.m_fM > -0.0001f;
  // The ratio is the one the bars carry, on the section their design counts
  // (the tension flange and the effective depth where the code takes them).
  auto ratio = [](const CZongJinOneEdge& e) { return e.m_fPeiJinLv; };
  int dia = 0, sp = 0;
  if (d.m_nGouJian == 1) {
    const CZongJinOneEdge& t = sagging ? x.m_ZongJinXia : x.m_ZongJinShang;
    if (!Parse(t.m_szPaiPJ[0], dia, sp))
      fail("%s", "钢筋格式错误!");
    else if (sp > Get_Board_ZJ_GouZaoMaxS())
      fail("纵筋间距大于构造要求最大间距%d", Get_Board_ZJ_GouZaoMaxS());
    if (ratio(x.m_ZongJinXia) > 0.025f) fail("%s", "下部纵筋配筋率 > 2.5%");
    if (ratio(x.m_ZongJinShang) > 0.025f) fail("%s", "上部纵筋配筋率 > 2.5%");
    return ok;
  }
  const int shape = d.m_nJieMian;
  const bool topFlange = shape == 1 || shape == 2 || shape == 4, bottomFlange = shape == 1 || shape == 3;
  const int dMin = Get_ZJ_GouZaoMinD();
  auto bad = [&] {
    fail("%s", "钢筋格式错误!");
    return 0;
  };
  if (!Parse(x.m_ZongJinShang.m_szPaiPJ[0], dia, sp)) return bad();
  if (dia < dMin) fail("上部纵筋直径小于构造要求最小直径%d", dMin);
  if (!Parse(x.m_ZongJinXia.m_szPaiPJ[0], dia, sp)) return bad();
  if (dia < dMin) fail("下部纵筋直径小于构造要求最小直径%d", dMin);
  if (topFlange) {
    if (!Parse(x.m_YiYuanJinShang.m_szZJ, dia, sp)) return bad();
    if (dia < dMin) fail("上翼缘内侧纵筋直径小于构造要求最小直径%d", dMin);
  }
  if (bottomFlange) {
    if (!Parse(x.m_YiYuanJinXia.m_szZJ, dia, sp)) return bad();
    if (dia < dMin) fail("下翼缘内侧纵筋直径小于构造要求最小直径%d", dMin);
  }
  int gd = 0, gs = 0;
  if (!Parse(x.m_GuJin.m_szPJ, gd, gs) || gs <= 0) return bad();
  const int gMin = Get_GJ_GouZaoMinD();
  if (gd < gMin) fail(shape == 0 ? "箍筋直径小于构造要求最小直径%d" : "腹板箍筋直径小于构造要求最小直径%d", gMin);
  int fgdTop = 0, fgsTop = 0, fgdBot = 0, fgsBot = 0;
  if (topFlange) {
    if (!Parse(x.m_YiYuanJinShang.m_szGJ, fgdTop, fgsTop)) return bad();
    if (fgdTop < gMin) fail("上翼缘箍筋直径小于构造要求最小直径%d", gMin);
  }
  if (bottomFlange) {
    if (!Parse(x.m_YiYuanJinXia.m_szGJ, fgdBot, fgsBot)) return bad();
    if (fgdBot < gMin) fail("下翼缘箍筋直径小于构造要求最小直径%d", gMin);
  }
  CString note;
  const int gMax = Get_GJ_GouZaoMaxS(1, &note);
  if (gs > gMax)
    fail(shape == 0 ? "箍筋间距大于构造要求最大间距%d\n%s" : "腹板箍筋间距大于构造要求最大间距%d\n%s", gMax,
         note.GetString());
  if (topFlange && fgsTop > gMax) fail("上翼缘箍筋间距大于构造要求最大间距%d", gMax);
  if (bottomFlange && fgsBot > gMax) fail("下翼缘箍筋间距大于构造要求最大间距%d", gMax);
  // The web is that of the bars being checked, whose distances may differ
  // from the ones the last design pass assumed.
  m_pResult->m_XuanJin.m_pData = m_pData;
  const float hw = x.Get_hw();
  if (hw >= 450) {
    if (!x.m_YaoJin.m_szPJ.IsEmpty()) {
      if (x.m_YaoJin.m_nJianJu > 200) fail("腰筋间距%d,按规范不宜大于200", x.m_YaoJin.m_nJianJu);
      const float one = x.m_YaoJin.m_nNum * 3.1415927f * x.m_YaoJin.m_nYaoD * x.m_YaoJin.m_nYaoD / 4;
      if (one < 0.001f * d.m_fB * hw) fail("腰筋单侧面积%.0f,按规范不应小于bhw*0.1%%=%.0f", one, 0.001f * d.m_fB * hw);
    } else if (x.m_GuJin.m_nZhiShu > 1) {
      fail("hw=%.0f,无腰筋,按规范hw>=450需配腰筋", hw);
    }
  }
  const float rouYa = Num(r.m_vsWan, "Wan.rou_min_ya"), rouLa = Num(r.m_vsWan, "Wan.rou_min");
  const float area = shape == 0 ? d.m_fB * d.m_fH : Num(r.m_vsWan, "Wan.Area");
  const float minTension = rouLa * area, minCompression = rouYa * d.m_fB * d.m_fH;
  const float minXia = sagging ? minTension : minCompression, minShang = sagging ? minCompression : minTension;
  if (x.m_ZongJinXia.m_fAs < minXia) fail("下部纵筋小于构造配筋%.0fmm2", minXia);
  if (x.m_ZongJinShang.m_fAs < minShang) fail("上部纵筋小于构造配筋%.0fmm2", minShang);
  const float asvMin = 1000 * d.m_fB * Num(r.m_vsJianNiu, "JianNiu.rou_min");
  if (x.m_GuJin.m_fAsv_s < asvMin) fail("箍筋小于构造配筋%.0fmm2/m", asvMin);
  if (d.m_fB >= 100 && (x.m_ZongJinXia.m_Pai[0].m_nNum < 2 || x.m_ZongJinShang.m_Pai[0].m_nNum < 2))
    fail("%s", "梁宽b>=100,纵筋根数小于构造要求根数2根");
  if (ratio(x.m_ZongJinXia) > 0.025f) fail("%s", "下部纵筋配筋率 > 2.5%");
  if (ratio(x.m_ZongJinShang) > 0.025f) fail("%s", "上部纵筋配筋率 > 2.5%");
  const int legs = x.m_GuJin.m_nZhiShu;
  if (d.m_nGouJian == 2 && d.m_bJiaMiQu == 1 && !d.m_bFromZhu && legs >= 2) {
    const float c = std::min(d.m_fCXia, d.m_fCShang);
    const float w = (d.m_fB - 2 * c + x.m_GuJin.m_nGuD) / (legs - 1);
    if (d.m_nKangZhen == 1) {
      if (w > 200) fail("%s", "框架梁一级抗震, 箍筋加密区肢距 > 200, 超限!");
      if (w > 20 * x.m_GuJin.m_nGuD) fail("%s", "框架梁一级抗震, 箍筋加密区肢距 > 20倍箍筋直径, 超限!");
    } else if (d.m_nKangZhen == 2) {
      if (w > 250) fail("%s", "框架梁二级抗震, 箍筋加密区肢距 > 250, 超限!");
      if (w > 20 * x.m_GuJin.m_nGuD) fail("%s", "框架梁二级抗震, 箍筋加密区肢距 > 20倍箍筋直径, 超限!");
    } else if (w > 300) {
      fail("%s", "框架梁三四级抗震, 箍筋加密区肢距 > 300, 超限!");
    }
  }
  return ok;
}
