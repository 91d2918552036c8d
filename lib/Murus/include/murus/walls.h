// The classic wall types of the retaining-wall model, each with its own fields,
// outline and data file. Outlines are clockwise, open polygons in the outline
// frame (caller arrays of at least 20 points); every outline also keeps the heel
// and toe bottom points in the base.
#pragma once

#include "murus/anchorbars.h"
#include "murus/dtq_base.h"

namespace murus::io {
// The methods below take these two by reference, so the bare names are enough here. A source that
// calls a member of the reader or writer includes murus/wallio.h for the full classes.
class Reader;
class Writer;
}  // namespace murus::io

// Shared behaviour of the path and stream forms of a wall file: the identifier,
// the type's own lines and the common block.
class CDTQ_Wall : public CDTQ_Base {
 public:
  // Declaring this path form hides the base's other LoadData overloads, the stream form among
  // them; the using lines below bring them back. A concrete type that overrides the stream form
  // has the same problem in reverse and repeats the using lines with CDTQ_Wall, or a call with a
  // path would no longer compile on it.
  int LoadData(char* path) override;
  int SaveData(char* path) override;
  using CDTQ_Base::LoadData;
  using CDTQ_Base::SaveData;
  // Identifier written, and whether a first line is one this type reads.
  virtual const char* WriteTag() const = 0;
  // Virtual with a shared default: CDTQ_XieHeBan and CDTQ_ZhuangBan replace the test, the other
  // types here take it as it is.
  virtual int AcceptTag(const char* firstLine) const;
  virtual const char* ReadTag() const = 0;
  // The type's own lines; a damaged line marks the reader.
  virtual void ReadOwn(murus::io::Reader& r) = 0;
  // The file holds no field names, so a value is known just by its line and its place in that
  // line. The lines, their order and their formats have to match ReadOwn of the same type; a line
  // added here without its Scan there shifts every value after it.
  virtual void WriteOwn(murus::io::Writer& w) = 0;
  // Area and centroid of the body (shear key included where the type has one).
  virtual int GetQiangJiHeCanShu(float& A, float& xc, float& yc);
  // Whole file on an open stream: identifier, own lines, common block, base block.
  int ReadFile(FILE* fp);
  int WriteFile(FILE* fp);
  // Result names of the calculation book and drawings.
  int SetFileName(CString name) override;

 protected:
  // The members are bare pointers that own nothing, so Names() has to hand out string literals or
  // other text that outlives the call. Three of them are printf formats, and their arguments must
  // agree in number, type and order with the examples beside them.
  struct ResultNames {
    const char* sketch;   // "_ZL_JT"
    const char* report;   // "_ZL"
    const char* perCase;  // "第%d种情况的土压力"
    const char* highway;  // "(%d)%s的土压力"
    // Takes the text first and the number second, the reverse of highway: "ab" and 2 give
    // "ab_ZL_TYL2.DXF". Swapping the two would make printf read a number as a pointer.
    const char* drawing;  // "%s_ZL_TYL%d.DXF"
  };
  virtual ResultNames Names() const = 0;
  // A first line of another kind of file.
  virtual void ReportForeign(const char* firstLine) const;
  // Clone-free copy used by the path reader: the concrete types read into a copy of themselves.
  virtual CDTQ_Wall* NewCopy() const = 0;
  // Overwrites the whole object, base part included, with the other one's values.
  virtual void TakeFrom(const CDTQ_Wall& other) = 0;
};

// Goes into every concrete type with its own name as T. NewCopy returns a plain new object that
// the caller has to delete. The cast in TakeFrom is not checked, so the argument must really be a
// T, as an object from the same type's NewCopy is. A class derived from a concrete type needs the
// macro again; without it NewCopy would make just the parent part and lose the added fields.
#define MURUS_WALL_COPY(T)                                              \
  CDTQ_Wall* NewCopy() const override { return new T(*this); }          \
  void TakeFrom(const CDTQ_Wall& o) override { *this = static_cast<const T&>(o); }

// Masonry walls share the material lines of the file.
class CDTQ_QiTiWall : public CDTQ_Wall {
 protected:
  // Under water the weight drops by 10 for the uplift: an entered 23 counts as 13. Any non-zero
  // argument means submerged.
  float Get_QiangTi_Gama(int submerged) override { return submerged ? m_fQiTi_Gama - 10 : m_fQiTi_Gama; }
};

// Toe steps shared by the gravity-family outlines.
struct TaiJie {
  // No member has an initial value, so whoever fills the struct sets each one, the flag included,
  // before handing it on.
  float H, m, s, b1, h1, b2, h2;
  int on;
};

