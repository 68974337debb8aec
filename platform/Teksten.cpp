#include "platform/Teksten.h"

namespace rivamo {

bool BekendeTaal(const std::string& taal) {
  return taal == "NL" || taal == "EN";
}

std::optional<std::string> In(const std::string& taal, const Tweetalig& tekst) {
  if (taal == "NL") {
    return std::string(tekst.nl);
  }
  if (taal == "EN") {
    return std::string(tekst.en);
  }
  return std::nullopt;
}

std::string VensterTekst(const std::string& taal, const Tweetalig& tekst) {
  return std::string(taal == "EN" ? tekst.en : tekst.nl);
}

std::string Vul(std::string_view tekst, std::initializer_list<std::string_view> argumenten) {
  std::string uit(tekst);
  char nummer = '1';
  for (const std::string_view argument : argumenten) {
    const std::string plek = std::string("%") + nummer++;
    const std::size_t waar = uit.find(plek);
    if (waar != std::string::npos) {
      uit.replace(waar, plek.size(), argument);
    }
  }
  return uit;
}

GevuldeTekst Vul(const Tweetalig& tekst, std::initializer_list<std::string_view> argumenten) {
  return {Vul(tekst.nl, argumenten), Vul(tekst.en, argumenten)};
}

std::optional<Bericht> BerichtIn(const std::string& taal, const Melding& melding,
                                 std::string_view argument, const Tweetalig& erna) {
  std::optional<std::string> tekst = In(taal, melding.tekst);
  if (!tekst) {
    return std::nullopt;
  }
  *tekst = Vul(*tekst, {argument});
  const std::optional<std::string> achter = In(taal, erna);
  if (achter && !achter->empty()) {
    *tekst += "||" + *achter;
  }
  return Bericht{*In(taal, melding.titel), *tekst, melding.icoon, *In(taal, melding.knoppen),
                 melding.standaardKnop};
}

int Meld(Platform& platform, const std::string& taal, const Melding& melding,
         std::string_view argument, const Tweetalig& erna) {
  const std::optional<Bericht> bericht = BerichtIn(taal, melding, argument, erna);
  return bericht ? platform.Toon(*bericht) : 0;
}

}  // namespace rivamo
