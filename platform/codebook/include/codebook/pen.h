// The construction-drawing pens: CPenJT (drawing symbols, texts, dimensions,
// pen state) and CPenSGT (bars, stirrups and bar call-outs on top of it). A pen
// is a Drawkit3D canvas, so it is written with Write_MemDxf_To_File, measured
// with GetFRect and inserted into another pen with InsertDxf.
//
// Scale and units. SetCurBiLi(n) sets the scale 1:n. Coordinates passed to a
// pen are millimetres of the structure and are stored as given (plus the
// insertion offset of SetInsertCondition); what has a size on paper (text
// heights, dimension ticks and offsets, bar dots and bar line widths, marks,
// hooks, frames) is given in paper millimetres and drawn n times larger, so
// GetAbsLength(p) = p * n is the structure length of p paper millimetres. A
// drawing of one scale inserted 1:1 into a sheet of another keeps its sizes
// in structure millimetres; the caller scales the insert when it wants both.
//
// Pen state. Push_ENV / Pop_ENV nest (last in, first out) and save, besides
// what the canvas saves (colour, layer, line type, style, origin), the scale,
// the dimension colour, the bar colour, the line width, the text height, the
// bar sizes, the symbol factor, the sketch state and the insertion offset.
// A Pop_ENV without its Push_ENV changes nothing and gives 0.
//
// Line kinds (the first argument of Draw_Line, Draw_Circle, Draw_Arc,
// Draw_PLine, LineTo...): 6 solid, 7 centre line, 8 dashed, 19 main bar
// (solid, as wide as the bar-line size); any other kind draws solid. Solid
// lines are as wide as SetCurBiKuan (paper mm; 0 = thin). Centre and dashed
// patterns are sized on paper: their line types are made per scale.
//
// Text kinds (the first argument of Draw_Text, Draw_RectText) choose the
// height on paper, in mm: 0 3.5, 1 3.0, 2 2.5, 3 5.0 (table titles), 4 7.0
// (drawing names), 5 2.5, 6 10, 7 14; another kind takes the current text
// height (SetCurTextHight). Heights are multiplied by G_HightText. Alignment
// keys are two letters, vertical then horizontal: B(ottom, on the baseline),
// M(iddle), T(op); L(eft), C(entre), R(ight): "BL", "BC", "TC", "MC", "TR"...
// Bytes 129..140 that are not part of a UTF-8 character are the drawing codes
// of grade and diameter signs and are written "%%129".."%%140".
//
// Optional layer and colour arguments (null = the pen's) apply to one call.
// While the sketch state is on (SetJTState(1)) entities go to the layer
// m_strJTLayer instead of the current layer.
#pragma once

#include <vector>

#include "drawkit3d/base_sgt.h"
#include "mfc/cstring.h"

// Process-wide settings of the code tables and pens, read by the bar selections
// and the drawings (the programs may change them at start-up).
struct CQkEnv {
  int m_nMinRibbedD = 10;    // smallest diameter of ribbed grades (mm); below it a diameter counts as plain
  int m_nMaxPlainD = 14;     // largest diameter of plain grade 1 (mm)
  float m_fTitleText = 5.0f;  // paper height of drawing titles (mm)
  int m_bPolygonStirrup = 0;  // inner stirrups drawn as polygons
  float m_fScale = 100.0f;    // scale 1:n of the drawing the pens are making
};
extern CQkEnv G_QkEnv;

class CPenJT : public CBase_SGT {
 public:
  // The settings object (null or &G_QkEnv) is not read: the pen's sizes are its own.
  explicit CPenJT(const void* options = nullptr);
  ~CPenJT() override;

  using CBase_SGT::Draw_Arc;
  using CBase_SGT::Draw_Circle;
  using CBase_SGT::Draw_Hatch;
  using CBase_SGT::Draw_Line;
  using CBase_SGT::Draw_Text;
  using CBase_SGT::LineTo;
  using CBase_SGT::LineTo_Relative;

