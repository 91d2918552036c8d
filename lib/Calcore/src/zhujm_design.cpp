// The column design road: required areas through the front ends, the bar
// selection on them, the redesigns with deeper bar distances, and the entry
// operations that leave the caller's input as it was.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>

#include "calcore/CrackRein.h"
#include "calcore/VarStoreEx.h"
#include "calcore/ZhuJMJiSuan.h"
#include "codebook/gangjin.h"
#include "codebook/material.h"
#include "codebook/pen.h"
#include "drawkit3d/globals.h"
#include "drawkit3d/messages.h"

namespace {

constexpr float kPi = 3.1415927f;
constexpr float kPresent = 0.0001f;  // a moment or shear counts from here
constexpr float kTorsion = 0.001f;   // torsion is designed above this

bool Present(float v) { return std::fabs(v) >= kPresent; }
bool TorsionEdition() { return G_guifan == 2002 || G_guifan == 2010; }

// The values a design settles in the input and hands back to the caller.
struct Kept {
  explicit Kept(const CZhuJMData& d)
      : xia(d.m_fasXia), shang(d.m_fasShang), zuo(d.m_fasZuo), you(d.m_fasYou), peiJin(d.m_bPeiJinOK),
        danXiang(d.m_bDanXiang) {}
  // Call it after the backup has been copied back, or the restore would wipe these values again.
  // withPeiJin is false for a run that chooses bars only, because such a run does not settle
  // m_bPeiJinOK.
  void Put(CZhuJMData& d, bool withPeiJin) const {
    d.m_fasXia = xia, d.m_fasShang = shang, d.m_fasZuo = zuo, d.m_fasYou = you;
    d.m_bDanXiang = danXiang;
    if (withPeiJin) d.m_bPeiJinOK = peiJin;
  }
  float xia, shang, zuo, you;
  int peiJin, danXiang;
};

// The ring of a round scheme is not counted: its faces are empty, so round
// candidates keep the order the bar search delivers them in, best first.
float FaceSum(const CZhuXuanJinRes& s) {
  return s.m_ZJShang.m_fAs + s.m_ZJXia.m_fAs + s.m_ZJZuo.m_fAs + s.m_ZJYou.m_fAs;
}

bool OneGroup(const CString& text) {
  CGangJin g;
  g.FromString(text);
  return g.m_nCount2 == 0 || g.m_nDiameter2 == 0;
}

// Area of one bar of the first group, 314 mm2 for a diameter of 20. The number may be used only
// when *ok comes back true.
float FirstBarArea(const CString& text, bool* ok) {
  CGangJin g;
  *ok = g.FromString(text) == 1 && g.m_nDiameter1 > 0;
  return kPi * g.m_nDiameter1 * g.m_nDiameter1 / 4;
}

}  // namespace

// The torsion front ends exist only if one of their editions is in force at construction. G_guifan
// is a global that can change later, so CalColumn tests both the edition and the pointer before it
// uses them.
CZhuJMJiSuan::CZhuJMJiSuan() {
  if (TorsionEdition()) {
    m_pjColumnTwist = std::make_unique<PJ_COLUMN_TWIST>();
    m_pjColumnTwistFDC = std::make_unique<PJ_COLUMN_TWIST_FDC>();
  }
}

int CZhuJMJiSuan::JiSuan() {
  if (!BindData() || !m_pResult) return 0;
  G_vsNewJss.Enable();
  // Bars that cannot be chosen still leave designed areas, shown with the
  // selection's own message and status, so the run counts as calculated. A
  // run that designed no area at all (an edition without the case, a case
  // the design does not cover) is as empty as a refused input, and says so.
  const int r = Cal_ZhuJM(nullptr);
  return r == -1000 || m_pResult->m_nMianJiOK == 0 ? 0 : 1;
}

// Runs the whole design on the single force set held directly in m_pData. The settings changed
// here must be put back here: the inner call takes its own backup after the change and would
// restore the changed values. Returns 1 on success, 0 or -100 when the bar choice fails, and -1000
// for refused input.
int CZhuJMJiSuan::Cal_ZhuJM(FILE*) {
  if (!BindData() || !m_pResult) return -1000;
  CZhuJMData& d = *m_pData;
  // The caller's force sets and options survive the design: it works on the
  // single set with its own settings and hands the caller's back.
  const int neiLiNum = d.m_nNeiLiNum, danOpt = d.m_bDanXiangOpt, fangOpt = d.m_bFangXiangOpt,
            duoZhi = d.m_bDuoZhiGu;
  GetPeiJinFangXiang();
  d.m_nNeiLiNum = 0, d.m_bDanXiangOpt = 0, d.m_bFangXiangOpt = 0, d.m_bDuoZhiGu = 1;
  m_pResult->m_pData = m_pData;
  m_pResult->m_XuanJinRes.m_pData = m_pData;
  m_pResult->m_bHaveResult = 1;
  m_nMaxFangAn = IsSPY() ? 1 : 3;
  const int r = JiSuan_MianJi_XuanJin();
  d.m_nNeiLiNum = neiLiNum, d.m_bDanXiangOpt = danOpt, d.m_bFangXiangOpt = fangOpt, d.m_bDuoZhiGu = duoZhi;
  if (r == 0) {
    G_vsNewJss.Enable();
    G_vsNewJss.AddVar("LIEFENG", "InsertText", "%s", "\xe3\x80\x80    \x01" "06选筋失败, 无法计算裂缝!");
    G_vsNewJss.Disable();
  } else {
    G_vsNewJss.Enable();
  }
  return r;
}

// Designs areas without choosing bars. The design writes into its input, for example m_bDuiCheng
// and m_bDanXiang, so the whole document is copied back afterwards. m_DataBak is one slot shared
// by the three entries that use it, so none of them may run inside another.
int CZhuJMJiSuan::JiSuan_MianJi() {
  if (!m_pData || !m_pResult) return -1000;
  m_DataBak = *m_pData;
  int r;
  if (CheckDataBase()) {
    r = ColumnJMJiSuan(*m_pResult);
  } else {
    m_pResult->m_nMianJiOK = m_pResult->m_nXuanJinOK = 0;
    r = -1000;
  }
  *m_pData = m_DataBak;
  return r;
}

