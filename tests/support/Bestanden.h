#pragma once

#include <unistd.h>
#include <atomic>
#include <filesystem>
#include <fstream>
#include <iterator>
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

}  // namespace rivamo::test
