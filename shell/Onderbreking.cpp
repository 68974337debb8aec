#include "shell/Onderbreking.h"

#include <fcntl.h>
#include <poll.h>
#include <pthread.h>
#include <sys/signalfd.h>
#include <unistd.h>
#include <csignal>
#include <iostream>
#include <string>
#include <vector>

#include "platform/Teksten.h"

namespace rivamo {

namespace {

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

std::string Onderbrekingstekst(const std::string& taal, int signaal,
                               const std::vector<std::string>& doelen) {
  std::string tekst = Ingevuld(VensterTekst(taal, teksten::kOnderbroken), {Naam(signaal)});
  for (const std::string& doel : doelen) {
    tekst += Ingevuld(VensterTekst(taal, teksten::kNietGeschreven), {doel});
  }
  return tekst;
}

}  // namespace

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
  opruimen_.Onderbreek([&](const std::string& taal, const std::vector<std::string>& doelen) {
    // A progress line may stand on the terminal: the message starts on a line of its own.
    std::cerr << (::isatty(STDERR_FILENO) ? "\n" : "") << Onderbrekingstekst(taal, signaal, doelen)
              << std::endl;
  });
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

}  // namespace rivamo
