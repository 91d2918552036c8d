// Operations of the beam construction drawing not yet built.
#include "calcore/LiangSGT.h"

#pragma GCC diagnostic ignored "-Wunused-parameter"

int CLiangSGT::IniZongJinArray(int n) { return 0; }
int CLiangSGT::ResetShangZJ() { return 0; }
int CLiangSGT::ResetShangZJ(int i) { return 0; }
int CLiangSGT::SetZJLaTongAll(int i) { return 0; }
int CLiangSGT::SetZJLaTongOnePai(int i) { return 0; }
int CLiangSGT::SetZJLaTongOne(int i) { return 0; }
int CLiangSGT::SetZJDaJie(int i) { return 0; }
int CLiangSGT::SetZJDaJieAll(int i) { return 0; }
int CLiangSGT::SetZJGouZao(int i) { return 0; }
int CLiangSGT::ResetGouZaoDaJie(int i) { return 0; }
int CLiangSGT::ModifyJMShangZJ(int iSuc, int iDes) { return 0; }
int CLiangSGT::GJBianHaoGuiBing() { return 0; }
int CLiangSGT::IniGuiBingBianHao() { return 0; }
int CLiangSGT::SetGuJinHao() { return 0; }
int CLiangSGT::SetGangJinStartHao(CLiangSGT& save, int nDir) { return 0; }
int CLiangSGT::GetZongJinNum(int nHao) const { return 0; }
int CLiangSGT::GetGuJinNum(int nHao, int aCount[]) { return 0; }
int CLiangSGT::GetLaJinNum(int nHao, int aCount[]) const { return 0; }
int CLiangSGT::GetGuJinD(int nHao) const { return 0; }
int CLiangSGT::GetLaJinD(int nHao) const { return 0; }
float CLiangSGT::GetGuJinJiaMiQuLen(int i) { return 0; }
int CLiangSGT::GetDaJieDistJiaMiQu(int i, int bLa) { return 0; }
int CLiangSGT::GetZongJinEnd_id(int k) { return 0; }
int CLiangSGT::GetGJAll(CArray<sGJ_All, const sGJ_All&>& aAll, float aWeight[]) { return 0; }
CString CLiangSGT::CheckRes() { return CString(); }
int CLiangSGT::AfterModifyZJ(int i, int nKind, int bKua, int nFlag, float fAs) { return 0; }
int CLiangSGT::AdjustZJ(CZongJinOneEdge& edge, int i, int nKind, int bKua, int nFlag, float fAs) { return 0; }
int CLiangSGT::ReXuanJin(CZongJinOneEdge& edge, int i, int nKind, int bKua, int nFlag, float fAs) { return 0; }
int CLiangSGT::XuanJin1Pai(CZongJinOneEdge& edge, int i, float fAsNeed, int bKua, int bNoWidth) { return 0; }
int CLiangSGT::XuanJin23Pai(CZongJinOneEdge& edge, int i, float fAsNeed, int bKua) { return 0; }
int CLiangSGT::GetDiam(int d, int nStep, int nGrade) { return 0; }
float CLiangSGT::GetZhiZuoLaTongMaxAs(int iFrom, int iStart) { return 0; }
int CLiangSGT::AddInto_aD(int aD[10], int d) { return 0; }
int CLiangSGT_GB::SetBaseValue(CLiangSGT::LIANG_SGT_TYPE nType, int nKangZhen, int nKua, float fBiaoGao, int nHunNingTu, int nZongJinJiBie, int nGuJinJiBie, float fXuanTiaoHZuo, float fXuanTiaoHYou, int bXuanTiaoZuo, int bXuanTiaoYou) { return 0; }
int CLiangSGT_GB::SetSGTParameter(const char* szName, int nPouMianHao, int nGangJinHao, float fBiLiXiangTu, float fBiLiPouMian, float fBiLiTuZhi, int bInsertCad, int nOption, int nDaJieFangShi, float fBanHou, int bBanZuo, int bBanYou, float fXiShu) { return 0; }
int CLiangSGT_GB::Data2LiangSGT(int bMerge, float fTol) { return 0; }
int CLiangSGT_GB::RestoreResult() { return 0; }
int CLiangSGT_GB::CheckSteels() { return 0; }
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
int CLiangSGT_GB::IniDCountD(CDCount_GB aCount[15]) { return 0; }
int CLiangSGT_GB::GetDFirst(int& d, int n, int* aD) { return 0; }
int CLiangSGT_GB::GetDFinallyAndRestore(int n, int d, CLiangJMResult* aRes, int nKind) { return 0; }
