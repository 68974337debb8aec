#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/stores/Opruimen.h"
#include "engine/stores/XmlControle.h"

namespace rivamo {

// The new file of one conversion (the line file `Export`). It is written under a temporary name
// of its own in the destination's folder and put over the destination only when it is complete
// and well-formed; until then a previous file of that name stays as it was. A character device
// (/dev/null) is written directly and never checked or replaced.
class NieuwBestand {
 public:
  explicit NieuwBestand(Opruimen& opruimen) : opruimen_(opruimen) {}
  ~NieuwBestand();
  NieuwBestand(const NieuwBestand&) = delete;
  NieuwBestand& operator=(const NieuwBestand&) = delete;

  // Starts the new file for `doel`; what an earlier one left is removed. Nothing is made yet.
  void Begin(const std::string& doel);
  // The descriptor the writers append to: made at the first call, also for the next writer.
  // Throws StoreFout (naming the destination) when it cannot be made.
  int Open();
  // The writer appended `lengte` bytes.
  void Geschreven(std::size_t lengte);
  bool Gemaakt() const { return fd_ >= 0; }
  // Namespace declarations the root's start tag lacks (` xmlns:gpxx="..."`): the writers add
  // them to the first line that holds it.
  void Declareer(std::string declaraties) { declaraties_ = std::move(declaraties); }
  // About how large the new file will be (the source's size): one of at least kSplitsVanaf bytes
  // is checked in two parts, split about halfway.
  void Verwacht(std::uint64_t grootte) { verwacht_ = grootte; }
  static constexpr std::uint64_t kSplitsVanaf = std::uint64_t{1} << 20;
  // The line, about to be written at `positie`, as it is written: the root's start tag with the
  // declarations it lacks. The lines tell where the file may be split.
  std::string_view Regel(std::string_view regel, std::uint64_t positie, std::string& ruimte);
  std::uint64_t Lengte() const { return lengte_; }  // bytes written so far
  bool Gesplitst() const { return gesplitst_; }

  enum class Afloop { Geplaatst, NietWelgevormd, NietGeplaatst };
  // The file is complete: checks it and puts it over the destination. NietWelgevormd fills
  // `fout`; NietGeplaatst (the rename failed) sets `systeemFout`. Only Geplaatst leaves a file.
  Afloop Plaats(XmlFout& fout, int& systeemFout);  // NietGeplaatst also when NietVastgelegd()
  // The same in steps, so that a run may do the slow ones on another thread and still give up
  // before the last: Controleer() waits for the verdict (false with `fout` filled and the file
  // removed when it is not well-formed), Bereid() syncs the file and gives it what the one it
  // replaces has, Zet() (after Bereid(), or doing it first) puts it in place. Both false with
  // `systeemFout` set and the file removed; Zet() also false when the file is in place but its
  // folder could not be synced (NietVastgelegd()).
  bool Controleer(XmlFout& fout);
  bool Bereid(int& systeemFout);
  bool Zet(int& systeemFout);
  bool NietVastgelegd() const { return nietVastgelegd_; }
  // About how much of the file the checks have read, up to Lengte(); asked from any thread
  // while Controleer() runs, for progress only.
  std::uint64_t Gecontroleerd() const;
  // Removes what was written, when it is not in place.
  void Verwijder();
  const std::string& Doel() const { return doel_; }

 private:
  bool Welgevormd(XmlFout& fout);

  Opruimen& opruimen_;
  std::string doel_;
  std::string tijdelijk_;  // empty when the destination is written directly
  int fd_ = -1;
  std::uint64_t lengte_ = 0;
  std::uint64_t naarSchijf_ = 0;  // the disk was set to work on the bytes before this
  std::string declaraties_;
  std::uint64_t verwacht_ = 0;
  std::uint64_t wortelEinde_ = 0;  // where the line of the root's start tag ends, 0 before it
  bool naTopEinde_ = false;        // the last line ended a top-level element
  bool gesplitst_ = false;
  bool bereid_ = false;
  bool nietVastgelegd_ = false;  // renamed, but the folder's sync failed
  XmlControle controle_;         // the whole file, or the part before the split
  XmlControle tweede_;           // the part after the split
};

}  // namespace rivamo
