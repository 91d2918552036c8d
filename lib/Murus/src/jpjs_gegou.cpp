// The lattice wall's grillage on the slope face.
#include "murus/jpjs_gegou.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <new>
#include <utility>

#include "drawkit3d/base_sgt.h"
#include "drawkit3d/globals.h"
#include "drawkit3d/messages.h"
#include "drawkit3d/rtf.h"
#include "meshx/easy2d_convert.h"
#include "meshx/easy2d_model.h"
#include "murus/jpdtq_gegou.h"
#include "murus/jpjs_ban.h"
#include "murus/wall_output.h"

namespace {
// Checks an anchored wall for its load combinations and solves the beam lattice on a slope face as
// a grid loaded at right angles to its plane. JiSuan prepares the item once; YanSuan then takes
// one combination through earth pressure, member forces, reinforcement, plates and overall
// stability, working on a copy of the item. For the lattice, NeiLi_JiSuan leads to JiSuan_GeGou,
// which builds nodes, lines, members and loads in that order, solves them and reads the results.
// The pressure table, the frame data and the factors last given to Combine are shared state, so
// the order of these steps matters.
constexpr float kTol = 0.00001f;
constexpr float kPi = 3.1415927f;
}  // namespace

namespace {
// The wall parameters and the layer conversion the anchored walls and the lattice share.
void SetWallParameters(CJPDTQ_JiSuan_MaoGan& j, CJPDTQ_Base* m) {
  j.m_fH1 = m->Get_H_Qiang(), j.m_fDx0 = 0;
  // The back slope comes as a tangent and goes through atan, while the friction angle comes in
  // degrees and is multiplied by kPi / 180; both are radians from here on.
  j.m_fAlfa = std::atan(m->GetQiangBeiN1());
  j.m_fDelta = m->m_fQiangBei_Delta * kPi / 180;
  if (auto* a = dynamic_cast<CJPDTQ_MaoGan_Base*>(m)) a->JPTuCengLayer_to_DTQTuCeng();
}
}  // namespace

void CJPDTQ_JiSuan_MaoGan::Set_JSCS() {
  CJPDTQ_Base* m = m_pJPDTQ;
  SetWallParameters(*this, m);
  // Every working copy is taken from the item: its surface loads go over as fill columns here.
  m->ChaoZai_to_TuZhu();
}

// Returns 1 when the combinations have run through and 0 at the first failure. With m_bMaoGanSheJi
// set it is the anchor-design pass: forces are found and the anchors designed from them. Otherwise
// the full pass also reinforces, checks stability, draws and writes the summaries.
int CJPDTQ_JiSuan_MaoGan::JiSuan(CBase_SGT* out) {
  auto* item = dynamic_cast<CJPDTQ_MaoGan_Base*>(m_pJPDTQ);
  if (!item) return Fail("没有锚杆挡墙数据，无法计算。");
  if (!item->CheckData()) return 0;
  // The per-combination tables of the anchored walls hold eight combinations.
  if (item->m_nZuHeNum > kMaxZuHe) return Fail("荷载组合数最多为8个。");
  m_nTuYaLiFangFa = MethodCode(item);
  m_pFile = nullptr, m_pSGT = nullptr;
  Set_JSCS();
  item->Check_XieTiaoXing();
  // Each pass finds the rows' forces anew; the full pass raises them again to the same values.
  for (int i = 0; i < CJPDTQ_MaoGan_Base::kMaxMaoGan; ++i)
    std::fill(std::begin(item->m_MaoGan[i].m_fForce), std::end(item->m_MaoGan[i].m_fForce), 0.0f);
  int idx[kMaxGK];
  CString names[kMaxGK];
  std::fill(std::begin(idx), std::end(idx), -1);
  m_nZuHe = Get_GongKuang(item, idx, names);
  if (m_nZuHe < 1) return Fail("没有荷载组合，无法计算。");
  // GetAs_ZuHeOne_FinalPeiJin_Ban only raises this value, so it has to start from zero here for
  // the maximum to cover just this run's combinations.
  m_fBanAs = 0;
  int ok = 1;
  for (int s = 0; s < m_nZuHe && ok; ++s) {
    m_nCurGK = s;
    std::unique_ptr<CBase_SGT> canvas;
    if (!m_bMaoGanSheJi && !m_bNoDraw) {
      canvas.reset(NewMemDxf());
      canvas->New_MemDxf();
      canvas->Add_STyle("HZ", "txt", "hztxt", 0, 0.75f);
      canvas->Write_Tables();
      canvas->SetCurStyle("HZ");
      // m_pSGT only borrows the canvas, which dies at the end of this pass of the loop; that is
      // why it is set back to null below.
      m_pSGT = canvas.get();
    }
    // The anchor-design pass draws nothing, but a writer given to it is written to.
    if (m_pRTF) {
      m_pRTF->Push_ENV(), m_pRTF->SetCurZiTi(1), m_pRTF->SetCurZiGao(25);
      m_pRTF->InsertText("\n%s、【%s】\n\n", Get_ChineseNum(s + 1).c_str(), names[s].GetString());
      m_pRTF->Pop_ENV();
    }
    ok = JiSuan_OneZuhe(idx[s], 0);
    if (ok && canvas) {
      canvas->SetCurStyle("HZ"), canvas->SetCurColor("3");
      canvas->Draw_Text(0, 7000, 600, 0, names[s].GetString());
      // The combination's stability drawing goes under its result drawing.
      if (item->m_bZTWD && item->m_nBianPoType != JP_YANZHI) {
        std::unique_ptr<CBase_SGT> st(NewMemDxf());
        const CString path = G_strWorkPath + StabilityName(idx[s]);
        if (st->Read_FileDxf_To_Mem(path.GetString())) {
          const CFRect a = canvas->GetFRect(), b = st->GetFRect();
          canvas->InsertDxf(st.get(), 10000, a.top - b.bottom - 3000, 0, 0.8f, 0.8f);
        }
      }
      canvas->Close();
      // Drawing names are asked for from place 1 on: the first combination (s = 0) takes place 1.
      // A combination past GetResultNum gets an empty name here.
      const CString name = s + 1 < item->GetResultNum() ? item->GetDxfFileName(s + 1) : CString();
      if (Murus_IsPlainStem(name)) {
        Murus_WriteDrawing(*canvas, std::string(G_strWorkPath.GetString()) + name.GetString());
      }
      // A caller's canvas collects the combinations' drawings one below the other.
      if (out) {
        const CFRect a = out->GetFRect(), b = canvas->GetFRect();
        out->InsertDxf(canvas.get(), 10000, a.top - b.bottom - 3000, 0, 0.8f, 0.8f);
      }
    }
    m_pSGT = nullptr;
  }
  // A failed combination ends the loop through ok. The tables are released and no summary is
  // written, so results of the combinations that did pass are not reported as a whole.
  if (!ok) {
    FreeTables();
    return 0;
  }
  // The design pass works from the row forces gathered over all combinations, so it can run only
  // after the loop. The full pass writes its envelope first and the final plate result after it.
  if (m_bMaoGanSheJi) {
    item->MaoGan_NeiLi();
    item->MaoGanSheJi();
  } else {
    Out_Result_PeiJin_BaoLuo(m_pRTF);
    Out_Result_FinalPeiJin_Ban(m_pRTF);
  }
  return 1;
}

