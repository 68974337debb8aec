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
  // The line as it is written: the root's start tag with the declarations it lacks.
  std::string_view MetDeclaraties(std::string_view regel, std::string& ruimte);

  enum class Afloop { Geplaatst, NietWelgevormd, NietGeplaatst };
  // The file is complete: checks it and puts it over the destination. NietWelgevormd fills
  // `fout`; NietGeplaatst (the rename failed) sets `systeemFout`. Only Geplaatst leaves a file.
  Afloop Plaats(XmlFout& fout, int& systeemFout);
  // Removes what was written, when it is not in place.
  void Verwijder();
  const std::string& Doel() const { return doel_; }

 private:
  Opruimen& opruimen_;
  std::string doel_;
  std::string tijdelijk_;  // empty when the destination is written directly
  int fd_ = -1;
  std::uint64_t lengte_ = 0;
  std::uint64_t naarSchijf_ = 0;  // the disk was set to work on the bytes before this
  std::string declaraties_;
  XmlControle controle_;
};

}  // namespace rivamo
