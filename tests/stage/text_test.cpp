// Text fields with focus and typing, the scroll bar and sounds.
#include <gtest/gtest.h>

#include "mv/stage/scroll_bar.hpp"
#include "stage_fixture.hpp"

namespace mv::stage::testing {
namespace {

// Feeds synthetic pointer, key and text input to a stage and checks what the text field, scroll
// bar and sound backend make of it. The fixture places one named input field, capped at five code
// points, under the stage root and records its text at each TextEnter event. Typing goes through
// the stage to whichever field has focus, so the tests tap the field before they send keys. The
// scroll bar and sound tests build their own bare stage instead.
struct TextTest : StageFixture {
  TextTest() {
    stage.setTextRasterizer(raster);
    TextDef def;
    def.input = true;
    def.maxChars = 5;
    def.width = 200;
    def.height = 30;
    // The root takes ownership; the returned raw pointer is good only while the field stays in the
    // tree.
    field = stage.root().addChild(std::make_unique<TextField>(def));
    field->setName("login");
    field->setPosition(100, 100);
    // The text is copied when the event fires, so later edits do not change what was recorded.
    field->addListener(EventType::TextEnter, nullptr, HandlerKey::named("enter"), [this](Event& e) {
      entered.push_back(static_cast<TextField*>(e.target)->text());
    });
  }
  // (110, 110) lies inside the 200 by 30 box placed at (100, 100).
  void tapField() {
    stage.pointerDown({110, 110});
    stage.pointerUp({110, 110});
  }
  std::shared_ptr<FakeRasterizer> raster = std::make_shared<FakeRasterizer>();
  TextField* field;
  std::vector<std::string> entered;
};

TEST_F(TextTest, ClickFocusesTypingIsCappedInCodePoints) {
  stage.textInput("ignored");  // no focus yet
  EXPECT_EQ(field->text(), "");
  tapField();
  ASSERT_TRUE(field->hasFocus());
  struct Step {
    std::function<void()> act;
    std::string text;
    int caret;
  };
  // Steps build on each other. In the fifth, two Lefts take the caret from 4 to 2, so Backspace
  // removes "р" and leaves it at 1. In the last, the control character and the newline are dropped
  // and the invalid byte becomes one U+FFFD, moving the caret from 3 to 4.
  const std::vector<Step> steps = {
      {[&] { stage.textInput("Пр"); }, "Пр", 2},
      {[&] { stage.textInput("😀"); }, "Пр😀", 3},
      {[&] { stage.textInput("abcdef"); }, "Пр😀ab", 5},  // cap of 5 code points
      {[&] { stage.keyDown(Key::Backspace); }, "Пр😀a", 4},
      {[&] { stage.keyDown(Key::Left); stage.keyDown(Key::Left); stage.keyDown(Key::Backspace); }, "П😀a", 1},
      {[&] { stage.textInput("и"); }, "Пи😀a", 2},
      {[&] { stage.keyDown(Key::Delete); }, "Пиa", 2},
      {[&] { stage.keyDown(Key::Home); stage.keyDown(Key::Backspace); }, "Пиa", 0},
      {[&] { stage.keyDown(Key::End); stage.textInput("\x01\n\xff"); }, "Пиa\xEF\xBF\xBD", 4},
  };
  for (std::size_t i = 0; i < steps.size(); ++i) {
    steps[i].act();
    EXPECT_EQ(field->text(), steps[i].text) << "step " << i;
    EXPECT_EQ(field->caret(), steps[i].caret) << "step " << i;
  }
  stage.keyDown(Key::Enter);
  EXPECT_EQ(entered, (std::vector<std::string>{"Пиa\xEF\xBF\xBD"}));
}

TEST_F(TextTest, FocusMovesWithClicksAndEscape) {
  TextDef plain;
  plain.text = "static";
  auto* label = stage.root().addChild(std::make_unique<TextField>(plain));
  label->setPosition(400, 100);
  std::vector<std::string> focusLog;
  field->addListener(EventType::FocusIn, nullptr, HandlerKey::named("in"), [&](Event&) { focusLog.push_back("in"); });
  field->addListener(EventType::FocusOut, nullptr, HandlerKey::named("out"), [&](Event&) { focusLog.push_back("out"); });
  tapField();
  EXPECT_EQ(stage.focus(), field);
  stage.pointerDown({410, 105});  // a static text does not take focus: the input field blurs
  EXPECT_EQ(stage.focus(), nullptr);
  tapField();
  stage.keyDown(Key::Escape);
  EXPECT_EQ(stage.focus(), nullptr);
  tapField();
  stage.root().removeChild(*field);  // a removed field takes no more keys
  stage.textInput("x");
  EXPECT_EQ(stage.focus(), nullptr);
  // The log ends with "in": removing the focused field clears the focus without sending FocusOut.
  EXPECT_EQ(focusLog, (std::vector<std::string>{"in", "out", "in", "out", "in"}));
}

TEST_F(TextTest, PasswordMaskAndRenderCache) {
  field->setPassword(true);
  tapField();
  stage.textInput("pw1");
  EXPECT_EQ(field->text(), "pw1");
  EXPECT_EQ(field->displayText(), "•••");
  DrawList list = stage.buildDrawList();
  // An assertion, because list[1], the caret, is read at the end.
  ASSERT_EQ(list.size(), 2u) << "the text and the caret";
  EXPECT_EQ(raster->lastText, "•••");
  int renders = raster->renders;
  stage.buildDrawList();
  EXPECT_EQ(raster->renders, renders) << "unchanged text is not rendered again";
  // Colour is part of the rendered result, so changing it costs exactly one new render.
  field->setColor(0xff0000ff);
  stage.buildDrawList();
  EXPECT_EQ(raster->renders, renders + 1);
  // The caret follows the text: 3 code points of 10 units each.
  EXPECT_DOUBLE_EQ(list[1].transform.tx, 100 + 30);
}

TEST_F(TextTest, SetTextRepairsInputAndKeepsTheCap) {
  field->setText("toolongtext");
  EXPECT_EQ(field->text(), "toolo");
  TextField dynamic;
  dynamic.setText("a\xc0\xafz");  // an overlong encoding
  // Both bytes of the bad sequence are replaced separately, which gives two U+FFFD.
  EXPECT_EQ(dynamic.text(), "a\xEF\xBF\xBD\xEF\xBF\xBDz");
  EXPECT_FALSE(dynamic.insertText("x")) << "not an input field";
}

TEST_F(TextTest, MultilineEnterInsertsANewlineAndStillReports) {
  TextStyle st = field->style();
  st.multiline = true;
  field->setStyle(st);
  // Zero means no cap, not zero room: otherwise nothing could be typed below.
  field->setMaxChars(0);
  tapField();
  stage.textInput("a");
  stage.keyDown(Key::Enter);
  stage.textInput("b");
  EXPECT_EQ(field->text(), "a\nb");
  EXPECT_EQ(entered.size(), 1u);
}

TEST(ScrollBarTest, ThumbDragReportsTheFraction) {
  Stage stage;
  ScrollBar::Look look;
  look.length = 200;
  // The thumb can travel 200 - 40 = 160 units, the divisor for each fraction below.
  look.thumbLength = 40;
  auto* bar = stage.root().addChild(std::make_unique<ScrollBar>(ScrollBar::Orientation::Vertical, look));
  bar->setPosition(700, 100);
  std::vector<double> seen;
  bar->onChange([&](double f) { seen.push_back(f); });

  // Grab the thumb 10 units into it and drag it down by 80: 80 of 160 travel.
  stage.pointerDown({705, 110});
  stage.pointerMove({705, 190});
  EXPECT_DOUBLE_EQ(bar->fraction(), 0.5);
  stage.pointerMove({705, 900});  // clamped at the end
  EXPECT_DOUBLE_EQ(bar->fraction(), 1.0);
  stage.pointerUp({705, 900});
  stage.pointerMove({705, 120});
  EXPECT_DOUBLE_EQ(bar->fraction(), 1.0) << "released: no longer follows";
  // Neither the grab nor the release reported, since the fraction did not change.
  EXPECT_EQ(seen, (std::vector<double>{0.5, 1.0}));

  // A press on the track centres the thumb there.
  stage.pointerDown({705, 120});
  // The press is 20 units down the bar; centring a 40-unit thumb there puts its top at 0.
  EXPECT_DOUBLE_EQ(bar->fraction(), 0.0);
  stage.pointerUp({705, 120});

  bar->setFraction(0.25);
  EXPECT_DOUBLE_EQ(bar->thumb().y(), 40);
  bar->setFraction(7);
  EXPECT_DOUBLE_EQ(bar->fraction(), 1.0);
  // The third report came from the track press.
  EXPECT_EQ(seen.size(), 3u) << "setFraction does not report";
}

TEST(SoundTest, PlaysNamedSoundsThroughTheBackend) {
  Stage stage;
  auto lib = std::make_shared<TestSource>();
  lib->sounds["click"] = {1, 2, 3};
  stage.addSource(lib);
  auto rec = std::make_shared<RecordingSoundBackend>();
  stage.setSoundBackend(rec);
  TraceCapture trace;
  EXPECT_TRUE(stage.sound().play("click", 0.5));
  // Volumes above 1 are clamped, so 3 reaches the backend as 1.0.
  EXPECT_TRUE(stage.sound().play("click", 3));
  EXPECT_FALSE(stage.sound().play("missing"));
  EXPECT_TRUE(trace.contains("sound 'missing'"));
  stage.sound().setMasterVolume(0.5);
  stage.sound().play("click", 1);
  stage.sound().stopAll();
  // The missing sound never reached the backend, and the size must hold before indexing.
  ASSERT_EQ(rec->played.size(), 3u);
  EXPECT_EQ(rec->played[0].volume, 0.5);
  EXPECT_EQ(rec->played[1].volume, 1.0);
  // Master volume scales the request: 1 * 0.5. Sounds played earlier keep their recorded volume.
  EXPECT_EQ(rec->played[2].volume, 0.5);
  EXPECT_EQ(rec->stops, 1);
}

}  // namespace
}  // namespace mv::stage::testing
