// The drawing canvas: an in-memory drawing with a pen.
//
// Units. Coordinates passed to the drawing calls are local coordinates; they
// are placed at (m_fOrgX, m_fOrgY) + m_fScale * (x, y) (origin 0, 0 and scale 1
// unless a caller sets them). Radii are lengths of the same kind and are
// scaled too. Text heights, line widths, arrow heads and dimension sizes are
// drawing units and are not scaled. The symbol scale m_fBiLiChi (SetBiLiChi)
// multiplies the sizes of the label symbols only (axis bubbles, elevation
// marks, break marks) and the sheet frames; sizes passed as arguments are
// used as given.
//
// Pen state saved by Push_ENV and restored by Pop_ENV (nested, last in first
// out): current colour, layer, line type and text style; the symbol scale;
// the placement origin and scale; the text height; the arrow-head length and
// width; the dimension-style record; the title sizes and symbol sizes. Not
// saved: the current point and the drawing's entities and tables. A Pop_ENV
// without a matching Push_ENV changes nothing and gives 0.
//
// Line widths: the trailing width argument of Draw_Line, Draw_Circle and
// Draw_Arc is a polyline width in drawing units; 1 or less draws a plain
// LINE, CIRCLE or ARC entity, more draws a wide polyline.
#pragma once

#include <vector>

#include "drawkit3d/dxf.h"

// Sizes of dimensions, in the order callers write them (drawing units).
struct DxfDimStyle {
  float fTextSize = 300;   // [0] dimension text height
  float fArrowSize = 200;  // [1] arrow-head length (tick length for mode 2)
  float fArrowWidth = 70;  // [2] arrow-head width
  float fExtBeyond = 150;  // [3] end lines reach this far past the dimension line, text side
  float fLineWidth = 0;    // [4] polyline width of dimension lines (0 thin)
  float fExtOffset = 150;  // [5] end lines reach this far on the other side
  float fTextGap = 100;    // [6] gap between the dimension line and its text
  float fTextClear = 30;   // [7] free space kept between the text and the arrow heads
  int nMode = 0;           // end marks: 0 filled arrows (SOLID), 1 open arrows, 2 oblique ticks

  // The eight sizes by position (0..7).
  float& operator[](int i) {
    float* p[8] = {&fTextSize, &fArrowSize, &fArrowWidth, &fExtBeyond, &fLineWidth, &fExtOffset, &fTextGap, &fTextClear};
    return *p[i & 7];
  }
  float operator[](int i) const { return const_cast<DxfDimStyle&>(*this)[i]; }
};

class CBase_SGT : public DXF {
 public:
  CBase_SGT();
  ~CBase_SGT() override;

  // --- pen state ------------------------------------------------------------
  struct ENV {
    int nColor;
    CString strLayer, strLType, strStyle;
    float fBiLiChi, fOrgX, fOrgY, fScale;
    float fTextHeight, fArrowLen, fArrowWidth;
    DxfDimStyle dim;
    float fTitleHeight, fTitleLineWidth, fZhouFuSize, fBiaoGaoSize, fCutSymSize;
  };
  void Push_ENV();
  int Pop_ENV();
  // Default pen: colour 7, layer "0", CONTINUOUS, style "STANDARD", scales 1,
  // origin 0, default sizes. The saved states stay.
  void Set_Default_ENV();
  int GetEnvDepth() const { return static_cast<int>(m_aEnvStack.size()); }

  void SetCurColor(int color);
  // "7", "BYLAYER", "red", ... (DxfColorFromText).
  void SetCurColor(const char* color);
  // The current colour as text ("7"), as callers read it back.
  CString GetCurColorText() const;
  // The line type must exist or be one that Add_LType knows built in (it is
  // then added); 0 and the pen unchanged otherwise. "BYLAYER" / "" = by layer.
  int SetCurLType(const char* name);
  // Adds the style when it is unknown (font "txt", big font "hztxt").
  int SetCurStyle(const char* name);
  // Adds the layer (colour 7, CONTINUOUS) when it is unknown.
  int SetCurLayer(const char* name);
  void SetBiLiChi(float scale);
  // Adds the usual line types: CONTINUOUS, DASHED, HIDDEN, CENTER, DASHDOT, DOT.
  void Add_Default_LineType();

