// The row grids of the wall and pile items, the water line and the calculation parameters.
#include "dialogs/RowTables.h"

#include <algorithm>
#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "dialogs/HuaPoTables.h"
#include "drawkit3d/geometry.h"

namespace {

// The list style of the grids' drop-downs (the Windows value, kept with the style the combo records).
constexpr DWORD kDropDownList = 0x0003;
// Each list MakeCombo creates gets this one id, so the masonry grid's lists can be told apart by
// pointer only, not by id.
constexpr UINT kComboId = 1;

// Columns count from 1, so column lie takes its heading from index lie - 1.
const char* const kHeadings[] = {"参数名称", "参数值"};
// The position in this list is what the model stores as m_nTuiLiFenBu, and position 2 is the shape
// that opens the ratio row. Reordering the texts would change the meaning of stored items.
const char* const kThrustShapes[] = {"矩形", "三角形", "梯形"};
const char kShapeHint[] =
    "    当滑体的上层和下层的滑动速度大体\n一致时，可假定为矩形。\n    对于软塑或流塑土，底部滑速往往大\n"
    "于上部，可假定为三角形。\n    介于二者之间时，可假定为梯形。\n";
const char kStandardNote[] =
    "注意：\n    该值请交互标准值，程序依据推力分布\n类型及桩间距计算出单桩所承受的水平推力\n用于桩内力计算。\n"
    "    此处请直接填入“滑坡推力计算模块”\n所得剩余下滑力的水平分力。\n";
const char kRatioHint[] = "推力为梯形分布时，上面与下面分布推力的比值。";

// The index of text in a list, -1 when it is none of them.
template <size_t N>
int IndexOf(const char* const (&list)[N], const CString& text) {
  for (size_t i = 0; i < N; ++i)
    if (text == list[i]) return int(i);
  // Callers test for i >= 0 and leave the stored index alone on -1, so an unknown text changes
  // nothing in the model.
  return -1;
}

// A list's current text as the grids hand it on: at most 190 bytes.
CString ComboText(CComboBox* c) {
  // GetComboText passes on whatever GetComboPtr gives, which is null for a cell without a list;
  // such a cell reads as empty text.
  if (!c) return CString();
  std::string s = c->GetWindowText().GetString();
  if (s.size() > 190) s.resize(190);
  return CString(s.c_str());
}

// The caller owns the returned combo: the grids keep it in a member and delete it in their
// destructor. The parent must already have its window, which is why the grids call this after the
// base OnCreate.
CTabCombo* MakeCombo(CWnd* parent) {
  auto* c = new CTabCombo;
  c->Create(kDropDownList | WS_VSCROLL | WS_TABSTOP, CRect(0, 0, 30, 30), parent, kComboId);
  return c;
}

// Items are added in array order, but a choice comes back as text and is turned into an index by
// IndexOf. The array used there must be the one that filled the list, or a valid choice would not
// be found.
template <size_t N>
void Fill(CTabCombo* c, const char* const (&items)[N]) {
  for (const char* s : items) c->AddString(s);
}

// Length and direction of a segment as the drawing library measures them: the
// direction runs from 0 up to a full turn, so a descending segment reads above 270.
CString SegmentText(int lie, float dx, float dy) {
  // 64 bytes hold any float printed this way: the largest has 39 digits before the point, and with
  // sign, point, three decimals and the terminator that makes 45.
  char buf[64];
  // For dx 3 and dy 4, columns 2 to 5 read 3.000, 4.000, 5.000 and 53.13; with dy -4 the length
  // stays 5.000 and the angle reads 306.87.
  if (lie == 2) std::snprintf(buf, sizeof buf, "%.3f", double(dx));
  else if (lie == 3) std::snprintf(buf, sizeof buf, "%.3f", double(dy));
  else if (lie == 4) std::snprintf(buf, sizeof buf, "%.3f", double(get_dist(0.0f, 0.0f, dx, dy)));
  else std::snprintf(buf, sizeof buf, "%.2f", double(get_line_angle(0.0f, 0.0f, dx, dy) * 180 / 3.1415927f));
  return buf;
}

}  // namespace

// ---- the family ------------------------------------------------------------------------------

void CPinwallRowTable::DrawTitle(CDC* pDC) {
  // Grids without a title picture set m_nTitleBitmap to 0, which skips this call; the call with 0
  // below runs in both cases.
  if (m_nTitleBitmap) DrawBmpTitle(pDC, m_nTitleBitmap);
  DrawBmpTitle(pDC, 0);
}

// The displayed text decides: "---" marks a parameter that does not apply, so closing a row in
// GetHangLieString also closes it for editing. Column 1 holds captions or row numbers and is never
// editable here. Derived grids narrow this answer further.
int CPinwallRowTable::CanEdit(int hang, int lie) {
  return hang >= 1 && hang <= GetHangNum() && lie >= 2 && lie <= GetLieNum() && GetHangLieString(hang, lie) != "---";
}

// The check on the way into the model, asked by each DealChangeData before it stores anything. It
// repeats the range and "---" tests of CanEdit but does not call it, so a grid that narrows
// CanEdit by column has to test those columns again itself. A typed "---" is turned away too,
// since it is the placeholder and no value.
bool CPinwallRowTable::Takes(int hang, int lie, const CString& typed) {
  return typed != "---" && hang >= 1 && hang <= GetHangNum() && lie >= 2 && lie <= GetLieNum() &&
         GetHangLieString(hang, lie) != "---";
}

// With kTableUpdate, wp tells the parent what has changed: in these grids 1 follows a new count or
// plate value, 2 a new number of loads on a segment, and 3 a water line lowered to the ground's
// start. Store the new value before sending, as the grids read the model when they lay out.
void CPinwallRowTable::Send(UINT message, WPARAM wp) { SendToParent(message, wp, 0); }

// The format must hold exactly one floating-point conversion, because v is always passed as a
// double. A longer result is cut to the buffer and still terminated.
CString CPinwallRowTable::Fmt(const char* fmt, double v) {
  char buf[64];
  std::snprintf(buf, sizeof buf, fmt, v);
  return buf;
}

// A nonzero answer of the base becomes 2 for cells that take whole numbers. A cell the base does
// not count as a number keeps its 0, and IsWholeCell is then not asked.
int CPinwallRowTable::IsNumberCell(int hang, int lie) {
  const int number = CTableWnd::IsNumberCell(hang, lie);
  return number && IsWholeCell(hang, lie) ? 2 : number;
}

// True means the input must not be stored. The tests run in order: not a number, too large for a
// float, below the least allowed. So one input gives at most one message, and the limits are only
// applied to text that is a number.
bool CPinwallRowTable::Refuses(int hang, int lie, const CString& typed, double v, Least least, bool whole) {
  CString text;
  const CString field = GetFieldName(hang, lie);
  CString trimmed = typed;
  trimmed.Trim();
  if (!TableTextIsNumber(typed)) {
    // An emptied cell keeps its value without a word, as the grid's editor does.
    if (trimmed.IsEmpty()) return true;
    text = TableNumberRefusal(field, typed, whole);
  } else if (!whole && std::fabs(v) > FLT_MAX) {
    // The model keeps single precision: a larger number would be stored as infinite.
    text.Format("“%s”的输入值 %s 超出数值范围，未被采用，原值保留 !", field.GetString(), trimmed.GetString());
  } else if (least == Least::kPositive && !(v > 0)) {
    // Written as !(v > 0) and not v <= 0 so that a NaN, which fails every comparison, is refused
    // as well. Under kPositive a typed 0 is refused.
    text.Format("“%s”须大于 0，输入的 %s 未被采用，原值保留 !", field.GetString(), trimmed.GetString());
  } else if (least == Least::kNotNegative && !(v >= 0)) {
    // Here 0 is accepted and -0.5 is refused; the negated comparison again catches a NaN.
    text.Format("“%s”不能小于 0，输入的 %s 未被采用，原值保留 !", field.GetString(), trimmed.GetString());
  } else {
    // Accepted: no message and no repaint from here, and the caller goes on to store the value.
    return false;
  }
  // An empty refusal text opens no box, but the input still counts as refused.
  if (!text.IsEmpty()) AfxMessageBox(text, MB_OK | MB_ICONWARNING);
  // Nothing has been written to the model, so redrawing the cell puts the kept value back in place
  // of the typed one.
  InvalidateCell(hang, lie);
  return true;
}

// v is written only when the input is accepted. Callers rely on this and pass a model field
// directly; after a refusal that field still holds its old value. Where a value must first be
// brought into a range, they read into a local instead.
bool CPinwallRowTable::Read(int hang, int lie, const CString& typed, float& v, Least least) {
  const double read = std::atof(typed.GetString());
  if (Refuses(hang, lie, typed, read, least, false)) return false;
  v = float(read);
  return true;
}

