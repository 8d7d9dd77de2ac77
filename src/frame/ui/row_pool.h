#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/binder.h"

namespace qm {

/// The rows of a list whose length the content decides. They are made from a template as needed, and used again.
template <typename Row>
class RowPool {
 public:
  /// The rows go into the object called `name`; the attribute `name` + "Row" names their template.
  void Bind(Binder& bind, std::string_view name) {
    bind.Field(name, parent_);
    if (!bind.Field(Concat(name, "Row"), template_)) bind.Fail(Concat(name, "Row is missing"));
  }

  void Clear() {
    for (const Ref<Row>& row : rows_) row->Hide();
    used_ = 0;
  }

  Row& Next() {
    if (used_ == rows_.size()) rows_.emplace_back(&template_.template Instantiate<Row>(*parent_));
    rows_[used_]->Show();
    return *rows_[used_++];
  }

 private:
  Ref<Object> parent_;
  Template template_;
  std::vector<Ref<Row>> rows_;
  size_t used_ = 0;
};

}  // namespace qm
