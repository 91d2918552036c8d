// The unsteady analysis: its initial states, time curves, the stored states
// and their time flags.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <map>

#include "calc/PorflowContours.h"
#include "calc/PorflowCalculate.h"
#include "drawkit3d/base_sgt.h"
#include "drawkit3d/chang.h"
#include "drawkit3d/dxf_entity.h"
#include "drawkit3d/globals.h"
#include "drawkit3d/messages.h"
#include "drawkit3d/textfile.h"
#include "mfc/msgbox.h"
#include "porflow_fixtures.h"
#include "suite/test_support.h"

using porflow_test::AddFace;
using porflow_test::Block;

namespace {

// Stored files are GBK, as the system writes them.
void WriteStored(const std::string& path, const char* text) {
  FILE* fp = open_file_no_comment(path.c_str(), "w");
  ASSERT_NE(fp, nullptr);
  fputs(text, fp);
  fclose(fp);
}

// The saturated block of heads 10 and 8 as an unsteady item.
std::unique_ptr<CPorflowData_YXY> UnsteadyBlock(int method) {
  auto d = Block(10.0f, 5.0f, 1.0f, 1.0f);
  AddFace(*d, kBoundHead, 0, -1, 10.0f, 10.0f);
  AddFace(*d, kBoundHead, -3, -2, 8.0f, 8.0f);
  d->m_nType = 1;
  d->m_nInitMethod = method;
  d->m_nTimeSegment = 2;
  d->m_Time[0] = {1.0f, 1, 3};
  d->m_Time[1] = {2.0f, 1, 2};
  return d;
}

// The block with its water below the top on both sides: the flow bends under
// the phreatic line, so the elements' velocities have both components.
std::unique_ptr<CPorflowData_YXY> UnsteadyLowWaterBlock() {
  auto d = UnsteadyBlock(1);
  d->m_Face[0].m_fStart = d->m_Face[0].m_fEnd = 4.5f;
  d->m_Face[1].m_fStart = d->m_Face[1].m_fEnd = 2.0f;
  return d;
}

}  // namespace

TEST(Unsteady, InitialStateFromTheWaterLine) {
  auto d = Block(10.0f, 12.0f, 1.0f, 1.0f);
  AddFace(*d, kBoundHead, 0, -1, 10.0f, 10.0f);
  d->m_nType = 1;
  d->m_nInitMethod = 0;
  d->m_fInitX = 0, d->m_fInitY = 10;
  d->m_nInitSegment = 1;
  d->m_InitSegment[0] = {10, 0};
  CPorflowFem fem;
  fem.Form_Model(d.get());
  ASSERT_EQ(fem.Form_InitialState(), 1);
  for (size_t i = 0; i < fem.m_aNode.size(); ++i) {
    const float y = fem.m_aNode[i].m_fy;
    EXPECT_DOUBLE_EQ(fem.m_dH[i], y > 10.0f ? y - 1.0 : 10.0) << "y = " << y;
  }
}

TEST(Unsteady, ConstantConditionsKeepTheSteadyHeads) {
  auto d = UnsteadyBlock(1);
  CPorflowFem fem;
  fem.Form_Model(d.get());
  porflow_test::ResultStream file;
  ASSERT_EQ(fem.Calculate_Unsteady(file), 1);
  for (size_t i = 0; i < fem.m_aNode.size(); ++i)
    EXPECT_NEAR(fem.m_dH[i], 10.0 - 0.2 * fem.m_aNode[i].m_fx, 1e-6);
  // Step 0 and the ends of the two segments are stored, at 3 and 7 days.
  const std::vector<char>& b = file.Bytes();
  int32_t slot[4];
  std::memcpy(slot, b.data(), sizeof slot);
  EXPECT_EQ(slot[0], 400);
  EXPECT_GT(slot[1], slot[0]);
  EXPECT_GT(slot[2], slot[1]);
  EXPECT_EQ(slot[3], 0);
  const size_t N = fem.m_aNode.size(), E = fem.m_aEle.size();
  EXPECT_EQ(b.size(), 412 + 2480 * N + 80 * E + 2 * (12 + 32 * N + 16 * E));
  float t1, t2;
  std::memcpy(&t1, b.data() + slot[1], 4);
  std::memcpy(&t2, b.data() + slot[2], 4);
  EXPECT_FLOAT_EQ(t1, 3.0f);
  EXPECT_FLOAT_EQ(t2, 7.0f);
}

