// The stereographic data object of a rock slope's discontinuities: what the
// projection dialog edits (the kind of construction, its operands, the wedge
// of two planes with the slope faces, the plane lists of the projection and
// of the statistics, and the display settings), its *.WTY file and the
// structural-plane lists it imports, and the attitude converter of one plane.
#pragma once

#include <string>
#include <vector>

#include "drawkit3d/jsbasedata.h"

// Attitude text of one plane: "<dip direction>∠<dip>", e.g. "120∠50"; no blanks.
class CZhuanHuan {
 public:
  void ToChanZhuang(float dipDir, float dip);
  // Parses text (dip direction 0 to below 360, dip above 0 to 90). On success
  // the text is kept, the numbers set and the flag 1; otherwise the flag is 0
  // and the numbers and the text are left.
  int FromChanZhuang(const char* text, float& dipDir, float& dip);

  std::string m_strText;
  int m_nValid = 1;
};

// A plane of the lists: flag (1 for a new record), dip, dip direction, name.
struct SPlaneRecord {
  static constexpr int kMaxName = 100;
  int nFlag = 1;
  float fDip = 45.0f;
  float fDipDir = 0.0f;
  std::string strName;
};

// One operand of the constructions: a line or a plane.
struct SElement {
  int nKind = 0;  // 0 line, 1 plane
  float fDipDir = 0.0f;
  float fDip = 45.0f;
};

struct SFaceRecord {
  float fDipDir = 0.0f;
  float fDip = 45.0f;
  CZhuanHuan conv;
  std::string strName;
};

struct SWedgePlane {
  float fDipDir = 0.0f;
  float fDip = 45.0f;
  float fC = 0.0f;
  float fPhi = 30.0f;
  std::string strName;
};

class CWedge_TY : public CJsBaseData {
 public:
  // The item name and from it the three result names (projection drawing,
  // second drawing, book). A name with a folder part is refused (0, nothing
  // changed): results are always bare names in the work folder.
  int SetFileName(CString name) override;
  CString ProjectionDxf() const { return GetDxfFileName(0); }
  CString SecondDxf() const { return GetDxfFileName(1); }
  CString BookRtf() const { return GetRtfFileName(0); }
};

class CWedge_TYEXT : public CWedge_TY {
 public:
  static constexpr int kMinStatPlanes = 5, kMaxStatPlanes = 10000, kMaxProjPlanes = 5;

  CWedge_TYEXT();

  // *.WTY: every value below and the base block. Non-zero on success; a file
  // that cannot be read whole changes nothing (message level 201). The result
  // names are never taken from the file: they follow the item name.
  int LoadData(char* path) override;
  int SaveData(char* path) override;
  // A structural-plane text file: the count on the first line (5 to 10000),
  // then one plane a line, "dip direction,dip[,name]". Non-zero when read; a
  // file with a count out of range, fewer planes or a bad value changes nothing.
  int LoadJGMData(const char* path);

  // Resizing the lists: new records take the new-record values; the projection
  // list names its new planes "J<position>".
  void ResizeStatPlanes(int n);
  void GrowProjPlanes(int n);

 public:
  int m_nMode = 0;  // 0 handed over by the rock slope program, 1 stand-alone
  int m_nKind = 7;  // 0..8
  std::string m_strDescription;
  int m_nBackground = 0;
  int m_nHemisphere = 1;  // 0 upper, 1 lower
  int m_bShowNet = 1;
  int m_bSolidScale = 0;
  SElement m_ElemA{0, 120.0f, 40.0f}, m_ElemB{1, 220.0f, 60.0f};
  int m_bWater = 0;
  float m_fH = 20.0f;
  float m_fGamma = 26.0f;
  float m_fGammaW = 10.0f;
  int m_bHasTop = 1;
  SFaceRecord m_Top, m_Face;
  SWedgePlane m_PlaneA, m_PlaneB;
  int m_nProjCount = 2;
  std::vector<SPlaneRecord> m_ProjPlanes;
  std::vector<CZhuanHuan> m_ProjConv;
  int m_nStatCount = 5;
  std::vector<SPlaneRecord> m_StatPlanes;
  std::vector<CZhuanHuan> m_StatConv;
  int m_nStatMethod = 0;  // 0 rose, 1 poles, 2 pole density
  int m_nInterval = 1;    // 0 5 degrees, 1 10, 2 15
  int m_bShowMesh = 0;
  int m_nRoseOrder = 0;
  int m_nContours = 10;  // 5..20
  int m_bFill = 0;
  int m_nTablePos = 0;
  int m_nDecimals = 1;
  int m_nInputMethod = 0;  // 0 numbers, 1 attitude texts
};

inline constexpr const char kStereoTag[] = "STEREO_WTY_V10";
