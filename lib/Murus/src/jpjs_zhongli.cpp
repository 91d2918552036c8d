// The run of a gravity-type building-slope wall over its load combinations,
// the force system of one combination and the result drawings.
#include "murus/jpjs_zhongli.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>

#include "drawkit3d/base_sgt.h"
#include "drawkit3d/globals.h"
#include "drawkit3d/rtf.h"
#include "drawkit3d/varscript.h"
#include "mfc/encoding.h"
#include "murus/jpdtq.h"
#include "murus/wall_output.h"

namespace {
constexpr float kTol = 0.00001f;

// A fresh canvas with the text style of the result drawings.
std::unique_ptr<CBase_SGT> NewCanvas() {
  std::unique_ptr<CBase_SGT> c(NewMemDxf());
  c->New_MemDxf();
  c->Add_STyle("HZ", "txt", "hztxt", 0, 0.75f);
  c->Write_Tables();
  return c;
}

}  // namespace

CJPDTQ_JiSuan_ZhongLi::CJPDTQ_JiSuan_ZhongLi() = default;

void CJPDTQ_JiSuan_ZhongLi::Item(int& item, const char* title) {
  ++item;
  Out(title, Get_ChineseNum(item).c_str());
}

CString CJPDTQ_JiSuan_ZhongLi::DrawingName(int s) const {
  // The model forms its result names from the item name; a name with a folder part, or one
  // the model has not formed for this position, is rebuilt from the plain stem.
  const int entry = s + 1;
  if (entry < m_pJPDTQ->GetResultNum()) {
    const CString n = m_pJPDTQ->GetDxfFileName(entry);
    if (!n.IsEmpty() && VarnothScript_IsSafeDxfName(n.GetString())) return n;
  }
  return CStringFormat("%s%s_TYL%d.DXF", Murus_PlainStem(m_pJPDTQ->m_strName).GetString(),
                       m_nQiangXing == 1 ? "_ZL" : m_nQiangXing == 2 ? "_HZ" : m_nQiangXing == 5 ? "_XB" : "_FB",
                       s + 1);
}

CString CJPDTQ_JiSuan_ZhongLi::StabilityName(int comb) const {
  return CStringFormat("%s_ZL_ZTWD%d.DXF", Murus_PlainStem(m_pJPDTQ->m_strName).GetString(), comb);
}

CJPDTQ_Base* CJPDTQ_JiSuan_ZhongLi::GetCurDTQPtr(CJPDTQ_ZhongLi* zl, CJPDTQ_HengZhong* hz, CJPDTQ_XuanBi* xb,
                                                 CJPDTQ_FuBi* fb) {
  CJPDTQ_Base* r = nullptr;
  switch (m_pJPDTQ->m_nType) {
    case 1:
      if (auto* s = dynamic_cast<CJPDTQ_ZhongLi*>(m_pJPDTQ); s && zl) *zl = *s, r = zl;
      break;
    case 2:
      if (auto* s = dynamic_cast<CJPDTQ_HengZhong*>(m_pJPDTQ); s && hz) *hz = *s, r = hz;
      break;
    case 5:
      if (auto* s = dynamic_cast<CJPDTQ_XuanBi*>(m_pJPDTQ); s && xb) *xb = *s, r = xb;
      break;
    case 6:
      if (auto* s = dynamic_cast<CJPDTQ_FuBi*>(m_pJPDTQ); s && fb) *fb = *s, r = fb;
      break;
    default: break;
  }
  if (r && r->m_nBianPoType == JP_YANZHI) r->ResetCragwedge();
  return r;
}

int CJPDTQ_JiSuan_ZhongLi::Set_RongXuYingLi() {
  m_fRongXuYingLi[0] = m_pJPDTQ->m_fRongXu_Ya, m_fRongXuYingLi[1] = m_pJPDTQ->m_fRongXu_Jian;
  m_fRongXuYingLi[2] = m_pJPDTQ->m_fRongXu_La, m_fRongXuYingLi[3] = m_pJPDTQ->m_fRongXu_WanLa;
  return 1;
}

void CJPDTQ_JiSuan_ZhongLi::Set_JSCS() {
  float delta = 0;
  m_pJPDTQ->Set_JSCS(m_fH, m_fAlfa, delta, m_fN1, m_fN2, m_fN3);
  m_fDelta = delta;
}