TEST(Unsteady, RaisedHeadReachesItsNewFieldInSaturatedSoil) {
  // Saturated soil stores nothing: the heads follow the boundary at once.
  auto d = UnsteadyBlock(1);
  CYXYMianBianJie& f = d->m_Face[0];
  f.m_nTime = 1;
  f.m_nCurve = 2;
  f.m_fTime[0] = 0, f.m_fValue1[0] = 0;
  f.m_fTime[1] = 3, f.m_fValue1[1] = 1.5f;
  CPorflowFem fem;
  fem.Form_Model(d.get());
  porflow_test::ResultStream file;
  ASSERT_EQ(fem.Calculate_Unsteady(file), 1);
  for (size_t i = 0; i < fem.m_aNode.size(); ++i)
    EXPECT_NEAR(fem.m_dH[i], 11.5 - 0.35 * fem.m_aNode[i].m_fx, 1e-6);
}

TEST(Unsteady, ManySmallStepsStillFindTheirStoredState) {
  suite_test::TempDir dir("porflow_steps");
  auto d = UnsteadyBlock(1);
  d->m_nTimeSegment = 1;
  d->m_Time[0] = {0.1f, 1, 365};
  CPorflowFem fem;
  fem.Form_Model(d.get());
  porflow_test::ResultStream file;
  ASSERT_EQ(fem.Calculate_Unsteady(file), 1);
  const std::string path = dir.File("r_JQ_BWD.OUT");
  ASSERT_EQ(file.Write(path), 1);
  ClearMessageLog();
  // The writer summed 365 float steps (36.500015), the reader multiplies.
  CPorflowFem back;
  EXPECT_EQ(porflow_test::SeekStep(back, path, 1, d->GetLeiJiShiJian(0)), 1);
  EXPECT_EQ(back.m_aNode.size(), fem.m_aNode.size());
  EXPECT_NEAR(back.m_aNode[3].m_fH, fem.m_aNode[3].m_fH, 1e-6);
  // Another step's time is still refused, and a missing step is silent.
  EXPECT_EQ(porflow_test::SeekStep(back, path, 1, 36.6f), 0);
  EXPECT_EQ(porflow_test::SeekStep(back, path, 2, 40.0f), 0);
  // A cut file loads nothing.
  const std::string bytes = suite_test::ReadFile(path);
  suite_test::WriteFile(path, bytes.substr(0, bytes.size() / 2));
  EXPECT_EQ(porflow_test::SeekStep(back, path, 1, d->GetLeiJiShiJian(0)), 0);
}

// A later step that cannot be read leaves the model of step 0 loaded, with
// its heads, whatever step the object held before.
TEST(Unsteady, RefusedStepLeavesTheStoredModel) {
  suite_test::TempDir dir("porflow_refused");
  auto d = UnsteadyBlock(0);
  CPorflowFem fem;
  fem.Form_Model(d.get());
  porflow_test::ResultStream file;
  ASSERT_EQ(fem.Calculate_Unsteady(file), 1);
  const std::string path = dir.File("r_JQ_BWD.OUT");
  ASSERT_EQ(file.Write(path), 1);
  CPorflowFem model, later;
  ASSERT_EQ(porflow_test::SeekStep(model, path, 0, 0.0f), 1);
  ASSERT_EQ(porflow_test::SeekStep(later, path, 2, d->GetLeiJiShiJian(1)), 1);
  size_t differs = 0;
  for (size_t i = 0; i < model.m_aNode.size(); ++i)
    differs += std::fabs(model.m_aNode[i].m_fH - later.m_aNode[i].m_fH) > 1e-3f;
  ASSERT_GT(differs, 0u) << "the fixture must change the heads";
  struct Case {
    const char* what;
    int step;
    float time;
  };
  const Case cases[] = {{"another time", 1, 36.6f}, {"missing step", 3, 40.0f}};
  for (const Case& c : cases) {
    CPorflowFem back;
    ASSERT_EQ(porflow_test::SeekStep(back, path, 2, d->GetLeiJiShiJian(1)), 1);
    EXPECT_EQ(porflow_test::SeekStep(back, path, c.step, c.time), 0) << c.what;
    ASSERT_EQ(back.m_aNode.size(), model.m_aNode.size()) << c.what;
    for (size_t i = 0; i < model.m_aNode.size(); ++i) {
      EXPECT_FLOAT_EQ(back.m_aNode[i].m_fH, model.m_aNode[i].m_fH) << c.what << " node " << i;
      EXPECT_DOUBLE_EQ(back.m_dH[i], model.m_dH[i]) << c.what << " node " << i;
    }
  }
}

