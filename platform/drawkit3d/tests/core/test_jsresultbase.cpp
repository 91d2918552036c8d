// The result documents' base: identifier lines and the operation table.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "drawkit3d/jsresultbase.h"
#include "drawkit3d/messages.h"

namespace {

// A result that keeps one number in its file.
class CNumberResult : public CJsResultBase {
 public:
  int bModified() override { return 0; }
  int SaveData(char* path) override {
    FILE* fp = std::fopen(path, "wt");
    if (!fp) return 0;
    SetBiaoShi(fp, const_cast<char*>("NumberR"));
    std::fprintf(fp, "%d\n", value);
    return std::fclose(fp) == 0;
  }
  int LoadData(char* path) override {
    FILE* fp = std::fopen(path, "rt");
    if (!fp) return 0;
    const int ok = CheckBiaoShi(fp, const_cast<char*>("NumberR")) && std::fscanf(fp, "%d", &value) == 1;
    std::fclose(fp);
    return ok;
  }
  int value = 0;
};

std::string TempName(const char* leaf) { return ::testing::TempDir() + leaf; }

}  // namespace

TEST(JsResultBase, IdentifierLineKeepsForeignFilesOut) {
  const std::string own = TempName("result_own.txt"), foreign = TempName("result_foreign.txt");
  CNumberResult saved;
  saved.value = 42;
  CJsResultBase& table = saved;
  ASSERT_EQ(table.SaveData(const_cast<char*>(own.c_str())), 1);

  CNumberResult loaded;
  ASSERT_EQ(loaded.LoadData(const_cast<char*>(own.c_str())), 1);
  EXPECT_EQ(loaded.value, 42);

  FILE* fp = std::fopen(foreign.c_str(), "wt");
  ASSERT_NE(fp, nullptr);
  std::fputs("NumberRX\n7\n", fp);
  std::fclose(fp);
  ClearMessageLog();
  CNumberResult other;
  other.value = 5;
  EXPECT_EQ(other.LoadData(const_cast<char*>(foreign.c_str())), 0);
  EXPECT_EQ(other.value, 5);
  ASSERT_FALSE(MessageLog().empty());
  EXPECT_EQ(MessageLog().back().level, 201);
  std::remove(own.c_str());
  std::remove(foreign.c_str());
}

TEST(JsResultBase, ExtendedSaveIsNotWrittenAndMissingArgumentsFail) {
  CNumberResult r;
  CJsResultBase& table = r;
  const std::string path = TempName("result_ex.txt");
  EXPECT_EQ(table.SaveData_Ex(const_cast<char*>(path.c_str())), 0);
  EXPECT_EQ(std::fopen(path.c_str(), "rt"), nullptr);
  EXPECT_EQ(table.SetBiaoShi(nullptr, const_cast<char*>("NumberR")), 0);
  FILE* fp = std::tmpfile();
  EXPECT_EQ(table.SetBiaoShi(fp, nullptr), 0);
  std::fclose(fp);
}
