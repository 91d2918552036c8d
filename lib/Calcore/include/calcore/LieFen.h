// Maximum crack width of reinforced (and, by the 2010 code, prestressed)
// concrete sections, one class per design-code edition, behind the front end
// CJsLieFen that picks the class of the edition in force when it is built.
//
// Other deliverables derive from and copy these classes, compiling this header
// themselves: keep the order of fields and of virtual operations.
//
// Load kinds: 1 axial tension, 2 eccentric tension, 3 flexure, 4 eccentric
// compression. Units: N, N*mm, mm, N/mm2; widths in mm.
#pragma once

#include <cstdio>

#include "calcore/CrossRecords.h"
#include "drawkit3d/varstore.h"

// 1989 concrete code; the base of every other edition: its result block and
// report store are what the front end copies back.
class CJsLieFen_OLD {
 public:
  CJsLieFen_OLD();
  CJsLieFen_OLD(const CJsLieFen_OLD& other);
  CJsLieFen_OLD& operator=(const CJsLieFen_OLD& other);
  ~CJsLieFen_OLD();

  // 1 when the last calculation found the steel stress at or above fyk.
  int if_CJCX();
  // Writes the over-stress message as a red report-script block when the flag is set.
  void Out_CJCX(FILE* file);

  float Cal(float N, float M, int kind, cross_lf* s);

  CVarStore m_vs;
  float m_fStress;
  float m_fRouTe;
  float m_fPsi;
  float m_fWmax;
  int m_bOverStress;
  char m_szMsg[300];

 protected:
  // z/(e - z) of eccentric compression, with its book lines.
  float cal_zz(float N, float M, cross_lf* s);
  float crack_w(int kind, float sigma, float rouTe, float psi, cross_lf* s);
  // Sets the over-stress message from sigma and fyk.
  void set_over_stress(float sigma, float fyk);
};

// GB 50010-2002.
class CJsLieFen_2002 : public CJsLieFen_OLD {
 public:
  float Cal(float N, float M, int kind, cross_lf* s);
  float crack_w(int kind, float sigma, float rouTe, float psi, cross_lf* s);
};

// GB 50010-2010, prestressed and circular sections included.
class CJsLieFen_2010 : public CJsLieFen_OLD {
 public:
  CJsLieFen_2010();
  CJsLieFen_2010(const CJsLieFen_2010&) = default;
  CJsLieFen_2010& operator=(const CJsLieFen_2010&) = default;
  virtual ~CJsLieFen_2010();

  float Cal(float N, float M, int kind, cross_lf* s);
  float crack_w(int kind, float sigma, float rouTe, float psi, cross_lf* s);

  int m_nItem;

 protected:
  float Get_Z_YYL(float M, cross_lf* s);
};

// 1996 hydraulic code.
class CJsLieFen_SG : public CJsLieFen_OLD {
 public:
  float Cal(float N, float M, int kind, cross_lf* s);
  float crack_w(int kind, float sigma, float rouTe, float psi, cross_lf* s);
  void SetOption(int value) { m_nOption = value; }

  // Nonzero: width factor 1.5; 0: 1.6. Starts at 1, the value every caller sets.
  int m_nOption = 1;
};

// 2008 hydraulic code.
class CJsLieFen_SG2008 : public CJsLieFen_OLD {
 public:
  float Cal(float N, float M, int kind, cross_lf* s);
  float crack_w(int kind, float sigma, float rouTe, cross_lf* s);
};

// Bar kind 138 under the 2002 and 2010 editions.
class CJsLieFen_gps : public CJsLieFen_OLD {
 public:
  CJsLieFen_gps();
  CJsLieFen_gps(const CJsLieFen_gps&) = default;
  CJsLieFen_gps& operator=(const CJsLieFen_gps&) = default;
  virtual ~CJsLieFen_gps();

  float Cal(float N, float M, int kind, cross_lf* s);
  float crack_w(int kind, float sigma, float rouTe, float psi, cross_lf* s);

  float m_fAlpha1;
  float m_fBeta;
};

// The crack-width front end. The edition is taken from G_guifan when the object
// is built and kept for its whole life; an edition other than 89, 96, 2002, 2008
// and 2010 shows "规范版本错误!" and every operation then does nothing.
class CJsLieFen {
 public:
  CJsLieFen();
  // A copy gets edition objects of its own.
  CJsLieFen(const CJsLieFen& other);
  CJsLieFen& operator=(const CJsLieFen& other);

  // The width-factor option of the 1996 hydraulic code (nonzero 1.5, 0 1.6);
  // nothing under the other editions.
  virtual void set_value(int value);
  virtual ~CJsLieFen();
  virtual float CalLieFeng(float N, float M, int kind, cross_lf* section);
  virtual int if_CJCX();
  virtual void Out_CJCX(FILE* file);
  virtual void CopyResult_OLD(CJsLieFen_OLD* p);
  virtual void CopyResult_2002(CJsLieFen_2002* p);
  virtual void CopyResult_SG(CJsLieFen_SG* p);
  virtual void CopyResult_gps(CJsLieFen_gps* p);
  virtual void CopyResult_SG2008(CJsLieFen_SG2008* p);
  virtual void CopyResult_2010(CJsLieFen_2010* p);

  // The edition this front end calculates by.
  int GetGuiFan() const { return m_nGuiFan; }

  CVarStore m_vs;
  float m_fStress;
  float m_fRouTe;
  float m_fPsi;
  float m_fWmax;
  int m_bOverStress;
  char m_szMsg[300];
  int m_nBarKind;
  int m_nOption;
  CJsLieFen_OLD* m_pOld;
  CJsLieFen_2002* m_p2002;
  CJsLieFen_SG* m_pSG;
  CJsLieFen_gps* m_pGps;
  CJsLieFen_SG2008* m_pSG2008;
  CJsLieFen_2010* m_p2010;
  // The G_guifan value in force at construction; the edition for the whole life.
  int m_nGuiFan;

 private:
  void create_objects();
  void release_objects();
  void copy_block(const CJsLieFen_OLD& p);
  // The object whose flag and message if_CJCX and Out_CJCX report; null without one.
  CJsLieFen_OLD* current_object() const;
};
