/*
 * Builds the one shared text registry on first use: FreeType renders the glyphs into textures,
 * then the message and credits files are read. FreeType is needed only during that build;
 * afterwards lookups use the stored texture names and metrics. The registry owns the textures and
 * deletes them when it is destroyed or its build fails. Measuring a MessageData calls GetInstance,
 * so nothing may be measured before the constructor has returned and instance_ is set.
 */
#include "graphics/text/TextData.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <cereal/types/map.hpp>
#include <fstream>
#include <string>

#include "core/EngineException.h"
#include "core/JsonFile.h"
#include "graphics/passes/DrawLayers.h"
#include "graphics/text/GlyphTextures.h"
#include "platform/FileLocations.h"

const char* const TextData::kGameFontPath = "Assets/UI/Brenlow's_Cuneiform_ttf/prj-Regular-SVG.ttf";
TextData* TextData::instance_ = nullptr;

namespace {

constexpr const char* kMessagesPath = "Data/AllMessages.json";
constexpr const char* kCreditsPath = "Data/AllCredits.json";
constexpr FT_UInt kFontPixels = 48;
constexpr int kGlyphCount = 128;

// Read only while glyphs load, so a new path does nothing to a registry already built; it takes
// effect after DestroyInstance and the next GetInstance.
std::string fontPath = TextData::kGameFontPath;

EngineException Unreadable(const char* function, const char* line) {
  return EngineException(67, function, line, ": failed to deserialize font colors.", "");
}

}  // namespace

TextData* TextData::GetInstance() {
  // When the constructor throws, the assignment never happens and instance_ stays null, which is
  // what lets a later call try again.
  if (!instance_) instance_ = new TextData();
  return instance_;
}

void TextData::DestroyInstance() {
  delete instance_;
  instance_ = nullptr;
}

TextData* TextData::Existing() { return instance_; }

void TextData::SetFontPath(const std::string& path) { fontPath = path; }

// A build that fails after the glyphs were made must not leave their textures behind.
TextData::TextData() {
  // Stands outside the try because it deletes its own textures when glyphs fail. For the reads
  // below the catch must do it, as the destructor does not run for an object whose constructor
  // threw.
  LoadGlyphs();
  try {
    ReadMessages();
    ReadCredits();
  } catch (...) {
    DeleteGlyphTextures();
    throw;
  }
}

TextData::~TextData() { DeleteGlyphTextures(); }

void TextData::LoadGlyphs() {
  FT_Library library = nullptr;
  if (const FT_Error error = FT_Init_FreeType(&library)) {
    FT_Done_FreeType(library);
    throw EngineException(61, "TextData", "43",
                          ": failed to initialize FreeType library; error code was ",
                          std::to_string(error));
  }
  FT_Face face = nullptr;
  if (const FT_Error error = FT_New_Face(library, fontPath.c_str(), 0, &face)) {
    if (face) FT_Done_Face(face);
    FT_Done_FreeType(library);
    throw EngineException(63, "TextData", "52", ": failed to load font; error code was ",
                          std::to_string(error) + " (" + fontPath + ")")
        .About(fontPath);
  }
  // A width of 0 means the same as the height, so the font is set to 48 pixels both ways.
  FT_Set_Pixel_Sizes(face, 0, kFontPixels);
  GlyphTextures& textures = GetGlyphTextures();
  // Must come before the first Create: the bitmaps' rows are uploaded without padding, and under
  // OpenGL's default alignment of 4 a row 5 pixels wide would be read as 8 bytes, skewing the
  // glyph.
  textures.BeginUpload();
  std::string failures;
  for (int c = 0; c < kGlyphCount; ++c) {
    if (FT_Load_Char(face, static_cast<FT_ULong>(c), FT_LOAD_RENDER)) {
      // The loop goes on after a failure so that the one error thrown at the end lists every code
      // that failed, such as "7, 12, ".
      failures += std::to_string(c) + ", ";
      continue;
    }
    // The face has a single glyph slot that the next FT_Load_Char overwrites, so everything needed
    // later is copied out within this turn.
    const FT_GlyphSlot glyph = face->glyph;
    const FT_Bitmap& bitmap = glyph->bitmap;
    Character character;
    character.texture_ = textures.Create(static_cast<int>(bitmap.width),
                                         static_cast<int>(bitmap.rows), bitmap.buffer);
    character.width_ = static_cast<int32_t>(bitmap.width);
    character.rows_ = static_cast<int32_t>(bitmap.rows);
    character.left_ = glyph->bitmap_left;
    character.top_ = glyph->bitmap_top;
    character.advance_ = static_cast<int32_t>(glyph->advance.x);
    // Codes 0 to 127 fit a signed char unchanged. A text byte of 200 is looked up as -56 and finds
    // no entry.
    characters_[static_cast<signed char>(c)] = character;
  }
  // The textures hold their own copy of the pixels, so the face and then its library can go before
  // the failures are checked, and the throw below leaks neither.
  FT_Done_Face(face);
  FT_Done_FreeType(library);
  if (!failures.empty()) {
    DeleteGlyphTextures();
    throw EngineException(64, "TextData", "106",
                          ": failed to load the textures for the following characters: ", failures);
  }
}

