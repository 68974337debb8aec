/*
 * Turns the catalogue's two-language texts into one language and fills in their "%n" placeholders.
 * For messages, In picks the text and gives none for an unknown language, while VensterTekst falls
 * back to Dutch. Ingevuld fills the placeholders, BerichtIn builds a Bericht from a Melding, and
 * Meld hands that Bericht to Platform::Toon. SysteemFout and ParseerReden turn errno values and
 * XML parser reasons into both languages through fixed lookup tables.
 */
#include "platform/Teksten.h"

#include <cerrno>
#include <cstring>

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
  // Unlike In, any language other than "EN", including an empty or unknown one, gives the Dutch
  // text.
  return std::string(taal == "EN" ? tekst.en : tekst.nl);
}

std::string Aantal(const std::string& taal, std::size_t n, const teksten::Telwoord& woord) {
  // Only n == 1 takes the singular word, so 0 gives "0 route points".
  return std::to_string(n) + " " + VensterTekst(taal, n == 1 ? woord.een : woord.meer);
}

std::string Ingevuld(std::string_view tekst, std::initializer_list<std::string_view> argumenten) {
  // One pass over the text: an argument that holds "%2" itself is never filled in again.
  std::string uit;
  for (std::size_t i = 0; i < tekst.size(); ++i) {
    // The digit after '%' becomes a zero-based index, so "%2" gives 1. A character below '1' wraps
    // to a huge unsigned value, so like any index past the arguments it is copied as written. With
    // one argument, "%2" stays "%2".
    const std::size_t nummer =
        i + 1 < tekst.size() && tekst[i] == '%' ? static_cast<std::size_t>(tekst[i + 1] - '1') : 9;
    if (nummer < argumenten.size()) {
      uit += *(argumenten.begin() + nummer);
      // Skips the digit that was consumed with the '%'.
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
  // The language is checked only here; the later In calls use the same language and so always
  // yield a value.
  if (!tekst) {
    return std::nullopt;
  }
  *tekst = Ingevuld(*tekst, {argument});
  const std::optional<std::string> achter = In(taal, erna);
  // An empty `erna`, the default, adds nothing, not even the separator.
  if (achter && !achter->empty()) {
    *tekst += "||" + *achter;
  }
  return Bericht{*In(taal, melding.titel),
                 *tekst,
                 melding.icoon,
                 *In(taal, melding.knoppen),
                 melding.standaardKnop,
                 *In(taal, melding.overKnoppen)};
}

Bericht BerichtNL(const Melding& melding, std::initializer_list<std::string_view> argumenten) {
  // The Dutch halves are used whatever the language is, and the text may hold several
  // placeholders, unlike BerichtIn's single argument.
  return Bericht{std::string(melding.titel.nl),
                 Ingevuld(melding.tekst.nl, argumenten),
                 melding.icoon,
                 std::string(melding.knoppen.nl),
                 melding.standaardKnop,
                 std::string(melding.overKnoppen.nl)};
}

int Meld(Platform& platform, const std::string& taal, const Melding& melding,
         std::string_view argument, const Tweetalig& erna) {
  const std::optional<Bericht> bericht = BerichtIn(taal, melding, argument, erna);
  // When the language is unknown, Toon is not called and 0 stands for "nothing shown".
  return bericht ? platform.Toon(*bericht) : 0;
}

namespace {

struct BekendeFout {
  int fout;
  Tweetalig tekst;
};

// Searched front to back by SysteemFout, so the first entry for an errno value wins. EDQUOT is
// listed only where the platform defines it.
const BekendeFout kSysteemFouten[] = {
    {ENOENT, {"bestand of map bestaat niet", "no such file or folder"}},
    {ENOTDIR, {"een deel van het pad is geen map", "a part of the path is not a folder"}},
    {EACCES, {"geen toestemming", "permission denied"}},
    {EPERM, {"niet toegestaan", "operation not permitted"}},
    {EROFS, {"alleen-lezen bestandssysteem", "read-only file system"}},
    {ENOSPC, {"geen ruimte meer op de schijf", "no space left on the disk"}},
#ifdef EDQUOT
    {EDQUOT, {"schijfquotum overschreden", "disk quota exceeded"}},
#endif
    {EFBIG, {"bestand te groot", "file too large"}},
    {EISDIR, {"het is een map", "it is a folder"}},
    {ENAMETOOLONG, {"naam te lang", "name too long"}},
    {EEXIST, {"er staat al iets van die naam", "something of that name exists already"}},
    {EIO, {"invoer-/uitvoerfout van schijf of verbinding", "input/output error of disk or link"}},
    {EBUSY, {"in gebruik", "in use"}},
    {EINVAL, {"ongeldige naam of waarde", "invalid name or value"}},
    {EMFILE, {"te veel geopende bestanden", "too many open files"}},
    {ENOMEM, {"onvoldoende geheugen", "not enough memory"}},
    {EMLINK, {"het bestand heeft meer dan een naam", "the file has more than one name"}},
};

struct BekendeReden {
  std::string_view reden;
  std::string_view nl;
};

// Matched by exact equality with the parser's English message, so any difference in case or
// wording falls through to the untranslated reason.
const BekendeReden kParseerRedenen[] = {
    {"syntax error", "syntaxfout"},
    {"no element found", "geen element gevonden"},
    {"not well-formed (invalid token)", "niet welgevormd (ongeldig teken)"},
    {"unclosed token", "onafgesloten stuk"},
    {"partial character", "onvolledig teken"},
    {"mismatched tag", "eindtag past niet bij begintag"},
    {"duplicate attribute", "dubbel attribuut"},
    {"junk after document element", "rommel na het hoofdelement"},
    {"undefined entity", "onbekende entiteit"},
    {"unclosed CDATA section", "onafgesloten CDATA-sectie"},
    {"unbound prefix", "voorvoegsel zonder naamruimte"},
    {"encoding specified in XML declaration is incorrect",
     "onjuiste codering in de XML-declaratie"},
    {"reference to invalid character number", "verwijzing naar een ongeldig teken"},
};

}  // namespace

IngevuldeTekst SysteemFout(int fout) {
  for (const BekendeFout& bekend : kSysteemFouten) {
    if (bekend.fout == fout) {
      return {std::string(bekend.tekst.nl), std::string(bekend.tekst.en)};
    }
  }
  // An unlisted errno gets the system's own text in both halves, because there is no Dutch version
  // of it.
  const std::string systeem = std::strerror(fout);
  return {systeem, systeem};
}

IngevuldeTekst ParseerReden(const std::string& reden) {
  for (const BekendeReden& bekend : kParseerRedenen) {
    if (bekend.reden == reden) {
      // For example, "mismatched tag" gives the Dutch "eindtag past niet bij begintag (mismatched
      // tag)", while the English half stays the parser's own words.
      return {std::string(bekend.nl) + " (" + reden + ")", reden};
    }
  }
  return {reden, reden};
}

}  // namespace rivamo
