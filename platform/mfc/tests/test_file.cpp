#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "mfc/durability.h"
#include "mfc/file.h"
#include "mfc/paths.h"
#include "suite/test_support.h"

namespace fs = std::filesystem;

namespace {

using suite_test::ReadFile;

struct TempDir : suite_test::TempDir {
  TempDir() : suite_test::TempDir("mfc_test"), path(Path()) {}
  fs::path path;
  std::string file(const char* name) const { return File(name); }
};

size_t count_files(const fs::path& dir) {
  return static_cast<size_t>(std::distance(fs::directory_iterator(dir), fs::directory_iterator()));
}

}  // namespace

TEST(CFile, CreateReplacesTargetOnlyOnClose) {
  TempDir d;
  const std::string target = d.file("a.bin");
  { std::ofstream(target) << "old"; }
  CFile f;
  ASSERT_TRUE(f.Open(target.c_str(), CFile::modeCreate | CFile::modeWrite));
  f.Write("new data", 8);
  EXPECT_EQ(ReadFile(target), "old");  // still the old file while writing
  EXPECT_TRUE(f.Close());
  EXPECT_EQ(ReadFile(target), "new data");
  EXPECT_EQ(count_files(d.path), 1u);
}

TEST(CFile, AbortKeepsTheOldFile) {
  TempDir d;
  const std::string target = d.file("a.bin");
  { std::ofstream(target) << "old"; }
  {
    CFile f(target.c_str(), CFile::modeCreate | CFile::modeWrite);
    f.Write("half", 4);
    f.Abort();
  }
  EXPECT_EQ(ReadFile(target), "old");
  EXPECT_EQ(count_files(d.path), 1u);
}

TEST(CFile, OpenInMissingFolderFails) {
  CFile f;
  EXPECT_FALSE(f.Open("/nonexistent_dir_xyz/a.bin", CFile::modeCreate | CFile::modeWrite));
  EXPECT_FALSE(f.Open("/nonexistent_dir_xyz/a.bin", CFile::modeRead));
}

TEST(CSaveFile, CommitAndDiscard) {
  TempDir d;
  const std::string target = d.file("item.dat");
  {
    CSaveFile s;
    FILE* fp = s.Open(target.c_str(), "w");
    ASSERT_NE(fp, nullptr);
    std::fputs("Fenbed_V40\n", fp);
    EXPECT_TRUE(s.Commit());
  }
  EXPECT_EQ(ReadFile(target), "Fenbed_V40\n");
  {
    CSaveFile s;
    FILE* fp = s.Open(target.c_str(), "w");
    std::fputs("broken", fp);
    // no Commit: an error path
  }
  EXPECT_EQ(ReadFile(target), "Fenbed_V40\n");
  EXPECT_EQ(count_files(d.path), 1u);
  EXPECT_EQ(fs::status(target).permissions() & fs::perms::owner_read, fs::perms::owner_read);
}

TEST(CArchive, ScalarsAndStringsInClassLibraryLayout) {
  TempDir d;
  const std::string target = d.file("a.arc");
  {
    CFile f(target.c_str(), CFile::modeCreate | CFile::modeWrite);
    CArchive ar(&f, CArchive::store);
    ar << 1.0f << -2 << static_cast<WORD>(0x1234) << static_cast<BYTE>(7) << CString("软土") << 2.5;
    ar.WriteCount(3);
    ar.WriteCount(70000);
    ar << CString(std::string(300, 'x'));
    ar.Close();
    ASSERT_TRUE(f.Close());
  }
  const std::string bytes = ReadFile(target);
  const std::string head("\x00\x00\x80\x3F" "\xFE\xFF\xFF\xFF" "\x34\x12" "\x07" "\x04\xC8\xED\xCD\xC1", 16);
  EXPECT_EQ(bytes.substr(0, 16), head);
  // count 3 as a word, 70000 escaped; then a 300-byte string with its 0xFF + word prefix
  EXPECT_EQ(bytes.substr(24, 2), std::string("\x03\x00", 2));
  EXPECT_EQ(bytes.substr(26, 6), std::string("\xFF\xFF\x70\x11\x01\x00", 6));
  EXPECT_EQ(bytes.substr(32, 3), std::string("\xFF\x2C\x01", 3));

  CFile f(target.c_str(), CFile::modeRead);
  CArchive ar(&f, CArchive::load);
  float a; int b; WORD c; BYTE e; CString s; double g; CString big;
  ar >> a >> b >> c >> e >> s >> g;
  DWORD n1 = ar.ReadCount(), n2 = ar.ReadCount();
  ar >> big;
  EXPECT_FALSE(ar.IsError());
  EXPECT_EQ(a, 1.0f); EXPECT_EQ(b, -2); EXPECT_EQ(c, 0x1234); EXPECT_EQ(e, 7);
  EXPECT_EQ(s, "软土"); EXPECT_EQ(g, 2.5); EXPECT_EQ(n1, 3u); EXPECT_EQ(n2, 70000u);
  EXPECT_EQ(big.GetLength(), 300);
}

