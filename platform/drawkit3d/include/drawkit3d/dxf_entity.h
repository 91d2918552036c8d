// Entities and tables of the in-memory drawing.
//
// Entities form a singly linked list owned by the drawing (or by a block):
//   for (DxfEntity* e = dxf.m_pHead; e; e = e->m_pNext)
//     if (e->m_nType == DXF_LINE) { auto* l = static_cast<DxfLine*>(e); ... }
// Coordinates are drawing units, angles degrees counter-clockwise from +x.
// Texts are held in UTF-8; the file writer converts them to GBK.
#pragma once

#include <vector>

#include "drawkit3d/frect.h"
#include "mfc/cstring.h"

// Entity type codes (m_nType). LINE and TEXT keep the codes callers test for.
enum DxfEntityType : int {
  DXF_LINE = 1,
  DXF_TEXT = 2,
  DXF_ARC = 3,
  DXF_CIRCLE = 4,
  DXF_POINT = 5,
  DXF_SOLID = 6,
  DXF_POLYLINE = 7,
  DXF_INSERT = 8,
  DXF_3DFACE = 9,
};

// Colour numbers: AutoCAD colour index 1..255; these two are special.
constexpr int DXF_BYBLOCK = 0;
constexpr int DXF_BYLAYER = 256;

class DxfEntity {
 public:
  explicit DxfEntity(int type) : m_nType(type) {}
  virtual ~DxfEntity() = default;
  virtual DxfEntity* Clone() const = 0;
  // Grows r by the entity; false when the entity has no extent (a text
  // without characters). Inserts are measured by the drawing (they need the block).
  virtual bool AddExtent(CFRect& r) const = 0;

  int m_nType;
  CString m_strLayer = "0";
  int m_nColor = DXF_BYLAYER;
  CString m_strLType;  // empty = BYLAYER
  // The picture element the entity belongs to (serial 0: none). Written as
  // extended data of the application DXF_TUSU_APP (kind, sub-kind, serial),
  // so the element survives a trip through a file.
  int m_nTuSuKind = 0, m_nTuSuSubKind = 0, m_nTuSuSerial = 0;
  DxfEntity* m_pNext = nullptr;
};

constexpr const char* DXF_TUSU_APP = "VR_TUSU";

class DxfLine : public DxfEntity {
 public:
  DxfLine() : DxfEntity(DXF_LINE) {}
  DxfEntity* Clone() const override { return new DxfLine(*this); }
  bool AddExtent(CFRect& r) const override;
  float m_fX1 = 0, m_fY1 = 0, m_fZ1 = 0;
  float m_fX2 = 0, m_fY2 = 0, m_fZ2 = 0;
};

class DxfText : public DxfEntity {
 public:
  DxfText() : DxfEntity(DXF_TEXT) {}
  DxfEntity* Clone() const override { return new DxfText(*this); }
  bool AddExtent(CFRect& r) const override;
  // The text's box: lower-left corner is the insertion point (for left-aligned
  // texts); four corners, counter-clockwise, in drawing units.
  void GetCorners(float xs[4], float ys[4]) const;
  // Axis-parallel box around the corners.
  CFRect GetBox() const;
  // The text read as a number; 0 when it is not one.
  int GetNumber(float& value) const;

  float m_fX = 0, m_fY = 0, m_fZ = 0;  // insertion point (group 10); z carries caller data
  float m_fHeight = 1;
  float m_fAngle = 0;        // degrees
  float m_fWidthFactor = 1;  // group 41
  CString m_strText;         // UTF-8
  CString m_strStyle = "STANDARD";
  int m_nHAlign = 0;  // group 72: 0 left, 1 centre, 2 right, 4 middle
  int m_nVAlign = 0;  // group 73: 0 baseline, 1 bottom, 2 middle, 3 top
  float m_fAlignX = 0, m_fAlignY = 0;  // group 11, used when an alignment is set
};

