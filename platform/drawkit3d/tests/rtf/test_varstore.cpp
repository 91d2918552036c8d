// Named report values: replacing, appending, copying and the stored block.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "drawkit3d/varstore.h"
#include "mfc/encoding.h"

namespace {

TEST(VarStore, SetReplaceAndRead) {
  CVarStore vs;
  EXPECT_EQ(vs.SetVar("Wan.RTF.AsXia", "下部纵筋", "As=%.0fmm^2~ ρ=%.2f%%", 1256.0, 0.85), 1);
  EXPECT_EQ(vs["Wan.RTF.AsXia"], "As=1256mm^2~ ρ=0.85%");
  EXPECT_EQ(vs.GetTiShi("Wan.RTF.AsXia"), "下部纵筋");
  EXPECT_EQ(vs.SetVar("Wan.RTF.AsXia", "new", "%d", 7), 1);  // replaced, not added
  EXPECT_EQ(vs.GetCount(), 1);
  EXPECT_EQ(vs["Wan.RTF.AsXia"], "7");
  EXPECT_EQ(vs.GetTiShi("Wan.RTF.AsXia"), "new");
  EXPECT_EQ(vs["absent"], "");
  EXPECT_EQ(vs.GetTiShi("absent"), "");
  EXPECT_EQ(vs.SetVar(nullptr, "c", "x"), 0);
  EXPECT_EQ(vs.SetVar("", "c", "x"), 0);
  EXPECT_EQ(vs.SetVar("empty", nullptr, nullptr), 1);
  EXPECT_EQ(vs["empty"], "");
}

TEST(VarStore, AppendCopyAndClear) {
  CVarStore a, b;
  a.SetVar("TYPE", "WAN", "%s", "");
  b.SetVar("TYPE", "JIAN", "%s", "");
  b.SetVar("JIAN", "InsertText", "line");
  a += b;
  ASSERT_EQ(a.GetCount(), 3);
  EXPECT_EQ(a.GetTiShi("TYPE"), "WAN");  // the earlier of two equal names is found
  EXPECT_EQ(a.GetTiShiAt(1), "JIAN");
  a += a;
  EXPECT_EQ(a.GetCount(), 6);
  CVarStore c(a);
  a.Clear();
  EXPECT_EQ(c.GetCount(), 6);
  EXPECT_EQ(c["JIAN"], "line");
  a = c;
  EXPECT_EQ(a.GetCount(), 6);
}

TEST(VarStore, BlockRoundTripsInGbk) {
  CVarStore vs;
  vs.SetVar("Zhu.Wan.RTF.ZhouYaBi", "轴压比", "μ=%.3f < 0.9\n满足", 0.512);
  vs.SetVar("tabbed\tname", "a\\b", "%s", "50%% of \\n literal");
  vs.SetVar("blank", "", "%s", "");
  vs.SetVar("name", "娌夐檷", "%s", "GBK bytes that are also the UTF-8 of another text");
  std::FILE* fp = std::tmpfile();
  ASSERT_NE(fp, nullptr);
  std::fputs("header line\n", fp);
  long start = std::ftell(fp);
  ASSERT_EQ(vs.SaveData(fp), 1);
  std::fputs("after\n", fp);

  // The block is GBK on disk.
  std::rewind(fp);
  std::string all;
  int ch;
  while ((ch = std::fgetc(fp)) != EOF) all += static_cast<char>(ch);
  EXPECT_NE(all.find(enc::Utf8ToGbk("轴压比")), std::string::npos);
  EXPECT_EQ(all.find("轴压比"), std::string::npos);

  std::fseek(fp, start, SEEK_SET);
  CVarStore back;
  back.SetVar("old", "", "x");
  ASSERT_EQ(back.LoadData(fp), 1);
  ASSERT_EQ(back.GetCount(), 4);
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(back.GetNameAt(i), vs.GetNameAt(i));
    EXPECT_EQ(back.GetTiShiAt(i), vs.GetTiShiAt(i));
    EXPECT_EQ(back.GetValueAt(i), vs.GetValueAt(i));
  }
  char rest[32] = {};
  ASSERT_NE(std::fgets(rest, sizeof rest, fp), nullptr);  // the stream stands after the block
  EXPECT_STREQ(rest, "after\n");
  std::fclose(fp);
}

TEST(VarStore, DamagedBlockKeepsData) {
  const char* damaged[] = {
      "",                                             // nothing
      "something else\n",                             // not a block
      "##VarStore,2\na\tb\tc\td\n",                   // cut short
      "##VarStore,1\na\tb\tc\td\nextra\n",           // no end line
      "##VarStore,1\nno tabs here\n##VarStoreEnd\n",  // a broken line
      "##VarStore,x\n##VarStoreEnd\n",
  };
  for (const char* text : damaged) {
    std::FILE* fp = std::tmpfile();
    ASSERT_NE(fp, nullptr);
    std::fputs(text, fp);
    std::rewind(fp);
    CVarStore vs;
    vs.SetVar("kept", "cap", "v");
    EXPECT_EQ(vs.LoadData(fp), 0) << text;
    EXPECT_EQ(vs.GetCount(), 1);
    EXPECT_EQ(vs["kept"], "v");
    std::fclose(fp);
  }
  CVarStore vs;
  EXPECT_EQ(vs.LoadData(nullptr), 0);
  EXPECT_EQ(vs.SaveData(nullptr), 0);
}

TEST(VarStore, ReadsUtf8Block) {
  std::FILE* fp = std::tmpfile();
  ASSERT_NE(fp, nullptr);
  // UTF-8 that cannot be GBK.
  std::fputs("##VarStore,1\nn\t软土裂缝\t%s\t0.2mm\n##VarStoreEnd\n", fp);
  std::rewind(fp);
  CVarStore vs;
  ASSERT_EQ(vs.LoadData(fp), 1);
  EXPECT_EQ(vs.GetTiShi("n"), "软土裂缝");
  std::fclose(fp);
}

}  // namespace
