// R12 ASCII DXF writer. Output is gathered in a buffer flushed in large
// pieces, so the cost grows linearly with the number of entities.
#include <charconv>
#include <cstdio>
#include <string>
#include <string_view>

#include "drawkit3d/dxf.h"
#include "mfc/encoding.h"
#include "mfc/file.h"

namespace {

class GroupWriter {
 public:
  explicit GroupWriter(FILE* f) : m_f(f) { m_buf.reserve(kFlushAt + 4096); }
  ~GroupWriter() { Flush(); }

  void Code(int code) {
    char tmp[16];
    int n = std::snprintf(tmp, sizeof tmp, "%3d\n", code);
    m_buf.append(tmp, static_cast<size_t>(n));
  }
  void Str(int code, std::string_view utf8) {
    Code(code);
    bool ascii = true;
    for (unsigned char c : utf8)
      if (c >= 0x80 || c == '\n' || c == '\r') {
        ascii = false;
        break;
      }
    if (ascii) {
      m_buf.append(utf8);
    } else {
      std::string gbk = enc::Utf8ToGbkEscaped(utf8);
      for (char& c : gbk)
        if (c == '\n' || c == '\r') c = ' ';
      m_buf.append(gbk);
    }
    End();
  }
  void Int(int code, int v) {
    Code(code);
    char tmp[16];
    auto r = std::to_chars(tmp, tmp + sizeof tmp, v);
    m_buf.append(tmp, r.ptr);
    End();
  }
  void Real(int code, float v) {
    Code(code);
    char tmp[32];
    auto r = std::to_chars(tmp, tmp + sizeof tmp, v);
    m_buf.append(tmp, r.ptr);
    End();
  }
  void Point(int code, float x, float y, float z) {
    Real(code, x);
    Real(code + 10, y);
    Real(code + 20, z);
  }
  void Flush() {
    if (!m_buf.empty()) {
      if (std::fwrite(m_buf.data(), 1, m_buf.size(), m_f) != m_buf.size()) m_error = true;
      m_buf.clear();
    }
  }
  bool Error() const { return m_error; }

