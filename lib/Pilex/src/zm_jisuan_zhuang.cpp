// The pile of the pile-anchor analysis on elastic supports, case by case and
// excavation step by excavation step.
#include "pilex/zm_jisuan_zhuang.h"

#include <algorithm>
#include <cmath>

#include "drawkit3d/base_sgt.h"
#include "drawkit3d/globals.h"
#include "drawkit3d/messages.h"
#include "mfc/paths.h"
#include "murus/jp_maogan_tu.h"
#include "murus/jpjs_gegou.h"
#include "murus/sketch.h"
#include "pilex/capdesign.h"
#include "pilex/khz_jisuan.h"
#include "zm_book.h"

using pilex::Book;

namespace {
// The position in this table is the case number that m_nGongKuang holds, and kTxtCase below must
// keep the same order. Cases 2 and 3 repeat 0 and 1 with the earthquake, so the first two entries
// alone serve a model without one.
constexpr const char* kCaseNames[4] = {"滑坡推力(一般情况)", "库仑土压力(一般情况)", "滑坡推力(地震情况)",
                                       "库仑土压力(地震情况)"};
// Caps the curves only: the report table and the envelope records still take the full node count.
constexpr int kMaxDrawnNodes = 1000;
constexpr const char* kTxtCase[4] = {"1-滑坡推力", "2-库仑土压力", "3-滑坡推力地震", "4-库仑土压力地震"};
// Stays null until SetFolderOpener is called, and JiSuan tests it before use. It is shared by
// every calculation in the process.
pilex::FolderOpener g_opener = nullptr;

// The caller owns the returned canvas. The style "HZ" is added before the tables are written, and
// later drawing code selects it again by that name.
CBase_SGT* NewCanvas() {
  CBase_SGT* c = NewMemDxf();
  c->New_MemDxf();
  c->Add_STyle("HZ", "txt", "hztxt", 0, 0.75f);
  c->Write_Tables();
  c->SetCurStyle("HZ");
  return c;
}

CString Line(char ch, int n) { return CString(std::string(n, ch).c_str()); }
}  // namespace

void pilex::SetFolderOpener(FolderOpener opener) { g_opener = opener; }

// There is one pair of files per case, not per step, so all the steps of a case append to the same
// file. Case 2 with nodes set gives "节点刚度-3-滑坡推力地震.txt"; a case number outside 0 to 3 is clamped
// rather than read past the table.
CString CZM_JiSuan_Zhuang::TxtPath(bool nodes) const {
  const std::string name = std::string(nodes ? "节点刚度-" : "土层参数-") + kTxtCase[std::clamp(m_nGongKuang, 0, 3)] + ".txt";
  return paths::Join(G_strWorkPath.GetString(), name.c_str());
}

// Prints the layers as they were handed to the support library, not as the engineer entered them:
// the first may include the length above it, and the last shows the stretched thickness set in
// NeiLi_JiSuan. It must therefore run after m_ShuJu is filled.
void CZM_JiSuan_Zhuang::Txt_Layers() {
  if (!m_pData->m_nOutTxt) return;
  static const char* const kMethod[3] = {"M法", "C法", "K法"};
  CString t;
  for (int i = 0; i < std::clamp(m_ShuJu.m_nSoilNum, 0, CLiMian_BaseShuJu::kMaxSoil); ++i) {
    const CSoil_Layer& L = m_ShuJu.m_Soil[i];
    CString one;
    one.Format("////-----------------------------------------------------------\n////第%d层土\n////土层厚%.3f，地层类型：%s\n"
               "////土层指标：黏聚力C=%.3f，内摩擦角φ=%3f，容重γ=%.3f\n////土层指标：m=%.3f，c=%3f，k=%.3f，当前计算方法%s\n"
               "////土层指标：水平系数KH=%.3f，折减系数η=%3f，岩石单轴抗压强度=%.3f\n",
               i + 1, L.m_fThick, L.m_nType == 1 ? "岩层" : "土层", L.m_fC, L.m_fFai, L.m_fGama, L.m_fM, L.m_fCValue,
               L.m_fK, kMethod[std::clamp(L.m_nMethod, 0, 2)], L.m_fKH, L.m_fEta, L.m_fRc);
    t += one;
  }
  t += "\n";
  CCapdesignData::Append_TxtFile(t, TxtPath(false));
}

// Reads the springs left in m_Hpz by the latest calculate_ZM, so it belongs after that call and
// before the next step overwrites the nodes.
void CZM_JiSuan_Zhuang::Txt_Nodes(int step) {
  if (!m_pData->m_nOutTxt) return;
  const HPZ_ZM& h = m_Hpz;
  CString t, one;
  t.Format("第%d开挖工况\n", step);
  for (int i = 0; i < h.node_num; ++i) {
    one.Format("节点位置%-15.5f 节点刚度%-15.5f\n", h.node[i].depth, h.node[i].spring);
    t += one;
  }
  CCapdesignData::Append_TxtFile(t, TxtPath(true));
}

CZM_JiSuan_Zhuang::CZM_JiSuan_Zhuang() = default;

// JiSuan deletes the canvas itself and sets the pointer to null, so this delete matters only when
// a calculation ended before reaching that point.
CZM_JiSuan_Zhuang::~CZM_JiSuan_Zhuang() { delete m_pCanvas; }

// ---------------------------------------------------------------- cases and factors

