#include "sheetlink/launch.h"

#include <strings.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

namespace VrShareMfcFun {

namespace {

struct Ver {
  int number;
  const char* text;
};
constexpr Ver kHostVersions[] = {{150, "R15.0"}, {160, "R16.0"}, {161, "R16.1"}, {162, "R16.2"},
                                 {170, "R17.0"}, {171, "R17.1"}, {172, "R17.2"}, {180, "R18.0"},
                                 {181, "R18.1"}, {182, "R18.2"}, {190, "R19.0"}};

bool Same(const std::string& a, const std::string& b) { return strcasecmp(a.c_str(), b.c_str()) == 0; }

const RegKey* Descend(const RegKey& root, const std::string& path) {
  const RegKey* k = &root;
  std::size_t start = 0;
  while (start < path.size()) {
    const std::size_t cut = std::min(path.find('\\', start), path.size());
    const std::string part = path.substr(start, cut - start);
    start = cut + 1;
    if (part.empty()) continue;
    const RegKey* next = nullptr;
    for (const auto& [name, sub] : k->subkeys)
      if (Same(name, part)) next = &sub;
    if (!next) return nullptr;
    k = next;
  }
  return k;
}

bool IsFile(const std::string& p) {
  std::error_code ec;
  return std::filesystem::is_regular_file(p, ec);
}

std::string ProgramIn(std::string folder, const std::string& program) {
  if (folder.back() != '\\' && folder.back() != '/') folder += '/';
  return folder + program;
}

}  // namespace

bool Reg_GetFirstSuiteNameValueData(const RegKey& key, const std::string& valueName, std::string& data,
                                    const std::string& checkName, const std::string& checkText) {
  if (valueName.empty()) return false;
  bool found = false;
  bool checked = checkName.empty();
  std::string value;
  for (const auto& [name, v] : key.values) {
    if (Same(name, valueName)) {
      value = v;
      found = true;
      if (checked) break;
    } else if (!checkName.empty() && Same(name, checkName)) {
      checked = checkText.empty() || v.find(checkText) != std::string::npos;
      if (checked && found) break;
    }
  }
  if (found && checked) {
    data = value;
    return true;
  }
  for (const auto& [name, sub] : key.subkeys)
    if (Reg_GetFirstSuiteNameValueData(sub, valueName, data, checkName, checkText)) return true;
  return false;
}

Products::Products(const RegKey& root, Launcher& launcher) : m_root(root), m_launcher(launcher) {}

void Products::SetRow(int type, ProductRow row) {
  if (type >= 0 && type < kProductCount) m_rows[type] = std::move(row);
}

int Products::TranslateProductVer(int type, int& number, std::string& text, int toText) {
  if (type != kHostProduct) return 0;  // the sibling products' lists come with their rows
  for (const auto& v : kHostVersions) {
    if (toText ? v.number == number : Same(v.text, text)) {
      if (toText)
        text = v.text;
      else
        number = v.number;
      return 1;
    }
  }
  return 0;
}

int Products::GetProductInstallVers(int type, std::vector<int>& numbers, std::vector<std::string>* paths) const {
  numbers.clear();
  if (paths) paths->clear();
  if (type < 0 || type >= kProductCount) return 0;
  const ProductRow& row = m_rows[type];
  if (row.keyPath.empty()) return 0;
  const RegKey* key = Descend(m_root, row.keyPath);
  if (!key) return 0;
  auto add = [&](int number, const std::string& folder) {
    if (folder.empty()) return;
    const std::string path = ProgramIn(folder, row.program);
    if (!IsFile(path)) return;
    numbers.push_back(number);
    if (paths) paths->push_back(path);
  };
  if (!row.versionValue.empty()) {
    std::string text, folder;
    for (const auto& [name, v] : key->values) {
      if (Same(name, row.versionValue)) text = v;
      if (Same(name, row.folderValue)) folder = v;
    }
    if (!text.empty()) {
      int n = 0;
      TranslateProductVer(type, n, text, 0);
      add(n, folder);
    }
  }
  for (const auto& [name, sub] : key->subkeys) {
    std::string text = name;
    if (!row.versionValue.empty()) {
      std::string v;
      if (Reg_GetFirstSuiteNameValueData(sub, row.versionValue, v, row.checkName, row.checkText)) text = v;
    }
    int n = 0;
    TranslateProductVer(type, n, text, 0);
    std::string folder;
    if (Reg_GetFirstSuiteNameValueData(sub, row.folderValue, folder, row.checkName, row.checkText)) add(n, folder);
  }
  return static_cast<int>(numbers.size());
}

int Products::GetProductExePath(int type, int wanted, std::string& programPath, std::string* folder,
                                std::string* fileName) const {
  programPath.clear();
  if (folder) folder->clear();
  if (fileName) fileName->clear();
  std::vector<int> numbers;
  std::vector<std::string> paths;
  if (GetProductInstallVers(type, numbers, &paths) == 0) return -1;
  std::size_t pick = numbers.size();
  if (wanted >= 0) {
    for (std::size_t i = 0; i < numbers.size() && pick == numbers.size(); ++i)
      if (numbers[i] == wanted) pick = i;
  } else if (wanted == -2) {
    pick = 0;
  } else {
    pick = 0;
    for (std::size_t i = 1; i < numbers.size(); ++i)
      if (numbers[i] > numbers[pick]) pick = i;
  }
  if (pick == numbers.size()) return -1;
  programPath = paths[pick];
  const std::filesystem::path p(programPath);
  if (folder) *folder = p.parent_path().string() + "/";
  if (fileName) *fileName = p.filename().string();
  return numbers[pick];
}

int Products::RunProduct(int type, int wanted, const std::vector<std::string>& arguments, const char* otherProgram) {
  std::string program, folder;
  if (GetProductExePath(type, wanted, program, &folder, nullptr) < 0) return 0;
  if (otherProgram && std::string(otherProgram).size() > 1 && IsFile(folder + otherProgram))
    program = folder + otherProgram;
  std::vector<std::string> argv{program};
  argv.insert(argv.end(), arguments.begin(), arguments.end());
  return m_launcher.Start(argv) ? 1 : 0;
}

int Products::RunHostWithModule(int wanted, const char* modulePath, const char* extraScript,
                                const std::string& tempFolder, std::string* scriptPath) {
  // The choice is not examined here: without an installation the program
  // stays empty and only the start below fails, after the script is written.
  std::string program;
  GetProductExePath(kHostProduct, wanted, program, nullptr, nullptr);
  std::vector<std::string> argv{program};
  if (modulePath) {
    std::string module = modulePath;
    // The path goes between quotes in the script: a quote or line break would end it early.
    if (module.find_first_of("\"\r\n") != std::string::npos) return 0;
    std::replace(module.begin(), module.end(), '\\', '/');
    std::string folder = tempFolder.empty() ? std::string("/tmp/") : tempFolder;
    if (folder.back() != '/') folder += '/';
    // A private, fresh file: nobody can plant or link a script in its place.
    std::string path = folder + "RunCad_XXXXXX.SCR";
    const std::string tried = path;
    const int fd = mkstemps(path.data(), 4);
    if (fd >= 0) {
      std::string text = "(arxload \"" + module + "\")\n";
      if (extraScript && std::string(extraScript).size() > 1) text += extraScript;
      const bool written = ::write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size());
      // A script cut short is not left for the host to run half of it.
      if (::close(fd) != 0 || !written) std::remove(path.c_str());
    } else {
      path = tried;
    }
    // A script that could not be written does not stop the start: the host
    // comes up without the module, as it would with an empty script.
    if (scriptPath) *scriptPath = path;
    argv.push_back("/b");
    argv.push_back(path);
  }
  if (program.empty()) return 0;
  return m_launcher.Start(argv) ? 1 : 0;
}

}  // namespace VrShareMfcFun
