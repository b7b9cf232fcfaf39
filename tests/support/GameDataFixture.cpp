/*
 * Brings up the game's data and managers in one constructor and takes them down in the destructor.
 * The run directory and the glyph source are set first, because the loading that follows depends
 * on them. Input comes last, with the fixture's own keyboard as its source.
 */
#include "support/GameDataFixture.h"

#include "app/EngineSteps.h"
#include "app/Settings.h"
#include "core/InputSystem.h"
#include "gameplay/NPCObject.h"
#include "gameplay/PlayerObject.h"
#include "graphics/animation/AnimationData.h"
#include "graphics/animation/AnimationManager.h"
#include "graphics/passes/DrawQueue.h"
#include "graphics/particles/EmitterManager.h"
#include "graphics/textures/TextureInfo.h"
#include "graphics/textures/TextureManager.h"
#include "graphics/animation/VFXManager.h"
#include "support/AudioFixture.h"
#include "support/ResetGlobals.h"
#include "ui/UIManager.h"

namespace {

// Registers only the name and the row and column counts; no image is read.
void RecordTextures(const std::vector<TextureInfo>& list) {
  for (const TextureInfo& info : list) {
    Texture record;
    record.rows_ = info.rows_;
    record.cols_ = info.cols_;
    TextureManager::GetInstance()->AddTextureRecord(info.name_, record);
  }
}

}  // namespace

GameDataFixture::GameDataFixture() : oldDir_(std::filesystem::current_path()) {
  std::filesystem::current_path(QUILM_RUN_DIR);
  // Set before the data steps, so text built from here on gets its glyph ids without GL.
  SetGlyphTextures(&glyphs_);
  for (const auto& step : DefaultDataSteps()) step();
  RecordTextures(SplashAndLoadingTextures);
  RecordTextures(AllTextures);
  AnimationManager* animations = AnimationManager::GetInstance();
  for (const AnimationData& data : SplashAndLoadingAnimations) animations->AddAnimation(data);
  for (const AnimationData& data : AllAnimations) animations->AddAnimation(data);
  InstallPlayerFactory();
  InstallNPCFactory();
  InitializeGameSound();
  EmitterManager::GetInstance()->Initialize();
  VFXManager::GetInstance();
  UIManager::GetInstance()->LoadLayers();
  InputSystem* input = InputSystem::GetInstance();
  // The fixture keeps its share of this source, so KeyDown and KeyUp change what the input system
  // samples.
  input->SetSource(input_);
  input->Initialize();
  // Emptied first, so the defaults do not add to bindings already there.
  input->keyBindings_.clear();
  DefaultControls(input->keyBindings_);
  drawQueue.clear();
}

// The fixture may end mid-test (one per case); the text registry goes while
// the glyphs it was built with are still there.
GameDataFixture::~GameDataFixture() {
  // Members are destroyed after this body, so glyphs_ is still alive during the reset.
  ResetProcessState();
  std::filesystem::current_path(oldDir_);
}

void GameDataFixture::SampleInput() { InputSystem::GetInstance()->Update(0.0f); }
