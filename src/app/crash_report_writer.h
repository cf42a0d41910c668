#pragma once

#include "app/crash_context.h"
#include "app/crash_text.h"

namespace vondra::app {

// A call stack as the crash handler caught it.
struct CrashStack {
  void* const* frames = nullptr;
  int count = 0;
};

// Writes DIRECTORY/crash-YYYYMMDD-HHMMSS.txt (a free name: -2, -3 ... after a crash within the
// same second) from what `context` holds: the signal, the call stack (each frame's program or
// library by file name only), the scene and the last log lines. Signal-safe. `stackPipe` is a
// non-blocking pipe the stack's lines pass through to lose their directories, or {-1, -1}: then
// the frames are written as bare addresses. `midway`, when set, runs once the signal is written
// (a test's way to crash in the middle). Puts the file's path in `path`; false when no file could
// be made.
bool writeCrashReportFile(const CrashContext& context, int signal, CrashStack stack,
                          const int stackPipe[2], void (*midway)(), FixedText& path);

// "SIGSEGV, segmentation fault" and the like; "unknown signal" for others.
const char* crashSignalName(int signal);

}  // namespace vondra::app
