/*
 * Keeps the inputs of an inverted siphon: builds a default conduit, copies items, and writes them
 * to and reads them from a text file. The conduit is a row of segments whose kind says which of
 * the parallel part arrays counts at the same index; the item owns its inlet and outlet as
 * separate objects. LoadData reads into a temporary item and picks LoadData2 or, for the older
 * layout, LoadData1, which gathers values in m_fOld and lets BuildInclinedV10 or BuildShaftV10
 * turn them into segments. Only an item read to its end is assigned back, through operator= and
 * CopyInputs.
 */
#include <cstdio>
#include <cstring>

#include "canalworkengine/siphon.h"
#include "drawkit3d/dataline.h"
#include "drawkit3d/globals.h"
#include "drawkit3d/exactprint.h"
#include "drawkit3d/textfile.h"
#include "mfc/msgbox.h"

namespace {

// LoadData looks for these tags in the first line it reads and picks the reader by them, so a
// changed tag text would make files that already carry the old one be refused.
const char* const kTagV20 = "AQUAVERN_RUANJIAN_DaoHongXi_V20";
const char* const kTagV10 = "AQUAVERN_RUANJIAN_DaoHongXi_V10";
constexpr int kLine = 300;

}  // namespace

// The inlet and outlet must exist before the body runs, because BuildDefaultConduit writes through
// both pointers.
CDaoHongXiHydroData::CDaoHongXiHydroData()
    : m_pJinShuiKou(std::make_unique<CJinShuiKou>()), m_pChuShuiKou(std::make_unique<CChuShuiKou>()) {
  BuildDefaultConduit();
}

// Makes new inlet and outlet objects from the other item's, so the two items share no parts. The
// other item's pointers must not be null. The default conduit is not built here, as CopyInputs
// supplies the segments.
CDaoHongXiHydroData::CDaoHongXiHydroData(const CDaoHongXiHydroData& other)
    : CJsBaseData(other),
      m_pJinShuiKou(std::make_unique<CJinShuiKou>(*other.m_pJinShuiKou)),
      m_pChuShuiKou(std::make_unique<CChuShuiKou>(*other.m_pChuShuiKou)) {
  CopyInputs(other);
}

CDaoHongXiHydroData& CDaoHongXiHydroData::operator=(const CDaoHongXiHydroData& other) {
  // CopyInputs uses memcpy, which does not allow source and destination to overlap, so
  // self-assignment has to stop here. Past this test the inlet and outlet are overwritten in
  // place, and pointers to this item's own two objects stay valid.
  if (this == &other) return *this;
  CJsBaseData::operator=(other);
  *m_pJinShuiKou = *other.m_pJinShuiKou;
  *m_pChuShuiKou = *other.m_pChuShuiKou;
  CopyInputs(other);
  return *this;
}

CDaoHongXiHydroData::~CDaoHongXiHydroData() = default;

