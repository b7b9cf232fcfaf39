/*
 * Turns a bank into bytes and back, with a file wrapper around each direction. EncodeBank writes
 * the header records and appends the PCM of the samples in the order their records appear.
 * DecodeBank splits the header into lines and passes each to HeaderReader, which fills the bank
 * and sizes the PCM buffers. Only after the "data" line are those buffers filled, so the header
 * alone decides how the remaining bytes are divided. Encoder and reader must agree on field order
 * and count.
 */
#include "platform/audio/BankFile.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace audio {

namespace {

constexpr const char* kMagic = "QUILMBANK\t1";
constexpr const char* kDataLine = "data";

std::string Num(float value) {
  char text[32];
  std::snprintf(text, sizeof(text), "%.9g", static_cast<double>(value));
  return text;
}

std::string OrDash(const std::string& text) { return text.empty() ? "-" : text; }
std::string FromDash(const std::string& text) { return text == "-" ? "" : text; }

// Keeps empty fields: "a\t\tb" gives "a", "" and "b". An empty line gives one empty field, so the
// result has at least one element and Read may look at f[0] unchecked.
std::vector<std::string> SplitTabs(const std::string& line) {
  std::vector<std::string> fields;
  size_t start = 0;
  while (true) {
    const size_t tab = line.find('\t', start);
    fields.push_back(line.substr(start, tab == std::string::npos ? std::string::npos : tab - start));
    if (tab == std::string::npos) return fields;
    start = tab + 1;
  }
}

bool ToFloat(const std::string& text, float& out) {
  if (text.empty()) return false;
  char* end = nullptr;
  out = std::strtof(text.c_str(), &end);
  // The whole text must be consumed, so "1.5x" fails. out has been overwritten by then, which is
  // why callers parse into a local record and drop it on failure.
  return *end == '\0';
}

// What a mixer may hold: a NaN would silence everything under the bus and be
// written into the player's settings.
bool IsBusVolume(float volume) { return volume >= 0.0f && volume <= 2.0f; }

bool ToInt(const std::string& text, int& out) {
  if (text.empty()) return false;
  char* end = nullptr;
  const long value = std::strtol(text.c_str(), &end, 10);
  // Negative counts are refused here, and the upper bound of 2^30 keeps the cast to int lossless.
  if (*end != '\0' || value < 0 || value > 1 << 30) return false;
  out = static_cast<int>(value);
  return true;
}

// Nine fixed fields come first, then three for each condition, so a clip with two conditions has
// 15. ReadClip relies on this arithmetic to find where the conditions start and end.
std::string ClipLine(const BankClip& clip) {
  std::string line = "clip\t" + clip.sample + "\t" + (clip.loop ? "1" : "0") + "\t" + Num(clip.gain) +
                     "\t" + OrDash(clip.curve.parameter) + "\t" + Num(clip.curve.x0) + "\t" +
                     Num(clip.curve.g0) + "\t" + Num(clip.curve.x1) + "\t" + Num(clip.curve.g1);
  for (const BankCondition& c : clip.conditions) {
    line += "\t" + c.parameter + "\t" + Num(c.min) + "\t" + Num(c.max);
  }
  return line;
}

// Parses one header record into the bank; false on a malformed record.
class HeaderReader {
 public:
  // sampleBytes: what the file holds at most for the samples; a header that
  // promises more is malformed and never allocated for.
  HeaderReader(BankData& bank, size_t sampleBytes) : bank_(bank), sampleBytes_(sampleBytes) {}

  bool Read(const std::vector<std::string>& f) {
    const std::string& kind = f[0];
    if (kind == "bus") return ReadBus(f);
    if (kind == "sample") return ReadSample(f);
    if (kind == "event") return ReadEvent(f);
    // The kinds below belong to the event read last, so one that comes before any event record is
    // malformed. This also guards the back() call.
    if (bank_.events.empty()) return false;
    BankEvent& event = bank_.events.back();
    if (kind == "param") return ReadParam(f, event);
    if (kind == "clip") return ReadClip(f, event);
    if (kind == "mod") return ReadModifier(f, event);
    return false;
  }

