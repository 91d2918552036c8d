// The item file: round trip, older revisions, clamps, refusals; model pictures.
#include <gtest/gtest.h>

#include <string>

#include "mfc/msgbox.h"
#include "suite/box_recorder.h"
#include "suite/float_roundtrip.h"
#include "suite/test_support.h"
#include "wellpoint/DewaterItem.h"

using namespace wellpoint;
using suite_test::ReadFile;
using suite_test::TempDir;
using suite_test::WriteFile;

namespace {

// Boxes are answered and remembered.
struct Boxes {
  std::vector<std::string> texts;
  MessageBoxHandler old;
  Boxes() {
    // The handler holds this object's address, so a Boxes must stay where it was built for as long
    // as it is installed.
    old = SetMessageBoxHandler([this](const CString& text, const CString&, UINT type) {
      texts.push_back(text.GetString());
      return DefaultMessageBoxAnswer(type);
    });
  }
  // Putting the old handler back keeps later message boxes from reaching a destroyed object.
  ~Boxes() { SetMessageBoxHandler(old); }
};

std::string Path(const TempDir& dir, const char* name) { return dir.File(name); }

// An item file of the given revision with 60 layers, 1200 pit points and 150
// building points announced; s_w stored as 0.
std::string OldFile(int revision, const char* tag = "WELLPOINT_V10") {
  std::string f = std::string(tag) + "\n";
  // The revision closes the first record and decides how the rest is read.
  f += "0,1,0,0,4.000000,0.050000,3.000000,15.000000," + std::to_string(revision) + "\n";
  // Revision 0 has no such record, so a reader must not expect one there. Its leading 2 is the
  // code, 800 the total inflow, and the closing 0 the s_w that is read as 5.
  if (revision != 0) f += "2,1,1,1,800.000000,6,50.000000,90.000000,19.000000,9.800000,5.000000,2.000000,20.000000,1.200000,0.000000\n";
  f += "10.000000,11.000000,5.000000,12.000000,60.000000,0.900000,0,150.000000,0,0,12.000000\n";
  f += "10,12,-10.000000,70.000000,-10.000000,30.000000,0.000000,50.000000,60.000000,50.000000\n";
  // 60 layers, 1200 pit points and 2 wells are announced here; their rows follow in that order,
  // with the building record only after them.
  f += "60,1.500000,1200,2,6.000000,3.000000\n";
  for (int i = 1; i <= 60; ++i) f += std::to_string(i) + ",2.000000,18.000000,8.000000,0.500000\n";
  for (int i = 1; i <= 1200; ++i) f += std::to_string(i) + "," + std::to_string(i) + ".000000,1.000000\n";
  f += "1,1.000000,2.000000,30.000000\n2,3.000000,4.000000,35.000000\n";
  f += "150,5.000000,0.000000,0.000000,10.000000,10.000000\n";
  for (int i = 1; i <= 150; ++i) f += std::to_string(i) + ",1.000000,2.000000\n";
  f += "##JsBaseData,1,0\n##Name 旧例题\n##Title \n";
  return f;
}

}  // namespace

