// rivamo_meten: times the console conversion of generated route files against `cat file > copy`
// and a gpsbabel GPX round trip of the same file, measured in the same run, and checks the
// targets on the largest file. The desktop form (its progress windows on Qt's offscreen
// platform) is timed once per file beside the console form.
//
//   rivamo_meten --rivamo PATH --data DIR [--mb 10,100] [--runs 3] [--no-gpsbabel]
//   rivamo_meten --rivamo PATH --data DIR --tabel [--mb 1,10,100,500] [--gpsbabel-tot 100]
//
// Files are generated once into DIR (seed 1), and kept for later runs. The conversion runs in
// DIR/work, where its work file goes. Each figure is the median of the runs; the runs of all
// commands take turns, so a noisy moment hits them alike.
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

// Runs `argv` in `map` with stdout to `uit` (or /dev/null) and times it from fork to exit; in the
// console form unless `bureaublad`.
Meting Draai(const std::vector<std::string>& argv, const std::string& map,
             const std::string& uit = "/dev/null", bool bureaublad = false) {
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
    if (out < 0 || leeg < 0) {
      _exit(126);
    }
    ::dup2(leeg, 0);
    ::dup2(out, 1);
    ::dup2(leeg, 2);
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

struct Reeks {
  std::vector<double> tijden;
  std::vector<double> piek;
  int fout = 0;
  void Voeg(const Meting& m) {
    tijden.push_back(m.seconden);
    piek.push_back(m.piekMiB);
    if (m.status != 0) {
      fout = m.status;
    }
  }
  double Tijd() const { return Mediaan(tijden); }
  double Piek() const { return Mediaan(piek); }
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

std::string Bestand(const std::string& data, int mb, bool crLf) {
  return data + "/route-" + std::to_string(mb) + "mb-" + (crLf ? "crlf" : "lf") + ".gpx";
}

bool Genereer(const std::string& pad, int mb, bool crLf) {
  if (Bestaat(pad)) {
    return true;
  }
  std::fprintf(stderr, "generating %s\n", pad.c_str());
  rivamo::bench::GeneratorOpties opties;
  opties.Bytes = static_cast<std::uint64_t>(mb) << 20;
  opties.CrLf = crLf;
  const std::string deel = pad + ".part";
  std::FILE* f = std::fopen(deel.c_str(), "wb");
  if (f == nullptr) {
    return false;
  }
  const bool goed = rivamo::bench::GenereerRoutebestand(opties, f) > 0;
  return std::fclose(f) == 0 && goed && std::rename(deel.c_str(), pad.c_str()) == 0;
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

std::vector<int> Lijst(const std::string& tekst) {
  std::vector<int> uit;
  std::stringstream s(tekst);
  for (std::string deel; std::getline(s, deel, ',');) {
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
  std::string data;
  std::string mbLijst;
  int runs = 3;
  bool gpsbabel = true;
  bool tabel = false;
  int gpsbabelTot = 100;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    auto waarde = [&]() { return i + 1 < argc ? std::string(argv[++i]) : std::string(); };
    if (a == "--rivamo") {
      rivamo = waarde();
    } else if (a == "--data") {
      data = waarde();
    } else if (a == "--mb") {
      mbLijst = waarde();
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
  if (rivamo.empty() || data.empty()) {
    std::fprintf(stderr,
                 "usage: %s --rivamo PATH --data DIR [--mb 10,100] [--runs N] "
                 "[--no-gpsbabel] [--tabel] [--gpsbabel-tot MB]\n",
                 argv[0]);
    return 2;
  }
  if (rivamo.find('/') != std::string::npos && rivamo[0] != '/') {
    char* echt = ::realpath(rivamo.c_str(), nullptr);
    rivamo = echt != nullptr ? echt : rivamo;
    std::free(echt);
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
  const std::vector<bool> indelingen =
      tabel ? std::vector<bool>{true} : std::vector<bool>{true, false};

  char datum[32];
  const std::time_t nu = std::time(nullptr);
  std::strftime(datum, sizeof datum, "%Y-%m-%d", std::localtime(&nu));
  std::printf("Rivamo benchmark, %s, %s; median of %d runs\n\n", datum, Machine().c_str(), runs);
  if (tabel) {
    std::printf(
        "| file | lines | rivamo s | MB/s | peak MiB | cat s | x cat | gpsbabel s "
        "| gpsbabel MiB | gpsbabel / rivamo |\n");
    std::printf("|---:|---:|---:|---:|---:|---:|---:|---:|---:|---:|\n");
  } else {
    std::printf("%-22s %-13s %8s %8s %9s %7s %7s %10s %9s\n", "file", "case", "time s", "MB/s",
                "peak MiB", "cat s", "x cat", "gpsbabel s", "gb/rivamo");
  }

  struct Uitkomst {
    int mb;
    bool crLf;
    const char* geval;
    bool bureaublad;
    double tijd, piek, cat, gps;
  };
  std::vector<Uitkomst> uitkomsten;
  int fouten = 0;
  for (const int mb : groottes) {
    for (const bool crLf : indelingen) {
      const std::string bron = Bestand(data, mb, crLf);
      if (!Genereer(bron, mb, crLf)) {
        std::fprintf(stderr, "cannot generate %s\n", bron.c_str());
        return 1;
      }
      const double megabytes = static_cast<double>(Grootte(bron)) / (1024.0 * 1024.0);
      const std::string kopie = werk + "/copy.gpx";
      const std::string uit = werk + "/out.gpx";
      const std::string gpsUit = werk + "/gpsbabel.gpx";
      const std::size_t aantalGevallen = tabel ? 1 : std::size(kGevallen) - (bureaublad ? 0 : 1);
      const bool metGps = gpsbabel && (!tabel || mb <= gpsbabelTot);
      Draai({"cat", bron}, "", kopie);  // warms the page cache
      Reeks cat;
      Reeks gps;
      std::vector<Reeks> conversies(aantalGevallen);
      for (int r = 0; r < runs; ++r) {
        ::unlink(kopie.c_str());
        cat.Voeg(Draai({"cat", bron}, "", kopie));
        ::unlink(kopie.c_str());
        for (std::size_t g = 0; g < aantalGevallen; ++g) {
          conversies[g].Voeg(Draai({rivamo, bron, uit, kGevallen[g].tracks, kGevallen[g].orgRoute},
                                   werk, "/dev/null", kGevallen[g].bureaublad));
          ::unlink(uit.c_str());
        }
        if (metGps) {
          gps.Voeg(Draai({"gpsbabel", "-i", "gpx", "-f", bron, "-o", "gpx", "-F", gpsUit}, ""));
          ::unlink(gpsUit.c_str());
        }
      }
      const std::string naam = bron.substr(data.size() + 1);
      for (std::size_t g = 0; g < aantalGevallen; ++g) {
        const Reeks& c = conversies[g];
        if (c.fout != 0) {
          std::fprintf(stderr, "%s %s: exit status %d\n", naam.c_str(), kGevallen[g].naam, c.fout);
          ++fouten;
        }
        const double t = c.Tijd();
        uitkomsten.push_back({mb, crLf, kGevallen[g].naam, kGevallen[g].bureaublad, t, c.Piek(),
                              cat.Tijd(), metGps ? gps.Tijd() : 0});
        if (tabel) {
          std::printf("| %d MiB | %llu | %.3f | %.0f | %.1f | %.3f | %.1f | ", mb,
                      static_cast<unsigned long long>(Regels(bron)), t, megabytes / t, c.Piek(),
                      cat.Tijd(), t / cat.Tijd());
          if (metGps) {
            std::printf("%.2f | %.0f | %.1f |\n", gps.Tijd(), gps.Piek(), gps.Tijd() / t);
          } else {
            std::printf("- | - | - |\n");
          }
        } else {
          std::printf("%-22s %-13s %8.3f %8.0f %9.1f %7.3f %7.1f ", naam.c_str(), kGevallen[g].naam,
                      t, megabytes / t, c.Piek(), cat.Tijd(), t / cat.Tijd());
          if (metGps) {
            std::printf("%10.2f %9.1f\n", gps.Tijd(), gps.Tijd() / t);
          } else {
            std::printf("%10s %9s\n", "-", "-");
          }
        }
        std::fflush(stdout);
      }
    }
  }

  if (fouten != 0) {
    std::printf("\n%d conversions failed: no targets checked\n", fouten);
    return 1;
  }
  // The targets, on the largest file in the console form.
  const int groot = *std::max_element(groottes.begin(), groottes.end());
  const int klein = *std::min_element(groottes.begin(), groottes.end());
  std::printf("\nTargets on the %d MiB files (worst case over layouts and options):\n", groot);
  double ergsteCat = 0;
  double ergsteGps = 1e30;
  double ergstePiek = 0;
  double ergsteGroei = -1e30;
  double ergsteBureaublad = 0;
  for (const Uitkomst& u : uitkomsten) {
    if (u.mb != groot) {
      continue;
    }
    if (u.bureaublad) {
      // Against the console form of the same conversion.
      for (const Uitkomst& k : uitkomsten) {
        if (k.mb == u.mb && k.crLf == u.crLf && std::strcmp(k.geval, "tracks") == 0) {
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
      if (k.mb == klein && k.crLf == u.crLf && std::strcmp(k.geval, u.geval) == 0) {
        ergsteGroei = std::max(ergsteGroei, u.piek - k.piek);
      }
    }
  }
  auto regel = [](const char* wat, bool goed, const char* formaat, double waarde) {
    std::printf("  %-48s ", wat);
    std::printf(formaat, waarde);
    std::printf("  %s\n", goed ? "met" : "MISSED");
  };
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
  return 0;
}
