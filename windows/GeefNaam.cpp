/*
 * The name window: built in dialog units through Opbouw, it starts with the proposed name selected
 * in the entry, and OK checks the name before closing. A blank name or one with characters the
 * system refuses keeps the window open with the focus back in the entry. Only a name that passes
 * is stored, with ".gpx" ensured, so Cancel, Esc and the close box leave `naam_` empty.
 */
#include "windows/GeefNaam.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <optional>

#include "engine/Tekst.h"
#include "platform/Teksten.h"
#include "shell/Naamgeving.h"
#include "windows/Berichtvenster.h"
#include "windows/Pictogrammen.h"
#include "windows/Vensteropbouw.h"

namespace rivamo {

GeefNaam::GeefNaam(const std::string& taal, QWidget* ouder, const std::string& voorstel)
    : QDialog(ouder, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                         Qt::WindowCloseButtonHint),
      taal_(taal) {
  Opbouw o(this, 157, 70);
  setWindowTitle(QTekst(VensterTekst(taal, teksten::kGeefNaamTitel)));
  o.Paneel(this, "?PANEL1", 3, 3, 151, 41, kRandPaneel);
  o.Paneel(this, "?PANEL2", 7, 7, 143, 34, kAchtergrond);
  o.Plaats(new QLabel(this), "?TEKST", 11, 11);
  invoer_ = o.Plaats(new QLineEdit(this), "?LOC:NAAM", 13, 22, 106, 10);
  // Caps what can be typed at kNaamBreedte characters.
  invoer_->setMaxLength(kNaamBreedte);
  invoer_->setText(QTekst(voorstel));
  invoer_->selectAll();
  auto* gpx = o.Plaats(new QLabel(".gpx", this), "?STRING2", 123, 20);
  QFont vet = gpx->font();
  vet.setBold(true);
  gpx->setFont(vet);
  // Resized after turning bold, so the wider bold text is not cut off.
  gpx->adjustSize();
  // OK and Cancel side by side where OK stood alone.
  auto* ok =
      o.Plaats(new QPushButton(Icoon(pictogram::kOk), "    &OK", this), "?OK", 8, 48, 65, 17);
  ok->setDefault(true);
  connect(ok, &QPushButton::clicked, this, [this] { Ok(); });
  auto* annuleren =
      o.Plaats(new QPushButton(Icoon(pictogram::kAnnuleren), "", this), "?CLOSE", 84, 48, 65, 17);
  connect(annuleren, &QPushButton::clicked, this, &QDialog::reject);
  ZetTeksten(this,
             {{"?TEKST", "Naam geconverteerd bestand:", "Name converted file:"},
              {"?CLOSE", "&Annuleren", "&Cancel"}},
             taal);
  invoer_->setFocus();
}

void GeefNaam::Ok() {
  const std::string naam = StdTekst(invoer_->text());
  // A name of only blanks counts as none: no message, the window stays open.
  if (ZonderBlanks(naam).empty()) {
    invoer_->setFocus();
    return;
  }
  const std::string verboden = VerbodenTekens(naam);
  if (!verboden.empty()) {
    // BerichtIn gives no message when the language has none; the window then stays open silently.
    // The forbidden characters are the same text in both languages.
    if (const std::optional<Bericht> bericht =
            BerichtIn(taal_, teksten::kVerbodenTeken, naam, Tweetalig{verboden, verboden})) {
      ToonBericht(*bericht, this);
    }
    invoer_->setFocus();
    return;
  }
  // The only place `naam_` is set, so it stays empty unless OK got this far.
  naam_ = NaamMetGpx(naam);
  accept();
}

}  // namespace rivamo
