#include "nalc/drivers.h"

#include <algorithm>
#include <cmath>

#include "drawkit3d/base_sgt.h"
#include "drawkit3d/globals.h"
#include "nalc/drawings.h"
#include "nalc/options.h"
#include "drawkit3d/messages.h"
#include "drawkit3d/rtf.h"
#include "drawkit3d/textfile.h"
#include "drawkit3d/varscript.h"
#include "mfc/msgbox.h"

namespace nalc {
namespace {
const char* kDash = "----------------------------------------------------------------------\n";

CString ResultPath(const CTDQData& w, const char* suffix) { return G_strWorkPath + w.m_strBaseName + suffix; }

void DrawStages(const CTDQData& w, int n) {
  if (w.m_strBaseName.GetLength() == 0) return;  // an item without a name has no result files
  CBase_SGT canvas;
  PrepareResultCanvas(canvas);
  w.DrawNeiBuSlipcalResult(n, &canvas);
  canvas.Write_MemDxf_To_File(ResultPath(w, "_TD_WD.DXF").GetString());
}

// The bars of an automatic run: a step starts at 0 and ends at 100, and each end moves
// the whole run's bar to the share of the chosen steps done.
class ProgressSteps {
 public:
  ProgressSteps(NailerWizard* wizard, int total) : m_wizard(wizard), m_total(total) {}
  void Start(const char* text) {
    m_text = text;
    Step(0);
  }
  void Step(int bar) {
    if (m_wizard) m_wizard->Progress(m_text, bar, m_total > 0 ? m_done * 100 / m_total : 0);
  }
  void End() {
    ++m_done;
    Step(100);
  }

