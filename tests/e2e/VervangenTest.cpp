// Replacing a file through the real program: the new file takes the old one's place as a careful
// tool does it (what its owner gave it kept, on the disk before and after the rename), and never
// where it would lose data: not over a file with other names, not over the source however it is
// disguised, not over a link to an open file.
#include <gtest/gtest.h>

#ifndef _WIN32
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>
#endif

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "../gezond/Gezond.h"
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

// A file with several names: written in place, a crash could leave it half-written under every
// name; renamed over, its other names would keep the old content without a word. Refused.
TEST(Vervangen, AFileWithSeveralNamesIsRefused) {
  TijdelijkeMap map;
  SchrijfBestand(map / "r.gpx", Route());
  SchrijfBestand(map / "out.gpx", kVorig);
  fs::create_hard_link(map / "out.gpx", map / "tweeling.gpx");
  const Afloop afloop = Draai(map.Pad(), {"r.gpx", "out.gpx"});
  EXPECT_EQ(afloop.code, 1) << afloop.fout;
  EXPECT_NE(afloop.fout.find("Het doel heeft meer dan een naam (harde koppelingen):"),
            std::string::npos)
      << afloop.fout;
  EXPECT_EQ(LeesBestand(map / "out.gpx"), kVorig);
  EXPECT_EQ(LeesBestand(map / "tweeling.gpx"), kVorig);
  EXPECT_EQ(Namen(map.Pad()), (std::set<std::string>{"out.gpx", "r.gpx", "tweeling.gpx"}));
}

#ifndef _WIN32

bool AlsRoot() {
  return ::geteuid() == 0;
}

std::string Kenmerk(const fs::path& pad, const char* naam) {
  std::string waarde(256, '\0');
  const ssize_t n = ::getxattr(pad.c_str(), naam, waarde.data(), waarde.size());
  return n < 0 ? std::string() : waarde.substr(0, static_cast<std::size_t>(n));
}

// An access ACL as the kernel stores it: user::rw-, user:65534:r--, group::r--, mask::r--,
// other::---.
std::string Acl() {
  std::string acl;
  const auto voeg = [&acl](std::uint16_t soort, std::uint16_t rechten, std::uint32_t id) {
    acl.append(reinterpret_cast<const char*>(&soort), 2);
    acl.append(reinterpret_cast<const char*>(&rechten), 2);
    acl.append(reinterpret_cast<const char*>(&id), 4);
  };
  const std::uint32_t versie = 2;
  acl.append(reinterpret_cast<const char*>(&versie), 4);
  voeg(0x01, 6, 0xFFFFFFFF);
  voeg(0x02, 4, 65534);
  voeg(0x04, 4, 0xFFFFFFFF);
  voeg(0x10, 4, 0xFFFFFFFF);
  voeg(0x20, 0, 0xFFFFFFFF);
  return acl;
}

struct Eigenschap {
  const char* naam;
  // Gives the previous file the property; false when this system cannot.
  std::function<bool(const fs::path&)> zet;
  std::function<bool(const fs::path&)> gehouden;
  bool root = false;
};

void PrintTo(const Eigenschap& e, std::ostream* os) {
  *os << e.naam;
}

class Houdt : public testing::TestWithParam<Eigenschap> {};

// What the owner gave the replaced file stays: a private file stays private.
TEST_P(Houdt, TheReplacedFilesPropertiesStay) {
  const Eigenschap& e = GetParam();
  if (e.root && !AlsRoot()) {
    GTEST_SKIP() << "needs root";
  }
  TijdelijkeMap map;
  SchrijfBestand(map / "r.gpx", Route());
  SchrijfBestand(map / "out.gpx", kVorig);
  if (!e.zet(map / "out.gpx")) {
    GTEST_SKIP() << "this file system cannot hold it";
  }
  const Afloop afloop = Draai(map.Pad(), {"r.gpx", "out.gpx"});
  ASSERT_EQ(afloop.code, 0) << afloop.fout;
  EXPECT_NE(LeesBestand(map / "out.gpx"), kVorig);
  EXPECT_TRUE(e.gehouden(map / "out.gpx"));
}

bool Modus(const fs::path& pad, mode_t modus) {
  struct stat st {};
  return ::stat(pad.c_str(), &st) == 0 && (st.st_mode & 07777) == modus;
}

INSTANTIATE_TEST_SUITE_P(
    Eigenschappen, Houdt,
    testing::Values(
        Eigenschap{"Mode0600", [](const fs::path& p) { return ::chmod(p.c_str(), 0600) == 0; },
                   [](const fs::path& p) { return Modus(p, 0600); }},
        Eigenschap{"Mode0640", [](const fs::path& p) { return ::chmod(p.c_str(), 0640) == 0; },
                   [](const fs::path& p) { return Modus(p, 0640); }},
        Eigenschap{"ExtendedAttribute",
                   [](const fs::path& p) {
                     return ::setxattr(p.c_str(), "user.herkomst", "planner", 7, 0) == 0;
                   },
                   [](const fs::path& p) { return Kenmerk(p, "user.herkomst") == "planner"; }},
        Eigenschap{"Acl",
                   [](const fs::path& p) {
                     const std::string acl = Acl();
                     return ::setxattr(p.c_str(), "system.posix_acl_access", acl.data(), acl.size(),
                                       0) == 0;
                   },
                   [](const fs::path& p) {
                     return Kenmerk(p, "system.posix_acl_access") == Acl() && Modus(p, 0640);
                   }},
        Eigenschap{"OwnerAndGroup",
                   [](const fs::path& p) { return ::chown(p.c_str(), 65534, 65534) == 0; },
                   [](const fs::path& p) {
                     struct stat st {};
                     return ::stat(p.c_str(), &st) == 0 && st.st_uid == 65534 && st.st_gid == 65534;
                   },
                   true}),
    [](const testing::TestParamInfo<Eigenschap>& info) { return info.param.naam; });