int CZM_JiSuan_Zhuang::Get_GongKuang(CCapdesignData* m, int* kinds, CString* names) {
  // Both landslide cases share kind 0, while the Coulomb case is 1 without earthquake and 2 with
  // it.
  const int kind[4] = {0, 1, 0, 2};
  // A null model yields the two ordinary cases. Either output array may be null; one that is
  // passed needs room for four entries.
  const int n = m && m->IsDiZhen() ? 4 : 2;
  for (int i = 0; i < n; ++i) {
    if (kinds) kinds[i] = kind[i];
    if (names) names[i] = kCaseNames[i];
  }
  return n;
}

// A load that does not take part gets the factor 0, which removes it wherever the factor
// multiplies. Otherwise a partial factor of 1.2 and an adjustment of 0.9 give 1.08, or 0.9 alone
// without withPartial.
float CZM_JiSuan_Zhuang::Factor(int entry, bool withPartial) const {
  const CLoadOne& L = m_pData->m_HeZaiZuHe.m_Load[CZM_HeZaiZuHe::kZhuang][Seismic() ? 1 : 0][entry];
  if (!L.m_bCanYu) return 0;
  return withPartial ? L.m_fFenXiang * L.m_fTiaoZheng : L.m_fTiaoZheng;
}

// Landslide cases read entries 5 and 7 of the load table, Coulomb cases 4 and 6; dead and live
// loads share entries 2 and 3. The front factor is 0 unless the cover in front counts as a load.
// An invalid case number leaves the outputs untouched, so the caller must set them beforehand.
int CZM_JiSuan_Zhuang::Get_HZXS(float& behind, float& front, float& dead, float& live) const {
  if (m_nGongKuang < 0 || m_nGongKuang > 3) return 1;
  behind = Factor(Landslide() ? 5 : 4, true);
  front = m_pData->IsFuTuHeZai() ? Factor(Landslide() ? 7 : 6, true) : 0.0f;
  dead = Factor(2, true);
  live = Factor(3, true);
  return 1;
}

// ---------------------------------------------------------------- the whole calculation

int CZM_JiSuan_Zhuang::JiSuan(CCapdesignData* m) {
  // Set before anything else because the helpers reach the model through m_pData. When CheckData
  // refuses the model, nothing has yet been drawn, written or cleared.
  m_pData = m;
  if (!m->CheckData()) return 0;
  const int anchors = std::clamp(m->m_nMaoGanNum, 0, pilex::kZmMaxAnchors);
  // Write_NeiLi only ever raises these forces to a larger value, so results of an earlier run
  // would survive as false maxima if they were not cleared here.
  for (int k = 0; k < anchors; ++k) std::fill(std::begin(m->m_MaoGan[k].m_fNeiLi), std::end(m->m_MaoGan[k].m_fNeiLi), 0.0f);
  m->m_fPoXianY0 = m->m_Zhuang.m_fL1;
  m->m_fKaiWaShenDu = m->m_Zhuang.m_fL1;
  m_nFailedCases = 0;

  // The sketch of the model heads the book.
  const CString sketch = G_strWorkPath + m->GetDxfFileName(0);
  {
    std::unique_ptr<CBase_SGT> c(NewCanvas());
    // The sketch settles the wall's unused values as it draws; a good calculation
    // leaves the item's input as the engineer saved it, so a copy is drawn.
    auto drawn = std::make_unique<CCapdesignData>();
    *drawn = *m;
    drawn->m_nCurPage = 1;
    drawn->Draw_ZM(c.get(), 0, 0);
    if (!m->GetDxfFileName(0).IsEmpty()) c->Write_MemDxf_To_File(sketch.GetString());
  }
  Book(m_pRtf, "抗滑动桩验算\n");
  Book(m_pRtf, "计算项目： %s\n", m->m_strName.GetString());
  Book(m_pRtf, "%s\n", Line('-', 72).GetString());
  Book(m_pRtf, "原始条件:\n");
  if (m_pRtf && !m->GetDxfFileName(0).IsEmpty()) m_pRtf->InsertDXF(sketch.GetString(), 100, 100);
  Book(m_pRtf, "\n");
  Book(m_pRtf, "钢筋混凝土配筋计算依据:《混凝土结构设计规范GB 50010-2010》\n");

  m_nCaseNum = Get_GongKuang(m, nullptr, m_strCase);
  delete m_pCanvas;
  m_pCanvas = NewCanvas();
  // Counts the step columns of the drawing, used to centre the case title. A cutting with
  // excavation steps has one column per anchor plus a last one, so two anchors give 3; anything
  // else is calculated in a single column.
  const int columns = (m->m_nLuJi == 0 && m->m_nGongKuangNum > 0) ? anchors + 1 : 1;
  // Unlike m_BaoLuo, which is emptied after each case, m_Points lives through the whole case loop.
  // It is therefore cleared before and after the loop and not inside it.
  m_Points.clear();
  for (int c = 0; c < m_nCaseNum; ++c) {
    Book(m_pRtf, "%s\n", Line('=', 69).GetString());
    Book(m_pRtf, "第 %d 种情况:  %s\n", c + 1, m_strCase[c].GetString());
    m_fDiLi = 0;
    // Must be set before the text files are touched and before the case is calculated: TxtPath,
    // Get_HZXS, the anchor force slots and the drawing rows all depend on it.
    m_nGongKuang = c;
    if (m->m_nOutTxt) {
      CString head;
      head.Format("第 %d 种情况:  %s\n", c + 1, m_strCase[c].GetString());
      // Both files are emptied once per case here, since the later writers only append.
      for (bool nodes : {false, true}) {
        CCapdesignData::Clear_TxtFile(TxtPath(nodes));
        CCapdesignData::Append_TxtFile(head, TxtPath(nodes));
      }
    }
    JiSuan_OneZuhe(c, 0);
    CString title;
    title.Format("第 %d 种情况: %s", c + 1, m_strCase[c].GetString());
    m_pCanvas->Push_ENV();
    m_pCanvas->SetCurStyle("HZ");
    m_pCanvas->SetCurColor("3");
    // Each character is taken as 0.6 of the 600 text height, so a title of length 40 is 14400 wide
    // and starts 7200 left of the centre. Rows lie 20000 apart, the same spacing the figures use.
    m_pCanvas->Draw_Text(columns * 10000 - title.GetLength() * 0.6f * 600 / 2, 7000 - c * 20000.0f, 600, 0,
                         title.GetString());
    m_pCanvas->Pop_ENV();
    Book(m_pRtf, "%s\n", Line('=', 69).GetString());
  }
  if (m->m_nOutTxt && g_opener) g_opener(G_strWorkPath.GetString());
  Summary();
  m_Points.clear();
  if (!m->GetDxfFileName(1).IsEmpty()) m_pCanvas->Write_MemDxf_To_File((G_strWorkPath + m->GetDxfFileName(1)).GetString());
  delete m_pCanvas;
  m_pCanvas = nullptr;
  // The anchor design draws on the forces gathered over the cases, so a single failed case would
  // leave an incomplete set. It is skipped then, though the book and the drawing are still
  // finished.
  if (anchors > 0 && m_nFailedCases == 0) {
    m->m_MaoGanCS.m_nFlag[4] = m->m_nOption[4];
    m->m_MaoGanCS.Set_XiShu();
    m->MaoGan_NeiLi();
    m->MaoGanSheJi();
  }
  return m_nFailedCases == 0 ? 1 : 0;
}

