#include "engine/stores/Bestandssysteem.h"

#include <gtest/gtest.h>

#ifndef _WIN32
#include <unistd.h>
#endif

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <set>
#include <sstream>
#include <string>
#include <thread>

#include "../support/Bestanden.h"
#include "engine/Tekst.h"

namespace rivamo::test {
namespace {

// The same on every system the program is built for, though Windows by default does each
// otherwise: offsets of 32 bits, names in the ANSI code page, open files that cannot be renamed
// or removed, a folder that cannot be opened as a file.

TEST(Bestandssysteem, ReadsAndWritesAtPositionsPast4GiB) {
  TijdelijkeMap map;
  const int fd = MaakExclusief(map.Pad("groot.bin"), 0600);
  ASSERT_GE(fd, 0);
  // Sparse where the file system allows: only the last bytes are written.
  const std::uint64_t ver = (std::uint64_t{1} << 32) + 5;
  EXPECT_EQ(SchrijfAlles(fd, "abc", 3, ver), 0);
  std::uint64_t grootte = 0;
  EXPECT_TRUE(GrootteVan(fd, grootte));
  EXPECT_EQ(grootte, ver + 3);
  char gelezen[4] = {};
  EXPECT_EQ(LeesOp(fd, gelezen, 3, ver), 3);
  EXPECT_STREQ(gelezen, "abc");
  EXPECT_EQ(LeesOp(fd, gelezen, 3, ver + 3), 0);
  EXPECT_EQ(Sluit(fd), 0);
}

TEST(Bestandssysteem, NamesAreUtf8AndAFileOpenCanBeRenamedAndRemoved) {
  TijdelijkeMap map;
  const std::string naam = "caf\xC3\xA9 \xE2\x82\xAC.gpx";  // "café €.gpx"
  const std::string pad = map.Pad().string() + kPadScheiding + naam;
  const std::string ander = map.Pad().string() + kPadScheiding + "Zo\xC3\xAB.gpx";
  SchrijfBestand(PadVan(ander), "older");
  const int fd = MaakExclusief(pad, 0600);
  ASSERT_GE(fd, 0);
  std::set<std::string> namen;
  VoorElkeNaam(map.Pad().string(), [&namen](const std::string& n) { namen.insert(n); });
  EXPECT_EQ(namen.count(naam), 1u);
  EXPECT_EQ(SoortVan(pad), Soort::Bestand);

  // Put in place and removed while still open, as the new file and the work files are.
  EXPECT_EQ(SchrijfAlles(fd, "new", 3), 0);
  EXPECT_EQ(Hernoem(pad, ander), 0);
  EXPECT_EQ(LeesBestand(PadVan(ander)), "new");
  EXPECT_EQ(Verwijder(ander), 0);
  EXPECT_EQ(Sluit(fd), 0);
  EXPECT_EQ(SoortVan(ander), Soort::Geen);
  EXPECT_EQ(SoortVan(pad), Soort::Geen);
}

// Another program (a virus scanner, an indexer, a second run looking at it) may hold the file to
// be replaced open for a moment; Windows refuses the replace meanwhile. The replace waits it out.
TEST(Bestandssysteem, AFileHeldOpenForAMomentIsStillReplaced) {
  TijdelijkeMap map;
  const std::string pad = map.Pad("new.gpx");
  const std::string doel = map.Pad("out.gpx");
  SchrijfBestand(PadVan(pad), "new");
  SchrijfBestand(PadVan(doel), "older");
  // As other programs open files: to read, sharing reading and writing, not removal.
  std::FILE* ander = std::fopen(doel.c_str(), "rb");
  ASSERT_NE(ander, nullptr);
  std::thread sluiter([ander] {
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    std::fclose(ander);
  });
  EXPECT_EQ(Hernoem(pad, doel), 0);
  sluiter.join();
  EXPECT_EQ(LeesBestand(PadVan(doel)), "new");
  EXPECT_EQ(SoortVan(pad), Soort::Geen);
}

TEST(Bestandssysteem, AFolderIsNeverTakenForAFile) {
  TijdelijkeMap map;
  const std::string folder = map.Pad().string();
  errno = 0;
  EXPECT_LT(MaakExclusief(folder, 0600), 0);
  EXPECT_EQ(errno, EEXIST);
  errno = 0;
  EXPECT_LT(OpenEigen(folder, false), 0);
  EXPECT_EQ(errno, EEXIST);
  EXPECT_FALSE(VerwijderEigen(folder));
  EXPECT_EQ(SoortVan(folder), Soort::Map);

  errno = 0;
  EXPECT_LT(OpenEigen(map.Pad("missing"), false), 0);
  EXPECT_EQ(errno, ENOENT);
  EXPECT_TRUE(VerwijderEigen(map.Pad("missing")));

  // Read as a source, a folder opens and ends at once.
  std::FILE* bestand = OpenVoorLezen(folder);
  ASSERT_NE(bestand, nullptr);
  char blok[16];
  EXPECT_EQ(std::fread(blok, 1, sizeof blok, bestand), 0u);
  std::uint64_t grootte = 7;
  EXPECT_FALSE(GrootteVan(fileno(bestand), grootte));
  EXPECT_EQ(grootte, 7u);
  std::fclose(bestand);
}

// One run at a time holds a folder's work file: a second waits, saying so, and gives up after its
// limit; once the first lets go the next one holds it, and nothing of the lock is left after.
TEST(MapGrendel, OneHolderAtATime) {
  TijdelijkeMap map;
  const std::string slot = map.Pad("Rivamo.tmp.lock");
  std::set<std::string> namen;
  {
    const MapGrendel eerste(slot, nullptr);
    ASSERT_EQ(eerste.Toestand(), MapGrendel::Stand::Gehouden);
    // Another thread: a Windows mutex is its own owner's again at once.
    std::thread([&slot] {
      bool gezegd = false;
      const MapGrendel tweede(
          slot,
          [&gezegd](const std::function<void()>& wacht) {
            gezegd = true;
            wacht();
          },
          std::chrono::milliseconds(300));
      EXPECT_TRUE(gezegd);
      EXPECT_EQ(tweede.Toestand(), MapGrendel::Stand::Opgegeven);
    }).join();
    VoorElkeNaam(map.Pad().string(), [&namen](const std::string& n) { namen.insert(n); });
  }
  std::thread([&slot] {
    const MapGrendel derde(slot, nullptr, std::chrono::milliseconds(300));
    EXPECT_EQ(derde.Toestand(), MapGrendel::Stand::Gehouden);
  }).join();
#ifndef _WIN32
  EXPECT_EQ(namen.count("Rivamo.tmp.lock"), 1u) << "the lock is a file beside the work file";
#endif
  EXPECT_EQ(SoortVan(slot), Soort::Geen);
}

#ifndef _WIN32

// When the process `pid` started, as the kernel tells it.
std::string StartVan(int pid) {
  const std::string stat = LeesBestand("/proc/" + std::to_string(pid) + "/stat");
  std::istringstream velden(stat.substr(stat.rfind(')') + 1));
  std::string veld;
  for (int nr = 3; nr <= 22; ++nr) {
    velden >> veld;
  }
  return veld;
}

// A lock file a killed run left is taken over, whatever it holds; one that names a live process
// (a run that reached the folder by another name, where the lock itself does not carry) is not;
// a link or what is no file of the user's is refused, not followed.
TEST(MapGrendel, ALeftLockIsTakenOverAndALiveOneIsNot) {
  const std::string opstart = LeesBestand("/proc/sys/kernel/random/boot_id");
  const int ouder = static_cast<int>(::getppid());
  struct Geval {
    const char* naam;
    std::string inhoud;
    MapGrendel::Stand stand;
  };
  const Geval gevallen[] = {
      {"Killed", "999999999 12345 " + opstart, MapGrendel::Stand::Gehouden},
      {"PidReused", std::to_string(ouder) + " 1 " + opstart, MapGrendel::Stand::Gehouden},
      {"EarlierBoot", std::to_string(ouder) + " " + StartVan(ouder) + " other-boot\n",
       MapGrendel::Stand::Gehouden},
      {"Garbage", "not a holder", MapGrendel::Stand::Gehouden},
      {"LiveElsewhere", std::to_string(ouder) + " " + StartVan(ouder) + " " + opstart,
       MapGrendel::Stand::Opgegeven},
  };
  for (const Geval& geval : gevallen) {
    TijdelijkeMap map;
    const std::string slot = map.Pad("Rivamo.tmp.lock");
    SchrijfBestand(slot, geval.inhoud);
    {
      const MapGrendel grendel(slot, nullptr, std::chrono::milliseconds(300));
      EXPECT_EQ(grendel.Toestand(), geval.stand) << geval.naam;
    }
    EXPECT_EQ(SoortVan(slot) == Soort::Geen, geval.stand == MapGrendel::Stand::Gehouden)
        << geval.naam;
  }
  TijdelijkeMap map;
  const std::string slot = map.Pad("Rivamo.tmp.lock");
  std::filesystem::create_symlink(map.Pad("elders"), slot);
  const MapGrendel grendel(slot, nullptr, std::chrono::milliseconds(300));
  EXPECT_EQ(grendel.Toestand(), MapGrendel::Stand::Vreemd);
  EXPECT_FALSE(std::filesystem::exists(map / "elders"));
}

// A temporary file whose folder was moved (or swapped for a link) while it was open is removed
// where it is now.
TEST(Bestandssysteem, AnOpenFileIsRemovedWhereItsFolderWent) {
  TijdelijkeMap map;
  std::filesystem::create_directories(map / "a");
  const std::string pad = map.Pad("a/.rivamo-x.tmp");
  const int fd = MaakBezig(pad);
  ASSERT_GE(fd, 0);
  std::filesystem::rename(map / "a", map / "b");
  std::filesystem::create_directories(map / "a");
  EXPECT_EQ(VerwijderOpen(pad, fd), 0);
  EXPECT_EQ(Sluit(fd), 0);
  EXPECT_TRUE(std::filesystem::is_empty(map / "b"));
}

#endif

}  // namespace
}  // namespace rivamo::test