// A step table of a damaged file may hold offsets of -1 to -4: they name no
// step (nothing is read before the file's bytes), and the good file still
// reads. No read leaves a file counted as open.
TEST(Unsteady, NegativeStepOffsetsAreRefused) {
  suite_test::TempDir dir("porflow_offsets");
  auto d = UnsteadyBlock(1);
  CPorflowFem fem;
  fem.Form_Model(d.get());
  porflow_test::ResultStream file;
  ASSERT_EQ(fem.Calculate_Unsteady(file), 1);
  const std::string path = dir.File("r_JQ_BWD.OUT");
  ASSERT_EQ(file.Write(path), 1);
  const std::string good = suite_test::ReadFile(path);
  const int open = JS_OpenFileNum;
  CPorflowFem back;
  ASSERT_EQ(porflow_test::SeekStep(back, path, 1, d->GetLeiJiShiJian(0)), 1);
  EXPECT_EQ(JS_OpenFileNum, open);
  for (int step : {0, 1})
    for (int32_t offset : {-1, -2, -3, -4}) {
      std::string bad = good;
      std::memcpy(bad.data() + 4 * step, &offset, 4);
      suite_test::WriteFile(path, bad);
      EXPECT_EQ(porflow_test::SeekStep(back, path, 1, d->GetLeiJiShiJian(0)), 0) << step << " " << offset;
      EXPECT_EQ(JS_OpenFileNum, open);
    }
  ClearMessageLog();
}

TEST(Unsteady, StoredFieldNamesMustStayInTheWorkFolder) {
  suite_test::TempDir dir("porflow_field");
  const CString saved = G_strWorkPath;
  G_strWorkPath = CString((dir.Path() + "/").c_str());
  auto d = UnsteadyBlock(2);
  CChang field;
  ClearMessageLog();
  EXPECT_EQ(ReadInitialHeadField(*d, field), 0);
  EXPECT_EQ(std::string(MessageLog().back().text.GetString()), "初始压力水头场数据文件名为空 !");
  std::strcpy(d->m_szInitField, "../outside");
  WriteStored(dir.Path() + "/../outside.vrjq", "##Varnoth接口数据文件: 渗流 --> 边坡稳定\n");
  EXPECT_EQ(ReadInitialHeadField(*d, field), 0);
  std::filesystem::remove(dir.Path() + "/../outside.vrjq");
  // A file with its first line but no field gives an empty field.
  std::strcpy(d->m_szInitField, "f");
  WriteStored(dir.File("f.vrjq"), "##Varnoth接口数据文件: 渗流 --> 边坡稳定\n");
  const int open = JS_OpenFileNum;
  EXPECT_EQ(ReadInitialHeadField(*d, field), 1);
  EXPECT_EQ(JS_OpenFileNum, open) << "the file is no longer counted as open";
  EXPECT_TRUE(field.m_aNode.empty());
  // Such a file gives no heads to start from: the run fails and writes nothing.
  ClearMessageLog();
  EXPECT_EQ(CalculateYXYItem(*d, "F1"), 0);
  bool said = false;
  for (const JsMessage& m : MessageLog()) said = said || std::string(m.text.GetString()).find("中没有孔隙水压力场") != std::string::npos;
  EXPECT_TRUE(said);
  EXPECT_FALSE(std::filesystem::exists(dir.File("F1_JQ.RTF")));
  G_strWorkPath = saved;
}

TEST(Unsteady, ItemCalculatesEndToEnd) {
  suite_test::TempDir dir("porflow_urun");
  const CString saved = G_strWorkPath;
  G_strWorkPath = CString((dir.Path() + "/").c_str());
  auto d = UnsteadyBlock(1);
  d->m_nFluxPoint = 2;
  d->m_fFluxX[0] = 5, d->m_fFluxY[0] = -1;
  d->m_fFluxX[1] = 5, d->m_fFluxY[1] = 6;
  std::strcpy(d->m_szInterface, "u");
  d->m_nInterfaceStep = 0;
  ASSERT_EQ(CalculateYXYItem(*d, "U1"), 1);
  EXPECT_EQ(d->GetResultNum(), 3);
  EXPECT_TRUE(std::filesystem::exists(dir.File("U1_JQ_JG.DXF")));
  EXPECT_TRUE(std::filesystem::exists(dir.File("U1_JQ_BWD.OUT")));
  EXPECT_TRUE(std::filesystem::exists(dir.File("u.vrjq")));
  const std::string book = suite_test::ReadFile(dir.File("U1_JQ.RTF"));
  EXPECT_GT(book.size(), 500u);
  G_strWorkPath = saved;
}

