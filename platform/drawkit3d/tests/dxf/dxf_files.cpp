// DXF files: what we write is a valid R12 drawing for an independent reader,
// reads back unchanged, and damaged or foreign files leave an empty drawing.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "drawkit3d/base_sgt.h"
#include "drawkit3d/messages.h"
#include "mfc/encoding.h"
#include "mfc/paths.h"
#include "suite/test_support.h"

namespace {

// A literal with its embedded zeros, its length counted by the compiler.
using namespace std::string_literals;

// The folder is made once, at the first call, and its name is shared by every later one. The
// process number keeps test programs running side by side out of each other's files. The closing
// slash matters because callers append a bare file name.
std::string TempDir() {
  static std::string dir = [] {
    std::string d = std::string(paths::TempFolder()) + "dxf_files_test_" + std::to_string(::getpid()) + "/";
    std::string cmd = "mkdir -p '" + d + "'";
    EXPECT_EQ(std::system(cmd.c_str()), 0);
    return d;
  }();
  return dir;
}

// Binary mode keeps carriage returns, NUL bytes and GBK text exactly as the test spells them. The
// stream is a temporary, so the file is flushed and closed before the path is handed back.
std::string WriteFile(const std::string& name, const std::string& text) {
  std::string path = TempDir() + name;
  std::ofstream(path, std::ios::binary) << text;
  return path;
}

using suite_test::ReadFile;

// Runs the system python (the one with ezdxf) on a script; its standard output.
std::string RunPython(const std::string& script, const std::string& arg) {
  std::string path = WriteFile("script.py", script);
  // Errors are joined to the standard output, so a Python traceback ends up in the text the caller
  // prints when an expectation fails.
  std::string cmd = std::string(SUITE_SYSTEM_PYTHON) + " '" + path + "' '" + arg + "' 2>&1";
  FILE* p = popen(cmd.c_str(), "r");
  if (!p) return "";
  std::string out;
  char buf[4096];
  size_t n;
  while ((n = fread(buf, 1, sizeof buf, p)) > 0) out.append(buf, n);
  // The exit status is not looked at: a caller learns of a failed script by missing the lines it
  // expects in the output. An empty string, as when the pipe cannot be opened, fails those checks
  // in the same way.
  pclose(p);
  return out;
}

// Prints what an independent reader finds in the file, one fact a line.
const char* kDumpScript = R"PY(
import sys, ezdxf
doc = ezdxf.readfile(sys.argv[1])
aud = doc.audit()
out = []
out.append("ACADVER %s" % doc.dxfversion)
out.append("ERRORS %d" % len(aud.errors))
for layer in doc.layers:
    out.append("LAYER %s %d %s" % (layer.dxf.name, layer.dxf.color, layer.dxf.linetype))
for e in doc.modelspace():
    t = e.dxftype()
    if t == "LINE":
        out.append("LINE %s %.4f %.4f %.4f %.4f" % (e.dxf.layer, e.dxf.start.x, e.dxf.start.y, e.dxf.end.x, e.dxf.end.y))
    elif t == "TEXT":
        out.append("TEXT %s %.4f %.4f %.4f %s" % (e.dxf.layer, e.dxf.insert.x, e.dxf.insert.y, e.dxf.height, e.dxf.text))
    elif t == "CIRCLE":
        out.append("CIRCLE %s %.4f %.4f %.4f" % (e.dxf.layer, e.dxf.center.x, e.dxf.center.y, e.dxf.radius))
    elif t == "ARC":
        out.append("ARC %s %.4f %.4f %.4f %.4f %.4f" % (e.dxf.layer, e.dxf.center.x, e.dxf.center.y, e.dxf.radius, e.dxf.start_angle, e.dxf.end_angle))
    elif t == "POLYLINE":
        v = list(e.vertices)
        out.append("POLYLINE %s %d %.4f %.4f" % (e.dxf.layer, len(v), v[0].dxf.start_width, v[0].dxf.end_width))
    else:
        out.append(t + " " + e.dxf.layer)
sys.stdout.buffer.write(("\n".join(out) + "\n").encode("utf-8"))
)PY";

// The sample drawing: two layers, a line, an arc, a circle, a wide polyline,
// a Chinese text and a dimension.
void DrawSample(CBase_SGT& c) {
  c.New_MemDxf();
  c.Add_STyle("HZ", "txt", "hztxt", 0, 0.75f);
  c.Add_Layer("JT", 1, "CONTINUOUS");
  c.Add_Layer("BZ", 3, "DASHED");
  c.Write_Tables();
  c.SetCurLayer("JT");
  c.Draw_Line(0, 0, 1000, 500);
  c.Draw_Arc(0, 0, 300, 0, 90);
  c.Draw_Circle(500, 500, 200);
  // The start point and two relative steps make one polyline of three vertices: (0,0), (1000,0)
  // and (1000,1000). Widths go with the segment that leaves a vertex, so the first vertex carries
  // 50 and 100, which the reader's POLYLINE line is checked for.
  c.MoveTo(0, 0);
  c.PlineTo_Relative(1000, 0, 50, 100);
  c.PlineTo_Relative(0, 1000, 100, 50);
  // Layer and style stay current until changed, so the text and the dimension that follow both
  // land on BZ, while all drawn before is on JT.
  c.SetCurLayer("BZ");
  c.SetCurStyle("HZ");
  c.Draw_Text(100, 200, 350, 0, "软土地基");
  c.Draw_Dim_Points(0, -500, 1000, -500, "1000", 0, 1);
}