// The list is kept by hand and serves the copy constructor, operator= and, through the latter,
// LoadData. An input added to the class but not here would be lost on every copy and after every
// load. Calculated values such as m_fSumXi and m_fRe are not in it; the inlet and outlet are
// copied by the callers.
void CDaoHongXiHydroData::CopyInputs(const CDaoHongXiHydroData& o) {
  m_nOld1 = o.m_nOld1;
  m_nOld2 = o.m_nOld2;
  std::memcpy(m_fOld, o.m_fOld, sizeof m_fOld);
  std::memcpy(m_fDiscard, o.m_fDiscard, sizeof m_fDiscard);
  m_fSedimentD = o.m_fSedimentD;
  m_fMu = o.m_fMu;
  m_fGammaS = o.m_fGammaS;
  m_fGammaW = o.m_fGammaW;
  m_fTemperature = o.m_fTemperature;
  m_fRho = o.m_fRho;
  m_fD75 = o.m_fD75;
  m_nTarget = o.m_nTarget;
  m_nSectionShape = o.m_nSectionShape;
  m_nInletTransition = o.m_nInletTransition;
  m_nOutletTransition = o.m_nOutletTransition;
  m_fOutletTransitionXi = o.m_fOutletTransitionXi;
  m_fInletTransitionXi = o.m_fInletTransitionXi;
  m_fV1 = o.m_fV1;
  m_fV2 = o.m_fV2;
  m_fV = o.m_fV;
  m_fV3 = o.m_fV3;
  m_fReCritical = o.m_fReCritical;
  m_nFlowState = o.m_nFlowState;
  m_fWidth = o.m_fWidth;
  m_fSize = o.m_fSize;
  m_fUpWaterLevel = o.m_fUpWaterLevel;
  m_fDownWaterLevel = o.m_fDownWaterLevel;
  m_fUpBedLevel = o.m_fUpBedLevel;
  m_nLambdaFormula = o.m_nLambdaFormula;
  m_nChezyFormula = o.m_nChezyFormula;
  m_fRoughnessK = o.m_fRoughnessK;
  m_fN = o.m_fN;
  m_fDesignQ = o.m_fDesignQ;
  m_bCalcLambda = o.m_bCalcLambda;
  m_fLambda = o.m_fLambda;
  m_fNu = o.m_fNu;
  m_fTrialVelocity = o.m_fTrialVelocity;
  m_fWidthHeightRatio = o.m_fWidthHeightRatio;
  m_nOptionB = o.m_nOptionB;
  m_nOptionA = o.m_nOptionA;
  // Copies the arrays to their full length, not just up to m_nSegmentCount, so entries beyond the
  // current count also survive a copy.
  for (int i = 0; i < kMaxSegments; ++i) {
    m_ZheGuan[i] = o.m_ZheGuan[i];
    m_ZhiGuan[i] = o.m_ZhiGuan[i];
    m_WanGuan[i] = o.m_WanGuan[i];
    m_LanWuShan[i] = o.m_LanWuShan[i];
    m_ZhaCao[i] = o.m_ZhaCao[i];
    m_Segments[i] = o.m_Segments[i];
  }
  m_nSegmentCount = o.m_nSegmentCount;
}

// Fills the parts at the indices of their segments, then sets the segment records to match.
// m_fSize and the two water levels are taken as they stand at the call; changing those members
// later does not by itself change the parts.
void CDaoHongXiHydroData::BuildDefaultConduit() {
  CJinShuiKou& in = *m_pJinShuiKou;
  in.m_nKind = 0;
  in.m_fA = 2.0f;
  in.m_fB = 0.5f;
  in.m_fH = 1.5f;
  in.m_fWaterLevel = m_fUpWaterLevel;
  in.m_fXi = 0.1f;
  in.m_fEndDirection = 0;

  CLanWuShan& rack = m_LanWuShan[1];
  rack.m_fS = 0.2f;
  rack.m_fB = 0.3f;
  rack.m_fAlpha = 30.0f;
  rack.JiSuanXiLocal();

  // The directions written out below agree with a mitre turning by its angle less 180: 0 + 150 -
  // 180 = -30, which is the start of the first straight.
  CZheGuan& mitre = m_ZheGuan[3];
  mitre.m_fStartDirection = 0;
  mitre.m_fTheta = 150.0f;
  mitre.m_fA = 2.0f;
  mitre.m_fB = 2.0f;
  mitre.m_fD = m_fSize;
  mitre.m_fLength = 4.0f;
  mitre.JiSuanXiLocal();
  mitre.GetEndDirection();

  // Straights sit at indices 4, 6 and 8 with the bends at 5 and 7 between them. Each left bend of
  // 30 lifts the direction from -30 to 0 and from 0 to 30, so these starts and bendStart have to
  // be changed together.
  const float straightStart[3] = {-30.0f, 0.0f, 30.0f};
  for (int k = 0; k < 3; ++k) {
    CZhiGuanDuan& pipe = m_ZhiGuan[4 + 2 * k];
    pipe.m_fStartDirection = straightStart[k];
    pipe.m_fInclination = straightStart[k];
    pipe.m_fLength = 10.0f;
    pipe.m_fD = m_fSize;
    pipe.GetEndDirection();
  }
  const float bendStart[2] = {-30.0f, 0.0f};
  for (int k = 0; k < 2; ++k) {
    CWanGuan& bend = m_WanGuan[5 + 2 * k];
    bend.m_bLeftTurn = 1;
    bend.m_fStartDirection = bendStart[k];
    bend.m_fTheta = 30.0f;
    bend.m_fR = 20.0f;
    bend.m_fD = m_fSize;
    bend.JiSuanXiLocal();
    bend.GetEndDirection();
  }

  CChuShuiKou& out = *m_pChuShuiKou;
  out.m_fStartDirection = 30.0f;
  out.m_fD = m_fSize;
  out.m_fWaterLevel = m_fDownWaterLevel;
  out.m_fXi = 0.1f;
  out.m_fLength = 0;

  // The order must match the indices filled above: a kind that moves to another place would select
  // a part that was never set up.
  static const int kinds[11] = {DHX_JINSHUIKOU, DHX_LANWUSHAN, DHX_ZHACAO, DHX_ZHEGUAN, DHX_ZHIGUAN, DHX_WANGUAN,
                                DHX_ZHIGUAN,    DHX_WANGUAN,   DHX_ZHIGUAN, DHX_QITA,    DHX_CHUSHUIKOU};
  m_nSegmentCount = 11;
  for (int i = 0; i < 11; ++i) m_Segments[i].m_nKind = kinds[i];
  m_Segments[0].m_fLength = in.m_fA;
  m_Segments[1].m_fLength = 0;
  m_Segments[2].m_fLength = 0;
  m_Segments[3].m_fLength = 4.0f;
  // This kind of segment has no part array, so its length and coefficient are held in the segment
  // record itself.
  m_Segments[9].m_fLength = 10.0f;
  m_Segments[9].m_fXi = 0.1f;
  m_Segments[10].m_fLength = 0;
}

