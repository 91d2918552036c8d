// The column calculation's drawing entries: the construction drawing of the
// chosen scheme and the two pictures of the book.
#include <memory>

#include "calcore/ZhuJMJiSuan.h"
#include "codebook/pen.h"
#include "drawkit3d/frect.h"
#include "drawkit3d/messages.h"

namespace {

// Puts a finished calculation on paper. DrawSGT ties the result to its data, places the bars with
// ResetGangJinPos and draws the section, or an error picture if there is no usable selection;
// CreateJt draws one of two book pictures on a temporary pen and inserts it into the target. Both
// set the back pointers before placing or drawing. Captions are positioned from the pen's current
// extent, so they must come after the figure they stand under.
void NameBelow(CPenSGT* pen, float x, const CString& name) {
  const CFRect ext = pen->GetFRect();
  pen->SetInsertCondition(0, ext.top - 10 * G_QkEnv.m_fTitleText, 0, 1.0f);
  pen->Draw_DrawingName(x, 0, name.GetString(), true, 82, nullptr, nullptr);
  pen->ResetInsertCondition();
}

}  // namespace

int CZhuJMJiSuan::DrawSGT(DXF* drawing, int, int skipSection) {
  // The cast yields null for a null drawing or another kind of DXF, and the method then returns 0.
  CPenSGT* pen = dynamic_cast<CPenSGT*>(drawing);
  if (!pen || !BindData() || !m_pResult) return 0;
  CZhuJMData& d = *m_pData;
  CZhuJMResult& r = *m_pResult;
  pen->SetLayerEnv(2, 999, 999);
  // The drawing follows the document's settings, which the engineer may
  // have changed since this calculation was made.
  m_fSGTScale = d.DrawScale();
  if (r.m_bGouJian == 1) pen->AddGouJian(4), pen->AddXiangTu(9);
  pen->SetCurBiLi(m_fSGTScale, false);
  // Works out at 2.5 times the scale: 50 at a scale of 20.
  pen->m_fSpacingLength = d.DrawScale() * 3 / 1.2f;
  r.m_pData = &d;
  // A result without a selection gets its error picture and still counts as drawn.
  if (r.m_nXuanJinOK != 1) {
    r.Draw_JieMian_Error(0, 0, pen, m_fSGTScale, "");
    return 1;
  }
  CZhuXuanJinRes& s = r.m_XuanJinRes;
  s.m_pData = &d, s.m_pResult = &r;
  // Returns a message when the bars cannot be placed, and an empty string otherwise.
  CString m = s.ResetGangJinPos(1);
  if (!m.IsEmpty()) {
    r.Draw_JieMian_Error(0, 0, pen, m_fSGTScale, m);
    if (r.m_bHaveResult == 1 && !d.m_strDrawTitle.IsEmpty()) NameBelow(pen, 0, d.m_strDrawTitle);
    pen->SetJTState(1);
    pen->SetCurColor("1");
    pen->SetCurBiLi(100, false);
    CString text;
    text.Format("[错误]%s", m.GetString());
    // Read again after the title, so that the error text lands below it.
    const CFRect ext = pen->GetFRect();
    pen->SetInsertCondition(0, ext.top - 200, 0, 1.0f);
    pen->Draw_Text(1, 0, 0, 0, text.GetString(), "TC", nullptr, nullptr);
    pen->ResetInsertCondition();
    pen->SetCurColor("0");
    pen->SetJTState(0);
    return 0;
  }
  if (!s.CheckDrawSGTData().IsEmpty()) return 0;
  // Leaves after the checks, so a caller can test the result without drawing the section.
  if (skipSection) return 1;
  auto sizes = [&](CZhuJMResult& on) {
    GetDrawGangJin(on.m_fDrawZongJinD, on.m_fDrawGuJinW, on.m_fDrawGuJinOffset, on.m_fDrawPaiJu, m_fSGTScale);
  };
  sizes(r);
  int ok = r.Draw_JieMian(0, 0, pen, m_fSGTScale);
  if (ok == 0) {
    if (d.m_bFrameData != 1) return 0;
    tell_error(0, "原有数据绘图失败!采用默认配筋绘图!");
    // The default bars are drawn from a scratch design: a drawing never
    // replaces what was designed.
    CZhuJMData scratchData = d;
    CZhuJMResult scratch;
    CZhuJMJiSuan calc;
    // Bound directly to the scratch objects, so SetDefPeiJin works on them and not on the
    // document.
    calc.m_pData = &scratchData, calc.m_pResult = &scratch;
    scratch.m_pData = &scratchData;
    calc.SetDefPeiJin();
    scratch.m_XuanJinRes.m_pData = &scratchData, scratch.m_XuanJinRes.m_pResult = &scratch;
    scratch.m_XuanJinRes.ResetGangJinPos(1);
    sizes(scratch);
    ok = scratch.Draw_JieMian(0, 0, pen, m_fSGTScale);
    if (ok == 0) return 0;
  }
  if (r.m_bHaveResult == 1 && !d.m_strDrawTitle.IsEmpty())
    NameBelow(pen, (d.m_nJMType == 1 ? d.m_fBf : d.m_fB) / 2 - d.m_fZhouXianX, d.m_strDrawTitle);
  return 1;
}

// Returns 1 on every path, also when there is nothing to draw or kind is neither 0 nor 1.
int CZhuJMJiSuan::CreateJt(int kind, CBase_SGT* drawing, CChang*) {
  if (!drawing || !BindData() || !m_pResult) return 1;
  CZhuJMResult& r = *m_pResult;
  r.m_pData = m_pData;
  r.m_XuanJinRes.m_pData = m_pData, r.m_XuanJinRes.m_pResult = &r;
  if (r.m_nXuanJinOK == 1) r.m_XuanJinRes.ResetGangJinPos(1);
  auto pen = std::make_unique<CPenSGT>(nullptr);
  if (kind == 0) {
    r.Draw_JianTu_PJ(pen.get());
    drawing->InsertDxf(pen.get(), nullptr, nullptr, nullptr);
  } else if (kind == 1) {
    r.Draw_JianTu_SY(pen.get());
    drawing->InsertDxf(pen.get(), nullptr, nullptr, nullptr);
  }
  return 1;
}
