// Filling an item's ground layers from the site-investigation data.
#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <utility>

#include "items/SoftSoilData.h"
#include "items/SoilImport.h"
#include "drawkit3d/globals.h"
#include "drawkit3d/messages.h"
#include "drawkit3d/textfile.h"
#include "mfc/msgbox.h"
#include "mfc/paths.h"

namespace {

SurveyChoiceProvider g_choiceProvider;

constexpr const char* kExchangeName = "temp_soil.tmp";
constexpr const char* kImportFailed = "读入岩土接口失败 !";

int ClampChoice(int v, int count) { return v < 0 ? 0 : (v >= count ? count - 1 : v); }

// Strength values of one sample by the shear-strength choice.
void TakeStrength(CFenbedTuCengSample& s, const SurveyLayerRec& rec, int stabMethod, const SurveyShearChoice& c) {
  const float* g = rec.g;
  if (stabMethod == 0 || stabMethod == 1) {
    s.m_fC = g[14 + ClampChoice(c.vane, 4)];  // vane strengths g15 ... g18
    return;
  }
  if (c.testMethod == 0) {  // direct shear: g1/g2, g3/g4, g5/g6
    const int k = ClampChoice(c.directC, 3);
    s.m_fC = g[2 * k];
    s.m_fFai = g[2 * k + 1];
    s.m_fFai_g = g[2 * ClampChoice(c.directPhiG, 3) + 1];
  } else {  // triaxial shear: g7/g8 ... g13/g14
    const int k = ClampChoice(c.triaxC, 4);
    s.m_fC = g[6 + 2 * k];
    s.m_fFai = g[7 + 2 * k];
    s.m_fFai_g = g[7 + 2 * ClampChoice(c.triaxPhiG, 4)];
  }
}

CFenbedTuCengSample MakeSample(CSoftSoilData& item, const SurveyData& data, const SurveyLayerRec& rec,
                               const SurveyShearChoice& choice) {
  CFenbedTuCengSample s;
  s.m_nBorehole = data.borehole;
  s.m_strLabel = data.label;
  s.m_fDepth = rec.depth;
  s.m_fGama = rec.gamma;
  s.m_fGama1 = rec.gammaSat;
  s.m_fm = rec.g[18];
  s.m_fCv = rec.g[19];
  s.m_fCh = rec.ch;
  s.m_fCsi = rec.csi;
  s.m_fPci = rec.pci;
  if (item.m_nSettleMethod == 0 || item.m_nSettleMethod == 1) {  // e-p or e-lgp curve
    s.m_nPressureNum = kSurveyPressureCount;
    for (int i = 0; i < kSurveyPressureCount; ++i) {
      s.m_fP[i] = kSurveyPressures[i];
      s.m_fe[i] = rec.voidRatio[i];
    }
    CompactSampleCurve(s, 0);
  } else {  // modulus methods: the compression moduli of the first 15 steps
    s.m_nPressureNum = 15;
    for (int i = 0; i < 15; ++i) {
      s.m_fP[i] = kSurveyPressures[i];
      s.m_fav[i] = rec.modulus[i];
    }
    item.m_nSharedPressureCount = 15;
    CompactSampleCurve(s, 1);
  }
  TakeStrength(s, rec, item.m_nStabMethod, choice);
  return s;
}

// A private folder for one converter run, removed with everything in it.
class ExchangeFolder {
 public:
  ExchangeFolder() {
    std::string tmpl = std::string(static_cast<const char*>(paths::TempFolder())) + "fenbed_survey_XXXXXX";
    if (mkdtemp(tmpl.data())) m_folder = tmpl + "/";
  }
  ~ExchangeFolder() {
    std::error_code ec;
    if (!m_folder.empty()) std::filesystem::remove_all(m_folder, ec);
  }
  ExchangeFolder(const ExchangeFolder&) = delete;
  ExchangeFolder& operator=(const ExchangeFolder&) = delete;
  bool Ok() const { return !m_folder.empty(); }
  std::string File() const { return m_folder + kExchangeName; }