TEST(DxfFiles, WrittenDrawingIsAValidR12FileForAnIndependentReader) {
  CBase_SGT c;
  DrawSample(c);
  const std::string path = TempDir() + "sample.dxf";
  ASSERT_EQ(c.Write_MemDxf_To_File(path.c_str()), 1);
  const std::string raw = ReadFile(path);
  EXPECT_NE(raw.find("AC1009"), std::string::npos);
  EXPECT_NE(raw.find("ANSI_936"), std::string::npos);
  // These are the GBK bytes of the sample's Chinese text. The raw file is searched because the
  // Python reader decodes the text and would not show which bytes were stored.
  EXPECT_NE(raw.find("\xC8\xED\xCD\xC1\xB5\xD8\xBB\xF9"), std::string::npos) << "text is stored in GBK";

  const std::string out = RunPython(kDumpScript, path);
  EXPECT_NE(out.find("ACADVER AC1009"), std::string::npos) << out;
  EXPECT_NE(out.find("ERRORS 0"), std::string::npos) << out;
  EXPECT_NE(out.find("LAYER JT 1 CONTINUOUS"), std::string::npos) << out;
  EXPECT_NE(out.find("LAYER BZ 3 DASHED"), std::string::npos) << out;
  EXPECT_NE(out.find("LINE JT 0.0000 0.0000 1000.0000 500.0000"), std::string::npos) << out;
  EXPECT_NE(out.find("ARC JT 0.0000 0.0000 300.0000 0.0000 90.0000"), std::string::npos) << out;
  EXPECT_NE(out.find("CIRCLE JT 500.0000 500.0000 200.0000"), std::string::npos) << out;
  EXPECT_NE(out.find("POLYLINE JT 3 50.0000 100.0000"), std::string::npos) << out;
  EXPECT_NE(out.find("TEXT BZ 100.0000 200.0000 350.0000 软土地基"), std::string::npos) << out;
  // The first and the last TEXT on layer BZ must be different lines, so there are at least two:
  // the one drawn directly and the one made by the dimension.
  EXPECT_NE(out.find("TEXT BZ"), out.rfind("TEXT BZ")) << "the dimension brings its own text: " << out;

  // The independent reader sees as many entities of each kind as we hold.
  std::map<std::string, int> ours, theirs;
  // The names are those the Python script prints, so both counts use the same keys. The look-up by
  // at() throws on a type not listed, so a new kind of entity in the sample needs an entry here.
  static const std::map<int, std::string> kName = {{DXF_LINE, "LINE"},     {DXF_TEXT, "TEXT"},
                                                   {DXF_ARC, "ARC"},       {DXF_CIRCLE, "CIRCLE"},
                                                   {DXF_SOLID, "SOLID"},   {DXF_POLYLINE, "POLYLINE"}};
  for (DxfEntity* e = c.m_pHead; e; e = e->m_pNext) ++ours[kName.at(e->m_nType)];
  std::istringstream lines(out);
  for (std::string l; std::getline(lines, l);) {
    std::string kind = l.substr(0, l.find(' '));
    // The first word of a line is the entity's kind. The three words left out describe the file
    // and its tables and have no counterpart in our entity list.
    if (kind != "ACADVER" && kind != "ERRORS" && kind != "LAYER") ++theirs[kind];
  }
  EXPECT_EQ(ours, theirs);
}

