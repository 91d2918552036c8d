/*
 * Converts number lists to compact text and back, writing a run of equal values as count*value.
 * The GatherData functions build the text; ExplodeData checks the characters, then each unit, and
 * refills the array. Refused input shows a message box and returns 0.
 */
#include "canalaides/numberlist.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "drawkit3d/textfile.h"
#include "mfc/msgbox.h"

// Values are compared as three-decimal text, so 1.0001 and 1.0004 share a run; 5, 2, 2 becomes
// 5.000,2*2.000. An empty array returns 0 and leaves text as it was.
int GatherData1(CString& text, CArray<float, float>& values) {
  const int n = values.GetSize();
  if (n == 0) return 0;
  CString out;
  int i = 0;
  while (i < n) {
    CString value;
    value.Format("%.3f", values[i]);
    int j = i + 1;
    while (j < n) {
      CString next;
      next.Format("%.3f", values[j]);
      if (next != value) break;
      ++j;
    }
    const int run = j - i;
    const bool last = j >= n;
    if (run == 1)
      out.AppendFormat("%s,", static_cast<const char*>(value));
    else if (last)
      out.AppendFormat("%d*%s", run, static_cast<const char*>(value));
    else
      out.AppendFormat("%d*%s,", run, static_cast<const char*>(value));
    i = j;
  }
  text = out;
  return 1;
}

// Interleaves as a0, b0, a1, b1; with three and two elements, a2 closes the list.
int GatherData2(CString& text, CArray<float, float>& a, CArray<float, float>& b) {
  CArray<float, float> all;
  const int n = std::min(a.GetSize(), b.GetSize());
  for (int i = 0; i < n; ++i) {
    all.Add(a[i]);
    all.Add(b[i]);
  }
  if (a.GetSize() > n) all.Add(a[n]);
  GatherData1(text, all);
  return 1;
}

int CheckString(const char* text) {
  for (const char* p = text; *p; ++p) {
    const char c = *p;
    if ((c >= '0' && c <= '9') || c == ' ' || c == '*' || c == ',' || c == '-' || c == '.') continue;
    AfxMessageBox("输入字符串中有非法字符!\n只能输入数字0-9、*、-、\n小数点、空格、逗号!");
    return 0;
  }
  return 1;
}

// Points are counted over the whole unit, repeat count included: 2*1.5 passes, 1.5*2.5 does not.
int CheckString(CString unit) {
  int dots = 0;
  for (int i = 0; i < unit.GetLength(); ++i)
    if (unit.GetAt(i) == '.') ++dots;
  if (dots >= 2) {
    AfxMessageBox("输入了非法数据(一个数中包含多个'.')!");
    return 0;
  }
  return 1;
}

// On a 0 return values may be empty or part-filled, and count is untouched.
int ExplodeData(CArray<float, float>& values, int& count, CString text) {
  values.RemoveAll();
  int n = 0;
  if (text.IsEmpty()) {
    count = 0;
    return 1;
  }
  // The cell's list is bounded; a longer text is refused rather than cut, so
  // no value is silently lost.
  if (text.GetLength() > kMaxListText) {
    AfxMessageBox("输入字符串太长!\n最多只能输入999个字符!");
    return 0;
  }
  // The cast selects the character check; a CString argument would pick the overload that counts
  // points.
  if (!CheckString(static_cast<const char*>(text))) return 0;
  int pos = 0;
  while (pos < text.GetLength()) {
    CString unit = read_one_unit_from_string(text, pos);
    if (!CheckString(unit)) return 0;
    unit.Trim();
    int repeat = 0;
    float value = 0;
    const int star = unit.Find('*');
    if (star >= 0) {
      repeat = std::atoi(unit.Left(star));
      value = static_cast<float>(std::atof(unit.Mid(star + 1)));
    } else {
      value = static_cast<float>(std::atof(unit));
    }
    // A repeat count is typed by hand: one like 999999999 would fill memory
    // for minutes, so the list as a whole is bounded.
    const int times = std::max(1, repeat);
    // Comparing with the room left avoids overflowing n + times. With room for 2, a repeat of 3 is
    // refused before anything is added.
    if (times > kMaxListValues - n) {
      AfxMessageBox("输入的数据个数太多!\n一个数据表最多只能有10000个数。");
      return 0;
    }
    for (int k = 0; k < times; ++k) values.Add(value);
    n += times;
  }
  count = n;
  return 1;
}

float JiSuanV(float Q, float A) { return Q / A; }
float JiSuanHydroR(float A, float P) { return A / P; }