TEST(ItemFile, SaveThenLoadGivesBackEveryStoredField) {
  TempDir dir;
  CDewaterItem a;
  a.m_nGuiFan = 2;
  a.m_nShape = 1;
  a.m_nFlow = 1;
  a.m_nWellKind = 1;
  a.m_fQTotal = 321.5f;
  a.m_nPipes = 7;
  a.m_fSw = 6.5f;
  a.m_nWaterType = 0;
  a.m_nWellType = 0;
  a.m_nBoundary = 3;
  a.m_fB1 = 33;
  a.m_fRs = 12;
  a.m_nLayers = 3;
  // The last entry of each lengthened list is the one set, so a loop that stops one short on
  // saving or loading is noticed.
  a.m_Layers[2] = {4.5f, 17.0f, 9.0f, 0.7f};
  a.m_nWells = 5;
  a.m_Wells[4] = {7, 8, 25};
  a.m_nPitPoints = 5;
  a.m_PitPoints[4] = {1, 2, 40};
  a.m_nBuildingPoints = 2;
  a.m_fSectY2 = 99;
  a.m_fWellOffset = 2.5f;
  a.m_nGridX = 12;
  a.m_fLineY2 = -5;
  a.m_strName = "基坑一";
  a.SetFileName("&WLQ_0001");
  std::string p = Path(dir, "&WLQ_0001.DAT");
  ASSERT_EQ(a.SaveData(p.data()), 1);
  EXPECT_EQ(ReadFile(p).rfind("WELLPOINT_V20", 0), 0u);

  CDewaterItem b;
  // These three are set before loading to show afterwards that LoadData leaves them alone.
  b.m_nCurWell = 3;
  b.m_bQTotalByFormula = 1;
  b.m_bQWellByFormula = 1;
  ASSERT_EQ(b.LoadData(p.data()), 1);
  EXPECT_EQ(b.m_nGuiFan, 2);
  EXPECT_EQ(b.m_nShape, 1);
  EXPECT_EQ(b.m_nFlow, 1);
  EXPECT_EQ(b.m_nWellKind, 1);
  EXPECT_FLOAT_EQ(b.m_fQTotal, 321.5f);
  EXPECT_EQ(b.m_nPipes, 7);
  EXPECT_FLOAT_EQ(b.m_fSw, 6.5f);
  EXPECT_EQ(b.m_nWaterType, 0);
  EXPECT_EQ(b.m_nWellType, 0);
  EXPECT_EQ(b.m_nBoundary, 3);
  EXPECT_FLOAT_EQ(b.m_fB1, 33);
  EXPECT_FLOAT_EQ(b.m_fRs, 12);
  EXPECT_EQ(b.m_nLayers, 3);
  EXPECT_FLOAT_EQ(b.m_Layers[2].fThick, 4.5f);
  EXPECT_FLOAT_EQ(b.m_Layers[2].fCoef, 0.7f);
  EXPECT_EQ(b.m_nWells, 5);
  EXPECT_FLOAT_EQ(b.m_Wells[4].q, 25);
  EXPECT_EQ(b.m_nPitPoints, 5);
  EXPECT_FLOAT_EQ(b.m_PitPoints[4].y, 2);
  EXPECT_EQ(b.m_nBuildingPoints, 2);
  EXPECT_FLOAT_EQ(b.m_fSectY2, 99);
  EXPECT_FLOAT_EQ(b.m_fWellOffset, 2.5f);
  EXPECT_EQ(b.m_nGridX, 12);
  EXPECT_FLOAT_EQ(b.m_fLineY2, -5);
  EXPECT_EQ(std::string(b.m_strName.GetString()), "基坑一");
  // Not stored: kept as they were.
  EXPECT_EQ(b.m_nCurWell, 3);
  EXPECT_EQ(b.m_bQTotalByFormula, 1);
  EXPECT_EQ(b.m_bQWellByFormula, 1);
  // Saved again, the file keeps its bytes.
  std::string q = Path(dir, "again.DAT");
  ASSERT_EQ(b.SaveData(q.data()), 1);
  // Comparing bytes also covers stored fields that no line above checks, and shows that b's own
  // values for the unstored fields do not get into the file.
  EXPECT_EQ(ReadFile(q), ReadFile(p));
}

TEST(ItemFile, OlderRevisionsAndOverlongCountsAreReadAsTheFormatSays) {
  struct Case {
    int revision;
    int code;     // what the item gets
    // Without record 2 the inflow keeps the item's default of 1275.3; with it the file's 800 is
    // taken.
    float qTotal; // record 2 read or kept
  } cases[] = {{0, 0, 1275.3f}, {1, 2, 800.0f}, {2, 2, 800.0f}};
  for (const Case& c : cases) {
    TempDir dir;
    std::string p = Path(dir, "old.WLQ");
    WriteFile(p, OldFile(c.revision));
    CDewaterItem item;
    ASSERT_EQ(item.LoadData(p.data()), 1) << c.revision;
    EXPECT_EQ(item.m_nGuiFan, c.code) << c.revision;
    EXPECT_FLOAT_EQ(item.m_fQTotal, c.qTotal) << c.revision;
    // The rows hold 0.5 in each case, but only revision 2 takes it from there; older files get 1.
    EXPECT_FLOAT_EQ(item.m_Layers[0].fCoef, c.revision == 2 ? 0.5f : 1.0f) << c.revision;
    if (c.revision != 0) {
      EXPECT_FLOAT_EQ(item.m_fSw, 5.0f) << "s_w stored as 0 reads as 5";
    }
    // The counts are cut to the item's limits: 60 to 50, 1200 to 1000 and 150 to 100. The surplus
    // rows still have to be read past, because the wells and the building record come after them.
    EXPECT_EQ(item.m_nLayers, 50);
    EXPECT_EQ(item.m_nPitPoints, 1000);
    EXPECT_EQ(item.m_nBuildingPoints, 100);
  }
}

