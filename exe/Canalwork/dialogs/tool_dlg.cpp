// The small dialogs the windows' buttons open: settings of one grid each, which
// edits the item directly, so "取消" keeps what was typed as the pages' grids
// do; and reference tables to read a value from.
#include "dialogs/CanalCalcDlg.h"
#include "canalaides/coefficientdialogs.h"
#include "canalworkengine/siphon.h"
#include "tunnel/HydroTunnel.h"

namespace {

// One grid, "确定" and "取消"; the grid's rows come and go with the values that decide them.
class CGridDlg : public CDialog {
  DECLARE_MESSAGE_MAP()
 public:
  enum { IDC_GRID = 2036 };
  CGridDlg(UINT id, const char* caption, CCanalTable& table, int width, int height)
      : CDialog(id, nullptr), m_caption(caption), m_table(table), m_w(width), m_h(height) {}

  void BuildLayout(CDialogLayout& l) override {
    l.caption = m_caption;
    l.absolute = true;
    l.size = CSize(m_w, m_h);
    l.Place(CtlKind::Frame, IDC_GRID, "", CRect(10, 10, m_w - 10, m_h - 46));
    l.Place(CtlKind::Button, IDOK, "确定", CRect(m_w / 2 - 100, m_h - 38, m_w / 2 - 10, m_h - 12));
    l.Place(CtlKind::Button, IDCANCEL, "取消", CRect(m_w / 2 + 10, m_h - 38, m_w / 2 + 100, m_h - 12));
  }
  BOOL OnInitDialog() override {
    CDialog::OnInitDialog();
    CreateEasyTable(this, &m_table, IDC_GRID, 5);
    return TRUE;
  }
  LRESULT OnRebuild(WPARAM, LPARAM) {
    m_table.UpdateTable();
    return 0;
  }
  const char* m_caption;
  CCanalTable& m_table;
  int m_w, m_h;
};

BEGIN_MESSAGE_MAP(CGridDlg, CDialog)
ON_MESSAGE(canal_tables::kRebuild, OnRebuild)
END_MESSAGE_MAP()

}  // namespace

int RunTunnelToolDialog(CHydroTunnelData& data, int code) {
  if (!*CTunnelToolTable::Caption(code)) return IDCANCEL;
  CTunnelToolTable table(code);
  table.m_pData = &data;
  const bool wide = code == 600 || code == 100;
  CGridDlg dlg(3026, CTunnelToolTable::Caption(code), table, wide ? 400 : 260, code == 40 ? 300 : 190);
  return static_cast<int>(dlg.DoModal());
}

namespace {

// A reference table to read and type a value from into the grid; nothing is read back.
class CReferenceDlg : public CDialog {
 public:
  enum { IDC_TABLE = 2051 };
  CReferenceDlg(UINT id, const char* caption, const char* text) : CDialog(id, nullptr), m_caption(caption), m_text(text) {}
  void BuildLayout(CDialogLayout& l) override {
    l.caption = m_caption;
    l.absolute = true;
    l.size = CSize(600, 360);
    l.Place(CtlKind::Edit, IDC_TABLE, "", CRect(10, 10, 590, 350), ES_MULTILINE | ES_READONLY);
  }
  BOOL OnInitDialog() override {
    CDialog::OnInitDialog();
    SetDlgItemText(IDC_TABLE, m_text);
    return TRUE;
  }
  const char* m_caption;
  const char* m_text;
};

int Show(UINT id, const char* caption, const char* text) {
  CReferenceDlg dlg(id, caption, text);
  return static_cast<int>(dlg.DoModal());
}

}  // namespace

int RunRockScourDialog() {
  return Show(3039, "基岩冲刷系数k值",
              "岩基冲刷类型    节理间距(cm)  节理发育程度、完整性    k范围      k平均值\r\n"
              "难冲            >150          不发育，整体              0.6~0.9    0.8\r\n"
              "可冲            50~150        较发育，块状              0.9~1.2    1.1\r\n"
              "较易冲          20~50         发育，碎块状              1.2~1.6    1.4\r\n"
              "易冲            <20           很发育，碎石状            1.6~2.0    1.8\r\n"
              "\r\n适用于水舌入水角在30°~70°之间。");
}

int RunRoughnessHeightDialog() {
  return Show(3040, "各种材料的等值粗糙高度K",
              "材料及表面状况                      K(mm)\r\n"
              "玻璃、拉制的铜管、塑料管            0.0015~0.01\r\n"
              "新的无缝钢管                        0.04~0.17\r\n"
              "镀锌钢管                            0.15\r\n"
              "铸铁管                              0.25~1.0\r\n"
              "旧的生锈钢管                        0.5~3.0\r\n"
              "木板                                0.2~1.0\r\n"
              "混凝土管、水泥砂浆抹面              0.3~3.0\r\n"
              "混凝土衬砌渠道                      0.8~9.0\r\n"
              "浆砌块石                            6.0~17.0\r\n"
              "干砌块石                            25.0~45.0\r\n"
              "土渠                                5.0~50.0");
}