// Both arguments are ignored; the case comes from m_nGongKuang.
int CZM_JiSuan_Zhuang::JiSuan_OneZuhe(int, int) { return YanSuan(0, 0); }

// The return value is 1 even when the forces could not be found; a failure shows only in
// m_nFailedCases. Reinforcement is designed only after a successful force calculation, and before
// the step envelope is emptied.
int CZM_JiSuan_Zhuang::YanSuan(int, int) {
  m_HuaPo.m_pData = m_pData;
  m_TYL.m_pData = m_pData;
  if (NeiLi_JiSuan(m_pData)) PeiJin_JiSuan(m_pData);
  m_BaoLuo.clear();
  return 1;
}

// ---------------------------------------------------------------- soil layers

// Every layer the pile bears on in front of it, cover or embedded, takes the cross-slope angle on a steep slope.
void CZM_JiSuan_Zhuang::CopyLayer(const CZM_TuCengLayer& L, CSoil_Layer& s, int crossSlope) {
  // Resets the whole record, so the thickness is 0 or its default until the caller sets it. Both
  // callers do so right after the copy.
  s = CSoil_Layer{};
  s.m_nType = L.m_nLeiXing;
  s.m_fGama = L.m_fGama;
  s.m_fC = L.m_fC;
  s.m_fFai = crossSlope == 1 ? L.m_fFaiZH : L.m_fFai;
  s.m_nMethod = L.m_nDiJiFa;
  s.m_fM = L.m_fM, s.m_fCValue = L.m_fCc, s.m_fK = L.m_fK;
  s.m_fKH = L.m_fKH, s.m_fEta = L.m_fEta;
  s.m_fRc = L.m_fR * 1000;
}

// Turns the cover layers, listed from depth Lc upwards, into the library's order from the top
// down, keeping only what lies between L1 and Lc. With L1=6, L2=2 and layers of 1.5 and 3, the
// first keeps 1.5 and the second is cut to 0.5. The output is then 0.5+6=6.5 followed by 1.5,
// together Lc=8.
int CZM_JiSuan_Zhuang::AddTuCengBack(CCapdesignData* m, CSoil_Layer* out) const {
  const float L1 = m->m_Zhuang.m_fL1, Lc = L1 + m->m_Zhuang.m_fL2;
  int kept[pilex::kZmMaxLayers];
  float thick[pilex::kZmMaxLayers];
  int n = 0;
  float bottom = Lc;
  for (int i = 0; i < std::clamp(m->m_nTuCengNum, 0, pilex::kZmMaxLayers); ++i) {
    const float top = bottom - m->m_TuCeng[i].m_fHou;
    const float a = std::max(top, L1), b = std::min(bottom, Lc);
    // Layers wholly above L1 give a negative difference and drop out here, as do slivers that
    // would make a layer of practically no thickness.
    if (b - a > 0.00001f) kept[n] = i, thick[n++] = b - a;
    bottom = top;
  }
  for (int k = 0; k < n; ++k) {
    CopyLayer(m->m_TuCeng[kept[n - 1 - k]], out[k], m->m_nHengPo);
    // The top layer is extended by L1 because the library's layers start at the pile head, not at
    // the excavation level.
    out[k].m_fThick = thick[n - 1 - k] + (k == 0 ? L1 : 0.0f);
  }
  return n;
}

