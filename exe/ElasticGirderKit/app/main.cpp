#include "egk_module.h"

int main(int argc, char** argv) {
  InstallGuiMessageBoxes();
  return AfxWinMain(argc, argv);
}
