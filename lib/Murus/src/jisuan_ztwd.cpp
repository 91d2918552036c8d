// Overall stability of one load case: the search by the model's target, the
// drawing of the wall and the critical circle, and the verdict lines.
#include <algorithm>
#include <cstdio>
#include <memory>

#include "drawkit3d/base_sgt.h"
#include "drawkit3d/globals.h"
#include "drawkit3d/rtf.h"
#include "drawkit3d/textfile.h"
#include "drawkit3d/varscript.h"
#include "murus/dtq_base.h"
#include "murus/jisuan.h"
#include "murus/jpdtq.h"
#include "murus/prefab.h"
#include "murus/sketch.h"
#include "murus/walls.h"
#include "murus/ztwd.h"
#include "murus/wall_output.h"

int CDTQ_JiSuan::Draw_QiangTi(CDTQ_Base* m, CBase_SGT* c) {
  // The reinforced-earth wall's sketch belongs to its own stability check.
  if (!m || !c || dynamic_cast<CDTQ_JiaJinTu*>(m)) return 1;
  if (auto* jp = dynamic_cast<CJPDTQ_Base*>(m)) {
    // The building-slope picture leaves out the side view; the item keeps its own setting.
    const int side = jp->m_bDrawCeMian;
    jp->m_bDrawCeMian = 0;
    jp->Draw_HoldfastQiang(jp, c);
    jp->m_bDrawCeMian = side;
    return 1;
  }
  Draw_Sketch_DTQ(m, c);
  return 1;
}

int CDTQ_JiSuan::BackUps_Data_PoMianXian(CDTQ_Base* m, int& n, float& dx, float& dy, int bSave) {
  if (!m) return 0;
  if (bSave) {
    n = m->m_nPoXianNum;
    if (n >= 1 && n <= CDTQ_Base::kMaxPoXian) dx = m->m_PoXian[n - 1].m_fDx, dy = m->m_PoXian[n - 1].m_fDy;
  } else {
    if (n >= 1 && n <= CDTQ_Base::kMaxPoXian) m->m_PoXian[n - 1].m_fDx = dx, m->m_PoXian[n - 1].m_fDy = dy;
    m->m_nPoXianNum = n;
  }
  return 1;
}

int CDTQ_JiSuan::SetPoXian_ShuiPing(CDTQ_Base* m, float L) {
  if (!m || !m->IsJPDTQ()) return 0;
  const int n = std::max(m->m_nPoXianNum, 0);
  if (n >= CDTQ_Base::kMaxPoXian) return 0;
  m->m_PoXian[n].m_fDx = L, m->m_PoXian[n].m_fDy = 0;
  m->m_nPoXianNum = n + 1;
  return 1;
}