// Rebuilds the result list from the name; clearing first keeps a second call from adding the
// entries again. The order matters, since DrawJT asks for drawing 0 and DrawHeadLine for drawing
// 1. A name of "A" gives A_JG.DXF and A_STX.DXF, both paired with the one book A_JG.RTF.
int CDaoHongXiHydroData::SetFileName(CString name) {
  m_strBaseName = name;
  ClearResults();
  AddResult("计算结果", name + "_JG" + ".DXF", name + "_JG" + ".RTF");
  AddResult("水头线", name + "_STX" + ".DXF", name + "_JG" + ".RTF");
  return 1;
}

// Returns 1 when the file was written and closed, 0 when it could not be opened or closed. The
// order and grouping of the values are the file format, so any change here needs the same change
// in LoadData2.
int CDaoHongXiHydroData::SaveData(char* path) {
  FILE* fp = open_file(path, "wt");
  if (!fp) return 0;
  SetBiaoShi(fp, kTagV20);
  std::fprintf(fp, "%d,%d,%d,%d\n", m_nTarget, m_nSectionShape, m_nOptionA, m_nSegmentCount);
  std::fprintf(fp, "%d,%d,%d\n", m_nInletTransition, m_nOutletTransition, m_nOptionB);
  // The flow state is an enumeration, so it is turned into the int that %d expects.
  std::fprintf(fp, "%d,%d,%d,%d\n", static_cast<int>(m_nFlowState), m_bCalcLambda, m_nLambdaFormula,
               m_nChezyFormula);
  fprintf_exact(fp, "%f,%f,%f,%f\n", m_fWidth, m_fSize, m_fTrialVelocity, m_fWidthHeightRatio);
  fprintf_exact(fp, "%f,%f,%f,%f\n", m_fV1, m_fV2, m_fV, m_fV3);
  fprintf_exact(fp, "%f,%f,%f,%f\n", m_fOutletTransitionXi, m_fInletTransitionXi, m_fLambda, m_fNu);
  fprintf_exact(fp, "%f,%f,%f\n", m_fUpWaterLevel, m_fDownWaterLevel, m_fUpBedLevel);
  fprintf_exact(fp, "%f,%f,%f\n", m_fRoughnessK, m_fN, m_fDesignQ);
  fprintf_exact(fp, "%f,%f,%f,%f\n", m_fReCritical, m_fSedimentD, m_fGammaS, m_fGammaW);
  fprintf_exact(fp, "%f,%f,%f,%f\n", m_fTemperature, m_fRho, m_fD75, m_fMu);
  m_pJinShuiKou->SaveData(fp);
  // Each segment writes its own line and then a record from all five part arrays, whatever its
  // kind. The reader therefore needs no branch on the kind, and values entered for a part not in
  // use are kept.
  for (int i = 0; i < m_nSegmentCount; ++i) {
    const CDHXGuanDuan& s = m_Segments[i];
    fprintf_exact(fp, "%d,%d,%f,%f\n", s.m_nKind, s.m_nNumber, s.m_fLength, s.m_fXi);
    m_ZheGuan[i].SaveData(fp);
    m_ZhiGuan[i].SaveData(fp);
    m_WanGuan[i].SaveData(fp);
    m_LanWuShan[i].SaveData(fp);
    m_ZhaCao[i].SaveData(fp);
  }
  m_pChuShuiKou->SaveData(fp);
  // The name has to be set before the base class writes its section, because that section holds
  // the item's name and result list.
  SetFileName_(path);
  CJsBaseData::SaveData(fp);
  // Buffered output may reach the disk only at closing, so a full disk can show up here first, and
  // the result decides the return value. As fclose is called directly instead of close_file, the
  // count of open files is lowered by hand.
  const bool ok = std::fclose(fp) == 0;
  --JS_OpenFileNum;
  return ok ? 1 : 0;
}

