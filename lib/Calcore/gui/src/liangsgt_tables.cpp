// The six input grids of the beam construction-drawing dialog.
#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

#include "calcore/JuXingBanJiSuan.h"
#include "calcore/gui/LiangSGTDlg.h"
#include "drawkit3d/gui/tablewnd.h"

namespace {

// The position in the array is the stored flag: 0 shows the cross, 1 the tick.
const char* const kEqualTexts[] = {"ㄨ", "√"};
const char kEqualTip[] = "“√”表示等值输入。";
const char kContinuousTip[] = "“√”表示连续输入。";
const char* const kHeadTexts[] = {"无", "有"};
const char* const kLinkTexts[] = {"拉通", "构造", "搭接"};
// Runs parallel to kLinkTexts: the three choices stand for 0, -1 and -2 in nShangMode, not for
// their positions. Keep both arrays in the same order.
const char* const kLinkValues[] = {"0", "-1", "-2"};
// The order must follow LIANG_SGT_TYPE, since CTabQiTa uses the enum value as the index and casts
// the chosen index back.
const char* const kTypeTexts[] = {"连续梁", "框架主梁", "框架次梁", "墙梁"};
const char* const kSeismicTexts[] = {"非抗震", "一级抗震", "二级抗震", "三级抗震", "四级抗震"};
const char* const kJointTexts[] = {"绑扎", "焊接"};
const char kBlank22[] = "                      ";
const char kBlank10[] = "          ";
const COLORREF kShort = 255;  // red: less steel than required

// Keeps loops inside the beam's arrays whatever m_nKua holds: 0 counts as 1 and 45 as 30. A beam
// of n spans has n + 1 supports, so support indices reach 30.
int Spans(const CLiangSGT& b) { return std::clamp(b.m_nKua, 1, 30); }

// Column borders from widths: title, check, then `count` columns of `width`.
std::vector<int> Borders(int title, int check, int count, int width) {
  // The list opens with 0 and ends with -1, and LieWid2LiePos converts it in place. Borders(80,
  // 20, 3, 50) builds the widths 0, 80, 20, 50, 50, 50, -1, which become the borders 0, 80, 100,
  // 150, 200, 250, -1.
  std::vector<int> w{0, title};
  if (check > 0) w.push_back(check);
  for (int i = 0; i < count; ++i) w.push_back(width);
  w.push_back(-1);
  CEasyTableWnd::LieWid2LiePos(w.data());
  return w;
}

// Can add the read-only state but never takes a state away, so a false condition leaves an earlier
// setting of the cell alone.
void Lock(CETCell* c, bool locked) {
  if (c && locked) c->SetState(ETCELL_STATE_READONLY);
}

// Supports run from 0 to n, spans from 0 to n - 1, hence the different right-hand index here and
// in Cantilever. With three spans and a right cantilever, support 3 is the free end and span 2 the
// cantilever.
bool FreeEnd(const CLiangSGT& b, int support) {
  return (support == 0 && b.m_bXuanTiaoZuo) || (support == Spans(b) && b.m_bXuanTiaoYou);
}

bool Cantilever(const CLiangSGT& b, int span) {
  return (span == 0 && b.m_bXuanTiaoZuo) || (span == Spans(b) - 1 && b.m_bXuanTiaoYou);
}

// The bar text in its standard form; a text that does not read stays as typed.
void Normalize(CString& text) {
  // The text passes through a 64-byte buffer, so at most 63 bytes of it come back.
  char buf[64];
  std::snprintf(buf, sizeof buf, "%s", text.GetString());
  NormalizeGangJinString(buf, sizeof buf);
  text = buf;
}

// A designation cell bound to text (bars or stirrups), shown in standard form.
CETCell* AddGangJin(CEasyTableWnd& t, int hang, int lie, CString* text) {
  // The text is rewritten in the beam itself, not just for display, so drawing a grid can change a
  // designation that nobody edited.
  Normalize(*text);
  return t.AddCString(hang, lie, text);
}

}  // namespace

// Gives the label j places after the first one. Null yields an empty text, and a label starting
// with neither digit nor letter comes back unchanged for any j. A number counts on, so "12" with j
// = 3 gives "15". For letters the first character alone is used.
std::string ContinuedAxisLabel(const char* first, int j) {
  if (!first || !*first) return first ? first : "";
  char buf[32];
  // The character tests need a non-negative value, which a plain char of a multibyte text may not
  // be.
  const unsigned char c = static_cast<unsigned char>(first[0]);
  if (std::isdigit(c)) {
    std::snprintf(buf, sizeof buf, "%d", std::atoi(first) + j);
    return buf;
  }
  if (!std::isalpha(c)) return first;
  const char base = std::isupper(c) ? 'A' : 'a';
  const int at = c - base + j;
  if (at < 26) {
    std::snprintf(buf, sizeof buf, "%c", base + at);
    return buf;
  }
  // After Z the letters start again with a number behind them. "Y" with j = 3 gives at = 27 and
  // over = 1, hence "B1"; "Z" with j = 27 gives over = 26, hence "A2".
  const int over = at - 26;
  std::snprintf(buf, sizeof buf, "%c%d", 'A' + over % 26, 1 + over / 26);
  return buf;
}