int CDTQ_JiSuan::ZhengTi_Slipcal_JiSuan(CDTQ_Base* m, CBase_SGT* c, FILE* fp, float& xc, float& yc, float& R, float& K,
                                        int bDiZhen, int bShuiWei, int nExtra) {
  xc = yc = R = K = 0;
  if (!m) return 0;
  const int target = m->m_nZTWD_MuBiao;
  // The automatic search of a building slope needs ground far behind the wall; the user's slope
  // line is put back on every way out.
  const bool extend = target == 0 && m->IsJPDTQ();
  // The level ground stays on the slope line while circles are valued against it.
  struct Extension {
    CDTQ_Base* m;
    int n = 0;
    float dx = 0, dy = 0;
    bool on = false;
    Extension(CDTQ_Base* w, bool want) : m(w) {
      if (!want) return;
      BackUps_Data_PoMianXian(m, n, dx, dy, 1);
      on = SetPoXian_ShuiPing(m, 1000.0f) == 1;
    }
    void Restore() {
      if (on) BackUps_Data_PoMianXian(m, n, dx, dy, 0);
      on = false;
    }
    ~Extension() { Restore(); }
  };
  // The engine of the model with the calculation's switches; null for a model without a wall body.
  auto build = [&]() {
    float x[100], y[100];
    auto e = std::make_unique<CDTQ_ZTWD>(m);
    if (std::clamp(m->GetQiangJiaoDian(x, y), 0, 100) < 3) e.reset();
    if (e) e->m_bDiZhen = bDiZhen, e->m_bShuiWei = bShuiWei, e->m_nCurGK = nExtra;
    return e;
  };
  Extension ground(m, extend);
  const std::unique_ptr<CDTQ_ZTWD> engine = build();
  if (!engine) return 0;
  CDTQ_ZTWD& z = *engine;
  z.m_pSGT = c;
  if (c) Draw_Axis(m, c);
  if (!z.Check_ShuiWeiXian()) return 0;
  switch (target) {
    case 0:
      K = z.SouSuo_ZiDong(xc, yc, R);
      break;
    case 1: {
      int edge = -1;
      K = z.SouSuo_FanWei(m->m_fXMin, m->m_fYMin, m->m_fXMax, m->m_fYMax, xc, yc, R, edge);
      break;
    }
    case 2:
      xc = m->m_fYuanXinX, yc = m->m_fYuanXinY, R = m->m_fBanJing;
      K = z.Cal_AnQuanXiShu(xc, yc, R);
      break;
    case 3: {
      int flag = -1;
      xc = m->m_fYuanXinX, yc = m->m_fYuanXinY;
      K = z.SouSuo_BanJing(xc, yc, m->m_fRMin, m->m_fRMax, R, flag);
      break;
    }
    default:
      return 1;
  }
  ground.Restore();
  if (c) {
    // The wall is drawn by its own sketch, so the circle sits on the picture the engineer knows
    // from the input; the prefabricated walls draw their elevation at full scale.
    z.Set_XiShuYanSe();
    if (auto* zp = dynamic_cast<CDTQ_XuanBi_ZP*>(m); zp && (m->m_nType == DTQ_XUANBI_ZP || m->m_nType == DTQ_FUBI_ZP))
      zp->Draw_JianTu(c, 0, 0, 1002.0f);
    else
      Draw_QiangTi(m, c);
    z.Draw_HuaDongMian(0, 0, xc, yc, R);
    z.Cal_JinDaiLi(xc, yc, R, 1, 0, 0);
    if (target == 3) z.Draw_QuXian(*c);
  }
  // The circle found and its sums, valued once more on a fresh engine, to the text file and to the
  // book alike.
  auto lines = [&](auto&& put) {
    if (target != 2) put("   最不利滑动面:\n");
    put("      圆心: (%.5f,%.5f)\n", xc, yc);
    put("      半径     = %.5f(m)\n", R);
    put("      安全系数 = %.3f\n", K);
    Extension again(m, extend);
    const std::unique_ptr<CDTQ_ZTWD> e = build();
    if (!e) return;
    CDTQ_ZTWD& s = *e;
    s.Cal_AnQuanXiShu(xc, yc, R);
    again.Restore();
    put("       总的下滑力    \t = %.3f(kN)\n", s.m_fZongXiaHuaLi);
    put("       总的抗滑力    \t = %.3f(kN)\n", s.m_fZongKangLi);
    put("       土体部分下滑力\t = %.3f(kN)\n", s.m_fTu_XiaHuaLi);
    put("       土体部分抗滑力\t = %.3f(kN)\n", s.m_fTu_KangLi);
    put("       筋带的抗滑力  \t = %.3f(kN)\n", s.m_fJinDai_KangLi);
    if (s.m_fDiZhen_XiaHuaLi > 0.00001f) put("       地震作用的下滑力\t = %.3f(kN)\n", s.m_fDiZhen_XiaHuaLi);
  };
  if (fp) lines([fp](const char* f, auto... a) { fprintf_stored(fp, f, static_cast<double>(a)...); });
  if (m_pRTF) lines([this](const char* f, auto... a) { m_pRTF->InsertText(f, static_cast<double>(a)...); });
  return 1;
}

