#include "rtf_wmf.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <initializer_list>

#include "drawkit3d/dxf.h"
#include "drawkit3d/globals.h"
#include "drawkit3d/wmf_file.h"
#include "mfc/encoding.h"
#include "mfc/file.h"
#include "mfc/types.h"

namespace {

// Record functions of the metafile format.
enum : std::uint16_t {
  kSetBkMode = 0x0102,
  kSetMapMode = 0x0103,
  kSelectObject = 0x012D,
  kSetTextAlign = 0x012E,
  kDeleteObject = 0x01F0,
  kSetTextColor = 0x0209,
  kSetWindowOrg = 0x020B,
  kSetWindowExt = 0x020C,
  kCreatePenIndirect = 0x02FA,
  kCreateFontIndirect = 0x02FB,
  kCreateBrushIndirect = 0x02FC,
  kLineTo = 0x0213,
  kMoveTo = 0x0214,
  kPolygon = 0x0324,
  kPolyline = 0x0325,
  kTextOut = 0x0521,
};

const int kExtent = 10000;  // logical units of the longer side
const int kPad = 200;       // blank border, logical units
const float kPi = 3.14159265f;

std::uint16_t W(int v) {
  v = std::clamp(v, -32767, 32767);
  return static_cast<std::uint16_t>(static_cast<std::int16_t>(v));
}

class WmfWriter {
 public:
  void Record(std::uint16_t func, const std::vector<std::uint16_t>& params) {
    std::uint32_t size = 3 + static_cast<std::uint32_t>(params.size());
    m_words.push_back(static_cast<std::uint16_t>(size & 0xFFFF));
    m_words.push_back(static_cast<std::uint16_t>(size >> 16));
    m_words.push_back(func);
    m_words.insert(m_words.end(), params.begin(), params.end());
    m_maxRecord = std::max(m_maxRecord, size);
  }
  void Record(std::uint16_t func, std::initializer_list<std::uint16_t> params) {
    Record(func, std::vector<std::uint16_t>(params));
  }
  // A created object takes the lowest free slot of the handle table.
  int Create(std::uint16_t func, const std::vector<std::uint16_t>& params) {
    Record(func, params);
    size_t slot = 0;
    while (slot < m_slots.size() && m_slots[slot]) ++slot;
    if (slot == m_slots.size()) m_slots.push_back(false);
    m_slots[slot] = true;
    return static_cast<int>(slot);
  }
  void Select(int slot) { Record(kSelectObject, {static_cast<std::uint16_t>(slot)}); }
  void Delete(int slot) {
    if (slot < 0) return;
    Record(kDeleteObject, {static_cast<std::uint16_t>(slot)});
    m_slots[static_cast<size_t>(slot)] = false;
  }
  std::vector<std::uint8_t> Finish() {
    Record(0x0000, {});
    std::uint32_t total = 9 + static_cast<std::uint32_t>(m_words.size());
    std::vector<std::uint16_t> all = {1,
                                      9,
                                      0x0300,
                                      static_cast<std::uint16_t>(total & 0xFFFF),
                                      static_cast<std::uint16_t>(total >> 16),
                                      static_cast<std::uint16_t>(std::max<size_t>(m_slots.size(), 1)),
                                      static_cast<std::uint16_t>(m_maxRecord & 0xFFFF),
                                      static_cast<std::uint16_t>(m_maxRecord >> 16),
                                      0};
    all.insert(all.end(), m_words.begin(), m_words.end());
    std::vector<std::uint8_t> bytes;
    bytes.reserve(all.size() * 2);
    for (std::uint16_t w : all) {
      bytes.push_back(static_cast<std::uint8_t>(w & 0xFF));
      bytes.push_back(static_cast<std::uint8_t>(w >> 8));
    }
    return bytes;
  }

