/*
 * Keeps a drawing in memory as tables of layers, line types, text styles and blocks, plus a linked
 * list of entities that the drawing owns. Entities refer to table entries by name, and look-ups go
 * through lazily built indexes that ignore case. Writing text or inserting another drawing
 * therefore first makes sure the names exist, then appends to the list. Extents are measured by
 * walking that list and following inserts into their blocks. Code that renames table entries in
 * place has to call TablesChanged.
 */
#include "drawkit3d/dxf.h"

#include <cctype>
#include <cfloat>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <unordered_map>
#include <vector>

#include "drawkit3d/shx.h"
#include "dxf_affine.h"
#include "mfc/encoding.h"
#include "mfc/file.h"
#include "mfc/paths.h"

namespace {

// Inserts nested deeper than this are not followed.
constexpr int kMaxBlockDepth = 16;

// A null name compares as the empty string.
bool SameName(const CString& a, const char* b) { return a.CompareNoCase(b ? b : "") == 0; }

// The key of a name for the look-up index: folded as CompareNoCase folds.
std::string FoldedName(const char* name) {
  std::string key(name ? name : "");
  for (char& c : key) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return key;
}

// In elements a positive number is a dash, a negative one a gap and zero a dot, in drawing units.
struct BuiltinLType {
  const char* name;
  const char* desc;
  std::vector<float> elements;
};

// The common line types, so a drawing can use them without a ".lin" file.
const std::vector<BuiltinLType>& BuiltinLTypes() {
  static const std::vector<BuiltinLType> kTypes = {
      {"DASHED", "__ __ __ __ __", {0.5f, -0.25f}},
      {"DASHED2", "_ _ _ _ _ _ _", {0.25f, -0.125f}},
      {"DASHEDX2", "____  ____  ____", {1.0f, -0.5f}},
      {"HIDDEN", "__ __ __ __ __", {0.25f, -0.125f}},
      {"HIDDEN2", "_ _ _ _ _ _ _", {0.125f, -0.0625f}},
      {"HIDDENX2", "____ ____ ____", {0.5f, -0.25f}},
      {"CENTER", "____ _ ____ _ ____", {1.25f, -0.25f, 0.25f, -0.25f}},
      {"CENTER2", "___ _ ___ _ ___", {0.75f, -0.125f, 0.125f, -0.125f}},
      {"CENTERX2", "________  __  ________", {2.5f, -0.5f, 0.5f, -0.5f}},
      {"DASHDOT", "__ . __ . __ .", {0.5f, -0.25f, 0.0f, -0.25f}},
      {"DASHDOT2", "_._._._._._.", {0.25f, -0.125f, 0.0f, -0.125f}},
      {"DASHDOTX2", "____  .  ____  .", {1.0f, -0.5f, 0.0f, -0.5f}},
      {"DOT", ". . . . . . .", {0.0f, -0.25f}},
      {"DOT2", "........", {0.0f, -0.125f}},
      {"DOTX2", ".  .  .  .", {0.0f, -0.5f}},
  };
  return kTypes;
}

// Gaps are stored negative, so lengths are summed without sign: DASHDOT gives 0.5 + 0.25 + 0 +
// 0.25 = 1.
float PatternLength(const std::vector<float>& el) {
  float s = 0;
  for (float e : el) s += std::fabs(e);
  return s;
}

// Reads "*NAME,description" + "A,e1,e2,..." from a .lin file.
bool ReadLinFile(const char* path, const char* name, CString& desc, std::vector<float>& elements) {
  FILE* f = std::fopen(path, "rb");
  if (!f) return false;
  char line[1024];
  bool inTarget = false, found = false;
  while (std::fgets(line, sizeof line, f)) {
    CString s(line);
    s.Trim();
    if (s.IsEmpty() || s[0] == ';') continue;
    if (s[0] == '*') {
      // The next header ends the wanted entry, which then had no usable pattern line.
      if (inTarget) break;
      int comma = s.Find(',');
      // For "*DASHED,text" the comma is at 7, and Mid(1, 6) gives "DASHED".
      CString n = comma < 0 ? s.Mid(1) : s.Mid(1, comma - 1);
      n.Trim();
      if (SameName(n, name)) {
        inTarget = true;
        desc = comma < 0 ? CString() : s.Mid(comma + 1);
        desc = enc::StoredToUtf8(desc.str());
      }
      continue;
    }
    if (inTarget && (s[0] == 'A' || s[0] == 'a')) {
      if (s.Find('[') >= 0) break;  // complex line types are not supported
      int pos = 0;
      CString tok = s.Tokenize(",", pos);  // the alignment letter
      // Tokenize sets pos to -1 once the string is used up, which ends the loop.
      while (pos >= 0) {
        tok = s.Tokenize(",", pos);
        if (pos < 0 && tok.IsEmpty()) break;
        tok.Trim();
        if (!tok.IsEmpty()) elements.push_back(static_cast<float>(std::atof(tok)));
      }
      found = true;
      break;
    }
  }
  std::fclose(f);
  return found;
}

}  // namespace

