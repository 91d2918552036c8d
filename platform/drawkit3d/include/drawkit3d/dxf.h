// The in-memory drawing: tables (layers, line types, text styles, blocks) and
// an entity list, written as an AutoCAD R12 ASCII DXF file and read from R12
// and newer ASCII DXF files.
//
// Files: written with $ACADVER AC1009 and $DWGCODEPAGE ANSI_936, texts and
// names in GBK, numbers in the shortest form that reads back to the same
// float; written to a temporary name and renamed, so a failed save keeps the
// old file. Reading accepts GBK (code page files before AC1021) and UTF-8
// (AC1021 and later, or well-formed UTF-8); a file that is not a complete DXF
// leaves an empty drawing and gives 0.
#pragma once

#include <cstdio>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "drawkit3d/dxf_entity.h"
#include "drawkit3d/frect.h"
#include "mfc/cstring.h"

struct DxfAffine;

// The blocks an insert walk (extents, views, report pictures) is inside,
// outermost first. A block met again on its own path inserts itself, directly
// or through other blocks: the walk passes over that insert, so such a drawing
// is drawn once, at a cost that follows the entities drawn.
class DxfInsertPath {
 public:
  explicit DxfInsertPath(int maxDepth) : m_maxDepth(maxDepth) {}
  // False, and nothing entered, when b is already on the path or the path is
  // maxDepth blocks deep.
  bool Enter(const DxfBlock* b) {
    if (static_cast<int>(m_path.size()) >= m_maxDepth) return false;
    for (const DxfBlock* on : m_path)
      if (on == b) return false;
    m_path.push_back(b);
    return true;
  }
  void Leave() { m_path.pop_back(); }

 private:
  std::vector<const DxfBlock*> m_path;
  int m_maxDepth;
};

class DXF {
 public:
  DXF();
  DXF(const DXF&) = delete;
  DXF& operator=(const DXF&) = delete;
  virtual ~DXF();

  // --- life cycle -------------------------------------------------------
  // An empty drawing with the default tables: layer "0" (colour 7,
  // CONTINUOUS), line type "CONTINUOUS", text style "STANDARD" (font "txt").
  int New_MemDxf();
  // Prepares the drawing for reading a file into it (same as New_MemDxf).
  int Open_MemDxf();
  // Ends the table part; drawing follows. Tables may still be added later.
  int Write_Tables();
  // Ends the drawing; the entities stay until ClearAllEntity or New_MemDxf.
  int Close();
  // Removes every entity (tables and blocks stay).
  void ClearAllEntity();

  // --- tables -----------------------------------------------------------
  // (name, colour, line type). An existing layer is updated. 1 on success.
  int Add_Layer(const char* name, int color = 7, const char* ltype = "CONTINUOUS");
  // (name, description, element count, pattern length, elements, scale):
  // the elements (+ dash, - gap, 0 dot) are multiplied by the scale.
  int Add_LType(const char* name, const char* desc, int count, float patternLength, const float* elements,
                float scale = 1.0f);
  // (path of a ".lin" file, name): loads the named line type from the file.
  // When the file or the name is missing a few common types (DASHED, HIDDEN,
  // CENTER, DASHDOT, DOT and their 2/X2 variants) are known built in; 0 when
  // the name is unknown.
  int Add_LType(const char* linFile, const char* name);
  // (name, font, big font, height, width factor). An existing style is updated.
  int Add_STyle(const char* name, const char* font, const char* bigFont, float height, float widthFactor);
  // The style a new text goes in: the named one, unless the text holds Chinese
  // characters and that style names no big font (a CAD program drawing with its
  // SHX fonts shows no glyph for them there); then the drawing's Chinese style,
  // the first that names a big font, or "HZ" (txt, hztxt, width 0.75, as the
  // drawings' own) added when there is none.
  CString StyleForText(const char* style, const char* text);
  // The width factor such a text gets, without adding a style.
  float WidthFactorForText(const char* style, const char* text) const;

  // Look-ups by name, letter case aside, through an index that follows the
  // tables as they grow; a drawing of many layers and blocks reads in linear time.
  DxfLayer* FindLayer(const char* name);
  const DxfLayer* FindLayer(const char* name) const;
  DxfLType* FindLType(const char* name);
  DxfStyle* FindStyle(const char* name);
  const DxfStyle* FindStyle(const char* name) const;
  DxfBlock* FindBlock(const char* name);
  const DxfBlock* FindBlock(const char* name) const;
  // A new empty block (or the existing one of that name, emptied).
  DxfBlock* Add_Block(const char* name, float baseX = 0, float baseY = 0);
  // A block that inserts itself, directly or through other blocks (the first
  // found); nullptr when there is none. Linear in the blocks' entities.
  const DxfBlock* FindSelfInsertingBlock() const;