// Overwrites the one caller's object that matches the item's type with a fresh copy of the item
// and returns it. The other arguments may be null; if no type matches, or the matching object is
// missing, the result is null.
CJPDTQ_MaoGan_Base* CJPDTQ_JiSuan_MaoGan::GetCurDTQPtr(CJPDTQ_PaiZhuang* pz, CJPDTQ_BanLei* bl, CJPDTQ_GeGou* gg) {
  CJPDTQ_MaoGan_Base* r = nullptr;
  if (auto* g = dynamic_cast<const CJPDTQ_GeGou*>(m_pJPDTQ); g && gg) *gg = *g, r = gg;
  else if (auto* p = dynamic_cast<const CJPDTQ_PaiZhuang*>(m_pJPDTQ); p && pz) *pz = *p, r = pz;
  else if (auto* b = dynamic_cast<const CJPDTQ_BanLei*>(m_pJPDTQ); b && bl) *bl = *b, r = bl;
  // The reset follows the copy because the assignment has just brought the item's own values in.
  if (r && r->m_nBianPoType == JP_YANZHI) r->ResetCragwedge();
  return r;
}

int CJPDTQ_JiSuan_MaoGan::JiSuan_OneZuhe(int comb, int) {
  m_bOneZuhe = 1;
  return YanSuan(comb, 0) ? 1 : 0;
}

// Runs one combination and returns 0 as soon as a step it depends on fails. Results that must
// outlive a step have to be stored in this object or in the item, because the working model is
// overwritten by each refresh.
int CJPDTQ_JiSuan_MaoGan::YanSuan(int comb, int) {
  auto* item = dynamic_cast<CJPDTQ_MaoGan_Base*>(m_pJPDTQ);
  if (!item) return 0;
  // One working model of the item's own type; every step refreshes it from the item.
  std::unique_ptr<CJPDTQ_PaiZhuang> pz(dynamic_cast<CJPDTQ_PaiZhuang*>(item) ? new CJPDTQ_PaiZhuang : nullptr);
  std::unique_ptr<CJPDTQ_BanLei> bl(dynamic_cast<CJPDTQ_BanLei*>(item) ? new CJPDTQ_BanLei : nullptr);
  std::unique_ptr<CJPDTQ_GeGou> gg(dynamic_cast<CJPDTQ_GeGou*>(item) ? new CJPDTQ_GeGou : nullptr);
  // The address returned is the same each time, so an m taken earlier also sees the item's values
  // again after a refresh.
  auto refresh = [&] { return GetCurDTQPtr(pz.get(), bl.get(), gg.get()); };
  CJPDTQ_MaoGan_Base* m = refresh();
  if (!m) return 0;
  Set_FenXiangXiShu(m, comb);
  Set_RongXuXiShu(m, comb);
  m->JPTuCengLayer_to_DTQTuCeng();
  // Headings are counted as they are written, so a step left out leaves no gap. A lattice without
  // plates has pressure 1, forces 2, reinforcement 3 and stability 4; with plates, stability
  // becomes 5.
  int section = 0;
  Out("(%s) 岩土压力计算\n", Get_ChineseNum(++section).c_str());
  Out("  (1) 合力\n");
  if (m->m_nBianPoType == JP_YANZHI) {
    Cal_YanShiYaLi(comb, -1, m);
    if (!m_YanShiYaLi.m_bOK) return 0;
  } else if (!Cal_TuYaLi(comb, -1, m) || !m_GongShiFa.m_bOK) {
    return 0;
  }
  Out("  (2) 分布\n");
  Out("\t岩土压力分布见左侧结果图。\n");
  Out("\n");
  // The projection changes the pressure table in place. It has to come after the pressure is found
  // and before the forces are calculated, and once per combination, since a second call would
  // project the projected values again.
  TouYing_TuYaLiFenBu();
  const bool lattice = dynamic_cast<CJPDTQ_GeGou*>(item) != nullptr;
  m = refresh();
  Out("(%s) %s\n", Get_ChineseNum(++section).c_str(), lattice ? "格构梁内力计算" : "立柱内力计算");
  if (!NeiLi_JiSuan(m, m_pRTF)) return 0;
  // The design pass needs only the forces; reinforcement, plates and stability wait for the full
  // pass with the designed anchors.
  if (m_bMaoGanSheJi) return 1;
  // Each step gets the item's model afresh: no step sees what an earlier one changed.
  m = refresh();
  Out("(%s) %s\n", Get_ChineseNum(++section).c_str(), lattice ? "格构梁配筋计算" : "立柱配筋计算");
  PeiJin_JiSuan(m);
  if (m->m_Ban.m_bHaveBan && !dynamic_cast<CJPDTQ_PaiZhuang*>(item)) {
    Out("(%s) 挡土板内力配筋计算\n", Get_ChineseNum(++section).c_str());
    // Ban_JiSuan copies its areas back into the item, which is where the next call reads them. The
    // two calls must stay in this order.
    Ban_JiSuan(refresh());
    GetAs_ZuHeOne_FinalPeiJin_Ban(m_fBanAs);
  }
  Out("\n");
  if (item->m_bZTWD) {
    m = refresh();
    if (m->m_nBianPoType == JP_YANZHI) {
      Out("(%s) 整体稳定验算\n", Get_ChineseNum(++section).c_str());
      ZTWD_YanSuan_Cragwedge(m);
    } else {
      // The check writes its own heading and leaves its drawing in the work folder.
      ZhengTi_Slipcal_YanSuan(m, comb, ++section, StabilityName(comb));
    }
    Out("\n");
  }
  return 1;
}