 private:
  bool ReadBus(const std::vector<std::string>& f) {
    BankBus bus;
    if (f.size() != 4 || !ToFloat(f[3], bus.volume) || !IsBusVolume(bus.volume)) return false;
    bus.path = f[1];
    bus.parentPath = FromDash(f[2]);
    bank_.buses.push_back(bus);
    return true;
  }
  bool ReadSample(const std::vector<std::string>& f) {
    BankSample sample;
    int frames = 0;
    if (f.size() != 5 || !ToInt(f[2], sample.rate) || !ToInt(f[3], sample.channels) ||
        !ToInt(f[4], frames) || sample.rate <= 0 || sample.channels < 1 || sample.channels > 2) {
      return false;
    }
    // Widened before multiplying, so that two channels of up to 2^30 frames do not overflow an
    // int.
    const size_t values = static_cast<size_t>(frames) * static_cast<size_t>(sample.channels);
    if (values * 2 > sampleBytes_) return false;
    // The budget shrinks with each sample, so the samples are limited together and not just one by
    // one. With 100 bytes, a stereo sample of 20 frames takes 80; a mono one of 11 frames then
    // needs 22 of the remaining 20 and is refused.
    sampleBytes_ -= values * 2;
    sample.name = f[1];
    // Sized now and filled later: DecodeBank takes each sample's share of the data section from
    // this length.
    sample.pcm.resize(values);
    bank_.samples.push_back(std::move(sample));
    return true;
  }
  bool ReadEvent(const std::vector<std::string>& f) {
    BankEvent event;
    if (f.size() != 6 || (f[2] != "0" && f[2] != "1") || !ToFloat(f[4], event.fadeOut) ||
        !ToFloat(f[5], event.crossfade)) {
      return false;
    }
    event.path = f[1];
    event.oneShot = f[2] == "1";
    event.busPath = f[3];
    bank_.events.push_back(event);
    return true;
  }
  static bool ReadParam(const std::vector<std::string>& f, BankEvent& event) {
    BankParameter parameter;
    if (f.size() != 3 || !ToFloat(f[2], parameter.initial)) return false;
    parameter.path = f[1];
    event.parameters.push_back(parameter);
    return true;
  }
  static bool ReadClip(const std::vector<std::string>& f, BankEvent& event) {
    BankClip clip;
    // The test for fewer than 9 must come first, because the unsigned subtraction would wrap
    // around. 12 fields mean one condition; 13 leave a remainder of 1 and are rejected.
    if (f.size() < 9 || (f.size() - 9) % 3 != 0 || (f[2] != "0" && f[2] != "1")) return false;
    clip.sample = f[1];
    clip.loop = f[2] == "1";
    clip.curve.parameter = FromDash(f[4]);
    if (!ToFloat(f[3], clip.gain) || !ToFloat(f[5], clip.curve.x0) || !ToFloat(f[6], clip.curve.g0) ||
        !ToFloat(f[7], clip.curve.x1) || !ToFloat(f[8], clip.curve.g1)) {
      return false;
    }
    for (size_t i = 9; i < f.size(); i += 3) {
      BankCondition c;
      c.parameter = f[i];
      if (!ToFloat(f[i + 1], c.min) || !ToFloat(f[i + 2], c.max)) return false;
      clip.conditions.push_back(c);
    }
    event.clips.push_back(clip);
    return true;
  }
  static bool ReadModifier(const std::vector<std::string>& f, BankEvent& event) {
    BankModifier m;
    if (f.size() != 6 || !ToFloat(f[2], m.min) || !ToFloat(f[3], m.max) || !ToFloat(f[4], m.gain) ||
        !ToFloat(f[5], m.lowpassHz)) {
      return false;
    }
    m.parameter = f[1];
    event.modifiers.push_back(m);
    return true;
  }

  BankData& bank_;
  size_t sampleBytes_;
};

// Runs after the whole header is read, so a clip may name a sample whose record comes later.
bool SamplesKnown(const BankData& bank) {
  for (const BankEvent& event : bank.events) {
    for (const BankClip& clip : event.clips) {
      bool found = false;
      for (const BankSample& s : bank.samples) found = found || s.name == clip.sample;
      if (!found) return false;
    }
  }
  return true;
}

}  // namespace