class CDTQ_ZhongLi : public CDTQ_QiTiWall {
 public:
  CDTQ_ZhongLi();
  MURUS_WALL_COPY(CDTQ_ZhongLi)
  int LoadData(FILE* fp) override;
  int SaveData(FILE* fp) override;
  using CDTQ_Wall::LoadData;
  using CDTQ_Wall::SaveData;
  // Up to the comma this is the text of ReadTag. Keep that part the same in both, or the type's
  // own files would no longer carry the identifier it looks for.
  const char* WriteTag() const override { return "DTQ_ZL_V10,4.1"; }
  const char* ReadTag() const override { return "DTQ_ZL_V10"; }
  // A scan of a missing line stores nothing, so its fields keep what the object held before. On
  // the copy made by NewCopy that is the current wall's value, not the initial value declared
  // below, unless the method sets the field first.
  void ReadOwn(murus::io::Reader& r) override;
  void WriteOwn(murus::io::Writer& w) override;
  int GetQiangJiaoDian(float* x, float* y) override;
  float Get_H_Qiang() override { return m_fH; }
  // CDTQ_FuBi, CDTQ_JiaJinTu, CDTQ_MaoGan, CDTQ_MaoDingBan and CDTQ_ZhuangBan do not override
  // this, so the base's version answers for them. A change of its meaning has to be made there as
  // well.
  float Get_X0Po(float d) override;
  int Get_PoXian_ZTWD(float* x, float* y) override;
  void Check_XieTiaoXing();
  int Get_TaiJieNum() const;
  int Out_TiaoJian(FILE* fp);

  float m_fH = 6.5f, m_fB_Ding = 0.66f, m_fB1 = 0.3f, m_fH1 = 0.5f, m_fMianPo = 0.25f, m_fBeiPo = 0.2f;
  float m_fJiDiPoLv = 0.2f;
  int m_bTaiJie = 1;
  float m_fB2 = 0, m_fH2 = 0, m_fB3 = 0, m_fH3 = 0;
  int m_bTaiJieMianPoTong = 1;
  // Starts equal to m_fMianPo, 0.25 here and 0.15 in CDTQ_HengZhong and CDTQ_XieHeBan. Change both
  // initial values together if a new wall is to keep the two alike.
  float m_fTaiJieMianPo = 0.25f;

 protected:
  ResultNames Names() const override;
};

class CDTQ_HengZhong : public CDTQ_QiTiWall {
 public:
  CDTQ_HengZhong();
  MURUS_WALL_COPY(CDTQ_HengZhong)
  int LoadData(FILE* fp) override;
  int SaveData(FILE* fp) override;
  using CDTQ_Wall::LoadData;
  using CDTQ_Wall::SaveData;
  const char* WriteTag() const override { return "DTQ_HZ_V10,4.1"; }
  const char* ReadTag() const override { return "DTQ_HZ_V10"; }
  void ReadOwn(murus::io::Reader& r) override;
  void WriteOwn(murus::io::Writer& w) override;
  int GetQiangJiaoDian(float* x, float* y) override;
  float Get_H_Qiang() override { return m_fH; }
  float Get_X0Po(float d) override;
  void Check_XieTiaoXing();
  int Get_TaiJieNum() const;
  int Get_TaiJieNum_HuiTu() const;
  int Get_Dian(int i, float& x, float& y);
  // Being const, it can report on the fields but not correct them; Check_XieTiaoXing above is not
  // const and may alter them, so the order of the two calls can matter.
  int IsDataValid() const;
  int Get_PoXian_ZTWD(float* x, float* y) override;
  int Out_TiaoJian(FILE* fp);

  float m_fH = 9.6f, m_fH_Shang = 3.4f, m_fB_Ding = 0.66f, m_fTaiKuan = 1.5f;
  float m_fB1 = 0.3f, m_fH1 = 0.5f, m_fB2 = 0, m_fH2 = 0, m_fB3 = 0, m_fH3 = 0;
  // The slopes are signed: m_fBeiPo_Shang and m_fBeiPo_Xia start at 0.2 and -0.2. Code that takes
  // either as a magnitude would turn that part of the outline the other way.
  float m_fMianPo = 0.15f, m_fBeiPo_Shang = 0.2f, m_fBeiPo_Xia = -0.2f, m_fJiDiPoLv = 0.2f;
  int m_bTaiJie = 1;
  int m_bTaiJieMianPoTong = 1;
  float m_fTaiJieMianPo = 0.15f;
  int m_nSheJiTiaoZheng = 0;
  int m_nXiaQiangFangFa = 0;
  // A relief-shelf wall stored under the shared older identifier is not read as this type.
  int m_bFoundXieHeBan = 0;

 protected:
  ResultNames Names() const override;
};