// Walks both lists in step, so the order of the entities must survive as well as their values. A
// failed ASSERT here leaves only this function, and the calling test goes on after it.
void ExpectSameEntities(const DXF& a, const DXF& b) {
  ASSERT_EQ(a.GetEntityCount(), b.GetEntityCount());
  const float tol = 1e-4f;
  for (DxfEntity *p = a.m_pHead, *q = b.m_pHead; p && q; p = p->m_pNext, q = q->m_pNext) {
    ASSERT_EQ(p->m_nType, q->m_nType);
    EXPECT_EQ(p->m_strLayer, q->m_strLayer);
    EXPECT_EQ(p->m_nColor, q->m_nColor);
    switch (p->m_nType) {
      case DXF_LINE: {
        auto *l = static_cast<DxfLine*>(p), *m = static_cast<DxfLine*>(q);
        EXPECT_NEAR(l->m_fX1, m->m_fX1, tol);
        EXPECT_NEAR(l->m_fY1, m->m_fY1, tol);
        EXPECT_NEAR(l->m_fX2, m->m_fX2, tol);
        EXPECT_NEAR(l->m_fY2, m->m_fY2, tol);
        break;
      }
      case DXF_TEXT: {
        auto *s = static_cast<DxfText*>(p), *t = static_cast<DxfText*>(q);
        EXPECT_EQ(s->m_strText, t->m_strText);
        EXPECT_NEAR(s->m_fX, t->m_fX, tol);
        EXPECT_NEAR(s->m_fY, t->m_fY, tol);
        EXPECT_NEAR(s->m_fZ, t->m_fZ, tol);
        EXPECT_NEAR(s->m_fHeight, t->m_fHeight, tol);
        EXPECT_NEAR(s->m_fAngle, t->m_fAngle, tol);
        EXPECT_NEAR(s->m_fWidthFactor, t->m_fWidthFactor, tol);
        break;
      }
      case DXF_POLYLINE: {
        auto *s = static_cast<DxfPolyline*>(p), *t = static_cast<DxfPolyline*>(q);
        ASSERT_EQ(s->m_aVertex.size(), t->m_aVertex.size());
        EXPECT_EQ(s->m_nFlags, t->m_nFlags);
        for (size_t i = 0; i < s->m_aVertex.size(); ++i) {
          EXPECT_NEAR(s->m_aVertex[i].x, t->m_aVertex[i].x, tol);
          EXPECT_NEAR(s->m_aVertex[i].y, t->m_aVertex[i].y, tol);
          EXPECT_NEAR(s->m_aVertex[i].startWidth, t->m_aVertex[i].startWidth, tol);
          EXPECT_NEAR(s->m_aVertex[i].endWidth, t->m_aVertex[i].endWidth, tol);
          EXPECT_NEAR(s->m_aVertex[i].bulge, t->m_aVertex[i].bulge, tol);
        }
        break;
      }
      // Other kinds are compared by the box they cover. The box starts inside out, with its low
      // edges at 1e30 and its high ones at -1e30, so the first point added sets all four edges.
      // Both boxes start alike, so a kind that adds nothing still compares equal.
      default: {
        CFRect r1(1e30f, 1e30f, -1e30f, -1e30f), r2 = r1;
        p->AddExtent(r1);
        q->AddExtent(r2);
        EXPECT_NEAR(r1.left, r2.left, tol);
        EXPECT_NEAR(r1.top, r2.top, tol);
        EXPECT_NEAR(r1.right, r2.right, tol);
        EXPECT_NEAR(r1.bottom, r2.bottom, tol);
      }
    }
  }
}

TEST(DxfFiles, OwnFileReadsBackWithTheSameEntitiesAndTables) {
  CBase_SGT c;
  DrawSample(c);
  c.Write_Text(1234.5f, -77.25f, 6.5f, 200, 30, "1.234", "STANDARD", "XS", "BYLAYER", "BYLAYER");
  // GBK bytes of "图A" (CD BC 41) also form valid UTF-8: the declared code page decides.
  c.Write_Text(0, 500, 0, 200, 0, "图A", "HZ", "XS", "BYLAYER", "BYLAYER");
  c.Draw_DoNut(0, 0, 0, 100);
  const std::string path = TempDir() + "roundtrip.dxf";
  ASSERT_EQ(c.Write_MemDxf_To_File(path.c_str()), 1);

  DXF d;
  d.Open_MemDxf();
  // The reader is a plain DXF object while the writer was a CBase_SGT, so whatever the comparison
  // finds came through the file and not from shared state.
  ASSERT_EQ(d.Read_FileDxf_To_Mem(path.c_str()), 1);
  ExpectSameEntities(c, d);
  ASSERT_NE(d.FindLayer("BZ"), nullptr);
  EXPECT_EQ(d.FindLayer("BZ")->color, 3);
  EXPECT_EQ(d.FindLayer("BZ")->ltype, "DASHED");
  ASSERT_NE(d.FindStyle("HZ"), nullptr);
  EXPECT_FLOAT_EQ(d.FindStyle("HZ")->widthFactor, 0.75f);
  ASSERT_NE(d.FindLType("DASHED"), nullptr);
  EXPECT_EQ(d.FindLType("DASHED")->elements.size(), 2u);
  // The query label keeps its z value (the circle radius the view reads back).
  DxfText* label = d.FindTextAt(1234.6f, -77.0f, 1.0f, "XS");
  // The look-up point is 0.1 and 0.25 away from where the label was written, within the 1.0
  // passed. The layer name XS is part of the search.
  ASSERT_NE(label, nullptr);
  EXPECT_FLOAT_EQ(label->m_fZ, 6.5f);
  EXPECT_NE(d.FindText("图A", nullptr), nullptr);
}

