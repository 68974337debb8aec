#include "engine/run/Converteren.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <future>
#include <optional>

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
#include "platform/Doorgeefplatform.h"
#include "platform/Teksten.h"

namespace rivamo {

namespace {

// Removes the working stores, so the reader numbers from 1. A file of the new file's name stays
// until the new one is complete and takes its place.
void VerwijderStores(Stores& stores) {
  Gegevens::Verwijder(stores.WerkBestand);
  stores.herindeeld.Verwijder();
  stores.nietWeg.Verwijder();
  stores.waypoint.Verwijder();
}

// `tekst` with the system's error `fout` as its cause, in both languages.
IngevuldeTekst MetOorzaak(const Tweetalig& tekst, int fout) {
  const IngevuldeTekst oorzaak = SysteemFout(fout);
  return {Ingevuld(tekst.nl, {oorzaak.nl}), Ingevuld(tekst.en, {oorzaak.en})};
}

// Hands every message on and keeps the last one: the reason of a failure a stage reported itself.
class Meeluisteraar : public Doorgeefplatform {
 public:
  using Doorgeefplatform::Doorgeefplatform;
  int Toon(const Bericht& bericht) override {
    laatste = bericht.Tekst;
    return onder_.Toon(bericht);
  }
  std::string laatste;
};

// One run: what it converts, how it reports, and what it says afterwards.
struct Run {
  Glo& glo;
  Stores& stores;
  Meeluisteraar& platform;
  Vorm vorm;
  ConversieVerslag& verslag;

  // The reason of a failure in the program's language.
  void Reden(const Tweetalig& tekst) {
    if (verslag.reden.empty()) {
      verslag.reden = VensterTekst(glo.Taal, tekst);
    }
  }

  // A file whose lines the program cannot read: the failure text with its advice to save the file
  // again with the planner, `erna` on a line of its own. In the window form, where a list run
  // shows one message per file, a last line names the file.
  void MeldMislukt(const Tweetalig& erna = {}) {
    IngevuldeTekst achter{std::string(erna.nl), std::string(erna.en)};
    if (vorm == Vorm::Venster) {
      const IngevuldeTekst bestand = Ingevuld(teksten::kBestandRegel, {glo.Import});
      achter.nl += (achter.nl.empty() ? "" : "||") + bestand.nl;
      achter.en += (achter.en.empty() ? "" : "||") + bestand.en;
    }
    Meld(platform, glo.Taal,
         vorm == Vorm::Venster ? teksten::kMisluktVenster : teksten::kMisluktOpdrachtregel, {},
         achter);
    Reden(erna.nl.empty() ? teksten::kRegelsNietGelezen : erna);
  }

  // A failure whose cause is known: the cause first, then the file it concerns (`regel`: the
  // source's line, or the new file's).
  void MeldOorzaak(const IngevuldeTekst& oorzaak, const Tweetalig& regel, const std::string& pad) {
    const IngevuldeTekst bestand = Ingevuld(regel, {pad});
    const IngevuldeTekst tekst{oorzaak.nl + "||" + bestand.nl, oorzaak.en + "||" + bestand.en};
    const std::optional<std::string> inTaal = In(glo.Taal, tekst);
    if (inTaal) {
      platform.Toon(
          Bericht{*In(glo.Taal, teksten::kMisluktVenster.titel), *inTaal, Pictogram::Informatie});
    }
    Reden(oorzaak);
  }
  void MeldBron(const IngevuldeTekst& oorzaak) {
    MeldOorzaak(oorzaak, teksten::kBestandRegel, glo.Import);
  }
  void MeldNieuw(const IngevuldeTekst& oorzaak) {
    MeldOorzaak(oorzaak, teksten::kNieuwBestandRegel, glo.Export);
  }

