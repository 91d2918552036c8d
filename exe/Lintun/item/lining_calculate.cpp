// The calculate command's core: the book with its input echo and the
// section's results, and the drawings of the section and its results.
#include <cstdio>
#include <filesystem>
#include <memory>
#include <vector>

#include "drawkit3d/base_sgt.h"
#include "drawkit3d/globals.h"
#include "drawkit3d/messages.h"
#include "drawkit3d/rtf.h"
#include "drawkit3d/textfile.h"
#include "drawkit3d/varscript.h"
#include "item/LiningItem.h"
#include "item/lining_drawings.h"
#include "sections/LiningSection.h"

using namespace lining;

namespace {

// The result list: title, drawing suffix, report suffix.
struct ResultEntry {
  const char* title;
  const char* drawing;
  const char* report;
};
const ResultEntry kResultList[] = {{"计算简图", "_HTL_JT", "_HTL_JT"},   {"计算结果", "_HTL_JG", "_HTL_JT"},
                                   {"变形图", "_HTL_UV", "_HTL_JT"},     {"轴力图", "_HTL_N", "_HTL_JT"},
                                   {"剪力图", "_HTL_Q", "_HTL_JT"},      {"弯矩图", "_HTL_M", "_HTL_JT"},
                                   {"切向位移图", "_HTL_U", "_HTL_JT"},  {"法向位移图", "_HTL_V", "_HTL_JT"},
                                   {"转角位移图", "_HTL_W", "_HTL_JT"},  {"抗力分布图", "_HTL_F", "_HTL_JT"},
                                   {"中间结果", "_HTL_JT", "_HTL_JG"}};
// The diagram drawings (kinds 0..6, then the deformed shape) by result entry.
const int kDiagramEntry[ResultDrawings::kDiagrams] = {3, 4, 5, 6, 7, 8, 9, 2};
// The book shows the deformed shape and the resistance first, then the forces
// and displacements.
const int kBookEntries[] = {2, 9, 3, 4, 5, 6, 7, 8};

}  // namespace

int CLiningItem::SetFileName(CString name) {
  CJsBaseData::SetFileName(name);
  const std::string base = name.GetString();
  int i = 0;
  for (const ResultEntry& e : kResultList)
    SetResult(i++, e.title, (base + e.drawing + ".DXF").c_str(), (base + e.report + ".RTF").c_str());
  SetResultNum(m_bIntermediate ? 11 : 10);
  return 1;
}

