// "将此例题加入模板库": the item stored as an example in the template library of
// the anti-slide pile program. The library's settings are set here, for this
// library's own use: the program that loaded it keeps its own.
#include <cstdio>

#include "capz/ZmDlg.h"
#include "framework/module.h"
#include "framework/templates.h"
#include "mfc/paths.h"

namespace {

// The item type of the comprehensive analysis in the program's template library.
constexpr int kTemplateType = 5;

void UsePinwallTemplates() {
  static CModuleSettings settings = [] {
    CModuleSettings m;
    m.programName = "Pinwall";
    m.templateIndex = "Pinwall.MB";
    m.templateHeader = "Varnoth Pinwall MoBan v1.0";
    m.templateFile = "Pinwall_%04d.DAT";
    return m;
  }();
  SetModuleSettings(&settings);
}

}  // namespace

int CZmDlg::StoreAsExample() {
  UpdateData(TRUE);
  m_pData->m_strName = m_strJob;
  if (MessageBox("是否要将当前的数据存入模板库 ?", "提示", MB_YESNO | MB_ICONQUESTION) != IDYES) return 0;
  UsePinwallTemplates();
  CTemplateLibrary library;
  const CString index = paths::FindNoCase(CTemplateLibrary::ReadFolder(), Module().templateIndex);
  // An index that is there but cannot be read is never replaced by an empty one.
  if (paths::FileExists(index) && library.Load() != 1) {
    MessageBox("模板库索引文件无法读取，不能保存模板 !", "提示", MB_ICONWARNING);
    return 0;
  }
  const int number = library.Add(kTemplateType);
  CString name;
  if (number) name.Format(Module().templateFile, number);
  const CString folder = number ? CTemplateLibrary::WriteFolder() : CString();
  // A number the index does not know may still name a file: an example is never overwritten.
  if (!number || paths::FileExists(paths::FindNoCase(folder, name))) {
    MessageBox("不能保存模板 !", "提示", MB_ICONWARNING);
    return 0;
  }
  CString path = folder + name;
  if (!m_pData->SaveData(path.GetBuffer()) || !library.Save()) {
    MessageBox("不能保存模板 !", "提示", MB_ICONWARNING);
    return 0;
  }
  MessageBox("保存模板成功，此例题对应的模板名字为：\n     " + m_pData->m_strName, "提示", MB_ICONINFORMATION);
  return number;
}