// The drawings of single steps: a content of one step from the result file,
// and past the last step the phreatic line of every step in its own colour.
TEST(Unsteady, StepDrawingsShowOneContentOrEveryStepsPhreaticLine) {
  suite_test::TempDir dir("porflow_step_drawings");
  const CString saved = G_strWorkPath;
  G_strWorkPath = CString((dir.Path() + "/").c_str());
  auto d = porflow_test::Dam(0.5f);
  d->m_nType = 1;
  d->m_nInitMethod = 1;
  d->m_nTimeSegment = 7;
  for (int i = 0; i < 7; ++i) d->m_Time[i] = {1.0f, 1, 1};
  CPorflowFem fem;
  fem.Form_Model(d.get());
  porflow_test::ResultStream file;
  ASSERT_EQ(fem.Calculate_Unsteady(file), 1);
  const std::string path = dir.File("s_JQ_BWD.OUT");
  ASSERT_EQ(file.Write(path), 1);
  auto colours = [](const CBase_SGT& dxf) {
    std::map<int, int> n;
    for (const DxfEntity* e = dxf.m_pHead; e; e = e->m_pNext) ++n[e->m_nColor];
    return n;
  };
  CBase_SGT all;
  ASSERT_EQ(porflow_test::DrawStep(8, 0, all, *d, path), 1);
  std::map<int, int> n = colours(all);
  for (int c = 1; c <= 7; ++c) EXPECT_GT(n[c], 0) << "colour " << c;
  EXPECT_GT(n[1], n[2]) << "steps 0 and 7 share colour 1";
  CBase_SGT fill;
  ASSERT_EQ(porflow_test::DrawStep(1, 2, fill, *d, path), 1);
  EXPECT_GT(colours(fill).size(), 2u);
  EXPECT_TRUE(std::filesystem::exists(dir.File("jq_temp.cst")));
  CBase_SGT missing;
  EXPECT_EQ(porflow_test::DrawStep(1, 0, missing, *d, dir.File("none.OUT")), 1);
  EXPECT_EQ(missing.m_pHead, nullptr) << "nothing loaded, nothing drawn";
  G_strWorkPath = saved;
}

// A reservoir drawn down below the upstream face leaves those face nodes free
// for the step: they may seep, none stays held at the reservoir's head.
TEST(Unsteady, DrawdownFreesTheFaceNodes) {
  auto d = porflow_test::Dam(0.5f);
  d->m_nType = 1;
  d->m_nInitMethod = 1;
  d->m_nTimeSegment = 1;
  d->m_Time[0] = {1.0f, 1, 1};
  CYXYMianBianJie& f = d->m_Face[0];
  f.m_nTime = 1;
  f.m_nCurve = 2;
  f.m_fTime[0] = 0, f.m_fValue1[0] = 0;
  f.m_fTime[1] = 1, f.m_fValue1[1] = -2.0f;
  d->m_fTolerance = 0.5f;
  CPorflowFem fem;
  fem.Form_Model(d.get());
  porflow_test::ResultStream a;
  ASSERT_EQ(fem.Calculate_Unsteady(a), 1);
  int switched = 0, heldAtElevation = 0;
  for (const CPorflowNode& nd : fem.m_aNode) {
    const bool face = nd.m_fx == 0.0f && nd.m_fy > 4.001f && nd.m_fy < 6.0f;
    switched += face && nd.m_nKind == kBoundSeepage;
    heldAtElevation += face && nd.m_nKind == kBoundHead;
  }
  EXPECT_GT(switched, 0) << "the face above the lowered water seeps";
  EXPECT_EQ(heldAtElevation, 0);
}