TEST(DxfFiles, NewerFileWithLightweightPolylineAndChineseTextReads) {
  const std::string path = TempDir() + "r2010.dxf";
  const std::string out = RunPython(R"PY(
import sys, ezdxf
doc = ezdxf.new("R2010")
msp = doc.modelspace()
doc.layers.new("SOIL", dxfattribs={"color": 2})
msp.add_lwpolyline([(0, 0, 5, 5), (10, 0, 5, 5), (10, 5, 5, 5)], format="xyse", dxfattribs={"layer": "SOIL", "closed": True})
msp.add_text("软土地基", dxfattribs={"height": 2.5, "insert": (1, 2), "layer": "SOIL"})
msp.add_line((0, 0), (3, 4))
msp.add_ellipse((0, 0), major_axis=(2, 0), ratio=0.5)
doc.saveas(sys.argv[1])
print("OK")
)PY", path);
  // The script prints OK only after the file is saved, so this separates a failure of the Python
  // side from a failure of our reader.
  ASSERT_NE(out.find("OK"), std::string::npos) << out;

  DXF d;
  ASSERT_EQ(d.Read_FileDxf_To_Mem(path.c_str()), 1);
  // The file also holds an ellipse, which has no counter here. The test asks only that it does not
  // stop the read or turn up as one of the three counted kinds.
  int lines = 0, plines = 0, texts = 0;
  for (DxfEntity* e = d.m_pHead; e; e = e->m_pNext) {
    if (e->m_nType == DXF_LINE) {
      ++lines;
      auto* l = static_cast<DxfLine*>(e);
      EXPECT_FLOAT_EQ(l->m_fX2, 3);
      EXPECT_FLOAT_EQ(l->m_fY2, 4);
    } else if (e->m_nType == DXF_POLYLINE) {
      ++plines;
      auto* p = static_cast<DxfPolyline*>(e);
      // The polyline is closed by its flag and not by a repeated point, so three vertices are
      // expected and not four. The lightweight form must arrive as the same DxfPolyline type that
      // the old form uses.
      ASSERT_EQ(p->m_aVertex.size(), 3u);
      EXPECT_TRUE(p->IsClosed());
      EXPECT_FLOAT_EQ(p->m_aVertex[2].x, 10);
      EXPECT_FLOAT_EQ(p->m_aVertex[2].y, 5);
      EXPECT_FLOAT_EQ(p->m_aVertex[1].startWidth, 5);
      EXPECT_EQ(p->m_strLayer, "SOIL");
    } else if (e->m_nType == DXF_TEXT) {
      ++texts;
      auto* t = static_cast<DxfText*>(e);
      EXPECT_EQ(t->m_strText, "软土地基");
      EXPECT_FLOAT_EQ(t->m_fX, 1);
      EXPECT_FLOAT_EQ(t->m_fY, 2);
      EXPECT_FLOAT_EQ(t->m_fHeight, 2.5f);
    }
  }
  EXPECT_EQ(lines, 1);
  EXPECT_EQ(plines, 1);
  EXPECT_EQ(texts, 1);
  ASSERT_NE(d.FindLayer("SOIL"), nullptr);
  EXPECT_EQ(d.FindLayer("SOIL")->color, 2);
}

// One damaged or foreign file. The content is normally written out as it stands, but two marker
// values, <half> and <folder>, tell the test to build the case itself.
struct BadFile {
  const char* name;
  std::string content;  // empty: the file does not exist
};

// The fixture holds no state of its own; it only carries the BadFile parameter to the test body.
class DxfBadFiles : public ::testing::TestWithParam<BadFile> {};

TEST_P(DxfBadFiles, GiveZeroAndAnEmptyDrawing) {
  const BadFile& c = GetParam();
  std::string path = TempDir() + c.name;
  // Removes whatever an earlier case may have left under this name, since the missing-file case
  // depends on there being nothing at the path.
  std::remove(path.c_str());
  if (c.content == "<folder>") {
    // A folder opens as a stream with a length no file has.
    path = TempDir();
  } else if (c.content == "<half>") {
    // Cuts a drawing that was written properly in two, so the first half is well formed up to the
    // cut and only its end is missing.
    CBase_SGT s;
    DrawSample(s);
    std::string full = TempDir() + "full.dxf";
    ASSERT_EQ(s.Write_MemDxf_To_File(full.c_str()), 1);
    std::string text = ReadFile(full);
    WriteFile(c.name, text.substr(0, text.size() / 2));
  } else if (!c.content.empty()) {
    WriteFile(c.name, c.content);
  }
  DXF d;
  // The drawing starts with a text in it, so the empty list checked below shows that a failed read
  // also clears what was there before, instead of leaving the old drawing in place.
  d.Write_Text(0, 0, 0, 1, 0, "old", "STANDARD", "0");
  EXPECT_EQ(d.Read_FileDxf_To_Mem(path.c_str()), 0);
  EXPECT_EQ(d.m_pHead, nullptr);
  EXPECT_EQ(d.GetEntityCount(), 0);
  EXPECT_NE(d.FindLayer("0"), nullptr) << "the default tables are in place";
  CFRect r;
  EXPECT_EQ(d.GetFRect(r), 0) << "an empty drawing has no extent";
}

