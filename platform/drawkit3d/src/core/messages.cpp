/*
 * Gathers the messages of a calculation in one process-wide log and passes each event to a sink
 * that other code may install. Everything enters through tell_error: a capture on the calling
 * thread takes the message first, otherwise control levels change the log's state and the rest
 * become lines. One mutex guards the shared state, and it is released before the sink is called.
 * Captured messages take effect only when they are replayed.
 */
#include "drawkit3d/messages.h"
#include "drawkit3d/message_capture.h"

#include <cstdarg>
#include <cstdlib>
#include <deque>
#include <mutex>

#include "drawkit3d/globals.h"
#include "mfc/msgbox.h"

namespace {

// A long run with unsilenced trace levels must not grow without end; the
// oldest lines go first.
constexpr size_t kMaxLines = 200000;

enum : int {
  kShow = 0,
  kClear = -8899,
  kSeparator = -9999,
  kColour = -6666,
  kTrialSilence = -8888,
  kMatrixSilence = -8889,
  kQuestion = 1206,
};

// The two silences are nesting depths counted apart; lines are held back while either is above 0.
struct MessageState {
  std::mutex mutex;
  std::deque<JsMessage> lines;
  JsMessageSink sink;
  COLORREF colour = 0;
  int trialSilence = 0;
  int matrixSilence = 0;
  bool visible = false;
  int progress = 0;
};

MessageState& state() {
  static MessageState s;
  return s;
}

// Innermost capture of this thread; each capture remembers the one outside it.
thread_local CMessageCapture* t_capture = nullptr;

// These levels set JS_ERROR_CODE and also pass through a silenced stretch.
bool sets_error_code(int level) { return level == 301 || level == 303 || level == 307 || level == 308; }

bool is_blank(const char* text) {
  for (const char* p = text; *p; ++p)
    if (*p != ' ') return false;
  return true;
}

// The sink is copied under the lock and called without it. The mutex is not recursive, so a sink
// that called back into the log while it was held would hang.
void notify(JsMessageEvent event, const JsMessage& message) {
  JsMessageSink sink;
  {
    std::lock_guard<std::mutex> lock(state().mutex);
    sink = state().sink;
  }
  if (sink) sink(event, message);
}

// "FALSE" starts a silenced stretch, "TRUE" ends one; anything else is ignored.
void switch_silence(int& depth, const char* text) {
  CString t(text);
  t.Trim();
  if (t.CompareNoCase("FALSE") == 0) ++depth;
  else if (t.CompareNoCase("TRUE") == 0 && depth > 0) --depth;
}

// Lines of the levels that stop a calculation are kept in a silenced stretch
// too: the user must learn why the run stopped.
void add_line(int level, const char* text) {
  JsMessage line;
  line.level = level;
  line.text = text;
  // Strips one line end only, "\n" or "\r\n", because the log holds lines without it.
  if (line.text.GetLength() > 0 && line.text[line.text.GetLength() - 1] == '\n') {
    line.text.Delete(line.text.GetLength() - 1);
    if (line.text.GetLength() > 0 && line.text[line.text.GetLength() - 1] == '\r')
      line.text.Delete(line.text.GetLength() - 1);
  }
  {
    MessageState& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    // A silenced line is neither stored nor sent to the sink.
    if ((s.trialSilence > 0 || s.matrixSilence > 0) && !sets_error_code(level)) return;
    line.colour = s.colour;
    // Drops a tenth, 20000 lines, at once, so a full log is not trimmed again at every new line.
    if (s.lines.size() >= kMaxLines) s.lines.erase(s.lines.begin(), s.lines.begin() + kMaxLines / 10);
    s.lines.push_back(line);
  }
  notify(JsMessageEvent::Line, line);
}

}  // namespace

// Hands back the previous sink so that the caller can restore it.
JsMessageSink SetJsMessageSink(JsMessageSink sink) {
  std::lock_guard<std::mutex> lock(state().mutex);
  JsMessageSink old = std::move(state().sink);
  state().sink = std::move(sink);
  return old;
}