// Chooses bars for the areas already in m_pResult, so an area design must have gone before. Unlike
// in JiSuan_MianJi_XuanJin, a message from ResetGangJinPos ends the run with 0.
int CZhuJMJiSuan::JiSuan_XuanJin() {
  if (!m_pData || !m_pResult) return -1000;
  m_DataBak = *m_pData;
  if (!SetZJList() || !SetGJList() || !CheckXuanJinData()) {
    m_pResult->m_nMianJiOK = m_pResult->m_nXuanJinOK = 0;
    *m_pData = m_DataBak;
    return -1000;
  }
  const int r = ColumnJMFangAn(*m_pResult);
  if (r == 1 || r == -100) {
    CZhuXuanJinRes& x = m_pResult->m_XuanJinRes;
    x.m_pData = m_pData;
    x.m_pResult = m_pResult;
    const CString msg = x.ResetGangJinPos(0);
    if (!msg.IsEmpty()) {
      tell_error(0, msg.GetString());
      *m_pData = m_DataBak;
      return 0;
    }
    if (m_pResult->m_nXuanJinOK == 1) x.Get_vs();
  }
  // The order matters: take the settled values from the working input, copy the caller's document
  // back, then put those values into it.
  const Kept kept(*m_pData);
  *m_pData = m_DataBak;
  kept.Put(*m_pData, false);
  if (r == 1) {
    m_pResult->m_XuanJinRes.m_pData = m_pData;
    m_pResult->m_XuanJinRes.GetGangJinBianHao();
  }
  return r;
}

int CZhuJMJiSuan::JiSuan_MianJi_XuanJin() {
  if (!m_pData || !m_pResult) return -1000;
  m_DataBak = *m_pData;
  // The list builders tighten the ranges; a refusal must not leave them
  // tightened in the caller's document.
  if (!SetZJList() || !SetGJList()) {
    m_pResult->m_nMianJiOK = m_pResult->m_nXuanJinOK = 0;
    *m_pData = m_DataBak;
    return -1000;
  }
  if (!CheckDataBase() || !CheckDataForXuanJin()) {
    m_pResult->m_nMianJiOK = m_pResult->m_nXuanJinOK = 0;
    *m_pData = m_DataBak;
    return -1000;
  }
  const int r = ColumnJMPeiJin();
  if (r == 1) {
    CZhuXuanJinRes& x = m_pResult->m_XuanJinRes;
    x.m_pData = m_pData;
    x.m_pResult = m_pResult;
    const CString msg = x.ResetGangJinPos(0);
    if (!msg.IsEmpty()) tell_error(0, msg.GetString());
    if (m_pResult->m_nXuanJinOK == 1) x.Get_vs();
  }
  const Kept kept(*m_pData);
  *m_pData = m_DataBak;
  kept.Put(*m_pData, true);
  if (r == 1) m_pResult->m_XuanJinRes.GetGangJinBianHao();
  return r;
}

// Repeats the design until the assumed bar distances agree with the rows of bars chosen. The areas
// depend on the distances and the rows on the areas, so a scheme that needs more rows than assumed
// forces a new design. C holds the schemes of the latest design, K the accepted ones and W the
// design in progress.
int CZhuJMJiSuan::ColumnJMPeiJin() {
  CZhuJMData& d = *m_pData;
  CArray<CZhuXuanJinRes, const CZhuXuanJinRes&> C, K;
  CZhuJMResult W;
  W.m_pData = m_pData;
  d.m_bPeiJinOK = 1;
  int rows[4] = {1, 1, 1, 1};  // top, bottom, left, right
  float* dist[4] = {&d.m_fasShang, &d.m_fasXia, &d.m_fasZuo, &d.m_fasYou};
  // First guess for a single row of bars: a cover of 25 gives a distance of 35.
  for (float* a : dist) *a = d.m_fBaoHuCeng + 10;

  // -10: designed, but above the tension-bar limit of civil-air-defence
  // members; the bars are still chosen and the status says so.
  auto designed = [&] { return W.m_nMianJiOK == 1 || W.m_nMianJiOK == -10; };
  // One pass: areas, then bars, then the corner bar correction of ReCal_SPY. With always set, as
  // in the redesigns, that correction also runs when no bars were found. The codes are copied to
  // m_pResult in each pass, so it shows the state of the latest one.
  auto design = [&](bool always) {
    W.m_nMianJiOK = ColumnJMJiSuan(W);
    if (!designed()) {
      // An area design that could not run gives no areas to choose bars for.
      W.m_nXuanJinOK = 0;
    } else {
      W.m_nXuanJinOK = ColumnJMFangAn(W);
      if (W.m_nXuanJinOK == 1 || always) ReCal_SPY(W);
    }
    m_pResult->m_nMianJiOK = W.m_nMianJiOK;
    m_pResult->m_nXuanJinOK = W.m_nXuanJinOK;
    return W.m_nXuanJinOK;
  };
  // Leaves the latest design in m_pResult together with the bar distances it used, so that areas
  // can still be shown without bars. The given code is passed on only when areas were designed;
  // otherwise the result is 0.
  auto fail = [&](int code) {
    d.m_bPeiJinOK = 0;
    *m_pResult = W;
    m_pResult->m_pData = m_pData;
    CZhuXuanJinRes& x = m_pResult->m_XuanJinRes;
    x.m_ZJShang.m_fas = d.m_fasShang, x.m_ZJXia.m_fas = d.m_fasXia;
    x.m_ZJZuo.m_fas = d.m_fasZuo, x.m_ZJYou.m_fas = d.m_fasYou;
    tell_error(0, "选筋失败");
    return designed() ? code : 0;
  };

  int code = design(false);
  if (code == -100 || code == 0 || !designed()) return fail(code == -100 ? -100 : 0);
  C = W.m_arFangAn;
  if (C.GetSize() == 0) return 0;
  for (int redesigns = 0;;) {
    const int n = C.GetSize();
    int next[4] = {rows[0], rows[1], rows[2], rows[3]};
    for (int i = 0; i < n; ++i) {
      const CZhuXuanJinRes& c = C[i];
      const int need[4] = {c.m_ZJShang.m_nPaiShu, c.m_ZJXia.m_nPaiShu, c.m_ZJZuo.m_nPaiShu, c.m_ZJYou.m_nPaiShu};
      bool deeper = false;
      for (int f = 0; f < 4; ++f)
        if (need[f] > rows[f]) {
          // Two rows put the distance at cover + 35 and three or more at cover + 60, so 60 and 85
          // for a cover of 25. The remaining schemes of this design rest on the old distance and
          // are passed over.
          deeper = true;
          *dist[f] = d.m_fBaoHuCeng + (need[f] >= 3 ? 60 : 35);
          next[f] = need[f];
        }
      if (deeper) break;
      if (K.GetSize() >= m_nMaxFangAn) break;
      if (K.GetSize() == 0) {
        *m_pResult = W;
        m_pResult->m_pData = m_pData;
      }
      K.Add(c);
    }
    // Row counts can only rise, because next starts from rows and takes larger values alone.
    // Together with the limit on redesigns this makes the loop end.
    for (int f = 0; f < 4; ++f) rows[f] = next[f];
    if (K.GetSize() >= n) break;
    code = design(true);
    if (code == -100 || code == 0 || !designed()) return fail(code == -100 ? -100 : 0);
    C = W.m_arFangAn;
    if (++redesigns >= 11) break;
  }

  for (int i = 0; i < K.GetSize(); ++i) {
    K[i].m_pResult = m_pResult;
    K[i].m_pData = m_pData;
    K[i].Get_A_as();
  }
  // If the first scheme has a single bar group on one of its two main faces, it keeps first place
  // and the sort starts behind it. Face sums of 1500, 1300 and 1200 then end as 1500, 1200, 1300;
  // with s = 0 they end as 1200, 1300, 1500.
  int s = 0;
  if (K.GetSize() > 0) {
    const CZhuXuanJinRes& k0 = K[0];
    const bool tb = d.m_nFangXiang == 1;
    const CString& t1 = tb ? k0.m_ZJShang.m_szPaiPJ[0] : k0.m_ZJZuo.m_szPaiPJ[0];
    const CString& t2 = tb ? k0.m_ZJXia.m_szPaiPJ[0] : k0.m_ZJYou.m_szPaiPJ[0];
    if (OneGroup(t1) || OneGroup(t2)) s = 1;
  }
  for (int i = K.GetSize() - 1; i > s; --i)
    for (int j = s; j < i; ++j)
      if (FaceSum(K[j]) > FaceSum(K[j + 1])) std::swap(K[j], K[j + 1]);
  m_pResult->m_arFangAn.RemoveAll();
  for (int i = 0; i < K.GetSize(); ++i) {
    m_pResult->m_arFangAn.Add(K[i]);
    m_pResult->m_arFangAn[i].m_pResult = m_pResult;
  }
  m_pResult->m_nFangAnNum = K.GetSize();
  if (K.GetSize() > 0) {
    m_pResult->m_XuanJinRes = m_pResult->m_arFangAn[0];
    m_pResult->m_XuanJinRes.m_pData = m_pData;
    m_pResult->m_fasShang = d.m_fasShang, m_pResult->m_fasXia = d.m_fasXia;
    m_pResult->m_fasZuo = d.m_fasZuo, m_pResult->m_fasYou = d.m_fasYou;
  }
  return K.GetSize() > 0 ? 1 : 0;
}

