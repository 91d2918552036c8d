/*
 * Builds limit rows and judges them. The row functions fill in one bound or both and leave an
 * unset side infinite, so a single test in InputWithinLimit serves every kind of row.
 * FirstImpossibleInput runs that test down the table and puts a refusal into words only for the
 * row that fails. Nothing is kept between calls.
 */
#include "framework/inputlimits.h"

#include <cmath>

namespace {

CInputLimit Row(const CString& field, double value) {
  CInputLimit r;
  r.field = field;
  r.value = value;
  return r;
}

CString Number(double v) {
  CString s;
  s.Format("%.3f", v);
  return s;
}

// "大于 0" / "不大于 含水层厚度 12.000"
CString Bound(const char* relation, double v, const CString& name) {
  return CString(relation) + (name.IsEmpty() ? CString() : name + " ") + Number(v);
}

}  // namespace

CInputLimit AtLeast(const CString& field, double value, double low, const CString& lowName) {
  CInputLimit r = Row(field, value);
  r.low = low;
  r.lowName = lowName;
  return r;
}

CInputLimit Above(const CString& field, double value, double low, const CString& lowName) {
  CInputLimit r = AtLeast(field, value, low, lowName);
  r.lowOpen = true;
  return r;
}

CInputLimit AtMost(const CString& field, double value, double high, const CString& highName) {
  CInputLimit r = Row(field, value);
  r.high = high;
  r.highName = highName;
  return r;
}

CInputLimit Below(const CString& field, double value, double high, const CString& highName) {
  CInputLimit r = AtMost(field, value, high, highName);
  r.highOpen = true;
  return r;
}

CInputLimit Within(const CString& field, double value, double low, double high) {
  CInputLimit r = Row(field, value);
  r.low = low;
  r.high = high;
  return r;
}

bool InputWithinLimit(const CInputLimit& r) {
  if (std::isnan(r.value)) return false;
  // The comparisons are negated so that a NaN bound refuses the value as well. Above 0 refuses 0,
  // since 0 > 0 is false; AtLeast 0 lets it pass.
  if (r.lowOpen ? !(r.value > r.low) : !(r.value >= r.low)) return false;
  if (r.highOpen ? !(r.value < r.high) : !(r.value <= r.high)) return false;
  return true;
}

CString FirstImpossibleInput(const CInputLimits& limits) {
  for (const CInputLimit& r : limits) {
    if (InputWithinLimit(r)) continue;
    CString need;
    // An infinite side means no bound and is left out of the words. A Within row from 0 to 1 reads
    // "不小于 0.000且不大于 1.000".
    const bool hasLow = std::isfinite(r.low), hasHigh = std::isfinite(r.high);
    if (hasLow) need = Bound(r.lowOpen ? "大于 " : "不小于 ", r.low, r.lowName);
    if (hasHigh) {
      if (!need.IsEmpty()) need += "且";
      need += Bound(r.highOpen ? "小于 " : "不大于 ", r.high, r.highName);
    }
    CString why;
    why.Format("%s = %s 不合理，应%s。", r.field.GetString(),
               std::isnan(r.value) ? "(非数)" : Number(r.value).GetString(), need.GetString());
    return why;
  }
  return CString();
}