void TextData::ReadMessages() {
  if (!std::ifstream(kMessagesPath)) throw Unreadable("TextData", "114").About(kMessagesPath);
  ReadJsonFile(kMessagesPath, messages_);  // emptied first; a name met twice keeps its first entry
}

void TextData::ReadCredits() {
  const std::string path = FileLocations::ReadPath(kCreditsPath);
  if (!std::ifstream(path)) throw Unreadable("ReadCredits", "743").About(path);
  // Sizes are not in the file: a line new to the list has size 0, so Transform starts it at its
  // position instead of centring it.
  ReadJsonFile(path, credits_);  // resized to the file's length; old lines keep size_
}

void TextData::BuildCredits(const std::vector<CreditsLine>& lines) {
  // The list starts below the screen's bottom edge and runs downward: each line
  // one and a half of the previous line's height lower, plus its block gaps.
  constexpr float kFirstY = -200.0f;
  constexpr float kLineSpacing = 1.5f;
  const glm::vec4 black(0.0f, 0.0f, 0.0f, 1.0f);
  credits_.clear();
  float gap = 0.0f;
  for (const CreditsLine& line : lines) {
    float y = kFirstY;
    if (!credits_.empty()) {
      // Used only before the emplace_back below, which may move the list's storage and leave this
      // reference dangling.
      const MessageData& previous = credits_.back();
      y = previous.pos_.y - kLineSpacing * previous.size_.y - static_cast<float>(line.gaps) * gap;
    }
    credits_.emplace_back(line.text, black, line.scaling, glm::vec4(640.0f, y, 0.0f, 1.0f));
    // Set once, from the first line, so block gaps stay equal however tall later lines are.
    if (credits_.size() == 1) gap = kLineSpacing * credits_.front().size_.y;
  }
  if (const std::string path = FileLocations::WritePath(kCreditsPath); !path.empty()) WriteJsonFile(path, credits_);
}

void TextData::DeleteGlyphTextures() {
  std::vector<uint32_t> textures;
  for (const auto& [code, character] : characters_) {
    // Texture name 0 means no texture in OpenGL, so there is nothing to delete for it.
    if (character.texture_) textures.push_back(static_cast<uint32_t>(character.texture_));
  }
  GetGlyphTextures().Delete(textures);
  characters_.clear();
}

const Character& TextData::GetCharacter(signed char code) const {
  const auto found = characters_.find(code);
  if (found == characters_.end()) {
    throw EngineException(68, "GetCharacter", "808", ": could not find inputted char: ",
                          std::to_string(static_cast<int>(code)));
  }
  return found->second;
}

// The reference stays valid while other messages are added, since a std::map does not move its
// entries.
MessageData& TextData::GetMessageData(const std::string& name) {
  const auto found = messages_.find(name);
  if (found == messages_.end()) {
    throw EngineException(69, "GetMessageData", "831", ": could not find inputted message: ", name);
  }
  return found->second;
}

glm::mat4 TextData::GetMessageTransform(const std::string& name) const {
  const auto found = messages_.find(name);
  if (found == messages_.end()) {
    throw EngineException(69, "GetMessageTransform", "855",
                          ": could not find inputted message: ", name);
  }
  return found->second.Transform();
}

void TextData::AddMessage(const std::string& name, MessageData& data) {
  // Comes before the emplace so that the stored copy carries the layer's depth; data is changed
  // even when the name is already taken.
  SetLayerZ(kMessageLayer, data.pos_.z);
  messages_.emplace(name, data);
}