int CDaoHongXiHydroData::LoadData(char* path) {
  FILE* fp = open_file_no_comment(path, "rt");
  if (!fp) return 0;
  // Read into a copy: a foreign or damaged file leaves the item as it was.
  CDaoHongXiHydroData read(*this);
  char buf[kLine];
  // Stays 0 when no line can be read or neither tag is found, so an unknown file ends in the same
  // message as a damaged one.
  int ok = 0;
  bool older = false;
  if (fgets_skip_comment(buf, 290, fp, nullptr)) {
    if ((older = std::strstr(buf, kTagV10) != nullptr))
      ok = read.LoadData1(fp);
    else if (std::strstr(buf, kTagV20))
      ok = read.LoadData2(fp);
  }
  // The item's name and result list close the file: a file cut before them
  // or with them damaged is refused like any other damaged file.
  if (ok == 1 && !read.CJsBaseData::LoadData(fp)) ok = 0;
  // -1: refused with its own message already.
  if (ok == 0) AfxMessageBox("文件内容错误!");
  // Closed ahead of the test below, so a refused file is closed as well as an accepted one.
  close_file(fp);
  if (ok != 1) return 0;
  read.SetFileName_(path);
  *this = read;
  // An older file also holds the sum of the coefficients and the Reynolds
  // number of its last calculation, which the item takes as it stands.
  if (older) {
    m_fSumXi = read.m_fSumXi;
    m_fRe = read.m_fRe;
  }
  return 1;
}