  // A file that is not well-formed: where in it, and the parser's reason.
  void MeldNietWelgevormd(const XmlFout& fout, const Tweetalig& plaats, bool nieuw) {
    const IngevuldeTekst reden = ParseerReden(fout.Reden);
    const std::string regel = std::to_string(fout.Regel);
    const std::string kolom = std::to_string(fout.Kolom);
    const IngevuldeTekst oorzaak{Ingevuld(plaats.nl, {regel, kolom, reden.nl}),
                                 Ingevuld(plaats.en, {regel, kolom, reden.en})};
    if (nieuw) {
      MeldNieuw(oorzaak);
    } else {
      MeldBron(oorzaak);
    }
  }

  // Refuses, with its message, what must never be removed or written.
  bool Weiger(const Melding& melding, const std::string& pad) {
    Meld(platform, glo.Taal, melding, pad);
    const std::string tekst = VensterTekst(glo.Taal, melding.tekst);
    verslag.reden = tekst.substr(0, tekst.find('|'));
    return true;
  }
};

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

// Refuses with `melding`, its %1 the path and its %2 `tweede`.
bool WeigerMet(Run& run, const Melding& melding, const std::string& pad,
               const IngevuldeTekst& tweede) {
  const std::string nl = Ingevuld(melding.tekst.nl, {"%1", tweede.nl});
  const std::string en = Ingevuld(melding.tekst.en, {"%1", tweede.en});
  Melding ingevuld = melding;
  ingevuld.tekst = {nl, en};
  return run.Weiger(ingevuld, pad);
}

// A name the destination's volume forbids, refused with the character.
bool WeigerTeken(Run& run, const std::string& teken) {
  const bool eind = teken == "." || teken == " ";
  const Tweetalig& welk = teken == " " ? teksten::kSpatieAanEind : teksten::kTekenAanEind;
  // A message takes "|" for the end of a line: that one is named.
  const IngevuldeTekst genoemd =
      eind ? Ingevuld(welk, {teken})
      : teken == "|"
          ? IngevuldeTekst{std::string(teksten::kStreep.nl), std::string(teksten::kStreep.en)}
          : IngevuldeTekst{"'" + teken + "'", "'" + teken + "'"};
  return WeigerMet(run, teksten::kTekenVerboden, run.glo.Export, genoemd);
}

// Refuses what must never be removed or written: the source itself, a name or path longer than
// the system takes, a source that is no file (a pipe or a device would never end), a destination
// that is a folder, a pipe or a disk. A character device such as /dev/null may be written but is
// never removed.
bool Geweigerd(Run& run) {
  const Glo& glo = run.glo;
  if (ZelfdeBestand(glo.Import, glo.Export)) {
    return run.Weiger(teksten::kBronIsDoel, glo.Export);
  }
  const std::string slot = WerkSlot::GrendelVan(run.stores.WerkBestand);
  for (const std::string* pad : {&glo.Import, &glo.Export}) {
    if (Gegevens::IsWerkBestand(*pad, run.stores.WerkBestand) ||
        Gegevens::IsWerkBestand(*pad, slot)) {
      return run.Weiger(teksten::kIsWerkBestand, *pad);
    }
  }
  // The new file is written under a temporary name of its own in the same folder first.
  switch (TeLangVoorSysteem(glo.Export, TijdelijkeNaamLengte())) {
    case TeLang::Niets:
      break;
    case TeLang::Naam:
      return run.Weiger(teksten::kNaamTeLang, glo.Export);
    case TeLang::Pad:
      return run.Weiger(teksten::kPadTeLang, glo.Export);
  }
  const Soort bron = SoortVan(glo.Import);
  if (bron != Soort::Geen && bron != Soort::Bestand && bron != Soort::Map) {
    return run.Weiger(teksten::kBronGeenBestand, glo.Import);
  }
  const Soort doel = SoortVan(glo.Export);
  if (doel != Soort::Geen && doel != Soort::Bestand && doel != Soort::Apparaat) {
    return run.Weiger(teksten::kDoelGeenBestand, glo.Export);
  }
  // A link to an open file (/dev/stdout, /proc/self/fd/1) would be replaced by the new file.
  if (doel != Soort::Apparaat && DoorDescriptor(glo.Export)) {
    return run.Weiger(teksten::kDoelDescriptor, glo.Export);
  }
  // Written in place, such a file could be left half-written by a crash under every name; renamed
  // over, its other names would silently keep the old content.
  if (AantalNamen(glo.Export) > 1) {
    return run.Weiger(teksten::kDoelMeerdereNamen, glo.Export);
  }
  const std::string teken = doel == Soort::Geen ? VerbodenTeken(glo.Export) : std::string();
  if (!teken.empty()) {
    return WeigerTeken(run, teken);
  }
  return false;
}

// The work file cannot be had: a stranger's file holds its lock's place, or another run held it
// longer than a run waits.
void WeigerWerk(Run& run, MapGrendel::Stand reden) {
  const std::string slot = WerkSlot::GrendelVan(run.stores.WerkBestand);
  if (reden == MapGrendel::Stand::Vreemd) {
    run.Weiger(teksten::kGrendelVreemd, slot);
    return;
  }
  const std::string minuten = std::to_string(MapGrendel::kLimiet.count());
  WeigerMet(run, teksten::kWachtenOpgegeven, MapVan(run.stores.WerkBestand), {minuten, minuten});
}

// The run ends after a stage that could not write (its message was shown) or was cancelled.
bool Gestopt(Afloop afloop, Run& run, Uitkomst& uitkomst) {
  if (afloop == Afloop::SchrijfFout) {
    uitkomst = Uitkomst::Mislukt;
    std::string tekst = run.platform.laatste;
    std::replace(tekst.begin(), tekst.end(), '|', ' ');
    run.verslag.reden = tekst;
    return true;
  }
  if (afloop == Afloop::Geannuleerd) {
    Meld(run.platform, run.glo.Taal, teksten::kGeannuleerd, run.glo.Export);
    run.Reden(teksten::kDoorGebruikerGeannuleerd);
    uitkomst = Uitkomst::Geannuleerd;
    return true;
  }
  return false;
}

// A source that changed while it was read gives a new file of neither its old nor its new
// content.
bool BronVeranderd(Run& run, const Stempel& stempel) {
  if (StempelVan(run.glo.Import) == stempel) {
    return false;
  }
  run.MeldBron(Ingevuld(teksten::kBronVeranderd, {}));
  return true;
}

// Lays the source out anew, then reads and filters that. False when the run ends here.
bool HerindelEnLees(Run& run, const Stempel& stempel, Afloop& lezen, Uitkomst& uitkomst) {
  Glo& glo = run.glo;
  // What the first reading and filtering left is of no use.
  VerwijderStores(run.stores);
  const HerindelUitkomst herindeling = Herindelen(glo, run.stores, run.platform);
  if (Gestopt(herindeling.Afloop, run, uitkomst)) {
    return false;
  }
  if (!herindeling.GeenGpx.empty()) {
    run.MeldBron(Ingevuld(teksten::kGeenGpx, {herindeling.GeenGpx}));
    return false;
  }
  // Not well-formed, whatever its lines looked like: the parser's place and reason.
  if (!herindeling.Goed) {
    run.MeldNietWelgevormd(herindeling.Fout, teksten::kGeenWelgevormdeXml, false);
    return false;
  }
  if (BronVeranderd(run, stempel)) {
    return false;
  }
  glo.Herindeeld = 1;
  glo.Indeling = Indeling::CrLf;  // as the new layout ends its lines
  glo.ConversieFout = 0;
  lezen = Lezen(glo, run.stores, run.platform);
  if (Gestopt(lezen, run, uitkomst)) {
    return false;
  }
  return glo.ConversieFout != 0 ||
         !Gestopt(BepalenWayPoint(glo, run.stores, run.platform), run, uitkomst);
}

// Reads the file, laid out anew when the stages ask for it, and filters it. False when the run
// ends here; `uitkomst` then says how. `bron` checks the source on the second core meanwhile (a
// source that cannot be opened is reported by the stages); laying out anew stops it, as that
// parses the source itself.
bool LeesEnFilter(Run& run, XmlControle& bron, Uitkomst& uitkomst) {
  Glo& glo = run.glo;
  const Stempel stempel = StempelVan(glo.Import);
  bron.StartBron(glo.Import);
  if (Gestopt(Stap1(glo, run.stores, run.platform), run, uitkomst)) {
    return false;
  }
  Gegevens::Verwijder(run.stores.WerkBestand);
  glo.Herindeeld = 0;
  Afloop lezen = Lezen(glo, run.stores, run.platform);
  if (Gestopt(lezen, run, uitkomst)) {
    return false;
  }
  if (glo.ConversieFout == 0 && glo.Herindelen == Glo::HerindelReden::Geen) {
    if (BronVeranderd(run, stempel) ||
        Gestopt(BepalenWayPoint(glo, run.stores, run.platform), run, uitkomst)) {
      return false;
    }
  }
  if (glo.Herindelen != Glo::HerindelReden::Geen) {
    // Laying out anew parses the source itself.
    bron.Stop();
    if (!HerindelEnLees(run, stempel, lezen, uitkomst)) {
      return false;
    }
  }
  if (glo.ConversieFout == 0) {
    return true;
  }
  if (lezen == Afloop::TeVeelRegels) {
    run.MeldBron(Ingevuld(teksten::kTeVeelRegels, {std::to_string(run.stores.MaxRegels)}));
  } else {
    run.MeldMislukt();
  }
  return false;
}

// The end of a run that wrote its new file, on a thread of its own while the last pass polls it,
// so that the pass's progress runs on until the file is in place: the source's check (the line
// rules read any bytes: a source they read as it is must be well-formed, or a line it lacks or
// holds too many goes unnoticed when the filter leaves that line out), the new file's check, the
// sync and the rename. Only messages wait for the run's own thread.
class Plaatsing : public Afronding {
 public:
  enum class Wat {
    Geplaatst,
    BronNietWelgevormd,
    Declareren,
    NietWelgevormd,
    NietGeplaatst,
    NietVastgelegd,  // in place, but its folder could not be synced
    Geannuleerd,
    Bereid,  // checked and synced, to be renamed
  };
  struct Resultaat {
    Wat wat = Wat::Geannuleerd;
    XmlFout fout;
    int systeemFout = 0;
  };

