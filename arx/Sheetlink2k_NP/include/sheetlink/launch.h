// Finding the installed releases of the host (and of sibling programs) in a
// settings registry and starting one, optionally so that it loads a module at
// once. The registry and the way a program is started are passed in, so that
// the choice and the command can be checked without starting anything.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace VrShareMfcFun {

// A registry key: its values in order and its subkeys in enumeration order.
struct RegKey {
  std::vector<std::pair<std::string, std::string>> values;
  std::vector<std::pair<std::string, RegKey>> subkeys;
};

// Where one product keeps its installations. An empty version value means the
// release is the name of a subkey; the check (value name and text it must
// contain) selects the keys that count.
struct ProductRow {
  std::string keyPath;  // '\\'-separated below the registry root
  std::string versionValue;
  std::string folderValue;
  std::string program;
  std::string checkName, checkText;
};

constexpr int kHostProduct = 3;
constexpr int kProductCount = 11;

// Starts a program with an argument vector (no shell); true when it started.
class Launcher {
 public:
  virtual ~Launcher() = default;
  virtual bool Start(const std::vector<std::string>& argv) = 0;
};

class Products {
 public:
  Products(const RegKey& root, Launcher& launcher);
  // The rows are supplied by whoever knows the installed products.
  void SetRow(int type, ProductRow row);

  // toText 0: text → number (letter case aside); else number → text. 1 when the table has it.
  static int TranslateProductVer(int type, int& number, std::string& text, int toText);
  int GetProductInstallVers(int type, std::vector<int>& numbers, std::vector<std::string>* paths) const;
  // wanted ≥ 0: that release; -2: the first found; other negatives: the highest. -1 when none fits.
  int GetProductExePath(int type, int wanted, std::string& programPath, std::string* folder,
                        std::string* fileName) const;
  int RunProduct(int type, int wanted, const std::vector<std::string>& arguments, const char* otherProgram);
  // Writes a private start-up script that loads the module and starts the
  // host with it; 0 without a start when the module path holds a quote or a
  // line break, or when no installation fits (the script is written all the
  // same). A script that cannot be written still starts the host with the
  // path tried. The script file is left for the started host and named in
  // `scriptPath`.
  int RunHostWithModule(int wanted, const char* modulePath, const char* extraScript, const std::string& tempFolder,
                        std::string* scriptPath = nullptr);

 private:
  const RegKey& m_root;
  Launcher& m_launcher;
  ProductRow m_rows[kProductCount];
};

// Depth-first: the key's own values, then its subkeys. Value names compare
// letter case aside; the check text is searched case-sensitively.
bool Reg_GetFirstSuiteNameValueData(const RegKey& key, const std::string& valueName, std::string& data,
                                    const std::string& checkName, const std::string& checkText);

}  // namespace VrShareMfcFun
