// Small sections drawn through the edits, as the mouse tools draw them.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "drawkit3d/messages.h"
#include "mfc/msgbox.h"
#include "model/JMData.h"

// The outline tool's hand-over: the clicks as picked, the closing click on the first point last.
inline CJMLunKuo* DrawOutline(CJMData& d, std::vector<CJMEdit::Point> clicks) { return CJMEdit(d).CreateOutline(clicks); }

// The 20 x 10 m block, clicked anticlockwise from its lower-left corner and closed on it.
inline CJMLunKuo* DrawBlock(CJMData& d) { return DrawOutline(d, {{0, 0}, {20000, 0}, {20000, 10000}, {0, 10000}, {0, 0}}); }

// A free node straight into the container, with the next node id.
inline CJMJieDian* AddNode(CObjectUndoContain& c, float x, float y) {
  auto n = std::make_unique<CJMJieDian>();
  n->m_fX = x;
  n->m_fY = y;
  n->SetID(c.GetNextID(kJMNode));
  CJMJieDian* p = n.get();
  c.AddGoujian(std::move(n));
  return p;
}

inline std::vector<CGouJian*> Kind(const CJMData& d, int kind) { return d.CollectKind(kind); }
inline size_t Count(const CJMData& d, int kind) { return d.CollectKind(kind).size(); }
// The anchor made last: adding one answers only whether it was made.
inline CJMMaoGan* LastAnchor(const CJMData& d) {
  const std::vector<CGouJian*> v = d.CollectKind(kJMAnchor);
  return v.empty() ? nullptr : static_cast<CJMMaoGan*>(v.back());
}
inline std::vector<CJMJieDian*> PhreaticNodes(const CJMData& d) {
  std::vector<CJMJieDian*> nodes;
  d.GetPhreaticNodes(nodes);
  return nodes;
}

// Message boxes answered at once; their texts kept.
struct BoxRecorder {
  std::vector<std::string> texts;
  MessageBoxHandler previous;
  BoxRecorder() {
    previous = SetMessageBoxHandler([this](const CString& text, const CString&, UINT type) {
      texts.push_back(static_cast<const char*>(text));
      return DefaultMessageBoxAnswer(type);
    });
  }
  ~BoxRecorder() { SetMessageBoxHandler(previous); }
};

inline std::vector<std::string> LogTexts(int level) {
  std::vector<std::string> out;
  for (const JsMessage& m : MessageLog())
    if (m.level == level) out.push_back(static_cast<const char*>(m.text));
  return out;
}
