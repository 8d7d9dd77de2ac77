/*
 * Plays pointer, wheel, key and text input into small markup layouts and compares what the widgets
 * report. A fixture loads a layout whose handlers call Note with a word; the tests drive the
 * shared ui, step time where an outcome depends on it, and read the words back in order through
 * TakeNotes. Taking the notes also clears them, so an expectation covers just what happened since
 * the last one. Text fields are checked by their content, selection and focus as well.
 */
#include <gmock/gmock.h>

#include "engine/ui/button.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text_field.h"
#include "engine/ui/ui_inspector.h"
#include "support/view_stage.h"

namespace qm {
namespace {

struct Pointer : testing::Test, ViewStage {
  void ClickAt(Vec2 pixel) {
    ui.MovePointer(pixel);
    ui.PressPointer();
    ui.ReleasePointer();
  }

  void LoadButton() {
    Load(R"x(<canvas><box name="it" size="100" press="Note(press)" down="Note(down)" hold="Note(hold)" up="Note(up)"
                          hover="Note(hover)" exit="Note(exit)"/></canvas>)x");
  }

  // Twenty rows of 50 make 1000 pixels of content in a view of 200, which leaves 800 to scroll.
  void LoadList() {
    Load(R"x(<canvas><scroll name="list" anchor="top-left" size="200" scrolled="Note(scrolled)">
      <repeat count="20"><box name="row${i}" height="50" press="Note(${i})"/></repeat></scroll></canvas>)x");
  }