// Every line holds all the values of its format; a short or unreadable line is
// a damaged file, refused as a whole. 1 when read, 0 for a damaged file, -1
// when refused with a message of its own.
int CDaoHongXiHydroData::LoadData2(FILE* fp) {
  // Read into a local first, so m_nSegmentCount takes the number only after the range test and the
  // loops that run on it stay within the arrays.
  int count = m_nSegmentCount;
  if (!read_data_line(fp, "%d,%d,%d,%d", &m_nTarget, &m_nSectionShape, &m_nOptionA, &count)) return 0;
  // The segment arrays hold 100; a count outside 1..100 is a damaged file, and
  // reading on would run past the arrays.
  if (count < 1 || count > kMaxSegments) {
    AfxMessageBox(CStringFormat("文件内容错误!\n倒虹吸的管段数为%d，只能为1～100段。", count));
    return -1;
  }
  m_nSegmentCount = count;
  // The enumeration is read through an int, as %d needs the address of one, and converted once all
  // the lines have been read.
  int regime = m_nFlowState;
  const bool values =
      read_data_line(fp, "%d,%d,%d", &m_nInletTransition, &m_nOutletTransition, &m_nOptionB) &&
      read_data_line(fp, "%d,%d,%d,%d", &regime, &m_bCalcLambda, &m_nLambdaFormula, &m_nChezyFormula) &&
      read_data_line(fp, "%f,%f,%f,%f", &m_fWidth, &m_fSize, &m_fTrialVelocity, &m_fWidthHeightRatio) &&
      read_data_line(fp, "%f,%f,%f,%f", &m_fV1, &m_fV2, &m_fV, &m_fV3) &&
      read_data_line(fp, "%f,%f,%f,%f", &m_fOutletTransitionXi, &m_fInletTransitionXi, &m_fLambda, &m_fNu) &&
      read_data_line(fp, "%f,%f,%f", &m_fUpWaterLevel, &m_fDownWaterLevel, &m_fUpBedLevel) &&
      read_data_line(fp, "%f,%f,%f", &m_fRoughnessK, &m_fN, &m_fDesignQ) &&
      read_data_line(fp, "%f,%f,%f,%f", &m_fReCritical, &m_fSedimentD, &m_fGammaS, &m_fGammaW) &&
      read_data_line(fp, "%f,%f,%f,%f", &m_fTemperature, &m_fRho, &m_fD75, &m_fMu) && m_pJinShuiKou->LoadData(fp);
  if (!values) return 0;
  m_nFlowState = static_cast<SHUILIULIUTAI>(regime);
  // The five part records must be read in the order SaveData writes them, for every segment and
  // whatever its kind.
  for (int i = 0; i < m_nSegmentCount; ++i) {
    CDHXGuanDuan& s = m_Segments[i];
    if (!read_data_line(fp, "%d,%d,%f,%f", &s.m_nKind, &s.m_nNumber, &s.m_fLength, &s.m_fXi) ||
        !m_ZheGuan[i].LoadData(fp) || !m_ZhiGuan[i].LoadData(fp) || !m_WanGuan[i].LoadData(fp) ||
        !m_LanWuShan[i].LoadData(fp) || !m_ZhaCao[i].LoadData(fp))
      return 0;
  }
  return m_pChuShuiKou->LoadData(fp) ? 1 : 0;
}

int CDaoHongXiHydroData::LoadData1(FILE* fp) {
  // Takes the whole numbers of the older layout that the item does not keep; they must still be
  // read to hold the other values in their places.
  int discard = 0;
  float* o = m_fOld;
  int regime = m_nFlowState;
  // The older files say whether λ was given; the item keeps whether it is
  // computed, so a given λ is used as it stands.
  int given = m_bCalcLambda ? 0 : 1;
  // The first bad line ends the chain, leaving some members already filled. That is acceptable
  // because LoadData calls this on its temporary item, which is then dropped.
  const bool values =
      read_data_line(fp, "%d,%d,%d,%d,%d", &m_nTarget, &m_nOld1, &discard, &m_nOld2, &discard) &&
      read_data_line(fp, "%f,%f,%f,%f", &m_fDesignQ, &m_fSize, &m_fDiscard[0], &m_fUpBedLevel) &&
      read_data_line(fp, "%f,%f,%f,%f,%f,%f", &o[3], &o[4], &o[5], &o[6], &o[7], &o[8]) &&
      read_data_line(fp, "%f,%f,%f,%f,%f,%f,%f", &o[9], &o[10], &o[11], &o[12], &o[13], &m_fUpWaterLevel, &m_fDownWaterLevel) &&
      read_data_line(fp, "%f,%f,%f,%f", &m_fV1, &m_fV2, &m_fV, &m_fV3) &&
      read_data_line(fp, "%d,%d", &discard, &m_nChezyFormula) &&
      read_data_line(fp, "%f,%f,%f,%f,%f,%f,%f", &m_fSedimentD, &m_fMu, &m_fGammaS, &m_fGammaW, &m_fTemperature, &m_fRho, &m_fD75) &&
      read_data_line(fp, "%d,%d,%d,%d", &m_nInletTransition, &discard, &discard, &m_nOutletTransition) &&
      read_data_line(fp, "%f,%f,%f,%f,%f", &m_fInletTransitionXi, &o[14], &o[15], &o[16], &o[17]) &&
      read_data_line(fp, "%f,%f,%f,%f,%f", &o[18], &o[19], &o[20], &m_fOutletTransitionXi, &o[21]) &&
      read_data_line(fp, "%f,%f,%d,%f", &m_fSumXi, &m_fRe, &given, &m_fLambda) &&
      read_data_line(fp, "%f,%f,%f", &m_fRoughnessK, &m_fNu, &m_fN) &&
      read_data_line(fp, "%d,%d,%d,%d,%d", &regime, &discard, &discard, &discard, &m_nLambdaFormula);
  if (!values) return 0;
  m_bCalcLambda = given ? 0 : 1;
  m_nFlowState = static_cast<SHUILIULIUTAI>(regime);
  // Both builders work from m_fOld, m_fSize and the water levels, so they can run only after all
  // the lines are read. A value of 0 selects the inclined layout and any other value the shaft
  // layout.
  if (m_nOld1 == 0)
    BuildInclinedV10();
  else
    BuildShaftV10();
  return 1;
}

