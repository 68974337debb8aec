#include <deque>

#include "engine/Tekst.h"
#include "engine/stages/Fase.h"
#include "engine/stages/Inlezen.h"
#include "engine/stages/PlannerIndeling.h"
#include "engine/stores/Gegevens.h"
#include "engine/stores/LineFile.h"

namespace rivamo {

namespace {

// At most this many lines are held back to find the end of a text that goes on over lines.
constexpr std::size_t kVasthouden = 64;

// Copies the file's records into the table of lines, one row per line. When tracks are not
// copied, the tracks are left out and the end of the GPX element after them becomes " </gpx>"
// (so a file whose tracks come last ends there, as it always did). In a file that is the user's
// own, a line too long for a row or a tab in a name stops the pass and asks for the file to be
// laid out anew.
class LeesPass : public Pass {
 public:
  LeesPass(const Glo& glo, LineReader& lezer, Gegevens& gegevens, bool haakjeTerug)
      : trackUit_(glo.TrackUit != 0),
        keuren_(glo.Herindeeld == 0),
        lezer_(lezer),
        gegevens_(gegevens),
        haakjeTerug_(haakjeTerug),
        kop_(glo.ViaPunten != 0) {}

  Stap Volgende() override {
    std::string_view regel;
    if (!uitstel_.empty()) {
      huidig_ = std::move(uitstel_.front());
      uitstel_.pop_front();
      regel = huidig_;
    } else {
      if (!Lees(regel)) {
        gelezen_ = !herindelen_;
        return herindelen_ ? Stap::Stop : Stap::Einde;
      }
      if (haakjeTerug_ && OpenTekst(regel) != nullptr) {
        regel = Samenvoegen(regel);
        if (herindelen_) {
          return Stap::Stop;
        }
      }
    }
    return Verwerk(regel);
  }
  std::uint64_t Totaal() const override { return lezer_.Grootte(); }
  std::uint64_t Gedaan() const override { return lezer_.Positie(); }

  // The pass stopped at a line the stages cannot convert soundly.
  bool Herindelen() const { return herindelen_; }
  // A line of the file laid out anew was longer than a row holds.
  bool TeLang() const { return teLang_; }
  // The file was read to its end (or to the end after its tracks), not cancelled.
  bool Gelezen() const { return gelezen_; }
  // Its first lines (all of them in a file of fewer than five) are of the planner's layout.
  bool KopPast() const { return kopPast_; }

 private:
  // The next line as its row will hold it, without trailing blanks; false at the end of the
  // file, or when the line asks for the new layout.
  bool Lees(std::string_view& regel) {
    bool doorEinde = false;
    std::string_view record;
    if (!lezer_.Volgende(record, doorEinde)) {
      return false;
    }
    const std::string_view tekst = ZonderBlanks(record);
    // The record end took the line's ">" away; it stands right behind the record in the
    // reader's buffer, or is put back here.
    if (haakjeTerug_ && !doorEinde) {
      if (tekst.size() == record.size() && record.data()[record.size()] == '>') {
        regel = std::string_view(record.data(), record.size() + 1);
      } else {
        regel_.assign(tekst);
        regel_.push_back('>');
        regel = regel_;
      }
    } else {
      regel = tekst;
    }
    // A line the reader would cut, or a tab in a name (a tab becomes blanks up to the next
    // multiple of 8 columns, which leaves a text the same but makes a name depend on its
    // indentation), needs the new layout; the filter checks the rest of the layout.
    if (keuren_ && (record.size() >= kRegelBreedte || (lezer_.MetTab() && Bevat(regel, "<name")))) {
      herindelen_ = true;
      return false;
    }
    if (!keuren_ && record.size() >= kRijBreedte) {
      teLang_ = true;
    }
    // Too few lines to convert is a reason to lay the file out anew; whether the failure then
    // names a place depends on the layout of those lines, which the filter never gets to see.
    if (keuren_ && gelezenRegels_ < 5) {
      ++gelezenRegels_;
      kopPast_ = kopPast_ && kop_.Past(regel);
    }
    return true;
  }

  // The end tag of a comment or description that the line opens and does not close.
  static const char* OpenTekst(std::string_view regel) {
    std::size_t i = 0;
    while (i < regel.size() && (regel[i] == ' ' || regel[i] == '\n')) {
      ++i;
    }
    const std::string_view rest = regel.substr(i);
    if (rest.substr(0, 5) == "<cmt>" && !Bevat(rest, "</cmt>")) {
      return "</cmt>";
    }
    if (rest.substr(0, 6) == "<desc>" && !Bevat(rest, "</desc>")) {
      return "</desc>";
    }
    return nullptr;
  }