TEST(ItemFile, ForeignOrCutFileIsRefusedAndTheItemKeepsItsValues) {
  TempDir dir;
  Boxes boxes;
  struct Case {
    std::string bytes;
    const char* message;
  } cases[] = {
      {"GQTX_GJ_V30\n1,2,3\n", "未知数据格式，不能读取！"},
      {OldFile(2, "WELLPOINT_V20").substr(0, 400), "数据文件不完整，不能读取！"},
  };
  // The first text has a foreign tag. The second has a known one but ends after 400 bytes, inside
  // the first of its 60 announced layer rows, when the leading records have already been read.
  for (const Case& c : cases) {
    std::string p = Path(dir, "bad.WLQ");
    WriteFile(p, c.bytes);
    CDewaterItem item;
    item.m_fSd = 3.25f;
    // Emptied for each file, so that the size of 1 below counts this file's box alone.
    boxes.texts.clear();
    EXPECT_EQ(item.LoadData(p.data()), 0);
    EXPECT_FLOAT_EQ(item.m_fSd, 3.25f);
    // The cut file carries code 2 in its second record, so finding the default 3 shows that
    // nothing read before the failure reached the item.
    EXPECT_EQ(item.m_nGuiFan, 3);
    // This one stops the test on failure, since the next line needs element 0.
    ASSERT_EQ(boxes.texts.size(), 1u);
    EXPECT_EQ(boxes.texts[0], c.message);
  }
  CDewaterItem item;
  std::string missing = Path(dir, "none.WLQ");
  boxes.texts.clear();
  // A missing file also returns 0 but shows no box, so a caller cannot tell from the 0 alone
  // whether the user has been told.
  EXPECT_EQ(item.LoadData(missing.data()), 0);
  EXPECT_TRUE(boxes.texts.empty()) << "the callers report an unopenable file";
}

// The current well, the by-formula marks and the heave switch are the
// window's, not the file's: reading another item leaves them as they stand.
TEST(ItemFile, LoadingKeepsTheFieldsTheFileDoesNotHold) {
  TempDir dir;
  CDewaterItem a;
  a.m_nCurWell = 3;
  a.m_bQTotalByFormula = a.m_bQWellByFormula = a.m_bHeaveCheck = 0;
  std::string p = Path(dir, "a.DAT");
  ASSERT_EQ(a.SaveData(p.data()), 1);
  // Both values are tried because a loader that reset the marks to a constant would pass with one
  // of them.
  for (int set : {0, 1}) {
    CDewaterItem item;
    item.m_nCurWell = 2;
    item.m_bQTotalByFormula = item.m_bQWellByFormula = item.m_bHeaveCheck = set;
    ASSERT_EQ(item.LoadData(p.data()), 1);
    EXPECT_EQ(item.m_nCurWell, 2);
    EXPECT_EQ(item.m_bQTotalByFormula, set);
    EXPECT_EQ(item.m_bQWellByFormula, set);
    EXPECT_EQ(item.m_bHeaveCheck, set);
  }
}

TEST(ItemFile, ResultNamesFollowTheBaseName) {
  CDewaterItem item;
  item.SetFileName("&WLQ_0007");
  ASSERT_EQ(item.GetResultNum(), 8);
  // The position is the entry number a drawing is written under: RunDewaterCalculation uses 0 and
  // 1 for its sketches, and the contours are entries 4 and 5.
  const char* suffixes[] = {"_WLQ_JT", "_WLQ_JW", "_WLQ_JS", "_WLQ_CJ", "_WLQ_JSDZX", "_WLQ_CJDZX", "_WLQ_JZ_JSCJ",
                            "_WLQ_PM_JSCJ"};
  for (int i = 0; i < 8; ++i) {
    // There is one book for the whole set, so its name is the same for each index, while the
    // drawings differ by suffix.
    EXPECT_EQ(std::string(item.GetRtfFileName(i).GetString()), "&WLQ_0007_WLQ.RTF");
    EXPECT_EQ(std::string(item.GetDxfFileName(i).GetString()), std::string("&WLQ_0007") + suffixes[i] + ".DXF");
  }
  EXPECT_EQ(std::string(item.GetResultTitle(0).GetString()), "计算简图");
  EXPECT_EQ(std::string(item.GetResultTitle(7).GetString()), "观察剖面降深沉降");
}