// The name links two places: YanSuan has the stability drawing saved under it, and JiSuan reads
// the file back to insert it. Both must pass the combination's index from idx, not its position in
// the loop.
CString CJPDTQ_JiSuan_MaoGan::StabilityName(int comb) const {
  return CStringFormat("%s_ZL_ZTWD%d.DXF", Murus_PlainStem(m_pJPDTQ->m_strName).GetString(), comb);
}

float CJPDTQ_JiSuan_MaoGan::Get_pw(float y, float a, float b, int side) const {
  return WaterAt(m_pJPDTQ, y, a, b, side, m_bZH_ShuiYaLi, m_bMianShui);
}

// Water pressure in kPa at height y, which is measured from the wall top and negative downwards.
// With the top at level 100, water at 97 and y = -5, the head is 97 - 100 + 5 = 2 m and the result
// 20. Side 0 is the face, any other value the back.
float CJPDTQ_JiSuan_MaoGan::WaterAt(const CJPDTQ_Base* m, float y, float a, float b, int side, int backOn,
                                    int faceOn) {
  if (!m || !m->IsJinShui() || m->m_nBianPoType == JP_YANZHI) return 0;
  // "水土分算" (1) puts water on both sides; otherwise the back water is in the soil pressure.
  const bool twoSided = m->m_nShuiMethod == 1;
  // Water stops at depth b with water on both sides, else at depth a. With b = 6, y = -6 and
  // anything lower give 0.
  if (y + (twoSided ? b : a) < 0.000001f) return 0;
  float p = 0;
  if (side == 0) p = faceOn ? 10 * (m->m_fShuiWei_Wai - m->m_fQiangDingBiaoGao - y) : 0;
  else if (twoSided && backOn) p = 10 * (m->m_fShuiWei_Nei - m->m_fQiangDingBiaoGao - y);
  return p < 0.00001f ? 0 : p;
}

// Designs the plates on the working model m, with copies of the current pressure table. Returns 0
// if there is no model or no memory, and leaves the item unchanged then.
int CJPDTQ_JiSuan_MaoGan::Ban_JiSuan(CJPDTQ_MaoGan_Base* m) {
  auto* item = dynamic_cast<CJPDTQ_MaoGan_Base*>(m_pJPDTQ);
  if (!m || !item) return 0;
  std::unique_ptr<CJPDTQ_BanJiSuan> b(new (std::nothrow) CJPDTQ_BanJiSuan);
  if (!b) {
    tell_error(301, "内存不足!");
    return 0;
  }
  b->m_fXiShu_TYL = m_fFX_TuYaLi, b->m_fXiShu12 = m_fXiShu12;
  b->m_nTYL = std::clamp(m_nTYL, 0, kMaxTYL);
  std::copy(m_fTYL_Y, m_fTYL_Y + b->m_nTYL, b->m_fTYL_Y);
  std::copy(m_fTYL_Shang, m_fTYL_Shang + b->m_nTYL, b->m_fTYL_Shang);
  std::copy(m_fTYL_Xia, m_fTYL_Xia + b->m_nTYL, b->m_fTYL_Xia);
  b->m_pJPDTQ = m, b->m_pJiSuan = this;
  b->Cal_Ban(m_pSGT, m_pRTF);
  const int n = std::clamp(m->m_Ban.m_nBanTypeNum, 0, CJPDTQ_Ban::kMaxTypes);
  // Only the plate areas are carried back, since m is overwritten at the next refresh.
  for (int k = 0; k < n; ++k) item->m_Ban.m_BanType[k].m_fValue4 = m->m_Ban.m_BanType[k].m_fValue4;
  return 1;
}

