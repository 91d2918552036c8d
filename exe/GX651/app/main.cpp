#include "ShellApp.h"

int main(int argc, char** argv) {
  InstallGuiMessageBoxes();
  CShellApp app;
  return AfxWinMain(argc, argv);
}