// A single bad value refuses the whole file. In nan_bulge both vertices have finite coordinates
// and only one bulge is not a number, and in infinite_coordinate three of the line's four values
// are good, yet neither may leave a partial entity behind.
INSTANTIATE_TEST_SUITE_P(
    Cases, DxfBadFiles,
    ::testing::Values(BadFile{"truncated.dxf", "<half>"}, BadFile{"missing.dxf", ""}, BadFile{"folder", "<folder>"},
                      BadFile{"text.dxf", "This is a calculation book,\nnot a drawing.\n"},
                      BadFile{"no_eof.dxf", "  0\nSECTION\n  2\nENTITIES\n  0\nLINE\n  8\n0\n 10\n1\n 20\n2\n"},
                      BadFile{"bad_number.dxf",
                              "  0\nSECTION\n  2\nENTITIES\n  0\nLINE\n  8\n0\n 10\nabc\n  0\nENDSEC\n  0\nEOF\n"},
                      BadFile{"nan_bulge.dxf",
                              "  0\nSECTION\n  2\nENTITIES\n  0\nLWPOLYLINE\n  8\n0\n 90\n2\n 10\n0\n 20\n0\n 42\nnan\n"
                              " 10\n1\n 20\n0\n  0\nENDSEC\n  0\nEOF\n"},
                      BadFile{"infinite_coordinate.dxf",
                              "  0\nSECTION\n  2\nENTITIES\n  0\nLINE\n  8\n0\n 10\ninf\n 20\n0\n 11\n1\n 21\n1\n"
                              "  0\nENDSEC\n  0\nEOF\n"},
                      BadFile{"binary.dxf", "AutoCAD Binary DXF\r\n\x1a\0\0\0"s},
                      // A block whose name begins with a NUL byte: a name to the file, none to the drawing.
                      BadFile{"nul_block_name.dxf",
                              "  0\nSECTION\n  2\nBLOCKS\n  0\nBLOCK\n  2\n\0B\n  0\nENDBLK\n  0\nENDSEC\n  0\nEOF\n"s},
                      BadFile{"nul_in_text.dxf",
                              "  0\nSECTION\n  2\nENTITIES\n  0\nTEXT\n  8\n0\n  1\nA\0B\n  0\nENDSEC\n  0\nEOF\n"s}),
    [](const ::testing::TestParamInfo<BadFile>& i) {
      // Test names may hold only letters, digits and underscores, so the name is cut at the dot:
      // truncated.dxf gives truncated. A name without a dot, such as folder, is kept whole. Two
      // files that differ only after the dot would clash.
      std::string n = i.param.name;
      return n.substr(0, n.find('.'));
    });

// A carriage return inside a value is written as a blank; reading it as one
// keeps a drawing the same through a save: its texts, their widths, its extent.
TEST(DxfFiles, CarriageReturnInsideAValueReadsAsWrittenBack) {
  const std::string path = WriteFile("cr_text.dxf",
                                     "  0\nSECTION\n  2\nENTITIES\n  0\nTEXT\n  8\n0\n 10\n0\n 20\n0\n 40\n10\n"
                                     "  1\nAB\rCD\r\n  0\nENDSEC\n  0\nEOF\n");
  CBase_SGT first;
  ASSERT_EQ(first.Read_FileDxf_To_Mem(path.c_str()), 1);
  ASSERT_NE(first.m_pHead, nullptr);
  ASSERT_EQ(first.m_pHead->m_nType, DXF_TEXT);
  // Only the return between AB and CD becomes a blank. The one before the line feed belongs to the
  // line end and adds nothing to the text.
  EXPECT_EQ(static_cast<DxfText*>(first.m_pHead)->m_strText.str(), "AB CD");
  const std::string again = TempDir() + "cr_again.dxf";
  ASSERT_EQ(first.Write_MemDxf_To_File(again.c_str()), 1);
  CBase_SGT second;
  ASSERT_EQ(second.Read_FileDxf_To_Mem(again.c_str()), 1);
  ASSERT_NE(second.m_pHead, nullptr);
  EXPECT_EQ(static_cast<DxfText*>(second.m_pHead)->m_strText.str(), "AB CD");
  CFRect a, b;
  ASSERT_EQ(first.GetFRect(a), 1);
  ASSERT_EQ(second.GetFRect(b), 1);
  EXPECT_FLOAT_EQ(a.Width(), b.Width());
  EXPECT_FLOAT_EQ(a.Height(), b.Height());
}

// The group codes and values of a written file, in order.
std::vector<std::pair<std::string, std::string>> GroupPairs(const std::string& text) {
  // A DXF file alternates a line with a group code and a line with its value, so lines are taken
  // two at a time. A last code without a value is dropped.
  std::vector<std::pair<std::string, std::string>> pairs;
  std::istringstream in(text);
  std::string code, value;
  // Codes are padded on the left and lines may end in a carriage return, so both ends are trimmed:
  // "  0" compares as "0". A value's own outer blanks go too, which does not matter for the names
  // looked up here.
  auto trim = [](std::string s) {
    while (!s.empty() && (s.back() == '\r' || s.back() == ' ')) s.pop_back();
    while (!s.empty() && s.front() == ' ') s.erase(s.begin());
    return s;
  };
  while (std::getline(in, code) && std::getline(in, value)) pairs.emplace_back(trim(code), trim(value));
  return pairs;
}