// As is both input and output: it is raised to the largest plate area of this combination and not
// reset. With 400 from before and plates of 350 and 520 it becomes 520. Walls without plates leave
// it as it was.
int CJPDTQ_JiSuan_MaoGan::GetAs_ZuHeOne_FinalPeiJin_Ban(float& As) {
  auto* item = dynamic_cast<CJPDTQ_MaoGan_Base*>(m_pJPDTQ);
  if (!item) return 0;
  if (!item->m_Ban.m_bHaveBan || dynamic_cast<CJPDTQ_PaiZhuang*>(item)) return 1;
  for (int k = 0; k < std::clamp(item->m_Ban.m_nBanTypeNum, 0, CJPDTQ_Ban::kMaxTypes); ++k)
    As = std::max(As, item->m_Ban.m_BanType[k].m_fValue4);
  return 1;
}

int CJPDTQ_JiSuan_MaoGan::Out_Result_FinalPeiJin_Ban(CRTF* rtf) {
  auto* item = dynamic_cast<CJPDTQ_MaoGan_Base*>(m_pJPDTQ);
  if (!item) return 0;
  if (!item->m_Ban.m_bHaveBan || dynamic_cast<CJPDTQ_PaiZhuang*>(item) || !rtf) return 1;
  rtf->Push_ENV(), rtf->SetCurZiTi(1), rtf->SetCurZiGao(25);
  // JiSuan heads the combinations from one on, and the envelope output comes between them and this
  // section. With three combinations this heading is number five.
  rtf->InsertText("\n%s、【板配筋最终结果】\n\n", Get_ChineseNum(m_nZuHe + 2).c_str());
  rtf->Pop_ENV();
  // kBuGou marks a plate that has no usable area, so dashes are printed instead of a number. The
  // comparison has a tolerance because both are floats.
  if (std::fabs(m_fBanAs - CJPDTQ_BanJiSuan::kBuGou) < 0.00001f) rtf->InsertText("     板的最终配筋结果: ---\n");
  else rtf->InsertText("     板的最终配筋结果: %.0f(mm2/m)\n", m_fBanAs);
  return 1;
}

// Reports the plates of one combination from the item's current areas, independently of m_fBanAs.
// A single plate type marked kBuGou turns the whole result into dashes, whatever the others need.
int CJPDTQ_JiSuan_MaoGan::Out_Result_ZuHeOne_FinalPeiJin_Ban(CRTF* rtf, int k) {
  auto* item = dynamic_cast<CJPDTQ_MaoGan_Base*>(m_pJPDTQ);
  if (!item || !rtf) return 0;
  if (!item->m_Ban.m_bHaveBan || dynamic_cast<CJPDTQ_PaiZhuang*>(item)) return 1;
  rtf->InsertText("\n(%s) 板配筋最终结果\n\n", Get_ChineseNum(k).c_str());
  const int n = std::clamp(item->m_Ban.m_nBanTypeNum, 0, CJPDTQ_Ban::kMaxTypes);
  float As = 0;
  bool none = false;
  for (int i = 0; i < n; ++i) {
    const float v = item->m_Ban.m_BanType[i].m_fValue4;
    none = none || std::fabs(v - CJPDTQ_BanJiSuan::kBuGou) < 0.00001f;
    As = std::max(As, v);
  }
  if (none) rtf->InsertText("     板的最终配筋结果: ---\n");
  else rtf->InsertText("     板的最终配筋结果: %.0f(mm2/m)\n", As);
  return 1;
}

// Writes the water heads and bottom pressures to the report and changes no result; the frame's
// water loads are worked out separately in AddJsLineLoad.
int CJPDTQ_JiSuan_MaoGan::OutWater_JiSuanNeiLi_JP() {
  if (!m_bZH_ShuiYaLi && !m_bMianShui) return 1;
  const auto* m = dynamic_cast<const CJPDTQ_MaoGan_Base*>(m_pJPDTQ);
  if (!m || !m->IsJinShui()) return 0;
  const bool twoSided = m->m_nShuiMethod == 1;
  // Heads over the structure's bottom when water acts on both sides down to it, or for a lattice,
  // which has no embedment; else over the column's embedment point.
  const bool bottom = (twoSided && m->m_LiZhu.m_nMethod != 4) || m->m_nType == 13;
  auto* w = const_cast<CJPDTQ_MaoGan_Base*>(m);
  const float H = bottom ? w->Get_H_Qiang() : w->Get_H_Qiang_up();
  // Head above the chosen reference point, cut off at zero. With H = 10, the top at level 100 and
  // water at 96 it is 10 + 96 - 100 = 6 m, printed with 60 kPa.
  auto head = [&](float level) {
    const float h = H + level - m->m_fQiangDingBiaoGao;
    return h < 0.00001f ? 0.0f : h;
  };
  if (!m_pRTF) return 1;
  const float back = head(m->m_fShuiWei_Nei), face = head(m->m_fShuiWei_Wai);
  m_pRTF->InsertText("  (3) 水压力计算\n");
  m_pRTF->InsertText("    地下水作用水头及压强(水头高相对于%s)：\n", bottom ? "结构底部" : "嵌入点");
  m_pRTF->InsertText("\t\t\t 水头高(m)   桩底水压(kPa)\n");
  m_pRTF->InsertText("\t墙面坡侧:   %9.3f %10.2f  \n", face, 10 * face);
  if (twoSided) m_pRTF->InsertText("\t墙背坡侧:   %9.3f %10.2f  \n", back, 10 * back);
  m_pRTF->InsertText("  \n");
  return 1;
}

// Null when the item is not a lattice, so callers test the result before using it.
CJPDTQ_GeGou* CJPDTQ_JiSuan_GG::Lattice() const { return dynamic_cast<CJPDTQ_GeGou*>(m_pJPDTQ); }

