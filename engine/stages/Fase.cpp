/*
 * Fills a stage's progress window with texts in the run's language, builds the callback that
 * reports waiting for a folder, folds a write error into a stage's outcome and runs a stage's
 * pass. DraaiFase wraps the pass in a local class that forwards every call to it while watching
 * the steps it returns. From those steps alone it tells a cancelled pass from one that ended by
 * itself, and an empty file from a read one.
 */
#include "engine/stages/Fase.h"

#include <string>

#include "engine/stores/StoreFout.h"
#include "platform/Teksten.h"

namespace rivamo {

namespace {
// ExportRivamo breaks out of the switch and so shares the fallback text returned after it.
const Tweetalig& TekstVan(Fase fase) {
  switch (fase) {
    case Fase::Herindelen:
      return teksten::kHerindelen;
    case Fase::Inlezen:
      return teksten::kInlezen;
    case Fase::BepalenWayPoint:
      return teksten::kBepalenWayPoint;
    case Fase::ExportOrigineel:
      return teksten::kExportOrigineel;
    case Fase::ExportRivamo:
      break;
  }
  return teksten::kExportRivamo;
}
}  // namespace

PassTeksten TekstenVoor(const Glo& glo, Fase fase) {
  // As the window is laid out, replaced as the language asks.
  PassTeksten t{"Voortgang...", "0% Verwerkt", "", "&Annuleren"};
  const std::optional<std::string> regel = In(glo.Taal, TekstVan(fase));
  // With no stage line in this language, the built-in Dutch texts are shown unchanged.
  if (!regel) {
    return t;
  }
  t.Titel = VensterTekst(glo.Taal, teksten::kVoortgangTitel);
  t.Annuleren = VensterTekst(glo.Taal, teksten::kAnnuleren);
  t.Percentage =
      *In(glo.Taal, fase == Fase::Inlezen ? teksten::kNulProcentGelezen : teksten::kNulProcent);
  t.Regel = *regel;
  // For two files, e.g. BestandNr 1 of BestandenTotaal 2, the line gets "(…)" with kBestandVan
  // filled by "1" and "2".
  if (glo.AantalBestanden == 2) {
    t.Regel += " (" +
               *In(glo.Taal,
                   Ingevuld(teksten::kBestandVan,
                            {std::to_string(glo.BestandNr), std::to_string(glo.BestandenTotaal)})) +
               ")";
  }
  return t;
}

std::string Stap1Tekst(const Glo& glo) {
  return In(glo.Taal, teksten::kStap1).value_or("");
}

MapGrendel::Wachten WachtOpMap(const Glo& glo, Platform& platform, const std::string& map) {
  // `glo` and `platform` are captured by reference, so both must outlive the returned callback;
  // `map` is copied.
  return [&glo, &platform, map](const std::function<void()>& wacht) {
    const IngevuldeTekst tekst =
        Ingevuld(teksten::kWachtOpMap, {map, std::to_string(MapGrendel::kLimiet.count())});
    platform.ToonStatus(In(glo.Taal, Tweetalig{tekst.nl, tekst.en}).value_or(""), wacht);
  };
}

Afloop MetSchrijfFout(Afloop afloop, Platform& platform, int fout, const std::string& bestand) {
  // A zero `fout` keeps `afloop`; an outcome already SchrijfFout shows no second message.
  if (fout == 0 || afloop == Afloop::SchrijfFout) {
    return fout == 0 ? afloop : Afloop::SchrijfFout;
  }
  platform.Toon(RecordToevoegenBericht(fout, bestand));
  return Afloop::SchrijfFout;
}

Afloop DraaiFase(Platform& platform, Pass& pass, const Glo& glo, Fase fase) {
  // Watches the pass's own answers on their way to the display.
  class Bewaakt : public Pass {
   public:
    explicit Bewaakt(Pass& pass) : pass_(pass) {}
    Stap Volgende() override {
      const Stap stap = pass_.Volgende();
      // Recomputed on every step, so it is true only when the very first step is Einde.
      leeg_ = !begonnen_ && stap == Stap::Einde;
      begonnen_ = true;
      // Once any step returns Einde or Stop this stays true; a pass the display stops earlier
      // leaves it false.
      klaar_ = klaar_ || stap != Stap::Verder;
      return stap;
    }
    std::uint64_t Totaal() const override { return pass_.Totaal(); }
    std::uint64_t Gedaan() const override { return pass_.Gedaan(); }
    bool Klaar() const { return klaar_; }
    bool Leeg() const { return leeg_; }  // the first step found no record at all

   private:
    Pass& pass_;
    bool begonnen_ = false;
    bool leeg_ = false;
    bool klaar_ = false;
  } bewaakt(pass);
  platform.DraaiPass(bewaakt, TekstenVoor(glo, fase));
  // Told here, through the run's own platform: in a list run it is that file's failure, told with
  // the others at the end.
  if (bewaakt.Leeg()) {
    platform.Toon(GeenRecordsBericht());
  }
  return bewaakt.Klaar() ? Afloop::Klaar : Afloop::Geannuleerd;
}

}  // namespace rivamo