// ---- spans and supports --------------------------------------------------------------

int CTabSize::ReSetCellData() {
  ClearEasyTable();
  if (!m_pLiang) return 1;
  CLiangSGT& b = *m_pLiang;
  const int n = Spans(b);
  const bool frame = b.m_nType == CLiangSGT::KJ_ZHU_LIANG, wall = b.m_nType == CLiangSGT::QIANG_LIANG;
  for (int j = 0; j <= n; ++j) {
    LiangSGT_ZhiZuo& s = b.m_ZhiZuo[j];
    // Column heads exist for the main frame beam alone. The value 2 marks a free end, so when the
    // cantilever is gone a leftover 2 falls back to 1.
    if (!frame) s.nZhuTou = 0;
    else if (s.nZhuTou == 2 && !FreeEnd(b, j)) s.nZhuTou = 1;
    for (char* p = s.szZhouHao; *p; ++p) *p = static_cast<char>(std::toupper(static_cast<unsigned char>(*p)));
  }
  // CTabGJ enables densified spacing wherever fDongKouB is above 0. Clearing the openings stops a
  // former wall beam from keeping it switched on.
  if (!wall)
    for (int i = 0; i < n; ++i) b.m_Kua[i].fDongKouX = b.m_Kua[i].fDongKouB = 0;
  // There is one more column than spans, because supports share the grid. Rows of span values
  // leave the last column empty.
  m_aLiePos = Borders(80, 20, n + 1, 50);
  IniEasyTable(0, 0, m_aLiePos.data(), nullptr);

  int row = 1;
  AddText(row, 1, "跨号");
  AddText(row, 2, "--");
  for (int i = 0; i < n; ++i) AddText(row, i + 3, "%d", i + 1);

  auto equal = [&](int hang, int flag, const char* tip = kEqualTip) {
    AddCheck(hang, 2, &m_bEqual[flag], kEqualTexts)->SetTiShi(tip);
  };
  // One row of span or support values; `cell` adds the cell of item i.
  auto values = [&](int hang, const char* title, int flag, int count, int perm, const char* tip,
                    const std::function<CETCell*(int)>& cell) {
    equal(hang, flag, flag == kLabels ? kContinuousTip : kEqualTip);
    AddText(hang, 1, "%s", title);
    for (int i = 0; i < count; ++i) {
      CETCell* c = cell(i);
      if (!c) continue;
      if (tip) c->SetTiShi(tip);
      // With equal input on, the first column stays the one to type in and the others merely
      // follow it. A missing edit permission locks the whole row, the first column included.
      Lock(c, !b.m_bEdit[perm] || (i > 0 && m_bEqual[flag]));
    }
  };
  // Lengths are stored in millimetres but edited in metres, so the cells bind to this copy.
  // AfterDataChange has to write an edited value back to fL, or the next rebuild would overwrite
  // it.
  for (int i = 0; i < n; ++i) m_fKuaM[i] = b.m_Kua[i].fL * 0.001f;
  values(++row, "跨长(m)", kSpanLength, n, 0, kBlank22, [&](int i) {
    CETCell* c = AddFloat(row, i + 3, &m_fKuaM[i], "%.3f");
    c->SetSelectList("0.9 ,1.2 ,1.5 ,1.8 ,2.1 ,3.0 ,4.5 ,5.0 ,6.0 ,7.0 ,8.0 ,9.0 ,10.0"), c->SetLimit(0.05f, 100);
    return c;
  });
  values(++row, "跨高(mm)", kSpanHeight, n, 1, kBlank22, [&](int i) {
    CETCell* c = AddFloat(row, i + 3, &b.m_Kua[i].fH, "%.0f");
    c->SetSelectList("200,300,350,400,450,500,600,700,800,900,1000"), c->SetLimit(50, 100000);
    return c;
  });
  values(++row, "轴号", kLabels, n + 1, 2, kBlank10, [&](int i) {
    CETCell* c = AddChar(row, i + 3, b.m_ZhiZuo[i].szZhouHao, LiangSGT_ZhiZuo::kLabelSize);
    c->SetSelectList("A,B,C,D,E,F,G,0,1,2,3,4,5,6");
    return c;
  });
  values(++row, "支座宽(mm)", kSupportWidth, n + 1, 3, kBlank22, [&](int i) {
    CETCell* c = AddFloat(row, i + 3, &b.m_ZhiZuo[i].fKuan, "%.0f");
    c->SetSelectList("200,250,300,350,400,450,500,600,700,800,900,1000"), c->SetLimit(50, 3000);
    return c;
  });
  values(++row, "左支宽(mm)", kLeftPart, n + 1, 4, kBlank22, [&](int i) {
    CETCell* c = AddFloat(row, i + 3, &b.m_ZhiZuo[i].fZuoKuan, "%.0f");
    // Unlike the full support width, the left part may be negative.
    c->SetSelectList("0,50,100,150,200,250,300,400,500,600,700"), c->SetLimit(-3000, 3000);
    return c;
  });
  // Zero means the row is absent in this layout. AfterDataChange tests m_nRowOpening for that,
  // since otherwise the second opening row would be sought at 0 + 1, the heading row.
  m_nRowHead = m_nRowOpening = 0;
  if (frame) {
    m_nRowHead = ++row;
    equal(row, kColumnHead);
    AddText(row, 1, "上部柱头");
    for (int j = 0; j <= n; ++j) {
      CETCell* c = AddCheck(row, j + 3, &b.m_ZhiZuo[j].nZhuTou, kHeadTexts);
      c->SetTiShi("梁顶柱头伸出和不伸出");
      if (FreeEnd(b, j)) {
        // A free end has no choice of head: its value is fixed at 2 and the cell is disabled.
        b.m_ZhiZuo[j].nZhuTou = 2;
        c->SetState(ETCELL_STATE_DISABLE);
      } else if (j > 0 && m_bEqual[kColumnHead]) {
        c->SetState(ETCELL_STATE_READONLY);
      }
    }
  } else if (wall) {
    m_nRowOpening = ++row;
    values(row, "加密起点(mm)", kOpeningStart, n, 11, "洞口箍筋加密区左起点,距左侧支座边距离", [&](int i) {
      CETCell* c = AddFloat(row, i + 3, &b.m_Kua[i].fDongKouX, "%.0f");
      c->SetSelectList("0,500,1000,1500,2000,2500,3000,4000"), c->SetLimit(0, 100000);
      return c;
    });
    values(++row, "加密宽度(mm)", kOpeningWidth, n, 12, "洞口箍筋加密区宽度", [&](int i) {
      CETCell* c = AddFloat(row, i + 3, &b.m_Kua[i].fDongKouB, "%.0f");
      c->SetSelectList("0,500,1000,1500,2000,2500,3000,4000"), c->SetLimit(0, 100000);
      return c;
    });
  }
  SetHangNum(row);
  // An edit sends this message to the page, whose OnGridChanged redraws the grids.
  AddReact(ETCELL_REACT_MESSAGE, WM_TABLE_REFRESH, 0, 0);
  return 1;
}

