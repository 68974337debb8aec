// SPDX-License-Identifier: GPL-3.0-or-later
// rivamo_meten: times the console conversion of generated route files against `cat file > copy`,
// a sed pass over the lines, the sync of as many bytes (dd conv=fsync) and a gpsbabel GPX round
// trip of the same file, measured in the same run, and checks the
// targets on the largest file. The desktop form (its progress windows on Qt's offscreen
// platform) is timed once per file beside the console form. The one-line file (the CR LF file's
// content without line ends or indentation, as phone and web apps write it) is timed in the
// console form against the CR LF file of the same size.
//
//   rivamo_meten --rivamo PATH --data DIR [--mb 10,100] [--runs 3] [--no-gpsbabel]
//                [--layouts crlf,lf,oneline] [--baseline PATH]
//   rivamo_meten --rivamo PATH --data DIR --tabel [--mb 1,10,100,500] [--gpsbabel-tot 100]
//                [--layouts crlf]
//
// Files are generated once into DIR (seed 1), and kept for later runs. The conversion runs in
// DIR/work, where its work file goes. Each figure is the median of the runs; the runs of all
// commands take turns, so a noisy moment hits them alike. With --baseline, another build of the
// program converts the planner-layout files in the same turns, so the two compare under the same
// load.
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/utsname.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "bench/Genereren.h"

