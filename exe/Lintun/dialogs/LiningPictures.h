// Pictures the lining program draws itself: the formulas of the rock-pressure
// estimate for the grids' picture cells, and the table of rock firmness
// coefficients.
//
// Formulas are written in a small mark-up: "_" sets the next character (or a
// "{...}" group) as a subscript, "^" as a superscript, so "q_{h1}=k_h·q_v"
// and "2^{S-1}" read as they are printed in the codes.
#pragma once

#include <QImage>

#include "mfc/gui/afxgui.h"

namespace lining_pictures {

QImage DrawFormula(const char* formula);
// The id under which the grids find the formula's picture; the picture is
// drawn once and kept as an image file in the temp folder while the program runs.
int FormulaPicture(const char* formula);
// The table of the hydraulic code's safety factor K, the hint picture of the
// code grid's K cell; registered under its id once the lining dialog opens.
QImage DrawSafetyFactorTable();
void RegisterSafetyFactorPicture();

struct FirmnessRow {
  const char* grade;
  const char* rocks;
  const char* f;
};
constexpr int kFirmnessRows = 15;
extern const FirmnessRow kFirmness[kFirmnessRows];
QImage DrawFirmnessTable();

// The grouting pressure of the loads page: 283 over a crown arch (Pd on the
// angle αp either side of the crown), 284 over a roof slab (Pd between the
// distances Xp from both ends).
enum { kCrownGroutPicture = 283, kRoofGroutPicture = 284 };
QImage DrawGroutPicture(int picture, int width, int height);

}  // namespace lining_pictures

// "坚固系数取值表": the firmness coefficients after Protodyakonov, to look up
// while the estimate's f is typed; it takes nothing back.
class CFirmnessTableDlg : public CDialog {
 public:
  enum { IDD = 2021, IDC_PICTURE = 2016 };
  explicit CFirmnessTableDlg(CWnd* parent = nullptr) : CDialog(IDD, parent) {}
  void BuildLayout(CDialogLayout& l) override;
  BOOL OnInitDialog() override;
  // The picture as shown, for a look from outside.
  QImage Picture() const { return m_picture; }

 private:
  QImage m_picture;
};
