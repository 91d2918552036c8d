// The entries a program calls after loading the library by file name. Each runs
// one modal dialog on the caller's model in place: nothing is copied back and
// nothing undone on cancel, and the caller saves the model afterwards.
#pragma once

class CCapdesignData;

extern "C" {
// The pile-anchor analysis: 1 when the dialog was left with "返回" (cancel), else 0.
__attribute__((visibility("default"))) int Dlg_ZM(CCapdesignData* model);
// The construction drawings of the calculated structure: the same results.
__attribute__((visibility("default"))) int Dlg_SGT(CCapdesignData* model);
}
