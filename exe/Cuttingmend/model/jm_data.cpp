/*
 * Holds the drawing as a background grid, a table of soil materials and a container of components,
 * and moves it to and from the .ctmd file. Saving writes the sections one after another, fills in
 * a table of their offsets and stores each line feed as two bytes. Loading reverses this into a
 * separate model, which replaces the current one only after the whole file has been read.
 * Components are read first and linked to each other afterwards. The searches walk the container
 * in its own order and hand out pointers that the container still owns.
 */
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <set>
#include <sstream>

#include "drawkit3d/messages.h"
#include "mfc/encoding.h"
#include "mfc/file.h"
#include "mfc/msgbox.h"
#include "model/JMData.h"

// ---- background grid ------------------------------------------------------------------

void CBeiJing::SaveData(ByteWriter& w) const {
  // The fields are stored without tags, so LoadData has to read them in this same order and width.
  w.I32(m_bShow);
  w.F32(m_fX0);
  w.F32(m_fY0);
  w.F32(m_fZ0);
  for (const std::string& s : m_strJianJu) w.Text(s);
}

void CBeiJing::LoadData(ByteReader& r) {
  m_bShow = r.I32();
  m_fX0 = r.F32();
  m_fY0 = r.F32();
  m_fZ0 = r.F32();
  for (std::string& s : m_strJianJu) s = r.Text(255);
}

// Expands the grid text of one axis into single steps: "1.0*3, 2" becomes 1, 1, 1, 2. An axis
// outside 0 to 2 gives an empty list.
std::vector<float> CBeiJing::GetJianJu(int axis) const {
  std::vector<float> out;
  if (axis < 0 || axis > 2) return out;
  std::string text = m_strJianJu[axis];
  std::replace(text.begin(), text.end(), ',', ' ');
  std::istringstream in(text);
  std::string item;
  while (in >> item) {
    float step = 0;
    int times = 1;
    // An item without a count converts one value and keeps times at 1; an item that does not start
    // with a number is skipped.
    if (std::sscanf(item.c_str(), "%f*%d", &step, &times) < 1) continue;
    // A grid text is typed by hand; a count beyond a few thousand lines is a slip.
    times = std::clamp(times, 0, 10000);
    for (int i = 0; i < times; ++i) out.push_back(step);
  }
  return out;
}

CFRect CBeiJing::GetFrect() const {
  float w = 0, h = 0;
  // Steps are typed in metres and the world is in mm, so "1.0*60" makes the grid 60000 wide.
  for (float step : GetJianJu(0)) w += step * 1000;
  for (float step : GetJianJu(1)) h += step * 1000;
  CFRect r(m_fX0, m_fY0, m_fX0, m_fY0);
  r.AddPoint(m_fX0 + w, m_fY0 + h);
  return r;
}

// ---- materials --------------------------------------------------------------------

namespace {
// Field numbers in the order they are stored.
constexpr std::array<int, 28> kMaterialFileOrder = {19, 9,  13, 11, 22, 3,  18, 4,  10, 14, 5, 6,  7,  20,
                                                    16, 24, 23, 8,  12, 25, 21, 17, 15, 1,  27, 26, 2, 28};
// Only the weights, strength values and the fractional values are floats; the
// remaining fields are whole numbers, stored as integers.
bool IsIntegerField(int n) { return !(n == 6 || n == 7 || n == 8 || n == 9 || n == 10 || n == 12 || n == 22); }

// Copies the bit pattern instead of converting the value: 18.0f becomes 0x41900000. F() is the way
// back.
uint32_t Bits(float v) {
  uint32_t b;
  std::memcpy(&b, &v, 4);
  return b;
}
}  // namespace

