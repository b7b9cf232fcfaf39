/*
 * Pins down the order in which the UI manager calls its elements and when it carries out a change
 * of state. A recording element is put into chosen layers and appends each call, with its current
 * state, to one log shared by the whole test. Tests set a request or the states directly, run
 * Update and Draw, and compare the log.
 */
#include <string>
#include <vector>

#include "UIFixture.h"
#include "ui/Static.h"

namespace {

// Logs the manager's calls and requests the states it is told to.
class Recorder : public BaseUI {
 public:
  // Equal state_ and nextState_ mean no change is pending, so a fresh recorder gets no exit or
  // enter call.
  explicit Recorder(std::vector<std::string>& log) : log_(log) {
    state_ = 0;
    nextState_ = 0;
  }
  std::unique_ptr<BaseUI> Clone() const override { return std::make_unique<Recorder>(log_); }
  void Draw() override { log_.push_back("draw " + std::to_string(state_)); }
  void OnEnterState() override { log_.push_back("enter " + std::to_string(state_)); }
  void OnExitState() override { log_.push_back("exit " + std::to_string(state_)); }
  void Update(float) override {
    log_.push_back("update " + std::to_string(state_));
    // The request is handed over once and then cleared to -1, so it cannot start another change on
    // later frames.
    if (request_ >= 0) nextState_ = request_;
    request_ = -1;
  }
  int request_ = -1;

 private:
  // A reference, so the log must outlive the element. The fixture's TearDown destroys the manager
  // and its elements while the log still exists.
  std::vector<std::string>& log_;
};

class UIManagerTest : public UIFixture {
 protected:
  void SetUp() override {
    UIFixture::SetUp();
    UIManager::GetInstance()->LoadLayers();
  }
  // The layer takes ownership; the returned pointer is for setting states and is valid until the
  // layers are rebuilt.
  Recorder* Add(int layer) {
    auto element = std::make_unique<Recorder>(log_);
    Recorder* raw = element.get();
    UIManager::GetInstance()->layers_[layer]->elements_.push_back(std::move(element));
    return raw;
  }
  std::vector<std::string> log_;
};

TEST_F(UIManagerTest, ARequestIsEnteredAtTheElementsNextTurn) {
  Recorder* r = Add(UILayerIndex::Win);
  UIManager* ui = UIManager::GetInstance();
  ui->SetLayerActive(UILayerIndex::Win, true);
  r->request_ = 3;
  ui->Update(0.1f);
  EXPECT_EQ(log_, (std::vector<std::string>{"update 0"}));
  log_.clear();

  ui->SetLayerActive(UILayerIndex::Win, false);  // an inactive layer keeps the change waiting
  ui->Update(0.1f);
  ui->Draw();
  EXPECT_TRUE(log_.empty());

  ui->SetLayerActive(UILayerIndex::Win, true);
  ui->Update(0.1f);
  ui->Draw();
  // Exit still sees the old state and enter the new one, so state_ changes between the two calls.
  // The new state is updated in the same frame.
  EXPECT_EQ(log_, (std::vector<std::string>{"exit 0", "enter 3", "update 3", "draw 3"}));
}

TEST_F(UIManagerTest, LayersRunInIndexOrderAndElementsInListOrder) {
  Recorder* late = Add(UILayerIndex::Confirm);
  Recorder* first = Add(UILayerIndex::InGame);
  Recorder* second = Add(UILayerIndex::InGame);
  // nextState_ stays 0, so this element has a change from 8 to 0 pending, while the other two have
  // none. It was added first but sits in the later layer and therefore runs last.
  late->state_ = 8;
  first->state_ = first->nextState_ = 1;
  second->state_ = second->nextState_ = 2;
  UIManager* ui = UIManager::GetInstance();
  for (int i = 0; i < UILayerIndex::Count; ++i) ui->SetLayerActive(i, true);
  ui->Update(0.0f);
  EXPECT_EQ(log_, (std::vector<std::string>{"update 1", "update 2", "exit 8", "enter 0", "update 0"}));
}

TEST_F(UIManagerTest, InactiveLayersDrawNothing) {
  WriteElement("Win", "BackdropStatic.json", StaticJson("backdrop"));
  UIManager* ui = UIManager::GetInstance();
  ui->LoadLayers();
  // The sheet has to be registered before the layer is drawn, but not before it is loaded.
  AddSheet("backdrop", 1, 1);
  ui->Update(0.1f);
  ui->Draw();
  EXPECT_TRUE(drawQueue.empty());
  ui->SetLayerActive(UILayerIndex::Win, true);
  ui->Draw();
  EXPECT_EQ(drawQueue.size(), 1u);
}

}  // namespace
