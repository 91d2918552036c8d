// The column section calculation: the checks of its input and the candidate
// bar lists with the detailing rules that narrow them. The calculation works
// on the input document it is given (it owns none).
#pragma once

#include <memory>

#include "calcore/Column2002Twist.h"
#include "calcore/ColumnFrontEnd.h"
#include "calcore/ColumnXuanJin.h"
#include "calcore/JiSuanBase.h"
#include "calcore/ZhuJM.h"
#include "calcore/ZhuJMResult.h"
#include "mfc/collections.h"

class CBase_SGT;
class CChang;
class CPenSGT;
class CRTF;
class DXF;

// The writers of a book's title, project information, code list and closing
// version line, which belong to the programs' report library; a program sets
// them once. Unset writers write nothing.
struct ZhuJMBookFrame {
  int (*name)(CRTF*, const CString&) = nullptr;
  int (*project)(CRTF*) = nullptr;
  int (*codes)(CRTF*, int kinds) = nullptr;
  int (*version)(CRTF*) = nullptr;
};
void SetZhuJMBookFrame(const ZhuJMBookFrame& frame);

//
// The calculation interface's operations keep their places; the column's own
// virtual operations follow them in this order: CalColumn, IsSPY,
// JiSuan_MianJi, JiSuan_MianJi_XuanJin, JiSuan_XuanJin, JiSuan_LieFeng,
// JiSuan_LieFengPeiJin, then BindData and the destructor.
class CZhuJMJiSuan : public CJiSuanBase {
 public:
  // G_guifan must be set first: the front ends take their edition from it.
  CZhuJMJiSuan();
  CZhuJMJiSuan(const CZhuJMJiSuan&) = delete;
  CZhuJMJiSuan& operator=(const CZhuJMJiSuan&) = delete;

  // Rectangle (type 0) and round (1) sections through the front ends.
  virtual int CalColumn(COLUMN_TYPE type, CZhuJMResult& r);
  // 1 for a rectangle in compression with both moments: its corner bars
  // serve both directions.
  virtual int IsSPY();
  // Entry operations on the caller's documents; each leaves the input as it
  // was apart from the values the design settles (bar distances,
  // m_bDanXiang, and m_bPeiJinOK for the combined one), on every path.
  virtual int JiSuan_MianJi();
  virtual int JiSuan_MianJi_XuanJin();
  virtual int JiSuan_XuanJin();
  // Crack width of the chosen bars under the characteristic forces, into
  // the result (width, bar stress, faces, report values). 0 when nothing
  // was checked: a round section, the check switched off, no documents.
  virtual int JiSuan_LieFeng();
  // Crack-controlled reinforcement of the column: 1 met as designed, 2 met
  // after enlarging the areas, 0 not met (no search asked), -1 no factor
  // meets the limit.
  virtual int JiSuan_LieFengPeiJin();
  // Points m_pData at the document this calculation designs; 0 when there
  // is none.
  virtual int BindData() { return m_pData != nullptr; }
  // Virtual: the crack-controlled search deletes the calculations it makes,
  // the civil-air-defence one among them, through this type.
  virtual ~CZhuJMJiSuan() = default;

  // Designs the single force set of the input: 1 bars chosen; 0 when the
  // input was refused or no bars could be chosen (the reason has been
  // shown). The caller's input keeps its force sets and options; it takes
  // the bar distances, the direction and the two design flags.
  int JiSuan() override;
  // The design behind JiSuan: 1, 0 or -100 (no bars, or bars that do not
  // fit; the areas stay in the result), -1000 input refused.
  int Cal_ZhuJM(FILE* unused = nullptr);

  // Re-checks the chosen (perhaps edited) scheme: the crack check, or the
  // crack-controlled run for an unedited design that asks for it; 1.
  int JiSuan_AfterModify() override;
  // Reports the crack width against its limit; 1.
  int ChengZaiLi_YanSuan() override;
  // The capacity calculation has nothing of its own for a column; 1.
  int ChengZaiLi_JiSuan() override { return 1; }

  // Detailing bars only (no moments or shears, wide ranges) into the
  // result; the input's forces, factor and ranges come back as they were,
  // the current stirrup spacing at its largest.
  int SetDefPeiJin() override;

