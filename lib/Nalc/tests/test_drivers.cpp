// The design and check runs of a classic soil-nail wall, end to end.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <sstream>
#include <string>

#include "drawkit3d/globals.h"
#include "mfc/encoding.h"
#include "nalc/drivers.h"
#include "suite/test_support.h"

using namespace nalc;

namespace {
// 7 m in stiff clay, five nails of 2 m, three stages; the plain circle search.
CTDQData Item(const std::string& dir) {
  CTDQData w;
  w.m_nMethod = 1;
  w.m_fDigDepth = 7;
  w.m_PoXian[0].m_fDx = 0.7f;
  w.m_nLoadNum = 1;
  w.m_Load[0] = CLoad{};
  w.m_Load[0].m_nType = 0, w.m_Load[0].m_fValue = 10;
  CTuCeng& t = w.m_TuCengData.m_TuCeng[0];
  t.m_fHd = 40, t.m_fGama = t.m_fGamaSat = 19, t.m_fC = 16, t.m_fFai = 14, t.m_fQsNail = 50;
  w.m_fWaterDepthIn = w.m_fWaterDepthOut = 40;
  w.m_nNailerNum = 5;
  for (int i = 0; i < 5; ++i) {
    CNailer& n = w.m_Nailer[i];
    n.m_fSpaceV = i == 0 ? 1.0f : 1.4f, n.m_fSpaceH = 1.2f, n.m_fLength = 2, n.m_nHoleDia = 100;
  }
  w.m_nStepNum = 3, w.m_fStep[0] = 2.5f, w.m_fStep[1] = 2.5f, w.m_fStep[2] = 2;
  w.m_fMaxNailerLength = 15, w.m_fLengthStep = 0.5f;
  w.m_nYuanHuFa = 1, w.m_bJiaJin = 0, w.m_fCenterStep = 1, w.m_fSliceWidth = 0.4f;
  w.m_fSearchX1 = -6, w.m_fSearchY1 = 2, w.m_fSearchX2 = 6, w.m_fSearchY2 = 12;
  w.m_nNailerGrade = 3;
  G_strWorkPath = dir.c_str();
  w.SetFileName("W1");
  w.UpdateInvariants();
  return w;
}

std::string Read(const std::string& path) {
  FILE* fp = std::fopen(path.c_str(), "rb");
  if (!fp) return {};
  std::string s(1 << 16, '\0');
  s.resize(std::fread(s.data(), 1, s.size(), fp));
  std::fclose(fp);
  return s;
}

// ezdxf's audit of a drawing: errors and entity count; errors -2 when ezdxf is missing.
std::pair<int, int> Audit(const std::string& path) {
  const std::string cmd = std::string(SUITE_SYSTEM_PYTHON) + " " + SUITE_TEST_DATA + "dxf_audit.py '" + path + "' 2>&1";
  FILE* p = popen(cmd.c_str(), "r");
  if (!p) return {-1, 0};
  std::string out;
  char buf[512];
  while (fgets(buf, sizeof buf, p)) out += buf;
  pclose(p);
  if (out.find("No module named") != std::string::npos) return {-2, 0};
  std::istringstream in(out);
  std::string tag, file;
  int errors = -1, entities = 0;
  in >> tag >> file >> errors >> entities;
  return {tag == "AUDIT" ? errors : -1, entities};
}

struct Cancel : NailerWizard {
  bool Design(CTDQData&) override { return false; }
  bool Check(CTDQData&) override { return false; }
};
}  // namespace