// Accepts a name or a whole number from 0 to 256, with blanks around it ignored. Anything else
// falls back to DXF_BYLAYER: "5" gives 5, while "300" and "5x" both give by-layer.
int DxfColorFromText(const char* text) {
  if (!text || !*text) return DXF_BYLAYER;
  CString s(text);
  s.Trim();
  if (s.CompareNoCase("BYLAYER") == 0) return DXF_BYLAYER;
  if (s.CompareNoCase("BYBLOCK") == 0) return DXF_BYBLOCK;
  char* end = nullptr;
  long v = std::strtol(s, &end, 10);
  // The end test demands that digits were read and nothing follows them.
  if (end != s.GetString() && *end == '\0') return (v >= 0 && v <= 256) ? static_cast<int>(v) : DXF_BYLAYER;
  static const char* kNames[] = {"red", "yellow", "green", "cyan", "blue", "magenta", "white"};
  // The list order carries the colour numbers: red is 1 and white is 7.
  for (int i = 0; i < 7; ++i)
    if (s.CompareNoCase(kNames[i]) == 0) return i + 1;
  return DXF_BYLAYER;
}

DXF::DXF() { ResetTables(); }

DXF::~DXF() {
  ClearAllEntity();
  ClearBlocks();
}

// Leaves the three entries other code falls back on: layer "0", line type CONTINUOUS and style
// STANDARD. Blocks are not touched, although their index is dropped and rebuilt at the next
// look-up.
void DXF::ResetTables() {
  TablesChanged();
  m_aLayer.clear();
  m_aLType.clear();
  m_aStyle.clear();
  m_aLayer.push_back(DxfLayer{"0", 7, "CONTINUOUS", 0});
  m_aLType.push_back(DxfLType{"CONTINUOUS", "Solid line", 0, {}});
  DxfStyle st;
  st.name = "STANDARD";
  m_aStyle.push_back(st);
}

void DXF::ClearBlocks() {
  m_aBlock.clear();
  m_blockIndex = NameIndex();
}

// Starts an empty drawing: entities and blocks go, the tables return to their defaults and both
// state flags are cleared.
int DXF::New_MemDxf() {
  ClearAllEntity();
  ClearBlocks();
  ResetTables();
  m_bTablesWritten = 0;
  m_bClosed = 0;
  return 1;
}

int DXF::Open_MemDxf() { return New_MemDxf(); }

int DXF::Write_Tables() {
  m_bTablesWritten = 1;
  return 1;
}

int DXF::Close() {
  m_bClosed = 1;
  return 1;
}

// The next pointer is read before the delete, since it lives inside the entity being freed.
void DXF::ClearAllEntity() {
  DxfEntity* e = m_pHead;
  while (e) {
    DxfEntity* next = e->m_pNext;
    delete e;
    e = next;
  }
  m_pHead = m_pTail = nullptr;
  m_nCount = 0;
}

// --- tables ------------------------------------------------------------------

template <class Table, class NameOf>
auto DXF::FindIndexed(Table& table, NameIndex& index, const char* name, NameOf nameOf) -> decltype(&table[0]) {
  for (int pass = 0; pass < 2; ++pass) {
    if (index.indexed > table.size()) {  // the table was cut or replaced
      index.at.clear();
      index.indexed = 0;
    }
    // The first of equal names wins, as in a scan from the front.
    for (; index.indexed < table.size(); ++index.indexed)
      index.at.emplace(FoldedName(nameOf(table[index.indexed])), index.indexed);
    auto it = index.at.find(FoldedName(name));
    if (it == index.at.end()) return nullptr;
    if (it->second < table.size() && SameName(nameOf(table[it->second]), name)) return &table[it->second];
    // One more than the size makes the second pass take the branch that clears the index.
    index.indexed = table.size() + 1;  // an entry changed in place: index again
  }
  return nullptr;
}

