#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>

#include "section_fixture.h"

namespace {

uint32_t U32At(const std::string& s, size_t at) {
  uint32_t v = 0;
  for (int i = 0; i < 4; ++i) v |= static_cast<uint32_t>(static_cast<unsigned char>(s[at + i])) << (8 * i);
  return v;
}

// Undoes the stored form's line-feed translation.
std::string Logical(const std::string& stored) {
  std::string out;
  for (size_t i = 0; i < stored.size(); ++i) {
    if (stored[i] == '\r' && i + 1 < stored.size() && stored[i + 1] == '\n') ++i;
    out.push_back(stored[i]);
  }
  return out;
}

float FloatOf(uint32_t bits) {
  float f;
  std::memcpy(&f, &bits, 4);
  return f;
}

// A section with every kind of component.
void DrawFullSection(CJMData& d) {
  CJMEdit e(d);
  DrawBlock(d);
  e.DivideRegions({{10000, 12000}, {10000, -2000}});
  e.SetRegionMaterial({Kind(d, kJMSoil)[0]}, 2);
  e.AddPhreaticLine({{0, 6000}, {10000, 5000}, {20000, 4000}});
  CJMFenBuHeZai* load = e.AddDistributedLoad({{0, 10000}, {20000, 10000}});
  e.Change(load, [](CJMFenBuHeZai& l) {
    l.m_fQ1 = 20;
    l.m_fQ2 = 40;
  });
  e.AddAnchor({{20000, 5000}, {11339.746f, 0}});
}

}  // namespace

TEST(CtmdFile, EmptyModelIsHeaderTableBackgroundAndTwoCounts) {
  CJMData d;
  d.m_nCaiLiao = 0;
  const std::string stored = d.SaveImage();
  ASSERT_GE(stored.size(), 500u);
  EXPECT_EQ(std::string(stored.c_str()), CJMData::kIdentifier);
  EXPECT_EQ(U32At(stored, 100), 500u);
  EXPECT_EQ(U32At(stored, 108), 0u);
  const uint32_t c = U32At(stored, 112);
  for (int k = 4; k <= 6; ++k) EXPECT_EQ(U32At(stored, 100 + 4 * k), c);
  EXPECT_EQ(U32At(stored, 104), c) << "the empty settings section ends where the components begin";
  EXPECT_EQ(U32At(stored, 128), c + 4);
  EXPECT_EQ(U32At(stored, 132), c + 8);
  EXPECT_EQ(stored.size(), c + 8);
  for (int k = 9; k < 100; ++k) EXPECT_EQ(U32At(stored, 100 + 4 * k), 0u);
}

TEST(CtmdFile, DefaultMaterialsCountTheirLineFeedsTwice) {
  CJMData d;
  const std::string stored = d.SaveImage();
  const uint32_t materials = U32At(stored, 128), end = U32At(stored, 132);
  // Four bytes of count, ten records of 116 bytes and GBK names of 6,4,8,4,10,6,6,6,6,6 bytes;
  // the count 10, the two whole-number fields of 10 in each record and the name
  // length 10 are line feeds, each stored as two bytes.
  EXPECT_EQ(Logical(stored.substr(materials, end - materials)).size(), 1226u);
  EXPECT_EQ(end - materials, 1248u);
}

TEST(CtmdFile, MaterialRecordHoldsItsFieldsInStoredOrderAndType) {
  ByteWriter w;
  EXPECT_EQ(CJMCaiLiao().SaveData(w), 0);
  const std::string rec = w.Bytes();
  ASSERT_EQ(rec.size(), 116u + 6u);
  CJMCaiLiao back;
  back.m_strName.clear();
  ByteReader r(rec);
  EXPECT_EQ(back.LoadData(r), 1);
  EXPECT_EQ(back.m_strName, "素填土");
  std::string cut = rec.substr(0, rec.size() - 1);
  ByteReader shortReader(cut);
  EXPECT_EQ(CJMCaiLiao().LoadData(shortReader), 0) << "a record cut short";
  auto bitsOf = [](float f) {
    uint32_t b;
    std::memcpy(&b, &f, 4);
    return b;
  };
  // Position in the record and the four bytes there: whole numbers as
  // integers, weights, strengths and fractions as floats.
  const struct {
    size_t at;
    uint32_t value;
  } cases[] = {{0, 100u},          {4, bitsOf(10)},   {8, 10u},          {12, 2000u},      {16, bitsOf(0.9f)},
               {20, 7000u},        {24, 0u},          {28, 10000u},      {32, bitsOf(15)}, {36, 10u},
               {40, 3000u},        {44, bitsOf(18)},  {48, bitsOf(20)},  {52, 0u},         {56, 0u},
               {60, 0u},           {64, 0u},          {68, bitsOf(0.25f)}, {72, bitsOf(0.3f)}, {76, 0u},
               {80, 100u},         {84, 0u},          {88, 100u},        {92, 1u},         {96, 3u},
               {100, 0u},          {104, 0u},         {108, 0x0000FFFFu}, {112, 6u}};
  for (const auto& c : cases) EXPECT_EQ(U32At(rec, c.at), c.value) << "at " << c.at;
}

