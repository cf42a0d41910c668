// Installs the crash report, then crashes with a segmentation fault.
#include <csignal>

#include "app/crash_report.h"

int main() {
  vondra::app::installCrashReport();
  std::raise(SIGSEGV);
  return 0;
}
