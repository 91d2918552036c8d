// Opening a design dialog and leaving it with 返回 must not change the item:
// every shipped example is read, shown in its dialog, written back and
// compared byte for byte with the file it came from. A value the dialog
// derives (slopes fitted to the height, reference periods, stage flags) has
// to be derived the same way each time, so a second pass changes nothing
// either.
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>

#include "dialog_test_host.h"
#include "dialogs/DamDialogs.h"
#include "dialogs/SubgradeDialogs.h"
#include "dialogs/WideningDialog.h"
#include "drawkit3d/globals.h"
#include "items/ComplexDamData.h"
#include "items/ComplexSubgradeData.h"
#include "items/SimpleDamData.h"
#include "items/SoftSoilData.h"
#include "items/WideningData.h"
#include "stability/SlipCircle.h"

using namespace dialogs_test;

// The widening item's answers to the input tables, which the program installs.
void InstallWideningTableHooks();

namespace {

std::string Examples() {
  return std::filesystem::path(std::string(SUITE_TEST_DATA) + "../../../../../examples/Fenbed/").lexically_normal().string();
}

std::string ReadAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

// The first line where two files part, for the failure message.
std::string FirstDifference(const std::string& a, const std::string& b) {
  std::istringstream x(a), y(b);
  std::string la, lb;
  for (int line = 1;; ++line) {
    const bool more = static_cast<bool>(std::getline(x, la)) | static_cast<bool>(std::getline(y, lb));
    if (!more) return "";
    if (la != lb) return "line " + std::to_string(line) + ":\n  was: " + la + "\n  now: " + lb;
    la.clear();
    lb.clear();
  }
}

// Selects each tab of each tab control in turn (a tab change rebuilds the
// page's grids), then the first tab again.
void VisitEveryTab(CWnd& dlg) {
  const std::vector<CWnd*> children = dlg.GetChildren();
  for (CWnd* c : children)
    if (auto* tab = dynamic_cast<CTabCtrl*>(c)) {
      for (int i = 0; i < tab->GetItemCount(); ++i) tab->UserSelect(i);
      if (tab->GetItemCount() > 0) tab->UserSelect(0);
      QApplication::processEvents();
    }
}

struct Case {
  const char* file;
  std::function<CSoftSoilData*()> make;
  std::function<int(CSoftSoilData&)> run;
};

const Case kCases[] = {
    {"&ZQ_0001.DAT", [] { return new CSoftSoilData; },
     [](CSoftSoilData& d) { return RunSimpleSubgradeDialog(d, nullptr); }},
    {"&ZQ_0002.DAT", [] { return new CComplexSubgradeData; },
     [](CSoftSoilData& d) { return RunComplexSubgradeDialog(static_cast<CComplexSubgradeData&>(d), nullptr); }},
    {"&ZQ_0003.DAT", [] { return new CSimpleDamData; },
     [](CSoftSoilData& d) { return RunSimpleDamDialog(static_cast<CSimpleDamData&>(d), nullptr); }},
    {"&ZQ_0004.DAT", [] { return new CComplexDamData; },
     [](CSoftSoilData& d) { return RunComplexDamDialog(static_cast<CComplexDamData&>(d), nullptr); }},
    {"&ZQ_0005.DAT", [] { return new CWideningData; },
     [](CSoftSoilData& d) { return RunWideningDialog(static_cast<CWideningData&>(d), nullptr); }},
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.file; }

class DesignRoundTrip : public ::testing::TestWithParam<Case> {};

TEST_P(DesignRoundTrip, ReturningWithoutAnEditKeepsTheItemFile) {
  const Case& c = GetParam();
  const std::string source = Examples() + c.file;
  const std::string original = ReadAll(source);
  ASSERT_FALSE(original.empty()) << source;
  char tmpl[] = "/tmp/fenbed-roundtrip-XXXXXX";
  ASSERT_NE(mkdtemp(tmpl), nullptr);
  const std::string out = std::string(tmpl) + "/item.DAT";
  G_strWorkPath = (std::string(tmpl) + "/").c_str();
  BoxScript boxes;
  HookScope hook([](CDialog& d) -> int {
    // Every page of every tab is looked at, as the engineer does before leaving.
    VisitEveryTab(d);
    d.ClickButton(1023);  // 返回
    return d.IsEnded() ? d.GetModalResult() : static_cast<int>(IDCANCEL);
  });

  InstallWideningTableHooks();
  std::unique_ptr<CSoftSoilData> item(c.make());
  ASSERT_EQ(item->LoadFile(source.c_str()), 1);
  std::string previous = original;
  for (int pass = 1; pass <= 2; ++pass) {
    SCOPED_TRACE(pass);
    EXPECT_EQ(c.run(*item), static_cast<int>(IDOK));
    ASSERT_EQ(item->SaveFile(out.c_str()), 1);
    const std::string now = ReadAll(out);
    EXPECT_TRUE(now == previous) << FirstDifference(previous, now) << "\n(written to " << out << ")";
    if (now != previous) return;  // the folder is kept to be compared
    previous = now;
  }
  for (const std::string& b : boxes.asked) ADD_FAILURE() << "unexpected message: " << b;
  std::filesystem::remove_all(tmpl);
  g_bStopStability = 0;
}

INSTANTIATE_TEST_SUITE_P(Examples, DesignRoundTrip, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case>& i) { return "Item" + std::to_string(i.index + 1); });

}  // namespace
