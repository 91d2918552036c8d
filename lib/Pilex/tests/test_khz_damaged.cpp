// Anti-slide item files with damaged counts or random bytes: refused at once,
// the item held kept; surplus layers within the file are passed over in step.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "drawkit3d/globals.h"
#include "pilex/khz_models.h"
#include "suite/random_files.h"
#include "suite/test_support.h"

namespace {

using suite_test::ReadFile;
using suite_test::TempDir;
using suite_test::WriteFile;

// A pile whose layer line and grades line can be found by their values.
CKHZ_PinwallZhuang MarkedPile() {
  // Both marks are binary fractions, 5/8 and 1/16, so they print exactly as 0.625000 and 0.062500
  // and the searches below can rely on the digits. The layer count is set to the most a pile
  // holds, so that two more are surely surplus.
  CKHZ_PinwallZhuang p;
  p.m_nTuCengNum = CKHZ_PinwallZhuang::kMaxCeng;
  p.m_fA1 = 0.625f;
  p.m_fZhuangBaoHu = 0.0625f;
  return p;
}

// Returns the whole line around the first match, its newline included, and puts the line's offset
// in start. On the first line rfind finds nothing and npos + 1 wraps to 0, the right beginning.
// Without a match the test is marked failed and start keeps its value.
std::string LineWith(const std::string& text, const std::string& part, size_t* start = nullptr) {
  const size_t at = text.find(part);
  EXPECT_NE(at, std::string::npos) << part;
  if (at == std::string::npos) return "";
  const size_t b = text.rfind('\n', at) + 1;
  if (start) *start = b;
  return text.substr(b, text.find('\n', at) - b + 1);
}

// The count is the first field of the layer line, so everything up to the first comma is
// exchanged. The new number may be longer than the old one, as the text is rebuilt and not
// overwritten in place.
std::string WithCount(const std::string& text, const std::string& count) {
  size_t b = 0;
  const std::string line = LineWith(text, ",0.625000,", &b);
  std::string t = text;
  t.replace(b, line.find(','), count);
  return t;
}

}  // namespace

TEST(AntiSlideDamaged, LayerCountsBeyondTheFileAreRefusedAndSurplusLayersPassedOver) {
  TempDir dir("pilex_damaged");
  CKHZ_PinwallZhuang source = MarkedPile();
  std::string path = dir.File("pile.dat");
  ASSERT_EQ(source.SaveData(path.data()), 1);
  const std::string good = ReadFile(path);

  // The file still has its few layer lines, so these counts promise far more than it can hold. The
  // second is the largest 32-bit int, where adding even 1 would overflow.
  for (const char* count : {"2000000000", "2147483647"}) {
    WriteFile(path, WithCount(good, count));
    CKHZ_PinwallZhuang held;
    // A length other than the default 16 shows whether a refused load has touched the object.
    held.m_fL = 22;
    EXPECT_EQ(held.LoadData(path.data()), 0) << count;
    EXPECT_FLOAT_EQ(held.m_fL, 22) << count;
  }

  // Two layers more than the pile holds, copied in before the grades line.
  std::string text = WithCount(good, std::to_string(CKHZ_PinwallZhuang::kMaxCeng + 2));
  size_t grades = 0;
  LineWith(text, ",0.062500,1\n", &grades);
  // grades - 1 is the newline that ends the last layer line. Searching back from grades - 2 skips
  // it and stops at the newline before that layer, one short of its first character.
  const size_t lastLayer = text.rfind('\n', grades - 2) + 1;
  const std::string layer = text.substr(lastLayer, grades - lastLayer);
  text.insert(grades, layer + layer);
  WriteFile(path, text);
  CKHZ_PinwallZhuang r;
  ASSERT_EQ(r.LoadData(path.data()), 1);
  EXPECT_EQ(r.m_nTuCengNum, CKHZ_PinwallZhuang::kMaxCeng);
  // This value stands after the surplus layers. A reader that stopped at the clamped count without
  // passing over the two extra lines would take a layer line for the grades.
  EXPECT_FLOAT_EQ(r.m_fZhuangBaoHu, 0.0625f);
}

TEST(AntiSlideDamaged, EveryItemTypeRefusesRandomAndIdentifierPlusRandomFiles) {
  TempDir dir("pilex_damaged");
  // Factories instead of objects, because each input needs an item with no trace of the load
  // before it.
  struct Kind {
    const char* name;
    std::function<std::unique_ptr<CDTQ_Wall>()> make;
  } kinds[] = {
      {"gravity", [] { return std::make_unique<CKHZ_ZhongLi>(); }},
      {"prestressed", [] { return std::make_unique<CKHZ_YuYingLi>(); }},
      {"pile plate", [] { return std::make_unique<CKHZ_ZhuangBan>(); }},
      {"pile", [] { return std::make_unique<CKHZ_PinwallZhuang>(); }},
  };
  // A fixed start makes a failure repeatable, and raising it by 1 per type gives each type its own
  // bytes.
  uint32_t seed = 5407;
  for (const Kind& k : kinds) {
    SCOPED_TRACE(k.name);
    std::string path = dir.File("good.dat");
    ASSERT_EQ(k.make()->SaveData(path.data()), 1);
    const std::string text = ReadFile(path);
    // The first line with its newline is the type's identifier. Noise behind it gets past the
    // identifier check and reaches the readers of the fields, which plain noise would hardly do.
    const std::string head = text.substr(0, text.find('\n') + 1);
    std::vector<std::string> inputs = suite_test::RandomInputs(seed++, 40, 600);
    const auto headed = suite_test::AfterIdentifier(head, inputs);
    inputs.insert(inputs.end(), headed.begin(), headed.end());
    for (size_t i = 0; i < inputs.size(); ++i) {
      path = dir.File("noise.dat");
      WriteFile(path, inputs[i]);
      auto m = k.make();
      m->m_fTianTu_Fai = 27.5f;
      EXPECT_EQ(m->LoadData(path.data()), 0) << "input " << i;
      EXPECT_FLOAT_EQ(m->m_fTianTu_Fai, 27.5f) << "input " << i;
    }
  }
}
