// ASCII DXF reader: R12 files and the common entities of newer files.
// The file is read whole and scanned once; a file that does not parse to the
// end (up to "EOF") is refused and leaves an empty drawing.
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <deque>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "drawkit3d/dxf.h"
#include "drawkit3d/messages.h"
#include "mfc/encoding.h"

namespace {

std::string_view TrimView(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
  return s;
}

// Group pairs of the file, with one pair of look-back.
class GroupReader {
 public:
  GroupReader(const char* p, const char* end) : m_p(p), m_end(end) {}

  // false at the end of the text or on a line that is not a group code.
  bool Next(int& code, std::string_view& value) {
    if (m_pushed) {
      m_pushed = false;
      code = m_code;
      value = m_value;
      return true;
    }
    std::string_view codeLine, valueLine;
    if (!Line(codeLine) || !Line(valueLine)) return false;
    codeLine = TrimView(codeLine);
    auto r = std::from_chars(codeLine.data(), codeLine.data() + codeLine.size(), m_code);
    if (r.ec != std::errc() || r.ptr != codeLine.data() + codeLine.size()) {
      m_bad = true;
      return false;
    }
    // Keep leading blanks of texts; drop the line end.
    while (!valueLine.empty() && valueLine.back() == '\r') valueLine.remove_suffix(1);
    // No value of a text drawing holds a NUL byte: a name that begins with one
    // would be empty to every later step, so the file is damaged.
    if (valueLine.find('\0') != std::string_view::npos) {
      m_bad = true;
      return false;
    }
    // A carriage return inside a value is written back as a blank: it reads as
    // one now, so a drawing reads the same after it is written again.
    if (valueLine.find('\r') != std::string_view::npos) {
      std::string& blanked = m_blanked.emplace_back(valueLine);
      for (char& c : blanked)
        if (c == '\r') c = ' ';
      valueLine = blanked;
    }
    m_value = valueLine;
    code = m_code;
    value = m_value;
    return true;
  }
  void PushBack() { m_pushed = true; }
  bool Bad() const { return m_bad; }

 private:
  bool Line(std::string_view& out) {
    if (m_p >= m_end) return false;
    const char* nl = static_cast<const char*>(std::memchr(m_p, '\n', static_cast<size_t>(m_end - m_p)));
    const char* stop = nl ? nl : m_end;
    out = std::string_view(m_p, static_cast<size_t>(stop - m_p));
    m_p = nl ? nl + 1 : m_end;
    return true;
  }
  const char* m_p;
  const char* m_end;
  int m_code = 0;
  std::string_view m_value;
  std::deque<std::string> m_blanked;  // values whose carriage returns became blanks; records view them
  bool m_pushed = false;
  bool m_bad = false;
};

// One record: "0 KIND" and the groups up to the next 0.
struct Record {
  std::string_view kind;
  std::vector<std::pair<int, std::string_view>> groups;
};

class DxfParser {
 public:
  // whole: the file's bytes; the groups begin at `start` (after a byte-order mark).
  DxfParser(DXF& d, std::string_view whole, size_t start)
      : m_d(d), m_r(whole.data() + start, whole.data() + whole.size()), m_text(whole) {}
  bool Run();

 private:
  bool ReadRecord(Record& rec);
  bool Header();
  bool Tables();
  bool Blocks();
  bool Entities(DxfBlock* block, const char* endKind);
  bool ReadEntity(Record& rec, DxfBlock* block);
  bool Float(std::string_view v, float& out);
  bool Int(std::string_view v, int& out);
  CString Text(std::string_view v) const;
  void Store(DxfEntity* e, DxfBlock* block);
  bool Common(DxfEntity* e, int code, std::string_view v, bool& paper);

