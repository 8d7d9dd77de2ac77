/*
 * Connects the save manager's two signals to what the player sees: a finished save hides the
 * notice and shows the icon, while a failed one puts a text into the notice and opens it. Tell is
 * public, so other screens can raise a notice the same way.
 */
#include "save/ui/save_notices.h"

#include "engine/scene/binder.h"
#include "engine/ui/label.h"
#include "save/save_manager.h"

namespace qm {

void SaveNotices::Bind(Binder& bind) {
  bind.Field("saveIcon", saveIcon_);
  bind.Field("notice", notice_);
  bind.Field("noticeText", noticeText_);
  bind.Handler("HideSaveIcon", [this] { saveIcon_->Hide(); });
  bind.Handler("Dismiss", [this] { notice_->Hide(); });
}

void SaveNotices::OnWake() {
  Singleton::OnWake();
  SaveManager::Instance->saved.Connect(*this, [this] { ShowSaved(); });
  SaveManager::Instance->saveFailed.Connect(*this, [this](SaveManager::SaveFailure failure) {
    // There is no default case, so a failure kind added to the enum shows nothing until it gets
    // its own text key here.
    switch (failure) {
      case SaveManager::SaveFailure::WriteFailed:
        return Tell("SaveNoticeWriteFailed");
      case SaveManager::SaveFailure::WouldNotLoad:
        return Tell("SaveNoticeWouldNotOpen");
      case SaveManager::SaveFailure::TooLarge:
        return Tell("SaveNoticeTooLarge");
      case SaveManager::SaveFailure::SettingsWriteFailed:
        return Tell("SaveNoticeSettingsWriteFailed");
    }
  });
}

void SaveNotices::Tell(std::string_view textKey) {
  noticeText_->SetKey(textKey);
  notice_->Show();
}

void SaveNotices::ShowSaved() {
  notice_->Hide();
  // Showing it anew restarts its fade.
  saveIcon_->Hide();
  saveIcon_->Show();
}

}  // namespace qm