// The counterpart of Read for counts, with the same promise: n is untouched when false is
// returned. Its messages and limits come from Refuses, called with whole set, which leaves out the
// float range test.
bool CPinwallRowTable::ReadWhole(int hang, int lie, const CString& typed, int& n, Least least) {
  // As the C integer conversion reads it ("3.7" is 3), held within what an int holds.
  const long long whole = std::strtoll(typed.GetString(), nullptr, 10);
  // The clamp must come before the cast, as a plain cast could wrap a large number to a small or
  // negative one. 99999999999 becomes 2147483647, which a caller's own clamp then brings down to
  // its maximum.
  const int read = int(std::clamp<long long>(whole, INT_MIN, INT_MAX));
  if (Refuses(hang, lie, typed, read, least, true)) return false;
  n = read;
  return true;
}

// ---- slope line and water levels -------------------------------------------------------------

void CPoXianShuiWeiTableWnd::InitialAllData() {
  m_nTitleBitmap = 129;
  SetLieWidth({190, 100});
  m_nTitleHeight = 21;
  m_nHangHeight = 20;
  // The row count, the captions and the cases in GetHangLieString and DealChangeData go together:
  // a new row has to be added to each. Rows 6 and 7 share the default case.
  m_nHangNum = 7;
}

CString CPoXianShuiWeiTableWnd::GetHangLieString(int hang, int lie) {
  // Answered before the data is looked at, so the headings show even while no item is set.
  if (hang == 0) return lie >= 1 && lie <= 2 ? kHeadings[lie - 1] : "";
  if (!m_pData || hang > 7 || lie < 1 || lie > 2) return CString();
  static const char* const kCaptions[] = {"坡面线段数",       "坡面起始距离(m)", "地面横坡角度(度)", "填土对横坡面的摩擦角(度)",
                                          "墙顶标高(m)", "挡墙背侧常年水位标高(m)", "挡墙面侧常年水位标高(m)"};
  if (lie == 1) return kCaptions[hang - 1];
  // A reference to the item, not a copy: some of the cases below correct the model while they read
  // it.
  CDTQ_Base& m = *m_pData;
  switch (hang) {
    case 1: {
      CString s;
      s.Format("%d", m.m_nPoXianNum);
      return s;
    }
    case 2:
      // The negated comparison resets a NaN as well as a negative distance. This happens for every
      // wall type, before the type decides whether the row shows its value or "---".
      if (!(m.m_fPoQiShiJuLi >= 0)) m.m_fPoQiShiJuLi = 0;
      // Only a masonry wall's slope may start away from its back.
      return m.m_nType == KHZ_ZHONGLI || m.m_nType == KHZ_YUYINGLI ? Fmt("%.3f", m.m_fPoQiShiJuLi) : CString("---");
    case 3: return Fmt("%.3f", m.m_fHengPoJiao);
    case 4: return Fmt("%.3f", m.m_fHengPo_Fai);
    case 5: return Fmt("%.3f", m.m_fQiangDingBiaoGao);
    default: {
      // Water stands no higher than the wall top, whether or not the site is submerged.
      float& level = hang == 6 ? m.m_fShuiWei_Nei : m.m_fShuiWei_Wai;
      // Correction on reading: with the wall top at 5.000 a stored level of 6.000 becomes 5.000 in
      // the model, not just on screen. This also holds while the row shows "---", so the level
      // already fits when the row opens.
      if (level > m.m_fQiangDingBiaoGao) level = m.m_fQiangDingBiaoGao;
      return m.IsJinShui() ? Fmt("%.3f", level) : CString("---");
    }
  }
}

// The column is ignored, so caption and value of a row share one tip. Row 2 has none and returns
// empty text.
CString CPoXianShuiWeiTableWnd::GetHangLieTiShi(int hang, int) {
  switch (hang) {
    case 1: return "该参数限定为1~100个";
    case 3: return "地面线与水平面的夹角，该值大于0度";
    case 4: return "用于计算有限范围填土土压力。";
    case 5: return "定地下水的相对位置";
    case 6:
    case 7: return "相对于墙顶的位置";
    default: return CString();
  }
}

// An input passes Takes, then Read or ReadWhole, then the limits of its row, and only then are the
// parent's tables and sketch told. A refusal at either of the first two steps leaves the model
// unchanged and sends nothing.
void CPoXianShuiWeiTableWnd::DealChangeData(int hang, int lie, CString str) {
  if (!m_pData || !Takes(hang, lie, str)) return;
  CDTQ_Base& m = *m_pData;
  float v = 0;
  int typed = 0;
  // Row 1 is the only count in this grid and fills typed; the other rows fill v.
  if (hang == 1 ? !ReadWhole(hang, lie, str, typed) : !Read(hang, lie, str, v)) return;
  switch (hang) {
    case 1: {
      // Out-of-range counts are corrected without a message: 0 becomes 1, and anything above
      // kMaxPoXian becomes kMaxPoXian. The segment arrays are indexed by this count.
      const int n = std::clamp(typed, 1, CDTQ_Base::kMaxPoXian);
      // Retyping the count it has lays out nothing again.
      if (n != m.m_nPoXianNum) {
        // Stored before the message goes out, since the segment grid takes its number of rows from
        // this field at its next layout.
        m.m_nPoXianNum = n;
        Send(pinwall_tables::kTableUpdate, 1);
      }
      break;
    }
    // The same lower limit that GetHangLieString applies on reading.
    case 2: m.m_fPoQiShiJuLi = v >= 0 ? v : 0; break;
    case 3: m.m_fHengPoJiao = v; break;
    // std::clamp would hand a NaN through, hence the test first. A typed 95 is stored as 90 and -5
    // as 0.
    case 4: m.m_fHengPo_Fai = std::isfinite(v) ? std::clamp(v, 0.0f, 90.0f) : 0; break;
    case 5:
      m.m_fQiangDingBiaoGao = v;
      // Lowering the wall top takes the water down with it. With levels of 4.5 and 3, a new top of
      // 4 sets the first to 4 and leaves the second; raising the top again does not bring the old
      // level back. Row 6 is redrawn because its value changed without being typed.
      if (m.m_fShuiWei_Nei > v) {
        m.m_fShuiWei_Nei = v;
        InvalidateHang(6);
      }
      if (m.m_fShuiWei_Wai > v) {
        m.m_fShuiWei_Wai = v;
        InvalidateHang(7);
      }
      break;
    default: {
      float& level = hang == 6 ? m.m_fShuiWei_Nei : m.m_fShuiWei_Wai;
      // A level typed above the wall top is stored as the top, without a message.
      level = std::min(v, m.m_fQiangDingBiaoGao);
    }
  }
  // Reached for each accepted input, even when a retyped count changed nothing.
  Send(pinwall_tables::kSketchUpdate);
}

// The headings stand in for the title pictures: broken onto two lines, each fits its narrow column.

// ---- slope segments --------------------------------------------------------------------------

void CSegmentRowTable::InitialAllData() {
  // The bitmap number comes from a member, so grids built on this class can bring their own
  // picture and still share this layout.
  m_nTitleBitmap = m_nBitmap;
  SetLieWidth({32, 54, 54, 54, 54});
  m_nTitleHeight = 36;
  m_nHangHeight = 20;
  // Read at every layout, so the page's UpdateTable shows a new count.
  m_nHangNum = SegmentCount();
}

// Length and angle are worked out from the two projections, so only the projections can be typed.
int CSegmentRowTable::CanEdit(int hang, int lie) {
  return (lie == kDx || lie == kDy) && CPinwallRowTable::CanEdit(hang, lie);
}

CString CSegmentRowTable::GetHangLieString(int hang, int lie) {
  // Not static, unlike the titles of other grids: the last two come from members and may differ
  // between grids of this class.
  const char* const titles[] = {"折线\n序号", "水平投\n影长(m)", "竖向投\n影长(m)", m_pLengthTitle, m_pAngleTitle};
  if (hang == 0) return lie >= 1 && lie <= 5 ? titles[lie - 1] : "";
  // The bound is the model's current count, not the row count of the last layout. If the count has
  // dropped since, a leftover row reads as empty and Dx and Dy are not asked for an index beyond
  // it.
  if (hang < 1 || hang > SegmentCount() || lie < 1 || lie > 5) return CString();
  if (lie == kNo) {
    CString s;
    s.Format("%d", hang);
    return s;
  }
  // Columns count from 1 and the segments from 0. The column numbers 2 to 5 are the codes
  // SegmentText chooses by.
  return SegmentText(lie, Dx(hang - 1), Dy(hang - 1));
}

