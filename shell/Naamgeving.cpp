#include "shell/Naamgeving.h"

#include "engine/Tekst.h"

namespace rivamo {

std::string StandaardNaamOpdrachtregel(const std::string& import,
                                       const std::string& standaardNieuweNaam) {
  const std::size_t gpx = KleineLetters(import).find(".gpx");
  return import.substr(0, gpx) + " " + std::string(ZonderBlanks(standaardNieuweNaam));
}

}  // namespace rivamo
