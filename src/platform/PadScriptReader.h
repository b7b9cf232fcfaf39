#pragma once
#include <cstddef>
#include <ostream>
#include <string>
#include <vector>

// The pad test hook's file, followed as lines are appended to it. Only a
// regular file is followed (a FIFO with no writer would block the game, a
// device would never end); it is kept open, and each poll reads at most
// kPollBytes of what was appended since, so no file can slow a frame.
class PadScriptReader {
 public:
  static constexpr size_t kPollBytes = 64 * 1024;
  static constexpr size_t kMaxLine = 4096;  // a longer line is skipped, and that said once

  // Refusals are said on errors, once each.
  PadScriptReader(std::string path, std::ostream& errors);
  ~PadScriptReader();
  PadScriptReader(const PadScriptReader&) = delete;
  PadScriptReader& operator=(const PadScriptReader&) = delete;

  // The complete lines among the bytes read now; a partial last line waits for
  // its newline. A file not there yet is looked for again at the next poll.
  std::vector<std::string> Poll();

  bool Refused() const { return refused_; }   // the path names no regular file: never read
  long long BytesRead() const { return read_; }  // of the file, so far

 private:
  bool Open();
  void Refuse(const std::string& why);
  void Take(const char* bytes, size_t count, std::vector<std::string>& lines);

  std::string path_;
  std::ostream& errors_;
  int fd_ = -1;
  bool refused_ = false;
  bool skipping_ = false;     // inside a line too long to keep, until its newline
  bool saidTooLong_ = false;
  std::string partial_;       // the last line read, still without its newline
  std::vector<char> buffer_;
  long long read_ = 0;
};