  // --- scale and state ----------------------------------------------------
  // Scale 1:n (n > 0; others are refused and keep the scale). Unless keepSizes,
  // the bar sizes are reset to their paper defaults at the new scale.
  void SetCurBiLi(float n, bool keepSizes = false);
  float GetCurBiLi() const { return m_fBiLi; }
  // Structure length of p paper millimetres at the current scale.
  float GetAbsLength(float paperMm) const { return paperMm * m_fBiLi; }
  void Push_ENV();
  int Pop_ENV();
  // Takes over another pen's state (scale, colours, layer, line type, style,
  // sizes); its saved states and entities stay where they are.
  void Set_EXT(const CPenJT* other);

  void SetDimColor(const char* color);
  void SetSteelColor(const char* color);
  // Width of solid lines in paper mm (0 = thin lines).
  void SetCurBiKuan(float paperWidth) { m_fBiKuan = paperWidth > 0 ? paperWidth : 0; }
  float GetCurBiKuan() const { return m_fBiKuan; }
  // Height in paper mm of texts of a kind without its own height.
  void SetCurTextHight(float paperHeight);
  // Text height of a kind in drawing units (the unit of label offsets).
  float GetCurZiGao(int kind) const;
  float GetTextHight() const { return GetCurZiGao(0); }
  // Sets the line type that line kind draws with as the current one.
  void SetCurDrawLineEnv(int kind);
  // Uses the layer when the drawing has it; 0 and no change otherwise.
  int SetCurLayer_Check(const char* name);
  // Layer settings of section drawings; kept for the caller, no drawing effect.
  void SetLayerEnv(int a, int b, int c);
  // Every later point is placed at (dx, dy) + scale * p; the angle is kept for
  // the caller but not applied (callers pass 0).
  void SetInsertCondition(float dx, float dy, float angle, float scale);
  void ResetInsertCondition();

  // Entity groups: every entity appended between Begin and End belongs to the
  // group (groups do not nest; a Begin ends an open group). The groups are the
  // ranges [first, first + count) of the entity list.
  // A picture element carries the element kind, sub-kind and serial the pen
  // held when it was opened, so that a later editor can tell a stirrup mark
  // from a bar call-out and each element from its neighbours.
  struct Group {
    int first = 0, count = 0;
    int kind = 0;  // 1 picture element (TuSu), 2 plain group
    int tuSuKind = 0, tuSuSubKind = 0, serial = 0;
  };
  // Sets the kind and sub-kind of the next picture element and moves the
  // pen's element counter on by one: every element gets its own serial.
  void SetExtDataTuSu(int kind, int subKind = 0);
  int GetExtDataTuSuSerial() const { return m_nTuSuSerial; }
  void BeginAddExtDataTuSu();
  void EndAddExtDataTuSu();
  void BeginGroup();
  void EndGroup();
  // Member and detail marks: counted, no drawing effect.
  void AddGouJian(int kind) { m_aGouJian.push_back(kind); }
  void AddXiangTu(int kind) { m_aXiangTu.push_back(kind); }
  const std::vector<Group>& GetGroups() const { return m_aGroups; }
  const std::vector<int>& GetGouJian() const { return m_aGouJian; }
  const std::vector<int>& GetXiangTu() const { return m_aXiangTu; }