  DXF& m_d;
  GroupReader m_r;
  std::string_view m_text;  // the whole file, for deciding its encoding
  mutable std::optional<enc::StoredEncoding> m_fileEncoding;
  bool m_utf8 = false;
  bool m_ansiCodePage = false;  // $DWGCODEPAGE is ANSI_936: texts are GBK, never guessed
  bool m_numberError = false;
  int m_nTuSuSlot = -1;  // next element value of the entity's own extended data; -1 none
  Record m_vertexRec;
};

bool DxfParser::Float(std::string_view v, float& out) {
  v = TrimView(v);
  if (!v.empty() && v.front() == '+') v.remove_prefix(1);
  // "nan" and "inf" parse, but no drawing holds them: the file is damaged.
  auto r = std::from_chars(v.data(), v.data() + v.size(), out);
  if (r.ec != std::errc() || r.ptr != v.data() + v.size() || !std::isfinite(out)) {
    m_numberError = true;
    return false;
  }
  return true;
}

bool DxfParser::Int(std::string_view v, int& out) {
  v = TrimView(v);
  if (!v.empty() && v.front() == '+') v.remove_prefix(1);
  auto r = std::from_chars(v.data(), v.data() + v.size(), out);
  if (r.ec != std::errc() || r.ptr != v.data() + v.size()) {
    m_numberError = true;
    return false;
  }
  return true;
}

// Stored text to UTF-8, with the "\U+XXXX" escapes of newer files resolved.
CString DxfParser::Text(std::string_view v) const {
  bool plain = true;
  for (unsigned char c : v)
    if (c >= 0x80 || c == '\\') {
      plain = false;
      break;
    }
  if (plain) return CString(v);
  // Newer files are UTF-8 and older ones with the code page GBK; a file that
  // says neither is judged once as a whole, never text by text.
  std::string s;
  if (m_utf8) {
    s = enc::IsValidUtf8(v) ? std::string(v) : enc::GbkToUtf8(v);
  } else if (m_ansiCodePage) {
    s = enc::GbkToUtf8(v);
  } else {
    if (!m_fileEncoding) m_fileEncoding = enc::DecideStoredEncoding(m_text);
    s = enc::StoredToUtf8(v, *m_fileEncoding);
  }
  std::string out;
  out.reserve(s.size());
  for (size_t i = 0; i < s.size(); ++i) {
    if (s[i] == '\\' && i + 6 < s.size() && (s[i + 1] == 'U' || s[i + 1] == 'u') && s[i + 2] == '+') {
      unsigned cp = 0;
      auto r = std::from_chars(s.data() + i + 3, s.data() + i + 7, cp, 16);
      // "\U+0000" would cut the text short: it stays as written.
      if (r.ec == std::errc() && r.ptr == s.data() + i + 7 && cp != 0) {
        if (cp >= 0xD800 && cp <= 0xDFFF) cp = 0xFFFD;  // half a surrogate pair is no character
        char buf[4];
        int n = 0;
        if (cp < 0x80) {
          buf[n++] = static_cast<char>(cp);
        } else if (cp < 0x800) {
          buf[n++] = static_cast<char>(0xC0 | (cp >> 6));
          buf[n++] = static_cast<char>(0x80 | (cp & 0x3F));
        } else {
          buf[n++] = static_cast<char>(0xE0 | (cp >> 12));
          buf[n++] = static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
          buf[n++] = static_cast<char>(0x80 | (cp & 0x3F));
        }
        out.append(buf, static_cast<size_t>(n));
        i += 6;
        continue;
      }
    }
    out.push_back(s[i]);
  }
  // A character beyond U+FFFF is saved as '?' (the escape names four digits):
  // held as it will read back, a text measures the same on every save, so the
  // header's extents do not move between saves.
  std::string held;
  held.reserve(out.size());
  for (size_t i = 0; i < out.size(); ++i) {
    const unsigned char c = static_cast<unsigned char>(out[i]);
    if (c >= 0xF0 && c <= 0xF4 && i + 3 < out.size() && enc::IsValidUtf8(std::string_view(out).substr(i, 4))) {
      held += '?';
      i += 3;
    } else {
      held += out[i];
    }
  }
  return CString(std::move(held));
}

bool DxfParser::ReadRecord(Record& rec) {
  int code;
  std::string_view v;
  if (!m_r.Next(code, v) || code != 0) return false;
  rec.kind = TrimView(v);
  rec.groups.clear();
  while (m_r.Next(code, v)) {
    if (code == 0) {
      m_r.PushBack();
      return true;
    }
    rec.groups.emplace_back(code, v);
  }
  return false;  // the file ended inside a record
}

bool DxfParser::Run() {
  int code;
  std::string_view v;
  while (m_r.Next(code, v)) {
    if (code == 999) continue;
    if (code != 0) return false;
    std::string_view kind = TrimView(v);
    if (kind == "EOF") return !m_numberError;
    if (kind != "SECTION") return false;
    if (!m_r.Next(code, v) || code != 2) return false;
    std::string_view name = TrimView(v);
    bool ok;
    if (name == "HEADER")
      ok = Header();
    else if (name == "TABLES")
      ok = Tables();
    else if (name == "BLOCKS")
      ok = Blocks();
    else if (name == "ENTITIES")
      ok = Entities(nullptr, "ENDSEC");
    else
      ok = Entities(reinterpret_cast<DxfBlock*>(-1), "ENDSEC");  // skipped section
    if (!ok) return false;
  }
  return false;  // no EOF: incomplete file
}

bool DxfParser::Header() {
  int code;
  std::string_view v, var;
  while (m_r.Next(code, v)) {
    if (code == 0) return TrimView(v) == "ENDSEC";
    if (code == 9) {
      var = TrimView(v);
      continue;
    }
    if (var == "$ACADVER" && code == 1) {
      std::string_view ver = TrimView(v);
      if (ver.size() >= 6 && ver.substr(0, 2) == "AC" && ver.compare("AC1021") >= 0) m_utf8 = true;
    }
    if (var == "$DWGCODEPAGE" && code == 3) {
      CString page(TrimView(v));
      m_ansiCodePage = page.CompareNoCase("ANSI_936") == 0;
    }
  }
  return false;
}

bool DxfParser::Tables() {
  Record rec;
  for (;;) {
    if (!ReadRecord(rec)) return false;
    if (rec.kind == "ENDSEC") return true;
    if (rec.kind == "LAYER") {
      CString name, lt = "CONTINUOUS";
      int color = 7, flags = 0;
      for (auto& [c, v] : rec.groups) {
        if (c == 2) name = Text(v);
        if (c == 62) Int(v, color);
        if (c == 6) lt = Text(TrimView(v));
        if (c == 70) Int(v, flags);
      }
      if (name.IsEmpty()) continue;
      DxfLayer* l = m_d.FindLayer(name);
      if (!l) {
        m_d.m_aLayer.push_back(DxfLayer{name, color, lt, flags});
      } else {
        l->color = color;
        l->ltype = lt;
        l->flags = flags;
      }
    } else if (rec.kind == "LTYPE") {
      DxfLType t;
      for (auto& [c, v] : rec.groups) {
        if (c == 2) t.name = Text(TrimView(v));
        if (c == 3) t.description = Text(v);
        if (c == 40) Float(v, t.patternLength);
        if (c == 49) {
          float e = 0;
          Float(v, e);
          t.elements.push_back(e);
        }
      }
      if (t.name.IsEmpty() || t.name.CompareNoCase("CONTINUOUS") == 0 || t.name.CompareNoCase("BYLAYER") == 0 ||
          t.name.CompareNoCase("BYBLOCK") == 0)
        continue;
      if (DxfLType* old = m_d.FindLType(t.name))
        *old = t;
      else
        m_d.m_aLType.push_back(t);
    } else if (rec.kind == "STYLE") {
      CString name, font = "txt", big;
      float h = 0, wf = 1;
      for (auto& [c, v] : rec.groups) {
        if (c == 2) name = Text(TrimView(v));
        if (c == 3) font = Text(TrimView(v));
        if (c == 4) big = Text(TrimView(v));
        if (c == 40) Float(v, h);
        if (c == 41) Float(v, wf);
      }
      if (!name.IsEmpty()) m_d.Add_STyle(name, font, big, h, wf);
    }
    // TABLE, ENDTAB and the other tables are passed over.
  }
}

bool DxfParser::Blocks() {
  Record rec;
  for (;;) {
    if (!ReadRecord(rec)) return false;
    if (rec.kind == "ENDSEC") return true;
    if (rec.kind != "BLOCK") continue;
    CString name;
    float bx = 0, by = 0, bz = 0;
    for (auto& [c, v] : rec.groups) {
      if (c == 2) name = Text(TrimView(v));
      if (c == 10) Float(v, bx);
      if (c == 20) Float(v, by);
      if (c == 30) Float(v, bz);
    }
    // Model and paper space blocks of newer files hold no drawing of their own.
    bool skip = name.IsEmpty() || name.Left(12).CompareNoCase("*Model_Space") == 0 ||
                name.Left(12).CompareNoCase("*Paper_Space") == 0;
    DxfBlock* b = skip ? reinterpret_cast<DxfBlock*>(-1) : m_d.Add_Block(name, bx, by);
    if (!b) return false;
    if (!skip) b->m_fBaseZ = bz;
    if (!Entities(b, "ENDBLK")) return false;
  }
}

void DxfParser::Store(DxfEntity* e, DxfBlock* block) {
  if (block == reinterpret_cast<DxfBlock*>(-1)) {
    delete e;
  } else if (block) {
    block->Append(e);
  } else {
    m_d.AppendEntity(e);
  }
}

bool DxfParser::Common(DxfEntity* e, int code, std::string_view v, bool& paper) {
  switch (code) {
    case 8:
      e->m_strLayer = Text(TrimView(v));
      return true;
    case 62:
      Int(v, e->m_nColor);
      return true;
    case 6: {
      CString lt = Text(TrimView(v));
      e->m_strLType = lt.CompareNoCase("BYLAYER") == 0 ? CString() : lt;
      return true;
    }
    case 67: {
      int ps = 0;
      Int(v, ps);
      paper = ps != 0;
      return true;
    }
    case 1001:
      m_nTuSuSlot = TrimView(v) == DXF_TUSU_APP ? 0 : -1;
      return true;
    case 1070: {
      int* slots[] = {&e->m_nTuSuKind, &e->m_nTuSuSubKind, &e->m_nTuSuSerial};
      if (m_nTuSuSlot >= 0 && m_nTuSuSlot < 3) Int(v, *slots[m_nTuSuSlot++]);
      return true;
    }
    default:
      return false;
  }
}

// Strips the formatting codes of an MTEXT text.
CString PlainMText(const CString& s) {
  std::string out;
  const std::string& in = s.str();
  for (size_t i = 0; i < in.size(); ++i) {
    char c = in[i];
    if (c == '{' || c == '}') continue;
    if (c != '\\' || i + 1 >= in.size()) {
      out.push_back(c);
      continue;
    }
    char k = in[++i];
    if (k == 'P' || k == '~') {
      out.push_back(' ');
    } else if (k == '\\' || k == '{' || k == '}') {
      out.push_back(k);
    } else if (std::strchr("LlOoKk", k)) {
      // switches without arguments
    } else if (std::strchr("fFHCcAWQTpS", k)) {
      size_t semi = in.find(';', i);
      if (semi == std::string::npos) break;
      if (k == 'S') out.append(in.substr(i + 1, semi - i - 1));  // stacked text kept as it stands
      i = semi;
    } else {
      out.push_back(k);
    }
  }
  return CString(std::move(out));
}

bool DxfParser::ReadEntity(Record& rec, DxfBlock* block) {
  bool paper = false;
  m_nTuSuSlot = -1;
  const std::string_view k = rec.kind;
  DxfEntity* made = nullptr;
  if (k == "LINE") {
    auto* e = new DxfLine;
    for (auto& [c, v] : rec.groups) {
      if (Common(e, c, v, paper)) continue;
      switch (c) {
        case 10: Float(v, e->m_fX1); break;
        case 20: Float(v, e->m_fY1); break;
        case 30: Float(v, e->m_fZ1); break;
        case 11: Float(v, e->m_fX2); break;
        case 21: Float(v, e->m_fY2); break;
        case 31: Float(v, e->m_fZ2); break;
        default: break;
      }
    }
    made = e;
  } else if (k == "TEXT" || k == "ATTDEF") {
    auto* e = new DxfText;
    for (auto& [c, v] : rec.groups) {
      if (Common(e, c, v, paper)) continue;
      switch (c) {
        case 10: Float(v, e->m_fX); break;
        case 20: Float(v, e->m_fY); break;
        case 30: Float(v, e->m_fZ); break;
        case 11: Float(v, e->m_fAlignX); break;
        case 21: Float(v, e->m_fAlignY); break;
        case 40: Float(v, e->m_fHeight); break;
        case 41: Float(v, e->m_fWidthFactor); break;
        case 50: Float(v, e->m_fAngle); break;
        case 72: Int(v, e->m_nHAlign); break;
        case 73: Int(v, e->m_nVAlign); break;
        case 1: e->m_strText = Text(v); break;
        case 7: e->m_strStyle = Text(TrimView(v)); break;
        default: break;
      }
    }
    if (k == "ATTDEF") {  // definitions are not drawn
      delete e;
      return true;
    }
    made = e;
  } else if (k == "MTEXT") {
    auto* e = new DxfText;
    CString text;
    int attach = 1;
    float dx = 0, dy = 0;
    bool dir = false;
    for (auto& [c, v] : rec.groups) {
      if (Common(e, c, v, paper)) continue;
      switch (c) {
        case 10: Float(v, e->m_fX); break;
        case 20: Float(v, e->m_fY); break;
        case 30: Float(v, e->m_fZ); break;
        case 11: Float(v, dx); dir = true; break;
        case 21: Float(v, dy); dir = true; break;
        case 40: Float(v, e->m_fHeight); break;
        case 50: Float(v, e->m_fAngle); break;
        case 71: Int(v, attach); break;
        case 3: text += Text(v); break;
        case 1: text += Text(v); break;
        case 7: e->m_strStyle = Text(TrimView(v)); break;
        default: break;
      }
    }
    e->m_strText = PlainMText(text);
    if (dir && (dx != 0 || dy != 0)) e->m_fAngle = static_cast<float>(std::atan2(dy, dx) * 180.0 / 3.14159265358979);
    if (attach < 1 || attach > 9) attach = 1;
    int col = (attach - 1) % 3, row = (attach - 1) / 3;
    if (attach != 7) {
      e->m_nHAlign = col;
      e->m_nVAlign = 3 - row;
      e->m_fAlignX = e->m_fX;
      e->m_fAlignY = e->m_fY;
    }
    made = e;
  } else if (k == "ARC" || k == "CIRCLE") {
    DxfEntity* base;
    float *cx, *cy, *cz, *r, *a1 = nullptr, *a2 = nullptr;
    if (k == "ARC") {
      auto* a = new DxfArc;
      base = a;
      cx = &a->m_fCX, cy = &a->m_fCY, cz = &a->m_fCZ, r = &a->m_fR, a1 = &a->m_fA1, a2 = &a->m_fA2;
    } else {
      auto* a = new DxfCircle;
      base = a;
      cx = &a->m_fCX, cy = &a->m_fCY, cz = &a->m_fCZ, r = &a->m_fR;
    }
    for (auto& [c, v] : rec.groups) {
      if (Common(base, c, v, paper)) continue;
      if (c == 10) Float(v, *cx);
      if (c == 20) Float(v, *cy);
      if (c == 30) Float(v, *cz);
      if (c == 40) Float(v, *r);
      if (c == 50 && a1) Float(v, *a1);
      if (c == 51 && a2) Float(v, *a2);
    }
    made = base;
  } else if (k == "POINT") {
    auto* e = new DxfPoint;
    for (auto& [c, v] : rec.groups) {
      if (Common(e, c, v, paper)) continue;
      if (c == 10) Float(v, e->m_fX);
      if (c == 20) Float(v, e->m_fY);
      if (c == 30) Float(v, e->m_fZ);
    }
    made = e;
  } else if (k == "SOLID" || k == "TRACE" || k == "3DFACE") {
    auto* e = new DxfSolid(k == "3DFACE" ? DXF_3DFACE : DXF_SOLID);
    bool has4 = false;
    for (auto& [c, v] : rec.groups) {
      if (Common(e, c, v, paper)) continue;
      if (c >= 10 && c <= 13) Float(v, e->m_fX[c - 10]);
      if (c >= 20 && c <= 23) Float(v, e->m_fY[c - 20]);
      if (c >= 30 && c <= 33) Float(v, e->m_fZ[c - 30]);
      if (c == 13) has4 = true;
    }
    if (!has4) {
      e->m_fX[3] = e->m_fX[2];
      e->m_fY[3] = e->m_fY[2];
      e->m_fZ[3] = e->m_fZ[2];
    }
    made = e;
  } else if (k == "POLYLINE") {
    auto* e = new DxfPolyline;
    float sw = 0, ew = 0;
    for (auto& [c, v] : rec.groups) {
      if (Common(e, c, v, paper)) continue;
      if (c == 70) Int(v, e->m_nFlags);
      if (c == 40) Float(v, sw);
      if (c == 41) Float(v, ew);
    }
    for (;;) {
      if (!ReadRecord(m_vertexRec)) {
        delete e;
        return false;
      }
      if (m_vertexRec.kind == "SEQEND") break;
      if (m_vertexRec.kind != "VERTEX") {  // a polyline without SEQEND
        m_r.PushBack();
        break;
      }
      DxfVertex vx;
      vx.startWidth = sw;
      vx.endWidth = ew;
      int vflags = 0;
      for (auto& [c, v] : m_vertexRec.groups) {
        if (c == 10) Float(v, vx.x);
        if (c == 20) Float(v, vx.y);
        if (c == 30) Float(v, vx.z);
        if (c == 40) Float(v, vx.startWidth);
        if (c == 41) Float(v, vx.endWidth);
        if (c == 42) Float(v, vx.bulge);
        if (c == 70) Int(v, vflags);
      }
      if (!(vflags & 16)) e->m_aVertex.push_back(vx);  // spline frame points are not drawn
    }
    e->m_nFlags &= 1;  // meshes and 3-D flags are read as plain polylines
    made = e;
  } else if (k == "LWPOLYLINE") {
    auto* e = new DxfPolyline;
    float cw = 0;
    for (auto& [c, v] : rec.groups) {
      if (Common(e, c, v, paper)) continue;
      switch (c) {
        case 70: Int(v, e->m_nFlags); break;
        case 43: Float(v, cw); break;
        case 10:
          e->m_aVertex.emplace_back();
          e->m_aVertex.back().startWidth = e->m_aVertex.back().endWidth = cw;
          Float(v, e->m_aVertex.back().x);
          break;
        case 20: if (!e->m_aVertex.empty()) Float(v, e->m_aVertex.back().y); break;
        case 40: if (!e->m_aVertex.empty()) Float(v, e->m_aVertex.back().startWidth); break;
        case 41: if (!e->m_aVertex.empty()) Float(v, e->m_aVertex.back().endWidth); break;
        case 42: if (!e->m_aVertex.empty()) Float(v, e->m_aVertex.back().bulge); break;
        default: break;
      }
    }
    e->m_nFlags &= 1;
    made = e;
  } else if (k == "INSERT" || k == "DIMENSION") {
    auto* e = new DxfInsert;
    bool attribs = false;
    for (auto& [c, v] : rec.groups) {
      if (Common(e, c, v, paper)) continue;
      if (c == 2) e->m_strBlock = Text(TrimView(v));
      if (k == "DIMENSION") continue;  // its block is drawn in place
      if (c == 10) Float(v, e->m_fX);
      if (c == 20) Float(v, e->m_fY);
      if (c == 30) Float(v, e->m_fZ);
      if (c == 41) Float(v, e->m_fSX);
      if (c == 42) Float(v, e->m_fSY);
      if (c == 50) Float(v, e->m_fAngle);
      if (c == 66) attribs = true;
    }
    if (attribs) {  // attributes up to SEQEND are passed over
      for (;;) {
        if (!ReadRecord(m_vertexRec)) {
          delete e;
          return false;
        }
        if (m_vertexRec.kind == "SEQEND") break;
        if (m_vertexRec.kind != "ATTRIB") {
          m_r.PushBack();
          break;
        }
      }
    }
    if (e->m_strBlock.IsEmpty()) {
      delete e;
      return true;
    }
    made = e;
  }
  // Other entities (ellipses, splines, hatches, images, ...) are passed over.
  if (!made) return true;
  if (paper) {
    delete made;
    return true;
  }
  Store(made, block);
  return true;
}

bool DxfParser::Entities(DxfBlock* block, const char* endKind) {
  Record rec;
  for (;;) {
    if (!ReadRecord(rec)) return false;
    if (rec.kind == endKind) return true;
    if (rec.kind == "ENDSEC" || rec.kind == "EOF") return false;
    if (block == reinterpret_cast<DxfBlock*>(-1) && std::strcmp(endKind, "ENDSEC") == 0) continue;
    if (!ReadEntity(rec, block)) return false;
  }
}

}  // namespace