 private:
  std::vector<std::uint16_t> m_words;
  std::vector<bool> m_slots;
  std::uint32_t m_maxRecord = 3;
};

struct Affine {
  float a = 1, b = 0, c = 0, d = 1, e = 0, f = 0;  // x' = a x + b y + e, y' = c x + d y + f
  void Apply(float x, float y, float& X, float& Y) const {
    X = a * x + b * y + e;
    Y = c * x + d * y + f;
  }
  Affine Then(const Affine& inner) const {  // this ∘ inner
    Affine r;
    r.a = a * inner.a + b * inner.c;
    r.b = a * inner.b + b * inner.d;
    r.c = c * inner.a + d * inner.c;
    r.d = c * inner.b + d * inner.d;
    r.e = a * inner.e + b * inner.f + e;
    r.f = c * inner.e + d * inner.f + f;
    return r;
  }
};

struct Pt {
  float x, y;
};

void ArcPoints(float cx, float cy, float r, float a1, float sweep, std::vector<Pt>& pts) {
  int n = std::max(2, static_cast<int>(std::ceil(std::fabs(sweep) / (5.0f * kPi / 180.0f))));
  for (int i = 0; i <= n; ++i) {
    float a = a1 + sweep * static_cast<float>(i) / static_cast<float>(n);
    pts.push_back({cx + r * std::cos(a), cy + r * std::sin(a)});
  }
}

// Points of one polyline segment with a bulge (tan of a quarter of the included angle).
void BulgePoints(const Pt& p1, const Pt& p2, float bulge, std::vector<Pt>& pts) {
  float dx = p2.x - p1.x, dy = p2.y - p1.y;
  float chord = std::sqrt(dx * dx + dy * dy);
  if (std::fabs(bulge) < 1e-6f || chord < 1e-12f) {
    pts.push_back(p2);
    return;
  }
  float theta = 4.0f * std::atan(bulge);
  float h = (chord / 2.0f) / std::tan(theta / 2.0f);
  float cx = (p1.x + p2.x) / 2.0f - dy / chord * h;
  float cy = (p1.y + p2.y) / 2.0f + dx / chord * h;
  float r = std::sqrt((p1.x - cx) * (p1.x - cx) + (p1.y - cy) * (p1.y - cy));
  std::vector<Pt> arc;
  ArcPoints(cx, cy, r, std::atan2(p1.y - cy, p1.x - cx), theta, arc);
  arc.back() = p2;
  pts.insert(pts.end(), arc.begin() + 1, arc.end());
}

class Painter {
 public:
  Painter(const DXF& dxf, const CFRect& ext, float k, int pad = kPad, float textRatio = 1.0f)
      : m_dxf(dxf), m_ext(ext), m_k(k), m_pad(pad), m_textRatio(textRatio) {}

  WmfWriter& Out() { return m_out; }

  void Begin(int extX, int extY) {
    m_out.Record(kSetMapMode, {8});  // anisotropic
    m_out.Record(kSetWindowOrg, {0, 0});
    m_out.Record(kSetWindowExt, {W(extY), W(extX)});
    m_out.Record(kSetBkMode, {1});  // transparent
  }

  void End() {
    m_out.Delete(m_pen);
    m_out.Delete(m_brush);
    m_out.Delete(m_font);
    m_pen = m_brush = m_font = -1;
  }

  void Walk(const DxfEntity* head, const Affine& t, int blockColour) {
    for (const DxfEntity* e = head; e; e = e->m_pNext) {
      int colour = e->m_nColor;
      const DxfLayer* layer = m_dxf.FindLayer(e->m_strLayer);
      if (layer && layer->color < 0) continue;  // layer off
      if (colour == DXF_BYLAYER) colour = layer ? layer->color : 7;
      if (colour == DXF_BYBLOCK) colour = blockColour;
      Entity(e, t, colour);
    }
  }

  // Device point of a world point.
  void Map(const Affine& t, float x, float y, int& X, int& Y) const {
    float wx, wy;
    t.Apply(x, y, wx, wy);
    X = static_cast<int>(std::lround((wx - m_ext.left) * m_k)) + m_pad;
    Y = static_cast<int>(std::lround((m_ext.bottom - wy) * m_k)) + m_pad;
  }

  void Pen(std::uint32_t rgb, int width) {
    if (m_pen >= 0 && rgb == m_penColour && width == m_penWidth) return;
    int slot = m_out.Create(kCreatePenIndirect,
                            {0, W(width), 0, static_cast<std::uint16_t>(rgb & 0xFFFF),
                             static_cast<std::uint16_t>(rgb >> 16)});
    m_out.Select(slot);
    m_out.Delete(m_pen);
    m_pen = slot;
    m_penColour = rgb;
    m_penWidth = width;
  }

