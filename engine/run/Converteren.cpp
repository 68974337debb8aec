#include "engine/run/Converteren.h"

#include <unistd.h>
#include <cstdio>
#include <filesystem>

#include "engine/Tekst.h"
#include "engine/stages/Stages.h"
#include "engine/stores/WerkSlot.h"

namespace rivamo {

namespace {

const char* const kMisluktNL =
    "De conversie is niet gelukt.||Het bestand is waarschijnlijk geen mapsource bestand,|of het "
    "bestand is gemaakt in een andere versie van mapsource.|Kies een andere mapsource versie als "
    "bron voor de GPX.||Lukt de conversie dan weer niet, probeer dan het volgende:|open het "
    "bestand eerst in mapsource, sla het opnieuw op en probeer opnieuw.";

// The window's English text says "als source"; the command line's says "as source".
std::string MisluktEN(Vorm vorm) {
  return std::string(
             "The conversion failed.||The file was probably not a mapsource file,|or the file was "
             "made in a different version of mapsource.|Choose a different mapsource version ") +
         (vorm == Vorm::Venster ? "als" : "as") +
         " source of the GPX.||If this is still unsuccessfull, try the following:|open the file "
         "with mapsource, save it and try again.";
}

// Messages are chosen by two separate tests: a language other than "NL" or "EN" shows nothing.
void Meld(const Glo& glo, Platform& platform, const Bericht& nl, const Bericht& en) {
  if (glo.Taal == "NL") {
    platform.Toon(nl);
  }
  if (glo.Taal == "EN") {
    platform.Toon(en);
  }
}

Bericht Info(const std::string& titel, const std::string& tekst) {
  return {titel, tekst, Pictogram::Informatie, "&OK", 1};
}

// Removes the output file and the working stores, so the reader numbers from 1. Only a regular
// file (or a link) of the output's name is removed, never a device.
void VerwijderStores(const Glo& glo, Stores& stores) {
  std::error_code fout;
  if (!glo.Export.empty() && !std::filesystem::is_character_file(glo.Export, fout)) {
    ::unlink(glo.Export.c_str());
  }
  Gegevens::Verwijder(stores.WerkBestand);
  stores.nietWeg.Verwijder();
  stores.waypoint.Verwijder();
}

// The failure message; after a parse error of a file laid out anew, with the place and the
// parser's reason on a line of their own.
void MeldMislukt(const Glo& glo, Platform& platform, Vorm vorm, const HerindelUitkomst* fout) {
  std::string nl = kMisluktNL;
  std::string en = MisluktEN(vorm);
  if (fout != nullptr) {
    const std::string regel = std::to_string(fout->Regel);
    const std::string kolom = std::to_string(fout->Kolom);
    nl += "||Regel " + regel + ", kolom " + kolom + ": " + fout->Reden;
    en += "||Line " + regel + ", column " + kolom + ": " + fout->Reden;
  }
  Meld(glo, platform, Info("FOUT", nl), Info("ERROR", en));
}

// The reader the layout asks for.
void Lezen(Glo& glo, Stores& stores, Platform& platform) {
  const int indeling = IndelingGetal(glo.Indeling);
  if (indeling == 1) {
    Inlezen(glo, stores, platform);
  }
  if (indeling == 2) {
    Inlezen2(glo, stores, platform);
  }
}

Uitkomst Afsluiten(Glo& glo, Vorm vorm, Uitkomst uitkomst) {
  if (vorm == Vorm::Venster) {
    glo.Import.clear();
  }
  return uitkomst;
}

bool MapBestaat(const std::string& map) {
  std::error_code fout;
  return !map.empty() && std::filesystem::is_directory(map, fout);
}

// Refuses what must never be removed or written: the source itself, a name cut to its width,
// a source that is no file (a pipe or a device would never end), a destination that is a folder,
// a pipe or a disk. A character device such as /dev/null may be written but is never removed.
bool Geweigerd(const Glo& glo, Platform& platform) {
  namespace fs = std::filesystem;
  std::error_code fout;
  const auto weiger = [&](const std::string& nl, const std::string& en, const std::string& pad) {
    Meld(glo, platform, Info("FOUT", nl + ":|" + pad + "|Er is niets verwijderd of geschreven."),
         Info("ERROR", en + ":|" + pad + "|Nothing was removed or written."));
    return true;
  };
  if (ZelfdeBestand(glo.Import, glo.Export)) {
    return weiger("Het doelbestand is het bronbestand zelf",
                  "The destination is the source file itself", glo.Export);
  }
  if (glo.Export.size() > kExportBreedte) {
    return weiger("De naam van het nieuwe bestand is langer dan 255 tekens",
                  "The name of the new file is longer than 255 characters", glo.Export);
  }
  const fs::file_status bron = fs::status(glo.Import, fout);
  if (fs::exists(bron) && !fs::is_regular_file(bron) && !fs::is_directory(bron)) {
    return weiger("De bron is geen gewoon bestand", "The source is not a regular file", glo.Import);
  }
  const fs::file_status doel = fs::status(glo.Export, fout);
  if (fs::exists(doel) && !fs::is_regular_file(doel) && !fs::is_character_file(doel)) {
    return weiger("Het doel is geen gewoon bestand", "The destination is not a regular file",
                  glo.Export);
  }
  return false;
}

}  // namespace

bool ZelfdeBestand(const std::string& a, const std::string& b) {
  std::error_code fout;
  return !a.empty() && !b.empty() && std::filesystem::equivalent(a, b, fout);
}

Uitkomst Converteren(Glo& glo, Stores& stores, Platform& platform, Vorm vorm) {
  glo.ConversieFout = 0;
  glo.SchrijfFout = 0;
  if (vorm == Vorm::Venster && ZonderBlanks(glo.Import).empty()) {
    Meld(glo, platform, Info("Niets te doen...", "Geen bestand geselecteerd"),
         Info("Nothing to do...", "No file selected"));
    glo.Export.clear();
    return Uitkomst::GeenBestand;
  }
  if (Geweigerd(glo, platform)) {
    return Uitkomst::Geweigerd;
  }
  // Another run in the same folder finishes first: the work file is one per folder.
  const WerkSlot slot(stores.WerkBestand);
  VerwijderStores(glo, stores);
  if (vorm == Vorm::Venster) {
    const std::string map(
        ZonderBlanks(glo.AfwijkendeDir != 0 ? glo.LocatieNieuwBestand : glo.LaatsteMap));
    if (!MapBestaat(map)) {
      Meld(glo, platform, Info("FOUT", "Export map niet gevonden..."),
           Info("ERROR", "Export folder not found..."));
      return Uitkomst::MapOntbreekt;
    }
  }

  Stap1(glo, stores, platform);
  Gegevens::Verwijder(stores.WerkBestand);
  glo.Herindeeld = 0;
  Lezen(glo, stores, platform);
  if (glo.ConversieFout == 0 && glo.Herindelen == Glo::HerindelReden::Geen) {
    BepalenWayPoint(glo, stores, platform);
  }
  if (glo.Herindelen != Glo::HerindelReden::Geen) {
    // Laid out anew, the stages read and filter the new layout; what the first reading and
    // filtering left is of no use.
    Gegevens::Verwijder(stores.WerkBestand);
    stores.nietWeg.Verwijder();
    stores.waypoint.Verwijder();
    const HerindelUitkomst herindeling = Herindelen(glo, stores, platform);
    if (herindeling.Geannuleerd) {
      Gegevens::Verwijder(stores.WerkBestand);
      return Afsluiten(glo, vorm, Uitkomst::Mislukt);
    }
    if (!herindeling.Goed) {
      Gegevens::Verwijder(stores.WerkBestand);
      // A file of the planner's layout that was only too short fails as it always did.
      const bool plaats = glo.Herindelen == Glo::HerindelReden::Regel;
      MeldMislukt(glo, platform, vorm, plaats ? &herindeling : nullptr);
      return Afsluiten(glo, vorm, Uitkomst::Mislukt);
    }
    glo.Herindeeld = 1;
    glo.Indeling = "2";  // the new layout ends its lines with CR LF
    glo.ConversieFout = 0;
    Lezen(glo, stores, platform);
    std::remove(Gegevens::Herindeling(stores.WerkBestand).c_str());
    if (glo.ConversieFout == 0) {
      BepalenWayPoint(glo, stores, platform);
    }
  }

  Uitkomst uitkomst = Uitkomst::Geconverteerd;
  if (glo.ConversieFout == 0) {
    if (glo.BeideRoutes != 0) {
      ExportOrigineel(glo, stores, platform);
    }
    ExportRivamo(glo, stores, platform);
    if (glo.SchrijfFout != 0) {
      uitkomst = Uitkomst::Mislukt;
    }
  } else {
    MeldMislukt(glo, platform, vorm, nullptr);
    uitkomst = Uitkomst::Mislukt;
  }
  return Afsluiten(glo, vorm, uitkomst);
}

}  // namespace rivamo