int DXF::Read_FileDxf_To_Mem(const char* path) {
  New_MemDxf();
  if (!path || !*path) return 0;
  // A folder opens as a stream too, with a length no file has: only regular files are read.
  std::error_code ec;
  if (!std::filesystem::is_regular_file(path, ec)) return 0;
  FILE* f = std::fopen(path, "rb");
  if (!f) return 0;
  std::string data;
  if (std::fseek(f, 0, SEEK_END) == 0) {
    long len = std::ftell(f);
    if (len > 0) {
      data.resize(static_cast<size_t>(len));
      std::fseek(f, 0, SEEK_SET);
      data.resize(std::fread(data.data(), 1, data.size(), f));
    }
  }
  std::fclose(f);
  // Binary DXF and empty files are not read.
  if (data.empty() || data.compare(0, 18, "AutoCAD Binary DXF") == 0) return 0;
  size_t start = data.compare(0, 3, "\xEF\xBB\xBF") == 0 ? 3 : 0;
  DxfParser parser(*this, data, start);
  if (!parser.Run()) {
    New_MemDxf();
    return 0;
  }
  m_bTablesWritten = 1;
  // The views and pictures pass over such an insert; the user hears of it once, here.
  if (const DxfBlock* b = FindSelfInsertingBlock())
    tell_error1(101, "图形文件 %s 中的图块 %s 插入了自身，这一插入不画出 !", path, b->m_strName.GetString());
  return 1;
}
