// Document operations: opening a drawing, or creating a drawing file and
// opening it, in the host's application context; filling a new or existing
// drawing file through a call-back; document locks. Drawing files here are
// DXF: the host's own binary format has neither reader nor writer outside it.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "objectarx/host.h"

namespace VrShareArxFun {

// The document's lock mode before the call; a null document is the current one.
arx::LockMode LockAcApDoc(arx::LockMode mode, arx::Document* doc);
// The open document of that file (letter case aside), or null.
arx::Document* GetAcApDocument(const char* path);

// All open documents; 330 when there are none.
int GetAllAcApDocuments(std::vector<arx::Document*>& docs);
// Makes the document current and write-locks it (lock set) or unlocks it:
// 1, 0 for a document that is not open, -1 (with a line) on a failure.
int SetCurrentDoc(arx::Document* doc, int lock);
// With save set the drawing is saved first; a save that fails keeps the
// document open and is the result, so no work is lost unreported.
int CloseAcApDocument(arx::Document* doc, int save);
// Closes every document but the kept ones; the last close's status.
int CloseAllAcApDocument(int save, const std::vector<arx::Document*>* keep);
// Queues the string on the current document's command line.
void sendCommandToAutoCAD(const std::string& command);
// Hands the string to the host's main window as copy data; nothing without
// the window.
void sendCommandToAutoCAD1(const std::string& command);
// The standard file dialog; 335 when nothing was chosen.
int GetFileNavDialog(const char* title, const char* defaultName, const char* ext, const char* unused, int flags,
                     std::string* result);

using AcDbFileFun = arx::ErrorStatus (*)(arx::Database* db, void* data);
// With docFlag 0 the drawing is made without a document and saved to the
// path; otherwise it is saved, then opened as a document for the call-back
// and the command string. The status of the last step.
int NewAcDbFileDoFun(const char* path, void* data, AcDbFileFun fn, int docFlag, const char* command);
// With a command string the document stays open for it to run (its own
// close included): closing it at once would drop the queued save.
int OpenAcDbFileDoFun(const char* path, void* data, AcDbFileFun fn, int docFlag, const char* command);

}  // namespace VrShareArxFun