int CLiningItem::Calculate(FILE* book) {
  const bool crackPass = !m_Seismic.m_bSeismic && m_Reinforcement.m_bCrack;
  m_nPassResult[0] = m_nPassResult[1] = -1;
  m_nLastOutcome = crackPass ? -2 : -1;
  m_bFiguresWritten = false;
  CLiningSection* sec = GetSection();
  if (!sec) return kRunBadInput;
  // A shape that cannot be formed is refused before anything is written, so
  // the results of an earlier run stay as they were.
  if (const std::string why = sec->CheckShape(); !why.empty()) {
    tell_error(201, why.c_str());
    return kRunBadInput;
  }
  // A lining of negative weight would be lifted by its own gravity load.
  if (m_Loads.m_fUnitWeight < 0) {
    tell_error(201, "衬砌容重不能小于0");
    return kRunBadInput;
  }
  const std::string folder = G_strWorkPath.GetString(), base = m_strBaseName.GetString();
  WriteReportHeader(book, base);
  tell_error(-1111, "");
  m_pMidFile = nullptr;
  // Through the converting stream, as every book text file is written; the
  // calculate command turns it into rich text.
  FILE* mid = m_bIntermediate ? open_file_no_comment((folder + GetRtfFileName(10).GetString()).c_str(), "w+") : nullptr;
  if (mid) --JS_OpenFileNum;
  m_pMidFile = mid;
  WriteMidHeader(mid);
  if (book) {
    fprintf_stored(book, "\n%s\n[ 计算结果 ]\n%s\n", std::string(70, '-').c_str(), std::string(70, '-').c_str());
    // The picture naming the faces; the calculate command removes its file
    // once the book holds it.
    CBase_SGT picture;
    PrepareDrawing(picture);
    DrawBarFacesPicture(picture);
    if (picture.Write_MemDxf_To_File((folder + FacesPictureFile(base)).c_str()))
      VarnothScript(book, ("InsertDxf=" + FacesPictureFile(base)).c_str());
    fprintf_stored(book, "注：\n  纵筋面积和配筋率结果中，如果出现红色数字，则表示配筋率大于2.5%%。\n");
    if (m_Code.m_nCode == 1)
      fprintf_stored(book, "  下面内力配筋结果的中内力（轴力、剪力、弯矩）未包含γ0，配筋时乘以此系数。\n");
    else
      fprintf_stored(book, "  下面内力配筋结果的中内力（轴力、剪力、弯矩）未包含承载力安全系数K，配筋时乘以此系数。\n");
  }
  auto drawings = std::make_unique<ResultDrawings>();
  CBase_SGT outline;
  PrepareDrawing(outline);
  m_pResultDxf = &drawings->result;
  m_pOutlineDxf = &outline;
  for (int u = 0; u < ResultDrawings::kDiagrams; ++u) m_pDiagramDxf[u] = &drawings->diagram[u];
  // Whichever way the run ends, no drawing outlives it.
  struct Release {
    CLiningItem& item;
    ~Release() {
      item.m_pResultDxf = item.m_pOutlineDxf = nullptr;
      for (CBase_SGT*& d : item.m_pDiagramDxf) d = nullptr;
    }
  } release{*this};
  m_Reinforcement.ResetResults();
  m_Reinforcement.m_bShearOk = 1;
  m_arrInner.clear();
  m_arrOuter.clear();
  m_nOutputIndex = 0;
  sec->m_nAreaRaised = sec->m_nAreaRaisedHigh = sec->m_nNoCrackShown = 0;
  sec->ClearMemberPairs();

  const int r1 = RunPasses(book, mid, sec, 1, 0);
  // Figures only from states that were computed.
  const bool results = r1 >= 0 && !sec->m_Chain.empty();
  if (book) std::fprintf(book, "\n");
  int r2 = -1;
  // The crack pass checks the design pass's bars.
  if (crackPass) r2 = RunPasses(book, mid, sec, 1, 1);
  m_nPassResult[0] = r1;
  m_nPassResult[1] = r2;
  if (crackPass)
    m_nLastOutcome = r1 == 0 ? (r2 == 0 ? 0 : 1) : (r2 == 0 ? 2 : -2);
  else
    m_nLastOutcome = r1 == 0 ? 0 : -1;
  if (book) {
    fprintf_stored(book, "\n%s\n[ %s ]\n%s\n", std::string(70, '-').c_str(),
                   m_Seismic.m_bSeismic ? "配筋结果" : "满足裂缝限制的配筋结果", std::string(70, '-').c_str());
    m_Reinforcement.WriteResults(book);
    std::fprintf(book, "%s\n", std::string(70, '-').c_str());
  }
  m_pMidFile = nullptr;
  if (mid) std::fclose(mid);

  // The result figures only from computed states; the sketch is the
  // calculate command's, written before the run.
  m_bFiguresWritten = true;
  if (results) {
    for (int u = 0; u < ResultDrawings::kDiagrams; ++u)
      m_bFiguresWritten &= drawings->diagram[u].Write_MemDxf_To_File(
                               (folder + GetDxfFileName(kDiagramEntry[u]).GetString()).c_str()) != 0;
    m_bFiguresWritten &= drawings->result.Write_MemDxf_To_File((folder + GetDxfFileName(1).GetString()).c_str()) != 0;
  }
  return m_nLastOutcome;
}

std::string CLiningItem::FacesPictureFile(const std::string& base) { return base + "_HTL_BMP.DXF"; }

const int* CLiningItem::BookDrawingEntries(int* count) {
  *count = int(sizeof kBookEntries / sizeof kBookEntries[0]);
  return kBookEntries;
}

bool CLiningItem::HasResults() const {
  const bool crackPass = !m_Seismic.m_bSeismic && m_Reinforcement.m_bCrack;
  return m_bFiguresWritten && m_nPassResult[0] >= 0 && (!crackPass || m_nPassResult[1] >= 0);
}