void CSegmentRowTable::DealChangeData(int hang, int lie, CString str) {
  // Takes only knows the general rule, so the current count and the two editable columns are
  // tested here as well.
  if (hang > SegmentCount() || (lie != kDx && lie != kDy) || !Takes(hang, lie, str)) return;
  float v = 0;
  if (!Read(hang, lie, str, v)) return;
  // A line goes on away from where it starts: a segment may descend, never turn back.
  if (lie == kDx) Dx(hang - 1) = v >= 0 ? v : 0;
  else Dy(hang - 1) = v;
  // The whole row is redrawn, because length and angle follow from the projection just typed.
  InvalidateHang(hang);
  Send(pinwall_tables::kSketchUpdate);
}

int CPoMianXianDuanTableWnd::SegmentCount() const {
  // No item gives 0 rows, and that also keeps Dx and Dy from being reached without one. The clamp
  // keeps a stored count beyond the arrays from leading past their end.
  return m_pData ? std::clamp(m_pData->m_nPoXianNum, 0, CDTQ_Base::kMaxPoXian) : 0;
}

// ---- thrust on a wall ------------------------------------------------------------------------

CShengYuXiaHuaLiTableWnd::~CShengYuXiaHuaLiTableWnd() { delete m_pCombo; }

// The base comes first because the combo needs the grid's window as its parent. The test on
// m_pCombo keeps a second call from creating and filling another list over the first.
int CShengYuXiaHuaLiTableWnd::OnCreate(LPCREATESTRUCT cs) {
  const int r = CPinwallRowTable::OnCreate(cs);
  if (!m_pCombo) {
    m_pCombo = MakeCombo(this);
    Fill(m_pCombo, kThrustShapes);
  }
  return r;
}

void CShengYuXiaHuaLiTableWnd::InitialAllData() {
  m_nTitleBitmap = 129;
  SetLieWidth({190, 100});
  m_nTitleHeight = 21;
  m_nHangHeight = 20;
  m_nHangNum = 3;
}

CString CShengYuXiaHuaLiTableWnd::GetHangLieString(int hang, int lie) {
  if (hang == 0) return lie >= 1 && lie <= 2 ? kHeadings[lie - 1] : "";
  // Rows below 1 other than the heading are not expected here: hang - 1 indexes the captions
  // further down.
  if (!m_pData || hang > 3 || lie < 1 || lie > 2) return CString();
  // The two masonry walls keep their thrust under the same names.
  auto masonry = [&](auto* w) -> CString {
    static const char* const kCaptions[] = {"剩余下滑力(kN/m)", "推力与水平面夹角(度)", "推力作用点距离墙顶的距离(m)"};
    if (lie == 1) return kCaptions[hang - 1];
    return Fmt("%.3f", hang == 1 ? w->m_fTuiLi : hang == 2 ? w->m_fTuiLiJiao : w->m_fTuiLiH);
  };
  if (auto* g = dynamic_cast<CKHZ_ZhongLi*>(m_pData)) return masonry(g);
  if (auto* a = dynamic_cast<CKHZ_YuYingLi*>(m_pData)) return masonry(a);
  auto* p = dynamic_cast<CKHZ_ZhuangBan*>(m_pData);
  // An item that is none of the three wall classes has no thrust fields here, so its cells stay
  // blank.
  if (!p) return CString();
  static const char* const kCaptions[] = {"推力分布类型", "墙后剩余下滑力水平分力(kN/m)", "梯形荷载q1/q2(0-2.0)"};
  if (lie == 1) return kCaptions[hang - 1];
  if (hang == 1) {
    // Corrected in the model before it is used as an index: a stored 5 becomes 2 and shows the
    // last shape.
    p->m_nTuiLiFenBu = std::clamp(p->m_nTuiLiFenBu, 0, 2);
    return kThrustShapes[p->m_nTuiLiFenBu];
  }
  if (hang == 2) return Fmt("%.3f", p->m_fTuiLi);
  // The ratio q1/q2 has a meaning only for the trapezoid, index 2. For the other shapes "---" also
  // locks the cell, since CanEdit and Takes look at this text.
  return p->m_nTuiLiFenBu == 2 ? Fmt("%.3f", p->m_fQ1Q2) : CString("---");
}

// Chosen by the type number, while the cell texts go by the item's class.
CString CShengYuXiaHuaLiTableWnd::GetHangLieTiShi(int hang, int lie) {
  if (!m_pData) return CString();
  switch (m_pData->m_nType) {
    case KHZ_ZHONGLI: return GetTiShi_ZhongLi(hang, lie);
    case KHZ_YUYINGLI: return GetTiShi_YuYingLi(hang, lie);
    case KHZ_ZHUANGBAN: return GetTiShi_ZhuangBan(hang, lie);
    case KHZ_PINWALLZHUANG: return GetTiShi_Zhuang(hang, lie);
    default: return CString();
  }
}

CString CShengYuXiaHuaLiTableWnd::GetTiShi_ZhongLi(int, int) { return CString(); }
CString CShengYuXiaHuaLiTableWnd::GetTiShi_YuYingLi(int, int) { return CString(); }

CString CShengYuXiaHuaLiTableWnd::GetTiShi_ZhuangBan(int hang, int) {
  return hang == 1 ? CString(kShapeHint) : hang == 2 ? CString(kStandardNote) : hang == 3 ? CString(kRatioHint) : CString();
}

// The pile carries the same distributed thrust as the pile-plate wall.
CString CShengYuXiaHuaLiTableWnd::GetTiShi_Zhuang(int hang, int lie) { return GetTiShi_ZhuangBan(hang, lie); }

// Row 1 is the shape of the thrust except on the two masonry walls, where the same row is the
// thrust itself and is typed as a number.
int CShengYuXiaHuaLiTableWnd::UseCombo(int hang, int lie) {
  return m_pData && hang == 1 && lie == 2 && m_pData->m_nType != KHZ_ZHONGLI && m_pData->m_nType != KHZ_YUYINGLI;
}

CComboBox* CShengYuXiaHuaLiTableWnd::GetComboPtr(int hang, int lie) { return UseCombo(hang, lie) ? m_pCombo : nullptr; }

CString CShengYuXiaHuaLiTableWnd::GetComboText(int hang, int lie, int) { return ComboText(GetComboPtr(hang, lie)); }

// Row 1 can be a list text or a number depending on the wall, so the kind of cell is settled
// first; the number is read before the item's class decides which field receives it.
void CShengYuXiaHuaLiTableWnd::DealChangeData(int hang, int lie, CString str) {
  if (!m_pData || !Takes(hang, lie, str)) return;
  float v = 0;
  // The type is chosen from its list; every other row is a number. On a masonry
  // wall the thrust pushes and acts below the wall top, as its check before the
  // calculation also holds; the plate wall takes the signed thrust the pile does.
  const bool list = UseCombo(hang, lie) != 0;
  const bool masonryWall = m_pData->m_nType == KHZ_ZHONGLI || m_pData->m_nType == KHZ_YUYINGLI;
  // Row 2 of a masonry wall is the angle and may have either sign; rows 1 and 3, thrust and its
  // distance from the top, take 0 or more.
  const Least least = masonryWall && hang != 2 ? Least::kNotNegative : Least::kAny;
  // A list text is no number and Read would refuse it with a message, so list cells skip it; v
  // then stays 0 and is not used.
  if (!list && !Read(hang, lie, str, v, least)) return;
  // The conditional yields the field itself, not its value, so one assignment serves all three
  // rows.
  auto masonry = [&](auto* w) { (hang == 1 ? w->m_fTuiLi : hang == 2 ? w->m_fTuiLiJiao : w->m_fTuiLiH) = v; };
  if (auto* g = dynamic_cast<CKHZ_ZhongLi*>(m_pData)) masonry(g);
  else if (auto* a = dynamic_cast<CKHZ_YuYingLi*>(m_pData)) masonry(a);
  else if (auto* p = dynamic_cast<CKHZ_ZhuangBan*>(m_pData)) {
    if (hang == 1) {
      // A text outside the list gives -1 and keeps the stored type.
      if (const int i = IndexOf(kThrustShapes, str); i >= 0) p->m_nTuiLiFenBu = i;
      // The ratio row follows the type.
      InvalidateLie(2);
    } else if (hang == 2) {
      p->m_fTuiLi = v;
    } else {
      // Brought to the limits named in the caption: 3 is stored as 2, -1 as 0. The finite test is
      // there because std::clamp lets a NaN through.
      p->m_fQ1Q2 = std::isfinite(v) ? std::clamp(v, 0.0f, 2.0f) : 0;
    }
  }
  Send(pinwall_tables::kSketchUpdate);
}

// ---- masonry ---------------------------------------------------------------------------------

