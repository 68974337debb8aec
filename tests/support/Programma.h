#pragma once

#include <sys/wait.h>
#include <unistd.h>
#include <filesystem>
#include <string>
#include <vector>

#include "Bestanden.h"

namespace rivamo::test {

struct Afloop {
  int code = -1;
  std::string uit;   // standard output
  std::string fout;  // standard error
};

// Runs the real program in `map` with these words, on the console platform.
inline Afloop Draai(const std::filesystem::path& map, const std::vector<std::string>& woorden) {
  const std::filesystem::path uitPad = map / ".stdout";
  const std::filesystem::path foutPad = map / ".stderr";
  const pid_t kind = ::fork();
  if (kind == 0) {
    // No terminal on the input: the program must never wait for an answer in a test.
    if (::chdir(map.c_str()) != 0 || !::freopen("/dev/null", "r", stdin) ||
        !::freopen(uitPad.c_str(), "w", stdout) || !::freopen(foutPad.c_str(), "w", stderr)) {
      ::_exit(127);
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
  int status = 0;
  ::waitpid(kind, &status, 0);
  Afloop afloop;
  afloop.code = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  afloop.uit = LeesBestand(uitPad);
  afloop.fout = LeesBestand(foutPad);
  std::filesystem::remove(uitPad);
  std::filesystem::remove(foutPad);
  return afloop;
}

}  // namespace rivamo::test