void DXF::TablesChanged() {
  for (NameIndex* index : {&m_layerIndex, &m_ltypeIndex, &m_styleIndex, &m_blockIndex}) {
    index->at.clear();
    index->indexed = 0;
  }
}

// The pointer goes into the vector, so adding a layer can invalidate it; the same holds for line
// types and styles.
DxfLayer* DXF::FindLayer(const char* name) {
  return FindIndexed(m_aLayer, m_layerIndex, name, [](const DxfLayer& l) -> const CString& { return l.name; });
}

// Even the const look-up brings the index up to date, which is why constness is cast away.
const DxfLayer* DXF::FindLayer(const char* name) const { return const_cast<DXF*>(this)->FindLayer(name); }

DxfLType* DXF::FindLType(const char* name) {
  return FindIndexed(m_aLType, m_ltypeIndex, name, [](const DxfLType& l) -> const CString& { return l.name; });
}

DxfStyle* DXF::FindStyle(const char* name) {
  return FindIndexed(m_aStyle, m_styleIndex, name, [](const DxfStyle& s) -> const CString& { return s.name; });
}

const DxfStyle* DXF::FindStyle(const char* name) const { return const_cast<DXF*>(this)->FindStyle(name); }

// Returns the block itself, not its slot in the vector, so the pointer survives when m_aBlock
// grows.
DxfBlock* DXF::FindBlock(const char* name) {
  std::unique_ptr<DxfBlock>* b = FindIndexed(m_aBlock, m_blockIndex, name,
                                             [](const std::unique_ptr<DxfBlock>& b) -> const CString& { return b->m_strName; });
  return b ? b->get() : nullptr;
}

const DxfBlock* DXF::FindBlock(const char* name) const { return const_cast<DXF*>(this)->FindBlock(name); }

// Returns a block that takes part in a cycle of inserts, or null if there is none. With A
// inserting B and B inserting A, the walk opens A, then B, meets A still open and returns it.
// Inserts of unknown blocks are passed over.
const DxfBlock* DXF::FindSelfInsertingBlock() const {
  // Depth first over the inserts; a block met again while it is open closes a cycle.
  enum { kNew, kOpen, kDone };
  std::unordered_map<const DxfBlock*, int> state;
  struct Frame {
    const DxfBlock* block;
    const DxfEntity* next;
  };
  std::vector<Frame> stack;
  for (const auto& root : m_aBlock) {
    // A first access through [] creates the value 0, which is kNew.
    if (state[root.get()] != kNew) continue;
    state[root.get()] = kOpen;
    stack.push_back({root.get(), root->m_pHead});
    while (!stack.empty()) {
      Frame& f = stack.back();
      if (!f.next) {
        state[f.block] = kDone;
        stack.pop_back();
        continue;
      }
      const DxfEntity* e = f.next;
      // The frame must advance before a push, because growing the stack can leave f dangling.
      f.next = e->m_pNext;
      if (e->m_nType != DXF_INSERT) continue;
      const DxfBlock* b = FindBlock(static_cast<const DxfInsert*>(e)->m_strBlock);
      if (!b) continue;
      int& s = state[b];
      if (s == kOpen) return b;
      if (s == kNew) {
        s = kOpen;
        stack.push_back({b, b->m_pHead});
      }
    }
  }
  return nullptr;
}

// An existing block of that name is emptied and reused, so pointers to it stay valid but its old
// entities do not. The base z is left for the caller to set.
DxfBlock* DXF::Add_Block(const char* name, float baseX, float baseY) {
  if (!name || !*name) return nullptr;
  DxfBlock* b = FindBlock(name);
  if (b) {
    b->Clear();
  } else {
    m_aBlock.push_back(std::make_unique<DxfBlock>());
    b = m_aBlock.back().get();
    b->m_strName = name;
  }
  b->m_fBaseX = baseX;
  b->m_fBaseY = baseY;
  return b;
}

// Adds the layer or overwrites the colour and line type of an existing one.
int DXF::Add_Layer(const char* name, int color, const char* ltype) {
  if (!name || !*name) return 0;
  DxfLayer* l = FindLayer(name);
  if (!l) {
    m_aLayer.push_back(DxfLayer{name, 7, "CONTINUOUS", 0});
    l = &m_aLayer.back();
  }
  // A layer cannot take its colour from a layer or block, so those two codes become 7.
  l->color = (color == 0 || color == DXF_BYLAYER) ? 7 : color;
  l->ltype = (ltype && *ltype) ? ltype : "CONTINUOUS";
  // An unknown line type is looked for among the built-in ones; if it is not there either, the
  // layer falls back to CONTINUOUS. Add_LType changes only the line type table, so l stays valid.
  if (!FindLType(l->ltype)) Add_LType(nullptr, l->ltype);
  if (!FindLType(l->ltype)) l->ltype = "CONTINUOUS";
  return 1;
}