// Designs the areas for the forces in m_pData. With several force sets, each is put into the input
// in turn, and the result keeps the largest of each value separately, possibly from different
// sets: 800 top and 500 bottom in one set with 600 and 900 in another give 800 and 900.
int CZhuJMJiSuan::ColumnJMJiSuan(CZhuJMResult& r) {
  CZhuJMData& d = *m_pData;
  G_vsNewJss.ClearEx();
  if (d.m_nZhuType == 4) return CalColumnGZ(r);
  auto dispatch = [&]() {
    int code = 1;
    if (d.m_nJMType == 0)
      code = CalColumn(COLUMN_RECT, r);
    else if (d.m_nJMType == 1)
      code = CalColumnI(COLUMN_RECT, r);
    else if (d.m_nJMType == 2)
      code = CalColumn(COLUMN_ROUND, r);
    ResetPeiJinMsg(r);
    return code;
  };
  if (d.m_nNeiLiNum <= 0) {
    if (!Present(d.m_fMy) && !Present(d.m_fMx)) d.m_bDuiCheng = 1;
    return dispatch();
  }
  const float sN = d.m_fN, sMy = d.m_fMy, sMx = d.m_fMx, sVx = d.m_fVx, sVy = d.m_fVy, sT = d.m_fT;
  const int sDui = d.m_bDuiCheng;
  float mx[8] = {0, 0, 0, 0, 0, 0, 0, 0};
  float* val[8] = {&r.m_fAsShang, &r.m_fAsXia, &r.m_fAsZuo, &r.m_fAsYou, &r.m_fAsvX, &r.m_fAsvY, &r.m_fAvt, &r.m_fAsAll};
  for (float* v : val) *v = 0;
  int anyCompression = 0, ratioExceeded = 0;
  // A flag starts at 1 and drops to 0 as soon as one set reports 0, so it stays up only if no set
  // needed more than constructional bars. An empty value leaves it alone.
  int gz[5] = {1, 1, 1, 1, 1};
  const char* gzName[5] = {"Zhu.Wan.bGouZaoShang", "Zhu.Wan.bGouZaoXia", "Zhu.Wan.bGouZaoZuo", "Zhu.Wan.bGouZaoYou",
                           "Zhu.Wan.bGouZao_All"};
  const char* gzCap[5] = {"上部配筋构造配筋", "下部配筋构造配筋", "左部配筋构造配筋", "右部配筋构造配筋", "全部构造配筋"};
  int code = 1;
  const int sets = std::min(d.m_nNeiLiNum, CZhuJMData::kMaxNeiLi);
  for (int i = 0; i < sets; ++i) {
    const CZhuNeiLi& f = d.m_NeiLi[i];
    d.m_fN = f.m_fN, d.m_fMx = f.m_fMx, d.m_fMy = f.m_fMy, d.m_fVx = f.m_fVx, d.m_fVy = f.m_fVy, d.m_fT = f.m_fT;
    if (std::fabs(d.m_fMy) < kPresent && std::fabs(d.m_fMx) < kPresent) d.m_bDuiCheng = 1;
    // Tension with moments both ways goes to the symmetric design even if the user asked for an
    // asymmetric one. The switch lasts for this set; sDui is put back at the end of the pass.
    if (d.m_fN < -kPresent && std::fabs(d.m_fMy) > kPresent && std::fabs(d.m_fMx) > kPresent && d.m_bDuiCheng == 0) {
      d.m_bDuiCheng = 1;
      tell_error(0, "注意:双偏拉采用对称配筋计算");
    }
    const int c = dispatch();
    if (c == 0) {
      code = 0;
      break;
    }
    if (c == -10) code = -10;
    // The axial ratio is collected from sets in compression with m_nKangZhen above 0. If there is
    // no such set, the flag already in the store is left alone.
    if (d.m_fN > kPresent && d.m_nKangZhen > 0) {
      anyCompression = 1;
      if (std::atoi(r.m_vsWan.GetValue("Zhu.bChaoZYB").GetString()) == 1 ||
          std::atoi(r.m_vsWan.GetValue("Zhu.Wan.bChaoZYB").GetString()) == 1)
        ratioExceeded = 1;
    }
    for (int k = 0; k < 5; ++k) {
      if ((k == 2 || k == 3) && d.m_nJMType != 0) continue;
      const CString v = r.m_vsWan.GetValue(gzName[k]);
      if (!v.IsEmpty() && std::atoi(v.GetString()) == 0) gz[k] = 0;
    }
    for (int k = 0; k < 8; ++k) mx[k] = std::max(mx[k], *val[k]);
    d.m_bDuiCheng = sDui;
  }
  d.m_bDuiCheng = sDui;
  for (int k = 0; k < 8; ++k) *val[k] = mx[k];
  if (anyCompression) r.m_vsWan.SetVar("Zhu.Wan.bChaoZYB", "超轴压比", "%d", ratioExceeded);
  for (int k = 0; k < 5; ++k) {
    if ((k == 2 || k == 3) && d.m_nJMType != 0) continue;
    r.m_vsWan.SetVar(gzName[k], gzCap[k], "%d", gz[k]);
  }
  float A = d.m_fB * d.m_fH;
  if (d.m_nJMType == 1) A += (d.m_fBf - d.m_fB) * d.m_fHf + (d.m_fBf1 - d.m_fB) * d.m_fHf1;
  if (d.m_nJMType == 2) A = kPi * d.m_fB * d.m_fB / 4;
  const float rho = A > 0 ? r.m_fAsAll / A : 0;
  const float limit = static_cast<float>(std::atof(r.m_vsWan.GetValue("Zhu.Wan.rou_max_all").GetString()));
  // Worked out anew for the combined result, because the largest areas of several sets together
  // can pass a limit that each set kept by itself.
  r.m_vsWan.SetVar("Zhu.Wan.bChaoPJ", "超配筋率", "%d", limit >= rho ? 0 : 1);
  d.m_fN = sN, d.m_fMy = sMy, d.m_fMx = sMx, d.m_fVx = sVx, d.m_fVy = sVy, d.m_fT = sT;
  return code;
}

