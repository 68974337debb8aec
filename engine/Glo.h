#pragma once

#include <cstdint>
#include <string>

#include "engine/Breedtes.h"

namespace rivamo {

// How the lines of a GPX file end: a line feed alone ("1") or carriage return and line feed ("2").
enum class Indeling : std::uint8_t { Lf = 1, CrLf = 2 };

// Every program-wide value lives here. Start-up owns the one instance and hands it on by
// reference; tests build their own. Fixed-width texts are kept without their padding; the width
// is applied where it shows.
struct Glo {
  std::string Import;                // GPX file to convert
  std::string Export;                // file to write
  std::uint8_t AantalBestanden = 1;  // 1 = one file, 2 = a list of files
  std::uint32_t BestandNr = 0;       // wide enough for lists of more than 255 files
  std::uint32_t BestandenTotaal = 0;
  std::uint8_t TrackUit = 0;     // tracks are not copied
  std::uint8_t BeideRoutes = 0;  // the original route is kept beside the converted one
  // A route point the planner marked as a via point is kept as a point named like a waypoint is.
  std::uint8_t ViaPunten = 0;
  std::string Taal = "NL";
  std::string StandaardNieuweNaam = kStandaardNieuweNaam;
  std::uint8_t AfwijkendeDir = 0;
  std::string LocatieNieuwBestand;
  std::uint8_t AutomatischHernoemen = 0;
  std::string LaatsteMap;
  std::string ProgrammaNaam;
  std::string Versie = "2.2";
  std::string Parameter1;
  std::string Parameter2;
  std::string TracksWaarde;
  std::string OrgRouteWaarde;
  std::string ViaPuntenWaarde;  // of the word "ViaPunten=": "ja", "yes", "nee" or "no"
  std::string VerslagWaarde;  // of the word "Verslag=": "ja" or "yes" prints what each route became
  rivamo::Indeling Indeling = rivamo::Indeling::Lf;  // of the file being converted
  std::uint8_t ConversieFout = 0;
  // The row of the file's last "</rte>" line, found by the filter: the original-route copy goes
  // on over tracks that come before it, and the writer does not write again what lies between
  // the routes.
  std::uint32_t LaatsteRouteEinde = 0;
  // Why the reader asks for the file to be laid out anew first: a line the stages cannot convert
  // soundly, or too few lines to convert (laid out anew, a file may have enough).
  enum class HerindelReden : std::uint8_t { Geen, Regel, Kort };
  HerindelReden Herindelen = HerindelReden::Geen;
  // The stages read the file laid out anew (`Stores::herindeeld`), not the source.
  std::uint8_t Herindeeld = 0;
};

}  // namespace rivamo
