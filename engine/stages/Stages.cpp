/*
 * Builds the progress window's texts and the layout-detection status line in Dutch or English,
 * reads the layout setting as a number, reports a store's write error once per run, and runs a
 * pass through the platform's display. TekstenVoor takes each stage's texts from TekstVan and adds
 * the file count through Regel. DraaiTotEinde wraps the pass so the display drives it unchanged
 * while the wrapper records whether it finished.
 */
#include "engine/stages/Stages.h"

#include <string>

#include "engine/stores/StoreFout.h"

namespace rivamo {

namespace {
struct FaseTekst {
  const char* nlPercentage;
  const char* nl;
  const char* en;
};

FaseTekst TekstVan(Fase fase) {
  switch (fase) {
    case Fase::Herindelen:
      return {"0%", "Herindelen gpx", "Laying out gpx"};
    case Fase::Inlezen:
      return {"0% Verwerkt", "Inlezen gpx", "Reading gpx"};
    case Fase::BepalenWayPoint:
      return {"0%", "Filteren Waypoints", "Filtering Waypoints"};
    case Fase::ExportOrigineel:
      return {"0%", "Kopi\xC3\xABren route", "Copy route"};
    case Fase::ExportRivamo:
      return {"0%", "Aanmaken bestand", "Writing file"};
  }
  return {"0%", "", ""};
}

std::string Regel(const Glo& glo, const std::string& enkel, const char* bestand, const char* van) {
  // Only with two files does the line name which one runs, e.g. "Reading gpx (file 1 of 2)".
  if (glo.AantalBestanden != 2) {
    return enkel;
  }
  return enkel + " (" + bestand + " " + std::to_string(glo.BestandNr) + van +
         std::to_string(glo.BestandenTotaal) + ")";
}
}  // namespace

PassTeksten TekstenVoor(const Glo& glo, Fase fase) {
  // A language other than NL or EN keeps these texts as they are.
  PassTeksten t{"Voortgang...", "0% Verwerkt", "", "&Annuleren"};
  const FaseTekst f = TekstVan(fase);
  if (glo.Taal == "NL") {
    t.Percentage = f.nlPercentage;
    t.Regel = Regel(glo, f.nl, "bestand", " van ");
  }
  if (glo.Taal == "EN") {
    t.Titel = "Progress...";
    t.Percentage = "0%";
    t.Regel = Regel(glo, f.en, "file", " of ");
    t.Annuleren = "&Cancel";
  }
  return t;
}

std::string Stap1Tekst(const Glo& glo) {
  if (glo.Taal == "NL") {
    return "Bepalen GPX indeling";
  }
  if (glo.Taal == "EN") {
    return "determine gpx format";
  }
  return "";
}

int IndelingGetal(const std::string& indeling) {
  int getal = 0;
  // Stops at the first non-digit: "12abc" gives 12, and an empty or non-numeric string gives 0.
  for (const char c : indeling) {
    if (c < '0' || c > '9') {
      break;
    }
    getal = getal * 10 + (c - '0');
  }
  return getal;
}

void MeldSchrijfFout(Glo& glo, Platform& platform, int fout, const std::string& bestand) {
  if (fout == 0) {
    return;
  }
  // Only the first failure of a run is shown; SchrijfFout stays 1, so later ones stay silent.
  if (glo.SchrijfFout == 0) {
    platform.Toon(RecordToevoegenBericht(fout, bestand));
  }
  glo.SchrijfFout = 1;
}

bool DraaiTotEinde(Platform& platform, Pass& pass, const PassTeksten& teksten) {
  // Watches the pass's own answers on their way to the display.
  class Bewaakt : public Pass {
   public:
    explicit Bewaakt(Pass& pass) : pass_(pass) {}
    Stap Volgende() override {
      const Stap stap = pass_.Volgende();
      // Einde or Stop means the pass finished by itself; if the display stops calling before
      // either comes, Klaar stays false, read as a cancel.
      klaar_ = klaar_ || stap != Stap::Verder;
      return stap;
    }
    std::uint64_t Totaal() const override { return pass_.Totaal(); }
    std::uint64_t Gedaan() const override { return pass_.Gedaan(); }
    bool Klaar() const { return klaar_; }

   private:
    Pass& pass_;
    bool klaar_ = false;
  } bewaakt(pass);
  platform.DraaiPass(bewaakt, teksten);
  return bewaakt.Klaar();
}

}  // namespace rivamo
