#pragma once

namespace pugi {
class xml_node;
}

namespace qm {

/// A handle to an element of a document. A missing element tests false and reads as empty.
using XmlElement = pugi::xml_node;

/// A record that is saved as one element of the save document.
class IXml {
 public:
  virtual ~IXml() = default;

  virtual void LoadFromXml(XmlElement element) = 0;
  /// Appends the record's element to `parent` and returns it.
  virtual XmlElement SaveToXml(XmlElement parent) const = 0;
};

}  // namespace qm