TEST(CtmdFile, SavedAndReadAgainGivesTheSameBytes) {
  CJMData d;
  DrawFullSection(d);
  const std::string first = d.SaveImage();
  CJMData again;
  ASSERT_EQ(again.LoadImage(first), 1);
  EXPECT_EQ(again.SaveImage(), first);
  EXPECT_EQ(Count(again, kJMSoil), 2u);
  EXPECT_EQ(Count(again, kJMLoad), 1u);
  EXPECT_EQ(again.m_bHasOutline, 1);
  EXPECT_EQ(again.CanUndo(), 0) << "a file read is nothing to undo";
  // The links are rebuilt and IDs are not issued twice.
  for (CGouJian* g : Kind(again, kJMSoil))
    for (CJMJieDian* n : static_cast<CJMTuCeng*>(g)->m_links) EXPECT_NE(n, nullptr);
  CJMEdit(again).AddAnchor({{0, 0}, {1000, 0}});
  const uint32_t id = Kind(again, kJMAnchor).back()->GetID();
  EXPECT_EQ(Count(again, kJMAnchor), 2u);
  EXPECT_NE(id, Kind(again, kJMAnchor).front()->GetID());
}

TEST(CtmdFile, LineFeedsInOffsetsAndValuesAndControlBytesReadBack) {
  CJMData d;
  // Values whose bytes hold a line feed and an end-of-file mark.
  auto node = std::make_unique<CJMJieDian>();
  uint32_t bits = 0x4120000Au, mark = 0x41201A00u;
  std::memcpy(&node->m_fX, &bits, 4);
  std::memcpy(&node->m_fY, &mark, 4);
  node->SetID(d.GetContainer().GetNextID(kJMNode));
  d.GetContainer().AddGoujian(std::move(node));
  // Nodes are added until the table itself holds a line feed in an offset.
  CJMEdit e(d);
  bool feedInTable = false;
  for (int i = 1; i < 400 && !feedInTable; ++i) {
    e.AddNode({static_cast<float>(i * 1000), 0}, kJMSoil, false);
    const std::string stored = d.SaveImage();
    const std::string table = Logical(stored).substr(100, 400);
    feedInTable = table.find('\n') != std::string::npos;
  }
  ASSERT_TRUE(feedInTable);
  const std::string stored = d.SaveImage();
  const std::string logical = Logical(stored);
  // Every offset points at the stored start of its section.
  EXPECT_EQ(U32At(logical, 132), stored.size());
  EXPECT_EQ(stored.substr(U32At(logical, 100) + 4, 4), std::string("\0\0\0\0", 4)) << "past the show flag";

  CJMData again;
  ASSERT_EQ(again.LoadImage(stored), 1);
  EXPECT_EQ(again.SaveImage(), stored);
  const auto* first = static_cast<CJMJieDian*>(Kind(again, kJMNode).front());
  EXPECT_EQ(first->m_fX, FloatOf(bits));
  EXPECT_EQ(first->m_fY, FloatOf(mark));
  EXPECT_EQ(Count(again, kJMNode), Count(d, kJMNode));
}

