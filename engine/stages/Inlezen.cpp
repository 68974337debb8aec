#include "engine/Tekst.h"
#include "engine/stages/Stages.h"
#include "engine/stores/LineFile.h"

namespace rivamo {

namespace {

// Copies the file's records into the table of lines, one row per line, and ends the file at the
// first track when tracks are not copied.
class LeesPass : public Pass {
 public:
  LeesPass(const Glo& glo, LineReader& lezer, Gegevens& gegevens, bool haakjeTerug)
      : trackUit_(glo.TrackUit != 0),
        lezer_(lezer),
        gegevens_(gegevens),
        haakjeTerug_(haakjeTerug) {}

  Stap Volgende() override {
    bool doorEinde = false;
    std::string_view record;
    if (!lezer_.Volgende(record, doorEinde)) {
      return Stap::Einde;
    }
    std::string_view tekst = ZonderBlanks(record);
    // The record end took the line's ">" away.
    const std::string_view staart = haakjeTerug_ && !doorEinde ? ">" : "";
    if (trackUit_) {
      tekst_.assign(tekst);
      tekst_.append(staart);
      KapAf(tekst_, kRegelBreedte);
      if (Bevat(tekst_, "<trk>")) {
        gegevens_.Voegtoe(" </gpx>", 0);
        return Stap::Stop;
      }
    }
    gegevens_.Voegtoe(tekst, 0, staart);
    return Stap::Verder;
  }
  std::uint64_t Totaal() const override { return lezer_.Grootte(); }
  std::uint64_t Gedaan() const override { return lezer_.Positie(); }

 private:
  bool trackUit_;
  LineReader& lezer_;
  Gegevens& gegevens_;
  bool haakjeTerug_;
  std::string tekst_;
};

void Lees(Glo& glo, Stores& stores, Platform& platform, LineReader& lezer, bool haakjeTerug) {
  Gegevens gegevens(stores.WerkBestand);
  gegevens.Open(Gegevens::Modus::Toevoegen);
  lezer.Open(glo.Import);
  LeesPass pass(glo, lezer, gegevens, haakjeTerug);
  platform.DraaiPass(pass, TekstenVoor(glo, Fase::Inlezen));
  lezer.Close();
  MeldSchrijfFout(glo, platform, gegevens.Close());
  if (gegevens.Aantal() < 5) {
    glo.ConversieFout = 1;
  }
}

}  // namespace

void Inlezen(Glo& glo, Stores& stores, Platform& platform) {
  LineReader lezer = LineReader::Import();
  Lees(glo, stores, platform, lezer, true);
}

void Inlezen2(Glo& glo, Stores& stores, Platform& platform) {
  LineReader lezer = LineReader::Import2();
  Lees(glo, stores, platform, lezer, false);
}

}  // namespace rivamo
