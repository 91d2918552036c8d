// What the suite shell knows without a window: the module programs it starts,
// the project information file of a work folder, the work path's checks and the
// desktop autostart entry.
//
// Choices:
// - A module is started as its program file in the shell's own folder with the
//   work path as its one argument; no command line is ever put together as text,
//   so blanks and quotes in the path reach the module unchanged.
// - A work folder is usable when it exists and the user may create files in it;
//   the test asks the system and creates nothing, so no file of the user's can be
//   touched by it.
// - The project information of a folder is read into fresh defaults: fields the
//   file does not hold (or a missing file) take the defaults, never what another
//   folder showed before. The design standard is taken as the number the file
//   holds; what the dialog makes of one outside the list is the dialog's.
// - "GCXX.BOX" is GBK on disk, as the module programs read it; lines that are
//   well-formed UTF-8 are taken as such.
// - Paths are absolute and use '/'; a folder ends in '/'.
#pragma once

#include <vector>

#include "mfc/cstring.h"

namespace gx651 {

struct ModuleEntry {
  int cmdId;
  const char* caption;      // the button's text
  const char* program;      // the program file in the shell's folder
  const char* windowClass;  // the class its main window registers (and locks)
  const char* helpFile;     // the help file in the shell's folder
  int helpCmd;              // its entry in the help menu
  const char* helpCaption;
  bool offered;             // false: a module of the suite not shipped here; no button
};

// The 16 modules in the shell's table order.
const std::vector<ModuleEntry>& Modules();
const ModuleEntry* FindModule(int cmdId);

// The program and its arguments that start a module on the work path.
struct LaunchCommand {
  CString program;
  std::vector<CString> arguments;
};
LaunchCommand CommandFor(const ModuleEntry& module, const char* exeFolder, const char* workPath);

// ---- project information ("GCXX.BOX") ----

constexpr int kStandardCount = 3;  // "工民建标准", "铁路标准", "公路标准"

struct ProjectInfo {
  CString name;
  CString number;
  CString time;
  int standard = 0;
};

// The defaults of a folder without project information: the time is the clock's
// local time now; the standard is the one given.
ProjectInfo DefaultProjectInfo(int standard = 0);
// The folder's project information over fresh defaults (standard kept when the
// file gives none); found says whether the file was there and readable, damaged
// whether it holds bytes that are no text (then nothing of it is taken).
ProjectInfo ReadProjectInfo(const char* folder, int keepStandard, bool* found = nullptr, bool* damaged = nullptr);
// The path of the folder's project information file, as it is found there.
CString ProjectInfoPath(const char* folder);
// Writes the four lines whole (a temporary, then renamed); false when it could not.
bool WriteProjectInfo(const char* folder, const ProjectInfo& info);

// ---- the work path ----

// What the launcher shows for the path: at most 30 bytes, then "...".
CString DisplayPath(const char* path);
// An existing folder in which the user may create files.
bool IsUsableWorkFolder(const char* path);
// The checks of the work-path dialog's OK, in order; on success path becomes
// the normalised folder (made with its parents) and the answer is empty, else
// the answer is the message to show.
CString AcceptWorkPath(CString& path);

// ---- hiding the launcher into the tray ----

struct WindowRect {
  int x, y, w, h;
  bool operator==(const WindowRect&) const = default;
};
constexpr int kHideSteps = 7;
// Where the window stands at tick k (1 .. kHideSteps - 1) of its way towards the
// lower right corner of a screen of cx by cy; at the last tick it is hidden.
WindowRect HideStep(const WindowRect& start, int cx, int cy, int k);

// ---- the shell's looks ----

struct Rgb {
  int r, g, b;
  bool operator==(const Rgb&) const = default;
};
// The same offset added to red, green and blue, limited so that none leaves
// 0..255; an offset outside -255..255 changes nothing.
Rgb ShiftColor(const Rgb& c, int offset);
// The gray of a colour (0.299 R + 0.587 G + 0.114 B, truncated).
int GrayLevel(const Rgb& c);
// A button's link: at most 259 bytes of the text, never a split character.
CString KeepLink(const char* text);

// The rectangle a zooming window grows from or shrinks to, by effect: 1 the
// centre, 2..5 the corners, 6..9 the edges, 10 a random point (random() gives
// the numbers), anything else the origin. An empty rectangle is its own.
WindowRect CollapsedRect(int effect, const WindowRect& r, int originX, int originY, int (*random)() = nullptr);
// Frame i (0 .. steps - 1) of a zoom from a to b: every coordinate a's plus
// i / steps of the way to b's, truncated; the last frame never reaches b.
WindowRect ZoomFrame(const WindowRect& a, const WindowRect& b, int i, int steps);

// ---- start with the desktop session ----

// "<config home>/autostart/GX651.desktop": $XDG_CONFIG_HOME, else ~/.config.
CString AutostartEntryPath();
// The entry that starts the program given into the tray (argument "1").
CString AutostartEntryText(const char* program);
// Brings the entry in line with the flag: written (or rewritten when it names
// another program) when on, removed when off. False when that failed.
bool SyncAutostartEntry(bool on, const char* program);

}  // namespace gx651