class DxfArc : public DxfEntity {
 public:
  DxfArc() : DxfEntity(DXF_ARC) {}
  DxfEntity* Clone() const override { return new DxfArc(*this); }
  bool AddExtent(CFRect& r) const override;
  float m_fCX = 0, m_fCY = 0, m_fCZ = 0;
  float m_fR = 0;
  float m_fA1 = 0, m_fA2 = 360;  // degrees, counter-clockwise from A1 to A2
};

class DxfCircle : public DxfEntity {
 public:
  DxfCircle() : DxfEntity(DXF_CIRCLE) {}
  DxfEntity* Clone() const override { return new DxfCircle(*this); }
  bool AddExtent(CFRect& r) const override;
  float m_fCX = 0, m_fCY = 0, m_fCZ = 0;
  float m_fR = 0;
};

class DxfPoint : public DxfEntity {
 public:
  DxfPoint() : DxfEntity(DXF_POINT) {}
  DxfEntity* Clone() const override { return new DxfPoint(*this); }
  bool AddExtent(CFRect& r) const override;
  float m_fX = 0, m_fY = 0, m_fZ = 0;
};

// A filled quadrilateral (SOLID) or a 3-D face (3DFACE), both with four
// corners in file order. A SOLID is filled 1-2-4-3 (its third and fourth
// corners cross); a triangle repeats the third corner as the fourth.
class DxfSolid : public DxfEntity {
 public:
  explicit DxfSolid(int type = DXF_SOLID) : DxfEntity(type) {}
  DxfEntity* Clone() const override { return new DxfSolid(*this); }
  bool AddExtent(CFRect& r) const override;
  float m_fX[4] = {0, 0, 0, 0};
  float m_fY[4] = {0, 0, 0, 0};
  float m_fZ[4] = {0, 0, 0, 0};
};

struct DxfVertex {
  float x = 0, y = 0, z = 0;
  float startWidth = 0, endWidth = 0;
  float bulge = 0;  // tan(included angle / 4) of the arc to the next vertex; + = counter-clockwise
};

class DxfPolyline : public DxfEntity {
 public:
  DxfPolyline() : DxfEntity(DXF_POLYLINE) {}
  DxfEntity* Clone() const override { return new DxfPolyline(*this); }
  bool AddExtent(CFRect& r) const override;
  bool IsClosed() const { return (m_nFlags & 1) != 0; }
  std::vector<DxfVertex> m_aVertex;
  int m_nFlags = 0;  // bit 1: closed
};

class DxfInsert : public DxfEntity {
 public:
  DxfInsert() : DxfEntity(DXF_INSERT) {}
  DxfEntity* Clone() const override { return new DxfInsert(*this); }
  bool AddExtent(CFRect&) const override { return false; }
  CString m_strBlock;
  float m_fX = 0, m_fY = 0, m_fZ = 0;
  float m_fSX = 1, m_fSY = 1;
  float m_fAngle = 0;  // degrees
};

struct DxfLayer {
  CString name;
  int color = 7;  // negative: layer off
  CString ltype = "CONTINUOUS";
  int flags = 0;
};

struct DxfLType {
  CString name;
  CString description;
  float patternLength = 0;
  std::vector<float> elements;  // + dash, - gap, 0 dot
};

struct DxfStyle {
  CString name;
  CString font = "txt";
  CString bigFont;
  float height = 0;  // 0 = height given by each text
  float widthFactor = 1;
};

// A block: its own entity list and base point.
class DxfBlock {
 public:
  DxfBlock() = default;
  DxfBlock(const DxfBlock&) = delete;
  DxfBlock& operator=(const DxfBlock&) = delete;
  ~DxfBlock() { Clear(); }
  void Clear();
  void Append(DxfEntity* e);

  CString m_strName;
  float m_fBaseX = 0, m_fBaseY = 0, m_fBaseZ = 0;
  DxfEntity* m_pHead = nullptr;
  DxfEntity* m_pTail = nullptr;
};