 private:
  static constexpr size_t kFlushAt = 1 << 20;
  void End() {
    m_buf.push_back('\n');
    if (m_buf.size() >= kFlushAt) Flush();
  }
  FILE* m_f;
  std::string m_buf;
  bool m_error = false;
};

void WriteCommon(GroupWriter& w, const char* kind, const DxfEntity& e) {
  w.Str(0, kind);
  w.Str(8, e.m_strLayer.IsEmpty() ? std::string_view("0") : std::string_view(e.m_strLayer.str()));
  if (!e.m_strLType.IsEmpty()) w.Str(6, e.m_strLType.str());
  if (e.m_nColor != DXF_BYLAYER) w.Int(62, e.m_nColor);
}

// Extended data closes an entity's own groups (a polyline's before its vertices).
void WriteTuSu(GroupWriter& w, const DxfEntity& e) {
  if (e.m_nTuSuSerial == 0) return;
  w.Str(1001, DXF_TUSU_APP);
  w.Int(1070, e.m_nTuSuKind);
  w.Int(1070, e.m_nTuSuSubKind);
  w.Int(1070, e.m_nTuSuSerial);
}

bool AnyTuSu(const DXF& d) {
  for (const DxfEntity* e = d.m_pHead; e; e = e->m_pNext)
    if (e->m_nTuSuSerial != 0) return true;
  for (const auto& b : d.m_aBlock)
    for (const DxfEntity* e = b->m_pHead; e; e = e->m_pNext)
      if (e->m_nTuSuSerial != 0) return true;
  return false;
}

void WriteEntityGroups(GroupWriter& w, const DxfEntity& e) {
  switch (e.m_nType) {
    case DXF_LINE: {
      const auto& l = static_cast<const DxfLine&>(e);
      WriteCommon(w, "LINE", e);
      w.Point(10, l.m_fX1, l.m_fY1, l.m_fZ1);
      w.Point(11, l.m_fX2, l.m_fY2, l.m_fZ2);
      break;
    }
    case DXF_TEXT: {
      const auto& t = static_cast<const DxfText&>(e);
      WriteCommon(w, "TEXT", e);
      w.Point(10, t.m_fX, t.m_fY, t.m_fZ);
      w.Real(40, t.m_fHeight);
      w.Str(1, t.m_strText.str());
      if (t.m_fAngle != 0) w.Real(50, t.m_fAngle);
      if (t.m_fWidthFactor != 1) w.Real(41, t.m_fWidthFactor);
      w.Str(7, t.m_strStyle.IsEmpty() ? std::string_view("STANDARD") : std::string_view(t.m_strStyle.str()));
      if (t.m_nHAlign != 0) w.Int(72, t.m_nHAlign);
      if (t.m_nHAlign != 0 || t.m_nVAlign != 0) w.Point(11, t.m_fAlignX, t.m_fAlignY, t.m_fZ);
      if (t.m_nVAlign != 0) w.Int(73, t.m_nVAlign);
      break;
    }
    case DXF_ARC: {
      const auto& a = static_cast<const DxfArc&>(e);
      WriteCommon(w, "ARC", e);
      w.Point(10, a.m_fCX, a.m_fCY, a.m_fCZ);
      w.Real(40, a.m_fR);
      w.Real(50, a.m_fA1);
      w.Real(51, a.m_fA2);
      break;
    }
    case DXF_CIRCLE: {
      const auto& c = static_cast<const DxfCircle&>(e);
      WriteCommon(w, "CIRCLE", e);
      w.Point(10, c.m_fCX, c.m_fCY, c.m_fCZ);
      w.Real(40, c.m_fR);
      break;
    }
    case DXF_POINT: {
      const auto& p = static_cast<const DxfPoint&>(e);
      WriteCommon(w, "POINT", e);
      w.Point(10, p.m_fX, p.m_fY, p.m_fZ);
      break;
    }
    case DXF_SOLID:
    case DXF_3DFACE: {
      const auto& s = static_cast<const DxfSolid&>(e);
      WriteCommon(w, e.m_nType == DXF_SOLID ? "SOLID" : "3DFACE", e);
      for (int i = 0; i < 4; ++i) w.Point(10 + i, s.m_fX[i], s.m_fY[i], s.m_fZ[i]);
      break;
    }
    case DXF_POLYLINE: {
      const auto& p = static_cast<const DxfPolyline&>(e);
      WriteCommon(w, "POLYLINE", e);
      w.Int(66, 1);
      w.Point(10, 0, 0, 0);
      w.Int(70, p.m_nFlags);
      WriteTuSu(w, e);
      for (const DxfVertex& v : p.m_aVertex) {
        w.Str(0, "VERTEX");
        w.Str(8, p.m_strLayer.str());
        w.Point(10, v.x, v.y, v.z);
        if (v.startWidth != 0) w.Real(40, v.startWidth);
        if (v.endWidth != 0) w.Real(41, v.endWidth);
        if (v.bulge != 0) w.Real(42, v.bulge);
      }
      w.Str(0, "SEQEND");
      w.Str(8, p.m_strLayer.str());
      break;
    }
    case DXF_INSERT: {
      const auto& in = static_cast<const DxfInsert&>(e);
      WriteCommon(w, "INSERT", e);
      w.Str(2, in.m_strBlock.str());
      w.Point(10, in.m_fX, in.m_fY, in.m_fZ);
      if (in.m_fSX != 1) w.Real(41, in.m_fSX);
      if (in.m_fSY != 1) w.Real(42, in.m_fSY);
      if (in.m_fAngle != 0) w.Real(50, in.m_fAngle);
      break;
    }
    default:
      break;
  }
}

void WriteEntity(GroupWriter& w, const DxfEntity& e) {
  WriteEntityGroups(w, e);
  if (e.m_nType != DXF_POLYLINE) WriteTuSu(w, e);
}

void WriteHeader(GroupWriter& w, const CFRect& ext) {
  w.Str(0, "SECTION");
  w.Str(2, "HEADER");
  w.Str(9, "$ACADVER");
  w.Str(1, "AC1009");
  w.Str(9, "$DWGCODEPAGE");
  w.Str(3, "ANSI_936");
  w.Str(9, "$INSBASE");
  w.Point(10, 0, 0, 0);
  w.Str(9, "$EXTMIN");
  w.Point(10, ext.left, ext.top, 0);
  w.Str(9, "$EXTMAX");
  w.Point(10, ext.right, ext.bottom, 0);
  w.Str(9, "$LIMMIN");
  w.Real(10, ext.left);
  w.Real(20, ext.top);
  w.Str(9, "$LIMMAX");
  w.Real(10, ext.right);
  w.Real(20, ext.bottom);
  w.Str(9, "$LTSCALE");
  w.Real(40, 1);
  w.Str(0, "ENDSEC");
}

void WriteTables(GroupWriter& w, const DXF& d) {
  w.Str(0, "SECTION");
  w.Str(2, "TABLES");

  w.Str(0, "TABLE");
  w.Str(2, "LTYPE");
  w.Int(70, static_cast<int>(d.m_aLType.size()));
  for (const DxfLType& lt : d.m_aLType) {
    w.Str(0, "LTYPE");
    w.Str(2, lt.name.str());
    w.Int(70, 0);
    w.Str(3, lt.description.str());
    w.Int(72, 65);
    w.Int(73, static_cast<int>(lt.elements.size()));
    w.Real(40, lt.patternLength);
    for (float el : lt.elements) w.Real(49, el);
  }
  w.Str(0, "ENDTAB");

  w.Str(0, "TABLE");
  w.Str(2, "LAYER");
  w.Int(70, static_cast<int>(d.m_aLayer.size()));
  for (const DxfLayer& l : d.m_aLayer) {
    w.Str(0, "LAYER");
    w.Str(2, l.name.str());
    w.Int(70, l.flags);
    w.Int(62, l.color);
    w.Str(6, l.ltype.IsEmpty() ? std::string_view("CONTINUOUS") : std::string_view(l.ltype.str()));
  }
  w.Str(0, "ENDTAB");

  w.Str(0, "TABLE");
  w.Str(2, "STYLE");
  w.Int(70, static_cast<int>(d.m_aStyle.size()));
  for (const DxfStyle& s : d.m_aStyle) {
    w.Str(0, "STYLE");
    w.Str(2, s.name.str());
    w.Int(70, 0);
    w.Real(40, s.height);
    w.Real(41, s.widthFactor);
    w.Real(50, 0);
    w.Int(71, 0);
    w.Real(42, s.height > 0 ? s.height : 2.5f);
    w.Str(3, s.font.str());
    w.Str(4, s.bigFont.str());
  }
  w.Str(0, "ENDTAB");

  // Extended data names a registered application; a drawing without
  // elements keeps the tables it always had.
  if (AnyTuSu(d)) {
    w.Str(0, "TABLE");
    w.Str(2, "APPID");
    w.Int(70, 2);
    for (const char* app : {"ACAD", DXF_TUSU_APP}) {
      w.Str(0, "APPID");
      w.Str(2, app);
      w.Int(70, 0);
    }
    w.Str(0, "ENDTAB");
  }
  w.Str(0, "ENDSEC");
}

void WriteBlocks(GroupWriter& w, const DXF& d) {
  w.Str(0, "SECTION");
  w.Str(2, "BLOCKS");
  for (const auto& b : d.m_aBlock) {
    w.Str(0, "BLOCK");
    w.Str(8, "0");
    w.Str(2, b->m_strName.str());
    w.Int(70, 0);
    w.Point(10, b->m_fBaseX, b->m_fBaseY, b->m_fBaseZ);
    w.Str(3, b->m_strName.str());
    for (const DxfEntity* e = b->m_pHead; e; e = e->m_pNext) WriteEntity(w, *e);
    w.Str(0, "ENDBLK");
    w.Str(8, "0");
  }
  w.Str(0, "ENDSEC");
}

}  // namespace

int DXF::Write_MemDxf_To_File(const char* path) const {
  if (!path || !*path) return 0;
  CSaveFile save;
  FILE* f = save.Open(path, "wb");
  if (!f) return 0;
  {
    GroupWriter w(f);
    WriteHeader(w, GetFRect());
    WriteTables(w, *this);
    WriteBlocks(w, *this);
    w.Str(0, "SECTION");
    w.Str(2, "ENTITIES");
    for (const DxfEntity* e = m_pHead; e; e = e->m_pNext) WriteEntity(w, *e);
    w.Str(0, "ENDSEC");
    w.Str(0, "EOF");
    w.Flush();
    if (w.Error()) return 0;  // the temporary is discarded, the old file stays
  }
  return save.Commit() ? 1 : 0;
}