namespace {

// The shear designs of the rectangular front ends, into r (mm2/m). The
// biaxial shear runs on `xy`, which the caller has given the same grades,
// section and forces: only the symmetric front end has one, and the
// stirrups do not depend on how the longitudinal bars are shared out.
// Returns the front end whose shear store belongs to the result.
PJ_COLUMN& ShearStep(PJ_COLUMN& pj, PJ_COLUMN& xy, const std::function<void()>& prepareXY, const CZhuJMData& d,
                     CZhuJMResult& r) {
  const bool both = std::fabs(d.m_fVx) > kPresent && std::fabs(d.m_fVy) > kPresent;
  const bool newCode = G_guifan == 2002 || G_guifan == 2010;
  if (both && d.m_fN > -kPresent && newCode) {
    if (&xy != &pj) prepareXY();
    G_vsNewJss.AddVar("JIAN", "InsertText", "%d.%d x方向受剪计算", 3, 1);
    xy.LaYaJian_x();
    const float vx = xy.Asv_x;
    G_vsNewJss.AddVar("JIAN", "InsertText", "%d.%d y方向受剪计算", 3, 2);
    xy.LaYaJian_y();
    const float vy = xy.Asv_y;
    G_vsNewJss.AddVar("JIAN", "InsertText", "%d.%d xy双向受剪计算", 3, 3);
    // The combined design starts from the two single-direction results, so those must run first.
    // They are held in vx and vy because the final values are read from the same two members.
    xy.LaYaJian_xy(vx, vy);
    // From mm2 per mm to mm2 per m: 0.5 becomes 500.
    r.m_fAsvX = xy.Asv_x * 1000;
    r.m_fAsvY = xy.Asv_y * 1000;
    return xy;
  }
  if (both && d.m_fN < -kPresent && newCode)
    tell_error(0, "双向受剪受拉构件，规范无双向受剪承载力公式;\n  此处按两个方向分别进行抗剪计算。");
  G_vsNewJss.AddVar("JIAN", "InsertText", "%d.%d x方向受剪计算", 3, 1);
  pj.LaYaJian_x();
  r.m_fAsvX = pj.Asv_x * 1000;
  G_vsNewJss.AddVar("JIAN", "InsertText", "%d.%d y方向受剪计算", 3, 2);
  pj.LaYaJian_y();
  r.m_fAsvY = pj.Asv_y * 1000;
  return pj;
}

// Takes the bending store from pj and the shear store from the front end that designed the shear.
// Callers pass the ShearStep call as the argument, so the shear is finished before the copying
// starts.
void Stores(const PJ_VARS& pj, CZhuJMResult& r, const PJ_VARS* shear = nullptr) {
  r.m_vsWan = pj.m_vsWan;
  r.m_vsJian = (shear ? *shear : pj).m_vsJianNiu;
}

// Gives the corner bars a first size while none is set: a preferred diameter of 20 gives 314 mm2.
// Once iCornerDia is not 0, AsCorner is left alone, so an area written by ReCal_SPY is not
// overwritten here.
template <class T>
void Corner(T& pj, const CZhuJMData& d) {
  if (pj.iCornerDia == 0) {
    pj.iCornerDia = d.m_nZJD;
    pj.AsCorner = kPi * d.m_nZJD * d.m_nZJD / 4;
  }
  pj.bCornerBars = d.m_nSPYOption;
}

}  // namespace

