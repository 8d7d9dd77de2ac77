#pragma once

#include <string_view>

#include "frame/singleton.h"

namespace qm {

class Label;

/// Keeps the player told of the saved game: a brief indicator after each save, and a notice when something went wrong,
/// which stays until it is dismissed or a save succeeds.
class SaveNotices : public Singleton<SaveNotices> {
 public:
  void Bind(Binder& bind) override;
  void Tell(std::string_view textKey);

 private:
  void OnWake() override;
  void ShowSaved();

  Ref<Object> saveIcon_;
  Ref<Object> notice_;
  Ref<Label> noticeText_;
};

}  // namespace qm
