#pragma once
#include <map>
#include <string>
#include <vector>

#include <glm/mat4x4.hpp>

#include "graphics/animation/Character.h"
#include "graphics/text/CreditsLine.h"
#include "graphics/text/MessageData.h"

// The text registry: one glyph texture per character code 0..127 of the
// game's font, the named message table and the credits lines.
class TextData {
 public:
  // The registry; the first call builds it (font, glyphs, message and credits
  // files). A failed build leaves nothing behind and the next call tries again.
  static TextData* GetInstance();
  static void DestroyInstance();
  // The registry if it was built, without building it.
  static TextData* Existing();

  // The glyph of a code; code 68 when there is none (bytes 128..255 never have one).
  const Character& GetCharacter(signed char code) const;
  // The table's message itself, for callers to edit and draw; code 69 when unknown.
  MessageData& GetMessageData(const std::string& name);
  // The text draw matrix of a message: its scaling on the diagonal, its start
  // half its measured size left of and below its position; code 69 when unknown.
  glm::mat4 GetMessageTransform(const std::string& name) const;
  // Puts data on the run-time message layer (the caller's record too) and adds
  // a copy unless the name is taken; a taken name keeps its message.
  void AddMessage(const std::string& name, MessageData& data);
  // Lays the lines out into credits_ and writes them to "Data/AllCredits.json"
  // (atomically; a failed write is silent and the list stays in memory).
  void BuildCredits(const std::vector<CreditsLine>& lines);
  // Reads "Data/AllCredits.json" into credits_, keeping the sizes of lines
  // already there; code 67 when the file cannot be opened.
  void ReadCredits();

  // The font file the next build uses (tests point it at another font).
  static void SetFontPath(const std::string& path);
  static const char* const kGameFontPath;

  std::map<signed char, Character> characters_;
  std::map<std::string, MessageData> messages_;
  std::vector<MessageData> credits_;

 private:
  TextData();
  ~TextData();
  void LoadGlyphs();
  void ReadMessages();
  void DeleteGlyphTextures();
  static TextData* instance_;
};
