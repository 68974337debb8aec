#pragma once

#include <atomic>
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
// so far, the writer only says how far it got. It must be namespace-well-formed too. A large one
// is checked in two parts on two threads, split between two top-level elements: one check takes
// the part before the split, the other the prolog and the root's start tag, then the part after.
// Each says whether the split fell where the parser was back in the root's content with nothing
// unfinished; only then do the parts' verdicts stand for the whole file.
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

  static constexpr std::uint64_t kGeen = ~std::uint64_t{0};

  // Starts checking the new file open as `fd` (readable; read at positions through a reader of
  // its own, so the writer's position stays its own). With `sprongVan` set: the check reads the
  // file up to there (the prolog and the root's start tag), then goes on at `sprongNaar`.
  void Start(int fd, std::uint64_t sprongVan = kGeen, std::uint64_t sprongNaar = kGeen);
  // The check ends at `tot`, where the other part begins (not yet read: the writer says it as it
  // gets there).
  void EindigBij(std::uint64_t tot);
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
  // After Einde() of a part: whether the split (the jump, or the end) fell in the root's content
  // with nothing unfinished; the parser's line there.
  bool SplitsGoed() const { return splitsGoed_; }
  std::uint64_t RegelBijSplits() const { return regelBijSplits_; }
  // Abandons the check.
  void Stop();
  // How many bytes the check has read so far; asked from any thread, for progress only.
  std::uint64_t Gelezen() const { return gelezen_.load(std::memory_order_relaxed); }

 private:
  void Lus(int lezerFout);
  void Controleer();
  void Begin(const char* naam, const char** atts);
  void Einde();
  bool Gebonden(const std::string& prefix) const;
  bool Prefix(const char* naam, bool attribuut);
  bool InWortel(std::uint64_t gevoed) const;

  int fd_ = -1;
  int lezer_ = -1;  // the thread's reader of `fd_`, closed when the thread ends
  bool bron_ = false;
  std::thread draad_;
  std::mutex mutex_;
  std::condition_variable wacht_;
  std::uint64_t geschreven_ = 0;
  std::uint64_t sprongVan_ = kGeen;
  std::uint64_t sprongNaar_ = kGeen;
  std::uint64_t eindeBij_ = kGeen;
  bool splitsGoed_ = true;
  std::uint64_t regelBijSplits_ = 0;
  bool compleet_ = false;
  bool stop_ = false;
  std::atomic<std::uint64_t> gelezen_{0};
  bool goed_ = false;
  XmlFout fout_;

  // The parse of the thread.
  XML_Parser parser_ = nullptr;
  std::size_t diepte_ = 0;
  bool cdata_ = false;  // in a CDATA section, whose text runs on over any split
  bool afgebroken_ = false;
  // The prefixes a source declares, with the depth of the element that declares them.
  std::vector<std::pair<std::string, std::size_t>> gebonden_;
  std::vector<std::string> ongebonden_;  // well-known ones used undeclared
  std::string declaraties_;
  std::string prefix_;
};

}  // namespace rivamo
