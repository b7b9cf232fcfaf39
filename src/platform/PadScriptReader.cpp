/*
 * Follows a growing text file without blocking and hands out its complete lines. Poll opens the
 * file once it exists and reads at most one buffer a call; Take cuts the bytes into lines and
 * holds an unfinished one in partial_ for the next call.
 */
#include "platform/PadScriptReader.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <utility>

PadScriptReader::PadScriptReader(std::string path, std::ostream& errors)
    : path_(std::move(path)), errors_(errors), buffer_(kPollBytes) {}

PadScriptReader::~PadScriptReader() {
  if (fd_ >= 0) close(fd_);
}

void PadScriptReader::Refuse(const std::string& why) {
  refused_ = true;
  errors_ << "pad script: \"" << path_ << "\" " << why << "; the pad hook reads nothing" << std::endl;
}

bool PadScriptReader::Open() {
  struct stat before {};
  // A file that does not exist yet is no refusal: the next Poll looks again, whereas Refuse ends
  // the reading for good.
  if (stat(path_.c_str(), &before) != 0) return false;
  if (!S_ISREG(before.st_mode)) {
    Refuse("is not a regular file");
    return false;
  }
  // Non-blocking and checked again once open: the path may have been swapped for a FIFO meanwhile.
  fd_ = open(path_.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd_ < 0) {
    Refuse(std::string("cannot be opened: ") + std::strerror(errno));
    return false;
  }
  struct stat after {};
  if (fstat(fd_, &after) != 0 || !S_ISREG(after.st_mode)) {
    close(fd_);
    fd_ = -1;
    Refuse("is not a regular file");
    return false;
  }
  return true;
}

void PadScriptReader::Take(const char* bytes, size_t count, std::vector<std::string>& lines) {
  const char* end = bytes + count;
  while (bytes < end) {
    const char* newline = static_cast<const char*>(std::memchr(bytes, '\n', static_cast<size_t>(end - bytes)));
    const char* stop = newline ? newline : end;
    // The bytes "plug\nbut" give the line "plug" and leave "but"; a later "ton a 1\n" completes
    // "button a 1".
    if (!skipping_) partial_.append(bytes, stop);
    if (partial_.size() > kMaxLine) {
      if (!saidTooLong_) {
        errors_ << "pad script: \"" << path_ << "\" holds a line longer than " << kMaxLine
                << " bytes; it is skipped, and any more such lines without a word" << std::endl;
      }
      saidTooLong_ = true;
      // The rest of the long line is dropped, over several calls if need be, until its newline
      // clears skipping_.
      skipping_ = true;
      partial_.clear();
    }
    if (!newline) break;
    if (!skipping_ && !partial_.empty() && partial_.back() == '\r') partial_.pop_back();
    if (!skipping_) lines.push_back(std::move(partial_));
    partial_.clear();
    skipping_ = false;
    bytes = newline + 1;
  }
}

std::vector<std::string> PadScriptReader::Poll() {
  std::vector<std::string> lines;
  if (refused_ || (fd_ < 0 && !Open())) return lines;
  ssize_t count = 0;
  do {
    count = read(fd_, buffer_.data(), buffer_.size());
  } while (count < 0 && errno == EINTR);
  // 0 is the end of the file for now: fd_ stays open at its position, so bytes appended later are
  // read next.
  if (count <= 0) return lines;
  read_ += count;
  Take(buffer_.data(), static_cast<size_t>(count), lines);
  return lines;
}