  // In layout 1 a line ending in ">" inside a text ends a record, so a comment whose text goes
  // on over lines would be closed twice by the filter's repair: its lines are joined into one
  // row, as the reader joins the lines that do not end in ">". A text that is not closed
  // before the next tag is left as it was, lines and repair alike.
  std::string_view Samenvoegen(std::string_view eerste) {
    const std::string_view sluit = OpenTekst(eerste);
    uitstel_.emplace_back(eerste);
    std::size_t lengte = eerste.size();
    std::string_view volgende;
    while (uitstel_.size() < kVasthouden && lengte < kRegelBreedte && Lees(volgende)) {
      uitstel_.emplace_back(volgende);
      lengte += volgende.size() + 1;
      const std::size_t lt = volgende.find('<');
      if (lt == std::string_view::npos) {
        continue;
      }
      if (volgende.compare(lt, sluit.size(), sluit) == 0) {
        huidig_.clear();
        for (const std::string& deel : uitstel_) {
          huidig_.append(huidig_.empty() ? "" : "\n").append(deel);
        }
        uitstel_.clear();
        return huidig_;
      }
      break;
    }
    huidig_ = std::move(uitstel_.front());
    uitstel_.pop_front();
    return huidig_;
  }

  Stap Verwerk(std::string_view regel) {
    if (trackUit_) {
      if (inTrack_) {
        inTrack_ = !HeeftEindTag(regel, "</trk");
        return Stap::Verder;
      }
      if (HeeftStartTag(regel, "<trk")) {
        trackGezien_ = true;
        if (HeeftEindTag(regel, "</trk")) {
          return Stap::Verder;
        }
        // The track's lines go unread: its end is looked for in the bytes, unless lines read
        // ahead are still waiting.
        if (!uitstel_.empty()) {
          inTrack_ = true;
        } else if (!lezer_.SlaOverTot("</trk")) {
          gelezen_ = true;
          return Stap::Stop;
        }
        return Stap::Verder;
      }
      if (trackGezien_) {
        if (Bevat(regel, "</gpx>")) {
          gegevens_.Voegtoe(" </gpx>", 0);
          gelezen_ = true;
          return Stap::Stop;
        }
        if (Blank(regel)) {
          return Stap::Verder;
        }
      }
    }
    gegevens_.Voegtoe(regel, 0);
    // A row refused or not written ends the pass: the run stops there.
    return gegevens_.Vol() || gegevens_.Fout() != 0 ? Stap::Stop : Stap::Verder;
  }

  bool trackUit_;
  bool keuren_;
  LineReader& lezer_;
  Gegevens& gegevens_;
  bool haakjeTerug_;
  bool herindelen_ = false;
  bool teLang_ = false;
  bool gelezen_ = false;
  PlannerIndeling kop_;
  std::size_t gelezenRegels_ = 0;
  bool kopPast_ = true;
  bool inTrack_ = false;
  bool trackGezien_ = false;  // a track was left out: the end of the GPX element follows
  std::string regel_;
  std::string huidig_;
  std::deque<std::string> uitstel_;
};

Afloop Lees(Glo& glo, Stores& stores, Platform& platform, LineReader& lezer, bool haakjeTerug) {
  Gegevens gegevens(stores.WerkBestand, &stores.opruimen);
  gegevens.Open(Gegevens::Modus::Toevoegen);
  gegevens.Begrens(stores.MaxRegels);
  lezer.Open(glo.Herindeeld != 0 ? stores.herindeeld.Pad() : glo.Import);
  LeesPass pass(glo, lezer, gegevens, haakjeTerug);
  Afloop afloop = DraaiFase(platform, pass, glo, Fase::Inlezen);
  lezer.Close();
  afloop = MetSchrijfFout(afloop, platform, gegevens.Close(), stores.WerkBestand);
  if (gegevens.Vol()) {
    glo.ConversieFout = 1;
    afloop = Afloop::TeVeelRegels;
  }
  glo.Herindelen = Glo::HerindelReden::Geen;
  if (pass.Herindelen()) {
    glo.Herindelen = Glo::HerindelReden::Regel;
  } else if (gegevens.Aantal() < 5 && pass.Gelezen() && glo.Herindeeld == 0) {
    glo.Herindelen = pass.KopPast() ? Glo::HerindelReden::Kort : Glo::HerindelReden::Regel;
  }
  if (gegevens.Aantal() < 5 || pass.TeLang()) {
    glo.ConversieFout = 1;
  }
  return afloop;
}

}  // namespace

Afloop Inlezen(Glo& glo, Stores& stores, Platform& platform) {
  LineReader lezer = LineReader::Import();
  return Lees(glo, stores, platform, lezer, true);
}

Afloop Inlezen2(Glo& glo, Stores& stores, Platform& platform) {
  LineReader lezer = LineReader::Import2(glo.Herindeeld != 0 ? kRijBreedte : kRegelBreedte);
  return Lees(glo, stores, platform, lezer, false);
}

}  // namespace rivamo