namespace {

// For this list and the four after it, the model stores the position, not the text. New entries
// belong at the end, or stored items would show another kind or grade.
const char* const kKindsTL[] = {"片石砌体", "小石子砼砌片石砌体", "块石砌体", "粗料石砌体", "砼块砌体标号150", "砼块砌体标号200"};
const char* const kMortarsTL[] = {"75", "100", "150", "200"};
const char* const kKindsGL[] = {"片石砌体", "块石砌体"};
const char* const kMortarsGL[] = {"10", "7.5", "5", "2.5", "1.5"};
const char* const kStonesGL[] = {"50", "40", "30", "25"};
const char kCourses[] = "该参数影响墙身截面强度验算";
const char kGround[] = "该参数用于基底倾斜时，地基土的抗剪验算";

// The masonry fields of either masonry wall (both models keep them under the same names).
struct Masonry {
  // These point into the wall itself, so writing through them changes the model. The set is built
  // anew in each call and not kept, so it cannot outlive the wall.
  float *gama, *ya, *jian, *la, *wanla, *wugong, *diji;
  int *qitiTL, *shajiangTL, *qitiGL, *shajiangGL, *shiliaoGL;
};

// The values fill Masonry by position: seven floats, then five ints, in the order of its
// declaration. Swapping two of the same type would still compile and would store one parameter in
// another's field.
template <class W>
Masonry Fields(W& w) {
  return {&w.m_fGama,     &w.m_fYaYingLi,    &w.m_fJianYingLi, &w.m_fLaYingLi,    &w.m_fWanLaYingLi, &w.m_fMoCa_WuGong,
          &w.m_fMoCa_DiJi, &w.m_nQiTi_TL,    &w.m_nShaJiang_TL, &w.m_nQiTi_GL,    &w.m_nShaJiang_GL, &w.m_nShiLiao_GL};
}

// False for any other item and for a null pointer, as dynamic_cast of null gives null. out is then
// left as it was, and callers must not use it.
bool FieldsOf(CDTQ_Base* m, Masonry& out) {
  if (auto* g = dynamic_cast<CKHZ_ZhongLi*>(m)) return out = Fields(*g), true;
  if (auto* a = dynamic_cast<CKHZ_YuYingLi*>(m)) return out = Fields(*a), true;
  return false;
}

// The least a number row of the masonry takes, as the wall's check before the calculation holds it.
CPinwallRowTable::Least MasonryLeast(int standard, int hang) {
  using L = CPinwallRowTable::Least;
  // Row numbers differ by standard: the foundation's friction is row 5 here, row 6 under BZ_GONGLU
  // and row 7 otherwise. The list rows never ask for a least value.
  if (standard == BZ_TIELU) return hang == 1 || hang == 5 ? L::kPositive : L::kNotNegative;
  if (standard == BZ_GONGLU) return hang == 1 || hang == 6 ? L::kPositive : L::kNotNegative;
  // Weight, compression and shear carry the wall; tension and bending may be left at 0.
  return hang <= 3 || hang == 7 ? L::kPositive : L::kNotNegative;
}

// A stored list index is first brought into its list, in the model.
template <size_t N>
const char* Named(int* v, const char* const (&list)[N]) {
  *v = std::clamp(*v, 0, int(N) - 1);
  // A stored 9 with the four mortar grades of kMortarsTL becomes 3 and shows "200".
  return list[*v];
}

}  // namespace

// The grid owns its lists. Deleting is also right when OnCreate never ran, as the pointers are
// then still null.
CWuGongQiTiTableWnd::~CWuGongQiTiTableWnd() {
  for (CTabCombo* c : m_combos) delete c;
}

int CWuGongQiTiTableWnd::OnCreate(LPCREATESTRUCT cs) {
  const int r = CPinwallRowTable::OnCreate(cs);
  // The lists are created together, so the first stands for all of them.
  if (!m_combos[0]) {
    for (CTabCombo*& c : m_combos) c = MakeCombo(this);
    // The lists hold the standard's kinds and grades as read now; an item keeps its standard while its dialog is open.
    const int standard = m_pData ? m_pData->m_nBiaoZhun : 0;
    // Under BZ_TIELU the third list stays empty, and under a standard that is neither of the two
    // all of them do. ListOf never leads to an empty one.
    if (standard == BZ_TIELU) {
      Fill(m_combos[0], kKindsTL);
      Fill(m_combos[1], kMortarsTL);
    } else if (standard == BZ_GONGLU) {
      Fill(m_combos[0], kKindsGL);
      Fill(m_combos[1], kMortarsGL);
      Fill(m_combos[2], kStonesGL);
    }
  }
  return r;
}

void CWuGongQiTiTableWnd::InitialAllData() {
  // This grid has no heading: there is no picture, the title is one unit high, and
  // GetHangLieString returns empty text for row 0.
  m_nTitleBitmap = 0;
  SetLieWidth({190, 130});
  m_nTitleHeight = 1;
  m_nHangHeight = 20;
  const int standard = m_pData ? m_pData->m_nBiaoZhun : 0;
  // These counts match the lengths of the caption and tip arrays for each standard, which are
  // indexed by hang - 1.
  m_nHangNum = standard == BZ_TIELU ? 5 : standard == BZ_GONGLU ? 6 : 7;
}

// Gives the number of a row's list, counted from 1, with 0 for a row that takes a number. Under
// BZ_TIELU row 3 gives 2, which GetComboPtr turns into m_combos[1].
int CWuGongQiTiTableWnd::ListOf(int hang) const {
  const int standard = m_pData ? m_pData->m_nBiaoZhun : 0;
  if (standard == BZ_TIELU) return hang == 2 || hang == 3 ? hang - 1 : 0;
  if (standard == BZ_GONGLU) return hang >= 2 && hang <= 4 ? hang - 1 : 0;
  return 0;
}

CString CWuGongQiTiTableWnd::GetHangLieString(int hang, int lie) {
  Masonry f{};
  // FieldsOf fails on a null item, so m_pData can be used without another test after this line.
  if (hang < 1 || hang > GetHangNum() || lie < 1 || lie > 2 || !FieldsOf(m_pData, f)) return CString();
  const int standard = m_pData->m_nBiaoZhun;
  if (standard == BZ_TIELU) {
    static const char* const kCaptions[] = {"圬工砌体容重(kN/m3)", "砌体种类", "水泥砂浆或小石子砼标号", "圬工之间摩擦系数",
                                            "地基土摩擦系数"};
    if (lie == 1) return kCaptions[hang - 1];
    switch (hang) {
      case 1: return Fmt("%.3f", *f.gama);
      case 2: return Named(f.qitiTL, kKindsTL);
      case 3: return Named(f.shajiangTL, kMortarsTL);
      case 4: return Fmt("%.3f", *f.wugong);
      default: return Fmt("%.3f", *f.diji);
    }
  }
  if (standard == BZ_GONGLU) {
    static const char* const kCaptions[] = {"圬工砌体容重(kN/m3)", "砌体种类", "砂浆标号", "石料强度(MPa)", "圬工之间摩擦系数",
                                            "地基土摩擦系数"};
    if (lie == 1) return kCaptions[hang - 1];
    switch (hang) {
      case 1: return Fmt("%.3f", *f.gama);
      case 2: return Named(f.qitiGL, kKindsGL);
      case 3: return Named(f.shajiangGL, kMortarsGL);
      case 4: return Named(f.shiliaoGL, kStonesGL);
      case 5: return Fmt("%.3f", *f.wugong);
      default: return Fmt("%.3f", *f.diji);
    }
  }
  static const char* const kCaptions[] = {"圬工砌体容重(kN/m3)",       "墙身砌体容许压应力(kPa)", "墙身砌体容许剪应力(kPa)",
                                          "墙身砌体容许拉应力(kPa)",   "墙身砌体容许弯曲拉应力(kPa)", "圬工之间摩擦系数",
                                          "地基土摩擦系数"};
  if (lie == 1) return kCaptions[hang - 1];
  // The order must follow the captions above, and DealChangeData uses the same order to store.
  float* const values[] = {f.gama, f.ya, f.jian, f.la, f.wanla, f.wugong, f.diji};
  return Fmt("%.3f", *values[hang - 1]);
}

