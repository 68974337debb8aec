#include "engine/stores/Herindeling.h"

#include "engine/stages/Fase.h"
#include "engine/stages/Herindelen.h"
#include "engine/stores/Gegevens.h"

namespace rivamo {

namespace {

// Lays the source out anew a block at a time.
class HerindelPass : public Pass {
 public:
  explicit HerindelPass(Herindeling& herindeling) : herindeling_(herindeling) {}

  Stap Volgende() override {
    if (herindeling_.Fout() != 0) {
      return Stap::Stop;  // a write error ends the run
    }
    if (herindeling_.Volgende()) {
      return Stap::Verder;
    }
    klaar_ = true;
    // Stop, not Einde: the last block was handled, so a small file is not taken for an empty one.
    return Stap::Stop;
  }
  std::uint64_t Totaal() const override { return herindeling_.Grootte(); }
  std::uint64_t Gedaan() const override { return herindeling_.Positie(); }
  bool Klaar() const { return klaar_; }

 private:
  Herindeling& herindeling_;
  bool klaar_ = false;
};

}  // namespace

HerindelUitkomst Herindelen(Glo& glo, Stores& stores, Platform& platform) {
  Herindeling herindeling(glo.ViaPunten != 0);
  stores.herindeeld.Maak(MapVan(stores.WerkBestand), stores.opruimen);
  herindeling.Open(glo.Import, stores.herindeeld.Fd());
  HerindelPass pass(herindeling);
  HerindelUitkomst uitkomst;
  uitkomst.Afloop = DraaiFase(platform, pass, glo, Fase::Herindelen);
  uitkomst.Afloop =
      MetSchrijfFout(uitkomst.Afloop, platform, herindeling.Close(), stores.herindeeld.Pad());
  uitkomst.Goed = pass.Klaar() && herindeling.Goed();
  if (pass.Klaar() && !herindeling.Goed()) {
    uitkomst.Fout = herindeling.Parseerfout();
  }
  uitkomst.GeenGpx = herindeling.GeenGpx();
  return uitkomst;
}

}  // namespace rivamo
