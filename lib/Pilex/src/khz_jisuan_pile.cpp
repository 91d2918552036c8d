// The anti-slide pile calculation: per load case the load on the free part,
// the pile on elastic supports with its anchors, the bars, the book and the
// case drawing; then the anchor design on the anchor forces found.
#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "drawkit3d/base_sgt.h"
#include "drawkit3d/globals.h"
#include "drawkit3d/messages.h"
#include "drawkit3d/textfile.h"
#include "drawkit3d/varscript.h"
#include "murmsh/SoilColumn.h"
#include "pilex/khz_jisuan.h"
#include "pilex/khz_sketch.h"
#include "khz_pilecalc.h"

namespace {
constexpr float kPi = 3.14159265f;
}

// m_Hpz is held by a unique_ptr and frees itself, while m_pCanvas is a raw pointer that this class
// owns and deletes in its destructor.
CKHZ_JiSuan_PinwallZhuang::CKHZ_JiSuan_PinwallZhuang() : m_Hpz(std::make_unique<HPZ>()) {}
CKHZ_JiSuan_PinwallZhuang::~CKHZ_JiSuan_PinwallZhuang() { delete m_pCanvas; }

int CKHZ_JiSuan_PinwallZhuang::PointNum() const { return pilex::pilecalc::PointNum(*this); }
pilex::PilePoint CKHZ_JiSuan_PinwallZhuang::GetPoint(int i) const { return pilex::pilecalc::GetPoint(*this, i); }
int CKHZ_JiSuan_PinwallZhuang::NodeAt(float z) const { return pilex::pilecalc::NodeAt(*this, z); }

// Gathers the item's fields for the shared pile engine. The layer values and the supports go in as
// pointers to the item's own arrays, so m must outlive the returned input. The free length h1 is
// the pile length less the embedded length: 15 m with 5 m embedded gives 10 m.
pilex::PileInput CKHZ_JiSuan_PinwallZhuang::Input(CKHZ_PinwallZhuang* m) const {
  pilex::PileInput in{};
  in.h1 = m->m_fL - m->m_fQianRu, in.embed = m->m_fQianRu, in.spacing = m->m_fJianJu;
  in.layers = m->m_nTuCengNum;
  in.thick = m->m_fTuCengHou, in.gama = m->m_fTuCengGama, in.M = m->m_fM, in.C = m->m_fC, in.K = m->m_fK;
  in.method = m->m_nFangFa, in.toe = m->m_nZhuangDi, in.section = m->m_nJieMian;
  in.b = m->m_fZhuangKuan, in.h = m->m_fZhuangGao, in.d = m->m_fZhuangJing;
  in.concrete = m->m_nZhuangHNT, in.bar = m->m_nZhuangZongJin, in.stirrup = m->m_nZhuangGuJin;
  in.stirrupSpace = m->m_fGuJinJianJu, in.cover = m->m_fZhuangBaoHu;
  in.tensionAngle = m->m_fLaQuJiao, in.ratio = m->m_fYaLaBi, in.uniform = m->m_nJunYun;
  in.A = m->m_fA, in.A1 = m->m_fA1, in.capK = m->m_fMaoSuoK;
  in.anchors = std::clamp(m->m_nMaoGanNum, 0, CKHZ_PinwallZhuang::kMaxMaoGan);
  in.supports = m->m_ZhiCheng;
  return in;
}