CString CWuGongQiTiTableWnd::GetHangLieTiShi(int hang, int) {
  // The row bound comes from the same standard that selects the tip array below, which keeps hang
  // - 1 inside it.
  if (!m_pData || hang < 1 || hang > GetHangNum()) return CString();
  const int standard = m_pData->m_nBiaoZhun;
  if (standard == BZ_TIELU) {
    static const char* const kTips[] = {"一般取22~23kN/m3", "    不同砌体种类依其标号对应不同的\n墙身设计允许压、剪、拉、弯应力值",
                                        "    不同标号依砌体种类对应不同的\n墙身设计允许压、剪、拉、弯应力值", kCourses, kGround};
    return kTips[hang - 1];
  }
  if (standard == BZ_GONGLU) {
    static const char* const kTips[] = {"一般取23kN/m3",
                                        "    不同砌体种类，依其砂浆标号，石料\n强度对应不同的设计允许压、剪、拉、弯\n应力值",
                                        "    不同砂浆标号，依砌体种类、石料\n强度对应不同的设计允许压、剪、拉、\n弯应力值",
                                        "    不同石料强度，依砌体种类、砂浆\n标号对应不同的设计允许压、剪、拉、\n弯应力值",
                                        kCourses, "该参数用于基底倾斜时，地基土\n的抗剪验算"};
    return kTips[hang - 1];
  }
  static const char* const kTips[] = {"一般取23kN/m3", "一般取500~4700kPa", "一般取40~340kPa", "一般取60~340kPa",
                                      "一般取60~160kPa", kCourses,           kGround};
  if (hang == 1 && m_pData->m_nType == KHZ_ZHONGLI) return ",一般取23kN/m3";
  return kTips[hang - 1];
}

int CWuGongQiTiTableWnd::UseCombo(int hang, int lie) { return lie == 2 && ListOf(hang) > 0; }

CComboBox* CWuGongQiTiTableWnd::GetComboPtr(int hang, int lie) {
  // Testing UseCombo first ensures ListOf is at least 1 here, so the index cannot fall below 0.
  return UseCombo(hang, lie) ? m_combos[size_t(ListOf(hang) - 1)] : nullptr;
}

CString CWuGongQiTiTableWnd::GetComboText(int hang, int lie, int) { return ComboText(GetComboPtr(hang, lie)); }

void CWuGongQiTiTableWnd::DealChangeData(int hang, int lie, CString str) {
  Masonry f{};
  // FieldsOf comes last and has to succeed before m_pData is used for the standard below.
  if (!Takes(hang, lie, str) || !FieldsOf(m_pData, f)) return;
  float v = 0;
  // Masonry has weight and strength; no friction coefficient is negative, and the
  // foundation's must hold the wall at all.
  if (!UseCombo(hang, lie) && !Read(hang, lie, str, v, MasonryLeast(m_pData->m_nBiaoZhun, hang))) return;
  // A list text that is none of the list's items keeps the stored index.
  auto pick = [&](int* index, int i) {
    if (i >= 0) *index = i;
  };
  const int standard = m_pData->m_nBiaoZhun;
  if (standard == BZ_TIELU) {
    switch (hang) {
      case 1: *f.gama = v; break;
      case 2: pick(f.qitiTL, IndexOf(kKindsTL, str)); break;
      case 3: pick(f.shajiangTL, IndexOf(kMortarsTL, str)); break;
      case 4: *f.wugong = v; break;
      default: *f.diji = v;
    }
  } else if (standard == BZ_GONGLU) {
    switch (hang) {
      case 1: *f.gama = v; break;
      case 2: pick(f.qitiGL, IndexOf(kKindsGL, str)); break;
      case 3: pick(f.shajiangGL, IndexOf(kMortarsGL, str)); break;
      case 4: pick(f.shiliaoGL, IndexOf(kStonesGL, str)); break;
      case 5: *f.wugong = v; break;
      default: *f.diji = v;
    }
  } else {
    // No row under this standard is a list, so v holds a number read for each of them. The order
    // is that of GetHangLieString.
    float* const values[] = {f.gama, f.ya, f.jian, f.la, f.wanla, f.wugong, f.diji};
    *values[hang - 1] = v;
  }
  // The masonry shows in no sketch and in no other grid: nobody is told.
}

// ---- plate types and embedded layers of the pile-plate wall -----------------------------------

void CBanLeiXingTableWnd::InitialAllData() {
  // The cast is made once, at the first layout with an item, and kept. For any item other than a
  // pile-plate wall it stays null and the grid has no rows.
  if (!m_pPlate) m_pPlate = dynamic_cast<CKHZ_ZhuangBan*>(m_pData);
  m_nTitleBitmap = 188;
  SetLieWidth({32, 44, 43, 31});
  m_nTitleHeight = 36;
  m_nHangHeight = 20;
  m_nHangNum = m_pPlate ? std::clamp(m_pPlate->m_nBanNum, 0, CKHZ_ZhuangBan::kMaxBan) : 0;
}

CString CBanLeiXingTableWnd::GetHangLieString(int hang, int lie) {
  static const char* const kTitles[] = {"板类\n型号", "板厚\n(m)", "板宽\n(m)", "板块\n数"};
  if (hang == 0) return lie >= 1 && lie <= 4 ? kTitles[lie - 1] : "";
  // The count is read afresh and held to kMaxBan, so a row left from an earlier layout or an
  // oversized stored count does not index past the plate arrays.
  if (!m_pPlate || hang < 1 || hang > std::min(m_pPlate->m_nBanNum, CKHZ_ZhuangBan::kMaxBan) || lie < 1 || lie > 4)
    return CString();
  CString s;
  switch (lie) {
    case 1: s.Format("%d", hang); return s;
    case 2: return Fmt("%.3f", m_pPlate->m_fBanHou[hang - 1]);
    case 3: return Fmt("%.3f", m_pPlate->m_fBanKuan[hang - 1]);
    default: s.Format("%d", m_pPlate->m_nBanShu[hang - 1]); return s;
  }
}

void CBanLeiXingTableWnd::DealChangeData(int hang, int lie, CString str) {
  // The last test repeats the bound of GetHangLieString before the plate arrays are written.
  if (!m_pPlate || !Takes(hang, lie, str) || hang > std::min(m_pPlate->m_nBanNum, CKHZ_ZhuangBan::kMaxBan)) return;
  // A plate has thickness and width; its count of plates is never negative.
  if (lie == 4) {
    // The array element itself is handed over, as it is only written when the number is accepted.
    // The same goes for thickness and width below.
    if (!ReadWhole(hang, lie, str, m_pPlate->m_nBanShu[hang - 1], Least::kNotNegative)) return;
  } else if (!Read(hang, lie, str, lie == 2 ? m_pPlate->m_fBanHou[hang - 1] : m_pPlate->m_fBanKuan[hang - 1],
                   Least::kPositive)) {
    return;
  }
  // The plates change the pile's loading and the layer grid's neighbour: both tables are laid out again.
  Send(pinwall_tables::kTableUpdate, 1);
  Send(pinwall_tables::kSketchUpdate);
}

void CQianRuTuCengTableWnd::InitialAllData() {
  // Kept after the first successful cast, as in the plate grid.
  if (!m_pPlate) m_pPlate = dynamic_cast<CKHZ_ZhuangBan*>(m_pData);
  m_nTitleBitmap = 189;
  // The unit lines of three headings need more than the title picture's columns gave them in this font.
  SetLieWidth({32, 44, 52, 56, 62, 55});
  m_nTitleHeight = 36;
  m_nHangHeight = 20;
  m_nHangNum = m_pPlate ? std::clamp(m_pPlate->m_nTuCengNum, 0, CKHZ_ZhuangBan::kMaxCeng) : 0;
}

CString CQianRuTuCengTableWnd::GetHangLieString(int hang, int lie) {
  static const char* const kTitles[] = {"土层\n序号", "土层厚\n(m)", "重度\n(kN/m3)", "M\n(MN/m4)", "C\n(MN/m3.5)", "K\n(MN/m3)"};
  if (hang == 0) return lie >= 1 && lie <= 6 ? kTitles[lie - 1] : "";
  // Read afresh and held to kMaxCeng, for the same reason as in the plate grid: hang - 1 indexes
  // the layer arrays.
  if (!m_pPlate || hang < 1 || hang > std::min(m_pPlate->m_nTuCengNum, CKHZ_ZhuangBan::kMaxCeng) || lie < 1 || lie > 6)
    return CString();
  const int i = hang - 1;
  switch (lie) {
    case 1: {
      CString s;
      s.Format("%d", hang);
      return s;
    }
    case 2: return Fmt("%.3f", m_pPlate->m_fTuCengHou[i]);
    case 3: return Fmt("%.2f", m_pPlate->m_fTuCengGama[i]);
    default: {
      // Only the method's own coefficient applies.
      const float* coef[] = {m_pPlate->m_fM, m_pPlate->m_fC, m_pPlate->m_fK};
      // Columns 4, 5 and 6 belong to methods 0, 1 and 2. With m_nFangFa at 1, column 5 shows C,
      // while columns 4 and 6 show "---" and cannot be typed.
      return m_pPlate->m_nFangFa == lie - 4 ? Fmt("%.3f", coef[lie - 4][i]) : CString("---");
    }
  }
}