void CJPDTQ_JiSuan_GG::Set_JSCS() {
  // The lattice loads its frame with the surcharges themselves: they stay loads, not fill columns.
  SetWallParameters(*this, m_pJPDTQ);
  CJPDTQ_GeGou* g = Lattice();
  if (!g) return;
  const float th = std::atan(g->m_fPoDu);
  // The anchor stiffness is reduced to its part normal to the face. An anchor at 15 degrees on a
  // face with m_fPoDu = 1 (45 degrees) counts with cos(-30) = 0.866 of its stiffness. The values
  // are written into the item itself.
  for (int i = 0; i < std::clamp(g->m_nMaoGanNum, 0, CJPDTQ_MaoGan_Base::kMaxMaoGan); ++i)
    g->m_MaoGan[i].m_fKt = std::cos(g->m_MaoGan[i].m_fJiaoDu * kPi / 180 - th) * g->m_MaoGan[i].m_fGangDu;
}

// Turns heights into lengths along the face and pressures into what the frame carries. With
// m_fPoDu = 0.75 the cosine is 0.8; without a vertical force, a point at -4 m moves to -5 m and 20
// kPa becomes 20 * 0.8 * 0.8 = 12.8.
int CJPDTQ_JiSuan_GG::TouYing_TuYaLiFenBu() {
  // A horizontal force near zero is replaced by kTol so that the quotient below stays finite.
  const float ex = std::fabs(m_fEx) < kTol ? kTol : m_fEx;
  const float th = Lattice() ? std::atan(Lattice()->m_fPoDu) : 0;
  const float c1 = std::cos(th + std::atan(m_fEy / ex)), c2 = std::cos(th);
  for (int i = 0; i < std::clamp(m_nTYL, 0, kMaxTYL); ++i)
    m_fTYL_Y[i] /= c2, m_fTYL_Shang[i] *= c1 * c2, m_fTYL_Xia[i] *= c1 * c2;
  OutWater_JiSuanNeiLi_JP();
  return 1;
}

// Reads the grid from the item after ReSet_Data has renewed its derived values. m_nR and m_nC
// count the spacings between beams, so there are m_nR + 1 horizontal and m_nC + 1 vertical beams,
// with one more line of nodes at each edge for the overhangs.
int CJPDTQ_JiSuan_GG::Geometry() {
  CJPDTQ_GeGou* g = Lattice();
  if (!g) return 0;
  g->ReSet_Data();
  m_nR = g->m_nPingLiangM1, m_nC = g->m_nShuLiangM1;
  // A lattice needs a horizontal and a vertical beam, and the grid has to fit the node table.
  if (m_nR < 0 || m_nC < 0 || (m_nR + 3) * (m_nC + 3) > CJPDTQ_GeGou::kMaxNodes) return 0;
  // Place 0 of the spacing table is the one column spacing; the row spacings follow from place 1.
  m_fS = g->m_fJianJu_JS[0], m_fTop = g->m_fShangL, m_fBottom = g->m_fXiaL;
  m_fLeft = g->m_fLiang_JS[4], m_fRight = g->m_fLiang_JS[5], m_fMinLen = g->m_fWuCha;
  for (int k = 0; k < m_nR && k < 20; ++k) m_fD[k] = g->m_fJianJu_JS[k + 1];
  m_fTheta = std::atan(g->m_fPoDu);
  return 1;
}

// Column 0 and column m_nC + 2 are the overhang ends, those between are the vertical beams. With
// overhangs of 1 m, a spacing of 3 m and m_nC = 2, x runs 0, 1, 4, 7, 8.
float CJPDTQ_JiSuan_GG::JiSuan_Node_X(int col, int) const {
  if (col == 0) return 0;
  if (col == m_nC + 2) return m_fLeft + m_nC * m_fS + m_fRight;
  return m_fLeft + (col - 1) * m_fS;
}

// Rows are numbered from the top and y is negative downwards. With overhangs of 1 m and two
// spacings of 2 m the rows lie at 0, -1, -3, -5, -6.
float CJPDTQ_JiSuan_GG::JiSuan_Node_Y(int, int row) const {
  if (row == 0) return 0;
  float y = m_fTop;
  for (int k = 0; k < std::min(row - 1, m_nR); ++k) y += m_fD[k];
  if (row == m_nR + 2) y += m_fBottom;
  return -y;
}

// Tells whether a grid segment has no beam behind it: those on the four outer edges, and overhangs
// shorter than the tolerance. Horizontal segments are numbered first, row by row, then the
// vertical ones. With R = C = 1, 1 to 12 are horizontal and 13 to 24 vertical; 1 to 3 and 10 to 12
// are the top and bottom edges.
int CJPDTQ_JiSuan_GG::IS_Virtual(int seg, int R, int C, float top, float bottom, float left, float right) const {
  const int NH = (R + 3) * (C + 2);
  const float t = m_fMinLen;
  if (seg > 0 && seg < C + 3) return 1;
  if (seg > NH - (C + 2) && seg < NH + 1) return 1;
  if (seg > NH && ((seg - NH) % (C + 3) == 1 || seg - NH == 1)) return 1;
  if (seg > NH && (seg - NH) % (C + 3) == 0) return 1;
  // A missing top overhang removes the whole first row of vertical segments, 13 to 16 in that
  // example. A missing left one removes the first horizontal segment of each row, 4 and 7 among
  // the inner rows.
  if (top < t && seg > NH && seg <= NH + C + 3) return 1;
  if (bottom < t && seg > NH && seg > NH + (R + 2) * (C + 3) - (C + 3) && seg <= NH + (R + 2) * (C + 3)) return 1;
  if (left < t && seg <= NH && (seg == 1 || seg % (C + 2) == 1)) return 1;
  if (right < t && seg <= NH && seg % (C + 2) == 0) return 1;
  return 0;
}