void tell_error(int level, const char* text) {
  if (!text) text = "";
  // Comes before all else: a captured message sets no error code, asks no question and changes no
  // silence until Replay.
  if (t_capture) {
    t_capture->Add(level, text);
    return;
  }
  MessageState& s = state();
  switch (level) {
    case kShow:
      if (is_blank(text)) {
        {
          std::lock_guard<std::mutex> lock(s.mutex);
          s.visible = true;
        }
        notify(JsMessageEvent::Show, JsMessage());
        return;
      }
      break;
    case kClear: {
      {
        std::lock_guard<std::mutex> lock(s.mutex);
        s.lines.clear();
      }
      notify(JsMessageEvent::Clear, JsMessage());
      return;
    }
    case kSeparator:
      add_line(level, "");
      return;
    case kColour: {
      std::lock_guard<std::mutex> lock(s.mutex);
      // Colours the lines added from now on; text that is not a decimal number gives 0.
      s.colour = static_cast<COLORREF>(std::strtoul(text, nullptr, 10));
      return;
    }
    case kTrialSilence: {
      std::lock_guard<std::mutex> lock(s.mutex);
      switch_silence(s.trialSilence, text);
      return;
    }
    case kMatrixSilence: {
      std::lock_guard<std::mutex> lock(s.mutex);
      switch_silence(s.matrixSilence, text);
      return;
    }
    // Any answer but OK leaves 1206 in JS_ERROR_CODE, from which the caller can see the refusal.
    case kQuestion:
      add_line(level, text);
      // The question is asked even in a silenced stretch: the caller waits for its answer.
      if (AfxMessageBox(text, MB_OKCANCEL | MB_ICONQUESTION) != IDOK) JS_ERROR_CODE = kQuestion;
      return;
    default:
      break;
  }
  // Set before the line goes out, so a sink already sees the new code.
  if (sets_error_code(level)) JS_ERROR_CODE = level;
  add_line(level, text);
}

CMessageCapture::CMessageCapture() : m_outer(t_capture) { t_capture = this; }

CMessageCapture* CMessageCapture::Current() { return t_capture; }

CMessageCapture::~CMessageCapture() { Take(); }

// Ends the capture and hands over its lines. The outer capture returns only if this one is the
// innermost. The destructor calls this too, so lines not taken by then are lost.
std::vector<CMessageCapture::Line> CMessageCapture::Take() {
  if (m_active && t_capture == this) t_capture = m_outer;
  m_active = false;
  return std::move(m_lines);
}

// Goes through tell_error, so a capture still active on this thread collects the lines again.
void CMessageCapture::Replay(const std::vector<Line>& lines) {
  for (const Line& l : lines) tell_error(l.level, l.text);
}

void tell_error1(int level, const char* fmt, ...) {
  va_list ap;
  va_start(ap, fmt);
  CString text;
  text.FormatV(fmt ? fmt : "", ap);
  va_end(ap);
  tell_error(level, text);
}

void tell_error2(int code, const char* fmt, ...) {
  va_list ap;
  va_start(ap, fmt);
  CString text;
  text.FormatV(fmt ? fmt : "", ap);
  va_end(ap);
  tell_error(code, text);
}

BOOL IsJsxxVisible() {
  std::lock_guard<std::mutex> lock(state().mutex);
  return state().visible ? TRUE : FALSE;
}

void SetJsxxVisible(BOOL visible) {
  std::lock_guard<std::mutex> lock(state().mutex);
  state().visible = visible != FALSE;
}

void Show_JsProgress(double percent) {
  // Clamps to 0..100 and cuts the fraction: 99.9 shows as 99.
  int p = percent < 0 ? 0 : percent > 100 ? 100 : static_cast<int>(percent);
  {
    std::lock_guard<std::mutex> lock(state().mutex);
    state().progress = p;
  }
  JsMessage m;
  m.level = p;
  notify(JsMessageEvent::Progress, m);
}

int JsProgress() {
  std::lock_guard<std::mutex> lock(state().mutex);
  return state().progress;
}

std::vector<JsMessage> MessageLog() {
  std::lock_guard<std::mutex> lock(state().mutex);
  return std::vector<JsMessage>(state().lines.begin(), state().lines.end());
}

// Also ends both silences and resets the colour, but keeps the sink, the visibility and the
// progress.
void ClearMessageLog() {
  std::lock_guard<std::mutex> lock(state().mutex);
  MessageState& s = state();
  s.lines.clear();
  s.colour = 0;
  s.trialSilence = 0;
  s.matrixSilence = 0;
}

COLORREF CurrentMessageColour() {
  std::lock_guard<std::mutex> lock(state().mutex);
  return state().colour;
}

bool IsMessageSilenced() {
  std::lock_guard<std::mutex> lock(state().mutex);
  return state().trialSilence > 0 || state().matrixSilence > 0;
}
