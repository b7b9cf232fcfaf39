/*
 * Checks OrderOnPage, which groups a page's elements into focus stops in reading order, and
 * FocusNavigator, which moves a focus over those stops from one frame's input. Spot plays the part
 * of a page element: it records key presses and steps, and its flags set what it answers to the
 * navigator. The navigator keeps its focus between frames and writes focus_ into the elements, so
 * the tests read both sides.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ui/FocusNavigator.h"

namespace {

// An element of a made-up page: a name, a place, and what the keys did to it.
struct Spot : Focusable {
  Spot(std::string n, float x, float y, bool stepper = false) : name(std::move(n)), at(x, y), steps(stepper) {}
  glm::vec2 FocusPoint() const override { return at; }
  void PressByKey() override { ++presses; }
  // Counts the step even when it returns false. The result says whether the element used the key;
  // on false the navigator moves the focus instead.
  bool StepByKey(int direction) override {
    stepped += direction;
    return steps;
  }
  bool HoldsKeys() const override { return holds; }
  bool UnderPointer() const override { return pointed; }
  bool SafeChoice() const override { return safe; }

  std::string name;
  glm::vec2 at;
  bool steps = false, holds = false, pointed = false, safe = false;
  int presses = 0, stepped = 0;
};

// The stops' names in order, elements sharing a stop joined by "+".
std::string Names(const std::vector<FocusStop>& stops) {
  std::string names;
  for (const FocusStop& stop : stops) {
    if (!names.empty()) names += " ";
    // The cast holds because every element in these stops is a Spot.
    for (size_t i = 0; i < stop.size(); ++i) names += (i ? "+" : "") + static_cast<Spot*>(stop[i])->name;
  }
  return names;
}

// The stops point into the caller's vector, so it must outlive them and must not grow while they
// are in use.
std::vector<FocusStop> Order(std::vector<Spot>& spots) {
  std::vector<Focusable*> elements;
  for (Spot& spot : spots) elements.push_back(&spot);
  return OrderOnPage(elements);
}

// Quit and credits are 0.031 apart in height, so they share a row and x decides. In the chaining
// case c is 0.04 below b but 0.08 below a, the top of the row, so it starts a row of its own;
// chained, it would come first as the leftmost.
TEST(FocusOrder, RowsFromTheTopThenLeftToRight) {
  const struct {
    const char* page;
    std::vector<Spot> spots;  // in load order, which the order must not depend on
    const char* order;
  } cases[] = {
      {"a column, loaded out of order", {{"c", 0, -0.5f}, {"a", 0, 0.5f}, {"b", 0, 0}}, "a b c"},
      {"two columns read row by row",
       {{"dash", 0.4f, 0.15f}, {"up", -0.05f, 0.33f}, {"left", -0.05f, 0.15f}, {"shoot", 0.4f, -0.02f},
        {"down", -0.05f, -0.02f}, {"right", -0.05f, -0.2f}},
       "up left dash down shoot right"},
      {"heights closer than the row slack share a row",
       {{"credits", 0.75f, -0.819f}, {"menu", -0.828f, -0.572f}, {"quit", -0.822f, -0.85f}}, "menu quit credits"},
      {"a row is measured from its top element, not chained",
       {{"a", 0, 0}, {"b", 0.5f, -0.04f}, {"c", -0.5f, -0.08f}}, "a b c"},
      {"side by side", {{"no", 0.25f, -0.33f}, {"yes", -0.25f, -0.33f}}, "yes no"},
      {"one place, one stop", {{"fx", 0.5f, 0.09f}, {"master", 0.5f, 0.48f}, {"ui", 0.5f, 0.09f}}, "master fx+ui"},
      {"an empty page", {}, ""},
  };
  // Copies each case because Order needs spots it can point to as non-const.
  for (auto c : cases) EXPECT_EQ(Names(Order(c.spots)), c.order) << c.page;
}

class FocusNavigatorTest : public ::testing::Test {
 protected:
  // The fields are the up or down step, the left or right step, the press, mouse movement and a
  // mouse click. Up is -1, toward earlier stops.
  static NavInput Move(int m) { return NavInput{m, 0, false, false, false}; }
  static NavInput Side(int s) { return NavInput{0, s, false, false, false}; }
  static NavInput Press() { return NavInput{0, 0, true, false, false}; }
  static NavInput Mouse() { return NavInput{0, 0, false, true, false}; }
  static NavInput Click() { return NavInput{0, 0, false, false, true}; }
  // Dereferences the focused stop, so a page with stops must have been shown first.
  std::string Focused() const { return Names({*nav_.Focused()}); }
  void Frame(const std::vector<FocusStop>& stops, NavInput in = {}) { nav_.Update(stops, in); }

  std::vector<Spot> menu_{{"play", 0, 0.3f}, {"settings", 0, 0}, {"quit", 0, -0.3f}};
  // Built from menu_, which therefore has to stay declared above it.
  std::vector<FocusStop> page_ = Order(menu_);
  FocusNavigator nav_;
};

TEST_F(FocusNavigatorTest, StartsOnTheFirstStopAndWrapsRoundBothWays) {
  Frame(page_);
  EXPECT_EQ(Focused(), "play");
  EXPECT_EQ(menu_[0].focus_, FocusState::Focused);
  EXPECT_EQ(menu_[1].focus_, FocusState::Unfocused);
  const struct {
    NavInput in;
    const char* then;
  } steps[] = {{Move(-1), "quit"}, {Move(1), "play"}, {Move(1), "settings"}, {Side(1), "quit"}, {Side(1), "play"}};
  for (const auto& s : steps) {
    Frame(page_, s.in);
    EXPECT_EQ(Focused(), s.then);
  }
  // Settings and quit were each offered one Side(1), refused it, and the focus moved on: 1 + 1 =
  // 2.
  EXPECT_EQ(menu_[1].stepped + menu_[2].stepped, 2) << "Left and Right are offered to the element first";
  Frame(page_, Press());
  EXPECT_EQ(menu_[0].presses, 1);
  EXPECT_EQ(menu_[1].presses + menu_[2].presses, 0);
}

TEST_F(FocusNavigatorTest, LeftAndRightStepEveryElementOfASliderStopInsteadOfMoving) {
  std::vector<Spot> settings{{"master", 0.5f, 0.4f, true}, {"fx", 0.5f, 0, true}, {"ui", 0.5f, 0, true}};
  const auto stops = Order(settings);
  // The first frame puts the focus on master and applies its own move at once.
  Frame(stops, Move(1));
  EXPECT_EQ(Focused(), "fx+ui");
  Frame(stops, Side(-1));
  Frame(stops, Side(-1));
  EXPECT_EQ(Focused(), "fx+ui");
  EXPECT_EQ(settings[1].stepped, -2);
  EXPECT_EQ(settings[2].stepped, -2);
  EXPECT_EQ(settings[1].focus_, FocusState::Focused);
  EXPECT_EQ(settings[2].focus_, FocusState::Focused);
  EXPECT_EQ(settings[0].stepped, 0);
}

TEST_F(FocusNavigatorTest, APromptStartsOnNo) {
  std::vector<Spot> prompt{{"yes", -0.25f, -0.33f}, {"no", 0.25f, -0.33f}};
  // "yes" lies further left and would be the first stop; the safe choice overrides that order.
  prompt[1].safe = true;
  Frame(Order(prompt));
  EXPECT_EQ(Focused(), "no");
}

TEST_F(FocusNavigatorTest, TheMouseTakesOverAndTheKeysTakeBackFromTheElementUnderIt) {
  Frame(page_);
  Frame(page_, Mouse());
  EXPECT_FALSE(nav_.KeysLead());
  for (const Spot& spot : menu_) EXPECT_EQ(spot.focus_, FocusState::Pointer) << spot.name;
  menu_[2].pointed = true;  // the pointer rule has it hovered
  // The keys start from the hovered quit, not from play where they left off, and the move that
  // takes the lead back also counts.
  Frame(page_, Move(-1));
  EXPECT_TRUE(nav_.KeysLead());
  EXPECT_EQ(Focused(), "settings") << "one up from the hovered Quit";
  Frame(page_, Mouse());
  menu_[2].pointed = false;
  Frame(page_, Press());
  EXPECT_EQ(menu_[1].presses, 1) << "nothing under the pointer: the keys go on where they were";
  // With no stops on the page a click does not hand the lead to the mouse.
  Frame({}, Click());  // the level: a shot by the pad's trigger, say
  Frame(page_);
  EXPECT_TRUE(nav_.KeysLead());
  Frame(page_, Click());
  EXPECT_FALSE(nav_.KeysLead()) << "a click on a page is the mouse's";
}

TEST_F(FocusNavigatorTest, APageShownAgainAfterAPromptGetsItsFocusBack) {
  std::vector<Spot> prompt{{"yes", -0.25f, -0.33f}, {"no", 0.25f, -0.33f}};
  const auto promptStops = Order(prompt);
  Frame(page_, Move(-1));
  EXPECT_EQ(Focused(), "quit");
  Frame(promptStops);
  EXPECT_EQ(Focused(), "yes");
  // A gap this short does not make the navigator forget the page, so quit has the focus again.
  Frame({});  // the prompt's last frame leaves no layer on
  Frame(page_);
  EXPECT_EQ(Focused(), "quit");
  // Runs kForgetAfter + 1 empty frames, just past the point where the page is forgotten.
  for (int i = 0; i <= FocusNavigator::kForgetAfter; ++i) Frame({});  // a longer stretch: play, say
  Frame(page_);
  EXPECT_EQ(Focused(), "play") << "a page opened afresh starts on its first stop";
}

TEST_F(FocusNavigatorTest, AWaitingKeyCapFreezesTheFocus) {
  Frame(page_, Move(1));
  // While the focused element holds the keys, both moves and presses are ignored; the focus moves
  // again once it lets go.
  menu_[1].holds = true;
  Frame(page_, Move(1));
  Frame(page_, Press());
  EXPECT_EQ(Focused(), "settings");
  EXPECT_EQ(menu_[1].presses, 0);
  menu_[1].holds = false;
  Frame(page_, Move(1));
  EXPECT_EQ(Focused(), "quit");
}

}  // namespace
