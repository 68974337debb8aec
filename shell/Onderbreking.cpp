#include "shell/Onderbreking.h"

#ifdef _WIN32
#include <windows.h>

#include <mutex>
#else
#include <fcntl.h>
#include <poll.h>
#include <pthread.h>
#include <sys/signalfd.h>
#include <unistd.h>

#include <csignal>
#endif

#include <iostream>
#include <string>
#include <vector>

#include "platform/ConsolePlatform.h"
#include "platform/Teksten.h"

namespace rivamo {

namespace {

std::string Onderbrekingstekst(const std::string& taal, const char* oorzaak,
                               const std::vector<std::string>& doelen) {
  std::string tekst = Ingevuld(VensterTekst(taal, teksten::kOnderbroken), {oorzaak});
  for (const std::string& doel : doelen) {
    tekst += Ingevuld(VensterTekst(taal, teksten::kNietGeschreven), {doel});
  }
  return tekst;
}

// Clears up and tells what was not written. A message being printed is finished first, and no
// other is printed after this one's start; a progress line may stand on the terminal: the message
// then starts on a line of its own.
void RuimOp(Opruimen& opruimen, const char* oorzaak) {
  ConsoleSlot().lock();  // never let go: the program ends
  opruimen.Onderbreek([&](const std::string& taal, const std::vector<std::string>& doelen) {
    std::cerr << (IsTerminal(2) ? "\n" : "") << Onderbrekingstekst(taal, oorzaak, doelen)
              << std::endl;
  });
}

#ifdef _WIN32

const char* Naam(DWORD gebeurtenis) {
  switch (gebeurtenis) {
    case CTRL_C_EVENT:
      return "Ctrl+C";
    case CTRL_BREAK_EVENT:
      return "Ctrl+Break";
    case CTRL_CLOSE_EVENT:
      return "CTRL_CLOSE_EVENT";
    case CTRL_LOGOFF_EVENT:
      return "CTRL_LOGOFF_EVENT";
    case CTRL_SHUTDOWN_EVENT:
      return "CTRL_SHUTDOWN_EVENT";
  }
  return "console";
}

// The system's handler takes no argument of ours, so it finds the list here. The lock keeps the
// list alive while the handler is at work.
struct Bewaakt {
  std::mutex mutex;
  Opruimen* opruimen = nullptr;
};

Bewaakt& Bewaking() {
  static Bewaakt bewaakt;
  return bewaakt;
}

BOOL WINAPI Afhandelaar(DWORD gebeurtenis) {
  Bewaakt& bewaakt = Bewaking();
  const std::lock_guard<std::mutex> slot(bewaakt.mutex);
  if (bewaakt.opruimen == nullptr) {
    return FALSE;  // main() is past its end: the system's own handling ends the program
  }
  RuimOp(*bewaakt.opruimen, Naam(gebeurtenis));
  // At once, as a signal ends the program on Linux: no other thread finishes its step, and no
  // clear-up of the runtime waits for a lock that such a thread holds.
  ::TerminateProcess(::GetCurrentProcess(), STATUS_CONTROL_C_EXIT);
  return TRUE;
}

#else

constexpr int kSignalen[] = {SIGINT, SIGTERM, SIGHUP};

const char* Naam(int signaal) {
  switch (signaal) {
    case SIGINT:
      return "SIGINT";
    case SIGTERM:
      return "SIGTERM";
    case SIGHUP:
      return "SIGHUP";
  }
  return "signal";
}

#endif

}  // namespace

#ifdef _WIN32

Onderbreking::Onderbreking(Opruimen& opruimen) {
  {
    Bewaakt& bewaakt = Bewaking();
    const std::lock_guard<std::mutex> slot(bewaakt.mutex);
    bewaakt.opruimen = &opruimen;
  }
  ::SetConsoleCtrlHandler(Afhandelaar, TRUE);
}

Onderbreking::~Onderbreking() {
  ::SetConsoleCtrlHandler(Afhandelaar, FALSE);
  Bewaakt& bewaakt = Bewaking();
  const std::lock_guard<std::mutex> slot(bewaakt.mutex);
  bewaakt.opruimen = nullptr;
}

#else

Onderbreking::Onderbreking(Opruimen& opruimen) : opruimen_(opruimen) {
  sigset_t set;
  sigemptyset(&set);
  for (const int signaal : kSignalen) {
    struct sigaction huidig {};
    if (::sigaction(signaal, nullptr, &huidig) == 0 && huidig.sa_handler != SIG_IGN) {
      sigaddset(&set, signaal);
    }
  }
  // Blocked here, so every thread started later has them blocked too; only the signalfd sees them.
  ::pthread_sigmask(SIG_BLOCK, &set, nullptr);
  signalen_ = ::signalfd(-1, &set, SFD_CLOEXEC);
  if (signalen_ < 0 || ::pipe2(stop_, O_CLOEXEC) != 0) {
    ::pthread_sigmask(SIG_UNBLOCK, &set, nullptr);  // no watcher: the signals act as they would
    return;
  }
  draad_ = std::thread(&Onderbreking::Wacht, this);
}

Onderbreking::~Onderbreking() {
  if (draad_.joinable()) {
    const char stop = 0;
    [[maybe_unused]] const ssize_t n = ::write(stop_[1], &stop, 1);
    draad_.join();
  }
  for (const int fd : {signalen_, stop_[0], stop_[1]}) {
    if (fd >= 0) {
      ::close(fd);
    }
  }
}

void Onderbreking::Wacht() {
  pollfd wacht[2] = {{signalen_, POLLIN, 0}, {stop_[0], POLLIN, 0}};
  signalfd_siginfo info{};
  for (;;) {
    if (::poll(wacht, 2, -1) < 0) {
      continue;  // EINTR
    }
    if (wacht[1].revents != 0) {
      return;
    }
    if (::read(signalen_, &info, sizeof info) == static_cast<ssize_t>(sizeof info)) {
      break;
    }
  }
  const int signaal = static_cast<int>(info.ssi_signo);
  RuimOp(opruimen_, Naam(signaal));
  // Ends as by the signal itself, so a calling shell or script sees the interruption.
  std::signal(signaal, SIG_DFL);
  sigset_t set;
  sigemptyset(&set);
  sigaddset(&set, signaal);
  ::pthread_sigmask(SIG_UNBLOCK, &set, nullptr);
  ::raise(signaal);
  // Should the signal not end the program after all, the status still says which it was.
  // cppcheck-suppress unreachableCode
  ::_exit(128 + signaal);
}

#endif

}  // namespace rivamo