int CJPDTQ_JiSuan_ZhongLi::JiSuan() {
  m_bTuSunSheJiJieShu = 0;
  if (!m_pJPDTQ) return Fail("没有挡墙数据，无法计算。");
  // The calculation class follows the dialog's choice and the copies the model's type code:
  // both must name the same wall before anything is calculated.
  static const int kCodes[] = {1, 2, 5, 6};
  if (std::find(std::begin(kCodes), std::end(kCodes), m_pJPDTQ->m_nType) == std::end(kCodes) ||
      m_pJPDTQ->m_nType != m_nQiangXing) {
    return Fail("挡墙类型(%d)与计算类型(%d)不一致，无法计算。", m_pJPDTQ->m_nType, m_nQiangXing);
  }
  {
    std::unique_ptr<CJPDTQ_ZhongLi> zl(new CJPDTQ_ZhongLi);
    std::unique_ptr<CJPDTQ_HengZhong> hz(new CJPDTQ_HengZhong);
    std::unique_ptr<CJPDTQ_XuanBi> xb(new CJPDTQ_XuanBi);
    std::unique_ptr<CJPDTQ_FuBi> fb(new CJPDTQ_FuBi);
    if (!GetCurDTQPtr(zl.get(), hz.get(), xb.get(), fb.get()))
      return Fail("挡墙类型(%d)与挡墙数据不一致，无法计算。", m_pJPDTQ->m_nType);
  }
  if (!m_pJPDTQ->CheckData()) return 0;
  m_nTuYaLiFangFa = MethodCode(m_pJPDTQ);
  m_fDx0 = 0;
  m_pSGT = nullptr;
  Set_JSCS();
  Set_RongXuYingLi();
  int idx[kGK];
  CString names[kGK];
  std::fill(std::begin(idx), std::end(idx), -1);
  m_nZuHe = std::min(Get_GongKuang(m_pJPDTQ, idx, names), kGK);
  if (m_nZuHe < 1) return Fail("没有荷载组合，无法计算。");
  for (int s = 0; s < m_nZuHe; ++s) {
    std::unique_ptr<CBase_SGT> canvas = NewCanvas();
    m_pSGT = canvas.get();
    if (m_pRTF) {
      m_pRTF->Push_ENV();
      m_pRTF->SetCurZiTi(1);
      m_pRTF->SetCurZiGao(25);
      m_pRTF->InsertText("\n%s、【%s】\n\n", Get_ChineseNum(s + 1).c_str(), names[s].GetString());
      m_pRTF->Pop_ENV();
    }
    m_nCurGK = s;
    if (!JiSuan_OneZuhe(idx[s], 0)) {
      m_pSGT = nullptr;
      return 0;
    }
    const CString title = CStringFormat("第 %d 种情况: %s", s + 1, names[s].GetString());
    const float w = 0.6f * 600 * static_cast<float>(enc::Utf8ToGbk(title.GetString()).size());
    canvas->SetCurStyle("HZ");
    canvas->SetCurColor("3");
    canvas->Draw_Text(10000 - w / 2, 7000, 600, 0, title.GetString());
    if (m_pJPDTQ->m_bZTWD && m_pJPDTQ->m_nBianPoType != JP_YANZHI) {
      std::unique_ptr<CBase_SGT> st = NewCanvas();
      // The search wrote its drawing under the combination it ran for, not under the position.
      const CString path = G_strWorkPath + StabilityName(idx[s]);
      if (st->Read_FileDxf_To_Mem(path.GetString())) {
        const CFRect a = canvas->GetFRect(), b = st->GetFRect();
        canvas->InsertDxf(st.get(), 10000, a.top - b.bottom - 3000, 0, 0.8f, 0.8f);
      }
    }
    WriteDrawing(s, DrawingName(s));
    m_pSGT = nullptr;
  }
  if (m_nZuHe > 1) Out_Result_Worst(m_pRTF);
  return 1;
}

int CJPDTQ_JiSuan_ZhongLi::WriteDrawing(int, const CString& name) {
  if (!m_pSGT || !Murus_IsPlainStem(name)) return 0;
  // Written whole under a temporary name, so an interrupted run keeps the previous drawing.
  return Murus_WriteDrawing(*m_pSGT, std::string(G_strWorkPath.GetString()) + name.GetString());
}

int CJPDTQ_JiSuan_ZhongLi::JiSuan_OneZuhe(int comb, int) {
  m_bDiZhen = 1;
  return YanSuan(comb, 0) ? 1 : 0;
}