void CQianRuTuCengTableWnd::DealChangeData(int hang, int lie, CString str) {
  if (!m_pPlate || !Takes(hang, lie, str) || hang > std::min(m_pPlate->m_nTuCengNum, CKHZ_ZhuangBan::kMaxCeng)) return;
  const int i = hang - 1;
  float v = 0;
  // A layer has thickness and weight; the soil's coefficient resists, never pulls.
  if (!Read(hang, lie, str, v, lie <= 3 ? Least::kPositive : Least::kNotNegative)) return;
  // The method need not be tested again: Takes has already refused a column that shows "---".
  float* coef[] = {m_pPlate->m_fM, m_pPlate->m_fC, m_pPlate->m_fK};
  if (lie == 2) m_pPlate->m_fTuCengHou[i] = v;
  else if (lie == 3) m_pPlate->m_fTuCengGama[i] = v;
  else coef[lie - 4][i] = v;
  Send(pinwall_tables::kSketchUpdate);
}

// ---- the masonry walls' bodies ---------------------------------------------------------------

namespace {
// The position is the stored value of a switch: 0 for the first text, 1 for the second.
const char* const kNoYes[] = {"否", "是"};
}  // namespace

CQiangShenTableWnd::~CQiangShenTableWnd() { delete m_pCombo; }

int CQiangShenTableWnd::OnCreate(LPCREATESTRUCT cs) {
  const int r = CPinwallRowTable::OnCreate(cs);
  if (!m_pCombo) {
    m_pCombo = MakeCombo(this);
    Fill(m_pCombo, kNoYes);
  }
  return r;
}

void CQiangShenTableWnd::InitialAllData() {
  m_nTitleBitmap = 129;
  SetLieWidth({190, 100});
  m_nTitleHeight = 21;
  m_nHangHeight = 20;
  // The row numbers are shared by SwitchOf, Applies, ValueOf, the captions, the tips and CanEdit.
  // Rows 1 to 12 mean the same on both walls; rows 13 to 16 are the key on a gravity wall and the
  // anchors on an anchored one.
  m_nHangNum = 16;
}

// Returns the model's own switch for a row, brought to 0 or 1, or null when the row is none. Row
// 13 is a switch on the gravity wall only. It does not ask whether the row applies at present, so
// callers settle that first.
int* CQiangShenTableWnd::SwitchOf(int hang) {
  TakeWall();
  CDTQ_Wall* w = m_pGravity ? static_cast<CDTQ_Wall*>(m_pGravity) : m_pAnchored;
  if (!w) return nullptr;
  int* v = nullptr;
  if (hang == 6) v = m_pGravity ? &m_pGravity->m_nTaiJie : &m_pAnchored->m_nTaiJie;
  else if (hang == 11) v = m_pGravity ? &m_pGravity->m_nTaiJieTongPo : &m_pAnchored->m_nTaiJieTongPo;
  else if (hang == 13 && m_pGravity) v = &m_pGravity->m_nTuSun;
  if (v) *v = std::clamp(*v, 0, 1);
  return v;
}

// Decides which rows are open for the wall as it stands. The cell text, ValueOf and UseCombo all
// go by it, so a row is shown, typed and listed under one rule.
bool CQiangShenTableWnd::Applies(int hang) {
  TakeWall();
  if (!m_pGravity && !m_pAnchored) return false;
  // Only this copy is clamped; the stored switch is corrected in SwitchOf.
  const int steps = m_pGravity ? std::clamp(m_pGravity->m_nTaiJie, 0, 1) : std::clamp(m_pAnchored->m_nTaiJie, 0, 1);
  const int sameSlope = m_pGravity ? m_pGravity->m_nTaiJieTongPo : m_pAnchored->m_nTaiJieTongPo;
  if (m_pGravity && m_pGravity->m_nJiChuLeiXing != 0) m_pGravity->m_nTuSun = 0;  // a foundation leaves no room for a key
  // Must follow the reset above, or a key stored earlier would still open rows 14 to 16 and close
  // row 5 on a wall with a foundation.
  const bool key = m_pGravity && m_pGravity->m_nTuSun == 1;
  switch (hang) {
    // On a gravity wall the sloping base is open only with neither foundation nor key; an anchored
    // wall always has it.
    case 5: return !m_pGravity || (m_pGravity->m_nJiChuLeiXing == 0 && !key);
    case 7: case 8: case 9: case 10: case 11: return steps == 1;
    // The steps' own face slope is needed only when it is not taken over from the wall face.
    case 12: return steps == 1 && sameSlope != 1;
    case 13: return !m_pGravity || m_pGravity->m_nJiChuLeiXing == 0;
    // On the gravity wall these are the key's sizes; on the anchored wall they are anchor values
    // and are always open.
    case 14: case 15: case 16: return !m_pGravity || key;
    default: return hang >= 1 && hang <= 16;
  }
}

// Null means the row has no number at present: it is closed, it is a switch, or it is out of
// range. Otherwise the pointer leads into the model, and writing through it changes the wall.
float* CQiangShenTableWnd::ValueOf(int hang) {
  TakeWall();
  if (!Applies(hang)) return nullptr;
  auto shared = [hang](auto* w) -> float* {
    // The null entries at rows 6 and 11 are the switches; they hold the places so that hang - 1
    // finds the right field.
    float* const rows[] = {&w->m_fH,  &w->m_fDingKuan, &w->m_fMianPo, &w->m_fBeiPo, &w->m_fDiPo,   nullptr,
                           &w->m_fB1, &w->m_fH1,       &w->m_fB2,     &w->m_fH2,    nullptr,        &w->m_fTaiJiePo};
    return hang >= 1 && hang <= 12 ? rows[hang - 1] : nullptr;
  };
  if (hang <= 12) return m_pGravity ? shared(m_pGravity) : shared(m_pAnchored);
  // Row 13 of the gravity wall is the key's switch and so has no number here.
  if (m_pGravity) return hang == 14 ? &m_pGravity->m_fBT1 : hang == 15 ? &m_pGravity->m_fBT : hang == 16 ? &m_pGravity->m_fHT : nullptr;
  float* const anchors[] = {&m_pAnchored->m_fMaoGanJianJu, &m_pAnchored->m_fYuLaLi, &m_pAnchored->m_fMaoGuL,
                            &m_pAnchored->m_fMaoGanDingWei};
  return hang >= 13 && hang <= 16 ? anchors[hang - 13] : nullptr;
}

CString CQiangShenTableWnd::GetHangLieString(int hang, int lie) {
  static const char* const kShared[] = {"墙身高(m)", "墙顶宽(m)", "面坡倾斜坡度(1:m)", "背坡倾斜坡度(1:m)",
                                        "墙底倾斜坡率(m:1)", "是否采用扩展墙趾台阶", "墙趾台阶b1(m)", "墙趾台阶h1(m)",
                                        "墙趾台阶b2(m)", "墙趾台阶h2(m)", "墙趾台阶与墙面坡坡度相同", "墙趾台阶面坡坡度(1:m)"};
  static const char* const kKey[] = {"是否采用防滑凸榫", "防滑凸榫尺寸BT1(m)", "防滑凸榫尺寸BT(m)", "防滑凸榫尺寸HT(m)"};
  static const char* const kAnchors[] = {"锚杆间距(m)", "锚杆有效预拉力(kN)", "锚杆锚固段长度(m)", "锚杆定位距离(m)"};
  if (hang == 0) return lie == 1 ? "参数名称" : lie == 2 ? "参数值" : "";
  TakeWall();
  if ((!m_pGravity && !m_pAnchored) || hang < 1 || hang > 16 || lie < 1 || lie > 2) return CString();
  if (lie == 1) return hang <= 12 ? kShared[hang - 1] : m_pGravity ? kKey[hang - 13] : kAnchors[hang - 13];
  // Asked before the switch, so that a closed switch row shows "---" rather than its stored
  // answer; this also keeps Takes from accepting input for it.
  if (!Applies(hang)) return "---";
  if (int* sw = SwitchOf(hang)) return kNoYes[*sw];
  float* v = ValueOf(hang);
  return v ? Fmt("%.3f", *v) : CString("---");
}