CJMCaiLiao::CJMCaiLiao() {
  // The index is the field number, so entry 0 is a filler. Field 3 is kept as the integer 7000,
  // while field 6 is kept as the bits of 18.0f.
  const float values[29] = {0,   1,   0, 7000, 10000, 3000, 18, 20, 0.25f, 10, 15, 2000, 0.3f, 10, 10,
                            100, 0,   0, 0,    100,   0,    100, 0.9f, 0, 0, 0, 0,    3,    0};
  for (int n = 1; n <= 28; ++n) m_f[n] = IsIntegerField(n) ? static_cast<uint32_t>(values[n]) : Bits(values[n]);
  // Field 28 holds the colour, the same field that SetDefaultMaterials fills from its rows.
  m_f[28] = 0x0000FFFF;
}

// Valid just for fields kept as float bits; a whole-number field read this way gives a meaningless
// value.
float CJMCaiLiao::F(int n) const {
  float v;
  std::memcpy(&v, &m_f[n], 4);
  return v;
}

void CJMCaiLiao::SetF(int n, float v) { m_f[n] = Bits(v); }

// The limit counts GBK bytes, not UTF-8 bytes: a name of four Chinese characters takes 8 in GBK
// but 12 in UTF-8. A name that fits comes back unchanged, without a round trip through GBK.
std::string CJMCaiLiao::FittedName(const std::string& utf8) {
  const std::string gbk = enc::Utf8ToGbk(utf8);
  if (gbk.size() <= kMaxName) return utf8;
  return enc::GbkToUtf8(std::string(enc::GbkPrefix(gbk, kMaxName)));
}

int CJMCaiLiao::SaveData(ByteWriter& w) const {
  // Of field 1 just the low 16 bits are stored, and LoadData masks them again, so the upper half
  // does not survive a save.
  for (int n : kMaterialFileOrder) w.U32(n == 1 ? (m_f[1] & 0xFFFF) : m_f[n]);
  w.Text(FittedName(m_strName));
  return 0;
}

int CJMCaiLiao::LoadData(ByteReader& r) {
  for (int n : kMaterialFileOrder) m_f[n] = r.U32();
  m_f[1] &= 0xFFFF;
  m_strName = r.Text(kMaxName);
  // The fields are overwritten even when the reader has failed, so a caller must look at this
  // result or at r.Ok() before using them, as LoadImage does after its loop.
  return r.Ok() ? 1 : 0;
}

// ---- the model --------------------------------------------------------------------

CJMData* G_pJMData = nullptr;

CJMData::CJMData() {
  // The process's model is the first made; a copy read aside for a file does not take its place.
  if (!G_pJMData) G_pJMData = this, G_pJMSetting = &m_Setting;
  SetDefaultMaterials();
  m_nJinDai = 10;
  m_BeiJing.m_strJianJu[0] = "1.0*60";
  m_BeiJing.m_strJianJu[1] = "1.0*40";
}

CJMData::~CJMData() {
  // A second model, such as the temporary one in LoadImage, must not clear the pointers of the
  // registered model when it goes.
  if (G_pJMData == this) G_pJMData = nullptr, G_pJMSetting = nullptr;
}

void CJMData::SetDefaultMaterials() {
  m_nCaiLiao = 10;
  struct Row {
    int entry;
    const char* name;
    float g, gs, c, phi;
    uint32_t colour;
  };
  static const Row rows[] = {{1, "粘土", 18, 20, 12.0f, 8.9f, 0x00FF00},
                             {2, "粉质粘土", 18.2f, 20, 10.0f, 14.3f, 0xCEFFCE},
                             {3, "砂土", 19.0f, 20, 0.0f, 45.0f, 0x4080FF},
                             {4, "淤泥质粘土", 17.2f, 22.0f, 10.0f, 5.0f, 0xFF8080},
                             {5, "中粗砂", 18, 20, 0.0f, 33.0f, 0x0000FF}};
  // Resets the first ten rows and leaves those beyond them alone. The named rows fill entries 1 to
  // 5; entry 0 and entries 6 to 9 keep the constructor's values.
  for (int i = 0; i < 10; ++i) m_CaiLiao[i] = CJMCaiLiao();
  for (const Row& r : rows) {
    CJMCaiLiao& m = m_CaiLiao[r.entry];
    m.m_strName = r.name;
    m.SetF(6, r.g);
    m.SetF(7, r.gs);
    m.SetF(9, r.c);
    m.SetF(10, r.phi);
    m.m_f[28] = r.colour;
  }
}