  // --- lines --------------------------------------------------------------
  void Draw_Line(int kind, float x1, float y1, float x2, float y2, bool flag, const char* layer = nullptr,
                 const char* color = nullptr);
  void Draw_Circle(int kind, float x, float y, float r, bool flag, const char* layer = nullptr,
                   const char* color = nullptr);
  // Counter-clockwise from a1° to a2°.
  void Draw_Arc(int kind, float cx, float cy, float r, float a1, float a2, bool flag, const char* layer = nullptr,
                const char* color = nullptr);
  // Polyline through n points; bulges (null = straight) as in DXF; closed when
  // `closed` is non-zero.
  void Draw_PLine(int kind, int n, const float* xs, const float* ys, const float* bulges, int closed,
                  const char* layer = nullptr, const char* color = nullptr);
  // Line from the current point (MoveTo) to (x, y) / by (dx, dy); the point moves.
  void LineTo(int kind, float x, float y, bool flag, const char* layer = nullptr, const char* color = nullptr);
  void LineTo_Relative(int kind, float dx, float dy, bool flag, const char* layer = nullptr,
                       const char* color = nullptr);
  // Rectangle w by h from its lower-left corner, turned counter-clockwise by
  // angle° about that corner; filled (SOLID) when `filled`.
  void Draw_Rectangle_LB(float x, float y, float w, float h, float angle, bool filled);
  // Hatch of the polygon (xs, ys); bulges are not used. "SOLID" fills,
  // "ANSI31" (or any pattern of the file) hatches; scale and angle as in
  // CBase_SGT::Draw_Hatch (drawing units). 0 when nothing could be drawn.
  int Draw_Hatch(const std::vector<float>& xs, const std::vector<float>& ys, const std::vector<float>& bulges,
                 const char* patFile, const char* patName, float angle, float scale, bool f1 = false,
                 bool f2 = false, int reserved = 0, const char* layer = nullptr, const char* color = nullptr);

  // --- texts ----------------------------------------------------------------
  DxfText* Draw_Text(int kind, float x, float y, float angle, const char* text, const char* key,
                     const char* layer = nullptr, const char* color = nullptr);
  // Text in the box (x, y, w, h), turned by angle°, framed when `frame`;
  // the key places it inside the box ("MC" centred).
  DxfText* Draw_RectText(int kind, float x, float y, float w, float h, float angle, const char* text, int frame,
                         const char* key, const char* layer = nullptr, const char* color = nullptr);

  // --- dimensions (thin lines, oblique ticks, text kind 2 on the line) -----
  // Dimension of p1 -> p2 with its line parallel to p1 -> p2 through (dx, dy).
  // A null text writes the measured length "%.0f". The key is not used.
  void Draw_AlignedDim(int kind, float x1, float y1, float x2, float y2, float dx, float dy, const char* key,
                       const char* text, const char* layer = nullptr, const char* color = nullptr);
  // Dimension of `length` from (x, y) in the direction angle°, its line
  // through the start point; the same dimension as the two-point form.
  void Draw_AlignedDim(float x, float y, float length, float angle, const char* key, const char* text);
  // The same by length with a kind, layer and colour like the two-point
  // form. A call of the two-point form whose line point is written (0, 0)
  // needs float zeros there, or the null texts could take them.
  void Draw_AlignedDim(int kind, float x, float y, float length, float angle, const char* key, const char* text,
                       const char* layer = nullptr, const char* color = nullptr);
  // Chain of n points measured along the direction angle° with the line
  // through (dx, dy); each part is its projected length. Parts shorter than
  // 0.5 are not written. A text, when given, replaces every part's text.
  void Draw_ContinueDim(int kind, int n, const float* xs, const float* ys, float dx, float dy, float angle,
                        const char* key, const char* text, const char* layer = nullptr,
                        const char* color = nullptr);
  // Angle from a1° sweeping da° counter-clockwise at radius r about (cx, cy);
  // a null text writes "%.0f°" of da. textOffset moves the text outwards.
  void Draw_AngularDim(int kind, float cx, float cy, float a1, float da, float r, float textOffset, const char* key,
                       const char* text, const char* layer = nullptr, const char* color = nullptr);
  // Elevation mark with its tip at (x, y): a triangle 3 mm high and the value
  // "%.3f" (or the text when given) on a shoulder to the right (side 0) or left.
  void Draw_LevelMark(float x, float y, float value, int side = 0, const char* text = nullptr);
  // Axis line (centre line) from (x, y) by (dx, dy) with a bubble of 8 mm
  // diameter at its start and/or end holding the label.
  void Draw_AxisLine(float x, float y, float dx, float dy, const char* label, bool atStart = false,
                     bool atEnd = true, const char* layer = nullptr, const char* color = nullptr);