// Uses the same edge test as IS_Virtual but ignores the overhang lengths, so a segment of a very
// short overhang still counts as loaded here.
int CJPDTQ_JiSuan_GG::IS_Load(int seg, int R, int C) const {
  const int NH = (R + 3) * (C + 2);
  const bool edge = (seg > 0 && seg < C + 3) || (seg > NH - (C + 2) && seg < NH + 1) ||
                    (seg > NH && ((seg - NH) % (C + 3) == 1 || seg - NH == 1)) ||
                    (seg > NH && (seg - NH) % (C + 3) == 0);
  return edge ? 0 : 1;
}

// Renumbers the segments without the outer edges. With R = C = 1, horizontal 4 to 9 become 1 to 6,
// and vertical 14, 15, 18, 19, 22, 23 become 7 to 12. Overhangs dropped for their length keep
// their numbers.
int CJPDTQ_JiSuan_GG::JiSuan_LineNum_OutResult(int seg, int R, int C) const {
  if (seg <= (R + 3) * (C + 2)) return seg - C - 2;
  const int k = (seg - (R + 3) * (C + 2)) / (C + 3);
  return seg - 2 * C - 2 * k - 5;
}

int CJPDTQ_JiSuan_GG::Get_BH(float& b, float& h, int seg) const {
  const CJPDTQ_GeGou* g = Lattice();
  if (!g) return 0;
  if (seg > (m_nR + 3) * (m_nC + 2)) b = g->m_fShuLiangB, h = g->m_fShuLiangH;
  else b = g->m_fPingLiangB, h = g->m_fPingLiangH;
  return 1;
}

// Number of horizontal members in the frame. AddJsLine puts these first, so a member's place in
// the list below this count means horizontal. With m_nR = m_nC = 1 it is 6, or 4 without the left
// overhang.
int CJPDTQ_JiSuan_GG::Get_Num_Liang_X() const {
  return (m_nR + 1) * (m_nC + 2) - (m_fLeft < m_fMinLen ? m_nR + 1 : 0) - (m_fRight < m_fMinLen ? m_nR + 1 : 0);
}

int CJPDTQ_JiSuan_GG::NeiLi_JiSuan(CJPDTQ_MaoGan_Base*, CRTF* rtf) {
  if (!JiSuan_GeGou(1)) return Fail("格构梁计算失败，本组合停止计算。");
  Draw_JieGuoTu_GG();
  return Out_Retult(1, rtf);
}

// Builds and solves the frame and stores forces, displacements and anchor forces under slot.
// Returns 0 on failure, after removing the solver and the slot's tables.
int CJPDTQ_JiSuan_GG::JiSuan_GeGou(int slot) {
  // A frame that cannot be built or solved leaves no forces behind for a later reader.
  if (slot >= 0 && slot < 40) std::fill(std::begin(m_dMaoGanLi[slot]), std::end(m_dMaoGanLi[slot]), 0.0);
  // The chain stops at the first step that fails; each step needs what the one before it left in
  // m_pFemData or m_pFem.
  if (Gen_FemData() && FemJiSuan() && Get_FemResult() && Get_FemResult_SJ()) {
    Get_NeiLi_GG(slot);
    Get_WeiYi_GG(slot);
    return JiSuan_MaoGanLi(slot);
  }
  delete m_pFem, m_pFem = nullptr;
  if (slot >= 0 && slot < kSlots) FreeSlot(slot);
  return 0;
}

int CJPDTQ_JiSuan_GG::Gen_FemData() {
  delete m_pFemData;
  m_pFemData = nullptr;
  if (!Geometry()) return 0;
  m_pFemData = new CFemDataEasy2D;
  Gen_InitData();
  // Members are made from the lines, node loads from the nodes and line loads from the members, so
  // this order cannot be changed.
  return AddJsNode() && AddJsLine() && AddJsLineGouJian() && AddJsNodeLoad() && AddJsLineLoad() ? 1 : 0;
}

int CJPDTQ_JiSuan_GG::Gen_InitData() {
  if (!m_pFemData) return 0;
  m_pFemData->Clear();
  return 1;
}

int CJPDTQ_JiSuan_GG::AddJsNode() {
  CJPDTQ_GeGou* g = Lattice();
  if (!m_pFemData || !g) return 0;
  g->Set_K_MG_TO_Model();
  g->Form_K_TanHuang();
  const int R = m_nR, C = m_nC;
  int held = 0;
  for (int row = 0; row <= R + 2; ++row)
    for (int col = 0; col <= C + 2; ++col) {
      auto* n = new CJsNode;
      // IDs run from 1, row by row, and nodes are made even where no member ends, such as the
      // corners. The ID is therefore the place in the list plus one, and row and column can be
      // worked back from it.
      n->m_nID = row * (C + 3) + col + 1;
      n->m_fx = JiSuan_Node_X(col, row), n->m_fy = JiSuan_Node_Y(col, row), n->m_fAngle = 0;
      const bool edge = row == 0 || row == R + 2 || col == 0 || col == C + 2;
      // Only crossings of beams are held, by a spring when m_bTanXing is set and rigidly
      // otherwise. The ends of the overhangs stay free.
      n->m_eYS[0] = edge ? 0 : (g->m_bTanXing ? 1 : 2);
      if (!edge && g->m_bTanXing) n->m_fYSValue[0] = g->m_fK_JieDian[n->m_nID] * 1000;
      if (!edge && (!g->m_bTanXing || n->m_fYSValue[0] >= 1e-10)) ++held;
      m_pFemData->m_cNode.push_back(n);
    }
  // Anchors without stiffness hold nothing: the grid would float on them.
  if (!held) return Fail("格构梁的锚杆刚度均为0，格构梁没有支承，无法计算。");
  return 1;
}

