#include "engine/run/Converteren.h"

#include <filesystem>

#include "engine/Tekst.h"
#include "engine/stages/BepalenWayPoint.h"
#include "engine/stages/ExportOrigineel.h"
#include "engine/stages/ExportRivamo.h"
#include "engine/stages/Fase.h"
#include "engine/stages/Herindelen.h"
#include "engine/stages/Inlezen.h"
#include "engine/stages/Stap1.h"
#include "engine/stores/StoreFout.h"
#include "engine/stores/VeiligBestand.h"
#include "engine/stores/WerkSlot.h"
#include "engine/stores/XmlControle.h"
#include "platform/Teksten.h"

namespace rivamo {

namespace {

// Removes the working stores, so the reader numbers from 1. A file of the new file's name stays
// until the new one is complete and takes its place.
void VerwijderStores(Stores& stores) {
  Gegevens::Verwijder(stores.WerkBestand);
  stores.nietWeg.Verwijder();
  stores.waypoint.Verwijder();
}

// The failure message, with a line of its own on what went wrong when that is known. In the
// window form, where a list run shows one message per file, a last line names the file.
void MeldMislukt(const Glo& glo, Platform& platform, Vorm vorm, const Tweetalig& reden = {}) {
  IngevuldeTekst erna{std::string(reden.nl), std::string(reden.en)};
  if (vorm == Vorm::Venster) {
    const IngevuldeTekst bestand = Ingevuld(teksten::kBestandRegel, {glo.Import});
    erna.nl += (erna.nl.empty() ? "" : "||") + bestand.nl;
    erna.en += (erna.en.empty() ? "" : "||") + bestand.en;
  }
  Meld(platform, glo.Taal,
       vorm == Vorm::Venster ? teksten::kMisluktVenster : teksten::kMisluktOpdrachtregel, {}, erna);
}

// A file that is not well-formed (`plaats`: the source laid out anew, or the new file as it was
// checked before it could take its place): where in that file, and the parser's reason.
void MeldNietWelgevormd(const Glo& glo, Platform& platform, Vorm vorm, const XmlFout& fout,
                        const Tweetalig& plaats) {
  MeldMislukt(
      glo, platform, vorm,
      Ingevuld(plaats, {std::to_string(fout.Regel), std::to_string(fout.Kolom), fout.Reden}));
}

// The reader the layout asks for.
Afloop Lezen(Glo& glo, Stores& stores, Platform& platform) {
  Afloop afloop = Afloop::Klaar;
  if (glo.Indeling == Indeling::Lf) {
    afloop = Inlezen(glo, stores, platform);
  }
  if (glo.Indeling == Indeling::CrLf) {
    afloop = Inlezen2(glo, stores, platform);
  }
  return afloop;
}

Uitkomst Afsluiten(Glo& glo, Vorm vorm, Uitkomst uitkomst) {
  if (vorm == Vorm::Venster) {
    glo.Import.clear();
  }
  return uitkomst;
}

bool MapBestaat(const std::string& map) {
  return !map.empty() && SoortVan(map) == Soort::Map;
}

// Refuses what must never be removed or written: the source itself, a name cut to its width,
// a source that is no file (a pipe or a device would never end), a destination that is a folder,
// a pipe or a disk. A character device such as /dev/null may be written but is never removed.
bool Geweigerd(const Glo& glo, Platform& platform) {
  const auto weiger = [&](const Melding& melding, const std::string& pad) {
    Meld(platform, glo.Taal, melding, pad);
    return true;
  };
  if (ZelfdeBestand(glo.Import, glo.Export)) {
    return weiger(teksten::kBronIsDoel, glo.Export);
  }
  if (glo.Export.size() > kPadBreedte) {
    return weiger(teksten::kNaamTeLang, glo.Export);
  }
  const Soort bron = SoortVan(glo.Import);
  if (bron != Soort::Geen && bron != Soort::Bestand && bron != Soort::Map) {
    return weiger(teksten::kBronGeenBestand, glo.Import);
  }
  const Soort doel = SoortVan(glo.Export);
  if (doel != Soort::Geen && doel != Soort::Bestand && doel != Soort::Apparaat) {
    return weiger(teksten::kDoelGeenBestand, glo.Export);
  }
  // A link to an open file (/dev/stdout, /proc/self/fd/1) would be replaced by the new file.
  if (doel != Soort::Apparaat && DoorDescriptor(glo.Export)) {
    return weiger(teksten::kDoelDescriptor, glo.Export);
  }
  // Written in place, such a file could be left half-written by a crash under every name; renamed
  // over, its other names would silently keep the old content.
  if (AantalNamen(glo.Export) > 1) {
    return weiger(teksten::kDoelMeerdereNamen, glo.Export);
  }
  return false;
}

// The run ends after a stage that could not write (its message was shown) or was cancelled.
bool Gestopt(Afloop afloop, const Glo& glo, Platform& platform, Uitkomst& uitkomst) {
  if (afloop == Afloop::SchrijfFout) {
    uitkomst = Uitkomst::Mislukt;
    return true;
  }
  if (afloop == Afloop::Geannuleerd) {
    Meld(platform, glo.Taal, teksten::kGeannuleerd, glo.Export);
    uitkomst = Uitkomst::Geannuleerd;
    return true;
  }
  return false;
}

// A cancelled filter only leaves lines unrepaired: the file is still written whole.
Afloop Filteren(Glo& glo, Stores& stores, Platform& platform) {
  const Afloop afloop = BepalenWayPoint(glo, stores, platform);
  return afloop == Afloop::Geannuleerd ? Afloop::Klaar : afloop;
}

// A source that changed while it was read gives a new file of neither its old nor its new
// content.
bool BronVeranderd(const Glo& glo, Platform& platform, Vorm vorm, const Stempel& stempel) {
  if (StempelVan(glo.Import) == stempel) {
    return false;
  }
  MeldMislukt(glo, platform, vorm, teksten::kBronVeranderd);
  return true;
}

// Lays the source out anew, then reads and filters that. False when the run ends here.
bool HerindelEnLees(Glo& glo, Stores& stores, Platform& platform, Vorm vorm, const Stempel& stempel,
                    Afloop& lezen, Uitkomst& uitkomst) {
  // What the first reading and filtering left is of no use.
  VerwijderStores(stores);
  const HerindelUitkomst herindeling = Herindelen(glo, stores, platform);
  if (Gestopt(herindeling.Afloop, glo, platform, uitkomst)) {
    return false;
  }
  if (!herindeling.Goed) {
    // A file of the planner's layout that was only too short fails as it always did.
    if (glo.Herindelen == Glo::HerindelReden::Regel) {
      MeldNietWelgevormd(glo, platform, vorm, herindeling.Fout, teksten::kNietWelgevormdBron);
    } else {
      MeldMislukt(glo, platform, vorm);
    }
    return false;
  }
  if (BronVeranderd(glo, platform, vorm, stempel)) {
    return false;
  }
  glo.Herindeeld = 1;
  glo.Indeling = Indeling::CrLf;  // as the new layout ends its lines
  glo.ConversieFout = 0;
  lezen = Lezen(glo, stores, platform);
  if (Gestopt(lezen, glo, platform, uitkomst)) {
    return false;
  }
  return glo.ConversieFout != 0 ||
         !Gestopt(Filteren(glo, stores, platform), glo, platform, uitkomst);
}

// Reads the file, laid out anew when the stages ask for it, and filters it. False when the run
// ends here; `uitkomst` then says how. `bron` checks the source on the second core meanwhile (a
// source that cannot be opened is reported by the stages); laying out anew stops it, as that
// parses the source itself.
bool LeesEnFilter(Glo& glo, Stores& stores, Platform& platform, Vorm vorm, XmlControle& bron,
                  Uitkomst& uitkomst) {
  const Stempel stempel = StempelVan(glo.Import);
  bron.StartBron(glo.Import);
  if (Gestopt(Stap1(glo, stores, platform), glo, platform, uitkomst)) {
    return false;
  }
  Gegevens::Verwijder(stores.WerkBestand);
  glo.Herindeeld = 0;
  Afloop lezen = Lezen(glo, stores, platform);
  if (Gestopt(lezen, glo, platform, uitkomst)) {
    return false;
  }
  if (glo.ConversieFout == 0 && glo.Herindelen == Glo::HerindelReden::Geen) {
    if (BronVeranderd(glo, platform, vorm, stempel) ||
        Gestopt(Filteren(glo, stores, platform), glo, platform, uitkomst)) {
      return false;
    }
  }
  if (glo.Herindelen != Glo::HerindelReden::Geen) {
    // Laying out anew parses the source itself.
    bron.Stop();
    if (!HerindelEnLees(glo, stores, platform, vorm, stempel, lezen, uitkomst)) {
      return false;
    }
  }
  if (glo.ConversieFout == 0) {
    return true;
  }
  MeldMislukt(glo, platform, vorm,
              lezen == Afloop::TeVeelRegels
                  ? Ingevuld(teksten::kTeVeelRegels, {std::to_string(stores.MaxRegels)})
                  : IngevuldeTekst{});
  return false;
}

// The writers, one after the other, into the new file. False when the run ends here.
bool SchrijfNieuw(Glo& glo, Stores& stores, Platform& platform, Uitkomst& uitkomst) {
  return !(glo.BeideRoutes != 0 &&
           Gestopt(ExportOrigineel(glo, stores, platform), glo, platform, uitkomst)) &&
         !Gestopt(ExportRivamo(glo, stores, platform), glo, platform, uitkomst);
}

// The line rules read any bytes: a source they read as it is must be well-formed, or a line it
// lacks or holds too many goes unnoticed when the filter leaves that line out. Its check goes on
// while the new file is written, which waits for it only here, before the new file takes its
// place. The known prefixes the source uses without declaring them are declared in the new file:
// in the rare source that has them, the new file, written without, is written once more.
bool BronWelgevormd(Glo& glo, Stores& stores, Platform& platform, Vorm vorm, XmlControle& bron,
                    Uitkomst& uitkomst) {
  if (glo.Herindeeld != 0) {
    return true;  // laying out anew parsed the source itself
  }
  XmlFout fout;
  if (!bron.Einde(fout)) {
    MeldNietWelgevormd(glo, platform, vorm, fout, teksten::kNietWelgevormdBron);
    uitkomst = Uitkomst::Mislukt;
    return false;
  }
  if (bron.Declaraties().empty()) {
    return true;
  }
  stores.nieuwBestand.Begin(glo.Export);
  stores.nieuwBestand.Declareer(bron.Declaraties());
  return SchrijfNieuw(glo, stores, platform, uitkomst);
}

// Writes the new file and puts it in place when it is complete and well-formed, and the source
// is well-formed too.
Uitkomst Schrijven(Glo& glo, Stores& stores, Platform& platform, Vorm vorm, XmlControle& bron) {
  Uitkomst uitkomst = Uitkomst::Geconverteerd;
  if (!SchrijfNieuw(glo, stores, platform, uitkomst) ||
      !BronWelgevormd(glo, stores, platform, vorm, bron, uitkomst)) {
    return uitkomst;
  }
  XmlFout fout;
  int systeemFout = 0;
  switch (stores.nieuwBestand.Plaats(fout, systeemFout)) {
    case NieuwBestand::Afloop::Geplaatst:
      return Uitkomst::Geconverteerd;
    case NieuwBestand::Afloop::NietWelgevormd:
      MeldNietWelgevormd(glo, platform, vorm, fout, teksten::kNietWelgevormdNieuw);
      return Uitkomst::Mislukt;
    case NieuwBestand::Afloop::NietGeplaatst:
      platform.Toon(AanmaakFout(glo.Export, systeemFout).Melding());
      return Uitkomst::Mislukt;
  }
  return Uitkomst::Mislukt;
}

}  // namespace

bool ZelfdeBestand(const std::string& a, const std::string& b) {
  if (a.empty() || b.empty()) {
    return false;
  }
  std::error_code fout;
  if (std::filesystem::equivalent(PadVan(a), PadVan(b), fout)) {
    return true;
  }
  // Through a second mount of its folder (bindfs, a network share of a local disk) one file has
  // another device number, but keeps its number, size and time: taken for the same file, as a
  // wrong guess only costs a refusal.
  const Stempel sa = StempelVan(a);
  const Stempel sb = StempelVan(b);
  return sa.nummer != 0 && sa.nummer == sb.nummer && sa.grootte == sb.grootte &&
         sa.gewijzigd == sb.gewijzigd;
}

Uitkomst Converteren(Glo& glo, Stores& stores, Platform& platform, Vorm vorm) {
  glo.ConversieFout = 0;
  if (vorm == Vorm::Venster && ZonderBlanks(glo.Import).empty()) {
    Meld(platform, glo.Taal, teksten::kNietsTeDoen);
    glo.Export.clear();
    return Uitkomst::GeenBestand;
  }
  if (Geweigerd(glo, platform)) {
    return Uitkomst::Geweigerd;
  }
  stores.opruimen.Taal(glo.Taal);
  // Another run in the same folder finishes first: the work file is one per folder.
  const WerkSlot slot(stores, WachtOpMap(glo, platform, MapVan(stores.WerkBestand)));
  VerwijderStores(stores);
  // Whatever ends the run, a new file not put in place is removed.
  struct NieuwOpruimen {
    NieuwBestand& bestand;
    ~NieuwOpruimen() { bestand.Verwijder(); }
  } nieuwOpruimen{stores.nieuwBestand};
  stores.nieuwBestand.Begin(glo.Export);
  stores.nieuwBestand.Verwacht(StempelVan(glo.Import).grootte);
  if (vorm == Vorm::Venster) {
    const std::string map(
        ZonderBlanks(glo.AfwijkendeDir != 0 ? glo.LocatieNieuwBestand : glo.LaatsteMap));
    if (!MapBestaat(map)) {
      // The folder on a line of its own, so the user knows which one to make or choose.
      Meld(platform, glo.Taal, teksten::kExportMapNietGevonden, {}, Tweetalig{map, map});
      return Uitkomst::MapOntbreekt;
    }
  }
  Uitkomst uitkomst = Uitkomst::Mislukt;
  try {
    XmlControle bron;
    if (LeesEnFilter(glo, stores, platform, vorm, bron, uitkomst)) {
      uitkomst = Schrijven(glo, stores, platform, vorm, bron);
    }
  } catch (const StoreFout& fout) {
    // In the window form a source that cannot be opened (moved, deleted, unreadable since it was
    // chosen) fails that file only: the main window and its list stay. Any other store is fatal.
    if (vorm != Vorm::Venster || fout.Wat() != StoreFout::Soort::Openen ||
        fout.Pad() != glo.Import) {
      throw;
    }
    MeldMislukt(glo, platform, vorm,
                Ingevuld(teksten::kBronNietTeOpenen, {FoutTekst(fout.Fout())}));
    uitkomst = Uitkomst::Mislukt;
  }
  // The work files are of no use after the run (the one laid out anew is as big as the source).
  // They go while the run still holds their folder, so an interruption also finds them listed:
  // after the slot, the command line's own removal at its end would come too late for that.
  Gegevens::Verwijder(stores.WerkBestand);
  return Afsluiten(glo, vorm, uitkomst);
}

}  // namespace rivamo