int CJPDTQ_JiSuan_ZhongLi::YanSuan(int comb, int) {
  std::unique_ptr<CJPDTQ_ZhongLi> zl;
  std::unique_ptr<CJPDTQ_HengZhong> hz;
  std::unique_ptr<CJPDTQ_XuanBi> xb;
  std::unique_ptr<CJPDTQ_FuBi> fb;
  switch (m_pJPDTQ->m_nType) {
    case 1: zl.reset(new CJPDTQ_ZhongLi); break;
    case 2: hz.reset(new CJPDTQ_HengZhong); break;
    case 5: xb.reset(new CJPDTQ_XuanBi); break;
    case 6: fb.reset(new CJPDTQ_FuBi); break;
    default: return Fail("挡墙类型(%d)无法计算。", m_pJPDTQ->m_nType);
  }
  auto refresh = [&] { return GetCurDTQPtr(zl.get(), hz.get(), xb.get(), fb.get()); };
  CJPDTQ_Base* m = refresh();
  if (!m) return Fail("挡墙类型(%d)与挡墙数据不一致，无法计算。", m_pJPDTQ->m_nType);
  Set_FenXiangXiShu(m, comb);
  Set_RongXuXiShu(m, comb);
  int item = 0;
  Item(item, "(%s) 作用在挡土墙上的力系计算\n");
  Out("  1 岩土压力计算\n");
  Out("    (1) 合力\n");
  if (!Pressure(comb, -1.0f, m)) return 0;
  Out("    (2) 分布\n");
  Out("\t岩土压力分布见左侧结果图。\n");
  Out("\n");
  auto clearThree = [](CJPDTQ_Base* c) {
    if (auto* g = dynamic_cast<CJPDTQ_ZhongLi_Base*>(c)) g->m_bQiangZhongTaiJie = 0, g->m_fB3 = g->m_fH3 = 0;
    if (auto* x = dynamic_cast<CJPDTQ_XuanBi_Base*>(c)) x->m_fYH1 = x->m_fYB2 = x->m_fYH2 = 0;
  };
  {
    CJPDTQ_Base* d = refresh();
    clearThree(d);
    Draw_TuYaLi_Tu(d, 0, "全墙的土压力");
  }
  int n = 0;
  LiXi_JiSuan(refresh(), n, m_pRTF);
  Out("\n");
  Item(item, "(%s) 滑动稳定性验算\n");
  HuaYi_YanSuan(refresh());
  // A run that designs a key stops at its design; the sliding check says whether one was made.
  if (m_pJPDTQ->m_nTuSunSheJi == 1) return 0;
  Item(item, "(%s) 倾覆稳定性验算\n");
  QingFu_YanSuan(refresh());
  Item(item, "(%s) 地基承载力及偏心距验算\n");
  DiJi_YanSuan(refresh());
  if (m_nQiangXing == 1 || m_nQiangXing == 2) {
    if (m_pJPDTQ->m_nJiChuLeiXing == 1) {
      Item(item, "(%s) 基础强度验算\n");
      JiChu_YanSuan(refresh());
    }
    if (m_nQiangXing == 2) {
      Item(item, "(%s) 上墙截面强度验算\n");
      JieMian_YanSuan_Shang(refresh(), 2);
    }
    Item(item, "(%s) 墙底截面强度验算\n");
    Out("  1 岩土压力不重新计算\n");
    Out("\n");
    {
      CJPDTQ_Base* c = refresh();
      float x[40], y[40];
      c->GetQiangJiaoDian(x, y);
      // The pressure of the whole wall acts above its heel, which an inclined base puts off the
      // toe's level: the section's lever arms are measured from the heel's depth.
      JieMian_YanSuan(c, std::fabs(c->m_fQiangJiaoY), std::fabs(c->m_fZhiY), 0);
    }
    CJPDTQ_Base* c = refresh();
    if (c->Get_TaiJieNum() >= 1) {
      auto* g = static_cast<CJPDTQ_ZhongLi_Base*>(c);
      const float d = g->m_fH - g->m_fH1 - g->m_fH2;
      Item(item, "(%s) 台顶截面强度验算\n");
      Out("  1 岩土压力计算\n");
      if (!Pressure(comb, d, c)) return 0;
      Out("\n");
      {
        // The part above the step top stands without its steps, and it is what the pressure
        // above was worked out for: a wall of the step top's height on a level section, its
        // resultant's height measured from that section, as the book gives it.
        CJPDTQ_Base* e = refresh();
        auto* above = static_cast<CJPDTQ_ZhongLi_Base*>(e);
        above->m_bQiangZhiTaiJie = 0;
        clearThree(e);
        above->m_fH = d, above->m_fDiN2 = 0, above->m_bTuSun = 0;
        Draw_TuYaLi_Tu(e, 1, "扩展台阶以上的土压力");
      }
      JieMian_YanSuan(refresh(), d, d, 1);
    }
  }
  if (m_nQiangXing == 5 || m_nQiangXing == 6) {
    Item(item, "(%s) 墙趾板强度计算\n");
    QiangZhi_YanSuan(refresh());
    Item(item, "(%s) 墙踵板强度计算\n");
    QiangZhong_YanSuan(refresh());
    if (m_nQiangXing == 6) {
      Item(item, "(%s) 立面板强度验算\n");
      MianBan_YanSuan(refresh());
    }
    Item(item, m_nQiangXing == 5 ? "(%s) 立面板截面强度验算\n" : "(%s) 扶壁截面强度验算\n");
    float depth[kJMXB];
    CJPDTQ_Base* c = refresh();
    const int n = std::clamp(c->GetSection(depth), 0, kJMXB);
    for (int j = 0; j < n; ++j) {
      Out("  [距离墙顶 %.3f(m)处]\n", depth[j]);
      JieMian_YanSuan(refresh(), depth[j], j);
    }
  }
  if (m_pJPDTQ->m_bZTWD) {
    CJPDTQ_Base* c = refresh();
    if (m_pJPDTQ->m_nBianPoType == JP_YANZHI) {
      Item(item, "(%s) 整体稳定验算\n");
      ZTWD_YanSuan_Cragwedge(c);
    } else {
      ++item;
      ZhengTi_Slipcal_YanSuan(c, comb, item, StabilityName(comb));
    }
  }
  return 1;
}

