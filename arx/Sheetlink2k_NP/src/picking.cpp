/*
 * Asks the user for entities, points and keywords, and reads or changes what they refer to: layer
 * states, polyline vertices, extents and the view. PickEntity does the selecting and
 * PickEntitysOperLayers builds on it. The polyline functions that take an id open the entity, call
 * the overload that takes a pointer and close it again. Mind the results: 0 is success for the
 * point and entity picks, but SetViewWindow and PickPLineGetPt2D answer 1.
 */
#include "sheetlink/picking.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <strings.h>

#include "open_object.h"
#include "sheetlink/documents.h"
#include "sheetlink/arx_base_fun.h"
#include "sheetlink/messages.h"
#include "sheetlink/vracdb.h"

namespace VrShareArxFun {

namespace {

arx::Database& Db() { return arx::Host::Get().Current().Db(); }
arx::Editor& Ed() { return arx::Host::Get().Ed(); }

const char* KindName(std::optional<arx::EntityKind> kind) {
  return kind ? detail::ClassName(*kind) : "AcDbEntity";
}

// Returns one piece of a prompt list split at ';'. For "First;Second" index 1 gives "Second" and
// index 2 an empty string.
std::string PromptPart(const char* prompt, int index) {
  const std::string all = prompt ? prompt : "";
  std::size_t from = 0;
  for (int i = 0; i < index; ++i) {
    const std::size_t semi = all.find(';', from);
    if (semi == std::string::npos) return {};
    from = semi + 1;
  }
  return all.substr(from, all.find(';', from) - from);
}

bool SameLayer(const arx::Entity& e, const char* layer) {
  return !layer || strcasecmp(e.layer.c_str(), layer) == 0;
}

// An answer that is neither a point nor a cancel asks again. pt is written only on success.
int AskPoint(const char* prompt, arx::Point3& pt) {
  for (;;) {
    arx::Point3 p;
    const int r = Ed().GetPoint(prompt ? prompt : "", p);
    if (r == arx::RTNORM) {
      pt = p;
      return 0;
    }
    if (r == arx::RTCAN) return kPickBadInput;
  }
}

}  // namespace

// A positive count asks for that many single picks, each with its own part of the prompt;
// otherwise one selection set is taken and filtered. After a cancel ids still holds the entities
// accepted so far, so the status has to be checked as well as the list.
int PickEntity(std::vector<arx::ObjectId>& ids, const char* prompt, int count, std::optional<arx::EntityKind> kind,
               const char* layer) {
  ids.clear();
  int status = 0;
  if (count > 0) {
    // i moves on only after an accepted pick, so a miss or an unsuitable entity repeats the same
    // prompt part.
    for (int i = 0; i < count && status == 0;) {
      arx::ObjectId id = 0;
      const int r = Ed().EntSel(PromptPart(prompt, i), id);
      if (r == arx::RTCAN) {
        status = kPickCancelled;
        break;
      }
      if (r != arx::RTNORM) continue;
      arx::Entity* e = nullptr;
      // OpenEntity has already printed the reason, so the loop just asks again.
      if (detail::OpenEntity(id, e)) continue;
      int wrong = 0;
      if (kind && e->kind != *kind)
        wrong = kPickWrongKind;
      else if (!SameLayer(*e, layer))
        wrong = kPickWrongLayer;
      // Closed before the verdict is acted on, so that a rejected entity does not stay open.
      detail::CloseObject(id);
      if (wrong) {
        MessageError(wrong, 1, 0, "Error: ");
        continue;
      }
      ids.push_back(id);
      ++i;
    }
  } else {
    MessageInfo(prompt ? prompt : "", 1, 0);
    std::vector<arx::ObjectId> set;
    if (Ed().SSGet(set) != arx::RTNORM) {
      status = kPickNothing;
    } else {
      for (arx::ObjectId id : set) {
        const arx::Entity* e = Db().Open(id);
        if (e && (!kind || e->kind == *kind) && SameLayer(*e, layer)) ids.push_back(id);
      }
      // This status also covers a set whose entities were all ruled out by their layer.
      if (ids.empty()) status = kPickWrongKind;
    }
  }
  DebugCmdMsg("\n*** Pick %s count : %d", KindName(kind), static_cast<int>(ids.size()));
  return status;
}

// Operations 0, 2 and 4 first pass one value to SetAlllayersStatus and then give each picked layer
// the opposite one; 1, 3 and 5 touch the picked layers only. The place of the non-null pointer
// selects which property changes. Another number changes nothing and returns the status of the
// pick.
int PickEntitysOperLayers(const char* prompt, int operation) {
  std::vector<arx::ObjectId> ids;
  const int picked = PickEntity(ids, prompt, 0);
  if (ids.empty()) return kPickNothing;
  std::vector<std::string> layers;
  for (arx::ObjectId id : ids)
    if (const arx::Entity* e = Db().Open(id))
      if (std::find(layers.begin(), layers.end(), e->layer) == layers.end()) layers.push_back(e->layer);
  if (layers.empty()) return kPickWrongKind;
  CVrAcDb acdb;
  const bool t = true, f = false;
  int result = picked;
  for (std::size_t i = 0; i < layers.size(); ++i) {
    const char* name = layers[i].c_str();
    switch (operation) {
      case 0:
        // Done before the first layer only, because a repeat would overwrite what earlier rounds
        // gave to their layers.
        if (i == 0) acdb.SetAlllayersStatus(&t, nullptr, nullptr);
        result = acdb.SetLayerStatusAll(name, &f, nullptr, nullptr, ';');
        break;
      case 1: result = acdb.SetLayerStatusAll(name, &t, nullptr, nullptr, ';'); break;
      case 2:
        if (i == 0) acdb.SetAlllayersStatus(nullptr, &t, nullptr);
        result = acdb.SetLayerStatusAll(name, nullptr, &f, nullptr, ';');
        break;
      case 3: result = acdb.SetLayerStatusAll(name, nullptr, &t, nullptr, ';'); break;
      case 4:
        if (i == 0) acdb.SetAlllayersStatus(nullptr, nullptr, &t);
        result = acdb.SetLayerStatusAll(name, nullptr, nullptr, &f, ';');
        break;
      case 5: result = acdb.SetLayerStatusAll(name, nullptr, nullptr, &t, ';'); break;
      default: break;
    }
  }
  return result;
}

int PickPointOnScr(const char* prompt, arx::Point3& pt) { return AskPoint(prompt, pt); }

// With a count of 1 or more exactly that many points are needed, and a cancel before that is an
// error. With a smaller count the cancel is how the user ends the list, and it succeeds if at
// least one point was given.
int PickPointOnScr(const char* prompt, std::vector<arx::Point3>& pts, int count) {
  pts.clear();
  for (;;) {
    arx::Point3 p;
    if (AskPoint(prompt, p)) return count >= 1 || pts.empty() ? kPickBadInput : 0;
    pts.push_back(p);
    DebugCmdMsg("\n*** The %d Point: (%f,%f,%f)", static_cast<int>(pts.size()), p.x, p.y, p.z);
    if (count >= 1 && static_cast<int>(pts.size()) == count) return 0;
  }
}

int GetObjectIdsWithAdsName(std::vector<arx::ObjectId>& ids, const arx::AdsName& ss) {
  ids.clear();
  arx::Host& host = arx::Host::Get();
  long n = 0;
  if (host.SSLength(ss, n) != arx::RTNORM) return kPickBadInput;
  for (long i = 0; i < n; ++i) {
    arx::ObjectId id = 0;
    // Members that cannot be named or opened are left out, so ids may be shorter than the set.
    if (host.SSName(ss, i, id) == arx::RTNORM && host.Current().Db().Open(id)) ids.push_back(id);
  }
  return ids.empty() ? kPickNothing : 0;
}

int GetMouseAcGePoint(arx::Point3& pt) { return Ed().Cursor(pt) ? 0 : kPickNoView; }

int SetMouseAcGePoint(const arx::Point3& pt) {
  arx::Point3 now;
  if (!Ed().Cursor(now)) return kPickNoView;
  Ed().SetCursor(pt);
  return 0;
}

// On the kind error pts keeps its old content; the overload taking an id clears it beforehand.
int GetPLinePt2D(const arx::Entity* pline, std::vector<arx::Point2>& pts) {
  if (!pline || pline->kind != arx::EntityKind::Polyline) {
    const int es = static_cast<int>(arx::ErrorStatus::eNotThatKindOfClass);
    MessageError(es, 1, 0, "Error: ");
    return es;
  }
  pts = pline->verts;
  return 0;
}

int GetPLinePt2D(arx::ObjectId id, std::vector<arx::Point2>& pts) {
  pts.clear();
  arx::Entity* e = nullptr;
  if (const int es = detail::OpenEntity(id, e)) return es;
  const int es = GetPLinePt2D(e, pts);
  detail::CloseObject(id);
  return es;
}

// The vertex count is changed at the front, so bulges and widths keep their place counted from the
// end. Going from 5 vertices to 3 points drops the first two bulges, and those of vertices 2 to 4
// become 0 to 2.
int SetPLinePt2D(arx::Entity* pline, const std::vector<arx::Point2>& pts) {
  if (!pline || pline->kind != arx::EntityKind::Polyline) {
    const int es = static_cast<int>(arx::ErrorStatus::eNotThatKindOfClass);
    MessageError(es, 1, 0, "Error: ");
    return es;
  }
  auto& v = pline->verts;
  auto& b = pline->bulges;
  // The bulge list is brought to the vertex count first; the erase and insert below use the same n
  // on both lists and rely on equal lengths.
  b.resize(v.size(), 0.0);
  // Widths belong to their vertex: they go and come with it, or the rest of
  // the polyline would be drawn with its neighbours' widths.
  std::vector<double>* widths[] = {&pline->startWidths, &pline->endWidths};
  for (auto* w : widths)
    if (!w->empty()) w->resize(v.size(), -1.0);
  if (pts.size() < v.size()) {
    const auto n = static_cast<std::ptrdiff_t>(v.size() - pts.size());
    v.erase(v.begin(), v.begin() + n);
    b.erase(b.begin(), b.begin() + n);
    for (auto* w : widths)
      if (!w->empty()) w->erase(w->begin(), w->begin() + n);
  } else if (pts.size() > v.size()) {
    const std::size_t n = pts.size() - v.size();
    // Only a filler for the new places: the last loop overwrites every vertex. An empty polyline
    // has no front to copy.
    const arx::Point2 first = v.empty() ? arx::Point2{} : v.front();
    v.insert(v.begin(), n, first);
    b.insert(b.begin(), n, 0.0);
    for (auto* w : widths)
      if (!w->empty()) w->insert(w->begin(), n, -1.0);
  }
  for (std::size_t i = 0; i < pts.size(); ++i) v[i] = pts[i];
  return 0;
}

int SetPLinePt2D(arx::ObjectId id, const std::vector<arx::Point2>& pts) {
  arx::Entity* e = nullptr;
  if (const int es = detail::OpenEntity(id, e)) return es;
  const int es = SetPLinePt2D(e, pts);
  const int closed = detail::CloseObject(id);
  // An error from the edit takes precedence over one from the close, which has run in either case.
  return es ? es : closed;
}

// Returns the index of the keyword typed, matched as a whole word without regard to case; an
// unknown word asks again. Empty input takes the default, limited to the last keyword: 7 with
// three keywords becomes 2. A negative default is returned as it is and chosen is emptied. If the
// input itself fails, the host's status comes back.
int GetKeyWordIndex(const char* prompt, const std::vector<std::string>& keywords, int defaultIndex, int,
                    std::string* chosen) {
  const int n = static_cast<int>(keywords.size());
  if (n == 0) return -1;
  for (;;) {
    std::string in;
    const int r = Ed().GetString(false, prompt ? prompt : "", in);
    if (r != arx::RTNORM) return r;
    int index = -1;
    if (in.empty()) {
      if (defaultIndex < 0) {
        if (chosen) chosen->clear();
        return defaultIndex;
      }
      index = defaultIndex >= n ? n - 1 : defaultIndex;
    }
    // This also runs for empty input, so a keyword that is itself empty wins over the default.
    for (int i = 0; i < n; ++i)
      if (strcasecmp(in.c_str(), keywords[i].c_str()) == 0) {
        index = i;
        break;
      }
    if (index >= 0) {
      if (chosen) *chosen = keywords[index];
      return index;
    }
    MessageInfo("\n关键字输入错误，请重新输入！！！", 1, 0);
  }
}

// The first point sets both corners, so whatever ext held while marked empty does not count. Later
// calls go on widening the same box.
void AddExtents(Extents& ext, const std::vector<arx::Point3>& pts) {
  for (const arx::Point3& p : pts) {
    if (ext.empty) {
      ext.min = ext.max = p;
      ext.empty = false;
      continue;
    }
    ext.min = {std::min(ext.min.x, p.x), std::min(ext.min.y, p.y), std::min(ext.min.z, p.z)};
    ext.max = {std::max(ext.max.x, p.x), std::max(ext.max.y, p.y), std::max(ext.max.z, p.z)};
  }
}

// The result is 0 even if no entity contributed; ext.empty tells the caller whether the corners
// mean anything.
int GetExtents(Extents& ext, const std::vector<arx::ObjectId>& ids, int noText) {
  ext = {};
  for (arx::ObjectId id : ids) {
    const arx::Entity* e = Db().Open(id);
    if (!e || (noText && e->kind == arx::EntityKind::Text)) continue;
    arx::Point3 lo, hi;
    if (e->Extents(lo, hi)) AddExtents(ext, {lo, hi});
  }
  return 0;
}

// Corners (0,0) and (10,4) give the centre (5,2), in either order. With fit the view also takes
// the width 10 and height 4; without it the current height is kept.
int ZoomRect(const arx::Point2& p1, const arx::Point2& p2, int fit) {
  arx::Host::View v;
  v.centre = {(p1.x + p2.x) / 2, (p1.y + p2.y) / 2};
  if (fit) {
    v.width = std::fabs(p2.x - p1.x);
    v.height = std::fabs(p2.y - p1.y);
  } else {
    v.height = arx::Host::Get().CurrentView().height;
  }
  return static_cast<int>(arx::Host::Get().SetCurrentView(v));
}

// With rect the numbers are two opposite corners; without it they are centre x, centre y, width
// and height. So 0, 0, 10, 4 centres on (5,2) in the first case and on (0,0) in the second.
int SetViewWindow(float a, float b, float c, float d, int rect) {
  arx::Host::View v;
  if (rect) {
    v.centre = {(a + c) * 0.5, (b + d) * 0.5};
    v.width = std::fabs(c - a);
    v.height = std::fabs(d - b);
  } else {
    v.centre = {a, b};
    v.width = c;
    v.height = d;
  }
  const arx::ErrorStatus s = arx::Host::Get().SetCurrentView(v);
  if (s != arx::ErrorStatus::eOk) {
    MsgCmdInfo("\n 视窗缩放失败! in   : %s", VrAcadErrorStatusText(static_cast<int>(s)).c_str());
    return 0;
  }
  // Ends whatever command the user is in, so the new view shows at once.
  sendCommandToAutoCAD("\x03");
  return 1;
}

// The angle in radians from the first point to the second. atan alone covers only the right
// half-plane, so the signs of dx and dy restore the quadrant: (0,0) to (-1,-1) gives atan(1) =
// 0.785, plus pi = 3.927. Equal points count as pointing straight up.
float Q_GetAngle(float x1, float y1, float x2, float y2) {
  const float dx = x2 - x1;
  const float dy = y2 - y1;
  constexpr float kPi = 3.14159265f;
  if (dx == 0) return dy >= 0 ? 1.5707964f : 4.712389f;
  const float a = std::atan(dy / dx);
  if (dx > 0) return dy >= 0 ? a : a + 2 * kPi;
  return a + kPi;
}

// Values 1, 2, 3 with "," give "1,2,3". A null array or a count below 1 gives an empty string.
std::string IntArrayToString(int count, const int* values, const std::string& separator) {
  std::string s;
  for (int i = 0; i < count && values; ++i) {
    if (i) s += separator;
    s += std::to_string(values[i]);
  }
  return s;
}

// There is one attempt only: a miss ends the call instead of asking again. id is written only once
// the vertices have been read.
int CArxBaseFun::PickPLineGetPt2D(std::vector<arx::Point2>& pts, arx::ObjectId* id) {
  pts.clear();
  arx::ObjectId picked = 0;
  if (Ed().EntSel("\n请选择参照线(pline线):", picked) != arx::RTNORM) {
    MessageInfo("\n多线选择错误!!!", 1, 0);
    return 0;
  }
  arx::Entity* e = nullptr;
  if (detail::OpenEntity(picked, e)) return 0;
  const int es = GetPLinePt2D(e, pts);
  detail::CloseObject(picked);
  if (es) return 0;
  if (id) *id = picked;
  return 1;
}

}  // namespace VrShareArxFun