// Carries one edit into the beam and spreads the first value where equal input is on. Column 3 is
// item 0; the tick column gives k = -1, and since the spreading does not look at k, setting the
// tick copies the values at once.
void CTabSize::AfterDataChange(int hang, int lie) {
  if (!m_pLiang) return;
  CLiangSGT& b = *m_pLiang;
  const int n = Spans(b), k = lie - 3;
  switch (hang) {
    case 2:
      // Rounding gives whole millimetres and removes the float error: 3.6 is held as slightly less
      // than 3.6, yet is stored as 3600.
      if (k >= 0 && k < n) b.m_Kua[k].fL = static_cast<float>(std::lround(m_fKuaM[k] * 1000.0));
      if (m_bEqual[kSpanLength])
        for (int i = 1; i < n; ++i) b.m_Kua[i].fL = b.m_Kua[0].fL;
      return;
    case 3:
      if (m_bEqual[kSpanHeight])
        for (int i = 1; i < n; ++i) b.m_Kua[i].fH = b.m_Kua[0].fH;
      return;
    case 4:
      if (m_bEqual[kLabels])
        for (int j = 1; j <= n; ++j)
          std::snprintf(b.m_ZhiZuo[j].szZhouHao, LiangSGT_ZhiZuo::kLabelSize, "%s",
                        ContinuedAxisLabel(b.m_ZhiZuo[0].szZhouHao, j).c_str());
      return;
    case 5:
      if (m_bEqual[kSupportWidth])
        for (int j = 1; j <= n; ++j) b.m_ZhiZuo[j].fKuan = b.m_ZhiZuo[0].fKuan;
      return;
    case 6:
      if (m_bEqual[kLeftPart])
        for (int j = 1; j <= n; ++j) b.m_ZhiZuo[j].fZuoKuan = b.m_ZhiZuo[0].fZuoKuan;
      return;
    default:
      break;
  }
  if (hang == m_nRowHead && m_bEqual[kColumnHead]) {
    // The source is the first support that is not a free end, and free ends keep their 2. With
    // three spans and a left cantilever, support 1 is copied to supports 2 and 3. If both ends of
    // a single span are free, first stays -1 and nothing is copied.
    int first = -1;
    for (int j = 0; j <= n && first < 0; ++j)
      if (!FreeEnd(b, j)) first = j;
    for (int j = first + 1; first >= 0 && j <= n; ++j)
      if (!FreeEnd(b, j)) b.m_ZhiZuo[j].nZhuTou = b.m_ZhiZuo[first].nZhuTou;
  } else if (m_nRowOpening && hang == m_nRowOpening && m_bEqual[kOpeningStart]) {
    for (int i = 1; i < n; ++i) b.m_Kua[i].fDongKouX = b.m_Kua[0].fDongKouX;
  } else if (m_nRowOpening && hang == m_nRowOpening + 1 && m_bEqual[kOpeningWidth]) {
    for (int i = 1; i < n; ++i) b.m_Kua[i].fDongKouB = b.m_Kua[0].fDongKouB;
  }
}

// ---- the beam -----------------------------------------------------------------------

