#pragma once

#include <chrono>
#include <functional>

#include "platform/Platform.h"

namespace rivamo {

class Statusvenster;
class Voortgangsvenster;

// The platform on a desktop display: every call is a window of its own (Qt Widgets). Needs a
// QApplication. Each window opens over the window beneath it, and when it has closed that window
// is active again with its focus where it was.
class DesktopPlatform : public Platform {
 public:
  // Gives the application the program icon, so every window shows it.
  DesktopPlatform();

  int Toon(const Bericht& bericht) override;
  void DraaiPass(Pass& pass, const PassTeksten& teksten) override;
  void ToonStatus(std::string_view tekst, const std::function<void()>& werk) override;
  void ToonOpties(const std::string& taal) override;
  std::string KiesTaal() override;
  std::string GeefNaam(const std::string& taal, const std::string& voorstel) override;
  bool ToonHoofdScherm(Glo& glo, Stores& stores, const std::string& teOpenen) override;
  std::string KiesBestand(const BestandsDialoog& dialoog) override;
  std::vector<std::string> KiesBestanden(const BestandsDialoog& dialoog) override;
  std::string KiesMap(const std::string& tekst, const std::string& startMap) override;

  // Called with each progress window before its pass starts, and with each status window before
  // its work starts; tests watch and press Cancel through them.
  std::function<void(Voortgangsvenster&)> bijVoortgang;
  std::function<void(Statusvenster&)> bijStatus;

  // How long a stage works before its window appears: a short stage would only flash it, as
  // desktop toolkits hold back their progress windows. Tests that watch the windows set 0.
  std::chrono::milliseconds toonNa{500};
};

}  // namespace rivamo
