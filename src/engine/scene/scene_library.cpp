#include "engine/scene/scene_library.h"

#include <algorithm>
#include <pugixml.hpp>

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "engine/core/error.h"
#include "engine/core/lists.h"
#include "engine/data/data_value.h"
#include "engine/scene/blueprint_expander.h"

namespace qm {
namespace {

/// Turns the elements of one file into blueprints, counting lines as it goes.
class SceneFileReader {
 public:
  using Names = std::unordered_set<std::string, StringHash, std::equal_to<>>;

  SceneFileReader(std::string_view xml, const std::string& path, Names& names)
      : xml_(xml), path_(path), names_(names) {}

  Blueprint Read() {
    pugi::xml_document document;
    const pugi::xml_parse_result result = document.load_buffer(xml_.data(), xml_.size());
    if (!result) throw Error("{}: {}", Where(result.offset), result.description());
    return Read(document.document_element());
  }

 private:
  Blueprint Read(pugi::xml_node node) {
    Blueprint element{node.name(), {}, {}, Where(node.offset_debug())};
    if (node.type() != pugi::node_element) throw Error("{}: text belongs in an attribute", element.where);
    for (const pugi::xml_attribute attribute : node.attributes()) {
      if (element.Find(attribute.name())) throw Error("{}: '{}' is given twice", element.where, attribute.name());
      const std::string_view name = attribute.name();
      auto known = names_.find(name);
      if (known == names_.end()) known = names_.emplace(name).first;
      element.attributes.push_back({*known, attribute.value()});
    }
    for (const pugi::xml_node child : node.children()) element.children.push_back(Read(child));
    return element;
  }

  Blueprint::Place Where(ptrdiff_t offset) {
    for (; counted_ < std::min(offset, std::ssize(xml_)); ++counted_) line_ += xml_[counted_] == '\n';
    return {&path_, line_};
  }

  std::string_view xml_;
  const std::string& path_;
  Names& names_;
  ptrdiff_t counted_ = 0;
  int line_ = 1;
};

void Declare(StringMap<Blueprint>& declarations, const Blueprint& element) {
  const std::string_view name = element.Value("name");
  if (name.empty()) throw Error("{}: a {} needs a name", element.where, element.tag);
  const auto [earlier, isNew] = declarations.emplace(name, element);
  if (!isNew) throw Error("{}: the {} '{}' is already at {}", element.where, element.tag, name, earlier->second.where);
}

}  // namespace

void SceneLibrary::AddFolder(const std::filesystem::path& folder) {
  for (const auto& path : ContentFiles(folder, ".xml")) {
    AddFile(path.lexically_relative(folder).replace_extension().generic_string(), ReadContentFile(path), path.string());
  }
}

void SceneLibrary::AddFile(std::string name, std::string_view xml, const std::string& pathInMessages) {
  // The name stays for as long as the library, as the elements of the file and of its templates point to it.
  const std::string& path = paths_.emplace_back(pathInMessages.empty() ? name : pathInMessages);
  Blueprint file = SceneFileReader(xml, path, attributeNames_).Read();
  if (file.tag != "scene") throw Error("{}: the outermost element must be <scene>", file.where);
  std::erase_if(file.children, [this](const Blueprint& element) {
    auto* declarations = element.tag == "template" ? &templates_
                         : element.tag == "style"  ? &styles_
                         : element.tag == "color"  ? &colors_
                                                   : nullptr;
    if (declarations) Declare(*declarations, element);
    return declarations != nullptr;
  });
  files_.insert_or_assign(std::move(name), std::move(file));
}

SceneLibrary::~SceneLibrary() {
  if (lettingGo_.valid()) lettingGo_.wait();
}

const Blueprint& SceneLibrary::SceneBlueprint(std::string_view name) const {
  const auto file = files_.find(name);
  if (file == files_.end()) throw Error("there is no scene file '{}'", name);
  std::unique_lock lock(mutex_);
  written_.wait(lock, [&] { return !Contains(beingWritten_, name); });
  if (const auto known = expandedFiles_.find(name); known != expandedFiles_.end()) return known->second;
  beingWritten_.emplace_back(name);
  // Whether it is written out or fails, those who wait for it are told.
  const auto done = [&] {
    std::erase(beingWritten_, name);
    written_.notify_all();
  };
  lock.unlock();
  try {
    Blueprint expanded = BlueprintExpander(*this).ExpandOne(file->second);
    lock.lock();
    const Blueprint& kept = expandedFiles_.emplace(name, std::move(expanded)).first->second;
    done();
    return kept;
  } catch (...) {
    if (!lock.owns_lock()) lock.lock();
    done();
    throw;
  }
}

void SceneLibrary::WriteOutAhead(std::span<const std::string> names) const {
  for (const std::string& name : names) {
    try {
      SceneBlueprint(name);
    } catch (const Error&) {
      // The game's own call for it says what is wrong, where it can be shown.
    }
  }
}

void SceneLibrary::ForgetSceneBlueprint(std::string_view name) const {
  std::optional<Blueprint> gone;
  {
    const std::scoped_lock lock(mutex_);
    const auto known = expandedFiles_.find(name);
    if (known == expandedFiles_.end()) return;
    gone = std::move(known->second);
    expandedFiles_.erase(known);
  }
  if (lettingGo_.valid()) lettingGo_.wait();
  // Freeing tens of thousands of elements, and giving the pages back, takes the game's thread a frame.
  lettingGo_ = std::async(std::launch::async, [gone = std::move(gone)]() mutable {
    gone.reset();
#ifdef __GLIBC__
    // The heap would otherwise keep the pages, and the first pictures drawn are made on other threads, in other heaps.
    malloc_trim(0);
#endif
  });
}

const Blueprint& SceneLibrary::TemplateBlueprint(std::string_view name) const {
  const auto source = templates_.find(name);
  if (source == templates_.end()) throw Error("there is no template '{}'", name);
  {
    const std::scoped_lock lock(mutex_);
    if (const auto known = expandedTemplates_.find(name); known != expandedTemplates_.end()) return known->second;
  }
  const Blueprint use{std::string(name), {}, {}, source->second.where};
  // Two threads may write the same template out at once; the first one kept is the one both use.
  Blueprint expanded = BlueprintExpander(*this).ExpandOne(use);
  const std::scoped_lock lock(mutex_);
  return expandedTemplates_.emplace(name, std::move(expanded)).first->second;
}

std::optional<Color> SceneLibrary::FindColor(std::string_view text) const {
  if (const auto named = colors_.find(text); named != colors_.end()) text = named->second.Value("value");
  return text.starts_with('#') ? Color::FromHex(text) : std::nullopt;
}

}  // namespace qm
