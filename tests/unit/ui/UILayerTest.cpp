/*
 * Checks how a layer folder becomes a list of UI elements, from single element files up to the
 * manager's full set of layers. Files are written into a temporary UI folder, then read through
 * CreateUIElement, a directly built UILayer or the manager's LoadLayers. A keyword in a file's
 * path decides whether and how often it is read, while the class named inside the file decides
 * what is built. Broken files and missing folders must raise errors that name the path.
 */
#include <filesystem>
#include <sstream>
#include <string>

#include <cereal/types/memory.hpp>
#include <cereal/types/polymorphic.hpp>
#include <vector>

#include "UIFixture.h"
#include "ui/Button.h"
#include "ui/Static.h"
#include "ui/UIElementFile.h"

namespace {

using UILayerTest = UIFixture;

// Texture names act as labels for the files, so one comparison covers order, duplicates and
// skipped files.
std::vector<std::string> TexturesOf(const UILayer& layer) {
  std::vector<std::string> names;
  for (const auto& e : layer.elements_) names.push_back(e->textureName_);
  return names;
}

// The files are written out of order, yet the elements are expected sorted by file name: A once, B
// twice, C once. D and E hold no matching keyword, F matches but adds nothing, and G lies in a
// sub-folder.
TEST_F(UILayerTest, EachKeywordInAPathReadsTheFileOnceMore) {
  WriteElement("Win", "B_HeartStatic.json", StaticJson("twice"));  // two keywords: two elements
  WriteElement("Win", "A_Static.json", StaticJson("first"));
  WriteElement("Win", "C_FullscreenButton.json", ButtonJson("Play"));
  WriteElement("Win", "D_Background.json", StaticJson("no keyword"));
  WriteElement("Win", "E_button.json", ButtonJson("Play"));  // keywords are case-sensitive
  // A polymorphic_id of 0 is how cereal stores a null pointer, so the read succeeds but there is
  // no element to add.
  WriteElement("Win", "F_NullStatic.json", R"({"value0": {"polymorphic_id": 0}})");
  WriteElement("Win", "Nested/G_Static.json", StaticJson("sub-folders are not entered"));

  UILayer layer("Win");
  EXPECT_EQ(TexturesOf(layer), (std::vector<std::string>{"first", "twice", "twice", "btn"}));
  EXPECT_NE(dynamic_cast<Static*>(layer.elements_[0].get()), nullptr);
  auto* button = dynamic_cast<Button*>(layer.elements_[3].get());
  ASSERT_NE(button, nullptr);
  EXPECT_EQ(button->action_, "Play");
  EXPECT_FALSE(layer.active_);
  // Reading a file twice gives two separate objects, not one shared between both places.
  EXPECT_NE(layer.elements_[1].get(), layer.elements_[2].get());
}

// The match covers the whole path, not just the file name. "StaticUI" counts once for both files,
// and PlayButton.json matches again through "Button", which gives one backdrop and two buttons.
TEST_F(UILayerTest, AKeywordInTheUIFolderReadsEveryFileOnceMore) {
  DataPaths() = {PathEntry{"DataFolder", "UI", ui_.path() + "/StaticUI"}};
  WriteElement("StaticUI/Win", "Backdrop.json", StaticJson("backdrop"));
  WriteElement("StaticUI/Win", "PlayButton.json", ButtonJson("Play"));
  UILayer layer("Win");
  EXPECT_EQ(TexturesOf(layer), (std::vector<std::string>{"backdrop", "btn", "btn"}));
}

TEST_F(UILayerTest, AnEmptyFolderGivesAnEmptyLayerAndAMissingOneStopsTheLoad) {
  UILayer layer("Confirm");
  EXPECT_TRUE(layer.elements_.empty());
  std::filesystem::remove(ui_.path() + "/Confirm");
  try {
    UIManager::GetInstance()->LoadLayers();
    // FAIL records the failure and returns without throwing, so the handler below cannot swallow
    // it.
    FAIL() << "a missing layer folder loaded";
  } catch (const std::runtime_error& error) {
    EXPECT_NE(std::string(error.what()).find(ui_.path() + "/Confirm"), std::string::npos) << error.what();
  }
}

TEST_F(UILayerTest, ClassComesFromTheFileNotTheKeyword) {
  WriteElement("Win", "LooksStatic.json", ButtonJson("Quit"));
  UILayer layer("Win");
  ASSERT_EQ(layer.elements_.size(), 1u);
  EXPECT_NE(dynamic_cast<Button*>(layer.elements_[0].get()), nullptr);
}

// The cases in order: no JSON at all, a fractional integer field, a missing position, an
// unregistered class, and a button that lacks its fields after action_.
TEST_F(UILayerTest, MalformedElementFilesStopTheLoad) {
  const std::vector<std::string> bad = {
      "not json",
      ElementJson("Static", R"({"BaseUI": {"type_": 1.5, "layer_": 8, "textureName_": "x", "position_": {"x": 0, "y": 0}, "rotation_": 0, "scale_": {"x": 1, "y": 1}}})"),
      ElementJson("Static", R"({"BaseUI": {"type_": 1, "layer_": 8, "textureName_": "x", "rotation_": 0, "scale_": {"x": 1, "y": 1}}})"),
      ElementJson("NoSuchWidget", "{" + BaseNode(1, 8, "x") + "}"),
      ElementJson("Button", "{" + BaseNode(0, 8, "x") + R"(, "action_": "Play"})"),
  };
  for (const std::string& text : bad) {
    const std::string path = WriteElement("Win", "BadStatic.json", text);
    try {
      CreateUIElement(path);
      // ADD_FAILURE lets the loop go on, so one accepted text does not hide the others.
      ADD_FAILURE() << "no error for " << text;
    } catch (const std::exception& error) {
      EXPECT_EQ(std::string(error.what()).rfind(path + ": ", 0), 0u) << "the error leads with the file";
    }
  }
  // An absent file is not an error here: the result is null.
  EXPECT_EQ(CreateUIElement(ui_.path() + "/absent.json"), nullptr);
}

TEST_F(UILayerTest, ElementsRoundTripThroughTheGamesOwnWriter) {
  Button source;
  source.textureName_ = "btn";
  source.layer_ = 8;
  source.scale_ = {576.0f, 180.0f};
  source.action_ = "QuitPrompt";
  source.width_ = 0.6f;
  source.textureNames_ = {{0, "a"}, {1, "b"}};
  source.animationTimes_ = {{1, 0.25f}};
  std::ostringstream out;
  {
    // The archive writes its closing brackets in its destructor, so the enclosing block must end
    // before the text is read.
    cereal::JSONOutputArchive archive(out);
    // Saving through a base pointer is what makes cereal record the class name.
    std::shared_ptr<BaseUI> pointer = std::make_shared<Button>(source);
    archive(pointer);
  }
  EXPECT_NE(out.str().find(R"("polymorphic_name": "Button")"), std::string::npos);
  // The quote before id keeps this from matching polymorphic_id. The value is the one ElementJson
  // writes, which ties the handwritten files to the writer's format.
  EXPECT_NE(out.str().find(R"("id": 2147483649)"), std::string::npos);
  auto read = CreateUIElement(WriteElement("Win", "RoundButton.json", out.str()));
  auto* button = dynamic_cast<Button*>(read.get());
  ASSERT_NE(button, nullptr);
  EXPECT_EQ(button->action_, "QuitPrompt");
  EXPECT_EQ(button->textureNames_, source.textureNames_);
  // The test never set baseScale_ or timers_ on the source; reading has to derive them from scale_
  // and animationTimes_.
  EXPECT_EQ(button->baseScale_, source.scale_);
  EXPECT_EQ(button->timers_, source.animationTimes_);
  EXPECT_EQ(button->state_, ButtonState::Idle);
}

TEST_F(UILayerTest, ManagerBuildsEveryLayerInactiveAndRebuildsThemFresh) {
  WriteElement("MainMenu", "PlayButton.json", ButtonJson("Play"));
  UIManager* ui = UIManager::GetInstance();
  EXPECT_TRUE(ui->layers_.empty());
  ui->Initialize();
  // Order matters as much as content, since UILayerIndex values are used as positions in layers_.
  const std::vector<std::string> names = {"MainMenu", "InGame",   "Tutorial", "PauseMenu", "PauseMenuMainMenu",
                                          "Settings", "Controls", "Win",      "Confirm",  "PauseMenuTutorial"};
  ASSERT_EQ(ui->layers_.size(), names.size());
  for (size_t i = 0; i < names.size(); ++i) {
    EXPECT_EQ(ui->layers_[i]->name_, names[i]);
    EXPECT_FALSE(ui->layers_[i]->active_);
  }
  ASSERT_EQ(ui->layers_[UILayerIndex::MainMenu]->elements_.size(), 1u);

  // Both values are moved off their defaults first, so a reload that kept old layers or elements
  // would show.
  ui->layers_[UILayerIndex::MainMenu]->active_ = true;
  ui->layers_[UILayerIndex::MainMenu]->elements_[0]->state_ = ButtonState::Pressed;
  ui->LoadLayers();
  EXPECT_FALSE(ui->layers_[UILayerIndex::MainMenu]->active_);
  EXPECT_EQ(ui->layers_[UILayerIndex::MainMenu]->elements_[0]->state_, ButtonState::Idle);
}

}  // namespace
