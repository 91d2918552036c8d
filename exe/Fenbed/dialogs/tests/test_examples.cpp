// The shipped example project is what the program makes of it: every example
// item is read, calculated through its design dialog and written back as the
// program does, and its item file, book and drawings must equal the shipped
// ones (the calculation time of the book aside). With FENBED_WRITE_EXAMPLES=1
// in the environment the test writes the fresh set over the shipped one
// instead, which is how the examples are brought up to date deliberately.
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <sstream>

#include "dialog_test_host.h"
#include "dialogs/DamDialogs.h"
#include "dialogs/SubgradeDialogs.h"
#include "dialogs/WideningDialog.h"
#include "drawkit3d/globals.h"
#include "drawkit3d/messages.h"
#include "items/ComplexDamData.h"
#include "items/ComplexSubgradeData.h"
#include "items/SimpleDamData.h"
#include "items/SoftSoilData.h"
#include "items/WideningData.h"
#include "stability/SlipCircle.h"
#include "suite/fake_clock.h"
#include "suite/test_support.h"

using namespace dialogs_test;
namespace fs = std::filesystem;

// The widening item's answers to the input tables, which the program installs.
void InstallWideningTableHooks();

namespace {

std::string Examples() {
  return fs::path(std::string(SUITE_TEST_DATA) + "../../../../../examples/Fenbed/").lexically_normal().string();
}

std::string ReadAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

std::string FirstDifference(const std::string& a, const std::string& b) {
  std::istringstream x(a), y(b);
  std::string la, lb;
  for (int line = 1;; ++line) {
    const bool more = static_cast<bool>(std::getline(x, la)) | static_cast<bool>(std::getline(y, lb));
    if (!more) return "";
    if (la != lb) return "line " + std::to_string(line) + ":\n  shipped: " + la.substr(0, 300) + "\n  fresh:   " + lb.substr(0, 300);
    la.clear();
    lb.clear();
  }
}

// The item file and the results of one item ("&ZQ_0001.DAT", "&ZQ_0001_*"), by name.
std::set<std::string> ItemFiles(const std::string& folder, const std::string& base) {
  std::set<std::string> names;
  for (const fs::directory_entry& e : fs::directory_iterator(folder)) {
    const std::string n = e.path().filename().string();
    if (e.is_regular_file() && (n == base + ".DAT" || n.rfind(base + "_", 0) == 0)) names.insert(n);
  }
  return names;
}

struct Case {
  const char* base;
  std::function<CSoftSoilData*()> make;
  std::function<int(CSoftSoilData&)> run;
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.base; }

const Case kCases[] = {
    {"&ZQ_0001", [] { return new CSoftSoilData; },
     [](CSoftSoilData& d) { return RunSimpleSubgradeDialog(d, nullptr); }},
    {"&ZQ_0002", [] { return new CComplexSubgradeData; },
     [](CSoftSoilData& d) { return RunComplexSubgradeDialog(static_cast<CComplexSubgradeData&>(d), nullptr); }},
    {"&ZQ_0003", [] { return new CSimpleDamData; },
     [](CSoftSoilData& d) { return RunSimpleDamDialog(static_cast<CSimpleDamData&>(d), nullptr); }},
    {"&ZQ_0004", [] { return new CComplexDamData; },
     [](CSoftSoilData& d) { return RunComplexDamDialog(static_cast<CComplexDamData&>(d), nullptr); }},
    {"&ZQ_0005", [] { return new CWideningData; },
     [](CSoftSoilData& d) { return RunWideningDialog(static_cast<CWideningData&>(d), nullptr); }},
};

class ShippedExample : public ::testing::TestWithParam<Case> {};

bool WritingExamples() {
  return std::getenv("FENBED_WRITE_EXAMPLES") && std::string(std::getenv("FENBED_WRITE_EXAMPLES")) == "1";
}

// Reads, calculates and saves the example item in a copy of the project, and
// compares what it wrote with what is shipped (or ships it, when writing).
void RecalculateAndCompare(const Case& c) {
  const std::string shipped = Examples();
  const bool write = WritingExamples();
  suite_test::TempDir work("fenbed_examples");
  fs::copy(shipped, work.Path(), fs::copy_options::recursive);
  G_strWorkPath = work.Folder().c_str();
  InstallWideningTableHooks();
  BoxScript boxes;
  HookScope hook([](CDialog& d) -> int {
    d.ClickButton(1024);  // 计算
    return d.IsEnded() ? d.GetModalResult() : static_cast<int>(IDCANCEL);
  });

  // As the main frame dispatches an item: read, result list, dialog, result list, save.
  const std::string item = work.File(std::string(c.base) + ".DAT");
  std::unique_ptr<CSoftSoilData> data(c.make());
  data->SetResultFiles(c.base);
  ASSERT_EQ(data->LoadFile(item.c_str()), 1);
  data->SetResultFiles(c.base);
  EXPECT_EQ(c.run(*data), 0) << "the calculation ran to its end and closed the dialog";
  data->SetResultFiles(c.base);
  ASSERT_EQ(data->SaveFile(item.c_str()), 1);
  g_bStopStability = 0;
  for (const std::string& b : boxes.asked) ADD_FAILURE() << "unexpected message: " << b;

  const std::set<std::string> fresh = ItemFiles(work.Path(), c.base);
  if (write) {
    for (const std::string& n : ItemFiles(shipped, c.base))
      if (!fresh.count(n)) fs::remove(shipped + n);
    for (const std::string& n : fresh)
      fs::copy_file(work.File(n), shipped + n, fs::copy_options::overwrite_existing);
    return;
  }
  EXPECT_EQ(ItemFiles(shipped, c.base), fresh) << "the shipped example has the files a calculation makes";
  for (const std::string& n : fresh) {
    SCOPED_TRACE(n);
    const std::string a = suite_test::WithoutTimeStamps(ReadAll(shipped + n)), b = suite_test::WithoutTimeStamps(ReadAll(work.File(n)));
    EXPECT_TRUE(a == b) << FirstDifference(a, b)
                        << "\n(to bring the examples up to date: FENBED_WRITE_EXAMPLES=1 and run this test)";
  }
}

TEST_P(ShippedExample, RecalculatedItEqualsWhatIsShipped) { RecalculateAndCompare(GetParam()); }

// The examples were written on some day: a run on a Tuesday a minute before
// midnight, years later and a day ahead of most of the world, still compares equal.
TEST_P(ShippedExample, RecalculatedOnAnotherDayYearAndZoneItStillEqualsWhatIsShipped) {
  if (WritingExamples()) GTEST_SKIP() << "the examples are being written";
  suite_test::FakeClock tuesday("Pacific/Kiritimati", 2031, 3, 4, 23, 59);
  RecalculateAndCompare(GetParam());
}

// The circle searches work their centres on the machine's cores; on one core
// and on eight threads the item file, book and drawings are the same, byte for
// byte, as the shipped ones.
class SearchThreadsSetting {
 public:
  explicit SearchThreadsSetting(const char* value) {
    if (const char* v = std::getenv("SEARCH_THREADS")) m_saved = v, m_had = true;
    setenv("SEARCH_THREADS", value, 1);
  }
  ~SearchThreadsSetting() {
    if (m_had) setenv("SEARCH_THREADS", m_saved.c_str(), 1);
    else unsetenv("SEARCH_THREADS");
  }

