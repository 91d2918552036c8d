// The pile's calculation model chosen by picture from the pile page.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include <QImage>
#include <QWidget>

#include "capz/ZmCalcModelDlg.h"
#include "capz/ZmPictures.h"
#include "capz/ZmDlg.h"
#include "capz/exports.h"
#include "drawkit3d/globals.h"
#include "drawkit3d/gui/tablewnd.h"
#include "suite/gui_test.h"
#include "suite/test_support.h"

namespace {

// Tests the choice of calculation model by picture, from opening the dialog on the pile page to
// the values left in the model. Run opens the main dialog through Dlg_ZM, presses the button there
// and passes the nested model dialog to the test's callback, whose return value ends it as OK or
// Cancel. Other tests check the section figure and the drawn pictures directly, without any
// dialog. The last one follows the global bitmap lookup, which the dialog extends while open and
// must give back on closing.
class CalcModel : public ::testing::Test {
 protected:
  void SetUp() override {
    model = std::make_unique<CCapdesignData>();
    model->SetFileName("ZM");
    G_strWorkPath = work.Folder().c_str();
  }
  void TearDown() override { SetModalHook(nullptr); }
  // Presses "桩内力计算模型" on the pile page; act answers the model dialog.
  void Run(const std::function<int(CZmCalcModelDlg&)>& act) {
    // The hook is entered twice, one call within the other: the main dialog's branch presses the
    // button, which opens the model dialog and calls the hook again. Only after that inner call
    // returns does the main dialog close. Any other dialog is cancelled.
    SetModalHook([&](CDialog& d) {
      if (auto* c = dynamic_cast<CZmCalcModelDlg*>(&d)) return act(*c);
      if (auto* z = dynamic_cast<CZmDlg*>(&d)) {
        z->GetPage(CZmDlg::kJiBen).ClickButton(CZmDlg::IDC_CALC_MODEL);
        z->ClickButton(CZmDlg::IDC_RETURN);
        return z->GetModalResult();
      }
      return static_cast<int>(IDCANCEL);
    });
    Dlg_ZM(model.get());
    SetModalHook(nullptr);
  }
  suite_test::TempDir work{"capz_model"};
  std::unique_ptr<CCapdesignData> model;
};

// How many earth-pressure pictures the model offers.
struct OfferCase {
  // The two numbers differ by one once something is offered: 0 offers no choice, 1 offers two
  // pictures and 2 offers three. With 0 the label is missing as well.
  int offered, choices;
};
class Offers : public CalcModel, public ::testing::WithParamInterface<OfferCase> {};
const OfferCase kOffers[] = {{0, 0}, {1, 2}, {2, 3}};

TEST_P(Offers, TheEarthPressureChoiceShowsWhatTheModelOffers) {
  const OfferCase c = GetParam();
  model->m_nZhuangHouMax = c.offered;
  // Starts from the highest value, which is beyond the choices when only two are offered. That
  // case shows that opening the dialog and pressing OK does not replace a stored value that has no
  // picture.
  model->m_nZhuangHouModel = 2;
  Run([&](CZmCalcModelDlg& d) {
    EXPECT_EQ(d.PressureChoices(), c.choices);
    EXPECT_EQ(d.GetDlgItem(CZmCalcModelDlg::IDC_PRESSURE_LABEL) != nullptr, c.offered != 0);
    if (c.offered) {
      EXPECT_EQ(d.Pressure().GetLieNum(), c.choices);
      // Choices count from 0, so picking 2 succeeds with three pictures and is refused with two.
      EXPECT_EQ(d.Pressure().Choose(2), c.choices == 3 ? 1 : 0);
    }
    return static_cast<int>(IDOK);
  });
  // A value not offered stays until another is picked.
  EXPECT_EQ(model->m_nZhuangHouModel, 2);
}
INSTANTIATE_TEST_SUITE_P(Cases, Offers, ::testing::ValuesIn(kOffers));

TEST_F(CalcModel, TheChoicesLandOnOkOnly) {
  model->m_nZhuangHouMax = 2;
  model->m_nFuTuModel = 0;
  // The same picks are made twice on one model, first with Cancel and then with OK. The zeros
  // after the first run show that the dialog does not write to the model while pictures are being
  // chosen.
  Run([](CZmCalcModelDlg& d) {
    d.Cover().Choose(1);
    d.Pressure().Choose(1);
    return static_cast<int>(IDCANCEL);
  });
  EXPECT_EQ(model->m_nFuTuModel, 0);
  EXPECT_EQ(model->m_nZhuangHouModel, 0);
  Run([](CZmCalcModelDlg& d) {
    d.Cover().Choose(1);
    d.Pressure().Choose(1);
    return static_cast<int>(IDOK);
  });
  EXPECT_EQ(model->m_nFuTuModel, 1);
  EXPECT_EQ(model->m_nZhuangHouModel, 1);
}

TEST_F(CalcModel, TheSpringModelDropsTheWorkConditions) {
  model->m_nFuTuModel = 1;
  model->m_nLuJi = 0;
  model->m_nMaoGanNum = 2;
  model->Form_GongKuang();
  // Makes sure there are work conditions to lose; otherwise the count of 0 after the dialog would
  // prove nothing.
  ASSERT_EQ(model->m_nGongKuangNum, 5);
  Run([](CZmCalcModelDlg& d) {
    // Picture 0 is the spring model. Accepting it empties the list of work conditions and sets the
    // depth of the first entry to m_fL1.
    d.Cover().Choose(0);
    return static_cast<int>(IDOK);
  });
  EXPECT_EQ(model->m_nGongKuangNum, 0);
  EXPECT_FLOAT_EQ(model->m_GongKuang[0].m_fShenDu, model->m_Zhuang.m_fL1);
}

struct FigureCase {
  int shape, plates, flange, bitmap;
};
// With section 1, figure 2005 needs both plates and the flange; taking away either one gives 2006.
// Section 0 gives 2007 even with both set.
const FigureCase kFigures[] = {{0, 1, 1, 2007}, {1, 1, 1, 2005}, {1, 0, 1, 2006}, {1, 1, 0, 2006}};
class SectionFigure : public ::testing::TestWithParam<FigureCase> {};

TEST_P(SectionFigure, ThePictureFollowsTheSection) {
  const FigureCase c = GetParam();
  auto m = std::make_unique<CCapdesignData>();
  m->m_Zhuang.m_nJieMian = c.shape;
  m->m_nZhiHuType = c.plates;
  m->m_Zhuang.m_nTXing = c.flange;
  EXPECT_EQ(CZmDlg::SectionFigure(*m), c.bitmap);
}
INSTANTIATE_TEST_SUITE_P(Cases, SectionFigure, ::testing::ValuesIn(kFigures));

// Each model picture shows the surcharge on the pile head and the cover soil,
// with its own name.
TEST(CalcModelPictures, EachPictureIsNamedAndShowsTheSurchargeAndTheCoverSoil) {
  // The three distribution names occur twice, under different ids, so the test looks up by id and
  // expects the same name in both sets.
  const std::pair<int, const char*> kNames[] = {{1011, "弹簧模型"}, {1004, "荷载模型"}, {1006, "零分布"},
                                                {1007, "一般分布"}, {1005, "矩形分布"}, {1009, "零分布"},
                                                {1010, "一般分布"}, {1008, "矩形分布"}};
  for (const auto& [id, name] : kNames) {
    auto picture = zm_pictures::Draw(id);
    ASSERT_NE(picture, nullptr) << id;
    EXPECT_NE(picture->FindText(name), nullptr) << id;
    EXPECT_NE(picture->FindText("q0"), nullptr) << id;
    EXPECT_NE(picture->FindText("覆土"), nullptr) << id;
  }
}

}  // namespace

