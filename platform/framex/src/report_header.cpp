#include "framex/report_header.h"

#include <QCoreApplication>
#include <cstdio>
#include <string>

#include "codebook/material.h"
#include "drawkit3d/globals.h"
#include "mfc/encoding.h"
#include "mfc/file.h"

namespace {

struct State {
  bool hasProject = false;
  FramexProjectInfo project;
  CString program;
  CString version = "1.0";
};

State& S() {
  static State s;
  return s;
}

bool BookOpen(const CRTF* rtf) { return rtf != nullptr; }

// Seismic code read with the concrete code of an edition.
const char* SeismicCode(int edition) {
  switch (edition) {
    case 89: return "《建筑抗震设计规范》GBJ 11-89";
    case 2002: return "《建筑抗震设计规范》GB 50011-2001";
    case 2010: return "《建筑抗震设计规范》GB 50011-2010";
    case 96: return "《水工建筑物抗震设计规范》DL 5073-2000";
    case 2008: return "《水工建筑物抗震设计规范》SL 203-97";
    case 85:
    case 2004: return "《公路工程抗震设计规范》JTJ 004-89";
    default: return "";
  }
}

// One line of a text file without its line break; false at the end.
bool ReadLine(FILE* f, std::string& line) {
  line.clear();
  int c;
  bool any = false;
  while ((c = std::fgetc(f)) != EOF) {
    any = true;
    if (c == '\n') break;
    line.push_back(static_cast<char>(c));
  }
  if (!line.empty() && line.back() == '\r') line.pop_back();
  return any;
}

}  // namespace

void SetFramexProjectInfo(const FramexProjectInfo& info) {
  S().project = info;
  S().hasProject = true;
}

void ClearFramexProjectInfo() {
  S().project = FramexProjectInfo();
  S().hasProject = false;
}

int ReadGCXXFile(const char* path, FramexProjectInfo& info) {
  if (!path || !*path) return 0;
  FILE* f = std::fopen(path, "rb");
  if (!f) return 0;
  // The file decides its encoding as a whole, not line by line.
  const enc::StoredEncoding encoding = StoredEncodingOfStream(f).value_or(enc::StoredEncoding::Gbk);
  std::string lines[4];
  for (std::string& l : lines)
    if (!ReadLine(f, l)) break;
  std::fclose(f);
  if (lines[0].compare(0, 3, "\xEF\xBB\xBF") == 0) lines[0].erase(0, 3);
  // A file whose lines are no text holds no project anyone named: its bytes
  // would head every book.
  for (const std::string& l : lines)
    if (!enc::IsTextLine(l)) return 0;
  info.name = enc::StoredToUtf8(lines[0], encoding).c_str();
  info.number = enc::StoredToUtf8(lines[1], encoding).c_str();
  info.designTime = enc::StoredToUtf8(lines[2], encoding).c_str();
  int standard = 0;
  info.standard = std::sscanf(lines[3].c_str(), "%d", &standard) == 1 ? standard : 0;
  return 1;
}

FramexProjectInfo GetFramexProjectInfo() {
  if (S().hasProject) return S().project;
  FramexProjectInfo info;
  CString path = G_strWorkPath + "GCXX.BOX";
  ReadGCXXFile(path.GetString(), info);
  return info;
}

void SetFramexProgramInfo(const char* programName, const char* version) {
  S().program = programName ? programName : "";
  S().version = version ? version : "";
}

const char* GetGuiFanName(int kind, int form) {
  const char* name = GF_GetGuiFanName(G_guifan, kind, form);
  return name ? name : "";
}

int WriteJssName(CRTF* rtf, const CString& title) {
  if (!BookOpen(rtf)) return 0;
  rtf->Push_ENV();
  rtf->SetCurTextStyle(1, 30, 9, 1, 0, 0);
  rtf->InsertText("%s\n", title.GetString());
  rtf->Pop_ENV();
  return 1;
}

int WriteGCXX(CRTF* rtf, const FramexProjectInfo& info) {
  if (!BookOpen(rtf)) return 0;
  rtf->InsertText("工程名称：%s\n", info.name.GetString());
  rtf->InsertText("工程编号：%s\n", info.number.GetString());
  rtf->InsertText("设计时间：%s\n", info.designTime.GetString());
  return 1;
}

int WriteGCXX(CRTF* rtf) {
  if (!BookOpen(rtf)) return 0;
  return WriteGCXX(rtf, GetFramexProjectInfo());
}

int WriteGuiFan(CRTF* rtf, int kinds) {
  if (!BookOpen(rtf)) return 0;
  const char* codes[3] = {(kinds & 1) ? GF_GetGuiFanName(G_guifan, 1, 3) : "",
                          (kinds & 16) ? SeismicCode(G_guifan) : "",
                          (kinds & 4096) ? GF_GetGuiFanName(G_guifan, 4096, 3) : ""};
  rtf->InsertText("设计依据：\n");
  for (const char* c : codes)
    if (c && *c) rtf->InsertText("    %s\n", c);
  return 1;
}

int WriteDivLine(CRTF* rtf) {
  if (!BookOpen(rtf)) return 0;
  rtf->InsertText("%s\n", "────────────────────────────────────────");
  return 1;
}

int WriteQKVer(CRTF* rtf) {
  if (!BookOpen(rtf)) return 0;
  CString program = S().program;
  if (program.IsEmpty() && QCoreApplication::instance())
    program = QCoreApplication::applicationName().toUtf8().constData();
  rtf->InsertText("计算程序：%s  版本：%s\n", program.GetString(), S().version.GetString());
  return 1;
}
