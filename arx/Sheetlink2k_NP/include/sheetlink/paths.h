// Folders: making them, and the host profile's support path.
#pragma once

namespace VrShareMfcFun {
// Without the whole-path flag: 1 when the folder was made, else 0. With it:
// the number of folders made on the way (0 when all existed or on a failure,
// folders made before it stay).
int MakeDir(const char* path, int wholePath);
}  // namespace VrShareMfcFun

namespace VrShareArxFun {
// The support path's longest stored value.
constexpr unsigned kSupportPathRoom = 6000;
// Adds the folder (add non-zero) or removes it. Entries are compared whole and
// in any letter case; the stored list keeps its case. 0, or 3 for an empty
// folder, an unreadable profile or a list that would outgrow its room.
int SetCurProfileSupportPath(const char* folder, int add);
}  // namespace VrShareArxFun
