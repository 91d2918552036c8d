// The inverted siphon's layout sketch and head-line drawing: where the layout
// ends (the outlet bottom the checks and the book use), the two head lines over
// it, and the files written to the work folder.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "canalworkengine/siphon.h"
#include "codebook/pen.h"
#include "drawkit3d/dxf.h"
#include "drawkit3d/dxf_entity.h"
#include "drawkit3d/globals.h"
#include "recording_book.h"
#include "suite/box_recorder.h"
#include "suite/dxf_audit.h"
#include "suite/test_support.h"

namespace {

int Load(CDaoHongXiHydroData& s, const std::string& path) { return s.LoadData(const_cast<char*>(path.c_str())); }

// The work folder for one test; the drawings go there.
class WorkFolder {
 public:
  WorkFolder() { G_strWorkPath = m_dir.Folder().c_str(); }
  ~WorkFolder() { G_strWorkPath = ""; }
  WorkFolder(const WorkFolder&) = delete;
  WorkFolder& operator=(const WorkFolder&) = delete;
  std::string File(const std::string& name) const { return m_dir.File(name); }

 private:
  suite_test::TempDir m_dir{"siphon_drawings"};
};

struct Counts {
  int arcs = 0, headLines = 0;
};

// Arcs of the layout and lines of the head lines (colour 1 on the sketch layer).
Counts Count(const DXF& d) {
  Counts c;
  for (const DxfEntity* e = d.m_pHead; e; e = e->m_pNext) {
    if (e->m_nType == DXF_ARC) ++c.arcs;
    if (e->m_nType == DXF_LINE && e->m_nColor == 1 && e->m_strLayer == "JT") ++c.headLines;
  }
  return c;
}

const DxfText* TextOf(DXF& d, const char* text) { return d.FindText(text); }

TEST(SiphonSketch, LayoutEndsAtTheOutletBottom) {
  // The default conduit worked by hand: rounded inlet (floor 2H, mouth a),
  // a 150-degree mitre, 10 m at -30, a left bend of 30 on R 20, 10 m level,
  // the same bend again, 10 m at +30, the other structure (nothing drawn, no
  // room taken), then the outlet's lower corner.
  CDaoHongXiHydroData s;
  CPenSGT pen;
  ASSERT_EQ(s.DrawDuanJT(&pen, 0, s.m_fUpBedLevel), 1);
  EXPECT_FLOAT_EQ(s.m_fSketchStartX, 0);
  EXPECT_FLOAT_EQ(s.m_fSketchStartY, 108);
  const float r3 = std::sqrt(3.0f);
  EXPECT_NEAR(s.m_fSketchEndX, 5 + 2 + r3 + 5 * r3 + 10 + 10 + 10 + 5 * r3 + 0.25f, 2e-3f);
  // The two bends drop and rise again by R (1 - cos 30).
  EXPECT_NEAR(s.m_fSketchEndY, 108.5f - 1 - 5 - (20 - 10 * r3) + (20 - 10 * r3) + 5 - r3 / 4, 2e-3f);
  EXPECT_NEAR(s.m_fSketchEndY, 107.067f, 1e-3f);
  EXPECT_EQ(Count(pen).arcs, 6) << "two walls and the angle's dimension for each curved bend";

  // The book reports the elevation the layout gives and how far it is from
  // the one the heads give.
  RecordingBook book;
  s.m_pRTF = &book;
  ASSERT_EQ(s.JiSuan(), 1);
  EXPECT_TRUE(book.Has("    按照管道布置推算出口处高程 = 107.067(m)。"));
  char diff[160];
  std::snprintf(diff, sizeof diff, "相差 = %.3f(m)。", std::fabs(s.m_fOutletBottom - 107.067f));
  EXPECT_TRUE(book.Has(diff)) << book.text;
}

TEST(SiphonSketch, PartsAreDrawnInTheDirectionsTheyHold) {
  // The window keeps each part starting where the one before it ended; the
  // sketch and the calculation draw the parts as they stand and turn none.
  CDaoHongXiHydroData s;
  s.m_ZhiGuan[4].m_fStartDirection = -60;  // after the mitre that ends at -30
  s.Inlet().m_fEndDirection = 5;           // what a kind-0 inlet would not end at
  CPenSGT pen;
  ASSERT_EQ(s.DrawDuanJT(&pen, 0, s.m_fUpBedLevel), 1);
  // From the mitre's end (107.5) the pipe falls 10 sin 60 instead of 5; the
  // bends drop and rise by the same amount and the last pipe rises 5.
  const float r3 = std::sqrt(3.0f);
  EXPECT_NEAR(s.m_fSketchEndY, 107.5f - 5 * r3 + 5 - r3 / 4, 2e-3f);
  RecordingBook book;
  s.m_pRTF = &book;
  ASSERT_EQ(s.JiSuan(), 1);
  EXPECT_FLOAT_EQ(s.m_ZhiGuan[4].m_fStartDirection, -60);
  EXPECT_FLOAT_EQ(s.Inlet().m_fEndDirection, 5);
  const float starts[] = {0, -60, -30, 0, 0, 30};
  const CBaseStructureData* parts[] = {&s.m_ZheGuan[3], &s.m_ZhiGuan[4], &s.m_WanGuan[5],
                                       &s.m_ZhiGuan[6], &s.m_WanGuan[7], &s.m_ZhiGuan[8]};
  for (int k = 0; k < 6; ++k) EXPECT_FLOAT_EQ(parts[k]->m_fStartDirection, starts[k]) << "segment " << k + 4;
}

// The layout sheet against the book's segment table: every pipe part is named
// on the sheet with the size the book lists (a mitre's legs as a and b, like
// the inlet's mouth), an other structure adds nothing to the sheet, and every
// text reads from left to right.
TEST(SiphonSketch, EverySegmentOfTheBookIsDrawnAndNamedReadably) {
  WorkFolder work;
  CDaoHongXiHydroData s;
  s.SetFileName("dhx");
  CPenSGT pen;
  ASSERT_EQ(s.DrawJT(&pen, 0, s.m_fUpBedLevel), 1);
  DXF sheet;
  ASSERT_EQ(sheet.Read_FileDxf_To_Mem(work.File("dhx_JG.DXF").c_str()), 1);
  std::vector<std::string> texts;
  for (const DxfEntity* e = sheet.m_pHead; e; e = e->m_pNext) {
    if (e->m_nType != DXF_TEXT) continue;
    const auto* t = static_cast<const DxfText*>(e);
    texts.push_back(t->m_strText.GetString());
    EXPECT_TRUE(t->m_fAngle > -90.01f && t->m_fAngle <= 90.01f) << t->m_strText.GetString() << " at " << t->m_fAngle;
  }
  auto shown = [&](const std::string& want) { return std::find(texts.begin(), texts.end(), want) != texts.end(); };
  char buf[64];
  int others = 0, mitres = 0;
  for (int i = 1; i + 1 < s.m_nSegmentCount; ++i) {
    SCOPED_TRACE(i + 1);
    switch (s.m_Segments[i].m_nKind) {
      case DHX_ZHIGUAN:
        std::snprintf(buf, sizeof buf, "直管长L=%.3f(m)", s.m_ZhiGuan[i].m_fLength);
        EXPECT_TRUE(shown(buf)) << buf;
        break;
      case DHX_ZHEGUAN:
        std::snprintf(buf, sizeof buf, "a=%.3f(m)", s.m_ZheGuan[i].m_fA);
        EXPECT_TRUE(shown(buf)) << buf;
        std::snprintf(buf, sizeof buf, "b=%.3f(m)", s.m_ZheGuan[i].m_fB);
        EXPECT_TRUE(shown(buf)) << buf;
        ++mitres;
        break;
      case DHX_WANGUAN:
        std::snprintf(buf, sizeof buf, "圆心角a=%.1f度", s.m_WanGuan[i].m_fTheta);
        EXPECT_TRUE(shown(buf)) << buf;
        break;
      case DHX_QITA:
        ++others;
        break;
      default: break;
    }
  }
  EXPECT_EQ(others, 1) << "the default conduit holds one other structure";
  // The inlet and the mitres are measured with a and b, nothing else.
  EXPECT_EQ(std::count_if(texts.begin(), texts.end(), [](const std::string& t) { return t.rfind("a=", 0) == 0; }),
            1 + mitres);
  EXPECT_EQ(std::count_if(texts.begin(), texts.end(), [](const std::string& t) { return t.rfind("b=", 0) == 0; }),
            1 + mitres);
  EXPECT_EQ(std::count_if(texts.begin(), texts.end(), [](const std::string& t) { return t.find("其他") != std::string::npos; }),
            0);

  // Without the other structure the layout is the same sheet.
  CDaoHongXiHydroData without;
  for (int i = 0; i < without.m_nSegmentCount; ++i)
    if (without.m_Segments[i].m_nKind == DHX_QITA) without.m_Segments[i].m_nKind = DHX_ZHACAO;
  CPenSGT bare;
  ASSERT_EQ(without.DrawDuanJT(&bare, 0, without.m_fUpBedLevel), 1);
  EXPECT_EQ(bare.GetEntityCount(), pen.GetEntityCount());
  EXPECT_FLOAT_EQ(without.m_fSketchEndX, s.m_fSketchEndX);
}

// An other structure takes no room on the layout: the head lines fall by its
// friction and local losses straight down where it stands.
TEST(SiphonHeadLine, OtherStructureDropsItsLossesInPlace) {
  CDaoHongXiHydroData s;
  RecordingBook book;
  s.m_pRTF = &book;
  ASSERT_EQ(s.JiSuan(), 1);
  CPenSGT sketch;
  s.DrawDuanJT(&sketch, 0, s.m_fUpBedLevel);
  CPenSGT pen;
  ASSERT_EQ(s.DrawTotalHeadLine(&pen, 0, s.m_fUpWaterLevel, 1.0f), 1);
  std::vector<const DxfLine*> lines;
  for (const DxfEntity* e = pen.m_pHead; e; e = e->m_pNext)
    if (e->m_nType == DXF_LINE) lines.push_back(static_cast<const DxfLine*>(e));
  // Lines per segment: inlet 2, mitre 3, outlet 2, every other segment 1.
  size_t at = 0;
  int checked = 0;
  for (int i = 0; i < s.m_nSegmentCount; ++i) {
    const int kind = s.m_Segments[i].m_nKind;
    if (kind == DHX_QITA) {
      ASSERT_LT(at, lines.size());
      const DxfLine* l = lines[at];
      const float drop = s.m_Segments[i].m_fFrictHL + s.m_Segments[i].m_fLocalHL;
      EXPECT_GT(drop, 0.0f);
      EXPECT_FLOAT_EQ(l->m_fX1, l->m_fX2) << "a vertical line";
      EXPECT_NEAR(l->m_fY1 - l->m_fY2, drop, 1e-5f);
      ASSERT_LT(at + 1, lines.size());
      EXPECT_FLOAT_EQ(lines[at + 1]->m_fX1, l->m_fX2) << "the next segment goes on from its foot";
      EXPECT_NEAR(lines[at + 1]->m_fY1, l->m_fY2, 1e-5f);
      ++checked;
    }
    at += kind == DHX_JINSHUIKOU || kind == DHX_CHUSHUIKOU ? 2 : kind == DHX_ZHEGUAN ? 3 : 1;
  }
  EXPECT_EQ(at, lines.size());
  EXPECT_EQ(checked, 1);
}

TEST(SiphonSketch, AnOutletDrawnAboveTheInletIsRefused) {
  // The conduit turned up: the last pipe rises steeply enough to end above
  // the upstream channel bottom.
  suite_test::BoxRecorder boxes;
  CDaoHongXiHydroData s;
  s.m_ZhiGuan[8].m_fLength = 40;
  CPenSGT pen;
  s.DrawDuanJT(&pen, 0, s.m_fUpBedLevel);
  ASSERT_GT(s.m_fSketchEndY, s.m_fSketchStartY);
  RecordingBook book;
  s.m_pRTF = &book;
  EXPECT_EQ(s.JiSuan(), -1);
  ASSERT_FALSE(boxes.texts.empty());
  EXPECT_EQ(boxes.texts.back(), "错误!出口高度大于进口高度!");
}

struct DrawingCase {
  const char* what;
  const char* file;  // null: the default item
  void (*edit)(CDaoHongXiHydroData&);
  int arcs;          // three per curved bend: its walls and its angle
  int headLines;     // per line: inlet 2, mitre 3, outlet 2, every other segment 1
};

class SiphonDrawings : public testing::TestWithParam<DrawingCase> {};

TEST_P(SiphonDrawings, SketchAndHeadLinesAreWrittenClean) {
  const DrawingCase& c = GetParam();
  WorkFolder work;
  CDaoHongXiHydroData s;
  if (c.file) {
    ASSERT_EQ(Load(s, std::string(SUITE_TEST_DATA) + c.file), 1);
  }
  c.edit(s);
  s.SetFileName("dhx");
  CPenSGT sketch;
  ASSERT_EQ(s.DrawJT(&sketch, 0, s.m_fUpBedLevel), 1);
  RecordingBook book;
  s.m_pRTF = &book;
  ASSERT_EQ(s.JiSuan(), 1) << c.what;

  for (const char* name : {"dhx_JG.DXF", "dhx_STX.DXF"}) {
    ASSERT_TRUE(std::filesystem::exists(work.File(name))) << c.what << " " << name;
    const suite_test::DxfAudit a = suite_test::AuditDxf(work.File(name));
    if (!a.skipped) {
      EXPECT_TRUE(a.Clean()) << c.what << " " << name << a.output;
      EXPECT_GT(a.entities, 0);
    }
  }
  DXF layout, lines;
  ASSERT_EQ(layout.Read_FileDxf_To_Mem(work.File("dhx_JG.DXF").c_str()), 1);
  ASSERT_EQ(lines.Read_FileDxf_To_Mem(work.File("dhx_STX.DXF").c_str()), 1);
  EXPECT_EQ(Count(layout).arcs, c.arcs) << c.what;
  EXPECT_EQ(Count(layout).headLines, 0) << c.what;
  const Counts drawn = Count(lines);
  EXPECT_EQ(drawn.arcs, c.arcs) << c.what << ": the layout again under the head lines";
  EXPECT_EQ(drawn.headLines, 2 * c.headLines) << c.what;

  // The total head line starts at the upstream level; the piezometric one
  // a velocity head below it.
  const DxfText* total = TextOf(lines, "总水头线");
  const DxfText* piezo = TextOf(lines, "测管水头线");
  ASSERT_TRUE(total && piezo);
  EXPECT_NEAR(total->m_fY, s.m_fUpWaterLevel, 1e-3f);
  EXPECT_NEAR(total->m_fY - piezo->m_fY, s.m_fVelocityHead, 1e-3f);
  EXPECT_GT(s.m_fVelocityHead, 0.1f);
  // The piezometric line's name comes after the total head line and takes
  // the colour that line left on the pen; the first name is drawn before it.
  EXPECT_NE(total->m_nColor, 1) << c.what;
  EXPECT_EQ(piezo->m_nColor, 1) << c.what;
}

INSTANTIATE_TEST_SUITE_P(Cases, SiphonDrawings,
                         testing::Values(DrawingCase{"default conduit", nullptr, [](CDaoHongXiHydroData&) {}, 6, 15},
                                         // The older files' last rise is cut short, so that their
                                         // outlets lie below the inlet.
                                         DrawingCase{"older inclined layout", "inclined_v10.WQA",
                                                     [](CDaoHongXiHydroData& s) { s.m_ZhiGuan[8].m_fLength = 2; }, 9, 13},
                                         DrawingCase{"older shaft layout", "shaft_v10.WQA",
                                                     [](CDaoHongXiHydroData& s) { s.m_ZheGuan[4].m_fB = 10; }, 0, 13}));

TEST(SiphonHeadLine, TotalHeadLineFallsByTheLossesToTheOutletLevel) {
  // The head line walks the same losses the book adds up: it reaches the
  // outlet water level just before the outlet, and the outlet's rise by z2
  // ends at the outlet channel level.
  CDaoHongXiHydroData s;
  RecordingBook book;
  s.m_pRTF = &book;
  ASSERT_EQ(s.JiSuan(), 1);
  CPenSGT sketch;
  s.DrawDuanJT(&sketch, 0, s.m_fUpBedLevel);
  CPenSGT pen;
  ASSERT_EQ(s.DrawTotalHeadLine(&pen, 0, s.m_fUpWaterLevel, 1.0f), 1);
  const DxfLine* first = nullptr;
  const DxfLine* beforeLast = nullptr;
  const DxfLine* last = nullptr;
  for (const DxfEntity* e = pen.m_pHead; e; e = e->m_pNext)
    if (e->m_nType == DXF_LINE) {
      if (!first) first = static_cast<const DxfLine*>(e);
      beforeLast = last;
      last = static_cast<const DxfLine*>(e);
    }
  ASSERT_TRUE(first && beforeLast && last);
  EXPECT_FLOAT_EQ(first->m_fY1, 110.0f);
  EXPECT_NEAR(first->m_fY2, 110.0f - s.m_fZ1, 1e-5f) << "the drop entering the inlet";
  EXPECT_NEAR(beforeLast->m_fY2, s.m_fOutletLevel, 1e-4f);
  EXPECT_NEAR(last->m_fY2, s.m_fOutletChannelLevel, 1e-4f);
  EXPECT_NEAR(last->m_fX2 - last->m_fX1, 4 * s.m_fSize, 1e-4f);
  EXPECT_EQ(pen.GetJTState(), 0);
}

TEST(SiphonDrawingFailures, NoPenOrNoFolderIsTold) {
  CDaoHongXiHydroData s;
  EXPECT_EQ(s.DrawJT(nullptr, 0, 108), 0);
  EXPECT_EQ(s.DrawDuanJT(nullptr, 0, 108), 0);
  EXPECT_EQ(s.DrawTotalHeadLine(nullptr, 0, 110, 1), 0);
  for (auto draw : {&CDaoHongXiHydroData::DrawJinShuiKou, &CDaoHongXiHydroData::DrawChuShuiKou,
                    &CDaoHongXiHydroData::DrawZhiGuan, &CDaoHongXiHydroData::DrawZheGuan,
                    &CDaoHongXiHydroData::DrawWanGuan}) {
    float x = 0, y = 0;
    EXPECT_EQ((s.*draw)(nullptr, 4, x, y), 0);
  }

  // A work folder that cannot take the drawings: the sketch says so, and a
  // calculation whose head lines were not written is not a success.
  G_strWorkPath = "/nonexistent/siphon/";
  s.SetFileName("dhx");
  CPenSGT pen;
  EXPECT_EQ(s.DrawJT(&pen, 0, 108), -1);
  RecordingBook book;
  s.m_pRTF = &book;
  EXPECT_EQ(s.JiSuan(), 0);
  EXPECT_TRUE(book.Has("[ 计算过程 ]"));
  G_strWorkPath = "";
}

TEST(SiphonDrawingFailures, WithoutABookTheHeadLinesStillFollowThePreviousResults) {
  WorkFolder work;
  CDaoHongXiHydroData s;
  s.SetFileName("dhx");
  RecordingBook book;
  s.m_pRTF = &book;
  ASSERT_EQ(s.JiSuan(), 1);
  std::filesystem::remove(work.File("dhx_STX.DXF"));
  s.m_pRTF = nullptr;
  EXPECT_EQ(s.JiSuan(), 0);
  EXPECT_TRUE(std::filesystem::exists(work.File("dhx_STX.DXF")));
}

}  // namespace