// The new file's content reaches the disk before it takes the name, and the name after: a power
// cut then leaves the old file or the new one, never an empty one.
TEST(Vervangen, TheNewFileIsOnTheDiskBeforeTheRenameAndItsNameAfter) {
  if (std::system("strace -V > /dev/null 2>&1") != 0) {
    GTEST_SKIP() << "needs strace";
  }
  TijdelijkeMap map;
  SchrijfBestand(map / "r.gpx", Route());
  SchrijfBestand(map / "out.gpx", kVorig);
  const std::string opdracht =
      "cd '" + map.Pad().string() +
      "' && RIVAMO_UI=console ASAN_OPTIONS=\"$ASAN_OPTIONS:detect_leaks=0\" strace -f -o '" +
      map.Pad("spoor") + "' -e trace=fsync,fdatasync,rename,renameat,renameat2 '" +
      RIVAMO_PROGRAMMA + "' r.gpx out.gpx < /dev/null > /dev/null 2>&1";
  ASSERT_EQ(std::system(opdracht.c_str()), 0);
  std::vector<std::string> stappen;
  std::istringstream spoor(LeesBestand(map / "spoor"));
  for (std::string regel; std::getline(spoor, regel);) {
    if (regel.find("sync(") != std::string::npos && regel.find("= 0") != std::string::npos) {
      stappen.push_back("sync");
    } else if (regel.find("rename") != std::string::npos &&
               regel.find("\"out.gpx\"") != std::string::npos) {
      stappen.push_back("rename");
    }
  }
  const std::vector<std::string> verwacht = {"sync", "rename", "sync"};
  EXPECT_TRUE(std::search(stappen.begin(), stappen.end(), verwacht.begin(), verwacht.end()) !=
              stappen.end())
      << LeesBestand(map / "spoor");
}

// The source's folder mounted a second time (bindfs): the same file under another device
// number is still the source, and is never written.
TEST(Vervangen, TheSourceThroughASecondMount) {
  if (!AlsRoot() || std::system("command -v bindfs > /dev/null 2>&1") != 0) {
    GTEST_SKIP() << "needs root and bindfs";
  }
  TijdelijkeMap map;
  fs::create_directories(map / "bron");
  fs::create_directories(map / "koppeling");
  SchrijfBestand(map / "bron" / "a.gpx", Route());
  if (std::system(("bindfs '" + map.Pad("bron") + "' '" + map.Pad("koppeling") + "'").c_str()) !=
      0) {
    GTEST_SKIP() << "bindfs cannot mount here";
  }
  const Afloop afloop = Draai(map.Pad(), {"bron/a.gpx", "koppeling/a.gpx"});
  std::system(
      ("fusermount -u '" + map.Pad("koppeling") + "' || umount '" + map.Pad("koppeling") + "'")
          .c_str());
  EXPECT_EQ(afloop.code, 1) << afloop.fout;
  EXPECT_NE(afloop.fout.find("Het doelbestand is het bronbestand zelf"), std::string::npos)
      << afloop.fout;
  EXPECT_EQ(LeesBestand(map / "bron" / "a.gpx"), Route());
  EXPECT_EQ(Namen(map / "bron"), std::set<std::string>{"a.gpx"});
}

// A destination that is a link to what a process has open (as /dev/stdout is) is refused; one to
// a device is written through; the link itself stays either way.
TEST(Vervangen, ALinkToAnOpenFileOrADevice) {
  struct Geval {
    const char* naar;
    int code;
    const char* foutBevat;
  };
  for (const Geval& geval :
       {Geval{"/proc/self/fd/1", 1, "is een koppeling naar een geopend"},
        Geval{"/dev/stdout", 1, "is een koppeling naar een geopend"}, Geval{"/dev/null", 0, ""}}) {
    TijdelijkeMap map;
    SchrijfBestand(map / "r.gpx", Route());
    fs::create_symlink(geval.naar, map / "out.gpx");
    const Afloop afloop = Draai(map.Pad(), {"r.gpx", "out.gpx"});
    EXPECT_EQ(afloop.code, geval.code) << geval.naar << ": " << afloop.fout;
    EXPECT_NE(afloop.fout.find(geval.foutBevat), std::string::npos) << afloop.fout;
    EXPECT_TRUE(fs::is_symlink(map / "out.gpx")) << geval.naar;
    EXPECT_EQ(fs::read_symlink(map / "out.gpx"), geval.naar);
    EXPECT_EQ(afloop.uit, "") << geval.naar;
    EXPECT_EQ(Namen(map.Pad()), (std::set<std::string>{"out.gpx", "r.gpx"})) << geval.naar;
  }
}

#endif

}  // namespace
}  // namespace rivamo::test