  // The short numbered result list into "Prompt.txt" of the work folder (0
  // when it cannot be written) or into a book.
  int CreatePrompt() override;
  int CreatePrompt_rtf(CRTF* rtf);
  // The calculation book of the last design: form 0 replays the front ends'
  // lines (2002 and 2010), any other form writes section by section; other
  // editions get the result list. Writing it leaves the design as it was,
  // save a column beyond the stability table, whose area design it marks as
  // failed.
  int CreateJss(int form, CRTF* rtf) override;
  // The section writers: the first int is the form (unused), n the section
  // counter before the section (a heading is n + 1), m an item counter each
  // writer starts afresh.
  int CreateJss_Data(int form, CRTF* rtf, int n, int m);
  int CreateJss_BH(int form, CRTF* rtf, int n, int m);
  int CreateJss_M(int form, CRTF* rtf, int n, int m, float A, const char* top, const char* bottom, const char* left,
                  const char* right);
  int CreateJss_V(int form, CRTF* rtf, int n, int m);
  int CreateJss_Res(int form, CRTF* rtf, int n, int m, float A);
  int CreateJss_LF(int form, CRTF* rtf, int n, int m);
  // end 0: the size-and-force sketch, 1: the reinforcement sketch.
  int CreateJss_JT(int form, CRTF* rtf, int n, int end);
  int CreateXiangXiJss(CRTF* rtf);
  int CreateXiangXiJss_(CRTF* rtf, CString key) const;
  // The recorded lines of one front end's kind; the crack lines only while
  // the crack check is on (0 and nothing written otherwise).
  int CreateXiangXiJss_Wan(CRTF* rtf) const;
  int CreateXiangXiJss_Jian(CRTF* rtf) const;
  int CreateXiangXiJss_JianNiu(CRTF* rtf) const;
  int CreateXiangXiJss_LieFeng(CRTF* rtf) const;

  // The outer design loop: areas, bars, and redesigns with deeper bar
  // distances while the schemes need more rows than assumed; the kept
  // schemes ranked into the result.
  int ColumnJMPeiJin();
  // One area design for the single set or every set (maxima kept); 1, or 0
  // when the section cannot be designed (reported).
  int ColumnJMJiSuan(CZhuJMResult& r);
  int CalColumnI(COLUMN_TYPE type, CZhuJMResult& r);
  // Enlarges and balances r's areas into m_WorkResult and chooses bars.
  int ColumnJMFangAn(CZhuJMResult& r);
  // Redesigns a biaxial rectangle with the corner bars the selection placed.
  int ReCal_SPY(CZhuJMResult& r);
  // The axial-action type and the detailing faces by face, into r.m_vsWan.
  int ResetPeiJinMsg(CZhuJMResult& r);

  // Longitudinal bars for m_WorkResult into r.m_arFangAn; 1, else 0 or the
  // failing face search's result.
  int XuanZongJin(CZhuJMResult& r);
  int GZXuanJin(CZhuJMResult& r);
  // lists: bottom, top, left, right, parallel.
  int DataTransfer(CArray<CFangAn, const CFangAn&>* lists, CArray<CZhuXuanJinRes, const CZhuXuanJinRes&>& out);
  int AddIntoRes(const CFangAn& bottom, const CFangAn& top, const CFangAn& left, const CFangAn& right,
                 CZhuXuanJinRes& res, int withTexts) const;
  int XuanYiYuanJin(CZhuXuanJinRes& res) const;
  // Diameter, spacing and text of both stirrup records of a scheme; 1, else 0.
  int XuanGuJin(CZhuXuanJinRes& res);
  // The construction drawing of the chosen scheme into pen at the input's
  // drawing scale (with the input's section name under it): 1 drawn, or the
  // plain section of a design without bars; 0 when the scheme cannot be
  // drawn. skipSection runs the checks only. A scheme that fails to draw is
  // replaced, when the input's m_bFrameData is 1, by default bars on a
  // scratch copy: the result keeps its design.
  // The drawing given must be a construction-drawing pen; any other
  // drawing is not drawn into (0).
  int DrawSGT(DXF* pen, int unused, int skipSection) override;
  // Book picture 0 (bars and areas) or 1 (sizes and forces) inserted into
  // the drawing; 1. The colour field is not read: the pictures are drawn
  // in the pens' own colours.
  int CreateJt(int kind, CBase_SGT* drawing, CChang* field) override;

  // Drawing widths between the inner stirrup legs of both records of a
  // scheme bound to its input; 1, or 0 unbound.
  static int SetGuJinWei(CZhuXuanJinRes& res);
  int CheckXuanJinData() const;
  int CheckGouZao() const { return 1; }
  int TestLeague(CZhuXuanJinRes&, int) const { return 1; }

  // Input checks, run before any area is designed.
  int CheckData() override { return 1; }
  // 1 when the section may be designed; 0 when its sizes are refused. Code
  // warnings ("注意:...") go on. May switch symmetric bars on for biaxial
  // tension.
  int CheckDataBase();
  // 1 when the diameter and spacing ranges are usable; changes nothing.
  int CheckDataForXuanJin();

