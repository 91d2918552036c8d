#include "planar_run.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <functional>
#include <system_error>

#include "drawkit3d/base_sgt.h"
#include "drawkit3d/dxf_3d.h"
#include "drawkit3d/globals.h"
#include "drawkit3d/rtf.h"
#include "drawkit3d/textfile.h"
#include "drawkit3d/varscript.h"
#include "sarma_item.h"

namespace fs = std::filesystem;

namespace {

// Restores the process-wide work folder however the run ends.
struct WorkPathScope {
  CString saved = G_strWorkPath;
  explicit WorkPathScope(const std::string& path) { G_strWorkPath = path.c_str(); }
  ~WorkPathScope() { G_strWorkPath = saved; }
};

// own 1: the slope with the anchors as the design gave them.
bool WriteSketch(CPlanarRockBase& item, const std::string& path, int own = 0) {
  CBase_SGT canvas;
  canvas.New_MemDxf();
  canvas.Add_STyle("HZ", "txt", "hztxt", 0, 0.75f);
  canvas.Write_Tables();
  item.DrawSlope(&canvas, own);
  return canvas.Write_MemDxf_To_File(path.c_str()) != 0;
}

// The result drawing of a finished calculation, into the folder the run
// writes (G_strWorkPath): the sketch drawn again on what the calculation left
// in the item, the anchored slope of a design, or (embed only) a curve the
// calculation wrote itself; the book shows the latter two.
int WriteResultDrawing(CPlanarRockBase& item, FILE* book, bool redraw, bool anchors, bool embed) {
  const std::string path = std::string(G_strWorkPath.GetString()) + item.GetDxfFileName(1).GetString();
  if ((redraw || anchors) && !WriteSketch(item, path, anchors ? 1 : 0)) return -1;
  if (embed) VarnothScript(book, (CString("InsertDxf=") + item.GetDxfFileName(1)).GetString());
  return 0;
}

std::function<bool(const std::string&)> PlanarSketch(CPlanarRockBase& item) {
  return [&item](const std::string& path) { return WriteSketch(item, path); };
}

// A text file of the staging folder becomes the RTF of the same name.
bool ExpandToRtf(const std::string& text, const std::string& rtfPath) {
  CRTF rtf;
  return rtf.Open(rtfPath.c_str()) && rtf.TransInTextFile(text.c_str()) && rtf.Close();
}

// The picture blocks of a text file, in place.
bool ExpandPictures(const std::string& path, const std::string& folder, const std::string& base,
                    std::vector<std::string>& drawn) {
  std::string text;
  {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  if (text.find("InsertBmp=") == std::string::npos) return true;
  const std::string out = ExpandEnergyFormulaPictures(text, folder, base, drawn);
  std::ofstream o(path, std::ios::binary | std::ios::trunc);
  return bool(o << out) && bool(o.flush());
}

// The sketch is written by `sketch` to the path it is given.
int Run(CJsBaseData& item, const char* workPath, const CString& bookRtf, const CString& intermediate,
        const std::function<bool(const std::string&)>& sketch, const std::function<int(FILE*)>& report) {
  if (!workPath || !*workPath || item.m_strBaseName.IsEmpty()) return -1;
  std::string folder = workPath;
  if (folder.back() != '/') folder += '/';
  const std::string stage = folder + "." + item.m_strBaseName.GetString() + "_calc/";
  std::error_code ec;
  fs::remove_all(stage, ec);
  fs::create_directories(stage, ec);
  if (ec) return -1;
  int result;
  {
    WorkPathScope scope(stage);
    bool written = sketch(stage + item.GetDxfFileName(0).GetString());
    const std::string bookText = stage + item.m_strBaseName.GetString() + "_book.TXT";
    FILE* book = open_file_no_comment(bookText.c_str(), "wt");
    if (!book) {
      fs::remove_all(stage, ec);
      return -1;
    }
    result = report(book);
    written &= std::fclose(book) == 0;
    --JS_OpenFileNum;
    if (result == 0 && written) {
      written &= ExpandToRtf(bookText, stage + bookRtf.GetString());
      if (!intermediate.IsEmpty() && fs::exists(stage + intermediate.GetString())) {
        const std::string text = stage + intermediate.GetString() + ".TXT";
        fs::rename(stage + intermediate.GetString(), text, ec);
        // The report view would paste the program's pictures over their
        // blocks; the rich text takes their drawings, which then go.
        std::vector<std::string> drawn;
        written &= ExpandPictures(text, stage, item.m_strBaseName.GetString(), drawn) &&
                   ExpandToRtf(text, stage + intermediate.GetString());
        fs::remove(text, ec);
        for (const std::string& f : drawn) fs::remove(f, ec);
      }
    }
    fs::remove(bookText, ec);
    if (result == 0 && !written) result = -1;
  }
  if (result != 0) {
    fs::remove_all(stage, ec);
    return result;
  }
  for (const auto& entry : fs::directory_iterator(stage, ec)) fs::rename(entry.path(), fs::path(folder) / entry.path().filename(), ec);
  fs::remove_all(stage, ec);
  return ec ? -1 : 0;
}

}  // namespace

int RunSimplePlanar(CRockPlaneItem& item, const char* workPathIn) {
  // The caller may hand over the work folder's own text, which the run replaces
  // while it writes into its staging folder: the folder is kept as it came.
  const std::string work = workPathIn ? workPathIn : "";
  const char* workPath = work.c_str();
  if (item.CheckInput() != 0) return -1;
  // Both result entries show the book: the sketch's and the result's.
  const int r = Run(item, workPath, item.GetRtfFileName(1), CString(), PlanarSketch(item), [&](FILE* book) {
    const int done = item.Report(book);
    if (done != 0) return done;
    const int target = item.m_nMethod == 0 ? item.m_nLeTarget : item.m_nPressureTarget;
    const bool curve = item.m_nMethod == 0 && target >= 4 && target <= 6;
    const bool design = target == 1;
    const bool redraw = item.m_nMethod == 0 ? (target == 0 || target == 2 || target == 3) : target == 0;
    return WriteResultDrawing(item, book, redraw, design, curve || design);
  });
  if (r == 0 && item.GetRtfFileName(0) != item.GetRtfFileName(1)) {
    std::string folder = workPath;
    if (folder.back() != '/') folder += '/';
    std::error_code ec;
    fs::copy_file(folder + item.GetRtfFileName(1).GetString(), folder + item.GetRtfFileName(0).GetString(),
                  fs::copy_options::overwrite_existing, ec);
    if (ec) return -1;
  }
  return r;
}

int RunComplexPlanar(CRockComplexItem& item, const char* workPath) {
  if (item.CheckInput() != 0) return -1;
  return Run(item, workPath, item.GetRtfFileName(1), item.GetRtfFileName(2), PlanarSketch(item), [&](FILE* book) {
    int done;
    if (item.m_nMethod != 2) {
      done = item.Report(book);
    } else {
      // The improved method calculates on its own copy of the input, taken
      // before its report checks the item.
      CRockSarmaItem sarma;
      sarma.m_pComplex = &item;
      if (sarma.TakeInput() != 0) return -1;
      done = sarma.Report(book);
    }
    if (done != 0) return done;
    // The k-kc curve is the result drawing the calculation wrote; otherwise the sketch again.
    return WriteResultDrawing(item, book, item.m_nTarget != 2, false, item.m_nTarget == 2);
  });
}

int RunWedge(CRockWedgeItem& item, const char* workPath) {
  // A crack beyond its limit or a wedge that is not formed is refused before
  // anything is written.
  if (item.CheckCrackDistance() != 0) return -1;
  const auto sketch = [&item](const std::string& path) {
    CDXF_3D dxf;
    dxf.New_MemDxf();
    dxf.Add_STyle("HZ", "txt", "hztxt", 0, 0.75f);
    dxf.Write_Tables();
    item.Draw(&dxf);
    return dxf.Write_MemDxf_To_File(path.c_str()) != 0;
  };
  return Run(item, workPath, item.GetRtfFileName(0), CString(), sketch, [&](FILE* book) { return item.Calculate(book); });
}