int CJMData::AddMaterial() {
  if (m_nCaiLiao >= kMaxCaiLiao) {
    AfxMessageBox("土层数超出限制!", MB_OK | MB_ICONWARNING);
    return 0;
  }
  // Only the count moves. The row that comes into use shows whatever it held before.
  ++m_nCaiLiao;
  return 1;
}

int CJMData::RemoveLastMaterial() {
  if (m_nCaiLiao <= 0) return 0;
  // The row keeps its values past the count, so a following AddMaterial brings it back.
  --m_nCaiLiao;
  return 1;
}

// Returns the first node in container order that lies closer than 0.1, or null. A node at x =
// 100.05 is found for x = 100.
CJMJieDian* CJMData::FindNode(float x, float y) const {
  for (const auto& c : m_Contain.Items())
    if (c->get_Gjlx() == kJMNode) {
      auto* n = static_cast<CJMJieDian*>(c.get());
      if (std::hypot(n->m_fX - x, n->m_fY - y) < 0.1) return n;
    }
  return nullptr;
}

CJMLianXian* CJMData::FindLine(float px, float py, float qx, float qy) const {
  // A missing node is near nothing, so a line that lacks an end is not returned.
  auto near = [](const CJMJieDian* n, float x, float y) { return n && std::hypot(n->m_fX - x, n->m_fY - y) < 0.1; };
  for (const auto& c : m_Contain.Items())
    if (c->get_Gjlx() == kJMLine) {
      auto* l = static_cast<CJMLianXian*>(c.get());
      // The ends may be given in either order, since a line from p to q is also the line from q to
      // p.
      if ((near(l->m_pNode1, px, py) && near(l->m_pNode2, qx, qy)) ||
          (near(l->m_pNode1, qx, qy) && near(l->m_pNode2, px, py)))
        return l;
    }
  return nullptr;
}

// The pointers are borrowed from the container, which keeps ownership. They come in container
// order, and GetOutline and GetPhreaticLine rely on that when they take the first.
std::vector<CGouJian*> CJMData::CollectKind(int kind) const {
  std::vector<CGouJian*> out;
  for (const auto& c : m_Contain.Items())
    if (kind == kJMAnyKind || c->get_Gjlx() == kind) out.push_back(c.get());
  return out;
}

CJMLunKuo* CJMData::GetOutline() const {
  auto v = CollectKind(kJMOutline);
  return v.empty() ? nullptr : static_cast<CJMLunKuo*>(v.front());
}

CJMJinRunXian* CJMData::GetPhreaticLine() const {
  auto v = CollectKind(kJMPhreatic);
  return v.empty() ? nullptr : static_cast<CJMJinRunXian*>(v.front());
}

int CJMData::GetPhreaticNodes(std::vector<CJMJieDian*>& nodes) const {
  const CJMJinRunXian* p = GetPhreaticLine();
  // Without a phreatic line the caller's list is left as it was, so the count decides whether
  // nodes may be used.
  if (!p) return 0;
  nodes = p->m_links;
  return static_cast<int>(nodes.size());
}

int CJMData::HasLoads() const { return CollectKind(kJMLoad).empty() ? 0 : 1; }
int CJMData::HasAnchors() const { return CollectKind(kJMAnchor).empty() ? 0 : 1; }

namespace {
// Components of these kinds are cast to CJMZheXian without a further check, so a kind added here
// has to derive from it.
bool IsPolygonKind(int k) { return k == kJMRegion || k == kJMOutline || k == kJMSoil; }
}  // namespace