// Adds the segments that have a beam, horizontal ones first. The IDs keep the full grid numbering,
// so they have gaps. With m_nR = m_nC = 1, segment 4 joins nodes 5 and 6 and segment 14 joins
// nodes 2 and 6.
int CJPDTQ_JiSuan_GG::AddJsLine() {
  if (!m_pFemData) return 0;
  const int R = m_nR, C = m_nC, NH = (R + 3) * (C + 2);
  auto add = [&](int seg, int a, int b) {
    if (IS_Virtual(seg, R, C, m_fTop, m_fBottom, m_fLeft, m_fRight)) return;
    auto* l = new CJsLine;
    l->m_nID = seg, l->m_nNodeID[0] = a, l->m_nNodeID[1] = b, l->m_bArc = 0;
    m_pFemData->m_cLine.push_back(l);
  };
  for (int i = 0; i <= R + 2; ++i)
    for (int j = 0; j <= C + 1; ++j) add(i * (C + 2) + j + 1, i * (C + 3) + j + 1, i * (C + 3) + j + 2);
  for (int i = 0; i <= R + 1; ++i)
    for (int j = 0; j <= C + 2; ++j) add(NH + i * (C + 3) + j + 1, i * (C + 3) + j + 1, (i + 1) * (C + 3) + j + 1);
  return 1;
}

// Makes one member per line in the same order. The drawing code relies on this when it looks up
// the ends of member i from line i.
int CJPDTQ_JiSuan_GG::AddJsLineGouJian() {
  CJPDTQ_GeGou* g = Lattice();
  if (!m_pFemData || !g) return 0;
  float E, nu, G;
  g->GetMtrlPara(E, nu, G);
  const int NH = (m_nR + 3) * (m_nC + 2);
  for (CJsLine* l : m_pFemData->m_cLine) {
    auto* m = new CJsLineGouJian;
    m->m_nID = m->m_nJsLineID = l->m_nID;
    const bool vertical = l->m_nID > NH;
    m->m_fA = vertical ? g->Get_Area_Y() : g->Get_Area_X();
    m->m_fIy = vertical ? g->Get_Iy_Y() : g->Get_Iy_X();
    m->m_fIt = vertical ? g->Get_It_Y() : g->Get_It_X();
    // The moduli take the same factor 1000 as the anchor springs in AddJsNode. Changing one
    // without the other would shift load between beams and anchors.
    m->m_fE = E * 1000.0, m->m_fG = G * 1000.0, m->m_fFai = 1.2f;
    m_pFemData->m_cLineGJ.push_back(m);
  }
  return 1;
}

int CJPDTQ_JiSuan_GG::AddJsNodeLoad() {
  CJPDTQ_GeGou* g = Lattice();
  if (!m_pFemData || !g) return 0;
  const int C = m_nC;
  for (CJsNode* n : m_pFemData->m_cNode) {
    const int row = (n->m_nID - 1) / (C + 3), col = (n->m_nID - 1) % (C + 3);
    if (row < 1 || row > m_nR + 1 || col < 1 || col > C + 1) continue;
    // Grid row 1 is the first row of anchors, at index 0. The prestress enters with its part
    // normal to the face and a minus sign, which presses the lattice against the slope; water on
    // the back gets a plus sign.
    const CJP_MaoGanItem& a = g->m_MaoGan[std::clamp(row - 1, 0, CJPDTQ_MaoGan_Base::kMaxMaoGan - 1)];
    auto* p = new CJsNodeLoad;
    p->m_nID = n->m_nID, p->m_nGongKuangHao = 3;
    // Node loads of the easy model keep their values from place 0.
    p->m_fP[0] = -a.m_fYuJiaLi * std::cos(a.m_fJiaoDu * kPi / 180 - m_fTheta);
    n->m_cLoad.push_back(p);
  }
  return 1;
}

int CJPDTQ_JiSuan_GG::AddJsLineLoad() {
  // A pressure the distributor refused is a load the frame would be solved without: the frame
  // is not built, so the combination stops instead of reporting forces without it.
  int ok = AddJsLineLoad(2);
  if (m_bZH_ShuiYaLi) ok = AddJsLineLoad(5) && ok;
  if (m_bMianShui) ok = AddJsLineLoad(6) && ok;
  return ok ? 1 : 0;
}

