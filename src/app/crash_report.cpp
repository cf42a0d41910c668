#include "app/crash_report.h"

#include <execinfo.h>
#include <fcntl.h>
#include <pthread.h>
#include <unistd.h>

#include <atomic>
#include <csignal>
#include <cstring>

#include "app/crash_context.h"
#include "app/crash_report_writer.h"
#include "app/crash_text.h"

namespace vondra::app {

namespace {

constexpr int kCrashSignals[] = {SIGSEGV, SIGABRT, SIGBUS, SIGFPE, SIGILL};
constexpr int kMaxFrames = 64;
// Longer than any report takes to write; a handler stuck longer (a lock the crashed thread held,
// a hung disk) gives up and lets the game die.
constexpr unsigned kReportSeconds = 10;
// A stack of its own, so a stack overflow can still be reported.
alignas(16) char crashStack[64 * 1024];
// The stack's lines pass through here to lose their directories (see writeCrashReportFile).
int stackPipe[2] = {-1, -1};

std::atomic<pid_t> handlingThread{0};
volatile std::sig_atomic_t firstSignal = 0;
void (*volatile midwayHook)() = nullptr;
static_assert(std::atomic<pid_t>::is_always_lock_free, "used in a signal handler");

void writeText(const char* text) {
  const ssize_t written = write(STDERR_FILENO, text, std::strlen(text));
  static_cast<void>(written);
}

// Ends the process with `signal`'s own default action (and its core, if one is kept).
[[noreturn]] void dieOf(int signal) {
  struct sigaction action {};
  action.sa_handler = SIG_DFL;
  sigemptyset(&action.sa_mask);
  sigaction(signal, &action, nullptr);
  sigset_t set;
  sigemptyset(&set);
  sigaddset(&set, signal);
  pthread_sigmask(SIG_UNBLOCK, &set, nullptr);
  raise(signal);
  _exit(128 + signal);  // the signal is ignored or held somewhere beyond reach
}

extern "C" void onReportTimeout(int) {
  dieOf(firstSignal);
}

// Only async-signal-safe calls from here on (backtrace was warmed up at installation).
extern "C" void onCrash(int signal) {
  const pid_t self = gettid();
  pid_t none = 0;
  if (!handlingThread.compare_exchange_strong(none, self)) {
    // A crash while the report is written: die of the first one now. Another thread crashing
    // meanwhile waits for the first to end the process.
    if (none == self) dieOf(firstSignal != 0 ? firstSignal : signal);
    for (;;) pause();
  }
  firstSignal = signal;
  struct sigaction timeout {};
  timeout.sa_handler = onReportTimeout;
  sigemptyset(&timeout.sa_mask);
  sigaction(SIGALRM, &timeout, nullptr);
  alarm(kReportSeconds);

  char digits[24];
  FixedText number(digits, sizeof digits);
  number.addNumber(static_cast<std::uint64_t>(signal));
  writeText("vondra: crashed (signal ");
  writeText(number.c_str());
  writeText("); the call stack:\n");
  void* frames[kMaxFrames];
  const int count = backtrace(frames, kMaxFrames);
  backtrace_symbols_fd(frames, count, STDERR_FILENO);

  static char pathBuffer[PATH_MAX + 64];
  FixedText path(pathBuffer, sizeof pathBuffer);
  if (writeCrashReportFile(crashContext(), signal, CrashStack{frames, count}, stackPipe, midwayHook,
                           path)) {
    writeText("vondra: the crash report is in ");
    writeText(path.c_str());
    writeText("\n");
  }
  dieOf(signal);
}

bool underSanitizer() {
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
  return true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
  return true;
#else
  return false;
#endif
#else
  return false;
#endif
}

}  // namespace

void installCrashReport() {
  if (underSanitizer()) return;
  // The first backtrace loads what it needs; a crash must not be the first.
  void* warmUp[1];
  backtrace(warmUp, 1);
  if (stackPipe[0] < 0 && pipe2(stackPipe, O_CLOEXEC | O_NONBLOCK) != 0)
    stackPipe[0] = stackPipe[1] = -1;
  stack_t stack{};
  stack.ss_sp = crashStack;
  stack.ss_size = sizeof(crashStack);
  sigaltstack(&stack, nullptr);
  struct sigaction action {};
  action.sa_handler = onCrash;
  action.sa_flags = SA_ONSTACK | SA_RESETHAND;
  sigemptyset(&action.sa_mask);
  for (int signal : kCrashSignals) sigaction(signal, &action, nullptr);
}

void armCrashReport(const std::filesystem::path& dataDir) {
  crashContext().arm(dataDir);
}

void disarmCrashReport() {
  crashContext().disarm();
}

void noteCrashScene(std::string_view scene) {
  crashContext().noteScene(scene);
}

void noteCrashLogLine(std::string_view line) {
  crashContext().noteLogLine(line);
}

void setCrashReportMidwayHook(void (*hook)()) {
  midwayHook = hook;
}

}  // namespace vondra::app
