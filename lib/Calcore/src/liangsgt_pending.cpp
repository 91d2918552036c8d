// Operations of the beam construction drawing not yet built.
#include "calcore/LiangSGT.h"

#pragma GCC diagnostic ignored "-Wunused-parameter"

// The bodies in this file return 0 at once: they read no argument and change no member, so a call
// leaves the drawing's data as it stood. The 0 therefore says nothing about bars, areas or levels.
int CLiangSGT_GB::SetBaseValue(CLiangSGT::LIANG_SGT_TYPE nType, int nKangZhen, int nKua, float fBiaoGao, int nHunNingTu, int nZongJinJiBie, int nGuJinJiBie, float fXuanTiaoHZuo, float fXuanTiaoHYou, int bXuanTiaoZuo, int bXuanTiaoYou) { return 0; }
int CLiangSGT_GB::SetSGTParameter(const char* szName, int nPouMianHao, int nGangJinHao, float fBiLiXiangTu, float fBiLiPouMian, float fBiLiTuZhi, int bInsertCad, int nOption, int nDaJieFangShi, float fBanHou, int bBanZuo, int bBanYou, float fXiShu) { return 0; }
int CLiangSGT_GB::Data2LiangSGT(int bMerge, float fTol) { return 0; }
int CLiangSGT_GB::RestoreResult() { return 0; }
int CLiangSGT_GB::CheckSteels() { return 0; }
// The result passed by reference comes back unchanged, so its contents are whatever the caller put
// there.
int CLiangSGT_GB::FillEmptyFA(CLiangJMResult& res) { return 0; }
int CLiangSGT_GB::GetSteels(int bMerge) { return 0; }
int CLiangSGT_GB::GetSJiaMi() { return 0; }
int CLiangSGT_GB::Merge(float fTol) { return 0; }
int CLiangSGT_GB::MergeAreas(float fTol) { return 0; }
int CLiangSGT_GB::MergeSteels() { return 0; }
int CLiangSGT_GB::Jihe2LiangSGT() { return 0; }
int CLiangSGT_GB::Steels2LiangSGT() { return 0; }
int CLiangSGT_GB::RestoreJihe() { return 0; }
int CLiangSGT_GB::RestoreSteels() { return 0; }
int CLiangSGT_GB::IniLiangArea(int n, CLiangArea_GB* aArea, CLiangJMResult* aRes, float* aValue, int* aD) { return 0; }
int CLiangSGT_GB::BubbleSortArea(int n, CLiangArea_GB* aArea, int nKind) { return 0; }
int CLiangSGT_GB::MergeAreaAndRestore(int n, CLiangArea_GB* aArea, float fTol, int nKind) { return 0; }
// The fifteen counters are not cleared here; a caller that reads them afterwards must have set
// them itself.
int CLiangSGT_GB::IniDCountD(CDCount_GB aCount[15]) { return 0; }
// d is a reference but is not written, so it needs a value before the call if it is read after it.
int CLiangSGT_GB::GetDFirst(int& d, int n, int* aD) { return 0; }
int CLiangSGT_GB::GetDFinallyAndRestore(int n, int d, CLiangJMResult* aRes, int nKind) { return 0; }