  void Brush(std::uint32_t rgb) {
    if (m_brush >= 0 && rgb == m_brushColour) return;
    int slot = m_out.Create(kCreateBrushIndirect,
                            {0, static_cast<std::uint16_t>(rgb & 0xFFFF), static_cast<std::uint16_t>(rgb >> 16), 0});
    m_out.Select(slot);
    m_out.Delete(m_brush);
    m_brush = slot;
    m_brushColour = rgb;
  }

  void Font(int height, int width, int escapement) {
    if (m_font >= 0 && height == m_fontHeight && width == m_fontWidth && escapement == m_fontEsc) return;
    std::vector<std::uint8_t> lf(18, 0);
    auto put16 = [&](size_t at, int v) {
      std::uint16_t w = W(v);
      lf[at] = static_cast<std::uint8_t>(w & 0xFF);
      lf[at + 1] = static_cast<std::uint8_t>(w >> 8);
    };
    put16(0, -height);  // character height
    put16(2, width);
    put16(4, escapement);
    put16(6, escapement);
    put16(8, 400);
    lf[13] = 134;  // GB2312 character set
    lf[14] = 0;
    lf[15] = 0;
    lf[16] = 0;
    lf[17] = 0;
    std::string face = enc::Utf8ToGbk("宋体");
    face.resize(32, '\0');
    lf.insert(lf.end(), face.begin(), face.end());
    std::vector<std::uint16_t> params;
    for (size_t i = 0; i < lf.size(); i += 2)
      params.push_back(static_cast<std::uint16_t>(lf[i] | (lf[i + 1] << 8)));
    int slot = m_out.Create(kCreateFontIndirect, params);
    m_out.Select(slot);
    m_out.Delete(m_font);
    m_font = slot;
    m_fontHeight = height;
    m_fontWidth = width;
    m_fontEsc = escapement;
  }

  void Polyline(const Affine& t, const std::vector<Pt>& pts) {
    // A record holds at most 32767 points; long lines continue in the next one.
    size_t i = 0;
    while (i + 1 < pts.size()) {
      size_t n = std::min<size_t>(pts.size() - i, 8000);
      std::vector<std::uint16_t> params = {static_cast<std::uint16_t>(n)};
      for (size_t j = i; j < i + n; ++j) {
        int X, Y;
        Map(t, pts[j].x, pts[j].y, X, Y);
        params.push_back(W(X));
        params.push_back(W(Y));
      }
      m_out.Record(kPolyline, params);
      i += n - 1;
    }
  }

  void Polygon(const Affine& t, const std::vector<Pt>& pts) {
    std::vector<std::uint16_t> params = {static_cast<std::uint16_t>(pts.size())};
    for (const Pt& p : pts) {
      int X, Y;
      Map(t, p.x, p.y, X, Y);
      params.push_back(W(X));
      params.push_back(W(Y));
    }
    m_out.Record(kPolygon, params);
  }

  void TextOut(int X, int Y, const std::string& gbk, std::uint32_t rgb, std::uint16_t align) {
    if (gbk.empty()) return;
    if (rgb != m_textColour) {
      m_out.Record(kSetTextColor, {static_cast<std::uint16_t>(rgb & 0xFFFF), static_cast<std::uint16_t>(rgb >> 16)});
      m_textColour = rgb;
    }
    if (align != m_align) {
      m_out.Record(kSetTextAlign, {align});
      m_align = align;
    }
    std::string s = gbk.substr(0, 4000);
    std::vector<std::uint16_t> params = {static_cast<std::uint16_t>(s.size())};
    if (s.size() % 2) s += '\0';
    for (size_t i = 0; i < s.size(); i += 2)
      params.push_back(static_cast<std::uint16_t>(static_cast<unsigned char>(s[i]) |
                                                  (static_cast<unsigned char>(s[i + 1]) << 8)));
    params.push_back(W(Y));
    params.push_back(W(X));
    m_out.Record(kTextOut, params);
  }

