#pragma once

#ifdef _WIN32
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
// After windows.h, which it needs.
#include <psapi.h>
#else
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <csignal>
#endif
#include <algorithm>
#include <atomic>
#include <cstdint>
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
  // apply to the program as they do to a user. Windows has neither: there it changes nothing.
  bool alsNiemand = false;
  // No file may grow past this many bytes (0: no limit): a write beyond fails as on a full disk.
  std::uint64_t maxBestand = 0;
#ifdef _WIN32
  // The raw command line after the program's name, handed over as it stands instead of the
  // words, each of which is otherwise quoted.
  std::optional<std::string> opdrachtregel = std::nullopt;
#endif
};

// The status of a program ended from outside at once (kill -9), on Windows as on Linux.
constexpr int kGedood = 128 + 9;

#ifdef _WIN32

struct Gestart {
  HANDLE proces = nullptr;  // none: the program could not be started
  std::string startFout;
  std::filesystem::path uitPad;
  std::filesystem::path foutPad;
};

inline std::wstring Breed(const std::string& utf8) {
  if (utf8.empty()) {
    return {};
  }
  const int n =
      ::MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), nullptr, 0);
  std::wstring uit(static_cast<std::size_t>(n), L'\0');
  ::MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), uit.data(), n);
  return uit;
}

// One word as the program reads it back from its command line: in double quotes, with two for a
// double quote inside.
inline std::string Aangehaald(const std::string& woord) {
  std::string uit = "\"";
  for (const char c : woord) {
    uit += c;
    if (c == '"') {
      uit += '"';
    }
  }
  return uit + "\"";
}

inline HANDLE Erfbaar(const std::wstring& pad, DWORD toegang, DWORD hoe) {
  SECURITY_ATTRIBUTES erfbaar{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
  return ::CreateFileW(pad.c_str(), toegang, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                       &erfbaar, hoe, FILE_ATTRIBUTE_NORMAL, nullptr);
}

// Starts the real program in `map` with these words, on the console platform, without waiting.
// Windows hands a program its command line as one text, which it splits by its own rules.
inline Gestart Start(const std::filesystem::path& map, const std::vector<std::string>& woorden,
                     const DraaiOpties& opties = {}) {
  static std::atomic<int> teller{0};
  const std::string nr = std::to_string(teller++);
  // Captured outside the folder, which may be full or read-only.
  const std::filesystem::path vang = std::filesystem::temp_directory_path() /
                                     ("rivamo-" + std::to_string(ProcesNummer()) + "-" + nr);
  Gestart gestart{nullptr, "", vang, vang};
  gestart.uitPad += ".stdout";
  gestart.foutPad += ".stderr";
  std::optional<BestandsGrens> grens;
  if (opties.maxBestand != 0) {
    grens.emplace(opties.maxBestand);
  }
  const std::string programma = RIVAMO_PROGRAMMA;
  std::string regel = Aangehaald(programma);
  if (opties.opdrachtregel) {
    regel += " " + *opties.opdrachtregel;
  } else {
    for (const std::string& woord : woorden) {
      regel += " " + Aangehaald(woord);
    }
  }
  std::wstring breed = Breed(regel);
  // NUL on the input: the program must never wait for an answer in a test.
  const HANDLE in = Erfbaar(L"NUL", GENERIC_READ, OPEN_EXISTING);
  const HANDLE uit = Erfbaar(gestart.uitPad.wstring(), GENERIC_WRITE, CREATE_ALWAYS);
  const HANDLE fout = Erfbaar(gestart.foutPad.wstring(), GENERIC_WRITE, CREATE_ALWAYS);
  STARTUPINFOW opstart{};
  opstart.cb = sizeof(opstart);
  opstart.dwFlags = STARTF_USESTDHANDLES;
  opstart.hStdInput = in;
  opstart.hStdOutput = uit;
  opstart.hStdError = fout;
  PROCESS_INFORMATION proces{};
  ::SetEnvironmentVariableW(L"RIVAMO_UI", L"console");
  if (::CreateProcessW(Breed(programma).c_str(), breed.data(), nullptr, nullptr, TRUE, 0, nullptr,
                       map.wstring().c_str(), &opstart, &proces)) {
    ::CloseHandle(proces.hThread);
    gestart.proces = proces.hProcess;
  } else {
    gestart.startFout = "CreateProcessW failed: " + std::to_string(::GetLastError());
  }
  for (const HANDLE h : {in, uit, fout}) {
    if (h != INVALID_HANDLE_VALUE) {
      ::CloseHandle(h);
    }
  }
  return gestart;
}

inline Afloop Wacht(const Gestart& gestart) {
  Afloop afloop;
  if (gestart.proces == nullptr) {
    afloop.code = 127;
    afloop.fout = gestart.startFout;
  } else {
    // Windows keeps the counters of an ended program while its handle is open; Wine forgets
    // them, so the peak is read while it runs too.
    SIZE_T piek = 0;
    const auto leesPiek = [&] {
      PROCESS_MEMORY_COUNTERS geheugen{};
      if (::GetProcessMemoryInfo(gestart.proces, &geheugen, sizeof(geheugen))) {
        piek = std::max(piek, geheugen.PeakWorkingSetSize);
      }
    };
    do {
      leesPiek();
    } while (::WaitForSingleObject(gestart.proces, 1) == WAIT_TIMEOUT);
    leesPiek();
    afloop.pieKB = static_cast<long>(piek / 1024);
    DWORD code = 0;
    ::GetExitCodeProcess(gestart.proces, &code);
    afloop.code = static_cast<int>(code);
    ::CloseHandle(gestart.proces);
    afloop.uit = LeesBestand(gestart.uitPad);
    afloop.fout = LeesBestand(gestart.foutPad);
  }
  std::error_code weg;
  std::filesystem::remove(gestart.uitPad, weg);
  std::filesystem::remove(gestart.foutPad, weg);
  return afloop;
}

// The program has ended (it is left to be waited for).
inline bool Geeindigd(const Gestart& gestart) {
  return gestart.proces == nullptr || ::WaitForSingleObject(gestart.proces, 0) == WAIT_OBJECT_0;
}

// Ends the program at once, with no chance to clear up.
inline void Dood(const Gestart& gestart) {
  ::TerminateProcess(gestart.proces, kGedood);
}

#else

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

// The program has ended (it is left to be waited for).
inline bool Geeindigd(const Gestart& gestart) {
  siginfo_t info{};
  return ::waitid(P_PID, static_cast<id_t>(gestart.pid), &info, WEXITED | WNOHANG | WNOWAIT) != 0 ||
         info.si_pid != 0;
}

// Ends the program at once, with no chance to clear up.
inline void Dood(const Gestart& gestart) {
  ::kill(gestart.pid, SIGKILL);
}

#endif

// Runs the real program in `map` with these words and waits for it.
inline Afloop Draai(const std::filesystem::path& map, const std::vector<std::string>& woorden,
                    const DraaiOpties& opties = {}) {
  return Wacht(Start(map, woorden, opties));
}

}  // namespace rivamo::test