  // --- entities -----------------------------------------------------------
  // Appends an entity (the drawing takes ownership).
  void AppendEntity(DxfEntity* e);
  int GetEntityCount() const { return m_nCount; }
  // (x, y, z, height, angle°, text, style, layer, colour, line type); colour
  // and line type as text: "BYLAYER", "BYBLOCK", a colour number or name.
  // The z value is kept with the text (callers carry data in it).
  int Write_Text(float x, float y, float z, float height, float angle, const char* text,
                 const char* style = "STANDARD", const char* layer = "0", const char* color = "BYLAYER",
                 const char* ltype = "BYLAYER");

  // Texts of the entity list: the next text entity after `after` (from the
  // head when null) whose text equals `text` (any text when null).
  DxfText* FindText(const char* text = nullptr, DxfText* after = nullptr);
  // The first text whose box, widened by tol, contains (x, y), on a layer
  // whose name contains `layerPart` (any layer when null or empty).
  DxfText* FindTextAt(float x, float y, float tol, const char* layerPart = nullptr);
  // Sets the colour of every text entity equal to `text` (every text when
  // null); the number of texts changed.
  int SetTextColor(const char* text, int color);

  // --- measures -----------------------------------------------------------
  // Extents {x-min, y-min, x-max, y-max} of all entities, inserts included;
  // all zero for an empty drawing.
  CFRect GetFRect() const;
  // The same; 0 when the drawing holds nothing with an extent.
  int GetFRect(CFRect& r) const;
  // Width of a text by the shape-font rule (drawkit3d/shx.h). The last
  // argument (a device context in the original interface) is not used.
  float GetTextWidth(const char* text, float height, float widthFactor, void* unused = nullptr) const;

  // --- insertion ----------------------------------------------------------
  // Copies the other drawing's entities, each point p moved to
  // (x, y) + R(angle°) * (sx * p.x, sy * p.y). Layers, line types, styles and
  // blocks missing here are copied too. 1 on success, 0 for a null drawing.
  int InsertDxf(const DXF* other, float x, float y, float angle, float sx, float sy);
  // 3-D form: p' = base + M * p with the 3x3 matrix M (row-major); with all
  // three null the entities are copied unchanged. The fourth pointer is unused.
  int InsertDxf(const DXF* other, const float* base, const float* matrix, const float* unused);

  // --- files --------------------------------------------------------------
  // Writes the drawing as an R12 ASCII DXF. 1 on success; 0 when the file
  // cannot be written (an existing file of that name is kept).
  int Write_MemDxf_To_File(const char* path) const;
  // Replaces the drawing by the file's content. 0 (and an empty drawing with
  // the default tables) when the file is missing, not a DXF or incomplete.
  int Read_FileDxf_To_Mem(const char* path);

  // Call after changing the tables below other than through the methods above
  // (replacing a table whole, renaming in place), so look-ups see the change.
  void TablesChanged();

  // --- public data, walked by views and report writers ---------------------
  DxfEntity* m_pHead = nullptr;
  DxfEntity* m_pTail = nullptr;
  std::vector<DxfLayer> m_aLayer;
  std::vector<DxfLType> m_aLType;
  std::vector<DxfStyle> m_aStyle;
  std::vector<std::unique_ptr<DxfBlock>> m_aBlock;
  int m_bTablesWritten = 0;
  int m_bClosed = 0;

 protected:
  // Called after every appended entity (the canvas uses it to end a polyline
  // that is being continued).
  virtual void OnAppend(DxfEntity*) {}

 private:
  // The existing style a text goes in (see StyleForText); nullptr when a Chinese
  // text finds no style with a big font.
  const DxfStyle* ChineseStyleFor(const char* style, const char* text) const;
  // Position by letter-case-folded name, filled up to `indexed` entries of its table.
  struct NameIndex {
    std::unordered_map<std::string, size_t> at;
    size_t indexed = 0;
  };
  template <class Table, class NameOf>
  static auto FindIndexed(Table& table, NameIndex& index, const char* name, NameOf nameOf) -> decltype(&table[0]);
  NameIndex m_layerIndex, m_ltypeIndex, m_styleIndex, m_blockIndex;

  void ResetTables();
  void ClearBlocks();
  bool AddEntityExtent(const DxfEntity* e, const DxfAffine& t, CFRect& r, DxfInsertPath& path) const;
  void CopyTablesFrom(const DXF& other);
  int InsertTransformed(const DXF* other, const DxfAffine& t);
  int m_nCount = 0;
};

// One TEXT entity written straight into an open DXF file (inside its
// ENTITIES section): layer "0", insertion point (x, y, 0), height, the text
// in GBK. 1 when written.
int acad_text(FILE* fp, float x, float y, float height, const char* text);

// Parses a colour given as text: "BYLAYER" 256, "BYBLOCK" 0, a number, or an
// English colour name (red 1, yellow 2, green 3, cyan 4, blue 5, magenta 6,
// white 7). Unknown texts give 256.
int DxfColorFromText(const char* text);
