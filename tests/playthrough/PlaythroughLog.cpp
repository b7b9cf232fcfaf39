/*
 * Prints the scripted player's lines, first closing any line that earlier output left open. A
 * buffer placed between std::cout and its real one notes how each write ended.
 */
#include "PlaythroughLog.h"

#include <iostream>
#include <streambuf>

namespace {

// Passes everything on and remembers whether the last character ended a line.
class LineEndWatch : public std::streambuf {
 public:
  explicit LineEndWatch(std::streambuf* out) : out_(out) {}
  bool AtLineStart() const { return atLineStart_; }

 protected:
  // No put area is set, so single characters arrive here; eof carries none and must leave the flag
  // alone.
  int overflow(int c) override {
    if (c == traits_type::eof()) return traits_type::not_eof(c);
    atLineStart_ = c == '\n';
    return out_->sputc(static_cast<char>(c));
  }
  std::streamsize xsputn(const char* s, std::streamsize n) override {
    if (n > 0) atLineStart_ = s[n - 1] == '\n';
    return out_->sputn(s, n);
  }
  int sync() override { return out_->pubsync(); }

 private:
  std::streambuf* out_;
  bool atLineStart_ = true;
};

LineEndWatch* watch = nullptr;

}  // namespace

void WatchStandardOutput() {
  // A second call would stack another watcher on the first.
  if (watch) return;
  watch = new LineEndWatch(std::cout.rdbuf());  // lives as long as the stream
  std::cout.rdbuf(watch);
}

void PlaythroughLog(const std::string& line) {
  if (watch && !watch->AtLineStart()) std::cout << '\n';
  std::cout << "[playthrough] " << line << std::endl;
}
