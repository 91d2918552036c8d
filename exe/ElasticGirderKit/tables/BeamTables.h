// The input grids of the three beam methods. Every grid edits the item's
// records in place and tells its page: 0x1610 after a change the sketch shows,
// 0x1601 where other grids must follow (a count, a switch, a span choice).
// A value beyond a cell's limits is refused with the limits shown.
#pragma once

#include "calc/beam_interact.h"
#include "calc/beam_winkler.h"
#include "calc/guo_item.h"
#include "codebook/gui/guifantable.h"

namespace egk_gui {
constexpr UINT kRefresh = 0x1601;
constexpr UINT kChanged = 0x1610;
constexpr UINT kCurrentRow = 0x1611;
constexpr UINT kCellButton = 0x1617;
// The button code of a span's section cell.
constexpr int kSectionButton = 206;
// The button code of the compression depth's cell.
constexpr int kDepthButton = 1012;
// G_guifan of a beam record's code kind.
int EditionOf(int codeKind);
}  // namespace egk_gui

class CBeamGrid : public CGuiFanEasyTableWnd {
 public:
  // The text of a cell, or "" for a cell the grid does not have.
  CString Text(int hang, int lie);
  // The grid's current row as the pages read it (rows from 1, 0 for none).
  void SetCurrentRow(int hang) { m_nCurHang = hang; }

 protected:
  // 0x1610 then 0x1601 to the page.
  void NotifyBoth();
};

// 计算信息: the table-method beam, its sketch and calculation controls.
class CGuoBasicTable : public CBeamGrid {
 public:
  CBeamGuoItem* m_pItem = nullptr;
  int ReSetCellData() override;
};

// The beam values t is computed from, shown only, and the value t being edited.
class CFlexibilityTable : public CBeamGrid {
 public:
  void SetItem(CBeamGuoItem* item) { m_pItem = item; }
  CBeamGuoItem* m_pItem = nullptr;
  float m_fT = 0;
  int ReSetCellData() override;
};

// The Winkler item's reinforcement switch, code and calculation controls.
class CReinforceChoiceTable : public CBeamGrid {
 public:
  CBeamBaseData* m_pBase = nullptr;
  int ReSetCellData() override;
};

// Reinforcement parameters; mode 1 Winkler, 2 table method, 3 interaction.
class CReinforceTable : public CBeamGrid {
 public:
  void SetDataAndMode(CBeamReinforceData* data, CBeamBaseData* base, int mode) {
    m_pData = data, m_pBase = base, m_nMode = mode;
  }
  int ReSetCellData() override;
  CBeamReinforceData* m_pData = nullptr;
  CBeamBaseData* m_pBase = nullptr;
  int m_nMode = 1;
};

// The two full-length loads with their partial factors (mode 1 Winkler, 2 Guo, 3 interaction).
class CGuoParamTable : public CBeamGrid {
 public:
  void SetDataAndMode(CBeamBaseData* base, int mode) { m_pBase = base, m_nMode = mode; }
  int ReSetCellData() override;
  CBeamBaseData* m_pBase = nullptr;
  int m_nMode = 2;
};

// The loads of the table-method beam.
class CGuoLoadTable : public CBeamGrid {
 public:
  CBeamGuoItem* m_pItem = nullptr;
  int ReSetCellData() override;
};

// The Winkler spans and the supports between them, one row per support node.
class CWinklerSpanTable : public CBeamGrid {
 public:
  CBeamWinklerItem* m_pItem = nullptr;
  int ReSetCellData() override;
  void DealChangeData(int hang, int lie, CString str) override;
};

// The loads of the Winkler item's current span.
class CBeamLoadTable : public CBeamGrid {
 public:
  CBeamWinklerItem* m_pItem = nullptr;
  int ReSetCellData() override;
  void DealChangeData(int hang, int lie, CString str) override;
};

// The interaction spans: length, section and right support.
class CBeamSpanTable : public CBeamGrid {
 public:
  CBeamInteractItem* m_pItem = nullptr;
  int ReSetCellData() override;
};

// One-row grids of the interaction item: mode 1 left support, 2 right
// support, 3 foundation model, 4 layer count and compression depth, 5 span count.
class CBeamSupportTable : public CBeamGrid {
 public:
  void SetItemAndMode(CBeamInteractItem* item, int mode) { m_pItem = item, m_nMode = mode; }
  int ReSetCellData() override;
  CBeamInteractItem* m_pItem = nullptr;
  int m_nMode = 1;
};

// The foundation of the interaction item: K, E0 and mu0, or the soil layers.
class CSoilLayerTable : public CBeamGrid {
 public:
  CBeamInteractItem* m_pItem = nullptr;
  int ReSetCellData() override;
};

// The interaction load page: mode 1 the span or edge whose loads are shown,
// 2 the self-weight switch, 3 the loads.
class CBeamLoadTableEx : public CBeamGrid {
 public:
  void SetItemAndMode(CBeamInteractItem* item, int mode) { m_pItem = item, m_nMode = mode; }
  int ReSetCellData() override;
  // The loads the grid shows (after the choice was brought onto the spans).
  std::vector<std::unique_ptr<CBeamLoad>>* Loads();
  CBeamInteractItem* m_pItem = nullptr;
  int m_nMode = 3;
  std::vector<CString> m_choices;
};

// The interaction item's beam material and controls (mode 1) and code parameters (mode 2).
class CInteractParamTable : public CBeamGrid {
 public:
  void SetDataAndMode(CBeamInteractBaseData* base, CBeamReinforceData* reinforce, int mode) {
    m_pBase = base, m_pReinforce = reinforce, m_nMode = mode;
  }
  int ReSetCellData() override;
  CBeamInteractBaseData* m_pBase = nullptr;
  CBeamReinforceData* m_pReinforce = nullptr;
  int m_nMode = 1;
};

// Shape and sizes of one span section, two sizes a row. A size the section
// had to raise to hold its parts (the height of flanges and haunches, the
// outer sizes of a box or ring) is told in the grid's message line, which
// the dialog shows under the grid.
class CSectionSizeTable : public CBeamGrid {
 public:
  void SetSection(CBeamSection* s) { m_pSection = s; }
  int ReSetCellData() override;
  const CString& Note() const { return m_strNote; }
  CBeamSection* m_pSection = nullptr;

 private:
  // Makes the sizes consistent; a size raised on the way is told in the note.
  void NormalizeAndTell();
  CString m_strNote;
};