// Each contour's value label sits on segment n/2 of its n points, counted
// from where the line starts.
TEST(Unsteady, ContourLabelsSitOnTheMiddleSegmentFromTheStart) {
  suite_test::TempDir dir("porflow_labels");
  const CString saved = G_strWorkPath;
  G_strWorkPath = CString((dir.Path() + "/").c_str());
  auto d = UnsteadyBlock(1);
  CPorflowFem fem;
  fem.Form_Model(d.get());
  porflow_test::ResultStream file;
  ASSERT_EQ(fem.Calculate_Unsteady(file), 1);
  const std::string path = dir.File("l_JQ_BWD.OUT");
  ASSERT_EQ(file.Write(path), 1);
  CBase_SGT dxf;
  ASSERT_EQ(porflow_test::DrawStep(1, 4, dxf, *d, path), 1);
  std::vector<std::pair<float, float>> labels;
  for (const DxfEntity* e = dxf.m_pHead; e; e = e->m_pNext)
    if (const auto* t = dynamic_cast<const DxfText*>(e); t && t->m_fHeight == 400.0f) labels.push_back({t->m_fX, t->m_fY});
  const std::vector<float> v = fem.NodeValues(1);
  const auto [lo, hi] = std::minmax_element(v.begin(), v.end());
  size_t expected = 0, evenLines = 0;
  // One tracer for every level, as the map is drawn: a corner lifted beside
  // one level stays lifted for the next.
  CContourTracer tracer(fem, v, nullptr);
  tracer.m_nDrawMode = 0;
  for (double level : MakeContourLevels(*lo, *hi)) {
    tracer.TraceLevel(static_cast<float>(level));
    std::vector<CPorflowFem::Polyline> traced;
    for (const CContourLine& l : tracer.m_aLines) {
      CPorflowFem::Polyline pl;
      for (const CContourPoint& p : l) pl.emplace_back(p.x, p.y);
      traced.push_back(pl);
    }
    for (const auto& line : traced) {
      const size_t m = line.size() / 2;
      if (m + 1 >= line.size()) continue;
      ++expected;
      evenLines += line.size() % 2 == 0;
      const float x = (line[m].first + line[m + 1].first) / 2 * 1000, y = (line[m].second + line[m + 1].second) / 2 * 1000;
      bool found = false;
      for (const auto& p : labels) found = found || (std::fabs(p.first - x) < 0.5f && std::fabs(p.second - y) < 0.5f);
      EXPECT_TRUE(found) << "label of level " << level << " at " << x << ", " << y;
    }
  }
  EXPECT_EQ(labels.size(), expected);
  EXPECT_GT(evenLines, 0u) << "the fixture needs a line of an even point count";
  G_strWorkPath = saved;
}

// The mesh drawing gives each element a 3-D face through its corners.
TEST(Unsteady, MeshDrawingFacesEveryElement) {
  suite_test::TempDir dir("porflow_mesh_faces");
  const CString saved = G_strWorkPath;
  G_strWorkPath = CString((dir.Path() + "/").c_str());
  auto d = UnsteadyBlock(1);
  CPorflowFem fem;
  fem.Form_Model(d.get());
  porflow_test::ResultStream file;
  ASSERT_EQ(fem.Calculate_Unsteady(file), 1);
  const std::string path = dir.File("m_JQ_BWD.OUT");
  ASSERT_EQ(file.Write(path), 1);
  CBase_SGT dxf;
  ASSERT_EQ(porflow_test::DrawStep(1, 0, dxf, *d, path), 1);
  size_t faces = 0;
  for (const DxfEntity* e = dxf.m_pHead; e; e = e->m_pNext) {
    const auto* f = dynamic_cast<const DxfSolid*>(e);
    if (!f || e->m_nType != DXF_3DFACE) continue;
    ++faces;
    EXPECT_EQ(f->m_fX[2], f->m_fX[3]);
    EXPECT_EQ(f->m_fY[2], f->m_fY[3]);
    EXPECT_EQ(e->m_nColor, 8);
  }
  EXPECT_EQ(faces, fem.m_aEle.size());
  G_strWorkPath = saved;
}

// A velocity arrow shorter than twice the pen's head length keeps its head
// within its front half; the pen's own head size is left as it was.
TEST(Unsteady, ShortVelocityArrowsKeepTheirHeadsInTheirFrontHalf) {
  suite_test::TempDir dir("porflow_arrows");
  const CString saved = G_strWorkPath;
  G_strWorkPath = CString((dir.Path() + "/").c_str());
  auto d = UnsteadyLowWaterBlock();
  d->m_fMeshLength = 0.25f;  // arrows of at most 300 drawing units, heads of 300
  CPorflowFem fem;
  fem.Form_Model(d.get());
  porflow_test::ResultStream file;
  ASSERT_EQ(fem.Calculate_Unsteady(file), 1);
  const std::string path = dir.File("a_JQ_BWD.OUT");
  ASSERT_EQ(file.Write(path), 1);
  CBase_SGT dxf;
  const float head = dxf.m_fArrowLen;
  ASSERT_EQ(porflow_test::DrawStep(1, 6, dxf, *d, path), 1);
  EXPECT_EQ(dxf.m_fArrowLen, head);
  // Each arrow is its shaft line followed by its solid head.
  size_t heads = 0;
  const DxfLine* shaft = nullptr;
  for (const DxfEntity* e = dxf.m_pHead; e; e = e->m_pNext) {
    if (const auto* l = dynamic_cast<const DxfLine*>(e)) shaft = l;
    const auto* s = dynamic_cast<const DxfSolid*>(e);
    if (!s || e->m_nType != DXF_SOLID || !shaft) continue;
    ++heads;
    const float len = std::hypot(shaft->m_fX2 - shaft->m_fX1, shaft->m_fY2 - shaft->m_fY1);
    const float back = std::hypot(s->m_fX[0] - (s->m_fX[1] + s->m_fX[2]) / 2, s->m_fY[0] - (s->m_fY[1] + s->m_fY[2]) / 2);
    EXPECT_LE(back, len / 2 + 0.01f) << "head of an arrow " << len << " long";
    shaft = nullptr;
  }
  EXPECT_GT(heads, 0u);
  G_strWorkPath = saved;
}

