// The column section input document: one column cross-section with its
// forces (a single set or up to ten sets designed in turn), materials, code
// options and the ranges the bar selection may use, stored as a "ZhuJM20"
// text file.
#pragma once

#include <cstdio>

#include "drawkit3d/jsdatabase.h"

class CLiangJMData;
class CBase_SGT;
class CPenSGT;

// One set of column internal forces: kN and kN*m, compression positive.
class CZhuNeiLi {
 public:
  float m_fN = 0;
  float m_fMx = 0;  // across the depth h
  float m_fMy = 0;  // across the width b
  float m_fVx = 0;
  float m_fVy = 0;
  float m_fT = 0;

  // One line "N,My,Mx,Vx,Vy,T" (the width moment first, as the file has
  // always held it). Loading takes exactly six numbers or gives 0 and keeps
  // the set as it was.
  int LoadData(FILE* fp);
  int SaveData(FILE* fp) const;
};

class CZhuJMData : public CJsDataBase {
 public:
  // The input file's identifier line, shared with the result file, whose
  // body no input reader takes.
  static constexpr const char* kFileTag = "ZhuJM20";
  static constexpr int kMaxNeiLi = 10;
  static constexpr int kLabelSize = 10;

  CZhuJMData();
  CZhuJMData(const CZhuJMData&) = default;
  CZhuJMData& operator=(const CZhuJMData&) = default;
  ~CZhuJMData() override = default;

  int bHaveCanShu() override { return 0; }

  // The file by path: identifier line and body, written whole under a
  // temporary name. Loading replaces the stored edition by the process-wide
  // one; a file that is not a complete input file is refused (0, reported)
  // and the document keeps its values.
  int LoadData(char* path) override;
  int SaveData(char* path) override;
  // Sketch n of the calculation book: the base's name (also for a const
  // document).
  using CJsDataBase::GetJtFileName;
  CString GetJtFileName(int n) const;
  // The body at the stream's position. A line with the wrong number of
  // fields, a force-set count outside 0..10, a label too long or missing
  // lines give 0 and leave the document as it was. Saving refuses (0) labels
  // that the file cannot hold back (too long, or with a comma).
  int LoadData(FILE* fp);
  int SaveData(FILE* fp) const;

  // Puts the diameter and spacing ranges in order; 1.
  int ResetData();
  // Replaces the section sizes by reference sizes found by trial designs; 1,
  // or 0 with "自动生成尺寸参考失败!" and the sizes unchanged. A
  // constructional column is 240 x 240 whatever its forces.
  int GetAutoSize();
  int GetAutoSizeJX();   // rectangle
  int GetAutoSizeYX();   // round
  int GetAutoSizeGZX();  // I-section

  // Fills the beam section input of the section's depth direction, which
  // the bar positioning designs with; 0 for a round or unknown shape (the
  // beam's kind, shape and detailing switches are then already set).
  int GetLiangDataFromZhu(CLiangJMData& l) const;

  // The input sketch into a canvas; 1 (0 without one).
  int DrawJianTu(CBase_SGT* canvas) override;
  // The sketch with a pen at (x, y): the bottom-left corner of a rectangle
  // or of an I-section's bottom flange, the centre of a round section;
  // drawn 1000 units deep, texts in millimetres. The scale is not used. 1.
  int Draw_JianTu_JH(float x, float y, CPenSGT* pen, float scale) const;
  int Draw_JianTu_JH_JX(float x, float y, CPenSGT* pen, float scale) const;
  int Draw_JianTu_JH_YX(float x, float y, CPenSGT* pen, float scale) const;
  int Draw_JianTu_JH_GZX(float x, float y, CPenSGT* pen, float scale) const;

  // Not stored.
  float m_fasXia, m_fasShang, m_fasZuo, m_fasYou;
  int m_bPeiJinOK;
  int m_nReserve1;
  // Stored.
  int m_nReserve2, m_nReserve3;
  int m_bLieFeng;
  int m_bDanXiang;
  float m_fZhouXianX, m_fZhouXianY;
  char m_szZhouHaoY[kLabelSize];
  char m_szZhouHaoX[kLabelSize];
  int m_nGuiFan;
  int m_nZhuType;  // 0 column, 1 frame column, 2 single-storey factory, 3 wind-resisting, 4 constructional
  int m_nJMType;   // 0 rectangle, 1 I-section, 2 round
  int m_nKangZhen;
  int m_nLieDu;
  int m_nReserve4;
  int m_bDuiCheng;
  float m_fL0;  // m
  int m_bJiaMi;
  int m_nReserve5;  // not stored
  float m_fBaoHuCeng;
  int m_nZJJiBie, m_nGJJiBie, m_nHNTDengJi;
  int m_bDiZhen;
  int m_nReserve6, m_nReserve7;
  float m_fN, m_fMx, m_fMy, m_fVx, m_fVy;
  float m_fNk, m_fMyk, m_fMxk;
  float m_fWlim;
  float m_fT, m_fZeta;
  int m_nNiuGouZao;
  int m_nNeiLiNum;  // 0..10
  CZhuNeiLi m_NeiLi[kMaxNeiLi];
  CZhuNeiLi m_NeiLiK[kMaxNeiLi];
  float m_fB, m_fH;  // a round section's diameter in both
  float m_fBf1, m_fHf1, m_fDh1;  // top flange of an I-section
  float m_fBf, m_fHf, m_fDh;     // bottom flange
  int m_nZJMinD, m_nZJD, m_nZJMaxD;
  int m_nGJMinD, m_nGJD, m_nGJMaxD;
  int m_nGJMinS, m_nGJS, m_nGJMaxS;
  float m_fFangDa;  // enlargement factor of the areas
  int m_bLieFengPeiJin;
  int m_nFangXiang;  // 1 across the depth, 0 across the width
  int m_nGZType, m_nCengShu, m_nBuWei, m_nChangDi;
  int m_bDuoZhiGu;
  int m_bDanXiangOpt, m_bFangXiangOpt;
  int m_nSPYOption;
  int m_nJianZhuWuJiBie;
  int m_nJieGouLeiXing;
  int m_nZhuWeiZhi;

  // The drawing scale in force: one no drawing can have is taken as the
  // 1:20 the settings start with.
  float DrawScale() const { return m_fDrawScale > 0 ? m_fDrawScale : 20; }
};

// The civil-air-defence column input: one option more, not stored.
class CZhuJMData_RF : public CZhuJMData {
 public:
  int m_bHntZheJian = 0;
};

// Rounds a size up to a multiple of `step`, keeping a value a few
// thousandths of a millimetre above a multiple on it.
float ZhuRoundUp(float x, float step);