namespace {

struct Meting {
  double seconden = 0;
  double piekMiB = 0;  // the child's peak resident memory
  int status = 0;
};

// Runs `argv` in `map` with stdout to `uit` and stderr to `meldingen` (or /dev/null) and times it
// from fork to exit; in the console form unless `bureaublad`.
Meting Draai(const std::vector<std::string>& argv, const std::string& map,
             const std::string& uit = "/dev/null", bool bureaublad = false,
             const std::string& meldingen = "/dev/null") {
  // What the command before left for the file system to write is not this command's time.
  ::sync();
  const auto begin = std::chrono::steady_clock::now();
  const pid_t pid = ::fork();
  if (pid == 0) {
    if (!map.empty() && ::chdir(map.c_str()) != 0) {
      _exit(126);
    }
    const int out = ::open(uit.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0666);
    const int leeg = ::open("/dev/null", O_RDWR);
    const int err = ::open(meldingen.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0666);
    if (out < 0 || leeg < 0 || err < 0) {
      _exit(126);
    }
    ::dup2(leeg, 0);
    ::dup2(out, 1);
    ::dup2(err, 2);
    if (bureaublad) {
      ::unsetenv("RIVAMO_UI");
      ::setenv("WAYLAND_DISPLAY", "rivamo-bench", 1);
      ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
    } else {
      ::setenv("RIVAMO_UI", "console", 1);
    }
    std::vector<char*> args;
    for (const std::string& a : argv) {
      args.push_back(const_cast<char*>(a.c_str()));
    }
    args.push_back(nullptr);
    ::execvp(args[0], args.data());
    _exit(127);
  }
  Meting m;
  int status = 0;
  struct rusage gebruik {};
  ::wait4(pid, &status, 0, &gebruik);
  m.seconden = std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
  m.piekMiB = static_cast<double>(gebruik.ru_maxrss) / 1024.0;
  m.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  return m;
}

double Mediaan(std::vector<double> v) {
  if (v.empty()) {
    return 0;
  }
  std::sort(v.begin(), v.end());
  const std::size_t n = v.size();
  return n % 2 == 1 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

// What the program said on stderr, on one line and cut short: its message box's caption and the
// first lines of the text.
std::string Melding(const std::string& pad) {
  std::ifstream f(pad);
  std::string uit;
  int regels = 0;
  for (std::string regel; regels < 3 && std::getline(f, regel);) {
    if (regel.find_first_not_of(" \t\r") == std::string::npos) {
      continue;
    }
    uit += (uit.empty() ? "" : " / ") + regel;
    ++regels;
  }
  return uit.size() > 120 ? uit.substr(0, 117) + "..." : uit;
}

struct Reeks {
  std::vector<double> tijden;
  std::vector<double> piek;
  int fout = 0;
  std::string melding;  // of the first run that failed
  // `meldingen`: where the run's stderr went.
  void Voeg(const Meting& m, const std::string& meldingen = "") {
    tijden.push_back(m.seconden);
    piek.push_back(m.piekMiB);
    if (m.status != 0 && fout == 0) {
      fout = m.status;
      melding = meldingen.empty() ? std::string() : Melding(meldingen);
    }
  }
  double Tijd() const { return Mediaan(tijden); }
  double Piek() const { return Mediaan(piek); }
  // From the fastest run to the slowest: the noise this series shows.
  double Spreiding() const {
    if (tijden.empty()) {
      return 0;
    }
    const auto [laagste, hoogste] = std::minmax_element(tijden.begin(), tijden.end());
    return *hoogste - *laagste;
  }
};

bool Bestaat(const std::string& pad) {
  struct stat st {};
  return ::stat(pad.c_str(), &st) == 0;
}

std::uint64_t Grootte(const std::string& pad) {
  struct stat st {};
  return ::stat(pad.c_str(), &st) == 0 ? static_cast<std::uint64_t>(st.st_size) : 0;
}

std::uint64_t Regels(const std::string& pad) {
  std::FILE* f = std::fopen(pad.c_str(), "rb");
  std::uint64_t n = 0;
  std::vector<char> buf(1 << 20);
  std::size_t k = 0;
  while (f != nullptr && (k = std::fread(buf.data(), 1, buf.size(), f)) > 0) {
    n += static_cast<std::uint64_t>(std::count(buf.data(), buf.data() + k, '\n'));
  }
  if (f != nullptr) {
    std::fclose(f);
  }
  return n;
}

// The planner's layouts, and the one line of phone and web apps with the CR LF file's content.
enum class Indeling { CrLf, Lf, EenRegel };

const char* Naam(Indeling indeling) {
  switch (indeling) {
    case Indeling::CrLf:
      return "crlf";
    case Indeling::Lf:
      return "lf";
    case Indeling::EenRegel:
      return "oneline";
  }
  return "";
}

std::string Bestand(const std::string& data, int mb, Indeling indeling) {
  return data + "/route-" + std::to_string(mb) + "mb-" + Naam(indeling) + ".gpx";
}

bool Genereer(const std::string& pad, int mb, Indeling indeling) {
  if (Bestaat(pad)) {
    return true;
  }
  std::fprintf(stderr, "generating %s\n", pad.c_str());
  rivamo::bench::GeneratorOpties opties;
  opties.Bytes = static_cast<std::uint64_t>(mb) << 20;
  opties.CrLf = indeling != Indeling::Lf;
  opties.EenRegel = indeling == Indeling::EenRegel;
  const std::string deel = pad + ".part";
  std::FILE* f = std::fopen(deel.c_str(), "wb");
  if (f == nullptr) {
    return false;
  }
  const bool goed = rivamo::bench::GenereerRoutebestand(opties, f) > 0;
  return std::fclose(f) == 0 && goed && std::rename(deel.c_str(), pad.c_str()) == 0;
}

// Microseconds that some task waited for a CPU since boot (-1 without pressure stall
// information). Over a run it shows how much other work shared the machine's cores.
long long CpuDruk() {
  std::ifstream f("/proc/pressure/cpu");
  std::string regel;
  std::getline(f, regel);
  const std::size_t plek = regel.find("total=");
  return plek == std::string::npos ? -1 : std::atoll(regel.c_str() + plek + 6);
}

std::string Machine() {
  std::string model = "unknown CPU";
  std::ifstream cpu("/proc/cpuinfo");
  for (std::string regel; std::getline(cpu, regel);) {
    if (regel.rfind("model name", 0) == 0) {
      model = regel.substr(regel.find(':') + 2);
      break;
    }
  }
  long geheugen = 0;
  std::ifstream mem("/proc/meminfo");
  std::string sleutel;
  mem >> sleutel >> geheugen;
  struct utsname u {};
  ::uname(&u);
  std::ostringstream s;
  s << model << ", " << ::sysconf(_SC_NPROCESSORS_ONLN) << " cores, " << (geheugen >> 20)
    << " GiB, Linux " << u.release;
  return s.str();
}

std::vector<std::string> Delen(const std::string& tekst) {
  std::vector<std::string> uit;
  std::stringstream s(tekst);
  for (std::string deel; std::getline(s, deel, ',');) {
    uit.push_back(deel);
  }
  return uit;
}

std::vector<int> Lijst(const std::string& tekst) {
  std::vector<int> uit;
  for (const std::string& deel : Delen(tekst)) {
    uit.push_back(std::atoi(deel.c_str()));
  }
  return uit;
}

struct Geval {
  const char* naam;
  const char* tracks;
  const char* orgRoute;
  bool bureaublad;
};
// The desktop case comes last: the table leaves it out.
constexpr Geval kGevallen[] = {{"tracks", "Tracks=ja", "OrgRoute=nee", false},
                               {"tracks+org", "Tracks=ja", "OrgRoute=ja", false},
                               {"notracks", "Tracks=nee", "OrgRoute=nee", false},
                               {"notracks+org", "Tracks=nee", "OrgRoute=ja", false},
                               {"desktop", "Tracks=ja", "OrgRoute=nee", true}};

}  // namespace

int main(int argc, char** argv) {
  std::string rivamo;
  std::string basis;
  std::string data;
  std::string mbLijst;
  std::string indelingLijst;
  int runs = 3;
  bool gpsbabel = true;
  bool tabel = false;
  int gpsbabelTot = 100;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    auto waarde = [&]() { return i + 1 < argc ? std::string(argv[++i]) : std::string(); };
    if (a == "--rivamo") {
      rivamo = waarde();
    } else if (a == "--baseline") {
      basis = waarde();
    } else if (a == "--data") {
      data = waarde();
    } else if (a == "--mb") {
      mbLijst = waarde();
    } else if (a == "--layouts") {
      indelingLijst = waarde();
    } else if (a == "--runs") {
      runs = std::max(1, std::atoi(waarde().c_str()));
    } else if (a == "--no-gpsbabel") {
      gpsbabel = false;
    } else if (a == "--tabel") {
      tabel = true;
    } else if (a == "--gpsbabel-tot") {
      gpsbabelTot = std::atoi(waarde().c_str());
    } else {
      std::fprintf(stderr, "unknown argument %s\n", a.c_str());
      return 2;
    }
  }
  std::vector<Indeling> indelingen;
  bool onbekend = false;
  for (const std::string& naam :
       Delen(indelingLijst.empty() ? (tabel ? "crlf" : "crlf,lf,oneline") : indelingLijst)) {
    bool bekend = false;
    for (const Indeling i : {Indeling::CrLf, Indeling::Lf, Indeling::EenRegel}) {
      if (naam == Naam(i)) {
        indelingen.push_back(i);
        bekend = true;
      }
    }
    onbekend = onbekend || !bekend;
  }
  if (rivamo.empty() || data.empty() || indelingen.empty() || onbekend ||
      (tabel && !basis.empty())) {
    std::fprintf(stderr,
                 "usage: %s --rivamo PATH --data DIR [--mb 10,100] [--runs N] "
                 "[--no-gpsbabel] [--layouts crlf,lf,oneline] [--baseline PATH]\n"
                 "       %s --rivamo PATH --data DIR --tabel [--mb 1,10,100,500] [--runs N] "
                 "[--gpsbabel-tot MB] [--layouts crlf]\n",
                 argv[0], argv[0]);
    return 2;
  }
  for (std::string* pad : {&rivamo, &basis}) {
    if (pad->find('/') != std::string::npos && (*pad)[0] != '/') {
      char* echt = ::realpath(pad->c_str(), nullptr);
      *pad = echt != nullptr ? echt : *pad;
      std::free(echt);
    }
  }
  const std::vector<int> groottes =
      Lijst(mbLijst.empty() ? (tabel ? "1,10,100,500" : "10,100") : mbLijst);
  // The conversion runs in the work folder, so every path it gets is absolute.
  ::mkdir(data.c_str(), 0777);
  if (char* echt = ::realpath(data.c_str(), nullptr)) {
    data = echt;
    std::free(echt);
  }
  const std::string werk = data + "/work";
  ::mkdir(werk.c_str(), 0777);
  // The desktop form would ask for the language in a window without it.
  std::ofstream(werk + "/Rivamo.INI") << "[MAIN]\nLanguage=NL\n";
  const std::string module = rivamo.substr(0, rivamo.rfind('/') + 1) + "rivamo-bureaublad.so";
  const bool bureaublad = !tabel && Bestaat(module);
  if (!tabel && !bureaublad) {
    std::fprintf(stderr, "%s not found: the desktop form is left out\n", module.c_str());
  }
  if (gpsbabel && Draai({"gpsbabel", "-V"}, "").status != 0) {
    std::fprintf(stderr, "gpsbabel not found: its round trip is left out\n");
    gpsbabel = false;
  }

