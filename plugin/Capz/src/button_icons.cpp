#include "button_icons.h"

#include <QApplication>
#include <QStyle>

namespace capz {
namespace {

// The pictures stand for the library's icon resources; they come from the desktop's
// style, so they look like the other windows' and need no files of their own.
void GiveIcons() {
  QStyle* style = QApplication::style();
  if (!style) return;
  if (ButtonIcon(kIconReturn).isNull()) RegisterButtonIcon(kIconReturn, style->standardIcon(QStyle::SP_ArrowBack));
  if (ButtonIcon(kIconCad).isNull()) RegisterButtonIcon(kIconCad, style->standardIcon(QStyle::SP_DialogOpenButton));
  if (ButtonIcon(kIconQuit).isNull()) RegisterButtonIcon(kIconQuit, style->standardIcon(QStyle::SP_DialogCloseButton));
}

}  // namespace

void DressButton(CButtonST& button, CWnd* parent, UINT id, int icon) {
  if (!button.GetSafeHwnd() && !button.SubclassDlgItem(id, parent)) return;
  if (icon) {
    GiveIcons();
    button.SetIcon(icon);
  }
  button.OffsetColor(CButtonST::BTNST_COLOR_BK_IN, 30, TRUE);
}

}  // namespace capz
