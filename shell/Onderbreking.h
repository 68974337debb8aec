#pragma once

#ifndef _WIN32
#include <thread>
#endif

#include "engine/stores/Opruimen.h"

namespace rivamo {

// Ends the program cleanly when it is interrupted: the new file being written and the work files
// are removed, a previous file of the new name stays, a short message goes to stderr, and the
// program ends with the status its system gives an interrupted program. Made first thing in
// main(), before any other thread.
//
// On Linux: SIGINT, SIGTERM and SIGHUP, ending by that signal, as a shell expects (status 130, 143
// and 129). A signal the program was started to ignore (nohup, a background job) stays ignored.
// The signals are taken by a thread of their own, so no other thread is ever stopped in the middle
// of its work.
//
// On Windows: Ctrl+C, Ctrl+Break and the closing of the console (logoff and shutdown included),
// ending with STATUS_CONTROL_C_EXIT, the status Windows itself gives a program ended by Ctrl+C. A
// program started with Ctrl+C switched off keeps it off. The system calls the handler on a thread
// of its own.
class Onderbreking {
 public:
  explicit Onderbreking(Opruimen& opruimen);
  ~Onderbreking();
  Onderbreking(const Onderbreking&) = delete;
  Onderbreking& operator=(const Onderbreking&) = delete;

#ifndef _WIN32
 private:
  void Wacht();

  Opruimen& opruimen_;
  int signalen_ = -1;  // signalfd of the signals watched
  int stop_[2] = {-1, -1};
  std::thread draad_;
#endif
};

}  // namespace rivamo