 private:
  void Entity(const DxfEntity* e, const Affine& t, int colour) {
    std::uint32_t rgb = WmfAciColor(colour);
    switch (e->m_nType) {
      case DXF_LINE: {
        auto* l = static_cast<const DxfLine*>(e);
        Pen(rgb, 0);
        Polyline(t, {{l->m_fX1, l->m_fY1}, {l->m_fX2, l->m_fY2}});
        break;
      }
      case DXF_POLYLINE: {
        auto* p = static_cast<const DxfPolyline*>(e);
        if (p->m_aVertex.empty()) break;
        std::vector<Pt> pts = {{p->m_aVertex[0].x, p->m_aVertex[0].y}};
        size_t n = p->m_aVertex.size();
        size_t segs = p->IsClosed() ? n : n - 1;
        float width = 0;
        for (size_t i = 0; i < segs; ++i) {
          const DxfVertex& a = p->m_aVertex[i];
          const DxfVertex& b = p->m_aVertex[(i + 1) % n];
          width = std::max({width, a.startWidth, a.endWidth});
          BulgePoints({a.x, a.y}, {b.x, b.y}, a.bulge, pts);
        }
        if (pts.size() == 1) pts.push_back(pts[0]);
        float scale = std::sqrt(std::fabs(t.a * t.d - t.b * t.c));
        Pen(rgb, static_cast<int>(std::lround(width * scale * m_k)));
        Polyline(t, pts);
        break;
      }
      case DXF_ARC:
      case DXF_CIRCLE: {
        float cx, cy, r, a1 = 0, sweep = 2 * kPi;
        if (e->m_nType == DXF_ARC) {
          auto* a = static_cast<const DxfArc*>(e);
          cx = a->m_fCX, cy = a->m_fCY, r = a->m_fR;
          float d = std::fmod(a->m_fA2 - a->m_fA1, 360.0f);
          if (d <= 0) d += 360.0f;
          a1 = a->m_fA1 * kPi / 180.0f;
          sweep = d * kPi / 180.0f;
        } else {
          auto* c = static_cast<const DxfCircle*>(e);
          cx = c->m_fCX, cy = c->m_fCY, r = c->m_fR;
        }
        if (!(r > 0)) break;
        std::vector<Pt> pts;
        ArcPoints(cx, cy, r, a1, sweep, pts);
        Pen(rgb, 0);
        Polyline(t, pts);
        break;
      }
      case DXF_POINT: {
        auto* p = static_cast<const DxfPoint*>(e);
        int X, Y;
        Map(t, p->m_fX, p->m_fY, X, Y);
        Pen(rgb, 0);
        m_out.Record(kMoveTo, {W(Y), W(X)});
        m_out.Record(kLineTo, {W(Y), W(X + 1)});
        break;
      }
      case DXF_SOLID:
      case DXF_3DFACE: {
        auto* s = static_cast<const DxfSolid*>(e);
        Pen(rgb, 0);
        if (e->m_nType == DXF_SOLID) {
          Brush(rgb);
          Polygon(t, {{s->m_fX[0], s->m_fY[0]}, {s->m_fX[1], s->m_fY[1]}, {s->m_fX[3], s->m_fY[3]},
                      {s->m_fX[2], s->m_fY[2]}});
        } else {
          Polyline(t, {{s->m_fX[0], s->m_fY[0]}, {s->m_fX[1], s->m_fY[1]}, {s->m_fX[2], s->m_fY[2]},
                       {s->m_fX[3], s->m_fY[3]}, {s->m_fX[0], s->m_fY[0]}});
        }
        break;
      }
      case DXF_TEXT:
        Text(static_cast<const DxfText*>(e), t, rgb);
        break;
      case DXF_INSERT: {
        auto* ins = static_cast<const DxfInsert*>(e);
        const DxfBlock* block = m_dxf.FindBlock(ins->m_strBlock);
        if (!block || !m_path.Enter(block)) break;
        float ang = ins->m_fAngle * kPi / 180.0f;
        float cs = std::cos(ang), sn = std::sin(ang);
        Affine local;
        local.a = cs * ins->m_fSX;
        local.b = -sn * ins->m_fSY;
        local.c = sn * ins->m_fSX;
        local.d = cs * ins->m_fSY;
        local.e = ins->m_fX - (local.a * block->m_fBaseX + local.b * block->m_fBaseY);
        local.f = ins->m_fY - (local.c * block->m_fBaseX + local.d * block->m_fBaseY);
        Walk(block->m_pHead, t.Then(local), colour);
        m_path.Leave();
        break;
      }
      default:
        break;
    }
  }

