#pragma once

#include <condition_variable>
#include <deque>
#include <filesystem>
#include <future>
#include <mutex>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/strings.h"
#include "engine/scene/blueprint.h"
#include "engine/scene/component_types.h"

namespace qm {

/// Every scene file, with the templates, styles and colours that they declare for each other. It holds no state of a
/// running game, so several games in one process can share one, and once its files are added any thread may use it.
class SceneLibrary {
 public:
  explicit SceneLibrary(ComponentTypes types) : types_(std::move(types)) {}
  ~SceneLibrary();
  /// Its blueprints point to the names that it keeps.
  SceneLibrary(const SceneLibrary&) = delete;
  SceneLibrary& operator=(const SceneLibrary&) = delete;

  /// Each file's name is its path below the folder, without ".xml".
  void AddFolder(const std::filesystem::path& folder);
  void AddFile(std::string name, std::string_view xml, const std::string& pathInMessages = {});

  /// These two write a file or a template out on first use, and throw when there is none of that name.
  const Blueprint& SceneBlueprint(std::string_view name) const;
  const Blueprint& TemplateBlueprint(std::string_view name) const;
  /// Writes these scenes out ahead of their first use, on the calling thread, which is meant to be another than the
  /// game's: the main scene's plan is then ready by the time the start-up scenes ask for it. A scene asked for while
  /// it is being written out waits for it; one whose turn has not come is written out by whoever asks first. A file
  /// that cannot be written out is left to the game's own call, which reports it.
  void WriteOutAhead(std::span<const std::string> names) const;
  /// Lets a scene's written-out blueprint go once its objects are made; they keep nothing of it. The main scene's is
  /// the largest thing that start-up makes, and is wanted once, so it is freed on another thread, which then hands
  /// the heap's free pages back. Templates stay, as screens make objects from them.
  void ForgetSceneBlueprint(std::string_view name) const;

  bool HasTemplate(std::string_view name) const { return templates_.contains(name); }
  /// A colour of the theme by its name, or "#RRGGBB" or "#RRGGBBAA".
  std::optional<Color> FindColor(std::string_view text) const;
  const ComponentTypes& Types() const { return types_; }

 private:
  friend class BlueprintExpander;

  ComponentTypes types_;
  /// The name of each file in messages, and every attribute's name.
  std::deque<std::string> paths_;
  std::unordered_set<std::string, StringHash, std::equal_to<>> attributeNames_;
  StringMap<Blueprint> files_;
  StringMap<Blueprint> templates_;
  StringMap<Blueprint> styles_;
  StringMap<Blueprint> colors_;
  /// Whatever thread writes a blueprint out, they are kept under `mutex_`; an entry does not move once it is in.
  mutable std::mutex mutex_;
  mutable std::condition_variable written_;
  mutable std::vector<std::string> beingWritten_;
  mutable StringMap<Blueprint> expandedFiles_;
  mutable StringMap<Blueprint> expandedTemplates_;
  mutable std::future<void> lettingGo_;
};

}  // namespace qm
