// The entry a retaining-wall program calls after loading the library by file
// name. It runs one modal dialog on the caller's wall in place: nothing is copied
// back and nothing undone on cancel, and the caller saves the wall afterwards.
#pragma once

class CDTQ_XuanBi_ZP;

extern "C" {
// The prefabricated cantilever (mode 0) or counterfort (mode 1) wall: 1 when the
// dialog was left with "返回" (cancel), else 0. The wall's own class decides
// which kind is calculated; a cantilever handed over in mode 1 is refused (1).
__attribute__((visibility("default"))) int Dlg_ZP(CDTQ_XuanBi_ZP* wall, int mode);
}
