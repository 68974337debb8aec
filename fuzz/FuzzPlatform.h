#pragma once

#include <unistd.h>
#include <filesystem>
#include <string>

#include "platform/Platform.h"

namespace rivamo::fuzz {

// Answers every window with its default and runs passes to their end, silently.
class StillePlatform : public Platform {
 public:
  int Toon(const Bericht& bericht) override { return bericht.StandaardKnop; }
  void DraaiPass(Pass& pass, const PassTeksten& /*teksten*/) override {
    while (pass.Volgende() == Pass::Stap::Verder) {
    }
  }
  void ToonStatus(std::string_view /*tekst*/, const std::function<void()>& werk) override {
    werk();
  }
  void ToonOpties(const std::string& /*taal*/) override {}
  std::string KiesTaal() override { return "NL"; }
  std::string GeefNaam(const std::string& /*taal*/, const std::string& /*voorstel*/) override {
    return "";
  }
};

// A folder of this process's own, made the current folder once, so the work file stays there.
inline void EigenMap() {
  static const bool klaar = [] {
    const auto map =
        std::filesystem::temp_directory_path() / ("rivamo-fuzz-" + std::to_string(::getpid()));
    std::filesystem::create_directories(map);
    std::filesystem::current_path(map);
    return true;
  }();
  (void)klaar;
}

inline void Schrijf(const char* naam, const uint8_t* data, size_t grootte) {
  std::FILE* f = std::fopen(naam, "wb");
  if (f != nullptr) {
    std::fwrite(data, 1, grootte, f);
    std::fclose(f);
  }
}

}  // namespace rivamo::fuzz