TEST(ModelPicture, TableOfWaterWellsBoundaryAndCode) {
  struct Case {
    int water, full, boundary, code, thick;
    // 204 is the picture of a combination without a formula, the one on which
    // RunDewaterCalculation refuses to start. The last row shows that a boundary outside 0 to 3
    // gives 1 instead.
    int id;
  } cases[] = {
      {1, 1, 0, 3, 0, 2033}, {1, 1, 0, 0, 0, 1353}, {1, 1, 1, 0, 0, 180}, {1, 1, 2, 0, 0, 181}, {1, 1, 3, 0, 0, 182},
      {1, 0, 0, 3, 0, 2100}, {1, 0, 0, 0, 0, 183},  {1, 0, 1, 0, 0, 184}, {1, 0, 1, 0, 1, 185}, {1, 0, 2, 0, 0, 204},
      {1, 0, 3, 0, 0, 187},  {0, 1, 0, 3, 0, 111},  {0, 1, 0, 1, 0, 190}, {0, 1, 1, 0, 0, 191}, {0, 1, 2, 0, 0, 192},
      {0, 1, 3, 0, 0, 193},  {0, 0, 0, 3, 0, 2122}, {0, 0, 0, 2, 0, 194}, {0, 0, 1, 0, 0, 195}, {0, 0, 2, 0, 0, 204},
      {0, 0, 3, 0, 0, 197},  {2, 1, 0, 3, 0, 2133}, {2, 1, 0, 0, 0, 198}, {2, 1, 1, 0, 0, 204}, {2, 1, 2, 0, 0, 204},
      {2, 1, 3, 0, 0, 200},  {2, 0, 0, 0, 0, 204},  {2, 0, 1, 0, 0, 199}, {2, 0, 2, 0, 0, 204}, {2, 0, 3, 0, 0, 201},
      {1, 1, 7, 0, 0, 1},
  };
  for (const Case& c : cases) {
    CDewaterItem item;
    // The fields are set directly and ApplyModelRules is not called, so the lookup also meets
    // combinations that the rules would change.
    item.m_nWaterType = c.water;
    item.m_nWellType = c.full;
    item.m_nBoundary = c.boundary;
    item.m_nGuiFan = c.code;
    item.m_nThickAquifer = c.thick;
    EXPECT_EQ(item.GetModelBitmap(), c.id) << c.water << c.full << c.boundary << " code " << c.code;
  }
}

TEST(ModelRules, CodesAndFlowFixTheChoicesTheyDoNotOffer) {
  CDewaterItem item;
  item.m_nGuiFan = 3;
  item.m_nBoundary = 2;
  item.m_nDrawdownFormula = 0;
  item.m_nShape = 1;
  item.m_nWaterType = 2;
  item.m_nWellType = 0;
  item.ApplyModelRules();
  // Each of the four fields checked here started at another value, so a rule that did nothing
  // would fail: shape 1 to 0, boundary 2 to 0, formula 0 to 1, well type 0 to 1.
  EXPECT_EQ(item.m_nShape, 0);
  EXPECT_EQ(item.m_nBoundary, 0);
  EXPECT_EQ(item.m_nDrawdownFormula, 1);
  EXPECT_EQ(item.m_nWellType, 1);

  // With code 2 it is flow 1 that narrows the choice: water type 2 becomes 1, well type 0 becomes
  // 1 and boundary 3 becomes 0.
  CDewaterItem beijing;
  beijing.m_nGuiFan = 2;
  beijing.m_nFlow = 1;
  beijing.m_nWaterType = 2;
  beijing.m_nWellType = 0;
  beijing.m_nBoundary = 3;
  beijing.ApplyModelRules();
  EXPECT_EQ(beijing.m_nWaterType, 1);
  EXPECT_EQ(beijing.m_nWellType, 1);
  EXPECT_EQ(beijing.m_nBoundary, 0);
  EXPECT_EQ(beijing.m_nDrawdownFormula, 0);
}

// Six decimals kept 0.0000125 as 0.000012: every float of the item file now
// reads back to the float that was written.
TEST(DewaterFile, EveryFloatReadsBackToTheFloatWritten) {
  suite_test::TempDir dir("dewater_floats");
  suite_test::BoxRecorder boxes;
  CDewaterItem item;
  const suite_test::FloatRoundTrip r = suite_test::CheckItemFloats(dir, item, 1);
  // The first loss is looked up only when the check fails, so an empty list is not touched.
  EXPECT_TRUE(r.losses.empty()) << r.losses.size() << " fields, first " << r.losses.front();
  // An empty list of losses would also result if nothing had been compared; the lower bound rules
  // that out. A float field added to the file can only raise the count.
  EXPECT_GE(r.checked, 74) << "float fields read back";
}
