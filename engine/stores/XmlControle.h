#pragma once

#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/stores/Xml.h"

namespace rivamo {

// Checks on a thread of its own that a file is well-formed XML, so the one who reads or writes
// the file goes on meanwhile. Elements may lie no deeper than kDiepsteNesting.
//
// The new file is checked while it is being written: the thread reads what the writer has written
// so far, the writer only says how far it got. It must be namespace-well-formed too.
//
// A source is checked beside the stages that read it, from its start to its end or its Ctrl-Z.
// It must be well-formed, and every prefix it uses bound, except Garmin's well-known ones: files
// of some older programs use those without declaring them, and the new file declares them.
class XmlControle {
 public:
  XmlControle() = default;
  ~XmlControle();
  XmlControle(const XmlControle&) = delete;
  XmlControle& operator=(const XmlControle&) = delete;

  // Starts checking the new file open as `fd` (readable; read at positions through a reader of
  // its own, so the writer's position stays its own).
  void Start(int fd);
  // The file's first `tot` bytes are written.
  void Geschreven(std::uint64_t tot);

  // Starts checking the source `pad` as it is, through a descriptor of its own. False with errno
  // when it cannot be opened (the stages that read it then say so).
  bool StartBron(const std::string& pad);

  // The file is complete at what was last said to be written (a source: at its end): waits for
  // the verdict. False with `fout` filled when it is not well-formed (or could not be read).
  bool Einde(XmlFout& fout);
  // After Einde() of a source: the well-known prefixes it uses without a declaration, each
  // with its namespace, as attributes for the new file's root (` xmlns:gpxx="..."`).
  const std::string& Declaraties() const { return declaraties_; }
  // Abandons the check.
  void Stop();

 private:
  void Lus(int lezerFout);
  void Controleer();
  void Begin(const char* naam, const char** atts);
  void Einde();
  bool Gebonden(const std::string& prefix) const;
  bool Prefix(const char* naam, bool attribuut);

  int fd_ = -1;
  int lezer_ = -1;  // the thread's reader of `fd_`, closed when the thread ends
  bool bron_ = false;
  std::thread draad_;
  std::mutex mutex_;
  std::condition_variable wacht_;
  std::uint64_t geschreven_ = 0;
  bool compleet_ = false;
  bool stop_ = false;
  bool goed_ = false;
  XmlFout fout_;

  // The parse of the thread.
  XML_Parser parser_ = nullptr;
  std::size_t diepte_ = 0;
  bool afgebroken_ = false;
  // The prefixes a source declares, with the depth of the element that declares them.
  std::vector<std::pair<std::string, std::size_t>> gebonden_;
  std::vector<std::string> ongebonden_;  // well-known ones used undeclared
  std::string declaraties_;
  std::string prefix_;
};

}  // namespace rivamo
