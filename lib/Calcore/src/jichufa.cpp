/*
 * Corrects the characteristic bearing capacity of a foundation soil for footing width and depth,
 * and supplies the table of coefficients for it. Compute reads the inputs from the object's
 * members and leaves fa, faE and an optional calculation text there. It does not look up the
 * table: the coefficients must be set before the call.
 */
#include "calcore/JiChuFa.h"

namespace {

const CAitaRow kAita[] = {
    {"淤泥和淤泥质土", 0, 1.0f},
    {"人工填土,e或IL大于等于0.85的粘性土", 0, 1.0f},
    {"红粘土,含水比aw>0.8", 0, 1.2f},
    {"红粘土,含水比aw<=0.8", 0.15f, 1.4f},
    {"大面积压实填土,压实系数大于0.95,粘粒含量ρc>=10%的粉土", 0, 1.5f},
    {"大面积压实填土,最大干密度大于2.1t/m3的级配砂石", 0, 2.0f},
    {"粉土,粘粒含量ρc>=10%", 0.3f, 1.5f},
    {"粉土,粘粒含量ρc<10%", 0.5f, 2.0f},
    {"e及IL均小于0.85的粘性土", 0.3f, 1.6f},
    {"粉砂,细砂(不包括很湿与饱和时的稍密状态)", 2.0f, 3.0f},
    {"中砂,粗砂,砾砂和碎石土", 3.0f, 4.4f},
};

}  // namespace

// Returns static storage that the caller must not free; count follows the table when rows are
// added.
const CAitaRow* GetAitaTable(int& count) {
  count = static_cast<int>(sizeof kAita / sizeof kAita[0]);
  return kAita;
}

const char* CJiChuFaData::FormulaText() const {
  return m_nGuiFan == 0 ? "fa  = fak+ηb*γ*(b-3)+ηd*γm*(d-0.5)" : "fa  = fka+ηb*γ*(b-3)+ηd*γ0*(d-1.5)";
}

// Results are computed whether or not the text is wanted. For example, fak 150, ηb 0.3, ηd 1.6,
// both unit weights 18, b = 4 and d = 1.5 under the national code give 150 + 5.4 + 28.8 = 184.2.
void CJiChuFaData::Compute() {
  m_strText.Empty();
  const bool report = m_bJiSuanShu != 0;
  auto line = [&](const CString& s) {
    if (report) m_strText += m_strPrefix + s;
  };
  const bool national = m_nGuiFan == 0;
  line(national ? "修正后的地基承载力特征值，按《建筑地基基础设计规范》(GB 50007-2002)式5.2.4:\n"
                : "修正后的地基承载力特征值，按《北京地区建筑地基基础勘察设计规范》(DBJ 11-501-2009):\n");
  // A local copy is limited to 3 to 6, so the width term is never a reduction and m_fB keeps the
  // input.
  float b = m_fB;
  if (b < 3) {
    line(CStringFormat("基底宽度b=%.2fm < 3m, 取b=3m\n", m_fB));
    b = 3;
  } else if (b > 6) {
    line(CStringFormat("基底宽度b=%.2fm > 6m, 取b=6m\n", m_fB));
    b = 6;
  }
  float d = m_fD;
  // Serves as both the least depth and the origin of the depth term, which therefore starts at
  // zero.
  const float dRef = national ? 0.5f : 1.5f;
  if (d < dRef) {
    line(CStringFormat(national ? "基础埋深d=%.2fm < 0.5m, 取d=0.5m\n" : "基础埋深d=%.2fm < 1.5m, 取d=1.5m\n", m_fD));
    d = dRef;
  }
  // GB 50007-2002 (5.2.4): fa = fak + eta_b gamma (b - 3) + eta_d gamma_m (d - 0.5);
  // the Beijing code measures the depth from 1.5 m.
  m_fFa = m_fFak + m_fAitaB * m_fGama * (b - 3) + m_fAitaD * m_fGamaM * (d - dRef);
  if (national) {
    line("fa=fak+ηb*γ*(b-3)+ηd*γm*(d-0.5)\n");
    line(CStringFormat("　=%.2f+%.2f*%.2f*(%.3f-3)+%.2f*%.2f*(%.3f-0.5)\n", m_fFak, m_fAitaB, m_fGama, b, m_fAitaD,
                       m_fGamaM, d));
  } else {
    line("fa=fka+ηb*γ*(b-3)+ηd*γ0*(d-1.5)\n");
    line(CStringFormat("　=%.2f+%.2f*%.2f*(%.3f-3)+%.2f*%.2f*(%.3f-1.5)\n", m_fFak, m_fAitaB, m_fGama, b, m_fAitaD,
                       m_fGamaM, d));
  }
  line(CStringFormat("　=%.2fkPa\n", m_fFa));
  if (m_bKangZhen) {
    // GB 50011-2010 (4.2.3): faE = xi_a fa.
    m_fFaE = m_fKsaiA * m_fFa;
    line("地基土抗震承载力，按《建筑抗震设计规范》(GB 50011-2010)式4.2.3调整:\n");
    line(CStringFormat("faE=ξa*fa=%.2f*%.2f=%.2fkPa\n", m_fKsaiA, m_fFa, m_fFaE));
  } else {
    // Without the seismic adjustment faE equals fa, so it never keeps a value from an earlier run.
    m_fFaE = m_fFa;
  }
}
