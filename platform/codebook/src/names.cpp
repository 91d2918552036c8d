#include "codebook/material.h"
#include "codebook/tables.h"

namespace {

struct CodeName {
  int edition;
  int kind;
  const char* number;
  const char* title;
  const char* shortTitle;
  const char* full;
};

// Concrete structures codes (kind 1) and the high-rise codes read with them (kind 4096).
constexpr CodeName kNames[] = {
    {89, 1, "GBJ 10-89", "《混凝土结构设计规范》", "混凝土规范", "《混凝土结构设计规范》GBJ 10-89"},
    {96, 1, "DL/T 5057-1996", "《水工混凝土结构设计规范》", "水工混凝土规范",
     "《水工混凝土结构设计规范》DL/T 5057-1996"},
    {2002, 1, "GB 50010-2002", "《混凝土结构设计规范》", "混凝土规范", "《混凝土结构设计规范》GB 50010-2002"},
    {2008, 1, "SL 191-2008", "《水工混凝土结构设计规范》", "水工混凝土规范",
     "《水工混凝土结构设计规范》SL 191-2008"},
    {2010, 1, "GB 50010-2010", "《混凝土结构设计规范》", "混凝土规范", "《混凝土结构设计规范》GB 50010-2010"},
    {85, 1, "JTJ 023-85", "《公路钢筋混凝土及预应力混凝土桥涵设计规范》", "公路桥涵规范",
     "《公路钢筋混凝土及预应力混凝土桥涵设计规范》JTJ 023-85"},
    {2004, 1, "JTG D62-2004", "《公路钢筋混凝土及预应力混凝土桥涵设计规范》", "公路桥涵规范",
     "《公路钢筋混凝土及预应力混凝土桥涵设计规范》JTG D62-2004"},
    {89, 4096, "JGJ 3-91", "《钢筋混凝土高层建筑结构设计与施工规程》", "高层规程",
     "《钢筋混凝土高层建筑结构设计与施工规程》JGJ 3-91"},
    {2002, 4096, "JGJ 3-2002", "《高层建筑混凝土结构技术规程》", "高规", "《高层建筑混凝土结构技术规程》JGJ 3-2002"},
    {2010, 4096, "JGJ 3-2010", "《高层建筑混凝土结构技术规程》", "高规", "《高层建筑混凝土结构技术规程》JGJ 3-2010"},
};

}  // namespace

const char* GF_GetGuiFanName(int edition, int kind, int form) {
  int ed = edition;
  bool known = false;
  for (const CodeName& n : kNames) known = known || n.edition == edition;
  // Editions without a high-rise code of their own read the national one of their tables;
  // an unknown edition reads the names of the tables that serve it.
  if (!known || kind == 4096) ed = codebook::TableEdition(edition);
  if (kind == 4096 && (ed == 96 || ed == 2008)) ed = ed == 96 ? 89 : 2002;
  for (const CodeName& n : kNames) {
    if (n.edition != ed || n.kind != kind) continue;
    switch (form) {
      case 1: return n.title;
      case 2: return n.shortTitle;
      case 3: return n.full;
      default: return n.number;
    }
  }
  return "";
}
