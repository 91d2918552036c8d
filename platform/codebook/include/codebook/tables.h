// The material tables behind the look-ups of material.h.
//
// Each edition has two tables, "concrete_<edition>.csv" and "rebar_<edition>.csv",
// for the editions 89, 96, 2002, 2008 and 2010. The library carries a compiled-in
// copy of every table and, on its first look-up, replaces each by the file of that
// name in the program folder's "Table/" subfolder when one is there (names matched
// without regard to letter case). A file that cannot be read as a table is reported
// once and the compiled-in copy stays in use.
//
// Table format (text, GBK or UTF-8): lines starting with '#' are comments; the first
// other line names the columns; then one row per grade, comma-separated.
//   concrete: grade,fc,fcm,ft,fck,fcuk,ftk,Ec,Gc,nu,alpha
//   rebar:    code,name,fy,fyc,fyk,Es,diameters   (diameters separated by blanks)
#pragma once

#include "mfc/cstring.h"

namespace codebook {

// The table edition that serves an edition number (see material.h).
int TableEdition(int edition);

// "concrete_2002.csv" and "rebar_2002.csv" for table edition 2002.
CString ConcreteTableName(int tableEdition);
CString RebarTableName(int tableEdition);

// The folder read at start-up: the program folder's "Table/" subfolder.
CString DefaultTableFolder();

// Rebuilds every table from the compiled-in copies, then takes each table file
// found in `folder`. A damaged file is reported through AfxMessageBox and its
// compiled-in table kept. Returns the number of files taken.
int LoadTables(const char* folder);

// Rebuilds every table from the compiled-in copies only.
void UseBuiltInTables();

}  // namespace codebook