 private:
  std::string m_saved;
  bool m_had = false;
};

TEST_P(ShippedExample, SearchedOnOneCoreOrOnEightThreadsItEqualsWhatIsShipped) {
  if (WritingExamples()) GTEST_SKIP() << "the examples are being written";
  for (const char* threads : {"1", "8"}) {
    SCOPED_TRACE(std::string("SEARCH_THREADS=") + threads);
    SearchThreadsSetting setting(threads);
    RecalculateAndCompare(GetParam());
  }
}

// The fill-time-degree drawings read as degrees: every number in the drawing
// is a time, a height or a degree (none below 0), and the lower axis runs from
// 0 to half as far again as the last degree (1.000 in every shipped example);
// the widening item (5) draws its degrees downwards as its settlement curve
// draws settlements, on an axis from -1.5 times the last degree up to 0.
TEST(ShippedDrawings, ConsolidationDegreeAxisReadsDegrees) {
  const std::map<std::string, double> axisEnd = {{"&ZQ_0001_CJ4_JT.DXF", 1.5}, {"&ZQ_0002_CJ4_JT.DXF", 1.5},
                                                 {"&ZQ_0003_CJ4_JT.DXF", 1.5}, {"&ZQ_0004_CJ4_JT.DXF", 1.5},
                                                 {"&ZQ_0005_CJ4_JT.DXF", -1.5}};
  int drawings = 0;
  for (const fs::directory_entry& e : fs::directory_iterator(Examples())) {
    const std::string name = e.path().filename().string();
    if (name.size() < 11 || name.compare(name.size() - 11, 11, "_CJ4_JT.DXF") != 0) continue;
    SCOPED_TRACE(name);
    ++drawings;
    std::istringstream dxf(ReadAll(e.path().string()));
    std::string line, previous;
    std::vector<double> numbers;
    bool inText = false;
    while (std::getline(dxf, line)) {
      if (!line.empty() && line.back() == '\r') line.pop_back();
      if (line == "TEXT") inText = true;
      if (inText && previous == "  1") {
        char* end = nullptr;
        const double v = std::strtod(line.c_str(), &end);
        if (end != line.c_str() && *end == '\0') numbers.push_back(v);
        inText = false;
      }
      previous = line;
    }
    ASSERT_FALSE(numbers.empty());
    ASSERT_EQ(axisEnd.count(name), 1u);
    const double low = std::min(axisEnd.at(name), 0.0);
    for (double v : numbers) EXPECT_GE(v, low);
    EXPECT_NE(std::find(numbers.begin(), numbers.end(), axisEnd.at(name)), numbers.end()) << "the degree axis end";
  }
  EXPECT_GE(drawings, 2);
}

INSTANTIATE_TEST_SUITE_P(Examples, ShippedExample, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case>& i) { return "Item" + std::to_string(i.index + 1); });

}  // namespace