  // Candidate lists. Each tightens the input's range by the detailing rules
  // and keeps the code's diameters (standard spacings) inside it; 0 when
  // none is left or the code offers none.
  int SetZJList();
  // For a longitudinal scheme (dZJ its larger diameter) only the stirrup
  // diameters are rebuilt; otherwise the spacings too.
  int SetGJList(bool fromScheme = false, int dZJ = 0);

  int Get_ZJ_GouZaoMinD() const { return 12; }
  int Get_GJ_GouZaoMinD(int dZJ) const;
  int Get_JiaLiJinMinD() const { return 12; }
  // Largest stirrup spacing by detailing (mm). With bFromBars 1, dminBars is
  // the smallest longitudinal diameter of the chosen scheme's main faces;
  // rho is its longitudinal ratio (0 for a scheme without bars). A governing
  // seismic rule writes its explanation into note (when given).
  int Get_GJ_GouZaoMaxS(int bFromBars, char* note, int dminBars = 50, float rho = 0) const;

  // The top and bottom faces under Nk, Mxk; 0 for a shape it cannot check.
  int Cal_LieFeng();
  // The left and right faces under Nk, Myk (the input and the scheme are
  // turned for the check and restored).
  int Cal_LieFeng_X();
  // Equivalent diameter of one face's rows, or of all four faces of the
  // chosen scheme, with its formula text (at most `size` bytes).
  float GetDengXiaD(const CZongJinOneEdge& face, char* text, size_t size) const;
  float GetDengXiaD(char* text, size_t size) const;

  // The main faces of the design: sets the input's m_nFangXiang (1 top and
  // bottom, 0 left and right) and returns it.
  int GetPeiJinFangXiang();
  // A constructional column's total area by its detailing ratio; 1.
  int CalColumnGZ(CZhuJMResult& r) const;

  // Stirrup legs of the two directions (m_nGJZhi1 along the main faces) for
  // the required stirrup areas of m_WorkResult; 1 when the candidate
  // diameters and spacings can cover them with those legs, else 0. A round
  // section's count is its number of bars around the ring.
  int XuanGuJin();
  // Largest distance between stirrup legs (mm) by column kind and seismic
  // grade.
  int GetGuJinMaxZhiJu() const;
  // Largest spacing (mm) at which `legs` legs of diameter d give `area`
  // mm2/m; a very large value when nothing is required.
  static int GuJinMaxS(int d, int legs, float area);

  CZhuJMData* m_pData = nullptr;
  CZhuJMResult* m_pResult = nullptr;
  CZhuJMResult m_WorkResult;  // the enlarged areas the selection reads
  int m_nGJZhi1 = 2;
  int m_nGJZhi2 = 2;
  int m_nMaxFangAn = 3;
  float m_fSGTScale = 20.0f;
  CZhuJMData m_DataBak;
  PJ_COLUMN m_pjColumn;
  PJ_COLUMN_FDC m_pjColumnFDC;
  PJ_COLUMN_SPY m_pjColumnSPY;
  PJ_COLUMN_SPY_FDC m_pjColumnSPYFDC;
  PJ_COLUMN_I m_pjColumnI;
  PJ_COLUMN_I_FDC m_pjColumnIFDC;
  // Only the editions with a torsion design have these: the others would
  // announce a wrong edition each time a column is designed.
  std::unique_ptr<PJ_COLUMN_TWIST> m_pjColumnTwist;
  std::unique_ptr<PJ_COLUMN_TWIST_FDC> m_pjColumnTwistFDC;
  CArray<int, int> m_arZJD;  // mm, ascending
  CArray<int, int> m_arGJD;
  CArray<int, int> m_arGJS;
};

// The column calculation for civil-air-defence members: the areas of one
// force set by the reduced cases of that design (symmetric bars through the
// ordinary front end, unequal bars through the civil-air-defence design
// object); everything else is the ordinary calculation's.
class CZhuJMJiSuan_RF : public CZhuJMJiSuan {
 public:
  CZhuJMJiSuan_RF() = default;
  ~CZhuJMJiSuan_RF() override = default;

  int BindData() override {
    m_pData = m_pDataRF;
    return m_pData != nullptr;
  }
  // Each works on m_pDataRF; -1000 when it is not set.
  int JiSuan_MianJi() override;
  int JiSuan_MianJi_XuanJin() override;
  int JiSuan_XuanJin() override;
  // 1; -10 when the tension bars exceed their limit (r is filled); 0 for
  // the cases this design does not cover (biaxial bending, I-sections),
  // reported, r unchanged.
  int CalColumn(COLUMN_TYPE type, CZhuJMResult& r) override;

  PJ_COLUMN_FDC_RF m_pjColumnRF;
  CZhuJMData_RF* m_pDataRF = nullptr;
};