// Pixels of the drawn pictures' strokes in colour: the fallback number is black on white.
int ColouredPixels(CWnd& grid) {
  // Renders the widget into an image and compares neighbouring channels. Black, white and grey
  // have equal channels and count as 0, while a red such as (200, 0, 0) differs by 200 and counts.
  // The threshold of 60 ignores faint tints.
  const QImage image = grid.GetSafeHwnd()->grab().toImage();
  int n = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) {
      const QColor c = image.pixelColor(x, y);
      if (std::abs(c.red() - c.green()) > 60 || std::abs(c.green() - c.blue()) > 60) ++n;
    }
  return n;
}

TEST_F(CalcModel, TheGridsShowDrawnPicturesAndTheHostsLookupIsGivenBack) {
  // Plays a host that knows a single picture, id 77, so the test can tell the host's lookup from
  // the one the dialog adds.
  SetTableBitmapLookup([](int id) { return id == 77 ? CString("host.png") : CString(); });
  model->m_nZhuangHouMax = 2;
  Run([](CZmCalcModelDlg& d) {
    // Loading each file as an image proves more than a non-empty name: the picture must exist and
    // be readable while the dialog is open.
    for (int id : {1004, 1005, 1006, 1007, 1008, 1009, 1010, 1011}) {
      QImage picture;
      EXPECT_TRUE(picture.load(QString::fromUtf8(TableBitmapFile(id).GetString()))) << id;
    }
    // The host's own pictures stay found while the dialog lends its own.
    EXPECT_EQ(std::string(TableBitmapFile(77).GetString()), "host.png");
    EXPECT_GT(ColouredPixels(d.Cover()), 50);
    EXPECT_GT(ColouredPixels(d.Pressure()), 50);
    return static_cast<int>(IDOK);
  });
  EXPECT_EQ(std::string(TableBitmapFile(77).GetString()), "host.png");
  EXPECT_TRUE(TableBitmapFile(1011).IsEmpty()) << "the library's pictures stayed in the host";
  // Covers a host that has no lookup: after the dialog closes there must again be none. It also
  // leaves the global setting empty for whatever runs next.
  SetTableBitmapLookup(nullptr);
  Run([](CZmCalcModelDlg&) { return static_cast<int>(IDCANCEL); });
  EXPECT_FALSE(GetTableBitmapLookup()) << "a host without pictures is left without";
}

SUITE_GUI_TEST_MAIN()