TEST(CtmdFile, ForeignOrDamagedFilesAreRefusedAndTheModelKept) {
  CJMData source;
  DrawFullSection(source);
  const std::string good = source.SaveImage();

  std::string foreign = good;
  std::memcpy(foreign.data(), "Varnoth Cuttingmend DataFile Version 2.0", 40);
  std::string countTooLarge = good;
  const size_t c = U32At(good, 124);
  countTooLarge[c + 3] = 0x7F;
  std::string unknownKind = good;
  unknownKind[c + 4 + 3] = 0x08;  // the first record's kind byte
  std::string materialsOver = good;
  // The stored count 10 is a line feed: 0x0D 0x0A 0 0 0.
  materialsOver.replace(U32At(good, 128), 5, std::string("\x78\0\0\0", 4));
  std::string longName = good;
  // The first record's two whole-number fields of 10 are line feeds too.
  const size_t nameLength = U32At(good, 128) + 5 + 112 + 2;
  longName[nameLength + 1] = 0x04;  // 1030 bytes
  struct Case {
    const char* what;
    std::string bytes;
    const char* message;
  } cases[] = {
      {"foreign identifier", foreign, "文件标识错误，此文件不是Cuttingmend的数据文件 !"},
      {"cut short", good.substr(0, good.size() - 7), "数据文件不完整或已损坏，不能读取！"},
      {"only the identifier", good.substr(0, 60), "数据文件不完整或已损坏，不能读取！"},
      {"empty", "", "文件标识错误，此文件不是Cuttingmend的数据文件 !"},
      {"component count beyond the file", countTooLarge, "数据文件不完整或已损坏，不能读取！"},
      {"record of an unknown kind", unknownKind, "数据文件不完整或已损坏，不能读取！"},
      {"material count above 100", materialsOver, "数据文件不完整或已损坏，不能读取！"},
      {"material name beyond 999 bytes", longName, "数据文件不完整或已损坏，不能读取！"},
  };
  for (const Case& k : cases) {
    CJMData d;
    DrawBlock(d);
    const std::string before = d.SaveImage();
    BoxRecorder boxes;
    EXPECT_EQ(d.LoadImage(k.bytes), 0) << k.what;
    ASSERT_EQ(boxes.texts.size(), 1u) << k.what;
    EXPECT_EQ(boxes.texts[0], k.message) << k.what;
    EXPECT_EQ(d.SaveImage(), before) << k.what;
    EXPECT_EQ(d.CanUndo(), 1) << k.what << ": the history stays too";
  }
}

TEST(CtmdFile, IdentifierAfterOtherTextIsAccepted) {
  CJMData source;
  std::string stored = source.SaveImage();
  std::string id(100, '\0');
  std::memcpy(id.data(), " Varnoth Cuttingmend DataFile Version 1.0", 41);
  stored.replace(0, 100, id);
  CJMData d;
  EXPECT_EQ(d.LoadImage(stored), 1);
}

TEST(CtmdFile, MissingNodeIsToldWithItsPositionAndTheRestRead) {
  CJMData d;
  CJMEdit e(d);
  e.AddPolyline({{0, 0}, {1000, 0}});
  e.AddAnchor({{0, 0}, {500, 500}});
  // Drop the second node: the line (third component read) names it.
  std::vector<CGouJian*> nodes = Kind(d, kJMNode);
  d.GetContainer().DeleteGouJian(nodes[1]);
  const std::string stored = d.SaveImage();
  ClearMessageLog();
  CJMData again;
  ASSERT_EQ(again.LoadImage(stored), 1);
  EXPECT_EQ(LogTexts(8), std::vector<std::string>{"内部错误：无法找到构件所指目标1"});
  EXPECT_EQ(Count(again, kJMAnchor), 1u);
  const auto* line = static_cast<CJMLianXian*>(Kind(again, kJMLine)[0]);
  EXPECT_NE(line->m_pNode1, nullptr);
  EXPECT_EQ(line->m_pNode2, nullptr);
}

