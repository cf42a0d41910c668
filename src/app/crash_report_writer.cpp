/*
 * Writes a crash report piece by piece straight to its file: first the version, time and signal,
 * then the scene, the call stack and the log lines. What is already written stays in the file if a
 * later step crashes. Text is put together in static buffers without allocating, so only one
 * report may be in the making at a time.
 */
#include "app/crash_report_writer.h"

#include <execinfo.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <ctime>
#include <string_view>

#include "app/build_info.h"
#include "app/crash_report_name.h"
#include "app/write_all.h"

namespace vondra::app {

namespace {

void writeText(int fd, std::string_view text) {
  writeAll(fd, text.data(), text.size());
}

// Opens the first free report name for `time` (O_EXCL: an earlier report is never overwritten),
// readable by the player alone: it holds what the game logged.
int createReport(const CrashContext& context, const CivilTime& time, FixedText& path) {
  for (int copy = 1; copy <= kMaxCrashReportCopy; ++copy) {
    path.clear();
    path.add(context.directory()).add('/');
    addCrashReportName(path, time, copy);
    // A path that was cut off would name some other file, so nothing is opened.
    if (!path.fits()) return -1;
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    // Only a name already taken is worth another try; any other error, such as a missing
    // directory, would meet the next copy number too.
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  return -1;
}

// One frame's line from the pipe, from its file name on: "/usr/lib/x/libc.so.6(abort+0x12)[0x7f..]"
// is written "libc.so.6(abort+0x12)[0x7f..]".
void writeFrame(int fd, void* frame, const int stackPipe[2]) {
  static char line[4096];
  if (stackPipe[0] < 0) {
    FixedText text(line, sizeof line);
    text.add('[').addHex(reinterpret_cast<std::uintptr_t>(frame)).add("]\n");
    writeText(fd, text.view());
    return;
  }
  // The same thread fills the pipe and then drains it, one frame at a time, so the pipe is empty
  // again before the next frame's line goes in. The read end must not block, or the last read
  // below would wait forever.
  backtrace_symbols_fd(&frame, 1, stackPipe[1]);
  bool first = true;
  for (;;) {
    const ssize_t n = ::read(stackPipe[0], line, sizeof line);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;  // empty (EAGAIN): the whole line is out
    std::string_view chunk(line, static_cast<std::size_t>(n));
    if (first) {
      // The search for the last slash stops at the first '(' or '[', so a slash later in the line
      // does not count. In "/usr/lib/x/libc.so.6(abort+0x12)" the path ends at 20 and the last
      // slash is at 10, so 11 characters are dropped.
      const std::size_t pathEnd = std::min(chunk.find('('), chunk.find('['));
      const std::size_t slash = chunk.substr(0, pathEnd).rfind('/');
      if (pathEnd != std::string_view::npos && slash != std::string_view::npos)
        chunk.remove_prefix(slash + 1);
      // A line longer than the buffer arrives in several chunks, and only the first one holds the
      // start of the path.
      first = false;
    }
    writeText(fd, chunk);
  }
}

}  // namespace

const char* crashSignalName(int signal) {
  switch (signal) {
    case SIGSEGV:
      return "SIGSEGV, segmentation fault";
    case SIGABRT:
      return "SIGABRT, aborted";
    case SIGBUS:
      return "SIGBUS, bus error";
    case SIGFPE:
      return "SIGFPE, arithmetic error";
    case SIGILL:
      return "SIGILL, illegal instruction";
    default:
      return "unknown signal";
  }
}

bool writeCrashReportFile(const CrashContext& context, int signal, CrashStack stack,
                          const int stackPipe[2], void (*midway)(), FixedText& path) {
  if (!context.armed()) return false;
  timespec now{};
  clock_gettime(CLOCK_REALTIME, &now);
  // The offset is added before the split into date and time, so the file name and the time line
  // both show local time without a time zone lookup in the handler.
  const CivilTime time = civilTime(static_cast<std::int64_t>(now.tv_sec) + context.utcOffset());
  const int fd = createReport(context, time, path);
  if (fd < 0) return false;

  static char buffer[1024];
  FixedText text(buffer, sizeof buffer);
  text.add("Vondra crashed\n")
      .add("version: ")
      .add(versionText())
      .add("\ntime: ")
      .addNumber(static_cast<std::uint64_t>(time.year), 4)
      .add('-')
      .addNumber(static_cast<std::uint64_t>(time.month), 2)
      .add('-')
      .addNumber(static_cast<std::uint64_t>(time.day), 2)
      .add(' ')
      .addNumber(static_cast<std::uint64_t>(time.hour), 2)
      .add(':')
      .addNumber(static_cast<std::uint64_t>(time.minute), 2)
      .add(':')
      .addNumber(static_cast<std::uint64_t>(time.second), 2)
      .add(" local time\nsignal: ")
      .addNumber(static_cast<std::uint64_t>(signal))
      .add(" (")
      .add(crashSignalName(signal))
      .add(")\n");
  // Written out before the riskier steps, so a crash in the hook or the stack walk still leaves
  // the signal on record.
  writeText(fd, text.view());
  if (midway != nullptr) midway();

  text.clear();
  text.add("scene: ");
  const std::size_t before = text.size();
  context.addScene(text);
  // An unchanged size means the context had no scene to add.
  if (text.size() == before) text.add("(none yet)");
  text.add("\n\ncall stack, innermost first:\n");
  writeText(fd, text.view());
  for (int i = 0; i < stack.count; ++i) writeFrame(fd, stack.frames[i], stackPipe);

  text.clear();
  text.add("\nlast log lines, oldest first (up to ").addNumber(CrashLogRing::kLines).add("):\n");
  writeText(fd, text.view());
  context.log().writeTo(fd);
  ::close(fd);
  return true;
}

}  // namespace vondra::app