class CDTQ_XieHeBan : public CDTQ_QiTiWall {
 public:
  CDTQ_XieHeBan();
  MURUS_WALL_COPY(CDTQ_XieHeBan)
  // Its own identifier; files of the older form carry the balance-weight one,
  // which this type (and only it) still reads as a relief-shelf wall.
  // The balance-weight wall's identifier: only the item list tells the two kinds apart.
  const char* WriteTag() const override { return "DTQ_HZ_V10,4.1"; }
  const char* ReadTag() const override { return "DTQ_HZ_V10"; }
  int AcceptTag(const char* firstLine) const override;
  void ReadOwn(murus::io::Reader& r) override;
  void WriteOwn(murus::io::Writer& w) override;
  int GetQiangJiaoDian(float* x, float* y) override;
  int GetQiangJiHeCanShu(float& A, float& xc, float& yc) override;
  // Hands back two sets of area and centroid, (A, xc, yc) and (As, xs, ys), where the virtual form
  // above has room for one. It is not declared in CDTQ_Wall, so the caller needs the concrete
  // type.
  int GetQiangJiHeCanShu(float& A, float& xc, float& yc, float& As, float& xs, float& ys);
  float Get_H_Qiang() override { return m_fH; }
  float Get_X0Po(float d) override;
  void Check_XieTiaoXing();
  int Get_TaiJieNum() const;
  int Get_Dian(int i, float& x, float& y);
  int IsDataValid() const;
  int Get_PoXian_ZTWD(float* x, float* y) override;
  int Out_TiaoJian(FILE* fp);

  float m_fH = 10.0f, m_fH_Shang = 4.0f, m_fB_Ding = 1.0f, m_fXieHeBanChang = 2.5f;
  float m_fB1 = 0.3f, m_fH1 = 0.5f, m_fB2 = 0, m_fH2 = 0, m_fB3 = 0, m_fH3 = 0;
  float m_fBan_h1 = 0.5f, m_fBan_h2 = 0.3f, m_fBan_l1 = 0.5f, m_fBan_l2 = 1.0f;
  float m_fMianPo = 0.15f, m_fBeiPo_Shang = 0.2f, m_fBeiPo_Xia = -0.2f, m_fJiDiPoLv = 0.2f;
  int m_bTaiJie = 1;
  // Separate from the masonry weight: the inherited Get_QiangTi_Gama works from m_fQiTi_Gama and
  // does not see this value. A weight calculation that should use it has to read it directly.
  float m_fGama_XieHeBan = 23;
  int m_bTaiJieMianPoTong = 1;
  float m_fTaiJieMianPo = 0.15f;
  int m_nSheJiTiaoZheng = 0;
  int m_nBaoLiu = 0;
  int m_nZhiDian = 0;
  float m_fFenXiangXiShu = 1.0f;
  // Starts at 30, while the field of the same name starts at 3 in CDTQ_BanZhongLi, CDTQ_XuanBi and
  // CDTQ_FuBi. Do not carry a value from one type to another without checking what its own code
  // expects.
  int m_nHNTDengJi = 30;
  float m_fAs = 35;
  int m_nZongJin = 3;
  int m_nBaoLiu2 = 2, m_nBaoLiu3 = 100;

 protected:
  ResultNames Names() const override;
};

// Derives from CDTQ_Wall directly, not from CDTQ_QiTiWall, because its body weight comes from its
// own m_fGama_HNT.
class CDTQ_BanZhongLi : public CDTQ_Wall {
 public:
  CDTQ_BanZhongLi();
  MURUS_WALL_COPY(CDTQ_BanZhongLi)
  const char* WriteTag() const override { return "DTQ_BZL_V10,4.1"; }
  const char* ReadTag() const override { return "DTQ_BZL_V10"; }
  void ReadOwn(murus::io::Reader& r) override;
  void WriteOwn(murus::io::Writer& w) override;
  int GetQiangJiaoDian(float* x, float* y) override;
  float Get_H_Qiang() override { return m_fH; }
  float Get_X0Po(float d) override;
  // The same deduction of 10 as for masonry, but on this type's own field: 25 becomes 15 under
  // water. CDTQ_XuanBi and CDTQ_FuBi repeat the rule, so a change belongs in all three.
  float Get_QiangTi_Gama(int submerged) override { return submerged ? m_fGama_HNT - 10 : m_fGama_HNT; }
  // Constant, since this type has no m_bTaiJie switch and no numbered step fields to count.
  int Get_TaiJieNum() const { return 1; }
  int Get_PoXian_ZTWD(float* x, float* y) override;
  int Out_TiaoJian(FILE* fp);

  float m_fH = 6.5f, m_fB_Ding = 0.66f, m_fDL = 1.3f, m_fDH = 0.6f, m_fDH0 = 0.4f, m_fMianPo = 0.25f,
        m_fBeiPo = 0.2f;
  float m_fAs = 50;
  int m_nBaoLiu = 1;
  float m_fGama_HNT = 25, m_fHNT_Ya = 7.0f, m_fHNT_Jian = 0.8f, m_fHNT_La = 0.53f, m_fGangJin_La = 340;
  int m_nHNTDengJi = 3, m_nGangJinJiBie = 3;

