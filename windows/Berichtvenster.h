#pragma once

#include <QMessageBox>
#include <memory>

#include "platform/Platform.h"

namespace rivamo {

// A message box for the message: its caption, its icon, one button per "|"-separated label
// (with its "&" mnemonic, blanks around it dropped), the default button, "|" in the text as a
// line break.
std::unique_ptr<QMessageBox> MaakBericht(const Bericht& bericht, QWidget* ouder = nullptr);

// The width a desktop's title bar needs to show `titel` whole: the caption in a bold title font
// beside the window icon and the title bar's buttons.
int TitelBreedte(const QString& titel);

// Shows the message modally: the number of the button pressed, from 1; 0 when the box was
// closed without one.
int ToonBericht(const Bericht& bericht, QWidget* ouder = nullptr);

}  // namespace rivamo
