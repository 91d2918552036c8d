// Shear-torsion reinforcement of a rectangular member that carries at one
// section a moment Mn with its shear Vn and a torque T, and a second moment
// Mr with an axial force N and a second shear Vr: the bars for Mn as a beam,
// the stirrups and torsion bars for Vn and T as a beam turned a quarter
// turn, the bars for Mr and N as a column, combined into the faces.
#pragma once

#include <cstdio>

#include "calcore/BeamFrontEnd.h"
#include "calcore/ColumnFrontEnd.h"
#include "calcore/LiangJM.h"
#include "mfc/cstring.h"

class CRTF;
class CPenSGT;

class CYXLTPeiJin {
 public:
  // G_guifan must be set first: the front ends take their edition from it.
  CYXLTPeiJin();
  CYXLTPeiJin(const CYXLTPeiJin&) = delete;
  // Inputs, results, bars, both front ends, every beam section object, the
  // scale, title, detail switch and depths; the copies point at their own
  // documents, never at the other's.
  CYXLTPeiJin& operator=(const CYXLTPeiJin& o);
  virtual ~CYXLTPeiJin() = default;

  // The member designs, the section check and the bars; 1.
  int JiSuan();
  int CalPeiJin();
  int JieMianYanSuan();
  // Bars for the combined areas through the beam's bar selection: the side
  // faces (Asn, across the depth), then the top and bottom faces (AsX) with
  // the stirrups. 1 when both selections succeed; a failed one leaves its
  // records empty.
  int XuanJin();
  // Takes the side bars and the bending results from a, the stirrups from
  // b (two designs of the same section under different load cases); 1.
  int CombineResult(const CYXLTPeiJin& a, const CYXLTPeiJin& b);

  // The short calculation book from section n on (n advances with each
  // heading); 1.
  int CreateJss(CRTF* rtf, int& n);
  // The detailed book: the section check and the results as in the short
  // one, the bending, shear and shear-torsion designs as the beam design
  // recorded them (a run with m_bXiangXi set records them); 1.
  int CreateXiangXiJss(CRTF* rtf, int& n);
  // The bodies of the book's sections; 1. The detailed ones write nothing
  // and give 0 unless the design was run for the detailed book.
  int CreateJss_JM(CRTF* rtf);
  int CreateJss_Asy(CRTF* rtf);
  int CreateJss_Asv(CRTF* rtf);
  int CreateJss_Asx(CRTF* rtf);
  int CreateJss_Res(CRTF* rtf);
  int CreateXiangXiJss_Asy(CRTF* rtf);
  int CreateXiangXiJss_Asv(CRTF* rtf);
  int CreateXiangXiJss_Asvt(CRTF* rtf);
  int CreateXiangXiJss_Asx(CRTF* rtf);

  // The reinforced section into the pen at the member's scale, with its
  // title below it. The chosen bars are drawn from a copy of the result:
  // bars that cannot be drawn are replaced by the default reinforcement in
  // the copy only. 1 drawn (or nothing chosen to draw), 0 when neither the
  // chosen nor the default bars could be drawn.
  int DrawJM_SGT(CPenSGT* pen);
  // Outline and stirrup, bars, call-outs and dimensions of the drawing copy
  // at (x, y), the bottom end of the centre line; 0 when a face has no bars
  // placed.
  int Draw_JieMian(float x, float y, CPenSGT* pen, float scale);
  int Draw_GangJin(float x, float y, CPenSGT* pen, float scale);
  int Draw_GangJin_BiaoZhu(float x, float y, CPenSGT* pen, float scale);

  // The data block: forces, results, scale and title, then the beam section
  // of the bar selection with its result; 1, or 0 for a block that is cut or
  // damaged (nothing changed).
  int SaveData(FILE* fp) const;
  int LoadData(FILE* fp);

  // A bar text rewritten in the form the drawings use; 1.
  static int CovertGJString(int unused, char* text, size_t size);
  // Splits text at sep: 0 (left = text) when sep is missing or within the
  // first two bytes; keep 1 puts sep at the end of left, keep 0 leaves left
  // before the character that precedes sep and starts right with sep.
  static int SplitString(const CString& text, const CString& sep, CString& left, CString& right, int keep);

  // Inputs: N, N*mm, mm.
  float m_fMr = 100, m_fMn = 10, m_fVr = 10, m_fVn = 100, m_fT = 20, m_fN = 100;
  int m_nHNTDengJi = 25, m_nZJJiBie = 3, m_nGJJiBie = 1;
  float m_fH = 200, m_fB = 1200, m_fBaoHuCeng = 15, m_fL = 3000, m_fFangDa = 1.0f;
  int m_nZJMaxD = 40, m_nZJMinD = 12, m_nZJD = 16;
  int m_nGJMaxD = 10, m_nGJMinD = 8, m_nGJD = 10;
  int m_nGJMinS = 70, m_nGJMaxS = 300;
  // Results: mm2 and mm2/m.
  float m_fAsX = 0, m_fAsn = 0, m_fAsv = 0, m_fAvt = 0, m_fAv = 0, m_fAsr = 0, m_fAst = 0;
  int m_bJieMianBuZu = 0, m_bMnChaoJin = 0, m_bJianJieMian = 0, m_bShuangXiang = 0, m_bJianFlag = 0;
  int m_bChaoPeiJin = 0, m_nMnFlag = 0;
  CZongJinOneEdge m_ZJShangXia, m_ZJZuoYou;
  CGuJin m_GuJin;
  int m_nGuJinZhi = 0;
  PJ_BEAM m_Beam;
  PJ_COLUMN m_Column;
  float m_fBiLi = 20;
  char m_szTuMing[100] = "1-1";
  int m_bXiangXi = 0;
  float m_fh0 = 0, m_fb0 = 0, m_fas = 0;
  // The beam section the bars were selected on (the last selection).
  CLiangJMData m_LiangData;
  CLiangJMJiSuan m_LiangJiSuan;
  CLiangJMResult m_LiangResult;
  // What the detailed book shows of the bending and of the shear design.
  CLiangJMData m_LiangDataWan;
  CLiangJMJiSuan m_LiangJiSuanWan;
  CLiangJMResult m_LiangResultWan;
  CLiangJMData m_LiangDataJian;
  CLiangJMJiSuan m_LiangJiSuanJian;
  CLiangJMResult m_LiangResultJian;
  // The copy of the result the drawing places and draws.
  CLiangJMResult m_LiangResultDraw;
};
