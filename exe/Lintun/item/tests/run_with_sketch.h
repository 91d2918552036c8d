// A run of the item as its calculate command makes it, without the program's
// report view: the book opened in the work folder, the item's run, the result
// drawings appended after a run whose passes all settled, and the book and the
// intermediate results turned into rich text, as one result set that replaces
// the previous one only when the run computed its states.
#pragma once

#include <cstdio>
#include <filesystem>
#include <string>

#include "drawkit3d/base_sgt.h"
#include "drawkit3d/globals.h"
#include "drawkit3d/rtf.h"
#include "drawkit3d/textfile.h"
#include "drawkit3d/varscript.h"
#include "framework/resultstaging.h"
#include "item/LiningItem.h"
#include "item/lining_drawings.h"
#include "sections/LiningSection.h"

namespace lining_test {

// A text file turned into rich text in place; false when it could not be.
inline bool ToRichText(const std::string& path) {
  const std::string text = path + ".txt";
  std::error_code ec;
  std::filesystem::rename(path, text, ec);
  if (ec) return false;
  CRTF rtf;
  const bool done = rtf.Open(path.c_str()) && rtf.TransInTextFile(text.c_str()) && rtf.Close();
  std::filesystem::remove(text, ec);
  return done;
}

}  // namespace lining_test

// The section's combined result as the run ends: the first failing pass's
// RunOutcome, else the worst of the passes (0 all settled); kRunBadInput for
// a refused shape or load, kRunNoStream when the book could not be written.
inline int CalculateInto(CLiningItem& item, const std::string& folder, const std::string& base) {
  namespace fs = std::filesystem;
  item.SetFileName(base.c_str());
  const CString work = G_strWorkPath;
  G_strWorkPath = folder.c_str();
  int result = lining::kRunNoStream;
  {
    CResultStaging staging(base.c_str());
    const std::string at = G_strWorkPath.GetString();
    if (fs::exists(folder + item.GetDxfFileName(0).str()))
      fs::copy_file(folder + item.GetDxfFileName(0).str(), at + item.GetDxfFileName(0).str(),
                    fs::copy_options::overwrite_existing);
    const std::string bookPath = at + item.GetRtfFileName(0).str();
    FILE* book = open_file_no_comment(bookPath.c_str(), "wt");
    if (book) {
      --JS_OpenFileNum;
      const int outcome = item.Calculate(book);
      if (outcome == 0) {
        int n = 0;
        const int* entries = CLiningItem::BookDrawingEntries(&n);
        for (int i = 0; i < n; ++i) VarnothScript(book, ("InsertDxf=" + item.GetDxfFileName(entries[i]).str()).c_str());
      }
      bool written = std::fclose(book) == 0;
      if (outcome == lining::kRunBadInput) {
        result = outcome;
      } else {
        if (outcome == 0) {
          if (item.m_bIntermediate) written &= lining_test::ToRichText(at + item.GetRtfFileName(10).str());
          written &= lining_test::ToRichText(bookPath);
        }
        std::error_code ec;
        fs::remove(at + CLiningItem::FacesPictureFile(base), ec);
        const int r1 = item.LastPassResult(0), r2 = item.LastPassResult(1);
        const bool crackPass = !item.m_Seismic.m_bSeismic && item.m_Reinforcement.m_bCrack;
        result = r1;
        if (crackPass && result >= 0) result = r2 < 0 ? r2 : std::max(r1, r2);
        if (!written) result = lining::kRunNoStream;
        if (result >= 0 && item.HasResults() && !staging.Commit()) result = lining::kRunNoStream;
      }
    }
  }
  G_strWorkPath = work;
  return result;
}

inline int CalculateWithSketch(CLiningItem& item, const std::string& folder, const std::string& base) {
  item.SetFileName(base.c_str());
  CBase_SGT sketch;
  lining::PrepareDrawing(sketch);
  if (lining::CLiningSection* sec = item.GetSection()) sec->m_nSketchTitle = 1;
  item.DrawSketch(sketch);
  sketch.Write_MemDxf_To_File((folder + item.GetDxfFileName(0).str()).c_str());
  return CalculateInto(item, folder, base);
}
