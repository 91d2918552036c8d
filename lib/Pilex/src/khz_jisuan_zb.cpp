// The pile-plate anti-slide wall: its piles as the anti-slide pile without
// anchors and cover, and the lagging plates as slabs between two piles.
#include <algorithm>
#include <cmath>
#include <memory>

#include "calcore/BeamFrontEnd.h"
#include "drawkit3d/base_sgt.h"
#include "drawkit3d/globals.h"
#include "drawkit3d/messages.h"
#include "drawkit3d/numerics.h"
#include "drawkit3d/textfile.h"
#include "drawkit3d/varscript.h"
#include "pilex/khz_jisuan.h"
#include "pilex/khz_sketch.h"
#include "khz_pilecalc.h"

namespace {
constexpr float kPi = 3.14159265f;
// The plate wall's piles stand in soil of this weight whatever the layers say.
constexpr float kSoilGama = 18.0f;
}  // namespace

CKHZ_JiSuan_ZhuangBan::CKHZ_JiSuan_ZhuangBan() : m_Hpz(std::make_unique<HPZ>()) {}
// The canvas is a raw pointer owned by this class; the pile nodes are released by their
// unique_ptr.
CKHZ_JiSuan_ZhuangBan::~CKHZ_JiSuan_ZhuangBan() { delete m_pCanvas; }

int CKHZ_JiSuan_ZhuangBan::PointNum() const { return pilex::pilecalc::PointNum(*this); }
pilex::PilePoint CKHZ_JiSuan_ZhuangBan::GetPoint(int i) const { return pilex::pilecalc::GetPoint(*this, i); }
int CKHZ_JiSuan_ZhuangBan::NodeAt(float z) const { return pilex::pilecalc::NodeAt(*this, z); }

// Fills the engine's input for a pile without supports. The caller lends gama, which needs
// kMaxCeng entries and is overwritten. The input keeps pointers to it and to the item's arrays, so
// both must live as long as the input is used.
pilex::PileInput CKHZ_JiSuan_ZhuangBan::Input(CKHZ_ZhuangBan* m, float* gama) const {
  pilex::PileInput in{};
  in.h1 = m->m_fL - m->m_fQianRu, in.embed = m->m_fQianRu, in.spacing = m->m_fJianJu;
  in.layers = m->m_nTuCengNum;
  std::fill(gama, gama + CKHZ_ZhuangBan::kMaxCeng, kSoilGama);
  in.thick = m->m_fTuCengHou, in.gama = gama, in.M = m->m_fM, in.C = m->m_fC, in.K = m->m_fK;
  in.method = m->m_nFangFa, in.toe = m->m_nZhuangDi, in.section = m->m_nJieMian;
  in.b = m->m_fZhuangKuan, in.h = m->m_fZhuangGao, in.d = m->m_fZhuangJing;
  in.concrete = m->m_nZhuangHNT, in.bar = m->m_nZhuangZongJin, in.stirrup = m->m_nZhuangGuJin;
  in.stirrupSpace = m->m_fGuJinJianJu, in.cover = m->m_fZhuangBaoHu;
  in.tensionAngle = m->m_fLaQuJiao, in.ratio = m->m_fYaLaBi, in.uniform = m->m_nJunYun;
  in.A = m->m_fA, in.A1 = m->m_fA1, in.capK = m->m_fMaoSuoK;
  in.anchors = 0, in.supports = nullptr;
  return in;
}

