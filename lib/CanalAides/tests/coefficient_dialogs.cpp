// The coefficient dialogs without their windows: which picture each shows.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "canalaides/coefficientdialogs.h"
#include "canalaides/coefficientpictures.h"
#include "drawkit3d/base_sgt.h"

#include <vector>

namespace {

// Indexes -1 and 10 sit just outside the ten materials and must both give 0, the answer for no
// picture.
TEST(CoefficientDialogs, RoughnessMaterialsShowTheirPictures) {
  EXPECT_EQ(RoughnessPicture(0), 2032);  // the dialog opens on the first material
  EXPECT_EQ(RoughnessPicture(9), 2021);
  EXPECT_EQ(RoughnessPicture(4), 2025);
  EXPECT_EQ(RoughnessPicture(-1), 0);  // no selection changes nothing
  EXPECT_EQ(RoughnessPicture(10), 0);
  EXPECT_STREQ(kRoughnessMaterials[9].name, "水利水电工程中的大口径压力管道");
  EXPECT_STREQ(kCoefficientDialogs[5].caption, "拦污栅");
  EXPECT_EQ(kCoefficientDialogs[2].picture, 231);
}

// Collects the strings of the text entities in list order; a null drawing gives an empty list, so
// callers can pass a failed drawing.
std::vector<std::string> Texts(const DXF* d) {
  std::vector<std::string> out;
  for (const DxfEntity* e = d ? d->m_pHead : nullptr; e; e = e->m_pNext)
    if (e->m_nType == DXF_TEXT) out.push_back(static_cast<const DxfText*>(e)->m_strText.GetString());
  return out;
}

bool Has(const std::vector<std::string>& texts, const std::string& t) {
  for (const std::string& s : texts)
    if (s == t) return true;
  return false;
}

// Gathers the picture numbers from the same tables the dialogs use, so a material or bar shape
// added there is covered here too.
TEST(CoefficientPictures, EveryNumberTheDialogsShowIsDrawn) {
  std::vector<int> ids{2036, 2037, 231, 2038, 2040};
  for (const RoughnessMaterial& m : kRoughnessMaterials) ids.push_back(m.picture);
  for (int id : kTrashRackShapePictures) ids.push_back(id);
  for (int id : ids) {
    std::unique_ptr<CBase_SGT> p = DrawCoefficientPicture(id);
    // Fatal on purpose: the loop below dereferences the picture.
    ASSERT_NE(p, nullptr) << id;
    int lines = 0;
    // Every entity that is not text counts as a line, whatever its type.
    for (const DxfEntity* e = p->m_pHead; e; e = e->m_pNext) lines += e->m_nType != DXF_TEXT;
    EXPECT_GE(lines, 1) << id;  // a bar may be one outline
    EXPECT_FALSE(Texts(p.get()).empty()) << id;
  }
  EXPECT_EQ(DrawCoefficientPicture(0), nullptr);
  EXPECT_EQ(DrawCoefficientPicture(2001), nullptr);
  // Each bar shape's picture names its shape factor.
  const char* beta[7] = {"β=2.42", "β=1.83", "β=1.67", "β=1.035", "β=0.92", "β=0.76", "β=1.79"};
  // The temporary picture lives until the end of the statement, and Texts has copied its strings
  // by then.
  for (int k = 0; k < 7; ++k) EXPECT_TRUE(Has(Texts(DrawCoefficientPicture(kTrashRackShapePictures[k]).get()), beta[k])) << k;
}

}  // namespace