// Elements are scaled before they are stored and measured: 0.5 and -0.25 at scale 2 become 1 and
// -0.5, with length 1.5. An existing type of that name is replaced in its slot.
int DXF::Add_LType(const char* name, const char* desc, int count, float patternLength, const float* elements,
                   float scale) {
  if (!name || !*name || count < 0 || (count > 0 && !elements)) return 0;
  DxfLType lt;
  lt.name = name;
  lt.description = desc ? desc : "";
  for (int i = 0; i < count; ++i) lt.elements.push_back(elements[i] * scale);
  lt.patternLength = PatternLength(lt.elements);
  // The caller's length counts only when the elements add up to nothing, as with an empty pattern.
  if (lt.patternLength <= 0) lt.patternLength = patternLength * scale;
  if (DxfLType* old = FindLType(name))
    *old = lt;
  else
    m_aLType.push_back(lt);
  return 1;
}

// Takes the pattern from the file if it can be read there, else from the built-in list, and
// returns 0 if neither has it. CONTINUOUS succeeds at once without touching the table.
int DXF::Add_LType(const char* linFile, const char* name) {
  if (!name || !*name) return 0;
  if (SameName("CONTINUOUS", name)) return 1;
  CString desc;
  std::vector<float> el;
  bool ok = false;
  if (linFile && *linFile) {
    CString path = paths::Normalize(linFile);
    if (!paths::FileExists(path)) {
      // Without a slash ReverseFind gives -1, so the folder part is empty and the whole path is
      // the file name.
      int slash = path.ReverseFind('/');
      path = paths::FindNoCase(path.Left(slash + 1), path.Mid(slash + 1));
    }
    ok = ReadLinFile(path, name, desc, el);
  }
  if (!ok) {
    for (const BuiltinLType& b : BuiltinLTypes())
      if (SameName(b.name, name)) {
        desc = b.desc;
        el = b.elements;
        ok = true;
      }
  }
  if (!ok) return 0;
  CString upper(name);
  upper.MakeUpper();
  return Add_LType(upper, desc, static_cast<int>(el.size()), 0, el.data(), 1.0f);
}

// Overwrites all settings of an existing style, so values to be kept must be passed in again. An
// empty font becomes "txt" and a width factor of 0 or less becomes 1.
int DXF::Add_STyle(const char* name, const char* font, const char* bigFont, float height, float widthFactor) {
  if (!name || !*name) return 0;
  DxfStyle* s = FindStyle(name);
  if (!s) {
    m_aStyle.emplace_back();
    s = &m_aStyle.back();
    s->name = name;
  }
  s->font = (font && *font) ? font : "txt";
  s->bigFont = bigFont ? bigFont : "";
  s->height = height;
  s->widthFactor = widthFactor > 0 ? widthFactor : 1.0f;
  return 1;
}

namespace {

constexpr const char* kChineseStyle = "HZ";
constexpr const char* kChineseBigFont = "hztxt";
constexpr float kChineseWidthFactor = 0.75f;

bool HoldsNonAscii(const char* text) {
  for (const char* p = text; p && *p; ++p)
    if (static_cast<unsigned char>(*p) >= 0x80) return true;
  return false;
}

}  // namespace

// Picks the style that can show the text: the asked one if the text is plain ASCII or that style
// has a big font, then HZ, then the first style with a big font. Null means an unknown style for
// ASCII text, or no big font in the drawing for other text; callers tell these apart with
// HoldsNonAscii.
const DxfStyle* DXF::ChineseStyleFor(const char* style, const char* text) const {
  const DxfStyle* own = FindStyle((style && *style) ? style : "STANDARD");
  if (!HoldsNonAscii(text) || (own && !own->bigFont.IsEmpty())) return own;
  const DxfStyle* named = FindStyle(kChineseStyle);
  if (named && !named->bigFont.IsEmpty()) return named;
  for (const DxfStyle& s : m_aStyle)
    if (!s.bigFont.IsEmpty()) return &s;
  return nullptr;
}