// Runs the whole item: opens the book, prints the given data, checks it, then runs each load case
// with its own drawing and designs the anchors last. Returns 1 when the data passed and no case
// failed. The anchor design has no say in the result.
int CKHZ_JiSuan_PinwallZhuang::JiSuan(CKHZ_PinwallZhuang* m) {
  if (!m) return 0;
  m_pModel = m;
  m->m_nJiSuanMuBiao = 0;
  m->m_nJiChuLeiXing = 0;
  // The engines see a vertical pile back over the whole pile.
  m_fH1 = m->m_fL, m_fDx0 = 0, m_fAlfa = 0;
  // The item holds the wall friction angle in degrees; m_fDelta is in radians.
  m_fDelta = m->m_fQiangBei_Delta * kPi / 180;
  OpenBook(m->GetRtfFileName(0));
  FILE* fp = m_pFile;
  if (fp) {
    fprintf_stored(fp, "抗滑动桩验算\n");
    fprintf_stored(fp, "计算项目： %s\n", m->m_strName.GetString());
    fprintf_stored(fp, "------------------------------------------------------------------------\n");
    fprintf_stored(fp, "原始条件:\n");
    const CString sketch = m->GetDxfFileName(0);
    if (!sketch.IsEmpty()) pilex::Script(fp, CStringFormat("InsertDxf=%s", sketch.GetString()).GetString());
    m->Out_TiaoJian(fp);
    int counter = 0;
    m->OutGuiFan(fp, counter);
    std::snprintf(m_szLine, sizeof m_szLine, "注意：内力计算时，滑坡推力、库仑土压力分项(安全)系数 = %.3f\n",
                  G_VAV_Option.m_fValue[18]);
    pilex::ScriptText(fp, m_szLine, 0xFF0000, 1.0f);
  }
  // Results of data the pile cannot take would be quietly wrong: stop instead.
  const float h1 = m->m_fL - m->m_fQianRu;
  CString bad;
  // The comparisons are written as !(x > limit) so that a NaN is refused as well. The chain stops
  // at the first fault, so IsDataValid, which puts out messages of its own, runs only when the
  // earlier checks have passed.
  if (!(h1 > 0.001f) || !(m->m_fQianRu > 0.001f)) bad = "桩长必须大于嵌入深度，且嵌入深度大于0。";
  else if (!(m->m_fJianJu > 0)) bad = "桩间距必须大于0。";
  else if (m->m_nTuCengNum < 1 || m->m_nTuCengNum > CKHZ_PinwallZhuang::kMaxCeng) bad = "嵌固段土层数错误。";
  else if (m->m_nTuiLiFenBu == 2 && !(m->m_fQ1Q2 >= 0)) bad = "推力梯形分布的上下比值不能为负。";
  else if (!m->IsDataValid()) bad = "锚索(杆)位置错误。";
  if (!bad.IsEmpty()) {
    tell_error(201, bad.GetString());
    ColourLine(false, "%s计算中止!\n", bad.GetString());
    CloseBook();
    return 0;
  }
  int codes[kMaxGK];
  CString names[kMaxGK];
  const int n = Get_GongKuang(m, codes, names);
  int ok = 1;
  // The first failing case ends the loop through ok. Its drawing is still finished under its own
  // name before the loop stops.
  for (int i = 0; i < n && ok; ++i) {
    pilex::pilecalc::NewCaseDrawing(*this);
    if (fp) {
      fprintf_stored(fp, "=====================================================================\n");
      fprintf_stored(fp, "第 %d 种情况:  %s\n", i + 1, names[i].GetString());
    }
    ok = JiSuan_OneZuhe(codes[i], 0);
    if (!ok) {
      tell_error(201, m_strError.GetString());
      ColourLine(false, "%s计算中止!\n", m_strError.GetString());
    }
    // Result name 0 is the sketch, so case i takes name i + 1, in the order in which SetFileName
    // adds the results.
    pilex::pilecalc::FinishCaseDrawing(*this, CStringFormat("第 %d 种情况: %s", i + 1, names[i].GetString()), m->GetDxfFileName(i + 1));
  }
  CloseBook();
  if (!ok) return 0;
  // Each case run wrote its anchors' forces; a case the item does not have keeps none, so the
  // anchor design never shows a force left over from the defaults or from an earlier site.
  for (int k = 0; k < 4; ++k) {
    if (std::find(codes, codes + n, k) != codes + n) continue;
    for (int a = 0; a < std::clamp(m->m_nMaoGanNum, 0, CKHZ_PinwallZhuang::kMaxMaoGan); ++a) m->m_MaoGan[a].m_fNeiLi[k] = 0;
  }
  // The order matters: the code edition goes into the flags first, Set_XiShu then derives the
  // factors, and MaoGan_NeiLi multiplies the forces by one of them before MaoGanSheJi designs on
  // the result.
  if (m->m_bMaoGanSheJi && m->m_nMaoGanNum > 0) {
    m->m_MaoGanCS.m_nFlag[4] = m->m_nGuiFanBan;
    m->m_MaoGanCS.Set_XiShu();
    m->MaoGan_NeiLi();
    m->MaoGanSheJi();
  }
  return 1;
}