int CTabZong::ReSetCellData() {
  ClearEasyTable();
  if (!m_pLiang) return 1;
  CLiangSGT& b = *m_pLiang;
  // The beam has one width, held by the first span. It goes to all 30 entries rather than to the
  // current spans, so spans added later already have it.
  for (int i = 1; i < 30; ++i) b.m_Kua[i].fB = b.m_Kua[0].fB;
  static const int kPos[] = {0, 80, 230, -1};
  IniEasyTable(0, 0, kPos, nullptr);
  AddText(1, 1, "梁跨数");
  CETCell* c = AddInt(1, 2, &b.m_nKua);
  // The limit matches the clamp in Spans.
  c->SetSelectList("1,2,3,4,5,6,7,8,9,10"), c->SetLimit(1, 30);
  Lock(c, !b.m_bEdit[7]);
  AddText(2, 1, "梁宽(mm)");
  c = AddFloat(2, 2, &b.m_Kua[0].fB, "%.0f");
  c->SetSelectList("150   ,200,250,300,350,400,450,500"), c->SetLimit(100, 10000);
  Lock(c, !b.m_bEdit[8]);
  AddText(3, 1, "左侧现浇板");
  c = AddCheck(3, 2, &b.m_bBanZuo);
  c->SetTiShi("仅用于剖面绘图");
  Lock(c, !b.m_bEdit[9]);
  AddText(4, 1, "右侧现浇板");
  c = AddCheck(4, 2, &b.m_bBanYou);
  c->SetTiShi("仅用于剖面绘图");
  Lock(c, !b.m_bEdit[9]);
  AddText(5, 1, "现浇板厚(mm)");
  c = AddFloat(5, 2, &b.m_fBanHou, "%.0f");
  c->SetSelectList("60,80,100,120,150,180,200"), c->SetLimit(40, 1000), c->SetTiShi("仅用于剖面绘图");
  // Slab thickness has no meaning without a slab on at least one side.
  if (!b.m_bBanZuo && !b.m_bBanYou) c->SetState(ETCELL_STATE_DISABLE);
  SetHangNum(5);
  AddReact(ETCELL_REACT_MESSAGE, WM_TABLE_REFRESH, 0, 0);
  return 1;
}

void CTabZong::AfterDataChange(int hang, int) {
  // Only the span count has consequences for other data here.
  if (!m_pLiang || hang != 1) return;
  CLiangSGT& b = *m_pLiang;
  // A single span cannot be a cantilever at both ends, as it would have no support left. When the
  // count drops to 1 the right cantilever is kept, and the left support loses its free-end mark 2.
  if (b.m_nKua == 1 && b.m_bXuanTiaoZuo && b.m_bXuanTiaoYou) {
    b.m_bXuanTiaoZuo = 0;
    b.m_ZhiZuo[0].nZhuTou = 0;
  }
}

// ---- cantilevers --------------------------------------------------------------------

int CTabTiao::ReSetCellData() {
  ClearEasyTable();
  if (!m_pLiang) return 1;
  CLiangSGT& b = *m_pLiang;
  static const int kPos[] = {0, 80, 180, 330, -1};
  IniEasyTable(0, 0, kPos, nullptr);
  const char* titles[2] = {"左端悬臂(mm)", "右端悬臂(mm)"};
  int* flags[2] = {&b.m_bXuanTiaoZuo, &b.m_bXuanTiaoYou};
  float* heights[2] = {&b.m_fXuanTiaoHZuo, &b.m_fXuanTiaoHYou};
  for (int r = 0; r < 2; ++r) {
    AddText(r + 1, 1, "%s", titles[r]);
    CETCell* c = AddCheck(r + 1, 2, flags[r]);
    c->SetTiShi("端跨是否悬挑");
    Lock(c, !b.m_bEdit[10]);
    c = AddFloat(r + 1, 3, heights[r], "%.0f");
    c->SetSelectList("150,200,250,300,400,500"), c->SetTiShi("悬挑端部梁高mm  "), c->SetLimit(50, 1000);
    // The end height belongs to the cantilever, so it can be edited only while the tick beside it
    // is set.
    if (!*flags[r]) c->SetState(ETCELL_STATE_DISABLE);
  }
  SetHangNum(2);
  AddReact(ETCELL_REACT_MESSAGE, WM_TABLE_REFRESH, 0, 0);
  return 1;
}

void CTabTiao::AfterDataChange(int hang, int lie) {
  // Reacts to the tick column; a new end height needs no follow-up.
  if (!m_pLiang || lie != 2) return;
  CLiangSGT& b = *m_pLiang;
  const int n = Spans(b);
  if (hang == 1) {
    if (b.m_bXuanTiaoZuo) {
      // The free end gets head value 2 and a left part of 0, so its whole width lies to the right.
      // With one span the end ticked last wins and the other tick is removed, whereas a reduced
      // span count in CTabZong keeps the right end.
      b.m_ZhiZuo[0].nZhuTou = 2, b.m_ZhiZuo[0].fZuoKuan = 0;
      if (n == 1 && b.m_bXuanTiaoYou) b.m_bXuanTiaoYou = 0, b.m_ZhiZuo[n].nZhuTou = 0;
    } else {
      // A support that returns takes the left part of its neighbour and starts without a head.
      b.m_ZhiZuo[0].fZuoKuan = b.m_ZhiZuo[1].fZuoKuan, b.m_ZhiZuo[0].nZhuTou = 0;
    }
  } else if (hang == 2) {
    if (b.m_bXuanTiaoYou) {
      // Mirror image of the left end: the left part equals the full width, so a free end 300 wide
      // has 300 to the left and nothing to the right.
      b.m_ZhiZuo[n].nZhuTou = 2, b.m_ZhiZuo[n].fZuoKuan = b.m_ZhiZuo[n].fKuan;
      if (n == 1 && b.m_bXuanTiaoZuo) b.m_bXuanTiaoZuo = 0, b.m_ZhiZuo[0].nZhuTou = 0;
    } else {
      b.m_ZhiZuo[n].fZuoKuan = b.m_ZhiZuo[n - 1].fZuoKuan, b.m_ZhiZuo[n].nZhuTou = 0;
    }
  }
}

