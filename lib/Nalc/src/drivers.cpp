#include "nalc/drivers.h"

#include <algorithm>
#include <cmath>

#include "drawkit3d/globals.h"
#include "nalc/drawings.h"
#include "drawkit3d/messages.h"
#include "drawkit3d/varscript.h"
#include "mfc/msgbox.h"

namespace nalc {
namespace {
const char* kDash = "----------------------------------------------------------------------\n";

CString ResultPath(const CTDQData& w, const char* suffix) { return G_strWorkPath + w.m_strBaseName + suffix; }

void DrawStages(const CTDQData& w, const std::vector<NeiBuResult>& st) {
  if (w.m_strBaseName.GetLength() == 0) return;  // an item without a name has no result files
  std::vector<StageCircle> c;
  for (size_t k = 0; k < st.size(); ++k)
    if (st[k].ok) c.push_back({static_cast<int>(k) + 1, st[k].x0, st[k].y0, st[k].R, st[k].K});
  DrawStabilityResult(w, c.data(), static_cast<int>(c.size()), ResultPath(w, "_TD_WD.DXF").GetString());
}

FILE* OpenBook(const CTDQData& w) {
  const CString path = G_strWorkPath + w.m_strBaseName + "_TD_JT.RTF";
  return std::fopen(path.GetString(), "wt");
}
}  // namespace

int Out_TiaoJian(const CTDQData& w, FILE* fp) {
  if (!fp) return -1;
  std::fprintf(fp, "\n[ 基本参数 ]\n\n");
  std::fprintf(fp, "所依据的规程或方法：%s\n", MethodName(w.m_nMethod));
  std::fprintf(fp, "基坑深度：                                  %8.3f(m)\n", w.m_fDigDepth);
  std::fprintf(fp, "基坑内地下水深度：                          %8.3f(m)\n", w.m_fWaterDepthIn);
  std::fprintf(fp, "基坑外地下水深度：                          %8.3f(m)\n", w.m_fWaterDepthOut);
  switch (w.m_nMethod) {
    case 0:
    case 3:
      std::fprintf(fp, "基坑侧壁重要性系数：                        %8.3f\n", w.m_fGama0);
      std::fprintf(fp, "土钉荷载分项系数：                          %8.3f\n", w.m_fLoadFactor);
      std::fprintf(fp, "土钉抗拉抗力分项系数：                      %8.3f\n", w.m_fGamaS);
      std::fprintf(fp, "整体滑动分项系数：                          %8.3f\n", w.m_fGamaK);
      break;
    case 1:
      std::fprintf(fp, "土钉局部稳定性安全系数                      %8.3f\n", w.m_fFsd);
      std::fprintf(fp, "内部整体稳定性安全系数                      %8.3f\n", w.m_fFs);
      break;
    case 2:
      std::fprintf(fp, "土钉（基坑）抗力分项系数                    %8.3f\n", w.m_fK);
      std::fprintf(fp, "基坑整体稳定分项抗力分项系数                %8.3f\n", w.m_fGamaRS);
      break;
    case 4:
      std::fprintf(fp, "土钉抗拔安全系数\t\t\t\t\t\t    %8.3f\n", w.m_fKKangBa_SZ);
      std::fprintf(fp, "整体稳定安全系数\t\t\t\t\t\t\t%8.3f\n", w.m_fKZhengTi_SZ);
      break;
    default:
      std::fprintf(fp, "局部抗拉安全系数                            %8.3f\n", w.m_fKKangLa_W);
      std::fprintf(fp, "内部稳定安全系数\t\t\t\t\t\t    %8.3f\n", w.m_fKNeiBu_W);
      break;
  }
  std::fprintf(fp, "\n[ 坡线参数 ]\n\n坡线段数 %d\n序号 水平投影(m) 竖向投影(m) 倾角(°)\n", w.m_nPoXianNum);
  for (int i = 0; i < w.m_nPoXianNum; ++i)
    std::fprintf(fp, "%3d %10.3f %10.3f %8.1f\n", i + 1, w.m_PoXian[i].m_fDx, w.m_PoXian[i].m_fDy, w.m_PoXian[i].Get_Alfa());
  w.m_TuCengData.Out_TiaoJian(fp);
  std::fprintf(fp, "\n[ 土钉参数 ]\n\n土钉道数 %d\n", w.m_nNailerNum);
  if (w.m_bSheJi) {
    std::fprintf(fp, "序号 水平间距(m) 垂直间距(m) 入射角度(度) 钻孔直径(mm)\n");
    for (int i = 0; i < w.m_nNailerNum; ++i) {
      const CNailer& n = w.m_Nailer[i];
      std::fprintf(fp, "%3d %8.3f %10.3f %10.1f      %6d\n", i + 1, n.m_fSpaceH, n.m_fSpaceV, n.m_fAngle, n.m_nHoleDia);
    }
  } else {
    std::fprintf(fp, "序号 水平间距(m) 垂直间距(m) 入射角度(度) 钻孔直径(mm) 长度(m)  配筋\n");
    for (int i = 0; i < w.m_nNailerNum; ++i) {
      const CNailer& n = w.m_Nailer[i];
      std::fprintf(fp, "%3d %8.3f %10.3f %10.1f      %6d %14.3f   %4s\n", i + 1, n.m_fSpaceH, n.m_fSpaceV, n.m_fAngle, n.m_nHoleDia, n.m_fLength,
                   n.m_GangJin.GetString().GetString());
    }
  }
  std::fprintf(fp, "\n[ 锚杆参数 ]\n\n锚杆道数 %d\n", w.m_nMaoGanNum);
  return 1;
}

int Out_TiaoJian_SheJi(const CTDQData& w, FILE* fp) {
  if (!fp) return -1;
  std::fprintf(fp, "%s[ 设计条件 ]\n%s", kDash, kDash);
  Out_TiaoJian(w, fp);
  std::fprintf(fp, "\n[ 内部稳定设计条件 ]\n考虑地下水作用的计算方法：%s\n", w.m_nZongYingLi ? "总应力法" : "有效应力法");
  std::fprintf(fp, "土钉拉力在滑面上产生的阻力的折减系数：      %8.3f\n", (w.m_nMethod == 1 || w.m_nMethod == 3) ? w.m_fZheJian13 : w.m_fZheJian);
  std::fprintf(fp, "圆弧滑动坡底截止深度(m)：                   %8.3f(m)\n", w.m_fCutDepth);
  std::fprintf(fp, "圆弧滑动坡底滑面步长(m)：                   %8.3f(m)\n", w.m_fCutStep);
  return 1;
}

int Out_TiaoJian_YanSuan(const CTDQData& w, FILE* fp) {
  if (!fp) return -1;
  std::fprintf(fp, "%s[ 验算条件 ]\n%s", kDash, kDash);
  Out_TiaoJian(w, fp);
  return 1;
}

int OutNeiBuSlipcalSheJiResult(const CTDQData& w, const std::vector<NeiBuResult>& st, FILE* fp) {
  if (!fp) return -1;
  std::fprintf(fp, "\n[ 内部稳定设计结果 ]\n\n工况号 安全系数 圆心坐标x(m) 圆心坐标y(m) 半径(m) 土钉号 土钉长度\n");
  for (size_t k = 0; k < st.size(); ++k) {
    const NeiBuResult& r = st[k];
    // Each factor beside the one its stage requires, with the verdict: a first cut
    // before any nail is set is only reported, and may well fall short.
    const float need = Get_k_NeiBuSlipcalSheJi(w, static_cast<int>(k) + 1);
    const bool ok = r.K >= need - 0.0001f;
    char buf[200];
    std::snprintf(buf, sizeof buf, "%4d %9.3f %9.3f %10.3f %9.3f  %s %.3f %s\n", static_cast<int>(k) + 1, r.K, r.x0, r.y0,
                  r.R, ok ? "≥" : "<", need, ok ? "满足" : "不满足");
    if (ok) std::fputs(buf, fp);
    else VarnothScript_Text(fp, buf, 255, 1);
    for (size_t i = 0; i < r.lengths.size(); ++i) std::fprintf(fp, "%48s%3d %9.3f\n", "", static_cast<int>(i) + 1, r.lengths[i]);
  }
  return 1;
}

int OutNeiBuSlipcalYanSuanResult(const CTDQData& w, const std::vector<NeiBuResult>& st, FILE* fp) {
  if (!fp) return -1;
  std::fprintf(fp, "\n[ 内部稳定验算结果 ]\n\n工况号 安全系数 圆心坐标x(m) 圆心坐标y(m) 半径(m)\n");
  const float code = Get_k_NeiBuSlipcalSheJi(w, w.GetNumGongKuang(0));  // the code's own factor, no stage factor
  for (size_t k = 0; k < st.size(); ++k) {
    const NeiBuResult& r = st[k];
    char buf[160];
    std::snprintf(buf, sizeof buf, "%4d %9.3f %9.3f %10.3f %9.3f\n", static_cast<int>(k) + 1, r.K, r.x0, r.y0, r.R);
    if (r.K < code - 0.0001f) VarnothScript_Text(fp, buf, 255, 1);
    else std::fputs(buf, fp);
  }
  return 1;
}

int NailerSheJi(CTDQData* pw, NailerWizard* wizard, NailerRun* out) {
  if (!pw) return 0;
  CTDQData& w = *pw;
  if (w.ValidateData() != 0) return 0;
  w.m_bSheJi = 1;
  if (wizard && !wizard->Design(w)) return 0;
  w.DeleteResultFiles();
  if (w.m_strBaseName.GetLength() > 0) Draw_JianTu(w, ResultPath(w, "_TD_JT.DXF").GetString());
  FILE* fp = OpenBook(w);
  if (!fp) {
    char buf[600];
    std::snprintf(buf, sizeof buf, "打开文件%s%s失败，计算结果将不能保存！", G_strWorkPath.GetString(), (w.m_strBaseName + "_TD_JT.RTF").GetString());
    AfxMessageBox(buf);
    return 0;
  }
  NailerRun run;
  Out_TiaoJian_SheJi(w, fp);
  std::fprintf(fp, "\n%s[ 设计结果 ]\n%s", kDash, kDash);
  for (int i = 0; i < w.m_nNailerNum; ++i) {
    CNailer& n = w.m_Nailer[i];
    n.m_fRes1 = n.m_fRes3 = n.m_fRes8 = 0;
    n.m_fCalLength = n.m_fLength;
  }
  const bool detail = w.m_bDetailSheJi && wizard;
  if (w.m_bKangLaSheJi) {
    if (detail) wizard->LocalSteps(w, true);
    run.local = DesignLocalPullOut(w);
    if (w.m_strBaseName.GetLength() > 0) DrawLocalResult(w, ResultPath(w, "_TD_KL.DXF").GetString());
    std::fprintf(fp, "\n[ 局部抗拉设计结果 ]\n土钉号 设计长度(m) 拉力标准值(kN) 设计拉力(kN) 工况\n");
    for (size_t i = 0; i < run.local.nails.size(); ++i) {
      const NailResult& r = run.local.nails[i];
      w.m_Nailer[i].m_fRes3 = r.tension * PullTarget(w, std::max(r.condition, 1));
      std::fprintf(fp, "%4d %10.3f %12.3f %12.3f %4d\n", static_cast<int>(i) + 1, r.length, r.tension, w.m_Nailer[i].m_fRes3, r.condition);
    }
  }
  if (w.m_bZhengTiSheJi) {
    if (w.m_nJsType != 0) AfxMessageBox("虽然程序设定的稳定计算目标不是自动搜索最危险滑裂面，设计过程中采用该计算目标！");
    bool go = true;
    if (detail) {
      // Without a local design (or under the code that has none) there is no result to start from.
      if (w.m_nInitLengthMode == 1 && (!w.m_bKangLaSheJi || w.m_nMethod == 2)) w.m_nInitLengthMode = 0;
      go = wizard->InitialLengths(w);
      if (go) {
        // The steps grow the lengths; the full design starts again from the chosen ones.
        std::vector<float> start(w.m_nNailerNum);
        for (int i = 0; i < w.m_nNailerNum; ++i) start[i] = w.m_Nailer[i].m_fCalLength;
        wizard->StabilitySteps(w, true);
        for (int i = 0; i < w.m_nNailerNum; ++i) w.m_Nailer[i].m_fCalLength = start[i];
      }
    } else if (!(w.m_bUseKLLength && w.m_bKangLaSheJi)) {
      for (int i = 0; i < w.m_nNailerNum; ++i) w.m_Nailer[i].m_fCalLength = std::max(w.m_fMinNailerLength, w.m_Nailer[i].m_fLength);
    }
    for (int k = 1; go && k <= w.GetNumGongKuang(0); ++k) {
      NeiBuResult r = NeiBuSlipcalSheJi(w, k);
      for (size_t i = 0; i < r.forces.size(); ++i) w.m_Nailer[i].m_fRes8 = std::max(w.m_Nailer[i].m_fRes8, r.forces[i]);
      run.stages.push_back(std::move(r));
    }
    OutNeiBuSlipcalSheJiResult(w, run.stages, fp);
    DrawStages(w, run.stages);
    tell_error(-9999, "");
  }
  if (w.m_bWriteBackLength)
    for (int i = 0; i < w.m_nNailerNum; ++i) w.m_Nailer[i].m_fLength = std::max(w.m_Nailer[i].m_fLength, w.m_Nailer[i].m_fCalLength);
  if (w.m_bAreaCal) {
    run.bars = JiSuanNailerPeiJin(w);
    if (w.m_bDetailSheJi && wizard) wizard->SelectBars(w);
    Out_PJ_Result(w, fp);
  }
  if (w.m_bMianCeng) run.face = MianCengSheJi(w, fp);
  if (w.m_bWaiBuYanSuan) WaiBuSlipcalYanSuan(w, fp, &run.external);
  if (w.m_bSGT && w.m_strBaseName.GetLength() > 0) Draw_SGT(w, ResultPath(w, "_SGT_JG.DXF").GetString());
  std::fclose(fp);
  if (out) *out = std::move(run);
  return 1;
}

int NailerYanSuan(CTDQData* pw, NailerWizard* wizard, NailerRun* out) {
  if (!pw) return 0;
  CTDQData& w = *pw;
  if (w.ValidateData() != 0) return 0;
  w.m_bSheJi = 0;
  if (wizard && !wizard->Check(w)) return 0;
  w.DeleteResultFiles();
  if (w.m_strBaseName.GetLength() > 0) Draw_JianTu(w, ResultPath(w, "_TD_JT.DXF").GetString());
  // A check goes on without its book when the file cannot be opened.
  FILE* fp = OpenBook(w);
  NailerRun run;
  if (fp) {
    Out_TiaoJian_YanSuan(w, fp);
    std::fprintf(fp, "\n*******************************************************************\n[ 验算结果 ]\n"
                     "*******************************************************************\n");
  }
  const bool detail = w.m_bDetailYanSuan && wizard;
  if (w.m_bKangLaYanSuan && w.m_nMethod != 2) {
    if (detail) wizard->LocalSteps(w, false);
    run.local = CheckLocalPullOut(w);
    if (w.m_strBaseName.GetLength() > 0) DrawLocalResult(w, ResultPath(w, "_TD_KL.DXF").GetString());
    if (fp) {
      std::fprintf(fp, "\n[ 局部抗拉验算结果 ]\n土钉号 土钉长度(m) 抗拔安全系数 抗拉安全系数 工况\n");
      for (size_t i = 0; i < run.local.nails.size(); ++i) {
        const NailResult& r = run.local.nails[i];
        char buf[160];
        std::snprintf(buf, sizeof buf, "%4d %10.3f %12.3f %12.3f %4d\n", static_cast<int>(i) + 1, r.length, r.pullFactor, r.tensFactor, r.condition);
        if (r.reachedTarget && r.tensFactor >= 1.0f) std::fputs(buf, fp);
        else VarnothScript_Text(fp, buf, 255, 1);
      }
    }
  }
  if (w.m_bZhengTiYanSuan) {
    if (detail) wizard->StabilitySteps(w, false);
    for (int k = 1; k <= w.GetNumGongKuang(0); ++k) run.stages.push_back(NeiBuSlipcalYanSuan(w, k));
    OutNeiBuSlipcalYanSuanResult(w, run.stages, fp);
    DrawStages(w, run.stages);
    tell_error(-9999, "");
  }
  if (w.m_bWaiBuYanSuan && fp) WaiBuSlipcalYanSuan(w, fp, &run.external);
  if (w.m_bMianCeng) run.face = MianCengSheJi(w, fp);
  if (w.m_bSGT && w.m_strBaseName.GetLength() > 0) Draw_SGT(w, ResultPath(w, "_SGT_JG.DXF").GetString());
  if (fp) std::fclose(fp);
  if (out) *out = std::move(run);
  return 1;
}

}  // namespace nalc