// Returns a style name and may add to or change the style table. For plain ASCII an unknown name
// comes back as given.
CString DXF::StyleForText(const char* style, const char* text) {
  const CString name = (style && *style) ? style : "STANDARD";
  if (const DxfStyle* s = ChineseStyleFor(name, text)) return s->name;
  if (!HoldsNonAscii(text)) return name;
  // No style of the drawing can show Chinese: the drawings' own is added (or, when
  // a style of that name has no big font, given one).
  const DxfStyle* old = FindStyle(kChineseStyle);
  Add_STyle(kChineseStyle, old ? old->font.GetString() : "txt", kChineseBigFont, old ? old->height : 0,
            old ? old->widthFactor : kChineseWidthFactor);
  return FindStyle(kChineseStyle)->name;
}

// Gives the width that StyleForText's choice would have, but without adding a style, so text can
// be measured on a const drawing.
float DXF::WidthFactorForText(const char* style, const char* text) const {
  if (const DxfStyle* s = ChineseStyleFor(style, text)) return s->widthFactor;
  if (!HoldsNonAscii(text)) return 1.0f;
  const DxfStyle* old = FindStyle(kChineseStyle);
  return old ? old->widthFactor : kChineseWidthFactor;
}

// --- entities ------------------------------------------------------------------

void DXF::AppendEntity(DxfEntity* e) {
  if (!e) return;
  e->m_pNext = nullptr;
  if (m_pTail)
    m_pTail->m_pNext = e;
  else
    m_pHead = e;
  m_pTail = e;
  ++m_nCount;
  OnAppend(e);
}

int DXF::Write_Text(float x, float y, float z, float height, float angle, const char* text, const char* style,
                    const char* layer, const char* color, const char* ltype) {
  auto* t = new DxfText;
  t->m_fX = x;
  t->m_fY = y;
  t->m_fZ = z;
  t->m_fHeight = height;
  t->m_fAngle = angle;
  t->m_strText = text ? text : "";
  // The text is stored first because the style depends on its characters.
  t->m_strStyle = StyleForText(style, t->m_strText);
  if (const DxfStyle* st = FindStyle(t->m_strStyle)) t->m_fWidthFactor = st->widthFactor;
  t->m_strLayer = (layer && *layer) ? layer : "0";
  if (!FindLayer(t->m_strLayer)) Add_Layer(t->m_strLayer, 7, "CONTINUOUS");
  t->m_nColor = DxfColorFromText(color);
  // By-layer is kept as an empty string, the same as when no line type is given.
  t->m_strLType = (ltype && CString(ltype).CompareNoCase("BYLAYER") != 0) ? ltype : "";
  AppendEntity(t);
  return 1;
}

// Searches after the given entity, or from the head if it is null, so repeated calls step through
// the matches. A null text matches any text entity. Text inside blocks is not searched.
DxfText* DXF::FindText(const char* text, DxfText* after) {
  DxfEntity* e = after ? after->m_pNext : m_pHead;
  for (; e; e = e->m_pNext) {
    if (e->m_nType != DXF_TEXT) continue;
    auto* t = static_cast<DxfText*>(e);
    if (!text || t->m_strText == text) return t;
  }
  return nullptr;
}

// Returns the first hit in drawing order, not the nearest. The layer filter matches any part of
// the layer name, and top is the smaller y of the box.
DxfText* DXF::FindTextAt(float x, float y, float tol, const char* layerPart) {
  for (DxfEntity* e = m_pHead; e; e = e->m_pNext) {
    if (e->m_nType != DXF_TEXT) continue;
    if (layerPart && *layerPart && e->m_strLayer.Find(layerPart) < 0) continue;
    auto* t = static_cast<DxfText*>(e);
    CFRect b = t->GetBox();
    if (x >= b.left - tol && x <= b.right + tol && y >= b.top - tol && y <= b.bottom + tol) return t;
  }
  return nullptr;
}

int DXF::SetTextColor(const char* text, int color) {
  int n = 0;
  for (DxfText* t = FindText(text); t; t = FindText(text, t)) {
    t->m_nColor = color;
    ++n;
  }
  return n;
}

// --- measures ------------------------------------------------------------------