// ---------------------------------------------------------------- internal forces

int CZM_JiSuan_Zhuang::NeiLi_JiSuan(CCapdesignData* m) {
  const CZM_Zhuang& z = m->m_Zhuang;
  const float L1 = z.m_fL1, L2 = z.m_fL2, Lc = L1 + L2, Le = z.m_fLe;
  CString error;
  HPZ_ZM& h = m_Hpz;
  // Each case starts with the model's output switches and calculation flags off, the
  // springs above the excavation level among them.
  h.base_spring = h.upper_spring = 0, h.slope_flag = 0, h.limit_method = 0, h.stiff_method = 0;
  CPile_ShuJu& d = m_ShuJu;
  d = CPile_ShuJu();
  Book(m_pRtf, "\n(一) 桩身内力计算\n");

  d.m_nType = 0, d.m_nSurNum = 0, d.m_nStoreyNum = 0, d.m_bCapBeam = 0, d.m_FangPo.m_nNum = 0;
  d.m_fZDBG = 0;
  // Water acts through the load table, never through the library's own water levels.
  d.m_fWaterOut = d.m_fWaterIn = -10000.0f;
  const int anchors = std::clamp(m->m_nMaoGanNum, 0, pilex::kZmMaxAnchors);
  // With springs, the cover in front between L1 and Lc resists as soil layers of its own, placed
  // ahead of the embedded ones. Without them H is 0 and the embedded layers start the list.
  const bool springs = m->IsFuTuTanHuang() != 0;
  const int H = springs ? AddTuCengBack(m, d.m_Soil) : 0;
  const int nq = std::clamp(m->m_nQianGuNum, 0, pilex::kZmMaxLayers);
  // The support library holds fewer anchors and layers than the model may: refused, not cut.
  if (anchors > CLiMian_ZQSNTShuJu::kMaxMao) {
    error.Format("锚索(杆)道数%d超过弹性支点法计算的上限%d道，无法计算。", anchors, CLiMian_ZQSNTShuJu::kMaxMao);
  } else if (H + nq > CLiMian_BaseShuJu::kMaxSoil) {
    error.Format("土层数%d超过弹性支点法计算的上限%d层，无法计算。", H + nq, CLiMian_BaseShuJu::kMaxSoil);
  } else if (nq < 1) {
    error = "嵌固段土层数为0，无法计算。";
  }
  // A refusal is reported on screen and in red-marked book text or whatever colour 6 gives, then
  // counted; the loop in JiSuan still goes on to the next case.
  if (!error.IsEmpty()) {
    tell_error(200, error.GetString());
    pilex::BookColour(m_pRtf, 6);
    Book(m_pRtf, "    %s\n", error.GetString());
    pilex::BookColour(m_pRtf, 0);
    ++m_nFailedCases;
    return 0;
  }
  d.m_nMaoNum = anchors;
  for (int k = 0; k < anchors; ++k) {
    const pilex::CJP_MaoGanItem& a = m->m_MaoGan[k];
    CMaoGan& g = d.m_MaoGan[k];
    g = CMaoGan{};
    g.m_fSpace = z.m_fJianJu, g.m_fDist = a.m_fShuJianJu, g.m_fStiff = a.m_fShuiPingGangDu;
    g.m_fOverDig = a.m_fBaoLiu3, g.m_fValue5 = 0, g.m_fPreForce = a.m_fYuJiaLi;
    m->m_MaoGan[k].m_fNeiLi[m_nGongKuang] = 0;
  }
  // The library's feet are free, hinged or fixed; a spring foot is taken as hinged.
  d.m_nBottom = std::clamp(z.m_nZhiCheng, 0, 2) == z.m_nZhiCheng ? z.m_nZhiCheng : 1;
  d.m_bRect = z.m_nJieMian == 1 ? 1 : 0;
  d.m_fRectB = z.m_fB, d.m_fRectH = z.m_fH, d.ZHIJING = z.m_fD, d.JIANJU = z.m_fJianJu;
  d.m_nGrade = z.m_nHNTDj, d.m_nMainGrade = z.m_nZhuJinDj, d.m_nStirGrade = z.m_nGuJinDj;
  d.m_bUniform = z.m_nSheJiOption;
  d.m_nStirSpace = static_cast<int>(z.m_fSheJiL);
  d.m_fTensionAngle = z.m_fSheJiJiao, d.m_fAreaRatio = z.m_fSheJiBi;
  d.m_nCover = static_cast<int>(z.m_fBaoHuCeng - 10);
  // The split moves with the springs but the total does not. For L1=6, L2=2 and Le=5 it is 6+7
  // with springs and 8+5 without, 13 either way.
  d.m_fDepth = springs ? L1 : Lc;
  d.m_fQRCD = springs ? L2 + Le : Le;
  d.m_nSoilNum = H + nq;
  for (int i = 0; i < nq; ++i) {
    CSoil_Layer& s = d.m_Soil[H + i];
    CopyLayer(m->m_QianGu[i], s, m->m_nHengPo);
    // If no cover layer comes before it, the first embedded layer also has to span the length Lc
    // from the pile head down.
    s.m_fThick = m->m_QianGu[i].m_fHou + (H + i == 0 ? Lc : 0.0f);
    // Overrides the line above for the last layer. Being longer than the whole pile (13.1 for Lc=8
    // and Le=5), it makes the soil reach below the foot whatever thickness was entered.
    if (i == nq - 1) s.m_fThick = Lc + Le + 0.1f;
  }
  d.m_nMethod = m->m_QianGu[0].m_nDiJiFa;
  Txt_Layers();
  // Chosen before SetData, after which the step count is read back. An embankment, or a model with
  // no excavation steps, is calculated in one step.
  h.one_step = (m->m_nLuJi == 1 || m->m_nGongKuangNum == 0) ? 1 : 0;
  if (!h.SetData(&d)) {
    error = "桩的弹性支点法计算数据有误，无法计算。";
    tell_error(201, error.GetString());
    Book(m_pRtf, "    %s\n", error.GetString());
    ++m_nFailedCases;
    return 0;
  }
  // The step number indexes the stage columns of the result table in Write_NeiLi, so the count may
  // not exceed them.
  const int N = std::clamp(h.step_num, 1, CLiMian_ZQSNTShuJu::kStageColumns);
  h.round_max = 100;
  h.normal_k = springs ? 0.0f : z.m_fA;
  h.reverse_k = springs ? 0.0f : z.m_fA1;

  float behind = 0, front = 0, dead = 0, live = 0;
  Get_HZXS(behind, front, dead, live);
  const float water = Factor(9, true);
  float topMoment = 0;
  // Only loads of form 1 contribute, each under its own factor. A dead moment of 100 at 1.2 and a
  // live one of 50 at 1.4 make 120+70=190.
  for (int k = 0; k < std::clamp(z.m_nFuJiaLiNum, 0, pilex::kZmMaxLoads); ++k) {
    const CFuJiaLi_JieGou& f = z.m_FuJiaLi[k];
    if (f.m_nXingShi == 1) topMoment += f.m_fM * (f.m_nLeiXing == 0 ? dead : live);
  }
  const int seismic = Seismic() ? 1 : 0;
  for (int s = 0; s < N; ++s) {
    // The last step takes L1 itself, so the final state matches the full excavation whatever depth
    // the step table holds.
    const float Y = s == N - 1 ? L1 : h.step_depth[s];
    if (m->m_nLuJi == 0) Book(m_pRtf, "%d. 当前计算工况的开挖深度：%.3f\n\n", s + 1, Y);
    const CTYL_Res* back = nullptr;
    if (Landslide()) {
      m_HuaPo.Cal_HuPoTuiLi(m_pRtf, seismic);
      back = &m_HuaPo.m_ResZhuangHou;
    } else {
      m_TYL.Cal_TYL_ZH(m_pRtf, seismic);
      back = &m_TYL.m_ResZH;
    }
    h.press_num = std::clamp(back->n, 0, 100);
    for (int i = 0; i < h.press_num; ++i) {
      h.press_depth[i] = back->fh[i];
      // The solver's loads carry the opposite sign to the pressure records: 50 with a factor of
      // 1.2 is stored as -60. Draw_TuYaLi_Tu turns the sign back for the figure.
      h.press_above[i] = -back->fQ1[i] * behind;
      h.press_below[i] = -back->fQ2[i] * behind;
    }
    // Water joins after the earth loads have been multiplied, because it comes with a factor of
    // its own and must not take the one for the thrust.
    if (m->m_nDiQu == 1 || m->m_nDiQu == 3)
      VAV_AddWater_JiSuanNeiLi(L1, Landslide() ? L1 - m->m_fHuaXianY0 : 0.0f, m->m_fShuiXianY0, m->m_fShuiWeiQian,
                               h.press_depth, h.press_num, h.press_above, h.press_below, water, 0);
    // Height of cover still standing in front at this step: with Lc=8 it is 4 when Y=4, and L2 at
    // the last step.
    m_fShengYuH = Lc - Y;
    const CTYL_Res* fr = nullptr;
    if (Landslide()) {
      m_HuaPo.Cal_HuPoTuiLi_Qian(m_pRtf, m_fShengYuH);
      fr = &m_HuaPo.m_ResZhuangQian;
    } else {
      m_TYL.Cal_TYL_ZQ(m_fShengYuH, m_pRtf, seismic);
      fr = &m_TYL.m_ResZQ;
    }
    h.front_num = std::clamp(fr->n, 0, 100);
    for (int i = 0; i < h.front_num; ++i) {
      h.front_depth[i] = fr->fh[i];
      h.front_above[i] = -fr->fQ1[i] * front;
      h.front_below[i] = -fr->fQ2[i] * front;
    }
    h.top_moment = topMoment;
    h.elem_len = 0.2f;
    // A failed step ends the whole case. The partial envelope is dropped and 0 is returned, so no
    // reinforcement is designed from the steps that did succeed.
    if (!h.calculate_ZM(s) || h.node_num <= 0) {
      error = "桩的弹性支点法计算失败，无法得到桩身内力。";
      pilex::BookColour(m_pRtf, 6);
      Book(m_pRtf, "    %s\n", error.GetString());
      pilex::BookColour(m_pRtf, 0);
      ++m_nFailedCases;
      m_BaoLuo.clear();
      return 0;
    }
    // Clears the soil reaction above the excavation level. Nodes run downwards, so the loop can
    // stop at the first one within 0.01 of that level, and that node keeps its reaction.
    for (int i = 0; i < h.node_num; ++i) {
      if (h.node[i].depth > h.dig_depth - 0.01f) break;
      h.node[i].react[0] = h.node[i].react_below[0] = 0;
    }
    Txt_Nodes(s);
    CString title;
    if (N == 1)
      title = "内力计算结果";
    else
      title.Format("第 %d步开挖时内力计算结果", s + 1);
    Draw_TuYaLi_Tu(s, back, fr);
    Draw_NeiLi(m, m_nGongKuang, s, title.GetString());
    Write_NeiLi(s, &d, m_pRtf);
    YanSuan_DJCZL(m_pRtf);
    // The first step fixes the size of the envelope, so this must come before Form_BaoLuoRes_Step.
    // m_Points is sized by the first case that gets this far and is kept for the others.
    if (s == 0) {
      m_nPointNum = h.node_num;
      m_BaoLuo.assign(m_nPointNum, CZM_PointRes{});
      if (m_Points.empty()) m_Points.assign(m_nPointNum, CZM_PointRes{});
    }
    Form_BaoLuoRes_Step();
  }
  // With a single step the envelope would only repeat that step's curves.
  if (N > 1) Draw_Envelope(N);
  return 1;
}