// Prepares one case and runs it. The condition and safety factor calls get a throwaway copy, so
// whatever they change in it does not reach the item. m_nGongKuang has to be set before YanSuan,
// because the force calculation and the table read the case from there.
int CKHZ_JiSuan_PinwallZhuang::JiSuan_OneZuhe(int code, int) {
  m_nGongKuang = code;
  auto copy = std::make_unique<CKHZ_PinwallZhuang>(*m_pModel);
  int bDiZhen = 0, b2 = 1, b3 = 1;
  Get_JiSuanTiaoJian(copy.get(), code, bDiZhen, b2, b3);
  Set_RongXuXiShu(copy.get(), bDiZhen, b2, b3);
  m_bDiZhen = bDiZhen;
  return YanSuan(code, 0);
}

// Runs one case in fixed order: load, load drawing, water table, pile forces, bars. Each later
// step reads members the earlier ones left in this object. The item copies handed to the steps are
// refreshed from m_pModel, so a change one step makes to its copy is not carried into the next.
int CKHZ_JiSuan_PinwallZhuang::YanSuan(int code, int) {
  auto B = std::make_unique<CKHZ_PinwallZhuang>(*m_pModel);
  if (!Cal_TuYaLi(code, 0, B.get())) return 0;
  Draw_TuYaLi_Tu(B.get(), code, "全墙的土压力");
  // The second argument is the level of the ground at the pile: wall top level less the free
  // length. A top at 100 with 15 m of pile and 5 m embedded gives 90.
  if (code != 0 && m_pModel->IsJinShui() && m_pFile)
    m_pModel->OutJSS_SYL(m_pFile, m_pModel->m_fQiangDingBiaoGao - (m_pModel->m_fL - m_pModel->m_fQianRu));
  auto A = std::make_unique<CKHZ_PinwallZhuang>(*m_pModel);
  if (!NeiLi_JiSuan(A.get())) return 0;
  *A = *m_pModel;
  return PeiJin_JiSuan(A.get());
}

