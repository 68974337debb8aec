#pragma once

#include <sys/resource.h>
#include <unistd.h>
#include <atomic>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>

namespace rivamo::test {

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
    namen.insert(e.path().filename().string());
  }
  return namen;
}

// A fresh folder for one test, removed with everything in it afterwards.
class TijdelijkeMap {
 public:
  TijdelijkeMap() {
    static std::atomic<int> teller{0};
    pad_ = std::filesystem::temp_directory_path() /
           ("rivamo-test-" + std::to_string(::getpid()) + "-" + std::to_string(teller++));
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
  std::string Pad(const std::string& naam) const { return (pad_ / naam).string(); }
  std::filesystem::path operator/(const std::string& naam) const { return pad_ / naam; }

 private:
  std::filesystem::path pad_;
};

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

}  // namespace rivamo::test