// Widens the envelope by the current step, matching nodes by index and looking at both sides of
// each. Moments of 120 and -30 in one step, then 80 and -50 in the next, leave Mmax=120 and
// Mmin=-50. Should the node count differ from the first step, only the common nodes are updated.
int CZM_JiSuan_Zhuang::Form_BaoLuoRes_Step() {
  const HPZ_ZM& h = m_Hpz;
  const int n = std::min(h.node_num, static_cast<int>(m_BaoLuo.size()));
  for (int i = 0; i < n; ++i) {
    const HPZ_NODE& nd = h.node[i];
    CZM_PointRes& r = m_BaoLuo[i];
    r.z = nd.depth;
    for (float v : {nd.m_above[0], nd.m_below[0]}) {
      if (v > -0.00001f) r.Mmax = std::max(r.Mmax, v);
      if (v < -0.00001f) r.Mmin = std::min(r.Mmin, v);
    }
    for (float v : {nd.q_above[0], nd.q_below[0]}) {
      if (v > -0.00001f) r.Vmax = std::max(r.Vmax, v);
      if (v < -0.00001f) r.Vmin = std::min(r.Vmin, v);
    }
    // The second set is a plain copy, so the two pairs of curves in Draw_Envelope coincide.
    r.Mmax2 = r.Mmax, r.Mmin2 = r.Mmin, r.Vmax2 = r.Vmax, r.Vmin2 = r.Vmin;
  }
  return 1;
}