void CDaoHongXiHydroData::BuildInclinedV10() {
  const float* o = m_fOld;
  // Fresh objects give the fields not set below their constructed values instead of those copied
  // from the item being loaded into.
  m_pJinShuiKou = std::make_unique<CJinShuiKou>();
  m_pChuShuiKou = std::make_unique<CChuShuiKou>();
  CJinShuiKou& in = *m_pJinShuiKou;
  // The older value is turned round: 0 becomes kind 1 and anything else kind 0.
  in.m_nKind = m_nOld2 == 0 ? 1 : 0;
  in.m_fA = o[3];
  in.m_fB = o[4];
  in.m_fH = m_fSize;
  in.m_fWaterLevel = m_fUpWaterLevel;
  in.m_fXi = o[16];
  in.m_fEndDirection = 0;

  CLanWuShan& rack = m_LanWuShan[1];
  rack.m_fS = 0.2f;
  rack.m_fB = 0.3f;
  rack.m_fAlpha = 30.0f;
  rack.m_fXi = o[15];  // the older file's value stands
  rack.m_fStartDirection = rack.m_fEndDirection = 0;
  rack.m_fLength = 0;
  CZhaCao& slot = m_ZhaCao[2];
  slot.m_fXi = o[14];
  slot.m_fStartDirection = slot.m_fEndDirection = 0;
  slot.m_fLength = 0;

  // Bends right, left, left with straight lengths between them; each part
  // starts where the previous one ended.
  const int bendLeft[3] = {0, 1, 1};
  const float bendTheta[3] = {o[9], o[12], o[13]};
  const float bendR[3] = {o[8], o[10], o[11]};
  const float bendXi[3] = {o[17], o[18], o[19]};
  const float straight[3] = {o[5], o[6], o[7]};
  float direction = 0;
  for (int k = 0; k < 3; ++k) {
    // Bends take indices 3, 5 and 7 and straights 4, 6 and 8, so k = 1 fills bend 5 and straight
    // 6. The kinds table below relies on this.
    CWanGuan& bend = m_WanGuan[3 + 2 * k];
    bend.m_bLeftTurn = bendLeft[k];
    bend.m_fStartDirection = direction;
    bend.m_fTheta = bendTheta[k];
    bend.m_fR = bendR[k];
    bend.m_fD = m_fSize;
    bend.m_fXi = bendXi[k];
    bend.GetEndDirection();
    direction = bend.m_fEndDirection;
    CZhiGuanDuan& pipe = m_ZhiGuan[4 + 2 * k];
    pipe.m_fStartDirection = direction;
    pipe.m_fLength = straight[k];
    pipe.m_fD = m_fSize;
    pipe.GetEndDirection();
  }
  CChuShuiKou& out = *m_pChuShuiKou;
  out.m_fStartDirection = o[13];
  out.m_fD = m_fSize;
  out.m_fWaterLevel = m_fDownWaterLevel;
  out.m_fXi = o[20];
  out.m_fLength = 0;

  static const int kinds[11] = {DHX_JINSHUIKOU, DHX_LANWUSHAN, DHX_ZHACAO,  DHX_WANGUAN, DHX_ZHIGUAN,   DHX_WANGUAN,
                                DHX_ZHIGUAN,    DHX_WANGUAN,   DHX_ZHIGUAN, DHX_QITA,    DHX_CHUSHUIKOU};
  m_nSegmentCount = 11;
  // The segment records keep what they held beyond their kinds and lengths.
  for (int i = 0; i < 11; ++i) m_Segments[i].m_nKind = kinds[i];
  m_Segments[0].m_fLength = in.m_fA;
  m_Segments[1].m_fLength = 0;
  m_Segments[2].m_fLength = 0;
  for (int k = 0; k < 3; ++k) {
    m_Segments[3 + 2 * k].m_fLength = m_WanGuan[3 + 2 * k].m_fLength;
    m_Segments[4 + 2 * k].m_fLength = m_ZhiGuan[4 + 2 * k].m_fLength;
  }
  m_Segments[9].m_fLength = 0;
  m_Segments[9].m_fXi = o[21];
  m_Segments[10].m_fLength = 0;
}

