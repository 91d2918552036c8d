// Line reading shared by the beam section's files.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

namespace liangjm_io {

// The next line that is not a comment ('#' lines and blank lines), without
// its line end. A line longer than `limit` characters is refused (false), so
// that its rest can never be taken for the next line.
bool NextLine(FILE* fp, std::string& line, size_t limit = 489);

// The comma-separated fields of a line; exactly `count` of them, else false.
bool Fields(const std::string& line, size_t count, std::vector<std::string>& out);

// Whole-field conversions; false for anything but a number.
bool ToInt(const std::string& s, int& v);
bool ToFloat(const std::string& s, float& v);

}  // namespace liangjm_io