  char datum[32];
  const std::time_t nu = std::time(nullptr);
  std::strftime(datum, sizeof datum, "%Y-%m-%d", std::localtime(&nu));
  std::printf("Rivamo benchmark, %s, %s; median of %d runs\n", datum, Machine().c_str(), runs);
  if (!basis.empty()) {
    std::printf("x base: %s against %s, turn by turn\n", rivamo.c_str(), basis.c_str());
  }
  std::printf("\n");
  if (tabel) {
    std::printf(
        "| file | lines | rivamo s | MB/s | peak MiB | cat s | x cat | gpsbabel s "
        "| gpsbabel MiB | gpsbabel / rivamo |\n");
    std::printf("|---:|---:|---:|---:|---:|---:|---:|---:|---:|---:|\n");
  } else {
    std::printf("%-24s %-13s %8s %8s %9s %7s %7s %10s %9s %7s", "file", "case", "time s", "MB/s",
                "peak MiB", "cat s", "x cat", "gpsbabel s", "gb/rivamo", "x crlf");
    std::printf(basis.empty() ? "\n" : " %7s\n", "x base");
  }

  struct Uitkomst {
    int mb;
    Indeling indeling;
    const char* geval;
    bool bureaublad;
    double tijd, piek, cat, gps;
    int fout;
    std::string melding;
    double spreiding;
    double basis, basisSpreiding;  // 0 without a baseline
    double sed, sync;              // 0 for the one-line file and the table
  };
  std::vector<Uitkomst> uitkomsten;
  const long long drukBegin = CpuDruk();
  const auto begin = std::chrono::steady_clock::now();
  // The same conversion of the CR LF file of that size, when it went well.
  auto crLfVan = [&uitkomsten](const Uitkomst& u) -> const Uitkomst* {
    for (const Uitkomst& k : uitkomsten) {
      if (k.mb == u.mb && k.indeling == Indeling::CrLf && std::strcmp(k.geval, u.geval) == 0 &&
          k.fout == 0) {
        return &k;
      }
    }
    return nullptr;
  };
  int fouten = 0;
  for (const int mb : groottes) {
    for (const Indeling indeling : indelingen) {
      const bool eenRegel = indeling == Indeling::EenRegel;
      const std::string bron = Bestand(data, mb, indeling);
      if (!Genereer(bron, mb, indeling)) {
        std::fprintf(stderr, "cannot generate %s\n", bron.c_str());
        return 1;
      }
      const double megabytes = static_cast<double>(Grootte(bron)) / (1024.0 * 1024.0);
      const std::string kopie = werk + "/copy.gpx";
      const std::string uit = werk + "/out.gpx";
      const std::string gpsUit = werk + "/gpsbabel.gpx";
      const std::string meldingen = werk + "/stderr.txt";
      // The one-line file in the console form only, beside the CR LF file, not against gpsbabel.
      const std::size_t aantalGevallen =
          tabel ? 1 : std::size(kGevallen) - (bureaublad && !eenRegel ? 0 : 1);
      const bool metGps = gpsbabel && !eenRegel && (!tabel || mb <= gpsbabelTot);
      const bool metBasis = !basis.empty() && !eenRegel;
      Draai({"cat", bron}, "", kopie);  // warms the page cache
      Reeks cat;
      Reeks gps;
      // Against the planner-layout files: sed's pass over the lines, and what syncing that many
      // bytes to the disk costs (dd with conv=fsync, less dd without), which the conversion's
      // own sync of the new file is not to exceed.
      const bool metSed = !tabel && !eenRegel;
      Reeks sed;
      Reeks dd;
      Reeks ddSync;
      std::vector<Reeks> conversies(aantalGevallen);
      std::vector<Reeks> basisConversies(aantalGevallen);
      for (int r = 0; r < runs; ++r) {
        ::unlink(kopie.c_str());
        cat.Voeg(Draai({"cat", bron}, "", kopie));
        ::unlink(kopie.c_str());
        if (metSed) {
          sed.Voeg(Draai({"sed", "s/<name>/<name>/", bron}, "", kopie));
          ::unlink(kopie.c_str());
          for (Reeks* reeks : {&dd, &ddSync}) {
            std::vector<std::string> argv = {"dd", "if=" + bron, "of=" + kopie, "bs=1M",
                                             "status=none"};
            if (reeks == &ddSync) {
              argv.push_back("conv=fsync");
            }
            reeks->Voeg(Draai(argv, ""));
            ::unlink(kopie.c_str());
          }
        }
        for (std::size_t g = 0; g < aantalGevallen; ++g) {
          const Geval& geval = kGevallen[g];
          auto zet = [&](const std::string& programma, Reeks& reeks) {
            reeks.Voeg(Draai({programma, bron, uit, geval.tracks, geval.orgRoute}, werk,
                             "/dev/null", geval.bureaublad, meldingen),
                       meldingen);
            ::unlink(uit.c_str());
          };
          // The baseline goes first every other run, so a cost of going first falls on both alike.
          const bool metB = metBasis && !geval.bureaublad;
          if (metB && r % 2 == 1) {
            zet(basis, basisConversies[g]);
          }
          zet(rivamo, conversies[g]);
          if (metB && r % 2 == 0) {
            zet(basis, basisConversies[g]);
          }
        }
        if (metGps) {
          gps.Voeg(Draai({"gpsbabel", "-i", "gpx", "-f", bron, "-o", "gpx", "-F", gpsUit}, ""));
          ::unlink(gpsUit.c_str());
        }
      }
      const std::string naam = bron.substr(data.size() + 1);
      for (std::size_t g = 0; g < aantalGevallen; ++g) {
        const Geval& geval = kGevallen[g];
        const Reeks& c = conversies[g];
        const Reeks& b = basisConversies[g];
        const bool metB = metBasis && !geval.bureaublad;
        if (c.fout != 0 && !eenRegel) {
          // A planner-layout file must convert: its figures would mean nothing.
          ++fouten;
        }
        if (metB && b.fout != 0) {
          std::fprintf(stderr, "%s %s: the baseline failed, exit status %d: %s\n", naam.c_str(),
                       geval.naam, b.fout, b.melding.c_str());
          ++fouten;
        }
        const double t = c.Tijd();
        uitkomsten.push_back({mb, indeling, geval.naam, geval.bureaublad, t, c.Piek(), cat.Tijd(),
                              metGps ? gps.Tijd() : 0, c.fout, c.melding, c.Spreiding(),
                              metB ? b.Tijd() : 0, metB ? b.Spreiding() : 0,
                              metSed ? sed.Tijd() : 0,
                              metSed ? std::max(0.0, ddSync.Tijd() - dd.Tijd()) : 0});
        const Uitkomst& u = uitkomsten.back();
        if (c.fout != 0) {
          // Said in the row itself: the program refused the file or broke down on it.
          if (tabel) {
            std::printf("| %d MiB %s | failed: exit status %d, %s |\n", mb, Naam(indeling), c.fout,
                        c.melding.c_str());
          } else {
            std::printf("%-24s %-13s failed: exit status %d, %s\n", naam.c_str(), geval.naam,
                        c.fout, c.melding.empty() ? "nothing on stderr" : c.melding.c_str());
          }
        } else if (tabel) {
          std::printf("| %d MiB%s%s | %llu | %.3f | %.0f | %.1f | %.3f | %.1f | ", mb,
                      indeling == Indeling::CrLf ? "" : " ",
                      indeling == Indeling::CrLf ? "" : Naam(indeling),
                      static_cast<unsigned long long>(Regels(bron)), t, megabytes / t, c.Piek(),
                      cat.Tijd(), t / cat.Tijd());
          if (metGps) {
            std::printf("%.2f | %.0f | %.1f |\n", gps.Tijd(), gps.Piek(), gps.Tijd() / t);
          } else {
            std::printf("- | - | - |\n");
          }
        } else {
          std::printf("%-24s %-13s %8.3f %8.0f %9.1f %7.3f %7.1f ", naam.c_str(), geval.naam, t,
                      megabytes / t, c.Piek(), cat.Tijd(), t / cat.Tijd());
          if (metGps) {
            std::printf("%10.2f %9.1f", gps.Tijd(), gps.Tijd() / t);
          } else {
            std::printf("%10s %9s", "-", "-");
          }
          const Uitkomst* k = eenRegel ? crLfVan(u) : nullptr;
          if (k != nullptr) {
            std::printf(" %7.2f", t / k->tijd);
          } else {
            std::printf(" %7s", "-");
          }
          if (metB && b.fout == 0) {
            std::printf(" %7.2f\n", t / b.Tijd());
          } else {
            std::printf(basis.empty() ? "\n" : " %7s\n", "-");
          }
        }
        std::fflush(stdout);
      }
      if (metSed) {
        std::printf("%-24s same run: sed %.3f s, dd %.3f s, dd conv=fsync %.3f s: sync %.3f s\n",
                    naam.c_str(), sed.Tijd(), dd.Tijd(), ddSync.Tijd(), uitkomsten.back().sync);
      }
    }
  }

