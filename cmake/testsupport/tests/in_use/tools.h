// The programs that are no module program (the section editor, the shell):
// they have no project of items, no item bar and no design dialog, so the
// rows of programs.h cannot reach their windows. Each row here names, for
// every rule of use, why it does not apply to the program, or nothing when it
// applies; a rule that applies is run through the program's own window by its
// drive_<program>.cpp. The build makes one test program of each row, as it
// does for the module programs.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace in_use {

struct ToolRow {
  const char* program;        // the build target
  // Why the rule does not apply; nullptr: it applies and is run.
  const char* damaged;        // a damaged file refused when opened, nothing written over it
  const char* cutShort;       // a file cut to half is such a damaged file
  const char* letters;        // letters in a number cell refused, the old value kept
  const char* contradictory;  // a contradictory input refused with a box, no result changed
  const char* said;           // a piece of what that refusal says
  const char* picture;        // the first picture of a book drawn in the book pane
};

#define IN_USE_TOOL_ROW(program, ...) ToolRow{#program, __VA_ARGS__}

// clang-format off
inline const ToolRow kTools[] = {
  IN_USE_TOOL_ROW(Cuttingmend, nullptr, nullptr, nullptr, nullptr, "不能导出稳定分析数据",
      "the editor shows no book"),
  IN_USE_TOOL_ROW(GX651, nullptr,
      "the project information is four free lines: a file cut short is a short one, read line by line with "
      "the defaults for the lines it lacks",
      "the shell has no number cell: its fields are free text and the standard is kept, not edited",
      "the shell calculates nothing and writes no result file", "",
      "the shell shows no book"),
};
// clang-format on

// What the program's window does with a damaged file, one call per file.
struct DamagedOpen {
  std::vector<std::string> boxes;   // what was said, in order
  std::vector<std::string> faults;  // what the program holds that it should not
};

// A sound file of the program in the folder, as the program writes it; its name.
std::string WriteSoundFile(const std::string& folder);
// The file opened through the program's window, the window closed as a person
// closes it (with its OK, where that would write).
DamagedOpen OpenThroughTheWindow(const std::string& folder, const std::string& name);
// The program's result written from a sound input, then `before` called (the
// folder as it was), then an input it cannot take given through its window;
// what was said.
std::vector<std::string> RefuseAContradiction(const std::string& folder, const std::function<void()>& before);
// Letters typed into a number cell of the program's window: "" when refused
// with the refusal and the old value kept, else what went wrong.
std::string TypeLettersIntoANumberCell(const std::string& folder);

}  // namespace in_use
