// Shape fonts of the drawings: the ASCII font ("TXT.SHX") and the Chinese big
// font ("HZTXT.SHX").
//
// The font files themselves are not needed to measure text: every width in the
// library follows one rule, so a text measured here, drawn by a canvas and
// boxed by the drawing view agrees everywhere:
//   - an ASCII character (byte below 0x80) advances 0.7 * height * width factor;
//   - any other character (one UTF-8 code point: Chinese characters, Greek
//     letters, the degree sign) advances 1.0 * height * width factor;
//   - the DXF control codes "%%d", "%%p", "%%c" count as one ASCII character,
//     "%%u" and "%%o" (underline/overline switches) as none.
// A width factor of 0 or less is taken as 1.
#pragma once

#include "mfc/cstring.h"

class CDC;

class CShx {
 public:
  // Remembers the font (folder + file, the file looked up without regard to
  // letter case). 1 when the file exists, 0 when it is missing; either way
  // measuring goes on with the rule above.
  int SetTxtFont(const char* folder, const char* file);
  int SetHzFont(const char* folder, const char* file);

  // Width of the text at the given height and width factor (drawing units).
  float GetTxtWidth(const char* text, float height, float widthFactor) const;
  float GetHzWidth(const char* text, float height, float widthFactor) const;

  const CString& TxtFontPath() const { return m_strTxtFont; }
  const CString& HzFontPath() const { return m_strHzFont; }

  // Writes the text on a device context in the colour of its current pen,
  // from the base-left point (x, y) in device pixels, `height` pixels from
  // the base line to the top of a capital, turned `angle` degrees
  // counter-clockwise and widened by the width factor; 1, or 0 when there
  // is nothing to write on. Drawn by the library's windows (Drawkit3DGui):
  // the letters are the system's own font shaped to these measures, as the
  // drawing view shows a drawing's texts.
  int DrawTxtShx(CDC* dc, const char* text, float x, float y, float height, float angle, float widthFactor) const;

  // The rule itself, shared by the drawing's text extents.
  static float TextWidth(const char* text, float height, float widthFactor);

 private:
  CString m_strTxtFont;
  CString m_strHzFont;
};

// The process-wide shape font, set up by each program at start-up.
extern CShx G_ShapeFont;