CString CQiangShenTableWnd::GetHangLieTiShi(int hang, int) {
  TakeWall();
  switch (hang) {
    case 1: return "墙顶到墙趾点的垂直距离";
    case 2: return m_pGravity ? "计算目标为设计时，此参数为设计参数" : "    计算目标为设计时，此参数\n为设计参数。";
    case 3: return "    此值交互为m值，面坡不倾斜时，\n交互为0。";
    case 4: return "    此值交互为m值，背坡不倾斜时，\n交互为0。";
    case 5: return "    此值交互为m值，墙底不倾斜时，\n交互为0。";
    case 6: return "设置该参数可增强挡墙稳定性";
    case 7: case 8: case 9: case 10: return "计算目标为设计时，可设计此参数";
    case 11: return "    此值交互为m的大小，与墙面坡\n坡度相同时不用交互。";
    default: break;
  }
  // Rows 13 to 16 differ between the walls, so their tips are chosen after the shared ones.
  if (m_pGravity) return hang == 13 ? "设置该参数可增强挡墙稳定性" : "";
  switch (hang) {
    case 13: return "    该参数为计算每米挡墙中\n锚杆排数的依据，一般应大于\n锚孔直径的20倍，且不小于1\n米。";
    case 14: return "    该参数影响挡墙稳定性及\n应力的大小。";
    case 15: return "该参数不影响任何计算";
    case 16: return "锚杆距墙背的距离";
    default: return CString();
  }
}

int CQiangShenTableWnd::CanEdit(int hang, int lie) {
  if (!CPinwallRowTable::CanEdit(hang, lie) || lie != 2) return 0;
  TakeWall();
  // A design finds the top width and the toe steps.
  const int goal = m_pGravity ? m_pGravity->m_nJiSuanMuBiao : m_pAnchored ? m_pAnchored->m_nJiSuanMuBiao : 0;
  // With the goal at 1, rows 2 and 7 to 10 are results and locked, even though they show numbers
  // and not "---".
  return goal == 1 && (hang == 2 || (hang >= 7 && hang <= 10)) ? 0 : 1;
}

int CQiangShenTableWnd::UseCombo(int hang, int lie) { return lie == 2 && Applies(hang) && SwitchOf(hang) != nullptr; }

CComboBox* CQiangShenTableWnd::GetComboPtr(int hang, int lie) { return UseCombo(hang, lie) ? m_pCombo : nullptr; }

CString CQiangShenTableWnd::GetComboText(int hang, int lie, int) { return ComboText(GetComboPtr(hang, lie)); }

// Finds a row by its caption for the present wall, since rows 13 to 16 are named differently on
// the two. 0 means not found and cannot be mistaken for a row, as the search starts at 1.
int CQiangShenTableWnd::RowOf(const char* caption) {
  for (int hang = 1; hang <= 16; ++hang)
    if (GetHangLieString(hang, 1) == caption) return hang;
  return 0;
}

void CQiangShenTableWnd::DealChangeData(int hang, int lie, CString str) {
  if (!Takes(hang, lie, str) || lie != 2) return;
  // The switch is tried first, because ValueOf gives null for switch rows and the input would be
  // dropped. Takes has already ruled out closed rows.
  if (int* sw = SwitchOf(hang)) {
    // A text that is neither leaves the switch as it was.
    for (int i = 0; i < 2; ++i)
      if (str == kNoYes[i]) *sw = i;
    // The rows the switch opens or closes show their value or "---" at once.
    InvalidateLie(2);
  } else if (float* v = ValueOf(hang)) {
    // Read writes into the wall only on success, so a refused input leaves the field alone and the
    // sketch is not told.
    if (!Read(hang, lie, str, *v)) return;
  } else {
    return;
  }
  Send(pinwall_tables::kSketchUpdate);
}

// ---- the landslide's slip surface and ground line -------------------------------------------

void CLandslideLineHeaderTable::InitialAllData() {
  m_nTitleBitmap = 0;
  SetLieWidth({190, 100});
  m_nTitleHeight = 1;
  m_nHangHeight = 20;
  m_nHangNum = 2;
}

CString CLandslideLineHeaderTable::GetHangLieString(int hang, int lie) {
  if (!m_pData || hang < 1 || hang > 2 || lie < 1 || lie > 2) return CString();
  // The two captions come from members, so one class serves several lines; Count and Start give
  // access to the fields of the line in question.
  if (lie == 1) return hang == 1 ? m_pCount : m_pStart;
  if (hang == 2) return Fmt("%.3f", Start());
  CString s;
  s.Format("%d", Count());
  return s;
}

CString CLandslideLineHeaderTable::GetHangLieTiShi(int hang, int) {
  if (hang == 1) return "该参数限定为1~100个";
  if (hang == 2) return "    确定坡面、滑动面、水位面的\n相对位置";
  return CString();
}

void CLandslideLineHeaderTable::DealChangeData(int hang, int lie, CString str) {
  if (!m_pData || !Takes(hang, lie, str)) return;
  if (hang == 1) {
    int typed = 0;
    if (!ReadWhole(hang, lie, str, typed)) return;
    // A count beyond what a line can hold is brought into range, not refused.
    const int n = std::clamp(typed, 1, pilex::kHuaPoMaxSegments);
    // Stored first, then sent, so the tables read the new count. An unchanged count causes no new
    // layout.
    if (n != Count()) {
      Count() = n;
      Send(pinwall_tables::kTableUpdate, 1);
    }
  } else {
    if (!Read(hang, lie, str, Start())) return;
    // AfterStart works on the start just stored, so it must follow Read. A negative code means no
    // other table is affected; any other is passed on to the parent.
    if (const int code = AfterStart(); code >= 0) Send(pinwall_tables::kTableUpdate, WPARAM(code));
  }
  Send(pinwall_tables::kSketchUpdate);
}

// The water may not start above the ground. If the ground's start drops from 10 to 8 while the
// water starts at 9, the water is set to 8 and 3 is returned for the table update. m_pData is not
// tested here, as the caller has done so.
int CPoMianXianCanShuTableWnd::AfterStart() {
  if (m_pData->m_fShuiMianY0 <= m_pData->m_fPoMianY0) return -1;
  m_pData->m_fShuiMianY0 = m_pData->m_fPoMianY0;
  return 3;
}

void CPoMianXianTableWnd::InitialAllData() {
  CSegmentRowTable::InitialAllData();
  // Replaces the five widths the base has just set, so it has to come after that call; the sixth
  // column is for the number of loads.
  SetLieWidth({32, 54, 54, 54, 54, 58});
}

int CPoMianXianTableWnd::SegmentCount() const {
  return m_pData ? std::clamp(m_pData->m_nPoMianNum, 0, pilex::kHuaPoMaxSegments) : 0;
}

int CPoMianXianTableWnd::CanEdit(int hang, int lie) {
  // The base grid would refuse the loads column, so it goes straight to the family's general rule.
  return lie == kLoads ? CPinwallRowTable::CanEdit(hang, lie) : CSegmentRowTable::CanEdit(hang, lie);
}

CString CPoMianXianTableWnd::GetHangLieString(int hang, int lie) {
  // The headings stand in for the title picture: broken onto two lines, each fits its narrow column.
  static const char* const kTitles[] = {"折线\n序号", "水平投\n影长(m)", "竖向投\n影长(m)", "坡线长\n(m)", "坡线仰\n角(度)", "附加荷\n载数"};
  if (hang == 0) return lie >= 1 && lie <= kLoads ? kTitles[lie - 1] : "";
  if (lie != kLoads) return CSegmentRowTable::GetHangLieString(hang, lie);
  // Without an item the count is 0 and this returns, which covers the use of m_pData below.
  if (hang < 1 || hang > SegmentCount()) return CString();
  CString s;
  s.Format("%d", m_pData->m_PoMian[hang - 1].m_nFuJiaLiNum);
  return s;
}

void CPoMianXianTableWnd::DealChangeData(int hang, int lie, CString str) {
  // The row test also stands in for a null test: without an item SegmentCount is 0, so any row
  // Takes would accept is turned away before m_pData is used.
  if (hang > SegmentCount() || lie < kDx || lie > kLoads || lie == kLength || lie == kAngle || !Takes(hang, lie, str))
    return;
  CHuaMianXianDuan& seg = m_pData->m_PoMian[hang - 1];
  if (lie == kLoads) {
    int typed = 0;
    if (!ReadWhole(hang, lie, str, typed)) return;
    // A count beyond what a segment holds is brought into range; only a changed count re-lists the loads.
    const int n = std::clamp(typed, 0, pilex::kHuaPoMaxLoads);
    // 0 is a valid count here, unlike for the lines themselves: a segment may carry no load.
    if (n != seg.m_nFuJiaLiNum) {
      seg.m_nFuJiaLiNum = n;
      Send(pinwall_tables::kTableUpdate, 2);
    }
  } else {
    float v = 0;
    if (!Read(hang, lie, str, v)) return;
    // A segment with no width has no slice to weigh.
    if (lie == kDx) seg.m_fDx = std::max(v, 0.001f);
    else seg.m_fDy = v;
    // Length and angle in this row depend on either projection.
    InvalidateHang(hang);
  }
  Send(pinwall_tables::kSketchUpdate);
}

