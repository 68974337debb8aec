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

std::string Ingevuld(std::string_view tekst, std::initializer_list<std::string_view> argumenten) {
  // One pass over the text: an argument that holds "%2" itself is never filled in again.
  std::string uit;
  for (std::size_t i = 0; i < tekst.size(); ++i) {
    const std::size_t nummer =
        i + 1 < tekst.size() && tekst[i] == '%' ? static_cast<std::size_t>(tekst[i + 1] - '1') : 9;
    if (nummer < argumenten.size()) {
      uit += *(argumenten.begin() + nummer);
      ++i;
    } else {
      uit += tekst[i];
    }
  }
  return uit;
}

IngevuldeTekst Ingevuld(const Tweetalig& tekst,
                        std::initializer_list<std::string_view> argumenten) {
  return {Ingevuld(tekst.nl, argumenten), Ingevuld(tekst.en, argumenten)};
}

std::optional<Bericht> BerichtIn(const std::string& taal, const Melding& melding,
                                 std::string_view argument, const Tweetalig& erna) {
  std::optional<std::string> tekst = In(taal, melding.tekst);
  if (!tekst) {
    return std::nullopt;
  }
  *tekst = Ingevuld(*tekst, {argument});
  const std::optional<std::string> achter = In(taal, erna);
  if (achter && !achter->empty()) {
    *tekst += "||" + *achter;
  }
  return Bericht{*In(taal, melding.titel), *tekst, melding.icoon, *In(taal, melding.knoppen),
                 melding.standaardKnop};
}

Bericht BerichtNL(const Melding& melding, std::initializer_list<std::string_view> argumenten) {
  return Bericht{std::string(melding.titel.nl), Ingevuld(melding.tekst.nl, argumenten),
                 melding.icoon, std::string(melding.knoppen.nl), melding.standaardKnop};
}

int Meld(Platform& platform, const std::string& taal, const Melding& melding,
         std::string_view argument, const Tweetalig& erna) {
  const std::optional<Bericht> bericht = BerichtIn(taal, melding, argument, erna);
  return bericht ? platform.Toon(*bericht) : 0;
}

}  // namespace rivamo
