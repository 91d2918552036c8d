// The default item of every section type through the calculation: its book
// and drawings, read back by ezdxf and LibreOffice.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "drawkit3d/messages.h"
#include "item/LiningItem.h"
#include "sections/LiningShapes.h"
#include "mfc/encoding.h"
#include "sections/LiningSection.h"

using namespace lining;
namespace fs = std::filesystem;

namespace {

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
    const int outcome = item.Calculate(work.str(), base);
    const fs::path book = work.dir / (base + "_HTL_JT.RTF");
    ASSERT_TRUE(fs::exists(book));
    rtfs.push_back(book.string());
    ASSERT_TRUE(fs::exists(work.dir / (base + "_HTL_JT.DXF")));
    dxfs.push_back((work.dir / (base + "_HTL_JT.DXF")).string());
    EXPECT_GE(outcome, 0);
    EXPECT_EQ(item.LastOutcome(), 0);
    EXPECT_GT(item.m_Reinforcement.m_fAsMax, 0);
    EXPECT_EQ(item.GetResultNum(), 9);
    for (const char* s : {"_HTL_N", "_HTL_Q", "_HTL_M", "_HTL_U", "_HTL_V", "_HTL_W", "_HTL_F", "_HTL_UV"}) {
      const fs::path p = work.dir / (base + s + ".DXF");
      EXPECT_TRUE(fs::exists(p)) << s;
      dxfs.push_back(p.string());
    }
    EXPECT_FALSE(fs::exists(work.dir / (base + "_HTL_new")));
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

// A shape that cannot be formed stops the calculation with its own text and
// leaves the results of the previous run as they were.
TEST(LiningItemCalculate, ABadShapeWritesNothingAndKeepsTheEarlierResults) {
  Folder work;
  CLiningItem item;
  item.m_nSectionType = 6;
  ASSERT_GE(item.Calculate(work.str(), "A"), 0);
  const std::string before = Slurp(work.dir / "A_HTL_M.DXF");
  auto& s = *static_cast<CLiningShapeRecord*>(item.GetSection(6));
  s.m_values[3] = 0.5f;  // narrower than the invert arc's chord
  ClearMessageLog();
  EXPECT_EQ(item.Calculate(work.str(), "A"), kRunBadInput);
  bool told = false;
  for (const auto& m : MessageLog()) told |= m.level == 201 && m.text == "底部半宽太小，请修改数据再算！";
  EXPECT_TRUE(told);
  EXPECT_EQ(Slurp(work.dir / "A_HTL_M.DXF"), before);
  EXPECT_EQ(item.GetResultNum(), 9);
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
    item.Calculate(work.str(), "K");
    const auto kinds = DrawingKinds(work.dir / "K_HTL_JT.DXF");
    if (kinds.empty()) GTEST_SKIP() << "ezdxf is not installed";
    EXPECT_EQ(kinds.at("errors"), 0);
    const int members = int(item.CurrentSection()->GeometryChain().size());
    const int mirrored = item.CurrentSection()->IsSymmetric() ? 2 : 1;
    // Two faces per member and side.
    EXPECT_EQ(Count(kinds, "2"), 2 * members * mirrored);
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
      item.CurrentSection()->GetExtent(e);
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

// Each result figure is titled with its kind and the values' kind, its unit
// below; the result list names the figures as the book does.
TEST(LiningItemCalculate, ResultFiguresCarryTheirTitlesAndUnits) {
  Folder work;
  for (int seismic : {0, 1}) {
    SCOPED_TRACE(seismic);
    CLiningItem item;
    item.m_Seismic.m_bSeismic = seismic;
    item.Calculate(work.str(), "R");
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