 private:
  NailerWizard* m_wizard;
  int m_total, m_done = 0;
  const char* m_text = "";
};

// The book's text goes through the converting stream, the only writer of book
// text files: plain lines and coloured verdicts then share one encoding. An item
// without a name has no result files, so no book either.
FILE* OpenBook(const CTDQData& w) {
  if (w.m_strBaseName.GetLength() == 0) return nullptr;
  FILE* fp = open_file_no_comment(G_strWorkPath + w.m_strBaseName + "_TD_JT.RTF", "wt");
  if (fp) --JS_OpenFileNum;  // closed here, not counted by the caller
  return fp;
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
  std::fprintf(fp, "\n[ 超载参数 ]\n\n超载数 %d\n", w.m_nLoadNum);
  std::fprintf(fp, "序号 超载类型        超载值(kN/m) 作用深度(m) 作用宽度(m) 距坑边线距离(m) 形式  长度(m)\n");
  for (int i = 0; i < w.m_nLoadNum; ++i) {
    const CLoad& q = w.m_Load[i];
    const char* kind = G_strLoadType[std::clamp(q.m_nType, 0, 3)].GetString();
    const int kindWidth = StoredFieldWidth(14, kind);
    const char* form = q.m_nForm == 0 ? "矩形" : "条形";
    if (q.m_nType == 0) std::fprintf(fp, "%2d %*s  %10.3f\n", i + 1, kindWidth, kind, q.m_fValue);
    else if (q.m_nType == 1 && q.m_nForm == 0)
      std::fprintf(fp, "%2d %*s %10.3f %10.3f %12.3f %12.3f %*s %6.3f\n", i + 1, kindWidth, kind, q.m_fValue, q.m_fDepth,
                   q.m_fWidth, q.m_fDistance, StoredFieldWidth(12, form), form, q.m_fLength);
    else if (q.m_nType == 1)
      std::fprintf(fp, "%2d %*s %10.3f %10.3f %12.3f %12.3f %*s\n", i + 1, kindWidth, kind, q.m_fValue, q.m_fDepth,
                   q.m_fWidth, q.m_fDistance, StoredFieldWidth(12, form), form);
    else std::fprintf(fp, "%2d %*s %10.3f %10.3f %12.3f %12.3f\n", i + 1, kindWidth, kind, q.m_fValue, q.m_fDepth, q.m_fWidth, q.m_fDistance);
  }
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
  std::fprintf(fp, "\n[ 花管参数 ]\n\n");
  const char* pipeHead = "序号 横向间距(m) 纵向间距(m) 入射角度(m) 钻孔直径(mm) 长度(m) 发挥系数 抗拉力(kN)\n";
  std::fprintf(fp, "基坑内侧花管排数 %d\n", w.m_nHuaGuanInNum);
  if (w.m_nHuaGuanInNum > 0) std::fputs(pipeHead, fp);
  for (int i = 0; i < w.m_nHuaGuanInNum; ++i) {
    const CHuaGuan& g = w.m_HuaGuanIn[i];
    std::fprintf(fp, "%2d %8.3f %10.3f %10.1f      %4d   %10.3f %6.3f %6.1f\n", i + 1, g.m_fSpaceH, g.m_fSpaceL, g.m_fAngle, g.m_nHoleDia, g.m_fLength, g.m_fXiShu, g.m_fTy);
  }
  std::fprintf(fp, "基坑外侧花管排数 %d\n", w.m_nHuaGuanTopNum);
  if (w.m_nHuaGuanTopNum > 0) std::fputs(pipeHead, fp);
  for (int i = 0; i < w.m_nHuaGuanTopNum; ++i) {
    const CHuaGuan& g = w.m_HuaGuanTop[i];
    std::fprintf(fp, "%2d %8.3f %10.3f %10.1f      %4d   %10.3f %6.3f\n", i + 1, g.m_fSpaceH, g.m_fSpaceL, g.m_fAngle, g.m_nHoleDia, g.m_fLength, g.m_fXiShu);
  }
  std::fprintf(fp, "\n[ 锚杆参数 ]\n\n锚杆道数 %d\n", w.m_nMaoGanNum);
  if (w.m_nMaoGanNum > 0) std::fputs("序号 水平间距(m) 竖向间距(m) 入射角度(度) 锚固体直径(mm) 锚杆长度(m) 锚杆锚固长度(m) 抗拉力(kN)\n", fp);
  for (int i = 0; i < w.m_nMaoGanNum; ++i) {
    const CMaoGan& a = w.m_MaoGan[i];
    std::fprintf(fp, "%2d %10.3f %10.3f %10.1f   %8d     %10.3f   %10.3f %6.1f\n", i + 1, a.m_fSpaceH, a.m_fSpaceV, a.m_fAngle, a.m_nHoleDia, a.m_fLength,
                 a.m_fMaoGuLength, a.m_fTy);
  }
  if (w.m_bJiaGu) {
    const CTuCeng& b = w.m_JiaGuTu;
    std::fprintf(fp, "\n[ 坑内土加固参数 ]\n\n厚度(m) 宽度(m) 重度(kN/m~3) 饱和重度(kN/m~3) 粘聚力(kPa) 内摩擦角(度)\n");
    std::fprintf(fp, "%6.3f %6.3f %10.3f   %10.3f    %10.3f   %8.1f\n", b.m_fHd, w.m_fJiaGuWidth, b.m_fGama, b.m_fGamaSat, b.m_fC, b.m_fFai);
  } else {
    std::fprintf(fp, "\n[ 坑内土不加固 ]\n");
  }
  if (w.m_bWithPile) std::fprintf(fp, "[ 土钉墙和桩联合支护 ]\n\n桩顶深度：   %38.3f(m)\n桩底深度：   %38.3f(m)\n", w.m_fPileTopDepth, w.m_fPileBottomDepth);
  return 1;
}

namespace {
// The item's title and its sketch, as the book's head shows them.
void BookHead(const CTDQData& w, FILE* fp, const char* item, const char* sketch) {
  std::fprintf(fp, "%s%s: %s\n%s", kDash, item, w.m_strName.GetString(), kDash);
  std::fprintf(fp, "\n%s\n", sketch);
  // The picture is named plainly: the book never reaches outside the work folder.
  const CString name = w.GetDxfFileName(0);
  if (name.GetLength() > 0 && VarnothScript_IsSafeDxfName(name.GetString())) VarnothScript(fp, ("InsertDxf=" + name).GetString());
}
}  // namespace

int Out_TiaoJian_SheJi(const CTDQData& w, FILE* fp) {
  if (!fp) return -1;
  BookHead(w, fp, "设计项目", "[ 设计简图 ]");
  std::fprintf(fp, "%s[ 设计条件 ]\n%s", kDash, kDash);
  Out_TiaoJian(w, fp);
  std::fprintf(fp, "施工过程中局部抗拉满足系数:                  %8.3f\n", w.m_fKLZheJian);
  std::fprintf(fp, "施工过程中内部稳定满足系数:                  %8.3f\n", w.m_fNBZheJian);
  std::fprintf(fp, "\n[ 内部稳定设计条件 ]\n考虑地下水作用的计算方法：%s\n", G_strZongYingLiFa[w.m_nZongYingLi ? 1 : 0].GetString());
  std::fprintf(fp, "土钉拉力在滑面上产生的阻力的折减系数：      %8.3f\n", (w.m_nMethod == 1 || w.m_nMethod == 3) ? w.m_fZheJian13 : w.m_fZheJian);
  std::fprintf(fp, "圆弧滑动坡底截止深度(m)：                   %8.3f(m)\n", w.m_fCutDepth);
  std::fprintf(fp, "圆弧滑动坡底滑面步长(m)：                   %8.3f(m)\n", w.m_fCutStep);
  return 1;
}

int Out_TiaoJian_YanSuan(const CTDQData& w, FILE* fp) {
  if (!fp) return -1;
  BookHead(w, fp, "验算项目", "[ 验算简图 ]");
  std::fprintf(fp, "%s[ 验算条件 ]\n%s", kDash, kDash);
  Out_TiaoJian(w, fp);
  std::fprintf(fp, "\n[ 内部稳定验算条件 ]\n考虑地下水作用的计算方法：%s\n", G_strZongYingLiFa[w.m_nZongYingLi ? 1 : 0].GetString());
  std::fprintf(fp, "土钉拉力在滑面上产生的阻力的折减系数：      %8.3f\n", (w.m_nMethod == 1 || w.m_nMethod == 3) ? w.m_fZheJian13 : w.m_fZheJian);
  return 1;
}

int CTDQData::JSS_JubuKangLaSheJi(FILE* fp) const {
  if (!fp) return 1;
  std::fputs("\n[ 局部抗拉设计结果 ]\n", fp);
  if (m_nMethod == 0 || m_nMethod == 3) {
    std::fputs("工况 开挖深度 破裂角 土钉号 设计长度 最大长度(工况) 拉力标准值    拉力设计值\n"
               "        (m)    (度)            (m)     (m)            Tjk(kN)       Tj(kN)\n", fp);
  } else if (m_nMethod == 1) {
    std::fputs("工况 开挖深度 破裂角 土钉号 设计长度 最大长度(工况)     拉力           k×T \n"
               "        (m)    (度)            (m)     (m)              T(kN)         (kN)\n", fp);
  } else {
    std::fputs("工况 开挖深度 破裂角 土钉号 设计长度 最大长度(工况)     拉力           k×T\n"
               "        (m)    (度)            (m)     (m)               T(kN)        (kN)\n", fp);
  }
  return 1;
}

int CTDQData::JSS_JubuKangLaSheJi_Res(int nail0, float length, float maxLength, int maxCondition, float tjk, float design, FILE* fp) const {
  if (!fp) return 1;
  std::fprintf(fp, "%4d %8.3f %8.3f(%2d) %13.1f %13.1f\n", nail0 + 1, length, maxLength, maxCondition, tjk, design);
  return 1;
}

int CTDQData::JSS_JubuKangLaYanSuan(FILE* fp) const {
  if (!fp) return 1;
  std::fputs("\n[ 局部抗拉验算结果 ]\n", fp);
  if (m_nMethod == 0 || m_nMethod == 3) {
    std::fputs("工况 开挖深度 破裂角 土钉号 土钉长度 受拉荷载标准值 抗拔承载力设计值 抗拉承载力设计值   满足系数\n"
               "       (m)     (度)            (m)       Tjk(kN)         Tuj(kN)         Tuj(kN)      抗拔    抗拉\n", fp);
  } else {
    std::fputs("工况 开挖深度 破裂角 土钉号 土钉长度      拉力     有效抗拔力      有效抗拉力          安全系数\n"
               "       (m)     (度)            (m)       Tj(kN)          Tuj(kN)         Tuj(kN)      抗拔    抗拉\n", fp);
  }
  return 1;
}

int CTDQData::JSS_JubuKangLaYanSuan_Res(int nail0, float length, float tjk, float pullRes, float tensRes, float kPull, float kTens, FILE* fp) const {
  if (!fp) return 1;
  // The factor a row needs: the bare ratio under the two codes that factor the load, the
  // code's own safety factor under the others.
  float need = 0;
  switch (m_nMethod) {
    case 0: case 3: need = 0.9999f; break;
    case 1: need = m_fFsd - 0.0001f; break;
    case 4: need = m_fKKangBa_SZ - 0.0001f; break;
    case 5: need = m_fKKangLa_W - 0.0001f; break;
    case 6: need = m_fKChengZai_B - 0.0001f; break;
    default:
      std::fprintf(fp, "%5d\n", nail0 + 1);
      return 1;
  }
  char buf[200];
  std::snprintf(buf, sizeof buf, "%5d %9.3f %12.1f %12.1f %15.1f    %10.3f %7.3f\n", nail0 + 1, length, tjk, pullRes, tensRes, kPull, kTens);
  if (kPull >= need && kTens >= need) std::fputs(buf, fp);
  else VarnothScript_Text(fp, buf, 255, 1);
  return 1;
}

namespace {
// A condition's rows start with its number, depth and rupture angle, in the book and, when
// given, in the report.
void WriteLocalPrefix(const CTDQData& w, int k, FILE* fp, CRTF* rtf) {
  const float d = w.GetGongKuangDigDepth(k);
  char prefix[64];
  std::snprintf(prefix, sizeof prefix, "%2d %8.3f %6.1f ", k, d, w.GetPoLieJiao(d));
  if (fp) std::fputs(prefix, fp);
  if (rtf) rtf->InsertText("%s", prefix);
}

// The cell of condition k among n in the local pull-out drawing, with its label.
void LocalCell(CBase_SGT* canvas, const CTDQData& w, int k, int n, float& ox, float& oy) {
  const int columns = std::max(1, static_cast<int>(std::sqrt(static_cast<double>(n))));
  const float S = ResultSheet(w).S, pitch = 1.2f * S;
  ox = pitch * ((k - 1) % columns), oy = -pitch * ((k - 1) / columns);
  if (!canvas) return;
  char t[32];
  std::snprintf(t, sizeof t, "工况%d", k);
  canvas->SetCurStyle("HZ");
  Label(*canvas, ox + S / 2, oy - 0.1f * S, 0.05f * S, 0, t);
}
}  // namespace

int CTDQData::JuBuKangLaSheJi(int k, FILE* fp, CBase_SGT*, CRTF* rtf) {
  WriteLocalPrefix(*this, k, fp, rtf);
  const std::vector<StageNail> rows = nalc::JuBuKangLaSheJi(*this, k);
  if (rows.empty()) {
    if (fp) std::fputs("   0\n", fp);
    return 1;
  }
  for (size_t i = 0; i < rows.size() && i < static_cast<size_t>(kLocalBars); ++i) {
    const StageNail& r = rows[i];
    CNailer& n = m_Nailer[i];
    // The longest length a condition has asked for so far, and the condition that asked.
    if (r.length > n.m_fRes7) n.m_fRes7 = r.length, n.m_nRes4 = k;
    n.m_fRes3 = std::max(n.m_fRes3, r.design);
    if (i > 0 && fp) std::fprintf(fp, "%19s", "");
    JSS_JubuKangLaSheJi_Res(static_cast<int>(i), r.length, n.m_fRes7, n.m_nRes4, r.tension, r.design, fp);
    float* row = m_fJBKLSheJi[i];
    row[0] = r.tension, row[1] = r.design, row[2] = r.length;
  }
  return 1;
}

int CTDQData::JuBuKangLaYanSuan(int k, FILE* fp, CBase_SGT*, CRTF* rtf) {
  WriteLocalPrefix(*this, k, fp, rtf);
  const std::vector<StageNail> rows = nalc::JuBuKangLaYanSuan(*this, k);
  if (rows.empty()) {
    if (fp) std::fputs("    0\n", fp);
    return 1;
  }
  for (size_t i = 0; i < rows.size() && i < static_cast<size_t>(kLocalBars); ++i) {
    const StageNail& r = rows[i];
    float* row = m_fJBKLYanSuan[i];
    row[0] = r.tension, row[1] = r.pullRes, row[2] = r.tensRes;
    CalAQXS_KangBaLa(r.pullRes, r.tensRes, r.tension, row[3], row[4]);
    if (i > 0 && fp) std::fprintf(fp, "%19s", "");
    JSS_JubuKangLaYanSuan_Res(static_cast<int>(i), m_Nailer[i].m_fLength, r.tension, r.pullRes, r.tensRes, row[3], row[4], fp);
  }
  return 1;
}

int CTDQData::JuBuKangLaSheJi(FILE* fp, CBase_SGT* canvas, CRTF* rtf) {
  JSS_JubuKangLaSheJi(fp);
  const int n = GetNumGongKuang(1);
  for (int k = 1; k <= n; ++k) {
    float ox, oy;
    LocalCell(canvas, *this, k, n, ox, oy);
    JuBuKangLaSheJi(k, fp, canvas, rtf);
    if (canvas) Draw_JuBuKangLaSheJi(k, canvas, ox, oy);
  }
  // The local design length is the final one; the stability design starts from it when asked.
  for (int i = 0; i < m_nNailerNum; ++i)
    if (m_bUseKLLength) m_Nailer[i].m_fCalLength = m_Nailer[i].m_fRes7;
  return 1;
}

int CTDQData::JuBuKangLaYanSuan(FILE* fp, CBase_SGT* canvas, CRTF* rtf) {
  JSS_JubuKangLaYanSuan(fp);
  const int n = GetNumGongKuang(1);
  for (int k = 1; k <= n; ++k) {
    float ox, oy;
    LocalCell(canvas, *this, k, n, ox, oy);
    JuBuKangLaYanSuan(k, fp, canvas, rtf);
    if (canvas) Draw_JuBuKangLaYanSuan(k, canvas, ox, oy);
  }
  return 1;
}

namespace {
// Each nail's longest local length, its condition and its design tension start afresh.
void ResetLocalDesign(CTDQData& w) {
  for (int i = 0; i < w.m_nNailerNum; ++i) w.m_Nailer[i].m_fRes7 = w.m_Nailer[i].m_fRes3 = 0, w.m_Nailer[i].m_nRes4 = 1;
}

// The local pull-out of every condition into the book and, for a named item, its drawing.
void DrawLocalResult(CTDQData& w, FILE* fp) {
  const bool named = w.m_strBaseName.GetLength() > 0;
  CBase_SGT canvas;
  if (named) PrepareResultCanvas(canvas);
  CBase_SGT* c = named ? &canvas : nullptr;
  if (w.m_bSheJi) w.JuBuKangLaSheJi(fp, c, nullptr);
  else w.JuBuKangLaYanSuan(fp, c, nullptr);
  if (named) canvas.Write_MemDxf_To_File(ResultPath(w, "_TD_KL.DXF").GetString());
}
}  // namespace

int NailerWizard::StabilitySteps(CTDQData& w, bool design) {
  const int stages = w.GetNumGongKuang(0);
  // A check's conditions are all checked by the run itself afterwards.
  for (int k = 1; design && k <= stages; ++k)
    w.m_bJiaJin ? w.NeiBuSlipcalSheJi_KOVA(k, nullptr, nullptr) : w.NeiBuSlipcalSheJi(k, nullptr, nullptr);
  return stages;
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
    n.m_fRes1 = n.m_fRes3 = n.m_fRes7 = n.m_fRes8 = n.m_fNeiBuLength = 0;
    n.m_nRes4 = 1;
    n.m_fCalLength = n.m_fLength;
  }
  const bool detail = w.m_bDetailSheJi && wizard;
  bool stability = false;
  ProgressSteps bar(detail ? nullptr : wizard, w.m_bKangLaSheJi + w.m_bZhengTiSheJi + w.m_bAreaCal + w.m_bMianCeng);
  if (w.m_bKangLaSheJi) {
    bar.Start("局部抗拉设计...");
    if (detail) wizard->LocalSteps(w, true);
    ResetLocalDesign(w);
    DrawLocalResult(w, fp);
    bar.End();
  }
  if (w.m_bZhengTiSheJi) {
    if (w.m_nJsType != 0) AfxMessageBox("虽然程序设定的稳定计算目标不是自动搜索最危险滑裂面，设计过程中采用该计算目标！");
    for (int i = 0; i < w.m_nNailerNum; ++i) w.m_Nailer[i].m_fNeiBuLength = w.m_Nailer[i].m_fRes8 = 0;
    bool go = true;
    const int stages = w.GetNumGongKuang(0);
    int designed = stages;
    if (detail) {
      // Without a local design (or under the code that has none) there is no result to start from.
      if (w.m_nInitLengthMode == 1 && (!w.m_bKangLaSheJi || w.m_nMethod == 2)) w.m_nInitLengthMode = 0;
      go = wizard->InitialLengths(w);
      // The steps design the wall itself, from the lengths chosen last (a restart may choose
      // again); what they reached is the design, and a step left early ends it there.
      if (go) {
        w.m_bSheJi = 1;
        designed = std::clamp(wizard->StabilitySteps(w, true), 0, stages);
      }
    } else if (w.m_bUseKLLength && w.m_bKangLaSheJi) {
      // Otherwise the trials are the engineer's own lengths, as the reset above left them.
      for (int i = 0; i < w.m_nNailerNum; ++i) w.m_Nailer[i].m_fCalLength = w.m_Nailer[i].m_fRes7;
    }
    bar.Start("内部稳定设计...");
    for (int k = 1; go && k <= designed; ++k) {
      if (!detail) {
        bar.Step((k - 1) * 100 / std::max(stages, 1));
        if (w.m_bJiaJin) w.NeiBuSlipcalSheJi_KOVA(k, nullptr, nullptr);
        else w.NeiBuSlipcalSheJi(k, nullptr, nullptr);
      }
      run.stages.push_back(StageKept(w, k, true));
    }
    // A declined choice of starting lengths skips the design and all its results.
    if (go) {
      w.OutNeiBuSlipcalSheJiResult(designed, fp);
      DrawStages(w, static_cast<int>(run.stages.size()));
      tell_error(-9999, "");
    }
    bar.End();
    stability = go;
  }
  // The final design length: the local one (the given length without a local design),
  // raised to the stability design's where that ran.
  if (w.m_bWriteBackLength)
    for (int i = 0; i < w.m_nNailerNum; ++i) {
      CNailer& n = w.m_Nailer[i];
      float adopted = w.m_bKangLaSheJi ? n.m_fRes7 : n.m_fLength;
      // A nail no designed condition reached has no stability length to raise it.
      if (stability) adopted = std::max(adopted, n.m_fNeiBuLength);
      n.m_fLength = adopted;
    }
  if (w.m_bAreaCal) {
    bar.Start("计算土钉配筋...");
    run.bars = w.JiSuanNailerPeiJin(fp);
    // The bar table belongs to the detailed run, where the engineer reviews the bars.
    if (detail) {
      wizard->SelectBars(w);
      Out_PJ_Result(w, fp);
    }
    bar.End();
  }
  if (w.m_bMianCeng) {
    bar.Start("面层设计...");
    run.face = MianCengSheJi(w, fp);
    bar.End();
  }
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
  const bool local = w.m_bKangLaYanSuan && w.m_nMethod != 2;  // that code has no local pull-out
  ProgressSteps bar(detail ? nullptr : wizard, local + w.m_bZhengTiYanSuan + w.m_bWaiBuYanSuan);
  if (local) {
    bar.Start("局部抗拉验算...");
    if (detail) wizard->LocalSteps(w, false);
    DrawLocalResult(w, fp);
    bar.End();
  }
  if (w.m_bZhengTiYanSuan) {
    bar.Start("内部稳定验算...");
    const int all = w.GetNumGongKuang(0);
    // The steps' conditions are checked again in full: a length retyped on the way holds
    // for every condition the book reports.
    const int stages = detail ? std::clamp(wizard->StabilitySteps(w, false), 0, all) : all;
    for (int k = 1; k <= stages; ++k) {
      bar.Step((k - 1) * 100 / std::max(stages, 1));
      if (w.m_bJiaJin) w.NeiBuSlipcalYanSuan_KOVA(k, nullptr, nullptr);
      else w.NeiBuSlipcalYanSuan(k, nullptr, nullptr);
      run.stages.push_back(StageKept(w, k, false));
    }
    w.OutNeiBuSlipcalYanSuanResult(stages, fp);
    DrawStages(w, static_cast<int>(run.stages.size()));
    tell_error(-9999, "");
    bar.End();
  }
  if (w.m_bWaiBuYanSuan) {
    bar.Start("外部稳定验算...");
    if (fp) WaiBuSlipcalYanSuan(w, fp, &run.external);
    bar.End();
  }
  if (w.m_bMianCeng) run.face = MianCengSheJi(w, fp);
  if (w.m_bSGT && w.m_strBaseName.GetLength() > 0) Draw_SGT(w, ResultPath(w, "_SGT_JG.DXF").GetString());
  if (fp) std::fclose(fp);
  if (out) *out = std::move(run);
  return 1;
}

}  // namespace nalc
