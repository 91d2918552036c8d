// The shipped example recalculated through the input dialog's calculate
// command gives the files that are shipped, so the example never goes stale.
// LINTUN_WRITE_EXAMPLES=1 brings the shipped files up to date instead.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <filesystem>
#include <set>
#include <sstream>

#include "dialogs/LiningInputDlg.h"
#include "framework/bbdoc.h"
#include "framework/views.h"
#include "drawkit3d/base_sgt.h"
#include "drawkit3d/gui/report_book.h"
#include "drawkit3d/globals.h"
#include "drawkit3d/messages.h"
#include "item/LiningItem.h"
#include "mfc/paths.h"
#include "suite/test_support.h"

namespace {

namespace fs = std::filesystem;

// Climbs from the test data folder to the examples; lexically_normal folds the ".." parts without
// touching the disk. The trailing slash stays, and callers rely on it when they append a file
// name.
std::string Examples() {
  return fs::path(std::string(SUITE_TEST_DATA) + "../../../../../examples/Lintun/").lexically_normal().string();
}

// Collects base.DAT and the names that begin with base and an underscore, such as
// &LQTN_0001_HTL_JG.DXF. A set lets two folders be compared whatever order the disk lists them in.
std::set<std::string> ItemFiles(const std::string& folder, const std::string& base) {
  std::set<std::string> names;
  for (const fs::directory_entry& e : fs::directory_iterator(folder)) {
    const std::string n = e.path().filename().string();
    if (e.is_regular_file() && (n == base + ".DAT" || n.rfind(base + "_", 0) == 0)) names.insert(n);
  }
  return names;
}

std::string FirstDifference(const std::string& a, const std::string& b) {
  std::istringstream x(a), y(b);
  std::string la, lb;
  for (int line = 1;; ++line) {
    // The single | is needed: || would skip the second getline whenever the first succeeds, and
    // the two texts would fall out of step.
    const bool more = static_cast<bool>(std::getline(x, la)) | static_cast<bool>(std::getline(y, lb));
    if (!more) return "";
    if (la != lb) return "line " + std::to_string(line) + ":\n  shipped: " + la.substr(0, 200) + "\n  fresh:   " + lb.substr(0, 200);
    // A getline on a stream already at its end leaves the string as it was, so without clearing,
    // the shorter text would repeat its last line.
    la.clear();
    lb.clear();
  }
}

TEST(ShippedExample, RecalculatedItEqualsWhatIsShipped) {
  const std::string shipped = Examples(), base = "&LQTN_0001";
  const bool write = std::getenv("LINTUN_WRITE_EXAMPLES") && std::string(std::getenv("LINTUN_WRITE_EXAMPLES")) == "1";
  suite_test::TempDir work("lintun_examples");
  // The calculation runs on a copy, so the shipped folder changes in write mode alone.
  fs::copy(shipped, work.Path(), fs::copy_options::recursive);
  G_strWorkPath = work.Folder().c_str();
  std::vector<std::string> boxes;
  // Boxes are answered with OK and collected, so none waits for a user; each one is reported as a
  // failure further down.
  MessageBoxHandler old = SetMessageBoxHandler([&](const CString& t, const CString&, UINT) {
    boxes.push_back(t.GetString());
    return static_cast<int>(IDOK);
  });
  // Presses the calculate button in the user's place. If the dialog stays open, Cancel is returned
  // and the IDOK expectation below fails.
  SetModalHook([](CDialog& d) {
    d.ClickButton(CLiningInputDlg::IDC_CALC);
    return d.IsEnded() ? d.GetModalResult() : static_cast<int>(IDCANCEL);
  });
  // The program's report and drawing panes: the book becomes rich text there.
  CWnd host;
  host.Create(nullptr, "panes", WS_OVERLAPPEDWINDOW, CRect(0, 0, 900, 500), nullptr, 0);
  auto* doc = new CBbDoc;
  auto* draw = new CCxView;
  auto* report = new CBbView;
  CCreateContext ctx;
  ctx.m_pCurrentDoc = doc;
  draw->Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, CRect(0, 0, 450, 500), &host, 1, &ctx);
  report->Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, CRect(450, 0, 900, 500), &host, 2, &ctx);
  G_pCxView = draw;
  G_pBbView = report;
  CLiningItem item;
  std::string path = work.File(base + ".DAT");
  ASSERT_EQ(item.LoadData(path.data()), 1) << item.LastFileError();
  // Emptied so that the count of success messages covers this calculation alone.
  ClearMessageLog();
  EXPECT_EQ(RunLiningInputDialog(item, base, nullptr), IDOK) << "the calculation ran to its end and closed the dialog";
  ASSERT_EQ(item.SaveData(path.data()), 1);
  // Both handlers are taken down before the test ends, because the message box handler refers to
  // the local list of boxes.
  SetModalHook(nullptr);
  SetMessageBoxHandler(old);
  G_pCxView = nullptr;
  G_pBbView = nullptr;
  host.DestroyWindow();
  // The document goes after the host window, since the panes were created on it.
  delete doc;
  // The outcome is told in the calculation-message window, not in a box.
  for (const std::string& box : boxes) ADD_FAILURE() << box;
  int told = 0;
  for (const JsMessage& m : MessageLog())
    told += m.level == 201 && std::string(m.text.GetString()).find("荷载组合计算成功!") != std::string::npos;
  // Exactly one success message is expected; a calculation run twice fails as well.
  EXPECT_EQ(told, 1);

  // The result drawing as the engineer sees it, beside the tests.
  {
    CBase_SGT result;
    ASSERT_EQ(result.Read_FileDxf_To_Mem(work.File(base + "_HTL_JG.DXF").c_str()), 1);
    const QImage picture = ReportDxfPicture(result);
    ASSERT_FALSE(picture.isNull());
    EXPECT_TRUE(picture.save(QString::fromUtf8((paths::ExeFolder() + "lintun_result_drawing.png").GetString())));
  }

  const std::set<std::string> fresh = ItemFiles(work.Path(), base);
  // Write mode drops shipped files the calculation no longer makes, copies the fresh ones over and
  // returns before the comparison.
  if (write) {
    for (const std::string& n : ItemFiles(shipped, base))
      if (!fresh.count(n)) fs::remove(shipped + n);
    for (const std::string& n : fresh) fs::copy_file(work.File(n), shipped + n, fs::copy_options::overwrite_existing);
    return;
  }
  EXPECT_EQ(ItemFiles(shipped, base), fresh) << "the shipped example has the files a calculation makes";
  for (const std::string& n : fresh) {
    SCOPED_TRACE(n);
    // Time stamps differ from run to run, so they are removed from both sides first.
    const std::string a = suite_test::WithoutTimeStamps(suite_test::ReadFile(shipped + n)),
                      b = suite_test::WithoutTimeStamps(suite_test::ReadFile(work.File(n)));
    EXPECT_TRUE(a == b) << FirstDifference(a, b)
                        << "\n(to bring the example up to date: LINTUN_WRITE_EXAMPLES=1 and run this test)";
  }
}

}  // namespace

int main(int argc, char** argv) {
  // Must precede QApplication, which picks its platform when constructed. A platform already set
  // by the caller is kept.
  if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  ::testing::InitGoogleTest(&argc, argv);
  QApplication app(argc, argv);
  return RUN_ALL_TESTS();
}
