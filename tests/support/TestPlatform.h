#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/Platform.h"

namespace rivamo::test {

// A platform that records what the program shows and answers as a script says.
class TestPlatform : public Platform {
 public:
  struct PassGezien {
    PassTeksten teksten;
    std::uint64_t stappen = 0;
  };

  int Toon(const Bericht& bericht) override {
    berichten.push_back(bericht);
    if (!antwoorden.empty()) {
      const int eerste = antwoorden.front();
      antwoorden.erase(antwoorden.begin());
      return eerste;
    }
    return antwoord != 0 ? antwoord : bericht.StandaardKnop;
  }
  void DraaiPass(Pass& pass, const PassTeksten& teksten) override {
    PassGezien gezien{teksten, 0};
    const bool annuleer = annuleerPass == static_cast<int>(passen.size()) + 1;
    for (;;) {
      if (annuleer && gezien.stappen == annuleerNa) {
        break;
      }
      const Pass::Stap stap = pass.Volgende();
      if (naStap) {
        naStap(pass, stap);
      }
      if (stap != Pass::Stap::Verder) {
        break;
      }
      ++gezien.stappen;
    }
    passen.push_back(gezien);
  }
  void ToonStatus(std::string_view tekst, const std::function<void()>& werk) override {
    statussen.emplace_back(tekst);
    werk();
  }
  void ToonOpties(const std::string& taal) override { opties.push_back(taal); }
  std::string KiesTaal() override {
    ++taalGevraagd;
    return taal;
  }
  std::string GeefNaam(const std::string& /*taal*/, const std::string& voorstel) override {
    ++naamGevraagd;
    voorstellen.push_back(voorstel);
    if (namen.empty()) {
      return "";
    }
    std::string naam = namen.front();
    namen.erase(namen.begin());
    return naam;
  }

  std::string KiesBestand(const BestandsDialoog& dialoog) override {
    dialogen.push_back(dialoog);
    return Volgende(bestanden);
  }
  std::vector<std::string> KiesBestanden(const BestandsDialoog& dialoog) override {
    dialogen.push_back(dialoog);
    if (bestandenLijsten.empty()) {
      return {};
    }
    std::vector<std::string> lijst = bestandenLijsten.front();
    bestandenLijsten.erase(bestandenLijsten.begin());
    return lijst;
  }
  std::string KiesMap(const std::string& tekst, const std::string& startMap) override {
    mapVragen.push_back({tekst, startMap});
    return Volgende(mappen);
  }

  std::vector<std::string> Titels() const {
    std::vector<std::string> uit;
    for (const Bericht& b : berichten) {
      uit.push_back(b.Titel);
    }
    return uit;
  }

  // Script: the button every message answers (0: its default button); the pass, counted from 1,
  // that is cancelled after `annuleerNa` steps.
  int antwoord = 0;
  std::vector<int> antwoorden;     // per message in turn, before `antwoord`
  std::string taal = "NL";         // the language window's answer
  std::vector<std::string> namen;  // the name window's answers in turn
  int annuleerPass = 0;
  std::uint64_t annuleerNa = 0;
  // Looks on after every step of every pass.
  std::function<void(const Pass&, Pass::Stap)> naStap;
  // The dialogs' answers in turn; none left: cancelled.
  std::vector<std::string> bestanden;                      // single file dialog
  std::vector<std::vector<std::string>> bestandenLijsten;  // multiple file dialog
  std::vector<std::string> mappen;                         // folder chooser

  std::vector<Bericht> berichten;
  std::vector<PassGezien> passen;
  std::vector<std::string> statussen;
  std::vector<std::string> opties;
  int taalGevraagd = 0;
  int naamGevraagd = 0;
  std::vector<std::string> voorstellen;  // what each name window would start with
  std::vector<BestandsDialoog> dialogen;
  struct MapVraag {
    std::string tekst;
    std::string startMap;
  };
  std::vector<MapVraag> mapVragen;

 private:
  static std::string Volgende(std::vector<std::string>& antwoorden) {
    if (antwoorden.empty()) {
      return "";
    }
    std::string eerste = antwoorden.front();
    antwoorden.erase(antwoorden.begin());
    return eerste;
  }
};

}  // namespace rivamo::test