// Runs the item from the given data through all its load cases and returns 1 only if each case
// succeeded. The book stays open over all cases and is closed on the refusal path as well as at
// the end.
int CKHZ_JiSuan_ZhuangBan::JiSuan(CKHZ_ZhuangBan* m) {
  if (!m) return 0;
  m_pModel = m;
  m->m_nJiSuanMuBiao = 0;
  m->m_nJiChuLeiXing = 0;
  // The engines see a vertical pile back over the whole pile.
  m_fH1 = m->m_fL, m_fDx0 = 0, m_fAlfa = 0;
  m_fDelta = m->m_fQiangBei_Delta * kPi / 180;
  OpenBook(m->GetRtfFileName(0));
  FILE* fp = m_pFile;
  if (fp) {
    fprintf_stored(fp, "桩板式抗滑挡土墙验算\n");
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
  CString bad;
  // The embedded length and the free length must each exceed 1 mm, because the solution needs a
  // loaded part and a supported part. A NaN fails these negated tests too.
  if (!(m->m_fL - m->m_fQianRu > 0.001f) || !(m->m_fQianRu > 0.001f)) bad = "桩长必须大于嵌入深度，且嵌入深度大于0。";
  else if (!(m->m_fJianJu > 0)) bad = "桩间距必须大于0。";
  else if (m->m_nTuCengNum < 1 || m->m_nTuCengNum > CKHZ_ZhuangBan::kMaxCeng) bad = "嵌固段土层数错误。";
  else if (m->m_nTuiLiFenBu == 2 && !(m->m_fQ1Q2 >= 0)) bad = "推力梯形分布的上下比值不能为负。";
  if (!bad.IsEmpty()) {
    // A refusal is told twice, on screen and in the book, so that the saved book shows why it ends
    // here.
    tell_error(201, bad.GetString());
    ColourLine(false, "%s计算中止!\n", bad.GetString());
    CloseBook();
    return 0;
  }
  int codes[kMaxGK];
  CString names[kMaxGK];
  const int n = Get_GongKuang(m, codes, names);
  int ok = 1;
  for (int i = 0; i < n && ok; ++i) {
    pilex::pilecalc::NewCaseDrawing(*this);
    if (fp) {
      fprintf_stored(fp, "=====================================================================\n");
      fprintf_stored(fp, "第 %d 种情况:  %s\n", i + 1, names[i].GetString());
    }
    // Once a case returns 0 the loop condition ends the run, but the case's drawing is completed
    // first.
    ok = JiSuan_OneZuhe(codes[i], 0);
    if (!ok) {
      tell_error(201, m_strError.GetString());
      ColourLine(false, "%s计算中止!\n", m_strError.GetString());
    }
    pilex::pilecalc::FinishCaseDrawing(*this, CStringFormat("第 %d 种情况: %s", i + 1, names[i].GetString()), m->GetDxfFileName(i + 1));
  }
  CloseBook();
  return ok;
}

// Sets up the conditions and safety factors of one case on a copy that is then dropped, and hands
// over to YanSuan. The earthquake flag outlasts the copy in m_bDiZhen.
int CKHZ_JiSuan_ZhuangBan::JiSuan_OneZuhe(int code, int) {
  auto copy = std::make_unique<CKHZ_ZhuangBan>(*m_pModel);
  int bDiZhen = 0, b2 = 1, b3 = 1;
  Get_JiSuanTiaoJian(copy.get(), code, bDiZhen, b2, b3);
  Set_RongXuXiShu(copy.get(), bDiZhen, b2, b3);
  m_bDiZhen = bDiZhen;
  return YanSuan(code, 0);
}

// Runs load, pile forces, pile bars and plates for one case. NeiLi_JiSuan has to come before
// Ban_JiSuan, because the plates take their pressure from the load arrays it leaves. The case's
// result is that of the plates; PeiJin_JiSuan's return value is not used.
int CKHZ_JiSuan_ZhuangBan::YanSuan(int code, int) {
  // NeiLi_JiSuan gets no case argument and reads it from this member, so it must be set before any
  // step runs.
  m_nCurGongKuang = code;
  auto B = std::make_unique<CKHZ_ZhuangBan>(*m_pModel);
  if (!Cal_TuYaLi(code, 0, B.get())) return 0;
  Draw_TuYaLi_Tu(B.get(), code, "全墙的土压力");
  if (code != 0 && m_pModel->IsJinShui() && m_pFile)
    m_pModel->OutJSS_SYL(m_pFile, m_pModel->m_fQiangDingBiaoGao - (m_pModel->m_fL - m_pModel->m_fQianRu));
  auto A = std::make_unique<CKHZ_ZhuangBan>(*m_pModel);
  if (!NeiLi_JiSuan(A.get())) return 0;
  *A = *m_pModel;
  PeiJin_JiSuan(A.get());
  *A = *m_pModel;
  return Ban_JiSuan(A.get());
}

// Fills the pressure distribution over the free length, from the landslide thrust for code 0 and
// from the Coulomb pressure otherwise. It is emptied first, so no points of the previous case
// remain.
int CKHZ_JiSuan_ZhuangBan::Cal_TuYaLi(int code, float, CKHZ_ZhuangBan* m) {
  TYL_FENBU& f = FenBu();
  f = TYL_FENBU();
  if (code == 0) {
    if (m_pFile) fprintf_stored(m_pFile, "  [桩身所受推力计算]\n");
    Reset_h0_bDiZheng(code, m, 0, 0, 0, 0);
    m_bDiErPoLieMian = 0;
    const float h1 = std::max(m->m_fL - m->m_fQianRu, 0.00001f);
    // This pile has no cover in front: the resistance goes in as 0, and -1 stands where the
    // anchored pile passes the thickness of its sliding layer.
    pilex::pilecalc::ThrustPoints(*this, m->m_fTuiLi, 0, h1, -1, m->m_nTuiLiFenBu, m->m_fQ1Q2, m->m_fJianJu);
    if (m->IsJinShui()) {
      m_TuYaLi.AddSW(murus::ShuiWei_Wai(*m));
      m_TuYaLi.AddSW(murus::ShuiWei_Nei(*m));
    }
    return 1;
  }
  Reset_h0_bDiZheng(code, m, 0, 0, 0, 0);
  return pilex::pilecalc::CoulombPoints(*this, m, m->m_fL - m->m_fQianRu);
}

// Builds the pile's load from the distribution, solves the pile, and draws and writes the forces.
// The load arrays stay filled afterwards for Ban_JiSuan.
int CKHZ_JiSuan_ZhuangBan::NeiLi_JiSuan(CKHZ_ZhuangBan* m) {
  if (m_pFile) fprintf_stored(m_pFile, "\n(一) 桩身内力计算\n");
  const TYL_FENBU& f = FenBu();
  const float gE = m_fFX_TuYaLi;
  const float c = m_nCurGongKuang != 0 ? std::cos(m->m_fQiangBei_Delta * kPi / 180) : 1.0f;
  m_nLoadNum = std::clamp(f.m_nNum, 0, TYL_FENBU::kMax);
  for (int i = 0; i < m_nLoadNum; ++i) {
    m_fLoadZ[i] = f.m_fZ[i];
    // Load factor times the horizontal part of the pressure: factor 1.2, cosine 0.5 and pressure
    // 50 give 30. Values keep their sign here, with no cut at zero as for the pile with cover.
    m_fLoadA[i] = gE * c * f.m_fP_Shang[i];
    m_fLoadB[i] = gE * c * f.m_fP_Xia[i];
  }
  // The thrust case gets no water load; for the other cases the water is added on top of the
  // factored soil load, with its own factor m_fFX_ShuiYaLi.
  if (m_nCurGongKuang != 0 && m->IsJinShui())
    VAV_AddWater_JiSuanNeiLi(m->m_fQiangDingBiaoGao, 0, m->m_fShuiWei_Nei, m->m_fShuiWei_Wai, m_fLoadZ, m_nLoadNum,
                             m_fLoadA, m_fLoadB, m_fFX_ShuiYaLi, 1);
  // The input points into this array, so it has to be declared outside the Solve call and stay
  // alive until Solve returns.
  float gama[CKHZ_ZhuangBan::kMaxCeng];
  if (!pilex::pilecalc::Solve(*this, Input(m, gama))) return 0;
  Draw_NeiLi(m, 1, "内力计算结果");
  Write_NeiLi(&m_PileShuJu, m_pFile);
  return 1;
}

// The plate wall has no passive reference lines, hence the two null pointers.
int CKHZ_JiSuan_ZhuangBan::Draw_NeiLi(CKHZ_ZhuangBan*, int row, const char* caption) {
  return pilex::pilecalc::DrawNeiLi(*this, row, caption, nullptr, nullptr);
}

// Writes the book and nothing else, so it can leave at once without one. The anchored pile's
// version cannot, as it stores anchor forces on the way.
void CKHZ_JiSuan_ZhuangBan::Write_NeiLi(CPile_ShuJu* d, FILE* fp) {
  if (!fp) return;
  static const char* kMethod[3] = {"    计算方法: m 法\n", "    计算方法: C 法\n", "    计算方法: K 法\n"};
  fprintf_stored(fp, "%s", kMethod[std::clamp(d->m_nMethod, 0, 2)]);
  pilex::pilecalc::WriteMaxima(*this, fp, "    桩 顶  位 移 = %.0f(mm)   \n");
  if (PointNum() == 0) return;
  if (m_pModel->m_fMaoSuoK > 0.00001f)
    // The force the top spring took in the solution, pushing or pulling.
    fprintf_stored(fp, "    锚索水平拉力 = %.3f(kN)   \n", m_pModel->m_fMaoSuoK * GetPoint(0).Stretch());
  fprintf_stored(fp, "      点号    距顶距离    弯矩        剪力        位移     土反力\n");
  fprintf_stored(fp, "                (m)      (kN-m)      (kN)        (mm)     (kPa)\n");
  for (int i = 0; i < PointNum(); ++i) {
    const pilex::PilePoint p = GetPoint(i);
    fprintf_stored(fp, "     %4d %10.3f %10.3f %10.3f %10.0f %10.3f\n", i + 1, p.z, p.M, p.V, p.disp, p.react);
  }
}

int CKHZ_JiSuan_ZhuangBan::PeiJin_JiSuan(CKHZ_ZhuangBan* m) {
  float gama[CKHZ_ZhuangBan::kMaxCeng];
  return pilex::pilecalc::PeiJin(*this, Input(m, gama), false);
}

// Designs the plate types from the top down, each as a simple span between two piles under the
// pressure at its lower edge. Results are kept per type in the m_fBan arrays and printed when a
// book is open.
int CKHZ_JiSuan_ZhuangBan::Ban_JiSuan(CKHZ_ZhuangBan* m) {
  FILE* fp = m_pFile;
  if (fp) {
    fprintf_stored(fp, "\n(三) 挡土板内力配筋计算\n\n");
    fprintf_stored(fp, "      板类型    板厚   板下缘距顶  最大土压力 单块板弯矩  单块板全部纵筋\n");
    fprintf_stored(fp, "        号      (mm)      距离(m)    (kPa)     (kN-m)       面积(mm2)\n");
  }
  m_nBanDone = 0;
  const float h1 = m->m_fL - m->m_fQianRu;
  float z = 0;
  const int types = std::clamp(m->m_nBanNum, 0, CKHZ_ZhuangBan::kMaxBan);
  for (int i = 0; i < types; ++i) {
    // Depth of the type's lower edge: six plates 0.5 m wide followed by eight of the same width
    // give 3 m and then 7 m.
    z += m->m_nBanShu[i] * m->m_fBanKuan[i];
    const bool last = z > h1 - 0.0004f;
    // The edge is held 0.4 mm above the ground line, so the pressure is read inside the free part.
    // With 10 m free, a type that would reach 12 m is read at 9.9996 m and the loop ends there,
    // leaving the types below uncalculated.
    if (last) z = h1 - 0.0004f;
    PJ_BEAM beam;
    // The cover is cut to whole millimetres: 35.8 becomes 35.
    const int cover = static_cast<int>(m->m_fBanBaoHu);
    beam.Ini(m->m_nBanHNT, m->m_nBanZongJin, m->m_nBanZongJin, 0, cover, cover, BEAM_ORDINARY, 1, 1);
    // The load may step at a point, with one value above it and another below, so the larger of
    // the two readings governs.
    const float p = std::max(liner_inter_2_left(m_nLoadNum, m_fLoadZ, m_fLoadA, m_fLoadB, z),
                             liner_inter_2_right(m_nLoadNum, m_fLoadZ, m_fLoadA, m_fLoadB, z));
    const float l = m->m_fJianJu;
    // Moment per metre of plate height with the pile spacing as span: 20 kPa over 4 m gives 20 *
    // 16 / 8 = 40 kN-m.
    const float M = p * l * l / 8;
    // The section is a strip 1000 mm wide, with the moment turned from kN-m to N-mm and the
    // thickness from metres to millimetres. The bars are sized for the size of the moment,
    // whatever its sign.
    beam.set_value(std::fabs(M) * 1e6f, 0, 0, 1000, m->m_fBanHou[i] * 1000, 1, 1.2f, 0, 2, 1.0f);
    beam.Bent_DJ();
    // Moment and steel are scaled from the metre strip to one plate: 40 kN-m per metre on a plate
    // 0.5 m wide is 20 kN-m.
    m_fBanZ[i] = z, m_fBanP[i] = p, m_fBanM[i] = M * m->m_fBanKuan[i], m_fBanAs[i] = beam.m_fAs * m->m_fBanKuan[i];
    // Counted inside the loop so that the number is right when the loop breaks early; entries of
    // the m_fBan arrays from m_nBanDone on are not from this run.
    m_nBanDone = i + 1;
    if (fp) {
      fprintf_stored(fp, "     %4d %10.0f %10.3f %10.3f %10.3f %10.0f   \n", i + 1, m->m_fBanHou[i] * 1000, z, p,
                     m_fBanM[i], m_fBanAs[i]);
      for (int k = 0; k < 2; ++k)
        if (beam.m_bMsg[k]) pilex::ScriptText(fp, beam.m_szMsg[k], 255, 1.0f);
    }
    if (last) break;
  }
  return 1;
}
