// What a structure can have: an item's values against the bounds its geometry
// and its materials allow, checked before a calculation and when an item opens.
//
// Choices:
// - A grid cell's own limits stop a keyboard; a value read from a file, or one
//   whose bound depends on another value (a drawdown against the aquifer it
//   lies in, a pile spacing against the pile's width), needs the item's own
//   table. Each item type gives one table; the framework runs it the same way
//   in every program, so a refusal always names the field, the value and the
//   bound.
// - A bound may be open (the bound itself refused: a unit weight of 0) or
//   closed (a drawdown equal to the aquifer thickness).
// - The first broken row is told; the rows stand in the dialog's order, so the
//   engineer is sent to the first field to mend.
#pragma once

#include <functional>
#include <limits>
#include <vector>

#include "mfc/cstring.h"

struct CInputLimit {
  CString field;   // as the dialog names it: "土的重度(kN/m3)"
  double value = 0;
  double low = -std::numeric_limits<double>::infinity();
  double high = std::numeric_limits<double>::infinity();
  bool lowOpen = false;   // true: a value equal to low is refused too
  bool highOpen = false;  // true: a value equal to high is refused too
  // What the bounds are when they come from other values ("含水层厚度"); empty:
  // the numbers alone are told.
  CString lowName, highName;
};

using CInputLimits = std::vector<CInputLimit>;

// Rows built in the dialog's order.
CInputLimit AtLeast(const CString& field, double value, double low, const CString& lowName = "");
CInputLimit Above(const CString& field, double value, double low, const CString& lowName = "");
CInputLimit AtMost(const CString& field, double value, double high, const CString& highName = "");
CInputLimit Below(const CString& field, double value, double high, const CString& highName = "");
CInputLimit Within(const CString& field, double value, double low, double high);

// True when the row's value keeps its bounds (a NaN never does).
bool InputWithinLimit(const CInputLimit& limit);

// The refusal of the first row whose value breaks its bounds, naming the field,
// the value and the bound; empty when every row holds.
CString FirstImpossibleInput(const CInputLimits& limits);

// An item type's table, from its data object.
template <class T>
using CInputLimitsOf = std::function<CInputLimits(const T&)>;
