// The entries a program calls after loading the library by file name. Each runs
// the projection dialog once: the hosted entry on the caller's data object in
// place, the stand-alone ones on a data object of their own.
#pragma once

class CWedge_TYEXT;

extern "C" {
// 1 when the dialog was cancelled, 0 after a calculation or the menu's "返回".
__attribute__((visibility("default"))) int Dlg_CPTY(CWedge_TYEXT* data);
// Stand-alone in the work folder given.
__attribute__((visibility("default"))) int Dlg_CPTY_CORIX(const char* workPath);
// Stand-alone statistics of the structural planes of a file; 0 without a dialog when the file is refused.
__attribute__((visibility("default"))) int Dlg_CPTY_CORIX_AutoCAD(const char* workPath, const char* planeFile);
}