// ---------------------------------------------------------------- step report


void CZM_JiSuan_Zhuang::Write_NeiLi(int s, CLiMian_ZQSNTShuJu* data, CRTF* rtf) {
  CCapdesignData& m = *m_pData;
  const HPZ_ZM& h = m_Hpz;
  // The anchors' forces are results, not report lines: they are kept with or without a book.
  const int anchors = std::clamp(m.m_nMaoGanNum, 0, CLiMian_ZQSNTShuJu::kMaxMao);
  float T[CLiMian_ZQSNTShuJu::kMaxMao] = {}, at[CLiMian_ZQSNTShuJu::kMaxMao] = {};
  float push[CLiMian_ZQSNTShuJu::kMaxMao] = {};  // what the two-way support takes in compression
  float depth = 0;
  for (int k = 0; k < anchors; ++k) {
    // Each spacing is measured from the anchor above, the first from the pile head: 1.0 and 3.0
    // put the anchors at 1.0 and 4.0.
    depth += m.m_MaoGan[k].m_fShuJianJu;
    int node = 0;
    // Finds the node nearest to the anchor; on a tie the upper one stays.
    for (int i = 1; i < h.node_num; ++i)
      if (std::fabs(h.node[i].depth - depth) < std::fabs(h.node[node].depth - depth)) node = i;
    const float stiff = m.m_MaoGan[k].m_fShuiPingGangDu, pre = m.m_MaoGan[k].m_fYuJiaLi;  // MN/m = kN/mm, kN
    if (m.m_nGongKuangNum == 0) {
      // Negative displacement stretches the anchor. A stiffness of 20 kN/mm at -10 mm gives 200,
      // and a prestress of 100 makes 300. At +2 mm the tension is the prestress alone and the 40
      // of compression goes to push for the warning below.
      T[k] = std::max(0.0f, -stiff * h.node[node].disp[0]) + pre;
      push[k] = std::max(0.0f, stiff * h.node[node].disp[0]);
    } else if (h.one_step == 1 || k < s) {
      // An embankment is calculated in one step with every anchor acting; a cutting's step s
      // has the anchors of the steps before it.
      // The support reaction of an acting anchor is the jump of the shear across its node: a
      // spring on the movement since it was set plus its prestress, or, where the pile would move
      // back towards the soil beyond that, the force holding the node where it was.
      T[k] = std::max(0.0f, h.node[node].q_below[0] - h.node[node].q_above[0]);
    }
    at[k] = h.node[node].depth;
    float& most = m.m_MaoGan[k].m_fNeiLi[m_nGongKuang];
    // Keeps the largest tension over the steps of this case. The anchor design at the end of
    // JiSuan relies on it, which is why it precedes the test for a book.
    most = std::max(most, T[k]);
  }
  if (!rtf) return;
  m.OutJSS_SYL(rtf);
  static const char* const kMethod[3] = {"m 法", "C 法", "K 法"};
  for (int i = 0; i < std::clamp(m.m_nQianGuNum, 0, pilex::kZmMaxLayers); ++i)
    Book(rtf, "    第%d嵌固段地层计算方法: %s\n", i + 1, kMethod[std::clamp(m.m_QianGu[i].m_nDiJiFa, 0, 2)]);
  Book(rtf, "\t 背侧——为挡土侧；面侧——为非挡土侧。\n");
  using S = CLiMian_ZQSNTShuJu;
  const auto& st = data->m_fStage;
  Book(rtf, "    背侧最大弯矩 = %.3f(kN-m) 距离桩顶 %.3f(m)\n", st[S::kMPos][0][s], st[S::kMPosDepth][0][s]);
  Book(rtf, "    面侧最大弯矩 = %.3f(kN-m) 距离桩顶 %.3f(m)\n", st[S::kMNeg][0][s], st[S::kMNegDepth][0][s]);
  Book(rtf, "    最 大  剪 力 = %.3f(kN)   距离桩顶 %.3f(m)\n", st[S::kQ][0][s], st[S::kQDepth][0][s]);
  Book(rtf, "    最 大  位 移 = %.0f(mm)   \n", st[S::kDispMax][0][s]);
  for (int k = 0; k < anchors; ++k)
    Book(rtf, "    第%d道锚索水平拉力 = %.3f(kN)  距离桩顶%.3f(m)  \n", k + 1, T[k], at[k]);
  // The support is an elastic spring both ways: where the pile moves towards the slope the model
  // lets it push, which an anchor cannot; the engineer is told rather than shown a bare 0.
  for (int k = 0; k < anchors; ++k)
    if (push[k] > 0.0005f)
      Book(rtf, "    注意：第%d道锚索处桩向坡体位移，计算中该弹性支点另受压 %.3f(kN)；锚索不能受压，上列拉力未计此压力。\n",
           k + 1, push[k]);
  Book(rtf, "      点号    距顶距离    弯矩        剪力        位移     土反力\n");
  Book(rtf, "                (m)      (kN-m)      (kN)        (mm)     (kPa)\n");
  for (int i = 0; i < h.node_num; ++i) {
    const HPZ_NODE& nd = h.node[i];
    // The first and last nodes have pile on one side only, so averaging could halve the moment
    // there; the side of larger magnitude is printed instead. Inner nodes print the mean.
    const bool end = i == 0 || i == h.node_num - 1;
    const float M = end ? (std::fabs(nd.m_above[0]) >= std::fabs(nd.m_below[0]) ? nd.m_above[0] : nd.m_below[0])
                        : (nd.m_above[0] + nd.m_below[0]) / 2;
    // Shear jumps at an anchor, and a mean would hide the peak. With -150 above and 80 below, -150
    // is printed, sign included.
    const float V = std::fabs(nd.q_above[0]) >= std::fabs(nd.q_below[0]) ? nd.q_above[0] : nd.q_below[0];
    Book(rtf, "     %4d %10.3f %10.3f %10.3f %10.2f %10.3f\n", i + 1, nd.depth, M, V, nd.disp[0], nd.react[0]);
  }
}