int CJPDTQ_JiSuan_ZhongLi::Pressure(int comb, float h, CJPDTQ_Base* m) {
  if (m_pJPDTQ->m_nBianPoType == JP_YANZHI) {
    Cal_YanShiYaLi(comb, h, m);
    return m_YanShiYaLi.m_bOK ? 1 : 0;
  }
  return Cal_TuYaLi(comb, h, m) && m_GongShiFa.m_bOK ? 1 : 0;
}

int CJPDTQ_JiSuan_ZhongLi::Get_JiSuanCanShu(CJPDTQ_Base* m, float& A, float& W, float& xc, float& yc, float& Aj,
                                            float& Wj, float& xj, float& yj, float& x4, float& y4, float& x6,
                                            float& y6) {
  float x[40], y[40];
  m->GetQiangJiaoDian(x, y);
  m->GetQiangJiHeCanShu(A, xc, yc);
  W = A * m->Get_QiangTi_Gama(0);
  x4 = m->m_fZhongX, y4 = m->m_fZhongY, x6 = m->m_fZhiX, y6 = m->m_fZhiY;
  Aj = Wj = xj = yj = 0;
  return 1;
}

int CJPDTQ_JiSuan_ZhongLi::Get_Force_DiZhen(CJPDTQ_Base* m, float depth, float& F, float& Fv, float& x, float& y) {
  F = Fv = x = y = 0;
  if (m->m_nLieDu == 0) return 1;
  float A, W, xc, yc, Aj, Wj, xj, yj, x4, y4, x6, y6;
  Get_JiSuanCanShu(m, A, W, xc, yc, Aj, Wj, xj, yj, x4, y4, x6, y6);
  const float W0 = std::max(W + Wj + m_fWs1, kTol), Wm = W0 + m_fW_DZ;
  // The force acts at the centre of the mass it shakes: the water held in the heel soil is part
  // of that mass, so its moment joins the bodies' over their sum. The slab's height is taken
  // below the toe, where the slab is; its own outline measures it from the toe.
  x = (W * xc + Wj * xj + m_fWs1 * m_fXs1 + m_fW_DZ * m_fX_DZ) / Wm;
  y = (W * yc + Wj * (yj + y6) + m_fWs1 * m_fYs1 + m_fW_DZ * m_fY_DZ) / Wm;
  float Hd = depth;
  if (m->m_nJiChuLeiXing == 1) Hd += m->m_JcHNTDiBan.m_fGenBuGao;
  const float xi = m->m_DiZhen.Get_FenBuXiShu(Hd + y, Hd, 0, -1.0f);
  F = m->m_DiZhen.m_fZhongYao * m->m_DiZhen.m_fCz * m->m_DiZhen.GetKh() * xi * Wm * m->m_fDiZhenTiaoZheng;
  return 1;
}

