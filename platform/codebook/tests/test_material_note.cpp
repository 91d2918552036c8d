// The material note of the section books warns of materials the edition in
// force does not know, and is empty otherwise.
#include <gtest/gtest.h>

#include <string>

#include "codebook/material.h"
#include "drawkit3d/globals.h"

TEST(MaterialNote, WarnsOfEveryMaterialTheEditionDoesNotKnow) {
  struct Case {
    int edition, concrete, grade1, grade2;
    bool concreteWarned, bar1Warned, bar2Warned;
  };
  const Case cases[] = {
      {2010, 25, 3, 1, false, false, false},
      {2010, 25, 5, 1, false, false, false},  // HRB500 belongs to 2010
      {2002, 25, 5, 1, false, true, false},   // but not to 2002
      {2002, 7, 2, 9, true, false, true},
      {2010, 30, 3, 0, false, false, false},  // grade 0: not looked at
  };
  const int saved = G_guifan;
  for (const Case& c : cases) {
    G_guifan = c.edition;
    const std::string note = check_date_guifan(c.concrete, c.grade1, "纵筋", c.grade2, "箍筋").GetString();
    EXPECT_EQ(note.find("混凝土") != std::string::npos, c.concreteWarned) << c.edition << " " << note;
    EXPECT_EQ(note.find("纵筋") != std::string::npos, c.bar1Warned) << c.edition << " " << note;
    EXPECT_EQ(note.find("箍筋") != std::string::npos, c.bar2Warned) << c.edition << " " << note;
    if (!note.empty()) {
      EXPECT_NE(note.find("\x01" "06"), std::string::npos);
    }
  }
  G_guifan = saved;
  EXPECT_TRUE(check_date_guifan(30, 9, "", 0, nullptr).IsEmpty());
}