  const Vec2 middle{400, 300};
};

TEST_F(Pointer, AButtonIsPressedOnlyWhenReleasedOverIt) {
  LoadButton();
  ui.MovePointer(middle);
  ui.PressPointer();
  Step(2);
  ui.ReleasePointer();
  EXPECT_EQ(TakeNotes(), "hover down hold hold up press");

  // The pointer is still over the button, so no second hover is noted. Leaving while pressed ends
  // the holds, and the release gives up without press.
  ui.PressPointer();
  ui.MovePointer({10, 10});
  Step();
  ui.ReleasePointer();
  EXPECT_EQ(TakeNotes(), "down exit up");
}

TEST_F(Pointer, ADisabledButtonOnlyReportsHovering) {
  LoadButton();
  Named<Button>("it").SetInteractable(false);
  ClickAt(middle);
  Named<Button>("it").Click();
  ui.RemovePointer();
  EXPECT_EQ(TakeNotes(), "hover exit");
}

TEST_F(Pointer, AButtonThatVanishesIsLetGoAndNeverPressed) {
  LoadButton();
  ui.MovePointer(middle);
  ui.PressPointer();
  Named("it").Hide();
  Step();
  ui.ReleasePointer();
  // The step after hiding already notes up and exit, so the later release adds nothing.
  EXPECT_EQ(TakeNotes(), "hover down up exit");

  Named("it").Show();
  ui.PressPointer();
  Named("it").Destroy();
  Step(2);
  ui.ReleasePointer();
  EXPECT_THAT(TakeNotes(), testing::Not(testing::HasSubstr("press")));
}

TEST_F(Pointer, APressGoesToTheFrontMostWidgetThatWantsIt) {
  // The middle lies in the small box that only listens for hover, so the press falls through to
  // the card. The corner box spans 250 to 300 by 150 to 200 and takes the second click. The
  // tooltip spans both points yet blocks neither.
  Load(R"x(<canvas>
    <box name="card" size="300" press="Note(card)">
      <box size="50" hover="Note(tip)"/>
      <box anchor="top-left" size="50" press="Note(corner)"/>
    </box>
    <tooltip size="800 600"/>
    <dialog name="dialog" hidden="true" height="100" press="Note(outside)"/></canvas>)x");
  ClickAt(middle);
  ClickAt({260, 160});
  EXPECT_EQ(TakeNotes(), "tip card corner");

  // The dialog covers heights 250 to 350. A click in the middle lands inside it and notes nothing,
  // while one at height 160 notes outside and never reaches the card.
  Named("dialog").Show();
  ClickAt(middle);
  ClickAt({260, 160});
  EXPECT_EQ(TakeNotes(), "outside");
  EXPECT_THAT(WhyNotPressable(Named("card")), testing::HasSubstr("covered by dialog"));
}

TEST_F(Pointer, DraggingAListScrollsItCoastsAndPressesNothing) {
  LoadList();
  ScrollView& list = Named<ScrollView>("list");
  ui.MovePointer({50, 190});
  ui.PressPointer();
  // Four moves, to 170, 150, 130 and 110, drag the list 80 of its 800 pixels, hence the progress
  // of 0.1.
  for (float y = 170; y > 100; y -= 20) {
    ui.MovePointer({50, y});
    Step();
  }
  ui.ReleasePointer();
  EXPECT_FLOAT_EQ(list.Progress(), 0.1f);
  EXPECT_EQ(TakeNotes(), "scrolled scrolled scrolled scrolled");
  Step(200);
  EXPECT_GT(list.Progress(), 0.2f);
  // Drops the notes of the coasting, so that the next step shows the list has come to rest.
  TakeNotes();
  Step();
  EXPECT_EQ(TakeNotes(), "");
}

TEST_F(Pointer, OnlyThePartOfAListInViewTakesPresses) {
  LoadList();
  // Row 4 would span 200 to 250, but the view ends at 200, so this click is ignored.
  ClickAt({50, 220});
  ClickAt({50, 20});
  ui.TurnWheel(-100);
  ClickAt({50, 190});
  EXPECT_EQ(TakeNotes(), "0 scrolled 19");

  EXPECT_EQ(WhyNotPressable(Named("row7")), "");
  ClickAt(PressPoint(Named("row7")));
  EXPECT_EQ(TakeNotes(), "7");
}

TEST_F(Pointer, ATextFieldEditsByCharactersWithinItsLimit) {
  Load(R"x(<canvas><field name="it" size="200 40" limit="4" change="Note(change)" submit="Note(submit)"/></canvas>)x");
  TextField& field = Named<TextField>("it");
  ui.TypeText("unheard");
  ClickAt(middle);
  // The line break and the control character are dropped, leaving two characters.
  ui.TypeText("é\n\x01宝");
  ui.PressKey(EditKey::Left);
  ui.SetComposition("たか");
  // During a composition this key leaves the committed text alone.
  ui.PressKey(EditKey::Backspace);
  painter.Prepare();
  EXPECT_EQ(field.Text(), "é宝");

  // Two of four places are free, so only the first two characters go in at the caret, between the
  // existing ones. The next text finds no room and notes no change.
  ui.TypeText("高い山");
  ui.TypeText("full");
  EXPECT_EQ(field.Text(), "é高い宝");
  ui.PressKey(EditKey::Backspace);
  ui.PressKey(EditKey::Delete);
  ui.PressKey(EditKey::Submit);
  EXPECT_EQ(field.Text(), "é高");
  EXPECT_EQ(TakeNotes(), "change change change change submit");
  EXPECT_FALSE(field.IsFocused());

  // The field starts at 300, so a click at 305 puts the caret before the first character.
  ClickAt({305, 300});
  ui.TypeText("a");
  EXPECT_EQ(field.Text(), "aé高");
  field.Hide();
  EXPECT_EQ(ui.FocusedField(), nullptr);
}

TEST_F(Pointer, ATextFieldReplacesWhatIsSelected) {
  Load(R"x(<canvas><field name="it" size="200 40" limit="6" change="Note(change)"/></canvas>)x");
  TextField& field = Named<TextField>("it");
  ClickAt(middle);
  ui.TypeText("Aldric");
  ui.PressKey(EditKey::SelectAll);
  EXPECT_EQ(field.SelectedText(), "Aldric");
  ui.TypeText("Bo宝");
  EXPECT_EQ(field.Text(), "Bo宝");

  ui.PressKey(EditKey::Left, true);
  ui.PressKey(EditKey::Left, true);
  EXPECT_EQ(field.SelectedText(), "o宝");
  ui.PressKey(EditKey::Left);
  ui.TypeText("-");
  EXPECT_EQ(field.Text(), "B-o宝") << "an arrow without Shift goes to the selection's start";

  ui.PressKey(EditKey::Home);
  ui.PressKey(EditKey::End, true);
  ui.TypeText("abcdefgh");
  EXPECT_EQ(field.Text(), "abcdef") << "the selection makes room within the limit";
  // The anchor stays at 6 while the caret goes to 0 and then 1, which selects characters 1 to 6.
  ui.PressKey(EditKey::Home, true);
  ui.PressKey(EditKey::Right, true);
  EXPECT_EQ(field.SelectedText(), "bcdef") << "Shift moves only the caret's end";

  ui.PressKey(EditKey::Backspace);
  EXPECT_EQ(field.Text(), "a");
  ui.PressKey(EditKey::Cut);
  EXPECT_EQ(field.Text(), "a") << "nothing is selected";
  ui.PressKey(EditKey::SelectAll);
  ui.PressKey(EditKey::Delete);
  EXPECT_EQ(field.Text(), "");
  TakeNotes();
}

}  // namespace
}  // namespace qm