TEST(CArchive, ShortReadSetsErrorAndYieldsZero) {
  TempDir d;
  const std::string target = d.file("short.arc");
  { std::ofstream(target, std::ios::binary) << std::string("\x01\x02", 2); }
  CFile f(target.c_str(), CFile::modeRead);
  CArchive ar(&f, CArchive::load);
  int v = 99;
  ar >> v;
  EXPECT_TRUE(ar.IsError());
  EXPECT_EQ(v, 0x0201);
  CString s("keep");
  ar >> s;  // nothing left: the string is empty, the error stays
  EXPECT_TRUE(ar.IsError());
}

TEST(CStdioFile, DecidesTheEncodingOnceForTheWholeFile) {
  struct Case {
    const char* what;
    std::string bytes;
    std::vector<std::string> lines;
  };
  // The UTF-8 of "沉降" is byte for byte the GBK of "娌夐檷".
  const std::string utf8AlsoGbk = "\xE6\xB2\x89\xE9\x99\x8D";
  const Case cases[] = {
      {"GBK with CR LF", "\xC8\xED\xCD\xC1\r\nlast", {"软土", "last"}},
      {"UTF-8 whose bytes are also GBK", utf8AlsoGbk + "\n" + utf8AlsoGbk, {"沉降", "沉降"}},
      {"UTF-8 that cannot be GBK", "软土\n沉降\n", {"软土", "沉降"}},
      {"UTF-8 with a byte-order mark", "\xEF\xBB\xBF沉降\n沉降", {"沉降", "沉降"}},
      {"a UTF-8 line in a GBK file is GBK too", "\xC8\xED\xCD\xC1\n" + utf8AlsoGbk, {"软土", "娌夐檷"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TempDir d;
    const std::string target = d.file("t.txt");
    { std::ofstream(target, std::ios::binary) << c.bytes; }
    CStdioFile f(target.c_str(), CFile::modeRead);
    std::vector<std::string> got;
    CString line;
    while (f.ReadString(line)) got.push_back(line.str());
    EXPECT_EQ(got, c.lines);
  }
}

TEST(CStdioFile, WhatItWritesReadsBackUnchanged) {
  TempDir d;
  const std::string target = d.file("names.txt");
  const std::vector<std::string> names = {"娌夐檷", "鍦板熀澶勭悊", "K1+200 宸ュ悗娌夐檷", "软土"};
  {
    CStdioFile f(target.c_str(), CFile::modeCreate | CFile::modeWrite);
    for (const std::string& n : names) f.WriteString((n + "\n").c_str());
    ASSERT_TRUE(f.Close());
  }
  CStdioFile f(target.c_str(), CFile::modeRead);
  std::vector<std::string> got;
  CString line;
  while (f.ReadString(line)) got.push_back(line.str());
  EXPECT_EQ(got, names);
}

TEST(Paths, FolderJoinAndCaseInsensitiveLookup) {
  TempDir d;
  { std::ofstream(d.file("HZTXT.SHX")) << "x"; }
  EXPECT_EQ(paths::AsFolder("c:\\temp\\"), "c:/temp/");
  EXPECT_EQ(paths::AsFolder("/work//"), "/work/");
  EXPECT_EQ(paths::Join("/work", "\\Template\\a.dat"), "/work/Template/a.dat");
  EXPECT_EQ(paths::FindNoCase(d.path.c_str(), "hztxt.shx"), paths::Join(d.path.c_str(), "HZTXT.SHX"));
  EXPECT_EQ(paths::FindNoCase(d.path.c_str(), "none.shx"), paths::Join(d.path.c_str(), "none.shx"));
  struct Case { const char* name; bool bare; };
  for (Case c : {Case{"a.dxf", true}, Case{"../a.dxf", false}, Case{"/etc/passwd", false}, Case{"..", false},
                 Case{"sub\\a.dxf", false}, Case{"c:a.dxf", false}, Case{"", false}})
    EXPECT_EQ(paths::IsBareName(c.name), c.bare) << c.name;
}

// A result set's files wait for one flush of their folder; a file saved on its
// own is flushed before it takes its name. An invalid descriptor shows which
// of the two a path gets: only a real flush can fail on it.
// A file a calculation writes under a fixed name for a later step of its own run lives in a folder
// of that process alone: another program running at once has another folder, and the folder goes
// with the process that made it.
TEST(Paths, EachProcessHasItsOwnRunFolderWhichGoesWithIt) {
  const std::string mine = paths::RunTempFolder().GetString();
  EXPECT_EQ(mine, std::string(paths::RunTempFolder().GetString()));
  ASSERT_EQ(mine.rfind(paths::TempFolder().GetString(), 0), 0u) << mine;
  ASSERT_NE(mine, std::string(paths::TempFolder().GetString()));
  struct stat st {};
  ASSERT_EQ(stat(mine.c_str(), &st), 0);
  EXPECT_TRUE(S_ISDIR(st.st_mode));
  EXPECT_EQ(st.st_mode & 0777, 0700u);
  int fd[2];
  ASSERT_EQ(pipe(fd), 0);
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    close(fd[0]);
    const std::string theirs = paths::RunTempFolder().GetString();
    std::ofstream(theirs + "czbyfangpo.dxf") << "0\nEOF\n";
    const ssize_t n = write(fd[1], theirs.data(), theirs.size());
    close(fd[1]);
    std::exit(n == static_cast<ssize_t>(theirs.size()) ? 0 : 1);
  }
  close(fd[1]);
  std::string theirs;
  char buf[512];
  for (ssize_t n; (n = read(fd[0], buf, sizeof buf)) > 0;) theirs.append(buf, static_cast<size_t>(n));
  close(fd[0]);
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  ASSERT_FALSE(theirs.empty());
  EXPECT_NE(theirs, mine);
  EXPECT_FALSE(std::filesystem::exists(theirs)) << theirs;
  EXPECT_TRUE(std::filesystem::exists(mine));
}

TEST(Durability, FilesInADeferredFolderWaitForItsOneFlush) {
  suite_test::TempDir dir("durability");
  const std::string set = dir.Folder() + "set/";
  std::filesystem::create_directory(set);
  EXPECT_FALSE(durability::FlushToDisk(-1, set + "a.rtf"));
  {
    durability::CDeferredFolder deferred(set);
    EXPECT_TRUE(durability::FlushToDisk(-1, set + "a.rtf"));
    EXPECT_FALSE(durability::FlushToDisk(-1, dir.Folder() + "item.dat")) << "outside the set";
    EXPECT_FALSE(durability::FlushToDisk(-1, dir.Folder() + "set")) << "the folder's own name";
    CFile f;
    ASSERT_TRUE(f.Open((set + "b.dxf").c_str(), CFile::modeCreate | CFile::modeWrite));
    f.Write("0\nEOF\n", 6);
    EXPECT_TRUE(f.Close());
    EXPECT_TRUE(deferred.Sync());
    EXPECT_EQ(suite_test::ReadFile(set + "b.dxf"), "0\nEOF\n");
  }
  EXPECT_FALSE(durability::FlushToDisk(-1, set + "a.rtf")) << "the scope has ended";
  EXPECT_TRUE(durability::FlushFolder(set));
  EXPECT_FALSE(durability::FlushFolder(dir.Folder() + "none/"));
}