  // --- current point ----------------------------------------------------------
  void MoveTo(float x, float y);
  void MoveTo_Relative(float dx, float dy);
  void LineTo(float x, float y);
  void LineTo_Relative(float dx, float dy);
  // Wide segment from the current point; consecutive calls continue one polyline.
  void PlineTo(float x, float y, float startWidth, float endWidth);
  void PlineTo_Relative(float dx, float dy, float startWidth, float endWidth);
  // Line with an arrow head at its end.
  void ArrowTo(float x, float y);
  void ArrowTo_Relative(float dx, float dy);

  // --- primitives -------------------------------------------------------------
  void Draw_Line(float x1, float y1, float x2, float y2, float width = 1.0f);
  // Open polyline through n points.
  void Draw_Lines(int n, const float* xs, const float* ys, float width = 0.0f);
  // Two-point wide polyline; the last argument is not used.
  void Draw_Pline(float x1, float y1, float x2, float y2, float startWidth, float endWidth, float unused = 1.0f);
  // Polyline through n points with a constant width; closed when `closed`.
  void Draw_Pline(int n, const float* xs, const float* ys, float width, int closed);
  void Draw_Circle(float x, float y, float r, float width = 1.0f);
  // Arc from a1° to a2° counter-clockwise.
  void Draw_Arc(float cx, float cy, float r, float a1, float a2, float width = 1.0f);
  // Arc as a polyline with a start and an end width.
  void Draw_PArc(float cx, float cy, float r, float a1, float a2, float startWidth, float endWidth);
  void Draw_Point(float x, float y);
  // Filled dot of radius r.
  void Draw_YuanDian(float x, float y, float r);
  // Ring between the two radii (either order); a filled dot when one is 0.
  void Draw_DoNut(float x, float y, float r1, float r2);
  // Rectangle w by h from its lower-left corner (x, y); the width side is
  // turned clockwise by the angle°. The last argument is a line width.
  void Draw_Rect_LB(float w, float h, float x, float y, float angle = 0.0f, float width = 0.0f);
  // The same rectangle by its centre.
  void Draw_Rect_C(float w, float h, float cx, float cy, float angle = 0.0f, float width = 0.0f);
  void DrawLineArrow(float x1, float y1, float x2, float y2);
  // Arc about (cx, cy) from a1° to a2° counter-clockwise with the head at a2.
  void DrawArcArrow(float cx, float cy, float r, float a1, float a2);

  // --- texts ------------------------------------------------------------------
  // The label of a set of bars, "2d18": the count, the grade's letter (grade
  // codes 1..8 as the design-code tables number them, d D E F G P Q R; any
  // other code the neutral "Φ") and the diameter in mm. The sign table is the
  // one the designations of the design-code library read back.
  static CString FormString_GJ_nqd(int number, int grade, int diameter);
  // The label of bars at a spacing, "Φ8@150": the grade's letter as above, the
  // diameter and the spacing, both in mm.
  static CString FormString_GJ_qdas(int grade, int diameter, int spacing);
  // A bar's label: a leader from the bar at (x, y) by (dx, dy) and the text of
  // the given height beyond its end, one unit right and one unit down.
  void Draw_GangJin_BiaoZhu(float x, float y, float dx, float dy, float height, const char* text);
  // Lower-left corner at (x, y); height in drawing units; angle°. Character
  // 127 (the callers' degree sign) is written as "%%d".
  DxfText* Draw_Text(float x, float y, float height, float angle, const char* text);
  // Text laid along the line p1 -> p2 (turned round when the line runs to
  // the left, so it reads left to right). Its start lies at nPos / nDiv of
  // the line's length from p1 (centred when nDiv <= 0); its baseline lies
  // `gap` off the line towards the text's top, so a positive gap puts it
  // above the line as read and a negative one below.
  DxfText* Draw_Text_Along_Line(float x1, float y1, float x2, float y2, int nDiv, int nPos, const char* text,
                                float height, float gap);
  // Text centred at fraction t of the line (shifted by `shift` drawing units
  // along it), baseline `gap` off the line as above.
  DxfText* Draw_Text_Along_Line_Exact(float x1, float y1, float x2, float y2, float t, float shift,
                                      const char* text, float height, float gap);

