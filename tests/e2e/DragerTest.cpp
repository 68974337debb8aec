// The volumes route files go to and the failures a disk can give: a navigation device's exFAT
// volume (through FUSE, as Linux mounts it without a driver in the kernel), a folder reached by
// two names, a sync or rename that fails, a run killed while its file reaches the disk. Linux
// only: these are Linux's file systems and system calls. The cases that need root, FUSE or strace
// skip with the reason where the machine lacks them; CI runs as root and has them.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "../support/Bestanden.h"
#include "../support/Programma.h"

namespace rivamo::test {
namespace {

namespace fs = std::filesystem;

const fs::path kFixtures = RIVAMO_FIXTURES;
const char* const kVorig = "GOOD\n";

std::string Route() {
  return LeesBestand(kFixtures / "in" / "route-crlf.gpx");
}

bool Heeft(const std::string& opdracht) {
  return std::system(("command -v " + opdracht + " > /dev/null 2>&1").c_str()) == 0;
}

int Shell(const std::string& opdracht) {
  return std::system(opdracht.c_str());
}

// The real program under strace in `map` with these words: its status. The leak checker of a
// sanitizer build cannot work under strace, and is left out.
int OnderStrace(const fs::path& map, const std::string& strace, const std::string& woorden,
                const std::string& uit = "/dev/null") {
  return Shell("cd '" + map.string() +
               "' && RIVAMO_UI=console ASAN_OPTIONS=\"$ASAN_OPTIONS:detect_leaks=0\" strace -f " +
               (strace.find("-o ") == 0 ? "" : "-o /dev/null ") + strace + " '" + RIVAMO_PROGRAMMA +
               "' " + woorden + " < /dev/null > '" + uit + "' 2>&1");
}

std::string WaaromNietStrace() {
  return Heeft("strace") ? std::string() : "needs strace";
}

// An exFAT volume as a navigation device has it, in an image on a loop device, mounted through
// FUSE (exfat-fuse) for the test; unmounted and removed after.
class ExfatVolume {
 public:
  ExfatVolume() {
    if (::geteuid() != 0 || !Heeft("mkfs.exfat") || !Heeft("mount.exfat-fuse") ||
        !Heeft("losetup") || !fs::exists("/dev/fuse")) {
      reden_ = "needs root, exfat-fuse, exfatprogs, losetup and /dev/fuse";
      return;
    }
    fs::create_directories(map_ / "volume");
    const std::string beeld = map_.Pad("exfat.img");
    if (Shell("truncate -s 32M '" + beeld + "' && mkfs.exfat '" + beeld + "' > /dev/null 2>&1") !=
        0) {
      reden_ = "mkfs.exfat failed";
      return;
    }
    if (Shell("losetup -f --show '" + beeld + "' > '" + map_.Pad("lus") + "' 2>/dev/null") != 0) {
      reden_ = "no free loop device";
      return;
    }
    lus_ = LeesBestand(map_ / "lus");
    lus_ = lus_.substr(0, lus_.find('\n'));
    if (Shell("mount.exfat-fuse '" + lus_ + "' '" + Pad().string() + "' > /dev/null 2>&1") != 0) {
      reden_ = "exfat-fuse cannot mount here";
      return;
    }
    gekoppeld_ = true;
  }
  ~ExfatVolume() {
    if (gekoppeld_) {
      Shell("umount '" + Pad().string() + "' || fusermount -u '" + Pad().string() + "'");
    }
    if (!lus_.empty()) {
      Shell("losetup -d '" + lus_ + "'");
    }
  }
  ExfatVolume(const ExfatVolume&) = delete;
  ExfatVolume& operator=(const ExfatVolume&) = delete;

  // Why it could not be made; empty when it is mounted.
  const std::string& Reden() const { return reden_; }
  fs::path Pad() const { return map_ / "volume"; }