int RunWaterViscosityDialog() {
  return Show(3041, "水的动力粘滞系数和运动粘滞系数",
              "温度(℃)   动力粘滞系数μ(10^-3 Pa·s)   运动粘滞系数ν(10^-6 m2/s)\r\n"
              "   0            1.787                        1.787\r\n"
              "   5            1.519                        1.519\r\n"
              "  10            1.307                        1.307\r\n"
              "  15            1.139                        1.139\r\n"
              "  20            1.002                        1.004\r\n"
              "  25            0.890                        0.893\r\n"
              "  30            0.798                        0.801\r\n"
              "  40            0.653                        0.658\r\n"
              "  50            0.547                        0.553\r\n"
              "  60            0.466                        0.474\r\n"
              "  70            0.404                        0.413\r\n"
              "  80            0.354                        0.364\r\n"
              "  90            0.315                        0.326\r\n"
              " 100            0.282                        0.294");
}

int RunSiphonSedimentDialog(CDaoHongXiHydroData& data) {
  // The non-silting velocity to compare the trial velocity with, from the grains carried.
  data.JiSuanVk();
  CSiphonSedimentTable table;
  table.m_pData = &data;
  CGridDlg dlg(3042, "控制流速计算", table, 320, 280);
  return static_cast<int>(dlg.DoModal());
}

int RunInletLossDialog() {
  const CoefficientDialog& d = kCoefficientDialogs[0];
  return Show(d.templateId, d.caption,
              "进口型式                              ξ\r\n"
              "直角进口(锐缘)                        0.50\r\n"
              "进口稍加修圆                          0.20~0.25\r\n"
              "进口完全修圆                          0.05~0.10\r\n"
              "切角进口                              0.25\r\n"
              "管身伸入水池                          0.80~1.00\r\n"
              "\r\n进口型式为修圆、切角或伸入时，由计算按其尺寸或插入角度求得。");
}

int RunOutletLossDialog() {
  const CoefficientDialog& d = kCoefficientDialogs[1];
  return Show(d.templateId, d.caption,
              "出口型式                              ξ\r\n"
              "流入水池或水库(淹没出流)              1.00\r\n"
              "流入明渠                              (1 - A/A2)^2\r\n"
              "\r\nA为管道出口断面面积，A2为下游渠道过水断面面积。");
}

int RunMitreBendLossDialog() {
  return Show(2111, "折管局部阻力系数计算",
              "折管：两段管轴线的折角为α，水流的偏转角θ = 180° - α。\r\n"
              "\r\n    ζ = 0.946 sin²(θ/2) + 2.05 sin⁴(θ/2)");
}

int RunCurvedBendLossDialog() {
  return Show(3043, "折管局部阻力系数计算",
              "弯管(逆时针方向、顺时针方向)：转弯半径R，圆心角α，管径D。\r\n"
              "\r\n    ζ = [0.131 + 0.1632 (D/R)^(7/2)] (α/90)^(1/2)\r\n"
              "\r\n参考《水力计算手册》");
}

namespace {

// The trash-rack grid: its cells hold the entries, and each accepted one goes
// into the edit, which keeps the rows' limits and the part's copy.
class CTrashRackTable : public CCanalTable {
 public:
  explicit CTrashRackTable(CTrashRackEdit& edit) : m_edit(edit) {
    m_nShape = static_cast<int>(edit.Value(0));
    for (int i = 1; i < kTrashRackRows; ++i) m_fValues[i] = edit.Value(i);
  }
  int ReSetCellData() override {
    ClearEasyTable();
    static const int columns[] = {0, 180, 272, -1};
    IniEasyTable(1, 0, columns, nullptr);
    AddReact(5, canal_tables::kSketch);
    AddReact(5, canal_tables::kRebuild);
    static const char* const kShapes[] = {"形状1", "形状2", "形状3", "形状4", "形状5", "形状6", "形状7"};
    int row = 0;
    Choice(row, kTrashRackRowList[0].label, &m_nShape, 7, kShapes);
    for (int i = 1; i < kTrashRackRows; ++i) {
      const TrashRackRow& r = kTrashRackRowList[i];
      Limited(row, r.label, &m_fValues[i], r.low, r.high, r.format);
    }
    SetHangNum(row);
    return 1;
  }
  void AfterDataChange(int hang, int) override {
    const int i = hang - 1;
    if (i < 0 || i >= kTrashRackRows) return;
    unsigned notices[2] = {};
    m_edit.Enter(i, i == 0 ? static_cast<float>(m_nShape) : m_fValues[i], notices);
  }

 private:
  CTrashRackEdit& m_edit;
  int m_nShape = 0;
  float m_fValues[kTrashRackRows] = {};
};

}  // namespace

int RunTrashRackDialog(CLanWuShan& part) {
  CTrashRackEdit edit(part);
  CTrashRackTable table(edit);
  CGridDlg dlg(2114, "拦污栅", table, 320, 190);
  const int r = static_cast<int>(dlg.DoModal());
  // Only OK recomputes the coefficient and gives the part the edits; Cancel keeps it as it was.
  if (r == IDOK) edit.Ok();
  else edit.Cancel();
  return r;
}
