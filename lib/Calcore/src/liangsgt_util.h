// Bar texts and row slots as the beam construction drawing reads them.
#pragma once

#include "calcore/LiangSGT.h"

namespace liangsgt {

// Count, first diameter and grade of a counted bar text; a grade other than
// the plain bar's becomes the beam's. 0 for an empty or unreadable text.
int ReadGroup(const CString& text, int beamGrade, int& count, int& d, int& grade);
// Bar area of a text, 0 when it cannot be read.
float TextArea(const CString& text);
// A stirrup designation the drawing can count stirrups with: a diameter at
// a spacing above 0. Anything else leaves a record's numbers as they were.
int StirrupReadable(const CString& text);
int* RefSlot(CZongJinPai& p, int group);
CString& GroupText(CZongJinPai& p, int group);

}  // namespace liangsgt