  // --- sheet ------------------------------------------------------------------
  // Drawing name centred at (x, y): text kind 4 with a thick and a thin
  // underline when `underline`. The style letter is kept for the caller.
  virtual void Draw_DrawingName(float x, float y, const char* text, bool underline, char style,
                                const char* layer = nullptr, const char* color = nullptr);
  // Sheet frame of the sheet index (0 A0 .. 4 A4, landscape; others A2) with
  // its lower-left at (x0, y0) (drawing units), sized on paper: the outer edge, the
  // inner frame (binding margin on the left, margin elsewhere, paper mm) and,
  // when titleBlock, a title block titleW by titleH in the inner lower-right
  // corner holding the comma fields of `fields` and `unit`.
  virtual int Draw_Border(int sheet, float x0, float y0, float r1, float r2, bool titleBlock, float r3, float r4,
                          float titleW, float titleH, const char* fields, const char* unit, const char* r5, bool b2,
                          int r6, int r7, float binding, float margin, const char* r8);
  // The same for a sheet w by h paper mm.
  virtual int Draw_Border(float w, float h, float x0, float y0, float r1, float r2, bool titleBlock, float r3,
                          float r4, float titleW, float titleH, const char* fields, const char* unit, const char* r5,
                          bool b2, int r6, int r7, float binding, float margin, const char* r8);
  // Section mark: two thick strokes of 6 mm at p1 and p2 across the line,
  // a 4 mm view stroke at each pointing to the left of p1 -> p2 (right when
  // `right`), the label beside both; `withLine` joins them with a centre line.
  void Draw_SectionLine(float x1, float y1, float x2, float y2, const char* label, int right, int withLine,
                        const char* layer = nullptr, const char* color = nullptr);
  // Break line p1 -> p2 with a zigzag in its middle (sizes on paper).
  void Draw_BreakLine(float x1, float y1, float x2, float y2, const char* layer = nullptr,
                      const char* color = nullptr);

  // --- symbols -----------------------------------------------------------------
  // Force arrow from p1 to p2 (head at p2) with the label at p1; the sizes
  // (paper mm: head length, head width, text height; 0 = defaults) are
  // multiplied by m_fSymbolFactor.
  void Draw_ForceSymbol(float x1, float y1, float x2, float y2, const char* label, float s1 = 0, float s2 = 0,
                        float s3 = 0);
  // Moment arrow: arc about (cx, cy) of radius r from a1° to a2° (head at a2).
  void Draw_MomentSymbol(float cx, float cy, float r, float a1, float a2, const char* label, float s1 = 0,
                         float s2 = 0, float s3 = 0);

  // --- public settings (drawing units unless said) ------------------------------
  float m_fDotSteelSize = 0;   // bar-dot diameter
  float m_fLineSteelSize = 0;  // bar-line width
  float m_fBinderSize = 0;     // stirrup line width
  float m_fSpacingLength = 0;  // length of a spacing mark
  float m_fSymbolFactor = 1;   // size factor of force and moment symbols
  int m_nBinderMode = 0;       // stirrup form: 0 with its hook, 1 plain
  float m_fBreakSize = 0;      // break-line zigzag size, paper mm (0 = 3)
  int m_nBreakMode = 0;        // 0 one zigzag, 1 two
  // A drawing that sizes its break lines in drawing units: how far the
  // zigzag swings off the line and how long it runs along it (0 = by
  // m_fBreakSize).
  float m_fBreakSwing = 0, m_fBreakRun = 0;
  CString m_strJTLayer = "JT";
  // Paper defaults of the bar sizes (mm).
  static constexpr float kDotPaper = 1.0f, kLinePaper = 0.5f, kBinderPaper = 0.3f;

 protected:
  // Sets layer and colour for one call and restores them.
  class CallStyle {
   public:
    CallStyle(CPenJT& pen, const char* layer, const char* color);
    ~CallStyle();
    CallStyle(const CallStyle&) = delete;
    CallStyle& operator=(const CallStyle&) = delete;