// Fills the pressure distribution for one case: code 0 takes the landslide thrust, the other codes
// the Coulomb pressure, from which the cover in front may be deducted. Distribution and cover
// arrays are cleared first, so a case without cover resistance adds zeros in NeiLi_JiSuan and
// nothing remains from the case before.
int CKHZ_JiSuan_PinwallZhuang::Cal_TuYaLi(int code, float, CKHZ_PinwallZhuang* m) {
  TYL_FENBU& f = FenBu();
  f = TYL_FENBU();
  std::fill(std::begin(m_fBeiDong_Shang), std::end(m_fBeiDong_Shang), 0.0f);
  std::fill(std::begin(m_fBeiDong_Xia), std::end(m_fBeiDong_Xia), 0.0f);
  FILE* fp = m_pFile;
  if (code == 0) {
    if (fp) fprintf_stored(fp, "  [桩身所受推力计算]\n");
    Reset_h0_bDiZheng(code, m, 0, 0, 0, 0);
    m_bDiErPoLieMian = 0;
    const float h1 = std::max(m->m_fL - m->m_fQianRu, 0.00001f);
    // The sliding layer is held between a hair above zero and the free length, so it can neither
    // vanish nor reach below the ground line.
    const float t = std::min(std::max(m->m_fHuaTuHou, 0.00001f), h1);
    pilex::pilecalc::ThrustPoints(*this, m->m_fTuiLi, m->m_fQianKangLi, h1, t, m->m_nTuiLiFenBu, m->m_fQ1Q2, m->m_fJianJu);
    if (m->IsJinShui()) {
      m_TuYaLi.AddSW(murus::ShuiWei_Wai(*m));
      m_TuYaLi.AddSW(murus::ShuiWei_Nei(*m));
    }
    return 1;
  }
  const float h1 = m->m_fL - m->m_fQianRu;
  Reset_h0_bDiZheng(code, m, 0, 0, 0, 0);
  if (!pilex::pilecalc::CoulombPoints(*this, m, h1)) return 0;
  const float t = m->m_fHuaTuHou;
  if (m->m_nFuTuBeiDong != 1 || !(t > 0.00001f)) return 1;
  // Depth of the cover's surface below the pile top: a free length of 10 m with 2 m of cover gives
  // 8 m.
  const float top = h1 - t;
  m_TuYaLi.AddSW(-top);
  const float dw = -murus::ShuiWei_Wai(*m);
  // dd is the cover above the water, ds the part below it. With the cover from 8 to 10 m, water at
  // 9 m gives 1 and 1 in three zones. Water at 7 m gives 0 and 2, all wet; water at 12 m gives 2
  // and 0, all dry. The dry test comes last so that an item without water ends up dry whatever the
  // first test found.
  float dd = dw - top, ds = h1 - dw;
  int zones = 3;
  if (dd < 0.00001f) zones = 2, dd = 0, ds = t;
  if (dd - t > -0.00001f || !m->IsJinShui()) zones = 1, dd = t, ds = 0;
  // Rankine passive coefficient; a friction angle of 30 degrees gives tan(60) squared, which is 3.
  const float Kp = std::pow(std::tan((45 + m->m_fFuTuFai / 2) * kPi / 180), 2.0f);
  const float k = m->m_fFuTuXiShu, c2 = 2 * m->m_fFuTuC * std::sqrt(Kp);
  const float p0 = c2 * k;
  const float p1 = (m->m_fFuTuGama * dd * Kp + c2) * k;
  // The pressure grows with the weight above, moist over dd and m_fFuTuGamaF over ds. With Kp 3,
  // no cohesion, factor 1, weights 18 and 8 and 1 m of each, p1 is 54 and p2 is 24 + 54 = 78.
  const float p2 = (m->m_fFuTuGamaF * ds * Kp + m->m_fFuTuGama * dd * Kp + c2) * k;
  for (int i = 0; i < f.m_nNum; ++i) {
    const float z = f.m_fZ[i];
    if (z < top - 0.001f || z > h1 + 0.001f) continue;
    // Values are negative because they oppose the load. Shang is the value just above a point and
    // Xia the one just below it, so the resistance starts in Xia at the cover's surface and ends
    // in Shang at the ground line.
    if (std::fabs(z - top) < 0.001f) m_fBeiDong_Shang[i] = 0, m_fBeiDong_Xia[i] = -p0;
    if (zones == 3 && std::fabs(z - (top + dd)) < 0.001f) m_fBeiDong_Shang[i] = m_fBeiDong_Xia[i] = -p1;
    if (std::fabs(z - h1) < 0.001f) m_fBeiDong_Shang[i] = -p2, m_fBeiDong_Xia[i] = 0;
  }
  for (int i = 0; i < f.m_nNum; ++i) {
    if (m_fBeiDong_Shang[i] > -0.001f) m_fBeiDong_Shang[i] = 0;
    if (m_fBeiDong_Xia[i] > -0.001f) m_fBeiDong_Xia[i] = 0;
  }
  return 1;
}

