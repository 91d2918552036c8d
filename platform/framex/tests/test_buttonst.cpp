// Icon buttons: the icon of a registered number, the colour moved while the pointer is over.
#include <QAbstractButton>
#include <QApplication>
#include <QEvent>
#include <tuple>

#include "framex/framex.h"
#include "framex_test_env.h"

namespace {

enum : UINT { IDC_BACK = 1001, IDC_OTHER = 1002 };
constexpr int kBackIcon = 32580;

class CButtonsDlg : public CDialog {
 public:
  CButtonST m_back, m_other;
  void BuildLayout(CDialogLayout& l) override {
    l.absolute = true;
    l.size = CSize(300, 100);
    l.Place(CtlKind::Button, IDC_BACK, "返回", CRect(10, 10, 100, 40));
    l.Place(CtlKind::Button, IDC_OTHER, "选筋", CRect(110, 10, 200, 40));
  }
  BOOL OnInitDialog() override {
    CDialog::OnInitDialog();
    m_back.SubclassDlgItem(IDC_BACK, this);
    m_other.SubclassDlgItem(IDC_OTHER, this);
    return TRUE;
  }
};

QAbstractButton* Button(CButtonST& b) { return qobject_cast<QAbstractButton*>(b.GetSafeHwnd()); }
QColor Face(CButtonST& b) { return Button(b)->palette().color(QPalette::Button); }
void Send(CButtonST& b, QEvent::Type t) {
  QEvent e(t);
  QApplication::sendEvent(Button(b), &e);
}

TEST(CButtonST, ShowsTheIconOfARegisteredNumberOnly) {
  QPixmap red(16, 16);
  red.fill(Qt::red);
  RegisterButtonIcon(kBackIcon, QIcon(red));
  CButtonsDlg d;
  ASSERT_TRUE(d.Create(0u, nullptr));
  ASSERT_NE(Button(d.m_back), nullptr);
  EXPECT_EQ(d.m_back.SetIcon(kBackIcon), CButtonST::BTNST_OK);
  EXPECT_FALSE(Button(d.m_back)->icon().isNull());
  EXPECT_EQ(d.m_back.GetIconId(), kBackIcon);
  EXPECT_EQ(d.m_other.SetIcon(4711), CButtonST::BTNST_INVALIDRESOURCE);
  EXPECT_TRUE(Button(d.m_other)->icon().isNull());
  // The button is still the dialog's control of its number.
  EXPECT_EQ(d.GetDlgItem(IDC_BACK), &d.m_back);
  RegisterButtonIcon(kBackIcon, QIcon());
}

TEST(CButtonST, TheColourOffsetHoldsWhileThePointerIsOverTheButton) {
  CButtonsDlg d;
  ASSERT_TRUE(d.Create(0u, nullptr));
  const QColor plain = Face(d.m_back);
  COLORREF before = 0;
  ASSERT_EQ(d.m_back.GetColor(CButtonST::BTNST_COLOR_BK_IN, &before), CButtonST::BTNST_OK);
  EXPECT_EQ(d.m_back.OffsetColor(CButtonST::BTNST_COLOR_BK_IN, 30, TRUE), CButtonST::BTNST_OK);
  COLORREF after = 0;
  d.m_back.GetColor(CButtonST::BTNST_COLOR_BK_IN, &after);
  EXPECT_EQ(GetRValue(after), std::min(255, GetRValue(before) + 30));
  EXPECT_EQ(GetBValue(after), std::min(255, GetBValue(before) + 30));
  EXPECT_EQ(Face(d.m_back), plain) << "out of the pointer the button looks as before";
  Send(d.m_back, QEvent::Enter);
  EXPECT_EQ(Face(d.m_back), QColor(GetRValue(after), GetGValue(after), GetBValue(after)));
  Send(d.m_back, QEvent::Leave);
  EXPECT_EQ(Face(d.m_back), plain);
  EXPECT_EQ(d.m_back.OffsetColor(CButtonST::BTNST_MAX_COLORS, 30), CButtonST::BTNST_INVALIDINDEX);
}

TEST(CButtonST, AnOffsetStopsAtTheEndsOfEachChannel) {
  CButtonST b;
  for (const auto& [start, offset, expect] :
       {std::tuple{RGB(240, 10, 128), short(30), RGB(255, 40, 158)}, std::tuple{RGB(20, 200, 5), short(-30), RGB(0, 170, 0)}}) {
    b.SetColor(CButtonST::BTNST_COLOR_BK_IN, start, FALSE);
    b.OffsetColor(CButtonST::BTNST_COLOR_BK_IN, offset, FALSE);
    COLORREF c = 0;
    b.GetColor(CButtonST::BTNST_COLOR_BK_IN, &c);
    EXPECT_EQ(c, expect) << offset;
  }
}

}  // namespace
