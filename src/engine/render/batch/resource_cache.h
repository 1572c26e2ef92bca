#pragma once

#include <memory>
#include <unordered_map>

namespace nutmeg::engine {

/// What the renderer derives from shared resources: a `Copy`, made from a `Source&` when first
/// asked for, and kept for as long as that lives.
template <class Source, class Copy>
class ResourceCache {
 public:
  Copy& Of(const std::shared_ptr<Source>& source) {
    auto found = entries.find(source.get());
    if (found == entries.end() || found->second.source.expired()) {
      found = entries.insert_or_assign(source.get(), Entry{source, Copy(*source)}).first;
    }
    return found->second.copy;
  }

  void DropUnused() {
    std::erase_if(entries, [](const auto& entry) { return entry.second.source.expired(); });
  }

 private:
  struct Entry {
    std::weak_ptr<Source> source;
    Copy copy;
  };

  std::unordered_map<const Source*, Entry> entries;
};

}  // namespace nutmeg::engine
