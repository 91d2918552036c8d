/*
 * Keeps a soil-nail wall's data in a tagged text file and reads it back, along with the parameters
 * of the displacement calculation, the result file names and the input checks. Values are known by
 * their line and their place in it, so writer and reader must change together. Loading by path
 * fills a new object and copies it over the current one once the reading has succeeded. Counts are
 * clamped and come before their rows, except in the displacement block, which takes its row counts
 * from members already set.
 */
#include <algorithm>
#include <cstdio>
#include <cstring>

#include "drawkit3d/globals.h"
#include "drawkit3d/messages.h"
#include "drawkit3d/textfile.h"
#include "mfc/msgbox.h"
#include "nalc/options.h"
#include "nalc/wall.h"

namespace nalc {

namespace {
constexpr const char* kTag = "NAILER_V10";
constexpr int kLine = 290;

// Reads the next data line into buf.
bool Next(FILE* fp, char* buf) { return fgets_skip_comment(buf, kLine, fp) != nullptr; }

// Fields of a line, counted as its writer separates them.
int FieldsOf(const char* line) {
  // A blank line has no field, though the comma count below would give it one.
  if (!line[std::strspn(line, " \t\r\n")]) return 0;
  int n = 1;
  for (const char* c = line; *c; ++c)
    if (*c == ',') ++n;
  return n;
}

// A line of an older form may end early and leave the later fields as they are,
// but a value that is there and cannot be read means the file is not one of ours.
bool Readable(const char* line, int stored, int wanted) {
  // For 7 wanted values, "1,2.5,3" stores 3 of its 3 fields and passes, while "1,x,3" stores 1 of
  // 3 and fails. Extra fields at the end pass too, since all the wanted ones were stored.
  return stored >= 1 && (stored == wanted || stored >= FieldsOf(line));
}

// The next data line by fmt; false when it is missing or holds an unreadable value.
template <class... A>
bool Scan(FILE* fp, const char* fmt, A*... targets) {
  char buf[kLine];
  // The number of targets stands for the number of conversions, so fmt must hold exactly one
  // conversion for each pointer.
  return Next(fp, buf) && Readable(buf, vsscanf(buf, fmt, targets...), static_cast<int>(sizeof...(A)));
}

// As Scan, but a file that ends before the line is no fault.
template <class... A>
bool ScanIfThere(FILE* fp, const char* fmt, A*... targets) {
  char buf[kLine];
  // A missing line counts as success and leaves the targets unchanged, so they must already hold
  // usable defaults.
  return !Next(fp, buf) || Readable(buf, vsscanf(buf, fmt, targets...), static_cast<int>(sizeof...(A)));
}
}  // namespace

const char* MethodName(int method) { return (method >= 0 && method < 7) ? G_strJiSuanFangFa[method].GetString() : ""; }

CYXYData::CYXYData() { Reset0(); }

// These values also serve a new object as defaults for lines that an older file lacks, because
// LoadData leaves unread fields alone.
void CYXYData::Reset0() {
  m_fDepthRatio = 2.0f, m_fLeftRatio = 1.2f, m_fRightRatio = 1.2f, m_fMeshSize = 2.0f, m_fDispScale = 1.0f;
  m_fPileArea = 0.1f, m_fPileInertia = 0.02f, m_nPileGrade = 1;
  for (int i = 0; i < 50; ++i) {
    m_fMaoGanArea[i] = m_fHuaGuanInArea[i] = m_fHuaGuanOutArea[i] = 10.0f;
    m_fMaoGanE[i] = m_fHuaGuanInE[i] = m_fHuaGuanOutE[i] = 200000.0f;
  }
  std::fill(m_nLoadStage, m_nLoadStage + 10, 0);
  m_bChanged = 1;
}

// The rows carry no counts of their own: LoadData must have the same numbers in its members, or it
// would read one kind of row as the next.
int CYXYData::SaveData(FILE* fp) const {
  if (!fp) return 0;
  std::fprintf(fp, "##有限元法计算位移参数\n");
  std::fprintf(fp, "%f,%f,%f,%f,%f,%f,%d,%f\n", m_fDepthRatio, m_fLeftRatio, m_fRightRatio, m_fDispScale, m_fPileArea,
               m_fPileInertia, m_nPileGrade, m_fMeshSize);
  for (int i = 0; i < m_nMaoGanNum; ++i) std::fprintf(fp, "%f,%f\n", m_fMaoGanArea[i], m_fMaoGanE[i]);
  for (int i = 0; i < m_nHuaGuanInNum; ++i) std::fprintf(fp, "%f,%f\n", m_fHuaGuanInArea[i], m_fHuaGuanInE[i]);
  for (int i = 0; i < m_nHuaGuanTopNum; ++i) std::fprintf(fp, "%f,%f\n", m_fHuaGuanOutArea[i], m_fHuaGuanOutE[i]);
  for (int i = 0; i < m_nLoadNum; ++i) std::fprintf(fp, "%d\n", m_nLoadStage[i]);
  return 1;
}

int CYXYData::LoadData(FILE* fp) {
  if (!fp) return 0;
  // A file of an older form may end before the block or inside it; a value that
  // is there but cannot be read makes the file unreadable.
  bool ok = true;
  // After the first unreadable line ok stays false and no further line is read, but the range
  // repairs below still run. At the end of the file ok stays true and the fields keep their
  // values.
  auto scan = [&](auto... targets) { return !ok || (ok = ScanIfThere(fp, targets...)); };
  scan("%f,%f,%f,%f,%f,%f,%d,%f", &m_fDepthRatio, &m_fLeftRatio, &m_fRightRatio, &m_fDispScale, &m_fPileArea,
       &m_fPileInertia, &m_nPileGrade, &m_fMeshSize);
  auto rows = [&](float* area, float* E, int n) {
    for (int i = 0; i < n; ++i) {
      scan("%f,%f", &area[i], &E[i]);
      // Zero or negative areas and moduli fall back to the values Reset0 gives; this covers rows
      // the file lacks as well.
      if (area[i] <= 0) area[i] = 10.0f;
      if (E[i] <= 0) E[i] = 200000.0f;
    }
  };
  rows(m_fMaoGanArea, m_fMaoGanE, m_nMaoGanNum);
  rows(m_fHuaGuanInArea, m_fHuaGuanInE, m_nHuaGuanInNum);
  rows(m_fHuaGuanOutArea, m_fHuaGuanOutE, m_nHuaGuanTopNum);
  for (int i = 0; i < m_nLoadNum; ++i) {
    scan("%d", &m_nLoadStage[i]);
    if (m_nLoadStage[i] != 0 && m_nLoadStage[i] != 1) m_nLoadStage[i] = 0;
  }
  // Leaves the ratio above 0 and at most 5: -1 becomes 1.001, 7 becomes 5 and 0.5 is kept.
  if (m_fDepthRatio <= 0) m_fDepthRatio = 1.001f;
  if (m_fDepthRatio > 5) m_fDepthRatio = 5;
  for (float* r : {&m_fLeftRatio, &m_fRightRatio}) {
    if (*r <= 0) *r = 0.001f;
    if (*r > 5) *r = 5;
  }
  if (m_fMeshSize <= 0) m_fMeshSize = 3.0f;
  if (m_fPileArea <= 0) m_fPileArea = 0.1f;
  return ok ? 1 : 0;
}

CTDQData::CTDQData() {
  m_strKindTitle = "行业标准和其他方法";
  m_strKindTag = "TD";
}

int CTDQData::SetFileName(CString name) {
  CBaseData::SetFileName(name);
  // The entries are built from the file name, so they are cleared and added again at each
  // renaming; for a name W the first drawing is W_TD_JT.DXF.
  ClearResults();
  const CString jt = name + "_TD_JT.RTF";
  AddResult("计算简图", name + "_TD_JT.DXF", jt);
  AddResult("局部抗拉", name + "_TD_KL.DXF", jt);
  AddResult("内部稳定", name + "_TD_WD.DXF", jt);
  AddResult("施工图", name + "_SGT_JG.DXF", jt);
  AddResult("位移计算-有限元法", name + "_WY_JG.DXF", jt);
  SetResult(5, "内部稳定验算", name + "_TD_JT.DXF", name + "_CS_JG.RTF");
  return 1;
}

int CTDQData::DeleteResultFiles() { return Remove_Result_Files(); }

int CTDQData::ValidateData() {
  // The checks here come before the base ones and stop at the first failure with -1; past them the
  // base result is returned as it is.
  if (m_nMethod != 1 && m_nMethod != 5 && m_nMethod != 6) {
    tell_error(1, "错误：计算方法只能是CECS 96:97、王步云法或北工大法！");
    return -1;
  }
  if (m_fLengthStep <= 0) {
    tell_error(1, "错误：土钉长度增加步长必须大于0！");
    return -1;
  }
  return CBaseData::ValidateData();
}

int CTDQData::SaveData(char* path) {
  FILE* fp = open_file(path, "wt");
  if (!fp) return 0;
  SetBiaoShi(fp, kTag);
  SaveData(fp);
  // Buffered text may reach the disk only at the close, so a failed write can show first here. The
  // object takes the path as its name only when the close succeeds.
  const bool ok = std::fclose(fp) == 0;
  --JS_OpenFileNum;
  if (ok) SetFileName_(path);
  return ok ? 1 : 0;
}

int CTDQData::LoadData(char* path) {
  FILE* fp = open_file(path, "rt");
  if (!fp) return 0;
  // A file read into a fresh wall: lines the file lacks take the defaults, never
  // what this object held before.
  CTDQData fresh;
  fresh.m_strKindTitle = m_strKindTitle;
  // The tag is checked first, and a wrong one stops the reading through the short circuit before
  // any data line is parsed.
  const bool ok = fresh.CheckBiaoShi(fp, kTag) && fresh.LoadData(fp);
  std::fclose(fp);
  --JS_OpenFileNum;
  if (!ok) return 0;
  fresh.SetFileName_(path);
  *this = fresh;
  return 1;
}

int CTDQData::SaveData(FILE* fp) {
  // Counts are forced into their ranges in the object before anything is written, so the row loops
  // stay within them and LoadData's own clamping changes nothing in a file written here.
  m_nPoXianNum = std::clamp(m_nPoXianNum, 1, 10);
  m_nLoadNum = std::clamp(m_nLoadNum, 0, 10);
  m_nNailerNum = std::clamp(m_nNailerNum, 0, 50);
  m_nHuaGuanTopNum = std::clamp(m_nHuaGuanTopNum, 0, 50);
  m_nHuaGuanInNum = std::clamp(m_nHuaGuanInNum, 0, 50);
  m_nMaoGanNum = std::clamp(m_nMaoGanNum, 0, 50);
  m_nStepNum = std::clamp(m_nStepNum, 1, 50);
  // The closing 0 is a seventh field that LoadData does not read. m_fGama0 is written here and
  // once more further down, and on loading the later value is the one that remains.
  std::fprintf(fp, "%d,%f,%f,%f,%f,%d,%d\n", m_nMethod, m_fGama0, m_fDigDepth, m_fWaterDepthOut, m_fWaterDepthIn, m_bSheJi, 0);
  std::fprintf(fp, "%d\n", m_nPoXianNum);
  for (int i = 0; i < m_nPoXianNum; ++i) std::fprintf(fp, "%f,%f\n", m_PoXian[i].m_fDx, m_PoXian[i].m_fDy);
  m_TuCengData.SaveData(fp);
  std::fprintf(fp, "%d\n", m_nLoadNum);
  for (int i = 0; i < m_nLoadNum; ++i) {
    const CLoad& l = m_Load[i];
    std::fprintf(fp, "%d,%f,%f,%f,%f,%d,%f\n", l.m_nType, l.m_fValue, l.m_fDepth, l.m_fWidth, l.m_fDistance, l.m_nForm, l.m_fLength);
  }
  std::fprintf(fp, "%d\n", m_nNailerNum);
  for (int i = 0; i < m_nNailerNum; ++i) {
    const CNailer& n = m_Nailer[i];
    std::fprintf(fp, "%f,%f,%f,%d,%f,%d,%d,%d\n", n.m_fSpaceH, n.m_fSpaceV, n.m_fAngle, n.m_nHoleDia, n.m_fLength,
                 n.m_GangJin.m_nNumber, n.m_GangJin.m_nDegree, n.m_GangJin.m_nDiameter);
  }
  auto pipes = [fp](const CHuaGuan* p, int n) {
    std::fprintf(fp, "%d\n", n);
    for (int i = 0; i < n; ++i)
      std::fprintf(fp, "%f,%f,%f,%d,%f,%f,%f\n", p[i].m_fSpaceH, p[i].m_fSpaceL, p[i].m_fAngle, p[i].m_nHoleDia,
                   p[i].m_fLength, p[i].m_fXiShu, p[i].m_fTy);
  };
  pipes(m_HuaGuanTop, m_nHuaGuanTopNum);
  pipes(m_HuaGuanIn, m_nHuaGuanInNum);
  // This count shares its line with a flag, so the reader clamps it separately instead of through
  // count.
  std::fprintf(fp, "%d,%d\n", m_nMaoGanNum, m_bMaoGanPeiJin);
  for (int i = 0; i < m_nMaoGanNum; ++i) {
    const CMaoGan& m = m_MaoGan[i];
    std::fprintf(fp, "%f,%f,%f,%d,%f,%f,%f,%d,%d,%d,%f\n", m.m_fSpaceH, m.m_fSpaceV, m.m_fAngle, m.m_nHoleDia, m.m_fLength,
                 m.m_fMaoGuLength, m.m_fTy, m.m_GangJin.m_nNumber, m.m_GangJin.m_nDegree, m.m_GangJin.m_nDiameter, m.m_fTyk);
  }
  std::fprintf(fp, "%d,%f,%f\n", m_bWithPile, m_fPileTopDepth, m_fPileBottomDepth);
  std::fprintf(fp, "%d,%f,%f,%f,%f,%f,%f\n", m_bJiaGu, m_JiaGuTu.m_fHd, m_fJiaGuWidth, m_JiaGuTu.m_fGama,
               m_JiaGuTu.m_fGamaSat, m_JiaGuTu.m_fC, m_JiaGuTu.m_fFai);
  std::fprintf(fp, "%d\n", m_nStepNum);
  for (int i = 0; i < m_nStepNum; ++i) std::fprintf(fp, "%f\n", m_fStep[i]);
  std::fprintf(fp, "%f\n", m_fMaxNailerLength);
  std::fprintf(fp, "%d,%d,%f,%f,%f,%f,%f,%d,%d\n", m_bUseKLLength, m_nZengChangMode, m_fZheJian, m_fLengthStep, m_fCutDepth,
               m_fCutStep, m_fZheJian13, m_bJiaJin, m_nInitLengthMode);
  std::fprintf(fp, "%d,%d,%d,%d\n", m_nZongYingLi, m_nYuanHuFa, m_nTType, m_nJsType);
  std::fprintf(fp, "%f,%f,%f,%f,%f,%f,%f,%f,%f,%f,%f,%f\n", m_fCenterX, m_fCenterY, m_fRadius, m_fSearchX1, m_fSearchX2,
               m_fSearchY1, m_fSearchY2, m_fSliceWidth, m_fCenterStep, m_fRadiusStep, m_fRMin, m_fRMax);
  std::fprintf(fp, "%d,%f,%f,%f\n", m_nWBFangFa, m_fKs, m_fKt, m_fWBSpare);
  std::fprintf(fp, "%f,%f,%f,%f,%f,%f,%f,%f,%f\n", m_fCalWidth, m_fFak, m_fJiDiAngle, m_fQiangAlfa, m_fDiMianBeta, m_fDelta,
               m_fMuBase, m_fLq, m_fEaRatio);
  // The constant 1 tells the reader that m_nNailerGrade on the next line counts from 1.
  std::fprintf(fp, "%f,%f,%d\n", m_fKLZheJian, m_fNBZheJian, 1);
  std::fprintf(fp, "%f,%f,%f,%f,%f,%d\n", m_fGama0, m_fLoadFactor, m_fGamaS, m_fGamaK, m_fAsFactor, m_nNailerGrade);
  std::fprintf(fp, "%f,%f\n", m_fFs, m_fFsd);
  std::fprintf(fp, "%f,%f\n", m_fGamaRS, m_fK);
  std::fprintf(fp, "%f,%f\n", m_fKZhengTi_SZ, m_fKKangBa_SZ);
  std::fprintf(fp, "%f,%f,%f\n", m_fKNeiBu_W, m_fKKangLa_W, m_fWorkFactor_W);
  std::fprintf(fp, "%f,%f,%f\n", m_fKTuXie_B, m_fKChengZai_B, m_fKZhengTi_B);
  std::fprintf(fp, "%d,%d,%d,%d\n", m_nMianCengHd, m_nBuZhi, m_nConcrete, m_nAs);
  m_GuJinH.Save(fp);
  m_GuJinV.Save(fp);
  std::fprintf(fp, "%d,%d,%d\n", m_nTuFu, m_nScale, m_nDetailScale);
  // The last field, 1, announces that the displacement block and the base block follow in this
  // order; LoadData picks its branch by it.
  std::fprintf(fp, "%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,1\n", m_bDetailSheJi, m_bDetailYanSuan, m_bKangLaSheJi, m_bZhengTiSheJi,
               m_bAreaCal, m_bMianCeng, m_bKangLaYanSuan, m_bZhengTiYanSuan, m_bWaiBuYanSuan, m_bSGT);
  CYXYData::SaveData(fp);
  CJsBaseData::SaveData(fp);
  return 1;
}

int CTDQData::LoadData(FILE* fp, bool anyMethod) {
  // A failed line returns at once and leaves the object partly filled, so a caller that must keep
  // its old data has to read into another object, as the path overload does.
  if (!Scan(fp, "%d,%f,%f,%f,%f,%d", &m_nMethod, &m_fGama0, &m_fDigDepth, &m_fWaterDepthOut, &m_fWaterDepthIn,
            &m_bSheJi))
    return 0;
  // Files of the other codes' walls are read as walls of the soil-nail code without a word:
  // the reader reports only a file that is not one of ours.
  if (!anyMethod && m_nMethod != 1 && m_nMethod != 5 && m_nMethod != 6) m_nMethod = 1;
  auto count = [&](int& n, int lo, int hi) {
    if (!Scan(fp, "%d", &n)) return false;
    n = std::clamp(n, lo, hi);
    return true;
  };
  if (!count(m_nPoXianNum, 1, 10)) return 0;
  for (int i = 0; i < m_nPoXianNum; ++i)
    if (!Scan(fp, "%f,%f", &m_PoXian[i].m_fDx, &m_PoXian[i].m_fDy)) return 0;
  m_TuCengData.LoadData(fp);
  if (!count(m_nLoadNum, 0, 10)) return 0;
  for (int i = 0; i < m_nLoadNum; ++i) {
    CLoad& l = m_Load[i];
    if (!Scan(fp, "%d,%f,%f,%f,%f,%d,%f", &l.m_nType, &l.m_fValue, &l.m_fDepth, &l.m_fWidth, &l.m_fDistance, &l.m_nForm,
              &l.m_fLength))
      return 0;
  }
  if (!count(m_nNailerNum, 0, 50)) return 0;
  for (int i = 0; i < m_nNailerNum; ++i) {
    CNailer& n = m_Nailer[i];
    n.ClearTempVariables();
    // The locals start from the present steel values, so a line that ends early passes those back
    // to Set unchanged.
    int num = n.m_GangJin.m_nNumber, grade = n.m_GangJin.m_nDegree, d = n.m_GangJin.m_nDiameter;
    if (!Scan(fp, "%f,%f,%f,%d,%f,%d,%d,%d", &n.m_fSpaceH, &n.m_fSpaceV, &n.m_fAngle, &n.m_nHoleDia, &n.m_fLength, &num,
              &grade, &d))
      return 0;
    n.m_GangJin.Set(num, grade, d);
    // The steel area is not in the file; it is worked out again from the bars just set.
    n.m_fAs = n.m_GangJin.GetAs();
  }
  auto pipes = [&](CHuaGuan* p, int& n) {
    if (!count(n, 0, 50)) return false;
    for (int i = 0; i < n; ++i)
      if (!Scan(fp, "%f,%f,%f,%d,%f,%f,%f", &p[i].m_fSpaceH, &p[i].m_fSpaceL, &p[i].m_fAngle, &p[i].m_nHoleDia,
                &p[i].m_fLength, &p[i].m_fXiShu, &p[i].m_fTy))
        return false;
    return true;
  };
  if (!pipes(m_HuaGuanTop, m_nHuaGuanTopNum) || !pipes(m_HuaGuanIn, m_nHuaGuanInNum)) return 0;
  if (!Scan(fp, "%d,%d", &m_nMaoGanNum, &m_bMaoGanPeiJin)) return 0;
  m_nMaoGanNum = std::clamp(m_nMaoGanNum, 0, 50);
  for (int i = 0; i < m_nMaoGanNum; ++i) {
    CMaoGan& m = m_MaoGan[i];
    int num = m.m_GangJin.m_nNumber, grade = m.m_GangJin.m_nDegree, d = m.m_GangJin.m_nDiameter;
    if (!Scan(fp, "%f,%f,%f,%d,%f,%f,%f,%d,%d,%d,%f", &m.m_fSpaceH, &m.m_fSpaceV, &m.m_fAngle, &m.m_nHoleDia,
              &m.m_fLength, &m.m_fMaoGuLength, &m.m_fTy, &num, &grade, &d, &m.m_fTyk))
      return 0;
    // An anchor without usable bar data gets 3 bars of diameter 32; this must come before Set.
    if (num <= 0) num = 3;
    if (d <= 0) d = 32;
    // A missing or zero m_fTyk is derived as 1.1 times m_fTy, so 200 gives 220.
    if (m.m_fTyk < 0.00001f) m.m_fTyk = 1.1f * m.m_fTy;
    m.m_GangJin.Set(num, grade, d);
  }
  if (!Scan(fp, "%d,%f,%f", &m_bWithPile, &m_fPileTopDepth, &m_fPileBottomDepth)) return 0;
  if (!Scan(fp, "%d,%f,%f,%f,%f,%f,%f", &m_bJiaGu, &m_JiaGuTu.m_fHd, &m_fJiaGuWidth, &m_JiaGuTu.m_fGama,
            &m_JiaGuTu.m_fGamaSat, &m_JiaGuTu.m_fC, &m_JiaGuTu.m_fFai))
    return 0;
  if (!count(m_nStepNum, 1, 50)) return 0;
  for (int i = 0; i < m_nStepNum; ++i)
    if (!Scan(fp, "%f", &m_fStep[i])) return 0;
  if (!Scan(fp, "%f", &m_fMaxNailerLength)) return 0;
  if (!Scan(fp, "%d,%d,%f,%f,%f,%f,%f,%d,%d", &m_bUseKLLength, &m_nZengChangMode, &m_fZheJian, &m_fLengthStep,
            &m_fCutDepth, &m_fCutStep, &m_fZheJian13, &m_bJiaJin, &m_nInitLengthMode))
    return 0;
  if (!Scan(fp, "%d,%d,%d,%d", &m_nZongYingLi, &m_nYuanHuFa, &m_nTType, &m_nJsType)) return 0;
  if (!Scan(fp, "%f,%f,%f,%f,%f,%f,%f,%f,%f,%f,%f,%f", &m_fCenterX, &m_fCenterY, &m_fRadius, &m_fSearchX1, &m_fSearchX2,
            &m_fSearchY1, &m_fSearchY2, &m_fSliceWidth, &m_fCenterStep, &m_fRadiusStep, &m_fRMin, &m_fRMax))
    return 0;
  if (!Scan(fp, "%d,%f,%f,%f", &m_nWBFangFa, &m_fKs, &m_fKt, &m_fWBSpare)) return 0;
  if (!Scan(fp, "%f,%f,%f,%f,%f,%f,%f,%f,%f", &m_fCalWidth, &m_fFak, &m_fJiDiAngle, &m_fQiangAlfa, &m_fDiMianBeta,
            &m_fDelta, &m_fMuBase, &m_fLq, &m_fEaRatio))
    return 0;
  // Starts at 1 because a line may end before the mark, and its grades are then taken as counted
  // from 1.
  int gradeMark = 1;
  if (!Scan(fp, "%f,%f,%d", &m_fKLZheJian, &m_fNBZheJian, &gradeMark)) return 0;
  if (!Scan(fp, "%f,%f,%f,%f,%f,%d", &m_fGama0, &m_fLoadFactor, &m_fGamaS, &m_fGamaK, &m_fAsFactor, &m_nNailerGrade))
    return 0;
  // With mark 0 a stored grade of 2 becomes 3, and one above 3 is first cut to 3 and becomes 4;
  // otherwise the grade is held between 1 and 8.
  if (gradeMark == 0)
    m_nNailerGrade = std::clamp(m_nNailerGrade, 0, 3) + 1;  // older files counted grades from 0
  else
    m_nNailerGrade = std::clamp(m_nNailerGrade, 1, 8);
  if (m_fAsFactor <= 0.00001f) m_fAsFactor = 1.0f;
  if (!Scan(fp, "%f,%f", &m_fFs, &m_fFsd)) return 0;
  if (!Scan(fp, "%f,%f", &m_fGamaRS, &m_fK)) return 0;
  if (!Scan(fp, "%f,%f", &m_fKZhengTi_SZ, &m_fKKangBa_SZ)) return 0;
  if (!Scan(fp, "%f,%f,%f", &m_fKNeiBu_W, &m_fKKangLa_W, &m_fWorkFactor_W)) return 0;
  if (!Scan(fp, "%f,%f,%f", &m_fKTuXie_B, &m_fKChengZai_B, &m_fKZhengTi_B)) return 0;
  if (!Scan(fp, "%d,%d,%d,%d", &m_nMianCengHd, &m_nBuZhi, &m_nConcrete, &m_nAs)) return 0;
  m_GuJinH.Load(fp);
  m_GuJinV.Load(fp);
  if (!Scan(fp, "%d,%d,%d", &m_nTuFu, &m_nScale, &m_nDetailScale)) return 0;
  // As with gradeMark, a line without the last field is read as the present form; a file must hold
  // an explicit 0 to reach the older branch.
  int blockMark = 1;
  if (!Scan(fp, "%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d", &m_bDetailSheJi, &m_bDetailYanSuan, &m_bKangLaSheJi,
            &m_bZhengTiSheJi, &m_bAreaCal, &m_bMianCeng, &m_bKangLaYanSuan, &m_bZhengTiYanSuan, &m_bWaiBuYanSuan,
            &m_bSGT, &blockMark))
    return 0;
  UpdateInvariants();
  if (blockMark) {
    // This form always closes with the base block: one missing or cut is damage,
    // or the wall would take this file's values under the last file's name.
    if (!CYXYData::LoadData(fp) || !CJsBaseData::LoadData(fp)) return 0;
  } else {
    if (Is_HNT_GangJin())
      AfxMessageBox(
          "注意：\n\n该数据文件是6.0版以前的程序生成的，\n\n    若数据文件中存在HPB235的钢筋，程序     \n\n"
          "自动将其转换为HPB300的钢筋。\n",
          MB_OK);
    // The position before the older block is kept so the same lines can be read again as the
    // displacement block.
    const long at = std::ftell(fp);
    CJsBaseData::LoadData_Before20110730(fp);
    // The older block is followed by the displacement lines; when it is absent the
    // lines after the switches are the displacement block itself.
    if (std::feof(fp)) std::fseek(fp, at, SEEK_SET);
    if (!CYXYData::LoadData(fp)) return 0;
  }
  return 1;
}

}  // namespace nalc
