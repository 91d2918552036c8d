// The records of a continuous beam's construction drawing: one per span, one
// per support and one per bar mark of its bar schedule, each with its line
// form in the drawing's result file.
#pragma once

#include <cstdio>

#include "calcore/LiangJM.h"

// One span: its sizes, required areas, the designed bars (from the default
// reinforcement of its section) and the drawn bars the engineer edits.
class LiangSGT_Kua {
 public:
  // Each reader takes a complete record or gives 0 and leaves the record
  // as it was.
  int LoadData(FILE* fp);
  int SaveData(FILE* fp) const;

  float m_fJingKua = 0;       // clear span
  int m_nShangJinState = -1;  // mid-span top bars: -1 none, 0..2 by the lap steps
  float m_fKuaChang = 4500;   // between the support axes
  float m_fH = 450;
  float m_fB = 250;
  float m_fValue4 = 100;  // stored only
  float m_fSpare1 = 0, m_fSpare2 = 0;
  float m_fAsXiaJiSuan = 0;    // required bottom area
  float m_fAsShangJiSuan = 0;  // required mid-span top area
  float m_fAvJiSuan = 0;       // required stirrups
  CZongJinOneEdge m_ShangJinDesign, m_XiaJinDesign;
  CGuJin m_GuJinDesign;
  CYaoJin m_YaoJinDesign;
  CZongJinOneEdge m_ShangJin, m_XiaJin;
  CGuJin m_GuJin;
  CYaoJin m_YaoJin;
  int m_nJiaMiJianJu = 100;   // stirrup spacing of the densified zones
  float m_fExtraStart = 0;    // extra densified zone along the clear span
  float m_fExtraWidth = 0;    // 0: none
};

// One support: its kind, axis label, sizes, the link of its top bars to the
// next support and its designed and drawn top bars.
class LiangSGT_ZhiZuo {
 public:
  static constexpr int kLabelSize = 10;
  // Saving refuses (0) a label the file cannot hold back: too long or with
  // a comma.
  int LoadData(FILE* fp);
  int SaveData(FILE* fp) const;

  int m_nLianXuState = -1;  // arrangement applied toward the next span
  int m_nKind = 1;          // 1 column, 0 other, 2 cantilever end
  char m_szZhouHao[kLabelSize] = "A";
  float m_fLeft = 200;   // axis to the left face
  float m_fWidth = 400;  // along the beam
  int m_nTongMode = -1;  // through-bar arrangement when linked through
  int m_nLink = -1;      // 0 through, -1 erection bars, -2 lapped
  float m_fAsJiSuan = 0;
  CZongJinOneEdge m_ShangJinDesign, m_ShangJin;
};

// One bar mark of the schedule.
class LiangSGT_GangJin {
 public:
  int LoadData(FILE* fp);
  int SaveData(FILE* fp) const;
  // Hooks of plain bars and the cut length; 1.
  int CalLength();
  // The same bar: shape and lengths equal (legs in either order); the count
  // and the place of the bar do not count.
  int IsSame(const LiangSGT_GangJin& o) const;

  int m_nD = 0;
  int m_nNum = 0;
  int m_nBH = 0;
  int m_nBHMerged = 0;
  int m_nWeiZhi = 0;  // 0 top, 1 bottom, 2 side
  int m_nQu = 0;      // 0 at a support, 1 in a span
  int m_nPai = 0;
  int m_nIndex = 0;
  float m_fStart = 0;
  int m_nJiBie = 0;
  int m_bGou = 0;
  float m_fLength = 0;
  float m_fStartLeg = 0;
  float m_fHorizontal = 0;
  float m_fRise = 0;
  float m_fEndLeg = 0;
  float m_fGou = 0;
};