  Plaatsing(Run& run, XmlControle& bron) : run_(run), bron_(bron) {}
  ~Plaatsing() override {
    // Only when something threw: the work is told to give up and awaited.
    stop_ = true;
    if (werk_.valid()) {
      werk_.wait();
    }
  }
  Plaatsing(const Plaatsing&) = delete;
  Plaatsing& operator=(const Plaatsing&) = delete;

  void Begin() override {
    stop_ = false;
    uitslag_.reset();
    werk_ = std::async(std::launch::async, [this] { return Werk(); });
  }
  // The rename is the pass's last step, on the run's own thread: a cancel before it leaves the
  // previous file, and once it is done no cancel can come.
  bool Klaar() override {
    if (uitslag_) {
      return true;
    }
    if (!werk_.valid() ||
        werk_.wait_for(std::chrono::milliseconds(1)) != std::future_status::ready) {
      return false;
    }
    uitslag_ = werk_.get();
    Zet(*uitslag_);
    return true;
  }
  double Deel() const override {
    const std::uint64_t lengte = run_.stores.nieuwBestand.Lengte();
    return lengte == 0 ? 0.0
                       : static_cast<double>(run_.stores.nieuwBestand.Gecontroleerd()) /
                             static_cast<double>(lengte);
  }
  // After the last pass: its result; the work is done here when the pass did not start it, and
  // given up before the rename when the pass was cancelled.
  Resultaat Einde(bool geannuleerd) {
    if (uitslag_) {
      const Resultaat r = *uitslag_;
      uitslag_.reset();
      return r;
    }
    if (!werk_.valid()) {
      if (geannuleerd) {
        return {};
      }
      Begin();
    }
    stop_ = geannuleerd;
    Resultaat r = werk_.get();
    if (geannuleerd) {
      return {};
    }
    Zet(r);
    return r;
  }