int CJMData::LinesAtNode(const CJMJieDian* node, std::vector<CJMLianXian*>& list) const {
  int n = 0;
  for (const auto& c : m_Contain.Items()) {
    if (c->get_Gjlx() != kJMLine) continue;
    auto* l = static_cast<CJMLianXian*>(c.get());
    // Compares the stored IDs, not the node pointers, so a line counts even while its pointers are
    // unset. Matches are appended, and a line with both ends on the node is added once.
    if (l->m_dwNode1 == node->GetID() || l->m_dwNode2 == node->GetID()) list.push_back(l), ++n;
  }
  return n;
}

int CJMData::CoincidentLines(const CJMLianXian* line, std::vector<CJMLianXian*>& list, int kinds) const {
  // The search runs only when the bit of value 2 is set in kinds; the -1 passed by
  // LinesAtNodeWithTwins has all bits set.
  if (!(kinds & 2) || !line->m_pNode1 || !line->m_pNode2) return 0;
  auto near = [](const CJMJieDian* a, const CJMJieDian* b) {
    return std::hypot(b->m_fX - a->m_fX, b->m_fY - a->m_fY) < 0.001;
  };
  int n = 0;
  for (const auto& c : m_Contain.Items()) {
    if (c->get_Gjlx() != kJMLine) continue;
    auto* t = static_cast<CJMLianXian*>(c.get());
    if (!t->m_pNode1 || !t->m_pNode2) continue;
    // Either direction matches. A line that is itself in the container matches too, so the list
    // can hold the line asked about.
    if ((near(t->m_pNode1, line->m_pNode1) && near(t->m_pNode2, line->m_pNode2)) ||
        (near(t->m_pNode1, line->m_pNode2) && near(t->m_pNode2, line->m_pNode1)))
      list.push_back(t), ++n;
  }
  return n;
}

int CJMData::LinesAtNodeWithTwins(const CJMJieDian* node, std::vector<CJMLianXian*>& list) const {
  const size_t before = list.size();
  std::vector<CJMLianXian*> at;
  LinesAtNode(node, at);
  auto take = [&list](CJMLianXian* l) {
    // CoincidentLines reports the line itself as well, and it is already in the list by then; this
    // test drops it.
    if (std::find(list.begin(), list.end(), l) == list.end()) list.push_back(l);
  };
  for (CJMLianXian* l : at) {
    list.push_back(l);
    std::vector<CJMLianXian*> twins;
    CoincidentLines(l, twins, -1);
    for (CJMLianXian* t : twins) take(t);
  }
  // Counts what this call appended: a list that came with 2 entries and now has 5 gives 3.
  return static_cast<int>(list.size() - before);
}

// Ownership passes to the container, so a caller that still needs the component takes its raw
// pointer first, as LoadGouJian does.
int CJMData::InsertComponent(std::unique_ptr<CGouJian> c) {
  m_Contain.AddGoujian(std::move(c));
  return 1;
}

int CJMData::RemoveComponent(const CGouJian* c) {
  m_Contain.DeleteGouJian(c);
  return 1;
}

int CJMData::RemoveComponents(const std::vector<CGouJian*>& list) {
  for (const CGouJian* c : list) RemoveComponent(c);
  return 1;
}

// Looks for a vertex by position, so a different node at the same place counts as well. The
// polygon named by except is passed over by its ID; with null all polygons are searched.
int CJMData::IsOtherPolygonVertex(const CJMJieDian* node, const CGouJian* except) const {
  for (const auto& c : m_Contain.Items())
    if (IsPolygonKind(c->get_Gjlx()) && (!except || c->GetID() != except->GetID()) &&
        static_cast<CJMZheXian*>(c.get())->HasVertexAt(node->m_fX, node->m_fY))
      return 1;
  return 0;
}

int CJMData::IsSharedEdge(const CJMLianXian* line, const CGouJian* except) const {
  for (const auto& c : m_Contain.Items()) {
    if (!IsPolygonKind(c->get_Gjlx()) || (except && c->GetID() == except->GetID())) continue;
    // Edges are compared by node ID in both directions, and the chain is closed: IDs 4, 7, 9 give
    // the edges 4-7, 7-9 and 9-4.
    const auto& ids = static_cast<CJMZheXian*>(c.get())->m_ids;
    for (size_t i = 0; i < ids.size(); ++i) {
      const uint32_t a = ids[i], b = ids[(i + 1) % ids.size()];
      if ((a == line->m_dwNode1 && b == line->m_dwNode2) || (a == line->m_dwNode2 && b == line->m_dwNode1)) return 1;
    }
  }
  return 0;
}

