// The summary and the replay of the recorded book lines of the beam section.
#include <cmath>

#include "calcore/LiangJM.h"
#include "calcore/VarStoreEx.h"
#include "drawkit3d/globals.h"
#include "drawkit3d/rtf.h"

namespace {

constexpr float kPi = 3.1415927f;
// The report writer's highlight: the control byte, the colour number; "~" closes it.
#define MARK "\x01" "06"

}  // namespace

// Builds the summary in one pass. k numbers the entries and advances only when a line is written,
// so skipped checks leave no gap. There are three exits: a slab strip with bars selected, a failed
// selection, and the full beam listing. Both data links are dereferenced untested here;
// CreatePrompt_rtf tests them before calling.
CString CLiangJMJiSuan::PromptText() const {
  const CLiangJMData& d = *m_pData;
  const CLiangJMResult& r = *m_pResult;
  CString out, line;
  int k = 1;
  line.Format("(%d)截面验算:%s", k++, r.m_vsJianNiu.GetValue("JianNiu.RTF.JieMian").GetString());
  out += line;
  // The small negative limit makes a zero moment count as sagging. The calculation uses the same
  // limit, so both take the same face as the tension face.
  const bool sagging = d.m_fM > -0.0001f;
  const bool chao = r.m_vsWan.GetValue("Wan.bChaoJM") == "1";
  CString top = "满足", bottom = "满足";
  // The conditional picks which of the two strings is assigned: the tension face gets the warning
  // and the other keeps its default.
  if (chao) (sagging ? bottom : top) = MARK "超筋~";
  // These two flags name the face themselves, so each replaces what the moment sign chose and puts
  // the opposite face back to satisfied.
  if (r.m_vsWan.GetValue("Wan.bChaoJinShang") == "1") top = MARK "超筋~", bottom = "满足";
  if (r.m_vsWan.GetValue("Wan.bChaoJinXia") == "1") bottom = MARK "超筋~", top = "满足";
  const CString section =
      r.m_vsJianNiu.GetValue("JianNiu.bChaoJM") == "1" ? CString(MARK "截面不足~") : CString("截面满足");
  const bool selected = r.m_nXuanJinState == 1;
  // A slab strip's summary ends with its crack width as a beam's does.
  auto CrackLine = [&](int& n) {
    // n is the caller's running number, taken by reference and used up only when the text is
    // really produced. An empty return adds nothing to the summary.
    CString text;
    // A width never checked keeps the placeholder of the fresh store.
    const CString width = r.m_vsWan.GetValue("Wan.RTF.LieFeng");
    if (d.m_bLieFeng == 1 && selected && !chao && !width.IsEmpty() && width != "0")
      text.Format("\n(%d)裂缝宽度:%s", n++, width.GetString());
    return text;
  };
  // The summary leaves no margin: bars that only just provide the required
  // area are reported short here, though the reinforcement section of the
  // book counts them as sufficient.
  auto edge = [&](const char* name, const CZongJinOneEdge& e, float required, bool exceeded, const CString& state) {
    // The shortage is tested before the over-reinforced state, so a face with both shows the
    // shortage. With 1140 provided and 1140 required it reads as short; with 1141 it passes.
    if (e.m_fAs <= required)
      line.Format("\n(%d)%s:" MARK "%s < As=%.0fmm^2~ " MARK "配筋不足~", k++, name, e.m_szPJ.GetString(), required);
    else if (exceeded)
      line.Format("\n(%d)%s:" MARK "超筋!", k++, name);
    else
      line.Format("\n(%d)%s:%s > As=%.0fmm^2~ %s", k++, name, e.m_szPJ.GetString(), required, state.GetString());
    out += line;
  };
  // A slab strip lists one face only, the tension face by the sign of the moment, and has no
  // stirrup or side-bar entries.
  if (d.m_nGouJian == 1 && selected) {
    const CZongJinOneEdge& e = sagging ? r.m_XuanJin.m_ZongJinXia : r.m_XuanJin.m_ZongJinShang;
    const float required = sagging ? r.m_fAsXiaZong : r.m_fAsShangZong;
    const char* name = sagging ? "下部纵筋" : "上部纵筋";
    // A strip's bars are shown per metre run, as the selection reports them.
    const CString bars = r.m_XuanJin.m_vsZongJin.GetValue(sagging ? "XuanJin.RTF.XiaZJ" : "XuanJin.RTF.ShangZJ");
    if (e.m_fAs <= required)
      line.Format("\n(%d)%s:" MARK "%s < As=%.0fmm^2~/m " MARK "配筋不足~", k++, name, bars.GetString(), required);
    else if (chao)
      line.Format("\n(%d)%s:" MARK "超筋!", k++, name);
    else
      line.Format("\n(%d)%s:%s > As=%.0fmm^2~/m %s", k++, name, bars.GetString(), required,
                  (sagging ? bottom : top).GetString());
    out += line;
    out += CrackLine(k);
    return out;
  }
  // A selected slab strip has already returned, so only failed selections get in here. They show
  // calculated areas in place of bars.
  if (d.m_nGouJian == 1 || !selected) {
    if (d.m_nGouJian != 1) {
      line.Format("\n(%d)上部纵筋:计算%s", k++, r.m_vsWan.GetValue("Wan.RTF.AsShang").GetString());
      out += line;
      line.Format("\n(%d)下部纵筋:计算%s", k++, r.m_vsWan.GetValue("Wan.RTF.AsXia").GetString());
      out += line;
      line.Format("\n(%d)箍筋:计算Av/s=%.0fmm^2~/m", k++, r.m_fAsvZong);
      out += line;
    } else {
      line.Format(sagging ? "\n(%d)下部纵筋:计算%s" : "\n(%d)上部纵筋:计算%s", k++,
                  r.m_vsWan.GetValue(sagging ? "Wan.RTF.AsXia" : "Wan.RTF.AsShang").GetString());
      out += line;
    }
    out += "\n    " MARK "选筋失败!~";
    return out;
  }
  const CLiangXuanJinRes& xj = r.m_XuanJin;
  // The over-reinforced flag is handed on for the tension face alone; the other face can still be
  // reported short.
  edge("上部纵筋", xj.m_ZongJinShang, r.m_fAsShangZong, chao && !sagging, top);
  edge("下部纵筋", xj.m_ZongJinXia, r.m_fAsXiaZong, chao && sagging, bottom);
  const float asv = xj.m_GuJin.m_fAsv_s;
  if (asv <= r.m_fAsvZong)
    line.Format("\n(%d)箍筋:" MARK "%s < Asv/s=%.0fmm^2~/m " MARK "配筋不足~", k++, xj.m_GuJin.m_szPJ.GetString(),
                r.m_fAsvZong);
  else
    line.Format("\n(%d)箍筋:%s > Asv/s=%.0fmm^2~/m %s", k++, xj.m_GuJin.m_szPJ.GetString(), r.m_fAsvZong,
                section.GetString());
  out += line;
  if (!xj.m_YaoJin.m_szPJ.IsEmpty()) {
    // m_nNum counts the bars of one side, hence the factor 2. Two bars of 12 mm on a side give 2 *
    // 2 * 3.1416 * 144 / 4 = 452 mm^2.
    const float a = 2 * xj.m_YaoJin.m_nNum * kPi * xj.m_YaoJin.m_nYaoD * xj.m_YaoJin.m_nYaoD / 4;
    if (a <= r.m_fAsn)
      line.Format("\n(%d)腰筋:" MARK "%s < Asn=%.0fmm^2~ " MARK "配筋不足~", k++, xj.m_YaoJin.m_szPJ.GetString(),
                  r.m_fAsn);
    else if (r.m_fAsn >= 0.01f)
      line.Format("\n(%d)腰筋:%s > Asn=%.0fmm^2~ 满足", k++, xj.m_YaoJin.m_szPJ.GetString(), r.m_fAsn);
    else
      line.Format("\n(%d)腰筋:%s ρ> ρ`min~=0.2%% 满足", k++, xj.m_YaoJin.m_szPJ.GetString());
    out += line;
  }
  out += CrackLine(k);
  return out;
}

int CLiangJMJiSuan::CreatePrompt_rtf(CRTF* rtf) {
  if (!rtf || !m_pData || !m_pResult) return 0;
  // The text goes in as an argument, not as the format, because it can hold a percent sign, as in
  // the side-bar ratio line.
  rtf->InsertText("%s", PromptText().GetString());
  return 1;
}

int CLiangJMJiSuan::CreatePrompt() {
  // The file name is appended directly to the work path, so that path has to end with its
  // separator.
  if (G_strWorkPath.IsEmpty() || !m_pData || !m_pResult) return 0;
  CRTF rtf;
  if (!rtf.Open((G_strWorkPath + "Prompt.txt").GetString())) return 0;
  CreatePrompt_rtf(&rtf);
  return rtf.Close();
}

int CLiangJMJiSuan::CreateXiangXiJss_(CRTF* rtf, const char* key) const { return ReplayRecordedBook(rtf, key); }
