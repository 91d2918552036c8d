// The result documents' base: one identifier-line form with the item files.
#include "drawkit3d/jsresultbase.h"

#include "drawkit3d/jsbasedata.h"

int CJsResultBase::SetBiaoShi(FILE* fp, char* kind) { return CJsBaseData().SetBiaoShi(fp, kind); }

int CJsResultBase::CheckBiaoShi(FILE* fp, char* kind) { return CJsBaseData().CheckBiaoShi(fp, kind); }

int CJsResultBase::SaveData_Ex(char*) { return 0; }