  void Text(const DxfText* x, const Affine& t, std::uint32_t rgb) {
    if (x->m_strText.IsEmpty()) return;
    float ang = x->m_fAngle * kPi / 180.0f;
    float ux = std::cos(ang), uy = std::sin(ang);  // along the text
    float vx = -uy, vy = ux;                          // up
    float dirX = t.a * ux + t.b * uy, dirY = t.c * ux + t.d * uy;
    float upX = t.a * vx + t.b * vy, upY = t.c * vx + t.d * vy;
    float upLen = std::sqrt(upX * upX + upY * upY);
    int height = static_cast<int>(std::lround(x->m_fHeight * upLen * m_k * m_textRatio));
    if (height <= 0) return;
    float worldAngle = std::atan2(dirY, dirX) * 180.0f / kPi;
    int esc = static_cast<int>(std::lround(worldAngle * 10.0f));
    esc = ((esc % 3600) + 3600) % 3600;
    float wf = x->m_fWidthFactor > 0 ? x->m_fWidthFactor : 1.0f;
    Font(height, static_cast<int>(std::lround(height * wf * 0.5f)), esc);

    float px = x->m_fX, py = x->m_fY;
    std::uint16_t align = 24;  // left, baseline
    int h = x->m_nHAlign, v = x->m_nVAlign;
    if (h == 1 || h == 2 || h == 4 || v != 0) {
      px = x->m_fAlignX;
      py = x->m_fAlignY;
    }
    if (h == 1 || h == 4) align = 6 | 24;
    if (h == 2) align = 2 | 24;
    if (v == 1) align = static_cast<std::uint16_t>((align & 7) | 8);
    if (v == 3) align = static_cast<std::uint16_t>(align & 7);
    if (v == 2 || h == 4) {  // middle: baseline half a height below the point
      px -= vx * x->m_fHeight * m_textRatio / 2;
      py -= vy * x->m_fHeight * m_textRatio / 2;
    }
    int X, Y;
    Map(t, px, py, X, Y);
    TextOut(X, Y, enc::Utf8ToGbk(x->m_strText.str()), rgb, align);
  }

  const DXF& m_dxf;
  DxfInsertPath m_path{8};  // inserts nested deeper are not drawn
  CFRect m_ext;
  float m_k;
  int m_pad;
  float m_textRatio;  // the view's text scale in its copies, so that their texts stand as it shows them
  WmfWriter m_out;
  int m_pen = -1, m_brush = -1, m_font = -1;
  std::uint32_t m_penColour = 0, m_brushColour = 0, m_textColour = 0xFFFFFFFFu;
  int m_penWidth = 0, m_fontHeight = 0, m_fontWidth = 0, m_fontEsc = 0;
  std::uint16_t m_align = 0xFFFF;
};

void FitBox(float boxW, float boxH, int extX, int extY, WmfPicture& pic) {
  float aspect = static_cast<float>(extX) / static_cast<float>(extY);
  if (aspect > boxW / boxH) {
    pic.widthMm = boxW;
    pic.heightMm = boxW / aspect;
  } else {
    pic.heightMm = boxH;
    pic.widthMm = boxH * aspect;
  }
  pic.extX = extX;
  pic.extY = extY;
}

}  // namespace

