/*
 * Works out the anchorage length of a reinforcing bar in mm and writes the calculation as text
 * into m_arrText on the way. GetMaoGuLen picks the rules by the design code in G_guifan. Both rule
 * sets clear the text, fetch the strengths through Materials, form a basic length from fy, ft and
 * the diameter, and then apply factors and a minimum according to the anchorage type. They end in
 * Finish, which applies the seismic factor to the length and adds the material check, so the text
 * lines must be added in the order of the calculation.
 */
#include "calcore/MaoGu.h"

#include "codebook/material.h"
#include "drawkit3d/globals.h"
#include "mfc/msgbox.h"

namespace {

// Joins factor texts with "×".
void AddFactor(CString& text, const char* factor) {
  // The sign goes in between factors and not before the first: "1.1" and then "1.25" give
  // "1.1×1.25".
  if (!text.IsEmpty()) text += "×";
  text += factor;
}

}  // namespace

float CMaoGuData::GetMaoGuLen() {
  switch (G_guifan) {
    case 89:
    case 96:
    case 2002:
    case 2008: return GetMaoGuLen_2002();
    case 2010: return GetMaoGuLen_2010();
    default: AfxMessageBox("规范版本错误!", MB_OK); return 0;
  }
}

// fy and ft of the bar and the concrete (grades above the cap taken as the
// cap). An unknown material or a diameter of 0 would divide by zero: the
// calculation stops with a line that says so.
bool CMaoGuData::Materials(float& fy, float& ft, int concreteCap) {
  Rein_Prop r;
  Con_Prop c;
  const int grade = m_nHunNingTu > concreteCap ? concreteCap : m_nHunNingTu;
  const bool ok = get_rein_property(m_nGangJinJiBie, &r) && get_rc_property(grade, &c) && c.ft > 0 && r.fy > 0;
  fy = r.fy, ft = c.ft;
  if (!ok || m_nD <= 0) {
    m_arrText.Add("材料强度或钢筋直径无效,无法计算锚固长度!\r\n");
    return false;
  }
  return true;
}

// La is changed here: GetLaEString multiplies it by the seismic factor, and the callers return the
// new value.
void CMaoGuData::Finish(float& La) {
  m_arrText.Add(GetLaEString(La));
  m_arrText.Add(GetCheckString());
}

float CMaoGuData::GetMaoGuLen_2002() {
  m_arrText.RemoveAll();
  float fy, ft;
  if (!Materials(fy, ft, 40)) return 0;
  const float d = static_cast<float>(m_nD);
  // Tension members: the bar strength counts at most 300 N/mm2.
  if (m_nGouJian == 0 || m_nGouJian == 1) fy = fy > 300 ? 300 : fy;
  m_arrText.Add(CStringFormat("fy=%.0fN/mm2\r\n", fy));
  CString prefix;
  if ((m_nGouJian == 2 || m_nGouJian == 3) && m_bXiaoJieMian == 1) {
    // The text needs the strength before the reduction, so it is formatted before ft is
    // multiplied.
    prefix.Format("=0.8*%.2f", ft);
    ft *= 0.8f;
  }
  m_arrText.Add(CStringFormat("ft%s=%.2fN/mm2\r\n", prefix.GetString(), ft));
  const float alpha = GetAlfa();
  // With alpha 0.14, fy 300, ft 1.43 and d 20 this gives about 587 mm, shown as 29d.
  const float La0 = alpha * fy / ft * d;
  m_arrText.Add(CStringFormat("\r\nLa0=a·fy/ft·d\r\n   =%.2f×%.0f/%.2f×%d\r\n   =%.0fd=%.0fmm\r\n", alpha, fy, ft,
                              m_nD, La0 / d, La0));
  // For the support type the lines so far are replaced by the Las line. Las goes into the text
  // alone; the number returned is La0.
  if (m_nMaoGuType == 2) {
    m_arrText.RemoveAll();
    m_arrText.Add(GetLasString());
    float La = La0;
    Finish(La);
    return La;
  }
  float La = La0;
  const bool ribbed = m_nGangJinJiBie > 1;
  // A type beyond the three keeps the basic length (with its seismic factor).
  if (m_nMaoGuType != 0 && m_nMaoGuType != 1) {
    Finish(La);
    return La;
  }
  // Type 1 takes the factors even when mechanical anchorage is set, since the shorter mechanical
  // length below belongs to type 0.
  if (!m_bJiXieMaoGu || m_nMaoGuType == 1) {
    CString factors;
    if (ribbed && m_nD > 25) La *= 1.1f, AddFactor(factors, "1.1");
    if (m_bHuanYang && ribbed) La *= 1.25f, AddFactor(factors, "1.25");
    if (m_bRaoDong) La *= 1.1f, AddFactor(factors, "1.1");
    if (ribbed && m_fBaoHu > 3 * d) La *= 0.8f, AddFactor(factors, "0.8");
    const CString head = "\r\nLa=" + factors + "La0";
    m_arrText.Add(CStringFormat("%s=%.0fd\r\n  =%.0fmm", head.GetString(), La / d, La));
    if (La < 0.7f * La0) La = 0.7f * La0;
    // The line before has no line end, so that "<250mm" can follow on it; the other branch closes
    // the line.
    if (La < 250) {
      m_arrText.Add("<250mm\r\nLa=250mm");
      La = 250;
    } else {
      m_arrText.Add("\r\n");
    }
  } else if (ribbed) {
    La = 0.7f * La0;
    m_arrText.Add(CStringFormat("\r\nLa=0.7La0=%.0fd=%.0fmm\r\n", La / d, La));
  }
  // The 0.7 comes after the minimum, so a type 1 length can end below 250: 250 * 0.7 = 175 mm.
  if (m_nMaoGuType == 1) {
    La *= 0.7f;
    m_arrText.Add(CStringFormat("\r\nLa=0.7La=%.0fd=%.0fmm\r\n", La / d, La));
  }
  Finish(La);
  return La;
}