// ---- beam kind ------------------------------------------------------------------------

int CTabQiTa::ReSetCellData() {
  ClearEasyTable();
  if (!m_pLiang) return 1;
  CLiangSGT& b = *m_pLiang;
  static const int kPos[] = {0, 80, 230, -1};
  IniEasyTable(0, 0, kPos, nullptr);
  // The cell edits an int, so the enum goes through this member. AfterDataChange turns it back,
  // clamped to the four kinds.
  m_nType = static_cast<int>(b.m_nType);
  AddText(1, 1, "梁类型");
  CETCell* c = AddInt(1, 2, &m_nType, 4, kTypeTexts);
  Lock(c, !b.m_bEdit[5]);
  AddText(2, 1, "抗震等级");
  // A seismic grade applies to the main frame beam alone. It is reset before the cell is added, so
  // the disabled cell shows the non-seismic entry.
  if (b.m_nType != CLiangSGT::KJ_ZHU_LIANG) b.m_nKangZhen = 0;
  c = AddInt(2, 2, &b.m_nKangZhen, 5, kSeismicTexts);
  Lock(c, !b.m_bEdit[6]);
  if (b.m_nType != CLiangSGT::KJ_ZHU_LIANG) c->SetState(ETCELL_STATE_DISABLE);
  SetHangNum(2);
  AddReact(ETCELL_REACT_MESSAGE, WM_TABLE_REFRESH, 0, 0);
  return 1;
}

void CTabQiTa::AfterDataChange(int hang, int) {
  if (!m_pLiang || hang != 1) return;
  CLiangSGT& b = *m_pLiang;
  b.m_nType = static_cast<CLiangSGT::LIANG_SGT_TYPE>(std::clamp(m_nType, 0, 3));
  if (b.m_nType != CLiangSGT::KJ_ZHU_LIANG) b.m_nKangZhen = 0;
  // The edit permissions and cantilevers are adjusted here only when m_bDuLi is set; otherwise
  // they stay as they were.
  if (!b.m_bDuLi) return;
  if (b.m_nType == CLiangSGT::QIANG_LIANG) {
    // A wall beam has no cantilevers. Clearing m_bEdit[10] also locks both ticks in CTabTiao, and
    // another kind unlocks them again.
    b.m_bXuanTiaoZuo = b.m_bXuanTiaoYou = 0;
    b.m_bEdit[10] = 0;
  } else {
    b.m_bEdit[10] = 1;
  }
}

// ---- bars -------------------------------------------------------------------------------

namespace {

// Builds the hint on provided and required steel. With 1520.4 and 1480 for "As" it reads 实配As=1520
// and 计算As=1480. The required part is left out when alone is true, and first adds the rule on
// diameters in front.
CString AreaTip(bool first, float provided, float required, bool alone, const char* what) {
  CString t;
  if (first) t = "只允许两种直径组合,9根以上只允许一种直径\n";
  t.AppendFormat("    实配%s=%.0f", what, provided);
  if (!alone) t.AppendFormat("  计算%s=%.0f", what, required);
  if (first) t += "\n\n";
  return t;
}

}  // namespace

