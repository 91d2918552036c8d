// The model and result files: byte round trips, the same solution after
// reading, damaged and foreign files refused with the model kept, markers.
#include <gtest/gtest.h>

#include <cstring>

#include "drawkit3d/messages.h"
#include "fem_test_util.h"
#include "meshx/ele_beam2d.h"
#include "meshx/ele_beam3d.h"
#include "meshx/ele_spring.h"
#include "suite/test_support.h"

namespace {

// Matches any part of a message. The log keeps messages from earlier steps, so a caller clears it
// before the step whose message it wants to see.
bool LogHas(const char* text) {
  for (const JsMessage& m : MessageLog())
    if (std::string(m.text.GetString()).find(text) != std::string::npos) return true;
  return false;
}

// A portal frame on a spring with every load kind of the frame beam, a
// rotated support, a coupling and two load cases.
void BuildFrame(CFemV2D& fem) {
  fem.m_nLoadCaseNum = 2;
  // Node numbers count from 1 while the vector counts from 0, so node 4 is m_aNode[3].
  const double xy[4][2] = {{0, 0}, {0, 3}, {4, 3}, {4, 0}};
  for (auto& p : xy) AddNode(fem, p[0], p[1]);
  AddNode(fem, 4, 3.0);  // node 5 rides on node 3
  fem.m_aCoordinate.push_back(new CFemCoordinate(0.3, 0, 0));
  // Names the first entry of m_aCoordinate, counted from 1; 0 means the global axes.
  fem.m_aNode[3]->m_nCoordinate = 1;
  for (int p = 0; p < 3; ++p) fem.m_aNode[0]->AddYueShu(p, FEM_YUESHU_FIXED, 0);
  fem.m_aNode[3]->AddYueShu(1, FEM_YUESHU_FIXED, 0);
  fem.m_aNode[3]->AddYueShu(0, FEM_YUESHU_SPRING, 5e4);
  auto* z = new CFemZhuCongGuanXi;
  z->m_nMaster = 3, z->m_aSlave = {5}, z->m_nCount = 3;
  fem.m_aZhuCong.push_back(z);
  // These are node numbers, not indices. The fourth beam hangs on node 5, so it meets the rest of
  // the frame at the top through the coupling to node 3.
  const int ends[4][2] = {{1, 2}, {2, 3}, {3, 4}, {5, 4}};
  for (int i = 0; i < 4; ++i) {
    auto* b = new CEleBeamV2D;
    b->m_nNodeID[0] = ends[i][0], b->m_nNodeID[1] = ends[i][1];
    // Each beam gets its own m_fI, 2e-3 up to 8e-3, so records read back in the wrong order would
    // change the solution.
    b->m_fA = 0.2, b->m_fI = 2e-3 * (i + 1), b->m_fE = 3e7;
    // The ids run from 100 to 103. The GrillageInFrameFile case finds the first beam's record by
    // its id 100, and the round trip expects 103 on the fourth.
    b->m_nID = 100 + i;
    fem.m_aElement.push_back(b);
  }
  static_cast<CEleBeamV2D*>(fem.m_aElement[3])->m_bJiao[1] = 1;
  auto* p = new CBeamV2D_JiZhongLoad;
  p->m_fN = 1, p->m_fP = -20, p->m_fM = 3, p->m_fPos = 1.0;
  fem.m_aElement[1]->AddLoad(p);
  auto* q = new CBeamV2D_FenBuLoad;
  // The load covers 0.5 to 3.5 of a beam 4 long and differs at its two ends, so swapped ends or a
  // lost position would show.
  q->m_nLoadCase = 2, q->m_fQ1 = -5, q->m_fQ2 = -9, q->m_fN1 = 0.5, q->m_fN2 = 0.5, q->m_fPos = 0.5, q->m_fLen = 3;
  fem.m_aElement[1]->AddLoad(q);
  auto* u = new CBeamV2D_UnityDispLoad;
  u->m_nType = 1, u->m_fPos = 1.5, u->m_nLoadCase = 2;
  fem.m_aElement[0]->AddLoad(u);
  const double h[6] = {8, 0, 0, 0, 0, 0};
  fem.m_aNode[1]->AddLoad(1, h);
  auto* s = new CEleSpring2D;
  s->m_aNodeNumber = {2};
  s->m_fK = 1e3, s->m_fAngle = 0.7, s->m_fKr = 50;
  fem.m_aElement.push_back(s);
  // Turns the node numbers of the elements into pointers, so it has to come after the last node
  // and element is added.
  fem.SetNodeInElement();
}

// The file is closed even when SaveData fails, and a failing close counts as a failed save because
// buffered bytes may be written no earlier than that.
bool Save(CFemBase& fem, const std::string& path) {
  FILE* fp = std::fopen(path.c_str(), "wb");
  if (!fp) return false;
  const int ok = fem.SaveData(fp);
  return std::fclose(fp) == 0 && ok;
}

// Returns 0 for a file that cannot be opened as well as for one that is refused; a test of refusal
// therefore checks the logged message too.
int Load(CFemBase& fem, const std::string& path) {
  FILE* fp = std::fopen(path.c_str(), "rb");
  if (!fp) return 0;
  const int ok = fem.LoadData(fp);
  std::fclose(fp);
  return ok;
}

void WriteBytes(const std::string& path, const std::vector<unsigned char>& b) {
  FILE* fp = std::fopen(path.c_str(), "wb");
  std::fwrite(b.data(), 1, b.size(), fp);
  std::fclose(fp);
}

// Out_Disp combines the solved load cases, one factor per case, and leaves the result in the
// nodes. The values are copied out because the next combination overwrites them.
std::vector<double> Displacements(CFemBase& fem, std::vector<double> factors) {
  std::vector<double> u;
  fem.Out_Disp(factors.data());
  for (CFemNode* n : fem.m_aNode) u.insert(u.end(), n->m_dDisp, n->m_dDisp + fem.m_nFreedom);
  return u;
}

TEST(ModelFile, FrameRoundTripsByteForByteAndSolvesTheSame) {
  suite_test::TempDir dir("meshx_files");
  CFemV2D a;
  BuildFrame(a);
  ASSERT_TRUE(a.Calculate());
  ASSERT_TRUE(Save(a, dir.File("a.fem")));
  CFemV2D b;
  ASSERT_TRUE(Load(b, dir.File("a.fem")));
  ASSERT_TRUE(Save(b, dir.File("b.fem")));
  const auto bytes = ReadBytes(dir.File("a.fem"));
  EXPECT_EQ(bytes, ReadBytes(dir.File("b.fem")));
  // Head, one system (32 bytes), one coupling (44 + 4), then the first node record.
  int32_t head[5];
  // Two load cases, one system, one coupling, then 5 nodes and 5 elements (four beams and the
  // spring).
  std::memcpy(head, bytes.data(), sizeof head);
  EXPECT_EQ(std::vector<int32_t>(head, head + 5), (std::vector<int32_t>{2, 1, 1, 5, 5}));
  int32_t type;
  // The first node record starts at byte 100 and opens with its type id.
  std::memcpy(&type, bytes.data() + 20 + 32 + 48, 4);
  EXPECT_EQ(type, FEM_NODE);
  ASSERT_TRUE(b.Calculate());
  // Compared without a tolerance: the same input solved by the same code must give the same
  // doubles.
  EXPECT_EQ(Displacements(a, {1, 0.5}), Displacements(b, {1, 0.5}));
  EXPECT_EQ(b.m_aElement[3]->m_nID, 103);
  // The fourth beam runs from node 5 to node 4: read back into its own node
  // numbers and linked in that order.
  auto* back = static_cast<CEleBeamV2D*>(b.m_aElement[3]);
  EXPECT_EQ(back->m_nNodeID[0], 5);
  EXPECT_EQ(back->m_nNodeID[1], 4);
  ASSERT_EQ(back->m_aNode.size(), 2u);
  EXPECT_EQ(back->m_aNode[0], b.m_aNode[4]);
  EXPECT_EQ(back->m_aNode[1], b.m_aNode[3]);
}

TEST(ModelFile, GrillageAndSpaceFrameRecordsReadBack) {
  suite_test::TempDir dir("meshx_files");
  CFemH2D h;
  AddNode(h, 0, 0), AddNode(h, 3, 1);
  auto* g = new CEleBeamH2D;
  g->m_nNodeID[0] = 1, g->m_nNodeID[1] = 2;
  g->m_fIt = 1e-3, g->m_fIy = 2e-3, g->m_fE = 3e7, g->m_fG = 1.2e7, g->m_fA = 0.3;
  g->m_bJiao[1] = 1;
  auto* p = new CBeamH2D_JiZhongLoad;
  p->m_fP = 5, p->m_fT = 1, p->m_fM = 2, p->m_fPos = 1;
  auto* q = new CBeamH2D_FenBuLoad;
  q->m_fQ1 = 1, q->m_fQ2 = 2, q->m_fLen = 2;
  auto* u = new CBeamH2D_UnityDispLoad;
  u->m_nType = 2, u->m_fPos = 0.5;
  g->AddLoad(p), g->AddLoad(q), g->AddLoad(u);
  h.m_aElement.push_back(g);
  CFem3D s;
  AddNode(s, 0, 0, 0), AddNode(s, 1, 2, 3);
  auto* t = new CEleBeam3D;
  t->m_nNodeID[0] = 1, t->m_nNodeID[1] = 2;
  t->m_fA = 0.1, t->m_fIt = 1e-3, t->m_fIy = 2e-3, t->m_fIz = 3e-3, t->m_fE = 2e8, t->m_fG = 8e7, t->m_fFai = 1.2;
  t->m_fBeta = 0.4, t->m_bJiao[0] = 1;
  auto* c = new CBeam3D_JiZhongLoad;
  c->m_fP[2] = 4, c->m_fPos = 0.5;
  auto* d = new CBeam3D_FenBuLoad;
  d->m_fQ1[1] = 1, d->m_fQ2[1] = 3, d->m_fLen = 1;
  t->AddLoad(c), t->AddLoad(d);
  s.m_aElement.push_back(t);
  // Both models go to the same file in turn, the second over the first; this pass checks just that
  // saving succeeds.
  for (CFemBase* fem : {static_cast<CFemBase*>(&h), static_cast<CFemBase*>(&s)}) {
    fem->SetNodeInElement();
    ASSERT_TRUE(Save(*fem, dir.File("x.fem")));
  }
  // Record sizes with their load counts: node 189, grillage beam 104, space beam 96 bytes.
  CFemH2D h2;
  ASSERT_TRUE(Save(h, dir.File("h.fem")));
  ASSERT_TRUE(Load(h2, dir.File("h.fem")));
  ASSERT_TRUE(Save(h2, dir.File("h2.fem")));
  EXPECT_EQ(ReadBytes(dir.File("h.fem")), ReadBytes(dir.File("h2.fem")));
  // 608 bytes: the head of five 4-byte integers, two nodes without loads, the beam, then its three
  // loads in the order they were added. A new field or a change of padding in any of these records
  // shows up here.
  EXPECT_EQ(ReadBytes(dir.File("h.fem")).size(), 20u + 2 * 189 + 104 + 42 + 42 + 22);
  CFem3D s2;
  ASSERT_TRUE(Save(s, dir.File("s.fem")));
  ASSERT_TRUE(Load(s2, dir.File("s.fem")));
  ASSERT_TRUE(Save(s2, dir.File("s2.fem")));
  EXPECT_EQ(ReadBytes(dir.File("s.fem")), ReadBytes(dir.File("s2.fem")));
  // 682 bytes, made up the same way with the beam's two loads.
  EXPECT_EQ(ReadBytes(dir.File("s.fem")).size(), 20u + 2 * 189 + 96 + 66 + 122);
}

// One way to spoil a good file: spoil edits its bytes in place, and message is the text the
// refusal must log. The name becomes part of the test's name, so it must be unique and made of
// letters, digits or underscores.
struct DamageCase {
  const char* name;
  void (*spoil)(std::vector<unsigned char>&);
  const char* message;
};

const char* const kDamaged = "模型文件已损坏";
// Cutting to 12 bytes ends inside the 20-byte head; cutting to 200 ends inside the first node
// record, which starts at 100 and is at least 189 long.
const DamageCase kDamage[] = {
    {"TruncatedInHead", [](std::vector<unsigned char>& b) { b.resize(12); }, kDamaged},
    {"TruncatedInNode", [](std::vector<unsigned char>& b) { b.resize(200); }, kDamaged},
    {"TruncatedInLoads", [](std::vector<unsigned char>& b) { b.resize(b.size() - 9); }, kDamaged},
    {"Foreign", [](std::vector<unsigned char>& b) {
       // With its closing zero the text is 22 bytes, longer than the head. The head can thus be
       // read in full, and the file must be refused for its content rather than its length.
       const char text[] = "## not a model\n1,2,3\n";
       b.assign(text, text + sizeof text);
     }, kDamaged},
    {"NegativeCount", [](std::vector<unsigned char>& b) {
       const int32_t n = -3;
       // Byte 12 is the fourth integer of the head, one of the two counts of 5.
       std::memcpy(b.data() + 12, &n, 4);
     }, kDamaged},
    {"GrillageInFrameFile", [](std::vector<unsigned char>& b) {
       // The first element record's type id becomes a grillage beam's.
       int32_t head[5];
       std::memcpy(head, b.data(), sizeof head);
       const int32_t t = FEM_BEAM_H2D;
       size_t at = b.size();
       // Goes byte by byte because records are packed without alignment. The type id has to be
       // followed by the id 100, as the type's value alone could turn up inside other data.
       for (size_t i = 20; i + 4 <= b.size(); ++i) {
         int32_t v, id;
         std::memcpy(&v, b.data() + i, 4);
         std::memcpy(&id, b.data() + i + 4, 4);
         if (v == FEM_BEAM_V2D && id == 100) {
           at = i;
           break;
         }
       }
       std::memcpy(b.data() + at, &t, 4);
     }, "类型错误在 CFemV2D::LoadElement "},
};

// Holds no state; it exists to carry the DamageCase parameter.
class DamagedModelFile : public ::testing::TestWithParam<DamageCase> {};

TEST_P(DamagedModelFile, IsRefusedAndTheModelKept) {
  suite_test::TempDir dir("meshx_files");
  CFemV2D a;
  BuildFrame(a);
  ASSERT_TRUE(Save(a, dir.File("a.fem")));
  auto bytes = ReadBytes(dir.File("a.fem"));
  GetParam().spoil(bytes);
  WriteBytes(dir.File("bad.fem"), bytes);
  CFemV2D b;
  BuildFrame(b);
  // Solved before the bad file is read, so that there is a solution to lose.
  ASSERT_TRUE(b.Calculate());
  const auto before = Displacements(b, {1, 1});
  ClearMessageLog();
  EXPECT_EQ(Load(b, dir.File("bad.fem")), 0);
  EXPECT_TRUE(LogHas(GetParam().message));
  EXPECT_EQ(b.m_aNode.size(), 5u);
  EXPECT_EQ(b.m_aElement.size(), 5u);
  // Combined again without solving, this shows that the old solution survived; solving once more
  // below shows that the model behind it did too.
  EXPECT_EQ(Displacements(b, {1, 1}), before);
  ASSERT_TRUE(b.Calculate());
  EXPECT_EQ(Displacements(b, {1, 1}), before);
}

INSTANTIATE_TEST_SUITE_P(ModelFile, DamagedModelFile, ::testing::ValuesIn(kDamage),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ModelFile, ReadingReplacesTheModelHeld) {
  suite_test::TempDir dir("meshx_files");
  CFemV2D a;
  BuildFrame(a);
  ASSERT_TRUE(Save(a, dir.File("a.fem")));
  CFemV2D b;
  BuildFrame(b);
  // The sixth node makes the models differ: 5 nodes after reading means replaced, not appended to
  // or left as it was.
  AddNode(b, 9, 9);
  ASSERT_TRUE(Load(b, dir.File("a.fem")));
  EXPECT_EQ(b.m_aNode.size(), 5u);
  // The second beam starts at node 2 and must point to the newly read node, not to one of the
  // model it replaced.
  EXPECT_EQ(b.m_aElement[1]->m_aNode[0], b.m_aNode[1]);
}

TEST(ResultFile, RoundTripsAndRefusesAnotherModel) {
  suite_test::TempDir dir("meshx_files");
  CFemV2D a;
  BuildFrame(a);
  ASSERT_TRUE(a.Calculate());
  FILE* fp = std::fopen(dir.File("a.res").c_str(), "wb");
  ASSERT_TRUE(a.SaveResult(fp));
  std::fclose(fp);
  ASSERT_TRUE(Save(a, dir.File("a.fem")));
  CFemV2D b;
  ASSERT_TRUE(Load(b, dir.File("a.fem")));
  fp = std::fopen(dir.File("a.res").c_str(), "rb");
  ASSERT_TRUE(b.LoadResult(fp));
  std::fclose(fp);
  // b was never solved here, so its displacements can come from nowhere but the result file.
  EXPECT_EQ(Displacements(b, {0.3, 1}), Displacements(a, {0.3, 1}));
  // Another model's result (one equation more) is refused; the solution held stays.
  CFemV2D c;
  BuildFrame(c);
  // Freeing the rotation at the base adds the one equation, so it must happen before Calculate.
  c.m_aNode[0]->m_nYueShu[2] = FEM_YUESHU_FREE;
  ASSERT_TRUE(c.Calculate());
  fp = std::fopen(dir.File("c.res").c_str(), "wb");
  c.SaveResult(fp);
  std::fclose(fp);
  fp = std::fopen(dir.File("c.res").c_str(), "rb");
  EXPECT_EQ(b.LoadResult(fp), 0);
  std::fclose(fp);
  EXPECT_EQ(Displacements(b, {0.3, 1}), Displacements(a, {0.3, 1}));
  // A truncated result file is refused too.
  auto bytes = ReadBytes(dir.File("a.res"));
  // Drops the size of one double from the end.
  bytes.resize(bytes.size() - 8);
  WriteBytes(dir.File("t.res"), bytes);
  fp = std::fopen(dir.File("t.res").c_str(), "rb");
  EXPECT_EQ(b.LoadResult(fp), 0);
  std::fclose(fp);
  EXPECT_EQ(Displacements(b, {0.3, 1}), Displacements(a, {0.3, 1}));
}

TEST(Marker, PrefixCheck) {
  suite_test::TempDir dir("meshx_files");
  FILE* fp = std::fopen(dir.File("m.bin").c_str(), "wb");
  ASSERT_TRUE(SetBiaoShi(fp, "ABC"));
  std::fclose(fp);
  const auto b = ReadBytes(dir.File("m.bin"));
  // The marker fills a fixed 100 bytes: three letters and 97 zeros.
  ASSERT_EQ(b.size(), 100u);
  EXPECT_EQ(std::string(b.begin(), b.begin() + 3), "ABC");
  EXPECT_TRUE(std::all_of(b.begin() + 3, b.end(), [](unsigned char c) { return c == 0; }));
  fp = std::fopen(dir.File("m.bin").c_str(), "rb");
  EXPECT_TRUE(CheckBiaoShi(fp, "AB"));
  // The check reads from the current position, so the second one needs the file back at its start.
  std::rewind(fp);
  ClearMessageLog();
  // The fourth byte in the file is 0, not D: a text longer than the stored marker does not match.
  EXPECT_FALSE(CheckBiaoShi(fp, "ABCD"));
  EXPECT_TRUE(LogHas("文件标识符不对应"));
  std::fclose(fp);
}

}  // namespace