void CDaoHongXiHydroData::BuildShaftV10() {
  const float* o = m_fOld;
  m_pJinShuiKou = std::make_unique<CJinShuiKou>();
  m_pChuShuiKou = std::make_unique<CChuShuiKou>();
  CJinShuiKou& in = *m_pJinShuiKou;
  in.m_nKind = 3;
  in.m_fA = 0;
  in.m_fB = 0;
  in.m_fInsertAngle = -90.0f;
  in.m_fH = m_fSize;
  in.m_fWaterLevel = m_fUpWaterLevel;
  in.m_fXi = o[16];
  in.GetEndDirection();

  CLanWuShan& rack = m_LanWuShan[1];
  rack.m_fS = 0.2f;
  rack.m_fB = 0.3f;
  rack.m_fAlpha = 30.0f;
  rack.m_fXi = o[15];
  rack.m_fStartDirection = rack.m_fEndDirection = -90.0f;
  rack.m_fLength = 0;
  CZhaCao& slot = m_ZhaCao[2];
  slot.m_fXi = o[14];
  slot.m_fStartDirection = slot.m_fEndDirection = -90.0f;
  slot.m_fLength = 0;

  // Two mitres make the whole conduit between the shafts. By the rule of the angle less 180, -90 +
  // 270 - 180 = 0 is the start of the second, and 0 + 270 - 180 = 90 is the start of the outlet.
  CZheGuan& down = m_ZheGuan[3];
  down.m_fStartDirection = -90.0f;
  down.m_fTheta = 270.0f;
  down.m_fA = o[5];
  // The horizontal run is split evenly between the two mitres: an o[6] of 10 gives 5 to this one
  // and 5 to the next.
  down.m_fB = o[6] / 2.0f;
  down.m_fD = m_fSize;
  // Unlike the bends in BuildInclinedV10, the mitres are given no coefficient from m_fOld;
  // JiSuanXiLocal is called instead, after the angle, legs and diameter are set.
  down.JiSuanXiLocal();
  down.GetEndDirection();
  CZheGuan& up = m_ZheGuan[4];
  up.m_fStartDirection = 0;
  up.m_fTheta = 270.0f;
  up.m_fA = o[6] / 2.0f;
  up.m_fB = o[7];
  up.m_fD = m_fSize;
  up.JiSuanXiLocal();
  up.GetEndDirection();

  CChuShuiKou& out = *m_pChuShuiKou;
  out.m_fStartDirection = 90.0f;
  out.m_fD = m_fSize;
  out.m_fWaterLevel = m_fDownWaterLevel;
  out.m_fXi = o[20];
  out.m_fLength = 0;

  static const int kinds[7] = {DHX_JINSHUIKOU, DHX_LANWUSHAN, DHX_ZHACAO, DHX_ZHEGUAN,
                               DHX_ZHEGUAN,    DHX_QITA,      DHX_CHUSHUIKOU};
  // Records from index 7 on keep what they held, but the loops over the conduit stop at this count
  // and do not reach them.
  m_nSegmentCount = 7;
  for (int i = 0; i < 7; ++i) m_Segments[i].m_nKind = kinds[i];
  m_Segments[0].m_fLength = 0;
  m_Segments[1].m_fLength = 0;
  m_Segments[2].m_fLength = 0;
  m_Segments[3].m_fLength = down.m_fLength;
  m_Segments[4].m_fLength = up.m_fLength;
  m_Segments[5].m_fLength = 0;
  // The same o[21] that BuildInclinedV10 puts at index 9; it lands at 5 here because this layout
  // has four segments fewer.
  m_Segments[5].m_fXi = o[21];
  m_Segments[6].m_fLength = 0;
}