 protected:
  ResultNames Names() const override;
};

class CDTQ_YuYingLi : public CDTQ_QiTiWall {
 public:
  CDTQ_YuYingLi();
  MURUS_WALL_COPY(CDTQ_YuYingLi)
  const char* WriteTag() const override { return "DTQ_YYL_V10,4.1"; }
  const char* ReadTag() const override { return "DTQ_YYL_V10"; }
  void ReadOwn(murus::io::Reader& r) override;
  void WriteOwn(murus::io::Writer& w) override;
  int GetQiangJiaoDian(float* x, float* y) override;
  int GetQiangJiHeCanShu(float& A, float& xc, float& yc) override;
  float Get_H_Qiang() override { return m_fH; }
  float Get_X0Po(float d) override;
  void Check_XieTiaoXing();
  int Get_TaiJieNum() const;
  int Get_PoXian_ZTWD(float* x, float* y) override;
  int Out_TiaoJian(FILE* fp);

  float m_fH = 6.5f, m_fB_Ding = 0.66f, m_fB1 = 0.3f, m_fH1 = 0.5f, m_fMianPo = 0.25f, m_fBeiPo = 0.2f,
        m_fJiDiPoLv = 0.2f;
  int m_bTaiJie = 0;
  float m_fB2 = 0, m_fH2 = 0;
  float m_fMaoGanJianJu = 2.0f, m_fYuLaLi = 100, m_fMaoGuDuan = 3.0f, m_fDingWeiJuLi = 0.4f;
  int m_bTaiJieMianPoTong = 1;
  float m_fTaiJieMianPo = 0.25f;

 protected:
  ResultNames Names() const override;
};

class CDTQ_XuanBi : public CDTQ_Wall {
 public:
  CDTQ_XuanBi();
  MURUS_WALL_COPY(CDTQ_XuanBi)
  int LoadData(FILE* fp) override;
  int SaveData(FILE* fp) override;
  using CDTQ_Wall::LoadData;
  using CDTQ_Wall::SaveData;
  // The same text as ReadTag, without the ",4.1" that the types above write after it.
  const char* WriteTag() const override { return "DTQ_XB_V10"; }
  const char* ReadTag() const override { return "DTQ_XB_V10"; }
  void ReadOwn(murus::io::Reader& r) override;
  void WriteOwn(murus::io::Writer& w) override;
  int GetQiangJiaoDian(float* x, float* y) override;
  float Get_H_Qiang() override { return m_fH; }
  float Get_X0Po(float d) override;
  float Get_QiangTi_Gama(int submerged) override { return submerged ? m_fGama_HNT - 10 : m_fGama_HNT; }
  int Check_XieTiaoXing();
  int GetSection(float* depth);
  float Get_Fai_GangJin(float);
  float Get_B(float depth, float& xb, float& xf);
  int Get_PoXian_ZTWD(float* x, float* y) override;
  // How far the inclined base lies below its front end under the corners (m).
  int GetDH_QingXie(float* out);
  int Out_TiaoJian(FILE* fp);

  float m_fH = 8.5f, m_fB_Ding = 0.4f, m_fDL = 1.5f, m_fDH = 0.5f, m_fDH0 = 0.4f, m_fDL1 = 2.5f, m_fDH1 = 0.5f,
        m_fDH2 = 0.5f;
  float m_fMianPo = 0.1f, m_fBeiPo = 0.2f, m_fJiDiPoLv = 0, m_fXiShu_HuaYi = 0.5f;
  int m_nJiaYe = 0;
  float m_fYB1 = 0, m_fYH1 = 0, m_fYB2 = 0, m_fYH2 = 0;
  float m_fAs = 50;
  float m_fGama_HNT = 25;
  int m_nHNTDengJi = 3, m_nZongJin = 3, m_nBaoLiu1 = 3, m_nBaoLiu2 = 3;
  float m_fLieFengZhiJing = 20;
  int m_nKangJian = 2;
  float m_fLieFengXianZhi = 0.2f;
  int m_bLieFeng = 0;

 protected:
  ResultNames Names() const override;
};

