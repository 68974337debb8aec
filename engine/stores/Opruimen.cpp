/*
 * Keeps a list of file paths, each with the destination it was written for, behind one mutex, so a
 * run's listing, making, renaming and unlisting never interleave with the interruption's clear-up.
 * Onderbreek takes the lock and never releases it: it removes every listed file and reports the
 * destinations, and any later Maak, Haal or Hernoem then blocks.
 */
#include "engine/stores/Opruimen.h"

#include <algorithm>

#include "engine/stores/VeiligBestand.h"

namespace rivamo {

void Opruimen::Voeg(const std::string& pad, const std::string& doel) {
  const std::lock_guard<std::mutex> slot(mutex_);
  bestanden_.push_back({pad, doel});
}

int Opruimen::Maak(const std::function<int(std::string& pad)>& maak, const std::string& doel) {
  const std::lock_guard<std::mutex> slot(mutex_);
  std::string pad;
  const int fd = maak(pad);
  if (fd >= 0 && !pad.empty()) {
    bestanden_.push_back({pad, doel});
  }
  return fd;
}

void Opruimen::Weg(const std::string& pad) {
  // Drops every entry with this path, duplicates included; the caller holds the lock.
  bestanden_.erase(std::remove_if(bestanden_.begin(), bestanden_.end(),
                                  [&](const Bestand& b) { return b.pad == pad; }),
                   bestanden_.end());
}

void Opruimen::Haal(const std::string& pad) {
  const std::lock_guard<std::mutex> slot(mutex_);
  Weg(pad);
}

int Opruimen::Hernoem(const std::string& van, const std::string& naar) {
  const std::lock_guard<std::mutex> slot(mutex_);
  const int fout = rivamo::Hernoem(van, naar);
  if (fout != 0) {
    return fout;
  }
  // Unlisted only once the rename succeeded; on failure the file stays listed, so an interruption
  // still removes it.
  Weg(van);
  return 0;
}

void Opruimen::Taal(const std::string& taal) {
  const std::lock_guard<std::mutex> slot(mutex_);
  taal_ = taal;
}

void Opruimen::Onderbreek(
    const std::function<void(const std::string&, const std::vector<std::string>&)>& meld) {
  mutex_.lock();  // never let go: the program ends
  std::vector<std::string> doelen;
  for (const Bestand& b : bestanden_) {
    VerwijderEigen(b.pad);
    // Work files carry an empty doel, so only new files reach the report.
    if (!b.doel.empty()) {
      doelen.push_back(b.doel);
    }
  }
  meld(taal_, doelen);
}

}  // namespace rivamo
