#include "ShellCore.h"

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <limits>
#include <cstdlib>
#include <string>

#include "drawkit3d/textfile.h"
#include "mfc/clock.h"
#include "mfc/encoding.h"
#include "mfc/file.h"
#include "mfc/paths.h"

namespace gx651 {

const std::vector<ModuleEntry>& Modules() {
  // Window classes are those the programs' own settings name: the shell finds a
  // running module by them.
  static const std::vector<ModuleEntry> table = {
      {1041, "挡土墙设计", "Holdfast", "VR_QK40_HOLDFAST_MAINWND", "holdfast.chm", 65535, "1、挡土墙设计", true},
      {1042, "抗滑桩设计", "Pinwall", "VR_QK40_PINWALL_MAINWND", "pinwall.chm", 32979, "2、抗滑桩设计", true},
      {1047, "边坡滑坍治理", "Mender", "VR_QK40_MENDER_MAINWND", "mender.chm", 32982, "5、边坡滑坍处理", true},
      {1044, "软土路堤、堤坝", "Fenbed", "VR_QK40_FENBED_MAINWND", "fenbed.chm", 32980, "3、软土路堤、堤坝", true},
      {1051, "地基处理计算", "Grout", "VR_QK40_GroutMAINWND", "grout.chm", 32986, "10、地基处理计算", true},
      {1049, "岩质边坡分析", "Cragwedge", "VR_QK40_CragwedgeMAINWND", "Cragwedge.chm", 32981, "4、岩质边坡分析", true},
      {1048, "Nailer设计", "Nailer", "VR_QK40_Nailer_MAINWND", "nailer.chm", 32985, "9、Nailer设计", true},
      {1043, "边坡稳定分析", "Slipcal", "VR_QK40_SLIPCAL_MAINWND", "slipcal.chm", 32978, "7、边坡稳定分析", true},
      {1046, "渗流分析计算", "Porflow", "VR_QK40_Porflow_MAINWND", "porflow.chm", 32983, "6、渗流分析计算", true},
      {1045, "降水沉降分析", "Wellpoint", "VR_QK40_WELLPOINT_MAINWND", "wellpoint.chm", 32984, "8、降水沉降分析", true},
      {1050, "隧道衬砌设计", "Lintun", "VR_QK40_Lintun_MAINWND", "lintun.chm", 32990, "14、隧道衬砌", true},
      {1052, "水力学计算", "Canalwork", "VR_QK40_Canalwork_MAINWND", "canalwork.chm", 32989, "13、水力学计算", true},
      {1054, "重力坝设计", "Damweight", "VR_QK40_Damweight_MAINWND", "damweight.chm", 32988, "12、重力坝设计", true},
      {1053, "弹性地基梁", "ElasticGirderKit", "VR_QK40_ElasticGirderKit_MAINWND", "elasticgirderkit.chm", 32987,
       "11、弹性地基梁", true},
      {1055, "建坡挡土墙", "Bankwall", "VR_Geoxa_JPDTQ_MAINWND", "bankwall.chm", 32991, "15、建坡挡土墙", true},
      {1056, "桩锚支护", "Capdesign", "VR_QK40_Capdesign_MAINWND", "Capdesign.chm", 33009, "16、桩锚支护", false},
  };
  return table;
}

const ModuleEntry* FindModule(int cmdId) {
  for (const ModuleEntry& m : Modules())
    if (m.cmdId == cmdId) return &m;
  return nullptr;
}

LaunchCommand CommandFor(const ModuleEntry& module, const char* exeFolder, const char* workPath) {
  LaunchCommand c;
  c.program = paths::Join(paths::AsFolder(paths::Normalize(exeFolder)), module.program);
  c.arguments.emplace_back(workPath ? workPath : "");
  return c;
}

// ---- project information ----

ProjectInfo DefaultProjectInfo(int standard) {
  ProjectInfo info;
  const std::tm lt = mfc::LocalNow();
  info.name = "****工程计算";
  info.number = "20020001";
  char clock[16];
  std::snprintf(clock, sizeof clock, "%02d:%02d:%02d", lt.tm_hour, lt.tm_min, lt.tm_sec);
  info.time.Format("%d年%d月%d日 %s", lt.tm_year + 1900, lt.tm_mon + 1, lt.tm_mday, clock);
  info.standard = standard;
  return info;
}

namespace {

CString BoxPath(const char* folder) {
  return paths::FindNoCase(paths::AsFolder(paths::Normalize(folder)), "GCXX.BOX");
}

CString FromStored(const std::string& line) {
  return CString(enc::IsValidUtf8(line) ? line : enc::GbkToUtf8(line));
}

}  // namespace

CString ProjectInfoPath(const char* folder) { return BoxPath(folder); }

// Text lines in either stored encoding; a NUL ends a field as it does once
// written back, but other control bytes are no name, number or time anyone typed.
// A line kept to its first 289 bytes may end inside a character.
ProjectInfo ReadProjectInfo(const char* folder, int keepStandard, bool* found, bool* damaged) {
  ProjectInfo info = DefaultProjectInfo(keepStandard);
  if (found) *found = false;
  if (damaged) *damaged = false;
  if (!folder || !*folder) return info;
  FILE* fp = std::fopen(BoxPath(folder), "rb");
  if (!fp) return info;
  if (found) *found = true;
  std::string lines[4];
  bool present[4] = {false, false, false, false};
  std::string cur;
  int n = 0;
  for (int c; n < 4 && (c = std::fgetc(fp)) != EOF;) {
    if (c == '\n') {
      present[n] = true;
      lines[n++] = cur;
      cur.clear();
    } else if (cur.size() < 289) {
      cur += static_cast<char>(c);
    }
  }
  // A last line without its line end keeps all its characters.
  if (n < 4 && !cur.empty()) {
    present[n] = true;
    lines[n] = cur;
  }
  std::fclose(fp);
  // A line cut off at 289 bytes is still read; a line that is no text makes the
  // whole file a damaged one, whose fields would be written back as garbage.
  for (int i = 0; i < 4; ++i)
    if (present[i] && !enc::IsTextLine(lines[i], lines[i].size() >= 289)) {
      if (damaged) *damaged = true;
      return info;
    }
  // A field ends at a NUL byte, as it does once written back: the line end
  // before it goes now, not on the next read.
  for (std::string& l : lines) {
    l.resize(std::strlen(l.c_str()));
    while (!l.empty() && l.back() == '\r') l.pop_back();
  }
  if (present[0]) info.name = FromStored(lines[0]);
  if (present[1]) info.number = FromStored(lines[1]);
  if (present[2]) info.time = FromStored(lines[2]);
  if (present[3]) {
    char* end = nullptr;
    const long v = std::strtol(lines[3].c_str(), &end, 10);
    // Limited as the number it reads, before it is made an int: 4294967297 stays above the list, not 1.
    if (end != lines[3].c_str())
      info.standard = static_cast<int>(std::clamp(v, long{std::numeric_limits<int>::min()}, long{std::numeric_limits<int>::max()}));
  }
  return info;
}

bool WriteProjectInfo(const char* folder, const ProjectInfo& info) {
  CSaveFile out;
  FILE* fp = out.Open(paths::Join(paths::AsFolder(paths::Normalize(folder)), "GCXX.BOX"), "wb");
  if (!fp) return false;
  CString text;
  text.Format("%s\n%s\n%s\n%d\n", info.name.GetString(), info.number.GetString(), info.time.GetString(),
              info.standard);
  const std::string gbk = enc::Utf8ToGbk(text.str());
  std::fwrite(gbk.data(), 1, gbk.size(), fp);
  return out.Commit() == TRUE;
}

// ---- the work path ----

CString DisplayPath(const char* path) {
  const std::string p = path ? path : "";
  if (p.size() <= 30) return CString(p);
  return CString(std::string(enc::Utf8Prefix(p, 30))) + "...";
}

bool IsUsableWorkFolder(const char* path) {
  if (!path || !*path) return false;
  const CString p = paths::Normalize(path);
  return p[0] == '/' && paths::FolderExists(p) && access(p, W_OK | X_OK) == 0;
}

CString AcceptWorkPath(CString& path) {
  CString p = paths::Normalize(path);
  p.Trim();
  if (p.IsEmpty()) return "请选择路径 !";
  p = paths::AsFolder(p);
  // Only an absolute path names the same folder for every module started on it.
  if (p[0] != '/') return "所给路径不正确 !";
  if (!MakeMutDir(p) || !paths::FolderExists(p)) return "工作目录创建不成功 !";
  path = p;
  return "";
}

// ---- hiding ----

WindowRect HideStep(const WindowRect& s, int cx, int cy, int k) {
  const int dx = (cx - s.x) / kHideSteps, dy = (cy - s.y) / kHideSteps;
  const int dw = s.w / kHideSteps, dh = s.h / kHideSteps;
  return {s.x + k * dx, s.y + k * dy, s.w - k * dw, s.h - k * dh};
}

// ---- looks ----

Rgb ShiftColor(const Rgb& c, int offset) {
  if (offset < -255 || offset > 255) return c;
  if (offset > 0) offset = std::min({offset, 255 - c.r, 255 - c.g, 255 - c.b});
  else offset = std::max({offset, -c.r, -c.g, -c.b});
  return {c.r + offset, c.g + offset, c.b + offset};
}

int GrayLevel(const Rgb& c) { return static_cast<int>(0.299 * c.r + 0.587 * c.g + 0.114 * c.b); }

CString KeepLink(const char* text) {
  std::string s = text ? text : "";
  if (s.size() <= 259) return s.c_str();
  size_t n = 259;
  while (n > 0 && (static_cast<unsigned char>(s[n]) & 0xC0) == 0x80) --n;
  return s.substr(0, n).c_str();
}

WindowRect CollapsedRect(int effect, const WindowRect& r, int ox, int oy, int (*random)()) {
  if (r.w <= 0 || r.h <= 0) return r;
  const int l = r.x, t = r.y, rt = r.x + r.w, b = r.y + r.h;
  auto point = [](int x, int y) { return WindowRect{x, y, 1, 1}; };
  switch (effect) {
    case 1: return point((l + rt) / 2, (t + b) / 2);
    case 2: return point(l, t);
    case 3: return point(rt, t);
    case 4: return point(l, b);
    case 5: return point(rt, b);
    case 6: return {l, t, 1, r.h};
    case 7: return {l, t, r.w, 1};
    case 8: return {rt - 1, t, 1, r.h};
    case 9: return {l, b - 1, r.w, 1};
    case 10: {
      int (*next)() = random ? random : std::rand;
      const int x = l + next() % r.w, y = t + next() % r.h;
      return point(x, y);
    }
    default: return point(ox, oy);
  }
}

WindowRect ZoomFrame(const WindowRect& a, const WindowRect& b, int i, int steps) {
  if (steps <= 0) return a;
  const double f = static_cast<double>(i) / steps;
  // The edges move, not the size: right and bottom are interpolated as coordinates.
  const int l = static_cast<int>(a.x + f * (b.x - a.x)), t = static_cast<int>(a.y + f * (b.y - a.y));
  const int r = static_cast<int>(a.x + a.w + f * ((b.x + b.w) - (a.x + a.w)));
  const int bt = static_cast<int>(a.y + a.h + f * ((b.y + b.h) - (a.y + a.h)));
  return {l, t, r - l, bt - t};
}

// ---- autostart ----

CString AutostartEntryPath() {
  const char* config = std::getenv("XDG_CONFIG_HOME");
  CString base;
  if (config && *config == '/') base = config;
  else base = CString(std::getenv("HOME") ? std::getenv("HOME") : "") + "/.config";
  return paths::Join(paths::Join(base, "autostart"), "GX651.desktop");
}

namespace {

// One argument of an Exec line, quoted as desktop entries want; the entry's own
// string escapes then double every backslash.
std::string ExecArgument(const std::string& arg) {
  std::string q = "\"";
  for (char c : arg) {
    if (c == '"' || c == '`' || c == '$' || c == '\\') q += '\\';
    if (c == '%') q += '%';
    q += c;
  }
  q += '"';
  std::string out;
  for (char c : q) {
    if (c == '\\') out += '\\';
    out += c;
  }
  return out;
}

}  // namespace

CString AutostartEntryText(const char* program) {
  std::string t = "[Desktop Entry]\nType=Application\nName=GX651\n";
  t += "Exec=" + ExecArgument(program ? program : "") + " 1\n";
  t += "X-GNOME-Autostart-enabled=true\n";
  return CString(t);
}

bool SyncAutostartEntry(bool on, const char* program) {
  const CString path = AutostartEntryPath();
  if (!on) return !paths::FileExists(path) || std::remove(path) == 0;
  const std::string want = AutostartEntryText(program).str();
  if (FILE* in = std::fopen(path, "rb")) {
    std::string have;
    char buf[4096];
    for (size_t got; (got = std::fread(buf, 1, sizeof buf, in)) > 0;) have.append(buf, got);
    std::fclose(in);
    if (have == want) return true;
  }
  const CString folder = path.Left(path.ReverseFind('/') + 1);
  if (!MakeMutDir(folder)) return false;
  CSaveFile out;
  FILE* fp = out.Open(path, "wb");
  if (!fp) return false;
  std::fwrite(want.data(), 1, want.size(), fp);
  return out.Commit() == TRUE;
}

}  // namespace gx651
