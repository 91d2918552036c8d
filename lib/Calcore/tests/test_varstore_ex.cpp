// The store of calculation-book lines and its replay into a report.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "calcore/VarStoreEx.h"
#include "drawkit3d/rtf.h"
#include "suite/recording_rtf.h"

namespace {

// With the flag off, AddVar and SetIndex return 0 and store nothing. A failed GetIndex leaves the
// caller's variable alone, so n keeps its -1. Once recording is on, setting a name again
// overwrites its counter: 4, then 5.
TEST(VarStoreEx, RecordingOffRecordsNothing) {
  CVarStore_Ex vs;
  EXPECT_EQ(vs.IsNewJSS(), 0);
  EXPECT_EQ(vs.AddVar("WAN", "InsertText", "line %d", 1), 0);
  EXPECT_EQ(vs.GetEntryCount(), 0);
  EXPECT_EQ(vs.SetIndex("LIEFENG_N1", 4), 0);
  int n = -1;
  EXPECT_EQ(vs.GetIndex("LIEFENG_N1", n), 0);
  EXPECT_EQ(n, -1);

  vs.Enable();
  EXPECT_EQ(vs.SetIndex("LIEFENG_N1", 4), 1);
  EXPECT_EQ(vs.SetIndex("LIEFENG_N1", 5), 1);
  EXPECT_EQ(vs.SetIndex(nullptr, 5), 0);
  // A second pass saves the flag, switches off and restores it.
  int saved = vs.IsNewJSS();
  vs.Disable();
  EXPECT_EQ(vs.AddVar("WAN", "InsertText", "second pass"), 0);
  EXPECT_EQ(vs.GetIndex("LIEFENG_N1", n), 1);  // counters are read while off
  EXPECT_EQ(n, 5);
  vs.NewJSS(saved);
  EXPECT_EQ(vs.IsNewJSS(), 1);
  EXPECT_EQ(vs.GetIndex(nullptr, n), 0);
  EXPECT_EQ(vs.GetIndex("NAODU_N1", n), 0);
}

// An entry is itself a CVarStore with two items. TYPE has an empty value and carries the type key
// in the slot GetTiShi reads. The second item is named by that key, with the kind of call in the
// GetTiShi slot and the formatted line as its value.
TEST(VarStoreEx, EntryHoldsTypeAndLine) {
  CVarStore_Ex vs;
  vs.Enable();
  EXPECT_EQ(vs.AddVar("JIAN", "InsertText", "V=%.1fkN", 120.0), 1);
  ASSERT_EQ(vs.GetEntryCount(), 1);
  const CVarStore& e = vs.GetEntry(0);
  EXPECT_EQ(e.GetCount(), 2);
  EXPECT_EQ(e.GetTiShi("TYPE"), "JIAN");
  EXPECT_EQ(e["TYPE"], "");
  EXPECT_EQ(e.GetTiShi("JIAN"), "InsertText");
  EXPECT_EQ(e["JIAN"], "V=120.0kN");
  EXPECT_EQ(vs.AddVar(nullptr, "InsertText", "x"), 0);
}

// A text line gets a line break on replay unless it already ends with one. A formula is preceded
// by four blanks of text, and an unknown kind becomes a visible marker line instead of being
// dropped. Letter case is ignored in the kind as well, so "inserttext" replays as text.
TEST(VarStoreEx, WriteJssReplaysOneType) {
  CVarStore_Ex vs;
  vs.Enable();
  vs.AddVar("WAN", "InsertText", "ρ=%.2f%% > ρ`min~=0.20%%", 0.5);
  vs.AddVar("LAYA", "InsertFormula", "e`0=M/N=%.1f*mm", 12.5);
  vs.AddVar("WAN", "InsertFormula", "x=greek(x)*h`0");
  vs.AddVar("WAN", "Insert", "kind misspelt");
  vs.AddVar("wan", "InsertText", "ends with a break\n");
  vs.AddVar("WAN", "inserttext", "%s", "");

  const struct {
    const char* type;
    std::vector<std::string> calls;
  } cases[] = {
      {"wan",  // letter case of the key is ignored
       {"T:ρ=0.50% > ρ`min~=0.20%\n", "T:    ", "F:x=greek(x)*h`0", "T:    *** Wrong VarStore ***\n",
        "T:ends with a break\n", "T:\n"}},
      {"LAYA", {"T:    ", "F:e`0=M/N=12.5*mm"}},
      {"NAODU", {}},
      {nullptr, {}},
  };
  for (const auto& c : cases) {
    suite_test::RecordingRtfCalls rtf;
    // A null or unmatched type still returns 1 and writes nothing; a null report returns 0.
    EXPECT_EQ(vs.WriteJss(&rtf, c.type), 1);
    EXPECT_EQ(rtf.calls, c.calls) << (c.type ? c.type : "(null)");
  }
  EXPECT_EQ(vs.WriteJss(nullptr, "WAN"), 0);
}

TEST(VarStoreEx, LongLinesAreKeptWhole) {
  // Far beyond a 1024-byte line, with percent signs that double past it.
  std::string line;
  for (int i = 0; i < 700; ++i) line += "混凝土%";
  CVarStore_Ex vs;
  vs.Enable();
  // The long line is an argument of %s, not the format itself, so its 700 percent signs are copied
  // as they are and not read as conversions.
  EXPECT_EQ(vs.AddVar("LIEFENG", "InsertText", "%s|end", line.c_str()), 1);
  EXPECT_EQ(vs.GetEntry(0)["LIEFENG"].str(), line + "|end");
  suite_test::RecordingRtfCalls rtf;
  vs.WriteJss(&rtf, "LIEFENG");
  ASSERT_EQ(rtf.calls.size(), 1u);
  EXPECT_EQ(rtf.calls[0], "T:" + line + "|end\n");
}

// The return value counts the percent signs found, and the text grows by that many characters: 7
// become 11 here. Pairs are not recognised as already doubled, so a second call would double them
// again.
TEST(VarStoreEx, DoublePercent) {
  char buf[32] = "a%b%%c%";
  EXPECT_EQ(CVarStore_Ex::DoublePercent(buf), 4);
  EXPECT_STREQ(buf, "a%%b%%%%c%%");
  char none[8] = "abc";
  EXPECT_EQ(CVarStore_Ex::DoublePercent(none), 0);
  EXPECT_STREQ(none, "abc");
  // The cast picks the char* overload; a bare nullptr would not name the type.
  EXPECT_EQ(CVarStore_Ex::DoublePercent(static_cast<char*>(nullptr)), 0);

  char tight[8] = "1%2%3";  // 8 bytes with the terminator: fits exactly ...
  EXPECT_EQ(CVarStore_Ex::DoublePercent(tight, sizeof tight), 2);
  EXPECT_STREQ(tight, "1%%2%%3");
  // 6 characters, 2 added signs and the terminator need 9 bytes.
  char small[8] = "12%4%6";  // ... one more would not: left as it was
  EXPECT_EQ(CVarStore_Ex::DoublePercent(small, sizeof small), -1);
  EXPECT_STREQ(small, "12%4%6");

  CString s("100% of 5%");
  EXPECT_EQ(CVarStore_Ex::DoublePercent(s), 2);
  EXPECT_EQ(s, "100%% of 5%%");
}

TEST(VarStoreEx, SelectingAndClearingByType) {
  CVarStore_Ex vs;
  vs.Enable();
  vs.AddVar("JIAN", "InsertText", "j1");
  vs.AddVar("jian", "InsertText", "j2");
  vs.AddVar("WAN", "InsertText", "w1");
  vs.AddVar("JIAN", "InsertText", "j3");
  vs.SetIndex("ZHUJM_1", 3);

  // The stale item shows that the target is emptied before filling, and a null key empties it too.
  CVarStore flat;
  flat.SetVar("stale", "", "x");
  EXPECT_EQ(vs.GetKeyVarStore("Jian", flat), 1);
  EXPECT_EQ(flat.GetCount(), 6);  // TYPE and the line of each of three entries
  EXPECT_EQ(flat["stale"], "");
  // Each entry adds TYPE first and then its line, so the lines sit at the odd positions 1, 3 and
  // 5.
  EXPECT_EQ(flat.GetValueAt(1), "j1");
  EXPECT_EQ(flat.GetValueAt(5), "j3");
  EXPECT_EQ(vs.GetKeyVarStore(nullptr, flat), 0);
  EXPECT_EQ(flat.GetCount(), 0);

  CVarStore_Ex part;
  part.Enable();
  part.AddVar("X", "InsertText", "old");
  EXPECT_EQ(vs.GetKeyVarStoreEx("WAN", part), 1);
  ASSERT_EQ(part.GetEntryCount(), 1);
  EXPECT_EQ(part.GetEntry(0)["WAN"], "w1");
  EXPECT_EQ(part.IsNewJSS(), 1);
  EXPECT_EQ(vs.GetKeyVarStoreEx(nullptr, part), 0);
  EXPECT_EQ(part.GetEntryCount(), 0);

  // The matching entries are the first two of the list, then one more later.
  EXPECT_EQ(vs.ClearKeyVarStore(nullptr), 0);
  // Neighbouring matches are the hard case: once j1 is removed, j2 moves into its place, and a
  // loop that stepped on regardless would miss it.
  EXPECT_EQ(vs.ClearKeyVarStore("JIAN"), 1);
  ASSERT_EQ(vs.GetEntryCount(), 1);
  EXPECT_EQ(vs.GetEntry(0)["WAN"], "w1");

  // ClearEx drops the counters along with the entries, so ZHUJM_1 is unknown afterwards.
  vs.ClearEx();
  EXPECT_EQ(vs.GetEntryCount(), 0);
  int n = 0;
  EXPECT_EQ(vs.GetIndex("ZHUJM_1", n), 0);
  EXPECT_EQ(vs.IsNewJSS(), 1);  // the flag stays
}

// This reads the shared global store, so a test in the same process that switches it on has to
// clear it and switch it off again before it ends.
TEST(VarStoreEx, ProcessWideStoreStartsOff) {
  EXPECT_EQ(G_vsNewJss.IsNewJSS(), 0);
  EXPECT_EQ(G_vsNewJss.GetEntryCount(), 0);
}

}  // namespace
