#pragma once

// The draw layers, far (0) to near (26), named by what is drawn there. Callers
// name a layer, never a depth. A UI element's layer comes from its data file,
// so these codes are also read as numbers (LayerFromCode).
enum LayerType : int {
  kBackPictureLayer = 0,       // the loading and win screens' pictures, behind everything
  kFloorLayer = 1,             // the background map's floor
  kShadowMapLayer = 2,         // the background's shadow map
  kCharacterShadowLayer = 3,   // the shadows under the characters
  kObjectLayer = 4,            // game objects, at the depth their place gives
  kMenuPictureLayer = 5,       // the main menu's picture, its still particles just in front
  kForegroundLayer = 6,        // in front of every object: the effects, the tutorial's and ending's elder
  kHighlightLayer = 7,         // the aim arrows, the menu's lighting, the enemy's health outline
  kWidgetLayer = 8,            // from data only: the menu's buttons, the dialogue box, the enemy's health
  kMinimapPictureLayer = 9,    // the minimap's picture
  kMinimapMarkerLayer = 10,    // the minimap's markers
  kMinimapBorderLayer = 11,    // the minimap's border and the player's marker; the bars' beds
  kMinimapCompassLayer = 12,   // the minimap's compass; the bars and the spirits' slots
  kDialogueLayer = 13,         // the tutorial's and ending's lines and prompts; the HUD's icons
  kFrontPictureLayer = 14,     // full-screen pictures over the HUD: the splash logo, the pause page
  kPageContentLayer = 15,      // what lies on those pictures: the pause texts, the loading row and bar
  kMessageLayer = 16,          // messages added at run time, the win screen's labels, the pause buttons
  kCreditsBackdropLayer = 17,  // the credits' backdrop; the settings page's sliders
  kKeyButtonLayer = 18,        // from data only: the controls page's key buttons
  kKeyLabelLayer = 19,         // the controls page's key labels (the buttons' and the pause key's)
  kCreditsSheetLayer = 20,     // the credits' title sheet
  kCreditsRollerLayer = 21,    // the credits' side rollers
  kCreditsLineLayer = 22,      // the credits' lines
  kFadeLayer = 23,             // the scenes' fades, the player's death and respawn fade
  kConfirmPictureLayer = 24,   // the confirm prompt's picture
  kConfirmPromptLayer = 25,    // the confirm prompt's question and buttons
  kCursorLayer = 26,           // the game's own cursor, nearest of all
};

constexpr int kLayerCount = kCursorLayer + 1;

// A layer code as a data file gives it; one outside 0..26 is refused by SetLayerZ.
constexpr LayerType LayerFromCode(int code) { return static_cast<LayerType>(code); }

// Writes the layer's fixed depth into z. The object layer keeps z, halved when
// |z| > 0.55. A code outside 0..26 throws code 57 and leaves z unchanged.
void SetLayerZ(LayerType layer, float& z);