   private:
    CPenJT& m_pen;
    int m_nColor;
    CString m_strLayer, m_strLType;
  };
  // Chooses line type and returns the width (drawing units) of a line kind.
  float ApplyLineKind(int kind);
  // Placed (drawing) coordinates of a local point.
  float Px(float x) const { return m_fOrgX + m_fScale * x; }
  float Py(float y) const { return m_fOrgY + m_fScale * y; }
  // Polyline of local vertices (widths and bulges as given) in the pen's
  // layer, colour and line type.
  void AddPolyline(std::vector<DxfVertex> local, float width, bool closed);
  // Filled triangle of local points.
  void AddTriangle(float x1, float y1, float x2, float y2, float x3, float y3);
  // Filled arrow head with its tip at (x, y) pointing along (ux, uy).
  void ArrowHead(float x, float y, float ux, float uy, float len, float width);
  void OnAppend(DxfEntity* e) override;
  // Dimension pieces in drawing coordinates relative to the pen: a tick at
  // (x, y) and the text centred above the segment p1 -> p2.
  void DimTick(float x, float y, float ux, float uy);
  void DimText(float x1, float y1, float x2, float y2, const char* text);

  float m_fBiLi = 1;
  int m_nDimColor = 256;
  int m_nSteelColor = 256;
  float m_fBiKuan = 0;
  float m_fTextPaper = 3.5f;
  int m_nJTState = 0;
  int m_aLayerEnv[3] = {0, 0, 0};
  float m_fInsertAngle = 0;

 private:
  struct PenEnv {
    int nBaseDepth;  // canvas depth before the push: a canvas-only push in between is not ours to undo
    float fBiLi, fBiKuan, fTextPaper, fDot, fLine, fBinder, fSymbolFactor, fInsertAngle;
    int nDimColor, nSteelColor, nJTState;
  };
  std::vector<PenEnv> m_aPenEnv;
  std::vector<Group> m_aGroups;
  std::vector<int> m_aGouJian, m_aXiangTu;
  int m_nOpenGroup = -1;
  int m_nTuSuKind = 0, m_nTuSuSubKind = 0, m_nTuSuSerial = 0;
};

// Bar forms. End codes of bars: 0 plain end, 1 semicircular hook, 2 right-
// angle hook, 3 135° hook; hooks turn to the left of the bar's direction at
// its start and to the right at its end (both towards the same side of a
// straight bar) and are 2.5 mm of paper long.
class CPenSGT : public CPenJT {
 public:
  explicit CPenSGT(const void* options = nullptr);
  ~CPenSGT() override;

  // Sketch state: 1 while a sketch group is drawn, 0 after.
  void SetJTState(int on);
  int GetJTState() const { return m_nJTState; }