bool DXF::AddEntityExtent(const DxfEntity* e, const DxfAffine& t, CFRect& r, DxfInsertPath& path) const {
  if (e->m_nType == DXF_INSERT) {
    const auto* in = static_cast<const DxfInsert*>(e);
    const DxfBlock* b = FindBlock(in->m_strBlock);
    // An unknown block or a refused Enter contributes nothing. Once Enter succeeds, Leave must
    // follow, or later siblings would be measured with this block still on the path.
    if (!b || !path.Enter(b)) return false;
    // Read from the right: the block's base moves to the origin, then the insert scales, turns and
    // places it, then the outer transform applies. With base x 10, scale 2 and insertion at 100, a
    // point at 15 lands at 110.
    DxfAffine place = t * DxfAffine::Placement(in->m_fX, in->m_fY, in->m_fAngle, in->m_fSX, in->m_fSY) *
                      DxfAffine::Translation(-b->m_fBaseX, -b->m_fBaseY, -b->m_fBaseZ);
    bool any = false;
    for (const DxfEntity* c = b->m_pHead; c; c = c->m_pNext)
      if (AddEntityExtent(c, place, r, path)) any = true;
    path.Leave();
    return any;
  }
  // Untransformed entities are measured directly; others through a temporary clone, so the drawing
  // itself is not altered.
  if (t.IsIdentity()) return e->AddExtent(r);
  DxfEntity* c = e->Clone();
  DxfTransformEntity(c, t);
  bool any = c->AddExtent(r);
  delete c;
  return any;
}

int DXF::GetFRect(CFRect& r) const {
  // The box starts inside out, so the first extent replaces all four sides. If nothing adds to it,
  // r is reset and 0 is returned.
  CFRect acc(FLT_MAX, FLT_MAX, -FLT_MAX, -FLT_MAX);
  bool any = false;
  const DxfAffine id;
  DxfInsertPath path(kMaxBlockDepth);
  for (const DxfEntity* e = m_pHead; e; e = e->m_pNext)
    if (AddEntityExtent(e, id, acc, path)) any = true;
  if (!any) {
    r = CFRect();
    return 0;
  }
  r = acc;
  return 1;
}

CFRect DXF::GetFRect() const {
  CFRect r;
  GetFRect(r);
  return r;
}

float DXF::GetTextWidth(const char* text, float height, float widthFactor, void*) const {
  return CShx::TextWidth(text, height, widthFactor);
}

// --- insertion -------------------------------------------------------------------

void DXF::CopyTablesFrom(const DXF& other) {
  for (const DxfLType& lt : other.m_aLType)
    if (!FindLType(lt.name)) m_aLType.push_back(lt);
  for (const DxfLayer& l : other.m_aLayer)
    if (!FindLayer(l.name)) m_aLayer.push_back(l);
  for (const DxfStyle& s : other.m_aStyle)
    if (!FindStyle(s.name)) m_aStyle.push_back(s);
  for (const auto& b : other.m_aBlock) {
    if (FindBlock(b->m_strName)) continue;
    DxfBlock* nb = Add_Block(b->m_strName, b->m_fBaseX, b->m_fBaseY);
    nb->m_fBaseZ = b->m_fBaseZ;
    // Entities are cloned because each block owns its list.
    for (const DxfEntity* e = b->m_pHead; e; e = e->m_pNext) nb->Append(e->Clone());
  }
}

// Tables are copied before the entities, so the names those use can be found when AppendEntity
// calls OnAppend. Each clone is transformed before it is appended for the same reason.
int DXF::InsertTransformed(const DXF* other, const DxfAffine& t) {
  if (!other) return 0;
  if (other != this) CopyTablesFrom(*other);
  const bool move = !t.IsIdentity();
  // Stop at the old tail, so a drawing inserted into itself is copied once.
  const DxfEntity* last = other->m_pTail;
  for (const DxfEntity* e = other->m_pHead; e; e = e->m_pNext) {
    DxfEntity* c = e->Clone();
    if (move) DxfTransformEntity(c, t);
    AppendEntity(c);
    if (e == last) break;
  }
  return 1;
}

int DXF::InsertDxf(const DXF* other, float x, float y, float angle, float sx, float sy) {
  return InsertTransformed(other, DxfAffine::Placement(x, y, angle, sx, sy));
}

// Takes the nine matrix values and the offset as they are; a null pointer leaves that part of the
// transform at its default. The last argument is not used.
int DXF::InsertDxf(const DXF* other, const float* base, const float* matrix, const float*) {
  DxfAffine t;
  if (matrix)
    for (int i = 0; i < 9; ++i) t.m[i] = matrix[i];
  if (base)
    for (int i = 0; i < 3; ++i) t.t[i] = base[i];
  return InsertTransformed(other, t);
}