  const long long drukEinde = CpuDruk();
  if (drukBegin >= 0 && drukEinde >= 0) {
    const double duur =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
    std::printf(
        "\nCPU pressure over the run: some task waited for a core %.0f%% of the time (above "
        "a few %%, other work shared the cores and the figures are noisy)\n",
        100.0 * static_cast<double>(drukEinde - drukBegin) / 1e6 / duur);
  }
  if (fouten != 0) {
    std::printf("\n%d conversions of planner-layout files failed: no targets checked\n", fouten);
    return 1;
  }
  auto regel = [](const char* wat, bool goed, const char* formaat, double waarde) {
    std::printf("  %-48s ", wat);
    std::printf(formaat, waarde);
    std::printf("  %s\n", goed ? "met" : "MISSED");
  };
  // The targets, on the largest file in the console form.
  const int groot = *std::max_element(groottes.begin(), groottes.end());
  const int klein = *std::min_element(groottes.begin(), groottes.end());
  const bool planner = std::any_of(indelingen.begin(), indelingen.end(),
                                   [](Indeling i) { return i != Indeling::EenRegel; });
  if (planner) {
    std::printf(
        "\nTargets on the %d MiB planner-layout files (worst case over layouts and options):\n",
        groot);
    double ergsteCat = 0;
    double ergsteGps = 1e30;
    double ergstePiek = 0;
    double ergsteGroei = -1e30;
    double ergsteBureaublad = 0;
    double ergsteBasis = 0;
    bool basisBinnenRuis = true;
    // With tracks, the conversion less the sync of the new file.
    double ergsteSed = 0;
    double ergsteBasisZonderSync = 0;
    for (const Uitkomst& u : uitkomsten) {
      if (u.mb != groot || u.indeling == Indeling::EenRegel) {
        continue;
      }
      if (u.bureaublad) {
        // Against the console form of the same conversion.
        for (const Uitkomst& k : uitkomsten) {
          if (k.mb == u.mb && k.indeling == u.indeling && std::strcmp(k.geval, "tracks") == 0) {
            ergsteBureaublad = std::max(ergsteBureaublad, u.tijd / k.tijd);
          }
        }
        continue;
      }
      ergsteCat = std::max(ergsteCat, u.tijd / u.cat);
      if (u.gps > 0) {
        ergsteGps = std::min(ergsteGps, u.gps / u.tijd);
      }
      ergstePiek = std::max(ergstePiek, u.piek);
      for (const Uitkomst& k : uitkomsten) {
        if (k.mb == klein && k.indeling == u.indeling && std::strcmp(k.geval, u.geval) == 0) {
          ergsteGroei = std::max(ergsteGroei, u.piek - k.piek);
        }
      }
      const bool metTracks = std::strncmp(u.geval, "tracks", 6) == 0;
      if (metTracks && u.sed > 0) {
        ergsteSed = std::max(ergsteSed, (u.tijd - u.sync) / u.sed);
      }
      if (metTracks && u.basis > 0) {
        ergsteBasisZonderSync = std::max(ergsteBasisZonderSync, (u.tijd - u.sync) / u.basis);
      }
      if (u.basis > 0) {
        ergsteBasis = std::max(ergsteBasis, u.tijd / u.basis);
        // Slower than the baseline by more than either series varies in itself.
        if (u.tijd - u.basis > std::max(u.spreiding, u.basisSpreiding)) {
          basisBinnenRuis = false;
        }
      }
    }
    regel("wall time / cat time (at most 8)", ergsteCat <= 8, "%6.2f", ergsteCat);
    if (ergsteGps < 1e29) {
      regel("gpsbabel time / wall time (at least 20)", ergsteGps >= 20, "%6.1f", ergsteGps);
    }
    regel("peak memory MiB (at most 24)", ergstePiek <= 24, "%6.1f", ergstePiek);
    if (groot != klein) {
      char wat[64];
      std::snprintf(wat, sizeof wat, "peak memory %d MiB minus %d MiB (at most 2)", groot, klein);
      regel(wat, ergsteGroei <= 2, "%6.2f", ergsteGroei);
    }
    if (ergsteBureaublad > 0) {
      regel("desktop form / console form (at most 1.3)", ergsteBureaublad <= 1.3, "%6.2f",
            ergsteBureaublad);
    }
    if (ergsteBasis > 0) {
      regel("wall time / baseline (within the runs' spread)", basisBinnenRuis, "%6.2f",
            ergsteBasis);
    }
    if (ergsteSed > 0) {
      regel("with tracks, wall time less sync / sed (at most 1)", ergsteSed <= 1, "%6.2f",
            ergsteSed);
    }
    if (ergsteBasisZonderSync > 0) {
      regel("with tracks, less sync / baseline (at most 1.25)", ergsteBasisZonderSync <= 1.25,
            "%6.2f", ergsteBasisZonderSync);
    }
  }