// Turns the distribution into the load on the pile, adds the water, solves the pile, then draws
// and writes the result. Cal_TuYaLi must have run for the same case, as its distribution and its
// cover arrays are both read here.
int CKHZ_JiSuan_PinwallZhuang::NeiLi_JiSuan(CKHZ_PinwallZhuang* m) {
  if (m_pFile) fprintf_stored(m_pFile, "\n(一) 桩身内力计算\n");
  const TYL_FENBU& f = FenBu();
  const float gE = m_fFX_TuYaLi;
  // Coulomb pressure acts at the wall friction angle, so its horizontal part is taken. The thrust
  // of case 0 goes in undiminished.
  const float c = m_nGongKuang != 0 ? std::cos(m->m_fQiangBei_Delta * kPi / 180) : 1.0f;
  m_nLoadNum = std::clamp(f.m_nNum, 0, TYL_FENBU::kMax);
  for (int i = 0; i < m_nLoadNum; ++i) {
    m_fLoadZ[i] = f.m_fZ[i];
    // The cover can take the load down to nothing but never turn it round.
    m_fLoadA[i] = std::max(gE * (c * f.m_fP_Shang[i] + m_fBeiDong_Shang[i]), 0.0f);
    m_fLoadB[i] = std::max(gE * (c * f.m_fP_Xia[i] + m_fBeiDong_Xia[i]), 0.0f);
    if (m_fLoadA[i] < 0.00001f) m_fLoadA[i] = 0;
    if (m_fLoadB[i] < 0.00001f) m_fLoadB[i] = 0;
  }
  // Water is added after the cut at zero, so spare resistance of the cover is not set against the
  // water pressure.
  if (m_nGongKuang != 0 && m->IsJinShui())
    VAV_AddWater_JiSuanNeiLi(m->m_fQiangDingBiaoGao, 0, m->m_fShuiWei_Nei, m->m_fShuiWei_Wai, m_fLoadZ, m_nLoadNum,
                             m_fLoadA, m_fLoadB, m_fFX_ShuiYaLi, 1);
  if (!pilex::pilecalc::Solve(*this, Input(m))) return 0;
  Draw_NeiLi(m, 1, "内力计算结果");
  Write_NeiLi(&m_PileShuJu, m_pFile);
  return 1;
}

// Without a canvas nothing is drawn and 0 is returned, which NeiLi_JiSuan ignores. The two buffers
// hold 1000 values, the same cap PassiveReference keeps to; change both together.
int CKHZ_JiSuan_PinwallZhuang::Draw_NeiLi(CKHZ_PinwallZhuang* m, int row, const char* caption) {
  if (!m_pCanvas) return 0;
  std::vector<float> refA(1000), refB(1000);
  PassiveReference(m, refA.data(), refB.data());
  return pilex::pilecalc::DrawNeiLi(*this, row, caption, refA.data(), refB.data());
}

