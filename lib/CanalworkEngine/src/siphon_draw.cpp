// The inverted siphon's two drawings: the layout sketch the book shows and the
// head-line drawing, the layout again with the total head and piezometric
// lines the calculation found.
#include "canalworkengine/siphon.h"
#include "codebook/pen.h"
#include "drawkit3d/globals.h"

namespace {

bool Counted(int n) { return n >= 1 && n <= CDaoHongXiHydroData::kMaxSegments; }

void PrepareDrawing(CPenSGT& pen, float scale) {
  pen.New_MemDxf();
  pen.Add_STyle("HZ", "txt", "hztxt", 0, 0.75f);
  pen.Write_Tables();
  pen.SetCurStyle("HZ");
  pen.SetCurBiLi(scale, false);
}

}  // namespace

float CDaoHongXiHydroData::SketchScale() const { return m_fSize / 10.0f > 0 ? m_fSize / 10.0f : 1.0f; }

int CDaoHongXiHydroData::DrawJinShuiKou(CPenSGT* pen, int, float& x, float& y) {
  return pen ? m_pJinShuiKou->DrawJT(pen, x, y, 1.0f) : 0;
}
int CDaoHongXiHydroData::DrawChuShuiKou(CPenSGT* pen, int, float& x, float& y) {
  return pen ? m_pChuShuiKou->DrawJT(pen, x, y, 1.0f) : 0;
}
int CDaoHongXiHydroData::DrawZhiGuan(CPenSGT* pen, int i, float& x, float& y) {
  return pen ? m_ZhiGuan[i].DrawJT(pen, x, y, 1.0f) : 0;
}
int CDaoHongXiHydroData::DrawZheGuan(CPenSGT* pen, int i, float& x, float& y) {
  return pen ? m_ZheGuan[i].DrawJT(pen, x, y, 1.0f) : 0;
}
int CDaoHongXiHydroData::DrawWanGuan(CPenSGT* pen, int i, float& x, float& y) {
  return pen ? m_WanGuan[i].DrawJT(pen, x, y, 1.0f) : 0;
}

int CDaoHongXiHydroData::DrawDuanJT(CPenSGT* pen, float x, float y) {
  if (!pen) return 0;
  m_fSketchStartX = x;
  m_fSketchStartY = y;
  if (Counted(m_nSegmentCount))
    for (int i = 0; i < m_nSegmentCount; ++i) switch (m_Segments[i].m_nKind) {
        case DHX_JINSHUIKOU: DrawJinShuiKou(pen, i, x, y); break;
        case DHX_CHUSHUIKOU: DrawChuShuiKou(pen, i, x, y); break;
        case DHX_ZHIGUAN: DrawZhiGuan(pen, i, x, y); break;
        case DHX_ZHEGUAN: DrawZheGuan(pen, i, x, y); break;
        case DHX_WANGUAN: DrawWanGuan(pen, i, x, y); break;
        // Gate slots and trash racks sit inside the conduit; other
        // structures have no shape of their own to draw.
        default: break;
      }
  m_fSketchEndX = x;
  m_fSketchEndY = y;
  return 1;
}

int CDaoHongXiHydroData::DrawJT(CPenSGT* pen, float x, float y) {
  if (!pen) return 0;
  pen->SetCurBiLi(SketchScale(), false);
  DrawDuanJT(pen, x, y);
  if (G_strWorkPath.IsEmpty() || GetDxfFileName(0).IsEmpty()) return 1;
  return pen->Write_MemDxf_To_File(G_strWorkPath + GetDxfFileName(0)) == 1 ? 1 : -1;
}

int CDaoHongXiHydroData::DrawTotalHeadLine(CPenSGT* pen, float x, float y, float scale) {
  if (!pen) return 0;
  // The head lines' colour stays on the pen: what is drawn after a head line
  // (the piezometric line's name) is drawn in it too.
  pen->SetJTState(1);
  pen->SetCurColor("1");
  if (Counted(m_nSegmentCount))
    for (int i = 0; i < m_nSegmentCount; ++i) {
      CDHXGuanDuan& s = m_Segments[i];
      switch (s.m_nKind) {
        case DHX_JINSHUIKOU:
          m_pJinShuiKou->m_fZ1 = m_fZ1;
          m_pJinShuiKou->DrawTotalHeadLine(pen, x, y, scale);
          break;
        case DHX_CHUSHUIKOU:
          m_pChuShuiKou->m_fZ2 = m_fZ2;
          m_pChuShuiKou->DrawTotalHeadLine(pen, x, y, scale);
          break;
        case DHX_ZHIGUAN: m_ZhiGuan[i].DrawTotalHeadLine(pen, x, y, scale); break;
        case DHX_ZHEGUAN: m_ZheGuan[i].DrawTotalHeadLine(pen, x, y, scale); break;
        case DHX_WANGUAN: m_WanGuan[i].DrawTotalHeadLine(pen, x, y, scale); break;
        case DHX_ZHACAO: m_ZhaCao[i].DrawTotalHeadLine(pen, x, y, scale); break;
        case DHX_LANWUSHAN: m_LanWuShan[i].DrawTotalHeadLine(pen, x, y, scale); break;
        default: {
          // An other structure takes no room on the layout, so its losses
          // are spent where it stands.
          const float drop = s.m_fFrictHL + s.m_fLocalHL;
          pen->Draw_Line(6, scale * x, scale * y, scale * x, scale * (y - drop), false);
          y -= drop;
          break;
        }
      }
    }
  pen->SetJTState(0);
  return 1;
}

int CDaoHongXiHydroData::DrawHeadLine() {
  CPenSGT pen;
  PrepareDrawing(pen, SketchScale());
  DrawDuanJT(&pen, 0, m_fUpBedLevel);
  pen.Draw_Text(0, 0, m_fUpWaterLevel, 0, "总水头线", "BL");
  DrawTotalHeadLine(&pen, 0, m_fUpWaterLevel, 1.0f);
  // The piezometric line runs one velocity head below the total head line.
  pen.Draw_Text(0, 0, m_fUpWaterLevel - m_fVelocityHead, 0, "测管水头线", "BL");
  DrawTotalHeadLine(&pen, 0, m_fUpWaterLevel - m_fVelocityHead, 1.0f);
  if (G_strWorkPath.IsEmpty() || GetDxfFileName(1).IsEmpty()) return 1;
  return pen.Write_MemDxf_To_File(G_strWorkPath + GetDxfFileName(1)) == 1 ? 1 : 0;
}