int CJMData::IsVisible(const CGouJian* c) const {
  switch (c->get_Gjlx()) {
    case kJMNode: return m_Setting.bNodes;
    case kJMLine: return m_Setting.bLines;
    // Plain regions and soil share one switch. A kind that is not listed here counts as hidden.
    case kJMRegion:
    case kJMSoil: return m_Setting.bRegions;
    case kJMOutline: return m_Setting.bOutlines;
    case kJMPhreatic: return m_Setting.bPhreatic;
    case kJMLoad: return m_Setting.bLoads;
    case kJMAnchor: return m_Setting.bAnchors;
    default: return 0;
  }
}

int CJMData::Undo() {
  const int r = m_Contain.Undo();
  // Undo can take away or bring back an outline, so the flag is renewed after the container has
  // changed; Redo does the same.
  UpdateOutlineFlag();
  return r;
}

int CJMData::Redo() {
  const int r = m_Contain.Redo();
  UpdateOutlineFlag();
  return r;
}

// ---- the ".ctmd" file -------------------------------------------------------------

namespace {
// The table follows the 100-byte identifier. Its 100 slots of 4 bytes end at logical offset 500,
// where the background begins.
constexpr size_t kTableAt = 100;
constexpr size_t kTableSlots = 100;

void PutU32(std::string& s, size_t at, uint32_t v) {
  // Writes the low byte first whatever the machine's own order: 500 is 0x1F4 and becomes F4 01 00
  // 00. The four bytes must already exist in s.
  for (int i = 0; i < 4; ++i) s[at + i] = static_cast<char>((v >> (8 * i)) & 0xFF);
}

const char* kForeign = "文件标识错误，此文件不是Cuttingmend的数据文件 !";
const char* kDamaged = "数据文件不完整或已损坏，不能读取！";
}  // namespace

std::string CJMData::SaveImage() {
  ByteWriter w;
  std::string id(100, '\0');
  std::memcpy(id.data(), kIdentifier, std::strlen(kIdentifier));
  w.Raw(id);
  // Holds the place of the table, since the offsets are known only after the sections have been
  // written.
  w.Raw(std::string(kTableSlots * 4, '\0'));
  const size_t background = w.Size();
  m_BeiJing.SaveData(w);
  const size_t components = w.Size();
  const auto& items = m_Contain.Items();
  w.I32(static_cast<int32_t>(items.size()));
  for (const auto& c : items) c->SaveData(w);
  const size_t materials = w.Size();
  // The count is forced into range before it is written, so the number in the file and the rows
  // that follow it agree.
  m_nCaiLiao = std::clamp(m_nCaiLiao, 0, kMaxCaiLiao);
  w.I32(m_nCaiLiao);
  for (int i = 0; i < m_nCaiLiao; ++i) m_CaiLiao[i].SaveData(w);
  std::string& bytes = w.Bytes();
  // Slot 0 leads to the background, 1 and 3 to 6 to the components, 7 to the materials, and 8
  // holds the total size. Slot 2 stays 0. LoadImage reads slots 0, 6, 7 and 8.
  const size_t logical[9] = {background, components, 0, components, components, components, components, materials,
                             bytes.size()};

  // Offsets count stored bytes, and every line feed is stored as two; the
  // table's own bytes may hold line feeds, which move everything after it,
  // so the table is settled by repeating until it no longer changes.
  std::array<uint32_t, 9> table{};
  for (int pass = 0; pass < 64; ++pass) {
    // The table goes in before the line feeds are counted, because its own bytes are counted too.
    // If the materials start at logical 2600, 0x0A28, and there is no other line feed, the next
    // pass gives 2601, 0x0A29, which still holds one line feed byte and so stays.
    for (size_t k = 0; k < 9; ++k) PutU32(bytes, kTableAt + 4 * k, table[k]);
    std::array<uint32_t, 9> next{};
    for (size_t k = 0; k < 9; ++k) {
      if (k == 2) continue;
      const size_t feeds = static_cast<size_t>(std::count(bytes.begin(), bytes.begin() + logical[k], '\n'));
      next[k] = static_cast<uint32_t>(logical[k] + feeds);
    }
    if (next == table) break;
    table = next;
  }
  std::string stored;
  stored.reserve(bytes.size() + bytes.size() / 64);
  for (char ch : bytes) {
    // This is the doubling that the offsets above have allowed for; the two must change together.
    if (ch == '\n') stored.push_back('\r');
    stored.push_back(ch);
  }
  return stored;
}