// Designs a rectangular or round section. Symmetry, torsion and whether moments act both ways pick
// the front end; bending is designed before shear. m_bDanXiang is settled on the way, and
// ColumnJMFangAn reads it afterwards, so the two must run in that order.
int CZhuJMJiSuan::CalColumn(COLUMN_TYPE type, CZhuJMResult& r) {
  CZhuJMData& d = *m_pData;
  if (d.m_nJMType == 1) return 1;
  const bool round = d.m_nJMType == 2;
  if (round) d.m_bDuiCheng = 1;
  // One distance serves the whole section: the largest of the four, cut to whole millimetres.
  const int a = static_cast<int>(std::max({d.m_fasShang, d.m_fasXia, d.m_fasZuo, d.m_fasYou}));
  const float jiaMi = d.m_bJiaMi == 1 ? 1.0f : 0.5f;
  // The front ends take N and Nmm, with moments and shears unsigned. The axial force changes sign:
  // compression is positive in the input but negative there, so 200 kN becomes -200000.
  const float Mx = std::fabs(d.m_fMx) * 1e6f, Vx = std::fabs(d.m_fVx) * 1e3f, My = std::fabs(d.m_fMy) * 1e6f,
              Vy = std::fabs(d.m_fVy) * 1e3f, N = -d.m_fN * 1e3f, T = std::fabs(d.m_fT) * 1e6f;
  // For a round section the front ends take the radius and a second size of 0.
  const float s1 = round ? d.m_fB / 2 : d.m_fB, s2 = round ? 0 : d.m_fH;
  const float l0 = d.m_fL0 * 1000;
  const bool both = Present(d.m_fMx) && Present(d.m_fMy);
  const bool twist = std::fabs(d.m_fT) > kTorsion;
  const bool cornersOnce = std::fabs(d.m_fMx) > kTorsion && std::fabs(d.m_fMy) > kTorsion;
  auto ini10 = [&](PJ_COLUMN& pj) {
    pj.m_fVarFactor = jiaMi;
    pj.Ini(d.m_nHNTDengJi, d.m_nZJJiBie, d.m_nGJJiBie, d.m_nKangZhen, a, 1, 1, d.m_nJieGouLeiXing, d.m_nZhuWeiZhi,
           d.m_nZhuType);
  };
  auto ini8 = [&](PJ_COLUMN_SPY& pj) {
    pj.m_fVarFactor = jiaMi;
    pj.Ini(d.m_nHNTDengJi, d.m_nZJJiBie, d.m_nGJJiBie, d.m_nKangZhen, a, d.m_nJieGouLeiXing, d.m_nZhuWeiZhi,
           d.m_nZhuType);
  };
  auto set = [&](PJ_COLUMN& pj) {
    pj.set_value(Mx, Vx, My, Vy, N, s1, s2, l0, type, d.m_bDiZhen, d.m_nJianZhuWuJiBie);
  };
  // The second front end only designs the shear in both directions: its load
  // case must not write the ratio section into the book a second time.
  const std::function<void()> prepareXY = [&] {
    const int rec = G_vsNewJss.IsNewJSS();
    G_vsNewJss.Disable();
    ini10(m_pjColumn);
    set(m_pjColumn);
    G_vsNewJss.NewJSS(rec);
  };
  if (twist && (!TorsionEdition() || !m_pjColumnTwist)) {
    // Only the 2002 and 2010 codes design torsion here; zero areas chosen
    // for bars would be an under-designed column.
    tell_error(0, "当前规范版本无柱受扭计算，不能计算扭矩!");
    return 0;
  }
  auto line = [](const char* fmt, auto... v) { G_vsNewJss.AddVar("YAJIANNIU", "InsertText", fmt, v...); };
  // The longitudinal torsion steel is shared out by side length and added to the bending areas.
  // For 400 by 600 and NiuRes[1] = 1000, p is 2000, so top and bottom get 200 each, left and right
  // 300 each.
  auto twistRect = [&](auto& pj, float top, float bottom, float left, float right) {
    const float p = 2 * (d.m_fB + d.m_fH);
    r.m_fAsShang = pj.NiuRes[1] * d.m_fB / p + top;
    r.m_fAsXia = pj.NiuRes[1] * d.m_fB / p + bottom;
    r.m_fAsZuo = pj.NiuRes[1] * d.m_fH / p + left;
    r.m_fAsYou = pj.NiuRes[1] * d.m_fH / p + right;
    r.m_fAsAll = r.m_fAsShang + r.m_fAsXia + r.m_fAsZuo + r.m_fAsYou;
    // With moments both ways a corner bar is counted in the two faces that meet there, so the four
    // bars are taken out once.
    if (cornersOnce) r.m_fAsAll -= 4 * pj.AsCorner;
    // NiuRes[0] counts twice in each direction: 0.3 with an Asv_x of 0.5 gives (0.6 + 0.5) * 1000
    // = 1100 mm2/m.
    r.m_fAsvX = (2 * pj.NiuRes[0] + pj.Asv_x) * 1000;
    r.m_fAsvY = (2 * pj.NiuRes[0] + pj.Asv_y) * 1000;
    line("%s", "\xe3\x80\x80  ");
    line("\xe3\x80\x80  最终纵筋: 上%.0fmm^2~", r.m_fAsShang);
    line("\xe3\x80\x80            下%.0fmm^2~", r.m_fAsXia);
    line("\xe3\x80\x80            左%.0fmm^2~", r.m_fAsZuo);
    line("\xe3\x80\x80            右%.0fmm^2~", r.m_fAsYou);
    line("%s", "\xe3\x80\x80  ");
    line("\xe3\x80\x80  最终水平向箍筋: A`svx~+A`vt~×2=%.0f+%.0f×2=%.0fmm^2~/m", pj.Asv_x * 1000, pj.NiuRes[0] * 1000,
         r.m_fAsvX);
    line("\xe3\x80\x80  最终竖直向箍筋: A`svy~+A`vt~×2=%.0f+%.0f×2=%.0fmm^2~/m", pj.Asv_y * 1000, pj.NiuRes[0] * 1000,
         r.m_fAsvY);
  };

  if (d.m_bDuiCheng) {
    if (twist) {
      PJ_COLUMN_TWIST& pj = *m_pjColumnTwist;
      d.m_bDanXiang = both && !round ? 0 : 1;
      ini8(pj);
      if (round) {
        pj.set_value(Mx, Vx, My, Vy, N, T, s1, s2, l0, d.m_fZeta, d.m_nNiuGouZao, type, d.m_bDiZhen,
                     d.m_nJianZhuWuJiBie);
        pj.PianLaYaJianNiu();
        r.m_fAsAll = pj.As_all + pj.NiuRes[1];
        const float X = (2 * pj.NiuRes[0] + pj.Asv_x) * 1000, Y = (2 * pj.NiuRes[0] + pj.Asv_y) * 1000;
        // The stirrups of a round section serve both directions, so the larger demand decides.
        r.m_fAsvX = r.m_fAsvY = std::max(X, Y);
        line("\xe3\x80\x80  最终纵筋: %.0f+%.0f=%.0fmm^2~", pj.As_all, pj.NiuRes[1], r.m_fAsAll);
        line("\xe3\x80\x80  最终箍筋: A`sv+A`vt~×2=%.0f+%.0f×2=%.0fmm^2~", pj.Asv_x * 1000, pj.NiuRes[0] * 1000,
             r.m_fAsvX);
      } else {
        Corner(pj, d);
        pj.set_value(Mx, Vx, My, Vy, N, T, s1, s2, l0, d.m_fZeta, d.m_nNiuGouZao, type, d.m_bDiZhen,
                     d.m_nJianZhuWuJiBie);
        pj.PianLaYaJianNiu();
        twistRect(pj, pj.As_x, pj.As_x, pj.As_y, pj.As_y);
      }
      r.m_fAvt = pj.NiuRes[0] * 1000;
      Stores(pj, r);
      return 1;
    }
    if (round) {
      PJ_COLUMN& pj = m_pjColumn;
      ini10(pj);
      set(pj);
      pj.PianLaYa();
      r.m_fAsAll = pj.As_all;
      pj.LaYaJian_x();
      r.m_fAsvX = r.m_fAsvY = pj.Asv_x * 1000;
      Stores(pj, r);
      return 1;
    }
    if (both) {
      PJ_COLUMN_SPY& pj = m_pjColumnSPY;
      d.m_bDanXiang = 0;
      ini8(pj);
      if (G_guifan > 2001) Corner(pj, d);
      set(pj);
      pj.PianLaYa();
      r.m_fAsShang = r.m_fAsXia = pj.As_x;
      r.m_fAsZuo = r.m_fAsYou = pj.As_y;
      r.m_fAsAll = r.m_fAsShang + r.m_fAsXia + r.m_fAsZuo + r.m_fAsYou - 4 * pj.AsCorner;
      Stores(pj, r, &ShearStep(pj, m_pjColumn, prepareXY, d, r));
      return 1;
    }
    PJ_COLUMN& pj = m_pjColumn;
    d.m_bDanXiang = Present(d.m_fMx) || Present(d.m_fMy) || d.m_nZhuType == 4 ? 1 : 0;
    ini10(pj);
    set(pj);
    pj.PianLaYa();
    r.m_fAsShang = r.m_fAsXia = pj.As_x;
    r.m_fAsZuo = r.m_fAsYou = pj.As_y;
    r.m_fAsAll = r.m_fAsShang + r.m_fAsXia + r.m_fAsZuo + r.m_fAsYou;
    Stores(pj, r, &ShearStep(pj, m_pjColumn, prepareXY, d, r));
    return 1;
  }

  if (twist) {
    PJ_COLUMN_TWIST_FDC& pj = *m_pjColumnTwistFDC;
    d.m_bDanXiang = both ? 0 : 1;
    ini8(pj);
    Corner(pj, d);
    pj.set_value(Mx, Vx, My, Vy, N, T, s1, s2, l0, d.m_fZeta, d.m_nNiuGouZao, type, d.m_bDiZhen,
                 d.m_nJianZhuWuJiBie);
    pj.PianLaYaJianNiu();
    // As_x belongs to the tension side and AsC_x to the compression side. Tension lies at the top
    // for a positive m_fMx and at the left for a positive m_fMy; a negative moment swaps the pair,
    // and zero is handled like a positive one.
    const bool nx = d.m_fMx <= -kPresent, ny = d.m_fMy <= -kPresent;
    twistRect(pj, nx ? pj.AsC_x : pj.As_x, nx ? pj.As_x : pj.AsC_x, ny ? pj.AsC_y : pj.As_y, ny ? pj.As_y : pj.AsC_y);
    r.m_fAvt = pj.NiuRes[0] * 1000;
    Stores(pj, r);
    return 1;
  }
  if (both) {
    PJ_COLUMN_SPY_FDC& pj = m_pjColumnSPYFDC;
    d.m_bDanXiang = 0;
    ini8(pj);
    if (G_guifan > 2001) Corner(pj, d);
    set(pj);
    pj.PianLaYa();
    const bool px = d.m_fMx > -kPresent, py = d.m_fMy > -kPresent;
    r.m_fAsShang = px ? pj.As_x : pj.AsC_x, r.m_fAsXia = px ? pj.AsC_x : pj.As_x;
    r.m_fAsZuo = py ? pj.As_y : pj.AsC_y, r.m_fAsYou = py ? pj.AsC_y : pj.As_y;
    r.m_fAsAll = r.m_fAsShang + r.m_fAsXia + r.m_fAsZuo + r.m_fAsYou - 4 * pj.AsCorner;
    Stores(pj, r, &ShearStep(pj, m_pjColumn, prepareXY, d, r));
    return 1;
  }
  PJ_COLUMN_FDC& pj = m_pjColumnFDC;
  d.m_bDanXiang = Present(d.m_fMx) || Present(d.m_fMy) ? 1 : 0;
  ini10(pj);
  set(pj);
  pj.PianLaYa();
  // ColumnJMJiSuan makes the design symmetric when both moments are absent, so exactly one of
  // these two blocks applies here.
  if (!Present(d.m_fMx)) {
    r.m_fAsShang = pj.As_x, r.m_fAsXia = pj.AsC_x;
    const bool py = d.m_fMy >= -kPresent;
    r.m_fAsZuo = py ? pj.As_y : pj.AsC_y, r.m_fAsYou = py ? pj.AsC_y : pj.As_y;
  }
  if (!Present(d.m_fMy)) {
    const bool px = d.m_fMx >= -kPresent;
    r.m_fAsShang = px ? pj.As_x : pj.AsC_x, r.m_fAsXia = px ? pj.AsC_x : pj.As_x;
    r.m_fAsZuo = pj.As_y, r.m_fAsYou = pj.AsC_y;
  }
  r.m_fAsAll = r.m_fAsShang + r.m_fAsXia + r.m_fAsZuo + r.m_fAsYou;
  Stores(pj, r, &ShearStep(pj, m_pjColumn, prepareXY, d, r));
  return 1;
}

