#include "pilex/huapo_run.h"

#include "drawkit3d/base_sgt.h"
#include "drawkit3d/globals.h"
#include "drawkit3d/messages.h"
#include "pilex/huapo.h"
#include "pilex/khz_jisuan.h"

namespace pilex {

namespace {

// The curve's top lies this far (mm) below the sketch's zero line.
constexpr float kCurveGap = 10000.0f;

// The sketch's figures keep the drawing's default text style; the curve's
// words are all Chinese, so its canvas writes in the narrow "HZ" throughout.
void NewDrawing(CBase_SGT& canvas, bool narrowText) {
  canvas.New_MemDxf();
  canvas.Add_STyle("HZ", "txt", "hztxt", 0, 0.75f);
  canvas.Write_Tables();
  if (narrowText) canvas.SetCurStyle("HZ");
}

CString LastMessageSince(size_t before, const char* fallback) {
  const std::vector<JsMessage> log = MessageLog();
  return log.size() > before ? log.back().text : CString(fallback);
}

}  // namespace

CString RunLandslideCalculation(CHuaPo& m) {
  {
    CBase_SGT sketch;
    NewDrawing(sketch, false);
    Draw_HuaPo(&m, &sketch);
    const CString path = G_strWorkPath + m.GetDxfFileName(0);
    if (!sketch.Write_MemDxf_To_File(path)) return "计算简图文件写不出 : " + path;
  }
  const size_t before = MessageLog().size();
  if (!TuiLiJiSuan(&m)) return LastMessageSince(before, "计算失败 !");
  // The book's search or back-analysis worked on a copy; the curve belongs to
  // the surface it found, so that surface is found again here for the drawing.
  CHuaPo found(m);
  if (m.m_nMuBiao == 1 || m.m_nMuBiao == 2) {
    const int ok = m.m_nMuBiao == 1 ? SouSuo_HuaMian(&found, nullptr) : FanSuan_C_Fai(&found);
    if (!ok) return LastMessageSince(before, "计算失败 !");
    TuiLi_HuaMian(&found, nullptr);
  }
  CBase_SGT sketch, curve;
  NewDrawing(sketch, false);
  Draw_HuaPo(&found, &sketch);
  NewDrawing(curve, true);
  Draw_LeftE_QuXian(&found, &curve);
  const CFRect extent = curve.GetFRect();
  sketch.InsertDxf(&curve, 0.0f, -extent.bottom - kCurveGap, 0.0f, 1.0f, 1.0f);
  const CString curvePath = G_strWorkPath + m.GetDxfFileName(1);
  if (!sketch.Write_MemDxf_To_File(curvePath)) return "计算结果图文件写不出 : " + curvePath;
  return CString();
}

}  // namespace pilex
