// Whether every float of an item file reads back to the float that was
// written. The file of an item is taken apart into its comma-separated
// fields; each numeric field in turn is given a value that needs all nine
// digits of a float, the file is read and written again, and the field must
// come back as that float. A field that comes back as a whole number was an
// integer; one that comes back far from the value was refused or clamped by
// the reader; a field whose change alters the file's shape was a count. Those
// are passed over. A float that comes back near the value but not equal to it
// lost digits in the writer: that is the fault this finds.
#pragma once

#include <cmath>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "suite/test_support.h"

namespace suite_test {

struct FloatRoundTrip {
  int checked = 0;                  // float fields that came back exactly
  std::vector<std::string> losses;  // "line L, field F: wrote W, read back R"
};

namespace float_roundtrip_detail {

using Fields = std::vector<std::vector<std::string>>;

inline Fields Split(const std::string& text) {
  Fields lines(1);
  std::string field;
  for (char c : text) {
    if (c == ',' || c == '\n') {
      lines.back().push_back(field);
      field.clear();
      if (c == '\n') lines.emplace_back();
    } else if (c != '\r') {
      field += c;
    }
  }
  lines.back().push_back(field);
  return lines;
}

inline std::string Join(const Fields& lines) {
  std::string text;
  for (size_t i = 0; i < lines.size(); ++i) {
    if (i) text += '\n';
    for (size_t k = 0; k < lines[i].size(); ++k) text += (k ? "," : "") + lines[i][k];
  }
  return text;
}

inline bool Numeric(const std::string& field, double& value) {
  if (field.empty()) return false;
  char* end = nullptr;
  value = std::strtod(field.c_str(), &end);
  return end && *end == '\0' && end != field.c_str();
}

inline bool SameShape(const Fields& a, const Fields& b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (a[i].size() != b[i].size()) return false;
  return true;
}

}  // namespace float_roundtrip_detail

// save(path) writes the item under test; reload(in, out) reads a file into a
// fresh item and writes that item again, each true on success. The first
// `skipLines` lines (identifiers, names) are left as they are; the files get
// the suffix a program insists on.
inline FloatRoundTrip CheckFloatRoundTrip(const TempDir& dir, const std::function<bool(const std::string&)>& save,
                                          const std::function<bool(const std::string&, const std::string&)>& reload,
                                          int skipLines = 1, const std::string& suffix = "") {
  namespace d = float_roundtrip_detail;
  FloatRoundTrip result;
  const std::string original = dir.File("roundtrip_original" + suffix);
  if (!save(original)) {
    result.losses.push_back("the item could not be saved");
    return result;
  }
  // What a fresh item writes after reading the file is the layout the fields
  // are compared in (an item may hold state its file does not).
  const std::string baseline = dir.File("roundtrip_baseline" + suffix);
  if (!reload(original, baseline)) {
    result.losses.push_back("the item's own file could not be read back");
    return result;
  }
  const d::Fields fields = d::Split(ReadFile(baseline));
  const std::string typed = dir.File("roundtrip_typed" + suffix), again = dir.File("roundtrip_again" + suffix);
  // 0.0123456789 is stored by a float as 0.012345679; six decimals keep 0.012346.
  const float hard = 0.0123456789f;
  char text[32];
  std::snprintf(text, sizeof text, "%.9g", static_cast<double>(hard));
  for (size_t line = static_cast<size_t>(skipLines); line < fields.size(); ++line)
    for (size_t k = 0; k < fields[line].size(); ++k) {
      double value = 0;
      if (!d::Numeric(fields[line][k], value)) continue;
      d::Fields edited = fields;
      edited[line][k] = text;
      WriteFile(typed, d::Join(edited));
      if (!reload(typed, again)) continue;
      const d::Fields back = d::Split(ReadFile(again));
      if (!d::SameShape(back, fields)) continue;
      double read = 0;
      if (!d::Numeric(back[line][k], read)) continue;
      if (static_cast<float>(read) == hard) {
        ++result.checked;
      } else if (std::fabs(read - hard) < 1e-3 * hard) {
        result.losses.push_back("line " + std::to_string(line + 1) + ", field " + std::to_string(k + 1) + ": wrote " +
                                text + ", read back " + back[line][k]);
      }
    }
  return result;
}

// The same for an item of the programs' usual form: SaveData and LoadData of a
// path, 1 on success; the item is saved as it is, each edited file is read
// into a fresh item.
template <class Item>
FloatRoundTrip CheckItemFloats(const TempDir& dir, Item& item, int skipLines = 1, const std::string& suffix = "") {
  return CheckFloatRoundTrip(
      dir,
      [&item](const std::string& path) {
        std::string p = path;
        return item.SaveData(p.data()) == 1;
      },
      [](const std::string& in, const std::string& out) {
        Item fresh;
        std::string a = in, b = out;
        return fresh.LoadData(a.data()) == 1 && fresh.SaveData(b.data()) == 1;
      },
      skipLines, suffix);
}

}  // namespace suite_test