// The component section read on its own links what it read: a caller of the
// section reader gets lines on their nodes, not records still to be joined,
// and a missing node is told by the section reader itself.
TEST(CtmdFile, TheComponentSectionLinksWhatItRead) {
  CJMData d;
  CJMEdit e(d);
  e.AddPolyline({{0, 0}, {1000, 0}, {1000, 1000}});
  // The table holds stored offsets; the section is read in its logical bytes.
  auto section = [](const std::string& stored) {
    const uint32_t at = U32At(stored, 124), end = U32At(stored, 128);
    return Logical(stored.substr(at, end - at));
  };
  const std::string whole = section(d.SaveImage());
  ByteReader r(whole);
  CJMData read;
  ClearMessageLog();
  const int n = read.LoadGouJian(r);
  EXPECT_EQ(n, static_cast<int>(d.GetContainer().Items().size()));
  EXPECT_TRUE(LogTexts(8).empty());
  std::vector<CGouJian*> lines = Kind(read, kJMLine);
  ASSERT_EQ(lines.size(), 2u);
  for (CGouJian* g : lines) {
    const auto* line = static_cast<CJMLianXian*>(g);
    EXPECT_NE(line->m_pNode1, nullptr);
    EXPECT_NE(line->m_pNode2, nullptr);
  }

  // Without its last node the second line is told, at its place among the
  // components read, and kept with the link it has.
  d.GetContainer().DeleteGouJian(Kind(d, kJMNode)[2]);
  const std::string cut = section(d.SaveImage());
  ByteReader r2(cut);
  CJMData partial;
  ClearMessageLog();
  EXPECT_EQ(partial.LoadGouJian(r2), static_cast<int>(d.GetContainer().Items().size()));
  EXPECT_EQ(LogTexts(8), std::vector<std::string>{"内部错误：无法找到构件所指目标3"});
}

TEST(CtmdFile, MaterialCountIsHeldToTheTable) {
  CJMData d;
  d.m_nCaiLiao = 120;
  d.m_CaiLiao[3].m_strName = "";
  const std::string stored = d.SaveImage();
  EXPECT_EQ(d.m_nCaiLiao, 100);
  EXPECT_EQ(U32At(stored, U32At(Logical(stored), 128)), 100u);
  CJMData again;
  ASSERT_EQ(again.LoadImage(stored), 1);
  EXPECT_EQ(again.m_nCaiLiao, 100);
  EXPECT_EQ(again.m_CaiLiao[3].m_strName, "") << "an empty name is stored with length 0";
  EXPECT_EQ(again.m_CaiLiao[4].m_strName, "淤泥质粘土");
}

TEST(CtmdFile, AMaterialNameIsStoredInTheRoomTheReaderHasForIt) {
  // The reader holds a name in 999 bytes and refuses the whole file beyond
  // them, so a longer typed name must not make the saved section unreadable.
  std::string han;
  for (int i = 0; i < 600; ++i) han += "土";  // 1200 bytes as stored
  struct Case {
    const char* what;
    std::string typed, stored;
  } cases[] = {
      {"999 bytes", std::string(999, 'a'), std::string(999, 'a')},
      {"1000 bytes", std::string(1000, 'a'), std::string(999, 'a')},
      {"two-byte characters cut whole", han, han.substr(0, 499 * 3)},
      {"a short name", "粘土", "粘土"},
  };
  for (const Case& k : cases) {
    CJMData d;
    d.m_CaiLiao[2].m_strName = k.typed;
    CJMData again;
    ASSERT_EQ(again.LoadImage(d.SaveImage()), 1) << k.what;
    EXPECT_EQ(again.m_CaiLiao[2].m_strName, k.stored) << k.what;
    EXPECT_EQ(again.m_CaiLiao[3].m_strName, "砂土") << k.what << ": the records after it read on";
  }
}

TEST(CtmdFile, ReadingKeepsTheMaterialEntriesBeyondTheFilesCount) {
  CJMData source;
  source.m_nCaiLiao = 3;
  source.m_CaiLiao[1].m_strName = "回填土";
  const std::string stored = source.SaveImage();

  CJMData d;
  d.m_nCaiLiao = 12;
  d.m_CaiLiao[1].m_strName = "旧名";
  d.m_CaiLiao[11].m_strName = "强风化岩";
  d.m_CaiLiao[11].SetF(9, 80);
  d.m_CaiLiao[4].SetF(10, 28);
  ASSERT_EQ(d.LoadImage(stored), 1);
  EXPECT_EQ(d.m_nCaiLiao, 3);
  EXPECT_EQ(d.m_CaiLiao[1].m_strName, "回填土") << "entries the file holds are read";
  // The entries past the file's count stay as they were, so a material added
  // again brings back the record standing there.
  EXPECT_EQ(d.m_CaiLiao[11].m_strName, "强风化岩");
  EXPECT_FLOAT_EQ(d.m_CaiLiao[11].C(), 80);
  EXPECT_FLOAT_EQ(d.m_CaiLiao[4].Phi(), 28);
}