class CDTQ_FuBi : public CDTQ_Wall {
 public:
  CDTQ_FuBi();
  MURUS_WALL_COPY(CDTQ_FuBi)
  int LoadData(FILE* fp) override;
  int SaveData(FILE* fp) override;
  using CDTQ_Wall::LoadData;
  using CDTQ_Wall::SaveData;
  const char* WriteTag() const override { return "DTQ_FB_V10"; }
  const char* ReadTag() const override { return "DTQ_FB_V10"; }
  void ReadOwn(murus::io::Reader& r) override;
  void WriteOwn(murus::io::Writer& w) override;
  int GetQiangJiaoDian(float* x, float* y) override;
  float Get_H_Qiang() override { return m_fH; }
  float Get_QiangTi_Gama(int submerged) override { return submerged ? m_fGama_HNT - 10 : m_fGama_HNT; }
  // Reports 1 whatever the fields hold and changes nothing, so the result is no evidence that the
  // wall's dimensions fit together.
  int Check_XieTiaoXing() { return 1; }
  int GetSection(float* depth);
  float Get_Sita_GangJin(float);
  int Get_H_T(float depth, float& h, float& bf);
  // Overhang of the face plate beyond the end counterforts that the calculation takes.
  float XuanTiao_JiSuan() const { return 0.41f * (m_fFuLeiJianJu - m_fFuLeiHou); }
  int Get_PoXian_ZTWD(float* x, float* y) override;
  int GetDH_QingXie(float* out);
  int Out_TiaoJian(FILE* fp);

  float m_fH = 8.5f, m_fB = 0.4f, m_fDL = 1.5f, m_fDH = 0.5f, m_fDH0 = 0.4f, m_fDL1 = 2.5f;
  // XuanTiao_JiSuan does not read m_fXuanTiao. It works from the other two fields: with these
  // values 0.41 * (5.0 - 0.4) = 1.886, not 2.5. Editing m_fXuanTiao therefore leaves that result
  // as it is.
  float m_fFuLeiJianJu = 5.0f, m_fFuLeiHou = 0.4f, m_fXuanTiao = 2.5f;
  float m_fJiDiPoLv = 0, m_fXiShu_HuaYi = 0.5f;
  float m_fAs = 50, m_fGama_HNT = 25;
  int m_nHNTDengJi = 3, m_nZongJin = 3, m_nBaoLiu1 = 3, m_nBaoLiu2 = 3;
  float m_fLieFengZhiJing = 20;
  int m_nKangJian = 2;
  float m_fLieFengXianZhi = 0.2f;
  int m_bLieFeng = 0;

 protected:
  ResultNames Names() const override;
};

class CDTQ_JiaJinTu : public CDTQ_Wall {
 public:
  // Size of m_fFenDuanGao and m_fFenDuanChang. A count taken from a file or a dialog has to be
  // held within it before it is used as a loop limit.
  static constexpr int kMaxFenDuan = 10;
  // Size of the per-layer arrays. The 0.03 m floor on the spacing does not by itself keep a count
  // within it: 8.2 m at 0.03 m makes about 273 layers, so a loop that indexes these arrays needs
  // this limit too.
  static constexpr int kMaxJinDai = 100;
  CDTQ_JiaJinTu();
  MURUS_WALL_COPY(CDTQ_JiaJinTu)
  const char* WriteTag() const override { return "DTQ_JJT_V10"; }
  const char* ReadTag() const override { return "DTQ_JJT_V10"; }
  void ReadOwn(murus::io::Reader& r) override;
  void WriteOwn(murus::io::Writer& w) override;
  int GetQiangJiaoDian(float* x, float* y) override;
  float Get_H_Qiang() override { return m_fH; }
  // The submerged weight is a value of its own and is not derived: 20 and 10 at first, but raising
  // m_fGama_JiaJin to 22 leaves the submerged weight at 10. Whoever changes one has to consider
  // the other.
  float Get_QiangTi_Gama(int submerged) override { return submerged ? m_fGama_JiaJin_Fu : m_fGama_JiaJin; }
  int SetFileName(CString name) override;
  void SetJinDaiH();
  // Number of strip layers; raises a vertical spacing below 0.03 m to 0.03 m.
  int GetJinDaiNum();
  // The same count without touching the model.
  int JinDaiNum() const;
  int GetJinDaiCanShu(int i, float& depth, float& length, float& width);
  int IsValidate() const;
  int Out_TiaoJian(FILE* fp);

