// refused_log_child DATA_DIR: opens the store in DATA_DIR while the system refuses to create
// its write-ahead log with EPERM, as an immutable directory does, and prints the log.
#include <fcntl.h>
#include <sqlite3.h>

#include <cerrno>
#include <cstring>
#include <iostream>
#include <string>

#include "platform/core/debug_log.h"
#include "platform/store/settings.h"

namespace {

using OpenCall = int (*)(const char*, int, int);
OpenCall systemOpen = nullptr;

int refusingOpen(const char* file, int flags, int mode) {
  const std::string name = file;
  if ((flags & O_CREAT) != 0 && name.size() > 4 && name.compare(name.size() - 4, 4, "-wal") == 0) {
    errno = EPERM;
    return -1;
  }
  return systemOpen(file, flags, mode);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: refused_log_child DATA_DIR\n";
    return 2;
  }
  // In place before the store opens its first database, as the game's own watch goes on top.
  sqlite3_vfs* vfs = sqlite3_vfs_find(nullptr);
  systemOpen = reinterpret_cast<OpenCall>(vfs->xGetSystemCall(vfs, "open"));
  if (vfs->xSetSystemCall(vfs, "open", reinterpret_cast<sqlite3_syscall_ptr>(&refusingOpen)) !=
      SQLITE_OK)
    return 3;
  vondra::platform::DebugLog log;
  auto settings = vondra::platform::Settings::open(argv[1], log);
  for (const std::string& line : log.lines()) std::cout << line << '\n';
  return settings->persistent() ? 4 : 0;
}