// A colour-fill content draws the sketch first and its field lines over it.
TEST(Unsteady, ColourFillLinesComeAfterTheSketch) {
  suite_test::TempDir dir("porflow_fill_order");
  const CString saved = G_strWorkPath;
  G_strWorkPath = CString((dir.Path() + "/").c_str());
  auto d = UnsteadyBlock(1);
  CPorflowFem fem;
  fem.Form_Model(d.get());
  porflow_test::ResultStream file;
  ASSERT_EQ(fem.Calculate_Unsteady(file), 1);
  const std::string path = dir.File("f_JQ_BWD.OUT");
  ASSERT_EQ(file.Write(path), 1);
  for (int content : {2, 5}) {
    SCOPED_TRACE(content);
    CBase_SGT dxf;
    ASSERT_EQ(porflow_test::DrawStep(1, content, dxf, *d, path), 1);
    int at = 0, lastSketch = -1, firstField = -1;
    for (const DxfEntity* e = dxf.m_pHead; e; e = e->m_pNext, ++at) {
      if (e->m_nColor == 7) lastSketch = at;
      if (e->m_nColor == 0 && firstField < 0) firstField = at;
    }
    ASSERT_GE(lastSketch, 0);
    ASSERT_GE(firstField, 0);
    EXPECT_LT(lastSketch, firstField);
  }
  G_strWorkPath = saved;
}

// A column closed on every side, wet below 2 m and at -1 m of pressure head
// above, drains down under gravity within a step: the water that leaves the
// upper part is the water the lower part gains, so the column's water volume
// (the water content of each element at its mean pressure head, over its
// area) is the same after the step as before.
TEST(Unsteady, AClosedColumnKeepsItsWaterWhileItDrains) {
  auto d = Block(2.0f, 5.0f, 1.0f, 0.25f);
  d->m_Region[0].m_fStorage = 50.0f;
  d->m_nType = 1;
  d->m_nInitMethod = 0;
  d->m_fInitX = 0, d->m_fInitY = 2;
  d->m_nInitSegment = 1;
  d->m_InitSegment[0] = {2, 0};
  d->m_nTimeSegment = 1;
  d->m_Time[0] = {0.5f, 1, 1};
  d->m_fTolerance = 0.0001f;
  d->m_nMaxIter = 200;
  CPorflowFem fem;
  fem.Form_Model(d.get());
  auto volume = [&](const std::vector<double>& p) {
    double v = 0;
    for (const CPorflowElement& e : fem.m_aEle) {
      double x[3], y[3], m = 0;
      for (int k = 0; k < 3; ++k) {
        const CPorflowNode& n = fem.m_aNode[e.m_nNode[k] - 1];
        x[k] = n.m_fx, y[k] = n.m_fy, m += p[e.m_nNode[k] - 1] / 3;
      }
      const double A = 0.5 * ((x[1] - x[0]) * (y[2] - y[0]) - (x[2] - x[0]) * (y[1] - y[0]));
      const double ts = e.m_fThetaS, tr = ts * e.m_fResidual, a = e.m_fSlope, hr = -(ts - tr) / a;
      v += A * (m > 0 ? ts : (m < hr ? tr : ts + a * m));
    }
    return v;
  };
  porflow_test::ResultStream file;
  ASSERT_EQ(fem.Form_InitialState(), 1);
  const std::vector<double> start = fem.m_dP;
  const double v0 = volume(start);
  ASSERT_EQ(fem.Calculate_Unsteady(file), 1);
  EXPECT_NEAR(volume(fem.m_dP), v0, 1e-6 * v0);
  // Water has moved: the top dried, the wet part below gained.
  double moved = 0;
  for (size_t i = 0; i < start.size(); ++i) moved = std::max(moved, std::fabs(fem.m_dP[i] - start[i]));
  EXPECT_GT(moved, 0.05);
}

