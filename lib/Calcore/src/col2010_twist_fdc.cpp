// The 2010 rectangle with torsion and unequal bars: its own driver; the shear
// and torsion designs are those of the equal-bar class.
#include <algorithm>
#include <cmath>

#include "calcore/Column2010Twist.h"
#include "calcore/VarStoreEx.h"
#include "drawkit3d/messages.h"

PJ_COLUMN_TWIST_FDC_2010::PJ_COLUMN_TWIST_FDC_2010() = default;
PJ_COLUMN_TWIST_FDC_2010::~PJ_COLUMN_TWIST_FDC_2010() = default;

void PJ_COLUMN_TWIST_FDC_2010::PianLaYaJianNiu() {
  if (Refused()) return;  // load case refused by set_value (no length)
  As_x = As_y = Asv_x = Asv_y = m_fAst1 = m_fAstl = m_fAsX1 = m_fAsY1 = 0;
  if (type != COLUMN_RECT) {
    // The radius stands in b and h may be 0: designing it as a rectangle
    // would divide by the empty section and report nonsense as results.
    tell_error(0, "圆柱必须按对称配筋计算。");
    return;
  }
  const float bmin = std::min(b, h), bmax = std::max(b, h);
  m_fWt = bmin * bmin / 6 * (3 * bmax - bmin);
  G_vsNewJss.AddVar("YAJIANNIU", "InsertFormula", "W`t=b^2/6*(3*h-b)=%.0f^2/%.0f**(%.0f**%.0f-%.0f)=%.0f*mm^3", bmin,
                    6.0, 3.0, bmax, bmin, m_fWt);
  if (std::fabs(Mx) < 0.01f || std::fabs(My) < 0.01f) {
    PJ_COLUMN_2010::PianLaYa();
    m_fAsX1 = As_x;
    m_fAsY1 = As_y;
  } else {
    PJ_COLUMN_SPY_FDC_2010::PianLaYa();
  }

  int k = 0;
  G_vsNewJss.GetIndex("ZHUJM_1", k);
  const int major = k + 3;
  const float A = b * h;
  if (TorsionNeeded(m_fWt, A, 1)) {
    G_vsNewJss.AddVar("JIAN", "InsertText", "%d.%d 计算x向配筋", major, 1);
    LaYaJian_x();
    G_vsNewJss.AddVar("JIAN", "InsertText", "%d.%d 计算y向配筋", major, 2);
    LaYaJian_y();
    G_vsNewJss.AddVar("YAJIANNIU", "InsertText", "%d.%d 受扭计算", 4, 1);
    ShouNiu();
  } else {
    int sub = 1;
    PlainShear(0, "%d.%d x方向受剪计算", "%d.%d y方向受剪计算", &sub);
  }
  DetailingMinimums(A, 0);
  if (m_fAstl < 0.0001f)
    m_vsWan.SetVar("Zhu.Niu.RTF.Ast0", "全部受扭纵筋", "%s", "---");
  else
    m_vsWan.SetVar("Zhu.Niu.RTF.Ast0", "全部受扭纵筋",
                   flags[4] ? "全部受扭纵筋按构造配筋Ast0=%.0fmm^2~，按边长比例分配到各边。"
                            : "全部受扭纵筋Ast0=%.0fmm^2~，按边长比例分配到各边。",
                   m_fAstl);
}
