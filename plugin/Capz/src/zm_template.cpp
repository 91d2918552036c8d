// "将此例题加入模板库": the item stored as an example in the template library of
// the anti-slide pile program. The library's settings are set here, for this
// library's own use: the program that loaded it keeps its own.
#include "capz/ZmDlg.h"
#include "framework/module.h"
#include "framework/templates.h"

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
  bool unreadable = false;
  const int number = library.StoreExample(
      kTemplateType, [&](CString path) { return m_pData->SaveData(path.GetBuffer()) != 0; }, &unreadable);
  if (!number) {
    MessageBox(unreadable ? "模板库索引文件无法读取，不能保存模板 !" : "不能保存模板 !", "提示", MB_ICONWARNING);
    return 0;
  }
  MessageBox("保存模板成功，此例题对应的模板名字为：\n     " + m_pData->m_strName, "提示", MB_ICONINFORMATION);
  return number;
}
