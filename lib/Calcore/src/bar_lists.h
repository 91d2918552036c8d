// Candidate bar lists shared by the beam and column section designs: the
// diameters of a grade that the code offers within the document's range once
// the detailing minimum has narrowed it, and the standard spacings within the
// range once the detailing maximum has narrowed it.
#pragma once

#include <algorithm>

#include "codebook/material.h"
#include "drawkit3d/globals.h"
#include "drawkit3d/messages.h"
#include "drawkit3d/numerics.h"
#include "drawkit3d/textfile.h"
#include "mfc/collections.h"

namespace calcore_lists {

// Each value of a comma-separated list of integers within [lo, hi], into the
// ascending list out without repeats.
inline void AddListedWithin(const CString& text, int lo, int hi, CArray<int, int>& out) {
  sscanf_next_begin();
  int v = 0;
  while (sscanf_next(text.GetString(), "%d", &v) == 1)
    if (v >= lo && v <= hi) AddOneX2Array(out, v, 0, 0.00001f);
}

// How a design reports a detailing minimum above every diameter of the code.
enum class TooSmall { Plain, Stop };

// The diameters of `grade` within [lo, hi] after the constructional minimum
// dc has narrowed the range; 0 (no notice) when the edition offers none, 0
// with a notice when even its largest diameter is below dc. The document's
// ResetData keeps its minimum <= current <= maximum after every change.
template <class Data>
int BuildDiameterList(int grade, int dc, int& lo, int& hi, bool frameData, bool stirrups, CArray<int, int>& out,
                      Data& data, TooSmall tooSmall = TooSmall::Plain) {
  out.RemoveAll();
  CArray<int, int> avail;
  if (GF_GetGangJinDimList(G_guifan, grade, avail, 1) <= 0 || avail.GetSize() == 0) return 0;
  const int dmin = avail[0], dmax = avail[avail.GetSize() - 1];
  const CString offered = VrJGFunEx::Str_FormatList(avail.GetSize(), avail.GetData(), "%d", ',');
  if (dc > dmax) {
    if (!stirrups && tooSmall == TooSmall::Stop) {
      // The design cannot go on at all: the line stands out in red.
      tell_error(-6666, "3289855");
      tell_error1(0, "数据错误!!配筋计算终止!!\n [按构造要求,纵筋最小直径取%d(按总设置，当前纵筋最大直径%d)]", dc,
                  dmax);
      tell_error(-6666, "0");
    } else {
      tell_error1(0,
                  stirrups ? "按构造要求,箍筋最小直径取%d(按总设置，当前箍筋最大直径%d)"
                           : "按构造要求,纵筋最小直径取%d(按总设置，当前纵筋最大直径%d)",
                  dc, dmax);
    }
    return 0;
  }
  const int D = std::max(dc, dmin);
  if (hi > dmax) {
    hi = dmax;
    data.ResetData();
  }
  if (lo < D) {
    lo = D;
    if (!frameData && D > hi) tell_error1(0, stirrups ? "按构造要求,箍筋最小直径取%d" : "按构造要求,纵筋最小直径取%d", D);
    data.ResetData();
  }
  AddListedWithin(offered, lo, hi, out);
  return 1;
}

// The standard spacings within [sMin, sMax] after the constructional maximum
// sc (none when 0) has lowered sMax to a multiple of 10 below it.
template <class Data>
void BuildSpacingList(int sc, int& sMin, int& sMax, bool frameData, bool stirrups, CArray<int, int>& out,
                      Data& data) {
  out.RemoveAll();
  if (sc > 0) {
    if (sc < sMax) sMax = sc / 10 * 10;
    if (!frameData && sc < sMin)
      tell_error1(0, stirrups ? "按构造要求,箍筋最大间距取%d" : "按构造要求,纵筋最大间距取%d", sc);
    data.ResetData();
  }
  AddListedWithin(CGuiFanString().m_strGJJianJu, sMin, sMax, out);
}

}  // namespace calcore_lists
