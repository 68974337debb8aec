#include "engine/stores/XmlControle.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "engine/stores/Bestandssysteem.h"

namespace rivamo {

namespace {
constexpr std::size_t kBlok = std::size_t{256} << 10;
}

XmlControle::~XmlControle() {
  Stop();
}

void XmlControle::Start(int fd) {
  Stop();
  fd_ = fd;
  lezer_ = TweedeLezer(fd);
  const int fout = lezer_ < 0 ? errno : 0;
  geschreven_ = 0;
  compleet_ = stop_ = goed_ = false;
  fout_ = {};
  draad_ = std::thread(&XmlControle::Lus, this, fout);
}

void XmlControle::Geschreven(std::uint64_t tot) {
  {
    const std::lock_guard<std::mutex> slot(mutex_);
    geschreven_ = tot;
  }
  wacht_.notify_one();
}

bool XmlControle::Einde(XmlFout& fout) {
  if (!draad_.joinable()) {
    fout = {0, 0, "not checked"};
    return false;
  }
  {
    const std::lock_guard<std::mutex> slot(mutex_);
    compleet_ = true;
  }
  wacht_.notify_one();
  draad_.join();
  fout = fout_;
  return goed_;
}

void XmlControle::Stop() {
  if (!draad_.joinable()) {
    return;
  }
  {
    const std::lock_guard<std::mutex> slot(mutex_);
    stop_ = true;
  }
  wacht_.notify_one();
  draad_.join();
}

void XmlControle::Lus(int lezerFout) {
  if (lezer_ < 0) {
    fout_ = {0, 0, std::strerror(lezerFout)};
  } else {
    Controleer();
  }
  LaatLezerGaan(lezer_, fd_);
  lezer_ = -1;
}

void XmlControle::Controleer() {
  XML_Parser parser = XML_ParserCreate(nullptr);
  if (parser == nullptr) {
    fout_ = {0, 0, std::strerror(ENOMEM)};
    return;
  }
  XML_SetUnknownEncodingHandler(parser, &OnbekendeCodering, this);
  // External entities and the external DTD are never read: no handler is set for them.
  XML_SetParamEntityParsing(parser, XML_PARAM_ENTITY_PARSING_NEVER);
  std::uint64_t gelezen = 0;
  for (;;) {
    bool laatste = false;
    std::uint64_t tot = 0;
    {
      std::unique_lock<std::mutex> slot(mutex_);
      wacht_.wait(slot, [&] { return stop_ || compleet_ || geschreven_ > gelezen; });
      if (stop_) {
        break;
      }
      tot = geschreven_;
      laatste = compleet_ && tot - gelezen <= kBlok;
    }
    const std::size_t lengte =
        static_cast<std::size_t>(std::min<std::uint64_t>(tot - gelezen, kBlok));
    std::int64_t n = 0;
    if (lengte > 0) {
      void* blok = XML_GetBuffer(parser, static_cast<int>(lengte));
      if (blok == nullptr) {
        fout_ = FoutVan(parser);
        break;
      }
      n = LeesOp(lezer_, blok, lengte, gelezen);
      if (n <= 0) {
        fout_ = {0, 0, std::strerror(n < 0 ? errno : EIO)};
        break;
      }
    }
    gelezen += static_cast<std::uint64_t>(n);
    laatste = laatste && gelezen == tot;
    // Nothing more to read (only the end to tell): expat wants no buffer for that.
    const XML_Status status = n > 0 ? XML_ParseBuffer(parser, static_cast<int>(n), laatste)
                                    : XML_Parse(parser, nullptr, 0, laatste);
    if (status == XML_STATUS_ERROR) {
      fout_ = FoutVan(parser);
      break;
    }
    if (laatste) {
      goed_ = true;
      break;
    }
  }
  XML_ParserFree(parser);
}

}  // namespace rivamo
