// Short-term stiffness, long-term stiffness and deflection of reinforced (and,
// by the 2010 code, prestressed) concrete flexural members, one class per
// design-code edition, behind the front end CJsNaoDu.
//
// Other deliverables compile this header themselves: keep the order of fields
// and of virtual operations. Moments in N*mm, lengths in mm, stiffnesses in
// N*mm2. Support kinds of the deflection coefficient: 0 -> 1/4, 1 -> 5/48,
// 2 -> 0.077084, 3 -> 1/16 of M*l0^2/B.
#pragma once

#include "calcore/CrossRecords.h"

// 1989 concrete code; the base of every deflection edition.
class CJsNaoDu_OLD {
 public:
  CJsNaoDu_OLD();
  CJsNaoDu_OLD(const CJsNaoDu_OLD&) = default;
  CJsNaoDu_OLD& operator=(const CJsNaoDu_OLD&) = default;

  // Short-term stiffness Bs under M.
  virtual float dqgd(float M, cross_nd* s);
  // Long-term stiffness B; may rewrite the record's section type to 3 (inverted T).
  virtual float cqgd(float Mk, float Mq, cross_nd* s);

  // Deflection with its book lines; 0 when the section gives no stiffness.
  float Cal(float Mk, float Mq, int support, cross_nd* s);

  float m_fMk;
  float m_fMq;
  float m_fRouTe;
  float m_fSigmaSk;
  float m_fPsi;
  float m_fTheta;
  float m_fBs;
  float m_fB;
  float m_fF;
  int m_bNoRouFloor;
  int m_nItem;

 protected:
  void GetNaoDuIndex();
  void SetNaoDuIndex();
  // The short-term stiffness of the 1989 and 2002 codes; floor2002 selects the 2002 limits.
  float dqgd_gb(float M, cross_nd* s, bool code2002);
};

// GB 50010-2002.
class CJsNaoDu_2002 final : public CJsNaoDu_OLD {
 public:
  float dqgd(float M, cross_nd* s) override;
};

// 1996 hydraulic code.
class CJsNaoDu_SG final : public CJsNaoDu_OLD {
 public:
  float dqgd(float M, cross_nd* s) override;
  float Cal(float M, int support, cross_nd* s);
  float Cal(float Mk, float Mq, int support, cross_nd* s) { return CJsNaoDu_OLD::Cal(Mk, Mq, support, s); }

  float m_fF3 = 0;
};

// 2008 hydraulic code.
class CJsNaoDu_SG2008 final : public CJsNaoDu_OLD {
 public:
  float dqgd(float M, cross_nd* s) override;
  float Cal(float M, int support, cross_nd* s);

  float m_fF3 = 0;
};

// GB 50010-2010.
class CJsNaoDu_2010 : public CJsNaoDu_OLD {
 public:
  CJsNaoDu_2010();
  CJsNaoDu_2010(const CJsNaoDu_2010&) = default;
  CJsNaoDu_2010& operator=(const CJsNaoDu_2010&) = default;

  float dqgd(float M, cross_nd* s) override;
  float cqgd(float Mk, float Mq, cross_nd* s) override;
  virtual ~CJsNaoDu_2010();

  float Cal(float Mk, float Mq, int support, cross_nd* s);

  float m_fMcr;
  // The book item number, carried across calls in the counter "NAODU_N1".
  int m_nItem;

 protected:
  float GetGama(cross_nd* s);
};

// The deflection front end. The edition is taken from G_guifan when the object
// is built and kept for its whole life; another edition than 89, 96, 2002, 2008
// and 2010 shows "规范版本错误!" and the operations return 0.
class CJsNaoDu {
 public:
  CJsNaoDu();
  // A copy gets an edition object of its own.
  CJsNaoDu(const CJsNaoDu& other);
  CJsNaoDu& operator=(const CJsNaoDu& other);

  virtual ~CJsNaoDu();
  virtual float dqgd(float M, cross_nd* section);
  virtual float cqgd(float Mk, float Mq, cross_nd* section);
  // The three-argument deflection of the 1996 hydraulic code; 0 under the other editions.
  virtual float Cal(float M, int support, cross_nd* section);
  virtual float Cal(float Mk, float Mq, int support, cross_nd* section);
  virtual void CopyResult_OLD(CJsNaoDu_OLD* p);
  virtual void CopyResult_2002(CJsNaoDu_2002* p);
  virtual void CopyResult_SG(CJsNaoDu_SG* p);
  virtual void CopyResult_SG2008(CJsNaoDu_SG2008* p);
  virtual void CopyResult_2010(CJsNaoDu_2010* p);

  int GetGuiFan() const { return m_nGuiFan; }

  float m_fMk;
  float m_fMq;
  float m_fRouTe;
  float m_fSigmaSk;
  float m_fPsi;
  float m_fTheta;
  float m_fBs;
  float m_fB;
  float m_fF;
  float m_fMcr;
  int m_bNoRouFloor;
  float m_fF3;
  CJsNaoDu_OLD* m_pOld;
  CJsNaoDu_2002* m_p2002;
  CJsNaoDu_SG* m_pSG;
  CJsNaoDu_SG2008* m_pSG2008;
  CJsNaoDu_2010* m_p2010;
  // Edition fixed at construction.
  int m_nGuiFan;

 private:
  void create_objects();
  void release_objects();
  void copy_words(const CJsNaoDu_OLD& p);
  // The edition object, as its base; null without one.
  CJsNaoDu_OLD* object() const;
};