// The interface file carries the state of the step asked for: 0 the initial
// state, k the end of segment k. A step the run holds no state of writes no
// interface file (never the state of another step) and says so.
TEST(Unsteady, TheInterfaceFileIsWrittenOnlyForAStepTheRunHolds) {
  suite_test::TempDir dir("porflow_ustep");
  const CString saved = G_strWorkPath;
  G_strWorkPath = CString((dir.Path() + "/").c_str());
  const struct {
    int step;
    bool written;
  } cases[] = {{0, true}, {2, true}, {3, false}, {-1, false}};
  for (const auto& c : cases) {
    auto d = UnsteadyBlock(1);
    const std::string name = "s" + std::to_string(c.step + 1);
    std::strcpy(d->m_szInterface, name.c_str());
    d->m_nInterfaceStep = c.step;
    ClearMessageLog();
    ASSERT_EQ(CalculateYXYItem(*d, "U" + name), 1) << c.step;
    EXPECT_EQ(std::filesystem::exists(dir.File(name + ".vrjq")), c.written) << c.step;
    bool told = false;
    for (const JsMessage& m : MessageLog()) told = told || std::string(m.text.GetString()).find("输出接口文件的时间增量步") != std::string::npos;
    EXPECT_EQ(told, !c.written) << c.step;
  }
  G_strWorkPath = saved;
}

// An arrow runs from an element's centroid C to C + F·(vx, vy) with
// F = 1.2·h/vmax, worked in metres and then drawn at 1000 units a metre: its
// tip is that point exactly, as any other point of the model is drawn.
TEST(Unsteady, AnArrowsTipIsTheModelPointItPointsTo) {
  suite_test::TempDir dir("porflow_arrow_tips");
  const CString saved = G_strWorkPath;
  G_strWorkPath = CString((dir.Path() + "/").c_str());
  auto d = UnsteadyLowWaterBlock();
  d->m_fMeshLength = 0.7f;
  CPorflowFem fem;
  fem.Form_Model(d.get());
  porflow_test::ResultStream file;
  ASSERT_EQ(fem.Calculate_Unsteady(file), 1);
  const std::string path = dir.File("t_JQ_BWD.OUT");
  ASSERT_EQ(file.Write(path), 1);
  ASSERT_EQ(porflow_test::SeekStep(fem, path, 1, d->GetLeiJiShiJian(0)), 1);
  CBase_SGT dxf;
  ASSERT_EQ(porflow_test::DrawStep(1, 6, dxf, *d, path), 1);
  float vmax = 0.0001f;
  for (const CPorflowElement& e : fem.m_aEle) vmax = std::max({vmax, std::fabs(e.m_fVx), std::fabs(e.m_fVy)});
  const float F = 1.2f * d->m_fMeshLength / vmax;
  std::vector<std::pair<float, float>> tips;
  for (const DxfEntity* e = dxf.m_pHead; e; e = e->m_pNext)
    if (e->m_nType == DXF_SOLID) tips.push_back({static_cast<const DxfSolid*>(e)->m_fX[0], static_cast<const DxfSolid*>(e)->m_fY[0]});
  size_t matched = 0;
  for (const CPorflowElement& e : fem.m_aEle) {
    float cx = 0, cy = 0;
    for (int k = 0; k < 3; ++k) cx += fem.m_aNode[e.m_nNode[k] - 1].m_fx / 3, cy += fem.m_aNode[e.m_nNode[k] - 1].m_fy / 3;
    const float tx = (cx + F * e.m_fVx) * 1000.0f, ty = (cy + F * e.m_fVy) * 1000.0f;
    for (const auto& t : tips) matched += t.first == tx && t.second == ty;
  }
  EXPECT_EQ(matched, tips.size());
  EXPECT_GT(tips.size(), 10u);
  G_strWorkPath = saved;
}

// The diagrams along the section line are framed by the range of what they
// show, 0 always included: a line wholly outside the mesh gives seven
// diagrams of zeros whose value axes read 0 at every tick; with the section
// switched off nothing is drawn.
TEST(Unsteady, SectionDiagramsSpanTheirValuesAndZeroOnly) {
  suite_test::TempDir dir("porflow_section_diagrams");
  const CString saved = G_strWorkPath;
  G_strWorkPath = CString((dir.Path() + "/").c_str());
  auto d = porflow_test::Dam(0.5f);
  d->m_nType = 1;
  d->m_nInitMethod = 1;
  d->m_nTimeSegment = 1;
  d->m_Time[0] = {1.0f, 1, 1};
  CPorflowFem fem;
  fem.Form_Model(d.get());
  porflow_test::ResultStream file;
  ASSERT_EQ(fem.Calculate_Unsteady(file), 1);
  const std::string path = dir.File("s_JQ_BWD.OUT");
  ASSERT_EQ(file.Write(path), 1);
  // 8 m long, far above the dam: distance ticks 0, 0.8, ..., 8.
  d->m_fCurveX1 = 0.0f, d->m_fCurveY1 = 500.0f, d->m_fCurveX2 = 8.0f, d->m_fCurveY2 = 500.0f;
  for (const int on : {1, 0}) {
    SCOPED_TRACE(on);
    d->m_nCurve = on;
    CBase_SGT dxf;
    ASSERT_EQ(porflow_test::DrawStep(1, 14, dxf, *d, path), 1);
    std::map<std::string, int> texts;
    int entities = 0;
    for (const DxfEntity* e = dxf.m_pHead; e; e = e->m_pNext, ++entities)
      if (const auto* t = dynamic_cast<const DxfText*>(e)) ++texts[t->m_strText.GetString()];
    if (!on) {
      EXPECT_EQ(entities, 0);
      continue;
    }
    // Per diagram the distance axis's first tick and the value axis's nine.
    EXPECT_EQ(texts["0"], 7 * (1 + 9));
    EXPECT_EQ(texts["1"], 0) << "no value axis of 0 to 1";
    EXPECT_EQ(texts["距离(m)"], 7);
    EXPECT_EQ(texts["压力水头(m)"], 1);
    EXPECT_EQ(texts["竖直向梯度"], 1);
  }
  G_strWorkPath = saved;
}

