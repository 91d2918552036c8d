#include "dialogs/item_run.h"

#include <filesystem>
#include <system_error>

#include "drawkit3d/globals.h"
#include "drawkit3d/jsbasedata.h"
#include "drawkit3d/rtf.h"
#include "framework/resultstaging.h"

namespace fs = std::filesystem;

int RunItemCalculation(CJsBaseData& item, const std::function<int()>& task, BookForm form) {
  if (G_strWorkPath.IsEmpty() || item.m_strBaseName.IsEmpty() || item.GetRtfFileName(0).IsEmpty()) return -1;
  CResultStaging stage(item.m_strBaseName);
  const int result = task();
  // The task wrote its text under the book's own name; the RTF replaces it.
  const std::string book = std::string(G_strWorkPath.GetString()) + item.GetRtfFileName(0).GetString();
  const std::string text = book + ".TXT";
  std::error_code ec;
  if (!fs::exists(book, ec)) return -1;
  // A task that ran without its result still shows its book, which says why.
  if (form == BookForm::kRtf) return stage.Commit() && result == 1 ? 1 : -1;
  fs::rename(book, text, ec);
  if (ec) return -1;
  CRTF rtf;
  const bool expanded = rtf.Open(book.c_str()) && rtf.TransInTextFile(text.c_str()) && rtf.Close();
  fs::remove(text, ec);
  // Without a whole book the previous results stay (the staging set is dropped).
  if (!expanded || !stage.Commit()) return -1;
  return result == 1 ? 1 : -1;
}
