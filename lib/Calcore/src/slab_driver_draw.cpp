// The rectangular slab's result pictures and construction drawing, drawn
// into the caller's canvas and drawing.
#include <cstdio>
#include <memory>
#include <string>

#include "calcore/JuXingBanData.h"
#include "calcore/JuXingBanJiSuan.h"
#include "calcore/JuXingBanResult.h"
#include "codebook/pen.h"
#include "drawkit3d/base_sgt.h"
#include "drawkit3d/frect.h"
#include "drawkit3d/globals.h"
#include "drawkit3d/textfile.h"

int CJuXingBanJiSuan::CreateJt(int index, CBase_SGT* canvas, CChang*) {
  if (!m_pData || !m_pResult || !canvas || !m_pResult->m_bCalcOK) return 0;
  CJuXingBanResult& r = *m_pResult;
  canvas->Push_ENV();
  std::unique_ptr<CBase_SGT> dxf(NewMemDxf());
  dxf->Add_STyle("HZ", "txt", "hztxt", 0, 0.75f);
  dxf->SetCurStyle("HZ");
  dxf->Write_Tables();
  switch (index) {
    case 0: r.Draw_JianTu_Res(0, 0, dxf.get(), 100, 2); break;
    case 1: r.Draw_JianTu_Res(0, 0, dxf.get(), 100, 1); break;
    case 2: r.Draw_JianTu_Res(0, 0, dxf.get(), 100, 0); break;
    case 3:
      if (m_pData->m_bCheckService == 1) r.Draw_JianTu_Res(0, 0, dxf.get(), 100, 3);
      else dxf->Draw_Text(0, 0, 100, 0, "裂缝未计算");
      break;
    default: break;
  }
  for (int k = 0; k < 4; ++k) r.m_fPictureRatio[k] = 1;
  const CFRect box = dxf->GetFRect();
  float w = box.Width(), h = box.Height();
  // A picture of almost nothing must not give a ratio of a zero height.
  if (!(w > 100)) w = 100;
  if (!(h > 100)) h = 100;
  if (index >= 0 && index <= 3) r.m_fPictureRatio[index] = w / h;
  canvas->InsertDxf(dxf.get(), nullptr, nullptr, nullptr);
  canvas->Pop_ENV();
  return 1;
}

namespace {

// The next free bar mark for the drawing program, written whole or not at all.
void WriteNextBarNumber(const CString& folder, int number) {
  const std::string path = std::string(folder.GetString()) + "JBFirst.txt";
  FILE* fp = open_file_no_comment(path.c_str(), "w");
  if (!fp) return;
  std::fprintf(fp, "%d\n", number);
  std::fclose(fp);
  --JS_OpenFileNum;
}

}  // namespace

int CJuXingBanJiSuan::DrawSGT(DXF* dxf, int, int) {
  if (!m_pData || !m_pResult || !dxf) return 1;
  CJuXingBanData& d = *m_pData;
  const CJuXingBanResult& r = *m_pResult;
  auto pen = std::make_unique<CPenSGT>();
  if (const auto* callerPen = dynamic_cast<const CPenJT*>(dxf)) pen->Set_EXT(callerPen);
  pen->AddGouJian(2);
  pen->AddXiangTu(4);
  pen->SetCurBiLi(d.m_fDrawScale, false);
  pen->SetLayerEnv(13, 999, 999);
  d.FillPlateData();
  CSingleQuadPlate& q = d.m_QuadPlate;
  q.FillSteelStringData(r.m_strBarX, r.m_strBarY, r.m_strBarSupport[3], r.m_strBarSupport[1], r.m_strBarSupport[2],
                        r.m_strBarSupport[0]);
  q.m_fAsBottomX = r.m_fAsX[1];
  q.m_fAsBottomY = r.m_fAsY[1];
  q.m_fAsTopLeft = r.m_fAsSupport[3][0];
  q.m_fAsTopRight = r.m_fAsSupport[1][0];
  q.m_fAsTopUp = r.m_fAsSupport[2][0];
  q.m_fAsTopDown = r.m_fAsSupport[0][0];
  q.m_fLengthModulus = d.m_fRoundModulus;
  q.m_nDimStyle = d.m_nDimStyle;
  q.m_nStartSteelNo = d.m_nFirstBarNo;
  q.m_bNumberSteel = d.m_bBarNumbering != 0;
  if (d.m_bDrawPlan) q.DrawJT(pen.get(), 0, 0, 1, 1);
  if (r.m_bCalcOK == 1 && r.m_bBarsOK == 1 && r.m_bNoOverRein == 1) q.DrawSGT(pen.get(), 0, 0);
  // An insertion scale of 0 would place the drawing at infinity.
  const float scale = d.m_fInsertScale > 0 ? d.m_fInsertScale : 1.0f;
  dxf->InsertDxf(pen.get(), d.m_fInsertX / scale, d.m_fInsertY / scale, d.m_fInsertAngle, 1, 1);
  pen.reset();
  // Only a folder the drawing program names and that exists receives the
  // next mark; without one the name would land in the current folder.
  const CString folder = CSingleQuadPlate::ExchangeFolder();
  if (!folder.IsEmpty()) WriteNextBarNumber(folder, d.m_nFirstBarNo + q.m_nSteelKindNum);
  return 1;
}