 private:
  std::string m_folder;
};

const char* const kQuestion =
    "注意：\n"
    "    读入岩土参数之前，请设置好下列参数：\n"
    "1. 稳定计算采用方法:\n"
    "     Φ=0法\n"
    "     改进的Φ=0法\n"
    "     总应力法(瑞典条分法)\n"
    "     有效固结应力法\n"
    "     有效应力法(准Bishop法)\n"
    "2. 沉降计算方法:\n"
    "     e-p曲线法\n"
    "     e-lg(p)曲线法\n"
    "     压缩模量法\n"
    "    软件将根据设置自动挑选所需参数。\n\n\n"
    "您设置好了吗 ?";

}  // namespace

SurveyChoiceProvider SetSurveyChoiceProvider(SurveyChoiceProvider provider) {
  SurveyChoiceProvider old = std::move(g_choiceProvider);
  g_choiceProvider = std::move(provider);
  return old;
}

void CompactSampleCurve(CFenbedTuCengSample& sample, int column) {
  float* values = column == 0 ? sample.m_fe : sample.m_fav;
  const int n = sample.m_nPressureNum < 0 ? 0 : (sample.m_nPressureNum > kPressureTableSize ? kPressureTableSize
                                                                                          : sample.m_nPressureNum);
  int kept = 0;
  for (int i = 0; i < n; ++i)
    if (values[i] >= -0.00001f) ++kept;
  if (kept <= 1) {
    sample.m_nPressureNum = 2;
    return;
  }
  int k = 0;
  for (int i = 0; i < n; ++i) {
    if (values[i] < -0.00001f) continue;
    sample.m_fP[k] = sample.m_fP[i];
    values[k] = values[i];
    ++k;
  }
  sample.m_nPressureNum = kept;
}

int ApplySurveyData(CSoftSoilData& item, const SurveyData& data, const SurveyShearChoice& choice) {
  const int n = static_cast<int>(data.layers.size()) > kSurveyMaxLayers ? kSurveyMaxLayers
                                                                         : static_cast<int>(data.layers.size());
  item.m_nGroundLayerCount = n;
  item.m_bSharedPressures = 0;
  item.m_nSharedPressureCount = kSurveyPressureCount;
  for (int i = 0; i < kSurveyPressureCount; ++i) item.m_fSharedPressure[i] = kSurveyPressures[i];
  item.m_nBoreholeCount = 1;
  for (int i = 0; i < n; ++i) {
    CFenbedTuCeng& layer = item.m_aGroundLayers[i];
    layer.m_aSamples.RemoveAll();
    for (const SurveyLayerRec& rec : data.layers[i].samples) {
      layer.m_fThick = rec.thickness;  // the layer takes the thickness of its last sample
      layer.m_aSamples.Add(MakeSample(item, data, rec, choice));
      layer.m_fBoreThick[0] = layer.m_fThick;
    }
  }
  return 1;
}

int ImportSurveySoilData(CSoftSoilData& item) {
  if (AfxMessageBox(kQuestion, MB_YESNO) != IDYES) return 0;
  ExchangeFolder folder;
  const std::string exchange = folder.File();
  if (!folder.Ok() || !RunSurveyConverter(exchange.c_str())) {
    AfxMessageBox(kImportFailed, MB_OK);
    return 0;
  }
  FILE* fp = open_file_no_comment(exchange.c_str(), "rt");
  if (!fp) {
    AfxMessageBox(kImportFailed, MB_OK);
    return 0;
  }
  SurveyData data;
  CString why;
  const int ok = ReadSurveyExchange(fp, data, &why);
  fclose(fp);
  --JS_OpenFileNum;
  if (!ok) {
    tell_error(201, why);
    AfxMessageBox(kImportFailed, MB_OK);
    return 0;
  }
  SurveyShearChoice choice;
  if (g_choiceProvider && !g_choiceProvider(item.m_nStabMethod, choice)) return 0;
  ApplySurveyData(item, data, choice);
  AfxMessageBox("读入岩土接口成功 !", MB_OK);
  return 1;
}
