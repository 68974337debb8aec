#pragma once

#ifdef _WIN32
#include <process.h>
#include <cstdint>
#include <stdexcept>
#else
#include <sys/resource.h>
#include <unistd.h>
#include <csignal>
#endif
#include <atomic>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>

namespace rivamo::test {

inline int ProcesNummer() {
#ifdef _WIN32
  return ::_getpid();
#else
  return ::getpid();
#endif
}

// `tekst` so many times over: a text of many characters of one width in bytes.
inline std::string Herhaal(const std::string& tekst, std::size_t keer) {
  std::string uit;
  for (std::size_t i = 0; i < keer; ++i) {
    uit += tekst;
  }
  return uit;
}

// A route file of the planner's layout with its routes `keer` times over: a big file, so that a
// run takes a while.
inline std::string MetRoutes(const std::string& route, std::size_t keer) {
  const std::size_t begin = route.find("  <rte>");
  const std::size_t einde = route.find("  <trk>");
  return route.substr(0, begin) + Herhaal(route.substr(begin, einde - begin), keer) +
         route.substr(einde);
}

inline std::string LeesBestand(const std::filesystem::path& pad) {
  std::ifstream in(pad, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline void SchrijfBestand(const std::filesystem::path& pad, const std::string& inhoud) {
  std::ofstream uit(pad, std::ios::binary | std::ios::trunc);
  uit << inhoud;
}

// The names in a folder, sorted.
inline std::set<std::string> Namen(const std::filesystem::path& map) {
  std::set<std::string> namen;
  for (const auto& e : std::filesystem::directory_iterator(map)) {
    namen.insert(e.path().filename().u8string());
  }
  return namen;
}

// A fresh folder for one test (in the temporary folder, or under `onder`), removed with
// everything in it afterwards.
class TijdelijkeMap {
 public:
  explicit TijdelijkeMap(
      const std::filesystem::path& onder = std::filesystem::temp_directory_path()) {
    static std::atomic<int> teller{0};
    pad_ =
        onder / ("rivamo-test-" + std::to_string(ProcesNummer()) + "-" + std::to_string(teller++));
    std::filesystem::remove_all(pad_);
    std::filesystem::create_directories(pad_);
  }
  ~TijdelijkeMap() {
    std::error_code fout;
    std::filesystem::remove_all(pad_, fout);
  }
  TijdelijkeMap(const TijdelijkeMap&) = delete;
  TijdelijkeMap& operator=(const TijdelijkeMap&) = delete;

  const std::filesystem::path& Pad() const { return pad_; }
  // Names are UTF-8, on Windows too.
  std::string Pad(const std::string& naam) const {
    return (pad_ / std::filesystem::u8path(naam)).u8string();
  }
  std::filesystem::path operator/(const std::string& naam) const {
    return pad_ / std::filesystem::u8path(naam);
  }

 private:
  std::filesystem::path pad_;
};

#ifdef _WIN32
// Windows limits no process's file size, so a test of a full disk that needs such a limit is
// skipped there; a BestandsGrens made anyway fails the test.
#define RIVAMO_VEREIST_BESTANDSGRENS() \
  GTEST_SKIP() << "Windows has no file-size limit per process (setrlimit)"

class BestandsGrens {
 public:
  explicit BestandsGrens(std::uint64_t /*grootte*/) {
    throw std::logic_error("no file-size limit on Windows: skip with RIVAMO_VEREIST_BESTANDSGRENS");
  }
};
#else
#define RIVAMO_VEREIST_BESTANDSGRENS() static_cast<void>(0)

// While it lives, no file of this process may grow past `grootte` bytes: a write beyond fails
// with EFBIG, as on a full disk, without a disk to fill.
class BestandsGrens {
 public:
  explicit BestandsGrens(rlim_t grootte) {
    ::getrlimit(RLIMIT_FSIZE, &oud_);
    vorigSignaal_ = std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit grens = oud_;
    grens.rlim_cur = grootte;
    ::setrlimit(RLIMIT_FSIZE, &grens);
  }
  ~BestandsGrens() {
    ::setrlimit(RLIMIT_FSIZE, &oud_);
    std::signal(SIGXFSZ, vorigSignaal_);
  }
  BestandsGrens(const BestandsGrens&) = delete;
  BestandsGrens& operator=(const BestandsGrens&) = delete;

 private:
  struct rlimit oud_ {};
  void (*vorigSignaal_)(int) = SIG_DFL;
};
#endif

}  // namespace rivamo::test