  // --- dimensions (lines, SOLID arrow heads and texts) ------------------------
  // Aligned dimension whose line runs from p1 to p2. textSide: non-zero puts
  // the text to the left of p1 -> p2, 0 to the right; endLines: non-zero draws
  // the end lines across the dimension line. An empty text gives the length.
  void Draw_Dim_Points(float x1, float y1, float x2, float y2, const char* text, int textSide, int endLines);
  // Chain through n points, each text the length "%.0f"; with `overall` an
  // overall dimension further out on the text side (n > 2).
  void Draw_Dim_Points(int n, const float* xs, const float* ys, int textSide, int endLines, int overall);
  // Dimension of `length` from (x, y) in the direction angle°.
  void Draw_Dim_Polar(float x, float y, float length, const char* text, float angle, int textSide, int endLines);
  // Angle dimension at the vertex from a1° to a2° counter-clockwise; size is
  // the text height (the dimension text size when 0 or less).
  void Draw_DimJiaoDu(float x, float y, float a1, float a2, const char* text, float size);

  // --- hatches ------------------------------------------------------------------
  // Fills the polygon (n points; the third list, bulges, is not used) with the
  // pattern `patName` of the file `patFile` (acad.pat form), turned by angle°
  // and scaled. "SOLID" fills with SOLID triangles; other patterns become
  // lines clipped to the polygon; when the file or pattern is missing, lines
  // at 45° + angle, 3.175 * scale apart. 0 when nothing could be drawn.
  int Draw_Hatch(int n, const float* xs, const float* ys, const float* unused, const char* patFile,
                 const char* patName, float angle, float scale, int reserved1 = 0, int reserved2 = 0);

  // --- symbols ------------------------------------------------------------------
  // Ground line p1 -> p2 with soil hatching on its right side (below a line
  // running to the right); size is the hatch spacing; side 0 puts it left.
  void Draw_TuMianXian(float x1, float y1, float x2, float y2, float size, int side = 1);
  // Drawing title centred at (x, y) with a thick underline (`underline`) and
  // a thin second one (`second`).
  void Draw_TuMing(float x, float y, const char* text, int underline = 1, int second = 1);
  // Axis bubble: leader p1 -> p2, circle beyond p2 with the text in it.
  void Draw_ZhouFu(float x1, float y1, float x2, float y2, const char* text);
  // Elevation mark: triangle with its tip at (x, y), the value "%.3f" on a
  // shoulder line; side 0 to the right, 1 to the left.
  void Draw_BiaoGao(float x, float y, float value, int side = 0);
  void Draw_BiaoGao_Text(float x, float y, const char* text, int side = 0);
  // Break mark on the line p1 -> p2.
  void Draw_Cut_Sym(float x1, float y1, float x2, float y2);
  // Sheet frame of size 0..4 (A0..A4, landscape) with its lower-left at (x, y),
  // drawn at the symbol scale; 0 for another size.
  int Draw_TuKuang(float x, float y, int sheet, int reserved1 = 0, int reserved2 = 0);

  // --- diagrams -------------------------------------------------------------------
  // One curve (xs, ys) in a frame width by height with its lower-left at
  // (x0, y0), argument range xmin..xmax, value range ymin..ymax, xDiv/yDiv
  // divisions. frame: frame, grid ticks, axis numbers and the two titles
  // (argument axis, value axis); curve: the curve; swap: the argument runs
  // along the vertical axis (depths, heights). textSize 0: height / 25.
  void Draw_Curve(float x0, float y0, int n, const float* xs, const float* ys, float xmin, float xmax, float ymin,
                  float ymax, float width, float height, int xDiv, int yDiv, const char* title1, const char* title2,
                  int frame, int curve, int swap, float textSize = 0.0f, int mode = 0);
  // Two curves over one argument array.
  void Draw_Curve2(float x0, float y0, int n, const float* xs, const float* ys1, const float* ys2, float xmin,
                   float xmax, float ymin, float ymax, float width, float height, int xDiv, int yDiv,
                   const char* title1, const char* title2, int frame, int curve, int swap, float textSize = 0.0f,
                   int mode = 0);

