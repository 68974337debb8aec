#pragma once

#include <iostream>
#include <mutex>

#include "platform/Platform.h"

namespace rivamo {

// The platform without a display: messages go to the error stream as caption and text, progress
// goes there as one updating line when it is a terminal, the options text goes to the output.
// A question takes its default button, the safe answer.
class ConsolePlatform : public Platform {
 public:
  ConsolePlatform(std::istream& in, std::ostream& uit, std::ostream& fout, bool invoerTerminal,
                  bool terminal)
      : in_(in), uit_(uit), fout_(fout), invoerTerminal_(invoerTerminal), terminal_(terminal) {}
  ConsolePlatform();

  int Toon(const Bericht& bericht) override;
  void DraaiPass(Pass& pass, const PassTeksten& teksten) override;
  void ToonStatus(std::string_view tekst, const std::function<void()>& werk) override;
  void ToonOpties(const std::string& taal) override;
  // Asked on the terminal when the input is one; otherwise the windows' untouched answers.
  std::string KiesTaal() override;
  std::string GeefNaam(const std::string& taal, const std::string& voorstel) override;
  // No dialogs without a display: each is cancelled.
  std::string KiesBestand(const BestandsDialoog& dialoog) override;
  std::vector<std::string> KiesBestanden(const BestandsDialoog& dialoog) override;
  std::string KiesMap(const std::string& tekst, const std::string& startMap) override;

 private:
  std::istream& in_;
  std::ostream& uit_;
  std::ostream& fout_;
  bool invoerTerminal_;
  bool terminal_;
};

// Held while the console platform writes a message, a progress line or a question, so that what
// it writes stays whole. An interruption takes it for good before it prints its own line: nothing
// is printed after that line's start.
std::mutex& ConsoleSlot();

// Whether the file descriptor `fd` (0, 1, 2 for the standard streams) is a terminal the user
// types on or reads. On Windows only a console counts: the device NUL is none.
bool IsTerminal(int fd);

// The options window's contents as plain text, for a terminal.
std::string OptiesAlsTekst(const std::string& taal);

}  // namespace rivamo