  if (std::find(indelingen.begin(), indelingen.end(), Indeling::EenRegel) != indelingen.end()) {
    std::printf("\nTargets on the %d MiB one-line file (worst case over options):\n", groot);
    double ergsteVerhouding = 0;
    double ergstePiek = 0;
    const Uitkomst* mislukt = nullptr;
    bool zonderCrLf = false;
    for (const Uitkomst& u : uitkomsten) {
      if (u.mb != groot || u.indeling != Indeling::EenRegel) {
        continue;
      }
      if (u.fout != 0) {
        mislukt = mislukt != nullptr ? mislukt : &u;
        continue;
      }
      ergstePiek = std::max(ergstePiek, u.piek);
      if (const Uitkomst* k = crLfVan(u)) {
        ergsteVerhouding = std::max(ergsteVerhouding, u.tijd / k->tijd);
      } else {
        zonderCrLf = true;
      }
    }
    if (mislukt != nullptr) {
      std::printf("  not converted (%s, exit status %d): %s\n", mislukt->geval, mislukt->fout,
                  mislukt->melding.empty() ? "nothing on stderr" : mislukt->melding.c_str());
      std::printf("  %-48s %6s  MISSED\n", "one line / CR LF wall time (at most 2)", "-");
      std::printf("  %-48s %6s  MISSED\n", "one line peak memory MiB (at most 24)", "-");
    } else {
      if (zonderCrLf) {
        std::printf("  %-48s %6s  (no CR LF file timed)\n",
                    "one line / CR LF wall time (at most 2)", "-");
      } else {
        regel("one line / CR LF wall time (at most 2)", ergsteVerhouding <= 2, "%6.2f",
              ergsteVerhouding);
      }
      regel("one line peak memory MiB (at most 24)", ergstePiek <= 24, "%6.1f", ergstePiek);
    }
  }
  return 0;
}
