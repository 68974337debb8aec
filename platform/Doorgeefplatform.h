#pragma once

#include "platform/Platform.h"

namespace rivamo {

// A platform that hands every call on to another one; a subclass changes what it needs (say, a
// list run that collects its messages instead of showing each).
class Doorgeefplatform : public Platform {
 public:
  explicit Doorgeefplatform(Platform& onder) : onder_(onder) {}

  int Toon(const Bericht& bericht) override { return onder_.Toon(bericht); }
  void DraaiPass(Pass& pass, const PassTeksten& teksten) override {
    onder_.DraaiPass(pass, teksten);
  }
  void ToonStatus(std::string_view tekst, const std::function<void()>& werk) override {
    onder_.ToonStatus(tekst, werk);
  }
  void ToonOpties(const std::string& taal) override { onder_.ToonOpties(taal); }
  std::string KiesTaal() override { return onder_.KiesTaal(); }
  std::string GeefNaam(const std::string& taal, const std::string& voorstel) override {
    return onder_.GeefNaam(taal, voorstel);
  }
  bool ToonHoofdScherm(Glo& glo, Stores& stores, const std::string& teOpenen) override {
    return onder_.ToonHoofdScherm(glo, stores, teOpenen);
  }
  std::string KiesBestand(const BestandsDialoog& dialoog) override {
    return onder_.KiesBestand(dialoog);
  }
  std::vector<std::string> KiesBestanden(const BestandsDialoog& dialoog) override {
    return onder_.KiesBestanden(dialoog);
  }
  std::string KiesMap(const std::string& tekst, const std::string& startMap) override {
    return onder_.KiesMap(tekst, startMap);
  }

 protected:
  Platform& onder_;
};

}  // namespace rivamo
