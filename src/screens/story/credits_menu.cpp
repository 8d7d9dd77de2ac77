/*
 * Builds the credits as one long text and rolls it through a window. TurnOnMenu composes the text
 * and starts an animation, which drives the "progress" property; each new value reaches RollTo,
 * which places the text. OnFrame sets nothing but the speed of that animation. Whether the story's
 * ending was shown is remembered, since it decides both the animation and the menu that closing
 * leads to.
 */
#include "screens/story/credits_menu.h"

#include "engine/input/input.h"
#include "engine/locale/localization.h"
#include "engine/scene/animator.h"
#include "engine/scene/binder.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "frame/audio/audio_manager.h"
#include "frame/gameplay_manager.h"
#include "frame/ids/menu_ids.h"
#include "frame/ids/song_ids.h"
#include "frame/ids/sound_ids.h"
#include "frame/menu_manager.h"
#include "frame/tinted_text.h"
#include "save/save_file.h"

namespace qm {

void CreditsMenu::Bind(Binder& bind) {
  bind.Field("window", window_);
  bind.Field("creditsText", creditsText_);
  bind.Own(creditsTextAnimator_);
  bind.Field("thanksForPlayingMessage", thanksForPlayingMessage_);
  // The bound names count from 1 while the array counts from 0: creditsSection1 fills the first
  // element.
  for (size_t section = 0; section < creditsSections_.size(); ++section) {
    bind.Field("creditsSection" + std::to_string(section + 1), creditsSections_[section]);
  }
  bind.Field("specialThanksList", specialThanksList_);
  bind.Handler("EndOfAnim", &CreditsMenu::EnableThanksForPlayingMessage);
  bind.Handler("ButtonClose", &CreditsMenu::ButtonClose);
}

// Gives the animator a way to read and write the roll. Any other name gets an empty property.
AnimatedProperty CreditsMenu::Animated(std::string_view name) {
  if (name != "progress") return {};
  return {[this] { return Vec4(progress_); }, [this](Vec4 value) { RollTo(value.x); }};
}

void CreditsMenu::TurnOnMenu(bool showStory) {
  MainMenu::TurnOnMenu();
  // Shown before the animation is set up, because RollTo does not move the text of a hidden menu.
  Show();
  thanksForPlayingMessage_->Hide();
  SetUpCredits(showStory);
  GameplayManager::Instance->SetGameplaySpeed(1);
  AudioManager::Instance->PlaySong(SongId::kMainMenu);
}

void CreditsMenu::SetUpCredits(bool showStory) {
  showStory_ = showStory;
  std::string text;
  if (showStory) {
    // The guild's name is escaped first and tinted after, so that characters in it that look like
    // tags are shown as text while the tint's own tags still work.
    const std::string guild = Tinted(TextColorId::kHighlight, EscapeRichText(SaveFile::Instance->guildName));
    text = Localize("CreditsMenuStory", {{"guildName", guild}}) + "\n\n\n\n\n\n";
  }
  const auto& names = creditsSections_;
  text += Localize("CreditsMenuCredits", {{"c1", names[0]},
                                          {"c2", names[1]},
                                          {"c3", names[2]},
                                          {"c4", names[3]},
                                          {"c5", names[4]},
                                          {"c6", names[5]},
                                          {"c7", names[6]}});
  creditsText_->SetText(Concat(text, "\n", specialThanksList_, "\n\n", Localize("CreditsMenuAndYou")));
  creditsTextAnimator_->Play(showStory ? "credits" : "creditsnostory");
}

void CreditsMenu::RollTo(float progress) {
  progress_ = progress;
  if (!IsShown()) return;
  // The sizes are read anew on each call, so text of any length starts just below the window and
  // ends just above it. With a window 600 high and a text 2000 high, progress 0 gives 600, 0.5
  // gives -700 and 1 gives -2000.
  creditsText_->Owner().SetPosition({0, glm::mix(window_->Size().y, -creditsText_->Size().y, progress), 0});
}

void CreditsMenu::OnFrame() {
  constexpr float kHurriedSpeed = 5;
  constexpr float kReadingSpeed = 0.4f;
  const bool isHurried = Input::Current().ActionHeld("MenuConfirm") || window_->Owner().Require<Button>().IsHeld();
  // A roll that lasts 40 seconds at speed 1 takes 100 at reading speed and 8 while the button is
  // held down.
  creditsTextAnimator_->speed = isHurried ? kHurriedSpeed : kReadingSpeed;
}

void CreditsMenu::EnableThanksForPlayingMessage() {
  thanksForPlayingMessage_->Show();
  AudioManager::Instance->PlaySound(SoundId::kWonBattle);
}

void CreditsMenu::ButtonClose() {
  AudioManager::Instance->PlaySound(SoundId::kMenuPress);
  MenuManager::Instance->GoToMenu(showStory_ ? MenuId::kHomeMenu : MenuId::kTitleMenu);
}

}  // namespace qm
