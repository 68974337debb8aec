#include "engine/stores/Bestandssysteem.h"

#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <algorithm>
#include <cerrno>

// The file layer on Windows.
namespace rivamo {

namespace {

// Others may read, write, rename and remove a file while the program has it open, as on Linux:
// the program removes and renames its own files while they are open, and a second reader of the
// new file reads beside its writer.
constexpr DWORD kDelen = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;
// The longest path the system takes with the prefix "\\?\", in UTF-16 units, the closing zero
// included.
constexpr std::size_t kLangsteNaam = 32767;
// Shorter names are handed over as they are (a folder's name must leave room for an 8.3 name).
constexpr std::size_t kKorteNaam = MAX_PATH - 12;
// ReadFile and WriteFile count in 32 bits.
constexpr std::size_t kGrootsteStuk = std::size_t{1} << 30;
// A replace that another program's open handle refuses is tried this often, this far apart.
constexpr int kVervangPogingen = 20;
constexpr DWORD kVervangWachtMs = 50;

int ErrnoVan(DWORD fout) {
  switch (fout) {
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
    case ERROR_INVALID_DRIVE:
    case ERROR_BAD_NETPATH:
    case ERROR_BAD_NET_NAME:
    case ERROR_BAD_PATHNAME:
      return ENOENT;
    case ERROR_FILE_EXISTS:
    case ERROR_ALREADY_EXISTS:
      return EEXIST;
    case ERROR_ACCESS_DENIED:
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION:
    case ERROR_CURRENT_DIRECTORY:
      return EACCES;
    case ERROR_WRITE_PROTECT:
      return EROFS;
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL:
      return ENOSPC;
    case ERROR_INVALID_HANDLE:
      return EBADF;
    case ERROR_NOT_ENOUGH_MEMORY:
    case ERROR_OUTOFMEMORY:
      return ENOMEM;
    case ERROR_TOO_MANY_OPEN_FILES:
      return EMFILE;
    case ERROR_FILENAME_EXCED_RANGE:
      return ENAMETOOLONG;
    case ERROR_DIRECTORY:
      return ENOTDIR;
    case ERROR_DIR_NOT_EMPTY:
      return ENOTEMPTY;
    case ERROR_NOT_SAME_DEVICE:
      return EXDEV;
    case ERROR_BROKEN_PIPE:
    case ERROR_NO_DATA:
      return EPIPE;
    case ERROR_INVALID_NAME:  // "a?.gpx", say
    case ERROR_INVALID_PARAMETER:
    case ERROR_INVALID_FUNCTION:
      return EINVAL;
    case ERROR_CANT_RESOLVE_FILENAME:
      return ELOOP;
    default:
      return EIO;
  }
}

// The errno value of a failed Windows call's error, also left in errno. The error is read at once
// after the call, before any other call can replace it.
int Mislukt(DWORD fout) {
  errno = ErrnoVan(fout);
  return errno;
}
int Mislukt() {
  return Mislukt(::GetLastError());
}

HANDLE HandleVan(int fd) {
  return fd < 0 ? INVALID_HANDLE_VALUE : reinterpret_cast<HANDLE>(::_get_osfhandle(fd));
}

// A C runtime descriptor over `h`, which it then owns; -1 and errno when there is none (the error
// of the call that gave `h`, read before anything else).
int AlsDescriptor(HANDLE h, int vlaggen) {
  if (h == INVALID_HANDLE_VALUE) {
    Mislukt();
    return -1;
  }
  const int fd = ::_open_osfhandle(reinterpret_cast<std::intptr_t>(h), vlaggen | _O_BINARY);
  if (fd < 0) {
    ::CloseHandle(h);
    errno = EMFILE;
  }
  return fd;
}

// A regular file that is no link: what counts as the user's own.
bool IsEigen(HANDLE h) {
  BY_HANDLE_FILE_INFORMATION info{};
  return ::GetFileType(h) == FILE_TYPE_DISK && ::GetFileInformationByHandle(h, &info) &&
         (info.dwFileAttributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT)) == 0;
}

// The program's own temporary files are hidden: the mark that tells them from a user's file that
// only has such a name. A file system that keeps no such attribute keeps them unmarked, and a
// killed run's file then stays rather than a user's being taken for it.
constexpr DWORD kMerk = FILE_ATTRIBUTE_HIDDEN;
// Beside the mark while HaalMerkWeg is still to take it off: gone when the file it replaces was
// hidden itself, which the new one then stays.
constexpr DWORD kMerkTeHalen = FILE_ATTRIBUTE_TEMPORARY;

void ZetKenmerken(HANDLE h, DWORD aan, DWORD uit) {
  FILE_BASIC_INFO info{};
  if (::GetFileInformationByHandleEx(h, FileBasicInfo, &info, sizeof info)) {
    info.FileAttributes = ((info.FileAttributes & ~uit) | aan) & ~FILE_ATTRIBUTE_NORMAL;
    if (info.FileAttributes == 0) {
      info.FileAttributes = FILE_ATTRIBUTE_NORMAL;
    }
    ::SetFileInformationByHandle(h, FileBasicInfo, &info, sizeof info);
  }
}

// The name as the system's calls take it. A path longer than the old limit of 260 characters is
// made whole and given the prefix "\\?\", which lifts the limit on every Windows; shorter ones stay
// as they are, so that a relative name keeps meaning what the user's current folder makes of it.
std::wstring SysteemNaam(const std::string& pad) {
  std::wstring naam = NaarUtf16(pad);
  if (naam.size() < kKorteNaam || naam.rfind(L"\\\\?\\", 0) == 0 ||
      naam.rfind(L"\\\\.\\", 0) == 0) {
    return naam;
  }
  const DWORD lengte = ::GetFullPathNameW(naam.c_str(), 0, nullptr, nullptr);
  if (lengte == 0) {
    return naam;
  }
  std::wstring vol(lengte, L'\0');
  vol.resize(::GetFullPathNameW(naam.c_str(), lengte, vol.data(), nullptr));
  // "\\server\share\..." becomes "\\?\UNC\server\share\...".
  if (vol.rfind(L"\\\\", 0) == 0) {
    return L"\\\\?\\UNC\\" + vol.substr(2);
  }
  return L"\\\\?\\" + vol;
}

// Opened to be looked at, a link followed; no rights on the content are asked, so no one's way of
// sharing it stands in the way.
HANDLE OpenOmTeBekijken(const std::string& pad) {
  return ::CreateFileW(SysteemNaam(pad).c_str(), FILE_READ_ATTRIBUTES, kDelen, nullptr,
                       OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
}

std::uint64_t Samen(DWORD hoog, DWORD laag) {
  return (static_cast<std::uint64_t>(hoog) << 32) | laag;
}

}  // namespace

std::wstring NaarUtf16(const std::string& tekst) {
  if (tekst.empty()) {
    return {};
  }
  const int lengte = static_cast<int>(tekst.size());
  const int nodig = ::MultiByteToWideChar(CP_UTF8, 0, tekst.data(), lengte, nullptr, 0);
  std::wstring uit(static_cast<std::size_t>(nodig), L'\0');
  ::MultiByteToWideChar(CP_UTF8, 0, tekst.data(), lengte, uit.data(), nodig);
  return uit;
}

std::string NaarUtf8(const std::wstring& tekst) {
  if (tekst.empty()) {
    return {};
  }
  const int lengte = static_cast<int>(tekst.size());
  const int nodig =
      ::WideCharToMultiByte(CP_UTF8, 0, tekst.data(), lengte, nullptr, 0, nullptr, nullptr);
  std::string uit(static_cast<std::size_t>(nodig), '\0');
  ::WideCharToMultiByte(CP_UTF8, 0, tekst.data(), lengte, uit.data(), nodig, nullptr, nullptr);
  return uit;
}

std::filesystem::path PadVan(const std::string& naam) {
  return std::filesystem::path(NaarUtf16(naam));
}

TeLang TeLangVoorSysteem(const std::string& pad, std::size_t naastNaam) {
  const std::wstring breed = NaarUtf16(pad);
  const std::size_t scheiding = breed.find_last_of(L"\\/");
  const std::size_t naam =
      scheiding == std::wstring::npos ? breed.size() : breed.size() - scheiding - 1;
  if (naam > 255) {
    return TeLang::Naam;
  }
  // Windows takes a relative name whole: the limit is on the full path, "\\?\UNC\" and the
  // closing zero included.
  const std::wstring systeem = SysteemNaam(pad);
  const DWORD nodig = ::GetFullPathNameW(systeem.c_str(), 0, nullptr, nullptr);
  const std::size_t volledig = (nodig > 0 ? nodig - 1 : systeem.size()) + 8;
  const std::size_t map = volledig - std::min(volledig, naam);
  return std::max(volledig, map + naastNaam) >= kLangsteNaam ? TeLang::Pad : TeLang::Niets;
}

Soort SoortVan(const std::string& pad) {
  const HANDLE h = OpenOmTeBekijken(pad);
  if (h == INVALID_HANDLE_VALUE) {
    const DWORD kenmerken = ::GetFileAttributesW(SysteemNaam(pad).c_str());
    if (kenmerken == INVALID_FILE_ATTRIBUTES || (kenmerken & FILE_ATTRIBUTE_REPARSE_POINT) != 0) {
      return Soort::Geen;
    }
    return (kenmerken & FILE_ATTRIBUTE_DIRECTORY) != 0 ? Soort::Map : Soort::Bestand;
  }
  Soort soort = Soort::Anders;
  BY_HANDLE_FILE_INFORMATION info{};
  switch (::GetFileType(h)) {
    case FILE_TYPE_CHAR:
      soort = Soort::Apparaat;
      break;
    case FILE_TYPE_DISK:
      if (::GetFileInformationByHandle(h, &info)) {
        soort =
            (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0 ? Soort::Map : Soort::Bestand;
      }
      break;
    default:
      break;
  }
  ::CloseHandle(h);
  return soort;
}

bool DoorDescriptor(const std::string& /*pad*/) {
  return false;  // Windows has no links to a process's open files
}

Stempel StempelVan(const std::string& pad) {
  const HANDLE h = OpenOmTeBekijken(pad);
  if (h == INVALID_HANDLE_VALUE) {
    return {};
  }
  Stempel stempel;
  BY_HANDLE_FILE_INFORMATION info{};
  if (::GetFileInformationByHandle(h, &info)) {
    stempel.apparaat = info.dwVolumeSerialNumber;
    stempel.nummer = Samen(info.nFileIndexHigh, info.nFileIndexLow);
    stempel.grootte = Samen(info.nFileSizeHigh, info.nFileSizeLow);
    stempel.gewijzigd = static_cast<std::int64_t>(
        Samen(info.ftLastWriteTime.dwHighDateTime, info.ftLastWriteTime.dwLowDateTime));
  }
  ::CloseHandle(h);
  return stempel;
}

namespace {

// Creates `pad` anew with these attributes, as MaakExclusief says.
int MaakNieuw(const std::string& pad, DWORD kenmerken) {
  const std::wstring naam = SysteemNaam(pad);
  // A link in the place is not followed: it is there, so nothing is made.
  const HANDLE h = ::CreateFileW(naam.c_str(), GENERIC_READ | GENERIC_WRITE, kDelen, nullptr,
                                 CREATE_NEW, kenmerken | FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
  if (h == INVALID_HANDLE_VALUE) {
    const DWORD fout = ::GetLastError();
    if (fout == ERROR_ACCESS_DENIED &&
        ::GetFileAttributesW(naam.c_str()) != INVALID_FILE_ATTRIBUTES) {
      errno = EEXIST;  // a folder of that name, say
    } else {
      Mislukt(fout);  // a folder that may not be written: not "not found"
    }
    return -1;
  }
  return AlsDescriptor(h, _O_RDWR);
}

}  // namespace

int MaakExclusief(const std::string& pad, unsigned /*modus*/) {
  return MaakNieuw(pad, FILE_ATTRIBUTE_NORMAL);
}

int OpenEigen(const std::string& pad, bool schrijven) {
  const std::wstring naam = SysteemNaam(pad);
  const DWORD kenmerken = ::GetFileAttributesW(naam.c_str());
  if (kenmerken == INVALID_FILE_ATTRIBUTES) {
    Mislukt();
    return -1;
  }
  if ((kenmerken & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT)) != 0) {
    errno = EEXIST;
    return -1;
  }
  const HANDLE h =
      ::CreateFileW(naam.c_str(), GENERIC_READ | (schrijven ? GENERIC_WRITE : 0), kDelen, nullptr,
                    OPEN_EXISTING, FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
  if (h == INVALID_HANDLE_VALUE) {
    Mislukt();
    return -1;
  }
  // Checked again on what was opened: the name may have been replaced in between.
  if (!IsEigen(h)) {
    ::CloseHandle(h);
    errno = EEXIST;
    return -1;
  }
  return AlsDescriptor(h, schrijven ? _O_RDWR : _O_RDONLY);
}

int OpenVoorSchrijven(const std::string& pad) {
  return AlsDescriptor(
      ::CreateFileW(SysteemNaam(pad).c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                    nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr),
      _O_WRONLY);
}

std::FILE* OpenVoorLezen(const std::string& pad) {
  // A folder opens as on Linux, and reading it ends at once.
  const int fd = AlsDescriptor(
      ::CreateFileW(SysteemNaam(pad).c_str(), GENERIC_READ, kDelen, nullptr, OPEN_EXISTING,
                    FILE_FLAG_BACKUP_SEMANTICS | FILE_FLAG_SEQUENTIAL_SCAN, nullptr),
      _O_RDONLY);
  if (fd < 0) {
    return nullptr;
  }
  std::FILE* bestand = ::_fdopen(fd, "rb");
  if (bestand == nullptr) {
    ::_close(fd);
  }
  return bestand;
}

int OpenLezen(const std::string& pad) {
  return AlsDescriptor(::CreateFileW(SysteemNaam(pad).c_str(), GENERIC_READ, kDelen, nullptr,
                                     OPEN_EXISTING, FILE_FLAG_SEQUENTIAL_SCAN, nullptr),
                       _O_RDONLY);
}

bool VanAnderen(int /*fd*/) {
  return false;
}

int Sluit(int fd) {
  return ::_close(fd) == 0 ? 0 : (errno != 0 ? errno : EIO);
}

int TweedeLezer(int fd) {
  return AlsDescriptor(::ReOpenFile(HandleVan(fd), GENERIC_READ, kDelen, 0), _O_RDONLY);
}

void LaatLezerGaan(int lezer, int fd) {
  if (lezer >= 0 && lezer != fd) {
    ::_close(lezer);
  }
}

std::int64_t LeesOp(int fd, void* data, std::size_t lengte, std::uint64_t positie) {
  OVERLAPPED plek{};
  plek.Offset = static_cast<DWORD>(positie);
  plek.OffsetHigh = static_cast<DWORD>(positie >> 32);
  DWORD gelezen = 0;
  if (!::ReadFile(HandleVan(fd), data, static_cast<DWORD>(std::min(lengte, kGrootsteStuk)),
                  &gelezen, &plek)) {
    if (::GetLastError() == ERROR_HANDLE_EOF) {
      return 0;
    }
    Mislukt();
    return -1;
  }
  return gelezen;
}

int SchrijfAlles(int fd, const char* data, std::size_t lengte, std::uint64_t positie) {
  const HANDLE h = HandleVan(fd);
  while (lengte > 0) {
    OVERLAPPED plek{};
    plek.Offset = static_cast<DWORD>(positie);
    plek.OffsetHigh = static_cast<DWORD>(positie >> 32);
    DWORD geschreven = 0;
    if (!::WriteFile(h, data, static_cast<DWORD>(std::min(lengte, kGrootsteStuk)), &geschreven,
                     &plek)) {
      return Mislukt();
    }
    if (geschreven == 0) {
      return EIO;
    }
    data += geschreven;
    lengte -= geschreven;
    positie += geschreven;
  }
  return 0;
}

int SchrijfAlles(int fd, const char* data, std::size_t lengte) {
  const HANDLE h = HandleVan(fd);
  while (lengte > 0) {
    DWORD geschreven = 0;
    if (!::WriteFile(h, data, static_cast<DWORD>(std::min(lengte, kGrootsteStuk)), &geschreven,
                     nullptr)) {
      return Mislukt();
    }
    if (geschreven == 0) {
      return EIO;
    }
    data += geschreven;
    lengte -= geschreven;
  }
  return 0;
}

bool GrootteVan(int fd, std::uint64_t& grootte) {
  const HANDLE h = HandleVan(fd);
  BY_HANDLE_FILE_INFORMATION info{};
  if (::GetFileType(h) != FILE_TYPE_DISK || !::GetFileInformationByHandle(h, &info) ||
      (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0) {
    return false;
  }
  grootte = Samen(info.nFileSizeHigh, info.nFileSizeLow);
  return true;
}

int Synchroniseer(int fd) {
  return ::FlushFileBuffers(HandleVan(fd)) ? 0 : Mislukt();
}

void BeginNaarSchijf(int /*fd*/, std::uint64_t /*positie*/, std::uint64_t /*lengte*/) {}

int SynchroniseerMap(const std::string& /*map*/) {
  return 0;
}

int NeemOver(const std::string& oud, int fd) {
  const DWORD kenmerken = ::GetFileAttributesW(SysteemNaam(oud).c_str());
  if (kenmerken == INVALID_FILE_ATTRIBUTES ||
      (kenmerken & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT)) != 0) {
    return 0;
  }
  // A read-only file is refused before it is replaced; hidden and system stay as they were, where
  // the file system keeps them.
  const DWORD houden = kenmerken & (FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM);
  if (houden != 0) {
    // Hidden as the mark is: HaalMerkWeg leaves it.
    ZetKenmerken(HandleVan(fd), houden, (houden & kMerk) != 0 ? kMerkTeHalen : 0);
  }
  return 0;
}

std::uint64_t AantalNamen(const std::string& pad) {
  const HANDLE h =
      ::CreateFileW(SysteemNaam(pad).c_str(), FILE_READ_ATTRIBUTES, kDelen, nullptr, OPEN_EXISTING,
                    FILE_FLAG_BACKUP_SEMANTICS | FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
  if (h == INVALID_HANDLE_VALUE) {
    return 0;
  }
  BY_HANDLE_FILE_INFORMATION info{};
  const bool gelukt = ::GetFileInformationByHandle(h, &info) != 0;
  ::CloseHandle(h);
  return gelukt ? info.nNumberOfLinks : 1;
}

int Hernoem(const std::string& van, const std::string& naar) {
  const std::wstring bron = SysteemNaam(van);
  const std::wstring doel = SysteemNaam(naar);
  for (int poging = 1;; ++poging) {
    // Returns once the rename is on the disk, as a folder sync would.
    if (::MoveFileExW(bron.c_str(), doel.c_str(),
                      MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
      return 0;
    }
    const DWORD fout = ::GetLastError();
    // Windows refuses to replace a file while another program has it open: a virus scanner, an
    // indexer or a second run that looks at it does so for a moment. That is waited out; a
    // file that may really not be replaced fails after that second.
    const bool bezet = fout == ERROR_ACCESS_DENIED || fout == ERROR_SHARING_VIOLATION ||
                       fout == ERROR_LOCK_VIOLATION;
    if (!bezet || poging == kVervangPogingen) {
      return Mislukt(fout);
    }
    ::Sleep(kVervangWachtMs);
  }
}

int Verwijder(const std::string& pad) {
  return ::DeleteFileW(SysteemNaam(pad).c_str()) ? 0 : Mislukt();
}

int VerwijderOpen(const std::string& pad, int /*fd*/) {
  // A folder with an open file in it cannot be moved on Windows.
  return Verwijder(pad);
}

bool VerwijderEigen(const std::string& pad) {
  const std::wstring naam = SysteemNaam(pad);
  const DWORD kenmerken = ::GetFileAttributesW(naam.c_str());
  if (kenmerken == INVALID_FILE_ATTRIBUTES) {
    return Mislukt() == ENOENT;
  }
  if ((kenmerken & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT)) != 0) {
    return false;
  }
  return ::DeleteFileW(naam.c_str()) || Mislukt() == ENOENT;
}

bool VoorElkeNaam(const std::string& map, const std::function<void(const std::string&)>& doe) {
  std::string patroon = map;
  if (!patroon.empty() && patroon.back() != '\\' && patroon.back() != '/' &&
      patroon.back() != ':') {
    patroon += '\\';
  }
  patroon += '*';
  WIN32_FIND_DATAW gevonden{};
  const HANDLE zoek = ::FindFirstFileExW(SysteemNaam(patroon).c_str(), FindExInfoBasic, &gevonden,
                                         FindExSearchNameMatch, nullptr, 0);
  if (zoek == INVALID_HANDLE_VALUE) {
    return false;
  }
  do {
    doe(NaarUtf8(gevonden.cFileName));
  } while (::FindNextFileW(zoek, &gevonden));
  ::FindClose(zoek);
  return true;
}

int MaakBezig(const std::string& pad, unsigned /*modus*/) {
  // Made hidden at once, so no other run ever sees it unmarked; being written, it is open, which
  // keeps other runs from removing it.
  return MaakNieuw(pad, kMerk | kMerkTeHalen);
}

void HaalMerkWeg(int fd) {
  const HANDLE h = HandleVan(fd);
  FILE_BASIC_INFO info{};
  if (::GetFileInformationByHandleEx(h, FileBasicInfo, &info, sizeof info) &&
      (info.FileAttributes & kMerkTeHalen) != 0) {
    ZetKenmerken(h, 0, kMerk | kMerkTeHalen);
  }
}

void VerwijderAchtergelaten(const std::string& pad, bool /*naamVanOns*/) {
  // Opened without sharing, which fails while any run still has it open.
  const HANDLE h = ::CreateFileW(SysteemNaam(pad).c_str(), DELETE | FILE_READ_ATTRIBUTES, 0,
                                 nullptr, OPEN_EXISTING, FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
  if (h == INVALID_HANDLE_VALUE) {
    return;
  }
  BY_HANDLE_FILE_INFORMATION info{};
  if (IsEigen(h) && ::GetFileInformationByHandle(h, &info) &&
      (info.dwFileAttributes & kMerk) != 0) {
    FILE_DISPOSITION_INFO weg{};
    weg.DeleteFile = TRUE;
    ::SetFileInformationByHandle(h, FileDispositionInfo, &weg, sizeof weg);
  }
  ::CloseHandle(h);
}

std::uint64_t ProcesNummer() {
  return ::GetCurrentProcessId();
}

MapGrendel::MapGrendel(const std::string& pad, const Wachten& wachten,
                       std::chrono::milliseconds limiet) {
  const std::size_t scheiding = pad.find_last_of("\\/");
  const std::string map = scheiding == std::string::npos ? "." : pad.substr(0, scheiding + 1);
  // Named after what the folder is, not after how it is written: through another drive letter
  // (subst, a share of a local disk), in another letter case or as an 8.3 name it is the same
  // folder, and two runs there share its work file.
  const HANDLE h = OpenOmTeBekijken(map);
  if (h == INVALID_HANDLE_VALUE) {
    return;
  }
  BY_HANDLE_FILE_INFORMATION info{};
  const bool bekend = ::GetFileInformationByHandle(h, &info) != 0;
  ::CloseHandle(h);
  if (!bekend) {
    return;
  }
  std::wstring mutexNaam = L"Local\\Rivamo-";
  const auto hex = [&mutexNaam](std::uint64_t getal, int cijfers) {
    for (int schuif = 4 * (cijfers - 1); schuif >= 0; schuif -= 4) {
      mutexNaam += L"0123456789abcdef"[(getal >> schuif) & 0xFu];
    }
  };
  hex(info.dwVolumeSerialNumber, 8);
  mutexNaam += L'-';
  hex(Samen(info.nFileIndexHigh, info.nFileIndexLow), 16);
  const HANDLE mutex = ::CreateMutexW(nullptr, FALSE, mutexNaam.c_str());
  if (mutex == nullptr) {
    return;
  }
  // An abandoned mutex is held all the same: its run was killed.
  DWORD wacht = ::WaitForSingleObject(mutex, 0);
  if (wacht == WAIT_TIMEOUT) {
    const auto wachtOp = [&] {
      wacht = ::WaitForSingleObject(mutex, static_cast<DWORD>(limiet.count()));
    };
    if (wachten) {
      wachten(wachtOp);
    } else {
      wachtOp();
    }
  }
  if (wacht != WAIT_OBJECT_0 && wacht != WAIT_ABANDONED) {
    ::CloseHandle(mutex);
    stand_ = wacht == WAIT_TIMEOUT ? Stand::Opgegeven : Stand::Niets;
    return;
  }
  houder_ = reinterpret_cast<std::intptr_t>(mutex);
  stand_ = Stand::Gehouden;
}

MapGrendel::~MapGrendel() {
  if (houder_ != -1) {
    const HANDLE mutex = reinterpret_cast<HANDLE>(houder_);
    ::ReleaseMutex(mutex);
    ::CloseHandle(mutex);
  }
}

}  // namespace rivamo