float CMaoGuData::GetMaoGuLen_2010() {
  m_arrText.RemoveAll();
  float fy, ft;
  if (!Materials(fy, ft, 60)) return 0;
  const float d = static_cast<float>(m_nD);
  m_arrText.Add(CStringFormat("fy=%.0fN/mm2\r\n", fy));
  m_arrText.Add(CStringFormat("ft=%.2fN/mm2\r\n", ft));
  const float alpha = GetAlfa();
  const float Lab = alpha * fy / ft * d;
  m_arrText.Add(CStringFormat("\r\nLab=α·fy/ft·d\r\n   =%.2f×%.0f/%.2f×%d\r\n   =%.0fd=%.0fmm\r\n", alpha, fy, ft,
                              m_nD, Lab / d, Lab));
  if (m_nMaoGuType != 0 && m_nMaoGuType != 1) {
    m_arrText.RemoveAll();
    m_arrText.Add(GetLasString());
    float La = Lab;
    Finish(La);
    return La;
  }
  float La = Lab;
  if (!m_bJiXieMaoGu || m_nMaoGuType == 1) {
    float zeta = 1;
    CString factors;
    if (m_nGangJinJiBie > 1 && m_nD > 25) zeta *= 1.1f, AddFactor(factors, "1.1");
    if (m_bHuanYang) zeta *= 1.25f, AddFactor(factors, "1.25");
    if (m_bRaoDong) zeta *= 1.1f, AddFactor(factors, "1.1");
    float cover = 0;
    // The cover factor falls in a straight line from 0.8 at 3d to 0.7 at 5d, so a cover of 4d
    // gives 0.75. Below 3d it stays 0, which means that no factor is applied.
    if (m_fBaoHu > 5 * d) cover = 0.7f;
    else if (m_fBaoHu >= 3 * d) cover = 0.8f - 0.05f * (m_fBaoHu / d - 3);
    if (cover > 0) {
      zeta *= cover;
      // Zeros at the end are cut, so 0.80 is shown as 0.8 while 0.75 stays.
      CString t = CStringFormat("%.2f", cover);
      while (t.GetLength() > 1 && t.GetAt(t.GetLength() - 1) == '0') t = t.Left(t.GetLength() - 1);
      AddFactor(factors, t.GetString());
    }
    if (factors.IsEmpty()) factors = "1.0";
    La = zeta * Lab;
    m_arrText.Add(CStringFormat("\r\nLa=ζa·Lab\r\n  =%sLab\r\n  =%.0fd=%.0fmm", factors.GetString(), La / d, La));
    if (La < 200) {
      m_arrText.Add("<200\r\nLa=200mm");
      La = 200;
    } else {
      m_arrText.Add("\r\n");
    }
    if (m_nMaoGuType == 1) {
      La *= 0.7f;
      m_arrText.Add(CStringFormat("\r\nLa'=0.7La=%.0fd=%.0fmm\r\n", La / d, La));
    }
  } else {
    // This branch skips the 200 mm minimum.
    La = 0.6f * Lab;
    m_arrText.Add(CStringFormat("\r\nLa=0.6Lab=%.0fd=%.0fmm\r\n", La / d, La));
  }
  Finish(La);
  return La;
}

CString CMaoGuData::GetLasString() const {
  int k = 5;
  // Without m_bVDa the length is 5d. With it, a ribbed bar of 20 gets 12 * 20 = 240 mm, and a
  // plain one 15 * 20 = 300 mm.
  if (m_bVDa == 1) k = (m_nGangJinJiBie == 1 || (m_bJiZhong == 1 && m_nHunNingTu <= 25)) ? 15 : 12;
  return CStringFormat("伸入支座内的锚固长度：\r\nLas=%dd=%dmm\r\n", k, k * m_nD);
}

CString CMaoGuData::GetLaEString(float& len) const {
  // The 2010 rules take every type other than 0 and 1 as the support anchorage.
  const bool support = G_guifan == 2010 ? m_nMaoGuType != 0 && m_nMaoGuType != 1 : m_nMaoGuType == 2;
  if (support || m_nKangZhen == 0) return CString();
  // Grades 1 and 2 share 1.15, so 700 mm becomes 805 mm; grade 3 gives 735 mm, and higher grades
  // leave the length as it is.
  const float zeta = m_nKangZhen <= 2 ? 1.15f : (m_nKangZhen == 3 ? 1.05f : 1.0f);
  len *= zeta;
  CString s;
  if (G_guifan == 2010) s.Format("\r\nLaE=ζaE·La\r\n   =%.2fLa", zeta);
  else if (zeta == 1.0f) s = "\r\nLaE=La";
  else s.Format("\r\nLaE=%.2fLa", zeta);
  s.AppendFormat("=%.0fd=%.0fmm", len / m_nD, len);
  return s;
}

CString CMaoGuData::GetCheckString() const {
  CString w = check_date_guifan(m_nHunNingTu, m_nGangJinJiBie, "钢筋", 0, "");
  if (w.IsEmpty()) return w;
  // The literal is in two pieces because a hex escape swallows all hex digits after it; joined up,
  // the 06 would become part of the character code.
  w.Replace(" \x01" "06", "");
  // The note closes each highlight at its line end; with the highlight gone the mark would show.
  w.Replace("~\n", "\n");
  // Line ends are first reduced to \n and then widened, so that an existing \r\n does not turn
  // into \r\r\n.
  w.Replace("\r\n", "\n");
  w.Replace("\n", "\r\n");
  return "\r\n" + w;
}
