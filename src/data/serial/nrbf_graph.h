#pragma once

#include <deque>
#include <span>
#include <unordered_map>
#include <vector>

#include "data/serial/nrbf_format.h"

namespace nutmeg::data::nrbf {

/// One member of an object, or one item of an array.
struct Value {
  enum class Kind : std::uint8_t { Null, Primitive, Reference };

  Kind kind = Kind::Null;
  PrimitiveType primitive = PrimitiveType::None;
  ObjectId target = 0;
  /// A primitive's bytes, from the lowest.
  std::uint64_t bits = 0;
};

struct Class {
  std::string_view name;
  std::vector<Member> members;
};

/// A string, an array, or an object of a class.
struct Entity {
  enum class Kind { String, Array, Instance };

  Kind kind = Kind::String;
  std::string_view text;
  const Class* type = nullptr;
  /// Where its members or items lie among the graph's values.
  std::size_t first = 0;
  std::size_t count = 0;
};

/// A stream as plain data: nothing is made of the class names in it. It points into the bytes that
/// it was read from, and holds at most one value for each of them.
class Graph {
 public:
  /// Reads up to the message end, and ignores what follows. Throws `FormatError`.
  explicit Graph(std::span<const std::uint8_t> bytes);

  Value Root() const { return {.kind = Value::Kind::Reference, .target = rootId}; }
  /// What a reference leads to. Throws `FormatError` for any other value, or a loose end.
  const Entity& Follow(const Value& reference) const;
  std::span<const Value> ValuesOf(const Entity& entity) const {
    return std::span(values).subspan(entity.first, entity.count);
  }

 private:
  class Parser;

  ObjectId rootId = 0;
  std::deque<Class> classes;
  std::unordered_map<ObjectId, Entity> entities;
  std::vector<Value> values;
};

}  // namespace nutmeg::data::nrbf