// ---------------------------------------------------------------- drawings

int CZM_JiSuan_Zhuang::Draw_NeiLi_QuXian2(CBase_SGT* c, float x, float y, int n, const float* z, const float* a1,
                                          const float* a2, const float* b1, const float* b2, const char* title) {
  if (!c) return 0;
  if (n <= 0) return 1;
  // Depths grow downwards while the drawing's heights grow upwards. The sign is changed in a copy
  // so that the caller's array can serve the next figure.
  std::vector<float> h(z, z + n);
  for (float& v : h) v = -v;
  return CJPDTQ_JiSuan_MaoGan::Draw_NeiLi_QuXian2(c, x, y, n, h.data(), a1, a2, b1, b2, title);
}

int CZM_JiSuan_Zhuang::Draw_TuYaLi_Tu(int s, const CTYL_Res*, const CTYL_Res*) {
  if (!m_pCanvas) return 0;
  // What the supports carry: the records' loads times their factors, the water behind included.
  const HPZ_ZM& h = m_Hpz;
  // Both pressure records are ignored in favour of the loads held in m_Hpz, so the figure has to
  // be drawn before the next step replaces them.
  const int nb = std::clamp(h.press_num, 0, 100), nf = std::clamp(h.front_num, 0, 100);
  if (nb < 1 && nf < 1) return 1;
  // Behind, the loads the pile takes, positive; in front, as the supports take them.
  std::vector<float> zb(nb), b1(nb), b2(nb), zf(nf), f1(nf), f2(nf);
  float lowest = 0;
  for (int i = 0; i < nb; ++i)
    zb[i] = -h.press_depth[i], b1[i] = -h.press_above[i], b2[i] = -h.press_below[i], lowest = std::min(lowest, zb[i]);
  for (int i = 0; i < nf; ++i)
    zf[i] = -h.front_depth[i], f1[i] = h.front_above[i], f2[i] = h.front_below[i], lowest = std::min(lowest, zf[i]);
  float lo = 0, hi = 0;
  // One range covers both sides, and with the shared lowest point it lets the front curve be laid
  // over the back one at the same scale.
  JP_CurveRange({&b1, &b2, &f1, &f2}, false, lo, hi);
  // Steps advance by 22000 to the right and cases by 20000 downwards: step index 1 of case 2 lies
  // at x=34000, y=-40000.
  const float x = s * 22000.0f + 12000, y = -m_nGongKuang * 20000.0f;
  if (nb > 0)
    m_pCanvas->Draw_Curve2(x, y, nb, zb.data(), b1.data(), b2.data(), lowest, 0, lo, hi, 5000, 3000, 10, 4, "高度(m)",
                           Landslide() ? "滑坡推力(kN)" : "分布土压力(kN)", 1, 1, 1);
  // Drawn over the same frame with empty titles; the colour change is kept between Push_ENV and
  // Pop_ENV so it does not reach later figures.
  if (nf > 0) {
    m_pCanvas->Push_ENV();
    m_pCanvas->SetCurColor(0);
    m_pCanvas->Draw_Curve2(x, y, nf, zf.data(), f1.data(), f2.data(), lowest, 0, lo, hi, 5000, 3000, 10, 4, "", "", 0, 1,
                           1);
    m_pCanvas->Pop_ENV();
  }
  return 1;
}