std::uint32_t WmfAciColor(int aci) {
  static const std::uint32_t base[10] = {RGB(0, 0, 0),     RGB(255, 0, 0), RGB(192, 160, 0), RGB(0, 160, 0),
                                         RGB(0, 160, 192), RGB(0, 0, 255), RGB(255, 0, 255), RGB(0, 0, 0),
                                         RGB(128, 128, 128), RGB(192, 192, 192)};
  aci = std::abs(aci);
  if (aci < 10) return base[aci];
  if (aci >= 250 && aci <= 255) {
    int g = 51 + (aci - 250) * 40;
    return RGB(g, g, g);
  }
  if (aci > 255) return base[7];
  // 10..249: 24 hues of 15°, five shades each, every second one paler.
  float hue = static_cast<float>((aci - 10) / 10) * 15.0f;
  int shade = (aci % 10) / 2;
  bool pale = aci % 2 == 1;
  static const float values[5] = {1.0f, 0.8f, 0.6f, 0.5f, 0.3f};
  float v = values[shade], s = pale ? 0.5f : 1.0f;
  float c = v * s, hp = hue / 60.0f, xx = c * (1 - std::fabs(std::fmod(hp, 2.0f) - 1)), m = v - c;
  float r = 0, g = 0, b = 0;
  if (hp < 1) r = c, g = xx;
  else if (hp < 2) r = xx, g = c;
  else if (hp < 3) g = c, b = xx;
  else if (hp < 4) g = xx, b = c;
  else if (hp < 5) r = xx, b = c;
  else r = c, b = xx;
  return RGB(static_cast<int>((r + m) * 255), static_cast<int>((g + m) * 255), static_cast<int>((b + m) * 255));
}

bool BuildDxfWmf(const DXF& dxf, float boxW, float boxH, WmfPicture& out) {
  CFRect ext;
  if (!dxf.GetFRect(ext) || !dxf.m_pHead) return false;
  float w = ext.Width(), h = ext.Height();
  float longer = std::max(w, h);
  if (!(longer > 0) || !std::isfinite(longer)) return false;
  // A drawing that is one line still needs a picture of some height.
  if (w < longer * 0.01f) {
    ext.left -= longer * 0.005f;
    ext.right += longer * 0.005f;
  }
  if (h < longer * 0.01f) {
    ext.top -= longer * 0.005f;
    ext.bottom += longer * 0.005f;
  }
  w = ext.Width();
  h = ext.Height();
  float k = static_cast<float>(kExtent) / std::max(w, h);
  int extX = static_cast<int>(std::lround(w * k)) + 2 * kPad;
  int extY = static_cast<int>(std::lround(h * k)) + 2 * kPad;

  Painter painter(dxf, ext, k);
  painter.Begin(extX, extY);
  painter.Walk(dxf.m_pHead, Affine(), 7);
  painter.End();
  out.data = painter.Out().Finish();
  FitBox(boxW, boxH, extX, extY, out);
  return true;
}

bool BuildDxfCopyWmf(const DXF& dxf, WmfPicture& out, bool sequentialMargins) {
  CFRect ext;
  if (!dxf.GetFRect(ext) || !dxf.m_pHead) return false;
  if (sequentialMargins) {
    // The right and top margins are a twentieth of the width and height the
    // left and bottom ones have already widened, as the framework's view copies.
    ext.left -= ext.Width() / 20;
    ext.right += ext.Width() / 20;
    ext.top -= ext.Height() / 20;
    ext.bottom += ext.Height() / 20;
  } else {
    const float mx = ext.Width() / 20, my = ext.Height() / 20;
    ext.left -= mx;
    ext.right += mx;
    ext.top -= my;
    ext.bottom += my;
  }
  const float w = std::max(ext.Width(), 0.00001f), h = std::max(ext.Height(), 0.00001f);
  if (!std::isfinite(w) || !std::isfinite(h)) return false;
  int extX, extY;
  float k;
  if (sequentialMargins) {
    // That view cuts the window extent to whole units.
    k = w > h ? 1000.0f / w : 1000.0f / h;
    extX = static_cast<int>(w * k);
    extY = static_cast<int>(h * k);
  } else {
    k = h >= w ? 1000.0f / h : 1000.0f / w;
    extX = static_cast<int>(std::lround(w * k));
    extY = static_cast<int>(std::lround(h * k));
  }
  // The window starts at the widened rectangle's left and top edges, as the
  // view draws with its origin there; its texts at the view's display scale.
  Painter painter(dxf, ext, k, 0, G_RatioText);
  painter.Begin(extX, extY);
  painter.Walk(dxf.m_pHead, Affine(), 7);
  painter.End();
  out.data = painter.Out().Finish();
  out.extX = extX;
  out.extY = extY;
  out.widthMm = static_cast<float>(extX) * 0.08f;
  out.heightMm = static_cast<float>(extY) * 0.08f;
  return true;
}