  float m_fH = 8.2f, m_fJinDaiKuan = 19, m_fJinDaiHou = 1, m_fJinDaiLaYingLi = 50, m_fJinDaiMoCa = 0.4f;
  // GetJinDaiNum may write to the vertical spacing: an entered 0.02 is 0.03 after the call, while
  // JinDaiNum leaves it at 0.02. Use the const form where the model must stay as entered, for
  // instance before comparing or saving it.
  float m_fJianJu_ShuiPing = 0.42f, m_fJianJu_ShuZhi = 0.4f;
  int m_nFenDuanNum = 2;
  // Unlike the scalar fields, the arrays of this type have no initial value here. Their entries
  // must be set by the constructor, the reader or the caller before they are read.
  float m_fFenDuanGao[kMaxFenDuan];
  float m_fFenDuanChang[kMaxFenDuan];
  float m_fJinDaiKuanDu[kMaxJinDai];
  int m_bJianJuBuDeng = 0;
  int m_nJinDaiNum = 5;
  float m_fJinDaiJuDing[kMaxJinDai];
  float m_fGama_JiaJin = 20, m_fFai_JiaJin = 35, m_fGama_JiaJin_Fu = 10;
  float m_fJinDaiQiangDuXiShu = 1.0f;
  float m_fXiShu1 = 1.0f, m_fXiShu2 = 2.0f;
  float m_fKangBaTiaoJie = 1.4f, m_fKangLaTiaoJie = 1.0f, m_fQiangDuBiaoZhun = 240, m_fKangLaFenXiang = 1.25f;
  int m_nNeiBuFangFa = 0, m_nNeiBuMuBiao = 2;
  float m_fNeiBu_X0 = -2, m_fNeiBu_Y0 = 10, m_fNeiBu_R = 15;
  // Each Min belongs below its Max. The initial m_fNeiBu_X0, m_fNeiBu_Y0 and m_fNeiBu_R (-2, 10,
  // 15) lie inside these ranges, the second exactly on its upper limit.
  float m_fNeiBu_Xmin = -5, m_fNeiBu_Xmax = 4, m_fNeiBu_Ymin = 5, m_fNeiBu_Ymax = 10;
  float m_fNeiBu_Rmin = 1, m_fNeiBu_Rmax = 25;
  float m_fTuTiaoKuanDu = 0.5f, m_fNeiBu_YuanXinBuChang = 0.5f, m_fNeiBu_BanJingBuChang = 0.2f;
  int m_nNeiBu_BaoLiu = 0;
  int m_nFanXiangTuTiao = 0;
  float m_fC_QiangHou = 10, m_fC_QiangTi = 10, m_fC_DiJi = 10, m_fGama_DiJi_Fu = 10;
  int m_nQiangLeiXing = 0, m_nChaoZaiYaYingLi = 0;

 protected:
  ResultNames Names() const override;
};

// Retaining plates between columns or piles.
struct CDTQ_BanLeiXing {
  float m_fBanHou = 0.15f;
  float m_fBanKuan = 0.6f;
  int m_nBanShu = 8;
};

class CDTQ_MaoGan : public CDTQ_Wall {
 public:
  static constexpr int kMaxBan = 5;
  // Size of each per-anchor array below; m_nMaoGanNum must not exceed it, and valid indices run
  // from 0 to the count less one.
  static constexpr int kMaxMaoGan = 25;
  CDTQ_MaoGan();
  MURUS_WALL_COPY(CDTQ_MaoGan)
  int LoadData(FILE* fp) override;
  int SaveData(FILE* fp) override;
  using CDTQ_Wall::LoadData;
  using CDTQ_Wall::SaveData;
  const char* WriteTag() const override { return "DTQ_MG_V10"; }
  const char* ReadTag() const override { return "DTQ_MG_V10"; }
  void ReadOwn(murus::io::Reader& r) override;
  void WriteOwn(murus::io::Writer& w) override;
  int GetQiangJiaoDian(float* x, float* y) override;
  float Get_H_Qiang() override { return m_fH; }
  // Fixed figures with no field behind them, 10 apart for the uplift. CDTQ_MaoDingBan and
  // CDTQ_ZhuangBan hold the same pair in their own overrides, so a new value has to be entered in
  // all three.
  float Get_QiangTi_Gama(int submerged) override { return submerged ? 14.5f : 24.5f; }
  // Supplies the bar segments for the overall stability, one index per bar across the four arrays.
  // No length is passed, so the caller sizes the arrays for the type's capacity: 25 bars here, 10
  // in CDTQ_MaoDingBan.
  int Get_JinDai_ZTWD(float* x1, float* y1, float* x2, float* y2) override;
  int IsDataValid() const;
  // Design pull of anchor i whose part beyond the slip surface runs from (x1, y1) to (x2, y2), kN.
  float Get_JinDai_Ti(int i, float x1, float y1, float x2, float y2);
  // Highway pull-out capacities: Pd[0], Pd[1] of the steel, Pd2 bar-grout, Pd3 grout-ground (kN).
  void GetPd(int i, float* Pd, float& Pd2, float& Pd3, const float* px, const float* py);
  int Out_TiaoJian(FILE* fp);

