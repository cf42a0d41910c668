#include "app/crash_report.h"

#include <execinfo.h>
#include <unistd.h>

#include <csignal>
#include <cstring>

namespace vondra::app {

namespace {

constexpr int kCrashSignals[] = {SIGSEGV, SIGABRT, SIGBUS, SIGFPE, SIGILL};
constexpr int kMaxFrames = 64;
// A stack of its own, so a stack overflow can still be reported.
alignas(16) char crashStack[64 * 1024];

void writeText(const char* text) {
  const ssize_t written = write(STDERR_FILENO, text, std::strlen(text));
  static_cast<void>(written);
}

// Only async-signal-safe calls from here on (backtrace was warmed up at installation).
extern "C" void onCrash(int signal) {
  char number[16];
  int length = 0;
  for (int value = signal; value > 0 && length < 15; value /= 10)
    number[length++] = static_cast<char>('0' + value % 10);
  char digits[16];
  for (int i = 0; i < length; ++i) digits[i] = number[length - 1 - i];
  digits[length] = '\0';
  writeText("vondra: crashed (signal ");
  writeText(digits);
  writeText("); the call stack:\n");
  void* frames[kMaxFrames];
  const int count = backtrace(frames, kMaxFrames);
  backtrace_symbols_fd(frames, count, STDERR_FILENO);
  // Dies of the same signal, with its core if one is kept.
  std::signal(signal, SIG_DFL);
  std::raise(signal);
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

}  // namespace vondra::app