// Must run even without a book, since it also stores each anchor's force for the anchor design.
// The forces go to m_pModel and not to the case's working copy, which is discarded when the case
// ends.
void CKHZ_JiSuan_PinwallZhuang::Write_NeiLi(CPile_ShuJu* d, FILE* fp) {
  CKHZ_PinwallZhuang* own = m_pModel;
  static const char* kMethod[3] = {"    计算方法: m 法\n", "    计算方法: C 法\n", "    计算方法: K 法\n"};
  if (fp) fprintf_stored(fp, "%s", kMethod[std::clamp(d->m_nMethod, 0, 2)]);
  pilex::pilecalc::WriteMaxima(*this, fp, "    最 大  位 移 = %.0f(mm)   \n");
  if (PointNum() == 0) return;
  if (own->m_fMaoSuoK > 0.00001f && fp)
    fprintf_stored(fp, "    桩顶锚索水平拉力 = %.3f(kN)   \n", std::max(0.0f, own->m_fMaoSuoK * GetPoint(0).Stretch()));
  float z = 0;
  const int gk = std::clamp(m_nGongKuang, 0, 2);
  for (int i = 0; i < std::clamp(own->m_nMaoGanNum, 0, CKHZ_PinwallZhuang::kMaxMaoGan); ++i) {
    // Support spacings are measured from one anchor to the next, so the depth is their running
    // sum; the force is then taken at the pile node that NodeAt gives for it.
    z += own->m_ZhiCheng[i].m_fJianJu;
    const pilex::PilePoint p = GetPoint(NodeAt(z));
    // An anchor pulled from the pile carries its prestress only.
    const float force = own->m_MaoGan[i].m_fYuJiaLi + std::max(0.0f, own->m_ZhiCheng[i].m_fGangDu * p.Stretch());
    own->m_MaoGan[i].m_fNeiLi[gk] = force;
    if (fp) fprintf_stored(fp, "    第%d道锚索水平拉力 = %.3f(kN)  距离桩顶%.3f(m)  \n", i + 1, force, p.z);
  }
  if (!fp) return;
  fprintf_stored(fp, "      点号    距顶距离    弯矩        剪力        位移     土反力\n");
  fprintf_stored(fp, "                (m)      (kN-m)      (kN)        (mm)     (kPa)\n");
  for (int i = 0; i < PointNum(); ++i) {
    const pilex::PilePoint p = GetPoint(i);
    // Moments and shears below 0.001 are printed as plain zero; otherwise -0.0004 would appear as
    // -0.000.
    fprintf_stored(fp, "     %4d %10.3f %10.3f %10.3f %10.2f %10.3f\n", i + 1, p.z, std::fabs(p.M) < 0.001f ? 0 : p.M,
                   std::fabs(p.V) < 0.001f ? 0 : p.V, p.disp, p.react);
  }
}

int CKHZ_JiSuan_PinwallZhuang::PeiJin_JiSuan(CKHZ_PinwallZhuang* m) { return pilex::pilecalc::PeiJin(*this, Input(m), true); }

// Fills the passive pressure limits that are drawn beside the soil reaction, one value just above
// and one just below each node. Both buffers need room for the node count or 1000, whichever is
// less.
void CKHZ_JiSuan_PinwallZhuang::PassiveReference(CKHZ_PinwallZhuang* m, float* upper, float* lower) const {
  const int n = std::min(PointNum(), 1000);
  const int layers = std::clamp(m->m_nTuCengNum, 1, CKHZ_PinwallZhuang::kMaxCeng);
  soil_date_xy s;
  s.Prepare_Memery(layers + 1);
  const bool cover = m->m_nCanKaoXianFuTu == 1;
  soil_layer_date& L0 = s.layers[0];
  // Layer 0 is always the cover and has zero thickness when it is not counted, so the pile's layer
  // i stays at i + 1 either way. Cohesion is left out of all layers.
  L0.thick = cover ? m->m_fHuaTuHou : 0.0f;
  L0.gama = m->m_fFuTuGama, L0.c = 0, L0.fai = m->m_fFai[0], L0.kp_factor = m->m_fBeiDongXiShu[0];
  for (int i = 0; i < layers; ++i) {
    soil_layer_date& L = s.layers[i + 1];
    L.thick = m->m_fTuCengHou[i], L.gama = m->m_fTuCengGama[i], L.c = 0, L.fai = m->m_fFai[i];
    L.kp_factor = m->m_fBeiDongXiShu[i];
  }
  s.top = m->m_fQianRu + (cover ? m->m_fHuaTuHou : 0.0f);
  // A water level far below the pile keeps all the soil dry.
  s.water = s.water2 = -10000.0f;
  for (int i = 0; i < n; ++i) {
    // Heights are measured up from the pile toe. With 15 m of pile and 5 m embedded, the node at
    // depth 10 has h = 5: its upper value lies 1 mm above the ground and is 0, its lower value
    // lies 1 mm inside the soil and gets the pressure, with a minus sign.
    const float h = m->m_fL - m_Hpz->node[i].depth;
    upper[i] = h + 0.001f > m->m_fQianRu ? 0.0f : -s.get_soil_press_p(h + 0.001f);
    lower[i] = h - 0.001f > m->m_fQianRu ? 0.0f : -s.get_soil_press_p(h - 0.001f);
  }
}