 private:
  TijdelijkeMap map_;
  std::string lus_;
  std::string reden_;
  bool gekoppeld_ = false;
};

// FUSE gives each spelling of a name its own number, so exFAT's one file under two spellings
// looked like two: the destination in another letter case, or through the folder in another,
// replaced the source. Refused now, as the same file; a name the volume forbids is refused before
// the conversion starts; and a new file whose name only differs is written.
TEST(Drager, AnExfatVolumeFoldsLetterCase) {
  const ExfatVolume volume;
  if (!volume.Reden().empty()) {
    GTEST_SKIP() << volume.Reden();
  }
  const fs::path v = volume.Pad();
  fs::create_directories(v / "GPX");
  SchrijfBestand(v / "GPX" / "Trip.gpx", Route());
  struct Geval {
    const char* bron;
    const char* doel;
    int code;
    const char* zegt;
  };
  const Geval gevallen[] = {
      {"GPX/Trip.gpx", "GPX/TRIP.GPX", 1, "Het doelbestand is het bronbestand zelf"},
      {"GPX/Trip.gpx", "gpx/Trip.gpx", 1, "Het doelbestand is het bronbestand zelf"},
      {"gpx/trip.gpx", "GPX/TRIP.gpx", 1, "Het doelbestand is het bronbestand zelf"},
      {"GPX/Trip.gpx", "GPX/a:b.gpx", 1, "staat ':' in een naam niet toe"},
      {"GPX/Trip.gpx", "GPX/a|b.gpx", 1, "staat een verticale streep in een naam niet toe"},
  };
  for (const Geval& geval : gevallen) {
    const Afloop afloop = Draai(v, {geval.bron, geval.doel});
    EXPECT_EQ(afloop.code, geval.code) << geval.doel << ": " << afloop.fout;
    EXPECT_NE(afloop.fout.find(geval.zegt), std::string::npos) << afloop.fout;
    EXPECT_EQ(LeesBestand(v / "GPX" / "Trip.gpx"), Route()) << geval.doel;
    EXPECT_EQ(Namen(v / "GPX"), std::set<std::string>{"Trip.gpx"}) << geval.doel;
  }
  const Afloop afloop = Draai(v, {"gpx/trip.gpx", "GPX/Trip2.gpx"});
  EXPECT_EQ(afloop.code, 0) << afloop.fout;
  EXPECT_EQ(Namen(v / "GPX"), (std::set<std::string>{"Trip.gpx", "Trip2.gpx"}));
  EXPECT_EQ(Namen(v), std::set<std::string>{"GPX"}) << "no work file or lock left";
}

// exFAT holds no mark that tells the program's temporary files: the name does. A run killed
// while its new file reaches the disk leaves one, which the next run into that folder removes; a
// user's file that only looks like one stays.
TEST(Drager, ALeftoverOnExfatIsRemovedByTheNextRun) {
  const ExfatVolume volume;
  if (!volume.Reden().empty()) {
    GTEST_SKIP() << volume.Reden();
  }
  if (!WaaromNietStrace().empty()) {
    GTEST_SKIP() << WaaromNietStrace();
  }
  TijdelijkeMap map;
  SchrijfBestand(map / "r.gpx", MetRoutes(Route(), 200));
  const fs::path v = volume.Pad();
  SchrijfBestand(v / ".rivamo-abcdefghij.tmp", "<gpx/>");  // its check does not hold
  ASSERT_EQ(Shell("cd '" + map.Pad().string() +
                  "' && (RIVAMO_UI=console strace -f -o /dev/null -e trace=fdatasync -e "
                  "inject=fdatasync:delay_enter=5000000 '" +
                  RIVAMO_PROGRAMMA + "' r.gpx '" + (v / "out.gpx").string() +
                  "' > /dev/null 2>&1 & "
                  "while [ $(ls -A '" +
                  v.string() +
                  "' | wc -l) -lt 2 ]; do sleep 0.05; done; sleep 0.5; "
                  "pkill -KILL -P $!; wait)"),
            0);
  ASSERT_EQ(Namen(v).size(), 2u) << "the killed run left its file";
  EXPECT_EQ(Draai(map.Pad(), {"r.gpx", (v / "b.gpx").string()}).code, 0);
  EXPECT_EQ(Namen(v), (std::set<std::string>{".rivamo-abcdefghij.tmp", "b.gpx"}));
}

// A run killed after its file was on the disk and before the rename leaves a file that is still
// marked as the program's: the next run removes it. Before, the mark came off before the sync.
TEST(Drager, ARunKilledWhileItsFileReachesTheDiskLeavesNothingForGood) {
  if (!WaaromNietStrace().empty()) {
    GTEST_SKIP() << WaaromNietStrace();
  }
  TijdelijkeMap map;
  SchrijfBestand(map / "r.gpx", MetRoutes(Route(), 200));
  fs::create_directories(map / "doel");
  SchrijfBestand(map / "doel" / "out.gpx", kVorig);
  ASSERT_EQ(Shell("cd '" + map.Pad().string() +
                  "' && (RIVAMO_UI=console strace -f -o /dev/null -e trace=fdatasync -e "
                  "inject=fdatasync:delay_enter=5000000 '" +
                  RIVAMO_PROGRAMMA +
                  "' r.gpx doel/out.gpx > /dev/null 2>&1 & "
                  "while [ $(ls -A doel | wc -l) -lt 2 ]; do sleep 0.05; done; sleep 0.5; "
                  "pkill -KILL -P $!; wait)"),
            0);
  ASSERT_EQ(Namen(map / "doel").size(), 2u) << "the killed run left its file";
  EXPECT_EQ(LeesBestand(map / "doel" / "out.gpx"), kVorig);
  EXPECT_EQ(Draai(map.Pad(), {"r.gpx", "doel/b.gpx"}).code, 0);
  EXPECT_EQ(Namen(map / "doel"), (std::set<std::string>{"b.gpx", "out.gpx"}));
}

// What the disk answers on the way to the new file's place: a failed data sync or rename leaves
// the previous file and says so; a failed folder sync after the rename leaves the new file and
// says it may not last; a volume without a call for the mode (FAT through FUSE) is no failure.
TEST(Drager, EverySyncErrorFailsTheRun) {
  if (!WaaromNietStrace().empty()) {
    GTEST_SKIP() << WaaromNietStrace();
  }
  struct Geval {
    const char* strace;
    int code;
    bool nieuw;  // the new file in place
    const char* zegt;
  };
  const Geval gevallen[] = {
      {"-e inject=fdatasync:error=EIO", 1, false, "Het vorige bestand is gebleven zoals het was"},
      {"-e inject=rename:error=EROFS:when=LAATSTE", 1, false,
       "Het vorige bestand is gebleven zoals het was"},
      {"-e inject=fsync:error=EIO", 1, true, "kan het vorige bestand er weer staan"},
      {"-e inject=fsync:error=ENOSPC", 1, true, "kan het vorige bestand er weer staan"},
      {"-e inject=fsync:error=EINVAL", 0, true, ""},
      {"-e inject=fchmod:error=ENOSYS", 0, true, ""},
  };
  TijdelijkeMap verwachtMap;
  SchrijfBestand(verwachtMap / "r.gpx", Route());
  ASSERT_EQ(Draai(verwachtMap.Pad(), {"r.gpx", "out.gpx"}).code, 0);
  const std::string verwacht = LeesBestand(verwachtMap / "out.gpx");
  // The new file's rename is the run's last.
  ASSERT_EQ(OnderStrace(verwachtMap.Pad(), "-o '" + verwachtMap.Pad("spoor") + "' -e trace=rename",
                        "r.gpx out.gpx"),
            0);
  std::size_t renames = 0;
  for (std::size_t plek = 0;
       (plek = LeesBestand(verwachtMap / "spoor").find("rename(", plek)) != std::string::npos;
       ++plek) {
    ++renames;
  }
  for (const Geval& geval : gevallen) {
    TijdelijkeMap map;
    SchrijfBestand(map / "r.gpx", Route());
    SchrijfBestand(map / "out.gpx", kVorig);
    std::string strace = geval.strace;
    const std::size_t laatste = strace.find("LAATSTE");
    if (laatste != std::string::npos) {
      strace.replace(laatste, 7, std::to_string(renames));
    }
    const int status = OnderStrace(map.Pad(), strace, "r.gpx out.gpx", map.Pad("uit"));
    const std::string uit = LeesBestand(map / "uit");
    EXPECT_EQ(WIFEXITED(status) ? WEXITSTATUS(status) : -1, geval.code) << geval.strace << uit;
    EXPECT_NE(uit.find(geval.zegt), std::string::npos) << geval.strace << uit;
    EXPECT_EQ(LeesBestand(map / "out.gpx"), geval.nieuw ? verwacht : kVorig) << geval.strace;
    fs::remove(map / "uit");
    EXPECT_EQ(Namen(map.Pad()), (std::set<std::string>{"out.gpx", "r.gpx"})) << geval.strace;
  }
}

// Two runs in one folder reached by two names (a second mount of it), one with the desktop's
// XDG_RUNTIME_DIR and one without (cron, ssh): they take turns on the one work file, and each new
// file holds its own source's routes. Before, each found a lock of its own and they shared
// "Rivamo.tmp".
TEST(Drager, TwoRunsThroughTwoNamesOfOneFolderTakeTurns) {
  if (::geteuid() != 0 || !Heeft("bindfs")) {
    GTEST_SKIP() << "needs root and bindfs";
  }
  TijdelijkeMap map;
  fs::create_directories(map / "echt");
  fs::create_directories(map / "tweede");
  if (Shell("bindfs '" + map.Pad("echt") + "' '" + map.Pad("tweede") + "'") != 0) {
    GTEST_SKIP() << "bindfs cannot mount here";
  }
  const std::string klein = Route();
  const std::string groot = MetRoutes(Route(), 3000);
  SchrijfBestand(map / "echt" / "klein.gpx", klein);
  SchrijfBestand(map / "echt" / "groot.gpx", groot);
  ASSERT_EQ(Draai(map / "echt", {"klein.gpx", "klein-los.gpx"}).code, 0);
  ASSERT_EQ(Draai(map / "echt", {"groot.gpx", "groot-los.gpx"}).code, 0);
  const std::string verwachtKlein = LeesBestand(map / "echt" / "klein-los.gpx");
  const std::string verwachtGroot = LeesBestand(map / "echt" / "groot-los.gpx");
  ::setenv("XDG_RUNTIME_DIR", map.Pad().c_str(), 1);
  for (int keer = 0; keer < 3; ++keer) {
    const Gestart a = Start(map / "echt", {"groot.gpx", "groot-uit.gpx"});
    ::unsetenv("XDG_RUNTIME_DIR");
    const Gestart b = Start(map / "tweede", {"klein.gpx", "klein-uit.gpx"});
    const Afloop na = Wacht(a);
    const Afloop nb = Wacht(b);
    EXPECT_EQ(na.code, 0) << na.fout;
    EXPECT_EQ(nb.code, 0) << nb.fout;
    EXPECT_TRUE(LeesBestand(map / "echt" / "groot-uit.gpx") == verwachtGroot);
    EXPECT_TRUE(LeesBestand(map / "echt" / "klein-uit.gpx") == verwachtKlein);
  }
  Shell("fusermount -u '" + map.Pad("tweede") + "' || umount '" + map.Pad("tweede") + "'");
  EXPECT_EQ(Namen(map / "echt"),
            (std::set<std::string>{"groot-los.gpx", "groot-uit.gpx", "groot.gpx", "klein-los.gpx",
                                   "klein-uit.gpx", "klein.gpx"}));
}

// Two runs in one exFAT folder reached as "GPX" and "gpx", a big source and a small one: they
// take turns on the folder's work file, and each new file holds its own source's routes. Before,
// FUSE gave each spelling of the folder a number of its own, each run a lock of its own, and they
// shared "Rivamo.tmp" (and the FUSE daemon crashed sooner).
TEST(Drager, TwoRunsInOneExfatFolderByTwoSpellingsTakeTurns) {
  const ExfatVolume volume;
  if (!volume.Reden().empty()) {
    GTEST_SKIP() << volume.Reden();
  }
  const fs::path v = volume.Pad();
  fs::create_directories(v / "GPX");
  SchrijfBestand(v / "GPX" / "klein.gpx", Route());
  SchrijfBestand(v / "GPX" / "groot.gpx", MetRoutes(Route(), 300));
  ASSERT_EQ(Draai(v / "GPX", {"klein.gpx", "klein-los.gpx"}).code, 0);
  ASSERT_EQ(Draai(v / "GPX", {"groot.gpx", "groot-los.gpx"}).code, 0);
  const std::string verwachtKlein = LeesBestand(v / "GPX" / "klein-los.gpx");
  const std::string verwachtGroot = LeesBestand(v / "GPX" / "groot-los.gpx");
  for (int keer = 0; keer < 3; ++keer) {
    const Gestart a = Start(v / "GPX", {"groot.gpx", "groot-uit.gpx"});
    const Gestart b = Start(v / "gpx", {"klein.gpx", "klein-uit.gpx"});
    const Afloop na = Wacht(a);
    const Afloop nb = Wacht(b);
    // exfat-fuse itself now and then ends under two spellings of one folder at work at once.
    std::error_code fout;
    if (!fs::exists(v / "GPX", fout)) {
      GTEST_SKIP() << "the exfat-fuse daemon ended (" << fout.message() << ")";
    }
    EXPECT_EQ(na.code, 0) << na.fout;
    EXPECT_EQ(nb.code, 0) << nb.fout;
    EXPECT_TRUE(LeesBestand(v / "GPX" / "groot-uit.gpx") == verwachtGroot);
    EXPECT_TRUE(LeesBestand(v / "GPX" / "klein-uit.gpx") == verwachtKlein);
  }
  EXPECT_EQ(Namen(v / "GPX").size(), 6u) << "no work file or lock left";
}

// Another user cannot stall a run: a lock file of his in the run's folder is refused at once,
// with the file named, and nothing is written.
TEST(Drager, AnotherUsersLockIsRefusedAtOnce) {
  if (::geteuid() != 0) {
    GTEST_SKIP() << "needs root, to make a file of another user";
  }
  TijdelijkeMap map;
  fs::permissions(map.Pad(), fs::perms::all | fs::perms::sticky_bit);
  SchrijfBestand(map / "r.gpx", Route());
  SchrijfBestand(map / "Rivamo.tmp.lock", "");
  ASSERT_EQ(::chown(map.Pad("Rivamo.tmp.lock").c_str(), 65534, 65534), 0);
  const Afloop afloop = Draai(map.Pad(), {"r.gpx", "out.gpx"});
  EXPECT_EQ(afloop.code, 1) << afloop.fout;
  EXPECT_NE(afloop.fout.find("Op de plaats van het slot van het werkbestand staat een koppeling "
                             "of een bestand van een andere gebruiker:\nRivamo.tmp.lock"),
            std::string::npos)
      << afloop.fout;
  EXPECT_EQ(Namen(map.Pad()), (std::set<std::string>{"Rivamo.tmp.lock", "r.gpx"}));
}

}  // namespace
}  // namespace rivamo::test