TEST(ClassicRun, DesignedWallPassesItsCheck) {
  suite_test::TempDir tmp_run("nalc_run");
  const std::string dir = tmp_run.Folder();
  std::filesystem::create_directories(dir);
  CTDQData w = Item(dir);
  NailerRun d;
  ASSERT_EQ(NailerSheJi(&w, nullptr, &d), 1);
  ASSERT_EQ(d.stages.size(), static_cast<size_t>(w.GetNumGongKuang(0)));
  // Stages with nails reach their target; a first cut without any is only reported.
  for (size_t k = 0; k < d.stages.size(); ++k) {
    if (w.GetGongKuangNailer(static_cast<int>(k) + 1) > 0) {
      EXPECT_TRUE(d.stages[k].reached) << "stage " << k + 1;
    }
  }
  for (const NailResult& n : d.local.nails) EXPECT_TRUE(n.reachedTarget);
  EXPECT_EQ(d.bars, 1);
  for (int i = 0; i < 5; ++i) EXPECT_GE(w.m_Nailer[i].m_fLength, 2.0f);
  const std::string book = Read(dir + "W1_TD_JT.RTF");
  for (const char* s : {"[ 设计结果 ]", "[ 内部稳定设计结果 ]", "[ 土钉选筋计算结果 ]", "[ 喷射混凝土面层计算 ]", "[ 外部稳定计算结果 ]"})
    EXPECT_NE(book.find(s), std::string::npos) << s;
  // Every stage's factor stands beside the one it needs, with the verdict the numbers give.
  for (size_t k = 0; k < d.stages.size(); ++k) {
    const float need = Get_k_NeiBuSlipcalSheJi(w, static_cast<int>(k) + 1);
    const bool ok = d.stages[k].K >= need - 0.0001f;
    char row[96];
    std::snprintf(row, sizeof row, "%4d %9.3f", static_cast<int>(k) + 1, d.stages[k].K);
    const size_t at = book.find(row, book.find("[ 内部稳定设计结果 ]"));
    ASSERT_NE(at, std::string::npos) << row;
    const std::string line = book.substr(at, book.find('\n', at) - at);
    char verdict[64];
    std::snprintf(verdict, sizeof verdict, "%s %.3f %s", ok ? "≥" : "<", need, ok ? "满足" : "不满足");
    EXPECT_NE(enc::StoredToUtf8(line).find(verdict), std::string::npos) << enc::StoredToUtf8(line);
  }

  for (const char* f : {"W1_TD_JT.DXF", "W1_TD_KL.DXF", "W1_TD_WD.DXF", "W1_SGT_JG.DXF"}) {
    ASSERT_TRUE(std::filesystem::exists(dir + f)) << f;
    const auto [errors, entities] = Audit(dir + f);
    if (errors == -2) continue;  // ezdxf is not installed here
    EXPECT_EQ(errors, 0) << f;
    EXPECT_GT(entities, 8) << f;
  }

  NailerRun c;
  ASSERT_EQ(NailerYanSuan(&w, nullptr, &c), 1);
  for (size_t k = 0; k < c.stages.size(); ++k) {
    ASSERT_EQ(c.stages[k].ok, 1);
    if (w.GetGongKuangNailer(static_cast<int>(k) + 1) == 0) {
      EXPECT_NEAR(c.stages[k].K, d.stages[k].K, 1e-4) << "the unreinforced cut is the same circle";
      continue;
    }
    EXPECT_GE(c.stages[k].K, Get_k_NeiBuSlipcalSheJi(w, static_cast<int>(k) + 1) - 1e-3f) << "stage " << k + 1;
  }
  for (const NailResult& n : c.local.nails) EXPECT_GE(n.pullFactor, 0.999f);
  EXPECT_NE(Read(dir + "W1_TD_JT.RTF").find("[ 验算结果 ]"), std::string::npos);
}

TEST(ClassicRun, CancelAndInvalidDataLeaveTheResults) {
  suite_test::TempDir tmp_run2("nalc_run2");
  const std::string dir = tmp_run2.Folder();
  std::filesystem::create_directories(dir);
  CTDQData w = Item(dir);
  {
    FILE* fp = std::fopen((dir + "W1_TD_JT.RTF").c_str(), "w");
    std::fputs("old", fp);
    std::fclose(fp);
  }
  Cancel cancel;
  EXPECT_EQ(NailerSheJi(&w, &cancel), 0);
  EXPECT_EQ(NailerYanSuan(&w, &cancel), 0);
  EXPECT_EQ(Read(dir + "W1_TD_JT.RTF"), "old");
  w.m_nMethod = 0;  // not a classic method of this program
  EXPECT_EQ(NailerSheJi(&w), 0);
  EXPECT_EQ(Read(dir + "W1_TD_JT.RTF"), "old");
}