int CZM_JiSuan_Zhuang::Draw_NeiLi(CCapdesignData*, int gongKuang, int s, const char* title) {
  if (!m_pCanvas) return 0;
  const HPZ_ZM& h = m_Hpz;
  const int n = std::min(h.node_num, kMaxDrawnNodes);
  std::vector<float> z(n), ma(n), mb(n), qa(n), qb(n), u(n), ra(n), rb(n), la(n), lb(n);
  for (int i = 0; i < n; ++i) {
    const HPZ_NODE& nd = h.node[i];
    z[i] = nd.depth;
    ma[i] = nd.m_above[0], mb[i] = nd.m_below[0];
    qa[i] = nd.q_above[0], qb[i] = nd.q_below[0];
    u[i] = nd.disp[0];
    ra[i] = nd.react[0], rb[i] = nd.react_below[0];
    // The node at the excavation level carries the first spring below it; the figure starts
    // the soil's reaction from 0 there, as above it.
    if (std::fabs(nd.depth - h.dig_depth) < 0.01f) ra[i] = rb[i] = 0;
    la[i] = -nd.limit_above, lb[i] = -nd.limit_below;
  }
  // The extra 8000 places the force curves below the pressure figure of the same step and case.
  const float x = s * 22000.0f, y = -gongKuang * 20000.0f - 8000;
  Draw_NeiLi_QuXian(m_pCanvas, x + 5000, y, n, z.data(), ma.data(), mb.data(), "弯矩(kN-m)");
  Draw_NeiLi_QuXian(m_pCanvas, x + 10000, y, n, z.data(), qa.data(), qb.data(), "剪力(kN)");
  // Displacement has one value per node, unlike moment and shear, so the same array serves for
  // both sides.
  Draw_NeiLi_QuXian(m_pCanvas, x + 15000, y, n, z.data(), u.data(), u.data(), "位移(mm)");
  // The reactions against what the soil can give.
  Draw_NeiLi_QuXian2(m_pCanvas, x + 20000, y, n, z.data(), ra.data(), rb.data(), la.data(), lb.data(), "土反力(kPa)");
  m_pCanvas->Push_ENV();
  m_pCanvas->SetCurStyle("HZ");
  m_pCanvas->SetCurColor("2");
  m_pCanvas->Draw_Text(x + 12000, y - 1200, 400, 0, title);
  m_pCanvas->Draw_Line(x + 5000, y - 1400, x + 23000, y - 1400, 1.0f);
  m_pCanvas->Pop_ENV();
  return 1;
}

void CZM_JiSuan_Zhuang::Draw_Envelope(int steps) {
  if (!m_pCanvas || m_BaoLuo.empty()) return;
  const int n = std::min(static_cast<int>(m_BaoLuo.size()), kMaxDrawnNodes);
  std::vector<float> z(n), a(n), b(n), a2(n), b2(n), c(n), d(n), c2(n), d2(n);
  for (int i = 0; i < n; ++i) {
    const CZM_PointRes& r = m_BaoLuo[i];
    z[i] = r.z, a[i] = r.Mmax, b[i] = r.Mmin, a2[i] = r.Mmax2, b2[i] = r.Mmin2;
    c[i] = r.Vmax, d[i] = r.Vmin, c2[i] = r.Vmax2, d2[i] = r.Vmin2;
  }
  // Step columns count from 0, so the step total itself names the next free column: three steps
  // fill 0 to 2 and the envelope starts at 66000.
  const float x = steps * 22000.0f, y = -m_nGongKuang * 20000.0f - 8000;
  Draw_NeiLi_QuXian2(m_pCanvas, x + 6000, y, n, z.data(), a.data(), b.data(), a2.data(), b2.data(), "弯矩包络(kM-m)");
  Draw_NeiLi_QuXian2(m_pCanvas, x + 11000, y, n, z.data(), c.data(), d.data(), c2.data(), d2.data(), "剪力包络(kN)");
  m_pCanvas->Push_ENV();
  m_pCanvas->SetCurStyle("HZ");
  m_pCanvas->SetCurColor("2");
  m_pCanvas->Draw_Text(x + 9000, y - 1200, 400, 0, "包络结果");
  m_pCanvas->Draw_Line(x + 6000, y - 1400, x + 14000, y - 1400, 1.0f);
  m_pCanvas->Pop_ENV();
}