// Names are written as they are, so they must hold no tab or newline, which would split the
// record.
std::string EncodeBank(const BankData& bank) {
  std::ostringstream out;
  out << kMagic << "\n";
  for (const BankBus& bus : bank.buses) {
    out << "bus\t" << bus.path << "\t" << OrDash(bus.parentPath) << "\t" << Num(bus.volume) << "\n";
  }
  for (const BankSample& s : bank.samples) {
    // Stores frames, not values: 2000 stereo values are written as 1000. The channel count must
    // not be zero.
    out << "sample\t" << s.name << "\t" << s.rate << "\t" << s.channels << "\t" << s.pcm.size() / s.channels
        << "\n";
  }
  for (const BankEvent& e : bank.events) {
    out << "event\t" << e.path << "\t" << (e.oneShot ? "1" : "0") << "\t" << e.busPath << "\t"
        << Num(e.fadeOut) << "\t" << Num(e.crossfade) << "\n";
    // The lines of an event directly follow its own record, since the reader attaches them to the
    // latest event.
    for (const BankParameter& p : e.parameters) out << "param\t" << p.path << "\t" << Num(p.initial) << "\n";
    for (const BankClip& clip : e.clips) out << ClipLine(clip) << "\n";
    for (const BankModifier& m : e.modifiers) {
      out << "mod\t" << m.parameter << "\t" << Num(m.min) << "\t" << Num(m.max) << "\t" << Num(m.gain) << "\t"
          << Num(m.lowpassHz) << "\n";
    }
  }
  out << kDataLine << "\n";
  std::string contents = out.str();
  for (const BankSample& s : bank.samples) {
    for (int16_t value : s.pcm) {
      // Going through the unsigned type makes the shift plain: -2 becomes 0xFFFE and is written as
      // FE, FF on any host.
      const uint16_t bits = static_cast<uint16_t>(value);
      contents.push_back(static_cast<char>(bits & 0xff));
      contents.push_back(static_cast<char>(bits >> 8));
    }
  }
  return contents;
}

bool DecodeBank(const std::string& contents, BankData& result) {
  BankData bank;
  // The full content length is only an upper bound for the samples, as the header's size is not
  // known yet. The exact check follows once the header has ended.
  HeaderReader reader(bank, contents.size());
  size_t pos = 0;
  bool first = true;
  while (true) {
    const size_t end = contents.find('\n', pos);
    // Each header line needs its newline, so a header cut off before the "data" line fails here.
    if (end == std::string::npos) return false;
    const std::string line = contents.substr(pos, end - pos);
    pos = end + 1;
    if (first) {
      if (line != kMagic) return false;
      first = false;
      continue;
    }
    if (line == kDataLine) break;
    if (!reader.Read(SplitTabs(line))) return false;
  }
  size_t bytes = 0;
  for (const BankSample& s : bank.samples) bytes += s.pcm.size() * 2;
  // The sizes must match exactly; missing samples and trailing bytes are both refused. The
  // decoding loop below depends on this to stay inside contents.
  if (contents.size() - pos != bytes || !SamplesKnown(bank)) return false;
  for (BankSample& s : bank.samples) {
    // Read as unsigned bytes, because a signed low byte of 0x80 or above would spread its sign
    // over the high byte.
    const auto* bytes = reinterpret_cast<const uint8_t*>(contents.data() + pos);
    for (size_t i = 0; i < s.pcm.size(); ++i) {
      s.pcm[i] = static_cast<int16_t>(static_cast<uint16_t>(bytes[2 * i] | (bytes[2 * i + 1] << 8)));
    }
    pos += s.pcm.size() * 2;
  }
  result = std::move(bank);
  return true;
}

bool WriteBankFile(const std::string& path, const BankData& bank) {
  // Binary mode stops platforms that translate line ends from altering PCM bytes that happen to
  // equal a newline.
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  const std::string contents = EncodeBank(bank);
  file.write(contents.data(), static_cast<std::streamsize>(contents.size()));
  return static_cast<bool>(file);
}

bool ReadBankFile(const std::string& path, BankData& bank) {
  // Opened at the end so that tellg gives the size; the read position must then go back to the
  // start.
  std::ifstream file(path, std::ios::binary | std::ios::ate);
  if (!file) return false;
  std::string contents(static_cast<size_t>(file.tellg()), '\0');
  file.seekg(0);
  if (!file.read(contents.data(), static_cast<std::streamsize>(contents.size()))) return false;
  return DecodeBank(contents, bank);
}

}  // namespace audio
