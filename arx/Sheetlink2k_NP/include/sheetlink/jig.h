// A drag that moves real drawing entities: the derived jig appends lines,
// polylines, circles and texts to the current space (or adopts entities that
// are there) and changes them on every input sample. While a jig lives the
// document is locked, undo recording is off and the drag variables are fixed;
// its end restores them and, unless told otherwise, erases the entities.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "objectarx/host.h"

namespace VrShareArxFun {

class AsdkBaseJig : public arx::EdJig {
 public:
  enum Kind { kLine = 0, kPLine, kCircle, kText, kOther, kKinds };

  AsdkBaseJig();
  ~AsdkBaseJig() override;
  AsdkBaseJig(const AsdkBaseJig&) = delete;
  AsdkBaseJig& operator=(const AsdkBaseJig&) = delete;

  void SetStartPt(double x, double y, double z) { m_ptStart = {x, y, z}; }
  void SetStartPt(const arx::Point3& p) { m_ptStart = p; }

  arx::ObjectId Add_Line(const arx::Point3& start, const arx::Point3& end, int color, int fixed);
  arx::ObjectId Add_PLine(std::vector<arx::Point2> verts, int color, int fixed);
  arx::ObjectId Add_Circle(const arx::Point3& centre, double radius, int color, int fixed);
  arx::ObjectId Add_Text(const arx::Point3& position, double height, int color, int fixed);
  // The null id when the id is null or names no entity.
  arx::ObjectId Add_Other(arx::ObjectId id, int fixed);

  // Dragged entities (fixed 0) are open only while update runs; fixed ones
  // are looked up on request.
  arx::Entity* Get_Line(int index, int fixed) { return Get(kLine, index, fixed); }
  arx::Entity* Get_PLine(int index, int fixed) { return Get(kPLine, index, fixed); }
  arx::Entity* Get_Circle(int index, int fixed) { return Get(kCircle, index, fixed); }
  arx::Entity* Get_Text(int index, int fixed) { return Get(kText, index, fixed); }
  arx::Entity* Get_Other(int index, int fixed) { return Get(kOther, index, fixed); }

  DragStatus DragProc();
  void Redraw();

  virtual int CreateJigEnt() = 0;
  virtual int UpdateJigEnt() = 0;

  const std::vector<arx::ObjectId>& Ids(Kind k, int fixed) const { return fixed ? m_fixed[k] : m_dragged[k]; }

  arx::Point3 m_ptStart;
  arx::Point3 m_ptCur;
  int m_nPixelSize = 20;
  int m_bStandardDrag = 1;
  int m_nInputType = 0;  // 0 point, 1 distance, 2 angle, 3 string, 100 nothing
  std::string m_szInput;
  int m_bEraseOnExit = 1;
  int m_bGetString = 0;

  // Dragged and fixed entities keep their ids; adopted ones (the other kind)
  // go only with the erase-all flag. 1 always.
  int ClearAllEnt(int eraseAll);

 protected:
  DragStatus sampler() override;
  bool update() override;
  arx::Entity* entity() const override { return const_cast<arx::Entity*>(&m_jigEnt); }
  virtual void SetJigProperty();
  DragStatus DragProc_NoFlicker();

 private:
  arx::Entity* Get(Kind k, int index, int fixed);
  arx::ObjectId Record(arx::Entity e, Kind k, int color, int fixed);

  arx::Database& m_db;
  int m_oldVars[4] = {};
  bool m_oldUndo = true;
  arx::Entity m_jigEnt;
  std::array<std::vector<arx::Entity*>, kKinds> m_open;
  std::array<std::vector<arx::ObjectId>, kKinds> m_dragged;
  std::array<std::vector<arx::ObjectId>, kKinds> m_fixed;
};

// While any of these lives, moving the mouse over the drawing view gives the
// view the keyboard focus, unless the user has begun typing. The filter is
// the module's one for all of them: the first registers it, the last removes
// it, so one caller's end does not switch off another's.
class CMyHookMove {
 public:
  CMyHookMove() { LoadHookMouseMove(); }
  ~CMyHookMove() { UnLoadHookMouseMove(); }
  CMyHookMove(const CMyHookMove&) = delete;
  CMyHookMove& operator=(const CMyHookMove&) = delete;
  void LoadHookMouseMove();
  void UnLoadHookMouseMove();

 private:
  // One registration for the whole module: whichever object goes first
  // removes it for all.
  static int m_bHookMoveDone;
  static int s_handle;
};

// The drawing length of a number of screen pixels in the current view.
double TransLengthPixelToWorld(double pixels);

}  // namespace VrShareArxFun