TEST(CtmdFile, FilesAreWrittenWholeAndReadByPath) {
  const auto dir = std::filesystem::temp_directory_path() / "cuttingmend_ctmd_test";
  std::filesystem::create_directories(dir);
  const std::string path = (dir / "断面 1.ctmd").string();
  CJMData d;
  DrawFullSection(d);
  ASSERT_EQ(d.SavectmdFile(path.c_str()), 1);
  std::ifstream in(path, std::ios::binary);
  const std::string onDisk((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_EQ(onDisk, d.SaveImage());
  CJMData again;
  ASSERT_EQ(again.LoadctmdFile(path.c_str()), 1);
  EXPECT_EQ(again.SaveImage(), onDisk);
  BoxRecorder boxes;
  EXPECT_EQ(again.LoadctmdFile((dir / "none.ctmd").string().c_str()), 0);
  EXPECT_EQ(boxes.texts.size(), 1u);
  EXPECT_EQ(again.SavectmdFile((dir / "no such folder" / "x.ctmd").string().c_str()), 0);
  EXPECT_EQ(boxes.texts.size(), 2u);
  std::filesystem::remove_all(dir);
}

// Layer records name layers: the container keeps one layer of each name, the
// records themselves are no components, and the file written again has none.
TEST(CtmdFile, LayerRecordsNameTheContainersLayers) {
  CJMData d;
  CJMEdit e(d);
  e.AddPolyline({{0, 0}, {1000, 0}});
  auto layer = [&](const char* name, const char* lineType) {
    auto rec = std::make_unique<CJMGouJianLayer>();
    rec->m_strLayer = name;
    rec->m_strLineType = lineType;
    rec->m_nLayer = {3, 4, 5};
    rec->SetID(d.GetContainer().GetNextID(kJMLayer));
    d.GetContainer().AddGoujian(std::move(rec));
  };
  layer("边坡", "DASHED");
  layer("0", "CONTINUOUS");
  layer("边坡", "CONTINUOUS");
  const std::string stored = d.SaveImage();
  const size_t components = d.GetContainer().Items().size() - 3;

  CJMData again;
  ClearMessageLog();
  ASSERT_EQ(again.LoadImage(stored), 1);
  EXPECT_TRUE(LogTexts(8).empty()) << "layer records are not counted among the components linked";
  EXPECT_EQ(again.GetContainer().Items().size(), components);
  ASSERT_EQ(again.GetContainer().Layers().size(), 2u);
  EXPECT_EQ(again.GetContainer().Layers()[0]->m_strLayer, "边坡");
  EXPECT_EQ(again.GetContainer().Layers()[1]->m_strLayer, "0");
  EXPECT_EQ(again.GetContainer().FindLayer("边坡"), again.GetContainer().Layers()[0].get());
  EXPECT_EQ(again.GetContainer().FindLayer("岩层"), nullptr);
  EXPECT_EQ(Count(again, kJMLine), 1u);

  CJMData plain;
  CJMEdit(plain).AddPolyline({{0, 0}, {1000, 0}});
  EXPECT_EQ(again.SaveImage(), plain.SaveImage());
}

TEST(CtmdFile, LayerRecordKeepsItsFields) {
  CJMGouJianLayer fresh;
  EXPECT_EQ(fresh.m_strLayer, "0");
  EXPECT_EQ(fresh.m_strLineType, "CONTINUOUS");
  EXPECT_EQ(fresh.m_nLayer, (std::array<int32_t, 3>{0, 0, 1}));
  CJMGouJianLayer rec;
  rec.SetID(0x99000007);
  rec.m_strLayer = "锚杆";
  rec.m_strLineType = "DASHED";
  rec.m_nLayer = {7, -1, 2};
  ByteWriter w;
  rec.SaveData(w);
  ByteReader r(w.Bytes());
  CJMGouJianLayer back;
  back.LoadData(r);
  EXPECT_TRUE(r.Ok());
  EXPECT_EQ(r.Remaining(), 0u);
  EXPECT_EQ(back.GetID(), 0x99000007u);
  EXPECT_EQ(back.m_strLayer, "锚杆");
  EXPECT_EQ(back.m_strLineType, "DASHED");
  EXPECT_EQ(back.m_nLayer, rec.m_nLayer);
}
