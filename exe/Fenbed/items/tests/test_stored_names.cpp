// Names and captions in every item file and the back-analysis file read back
// as they were written. A file decides its encoding as a whole: where the only
// non-ASCII text of a file is a name whose GBK bytes happen to form UTF-8, the
// file is UTF-8 throughout and reads as the text those bytes spell in UTF-8.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "items/ComplexDamData.h"
#include "items/ComplexSubgradeData.h"
#include "items/SimpleDamData.h"
#include "items/SoftSoilData.h"
#include "items/WideningData.h"
#include "mfc/encoding.h"
#include "mfc/msgbox.h"
#include "settlement/BackAnalysisData.h"
#include "suite/test_support.h"

using suite_test::ReadFile;
using suite_test::TempDir;

namespace {

// What a saved name reads back as: itself, unless the whole file is UTF-8.
std::string ReadBackAs(const std::string& bytes, const char* name) {
  return enc::DecideStoredEncoding(bytes) == enc::StoredEncoding::Utf8 ? enc::Utf8ToGbk(name) : std::string(name);
}

// Each of these, stored in GBK, is byte for byte well-formed UTF-8 of another
// text ("娌夐檷" is the UTF-8 of "沉降"); the last two are ordinary GBK names
// in the same files.
const char* const kNames[] = {"娌夐檷",      "鍦板熀澶勭悊",       "绋冲畾鍒嗘瀽", "K12+300 娌夐檷瑙傛祴",
                              "鍙屾洸绾挎硶", "宸ュ悗娌夐檷-鍫嗚浇棰勫帇", "软土地基",   "ZK2-淤泥"};

struct ItemKind {
  const char* file;
  std::function<std::unique_ptr<CSoftSoilData>()> make;
};

const ItemKind kItems[] = {
    {"softsoil.dat", [] { return std::make_unique<CSoftSoilData>(); }},
    {"complex_subgrade.dat", [] { return std::make_unique<CComplexSubgradeData>(); }},
    {"simple_dam.dat", [] { return std::make_unique<CSimpleDamData>(); }},
    {"complex_dam.dat", [] { return std::make_unique<CComplexDamData>(); }},
    {"widening.dat", [] { return std::make_unique<CWideningData>(); }},
};

class StoredNames : public ::testing::TestWithParam<const char*> {
 protected:
  void SetUp() override {
    m_old = SetMessageBoxHandler([](const CString&, const CString&, UINT) { return IDOK; });
  }
  void TearDown() override { SetMessageBoxHandler(m_old); }
  TempDir m_dir{"stored_names"};
  MessageBoxHandler m_old;
};

TEST_P(StoredNames, ReadBackUnchangedFromEveryItemFile) {
  const char* name = GetParam();
  ASSERT_TRUE(enc::IsValidGbk(enc::Utf8ToGbk(name)));
  for (const ItemKind& kind : kItems) {
    SCOPED_TRACE(kind.file);
    std::unique_ptr<CSoftSoilData> item = kind.make();
    item->m_strName = name;
    item->m_strTitle = name;
    item->AddResult(name, "r1.dxf", "r1.rtf");
    item->m_aGroundLayers[0].m_aSamples[0].m_strLabel = name;
    const std::string path = m_dir.File(kind.file);
    ASSERT_EQ(item->SaveFile(path.c_str()), 1);
    const std::string bytes = ReadFile(path);

    std::unique_ptr<CSoftSoilData> back = kind.make();
    ASSERT_EQ(back->LoadFile(path.c_str()), 1);
    const std::string want = ReadBackAs(bytes, name);
    EXPECT_EQ(back->m_strName, want);
    EXPECT_EQ(back->m_strTitle, want);
    EXPECT_EQ(back->GetResultTitle(0), want);
    EXPECT_EQ(back->m_aGroundLayers[0].m_aSamples[0].m_strLabel, want);
    if (want != name) continue;
    ASSERT_EQ(back->SaveFile(path.c_str()), 1);
    EXPECT_EQ(ReadFile(path), bytes) << "saving what was read gives the same bytes";
  }
}

TEST_P(StoredNames, ReadBackUnchangedFromTheBackAnalysisFile) {
  const char* name = GetParam();
  CBackAnalysisData d;
  d.SetDefaults();
  d.m_strExampleName = name;
  d.m_strName = name;
  const std::string path = m_dir.File("example.fan");
  ASSERT_EQ(d.SaveFile(path.c_str()), 1);
  const std::string bytes = ReadFile(path);
  CBackAnalysisData back;
  ASSERT_EQ(back.LoadFile(path.c_str()), 1);
  const std::string want = ReadBackAs(bytes, name);
  EXPECT_EQ(back.m_strExampleName, want);
  EXPECT_EQ(back.m_strName, want);
  if (want != name) return;
  ASSERT_EQ(back.SaveFile(path.c_str()), 1);
  EXPECT_EQ(ReadFile(path), bytes);
}

INSTANTIATE_TEST_SUITE_P(Names, StoredNames, ::testing::ValuesIn(kNames));

}  // namespace
