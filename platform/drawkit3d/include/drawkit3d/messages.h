// The calculation-information window and the process-wide error code.
//
// Every call adds to one process-wide message log, which the GUI shows and the
// tests read. The GUI installs a sink to hear of new lines, clears and showing;
// without a sink the log only collects.
//
// Levels are the callers' own (0 progress and notes, 101 warnings, 200/201 data
// errors, 301 range or memory errors, ...). A few levels are commands:
//   ( 0,     "" or " ")        shows the window; no line is added
//   (-8899,  "")               clears the log
//   (-9999,  any)              a separator line (stored as an empty text)
//   (-2,     title)            a stage title line
//   (-6666,  "255")...("0")    colour of the following lines (a COLORREF as decimal text)
//   (-8888,  "FALSE")...("TRUE")  silences the window during trial loops
//   (-8889,  "FALSE")...("TRUE")  silences it around matrix dumps
//   (-1111,  "")               a marker line the GUI may act on
//   (1206,   question)         asks OK/Cancel; Cancel sets JS_ERROR_CODE to 1206
// Silencing nests: each "FALSE" needs its "TRUE". Silenced lines are dropped,
// except those of levels 301, 303, 307 and 308, which set JS_ERROR_CODE (to the
// level) and so stop the calculation.
#pragma once

#include <functional>
#include <vector>

#include "mfc/cstring.h"
#include "mfc/types.h"

struct JsMessage {
  int level = 0;
  CString text;         // one trailing line break of the caller's text is dropped
  COLORREF colour = 0;  // the colour set by (-6666, ...) when the line was added
};

enum class JsMessageEvent { Line, Clear, Show, Progress };

// For Line: the line added; for Progress: level holds the percent; otherwise empty.
using JsMessageSink = std::function<void(JsMessageEvent event, const JsMessage& message)>;

// Installs the sink and returns the previous one (an empty sink: none).
JsMessageSink SetJsMessageSink(JsMessageSink sink);

void tell_error(int level, const char* text);
void tell_error1(int level, const char* fmt, ...) __attribute__((format(printf, 2, 3)));
void tell_error2(int code, const char* fmt, ...) __attribute__((format(printf, 2, 3)));

// Whether the window has been asked to show (and not hidden since).
BOOL IsJsxxVisible();
void SetJsxxVisible(BOOL visible);

// Progress of the running calculation, 0..100 (values outside are clamped).
void Show_JsProgress(double percent);
int JsProgress();

// The log as it stands, oldest first; and emptying it (also resets colour and silence).
std::vector<JsMessage> MessageLog();
void ClearMessageLog();

// Colour that the next line gets, and whether lines are being dropped.
COLORREF CurrentMessageColour();
bool IsMessageSilenced();
