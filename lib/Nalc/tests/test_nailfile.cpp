/*
 * Saves soil-nail walls to text files in a temporary directory, reads them back and compares the
 * result with the source wall. UnusualWall supplies a wall far from the defaults and
 * ExpectStoredFieldsEqual does the comparison. Other tests edit the saved text between SaveData
 * and LoadData, to imitate an older, shortened, foreign or out-of-range file, and check what the
 * reader puts in place. The message box handler, the message log and the work path are global
 * state, so tests that depend on them set or clear them first.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "drawkit3d/globals.h"
#include "drawkit3d/messages.h"
#include "mfc/msgbox.h"
#include "nalc/wall.h"

using namespace nalc;

namespace fs = std::filesystem;

namespace {

// Covers the eight scalars of the displacement block, compared exactly. It is kept apart from the
// full comparison because some tests pair walls whose other records differ, such as a reset wall
// and a new one. The areas, moduli and load stages held per record are not covered here.
void ExpectSameParameters(const CTDQData& a, const CTDQData& b) {
  EXPECT_EQ(a.m_fDepthRatio, b.m_fDepthRatio);
  EXPECT_EQ(a.m_fLeftRatio, b.m_fLeftRatio);
  EXPECT_EQ(a.m_fRightRatio, b.m_fRightRatio);
  EXPECT_EQ(a.m_fMeshSize, b.m_fMeshSize);
  EXPECT_EQ(a.m_fDispScale, b.m_fDispScale);
  EXPECT_EQ(a.m_fPileArea, b.m_fPileArea);
  EXPECT_EQ(a.m_fPileInertia, b.m_fPileInertia);
  EXPECT_EQ(a.m_nPileGrade, b.m_nPileGrade);
}
// The directory is shared by the tests and its files stay after a run, so each test uses a file
// name of its own and one that needs a missing file has to remove it first.
std::string TempPath(const char* name) {
  const fs::path dir = fs::temp_directory_path() / "nalc_file_tests";
  fs::create_directories(dir);
  return (dir / name).string();
}

// Binary mode keeps the bytes as written: without it a platform that translates line ends would
// shift the offsets the tests cut at and blur the byte comparison of two saves. A file that can't
// be opened gives an empty string.
std::string ReadAll(const std::string& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// An existing file is truncated. The temporary stream is closed at the end of the statement, so
// the text is on disk before the next LoadData opens it.
void WriteAll(const std::string& p, const std::string& text) { std::ofstream(p, std::ios::binary) << text; }

// A wall whose every stored field differs from the constructor's value.
CTDQData UnusualWall() {
  // A field left at its default would pass the round trip even if the reader skipped it, because
  // the wall read into starts from the same constructor. A newly stored field therefore needs an
  // unusual value here and a line in ExpectStoredFieldsEqual.
  CTDQData w;
  w.m_nMethod = 5;
  w.m_fGama0 = 1.1f;
  w.m_fDigDepth = 8.5f;
  w.m_fWaterDepthOut = 3.25f;
  w.m_fWaterDepthIn = 9.5f;
  w.m_bSheJi = 0;
  w.m_nPoXianNum = 2;
  // The heights of the two segments, 4.5 and 4.0, add up to the dig depth of 8.5 set above.
  w.m_PoXian[0] = {1.5f, 4.5f, 0, 0};
  w.m_PoXian[1] = {0.75f, 4.0f, 0, 0};
  CTuCengData& p = w.m_TuCengData;
  p.m_nNum = 2;
  // The values are matched to the members by position, so a member inserted in the middle of the
  // layer type would move the later values to other fields.
  p.m_TuCeng[0] = {4, 5.5f, 18.5f, 19.5f, 12.5f, 17.5f, 55.0f, 110.0f, 0.31f, 8.5f, 0};
  p.m_TuCeng[1] = {9, 30.0f, 19.0f, 20.5f, 2.0f, 32.0f, 95.0f, 140.0f, 0.28f, 25.0f, 1};
  w.m_nLoadNum = 2;
  w.m_Load[0] = {1, 22.5f, 0.5f, 1.25f, 3.5f, 7.5f, 0};
  w.m_Load[1] = {3, 12.0f, 0, 2.0f, 4.0f, 10.0f, 1};
  w.m_nNailerNum = 3;
  // The rows differ from each other so that swapped or repeated rows show up: row 0 gets spacing
  // 1.25, angle 10, hole 100 and length 6.5, row 2 gets 3.25, 12, 102 and 8.5. The bar count
  // alternates 1, 2, 1.
  for (int i = 0; i < 3; ++i) {
    CNailer& n = w.m_Nailer[i];
    n.m_fSpaceH = 1.25f + i, n.m_fSpaceV = 1.5f, n.m_fAngle = 10.0f + i, n.m_nHoleDia = 100 + i, n.m_fLength = 6.5f + i;
    n.m_GangJin = CGangJin_T(1 + i % 2, 25, 3);
  }
  w.m_nHuaGuanTopNum = 1;
  w.m_HuaGuanTop[0] = {0.8f, 1.2f, 85.0f, 120, 6.0f, 0.9f, 80.0f, 0, 0};
  w.m_nHuaGuanInNum = 2;
  w.m_HuaGuanIn[0] = {0.6f, 0.7f, 80.0f, 110, 4.0f, 0.8f, 70.0f, 0, 0};
  w.m_HuaGuanIn[1] = {0.5f, 0.9f, 75.0f, 90, 3.0f, 0.7f, 60.0f, 0, 0};
  w.m_nMaoGanNum = 1;
  w.m_bMaoGanPeiJin = 1;
  CMaoGan& m = w.m_MaoGan[0];
  m.m_fSpaceH = 2.5f, m.m_fSpaceV = 3.5f, m.m_fAngle = 20, m.m_fLength = 15, m.m_nHoleDia = 130, m.m_fMaoGuLength = 6;
  m.m_fTy = 150, m.m_fTyk = 170, m.m_GangJin = CGangJin_T(2, 28, 3);
  w.m_bWithPile = 0, w.m_fPileTopDepth = 7.5f, w.m_fPileBottomDepth = 16.5f;
  w.m_bJiaGu = 1, w.m_JiaGuTu.m_fHd = 2.5f, w.m_fJiaGuWidth = 2.75f, w.m_JiaGuTu.m_fGama = 19.5f;
  w.m_JiaGuTu.m_fGamaSat = 20.5f, w.m_JiaGuTu.m_fC = 25, w.m_JiaGuTu.m_fFai = 33;
  w.m_nStepNum = 4;
  // The four steps add up to 2 + 2.5 + 2 + 2 = 8.5, again the dig depth.
  w.m_fStep[0] = 2, w.m_fStep[1] = 2.5f, w.m_fStep[2] = 2, w.m_fStep[3] = 2;
  w.m_fMaxNailerLength = 18.5f;
  w.m_bUseKLLength = 0, w.m_nZengChangMode = 1, w.m_fZheJian = 0.6f, w.m_fLengthStep = 0.25f, w.m_fCutDepth = 2;
  w.m_fCutStep = 0.5f, w.m_fZheJian13 = 0.9f, w.m_bJiaJin = 0, w.m_nInitLengthMode = 2;
  w.m_nZongYingLi = 0, w.m_nYuanHuFa = 1, w.m_nTType = 1, w.m_nJsType = 2;
  w.m_fCenterX = -4, w.m_fCenterY = 11, w.m_fRadius = 14, w.m_fSearchX1 = -6, w.m_fSearchX2 = 6, w.m_fSearchY1 = 3;
  w.m_fSearchY2 = 9, w.m_fSliceWidth = 0.3f, w.m_fCenterStep = 0.75f, w.m_fRadiusStep = 0.25f, w.m_fRMin = 2, w.m_fRMax = 22;
  w.m_nWBFangFa = 1, w.m_fKs = 1.35f, w.m_fKt = 1.55f, w.m_fWBSpare = 1.15f;
  w.m_fCalWidth = 9, w.m_fFak = 250, w.m_fJiDiAngle = 2, w.m_fQiangAlfa = 85, w.m_fDiMianBeta = 5, w.m_fDelta = 12;
  w.m_fMuBase = 0.35f, w.m_fLq = 1.5f, w.m_fEaRatio = 0.6f;
  // OlderFileLoadsAfterItsNoticeIsAnswered finds its places in the saved text by these values as
  // written, 0.900000,0.950000 here and ,1.100000,3 from the end of the next line. Changing one of
  // them means changing the search there too.
  w.m_fKLZheJian = 0.9f, w.m_fNBZheJian = 0.95f;
  w.m_fLoadFactor = 1.3f, w.m_fGamaS = 1.35f, w.m_fGamaK = 1.25f, w.m_fAsFactor = 1.1f, w.m_nNailerGrade = 3;
  w.m_fFs = 1.35f, w.m_fFsd = 1.25f, w.m_fGamaRS = 1.45f, w.m_fK = 1.65f, w.m_fKZhengTi_SZ = 1.35f, w.m_fKKangBa_SZ = 1.55f;
  w.m_fKNeiBu_W = 1.15f, w.m_fKKangLa_W = 1.35f, w.m_fWorkFactor_W = 0.9f;
  w.m_fKTuXie_B = 1.45f, w.m_fKChengZai_B = 1.35f, w.m_fKZhengTi_B = 1.25f;
  w.m_nMianCengHd = 120, w.m_nBuZhi = 0, w.m_nConcrete = 2, w.m_nAs = 20;
  w.m_GuJinH = CGuJin_TD(10, 1, 200);
  w.m_GuJinV = CGuJin_TD(12, 2, 250);
  w.m_nTuFu = 1, w.m_nScale = 50, w.m_nDetailScale = 20;
  // With these ten switches at 0 the saved line reads ten zeros and a closing 1, which is the text
  // the older-file test looks for.
  w.m_bDetailSheJi = 0, w.m_bDetailYanSuan = 0, w.m_bKangLaSheJi = 0, w.m_bZhengTiSheJi = 0, w.m_bAreaCal = 0;
  w.m_bMianCeng = 0, w.m_bKangLaYanSuan = 0, w.m_bZhengTiYanSuan = 0, w.m_bWaiBuYanSuan = 0, w.m_bSGT = 0;
  w.m_fDepthRatio = 1.4f, w.m_fLeftRatio = 0.4f, w.m_fRightRatio = 0.6f, w.m_fDispScale = 2, w.m_fPileArea = 0.3f;
  w.m_fPileInertia = 4, w.m_nPileGrade = 1, w.m_fMeshSize = 2.5f;
  // The indices set here lie below the counts given above (one anchor, two inner pipes, one top
  // pipe, two loads). The comparison stops at those counts, so a value placed beyond them would go
  // unchecked.
  w.m_fMaoGanArea[0] = 12, w.m_fMaoGanE[0] = 180000;
  w.m_fHuaGuanInArea[1] = 14, w.m_fHuaGuanOutE[0] = 190000;
  w.m_nLoadStage[1] = 1;
  // The name is the prefix of the result files, as in W1_TD_JT.DXF, and the comparison reads those
  // names as well.
  w.SetFileName("W1");
  // Comes after the inputs are in place, since the comparison also reads values not assigned here,
  // such as m_fY of the nails and the ground and water levels in m_TuCengData.
  w.UpdateInvariants();
  return w;
}

// Relies on the enclosing function calling its two walls a and b. The text of the field is printed
// on failure, and as EXPECT does not stop the test, one run lists the differing fields together.
#define EXPECT_SAME(field) EXPECT_EQ(a.field, b.field) << #field
void ExpectStoredFieldsEqual(const CTDQData& a, const CTDQData& b) {
  EXPECT_SAME(m_nMethod);
  EXPECT_SAME(m_fGama0);
  EXPECT_SAME(m_fDigDepth);
  EXPECT_SAME(m_fWaterDepthOut);
  EXPECT_SAME(m_fWaterDepthIn);
  EXPECT_SAME(m_bSheJi);
  EXPECT_SAME(m_nPoXianNum);
  // Records are compared up to the count in a. Entries of the arrays beyond the count are not part
  // of what the file has to preserve.
  for (int i = 0; i < a.m_nPoXianNum; ++i) EXPECT_TRUE(a.m_PoXian[i] == b.m_PoXian[i]) << "segment " << i;
  EXPECT_SAME(m_TuCengData.m_nNum);
  for (int i = 0; i < a.m_TuCengData.m_nNum; ++i)
    EXPECT_TRUE(a.m_TuCengData.m_TuCeng[i] == b.m_TuCengData.m_TuCeng[i]) << "layer " << i;
  EXPECT_SAME(m_TuCengData.m_fDMBG);
  EXPECT_SAME(m_TuCengData.m_fDXSBG_In);
  EXPECT_SAME(m_TuCengData.m_fDXSBG_Out);
  EXPECT_SAME(m_nLoadNum);
  for (int i = 0; i < a.m_nLoadNum; ++i) EXPECT_TRUE(a.m_Load[i] == b.m_Load[i]) << "load " << i;
  EXPECT_SAME(m_nNailerNum);
  for (int i = 0; i < a.m_nNailerNum; ++i) {
    // Nails are compared member by member, not with == as layers and anchors are, so what must
    // survive the file is exactly the members listed here.
    const CNailer &x = a.m_Nailer[i], &y = b.m_Nailer[i];
    EXPECT_EQ(x.m_fSpaceH, y.m_fSpaceH);
    EXPECT_EQ(x.m_fSpaceV, y.m_fSpaceV);
    EXPECT_EQ(x.m_fAngle, y.m_fAngle);
    EXPECT_EQ(x.m_nHoleDia, y.m_nHoleDia);
    EXPECT_EQ(x.m_fLength, y.m_fLength);
    EXPECT_TRUE(x.m_GangJin == y.m_GangJin) << "nail bars " << i;
    EXPECT_EQ(x.m_fY, y.m_fY);
  }
  EXPECT_SAME(m_nHuaGuanTopNum);
  for (int i = 0; i < a.m_nHuaGuanTopNum; ++i) EXPECT_TRUE(a.m_HuaGuanTop[i] == b.m_HuaGuanTop[i]);
  EXPECT_SAME(m_nHuaGuanInNum);
  for (int i = 0; i < a.m_nHuaGuanInNum; ++i) EXPECT_TRUE(a.m_HuaGuanIn[i] == b.m_HuaGuanIn[i]);
  EXPECT_SAME(m_nMaoGanNum);
  EXPECT_SAME(m_bMaoGanPeiJin);
  for (int i = 0; i < a.m_nMaoGanNum; ++i) EXPECT_TRUE(a.m_MaoGan[i] == b.m_MaoGan[i]) << "anchor " << i;
  EXPECT_SAME(m_bWithPile);
  EXPECT_SAME(m_fPileTopDepth);
  EXPECT_SAME(m_fPileBottomDepth);
  EXPECT_SAME(m_bJiaGu);
  EXPECT_SAME(m_fJiaGuWidth);
  EXPECT_SAME(m_JiaGuTu.m_fHd);
  EXPECT_SAME(m_JiaGuTu.m_fGama);
  EXPECT_SAME(m_JiaGuTu.m_fGamaSat);
  EXPECT_SAME(m_JiaGuTu.m_fC);
  EXPECT_SAME(m_JiaGuTu.m_fFai);
  EXPECT_SAME(m_nStepNum);
  // The steps get a tolerance where the other numbers must be equal. Floats between 2 and 4 lie
  // about 2.4e-7 apart, so 1e-6 lets a few units of rounding through and nothing larger.
  for (int i = 0; i < a.m_nStepNum; ++i) EXPECT_NEAR(a.m_fStep[i], b.m_fStep[i], 1e-6) << "step " << i;
  EXPECT_SAME(m_fMaxNailerLength);
  EXPECT_SAME(m_bUseKLLength);
  EXPECT_SAME(m_nZengChangMode);
  EXPECT_SAME(m_fZheJian);
  EXPECT_SAME(m_fLengthStep);
  EXPECT_SAME(m_fCutDepth);
  EXPECT_SAME(m_fCutStep);
  EXPECT_SAME(m_fZheJian13);
  EXPECT_SAME(m_bJiaJin);
  EXPECT_SAME(m_nInitLengthMode);
  EXPECT_SAME(m_nZongYingLi);
  EXPECT_SAME(m_nYuanHuFa);
  EXPECT_SAME(m_nTType);
  EXPECT_SAME(m_nJsType);
  EXPECT_SAME(m_fCenterX);
  EXPECT_SAME(m_fCenterY);
  EXPECT_SAME(m_fRadius);
  EXPECT_SAME(m_fSearchX1);
  EXPECT_SAME(m_fSearchX2);
  EXPECT_SAME(m_fSearchY1);
  EXPECT_SAME(m_fSearchY2);
  EXPECT_SAME(m_fSliceWidth);
  EXPECT_SAME(m_fCenterStep);
  EXPECT_SAME(m_fRadiusStep);
  EXPECT_SAME(m_fRMin);
  EXPECT_SAME(m_fRMax);
  EXPECT_SAME(m_nWBFangFa);
  EXPECT_SAME(m_fKs);
  EXPECT_SAME(m_fKt);
  EXPECT_SAME(m_fWBSpare);
  EXPECT_SAME(m_fCalWidth);
  EXPECT_SAME(m_fFak);
  EXPECT_SAME(m_fJiDiAngle);
  EXPECT_SAME(m_fQiangAlfa);
  EXPECT_SAME(m_fDiMianBeta);
  EXPECT_SAME(m_fDelta);
  EXPECT_SAME(m_fMuBase);
  EXPECT_SAME(m_fLq);
  EXPECT_SAME(m_fEaRatio);
  EXPECT_SAME(m_fKLZheJian);
  EXPECT_SAME(m_fNBZheJian);
  EXPECT_SAME(m_fLoadFactor);
  EXPECT_SAME(m_fGamaS);
  EXPECT_SAME(m_fGamaK);
  EXPECT_SAME(m_fAsFactor);
  EXPECT_SAME(m_nNailerGrade);
  EXPECT_SAME(m_fFs);
  EXPECT_SAME(m_fFsd);
  EXPECT_SAME(m_fGamaRS);
  EXPECT_SAME(m_fK);
  EXPECT_SAME(m_fKZhengTi_SZ);
  EXPECT_SAME(m_fKKangBa_SZ);
  EXPECT_SAME(m_fKNeiBu_W);
  EXPECT_SAME(m_fKKangLa_W);
  EXPECT_SAME(m_fWorkFactor_W);
  EXPECT_SAME(m_fKTuXie_B);
  EXPECT_SAME(m_fKChengZai_B);
  EXPECT_SAME(m_fKZhengTi_B);
  EXPECT_SAME(m_nMianCengHd);
  EXPECT_SAME(m_nBuZhi);
  EXPECT_SAME(m_nConcrete);
  EXPECT_SAME(m_nAs);
  EXPECT_TRUE(a.m_GuJinH == b.m_GuJinH);
  EXPECT_TRUE(a.m_GuJinV == b.m_GuJinV);
  EXPECT_SAME(m_nTuFu);
  EXPECT_SAME(m_nScale);
  EXPECT_SAME(m_nDetailScale);
  EXPECT_SAME(m_bDetailSheJi);
  EXPECT_SAME(m_bDetailYanSuan);
  EXPECT_SAME(m_bKangLaSheJi);
  EXPECT_SAME(m_bZhengTiSheJi);
  EXPECT_SAME(m_bAreaCal);
  EXPECT_SAME(m_bMianCeng);
  EXPECT_SAME(m_bKangLaYanSuan);
  EXPECT_SAME(m_bZhengTiYanSuan);
  EXPECT_SAME(m_bWaiBuYanSuan);
  EXPECT_SAME(m_bSGT);
  ExpectSameParameters(a, b);
  // These arrays belong to the displacement block but are sized by the wall's own counts, so the
  // reader needs the anchor, pipe and load counts to know how many entries belong to them.
  for (int i = 0; i < a.m_nMaoGanNum; ++i) {
    EXPECT_EQ(a.m_fMaoGanArea[i], b.m_fMaoGanArea[i]);
    EXPECT_EQ(a.m_fMaoGanE[i], b.m_fMaoGanE[i]);
  }
  for (int i = 0; i < a.m_nHuaGuanInNum; ++i) {
    EXPECT_EQ(a.m_fHuaGuanInArea[i], b.m_fHuaGuanInArea[i]);
    EXPECT_EQ(a.m_fHuaGuanInE[i], b.m_fHuaGuanInE[i]);
  }
  for (int i = 0; i < a.m_nHuaGuanTopNum; ++i) {
    EXPECT_EQ(a.m_fHuaGuanOutArea[i], b.m_fHuaGuanOutArea[i]);
    EXPECT_EQ(a.m_fHuaGuanOutE[i], b.m_fHuaGuanOutE[i]);
  }
  for (int i = 0; i < a.m_nLoadNum; ++i) EXPECT_EQ(a.m_nLoadStage[i], b.m_nLoadStage[i]);
  EXPECT_SAME(GetResultNum());
  for (int i = 0; i < a.GetResultNum(); ++i) {
    EXPECT_EQ(a.GetResultTitle(i), b.GetResultTitle(i));
    EXPECT_EQ(a.GetDxfFileName(i), b.GetDxfFileName(i));
  }
}

// Replaces line `n` (1-based) of a text.
std::string ReplaceLine(const std::string& text, int n, const std::string& line) {
  std::istringstream in(text);
  std::string out, l;
  for (int i = 1; std::getline(in, l); ++i) out += (i == n ? line : l) + "\n";
  return out;
}
}  // namespace

// The save is made from a copy because SaveData may change the wall it writes, as
// CountsAreLimitedWhenWritten shows; a stays untouched as the reference.
TEST(NailFile, EveryStoredFieldRoundTrips) {
  const CTDQData a = UnusualWall();
  CTDQData saved = a;
  const std::string path = TempPath("round.TD");
  ASSERT_EQ(saved.SaveData(const_cast<char*>(path.c_str())), 1);
  // rfind with position 0 looks at the very start of the text, so the result is 0 just when the
  // file opens with this heading.
  EXPECT_EQ(ReadAll(path).rfind("NAILER_V10\n", 0), 0u);
  CTDQData b;
  ASSERT_EQ(b.LoadData(const_cast<char*>(path.c_str())), 1);
  ExpectStoredFieldsEqual(a, b);
  // a second save writes the same bytes
  const std::string again = TempPath("round2.TD");
  // Comparing the bytes of two saves also catches a stored value that the field list above leaves
  // out: if the reader lost it, the second file would differ.
  ASSERT_EQ(b.SaveData(const_cast<char*>(again.c_str())), 1);
  EXPECT_EQ(ReadAll(path), ReadAll(again));
}

// Both fields are moved off their defaults before saving. Getting 1.0 and 1 back shows that the
// file does not carry them, so whoever needs them after loading has to set them again.
TEST(NailFile, UnstoredFieldsComeBackAtTheirDefaults) {
  CTDQData a = UnusualWall();
  a.m_fPoJiaoZheJian = 0.7f;
  a.m_bWriteBackLength = 0;
  const std::string path = TempPath("unstored.TD");
  ASSERT_EQ(a.SaveData(const_cast<char*>(path.c_str())), 1);
  CTDQData b;
  ASSERT_EQ(b.LoadData(const_cast<char*>(path.c_str())), 1);
  EXPECT_EQ(b.m_fPoJiaoZheJian, 1.0f);
  EXPECT_EQ(b.m_bWriteBackLength, 1);
}

// The wall is filled before the load, so a reader that cleared it before checking the heading
// would be noticed. A refused heading and a missing file both return 0.
TEST(NailFile, ForeignOrMissingFileLeavesTheWallAsItWas) {
  const std::string path = TempPath("foreign.TD");
  WriteAll(path, "SOMETHING_ELSE\n1,1.0\n");
  CTDQData w = UnusualWall();
  EXPECT_EQ(w.LoadData(const_cast<char*>(path.c_str())), 0);
  ExpectStoredFieldsEqual(UnusualWall(), w);
  const std::string none = TempPath("absent.TD");
  // A file of this name could remain from an earlier run, and the missing-file case would then not
  // be tested.
  fs::remove(none);
  EXPECT_EQ(w.LoadData(const_cast<char*>(none.c_str())), 0);
  EXPECT_EQ(w.m_fDigDepth, 8.5f);
}

TEST(NailFile, LinesTheFileLacksTakeDefaultsNotThePreviousWall) {
  // A file of the older block order (the switches end with 0) may end after
  // the switches: no base block, no displacement block.
  const std::string path = TempPath("short.TD");
  const CTDQData fresh;
  CTDQData saved;
  ASSERT_EQ(saved.SaveData(const_cast<char*>(path.c_str())), 1);
  std::string text = ReadAll(path);
  // The displacement block's heading is the first comment line of the body.
  const size_t block = text.find("\n##");
  ASSERT_NE(block, std::string::npos);
  // Cutting at block + 1 keeps the newline of the switch line. The text then ends in ",1\n", and
  // its second last character is the closing digit, which is turned to 0 to mark the older block
  // order.
  text = text.substr(0, block + 1);
  ASSERT_EQ(text.substr(text.size() - 3), ",1\n");
  text[text.size() - 2] = '0';
  WriteAll(path, text);
  // Loading into a filled wall is the point of the test: its three nails, two layers and one
  // anchor would show through wherever the reader failed to return to the defaults.
  CTDQData w = UnusualWall();
  // The handler answers OK so that a notice can't hold up the run. The former handler goes back
  // before the ASSERT, because a failed ASSERT leaves the test at once and the replacement would
  // stay in force for later tests.
  auto previous = SetMessageBoxHandler([](const CString&, const CString&, UINT) { return IDOK; });
  const int loaded = w.LoadData(const_cast<char*>(path.c_str()));
  SetMessageBoxHandler(previous);
  ASSERT_EQ(loaded, 1);
  EXPECT_EQ(w.m_nNailerNum, fresh.m_nNailerNum);
  EXPECT_EQ(w.m_TuCengData.m_nNum, 1);
  EXPECT_EQ(w.m_TuCengData.m_TuCeng[0].m_fC, fresh.m_TuCengData.m_TuCeng[0].m_fC);
  EXPECT_EQ(w.m_nMaoGanNum, 0);
  EXPECT_EQ(w.m_fKs, fresh.m_fKs);
  ExpectSameParameters(w, fresh);
}

TEST(NailFile, ReaderMendsOutOfRangeRecords) {
  CTDQData a;
  // One anchor is needed so that the saved file has an anchor line to damage.
  a.m_nMaoGanNum = 1;
  const std::string path = TempPath("mend.TD");
  ASSERT_EQ(a.SaveData(const_cast<char*>(path.c_str())), 1);
  std::string text = ReadAll(path);
  text = ReplaceLine(text, 2, "0,1.0,10.0,20.0,20.0,1,0");  // method 0 is not offered
  text = ReplaceLine(text, 3, "0");                         // no segment
  // the anchor line: capacity 100, no bars, no diameter, no characteristic capacity
  const size_t at = text.find("3.000000,4.000000,15.000000,100,");
  ASSERT_NE(at, std::string::npos);
  const size_t end = text.find('\n', at);
  text.replace(at, end - at, "3.000000,4.000000,15.000000,100,20.000000,5.000000,100.000000,0,2,0,0.000000");
  WriteAll(path, text);
  // The log is global; clearing it makes the search below see just the messages of this load.
  ClearMessageLog();
  CTDQData b;
  ASSERT_EQ(b.LoadData(const_cast<char*>(path.c_str())), 1);
  EXPECT_EQ(b.m_nMethod, 1);
  bool told = false;
  for (const JsMessage& m : MessageLog()) told = told || m.text.Find("计算方法") >= 0;
  EXPECT_FALSE(told) << "a method the reader replaces is not reported; only a foreign file is";
  EXPECT_EQ(b.m_nPoXianNum, 1);
  EXPECT_NEAR(b.m_PoXian[0].m_fDy, 10.0, 1e-5);
  EXPECT_EQ(b.m_MaoGan[0].m_GangJin.GetNumber(), 3);
  EXPECT_EQ(b.m_MaoGan[0].m_GangJin.GetDiameter(), 32);
  // The zero written for the characteristic capacity comes back as 110, a tenth above the capacity
  // of 100 in the same line. Likewise the zero bar count and diameter come back as 3 and 32.
  EXPECT_NEAR(b.m_MaoGan[0].m_fTyk, 110.0, 1e-3);
}

TEST(NailFile, OlderFileLoadsAfterItsNoticeIsAnswered) {
  const CTDQData a = UnusualWall();
  CTDQData saved = a;
  const std::string path = TempPath("old.TD");
  ASSERT_EQ(saved.SaveData(const_cast<char*>(path.c_str())), 1);
  // An older file: grades counted from 0, and the base block before the displacement block.
  std::string text = ReadAll(path);
  const size_t grades = text.find("0.900000,0.950000,1\n");
  ASSERT_NE(grades, std::string::npos);
  // The new text is as long as the old, 20 characters here and 12 for the next one, so offsets
  // already found stay valid. The second search starts at the first hit to skip earlier
  // look-alikes.
  text.replace(grades, 20, "0.900000,0.950000,0\n");
  const size_t g = text.find(",1.100000,3\n", grades);
  ASSERT_NE(g, std::string::npos);
  text.replace(g, 12, ",1.100000,0\n");
  const size_t sw = text.find("0,0,0,0,0,0,0,0,0,0,1\n");
  ASSERT_NE(sw, std::string::npos);
  text.replace(sw, 22, "0,0,0,0,0,0,0,0,0,0,0\n");
  // The switch line is 22 characters long: eleven digits, ten commas and the newline.
  const size_t yx = sw + 22;  // the displacement heading follows the switches
  const size_t base = text.find("##JsBaseData");
  ASSERT_TRUE(yx != std::string::npos && base != std::string::npos && yx < base);
  // Swaps the last two blocks: everything up to the switches, then the base block to the end of
  // the text, then the displacement block that stood before it.
  text = text.substr(0, yx) + text.substr(base) + text.substr(yx, base - yx);
  WriteAll(path, text);

  CString notice;
  // The lambda holds a reference to the local notice, so the former handler must be back before
  // the test ends.
  auto previous = SetMessageBoxHandler([&](const CString& t, const CString&, UINT) {
    notice = t;
    return IDOK;
  });
  CTDQData b;
  const int ok = b.LoadData(const_cast<char*>(path.c_str()));
  SetMessageBoxHandler(previous);
  ASSERT_EQ(ok, 1);
  EXPECT_GE(notice.Find("HPB300"), 0);
  // The nail grade was written as 0 and arrives as 1: grades counted from 0 are moved up by one
  // when the closing switch is 0.
  EXPECT_EQ(b.m_nNailerGrade, 1);
  ExpectSameParameters(b, a);
  EXPECT_EQ(b.m_fMaoGanE[0], a.m_fMaoGanE[0]);
  EXPECT_EQ(b.GetResultNum(), a.GetResultNum());
  EXPECT_EQ(b.m_nNailerNum, a.m_nNailerNum);
}

// SaveData trims the wall in memory as well as the file: 80 layers become 50 and 12 loads become
// 10 in a itself.
TEST(NailFile, CountsAreLimitedWhenWritten) {
  CTDQData a;
  a.m_TuCengData.m_nNum = 80;
  a.m_nLoadNum = 12;
  const std::string path = TempPath("limits.TD");
  ASSERT_EQ(a.SaveData(const_cast<char*>(path.c_str())), 1);
  EXPECT_EQ(a.m_TuCengData.m_nNum, 50);
  EXPECT_EQ(a.m_nLoadNum, 10);
  CTDQData b;
  ASSERT_EQ(b.LoadData(const_cast<char*>(path.c_str())), 1);
  EXPECT_EQ(b.m_TuCengData.m_nNum, 50);
}

TEST(NailFile, ResultListNamesTheFilesOfTheItem) {
  // The path ends in a slash because file names are appended to it directly.
  G_strWorkPath = (fs::temp_directory_path() / "nalc_work/").string().c_str();
  fs::create_directories(G_strWorkPath.GetString());
  CTDQData w;
  w.SetFileName("W1");
  EXPECT_EQ(w.GetResultNum(), 5);
  EXPECT_EQ(w.GetDxfFileName(0), CString("W1_TD_JT.DXF"));
  EXPECT_EQ(w.GetRtfFileName(0), CString("W1_TD_JT.RTF"));
  const std::string dir = G_strWorkPath.GetString();
  for (const char* f : {"W1_TD_JT.DXF", "W1_TD_KL.DXF", "W1_TD_WD.DXF", "W1_SGT_JG.DXF", "W1_WY_JG.DXF", "W1_TD_JT.RTF",
                        "W1_CS_JG.RTF"})
    WriteAll(dir + f, "x");
  // W1_CS_JG.RTF shares the prefix but must remain, so deletion can't simply take everything that
  // begins with the item's name.
  w.DeleteResultFiles();
  EXPECT_FALSE(fs::exists(dir + "W1_TD_KL.DXF"));
  EXPECT_FALSE(fs::exists(dir + "W1_TD_JT.RTF"));
  EXPECT_TRUE(fs::exists(dir + "W1_CS_JG.RTF"));
  EXPECT_STREQ(w.GetClassNameA(), "CTDQData");
}

TEST(NailFile, DisplacementParametersOutOfRangeAreCorrected) {
  CTDQData a;
  a.m_nMaoGanNum = 1;
  a.m_nLoadNum = 1;
  const std::string path = TempPath("fe.TD");
  ASSERT_EQ(a.SaveData(const_cast<char*>(path.c_str())), 1);
  std::string text = ReadAll(path);
  const size_t sw = text.find("1,1,1,1,1,1,1,1,1,1,1\n");
  ASSERT_NE(sw, std::string::npos);
  // sw + 22 is the start of the heading, so this finds the heading's end and the replacement
  // begins on the line after it.
  const size_t head = text.find('\n', sw + 22);  // the displacement heading line
  ASSERT_NE(head, std::string::npos);
  const size_t scalars = head + 1;
  const size_t end = text.find("##JsBaseData");
  text.replace(scalars, end - scalars, "7.0,-1.0,9.0,0.0,0.0,0.0,0,0.0\n0,0\n5\n");
  WriteAll(path, text);
  CTDQData b;
  ASSERT_EQ(b.LoadData(const_cast<char*>(path.c_str())), 1);
  // Ratios outside the range go to the nearer limit: 7 and 9 become 5, -1 becomes 0.001. Zero
  // areas and moduli take the default instead, 10 and 200000 for the anchor, and the load stage 5
  // falls back to 0.
  EXPECT_EQ(b.m_fDepthRatio, 5.0f);
  EXPECT_EQ(b.m_fLeftRatio, 0.001f);
  EXPECT_EQ(b.m_fRightRatio, 5.0f);
  EXPECT_EQ(b.m_fPileArea, 0.1f);
  EXPECT_EQ(b.m_fMeshSize, 3.0f) << "a mesh size of 0 becomes 3 m";
  EXPECT_EQ(b.m_fMaoGanArea[0], 10.0f);
  EXPECT_EQ(b.m_fMaoGanE[0], 200000.0f);
  EXPECT_EQ(b.m_nLoadStage[0], 0);
}

// The displacement parameters return to their defaults on Reset0, the changed mark
// with them; the mark is not saved, so a file read leaves it as it was, and a copy
// carries it.
TEST(NailFile, TheDisplacementSectionWithoutAStreamDoesNothing) {
  CTDQData w;
  w.m_fDepthRatio = 1.4f, w.m_fMaoGanArea[0] = 12;
  const CTDQData before = w;
  // The cast to the base reference selects the section's own overloads taking a FILE*, while still
  // working on the data of w; the cast of nullptr settles the argument type.
  EXPECT_EQ(static_cast<CYXYData&>(w).LoadData(static_cast<FILE*>(nullptr)), 0);
  EXPECT_EQ(static_cast<const CYXYData&>(w).SaveData(static_cast<FILE*>(nullptr)), 0);
  ExpectSameParameters(w, before);
  EXPECT_EQ(w.m_fMaoGanArea[0], 12.0f);
}

TEST(NailFile, DisplacementParametersResetAndTheChangedMarkIsNotSaved) {
  CTDQData w;
  EXPECT_EQ(w.m_bChanged, 1) << "a new wall has never been calculated";
  w.m_nMaoGanNum = 1, w.m_nLoadNum = 1;
  w.m_fMeshSize = 0.5f, w.m_fDepthRatio = 3;
  w.m_fMaoGanArea[0] = 4, w.m_fHuaGuanOutE[7] = 5, w.m_nLoadStage[0] = 1;
  w.m_bChanged = 0;
  const std::string path = TempPath("mark.TD");
  ASSERT_EQ(w.SaveData(const_cast<char*>(path.c_str())), 1);
  // Read before the second save, which overwrites the same file with the mark set to 1.
  const std::string unmarked = ReadAll(path);
  w.m_bChanged = 1;
  ASSERT_EQ(w.SaveData(const_cast<char*>(path.c_str())), 1);
  EXPECT_EQ(ReadAll(path), unmarked) << "the mark leaves no trace in the file";
  w.m_bChanged = 0;
  CTDQData back;
  back.m_bChanged = 1;
  ASSERT_EQ(back.LoadData(const_cast<char*>(path.c_str())), 1);
  EXPECT_EQ(back.m_bChanged, 1);
  // Shows that the load took effect, so the unchanged mark is not just the sign of a file that was
  // never read.
  EXPECT_EQ(back.m_fMeshSize, 0.5f);
  const CTDQData copy = w;
  EXPECT_EQ(copy.m_bChanged, 0);
  w.Reset0();
  const CTDQData fresh;
  ExpectSameParameters(w, fresh);
  EXPECT_EQ(w.m_fMaoGanArea[0], 10.0f);
  EXPECT_EQ(w.m_fHuaGuanOutE[7], 200000.0f);
  EXPECT_EQ(w.m_nLoadStage[0], 0);
  EXPECT_EQ(w.m_bChanged, 1);
  EXPECT_EQ(w.m_nMaoGanNum, 1) << "the wall's own records stay";
}