int CZhuJMJiSuan::CalColumnI(COLUMN_TYPE type, CZhuJMResult& r) {
  CZhuJMData& d = *m_pData;
  d.m_bDanXiang = 1;
  const bool pos = d.m_fMx > -kPresent;
  const float bf1 = pos ? d.m_fBf1 : d.m_fBf, hf1 = pos ? d.m_fHf1 : d.m_fHf;
  const float bf2 = pos ? d.m_fBf : d.m_fBf1, hf2 = pos ? d.m_fHf : d.m_fHf1;
  const int a = static_cast<int>(std::max(d.m_fasShang, d.m_fasXia));
  PJ_COLUMN_I& pj = d.m_bDuiCheng ? m_pjColumnI : m_pjColumnIFDC;
  pj.m_fVarFactor = d.m_bJiaMi == 1 ? 1.0f : 0.5f;
  pj.Ini(d.m_nHNTDengJi, d.m_nZJJiBie, d.m_nGJJiBie, d.m_nKangZhen, a, d.m_nJieGouLeiXing, d.m_nZhuWeiZhi,
         d.m_nZhuType);
  pj.set_value(std::fabs(d.m_fMx) * 1e6f, 0, 0, std::fabs(d.m_fVy) * 1e3f, -d.m_fN * 1e3f, d.m_fB, d.m_fH, bf1, hf1,
               bf2, hf2, d.m_fL0 * 1000, type, d.m_bDiZhen, d.m_nJianZhuWuJiBie);
  pj.PianLaYa();
  if (d.m_bDuiCheng) {
    r.m_fAsShang = r.m_fAsXia = pj.As_x;
  } else {
    const float other = m_pjColumnIFDC.AsC_x;
    r.m_fAsShang = pos ? pj.As_x : other, r.m_fAsXia = pos ? other : pj.As_x;
  }
  r.m_fAsZuo = r.m_fAsYou = 0;
  r.m_fAsAll = r.m_fAsShang + r.m_fAsXia;
  pj.LaYaJian_y();
  r.m_fAsvY = pj.Asv_y * 1000;
  r.m_fAsvX = 0;
  Stores(pj, r);
  return 1;
}

