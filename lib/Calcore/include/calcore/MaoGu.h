// Anchorage length of a reinforcing bar by the concrete code in force
// (G_guifan: editions 89, 96, 2002 and 2008 share one set of rules, 2010 has
// its own), with the calculation as report lines. Lengths in mm.
#pragma once

#include "mfc/collections.h"
#include "mfc/cstring.h"

class CMaoGuData {
 public:
  int m_nMaoGuType = 0;      // 0 tension La, 1 compression, 2 into a support Las (2010: any other)
  int m_nGangJinJiBie = 2;   // bar grade code; 1 the plain bar
  int m_nD = 20;             // bar diameter d
  int m_nHunNingTu = 25;     // concrete grade (C25: 25)
  int m_nKangZhen = 0;       // seismic grade, 0 none, 1 .. 4
  int m_bJiXieMaoGu = 0;     // mechanical anchorage at the bar end
  int m_bHuanYang = 0;       // epoxy-coated bars
  int m_bRaoDong = 0;        // bars easily disturbed during construction
  float m_fBaoHu = 25;       // cover c of the anchored bars
  int m_bVDa = 0;            // shear at the support above 0.7 ft b h0
  int m_bJiZhong = 0;        // concentrated load near the support
  int m_nGouJian = 4;        // 0 axial tension, 1 small-eccentric tension, 2 axial
                             // compression, 3 eccentric compression, 4 other
  int m_bXiaoJieMian = 0;    // section side or diameter below 300 mm
  CStringArray m_arrText;    // report lines of the last calculation

  // By the edition in force; another edition: the box "规范版本错误!", 0 and
  // the lines kept. 0 with a line saying why when the materials give no
  // strength or the diameter is not positive.
  float GetMaoGuLen();
  float GetMaoGuLen_2002();
  float GetMaoGuLen_2010();
  float GetAlfa() const { return m_nGangJinJiBie == 1 ? 0.16f : 0.14f; }
  CString GetLasString() const;
  // Multiplies len by the seismic factor; the line (empty without seismic grade or for Las).
  CString GetLaEString(float& len) const;
  CString GetCheckString() const;

 private:
  bool Materials(float& fy, float& ft, int concreteCap);
  void Finish(float& La);
};
