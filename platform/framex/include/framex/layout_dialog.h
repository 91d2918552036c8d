// Dialogs whose controls follow the dialog's size. The dialog describes its
// controls once as panes: a pane lays its items one after the other along its
// direction; an item keeps its size or grows.
//
// Choices:
// - A kept size is the size the control (or the inner pane's controls together)
//   has when the layout is applied, so a size the engineer gave a side (a moved
//   splitter bar) stays at every later resize.
// - Along a pane the growing items and growing spaces share what the kept items,
//   the fixed spaces and the border leave, equally; across it an item fills the
//   pane inside the border, or keeps its size and stands in the middle.
// - A pane may be framed by a control (a group box): the frame gets the pane's
//   rectangle and the items stand inside it, inside the border.
// - The root fills the client area under the dialog's menu bar. Applying the layout
//   (UpdateLayout) is for the dialog to call; a resize applies it again.
#pragma once

#include <memory>
#include <vector>

#include "mfc/gui/afxgui.h"

class ETSLayoutDialog : public CDialog {
 public:
  enum Orientation { HORIZONTAL, VERTICAL };
  // How an item takes its place: it grows or keeps its width, its height.
  enum Sizing : unsigned { GREEDY = 0, KEEP_WIDTH = 1, KEEP_HEIGHT = 2, KEEP_SIZE = KEEP_WIDTH | KEEP_HEIGHT };

  class Pane;
  using CPane = std::shared_ptr<Pane>;

  class Pane {
   public:
    Pane(ETSLayoutDialog& dlg, Orientation o, int border, UINT frame) : m_dlg(dlg), m_orient(o), m_border(border), m_frame(frame) {}
    // The control `id` of the dialog.
    Pane& Item(UINT id, unsigned sizing = GREEDY);
    // A pane inside this one.
    Pane& Add(const CPane& inner, unsigned sizing = GREEDY);
    // A gap of `size` pixels along the pane; a negative size lets the neighbours overlap
    // by as much (grids whose borders should coincide).
    Pane& Space(int size);
    // A gap that grows like a growing item.
    Pane& Grow();
    Orientation orientation() const { return m_orient; }

   private:
    friend class ETSLayoutDialog;
    struct Entry {
      UINT id = 0;
      CPane pane;
      unsigned sizing = GREEDY;
      enum Kind { ITEM, FIXED_GAP, GROWING_GAP } kind = ITEM;
      int gap = 0;  // a fixed gap's length, negative for an overlap
    };
    // The rectangle the item's controls cover now (empty when none exists).
    CRect Extent(const Entry& e) const;
    CRect Extent() const;
    void Place(const CRect& r);

    ETSLayoutDialog& m_dlg;
    Orientation m_orient;
    int m_border;
    UINT m_frame;
    std::vector<Entry> m_entries;
  };

  ETSLayoutDialog() = default;
  explicit ETSLayoutDialog(UINT templateId, CWnd* parent = nullptr) : CDialog(templateId, parent) {}

  // The outermost pane; made again, it replaces the one before.
  CPane CreateRoot(Orientation o, int border = 5, UINT frame = 0);
  // A pane to be put into another.
  CPane NewPane(Orientation o, int border = 0, UINT frame = 0);
  // Places every control of the root over the client area as it is now.
  void UpdateLayout();
  BOOL OnInitDialog() override;
  // The layout applied again at the new size.
  void OnSize(UINT type, int cx, int cy) override;

 protected:
  CPane m_root;
};