int CJMData::LoadImage(const std::string& stored) {
  // Undo the line-feed translation, remembering where each byte was stored.
  std::string bytes;
  // Maps a logical position to its stored one, with a last entry for the end. Stored "a\r\nb"
  // gives the bytes "a\nb" and the positions 0, 1, 3, 4.
  std::vector<size_t> storedAt;
  bytes.reserve(stored.size());
  storedAt.reserve(stored.size() + 1);
  for (size_t i = 0; i < stored.size(); ++i) {
    storedAt.push_back(i);
    // A carriage return is dropped just when a line feed follows directly; a lone one is data and
    // stays.
    if (stored[i] == '\r' && i + 1 < stored.size() && stored[i + 1] == '\n') ++i;
    bytes.push_back(stored[i]);
  }
  storedAt.push_back(stored.size());

  // A file shorter than the identifier field is compared with what it has, and the text ends at
  // the first zero byte.
  const size_t head = std::min<size_t>(100, bytes.size());
  const std::string idText(bytes.data(), strnlen(bytes.data(), head));
  if (idText.find(kIdentifier) == std::string::npos) {
    tell_error(201, kForeign);
    AfxMessageBox(kForeign, MB_OK | MB_ICONWARNING);
    return 0;
  }
  auto damaged = [] {
    tell_error(201, kDamaged);
    AfxMessageBox(kDamaged, MB_OK | MB_ICONWARNING);
    return 0;
  };
  ByteReader r(bytes);
  r.Seek(kTableAt);
  std::array<uint32_t, kTableSlots> table{};
  for (uint32_t& t : table) t = r.U32();
  if (!r.Ok()) return damaged();
  // A stored offset must fall on the start of a byte.
  auto seek = [&](uint32_t at) {
    // The positions rise, so a binary search works and the index found is the logical offset. In
    // the example above, stored 3 leads to logical 2, while stored 2, the second half of a pair,
    // is refused.
    auto it = std::lower_bound(storedAt.begin(), storedAt.end(), static_cast<size_t>(at));
    if (it == storedAt.end() || *it != at) {
      r.Fail();
      return;
    }
    r.Seek(static_cast<size_t>(it - storedAt.begin()));
  };
  // A file that was cut short or has grown is turned away here, before its sections are read.
  if (table[8] != stored.size()) return damaged();

  // Everything is read into a separate model, so each return of damaged() leaves the current one
  // untouched.
  CJMData fresh;
  // These members are not in the file and are carried over from the current model. A new member
  // that is not saved needs a line here too, or loading resets it.
  fresh.m_Setting = m_Setting;
  fresh.m_nJinDai = m_nJinDai;
  fresh.m_JinDai = m_JinDai;
  // The file brings its own first materials only; the rows past its count
  // stay as the engineer left them, to come back when a material is added.
  fresh.m_CaiLiao = m_CaiLiao;
  fresh.m_bPointEntry = m_bPointEntry;
  fresh.m_nReserved = m_nReserved;
  seek(table[0]);
  fresh.m_BeiJing.LoadData(r);
  seek(table[6]);
  if (fresh.LoadGouJian(r) < 0) return damaged();
  seek(table[7]);
  const int32_t m = r.I32();
  // The count is checked before the loop uses it as an index into m_CaiLiao.
  if (!r.Ok() || m < 0 || m > kMaxCaiLiao) return damaged();
  fresh.m_nCaiLiao = m;
  for (int32_t i = 0; i < m; ++i) fresh.m_CaiLiao[i].LoadData(r);
  // The materials are the last section, so the reader has to stop exactly at the end; bytes left
  // over mean damage.
  if (!r.Ok() || r.Pos() != bytes.size()) return damaged();

  // The reading is no edit: the model starts with nothing to undo.
  fresh.m_Contain.ForgetHistory();
  fresh.m_Contain.AdoptSerials();
  fresh.UpdateOutlineFlag();
  *this = std::move(fresh);
  // The new contents were moved into this same object, so G_pJMData and G_pJMSetting keep their
  // targets, but component pointers fetched earlier belong to the old contents.
  return 1;
}

