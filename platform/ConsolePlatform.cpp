/*
 * Carries the program's messages, progress, questions and options text to the standard streams
 * when there is no display. Messages, progress lines and questions go to the error stream under
 * the shared console mutex, so that two writers never mix within one line. The options text goes
 * to the output stream. Questions are read only when the input is a terminal; otherwise the
 * default answers come back without reading. Progress is drawn only when the error stream is a
 * terminal, as one line rewritten after a carriage return.
 */
#include "platform/ConsolePlatform.h"

#ifdef _WIN32
#include <io.h>
#include <windows.h>
#else
#include <unistd.h>
#endif

#include "platform/Teksten.h"

namespace rivamo {

bool IsTerminal(int fd) {
#ifdef _WIN32
  // The runtime takes every character device for a terminal, NUL and a printer port too; only
  // a console has a console mode.
  if (::_isatty(fd) == 0) {
    return false;
  }
  // An invalid descriptor gives INVALID_HANDLE_VALUE, which is checked before asking for the
  // console mode; GetConsoleMode succeeds only on a console handle.
  const auto handvat = reinterpret_cast<HANDLE>(::_get_osfhandle(fd));
  DWORD modus = 0;
  return handvat != INVALID_HANDLE_VALUE && ::GetConsoleMode(handvat, &modus) != 0;
#else
  return ::isatty(fd) != 0;
#endif
}

// A function-local static, so every caller in the program gets the same mutex, created on its
// first use.
std::mutex& ConsoleSlot() {
  static std::mutex slot;
  return slot;
}

// Questions depend on descriptor 0 being a terminal; progress and status lines depend on
// descriptor 2.
ConsolePlatform::ConsolePlatform()
    : ConsolePlatform(std::cin, std::cout, std::cerr, IsTerminal(0), IsTerminal(2)) {}

int ConsolePlatform::Toon(const Bericht& bericht) {
  std::string tekst = bericht.Tekst;
  // A '|' in a message is a line break, so "Klaar|Gedaan" prints as two lines.
  for (char& c : tekst) {
    if (c == '|') {
      c = '\n';
    }
  }
  const std::lock_guard<std::mutex> slot(ConsoleSlot());
  fout_ << bericht.Titel << "\n" << tekst << "\n" << std::flush;
  // No buttons are shown or read: the default button's number comes back as if it were pressed.
  return bericht.StandaardKnop;
}

void ConsolePlatform::DraaiPass(Pass& pass, const PassTeksten& teksten) {
  int getoond = -1;
  // The counter only throttles the display: the percentage is computed at steps 0, 4096, 8192 and
  // so on, and written only when it differs from the one last shown.
  for (std::uint64_t n = 0;; ++n) {
    const Pass::Stap stap = pass.Volgende();
    if (stap != Pass::Stap::Verder) {
      break;
    }
    if (terminal_ && n % 4096 == 0) {
      const int procent = Procent(pass);
      if (procent != getoond) {
        const std::lock_guard<std::mutex> slot(ConsoleSlot());
        fout_ << "\r" << teksten.Regel << " " << procent << "%" << std::flush;
        getoond = procent;
      }
    }
  }
  // The closing 100% line follows only if a progress line was drawn, and then also after a stop; a
  // pass that ends at its first step prints nothing.
  if (terminal_ && getoond >= 0) {
    const std::lock_guard<std::mutex> slot(ConsoleSlot());
    fout_ << "\r" << teksten.Regel << " 100%\n" << std::flush;
  }
}

void ConsolePlatform::ToonStatus(std::string_view tekst, const std::function<void()>& werk) {
  // The status line stays on screen after the work; the work runs whether or not it was printed.
  if (terminal_ && !tekst.empty()) {
    const std::lock_guard<std::mutex> slot(ConsoleSlot());
    fout_ << tekst << "\n" << std::flush;
  }
  werk();
}

std::string ConsolePlatform::KiesTaal() {
  if (!invoerTerminal_) {
    return "NL";
  }
  for (;;) {
    {
      const std::lock_guard<std::mutex> slot(ConsoleSlot());
      fout_ << "Standaard taal / default language (NL, EN) [NL]: " << std::flush;
    }
    std::string antwoord;
    // End of input or a read error ends the question with NL too.
    if (!std::getline(in_, antwoord)) {
      return "NL";
    }
    // Only ASCII a to z are raised by 32, so "en" becomes "EN"; other bytes stay as typed.
    for (char& c : antwoord) {
      if (c >= 'a' && c <= 'z') {
        c = static_cast<char>(c - 32);
      }
    }
    if (antwoord.empty()) {
      return "NL";
    }
    // Any answer BekendeTaal rejects asks again; only a known language, an empty line or the end
    // of input ends the loop.
    if (BekendeTaal(antwoord)) {
      return antwoord;
    }
  }
}

std::string ConsolePlatform::GeefNaam(const std::string& taal, const std::string& /*voorstel*/) {
  if (!invoerTerminal_) {
    return "";
  }
  for (;;) {
    {
      const std::lock_guard<std::mutex> slot(ConsoleSlot());
      fout_ << VensterTekst(taal, teksten::kNaamVraag) << std::flush;
    }
    std::string naam;
    // End of input gives the same empty answer as having no terminal; an empty line asks again.
    if (!std::getline(in_, naam)) {
      return "";
    }
    if (!naam.empty()) {
      return naam;  // the shell makes sure it ends in ".gpx"
    }
  }
}

std::string ConsolePlatform::KiesBestand(const BestandsDialoog& /*dialoog*/) {
  return {};
}

std::vector<std::string> ConsolePlatform::KiesBestanden(const BestandsDialoog& /*dialoog*/) {
  return {};
}

std::string ConsolePlatform::KiesMap(const std::string& /*tekst*/,
                                     const std::string& /*startMap*/) {
  return {};
}

void ConsolePlatform::ToonOpties(const std::string& taal) {
  uit_ << OptiesAlsTekst(taal) << std::flush;
}

std::string OptiesAlsTekst(const std::string& taal) {
  const auto tekst = [&taal](std::string_view naam) -> std::string {
    for (const teksten::ControleTweetalig& controle : teksten::kOptiesTeksten) {
      if (naam == controle.naam) {
        return VensterTekst(taal, controle.tekst);
      }
    }
    // A name missing from the table gives an empty string, which leaves that column blank.
    return {};
  };
  // Two columns as in the window: the option, then what it means.
  const auto regel = [](const std::string& links, const std::string& rechts) {
    std::string uit = links;
    // resize pads a short text with blanks and cuts a longer one, so every right-hand text starts
    // in column 25.
    uit.resize(24, ' ');
    return uit + rechts + "\n";
  };
  std::string uit = VensterTekst(taal, teksten::kOptiesTitel) + "\n\n";
  uit += tekst("?TEXT") + " " + tekst("?TEKST1") + "\n\n";
  uit += regel(tekst("?TEKSTBRON1"), tekst("?TEKSTBRON2"));
  uit += regel(tekst("?TEKSTDOEL1"), tekst("?TEKSTDOEL2"));
  uit += regel(tekst("?TEKSTTRACK1"), tekst("?TEKSTTRACK2"));
  uit += regel("", tekst("?TEKSTTRACK3"));
  uit += regel(tekst("?TEKSTROUTE1"), tekst("?TEKSTROUTE2"));
  uit += regel("", tekst("?TEKSTROUTE3"));
  uit += regel(tekst("?TEKSTVIA1"), tekst("?TEKSTVIA2"));
  uit += regel("", tekst("?TEKSTVIA3"));
  uit += "\n" + tekst("?TEKSTBV1") + "\n" + tekst("?TEKSTBV2") + "\n";
  return uit;
}

}  // namespace rivamo