// Chooses bars for the areas in r. The factor m_fFangDa is applied to a copy in m_WorkResult, so
// the calculated areas in r stay unscaled and a repeated call does not multiply them twice.
int CZhuJMJiSuan::ColumnJMFangAn(CZhuJMResult& r) {
  CZhuJMData& d = *m_pData;
  if (d.m_bDanXiangOpt == 1) d.m_bDanXiang = 1;
  if (d.m_bFangXiangOpt == 1) d.m_nFangXiang = 1;
  CZhuJMResult& w = m_WorkResult;
  const float k = d.m_fFangDa;
  w.m_fAsShang = r.m_fAsShang * k, w.m_fAsXia = r.m_fAsXia * k, w.m_fAsZuo = r.m_fAsZuo * k;
  w.m_fAsYou = r.m_fAsYou * k, w.m_fAsvX = r.m_fAsvX * k, w.m_fAsvY = r.m_fAsvY * k;
  w.m_fAsAll = r.m_fAsAll * k, w.m_fAvt = r.m_fAvt * k;
  if (d.m_bDanXiang == 0) {
    float& a1 = d.m_nFangXiang == 1 ? w.m_fAsShang : w.m_fAsZuo;
    float& a2 = d.m_nFangXiang == 1 ? w.m_fAsXia : w.m_fAsYou;
    const float hi = std::max(a1, a2), lo = std::min(a1, a2);
    // Opposite faces with similar demand get the same area: 900 and 700 both become 900, since 900
    // <= 1050, whereas 1200 and 700 stay as they are.
    if (hi <= 1.5f * lo) a1 = a2 = hi;
  }
  const int code = XuanZongJin(r);
  if (code == 1 && r.m_arFangAn.GetSize() > 0) {
    r.m_XuanJinRes = r.m_arFangAn[0];
    r.m_XuanJinRes.m_pData = m_pData;
  }
  if (&r != m_pResult) {
    *m_pResult = r;
  }
  m_pResult->m_pData = m_pData;
  m_pResult->m_XuanJinRes.m_pData = m_pData;
  return code;
}

// The design with moments both ways assumes an area for the corner bars. Here that is compared
// with the bars chosen, and the design is repeated when they differ by more than 5 mm2. If 20 mm
// bars (314) were assumed and 25 mm bars (491) chosen, one redesign follows; should it choose 25
// again, the second round stops. There are at most two redesigns.
int CZhuJMJiSuan::ReCal_SPY(CZhuJMResult& r) {
  if (!IsSPY()) return 0;
  CZhuJMData& d = *m_pData;
  for (int round = 0; round < 2; ++round) {
    const CZhuXuanJinRes& x = r.m_XuanJinRes;
    const bool tb = d.m_nFangXiang != 0;
    bool ok1 = false, ok2 = false;
    const float a1 = FirstBarArea(tb ? x.m_ZJShang.m_szPaiPJ[0] : x.m_ZJZuo.m_szPaiPJ[0], &ok1);
    if (!ok1) break;
    const float a2 = FirstBarArea(tb ? x.m_ZJXia.m_szPaiPJ[0] : x.m_ZJYou.m_szPaiPJ[0], &ok2);
    if (!ok2) break;
    const float a = (a1 + a2) / 2;
    const bool twist = std::fabs(d.m_fT) > kPresent && m_pjColumnTwist;
    PJ_COLUMN_SPY& pj = d.m_bDuiCheng ? (twist ? static_cast<PJ_COLUMN_SPY&>(*m_pjColumnTwist) : m_pjColumnSPY)
                                      : (twist ? static_cast<PJ_COLUMN_SPY&>(*m_pjColumnTwistFDC) : m_pjColumnSPYFDC);
    if (std::fabs(a - pj.AsCorner) <= 5) break;
    pj.AsCorner = a;
    r.m_nMianJiOK = ColumnJMJiSuan(r);
    r.m_nXuanJinOK = r.m_nMianJiOK == 1 || r.m_nMianJiOK == -10 ? ColumnJMFangAn(r) : 0;
  }
  return 1;
}

// Turns the front end's tension and compression flags into flags for the faces, by the signs of
// the moments. The source entries are cleared once read, so it needs a store that the front end
// has just filled.
int CZhuJMJiSuan::ResetPeiJinMsg(CZhuJMResult& r) {
  const CZhuJMData& d = *m_pData;
  CVarStore& v = r.m_vsWan;
  const char* kType = "拉压类型:轴拉压;大偏拉压;小偏拉压;双偏拉压";
  if (std::fabs(d.m_fMy) < kPresent && std::fabs(d.m_fMx) < kPresent && d.m_nZhuType != 4) {
    if (d.m_fN > -kPresent) {
      v.SetVar("Zhu.Wan.LaYaType", kType, "%s", "轴压");
      v.SetVar("Zhu.Wan.RTF.LaYaType", "拉压类型大小偏心", "轴心受压，稳定系数φ=%s。",
               v.GetValue("Zhu.Wan.Fai").GetString());
    } else {
      v.SetVar("Zhu.Wan.LaYaType", kType, "%s", "轴拉");
      Rein_Prop bar;
      get_rein_property(d.m_nZJJiBie, &bar);
      const float fy = bar.fy;
      if (fy > 300)
        v.SetVar("Zhu.Wan.RTF.LaYaType", "拉压类型大小偏心", "轴心受拉，fy=%.0f>300N/mm^2~，按fy=300N/mm^2~计算。", fy);
      else
        v.SetVar("Zhu.Wan.RTF.LaYaType", "拉压类型大小偏心", "%s", "轴心受拉。");
    }
  }
  const CString la = v.GetValue("Zhu.Wan.bGouZaoLa_Y"), ya = v.GetValue("Zhu.Wan.bGouZaoYa_Y");
  const bool px = d.m_fMx > -kPresent;
  v.SetVar("Zhu.Wan.bGouZaoShang", "上部配筋构造配筋", "%s", (px ? la : ya).GetString());
  v.SetVar("Zhu.Wan.bGouZaoXia", "下部配筋构造配筋", "%s", (px ? ya : la).GetString());
  v.SetVar("Zhu.Wan.bGouZaoYa_Y", "删除", "%s", "");
  v.SetVar("Zhu.Wan.bGouZaoLa_Y", "删除", "%s", "");
  if (d.m_nJMType != 0) return 1;
  const CString lx = v.GetValue("Zhu.Wan.bGouZaoLa_X"), yx = v.GetValue("Zhu.Wan.bGouZaoYa_X");
  const bool py = d.m_fMy > kPresent;
  v.SetVar("Zhu.Wan.bGouZaoZuo", "左部配筋构造配筋", "%s", (py ? lx : yx).GetString());
  v.SetVar("Zhu.Wan.bGouZaoYou", "右部配筋构造配筋", "%s", (py ? yx : lx).GetString());
  v.SetVar("Zhu.Wan.bGouZaoYa_X", "删除", "%s", "");
  v.SetVar("Zhu.Wan.bGouZaoLa_X", "删除", "%s", "");
  return 1;
}