// Returns the number of records, layer records included, or -1. Components may already have been
// inserted when it gives up, so the caller has to discard the model then, as LoadImage does.
int CJMData::LoadGouJian(ByteReader& r) {
  const int32_t n = r.I32();
  // Every record holds at least an ID and a layer length.
  if (!r.Ok() || n < 0 || static_cast<size_t>(n) > r.Remaining() / 8) return -1;
  std::set<uint32_t> ids;
  std::vector<CGouJian*> order;
  for (int32_t i = 0; i < n && r.Ok(); ++i) {
    const int kind = CGouJian::GetNextGouJianType(r);
    if (kind == kJMLayer) {
      // The record only names a layer; the container keeps one of each name.
      CJMGouJianLayer record;
      record.LoadData(r);
      if (!r.Ok()) return -1;
      CGouJianLayer* layer = m_Contain.FindLayer(record.m_strLayer);
      record.m_pLayer = layer ? layer : m_Contain.NewLayer(record.m_strLayer);
      continue;
    }
    std::unique_ptr<CGouJian> c = NewComponentOfKind(kind);
    if (!c) return -1;  // a record of unknown length cannot be stepped over
    c->LoadData(r);
    // A repeated ID ends the reading, since a link by ID would no longer have one clear target.
    if (!r.Ok() || !ids.insert(c->GetID()).second) return -1;
    order.push_back(c.get());
    InsertComponent(std::move(c));
  }
  if (!r.Ok()) return -1;
  // Links are made once every record is in, as a record may name one read
  // after it; a link that finds nothing is told and the reading goes on.
  for (size_t i = 0; i < order.size(); ++i) {
    // The cast gives null for a component that is not a CJMYuanSu, and such a component is not
    // linked here. The number told below is its place among the components, from 0, with layer
    // records not counted.
    auto* e = dynamic_cast<CJMYuanSu*>(order[i]);
    if (e && !e->LinkGouJian(m_Contain))
      tell_error1(8, "内部错误：无法找到构件所指目标%d", static_cast<int>(i));
  }
  return n;
}

int CJMData::SavectmdFile(const char* path) {
  const std::string image = SaveImage();
  CSaveFile out;
  // Binary mode matters: SaveImage has already doubled the line feeds, and text mode on Windows
  // would add a second carriage return to each.
  FILE* fp = out.Open(path, "wb");
  if (fp) fwrite(image.data(), 1, image.size(), fp);
  if (!fp || !out.Commit()) {
    CString msg;
    msg.Format("文件 %s 保存失败 !", path);
    AfxMessageBox(msg, MB_OK | MB_ICONWARNING);
    return 0;
  }
  return 1;
}