void CPoMianHeZaiTableWnd::InitialAllData() {
  m_nTitleBitmap = 195;
  SetLieWidth({32, 69, 85, 84});
  m_nTitleHeight = 36;
  m_nHangHeight = 20;
  // Read at every layout, so the page's UpdateTable shows the new loads.
  m_nHangNum = LoadCount();
}

// Each segment's count is clamped exactly as in Locate. The two must agree, or the grid would show
// rows that lead to no load.
int CPoMianHeZaiTableWnd::LoadCount() const {
  if (!m_pData) return 0;
  int n = 0;
  for (int i = 0; i < std::clamp(m_pData->m_nPoMianNum, 0, pilex::kHuaPoMaxSegments); ++i)
    n += std::clamp(m_pData->m_PoMian[i].m_nFuJiaLiNum, 0, pilex::kHuaPoMaxLoads);
  return n;
}

// Turns a row of the flat list into segment s and load l, both from 0. With 2, 0 and 3 loads, row
// 4 passes the first two segments with before at 2 and ends at s = 2, l = 1, shown as "3-2". On
// false, s and l give no valid position.
bool CPoMianHeZaiTableWnd::Locate(int hang, int& s, int& l) const {
  if (!m_pData || hang < 1) return false;
  int before = 0;
  for (s = 0; s < std::clamp(m_pData->m_nPoMianNum, 0, pilex::kHuaPoMaxSegments); ++s) {
    const int loads = std::clamp(m_pData->m_PoMian[s].m_nFuJiaLiNum, 0, pilex::kHuaPoMaxLoads);
    if (hang <= before + loads) {
      l = hang - 1 - before;
      return true;
    }
    before += loads;
  }
  return false;
}

int CPoMianHeZaiTableWnd::CanEdit(int hang, int lie) {
  return lie >= kDistance && lie <= kPy && CPinwallRowTable::CanEdit(hang, lie);
}

CString CPoMianHeZaiTableWnd::GetHangLieString(int hang, int lie) {
  static const char* const kTitles[] = {"力序\n号", "距离(m)", "X 分量(kN)", "Y 分量(kN)"};
  if (hang == 0) return lie >= 1 && lie <= kPy ? kTitles[lie - 1] : "";
  int s = 0, l = 0;
  // Locate also fails without an item, so m_pData may be used below it.
  if (lie < kNo || lie > kPy || !Locate(hang, s, l)) return CString();
  const CFuJiaLi& f = m_pData->m_PoMian[s].m_FuJiaLi[l];
  if (lie == kNo) {
    CString t;
    t.Format("%d-%d", s + 1, l + 1);
    return t;
  }
  return Fmt("%.3f", lie == kDistance ? f.m_fDingWei : lie == kPx ? f.m_fPx : f.m_fPy);
}

void CPoMianHeZaiTableWnd::DealChangeData(int hang, int lie, CString str) {
  int s = 0, l = 0;
  if (lie < kDistance || lie > kPy || !Locate(hang, s, l) || !Takes(hang, lie, str)) return;
  CFuJiaLi& f = m_pData->m_PoMian[s].m_FuJiaLi[l];
  float v = 0;
  if (!Read(hang, lie, str, v)) return;
  // A negative distance is stored as 0 without a message, while the two force components keep
  // their sign.
  if (lie == kDistance) f.m_fDingWei = v < 0 ? 0 : v;
  else if (lie == kPx) f.m_fPx = v;
  else f.m_fPy = v;
  InvalidateHang(hang);
  Send(pinwall_tables::kSketchUpdate);
}

// ---- the water line --------------------------------------------------------------------------

void CShuiMianXianCanShuTableWnd::InitialAllData() {
  m_nTitleBitmap = 0;
  SetLieWidth({190, 100});
  m_nTitleHeight = 1;
  m_nHangHeight = 20;
  m_nHangNum = 2;
}

CString CShuiMianXianCanShuTableWnd::GetHangLieString(int hang, int lie) {
  if (!m_pData || hang < 1 || hang > 2 || lie < 1 || lie > 2) return CString();
  if (lie == 1) return hang == 1 ? "水面线段数" : "水面线起始点标高(m)";
  // Shown as stored; this grid does not compare the water's start with the ground's.
  if (hang == 2) return Fmt("%.3f", m_pData->m_fShuiMianY0);
  CString s;
  s.Format("%d", m_pData->m_nShuiMianNum);
  return s;
}

CString CShuiMianXianCanShuTableWnd::GetHangLieTiShi(int hang, int) {
  if (hang == 1) return "     该参数最大为 100，软件假定\n首末两段两侧水面自动水平延伸，\n用户可以不必输入。";
  if (hang == 2) return "定水位面与坡面滑面的相对位置";
  return CString();
}

void CShuiMianXianCanShuTableWnd::DealChangeData(int hang, int lie, CString str) {
  if (!m_pData || !Takes(hang, lie, str)) return;
  if (hang == 1) {
    int typed = 0;
    if (!ReadWhole(hang, lie, str, typed)) return;
    // 0 becomes 1 and a count above the maximum becomes the maximum, so the line keeps at least
    // one segment.
    const int n = std::clamp(typed, 1, pilex::kHuaPoMaxSegments);
    // Retyping the count it has lays out nothing again.
    if (n != m_pData->m_nShuiMianNum) {
      m_pData->m_nShuiMianNum = n;
      Send(pinwall_tables::kTableUpdate, 1);
    }
  } else {
    // Read stores straight into the model, and on a refusal the sketch is not told.
    if (!Read(hang, lie, str, m_pData->m_fShuiMianY0)) return;
  }
  Send(pinwall_tables::kSketchUpdate);
}

int CShuiMianXianTableWnd::SegmentCount() const {
  // Held to the array size and 0 without an item, like the other line grids, since rows index the
  // segments.
  return m_pData ? std::clamp(m_pData->m_nShuiMianNum, 0, pilex::kHuaPoMaxSegments) : 0;
}

// ---- the calculation parameters ------------------------------------------------------------

void COptionTableWnd::InitialAllData() {
  m_nTitleBitmap = 129;
  SetLieWidth({190, 100});
  m_nTitleHeight = 20;
  m_nHangHeight = 20;
  // The number of rows is a member, so one class serves tables of different length; it has to fit
  // the captions the derived grid supplies.
  m_nHangNum = m_nRows;
}

CString COptionTableWnd::GetHangLieString(int hang, int lie) {
  if (hang == 0) return lie >= 1 && lie <= 2 ? kHeadings[lie - 1] : "";
  if (!m_pOption || hang < 1 || hang > m_nRows || lie < 1 || lie > 2) return CString();
  // The tables show sections of one shared array: with m_nFirst at 10, row 1 would be m_fValue[10]
  // and row 3 m_fValue[12]. DealChangeData must use the same index.
  return lie == 1 ? CString(Caption(hang)) : Fmt("%.3f", m_pOption->m_fValue[m_nFirst + hang - 1]);
}

void COptionTableWnd::DealChangeData(int hang, int lie, CString str) {
  if (!m_pOption || !Takes(hang, lie, str)) return;
  // A factor of 0 or below would pass every check or fail every one: none is a design.
  if (!Read(hang, lie, str, m_pOption->m_fValue[m_nFirst + hang - 1], Least::kPositive)) return;
  Send(pinwall_tables::kSketchUpdate);
}

// A caption's position ties it to a place in m_fValue, counted from m_nFirst, so reordering the
// texts would put them beside other values. A row outside the list gets empty text.
const char* CAnQuanXiShuTableWnd::Caption(int hang) const {
  static const char* const kRows[] = {"滑动稳定安全系数",         "倾覆稳定安全系数",
                                      "基底偏心距容许值(X*B)",    "截面偏心距容许值(X*B)",
                                      "抗震滑动稳定安全系数",     "抗震倾覆稳定安全系数",
                                      "抗震截面偏心距容许值(X*B)", "抗震时材料强度放大系数(抗压)",
                                      "抗震时材料强度放大系数(抗拉)", "抗震时材料强度放大系数(抗剪)"};
  return hang >= 1 && hang <= 10 ? kRows[hang - 1] : "";
}

// Bound to its values by position in the same way, with four rows.
const char* CFenXiangXiShuTableWnd::Caption(int hang) const {
  static const char* const kRows[] = {"主动土压力分项(安全)系数", "静水压力分项(安全)系数", "扬压力分项(安全)系数",
                                      "地震力分项(安全)系数"};
  return hang >= 1 && hang <= 4 ? kRows[hang - 1] : "";
}
