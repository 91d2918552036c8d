// The default item of every section type through the calculation: its book
// and drawings, read back by ezdxf and LibreOffice.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <sstream>
#include <tuple>

#include "drawkit3d/base_sgt.h"
#include "drawkit3d/dxf_entity.h"
#include "drawkit3d/messages.h"
#include "item/LiningItem.h"
#include "item/lining_drawings.h"
#include "sections/LiningShapes.h"
#include "sections/tests/line_values.h"
#include "drawkit3d/numerics.h"
#include "mfc/encoding.h"
#include "sections/LiningSection.h"
#include "suite/dxf_audit.h"
#include "run_with_sketch.h"

using namespace lining;
namespace fs = std::filesystem;

namespace {

// The figures of the section's last run drawn again, as its calculation drew
// them for the given pass, into drawings the test holds.
void RunFigures(CLiningItem& item, CLiningSection& sec, int pass, ResultDrawings& d) {
  item.m_pResultDxf = &d.result;
  for (int u = 0; u < ResultDrawings::kDiagrams; ++u) item.m_pDiagramDxf[u] = &d.diagram[u];
  const int kind = sec.m_nCalcKind;
  sec.m_nCalcKind = pass;
  sec.DrawResultFigures(item.m_nSegments, sec.m_Result.states.data());
  sec.m_nCalcKind = kind;
  item.m_pResultDxf = nullptr;
  for (CBase_SGT*& g : item.m_pDiagramDxf) g = nullptr;
}

// The item's sketch as the input dialog's pane shows it: without its title.
int UntitledSketch(CLiningItem& item, CBase_SGT& c) {
  if (CLiningSection* sec = item.GetSection()) sec->m_nSketchTitle = 0;
  return item.DrawSketch(c);
}

const char kSoffice[] = "/usr/bin/soffice";

std::string RunCommand(const std::string& cmd) {
  std::string out;
  FILE* p = popen(cmd.c_str(), "r");
  if (!p) return out;
  char buf[4096];
  while (size_t n = fread(buf, 1, sizeof buf, p)) out.append(buf, n);
  pclose(p);
  return out;
}

std::string Slurp(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

struct Folder {
  fs::path dir = fs::path(::testing::TempDir()) / ("lintun_calc_" + std::to_string(getpid()));
  Folder() { fs::create_directories(dir); }
  ~Folder() { fs::remove_all(dir); }
  std::string str() const { return dir.string() + "/"; }
};

}  // namespace

TEST(LiningItemCalculate, DefaultItemOfEveryTypeWritesItsBookAndDrawings) {
  Folder work;
  std::vector<std::string> dxfs, rtfs;
  for (int type = 0; type < CLiningItem::kSectionTypes; ++type) {
    SCOPED_TRACE(type);
    CLiningItem item;
    item.m_nSectionType = type;
    const std::string base = "T" + std::to_string(type);
    const int outcome = CalculateWithSketch(item, work.str(), base);
    const fs::path book = work.dir / (base + "_HTL_JT.RTF");
    ASSERT_TRUE(fs::exists(book));
    rtfs.push_back(book.string());
    ASSERT_TRUE(fs::exists(work.dir / (base + "_HTL_JT.DXF")));
    dxfs.push_back((work.dir / (base + "_HTL_JT.DXF")).string());
    EXPECT_GE(outcome, 0);
    EXPECT_EQ(item.LastOutcome(), 0);
    EXPECT_GT(item.m_Reinforcement.m_fAsMax, 0);
    // Ten drawings: the sketch, the result drawing, the deformed shape and
    // the seven diagrams, each named by the result list.
    ASSERT_EQ(item.GetResultNum(), 11);
    for (int i = 1; i < 10; ++i) {
      const fs::path p = work.dir / item.GetDxfFileName(i).str();
      EXPECT_TRUE(fs::exists(p)) << p;
      dxfs.push_back(p.string());
    }
    EXPECT_FALSE(fs::exists(work.dir / (base + "_HTL_new")));
    EXPECT_FALSE(fs::exists(work.dir / (base + "_HTL_BMP.DXF"))) << "the book's picture is in the book only";
    // The sketch, the picture of the faces and the eight result drawings.
    const std::string rtf = Slurp(book);
    int pictures = 0;
    for (size_t at = rtf.find("{\\pict"); at != std::string::npos; at = rtf.find("{\\pict", at + 1)) ++pictures;
    EXPECT_EQ(pictures, 10);
  }

  std::string cmd = std::string(SUITE_SYSTEM_PYTHON) + " " + SUITE_TEST_DATA + "dxf_audit.py";
  for (const auto& d : dxfs) cmd += " '" + d + "'";
  const std::string audit = RunCommand(cmd + " 2>&1");
  if (audit.find("No module named") != std::string::npos) GTEST_SKIP() << "ezdxf is not installed";
  std::istringstream lines(audit);
  int files = 0;
  for (std::string l; std::getline(lines, l);) {
    std::istringstream f(l);
    std::string tag, path;
    int errors = -1, entities = 0;
    f >> tag >> path >> errors >> entities;
    EXPECT_EQ(tag, "AUDIT") << l;
    EXPECT_EQ(errors, 0) << path;
    EXPECT_GT(entities, 0) << path;
    ++files;
  }
  EXPECT_EQ(files, int(dxfs.size()));

  if (access(kSoffice, X_OK) != 0) GTEST_SKIP() << "LibreOffice is not installed";
  const fs::path out = work.dir / "lo";
  fs::create_directories(out);
  const std::string profile = "file:///tmp/lintun-calc-lo-" + std::to_string(getpid());
  std::string lo = std::string(kSoffice) + " --headless -env:UserInstallation=" + profile +
                   " --convert-to txt:Text --outdir '" + out.string() + "'";
  for (const auto& r : rtfs) lo += " '" + r + "'";
  std::system((lo + " >/dev/null 2>&1").c_str());
  std::system(("rm -rf /tmp/lintun-calc-lo-" + std::to_string(getpid())).c_str());
  for (int type = 0; type < CLiningItem::kSectionTypes; ++type) {
    SCOPED_TRACE(type);
    const fs::path txt = out / ("T" + std::to_string(type) + "_HTL_JT.txt");
    ASSERT_TRUE(fs::exists(txt)) << "LibreOffice could not read the book";
    const std::string text = enc::StoredToUtf8(Slurp(txt));
    EXPECT_NE(text.find("计算项目："), std::string::npos);
    EXPECT_NE(text.find("[ 计算条件 ]"), std::string::npos);
    EXPECT_NE(text.find("[ 荷载组合参数 ]"), std::string::npos);
    EXPECT_NE(text.find("[ 内力配筋计算 ]"), std::string::npos);
    EXPECT_NE(text.find("[ 衬砌参数 ]"), std::string::npos);
    EXPECT_NE(text.find("达到各点设定抗力条件和法向位移一致"), std::string::npos);
    EXPECT_NE(text.find("[ 根据裂缝限制调整后的纵筋面积 ]"), std::string::npos);
    EXPECT_NE(text.find("[ 满足裂缝限制的配筋结果 ]"), std::string::npos);
    EXPECT_NE(text.find("截面尺寸(抗剪)验算："), std::string::npos);
    EXPECT_EQ(text.find("VarnothScript"), std::string::npos);
  }
}

// The horseshoe's book ends its members' results without the notes on the
// crack and bar figures that every other shape writes, the flat-floor one too.
TEST(LiningItemCalculate, TheHorseshoeWritesNoResultNotes) {
  Folder work;
  for (int type : {8, 9}) {
    SCOPED_TRACE(type);
    CLiningItem item;
    item.m_nSectionType = type;
    // A crack limit that raises bars everywhere, which the notes would tell.
    item.m_Reinforcement.m_fCrackLimit = 0.01f;
    const std::string base = "H" + std::to_string(type);
    ASSERT_GE(CalculateInto(item, work.str(), base), 0);
    const std::string rtf = Slurp(work.dir / (base + "_HTL_JT.RTF"));
    ASSERT_FALSE(rtf.empty());
    EXPECT_TRUE(item.GetSection()->m_nAreaRaised);
    // "注:" as the book stores it, the colon a plain one unlike the header's.
    const std::string note = enc::Utf8ToGbk("注:");
    std::string escaped;
    for (unsigned char ch : note) {
      char hex[8];
      std::snprintf(hex, sizeof hex, ch < 0x80 ? "%c" : "\\'%02x", ch);
      escaped += hex;
    }
    EXPECT_EQ(rtf.find(escaped) != std::string::npos, type == 8) << escaped;
  }
}

// A shape that cannot be formed stops the calculation with its own text and
// leaves the results of the previous run as they were.
TEST(LiningItemCalculate, ABadShapeWritesNothingAndKeepsTheEarlierResults) {
  Folder work;
  CLiningItem item;
  item.m_nSectionType = 6;
  ASSERT_GE(CalculateInto(item, work.str(), "A"), 0);
  const std::string before = Slurp(work.dir / "A_HTL_M.DXF");
  lining_test::LineValues(item.GetSection(6)).SetValue(3, 0.5f);  // narrower than the invert arc's chord
  ClearMessageLog();
  EXPECT_EQ(CalculateInto(item, work.str(), "A"), kRunBadInput);
  bool told = false;
  for (const auto& m : MessageLog()) told |= m.level == 201 && m.text == "底部半宽太小，请修改数据再算！";
  EXPECT_TRUE(told);
  EXPECT_EQ(Slurp(work.dir / "A_HTL_M.DXF"), before);
  EXPECT_EQ(item.GetResultNum(), 11);
}

namespace {

// Entity counts by kind and colour of one drawing ("LINE/3" → 12), empty
// when ezdxf is missing; audit errors under "errors".
std::map<std::string, int> DrawingKinds(const fs::path& dxf) {
  const std::string line = RunCommand(std::string(SUITE_SYSTEM_PYTHON) + " " + SUITE_TEST_DATA + "dxf_audit.py '" +
                                      dxf.string() + "' 2>&1");
  std::map<std::string, int> kinds;
  std::istringstream f(line);
  std::string tag, path;
  int errors = -1, entities = 0;
  if (!(f >> tag >> path >> errors >> entities) || tag != "AUDIT") return kinds;
  kinds["errors"] = errors;
  for (std::string kv; f >> kv;) {
    const size_t colon = kv.rfind(':');
    kinds[kv.substr(0, colon)] = std::stoi(kv.substr(colon + 1));
  }
  return kinds;
}

int Count(const std::map<std::string, int>& kinds, const std::string& colour) {
  int n = 0;
  for (const auto& [k, v] : kinds)
    if (k.size() > colour.size() && k.compare(k.size() - colour.size() - 1, std::string::npos, "/" + colour) == 0) n += v;
  return n;
}

}  // namespace

// The sketch carries the lining's faces, the rock pressures with their
// arrows and values, the water levels and the datum.
TEST(LiningItemCalculate, SketchShowsFacesLoadsAndWaterLevels) {
  Folder work;
  const struct {
    const char* what;
    int type, symmetricLoads;
    float sideUpper, outerHead;
  } cases[] = {
      {"closed, top pressure only", 3, 1, 0, 0},
      {"closed with side pressure and outer water", 3, 1, 20, 10},
      {"open, asymmetric loads", 2, 0, 20, 0},
  };
  std::map<std::string, int> plain;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    CLiningItem item;
    item.m_nSectionType = c.type;
    item.m_Loads.m_bSymmetric = c.symmetricLoads;
    item.m_Loads.m_fSideUpper = c.sideUpper;
    item.m_Loads.m_fOuterHead = c.outerHead;
    CalculateWithSketch(item, work.str(), "K");
    const auto kinds = DrawingKinds(work.dir / "K_HTL_JT.DXF");
    if (kinds.empty()) GTEST_SKIP() << "ezdxf is not installed";
    EXPECT_EQ(kinds.at("errors"), 0);
    const int members = int(item.GetSection()->GeometryChain().size());
    const int mirrored = item.GetSection()->IsSymmetric() ? 2 : 1;
    // Two faces per member and side, in the outline's colour; the arches on
    // walls draw their floor's, walls' and feet's faces as lines.
    if (c.type == 2 || c.type == 3) {
      EXPECT_EQ((kinds.count("POLYLINE/7") ? kinds.at("POLYLINE/7") : 0) + (kinds.count("ARC/7") ? kinds.at("ARC/7") : 0), 4);
      EXPECT_GE(kinds.count("LINE/7") ? kinds.at("LINE/7") : 0, 6);
    } else {
      EXPECT_EQ(kinds.at("POLYLINE/7") + (kinds.count("ARC/7") ? kinds.at("ARC/7") : 0), 2 * members * mirrored);
    }
    // The top figure: trapezoids, arrows and values.
    EXPECT_GT(Count(kinds, "3"), 10);
    EXPECT_GE(kinds.count("TEXT/3") ? kinds.at("TEXT/3") : 0, 3);
    // The inner water mark (text and lines) always; the outer one too when
    // there is an outer head (a zero head is marked at the bottom as well).
    EXPECT_GE(kinds.count("TEXT/4") ? kinds.at("TEXT/4") : 0, 2);
    if (c.type == 3 && c.sideUpper == 0) plain = kinds;
    // A head above the section is marked at its top with what stands above.
    const std::string dxf = Slurp(work.dir / "K_HTL_JT.DXF");
    EXPECT_NE(dxf.find("6.000"), std::string::npos);
    if (c.outerHead > 0) {
      CFRect e;
      item.GetSection()->GetExtent(e);
      char text[40];
      std::snprintf(text, sizeof text, "%.3f+%.3f", double(e.Height()), double(c.outerHead - e.Height()));
      EXPECT_NE(dxf.find(text), std::string::npos) << text;
    }
    if (c.type == 3 && c.sideUpper > 0) {
      // Side figures on both walls add their own outlines, arrows and values.
      EXPECT_GE(kinds.at("TEXT/3"), plain.at("TEXT/3") + 4);
      EXPECT_GT(Count(kinds, "3"), Count(plain, "3"));
    }
  }
}

// The sketch's loads come in the order rock, the shape's own grouting, then
// the water levels over them: nothing of the pressures' colour follows the
// water marks.
TEST(LiningSketch, WaterLevelsFollowTheRockAndGroutingPressures) {
  for (int type : {3, 0, 13}) {
    SCOPED_TRACE(type);
    CLiningItem item;
    item.m_nSectionType = type;
    item.m_Loads.m_fInnerHead = 100;  // marked at the top with what stands above it
    item.m_Loads.m_fOtherGrout = 30;
    CBase_SGT canvas;
    lining::PrepareDrawing(canvas);
    ASSERT_EQ(UntitledSketch(item, canvas), 0);
    int index = 0, water = -1, lastPressure = -1, pressures = 0;
    for (const DxfEntity* e = canvas.m_pHead; e; e = e->m_pNext, ++index) {
      if (e->m_nType == DXF_TEXT && water < 0 && static_cast<const DxfText*>(e)->m_strText.str().find('+') != std::string::npos)
        water = index;
      if (e->m_nColor == 3) lastPressure = index, ++pressures;
    }
    ASSERT_GE(water, 0);
    ASSERT_GT(pressures, 10);
    EXPECT_LT(lastPressure, water);
  }
}

// The datum at the section bottom is marked at the water figure's scale, ten
// times the plain one, so it reads beside the water levels instead of standing
// as a speck at the origin.
TEST(LiningSketch, TheDatumMarkStandsAtTheWaterFiguresScale) {
  Folder work;
  CLiningItem item;
  CalculateWithSketch(item, work.str(), "K");
  CBase_SGT sketch;
  ASSERT_EQ(sketch.Read_FileDxf_To_Mem((work.dir / "K_HTL_JT.DXF").string().c_str()), 1);
  const DxfText* datum = nullptr;
  float waterHeight = 0;
  for (const DxfEntity* e = sketch.m_pHead; e; e = e->m_pNext) {
    if (e->m_nType != DXF_TEXT) continue;
    const auto* t = static_cast<const DxfText*>(e);
    if (std::string(t->m_strText.GetString()) == "0.000" && e->m_nColor == 7) datum = t;
    // The water mark comes before the shape's own wall height.
    if (std::string(t->m_strText.GetString()) == "6.000" && e->m_nColor == 4 && waterHeight == 0)
      waterHeight = t->m_fHeight;
  }
  ASSERT_NE(datum, nullptr);
  ASSERT_GT(waterHeight, 0);
  EXPECT_FLOAT_EQ(datum->m_fHeight, 30.0f);
  EXPECT_GT(datum->m_fHeight, 0.5f * waterHeight);
  // Its triangle's tip stays on the section bottom at the centre line.
  EXPECT_NEAR(datum->m_fY, 1.25f * 30.0f, 1e-3f);
}

// Each result figure is titled with its kind and the values' kind, its unit
// below; the result list names the figures as the book does.
TEST(LiningItemCalculate, ResultFiguresCarryTheirTitlesAndUnits) {
  Folder work;
  for (int seismic : {0, 1}) {
    SCOPED_TRACE(seismic);
    CLiningItem item;
    item.m_Seismic.m_bSeismic = seismic;
    CalculateInto(item, work.str(), "R");
    const char* const kind = seismic ? "(设计值,不含地震作用)" : "(设计值)";
    const struct {
      const char *suffix, *title, *unit;
    } figures[] = {{"_HTL_N", "轴力图", "单位:kN"},    {"_HTL_M", "弯矩图", "单位:kN.m"},
                   {"_HTL_W", "转角位移图", "单位:度"}, {"_HTL_F", "抗力分布图", "单位:kPa"},
                   {"_HTL_UV", "变形图", "单位:(mm)"}};
    for (const auto& f : figures) {
      const std::string dxf = Slurp(work.dir / (std::string("R") + f.suffix + ".DXF"));
      EXPECT_NE(dxf.find(enc::Utf8ToGbk(std::string(f.title) + kind)), std::string::npos) << f.suffix;
      EXPECT_NE(dxf.find(enc::Utf8ToGbk(f.unit)), std::string::npos) << f.suffix;
    }
    bool listed = false;
    for (int i = 0; i < item.GetResultNum(); ++i) listed |= item.GetResultTitle(i).str() == "抗力分布图";
    EXPECT_TRUE(listed);
  }
}

// The result list is fixed by the item name: the sketch, the result drawing,
// the deformed shape and the diagrams, and the intermediate results only
// when they are kept; every drawing is shown with the calculation book.
TEST(LiningItemCalculate, ResultListFollowsTheItemName) {
  const struct {
    const char *title, *dxf, *rtf;
  } entries[] = {{"计算简图", "N_HTL_JT.DXF", "N_HTL_JT.RTF"},   {"计算结果", "N_HTL_JG.DXF", "N_HTL_JT.RTF"},
                 {"变形图", "N_HTL_UV.DXF", "N_HTL_JT.RTF"},     {"轴力图", "N_HTL_N.DXF", "N_HTL_JT.RTF"},
                 {"剪力图", "N_HTL_Q.DXF", "N_HTL_JT.RTF"},      {"弯矩图", "N_HTL_M.DXF", "N_HTL_JT.RTF"},
                 {"切向位移图", "N_HTL_U.DXF", "N_HTL_JT.RTF"},  {"法向位移图", "N_HTL_V.DXF", "N_HTL_JT.RTF"},
                 {"转角位移图", "N_HTL_W.DXF", "N_HTL_JT.RTF"},  {"抗力分布图", "N_HTL_F.DXF", "N_HTL_JT.RTF"},
                 {"中间结果", "N_HTL_JT.DXF", "N_HTL_JG.RTF"}};
  for (int intermediate : {1, 0}) {
    SCOPED_TRACE(intermediate);
    CLiningItem item;
    item.m_bIntermediate = intermediate;
    item.SetFileName("N");
    ASSERT_EQ(item.GetResultNum(), intermediate ? 11 : 10);
    for (int i = 0; i < item.GetResultNum(); ++i) {
      EXPECT_EQ(item.GetResultTitle(i).str(), entries[i].title);
      EXPECT_EQ(item.GetDxfFileName(i).str(), entries[i].dxf);
      EXPECT_EQ(item.GetRtfFileName(i).str(), entries[i].rtf);
    }
  }
}

namespace {

struct DrawnText {
  std::string text;
  double x = 0, y = 0;
};

// The texts of an R12 drawing with their insertion points, in UTF-8.
std::vector<DrawnText> TextsOf(const fs::path& dxf) {
  std::istringstream in(Slurp(dxf));
  std::vector<DrawnText> texts;
  std::string code, value;
  bool inText = false;
  DrawnText t;
  auto trim = [](std::string s) {
    while (!s.empty() && (s.back() == '\r' || s.back() == ' ')) s.pop_back();
    size_t b = s.find_first_not_of(' ');
    return b == std::string::npos ? std::string() : s.substr(b);
  };
  while (std::getline(in, code) && std::getline(in, value)) {
    code = trim(code);
    value = trim(value);
    if (code == "0") {
      if (inText) texts.push_back(t);
      inText = value == "TEXT";
      t = DrawnText();
    } else if (inText && code == "1") {
      t.text = enc::StoredToUtf8(value);
    } else if (inText && code == "10") {
      t.x = std::stod(value);
    } else if (inText && code == "20") {
      t.y = std::stod(value);
    }
  }
  return texts;
}

const DrawnText* Find(const std::vector<DrawnText>& texts, const std::string& text) {
  for (const DrawnText& t : texts)
    if (t.text == text) return &t;
  return nullptr;
}

}  // namespace

// Every pass lays out its run figure in the result drawing beside the one
// before, and each diagram drawing receives every pass's diagram the same
// way; with seismic action the wave's force diagrams stand beside them.
TEST(LiningItemCalculate, ResultDrawingLaysOutEveryPassBesideTheLast) {
  Folder work;
  const struct {
    const char* what;
    int seismic, crack;
    std::vector<std::string> runs, moments, absent;
  } cases[] = {
      {"design and crack passes", 0, 1, {"设计荷载计算结果图", "标准荷载计算结果图"}, {"弯矩图(设计值)", "弯矩图(标准值)"},
       {"地震作用效应结果图"}},
      {"design pass only", 0, 0, {"设计荷载计算结果图"}, {"弯矩图(设计值)"}, {"标准荷载计算结果图", "弯矩图(标准值)"}},
      {"seismic action", 1, 1, {"设计荷载计算(不含地震作用)结果图", "地震作用效应结果图", "弯矩图(设计值,地震作用)"},
       {"弯矩图(设计值,不含地震作用)"}, {"标准荷载计算结果图"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    CLiningItem item;
    item.m_Seismic.m_bSeismic = c.seismic;
    item.m_Reinforcement.m_bCrack = c.crack;
    ASSERT_GE(CalculateInto(item, work.str(), "D"), 0);
    const auto result = TextsOf(work.dir / "D_HTL_JG.DXF");
    const auto moments = TextsOf(work.dir / "D_HTL_M.DXF");
    for (const std::string& t : c.runs) EXPECT_NE(Find(result, t), nullptr) << t;
    for (const std::string& t : c.moments) EXPECT_NE(Find(moments, t), nullptr) << t;
    for (const std::string& t : c.absent) {
      EXPECT_EQ(Find(result, t), nullptr) << t;
      EXPECT_EQ(Find(moments, t), nullptr) << t;
    }
    // A later pass lies to the right of the one before, on the same row.
    for (const auto* list : {&c.runs, &c.moments})
      for (size_t i = 1; i < list->size(); ++i) {
        const DrawnText* a = Find(list == &c.runs ? result : moments, (*list)[i - 1]);
        const DrawnText* b = Find(list == &c.runs ? result : moments, (*list)[i]);
        if (!a || !b) continue;
        EXPECT_GT(b->x, a->x + 100) << (*list)[i];
      }
    // The run figure holds the sketch and every diagram with its title.
    EXPECT_NE(Find(result, "计算简图"), nullptr);
    for (const char* kind : {"轴力图", "剪力图", "弯矩图", "切向位移图", "法向位移图", "转角位移图", "抗力分布图", "变形图"})
      EXPECT_NE(Find(result, std::string(kind) + (c.seismic ? "(设计值,不含地震作用)" : "(设计值)")), nullptr) << kind;
  }
}

namespace {

// What the sketch draws in one colour: the extent and the texts.
struct Drawn {
  CFRect extent;
  bool any = false;
  std::vector<std::string> texts;
};

// The points a colour's paths pass through, in drawing order: polyline
// vertices and both ends of each line (a path drawn pen stroke by pen stroke).
std::vector<std::pair<float, float>> PathPoints(const CBase_SGT& c, int colour) {
  std::vector<std::pair<float, float>> pts;
  for (const DxfEntity* e = c.m_pHead; e; e = e->m_pNext) {
    if (e->m_nColor != colour) continue;
    if (e->m_nType == DXF_POLYLINE) {
      for (const DxfVertex& v : static_cast<const DxfPolyline*>(e)->m_aVertex) pts.push_back({v.x, v.y});
    } else if (e->m_nType == DXF_LINE) {
      const auto* l = static_cast<const DxfLine*>(e);
      pts.push_back({l->m_fX1, l->m_fY1});
      pts.push_back({l->m_fX2, l->m_fY2});
    }
  }
  return pts;
}

Drawn InColour(const CBase_SGT& c, int colour) {
  Drawn d;
  for (const DxfEntity* e = c.m_pHead; e; e = e->m_pNext) {
    if (e->m_nColor != colour) continue;
    if (e->m_nType == DXF_TEXT) d.texts.push_back(static_cast<const DxfText*>(e)->m_strText.str());
    // The figure's reach is its lines; texts stand beside them.
    if (e->m_nType == DXF_TEXT) continue;
    CFRect r;
    if (!e->AddExtent(r = CFRect(1e30f, 1e30f, -1e30f, -1e30f))) continue;
    if (!d.any) d.extent = r;
    d.extent.UnionFRect(r);
    d.any = true;
  }
  return d;
}

// The lines drawn in one colour as paths: each polyline, and each run of
// lines where one starts at the end of the one before (a figure drawn point
// by point, its labels written between them).
std::vector<std::vector<DxfVertex>> LinePaths(const CBase_SGT& c, int colour) {
  std::vector<std::vector<DxfVertex>> paths;
  bool joinable = false;
  for (const DxfEntity* e = c.m_pHead; e; e = e->m_pNext) {
    if (e->m_nColor != colour) continue;
    if (e->m_nType == DXF_POLYLINE) {
      paths.push_back(static_cast<const DxfPolyline*>(e)->m_aVertex);
      joinable = false;
    } else if (e->m_nType == DXF_LINE) {
      const auto* l = static_cast<const DxfLine*>(e);
      DxfVertex a{}, b{};
      a.x = l->m_fX1, a.y = l->m_fY1, b.x = l->m_fX2, b.y = l->m_fY2;
      if (joinable && std::fabs(paths.back().back().x - a.x) < 1e-3f && std::fabs(paths.back().back().y - a.y) < 1e-3f)
        paths.back().push_back(b);
      else
        paths.push_back({a, b});
      joinable = true;
    } else if (e->m_nType != DXF_TEXT) {  // a figure's labels stand between its lines
      joinable = false;
    }
  }
  return paths;
}

// The sketch of an item whose only loads are its grout (kPa, the crown's over
// its angle in degrees), the water out of reach.
bool GroutedSketch(CLiningItem& item, float crown, float angle, float other, CBase_SGT& canvas) {
  CLiningLoads& L = item.m_Loads;
  L.m_fTopSide = L.m_fTopMid = L.m_fTopRight = L.m_fBottomSide = L.m_fBottomMid = 0;
  L.m_fSideUpper = L.m_fSideLower = L.m_fRightUpper = L.m_fRightLower = 0;
  L.m_fInnerHead = L.m_fOuterHead = -100;
  L.m_fCrownGrout = crown, L.m_fGroutAngle = angle, L.m_fOtherGrout = other;
  canvas.New_MemDxf();
  canvas.Write_Tables();
  return UntitledSketch(item, canvas) == 0;
}

bool Has(const std::vector<std::string>& texts, const std::string& t) {
  return std::find(texts.begin(), texts.end(), t) != texts.end();
}

}  // namespace

// Grouting stands outside the outer face by its pressure times the load
// scale (100 kPa at scale 1: 1 m), crown grouting over the crown only and
// the other grouting round the rest; each pressure is written once, and the
// sketch leaves the canvas's pen as it found it.
TEST(LiningSketch, GroutingStandsOutsideTheFacesByItsPressure) {
  const struct {
    const char* what;
    int type;
    float crown, other;
    std::vector<std::string> texts, absent;
    float above, below;  // beyond the crown's and the floor's outer faces, m (−1: not checked)
  } cases[] = {
      {"crown grouting on the arch on walls", 3, 100, 0, {"100.0"}, {"0.0"}, 1.0f, 0.0f},
      {"other grouting round floor and walls", 3, 0, 50, {"50.0"}, {"100.0"}, 0.0f, 0.5f},
      {"both", 3, 100, 50, {"100.0", "50.0"}, {}, 1.0f, 0.5f},
      // The plain arch's grout is measured from its springing's outer face
      // (0.45 m off the axis), 0.15 m beyond its crown's.
      {"a plain arch takes crown grouting only", 1, 100, 50, {"100.0"}, {"50.0"}, 1.15f, -1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    CLiningItem item;
    item.m_nSectionType = c.type;
    CLiningLoads& L = item.m_Loads;
    L.m_fTopSide = L.m_fTopMid = L.m_fTopRight = L.m_fBottomSide = L.m_fBottomMid = 0;
    L.m_fSideUpper = L.m_fSideLower = L.m_fRightUpper = L.m_fRightLower = 0;
    L.m_fInnerHead = L.m_fOuterHead = -100;  // no water marks in the way
    L.m_fCrownGrout = c.crown;
    L.m_fOtherGrout = c.other;
    CBase_SGT canvas;
    canvas.New_MemDxf();
    canvas.Write_Tables();
    const int depth = canvas.GetEnvDepth();
    const int colour = canvas.m_nCurColor;
    ASSERT_EQ(UntitledSketch(item, canvas), 0);
    EXPECT_EQ(canvas.GetEnvDepth(), depth);
    EXPECT_EQ(canvas.m_nCurColor, colour);
    const Drawn g = InColour(canvas, 3);
    ASSERT_TRUE(g.any);
    for (const auto& t : c.texts) EXPECT_TRUE(Has(g.texts, t)) << t;
    for (const auto& t : c.absent) EXPECT_FALSE(Has(g.texts, t)) << t;
    CFRect ext;
    item.GetSection()->GetExtent(ext);
    const float s = 1000.0f / std::max(ext.Width(), ext.Height());
    // The outer faces: the crown half its thickness above the axis, the floor half below.
    const float crownFace = ext.bottom + 0.3f, floorFace = ext.top - 0.3f;
    if (c.above > 0) {
      EXPECT_NEAR(g.extent.bottom / s, crownFace + c.above, 0.01f);
    } else {
      EXPECT_LT(g.extent.bottom / s, crownFace);
    }
    if (c.below > 0) {
      EXPECT_NEAR(g.extent.top / s, floorFace - c.below, 0.01f);
    }
  }
}

// The rock pressure figures stand at the shape's load scale, in hundredths of
// a metre per kN/m as its grouting does: 70 kN/m on the crown at scale 1
// reach 0.7 m above their base line, at scale 2 twice that, whatever the
// section's size.
// Every shape's sketch is the base's part first — the rock and water
// pressures and the shape's own loads — then the shape's outline and its
// dimensions over them.
TEST(LiningSketch, TheBasesLoadsComeFirstThenTheShapesOutline) {
  auto entities = [](const CBase_SGT& g) {
    std::vector<std::tuple<int, int, float, float>> out;
    for (const DxfEntity* e = g.m_pHead; e; e = e->m_pNext) {
      CFRect r(1e30f, 1e30f, -1e30f, -1e30f);
      e->AddExtent(r);
      out.emplace_back(e->m_nType, e->m_nColor, r.left, r.top);
    }
    return out;
  };
  for (int type = 0; type < 14; ++type) {
    SCOPED_TRACE(type);
    CLiningItem item;
    item.m_nSectionType = type;
    CBase_SGT sketch, loads;
    for (CBase_SGT* g : {&sketch, &loads}) g->New_MemDxf(), g->Write_Tables();
    ASSERT_EQ(UntitledSketch(item, sketch), 0);
    const lining::CLiningSection& sec = *item.GetSection();
    // The sketch's arrow heads, in proportion to its texts.
    loads.m_fArrowLen = 0.5f * sec.m_fTextHeight;
    loads.m_fArrowWidth = 0.2f * sec.m_fTextHeight;
    sec.CLiningSection::DrawSketch(&loads);
    const auto all = entities(sketch), first = entities(loads);
    ASSERT_FALSE(first.empty());
    ASSERT_GT(all.size(), first.size()) << "the outline and the dimensions follow";
    for (size_t i = 0; i < first.size(); ++i) EXPECT_EQ(all[i], first[i]) << "entity " << i;
  }
}

TEST(LiningSketch, RockPressureFiguresStandAtTheLoadScale) {
  for (const float scale : {1.0f, 2.0f}) {
    for (const int type : {3, 1}) {
      SCOPED_TRACE(std::to_string(type) + " at scale " + std::to_string(scale));
      CLiningItem item;
      item.m_nSectionType = type;
      CLiningLoads& L = item.m_Loads;
      L.m_fBottomSide = L.m_fBottomMid = L.m_fSideUpper = L.m_fSideLower = L.m_fRightUpper = L.m_fRightLower = 0;
      L.m_fTopSide = L.m_fTopMid = L.m_fTopRight = 70;
      L.m_fCrownGrout = L.m_fOtherGrout = 0;
      L.m_fInnerHead = L.m_fOuterHead = -100;
      item.GetSection()->m_fLoadScale = scale;
      CBase_SGT canvas;
      canvas.New_MemDxf();
      canvas.Write_Tables();
      ASSERT_EQ(UntitledSketch(item, canvas), 0);
      const Drawn g = InColour(canvas, 3);
      ASSERT_TRUE(g.any);
      EXPECT_TRUE(Has(g.texts, "70.0"));
      CFRect ext;
      item.GetSection()->GetExtent(ext);
      const float s = 1000.0f / std::max(ext.Width(), ext.Height());
      EXPECT_NEAR(g.extent.Height() / s, 0.7f * scale, 0.005f);
    }
  }
}

// The crown grouting of the three-centre arch on walls spreads by its angle:
// within 20° it stays on the crown arch (30°), at 40° it goes on over the
// upper side arcs.
TEST(LiningSketch, CrownGroutingSpreadsByItsAngle) {
  auto width = [](float angle) {
    CLiningItem item;
    item.m_nSectionType = 6;
    CLiningLoads& L = item.m_Loads;
    L.m_fTopSide = L.m_fTopMid = L.m_fTopRight = L.m_fBottomSide = L.m_fBottomMid = 0;
    L.m_fInnerHead = L.m_fOuterHead = -100;
    L.m_fOtherGrout = 0;
    L.m_fCrownGrout = 100;
    L.m_fGroutAngle = angle;
    CBase_SGT canvas;
    canvas.New_MemDxf();
    canvas.Write_Tables();
    UntitledSketch(item, canvas);
    CFRect ext;
    item.GetSection()->GetExtent(ext);
    return InColour(canvas, 3).extent.Width() / (1000.0f / std::max(ext.Width(), ext.Height()));
  };
  // The grout line stands 1 m outside the crown's outer face: radius 3 + 0.3 + 1.
  const float within = width(20), beyond = width(40), crownArc = 2 * 4.3f * std::sin(30 * 3.1415927f / 180);
  EXPECT_NEAR(within, 2 * 4.3f * std::sin(20 * 3.1415927f / 180), 0.1f);
  EXPECT_GT(beyond, crownArc + 0.3f);
}

// The plain arch's crown grout is one arc about the arch's centre, p·g/100
// outside the springing's outer face (R + t_L/2), over the grouting angle on
// each side as far as that side's angle goes, with its arrows every 18° from
// its right end onto that face and one at its left end.
TEST(LiningSketch, ThePlainArchGroutsItsCrownAboutItsCentre) {
  const struct {
    const char* what;
    bool symmetric;
    float groutAngle, right, left;  // degrees: the angle, the arc's reach right and left of the crown
  } cases[] = {{"within the arch", true, 30, 30, 30},
               {"beyond it", true, 90, 60, 60},
               {"two sides, the right one shorter", false, 50, 45, 50}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    CLiningItem item;
    item.m_nSectionType = 1;
    auto& arch = dynamic_cast<CLiningArch&>(*item.GetSection());
    arch.m_fLeftFootThickness = 0.9f, arch.m_fCrownThickness = 0.6f;
    if (!c.symmetric) arch.m_nSymmetric = 0, arch.m_fAngleRight = 45, arch.m_fRightFootThickness = 0.7f;
    CBase_SGT canvas;
    ASSERT_TRUE(GroutedSketch(item, 100, c.groutAngle, 0, canvas));
    const float s = arch.m_fDrawScale;
    const double R = 5, face = R + 0.45, cy = -R * std::cos(60 * 3.14159265358979 / 180);
    std::vector<const DxfArc*> arcs;
    std::vector<const DxfLine*> shafts;
    for (const DxfEntity* e = canvas.m_pHead; e; e = e->m_pNext) {
      if (e->m_nColor != 3) continue;
      if (e->m_nType == DXF_ARC) arcs.push_back(static_cast<const DxfArc*>(e));
      if (e->m_nType == DXF_LINE) shafts.push_back(static_cast<const DxfLine*>(e));
    }
    ASSERT_EQ(arcs.size(), 1u);
    EXPECT_NEAR(arcs[0]->m_fCX, 0, 1e-3);
    EXPECT_NEAR(arcs[0]->m_fCY, cy * s, 1e-2);
    EXPECT_NEAR(arcs[0]->m_fR, (face + 1) * s, 1e-2);
    EXPECT_NEAR(arcs[0]->m_fA1, 90 - c.right, 1e-3);
    EXPECT_NEAR(arcs[0]->m_fA2, 90 + c.left, 1e-3);
    const int arrows = int(std::ceil((c.right + c.left) / 18.0 - 1e-6)) + 1;
    int onFace = 0;
    for (const DxfLine* l : shafts) {
      const double r1 = std::hypot(l->m_fX1, l->m_fY1 - cy * s) / s, r2 = std::hypot(l->m_fX2, l->m_fY2 - cy * s) / s;
      onFace += std::fabs(r1 - (face + 1)) < 1e-3 && std::fabs(r2 - face) < 1e-3;
    }
    EXPECT_EQ(onFace, arrows);
  }
}

// The open horseshoe's other grouting of 100 kPa at scale 1 stands on its
// side arches with eleven arrows on each and its value.
TEST(LiningSketch, SideArchGroutingOfTheOpenHorseshoe) {
  CLiningItem item;
  item.m_nSectionType = 10;
  CLiningLoads& L = item.m_Loads;
  L.m_fTopSide = L.m_fTopMid = L.m_fTopRight = L.m_fSideUpper = L.m_fSideLower = 0;
  L.m_fRightUpper = L.m_fRightLower = 0;
  L.m_fCrownGrout = 0;
  L.m_fOtherGrout = 100;
  CBase_SGT canvas;
  canvas.New_MemDxf();
  canvas.Write_Tables();
  ASSERT_EQ(UntitledSketch(item, canvas), 0);
  int arrows = 0;
  for (const DxfEntity* e = canvas.m_pHead; e; e = e->m_pNext) arrows += e->m_nColor == 3 && e->m_nType == DXF_SOLID;
  EXPECT_EQ(arrows, 22);
  EXPECT_TRUE(Has(InColour(canvas, 3).texts, "100.0"));
}

// The ring's grout lines are arcs about its centre: the crown's over its
// angle either side of the top, 1 m (100 kPa at scale 1) outside the outer
// face, its value 2 heights left and 1.5 below the line's top; the other
// grouting's under the lower half, 0.5 m out, its value 1.5 heights above the
// line's bottom.
TEST(LiningSketch, TheRingGroutsWithArcsAboutItsCentre) {
  CLiningItem item;
  item.m_nSectionType = 0;
  item.m_Loads.m_fGroutAngle = 30;
  CBase_SGT canvas;
  ASSERT_TRUE(GroutedSketch(item, 100, 30, 50, canvas));
  const auto& ring = dynamic_cast<const CLiningCircle&>(*item.GetSection());
  const float R = ring.m_fRadius, face = R + ring.m_fThickness / 2, s = 1000.0f / (2 * R), T = 40;
  const struct {
    const char* what;
    float radius, from, to;
    const char* text;
    float textY;
  } cases[] = {{"crown", face + 1, 60, 120, "100.0", (R + face + 1) * s - 1.5f * T},
               {"other", face + 0.5f, 180, 360, "50.0", (R - face - 0.5f) * s + 1.5f * T}};
  std::vector<const DxfArc*> arcs;
  std::map<std::string, const DxfText*> texts;
  for (const DxfEntity* e = canvas.m_pHead; e; e = e->m_pNext) {
    if (e->m_nColor != 3) continue;
    if (e->m_nType == DXF_ARC) arcs.push_back(static_cast<const DxfArc*>(e));
    if (e->m_nType == DXF_TEXT) texts[static_cast<const DxfText*>(e)->m_strText.str()] = static_cast<const DxfText*>(e);
  }
  ASSERT_EQ(arcs.size(), 2u);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const auto it = std::find_if(arcs.begin(), arcs.end(),
                                 [&](const DxfArc* a) { return std::fabs(a->m_fR - c.radius * s) < 0.05f; });
    ASSERT_NE(it, arcs.end());
    EXPECT_NEAR((*it)->m_fCX, 0, 0.05f);
    EXPECT_NEAR((*it)->m_fCY, R * s, 0.05f);
    EXPECT_NEAR(std::fmod((*it)->m_fA1 + 360.0f, 360.0f), std::fmod(c.from, 360.0f), 0.01f);
    EXPECT_NEAR(std::fmod((*it)->m_fA2 + 360.0f, 360.0f), std::fmod(c.to, 360.0f), 0.01f);
    // The other grout's line is the lower half circle, written from −180° to 0°.
    if (c.from == 180) {
      EXPECT_FLOAT_EQ((*it)->m_fA1, -180);
      EXPECT_FLOAT_EQ((*it)->m_fA2, 0);
    }
    ASSERT_TRUE(texts.count(c.text));
    EXPECT_NEAR(texts[c.text]->m_fX, -2 * T, 0.05f);
    EXPECT_NEAR(texts[c.text]->m_fY, c.textY, 0.05f);
  }
}

// The sketch dimensions every member on its left half: radius and central
// angle of an arc, length of a straight member, the thickness across it; and
// the half width and the heights below, along and above the walls. (The ring
// and the frame have sizes of their own.)
TEST(LiningSketch, EveryMemberIsDimensioned) {
  const struct {
    const char* what;
    int type;
    std::vector<std::string> texts;
  } cases[] = {
      {"arch on walls: floor, wall, crown", 3, {"3.000", "6.000", "3.464", "60.0", "0.600"}},
      {"three-centre arch on walls: invert, lower and upper side arcs, wall, crown", 6,
       {"3.000", "10.745", "8.598", "10.0", "13.9", "12.4", "30.0", "0.800", "6.000", "1.500", "0.600"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    CLiningItem item;
    item.m_nSectionType = c.type;
    CBase_SGT canvas;
    canvas.New_MemDxf();
    canvas.Write_Tables();
    ASSERT_EQ(UntitledSketch(item, canvas), 0);
    const Drawn d = InColour(canvas, 4);
    for (const auto& t : c.texts) EXPECT_TRUE(Has(d.texts, t)) << t;
  }
}

// The ring's sketch tells its radius along an arrow at 45° from the centre
// and its thickness at the lower left, nothing else; its result diagrams tell
// the end of the horizontal diameter once on each half, beside the ordinate.
TEST(LiningSketch, TheRingDrawsItsOwnSizesAndTellsItsDiameterOnce) {
  Folder work;
  CLiningItem item;
  item.m_nSectionType = 0;
  CBase_SGT canvas;
  canvas.New_MemDxf();
  canvas.Write_Tables();
  ASSERT_EQ(UntitledSketch(item, canvas), 0);
  std::vector<const DxfText*> sizes;
  for (const DxfEntity* e = canvas.m_pHead; e; e = e->m_pNext)
    // The water levels' marks are written larger.
    if (e->m_nColor == 4 && e->m_nType == DXF_TEXT && static_cast<const DxfText*>(e)->m_fHeight == 40)
      sizes.push_back(static_cast<const DxfText*>(e));
  ASSERT_EQ(sizes.size(), 2u);
  EXPECT_EQ(sizes[0]->m_strText.str(), "5.000");
  EXPECT_FLOAT_EQ(sizes[0]->m_fAngle, 45);
  EXPECT_EQ(sizes[1]->m_strText.str(), "1.000");
  EXPECT_LT(sizes[1]->m_fX, 0);
  EXPECT_LT(sizes[1]->m_fY, 5 * 100.0f);  // under the centre (scale 100 a metre)

  ASSERT_GE(CalculateInto(item, work.str(), "R"), 0);
  CLiningSection& sec = *item.GetSection();
  ResultDrawings d;
  RunFigures(item, sec, 0, d);
  const CBase_SGT& g = d.diagram[0];
  const float T = 40;
  struct Label { float x, y; };
  std::vector<Label> labels;
  for (const DxfEntity* e = g.m_pHead; e; e = e->m_pNext) {
    float v = 0;
    if (e->m_nColor == 3 && e->m_nType == DXF_TEXT && static_cast<const DxfText*>(e)->GetNumber(v))
      labels.push_back({static_cast<const DxfText*>(e)->m_fX, static_cast<const DxfText*>(e)->m_fY});
  }
  // The bottom and the crown once, 2T left of the centre line; the diameter's
  // ends on both halves at one level, 5T outside the left ordinate and 2T
  // outside the right one.
  ASSERT_EQ(labels.size(), 4u);
  std::sort(labels.begin(), labels.end(), [](const Label& a, const Label& b) { return a.y < b.y; });
  std::vector<Label> ends, centre;
  for (size_t k = 0; k < labels.size(); ++k) {
    const bool paired = (k > 0 && std::fabs(labels[k].y - labels[k - 1].y) < 0.01f) ||
                        (k + 1 < labels.size() && std::fabs(labels[k].y - labels[k + 1].y) < 0.01f);
    (paired ? ends : centre).push_back(labels[k]);
  }
  ASSERT_EQ(ends.size(), 2u);
  ASSERT_EQ(centre.size(), 2u);
  EXPECT_NEAR(centre[0].x, centre[1].x, 0.01f);
  const float axisX = centre[0].x + 2 * T;
  EXPECT_NEAR(ends[0].x + ends[1].x, 2 * axisX - 3 * T, 0.05f);
  // The shear vanishes on the centre line: its bottom and crown values stand
  // above their points.
  int zeroAbove = 0, zeros = 0;
  std::vector<std::pair<float, float>> points;
  for (const auto& path : LinePaths(d.diagram[1], 3))
    for (const DxfVertex& p : path) points.push_back({p.x, p.y});
  for (const DxfEntity* e = d.diagram[1].m_pHead; e; e = e->m_pNext) {
    if (e->m_nColor != 3 || e->m_nType != DXF_TEXT) continue;
    const auto* t = static_cast<const DxfText*>(e);
    float v = 1;
    if (!t->GetNumber(v) || v != 0) continue;
    ++zeros;
    zeroAbove += std::any_of(points.begin(), points.end(), [&](const auto& p) {
      return std::fabs(t->m_fX - (p.first - 2 * T)) < 0.01f && std::fabs(t->m_fY - (p.second + 2 * T)) < 0.01f;
    });
  }
  EXPECT_EQ(zeros, 2);
  EXPECT_EQ(zeroAbove, 2);
}

// The arch on walls sketches its own sizes: the half width and the wall
// height once, the floor's, wall's, springing's and crown's thicknesses by
// arrows (each its own value, the springing's along its radius), the crown's
// radius along its arrow at 90° + θ/2 and the half central angle.
TEST(LiningSketch, TheArchOnWallsDrawsItsOwnSizes) {
  CLiningItem item;
  item.m_nSectionType = 3;
  auto& w = dynamic_cast<CLiningArchWall&>(*item.GetSection());
  lining_test::LineValues(&w).SetValue(1, 0.7), lining_test::LineValues(&w).SetValue(4, 0.5), lining_test::LineValues(&w).SetValue(7, 0.9), lining_test::LineValues(&w).SetValue(8, 0.4);  // tf, tw, ts, tc
  CBase_SGT canvas;
  canvas.New_MemDxf();
  canvas.Write_Tables();
  ASSERT_EQ(UntitledSketch(item, canvas), 0);
  std::map<std::string, std::vector<const DxfText*>> sizes;
  for (const DxfEntity* e = canvas.m_pHead; e; e = e->m_pNext)
    if (e->m_nColor == 4 && e->m_nType == DXF_TEXT)
      sizes[static_cast<const DxfText*>(e)->m_strText.str()].push_back(static_cast<const DxfText*>(e));
  for (const char* t : {"3.000", "3.464", "60.0", "0.700", "0.500", "0.900", "0.400"})
    EXPECT_EQ(sizes[t].size(), 1u) << t;
  // The wall height once by the shape, beside the water mark's.
  EXPECT_EQ(sizes["6.000"].size(), 2u);
  EXPECT_EQ(sizes.count("0.650"), 0u) << "no mean thickness of the arch";
  ASSERT_EQ(sizes["3.464"].size(), 1u);
  EXPECT_FLOAT_EQ(sizes["3.464"][0]->m_fAngle, 120);
  // The thicknesses in the text height.
  for (const char* t : {"0.700", "0.500", "0.900", "0.400"}) {
    ASSERT_EQ(sizes[t].size(), 1u) << t;
    EXPECT_FLOAT_EQ(sizes[t][0]->m_fHeight, 40) << t;
  }
  // The crown's thickness on the centre line, upright, a tenth of its
  // arrows' length off it.
  ASSERT_EQ(sizes["0.400"].size(), 1u);
  EXPECT_NEAR(std::fabs(sizes["0.400"][0]->m_fX), 0.2f * 40, 0.01f);
  EXPECT_FLOAT_EQ(sizes["0.400"][0]->m_fAngle, 90);
}

// The horseshoe sketches each arc's radius and angle and the thicknesses at
// the invert's lowest point, the springing and the crown, and no overall
// sizes or mean thicknesses of its members.
TEST(LiningSketch, TheHorseshoeDrawsItsOwnSizes) {
  CLiningItem item;
  item.m_nSectionType = 9;
  auto& h = dynamic_cast<CLiningHorseshoe&>(*item.GetSection());
  h.m_fInvertThickness = 0.7f, h.m_fSideThickness = 0.5f, h.m_fCrownThickness = 0.4f;
  CBase_SGT canvas;
  canvas.New_MemDxf();
  canvas.Write_Tables();
  ASSERT_EQ(UntitledSketch(item, canvas), 0);
  std::map<std::string, int> sizes;
  for (const DxfEntity* e = canvas.m_pHead; e; e = e->m_pNext)
    if (e->m_nColor == 4 && e->m_nType == DXF_TEXT && static_cast<const DxfText*>(e)->m_fHeight == 40)
      ++sizes[static_cast<const DxfText*>(e)->m_strText.str()];
  const std::vector<LiningMember> chain = h.GeometryChain();
  ASSERT_EQ(chain.size(), 3u);
  char text[32];
  for (const LiningMember& m : chain) {
    std::snprintf(text, sizeof text, "%.3f", double(m.radius));
    EXPECT_GE(sizes[text], 1) << "radius " << text;
  }
  for (const char* t : {"0.700", "0.500", "0.400"}) EXPECT_EQ(sizes[t], 1) << t;
  std::snprintf(text, sizeof text, "%.3f", double(h.GetHalfWidth(1)));
  EXPECT_EQ(sizes.count(text), 0u) << "no overall half width " << text;
  EXPECT_EQ(sizes.count("0.450"), 0u) << "no mean thickness of the crown";
}

// The horseshoe's faces end where they meet their neighbours' faces (the
// corners worked by hand from the defaults: the invert's and the side arch's
// faces cross at 255.821° and 254.237° about the invert's centre), the invert
// one arc across the centre line; a crown thinner at its vertex than at its
// springing is drawn in fifty pieces from the springing's corner to the vertex.
TEST(LiningSketch, TheHorseshoeFacesMeetAtTheirCorners) {
  const double s = 1272.93 / 9;  // the default sketch's units per metre
  const double R1 = 9, R2 = 9, R3 = 4.08203, xs = 5.46486, ys = 4.80667, yc = 2.76565;
  const struct {
    double cx, cy, r, from, to;
  } arcs[] = {
      {0, R1, R1 - 0.3, 255.8208, 284.1792},   {xs, ys, R2 - 0.3, 180.5361, 209.1792},
      {-xs, ys, R2 - 0.3, 330.8208, 359.4639}, {0, yc, R3 - 0.3, 31.2074, 90},
      {0, yc, R3 - 0.3, 90, 148.7926},         {0, R1, R1 + 0.3, 254.2365, 285.7635},
      {xs, ys, R2 + 0.3, 179.5104, 210.7635},  {-xs, ys, R2 + 0.3, 329.2365, 0.4896},
      {0, yc, R3 + 0.3, 28.9408, 90},          {0, yc, R3 + 0.3, 90, 151.0592}};
  auto degrees = [](double a) { return std::fmod(a + 720.0, 360.0); };
  {
    CLiningItem item;
    item.m_nSectionType = 9;
    CBase_SGT canvas;
    canvas.New_MemDxf();
    canvas.Write_Tables();
    ASSERT_EQ(UntitledSketch(item, canvas), 0);
    ASSERT_NEAR(item.GetSection()->m_fDrawScale, s, 0.01);
    std::vector<const DxfArc*> faces;
    for (const DxfEntity* e = canvas.m_pHead; e; e = e->m_pNext)
      if (e->m_nColor == 7 && e->m_nType == DXF_ARC) faces.push_back(static_cast<const DxfArc*>(e));
    ASSERT_EQ(faces.size(), std::size(arcs));
    for (const auto& a : arcs) {
      int found = 0;
      for (const DxfArc* f : faces)
        if (std::hypot(f->m_fCX - a.cx * s, f->m_fCY - a.cy * s) < 0.05 && std::fabs(f->m_fR - a.r * s) < 0.05 &&
            std::fabs(degrees(f->m_fA1) - a.from) < 0.002 && std::fabs(degrees(f->m_fA2) - degrees(a.to)) < 0.002)
          ++found;
      EXPECT_EQ(found, 1) << a.cx << " " << a.cy << " " << a.r << " " << a.from << ".." << a.to;
    }
  }
  CLiningItem item;
  item.m_nSectionType = 9;
  dynamic_cast<CLiningHorseshoe&>(*item.GetSection()).m_fCrownThickness = 0.4f;
  CBase_SGT canvas;
  canvas.New_MemDxf();
  canvas.Write_Tables();
  ASSERT_EQ(UntitledSketch(item, canvas), 0);
  // Drawn stroke by stroke as the pen goes.
  std::vector<const DxfLine*> crown;
  for (const DxfEntity* e = canvas.m_pHead; e; e = e->m_pNext) {
    if (e->m_nColor == 7 && e->m_nType == DXF_LINE) crown.push_back(static_cast<const DxfLine*>(e));
    EXPECT_FALSE(e->m_nColor == 7 && e->m_nType == DXF_POLYLINE) << "no face as one polyline";
  }
  ASSERT_GE(crown.size(), 4u * 50) << "two halves on each face";
  // The left half of the inner face, from the vertex to the springing's
  // corner in fifty strokes, each starting where the last one ended.
  const struct { double x, y; } ends[] = {{0, yc + R3 - 0.2}, {-3.23476, 4.72526}};
  int left = 0;
  for (size_t k = 0; k + 49 < crown.size(); ++k) {
    bool unbroken = true;
    for (size_t i = k + 1; i < k + 50; ++i)
      unbroken = unbroken && crown[i]->m_fX1 == crown[i - 1]->m_fX2 && crown[i]->m_fY1 == crown[i - 1]->m_fY2;
    if (unbroken && std::hypot(crown[k]->m_fX1 - ends[0].x * s, crown[k]->m_fY1 - ends[0].y * s) < 0.05 &&
        std::hypot(crown[k + 49]->m_fX2 - ends[1].x * s, crown[k + 49]->m_fY2 - ends[1].y * s) < 0.05)
      ++left;
  }
  EXPECT_EQ(left, 1);
}

// At a kinked springing the side arch's thickness is measured between the
// points where its faces meet the crown's faces, not across the axis; with a
// crown of a half circle the two coincide.
TEST(LiningSketch, TheHorseshoeMeasuresItsSideArchWhereTheFacesMeet) {
  for (float crown : {60.0f, 90.0f}) {
    SCOPED_TRACE(crown);
    CLiningItem item;
    item.m_nSectionType = 9;
    auto& h = dynamic_cast<CLiningHorseshoe&>(*item.GetSection());
    h.m_fSideThickness = 0.5f;
    h.m_fCrownHalfAngle = crown;
    CBase_SGT canvas;
    canvas.New_MemDxf();
    canvas.Write_Tables();
    ASSERT_EQ(UntitledSketch(item, canvas), 0);
    const double s = h.m_fDrawScale;
    // The faces' meeting points worked as two circles' crossing on the left.
    const double a1 = 15 * kPi / 180, a2 = 30 * kPi / 180, a3 = crown * kPi / 180;
    const double r = 9 * (1 - std::cos(a1)), v = 9 * std::sin(a2), D = 9 * std::sin(a1) + 9 * (1 - std::cos(a2));
    const double R3 = D / std::sin(a3), xs = 9 - D, ys = r + v, yc = ys - R3 * std::cos(a3);
    auto meet = [&](double off) {
      const double r1 = 9 + off, r2 = R3 + off, dx = -xs, dy = yc - ys, d = std::hypot(dx, dy);
      const double along = (r1 * r1 - r2 * r2 + d * d) / (2 * d), across = std::sqrt(r1 * r1 - along * along);
      const double mx = xs + along * dx / d, my = ys + along * dy / d;
      // Of the two crossings, the one up at the springing.
      const double px = mx - across * dy / d, py = my + across * dx / d;
      const double qx = mx + across * dy / d, qy = my - across * dx / d;
      return py > qy ? std::array<double, 2>{px, py} : std::array<double, 2>{qx, qy};
    };
    for (double off : {-0.25, 0.25}) {
      const auto p = meet(off);
      int arrows = 0;
      for (const DxfEntity* e = canvas.m_pHead; e; e = e->m_pNext)
        if (e->m_nColor == 4 && e->m_nType == DXF_LINE) {
          const auto* l = static_cast<const DxfLine*>(e);
          if (std::hypot(l->m_fX2 - p[0] * s, l->m_fY2 - p[1] * s) < 0.05) ++arrows;
        }
      EXPECT_EQ(arrows, 1) << "an arrow onto the face point " << p[0] << ", " << p[1];
    }
  }
}

// The arch on walls grouts its crown over the grouting angle, no further than
// the arch goes, with an arrow every 18° and one at the end, its value 2T left
// of the centre line under the top of its arc; the other parts' pressure runs
// under the floor from outer corner to outer corner, its value 2T left.
TEST(LiningSketch, TheArchOnWallsGroutsItsCrownAndItsFloorAndWalls) {
  const struct {
    float angle, other;
    int arrows;
  } cases[] = {{40, 0, 6}, {70, 0, 8}, {40, 50, -1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.angle);
    CLiningItem item;
    item.m_nSectionType = 3;
    CLiningLoads& L = item.m_Loads;
    L.m_fTopSide = L.m_fTopMid = L.m_fTopRight = L.m_fBottomSide = L.m_fBottomMid = 0;
    L.m_fSideUpper = L.m_fSideLower = L.m_fRightUpper = L.m_fRightLower = 0;
    L.m_fCrownGrout = 100, L.m_fGroutAngle = c.angle, L.m_fOtherGrout = c.other;
    CBase_SGT canvas;
    canvas.New_MemDxf();
    canvas.Write_Tables();
    ASSERT_EQ(UntitledSketch(item, canvas), 0);
    const auto& w = dynamic_cast<const CLiningArchWall&>(*item.GetSection());
    CFRect ext;
    w.GetExtent(ext);
    const float s = 1000.0f / std::max(ext.Width(), ext.Height()), T = 40;
    const double R = w.GetCrownRadius(), cy = w.m_fWallHeight - R * std::cos(w.m_fCrownHalfAngle * 3.1415927 / 180),
                 r = R + w.m_fCrownThick / 2 + 1;
    int arrows = 0;
    const DxfText* crown = nullptr;
    const DxfText* other = nullptr;
    bool floorLine = false;
    const float xo = (w.m_fFloorHalfWidth + w.m_fWallThick / 2) * s, yl = (-w.m_fFloorThick / 2 - 0.5f) * s;
    for (const DxfEntity* e = canvas.m_pHead; e; e = e->m_pNext) {
      if (e->m_nColor != 3) continue;
      arrows += e->m_nType == DXF_SOLID;
      if (e->m_nType == DXF_TEXT) {
        const auto* t = static_cast<const DxfText*>(e);
        if (t->m_strText.str() == "100.0") crown = t;
        if (t->m_strText.str() == "50.0") other = t;
      }
      if (e->m_nType == DXF_LINE) {
        const auto* l = static_cast<const DxfLine*>(e);
        floorLine = floorLine || (std::fabs(l->m_fX1 + xo) < 0.05f && std::fabs(l->m_fX2 - xo) < 0.05f &&
                                  std::fabs(l->m_fY1 - yl) < 0.05f && std::fabs(l->m_fY2 - yl) < 0.05f);
      }
    }
    ASSERT_NE(crown, nullptr);
    EXPECT_NEAR(crown->m_fX, -2 * T, 0.01f);
    EXPECT_NEAR(crown->m_fY, (cy + r) * s - 1.5f * T, 0.05f);
    if (c.arrows >= 0) {
      EXPECT_EQ(arrows, c.arrows);
    } else {
      ASSERT_NE(other, nullptr);
      EXPECT_NEAR(other->m_fX, -2 * T, 0.01f);
      EXPECT_NEAR(other->m_fY, yl + 1.5f * T, 0.05f);
      EXPECT_TRUE(floorLine);
    }
  }
}

// The open arch on walls, while symmetric, sketches its wall height and
// thickness and its crown arch's sizes but not its half span, and grouts the
// other parts beside its walls only, its value a text height right of the
// left line at mid-height.
TEST(LiningSketch, TheOpenArchOnWallsDrawsItsOwnSizesAndGrouting) {
  CLiningItem item;
  item.m_nSectionType = 2;
  auto& w = dynamic_cast<CLiningArchWallOpen&>(*item.GetSection());
  lining_test::LineValues(&w).SetValue(1, 2.5), lining_test::LineValues(&w).SetValue(3, 0.5), lining_test::LineValues(&w).SetValue(9, 0.9), lining_test::LineValues(&w).SetValue(10, 0.4);  // B, tw, ts, tc
  CLiningLoads& L = item.m_Loads;
  L.m_fTopSide = L.m_fTopMid = L.m_fTopRight = L.m_fBottomSide = L.m_fBottomMid = 0;
  L.m_fSideUpper = L.m_fSideLower = L.m_fRightUpper = L.m_fRightLower = 0;
  L.m_fCrownGrout = 0, L.m_fOtherGrout = 50;
  CBase_SGT canvas;
  canvas.New_MemDxf();
  canvas.Write_Tables();
  ASSERT_EQ(UntitledSketch(item, canvas), 0);
  std::map<std::string, int> sizes;
  const DxfText* other = nullptr;
  for (const DxfEntity* e = canvas.m_pHead; e; e = e->m_pNext) {
    if (e->m_nType != DXF_TEXT) continue;
    const auto* t = static_cast<const DxfText*>(e);
    // Its sizes in the text height, its wall height twice that.
    if (e->m_nColor == 4 && (t->m_fHeight == 40 || t->m_fHeight == 80)) ++sizes[t->m_strText.str()];
    if (e->m_nColor == 3 && t->m_strText.str() == "50.0") other = t;
  }
  char radius[32];
  std::snprintf(radius, sizeof radius, "%.3f", double(w.GetCrownRadius()));
  for (const char* t : {"6.000", "0.500", "0.900", "0.400", static_cast<const char*>(radius)})
    EXPECT_EQ(sizes[t], 1) << t;
  EXPECT_EQ(sizes.count("2.500"), 0u) << "the half span is not dimensioned";
  CFRect ext;
  w.GetExtent(ext);
  const float s = 1000.0f / std::max(ext.Width(), ext.Height()), T = 40;
  ASSERT_NE(other, nullptr);
  EXPECT_NEAR(other->m_fX, -(2.5f + 0.25f + 0.5f) * s + T, 0.05f);
  EXPECT_NEAR(other->m_fY, 3 * s, 0.05f);
}

// The arch on walls with fillets sketches the fillet's radius and the wall
// height from the fillet's top, grouts the other parts round its fillets with
// six arrows each, and tells neither its fillets' nor its crown springing's
// result values, its walls' a height under their ordinates; its diagrams run
// on over the smooth joints and return to the axis only at the corner.
TEST(LiningSketch, TheFilletedArchOnWallsDrawsItsOwnSizesGroutingAndValues) {
  Folder work;
  CLiningItem item;
  item.m_nSectionType = 4;
  CLiningLoads& L = item.m_Loads;
  L.m_fCrownGrout = 0, L.m_fOtherGrout = 50;
  CBase_SGT canvas;
  canvas.New_MemDxf();
  canvas.Write_Tables();
  ASSERT_EQ(UntitledSketch(item, canvas), 0);
  const auto& w = dynamic_cast<const CLiningArchWallFillet&>(*item.GetSection());
  std::map<std::string, int> sizes;
  int arcs = 0;
  for (const DxfEntity* e = canvas.m_pHead; e; e = e->m_pNext) {
    if (e->m_nColor == 4 && e->m_nType == DXF_TEXT && static_cast<const DxfText*>(e)->m_fHeight == 40)
      ++sizes[static_cast<const DxfText*>(e)->m_strText.str()];
    arcs += e->m_nColor == 3 && e->m_nType == DXF_ARC;
  }
  char t[32];
  std::snprintf(t, sizeof t, "%.3f", double(w.m_fFilletRadius));
  EXPECT_EQ(sizes[t], 1) << "the fillet's radius " << t;
  std::snprintf(t, sizeof t, "%.3f", double(w.m_fWallHeight));
  EXPECT_EQ(sizes[t], 1) << "the wall height " << t;
  EXPECT_EQ(arcs, 2) << "the other grouting round both fillets";

  ASSERT_GE(CalculateInto(item, work.str(), "F"), 0);
  CLiningSection& sec = *item.GetSection();
  ASSERT_EQ(sec.m_Chain.size(), 4u);
  ResultDrawings d;
  RunFigures(item, sec, 0, d);
  int labels = 0;
  for (const DxfEntity* e = d.diagram[2].m_pHead; e; e = e->m_pNext) {
    float v = 0;
    labels += e->m_nColor == 3 && e->m_nType == DXF_TEXT && static_cast<const DxfText*>(e)->GetNumber(v);
  }
  // The floor's ends (its centre once), both walls' ends, the crown top once.
  EXPECT_EQ(labels, 1 + 2 + 4 + 1);
  // Each half's diagram runs on in single lines from the floor's centre over
  // the fillet up the wall and back to the axis at the wall top, where the
  // crown starts anew from the axis.
  size_t lines = 0;
  for (const DxfEntity* e = d.diagram[2].m_pHead; e; e = e->m_pNext) lines += e->m_nColor == 3 && e->m_nType == DXF_LINE;
  const size_t n = size_t(item.m_nSegments);
  EXPECT_EQ(lines, 2 * (n + (n + 1) + (n + 2) + (n + 1)));
}

// The arch on walls with an invert sketches the invert's radius (cut, being
// longer than the section is high), its thickness, the wall height and the
// crown arch's sizes, each once; it grouts the other parts round the invert
// with its value at one place of the drawing under the section's lowest point,
// whatever the pressure, and beside the walls without a second value.
TEST(LiningSketch, TheArchOnWallsWithAnInvertDrawsItsOwnSizesAndGrouting) {
  CLiningItem item;
  item.m_nSectionType = 5;
  auto& w = dynamic_cast<CLiningArchWallInvert&>(*item.GetSection());
  w.m_fInvertThick = 0.7f, w.m_fWallThick = 0.5f, w.m_fSpringThick = 0.9f, w.m_fCrownThick = 0.4f;
  CLiningLoads& L = item.m_Loads;
  L.m_fTopSide = L.m_fTopMid = L.m_fTopRight = L.m_fBottomSide = L.m_fBottomMid = 0;
  L.m_fSideUpper = L.m_fSideLower = L.m_fRightUpper = L.m_fRightLower = 0;
  L.m_fCrownGrout = 0, L.m_fOtherGrout = 50;
  CBase_SGT canvas;
  canvas.New_MemDxf();
  canvas.Write_Tables();
  ASSERT_EQ(UntitledSketch(item, canvas), 0);
  std::map<std::string, int> sizes;
  std::vector<const DxfText*> values;
  for (const DxfEntity* e = canvas.m_pHead; e; e = e->m_pNext) {
    if (e->m_nType != DXF_TEXT) continue;
    const auto* t = static_cast<const DxfText*>(e);
    // The two overall sizes in the sketch's halved dimension text, the others at the text height.
    if (e->m_nColor == 4 && (t->m_fHeight == 40 || t->m_fHeight == 20)) ++sizes[t->m_strText.str()];
    if (e->m_nColor == 3 && t->m_strText.str() == "50.0") values.push_back(t);
  }
  char ri[32], rc[32];
  std::snprintf(ri, sizeof ri, "%.3f", double(w.GetArcRadius(0)));
  std::snprintf(rc, sizeof rc, "%.3f", double(w.GetArcRadius(1)));
  for (const char* t : {"3.000", "6.000", "0.700", "0.500", "0.900", "0.400", static_cast<const char*>(ri),
                        static_cast<const char*>(rc)})
    EXPECT_EQ(sizes[t], 1) << t;
  CFRect ext;
  w.GetExtent(ext);
  const float s = 1000.0f / std::max(ext.Width(), ext.Height()), T = 40;
  ASSERT_EQ(values.size(), 1u);
  EXPECT_NEAR(values[0]->m_fX, -2 * T, 0.01f);
  EXPECT_NEAR(values[0]->m_fY, -1.5f * T, 0.01f) << "not moved with the grout line " << (0.35f + 0.5f) * s;
}

// The three-centre arch on walls sketches each arc's radius and angle, the
// half width and the three heights once, and four thicknesses: the invert's
// across its right half, the wall's, the crown's on the centre line and the
// side crown arc's at the right wall's top. Crown grout reaching beyond the
// crown arc goes on over the side crown arcs about their own centres; the
// other parts' grout goes round the invert's three arcs and beside the walls.
TEST(LiningSketch, TheThreeCentreArchOnWallsDrawsItsOwnSizesAndGrouting) {
  CLiningItem item;
  item.m_nSectionType = 6;
  CBase_SGT canvas;
  ASSERT_TRUE(GroutedSketch(item, 100, 40, 50, canvas));
  const auto& w = dynamic_cast<const CLiningThreeCentreWall&>(*item.GetSection());
  CFRect ext;
  w.GetExtent(ext);
  const float s = 1000.0f / std::max(ext.Width(), ext.Height());
  std::map<std::string, std::vector<const DxfText*>> sizes;
  std::vector<const DxfArc*> grout;
  for (const DxfEntity* e = canvas.m_pHead; e; e = e->m_pNext) {
    if (e->m_nType == DXF_TEXT && e->m_nColor == 4)
      sizes[static_cast<const DxfText*>(e)->m_strText.str()].push_back(static_cast<const DxfText*>(e));
    if (e->m_nType == DXF_ARC && e->m_nColor == 3) grout.push_back(static_cast<const DxfArc*>(e));
  }
  const std::map<std::string, size_t> once = {{"10.745", 1}, {"8.598", 1}, {"10.0", 1}, {"13.9", 1}, {"12.4", 1},
                                              {"30.0", 1},   {"0.800", 1}, {"6.000", 1}, {"1.500", 1}, {"0.600", 4},
                                              {"3.000", 3}};  // invert and crown radii, half width
  for (const auto& [text, times] : once) EXPECT_EQ(sizes[text].size(), times) << text;
  // The invert's thickness stands right of the centre line, the springing's
  // at the right wall's top (W = 3 m, the wall's top 6.8 m up).
  int right = 0, atWallTop = 0;
  for (const DxfText* t : sizes["0.600"]) {
    right += t->m_fX > 0;
    atWallTop += t->m_fX > 2.0f * s && std::fabs(t->m_fY - 6.8f * s) < 1.0f * s;
  }
  EXPECT_EQ(right, 2);
  EXPECT_EQ(atWallTop, 1);
  // The grout arcs: the crown's, two over the side crown arcs from 30° to
  // 40° off the vertical about centres an arc radius from both the wall top
  // and the crown's end, and the invert's three.
  const CLiningThreeCentreWall::Geometry g = w.ComputeGeometry();
  const double Rt = 3, at = 30 * 3.14159265358979 / 180, qx = -Rt * std::sin(at), qy = g.ya - Rt + Rt * std::cos(at);
  int sideCrown = 0, invert = 0;
  for (const DxfArc* a : grout) {
    // The left arc's centre as drawn, the right one's mirrored onto the left.
    const bool left = a->m_fA1 > 90 - 1e-3;
    const double cx = (left ? a->m_fCX : -a->m_fCX) / s, cy = a->m_fCY / s;
    if (std::fabs(a->m_fR / s - (g.rt + 0.3 + 1.0)) < 1e-3) {
      EXPECT_NEAR(std::hypot(cx - qx, cy - qy), g.rt, 1e-3);
      EXPECT_NEAR(std::hypot(cx + 3, cy - g.yw), g.rt, 1e-3);
      EXPECT_NEAR(std::fmod(a->m_fA2 - a->m_fA1 + 360, 360), 10.0, 1e-3);
      ++sideCrown;
    }
    if (std::fabs(a->m_fR / s - (g.rb + 0.3 + 0.5)) < 1e-3 || std::fabs(a->m_fR / s - (3 + 0.3 + 0.5)) < 1e-3) ++invert;
  }
  EXPECT_EQ(sideCrown, 2);
  EXPECT_EQ(invert, 3);
  // Beside each wall the tails' line from the wall's foot to its top, 0.5 m out.
  int wallLines = 0;
  for (const DxfEntity* e = canvas.m_pHead; e; e = e->m_pNext)
    if (e->m_nType == DXF_LINE && e->m_nColor == 3) {
      const auto* l = static_cast<const DxfLine*>(e);
      wallLines += std::fabs(std::fabs(l->m_fX1) - 3.8f * s) < 0.5f && std::fabs(l->m_fX2 - l->m_fX1) < 0.5f &&
                   std::fabs(l->m_fY1 - 0.8f * s) < 0.5f && std::fabs(l->m_fY2 - 6.8f * s) < 0.5f;
    }
  EXPECT_EQ(wallLines, 2);
}

// The three-centre arch on walls' diagrams tell no value at the smooth joints
// of its invert and crown with their side arcs: per half the invert's lowest
// point, both wall ends and the upper side arc's start at the wall's top. The
// lower side arc, which closes its line at the wall's foot, and the crown,
// which only carries the line on to the top, tell none (the section's diagram
// pieces' quiet modes; the crown's top once told its value twice, once by each
// half, one over the other). Its deformed shape tells the invert's lowest
// point and the wall top's arc start by each half.
TEST(LiningItemCalculate, ThreeCentreArchDiagramsTellNoValueAtTheSmoothJoints) {
  Folder work;
  CLiningItem item;
  item.m_nSectionType = 6;
  ASSERT_GE(CalculateInto(item, work.str(), "D"), 0);
  CLiningSection& sec = *item.GetSection();
  ASSERT_EQ(sec.m_Chain.size(), 5u);
  ResultDrawings d;
  RunFigures(item, sec, 0, d);
  for (int kind : {0, 2, 6}) {
    SCOPED_TRACE(kind);
    int labels = 0;
    for (const DxfEntity* e = d.diagram[size_t(kind)].m_pHead; e; e = e->m_pNext) {
      float v = 0;
      labels += e->m_nColor == 3 && e->m_nType == DXF_TEXT && static_cast<const DxfText*>(e)->GetNumber(v);
    }
    EXPECT_EQ(labels, 4 + 4);
  }
  std::vector<std::pair<float, float>> told;
  for (const DxfEntity* e = d.diagram[ResultDrawings::kDiagrams - 1].m_pHead; e; e = e->m_pNext)
    if (e->m_nColor == 3 && e->m_nType == DXF_TEXT && static_cast<const DxfText*>(e)->m_strText.str()[0] == '(')
      told.push_back({static_cast<const DxfText*>(e)->m_fX, static_cast<const DxfText*>(e)->m_fY});
  ASSERT_EQ(told.size(), 4u);
  // The lowest point's pair by both halves at one place, the wall tops' apart.
  EXPECT_FLOAT_EQ(told[0].first, told[2].first);
  EXPECT_FLOAT_EQ(told[0].second, told[2].second);
  EXPECT_GT(std::fabs(told[1].first - told[3].first), 1.0f);
}

// The three-centre arch on walls draws its centre line whole, invert arcs
// first, then the walls, then the crown arcs, each time left before right:
// once in the outline, under each half's diagram and under the deformed
// shape. A half's diagram is two lines, the invert with its side arc and the
// wall with the arcs above it; a half's deformed axis is one line.
TEST(LiningResultFigures, TheThreeCentreArchOnWallsDrawsItsCentreLineInItsOwnOrder) {
  Folder work;
  CLiningItem item;
  item.m_nSectionType = 6;
  ASSERT_GE(CalculateInto(item, work.str(), "T"), 0);
  auto& w = dynamic_cast<CLiningThreeCentreWall&>(*item.GetSection());
  const CLiningThreeCentreWall::Geometry g = w.ComputeGeometry();
  CFRect ext;
  w.GetExtent(ext);
  const float s = 1000.0f / std::max(ext.Width(), ext.Height());
  const float W = 3, Hb = 0.8f, yt = g.yw + g.G;
  // Each centre line's ends, relative to the invert's left end (−B, w).
  const float ends[8][4] = {{-g.B, g.w, g.B, g.w},     {-W, Hb, -g.B, g.w},   {g.B, g.w, W, Hb},
                            {-W, Hb, -W, g.yw},        {W, Hb, W, g.yw},      {g.I, yt, -g.I, yt},
                            {-g.I, yt, -W, g.yw},      {W, g.yw, g.I, yt}};
  auto centreLines = [&](const CBase_SGT& c, int colour, float width) {
    std::vector<const DxfPolyline*> out;
    for (const DxfEntity* e = c.m_pHead; e; e = e->m_pNext)
      if (e->m_nColor == colour && e->m_nType == DXF_POLYLINE) {
        const auto* p = static_cast<const DxfPolyline*>(e);
        if (std::fabs(p->m_aVertex.front().startWidth - width) < 1e-4f) out.push_back(p);
      }
    return out;
  };
  auto inOrder = [&](const std::vector<const DxfPolyline*>& lines) {
    for (size_t i = 0; i < lines.size(); ++i) {
      const DxfVertex &o = lines[i / 8 * 8]->m_aVertex.front(), &a = lines[i]->m_aVertex.front(),
                      &b = lines[i]->m_aVertex.back();
      const float* e = ends[i % 8];
      EXPECT_NEAR((a.x - o.x) / s, e[0] + g.B, 1e-3f) << i;
      EXPECT_NEAR((a.y - o.y) / s, e[1] - g.w, 1e-3f) << i;
      EXPECT_NEAR((b.x - o.x) / s, e[2] + g.B, 1e-3f) << i;
      EXPECT_NEAR((b.y - o.y) / s, e[3] - g.w, 1e-3f) << i;
    }
  };
  CBase_SGT sketch;
  sketch.New_MemDxf();
  sketch.Write_Tables();
  ASSERT_EQ(UntitledSketch(item, sketch), 0);
  const auto outline = centreLines(sketch, 8, 0);
  ASSERT_EQ(outline.size(), 8u);
  inOrder(outline);
  ResultDrawings d;
  RunFigures(item, w, 0, d);
  const size_t n1 = size_t(item.m_nSegments) + 1;
  const struct {
    int figure;
    std::vector<size_t> lines;  // points of each half's lines
  } figures[] = {{2, {2 * n1 + 1, 3 * n1 + 2, 2 * n1 + 1, 3 * n1 + 2}},
                 {ResultDrawings::kDiagrams - 1, {5 * n1, 5 * n1}}};
  for (const auto& f : figures) {
    SCOPED_TRACE(f.figure);
    const auto axis = centreLines(d.diagram[size_t(f.figure)], 7, 0.2f * 40);
    ASSERT_EQ(axis.size(), 16u);
    inOrder(axis);
    std::vector<size_t> lines;
    for (const DxfEntity* e = d.diagram[size_t(f.figure)].m_pHead; e; e = e->m_pNext)
      if (e->m_nColor == 3 && e->m_nType == DXF_POLYLINE)
        lines.push_back(static_cast<const DxfPolyline*>(e)->m_aVertex.size());
    EXPECT_EQ(lines, f.lines);
  }
}

// The three-centre arch on walls' seismic band runs on over the smooth
// joints of its arcs at its distance from the axis: per half one run of
// pieces over the invert and its side arc to the wall's foot, the wall's band
// as three lines, and one run from the wall's top over the side arc and the
// crown.
TEST(LiningSeismicDiagram, TheThreeCentreArchOnWallsBandRunsOnOverItsSmoothJoints) {
  Folder work;
  CLiningItem item;
  item.m_nSectionType = 6;
  item.m_Seismic.m_bSeismic = 1;
  ASSERT_GE(CalculateInto(item, work.str(), "S"), 0);
  const auto& w = dynamic_cast<const CLiningThreeCentreWall&>(*item.GetSection());
  const CLiningThreeCentreWall::Geometry g = w.ComputeGeometry();
  CFRect ext;
  w.GetExtent(ext);
  const float s = 1000.0f / std::max(ext.Width(), ext.Height());
  const double W = 3, Hb = 0.8, band = W * w.m_fDiagScale[2] * s;  // every thickness 0.6 m
  // The axis arcs of the left half (centre x, y, radius), their mirrors on the right.
  const double arcs[4][3] = {{0, 3, 3}, {1.3448, 10.6269, 10.7445}, {0, 5.3, 3}, {2.7990, 0.4519, 8.5981}};
  for (int half : {1, 0}) {
    SCOPED_TRACE(half);
    const double d = half ? -1 : 1;
    CBase_SGT seismic;
    seismic.New_MemDxf();
    seismic.Write_Tables();
    EXPECT_EQ(w.DrawSeismicDiagram(&seismic, 2, item.m_nSegments, half), 1);
    // The band is drawn point to point: the invert's and its side arc's
    // pieces to the wall's foot, the wall's three lines, then the pieces from
    // the wall's top over the side crown arc and the crown.
    std::vector<const DxfLine*> pieces;
    for (const DxfEntity* e = seismic.m_pHead; e; e = e->m_pNext) {
      EXPECT_FALSE(e->m_nColor == 3 && e->m_nType == DXF_POLYLINE);
      if (e->m_nColor == 3 && e->m_nType == DXF_LINE) pieces.push_back(static_cast<const DxfLine*>(e));
    }
    const size_t n = size_t(item.m_nSegments), chain = 2 * n + 2;
    ASSERT_EQ(pieces.size(), 2 * chain + 3);
    // Each run of pieces as the line it draws, every piece starting where the one before ended.
    std::vector<std::vector<DxfVertex>> runs(2);
    for (size_t r = 0; r < 2; ++r) {
      const size_t first = r ? chain + 3 : 0;
      runs[r].push_back(DxfVertex{pieces[first]->m_fX1, pieces[first]->m_fY1, 0, 0, 0, 0});
      for (size_t i = first; i < first + chain; ++i) {
        EXPECT_FLOAT_EQ(pieces[i]->m_fX1, runs[r].back().x) << i;
        EXPECT_FLOAT_EQ(pieces[i]->m_fY1, runs[r].back().y) << i;
        runs[r].push_back(DxfVertex{pieces[i]->m_fX2, pieces[i]->m_fY2, 0, 0, 0, 0});
      }
    }
    auto offAxis = [&](const DxfVertex& v, int first, int last) {
      double least = 1e30;
      for (int k = first; k <= last; ++k) {
        const double cx = -d * arcs[k][0] * s, cy = arcs[k][1] * s, r = arcs[k][2] * s;
        least = std::min(least, std::fabs(std::hypot(v.x - cx, v.y - cy) - r));
      }
      return least;
    };
    const auto& low = runs[0];
    const auto& high = runs[1];
    const size_t n1 = n + 1;
    ASSERT_EQ(low.size(), 2 * n1 + 1);
    ASSERT_EQ(high.size(), 2 * n1 + 1);
    for (size_t i = 0; i + 1 < low.size(); ++i) {
      const int arc = i < n1 ? 0 : 1;
      EXPECT_NEAR(offAxis(low[i], arc, arc), band, 0.01 * band) << i;
    }
    EXPECT_NEAR(low.back().x, d * W * s, 0.01);
    EXPECT_NEAR(low.back().y, Hb * s, 0.01);
    EXPECT_NEAR(high.front().x, d * W * s, 0.01);
    EXPECT_NEAR(high.front().y, g.yw * s, 0.01);
    for (size_t i = 1; i < high.size(); ++i) {
      const int arc = i <= n1 ? 3 : 2;  // the side arc over the wall, then the crown
      EXPECT_NEAR(offAxis(high[i], arc, arc), band, 0.01 * band) << i;
    }
  }
}

// The three-centre arch on walls draws each face of each half member by
// member: the invert arc to the invert's end, the side invert arc from where
// it meets the wall's face, the crown arc from the crown, the side crown arc
// down to the wall's face, then the wall's face as one upright line between
// those two meeting points; left outer, left inner, right outer, right inner.
TEST(LiningSectionDrawing, TheThreeCentreArchOnWallsDrawsItsFacesMemberByMember) {
  CLiningItem item;
  item.m_nSectionType = 6;
  const auto& w = dynamic_cast<const CLiningThreeCentreWall&>(*item.GetSection());
  w.m_fDrawScale = 100;
  const float s = 100;
  CBase_SGT canvas;
  canvas.New_MemDxf();
  canvas.Write_Tables();
  ASSERT_EQ(w.DrawOutline(&canvas), 0);
  std::vector<const DxfEntity*> faces;
  for (const DxfEntity* e = canvas.m_pHead; e; e = e->m_pNext)
    if (e->m_nColor == 7) faces.push_back(e);
  ASSERT_EQ(faces.size(), 20u);
  // The left side arcs' centres and radii (m), the right ones mirrored.
  const double bx = 1.3448, by = 10.6269, rb = 10.7445, tx = 2.7990, ty = 0.4519, rt = 8.5981;
  for (int k = 0; k < 4; ++k) {
    SCOPED_TRACE(k);
    const bool left = k < 2, outer = k % 2 == 0;
    const double m = left ? 1 : -1, sigma = outer ? 1 : -1, wall = -m * (3 + sigma * 0.3);
    const DxfEntity* const* f = &faces[size_t(5 * k)];
    for (int i = 0; i < 4; ++i) ASSERT_EQ(f[i]->m_nType, DXF_ARC) << i;
    ASSERT_EQ(f[4]->m_nType, DXF_LINE);
    const auto* invert = static_cast<const DxfArc*>(f[0]);
    EXPECT_NEAR(invert->m_fR / s, 3 + sigma * 0.3, 1e-4);
    EXPECT_NEAR(invert->m_fA1, left ? 260 : 270, 1e-3);
    EXPECT_NEAR(invert->m_fA2, left ? 270 : 280, 1e-3);
    // The side invert arc ends (left) or starts (right) on the wall's face.
    const auto* sideInvert = static_cast<const DxfArc*>(f[1]);
    EXPECT_NEAR(sideInvert->m_fCX / s, m * bx, 1e-3);
    EXPECT_NEAR(sideInvert->m_fCY / s, by, 1e-3);
    EXPECT_NEAR(sideInvert->m_fR / s, rb + sigma * 0.3, 1e-3);
    const double footAngle = (left ? sideInvert->m_fA1 : sideInvert->m_fA2) * 3.14159265358979 / 180;
    const double fx = sideInvert->m_fCX / s + sideInvert->m_fR / s * std::cos(footAngle),
                 fy = sideInvert->m_fCY / s + sideInvert->m_fR / s * std::sin(footAngle);
    EXPECT_NEAR(fx, wall, 1e-3);
    EXPECT_NEAR(left ? sideInvert->m_fA2 : sideInvert->m_fA1, left ? 260 : 280, 1e-3);
    const auto* crown = static_cast<const DxfArc*>(f[2]);
    EXPECT_NEAR(crown->m_fR / s, 3 + sigma * 0.3, 1e-4);
    EXPECT_NEAR(crown->m_fCY / s, 5.3, 1e-4);
    EXPECT_NEAR(crown->m_fA1, left ? 90 : 60, 1e-3);
    EXPECT_NEAR(crown->m_fA2, left ? 120 : 90, 1e-3);
    // One thickness along the side crown arc: a true arc from the crown
    // arc's end down to the wall's face.
    const auto* sideCrown = static_cast<const DxfArc*>(f[3]);
    EXPECT_NEAR(sideCrown->m_fCX / s, m * tx, 1e-3);
    EXPECT_NEAR(sideCrown->m_fCY / s, ty, 1e-3);
    EXPECT_NEAR(sideCrown->m_fR / s, rt + sigma * 0.3, 1e-3);
    EXPECT_NEAR(left ? sideCrown->m_fA1 : sideCrown->m_fA2, left ? 120 : 60, 1e-3);
    const double topAngle = (left ? sideCrown->m_fA2 : sideCrown->m_fA1) * 3.14159265358979 / 180;
    const double gx = sideCrown->m_fCX / s + sideCrown->m_fR / s * std::cos(topAngle),
                 gy = sideCrown->m_fCY / s + sideCrown->m_fR / s * std::sin(topAngle);
    EXPECT_NEAR(gx, wall, 1e-3);
    const auto* face = static_cast<const DxfLine*>(f[4]);
    EXPECT_NEAR(face->m_fX1 / s, fx, 1e-3);
    EXPECT_NEAR(face->m_fY1 / s, fy, 1e-3);
    EXPECT_NEAR(face->m_fX2 / s, gx, 1e-3);
    EXPECT_NEAR(face->m_fY2 / s, gy, 1e-3);
  }
}

// The three-centre arch on walls writes its members' bar areas only in the
// figure of the results, eight pairs in its order: the invert under its
// lowest point, each side invert arc at its wall's foot turned to the arc,
// each wall at its middle, each side crown arc at its wall's top, the crown
// at its top; none in the sketch.
TEST(LiningSectionDrawing, TheThreeCentreArchOnWallsLabelsItsMembersInTheResultsFigureOnly) {
  Folder work;
  CLiningItem item;
  item.m_nSectionType = 6;
  ASSERT_GE(CalculateInto(item, work.str(), "L"), 0);
  const auto& w = dynamic_cast<const CLiningThreeCentreWall&>(*item.GetSection());
  auto numbers = [](const CBase_SGT& c) {
    std::vector<const DxfText*> out;
    for (const DxfEntity* e = c.m_pHead; e; e = e->m_pNext) {
      float v = 0;
      // Bar areas are told to a tenth.
      const std::string text = e->m_nType == DXF_TEXT ? static_cast<const DxfText*>(e)->m_strText.str() : "";
      if (!text.empty() && e->m_nColor == 7 && static_cast<const DxfText*>(e)->GetNumber(v) &&
          text.find('.') + 2 == text.size())
        out.push_back(static_cast<const DxfText*>(e));
    }
    return out;
  };
  CBase_SGT sketch;
  lining::PrepareDrawing(sketch);
  ASSERT_EQ(UntitledSketch(item, sketch), 0);
  EXPECT_TRUE(numbers(sketch).empty());
  // Both values of each pair.
  item.m_Reinforcement.m_bSymmetric = 0;
  CBase_SGT outline;
  lining::PrepareDrawing(outline);
  ASSERT_EQ(w.DrawOutlineFigure(&outline), 0);
  const std::vector<const DxfText*> labels = numbers(outline);
  ASSERT_EQ(labels.size(), 16u);
  const float s = w.m_fDrawScale, h = w.m_fTextHeight, pb = 10 + 13.852f / 2, pt = 30 + 12.412f / 2;
  const struct {
    size_t member;
    float x, y, height, angle;  // the first value's place
  } want[] = {{0, 0, 0.2f * 30, 30, 0},
              {1, 3 * s, 0.8f * s + 0.2f * h, h, -pb},
              {2, -3 * s + 1.2f * 30, 3.8f * s, 30, 90},
              {3, -3 * s, 6.8f * s - 1.2f * h, h, pt},
              {4, -0.2f * 30, 8.3f * s, 30, 90},
              {3, 3 * s, 6.8f * s - 1.2f * h, h, -pt},
              {2, 3 * s + 1.2f * 30, 3.8f * s, 30, 90},
              {1, -3 * s, 0.8f * s + 0.2f * h, h, pb}};
  for (size_t k = 0; k < 8; ++k) {
    SCOPED_TRACE(k);
    const DxfText* first = labels[2 * k];
    char value[32];
    std::snprintf(value, sizeof value, "%.1f", w.m_fMemberAs[2 * want[k].member]);
    EXPECT_EQ(first->m_strText.str(), value);
    EXPECT_NEAR(first->m_fX, want[k].x, 0.05f);
    EXPECT_NEAR(first->m_fY, want[k].y, 0.05f);
    EXPECT_FLOAT_EQ(first->m_fHeight, want[k].height);
    EXPECT_NEAR(first->m_fAngle, want[k].angle, 1e-2f);
  }
}

// The high-wall arch sketches its side arch's and crown's radii and angles
// and three thicknesses (crown, left foot, left springing), no overall sizes;
// the other parts' grout stands round both side arches at the foot's outer
// face about their centres on the supports' level, its value beside the left
// one's middle.
TEST(LiningSketch, TheHighWallArchDrawsItsOwnSizesAndGrouting) {
  CLiningItem item;
  item.m_nSectionType = 11;
  CBase_SGT canvas;
  ASSERT_TRUE(GroutedSketch(item, 0, item.m_Loads.m_fGroutAngle, 50, canvas));
  CFRect ext;
  item.GetSection()->GetExtent(ext);
  const float s = 1000.0f / std::max(ext.Width(), ext.Height()), T = 40;
  std::map<std::string, int> sizes;
  std::vector<const DxfText*> values;
  std::vector<const DxfArc*> grout;
  for (const DxfEntity* e = canvas.m_pHead; e; e = e->m_pNext) {
    if (e->m_nType == DXF_ARC && e->m_nColor == 3) grout.push_back(static_cast<const DxfArc*>(e));
    if (e->m_nType != DXF_TEXT) continue;
    const auto* t = static_cast<const DxfText*>(e);
    if (e->m_nColor == 4 && (t->m_fHeight == T || t->m_fHeight == T / 2)) ++sizes[t->m_strText.str()];  // sizes, angles
    if (e->m_nColor == 3 && t->m_strText.str() == "50.0") values.push_back(t);
  }
  // R1 5, a1 60°, R2 3, a2 30°, every thickness 0.6 m.
  const std::map<std::string, int> expected = {{"5.000", 1}, {"3.000", 1}, {"60.0", 1}, {"30.0", 1}, {"0.600", 3}};
  EXPECT_EQ(sizes, expected);
  // The side arch's centre: its foot 5 m to the left on the supports' level,
  // its springing 5 m from it, under the crown arch's end 1.5 m off the centre line.
  const double xs = 5 * std::cos(60 * 3.14159265358979 / 180) - 1.5, q = 5 + 0.3 + 0.5;
  ASSERT_EQ(grout.size(), 2u);
  for (const DxfArc* a : grout) {
    EXPECT_NEAR(std::fabs(a->m_fCX), std::fabs(xs) * s, 0.01f);
    EXPECT_NEAR(a->m_fCY, 0, 0.01f);
    EXPECT_NEAR(a->m_fR, q * s, 0.01f);
    EXPECT_NEAR(std::fmod(a->m_fA2 - a->m_fA1 + 360, 360), 60, 1e-3);
  }
  ASSERT_EQ(values.size(), 1u);
  EXPECT_NEAR(values[0]->m_fX, (xs - q * std::cos(30 * 3.14159265358979 / 180)) * s + T, 0.05f);
  EXPECT_NEAR(values[0]->m_fY, q * std::sin(30 * 3.14159265358979 / 180) * s, 0.05f);
}

// The high-wall arch's figure of bar areas stands on its two supports, each
// under its foot below the supports' level: a hinge's small circle of half a
// text height, a fixed or an elastic foot its ground line.
TEST(LiningResultFigures, TheHighWallArchOutlineStandsOnItsSupports) {
  const struct {
    int kind;
    size_t circles;
  } cases[] = {{0, 2}, {1, 0}, {2, 0}};
  for (const auto& k : cases) {
    SCOPED_TRACE(k.kind);
    Folder work;
    CLiningItem item;
    item.m_nSectionType = 11;
    auto& w = dynamic_cast<CLiningHighWallArch&>(*item.GetSection());
    lining_test::LineValues(&w).SetValue(1, k.kind);
    ASSERT_GE(CalculateInto(item, work.str(), "I"), 0);
    CBase_SGT outline;
    lining::PrepareDrawing(outline);
    w.DrawOutlineFigure(&outline);
    const float s = w.m_fDrawScale, T = w.m_fTextHeight;
    // The feet stand on the axis 4 m off the centre line (x0 + w = 2.5 + 1.5).
    const float foot = 4 * s;
    size_t circles = 0;
    int under[2] = {0, 0};
    for (const DxfEntity* e = outline.m_pHead; e; e = e->m_pNext) {
      if (e->m_nType == DXF_CIRCLE) {
        const auto* c = static_cast<const DxfCircle*>(e);
        EXPECT_FLOAT_EQ(c->m_fR, T / 2);
        EXPECT_NEAR(std::fabs(c->m_fCX), foot, 0.01f);
        ++circles;
      }
      if (e->m_nType != DXF_LINE) continue;
      const auto* l = static_cast<const DxfLine*>(e);
      if (std::min(l->m_fY1, l->m_fY2) < -1) ++under[l->m_fX1 + l->m_fX2 < 0 ? 0 : 1];
    }
    EXPECT_EQ(circles, k.circles);
    EXPECT_GT(under[0], 0) << "left support";
    EXPECT_GT(under[1], 0) << "right support";
  }
}

// The high-wall arch's outline: its axis as three arcs in colour 8, and each
// face as arcs about the side arches' and the crown's centres that meet where
// the face circles touch (a1 + a2 = 90°: at 120° on both circles), the crown
// in two halves. Its members' bar areas stand only in the figure of the
// member results: the left side arch's pair a third of its angle up, turned
// along it; the crown's pair 30 units high at its top; the right side arch
// the left one's pair while the structure is symmetric, its own otherwise.
TEST(LiningResultFigures, TheHighWallArchOutlineMeetsItsFacesAndTellsItsMembers) {
  const struct {
    int symmetric;
    size_t rightPair;
  } cases[] = {{1, 0}, {0, 3}};
  for (const auto& k : cases) {
    SCOPED_TRACE(k.symmetric);
    Folder work;
    CLiningItem item;
    item.m_nSectionType = 11;
    auto& w = dynamic_cast<CLiningHighWallArch&>(*item.GetSection());
    lining_test::LineValues(&w).SetValue(0, k.symmetric);
    ASSERT_GE(CalculateInto(item, work.str(), "F"), 0);
    CBase_SGT sketch;
    lining::PrepareDrawing(sketch);
    ASSERT_EQ(UntitledSketch(item, sketch), 0);
    // Every member's pair of its own, so each label tells whose it shows.
    for (int j = 0; j < 8; ++j) w.m_fMemberAs[j] = 100.0f + 10.0f * float(j);
    CBase_SGT outline;
    lining::PrepareDrawing(outline);
    ASSERT_EQ(w.DrawOutlineFigure(&outline), 0);
    const float s = w.m_fDrawScale, T = w.m_fTextHeight;
    const double yc = 5 * std::sin(60 * 3.14159265358979 / 180) - 3 * std::cos(30 * 3.14159265358979 / 180);
    using Arc = std::tuple<long, long, long, long, long>;  // centre, radius (tenths of a unit), angles
    auto arcs = [&](int colour) {
      std::multiset<Arc> out;
      for (const DxfEntity* e = outline.m_pHead; e; e = e->m_pNext)
        if (e->m_nType == DXF_ARC && e->m_nColor == colour) {
          const auto* a = static_cast<const DxfArc*>(e);
          out.insert({std::lround(a->m_fCX * 10), std::lround(a->m_fCY * 10), std::lround(a->m_fR * 10),
                      std::lround(a->m_fA1), std::lround(a->m_fA2)});
        }
      return out;
    };
    auto arc = [&](double cx, double cy, double r, long a1, long a2) {
      return Arc{std::lround(cx * s * 10), std::lround(cy * s * 10), std::lround(r * s * 10), a1, a2};
    };
    EXPECT_EQ(arcs(8), (std::multiset<Arc>{arc(1, 0, 5, 120, 180), arc(-1, 0, 5, 0, 60), arc(0, yc, 3, 60, 120)}));
    std::multiset<Arc> faces;
    for (double d : {-0.3, 0.3})
      for (const Arc& a : {arc(1, 0, 5 + d, 120, 180), arc(-1, 0, 5 + d, 0, 60), arc(0, yc, 3 + d, 60, 90),
                           arc(0, yc, 3 + d, 90, 120)})
        faces.insert(a);
    EXPECT_EQ(arcs(7), faces);
    auto texts = [](const CBase_SGT& g) {
      std::multiset<std::tuple<std::string, long, long>> out;  // text, height, angle
      for (const DxfEntity* e = g.m_pHead; e; e = e->m_pNext)
        if (e->m_nType == DXF_TEXT && e->m_nColor == 7) {
          const auto* t = static_cast<const DxfText*>(e);
          out.insert({t->m_strText.str(), std::lround(t->m_fHeight), std::lround(t->m_fAngle)});
        }
      return out;
    };
    auto value = [&](size_t pair, int face) {
      char text[32];
      std::snprintf(text, sizeof text, "%.1f", w.m_fMemberAs[2 * pair + size_t(face)]);
      return std::string(text);
    };
    const long h = std::lround(T);
    // The item writes one value a label while its bars are laid alike on both faces.
    const bool one = item.m_Reinforcement.m_bSymmetric != 0;
    std::multiset<std::tuple<std::string, long, long>> want = {
        {value(0, 0), h, 70}, {value(1, 0), 30, 0}, {value(k.rightPair, 0), h, 110}};
    if (!one) want.insert({{value(0, 1), h, 70}, {value(1, 1), 30, 0}, {value(k.rightPair, 1), h, 110}});
    std::multiset<std::tuple<std::string, long, long>> labels;
    for (const auto& t : texts(outline))
      if (std::get<0>(t).find("纵筋") == std::string::npos) labels.insert(t);
    EXPECT_EQ(labels, want);
    for (const auto& t : texts(sketch))
      EXPECT_EQ(want.count(t), 0u) << std::get<0>(t) << ": no member values in the sketch";
  }
}

// The result diagrams of the arches on supports with side arches (the
// high-wall arch, the open horseshoe) stand along each arch's radius by the
// node's value. Calculated as a half, the right half is the left one turned
// over the centre line, its shear and rotation with the other sign (their
// ordinates on the other side of the axis); calculated whole, each half
// draws its own nodes, the right side arch from the right springing (node
// 3n+3) down to its foot, without any change of sign.
TEST(LiningResultFigures, SideArchDiagramsStandOnTheirOwnNodes) {
  const double k = 3.14159265358979 / 180;
  const struct {
    int type;
    double sx, sy, R1, cy, R2;  // the left side arch's centre and radius, the crown's
  } shapes[] = {{11, 1, 0, 5, 5 * std::sin(60 * k) - 3 * std::cos(30 * k), 3},
                {10, 15 - 3 * std::sin(60 * k), 15 * std::sin(15 * k), 15, 15 * std::sin(15 * k) - 1.5, 3}};
  for (const auto& sh : shapes) {
    for (int whole : {0, 1}) {
      SCOPED_TRACE(testing::Message() << sh.type << (whole ? " whole" : " half"));
      Folder work;
      CLiningItem item;
      item.m_nSectionType = sh.type;
      item.m_nSegments = 4;
      if (whole) item.m_Loads.m_bSymmetric = 0;
      ASSERT_GE(CalculateInto(item, work.str(), "R"), 0);
      CLiningSection& sec = *item.GetSection();
      ASSERT_EQ(sec.IsSymmetric(), !whole);
      const int n = 4;
      const float s = sec.m_fDrawScale;
      auto line = [&](int kind, int half) {
        CBase_SGT g;
        lining::PrepareDrawing(g);
        EXPECT_EQ(sec.DrawResultDiagram(&g, kind, n, sec.m_Result.states.data(), half), 0);
        std::vector<std::pair<double, double>> v;
        // The diagram is drawn point by point from the canvas's current
        // point: line pieces, as every other shape's, not one polyline.
        for (const DxfEntity* e = g.m_pHead; e; e = e->m_pNext)
          EXPECT_FALSE(e->m_nColor == 3 && e->m_nType == DXF_POLYLINE);
        const auto paths = LinePaths(g, 3);
        if (!paths.empty())
          for (const DxfVertex& p : paths.front()) v.push_back({p.x, p.y});
        return v;
      };
      for (int kind : {1, 2, 5}) {
        SCOPED_TRACE(kind);
        const auto left = line(kind, 1), right = line(kind, 0);
        const CLiningSection::MemberParams mp = sec.GetMemberParams(kind);
        const double sigma = mp.side ? 1 : -1;
        auto value = [&](int node) {
          const double x = sec.m_Result.states[size_t(node) * 6 + size_t(mp.component)];
          return kind == 5 ? x * 57.2957763671875 : x;
        };
        if (!whole) {
          ASSERT_EQ(left.size(), size_t(2 * n + 4));
          ASSERT_EQ(right.size(), left.size());
          const bool flips = kind != 2;
          for (size_t j = 1; j <= size_t(2 * n + 3); ++j) {
            if (j == size_t(n + 2)) continue;  // the springing on the axis
            const double mx = -right[j].first, my = right[j].second;
            const bool side = j <= size_t(n + 1);
            const double cx = side ? sh.sx * s : 0, cy = (side ? sh.sy : sh.cy) * s, R = (side ? sh.R1 : sh.R2) * s;
            if (flips) {
              // Halfway between an ordinate and its turned mirror lies the axis.
              EXPECT_NEAR(std::hypot((left[j].first + mx) / 2 - cx, (left[j].second + my) / 2 - cy), R, 0.01) << j;
            } else {
              EXPECT_NEAR(mx, left[j].first, 0.01) << j;
              EXPECT_NEAR(my, left[j].second, 0.01) << j;
            }
          }
          continue;
        }
        ASSERT_EQ(right.size(), size_t(n + 3)) << "the right side arch's line";
        for (int i = 0; i <= n; ++i) {
          const auto& p = right[size_t(i) + 1];
          const double off = std::hypot(p.first + sh.sx * s, p.second - sh.sy * s) - sh.R1 * s;
          EXPECT_NEAR(off, sigma * mp.scale * value(3 * n + 3 + i) * s, 0.01) << i;
        }
      }
    }
  }
}

// The high-wall arch's seismic band stands off the axis by the force at each
// node, the thickest lining's band at the engineer's fraction of the half
// width x0 + w: with every thickness 0.6 m the band runs 4 m × 0.5 = 2 m
// outside the axis. Each half tells its foot and its springing a text height
// over the band; the crown is told once, by the left half.
TEST(LiningSeismicDiagram, TheHighWallArchBandStandsOffItsArches) {
  CLiningItem item;
  item.m_nSectionType = 11;
  CLiningSection& sec = *item.GetSection();
  const double s = 100, T = sec.m_fTextHeight;
  // xs = R1·cos a1 − w = 1; the crown arch's centre yc = R1·sin a1 − R2·cos a2.
  const double k = 3.14159265358979 / 180, xs = 1, q = 5 + 2.0, yc = 5 * std::sin(60 * k) - 3 * std::cos(30 * k);
  const struct {
    int kind;
    const char* value;  // t·c for the forces, t²·c/4 for the moment
  } kinds[] = {{0, "60.00"}, {1, "60.00"}, {2, "9.00"}};
  for (const auto& c : kinds) {
    SCOPED_TRACE(c.kind);
    sec.m_fSeismicStress[c.kind] = 100;
    sec.m_fDiagScale[c.kind] = 0.5f;
    sec.m_fDrawScale = float(s);
    CBase_SGT d;
    PrepareDrawing(d);
    for (int half : {1, 0}) EXPECT_EQ(sec.DrawSeismicDiagram(&d, c.kind, item.m_nSegments, half), 1);
    std::set<std::pair<long, long>> told;
    for (const DxfEntity* e = d.m_pHead; e; e = e->m_pNext) {
      if (e->m_nType != DXF_TEXT || e->m_nColor != 3) continue;
      const auto* t = static_cast<const DxfText*>(e);
      EXPECT_EQ(t->m_strText.str(), c.value);
      told.insert({std::lround(t->m_fX), std::lround(t->m_fY)});
    }
    const double footY = T, springX = (xs - q * std::sin(30 * k)) * s, springY = q * std::cos(30 * k) * s + T;
    const std::set<std::pair<long, long>> want = {
        {std::lround((xs - q) * s), std::lround(footY)},  {std::lround(-(xs - q) * s), std::lround(footY)},
        {std::lround(springX), std::lround(springY)},     {std::lround(-springX), std::lround(springY)},
        {0, std::lround((yc + 3 + 2) * s + T)}};
    EXPECT_EQ(told, want);
  }
}

// The high-wall arch's result diagrams: each half's line leaves the axis at
// the foot, comes back to it at the springing and runs on over the crown's
// half as one line (drawn whole, the right side arch from its springing down
// to the foot, then the crown's right half from the crown to the springing,
// are lines of their own, each back on the axis at its end). The
// side arches' ends are told a height under their ordinates, the crown's
// springings a height over them, beside the ordinate as it goes; the crown
// two heights left, above or below, by the left half alone.
TEST(LiningResultFigures, TheHighWallArchDiagramsReturnAtTheSpringingAndTellTheirEnds) {
  const struct {
    int whole;
    std::vector<size_t> lines;  // vertices of each line
    int under, over, crownLike;
  } cases[] = {{0, {12, 12}, 4, 2, 1}, {1, {12, 7, 6}, 4, 1, 2}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.whole);
    Folder work;
    CLiningItem item;
    item.m_nSectionType = 11;
    item.m_nSegments = 4;
    if (c.whole) item.m_Loads.m_bSymmetric = 0;
    ASSERT_GE(CalculateInto(item, work.str(), "M"), 0);
    CLiningSection& sec = *item.GetSection();
    ResultDrawings d;
    RunFigures(item, sec, 0, d);
    const float T = sec.m_fTextHeight;
    std::vector<size_t> lines;
    std::vector<std::pair<float, float>> points, axis, labels;
    for (const auto& path : LinePaths(d.diagram[2], 3)) {
      lines.push_back(path.size());
      for (const DxfVertex& p : path) points.push_back({p.x, p.y});
    }
    for (const DxfEntity* e = d.diagram[2].m_pHead; e; e = e->m_pNext) {
      float v = 0;
      if (e->m_nType == DXF_POLYLINE && e->m_nColor != 3)
        for (const DxfVertex& p : static_cast<const DxfPolyline*>(e)->m_aVertex) axis.push_back({p.x, p.y});
      if (e->m_nColor == 3 && e->m_nType == DXF_TEXT && static_cast<const DxfText*>(e)->GetNumber(v))
        labels.push_back({static_cast<const DxfText*>(e)->m_fX, static_cast<const DxfText*>(e)->m_fY});
    }
    EXPECT_EQ(lines, c.lines);
    // Every end of the centre line's arcs, the feet and the springings, is a
    // point of the diagram's lines.
    for (const auto& a : axis)
      EXPECT_TRUE(std::any_of(points.begin(), points.end(), [&](auto& p) {
        return std::fabs(p.first - a.first) < 0.01f && std::fabs(p.second - a.second) < 0.01f;
      })) << a.first << "," << a.second;
    auto count = [&](float dx1, float dx2, float dy) {
      int k = 0;
      for (const auto& l : labels)
        k += std::any_of(points.begin(), points.end(), [&](auto& p) {
          return std::fabs(l.second - (p.second + dy * T)) < 0.01f &&
                 (std::fabs(l.first - (p.first + dx1 * T)) < 0.01f || std::fabs(l.first - (p.first + dx2 * T)) < 0.01f);
        });
      return k;
    };
    EXPECT_EQ(count(1, -5, -1), c.under) << "the side arches' ends";
    EXPECT_EQ(count(1, -5, 1), c.over) << "the crown's springings";
    EXPECT_EQ(count(-2, -2, 2) + count(-2, -2, -2), c.crownLike) << "the crown, and drawn whole the right springing";
    EXPECT_EQ(labels.size(), size_t(c.under + c.over + c.crownLike));
  }
}

// The plain and the high-wall arch draw each half of a result figure, the
// left and then the right, over the whole centre line: a diagram or deformed
// shape drawn by either half alone stands on every arc of the axis, whether
// the arch was calculated as a half or whole.
TEST(LiningResultFigures, EachHalfOfAnArchsResultFigureStandsOnTheWholeAxis) {
  const struct {
    int type;
    bool whole;
    size_t arcs;  // the axis's arcs: the plain arch's two halves; the side arches and the crown
  } cases[] = {{1, false, 2}, {1, true, 2}, {11, false, 3}, {11, true, 3}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.type << (c.whole ? " whole" : " half"));
    Folder work;
    CLiningItem item;
    item.m_nSectionType = c.type;
    item.m_nSegments = 4;
    if (c.whole) item.m_Loads.m_bSymmetric = 0;
    ASSERT_GE(CalculateInto(item, work.str(), "A"), 0);
    CLiningSection& sec = *item.GetSection();
    ASSERT_NE(sec.IsSymmetric(), c.whole);
    const LiningRunResult& run = sec.m_Result;
    auto axis = [](const CBase_SGT& g) {
      std::vector<std::pair<long, long>> ends;
      for (const DxfEntity* e = g.m_pHead; e; e = e->m_pNext)
        if (e->m_nColor == 7 && e->m_nType == DXF_POLYLINE) {
          const auto& vs = static_cast<const DxfPolyline*>(e)->m_aVertex;
          if (vs.front().startWidth > 0) ends.push_back({std::lround(vs.front().x), std::lround(vs.front().y)});
        }
      std::sort(ends.begin(), ends.end());
      return ends;
    };
    for (int kind = -1; kind < 7; ++kind) {
      SCOPED_TRACE(kind);
      CBase_SGT left, right;
      lining::PrepareDrawing(left);
      lining::PrepareDrawing(right);
      if (kind < 0) {
        ASSERT_EQ(sec.DrawDeformation(&left, run.segments, run.states.data(), 1), 0);
        ASSERT_EQ(sec.DrawDeformation(&right, run.segments, run.states.data(), 0), 0);
      } else {
        ASSERT_EQ(sec.DrawResultDiagram(&left, kind, run.segments, run.states.data(), 1), 0);
        ASSERT_EQ(sec.DrawResultDiagram(&right, kind, run.segments, run.states.data(), 0), 0);
      }
      EXPECT_EQ(axis(left).size(), c.arcs);
      EXPECT_EQ(axis(right), axis(left));
    }
  }
}

// The plain arch tells each springing's value right of its ordinate when the
// ordinate is at or right of the axis point: on hinged feet the moment and
// the displacements there are nothing, so the value stands right of the
// springing itself, on the left half and on its mirror, and whole on the left
// member's start and the right member's end, where its line returns to the
// axis.
TEST(LiningResultFigures, ThePlainArchTellsANothingAtItsSpringingRightOfIt) {
  for (bool whole : {false, true}) {
    SCOPED_TRACE(whole);
    Folder work;
    CLiningItem item;
    item.m_nSectionType = 1;
    item.m_nSegments = 4;
    if (whole) item.m_Loads.m_bSymmetric = 0;
    ASSERT_GE(CalculateInto(item, work.str(), "H"), 0);
    CLiningSection& sec = *item.GetSection();
    const LiningRunResult& run = sec.m_Result;
    const float T = sec.m_fTextHeight;
    for (int kind : {2, 3, 4}) {
      for (int half : {1, 0}) {
        SCOPED_TRACE(testing::Message() << "kind " << kind << " half " << half);
        CBase_SGT g;
        lining::PrepareDrawing(g);
        ASSERT_EQ(sec.DrawResultDiagram(&g, kind, run.segments, run.states.data(), half), 0);
        const auto lines = LinePaths(g, 3);
        ASSERT_EQ(lines.size(), 1u);
        // Whole, the right member's part of the line ends at its springing.
        const DxfVertex& p = whole && half == 0 ? lines[0].back() : lines[0].front();
        int right = 0, left = 0;
        for (const DxfEntity* e = g.m_pHead; e; e = e->m_pNext)
          if (e->m_nType == DXF_TEXT) {
            const auto* t = static_cast<const DxfText*>(e);
            if (std::fabs(t->m_fY - p.y) > 1e-3f) continue;
            right += std::fabs(t->m_fX - (p.x + T)) < 1e-3f;
            left += std::fabs(t->m_fX - (p.x - 5 * T)) < 1e-3f;
          }
        EXPECT_EQ(right, 1);
        EXPECT_EQ(left, 0);
      }
    }
  }
}

// The high-wall arch's deformed shape moves each node by u along the chain
// and v on the outward normal. Where the side arch meets the crown at a kink
// (a1 + a2 = 80°) the two members' states of the springing, each in its own
// frame, are one displacement, so both place the springing at one point, on
// the half drawn as calculated, on its mirror and along the whole chain.
TEST(LiningResultFigures, TheHighWallArchDeformsItsSpringingAsOnePoint) {
  for (int whole : {0, 1}) {
    SCOPED_TRACE(whole);
    Folder work;
    CLiningItem item;
    item.m_nSectionType = 11;
    if (whole) item.m_Loads.m_bSymmetric = 0;
    auto& w = dynamic_cast<CLiningHighWallArch&>(*item.GetSection());
    lining_test::LineValues(&w).SetValue(6, 50);
    ASSERT_GE(CalculateInto(item, work.str(), "D"), 0);
    ASSERT_EQ(w.m_Chain.size(), whole ? 4u : 2u);
    ResultDrawings d;
    RunFigures(item, w, 0, d);
    std::vector<std::pair<float, float>> axis, moved;
    for (const DxfEntity* e = d.diagram[7].m_pHead; e; e = e->m_pNext)
      if (e->m_nType == DXF_POLYLINE && e->m_nColor != 3)
        for (const DxfVertex& v : static_cast<const DxfPolyline*>(e)->m_aVertex) axis.push_back({v.x, v.y});
    for (const auto& path : LinePaths(d.diagram[7], 3))
      for (const DxfVertex& v : path) moved.push_back({v.x, v.y});
    // The springings are the centre line's ends that stand highest.
    std::vector<std::pair<float, float>> springings;
    const float top = std::max_element(axis.begin(), axis.end(), [](auto& a, auto& b) { return a.second < b.second; })->second;
    for (const auto& p : axis)
      if (std::fabs(p.second - top) < 0.01f &&
          std::none_of(springings.begin(), springings.end(), [&](auto& q) { return std::fabs(q.first - p.first) < 0.01f; }))
        springings.push_back(p);
    ASSERT_EQ(springings.size(), 2u);
    for (const auto& b : springings) {
      std::vector<std::pair<float, float>> near;
      for (const auto& p : moved)
        if (std::hypot(p.first - b.first, p.second - b.second) < 20) near.push_back(p);
      ASSERT_EQ(near.size(), 2u) << "the side arch's end and the crown's start";
      EXPECT_GT(std::hypot(near[0].first - b.first, near[0].second - b.second), 1.0f) << "the springing moves";
      EXPECT_NEAR(near[0].first, near[1].first, 0.05f);
      EXPECT_NEAR(near[0].second, near[1].second, 0.05f);
    }
  }
}

// The three-centre metro section sketches the half width, the wall's height,
// every arc's radius, the invert's and the crown's angles and three
// thicknesses (the invert's, the wall's, the crown's); crown grout reaching
// beyond the crown goes on over the upper fillets, the other parts' round the
// invert and both lower fillets to the walls' feet.
TEST(LiningSketch, TheThreeCentreMetroSectionDrawsItsOwnSizesAndGrouting) {
  CLiningItem item;
  item.m_nSectionType = 7;
  CBase_SGT canvas;
  ASSERT_TRUE(GroutedSketch(item, 100, 60, 50, canvas));
  const auto& w = dynamic_cast<const CLiningThreeCentreMetro&>(*item.GetSection());
  CFRect ext;
  w.GetExtent(ext);
  const float s = 1000.0f / std::max(ext.Width(), ext.Height()), T = 40;
  std::map<std::string, int> sizes;
  std::vector<const DxfArc*> grout;
  for (const DxfEntity* e = canvas.m_pHead; e; e = e->m_pNext) {
    if (e->m_nType == DXF_ARC && e->m_nColor == 3) grout.push_back(static_cast<const DxfArc*>(e));
    if (e->m_nType != DXF_TEXT || e->m_nColor != 4) continue;
    const auto* t = static_cast<const DxfText*>(e);
    if (t->m_fHeight == T || t->m_fHeight == T / 2) ++sizes[t->m_strText.str()];  // sizes, angles
  }
  // The fillets follow from the others: r = (B − R·sin α)/(1 − sin α).
  const double k = 3.14159265358979 / 180, r2 = (2.2 - 12.4 * std::sin(9 * k)) / (1 - std::sin(9 * k)),
               r4 = (2.2 - 2.6 * std::sin(45 * k)) / (1 - std::sin(45 * k));
  char lower[16], upper[16];
  std::snprintf(lower, sizeof lower, "%.3f", r2);
  std::snprintf(upper, sizeof upper, "%.3f", r4);
  const std::map<std::string, int> expected = {{"2.200", 1}, {"12.400", 1}, {"9.0", 1}, {lower, 1}, {"0.300", 3},
                                               {"1.650", 1}, {upper, 1},    {"2.600", 1}, {"45.0", 1}};
  EXPECT_EQ(sizes, expected);
  // Grout arcs: the crown's; over each upper fillet from 45° to 60° off the
  // vertical; the invert's; each lower fillet's whole quarter less the invert's 9°.
  int upperFillets = 0, lowerFillets = 0;
  for (const DxfArc* a : grout) {
    const double span = std::fmod(a->m_fA2 - a->m_fA1 + 360, 360);
    if (std::fabs(a->m_fR / s - (r4 + 0.15 + 1.0)) < 1e-3) upperFillets += std::fabs(span - 15) < 1e-3;
    if (std::fabs(a->m_fR / s - (r2 + 0.15 + 0.5)) < 1e-3) lowerFillets += std::fabs(span - 81) < 1e-3;
  }
  EXPECT_EQ(upperFillets, 2);
  EXPECT_EQ(lowerFillets, 2);
}

// The transition section in its three forms sketches the floor's half width
// and thickness (the bottom's alone in the vertical oval), the fillets' radius
// once, the wall's height and thickness (the side's thickness alone in the
// horizontal oval) and the top's thickness; grout goes round every fillet the
// form has and, in the vertical oval, over its top arch.
TEST(LiningSketch, TheTransitionDrawsItsOwnSizesAndGroutingInEachForm) {
  const struct {
    int variant;
    std::map<std::string, int> sizes;
    int arcs;
  } cases[] = {
      {0, {{"3.000", 2}, {"0.600", 3}, {"6.000", 1}}, 4},  // b and r; floor, wall, roof
      {1, {{"3.000", 1}, {"0.600", 3}, {"6.000", 1}}, 3},  // r; bottom, wall, top; two fillets and the top arch
      {2, {{"3.000", 2}, {"0.600", 3}}, 4},                 // b and r; floor, side, roof
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.variant);
    CLiningItem item;
    item.m_nSectionType = 12;
    auto& t = dynamic_cast<CLiningTransition&>(*item.GetSection());
    t.m_nVariant = c.variant;
    CBase_SGT canvas;
    ASSERT_TRUE(GroutedSketch(item, 100, 90, 50, canvas));
    const float T = 40;
    std::map<std::string, int> sizes;
    int arcs = 0;
    for (const DxfEntity* e = canvas.m_pHead; e; e = e->m_pNext) {
      arcs += e->m_nType == DXF_ARC && e->m_nColor == 3;
      if (e->m_nType != DXF_TEXT || e->m_nColor != 4) continue;
      const auto* x = static_cast<const DxfText*>(e);
      if (x->m_fHeight == T || x->m_fHeight == T / 2) ++sizes[x->m_strText.str()];  // sizes, angles
    }
    EXPECT_EQ(sizes, c.sizes);
    EXPECT_EQ(arcs, c.arcs);
  }
}

// The open arch on walls of two sides (left wall 6 m, arch 60°; right wall
// 4 m, arch 45° on the same radius) measures each wall from its own foot,
// both springings and both angles, and grouts each wall from its own foot.
TEST(LiningSketch, TheTwoSidedOpenArchOnWallsMeasuresAndGroutsEachSide) {
  CLiningItem item;
  item.m_nSectionType = 2;
  auto& w = dynamic_cast<CLiningArchWallOpen&>(*item.GetSection());
  lining_test::LineValues(&w).SetValue(0, 0);                                   // two sides
  lining_test::LineValues(&w).SetValue(5, 4), lining_test::LineValues(&w).SetValue(12, 45);              // right wall height, right angle
  ASSERT_FALSE(w.IsShapeSymmetric());
  CBase_SGT canvas;
  ASSERT_TRUE(GroutedSketch(item, 0, item.m_Loads.m_fGroutAngle, 50, canvas));
  CFRect ext;
  w.GetExtent(ext);
  const float s = 1000.0f / std::max(ext.Width(), ext.Height()), T = 40;
  const double k = 3.14159265358979 / 180, R = 3 / std::sin(60 * k), left = 6 + R * (1 - std::cos(60 * k)),
               right = 4 + R * (1 - std::cos(45 * k)), yr = left - right, br = R * std::sin(45 * k);
  char radius[16];
  std::snprintf(radius, sizeof radius, "%.3f", R);
  std::map<std::string, int> sizes;
  int rightLine = 0, leftLine = 0;
  for (const DxfEntity* e = canvas.m_pHead; e; e = e->m_pNext) {
    if (e->m_nType == DXF_LINE && e->m_nColor == 3) {
      const auto* l = static_cast<const DxfLine*>(e);
      auto at = [&](double x, double y0, double y1) {
        return std::fabs(l->m_fX1 - x * s) < 0.5f && std::fabs(l->m_fX2 - x * s) < 0.5f &&
               std::fabs(l->m_fY1 - y0 * s) < 0.5f && std::fabs(l->m_fY2 - y1 * s) < 0.5f;
      };
      rightLine += at(br + 0.3 + 0.5, yr, yr + 4);
      leftLine += at(-(3 + 0.3 + 0.5), 0, 6);
    }
    if (e->m_nType != DXF_TEXT || e->m_nColor != 4) continue;
    const auto* t = static_cast<const DxfText*>(e);
    // Sizes, wall heights and angles.
    if (t->m_fHeight == T || t->m_fHeight == 2 * T || t->m_fHeight == T / 2) ++sizes[t->m_strText.str()];
  }
  const std::map<std::string, int> expected = {{"6.000", 1}, {"4.000", 1}, {radius, 1}, {"60.0", 1}, {"45.0", 1},
                                               {"0.600", 5}};  // both walls, both springings, the crown
  EXPECT_EQ(sizes, expected);
  EXPECT_EQ(leftLine, 1);
  EXPECT_EQ(rightLine, 1);
}

// The flat-floor horseshoe sketches its side arch's and crown's radii and
// angles and four thicknesses (the floor's, the crown's, the side arch's at its
// foot and at its springing); both horseshoes grout their side arches about
// centres at the springing's height (the flat one's 6 m arch bulging from the
// 3.381 m half width), the horseshoe its invert too.
TEST(LiningSketch, TheHorseshoesGroutTheirSideArchesAndTheFlatOneDrawsItsOwnSizes) {
  const struct {
    int type;
    double xs, ys, face;  // the left side arch's centre and its grout line's radius
    int arcs;
  } cases[] = {
      {8, -3.5 * std::sin(75 * 3.14159265358979 / 180) + 6, 6 * std::sin(30 * 3.14159265358979 / 180), 6 + 0.3 + 0.5, 3},
      {9, -(9 * std::sin(15 * 3.14159265358979 / 180) + 9 * (1 - std::cos(30 * 3.14159265358979 / 180))) + 9,
       9 * (1 - std::cos(15 * 3.14159265358979 / 180)) + 9 * std::sin(30 * 3.14159265358979 / 180), 9 + 0.3 + 0.5, 4},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.type);
    CLiningItem item;
    item.m_nSectionType = c.type;
    CBase_SGT canvas;
    ASSERT_TRUE(GroutedSketch(item, 100, 30, 50, canvas));
    CFRect ext;
    item.GetSection()->GetExtent(ext);
    const float s = 1000.0f / std::max(ext.Width(), ext.Height()), T = 40;
    std::map<std::string, int> sizes;
    int arcs = 0, sides = 0;
    for (const DxfEntity* e = canvas.m_pHead; e; e = e->m_pNext) {
      if (e->m_nType == DXF_ARC && e->m_nColor == 3) {
        const auto* a = static_cast<const DxfArc*>(e);
        ++arcs;
        sides += std::fabs(std::fabs(a->m_fCX) - std::fabs(c.xs) * s) < 0.5f && std::fabs(a->m_fCY - c.ys * s) < 0.5f &&
                 std::fabs(a->m_fR - c.face * s) < 0.5f;
      }
      if (e->m_nType != DXF_TEXT || e->m_nColor != 4) continue;
      const auto* t = static_cast<const DxfText*>(e);
      if (t->m_fHeight == T || t->m_fHeight == T / 2) ++sizes[t->m_strText.str()];  // sizes, angles
    }
    EXPECT_EQ(arcs, c.arcs);
    EXPECT_EQ(sides, 2);
    if (c.type == 8) {
      const std::map<std::string, int> expected = {{"6.000", 1}, {"3.500", 1}, {"30.0", 1}, {"75.0", 1}, {"0.600", 4}};
      EXPECT_EQ(sizes, expected);
    }
  }
}

// The plain arch sketches its springing's and crown's thicknesses, its radius
// and its angle, and no overall sizes; its result diagrams tell the
// springings beside their ordinates and the crown once.
TEST(LiningSketch, ThePlainArchDrawsItsOwnSizesAndValues) {
  Folder work;
  CLiningItem item;
  item.m_nSectionType = 1;
  auto& arch = dynamic_cast<CLiningArch&>(*item.GetSection());
  arch.m_fLeftFootThickness = 0.9f, arch.m_fCrownThickness = 0.6f;
  CBase_SGT canvas;
  canvas.New_MemDxf();
  canvas.Write_Tables();
  ASSERT_EQ(UntitledSketch(item, canvas), 0);
  std::map<std::string, int> sizes;
  for (const DxfEntity* e = canvas.m_pHead; e; e = e->m_pNext)
    if (e->m_nColor == 4 && e->m_nType == DXF_TEXT && static_cast<const DxfText*>(e)->m_fHeight == 40)
      ++sizes[static_cast<const DxfText*>(e)->m_strText.str()];
  char r[32], half[32], rise[32];
  std::snprintf(r, sizeof r, "%.3f", double(arch.m_fRadius));
  std::snprintf(half, sizeof half, "%.3f", double(arch.GetHalfWidth(1)));
  std::snprintf(rise, sizeof rise, "%.3f", double(arch.GetHeight(1)));
  for (const char* t : {"0.900", "0.600", static_cast<const char*>(r)}) EXPECT_EQ(sizes[t], 1) << t;
  EXPECT_EQ(sizes.count(half), 0u) << "no half span " << half;
  EXPECT_EQ(sizes.count(rise), 0u) << "no rise " << rise;
  EXPECT_EQ(sizes.count("0.750"), 0u) << "no mean thickness";

  ASSERT_GE(CalculateInto(item, work.str(), "A"), 0);
  CLiningSection& sec = *item.GetSection();
  ResultDrawings d;
  RunFigures(item, sec, 0, d);
  std::vector<std::pair<float, float>> points, labels;
  for (const DxfEntity* e = d.diagram[2].m_pHead; e; e = e->m_pNext) {
    float v = 0;
    if (e->m_nColor == 3 && e->m_nType == DXF_TEXT && static_cast<const DxfText*>(e)->GetNumber(v))
      labels.push_back({static_cast<const DxfText*>(e)->m_fX, static_cast<const DxfText*>(e)->m_fY});
  }
  for (const auto& path : LinePaths(d.diagram[2], 3))
    for (const DxfVertex& p : path) points.push_back({p.x, p.y});
  ASSERT_EQ(labels.size(), 3u);
  const float T = 40;
  int beside = 0;
  for (const auto& l : labels)
    beside += std::any_of(points.begin(), points.end(), [&](const auto& p) {
      return std::fabs(l.second - p.second) < 0.01f &&
             (std::fabs(l.first - (p.first + T)) < 0.01f || std::fabs(l.first - (p.first - 5 * T)) < 0.01f);
    });
  EXPECT_EQ(beside, 2) << "both springings";
}

// The open horseshoe, while symmetric, measures its crown's top and
// springing thickness and its foot's, and no overall sizes or mean thicknesses.
TEST(LiningSketch, TheOpenHorseshoeDrawsItsOwnSizes) {
  // On two supports of different kinds the halves are still alike: the same sizes.
  std::map<std::string, int> symmetric;
  for (int sym : {1, 0}) {
    SCOPED_TRACE(sym);
    CLiningItem item;
    item.m_nSectionType = 10;
    auto& shape = dynamic_cast<CLiningHorseshoeOpen&>(*item.GetSection());
    lining_test::LineValues(&shape).SetValue(0, sym), lining_test::LineValues(&shape).SetValue(2, sym ? 0 : 2);  // the right support elastic
    CLiningSection& sec = shape;
    const std::vector<LiningMember> chain = sec.GeometryChain();
    ASSERT_EQ(chain.size(), sym ? 2u : 4u);
    CBase_SGT canvas;
    canvas.New_MemDxf();
    canvas.Write_Tables();
    ASSERT_EQ(UntitledSketch(item, canvas), 0);
    std::map<std::string, int> sizes;
    for (const DxfEntity* e = canvas.m_pHead; e; e = e->m_pNext)
      if (e->m_nColor == 4 && e->m_nType == DXF_TEXT && static_cast<const DxfText*>(e)->m_fHeight == 40)
        ++sizes[static_cast<const DxfText*>(e)->m_strText.str()];
    std::map<std::string, int> want;
    char t[32];
    for (double v : {double(chain[0].t0), double(chain[1].t0), double(chain[1].t1)}) {
      std::snprintf(t, sizeof t, "%.3f", v);
      ++want[t];
    }
    for (const auto& [text, times] : want) EXPECT_EQ(sizes[text], times) << text;
    std::snprintf(t, sizeof t, "%.3f", double(sec.GetHalfWidth(1)));
    EXPECT_EQ(sizes.count(t), 0u) << "no overall half width " << t;
    if (sym) symmetric = sizes;
    else EXPECT_EQ(sizes, symmetric);
  }
}

// The frame's sketch has its own sizes: the half width and the wall height
// once each, the three thicknesses across their members' middles by arrows
// (upright along the floor and the roof), and its grouting between the outer
// corners: the crown's over the roof short of each wall by its start
// distance, the other parts' under the floor and beside the walls, its value
// three text heights left of the centre line.
TEST(LiningSketch, TheFrameDrawsItsOwnSizesAndGrouting) {
  CLiningItem item;
  item.m_nSectionType = 13;
  auto& f = dynamic_cast<CLiningRectangle&>(*item.GetSection());
  f.m_fFloorThickness = 0.8f, f.m_fWallThickness = 0.5f, f.m_fRoofThickness = 0.6f;
  CLiningLoads& L = item.m_Loads;
  L.m_fTopSide = L.m_fTopMid = L.m_fTopRight = L.m_fBottomSide = L.m_fBottomMid = 0;
  L.m_fSideUpper = L.m_fSideLower = L.m_fRightUpper = L.m_fRightLower = 0;
  L.m_fInnerHead = L.m_fOuterHead = -100;
  L.m_fCrownGrout = 20, L.m_fRoofGroutStart = 0.5f, L.m_fOtherGrout = 15;
  CBase_SGT canvas;
  canvas.New_MemDxf();
  canvas.Write_Tables();
  const int depth = canvas.GetEnvDepth();
  ASSERT_EQ(UntitledSketch(item, canvas), 0);
  EXPECT_EQ(canvas.GetEnvDepth(), depth);
  const float s = 1000.0f / 6, T = 40, B = 3, H = 6;
  const Drawn sizes = InColour(canvas, 4);
  for (const char* t : {"3.000", "6.000", "0.800", "0.500", "0.600"})
    EXPECT_EQ(std::count(sizes.texts.begin(), sizes.texts.end(), t), 1) << t;
  auto text = [&](int colour, const char* t) -> const DxfText* {
    for (const DxfEntity* e = canvas.m_pHead; e; e = e->m_pNext)
      if (e->m_nColor == colour && e->m_nType == DXF_TEXT && static_cast<const DxfText*>(e)->m_strText.str() == t)
        return static_cast<const DxfText*>(e);
    return nullptr;
  };
  for (const char* t : {"0.800", "0.600"}) {
    const DxfText* d = text(4, t);
    ASSERT_NE(d, nullptr) << t;
    EXPECT_FLOAT_EQ(d->m_fAngle, 90) << t;
    EXPECT_NEAR(d->m_fX, -B / 2 * s - 0.2f * T, 0.01f) << t;
  }
  const DxfText* value = text(3, "15.0");
  ASSERT_NE(value, nullptr);
  EXPECT_NEAR(value->m_fX, -3 * T, 0.01f);
  EXPECT_NEAR(value->m_fY, (-0.4f - 0.15f) * s + 1.5f * T, 0.05f);
  // The grout lines: over the roof, under the floor and beside each wall.
  auto line = [&](float x1, float y1, float x2, float y2) {
    for (const DxfEntity* e = canvas.m_pHead; e; e = e->m_pNext) {
      if (e->m_nColor != 3 || e->m_nType != DXF_LINE) continue;
      const auto* l = static_cast<const DxfLine*>(e);
      if (std::fabs(l->m_fX1 - x1) < 0.05f && std::fabs(l->m_fY1 - y1) < 0.05f && std::fabs(l->m_fX2 - x2) < 0.05f &&
          std::fabs(l->m_fY2 - y2) < 0.05f)
        return true;
    }
    return false;
  };
  const float roof = (H + 0.3f + 0.2f) * s, floor = (-0.4f - 0.15f) * s, xo = (B + 0.25f) * s;
  EXPECT_TRUE(line(-(B - 0.5f) * s, roof, (B - 0.5f) * s, roof));
  EXPECT_TRUE(line(-xo, floor, xo, floor));
  EXPECT_TRUE(line(xo + 0.15f * s, -0.4f * s, xo + 0.15f * s, (H + 0.3f) * s));
  EXPECT_TRUE(line(-xo - 0.15f * s, -0.4f * s, -xo - 0.15f * s, (H + 0.3f) * s));
}

// The overall sizes are not written a second time by the members they
// measure: the arch on walls shows its half width 3.000 once; with corner
// fillets the straight floor's half width (3.000) stands once and the width
// to the walls (3.500) is not dimensioned.
TEST(LiningSketch, OverallSizesAreNotRepeatedByTheirMembers) {
  const struct {
    int type;
    std::map<std::string, int> once;
  } cases[] = {{3, {{"3.000", 1}}}, {4, {{"3.000", 1}, {"3.500", 0}}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.type);
    CLiningItem item;
    item.m_nSectionType = c.type;
    CBase_SGT canvas;
    canvas.New_MemDxf();
    canvas.Write_Tables();
    ASSERT_EQ(UntitledSketch(item, canvas), 0);
    const Drawn d = InColour(canvas, 4);
    for (const auto& [text, times] : c.once) EXPECT_EQ(std::count(d.texts.begin(), d.texts.end(), text), times) << text;
  }
}

// The run figure spaces its diagrams by the widest and tallest of the sketch
// and the seven diagrams: a deformed shape that reaches further, drawn by the
// normal displacement's scale, does not spread them.
TEST(LiningItemCalculate, RunFigureIsSpacedByTheSketchAndDiagramsNotTheDeformedShape) {
  Folder work;
  CLiningItem item;
  ASSERT_GE(CalculateInto(item, work.str(), "E"), 0);
  lining::CLiningSection& sec = *item.GetSection();
  // A large tangential move, shown small in its own diagram, stretches the
  // deformed shape alone.
  sec.m_fDiagScale[kU] = 1e-6f;
  const int n = item.m_nSegments;
  for (int member = 0; member < sec.m_Result.members; ++member)
    for (int i = 0; i <= n; ++i)
      sec.m_Result.states[size_t(member * (n + 1) + i) * 6 + kU] = (member == 0 ? 0.2 : -0.2) * (i + 1);
  lining::ResultDrawings d;
  RunFigures(item, sec, 0, d);
  CBase_SGT sketch;
  lining::PrepareDrawing(sketch);
  ASSERT_EQ(UntitledSketch(item, sketch), 0);
  auto frame = [](const CBase_SGT& c) {
    CFRect r;
    c.GetFRect(r);
    return r;
  };
  // Each diagram drawing holds its diagram with its titles, which the
  // figure's own reach bounds from outside.
  float e = frame(sketch).Width(), h = frame(sketch).Height();
  for (int u = 0; u < 7; ++u) {
    const CFRect r = frame(d.diagram[u]);
    e = std::max(e, r.Width());
    h = std::max(h, r.Height());
  }
  const CFRect deformed = InColour(d.diagram[7], 3).extent;
  ASSERT_GT(deformed.Width(), 1.5f * e);
  ASSERT_GT(deformed.Height(), 1.5f * h);
  auto title = [&](const CBase_SGT& c, const std::string& text) {
    for (const DxfEntity* x = c.m_pHead; x; x = x->m_pNext)
      if (x->m_nType == DXF_TEXT && static_cast<const DxfText*>(x)->m_strText.str() == text)
        return static_cast<const DxfText*>(x);
    return static_cast<const DxfText*>(nullptr);
  };
  const DxfText *shear = title(d.diagram[1], "剪力图(设计值)"), *shearInRun = title(d.result, "剪力图(设计值)");
  const DxfText *tangential = title(d.diagram[3], "切向位移图(设计值)"),
                *tangentialInRun = title(d.result, "切向位移图(设计值)");
  ASSERT_TRUE(shear && shearInRun && tangential && tangentialInRun);
  EXPECT_LE(shearInRun->m_fX - shear->m_fX, 1.2f * e + 0.5f);
  EXPECT_LE(tangential->m_fY - tangentialInRun->m_fY, 1.2f * h + 0.5f);
}

// A diagram's scale magnifies that diagram and no other.
TEST(LiningItemCalculate, TheEngineersScaleMagnifiesItsDiagramOnly) {
  Folder work;
  CLiningItem item;
  ASSERT_GE(CalculateInto(item, work.str(), "S"), 0);
  lining::CLiningSection& sec = *item.GetSection();
  auto reach = [&](int kind) {
    lining::ResultDrawings d;
    RunFigures(item, sec, 0, d);
    const Drawn g = InColour(d.diagram[kind], 3);
    return g.extent.Width() + g.extent.Height();
  };
  const float moment = reach(kM), axial = reach(kN);
  sec.m_fDiagScale[kM] *= 2;
  EXPECT_GT(reach(kM), moment * 1.05f);
  EXPECT_FLOAT_EQ(reach(kN), axial);
}

// A diagram's ordinates stand at the kind's own scale, whatever the section's
// size: 100 kN or kN·m over 1 m at scale 1 (hundredths), displacements at
// their scale per metre, rotations in twentieths per degree, the deformed
// shape by the normal displacement's scale: each member end's diagram point
// stands that far from its axis point. A diagram leaves the axis at a corner
// and comes back to it at the next, with no strokes across it.
TEST(LiningItemCalculate, DiagramOrdinatesStandAtTheirKindsScale) {
  Folder work;
  CLiningItem item;
  item.m_nSectionType = 3;
  ASSERT_GE(CalculateInto(item, work.str(), "O"), 0);
  lining::CLiningSection& sec = *item.GetSection();
  sec.m_fDiagScale[kN] = 0.3f;
  sec.m_fDiagScale[kM] = 2.0f;
  sec.m_fDiagScale[kV] = 150.0f;
  sec.m_fDiagScale[kW] = 3.0f;
  lining::ResultDrawings d;
  RunFigures(item, sec, 0, d);
  CFRect ext;
  sec.GetExtent(ext);
  const double s = 1000.0 / std::max(ext.Width(), ext.Height());
  const int n = item.m_nSegments;
  const struct {
    const char* what;
    int figure;
    std::function<double(const double*)> metres;  // ordinate of a node's state, m
  } cases[] = {
      {"axial force", 0, [](const double* y) { return std::fabs(y[kN]) * 0.3 / 100; }},
      {"moment", 2, [](const double* y) { return std::fabs(y[kM]) * 2.0 / 100; }},
      {"normal displacement", 4, [](const double* y) { return std::fabs(y[kV]) * 150; }},
      {"rotation", 5, [](const double* y) { return std::fabs(y[kW]) * 180 / kPi * 3.0 / 20; }},
      {"deformed shape", 7, [](const double* y) { return std::hypot(y[kU], y[kV]) * 150; }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // The diagram's points: each member end's ordinate away from its axis
    // point; no strokes across the diagram.
    std::vector<std::pair<double, double>> points;
    int strokes = 0;
    for (const DxfEntity* e = d.diagram[c.figure].m_pHead; e; e = e->m_pNext) {
      strokes += e->m_nType == DXF_LINE && e->m_nColor == 3;
      if (e->m_nType == DXF_POLYLINE && e->m_nColor == 3)
        for (const DxfVertex& v : static_cast<const DxfPolyline*>(e)->m_aVertex) points.push_back({v.x, v.y});
    }
    ASSERT_FALSE(points.empty());
    EXPECT_EQ(strokes, 0);
    // The figure stands where the drawing placed it: its axis runs from the
    // left wall (x = -a) up from the floor (y = 0).
    const double a = sec.GetHalfWidth(1);
    const CFRect axis = InColour(d.diagram[c.figure], 7).extent;
    const double ox = axis.left + a * s, oy = axis.top;
    for (size_t j = 0; j < sec.m_Chain.size(); ++j)
      for (int i : {0, n}) {
        double x, y, nx, ny;
        sec.MemberPoint(sec.m_Chain[j], n, i, x, y, nx, ny);
        const double X = ox + (x - a) * s, Y = oy + y * s;
        const double want = c.metres(sec.m_Result.Node(int(j), i)) * s;
        const bool found = std::any_of(points.begin(), points.end(), [&](const auto& p) {
          return std::fabs(std::hypot(p.first - X, p.second - Y) - want) <= 1e-3 * want + 0.05;
        });
        EXPECT_TRUE(found) << "member " << j << " end " << i << ": " << want;
      }
    const fs::path file = work.dir / ("O" + std::to_string(c.figure) + ".DXF");
    ASSERT_TRUE(d.diagram[c.figure].Write_MemDxf_To_File(file.string().c_str()));
    const suite_test::DxfAudit audit = suite_test::AuditDxf(file.string());
    if (audit.skipped) continue;
    EXPECT_TRUE(audit.Clean()) << audit.output;
  }
}

// The deformed shape moves each point of the axis by its displacement along
// the member in the direction the calculation runs (from the centre line of
// the floor outwards, up the wall, along the roof back to the centre line)
// and by the normal displacement outwards, both at the normal displacement's
// scale: a wall that shortens under its load is drawn shorter, not longer.
TEST(LiningItemCalculate, DeformedShapeMovesEachPointAlongItsMemberAsTheChainRuns) {
  Folder work;
  const struct {
    const char* what;
    int type;
  } cases[] = {{"rectangle", 13}, {"transition", 12}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    CLiningItem item;
    item.m_nSectionType = c.type;
    ASSERT_GE(CalculateInto(item, work.str(), "D"), 0);
    lining::CLiningSection& sec = *item.GetSection();
    lining::ResultDrawings d;
    RunFigures(item, sec, 0, d);
    CFRect ext;
    sec.GetExtent(ext);
    const double s = 1000.0 / std::max(ext.Width(), ext.Height()), k = sec.m_fDiagScale[kV];
    const int n = item.m_nSegments;
    const std::vector<std::pair<float, float>> points = PathPoints(d.diagram[7], 3);
    ASSERT_FALSE(points.empty());
    const double a = sec.GetHalfWidth(1);
    const CFRect axis = InColour(d.diagram[7], 7).extent;
    const double ox = axis.left + a * s, oy = axis.top;
    double largestAlong = 0;
    for (size_t j = 0; j < sec.m_Chain.size(); ++j)
      for (int i : {0, n}) {
        double x, y, nx, ny, xb, yb, xf, yf;
        sec.MemberPoint(sec.m_Chain[j], n, i, x, y, nx, ny);
        // The way the member runs, from its points just before and after.
        sec.MemberPoint(sec.m_Chain[j], n, i - 0.01, xb, yb, nx, ny);
        sec.MemberPoint(sec.m_Chain[j], n, i + 0.01, xf, yf, nx, ny);
        const double len = std::hypot(xf - xb, yf - yb), tx = (xf - xb) / len, ty = (yf - yb) / len;
        sec.MemberPoint(sec.m_Chain[j], n, i, x, y, nx, ny);
        const double* st = sec.m_Result.Node(int(j), i);
        largestAlong = std::max(largestAlong, std::fabs(st[kU]) * k * s);
        const double X = ox + (x - a + (tx * st[kU] + nx * st[kV]) * k) * s,
                     Y = oy + (y + (ty * st[kU] + ny * st[kV]) * k) * s;
        const bool found = std::any_of(points.begin(), points.end(), [&](const auto& p) {
          return std::hypot(p.first - X, p.second - Y) <= 0.05;
        });
        EXPECT_TRUE(found) << "member " << j << " end " << i << " at " << X << ", " << Y;
      }
    EXPECT_GT(largestAlong, 0.5) << "the displacements along the members show in the drawing";
  }
}

// The deformed shape tells each joint's displacements along and across the
// member in mm, "(u, v)", once on each half of a symmetric section: on the
// floor, wall and arch the floor's ends, the arch's springing and the crown on
// the left; the floor's outer end and the springing again on the right, where
// the floor's start and the crown on the centre line are not told twice. Floor
// values stand below their point, the springing's outside its half. A
// rectangle's roof tells the wall top. Of every shape, no joint is told twice.
TEST(LiningItemCalculate, DeformedShapeTellsEachJointOnceOnEachHalf) {
  Folder work;
  struct Label {
    std::string text;
    float x, y;
  };
  auto labelsOf = [](const CBase_SGT& g) {
    std::vector<Label> out;
    for (const DxfEntity* e = g.m_pHead; e; e = e->m_pNext)
      if (e->m_nType == DXF_TEXT && static_cast<const DxfText*>(e)->m_strText.str().rfind("(", 0) == 0) {
        const auto* t = static_cast<const DxfText*>(e);
        out.push_back({t->m_strText.str(), t->m_fX, t->m_fY});
      }
    return out;
  };
  {
    CLiningItem item;
    item.m_nSectionType = 3;
    ASSERT_GE(CalculateInto(item, work.str(), "U"), 0);
    lining::CLiningSection& sec = *item.GetSection();
    ASSERT_TRUE(sec.DrawMirrored());
    ASSERT_EQ(sec.m_Chain.size(), 3u);
    lining::ResultDrawings d;
    RunFigures(item, sec, 0, d);
    const CFRect axisLine = InColour(d.diagram[7], 7).extent;
    const float axis = (axisLine.left + axisLine.right) / 2;
    const int n = item.m_nSegments;
    auto told = [&](int member, int node) {
      const double* st = sec.m_Result.Node(member, node);
      char want[64];
      std::snprintf(want, sizeof want, "(%.2f, %.2f)", st[kU] * 1000, st[kV] * 1000);
      return std::string(want);
    };
    std::vector<std::string> left, right;
    for (const Label& l : labelsOf(d.diagram[7])) (l.x < axis ? left : right).push_back(l.text);
    // Each half tells the floor's centre, at one place left of it.
    EXPECT_EQ(left, (std::vector<std::string>{told(0, 0), told(0, n), told(2, 0), told(2, n), told(0, 0)}));
    EXPECT_EQ(right, (std::vector<std::string>{told(0, n), told(2, 0)}));
    // The floor's values stand under the floor line, the springing's outside
    // the walls.
    const CFRect shape = InColour(d.diagram[7], 3).extent;
    for (const Label& l : labelsOf(d.diagram[7])) {
      if (l.text == told(0, 0)) {
        EXPECT_LT(l.y, shape.bottom + 0.5f * shape.Height());
      }
      if (l.text == told(2, 0)) {
        EXPECT_TRUE(l.x < axisLine.left || l.x > axisLine.right) << l.x;
      }
    }
  }
  {
    CLiningItem item;
    item.m_nSectionType = 13;
    ASSERT_GE(CalculateInto(item, work.str(), "U"), 0);
    lining::CLiningSection& sec = *item.GetSection();
    ASSERT_EQ(sec.m_Chain.size(), 3u);
    lining::ResultDrawings d;
    RunFigures(item, sec, 0, d);
    const int n = item.m_nSegments;
    auto told = [&](int member, int node) {
      const double* st = sec.m_Result.Node(member, node);
      char want[64];
      std::snprintf(want, sizeof want, "(%.2f, %.2f)", st[kU] * 1000, st[kV] * 1000);
      return std::string(want);
    };
    std::multiset<std::string> all;
    for (const Label& l : labelsOf(d.diagram[7])) all.insert(l.text);
    // Each half tells both ends of its floor and of its roof, the two on the
    // centre line included.
    EXPECT_EQ(all, (std::multiset<std::string>{told(0, 0), told(0, 0), told(0, n), told(0, n), told(2, 0), told(2, 0),
                                               told(2, n), told(2, n)}));
  }
  for (int type = 0; type < CLiningItem::kSectionTypes; ++type) {
    SCOPED_TRACE(type);
    CLiningItem item;
    item.m_nSectionType = type;
    ASSERT_GE(CalculateInto(item, work.str(), "V"), 0);
    lining::CLiningSection& sec = *item.GetSection();
    lining::ResultDrawings d;
    RunFigures(item, sec, 0, d);
    const std::vector<Label> labels = labelsOf(d.diagram[7]);
    EXPECT_GE(labels.size(), 2u);
    // The ring, the arch on walls, the metro section, the three-centre arch
    // on walls, the filleted arch on walls, the invert wall and the
    // horseshoes tell their bottom with each half, both at one place; the
    // arch on walls with an invert also its crown top, the frame its floor's
    // and its roof's middles, the transition its floor's.
    std::set<std::string> onCentreLine;
    auto pairOf = [&](int member, int node) {
      char buf[64];
      const double* st = sec.m_Result.Node(member, node);
      std::snprintf(buf, sizeof buf, "(%.2f, %.2f)", st[kU] * 1000, st[kV] * 1000);
      return std::string(buf);
    };
    if (type == 0 || type == 3 || type == 4 || type == 5 || type == 6 || type == 7 || type == 8 || type == 9)
      onCentreLine.insert(pairOf(0, 0));
    if (type == 5) onCentreLine.insert(pairOf(2, item.m_nSegments));
    if (type == 12 && dynamic_cast<CLiningTransition&>(sec).m_nVariant != 1) onCentreLine.insert(pairOf(0, 0));
    if (type == 13 && sec.m_Chain.size() == 3) {
      onCentreLine.insert(pairOf(0, 0));
      onCentreLine.insert(pairOf(2, item.m_nSegments));
    }
    for (size_t i = 0; i < labels.size(); ++i)
      for (size_t k = i + 1; k < labels.size(); ++k)
        EXPECT_FALSE(!onCentreLine.count(labels[i].text) && labels[i].text == labels[k].text &&
                     std::hypot(labels[i].x - labels[k].x, labels[i].y - labels[k].y) < 1.0f)
            << labels[i].text << " twice at " << labels[i].x << ", " << labels[i].y << " and " << labels[k].x << ", " << labels[k].y;
    const fs::path file = work.dir / ("V" + std::to_string(type) + ".DXF");
    ASSERT_TRUE(d.diagram[7].Write_MemDxf_To_File(file.string().c_str()));
    const suite_test::DxfAudit audit = suite_test::AuditDxf(file.string());
    if (!audit.skipped) {
      EXPECT_TRUE(audit.Clean()) << audit.output;
    }
  }
}

// Each shape labels the joints of its deformed shape as its own table says:
// which member tells a joint (its pair is in that member's frame), on which
// half, and where the text stands beside the displaced point. A label stands
// at its displaced point (a vertex of the deformed line) moved by its offset
// in text heights; offsets that depend on where the point moved list both.
// An arch of two sides, drawn whole, runs each diagram as one line from foot
// to foot and tells the crown end of its left member on the right of the
// ordinate when it stands at or above the axis (a height
// left of it on the half arch), and the deformed shape's crown five heights
// left, a height above when it stands at or above its axis point: so an
// unloaded arch, which does not move, has its crown pair over the crown.
TEST(LiningItemCalculate, TheWholeArchTellsItsCrownBesideItsOrdinate) {
  Folder work;
  const float T = 40;
  const struct {
    const char* what;
    bool loaded;
    int figure;
    float dxAbove, dxBelow;
  } cases[] = {{"axial force", true, 0, 1, -1}, {"deformed, loaded", true, 7, -5, -5}, {"deformed, unloaded", false, 7, -5, -5}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    CLiningItem item;
    item.m_nSectionType = 1;
    auto& arch = dynamic_cast<CLiningArch&>(*item.GetSection());
    arch.m_nSymmetric = 0;  // both sides as the left one, calculated whole
    if (!c.loaded) {
      CLiningLoads& L = item.m_Loads;
      L.m_fTopSide = L.m_fTopMid = L.m_fTopRight = L.m_fBottomSide = L.m_fBottomMid = 0;
      L.m_fSideUpper = L.m_fSideLower = L.m_fRightUpper = L.m_fRightLower = 0;
      L.m_fInnerHead = L.m_fOuterHead = -100;
      L.m_bSelfWeight = 0, L.m_fCrownGrout = L.m_fOtherGrout = 0;
    }
    ASSERT_GE(CalculateInto(item, work.str(), "W"), 0);
    CLiningSection& sec = *item.GetSection();
    ASSERT_EQ(sec.m_Chain.size(), 2u);
    ResultDrawings d;
    RunFigures(item, sec, 0, d);
    const CBase_SGT& g = d.diagram[c.figure];
    DxfVertex crownAxis;  // the axis's highest point
    crownAxis.y = -1e30f;
    std::vector<const DxfText*> texts;
    for (const DxfEntity* e = g.m_pHead; e; e = e->m_pNext) {
      if (e->m_nType == DXF_POLYLINE && e->m_nColor == 7)
        for (const DxfVertex& v : static_cast<const DxfPolyline*>(e)->m_aVertex)
          if (v.y > crownAxis.y) crownAxis = v;
      if (e->m_nType == DXF_TEXT && e->m_nColor == 3) texts.push_back(static_cast<const DxfText*>(e));
    }
    const auto lines = LinePaths(g, 3);
    ASSERT_TRUE(!lines.empty() && crownAxis.y > -1e30f);
    const std::vector<DxfVertex>& left = lines.front();
    // A diagram is one line from foot to foot (the left foot's axis point,
    // then the left arch's nodes, the right arch's, the right foot's axis
    // point); the deformed shape starts a line per arch at its first node.
    const size_t n = size_t(item.m_nSegments);
    if (c.figure != 7) {
      ASSERT_EQ(left.size(), 2 * n + 4) << "one line over both arches";
    }
    ASSERT_GT(left.size(), n);
    const DxfVertex crown = c.figure == 7 ? left[n] : left[n + 1];
    ASSERT_NEAR(crown.x, crownAxis.x, 1.0f) << "the left member ends at the crown";
    const bool above = c.loaded ? crown.y >= crownAxis.y : true;
    if (c.loaded) {
      ASSERT_GT(std::fabs(crown.y - crownAxis.y), 1.0f) << "clearly off its axis";
    }
    const float wx = crown.x + (above ? c.dxAbove : c.dxBelow) * T, wy = above ? crown.y + T : crown.y - 2 * T;
    bool found = false;
    for (const DxfText* t : texts) found = found || (std::fabs(t->m_fX - wx) < 0.01f && std::fabs(t->m_fY - wy) < 0.01f);
    EXPECT_TRUE(found) << wx << " " << wy;
  }
}

TEST(LiningItemCalculate, DeformedShapeLabelsFollowTheirShapesTable) {
  Folder work;
  using Offsets = std::vector<std::pair<float, float>>;
  const Offsets below = {{-3, -2}}, outL = {{-5, 0}}, outR = {{1, 0}}, bySide = {{1, 0}, {-5, 0}},
                crown = {{-5, -2}}, arch = {{-5, 1}, {-5, -2}}, overUnder = {{1, 1}, {-1, -2}}, right = {{1, 0}},
                underEnd = {{-3, -1.5f}}, overEnd = {{-3, 1.5f}};
  struct Want {
    int member;
    bool end;
    char half;  // 'L' or 'R' of a mirrored section, 'W' anywhere on a whole one
    Offsets at;
  };
  struct Case {
    const char* what;
    int type;
    std::function<void(CLiningItem&)> setUp;
    std::vector<Want> wants;
  };
  const auto none = [](CLiningItem&) {};
  const auto twoSided = [](CLiningItem& item) { item.m_Loads.m_bSymmetric = 0; };
  auto variant = [](double v) {
    return [v](CLiningItem& item) { lining_test::LineValues(item.GetSection()).SetValue(0, v); };
  };
  const std::vector<Case> cases = {
      {"circle", 0, none,
       {{0, 0, 'L', below}, {0, 1, 'L', below}, {1, 1, 'L', crown}, {0, 0, 'R', below}, {0, 1, 'R', below}}},
      {"arch", 1, none, {{0, 0, 'L', bySide}, {0, 1, 'L', arch}, {0, 0, 'R', bySide}}},
      {"arch of two sides", 1,
       [](CLiningItem& item) {
         auto* a = static_cast<CLiningArch*>(item.GetSection());
         a->m_nSymmetric = 0;
         a->m_fAngleRight = 45;
       },
       {{0, 0, 'W', bySide}, {0, 1, 'W', arch}, {1, 1, 'W', bySide}}},
      {"arch on walls without floor", 2, none,
       {{0, 0, 'L', bySide}, {0, 1, 'L', bySide}, {1, 1, 'L', crown}, {0, 0, 'R', bySide}, {0, 1, 'R', bySide}}},
      {"arch on walls without floor under loads of two sides", 2, twoSided,
       {{0, 1, 'W', bySide}, {1, 0, 'W', outL}, {1, 1, 'W', overUnder}, {2, 1, 'W', overUnder}}},
      {"arch on walls", 3, none,
       {{0, 0, 'L', below}, {0, 1, 'L', below}, {2, 0, 'L', outL}, {2, 1, 'L', crown}, {0, 0, 'R', below},
        {0, 1, 'R', below}, {2, 0, 'R', outR}}},
      {"arch on walls with an invert", 5, none,
       {{0, 0, 'L', below}, {0, 1, 'L', below}, {2, 0, 'L', below}, {2, 1, 'L', below}, {0, 0, 'R', below},
        {0, 1, 'R', below}, {2, 0, 'R', below}, {2, 1, 'R', below}}},
      {"three-centre arch on walls", 6, none,
       {{0, 0, 'L', below}, {0, 0, 'R', below}, {3, 0, 'L', below}, {3, 0, 'R', below}}},
      {"three-centre metro", 7, none,
       {{0, 0, 'L', below}, {3, 0, 'L', below}, {0, 0, 'R', below}, {3, 0, 'R', below}}},
      {"horseshoe with a floor", 8, none,
       {{0, 0, 'L', below}, {0, 1, 'L', below}, {2, 0, 'L', outL}, {2, 1, 'L', crown}, {0, 0, 'R', below},
        {0, 1, 'R', below}, {2, 0, 'R', outR}}},
      {"horseshoe", 9, none,
       {{0, 0, 'L', below}, {0, 1, 'L', below}, {2, 0, 'L', outL}, {2, 1, 'L', crown}, {0, 0, 'R', below},
        {0, 1, 'R', below}, {2, 0, 'R', outR}}},
      {"open horseshoe", 10, none,
       {{0, 0, 'L', bySide}, {1, 0, 'L', outL}, {1, 1, 'L', crown}, {0, 0, 'R', bySide}, {1, 0, 'R', outR}}},
      {"open horseshoe under loads of two sides", 10, twoSided,
       {{0, 0, 'W', bySide}, {0, 1, 'W', bySide}, {3, 0, 'W', bySide}, {3, 1, 'W', bySide}, {2, 0, 'W', right}}},
      {"high-wall arch", 11, none,
       {{0, 0, 'L', bySide}, {1, 0, 'L', outL}, {1, 1, 'L', crown}, {0, 0, 'R', bySide}, {1, 0, 'R', outR}}},
      {"high-wall arch under loads of two sides", 11, twoSided,
       {{0, 0, 'W', bySide}, {0, 1, 'W', bySide}, {3, 0, 'W', bySide}, {3, 1, 'W', bySide}, {2, 0, 'W', right}}},
      {"transition", 12, none,
       {{0, 0, 'L', below}, {0, 1, 'L', below}, {2, 0, 'L', outL}, {2, 1, 'L', outL}, {4, 0, 'L', below},
        {4, 1, 'L', below}, {0, 0, 'R', below}, {0, 1, 'R', below}, {2, 0, 'R', outR}, {2, 1, 'R', outR},
        {4, 0, 'R', below}}},
      {"transition as an upright oval", 12, variant(1),
       {{0, 0, 'L', underEnd}, {0, 1, 'L', outL}, {1, 0, 'L', outL}, {1, 1, 'L', outL}, {2, 0, 'L', outL},
        {2, 1, 'L', overEnd}, {0, 1, 'R', outR}, {1, 0, 'R', outR}, {1, 1, 'R', outR}, {2, 0, 'R', outR}}},
      {"transition as a flat oval", 12, variant(2),
       {{0, 0, 'L', below}, {0, 1, 'L', below}, {1, 1, 'L', outL}, {3, 0, 'L', below}, {3, 1, 'L', below},
        {0, 0, 'R', below}, {0, 1, 'R', below}, {1, 1, 'R', outR}, {3, 0, 'R', below}}},
      {"rectangle", 13, none,
       {{0, 0, 'L', below}, {0, 1, 'L', below}, {2, 0, 'L', below}, {2, 1, 'L', below}, {0, 0, 'R', below},
        {0, 1, 'R', below}, {2, 0, 'R', below}, {2, 1, 'R', below}}},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    CLiningItem item;
    item.m_nSectionType = k.type;
    k.setUp(item);
    ASSERT_GE(CalculateInto(item, work.str(), "D"), 0);
    lining::CLiningSection& sec = *item.GetSection();
    ASSERT_EQ(sec.DrawMirrored(), k.wants.front().half != 'W');
    lining::ResultDrawings d;
    RunFigures(item, sec, 0, d);
    const CBase_SGT& g = d.diagram[7];
    const CFRect axisLine = InColour(g, 7).extent;
    const float axis = (axisLine.left + axisLine.right) / 2;
    const std::vector<std::pair<float, float>> moved = PathPoints(g, 3);  // the displaced points
    struct Label {
      std::string text;
      float x, y, h;
      bool used = false;
    };
    std::vector<Label> labels;
    for (const DxfEntity* e = g.m_pHead; e; e = e->m_pNext) {
      if (e->m_nType == DXF_TEXT && static_cast<const DxfText*>(e)->m_strText.str().rfind("(", 0) == 0) {
        const auto* t = static_cast<const DxfText*>(e);
        labels.push_back({t->m_strText.str(), t->m_fX, t->m_fY, t->m_fHeight});
      }
    }
    const int n = item.m_nSegments;
    for (const Want& w : k.wants) {
      const double* st = sec.m_Result.Node(w.member, w.end ? n : 0);
      char buf[64];
      std::snprintf(buf, sizeof buf, "(%.2f, %.2f)", st[kU] * 1000, st[kV] * 1000);
      const std::string text = buf;
      // Two members meeting in one frame tell the same pair at one place,
      // so a label may answer two rows.
      Label* found = nullptr;
      for (Label& l : labels) {
        if (l.text != text || (found && !found->used)) continue;
        for (const auto& o : w.at) {
          const float px = l.x - o.first * l.h, py = l.y - o.second * l.h;
          const bool onHalf = w.half == 'W' || (w.half == 'L' ? px <= axis + 0.01f : px >= axis - 0.01f);
          if (onHalf && std::any_of(moved.begin(), moved.end(), [&](const auto& p) {
                return std::fabs(p.first - px) < 0.01f && std::fabs(p.second - py) < 0.01f;
              }))
            found = &l;
        }
      }
      if (!found) {
        ADD_FAILURE() << "member " << w.member << (w.end ? " end " : " start ") << w.half << ": no " << text
                      << " beside its point";
        continue;
      }
      found->used = true;
    }
    for (const Label& l : labels) EXPECT_TRUE(l.used) << l.text << " at " << l.x << ", " << l.y << " is no joint's";
  }
}

// The diagrams of a symmetric section on both halves: each member end is
// labelled on each half, once where the halves meet on the centre line; the
// mirrored half's moment reads as the left one's, its shear and rotation with
// the other sign, and its shear ordinates stand on the other side of the axis.
// The rock resistance never goes below the member line.
TEST(LiningItemCalculate, MirroredHalfOfADiagramTakesItsSign) {
  Folder work;
  CLiningItem item;
  item.m_nSectionType = 3;  // floor, wall and arch: the floor's start and the crown on the centre line
  ASSERT_GE(CalculateInto(item, work.str(), "M"), 0);
  lining::CLiningSection& sec = *item.GetSection();
  ASSERT_TRUE(sec.DrawMirrored());
  lining::ResultDrawings d;
  RunFigures(item, sec, 0, d);
  const struct {
    int figure;
    double sign;
  } cases[] = {{1, -1}, {2, 1}, {5, -1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.figure);
    const CBase_SGT& g = d.diagram[c.figure];
    const CFRect axisLine = InColour(g, 7).extent;
    const float axis = (axisLine.left + axisLine.right) / 2;
    std::vector<double> left, right;
    for (const DxfEntity* e = g.m_pHead; e; e = e->m_pNext) {
      float v = 0;
      if (e->m_nColor != 3 || e->m_nType != DXF_TEXT || !static_cast<const DxfText*>(e)->GetNumber(v)) continue;
      (static_cast<const DxfText*>(e)->m_fX < axis ? left : right).push_back(v);
    }
    ASSERT_EQ(left.size(), 6u);
    ASSERT_EQ(right.size(), 4u);
    // The left half runs floor (0, n), wall (0, n), arch (0, n); the right
    // half leaves out the floor's 0 and the arch's n.
    const size_t pairs[4][2] = {{1, 0}, {2, 1}, {3, 2}, {4, 3}};
    for (const auto& p : pairs) EXPECT_NEAR(right[p[1]], c.sign * left[p[0]], 0.051) << p[0];
  }
  // The shear's ordinates: a mirrored copy of the left half's polylines
  // would lie on the right half's; with the sign turned they do not.
  std::vector<std::pair<float, float>> pts;
  const CBase_SGT& g = d.diagram[1];
  const CFRect axisLine = InColour(g, 7).extent;
  const float axis = (axisLine.left + axisLine.right) / 2;
  for (const DxfEntity* e = g.m_pHead; e; e = e->m_pNext)
    if (e->m_nColor == 3 && e->m_nType == DXF_POLYLINE)
      for (const DxfVertex& v : static_cast<const DxfPolyline*>(e)->m_aVertex) pts.push_back({v.x - axis, v.y});
  int unmatched = 0;
  for (const auto& p : pts) {
    if (p.first > -1) continue;
    bool mirrored = false;
    for (const auto& q : pts) mirrored = mirrored || std::hypot(q.first + p.first, q.second - p.second) < 0.01f;
    unmatched += !mirrored;
  }
  EXPECT_GT(unmatched, 0);
  for (const DxfEntity* e = d.diagram[6].m_pHead; e; e = e->m_pNext) {
    float v = 0;
    if (e->m_nColor == 3 && e->m_nType == DXF_TEXT && static_cast<const DxfText*>(e)->GetNumber(v)) {
      EXPECT_GE(v, 0.0f);
    }
  }
}

// A radius longer than the section starts half the section's height before its
// arc, with a break mark there: a stroke at 25 degrees to the radius and one
// twice as long back along it. The circle's radius is shorter than its section.
TEST(LiningSketch, LongRadiusIsCutWithABreakMark) {
  auto marks = [](int type) {
    CLiningItem item;
    item.m_nSectionType = type;
    CBase_SGT canvas;
    canvas.New_MemDxf();
    canvas.Write_Tables();
    UntitledSketch(item, canvas);
    std::vector<const DxfLine*> lines;
    for (const DxfEntity* e = canvas.m_pHead; e; e = e->m_pNext)
      if (e->m_nColor == 4 && e->m_nType == DXF_LINE) lines.push_back(static_cast<const DxfLine*>(e));
    int found = 0;
    for (const DxfLine* p : lines)
      for (const DxfLine* q : lines) {
        if (std::hypot(q->m_fX1 - p->m_fX2, q->m_fY1 - p->m_fY2) > 1e-3f) continue;
        const double px = p->m_fX2 - p->m_fX1, py = p->m_fY2 - p->m_fY1, qx = q->m_fX2 - q->m_fX1, qy = q->m_fY2 - q->m_fY1;
        const double lp = std::hypot(px, py), lq = std::hypot(qx, qy);
        if (lp < 1e-3 || std::fabs(lq - 2 * lp) > 1e-3 * lq) continue;
        const double angle = std::acos(std::clamp((px * qx + py * qy) / (lp * lq), -1.0, 1.0)) * 180 / 3.14159265358979;
        if (std::fabs(angle - 155) < 0.05) ++found;
      }
    return found;
  };
  EXPECT_GE(marks(6), 1);  // the three-centre arch's invert radius of 10.745 m
  EXPECT_EQ(marks(0), 0);
  EXPECT_EQ(marks(1), 0);  // the plain arch's 5 m radius over its 2.5 m rise
  EXPECT_EQ(marks(9), 0);  // the horseshoe's 9 m invert and side radii over its 6.848 m height
}

// The plain arch's radius runs whole from the arch's centre to its axis at
// half the left angle, its value at the arrow's middle, however far the
// centre lies below the springing.
TEST(LiningSketch, ThePlainArchsRadiusRunsFromItsCentre) {
  const struct { float R, alpha; } cases[] = {{5, 60}, {12, 20}, {2, 90}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.R);
    CLiningItem item;
    item.m_nSectionType = 1;
    auto& arch = dynamic_cast<CLiningArch&>(*item.GetSection());
    arch.m_fRadius = c.R, arch.m_fAngleLeft = arch.m_fAngleRight = c.alpha;
    CBase_SGT canvas;
    canvas.New_MemDxf();
    canvas.Write_Tables();
    ASSERT_EQ(UntitledSketch(item, canvas), 0);
    const float s = arch.m_fDrawScale;
    const double deg = 3.14159265358979 / 180, u = (90 + c.alpha / 2) * deg;
    const double cy = -c.R * std::cos(c.alpha * deg);
    const float x0 = 0, y0 = float(cy * s), x1 = float(c.R * std::cos(u) * s), y1 = float((cy + c.R * std::sin(u)) * s);
    bool arrow = false, label = false;
    char value[32];
    std::snprintf(value, sizeof value, "%.3f", double(c.R));
    for (const DxfEntity* e = canvas.m_pHead; e; e = e->m_pNext) {
      if (e->m_nColor != 4) continue;
      if (e->m_nType == DXF_LINE) {
        const auto* l = static_cast<const DxfLine*>(e);
        arrow = arrow || (std::hypot(l->m_fX1 - x0, l->m_fY1 - y0) < 0.05f && std::hypot(l->m_fX2 - x1, l->m_fY2 - y1) < 0.05f);
      }
      if (e->m_nType == DXF_TEXT) {
        const auto* t = static_cast<const DxfText*>(e);
        label = label || (t->m_strText.str() == value && std::hypot(t->m_fX - (x0 + x1) / 2, t->m_fY - (y0 + y1) / 2) < 0.05f);
      }
    }
    EXPECT_TRUE(arrow);
    EXPECT_TRUE(label);
  }
}

// Only the radii of the lower arcs are cut: on the three-centre arch on
// walls (8.3 m high) the side invert arcs' 10.745 m radius starts half the
// height before its arc and its angle is dimensioned there, while the upper
// side arcs' 8.598 m radius is drawn whole from its centre, its angle there.
TEST(LiningSketch, OnlyTheLowerArcsLongRadiiAreCut) {
  CLiningItem item;
  item.m_nSectionType = 6;
  CBase_SGT canvas;
  canvas.New_MemDxf();
  canvas.Write_Tables();
  ASSERT_EQ(UntitledSketch(item, canvas), 0);
  const lining::CLiningSection& sec = *item.GetSection();
  CFRect ext;
  sec.GetExtent(ext);
  const float s = 1000.0f / std::max(ext.Width(), ext.Height());
  const int n = item.m_nSegments;
  const double a = sec.GetHalfWidth(1);
  std::vector<std::pair<float, float>> vertices;
  for (const DxfEntity* e = canvas.m_pHead; e; e = e->m_pNext)
    if (e->m_nColor == 4 && e->m_nType == DXF_ARC)
      vertices.push_back({static_cast<const DxfArc*>(e)->m_fCX, static_cast<const DxfArc*>(e)->m_fCY});
  const struct {
    lining::MemberKind kind;
    float radius;
    bool cut;
  } cases[] = {{lining::MemberKind::LowerArc, 10.745f, true}, {lining::MemberKind::UpperArc, 8.598f, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.radius);
    const lining::LiningMember* m = nullptr;
    const auto chain = sec.GeometryChain();
    for (const auto& member : chain)
      if (member.kind == c.kind) m = &member;
    ASSERT_NE(m, nullptr);
    EXPECT_NEAR(m->radius, c.radius, 1e-3f);
    EXPECT_GT(m->radius, ext.Height());
    double x, y, nx, ny;
    sec.MemberPoint(*m, n, n / 2.0, x, y, nx, ny);
    const double reach = c.cut ? ext.Height() / 2 : m->radius;
    const float vx = float((x - a - reach * nx) * s), vy = float((y - reach * ny) * s);
    bool found = false;
    for (const auto& v : vertices) found = found || std::hypot(v.first - vx, v.second - vy) < 0.5f;
    EXPECT_TRUE(found) << vx << " " << vy;
  }
}

// The faces of the lining meet at every corner: each face of a member ends
// where the same face of its neighbour begins, with no overlap or gap where a
// wall stands on its floor or carries its arch. What is left open are the
// faces' ends on the centre line, where the mirrored half goes on, and the
// feet of an open section. On the arch on walls the floor's outer face runs
// out to the walls' outer faces and its inner face stops at their inner ones.
TEST(LiningSketch, FacesMeetAtEveryCorner) {
  for (int run = 0; run < 2 * CLiningItem::kSectionTypes; ++run) {
    // Each shape as it comes, then with loads that differ between the sides:
    // an open section is then drawn whole instead of mirrored.
    const int type = run % CLiningItem::kSectionTypes;
    const bool lopsided = run >= CLiningItem::kSectionTypes;
    CLiningItem item;
    item.m_nSectionType = type;
    if (lopsided) {
      item.m_Loads.m_bSymmetric = 0;
      item.m_Loads.m_fSideUpper = 20;
    }
    SCOPED_TRACE(std::string(CLiningItem::SectionTypeName(type)) + (lopsided ? ", loads differing" : ""));
    CBase_SGT canvas;
    canvas.New_MemDxf();
    canvas.Write_Tables();
    if (UntitledSketch(item, canvas) != 0) continue;
    // The arch on walls with a floor runs its wall faces to the springing
    // and its arch faces from their own ends; its own drawing test holds them.
    if (type == 3) continue;
    // The filleted arch on walls draws its faces' straight parts as lines, as
    // the water's datum mark of the sketch is drawn, and the transition its
    // faces as strokes like the load figures' around them: their sections
    // are read alone.
    CBase_SGT section;
    section.New_MemDxf();
    section.Write_Tables();
    if (type == 4 || type == 12) {
      ASSERT_EQ(item.GetSection()->DrawOutline(&section), 0);
    }
    const CBase_SGT& faceDrawing = type == 4 || type == 12 ? section : canvas;
    std::vector<std::pair<float, float>> ends;
    std::vector<const DxfPolyline*> faces;
    int circles = 0;  // whole faces, which have no ends
    for (const DxfEntity* e = faceDrawing.m_pHead; e; e = e->m_pNext) {
      circles += e->m_nColor == 7 && e->m_nType == DXF_CIRCLE;
      if (e->m_nColor == 7 && e->m_nType == DXF_POLYLINE) {
        const auto* p = static_cast<const DxfPolyline*>(e);
        faces.push_back(p);
        ends.push_back({p->m_aVertex.front().x, p->m_aVertex.front().y});
        ends.push_back({p->m_aVertex.back().x, p->m_aVertex.back().y});
      } else if (e->m_nColor == 7 && e->m_nType == DXF_LINE &&
                 (type == 4 || type == 12 ||
                  ((type == 5 || type == 6 || type == 7) &&
                   static_cast<const DxfLine*>(e)->m_fX1 == static_cast<const DxfLine*>(e)->m_fX2) ||
                  (type == 8 && static_cast<const DxfLine*>(e)->m_fY1 == static_cast<const DxfLine*>(e)->m_fY2 &&
                   std::fabs(std::fabs(static_cast<const DxfLine*>(e)->m_fY1) -
                             dynamic_cast<const CLiningHorseshoeFlat&>(*item.GetSection()).m_fFloorThickness / 2 *
                                 item.GetSection()->m_fDrawScale) < 0.01f) ||
                  (type == 13 && std::hypot(static_cast<const DxfLine*>(e)->m_fX2 - static_cast<const DxfLine*>(e)->m_fX1,
                                            static_cast<const DxfLine*>(e)->m_fY2 - static_cast<const DxfLine*>(e)->m_fY1) >
                                     200))) {
        // The three-centre sections' and the invert wall's wall faces are
        // upright lines; the filleted arch on walls draws its floor's and
        // walls' faces as lines, the flat-floor horseshoe its floor faces level
        // from corner to corner, the frame two closed rectangles of lines (far
        // longer than the load figures' short strokes), the transition its
        // slabs and walls as lines and its fillets' faces as strokes.
        const auto* l = static_cast<const DxfLine*>(e);
        ends.push_back({l->m_fX1, l->m_fY1});
        ends.push_back({l->m_fX2, l->m_fY2});
      } else if (e->m_nColor == 7 && e->m_nType == DXF_ARC) {
        const auto* p = static_cast<const DxfArc*>(e);
        for (float angle : {p->m_fA1, p->m_fA2})
          ends.push_back({p->m_fCX + p->m_fR * std::cos(angle * 3.14159265f / 180),
                          p->m_fCY + p->m_fR * std::sin(angle * 3.14159265f / 180)});
      }
    }
    // The plain arch draws its faces point by point, each a run of 50 lines;
    // a support's foot line drawn next may run on from a face's end.
    if (type == 1)
      for (const auto& path : LinePaths(canvas, 7))
        if (path.size() > 3) {
          const DxfVertex& last = path[std::min<size_t>(path.size(), 51) - 1];
          ends.push_back({path.front().x, path.front().y});
          ends.push_back({last.x, last.y});
        }
    ASSERT_TRUE(!ends.empty() || (type == 0 && circles == 2));
    int loose = 0;
    std::vector<bool> met(ends.size(), false);
    for (size_t i = 0; i < ends.size(); ++i) {
      for (size_t k = 0; k < ends.size() && !met[i]; ++k)
        met[i] = k / 2 != i / 2 && std::hypot(ends[k].first - ends[i].first, ends[k].second - ends[i].second) < 1e-2f;
    }
    for (size_t i = 0; i < ends.size(); ++i) {
      if (std::fabs(ends[i].first) < 1e-2f) continue;
      loose += !met[i];
    }
    const lining::CLiningSection& sec = *item.GetSection();
    EXPECT_EQ(loose, sec.IsOpenSection() ? 4 : 0);
    if (lopsided && type == 2) {
      EXPECT_FALSE(sec.IsSymmetric());
    }
    if (type != 3 || lopsided) continue;
    CFRect ext;
    sec.GetExtent(ext);
    const float s = 1000.0f / std::max(ext.Width(), ext.Height());
    float outer = 0, inner = 0;  // the floor faces' reach, m
    for (const DxfPolyline* p : faces) {
      const float y = p->m_aVertex.front().y / s;
      if (std::fabs(p->m_aVertex.back().y / s - y) > 1e-4f) continue;
      for (const DxfVertex& v : p->m_aVertex) {
        if (std::fabs(y + 0.3f) < 1e-4f) outer = std::max(outer, std::fabs(v.x / s));
        if (std::fabs(y - 0.3f) < 1e-4f) inner = std::max(inner, std::fabs(v.x / s));
      }
    }
    EXPECT_NEAR(outer, 3.3f, 1e-4f);
    EXPECT_NEAR(inner, 2.7f, 1e-4f);
  }
}

// A curved member of one thickness has true arcs for faces, half its
// thickness either side of its axis; a tapered one is drawn in steps.
TEST(LiningSketch, AnArchOfOneThicknessIsDrawnWithTrueArcs) {
  const struct {
    const char* what;
    float crownThickness;
    size_t arcs;
  } cases[] = {{"one thickness", 0.6f, 4}, {"tapering to the crown", 0.5f, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    CLiningItem item;
    item.m_nSectionType = 3;
    auto& shape = *static_cast<CLiningArchWall*>(item.GetSection(3));
    lining_test::LineValues(&shape).SetValue(8, c.crownThickness);
    CBase_SGT canvas;
    canvas.New_MemDxf();
    canvas.Write_Tables();
    ASSERT_EQ(UntitledSketch(item, canvas), 0);
    CFRect ext;
    shape.GetExtent(ext);
    const float s = 1000.0f / std::max(ext.Width(), ext.Height()), R = shape.GetCrownRadius();
    std::vector<float> radii;
    for (const DxfEntity* e = canvas.m_pHead; e; e = e->m_pNext)
      if (e->m_nColor == 7 && e->m_nType == DXF_ARC) {
        const auto* a = static_cast<const DxfArc*>(e);
        radii.push_back(a->m_fR / s);
        // Each half of the 60 degree crown, not the rest of its circle.
        const float sweep = std::fmod(a->m_fA2 - a->m_fA1 + 720.0f, 360.0f);
        EXPECT_GT(sweep, 50.0f);
        EXPECT_LT(sweep, 70.0f);
      }
    ASSERT_EQ(radii.size(), c.arcs);
    std::sort(radii.begin(), radii.end());
    for (size_t i = 0; i < radii.size(); ++i) EXPECT_NEAR(radii[i], i < 2 ? R - 0.3f : R + 0.3f, 1e-4f);
  }
}

// The invert of the arch on walls with an invert has each face as one arc
// about its centre, from where it meets one wall's face to where it meets the
// other's, symmetric about the lowest point.
TEST(LiningSketch, TheInvertFacesAreEachOneArcFromWallToWall) {
  CLiningItem item;
  item.m_nSectionType = 5;
  auto& w = dynamic_cast<CLiningArchWallInvert&>(*item.GetSection());
  CFRect ext;
  w.GetExtent(ext);
  const float s = 1000.0f / std::max(ext.Width(), ext.Height());
  const float Ri = w.GetArcRadius(0), ti = w.m_fInvertThick, b = w.m_fInvertHalfWidth, tw = w.m_fWallThick;
  CBase_SGT canvas;
  canvas.New_MemDxf();
  canvas.Write_Tables();
  ASSERT_EQ(UntitledSketch(item, canvas), 0);
  std::vector<const DxfArc*> faces;
  for (const DxfEntity* e = canvas.m_pHead; e; e = e->m_pNext)
    if (e->m_nColor == 7 && e->m_nType == DXF_ARC) {
      const auto* a = static_cast<const DxfArc*>(e);
      if (std::fabs(a->m_fR / s - Ri) < 0.5f * ti + 0.01f) faces.push_back(a);
    }
  ASSERT_EQ(faces.size(), 2u);
  for (const DxfArc* a : faces) {
    const float rho = a->m_fR / s, face = rho > Ri ? 1.0f : -1.0f;
    EXPECT_NEAR(rho, Ri + face * ti / 2, 1e-4f);
    // The wall face x = −b ∓ tw/2 meets the circle at the start angle.
    const float xf = -b - face * tw / 2;
    const float e0 = float(360.0 - std::acos(xf / rho) * 180.0 / 3.14159265);
    EXPECT_NEAR(std::fmod(a->m_fA1 + 360.0f, 360.0f), e0, 0.05f);
    EXPECT_NEAR(std::fmod(a->m_fA2 + 360.0f, 360.0f), 540.0f - e0, 0.05f);
  }
}

// The arch on walls with an invert draws its section in its own order: the
// centre lines invert, left wall, right wall, crown; then the outer faces
// (invert from the left wall's face round to the right one's, left wall and
// crown half, right wall and crown half) before the inner ones. The walls'
// faces stand where the invert's faces meet them.
TEST(LiningSketch, TheArchOnWallsWithAnInvertDrawsItsSectionInItsOwnOrder) {
  CLiningItem item;
  item.m_nSectionType = 5;
  auto& w = dynamic_cast<CLiningArchWallInvert&>(*item.GetSection());
  w.m_fInvertThick = 0.7f, w.m_fWallThick = 0.5f;
  CFRect ext;
  w.GetExtent(ext);
  const float s = 1000.0f / std::max(ext.Width(), ext.Height());
  const float Ri = w.GetArcRadius(0), ti = w.m_fInvertThick, b = w.m_fInvertHalfWidth, tw = w.m_fWallThick,
              H = w.m_fWallHeight, yf = w.InvertRise();
  CBase_SGT canvas;
  canvas.New_MemDxf();
  canvas.Write_Tables();
  ASSERT_EQ(UntitledSketch(item, canvas), 0);
  // The section from its first centre line on (the water's level marks come before it).
  std::vector<const DxfEntity*> drawn;
  for (const DxfEntity* e = canvas.m_pHead; e; e = e->m_pNext)
    if ((e->m_nColor == 8 || (!drawn.empty() && e->m_nColor == 7)) && e->m_nType != DXF_TEXT) drawn.push_back(e);
  ASSERT_EQ(drawn.size(), 14u);
  // Centre lines: where each polyline starts and ends, in metres.
  const struct {
    float x0, y0, x1, y1;
  } axes[] = {{-b, yf, b, yf}, {-b, yf, -b, yf + H}, {b, yf, b, yf + H}, {b, yf + H, -b, yf + H}};
  for (size_t i = 0; i < 4; ++i) {
    ASSERT_EQ(drawn[i]->m_nType, DXF_POLYLINE) << i;
    EXPECT_EQ(drawn[i]->m_nColor, 8);
    const auto& v = static_cast<const DxfPolyline*>(drawn[i])->m_aVertex;
    EXPECT_NEAR(v.front().x / s, axes[i].x0, 1e-4f) << i;
    EXPECT_NEAR(v.front().y / s, axes[i].y0, 1e-4f) << i;
    EXPECT_NEAR(v.back().x / s, axes[i].x1, 1e-4f) << i;
    EXPECT_NEAR(v.back().y / s, axes[i].y1, 1e-4f) << i;
  }
  for (int outer : {1, 0}) {
    const size_t at = outer ? 4 : 9;
    const float face = outer ? 1.0f : -1.0f, rho = Ri + face * ti / 2, xf = b + face * tw / 2;
    ASSERT_EQ(drawn[at]->m_nType, DXF_ARC);
    const auto* invert = static_cast<const DxfArc*>(drawn[at]);
    EXPECT_NEAR(invert->m_fR / s, rho, 1e-4f);
    const double e = 360.0 - std::acos(-xf / rho) * 180.0 / 3.14159265358979;
    EXPECT_NEAR(invert->m_fA1, e, 2e-3);
    EXPECT_FLOAT_EQ(invert->m_fA2, 540.0f - invert->m_fA1);
    const float foot = Ri - std::sqrt(rho * rho - xf * xf);
    for (int side : {-1, 1}) {
      const size_t wall = at + (side < 0 ? 1 : 3);
      ASSERT_EQ(drawn[wall]->m_nType, DXF_LINE) << wall;
      const auto* l = static_cast<const DxfLine*>(drawn[wall]);
      EXPECT_NEAR(l->m_fX1 / s, side * xf, 1e-4f) << wall;
      EXPECT_NEAR(l->m_fY1 / s, foot, 1e-4f) << wall;
      EXPECT_NEAR(l->m_fX2 / s, side * xf, 1e-4f) << wall;
      EXPECT_EQ(drawn[wall + 1]->m_nType, DXF_ARC) << "the crown half's face follows its wall's";
    }
  }
  // A half-circle invert under walls thicker than it: the outer wall face
  // misses the invert's face, which then runs over its own half angle.
  w.m_fInvertHalfAngle = 90, w.m_fInvertThick = 0.2f, w.m_fWallThick = 1;
  CBase_SGT missed;
  missed.New_MemDxf();
  missed.Write_Tables();
  ASSERT_EQ(UntitledSketch(item, missed), 0);
  const DxfArc* outerInvert = nullptr;
  int centreLines = 0;
  for (const DxfEntity* e = missed.m_pHead; e && !outerInvert; e = e->m_pNext) {
    centreLines += e->m_nColor == 8;
    if (centreLines == 4 && e->m_nColor == 7 && e->m_nType == DXF_ARC) outerInvert = static_cast<const DxfArc*>(e);
  }
  ASSERT_NE(outerInvert, nullptr);
  EXPECT_FLOAT_EQ(outerInvert->m_fA1, 180);
  EXPECT_FLOAT_EQ(outerInvert->m_fA2, 360);
}

// An open section stands on its supports in the sketch: a hinge is drawn with
// its pin, a fixed foot with a hatched line, an elastic one on springs, at
// both feet; a closed section has none.
TEST(LiningSketch, OpenSectionsStandOnTheirSupports) {
  const struct {
    const char* what;
    int type;
    int kind;  // the support kind set on both feet; −1 leaves the section as it is
    int pins;  // hinge circles
  } cases[] = {
      {"arch on walls without floor, hinged", 2, 0, 2}, {"the same, fixed", 2, 1, 0},
      {"the same, elastic", 2, 2, 0},                   {"plain arch, hinged", 1, 0, 2},
      {"high-wall arch, hinged", 11, 0, 2},             {"closed arch on walls", 3, -1, 0},
  };
  std::map<int, size_t> lines;  // by kind, for the arch on walls without floor
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    CLiningItem item;
    item.m_nSectionType = c.type;
    if (c.type == 2) static_cast<CLiningArchWallOpen*>(item.GetSection(2))->m_nSupport = c.kind;
    if (c.type == 1) static_cast<CLiningArch*>(item.GetSection(1))->m_nLeftSupport = c.kind;
    if (c.type == 11) static_cast<CLiningHighWallArch*>(item.GetSection(11))->m_nLeftSupport = c.kind;
    CBase_SGT canvas;
    canvas.New_MemDxf();
    canvas.Write_Tables();
    ASSERT_EQ(UntitledSketch(item, canvas), 0);
    int pins = 0;
    size_t n = 0;
    for (const DxfEntity* e = canvas.m_pHead; e; e = e->m_pNext) {
      if (e->m_nColor != 7) continue;
      pins += e->m_nType == DXF_CIRCLE;
      n += e->m_nType == DXF_LINE;
    }
    EXPECT_EQ(pins, c.pins);
    if (c.type == 2) lines[c.kind] = n;
  }
  // Springs take more strokes than a hinge's legs, a hinge more than a clamp.
  EXPECT_GT(lines[2], lines[0]);
  EXPECT_GT(lines[0], lines[1]);
}

// The outline figure labels every member with its largest bar areas: a member
// on the centre line once, the others on both sides, one value per member
// with symmetric bars and two with different faces; the result drawing shows it.
// The plain arch's figure of the member results shows what its outline
// shows in the sketch: the left springing's and the crown's thicknesses and
// the supports, the right one mirrored with the left one's kind while the
// arch is symmetric, of its own kind otherwise (a fixed foot has no hinge's
// circle); the right springing's thickness stays the sketch's.
TEST(LiningItemCalculate, ThePlainArchsOutlineFigureShowsItsThicknessesAndSupports) {
  Folder work;
  const struct {
    const char* what;
    bool symmetric;
    int circles;
  } cases[] = {{"symmetric, both hinged", true, 2}, {"two sides, the right foot fixed", false, 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    CLiningItem item;
    item.m_nSectionType = 1;
    auto& arch = dynamic_cast<CLiningArch&>(*item.GetSection());
    arch.m_fLeftFootThickness = 0.9f, arch.m_fCrownThickness = 0.6f;
    if (!c.symmetric) arch.m_nSymmetric = 0, arch.m_fRightFootThickness = 0.8f, arch.m_nRightSupport = 1;
    ASSERT_GE(CalculateInto(item, work.str(), "P"), 0);
    CBase_SGT outline;
    lining::PrepareDrawing(outline);
    item.GetSection()->DrawOutlineFigure(&outline);
    std::map<std::string, int> sizes;
    int circles = 0;
    float leftmost = 1e30f;
    for (const DxfEntity* e = outline.m_pHead; e; e = e->m_pNext) {
      if (e->m_nColor == 4 && e->m_nType == DXF_TEXT) ++sizes[static_cast<const DxfText*>(e)->m_strText.str()];
      if (e->m_nColor == 7 && e->m_nType == DXF_CIRCLE) {
        ++circles;
        leftmost = std::min(leftmost, static_cast<const DxfCircle*>(e)->m_fCX);
      }
    }
    EXPECT_EQ(sizes["0.900"], 1);
    EXPECT_EQ(sizes["0.600"], 1);
    EXPECT_EQ(sizes.count("0.800"), 0u);
    EXPECT_EQ(circles, c.circles);
    EXPECT_LT(leftmost, 0) << "the left foot's hinge";
  }
}

// The plain arch's axis is two arcs about its centre, the right half's from
// its springing to the crown first, then the left half's: in the outline,
// in every result diagram (wide), and in each seismic diagram, whose left
// half brings the whole axis.
TEST(LiningItemCalculate, ThePlainArchsAxisIsItsTwoHalvesArcs) {
  Folder work;
  const struct {
    const char* what;
    bool symmetric;
    float right;
  } cases[] = {{"symmetric", true, 60}, {"two sides", false, 45}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    CLiningItem item;
    item.m_nSectionType = 1;
    item.m_Seismic.m_bSeismic = 1;
    auto& arch = dynamic_cast<CLiningArch&>(*item.GetSection());
    if (!c.symmetric) arch.m_nSymmetric = 0, arch.m_fAngleRight = c.right;
    ASSERT_GE(CalculateInto(item, work.str(), "X"), 0);
    CLiningSection& sec = *item.GetSection();
    CBase_SGT outline;
    lining::PrepareDrawing(outline);
    sec.DrawOutlineFigure(&outline);
    std::vector<std::pair<float, float>> arcs;
    for (const DxfEntity* e = outline.m_pHead; e; e = e->m_pNext)
      if (e->m_nColor == 8 && e->m_nType == DXF_ARC)
        arcs.push_back({static_cast<const DxfArc*>(e)->m_fA1, static_cast<const DxfArc*>(e)->m_fA2});
    ASSERT_EQ(arcs.size(), 2u);
    EXPECT_NEAR(arcs[0].first, 90 - c.right, 1e-3);
    EXPECT_NEAR(arcs[0].second, 90, 1e-3);
    EXPECT_NEAR(arcs[1].first, 90, 1e-3);
    EXPECT_NEAR(arcs[1].second, 150, 1e-3);
    auto wideAxes = [](const CBase_SGT& g) {
      int k = 0;
      for (const DxfEntity* e = g.m_pHead; e; e = e->m_pNext)
        k += e->m_nColor == 7 && e->m_nType == DXF_POLYLINE &&
             static_cast<const DxfPolyline*>(e)->m_aVertex.front().startWidth > 0;
      return k;
    };
    ResultDrawings d;
    RunFigures(item, sec, 0, d);
    // Each half of a result figure brings the whole axis.
    for (int k = 0; k < ResultDrawings::kDiagrams; ++k) EXPECT_EQ(wideAxes(d.diagram[k]), 4) << k;
    for (int kind = 0; kind < 3; ++kind) {
      CBase_SGT g;
      lining::PrepareDrawing(g);
      EXPECT_EQ(sec.DrawSeismicDiagram(&g, kind, sec.Segments(), 1), 1);
      EXPECT_EQ(wideAxes(g), 2) << kind;
      CBase_SGT right;
      lining::PrepareDrawing(right);
      EXPECT_EQ(sec.DrawSeismicDiagram(&right, kind, sec.Segments(), 0), 1);
      EXPECT_EQ(wideAxes(right), 0) << kind;
    }
  }
}

// The plain arch's deformed shape moves each node by its tangential
// displacement along the chain (from the springing to the crown) and by its
// normal one outwards: under its load the compressed arch shortens, so its
// nodes next to the hinged springing, whose u is negative, move towards it.
TEST(LiningItemCalculate, ThePlainArchsDeformedShapeTakesUAlongTheChain) {
  Folder work;
  CLiningItem item;
  item.m_nSectionType = 1;
  item.m_nSegments = 4;
  ASSERT_GE(CalculateInto(item, work.str(), "U"), 0);
  CLiningSection& sec = *item.GetSection();
  ASSERT_EQ(sec.m_Chain.size(), 1u);
  ResultDrawings d;
  RunFigures(item, sec, 0, d);
  const auto lines = LinePaths(d.diagram[7], 3);
  ASSERT_FALSE(lines.empty());
  const std::vector<DxfVertex>& left = lines.front();
  ASSERT_EQ(left.size(), 5u);
  const double s = sec.m_fDrawScale, m = sec.m_fDiagScale[4], R = 5, deg = 3.14159265358979 / 180;
  const double* springing = sec.m_Result.Node(0, 0);
  ASSERT_NEAR(springing[3], 0, 1e-12);
  ASSERT_NEAR(springing[4], 0, 1e-12);
  EXPECT_LT(sec.m_Result.Node(0, 1)[3], 0) << "shortened";
  for (int i = 1; i <= 4; ++i) {
    SCOPED_TRACE(i);
    const double phi = (60 - 15 * i) * deg, u = sec.m_Result.Node(0, i)[3], v = sec.m_Result.Node(0, i)[4];
    const double ax = -R * std::sin(phi) + R * std::sin(60 * deg), ay = R * std::cos(phi) - R * std::cos(60 * deg);
    const double wx = (ax + m * (u * std::cos(phi) - v * std::sin(phi))) * s,
                 wy = (ay + m * (u * std::sin(phi) + v * std::cos(phi))) * s;
    EXPECT_NEAR(left[size_t(i)].x - left[0].x, wx, 0.01);
    EXPECT_NEAR(left[size_t(i)].y - left[0].y, wy, 0.01);
  }
}

TEST(LiningItemCalculate, TheOutlineFigureLabelsEveryMemberInItsOwnDrawing) {
  Folder work;
  const struct {
    const char* what;
    int type, symmetricBars, labels;
  } cases[] = {
      {"three-centre arch on walls: invert and crown once, three members twice", 6, 1, 8},
      {"the same with different faces", 6, 0, 16},
      {"arch on walls: floor and crown once, the wall twice", 3, 1, 4},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    CLiningItem item;
    item.m_nSectionType = c.type;
    item.m_Reinforcement.m_bSymmetric = c.symmetricBars;
    ASSERT_GE(CalculateInto(item, work.str(), "O"), 0);
    CBase_SGT outline;
    lining::PrepareDrawing(outline);
    item.GetSection()->DrawOutlineFigure(&outline);
    int labels = 0;
    for (const DxfEntity* e = outline.m_pHead; e; e = e->m_pNext) {
      float v = 0;
      labels += e->m_nType == DXF_TEXT && static_cast<const DxfText*>(e)->GetNumber(v) && v > 0;
    }
    EXPECT_EQ(labels, c.labels);
    // The outline figure is the item's own drawing and is never written: the
    // result drawing holds the run figures alone.
    const auto result = TextsOf(work.dir / "O_HTL_JG.DXF");
    EXPECT_EQ(Find(result, "纵筋面积图(单位:mm2)"), nullptr);
  }
}

// Where the outline figure writes a member's bar areas, on the arch on walls
// with different faces: the floor's at the centre of its axis, inner above
// and outer below; each wall's at its middle, the inner value inside, the text
// along the wall; the crown's at its top, inner below and outer above. Axis
// members take text height 30.
TEST(LiningItemCalculate, OutlineFigureValuesStandByTheFaceTheirMemberLooksTo) {
  Folder work;
  CLiningItem item;
  item.m_nSectionType = 3;
  item.m_Reinforcement.m_bSymmetric = 0;
  ASSERT_GE(CalculateInto(item, work.str(), "V"), 0);
  const lining::CLiningSection& sec = *item.GetSection();
  CBase_SGT outline;
  lining::PrepareDrawing(outline);
  sec.DrawOutlineFigure(&outline);
  CFRect ext;
  sec.GetExtent(ext);
  const float s = 1000.0f / std::max(ext.Width(), ext.Height()), h = 30;
  // The wall's values stand at half the height over floor and wall.
  const float B = 3 * s, mid = (sec.m_Chain[0].t0 + sec.m_Chain[1].length) / 2 * s, top = 7.7320509f * s;
  const auto as = [&](size_t member, int face) { return double(sec.m_fMemberAs[2 * member + size_t(face)]); };
  const struct {
    const char* what;
    float x, y, angle;
    double value;
  } cases[] = {
      {"floor, inner", 0, 0.2f * h, 0, as(0, 0)},         {"floor, outer", 0, -1.2f * h, 0, as(0, 1)},
      {"left wall, inner", -B + 1.2f * h, mid, 90, as(1, 0)}, {"left wall, outer", -B - 0.2f * h, mid, 90, as(1, 1)},
      {"right wall, inner", B - 0.2f * h, mid, 90, as(1, 0)}, {"right wall, outer", B + 1.2f * h, mid, 90, as(1, 1)},
      {"crown, inner", 0, top - 1.2f * h, 0, as(2, 0)},     {"crown, outer", 0, top + 0.2f * h, 0, as(2, 1)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    char want[32];
    std::snprintf(want, sizeof want, "%.1f", c.value);
    const DxfText* found = nullptr;
    for (const DxfEntity* e = outline.m_pHead; e; e = e->m_pNext)
      if (e->m_nType == DXF_TEXT) {
        const auto* t = static_cast<const DxfText*>(e);
        if (std::hypot(t->m_fX - c.x, t->m_fY - c.y) < 0.5f) found = t;
      }
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->m_strText.str(), want);
    EXPECT_NEAR(found->m_fAngle, c.angle, 1e-3f);
    EXPECT_FLOAT_EQ(found->m_fHeight, h);
  }
}

// The open arch on walls of two sides whose left wall is the shorter stands
// its left foot raised; the outline figure writes the left wall's bar areas
// at half the wall's height over the level of the right foot, and the right
// wall's at the middle of the right wall.
TEST(LiningItemCalculate, TwoSidedOpenArchWritesItsWallValuesByTheirHeights) {
  Folder work;
  CLiningItem item;
  item.m_nSectionType = 2;
  item.m_Reinforcement.m_bSymmetric = 0;
  auto& w = dynamic_cast<lining::CLiningArchWallOpen&>(*item.GetSection());
  lining_test::LineValues(&w).SetValue(0, 0);  // two sides
  lining_test::LineValues(&w).SetValue(2, 4);  // the left wall 4 m, the right one 6 m, both arches 60°
  ASSERT_NEAR(w.GetFootLevel(1), 2, 1e-5);
  ASSERT_GE(CalculateInto(item, work.str(), "V"), 0);
  const lining::CLiningSection& sec = *item.GetSection();
  CBase_SGT outline;
  lining::PrepareDrawing(outline);
  sec.DrawOutlineFigure(&outline);
  CFRect ext;
  sec.GetExtent(ext);
  const float s = 1000.0f / std::max(ext.Width(), ext.Height()), h = 30, B = 3 * s;
  const auto as = [&](size_t member, int face) { return double(sec.m_fMemberAs[2 * member + size_t(face)]); };
  const struct {
    const char* what;
    float x, y;
    double value;
  } cases[] = {
      {"left wall, inner", -B + 1.2f * h, 2 * s, as(0, 0)},
      {"left wall, outer", -B - 0.2f * h, 2 * s, as(0, 1)},
      {"right wall, inner", B - 0.2f * h, 3 * s, as(3, 0)},
      {"right wall, outer", B + 1.2f * h, 3 * s, as(3, 1)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    char want[32];
    std::snprintf(want, sizeof want, "%.1f", c.value);
    const DxfText* found = nullptr;
    for (const DxfEntity* e = outline.m_pHead; e; e = e->m_pNext)
      if (e->m_nType == DXF_TEXT) {
        const auto* t = static_cast<const DxfText*>(e);
        if (std::hypot(t->m_fX - c.x, t->m_fY - c.y) < 0.5f) found = t;
      }
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->m_strText.str(), want);
    EXPECT_FLOAT_EQ(found->m_fHeight, h);
  }
}

// The three-centre arch on walls writes its side arcs' bar areas at the
// wall's joints, the lower arc's at the wall foot and the upper arc's at the
// wall top, each turned with its arc (mirrored on the right); both walls'
// values read the same way, the inner one right of the wall's axis, and the
// crown's stand upright, the inner one left of the centre line.
TEST(LiningItemCalculate, ThreeCentreArchWritesItsSideArcsAtTheWallJoints) {
  Folder work;
  CLiningItem item;
  item.m_nSectionType = 6;
  item.m_Reinforcement.m_bSymmetric = 0;
  ASSERT_GE(CalculateInto(item, work.str(), "W"), 0);
  const lining::CLiningSection& sec = *item.GetSection();
  ASSERT_EQ(sec.m_Chain.size(), 5u);
  CBase_SGT outline;
  lining::PrepareDrawing(outline);
  sec.DrawOutlineFigure(&outline);
  CFRect ext;
  sec.GetExtent(ext);
  const float s = 1000.0f / std::max(ext.Width(), ext.Height()), T = 40, h = 30;
  const int n = item.m_nSegments;
  const double a = sec.GetHalfWidth(1);
  auto at = [&](size_t j, double pos, double& x, double& y) {
    double nx, ny;
    sec.MemberPoint(sec.m_Chain[j], n, pos, x, y, nx, ny);
    x -= a;
  };
  double xf, foot, xt, top, xc, crown, x0, bottom;
  at(2, 0, xf, foot);
  at(2, n, xt, top);
  at(4, n, xc, crown);
  at(0, 0, x0, bottom);
  const float W = float(std::fabs(xf)) * s, mid = float(foot + top) / 2 * s;
  const auto& ch = sec.m_Chain;
  const float phiB = float((ch[0].angle + ch[1].angle / 2) * 180 / kPi),
              phiT = float((ch[4].angle + ch[3].angle / 2) * 180 / kPi);
  const auto as = [&](size_t member, int face) { return double(sec.m_fMemberAs[2 * member + size_t(face)]); };
  const struct {
    const char* what;
    float x, y, angle, height;
    double value;
  } cases[] = {
      {"invert, inner", 0, float(bottom) * s + 0.2f * h, 0, h, as(0, 0)},
      {"left lower side arc at the wall foot", -W, float(foot) * s + 0.2f * T, phiB, T, as(1, 0)},
      {"right lower side arc at the wall foot", W, float(foot) * s + 0.2f * T, -phiB, T, as(1, 0)},
      {"left wall, inner inside", -W + 1.2f * h, mid, 90, h, as(2, 0)},
      {"right wall, inner right of its axis", W + 1.2f * h, mid, 90, h, as(2, 0)},
      {"right wall, outer left of its axis", W - 0.2f * h, mid, 90, h, as(2, 1)},
      {"left upper side arc at the wall top", -W, float(top) * s - 1.2f * T, phiT, T, as(3, 0)},
      {"right upper side arc at the wall top", W, float(top) * s - 1.2f * T, -phiT, T, as(3, 0)},
      {"crown, inner left of the centre line", -0.2f * h, float(crown) * s, 90, h, as(4, 0)},
      {"crown, outer right of the centre line", 1.2f * h, float(crown) * s, 90, h, as(4, 1)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    char want[32];
    std::snprintf(want, sizeof want, "%.1f", c.value);
    const DxfText* found = nullptr;
    for (const DxfEntity* e = outline.m_pHead; e; e = e->m_pNext)
      if (e->m_nType == DXF_TEXT) {
        const auto* t = static_cast<const DxfText*>(e);
        if (std::hypot(t->m_fX - c.x, t->m_fY - c.y) < 0.5f) found = t;
      }
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->m_strText.str(), want);
    EXPECT_NEAR(found->m_fAngle, c.angle, 1e-3f);
    EXPECT_FLOAT_EQ(found->m_fHeight, c.height);
  }
  const fs::path file = work.dir / "outline6.DXF";
  ASSERT_TRUE(outline.Write_MemDxf_To_File(file.string().c_str()));
  const suite_test::DxfAudit audit = suite_test::AuditDxf(file.string());
  if (!audit.skipped) {
    EXPECT_TRUE(audit.Clean()) << audit.output;
  }
}

// The arch on walls with corner fillets writes each fillet's values by the
// middle of its quarter turn, along it, and the walls' at half the height over
// floor and wall; the rectangle its walls' likewise and its roof's under the
// roof; the circle its four where the axis is 45° from the vertical, along it.
TEST(LiningItemCalculate, ShapesWriteTheirBarAreasAtPointsOfTheirOwn) {
  Folder work;
  struct Want {
    const char* what;
    double x, y;  // the anchor, m from the centre line and the section bottom
    int code;     // 0 above, 1 right, 2 below, 3 left of the anchor: the inner value
    float angle, height;
    size_t member;
  };
  const float T = 40, h = 30;
  for (int type : {4, 13, 0}) {
    SCOPED_TRACE(type);
    CLiningItem item;
    item.m_nSectionType = type;
    item.m_Reinforcement.m_bSymmetric = 1;
    ASSERT_GE(CalculateInto(item, work.str(), "S"), 0);
    const lining::CLiningSection& sec = *item.GetSection();
    ASSERT_TRUE(sec.DrawMirrored());
    const auto& ch = sec.m_Chain;
    const int n = item.m_nSegments;
    const double a = sec.GetHalfWidth(1);
    auto at = [&](size_t j, double pos, double& x, double& y) {
      double nx, ny;
      sec.MemberPoint(ch[j], n, pos, x, y, nx, ny);
      x -= a;
    };
    double x0, y0;
    at(0, 0, x0, y0);
    std::vector<Want> wants;
    if (type == 4) {
      ASSERT_EQ(ch.size(), 4u);
      double xw, yw;
      at(2, 0, xw, yw);
      const double b = ch[0].length, r = ch[1].radius, mid = y0 + (ch[0].t0 + ch[2].length) / 2;
      wants = {{"left fillet", -b - r / 2, y0 + 0.14 * r, 0, -45, T, 1},
               {"right fillet", b + r / 2, y0 + 0.14 * r, 0, 45, T, 1},
               {"left wall", xw, mid, 1, 90, h, 2},
               {"right wall", -xw, mid, 3, 90, h, 2}};
    } else if (type == 13) {
      double xw, yw;
      at(1, 0, xw, yw);
      const double H = ch.size() == 3 ? ch[1].length : 2.0 * ch[1].length, mid = y0 + (ch[0].t0 + H) / 2;
      wants = {{"floor", 0, y0, 0, 0, h, 0},
               {"left wall", xw, mid, 1, 90, h, 1},
               {"roof", 0, y0 + H, 2, 0, h, ch.size() == 3 ? 2u : 0u}};
    } else {
      const double R = ch[0].radius, c = R * std::cos(kPi / 4), d = R * std::sin(kPi / 4);
      const size_t crown = ch.size() == 2 ? 1 : 0;
      wants = {{"lower left", -c, y0 + R - d, 1, 135, T, 0},
               {"upper left", -c, y0 + R + d, 1, 45, T, crown},
               {"upper right", c, y0 + R + d, 3, 135, T, crown},
               {"lower right", c, y0 + R - d, 3, 45, T, 0}};
    }
    CBase_SGT outline;
    lining::PrepareDrawing(outline);
    sec.DrawOutlineFigure(&outline);
    CFRect ext;
    sec.GetExtent(ext);
    const float s = 1000.0f / std::max(ext.Width(), ext.Height());
    const float off[4][2] = {{0, 0.2f}, {1.2f, 0}, {0, -1.2f}, {-0.2f, 0}};
    for (const Want& w : wants) {
      SCOPED_TRACE(w.what);
      const float X = float(w.x) * s + off[w.code][0] * w.height, Y = float(w.y) * s + off[w.code][1] * w.height;
      char want[32];
      std::snprintf(want, sizeof want, "%.1f", double(sec.m_fMemberAs[2 * w.member]));
      const DxfText* found = nullptr;
      for (const DxfEntity* e = outline.m_pHead; e; e = e->m_pNext)
        if (e->m_nType == DXF_TEXT) {
          const auto* t = static_cast<const DxfText*>(e);
          if (std::hypot(t->m_fX - X, t->m_fY - Y) < 0.5f) found = t;
        }
      ASSERT_NE(found, nullptr) << X << ", " << Y;
      EXPECT_EQ(found->m_strText.str(), want);
      EXPECT_NEAR(found->m_fAngle, w.angle, 1e-3f);
      EXPECT_FLOAT_EQ(found->m_fHeight, w.height);
    }
    const fs::path file = work.dir / ("outline" + std::to_string(type) + ".DXF");
    ASSERT_TRUE(outline.Write_MemDxf_To_File(file.string().c_str()));
    const suite_test::DxfAudit audit = suite_test::AuditDxf(file.string());
    if (!audit.skipped) {
      EXPECT_TRUE(audit.Clean()) << audit.output;
    }
  }
}

// The arches, horseshoes, the three-centre metro section and the transition
// write their bar areas where their own outlines put them, found here from
// the shapes' parameters; a section calculated whole writes its right half's
// values from its own right members. The transition writes its roof's values either
// side of the roof's middle and its right wall's as its left wall's, the inner
// value to the right.
TEST(LiningItemCalculate, CurvedAndOpenShapesWriteTheirBarAreasAtTheirOwnPoints) {
  Folder work;
  struct Want {
    const char* what;
    double x, y;  // the anchor, m from the centre line and the section bottom
    int code;     // 0 above, 1 right, 2 below, 3 left of the anchor: the inner value
    double angle; // the label's angle before a side label turns it along its wall
    float height;
    size_t member;
  };
  const float T = 40, h = 30;
  constexpr double d = kPi / 180;
  struct Case {
    const char* what;
    int type;
    std::function<void(CLiningItem&)> setUp;
    std::function<std::vector<Want>(const CLiningItem&)> wants;
  };
  auto variant = [](const CLiningItem& item) -> int& {
    return dynamic_cast<CLiningTransition&>(*item.GetSection()).m_nVariant;
  };
  // A symmetric section's left labels and their mirror images.
  auto mirrored = [](std::vector<Want> left, std::vector<std::pair<int, double>> right) {
    std::vector<Want> all = left;
    for (size_t i = 0; i < left.size(); ++i) {
      Want w = left[i];
      w.x = -w.x;
      w.code = right[i].first;
      w.angle = right[i].second;
      if (w.code >= 0) all.push_back(w);
    }
    return all;
  };
  const std::vector<Case> cases = {
      {"arch", 1, [](CLiningItem&) {},
       [&](const CLiningItem&) {
         const double R = 5, a = 60 * d, yc = -R * std::cos(a);
         return mirrored({{"arch", -R * std::sin(a / 2), yc + R * std::cos(a / 2), 1, 30, T, 0}}, {{3, -30}});
       }},
      {"arch of two sides", 1,
       [](CLiningItem& item) {
         auto* arch = static_cast<CLiningArch*>(item.GetSection());
         arch->m_nSymmetric = 0;
         arch->m_fAngleRight = 45;
       },
       [&](const CLiningItem&) {
         const double R = 5, yc = -R * std::cos(60 * d);
         return std::vector<Want>{{"left", -R * std::sin(30 * d), yc + R * std::cos(30 * d), 1, 30, T, 0},
                                  {"right", R * std::sin(22.5 * d), yc + R * std::cos(22.5 * d), 3, -22.5, T, 1}};
       }},
      {"arch on walls without floor", 2, [](CLiningItem&) {},
       [&](const CLiningItem&) {
         const double B = 3, H = 6, th = 60 * d, R = B / std::sin(th), cy = H - R * std::cos(th);
         return mirrored({{"wall", -B, H / 2, 1, 0, h, 0},
                          {"arch", -R * std::sin(th / 2), cy + R * std::cos(th / 2), 2, 30, T, 1}},
                         {{3, 0}, {3, 120}});
       }},
      {"arch on walls without floor under loads of two sides", 2,
       [](CLiningItem& item) { item.m_Loads.m_bSymmetric = 0; },
       [&](const CLiningItem&) {
         const double B = 3, H = 6, th = 60 * d, R = B / std::sin(th), cy = H - R * std::cos(th);
         const double ax = R * std::sin(th / 2), ay = cy + R * std::cos(th / 2);
         return std::vector<Want>{{"left wall", -B, H / 2, 1, 0, h, 0},
                                  {"left arch", -ax, ay, 2, 30, T, 1},
                                  {"right arch", ax, ay, 3, 120, T, 2},
                                  {"right wall", B, H / 2, 3, 0, h, 3}};
       }},
      {"three-centre metro", 7, [](CLiningItem&) {},
       [&](const CLiningItem&) {
         const double R1 = 12.4, a1 = 9 * d, B = 2.2, H = 1.65, R3 = 2.6, a3 = 45 * d;
         const double r2 = (B - R1 * std::sin(a1)) / (1 - std::sin(a1)), r4 = (B - R3 * std::sin(a3)) / (1 - std::sin(a3));
         const double yf = R1 * (1 - std::cos(a1)) + r2 * std::cos(a1), ya = yf + H + r4 * std::cos(a3) + R3 * (1 - std::cos(a3));
         const double b1 = a1 + (90 * d - a1) / 2, b3 = a3 + (90 * d - a3) / 2;
         return mirrored({{"invert", 0, 0, 0, 0, h, 0},
                          {"lower fillet", -B + r2 - r2 * std::sin(b1), yf - r2 * std::cos(b1), 0, -b1 / d, T, 1},
                          {"wall", -B, yf + H / 2, 1, 0, h, 2},
                          {"upper fillet", -B + r4 - r4 * std::sin(b3), yf + H + r4 * std::cos(b3), 1, b3 / d, T, 3},
                          {"crown", 0, ya, 2, 0, h, 4}},
                         {{-1, 0}, {0, b1 / d}, {3, 0}, {3, -b3 / d}, {-1, 0}});
       }},
      {"horseshoe with a floor", 8, [](CLiningItem&) {},
       [&](const CLiningItem&) {
         const double R2 = 6, a2 = 30 * d, R3 = 3.5, a3 = 75 * d, W = R3 * std::sin(a3), ys = R2 * std::sin(a2);
         return mirrored({{"floor", 0, 0, 0, 0, h, 0},
                          {"side arch", -W + R2 - R2 * std::cos(a2 / 2), ys - R2 * std::sin(a2 / 2), 1, 15, T, 1},
                          {"crown", 0, ys + R3 * (1 - std::cos(a3)), 2, 0, h, 2}},
                         {{-1, 0}, {3, -15}, {-1, 0}});
       }},
      {"horseshoe", 9, [](CLiningItem&) {},
       [&](const CLiningItem&) {
         const double R1 = 9, a1 = 15 * d, R2 = 9, a2 = 30 * d, a3 = 60 * d;
         const double D = R1 * std::sin(a1) + R2 * (1 - std::cos(a2)), R3 = D / std::sin(a3);
         const double ys = R1 * (1 - std::cos(a1)) + R2 * std::sin(a2), yc = ys - R3 * std::cos(a3);
         return mirrored({{"invert", 0, 0, 0, 0, h, 0},
                          {"side arch", R2 - D - R2 * std::cos(a2 / 2), ys - R2 * std::sin(a2 / 2), 1, 15, T, 1},
                          {"crown", 0, yc + R3, 2, 0, h, 2}},
                         {{-1, 0}, {3, -15}, {-1, 0}});
       }},
      {"open horseshoe", 10, [](CLiningItem&) {},
       [&](const CLiningItem&) {
         const double R = 15, a = 15 * d, r = 3, phi = 60 * d, csx = R - r * std::sin(phi), csy = R * std::sin(a);
         return mirrored({{"side arch", csx - R * std::cos(a / 2), csy - R * std::sin(a / 2), 1, 7.5, T, 0},
                          {"crown", 0, csy + r * (1 - std::cos(phi)), 2, 0, h, 1}},
                         {{3, -7.5}, {-1, 0}});
       }},
      {"high-wall arch", 11, [](CLiningItem&) {},
       [&](const CLiningItem&) {
         const double R1 = 5, a1 = 60 * d, R2 = 3, a2 = 30 * d;
         const double xs = -(R2 * std::sin(a2) + R1 * (1 - std::cos(a1))) + R1;
         return mirrored({{"side arch", xs - R1 * std::cos(a1 / 3), R1 * std::sin(a1 / 3), 1, 20, T, 0},
                          {"crown", 0, R1 * std::sin(a1) + R2 * (1 - std::cos(a2)), 2, 0, h, 1}},
                         {{3, -20}, {-1, 0}});
       }},
      {"high-wall arch under loads of two sides", 11, [](CLiningItem& item) { item.m_Loads.m_bSymmetric = 0; },
       [&](const CLiningItem&) {
         const double R1 = 5, a1 = 60 * d, R2 = 3, a2 = 30 * d;
         const double xs = -(R2 * std::sin(a2) + R1 * (1 - std::cos(a1))) + R1;
         const double x = xs - R1 * std::cos(a1 / 3), y = R1 * std::sin(a1 / 3);
         return std::vector<Want>{{"left side arch", x, y, 1, 20, T, 0},
                                  {"crown", 0, R1 * std::sin(a1) + R2 * (1 - std::cos(a2)), 2, 0, h, 1},
                                  {"right side arch", -x, y, 3, -20, T, 3}};
       }},
      {"transition", 12, [](CLiningItem&) {},
       [&](const CLiningItem&) {
         const double b = 3, H = 6, r = 3, c = r * std::cos(45 * d);
         return mirrored({{"floor", 0, 0, 0, 0, h, 0},
                          {"lower fillet", -b - c, r - c, 1, 45, T, 1},
                          {"wall", -b - r, r + H / 2, 1, 0, h, 2},
                          {"upper fillet", -b - c, r + H + c, 2, 45, T, 3},
                          {"roof", 0, 2 * r + H, 3, 0, h, 4}},
                         {{-1, 0}, {0, 45}, {1, 0}, {2, -45}, {-1, 0}});
       }},
      {"transition as an upright oval", 12, [&](CLiningItem& item) { variant(item) = 1; },
       [&](const CLiningItem&) {
         const double H = 6, r = 3, c = r * std::cos(45 * d);
         // Each member's areas in its own pair: lower fillet, wall, upper fillet.
         return mirrored({{"lower arc", -c, r - c, 1, 45, T, 1},
                          {"wall", -r, r + H / 2, 1, 0, h, 2},
                          {"upper arc", -c, r + H + c, 2, 45, T, 3}},
                         {{0, 45}, {1, 0}, {2, -45}});
       }},
      {"transition as a flat oval", 12, [&](CLiningItem& item) { variant(item) = 2; },
       [&](const CLiningItem&) {
         const double b = 3, r = 3, c = r * std::cos(45 * d);
         // No wall: the upper fillet and the roof keep their own pairs.
         return mirrored({{"floor", 0, 0, 0, 0, h, 0},
                          {"lower fillet", -b - c, r - c, 1, 45, T, 1},
                          {"upper fillet", -b - c, r + c, 2, 45, T, 3},
                          {"roof", 0, 2 * r, 3, 0, h, 4}},
                         {{-1, 0}, {0, 45}, {2, -45}, {-1, 0}});
       }},
  };
  const float off[2][4][2] = {{{0, 0.2f}, {1.2f, 0}, {0, -1.2f}, {-0.2f, 0}},
                              {{0, -1.2f}, {-0.2f, 0}, {0, 0.2f}, {1.2f, 0}}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    CLiningItem item;
    item.m_nSectionType = k.type;
    item.m_Reinforcement.m_bSymmetric = 0;
    k.setUp(item);
    ASSERT_GE(CalculateInto(item, work.str(), "P"), 0);
    const lining::CLiningSection& sec = *item.GetSection();
    ASSERT_FALSE(sec.m_Chain.empty());
    CBase_SGT outline;
    lining::PrepareDrawing(outline);
    sec.DrawOutlineFigure(&outline);
    CFRect ext;
    sec.GetExtent(ext);
    const float s = 1000.0f / std::max(ext.Width(), ext.Height());
    size_t texts = 0;
    for (const DxfEntity* e = outline.m_pHead; e; e = e->m_pNext) texts += e->m_nType == DXF_TEXT && e->m_nColor != 4;
    const std::vector<Want> wants = k.wants(item);
    // Two values a label: nothing else is written beside the sizes an
    // outline shows in the dimensions' colour.
    EXPECT_EQ(texts, 2 * wants.size());
    for (const Want& w : wants)
      for (int face = 0; face < 2; ++face) {
        SCOPED_TRACE(std::string(w.what) + (face ? ", outer" : ", inner"));
        ASSERT_LT(w.member, size_t(CLiningSection::kMemberAsMembers));
        const float X = float(w.x) * s + off[face][w.code][0] * w.height,
                    Y = float(w.y) * s + off[face][w.code][1] * w.height;
        char want[32];
        std::snprintf(want, sizeof want, "%.1f", double(sec.m_fMemberAs[2 * w.member + size_t(face)]));
        const DxfText* found = nullptr;
        for (const DxfEntity* e = outline.m_pHead; e; e = e->m_pNext)
          if (e->m_nType == DXF_TEXT) {
            const auto* t = static_cast<const DxfText*>(e);
            if (std::hypot(t->m_fX - X, t->m_fY - Y) < 0.5f) found = t;
          }
        ASSERT_NE(found, nullptr) << X << ", " << Y;
        EXPECT_EQ(found->m_strText.str(), want);
        EXPECT_NEAR(found->m_fAngle, w.code % 2 ? 90 - w.angle : w.angle, 1e-3);
        EXPECT_FLOAT_EQ(found->m_fHeight, w.height);
      }
  }
}

// A transition calculation writes the bar areas of the members it computes
// and leaves the others' as they were: an oval after the standard box keeps
// the box's floor and roof (or walls), a quarter keeps the whole box's upper
// fillets and roof.
TEST(LiningItemCalculate, TransitionKeepsTheBarAreasOfTheMembersItDoesNotCompute) {
  const struct {
    const char* what;
    int variant;
    bool quarter;
    std::vector<size_t> kept;  // floor 0, lower fillet 1, wall 2, upper fillet 3, roof 4
  } cases[] = {
      {"vertical oval", 1, false, {0, 4}},
      {"horizontal oval", 2, false, {2}},
      {"quarter box", 0, true, {3, 4}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Folder work;
    CLiningItem item;
    item.m_nSectionType = 12;
    auto& t = dynamic_cast<lining::CLiningTransition&>(*item.GetSection());
    ASSERT_GE(CalculateInto(item, work.str(), "A"), 0);
    ASSERT_EQ(t.m_Chain.size(), 5u);
    float before[10];
    std::copy(std::begin(t.m_fMemberAs), std::end(t.m_fMemberAs), before);
    for (size_t k : c.kept) ASSERT_GT(before[2 * k] + before[2 * k + 1], 0) << "pair " << k;
    t.m_nVariant = c.variant;
    if (c.quarter) {
      CLiningLoads& l = item.m_Loads;
      l.m_fBottomSide = l.m_fTopSide = 70, l.m_fBottomMid = l.m_fTopMid = 90, l.m_fSideUpper = l.m_fSideLower = 20;
      l.m_fInnerHead = l.m_fOuterHead = 0, l.m_bSelfWeight = 0;
      l.m_fOtherGrout = l.m_fCrownGrout = 0, l.m_fRoofGroutStart = 0;
    }
    ASSERT_GE(CalculateInto(item, work.str(), "B"), 0);
    ASSERT_EQ(t.m_Chain.size(), 5u - c.kept.size());
    for (size_t k : c.kept) {
      EXPECT_EQ(t.m_fMemberAs[2 * k], before[2 * k]) << "pair " << k;
      EXPECT_EQ(t.m_fMemberAs[2 * k + 1], before[2 * k + 1]) << "pair " << k;
    }
    for (size_t j = 0; j < t.m_Chain.size(); ++j) {
      const size_t k = t.ResultPairOf(j);
      EXPECT_GT(t.m_fMemberAs[2 * k] + t.m_fMemberAs[2 * k + 1], 0) << "computed pair " << k;
    }
  }
}

// A transition box calculated as its lower left quarter is drawn whole too:
// its moment diagram stands mirrored about the box's mid-height.
TEST(LiningItemCalculate, AQuarterCalculatedTransitionBoxIsDrawnWhole) {
  Folder work;
  CLiningItem item;
  item.m_nSectionType = 12;
  CLiningLoads& l = item.m_Loads;
  l.m_fBottomSide = l.m_fTopSide = 70, l.m_fBottomMid = l.m_fTopMid = 90, l.m_fSideUpper = l.m_fSideLower = 20;
  l.m_fInnerHead = l.m_fOuterHead = 0, l.m_bSelfWeight = 0;
  l.m_fOtherGrout = l.m_fCrownGrout = 0, l.m_fRoofGroutStart = 0;
  ASSERT_GE(CalculateInto(item, work.str(), "M"), 0);
  lining::CLiningSection& sec = *item.GetSection();
  ASSERT_EQ(sec.m_Chain.size(), 3u) << "the quarter is calculated";
  lining::ResultDrawings d;
  RunFigures(item, sec, 0, d);
  const CBase_SGT& g = d.diagram[2];
  const CFRect axisLine = InColour(g, 7).extent;
  const float midY = (axisLine.top + axisLine.bottom) / 2;
  std::vector<std::pair<float, float>> pts = PathPoints(g, 3);
  for (auto& p : pts) p.second -= midY;
  ASSERT_FALSE(pts.empty());
  int above = 0, unmatched = 0;
  for (const auto& p : pts) {
    above += p.second > 1.0f;
    bool mirrored = false;
    for (const auto& q : pts) mirrored = mirrored || std::hypot(q.first - p.first, q.second + p.second) < 0.01f;
    unmatched += !mirrored;
  }
  EXPECT_GT(above, int(pts.size()) / 3);
  EXPECT_EQ(unmatched, 0);
  // Each quarter tells both ends of its floor and of its half wall, the
  // floor's middle by the left quarters alone.
  int values = 0;
  for (const DxfEntity* e = g.m_pHead; e; e = e->m_pNext) values += e->m_nColor == 3 && e->m_nType == DXF_TEXT;
  EXPECT_EQ(values, 2 + 4 + 8);
}

namespace {

struct Stroke {
  float x1, y1, x2, y2;
};
struct Told {
  std::string text;
  float x, y;
};
// A figure's strokes and texts of colour 3, in drawing order.
void FigureOf(const CBase_SGT& g, std::vector<Stroke>& strokes, std::vector<Told>& texts) {
  for (const DxfEntity* e = g.m_pHead; e; e = e->m_pNext) {
    if (e->m_nColor != 3) continue;
    if (e->m_nType == DXF_LINE) {
      const auto* l = static_cast<const DxfLine*>(e);
      strokes.push_back({l->m_fX1, l->m_fY1, l->m_fX2, l->m_fY2});
    } else if (e->m_nType == DXF_TEXT) {
      const auto* t = static_cast<const DxfText*>(e);
      texts.push_back({t->m_strText.str(), t->m_fX, t->m_fY});
    }
  }
}

// The points a path of strokes runs through, its start and every stroke's end.
std::vector<std::pair<float, float>> Through(const std::vector<Stroke>& strokes) {
  std::vector<std::pair<float, float>> pts;
  for (const Stroke& k : strokes) {
    if (pts.empty() || std::hypot(pts.back().first - k.x1, pts.back().second - k.y1) > 0.01f) pts.push_back({k.x1, k.y1});
    pts.push_back({k.x2, k.y2});
  }
  return pts;
}

}  // namespace

// The frame's diagram runs in one line along its half: the floor from the
// centre line to the corner, on to the corner's axis point, up the wall, to
// the top corner and along the roof back to the centre line, each ordinate
// laid off from its member (the axial force inwards). The ends of the members
// are told: the floor's outer end, both ends of the wall and the roof's outer
// end on each half, the floor's and the roof's middles on the left half only;
// a slab's value two heights left and two over or under its ordinate, a
// wall's a height right of it or five left.
TEST(LiningFrameFigures, TheDiagramRunsRoundTheHalfAndTellsTheMembersEnds) {
  CLiningItem item;
  item.m_nSectionType = 13;
  auto& f = dynamic_cast<CLiningRectangle&>(*item.GetSection());
  ASSERT_FALSE(f.IsQuarterSymmetric());  // the usual loads are heavier on the roof
  const int n = 2;
  std::vector<double> states(size_t(3 * (n + 1)) * 6, 0.0);
  for (int node = 0; node < 3 * (n + 1); ++node) states[size_t(node) * 6 + kN] = 10.0 * (node + 1);
  f.m_fDrawScale = 100;
  const float h = f.m_fTextHeight;
  ASSERT_EQ(h, 40.0f);
  const struct {
    int flag;
    std::vector<std::pair<float, float>> path;
    std::vector<Told> told;
  } cases[] = {
      {1,
       {{0, 5}, {-150, 10}, {-300, 15}, {-300, 0}, {-280, 0}, {-275, 300}, {-270, 600}, {-300, 600}, {-300, 565},
        {-150, 560}, {0, 555}},
       {{"10.0", -80, 85}, {"30.0", -380, 95}, {"40.0", -240, 0}, {"60.0", -230, 600}, {"70.0", -380, 485},
        {"90.0", -80, 475}}},
      {0,
       {{0, 5}, {150, 10}, {300, 15}, {300, 0}, {280, 0}, {275, 300}, {270, 600}, {300, 600}, {300, 565}, {150, 560},
        {0, 555}},
       {{"30.0", 220, 95}, {"40.0", 80, 0}, {"60.0", 70, 600}, {"70.0", 220, 485}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.flag);
    CBase_SGT g;
    PrepareDrawing(g);
    ASSERT_EQ(f.DrawResultDiagram(&g, 0, n, states.data(), c.flag), 0);
    std::vector<Stroke> strokes;
    std::vector<Told> texts;
    FigureOf(g, strokes, texts);
    const auto pts = Through(strokes);
    ASSERT_EQ(pts.size(), c.path.size());
    for (size_t i = 0; i < pts.size(); ++i) {
      EXPECT_NEAR(pts[i].first, c.path[i].first, 0.01f) << i;
      EXPECT_NEAR(pts[i].second, c.path[i].second, 0.01f) << i;
    }
    ASSERT_EQ(texts.size(), c.told.size());
    for (size_t i = 0; i < texts.size(); ++i) {
      EXPECT_EQ(texts[i].text, c.told[i].text) << i;
      EXPECT_NEAR(texts[i].x, c.told[i].x, 0.01f) << i;
      EXPECT_NEAR(texts[i].y, c.told[i].y, 0.01f) << i;
    }
    // Its axis under it, four wide lines.
    int axis = 0;
    for (const DxfEntity* e = g.m_pHead; e; e = e->m_pNext) axis += e->m_nColor == 7 && e->m_nType == DXF_POLYLINE;
    EXPECT_EQ(axis, 4);
  }
}

// A calculated quarter draws each half as the quarter at the bottom and its
// mirror at the top: the floor half over the roof, the half wall from the top
// down; the shear, whose chain runs the other way at the top, with its sign
// turned, so its ordinates are not the bottom's mirrored. Each piece tells its
// floor's outer end and its wall's foot (at the top, the wall's top).
TEST(LiningFrameFigures, AQuartersShearIsMirroredToTheTopWithItsSignTurned) {
  CLiningItem item;
  item.m_nSectionType = 13;
  CLiningLoads& l = item.m_Loads;
  l.m_fBottomSide = l.m_fTopSide = 70, l.m_fBottomMid = l.m_fTopMid = 70, l.m_fSideUpper = l.m_fSideLower = 20;
  l.m_fInnerHead = l.m_fOuterHead = 0, l.m_bSelfWeight = 0;
  l.m_fOtherGrout = l.m_fCrownGrout = 0, l.m_fRoofGroutStart = 0;
  auto& f = dynamic_cast<CLiningRectangle&>(*item.GetSection());
  ASSERT_TRUE(f.IsQuarterSymmetric());
  const int n = 2;
  std::vector<double> states(size_t(2 * (n + 1)) * 6, 0.0);
  for (int node = 0; node < 2 * (n + 1); ++node) states[size_t(node) * 6 + kQ] = 10.0 * (node + 1);
  f.m_fDrawScale = 100;
  CBase_SGT g;
  PrepareDrawing(g);
  ASSERT_EQ(f.DrawResultDiagram(&g, 1, n, states.data(), 1), 0);
  std::vector<Stroke> strokes;
  std::vector<Told> texts;
  FigureOf(g, strokes, texts);
  const std::vector<std::pair<float, float>> want = {
      // the bottom: floor up by Q·0.005 m, the corner, the half wall right of its axis
      {0, 5}, {-150, 10}, {-300, 15}, {-300, 0}, {-280, 150 * 0}, {-275, 150}, {-270, 300},
      // the top: floor with the sign turned, so above the roof line, then the wall down from the top
      {0, 605}, {-150, 610}, {-300, 615}, {-300, 600}, {-320, 600}, {-325, 450}, {-330, 300}};
  const auto pts = Through(strokes);
  ASSERT_EQ(pts.size(), want.size());
  for (size_t i = 0; i < pts.size(); ++i) {
    EXPECT_NEAR(pts[i].first, want[i].first, 0.01f) << i;
    EXPECT_NEAR(pts[i].second, want[i].second, 0.01f) << i;
  }
  const std::vector<Told> told = {{"30.0", -380, 95}, {"40.0", -240, 0}, {"-30.0", -380, 695}, {"-40.0", -520, 600}};
  ASSERT_EQ(texts.size(), told.size());
  for (size_t i = 0; i < texts.size(); ++i) {
    EXPECT_EQ(texts[i].text, told[i].text) << i;
    EXPECT_NEAR(texts[i].x, told[i].x, 0.01f) << i;
    EXPECT_NEAR(texts[i].y, told[i].y, 0.01f) << i;
  }
}

// A square frame with the same floor and roof is calculated as its lower left
// quarter; its figures show it whole: the quarter mirrored left-right and about
// the mid-height, each piece naming its corner (the floor's outer end and the
// wall's foot), the shear with its sign turned on the mirrored pieces.
TEST(LiningItemCalculate, AQuarterCalculatedFrameIsDrawnWhole) {
  Folder work;
  CLiningItem item;
  item.m_nSectionType = 13;
  CLiningLoads& l = item.m_Loads;  // the same rock pressure all round, no water, no weight
  l.m_fBottomSide = l.m_fTopSide = 70, l.m_fBottomMid = l.m_fTopMid = 70, l.m_fSideUpper = l.m_fSideLower = 20;
  l.m_fInnerHead = l.m_fOuterHead = 0, l.m_bSelfWeight = 0;
  l.m_fOtherGrout = l.m_fCrownGrout = 0, l.m_fRoofGroutStart = 0;
  ASSERT_GE(CalculateInto(item, work.str(), "M"), 0);
  lining::CLiningSection& sec = *item.GetSection();
  ASSERT_EQ(sec.m_Chain.size(), 2u) << "the quarter is calculated";
  lining::ResultDrawings d;
  RunFigures(item, sec, 0, d);
  for (int figure : {1, 2}) {
    SCOPED_TRACE(figure);
    const CBase_SGT& g = d.diagram[figure];
    const CFRect axisLine = InColour(g, 7).extent;
    const float midX = (axisLine.left + axisLine.right) / 2, midY = (axisLine.top + axisLine.bottom) / 2;
    std::vector<std::pair<float, float>> pts = PathPoints(g, 3);
    for (auto& p : pts) p = {p.first - midX, p.second - midY};
    ASSERT_FALSE(pts.empty());
    int above = 0, unmatched = 0;
    for (const auto& p : pts) {
      above += p.second > 1.0f;
      bool mirrored = false;
      for (const auto& q : pts) mirrored = mirrored || std::hypot(q.first - p.first, q.second + p.second) < 0.01f;
      unmatched += !mirrored;
    }
    EXPECT_GT(above, int(pts.size()) / 3);
    // The moment is mirrored as it stands; the shear's top pieces are turned.
    if (figure == 2) {
      EXPECT_EQ(unmatched, 0);
    }
    struct Label { float x, y, v; };
    std::vector<Label> labels;
    for (const DxfEntity* e = g.m_pHead; e; e = e->m_pNext) {
      float v = 0;
      if (e->m_nColor == 3 && e->m_nType == DXF_TEXT && static_cast<const DxfText*>(e)->GetNumber(v))
        labels.push_back({static_cast<const DxfText*>(e)->m_fX - midX, static_cast<const DxfText*>(e)->m_fY - midY, v});
    }
    ASSERT_EQ(labels.size(), 8u);
    // The left half's corner values below and, mirrored, above.
    const double sign = figure == 1 ? -1 : 1;
    std::vector<double> low, high;
    for (const Label& l : labels)
      if (l.x < 0) (l.y < 0 ? low : high).push_back(l.y < 0 ? sign * l.v : l.v);
    std::sort(low.begin(), low.end());
    std::sort(high.begin(), high.end());
    ASSERT_EQ(low.size(), 2u);
    ASSERT_EQ(high.size(), 2u);
    for (size_t k = 0; k < 2; ++k) EXPECT_NEAR(high[k], low[k], 0.051) << k;
  }
}

// The arch on walls with fillets measures its seismic bands by the straight
// floor's half width, not by the wall axis beyond the fillet: with one
// thickness throughout, the floor's band stands the engineer's fraction of
// the floor's half width under it.
TEST(LiningSeismicDiagram, FilletedArchOnWallsMeasuresItsBandsByTheFloor) {
  Folder work;
  CLiningItem item;
  item.m_nSectionType = 4;
  ASSERT_GE(CalculateInto(item, work.str(), "S"), 0);
  CLiningSection& sec = *item.GetSection();
  const double b = dynamic_cast<CLiningArchWallFillet&>(sec).m_fFloorHalfWidth, s = 100, T = 40;
  ASSERT_NEAR(sec.GetHalfWidth(1), b + 0.5, 1e-6);
  for (int k = 0; k < 3; ++k) {
    SCOPED_TRACE(k);
    sec.m_fSeismicStress[k] = 100;
    sec.m_fDiagScale[k] = 0.5f;
    CBase_SGT d;
    PrepareDrawing(d);
    sec.m_fDrawScale = float(s);
    for (int half : {1, 0}) ASSERT_EQ(sec.DrawSeismicDiagram(&d, k, item.m_nSegments, half), 1);
    std::vector<double> floorLabels;
    for (const DxfEntity* e = d.m_pHead; e; e = e->m_pNext)
      if (e->m_nColor == 3 && e->m_nType == DXF_TEXT && std::fabs(static_cast<const DxfText*>(e)->m_fX) < 0.05)
        floorLabels.push_back(static_cast<const DxfText*>(e)->m_fY);
    ASSERT_FALSE(floorLabels.empty());
    EXPECT_NEAR(*std::min_element(floorLabels.begin(), floorLabels.end()), -b * 0.5 * s - 2 * T, 0.05);
  }
}

// The seismic diagrams stand the band of the thickest member at the
// engineer's fraction of the half width, the others in proportion to their
// force, and tell each slab on the centre line, each wall along its middle
// and each arch at its ends. A frame calculated as its quarter still shows
// its roof: the wave's forces follow the thickness, not the calculation.
// The flat floor's band is the floor's own constant force: on each half an
// upright stroke at the floor's end and the band across from the centre line,
// its value under the centre line told by both halves; the horseshoes report
// each seismic half with 1.
TEST(LiningSeismicDiagram, FlatFloorBandIsTwoStrokesOnEachHalf) {
  Folder work;
  CLiningItem item;
  item.m_nSectionType = 8;
  ASSERT_GE(CalculateInto(item, work.str(), "S"), 0);
  auto& sec = dynamic_cast<CLiningHorseshoeFlat&>(*item.GetSection());
  const double s = 100, T = sec.m_fTextHeight, Lf = sec.GetFloorHalfWidth(), tf = sec.m_fFloorThickness;
  sec.m_fSeismicStress[0] = 100;
  sec.m_fDiagScale[0] = 0.5f;
  sec.m_fDrawScale = float(s);
  const double tmax = std::max({sec.m_fSideFootThickness, sec.m_fCrownFootThickness, sec.m_fCrownThickness});
  const double w = -(tf * 100) * (Lf * 0.5 / (tmax * 100));
  for (int half : {1, 0}) {
    SCOPED_TRACE(half);
    const double end = half ? -Lf : Lf;
    CBase_SGT d;
    PrepareDrawing(d);
    EXPECT_EQ(sec.DrawSeismicDiagram(&d, 0, item.m_nSegments, half), 1);
    std::vector<const DxfLine*> lines;
    int floorTexts = 0;
    for (const DxfEntity* e = d.m_pHead; e; e = e->m_pNext) {
      if (e->m_nColor != 3) continue;
      if (e->m_nType == DXF_LINE) lines.push_back(static_cast<const DxfLine*>(e));
      if (e->m_nType == DXF_TEXT) {
        const auto* t = static_cast<const DxfText*>(e);
        floorTexts += std::fabs(t->m_fX) < 1e-3 && std::fabs(t->m_fY - (w * s - T)) < 1e-2;
      }
      if (e->m_nType == DXF_POLYLINE) {
        for (const DxfVertex& p : static_cast<const DxfPolyline*>(e)->m_aVertex) {
          EXPECT_GT(std::fabs(p.y / s - w), 1e-4) << "the floor's band is its two strokes, no polyline";
        }
      }
    }
    // The floor's two strokes come first; the arches' strokes after them stay off the band.
    ASSERT_GE(lines.size(), 2u);
    for (size_t k = 2; k < lines.size(); ++k) {
      EXPECT_GT(std::fabs(lines[k]->m_fY1 / s - w), 1e-4) << k;
      EXPECT_GT(std::fabs(lines[k]->m_fY2 / s - w), 1e-4) << k;
    }
    const double want[2][4] = {{end, 0, end, w}, {0, w, end, w}};
    for (int k = 0; k < 2; ++k) {
      EXPECT_NEAR(lines[k]->m_fX1 / s, want[k][0], 1e-4) << k;
      EXPECT_NEAR(lines[k]->m_fY1 / s, want[k][1], 1e-4) << k;
      EXPECT_NEAR(lines[k]->m_fX2 / s, want[k][2], 1e-4) << k;
      EXPECT_NEAR(lines[k]->m_fY2 / s, want[k][3], 1e-4) << k;
    }
    EXPECT_EQ(floorTexts, 1);
  }
  item.m_nSectionType = 10;
  ASSERT_GE(CalculateInto(item, work.str(), "O"), 0);
  CBase_SGT open;
  PrepareDrawing(open);
  for (int half : {1, 0}) EXPECT_EQ(item.GetSection()->DrawSeismicDiagram(&open, 0, item.m_nSegments, half), 1);
}

TEST(LiningSeismicDiagram, BandsStandAtTheHalfWidthsFractionAndTellTheirForces) {
  Folder work;
  struct Told {
    float x, y, angle;
    double v;
  };
  const struct {
    const char* what;
    int type;
    float tf, tw, tr;
    bool quarter;
    size_t labels, upright, onAxis;  // shapes other than the frame: what they tell
  } cases[] = {
      {"square frame of one thickness, calculated as its quarter", 13, 0.6f, 0.6f, 0.6f, true, 4, 2, 2},
      {"frame of three thicknesses", 13, 0.8f, 0.4f, 0.6f, false, 4, 2, 2},
      // The floor on the centre line, the walls and the arch's springings on both halves, the crown once.
      // Each half tells its floor on the centre line; the left half the crown.
      {"arch on walls with a floor", 3, 0, 0, 0, false, 7, 2, 3},
      // The invert's lowest point, the walls, the upper side arcs' feet, the crown: not the lower side arcs.
      {"three-centre arch on walls", 6, 0, 0, 0, false, 6, 2, 2},
      // The floor on the centre line by each half, both ends of each side arch, the springings and the crown.
      {"flat-floor horseshoe", 8, 0, 0, 0, false, 9, 0, 3},
      // Side arches at both ends, the crown's springings and top; the reach measured by the crown's chord.
      {"open horseshoe", 10, 0, 0, 0, false, 7, 0, 1},
      // The invert's lowest point, each side arch's middle, the crown's springings and top; the reach
      // measured by the invert's half chord.
      {"horseshoe", 9, 0, 0, 0, false, 6, 0, 2},
  };
  const float stress[3] = {100, 50, 200}, fraction[3] = {0.5f, 0.3f, 0.8f};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    CLiningItem item;
    item.m_nSectionType = c.type;
    if (c.type == 13) {
      CLiningLoads& l = item.m_Loads;
      l.m_fBottomSide = l.m_fTopSide = 70, l.m_fBottomMid = l.m_fTopMid = 70, l.m_fSideUpper = l.m_fSideLower = 20;
      l.m_fInnerHead = l.m_fOuterHead = 0, l.m_bSelfWeight = 0, l.m_fOtherGrout = l.m_fCrownGrout = 0;
      auto* frame = dynamic_cast<CLiningRectangle*>(item.GetSection());
      ASSERT_NE(frame, nullptr);
      frame->m_fFloorThickness = c.tf, frame->m_fWallThickness = c.tw, frame->m_fRoofThickness = c.tr;
    }
    ASSERT_GE(CalculateInto(item, work.str(), "S"), 0);
    CLiningSection& sec = *item.GetSection();
    if (c.type == 13) {
      ASSERT_EQ(sec.m_Chain.size(), c.quarter ? 2u : 3u);
    }
    const double B = sec.GetHalfWidth(1);
    double thickest = 0;
    for (const LiningMember& m : sec.GeometryChain()) thickest = std::max({thickest, double(m.t0), double(m.t1)});
    for (int k = 0; k < 3; ++k) {
      SCOPED_TRACE(k);
      sec.m_fSeismicStress[k] = stress[k];
      sec.m_fDiagScale[k] = fraction[k];
      auto force = [&](double t) { return k == 2 ? t * t * stress[k] / 4 : t * stress[k]; };
      const double s = 100, T = 40, g = B * fraction[k] / force(thickest);
      CBase_SGT d;
      PrepareDrawing(d);
      sec.m_fDrawScale = float(s);
      // Every shape reports each half it draws with 1.
      for (int half : {1, 0}) ASSERT_EQ(sec.DrawSeismicDiagram(&d, k, item.m_nSegments, half), 1);
      std::vector<Told> told;
      std::vector<std::pair<double, double>> band;
      for (const DxfEntity* e = d.m_pHead; e; e = e->m_pNext) {
        if (e->m_nColor != 3) continue;
        if (e->m_nType == DXF_TEXT) {
          const auto* t = static_cast<const DxfText*>(e);
          float v = 0;
          ASSERT_TRUE(t->GetNumber(v)) << t->m_strText.str();
          told.push_back({t->m_fX, t->m_fY, t->m_fAngle, v});
        } else if (e->m_nType == DXF_POLYLINE) {
          for (const DxfVertex& p : static_cast<const DxfPolyline*>(e)->m_aVertex) band.push_back({p.x / s, p.y / s});
        } else if (e->m_nType == DXF_LINE) {
          const auto* l = static_cast<const DxfLine*>(e);
          band.push_back({l->m_fX1 / s, l->m_fY1 / s});
          band.push_back({l->m_fX2 / s, l->m_fY2 / s});
        }
      }
      auto has = [&](double x, double y, float angle, double v) {
        return std::any_of(told.begin(), told.end(), [&](const Told& t) {
          return std::fabs(t.x - x) < 0.05 && std::fabs(t.y - y) < 0.05 && std::fabs(t.angle - angle) < 0.01 &&
                 std::fabs(t.v - v) < 0.006;
        });
      };
      auto reaches = [&](double x, double y) {
        return std::any_of(band.begin(), band.end(),
                           [&](const auto& p) { return std::fabs(p.first - x) < 1e-4 && std::fabs(p.second - y) < 1e-4; });
      };
      if (c.type == 13) {
        const double H = dynamic_cast<CLiningRectangle&>(sec).m_fWallHeight;
        const double yf = -force(c.tf) * g, xw = B + force(c.tw) * g, yr = H + force(c.tr) * g;
        ASSERT_EQ(told.size(), 4u);
        EXPECT_TRUE(has(0, yf * s - 2 * T, 0, force(c.tf))) << "floor";
        EXPECT_TRUE(has(-xw * s - T, H / 2 * s, 90, force(c.tw))) << "left wall";
        EXPECT_TRUE(has(xw * s - T, H / 2 * s, 90, force(c.tw))) << "right wall";
        EXPECT_TRUE(has(0, yr * s + T, 0, force(c.tr))) << "roof";
        for (double side : {-1.0, 1.0}) {
          EXPECT_TRUE(reaches(side * B, yf) && reaches(side * xw, 0) && reaches(side * xw, H) && reaches(side * B, yr))
              << side;
        }
        if (c.quarter) {
          // One thickness: every band at the fraction of the half width.
          EXPECT_NEAR(-yf, B * fraction[k], 1e-4);
          EXPECT_NEAR(yr - H, B * fraction[k], 1e-4);
        }
      } else {
        ASSERT_EQ(told.size(), c.labels);
        EXPECT_EQ(size_t(std::count_if(told.begin(), told.end(), [](const Told& t) { return t.angle == 90; })), c.upright);
        EXPECT_EQ(size_t(std::count_if(told.begin(), told.end(), [](const Told& t) { return std::fabs(t.x) < 0.05; })),
                  c.onAxis);
        if (c.type == 3) {
          const LiningMember floor = sec.GeometryChain().front();
          EXPECT_TRUE(has(0, -force(floor.t0) * g * s - 2 * T, 0, force(floor.t0))) << "floor";
        }
        if (c.type == 10) {
          const LiningMember crown = sec.GeometryChain()[1];
          double x, y, nx, ny;
          sec.MemberPoint(crown, item.m_nSegments, item.m_nSegments, x, y, nx, ny);
          const double reach = crown.radius * std::sin(crown.angle) * fraction[k] / force(thickest);
          EXPECT_TRUE(reaches(0, y + force(crown.t1) * reach)) << "the crown's band at its top";
        }
        if (c.type == 9) {
          // One thickness: the invert's band under its middle at the fraction of its half chord.
          const double chord = dynamic_cast<CLiningHorseshoe&>(sec).HalfChord();
          EXPECT_TRUE(reaches(0, -chord * fraction[k])) << "the invert's band at its middle";
        }
      }
    }
  }
}

// The horseshoes, open or not, write their side arches' end values beside the ordinate a
// text height lower and their crowns' springing values a height higher (a
// height right of a point that lies outward-right, five left otherwise); the
// inverts, floors and crown tops stay above or below their points.
TEST(LiningItemCalculate, HorseshoeSideArchValuesStandBesideTheirOrdinates) {
  Folder work;
  for (int type : {8, 9, 10}) {
    SCOPED_TRACE(type);
    CLiningItem item;
    item.m_nSectionType = type;
    ASSERT_GE(CalculateInto(item, work.str(), "H"), 0);
    CLiningSection& sec = *item.GetSection();
    ASSERT_EQ(sec.m_Chain.size(), type == 10 ? 2u : 3u);
    ResultDrawings d;
    RunFigures(item, sec, 0, d);
    const CBase_SGT& g = d.diagram[2];
    const float T = 40;
    std::vector<std::pair<float, float>> points, labels;
    for (const auto& path : LinePaths(g, 3))
      for (const DxfVertex& p : path) points.push_back({p.x, p.y});
    for (const DxfEntity* e = g.m_pHead; e; e = e->m_pNext) {
      float v = 0;
      if (e->m_nColor == 3 && e->m_nType == DXF_TEXT && static_cast<const DxfText*>(e)->GetNumber(v))
        labels.push_back({static_cast<const DxfText*>(e)->m_fX, static_cast<const DxfText*>(e)->m_fY});
    }
    points = PathPoints(g, 3);
    auto count = [&](float up) {
      int n = 0;
      for (const auto& l : labels)
        n += std::any_of(points.begin(), points.end(), [&](const auto& p) {
          return std::fabs(l.second - (p.second + up * T)) < 0.01f &&
                 (std::fabs(l.first - (p.first + T)) < 0.01f || std::fabs(l.first - (p.first - 5 * T)) < 0.01f);
        });
      return n;
    };
    EXPECT_EQ(count(-1), 4) << "both side arches' ends";
    EXPECT_EQ(count(1), 2) << "both crown springings";
  }
}

namespace {

// An arc of a centre line as drawn: centre and radius in drawing units, its
// sweep in degrees (360 a whole circle).
struct DrawnArc {
  double cx, cy, r, sweep;
};

// The arcs of a colour: arc and circle entities, and the bulged spans of
// polylines (of the given width), each span on its own; consecutive spans of
// one polyline about one centre count as one arc.
std::vector<DrawnArc> ArcsInColour(const CBase_SGT& c, int colour, float width, int& lines) {
  std::vector<DrawnArc> arcs;
  lines = 0;
  for (const DxfEntity* e = c.m_pHead; e; e = e->m_pNext) {
    if (e->m_nColor != colour) continue;
    if (e->m_nType == DXF_LINE) ++lines;
    if (e->m_nType == DXF_ARC) {
      const auto* a = static_cast<const DxfArc*>(e);
      arcs.push_back({a->m_fCX, a->m_fCY, a->m_fR, std::fmod(a->m_fA2 - a->m_fA1 + 720.0, 360.0)});
    }
    if (e->m_nType == DXF_CIRCLE) {
      const auto* a = static_cast<const DxfCircle*>(e);
      arcs.push_back({a->m_fCX, a->m_fCY, a->m_fR, 360});
    }
    if (e->m_nType != DXF_POLYLINE) continue;
    const auto& v = static_cast<const DxfPolyline*>(e)->m_aVertex;
    if (v.empty() || std::fabs(v[0].startWidth - width) > 1e-3f) continue;
    bool any = false;
    for (size_t i = 0; i + 1 < v.size(); ++i) {
      if (v[i].bulge == 0) continue;
      any = true;
      const double dx = v[i + 1].x - v[i].x, dy = v[i + 1].y - v[i].y, chord = std::hypot(dx, dy);
      const double theta = 4 * std::atan(v[i].bulge), r = chord / (2 * std::sin(theta / 2));
      // The centre lies off the chord's middle, left of it for a positive bulge.
      const double off = r * std::cos(theta / 2);
      const double cx = (v[i].x + v[i + 1].x) / 2 - off * dy / chord, cy = (v[i].y + v[i + 1].y) / 2 + off * dx / chord;
      const double sweep = theta * 180 / kPi;
      if (i > 0 && v[i - 1].bulge != 0 && std::hypot(arcs.back().cx - cx, arcs.back().cy - cy) < 0.01)
        arcs.back().sweep += sweep;
      else
        arcs.push_back({cx, cy, std::fabs(r), sweep});
    }
    if (!any) ++lines;
  }
  // A whole circle drawn as two half arcs is one circle.
  for (size_t i = 0; i < arcs.size(); ++i)
    for (size_t k = i + 1; k < arcs.size(); ++k)
      if (std::hypot(arcs[i].cx - arcs[k].cx, arcs[i].cy - arcs[k].cy) < 0.01 &&
          std::fabs(arcs[i].r - arcs[k].r) < 0.01 && std::fabs(arcs[i].sweep + arcs[k].sweep - 360) < 0.01) {
        arcs[i].sweep = 360;
        arcs.erase(arcs.begin() + std::ptrdiff_t(k));
        break;
      }
  return arcs;
}

}  // namespace

// Each shape draws its centre line as its own members: every curved member an
// arc about its centre, halves that continue one another (a crown across the
// centre line, a ring's halves) as one, straight members as lines (a floor
// from wall to wall, but in the sketch of the arches on walls with a floor
// two halves from the centre line); the sketch
// in thin entities (the arches on walls with an invert and the metro section
// as polylines of no width), the result figures as polylines of a fifth of
// the text height (the arches on walls with an invert once under each
// half's diagram). Centres in metres from the centre line and the section's
// base, sweeps in degrees.
TEST(LiningSketch, CentreLinesAreTheShapesOwnArcsAndLines) {
  const struct {
    int type;
    const char* what;
    int lines, figureLines;  // the sketch's, a result figure's
    std::vector<DrawnArc> arcs;
    int copies = 1;  // of the centre line in a result figure: one under each half's diagram
  } cases[] = {
      {0, "ring", 0, 0, {{0, 5, 5, 360}}, 2},
      {1, "plain arch, its two halves' arcs", 0, 0, {{0, -2.5, 5, 60}, {0, -2.5, 5, 60}}, 2},
      {2, "open arch on walls", 2, 2, {{0, 4.2679, 3.4641, 120}}, 2},
      {3, "arch on walls", 4, 3, {{0, 4.2679, 3.4641, 120}}, 2},
      {4, "with fillets", 4, 3, {{-3, 0.5, 0.5, 90}, {3, 0.5, 0.5, 90}, {0, 4.4793, 4.0415, 120}}, 2},
      {5, "with an invert", 2, 2, {{0, 17.2763, 17.2763, 20}, {0, 4.5304, 3.4641, 120}}, 2},
      {6,
       "three-centre arch on walls",
       2,
       2,
       {{0, 3, 3, 20},
        {1.3448, 10.6269, 10.7445, 13.852},
        {-1.3448, 10.6269, 10.7445, 13.852},
        {2.7990, 0.4519, 8.5981, 12.412},
        {-2.7990, 0.4519, 8.5981, 12.412},
        {0, 5.3, 3, 60}},
       2},
      {7,
       "metro",
       2,
       2,
       {{0, 12.4, 12.4, 18},
        {-1.8915, 0.4573, 0.3085, 81},
        {1.8915, 0.4573, 0.3085, 81},
        {-0.9657, 2.1073, 1.2343, 45},
        {0.9657, 2.1073, 1.2343, 45},
        {0, 1.1416, 2.6, 90}},
       2},
      {8, "flat-floor horseshoe", 1, 1, {{2.6193, 3, 6, 30}, {-2.6193, 3, 6, 30}, {0, 2.0941, 3.5, 150}}, 2},
      {9,
       "horseshoe",
       0,
       0,
       {{0, 9, 9, 30}, {5.4649, 4.8067, 9, 30}, {-5.4649, 4.8067, 9, 30}, {0, 2.7657, 4.0820, 120}},
       2},
      {10, "open horseshoe", 0, 0, {{12.4019, 3.8823, 15, 15}, {-12.4019, 3.8823, 15, 15}, {0, 2.3823, 3, 120}}, 2},
      {11, "high-wall arch", 0, 0, {{1, 0, 5, 60}, {-1, 0, 5, 60}, {0, 1.7321, 3, 60}}, 2},
      {12, "transition", 4, 4, {{-3, 3, 3, 90}, {3, 3, 3, 90}, {-3, 9, 3, 90}, {3, 9, 3, 90}}, 2},
      {13, "frame", 4, 4, {}, 2},
  };
  auto order = [](std::vector<DrawnArc> v) {
    // By radius, then from left to right and from the bottom up, to a drawing unit.
    auto key = [](const DrawnArc& a) {
      return std::make_tuple(std::lround(a.r), std::lround(a.cx), std::lround(a.cy));
    };
    std::sort(v.begin(), v.end(), [&](const DrawnArc& a, const DrawnArc& b) { return key(a) < key(b); });
    return v;
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Folder work;
    CLiningItem item;
    item.m_nSectionType = c.type;
    lining::CLiningSection& sec = *item.GetSection();
    CFRect ext;
    sec.GetExtent(ext);
    const double s = 1000.0 / std::max(ext.Width(), ext.Height());
    CBase_SGT sketch;
    sketch.New_MemDxf();
    sketch.Write_Tables();
    ASSERT_EQ(UntitledSketch(item, sketch), 0);
    int lines = 0;
    const std::vector<DrawnArc> drawn = order(ArcsInColour(sketch, 8, 0, lines));
    EXPECT_EQ(lines, c.lines);
    std::vector<DrawnArc> want = c.arcs;
    for (DrawnArc& a : want) a.cx *= s, a.cy *= s, a.r *= s;
    want = order(want);
    ASSERT_EQ(drawn.size(), want.size());
    for (size_t i = 0; i < want.size(); ++i) {
      EXPECT_NEAR(drawn[i].cx, want[i].cx, 1e-3 * s) << i;
      EXPECT_NEAR(drawn[i].cy, want[i].cy, 1e-3 * s) << i;
      EXPECT_NEAR(drawn[i].r, want[i].r, 1e-3 * s) << i;
      EXPECT_NEAR(drawn[i].sweep, want[i].sweep, 0.01) << i;
    }
    // A result figure carries the same centre line, moved where the drawing
    // places the figure.
    ASSERT_GE(CalculateInto(item, work.str(), "C"), 0);
    lining::ResultDrawings d;
    RunFigures(item, *item.GetSection(), 0, d);
    int figureLines = 0;
    const std::vector<DrawnArc> figure = order(ArcsInColour(d.diagram[2], 7, 0.2f * 40, figureLines));
    EXPECT_EQ(figureLines, c.figureLines * c.copies);
    ASSERT_EQ(figure.size(), drawn.size() * size_t(c.copies));
    for (size_t i = 0; i < figure.size(); ++i) {
      const size_t k = i / size_t(c.copies);
      EXPECT_NEAR(figure[i].cx - figure[0].cx, drawn[k].cx - drawn[0].cx, 0.05) << i;
      EXPECT_NEAR(figure[i].cy - figure[0].cy, drawn[k].cy - drawn[0].cy, 0.05) << i;
      EXPECT_NEAR(figure[i].r, drawn[k].r, 0.05) << i;
      EXPECT_NEAR(figure[i].sweep, drawn[k].sweep, 0.01) << i;
    }
    // The deformed shape stands over as many centre lines as a diagram.
    int deformedLines = 0;
    EXPECT_EQ(ArcsInColour(d.diagram[ResultDrawings::kDiagrams - 1], 7, 0.2f * 40, deformedLines).size(), figure.size());
    EXPECT_EQ(deformedLines, figureLines);
  }
}

namespace {

// The ordinates of a diagram's polylines (colour 3) in drawing units.
std::vector<std::pair<double, double>> DiagramPoints(const CBase_SGT& g) {
  std::vector<std::pair<double, double>> points;
  for (const DxfEntity* e = g.m_pHead; e; e = e->m_pNext)
    if (e->m_nType == DXF_POLYLINE && e->m_nColor == 3)
      for (const DxfVertex& v : static_cast<const DxfPolyline*>(e)->m_aVertex) points.push_back({v.x, v.y});
  return points;
}

bool HasPoint(const std::vector<std::pair<double, double>>& points, double x, double y, double tol) {
  return std::any_of(points.begin(), points.end(),
                     [&](const auto& p) { return std::hypot(p.first - x, p.second - y) <= tol; });
}

}  // namespace

// Each diagram lays its positive ordinates off on the side its kind's flag
// gives: the forces, the moment and the tangential displacement towards the
// inside of the section, the normal displacement and the rock resistance
// towards the rock; a flag turned over turns its diagram over, and only its.
TEST(LiningDiagramSide, PositiveOrdinatesStandOnTheirKindsSide) {
  Folder work;
  CLiningItem item;
  item.m_nSectionType = 3;
  ASSERT_GE(CalculateInto(item, work.str(), "D"), 0);
  lining::CLiningSection& sec = *item.GetSection();
  CFRect ext;
  sec.GetExtent(ext);
  const double s = 1000.0 / std::max(ext.Width(), ext.Height());
  const int n = item.m_nSegments;
  const double a = sec.GetHalfWidth(1);
  const struct {
    const char* what;
    int figure, flag, turned;
    std::function<double(const LiningMember&, const double*)> metres;  // signed ordinate, m
  } cases[] = {
      {"axial force", 0, 0, 0, [&](const LiningMember&, const double* y) { return y[kN] * sec.m_fDiagScale[0] / 100; }},
      {"moment", 2, 2, 0, [&](const LiningMember&, const double* y) { return y[kM] * sec.m_fDiagScale[2] / 100; }},
      {"normal displacement", 4, 4, 0, [&](const LiningMember&, const double* y) { return y[kV] * sec.m_fDiagScale[4]; }},
      {"moment turned over", 2, 2, 1, [&](const LiningMember&, const double* y) { return y[kM] * sec.m_fDiagScale[2] / 100; }},
      {"normal displacement turned over", 4, 4, -1,
       [&](const LiningMember&, const double* y) { return y[kV] * sec.m_fDiagScale[4]; }},
      {"rock resistance turned over with the normal displacement", 6, 4, -1,
       [&](const LiningMember& m, const double* y) { return std::max(0.0, 1000 * m.k * y[kV]) * sec.m_fDiagScale[6] / 100; }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    int flags[6] = {0, 0, 0, 0, 1, 0};
    if (c.turned > 0) flags[c.flag] = 1;
    if (c.turned < 0) flags[c.flag] = 0;
    std::copy(flags, flags + 6, sec.m_nDiagSide);
    const double toward = flags[c.flag] ? 1 : -1;
    lining::ResultDrawings d;
    RunFigures(item, sec, 0, d);
    const auto points = DiagramPoints(d.diagram[c.figure]);
    const CFRect axis = InColour(d.diagram[c.figure], 7).extent;
    const double ox = axis.left + a * s, oy = axis.top;
    int checked = 0;
    for (size_t j = 0; j < sec.m_Chain.size(); ++j)
      for (int i = 0; i <= n; ++i) {
        double x, y, nx, ny;
        sec.MemberPoint(sec.m_Chain[j], n, i, x, y, nx, ny);
        const double v = c.metres(sec.m_Chain[j], sec.m_Result.Node(int(j), i)) * s;
        if (std::fabs(v) < 2) continue;
        const double X = ox + (x - a) * s, Y = oy + y * s;
        EXPECT_TRUE(HasPoint(points, X + toward * v * nx, Y + toward * v * ny, 1e-3 * std::fabs(v) + 0.05))
            << "member " << j << " node " << i << ": " << v;
        ++checked;
      }
    EXPECT_GT(checked, 3);
  }
  sec.m_nDiagSide[0] = 1;
  lining::ResultDrawings turned;
  RunFigures(item, sec, 0, turned);
  sec.m_nDiagSide[0] = 0;
  lining::ResultDrawings usual;
  RunFigures(item, sec, 0, usual);
  EXPECT_EQ(DiagramPoints(turned.diagram[2]), DiagramPoints(usual.diagram[2]));
  EXPECT_NE(DiagramPoints(turned.diagram[0]), DiagramPoints(usual.diagram[0]));
}

// The rock resistance is drawn wherever the lining moves towards the rock,
// however little (a point that has not yet been taken into the resisting zone
// as well), and never on the cavity's side where it moves away.
TEST(LiningDiagramSide, ResistanceDiagramFollowsEveryMoveTowardsTheRock) {
  Folder work;
  CLiningItem item;
  item.m_nSectionType = 3;
  ASSERT_GE(CalculateInto(item, work.str(), "R"), 0);
  lining::CLiningSection& sec = *item.GetSection();
  sec.m_fDiagScale[6] = 100000;
  const int n = item.m_nSegments;
  LiningRunResult& r = sec.m_Result;
  // The wall's middle hardly moves out and is not flagged; the point above
  // it moves in.
  const int wall = 1, small = n / 2, inward = n / 2 + 1;
  ASSERT_EQ(sec.m_Chain[wall].kind, MemberKind::Wall);
  r.states[size_t(wall * (n + 1) + small) * 6 + kV] = 5e-8;
  r.flags[size_t(wall * (n + 1) + small)] = 0;
  r.states[size_t(wall * (n + 1) + inward) * 6 + kV] = -0.002;
  lining::ResultDrawings d;
  RunFigures(item, sec, 0, d);
  CFRect ext;
  sec.GetExtent(ext);
  const double s = 1000.0 / std::max(ext.Width(), ext.Height()), a = sec.GetHalfWidth(1);
  const CFRect axis = InColour(d.diagram[6], 7).extent;
  const double ox = axis.left + a * s, oy = axis.top;
  const auto points = DiagramPoints(d.diagram[6]);
  const LiningMember& m = sec.m_Chain[wall];
  auto at = [&](int i, double metres) {
    double x, y, nx, ny;
    sec.MemberPoint(m, n, i, x, y, nx, ny);
    return std::pair<double, double>{ox + (x - a) * s + metres * s * nx, oy + y * s + metres * s * ny};
  };
  // K 500 MN/m3 and 5e-8 m: 0.025 kPa, at 1000 m per 1 kPa drawn 25 m out.
  const double out = 1000.0 * m.k * 5e-8 * 1000;
  const auto p = at(small, out), q = at(inward, 0);
  EXPECT_TRUE(HasPoint(points, p.first, p.second, 1e-3 * out * s + 0.05)) << out;
  EXPECT_TRUE(HasPoint(points, q.first, q.second, 0.05));
}

// The sketch's title stands under the section on the middle of its extent as
// the extent's figures give it, 15 text heights under its lower edge: for an
// arch of two unequal sides that middle lies off the crown.
TEST(LiningSketch, TitleStandsOnTheExtentsMiddle) {
  const struct {
    const char* what;
    int type;
    float right;  // right half angle of the arch, 0 symmetric
  } cases[] = {{"arch on walls", 3, 0}, {"symmetric arch", 1, 0}, {"arch of two sides", 1, 45}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    CLiningItem item;
    item.m_nSectionType = c.type;
    if (c.right > 0) {
      auto* arch = static_cast<CLiningArch*>(item.GetSection());
      arch->m_nSymmetric = 0;
      arch->m_fAngleRight = c.right;
    }
    CFRect ext;
    item.GetSection()->GetExtent(ext);
    CBase_SGT canvas;
    lining::PrepareDrawing(canvas);
    item.GetSection()->m_nSketchTitle = 1;
    ASSERT_EQ(item.DrawSketch(canvas), 0);
    const DxfText* title = nullptr;
    for (const DxfEntity* e = canvas.m_pHead; e; e = e->m_pNext)
      if (e->m_nType == DXF_TEXT && static_cast<const DxfText*>(e)->m_strText.str() == "计算简图")
        title = static_cast<const DxfText*>(e);
    ASSERT_NE(title, nullptr);
    const double middle = title->m_fX + canvas.GetTextWidth("计算简图", 120, 0.7f) / 2;
    EXPECT_NEAR(middle, (ext.left + ext.right) / 2, 1e-3);
    EXPECT_NEAR(title->m_fY, std::min(ext.top, ext.bottom) - 15 * 40, 1e-3);
    EXPECT_NEAR(title->m_fHeight, 120, 1e-4);
  }
  // The title is the section's own sketch's, by its title setting.
  CLiningItem item;
  CLiningSection& sec = *item.GetSection();
  auto titles = [](const CBase_SGT& d) {
    int count = 0;
    for (const DxfEntity* e = d.m_pHead; e; e = e->m_pNext)
      count += e->m_nType == DXF_TEXT && e->m_nColor == 0 && static_cast<const DxfText*>(e)->m_strText.str() == "计算简图";
    return count;
  };
  EXPECT_EQ(sec.m_nSketchTitle, 0);
  for (int title : {0, 1}) {
    CBase_SGT canvas;
    lining::PrepareDrawing(canvas);
    sec.m_nSketchTitle = title;
    ASSERT_EQ(sec.DrawSketch(&canvas), 0);
    EXPECT_EQ(titles(canvas), title) << title;
    // The item's sketch follows the same setting of its section.
    CBase_SGT viaItem;
    lining::PrepareDrawing(viaItem);
    ASSERT_EQ(item.DrawSketch(viaItem), 0);
    EXPECT_EQ(titles(viaItem), title) << title;
  }
}

// The run figure's rows and columns are spaced by the widest and tallest of
// the sketch and the seven diagrams; the deformed shape takes the place left
// for it, however far its scale carries it.
TEST(LiningRunFigure, GridIsSetByTheSketchAndTheSevenDiagrams) {
  Folder work;
  const struct {
    const char* what;
    int type;
    float scale;  // of the normal displacement, which the deformed shape takes
  } cases[] = {{"arch on walls", 3, 200}, {"arch on walls, a far-drawn deformed shape", 3, 20000},
               {"circle, a far-drawn deformed shape", 0, 20000},
               {"arch on walls without a floor, a far-drawn deformed shape", 2, 20000},
               // A ring's or an arch's far-drawn normal displacement turns through
               // its centre and reaches further than its deformed shape; the
               // horseshoe's widens beyond every diagram.
               {"horseshoe, a far-drawn deformed shape", 9, 8000}};
  int deformedLargest = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    CLiningItem item;
    item.m_nSectionType = c.type;
    ASSERT_GE(CalculateInto(item, work.str(), "G"), 0);
    CLiningSection& sec = *item.GetSection();
    sec.m_fDiagScale[kV] = c.scale;
    sec.m_nDiagSide[4] = 0;  // the normal displacement inside, so the deformed shape alone reaches out
    lining::ResultDrawings d;
    RunFigures(item, sec, 0, d);
    // A figure's own reach, its title and unit left out.
    auto reach = [](const CBase_SGT& g, const std::string& title) {
      CFRect all(1e30f, 1e30f, -1e30f, -1e30f);
      for (const DxfEntity* e = g.m_pHead; e; e = e->m_pNext) {
        if (e->m_nType == DXF_TEXT) {
          const std::string t = static_cast<const DxfText*>(e)->m_strText.str();
          if (t.rfind(title, 0) == 0 || t.rfind("单位:", 0) == 0) continue;
        }
        e->AddExtent(all);
      }
      return all;
    };
    CBase_SGT sketch;
    lining::PrepareDrawing(sketch);
    UntitledSketch(item, sketch);
    const CFRect own = sketch.GetFRect();
    double e = own.Width(), h = own.Height();
    const char* const titles[] = {"轴力图", "剪力图", "弯矩图", "切向位移图", "法向位移图", "转角位移图", "抗力分布图"};
    for (int u = 0; u < 7; ++u) {
      const CFRect r = reach(d.diagram[u], titles[u]);
      e = std::max(e, double(r.Width())), h = std::max(h, double(r.Height()));
    }
    const CFRect deformed = reach(d.diagram[7], "变形图");
    deformedLargest += deformed.Width() > e + 1 || deformed.Height() > h + 1;
    // Where the run figure placed the kinds' titles: the resistance 2.4
    // widths right of the axial force, the tangential displacement 1.2
    // heights under it.
    auto centre = [&](const std::string& text) {
      for (const DxfEntity* p = d.result.m_pHead; p; p = p->m_pNext)
        if (p->m_nType == DXF_TEXT && static_cast<const DxfText*>(p)->m_strText.str() == text) {
          const auto* t = static_cast<const DxfText*>(p);
          return std::pair<double, double>{t->m_fX + d.result.GetTextWidth(text.c_str(), t->m_fHeight, 0.7f) / 2, t->m_fY};
        }
      ADD_FAILURE() << text;
      return std::pair<double, double>{0, 0};
    };
    const auto axial = centre("轴力图(设计值)"), resistance = centre("抗力分布图(设计值)"), tangential = centre("切向位移图(设计值)");
    EXPECT_NEAR((resistance.first - axial.first) / 2.4, e, 0.5);
    EXPECT_NEAR((axial.second - tangential.second) / 1.2, h, 0.5);
  }
  EXPECT_GT(deformedLargest, 0);
}
// The arch on walls with an invert closes each member's diagram on the axis
// at its joints, the invert back at its end, the wall from its foot to its
// top, even where invert, wall and crown meet without a kink (half angles of
// 90°): the joint's ordinate is drawn there as at any other angle. Each half
// is two lines: the invert, then the wall running on over the crown.
TEST(LiningResultFigures, TheArchOnWallsWithAnInvertClosesItsDiagramsAtEveryJoint) {
  auto lines = [](float beta, float alpha) {
    Folder work;
    CLiningItem item;
    item.m_nSectionType = 5;
    auto& w = dynamic_cast<CLiningArchWallInvert&>(*item.GetSection());
    w.m_fInvertHalfAngle = beta;
    w.m_fCrownHalfAngle = alpha;
    EXPECT_GE(CalculateInto(item, work.str(), "R"), 0);
    ResultDrawings d;
    RunFigures(item, *item.GetSection(), 0, d);
    std::vector<size_t> sizes;
    for (const DxfEntity* e = d.diagram[2].m_pHead; e; e = e->m_pNext)
      if (e->m_nColor == 3 && e->m_nType == DXF_POLYLINE)
        sizes.push_back(static_cast<const DxfPolyline*>(e)->m_aVertex.size());
    return sizes;
  };
  // n = 10: the invert's 11 points and its end on the axis; the wall's foot
  // and top on the axis round its 11, then the crown's 11, the last on the axis.
  const std::vector<size_t> kinked = lines(80, 60);
  EXPECT_EQ(kinked, (std::vector<size_t>{12, 24, 12, 24}));
  const struct {
    const char* what;
    float beta, alpha;
  } cases[] = {{"half-circle invert", 90, 60}, {"half-circle crown", 80, 90}, {"both", 90, 90}};
  for (const auto& c : cases) EXPECT_EQ(lines(c.beta, c.alpha), kinked) << c.what;
}

// Each half's result diagram of the arch on walls with an invert stands on
// the whole centre line, drawn wide in the order invert, left wall, right
// wall, crown; the seismic figure draws it once, under the left half.
TEST(LiningResultFigures, TheArchOnWallsWithAnInvertDrawsItsCentreLineUnderEachHalf) {
  Folder work;
  CLiningItem item;
  item.m_nSectionType = 5;
  item.m_Seismic.m_bSeismic = 1;
  ASSERT_GE(CalculateInto(item, work.str(), "R"), 0);
  auto& w = dynamic_cast<CLiningArchWallInvert&>(*item.GetSection());
  CFRect ext;
  w.GetExtent(ext);
  const float s = 1000.0f / std::max(ext.Width(), ext.Height()), T = 40;
  const float b = w.m_fInvertHalfWidth, H = w.m_fWallHeight;
  // Each centre line's start, relative to the invert's start (−b, y_f).
  const float starts[4][2] = {{0, 0}, {0, 0}, {2 * b, 0}, {2 * b, H}};
  auto centreLines = [&](const CBase_SGT& c) {
    std::vector<const DxfPolyline*> out;
    for (const DxfEntity* e = c.m_pHead; e; e = e->m_pNext)
      if (e->m_nColor == 7 && e->m_nType == DXF_POLYLINE) {
        const auto* p = static_cast<const DxfPolyline*>(e);
        if (std::fabs(p->m_aVertex.front().startWidth - 0.2f * T) < 1e-4f) out.push_back(p);
      }
    return out;
  };
  ResultDrawings d;
  RunFigures(item, w, 0, d);
  const auto lines = centreLines(d.diagram[2]);
  ASSERT_EQ(lines.size(), 8u);
  for (size_t i = 0; i < lines.size(); ++i) {
    const DxfVertex &o = lines[i / 4 * 4]->m_aVertex.front(), &v = lines[i]->m_aVertex.front();
    EXPECT_NEAR((v.x - o.x) / s, starts[i % 4][0], 1e-3f) << i;
    EXPECT_NEAR((v.y - o.y) / s, starts[i % 4][1], 1e-3f) << i;
    EXPECT_NEAR(lines[i]->m_aVertex.back().y - v.y, i % 4 == 1 || i % 4 == 2 ? H * s : 0, 0.01f) << i;
  }
  CBase_SGT seismic;
  seismic.New_MemDxf();
  seismic.Write_Tables();
  for (int half : {1, 0}) w.DrawSeismicDiagram(&seismic, 2, item.m_nSegments, half);
  EXPECT_EQ(centreLines(seismic).size(), 4u);
}

// The deformed arch on walls with an invert is drawn on each half as two
// lines: the invert running on up its wall, then the crown.
TEST(LiningResultFigures, TheArchOnWallsWithAnInvertDeformsAsInvertAndWallThenCrown) {
  Folder work;
  CLiningItem item;
  item.m_nSectionType = 5;
  ASSERT_GE(CalculateInto(item, work.str(), "R"), 0);
  ResultDrawings d;
  RunFigures(item, *item.GetSection(), 0, d);
  std::vector<size_t> lines;
  for (const DxfEntity* e = d.diagram[ResultDrawings::kDiagrams - 1].m_pHead; e; e = e->m_pNext)
    if (e->m_nColor == 3 && e->m_nType == DXF_POLYLINE)
      lines.push_back(static_cast<const DxfPolyline*>(e)->m_aVertex.size());
  const size_t n1 = size_t(item.m_nSegments) + 1;
  EXPECT_EQ(lines, (std::vector<size_t>{2 * n1, n1, 2 * n1, n1}));
}

// The outline figure of the arch on walls with an invert writes its bar areas
// round the section from the bottom: the invert's at its lowest point, the
// left wall's at its mid-height, the crown's at its top, the right wall's
// last, each once with symmetric bars, text height 30, level text on the
// slabs and along the walls.
TEST(LiningItemCalculate, TheArchOnWallsWithAnInvertLabelsItsMembersRoundTheSection) {
  Folder work;
  CLiningItem item;
  item.m_nSectionType = 5;
  item.m_Reinforcement.m_bSymmetric = 1;
  ASSERT_GE(CalculateInto(item, work.str(), "I"), 0);
  const auto& w = dynamic_cast<const CLiningArchWallInvert&>(*item.GetSection());
  CBase_SGT outline;
  lining::PrepareDrawing(outline);
  w.DrawOutlineFigure(&outline);
  CFRect ext;
  w.GetExtent(ext);
  const float s = 1000.0f / std::max(ext.Width(), ext.Height()), h = 30, b = w.m_fInvertHalfWidth * s,
              mid = (w.InvertRise() + w.m_fWallHeight / 2) * s, top = w.GetCrownTop() * s;
  const struct {
    const char* what;
    float x, y, angle;
    size_t pair;
  } want[] = {{"invert", 0, 0.2f * h, 0, 0},
              {"left wall", -b + 1.2f * h, mid, 90, 1},
              {"crown", 0, top - 1.2f * h, 0, 2},
              {"right wall", b - 0.2f * h, mid, 90, 1}};
  std::vector<const DxfText*> labels;
  for (const DxfEntity* e = outline.m_pHead; e; e = e->m_pNext) {
    float v = 0;
    if (e->m_nType == DXF_TEXT && static_cast<const DxfText*>(e)->m_fHeight == h &&
        static_cast<const DxfText*>(e)->GetNumber(v))
      labels.push_back(static_cast<const DxfText*>(e));
  }
  ASSERT_EQ(labels.size(), 4u);
  for (size_t k = 0; k < 4; ++k) {
    SCOPED_TRACE(want[k].what);
    char value[32];
    std::snprintf(value, sizeof value, "%.1f", w.m_fMemberAs[2 * want[k].pair]);
    EXPECT_EQ(labels[k]->m_strText.str(), value);
    EXPECT_NEAR(labels[k]->m_fX, want[k].x, 0.05f);
    EXPECT_NEAR(labels[k]->m_fY, want[k].y, 0.05f);
    EXPECT_FLOAT_EQ(labels[k]->m_fAngle, want[k].angle);
  }
}

// Every shape answers the sketch's operations itself: without a canvas it
// refuses, with one it draws at its own sketch size, sets its drawing scale
// and leaves the canvas as it found it; the outline figure marks itself drawn
// and the next sketch clears the mark.
TEST(LiningSectionDrawing, EveryShapeDrawsItsSketchAtItsOwnSize) {
  for (int type = 0; type < 14; ++type) {
    SCOPED_TRACE(type);
    CLiningItem item;
    item.m_nSectionType = type;
    CLiningSection& sec = *item.GetSection();
    if (!sec.CheckShape().empty()) continue;
    EXPECT_EQ(sec.DrawSketch(nullptr), -1);
    // Every shape's grouting draws nothing without a canvas and says so with 0.
    EXPECT_EQ(sec.DrawShapeLoads(nullptr), 0);
    EXPECT_EQ(sec.DrawOutlineFigure(nullptr), -1);
    float width[2] = {0, 0}, scale[2] = {0, 0}, extentWidth = 0;
    for (int k = 0; k < 2; ++k) {
      sec.m_fSketchSize = k ? 2000.0f : 1000.0f;
      sec.m_nOutlineDrawn = 1;
      CBase_SGT canvas;
      lining::PrepareDrawing(canvas);
      const int depth = canvas.GetEnvDepth();
      ASSERT_EQ(sec.DrawSketch(&canvas), 0);
      EXPECT_EQ(canvas.GetEnvDepth(), depth);
      EXPECT_EQ(sec.m_nOutlineDrawn, 0);
      CFRect ext;
      sec.GetExtent(ext);
      EXPECT_FLOAT_EQ(sec.m_fDrawScale, sec.m_fSketchSize / std::max(ext.Width(), ext.Height()));
      width[k] = canvas.GetFRect().Width();
      scale[k] = sec.m_fDrawScale;
      extentWidth = ext.Width();
    }
    // Texts keep their size; the section itself doubles.
    EXPECT_FLOAT_EQ(scale[1], 2 * scale[0]);
    EXPECT_GT(width[1] - width[0], 0.9f * extentWidth * scale[0]);
  }
  CLiningItem item;
  item.m_nSectionType = 3;
  CLiningSection& sec = *item.GetSection();
  FILE* book = tmpfile();
  ASSERT_GE(sec.Calculate(book), 0);
  fclose(book);
  CBase_SGT outline;
  lining::PrepareDrawing(outline);
  ASSERT_EQ(sec.DrawOutlineFigure(&outline), 0);
  EXPECT_EQ(sec.m_nOutlineDrawn, 1);
}

// A seismic diagram is drawn by halves: the mirror half of a symmetric
// section is the left half turned over the centre line, less the values on
// the line, which the left half already tells; a section computed whole has
// no mirror half.
TEST(LiningSectionDrawing, SeismicDiagramHalvesMirrorEachOther) {
  auto texts = [](const CBase_SGT& d) {
    std::multiset<std::pair<long, long>> at;
    for (const DxfEntity* e = d.m_pHead; e; e = e->m_pNext)
      if (e->m_nType == DXF_TEXT) {
        const auto* t = static_cast<const DxfText*>(e);
        at.insert({std::lround(t->m_fX * 10), std::lround(t->m_fY * 10)});
      }
    return at;
  };
  CLiningItem item;
  item.m_nSectionType = 3;
  CLiningSection& sec = *item.GetSection();
  sec.m_fSeismicStress[0] = 100;
  sec.m_fDrawScale = 100;
  CBase_SGT left, right;
  PrepareDrawing(left);
  PrepareDrawing(right);
  ASSERT_EQ(sec.DrawSeismicDiagram(&left, 0, item.m_nSegments, 1), 1);
  ASSERT_EQ(sec.DrawSeismicDiagram(&right, 0, item.m_nSegments, 0), 1);
  const auto l = texts(left), r = texts(right);
  ASSERT_FALSE(r.empty());
  EXPECT_LT(r.size(), l.size()) << "the values on the centre line are told once";
  // The bands reach as far either side of the centre line; the labels after
  // their points read from left to right on both halves.
  const CFRect lf = left.GetFRect(), rf = right.GetFRect();
  EXPECT_LT(lf.left, -100.0f);
  EXPECT_GT(rf.left, -1.0f) << "nothing of the mirror half stands left of the line";
  EXPECT_NEAR(rf.right, -lf.left, 5 * sec.m_fTextHeight);
  EXPECT_EQ(sec.DrawSeismicDiagram(nullptr, 0, item.m_nSegments, 1), -1);

  // The plain arch of two sides draws each side's band with its own half:
  // the right one from its springing, at its own angle and thickness, to the
  // crown, told at both ends, under no axis of its own.
  item.m_nSectionType = 1;
  CLiningArch& arch = static_cast<CLiningArch&>(*item.GetSection());
  arch.m_nSymmetric = 0;
  arch.m_fAngleRight = 40;
  arch.m_fRightFootThickness = 0.8f;
  arch.m_fSeismicStress[0] = 100;
  arch.m_fDrawScale = 100;
  ASSERT_FALSE(arch.IsSymmetric());
  CBase_SGT leftSide, rightSide;
  PrepareDrawing(leftSide);
  PrepareDrawing(rightSide);
  ASSERT_EQ(arch.DrawSeismicDiagram(&leftSide, 0, item.m_nSegments, 1), 1);
  ASSERT_EQ(arch.DrawSeismicDiagram(&rightSide, 0, item.m_nSegments, 0), 1);
  float cx = 0, cy = 0;
  arch.GetArchCentre(&cx, &cy);
  const double R = arch.m_fRadius, aR = 40 * 3.14159265 / 180;
  std::vector<float> told;
  for (const DxfEntity* e = rightSide.m_pHead; e; e = e->m_pNext) {
    EXPECT_EQ(e->m_nColor, 3) << "the left half brings the axis";
    float v = 0;
    if (e->m_nType == DXF_TEXT && static_cast<const DxfText*>(e)->GetNumber(v)) told.push_back(v);
  }
  const auto bands = LinePaths(rightSide, 3);
  ASSERT_EQ(bands.size(), 1u);
  const auto& vs = bands[0];
  EXPECT_NEAR(vs.front().x, R * std::sin(aR) * 100, 0.01);
  EXPECT_NEAR(vs.front().y, (cy + R * std::cos(aR)) * 100, 0.01);
  EXPECT_NEAR(vs.back().x, 0, 0.01);
  ASSERT_EQ(told.size(), 2u);
  EXPECT_NEAR(told[0], 0.8 * 100, 0.005) << "the right springing's thickness";
  EXPECT_NEAR(told[1], arch.m_fCrownThickness * 100, 0.005) << "the crown's";
  for (const auto& path : LinePaths(leftSide, 3))
    for (const DxfVertex& p : path) EXPECT_LE(p.x, 0.01f);
  // Its mirror half, while symmetric, tells its springing and its crown as the left half does.
  arch.m_nSymmetric = 1;
  CBase_SGT mirror;
  PrepareDrawing(mirror);
  ASSERT_EQ(arch.DrawSeismicDiagram(&mirror, 0, item.m_nSegments, 0), 1);
  int mirrorTold = 0;
  for (const DxfEntity* e = mirror.m_pHead; e; e = e->m_pNext) mirrorTold += e->m_nType == DXF_TEXT;
  EXPECT_EQ(mirrorTold, 2);
}

// A result diagram and the deformed section are drawn by halves from the
// run's point states: the left half draws the centre line under the figure
// and the chain as calculated, the mirror half the chain turned over the
// centre line, less the values on the line; a quarter's half keeps both its
// pieces (the quarter and its image above the mid-height).
TEST(LiningSectionDrawing, ResultDiagramsAndTheDeformedSectionAreDrawnByHalves) {
  struct Half {
    std::vector<std::pair<float, float>> diagram;  // vertices of the diagram lines
    int axisEntities = 0, texts = 0;
  };
  auto read = [](const CBase_SGT& d) {
    Half h;
    for (const DxfEntity* e = d.m_pHead; e; e = e->m_pNext) {
      if (e->m_nColor == 7) ++h.axisEntities;
      if (e->m_nColor == 3 && e->m_nType == DXF_TEXT) ++h.texts;
    }
    h.diagram = PathPoints(d, 3);
    return h;
  };
  for (int type : {3, 13}) {
    SCOPED_TRACE(type);
    Folder work;
    CLiningItem item;
    item.m_nSectionType = type;
    if (type == 13) {  // the same pressure all round: calculated as its quarter
      CLiningLoads& l = item.m_Loads;
      l.m_fBottomSide = l.m_fTopSide = 70, l.m_fBottomMid = l.m_fTopMid = 70, l.m_fSideUpper = l.m_fSideLower = 20;
      l.m_fInnerHead = l.m_fOuterHead = 0, l.m_bSelfWeight = 0;
      l.m_fOtherGrout = l.m_fCrownGrout = 0, l.m_fRoofGroutStart = 0;
    }
    ASSERT_GE(CalculateInto(item, work.str(), "H"), 0);
    CLiningSection& sec = *item.GetSection();
    const int n = item.m_nSegments;
    const double* states = sec.m_Result.states.data();
    for (int kind = -1; kind <= 6; ++kind) {
      SCOPED_TRACE(kind);
      CBase_SGT left, right;
      PrepareDrawing(left);
      PrepareDrawing(right);
      auto draw = [&](CBase_SGT* c, int half) {
        return kind < 0 ? sec.DrawDeformation(c, n, states, half) : sec.DrawResultDiagram(c, kind, n, states, half);
      };
      ASSERT_EQ(draw(&left, 1), 0);
      ASSERT_EQ(draw(&right, 0), 0);
      const Half l = read(left), r = read(right);
      EXPECT_GT(l.axisEntities, 0);
      // The frame draws its axis, four wide lines, under each half's diagram;
      // the arch on walls one centre line under both halves.
      if (type == 13) {
        EXPECT_EQ(l.axisEntities, 4);
        EXPECT_EQ(r.axisEntities, 4);
      } else if (type == 3) {
        // The arch on walls with a floor lays the whole centre line under each half.
        EXPECT_EQ(r.axisEntities, l.axisEntities);
      } else {
        EXPECT_EQ(r.axisEntities, 0) << "one centre line under both halves";
      }
      ASSERT_FALSE(l.diagram.empty());
      ASSERT_EQ(r.diagram.size(), l.diagram.size());
      EXPECT_LE(r.texts, l.texts) << "a value on the centre line is told by the left half alone";
      // Away from the centre line each half stays on its side. The moment is
      // mirrored as it stands: every vertex of one half has its image in the other.
      int leftOfAxis = 0, rightOfAxis = 0, unmatched = 0;
      for (const auto& p : l.diagram) leftOfAxis += p.first < -1.0f;
      for (const auto& p : r.diagram) {
        rightOfAxis += p.first > 1.0f;
        bool image = false;
        for (const auto& q : l.diagram) image = image || std::hypot(q.first + p.first, q.second - p.second) < 0.01f;
        unmatched += !image;
      }
      EXPECT_GT(leftOfAxis, int(l.diagram.size()) / 2);
      EXPECT_GT(rightOfAxis, int(r.diagram.size()) / 2);
      if (kind == 2) {
        EXPECT_EQ(unmatched, 0);
      }
      if (type == 13) {
        // The quarter's half reaches above the mid-height of the frame.
        const CFRect axisLine = InColour(left, 7).extent;
        const float mid = (axisLine.top + axisLine.bottom) / 2;
        EXPECT_TRUE(std::any_of(l.diagram.begin(), l.diagram.end(), [&](const auto& p) { return p.second > mid + 1; }));
        EXPECT_TRUE(std::any_of(l.diagram.begin(), l.diagram.end(), [&](const auto& p) { return p.second < mid - 1; }));
      }
    }
    CBase_SGT any;
    PrepareDrawing(any);
    EXPECT_EQ(sec.DrawResultDiagram(nullptr, 2, n, states, 1), -1);
    EXPECT_EQ(sec.DrawResultDiagram(&any, 2, n, nullptr, 1), -1);
    EXPECT_EQ(sec.DrawDeformation(&any, 0, states, 1), -1);
    EXPECT_EQ(any.m_pHead, nullptr);
  }
}

// The ring's figures are drawn about its centre: its axis and faces are whole
// circles; each half of a diagram or of the deformed shape is one line from
// the bottom over the end of the horizontal diameter to the crown, over the
// axis drawn again under it; the deformed ring moves u along itself towards
// the crown and v outwards, so a ring that sinks shows the ends of its
// diameter sinking too; and the seismic band is a circle at the engineer's
// fraction of the radius outside the axis, told at the bottom and at the
// diameter's ends on each half and once at the crown.
TEST(LiningRingFigures, TheRingIsDrawnAboutItsCentre) {
  Folder work;
  CLiningItem item;
  item.m_nSectionType = 0;
  item.m_nSegments = 4;
  item.m_Seismic.m_bSeismic = 1;
  const int n = item.m_nSegments;
  auto& ring = dynamic_cast<CLiningCircle&>(*item.GetSection());
  const float R = ring.m_fRadius, t = ring.m_fThickness, s = 1000.0f / (2 * R), T = 40;
  auto circlesOf = [](const CBase_SGT& g, int colour) {
    std::vector<float> radii;
    for (const DxfEntity* e = g.m_pHead; e; e = e->m_pNext) {
      if (e->m_nColor != colour) continue;
      EXPECT_NE(e->m_nType, DXF_ARC) << "a face in pieces";
      if (e->m_nType == DXF_CIRCLE) radii.push_back(static_cast<const DxfCircle*>(e)->m_fR);
    }
    std::sort(radii.begin(), radii.end());
    return radii;
  };
  {
    SCOPED_TRACE("sketch");
    CBase_SGT sketch;
    sketch.New_MemDxf();
    sketch.Write_Tables();
    ASSERT_EQ(UntitledSketch(item, sketch), 0);
    EXPECT_EQ(circlesOf(sketch, 8), (std::vector<float>{R * s}));
    const std::vector<float> faces = circlesOf(sketch, 7);
    ASSERT_EQ(faces.size(), 2u);
    EXPECT_NEAR(faces[0], (R - t / 2) * s, 0.01f);
    EXPECT_NEAR(faces[1], (R + t / 2) * s, 0.01f);
  }
  ASSERT_GE(CalculateInto(item, work.str(), "R"), 0);
  {
    SCOPED_TRACE("outline");
    CBase_SGT o;
    PrepareDrawing(o);
    ASSERT_EQ(ring.DrawOutlineFigure(&o), 0);
    EXPECT_EQ(circlesOf(o, 8), (std::vector<float>{R * s}));
    EXPECT_EQ(circlesOf(o, 7).size(), 2u);
  }
  ResultDrawings d;
  RunFigures(item, ring, 0, d);
  // The lines of one figure, each half's in turn.
  auto linesOf = [](const CBase_SGT& g) { return LinePaths(g, 3); };
  for (int u = 0; u < ResultDrawings::kDiagrams; ++u) {
    SCOPED_TRACE(u);
    const auto lines = linesOf(d.diagram[u]);
    ASSERT_EQ(lines.size(), 2u) << "one line a half";
    for (const auto& l : lines) EXPECT_EQ(l.size(), size_t(2 * (n + 1)));
    int axisHalves = 0;
    for (const DxfEntity* e = d.diagram[u].m_pHead; e; e = e->m_pNext)
      axisHalves += e->m_nColor == 7 && e->m_nType == DXF_POLYLINE;
    EXPECT_EQ(axisHalves, 4) << "the axis under each half";
  }
  {
    SCOPED_TRACE("deformed");
    const auto lines = linesOf(d.diagram[7]);
    ASSERT_EQ(lines.size(), 2u);
    const float m = ring.m_fDiagScale[kV];
    const double* end = ring.m_Result.Node(0, n);
    const double* bottom = ring.m_Result.Node(0, 0);
    const double* crown = ring.m_Result.Node(1, n);
    // The bottom and the crown both sink: so do the diameter's ends.
    ASSERT_GT(bottom[kV], 0);
    ASSERT_LT(crown[kV], 0);
    ASSERT_LT(end[kU], 0);
    // The figure is moved by the layout: measure from the bottom's axis point.
    const float x0 = lines[0][0].x, y0 = lines[0][0].y + float(bottom[kV] * m * s);
    for (int half : {1, 0}) {
      const DxfVertex& p = lines[size_t(1 - half)][size_t(n)];
      const float side = half ? -1.0f : 1.0f;
      EXPECT_NEAR(p.x - x0, side * (R + end[kV] * m) * s, 0.05f) << half;
      EXPECT_NEAR(p.y - y0, (R + end[kU] * m) * s, 0.05f) << half;
      EXPECT_LT(p.y - y0, R * s) << half;
    }
  }
  {
    SCOPED_TRACE("seismic");
    CBase_SGT g;
    PrepareDrawing(g);
    for (int half : {1, 0}) EXPECT_EQ(ring.DrawSeismicDiagram(&g, 0, n, half), 1);
    const float rho = R * (1 + ring.m_fDiagScale[0]) * s;
    // A lower and an upper quarter a half, each of n pieces from the bottom
    // or the crown to the diameter's end.
    int pieces = 0;
    for (const DxfEntity* e = g.m_pHead; e; e = e->m_pNext)
      if (e->m_nColor == 3 && e->m_nType == DXF_LINE) {
        const auto* l = static_cast<const DxfLine*>(e);
        ++pieces;
        EXPECT_NEAR(std::hypot(l->m_fX1, l->m_fY1 - R * s), rho, 0.05f) << "off the band";
        EXPECT_NEAR(std::hypot(l->m_fX2, l->m_fY2 - R * s), rho, 0.05f) << "off the band";
      }
    EXPECT_EQ(pieces, 4 * n);
    int axisHalves = 0, labels = 0, atBottom = 0;
    for (const DxfEntity* e = g.m_pHead; e; e = e->m_pNext) {
      axisHalves += e->m_nColor == 7 && e->m_nType == DXF_POLYLINE;
      if (e->m_nColor != 3 || e->m_nType != DXF_TEXT) continue;
      const auto* x = static_cast<const DxfText*>(e);
      ++labels;
      atBottom += std::fabs(x->m_fX) < 0.01f && std::fabs(x->m_fY - (R * s - rho + T)) < 0.01f;
    }
    EXPECT_EQ(axisHalves, 2) << "the axis once, with the left half";
    EXPECT_EQ(labels, 5);
    EXPECT_EQ(atBottom, 2);
  }
}

// The metro section draws its centre line piece by piece (invert, lower
// fillets, walls, crown, upper fillets), its wall faces as lines between the
// fillets' faces, and each half of a diagram, of the deformed shape and of a
// seismic diagram as one line from the bottom centre to the apex; the
// diagrams tell the bottom centre, the walls' foot and top and the apex on
// each half, over the centre line drawn again for each half, and the deformed
// walls move u along themselves towards the apex.
TEST(LiningMetroFigures, TheMetroSectionIsDrawnAsItsArcsAndWalls) {
  Folder work;
  CLiningItem item;
  item.m_nSectionType = 7;
  item.m_nSegments = 4;
  item.m_Seismic.m_bSeismic = 1;
  const int n = item.m_nSegments;
  auto& w = dynamic_cast<CLiningThreeCentreMetro&>(*item.GetSection());
  CFRect ext;
  w.GetExtent(ext);
  const float s = 1000.0f / std::max(ext.Width(), ext.Height()), B = w.m_fHalfWidth, yf = w.WallFoot(),
              yt = yf + w.m_fWallHeight, a1 = w.m_fInvertHalfAngle, r2 = w.LowerFilletRadius();
  auto polylines = [](const CBase_SGT& g, int colour) {
    std::vector<std::vector<DxfVertex>> out;
    for (const DxfEntity* e = g.m_pHead; e; e = e->m_pNext)
      if (e->m_nColor == colour && e->m_nType == DXF_POLYLINE) out.push_back(static_cast<const DxfPolyline*>(e)->m_aVertex);
    return out;
  };
  {
    SCOPED_TRACE("sketch");
    CBase_SGT sketch;
    sketch.New_MemDxf();
    sketch.Write_Tables();
    ASSERT_EQ(UntitledSketch(item, sketch), 0);
    const auto axis = polylines(sketch, 8);
    ASSERT_EQ(axis.size(), 8u);
    // Where each piece starts, in drawing order.
    const std::vector<std::pair<float, float>> starts = {
        {axis[0][0].x, axis[0][0].y}, {axis[3][0].x, axis[3][0].y}, {axis[4][0].x, axis[4][0].y}};
    EXPECT_LT(starts[0].first, 0) << "the invert from its left end";
    EXPECT_NEAR(starts[1].first, -B * s, 0.05f) << "the left wall fourth";
    EXPECT_NEAR(starts[1].second, yf * s, 0.05f);
    EXPECT_NEAR(starts[2].first, B * s, 0.05f) << "the right wall fifth";
    EXPECT_NEAR(axis[1][0].x, -B * s, 0.05f) << "the left lower fillet from the wall's foot";
    EXPECT_GT(axis[2][0].x, 0) << "the right lower fillet third";
    // The wall faces are lines from the lower fillet's face to the upper one's.
    int walls = 0;
    for (const DxfEntity* e = sketch.m_pHead; e; e = e->m_pNext) {
      if (e->m_nColor != 7 || e->m_nType != DXF_LINE) continue;
      const auto* l = static_cast<const DxfLine*>(e);
      if (std::fabs(std::fabs(l->m_fX1) - B * s) > w.m_fWallThickness * s) continue;
      ++walls;
      EXPECT_NEAR(l->m_fX1, l->m_fX2, 0.01f);
      EXPECT_NEAR(l->m_fY1, yf * s, 0.1f);
      EXPECT_NEAR(l->m_fY2, yt * s, 0.2f);
    }
    EXPECT_EQ(walls, 4);
    // The lower fillets' faces end on their own radius at the invert's springing.
    int fillets = 0;
    for (const DxfEntity* e = sketch.m_pHead; e; e = e->m_pNext)
      if (e->m_nColor == 7 && e->m_nType == DXF_ARC) {
        const auto* a = static_cast<const DxfArc*>(e);
        if (std::fabs(a->m_fR - r2 * s) < w.m_fInvertThickness * s) {
          ++fillets;
          EXPECT_TRUE(std::fabs(a->m_fA2 - (270 - a1)) < 0.01f || std::fabs(a->m_fA1 - (270 + a1)) < 0.01f);
        }
      }
    EXPECT_EQ(fillets, 4);
  }
  ASSERT_GE(CalculateInto(item, work.str(), "M"), 0);
  ResultDrawings d;
  RunFigures(item, w, 0, d);
  for (int u = 0; u < ResultDrawings::kDiagrams; ++u) {
    SCOPED_TRACE(u);
    const auto lines = polylines(d.diagram[u], 3);
    ASSERT_EQ(lines.size(), 2u) << "one line a half";
    for (const auto& l : lines) EXPECT_EQ(l.size(), size_t(5 * (n + 1)));
    EXPECT_EQ(polylines(d.diagram[u], 7).size(), 16u) << "the centre line under each half";
    // Each half tells two values, at the bottom centre and at the wall top:
    // the lower fillet and the crown run in the mode that tells none, and the
    // wall only carries the line on between them.
    int told = 0;
    for (const DxfEntity* e = d.diagram[u].m_pHead; e; e = e->m_pNext)
      told += e->m_nColor == 3 && e->m_nType == DXF_TEXT;
    EXPECT_EQ(told, 4);
  }
  {
    SCOPED_TRACE("deformed wall");
    const auto lines = polylines(d.diagram[7], 3);
    ASSERT_EQ(lines.size(), 2u);
    const auto axis = polylines(d.diagram[7], 7);
    // The left wall's axis piece gives the figure's place in the drawing.
    const DxfVertex foot = axis[3][0];
    const double* top = w.m_Result.Node(3, 0);
    const float m = w.m_fDiagScale[kV];
    const DxfVertex& p = lines[0][size_t(3 * (n + 1))];
    EXPECT_NEAR(p.y - foot.y, (w.m_fWallHeight + top[kU] * m) * s, 0.05f);
    EXPECT_NEAR(p.x - foot.x, -top[kV] * m * s, 0.05f);
  }
  {
    SCOPED_TRACE("seismic");
    CBase_SGT g;
    PrepareDrawing(g);
    for (int half : {1, 0}) EXPECT_EQ(w.DrawSeismicDiagram(&g, 0, n, half), 1);
    // Each half one pen line through the nodes of the invert, the lower
    // fillet, the upper fillet and the crown, the wall's stretch running on
    // between the fillets.
    std::vector<const DxfLine*> pieces;
    for (const DxfEntity* e = g.m_pHead; e; e = e->m_pNext)
      if (e->m_nColor == 3 && e->m_nType == DXF_LINE) pieces.push_back(static_cast<const DxfLine*>(e));
    ASSERT_EQ(pieces.size(), size_t(2 * (4 * (n + 1) - 1)));
    int walls = 0;
    for (const DxfLine* l : pieces) {
      // One thickness all round: the band stands B·f outside the axis, off the walls by that much.
      if (std::fabs(l->m_fX1 - l->m_fX2) > 0.01f || std::fabs(l->m_fY2 - l->m_fY1) < (yt - yf) * s - 0.1f) continue;
      ++walls;
      EXPECT_NEAR(std::fabs(l->m_fX1), (B + B * w.m_fDiagScale[0]) * s, 0.05f);
    }
    EXPECT_EQ(walls, 2);
    EXPECT_EQ(polylines(g, 7).size(), 8u) << "the centre line once, with the left half";
  }
}

// A deformed shape is the displaced axis: where two members meet at an angle,
// the end of the one and the start of the next move to the same point, since
// u runs along the chain and v along the outward normal on both.
TEST(LiningResultFigures, DeformedMembersMeetAtTheirKinkedJoints) {
  Folder work;
  // Closed sections drawn as a half and its mirror image, and open ones of two
  // sides drawn whole from foot to foot. (The high-wall arch, the horseshoes
  // and the arch on walls with a floor draw each half as one line through
  // their joints; their own tests hold them. The open horseshoe of two sides
  // draws its left half as one line through its joint, its right side arch
  // from the joint down to the foot and its right crown half from the crown
  // to the joint: those two meet at the joint.)
  for (int type : {13, 10}) {
    SCOPED_TRACE(type);
    CLiningItem item;
    item.m_nSectionType = type;
    if (type == 10) dynamic_cast<CLiningHorseshoeOpen&>(*item.GetSection()).symmetric = 0;
    ASSERT_GE(CalculateInto(item, work.str(), "D"), 0);
    CLiningSection& sec = *item.GetSection();
    const size_t halves = sec.DrawMirrored() ? 2 : 1;
    ResultDrawings d;
    RunFigures(item, sec, 0, d);
    // Each path: a polyline, or strokes each starting where the last ended.
    std::vector<std::vector<std::pair<float, float>>> lines;
    for (const DxfEntity* e = d.diagram[7].m_pHead; e; e = e->m_pNext) {
      if (e->m_nColor != 3) continue;
      if (e->m_nType == DXF_POLYLINE) {
        lines.emplace_back();
        for (const DxfVertex& p : static_cast<const DxfPolyline*>(e)->m_aVertex) lines.back().push_back({p.x, p.y});
      } else if (e->m_nType == DXF_LINE) {
        const auto* l = static_cast<const DxfLine*>(e);
        if (lines.empty() || lines.back().back() != std::pair<float, float>(l->m_fX1, l->m_fY1))
          lines.push_back({{l->m_fX1, l->m_fY1}});
        lines.back().push_back({l->m_fX2, l->m_fY2});
      }
    }
    if (type == 13) {
      // The frame's floor runs on up its wall in one path and its roof starts
      // a path of its own where the wall's ended: each half's strokes, joined
      // where one starts at the last one's end, make one line through the
      // 3n + 3 nodes of floor, wall and roof, the roof's start taken once
      // with the wall's top.
      std::vector<std::vector<std::pair<float, float>>> joined;
      for (const auto& l : lines) {
        if (!joined.empty() && std::hypot(joined.back().back().first - l.front().first,
                                          joined.back().back().second - l.front().second) < 0.05f)
          joined.back().insert(joined.back().end(), l.begin() + 1, l.end());
        else
          joined.push_back(l);
      }
      ASSERT_EQ(joined.size(), halves) << "each half one line through its joints";
      for (const auto& l : joined) EXPECT_EQ(l.size(), size_t(3 * item.m_nSegments + 2));
      continue;
    }
    const size_t m = sec.m_Chain.size();
    if (type == 10) {
      ASSERT_EQ(lines.size(), 3u) << "the left half, the right side arch, the right crown half";
      const auto& joint = lines[1].front();
      const auto& crownEnd = lines[2].back();
      EXPECT_LT(std::hypot(joint.first - crownEnd.first, joint.second - crownEnd.second), 0.05f) << "right joint";
      continue;
    }
    ASSERT_EQ(lines.size(), halves * m) << "each member on each half";
    for (size_t half = 0; half < halves; ++half)
      for (size_t j = 0; j + 1 < m; ++j) {
        const auto& end = lines[half * m + j].back();
        const auto& start = lines[half * m + j + 1].front();
        EXPECT_LT(std::hypot(end.first - start.first, end.second - start.second), 0.05f)
            << "joint " << j << " of half " << half;
      }
  }
}

// The open horseshoe's sketch cuts its side arch's radius, 15 m against a
// section 5.382 m high: the arrow starts the radius less half the height out
// from the centre, with a break mark there, and tells the whole radius at the
// middle of what it draws; the crown's 3 m radius is drawn whole.
TEST(LiningSketch, TheOpenHorseshoeCutsItsLongSideRadius) {
  CLiningItem item;
  item.m_nSectionType = 10;
  CBase_SGT canvas;
  ASSERT_TRUE(GroutedSketch(item, 0, 30, 0, canvas));
  const auto& w = dynamic_cast<const CLiningHorseshoeOpen&>(*item.GetSection());
  const float s = w.m_fDrawScale;
  const double k = 3.14159265358979 / 180, R = 15, r = 3, H = 15 * std::sin(15 * k) + 1.5;
  const double csx = 15 - 3 * std::sin(60 * k), csy = 15 * std::sin(15 * k), ccy = csy - 1.5;
  const double a = (180 + 7.5) * k, cut = R - H / 2;
  const double sx = csx + cut * std::cos(a), sy = csy + cut * std::sin(a);
  const double ex = csx + R * std::cos(a), ey = csy + R * std::sin(a);
  const double b = (90 + 30) * k;
  std::map<std::string, std::pair<float, float>> radii;
  bool mark = false;
  for (const DxfEntity* e = canvas.m_pHead; e; e = e->m_pNext) {
    if (e->m_nColor != 4) continue;
    if (e->m_nType == DXF_TEXT) {
      const auto* t = static_cast<const DxfText*>(e);
      if (t->m_strText.str() == "15.000" || t->m_strText.str() == "3.000") radii[t->m_strText.str()] = {t->m_fX, t->m_fY};
    }
    if (e->m_nType == DXF_LINE) {
      const auto* l = static_cast<const DxfLine*>(e);
      const double dir = std::atan2(l->m_fY2 - l->m_fY1, l->m_fX2 - l->m_fX1);
      mark = mark || (std::hypot(l->m_fX1 - sx * s, l->m_fY1 - sy * s) < 0.05 && std::fabs(dir - (a + 25 * k - 2 * 3.14159265358979)) < 1e-3);
    }
  }
  ASSERT_EQ(radii.size(), 2u);
  EXPECT_NEAR(radii["15.000"].first, (sx + ex) / 2 * s, 0.05);
  EXPECT_NEAR(radii["15.000"].second, (sy + ey) / 2 * s, 0.05);
  EXPECT_NEAR(radii["3.000"].first, r * std::cos(b) / 2 * s, 0.05);
  EXPECT_NEAR(radii["3.000"].second, (ccy + r * std::sin(b) / 2) * s, 0.05);
  EXPECT_TRUE(mark) << "the break mark at the cut";
}

// The open horseshoe grouts its crown by the base's crown arc about the
// crown's centre and each side arch by an arc about its own centre outside the
// face at the springing's thickness, eleven arrows each, the other parts'
// value by the middle of the left side arch, three heights to its left.
TEST(LiningSketch, TheOpenHorseshoeGroutsItsCrownAndSideArchesByTheirArcs) {
  CLiningItem item;
  item.m_nSectionType = 10;
  auto& w = dynamic_cast<CLiningHorseshoeOpen&>(*item.GetSection());
  lining_test::LineValues(&w).SetValue(13, 0.9);  // the foot thicker than the springing: the arc keeps the springing's face
  CBase_SGT canvas;
  ASSERT_TRUE(GroutedSketch(item, 50, 30, 100, canvas));
  CFRect ext;
  w.GetExtent(ext);
  const float s = 1000.0f / std::max(ext.Width(), ext.Height()), T = 40;
  const double kDeg = 3.14159265358979 / 180;
  const double R = w.sideRadius, a = w.sideAngle, r = w.crownRadius, phi = w.crownHalfAngle, tc = w.crownSpringThickness, t3 = w.crownTopThickness;
  const double W = r * std::sin(phi * kDeg), ys = R * std::sin(a * kDeg), csx = R - W, ccy = ys - r * std::cos(phi * kDeg);
  struct Want { double cx, cy, radius, a1, a2; } const want[] = {
      {0, ccy, r + t3 / 2 + 0.5, 60, 120},         // crown: 50 kPa over 30° either side
      {-csx, ys, R + tc / 2 + 1.0, 360 - a, 360},  // right side arch: 100 kPa
      {csx, ys, R + tc / 2 + 1.0, 180, 180 + a}};  // left side arch
  std::vector<const DxfArc*> arcs;
  int arrows = 0;
  const DxfText* other = nullptr;
  for (const DxfEntity* e = canvas.m_pHead; e; e = e->m_pNext) {
    if (e->m_nColor != 3) continue;
    if (e->m_nType == DXF_ARC) arcs.push_back(static_cast<const DxfArc*>(e));
    arrows += e->m_nType == DXF_SOLID;
    if (e->m_nType == DXF_TEXT && static_cast<const DxfText*>(e)->m_strText.str() == "100.0")
      other = static_cast<const DxfText*>(e);
  }
  ASSERT_EQ(arcs.size(), 3u);
  for (size_t i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    EXPECT_NEAR(arcs[i]->m_fCX, want[i].cx * s, 0.05);
    EXPECT_NEAR(arcs[i]->m_fCY, want[i].cy * s, 0.05);
    EXPECT_NEAR(arcs[i]->m_fR, want[i].radius * s, 0.05);
    EXPECT_NEAR(std::remainder(arcs[i]->m_fA1 - want[i].a1, 360.0), 0, 1e-3);
    EXPECT_NEAR(std::remainder(arcs[i]->m_fA2 - want[i].a2, 360.0), 0, 1e-3);
  }
  EXPECT_EQ(arrows, 5 + 22) << "the crown's every 18° from its start and at its end, eleven on each side";
  ASSERT_NE(other, nullptr);
  const double at = (180 + a / 2) * kDeg, reach = R + tc / 2 + 1.0;
  EXPECT_NEAR(other->m_fX, (csx + reach * std::cos(at)) * s - 3 * T, 0.05);
  EXPECT_NEAR(other->m_fY, (ys + reach * std::sin(at)) * s, 0.05);
  EXPECT_FLOAT_EQ(other->m_fHeight, T);
}

namespace {

// The pen's paths of colour 3, drawn stroke by stroke: a new path where a
// stroke does not start at the last one's end; each path its start and every
// stroke's end.
std::vector<std::vector<DxfVertex>> PenPaths(const CBase_SGT& c) {
  std::vector<std::vector<DxfVertex>> paths;
  for (const DxfEntity* e = c.m_pHead; e; e = e->m_pNext) {
    if (e->m_nColor != 3 || e->m_nType != DXF_LINE) continue;
    const auto* l = static_cast<const DxfLine*>(e);
    if (paths.empty() || paths.back().back().x != l->m_fX1 || paths.back().back().y != l->m_fY1)
      paths.push_back({DxfVertex{l->m_fX1, l->m_fY1, 0, 0, 0, 0}});
    paths.back().push_back(DxfVertex{l->m_fX2, l->m_fY2, 0, 0, 0, 0});
  }
  return paths;
}

}  // namespace

// The horseshoe's deformed axis is one line on each half through all its
// nodes, its members' displaced ends meeting at the kinks, each node moved by
// u along the chain's way (up the left half from the invert's middle) and v
// outwards, as the displacement itself: the invert's end moves by
// (−(u·cos α1 + v·sin α1), u·sin α1 − v·cos α1) on the left half.
TEST(LiningItemCalculate, TheHorseshoesDeformedAxisIsOneUnbrokenLine) {
  {
    // The flat floor's half runs on into its side arch and crown as one line too.
    CLiningItem item;
    item.m_nSectionType = 8;
    const int n = item.m_nSegments = 6;
    CLiningSection& sec = *item.GetSection();
    FILE* book = tmpfile();
    ASSERT_GE(sec.Calculate(book), 0);
    std::fclose(book);
    ResultDrawings d;
    RunFigures(item, sec, 0, d);
    const auto lines = PenPaths(d.diagram[7]);
    ASSERT_EQ(lines.size(), 2u) << "one line on each half";
    for (const auto& p : lines) {
      ASSERT_EQ(p.size(), size_t(3 * (n + 1)));
      for (size_t joint : {size_t(n), size_t(2 * n + 1)}) {
        EXPECT_NEAR(p[joint].x, p[joint + 1].x, 0.05) << joint;
        EXPECT_NEAR(p[joint].y, p[joint + 1].y, 0.05) << joint;
      }
    }
  }
  CLiningItem item;
  item.m_nSectionType = 9;
  const int n = item.m_nSegments = 6;
  CLiningSection& sec = *item.GetSection();
  FILE* book = tmpfile();
  ASSERT_GE(sec.Calculate(book), 0);
  std::fclose(book);
  ResultDrawings d;
  RunFigures(item, sec, 0, d);
  const auto lines = PenPaths(d.diagram[7]);
  ASSERT_EQ(lines.size(), 2u) << "one line on each half";
  const double s = sec.m_fDrawScale, f = sec.m_fDiagScale[4], a1 = 15 * kPi / 180;
  for (const auto& p : lines) {
    ASSERT_EQ(p.size(), size_t(3 * (n + 1)));
    for (size_t joint : {size_t(n), size_t(2 * n + 1)}) {
      EXPECT_NEAR(p[joint].x, p[joint + 1].x, 0.01) << joint;
      EXPECT_NEAR(p[joint].y, p[joint + 1].y, 0.01) << joint;
    }
  }
  const auto& left = lines[0][n].x < lines[1][n].x ? lines[0] : lines[1];
  const double* bottom = sec.m_Result.Node(0, 0);
  const double* end = sec.m_Result.Node(0, n);
  // The invert's middle moves straight down by v there.
  const double x0 = left[0].x, y0 = left[0].y + bottom[kV] * f * s;
  const double B = 9 * std::sin(a1), rise = 9 * (1 - std::cos(a1)), u = end[kU], v = end[kV];
  EXPECT_NEAR(left[n].x, x0 + (-B - (u * std::cos(a1) + v * std::sin(a1)) * f) * s, 0.05);
  EXPECT_NEAR(left[n].y, y0 + (rise + (u * std::sin(a1) - v * std::cos(a1)) * f) * s, 0.05);
}

// The transition's result diagrams tell the slabs' and the walls' ends and,
// of the corners, only the ovals' ends between them: the upright oval's
// bottom (told by each half, at one place) and top on the centre line (three
// heights left of the ordinate), the flat oval's side point beside it. A
// wall's value stands a height under its ordinate.
TEST(LiningResultDiagram, TransitionTellsItsSlabsWallsAndOvalEnds) {
  Folder work;
  const struct {
    int variant;
    size_t labels;
  } cases[] = {{0, 10}, {1, 7}, {2, 8}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.variant);
    CLiningItem item;
    item.m_nSectionType = 12;
    dynamic_cast<CLiningTransition&>(*item.GetSection()).m_nVariant = c.variant;
    ASSERT_GE(CalculateInto(item, work.str(), "D"), 0);
    lining::CLiningSection& sec = *item.GetSection();
    lining::ResultDrawings d;
    RunFigures(item, sec, 0, d);
    const CBase_SGT& g = d.diagram[2];
    const CFRect axisLine = InColour(g, 7).extent;
    const float mid = (axisLine.left + axisLine.right) / 2;
    std::vector<std::pair<float, float>> told, points;
    for (const DxfEntity* e = g.m_pHead; e; e = e->m_pNext) {
      if (e->m_nColor != 3) continue;
      if (e->m_nType == DXF_TEXT) {
        const auto* t = static_cast<const DxfText*>(e);
        float v = 0;
        if (t->GetNumber(v)) told.push_back({t->m_fX - mid, t->m_fY});
      }
    }
    for (const auto& p : PathPoints(g, 3)) points.push_back({p.first - mid, p.second});
    EXPECT_EQ(told.size(), c.labels);
    const float T = sec.m_fTextHeight;
    auto near = [](float a, float b) { return std::fabs(a - b) < 0.05f; };
    auto toldAt = [&](float x, float y) {
      return std::any_of(told.begin(), told.end(), [&](const auto& t) { return near(t.first, x) && near(t.second, y); });
    };
    if (c.variant == 1) {
      // The bottom's ordinate stands on the centre line under or over the axis.
      const auto bottom = std::find_if(points.begin(), points.end(), [&](const auto& p) { return near(p.first, 0); });
      ASSERT_NE(bottom, points.end());
      EXPECT_TRUE(toldAt(-3 * T, bottom->second >= 0 ? bottom->second + 0.5f * T : bottom->second - 1.5f * T))
          << ::testing::PrintToString(told);
    } else {
      // The floor's value on the centre line, two heights off its ordinate.
      const auto floor = std::find_if(points.begin(), points.end(), [&](const auto& p) { return near(p.first, 0); });
      ASSERT_NE(floor, points.end());
      EXPECT_TRUE(toldAt(-2 * T, floor->second >= 0 ? floor->second + 2 * T : floor->second - 2 * T));
    }
    if (c.variant != 2) {
      // Each wall end's value a height under a point of the diagram.
      size_t under = 0;
      for (const auto& t : told)
        under += std::any_of(points.begin(), points.end(), [&](const auto& p) {
          return near(t.second, p.second - T) && (near(t.first, p.first + T) || near(t.first, p.first - 6 * T));
        });
      EXPECT_GE(under, 4u);
    }
  }
}

// The rectangle and the transition draw their sketch's outline through the
// outline of the figure of bar areas: the sketch shows the faces bare, the
// figure each member's area (one value each, the bars being symmetric) beside
// the floor, the roof, each wall and, of the transition, each fillet.
TEST(LiningSectionDrawing, BarAreasStandInTheirFigureAndNotInTheSketch) {
  const struct {
    int type;
    size_t values;
  } cases[] = {{13, 4}, {12, 8}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.type);
    Folder work;
    CLiningItem item;
    item.m_nSectionType = c.type;
    ASSERT_EQ(item.m_Reinforcement.m_bSymmetric, 1);
    ASSERT_GE(CalculateInto(item, work.str(), "A"), 0);
    CLiningSection& sec = *item.GetSection();
    auto areas = [](const CBase_SGT& g) {
      std::vector<std::pair<float, float>> at;
      for (const DxfEntity* e = g.m_pHead; e; e = e->m_pNext) {
        float v = 0;
        if (e->m_nColor == 7 && e->m_nType == DXF_TEXT && static_cast<const DxfText*>(e)->GetNumber(v))
          at.push_back({static_cast<const DxfText*>(e)->m_fX, static_cast<const DxfText*>(e)->m_fY});
      }
      return at;
    };
    CBase_SGT sketch, figure;
    PrepareDrawing(sketch);
    PrepareDrawing(figure);
    ASSERT_EQ(UntitledSketch(item, sketch), 0);
    ASSERT_EQ(sec.DrawOutlineFigure(&figure), 0);
    const auto told = areas(figure), bare = areas(sketch);
    EXPECT_EQ(told.size(), c.values);
    for (const auto& p : told)
      EXPECT_FALSE(std::any_of(bare.begin(), bare.end(), [&](const auto& q) {
        return std::hypot(p.first - q.first, p.second - q.second) < 0.01f;
      })) << p.first << ", " << p.second;
  }
}

// The transition's seismic figure tells the corners' values above their
// points at both ends of each fillet and the wall's at its mid-height, on
// each half; the vertical oval tells its bottom and its top once, with the
// left half. The floor and the roof are not told.
TEST(LiningSeismicDiagram, TransitionTellsItsFilletsEndsAndItsWall) {
  const struct {
    int variant;
    size_t left, right;
    double wallX;  // the left wall's band (m), none in the flat oval
  } cases[] = {{0, 5, 5, -7.5}, {1, 5, 3, -4.5}, {2, 4, 4, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.variant);
    CLiningItem item;
    item.m_nSectionType = 12;
    auto& t = dynamic_cast<CLiningTransition&>(*item.GetSection());
    t.m_nVariant = c.variant;
    // One thickness 0.6 m: a force of 60 kN, drawn at half the floor's half width of 3 m.
    t.m_fSeismicStress[0] = 100;
    t.m_fDiagScale[0] = 0.5f;
    t.m_fDrawScale = 100;
    const float T = t.m_fTextHeight;
    std::vector<Told> left, right;
    for (int half : {1, 0}) {
      CBase_SGT g;
      PrepareDrawing(g);
      ASSERT_EQ(t.DrawSeismicDiagram(&g, 0, 4, half), 1);
      std::vector<Stroke> strokes;
      FigureOf(g, strokes, half ? left : right);
    }
    ASSERT_EQ(left.size(), c.left);
    ASSERT_EQ(right.size(), c.right);
    for (const auto* side : {&left, &right})
      for (const Told& k : *side) EXPECT_EQ(k.text, "60.00");
    // The lower fillet's start: the floor's end 1.5 m under it (the oval's bottom on the centre line).
    const double startX = c.variant == 1 ? 0 : -3;
    EXPECT_NEAR(left.front().x, startX * 100, 0.01);
    EXPECT_NEAR(left.front().y, (3 - 4.5) * 100 + T, 0.01);
    if (c.variant != 2) {
      const double h = 6, r = 3;
      EXPECT_TRUE(std::any_of(left.begin(), left.end(), [&](const Told& k) {
        return std::fabs(k.x - c.wallX * 100) < 0.01 && std::fabs(k.y - (2 * r + h) / 2 * 100) < 0.01;
      })) << "the wall's value at its mid-height";
    }
  }
}

// A quarter of the transition box draws its upper half as the lower one
// mirrored about the wall's mid-height, its shear with the sign a whole
// calculation of the box gives there: the mirrored floor (the roof) and the
// upper half wall tell the other sign, and the roof's ordinate stands on the
// other side of it than the mirror of the floor's.
TEST(LiningResultDiagram, TransitionQuartersShearTurnsAtTheTop) {
  CLiningItem item;
  item.m_nSectionType = 12;
  CLiningLoads& l = item.m_Loads;
  l.m_fBottomSide = l.m_fTopSide = 70, l.m_fBottomMid = l.m_fTopMid = 90, l.m_fSideUpper = l.m_fSideLower = 20;
  l.m_fInnerHead = l.m_fOuterHead = 0, l.m_bSelfWeight = 0;
  l.m_fOtherGrout = l.m_fCrownGrout = 0, l.m_fRoofGroutStart = 0;
  auto& t = dynamic_cast<CLiningTransition&>(*item.GetSection());
  ASSERT_TRUE(t.IsQuarterSymmetric());
  const int n = 2;
  std::vector<double> states(size_t(3 * (n + 1)) * 6, 0.0);
  for (int node = 0; node < 3 * (n + 1); ++node) states[size_t(node) * 6 + kQ] = 10.0 * (node + 1);
  t.m_fDrawScale = 100;
  CBase_SGT g;
  PrepareDrawing(g);
  ASSERT_EQ(t.DrawResultDiagram(&g, 1, n, states.data(), 1), 0);
  std::vector<Stroke> strokes;
  std::vector<Told> texts;
  FigureOf(g, strokes, texts);
  std::multiset<std::string> told;
  for (const Told& k : texts) told.insert(k.text);
  EXPECT_EQ(told, (std::multiset<std::string>{"10.0", "30.0", "70.0", "90.0", "-10.0", "-30.0", "-70.0", "-90.0"}));
  const auto pts = Through(strokes);
  auto reaches = [&](float x, float y) {
    return std::any_of(pts.begin(), pts.end(),
                       [&](const auto& p) { return std::fabs(p.first - x) < 0.01f && std::fabs(p.second - y) < 0.01f; });
  };
  // The floor's outer end: 30 kN at 0.005 m per kN inwards, up from the floor; the roof's out above the roof.
  EXPECT_TRUE(reaches(-300, 15));
  EXPECT_TRUE(reaches(-300, 1215));
  EXPECT_FALSE(reaches(-300, 1185)) << "not the floor's ordinate mirrored";
}

// A quarter's mirrored top half is what a whole calculation of the same box
// draws there: the roof's shear and rotation stand on the roof's own side,
// not on the floor's mirrored one; a box a hair off the quarter is calculated
// whole.
TEST(LiningResultDiagram, TransitionQuartersTopIsTheWholeBoxsTop) {
  Folder work;
  CLiningItem item;
  item.m_nSectionType = 12;
  CLiningLoads& l = item.m_Loads;
  l.m_fBottomSide = l.m_fTopSide = 70, l.m_fBottomMid = l.m_fTopMid = 90, l.m_fSideUpper = l.m_fSideLower = 20;
  l.m_fInnerHead = l.m_fOuterHead = 0, l.m_bSelfWeight = 0;
  l.m_fOtherGrout = l.m_fCrownGrout = 0, l.m_fRoofGroutStart = 0;
  auto& t = dynamic_cast<CLiningTransition&>(*item.GetSection());
  const int n = item.m_nSegments;
  const float s = 100;
  const double mid = (3 + 6.0 / 2) * s;
  for (int kind : {1, 2, 5}) {
    SCOPED_TRACE(kind);
    t.m_fRoofThickness = 0.6f;
    ASSERT_GE(CalculateInto(item, work.str(), "Q"), 0);
    ASSERT_EQ(t.m_Chain.size(), 3u);
    t.m_fDrawScale = s;
    CBase_SGT quarter;
    PrepareDrawing(quarter);
    for (int half : {1, 0}) ASSERT_EQ(t.DrawResultDiagram(&quarter, kind, n, t.m_Result.states.data(), half), 0);
    t.m_fRoofThickness = 0.6f + 2e-5f;
    ASSERT_GE(CalculateInto(item, work.str(), "W"), 0);
    ASSERT_EQ(t.m_Chain.size(), 5u);
    t.m_fDrawScale = s;
    CBase_SGT whole;
    PrepareDrawing(whole);
    for (int half : {1, 0}) ASSERT_EQ(t.DrawResultDiagram(&whole, kind, n, t.m_Result.states.data(), half), 0);
    const auto mirrored = PathPoints(quarter, 3), calculated = PathPoints(whole, 3);
    int compared = 0;
    for (const auto& p : calculated) {
      if (p.second < mid + 1) continue;
      ++compared;
      const bool met = std::any_of(mirrored.begin(), mirrored.end(), [&](const auto& q) {
        return std::hypot(q.first - p.first, q.second - p.second) < 1.0f;
      });
      EXPECT_TRUE(met) << p.first << ", " << p.second;
    }
    EXPECT_GT(compared, 4 * n);
  }
}

// The transition's seismic band stands the thickest member at the fraction
// of the floor's half width as entered, and runs on round the section
// without returning to the axis at the corners.
TEST(LiningSeismicDiagram, TransitionBandIsMeasuredByTheFloorsHalfWidth) {
  Folder work;
  CLiningItem item;
  item.m_nSectionType = 12;
  ASSERT_GE(CalculateInto(item, work.str(), "S"), 0);
  CLiningSection& sec = *item.GetSection();
  const double b = 3, r = 3, h = 6, s = 100;
  sec.m_fSeismicStress[0] = 100;
  sec.m_fDiagScale[0] = 0.5f;
  CBase_SGT d;
  PrepareDrawing(d);
  sec.m_fDrawScale = float(s);
  for (int half : {1, 0}) ASSERT_EQ(sec.DrawSeismicDiagram(&d, 0, item.m_nSegments, half), 1);
  std::vector<std::pair<double, double>> band;
  for (const auto& p : PathPoints(d, 3)) band.push_back({p.first / s, p.second / s});
  ASSERT_FALSE(band.empty());
  double lowest = 0;
  for (const auto& p : band) lowest = std::min(lowest, p.second);
  EXPECT_NEAR(lowest, -b * 0.5, 1e-3);
  const double joints[][2] = {{b, 0}, {b + r, r}, {b + r, r + h}, {b, 2 * r + h}};
  for (const auto& p : band)
    for (const auto& j : joints)
      for (double side : {-1.0, 1.0})
        EXPECT_FALSE(std::hypot(p.first - side * j[0], p.second - j[1]) < 1e-3) << p.first << ", " << p.second;
}

// The metro section's outline figure writes each member's bar areas at its own
// point: the invert's and the crown's on the centre line, the walls' at their
// mid-height, each fillet's at its middle angle turned with it; the sketch,
// which draws the same outline, writes none of them.
TEST(LiningMetroFigures, TheOutlineFigureWritesTheBarAreasAtTheMembersOwnPoints) {
  Folder work;
  CLiningItem item;
  item.m_nSectionType = 7;
  auto& w = dynamic_cast<CLiningThreeCentreMetro&>(*item.GetSection());
  ASSERT_GE(CalculateInto(item, work.str(), "M"), 0);
  CBase_SGT sketch;
  PrepareDrawing(sketch);
  ASSERT_EQ(w.DrawSketch(&sketch), 0);
  CBase_SGT g;
  PrepareDrawing(g);
  ASSERT_EQ(w.DrawOutlineFigure(&g), 0);
  const float s = w.m_fDrawScale, h = w.m_fTextHeight, k = 3.1415927f / 180;
  const float B = w.m_fHalfWidth, H = w.m_fWallHeight, yf = w.WallFoot(), r2 = w.LowerFilletRadius(),
              r4 = w.UpperFilletRadius(), R1 = w.m_fInvertRadius, a1 = w.m_fInvertHalfAngle, a3 = w.m_fCrownHalfAngle;
  const float c2x = -(R1 - r2) * std::sin(a1 * k), c2y = R1 * (1 - std::cos(a1 * k)) + r2 * std::cos(a1 * k);
  const float c4x = r4 - B, c4y = yf + H, b1 = a1 + (90 - a1) / 2, b3 = a3 + (90 - a3) / 2;
  // The first value's place by the side code (0 under, 1 left wall, 2 crown,
  // 3 right wall), its height and its turn.
  const float first[4][2] = {{0, 0.2f}, {1.2f, 0}, {0, -1.2f}, {-0.2f, 0}};
  const struct {
    int code, pair;
    float x, y, height, angle;
  } rows[] = {{0, 0, 0, 0, 30, 0},
              {0, 1, c2x - r2 * std::sin(b1 * k), c2y - r2 * std::cos(b1 * k), h, -b1},
              {1, 2, -B, yf + H / 2, 30, 90},
              {1, 3, c4x - r4 * std::sin(b3 * k), c4y + r4 * std::cos(b3 * k), h, 90 - b3},
              {2, 4, 0, w.Apex(), 30, 0},
              {3, 3, -c4x + r4 * std::sin(b3 * k), c4y + r4 * std::cos(b3 * k), h, 90 + b3},
              {3, 2, B, yf + H / 2, 30, 90},
              {0, 1, -c2x + r2 * std::sin(b1 * k), c2y - r2 * std::cos(b1 * k), h, b1}};
  for (const auto& r : rows) {
    SCOPED_TRACE(testing::Message() << "pair " << r.pair << " code " << r.code);
    char want[32];
    std::snprintf(want, sizeof want, "%.1f", w.m_fMemberAs[2 * r.pair]);
    const float X = r.x * s + first[r.code][0] * r.height, Y = r.y * s + first[r.code][1] * r.height;
    auto count = [&](const CBase_SGT& d) {
      int found = 0;
      for (const DxfEntity* e = d.m_pHead; e; e = e->m_pNext) {
        if (e->m_nType != DXF_TEXT) continue;
        const auto* t = static_cast<const DxfText*>(e);
        found += std::fabs(t->m_fX - X) < 0.05f && std::fabs(t->m_fY - Y) < 0.05f && t->m_fHeight == r.height &&
                 std::fabs(t->m_fAngle - r.angle) < 0.01f && std::string(want) == t->m_strText.str();
      }
      return found;
    };
    EXPECT_EQ(count(g), 1);
    EXPECT_EQ(count(sketch), 0);
  }
}

// The crown's grout of the metro section stays on the crown while its angle is
// the crown's; a wider angle carries on over both upper fillets about their
// own centres, as far as 90° from the vertical and no further.
TEST(LiningMetroFigures, CrownGroutReachesOverTheUpperFilletsUpToAQuarter) {
  const struct {
    float angle;
    int fillets;  // grout arcs about the upper fillets' centres
    float span;   // each one's span, degrees
  } cases[] = {{45, 0, 0}, {45.000004f, 0, 0}, {45.00002f, 2, 0.00002f}, {60, 2, 15}, {120, 2, 45}};
  for (const auto& k : cases) {
    SCOPED_TRACE(k.angle);
    CLiningItem item;
    item.m_nSectionType = 7;
    CBase_SGT canvas;
    ASSERT_TRUE(GroutedSketch(item, 100, k.angle, 0, canvas));
    const auto& w = dynamic_cast<const CLiningThreeCentreMetro&>(*item.GetSection());
    const float s = w.m_fDrawScale, c4x = w.UpperFilletRadius() - w.m_fHalfWidth;
    int fillets = 0, crown = 0;
    for (const DxfEntity* e = canvas.m_pHead; e; e = e->m_pNext) {
      if (e->m_nType != DXF_ARC || e->m_nColor != 3) continue;
      const auto* a = static_cast<const DxfArc*>(e);
      if (std::fabs(std::fabs(a->m_fCX) - std::fabs(c4x) * s) < 0.05f && std::fabs(a->m_fCX) > 1) {
        ++fillets;
        EXPECT_NEAR(std::fmod(a->m_fA2 - a->m_fA1 + 360, 360), k.span, 1e-3);
      } else if (std::fabs(a->m_fCX) < 0.01f) {
        ++crown;
      }
    }
    EXPECT_EQ(fillets, k.fillets);
    EXPECT_EQ(crown, 1) << "the crown's own arc";
  }
}

// Where the wall is thicker than the invert, each lower fillet's faces taper
// in ten pieces from the wall's thickness at the wall to the invert's at the
// invert, on both halves.
TEST(LiningMetroFigures, LowerFilletFacesTaperFromTheWallToTheInvert) {
  CLiningItem item;
  item.m_nSectionType = 7;
  auto& w = dynamic_cast<CLiningThreeCentreMetro&>(*item.GetSection());
  w.m_fWallThickness = 0.5f;
  CBase_SGT sketch;
  PrepareDrawing(sketch);
  ASSERT_EQ(w.DrawSketch(&sketch), 0);
  const float s = w.m_fDrawScale, r2 = w.LowerFilletRadius(), k = 3.1415927f / 180, a1 = w.m_fInvertHalfAngle;
  const float R1 = w.m_fInvertRadius, c2x = -(R1 - r2) * std::sin(a1 * k),
              c2y = R1 * (1 - std::cos(a1 * k)) + r2 * std::cos(a1 * k);
  // The face pieces about each lower fillet's centre, by their distance from it.
  for (float side : {1.0f, -1.0f}) {
    SCOPED_TRACE(side);
    std::vector<const DxfLine*> outer, inner;
    for (const DxfEntity* e = sketch.m_pHead; e; e = e->m_pNext) {
      if (e->m_nType != DXF_LINE || e->m_nColor != 7) continue;
      const auto* l = static_cast<const DxfLine*>(e);
      const float d1 = std::hypot(l->m_fX1 - side * c2x * s, l->m_fY1 - c2y * s) / s,
                  d2 = std::hypot(l->m_fX2 - side * c2x * s, l->m_fY2 - c2y * s) / s;
      if (side * l->m_fX1 > side * c2x * s + 0.01f || side * l->m_fX2 > side * c2x * s + 0.01f) continue;
      if (l->m_fY1 > c2y * s + 0.01f || l->m_fY2 > c2y * s + 0.01f) continue;
      if (std::fabs(d1 - d2) > 0.011f) continue;
      (d1 > r2 ? outer : inner).push_back(l);
    }
    for (auto* face : {&outer, &inner}) {
      ASSERT_EQ(face->size(), 10u);
      const float sign = face == &outer ? 1.0f : -1.0f;
      // The left half runs from the wall to the invert, the right from the invert to the wall.
      const DxfLine* atWall = side > 0 ? face->front() : face->back();
      const DxfLine* atInvert = side > 0 ? face->back() : face->front();
      const float xw = side > 0 ? atWall->m_fX1 : atWall->m_fX2, yw = side > 0 ? atWall->m_fY1 : atWall->m_fY2;
      const float xi = side > 0 ? atInvert->m_fX2 : atInvert->m_fX1, yi = side > 0 ? atInvert->m_fY2 : atInvert->m_fY1;
      EXPECT_NEAR(std::hypot(xw - side * c2x * s, yw - c2y * s) / s, r2 + sign * 0.25f, 1e-3);
      EXPECT_NEAR(std::hypot(xi - side * c2x * s, yi - c2y * s) / s, r2 + sign * 0.15f, 1e-3);
    }
  }
}

// The arch on walls with an invert draws each half of a diagram by members:
// the invert as a line of its own closed back onto its end, the wall from its
// foot on the centre line to its top on it, the crown carried on from there,
// each member's ends told; the deformed invert and wall as one line and the
// crown as another, each arc's ends told; the seismic band round the invert
// to the wall's foot, three lines framing the wall's, and the crown's from
// the wall's top.
TEST(LiningInvertWallFigures, EachHalfIsDrawnMemberByMember) {
  Folder work;
  CLiningItem item;
  item.m_nSectionType = 5;
  item.m_nSegments = 4;
  item.m_Seismic.m_bSeismic = 1;
  const int n = item.m_nSegments;
  ASSERT_GE(CalculateInto(item, work.str(), "I"), 0);
  auto& w = dynamic_cast<CLiningArchWallInvert&>(*item.GetSection());
  const float s = w.m_fDrawScale, b = w.m_fInvertHalfWidth, yf = w.InvertRise(), top = yf + w.m_fWallHeight;
  const double* states = w.m_Result.states.data();
  struct Drawn {
    std::vector<std::vector<DxfVertex>> lines;
    std::vector<const DxfLine*> pieces;
    int texts = 0;
  };
  auto drawnOf = [](const CBase_SGT& g) {
    Drawn d;
    for (const DxfEntity* e = g.m_pHead; e; e = e->m_pNext) {
      if (e->m_nColor != 3) continue;
      if (e->m_nType == DXF_POLYLINE) d.lines.push_back(static_cast<const DxfPolyline*>(e)->m_aVertex);
      if (e->m_nType == DXF_LINE) d.pieces.push_back(static_cast<const DxfLine*>(e));
      d.texts += e->m_nType == DXF_TEXT;
    }
    return d;
  };
  auto near = [&](const DxfVertex& v, float x, float y) {
    return std::fabs(v.x - x * s) < 0.05f && std::fabs(v.y - y * s) < 0.05f;
  };
  for (int kind = 0; kind < 7; ++kind) {
    SCOPED_TRACE(kind);
    for (int half : {1, 0}) {
      CBase_SGT g;
      PrepareDrawing(g);
      ASSERT_EQ(w.DrawResultDiagram(&g, kind, n, states, half), 0);
      const Drawn d = drawnOf(g);
      const float x = half ? -b : b;
      ASSERT_EQ(d.lines.size(), 2u);
      ASSERT_EQ(d.lines[0].size(), size_t(n + 2));
      EXPECT_TRUE(near(d.lines[0].back(), x, yf)) << "the invert closed onto its end at the wall's foot";
      ASSERT_EQ(d.lines[1].size(), size_t(2 * n + 4));
      EXPECT_TRUE(near(d.lines[1].front(), x, yf)) << "the wall from its foot on the centre line";
      EXPECT_TRUE(near(d.lines[1][size_t(n + 2)], x, top)) << "and back onto it at its top";
      EXPECT_EQ(d.texts, 6);
    }
  }
  for (int half : {1, 0}) {
    SCOPED_TRACE(half);
    CBase_SGT g;
    PrepareDrawing(g);
    ASSERT_EQ(w.DrawDeformation(&g, n, states, half), 0);
    const Drawn d = drawnOf(g);
    ASSERT_EQ(d.lines.size(), 2u);
    EXPECT_EQ(d.lines[0].size(), size_t(2 * (n + 1)));
    EXPECT_EQ(d.lines[1].size(), size_t(n + 1));
    EXPECT_EQ(d.texts, 4) << "each arc's two ends";
  }
  for (int half : {1, 0}) {
    SCOPED_TRACE(half);
    CBase_SGT g;
    PrepareDrawing(g);
    EXPECT_EQ(w.DrawSeismicDiagram(&g, 2, n, half), 1);
    const Drawn d = drawnOf(g);
    const float x = half ? -b : b;
    ASSERT_EQ(d.lines.size(), 2u);
    ASSERT_EQ(d.lines[0].size(), size_t(n + 2));
    EXPECT_TRUE(near(d.lines[0].back(), x, yf)) << "the invert's band runs on to the wall's foot";
    ASSERT_EQ(d.lines[1].size(), size_t(n + 2));
    EXPECT_TRUE(near(d.lines[1].front(), x, top)) << "the crown's from the wall's top";
    ASSERT_EQ(d.pieces.size(), 3u) << "the wall's band framed by three lines";
    EXPECT_FLOAT_EQ(d.pieces[1]->m_fX1, d.pieces[1]->m_fX2);
    EXPECT_EQ(d.texts, half ? 4 : 2) << "the bottom and the crown top with the left half only";
  }
}

// The arch on walls with a floor draws each half of a result figure over its
// whole centre line: a diagram in three lines (floor, wall, arch) told at the
// floor's ends, the wall's ends and the springing (the floor's centre and the
// crown by the left half only); the deformed section in one line. The
// mirrored shear reads with the other sign and the rock resistance never
// stands inside the floor.
TEST(LiningResultFigures, TheArchOnWallsDrawsEachHalfAsItsOwnDrawingSays) {
  Folder work;
  CLiningItem item;
  item.m_nSectionType = 3;
  ASSERT_GE(CalculateInto(item, work.str(), "A"), 0);
  CLiningSection& sec = *item.GetSection();
  const int n = item.m_nSegments;
  const double* states = sec.m_Result.states.data();
  const struct {
    int kind;  // −1 the deformed section
    size_t lines, leftTexts, rightTexts;
  } cases[] = {{1, 3, 6, 4}, {2, 3, 6, 4}, {6, 3, 6, 4}, {-1, 1, 4, 3}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.kind);
    struct Half {
      std::vector<const DxfPolyline*> lines;
      std::vector<std::string> texts;
      int axis = 0;
    } h[2];
    CBase_SGT g[2];
    for (int half : {1, 0}) {
      PrepareDrawing(g[half]);
      const int depth = g[half].GetEnvDepth();
      ASSERT_EQ(c.kind < 0 ? sec.DrawDeformation(&g[half], n, states, half)
                           : sec.DrawResultDiagram(&g[half], c.kind, n, states, half),
                0);
      EXPECT_EQ(g[half].GetEnvDepth(), depth);
      for (const DxfEntity* e = g[half].m_pHead; e; e = e->m_pNext) {
        h[half].axis += e->m_nColor == 7;
        if (e->m_nColor == 3 && e->m_nType == DXF_POLYLINE) h[half].lines.push_back(static_cast<const DxfPolyline*>(e));
        if (e->m_nColor == 3 && e->m_nType == DXF_TEXT) h[half].texts.push_back(static_cast<const DxfText*>(e)->m_strText.str());
      }
    }
    for (int half : {1, 0}) {
      EXPECT_EQ(h[half].axis, 4) << "floor, two walls and the arch under each half";
      EXPECT_EQ(h[half].lines.size(), c.lines);
    }
    EXPECT_EQ(h[1].texts.size(), c.leftTexts);
    EXPECT_EQ(h[0].texts.size(), c.rightTexts);
    if (c.kind < 0) {
      EXPECT_EQ(h[1].lines[0]->m_aVertex.size(), size_t(3 * (n + 1)));
      continue;
    }
    // The floor's end (its second text on the left, its first on the right).
    ASSERT_GE(h[1].texts.size(), 2u);
    const double l = std::stod(h[1].texts[1]), r = std::stod(h[0].texts[0]);
    if (c.kind == 1) {
      EXPECT_NEAR(l, -r, 0.051);
    } else {
      EXPECT_NEAR(l, r, 0.051);
    }
    if (c.kind == 6) {
      for (const DxfVertex& v : h[1].lines[0]->m_aVertex) EXPECT_LE(v.y, 0.01f);
    }
  }
  EXPECT_EQ(sec.DrawResultDiagram(nullptr, 0, n, states, 1), -1);
  CBase_SGT none;
  EXPECT_EQ(sec.DrawResultDiagram(&none, 0, 0, states, 1), -1) << "no segments";
}

// The outline of the arch on walls tells its members' bar areas only in the
// reinforcement figure: the floor's on the centre line, each wall's at its
// middle with the wall's pair, the crown's at its top; and its grouting of no
// other pressure leaves the canvas as it was.
TEST(LiningSketch, TheArchOnWallsTellsItsBarAreasInItsFigureAlone) {
  Folder work;
  CLiningItem item;
  item.m_nSectionType = 3;
  item.m_Reinforcement.m_bSymmetric = 0;
  ASSERT_GE(CalculateInto(item, work.str(), "B"), 0);
  CLiningSection& sec = *item.GetSection();
  const float as[6] = {11, 12, 21, 22, 31, 32};
  std::copy(as, as + 6, sec.m_fMemberAs);
  CBase_SGT sketch, figure;
  PrepareDrawing(sketch);
  PrepareDrawing(figure);
  ASSERT_EQ(UntitledSketch(item, sketch), 0);
  ASSERT_EQ(sec.DrawOutlineFigure(&figure), 0);
  auto count = [](const CBase_SGT& c, const std::string& t) {
    int k = 0;
    for (const DxfEntity* e = c.m_pHead; e; e = e->m_pNext)
      k += e->m_nType == DXF_TEXT && static_cast<const DxfText*>(e)->m_strText.str() == t;
    return k;
  };
  for (const char* t : {"11.0", "12.0", "21.0", "22.0", "31.0", "32.0"}) EXPECT_EQ(count(sketch, t), 0) << t;
  for (const auto& [t, k] : std::vector<std::pair<std::string, int>>{
           {"11.0", 1}, {"12.0", 1}, {"21.0", 2}, {"22.0", 2}, {"31.0", 1}, {"32.0", 1}})
    EXPECT_EQ(count(figure, t), k) << t;
  const float s = sec.m_fDrawScale;
  for (const DxfEntity* e = figure.m_pHead; e; e = e->m_pNext) {
    if (e->m_nType != DXF_TEXT) continue;
    const auto* t = static_cast<const DxfText*>(e);
    if (t->m_strText.str() == "11.0") {
      EXPECT_NEAR(t->m_fX, 0, 0.01f);
      EXPECT_NEAR(t->m_fY, 0.2f * 30, 0.01f);
    }
    if (t->m_strText.str() == "31.0") {
      EXPECT_NEAR(t->m_fY, 7.7320509f * s - 1.2f * 30, 0.05f);
    }
  }
  CLiningLoads& L = item.m_Loads;
  L.m_fCrownGrout = 0, L.m_fOtherGrout = 0;
  CBase_SGT loads;
  PrepareDrawing(loads);
  const int depth = loads.GetEnvDepth();
  EXPECT_EQ(sec.DrawShapeLoads(&loads), 0);
  EXPECT_EQ(loads.GetEnvDepth(), depth);
  EXPECT_EQ(loads.m_pHead, nullptr);
}

// The open arch on walls calculated whole (loads of two sides) draws its left
// wall and arch with the left half and its right ones with the mirror half,
// each over the whole centre line; a two-sided section whose right side is
// the taller stands its left foot, with its foot line, at the difference of
// the heights.
TEST(LiningResultFigures, TheOpenArchOnWallsDrawsEachSideWithItsOwnHalf) {
  Folder work;
  CLiningItem item;
  item.m_nSectionType = 2;
  item.m_Loads.m_bSymmetric = 0;
  ASSERT_GE(CalculateInto(item, work.str(), "W"), 0);
  auto& w = dynamic_cast<CLiningArchWallOpen&>(*item.GetSection());
  ASSERT_FALSE(w.IsSymmetric());
  const int n = item.m_nSegments;
  const double* states = w.m_Result.states.data();
  const float s = w.m_fDrawScale, B = w.m_fHalfSpan * s;
  const struct {
    int kind;  // −1 the deformed section
    size_t leftLines, rightLines;
  } cases[] = {{2, 1, 2}, {4, 1, 2}, {-1, 2, 2}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.kind);
    for (int half : {1, 0}) {
      CBase_SGT g;
      PrepareDrawing(g);
      ASSERT_EQ(c.kind < 0 ? w.DrawDeformation(&g, n, states, half) : w.DrawResultDiagram(&g, c.kind, n, states, half), 0);
      size_t lines = 0, vertices = 0;
      int axis = 0;
      for (const DxfEntity* e = g.m_pHead; e; e = e->m_pNext) {
        axis += e->m_nColor == 7;
        if (e->m_nColor != 3 || e->m_nType != DXF_POLYLINE) continue;
        ++lines;
        for (const DxfVertex& v : static_cast<const DxfPolyline*>(e)->m_aVertex) {
          ++vertices;
          // Each half keeps to its own side of the section.
          if (half) {
            EXPECT_LT(v.x, B / 2);
          } else {
            EXPECT_GT(v.x, -B / 2);
          }
        }
      }
      EXPECT_EQ(axis, 3) << "both walls and the arch under each half";
      EXPECT_EQ(lines, half ? c.leftLines : c.rightLines);
      EXPECT_GE(vertices, size_t(2 * (n + 1)));
    }
  }

  lining_test::LineValues(&w).SetValue(0, 0);   // two sides of their own
  lining_test::LineValues(&w).SetValue(5, 8);   // the right wall the taller
  CBase_SGT outline;
  PrepareDrawing(outline);
  ASSERT_EQ(w.DrawOutline(&outline), 0);
  const float yl = w.GetFootLevel(1) * s, tw = w.m_fWallThick * s;
  EXPECT_GT(yl, 0);
  EXPECT_FLOAT_EQ(w.GetFootLevel(0), 0);
  int footLines = 0;
  for (const DxfEntity* e = outline.m_pHead; e; e = e->m_pNext) {
    if (e->m_nType != DXF_LINE || e->m_nColor != 7) continue;
    const auto* l = static_cast<const DxfLine*>(e);
    footLines += std::fabs(l->m_fY1 - yl) < 0.05f && std::fabs(l->m_fY2 - yl) < 0.05f &&
                 std::fabs(std::fabs(l->m_fX2 - l->m_fX1) - tw) < 0.05f && std::fabs(l->m_fX1 + B) <= tw / 2 + 0.05f;
  }
  EXPECT_GE(footLines, 1) << "the left foot line at its raised level";
}

// Calculated whole, the open arch on walls turns its ordinates by the kind's
// side flag as the half does: outwards from the section for 1, inwards for 0.
TEST(LiningResultFigures, TheOpenArchOnWallsCalculatedWholeTurnsItsOrdinatesByTheSideFlag) {
  Folder work;
  CLiningItem item;
  item.m_nSectionType = 2;
  item.m_Loads.m_bSymmetric = 0;
  item.m_Loads.m_fSideUpper = 30;
  ASSERT_GE(CalculateInto(item, work.str(), "W"), 0);
  auto& w = dynamic_cast<CLiningArchWallOpen&>(*item.GetSection());
  ASSERT_FALSE(w.IsSymmetric());
  const int n = item.m_nSegments;
  const float s = w.m_fDrawScale, B = w.m_fHalfSpan * s;
  const int kind = 2;
  for (int side : {1, 0}) {
    SCOPED_TRACE(side);
    std::vector<float> wall[2];
    for (int flag : {1, 0}) {
      w.m_nDiagSide[kind] = flag;
      CBase_SGT g;
      PrepareDrawing(g);
      ASSERT_EQ(w.DrawResultDiagram(&g, kind, n, w.m_Result.states.data(), side), 0);
      for (const DxfEntity* e = g.m_pHead; e; e = e->m_pNext)
        if (e->m_nColor == 3 && e->m_nType == DXF_POLYLINE) {
          for (const DxfVertex& v : static_cast<const DxfPolyline*>(e)->m_aVertex) wall[flag].push_back(v.x);
          break;
        }
      ASSERT_GE(wall[flag].size(), size_t(n + 3));
    }
    const float axis = side ? -B : B;
    float biggest = 0;
    for (int i = 1; i <= n + 1; ++i) {
      const float out = wall[1][size_t(i)] - axis, in = wall[0][size_t(i)] - axis;
      EXPECT_NEAR(out, -in, 1e-3f) << "wall point " << i - 1;
      biggest = std::max(biggest, std::fabs(out));
    }
    EXPECT_GT(biggest, 0.01f) << "the wall carries a moment";
  }
}

namespace {

// The plain arch under its default loads, calculated as a half arch or, with
// loads of two sides, whole; an arch of two sides has its own right angle,
// springing thickness and rock coefficient.
struct ArchRun {
  Folder work;
  CLiningItem item;
  CLiningArch* arch = nullptr;
  ArchRun(bool whole, bool twoSides) {
    item.m_nSectionType = 1;
    item.m_nSegments = 4;
    arch = static_cast<CLiningArch*>(item.GetSection());
    if (whole) item.m_Loads.m_bSymmetric = 0, item.m_Loads.m_fSideUpper = 30;
    if (twoSides) {
      arch->m_nSymmetric = 0;
      arch->m_fAngleRight = 45, arch->m_fRightFootThickness = 0.7f, arch->m_fRightResistK = 300;
    }
  }
  bool Run() { return CalculateInto(item, work.str(), "A") >= 0 && arch->m_Result.members > 0; }
};

struct ArchPoint {
  double x, y;
};

bool Near(const DxfVertex& v, const ArchPoint& p, double tol = 0.01) {
  return std::fabs(v.x - p.x) < tol && std::fabs(v.y - p.y) < tol;
}

const DxfText* TextAt(const CBase_SGT& g, double x, double y) {
  for (const DxfEntity* e = g.m_pHead; e; e = e->m_pNext)
    if (e->m_nType == DXF_TEXT) {
      const auto* t = static_cast<const DxfText*>(e);
      if (std::fabs(t->m_fX - x) < 0.01 && std::fabs(t->m_fY - y) < 0.01) return t;
    }
  return nullptr;
}

}  // namespace

// Each result diagram of the plain arch runs from the springing's axis point
// over its nodes, each moved off the axis by its value on the kind's side: the
// half arch from each springing to the crown, the right half mirrored with its
// shear and its rotation turned over (as the arch calculated whole gives them
// on its right member); the arch calculated whole as one line from the left
// springing over the crown to the right one and back onto its axis, each
// member by its own angle and rock coefficient, nothing turned over. Labels:
// each springing beside its ordinate, the crown once.
TEST(LiningArchDrawing, EachDiagramRunsOverTheArchsNodes) {
  const struct {
    const char* what;
    bool whole, twoSides;
    int kind;
  } cases[] = {{"half, shear", false, false, 1},        {"half, rotation", false, false, 5},
               {"half, resistance", false, false, 6},   {"whole, shear", true, false, 1},
               {"whole of two sides, resistance", true, true, 6}, {"whole of two sides, moment", true, true, 2}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ArchRun a(c.whole, c.twoSides);
    ASSERT_TRUE(a.Run());
    const CLiningArch& arch = *a.arch;
    ASSERT_EQ(arch.IsSymmetric(), !c.whole);
    const LiningRunResult& r = arch.m_Result;
    const int n = r.segments;
    CBase_SGT g;
    PrepareDrawing(g);
    ASSERT_EQ(arch.DrawResultDiagram(&g, c.kind, n, r.states.data(), 1), 0);
    ASSERT_EQ(arch.DrawResultDiagram(&g, c.kind, n, r.states.data(), 0), 0);
    const float s = arch.m_fDrawScale, h = arch.m_fTextHeight;
    float cx, cy;
    arch.GetArchCentre(&cx, &cy);
    const CLiningSection::MemberParams p = arch.GetMemberParams(c.kind);
    const double out = p.side ? 1 : -1, R = arch.m_fRadius, d = 3.1415927 / 180;
    // One member's points: sigma −1 the left side; angle from the crown.
    struct Node {
      ArchPoint axis, at;
      double value;
    };
    auto node = [&](int state, double phi, double sigma, bool negate, double k) {
      double x = r.states[size_t(state) * 6 + size_t(p.component)];
      if (negate) x = -x;
      if (c.kind == 5) x *= 57.2957763671875;
      if (c.kind == 6) x = std::max(0.0, 1000 * k * x);
      const double nx = sigma * std::sin(phi), ny = std::cos(phi);
      const ArchPoint axis{(cx + R * nx) * s, (cy + R * ny) * s};
      return Node{axis, {axis.x + out * x * p.scale * nx * s, axis.y + out * x * p.scale * ny * s}, x};
    };
    std::vector<std::vector<Node>> members;
    const double aL = arch.m_fAngleLeft * d, aR = arch.RightAngle() * d;
    if (!c.whole) {
      for (int side : {1, 0}) {
        members.emplace_back();
        for (int i = 0; i <= n; ++i)
          members.back().push_back(
              node(i, aL - i * aL / n, side ? -1 : 1, (c.kind == 1 || c.kind == 5) && !side, arch.m_fLeftResistK));
      }
    } else {
      members.emplace_back();
      for (int i = 0; i <= n; ++i) members.back().push_back(node(i, aL - i * aL / n, -1, false, arch.m_fLeftResistK));
      members.emplace_back();
      for (int i = 0; i <= n; ++i) members.back().push_back(node(n + 1 + i, i * aR / n, 1, false, arch.RightResistK()));
    }
    std::vector<ArchPoint> want;
    std::vector<std::vector<ArchPoint>> wantLines;
    if (!c.whole) {
      for (const auto& m : members) {
        wantLines.push_back({m[0].axis});
        for (const Node& k : m) wantLines.back().push_back(k.at);
      }
    } else {
      wantLines.push_back({members[0][0].axis});
      for (const auto& m : members)
        for (const Node& k : m) wantLines.back().push_back(k.at);
      wantLines.back().push_back(members[1].back().axis);
    }
    const auto lines = LinePaths(g, 3);
    ASSERT_EQ(lines.size(), wantLines.size());
    for (size_t l = 0; l < lines.size(); ++l) {
      ASSERT_EQ(lines[l].size(), wantLines[l].size()) << l;
      for (size_t i = 0; i < lines[l].size(); ++i)
        EXPECT_TRUE(Near(lines[l][i], wantLines[l][i]))
            << l << ":" << i << " at " << lines[l][i].x << ", " << lines[l][i].y << " not " << wantLines[l][i].x << ", "
            << wantLines[l][i].y;
    }
    // The labels: beside each springing, and the crown's above or below it.
    auto text = [&](double v) {
      char buf[32];
      if (c.kind <= 2) std::snprintf(buf, sizeof buf, "%.1f", v);
      else if (c.kind <= 4) std::snprintf(buf, sizeof buf, "%.3f", v * 1000);
      else std::snprintf(buf, sizeof buf, "%.3f", v);
      return std::string(buf);
    };
    auto beside = [&](const Node& k) {
      return ArchPoint{float(k.at.x) >= float(k.axis.x) ? k.at.x + h : k.at.x - 5 * h, k.at.y};
    };
    std::vector<std::pair<ArchPoint, std::string>> labels;
    const Node& crown = members[0].back();
    const bool up = crown.at.y >= crown.axis.y;
    labels.push_back({beside(members[0][0]), text(members[0][0].value)});
    if (!c.whole) {
      labels.push_back({beside(members[1][0]), text(members[1][0].value)});
      labels.push_back({{crown.at.x - h, up ? crown.at.y + h : crown.at.y - 2 * h}, text(crown.value)});
    } else {
      labels.push_back({beside(members[1].back()), text(members[1].back().value)});
      labels.push_back({{up ? crown.at.x + h : crown.at.x - h, up ? crown.at.y + h : crown.at.y - 2 * h}, text(crown.value)});
    }
    int texts = 0;
    for (const DxfEntity* e = g.m_pHead; e; e = e->m_pNext) texts += e->m_nType == DXF_TEXT;
    EXPECT_EQ(texts, 3);
    for (const auto& l : labels) {
      const DxfText* t = TextAt(g, l.first.x, l.first.y);
      ASSERT_NE(t, nullptr) << l.second << " at " << l.first.x << ", " << l.first.y;
      EXPECT_EQ(t->m_strText.str(), l.second);
      EXPECT_FLOAT_EQ(t->m_fHeight, h);
    }
  }
}

// The deformed arch moves each node by u along its member and v outwards:
// the half arch from the springing to the crown, its right half mirrored; the
// whole arch's right member from the crown to its springing, each member a
// line of its own. The pair (u, v) in mm stands beside each springing and
// five heights left of the crown.
TEST(LiningArchDrawing, TheDeformedArchMovesEachNodeAlongItsMember) {
  for (bool whole : {false, true}) {
    SCOPED_TRACE(whole);
    ArchRun a(whole, whole);
    ASSERT_TRUE(a.Run());
    const CLiningArch& arch = *a.arch;
    const LiningRunResult& r = arch.m_Result;
    const int n = r.segments;
    CBase_SGT g;
    PrepareDrawing(g);
    ASSERT_EQ(arch.DrawDeformation(&g, n, r.states.data(), 1), 0);
    ASSERT_EQ(arch.DrawDeformation(&g, n, r.states.data(), 0), 0);
    const float s = arch.m_fDrawScale, h = arch.m_fTextHeight, m = arch.m_fDiagScale[kV];
    float cx, cy;
    arch.GetArchCentre(&cx, &cy);
    const double R = arch.m_fRadius, d = 3.1415927 / 180, aL = arch.m_fAngleLeft * d, aR = arch.RightAngle() * d;
    struct Moved {
      ArchPoint axis, at;
      double u, v;
    };
    std::vector<std::vector<Moved>> members(2);
    for (int side : {1, 0})
      for (int i = 0; i <= n; ++i) {
        const int state = whole && !side ? n + 1 + i : i;
        const double phi = whole && !side ? i * aR / n : aL - i * aL / n, sn = std::sin(phi), cs = std::cos(phi);
        const double u = r.states[size_t(state) * 6 + kU], v = r.states[size_t(state) * 6 + kV];
        const double sigma = side ? -1 : 1;
        double dx = side ? u * cs - v * sn : -u * cs + v * sn, dy = u * sn + v * cs;
        if (whole && !side) dx = u * cs + v * sn, dy = -u * sn + v * cs;
        const ArchPoint axis{(cx + sigma * R * sn) * s, (cy + R * cs) * s};
        members[side ? 0 : 1].push_back({axis, {axis.x + m * dx * s, axis.y + m * dy * s}, u, v});
      }
    std::vector<ArchPoint> points;
    for (const auto& path : LinePaths(g, 3))
      for (const DxfVertex& v : path) points.push_back({v.x, v.y});
    for (const auto& member : members)
      for (const Moved& k : member)
        EXPECT_TRUE(std::any_of(points.begin(), points.end(), [&](const ArchPoint& p) {
          return std::fabs(p.x - k.at.x) < 0.01 && std::fabs(p.y - k.at.y) < 0.01;
        })) << k.at.x << ", " << k.at.y;
    auto pair = [](const Moved& k) {
      char buf[64];
      std::snprintf(buf, sizeof buf, "(%.2f, %.2f)", k.u * 1000, k.v * 1000);
      return std::string(buf);
    };
    // Compared as drawn, in drawing units.
    auto beside = [&](const Moved& k) {
      return ArchPoint{float(k.at.x) >= float(k.axis.x) ? k.at.x + h : k.at.x - 5 * h, k.at.y};
    };
    const Moved& crown = members[0].back();
    const bool up = whole ? float(crown.at.y) >= float(crown.axis.y) : float(crown.at.y) > float(crown.axis.y);
    const std::vector<std::pair<ArchPoint, std::string>> labels = {
        {beside(members[0].front()), pair(members[0].front())},
        {beside(whole ? members[1].back() : members[1].front()), pair(whole ? members[1].back() : members[1].front())},
        {{crown.at.x - 5 * h, up ? crown.at.y + h : crown.at.y - 2 * h}, pair(crown)}};
    int texts = 0;
    for (const DxfEntity* e = g.m_pHead; e; e = e->m_pNext) texts += e->m_nType == DXF_TEXT;
    EXPECT_EQ(texts, 3);
    for (const auto& l : labels) {
      const DxfText* t = TextAt(g, l.first.x, l.first.y);
      ASSERT_NE(t, nullptr) << l.second << " at " << l.first.x << ", " << l.first.y;
      EXPECT_EQ(t->m_strText.str(), l.second);
    }
  }
}

// The seismic band of the plain arch stands off its axis by the side's
// force, which grows with the thickness from the springing to the crown, at a
// scale that makes the thickest section's force the diagram's share of the
// widest span: ρ = x·R·sin α_m·f/x_m + R. A force of nothing leaves the band
// on the axis.
TEST(LiningArchDrawing, TheSeismicBandGrowsWithTheThickness) {
  const struct {
    const char* what;
    bool twoSides;
    int kind, side;
    float stress;
  } cases[] = {{"axial force, left", false, 0, 1, 100},   {"moment, mirror half", false, 2, 0, 80},
               {"two sides, right side", true, 1, 0, 50}, {"two sides, left side", true, 0, 1, 100},
               {"no force", false, 0, 1, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    CLiningItem item;
    item.m_nSectionType = 1;
    auto& arch = *static_cast<CLiningArch*>(item.GetSection());
    arch.m_fLeftFootThickness = 0.9f, arch.m_fCrownThickness = 0.6f;
    if (c.twoSides) arch.m_nSymmetric = 0, arch.m_fAngleRight = 70, arch.m_fRightFootThickness = 1.2f;
    arch.m_fSeismicStress[c.kind] = c.stress;
    arch.m_fDrawScale = 100;
    const int n = 4;
    CBase_SGT g;
    PrepareDrawing(g);
    ASSERT_EQ(arch.DrawSeismicDiagram(&g, c.kind, n, c.side), 1);
    const double R = arch.m_fRadius, d = 3.1415927 / 180;
    float cx, cy;
    arch.GetArchCentre(&cx, &cy);
    const double tm = c.twoSides ? 1.2 : 0.9, am = (c.twoSides ? 70 : 60) * d;
    auto force = [&](double t) { return c.kind == 2 ? t * (t / 4) * c.stress : t * c.stress; };
    const double ks = c.stress != 0 ? R * std::sin(am) * arch.m_fDiagScale[c.kind] / force(tm) : 1;
    const bool own = c.twoSides && c.side == 0;
    const double alpha = (own ? 70 : 60) * d, ts = own ? 1.2 : 0.9, sigma = c.side ? -1 : 1;
    const auto lines = LinePaths(g, 3);
    ASSERT_EQ(lines.size(), 1u);
    ASSERT_EQ(lines[0].size(), size_t(n + 2));
    EXPECT_TRUE(Near(lines[0][0], {(cx + sigma * R * std::sin(alpha)) * 100, (cy + R * std::cos(alpha)) * 100}))
        << "from the springing's axis point";
    for (int i = 0; i <= n; ++i) {
      const double phi = alpha - i * alpha / n, t = ts + i * (0.6 - ts) / n, rho = force(t) * ks + R;
      const ArchPoint want{(cx + sigma * rho * std::sin(phi)) * 100, (cy + rho * std::cos(phi)) * 100};
      EXPECT_TRUE(Near(lines[0][size_t(i) + 1], want, 0.05)) << i;
      if (i == 0 || i == n) {
        const DxfText* label = TextAt(g, lines[0][size_t(i) + 1].x, lines[0][size_t(i) + 1].y + arch.m_fTextHeight);
        ASSERT_NE(label, nullptr) << i;
        char buf[32];
        std::snprintf(buf, sizeof buf, "%.2f", force(t));
        EXPECT_EQ(label->m_strText.str(), std::string(buf));
      }
    }
    // Only the left half brings the axis under the band.
    EXPECT_EQ(LinePaths(g, 7).size(), c.side ? 2u : 0u);
  }
}

// The outline of the plain arch: its axis as two arcs in colour 8, the right
// one first; its faces as two tapered bands, the crown's thickness meeting at
// the crown; the thicknesses of the left springing and of the crown; a support
// across each springing. Its bar areas stand at half of each side's angle
// only in the figure of bar areas, the right side's by the second pair when
// the arch has two sides.
TEST(LiningArchDrawing, TheOutlineTellsItsBarsOnlyInItsFigure) {
  for (bool twoSides : {false, true}) {
    SCOPED_TRACE(twoSides);
    ArchRun a(twoSides, twoSides);
    ASSERT_TRUE(a.Run());
    CLiningArch& arch = *a.arch;
    for (int k = 0; k < 4; ++k) arch.m_fMemberAs[k] = 100.0f + 10 * k;
    CBase_SGT sketch, figure;
    PrepareDrawing(sketch);
    PrepareDrawing(figure);
    ASSERT_EQ(arch.DrawSketch(&sketch), 0);
    ASSERT_EQ(arch.DrawOutlineFigure(&figure), 0);
    const float s = arch.m_fDrawScale, h = arch.m_fTextHeight;
    float cx, cy;
    arch.GetArchCentre(&cx, &cy);
    std::vector<std::pair<float, float>> arcs;
    for (const DxfEntity* e = figure.m_pHead; e; e = e->m_pNext)
      if (e->m_nColor == 8 && e->m_nType == DXF_ARC) {
        const auto* p = static_cast<const DxfArc*>(e);
        EXPECT_NEAR(p->m_fCY, cy * s, 0.01);
        EXPECT_NEAR(p->m_fR, arch.m_fRadius * s, 0.01);
        arcs.push_back({p->m_fA1, p->m_fA2});
      }
    ASSERT_EQ(arcs.size(), 2u);
    EXPECT_NEAR(arcs[0].first, 90 - arch.RightAngle(), 1e-3);
    EXPECT_NEAR(arcs[1].second, 90 + arch.m_fAngleLeft, 1e-3);
    size_t faces = 0;
    // A face is a run of 50 lines; a support's foot line drawn next may run
    // on from its springing end.
    for (auto path : LinePaths(figure, 7))
      if (path.size() == 51 || path.size() == 52) {
        path.resize(51);
        ++faces;
        // Every face band meets the crown's faces on the centre line.
        const DxfVertex& crownEnd = std::fabs(path.front().x) < std::fabs(path.back().x) ? path.front() : path.back();
        EXPECT_NEAR(crownEnd.x, 0, 0.01);
        const double off = std::fabs(crownEnd.y - (cy + arch.m_fRadius) * s);
        EXPECT_NEAR(off, arch.m_fCrownThickness / 2 * s, 0.05);
      }
    EXPECT_EQ(faces, 4u);
    auto hasText = [](const CBase_SGT& g, const std::string& t) {
      for (const DxfEntity* e = g.m_pHead; e; e = e->m_pNext)
        if (e->m_nType == DXF_TEXT && static_cast<const DxfText*>(e)->m_strText.str() == t) return true;
      return false;
    };
    for (const char* t : {"0.900", "0.600"}) EXPECT_TRUE(hasText(figure, t)) << t;
    for (const char* t : {"100.0", "110.0", "120.0", "130.0"}) EXPECT_FALSE(hasText(sketch, t)) << t;
    // The left side's pair turned along the arch, the first value inside.
    const double R = arch.m_fRadius, d = 3.1415927 / 180, half = arch.m_fAngleLeft / 2 * d;
    const double X = (cx - R * std::sin(half)) * s, Y = (cy + R * std::cos(half)) * s;
    const DxfText* inner = TextAt(figure, X + 1.2 * h, Y);
    ASSERT_NE(inner, nullptr);
    EXPECT_EQ(inner->m_strText.str(), "100.0");
    EXPECT_NEAR(inner->m_fAngle, 90 - arch.m_fAngleLeft / 2, 1e-3);
    const double rhalf = (twoSides ? arch.m_fAngleRight : arch.m_fAngleLeft) / 2 * d;
    const DxfText* right = TextAt(figure, (cx + R * std::sin(rhalf)) * s - 0.2 * h, (cy + R * std::cos(rhalf)) * s);
    ASSERT_NE(right, nullptr);
    EXPECT_EQ(right->m_strText.str(), twoSides ? "120.0" : "100.0");
  }
}

// Each half of a ring's result diagram runs from the bottom over the invert
// and crown arcs' nodes, each moved off the axis by its value on the kind's
// side, the right half with its shear and rotation turned over, rotations in
// degrees, the resistance never below the axis. The left half tells the
// bottom and the crown two heights left of the ordinate, above or below it;
// both halves tell the diameter's end beside the ordinate, a height lower.
TEST(LiningCircleDrawing, EachHalfDiagramRunsOverBothArcs) {
  for (int kind : {1, 2, 4, 5, 6}) {
    SCOPED_TRACE(kind);
    Folder work;
    CLiningItem item;
    item.m_nSectionType = 0;
    item.m_nSegments = 4;
    item.m_Loads.m_fSideUpper = item.m_Loads.m_fSideLower = 20;  // the ring squeezed more from above
    auto& ring = *static_cast<CLiningCircle*>(item.GetSection());
    ASSERT_GE(CalculateInto(item, work.str(), "C"), 0);
    const LiningRunResult& r = ring.m_Result;
    const int n = r.segments;
    ASSERT_EQ(r.members, 2);
    CBase_SGT g;
    PrepareDrawing(g);
    ASSERT_EQ(ring.DrawResultDiagram(&g, kind, n, r.states.data(), 1), 0);
    ASSERT_EQ(ring.DrawResultDiagram(&g, kind, n, r.states.data(), 0), 0);
    const float s = ring.m_fDrawScale, h = ring.m_fTextHeight;
    const CLiningSection::MemberParams p = ring.GetMemberParams(kind);
    const double R = ring.m_fRadius, out = p.side ? 1 : -1, step = 3.1415927f / (2 * n);
    struct Node {
      ArchPoint axis, at;
      double value;
    };
    std::vector<std::vector<Node>> halves(2);
    for (int side : {1, 0})
      for (int arc = 0; arc < 2; ++arc)
        for (int i = 0; i <= n; ++i) {
          double x = r.states[size_t(arc * (n + 1) + i) * 6 + size_t(p.component)];
          if ((kind == 1 || kind == 5) && !side) x = -x;
          if (kind == 5) x *= 57.2957763671875;
          if (kind == 6) x = std::max(0.0, 1000 * ring.m_fResistK * x);
          const double a = arc == 0 ? i * step : 3.1415927 / 2 - i * step, sigma = side ? -1 : 1;
          const double nx = sigma * std::sin(a), ny = arc == 0 ? -std::cos(a) : std::cos(a);
          const ArchPoint axis{sigma * R * std::sin(a) * s, (arc == 0 ? R - R * std::cos(a) : R + R * std::cos(a)) * s};
          halves[side ? 0 : 1].push_back({axis, {axis.x + out * x * p.scale * nx * s, axis.y + out * x * p.scale * ny * s}, x});
        }
    const auto lines = LinePaths(g, 3);
    ASSERT_EQ(lines.size(), 2u);
    for (size_t l = 0; l < 2; ++l) {
      ASSERT_EQ(lines[l].size(), halves[l].size());
      for (size_t i = 0; i < lines[l].size(); ++i) EXPECT_TRUE(Near(lines[l][i], halves[l][i].at, 0.02)) << l << ":" << i;
    }
    auto text = [&](double v) {
      char buf[32];
      if (kind <= 2) std::snprintf(buf, sizeof buf, "%.1f", v);
      else if (kind <= 4) std::snprintf(buf, sizeof buf, "%.3f", v * 1000);
      else std::snprintf(buf, sizeof buf, "%.3f", v);
      return std::string(buf);
    };
    auto centre = [&](const Node& k) {
      return ArchPoint{k.at.x - 2 * h, float(k.at.y) >= float(k.axis.y) ? k.at.y + 2 * h : k.at.y - 2 * h};
    };
    auto end = [&](const Node& k) {
      return ArchPoint{float(k.at.x) >= float(k.axis.x) ? k.at.x + 2 * h : k.at.x - 5 * h, k.at.y - h};
    };
    const std::vector<std::pair<ArchPoint, const Node*>> labels = {{centre(halves[0][0]), &halves[0][0]},
                                                                   {centre(halves[0].back()), &halves[0].back()},
                                                                   {end(halves[0][size_t(n)]), &halves[0][size_t(n)]},
                                                                   {end(halves[1][size_t(n)]), &halves[1][size_t(n)]}};
    int texts = 0;
    for (const DxfEntity* e = g.m_pHead; e; e = e->m_pNext) texts += e->m_nType == DXF_TEXT;
    EXPECT_EQ(texts, 4);
    for (const auto& l : labels) {
      const DxfText* t = TextAt(g, l.first.x, l.first.y);
      ASSERT_NE(t, nullptr) << text(l.second->value) << " at " << l.first.x << ", " << l.first.y;
      EXPECT_EQ(t->m_strText.str(), text(l.second->value));
    }
  }
}

// The outline figure of a section not yet calculated is its outline alone,
// for every shape: no member has bar areas to tell.
TEST(LiningSectionDrawing, AnOutlineFigureBeforeAnyRunIsTheBareOutline) {
  for (int type = 0; type < CLiningItem::kSectionTypes; ++type) {
    SCOPED_TRACE(type);
    CLiningItem item;
    item.m_nSectionType = type;
    CBase_SGT g;
    lining::PrepareDrawing(g);
    EXPECT_EQ(item.GetSection()->DrawOutlineFigure(&g), 0);
    EXPECT_NE(g.m_pHead, nullptr);
    for (const DxfEntity* e = g.m_pHead; e; e = e->m_pNext) {
      float v = 0;
      EXPECT_FALSE(e->m_nType == DXF_TEXT && e->m_nColor != 4 && static_cast<const DxfText*>(e)->GetNumber(v) && v > 0)
          << static_cast<const DxfText*>(e)->m_strText.str();
    }
  }
}