// Drawings made before entities could belong to a picture element must keep
// their bytes: only a drawing holding an element gains extended data and the
// application table it names, and only its element's entities carry the tags.
TEST(DxfFiles, OnlyAnElementsEntitiesCarryExtendedData) {
  CBase_SGT c;
  DrawSample(c);
  const std::string plain = TempDir() + "plain.dxf";
  ASSERT_EQ(c.Write_MemDxf_To_File(plain.c_str()), 1);
  // Group code 1001 opens an entity's extended data with the name of its application, and APPID is
  // the table where such names are registered. Neither may appear while no entity belongs to an
  // element.
  for (const auto& [code, value] : GroupPairs(ReadFile(plain))) {
    EXPECT_NE(code, "1001");
    EXPECT_NE(value, "APPID");
  }

  DxfEntity* poly = c.m_pHead;
  while (poly && poly->m_nType != DXF_POLYLINE) poly = poly->m_pNext;
  ASSERT_NE(poly, nullptr);
  // Marks just this one polyline as part of an element. The three numbers differ from one another,
  // so a reader that swapped two of them would be noticed.
  poly->m_nTuSuKind = 8, poly->m_nTuSuSubKind = 1, poly->m_nTuSuSerial = 3;
  const std::string tagged = TempDir() + "tagged.dxf";
  ASSERT_EQ(c.Write_MemDxf_To_File(tagged.c_str()), 1);
  int apps = 0;
  // Each pair that is a 1001 code with our application's name adds one, so a total of 1 means that
  // a single entity was tagged.
  for (const auto& [code, value] : GroupPairs(ReadFile(tagged))) apps += code == "1001" && value == DXF_TUSU_APP;
  EXPECT_EQ(apps, 1);
  DXF back;
  back.Open_MemDxf();
  ASSERT_EQ(back.Read_FileDxf_To_Mem(tagged.c_str()), 1);
  // This comparison does not look at the element numbers, so the loop below checks them
  // separately. Entities other than polylines must come back with zero in all three.
  ExpectSameEntities(c, back);
  for (const DxfEntity* e = back.m_pHead; e; e = e->m_pNext) {
    const bool tag = e->m_nType == DXF_POLYLINE && e->m_nTuSuSerial != 0;
    EXPECT_EQ(e->m_nTuSuKind, tag ? 8 : 0);
    EXPECT_EQ(e->m_nTuSuSubKind, tag ? 1 : 0);
    EXPECT_EQ(e->m_nTuSuSerial, tag ? 3 : 0);
  }
}

TEST(DxfFiles, FailedSaveKeepsTheOldFile) {
  CBase_SGT c;
  DrawSample(c);
  // The folders in this path do not exist, so the save has to report 0 and must not claim success.
  EXPECT_EQ(c.Write_MemDxf_To_File((TempDir() + "no/such/folder/x.dxf").c_str()), 0);
  std::string path = WriteFile("keep.dxf", "old content");
  // A folder of that name cannot be replaced by the file.
  std::string dirPath = TempDir() + "a_folder.dxf";
  std::system(("mkdir -p '" + dirPath + "'").c_str());
  EXPECT_EQ(c.Write_MemDxf_To_File(dirPath.c_str()), 0);
  // The refused save must leave the folder standing, neither removed nor replaced.
  EXPECT_TRUE(paths::FolderExists(dirPath.c_str()));
  EXPECT_EQ(ReadFile(path), "old content");
}

}  // namespace

namespace {

// Makes a line on the heap with only its end points set; z, layer and colour stay as the
// constructor leaves them. The tests pass the result straight to Append or AppendEntity and never
// delete it themselves.
DxfLine* NewLine(float x1, float y1, float x2, float y2) {
  auto* l = new DxfLine;
  l->m_fX1 = x1, l->m_fY1 = y1, l->m_fX2 = x2, l->m_fY2 = y2;
  return l;
}

// Sets only the block's name and the insertion point. The name is not looked up here, so an insert
// may name a block that is added later or not at all, which the tests below make use of.
DxfInsert* NewInsert(const char* block, float x, float y) {
  auto* in = new DxfInsert;
  in->m_strBlock = block;
  in->m_fX = x, in->m_fY = y;
  return in;
}

}  // namespace

TEST(DxfBlocks, SelfInsertingBlockIsDrawnOnceAndReportedOnce) {
  // Block A holds a line and four inserts of A; the drawing inserts A once.
  ClearMessageLog();
  DXF d;
  const std::string path = std::string(SUITE_TEST_DATA) + "dxf_self_insert.dxf";
  ASSERT_EQ(d.Read_FileDxf_To_Mem(path.c_str()), 1);
  ASSERT_NE(d.FindSelfInsertingBlock(), nullptr);
  EXPECT_EQ(d.FindSelfInsertingBlock()->m_strName, "A");
  CFRect r;
  ASSERT_EQ(d.GetFRect(r), 1);
  EXPECT_FLOAT_EQ(r.left, 0);
  EXPECT_FLOAT_EQ(r.top, 0);
  EXPECT_FLOAT_EQ(r.right, 10);
  EXPECT_FLOAT_EQ(r.bottom, 5);
  // The log was emptied at the start, so messages of earlier tests are not counted. Reading the
  // file, asking twice for the block and measuring the extent may together give one message only.
  int reports = 0;
  for (const JsMessage& m : MessageLog()) reports += m.text.Find("A") >= 0 && m.text.Find("自身") >= 0;
  EXPECT_EQ(reports, 1);

}