int CTabGJ::ReSetCellData() {
  ClearEasyTable();
  if (!m_pLiang) return 1;
  CLiangSGT& b = *m_pLiang;
  const int n = Spans(b);
  const bool alone = b.m_bDuLi != 0;
  // These copies are taken before anything below changes the bars. CheckEdge restores from them,
  // so they have to be renewed at each rebuild.
  for (int j = 0; j <= n; ++j) m_saveZhiZuo[j] = b.m_ZhiZuo[j].ZJ;
  for (int i = 0; i < n; ++i) {
    m_saveXia[i] = b.m_Kua[i].ZJXia;
    m_saveShang[i] = b.m_Kua[i].ZJShang;
    m_saveGuJin[i] = b.m_Kua[i].GJ;
  }
  m_aLiePos = Borders(96, 20, n + 1, 70);  // wide enough for "跨中上筋第一排"
  IniEasyTable(0, 0, m_aLiePos.data(), nullptr);
  const bool seismicFrame = b.m_nType == CLiangSGT::KJ_ZHU_LIANG && b.m_nKangZhen > 0;

  auto heading = [&](int hang, const char* title, bool supports) {
    AddText(hang, 1, "%s", title);
    AddText(hang, 2, "--");
    if (supports)
      for (int j = 0; j <= n; ++j) AddText(hang, j + 3, "%s", b.m_ZhiZuo[j].szZhouHao);
    else
      for (int i = 0; i < n; ++i) AddText(hang, i + 3, "%d", i + 1);
  };
  auto equal = [&](int hang, int flag) {
    AddCheck(hang, 2, &m_bEqual[flag], kEqualTexts)->SetTiShi(kEqualTip);
  };
  static const char* const kRowTitles[3] = {"      第一排", "      第二排", "      第三排"};

  // Support top bars.
  heading(1, "支座钢筋", true);
  // Reset reads the row texts into areas. It must come before the cells, whose hint and red colour
  // compare m_fAs with the required steel.
  for (int j = 0; j <= n; ++j) b.m_ZhiZuo[j].ZJ.Reset(0);
  for (int r = 0; r < 3; ++r) {
    const int hang = 2 + r;
    AddText(hang, 1, "%s", kRowTitles[r]);
    equal(hang, kSupport1 + r);
    for (int j = 0; j <= n; ++j) {
      CZongJinOneEdge& e = b.m_ZhiZuo[j].ZJ;
      CETCell* c = AddGangJin(*this, hang, j + 3, &e.m_szPaiPJ[r]);
      if (r == 0) c->SetTiShi(AreaTip(true, e.m_fAs, b.m_ZhiZuo[j].fAs, alone, "As"));
      if (e.m_fAs < b.m_ZhiZuo[j].fAs) c->SetTextColor(kShort);
      Lock(c, j > 0 && m_bEqual[kSupport1 + r]);
    }
  }
  // Top-bar mode of each span.
  AddText(5, 1, "支座负筋关联");
  equal(5, kSupportMode);
  for (int i = 0; i < n; ++i) {
    LiangSGT_ZhiZuo& s = b.m_ZhiZuo[i];
    // A seismic main frame beam must run its top bars through, so the mode is forced to 0 and its
    // cell locked below. The mode of span i is kept at support i, the one on its left.
    if (seismicFrame) s.nShangMode = 0;
    CETCell* c = AddInt(5, i + 3, &s.nShangMode, 3, kLinkTexts, nullptr, kLinkValues);
    c->SetTiShi("拉通: 相邻支座上纵筋拉通\n构造: 跨中上纵筋作为架立筋\n搭接: 相邻支座上纵筋伸至跨中相互搭接");
    Lock(c, seismicFrame || s.nLaTongKind == 0 || (i > 0 && m_bEqual[kSupportMode]));
  }
  // Bottom bars.
  heading(6, "跨中下部主筋", false);
  for (int i = 0; i < n; ++i) b.m_Kua[i].ZJXia.Reset(0), b.m_Kua[i].ZJShang.Reset(0);
  for (int r = 0; r < 3; ++r) {
    const int hang = 7 + r;
    AddText(hang, 1, "%s", kRowTitles[r]);
    equal(hang, kBottom1 + r);
    for (int i = 0; i < n; ++i) {
      CZongJinOneEdge& e = b.m_Kua[i].ZJXia;
      CETCell* c = AddGangJin(*this, hang, i + 3, &e.m_szPaiPJ[r]);
      if (r == 0) c->SetTiShi(AreaTip(true, e.m_fAs, b.m_Kua[i].fAsXia, alone, "As"));
      if (e.m_fAs < b.m_Kua[i].fAsXia) c->SetTextColor(kShort);
      Lock(c, i > 0 && m_bEqual[kBottom1 + r]);
    }
  }
  // Stirrups.
  AddText(10, 1, "箍筋");
  equal(10, kStirrups);
  for (int i = 0; i < n; ++i) {
    CGuJin& g = b.m_Kua[i].GJ;
    CETCell* c = AddGangJin(*this, 10, i + 3, &g.m_szPJ);
    // The text was put in standard form by AddGangJin just before. The stirrup area has to be
    // worked out from it here, before the hint and colour use it.
    g.Reset();
    c->SetTiShi(AreaTip(false, g.m_fAsv_s, b.m_Kua[i].fAsv, alone, "Av"));
    if (g.m_fAsv_s < b.m_Kua[i].fAsv) c->SetTextColor(kShort);
    Lock(c, i > 0 && m_bEqual[kStirrups]);
  }
  // Densified spacing.
  AddText(11, 1, "加密间距(mm)");
  CETCell* flag = AddCheck(11, 2, &m_bEqual[kDense], kEqualTexts);
  flag->SetTiShi(kEqualTip);
  // A span where densifying does not apply takes the row's equal input away:
  // one value could not stand for every span.
  bool allApply = true;
  for (int i = 0; i < n; ++i) {
    const LiangSGT_ZhiZuo& left = b.m_ZhiZuo[i];
    CETCell* c = AddInt(11, i + 3, &b.m_Kua[i].nJiaMiJianJu);
    c->SetSelectList("50,100,150,200"), c->SetLimit(50, 300);
    const bool lapped = left.nShangState < -1;
    // Densified spacing applies with a seismic grade, with lapped top bars, or over a wall
    // opening. A non-seismic span with nShangState -2 qualifies; one with -1 and no opening does
    // not.
    const bool applies = b.m_nKangZhen > 0 || lapped || b.m_Kua[i].fDongKouB > 0;
    if (b.m_nKangZhen > 0) c->SetTiShi("支座箍筋抗震加密");
    else if (left.nShangMode == -2) c->SetTiShi("纵筋搭接区箍筋加密");
    else if (b.m_nType == CLiangSGT::QIANG_LIANG) c->SetTiShi("墙梁洞口处箍筋加密");
    // A cantilever's cell is disabled even where densifying applies. It does not count against
    // allApply, so a cantilever alone leaves the equal tick usable.
    if (!applies || Cantilever(b, i)) c->SetState(ETCELL_STATE_DISABLE);
    else if (lapped || (i > 0 && m_bEqual[kDense])) c->SetState(ETCELL_STATE_READONLY);
    allApply = allApply && applies;
  }
  if (!allApply) flag->SetState(ETCELL_STATE_DISABLE);
  // Mid-span top bars.
  static const char* const kShangTitles[3] = {"跨中上筋第一排", "        第二排", "        第三排"};
  for (int r = 0; r < 3; ++r) {
    const int hang = 12 + r;
    AddText(hang, 1, "%s", kShangTitles[r]);
    AddText(hang, 2, "--");
    for (int i = 0; i < n; ++i) {
      CZongJinOneEdge& e = b.m_Kua[i].ZJShang;
      CETCell* c = AddGangJin(*this, hang, i + 3, &e.m_szPaiPJ[r]);
      if (r == 0) c->SetTiShi(AreaTip(false, e.m_fAs, b.m_Kua[i].fAsShang, alone, "As"));
      if (e.m_fAs < b.m_Kua[i].fAsShang) c->SetTextColor(kShort);
      const int state = b.m_ZhiZuo[i].nShangState;
      // In states 0 and -2 the mid-span top bars cannot be typed in; in state -1 they can.
      Lock(c, state == -2 || state == 0);
    }
  }
  SetHangNum(14);
  AddReact(ETCELL_REACT_MESSAGE, WM_TABLE_REFRESH, 0, 0);
  return 1;
}