int CDTQ_JiSuan::ZhengTi_Slipcal_YanSuan(CDTQ_Base* m, int, int section, const CString& dxfName) {
  FILE* fp = m_pFile;
  Out("(%s) 整体稳定验算\n", Get_ChineseNum(section).c_str());
  m_bWD_OK = 0;
  CBase_SGT c;
  c.New_MemDxf();
  c.Add_STyle("HZ", "txt", "hztxt", 0, 0.75f);
  c.Write_Tables();
  const int r = ZhengTi_Slipcal_JiSuan(m, &c, fp, m_fWD_X, m_fWD_Y, m_fWD_R, m_fWD_K, m_bDiZhen, m_bZH_FuLi, m_nCurGK);
  // A drawing name is bare: the drawing stays in the work folder.
  if (VarnothScript_IsSafeDxfName(dxfName.GetString())) {
    CString path = G_strWorkPath;
    path += dxfName;
    Murus_WriteDrawing(c, path.GetString());
  }
  c.Close();
  if (r < 1) {
    if (fp) fprintf_stored(fp, "墙前水位与墙体的交点在墙后水位与墙体的交点的右侧，\n即出现浸润线回头，不能计算整体稳定。\n");
    if (m_pRTF) m_pRTF->InsertText("墙前水位与墙体的交点在墙后水位与墙体的交点的右侧，\n\x01" "06即出现浸润线回头，不能计算整体稳定。\n");
    m_bWD_OK = 0;
    m_fWD_K = 0;
  } else {
    m_bWD_OK = m_fWD_K >= m_fWD_K_Req ? 1 : 0;
    const char* text = m_bWD_OK ? "整体稳定验算满足:  最小安全系数=%.3f %s %.3f\n" : "整体稳定验算不满足:  最小安全系数=%.3f %s %.3f\n";
    std::snprintf(m_szLine, sizeof m_szLine, "    ");
    std::snprintf(m_szLine + 4, sizeof m_szLine - 4, text, m_fWD_K, m_bWD_OK ? ">=" : "<", m_fWD_K_Req);
    VarnothScript_Text(fp, m_szLine, m_bWD_OK ? 0xFF0000 : 0x0000FF, 1.0f, 1);
    if (m_pRTF) {
      char book[300];
      std::snprintf(book, sizeof book, text, m_fWD_K, m_bWD_OK ? "≥" : "<", m_fWD_K_Req);
      m_pRTF->InsertText("\t\x01%s%s", m_bWD_OK ? "02" : "06", book);
    }
  }
  if (m_nCurGK >= 0 && m_nCurGK < kMaxGK) m_fWD_K_ZuHe[m_nCurGK] = m_fWD_K;
  return m_bWD_OK;
}

int CDTQ_JiSuan::Out_Result_Worst_Slipcal(CDTQ_Base* m, int section, FILE* fp) {
  if (!m) return 0;
  const int n = std::clamp(m->m_nZuHeNum, 0, kMaxGK);
  CString names[kMaxGK];
  for (int i = 0; i < kMaxGK; ++i) names[i] = m->m_ZuHe[i].m_strZuHeMing;
  return Out_Result_Worst_Slipcal(fp, section, n, names, m->m_fZTWD_AnQuan);
}

int CDTQ_JiSuan::Out_Result_Worst_Slipcal(FILE* fp, int section, int n, const CString* names, float required) {
  n = std::clamp(n, 0, kMaxGK);
  float K = 100000;
  int w = 0;
  for (int i = 0; i < n; ++i)
    if (m_fWD_K_ZuHe[i] < K) K = m_fWD_K_ZuHe[i], w = i;
  if (!fp) return 1;
  fprintf_stored(fp, "(%s) 整体稳定验算\n", Get_ChineseNum(section).c_str());
  fprintf_stored(fp, "\n    整体稳定验算最不利为：组合%d(%s)\n", w + 1, names ? names[w].GetString() : "");
  const bool ok = !(K < required);
  std::snprintf(m_szLine, sizeof m_szLine,
                ok ? "      整体稳定验算满足:  最小安全系数=%.3f >= %.3f\n" : "      整体稳定验算不满足:  最小安全系数=%.3f < %.3f\n",
                K, required);
  VarnothScript_Text(fp, m_szLine, ok ? 0xFF0000 : 0x0000FF, 1.0f, 1);
  return 1;
}