WmfPicture BuildFrameWmf(float boxW, float boxH, const std::string& caption) {
  WmfPicture pic;
  int extX = kExtent, extY = static_cast<int>(std::lround(kExtent * boxH / boxW));
  if (boxH > boxW) {
    extY = kExtent;
    extX = static_cast<int>(std::lround(kExtent * boxW / boxH));
  }
  DXF none;
  // World units are logical units here: X = x, Y = extY - y.
  float p = static_cast<float>(kPad);
  CFRect ext(p, 0, static_cast<float>(extX), static_cast<float>(extY) - p);
  Painter painter(none, ext, 1.0f);
  painter.Begin(extX, extY);
  painter.Pen(RGB(128, 128, 128), 0);
  Affine id;
  float x1 = 20, y1 = 20, x2 = static_cast<float>(extX) - 20, y2 = static_cast<float>(extY) - 20;
  painter.Polyline(id, {{x1, y1}, {x2, y1}, {x2, y2}, {x1, y2}, {x1, y1}});
  if (!caption.empty()) {
    int height = std::max(100, std::min(extY / 12, extX / 30));
    painter.Font(height, height / 2, 0);
    int X, Y;
    painter.Map(id, static_cast<float>(extX) / 2, static_cast<float>(extY) / 2, X, Y);
    painter.TextOut(X, Y, enc::Utf8ToGbk(caption), RGB(128, 128, 128), 6 | 24);
  }
  painter.End();
  pic.data = painter.Out().Finish();
  FitBox(boxW, boxH, extX, extY, pic);
  return pic;
}

bool SaveDxfWmfFile(const DXF& dxf, float widthMm, float heightMm, const char* path) {
  WmfPicture pic;
  if (!path || !*path || !BuildDxfWmf(dxf, widthMm, heightMm, pic)) return false;
  // The placeable header: key, no handle, the picture's box in logical units, the
  // logical units an inch (from the fitted size), reserved, and the XOR of the
  // ten words before the checksum.
  const int inch = std::clamp(static_cast<int>(std::lround(pic.extX * 25.4f / std::max(pic.widthMm, 1.0f))), 1, 65535);
  std::vector<std::uint16_t> head = {0xCDD7, 0x9AC6, 0, 0, 0, W(pic.extX), W(pic.extY),
                                     static_cast<std::uint16_t>(inch), 0, 0};
  std::uint16_t sum = 0;
  for (std::uint16_t w : head) sum ^= w;
  head.push_back(sum);
  std::vector<std::uint8_t> bytes;
  for (std::uint16_t w : head) {
    bytes.push_back(static_cast<std::uint8_t>(w & 0xFF));
    bytes.push_back(static_cast<std::uint8_t>(w >> 8));
  }
  bytes.insert(bytes.end(), pic.data.begin(), pic.data.end());
  CFile f;
  if (!f.Open(path, CFile::modeCreate | CFile::modeWrite | CFile::typeBinary)) return false;
  f.Write(bytes.data(), static_cast<UINT>(bytes.size()));
  return f.Close() != FALSE;  // a failed write drops the temporary there
}

bool BuildDxfCopyMetafile(const DXF& dxf, std::string& bytes, int& xExt, int& yExt, bool sequentialMargins) {
  WmfPicture pic;
  if (!BuildDxfCopyWmf(dxf, pic, sequentialMargins)) return false;
  bytes.assign(pic.data.begin(), pic.data.end());
  xExt = pic.extX * 8;
  yExt = pic.extY * 8;
  return true;
}

bool BuildDxfMetafile(const DXF& dxf, float boxWMm, float boxHMm, std::string& bytes, float& widthMm,
                      float& heightMm) {
  WmfPicture pic;
  if (!BuildDxfWmf(dxf, boxWMm, boxHMm, pic)) return false;
  bytes.assign(pic.data.begin(), pic.data.end());
  widthMm = pic.widthMm;
  heightMm = pic.heightMm;
  return true;
}