 private:
  Resultaat Werk() {
    Resultaat r;
    if (run_.glo.Herindeeld == 0 && !bronGecontroleerd_) {
      // Laying out anew parsed the source itself; the check ran beside the stages till now.
      bronGecontroleerd_ = true;
      if (!bron_.Einde(r.fout)) {
        r.wat = Wat::BronNietWelgevormd;
        return r;
      }
      if (!bron_.Declaraties().empty()) {
        r.wat = Wat::Declareren;
        return r;
      }
    }
    NieuwBestand& nieuw = run_.stores.nieuwBestand;
    if (!nieuw.Controleer(r.fout)) {
      r.wat = Wat::NietWelgevormd;
    } else if (!stop_) {
      r.wat = nieuw.Bereid(r.systeemFout) ? Wat::Bereid : Wat::NietGeplaatst;
    }
    return r;
  }
  void Zet(Resultaat& r) {
    if (r.wat == Wat::Bereid) {
      NieuwBestand& nieuw = run_.stores.nieuwBestand;
      r.wat = nieuw.Zet(r.systeemFout) ? Wat::Geplaatst
              : nieuw.NietVastgelegd() ? Wat::NietVastgelegd
                                       : Wat::NietGeplaatst;
    }
  }

  Run& run_;
  XmlControle& bron_;
  bool bronGecontroleerd_ = false;
  std::atomic<bool> stop_{false};
  std::future<Resultaat> werk_;
  std::optional<Resultaat> uitslag_;
};

// The writers, one after the other, into the new file, the last one ending with `plaatsing`,
// whose result is `r`. False when the run ends at a stage.
bool SchrijfNieuw(Run& run, Uitkomst& uitkomst, Plaatsing& plaatsing, Plaatsing::Resultaat& r) {
  if (run.glo.BeideRoutes != 0 &&
      Gestopt(ExportOrigineel(run.glo, run.stores, run.platform), run, uitkomst)) {
    return false;
  }
  const Afloop afloop =
      ExportRivamo(run.glo, run.stores, run.platform, &run.verslag.rapport, &plaatsing);
  r = plaatsing.Einde(afloop != Afloop::Klaar);
  return !Gestopt(afloop, run, uitkomst);
}

// Writes the new file and puts it in place when it is complete and well-formed, and the source
// is well-formed too. The known prefixes the source uses without declaring them are declared in
// the new file: in the rare source that has them, the new file, written without, is written once
// more.
Uitkomst Schrijven(Run& run, XmlControle& bron) {
  Uitkomst uitkomst = Uitkomst::Geconverteerd;
  Plaatsing plaatsing(run, bron);
  Plaatsing::Resultaat r;
  if (!SchrijfNieuw(run, uitkomst, plaatsing, r)) {
    return uitkomst;
  }
  if (r.wat == Plaatsing::Wat::Declareren) {
    run.stores.nieuwBestand.Begin(run.glo.Export);
    run.stores.nieuwBestand.Declareer(bron.Declaraties());
    if (!SchrijfNieuw(run, uitkomst, plaatsing, r)) {
      return uitkomst;
    }
  }
  switch (r.wat) {
    case Plaatsing::Wat::Geplaatst:
      return Uitkomst::Geconverteerd;
    case Plaatsing::Wat::BronNietWelgevormd:
      run.MeldNietWelgevormd(r.fout, teksten::kGeenWelgevormdeXml, false);
      return Uitkomst::Mislukt;
    case Plaatsing::Wat::NietWelgevormd:
      run.MeldNietWelgevormd(r.fout, teksten::kNietWelgevormdNieuw, true);
      return Uitkomst::Mislukt;
    case Plaatsing::Wat::NietGeplaatst:
      run.MeldNieuw(MetOorzaak(teksten::kNietTePlaatsen, r.systeemFout));
      return Uitkomst::Mislukt;
    case Plaatsing::Wat::NietVastgelegd:
      run.MeldNieuw(MetOorzaak(teksten::kNietVastgelegd, r.systeemFout));
      return Uitkomst::Mislukt;
    case Plaatsing::Wat::Declareren:
    case Plaatsing::Wat::Geannuleerd:
    case Plaatsing::Wat::Bereid:
      break;
  }
  return Uitkomst::Mislukt;
}

}  // namespace

Uitkomst Converteren(Glo& glo, Stores& stores, Platform& platform, Vorm vorm,
                     ConversieVerslag* verslag) {
  ConversieVerslag eigen;
  ConversieVerslag& v = verslag != nullptr ? *verslag : eigen;
  v = {};
  Meeluisteraar luisteraar(platform);
  Run run{glo, stores, luisteraar, vorm, v};
  glo.ConversieFout = 0;
  if (vorm == Vorm::Venster && ZonderBlanks(glo.Import).empty()) {
    Meld(platform, glo.Taal, teksten::kNietsTeDoen);
    run.Reden(teksten::kNietsTeDoen.tekst);
    glo.Export.clear();
    return Uitkomst::GeenBestand;
  }
  if (Geweigerd(run)) {
    return Uitkomst::Geweigerd;
  }
  stores.opruimen.Taal(glo.Taal);
  // Another run in the same folder finishes first: the work file is one per folder.
  const WerkSlot slot(stores, WachtOpMap(glo, platform, MapVan(stores.WerkBestand)));
  if (!slot.Vrij()) {
    WeigerWerk(run, slot.Reden());
    return Uitkomst::Geweigerd;
  }
  // The source laid out anew goes with the run. A command-line run is the program's only one: its
  // work file goes too while the folder is still held, so no interruption can come between the
  // run and its removal.
  struct WerkOpruimen {
    Stores& stores;
    bool alles;
    ~WerkOpruimen() {
      stores.herindeeld.Verwijder();
      if (alles) {
        Gegevens::Verwijder(stores.WerkBestand);
      }
    }
  } werkOpruimen{stores, vorm == Vorm::Opdrachtregel};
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
      const IngevuldeTekst reden{std::string(teksten::kExportMapNietGevonden.tekst.nl) + " " + map,
                                 std::string(teksten::kExportMapNietGevonden.tekst.en) + " " + map};
      run.Reden(reden);
      return Uitkomst::MapOntbreekt;
    }
  }
  Uitkomst uitkomst = Uitkomst::Mislukt;
  try {
    XmlControle bron;
    if (LeesEnFilter(run, bron, uitkomst)) {
      uitkomst = Schrijven(run, bron);
    }
  } catch (const StoreFout& fout) {
    // In the window form a source that cannot be opened (moved, deleted, unreadable since it was
    // chosen) and a new file that cannot be made (a read-only folder, a name the system does not
    // take) fail that file only: the main window and its list stay. Any other store is fatal, and
    // so is any store on the command line, whose exit status tells it.
    const bool bronFout = fout.Wat() == StoreFout::Soort::Openen && fout.Pad() == glo.Import;
    const bool nieuwFout = fout.Wat() != StoreFout::Soort::Vreemd && fout.Pad() == glo.Export;
    if (vorm != Vorm::Venster || !(bronFout || nieuwFout)) {
      throw;
    }
    if (bronFout) {
      run.MeldBron(MetOorzaak(teksten::kBronNietTeOpenen, fout.Fout()));
    } else {
      run.MeldNieuw(MetOorzaak(teksten::kNietAanTeMaken, fout.Fout()));
    }
    uitkomst = Uitkomst::Mislukt;
  }
  if (uitkomst != Uitkomst::Geconverteerd) {
    v.rapport = {};
  }
  // The work files are of no use after the run (the one laid out anew is as big as the source).
  // They go while the run still holds their folder, so an interruption also finds them listed:
  // after the slot, the command line's own removal at its end would come too late for that.
  Gegevens::Verwijder(stores.WerkBestand);
  return Afsluiten(glo, vorm, uitkomst);
}

}  // namespace rivamo