// The designation check of the section rules on one edited edge, with the
// span's other bars beside it; a refused edit goes back to what was shown.
void CTabGJ::CheckEdge(int k, bool support, int hang) {
  CLiangSGT& b = *m_pLiang;
  const int n = Spans(b);
  // The last support has no span to its right, so it is checked with the last span: with three
  // spans, support 3 goes with span 2.
  const int span = support ? std::min(k, n - 1) : k;
  CLiangJMData data;
  data.m_nHNT = b.m_nHunNingTu;
  data.m_nZJJiBie = b.m_nZongJinJiBie;
  data.m_nGJJiBie = b.m_nGuJinJiBie;
  data.m_nKangZhen = b.m_nKangZhen;
  data.m_nGouJian = b.m_nType == CLiangSGT::KJ_ZHU_LIANG ? 2 : 0;
  data.m_fB = b.m_Kua[0].fB;
  data.m_fH = b.m_Kua[0].fH;
  LiangSGT_Kua& s = b.m_Kua[span];
  // The areas and groups are brought up to date with the texts before they are copied into the
  // trial section.
  s.ZJXia.Reset(0);
  s.ZJShang.Reset(0);
  s.GJ.Reset();
  CLiangXuanJinRes res;
  res.m_pData = &data;
  if (support) {
    b.m_ZhiZuo[k].ZJ.Reset(0);
    res.m_ZongJinShang = b.m_ZhiZuo[k].ZJ;
  } else {
    // An edit of bottom bars or stirrups is checked against the top bars of the span's left
    // support, an edit in rows 12 to 14 against the mid-span top bars.
    res.m_ZongJinShang = hang >= 12 ? s.ZJShang : b.m_ZhiZuo[k].ZJ;
  }
  res.m_ZongJinXia = s.ZJXia;
  res.m_GuJin = s.GJ;
  res.m_YaoJin = s.YJ;
  // The texts are read (and the groups split) before the bars are placed;
  // the placing gives the verdict.
  res.CheckszPJ();
  const CString verdict = res.ResetGangJinPos(0);
  // A non-empty verdict does two jobs: AfterDataChange stops spreading the value, and the page
  // shows it as the message.
  m_strIllegal = verdict;
  if (verdict.IsEmpty()) return;
  // Just the edited item goes back to its saved copy. For span edits k and span are the same
  // index, so the saved arrays can be read with k.
  if (support) b.m_ZhiZuo[k].ZJ = m_saveZhiZuo[k];
  else if (hang >= 7 && hang <= 9) s.ZJXia = m_saveXia[k];
  else if (hang == 10) s.GJ = m_saveGuJin[k];
  else s.ZJShang = m_saveShang[k];
}