bool Murus_SoilHoldsBackWater(const CJPDTQ_Base& m) {
  return m.IsJinShui() && m.m_nShuiMethod == 0 && m.m_nBianPoType == JP_TUZHI;
}

int CJPDTQ_JiSuan_ZhongLi::LiXi_JiSuan(CJPDTQ_Base* m, int& n, CRTF* rtf) {
  CRTF* held = m_pRTF;
  m_pRTF = rtf;
  Reset_PXHeZai_DiZhen(m_nCurGK, m);
  Get_JiSuanCanShu(m, m_fQiangShen_A, m_fQiangShen_W, m_fQiangShen_X, m_fQiangShen_Y, m_fJiChu_A, m_fJiChu_W,
                   m_fJiChu_X, m_fJiChu_Y, m_fQiangDi_X1, m_fQiangDi_Y1, m_fQiangDi_X2, m_fQiangDi_Y2);
  m_fQiangDi_B = m_fQiangDi_X1 - m_fQiangDi_X2;
  n = 2;
  Out("  %d 墙身重力计算\n", n);
  Out("\t墙身截面积 = %.3f(m^2~)  重量 = %.3f(kN)  重心至墙趾的水平距离 = %.3f(m)\n", m_fQiangShen_A, m_fQiangShen_W,
      m_fQiangShen_X - m_fQiangDi_X2);
  Out("\n");
  if (!m_bZH_QiangZhong) m_fQiangShen_W = 0;
  ShuiLi_Clear({m_ShuiMian, m_ShuiBei, m_ShuiDi, m_ShuiDing});
  if (m->IsJinShui()) {
    Get_Force_Shui(m, m_ShuiMian[kPx], m_ShuiMian[kPy], m_ShuiMian[kXp], m_ShuiMian[kYp], m_ShuiBei[kPx],
                   m_ShuiBei[kPy], m_ShuiBei[kXp], m_ShuiBei[kYp], m_ShuiDi[kPx], m_ShuiDi[kPy], m_ShuiDi[kXp],
                   m_ShuiDi[kYp], m_ShuiDing[kPx], m_ShuiDing[kPy], m_ShuiDing[kXp], m_ShuiDing[kYp]);
    if (rtf) {
      ++n;
      auto v = [](float f) { return std::fabs(f) < 0.001f ? 0.0f : f; };
      Out("  %d 地下水作用力及合力作用点坐标(相对于墙面坡上角点)\n", n);
      Out("\t\t\tX分力(kN)    Y分力(kN)    Xc(m)    Yc(m)\n");
      const ShuiLi* g[3] = {&m_ShuiMian, &m_ShuiBei, &m_ShuiDi};
      const char* lab[3] = {"\t墙面坡侧:   %10.2f %10.2f %10.2f %10.2f \n", "\t墙背坡侧:   %10.2f %10.2f %10.2f %10.2f \n",
                            "\t墙 底 面:   %10.2f %10.2f %10.2f %10.2f \n"};
      for (int i = 0; i < 3; ++i) Out(lab[i], v((*g[i])[kPx]), v((*g[i])[kPy]), (*g[i])[kXp], (*g[i])[kYp]);
      Out("\n");
    }
    if (!m_bMianShui) m_ShuiMian[kPx] = m_ShuiMian[kPy] = 0;
    if (!m_bZH_ShuiYaLi) m_ShuiBei[kPx] = m_ShuiBei[kPy] = 0;
    if (!m_bZH_FuLi) m_ShuiDi[kPx] = m_ShuiDi[kPy] = m_ShuiDing[kPx] = m_ShuiDing[kPy] = 0;
  }
  Get_Force_TuZhong(m, rtf, n);
  m_fDiZhen_Px = m_fDiZhen_Py = m_fDiZhen_Xp = m_fDiZhen_Yp = 0;
  if (m->HaveDiZhenLi() && m_bZH_DiZhen) {
    ++n;
    Get_Force_DiZhen(m, -1, m_fDiZhen_Px, m_fDiZhen_Py, m_fDiZhen_Xp, m_fDiZhen_Yp);
    Out("  %d 水平地震力=%.3f(kN) 作用点至墙顶的竖直距离=%.3f(m)\n", n, m_fDiZhen_Px, -m_fDiZhen_Yp);
    if (m->m_nJiChuLeiXing == 1) Out("    注：水平地震力计算时，%s\n", "墙身重力包含基础重。");
    Out("\n");
  }
  m_pRTF = held;
  return 1;
}
