#include "graphics/gl/GlslVersion.h"

#include <cctype>

namespace {

constexpr std::string_view kEsPrefix = "OpenGL ES GLSL ES ";

bool IsDigit(char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }

// Reads a run of digits at pos, at most maxDigits of them, leaving the rest of
// the run unread; nothing when there is no digit there.
std::optional<int> ReadNumber(std::string_view text, size_t& pos, size_t maxDigits) {
  const size_t start = pos;
  int value = 0;
  while (pos < text.size() && IsDigit(text[pos]) && pos - start < maxDigits) value = value * 10 + (text[pos++] - '0');
  if (pos == start) return std::nullopt;
  return value;
}

}  // namespace

std::optional<GlslVersion> GlslVersion::Parse(std::string_view text) {
  size_t pos = 0;
  while (pos < text.size() && std::isspace(static_cast<unsigned char>(text[pos]))) ++pos;
  GlslVersion version;
  if (text.substr(pos, kEsPrefix.size()) == kEsPrefix) {
    version.es_ = true;
    pos += kEsPrefix.size();
  }
  const std::optional<int> major = ReadNumber(text, pos, 3);
  if (!major || pos >= text.size() || text[pos] != '.') return std::nullopt;
  ++pos;
  const size_t minorStart = pos;
  const std::optional<int> minor = ReadNumber(text, pos, 2);
  if (!minor) return std::nullopt;
  version.major_ = *major;
  version.minor_ = pos - minorStart == 1 ? *minor * 10 : *minor;
  return version;
}

bool GlslVersion::RunsTheShaders() const { return !es_ && major_ * 100 + minor_ >= 330; }