// Adds one load case to the members: 2 is earth pressure, 5 water on the back, 6 water on the
// face. Self-weight is case 1 and is added along with case 2, so it enters the frame once.
int CJPDTQ_JiSuan_GG::AddJsLineLoad(int lc) {
  CJPDTQ_GeGou* g = Lattice();
  if (!m_pFemData || !g) return 0;
  auto fp = std::make_unique<CJP_GG_FenPei>();
  const float ct = std::max(std::cos(m_fTheta), kTol);
  if (lc == 2) {
    if (!fp->SetData(std::clamp(m_nTYL, 0, kMaxTYL), m_fTYL_Y, m_fTYL_Shang, m_fTYL_Xia, g)) return 0;
  } else {
    const bool back = lc == 5;
    const float H = g->Get_H_Qiang_up();
    // Water level relative to the wall top, negative below it; H + hw is then the head at the
    // bottom.
    const float hw = (back ? g->m_fShuiWei_Nei : g->m_fShuiWei_Wai) - g->m_fQiangDingBiaoGao;
    const bool on = g->IsJinShui() && (back ? m_bZH_ShuiYaLi : m_bMianShui) && H + hw > kTol;
    // Pressure is zero down to the water level and grows linearly to p at the bottom, with heights
    // turned into lengths along the face. With H = 8, hw = -2 and a vertical face, the points are
    // 0, -2 and -8 and p is 60 on the back.
    float y[3] = {0, hw / ct, -H / ct};
    const float p = (back ? 10.0f : -10.0f) * (H + hw);
    float v[3] = {0, 0, p};
    if (!fp->SetData(on ? 3 : 0, y, v, v, g)) return 0;
  }
  const int NH = (m_nR + 3) * (m_nC + 2);
  const float gc = g->m_fGamaLiang, sinT = std::sin(std::atan(g->m_fPoDu));
  int id = 1;
  auto line = [&](CJsLineGouJian* m, int type, double p1, double p2, double start, double len) {
    // Line loads of the easy model keep P1..P4 from place 1.
    auto* q = new CJsLineLoad;
    q->m_nID = id++, q->m_nGongKuangHao = lc, q->m_nType = type;
    q->m_fP[1] = p1, q->m_fP[2] = p2, q->m_fP[3] = start, q->m_fP[4] = len;
    m->m_cLoad.push_back(q);
  };
  for (CJsLineGouJian* m : m_pFemData->m_cLineGJ) {
    const bool vertical = m->m_nID > NH;
    if (lc == 2) {
      auto* w = new CJsLineLoad;
      w->m_nID = id++, w->m_nGongKuangHao = 1, w->m_nType = 2;
      w->m_fP[1] = -gc * m->m_fA * sinT;
      m->m_cLoad.push_back(w);
    }
    float wl[6] = {}, e[6] = {};
    fp->FenPei_XianHeZai(wl, e, m->m_nID);
    if (!vertical) {
      for (int k = 0; k < 6; ++k) {
        // A horizontal beam gets six pieces, three from each neighbouring panel, and e holds where
        // they end. With ends 1, 3, 4 the first three start at 0, 1, 3 and are 1, 2, 1 long.
        // Pieces without load are added too, because the drawing tells the two panels apart by
        // position.
        const float start = (k == 0 || k == 3) ? 0 : e[k - 1], len = (k == 0 || k == 3) ? e[k] : e[k] - e[k - 1];
        line(m, 5, wl[k], wl[k], start, len);
      }
    } else {
      // For a vertical beam wl[0] + wl[3] acts as the loaded width. A piece runs from the value
      // just below point j to the value just above point j + 1, which keeps jumps in the pressure.
      // With 3 m and 10 to 20 kPa the load goes from 30 to 60 kN/m.
      const int n = std::clamp(fp->m_nFenBuNum, 0, CJP_GG_FenPei::kMaxPoints);
      const float* z = fp->m_fFenBuWeiZhi;
      for (int j = 0; j + 1 < n; ++j)
        line(m, 5, (wl[0] + wl[3]) * fp->m_fFenBuXia[j], (wl[0] + wl[3]) * fp->m_fFenBuShang[j + 1],
             std::fabs(z[j] - z[0]), std::fabs(z[j + 1] - z[j]));
    }
  }
  return 1;
}

int CJPDTQ_JiSuan_GG::FemJiSuan() {
  if (!m_pFemData) return 0;
  delete m_pFem;
  m_pFem = new CFemEasyH2D;
  m_pFem->m_pEasyData = m_pFemData;
  m_pFem->m_nLoadCaseNum = kCases;
  // The model fills with 1 or reports the number of the step that failed.
  if (m_pFem->FillFemData() != 1 || m_pFem->Calculate() != 1) return 0;
  return 1;
}

// Sets the load case factors for what is read from the solver afterwards. The setting stays until
// the next call, so readers call Combine first instead of trusting what is in place.
int CJPDTQ_JiSuan_GG::Combine(const double* factors) {
  if (!m_pFem) return 0;
  std::fill(std::begin(m_dFactor), std::end(m_dFactor), 0.0);
  std::copy(factors, factors + kCases, m_dFactor);
  m_pFem->Out_Disp(m_dFactor);
  return 1;
}

// Finds one anchor force per row, with all case factors 1. The largest support reaction among the
// row's crossings counts for the whole row.
int CJPDTQ_JiSuan_GG::JiSuan_MaoGanLi(int slot) {
  CJPDTQ_GeGou* g = Lattice();
  if (!m_pFem || !g || slot < 0 || slot >= 40) return 0;
  const double all[kCases] = {1, 1, 1, 1, 1, 1};
  Combine(all);
  const int C = m_nC;
  for (int r = 0; r <= m_nR && r < 20; ++r) {
    double F = 0;
    for (int col = 1; col <= C + 1; ++col) {
      double v[6] = {};
      m_pFem->GetNodeZhiFanLi((r + 1) * (C + 3) + col + 1, v);
      F = std::max(F, -v[0]);
    }
    const CJP_MaoGanItem& a = g->m_MaoGan[r];
    const double cosA = std::cos(a.m_fJiaoDu * kPi / 180 - m_fTheta);
    // The normal part of the prestress is added to the reaction. With a prestress of 100, a cosine
    // of 0.9 and reactions of 40 and 55 the force is 90 + 55 = 145; if no reaction pulls, it stays
    // 90.
    m_dMaoGanLi[slot][r] = cosA * a.m_fYuJiaLi + std::max(0.0, F);
  }
  return 1;
}