  float m_fH = 8.5f, m_fBeiPo = 0, m_fLeiZhuKuan = 0.45f, m_fLeiZhuGao = 0.45f, m_fLeiZhuJianJu = 2.5f;
  int m_nBanLeiXingNum = 2;
  CDTQ_BanLeiXing m_Ban[kMaxBan];
  int m_nMaoGanNum = 3;
  // Entry i of each array describes the same anchor, so inserting or deleting one means shifting
  // all four, along with any per-anchor data kept elsewhere.
  float m_fMaoGanJiao[kMaxMaoGan], m_fMaoGanJuDing[kMaxMaoGan], m_fZiYouDuan[kMaxMaoGan], m_fMaoGuDuan[kMaxMaoGan];
  CMaoGan_GLHY m_MaoGan_GLHY;
  float m_fFrb_DiJi = 120, m_fFrb_TianTu = 120, m_fK1 = 1.8f, m_fK2 = 2.0f;
  float m_fGangJinZhiJing = 20, m_fMaoKongZhiJing = 100, m_fFy = 235000, m_fC_ShaJiangYanShi = 123,
        m_fC_GangJinShaJiang = 2400;
  int m_nZhuDiZhiCheng = 1;
  int m_nHNT_LiZhu = 3, m_nZongJin_LiZhu = 3, m_nGuJin_LiZhu = 2;
  float m_fGuJinJianJu = 200, m_fAs_LiZhu = 35;
  int m_nHNT_Ban = 3, m_nZongJin_Ban = 3;
  float m_fAs_Ban = 35;

 protected:
  ResultNames Names() const override;
};

class CDTQ_MaoDingBan : public CDTQ_Wall {
 public:
  static constexpr int kMaxBan = 5;
  static constexpr int kMaxLaGan = 10;
  CDTQ_MaoDingBan();
  MURUS_WALL_COPY(CDTQ_MaoDingBan)
  const char* WriteTag() const override { return "DTQ_MDB_V10"; }
  const char* ReadTag() const override { return "DTQ_MDB_V10"; }
  void ReadOwn(murus::io::Reader& r) override;
  void WriteOwn(murus::io::Writer& w) override;
  int GetQiangJiaoDian(float* x, float* y) override;
  float Get_H_Qiang() override { return m_fH; }
  float Get_QiangTi_Gama(int submerged) override { return submerged ? 14.5f : 24.5f; }
  int Get_JinDai_ZTWD(float* x1, float* y1, float* x2, float* y2) override;
  float Get_Ep_QiangQian(float h, float gama, float fai, float c, float delta) override;
  // Takes the same five inputs as Get_Ep_QiangQian and adds the outputs p1 and p2. Both are
  // overridden here; a change to the pressure rule in one needs the same change in the other, or
  // their results part.
  float Get_Ep_FenBu_QiangQian(float h, float gama, float fai, float c, float delta, float& p1, float& p2) override;
  int Js_ZheJianXS(float fai, float h, float& psi1, float& psi2) const;
  // Coulomb passive coefficient of the face (inclination 1:m) against the soil.
  float Kp_Coulomb(float fai, float delta) const;
  // Takes c, which Kp_Coulomb has no argument for. Neither takes a height or a unit weight, so
  // those have to come in where the caller combines the two.
  float Pc_Coulomb(float fai, float c, float delta) const;
  // Design pull of tie rod i: the least of the rod, the passive wedge and the plate bearing, kN.
  float Get_JinDai_Ti(int i, float x1, float y1, float x2, float y2);
  int Out_TiaoJian(FILE* fp);

  float m_fH = 8.5f, m_fBeiPo = 0, m_fLeiZhuKuan = 0.45f, m_fLeiZhuGao = 0.45f, m_fLeiZhuJianJu = 2.5f;
  int m_nBanLeiXingNum = 2;
  CDTQ_BanLeiXing m_Ban[kMaxBan];
  int m_nMaoGanNum = 3;
  // Parallel arrays again, entry i of all five for tie rod i. At most kMaxLaGan (10) rods fit,
  // fewer than the 25 of CDTQ_MaoGan, so a count valid there may be too large here.
  float m_fBaoLiu[kMaxLaGan], m_fMaoGanJuDing[kMaxLaGan], m_fMaoGanChang[kMaxLaGan], m_fMaoDingBanKuan[kMaxLaGan],
      m_fMaoDingBanGao[kMaxLaGan];
  float m_fGangJinZhiJing = 20, m_fFy = 235000;
  int m_nZhuDiZhiCheng = 1;
  int m_nHNT_LiZhu = 3, m_nZongJin_LiZhu = 3, m_nGuJin_LiZhu = 2;
  float m_fGuJinJianJu = 200, m_fAs_LiZhu = 35;
  int m_nHNT_Ban = 3, m_nZongJin_Ban = 3;
  float m_fAs_Ban = 35, m_fNeiLiXiShu = 1.0f;

 protected:
  ResultNames Names() const override;
};