  // Bar dots (filled, m_fDotSteelSize across): one at (x, y) and one more after
  // each of the n spacings in the direction angle°; n 0 and a null list give one.
  virtual void Draw_DotSteel(float x, float y, float angle, int n, const float* spacings);
  // Dots on the circle of radius r about (x, y): one at angle0° and one more
  // after each of the n angular steps (degrees).
  virtual void Draw_DotSteels_Circle(float x, float y, float r, float angle0, int n, const float* steps);
  // Bar from (x, y) to (x + a, y + b); with byLength, a is the length and b
  // the angle°. d, the bar diameter, is kept for the caller.
  virtual void Draw_PLineSteel(float d, float x, float y, float a, float b, float r1, float r2, int e1, int e2,
                               int byLength, int r3, int r4);
  // Bar from (x, y) through n relative steps. Called with both step lists
  // null it is the form above with a = n, b = 0 and byLength = r3 (a call
  // with a whole-number length and a literal 0 angle lands here).
  virtual void Draw_PLineSteel(float d, float x, float y, int n, const float* dx, const float* dy,
                               const float* bulges, int e1, int e2, int r3, int r4, int r5);
  // Bar through n absolute points.
  virtual void Draw_PLineSteel(float d, int n, const float* xs, const float* ys, const float* bulges, int e1, int e2,
                               int r3, int r4);
  // Closed stirrup w by h from the corner (x, y), turned by angle° about it,
  // with a pair of 135° hooks at that corner (m_nBinderMode 0).
  virtual void Draw_RectBinder(float x, float y, float w, float h, float angle = 0, float r1 = 0, int r2 = 0);
  virtual void Draw_CircularBinder(float x, float y, float r);
  // Closed polygonal stirrup through n points with its pair of 135° hooks at
  // point `hookAt`, pointing into the polygon (m_nBinderMode 0).
  virtual void Draw_PolygonBinder(int n, const float* xs, const float* ys, int hookAt, int reserved = 0);
  // Open stirrup through n points with hooks of the given lengths (drawing
  // units, 0 none) at its ends.
  virtual void Draw_PLineBinder(float d, int n, const float* xs, const float* ys, const float* bulges, float hook1,
                                float hook2, int kind);
  // Tie from p1 to p2 with 135° hooks at both ends.
  virtual void Draw_StrainSteel(float x1, float y1, float x2, float y2);
  // Slab bar of `length` from (x, y) at angle° with end codes.
  virtual void Draw_SlabSteel(float x, float y, float length, float angle, int e1, int e2);
  // Bar text on a slab bar: the text above the point along angleRad
  // (radians) and the mark (≤ -1 none) in a circle after it.
  virtual void Draw_SlabSteelDim(float x, float y, float angleRad, const char* text, int mark);
  // Leader from (x, y) to the knee (x + p1, y + p2), then a shoulder of p3
  // in the direction angle° (negative p3: the other way) with the text
  // centred above it, turned to read from left to right. The key is kept for
  // the caller. Gives the shoulder's end.
  void Draw_LeaderDim(float x, float y, float p1, float p2, float p3, float angle, const char* text,
                      const char* key, const char* layer = nullptr, const char* color = nullptr, float* endX = nullptr,
                      float* endY = nullptr);
  // Bar call-out: the leader of Draw_LeaderDim with the bar text and the mark
  // (a circle of 6 mm with the number; 0 circle only; -1 or less none) just
  // past the shoulder's end; text2, when not empty, is written below the shoulder.
  virtual void Draw_LeaderSteelDim(float x, float y, float p1, float p2, float p3, float angle, const char* text,
                                   const char* key, int mark, int flag, const char* text2,
                                   const char* layer = nullptr, const char* color = nullptr);
  // Row form: the bars of the row lie from (x, y) along angle° at the n
  // spacings; with rowLine a thin line runs along the row with a tick at every
  // bar. A shoulder as long as the row then lies beside it.
  virtual void Draw_LeaderSteelDim(float x, float y, float p1, float p2, float p3, float angle, int n,
                                   const float* spacings, const char* text, const char* key, int mark, int rowLine,
                                   int flag2, const char* text2, const char* layer = nullptr,
                                   const char* color = nullptr);
  // Double-row form: a second row of spacings (along the same direction).
  virtual void Draw_LeaderSteelDim(float x, float y, float p1, float p2, float p3, float angle, int n,
                                   const float* spacings, const float* spacings2, const char* text, const char* key,
                                   int mark, int rowLine, int flag2, const char* text2, const char* layer = nullptr,
                                   const char* color = nullptr);
  // List form: the leader of the single form from the bar (x, y) and a thin
  // stroke from each of the n further bars (xs, ys) square to the leader
  // line, so that one text names every bar it touches.
  virtual void Draw_LeaderSteelDimList(float x, float y, float p1, float p2, float p3, float angle, int n,
                                       const float* xs, const float* ys, const char* text, const char* key, int mark,
                                       int flag2, const char* text2, const char* layer = nullptr,
                                       const char* color = nullptr);

 private:
  // Hook at the end (x, y) of a bar running in direction (ux, uy); side +1
  // left, -1 right.
  void DrawHook(float x, float y, float ux, float uy, int code, int side, float width);
  void DrawSteelPath(const std::vector<float>& xs, const std::vector<float>& ys, int e1, int e2, float width);
  void DrawMark(float x, float y, int mark);
  void DrawRow(float x, float y, float angle, int n, const float* spacings);
};
