/*
 * Default hooks that do nothing and report 1 to the caller.
 */
#include "calcore/JiSuanBase.h"

int CJiSuanBase::CreatePrompt() { return 1; }
int CJiSuanBase::ExtFunc() { return 1; }
int CJiSuanBase::ExtMenuItem() { return 1; }
int CJiSuanBase::EndACADConect(int, int) { return 1; }
