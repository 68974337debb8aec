#pragma once

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <atomic>
#include <csignal>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "Bestanden.h"

namespace rivamo::test {

struct Afloop {
  int code = -1;
  std::string uit;   // standard output
  std::string fout;  // standard error
  long pieKB = 0;    // peak resident memory
};

struct DraaiOpties {
  // Run as the unprivileged user "nobody" when the tests run as root, so that file permissions
  // apply to the program as they do to a user.
  bool alsNiemand = false;
  // No file may grow past this many bytes (0: no limit): a write beyond fails as on a full disk.
  rlim_t maxBestand = 0;
};

struct Gestart {
  pid_t pid = -1;
  std::filesystem::path uitPad;
  std::filesystem::path foutPad;
};

// Starts the real program in `map` with these words, on the console platform, without waiting.
inline Gestart Start(const std::filesystem::path& map, const std::vector<std::string>& woorden,
                     const DraaiOpties& opties = {}) {
  static std::atomic<int> teller{0};
  const std::string nr = std::to_string(teller++);
  // Captured outside the folder, which may be full or read-only.
  const std::filesystem::path vang =
      std::filesystem::temp_directory_path() / ("rivamo-" + std::to_string(::getpid()) + "-" + nr);
  Gestart gestart{-1, vang.string() + ".stdout", vang.string() + ".stderr"};
  gestart.pid = ::fork();
  if (gestart.pid == 0) {
    // No terminal on the input: the program must never wait for an answer in a test.
    if (::chdir(map.c_str()) != 0 || !::freopen("/dev/null", "r", stdin) ||
        !::freopen(gestart.uitPad.c_str(), "w", stdout) ||
        !::freopen(gestart.foutPad.c_str(), "w", stderr)) {
      ::_exit(127);
    }
    if (opties.alsNiemand && ::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) {
      ::_exit(126);
    }
    // Held to the exec: the program runs with it.
    std::optional<BestandsGrens> grens;
    if (opties.maxBestand != 0) {
      grens.emplace(opties.maxBestand);
    }
    // As from an interactive shell, whatever the test runner ignores.
    for (const int signaal : {SIGINT, SIGTERM, SIGHUP}) {
      std::signal(signaal, SIG_DFL);
    }
    ::setenv("RIVAMO_UI", "console", 1);
    std::vector<char*> argv;
    std::string programma = RIVAMO_PROGRAMMA;
    argv.push_back(programma.data());
    std::vector<std::string> kopie = woorden;
    for (std::string& w : kopie) {
      argv.push_back(w.data());
    }
    argv.push_back(nullptr);
    ::execv(programma.c_str(), argv.data());
    ::_exit(127);
  }
  return gestart;
}

inline Afloop Wacht(const Gestart& gestart) {
  int status = 0;
  struct rusage gebruik {};
  ::wait4(gestart.pid, &status, 0, &gebruik);
  Afloop afloop;
  afloop.code = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  afloop.uit = LeesBestand(gestart.uitPad);
  afloop.fout = LeesBestand(gestart.foutPad);
  afloop.pieKB = gebruik.ru_maxrss;
  std::filesystem::remove(gestart.uitPad);
  std::filesystem::remove(gestart.foutPad);
  return afloop;
}

// Runs the real program in `map` with these words and waits for it.
inline Afloop Draai(const std::filesystem::path& map, const std::vector<std::string>& woorden,
                    const DraaiOpties& opties = {}) {
  return Wacht(Start(map, woorden, opties));
}

}  // namespace rivamo::test