TEST(DxfBlocks, CyclesThroughOtherBlocksAreFoundAndDiamondsAreNot) {
  struct Case {
    const char* what;
    // Pairs are handled in order, and the first block of the first pair is the one the drawing
    // itself inserts, so every other block must be reachable from it.
    std::vector<std::pair<const char*, const char*>> inserts;  // block -> inserted block
    const char* cycle;                                         // nullptr: none
  };
  const Case cases[] = {
      {"A inserts itself", {{"A", "A"}}, "A"},
      {"A and B insert each other", {{"A", "B"}, {"B", "A"}}, "A"},
      {"a ring of three below a plain block", {{"P", "A"}, {"A", "B"}, {"B", "C"}, {"C", "A"}}, "A"},
      {"a diamond reaches D twice", {{"A", "B"}, {"A", "C"}, {"B", "D"}, {"C", "D"}}, nullptr},
      {"an insert of an unknown block", {{"A", "Z"}}, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    DXF d;
    for (const auto& [from, to] : c.inserts) {
      // The look-up comes first because adding a block under an existing name empties it. In the
      // diamond, A comes up twice, and a plain Add_Block the second time would throw away its
      // inserts of B.
      DxfBlock* b = d.FindBlock(from) ? d.FindBlock(from) : d.Add_Block(from);
      b->Append(NewLine(0, 0, 1, 1));
      // Four inserts a level make repeated work grow fast. The diamond already reaches D 4 x 4
      // times through B and as often through C, 32 in all, and a cycle that was followed without a
      // stop would never end.
      for (int k = 0; k < 4; ++k) b->Append(NewInsert(to, static_cast<float>(k), 2));
      // An inserted block gets a line when it is first named, so it has something to draw even if
      // it inserts nothing, like D. Z is left out on purpose to stay unknown.
      if (std::string(to) != "Z" && !d.FindBlock(to)) d.Add_Block(to)->Append(NewLine(0, 0, 1, 1));
    }
    d.AppendEntity(NewInsert(c.inserts.front().first, 0, 0));
    const DxfBlock* found = d.FindSelfInsertingBlock();
    if (c.cycle) {
      ASSERT_NE(found, nullptr);
    } else {
      EXPECT_EQ(found, nullptr);
    }
    CFRect r;
    EXPECT_EQ(d.GetFRect(r), 1);  // finishes, and has the lines that are drawn
    EXPECT_TRUE(std::isfinite(r.right) && std::isfinite(r.bottom));
  }
}

TEST(DxfBlocks, LookUpIgnoresLetterCaseAndFollowsTheTables) {
  DXF d;
  d.Add_Layer("Soil", 3);
  d.Add_Block("Mark")->Append(NewLine(0, 0, 1, 1));
  // Two failed look-ups would also compare equal, so the next check makes sure that a layer is
  // really found.
  EXPECT_EQ(d.FindLayer("SOIL"), d.FindLayer("soil"));
  ASSERT_NE(d.FindLayer("sOiL"), nullptr);
  EXPECT_EQ(d.FindLayer("sOiL")->color, 3);
  EXPECT_NE(d.FindBlock("MARK"), nullptr);
  // A name has to match in full; the beginning of one is not enough.
  EXPECT_EQ(d.FindLayer("Soi"), nullptr);
  // A second block of an equal name is the first one, emptied.
  EXPECT_EQ(d.Add_Block("mark"), d.FindBlock("Mark"));
  EXPECT_EQ(d.m_aBlock.size(), 1u);
  // A new drawing forgets the old names; a table replaced whole is seen after TablesChanged.
  d.New_MemDxf();
  EXPECT_EQ(d.FindLayer("Soil"), nullptr);
  EXPECT_EQ(d.FindBlock("Mark"), nullptr);
  ASSERT_NE(d.FindLayer("0"), nullptr);
  // Writes to the table directly, which the name look-up cannot notice by itself, so TablesChanged
  // has to follow. That "0" is gone afterwards shows that it was the first layer of the new
  // drawing.
  d.m_aLayer[0].name = "Renamed";
  d.TablesChanged();
  EXPECT_NE(d.FindLayer("renamed"), nullptr);
  EXPECT_EQ(d.FindLayer("0"), nullptr);
}

TEST(DxfFiles, TextsOfAFileWithoutCodePageAreDecidedOnceForTheFile) {
  // The UTF-8 of "沉降" is byte for byte GBK "娌夐檷": alone it is UTF-8, beside
  // a plain GBK text the whole file is GBK and it reads as GBK.
  const std::string gbkAlsoUtf8 = "\xE6\xB2\x89\xE9\x99\x8D", gbk = "\xC8\xED\xCD\xC1";
  // Builds a file with no header section, so nothing declares a code page and the reader must
  // decide from the bytes of the two texts.
  auto file = [](const std::string& a, const std::string& b) {
    return "  0\nSECTION\n  2\nENTITIES\n  0\nTEXT\n  8\n0\n 10\n0\n 20\n0\n 40\n1\n  1\n" + a +
           "\n  0\nTEXT\n  8\n0\n 10\n0\n 20\n2\n 40\n1\n  1\n" + b + "\n  0\nENDSEC\n  0\nEOF\n";
  };
  struct Case {
    const char* what;
    std::string bytes;
    const char* first;
    const char* second;
  };
  // In the first case C8 opens a two-byte UTF-8 sequence, but ED cannot continue it, so the second
  // text rules out UTF-8 for the file. The first text must then follow, although its six bytes
  // alone are good UTF-8 and would read as two characters instead of three.
  const Case cases[] = {
      {"GBK", file(gbkAlsoUtf8, gbk), "娌夐檷", "软土"},
      {"UTF-8 throughout that is also GBK", file(gbkAlsoUtf8, gbkAlsoUtf8), "沉降", "沉降"},
      {"UTF-8 that cannot be GBK", file("软土", "沉降"), "软土", "沉降"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    DXF d;
    ASSERT_EQ(d.Read_FileDxf_To_Mem(WriteFile("nocodepage.dxf", c.bytes).c_str()), 1);
    const DxfText* t1 = d.FindText();
    ASSERT_NE(t1, nullptr);
    // Passing the first text makes the search go on after it, and a null pattern accepts any text.
    // The cast is there because the parameter is not a pointer to const.
    const DxfText* t2 = d.FindText(nullptr, const_cast<DxfText*>(t1));
    ASSERT_NE(t2, nullptr);
    EXPECT_EQ(t1->m_strText, c.first);
    EXPECT_EQ(t2->m_strText, c.second);
  }
}

namespace {
// A text with bytes the code page cannot hold keeps its neighbours, and the
// drawing saved from it saves again byte for byte: its texts and the header's
// extents do not move between the first save and the second. What GBK cannot
// hold is saved as the drawing's escape and read back as it was.
TEST(DxfFiles, TextWithBrokenBytesSavesTheSameTwice) {
  // The UTF-8 form of U+FFFD, the replacement character, which stands in the drawing for each byte
  // that could not be decoded.
  const std::string R = "\xEF\xBF\xBD";
  struct Case {
    const char* what;
    std::string text;     // as stored in the file
    std::string held;     // as the drawing holds it
    std::string written;  // as it is saved
  };
  // Some literals are split because a hex escape takes every hex digit that follows: "\xFFCD"
  // would be one number, not a byte and two letters. In the second case a GBK trail byte starts at
  // 0x40, so the digit 0 (0x30) cannot belong to the lead byte C8 and must survive as a character.
  const Case cases[] = {
      {"0xFF between letters", "AB\xFF" "CD", "AB" + R + "CD", "AB\\U+FFFDCD"},
      {"a lead byte before a digit", "A\xC8" "0B", "A" + R + "0B", "A\\U+FFFD0B"},
      {"a lead byte at the end", "AB\xC8", "AB" + R, "AB\\U+FFFD"},
      {"a broken byte beside Chinese", "\xC8\xED\xFF\xCD\xC1", "软" + R + "土", "\xC8\xED\\U+FFFD\xCD\xC1"},
      {"half a surrogate pair escaped", "x\\U+D800y", "x" + R + "y", "x\\U+FFFDy"},
      {"an escape GBK cannot hold", "x\\U+0E01y", "x\xE0\xB8\x81y", "x\\U+0E01y"},
      {"a square metre", "m\\U+00B2", "m\xC2\xB2", "m\\U+00B2"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The text is wide and high so that it alone decides the extents.
    const std::string path = WriteFile("broken_text.dxf",
                                       "  0\nSECTION\n  2\nHEADER\n  9\n$DWGCODEPAGE\n  3\nANSI_936\n  0\nENDSEC\n"
                                       "  0\nSECTION\n  2\nENTITIES\n  0\nTEXT\n  8\n0\n 10\n0\n 20\n0\n 40\n10\n  1\n" +
                                           c.text + "\n  0\nENDSEC\n  0\nEOF\n");
    CBase_SGT first;
    ASSERT_EQ(first.Read_FileDxf_To_Mem(path.c_str()), 1);
    const DxfText* t = first.FindText();
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->m_strText.str(), c.held);
    const std::string once = TempDir() + "broken_once.dxf", twice = TempDir() + "broken_twice.dxf";
    ASSERT_EQ(first.Write_MemDxf_To_File(once.c_str()), 1);
    CBase_SGT second;
    ASSERT_EQ(second.Read_FileDxf_To_Mem(once.c_str()), 1);
    ASSERT_NE(second.FindText(), nullptr);
    // The first save wrote the replacement character as the escape \U+FFFD, so this also shows
    // that the escape is turned back into the character on reading and does not stay as seven
    // letters.
    EXPECT_EQ(second.FindText()->m_strText.str(), c.held);
    ASSERT_EQ(second.Write_MemDxf_To_File(twice.c_str()), 1);
    EXPECT_EQ(ReadFile(once), ReadFile(twice));
    // The line feeds on both sides make the match cover the whole value line, so nothing extra
    // before or after the text goes unnoticed.
    EXPECT_NE(ReadFile(once).find("\n" + c.written + "\n"), std::string::npos);
  }
}

// A character beyond U+FFFF, which the escape cannot name, is held as the '?'
// it is saved as.
TEST(DxfFiles, TextBeyondTheEscapeIsHeldAsItIsSaved) {
  // The four bytes from F0 on are the UTF-8 of U+1F600. The escape has room for four hex digits
  // and this number needs five, so the character as a whole becomes one '?', while its neighbours
  // 软 and x are kept.
  const std::string path = WriteFile("emoji.dxf",
                                     "  0\nSECTION\n  2\nENTITIES\n  0\nTEXT\n  8\n0\n 10\n0\n 20\n0\n 40\n10\n"
                                     "  1\n\xE8\xBD\xAF\xF0\x9F\x98\x80x\n  0\nENDSEC\n  0\nEOF\n");
  CBase_SGT d;
  ASSERT_EQ(d.Read_FileDxf_To_Mem(path.c_str()), 1);
  ASSERT_NE(d.FindText(), nullptr);
  EXPECT_EQ(d.FindText()->m_strText.str(), "软?x");
}
}  // namespace