  // The width of a text of the given height as Draw_Text would write it in the
  // current style (a Chinese text in the drawing's Chinese style), in the
  // canvas's local units.
  float TextWidth(const char* text, float height) const;

  // --- public pen and settings ------------------------------------------------------
  int m_nCurColor = 7;
  CString m_strCurLayer = "0";
  CString m_strCurLType;  // empty = BYLAYER
  CString m_strCurStyle = "STANDARD";
  float m_fBiLiChi = 1;
  float m_fOrgX = 0, m_fOrgY = 0, m_fScale = 1;
  float m_fCurX = 0, m_fCurY = 0;  // current point, local coordinates
  float m_fTextHeight = 350;       // height of texts the canvas sizes itself (symbols)
  float m_fArrowLen = 300, m_fArrowWidth = 100;
  DxfDimStyle m_DimStyle;
  float m_fTitleHeight = 700, m_fTitleLineWidth = 70;  // Draw_TuMing
  float m_fZhouFuSize = 4;                             // bubble radius, times m_fBiLiChi
  float m_fBiaoGaoSize = 3;                            // elevation triangle height, times m_fBiLiChi
  float m_fCutSymSize = 3;                             // break mark size, times m_fBiLiChi
  // Standard text heights (mm on paper), smallest first.
  float m_fGF_ZiGao[10] = {1.8f, 2.5f, 3.0f, 3.5f, 4.0f, 5.0f, 7.0f, 10.0f, 14.0f, 20.0f};

 protected:
  void OnAppend(DxfEntity* e) override;

 private:
  // Local -> drawing coordinates.
  float PX(float x) const { return m_fOrgX + m_fScale * x; }
  float PY(float y) const { return m_fOrgY + m_fScale * y; }
  // Gives a new entity the pen's layer, colour and line type.
  template <class T>
  T* Stamp(T* e) const {
    e->m_strLayer = m_strCurLayer;
    e->m_nColor = m_nCurColor;
    e->m_strLType = m_strCurLType;
    return e;
  }
  void AddLineW(float x1, float y1, float x2, float y2);  // drawing coordinates
  void AddText(float x, float y, float h, float angle, const char* text, float widthFactor = 0);
  void AddSolid(float x1, float y1, float x2, float y2, float x3, float y3, float x4, float y4);
  void AddArrowHead(float tipX, float tipY, float dirX, float dirY, float len, float width, int mode);
  void DrawCurveFrame(float x0, float y0, float xmin, float xmax, float ymin, float ymax, float w, float h, int xDiv,
                      int yDiv, const char* t1, const char* t2, int swap, float ts);
  void DrawCurveLine(float x0, float y0, int n, const float* xs, const float* ys, float xmin, float xmax, float ymin,
                     float ymax, float w, float h, int swap);
  // The width factor of a text in the current style (see DXF::StyleForText: a
  // Chinese text may go in the drawing's Chinese style).
  float StyleWidthFactor(const char* text = nullptr) const;

  std::vector<ENV> m_aEnvStack;
  DxfPolyline* m_pOpenPline = nullptr;  // polyline that PlineTo may continue
};

// Room for labels on a drawing: a label goes where no label taken before lies,
// so values and names are never printed over one another. Boxes are in the
// canvas's local units (x right, y up).
class CLabelRoom {
 public:
  // The box of a text at (x, y) (its lower left corner, unturned) with a margin of
  // a tenth of its height all round.
  static CFRect TextBox(const CBase_SGT& canvas, float x, float y, float height, const char* text);
  // True, and the box taken, when it overlaps no box taken before.
  bool Take(const CFRect& box);
  // Whether the box overlaps a box taken before.
  bool IsFree(const CFRect& box) const;
  // Takes a box that is not a label's (a frame, a picture) so labels keep off it.
  void Block(const CFRect& box) { m_taken.push_back(box); }
  // Takes the boxes of every text the canvas holds already.
  void BlockTexts(const CBase_SGT& canvas);

 private:
  std::vector<CFRect> m_taken;
};

// A new canvas with an empty drawing, owned and deleted by the caller. With a
// template its pen settings and tables are copied.
CBase_SGT* NewMemDxf(const CBase_SGT* templ = nullptr);
