/*
 * Tests the script commands that drive the game, on a small scene made for them. PilotProbe turns
 * presses into a status text and keeps a count of closings on disk. OnProbeScene registers it,
 * builds the scene and hands both to the fixture. The tests then play scripts and look for that
 * text, the state of the platform or the error thrown.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/game_content.h"
#include "app/registry/registry.h"
#include "engine/scene/binder.h"
#include "engine/scene/scene_library.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll_view.h"
#include "pilot/fixture.h"
#include "support/game_test.h"
#include "support/temporary_folder.h"

namespace qm {

/// Shows what was last pressed, and counts on disk how often the game was closed.
class PilotProbe : public Component {
 public:
  // Ties the names used in the scene's markup to this object: the status label and the two press
  // handlers.
  void Bind(Binder& bind) override {
    bind.Field("status", status_);
    bind.Handler("Note", &PilotProbe::Note);
    bind.Handler("Break", &PilotProbe::Break);
  }

 protected:
  void OnStart() override {
    const int closings = SaveStore::Current().Load("probe", "closings", 0);
    status_->SetText(fmt::format("closed {} times", closings));
    // The count read at the start is captured by value, so a closing stores exactly one more.
    // StoreCachedFile then writes it out, so the next start can read it.
    Engine::Current().closing.Connect(*this, [closings] {
      SaveStore::Current().Save("probe", "closings", closings + 1);
      SaveStore::Current().StoreCachedFile("probe");
    });
  }

 private:
  void Note(int number) { status_->SetText(fmt::format("pressed {}.", number)); }
  void Break() { throw Error("it broke"); }

  Ref<Label> status_;
};

namespace {

const Fixture kProbeFixture("probe-clipboard", [](Pilot& pilot) { pilot.platform.clipboard = "猫"; });

// The options keep a pointer to the content, so it is static and outlives every game started from
// them. It is built once, on the first call.
PilotOptions OnProbeScene() {
  static const EngineContent content = [] {
    ComponentTypes types = Registry::OfGame().components;
    // Added to a copy of the game's component types, and before the scene library takes them, so
    // that the markup can name PilotProbe.
    types.Add<PilotProbe>();
    auto scenes = std::make_shared<SceneLibrary>(types);
    // Nine rows of 40 need 360 in a list 100 high, so the last ones are reached by scrolling. The
    // boxes below are there to fail: one throws, one is hidden and one lies under a lid.
    scenes->AddFile("probe", R"xml(
      <scene><canvas component="PilotProbe"><column width="300" anchor="top-right">
        <label name="status"/>
        <field name="field" height="40"/>
        <scroll name="list" height="100">
          <repeat count="9"><box name="row" height="40"><box name="go" press="Note(${i})"><label text="row ${i}"/></box></box></repeat>
        </scroll>
        <box name="faulty" height="40" press="Break"/>
        <box name="secret" height="40" press="Note(0)" hidden="true"/>
        <box height="40"><box name="covered" press="Note(0)"/><box name="lid" blocks="true"/></box>
        <label text="{unfilled}"/>
      </column></canvas></scene>)xml");
    return EngineContent{Definitions::FromText({}, ""), scenes, {"probe"}, {}, GameControls()};
  }();
  PilotOptions options;
  options.content = &content;
  return options;
}

class PilotTest : public GameTest {
 protected:
  PilotTest() : GameTest(OnProbeScene()) {}
};

TEST_F(PilotTest, PressesAndScrollsWithEachDevice) {
  for (const char* device : {"pad", "touch", "mouse"}) {
    SCOPED_TRACE(device);
    // The kill starts the game anew, so no device inherits the text or scroll position of the one
    // before.
    Play(Concat("kill\ninput ", device, "\npress list/row[1]/go\nexpect text pressed 1.\nscroll list 12"));
    EXPECT_NEAR(FindObject("list").Require<ScrollView>().Progress(), 1, 0.01);
    // The text still names row 1, so scrolling did not press anything.
    Play("expect text pressed 1.\npress row[8]/go\nexpect text pressed 8.");
  }
}

TEST_F(PilotTest, TypesEditsAndPastesOnlyWhileAFieldHasTheFocus) {
  Play(R"(
    press field
    type "Wrenn"
    key Backspace
    fixture probe-clipboard
    key LeftControl+V
    expect text Wren猫
    key Enter)");
  EXPECT_FALSE(platform.typing);
  // Enter gave up the focus, so there is no field left to type into.
  EXPECT_THROW(Play("type more"), Error);
}

TEST_F(PilotTest, ARestartClosesTheGameAndAKillDoesNot) {
  const DateTime before = platform.now;
  // The restart stores a count of 1, which the next start shows. After a kill it is still 1,
  // because the closing handler did not run.
  Play("restart 3600\nexpect text closed 1 times\nkill\nexpect text closed 1 times");
  EXPECT_NEAR(platform.now.SecondsSince(before), 3600, 1);
}

TEST_F(PilotTest, TakesPicturesAcrossRestarts) {
  const TemporaryFolder folder;
  Play(fmt::format("shot {0}/a.png\nkill\nshot {0}/b.png", folder.path.string()));
  EXPECT_EQ(DiskFileSystem().Read(folder.path / "a.png"), DiskFileSystem().Read(folder.path / "b.png"));
}

TEST_F(PilotTest, EveryKindOfFailureNamesItsLineAndReason) {
  // Each entry pairs a command with part of its reason. No press here succeeds, so the status
  // still reads closed 0 times for the cases that quote it.
  const std::pair<const char*, const char*> cases[] = {
      {"press secret", "nothing visible"},
      {"press covered", "covered by"},
      {"press go", "could be any of"},
      {"press row[9]/go", "nothing visible"},
      {"press faulty", "it broke"},
      {"expect text absent", "closed 0"},
      {"expect no text closed", "closed 0"},
      {"expect menu Town", "the menu is"},
      {"expect hidden list", "visible"},
      {"audit", "unfilled placeholder"},
      {"wait soon", "not a number"},
      {"wait 1 2", "takes only"},
      {"key Any", "no control"},
      {"fixture none", "no fixture"},
      {"dance", "no such command"},
  };
  for (const auto& [line, reason] : cases) {
    const std::string script = Concat("# A comment\n", line);
    EXPECT_THAT([&] { Play(script); }, testing::ThrowsMessage<Error>(testing::AllOf(
                                           testing::HasSubstr(Concat(":2: ", line)), testing::HasSubstr(reason))));
  }
  // The same press that failed above now passes, because the script allows that message
  // beforehand.
  Play("allow it broke\npress faulty");
}

}  // namespace
}  // namespace qm