// A result of 2 reports bars chosen to keep the crack limit, and -1 a limit that could not be
// kept. Other codes leave the text in the store unchanged.
int CZhuJMJiSuan::JiSuan_LieFengPeiJin() {
  if (!m_pData || !m_pResult) return -1000;
  CJiSuan_LieFengPeiJin p;
  p.m_bDesign = m_pData->m_bLieFengPeiJin;
  p.m_nMemberKind = 2;
  p.m_pZhuData = m_pData;
  p.m_pZhuResult = m_pResult;
  const int r = p.LieFengPeiJin();
  if (r == 2)
    m_pResult->m_vsWan.SetVar("Wan.RTF.LieFeng", "裂缝宽度是否满足要求", "W`max~=%.3fmm < W`lim~=%.3fmm, 满足(按裂缝控制配筋)。",
                              m_pResult->m_fLieFeng, m_pData->m_fWlim);
  else if (r == -1)
    m_pResult->m_vsWan.SetVar("Wan.RTF.LieFeng", "裂缝宽度是否满足要求",
                              "\xe3\x80\x80\x01" "06W`max~=%.3fmm > Wmax`lim~=%.3fmm, 不满足(按裂缝控制配筋失败)!~",
                              m_pResult->m_fLieFeng, m_pData->m_fWlim);
  return r;
}

// Brings the result up to date after a change to the bars: data check, then texts, then crack
// widths. Bars marked as modified are checked only, so the crack-controlled design does not run on
// them.
int CZhuJMJiSuan::JiSuan_AfterModify() {
  if (!m_pData || !m_pResult) return 0;
  CZhuXuanJinRes& x = m_pResult->m_XuanJinRes;
  x.m_pData = m_pData;
  x.m_pResult = m_pResult;
  x.CheckDataOK();
  if (m_pResult->m_nXuanJinOK == 1) x.Get_vs();
  if (m_pResult->bModified())
    JiSuan_LieFeng();
  else if (m_pData->m_bLieFengPeiJin)
    JiSuan_LieFengPeiJin();
  else
    JiSuan_LieFeng();
  return 1;
}

int CZhuJMJiSuan::ChengZaiLi_YanSuan() {
  if (!m_pData || !m_pResult) return 0;
  // With the crack check switched off there is nothing to verify, which counts as success and
  // shows no message.
  if (m_pData->m_bLieFeng == 0) return 1;
  JiSuan_LieFeng();
  const float w = m_pResult->m_fLieFeng, lim = m_pData->m_fWlim;
  char text[100];
  // The small allowance lets a width equal to the limit pass: 0.400 against 0.400 is reported as
  // satisfied.
  if (lim + 0.00001f > w)
    snprintf(text, sizeof text, "裂缝宽度=%.3fmm < 裂缝限值%.3fmm\n 满足!\n", w, lim);
  else
    snprintf(text, sizeof text, "裂缝宽度=%.3fmm > 裂缝限值%.3fmm\n 不满足!!!\n", w, lim);
  tell_error(0, text);
  return 1;
}

// Finds default bars with moments and shears at zero and a factor of 1, while the axial force
// stays, over wide ranges of diameter and spacing. Forces and ranges are put back here, since the
// backup inside JiSuan_MianJi_XuanJin is taken after they were changed.
int CZhuJMJiSuan::SetDefPeiJin() {
  if (!BindData() || !m_pResult) return -1000;
  CZhuJMData& d = *m_pData;
  d.m_nGJS = d.m_nGJMaxS;
  const float N = d.m_fN, My = d.m_fMy, Mx = d.m_fMx, Vx = d.m_fVx, Vy = d.m_fVy, FangDa = d.m_fFangDa;
  const int ranges[9] = {d.m_nZJMinD, d.m_nZJD, d.m_nZJMaxD, d.m_nGJMinD, d.m_nGJD, d.m_nGJMaxD, d.m_nGJMinS, d.m_nGJS,
                         d.m_nGJMaxS};
  d.m_fMy = d.m_fMx = d.m_fVx = d.m_fVy = 0;
  d.m_fFangDa = 1.0f;
  // Grade 1 bars run from 8 mm to the plain bar limit, others from the ribbed minimum to 50 mm.
  // The preferred size starts at the smallest.
  auto widen = [](int grade, int& lo, int& cur, int& hi) {
    if (grade == 1) {
      lo = 8, hi = G_QkEnv.m_nMaxPlainD, cur = 8;
    } else {
      lo = G_QkEnv.m_nMinRibbedD, hi = 50, cur = G_QkEnv.m_nMinRibbedD;
    }
  };
  widen(d.m_nZJJiBie, d.m_nZJMinD, d.m_nZJD, d.m_nZJMaxD);
  widen(d.m_nGJJiBie, d.m_nGJMinD, d.m_nGJD, d.m_nGJMaxD);
  d.m_nGJMinS = 50, d.m_nGJMaxS = 500, d.m_nGJS = 500;
  *m_pResult = CZhuJMResult();
  m_pResult->m_pData = m_pData;
  m_pResult->m_XuanJinRes.m_pData = m_pData;
  m_pResult->m_XuanJinRes.m_pResult = m_pResult;
  m_nMaxFangAn = 3;
  const int r = JiSuan_MianJi_XuanJin();
  if (r == 0) {
    m_pResult->m_XuanJinRes = CZhuXuanJinRes();
    m_pResult->m_XuanJinRes.m_pData = m_pData;
    m_pResult->m_nFangAnNum = 0;
  }
  d.m_fN = N, d.m_fMy = My, d.m_fMx = Mx, d.m_fVx = Vx, d.m_fVy = Vy, d.m_fFangDa = FangDa;
  d.m_nZJMinD = ranges[0], d.m_nZJD = ranges[1], d.m_nZJMaxD = ranges[2], d.m_nGJMinD = ranges[3];
  d.m_nGJD = ranges[4], d.m_nGJMaxD = ranges[5], d.m_nGJMinS = ranges[6], d.m_nGJMaxS = ranges[8];
  // The preferred spacing ends at the caller's maximum, the value it was given in the first step
  // of this method.
  d.m_nGJS = ranges[8];
  return r;
}
