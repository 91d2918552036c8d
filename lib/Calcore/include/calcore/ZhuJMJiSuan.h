// The column section calculation: the checks of its input and the candidate
// bar lists with the detailing rules that narrow them. The calculation works
// on the input document it is given (it owns none).
#pragma once

#include "calcore/ZhuJM.h"
#include "calcore/ZhuJMResult.h"
#include "mfc/collections.h"

class CZhuJMJiSuan {
 public:
  CZhuJMJiSuan() = default;

  // Input checks, run before any area is designed.
  int CheckData() { return 1; }
  // 1 when the section may be designed; 0 when its sizes are refused. Code
  // warnings ("注意:...") go on. May switch symmetric bars on for biaxial
  // tension.
  int CheckDataBase();
  // 1 when the diameter and spacing ranges are usable; changes nothing.
  int CheckDataForXuanJin();

  // Candidate lists. Each tightens the input's range by the detailing rules
  // and keeps the code's diameters (standard spacings) inside it; 0 when
  // none is left or the code offers none.
  int SetZJList();
  // For a longitudinal scheme (dZJ its larger diameter) only the stirrup
  // diameters are rebuilt; otherwise the spacings too.
  int SetGJList(bool fromScheme = false, int dZJ = 0);

  int Get_ZJ_GouZaoMinD() const { return 12; }
  int Get_GJ_GouZaoMinD(int dZJ) const;
  int Get_JiaLiJinMinD() const { return 12; }
  // Largest stirrup spacing by detailing (mm). With bFromBars 1, dminBars is
  // the smallest longitudinal diameter of the chosen scheme's main faces;
  // rho is its longitudinal ratio (0 for a scheme without bars). A governing
  // seismic rule writes its explanation into note (when given).
  int Get_GJ_GouZaoMaxS(int bFromBars, char* note, int dminBars = 50, float rho = 0) const;

  // Crack width of the chosen bars under the characteristic forces, into
  // the result (width, bar stress, faces, report values). 0 when nothing
  // was checked: a round section, the check switched off, no documents.
  int JiSuan_LieFeng();
  // The top and bottom faces under Nk, Mxk; 0 for a shape it cannot check.
  int Cal_LieFeng();
  // The left and right faces under Nk, Myk (the input and the scheme are
  // turned for the check and restored).
  int Cal_LieFeng_X();
  // Equivalent diameter of one face's rows, or of all four faces of the
  // chosen scheme, with its formula text (at most `size` bytes).
  float GetDengXiaD(const CZongJinOneEdge& face, char* text, size_t size) const;
  float GetDengXiaD(char* text, size_t size) const;

  // The main faces of the design: sets the input's m_nFangXiang (1 top and
  // bottom, 0 left and right) and returns it.
  int GetPeiJinFangXiang();
  // 1 for a rectangle in compression with both moments: its corner bars
  // serve both directions.
  int IsSPY() const;
  // A constructional column's total area by its detailing ratio; 1.
  int CalColumnGZ(CZhuJMResult& r) const;

  // Stirrup legs of the two directions (m_nGJZhi1 along the main faces) for
  // the required stirrup areas of m_WorkResult; 1 when the candidate
  // diameters and spacings can cover them with those legs, else 0. A round
  // section's count is its number of bars around the ring.
  int XuanGuJin();
  // Largest distance between stirrup legs (mm) by column kind and seismic
  // grade.
  int GetGuJinMaxZhiJu() const;
  // Largest spacing (mm) at which `legs` legs of diameter d give `area`
  // mm2/m; a very large value when nothing is required.
  static int GuJinMaxS(int d, int legs, float area);

  CZhuJMData* m_pData = nullptr;
  CZhuJMResult* m_pResult = nullptr;
  CZhuJMResult m_WorkResult;  // the enlarged areas the selection reads
  int m_nGJZhi1 = 2;
  int m_nGJZhi2 = 2;
  CArray<int, int> m_arZJD;  // mm, ascending
  CArray<int, int> m_arGJD;
  CArray<int, int> m_arGJS;
};
