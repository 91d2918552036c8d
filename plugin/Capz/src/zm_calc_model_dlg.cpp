/*
 * Lets the user pick the cover-soil model and, where the model data offers a choice, the
 * earth-pressure model behind the pile, each from a grid of pictures. The pictures are rendered to
 * temporary PNG files, which the grids find by number through the shared bitmap lookup while the
 * dialog holds them. Choices are made on the dialog's own copies of the two model numbers; the
 * calling dialog writes them back only after IDOK, so cancelling changes nothing.
 */
#include "capz/ZmCalcModelDlg.h"

#include <map>

#include <QTemporaryDir>

#include "drawkit3d/gui/dxf_render.h"
#include "drawkit3d/gui/tablewnd.h"
#include "pilex/capdesign.h"
#include "capz/ZmPictures.h"

namespace {
constexpr UINT kPictureChosen = 0x1611;
constexpr UINT kTableUpdate = 0x1601;
const int kCoverPictures[] = {zm_pictures::kCoverSprings, zm_pictures::kCoverLoad};
using zm_pictures::kLoadPressure;
using zm_pictures::kSpringPressure;

// The grids find pictures through one lookup the host owns: the model's
// pictures are lent in front of it and the host's lookup is given back when
// the dialog goes, so nothing of this library stays behind in the host.
class LentPictures {
 public:
  LentPictures() : m_previous(GetTableBitmapLookup()) {
    if (m_folder.isValid())
      for (int id = zm_pictures::kFirst; id <= zm_pictures::kLast; ++id) {
        auto drawing = zm_pictures::Draw(id);
        const QString file = m_folder.filePath(QString("%1.png").arg(id));
        // Only a picture that was both drawn and saved is recorded; any other number falls through
        // to the host's lookup.
        if (drawing && DxfToImage(*drawing, QSize(240, 200)).save(file, "PNG"))
          m_files[id] = CString(file.toUtf8().constData());
      }
    SetTableBitmapLookup([this, previous = m_previous](int id) {
      if (auto it = m_files.find(id); it != m_files.end()) return it->second;
      return previous ? previous(id) : CString();
    });
  }
  // The installed lookup captures this object, so it must be replaced before the file map and the
  // temporary folder are destroyed.
  ~LentPictures() { SetTableBitmapLookup(m_previous); }
  LentPictures(const LentPictures&) = delete;
  LentPictures& operator=(const LentPictures&) = delete;

 private:
  std::function<CString(int)> m_previous;
  QTemporaryDir m_folder;
  std::map<int, CString> m_files;
};
}  // namespace

BEGIN_MESSAGE_MAP(CZmCalcModelDlg, CDialog)
ON_MESSAGE(kPictureChosen, OnPictureChosen)
ON_MESSAGE(kTableUpdate, OnTableUpdate)
END_MESSAGE_MAP()

CZmCalcModelDlg::CZmCalcModelDlg(CCapdesignData* model, CWnd* parent)
    : CDialog(IDD, parent),
      m_nFuTu(model->m_nFuTuModel),
      m_nZhuangHou(model->m_nZhuangHouModel),
      m_pData(model),
      m_nMax(model->m_nZhuangHouMax) {}

// Cover model 0 is the spring model, matching the order of kCoverPictures; any other value gets
// the load-model pictures.
const int* CZmCalcModelDlg::PressurePictures(int coverModel) {
  return coverModel == 0 ? kSpringPressure : kLoadPressure;
}

void CZmCalcModelDlg::BuildLayout(CDialogLayout& l) {
  l.caption = "计算模型设置";
  l.absolute = true;
  // Without an earth-pressure choice the dialog holds the cover soil only; with
  // two choices it is narrower.
  const int narrower = m_nMax == 0 ? 165 : m_nMax == 1 ? 172 : 0;
  const int lower = m_nMax == 0 ? 270 : 0;
  l.size = CSize(344 - narrower, 370 - lower);
  l.Place(CtlKind::Static, IDC_STATIC, "桩前覆土模型", CRect(8, 8, 200, 26));
  l.Place(CtlKind::Frame, IDC_COVER, "桩前覆土模型", CRect(8, 28, 176, 90));
  if (m_nMax != 0) {
    l.Place(CtlKind::Static, IDC_PRESSURE_LABEL, "桩后土压力模型", CRect(8, 100, 200, 118));
    l.Place(CtlKind::Frame, IDC_PRESSURE, "桩后主动土压力模型", CRect(8, 120, 336 - narrower, 300));
  }
  l.Place(CtlKind::Button, IDOK, "确定", CRect(150 - narrower / 2, 320 - lower, 220 - narrower / 2, 348 - lower));
  l.Place(CtlKind::Button, IDCANCEL, "取消", CRect(230 - narrower / 2, 320 - lower, 300 - narrower / 2, 348 - lower));
}

BOOL CZmCalcModelDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  // Made before the grids, which look their pictures up by number, and only once: a second set
  // would take the first one's lookup as the host's.
  if (!m_pictures) m_pictures = std::make_shared<LentPictures>();
  m_cover.SetData(&m_nFuTu, kCoverPictures, 2, 2);
  CreateEasyTable(this, &m_cover, IDC_COVER, 5);
  if (m_nMax != 0) {
    SetPressurePictures();
    CreateEasyTable(this, &m_pressure, IDC_PRESSURE, 5);
  }
  return TRUE;
}

// The picture list depends on the cover model, so this must run again after m_nFuTu changes; the
// chosen pressure index itself is kept.
void CZmCalcModelDlg::SetPressurePictures() {
  const int n = PressureChoices();
  m_pressure.SetData(&m_nZhuangHou, PressurePictures(m_nFuTu), n, n);
}

LRESULT CZmCalcModelDlg::OnPictureChosen(WPARAM, LPARAM) {
  // With no pressure choice OnInitDialog never created that grid, so there is nothing to refresh.
  if (m_nMax != 0) {
    SetPressurePictures();
    m_pressure.UpdateTable();
  }
  return 1;
}