class CDTQ_SoilLayer_HorCZL {
 public:
  int Set_CFai(float a, float b, float c, float d);
  int Get_Yihi(float& a, float& b) const;
  int m_nLeiXing = 0;
  float m_fV1 = 30, m_fV2 = 0.5f, m_fV3 = 0.3f, m_fV4 = 10;
  float m_fR1 = 0, m_fR2 = 0, m_fR3 = 0, m_fR4 = 30;
};

// Layer table held by value inside the pile wall, so NewCopy and TakeFrom carry it along with the
// rest. The layers in use are the first m_nLayerNum of the fixed array.
class CDTQ_Soil_HorCZL {
 public:
  static constexpr int kMax = 20;
  int SetBiaoZhun(int n, int standard);
  int SaveData(murus::io::Writer& w) const;
  // Reads from the wall's own reader and so continues at the line where the wall's reading stands.
  // The call has to sit at the same place in the wall's sequence as SaveData does in the writing,
  // and a layer count from the file has to be held to kMax before it indexes m_Layer.
  int LoadData(murus::io::Reader& r);
  int m_nOption1 = 1;
  float m_fValue = 0;
  int m_nOption2 = 1;
  CDTQ_SoilLayer_HorCZL m_Layer[kMax];
  int m_nLayerNum = 1;
  int m_nBiaoZhun = 0;
};

class CDTQ_ZhuangBan : public CDTQ_Wall {
 public:
  static constexpr int kMaxBan = 5;
  static constexpr int kMaxTuCengQR = 20;
  CDTQ_ZhuangBan();
  MURUS_WALL_COPY(CDTQ_ZhuangBan)
  int LoadData(FILE* fp) override;
  int SaveData(FILE* fp) override;
  using CDTQ_Wall::LoadData;
  using CDTQ_Wall::SaveData;
  const char* WriteTag() const override { return "DTQ_ZB_V20"; }
  const char* ReadTag() const override { return "DTQ_ZB_V20"; }
  // Overridden together with ReportForeign: one decides whether a first line belongs to this type,
  // the other answers for a line that does not. A newly accepted identifier may call for a change
  // in both.
  int AcceptTag(const char* firstLine) const override;
  void ReportForeign(const char* firstLine) const override;
  void ReadOwn(murus::io::Reader& r) override;
  void WriteOwn(murus::io::Writer& w) override;
  int GetQiangJiaoDian(float* x, float* y) override;
  // No height is stored for this type; it is the pile length less the embedded depth, 16 - 6 = 10
  // at first. Changing either length moves it, and it falls to zero or below once the embedment
  // reaches the full length.
  float Get_H_Qiang() override { return m_fZhuangChang - m_fQianRuShenDu; }
  float Get_QiangTi_Gama(int submerged) override { return submerged ? 14.5f : 24.5f; }
  // True for the values 0 and 4 alone. The field tested is the wall's inherited m_nBiaoZhun; the
  // table m_Soil has a member of the same name that this test does not look at.
  virtual int IsYanSuanCZL() { return m_nBiaoZhun == 0 || m_nBiaoZhun == 4; }
  int Out_TiaoJian(FILE* fp);

  float m_fZhuangChang = 16, m_fQianRuShenDu = 6;
  int m_nJieMianXingZhuang = 1;
  float m_fZhuangKuan = 1.0f, m_fZhuangGao = 1.5f, m_fZhuangJing = 1.5f, m_fZhuangJianJu = 4.0f;
  int m_nBanLeiXingNum = 2;
  CDTQ_BanLeiXing m_Ban[kMaxBan];
  int m_nQianRuTuCengNum = 1;
  // Entry i of all five arrays belongs to the same embedded layer, and m_nQianRuTuCengNum counts
  // those in use, at most kMaxTuCengQR. m_Soil keeps its own layers and its own count, so altering
  // one set does not alter the other.
  float m_fTuCengHou[kMaxTuCengQR], m_fTuCengGama[kMaxTuCengQR], m_fXiShuM[kMaxTuCengQR], m_fXiShuC[kMaxTuCengQR],
      m_fXiShuK[kMaxTuCengQR];
  CDTQ_Soil_HorCZL m_Soil;
  int m_nZhuDiZhiCheng = 1, m_nJiSuanFangFa = 0;
  float m_fA1 = 0, m_fA = 0;
  int m_nPeiJinXingShi = 1;
  int m_nHNT_Zhuang = 3, m_nZongJin_Zhuang = 3, m_nGuJin_Zhuang = 2;
  float m_fGuJinJianJu = 200, m_fLaQuFanWei = 90, m_fYaLaBi = 0.5f, m_fAs_Zhuang = 35, m_fAs_Ban = 35;
  int m_nHNT_Ban = 3, m_nZongJin_Ban = 3;

 protected:
  ResultNames Names() const override;
};

// Tip text of the landslide-thrust input of the anti-slide walls.
void Get_VAV_HPTL_TS(CString& text);
