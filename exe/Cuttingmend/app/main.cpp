/*
 * Creates the application object and installs the message boxes before AfxWinMain starts.
 */
#include "JMApp.h"
#include "mfc/gui/dialog.h"

int main(int argc, char** argv) {
  CJMApp app;
  InstallGuiMessageBoxes();
  return AfxWinMain(argc, argv);
}
