// The material note that heads the calculation books of the section designs.
#include "codebook/material.h"
#include "drawkit3d/globals.h"

namespace {

// The report writer's highlight: control byte, colour 06; "~" closes it.
#define MARK " \x01" "06"

void AddBar(CString& note, int grade, const char* word) {
  if (grade == 0 || !word || !*word) return;
  Rein_Prop p;
  if (get_rein_property(grade, &p)) return;
  CString line;
  line.Format(MARK "%s级别(%d)不属于%s!~\n", word, grade, GF_GetGuiFanName(G_guifan, 1, 0));
  note += line;
}

}  // namespace

CString check_date_guifan(int concrete, int grade1, const char* word1, int grade2, const char* word2) {
  CString note;
  Con_Prop c;
  if (!get_rc_property(concrete, &c)) {
    CString line;
    line.Format(MARK "混凝土强度等级C%d不属于%s!~\n", concrete, GF_GetGuiFanName(G_guifan, 1, 0));
    note += line;
  }
  AddBar(note, grade1, word1);
  AddBar(note, grade2, word2);
  return note;
}