void CTabGJ::AfterDataChange(int hang, int lie) {
  if (!m_pLiang) return;
  CLiangSGT& b = *m_pLiang;
  const int n = Spans(b), k = lie - 3;
  // A verdict left from an earlier edit would otherwise make the test below stop this one.
  m_strIllegal.Empty();
  auto modeRule = [&](int i) {
    LiangSGT_ZhiZuo& s = b.m_ZhiZuo[i];
    // ReSetCellData locks the mode cell of a span whose nLaTongKind is 0, so choosing mode 0 sets
    // the kind to 1 and keeps the choice open.
    if (s.nShangMode == 0 || s.nLaTongKind == -1) s.nLaTongKind = 1;
  };
  if (k >= 0) {
    if (hang >= 2 && hang <= 4 && k <= n) CheckEdge(k, true, hang);
    else if (hang == 5 && k < n) modeRule(k);
    else if (((hang >= 7 && hang <= 10) || (hang >= 12 && hang <= 14)) && k < n) CheckEdge(k, false, hang);
  }
  // A refused value has already been put back, so it must not be spread to the other columns.
  if (!m_strIllegal.IsEmpty()) return;
  // Equal input: the first column's value goes to the others.
  if (hang >= 2 && hang <= 4 && m_bEqual[kSupport1 + hang - 2]) {
    for (int j = 1; j <= n; ++j) {
      // Rows 2 to 4 are bar layers 0 to 2, so hang - 2 picks both the text and its equal flag.
      // Just that layer is copied; Reset then works out the edge afresh from its three texts.
      b.m_ZhiZuo[j].ZJ.m_szPaiPJ[hang - 2] = b.m_ZhiZuo[0].ZJ.m_szPaiPJ[hang - 2];
      b.m_ZhiZuo[j].ZJ.Reset(0);
    }
  } else if (hang == 5 && m_bEqual[kSupportMode]) {
    // Every copied mode also passes through modeRule, so nLaTongKind keeps step with it as after a
    // direct edit.
    for (int i = 1; i < n; ++i) b.m_ZhiZuo[i].nShangMode = b.m_ZhiZuo[0].nShangMode, modeRule(i);
  } else if (hang >= 7 && hang <= 9 && m_bEqual[kBottom1 + hang - 7]) {
    for (int i = 1; i < n; ++i) {
      b.m_Kua[i].ZJXia.m_szPaiPJ[hang - 7] = b.m_Kua[0].ZJXia.m_szPaiPJ[hang - 7];
      b.m_Kua[i].ZJXia.Reset(0);
    }
  } else if (hang == 10 && m_bEqual[kStirrups]) {
    for (int i = 1; i < n; ++i) {
      b.m_Kua[i].GJ.m_szPJ = b.m_Kua[0].GJ.m_szPJ;
      b.m_Kua[i].GJ.Reset();
    }
  } else if (hang == 11 && m_bEqual[kDense]) {
    for (int i = 1; i < n; ++i) b.m_Kua[i].nJiaMiJianJu = b.m_Kua[0].nJiaMiJianJu;
  }
}

// ---- drawing settings ------------------------------------------------------------------

int CTabHuiTu::ReSetCellData() {
  ClearEasyTable();
  if (!m_pLiang) return 1;
  CLiangSGT& b = *m_pLiang;
  static const int kPos[] = {0, 95, 235, -1};
  IniEasyTable(0, 0, kPos, nullptr);
  // Rows are counted as they are added because the block for m_bDuLi is optional: the level at the
  // top of the beam is row 8 without it and row 11 with it.
  int row = 0;
  AddText(++row, 1, "梁名称");
  AddChar(row, 2, b.m_szName, sizeof b.m_szName);
  AddText(++row, 1, "详图比例    1:");
  CETCell* c = AddFloat(row, 2, &b.m_fBiLiXiangTu, "%.0f");
  c->SetSelectList("10  ,20,30,40"), c->SetLimit(10, 100);
  AddText(++row, 1, "剖面图比例  1:");
  c = AddFloat(row, 2, &b.m_fBiLiPouMian, "%.0f");
  c->SetSelectList("10  ,20,30,40"), c->SetLimit(10, 100);
  AddText(++row, 1, "图纸比例");
  c = AddFloat(row, 2, &b.m_fBiLiTuZhi, "%.0f");
  // The sheet scale is shown for information and cannot be edited in this grid.
  c->SetLimit(10, 10000), c->SetState(ETCELL_STATE_READONLY);
  AddText(++row, 1, "剖面起始编号");
  c = AddInt(row, 2, &b.m_nPouMianHao);
  c->SetSelectList("1,2,3,4,5,6,7"), c->SetLimit(1, 1000);
  AddText(++row, 1, "钢筋起始编号");
  c = AddInt(row, 2, &b.m_nGangJinHao);
  c->SetSelectList("1,2,3,4,5,6,7"), c->SetLimit(1, 100);
  AddText(++row, 1, "负筋搭接方式");
  AddCheck(row, 2, &b.m_nDaJieFangShi, kJointTexts)->SetTiShi("相邻支座负筋在跨中\"搭接\"时,可用绑扎或焊接方式");
  if (b.m_bDuLi) {
    AddText(++row, 1, "混凝土强度等级");
    Add_HunNingTu_JieBie(row, 2, &b.m_nHunNingTu)->SetTiShi("用于求钢筋锚固长度");
    AddText(++row, 1, "纵筋种类");
    Add_ZongJin_JiBie(row, 2, &b.m_nZongJinJiBie);
    AddText(++row, 1, "箍筋种类");
    Add_GuJin_JieBie(row, 2, &b.m_nGuJinJiBie);
  }
  AddText(++row, 1, "梁顶标高(m)");
  c = AddFloat(row, 2, &b.m_fBiaoGao, "%.3f");
  c->SetSelectList("0.000,3.000,4.500");
  SetHangNum(row);
  AddReact(ETCELL_REACT_MESSAGE, WM_TABLE_REFRESH, 0, 0);
  return 1;
}
