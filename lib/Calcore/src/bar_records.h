// The text lines of one face's bars, shared by the column result file and
// the beam construction-drawing records.
#pragma once

#include <cstdio>

#include "calcore/LiangJM.h"
#include "liangjm_io.h"

namespace bar_records {

// "row1,row2,row3,rows" and one line per row with its count, groups and
// marks.
void SaveFace(FILE* fp, const CZongJinOneEdge& e);
// A complete face or false (e unchanged).
bool LoadFace(liangjm_io::Reader& rd, CZongJinOneEdge& e);

}  // namespace bar_records