int CJMData::LoadctmdFile(const char* path) {
  // Opened as binary because LoadImage needs the bytes as stored; its offsets and its size check
  // count the carriage returns.
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    CString msg;
    msg.Format("不能打开文件 %s !", path);
    AfxMessageBox(msg, MB_OK | MB_ICONWARNING);
    return 0;
  }
  const std::string stored((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  return LoadImage(stored);
}

// Sets x and y for nodes and for lines with both ends, a line giving its middle. In other cases
// they keep what the caller put in, which is why NumberKind starts them at 0.
void CJMData::GetLabelPoint(int kind, const CGouJian& c, float& x, float& y) const {
  if (kind == kJMNode) {
    const auto& n = static_cast<const CJMJieDian&>(c);
    x = n.m_fX;
    y = n.m_fY;
  } else if (kind == kJMLine) {
    const auto& l = static_cast<const CJMLianXian&>(c);
    if (!l.m_pNode1 || !l.m_pNode2) return;
    const float t = 0.5f;
    x = l.m_pNode1->m_fX + (l.m_pNode2->m_fX - l.m_pNode1->m_fX) * t;
    y = l.m_pNode1->m_fY + t * (l.m_pNode2->m_fY - l.m_pNode1->m_fY);
  }
}

namespace {
// NumberKind leaves z at 0, so x and y decide the order there.
struct NumberKey {
  CGouJian* c;
  float x, y, z;
};

// Whether b, standing after a, is put before it. Keys within 0.0001 count as
// equal only when b's value is not the smaller, so the result depends on the
// order the sort meets the records in.
bool PutBefore(const NumberKey& b, const NumberKey& a) {
  if (b.x < a.x) return true;
  // With a at (10, 7) and b at (10.00005, 5) the x values count as equal, and b goes first for its
  // smaller y.
  if (!(b.x - a.x < 0.0001f)) return false;
  if (b.y < a.y) return true;
  if (!(b.y - a.y < 0.0001f)) return false;
  return b.z < a.z;
}

// Sorts a to b, both included; an empty list arrives as b = -1 and returns at once. On a tie the
// left record goes first, so equal keys keep their order. PutBefore can hold both ways round for
// two close keys, which std::sort does not allow, so it cannot stand in here.
void MergeSort(std::vector<NumberKey>& v, std::vector<NumberKey>& tmp, int a, int b) {
  if (a >= b) return;
  const int mid = (a + b) / 2;
  MergeSort(v, tmp, a, mid);
  MergeSort(v, tmp, mid + 1, b);
  int i = a, j = mid + 1, k = a;
  while (i <= mid && j <= b) tmp[k++] = PutBefore(v[j], v[i]) ? v[j++] : v[i++];
  while (i <= mid) tmp[k++] = v[i++];
  while (j <= b) tmp[k++] = v[j++];
  for (k = a; k <= b; ++k) v[k] = tmp[k];
}
}  // namespace

// Numbers one kind from 1 by rising x, then rising y. Kinds for which GetLabelPoint sets nothing
// all have equal keys and are numbered in container order.
void CJMData::NumberKind(int kind) {
  std::vector<NumberKey> keys;
  for (CGouJian* g : CollectKind(kind)) {
    NumberKey k{g, 0, 0, 0};
    GetLabelPoint(kind, *g, k.x, k.y);
    keys.push_back(k);
  }
  std::vector<NumberKey> tmp(keys.size());
  MergeSort(keys, tmp, 0, static_cast<int>(keys.size()) - 1);
  for (size_t i = 0; i < keys.size(); ++i) keys[i].c->m_nNumber = static_cast<int>(i) + 1;
}

void CJMData::ReGenAll() {
  for (const auto& g : m_Contain.Items()) g->ReGen();
}

void CJMData::NumberAll() {
  // Each kind starts again at 1, so a node and a line may carry the same number.
  for (int kind : {1, 2, 3, 5, 4, 6, 7, 8, 9}) NumberKind(kind);
}

CFRect CJMData::GetExtent() const {
  // An empty container has no rectangle to join: the grid alone, not the grid
  // stretched to the origin.
  CFRect extent = m_BeiJing.GetFrect(), items;
  if (m_Contain.GetMaxRect(items)) extent.UnionFRect(items);
  return extent;
}