namespace {
std::vector<std::string> TextsOf(const CBase_SGT& dxf) {
  std::vector<std::string> out;
  for (const DxfEntity* e = dxf.m_pHead; e; e = e->m_pNext)
    if (const auto* t = dynamic_cast<const DxfText*>(e)) out.push_back(t->m_strText.GetString());
  return out;
}
}  // namespace

TEST(Unsteady, OneSectionDiagramIsDrawnWhereItIsAskedForAndNamesItsKind) {
  auto d = porflow_test::Dam(1.0f);
  CPorflowFem fem;
  fem.Form_Model(d.get());
  ASSERT_EQ(fem.Calculate_Steady(), 1);
  d->m_fCurveX1 = 0.0f, d->m_fCurveY1 = 0.5f, d->m_fCurveX2 = 10.0f, d->m_fCurveY2 = 0.5f;
  // The gradient magnitude has a diagram of its own too, not only the six
  // kinds the result drawing lays out.
  const struct {
    int kind;
    const char* title;
  } cases[] = {{0, "压力水头(m)"}, {4, "流速V(m/d)"}, {7, "梯度XY"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.kind);
    CBase_SGT atOrigin, moved;
    ASSERT_EQ(fem.DrawSectionValues(atOrigin, 0, 0, c.kind), 1);
    ASSERT_EQ(fem.DrawSectionValues(moved, 30000, -40000, c.kind), 1);
    const std::vector<std::string> texts = TextsOf(atOrigin);
    EXPECT_EQ(std::count(texts.begin(), texts.end(), c.title), 1);
    EXPECT_EQ(std::count(texts.begin(), texts.end(), "距离(m)"), 1);
    EXPECT_EQ(texts, TextsOf(moved));
    // The same diagram, shifted whole by the origin.
    int lines = 0;
    for (const DxfEntity *a = atOrigin.m_pHead, *b = moved.m_pHead; a && b; a = a->m_pNext, b = b->m_pNext) {
      const auto* la = dynamic_cast<const DxfLine*>(a);
      const auto* lb = dynamic_cast<const DxfLine*>(b);
      if (!la || !lb) continue;
      ++lines;
      EXPECT_NEAR(lb->m_fX1 - la->m_fX1, 30000, 0.5);
      EXPECT_NEAR(lb->m_fY2 - la->m_fY2, -40000, 0.5);
    }
    EXPECT_GT(lines, 10);
  }
}

TEST(Unsteady, SectionCurveSpansItsTwoCurvesAndZero) {
  // The value range is that of both curves and zero: -2 (A) to 6 (B) here,
  // whichever curve holds the extreme.
  CPorflowFem fem;
  fem.m_aSectionX = {0.0f, 2.0f, 4.0f}, fem.m_aSectionA = {0.0f, -2.0f, 1.0f}, fem.m_aSectionB = {6.0f, 3.0f, 0.0f};
  fem.m_nSectionKind = 1;
  CBase_SGT both, lower;
  ASSERT_EQ(fem.DrawSectionCurve(both), 1);
  fem.m_aSectionB.assign(3, 0.0f);
  ASSERT_EQ(fem.DrawSectionCurve(lower), 1);
  const std::vector<std::string> t1 = TextsOf(both), t2 = TextsOf(lower);
  EXPECT_NE(std::find(t1.begin(), t1.end(), "6"), t1.end());
  EXPECT_NE(std::find(t1.begin(), t1.end(), "-2"), t1.end());
  EXPECT_EQ(std::find(t2.begin(), t2.end(), "6"), t2.end());
  EXPECT_NE(t1, t2);
}
